/*
 * Composes an e-mail as one MIME text and sends it over SMTP with libcurl. The helpers turn UTF-16
 * fields into header text, and bodies and attachments into lines of base64. TZuvoMail collects
 * recipients, bodies and attachment paths; MontarMensagem joins them without changing the object
 * and reads the attached files at that moment. Send has the message complete before it opens a
 * libcurl handle, and LerMensagem then feeds it out in pieces. The object also lists the
 * components to detach when it is destroyed, so one that dies first must be taken off the list.
 */
#include "core/zuvomail.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <ctime>
#include <mutex>
#include <random>

#include "core/boleto.h"
#include "util/files.h"
#include "util/text.h"

namespace tavro {

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters; a rest of one or two bytes is padded with "=". The single
// byte "M" (0x4D) gives the indexes 19 and 16, hence "TQ==".
std::string Base64(std::string_view bytes) {
  std::string r;
  r.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = (uint32_t{static_cast<uint8_t>(bytes[i])} << 16) |
                       (uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8) | static_cast<uint8_t>(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) r.push_back(kBase64[(v >> s) & 63]);
  }
  if (i < bytes.size()) {
    uint32_t v = uint32_t{static_cast<uint8_t>(bytes[i])} << 16;
    if (i + 1 < bytes.size()) v |= uint32_t{static_cast<uint8_t>(bytes[i + 1])} << 8;
    r.push_back(kBase64[(v >> 18) & 63]);
    r.push_back(kBase64[(v >> 12) & 63]);
    r.push_back(i + 1 < bytes.size() ? kBase64[(v >> 6) & 63] : '=');
    r.push_back('=');
  }
  return r;
}

// Base64 in lines of 76 characters, each ended by CR LF, as a MIME body wants it.
std::string Base64Linhas(std::string_view bytes) {
  const std::string b = Base64(bytes);
  std::string r;
  r.reserve(b.size() + b.size() / 76 * 2 + 2);
  for (size_t i = 0; i < b.size(); i += 76) {
    r.append(b, i, 76);
    r += "\r\n";
  }
  return r;
}

// Blanks count as visible and an empty text passes. A UTF-8 byte above 0x7F fails whether char is
// signed or not: it is either negative or too large.
bool AsciiVisivel(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// A header value never carries a line break: a break smuggled in through a subject or a name
// would let the text add headers of its own.
std::string SemQuebras(std::u16string_view texto) {
  std::string r = ToUtf8(texto);
  // Bytes are replaced one for one, so CR LF becomes two blanks. Multi-byte UTF-8 sequences stay
  // whole, as their bytes are all 0x80 or above.
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return r;
}

// Text for a header: as it is when it is plain ASCII, otherwise UTF-8 encoded words of at most
// 75 characters, a UTF-8 sequence never split between two of them.
std::string Cabecalho(std::u16string_view texto) {
  const std::string s = SemQuebras(texto);
  if (AsciiVisivel(s)) return s;
  std::string r;
  size_t i = 0;
  while (i < s.size()) {
    // 45 bytes make 60 base64 characters, and the 12 of the wrapping bring the word to 72, within
    // the limit of 75. The cut then moves back until it stands on the first byte of a sequence.
    size_t fim = std::min(s.size(), i + 45);
    while (fim < s.size() && (static_cast<uint8_t>(s[fim]) & 0xC0) == 0x80) --fim;
    // Readers drop the line break and blank between two encoded words, so the pieces join again
    // without a gap.
    if (!r.empty()) r += "\r\n ";
    r += "=?UTF-8?B?" + Base64(std::string_view(s).substr(i, fim - i)) + "?=";
    i = fim;
  }
  return r;
}

// A display name: quoted when plain ASCII, encoded words otherwise.
std::string NomeExibido(std::u16string_view nome) {
  const std::string s = SemQuebras(nome);
  if (!AsciiVisivel(s)) return Cabecalho(nome);
  std::string r = "\"";
  for (char c : s) {
    // Inside a quoted name a bare quote would end it early and a backslash would swallow the next
    // character.
    if (c == '"' || c == '\\') r.push_back('\\');
    r.push_back(c);
  }
  return r + "\"";
}

// The bare address of "a@b.com" or "Name <a@b.com>"; an address the server could not take
// (blank, a control character, a blank inside it) raises.
std::string EnderecoDe(std::u16string_view email) {
  std::u16string e = Trim(email);
  const size_t abre = e.rfind(u'<');
  bool valido = true;
  if (abre != std::u16string::npos) {
    // "Name <a@b.com>": nothing may follow the closing bracket, or that text would be lost.
    valido = e.back() == u'>';
    e = Trim(std::u16string_view(e).substr(abre + 1, e.size() - abre - 2));
  }
  const std::string s = ToUtf8(e);
  // A comma or semicolon would split one entry into two in an address list. The presence of "@" is
  // not checked here.
  valido = valido && !s.empty() && std::none_of(s.begin(), s.end(), [](char c) {
    return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '<' || c == '>' || c == ',' || c == ';';
  });
  if (!valido) throw Exception(ZuvoStr(u"Endereço de e-mail inválido: \"" + std::u16string(email) + u"\""));
  return s;
}

// The mailbox as a header shows it. A name given separately wins over one written inside the
// address; with neither, the bare address stands alone.
std::string Caixa(const TZuvoMail::Destinatario& d) {
  const std::string endereco = EnderecoDe(d.Email);
  if (!Trim(d.Nome).empty()) return NomeExibido(Trim(d.Nome)) + " <" + endereco + ">";
  // An address given with its own name ("Name <a@b.com>") keeps it.
  const std::u16string e = Trim(d.Email);
  if (e.find(u'<') != std::u16string::npos) {
    const std::u16string nome = Trim(std::u16string_view(e).substr(0, e.rfind(u'<')));
    if (!nome.empty()) {
      // Quotes around the name are taken off first, because NomeExibido adds its own and would
      // escape these as part of the text.
      const bool entreAspas = nome.size() >= 2 && nome.front() == u'"' && nome.back() == u'"';
      return NomeExibido(entreAspas ? std::u16string_view(nome).substr(1, nome.size() - 2) : std::u16string_view(nome)) +
             " <" + endereco + ">";
    }
  }
  return endereco;
}

std::string Lista(const std::vector<TZuvoMail::Destinatario>& lista) {
  std::string r;
  for (const auto& d : lista) {
    // Each further mailbox starts on a folded line: the leading blank marks it as a continuation
    // of the same header.
    if (!r.empty()) r += ",\r\n ";
    r += Caixa(d);
  }
  return r;
}

std::string TipoDoArquivo(std::u16string_view arquivo) {
  std::string ext = ToUtf8(arquivo.substr(std::min(arquivo.size(), arquivo.rfind(u'.') + 1)));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  // Without a dot, rfind gives npos and adding 1 wraps to 0, so the whole name was taken as the
  // extension. Clearing it keeps a file called just "pdf" from passing as one.
  if (arquivo.rfind(u'.') == std::u16string_view::npos) ext.clear();
  if (ext == "pdf") return "application/pdf";
  if (ext == "html" || ext == "htm") return "text/html; charset=UTF-8";
  if (ext == "txt") return "text/plain; charset=UTF-8";
  if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
  if (ext == "png") return "image/png";
  if (ext == "xml") return "application/xml";
  return "application/octet-stream";
}

// The file-name parameter of an attachment: quoted when plain ASCII, in the form of RFC 2231
// (percent-encoded UTF-8) otherwise.
std::string ParametroNome(const char* parametro, std::u16string_view nome) {
  const std::string s = SemQuebras(nome);
  // A name with a quote or backslash takes the encoded form too, so nothing needs escaping here.
  // "ação.pdf" becomes name*=UTF-8''a%C3%A7%C3%A3o.pdf.
  if (AsciiVisivel(s) && s.find_first_of("\"\\") == std::string::npos) return std::string(parametro) + "=\"" + s + "\"";
  std::string r = std::string(parametro) + "*=UTF-8''";
  static constexpr char hex[] = "0123456789ABCDEF";
  for (unsigned char c : s) {
    if (std::isalnum(c) || c == '.' || c == '-' || c == '_') {
      r.push_back(static_cast<char>(c));
    } else {
      r.push_back('%');
      r.push_back(hex[c >> 4]);
      r.push_back(hex[c & 15]);
    }
  }
  return r;
}

// The parts it separates are base64, which has no "_", so a body line cannot match the boundary.
// The counter keeps values apart within the process even if the random numbers repeat.
std::string Fronteira() {
  static std::atomic<unsigned> contador{0};
  std::random_device rd;
  char b[64];
  std::snprintf(b, sizeof b, "=_tavro_%08x%08x_%u", rd(), rd(), contador.fetch_add(1));
  return b;
}

// The day and month names come from tables because strftime would follow the program's locale,
// while mail headers want English. The time is UTC, which is why the offset is fixed.
std::string DataRfc5322() {
  static constexpr const char* dias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t agora = std::time(nullptr);
  std::tm t{};
  gmtime_r(&agora, &t);
  char b[64];
  std::snprintf(b, sizeof b, "%s, %02d %s %04d %02d:%02d:%02d +0000", dias[t.tm_wday % 7], t.tm_mday,
                meses[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return b;
}

// Carries its own headers, the blank line and the body. The body ends in CR LF or is empty, so a
// boundary can follow directly.
std::string ParteTexto(const char* tipo, std::u16string_view texto) {
  return std::string("Content-Type: ") + tipo + "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
         Base64Linhas(ToUtf8(texto));
}

void IniciarCurl() {
  // Concurrent first sends wait here until the one global initialisation is done.
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Reading position in a message that Send owns; the text must outlive the transfer.
struct Leitura {
  const std::string* Texto;
  size_t Posicao;
};

// libcurl calls this repeatedly with a buffer of tamanho * n bytes. Once the text is used up it
// returns 0, which tells libcurl that the upload is complete.
size_t LerMensagem(char* destino, size_t tamanho, size_t n, void* dados) {
  auto* l = static_cast<Leitura*>(dados);
  const size_t k = std::min(tamanho * n, l->Texto->size() - l->Posicao);
  std::memcpy(destino, l->Texto->data() + l->Posicao, k);
  l->Posicao += k;
  return k;
}

}  // namespace

TZuvoMail::~TZuvoMail() {
  // The loop runs over a copy, so that a NaoAvisarDestruicao called during SetMAIL can erase from
  // fAvisar without upsetting it. A component that has since linked another sender is left alone.
  const std::vector<TZuvoBoleto*> avisar = fAvisar;
  for (TZuvoBoleto* b : avisar)
    if (b->MAIL() == this) b->SetMAIL(nullptr);
}

// A component is listed once however often it registers. The pointer is not owned, and the
// destructor follows it, so it must be removed before the component goes away.
void TZuvoMail::AvisarDestruicao(TZuvoBoleto* ABoleto) {
  if (std::find(fAvisar.begin(), fAvisar.end(), ABoleto) == fAvisar.end()) fAvisar.push_back(ABoleto);
}

void TZuvoMail::NaoAvisarDestruicao(TZuvoBoleto* ABoleto) { std::erase(fAvisar, ABoleto); }

// IsHTML, From and FromName keep their values as well, so they carry over to the next message.
void TZuvoMail::Clear() {
  fPara.clear();
  fCC.clear();
  fAnexos.clear();
  fBody.Clear();
  fAltBody.clear();
  fSubject.clear();
}

void TZuvoMail::AddAddress(const std::u16string& Email, const std::u16string& Name) {
  // Called for its exception alone: a bad address is refused before it enters the list.
  EnderecoDe(Email);
  fPara.push_back({Email, Name});
}

void TZuvoMail::AddCC(const std::u16string& Email, const std::u16string& Name) {
  EnderecoDe(Email);
  fCC.push_back({Email, Name});
}

void TZuvoMail::AddAttachment(const std::u16string& FileName, const std::u16string& Description,
                              TMailAttachmentDisposition Disposition) {
  fAnexos.push_back({FileName, Description, Disposition});
}

std::string TZuvoMail::MontarMensagem() const {
  if (Trim(fFrom).empty()) throw Exception(ZuvoStr(u"Remetente do e-mail não informado"));
  if (fPara.empty() && fCC.empty()) throw Exception(ZuvoStr(u"Nenhum destinatário do e-mail informado"));

  std::string m = "Date: " + DataRfc5322() + "\r\n";
  m += "From: " + Caixa({fFrom, fFromName}) + "\r\n";
  if (!fPara.empty()) m += "To: " + Lista(fPara) + "\r\n";
  if (!fCC.empty()) m += "Cc: " + Lista(fCC) + "\r\n";
  m += "Subject: " + Cabecalho(fSubject) + "\r\n";
  const std::string remetente = EnderecoDe(fFrom);
  const size_t arroba = remetente.rfind('@');
  // The boundary text serves as a unique id once its leading "=_" is cut. The domain is the
  // sender's, or localhost when the address has no "@".
  m += "Message-ID: <" + Fronteira().substr(2) + "@" +
       (arroba == std::string::npos ? std::string("localhost") : remetente.substr(arroba + 1)) + ">\r\n";
  m += "MIME-Version: 1.0\r\n";

  // The text: HTML with its plain alternative, or plain text alone.
  const std::u16string corpo = fBody.Count() > 0 ? fBody.Text() : std::u16string();
  // This block starts with its own Content-Type, so it can either complete the main headers or
  // stand as the first part of a multipart/mixed message.
  std::string texto;
  if (fIsHTML && !corpo.empty()) {
    const std::string f = Fronteira();
    texto = "Content-Type: multipart/alternative; boundary=\"" + f + "\"\r\n\r\n";
    // The order matters: readers show the last alternative they understand, so the HTML must come
    // after the plain text.
    texto += "--" + f + "\r\n" + ParteTexto("text/plain", fAltBody);
    texto += "--" + f + "\r\n" + ParteTexto("text/html", corpo);
    texto += "--" + f + "--\r\n";
  } else {
    texto = ParteTexto("text/plain", corpo.empty() ? std::u16string_view(fAltBody) : std::u16string_view(corpo));
  }

  if (fAnexos.empty()) return m + texto;

  // A boundary of its own, since the text part may already hold an inner multipart that uses
  // another.
  const std::string f = Fronteira();
  m += "Content-Type: multipart/mixed; boundary=\"" + f + "\"\r\n\r\n";
  m += "--" + f + "\r\n" + texto;
  for (const Anexo& a : fAnexos) {
    // Checked while composing, so a file removed after AddAttachment raises before any connection
    // is made.
    if (!FileExists(a.Arquivo)) throw Exception(ZuvoStr(u"Arquivo anexo não encontrado: " + a.Arquivo));
    // The description, when given, replaces the file name, and the content type follows the
    // extension of the name chosen.
    const std::u16string nome = Trim(a.Descricao).empty() ? ExtractFileName(a.Arquivo) : Trim(a.Descricao);
    m += "--" + f + "\r\n";
    m += "Content-Type: " + TipoDoArquivo(nome) + "; " + ParametroNome("name", nome) + "\r\n";
    m += std::string("Content-Disposition: ") +
         (a.Disposicao == TMailAttachmentDisposition::adInline ? "inline" : "attachment") + "; " +
         ParametroNome("filename", nome) + "\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += Base64Linhas(LoadBytesFromFile(a.Arquivo));
  }
  m += "--" + f + "--\r\n";
  return m;
}

void TZuvoMail::Send() {
  const std::string host = SemQuebras(Trim(fHost));
  if (host.empty()) throw Exception(ZuvoStr(u"Servidor SMTP do e-mail não informado"));
  // These characters would change how the URL built below is divided: "a@b", for instance, would
  // be read as a user and a host.
  if (host.find_first_of(" /?#@") != std::string::npos)
    throw Exception(ZuvoStr(u"Servidor SMTP do e-mail inválido: " + fHost));
  // Composed first, so an error in the message raises while there is no libcurl handle or list to
  // free.
  const std::string mensagem = MontarMensagem();

  IniciarCurl();
  CURL* curl = curl_easy_init();
  if (!curl) throw Exception(ZuvoStr(u"Erro ao enviar e-mail: não foi possível iniciar o envio"));
  curl_slist* destinos = nullptr;
  for (const auto* lista : {&fPara, &fCC})
    for (const Destinatario& d : *lista) destinos = curl_slist_append(destinos, ("<" + EnderecoDe(d.Email) + ">").c_str());

  const std::string url = std::string(fSSL ? "smtps://" : "smtp://") + host + ":" + std::to_string(fPort);
  const std::string de = "<" + EnderecoDe(fFrom) + ">";
  const std::string usuario = ToUtf8(fUsername), senha = ToUtf8(fPassword);
  Leitura leitura{&mensagem, 0};
  char erro[CURL_ERROR_SIZE] = {};
  // Zero or less falls back to 60 seconds. The type is long because curl_easy_setopt is variadic
  // and reads a long for these options.
  const long segundos = fTimeout > 0 ? fTimeout : 60;

  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // Keeps libcurl from using signals for its timeouts, which would disturb a host program with
  // several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, segundos);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, segundos);
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, de.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destinos);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, LerMensagem);
  // libcurl keeps just the pointers to leitura, erro and destinos, so all three must live until
  // the transfer ends.
  curl_easy_setopt(curl, CURLOPT_READDATA, &leitura);
  // Without a user name no login is attempted, even if a password is set.
  if (!usuario.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, usuario.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, senha.c_str());
  }
  // CURLUSESSL_ALL makes the send fail if the server cannot switch to TLS, instead of going on in
  // plain text.
  if (fTLS && !fSSL) curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));

  const CURLcode r = curl_easy_perform(curl);
  curl_slist_free_all(destinos);
  curl_easy_cleanup(curl);
  if (r != CURLE_OK) {
    // The buffer holds the more exact reason when libcurl wrote one; otherwise the general text
    // for the code is used. It is a local array, so it can still be read after the cleanup.
    const std::string motivo = erro[0] ? erro : curl_easy_strerror(r);
    throw Exception(ZuvoStr(u"Erro ao enviar e-mail: " + FromUtf8(motivo)));
  }
}

}  // namespace tavro
