#include "core/textos_titulo.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "util/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro {

namespace {

constexpr unsigned char kAnsiLongo = bloco_textos::Codificado::kAnsiLongo;
constexpr unsigned char kLargo = bloco_textos::Codificado::kLargo;

uint32_t Le32(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void Grava32(unsigned char* p, uint32_t v) { std::memcpy(p, &v, sizeof v); }

// A text's bytes, short as nearly every one of a title is, copied where they are written rather
// than by a call: two words that overlap cover any length from a word's size to twice it.
template <class Palavra>
void CopiaDuas(unsigned char* destino, const unsigned char* origem, size_t n) {
  Palavra primeira, ultima;
  std::memcpy(&primeira, origem, sizeof primeira);
  std::memcpy(&ultima, origem + n - sizeof ultima, sizeof ultima);
  std::memcpy(destino, &primeira, sizeof primeira);
  std::memcpy(destino + n - sizeof ultima, &ultima, sizeof ultima);
}

void CopiaBytes(unsigned char* destino, const unsigned char* origem, size_t n) {
  if (n > 16) {
    std::memcpy(destino, origem, n);
  } else if (n >= 8) {
    CopiaDuas<uint64_t>(destino, origem, n);
  } else if (n >= 4) {
    CopiaDuas<uint32_t>(destino, origem, n);
  } else if (n >= 2) {
    CopiaDuas<uint16_t>(destino, origem, n);
  } else if (n == 1) {
    *destino = *origem;
  }
}

uint64_t Le64(const char16_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Whether every unit is below 0x80, as nearly every text of a title (a code, a number, a name, a
// return file's description) is: several units at a time, the last ones read with the ones before
// them where the length is no multiple of the step.
bool SoAscii(const char16_t* unidades, size_t n) {
#if defined(__SSE2__)
  if (n >= 8) {
    const auto oito = [unidades](size_t i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(unidades + i)); };
    __m128i todos = oito(n - 8);
    for (size_t i = 0; i + 8 < n; i += 8) todos = _mm_or_si128(todos, oito(i));
    const __m128i fora = _mm_and_si128(todos, _mm_set1_epi16(static_cast<short>(0xFF80)));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(fora, _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  uint64_t todos = 0;
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) todos |= unidades[i];
  } else {
    todos = Le64(unidades + (n - 4));
    for (size_t i = 0; i + 4 < n; i += 4) todos |= Le64(unidades + i);
  }
  return (todos & 0xFF80FF80FF80FF80u) == 0;
}

// Four units below 0x80, the first in the low bits, as their four bytes.
void QuatroBytes(const char16_t* origem, unsigned char* destino) {
  uint64_t u = Le64(origem);
  u = (u | (u >> 8)) & 0x0000FFFF0000FFFFu;
  const auto bytes = static_cast<uint32_t>(u | (u >> 16));
  std::memcpy(destino, &bytes, sizeof bytes);
}

// Units all below 0x80 narrowed several at a time, the last ones overlapping the ones before where
// the length is no multiple of the step.
void EstreitaAscii(const char16_t* origem, size_t n, unsigned char* destino) {
#if defined(__SSE2__)
  if (n >= 8) {
    const auto oito = [origem, destino](size_t i) {
      const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + i));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + i), _mm_packus_epi16(u, u));
    };
    for (size_t i = 0; i + 8 < n; i += 8) oito(i);
    oito(n - 8);
    return;
  }
#endif
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) destino[i] = static_cast<unsigned char>(origem[i]);
    return;
  }
  for (size_t i = 0; i + 4 < n; i += 4) QuatroBytes(origem + i, destino + i);
  QuatroBytes(origem + (n - 4), destino + (n - 4));
}

// One text of a block: where its characters start, how many, how wide; and where the next begins.
struct Entrada {
  const unsigned char* dados;
  size_t tamanho;
  bool largo;
  const unsigned char* proxima;
};

Entrada LeEntrada(const unsigned char* p) {
  const unsigned char h = *p;
  if (h < kAnsiLongo) return {p + 1, h, false, p + 1 + h};
  const uint32_t n = Le32(p + 1);
  if (h == kAnsiLongo) return {p + 5, n, false, p + 5 + n};
  return {p + 5, n, true, p + 5 + 2 * static_cast<size_t>(n)};
}

}  // namespace

namespace {

// Each byte of the code page as its unit, looked up rather than worked out: every text a title
// answers is widened here.
struct TabelaAnsi {
  char16_t unidade[256];
  constexpr TabelaAnsi() : unidade() {
    for (int b = 0; b < 256; ++b) unidade[b] = AnsiParaUnidade(static_cast<unsigned char>(b));
  }
};
constexpr TabelaAnsi kAnsi;

}  // namespace

char16_t TTextoCompacto::operator[](size_t i) const {
  if (!fLargo) return kAnsi.unidade[fDados[i]];
  char16_t c;
  std::memcpy(&c, fDados + 2 * i, sizeof c);
  return c;
}


void TTextoCompacto::CopiaPelaTabela(char16_t* destino) const {
  if (fLargo) {
    std::memcpy(destino, fDados, 2 * fTamanho);
    return;
  }
  AnsiParaUnidades(fDados, fTamanho, destino);
}

std::u16string TTextoCompacto::str() const {
  // A short text of ASCII bytes, as nearly every one is (a wallet, a code, a number), is widened
  // aside and the string made of it at once, not filled with zeros first.
  char16_t curto[16];
  if (!fLargo && fTamanho <= std::size(curto) && detail::AlargaAscii(fDados, fTamanho, curto))
    return std::u16string(curto, fTamanho);
  std::u16string s(fTamanho, u'\0');
  Copia(s.data());
  return s;
}

bool TTextoCompacto::operator==(std::u16string_view outro) const {
  if (outro.size() != fTamanho) return false;
  for (size_t i = 0; i < fTamanho; ++i)
    if ((*this)[i] != outro[i]) return false;
  return true;
}

namespace bloco_textos {

size_t Tamanho(const unsigned char* bloco) {
  if (bloco == nullptr) return 0;
  const unsigned char* p = bloco + 1;
  for (int i = 0; i < bloco[0]; ++i) p = LeEntrada(p).proxima;
  return static_cast<size_t>(p - bloco);
}

TTextoCompacto Ler(const unsigned char* bloco, int campo) {
  if (bloco == nullptr || campo >= bloco[0]) return {};
  const unsigned char* p = bloco + 1;
  for (int faltam = campo; faltam > 0; --faltam) p = LeEntrada(p).proxima;
  const Entrada e = LeEntrada(p);
  return {e.dados, e.tamanho, e.largo};
}

namespace {

// The walk of LerVarios, each entry stepped over as a block of short entries alone (`kCurtos`)
// allows or as any block needs.
template <bool kCurtos>
void LerVariosComo(const unsigned char* bloco, uint32_t quais, TTextoCompacto* textos) {
  const int n = bloco == nullptr ? 0 : bloco[0];
  const unsigned char* p = bloco == nullptr ? nullptr : bloco + 1;
  int campo = 0;
  for (; quais != 0; quais &= quais - 1) {
    const int pedido = std::countr_zero(quais);
    // Past the block's texts every field asked for is empty.
    if (pedido >= n) {
      *textos++ = {};
      continue;
    }
    if constexpr (kCurtos) {
      for (; campo < pedido; ++campo) p += 1 + *p;
      *textos++ = {p + 1, *p, false};
    } else {
      for (; campo < pedido; ++campo) p = LeEntrada(p).proxima;
      const Entrada e = LeEntrada(p);
      *textos++ = {e.dados, e.tamanho, e.largo};
    }
  }
}

}  // namespace

void LerVarios(const unsigned char* bloco, uint32_t quais, TTextoCompacto* textos) {
  LerVariosComo<false>(bloco, quais, textos);
}

void LerVariosCurtos(const unsigned char* bloco, uint32_t quais, TTextoCompacto* textos) {
  LerVariosComo<true>(bloco, quais, textos);
}

Codificado::Codificado(std::u16string_view texto) : fDados(texto.data()), fTamanho(texto.size()) {
  // Nearly every text is ASCII: found so several units at a time, and written by a plain narrowing.
  const size_t n = texto.size();
  fEntrada = Cabecalho(n, false) + n;
  if (SoAscii(texto.data(), n)) {
    fForma = Forma::Ascii;
    return;
  }
  fForma = Forma::Ansi;
  unsigned char b;
  for (const char16_t c : texto)
    if (!UnidadeParaAnsi(c, b)) {
      fForma = Forma::Largo;
      fEntrada = Cabecalho(n, true) + 2 * n;
      break;
    }
}

unsigned char* Codificado::Escreve(unsigned char* destino) const {
  const size_t n = fTamanho;
  if (fEntrada == n + 1) {
    *destino++ = static_cast<unsigned char>(n);
  } else {
    *destino++ = fForma == Forma::Largo ? kLargo : kAnsiLongo;
    Grava32(destino, static_cast<uint32_t>(n));
    destino += 4;
  }
  const auto* unidades = static_cast<const char16_t*>(fDados);
  switch (fForma) {
    case Forma::Bytes:
      CopiaBytes(destino, static_cast<const unsigned char*>(fDados), n);
      return destino + n;
    case Forma::Ascii:
      EstreitaAscii(unidades, n, destino);
      return destino + n;
    case Forma::Ansi:
      for (size_t i = 0; i < n; ++i) UnidadeParaAnsi(unidades[i], destino[i]);
      return destino + n;
    case Forma::Largo:
      std::memcpy(destino, unidades, 2 * n);
      return destino + 2 * n;
  }
  return destino;
}

void MontaCom(const unsigned char* bloco, const Codificado* novos, uint32_t quais, std::vector<unsigned char>& destino) {
  MontaComCurtos(bloco, false, novos, quais, destino);
}

// Measured in one walk and written in a second, each text in the loop rather than by a call for
// each: every title a host adds writes a dozen.
[[gnu::flatten]] bool MontaComCurtos(const unsigned char* bloco, bool curtos, const Codificado* novos, uint32_t quais,
                                     std::vector<unsigned char>& destino) {
  const int atual = bloco == nullptr ? 0 : bloco[0];
  const unsigned char* const primeira = bloco == nullptr ? nullptr : bloco + 1;
  // Past the fields of the old block and the last one given there is nothing to write.
  const int fim = std::min(32, std::max(atual, static_cast<int>(std::bit_width(quais))));
  // Summed up to the last text that is not empty: empty texts at the end take no room.
  int n = 0;
  size_t soma = 0, ateUltimoCheio = 0;
  // Whether an entry kept or given is not a short one; an empty one always is.
  bool longos = false;
  const unsigned char* e = primeira;
  for (int i = 0; i < fim; ++i) {
    size_t tamanho = 1;
    const unsigned char* const entrada = e;
    if (i < atual) {
      const unsigned char* proxima = curtos ? e + 1 + *e : LeEntrada(e).proxima;
      tamanho = static_cast<size_t>(proxima - e);
      e = proxima;
    }
    if ((quais >> i) & 1u) {
      tamanho = novos[i].Tamanho();
      longos |= !novos[i].Curto();
    } else if (!curtos && i < atual) {
      longos |= *entrada >= kAnsiLongo;
    }
    soma += tamanho;
    if (tamanho > 1) {
      n = i + 1;
      ateUltimoCheio = soma;
    }
  }
  destino.resize(n == 0 ? 0 : 1 + ateUltimoCheio);
  if (n == 0) return true;
  unsigned char* d = destino.data();
  *d++ = static_cast<unsigned char>(n);
  e = primeira;
  for (int i = 0; i < n; ++i) {
    const unsigned char* proxima = i >= atual ? nullptr : curtos ? e + 1 + *e : LeEntrada(e).proxima;
    if ((quais >> i) & 1u) {
      d = novos[i].Escreve(d);
    } else if (i < atual) {
      CopiaBytes(d, e, static_cast<size_t>(proxima - e));
      d += proxima - e;
    } else {
      *d++ = 0;
    }
    e = proxima;
  }
  return !longos;
}

void LimitesDoCampo(const unsigned char* bloco, int campo, size_t& inicio, size_t& fim) {
  const unsigned char* p = bloco + 1;
  for (int i = 0; i < campo; ++i) p = LeEntrada(p).proxima;
  inicio = static_cast<size_t>(p - bloco);
  fim = static_cast<size_t>(LeEntrada(p).proxima - bloco);
}

}  // namespace bloco_textos

}  // namespace tavro
