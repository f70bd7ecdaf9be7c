// The library's own preview: a PDF written to the temporary folder. A write that fails half-way
// (a full disk) leaves no cut PDF behind.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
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

}  // namespace
}  // namespace tavro
