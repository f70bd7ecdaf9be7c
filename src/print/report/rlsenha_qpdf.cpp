// The encryption itself, kept apart from the rest of the library: qpdf's headers do not compile
// as C++20 under clang with this standard library (a vector of a class still incomplete), so this
// file includes only them and the standard library and is built as C++17 under clang.

// Only std::shared_ptr is used; the old PointerHolder stays out of it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFCryptoImpl.hh>
#include <qpdf/QPDFCryptoProvider.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <cstring>
#include <exception>
#include <memory>
#include <string>

namespace tavro::qpdfsenha {

namespace {

// The bytes of a buffer qpdf hands back.
std::string Bytes(Buffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getBuffer()), buffer.getSize());
}

}  // namespace

// Whoever knows the password may do everything with the boleto, printing above all: every
// permission is granted (the value qpdf writes when all are allowed).
constexpr int kPermissoes = -4;

// Answers the encrypted PDF, or an empty text with the reason in `erro`. For the documents the
// drawing library writes (a face that is no TrueType font): the library's own PDFs are encrypted
// as they are written.
std::string Proteger(const std::string& pdf, const std::string& senha, std::string& erro) {
  try {
    QPDF documento;
    documento.setSuppressWarnings(true);
    documento.processMemoryFile("boleto", pdf.data(), pdf.size());
    QPDFWriter escritor(documento);
    escritor.setOutputMemory();
    // The owner password is the same: an empty one would open the document without any password.
    escritor.setR6EncryptionParameters(senha.c_str(), senha.c_str(), true, true, true, true, true, true,
                                       qpdf_r3p_full, true);
    escritor.write();
    return Bytes(*escritor.getBufferSharedPointer());
  } catch (const std::exception& e) {
    erro = e.what();
    return {};
  }
}

// The file key and the entries of the /Encrypt dictionary of AES-256 (revision 6) for a password
// that opens the document and owns it too; false with the reason in `erro`.
bool Chaves(const std::string& senha, std::string& chave, std::string& O, std::string& U, std::string& OE,
            std::string& UE, std::string& Perms, int& P, std::string& erro) {
  try {
    P = kPermissoes;
    QPDF::compute_encryption_parameters_V5(senha.c_str(), senha.c_str(), 5, 6, 32, P, true, "", chave, O, U, OE, UE,
                                           Perms);
    return true;
  } catch (const std::exception& e) {
    erro = e.what();
    return false;
  }
}

void Aleatorio(unsigned char* dados, size_t n) { QUtil::initializeWithRandomBytes(dados, n); }

// AES-256 in CBC mode through qpdf's cipher, whichever library provides it.
class Aes {
 public:
  explicit Aes(const std::string& chave) : fChave(chave), fImpl(QPDFCryptoProvider::getImpl()) {}
  // `blocos` 16-byte blocks in place, chained from the vector `iv`.
  void Cbc(const unsigned char* iv, unsigned char* dados, size_t blocos) {
    unsigned char cadeia[16];
    std::memcpy(cadeia, iv, 16);
    fImpl->rijndael_init(true, reinterpret_cast<const unsigned char*>(fChave.data()), fChave.size(), true, cadeia);
    unsigned char saida[16];
    for (size_t b = 0; b < blocos; ++b) {
      fImpl->rijndael_process(dados + 16 * b, saida);
      std::memcpy(dados + 16 * b, saida, 16);
    }
    fImpl->rijndael_finalize();
  }

 private:
  std::string fChave;
  std::shared_ptr<QPDFCryptoImpl> fImpl;
};

std::shared_ptr<Aes> NovoAes(const std::string& chave) { return std::make_shared<Aes>(chave); }
void CifrarCbc(Aes& aes, const unsigned char* iv, unsigned char* dados, size_t blocos) { aes.Cbc(iv, dados, blocos); }

}  // namespace tavro::qpdfsenha
