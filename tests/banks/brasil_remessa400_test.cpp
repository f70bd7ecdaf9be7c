// Banco do Brasil CNAB 400 remittance: the header, the detail of type "1" (agreements of up to
// 6 digits) or "7" (7 digits), the fine record, the trailer, and the protest instructions.

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "banks/brasil_ambiente.h"
#include "banks/leitura.h"
#include "core/registro.h"
#include "util/dates.h"

namespace tavro::teste_bb {
namespace {

class Remessa400 : public AmbienteBrasil {
 protected:
  // Header, the title's records and trailer, as the driver collects them.
  TStringList Gerar(TZuvoTitulo& t, int numero = 7) {
    TStringList remessa;
    BB().GerarRegistroHeader400(numero, remessa);
    BB().GerarRegistroTransacao400(t, remessa);
    BB().GerarRegistroTrailler400(remessa);
    for (const std::u16string& linha : remessa) EXPECT_EQ(linha.size(), 400u);
    return remessa;
  }
  // The instruction field and the protest days of the detail.
  // 157-160 and 392-393, or the refusal and nothing.
  std::pair<std::u16string, std::u16string> Instrucoes(TZuvoTitulo& t) {
    try {
      TStringList r = Gerar(t);
      return {LerCampo(r[1], 157, 160), LerCampo(r[1], 392, 393)};
    } catch (const Exception& e) {
      return {e.Message(), {}};
    }
  }
};

std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }

TEST_F(Remessa400, SixDigitAgreementFileColumnByColumn) {
  Cedente().SetConvenio(u"123456");
  TZuvoTitulo& t = Titulo(u"18", u"42");
  const TStringList r = Gerar(t);
  ASSERT_EQ(r.Count(), 4);

  const std::u16string& h = r[0];
  EXPECT_EQ(LerCampo(h, 1, 26), u"01REMESSA01COBRANCA       ");
  EXPECT_EQ(LerCampo(h, 27, 46), u"1234512345678" u"9" u"123456");
  EXPECT_EQ(LerCampo(h, 47, 76), u"EMPRESA TESTE LTDA" + Brancos(12));
  EXPECT_EQ(LerCampo(h, 77, 94), u"001BANCO DO BRASIL");
  EXPECT_EQ(LerCampo(h, 95, 107), u"150324" u"0000007");
  EXPECT_EQ(LerCampo(h, 108, 394), Brancos(287));
  EXPECT_EQ(LerCampo(h, 395, 400), u"000001");

  const std::u16string& d = r[1];
  EXPECT_EQ(LerCampo(d, 1, 37), u"1" u"02" u"11222333000181" u"1234" u"5" u"12345678" u"9" u"123456");
  EXPECT_EQ(LerCampo(d, 38, 62), u"SEU-1" + Brancos(20));
  // 2*9+4*8+6*4+5*3+4*2+3*9+2*8+1*7 = 147, remainder 4.
  EXPECT_EQ(LerCampo(d, 63, 74), u"12345600042" u"4");
  EXPECT_EQ(LerCampo(d, 75, 101), u"0000" u"   " u" " u"   " u"019" u"0000000000000");
  EXPECT_EQ(LerCampo(d, 102, 110), u"     " u"18" u"01");
  EXPECT_EQ(LerCampo(d, 111, 156),
            u"DOC-1     " u"100424" u"0000000123456" u"001" u"0000" u" " u"01" u"N" u"150324");
  EXPECT_EQ(LerCampo(d, 157, 160), u"0000");
  EXPECT_EQ(LerCampo(d, 161, 218), u"0000000000000" u"000000" u"0000000000000" u"0000000000000" u"0000000000000");
  EXPECT_EQ(LerCampo(d, 219, 234), u"01" u"00012345678909");
  EXPECT_EQ(LerCampo(d, 235, 274), u"MARIA DA SILVA" + Brancos(23) + Brancos(3));
  EXPECT_EQ(LerCampo(d, 275, 314), u"RUA DAS FLORES, 100, APTO 1" + Brancos(13));
  EXPECT_EQ(LerCampo(d, 315, 351), u"CENTRO" + Brancos(6) + u"70000100" + u"BRASILIA" + Brancos(7) + u"DF");
  EXPECT_EQ(LerCampo(d, 352, 400), Brancos(40) + u"  " + u" " + u"000002");

  // Registration without a fine: code 9, no date, no percentage.
  const std::u16string& m = r[2];
  EXPECT_EQ(LerCampo(m, 1, 25), u"5" u"99" u"9" u"000000" u"000000000000" u"   ");
  EXPECT_EQ(LerCampo(m, 26, 400), Brancos(369) + u"000003");

  EXPECT_EQ(r[3], u"9" + Brancos(393) + u"000004");

  // The contracts write 7-digit agreements: the pictures of these records, checked here, with the
  // movement of the type 1 detail.
  std::vector<std::string> linhas;
  for (const std::u16string& linha : r) linhas.push_back(ToUtf8(linha));
  const teste::Leitura movimento{{TZuvoTipoCobranca::cobBancoDoBrasil},
                                 TZuvoLayoutRemessa::c400,
                                 "bb-cnab400-cbr641.txt",
                                 {{teste::Tipo('1'), 109, 110, teste::Papel::Movimento, "01=Registrar"}}};
  EXPECT_EQ(teste::ErrosDasFiguras(TZuvoTipoCobranca::cobBancoDoBrasil, movimento, linhas), std::vector<std::string>{});
}

TEST_F(Remessa400, SevenDigitAgreementUsesTheTypeSevenForms) {
  Cedente().SetCaracTitulo(TZuvoCaracTitulo::tcVinculada);
  TZuvoTitulo& t = Titulo(u"17", u"1");
  const TStringList r = Gerar(t);
  EXPECT_EQ(LerCampo(r[0], 41, 46), u"000000");
  EXPECT_EQ(LerCampo(r[0], 108, 129), Brancos(22));
  EXPECT_EQ(LerCampo(r[0], 130, 136), u"1234567");
  EXPECT_EQ(LerCampo(r[0], 137, 394), Brancos(258));

  const std::u16string& d = r[1];
  EXPECT_EQ(LerCampo(d, 1, 3), u"702");
  EXPECT_EQ(LerCampo(d, 32, 38), u"1234567");
  EXPECT_EQ(LerCampo(d, 39, 63), u"SEU-1" + Brancos(20));
  EXPECT_EQ(LerCampo(d, 64, 80), u"12345670000000001");
  EXPECT_EQ(LerCampo(d, 81, 101), u"0000" u"   " u" " u"   " u"019" u"0000000");
  EXPECT_EQ(LerCampo(d, 102, 108), u"02VIN17");
}

TEST_F(Remessa400, WalletsNumberedByTheBankSendZeros) {
  Cedente().SetConvenio(u"123456");
  TZuvoTitulo& onze = Titulo(u"11", u"42");
  EXPECT_EQ(LerCampo(Gerar(onze)[1], 63, 74), u"00000000000 ");
  // Wallet 17 sends zeros only when the bank issues the boleto.
  TZuvoTitulo& dezessete = Titulo(u"17", u"42");
  EXPECT_NE(LerCampo(Gerar(dezessete)[1], 63, 73), u"00000000000");
  Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  EXPECT_EQ(LerCampo(Gerar(dezessete)[1], 63, 74), u"00000000000 ");
  Cedente().SetConvenio(u"1234567");
  EXPECT_EQ(LerCampo(Gerar(onze)[1], 64, 80), u"00000000000000000");
}

TEST_F(Remessa400, TheFreeSeventeenDigitNumberDoesNotFitTheTypeOneRecord) {
  // Cutting it to 11 characters would send another title's number.
  Cedente().SetConvenio(u"123456");
  TZuvoTitulo& t = Titulo(u"16", u"12345678901234567");
  TStringList remessa;
  EXPECT_THROW(BB().GerarRegistroTransacao400(t, remessa), Exception);
  EXPECT_EQ(remessa.Count(), 0);
}

TEST_F(Remessa400, ProtestInstructions) {
  struct Caso {
    const char* nome;
    int diasAposVencimento;  // protest date; 0 = none
    bool uteis;
    const char16_t* instrucao1;
    int diasDeProtesto;
    const char16_t* campo;
    const char16_t* dias;
  } casos[] = {
      // The 5th business day after Wednesday 10/04/2024 is the 17th: instruction 05.
      {"5 business days", 7, true, u"", 0, u"0500", u"  "},
      {"10 calendar days", 10, false, u"", 0, u"0006", u"10"},
      // "06" takes 6 to 29, 35 or 40 days; 30 and 45 have instructions of their own.
      {"30 calendar days", 30, false, u"", 0, u"3000", u"  "},
      {"instruction 10 carries its own term", 20, false, u"10", 0, u"1000", u"  "},
      {"instruction 88", 0, false, u"88", 15, u"8800", u"15"},
      {"no protest", 0, false, u"", 0, u"0000", u"  "},
      {"instruction 00 is no instruction", 0, false, u"00", 0, u"0000", u"  "},
      // Note 09: business days only from the 3rd to the 5th, calendar days only from the 6th.
      {"10 business days", 14, true, u"", 0,
       u"Protesto (10 dias úteis): o registro do Banco do Brasil só recebe protesto de 6 a 30, 35, 40 ou 45 dias "
       u"corridos, ou no 3º, 4º ou 5º dia útil",
       u""},
      {"4 calendar days with instruction 04 already", 4, false, u"04", 0,
       u"Protesto (4 dias corridos): o registro do Banco do Brasil só recebe protesto de 6 a 30, 35, 40 ou 45 dias "
       u"corridos, ou no 3º, 4º ou 5º dia útil",
       u""},
  };
  for (const Caso& c : casos) {
    TZuvoTitulo& t = Titulo(u"17", u"1");
    if (c.uteis) t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
    if (c.diasAposVencimento) t.SetDataProtesto(t.Vencimento() + c.diasAposVencimento);
    if (c.diasDeProtesto) t.SetDiasDeProtesto(c.diasDeProtesto);
    t.SetInstrucao1(c.instrucao1);
    const auto [campo, dias] = Instrucoes(t);
    EXPECT_EQ(ToUtf8(campo), ToUtf8(c.campo)) << c.nome;
    EXPECT_EQ(dias, c.dias) << c.nome;
  }
}

// The instructions a record works out stay in the record: the title keeps the host's, so a protest
// date given before the next file still turns into its instruction.
TEST_F(Remessa400, InstructionsOfARecordLeaveTheTitleAsItWas) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.SetInstrucao1(u"06");
  t.SetInstrucao2(u"10");
  EXPECT_EQ(Instrucoes(t).first, u"0010");
  EXPECT_EQ(t.Instrucao1(), u"06");
  EXPECT_EQ(t.Instrucao2(), u"10");
  EXPECT_EQ(Instrucoes(t).first, u"0010");
  t.SetInstrucao2(u"");
  t.SetDataProtesto(t.Vencimento() + 10);
  EXPECT_EQ(Instrucoes(t).first, u"0600");
}

TEST_F(Remessa400, EqualInstructionsAreRefused) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.SetInstrucao1(u"09");
  t.SetInstrucao2(u" 09 ");
  TStringList remessa;
  try {
    BB().GerarRegistroTransacao400(t, remessa);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"A Instrução1 não pode ser igual a Instrução2.");
  }
  EXPECT_EQ(remessa.Count(), 0);
}

TEST_F(Remessa400, WalletThatIsNotAWholeNumberIsRefused) {
  TZuvoTitulo& t = Titulo(u"1A", u"1");
  TStringList remessa;
  try {
    BB().GerarRegistroTransacao400(t, remessa);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"'1A' is not a valid integer value");
  }
}

TEST_F(Remessa400, FineAndWhatTheRegistrationHasNoFieldFor) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.SetPercentualMulta(2.5);
  t.SetDataLimitePagto(t.Vencimento() + 30);
  const TStringList r = Gerar(t);
  // No fine date: the day after the due date.
  EXPECT_EQ(LerCampo(r[2], 1, 25), u"5" u"99" u"2" u"110424" u"000000000250" u"030");
  t.SetMultaValorFixo(true);
  t.SetDataMulta(EncodeDate(2024, 4, 20));
  EXPECT_EQ(LerCampo(Gerar(t)[2], 4, 10), u"1" u"200424");
  // The manual's registration has no write-off and no negative listing (its type 5 record ends in
  // blanks, 392-393 are the protest's days): refused, naming them, rather than written where the
  // bank reads something else.
  auto recusa = [&] {
    try {
      Gerar(t);
    } catch (const Exception& e) {
      return e.Message();
    }
    return std::u16string(u"escrita");
  };
  t.SetDataBaixa(t.Vencimento() + 30);
  EXPECT_EQ(recusa(), u"O Banco do Brasil não recebe a data de baixa no arquivo de remessa: o registro do título não "
                      u"tem campo para isso");
  t.SetDataBaixa(0);
  t.SetDiasDeNegativacao(12);
  EXPECT_EQ(recusa(), u"O Banco do Brasil não recebe a negativação no arquivo de remessa: o registro do título não tem "
                      u"campo para isso");
}

TEST_F(Remessa400, DiscountDates) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.SetValorDesconto(Currency::FromCents(1000));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  EXPECT_EQ(LerCampo(Gerar(t)[1], 174, 192), u"050424" u"0000000001000");
  // Without a date it runs to the due date.
  t.SetDataDesconto(0);
  EXPECT_EQ(LerCampo(Gerar(t)[1], 174, 179), u"100424");
}

TEST_F(Remessa400, PaymentLimitChangeCarriesTheDaysInTheDiscountDate) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarPrazoLimiteRecebimento);
  t.SetInstrucao1(u"03");
  t.SetDataLimitePagto(t.Vencimento() + 15);
  const TStringList r = Gerar(t);
  ASSERT_EQ(r.Count(), 3);  // no fine record outside registrations
  EXPECT_EQ(LerCampo(r[1], 109, 110), u"39");
  EXPECT_EQ(LerCampo(r[1], 157, 160), u"0000");
  EXPECT_EQ(LerCampo(r[1], 174, 179), u"015000");
  EXPECT_EQ(t.Instrucao1(), u"03");
}

TEST_F(Remessa400, MovementCodesAndGuarantorObservation) {
  struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } casos[] = {
      {TZuvoTipoOcorrencia::toRemessaBaixar, u"02"},
      {TZuvoTipoOcorrencia::toRemessaConcederDesconto, u"31"},
      {TZuvoTipoOcorrencia::toRemessaDispensarJuros, u"11"},
      {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
      {TZuvoTipoOcorrencia::toRemessaDispensarPrazoLimiteRecebimento, u"38"},
      {TZuvoTipoOcorrencia::toRemessaRegistrar, u"01"},
  };
  for (const auto& c : casos) {
    TZuvoTitulo& t = Titulo(u"17", u"1");
    t.OcorrenciaOriginal().SetTipo(c.tipo);
    const TStringList r = Gerar(t);
    EXPECT_EQ(LerCampo(r[1], 109, 110), c.codigo);
    // Outside a registration there is no fine record; a write-off keeps its days empty.
    EXPECT_EQ(r.Count(), std::u16string(c.codigo) == u"01" ? 4 : 3);
    if (std::u16string(c.codigo) == u"02") {
      EXPECT_EQ(LerCampo(r[1], 392, 393), u"00");
    }
  }
  TZuvoTitulo& t = Titulo(u"17", u"1");
  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetPessoa(TZuvoPessoa::pJuridica);
  a.SetNomeAvalista(u"Avalista Comercial de Bens Ltda");
  a.SetCNPJCPF(u"11222333000181");
  // The guarantor takes the first message line's field: the line is printed only.
  t.Mensagem().Add(u"Não receber após o vencimento");
  const TStringList r = Gerar(t);
  EXPECT_EQ(LerCampo(r[1], 88, 88), u"A");
  EXPECT_EQ(LerCampo(r[1], 352, 391), u"AVALISTA COMERCIAL DE CNPJ11222333000181");
  EXPECT_EQ(r.Text().find(u"RECEBER"), std::u16string::npos);
}

// Each command writes beside its code what note 11 and note 09 say it reads: how a write-off ends
// (02), the protest's own term (09, no days at 392-393), the interest with its code (16), the fine
// from its first day (35, 36), nothing in 174-192 where the command takes something away (32, 38).
TEST_F(Remessa400, EachCommandWritesWhatItReads) {
  using enum TZuvoTipoOcorrencia;
  TZuvoTitulo& t = Titulo(u"17", u"1");
  auto detalhe = [&](TZuvoTipoOcorrencia tipo) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    return Gerar(t)[1];
  };
  EXPECT_EQ(LerCampo(detalhe(toRemessaBaixar), 157, 160), u"4400");
  t.SetInstrucao1(u"46");
  EXPECT_EQ(LerCampo(detalhe(toRemessaBaixar), 157, 160), u"4600");
  t.SetInstrucao1(u"");

  for (const auto& [dias, campo] : {std::pair{10, u"1000"}, {30, u"3000"}, {45, u"4500"}}) {
    t.SetDataProtesto(t.Vencimento() + dias);
    const std::u16string p = detalhe(toRemessaProtestar);
    EXPECT_EQ(LerCampo(p, 157, 160) + LerCampo(p, 392, 393), std::u16string(campo) + u"  ") << dias;
  }
  t.SetDataProtesto(t.Vencimento() + 31);
  EXPECT_EQ(Instrucoes(t).first, u"Protesto (31 dias corridos): o registro do Banco do Brasil só recebe protesto de 6 "
                                 u"a 30, 35, 40 ou 45 dias corridos, ou no 3º, 4º ou 5º dia útil");
  t.SetDataProtesto(0);

  t.SetValorMoraJuros(Currency::FromCents(137));
  EXPECT_EQ(LerCampo(detalhe(toRemessaAlterarJurosMora), 174, 192), u"1" u"000000" u"000000000137");
  t.SetValorMoraJuros(Currency());
  t.SetPercentualMulta(2);
  // A fine dated on the due date runs from the day after it.
  t.SetDataMulta(t.Vencimento());
  EXPECT_EQ(LerCampo(detalhe(toRemessaAlterarMulta), 174, 192), u"2" u"110424" u"000000000200");
  t.SetPercentualMulta(0);
  EXPECT_EQ(LerCampo(detalhe(toRemessaDispensarMulta), 174, 192), u"9" u"000000" u"000000000000");
  EXPECT_EQ(LerCampo(detalhe(toRemessaNaoConcederDesconto), 174, 192), std::u16string(19, u'0'));
  EXPECT_EQ(LerCampo(detalhe(toRemessaDispensarPrazoLimiteRecebimento), 174, 192), std::u16string(19, u'0'));
  // The registration's fine record: "Data de Inicio da Cobrança da Multa", the day after the due date.
  t.SetPercentualMulta(2);
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  EXPECT_EQ(LerCampo(Gerar(t)[2], 4, 10), u"2" u"110424");
}

// What a command reads beside its code, asked before any record: a write-off ends as 42, 44 or 46;
// a receiving term runs from the due date on.
TEST_F(Remessa400, ACommandWithoutWhatItReadsIsRefusedBeforeAnyRecord) {
  using enum TZuvoTipoOcorrencia;
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  TZuvoTitulo& t = Titulo(u"17", u"1");
  auto recusa = [&](TZuvoTipoOcorrencia tipo) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    std::ostringstream arquivo;
    try {
      boleto.GerarRemessaStream(1, arquivo);
    } catch (const Exception& e) {
      EXPECT_TRUE(arquivo.str().empty());
      return e.Message();
    }
    return std::u16string(u"escrita");
  };
  t.SetInstrucao1(u"43");
  EXPECT_EQ(recusa(toRemessaBaixar),
            u"A instrução toRemessaBaixar (comando 02) do Banco do Brasil: a instrução 1 (pInstrucao1) \"43\" não é 42 "
            u"(devolver), 44 (baixar) nem 46 (entregar ao sacado franco de pagamento), os códigos que o banco lê no "
            u"pedido de baixa (posições 157 a 158)");
  t.SetInstrucao1(u"");
  t.SetDataLimitePagto(t.Vencimento() - 1);
  EXPECT_EQ(recusa(toRemessaAlterarPrazoLimiteRecebimento),
            u"A instrução toRemessaAlterarPrazoLimiteRecebimento (comando 39) do Banco do Brasil: o banco lê os dias após "
            u"o vencimento em que recebe o título (posições 174 a 176), e a data limite de pagamento (DataLimitePagto) " +
                DateToStr(t.Vencimento() - 1) + u" é anterior ao vencimento (pVencimento) " + DateToStr(t.Vencimento()));
}

// A command goes with what note 09 and note 11 have it read, whatever the title was registered
// with: its instructions, its protest, its discount and its fine stay out of the commands that do
// not read them.
TEST_F(Remessa400, ACommandIsWrittenWhateverTheRegistrationCarried) {
  using enum TZuvoTipoOcorrencia;
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.SetInstrucao1(u"06");
  t.SetInstrucao2(u"07");
  t.SetDataProtesto(t.Vencimento() + 10);
  t.SetValorDesconto(Currency::FromCents(100));
  t.SetPercentualMulta(2);
  auto detalhe = [&](TZuvoTipoOcorrencia tipo) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const TStringList r = Gerar(t);
    // Only the registration is followed by its fine record (note 14).
    EXPECT_EQ(r.Count(), tipo == toRemessaRegistrar ? 4 : 3) << ToUtf8(EnumName(tipo));
    return r[1];
  };
  const std::u16string registro = detalhe(toRemessaRegistrar);
  EXPECT_EQ(LerCampo(registro, 157, 160) + LerCampo(registro, 392, 393), u"0607" u"10");
  // A write-off ends as "Baixar": the registration's "06" says nothing of how.
  EXPECT_EQ(LerCampo(detalhe(toRemessaBaixar), 157, 160), u"4400");
  // The protest's term, the command's only instruction, none at 392-393.
  const std::u16string protesto = detalhe(toRemessaProtestar);
  EXPECT_EQ(LerCampo(protesto, 157, 160) + LerCampo(protesto, 392, 393), u"1000" u"  ");
  // The commands that withdraw the protest, or ask other things, carry no instruction.
  for (const TZuvoTipoOcorrencia tipo :
       {toRemessaSustarProtesto, toRemessaCancelarInstrucaoProtesto, toRemessaConcederAbatimento, toRemessaDispensarJuros}) {
    const std::u16string d = detalhe(tipo);
    EXPECT_EQ(LerCampo(d, 157, 160) + LerCampo(d, 392, 393), u"0000" u"  ") << ToUtf8(EnumName(tipo));
  }
  EXPECT_EQ(LerCampo(detalhe(toRemessaNaoConcederDesconto), 174, 192), std::u16string(19, u'0'));
  EXPECT_EQ(LerCampo(detalhe(toRemessaDispensarMulta), 174, 192), u"9" + std::u16string(18, u'0'));
}

// A protest command without the title's days asks the bank's own term (note 09 c: "00", five
// business days), through the exports too; never a term counted back from no date.
TEST_F(Remessa400, AProtestCommandWithoutDaysAsksTheBanksTerm) {
  using enum TZuvoTipoOcorrencia;
  TZuvoTitulo& t = Titulo(u"17", u"1");
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  const std::u16string d = Gerar(t)[1];
  EXPECT_EQ(LerCampo(d, 109, 110) + LerCampo(d, 157, 160) + LerCampo(d, 392, 393), u"09" u"0000" u"  ");
  t.SetDiasDeProtesto(4);
  EXPECT_EQ(LerCampo(Gerar(t)[1], 157, 160), u"0400");
}

}  // namespace
}  // namespace tavro::teste_bb
