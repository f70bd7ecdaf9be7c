// Bradesco return files of both families, typed column by column from the bank's tables and read
// through the component's return driver into titles.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "banks/bradesco_cenario.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoOcorrencia;

// Joins the records with a CRLF after each, the last included, and turns the text into ANSI bytes
// before handing it over as a stream. The records come from that stream; the name only labels the
// file.
void Ler(CenarioBradesco& c, const std::vector<std::u16string>& linhas) {
  std::u16string texto;
  for (const std::u16string& l : linhas) texto += l + u"\r\n";
  std::istringstream arquivo(NativeStringToAnsi(texto));
  c.boleto.SetNomeArqRetorno(u"retorno.ret");
  c.boleto.LerRetorno(arquivo);
}

// Copies the list out so that one EXPECT_EQ compares count, order and text together.
std::vector<std::u16string> MotivosDe(const TStringList& l) { return {l.begin(), l.end()}; }

// --- CNAB 400 ---------------------------------------------------------------------------------

// A charge URL filling the whole 77 columns of the PIX record, and a transaction id filling its 35.
constexpr std::u16string_view kUrlPix =
    u"qrpix.bradesco.com.br/qr/v2/cobv/9d36b84f-c70b-478f-b95c-12729b90ca25-abcdef0";
// From column 29, 77 characters end at column 105, so the id at 106 follows with no blank between
// them. A shorter URL would no longer show that the reader cuts the two fields at the right
// column.
static_assert(kUrlPix.size() == 77);
constexpr std::u16string_view kTxIdPix = u"TX7b2c91d04e5f4a6b8c9d0e1f2a3b4c5d6";
// From column 106, 35 characters end at column 140, the last one of the field.
static_assert(kTxIdPix.size() == 35);

// The type-4 record as the bank lays it out: the URL in columns 29-105, the id in 106-140.
std::u16string Linha4(std::u16string_view url = kUrlPix, std::u16string_view txId = kTxIdPix) {
  // Both parts default to full fields. Passing an empty one leaves its columns unwritten, which is
  // how the PIX test below makes a record with only half of the data.
  return LinhaFixa(400).Put(1, u"4").Put(29, url).Put(106, txId).Put(395, u"000099").texto;
}

// The bank number in columns 77-79 is the one part a caller may change, as the refusal test does
// with 341. The 00007 at column 109 is the file number, read back as 7.
std::u16string Header400(const char16_t* banco = u"237") {
  return LinhaFixa(400)
      .Put(1, u"02RETORNO01COBRANCA")
      .Put(27, u"00000000000004567890")
      .Put(47, u"EMPRESA TESTE LTDA")
      .Put(77, banco)
      .Put(80, u"BRADESCO")
      .Put(95, u"150124")
      .Put(109, u"00007")
      .Put(395, u"000001")
      .texto;
}

struct Detalhe400 {
  // Twelve characters for columns 71-82 with the check digit last: 00000000002P is read back as
  // 00000000002.
  const char16_t* nossoNumero;
  // Two characters for columns 109-110. It is text, so a code that is no number, such as X1, can
  // be sent too.
  const char16_t* ocorrencia;
  // Five codes of two characters, with blanks where there is none.
  const char16_t* motivos;  // columns 319-328
  // Position of the record in the file, the header being 1; it is padded to six digits, so 2 is
  // written as 000002.
  int sequencia;
};

// Amounts are 13 digits in cents and dates are DDMMYY, so 0000000012345 is 123.45 and 100124 is 10
// January 2024. What the tests don't vary is fixed here, and their expected values repeat these
// literals: a change here has to be made there as well.
std::u16string Linha400(const Detalhe400& d) {
  return LinhaFixa(400)
      .Put(1, u"1")
      .Put(2, u"02" u"11222333000181")
      .Put(21, u"0" u"009" u"01234" u"0012345" u"6")
      .Put(38, u"CONTROLE 01")
      .Put(71, d.nossoNumero)
      .Put(109, d.ocorrencia)
      .Put(111, u"100124")
      .Put(117, u"NF1234")
      .Put(147, u"010124")
      .Put(153, u"0000000012345")
      .Put(166, u"237" u"1234")
      .Put(176, u"0000000000190")
      .Put(254, u"0000000012345")
      .Put(296, u"110124")
      .Put(319, d.motivos)
      .Put(395, PadLeft(IntToStr(d.sequencia), 6, u'0'))
      .texto;
}

// Follows a whole file through the driver. The PIX record comes right after the detail with motive
// P1 because it carries no title number of its own: its place in the file ties it to that title.
TEST(BradescoRetorno400, DetalhesViramTitulosComOcorrenciaEMotivos) {
  CenarioBradesco c;
  const std::u16string pix = Linha4();
  Ler(c, {Header400(),
          Linha400({u"00000000002P", u"06", u"00        ", 2}),
          Linha400({u"00000000123P", u"03", u"09  00    ", 3}),
          Linha400({u"00000000124P", u"25", u"          ", 4}),
          Linha400({u"00000000125P", u"02", u"P1        ", 5}),
          pix,
          LinhaFixa(400).Put(1, u"9").Put(395, u"000007").texto});

  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  // Seven records give four titles: header, PIX record and trailer add none.
  ASSERT_EQ(lista.Count(), 4);
  EXPECT_EQ(c.boleto.NumeroArquivo(), 7);

  TZuvoTitulo& pago = lista[0];
  EXPECT_EQ(pago.NossoNumero(), u"00000000002");
  // The wallet is three digits in the record, 009, and two in the title.
  EXPECT_EQ(pago.Carteira(), u"09");
  // SeuNumero comes from the control text at column 38, not from NF1234 at column 117, and keeps
  // the trailing blanks of its 25 columns.
  EXPECT_EQ(pago.SeuNumero(), PadRight(u"CONTROLE 01", 25));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 1, 1));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 1, 10));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 1, 11));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(12345));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(12345));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(190));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.OcorrenciaOriginal().CodigoBanco(), u"06");
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06-Liquidação normal");
  // The four blank pairs after 00 add no motive.
  EXPECT_EQ(MotivosDe(pago.MotivoRejeicaoComando()), std::vector<std::u16string>{u"00"});
  EXPECT_EQ(MotivosDe(pago.DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"00-Título pago com dinheiro"});

  TZuvoTitulo& recusado = lista[1];
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // The columns hold 09, a blank pair and then 00; the 00 past the gap adds no description.
  EXPECT_EQ(MotivosDe(recusado.DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"09-Nosso número duplicado"});

  TZuvoTitulo& falimentar = lista[2];
  EXPECT_EQ(falimentar.OcorrenciaOriginal().Tipo(), toRetornoProtestoImediatoFalencia);
  EXPECT_EQ(falimentar.OcorrenciaOriginal().Descricao(),
            u"25-Confirmação Receb.Inst.de Protesto Falimentar");

  TZuvoTitulo& comPix = lista[3];
  EXPECT_EQ(comPix.OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
  EXPECT_EQ(MotivosDe(comPix.DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"P1-Registrado com QR CODE PIX"});
  EXPECT_EQ(comPix.QrCode().url(), kUrlPix);
  EXPECT_EQ(comPix.QrCode().txId(), kTxIdPix);
  // The record carries only a URL and an id, so the payment text has to be built from them while
  // reading.
  EXPECT_FALSE(comPix.QrCode().emv().empty());
}

// Neither 99, a number without a row, nor X1, not a number at all, may lose what the bank sent:
// the kind is the general one, but code and description keep the file's own two characters.
TEST(BradescoRetorno400, CodigoDesconhecidoGuardaOProprioCodigoEUltimoDetalheSemTrailerELido) {
  CenarioBradesco c;
  // No trailer: the last detail is read all the same.
  Ler(c, {Header400(), Linha400({u"00000000002P", u"99", u"00        ", 2}),
          Linha400({u"00000000003P", u"X1", u"00        ", 3})});
  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  ASSERT_EQ(lista.Count(), 2);
  for (const auto& [i, codigo] : {std::pair{0, u"99"}, std::pair{1, u"X1"}}) {
    const TZuvoOcorrencia& o = lista[i].OcorrenciaOriginal();
    EXPECT_EQ(o.Tipo(), toRetornoOutrasOcorrencias);
    EXPECT_EQ(o.CodigoBanco(), codigo);
    EXPECT_EQ(o.Descricao(), std::u16string(codigo) + u"-Outras Ocorrências");
  }
  // A kind set afterwards forgets the code the file carried.
  lista[0].OcorrenciaOriginal().SetTipo(toRetornoLiquidado);
  // With the file's 99 dropped, the code is again answered from the kind, and a settled title is
  // 06.
  EXPECT_EQ(lista[0].OcorrenciaOriginal().CodigoBanco(), u"06");
}

TEST(BradescoRetorno400, ArquivoDeOutroBancoRecusado) {
  CenarioBradesco c;
  // The reader is called directly here, without Ler, so the name has to be set by hand; the
  // refusal's message begins with it.
  c.boleto.SetNomeArqRetorno(u"retorno.ret");
  TStringList linhas;
  linhas.Add(Header400(u"341"));
  linhas.Add(Linha400({u"00000000002P", u"06", u"00        ", 2}));
  linhas.Add(LinhaFixa(400).Put(1, u"9").texto);
  // A try block instead of EXPECT_THROW, because the message is compared as well as the type.
  try {
    c.Banco().LerRetorno400(linhas);
    FAIL() << "file of bank 341 read as Bradesco's";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"retorno.retnão é um arquivo de retorno do BRADESCO");
  }
}

// --- CNAB 240 ---------------------------------------------------------------------------------

std::u16string SegmentoT(int seq, const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos) {
  // Opens a title: number, due date, face value, tariff and motives. Amounts are 15 digits in
  // cents and dates DDMMYYYY. The parts written at 38 end at column 45, right before the title
  // number at 46.
  return LinhaFixa(240)
      .Put(1, u"2370001" u"3")
      .Put(9, PadLeft(IntToStr(seq), 5, u'0'))
      .Put(14, u"T")
      .Put(16, ocorrencia)
      .Put(18, u"01234" u"5" u"000000012345" u"6")
      .Put(38, u"009" u"00000")
      .Put(46, nossoNumero)
      .Put(58, u"1")
      .Put(59, u"NF1234")
      .Put(74, u"01012024")
      .Put(82, u"000000000012345")
      .Put(106, u"CONTROLE 01")
      .Put(199, u"000000000000190")
      .Put(214, motivos)
      .texto;
}

// Completes the title opened by the segment T before it. The amounts run 10, 20, 30 and so on,
// each different, so two fields read from swapped columns can't pass unnoticed.
std::u16string SegmentoU(int seq) {
  return LinhaFixa(240)
      .Put(1, u"2370001" u"3")
      .Put(9, PadLeft(IntToStr(seq), 5, u'0'))
      .Put(14, u"U")
      .Put(18, u"000000000000010")
      .Put(33, u"000000000000020")
      .Put(48, u"000000000000030")
      .Put(63, u"000000000000040")
      .Put(78, u"000000000012345")
      .Put(108, u"000000000000050")
      .Put(123, u"000000000000060")
      .Put(138, u"10012024" u"11012024")
      .texto;
}

TEST(BradescoRetorno240, SegmentosTEUViramTitulos) {
  CenarioBradesco c;
  // The sequence number runs on through both segments, 1 to 6, so each title takes two numbers.
  // The file number is at column 158 here.
  Ler(c, {LinhaFixa(240)
              .Put(1, u"23700000")
              .Put(18, u"2" u"11222333000181")
              .Put(73, u"EMPRESA TESTE LTDA")
              .Put(103, u"BRADESCO")
              .Put(143, u"2" u"15012024")
              .Put(158, u"000007")
              .texto,
          LinhaFixa(240).Put(1, u"23700011T").texto,
          SegmentoT(1, u"06", u"00000000002P", u"00        "),
          SegmentoU(2),
          SegmentoT(3, u"25", u"00000000123P", u"08        "),
          SegmentoU(4),
          SegmentoT(5, u"03", u"00000000124P", u"0945      "),
          SegmentoU(6),
          LinhaFixa(240).Put(1, u"23700015").texto,
          LinhaFixa(240).Put(1, u"23799999").texto});

  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  // Six segments make three titles, one for each T and U pair.
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(c.boleto.LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(c.boleto.NumeroArquivo(), 7);

  TZuvoTitulo& pago = lista[0];
  EXPECT_EQ(pago.NossoNumero(), u"00000000002");
  EXPECT_EQ(pago.Carteira(), u"09");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 1, 1));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(12345));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(190));
  // From here to the credit date the values come from segment U; the tariff above is still segment
  // T's.
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(10));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(20));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(30));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(40));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(12345));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(50));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(60));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 1, 10));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 1, 11));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  // Motive 00 is dropped in this family, whereas the CNAB 400 reader keeps it as a motive with a
  // text.
  EXPECT_TRUE(MotivosDe(pago.MotivoRejeicaoComando()).empty());

  // Code 25 is another occurrence in this family, with none of C047's reasons: one sent anyway is
  // kept with the words of a reason the table does not know.
  TZuvoTitulo& protestado = lista[1];
  EXPECT_EQ(protestado.OcorrenciaOriginal().Tipo(), toRetornoBaixaPorProtesto);
  EXPECT_EQ(protestado.OcorrenciaOriginal().Descricao(), u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)");
  EXPECT_EQ(MotivosDe(protestado.MotivoRejeicaoComando()), std::vector<std::u16string>{u"08"});
  EXPECT_EQ(MotivosDe(protestado.DescricaoMotivoRejeicaoComando()), std::vector<std::u16string>{u"08 - Outros Motivos"});

  // A refused entry with C047's reasons, in their words.
  TZuvoTitulo& recusado = lista[2];
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // The ten columns hold 0945 and blanks, cut into 09 and 45. The outer parentheses keep the macro
  // from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(MotivosDe(recusado.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"09", u"45"}));
  EXPECT_EQ(MotivosDe(recusado.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"09-Nosso Número Duplicado", u"45-Nome do Pagador Não Informado"}));
}

// --- PIX record -------------------------------------------------------------------------------

TEST(BradescoRetorno400, RegistroTipo4LevaOPixAoTitulo) {
  CenarioBradesco c;
  // A BR Code has a mandatory merchant city, so the beneficiary gets one before the record is
  // read.
  c.boleto.Cedente().SetCidade(u"Sao Paulo");
  TZuvoTitulo& t = c.Titulo(u"1");
  // Called directly, the reader fills the title it is given, so no header or detail is needed.
  c.Banco().LerRetorno400Transacao4(t, Linha4());
  EXPECT_EQ(t.QrCode().url(), kUrlPix);
  EXPECT_EQ(t.QrCode().txId(), kTxIdPix);
  // The dynamic BR Code points at the charge's URL.
  EXPECT_NE(t.QrCode().emv().find(kUrlPix), std::u16string::npos);

  // A record without PIX data (or with half of it) leaves the title without PIX, as if it were
  // absent.
  for (const std::u16string& linha : {LinhaFixa(400).Put(1, u"4").texto, Linha4(u"", kTxIdPix), Linha4(kUrlPix, u"")}) {
    TZuvoTitulo& vazio = c.Titulo(u"2");
    // Missing PIX data is no error: an exception here would stop a return file over an optional
    // record.
    EXPECT_NO_THROW(c.Banco().LerRetorno400Transacao4(vazio, linha));
    EXPECT_EQ(vazio.QrCode().url(), u"");
    // The second record does carry an id, and the third a URL. Checking all three fields shows
    // that a lone half is dropped, not stored.
    EXPECT_EQ(vazio.QrCode().txId(), u"");
    EXPECT_EQ(vazio.QrCode().emv(), u"");
  }
}

}  // namespace
}  // namespace tavro::teste
