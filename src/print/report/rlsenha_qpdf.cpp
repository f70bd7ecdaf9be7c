// The encryption itself, kept apart from the rest of the library: qpdf's headers do not compile
// as C++20 under clang with this standard library (a vector of a class still incomplete), so this
// file includes only them and the standard library and is built as C++17 under clang.

// Only std::shared_ptr is used; the old PointerHolder stays out of it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>

namespace tavro {
// Whether the bytes are a JPEG of four components that carries Adobe's APP14 marker: Adobe's
// programs write such CMYK (and YCCK) files with every component inverted.
bool RLJpegCmykAdobe(const std::string& j);
}  // namespace tavro

namespace tavro::qpdfsenha {

namespace {

// The bytes of a buffer qpdf hands back.
std::string Bytes(Buffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getBuffer()), buffer.getSize());
}

// The PDF in memory, read without qpdf's warnings on the standard error of the host's process.
void Abre(QPDF& documento, const std::string& pdf) {
  documento.setSuppressWarnings(true);
  documento.processMemoryFile("boleto", pdf.data(), pdf.size());
}

// The document written to memory, after `ajusta` has set what it needs on the writer.
template <class Ajuste>
std::string Grava(QPDF& documento, Ajuste ajusta) {
  QPDFWriter escritor(documento);
  escritor.setOutputMemory();
  ajusta(escritor);
  escritor.write();
  return Bytes(*escritor.getBufferSharedPointer());
}

}  // namespace

// Answers the encrypted PDF, or an empty text with the reason in `erro`.
std::string Proteger(const std::string& pdf, const std::string& senha, std::string& erro) {
  try {
    QPDF documento;
    Abre(documento, pdf);
    return Grava(documento, [&senha](QPDFWriter& escritor) {
      // The owner password is the same: an empty one would open the document without any password.
      // Whoever knows the password may do everything with the boleto, printing above all.
      escritor.setR6EncryptionParameters(senha.c_str(), senha.c_str(), true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
    });
  } catch (const std::exception& e) {
    erro = e.what();
    return {};
  }
}

}  // namespace tavro::qpdfsenha

namespace tavro {

bool RLJpegCmykAdobe(const std::string& j) {
  if (j.size() < 4 || static_cast<unsigned char>(j[0]) != 0xFF || static_cast<unsigned char>(j[1]) != 0xD8) return false;
  bool adobe = false;
  int componentes = 0;
  size_t p = 2;
  while (p + 4 <= j.size()) {
    if (static_cast<unsigned char>(j[p]) != 0xFF) return false;
    const unsigned char m = static_cast<unsigned char>(j[p + 1]);
    if (m == 0xFF) {
      ++p;
      continue;
    }
    if (m == 0xD9 || m == 0xDA) break;
    const size_t tamanho = static_cast<size_t>(static_cast<unsigned char>(j[p + 2])) << 8 |
                           static_cast<unsigned char>(j[p + 3]);
    if (tamanho < 2 || p + 2 + tamanho > j.size()) return false;
    if (m == 0xEE && tamanho >= 7 && j.compare(p + 4, 5, "Adobe") == 0) adobe = true;
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC && tamanho >= 8)
      componentes = static_cast<unsigned char>(j[p + 9]);
    p += 2 + tamanho;
  }
  return adobe && componentes == 4;
}

}  // namespace tavro

namespace tavro::qpdfsenha {

std::string InverterCmykAdobe(const std::string& pdf, std::string& erro) {
  try {
    QPDF documento;
    Abre(documento, pdf);
    bool mudou = false;
    for (QPDFObjectHandle o : documento.getAllObjects()) {
      if (!o.isStream()) continue;
      QPDFObjectHandle d = o.getDict();
      if (!d.getKey("/Subtype").isNameAndEquals("/Image") || !d.getKey("/Filter").isNameAndEquals("/DCTDecode") ||
          !d.getKey("/ColorSpace").isNameAndEquals("/DeviceCMYK") || d.hasKey("/Decode"))
        continue;
      const std::shared_ptr<Buffer> dados = o.getRawStreamData();
      if (!RLJpegCmykAdobe(Bytes(*dados))) continue;
      d.replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
      mudou = true;
    }
    if (!mudou) return pdf;
    return Grava(documento, [](QPDFWriter&) {});
  } catch (const std::exception& e) {
    erro = e.what();
    return {};
  }
}

}  // namespace tavro::qpdfsenha
