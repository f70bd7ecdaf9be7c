// Sending boletos by e-mail: the message is composed on the linked mail sender, with the PDF
// (or HTML) that the linked print driver writes attached.

#include <string>
#include <vector>

#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/zuvomail.h"
#include "util/files.h"
#include "util/text.h"
#include "util/xmlhtml.h"

namespace tavro {

namespace {

// The addresses of a recipient text: split at ";" when there is one, otherwise at ",". A
// separator between double quotes belongs to the address ('"Silva, J." <j@x.com>'); an address
// that is wholly quoted loses its quotes. Blanks around an address and empty pieces are dropped.
std::vector<std::u16string> SepararEnderecos(std::u16string_view sPara) {
  const char16_t separador = sPara.find(u';') != std::u16string_view::npos ? u';' : u',';
  std::vector<std::u16string> enderecos;
  std::u16string atual;
  bool entreAspas = false;
  auto fechar = [&] {
    std::u16string e = Trim(atual);
    if (e.size() >= 2 && e.front() == u'"' && e.back() == u'"' && e.find(u'"', 1) == e.size() - 1)
      e = Trim(std::u16string_view(e).substr(1, e.size() - 2));
    if (!e.empty()) enderecos.push_back(std::move(e));
    atual.clear();
  };
  for (char16_t c : sPara) {
    if (c == u'"') entreAspas = !entreAspas;
    if (c == separador && !entreAspas)
      fechar();
    else
      atual.push_back(c);
  }
  fechar();
  return enderecos;
}

}  // namespace

void TZuvoBoleto::EnviarEmail(const std::u16string& sPara, const std::u16string& sAssunto, const TStringList* sMensagem,
                              bool EnviaPDF, const TStringList* sCC, const TStringList* Anexos) {
  if (!fMAIL) throw Exception(ZuvoStr(u"Componente ZuvoMail não associado"));
  TZuvoMail& mail = *fMAIL;

  mail.Clear();
  for (const std::u16string& endereco : SepararEnderecos(sPara)) mail.AddAddress(endereco);

  mail.SetSubject(sAssunto);
  if (sMensagem) {
    if (mail.IsHTML()) {
      mail.Body().Clear();
      mail.Body().AddStrings(*sMensagem);
    }
    mail.SetAltBody(StripHTML(sMensagem->Text()));
  }

  mail.ClearAttachments();
  std::u16string arquivo;
  if (EnviaPDF) {
    GerarPDF();
    TZuvoBoletoFCClass& fc = *fZuvoBoletoFC;
    // The driver names a single title's PDF after it only when asked to; otherwise that PDF went
    // to the output file, and attaching a name that was never written would fail the send.
    const int indice = fc.IndiceImprimirIndividual();
    arquivo = indice >= 0 && fc.CalcularNomeArquivoPDFIndividual()
                  ? fc.GetNomeArquivoPdfIndividual(fc.NomeArquivo(), indice)
                  : fc.NomeArquivo();
  } else {
    GerarHTML();
    arquivo = fZuvoBoletoFC->NomeArquivo();
  }
  mail.AddAttachment(arquivo, ExtractFileName(arquivo), TMailAttachmentDisposition::adInline);

  if (sCC)
    for (const std::u16string& copia : *sCC)
      if (!Trim(copia).empty()) mail.AddCC(Trim(copia));
  if (Anexos)
    for (const std::u16string& anexo : *Anexos)
      if (!Trim(anexo).empty()) mail.AddAttachment(anexo, ExtractFileName(anexo));

  mail.Send();
}

}  // namespace tavro
