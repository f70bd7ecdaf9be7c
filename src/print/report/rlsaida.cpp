#include "print/report/rlsaida.h"

#include <cups/cups.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "api/messagebox.h"
#include "util/text.h"
#include "util/types.h"

extern char** environ;

namespace tavro {

namespace {

class VisualizadorPadrao : public TRLVisualizador {
 public:
  void Visualizar(const std::string& pdf, const std::u16string&) override {
    std::error_code erro;
    std::filesystem::path pasta = std::filesystem::temp_directory_path(erro);
    if (erro) pasta = "/tmp";
    std::string modelo = (pasta / "boleto-XXXXXX.pdf").string();
    const int fd = ::mkstemps(modelo.data(), 4);
    if (fd < 0) throw Exception(Format(ZuvoStr(u"Não foi possível criar o arquivo da visualização: %s"),
                                       {FromUtf8(std::strerror(errno))}));
    size_t escrito = 0;
    while (escrito < pdf.size()) {
      const ssize_t n = ::write(fd, pdf.data() + escrito, pdf.size() - escrito);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int e = n < 0 ? errno : ENOSPC;
        ::close(fd);
        // A cut PDF would open as a damaged document: nothing is left behind, as for a remittance.
        ::unlink(modelo.c_str());
        throw Exception(Format(ZuvoStr(u"Não foi possível gravar a visualização: %s"), {FromUtf8(std::strerror(e))}));
      }
      escrito += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
      const int e = errno;
      ::unlink(modelo.c_str());
      throw Exception(Format(ZuvoStr(u"Não foi possível gravar a visualização: %s"), {FromUtf8(std::strerror(e))}));
    }
    const std::u16string nome = FromUtf8(modelo);

    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
      ShowMessageBox(Format(ZuvoStr(u"Visualização do boleto gravada em %s"), {nome}));
      return;
    }
    // The desktop's viewer shows the document; waiting for the opener keeps the call modal as
    // far as the desktop allows.
    char programa[] = "xdg-open";
    char* argv[] = {programa, modelo.data(), nullptr};
    pid_t pid = 0;
    const int st = ::posix_spawnp(&pid, programa, nullptr, nullptr, argv, environ);
    if (st != 0) {
      ShowMessageBox(Format(ZuvoStr(u"Visualização do boleto gravada em %s"), {nome}));
      return;
    }
    int estado = 0;
    while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
  }
};

class ImpressoraCups : public TRLImpressora {
 public:
  void Imprimir(const std::string& pdf, const std::u16string& PrinterName, int Copies,
                const std::u16string& JobTitle) override {
    const std::string nome = ToUtf8(PrinterName);
    cups_dest_t* destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nome.empty() ? nullptr : nome.c_str(), nullptr);
    if (!destino) {
      if (nome.empty()) throw Exception(ZuvoStr(u"Nenhuma impressora padrão definida no sistema de impressão"));
      throw Exception(Format(ZuvoStr(u"Impressora não encontrada: %s"), {PrinterName}));
    }
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destino);
    cups_option_t* opcoes = nullptr;
    int nopcoes = 0;
    if (Copies > 1) nopcoes = cupsAddOption(CUPS_COPIES, std::to_string(Copies).c_str(), nopcoes, &opcoes);
    auto falha = [&](const char* etapa) {
      const std::u16string motivo = FromUtf8(cupsLastErrorString() ? cupsLastErrorString() : etapa);
      cupsFreeOptions(nopcoes, opcoes);
      if (info) cupsFreeDestInfo(info);
      cupsFreeDests(1, destino);
      throw Exception(Format(ZuvoStr(u"Falha ao imprimir: %s"), {motivo}));
    };
    if (!info) falha("destino");
    int trabalho = 0;
    const std::string titulo = ToUtf8(JobTitle);
    if (cupsCreateDestJob(CUPS_HTTP_DEFAULT, destino, info, &trabalho, titulo.c_str(), nopcoes, opcoes) != IPP_STATUS_OK)
      falha("job");
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, destino, info, trabalho, titulo.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE)
      falha("documento");
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
      cupsFinishDestDocument(CUPS_HTTP_DEFAULT, destino, info);
      falha("dados");
    }
    if (cupsFinishDestDocument(CUPS_HTTP_DEFAULT, destino, info) != IPP_STATUS_OK) falha("fim");
    cupsFreeOptions(nopcoes, opcoes);
    cupsFreeDestInfo(info);
    cupsFreeDests(1, destino);
  }
};

}  // namespace

std::unique_ptr<TRLVisualizador> RLVisualizadorPadrao() { return std::make_unique<VisualizadorPadrao>(); }
std::unique_ptr<TRLImpressora> RLImpressoraCups() { return std::make_unique<ImpressoraCups>(); }

}  // namespace tavro
