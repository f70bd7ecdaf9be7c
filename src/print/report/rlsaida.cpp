/*
 * Carries a finished or growing PDF to the desktop viewer or to a CUPS job. RLArquivoTemporarioPDF
 * hands its writer a stream over TRLPartes, whose pieces reach the file through GravarTudo, and
 * answers a name that VisualizarArquivo or ImprimirArquivo can take. The base classes read such a
 * file whole and pass the bytes on. The two default classes do without that: the viewer opens the
 * file itself, and the printer sends bytes or file through one shared job routine. Lower layers
 * report a failed piece as false, and the outer functions turn it into an exception.
 */
#include "print/report/rlsaida.h"

#include <cups/cups.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "api/messagebox.h"
#include "util/files.h"
#include "util/text.h"
#include "util/types.h"

extern char** environ;

namespace tavro {

namespace {

// 262144 bytes, both the buffer of TRLPartes and the read size for printing from a file.
constexpr size_t kParte = 256 * 1024;

// Writes the bytes to a file descriptor; false, with errno set, when the system refuses them.
bool GravarTudo(int fd, std::string_view bytes) {
  // A write may take part of the bytes, so the loop drops what was taken and offers the rest. An
  // interrupted call is repeated. A write that takes nothing sets no errno, so one is supplied for
  // the caller's message.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::string LerArquivo(const std::string& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  std::ostringstream r;
  r << in.rdbuf();
  // A file that could not be opened leaves the stream failed without end of file, and that raises
  // here.
  if (!in.good() && !in.eof()) throw Exception(Format(ZuvoStr(u"Não foi possível ler o PDF gerado: %s"), {FromUtf8(arquivo)}));
  return std::move(r).str();
}

void Mostrar(const std::string& arquivo) {
  const std::u16string nome = FromUtf8(arquivo);
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  if ((!display || !*display) && (!wayland || !*wayland)) {
    ShowMessageBox(Format(ZuvoStr(u"Visualização do boleto gravada em %s"), {nome}));
    return;
  }
  // The desktop's viewer shows the document; waiting for the opener keeps the call modal as
  // far as the desktop allows.
  std::string caminho = arquivo;
  // argv takes pointers to modifiable characters, hence this array and the copy of the path.
  char programa[] = "xdg-open";
  char* argv[] = {programa, caminho.data(), nullptr};
  pid_t pid = 0;
  const int st = ::posix_spawnp(&pid, programa, nullptr, nullptr, argv, environ);
  // posix_spawnp returns its error instead of setting errno. The user then still learns where the
  // file is.
  if (st != 0) {
    ShowMessageBox(Format(ZuvoStr(u"Visualização do boleto gravada em %s"), {nome}));
    return;
  }
  int estado = 0;
  // Repeated after a signal, so the child is reaped and the call does not return early.
  while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
  }
}

class VisualizadorPadrao : public TRLVisualizador {
 public:
  void Visualizar(const std::string& pdf, const std::u16string&) override {
    // The viewer needs a file, so the bytes are written to one first; Mostrar leaves it in place.
    Mostrar(RLArquivoTemporarioPDF([&pdf](std::ostream& out) { out.write(pdf.data(), static_cast<std::streamsize>(pdf.size())); }));
  }
  void VisualizarArquivo(const std::string& arquivo, const std::u16string&) override { Mostrar(arquivo); }
};

class ImpressoraCups : public TRLImpressora {
 public:
  void Imprimir(const std::string& pdf, const std::u16string& PrinterName, int Copies,
                const std::u16string& JobTitle) override {
    Enviar(PrinterName, Copies, JobTitle, [&pdf](http_t* http) {
      return cupsWriteRequestData(http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    });
  }

  void ImprimirArquivo(const std::string& arquivo, const std::u16string& PrinterName, int Copies,
                       const std::u16string& JobTitle) override {
    Enviar(PrinterName, Copies, JobTitle, [&arquivo](http_t* http) {
      std::ifstream in(arquivo, std::ios::binary);
      std::unique_ptr<char[]> parte(new char[kParte]);
      // The last, short read sets both eof and fail, yet gcount still holds its bytes: 600 KiB go
      // out as 256, 256 and 88. A file that did not open skips the loop and answers false, since
      // eof was never reached.
      while (in) {
        in.read(parte.get(), static_cast<std::streamsize>(kParte));
        const auto lidos = static_cast<size_t>(in.gcount());
        if (lidos > 0 && cupsWriteRequestData(http, parte.get(), lidos) != HTTP_STATUS_CONTINUE) return false;
      }
      return in.eof();
    });
  }

 private:
  // One job whose document `documento` writes.
  void Enviar(const std::u16string& PrinterName, int Copies, const std::u16string& JobTitle,
              const std::function<bool(http_t*)>& documento) {
    const std::string nome = ToUtf8(PrinterName);
    // A null name asks CUPS for the default destination.
    cups_dest_t* destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nome.empty() ? nullptr : nome.c_str(), nullptr);
    if (!destino) {
      if (nome.empty()) throw Exception(ZuvoStr(u"Nenhuma impressora padrão definida no sistema de impressão"));
      throw Exception(Format(ZuvoStr(u"Impressora não encontrada: %s"), {PrinterName}));
    }
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destino);
    cups_option_t* opcoes = nullptr;
    int nopcoes = 0;
    // For one copy or fewer no option is sent, which leaves the count to the destination's own
    // setting.
    if (Copies > 1) nopcoes = cupsAddOption(CUPS_COPIES, std::to_string(Copies).c_str(), nopcoes, &opcoes);
    // Releases everything acquired so far and throws, so no step after a call to it runs. The
    // reason is copied first; the step's name stands in when CUPS gives none.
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
    // The final 1 marks this as the job's last document, so the job needs no separate close.
    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, destino, info, trabalho, titulo.c_str(), CUPS_FORMAT_PDF, 0, nullptr, 1) !=
        HTTP_STATUS_CONTINUE)
      falha("documento");
    if (!documento(CUPS_HTTP_DEFAULT)) {
      // The started request is ended even after a failed piece, so the shared connection is not
      // left in the middle of a document.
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

// The file is gone before Visualizar is called, and also when reading fails, so an override of
// Visualizar must rely on the bytes alone.
void TRLVisualizador::VisualizarArquivo(const std::string& arquivo, const std::u16string& Caption) {
  std::string pdf;
  try {
    pdf = LerArquivo(arquivo);
  } catch (...) {
    ::unlink(arquivo.c_str());
    throw;
  }
  ::unlink(arquivo.c_str());
  Visualizar(pdf, Caption);
}

void TRLImpressora::ImprimirArquivo(const std::string& arquivo, const std::u16string& PrinterName, int Copies,
                                    const std::u16string& JobTitle) {
  Imprimir(LerArquivo(arquivo), PrinterName, Copies, JobTitle);
}

TRLPartes::TRLPartes(std::function<bool(std::string_view)> entregar)
    : fEntregar(std::move(entregar)), fBuffer(new char[kParte]) {
  setp(fBuffer.get(), fBuffer.get() + kParte);
}

// Bytes still buffered are dropped here, not delivered: the owner must flush first to learn
// whether the last piece arrived.
TRLPartes::~TRLPartes() = default;

// Resetting the pointers leaves the bytes in place, so the view stays valid during the call. The
// buffer counts as empty even if delivery fails, and a failed piece is not offered twice.
bool TRLPartes::Entregar() {
  const std::string_view parte(pbase(), static_cast<size_t>(pptr() - pbase()));
  setp(fBuffer.get(), fBuffer.get() + kParte);
  return parte.empty() || fEntregar(parte);
}

TRLPartes::int_type TRLPartes::overflow(int_type c) {
  if (!Entregar()) return traits_type::eof();
  // An eof argument asks for a flush without a character, and the answer must differ from eof to
  // mean success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize TRLPartes::xsputn(const char* s, std::streamsize n) {
  const auto tamanho = static_cast<size_t>(n);
  // With 200 KiB buffered, 56 KiB are free: a 100 KiB write first delivers the 200 and is then
  // copied in. A 300 KiB write goes straight to the callback after the buffered bytes, which keeps
  // the order. Whatever is copied is at most kParte, so it fits the int of pbump.
  if (tamanho <= static_cast<size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, tamanho);
    pbump(static_cast<int>(n));
    return n;
  }
  if (!Entregar()) return 0;
  if (tamanho >= kParte) return fEntregar(std::string_view(s, tamanho)) ? n : 0;
  std::memcpy(pptr(), s, tamanho);
  pbump(static_cast<int>(n));
  return n;
}

int TRLPartes::sync() { return Entregar() ? 0 : -1; }

std::string RLArquivoTemporarioPDF(const std::function<void(std::ostream&)>& escrever) {
  std::error_code erro;
  std::filesystem::path pasta = std::filesystem::temp_directory_path(erro);
  if (erro) pasta = "/tmp";
  // The document is written under a temporary name as every file of the library is, and takes a
  // new name of its own only once complete: a preview killed half way leaves no damaged PDF under
  // a name a viewer would open, and its temporary is removed by a later preview.
  constexpr std::string_view kModelo = "boleto-XXXXXX.pdf";
  std::string temporario;
  const int fd = AbrirTemporario(pasta.string(), kModelo, temporario);
  if (fd < 0) throw Exception(Format(ZuvoStr(u"Não foi possível criar o arquivo da visualização: %s"),
                                     {FromUtf8(std::strerror(errno))}));
  // The shared folder is everyone's: the payer's data stay the user's own.
  (void)::fchmod(fd, 0600);
  // Keeps the errno of the failed write, since the stream itself records just that it failed.
  int falha = 0;
  // A cut PDF would open as a damaged document: nothing is left behind, as for a remittance.
  auto desfazer = [&]() {
    ::close(fd);
    ::unlink(temporario.c_str());
  };
  try {
    TRLPartes partes([&](std::string_view bytes) {
      if (GravarTudo(fd, bytes)) return true;
      falha = errno;
      return false;
    });
    std::ostream out(&partes);
    escrever(out);
    out.flush();
    // The stream can fail without a failed write, for example when the writer sets its state; EIO
    // then stands for the unknown cause.
    if (!out.good() && falha == 0) falha = EIO;
  } catch (...) {
    desfazer();
    // A failed write outranks what the writer threw, as it is the likelier cause; otherwise the
    // writer's own exception passes unchanged.
    if (falha == 0) throw;
    throw Exception(Format(ZuvoStr(u"Não foi possível gravar a visualização: %s"), {FromUtf8(std::strerror(falha))}));
  }
  // Closing can report a late write error. The descriptor is spent by then, so this branch just
  // unlinks, while the other closes and unlinks.
  if (falha == 0 && ::close(fd) != 0) {
    falha = errno;
    ::unlink(temporario.c_str());
  } else if (falha != 0) {
    desfazer();
  }
  if (falha != 0)
    throw Exception(Format(ZuvoStr(u"Não foi possível gravar a visualização: %s"), {FromUtf8(std::strerror(falha))}));
  // The new name is taken (made empty and unique) only now, and the complete document replaces it.
  std::string nome = (pasta / kModelo).string();
  // The 4 is the length of ".pdf", which tells mkstemps that the six X lie before that suffix.
  const int reservado = ::mkstemps(nome.data(), 4);
  // The tests run in order and stop at the first failure. Both names lie in one folder, so the
  // rename replaces the empty file in a single step.
  if (reservado < 0 || ::close(reservado) != 0 || ::rename(temporario.c_str(), nome.c_str()) != 0) {
    // Saved before the unlinks, which may change errno.
    const int e = errno;
    ::unlink(temporario.c_str());
    if (reservado >= 0) ::unlink(nome.c_str());
    throw Exception(Format(ZuvoStr(u"Não foi possível criar o arquivo da visualização: %s"), {FromUtf8(std::strerror(e))}));
  }
  RemoverTemporariosAbandonados(pasta.string(), {std::string(kModelo)});
  return nome;
}

std::unique_ptr<TRLVisualizador> RLVisualizadorPadrao() { return std::make_unique<VisualizadorPadrao>(); }
std::unique_ptr<TRLImpressora> RLImpressoraCups() { return std::make_unique<ImpressoraCups>(); }

}  // namespace tavro
