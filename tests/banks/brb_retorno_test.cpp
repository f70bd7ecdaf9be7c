// BRB return files typed column by column from the bank's table, a distinct value in every field,
// read through BOL_LerRetorno and checked through BOL_DadosTitulo and the component; the
// refusals of files that are not the bank's returns.

#include <sstream>

#include "banks/brb_cenario.h"
#include "core/registro.h"

namespace tavro::teste_brb {
namespace {

using enum TZuvoTipoOcorrencia;

std::u16string Header(const char16_t* tipo = u"02RETORNO") {
  return Linha(400).Em(1, tipo).Em(77, u"070BRB").Em(95, u"20032024").Em(395, u"000001");
}

// Settled, with every field the reader takes.
std::u16string Liquidado() {
  return Linha(400)
      .Em(1, u"1")
      .Em(71, u"000000000055")
      .Em(93, u"SEU-NUM-00001")
      .Em(109, u"06")
      .Em(111, u"18032024")
      .Em(129, u"DOC-12345678")
      .Em(149, u"10042024")
      .Em(157, u"0000000123456")
      .Em(180, u"0000000000190")
      .Em(206, u"0000000000041")
      .Em(219, u"0000000000003")
      .Em(232, u"0000000000500")
      .Em(245, u"0000000001000")
      .Em(258, u"0000000122900")
      .Em(284, u"0000000000007")
      .Em(300, u"19032024")
      .Em(395, u"000002");
}

// A code the bank's table does not list, no due date and no write-off date.
std::u16string Desconhecido() {
  return Linha(400)
      .Em(1, u"1")
      .Em(71, u"000000000015")
      .Em(93, u"SEU-NUM-00002")
      .Em(109, u"03")
      .Em(129, u"DOC-2")
      .Em(149, u"00000000")
      .Em(157, u"0000000010000")
      .Em(300, u"00000000")
      .Em(395, u"000003");
}

std::u16string Trailer(const char16_t* seq) { return Linha(400).Em(1, u"9").Em(395, seq); }

TEST_F(ExportsBRB, ReturnFileThroughTheExports) {
  const auto arquivo = Grava("retorno.ret", {Header(), Liquidado(), Desconhecido(), Trailer(u"000004")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[0], u"OK");
  EXPECT_EQ(pago[1], u"000000000055");
  EXPECT_EQ(pago[2], u"DOC-12345678");
  EXPECT_EQ(pago[3], u"1234,56");
  EXPECT_EQ(pago[4], u"1229");
  EXPECT_EQ(pago[5], u"07091968200001234560000010001234100005507092");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[14], u"10");
  // 300-307 is the day a settled title is written off and its amount credited: field 15 answers it.
  EXPECT_EQ(pago[15], u"19/03/2024");
  EXPECT_EQ(pago[16], u"19/03/2024");
  EXPECT_EQ(pago[17], u"1,9");

  const auto outro = Dados(1);
  ASSERT_EQ(outro.size(), 18u);
  EXPECT_EQ(outro[1], u"000000000015");
  // The export names only a few kinds; the code and its text tell this one.
  EXPECT_EQ(outro[10], u"0");
  EXPECT_EQ(outro[11], u"03-Outras Ocorrências");
  EXPECT_EQ(outro[12], u"03");
  EXPECT_EQ(outro[16], u"30/12/1899");

  // What the answer does not carry, on the component behind the exports.
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  const TZuvoTitulo& t = b.ListadeBoletos()[0];
  EXPECT_EQ(t.SeuNumero(), u"SEU-NUM-00001");
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(41));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(3));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(t.DataBaixa(), EncodeDate(2024, 3, 19));
  const TZuvoTitulo& u = b.ListadeBoletos()[1];
  EXPECT_EQ(u.Vencimento(), 0);
  EXPECT_EQ(u.DataOcorrencia(), 0);
  EXPECT_EQ(u.ValorDocumento(), Currency::FromCents(10000));
}

// Every occurrence of the bank's table reaches the host with its code and a description; a
// settlement sent as 09 answers its own code, 09, with the settlement's description.
TEST_F(ExportsBRB, OccurrencesAnswerTheirCodeAndDescription) {
  const struct {
    const char16_t* codigo;
    const char16_t* nome;
    const char16_t* descricao;
    const char16_t* codigoBanco;
  } casos[] = {
      {u"00", u"0", u"00-Baixado por Devolução", u"00"},
      {u"02", u"toRetornoRegistroConfirmado", u"02-Entrada Confirmada", u"02"},
      {u"05", u"0", u"05-Liquidação sem Registro", u"05"},
      {u"06", u"toRetornoLiquidado", u"06-Liquidação", u"06"},
      {u"09", u"toRetornoLiquidado", u"09-Liquidação", u"09"},
      {u"99", u"0", u"99-Outras Ocorrências", u"99"},
  };
  std::vector<std::u16string> linhas = {Header()};
  for (const auto& c : casos) linhas.push_back(Linha(400).Em(1, Liquidado()).Em(109, c.codigo));
  ASSERT_EQ(LerRetorno(Grava("codigos.ret", linhas)), u"OK|6");
  for (int i = 0; i < 6; ++i) {
    const auto d = Dados(i);
    ASSERT_EQ(d.size(), 18u);
    EXPECT_EQ(d[10], casos[i].nome) << i;
    EXPECT_EQ(d[11], casos[i].descricao) << i;
    EXPECT_EQ(d[12], casos[i].codigoBanco) << i;
  }
}

TEST_F(ExportsBRB, ReturnOfAnotherBankIsRefused) {
  const auto arquivo = Grava("outro.ret", {Linha(400).Em(1, u"02RETORNO").Em(77, u"237BRADESCO"), Liquidado()});
  EXPECT_EQ(LerRetorno(arquivo), u"Arquivo de retorno de banco diferente do Cedente");
}

// --- The reader on its own ---------------------------------------------------------------------

void Ler(CenarioBRB& c, const std::vector<std::u16string>& linhas) {
  TStringList l;
  for (const std::u16string& linha : linhas) l.Add(linha);
  c.boleto.SetNomeArqRetorno(u"retorno.ret");
  c.BRB().LerRetorno400(l);
}

TEST(BRBRetorno, MarkerIsReadInAnyCase) {
  CenarioBRB c;
  Ler(c, {Header(u"02retorno"), Liquidado(), Trailer(u"000003")});
  ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(c.boleto.ListadeBoletos()[0].NossoNumero(), u"000000000055");
}

TEST(BRBRetorno, FileWithoutMarkerIsRefusedAndNothingRead) {
  CenarioBRB c;
  c.Titulo(u"1");
  EXPECT_EQ(Mensagem([&] { Ler(c, {Header(u"02REMESSA"), Liquidado()}); }),
            u"retorno.retnão é um arquivo de retorno do BRB");
  EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Mensagem([&] { Ler(c, {}); }), u"retorno.retnão é um arquivo de retorno do BRB");
}

// Every detail is read, up to the last line, whether or not a trailer follows; other records
// are passed over.
TEST(BRBRetorno, ReadsToTheLastDetail) {
  CenarioBRB c;
  Ler(c, {Header(), Liquidado(), Linha(400).Em(1, u"4"), u"", Desconhecido()});
  ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(c.boleto.ListadeBoletos()[1].SeuNumero(), u"SEU-NUM-00002");
}

// Codes of the bank's table and codes it does not list, as the reader sets them.
TEST(BRBRetorno, OccurrenceCodes) {
  const struct {
    const char16_t* codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* mantido;
  } casos[] = {
      {u"00", toRetornoBaixadoPorDevolucao, u""}, {u"02", toRetornoRegistroConfirmado, u""},
      {u"05", toRetornoLiquidadoSemRegistro, u""}, {u"06", toRetornoLiquidado, u""},
      {u"09", toRetornoLiquidado, u"09"},        {u"99", toRetornoOutrasOcorrencias, u"99"},
      {u"AB", toRetornoOutrasOcorrencias, u"AB"},
  };
  for (const auto& k : casos) {
    CenarioBRB c;
    Ler(c, {Header(), Linha(400).Em(1, u"1").Em(109, k.codigo)});
    ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 1);
    const TZuvoOcorrencia& o = c.boleto.ListadeBoletos()[0].OcorrenciaOriginal();
    EXPECT_EQ(o.Tipo(), k.tipo) << ToUtf8(k.codigo);
    EXPECT_EQ(o.CodigoRetorno(), k.mantido);
  }
}

}  // namespace
}  // namespace tavro::teste_brb
