#include "core/linhas_retorno.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

// Where the bytes are: kept in memory (a stream's), or in a file read a stretch at a time.
struct TLinhasRetorno::Origem {
  std::string bytes;
  std::optional<TArquivoLido> arquivo;
  // The stretch of the file read last, from `inicioTrecho`, and a line read alone outside it.
  std::string trecho;
  uint64_t inicioTrecho = 0;
  size_t tamanhoTrecho = 0;
  std::string avulsa;

  std::string_view DoArquivo(uint64_t inicio, size_t tamanho) {
    const uint64_t fimTrecho = inicioTrecho + tamanhoTrecho;
    if (inicio >= inicioTrecho && inicio + tamanho <= fimTrecho)
      return {trecho.data() + (inicio - inicioTrecho), tamanho};
    // The reading going on (the next lines, or one that runs past the stretch's end): the next
    // stretch is read from the line on. Any other line (one looked back at, a trailer read out of
    // turn) is read alone, and the stretch stays for the lines after it.
    if (inicio >= inicioTrecho && inicio < fimTrecho + kTrecho) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(std::max(kTrecho, tamanho), arquivo->Tamanho() - inicio));
      if (trecho.size() < n) trecho.resize(n);
      tamanhoTrecho = 0;
      arquivo->Le(inicio, trecho.data(), n);
      inicioTrecho = inicio;
      tamanhoTrecho = n;
      return {trecho.data(), tamanho};
    }
    avulsa.resize(tamanho);
    arquivo->Le(inicio, avulsa.data(), tamanho);
    return avulsa;
  }
};

namespace {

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

template <class Trecho>
void TLinhasRetorno::Divide(uint64_t total, uint64_t passo, Trecho&& trecho) {
  // Room for lines of return records is made at once (a hint only).
  fInicio.reserve(static_cast<size_t>(std::min<uint64_t>(total / 240 + 1, uint64_t{1} << 26)));
  fTamanho.reserve(fInicio.capacity());
  uint64_t inicio = 0;
  bool crNoFim = false;
  for (uint64_t base = 0; base < total;) {
    const auto n = static_cast<size_t>(std::min(total - base, passo));
    DivideTrecho(trecho(base, n), n, base, inicio, crNoFim);
    base += n;
  }
  if (inicio < total) Acrescenta(inicio, total);
  fQuantas = fInicio.size();
}

TLinhasRetorno TLinhasRetorno::DosBytes(std::string bytes) {
  if (ComMarca(bytes)) return TLinhasRetorno(SplitTextLines(DecodeTextBytes(bytes)));
  TLinhasRetorno linhas;
  linhas.fOrigem = std::make_unique<Origem>();
  linhas.fOrigem->bytes = std::move(bytes);
  const std::string& b = linhas.fOrigem->bytes;
  linhas.Divide(b.size(), b.size(), [&](uint64_t, size_t) { return b.data(); });
  return linhas;
}

TLinhasRetorno TLinhasRetorno::DoArquivo(std::u16string_view nome) {
  TArquivoLido arquivo(nome);
  const uint64_t total = arquivo.Tamanho();
  const auto tamanhoMarca = static_cast<size_t>(std::min<uint64_t>(total, 3));
  char marca[3] = {};
  arquivo.Le(0, marca, tamanhoMarca);
  // A file with a byte-order mark is decoded whole, as the bytes of a stream are.
  if (ComMarca(std::string_view(marca, tamanhoMarca))) {
    std::string bytes(static_cast<size_t>(total), '\0');
    arquivo.Le(0, bytes.data(), bytes.size());
    return DosBytes(std::move(bytes));
  }
  TLinhasRetorno linhas;
  linhas.fOrigem = std::make_unique<Origem>();
  Origem& o = *linhas.fOrigem;
  o.arquivo.emplace(std::move(arquivo));
  // Split a stretch at a time, in the room the lines are read into afterwards.
  o.trecho.resize(static_cast<size_t>(std::min<uint64_t>(total, kTrecho)));
  linhas.Divide(total, kTrecho, [&](uint64_t base, size_t n) {
    o.arquivo->Le(base, o.trecho.data(), n);
    return o.trecho.data();
  });
  return linhas;
}

void TLinhasRetorno::Acrescenta(uint64_t inicio, uint64_t fim) {
  if (fim - inicio > UINT32_MAX) throw Exception(u"Arquivo de retorno com uma linha de mais de 4 GB");
  fInicio.push_back(inicio);
  fTamanho.push_back(static_cast<uint32_t>(fim - inicio));
}

void TLinhasRetorno::DivideTrecho(const char* bytes, size_t n, uint64_t base, uint64_t& inicio, bool& crNoFim) {
  size_t proximo = 0;
  if (crNoFim && n > 0) {
    if (bytes[0] == '\n') {
      proximo = 1;
      inicio = base + 1;
    }
    crNoFim = false;
  }
  const auto busca = [&](char c) {
    return proximo < n ? static_cast<const char*>(std::memchr(bytes + proximo, c, n - proximo)) : nullptr;
  };
  // The next CR and the next LF, each searched again only once passed.
  const char* cr = busca('\r');
  const char* lf = busca('\n');
  while (cr != nullptr || lf != nullptr) {
    const char* quebra = cr == nullptr ? lf : lf == nullptr ? cr : std::min(cr, lf);
    const auto pos = static_cast<size_t>(quebra - bytes);
    Acrescenta(inicio, base + pos);
    proximo = pos + 1;
    if (quebra == cr) {
      if (pos + 1 == n)
        crNoFim = true;
      else if (lf == cr + 1)
        proximo = pos + 2;
    }
    inicio = base + proximo;
    if (cr != nullptr && cr < bytes + proximo) cr = busca('\r');
    if (lf != nullptr && lf < bytes + proximo) lf = busca('\n');
  }
}

size_t TLinhasRetorno::Checa(int i) const {
  const size_t quantas = fLista != nullptr ? static_cast<size_t>(fLista->Count()) : fQuantas;
  if (i < 0 || static_cast<size_t>(i) >= quantas) RaiseListIndexError(i);
  return static_cast<size_t>(i);
}

std::string_view TLinhasRetorno::Bytes(size_t i) const {
  if (!fOrigem->arquivo) return std::string_view(fOrigem->bytes).substr(fInicio[i], fTamanho[i]);
  return fOrigem->DoArquivo(fInicio[i], fTamanho[i]);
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
