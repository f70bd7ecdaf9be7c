#pragma once
// The PDF's standard security handler at its strongest, AES-256 (revision 6), for one password
// that opens the document and owns it too. The writer encrypts each string and stream with it as
// it writes them, so that a protected document is written as it is made, as any other is.

#include <memory>
#include <string>
#include <string_view>

namespace tavro {

namespace qpdfsenha {
class Aes;
}

class TRLCifraPdf {
 public:
  // Raises "Falha ao proteger o PDF com senha: <reason>" when the keys cannot be made.
  explicit TRLCifraPdf(const std::u16string& senha);
  ~TRLCifraPdf();
  TRLCifraPdf(const TRLCifraPdf&) = delete;
  TRLCifraPdf& operator=(const TRLCifraPdf&) = delete;

  // The /Encrypt dictionary.
  std::string Dicionario() const;
  // Bytes of a string or a stream encrypted: a random vector, then the bytes in AES-256 CBC with
  // PKCS#7 padding.
  std::string Cifrar(std::string_view dados);
  // Random bytes, for the document's identifier.
  static std::string Aleatorio(size_t n);

 private:
  std::shared_ptr<qpdfsenha::Aes> fAes;
  std::string fO, fU, fOE, fUE, fPerms;
  int fP = 0;
};

}  // namespace tavro
