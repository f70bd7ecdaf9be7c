// Direct printing through the real printing system: a private cupsd (its own configuration and
// socket) with a raw queue to a listener on 127.0.0.1; the PDF must arrive byte for byte.

#include <arpa/inet.h>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "print/cenario.h"
#include "print/report/rlsaida.h"
#include "util/dates.h"

// Prints through a cupsd started just for the test and compares what leaves its queue with what
// the driver handed over. CupsPrivado writes the configuration, starts the server and waits for
// its socket, while Ouvinte plays the network printer on a thread of its own. The bytes go from
// the driver through Copia, which keeps them, to the real sink, the queue and Ouvinte. CUPS_SERVER
// is process-wide, so each test sets it once the server is ready and clears it at the end, calling
// cupsSetServer(nullptr) after both changes.
extern char** environ;

namespace tavro {
namespace {

// Accepts one connection and keeps what it receives until the sender closes; gives up after 30 s.
class Ouvinte {
 public:
  Ouvinte() {
    fSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the system picks a free one and getsockname reads it back for
    // Porta().
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fSocket, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fSocket, 1);
    socklen_t n = sizeof a;
    ::getsockname(fSocket, reinterpret_cast<sockaddr*>(&a), &n);
    fPorta = ntohs(a.sin_port);
    // Started last, when the socket already listens and the members exist; a connection made
    // before accept waits in the backlog.
    fThread = std::thread([this] { Receber(); });
  }
  ~Ouvinte() {
    if (fThread.joinable()) fThread.join();
    ::close(fSocket);
  }
  int Porta() const { return fPorta; }
  std::string Esperar() {
    // The join is what makes fDados readable without a lock: only Receber writes it, and that
    // thread has ended by then.
    if (fThread.joinable()) fThread.join();
    return fDados;
  }

 private:
  void Receber() {
    // Generous: on a loaded machine cupsd's filters take their time, and a pass never waits this long.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    pollfd p{fSocket, POLLIN, 0};
    if (::poll(&p, 1, 120000) <= 0) return;
    const int c = ::accept(fSocket, nullptr, nullptr);
    if (c < 0) return;
    char buf[65536];
    while (std::chrono::steady_clock::now() < limite) {
      pollfd q{c, POLLIN, 0};
      if (::poll(&q, 1, 1000) < 0) break;
      // A second without data leaves revents at zero and only goes back to check the deadline.
      // POLLHUP still leads to read, which delivers what is left and then returns 0.
      if (!(q.revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = ::read(c, buf, sizeof buf);
      if (n <= 0) break;
      fDados.append(buf, static_cast<size_t>(n));
    }
    ::close(c);
  }
  int fSocket;
  int fPorta = 0;
  std::thread fThread;
  std::string fDados;
};

class CupsPrivado {
 public:
  explicit CupsPrivado(const std::string& pasta) : fPasta(pasta) {
    for (const char* d : {"conf", "cache", "log", "spool", "run", "state"})
      std::filesystem::create_directories(pasta + "/" + d);
    fSocket = pasta + "/run/cups.sock";
    teste::Gravar(pasta + "/conf/cupsd.conf",
                  "Listen " + fSocket + "\nLogLevel warn\nWebInterface No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
    teste::Gravar(pasta + "/conf/cups-files.conf",
                  "CacheDir " + pasta + "/cache\nDataDir /usr/share/cups\nRequestRoot " + pasta +
                      "/spool\nServerBin /usr/lib/cups\nServerRoot " + pasta + "/conf\nStateDir " + pasta +
                      "/state\nTempDir " + pasta + "/spool\nAccessLog " + pasta + "/log/access_log\nErrorLog " +
                      pasta + "/log/error_log\nPageLog " + pasta + "/log/page_log\nUser lp\nGroup lp\n"
                      "Sandboxing Relaxed\n");
    // The server drops its privileges to lp: it must reach its folders.
    std::filesystem::permissions(pasta, std::filesystem::perms::all);
    // Comes after both configuration files are written, so they are opened up along with the
    // folders.
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta))
      std::filesystem::permissions(e.path(), std::filesystem::perms::all);
    const std::string conf = pasta + "/conf/cupsd.conf", files = pasta + "/conf/cups-files.conf";
    // With -f cupsd stays in the foreground, so fPid is the server itself and the destructor's
    // SIGTERM and waitpid reach it.
    const char* argv[] = {"cupsd", "-f", "-c", conf.c_str(), "-s", files.c_str(), nullptr};
    if (::posix_spawnp(&fPid, "cupsd", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      // Zero marks "no server" for Pronto() and the destructor; kill with pid 0 would signal the
      // test's whole process group.
      fPid = 0;
      return;
    }
    // Waits at most 100 x 100 ms, about 10 s, for the socket path to appear.
    for (int i = 0; i < 100 && !Pronto(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ~CupsPrivado() {
    if (fPid > 0) {
      ::kill(fPid, SIGTERM);
      int st;
      ::waitpid(fPid, &st, 0);
    }
  }
  bool Pronto() const {
    struct stat st {};
    return fPid > 0 && ::stat(fSocket.c_str(), &st) == 0;
  }
  const std::string& Socket() const { return fSocket; }

 private:
  std::string fPasta;
  std::string fSocket;
  pid_t fPid = 0;
};

TEST(ImpressaoCups, OPdfChegaIntactoAFilaDaImpressora) {
  if (!teste::Existe("cupsd") || !teste::Existe("lpadmin")) GTEST_SKIP() << "cups is not installed";
  teste::PastaTemporaria pasta;
  CupsPrivado cups(pasta.Caminho());
  if (!cups.Pronto()) GTEST_SKIP() << "a private cupsd could not start here";
  // Created only after the server is known to be up: its destructor joins a thread that may wait
  // two minutes for a connection.
  Ouvinte ouvinte;
  const std::string servidor = "CUPS_SERVER='" + cups.Socket() + "' ";
  if (teste::Rodar(servidor + "lpadmin -p tavro -v socket://127.0.0.1:" + std::to_string(ouvinte.Porta()) +
                   " -E 2>&1").Codigo != 0)
    GTEST_SKIP() << "the private cupsd refused the queue";
  ::setenv("CUPS_SERVER", cups.Socket().c_str(), 1);
  // Drops the server name libcups holds for this thread, so the next call looks at CUPS_SERVER
  // again.
  cupsSetServer(nullptr);

  teste::Cenario c;
  c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
  std::string enviado;
  {
    // The real printer sink, wrapped to keep a copy of what it sends.
    struct Copia : TRLImpressora {
      std::unique_ptr<TRLImpressora> Real = RLImpressoraCups();
      std::string* Guardado;
      void Imprimir(const std::string& pdf, const std::u16string& n, int k, const std::u16string& t) override {
        *Guardado = pdf;
        Real->Imprimir(pdf, n, k, t);
      }
    };
    auto copia = std::make_unique<Copia>();
    copia->Guardado = &enviado;
    c.Driver.SetImpressora(std::move(copia));
  }
  c.Driver.SetMostrarPreview(false);
  c.Driver.SetPrinterName(u"tavro");
  c.Driver.Imprimir();
  // cupsd delivers the job on its own time, possibly after Imprimir has returned, so this blocks
  // until the sender closes.
  const std::string recebido = ouvinte.Esperar();
  ::unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
  // Without this, two empty strings would pass the comparisons below.
  ASSERT_FALSE(enviado.empty());
  EXPECT_EQ(recebido.size(), enviado.size());
  EXPECT_TRUE(recebido == enviado);
  // The prefix carries CUPS_SERVER for this command alone, so it works after unsetenv. The spool
  // is new, hence job number 1.
  const std::string fila = teste::Rodar(servidor + "lpstat -W completed -o tavro 2>&1").Texto;
  EXPECT_NE(fila.find("tavro-1"), std::string::npos) << fila;
}

TEST(ImpressaoCups, ImpressoraInexistenteEErroClaro) {
  if (!teste::Existe("cupsd")) GTEST_SKIP() << "cups is not installed";
  teste::PastaTemporaria pasta;
  CupsPrivado cups(pasta.Caminho());
  if (!cups.Pronto()) GTEST_SKIP() << "a private cupsd could not start here";
  ::setenv("CUPS_SERVER", cups.Socket().c_str(), 1);
  cupsSetServer(nullptr);
  try {
    RLImpressoraCups()->Imprimir("%PDF-1.5", u"nao-existe", 1, u"boleto");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Impressora não encontrada: nao-existe");
  }
  ::unsetenv("CUPS_SERVER");
  cupsSetServer(nullptr);
}

}  // namespace
}  // namespace tavro
