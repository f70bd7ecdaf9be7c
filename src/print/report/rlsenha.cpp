// PDF protected by a password: the document is encrypted (AES-256) so that a reader asks for the
// password before it shows anything.

// Only std::shared_ptr is used; the old PointerHolder stays out of it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

#include "print/report/rlexport.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

std::string RLProtegerPDF(const std::string& pdf, const std::u16string& Senha) {
  const std::string senha = ToUtf8(Senha);
  try {
    QPDF documento;
    documento.setSuppressWarnings(true);
    documento.processMemoryFile("boleto", pdf.data(), pdf.size());
    QPDFWriter escritor(documento);
    escritor.setOutputMemory();
    // The owner password is the same: an empty one would open the document without any password.
    // Whoever knows the password may do everything with the boleto, printing above all.
    escritor.setR6EncryptionParameters(senha.c_str(), senha.c_str(), true, true, true, true, true, true, qpdf_r3p_full,
                                       true);
    escritor.write();
    const std::shared_ptr<Buffer> saida = escritor.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(saida->getBuffer()), saida->getSize());
  } catch (const std::exception& e) {
    throw Exception(ZuvoStr(u"Falha ao proteger o PDF com senha: " + FromUtf8(e.what())));
  }
}

}  // namespace tavro
