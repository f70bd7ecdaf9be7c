// PDF protected by a password: the document is encrypted (AES-256) so that a reader asks for the
// password before it shows anything.

#include <string>

#include "print/report/rlexport.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace qpdfsenha {
std::string Proteger(const std::string& pdf, const std::string& senha, std::string& erro);
// The PDF with the inversion that Adobe's CMYK JPEGs need written into their images (the same
// bytes when it has none), or an empty text with the reason in `erro`.
std::string InverterCmykAdobe(const std::string& pdf, std::string& erro);
}

std::string RLProtegerPDF(const std::string& pdf, const std::u16string& Senha) {
  std::string erro;
  std::string protegido = qpdfsenha::Proteger(pdf, ToUtf8(Senha), erro);
  if (protegido.empty()) {
    if (erro.empty()) erro = "nenhum documento gerado";
    throw Exception(ZuvoStr(u"Falha ao proteger o PDF com senha: " + FromUtf8(erro)));
  }
  return protegido;
}

std::string RLInverterCmykAdobe(const std::string& pdf) {
  std::string erro;
  std::string r = qpdfsenha::InverterCmykAdobe(pdf, erro);
  if (r.empty()) throw Exception(Format(ZuvoStr(u"Falha ao gerar a impressão: %s"), {FromUtf8(erro)}));
  return r;
}

}  // namespace tavro
