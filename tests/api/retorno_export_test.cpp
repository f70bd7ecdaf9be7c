// A return file read through the exports, and its titles read back field by field.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "api/library.h"
#include "api/mapas.h"
#include "core/boleto.h"
#include "core/fixtures/retorno_fixtures.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/regional.h"

namespace tavro {
namespace {

using namespace teste;

std::vector<std::u16string> Campos(const char16_t* resposta) {
  TStringList l;
  AddDelimitedTextToList(resposta, u'|', l, u'\0');
  return {l.begin(), l.end()};
}

class RetornoExport : public ::testing::Test {
 protected:
  RetornoExport() {
    arquivo_ = std::filesystem::temp_directory_path() / ("tavro_export_" + std::to_string(::getpid()) + ".ret");
    const char* n = "";
    EXPECT_EQ(std::u16string(api::BOL_Banco("cobBradesco", n, n, 0, 0, 0)), u"OK");
    EXPECT_EQ(std::u16string(api::BOL_Cedente("1234", "5", n, "tcSimples", n, n, "11222333000181", "4321", n, n,
                                              "12345", "6", n, n, n, "EMPRESA", n, "tbCliEmite", n, "tctSimples",
                                              "pJuridica", n)),
              u"OK");
    EXPECT_EQ(std::u16string(api::BOL_Boleto(n, n, n, n, "False", "CNAB240", "False", n, "RETORNO.RET", n, 0)),
              u"OK");
  }
  ~RetornoExport() override { std::filesystem::remove(arquivo_); }

  std::u16string LerRetorno(const TStringList& linhas) {
    SaveBytesToFile(FromUtf8(arquivo_.string()), Arquivo(linhas));
    ::testing::internal::CaptureStderr();  // failures also go to the message box channel
    std::u16string resposta = api::BOL_LerRetorno(arquivo_.string().c_str());
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  ScopedClock relogio_{EncodeDate(2024, 6, 15)};
  ScopedFormatSettings regional_{BrazilianFormatSettings()};
  std::filesystem::path arquivo_;
};

TEST_F(RetornoExport, ReadsTheFileAndAnswersTheSeventeenFieldsOfEachTitle) {
  Detalhe400 a{.nossoNumero = u"00000012345",
               .ocorrencia = u"06",
               .numeroDocumento = u"DOC-77",
               .vencimento = EncodeDate(2024, 5, 5),
               .valorDocumento = Currency::FromCents(123450),
               .despesaCobranca = Currency::FromCents(250),
               .desconto = Currency::FromCents(540),
               .pago = Currency::FromCents(122546),
               .dataCredito = EncodeDate(2024, 5, 13)};
  Detalhe400 b{.nossoNumero = u"00000000777", .numeroDocumento = u"DOC-78", .valorDocumento = Currency::FromCents(100)};
  ASSERT_EQ(LerRetorno(Linhas({Linha(Cabecalho400{}), Linha(a), Linha(b, 3), Trailer400(4)})), u"OK|2");

  // The fields that depend on the bank's rules are those of the selected layout for this title.
  TZuvoBoleto& boleto = *Initialize().Boleto;
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c400);  // the file's family, not CNAB240
  TZuvoBanco& banco = boleto.Banco();
  TZuvoTitulo& t = boleto.ListadeBoletos()[0];
  const std::u16string codigoBarras = banco.MontarCodigoBarras(t);

  const std::vector<std::u16string> esperados = {
      u"OK",
      u"00000012345",                                   // 1 nosso número
      u"DOC-77",                                        // 2 document number, 117-126, as the host gave it
      u"1234,5",                                        // 3 document value
      u"1225,46",                                       // 4 amount received
      codigoBarras,                                     // 5
      banco.MontarLinhaDigitavel(codigoBarras, &t),     // 6
      banco.MontarCampoCodigoCedente(t),                // 7
      u"00000012345",                                   // 8 nosso número as stored
      banco.MontarCampoCarteira(t),                     // 9
      std::u16string(TipoOcorrenciaToString(t.OcorrenciaOriginal().Tipo())),  // 10
      t.OcorrenciaOriginal().Descricao(),               // 11
      t.OcorrenciaOriginal().CodigoBanco(),             // 12
      u"",                                              // 13 payer: a return file names none
      u"5,4",                                           // 14 discount
      u"13/05/2024",                                    // 15 credit date
      u"30/12/1899",                                    // 16 write-off date, not set
      u"2,5",                                           // 17 collection expenses
  };
  EXPECT_EQ(Campos(api::BOL_DadosTitulo(0)), esperados);

  const std::vector<std::u16string> ultimo = Campos(api::BOL_DadosUltimoTitulo());
  ASSERT_EQ(ultimo.size(), 18u);
  EXPECT_EQ(ultimo[1], u"00000000777");
  EXPECT_EQ(ultimo[2], u"DOC-78");
  EXPECT_EQ(ultimo[3], u"1");
  EXPECT_EQ(ultimo[8], banco.MontarCampoNossoNumero(boleto.ListadeBoletos()[1]));
  EXPECT_EQ(ultimo[15], u"30/12/1899");
}

TEST_F(RetornoExport, ARefusedFileAnswersTheMessageAndKeepsTheTitles) {
  EXPECT_EQ(std::u16string(api::BOL_NovoTitulo("01/05/2024", "05/05/2024", "1", "DM", "atNao", "01/05/2024", "09",
                                               "1", "PAGADOR", "111.444.777-35", "", "", "", "", "SP",
                                               "01310-100", "", "05/05/2024", "01/05/2024", "01/05/2024",
                                               "06/05/2024", "", "", "", "", "pFisica", "05/05/2024", 10000, 0, 0, 0,
                                               0)),
            u"OK");
  EXPECT_EQ(LerRetorno(Linhas({Linha(Cabecalho400{.banco = u"341"}), Linha(Detalhe400{}), Trailer400(3)})),
            u"Arquivo de retorno de banco diferente do Cedente");
  // The title the host added and has not sent is still there.
  const std::vector<std::u16string> dados = Campos(api::BOL_DadosUltimoTitulo());
  ASSERT_EQ(dados.size(), 18u);
  EXPECT_EQ(dados[13], u"PAGADOR");
}

// A title whose barcode cannot be built (a value of R$ 100.000.000,00 does not fit its ten
// digits) still answers all its fields, the barcode and the digitable line empty; a NUL or a "|"
// read from the file becomes a blank, so no field is lost or shifted.
TEST_F(RetornoExport, EveryTitleAnswersItsSeventeenFieldsWhateverTheFileHolds) {
  Detalhe400 grande{.nossoNumero = u"00000000002",
                    .numeroDocumento = std::u16string(u"NF\0|7|X", 7),
                    .valorDocumento = Currency::FromCents(10000000000),
                    .despesaCobranca = Currency::FromCents(250)};
  ASSERT_EQ(LerRetorno(Linhas({Linha(Cabecalho400{}), Linha(grande), Trailer400(3)})), u"OK|1");
  TZuvoBoleto& boleto = *Initialize().Boleto;
  TZuvoTitulo& t = boleto.ListadeBoletos()[0];
  for (bool ultimo : {false, true}) {
    const std::vector<std::u16string> d = Campos(ultimo ? api::BOL_DadosUltimoTitulo() : api::BOL_DadosTitulo(0));
    ASSERT_EQ(d.size(), 18u);
    EXPECT_EQ(d[1], u"00000000002");
    EXPECT_EQ(d[2], u"NF  7 X");
    EXPECT_EQ(d[3], u"100000000");
    EXPECT_EQ(d[5], u"");
    EXPECT_EQ(d[6], u"");
    EXPECT_EQ(d[7], boleto.Banco().MontarCampoCodigoCedente(t));
    EXPECT_EQ(d[10], u"toRetornoLiquidado");
    EXPECT_EQ(d[17], u"2,5");
  }
}

// A text of a UTF-8 file with a character the code page lacks keeps it, and a control character
// or a "|" beside it becomes a blank as in any other text.
TEST_F(RetornoExport, ATextBeyondTheCodePageKeepsItsCharactersAndLosesItsControlOnes) {
  Detalhe400 d{.nossoNumero = u"00000000004", .numeroDocumento = u"NF\u2192\u009B|7\u0001X"};
  SaveBytesToFile(FromUtf8(arquivo_.string()),
                  "\xEF\xBB\xBF" + Arquivo(Linhas({Linha(Cabecalho400{}), Linha(d), Trailer400(3)})));
  ASSERT_EQ(std::u16string(api::BOL_LerRetorno(arquivo_.string().c_str())), u"OK|1");
  const std::vector<std::u16string> campos = Campos(api::BOL_DadosTitulo(0));
  ASSERT_EQ(campos.size(), 18u);
  EXPECT_EQ(campos[2], u"NF\u2192  7 X");
}

// Amounts and dates in a locale whose separators could not travel in the answer: the separators
// become blanks, in the short format nearly every locale has and in any other.
TEST_F(RetornoExport, SeparatorsThatCannotTravelInTheAnswerBecomeBlanks) {
  Detalhe400 d{.nossoNumero = u"00000000005",
               .valorDocumento = Currency::FromCents(123450),
               .dataCredito = EncodeDate(2024, 5, 13)};
  ASSERT_EQ(LerRetorno(Linhas({Linha(Cabecalho400{}), Linha(d), Trailer400(3)})), u"OK|1");
  struct Caso {
    const char16_t* formato;
    char16_t separadorData;
    const char16_t* credito;
    const char16_t* semData;
  };
  for (const Caso& c : {Caso{u"dd/mm/yyyy", u'\t', u"13 05 2024", u"30 12 1899"},
                        Caso{u"yyyy/mm/dd", u'|', u"2024 05 13", u"1899 12 30"}}) {
    TFormatSettings fs = BrazilianFormatSettings();
    fs.DecimalSeparator = u'|';
    fs.DateSeparator = c.separadorData;
    fs.ShortDateFormat = c.formato;
    ScopedFormatSettings regional(fs);
    const std::vector<std::u16string> campos = Campos(api::BOL_DadosTitulo(0));
    ASSERT_EQ(campos.size(), 18u) << ToUtf8(c.formato);
    EXPECT_EQ(campos[3], u"1234 5") << ToUtf8(c.formato);
    EXPECT_EQ(campos[15], c.credito) << ToUtf8(c.formato);
    EXPECT_EQ(campos[16], c.semData) << ToUtf8(c.formato);
  }
}

// A returned title due outside the factor's window counted from today (due in 2010, read in
// 2024, when the window starts in 2016) answers every field but the barcode and the digitable
// line, which are empty: the factor of that date names another day now. The reference says so.
TEST_F(RetornoExport, ATitleDueOutsideTodaysFactorWindowAnswersNoBarcode) {
  Detalhe400 antigo{.nossoNumero = u"00000000003",
                    .numeroDocumento = u"DOC-2010",
                    .vencimento = EncodeDate(2010, 1, 4),
                    .valorDocumento = Currency::FromCents(12345)};
  Detalhe400 atual = antigo;
  atual.vencimento = EncodeDate(2024, 5, 5);
  ASSERT_EQ(LerRetorno(Linhas({Linha(Cabecalho400{}), Linha(antigo), Linha(atual, 3), Trailer400(4)})), u"OK|2");
  const std::vector<std::u16string> d = Campos(api::BOL_DadosTitulo(0));
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[0], u"OK");
  EXPECT_EQ(d[1], u"00000000003");
  EXPECT_EQ(d[2], u"DOC-2010");
  EXPECT_EQ(d[3], u"123,45");
  EXPECT_EQ(d[5], u"");
  EXPECT_EQ(d[6], u"");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  const std::vector<std::u16string> e = Campos(api::BOL_DadosTitulo(1));
  ASSERT_EQ(e.size(), 18u);
  EXPECT_EQ(e[5].size(), 44u);
  EXPECT_EQ(e[6].size(), 54u);
}

// A layout of bank 237 whose free field is the one it is given, whatever it carries.
class LayoutDeCampoLivreDado : public TZuvoBancoClass {
 public:
  LayoutDeCampoLivreDado(TZuvoBanco* owner, std::u16string campoLivre)
      : TZuvoBancoClass(owner), fCampoLivre(std::move(campoLivre)) {
    fpNumero = 237;
  }
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo&) override { return fCampoLivre; }

 private:
  std::u16string fCampoLivre;
};

// The title's data answer the layout's digitable line of the barcode they answer, whatever the
// barcode holds: a "|" or a control character of the free field becomes a blank in the line as
// in the barcode, and a barcode of another length than 44 has its line too.
TEST_F(RetornoExport, TheDigitableLineIsTheLayoutsCleanedAsTheBarcodeIs) {
  TZuvoBoleto& boleto = *Initialize().Boleto;
  TZuvoBanco& banco = boleto.Banco();
  const auto limpo = [](std::u16string texto) {
    for (char16_t& c : texto)
      if (c < 0x20 || c == u'|') c = u' ';
    return texto;
  };
  const struct {
    std::u16string campoLivre;
    size_t tamanhoLinha;
  } casos[] = {{u"0000001234567890123456717", 54},
               {u"00000|12345\x01" u"7890A23456717", 54},
               {u"000000123456789012345671", 53},
               {u"0000|012345678901234567\x1F", 53}};
  for (const auto& c : casos) {
    // Another kind than any the host names, so that the next BOL_Banco puts a layout of its own.
    banco.RestaurarLayout(
        {TZuvoTipoCobranca::cobNenhum, std::make_unique<LayoutDeCampoLivreDado>(&banco, c.campoLivre), {}});
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetVencimento(EncodeDate(2024, 6, 20));
    t.SetValorDocumento(Currency::FromCents(12345));
    const std::u16string codigo = banco.MontarCodigoBarras(t);
    const std::u16string linha = banco.MontarLinhaDigitavel(codigo, &t);
    ASSERT_EQ(linha.size(), c.tamanhoLinha) << ToUtf8(c.campoLivre);
    const std::vector<std::u16string> d = Campos(api::BOL_DadosUltimoTitulo());
    ASSERT_EQ(d.size(), 18u) << ToUtf8(c.campoLivre);
    EXPECT_EQ(d[5], limpo(codigo)) << ToUtf8(c.campoLivre);
    EXPECT_EQ(d[6], limpo(linha)) << ToUtf8(c.campoLivre);
  }
}

// A text held as units, not as the code page's bytes, is cleaned eight units at a time: a unit at
// either side of every bound of what travels as it is, in a text shorter than eight, in a full
// group of eight and in the last group, which overlaps the one before it, wherever it lies.
TEST_F(RetornoExport, EveryPlaceOfATextHeldAsUnitsIsCleanedOrKept) {
  TZuvoBoleto& boleto = *Initialize().Boleto;
  const std::pair<char16_t, char16_t> casos[] = {{u'\x1F', u' '}, {u' ', u' '},       {u'{', u'{'},
                                                 {u'|', u' '},    {u'}', u'}'},       {u'~', u'~'},
                                                 {u'\x7F', u' '}, {u'\x9F', u' '},   {u'\xA0', u'\xA0'},
                                                 {u'\0', u' '},   {u'\xFFFF', u'\xFFFF'}};
  for (size_t tamanho = 1; tamanho <= 20; ++tamanho) {
    for (size_t lugar = 0; lugar < tamanho; ++lugar) {
      for (const auto& [unidade, limpa] : casos) {
        ASSERT_EQ(std::u16string(api::BOL_LimparBoletos()), u"OK");
        std::u16string texto(tamanho, u'\u2192'), esperado = texto;
        texto[lugar] = unidade;
        esperado[lugar] = limpa;
        boleto.CriarTituloNaLista().SetNumeroDocumento(texto);
        const std::vector<std::u16string> d = Campos(api::BOL_DadosTitulo(0));
        ASSERT_EQ(d.size(), 18u) << tamanho << " " << lugar << " " << static_cast<int>(unidade);
        EXPECT_EQ(d[2], esperado) << tamanho << " " << lugar << " " << static_cast<int>(unidade);
      }
    }
  }
}

// A paid amount with letters is a damaged file, not a payment of nothing: the read fails naming
// the file, the line and the columns, and the host's titles stay as they were.
TEST_F(RetornoExport, AnAmountWithLettersFailsNamingFileLineAndColumnsAndKeepsTheTitles) {
  EXPECT_EQ(std::u16string(api::BOL_NovoTitulo("01/05/2024", "05/05/2024", "1", "DM", "atNao", "01/05/2024", "09",
                                               "1", "PAGADOR", "111.444.777-35", "", "", "", "", "SP",
                                               "01310-100", "", "05/05/2024", "01/05/2024", "01/05/2024",
                                               "06/05/2024", "", "", "", "", "pFisica", "05/05/2024", 10000, 0, 0, 0,
                                               0)),
            u"OK");
  const std::u16string antes = api::BOL_DadosTitulo(0);
  std::u16string danificado = Linha(Detalhe400{.pago = Currency::FromCents(145000)}, 3);
  danificado.replace(261, 2, u"AB");  // 254-266: 0000000145000
  EXPECT_EQ(LerRetorno(Linhas({Linha(Cabecalho400{}), Linha(Detalhe400{}), danificado, Trailer400(4)})),
            u"Arquivo de retorno \"" + FromUtf8(arquivo_.string()) +
                u"\", linha 3, posições 254 a 266: '00000001AB000' is not a valid integer value");
  EXPECT_EQ(std::u16string(api::BOL_DadosTitulo(0)), antes);
  EXPECT_EQ(std::u16string(api::BOL_DadosUltimoTitulo()).find(u"|PAGADOR|") != std::u16string::npos, true);
}

// The messages of every layout name the file the host gave, where each puts the name.
TEST_F(RetornoExport, MessagesNameTheFileTheHostGave) {
  const std::u16string nome = FromUtf8(arquivo_.string());
  EXPECT_EQ(LerRetorno(Linhas({})), u"O Arquivo de Retorno:\r\n" + nome + u"\r\nestá vazio.\r\n Não há dados para processar");
  // The Bradesco layout has no correspondent: a file naming bank 000 reaches its reader, which
  // refuses it with the name right before its words.
  const std::u16string r = LerRetorno(Linhas({Linha(Cabecalho400{.banco = u"000"}), Linha(Detalhe400{})}));
  EXPECT_TRUE(r.starts_with(nome + u"não é um arquivo de retorno do ")) << ToUtf8(r);
}

}  // namespace
}  // namespace tavro
