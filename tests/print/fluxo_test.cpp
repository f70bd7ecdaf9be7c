// A print of any length goes to its output a page at a time: the pages it holds at once, which the
// driver counts, are as many for fifteen boletos as for five, in every layout and every output, and
// the output has every page. A print that fails half way (a logo that cannot be read, a full disk)
// answers the error and leaves no file under the name asked for, nor beside it; a file of an
// earlier print under that name stays as it was.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "print/boletofcreportfr.h"
#include "print/cenario.h"
#include "print/report/rlexport.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;
using teste::Cenario;

constexpr const auto& kLayouts = teste::kTodosLayouts;

void Titulos(Cenario& c, int n) {
  for (int i = 0; i < n; ++i) {
    TZuvoTitulo& t = c.Titulo(u"NF-" + IntToStr(i + 1), 10000 + 37 * i, EncodeDate(2024, 3, 10) + i,
                              u"Pagador Número " + IntToStr(i + 1));
    t.SetVerso(true);
    if (i % 3 == 0) teste::EmvDeTeste(t, u"TXFLUXO" + IntToStr(i));
  }
}

// The outputs of the driver: what each writes, and how many pages its file holds.
struct Saida {
  const char* nome;
  std::function<void(Cenario&)> imprimir;
  std::function<int(Cenario&)> paginas;
};

int PaginasDoPdf(const std::string& pdf, const std::string& senha = {}) {
  const std::string opcao = senha.empty() ? "" : " -upw '" + senha + "'";
  const std::string r = teste::Rodar("pdfinfo" + opcao + " '" + pdf + "' 2>/dev/null | sed -n 's/^Pages: *//p'").Texto;
  return r.empty() ? -1 : std::stoi(r);
}

size_t Conta(const std::string& texto, const std::string& procurado) {
  size_t n = 0;
  for (size_t p = texto.find(procurado); p != std::string::npos; p = texto.find(procurado, p + 1)) ++n;
  return n;
}

const Saida kSaidas[] = {
    {"PDF", [](Cenario& c) { c.Pdf(c.Driver.LayOut()); }, [](Cenario& c) { return PaginasDoPdf(c.Pasta / "boleto.pdf"); }},
    {"PDF com senha",
     [](Cenario& c) {
       c.Driver.SetPdfSenha(u"segredo");
       c.Pdf(c.Driver.LayOut());
     },
     [](Cenario& c) { return PaginasDoPdf(c.Pasta / "boleto.pdf", "segredo"); }},
    {"PDF em stream",
     [](Cenario& c) {
       std::ostringstream out;
       c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiPDF);
       c.Driver.Imprimir(out);
       teste::Gravar(c.Pasta / "stream.pdf", out.str());
     },
     [](Cenario& c) { return PaginasDoPdf(c.Pasta / "stream.pdf"); }},
    {"HTML",
     [](Cenario& c) {
       c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiHTML);
       c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "boleto.html"));
       c.Driver.Imprimir();
     },
     [](Cenario& c) { return static_cast<int>(Conta(teste::Ler(c.Pasta / "boleto.html"), "<div class=\"p\"")); }},
    {"JPEG",
     [](Cenario& c) {
       c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiJPG);
       c.Driver.SetResolucaoJPG(12);
       c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "pagina.jpg"));
       c.Driver.Imprimir();
     },
     [](Cenario& c) {
       int n = 0;
       while (FileExists(FromUtf8(c.Pasta / ("pagina" + ToUtf8(FormatCurr(u"000", Currency::FromUnits(n + 1))) + ".jpeg"))))
         ++n;
       return n;
     }},
    {"visualização",
     [](Cenario& c) {
       c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiNenhum);
       c.Driver.Imprimir();
       teste::Gravar(c.Pasta / "visualizacao.pdf", c.Visualizador->Pdfs.back());
     },
     [](Cenario& c) { return PaginasDoPdf(c.Pasta / "visualizacao.pdf"); }},
    {"impressora",
     [](Cenario& c) {
       c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiNenhum);
       c.Driver.SetMostrarPreview(false);
       c.Driver.Imprimir();
       teste::Gravar(c.Pasta / "impressora.pdf", c.Impressora->Trabalhos.back().Pdf);
     },
     [](Cenario& c) { return PaginasDoPdf(c.Pasta / "impressora.pdf"); }},
};

// The pages the whole document has, prepared in memory.
int PaginasDoLayout(Cenario& c, TZuvoBolLayOut layout) {
  TZuvoBoletoFCReportFr form(&c.Driver);
  return RelatorioDoLayout(form, layout).Preparar()->PageCount();
}

TEST(Fluxo, PaginasRetidasNaoCrescemComOsBoletosEmCadaLayoutESaida) {
  for (const TZuvoBolLayOut layout : kLayouts) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    for (const Saida& saida : kSaidas) {
      SCOPED_TRACE(saida.nome);
      int retidas[2] = {0, 0};
      for (const int n : {5, 15}) {
        Cenario c;
        Titulos(c, n);
        c.Driver.SetLayOut(layout);
        saida.imprimir(c);
        retidas[n == 15] = c.Driver.PaginasRetidas();
        if (n == 15) {
          EXPECT_EQ(saida.paginas(c), PaginasDoLayout(c, layout));
        }
      }
      EXPECT_EQ(retidas[0], retidas[1]);
      EXPECT_GE(retidas[1], 1);
      EXPECT_LE(retidas[1], 2);
    }
  }
}

// The files of a folder, with their contents.
std::map<std::string, std::string> Arquivos(const std::string& pasta) {
  std::map<std::string, std::string> r;
  for (const auto& f : fs::recursive_directory_iterator(pasta))
    if (f.is_regular_file()) r[fs::relative(f.path(), pasta).string()] = teste::Ler(f.path().string());
  return r;
}

// The output folder and the temporary folder of the preview and the printer are the scenario's.
class TemporariosNaPasta {
 public:
  explicit TemporariosNaPasta(const std::string& pasta) {
    if (const char* t = std::getenv("TMPDIR")) fAnterior = t;
    fs::create_directories(pasta);
    ::setenv("TMPDIR", pasta.c_str(), 1);
  }
  ~TemporariosNaPasta() {
    if (fAnterior) ::setenv("TMPDIR", fAnterior->c_str(), 1);
    else ::unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> fAnterior;
};

TEST(Fluxo, LogoIlegivelNoMeioDaImpressaoNaoDeixaArquivoEOAnteriorFica) {
  for (const Saida& saida : kSaidas) {
    SCOPED_TRACE(saida.nome);
    Cenario c;
    const TemporariosNaPasta temporarios(c.Pasta / "tmp");
    Titulos(c, 12);
    // The tenth title's logo is damaged: the services layout reads it when it comes to that page.
    const std::string logo = c.Pasta / "empresa.ico";
    teste::Gravar(logo, std::string("\0\0\1\0", 4));
    c.Boleto.ListadeBoletos()[9].SetArquivoLogoEmp(FromUtf8(logo));
    c.Driver.SetLayOut(TZuvoBolLayOut::lPrestaServicos);
    // What an earlier print left under the names asked for.
    for (const char* nome : {"boleto.pdf", "boleto.html", "pagina001.jpeg"}) teste::Gravar(c.Pasta / nome, "anterior");
    const auto antes = Arquivos(c.Pasta.Caminho());
    try {
      saida.imprimir(c);
      ADD_FAILURE() << "printed";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), Format(u"A imagem \"%s\" está danificada ou não é um arquivo ICO válido", {FromUtf8(logo)}));
    }
    EXPECT_EQ(Arquivos(c.Pasta.Caminho()), antes);
    EXPECT_TRUE(c.Visualizador->Pdfs.empty());
    EXPECT_TRUE(c.Impressora->Trabalhos.empty());
  }
}

// In a process of its own, whose files cannot grow past 48 KiB: a disk that fills up after the
// first pages. The print answers the system's reason and leaves nothing behind.
TEST(Fluxo, DiscoCheioNoMeioDaImpressaoNaoDeixaArquivo) {
  for (const Saida& saida : kSaidas) {
    if (std::string(saida.nome) == "JPEG" || std::string(saida.nome) == "PDF em stream") continue;  // files of a page each; the host's stream
    SCOPED_TRACE(saida.nome);
    Cenario c;
    const TemporariosNaPasta temporarios(c.Pasta / "tmp");
    Titulos(c, 12);
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limite{48 * 1024, 48 * 1024};
      ::setrlimit(RLIMIT_FSIZE, &limite);
      int codigo = 1;
      try {
        saida.imprimir(c);
      } catch (const Exception& e) {
        codigo = e.Message().find(u"File too large") != std::u16string::npos ? 0 : 2;
      }
      std::fflush(nullptr);
      ::_exit(codigo);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "the print did not fail with the system's reason";
    EXPECT_TRUE(Arquivos(c.Pasta.Caminho()).empty());
  }
}

}  // namespace
}  // namespace tavro
