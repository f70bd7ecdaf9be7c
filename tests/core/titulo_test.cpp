// Setters of titles and beneficiary: normalisation, refusals and the protest date/days rules.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/boleto.h"
#include "core/checartitulo.h"
#include "core/remessa_apoio.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

TEST(Titulo, NossoNumeroKeepsDigitsAndZeroFillsToTheBankMaximum) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTamanhoMaximoNossoNum(8);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetNossoNumero(u"12.345-6");
  EXPECT_EQ(t.NossoNumero(), u"00123456");
  try {
    t.SetNossoNumero(u"123456789");
    FAIL() << "too long a nosso número must be refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 8");
  }
  EXPECT_EQ(t.NossoNumero(), u"00123456");
  t.SetNossoNumero(u"");
  EXPECT_EQ(t.NossoNumero(), u"00000000");
  // A return reader's number, zero-filled in its own string where it is digits alone, is held and
  // refused as the setter holds and refuses it.
  const struct {
    std::u16string lido, guardado;
  } lidos[] = {{u"123456", u"00123456"}, {u"87654321", u"87654321"}, {u"12.345-6", u"00123456"}, {u"", u"00000000"}};
  for (const auto& c : lidos) {
    std::u16string lido = c.lido;
    t.SetNossoNumeroLido(lido);
    EXPECT_EQ(t.NossoNumero(), c.guardado) << ToUtf8(c.lido);
  }
  for (std::u16string lido : {u"123456789", u"1234.56789"}) {
    try {
      t.SetNossoNumeroLido(lido);
      FAIL() << "too long a nosso número must be refused";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 8");
    }
  }
  EXPECT_EQ(t.NossoNumero(), u"00000000");
}

// Digits alone are found several units at a time: a character next to the digits (the "/" a
// printed number carries, which goes, or ":" and a unit whose low byte is a digit, which are
// refused) is found wherever it lies, in the units read together or in those after them.
TEST(Titulo, NossoNumeroFindsANonDigitWhereverItLies) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTamanhoMaximoNossoNum(12);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  const std::u16string digitos = u"9876543210";
  for (size_t n = 1; n <= digitos.size(); ++n) {
    const std::u16string numero = digitos.substr(digitos.size() - n);
    t.SetNossoNumero(numero);
    EXPECT_EQ(t.NossoNumero(), std::u16string(12 - n, u'0') + numero) << n;
    for (size_t p = 0; p < n; ++p) {
      std::u16string barra = numero;
      barra[p] = u'/';
      t.SetNossoNumero(barra);
      EXPECT_EQ(t.NossoNumero(), std::u16string(13 - n, u'0') + numero.substr(0, p) + numero.substr(p + 1))
          << n << ' ' << p;
      for (const char16_t fora : {u':', u'\u0131'}) {
        std::u16string errado = numero;
        errado[p] = fora;
        EXPECT_THROW(t.SetNossoNumero(errado), Exception) << n << ' ' << p;
      }
    }
  }
}

// A number with more digits than the bank's wallets is held as typed, for the wallet checks to
// refuse: cut to the size, "1234" would be wallet 123. Zeros in front of a number are no digits of
// it ("0017" is wallet 017), but a wallet of zeros alone is no number and is held as typed.
TEST(Titulo, WalletIsZeroFilledOnlyWhenNumeric) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUnicredRS);  // wallet size 3
  ASSERT_EQ(boleto.Banco().TamanhoCarteira(), 3);
  struct Caso {
    const char16_t* entrada;
    const char16_t* guardado;
  } casos[] = {{u"9", u"009"},       {u"1234", u"1234"}, {u"RG", u"RG"},   {u"0", u"0"},
               {u" 17 ", u"017"},    {u"017", u"017"},   {u"0017", u"017"}, {u"1017", u"1017"},
               {u"0000", u"0000"},   {u"000", u"000"},   {u"00 17", u"00 17"},
               {u"0000000000000000017", u"017"}};
  for (const Caso& c : casos) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(c.entrada);
    EXPECT_EQ(t.Carteira(), c.guardado) << ToUtf8(c.entrada);
  }
}

// SICOOB's wallets have one digit: "11" is no wallet of it, and is refused as typed rather than
// taken as wallet 1.
TEST(Titulo, AWalletLongerThanTheBanksIsRefusedNotCut) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoob);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetCarteira(u"11");
  EXPECT_EQ(t.Carteira(), u"11");
  try {
    boleto.Banco().BancoClass().ValidarCarteiraDoHost(t);
    ADD_FAILURE() << "carteira 11 aceita";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"\"11\""), std::u16string::npos) << ToUtf8(e.Message());
  }
}

// The value is kept as given: one with more decimals than a cent is refused where the title goes
// (the title's checks, the barcode), where rounded it was charged as another amount (1,0125 as 1,01).
TEST(Titulo, DocumentValueIsKeptAsGivenAndAFractionOfACentIsRefused) {
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  const auto recusa = [&] {
    return teste::MensagemDe([&] { ChecarCentavos(t.ValorDocumento(), u"Valor do documento (pValorDocumento)"); });
  };
  for (const int64_t raw : {101250, 101350, 101251, 101200}) {
    t.SetValorDocumento(Currency::FromRaw(raw));
    EXPECT_EQ(t.ValorDocumento().Raw(), raw);
    EXPECT_EQ(recusa() == u"(nenhuma falha)", raw % 100 == 0) << raw;
  }
  t.SetValorDocumento(Currency::FromRaw(101250));
  EXPECT_EQ(recusa(),
            u"Valor do documento (pValorDocumento) de 10,125 não é aceito: o boleto cobra centavos, e o valor tem mais "
            u"casas decimais (os valores de BOL_NovoTitulo são o valor vezes 10000: R$ 12,34 é 123400)");
}

TEST(Titulo, ProtestDateAndDaysFollowTheDueDate) {
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  t.SetVencimento(EncodeDate(2024, 3, 10));
  t.SetDiasDeProtesto(5);
  EXPECT_EQ(t.DataProtesto(), EncodeDate(2024, 3, 15));
  t.SetVencimento(EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.DataProtesto(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(t.DiasDeProtesto(), 3);
  t.SetDataProtesto(EncodeDate(2024, 3, 20));
  EXPECT_EQ(t.DiasDeProtesto(), 8);
  t.SetDiasDeProtesto(2);
  EXPECT_EQ(t.DataProtesto(), EncodeDate(2024, 3, 14));
}

// One code of the bank's list: two of its codes together are none, and the record's one column
// would have taken only the first of them.
TEST(Titulo, InterestCodeMustBeOneCodeTheBankAccepts) {
  TZuvoBoleto boleto;  // base layout accepts "1" and "2"
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  for (const char16_t* ok : {u"1", u"2"}) EXPECT_NO_THROW(t.SetCodigoMora(ok));
  for (const char16_t* recusado : {u"3", u"12", u"21", u""}) {
    try {
      t.SetCodigoMora(recusado);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Código de Mora/Juros informado não é permitido para este banco!");
    }
  }
  EXPECT_EQ(t.CodigoMora(), u"2");
}

// The fine's kind is one field: CodigoMulta reads and sets MultaValorFixo, and cmIsento, no fine,
// is what a title without one answers; asked of a title with a fine it is refused, the fine kept.
TEST(Titulo, FineCodeIsTheFixedAmountFlagBothWays) {
  using enum TZuvoCodigoMulta;
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  EXPECT_EQ(t.CodigoMulta(), cmIsento);
  t.SetCodigoMulta(cmValorFixo);
  EXPECT_TRUE(t.MultaValorFixo());
  EXPECT_EQ(t.CodigoMulta(), cmIsento);  // still no fine
  t.SetPercentualMulta(4.62);
  EXPECT_EQ(t.CodigoMulta(), cmValorFixo);
  t.SetMultaValorFixo(false);
  EXPECT_EQ(t.CodigoMulta(), cmPercentual);
  t.SetCodigoMulta(cmValorFixo);
  EXPECT_TRUE(t.MultaValorFixo());
  t.SetCodigoMulta(cmPercentual);
  EXPECT_FALSE(t.MultaValorFixo());
  try {
    t.SetCodigoMulta(cmIsento);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Código de multa cmIsento (sem multa) num título com multa de 4,62%: para não cobrar a multa, "
                           u"zere PercentualMulta");
  }
  EXPECT_EQ(t.PercentualMulta(), 4.62);
  EXPECT_EQ(t.CodigoMulta(), cmPercentual);
  t.SetPercentualMulta(0);
  EXPECT_NO_THROW(t.SetCodigoMulta(cmIsento));
  EXPECT_EQ(t.CodigoMulta(), cmIsento);
}

TEST(Titulo, NewTitleTakesBankPaymentPlaceAndBeneficiaryCharacteristic) {
  TZuvoBoleto boleto;
  boleto.Cedente().SetCaracTitulo(TZuvoCaracTitulo::tcVendor);
  boleto.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  EXPECT_EQ(t.CaracTitulo(), TZuvoCaracTitulo::tcVendor);
  EXPECT_EQ(t.CarteiraEnvio(), TZuvoCarteiraEnvio::tceBanco);
  EXPECT_EQ(t.EspecieDoc(), u"DM");
  EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), TZuvoTipoOcorrencia::toRemessaRegistrar);
  // A place set empty is the title's own: a blank place, not the bank's.
  EXPECT_FALSE(t.LocalPagamento().empty());
  t.SetLocalPagamento(u"");
  EXPECT_EQ(t.LocalPagamento(), u"");
}

// Seldom-used members are stored apart from the title until written: each reads its default
// until then, keeps its own value afterwards, and the payer and the guarantor never share one.
TEST(Titulo, SeldomUsedMembersReadTheirDefaultsUntilWrittenAndKeepTheirOwnValues) {
  TZuvoBoleto boleto;
  TZuvoTitulo& a = boleto.CriarTituloNaLista();
  TZuvoTitulo& b = boleto.CriarTituloNaLista();
  EXPECT_EQ(a.CodigoGeracao(), u"2");
  EXPECT_EQ(a.ValorRecebido(), Currency());
  EXPECT_EQ(a.Instrucao1(), u"");
  EXPECT_EQ(a.Liquidacao().Banco(), 0);
  EXPECT_TRUE(a.MotivoRejeicaoComando().Count() == 0);

  a.SetValorRecebido(Currency::FromCents(1234));
  a.SetDataCredito(45000);
  a.SetInstrucao2(u"06");
  a.SetValorMoraJuros(Currency::FromCents(5));
  a.Liquidacao().SetAgencia(u"1234");
  a.Liquidacao().SetBanco(237);
  a.SetCodigoLiquidacao(u"CC");
  a.Sacado().SetCEP(u"01001000");
  a.Sacado().SacadoAvalista().SetCEP(u"20040002");
  a.Sacado().SacadoAvalista().SetEmail(u"avalista@exemplo.com.br");
  a.MotivoRejeicaoComando().Add(u"03");
  EXPECT_EQ(a.ValorRecebido(), Currency::FromCents(1234));
  EXPECT_EQ(a.DataCredito(), 45000);
  EXPECT_EQ(a.Instrucao2(), u"06");
  EXPECT_EQ(a.Instrucao1(), u"");
  EXPECT_EQ(a.ValorMoraJuros(), Currency::FromCents(5));
  EXPECT_EQ(a.Liquidacao().Agencia(), u"1234");
  EXPECT_EQ(a.Liquidacao().Banco(), 237);
  EXPECT_TRUE(a.Liquidacao().Existe());
  EXPECT_EQ(a.CodigoLiquidacao(), u"CC");
  EXPECT_EQ(a.Sacado().CEP(), u"01001000");
  EXPECT_EQ(a.Sacado().SacadoAvalista().CEP(), u"20040002");
  EXPECT_EQ(a.Sacado().Email(), u"");
  EXPECT_EQ(a.MotivoRejeicaoComando()[0], u"03");
  // The other title, and the defaults themselves, are untouched.
  EXPECT_EQ(b.ValorRecebido(), Currency());
  EXPECT_EQ(b.Instrucao2(), u"");
  EXPECT_EQ(b.Liquidacao().Agencia(), u"");
  EXPECT_EQ(b.Liquidacao().Banco(), 0);
  EXPECT_FALSE(b.Liquidacao().Existe());
  EXPECT_EQ(b.CodigoLiquidacao(), u"");
  EXPECT_EQ(b.Sacado().SacadoAvalista().CEP(), u"");
  EXPECT_EQ(b.MotivoRejeicaoComando().Count(), 0);

  // Written back to its default, a member reads the default again.
  a.SetValorRecebido(Currency());
  EXPECT_EQ(a.ValorRecebido(), Currency());
  EXPECT_EQ(a.DataCredito(), 45000);
}

// A code the bank sent is kept only where it is not its kind's own code, whatever blanks surround
// it: Bradesco's code for a payment is 06.
TEST(Titulo, ReturnCodeIsKeptOnlyWhereItIsNotTheKindsOwn) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  const struct {
    std::u16string_view enviado, guardado, banco;
  } casos[] = {
      {u"06", u"", u"06"},  {u" 6", u"", u"06"},    {u"6 ", u"", u"06"},    {u"  ", u"", u"06"},
      {u"17", u"17", u"17"}, {u" 17", u"17", u"17"}, {u"17 ", u"17", u"17"}, {u"0A", u"0A", u"0A"},
  };
  for (const auto& c : casos) {
    t.OcorrenciaOriginal().SetTipoRetorno(TZuvoTipoOcorrencia::toRetornoLiquidado, c.enviado);
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoRetorno(), c.guardado) << ToUtf8(c.enviado);
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), c.banco) << ToUtf8(c.enviado);
  }
}

// A reader writing several return fields at once gets what the setters would have given: on a
// title without them, and on one that holds some already, whose others stay; the title's check
// is undone as by any setter, and no other title, nor the defaults, change.
TEST(Titulo, ReturnFieldsWrittenAtOnceReadAsTheirSettersWouldLeaveThem) {
  TZuvoBoleto boleto;
  TZuvoTitulo& a = boleto.CriarTituloNaLista();
  TZuvoTitulo& b = boleto.CriarTituloNaLista();
  a.SetConferido(7);
  a.DefineRetorno([](TZuvoRetornoDados& r) {
    r.ValorIOF = Currency();
    r.BancoLiquidacao = 0;
  });
  EXPECT_EQ(a.Conferido(), 0u);
  EXPECT_EQ(a.ValorIOF(), Currency());
  EXPECT_FALSE(a.Liquidacao().Existe());

  a.DefineRetorno([](TZuvoRetornoDados& r) {
    r.DataOcorrencia = 46000;
    r.ValorPago = Currency::FromCents(990);
    r.BancoLiquidacao = 237;
  });
  EXPECT_EQ(a.DataOcorrencia(), 46000);
  EXPECT_EQ(a.ValorPago(), Currency::FromCents(990));
  EXPECT_EQ(a.Liquidacao().Banco(), 237);
  EXPECT_EQ(a.ValorRecebido(), Currency());
  EXPECT_EQ(a.DataCredito(), 0);

  b.SetDataCredito(45000);
  b.SetConferido(7);
  b.DefineRetorno([](TZuvoRetornoDados& r) { r.ValorIOF = Currency::FromCents(12); });
  EXPECT_EQ(b.Conferido(), 0u);
  EXPECT_EQ(b.DataCredito(), 45000);
  EXPECT_EQ(b.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(b.ValorPago(), Currency());
  EXPECT_EQ(b.DataOcorrencia(), 0);
  EXPECT_EQ(a.ValorIOF(), Currency());
  EXPECT_EQ(boleto.CriarTituloNaLista().ValorPago(), Currency());
}

// A return reader's reasons are kept in a block until asked for; the lists then hold every one, in
// the order added, whichever getter asks first, and later reasons (the reader's or the host's)
// follow them. A description the code page lacks, and more reasons than a block counts, are kept.
TEST(Titulo, ReasonsAReaderAddsReadBackInOrderThroughEitherGetter) {
  TZuvoBoleto boleto;
  for (const bool constante : {true, false}) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.AcrescentaMotivo(u"00", u"Sem Motivo");
    t.AcrescentaMotivo(u"A1", u"Descrição ☺ fora do código");
    t.AcrescentaMotivo(u"", u"");
    const TStringList& codigos =
        constante ? std::as_const(t).MotivoRejeicaoComando() : t.MotivoRejeicaoComando();
    ASSERT_EQ(codigos.Count(), 3);
    EXPECT_EQ(codigos[0], u"00");
    EXPECT_EQ(codigos[1], u"A1");
    EXPECT_EQ(codigos[2], u"");
    t.AcrescentaMotivo(u"14", u"Depois");
    t.MotivoRejeicaoComando().Add(u"99");
    t.DescricaoMotivoRejeicaoComando().Add(u"Do host");
    const TStringList& descricoes = std::as_const(t).DescricaoMotivoRejeicaoComando();
    ASSERT_EQ(descricoes.Count(), 5);
    EXPECT_EQ(descricoes[0], u"Sem Motivo");
    EXPECT_EQ(descricoes[1], u"Descrição ☺ fora do código");
    EXPECT_EQ(descricoes[2], u"");
    EXPECT_EQ(descricoes[3], u"Depois");
    EXPECT_EQ(descricoes[4], u"Do host");
    EXPECT_EQ(t.MotivoRejeicaoComando()[3], u"14");
  }
  TZuvoTitulo& muitos = boleto.CriarTituloNaLista();
  for (int i = 0; i < 300; ++i) muitos.AcrescentaMotivo(IntToStr(i), u"Motivo " + IntToStr(i));
  ASSERT_EQ(muitos.MotivoRejeicaoComando().Count(), 300);
  ASSERT_EQ(muitos.DescricaoMotivoRejeicaoComando().Count(), 300);
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(muitos.MotivoRejeicaoComando()[i], IntToStr(i));
    EXPECT_EQ(muitos.DescricaoMotivoRejeicaoComando()[i], u"Motivo " + IntToStr(i));
  }
}

// Titles given the same first reason share where it is kept, and one given a second reason leaves
// the others' as they were. Far more different reasons than the shared room takes (it is then full
// for the rest of the process) are kept by each title as its own, and every title, sharing or not,
// reads back what it was given and is freed without freeing another's.
TEST(Titulo, ReasonsSharedByTitlesStayEachTitlesOwn) {
  TZuvoBoleto boleto;
  TZuvoTitulo& a = boleto.CriarTituloNaLista();
  TZuvoTitulo& b = boleto.CriarTituloNaLista();
  a.AcrescentaMotivo(u"00", u"Sem Motivo");
  b.AcrescentaMotivo(u"00", u"Sem Motivo");
  b.AcrescentaMotivo(u"14", u"Depois");
  ASSERT_EQ(std::as_const(a).MotivoRejeicaoComando().Count(), 1);
  ASSERT_EQ(std::as_const(b).DescricaoMotivoRejeicaoComando().Count(), 2);
  EXPECT_EQ(std::as_const(b).DescricaoMotivoRejeicaoComando()[1], u"Depois");

  const std::u16string longa(200, u'x');
  std::vector<TZuvoTitulo*> titulos;
  for (int i = 0; i < 100; ++i) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.AcrescentaMotivo(IntToStr(i), longa + IntToStr(i));
    titulos.push_back(&t);
  }
  for (int i = 0; i < 100; ++i) {
    const TZuvoTitulo& t = *titulos[static_cast<size_t>(i)];
    ASSERT_EQ(t.MotivoRejeicaoComando().Count(), 1);
    EXPECT_EQ(t.MotivoRejeicaoComando()[0], IntToStr(i));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], longa + IntToStr(i));
  }
  EXPECT_EQ(std::as_const(a).DescricaoMotivoRejeicaoComando()[0], u"Sem Motivo");
  boleto.ListadeBoletos().Clear();
}

// A shared first reason is added only as a title's first: a title that has a reason already is
// left as it was, for the caller to add the reason as any other.
TEST(Titulo, ASharedFirstReasonIsAddedOnlyToATitleWithoutReasons) {
  TZuvoBoleto boleto;
  const TZuvoTitulo::TMotivoComum motivo = TZuvoTitulo::MotivoComum(u"00", u"Sem Motivo");
  TZuvoTitulo& novo = boleto.CriarTituloNaLista();
  TZuvoTitulo& comMotivo = boleto.CriarTituloNaLista();
  comMotivo.AcrescentaMotivo(u"14", u"Antes");
  TZuvoTitulo& comLista = boleto.CriarTituloNaLista();
  comLista.MotivoRejeicaoComando().Add(u"99");

  EXPECT_TRUE(novo.AcrescentaMotivo(motivo));
  EXPECT_FALSE(comMotivo.AcrescentaMotivo(motivo));
  EXPECT_FALSE(comLista.AcrescentaMotivo(motivo));
  EXPECT_EQ(std::as_const(novo).MotivoRejeicaoComando()[0], u"00");
  EXPECT_EQ(std::as_const(novo).DescricaoMotivoRejeicaoComando()[0], u"Sem Motivo");
  ASSERT_EQ(std::as_const(comMotivo).MotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(std::as_const(comMotivo).DescricaoMotivoRejeicaoComando()[0], u"Antes");
  EXPECT_EQ(std::as_const(comLista).MotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(std::as_const(comLista).DescricaoMotivoRejeicaoComando().Count(), 0);
}

// The PIX data a title prints falls back to the web service's, as a copy of its own.
TEST(Titulo, PixDataTakenFromTheWebServiceIsACopy) {
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  EXPECT_EQ(t.QrCode().emv(), u"");
  t.RetornoWeb().DadosRet.Setemv(u"000201");
  t.RetornoWeb().DadosRet.SettxId(u"TX1");
  EXPECT_EQ(t.QrCode().emv(), u"000201");
  EXPECT_EQ(t.QrCode().txId(), u"TX1");
  t.QrCode().SettxId(u"TX2");
  EXPECT_EQ(t.RetornoWeb().DadosRet.txId(), u"TX1");
  EXPECT_EQ(t.QrCode().txId(), u"TX2");
}

TEST(Cedente, AgencyAndAccountAreZeroFilledWhenNumeric) {
  TZuvoBoleto boleto;
  TZuvoCedente& c = boleto.Cedente();
  c.SetAgencia(u"123");
  EXPECT_EQ(c.Agencia(), u"0123");
  c.SetAgencia(u"12-3");
  EXPECT_EQ(c.Agencia(), u"12-3");
  c.SetAgencia(u"0");
  EXPECT_EQ(c.Agencia(), u"0");
  c.SetConta(u"456");
  EXPECT_EQ(c.Conta(), u"0000000456");
  // Leading zeros are not significant; more significant digits than the bank's size are refused
  // rather than cut to another account number.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);  // account size 7
  c.SetConta(u"0001234567");
  EXPECT_EQ(c.Conta(), u"1234567");
  EXPECT_THROW(c.SetConta(u"0012345678"), Exception);
  EXPECT_EQ(c.Conta(), u"1234567");
  EXPECT_THROW(c.SetAgencia(u"12345"), Exception);
}

TEST(Cedente, DocumentIsValidatedByKindAndStoredFormatted) {
  TZuvoBoleto boleto;
  TZuvoCedente& c = boleto.Cedente();
  c.SetTipoInscricao(TZuvoPessoa::pFisica);
  c.SetCNPJCPF(u"11144477735");
  EXPECT_EQ(c.CNPJCPF(), u"111.444.777-35");
  c.SetTipoInscricao(TZuvoPessoa::pJuridica);
  c.SetCNPJCPF(u"11222333000181");
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
  // A CPF given to a company fails with the validator's CNPJ message and keeps the old value.
  EXPECT_THROW(c.SetCNPJCPF(u"11144477735"), Exception);
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
  c.SetCNPJCPF(u"");
  EXPECT_EQ(c.CNPJCPF(), u"");
}

TEST(ListaDeBoletos, IndexOutOfBoundsMessage) {
  TZuvoBoleto boleto;
  try {
    boleto.ListadeBoletos()[-1];
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (-1)");
  }
}

}  // namespace
