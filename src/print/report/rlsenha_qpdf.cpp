// The encryption itself, kept apart from the rest of the library: qpdf's headers do not compile
// as C++20 under clang with this standard library (a vector of a class still incomplete), so this
// file includes only them and the standard library and is built as C++17 under clang.

// Only std::shared_ptr is used; the old PointerHolder stays out of it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>

namespace tavro::qpdfsenha {

// Answers the encrypted PDF, or an empty text with the reason in `erro`.
std::string Proteger(const std::string& pdf, const std::string& senha, std::string& erro) {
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
    erro = e.what();
    return {};
  }
}

}  // namespace tavro::qpdfsenha
