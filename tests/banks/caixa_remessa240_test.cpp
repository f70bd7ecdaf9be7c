// Caixa CNAB 240 remittance: segments P, Q, R and S compared whole with lines typed from the
// bank's record tables, the field rules one by one, and the batch counters of the trailers.

#include <functional>

#include "banks/caixa_ambiente.h"
#include "banks/tabela_instrucoes.h"

namespace tavro::teste_caixa {
namespace {

using enum TZuvoLayoutRemessa;

std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// The opening every segment shares: bank, batch, record type, sequence, letter, instruction.
std::u16string Abertura(const char16_t* sequencia, char16_t letra, const char16_t* instrucao = u"01") {
  return std::u16string(u"104" u"0001" u"3") + sequencia + letra + u" " + instrucao;
}

class CaixaRemessa240 : public AmbienteCaixa {
 protected:
  // A title with a value in every field the segments carry.
  TZuvoTitulo& TituloCompleto() {
    TZuvoTitulo& t = Titulo(u"SR", u"42");
    t.SetEspecieDoc(u"dmi");
    t.SetAceite(TZuvoAceiteTitulo::atSim);
    t.SetValorMoraJuros(Currency::FromCents(150));
    t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
    t.SetValorDesconto(Currency::FromCents(1000));
    t.SetDataDesconto(EncodeDate(2024, 4, 1));
    t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
    t.SetValorIOF(Currency::FromCents(25));
    t.SetValorAbatimento(Currency::FromCents(500));
    t.SetSeuNumero(u"SEU-1");
    // C027: "De 02 a 05 = dias úteis".
    t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
    t.SetDiasDeProtesto(5);
    t.SetPercentualMulta(2);
    TZuvoSacado& s = t.Sacado();
    s.SetEmail(u"maria@example.com");
    s.SacadoAvalista().SetNomeAvalista(u"Avalista SA");
    s.SacadoAvalista().SetPessoa(TZuvoPessoa::pJuridica);
    s.SacadoAvalista().SetCNPJCPF(u"11.444.777/0001-61");
    t.Mensagem().SetText(u"Linha um\r\nLinha dois\r\nLinha tres");
    return t;
  }
};

TEST_F(CaixaRemessa240, SegmentsOfATitleWithEveryFieldWhole) {
  TituloCompleto();
  const auto l = Remessa(c240);
  ASSERT_EQ(l.size(), 8u);

  EXPECT_EQ(l[2], Abertura(u"00001", u'P') + u"01234" u"0" u"1234560" + Zeros(10) + u"24" u"000000000000042" +
                      u"1" u"1" u"2" u"20" + A(u"DOC-1", 11) + Brancos(4) + u"10042024" u"000000000123456" +
                      u"00000" u"0" u"03" u"A" u"15032024" + u"1" u"11042024" u"000000000000150" +
                      u"2" u"01042024" u"000000000001000" + u"000000000000025" u"000000000000500" +
                      A(u"SEU-1", 25) + u"1" u"05" u"2" u"000" u"09" + Zeros(10) + u" ");

  EXPECT_EQ(l[3], Abertura(u"00002", u'Q') + u"1" u"000012345678909" + A(u"Maria da Silva", 40) +
                      A(u"Rua das Flores 100 Apto 1", 40) + A(u"Centro", 15) + u"70000100" + A(u"Brasilia", 15) +
                      u"DF" + u"2" u"011444777000161" + A(u"Avalista SA", 40) + Brancos(3) + Brancos(20) +
                      Brancos(8));

  // A fine of 2 per cent without a date of its own starts the day after the due date. The first two
  // message lines go to the two message fields of segment R, the third to segment S.
  EXPECT_EQ(l[4], Abertura(u"00003", u'R') + u"0" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) + Zeros(15) + u"2" +
                      u"11042024" u"000000000000200" + Brancos(10) + A(u"Linha um", 40) + A(u"Linha dois", 40) +
                      A(u"maria@example.com", 50) + Brancos(11));

  EXPECT_EQ(l[5], Abertura(u"00004", u'S') + u"3" + A(u"Linha tres", 40) + Brancos(160) + Brancos(22));

  // Nothing of this family is upper-cased.
  EXPECT_EQ(LerCampo(l[0], 73, 102), A(u"Empresa Teste Ltda", 30));
}

TEST_F(CaixaRemessa240, TitleWithoutOptionalData) {
  TZuvoTitulo& t = Titulo(u"RG", u"");
  t.SetEspecieDoc(u"nf");
  const auto l = Remessa(c240);
  // P, Q and R only; an empty nosso número goes as zeros after its modality.
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[2], Abertura(u"00001", u'P') + u"01234" u"0" u"1234560" + Zeros(10) + u"14" + Zeros(15) +
                      u"1" u"1" u"2" u"20" + A(u"DOC-1", 11) + Brancos(4) + u"10042024" u"000000000123456" +
                      u"00000" u"0" u"23" u"N" u"15032024" + u"3" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) +
                      Zeros(15) + Zeros(15) + Zeros(15) + A(u"DOC-1", 25) + u"3" u"00" u"1" u"099" u"09" +
                      Zeros(10) + u" ");
  EXPECT_EQ(l[3], Abertura(u"00002", u'Q') + u"1" u"000012345678909" + A(u"Maria da Silva", 40) +
                      A(u"Rua das Flores 100 Apto 1", 40) + A(u"Centro", 15) + u"70000100" + A(u"Brasilia", 15) +
                      u"DF" + u"0" + Zeros(15) + Brancos(40) + Brancos(31));
  EXPECT_EQ(l[4], Abertura(u"00003", u'R') + u"0" + Zeros(23) + u"0" + Zeros(23) + u"0" + Zeros(8) + Zeros(15) +
                      Brancos(10) + Brancos(80) + Brancos(50) + Brancos(11));
}

// C037: Mensagens 3 and 4 of segment R, printed in the instructions, take the first two lines;
// Mensagens 5 to 8 of segment S ("tipo de impressão" 3) the next four. Its 179-218 is "Uso
// Exclusivo CAIXA": a seventh line is printed only.
TEST_F(CaixaRemessa240, MessagesOfSegmentS) {
  struct {
    const char16_t* mensagem;
    std::u16string r100a179;
    std::u16string s18a240;  // empty: no segment S
  } casos[] = {
      {u"Uma linha", A(u"Uma linha", 80), u""},
      {u"Primeira\r\nSegunda", A(u"Primeira", 40) + A(u"Segunda", 40), u""},
      {u"L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8", A(u"L1", 40) + A(u"L2", 40),
       u"3" + A(u"L3", 40) + A(u"L4", 40) + A(u"L5", 40) + A(u"L6", 40) + Brancos(40) + Brancos(22)},
      {u"Texto que passa de quarenta caracteres nesta linha\r\nB\r\nC",
       A(u"Texto que passa de quarenta caracteres n", 40) + A(u"B", 40), u"3" + A(u"C", 40) + Brancos(160) + Brancos(22)},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"RG", u"1").Mensagem().SetText(c.mensagem);
    const auto l = Remessa(c240);
    EXPECT_EQ(LerCampo(l[4], 100, 179), c.r100a179) << ToUtf8(c.mensagem);
    if (c.s18a240.empty()) {
      EXPECT_EQ(l.size(), 7u) << ToUtf8(c.mensagem);
      continue;
    }
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(LerCampo(l[5], 1, 17), Abertura(u"00004", u'S'));
    EXPECT_EQ(LerCampo(l[5], 18, 240), c.s18a240) << ToUtf8(c.mensagem);
  }
  // A long first line is cut at the field of segment R, as every text field.
  EXPECT_EQ(LerCampo(Remessa(c240)[4], 100, 139), u"Texto que passa de quarenta caracteres n");
  // The messages of segment S go with an entry only (3.1.2): an instruction's segment R keeps its
  // two lines, and no segment S follows.
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  t.Mensagem().SetText(u"L1\r\nL2\r\nL3");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaConcederAbatimento);
  t.SetValorAbatimento(Currency::FromCents(100));
  const auto l = Remessa(c240);
  EXPECT_EQ(l.size(), 7u);
  EXPECT_EQ(LerCampo(l[4], 100, 179), A(u"L1", 40) + A(u"L2", 40));
}

TEST_F(CaixaRemessa240, TwoTitlesNumberTheirSegmentsAndTheTrailersCountThem) {
  Titulo(u"RG", u"1");
  TZuvoTitulo& b = Titulo(u"SR", u"2");
  b.SetValorDocumento(Currency::FromCents(100));
  b.Mensagem().SetText(u"Pagar até o vencimento\r\nSem desconto\r\nObrigado");
  const auto l = Remessa(c240);
  // File header, batch header, P Q R, P Q R S, batch trailer, file trailer.
  ASSERT_EQ(l.size(), 11u);
  std::u16string sequencia;
  for (size_t i = 2; i <= 8; ++i) sequencia += LerCampo(l[i], 9, 14) + u" ";
  EXPECT_EQ(sequencia, u"00001P 00002Q 00003R 00004P 00005Q 00006R 00007S ");

  EXPECT_EQ(l[9], u"104" u"0001" u"5" + Brancos(9) + u"000009" u"000002" u"00000000000123556" + Zeros(6) + Zeros(17) +
                      Zeros(6) + Zeros(17) + Brancos(31) + Brancos(117));
  EXPECT_EQ(l[10], u"104" u"9999" u"9" + Brancos(9) + u"000001" u"000011" + Brancos(6) + Brancos(205));

  // The trailers leave nothing behind for the next remittance.
  const auto outra = Remessa(c240);
  EXPECT_EQ(LerCampo(outra[2], 9, 13), u"00001");
  EXPECT_EQ(LerCampo(outra[9], 18, 46), u"000009" u"000002" u"00000000000123556");
}

TEST_F(CaixaRemessa240, ARemittanceThatStoppedHalfWayLeavesNoCountBehind) {
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  Caixa().GerarRegistroHeader240(1);
  Caixa().GerarRegistroTransacao240(t);
  // No trailer: the run stopped. The next one counts only its own segments and values.
  const auto l = Remessa(c240);
  EXPECT_EQ(LerCampo(l[2], 9, 13), u"00001");
  EXPECT_EQ(LerCampo(l[5], 18, 46), u"000005" u"000001" u"00000000000123456");
  EXPECT_EQ(LerCampo(l[6], 24, 29), u"000007");
}

TEST_F(CaixaRemessa240, InterestDiscountProtestAndWriteOffCodes) {
  struct {
    const char* caso;
    int64_t juros;
    const char16_t* codigoMora;
    TDateTime dataJuros;
    TZuvoTipoDesconto tipoDesconto;
    int64_t desconto;
    TDateTime dataDesconto;
    int diasProtesto;
    int diasBaixa;
    const char16_t* p118a165;
    const char16_t* p221a227;
    TZuvoCodigoJuros tipoJuros = TZuvoCodigoJuros::cjValorDia;
  } casos[] = {
      {"interest without a code", 150, u"", EncodeDate(2024, 4, 11), TZuvoTipoDesconto::tdValorFixoAteDataInformada, 0,
       0, 0, 0, u"1" u"11042024" u"000000000000150" u"0" u"00000000" u"000000000000000", u"3" u"00" u"1" u"099"},
      // C019: "deverá ser maior que a Data de Vencimento"; dated on the due date it runs from the day
      // after, as the boleto says.
      {"interest dated on the due date", 150, u"", EncodeDate(2024, 4, 10), TZuvoTipoDesconto::tdValorFixoAteDataInformada,
       0, 0, 0, 0, u"1" u"11042024" u"000000000000150" u"0" u"00000000" u"000000000000000", u"3" u"00" u"1" u"099"},
      // Interest without a date of its own runs from the day after the due date (C019).
      {"code 2 given", 150, u"2", 0, TZuvoTipoDesconto::tdValorFixoAteDataInformada, 700, EncodeDate(2024, 4, 1), 0,
       0, u"2" u"11042024" u"000000000000150" u"1" u"01042024" u"000000000000700", u"3" u"00" u"1" u"099"},
      // A discount without its date runs to the due date.
      {"a code without interest", 0, u"2", 0, TZuvoTipoDesconto::tdValorFixoAteDataInformada, 700, 0, 0, 0,
       u"2" u"00000000" u"000000000000000" u"1" u"10042024" u"000000000000700", u"3" u"00" u"1" u"099"},
      // C018 "2 = Taxa Mensal": 2 % a month; C021 "2 = Percentual até a data informada".
      {"a monthly rate and a percentage", 200, u"", EncodeDate(2024, 4, 11),
       TZuvoTipoDesconto::tdPercentualAteDataInformada, 543, EncodeDate(2024, 4, 5), 0, 0,
       u"2" u"11042024" u"000000000000200" u"2" u"05042024" u"000000000000543", u"3" u"00" u"1" u"099",
       TZuvoCodigoJuros::cjTaxaMensal},
      // Code 2 (do not write off) only beside protest code 1, as Caixa's manual takes it.
      {"protest in 15 days", 0, u"", 0, TZuvoTipoDesconto::tdNaoConcederDesconto, 0, 0, 15, 0,
       u"3" u"00000000" u"000000000000000" u"0" u"00000000" u"000000000000000", u"1" u"15" u"2" u"000"},
      {"write-off in 120 days", 0, u"", 0, TZuvoTipoDesconto::tdNaoConcederDesconto, 0, 0, 0, 120,
       u"3" u"00000000" u"000000000000000" u"0" u"00000000" u"000000000000000", u"3" u"00" u"1" u"120"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.SetValorMoraJuros(Currency::FromCents(c.juros));
    t.SetCodigoMoraJuros(c.tipoJuros);
    if (*c.codigoMora) t.SetCodigoMora(c.codigoMora);
    t.SetDataMoraJuros(c.dataJuros);
    t.SetTipoDesconto(c.tipoDesconto);
    t.SetValorDesconto(Currency::FromCents(c.desconto));
    t.SetDataDesconto(c.dataDesconto);
    if (c.diasProtesto) t.SetDiasDeProtesto(c.diasProtesto);
    if (c.diasBaixa) t.SetDataBaixa(t.Vencimento() + c.diasBaixa);
    const auto l = Remessa(c240);
    EXPECT_EQ(LerCampo(l[2], 118, 165), c.p118a165) << c.caso;
    EXPECT_EQ(LerCampo(l[2], 221, 227), c.p221a227) << c.caso;
  }
}

TEST_F(CaixaRemessa240, FineCodes) {
  struct {
    double multa;
    bool fixa;
    TDateTime vencimento, dataMulta;
    const char16_t* r66a89;
  } casos[] = {
      {0, false, EncodeDate(2025, 1, 10), 0, u"0" u"00000000" u"000000000000000"},
      // The worked example.
      {2, false, EncodeDate(2025, 1, 10), 0, u"2" u"11012025" u"000000000000200"},
      {5.5, true, EncodeDate(2025, 1, 10), EncodeDate(2025, 1, 20), u"1" u"20012025" u"000000000000550"},
      // G074 charges a fine dated on the due date on that day; the title's runs from the next.
      {2, false, EncodeDate(2025, 1, 10), EncodeDate(2025, 1, 10), u"2" u"11012025" u"000000000000200"},
      {0.12, false, EncodeDate(2025, 1, 10), 0, u"2" u"11012025" u"000000000000012"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"RG", u"1");
    t.SetVencimento(c.vencimento);
    t.SetPercentualMulta(c.multa);
    t.SetMultaValorFixo(c.fixa);
    t.SetDataMulta(c.dataMulta);
    EXPECT_EQ(LerCampo(Remessa(c240)[4], 66, 89), c.r66a89) << c.multa;
  }
}

TEST_F(CaixaRemessa240, SpeciesCodesIgnoreCase) {
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
      {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
      {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
      {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
      {u"CPR", u"25"}, {u"CC", u"31"},  {u"BP", u"32"},  {u"OU", u"99"},  {u"99", u"99"},  {u"dm", u"02"},
      {u"Fat", u"18"}, {u" NP ", u"12"}, {u"24", u"24"}};
  for (const auto& [especie, codigo] : especies) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"RG", u"1").SetEspecieDoc(especie);
    EXPECT_EQ(LerCampo(Remessa(c240)[2], 107, 108), codigo) << ToUtf8(especie);
  }
  // What C015 does not hold was once written as 99 ("others").
  for (const char16_t* especie : {u"XYZ", u"XX", u"Duplicata", u"", u"EC", u"26"}) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"RG", u"1").SetEspecieDoc(especie);
    EXPECT_TRUE(Falha([&] { Remessa(c240); }).starts_with(u"Espécie do documento (pEspecieDoc)")) << ToUtf8(especie);
  }
}

TEST_F(CaixaRemessa240, IssuerCodesAndInstruction) {
  using enum TZuvoResponEmissao;
  const std::pair<TZuvoResponEmissao, const char16_t*> emissores[] = {
      {tbCliEmite, u"14" u"20"}, {tbBancoEmite, u"11" u"11"}, {tbBancoReemite, u"11" u"41"},
      {tbBancoNaoReemite, u"11" u"50"}};
  for (const auto& [respon, campos] : emissores) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(respon);
    Titulo(u"RG", u"1");
    const auto l = Remessa(c240);
    EXPECT_EQ(LerCampo(l[2], 41, 42) + LerCampo(l[2], 61, 62), campos) << ToUtf8(EnumName(respon));
  }
  boleto.ListadeBoletos().Clear();
  Cedente().SetResponEmissao(tbBancoPreEmite);
  Titulo(u"RG", u"1");
  EXPECT_EQ(Falha([&] { Remessa(c240); }),
            u"Responsável pela emissão \"tbBancoPreEmite\" sem código no CNAB 240 da Caixa");

  // The instruction opens every segment of the title, P, Q and R: segment S goes only with an
  // entry (3.1.2), the batch trailer follows.
  boleto.ListadeBoletos().Clear();
  Cedente().SetResponEmissao(tbCliEmite);
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarVencimento);
  t.Mensagem().SetText(u"x\r\ny\r\nz");
  const auto l = Remessa(c240);
  ASSERT_EQ(l.size(), 7u);
  for (size_t i = 2; i <= 4; ++i) EXPECT_EQ(LerCampo(l[i], 14, 17), std::u16string(1, u"PQR"[i - 2]) + u" 06") << i;
  EXPECT_EQ(LerCampo(l[5], 1, 8) + LerCampo(l[5], 18, 23), u"10400015" u"000005");
}

// C004's 48 "Alteração valor/percentual mínimo/máximo" goes with segment Y-53, which carries the
// new limits (C093 to C097): a range, or a minimum alone, in amounts or in percentages.
TEST_F(CaixaRemessa240, ChangeOfTheLimitsOfPaymentGoesWithSegmentY53) {
  using enum TZuvoTipoOcorrencia;
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  t.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorMinimoMaximo);
  t.SetValorMinPagamento(Currency::FromCents(5000));
  t.SetValorMaxPagamento(Currency::FromCents(20050));
  t.SetQtdePagamentoParcial(3);
  auto l = Remessa(c240);
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(LerCampo(l[2], 16, 17), u"48");
  EXPECT_EQ(l[5], Abertura(u"00004", u'Y', u"48") + u"53" u"02" u"03" u"2" u"000000000020050" u"2" u"000000000005000" +
                      Brancos(185));
  // Counted as a segment of the batch.
  EXPECT_EQ(LerCampo(l[6], 18, 23), u"000006");

  // A minimum alone, as a percentage with five decimals, a title paid once.
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& m = Titulo(u"RG", u"1");
  m.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorMinimo);
  m.SetPercentualMinPagamento(Currency::FromUnits(25));
  l = Remessa(c240);
  EXPECT_EQ(LerCampo(l[5], 14, 55), u"Y 48" u"53" u"04" u"01" u"1" u"000000000000000" u"1" u"000000002500000");

  // Limits the segment cannot carry as the title gives them.
  const struct {
    std::function<void(TZuvoTitulo&)> prepara;
    const char16_t* porque;
  } recusas[] = {
      {[](TZuvoTitulo& x) { x.SetValorMaxPagamento(Currency::FromUnits(300)); x.SetPercentualMinPagamento(Currency::FromUnits(10)); },
       u"o mínimo e o máximo vão no mesmo tipo de valor (C095), e o título tem um em valor e o outro em percentual"},
      {[](TZuvoTitulo& x) { x.SetValorMinPagamento(Currency::FromUnits(20)); x.SetValorMaxPagamento(Currency::FromUnits(10)); },
       u"o valor mínimo de pagamento é maior que o máximo"},
      {[](TZuvoTitulo& x) {
         x.SetValorMinPagamento(Currency::FromUnits(20));
         x.SetTipoPagamento(TTipo_Pagamento::tpNao_Aceita_Valor_Divergente);
       },
       u"o tipo de pagamento (TipoPagamento) tpNao_Aceita_Valor_Divergente contradiz os limites do título, que pedem "
       u"tpSomente_Valor_Minimo"},
  };
  for (const auto& r : recusas) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& x = Titulo(u"RG", u"1");
    x.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorMinimo);
    r.prepara(x);
    EXPECT_EQ(teste::RecusaDaRemessa(boleto, c240),
              u"A alteração do valor mínimo e máximo de pagamento (segmento Y-53) do Caixa Economica Federal: " +
                  std::u16string(r.porque));
  }
}

TEST_F(CaixaRemessa240, LayoutVersionsAndTestFiles) {
  Titulo(u"RG", u"1");
  boleto.SetHomologacao(true);
  Caixa().SetLayoutVersaoArquivo(7);
  Caixa().SetLayoutVersaoLote(40);
  Cedente().SetCodigoCedente(u"1234567");
  const auto l = Remessa(c240);
  EXPECT_EQ(LerCampo(l[0], 59, 65) + LerCampo(l[0], 164, 166), u"1234567" u"007");
  EXPECT_EQ(LerCampo(l[0], 192, 211), A(u"REMESSA-TESTE", 20));
  EXPECT_EQ(LerCampo(l[1], 14, 16) + LerCampo(l[1], 34, 40) + LerCampo(l[1], 60, 65), u"040" u"1234567" u"000000");
  EXPECT_EQ(LerCampo(l[2], 24, 30), u"1234567");
  // Any version but 50 fills these positions of segment Q with zeros.
  EXPECT_EQ(LerCampo(l[3], 210, 212), u"000");
}

// A 7-digit code where nobody set the versions (no export can) is written as the 7-digit layout,
// 107/067, writes it; a 6-digit code keeps 050/030.
TEST_F(CaixaRemessa240, SevenDigitCodeWithoutVersionsTakesTheSevenDigitLayout) {
  Titulo(u"RG", u"1");
  Cedente().SetCodigoCedente(u"1100123");
  auto l = Remessa(c240);
  EXPECT_EQ(LerCampo(l[0], 59, 65) + LerCampo(l[0], 164, 166), u"1100123" u"107");
  EXPECT_EQ(LerCampo(l[1], 14, 16) + LerCampo(l[1], 34, 40) + LerCampo(l[1], 60, 65), u"067" u"1100123" u"000000");
  EXPECT_EQ(LerCampo(l[2], 24, 30), u"1100123");
  EXPECT_EQ(LerCampo(l[3], 210, 212), u"000");
  Cedente().SetCodigoCedente(u"123456");
  l = Remessa(c240);
  EXPECT_EQ(LerCampo(l[0], 164, 166) + LerCampo(l[1], 14, 16) + LerCampo(l[3], 210, 212), u"050" u"030" u"   ");
}

// Documents, postal codes and day counts are refused when they do not fit, never cut.
TEST_F(CaixaRemessa240, BadDataIsRefusedWithAClearMessage) {
  struct {
    const char* caso;
    void (*muda)(TZuvoTitulo&);
    const char16_t* mensagem;
  } casos[] = {
      {"a payer CNPJ whose check digits fail", [](TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"12.ABC.345/0001-90"); },
       u"CNPJ/CPF do sacado: o valor 12.ABC.345/0001-90 não é um CNPJ válido e não pode ser gravado nas posições 19 "
       u"a 33 do registro"},
      {"a postal code of nine digits", [](TZuvoTitulo& t) { t.Sacado().SetCEP(u"70000-1000"); },
       u"CEP do sacado: o valor 70000-1000 não cabe nas posições 129 a 136 do registro (8 dígitos)"},
      // C027: "De 02 a 05 = dias úteis, Acima de 05 = dias corridos", up to 90.
      {"protest after 100 days", [](TZuvoTitulo& t) { t.SetDiasDeProtesto(100); },
       u"Protesto (100 dias corridos): o registro do Caixa Economica Federal só recebe protesto do 2º ao 5º dia útil, "
       u"ou de 6 a 90 dias corridos"},
      {"protest after 5 calendar days", [](TZuvoTitulo& t) { t.SetDiasDeProtesto(5); },
       u"Protesto (5 dias corridos): o registro do Caixa Economica Federal só recebe protesto do 2º ao 5º dia útil, "
       u"ou de 6 a 90 dias corridos"},
      {"protest on the 6th business day",
       [](TZuvoTitulo& t) {
         t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
         t.SetDiasDeProtesto(6);
       },
       u"Protesto (6 dias úteis): o registro do Caixa Economica Federal só recebe protesto do 2º ao 5º dia útil, ou "
       u"de 6 a 90 dias corridos"},
      // C026: with protest and write-off codes both "1", "será acatada a instrução para protesto".
      {"a protest and a write-off",
       [](TZuvoTitulo& t) {
         t.SetDiasDeProtesto(15);
         t.SetDataBaixa(t.Vencimento() + 30);
       },
       u"O Caixa Economica Federal não recebe a baixa em 30 dias junto do protesto: com os dois, o banco acata só o "
       u"protesto (C026)"},
      // C018 and C021 take no other kinds, and 2,55 % a month of R$ 1.234,56 is no amount a day.
      {"a discount a day paid early",
       [](TZuvoTitulo& t) {
         t.SetTipoDesconto(TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido);
         t.SetValorDesconto(Currency::FromCents(50));
       },
       u"Desconto (valor por dia corrido de antecipação): o registro do Caixa Economica Federal só recebe valor fixo "
       u"até a data ou percentual até a data com 2 casas decimais"},
      {"a lower-case wallet", [](TZuvoTitulo& t) { t.SetCarteira(u"rg"); },
       u"Carteira Inválida. Utilize \"RG\" ou \"SR\""},
      // Rounded, the bank would charge another fine than the boleto's.
      {"a fine rate of three decimals", [](TZuvoTitulo& t) { t.SetPercentualMulta(0.125); },
       u"Percentual de multa 0,125 inválido para o Caixa Economica Federal: o banco recebe a multa com 2 casas "
       u"decimais"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    c.muda(Titulo(u"RG", u"1"));
    EXPECT_EQ(Falha([&] { Remessa(c240); }), c.mensagem) << c.caso;
  }
}

}  // namespace
}  // namespace tavro::teste_caixa
