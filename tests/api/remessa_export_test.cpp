// BOL_GerarRemessa through the export bodies: the bytes of the file it writes and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "core/remessa_apoio.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

TFormatSettings DatasBrasileiras() {
  TFormatSettings fs = BrazilianFormatSettings();
  fs.ShortDateFormat = u"dd/mm/yyyy";
  fs.DateSeparator = u'/';
  return fs;
}

// One beneficiary, one title and the remittance options, set as a host sets them; the message
// box is caught instead of shown.
class RemessaExport : public ::testing::Test {
 protected:
  RemessaExport() : relogio_(EncodeDateTime(2024, 12, 9, 14, 30, 15, 0)), datas_(DatasBrasileiras()) {}

  void SetUp() override {
    anterior_ = SetMessageSink([this](const std::u16string& m) { caixa_.push_back(m); });
    Preparar();
  }
  void TearDown() override {
    Boleto().SetRemoveAcentosArqRemessa(false);
    api::BOL_LimparBoletos();
    SetMessageSink(anterior_);
  }

  // The settings and the one title, set anew; the message sink stays the fixture's own.
  void Preparar() {
    const std::string dir = dir_.Caminho();
    ASSERT_EQ(std::u16string(api::BOL_LimparBoletos()), u"OK");
    // A bank is needed: without one the remittance is refused (its own test below).
    ASSERT_EQ(std::u16string(api::BOL_Banco("cobBradesco", "", "", 0, 0, 0)), u"OK");
    ASSERT_EQ(std::u16string(api::BOL_Cedente("1234", "5", "Centro", "tcSimples", "01001000", "S\xE3o Paulo",
                                              "11222333000181", "123", "", "", "12345", "6", "123456",
                                              "Rua A", "", "Empresa A\xE7\xE3o", "10", "tbCliEmite", "",
                                              "tctSimples", "pJuridica", "SP")),
              u"OK");
    ASSERT_EQ(std::u16string(api::BOL_Boleto("", "", dir.c_str(), "", "True", "CNAB400", "False", "REM01.TXT", "",
                                             "", 1)),
              u"OK");
    ASSERT_EQ(std::u16string(NovoTitulo()), u"OK");
    Boleto().SetRemoveAcentosArqRemessa(false);
  }

  static const char16_t* NovoTitulo() {
    return api::BOL_NovoTitulo("01/12/2024", "31/12/2024", "1", "DM", "atNao", "01/12/2024", "9", "12345",
                               "Fulano de Tal", "52998224725", "Rua B", "20", "Centro", "Campinas", "SP",
                               "13000000", "", "31/12/2024", "31/12/2024", "31/12/2024", "30/12/1899", "", "", "",
                               "", "pFisica", "31/12/2024", 1000000, 0, 0, 0, 0);
  }
  static TZuvoBoleto& Boleto() { return *Initialize().Boleto; }
  // The remittance's family, the other settings as Preparar gives them.
  void Familia(const char* familia) {
    ASSERT_EQ(std::u16string(api::BOL_Boleto("", "", dir_.Caminho().c_str(), "", "True", familia, "False", "REM01.TXT",
                                             "", "", 1)),
              u"OK");
  }
  std::u16string Arquivo() const { return dir_.U("REM01.TXT"); }

  ScopedClock relogio_;
  ScopedFormatSettings datas_;
  DiretorioTemporario dir_;
  std::vector<std::u16string> caixa_;

 private:
  MessageSink anterior_;
};

}  // namespace

TEST_F(RemessaExport, WritesWindows1252WithCrLfAfterEveryLineAndNoBom) {
  ASSERT_EQ(std::u16string(api::BOL_GerarRemessa(5)), u"OK");
  const std::string bytes = LeBytes(Arquivo());
  ASSERT_EQ(bytes.size(), 3u * 402u);  // header, the title's detail, trailer
  const std::vector<std::string> linhas = LinhasCRLF(bytes);
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_EQ(linhas[0].substr(0, 26), "01REMESSA01COBRANCA       ");
  // Upper-casing changes only a-z: "ç" and "ã" stay, one byte each (0xE7, 0xE3).
  EXPECT_EQ(linhas[0].substr(46, 30), "EMPRESA A\xE7\xE3O" + std::string(18, ' '));
  EXPECT_EQ(linhas[0].substr(79, 15), "BRADESCO       ");
  EXPECT_EQ(linhas[0].substr(94, 6), "091224");
  EXPECT_EQ(linhas[0].substr(110, 7), "0000005");
  EXPECT_EQ(linhas[2], "9" + std::string(393, ' ') + "000003");
  EXPECT_TRUE(caixa_.empty());
}

// A beneficiary's name a C++ host gave with a character the code page lacks ("Ł") is refused naming
// it, with or without accents removed, never written as "?"; one of the code page's own ("Š", "€")
// is written as its byte, or as a blank where accents go.
TEST_F(RemessaExport, UnmappableCharactersAndAccentRemoval) {
  Boleto().Cedente().SetNomeCedente(u"Empresa Ação Ł€");
  for (const bool semAcentos : {false, true}) {
    Boleto().SetRemoveAcentosArqRemessa(semAcentos);
    EXPECT_EQ(std::u16string(api::BOL_GerarRemessa(1)),
              u"Nome do cedente (pNome) \"Empresa Ação Ł€\" tem o caractere \"Ł\" (U+0141), que nenhum registro de "
              u"remessa carrega: os arquivos de remessa são gravados em Windows-1252");
    EXPECT_FALSE(std::filesystem::exists(Arquivo())) << semAcentos;
  }

  Boleto().Cedente().SetNomeCedente(u"Empresa Ação Š€");
  Boleto().SetRemoveAcentosArqRemessa(false);
  ASSERT_EQ(std::u16string(api::BOL_GerarRemessa(1)), u"OK");
  EXPECT_EQ(LinhasCRLF(LeBytes(Arquivo()))[0].substr(46, 16), "EMPRESA A\xE7\xE3O \x8A\x80 ");

  Boleto().SetRemoveAcentosArqRemessa(true);
  ASSERT_EQ(std::u16string(api::BOL_GerarRemessa(1)), u"OK");
  const std::string cabecalho = LinhasCRLF(LeBytes(Arquivo()))[0];
  // Accents go after the records are built, so an accented letter left lower-case by the
  // upper-casing comes out as a lower-case plain letter; "Š" and "€" (bytes 0x8A and 0x80) become
  // blanks.
  EXPECT_EQ(cabecalho.substr(46, 16), "EMPRESA AcaO    ");
}

TEST_F(RemessaExport, Cnab240WritesOneLinePerRecord) {
  const std::string dir = dir_.Caminho();
  ASSERT_EQ(std::u16string(api::BOL_Boleto("", "", dir.c_str(), "", "True", "CNAB240", "False", "REM01.TXT", "",
                                           "", 1)),
            u"OK");
  ASSERT_EQ(std::u16string(NovoTitulo()), u"OK");
  ASSERT_EQ(std::u16string(api::BOL_GerarRemessa(7)), u"OK");
  const std::vector<std::string> linhas = LinhasCRLF(LeBytes(Arquivo()));
  // Headers, the segments each title's entry joins with CR LF, trailers: one line per record.
  ASSERT_EQ(linhas.size(), 8u);
  for (const std::string& linha : linhas) EXPECT_EQ(linha.size(), 240u);
  EXPECT_EQ(linhas[0].substr(157, 6), "000007");
  EXPECT_EQ(linhas[2].substr(13, 1) + linhas[3].substr(13, 1), "PQ");
  EXPECT_EQ(linhas[5].substr(13, 1) + linhas[6].substr(7, 1), "Q5");
  EXPECT_EQ(linhas[7].substr(23, 6), "000008");
}

TEST_F(RemessaExport, FailuresAnswerTheirMessageShowItAndWriteNothing) {
  const struct {
    const char* caso;
    void (*prepara)();
    int32_t numero;
    const char* mensagem;
  } casos[] = {
      {"no titles", [] { api::BOL_LimparBoletos(); }, 1, "Lista de Boletos está vazia"},
      {"no bank", [] { api::BOL_Banco("cobNenhum", "", "", 0, 0, 0); }, 1,
       "Banco não definido, impossivel listar boleto"},
      {"no beneficiary name", [] { Boleto().Cedente().SetNomeCedente(u""); }, 1, "Nome do cedente (pNome) não informado"},
      {"no directory", [] { Boleto().SetDirArqRemessa(u""); }, 1,
       "Diretório do arquivo de remessa (pDirArqRemessa de BOL_Boleto) não informado"},
      {"negative remittance number", [] {}, -5,
       "Número da remessa: o valor -5 é negativo e não pode ser gravado nas posições 111 a 117 do registro"},
      {"remittance number too long", [] {}, 12345678,
       "Número da remessa: o valor 12345678 não cabe nas posições 111 a 117 do registro (7 dígitos)"},
  };
  for (const auto& c : casos) {
    ASSERT_NO_FATAL_FAILURE(Preparar()) << c.caso;
    caixa_.clear();
    c.prepara();
    EXPECT_EQ(ToUtf8(api::BOL_GerarRemessa(c.numero)), c.mensagem) << c.caso;
    ASSERT_EQ(caixa_.size(), 1u) << c.caso;
    EXPECT_EQ(ToUtf8(caixa_[0]), c.mensagem) << c.caso;
    EXPECT_TRUE(dir_.Entradas().empty()) << c.caso;
  }
}

// DEL and the bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) in a free text
// are blanks in the title's data and on its boleto: the remittance writes them so too, where no
// bank reads them (Bradesco's payer name at 235-274, which its manual declares alphanumeric).
TEST_F(RemessaExport, ControlBytesOfAFreeTextGoAsTheTitleDataShowsThem) {
  ASSERT_EQ(std::u16string(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(std::u16string(api::BOL_NovoTitulo(
                "01/12/2024", "31/12/2024", "1", "DM", "atNao", "01/12/2024", "9", "12345", "Fulano\x7F" "de\x81Tal\x8D\x8F\x90\x9DX",
                "52998224725", "Rua B", "20", "Centro", "Campinas", "SP", "13000000", "", "31/12/2024", "31/12/2024",
                "31/12/2024", "30/12/1899", "", "", "", "", "pFisica", "31/12/2024", 1000000, 0, 0, 0, 0)),
            u"OK");
  const std::u16string dados = api::BOL_DadosTitulo(0);
  EXPECT_NE(dados.find(u"|Fulano de Tal    X|"), std::u16string::npos) << ToUtf8(dados);
  ASSERT_EQ(std::u16string(api::BOL_GerarRemessa(1)), u"OK");
  const std::string arquivo = LeBytes(Arquivo());
  const std::string detalhe = arquivo.substr(arquivo.find("\r\n") + 2, 400);
  EXPECT_EQ(detalhe.substr(234, 40), "FULANO DE TAL    X" + std::string(22, ' '));
}

// A pOcorrenciaOriginal of control characters alone is no instruction and no blank: refused naming
// it, and the title is not added.
TEST_F(RemessaExport, OcorrenciaOriginalOfControlCharactersAloneIsRefused) {
  ASSERT_EQ(std::u16string(api::BOL_LimparBoletos()), u"OK");
  const std::u16string r = api::BOL_NovoTitulo(
      "01/12/2024", "31/12/2024", "1", "DM", "atNao", "01/12/2024", "9", "12345", "Fulano de Tal", "52998224725",
      "Rua B", "20", "Centro", "Campinas", "SP", "13000000", "", "31/12/2024", "31/12/2024", "31/12/2024",
      "30/12/1899", "", "\x01\x02", "", "", "pFisica", "31/12/2024", 1000000, 0, 0, 0, 0);
  EXPECT_NE(r.find(u"Ocorrência original (pOcorrenciaOriginal) só tem caracteres de controle"), std::u16string::npos)
      << ToUtf8(r);
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);
  // Blanks alone are a registration.
  EXPECT_EQ(std::u16string(api::BOL_NovoTitulo("01/12/2024", "31/12/2024", "1", "DM", "atNao", "01/12/2024", "9",
                                               "12345", "Fulano de Tal", "52998224725", "Rua B", "20", "Centro",
                                               "Campinas", "SP", "13000000", "", "31/12/2024", "31/12/2024",
                                               "31/12/2024", "30/12/1899", "", "   ", "", "", "pFisica",
                                               "31/12/2024", 1000000, 0, 0, 0, 0)),
            u"OK");
}

namespace {

const char16_t* TituloComInstrucao(const char* ocorrencia, int64_t abatimento = 0) {
  return api::BOL_NovoTitulo("01/12/2024", "31/12/2024", "2", "DM", "atNao", "01/12/2024", "9", "12346",
                             "Fulano de Tal", "52998224725", "Rua B", "20", "Centro", "Campinas", "SP", "13000000", "",
                             "31/12/2024", "31/12/2024", "31/12/2024", "30/12/1899", "", ocorrencia, "", "", "pFisica",
                             "31/12/2024", 1000000, 0, 0, abatimento, 0);
}

}  // namespace

// An instruction BOL_NovoTitulo found sound is not taken for sound by the remittance once what it
// was found sound for changed: another family, another instruction, or a title without the datum
// the instruction carries. Each is refused naming it, and no file is written.
TEST_F(RemessaExport, AnInstructionFoundSoundIsAskedAgainOnceTheFamilyOrTheTitleChanged) {
  struct Caso {
    const char* nome;
    const char* ocorrencia;
    int64_t abatimento;
    std::function<void(TZuvoTitulo&)> muda;
    std::u16string recusa;
  };
  const Caso casos[] = {
      {"família", "toRemessaNaoProtestar", 0, [this](TZuvoTitulo&) { Familia("CNAB240"); },
       u"não recebe a instrução toRemessaNaoProtestar no arquivo de remessa CNAB 240"},
      {"instrução", "toRemessaBaixar", 0,
       [](TZuvoTitulo& t) { t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaSustarProtesto); },
       u"não recebe a instrução toRemessaSustarProtesto no arquivo de remessa CNAB 400"},
      {"dado", "toRemessaConcederAbatimento", 1000000 / 10,
       [](TZuvoTitulo& t) { t.SetValorAbatimento(Currency()); }, u"o valor do abatimento"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar();
    ASSERT_EQ(std::u16string(TituloComInstrucao(c.ocorrencia, c.abatimento)), u"OK");
    c.muda(Boleto().ListadeBoletos()[1]);
    const std::u16string r = api::BOL_GerarRemessa(1);
    EXPECT_NE(r.find(c.recusa), std::u16string::npos) << ToUtf8(r);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(ToUtf8(Arquivo())))) << ToUtf8(r);
    EXPECT_EQ(Boleto().ListadeBoletos().Count(), 2);
  }
  // Unchanged, the same titles are written, the instruction with its code.
  Preparar();
  ASSERT_EQ(std::u16string(TituloComInstrucao("toRemessaBaixar")), u"OK");
  ASSERT_EQ(std::u16string(api::BOL_GerarRemessa(1)), u"OK");
  const std::string arquivo = LeBytes(Arquivo());
  const size_t segundo = arquivo.find("\r\n", arquivo.find("\r\n") + 2) + 2;
  EXPECT_EQ(arquivo.substr(segundo + 108, 2), "02");
  EXPECT_EQ(arquivo.substr(arquivo.find("\r\n") + 2 + 108, 2), "01");
}

// The text of an instruction read once is read again under another family, where the same name is
// another answer.
TEST_F(RemessaExport, TheSameInstructionTextIsReadForTheFamilyTheComponentWrites) {
  ASSERT_EQ(std::u16string(TituloComInstrucao("toRemessaNaoProtestar")), u"OK");
  Familia("CNAB240");
  const std::u16string r = TituloComInstrucao("toRemessaNaoProtestar");
  EXPECT_NE(r.find(u"não recebe a instrução toRemessaNaoProtestar no arquivo de remessa CNAB 240"), std::u16string::npos)
      << ToUtf8(r);
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 2);
}
