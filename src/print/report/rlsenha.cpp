// PDF protected by a password: the document is encrypted (AES-256) so that a reader asks for the
// password before it shows anything.

#include <cstring>
#include <string>

#include "print/report/rlcifra.h"
#include "print/report/rlexport.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace qpdfsenha {
// Signatures must match the definitions in rlsenha_qpdf.cpp, built apart as C++17; a differing
// return type alone would still link, as it is not part of the symbol name.
std::string Proteger(const std::string& pdf, const std::string& senha, std::string& erro);
bool Chaves(const std::string& senha, std::string& chave, std::string& O, std::string& U, std::string& OE,
            std::string& UE, std::string& Perms, int& P, std::string& erro);
void Aleatorio(unsigned char* dados, size_t n);
// Aes stays incomplete here: the shared_ptr carries the deleter from where it was made, so this
// file can hold and destroy one.
std::shared_ptr<Aes> NovoAes(const std::string& chave);
void CifrarCbc(Aes& aes, const unsigned char* iv, unsigned char* dados, size_t blocos);
}  // namespace qpdfsenha

namespace {
[[noreturn]] void FalhaSenha(std::string erro) {
  if (erro.empty()) erro = "nenhum documento gerado";
  throw Exception(ZuvoStr(u"Falha ao proteger o PDF com senha: " + FromUtf8(erro)));
}
}  // namespace

std::string RLProtegerPDF(const std::string& pdf, const std::u16string& Senha) {
  std::string erro;
  std::string protegido = qpdfsenha::Proteger(pdf, ToUtf8(Senha), erro);
  if (protegido.empty()) FalhaSenha(erro);
  return protegido;
}

TRLCifraPdf::TRLCifraPdf(const std::u16string& senha) {
  std::string chave, erro;
  if (!qpdfsenha::Chaves(ToUtf8(senha), chave, fO, fU, fOE, fUE, fPerms, fP, erro)) FalhaSenha(erro);
  fAes = qpdfsenha::NovoAes(chave);
}

TRLCifraPdf::~TRLCifraPdf() = default;

namespace {
std::string Hex(const std::string& s) {
  static const char kHex[] = "0123456789abcdef";
  std::string r = "<";
  for (const char c : s) {
    // Without the cast, bytes from 0x80 up would be negative indexes where char is signed.
    r.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
    r.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
  }
  return r + ">";
}
}  // namespace

std::string TRLCifraPdf::Dicionario() const {
  return "<< /CF << /StdCF << /AuthEvent /DocOpen /CFM /AESV3 /Length 32 >> >> /Filter /Standard /Length 256 /O " +
         Hex(fO) + " /OE " + Hex(fOE) + " /P " + std::to_string(fP) + " /Perms " + Hex(fPerms) +
         " /R 6 /StmF /StdCF /StrF /StdCF /U " + Hex(fU) + " /UE " + Hex(fUE) + " /V 5 >>";
}

std::string TRLCifraPdf::Aleatorio(size_t n) {
  std::string r(n, '\0');
  qpdfsenha::Aleatorio(reinterpret_cast<unsigned char*>(r.data()), n);
  return r;
}

std::string TRLCifraPdf::Cifrar(std::string_view dados) {
  // One block beyond the whole ones, so there is padding even at a multiple of 16: 20 bytes take 2
  // blocks, 32 take 3, none takes 1.
  const size_t blocos = dados.size() / 16 + 1;
  std::string r = Aleatorio(16);
  // The first 16 bytes stay as the random vector, which a reader needs in the clear to decrypt;
  // the blocks follow it.
  r.resize(16 * (blocos + 1));
  auto* p = reinterpret_cast<unsigned char*>(r.data());
  std::memcpy(p + 16, dados.data(), dados.size());
  // Each padding byte holds the padding's length, 1 to 16, which tells a reader how many to drop:
  // 20 bytes in 2 blocks get twelve bytes of value 12.
  const auto enchimento = static_cast<unsigned char>(16 * blocos - dados.size());
  std::memset(p + 16 + dados.size(), enchimento, enchimento);
  qpdfsenha::CifrarCbc(*fAes, p, p + 16, blocos);
  return r;
}

}  // namespace tavro
