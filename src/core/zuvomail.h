#pragma once
// TZuvoMail: a small e-mail sender. It composes one MIME message (plain text, or HTML with its
// plain alternative, and attachments) and hands it to an SMTP server through libcurl.

#include <string>
#include <vector>

#include "core/property.h"
#include "util/stringlist.h"

namespace tavro {

class TZuvoBoleto;

// How an attachment asks to be shown: as part of the message, or as a file to save.
enum class TMailAttachmentDisposition { adAttachment, adInline };

class TZuvoMail {
 public:
  TZuvoMail() = default;
  // Components that link this sender forget it.
  ~TZuvoMail();
  TZuvoMail(const TZuvoMail&) = delete;
  TZuvoMail& operator=(const TZuvoMail&) = delete;

  // ---- Server and sender ----
  ZUVO_PROPERTY(std::u16string, Host, {})
  ZUVO_PROPERTY(int, Port, 25)
  ZUVO_PROPERTY(std::u16string, Username, {})
  ZUVO_PROPERTY(std::u16string, Password, {})
  // SSL: the connection is TLS from the start (usually port 465). TLS: the session must switch
  // to TLS (STARTTLS) before anything is sent; without both, plain text is sent.
  ZUVO_PROPERTY(bool, SSL, false)
  ZUVO_PROPERTY(bool, TLS, false)
  // Seconds a send may take, connection included.
  ZUVO_PROPERTY(int, Timeout, 60)
  ZUVO_PROPERTY(std::u16string, From, {})
  ZUVO_PROPERTY(std::u16string, FromName, {})

  // ---- The message ----
  ZUVO_PROPERTY(std::u16string, Subject, {})
  // With IsHTML the body is HTML and AltBody its plain version; otherwise the body is plain text
  // (AltBody when the body is empty).
  ZUVO_PROPERTY(bool, IsHTML, false)
  ZUVO_PROPERTY(std::u16string, AltBody, {})

 public:
  TStringList& Body() { return fBody; }
  const TStringList& Body() const { return fBody; }

  // Forgets recipients, copies, subject, bodies and attachments; the server settings stay.
  void Clear();
  // An address ("a@b.com" or "Name <a@b.com>"), optionally with a display name.
  void AddAddress(const std::u16string& Email, const std::u16string& Name = {});
  void AddCC(const std::u16string& Email, const std::u16string& Name = {});
  void ClearAttachments() { fAnexos.clear(); }
  // The file is read when the message is sent; Description names it in the message.
  void AddAttachment(const std::u16string& FileName, const std::u16string& Description = {},
                     TMailAttachmentDisposition Disposition = TMailAttachmentDisposition::adInline);

  struct Destinatario {
    std::u16string Email;
    std::u16string Nome;
  };
  struct Anexo {
    std::u16string Arquivo;
    std::u16string Descricao;
    TMailAttachmentDisposition Disposicao;
  };
  const std::vector<Destinatario>& Addresses() const { return fPara; }
  const std::vector<Destinatario>& CC() const { return fCC; }
  const std::vector<Anexo>& Attachments() const { return fAnexos; }

  // The whole message as it goes to the server (headers and MIME body, CR LF lines).
  std::string MontarMensagem() const;
  // Sends the message; a failure raises "Erro ao enviar e-mail: " and the transport's reason.
  void Send();

  // Destruction notices of the components that link this sender.
  void AvisarDestruicao(TZuvoBoleto* ABoleto);
  void NaoAvisarDestruicao(TZuvoBoleto* ABoleto);

 private:
  TStringList fBody;
  std::vector<Destinatario> fPara;
  std::vector<Destinatario> fCC;
  std::vector<Anexo> fAnexos;
  std::vector<TZuvoBoleto*> fAvisar;
};

}  // namespace tavro
