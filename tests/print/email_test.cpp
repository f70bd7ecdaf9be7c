// Boletos by e-mail: what reaches an SMTP server of the test's own on 127.0.0.1, read back from the
// raw conversation (envelope, headers, MIME parts decoded here, the attached PDF read by pdftotext).

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/zuvomail.h"
#include "print/cenario.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

// One message as the server received it.
struct Recebido {
  // Everything after "MAIL FROM:" as sent, angle brackets included; Para holds the same for each
  // accepted "RCPT TO:".
  std::string De;
  std::vector<std::string> Para;
  // The text sent after DATA, each line ending in CR LF, with doubled leading dots undone and the
  // final lone dot left out.
  std::string Dados;
};

// A minimal SMTP server on 127.0.0.1 and a port of the system's choice. It accepts every sender,
// and every recipient unless told to refuse them, and keeps the messages.
class ServidorSmtp {
 public:
  ServidorSmtp() {
    fSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t n = sizeof a;
    // Any failure throws before the thread exists, so no joinable thread is left behind by a
    // half-built server.
    if (fSocket < 0 || ::bind(fSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fSocket, 4) != 0 ||
        ::getsockname(fSocket, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      throw std::runtime_error("servidor SMTP de teste");
    fPorta = ntohs(a.sin_port);
    fThread = std::thread([this] { Atender(); });
  }
  ~ServidorSmtp() {
    // Atender looks at the flag between polls of 50 ms, so an idle server stops almost at once; a
    // conversation in progress is finished first. The socket is closed after the join because the
    // thread still uses it.
    fParar = true;
    fThread.join();
    ::close(fSocket);
  }

  int Porta() const { return fPorta; }
  void RecusarDestinatarios(bool v) { fRecusar = v; }
  std::vector<Recebido> Mensagens() {
    // The server thread may be appending, so the caller gets a copy made under the lock.
    std::lock_guard<std::mutex> l(fMutex);
    return fMensagens;
  }

 private:
  void Atender() {
    while (!fParar) {
      pollfd p{fSocket, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept(fSocket, nullptr, nullptr);
      if (c < 0) continue;
      // Clients are served one at a time; others wait in the listen backlog.
      Conversar(c);
      ::close(c);
    }
  }

  // The next line without its CR LF; false when the client is gone or silent for too long.
  bool Linha(int c, std::string& buffer, std::string& linha) {
    // One recv may bring several lines or half of one, so the rest stays in buffer for the next
    // call. With "QUIT\r\nab" the line is "QUIT" and "ab" remains; a CR whose LF has not come yet
    // also waits there.
    for (;;) {
      const size_t fim = buffer.find("\r\n");
      if (fim != std::string::npos) {
        linha = buffer.substr(0, fim);
        buffer.erase(0, fim + 2);
        return true;
      }
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 10000) <= 0) return false;
      char b[4096];
      const ssize_t n = ::recv(c, b, sizeof b, 0);
      if (n <= 0) return false;
      buffer.append(b, static_cast<size_t>(n));
    }
  }

  // MSG_NOSIGNAL keeps a client that has hung up from killing the test with SIGPIPE. The result is
  // ignored because the next Linha notices the closed connection.
  static void Enviar(int c, const std::string& s) { (void)!::send(c, s.data(), s.size(), MSG_NOSIGNAL); }

  void Conversar(int c) {
    Enviar(c, "220 teste ESMTP\r\n");
    std::string buffer, linha;
    Recebido atual;
    while (Linha(c, buffer, linha)) {
      const std::string comando = linha.substr(0, 4);
      if (comando == "EHLO" || comando == "HELO") {
        // "250-" announces a further line and "250 " ends the reply. Neither STARTTLS nor AUTH is
        // offered, so the conversation stays readable.
        Enviar(c, "250-teste\r\n250 8BITMIME\r\n");
      } else if (linha.rfind("MAIL FROM:", 0) == 0) {
        // A new MAIL FROM starts from an empty message, so recipients and text of an earlier one
        // on the same connection do not carry over.
        atual = Recebido{linha.substr(10), {}, {}};
        Enviar(c, "250 OK\r\n");
      } else if (linha.rfind("RCPT TO:", 0) == 0) {
        if (fRecusar) {
          Enviar(c, "550 5.1.1 caixa inexistente\r\n");
        } else {
          atual.Para.push_back(linha.substr(8));
          Enviar(c, "250 OK\r\n");
        }
      } else if (comando == "DATA") {
        Enviar(c, "354 envie\r\n");
        while (Linha(c, buffer, linha) && linha != ".") {
          // SMTP senders double a dot at the start of a line so that it is not taken for the end
          // mark; "..x" is stored as ".x".
          if (linha.rfind("..", 0) == 0) linha.erase(0, 1);
          atual.Dados += linha + "\r\n";
        }
        {
          // Stored before the 250 goes out: once the sender has its answer, Mensagens() already
          // includes the message, and Unica() can count without waiting.
          std::lock_guard<std::mutex> l(fMutex);
          fMensagens.push_back(atual);
        }
        Enviar(c, "250 OK\r\n");
      } else if (comando == "QUIT") {
        Enviar(c, "221 tchau\r\n");
        return;
      } else {
        Enviar(c, "250 OK\r\n");
      }
    }
  }

  int fSocket = -1;
  int fPorta = 0;
  // Both flags are written by the test's thread and read by the server's, hence atomic.
  std::atomic<bool> fParar{false};
  std::atomic<bool> fRecusar{false};
  std::mutex fMutex;
  std::vector<Recebido> fMensagens;
  std::thread fThread;
};

std::string DecodificarBase64(std::string_view s) {
  static const std::string alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  uint32_t v = 0;
  int bits = 0;
  // Each character adds 6 bits and a byte is taken whenever 8 are there. For "TWE=", T and W give
  // 12 bits, which yield 'M' and leave 4; E makes 10, which yield 'a' and leave 2 that are
  // dropped. Line breaks and '=' are not in the alphabet and are skipped.
  for (char ch : s) {
    const size_t i = alfabeto.find(ch);
    if (i == std::string::npos) continue;
    v = (v << 6) | static_cast<uint32_t>(i);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      r.push_back(static_cast<char>((v >> bits) & 0xFF));
    }
  }
  return r;
}

// One MIME entity: headers (names lower-cased, folded lines joined) and the body.
struct Parte {
  std::map<std::string, std::string> Cabecalhos;
  std::string Corpo;
  // Filled only for a multipart entity with a quoted boundary; Corpo keeps the undivided text even
  // then.
  std::vector<Parte> Partes;

  std::string Cab(const std::string& nome) const {
    // A missing header reads as an empty string, which is how the tests check that there is no
    // Bcc.
    const auto i = Cabecalhos.find(nome);
    return i == Cabecalhos.end() ? std::string() : i->second;
  }
  // "text/plain; charset=utf-8" gives "text/plain"; without a semicolon find returns npos and the
  // whole value is kept.
  std::string Tipo() const { return Cab("content-type").substr(0, Cab("content-type").find(';')); }
  std::string Conteudo() const {
    return Cab("content-transfer-encoding") == "base64" ? DecodificarBase64(Corpo) : Corpo;
  }
  // Every leaf entity, in order.
  void Folhas(std::vector<const Parte*>& r) const {
    // Goes depth first and stores pointers into the tree, so the root Parte must outlive the list.
    if (Partes.empty()) r.push_back(this);
    for (const Parte& p : Partes) p.Folhas(r);
  }
};

Parte LerMime(const std::string& texto) {
  Parte p;
  // The first blank line ends the headers. With none, the whole text counts as headers and the
  // body is empty.
  const size_t fimCab = texto.find("\r\n\r\n");
  const std::string cab = texto.substr(0, fimCab);
  p.Corpo = fimCab == std::string::npos ? std::string() : texto.substr(fimCab + 4);
  std::string nome;
  for (size_t i = 0; i < cab.size();) {
    size_t fim = cab.find("\r\n", i);
    if (fim == std::string::npos) fim = cab.size();
    const std::string linha = cab.substr(i, fim - i);
    i = fim + 2;
    if (!linha.empty() && (linha[0] == ' ' || linha[0] == '\t')) {
      // A line starting with a space or tab continues the header before it, whose name is still in
      // nome. The leading blank is kept, so "a,\r\n b" becomes "a, b".
      p.Cabecalhos[nome] += linha;
      continue;
    }
    const size_t dois = linha.find(':');
    nome = linha.substr(0, dois);
    for (char& ch : nome) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Skips the colon and the one space expected after it. A repeated header keeps its last value.
    p.Cabecalhos[nome] = linha.substr(dois + 2);
  }
  const std::string tipo = p.Cab("content-type");
  const size_t b = tipo.find("boundary=\"");
  if (tipo.rfind("multipart/", 0) == 0 && b != std::string::npos) {
    // The delimiter in the body is the boundary with two hyphens before it: boundary="abc" gives
    // "--abc". The 10 is the length of the text searched for, up to and including the opening
    // quote.
    const std::string fronteira = "--" + tipo.substr(b + 10, tipo.find('"', b + 10) - b - 10);
    size_t i = p.Corpo.find(fronteira);
    while (i != std::string::npos) {
      i += fronteira.size();
      // A delimiter followed by "--" closes the multipart, and what comes after it is ignored.
      if (p.Corpo.compare(i, 2, "--") == 0) break;
      const size_t proxima = p.Corpo.find("\r\n" + fronteira, i);
      // The +2 passes the CR LF after the delimiter; the one before the next delimiter belongs to
      // it, not to the part. If no other delimiter follows, the length comes out huge and substr
      // stops at the end of the text. The recursion opens nested multiparts.
      p.Partes.push_back(LerMime(p.Corpo.substr(i + 2, proxima - i - 2)));
      i = proxima == std::string::npos ? proxima : proxima + 2;
    }
  }
  return p;
}

// A header text with its UTF-8 encoded words decoded.
std::string SemPalavrasCodificadas(std::string s) {
  for (size_t i; (i = s.find("=?UTF-8?B?")) != std::string::npos;) {
    // The prefix has 10 characters, and base64 contains no '?', so the first "?=" after it ends
    // the word. Each pass replaces one word until none is left.
    const size_t fim = s.find("?=", i + 10);
    s = s.substr(0, i) + DecodificarBase64(s.substr(i + 10, fim - i - 10)) + s.substr(fim + 2);
  }
  return s;
}

std::string Falha(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return ToUtf8(e.Message());
  }
  // Returned when nothing was thrown, so a comparison with the expected message fails with
  // readable text.
  return "(nenhuma falha)";
}

// A ready scenario: two titles, a sender linked to the component and a local server to receive.
// The members are destroyed before the Cenario base, so Mail goes while Boleto still exists, and
// the component has to forget it by then.
struct Envio : Cenario {
  Envio() {
    Mail.SetHost(u"127.0.0.1");
    Mail.SetPort(Servidor.Porta());
    Mail.SetFrom(u"cobranca@empresa.com.br");
    Mail.SetFromName(u"Cobrança Empresa");
    Mail.SetTimeout(20);
    Boleto.SetMAIL(&Mail);
    Titulo(u"NF-1001", 15050, EncodeDate(2024, 3, 20));
    Titulo(u"NF-123/A", 9990, EncodeDate(2024, 4, 5), u"Beltrana Souza");
    // The attachment names the tests expect, such as lote.pdf, lote.html and lote_123.pdf, derive
    // from this one.
    Driver.SetNomeArquivo(FromUtf8(Pasta / "lote.pdf"));
  }

  // The only message received since the last call, parsed.
  Recebido Unica() {
    const std::vector<Recebido> m = Servidor.Mensagens();
    EXPECT_EQ(m.size(), fLidas + 1);
    // Updated even when the count is wrong, so one failure does not spoil the checks of later
    // calls.
    fLidas = m.size();
    return m.empty() ? Recebido{} : m.back();
  }

  std::string TextoDoPdf(const Parte& anexo, const std::string& nome) {
    // pdftotext reads files, so the decoded attachment is first written to the scenario's folder.
    teste::Gravar(Pasta / nome, anexo.Conteudo());
    return teste::TextoPdf(Pasta / nome);
  }

  ServidorSmtp Servidor;
  TZuvoMail Mail;

 private:
  size_t fLidas = 0;
};

TStringList Linhas(std::initializer_list<std::u16string> l) {
  TStringList r;
  for (const auto& s : l) r.Add(s);
  return r;
}

TEST(EnviarEmail, TodosOsBoletosEmPdfComCorpoHtmlCopiasEAnexos) {
  Envio e;
  e.Mail.SetIsHTML(true);
  teste::Gravar(e.Pasta / "contrato.txt", "Contrato de serviço\n");
  const TStringList mensagem = Linhas({u"<p>Olá, <b>Fulano</b></p>", u"<p>Seguem os boletos de março.</p>"});
  // The blank entry in the middle must vanish from both the envelope and the Cc header.
  const TStringList copias = Linhas({u"financeiro@cliente.com", u"", u"contador@cliente.com"});
  const TStringList anexos = Linhas({FromUtf8(e.Pasta / "contrato.txt")});

  e.Boleto.EnviarEmail(u"\"Silva, J.\" <joao@cliente.com>; maria@cliente.com", u"Boletos de março", &mensagem, true,
                       &copias, &anexos);

  const Recebido r = e.Unica();
  EXPECT_EQ(r.De, "<cobranca@empresa.com.br>");
  // The envelope lists the To addresses first and then the copies, without display names. The
  // comma inside "Silva, J." must not split the first address.
  EXPECT_EQ(r.Para, (std::vector<std::string>{"<joao@cliente.com>", "<maria@cliente.com>",
                                              "<financeiro@cliente.com>", "<contador@cliente.com>"}));
  const Parte m = LerMime(r.Dados);
  EXPECT_EQ(m.Cab("to"), "\"Silva, J.\" <joao@cliente.com>, maria@cliente.com");
  EXPECT_EQ(m.Cab("cc"), "financeiro@cliente.com, contador@cliente.com");
  EXPECT_EQ(SemPalavrasCodificadas(m.Cab("subject")), "Boletos de março");
  EXPECT_EQ(SemPalavrasCodificadas(m.Cab("from")), "Cobrança Empresa <cobranca@empresa.com.br>");

  std::vector<const Parte*> folhas;
  m.Folhas(folhas);
  ASSERT_EQ(folhas.size(), 4u);  // plain text, HTML, the boletos, the further attachment
  EXPECT_EQ(folhas[0]->Tipo(), "text/plain");
  // Built from the HTML message: the tags are gone, and each list entry is a line ending in CR LF.
  EXPECT_EQ(folhas[0]->Conteudo(), "Olá, Fulano\r\nSeguem os boletos de março.\r\n");
  EXPECT_EQ(folhas[1]->Tipo(), "text/html");
  EXPECT_EQ(folhas[1]->Conteudo(), "<p>Olá, <b>Fulano</b></p>\r\n<p>Seguem os boletos de março.</p>\r\n");

  EXPECT_EQ(folhas[2]->Tipo(), "application/pdf");
  EXPECT_EQ(folhas[2]->Cab("content-disposition"), "inline; filename=\"lote.pdf\"");
  const std::string pdf = e.TextoDoPdf(*folhas[2], "recebido.pdf");
  // Finding both payment lines shows that a single PDF carries the two titles.
  EXPECT_TRUE(teste::TemTexto(pdf, e.LinhaDigitavel(0)));
  EXPECT_TRUE(teste::TemTexto(pdf, e.LinhaDigitavel(1)));

  EXPECT_EQ(folhas[3]->Cab("content-disposition"), "inline; filename=\"contrato.txt\"");
  // The lone LF must survive: an attached file is not rewritten with CR LF as message text is.
  EXPECT_EQ(folhas[3]->Conteudo(), "Contrato de serviço\n");
}

TEST(EnviarEmail, DestinatariosSeparadosPorPontoEVirgulaOuVirgula) {
  Envio e;
  // Blanks around an address and a final separator add no recipient, and quotes around a whole
  // address are removed.
  const struct {
    std::u16string Para;
    std::vector<std::string> Envelope;
  } casos[] = {
      {u"a@x.com;b@x.com", {"<a@x.com>", "<b@x.com>"}},
      {u"a@x.com,b@x.com", {"<a@x.com>", "<b@x.com>"}},
      {u" a@x.com ; b@x.com ;", {"<a@x.com>", "<b@x.com>"}},
      // With both separators only the semicolons split: the comma stays inside a quoted name.
      {u"\"Souza, Ana\" <ana@x.com>;b@x.com", {"<ana@x.com>", "<b@x.com>"}},
      {u"\"a@x.com\"", {"<a@x.com>"}},
  };
  for (const auto& c : casos) {
    e.Boleto.EnviarEmail(c.Para, u"Boleto", nullptr, false);
    EXPECT_EQ(e.Unica().Para, c.Envelope) << ToUtf8(c.Para);
  }

  // Split at the semicolon only, "a@x.com,b@x.com" is one address that no server takes.
  EXPECT_EQ((Falha([&] { e.Boleto.EnviarEmail(u"a@x.com,b@x.com;c@x.com", u"B", nullptr, false); })),
            "Endereço de e-mail inválido: \"a@x.com,b@x.com\"");
  // A line break cannot smuggle a header in through the subject.
  e.Boleto.EnviarEmail(u"a@x.com", u"Boleto\r\nBcc: intruso@x.com", nullptr, false);
  const Parte m = LerMime(e.Unica().Dados);
  // CR and LF each turn into a space, hence the two spaces, and the would-be header stays part of
  // the subject.
  EXPECT_EQ(m.Cab("subject"), "Boleto  Bcc: intruso@x.com");
  EXPECT_EQ(m.Cab("bcc"), "");
}

TEST(EnviarEmail, SemPdfVaiOHtmlETextoSimplesSemMarcas) {
  Envio e;
  const TStringList mensagem = Linhas({u"<p>Segue o <i>boleto</i>.</p>"});
  e.Boleto.EnviarEmail(u"a@x.com", u"Boleto", &mensagem, false);
  const Parte m = LerMime(e.Unica().Dados);
  std::vector<const Parte*> folhas;
  m.Folhas(folhas);
  ASSERT_EQ(folhas.size(), 2u);
  EXPECT_EQ(folhas[0]->Tipo(), "text/plain");
  EXPECT_EQ(folhas[0]->Conteudo(), "Segue o boleto.\r\n");
  EXPECT_EQ(folhas[1]->Tipo(), "text/html");
  // With the PDF switched off the boletos themselves go as HTML, and the output name lote.pdf
  // changes its extension to match.
  EXPECT_EQ(folhas[1]->Cab("content-disposition"), "inline; filename=\"lote.html\"");
  EXPECT_NE(folhas[1]->Conteudo().find("<html"), std::string::npos);
}

TEST(EnviarEmail, DeUmTituloSoOSeuPdfComONomeDele) {
  Envio e;
  e.Boleto.ListadeBoletos()[1].EnviarEmail(u"beltrana@x.com", u"Seu boleto", nullptr, true);
  // Sending one title selects it in the driver for a while; -1 shows that the selection was
  // undone.
  EXPECT_EQ(e.Driver.IndiceImprimirIndividual(), -1);

  const Parte m = LerMime(e.Unica().Dados);
  std::vector<const Parte*> folhas;
  m.Folhas(folhas);
  ASSERT_EQ(folhas.size(), 2u);
  // The title's number goes into the file name: for NF-123/A, lote.pdf becomes lote_123.pdf.
  EXPECT_EQ(folhas[1]->Cab("content-disposition"), "inline; filename=\"lote_123.pdf\"");
  const std::string pdf = e.TextoDoPdf(*folhas[1], "titulo.pdf");
  EXPECT_TRUE(teste::TemTexto(pdf, e.LinhaDigitavel(1)));
  EXPECT_FALSE(teste::TemTexto(pdf, e.LinhaDigitavel(0)));
  // The name for the single title was temporary; the driver must have the batch name back.
  EXPECT_EQ(e.Driver.NomeArquivo(), FromUtf8(e.Pasta / "lote.pdf"));

  // Without a name of its own the title's PDF went to the output file, and that is attached.
  e.Driver.SetCalcularNomeArquivoPDFIndividual(false);
  e.Boleto.ListadeBoletos()[0].EnviarEmail(u"fulano@x.com", u"Seu boleto", nullptr, true);
  const Parte m2 = LerMime(e.Unica().Dados);
  // Stops here if the count is off, since the lines below index the second part directly.
  ASSERT_EQ(m2.Partes.size(), 2u);
  EXPECT_EQ(m2.Partes[1].Cab("content-disposition"), "inline; filename=\"lote.pdf\"");
  const std::string pdf2 = e.TextoDoPdf(m2.Partes[1], "titulo2.pdf");
  EXPECT_TRUE(teste::TemTexto(pdf2, e.LinhaDigitavel(0)));
  EXPECT_FALSE(teste::TemTexto(pdf2, e.LinhaDigitavel(1)));
}

TEST(EnviarEmail, MensagensSemRemetenteLigadoEQuandoOEnvioFalha) {
  Envio e;
  TZuvoTitulo& titulo = e.Boleto.ListadeBoletos()[0];
  e.Boleto.SetMAIL(nullptr);
  EXPECT_EQ((Falha([&] { e.Boleto.EnviarEmail(u"a@x.com", u"B", nullptr, true); })),
            "Componente ZuvoMail não associado");
  EXPECT_EQ((Falha([&] { titulo.EnviarEmail(u"a@x.com", u"B", nullptr, true); })),
            "Nenhum componente \"ZuvoMail\" associado");
  e.Boleto.SetZuvoBoletoFC(nullptr);
  // The sender is still unlinked too, so this also fixes the order: a title reports the missing
  // driver first.
  EXPECT_EQ((Falha([&] { titulo.EnviarEmail(u"a@x.com", u"B", nullptr, true); })),
            "Nenhum componente \"ZuvoBoletoFC\" associado");
  e.Boleto.SetZuvoBoletoFC(&e.Driver);

  // The server refuses the recipient: its answer is the reason, and the title's index is reset.
  e.Boleto.SetMAIL(&e.Mail);
  e.Servidor.RecusarDestinatarios(true);
  const std::string recusa = (Falha([&] { titulo.EnviarEmail(u"a@x.com", u"B", nullptr, true); }));
  // Comparing rfind from position 0 with 0 tests for a prefix; what follows depends on the
  // server's answer.
  EXPECT_EQ(recusa.rfind("Erro ao enviar e-mail: ", 0), 0u) << recusa;
  EXPECT_NE(recusa.find("550"), std::string::npos) << recusa;
  // The index must return to -1 on failure too, or the next print would cover only this title.
  EXPECT_EQ(e.Driver.IndiceImprimirIndividual(), -1);
  EXPECT_TRUE(e.Servidor.Mensagens().empty());

  // Nobody listens on the port.
  int porta;
  {
    // Takes a port the system considers free and gives it up at the end of the block, so a
    // connection to it is refused.
    ServidorSmtp fechado;
    porta = fechado.Porta();
  }
  e.Mail.SetPort(porta);
  const std::string semServidor = (Falha([&] { e.Boleto.EnviarEmail(u"a@x.com", u"B", nullptr, false); }));
  EXPECT_EQ(semServidor.rfind("Erro ao enviar e-mail: ", 0), 0u) << semServidor;

  // The port is still the closed one, so this message shows that the empty host is noticed before
  // connecting.
  e.Mail.SetHost(u"");
  EXPECT_EQ((Falha([&] { e.Boleto.EnviarEmail(u"a@x.com", u"B", nullptr, false); })),
            "Servidor SMTP do e-mail não informado");
}

TEST(EnviarEmail, OComponenteEsqueceORemetenteDestruido) {
  Envio e;
  {
    TZuvoMail outro;
    e.Boleto.SetMAIL(&outro);
    EXPECT_EQ(e.Boleto.MAIL(), &outro);
  }
  // The destroyed sender has cleared the component's pointer, so the next send reports a missing
  // sender instead of using a dead object.
  EXPECT_EQ(e.Boleto.MAIL(), nullptr);
  EXPECT_EQ((Falha([&] { e.Boleto.EnviarEmail(u"a@x.com", u"B", nullptr, false); })),
            "Componente ZuvoMail não associado");
  // The first sender, unlinked before, does not reach back into the component when it goes.
  e.Boleto.SetMAIL(&e.Mail);
  e.Boleto.SetMAIL(nullptr);
}

}  // namespace
}  // namespace tavro
