// The setup and title exports as a host drives them (through dlopen), and the library state they
// leave behind (through the same bodies linked in-process).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "core/boletofc.h"
#include "support/host.h"
#include "util/dates.h"
#include "util/numbers.h"

using namespace tavro;
using tavro::teste::Campos;
using tavro::teste::Host;

namespace {

// The library keeps its state for the life of the process, and every test of this program may run
// in one process: a test that needs the state of a fresh load says so.
class ExportsHost : public ::testing::Test {
 protected:
  // Whatever the tests before left, each starts with an empty list and a bank whose barcode the
  // default beneficiary builds: a title's data fail when its barcode cannot be built.
  void SetUp() override {
    ASSERT_EQ(host.DefineBanco("cobBradesco"), u"OK");
    ASSERT_EQ(host.DefineCedente({}), u"OK");
    ASSERT_EQ(Host::Texto(host.LimparBoletos()), u"OK");
  }

  Host host;
};

// A copy of the library file, loaded as a library of its own: a fresh state, whatever the tests
// before drove through the built one.
class CopiaDaBiblioteca {
 public:
  CopiaDaBiblioteca()
      : arquivo_(std::filesystem::temp_directory_path() /
                 ("libtavroboleto-" + std::to_string(::getpid()) + "-" + std::to_string(++contador_) + ".so")) {
    std::filesystem::copy_file(TAVRO_LIBRARY_PATH, arquivo_, std::filesystem::copy_options::overwrite_existing);
  }
  ~CopiaDaBiblioteca() {
    std::error_code ec;
    std::filesystem::remove(arquivo_, ec);
  }
  const char* Caminho() const { return arquivo_.c_str(); }

 private:
  static inline int contador_ = 0;
  std::filesystem::path arquivo_;
};

TEST_F(ExportsHost, FirstCallMayBeNovoTituloAndDadosAnswersSeventeenFields) {
  CopiaDaBiblioteca copia;
  Host fresca(copia.Caminho());
  Host::Titulo t;
  t.ValorDocumento = 12345000;  // 1234,50
  t.NossoNumero = "123";
  ASSERT_EQ(fresca.NovoTitulo(t), u"OK");
  // Without a bank the title data refuses, as printing does, instead of a 19-digit "barcode".
  EXPECT_EQ(Host::Texto(fresca.DadosTitulo(0)), u"Banco não definido, impossivel listar boleto");
  EXPECT_EQ(Host::Texto(fresca.DadosUltimoTitulo()), u"Banco não definido, impossivel listar boleto");
  ASSERT_EQ(fresca.DefineBanco("cobBradesco"), u"OK");
  ASSERT_EQ(fresca.DefineCedente(Host::Beneficiario{}), u"OK");
  ASSERT_EQ(fresca.NovoTitulo(t), u"OK");
  const std::u16string r = Host::Texto(fresca.DadosTitulo(1));
  const auto campos = Campos(r);
  ASSERT_EQ(campos.size(), 18u) << ToUtf8(r);
  EXPECT_EQ(campos[0], u"OK");
  EXPECT_EQ(campos[1], u"00000000123");  // Bradesco: 11 digits
  EXPECT_EQ(campos[2], u"NF-1");
  EXPECT_EQ(campos[3], u"1234,5");
  EXPECT_EQ(campos[4], u"0");
  EXPECT_EQ(campos[13], u"Pagador Teste");
  EXPECT_EQ(campos[15], u"30/12/1899");  // credit date not set
}

TEST_F(ExportsHost, DadosUltimoTituloOnAnEmptyListWithoutMessageBox) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Host::Texto(host.DadosUltimoTitulo()), u"List index out of bounds (-1)");
  EXPECT_EQ(Host::Texto(host.DadosTitulo(3)), u"List index out of bounds (3)");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST_F(ExportsHost, PositionZeroAnswersTheFirstTitleNotTheLast) {
  ASSERT_EQ(host.DefineBanco("cobBradesco"), u"OK");
  Host::Titulo a, b;
  a.NossoNumero = "1";
  a.ValorDocumento = 1000000;
  b.NossoNumero = "2";
  b.ValorDocumento = 2000000;
  ASSERT_EQ(host.NovoTitulo(a), u"OK");
  ASSERT_EQ(host.NovoTitulo(b), u"OK");
  const auto primeiro = Campos(Host::Texto(host.DadosTitulo(0)));
  const auto ultimo = Campos(Host::Texto(host.DadosUltimoTitulo()));
  ASSERT_EQ(primeiro.size(), 18u);
  ASSERT_EQ(ultimo.size(), 18u);
  EXPECT_EQ(primeiro[3], u"100");
  EXPECT_EQ(ultimo[3], u"200");
  EXPECT_NE(primeiro[5], ultimo[5]);
  EXPECT_EQ(Copy(primeiro[5], 10, 10), u"0000010000");
  EXPECT_EQ(Copy(ultimo[5], 10, 10), u"0000020000");
}

TEST_F(ExportsHost, InvalidDateInBolBoletoShowsTheBoxAndStopsTheCall) {
  ::testing::internal::CaptureStderr();
  Host::Opcoes o;
  o.DataArquivo = "31/02/2024";
  EXPECT_EQ(host.DefineBoleto(o), u"pDataArquivo: '31/02/2024' is not a valid date (dd/mm/yyyy)");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tavroboleto: pDataArquivo: '31/02/2024' is not a valid date (dd/mm/yyyy)\n");
}

TEST_F(ExportsHost, CnpjRefusalHasNoMessageBox) {
  Host::Beneficiario c;
  c.TipoInscricao = "pJuridica";
  c.CNPJCPF = "11144477735";
  ::testing::internal::CaptureStderr();
  const std::u16string r = host.DefineCedente(c);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(r, u"OK");
  EXPECT_NE(r.find(u"CNPJ"), std::u16string::npos) << ToUtf8(r);
}

TEST_F(ExportsHost, UnknownCodedNameIsRefusedClearly) {
  EXPECT_EQ(host.DefineBanco("cobFoo"), u"Valor inválido para TipoCobranca: 'cobFoo'");
  // Kinds without a name entry cannot be chosen by name.
  EXPECT_EQ(host.DefineBanco("cobBancoInter"), u"Valor inválido para TipoCobranca: 'cobBancoInter'");
  // The payer's kind takes the beneficiary's names, but its refusal names its own argument.
  Host::Beneficiario c;
  c.TipoInscricao = "Juridica";
  EXPECT_EQ(host.DefineCedente(c), u"Valor inválido para TipoInscricao: 'Juridica'");
  Host::Titulo t;
  t.TipoPessoa = "PF";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(host.NovoTitulo(t), u"Valor inválido para TipoPessoa: 'PF'");
  ::testing::internal::GetCapturedStderr();
}

// A name that leads to no readable return file answers why and leaves the titles the host has
// not sent yet where they were. Only regular files are read: a directory, a FIFO (which would
// block the call) or a device (read until memory runs out) answer "Cannot open file".
TEST_F(ExportsHost, LerRetornoOfWhatIsNoReadableReturnFileKeepsTheTitles) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tavro_ler_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "fila.ret").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream((dir / "vazio.ret").string());
  std::ofstream((dir / "texto.ret").string()) << "isto nao e um retorno\r\n";

  Host::Titulo t;
  t.SacadoNome = "Pagador Pendente";
  ASSERT_EQ(host.NovoTitulo(t), u"OK");
  const std::pair<std::string, std::u16string> casos[] = {
      {"/nonexistent/retorno.ret", u"Cannot open file \"/nonexistent/retorno.ret\". No such file or directory"},
      {dir.string(), u"Cannot open file \"" + FromUtf8(dir.string()) + u"\". Is a directory"},
      {fifo, u"Cannot open file \"" + FromUtf8(fifo) + u"\". Not a regular file"},
      {"/dev/zero", u"Cannot open file \"/dev/zero\". Not a regular file"},
      // The messages name the file the host gave.
      {(dir / "vazio.ret").string(), u"O Arquivo de Retorno:\r\n" + FromUtf8((dir / "vazio.ret").string()) +
                                         u"\r\nestá vazio.\r\n Não há dados para processar"},
      {(dir / "texto.ret").string(),
       FromUtf8((dir / "texto.ret").string()) + u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
  };
  for (const auto& [nome, mensagem] : casos) {
    ::testing::internal::CaptureStderr();
    const std::u16string r = Host::Texto(host.LerRetorno(nome.c_str()));
    const std::string box = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, mensagem) << nome;
    EXPECT_FALSE(box.empty()) << nome;
    const auto campos = Campos(Host::Texto(host.DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u) << nome;
    EXPECT_EQ(campos[13], u"Pagador Pendente") << nome;
  }
  std::filesystem::remove_all(dir);
}

// A "|" or a control character typed by the host travels as a blank: the fields keep their places.
TEST_F(ExportsHost, ABarOrControlCharacterOfTheHostBecomesABlankInTheAnswer) {
  ASSERT_EQ(Host::Texto(host.LimparBoletos()), u"OK");
  Host::Titulo t;
  t.SacadoNome = "Jo|ao\x7F Silva";
  t.NumeroDocumento = "NF|9";
  ASSERT_EQ(host.NovoTitulo(t), u"OK");
  const auto campos = Campos(Host::Texto(host.DadosTitulo(0)));
  ASSERT_EQ(campos.size(), 18u);
  EXPECT_EQ(campos[2], u"NF 9");
  EXPECT_EQ(campos[13], u"Jo ao  Silva");
  EXPECT_EQ(campos[15], u"30/12/1899");
}

// The payer's name travels eight characters at a time: a character to clean, or one kept that is
// beyond "{", is found in a name shorter than eight, in a full group of eight and in the last
// group, which overlaps the one before it, wherever it lies.
TEST_F(ExportsHost, EveryPlaceOfANameOfAnyLengthIsCleanedOrKept) {
  const std::pair<char, char16_t> casos[] = {{'|', u' '}, {'\x7F', u' '}, {'\x81', u' '}, {'\x80', u'\u20AC'},
                                             {'{', u'{'}, {'~', u'~'}};
  for (size_t tamanho = 1; tamanho <= 20; ++tamanho) {
    for (size_t lugar = 0; lugar < tamanho; ++lugar) {
      for (const auto& [byte, unidade] : casos) {
        ASSERT_EQ(Host::Texto(host.LimparBoletos()), u"OK");
        Host::Titulo t;
        t.SacadoNome = std::string(tamanho, 'a');
        t.SacadoNome[lugar] = byte;
        ASSERT_EQ(host.NovoTitulo(t), u"OK");
        std::u16string esperado(tamanho, u'a');
        esperado[lugar] = unidade;
        const auto campos = Campos(Host::Texto(host.DadosTitulo(0)));
        ASSERT_EQ(campos.size(), 18u);
        EXPECT_EQ(campos[13], esperado) << tamanho << " " << lugar << " " << static_cast<int>(byte);
      }
    }
  }
}

// An answer longer than the room earlier answers left is written whole, fields after the long one
// in their places; a short answer after it, or after a huge one whose room is given back, is its
// own and no more.
TEST_F(ExportsHost, ALongAnswerIsWrittenWholeAndTheNextShortOneIsItsOwn) {
  Host::Titulo curto, longo, enorme;
  longo.SacadoNome = std::string(600, 'L');
  enorme.SacadoNome = std::string(70000, 'E');
  ASSERT_EQ(host.NovoTitulo(curto), u"OK");
  ASSERT_EQ(host.NovoTitulo(longo), u"OK");
  ASSERT_EQ(host.NovoTitulo(enorme), u"OK");
  const std::u16string resposta = Host::Texto(host.DadosTitulo(0));
  const auto campos = Campos(resposta);
  ASSERT_EQ(campos.size(), 18u);
  for (const auto& [posicao, nome] : {std::pair{1, std::u16string(600, u'L')}, {2, std::u16string(70000, u'E')}}) {
    const auto outros = Campos(Host::Texto(host.DadosTitulo(posicao)));
    ASSERT_EQ(outros.size(), 18u) << posicao;
    EXPECT_EQ(outros[13], nome);
    for (size_t i : {14u, 15u, 16u, 17u}) EXPECT_EQ(outros[i], campos[i]) << posicao << " " << i;
    EXPECT_EQ(Host::Texto(host.DadosTitulo(0)), resposta) << posicao;
  }
}

// No layout writes a nosso número of more than 20 digits; a larger maximum is refused and the
// bank stays as it was.
TEST_F(ExportsHost, MaximumNossoNumeroSizeBeyondEveryLayoutIsRefused) {
  ASSERT_EQ(host.DefineBanco("cobBradesco", "", 20), u"OK");
  ASSERT_EQ(Host::Texto(host.LimparBoletos()), u"OK");
  for (int32_t tamanho : {21, 100000000, INT32_MAX}) {
    // Stops at once if accepted: a title of that size would exhaust the memory.
    ASSERT_EQ(Host::Texto(host.Banco("cobItau", "", "", tamanho, 0, 0)),
              u"Tamanho máximo do Nosso Número inválido: " + IntToStr(tamanho) +
                  u" (nenhum leiaute grava mais de 20 dígitos)");
  }
  // Still Bradesco, with the 20 digits it was given.
  Host::Titulo t;
  t.NossoNumero = "12345678901234567890";
  ASSERT_EQ(host.NovoTitulo(t), u"OK");
  // No Bradesco barcode holds 20 digits: the host's title answers why instead of an empty barcode.
  const std::u16string resposta = Host::Texto(host.DadosTitulo(0));
  EXPECT_FALSE(resposta.starts_with(u"OK")) << ToUtf8(resposta);
  EXPECT_FALSE(resposta.empty());
  // The library outlives the test: the next ones start without this title and size.
  ASSERT_EQ(host.DefineBanco("cobNenhum"), u"OK");
  ASSERT_EQ(Host::Texto(host.LimparBoletos()), u"OK");
}

// Each host thread reads its own answer, whatever another thread calls meanwhile.
TEST_F(ExportsHost, AnAnswerStaysValidUntilTheSameThreadCallsAgain) {
  ASSERT_EQ(host.NovoTitulo(Host::Titulo{}), u"OK");
  const char16_t* minha = reinterpret_cast<const char16_t*>(host.DadosTitulo(0));
  const std::u16string copia = minha;
  ASSERT_EQ(Campos(copia).size(), 18u);
  ::testing::internal::CaptureStderr();
  std::thread outra([this] {
    for (int i = 0; i < 100; ++i) {
      host.DadosTitulo(5);
      host.LerRetorno("/nonexistent/outro.ret");
      host.DefineBanco(i % 2 ? "cobItau" : "cobBradesco");
    }
  });
  outra.join();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::u16string(minha), copia);
}

// In-process: the same bodies, with the state inspected directly.
class ExportsEstado : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = SetMessageSink([this](const std::u16string& m) { caixa_.push_back(m); });
  }
  void TearDown() override { SetMessageSink(anterior_); }
  TZuvoBoleto& Boleto() { return *Initialize().Boleto; }
  static std::u16string R(const char16_t* r) { return r; }

  std::vector<std::u16string> caixa_;
  MessageSink anterior_;
};

TEST_F(ExportsEstado, OrientationLineOncePerKindAndAfterTheNewLayoutsOwn) {
  R(api::BOL_Banco("cobBradesco", "", "Linha do host", 0, 0, 0));
  R(api::BOL_Banco("cobBradesco", "", "Linha do host", 0, 0, 0));
  EXPECT_EQ(Boleto().Banco().OrientacoesBanco().Text(), u"Linha do host\r\n");
  R(api::BOL_Banco("cobCaixaSicob", "", "Outra", 0, 0, 0));
  const TStringList& linhas = Boleto().Banco().OrientacoesBanco();
  ASSERT_GE(linhas.Count(), 2);
  EXPECT_EQ(linhas[linhas.Count() - 1], u"Outra");
  EXPECT_EQ(Boleto().Banco().Numero(), 104);
}

TEST_F(ExportsEstado, HostSizeOverridesTheLayoutsUntilTheBankChanges) {
  R(api::BOL_Banco("cobBradesco", "", "", 7, 0, 0));
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 7);
  R(api::BOL_Banco("cobItau", "", "", 0, 0, 0));
  EXPECT_NE(Boleto().Banco().TamanhoMaximoNossoNum(), 7);
}

TEST_F(ExportsEstado, CedenteStoresTheCpfFormatted) {
  EXPECT_EQ(R(api::BOL_Cedente("1234", "5", "", "tcSimples", "", "", "11144477735", "", "", "", "12345", "6", "",
                                "", "", "Fulano", "", "tbCliEmite", "", "tctSimples", "pFisica", "SP")),
            u"OK");
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), u"111.444.777-35");
  EXPECT_EQ(Boleto().Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Boleto().Cedente().DigitoVerificadorAgenciaConta(), u"0");
  EXPECT_TRUE(caixa_.empty());
}

TEST_F(ExportsEstado, BolBoletoKeepsPreviousDateWhenEmptyAndStopsAtAnInvalidOne) {
  auto boleto = [](const char* data, const char* dir) {
    return R(api::BOL_Boleto(data, "", dir, "", "True", "CNAB240", "False", "", "", "", 3));
  };
  EXPECT_EQ(boleto("15/03/2024", "/tmp/a"), u"OK");
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(Boleto().LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(boleto("", "/tmp/b"), u"OK");
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 15));
  EXPECT_EQ(Boleto().DirArqRemessa(), u"/tmp/b");
  EXPECT_EQ(boleto("31/02/2024", "/tmp/c"), u"pDataArquivo: '31/02/2024' is not a valid date (dd/mm/yyyy)");
  EXPECT_EQ(caixa_,
            std::vector<std::u16string>{u"pDataArquivo: '31/02/2024' is not a valid date (dd/mm/yyyy)"});
  EXPECT_EQ(Boleto().DirArqRemessa(), u"/tmp/b");
  EXPECT_EQ(R(api::BOL_Boleto("", "", "", "", "talvez", "", "False", "", "", "", 0)),
            u"pImprimirMensagemPadrao: 'talvez' is not a valid boolean value");
}

TEST_F(ExportsEstado, FailedNovoTituloLeavesNoHalfFilledTitle) {
  // Without a bank, whose wallets would be checked before the last date.
  ASSERT_EQ(R(api::BOL_Banco("cobNenhum", "", "", 0, 0, 0)), u"OK");
  caixa_.clear();
  Boleto().ListadeBoletos().Clear();
  const char16_t* r = api::BOL_NovoTitulo("01/03/2024", "10/03/2024", "1", "DM", "atNao", "01/03/2024", "", "1",
                                          "P", "", "", "", "", "", "", "", "", "11/03/2024", "05/03/2024", "",
                                          "30/12/1899", "", "", "", "", "pFisica", "", 100, 0, 0, 0, 0);
  EXPECT_EQ(R(r), u"pDataMulta: '' is not a valid date (dd/mm/yyyy)");
  EXPECT_EQ(caixa_, std::vector<std::u16string>{u"pDataMulta: '' is not a valid date (dd/mm/yyyy)"});
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);
}

TEST_F(ExportsEstado, NovoTituloFillsTheTitle) {
  ASSERT_EQ(R(api::BOL_Banco("cobNenhum", "", "", 0, 0, 0)), u"OK");  // the base layout's 10 digits
  Boleto().ListadeBoletos().Clear();
  const char16_t* r = api::BOL_NovoTitulo(
      "01/03/2024", "10/03/2024", "NF 7", "DS", "atSim", "02/03/2024", "", "42", "Fulano", "11.222.333/0001-81", "Rua",
      "5", "Bairro", "Cidade", "RJ", "20000-000", "", "11/03/2024", "05/03/2024", "", "20/03/2024",
      "linha 1\r\nlinha 2\nlinha 3", "", "01", "02", "pJuridica", "12/03/2024", 1234500, 1500, 2500, 3500, 20000);
  ASSERT_EQ(R(r), u"OK");
  TZuvoTitulo& t = Boleto().ListadeBoletos()[0];
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 3, 10));
  EXPECT_EQ(t.NossoNumero(), u"0000000042");
  EXPECT_EQ(t.ValorDocumento().Raw(), 1234500);
  EXPECT_EQ(t.ValorMoraJuros().Raw(), 1500);
  EXPECT_EQ(t.DiasDeProtesto(), 10);
  EXPECT_DOUBLE_EQ(t.PercentualMulta(), 2.0);
  EXPECT_EQ(t.Mensagem().Count(), 3);
  EXPECT_EQ(t.Sacado().Pessoa(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(t.Aceite(), TZuvoAceiteTitulo::atSim);
  EXPECT_EQ(t.LocalPagamento(), u"");  // the host's empty text replaces the bank's default
  EXPECT_EQ(t.DataMulta(), EncodeDate(2024, 3, 12));
}

TEST_F(ExportsEstado, PrintWithoutDriverSaysSo) {
  // The library links its report driver; a component without one says so.
  TZuvoBoletoFCClass* driver = Boleto().ZuvoBoletoFC();
  Boleto().SetZuvoBoletoFC(nullptr);
  EXPECT_EQ(R(api::BOL_Imprimir(0)), u"Nenhum componente \"ZuvoBoletoFC\" associado");
  EXPECT_EQ(caixa_.size(), 1u);
  Boleto().SetZuvoBoletoFC(driver);
}

}  // namespace
