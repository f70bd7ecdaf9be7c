#include "core/linhas_retorno.h"

#include <cstring>
#include <optional>
#include <utility>

#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

// Where the bytes are: kept in memory (a stream's), or a file mapped.
struct TLinhasRetorno::Origem {
  std::string bytes;
  std::optional<TArquivoMapeado> arquivo;
  std::string_view dados;
};

namespace {

// The pages behind the reading are given back once this many bytes were passed, keeping the last
// stretch read (a reader may look back at the detail before).
constexpr uint64_t kPassoDispensa = uint64_t{8} << 20;
constexpr uint64_t kMantidos = uint64_t{1} << 20;

bool ComMarca(std::string_view bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

}  // namespace

TLinhasRetorno::TLinhasRetorno(const TStringList& linhas) : fLista(&linhas) {
  fQuantas = static_cast<size_t>(linhas.Count());
}

TLinhasRetorno::TLinhasRetorno(std::vector<std::u16string> linhas) : fProntas(std::move(linhas)) {
  fQuantas = fProntas.size();
}

TLinhasRetorno::TLinhasRetorno(TLinhasRetorno&&) noexcept = default;
TLinhasRetorno& TLinhasRetorno::operator=(TLinhasRetorno&&) noexcept = default;
TLinhasRetorno::~TLinhasRetorno() = default;

TLinhasRetorno TLinhasRetorno::DosBytes(std::string bytes) {
  if (ComMarca(bytes)) return TLinhasRetorno(SplitTextLines(DecodeTextBytes(bytes)));
  TLinhasRetorno linhas;
  linhas.fOrigem = std::make_unique<Origem>();
  linhas.fOrigem->bytes = std::move(bytes);
  linhas.fOrigem->dados = linhas.fOrigem->bytes;
  linhas.Divide(linhas.fOrigem->dados);
  return linhas;
}

TLinhasRetorno TLinhasRetorno::DoArquivo(std::u16string_view nome) {
  TArquivoMapeado arquivo(nome);
  if (ComMarca(arquivo.Bytes())) return TLinhasRetorno(SplitTextLines(DecodeTextBytes(arquivo.Bytes())));
  TLinhasRetorno linhas;
  linhas.fOrigem = std::make_unique<Origem>();
  linhas.fOrigem->arquivo.emplace(std::move(arquivo));
  linhas.fOrigem->dados = linhas.fOrigem->arquivo->Bytes();
  linhas.Divide(linhas.fOrigem->dados);
  return linhas;
}

void TLinhasRetorno::Divide(std::string_view bytes) {
  const char* const base = bytes.data();
  const size_t n = bytes.size();
  // Room for lines of return records is made at once (a hint only).
  fInicio.reserve(std::min<size_t>(n / 240 + 1, size_t{1} << 26));
  fTamanho.reserve(fInicio.capacity());
  auto acrescenta = [&](size_t inicio, size_t fim) {
    if (fim - inicio > UINT32_MAX) throw Exception(u"Arquivo de retorno com uma linha de mais de 4 GB");
    fInicio.push_back(inicio);
    fTamanho.push_back(static_cast<uint32_t>(fim - inicio));
  };
  // The next CR and the next LF, each searched again only once passed.
  const char* cr = n > 0 ? static_cast<const char*>(std::memchr(base, '\r', n)) : nullptr;
  const char* lf = n > 0 ? static_cast<const char*>(std::memchr(base, '\n', n)) : nullptr;
  size_t inicio = 0;
  uint64_t dispensado = 0;
  while (cr != nullptr || lf != nullptr) {
    const char* quebra = cr == nullptr ? lf : lf == nullptr ? cr : std::min(cr, lf);
    const size_t pos = static_cast<size_t>(quebra - base);
    acrescenta(inicio, pos);
    inicio = pos + (quebra == cr && lf == cr + 1 ? 2 : 1);
    if (cr != nullptr && cr < base + inicio)
      cr = static_cast<const char*>(std::memchr(base + inicio, '\r', n - inicio));
    if (lf != nullptr && lf < base + inicio)
      lf = static_cast<const char*>(std::memchr(base + inicio, '\n', n - inicio));
    if (fOrigem->arquivo && inicio - dispensado > kPassoDispensa) {
      fOrigem->arquivo->Dispensa(dispensado, inicio);
      dispensado = inicio;
    }
  }
  if (inicio < n) acrescenta(inicio, n);
  if (fOrigem->arquivo) fOrigem->arquivo->Dispensa(dispensado, n);
  fQuantas = fInicio.size();
}

size_t TLinhasRetorno::Checa(int i) const {
  const size_t quantas = fLista != nullptr ? static_cast<size_t>(fLista->Count()) : fQuantas;
  if (i < 0 || static_cast<size_t>(i) >= quantas) RaiseListIndexError(i);
  return static_cast<size_t>(i);
}

std::string_view TLinhasRetorno::Bytes(size_t i) const {
  return fOrigem->dados.substr(fInicio[i], fTamanho[i]);
}

std::u16string TLinhasRetorno::operator[](int i) const {
  std::u16string linha;
  Linha(i, linha);
  return linha;
}

void TLinhasRetorno::Linha(int i, std::u16string& destino) const {
  const size_t k = Checa(i);
  if (fLista != nullptr) {
    destino = (*fLista)[i];
  } else if (fOrigem == nullptr) {
    destino = fProntas[k];
  } else {
    AnsiToNativeString(Bytes(k), destino);
    if (fOrigem->arquivo && fInicio[k] > fDispensadoAte + kPassoDispensa + kMantidos) {
      fOrigem->arquivo->Dispensa(fDispensadoAte, fInicio[k] - kMantidos);
      fDispensadoAte = fInicio[k] - kMantidos;
    }
  }
  fEntregues[fProxima++ % fEntregues.size()] = {destino.data(), destino.size(), i};
}

size_t TLinhasRetorno::Tamanho(int i) const {
  const size_t k = Checa(i);
  if (fLista != nullptr) return (*fLista)[i].size();
  return fOrigem == nullptr ? fProntas[k].size() : fTamanho[k];
}

bool TLinhasRetorno::TemRegistro(int i) const {
  const size_t k = Checa(i);
  if (fOrigem == nullptr) {
    for (const char16_t c : fLista != nullptr ? (*fLista)[i] : fProntas[k])
      if (c > u' ' && c != 0x7F) return true;
    return false;
  }
  // Every byte above 0x7F is a character above the blank in the code page.
  for (const char c : Bytes(k))
    if (static_cast<unsigned char>(c) > 0x20 && c != 0x7F) return true;
  return false;
}

bool TLinhasRetorno::Igual(int i, std::u16string_view texto) const {
  const size_t k = Checa(i);
  if (fOrigem == nullptr) return (fLista != nullptr ? (*fLista)[i] : fProntas[k]) == texto;
  const std::string_view bytes = Bytes(k);
  if (bytes.size() != texto.size()) return false;
  for (size_t j = 0; j < bytes.size(); ++j)
    if (AnsiParaUnidade(static_cast<unsigned char>(bytes[j])) != texto[j]) return false;
  return true;
}

int TLinhasRetorno::IndiceDoEndereco(const char16_t* p) const {
  const std::less<const char16_t*> antes;
  // The newest first: an address a freed text had may be a newer one's now.
  for (size_t k = 1; k <= fEntregues.size() && k <= fProxima; ++k) {
    const Entregue& e = fEntregues[(fProxima - k) % fEntregues.size()];
    if (e.dados != nullptr && !antes(p, e.dados) && !antes(e.dados + e.tamanho, p)) return e.indice;
  }
  return -1;
}

}  // namespace tavro
