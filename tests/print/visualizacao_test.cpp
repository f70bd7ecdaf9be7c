// The library's own preview: a PDF written to the temporary folder. A write that fails half-way
// (a full disk) leaves no cut PDF behind.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include "print/report/rlsaida.h"
#include "util/types.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;

TEST(Visualizacao, UmaGravacaoQueFalhaNoMeioNaoDeixaArquivo) {
  const fs::path pasta = fs::temp_directory_path() / ("tavro_visualizacao_" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);

  // In a child of its own: the file size limit stands for a disk that fills up after 4 KiB.
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    ::setenv("TMPDIR", pasta.c_str(), 1);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limite);
    int codigo = 1;
    try {
      RLVisualizadorPadrao()->Visualizar(std::string(100000, '%'), u"boletos");
    } catch (const Exception& e) {
      codigo = e.Message().starts_with(u"Não foi possível gravar a visualização: ") ? 0 : 2;
    }
    ::_exit(codigo);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFEXITED(estado));
  EXPECT_EQ(WEXITSTATUS(estado), 0) << "the write did not fail with its message";
  EXPECT_TRUE(fs::is_empty(pasta)) << fs::directory_iterator(pasta)->path();
  fs::remove_all(pasta);
}

// A preview killed while its PDF is written leaves no PDF a viewer would open, only its hidden
// temporary, which the next preview removes; the preview's PDF is complete and the user's alone.
TEST(Visualizacao, UmaVisualizacaoMortaNoMeioNaoDeixaPdfEASeguinteLimpa) {
  const fs::path pasta = fs::temp_directory_path() / ("tavro_visualizacao_morta_" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  ::setenv("TMPDIR", pasta.c_str(), 1);
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    RLArquivoTemporarioPDF([](std::ostream& out) {
      out << std::string(1 << 20, '%');
      out.flush();
      ::raise(SIGKILL);
    });
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
  ASSERT_TRUE(WIFSIGNALED(estado));
  std::vector<std::string> deixados;
  for (const auto& e : fs::directory_iterator(pasta)) deixados.push_back(e.path().filename());
  ASSERT_EQ(deixados.size(), 1u);
  EXPECT_EQ(deixados[0].rfind(".boleto-XXXXXX.pdf.tavro-" + std::to_string(filho) + "-", 0), 0u) << deixados[0];

  const std::string pdf = RLArquivoTemporarioPDF([](std::ostream& out) { out << "%PDF-1.4 inteiro"; });
  ::unsetenv("TMPDIR");
  deixados.clear();
  for (const auto& e : fs::directory_iterator(pasta)) deixados.push_back(e.path());
  EXPECT_EQ(deixados, std::vector<std::string>{pdf});
  EXPECT_EQ(fs::path(pdf).filename().string().size(), std::string("boleto-XXXXXX.pdf").size());
  std::ifstream in(pdf, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "%PDF-1.4 inteiro");
  EXPECT_EQ(fs::status(pdf).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  fs::remove_all(pasta);
}

}  // namespace
}  // namespace tavro
