// Caixa SICOB remittance records of both families, field by field where a rule decides what a
// column holds: codes by kind, dates, counts and the refusals. The whole files are compared in
// the exports test.

#include <functional>
#include <tuple>

#include "banks/caixasicob_ambiente.h"
#include "banks/tabela_instrucoes.h"

namespace tavro::teste_sicob {
namespace {

using enum TZuvoLayoutRemessa;
using enum TZuvoTipoOcorrencia;
using enum TZuvoPessoa;
using enum TZuvoResponEmissao;

std::u16string Col(const std::u16string& linha, int ini, int fim) {
  return linha.substr(static_cast<size_t>(ini - 1), static_cast<size_t>(fim - ini + 1));
}

using SicobRemessa = AmbienteSicob;

// --- CNAB 240 ----------------------------------------------------------------------------------------

TEST_F(SicobRemessa, Cnab240BeneficiaryWithCpfAndTestPhase) {
  Cedente().SetTipoInscricao(pFisica);
  Cedente().SetCNPJCPF(u"111.444.777-35");
  boleto.SetHomologacao(true);
  Titulo(u"CS", u"12345");
  const auto l = Remessa(c240);
  // The file header fills the CPF with zeros on the right, the batch header on the left.
  EXPECT_EQ(Col(l[0], 18, 32), u"1" u"11144477735000");
  EXPECT_EQ(Col(l[1], 18, 33), u"1" u"000011144477735");
  EXPECT_EQ(Col(l[0], 192, 211), u"REMESSA-TESTE       ");
}

TEST_F(SicobRemessa, Cnab240SequencesAndTrailerCounts) {
  for (const char16_t* n : {u"1", u"2", u"3"}) Titulo(u"CS", n);
  for (int vez = 0; vez < 2; ++vez) {
    const auto l = Remessa(c240);
    ASSERT_EQ(l.size(), 13u);
    // Three segments to a title, numbered across the batch; each remittance starts over.
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(Col(l[2 + i], 9, 14), IntToStrZero(i + 1, 5) + u"PQR"[i % 3]) << i;
      EXPECT_EQ(Col(l[2 + i], 1, 8), u"10400013");
    }
    EXPECT_EQ(Col(l[11], 18, 23), u"000011");
    EXPECT_EQ(Col(l[12], 24, 29), u"000013");
  }
}

TEST_F(SicobRemessa, Cnab240InterestFineProtestAndWriteOffDates) {
  TZuvoTitulo& padrao = Titulo(u"CS", u"1");
  padrao.SetValorMoraJuros(Currency::FromCents(150));
  padrao.SetPercentualMulta(2);
  padrao.SetDataProtesto(padrao.Vencimento());
  TZuvoTitulo& informado = Titulo(u"CS", u"2");
  informado.SetValorMoraJuros(Currency::FromCents(150));
  informado.SetDataMoraJuros(EncodeDate(2024, 4, 15));
  informado.SetPercentualMulta(2.5);
  informado.SetDataMulta(EncodeDate(2024, 4, 20));
  informado.SetDataProtesto(EncodeDate(2024, 4, 20));
  TZuvoTitulo& nada = Titulo(u"CS", u"3");
  nada.SetDataMoraJuros(EncodeDate(2024, 4, 15));
  nada.SetDataMulta(EncodeDate(2024, 4, 20));
  nada.SetDataBaixa(nada.Vencimento());

  const auto l = Remessa(c240);
  // Without their dates, interest and fine run from the day after the due date.
  EXPECT_EQ(Col(l[2], 118, 141), u"1" u"11042024" u"000000000000150");
  EXPECT_EQ(Col(l[4], 66, 89), u"2" u"11042024" u"000000000000200");
  // No protest and no write-off date: written off 99 days after the due date, the bank's default
  // ("2", no write-off, only goes with a protest, code 1).
  EXPECT_EQ(Col(l[2], 221, 227), u"3" u"00" u"1" u"099");
  EXPECT_EQ(Col(l[5], 118, 141), u"1" u"15042024" u"000000000000150");
  EXPECT_EQ(Col(l[7], 66, 89), u"2" u"20042024" u"000000000000250");
  EXPECT_EQ(Col(l[5], 221, 227), u"1" u"10" u"2" u"000");
  EXPECT_EQ(Col(l[8], 118, 141), u"0" u"00000000" u"000000000000000");
  EXPECT_EQ(Col(l[10], 66, 89), u"0" u"00000000" u"000000000000000");
  EXPECT_EQ(Col(l[8], 221, 227), u"3" u"00" u"1" u"099");
}

// The codes of Caixa's CNAB 240 (C018, C021): a monthly rate "2" beside its percentage, a
// percentage discount "2" beside its own; the CNAB 400 takes amounts only, the ones they come to.
TEST_F(SicobRemessa, RateAndPercentageGoInTheirKinds) {
  TZuvoTitulo& t = Titulo(u"CS", u"1");
  t.SetValorDocumento(Currency::FromCents(150000));
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  t.SetValorMoraJuros(Currency::FromCents(200));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto(Currency::FromCents(543));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  EXPECT_EQ(Col(Remessa(c240)[2], 118, 165),
            u"2" u"11042024" u"000000000000200" u"2" u"05042024" u"000000000000543");
  // 2 % a month of R$ 1.500,00 is R$ 1,00 a day; 5,43 % is R$ 81,45.
  const auto l = Remessa(c400);
  EXPECT_EQ(Col(l[1], 161, 192), u"0000000000100" u"050424" u"0000000008145");
}

// The codes the records have always carried (no manual of SICOB's is kept), kind by kind; the
// CNAB 400 leaves out 09, whose protest it cannot carry without the host's instruction.
TEST_F(SicobRemessa, CodesByKindInBothFamilies) {
  const teste::LinhaInstrucao tabela[] = {
      {toRemessaRegistrar, 1, 1},
      {toRemessaBaixar, 2, 2},
      {toRemessaConcederAbatimento, 4, 4},
      {toRemessaCancelarAbatimento, 5, 5},
      {toRemessaAlterarVencimento, 6, 6},
      {toRemessaConcederDesconto, 7, 0},
      {toRemessaAlterarControleParticipante, 0, 7},
      {toRemessaCancelarDesconto, 8, 32},
      {toRemessaAlterarNumeroControle, 0, 8},
      {toRemessaProtestar, 9, 0},
      {toRemessaCancelarInstrucaoProtestoBaixa, 0, 10},
      {toRemessaCancelarInstrucaoProtesto, 10, 10},
      {toRemessaDispensarJuros, 31, 11},
      {toRemessaAlterarNomeEnderecoSacado, 0, 12},
      {toRemessaOutrasOcorrencias, 0, 31},
  };
  teste::ConfereInstrucoesLinhaALinha(boleto, tabela);
  // Every segment of a title, and the detail, open with its instruction.
  for (const teste::LinhaInstrucao& l : tabela)
    if (l.cnab240 > 0 && l.cnab400 > 0 && l.tipo != toRemessaConcederAbatimento && l.tipo != toRemessaCancelarDesconto) {
      boleto.ListadeBoletos().Clear();
      Titulo(u"CS", u"1").OcorrenciaOriginal().SetTipo(l.tipo);
      const auto l240 = Remessa(c240);
      for (int s = 0; s < 3; ++s) EXPECT_EQ(Col(l240[2 + s], 16, 17), IntToStrZero(l.cnab240, 2));
      EXPECT_EQ(Col(Remessa(c400)[1], 109, 110), IntToStrZero(l.cnab400, 2));
    }
}

TEST_F(SicobRemessa, SpeciesInBothFamilies) {
  const struct {
    const char16_t* especie;
    const char16_t* codigo240;
    const char16_t* codigo400;
  } casos[] = {
      {u"CH", u"01", u"00"},  {u"DM", u"02", u"01"},  {u"DMI", u"03", u"00"}, {u"DS", u"04", u"12"},
      {u"DSI", u"05", u"00"}, {u"DR", u"06", u"00"},  {u"LC", u"07", u"08"},  {u"NCC", u"08", u"00"},
      {u"NCE", u"09", u"00"}, {u"NCI", u"10", u"00"}, {u"NCR", u"11", u"00"}, {u"NP", u"12", u"02"},
      {u"NPR", u"13", u"00"}, {u"TM", u"14", u"00"},  {u"TS", u"15", u"00"},  {u"NS", u"16", u"03"},
      {u"RC", u"17", u"05"},  {u"FAT", u"18", u"00"}, {u"ND", u"19", u"13"},  {u"AP", u"20", u"00"},
      {u"ME", u"21", u"00"},  {u"PC", u"22", u"00"},  {u"dm", u"02", u"01"},  {u"OU", u"99", u"00"},
      {u"99", u"99", u"00"},  {u"NF", u"--", u"00"},  {u"", u"--", u"00"},    {u"13", u"13", u"13"},
      {u"12", u"12", u"12"},
  };
  // A kind a family's table does not hold ("--" and "00" above, the CNAB 400 having written 00 in
  // its place) is refused by that family.
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"CS", u"1").SetEspecieDoc(c.especie);
    for (const auto& [familia, codigo, linha, ini] :
         {std::tuple{c240, c.codigo240, 2, 107}, std::tuple{c400, c.codigo400, 1, 148}}) {
      if (std::u16string_view(codigo) == u"--" || std::u16string_view(codigo) == u"00")
        EXPECT_TRUE(Falha([&] { Remessa(familia); }).starts_with(u"Espécie do documento (pEspecieDoc)"))
            << ToUtf8(c.especie);
      else
        EXPECT_EQ(Col(Remessa(familia)[linha], ini, ini + 1), codigo) << ToUtf8(c.especie);
    }
  }
}

TEST_F(SicobRemessa, Cnab240IssuerPayerAndGuarantorKinds) {
  const std::pair<TZuvoResponEmissao, const char16_t*> emissores[] = {
      {tbCliEmite, u"22"}, {tbBancoEmite, u"11"}, {tbBancoReemite, u"41"}, {tbBancoNaoReemite, u"52"}};
  Titulo(u"CS", u"1");
  for (const auto& [respon, codigo] : emissores) {
    Cedente().SetResponEmissao(respon);
    EXPECT_EQ(Col(Remessa(c240)[2], 61, 62), codigo) << ToUtf8(EnumName(respon));
  }
  Cedente().SetResponEmissao(tbBancoPreEmite);
  EXPECT_EQ(Falha([&] { Remessa(c240); }),
            u"Responsável pela emissão \"tbBancoPreEmite\" sem código no CNAB 240 da Caixa (SICOB)");
  Cedente().SetResponEmissao(tbCliEmite);

  const struct {
    TZuvoPessoa pessoa;
    const char16_t* sacado;
    const char16_t* avalista;
  } pessoas[] = {{pFisica, u"1", u"1"}, {pJuridica, u"2", u"2"}, {pOutras, u"9", u"9"}, {pNenhum, nullptr, u" "}};
  TZuvoTitulo& t = boleto.ListadeBoletos()[0];
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista");
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"11.222.333/0001-81");
  for (const auto& p : pessoas) {
    t.Sacado().SacadoAvalista().SetPessoa(p.pessoa);
    t.Sacado().SetPessoa(p.sacado ? p.pessoa : pFisica);
    const auto l = Remessa(c240);
    if (p.sacado) {
      EXPECT_EQ(Col(l[3], 18, 18), p.sacado);
    }
    EXPECT_EQ(Col(l[3], 154, 209), p.avalista + std::u16string(u"011222333000181") + A(u"Avalista", 40));
  }
  t.Sacado().SetPessoa(pNenhum);
  EXPECT_EQ(Falha([&] { Remessa(c240); }),
            u"Tipo de pessoa do sacado \"pNenhum\" sem código no CNAB 240 da Caixa (SICOB): informe pFisica, "
            u"pJuridica ou pOutras");
}

// --- CNAB 400 ----------------------------------------------------------------------------------------

TEST_F(SicobRemessa, Cnab400NossoNumeroByWalletAndIssuer) {
  const struct {
    const char16_t* carteira;
    TZuvoResponEmissao respon;
    const char16_t* campo;  // positions 63-73 and the wallet code
    const char16_t* nossoNumero = u"12345";
  } casos[] = {
      // The number the barcode, the boleto and the CNAB 240 carry, whoever numbers the title: with
      // zeros for CS, and for CR the bank issues, the boleto would name another title.
      {u"CS", tbCliEmite, u"00000123455" u"11"},   {u"CR", tbCliEmite, u"90000123450" u"12"},
      {u"CR", tbBancoEmite, u"90000123450" u"12"}, {u"SR", tbCliEmite, u"82000123450" u"14"},
      {u"SR", tbBancoEmite, u"82000123450" u"14"}, {u"DE", tbBancoEmite, u"90000123450" u"41"},
      // Without a number of the host's the bank numbers the titles of CS and of CR it issues.
      {u"CS", tbCliEmite, u"0000000000 " u"11", u""}, {u"CR", tbBancoEmite, u"0000000000 " u"12", u""},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(c.respon);
    Titulo(c.carteira, c.nossoNumero);
    const auto l = Remessa(c400);
    EXPECT_EQ(Col(l[1], 63, 73) + Col(l[1], 107, 108), c.campo) << ToUtf8(c.carteira);
  }
  // A blank wallet, one of digits (held blank) or any other gives a nosso número of the "9" form
  // and a record of wallet 11: no title of both. Refused in both families, naming it.
  for (const char16_t* carteira : {u"", u"11", u"XX", u"sr"}) {
    boleto.ListadeBoletos().Clear();
    Titulo(carteira, u"1");
    for (TZuvoLayoutRemessa familia : {c240, c400})
      EXPECT_TRUE(teste::RecusaDaRemessa(boleto, familia).starts_with(u"Carteira (pCarteira) \"" +
                                                                      std::u16string(carteira) + u"\""))
          << ToUtf8(carteira) << ": " << ToUtf8(teste::RecusaDaRemessa(boleto, familia));
  }
}

TEST_F(SicobRemessa, Cnab400FirstColumnFollowsTheAgreement) {
  Titulo(u"CS", u"1");
  const std::pair<const char16_t*, const char16_t*> casos[] = {
      {u"1234567", u"7"}, {u"123456", u"1"}, {u"", u"1"}, {u" 123456 ", u"1"}};
  for (const auto& [convenio, tipo] : casos) {
    Cedente().SetConvenio(convenio);
    EXPECT_EQ(Col(Remessa(c400)[1], 1, 1), tipo) << ToUtf8(convenio);
  }
  // An agreement is a number: with letters, or another character, it is no agreement's type.
  for (const char16_t* convenio : {u"12345AB", u"12AB", u"12345é7"}) {
    Cedente().SetConvenio(convenio);
    EXPECT_TRUE(Falha([&] { Remessa(c400); }).starts_with(u"Convênio: o valor ")) << ToUtf8(convenio);
  }
}

TEST_F(SicobRemessa, Cnab400ProtestDiscountInterestAndFine) {
  TZuvoTitulo& semProtesto = Titulo(u"CS", u"1");
  semProtesto.SetInstrucao1(u"06");
  semProtesto.SetValorDocumento(Currency::FromUnits(1000));
  semProtesto.SetPercentualMulta(2);
  semProtesto.SetValorDesconto(Currency::FromCents(500));
  semProtesto.SetDataDesconto(EncodeDate(1999, 12, 31));
  semProtesto.SetValorMoraJuros(Currency::FromCents(33));
  semProtesto.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  TZuvoTitulo& comProtesto = Titulo(u"CS", u"2");
  comProtesto.SetInstrucao1(u"6");
  comProtesto.SetInstrucao2(u"2");
  comProtesto.SetDataProtesto(EncodeDate(2024, 4, 20));
  comProtesto.SetValorDesconto(Currency::FromCents(500));
  comProtesto.SetDataDesconto(EncodeDate(2000, 1, 2));
  comProtesto.SetValorMoraJuros(Currency::FromCents(33));
  TZuvoTitulo& limite = Titulo(u"CS", u"3");
  limite.SetValorDesconto(Currency::FromCents(500));
  limite.SetDataDesconto(EncodeDate(2000, 1, 1));
  limite.SetDataMoraJuros(EncodeDate(2024, 4, 11));

  const auto l = Remessa(c400);
  ASSERT_EQ(l.size(), 5u);
  // Without protest the title is to be returned: instruction 07 in the record, while the title
  // keeps the host's own.
  EXPECT_EQ(Col(l[1], 157, 160), u"07" u"00");
  EXPECT_EQ(semProtesto.Instrucao1(), u"06");
  EXPECT_EQ(Col(l[1], 392, 393), u"00");
  EXPECT_EQ(Col(l[2], 157, 160), u"06" u"02");
  EXPECT_EQ(comProtesto.Instrucao1(), u"6");
  EXPECT_EQ(Col(l[2], 392, 393), u"10");
  // A discount without a date of its own runs to the due date.
  EXPECT_EQ(Col(l[1], 174, 192), u"100424" u"0000000000500");
  EXPECT_EQ(Col(l[2], 174, 192), u"020100" u"0000000000500");
  EXPECT_EQ(Col(l[3], 174, 192), u"100424" u"0000000000500");
  // Interest and the fine run from the day after the due date, the date 352-357 carries with
  // either of them.
  EXPECT_EQ(Col(l[1], 161, 173) + Col(l[1], 352, 357), u"0000000000033" u"110424");
  EXPECT_EQ(Col(l[2], 161, 173) + Col(l[2], 352, 357), u"0000000000033" u"110424");
  EXPECT_EQ(Col(l[3], 161, 173) + Col(l[3], 352, 357), u"0000000000000" u"000000");
  // 2 % of 1000.00.
  EXPECT_EQ(Col(l[1], 358, 367), u"0000002000");
  EXPECT_EQ(Col(l[2], 358, 367), u"0000000000");
  // The fine's cents, worked by hand, where the percentage gives fractions of a cent: 2,5 % of
  // 2.345,67 is 58,64175, 2 % of 123,45 is 2,469.
  for (const auto& [valor, percentual, campo] :
       {std::tuple{234567, 2.5, u"0000005864"}, std::tuple{12345, 2.0, u"0000000247"}}) {
    semProtesto.SetValorDocumento(Currency::FromCents(valor));
    semProtesto.SetPercentualMulta(percentual);
    EXPECT_EQ(Col(Remessa(c400)[1], 358, 367), campo) << valor;
  }
  // Sequence numbers are line numbers.
  EXPECT_EQ(Col(l[1], 395, 400), u"000002");
  EXPECT_EQ(Col(l[3], 395, 400), u"000004");
  EXPECT_EQ(l[4], u"9" + Brancos(393) + u"000005");

  // The title registered with its protest, written off or its protest withdrawn: the record asks
  // for none, as a title without one.
  for (const TZuvoTipoOcorrencia tipo : {toRemessaBaixar, toRemessaCancelarInstrucaoProtesto}) {
    comProtesto.OcorrenciaOriginal().SetTipo(tipo);
    const std::u16string d = Remessa(c400)[2];
    EXPECT_EQ(Col(d, 157, 160) + Col(d, 392, 393), u"07" u"02" u"00") << ToUtf8(EnumName(tipo));
  }
}

TEST_F(SicobRemessa, Cnab400PayerFields) {
  TZuvoTitulo& t = Titulo(u"CS", u"1");
  TZuvoSacado& s = t.Sacado();
  s.SetPessoa(pOutras);
  s.SetCEP(u"12345");
  s.SetLogradouro(u"  Rua Longa  ");
  s.SetNumero(u" 7 ");
  s.SetComplemento(u"");
  s.SetCidade(u"  Rio de Janeiro de Todos");
  s.SetNomeSacado(u"Maria Aparecida da Silva Santos");
  const auto l = Remessa(c400);
  EXPECT_EQ(Col(l[1], 219, 220), u"02");
  EXPECT_EQ(Col(l[1], 275, 314), A(u"RUA LONGA, 7 ", 40));
  // A numeric field: the code's digits zero-filled, never a blank the bank reads as no digit.
  EXPECT_EQ(Col(l[1], 327, 349), u"00012345" u"RIO DE JANEIRO ");
  EXPECT_EQ(Col(l[1], 368, 389), u"MARIA APARECIDA DA SIL");
}

// --- Refusals -----------------------------------------------------------------------------------------

TEST_F(SicobRemessa, ValuesTheRecordsCannotCarryAreRefusedNotCut) {
  Cedente().SetConvenio(u"870123");
  Cedente().SetTipoCarteira(TZuvoTipoCarteira::tctEletronica);
  const struct {
    const char* caso;
    std::function<void(TZuvoTitulo&)> prepara;
    TZuvoLayoutRemessa familia;
    const char16_t* mensagem;
  } casos[] = {
      // The fifteen-digit form and its digit do not fit the nosso número of either family.
      {"electronic form, CNAB 240", [](TZuvoTitulo& t) { t.SetCarteira(u"SR"); }, c240,
       u"Nosso Número: o valor 8000000000000010 não cabe nas posições 47 a 57 do registro (11 dígitos)"},
      {"electronic form, CNAB 400", [](TZuvoTitulo& t) { t.SetCarteira(u"SR"); }, c400,
       u"Nosso Número: o valor 800000000000001 não cabe nas posições 63 a 72 do registro (10 dígitos)"},
      // Caixa's C027: 02 to 05 are business days, above them calendar days, up to 90.
      {"protest after 100 days, CNAB 240",
       [](TZuvoTitulo& t) { t.SetDataProtesto(IncDay(t.Vencimento(), 100)); }, c240,
       u"Protesto (100 dias corridos): o registro do Caixa Economica Federal só recebe protesto do 2º ao 5º dia útil, "
       u"ou de 6 a 90 dias corridos"},
      {"protest and write-off, CNAB 240",
       [](TZuvoTitulo& t) {
         t.SetDataProtesto(IncDay(t.Vencimento(), 10));
         t.SetDataBaixa(IncDay(t.Vencimento(), 30));
       },
       c240, u"O Caixa Economica Federal não recebe a baixa em 30 dias junto do protesto: com os dois, o banco acata só o "
             u"protesto (C026)"},
      // The days of 392-393 are calendar days; the interest's date, the day after the due date.
      {"protest in business days, CNAB 400",
       [](TZuvoTitulo& t) {
         t.SetInstrucao1(u"06");
         t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
         t.SetDiasDeProtesto(5);
       },
       c400, u"Protesto (5 dias úteis): o registro do Caixa Economica Federal só recebe protesto em dias corridos"},
      {"interest from a later date, CNAB 400",
       [](TZuvoTitulo& t) {
         t.SetValorMoraJuros(Currency::FromCents(10));
         t.SetDataMoraJuros(IncDay(t.Vencimento(), 5));
       },
       c400, u"O Caixa Economica Federal não recebe a data dos juros de mora no arquivo de remessa (juros a partir de "
             u"15/04/2024): o banco cobra os juros a partir do dia seguinte ao vencimento"},
      {"protest after 100 days, CNAB 400",
       [](TZuvoTitulo& t) { t.SetDataProtesto(IncDay(t.Vencimento(), 100)); }, c400,
       u"Dias para protesto: o valor 100 não cabe nas posições 392 a 393 do registro (2 dígitos)"},
      {"write-off after 1000 days", [](TZuvoTitulo& t) { t.SetDataBaixa(IncDay(t.Vencimento(), 1000)); }, c240,
       u"Baixa em 1000 dias após o vencimento: o registro comporta no máximo 999 dias"},
      {"postal code of nine digits", [](TZuvoTitulo& t) { t.Sacado().SetCEP(u"70000-1000"); }, c400,
       u"CEP do sacado \"70000-1000\" inválido: deve ter 8 dígitos"},
      {"postal code with letters", [](TZuvoTitulo& t) { t.Sacado().SetCEP(u"7000A-100"); }, c240,
       u"CEP do sacado \"7000A-100\" inválido: não pode conter letras"},
      {"payer CNPJ whose check digits fail", [](TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"12.ABC.345/01DE-36"); },
       c400,
       u"CNPJ/CPF do sacado: o valor 12.ABC.345/01DE-36 não é um CNPJ válido e não pode ser gravado nas posições "
       u"221 a 234 do registro"},
      {"instruction of three digits", [](TZuvoTitulo& t) { t.SetInstrucao2(u"123"); }, c400,
       u"Instrução 2 \"123\" inválida: informe um código de até 2 dígitos"},
      {"agency digit of a letter", [](TZuvoTitulo&) {}, c240, u"Dígito da agência (pAgenciaDigito) \"X\" inválido: deve ser um dígito"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetAgenciaDigito(std::string_view(c.caso).starts_with("agency") ? u"X" : u"5");
    TZuvoTitulo& t = Titulo(u"CS", u"1");
    c.prepara(t);
    EXPECT_EQ(Falha([&] { Remessa(c.familia); }), c.mensagem) << c.caso;
  }
}

}  // namespace
}  // namespace tavro::teste_sicob
