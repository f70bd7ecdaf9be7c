// Caixa CNAB 400 remittance: header, type 1 and type 2 records and trailer compared whole with
// lines typed from the bank's record tables, and the rules behind each coded field.

#include <functional>

#include "banks/caixa_ambiente.h"
#include "banks/tabela_instrucoes.h"

namespace tavro::teste_caixa {
namespace {

using enum TZuvoLayoutRemessa;

std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

class CaixaRemessa400 : public AmbienteCaixa {
 protected:
  // The type 1 record of a single title.
  std::u16string Detalhe(TZuvoTitulo&) { return Remessa(c400)[1]; }
};

TEST_F(CaixaRemessa400, RecordsOfATitleWithEveryFieldWhole) {
  TZuvoTitulo& t = Titulo(u"SR", u"42");
  t.SetSeuNumero(u"seu-1");
  t.SetNumeroDocumento(u"doc-1");
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  t.SetValorMoraJuros(Currency::FromCents(150));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetValorDesconto(Currency::FromCents(1000));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorIOF(Currency::FromCents(25));
  t.SetValorAbatimento(Currency::FromCents(500));
  // NE025: "De 02 a 05 = dias úteis".
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  t.SetDiasDeProtesto(5);
  t.SetPercentualMulta(12.5);
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista SA");
  t.Mensagem().SetText(u"Linha um\r\nlinha dois");
  const auto l = Remessa(c400, 7);
  ASSERT_EQ(l.size(), 4u);

  EXPECT_EQ(l[0], u"01REMESSA01" + A(u"COBRANCA", 15) + u"1234" + A(u"123456", 7) + Brancos(9) +
                      A(u"EMPRESA TESTE LTDA", 30) + u"104" + A(u"C ECON FEDERAL", 15) + u"150324" + Brancos(3) +
                      Brancos(286) + u"00007" u"000001");

  // A fine of 12,5 per cent of 1234.56 is 154.32, from the day after the due date; with message
  // lines, "instrução número 3" is "1" (NE030).
  EXPECT_EQ(l[1], u"1" u"02" u"11222333000181" u"1234" u"123456" u"20" u"00" + A(u"SEU-1", 25) + u"24" +
                      u"000000000000042" + Brancos(3) + u" " + u"110424" u"2" + Brancos(22) + u"01" u"01" +
                      A(u"DOC-1", 10) + u"100424" u"0000000123456" u"104" u"00000" u"01" u"A" u"150324" u"01" u"00" +
                      u"0000000000150" u"010424" u"0000000001000" u"0000000000025" u"0000000000500" + u"01" +
                      u"00012345678909" + A(u"MARIA DA SILVA", 40) + A(u"RUA DAS FLORES, 100 APTO 1", 40) +
                      A(u"CENTRO", 12) + u"70000100" + A(u"BRASILIA", 15) + u"DF" + u"110424" u"0000015432" +
                      A(u"AVALISTA SA", 22) + u"01" u"05" u"1" u"000002");

  EXPECT_EQ(l[2], u"2" u"02" u"11222333000181" u"1234" + A(u"123456", 7) + Brancos(3) + Brancos(25) + u"24" +
                      u"000000000000042" + Brancos(33) + u"01" u"01" + Brancos(29) + u"104" + A(u"LINHA UM", 40) +
                      A(u"LINHA DOIS", 40) + Brancos(160) + Brancos(12) + u"000003");

  EXPECT_EQ(l[3], u"9" + Brancos(393) + u"000004");

  // The record's instructions (protest after the due date) stay in the record: the title keeps the
  // host's.
  EXPECT_EQ(t.Instrucao1() + t.Instrucao2(), u"");
}

TEST_F(CaixaRemessa400, SequenceRunsThroughTitlesAndTheirMessages) {
  Titulo(u"RG", u"1");
  TZuvoTitulo& b = Titulo(u"RG", u"2");
  b.Mensagem().SetText(u"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7");
  Titulo(u"RG", u"3");
  const auto l = Remessa(c400);
  ASSERT_EQ(l.size(), 6u);
  std::u16string sequencia;
  for (const std::u16string& linha : l) sequencia += LerCampo(linha, 1, 1) + LerCampo(linha, 395, 400) + u" ";
  EXPECT_EQ(sequencia, u"0000001 1000002 1000003 2000004 1000005 9000006 ");
  // Six message lines fit the type 2 record; the seventh does not.
  EXPECT_EQ(LerCampo(l[3], 143, 394), A(u"1", 40) + A(u"2", 40) + A(u"3", 40) + A(u"4", 40) + A(u"5", 40) +
                                          A(u"6", 40) + Brancos(12));
}

TEST_F(CaixaRemessa400, ModalityAndNossoNumeroByWalletAndIssuer) {
  using enum TZuvoResponEmissao;
  struct {
    const char16_t* carteira;
    TZuvoResponEmissao respon;
    const char16_t* campos;  // 28-29, 57-73
  } casos[] = {
      {u"RG", tbCliEmite, u"20" u"14" u"000000000000042"},
      // A registered title the bank issues goes without its number.
      {u"RG", tbBancoEmite, u"11" u"11" u"000000000000000"},
      {u"SR", tbCliEmite, u"20" u"24" u"000000000000042"},
      {u"SR", tbBancoEmite, u"11" u"21" u"000000000000042"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(c.respon);
    TZuvoTitulo& t = Titulo(c.carteira, u"42");
    const std::u16string r = Detalhe(t);
    EXPECT_EQ(LerCampo(r, 28, 29) + LerCampo(r, 57, 73), c.campos) << ToUtf8(c.carteira);
  }
  for (TZuvoResponEmissao respon : {tbBancoReemite, tbBancoNaoReemite}) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(respon);
    Titulo(u"RG", u"1");
    EXPECT_EQ(Falha([&] { Remessa(c400); }),
              u"Responsável pela emissão \"" + EnumName(respon) + u"\" sem código no CNAB 400 da Caixa");
  }
}

TEST_F(CaixaRemessa400, InstructionsDatesAndDays) {
  struct {
    const char* caso;
    int diasProtesto;
    int diasAntesProtesto;  // a protest date on or before the due date
    int diasBaixa;
    const char16_t* instrucoes;
    const char16_t* dias;
  } casos[] = {
      {"nothing", 0, 0, 0, u"0200", u"99"},
      {"protest in 7 days", 7, 0, 0, u"0100", u"07"},
      {"protest date on the due date", 0, 1, 0, u"0200", u"99"},
      {"write-off in 10 days", 0, 0, 10, u"0200", u"10"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.SetInstrucao1(u"09");
    t.SetInstrucao2(u"07");
    if (c.diasProtesto) t.SetDiasDeProtesto(c.diasProtesto);
    if (c.diasAntesProtesto) t.SetDataProtesto(t.Vencimento());
    if (c.diasBaixa) t.SetDataBaixa(t.Vencimento() + c.diasBaixa);
    const std::u16string r = Detalhe(t);
    EXPECT_EQ(LerCampo(r, 157, 160), c.instrucoes) << c.caso;
    EXPECT_EQ(t.Instrucao1() + t.Instrucao2(), u"0907") << c.caso;
    EXPECT_EQ(LerCampo(r, 392, 393), c.dias) << c.caso;
  }
  // NE025: 02 to 05 are business days, above them calendar days, up to 90.
  boleto.ListadeBoletos().Clear();
  Titulo(u"RG", u"1").SetDiasDeProtesto(100);
  EXPECT_EQ(Falha([&] { Remessa(c400); }),
            u"Protesto (100 dias corridos): o registro do Caixa Economica Federal só recebe protesto do 2º ao 5º dia "
            u"útil, ou de 6 a 90 dias corridos");
  boleto.ListadeBoletos().Clear();
  Titulo(u"RG", u"1").SetDiasDeProtesto(3);
  EXPECT_EQ(Falha([&] { Remessa(c400); }),
            u"Protesto (3 dias corridos): o registro do Caixa Economica Federal só recebe protesto do 2º ao 5º dia "
            u"útil, ou de 6 a 90 dias corridos");
  // One field of days for the protest or the return: a title with both is refused, never written
  // without one of them.
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  t.SetDiasDeProtesto(7);
  t.SetDataBaixa(t.Vencimento() + 10);
  EXPECT_EQ(Falha([&] { Remessa(c400); }),
            u"O Caixa Economica Federal não recebe a baixa em 10 dias junto do protesto: o prazo das posições 392 a 393 "
            u"é de um ou de outro");
}

TEST_F(CaixaRemessa400, InterestDiscountAndFine) {
  using enum TZuvoTipoDesconto;
  struct {
    const char* caso;
    int64_t juros;
    TDateTime dataJuros;
    int64_t desconto;
    TDateTime dataDesconto;
    TZuvoTipoDesconto tipo;
    double multa;
    bool multaFixa;
    TDateTime dataMulta;
    const char16_t* r78a84;
    const char16_t* r174a179;
    const char16_t* r352a367;
  } casos[] = {
      {"nothing", 0, 0, 0, 0, tdNaoConcederDesconto, 0, false, 0, u"000000" u"0", u"000000", u"000000" u"0000000000"},
      // NE063: interest and the fine without a date of their own run from the day after the due date.
      {"interest without a date", 100, 0, 0, 0, tdNaoConcederDesconto, 0, false, 0, u"110424" u"0", u"000000",
       u"000000" u"0000000000"},
      {"a date without interest", 0, EncodeDate(2024, 4, 11), 0, 0, tdNaoConcederDesconto, 0, false, 0,
       u"000000" u"0", u"000000", u"000000" u"0000000000"},
      // NE063's date "deverá ser maior que a Data de Vencimento", and NE059 charges a fine dated on
      // the due date on that day: dated on it, both run from the day after, as the boleto says.
      {"interest and fine dated on the due date", 100, EncodeDate(2024, 4, 10), 0, 0, tdNaoConcederDesconto, 5, true,
       EncodeDate(2024, 4, 10), u"110424" u"0", u"000000", u"110424" u"0000000500"},
      // A discount without a date the record can carry runs to the due date.
      {"discount dated 1999", 0, 0, 500, EncodeDate(1999, 12, 31), tdValorFixoAteDataInformada, 0, false, 0,
       u"000000" u"1", u"100424", u"000000" u"0000000000"},
      {"discount without a date", 0, 0, 500, 0, tdPercentualAteDataInformada, 0, false, 0, u"000000" u"2", u"100424",
       u"000000" u"0000000000"},
      // The record takes the amount a rate comes to: 12,5 % of 1234.56 is 154.32.
      {"fine dated as the interest", 100, EncodeDate(2024, 4, 11), 0, 0, tdNaoConcederDesconto, 12.5, false, 0,
       u"110424" u"0", u"000000", u"110424" u"0000015432"},
      {"fine without a date", 0, 0, 0, 0, tdNaoConcederDesconto, 12.5, false, 0, u"000000" u"0", u"000000",
       u"110424" u"0000015432"},
      // NE057: "Não informar Data do Desconto" for a discount a day paid early.
      {"discount a day paid early", 0, 0, 5, 0, tdValorAntecipacaoDiaUtil, 0, false, 0, u"000000" u"4", u"000000",
       u"000000" u"0000000000"},
      {"fine with its own date", 0, 0, 0, 0, tdNaoConcederDesconto, 25, false, EncodeDate(2024, 4, 20),
       u"000000" u"0", u"000000", u"200424" u"0000030864"},
      // A fixed fine is an amount: 5.00 stays 5.00, whatever the document value.
      {"fixed fine", 0, 0, 0, 0, tdNaoConcederDesconto, 5, true, EncodeDate(2024, 4, 11), u"000000" u"0", u"000000",
       u"110424" u"0000000500"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.SetValorMoraJuros(Currency::FromCents(c.juros));
    t.SetDataMoraJuros(c.dataJuros);
    t.SetValorDesconto(Currency::FromCents(c.desconto));
    t.SetDataDesconto(c.dataDesconto);
    t.SetTipoDesconto(c.tipo);
    t.SetPercentualMulta(c.multa);
    t.SetMultaValorFixo(c.multaFixa);
    t.SetDataMulta(c.dataMulta);
    const std::u16string r = Detalhe(t);
    EXPECT_EQ(LerCampo(r, 78, 84), c.r78a84) << c.caso;
    EXPECT_EQ(LerCampo(r, 174, 179), c.r174a179) << c.caso;
    EXPECT_EQ(LerCampo(r, 352, 367), c.r352a367) << c.caso;
  }
}

// The record takes the fine as an amount: 2 % of R$ 1.234,56 is R$ 24,6912, which the bank charges,
// and the boleto states, as R$ 24,69.
TEST_F(CaixaRemessa400, MultaPercentualEmCentavos) {
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  t.SetPercentualMulta(2);
  EXPECT_EQ(Detalhe(t).substr(357, 10), u"0000002469");
  // "Valor nominal da multa": the cents of the host's percentage, worked by hand (2,5 % of
  // 2.345,67 is 58,64175; 2 % of 123,45 is 2,469), never a refusal of the figure.
  const struct {
    int64_t valor;
    double percentual;
    const char16_t* campo;
  } casos[] = {{234567, 2.5, u"0000005864"}, {12345, 2, u"0000000247"}};
  for (const auto& c : casos) {
    t.SetValorDocumento(Currency::FromCents(c.valor));
    t.SetPercentualMulta(c.percentual);
    EXPECT_EQ(Detalhe(t).substr(357, 10), c.campo) << c.valor;
  }
}

TEST_F(CaixaRemessa400, CodeTablesOfTheDetail) {
  using enum TZuvoTipoDesconto;
  const std::pair<TZuvoTipoDesconto, const char16_t*> descontos[] = {
      {tdValorFixoAteDataInformada, u"1"},
      {tdPercentualAteDataInformada, u"2"},
      {tdValorAntecipacaoDiaCorrido, u"3"},
      {tdValorAntecipacaoDiaUtil, u"4"},
      {tdPercentualSobreValorNominalDiaCorrido, u"5"},
      {tdPercentualSobreValorNominalDiaUtil, u"6"},
      // An amount without a kind is a fixed one up to its date.
      {tdNaoConcederDesconto, u"1"},
  };
  for (const auto& [tipo, codigo] : descontos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.SetValorDesconto(Currency::FromCents(100));
    t.SetTipoDesconto(tipo);
    EXPECT_EQ(LerCampo(Detalhe(t), 84, 84), codigo) << ToUtf8(EnumName(tipo));
  }
  // The command that cancels a discount grants none: beside code 1 its amount would be granted.
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& cancelamento = Titulo(u"RG", u"1");
  cancelamento.SetValorDesconto(Currency::FromCents(100));
  cancelamento.SetTipoDesconto(tdCancelamentoDesconto);
  EXPECT_NE(ToUtf8(Falha([&] { Remessa(c400); })).find("Desconto (cancelamento de desconto)"), std::string::npos);

  // NE022 whole, case aside, or by the code; what it does not hold was written as 00: refused.
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"DM", u"01"},  {u"NP", u"02"},  {u"DS", u"03"},  {u"CH", u"04"},  {u"NS", u"05"},  {u"LC", u"06"},
      {u"DMI", u"07"}, {u"NCC", u"08"}, {u"OU", u"09"},  {u"NCI", u"10"}, {u"NCR", u"11"}, {u"DSI", u"12"},
      {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"DR", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
      {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
      {u"CPR", u"25"}, {u"NCE", u"26"}, {u"EC", u"30"},  {u"CC", u"31"},  {u"BP", u"32"},  {u"dm", u"01"},
      {u"05", u"05"}};
  for (const auto& [especie, codigo] : especies) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.SetEspecieDoc(especie);
    EXPECT_EQ(LerCampo(Detalhe(t), 148, 149), codigo) << ToUtf8(especie);
  }
  for (const char16_t* especie : {u"XYZ", u"27", u"", u"00", u"99"}) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Falha([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc)")) << ToUtf8(especie);
  }
}

// The instruction opens the detail and its message record alike, with what NE017's observations
// have it read beside it; the instructions proper (02 to 04) go without the message record, which
// 3.1.2 gives the entry and the changes only.
TEST_F(CaixaRemessa400, InstructionsAndWhatTheyRead) {
  using enum TZuvoTipoOcorrencia;
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
    bool protesto;
  } casos[] = {
      {toRemessaRegistrar, u"01", false},         {toRemessaBaixar, u"02", false},
      {toRemessaConcederAbatimento, u"03", false}, {toRemessaCancelarAbatimento, u"04", false},
      {toRemessaAlterarVencimento, u"05", false},  {toRemessaAlterarUsoEmpresa, u"06", false},
      {toRemessaAlterarPrazoProtesto, u"07", true}, {toRemessaAlterarPrazoDevolucao, u"08", false},
      {toRemessaAlterarOutrosDados, u"09", false}, {toRemessaAlterarDadosEmissaoBloqueto, u"10", false},
      {toRemessaAlterarProtestoDevolucao, u"11", false}, {toRemessaAlterarDevolucaoProtesto, u"12", true},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.OcorrenciaOriginal().SetTipo(c.tipo);
    t.SetValorAbatimento(Currency::FromCents(100));
    t.SetSeuNumero(u"USO");
    if (c.protesto) t.SetDiasDeProtesto(10);
    t.Mensagem().Add(u"m");
    const auto l = Remessa(c400);
    const bool mensagens = c.tipo != toRemessaBaixar && c.tipo != toRemessaConcederAbatimento &&
                           c.tipo != toRemessaCancelarAbatimento;
    EXPECT_EQ(LerCampo(l[1], 109, 110) + LerCampo(l[1], 390, 391) + LerCampo(l[2], 1, 1) + LerCampo(l[2], 109, 110),
              mensagens ? std::u16string(c.codigo) + u"01" u"2" + c.codigo : std::u16string(c.codigo) + u"00" u"9  ")
        << ToUtf8(EnumName(c.tipo));
    // "Instrução 1" says whose term 392-393 is (NE024, NE025).
    EXPECT_EQ(LerCampo(l[1], 157, 158) + LerCampo(l[1], 392, 393), c.protesto ? u"0110" : u"0299")
        << ToUtf8(EnumName(c.tipo));
  }

  // What the instruction reads, or a term of the other kind, the title must give.
  const struct {
    TZuvoTipoOcorrencia tipo;
    std::function<void(TZuvoTitulo&)> prepara;
    const char* mensagem;
  } recusas[] = {
      {toRemessaCancelarAbatimento, [](TZuvoTitulo&) {},
       "A instrução toRemessaCancelarAbatimento leva ao Caixa Economica Federal o valor do abatimento, e o título não "
       "o tem: informe o abatimento (pValorAbatimento)"},
      {toRemessaAlterarUsoEmpresa, [](TZuvoTitulo&) {},
       "A instrução toRemessaAlterarUsoEmpresa leva ao Caixa Economica Federal o uso da empresa, e o título não o tem: "
       "informe o seu número (SeuNumero)"},
      {toRemessaAlterarDevolucaoProtesto, [](TZuvoTitulo&) {},
       "A instrução toRemessaAlterarDevolucaoProtesto leva ao Caixa Economica Federal os dias de protesto, e o título "
       "não o tem: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)"},
      // The bank numbers the titles it issues: an instruction names the one it gave (NE015).
      {toRemessaBaixar, [](TZuvoTitulo& t) { t.SetNossoNumero(u""); },
       "A instrução toRemessaBaixar leva ao Caixa Economica Federal o nosso número do título, e o título não o tem: "
       "informe o nosso número (pNossoNumero)"},
      {toRemessaConcederDesconto, [](TZuvoTitulo&) {},
       "O Caixa Economica Federal não recebe a instrução toRemessaConcederDesconto no arquivo de remessa CNAB 400"},
  };
  for (const auto& r : recusas) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.OcorrenciaOriginal().SetTipo(r.tipo);
    r.prepara(t);
    const std::string falha = ToUtf8(teste::RecusaDaRemessa(boleto, c400));
    EXPECT_TRUE(falha.starts_with(r.mensagem)) << falha;
  }

  // The changes of the term and of the option read the term "Instrução 1" names, whatever else the
  // title was registered with: the return's beside its protest, the protest's beside its write-off.
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* campos;
  } prazos[] = {
      {toRemessaAlterarPrazoDevolucao, u"02" u"30"},
      {toRemessaAlterarProtestoDevolucao, u"02" u"30"},
      {toRemessaAlterarPrazoProtesto, u"01" u"10"},
      {toRemessaAlterarDevolucaoProtesto, u"01" u"10"},
  };
  for (const auto& p : prazos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.OcorrenciaOriginal().SetTipo(p.tipo);
    t.SetDiasDeProtesto(10);
    t.SetDataBaixa(t.Vencimento() + 30);
    const auto l = Remessa(c400);
    EXPECT_EQ(LerCampo(l[1], 157, 158) + LerCampo(l[1], 392, 393), p.campos) << ToUtf8(EnumName(p.tipo));
  }

  // A title the bank issues enters with zeros; its instructions carry the number it was given.
  Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& t = Titulo(u"RG", u"123");
  EXPECT_EQ(LerCampo(Detalhe(t), 57, 73), u"11" u"000000000000000");
  t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  EXPECT_EQ(LerCampo(Detalhe(t), 57, 73), u"11000000000000123");
}

TEST_F(CaixaRemessa400, SevenDigitBeneficiaryCode) {
  Caixa().SetLayoutVersaoArquivo(107);
  Caixa().SetLayoutVersaoLote(67);
  Cedente().SetCodigoCedente(u"7654321");
  Titulo(u"RG", u"1").Mensagem().Add(u"m");
  const auto l = Remessa(c400);
  EXPECT_EQ(LerCampo(l[0], 27, 46), u"1234" u"7654321" + Brancos(9));
  EXPECT_EQ(LerCampo(l[0], 101, 103), u"007");
  EXPECT_EQ(LerCampo(l[1], 18, 27), u"000" u"7654321");
  EXPECT_EQ(LerCampo(l[2], 18, 28), u"1234" u"7654321");
}

TEST_F(CaixaRemessa400, UpperCaseChangesOnlyPlainLetters) {
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  t.Sacado().SetNomeSacado(u"São Paulo Ltda");
  t.Sacado().SetCidade(u"  São José ");
  EXPECT_EQ(LerCampo(Detalhe(t), 235, 274), A(u"SãO PAULO LTDA", 40));
  EXPECT_EQ(LerCampo(Detalhe(t), 335, 349), A(u"SãO JOSé", 15));
}

// A refused title is neither written nor changed.
TEST_F(CaixaRemessa400, ARefusedTitleIsLeftAsItWas) {
  TZuvoTitulo& t = Titulo(u"CS", u"1");
  t.SetInstrucao1(u"09");
  EXPECT_EQ(Falha([&] { Remessa(c400); }), u"Carteira Inválida. Utilize \"RG\" ou \"SR\"");
  EXPECT_EQ(t.Instrucao1(), u"09");

  t.SetCarteira(u"RG");
  Cedente().SetAgencia(u"12345");
  EXPECT_EQ(Falha([&] { Remessa(c400); }), u"Agência: o valor 12345 não cabe nas posições 27 a 30 do registro (4 dígitos)");
  EXPECT_EQ(t.Instrucao1(), u"09");
}

}  // namespace
}  // namespace tavro::teste_caixa
