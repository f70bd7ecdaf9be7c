#include "core/textos_titulo.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "util/text.h"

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
  for (size_t i = 0; i < fTamanho; ++i) destino[i] = kAnsi.unidade[fDados[i]];
}

std::u16string TTextoCompacto::str() const {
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

void LerVarios(const unsigned char* bloco, uint32_t quais, TTextoCompacto* textos) {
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
    for (; campo < pedido; ++campo) p = LeEntrada(p).proxima;
    const Entrada e = LeEntrada(p);
    *textos++ = {e.dados, e.tamanho, e.largo};
  }
}

Codificado::Codificado(std::u16string_view texto) : fUnidades(texto) {
  // Nearly every text is ASCII, and short (a code, a number, a name): found so four units at a
  // time, read as one word, and written by a plain narrowing.
  const char16_t* unidades = texto.data();
  const size_t n = texto.size();
  uint64_t todos = 0;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    uint64_t quatro;
    std::memcpy(&quatro, unidades + i, sizeof quatro);
    todos |= quatro;
  }
  for (; i < n; ++i) todos |= unidades[i];
  if ((todos & 0xFF80FF80FF80FF80u) == 0) {
    fAscii = true;
    return;
  }
  unsigned char b;
  for (const char16_t c : texto)
    if (!UnidadeParaAnsi(c, b)) {
      fLargo = true;
      break;
    }
}

unsigned char* Codificado::Escreve(unsigned char* destino) const {
  const bool ansiDado = fAnsi.data() != nullptr;
  const size_t n = ansiDado ? fAnsi.size() : fUnidades.size();
  if (Cabecalho(n, fLargo) == 1) {
    *destino++ = static_cast<unsigned char>(n);
  } else {
    *destino++ = fLargo ? kLargo : kAnsiLongo;
    Grava32(destino, static_cast<uint32_t>(n));
    destino += 4;
  }
  if (ansiDado) {
    std::memcpy(destino, fAnsi.data(), n);
    return destino + n;
  }
  if (fLargo) {
    std::memcpy(destino, fUnidades.data(), 2 * n);
    return destino + 2 * n;
  }
  if (fAscii) {
    const char16_t* origem = fUnidades.data();
    for (size_t i = 0; i < n; ++i) destino[i] = static_cast<unsigned char>(origem[i]);
    return destino + n;
  }
  for (const char16_t c : fUnidades) UnidadeParaAnsi(c, *destino++);
  return destino;
}

namespace {

// The texts of the block once the given ones are replaced, each as a size and where its bytes
// come from: at most the 32 fields `quais` can name.
struct Plano {
  int n = 0;
  size_t total = 0;  // the block's bytes, its count included (none for a block of no texts)
  const unsigned char* velho[32];  // an entry of the old block, or null
  size_t tamanho[32];
};

Plano Planeja(const unsigned char* bloco, const Codificado* novos, uint32_t quais) {
  Plano p;
  const int atual = bloco == nullptr ? 0 : bloco[0];
  const unsigned char* e = bloco == nullptr ? nullptr : bloco + 1;
  // Past the fields of the old block and the last one given there is nothing to plan.
  const int fim = std::min(32, std::max(atual, static_cast<int>(std::bit_width(quais))));
  // Summed as planned, up to the last text that is not empty: empty texts at the end take no room.
  size_t soma = 0, ateUltimoCheio = 0;
  for (int i = 0; i < fim; ++i) {
    const bool novo = (quais >> i) & 1u;
    const unsigned char* proxima = i < atual ? LeEntrada(e).proxima : nullptr;
    if (novo) {
      p.velho[i] = nullptr;
      p.tamanho[i] = novos[i].Tamanho();
    } else if (i < atual) {
      p.velho[i] = e;
      p.tamanho[i] = static_cast<size_t>(proxima - e);
    } else {
      p.velho[i] = nullptr;
      p.tamanho[i] = 1;
    }
    soma += p.tamanho[i];
    if (p.tamanho[i] > 1) {
      p.n = i + 1;
      ateUltimoCheio = soma;
    }
    if (i < atual) e = proxima;
  }
  p.total = p.n == 0 ? 0 : 1 + ateUltimoCheio;
  return p;
}

}  // namespace

// Each text is written in the loop that walks the plan rather than by a call for each: every title a
// host adds writes a dozen.
[[gnu::flatten]] void MontaCom(const unsigned char* bloco, const Codificado* novos, uint32_t quais,
                               std::vector<unsigned char>& destino) {
  // Planned once: the plan gives the size, then the bytes.
  const Plano p = Planeja(bloco, novos, quais);
  destino.resize(p.total);
  if (p.n == 0) return;
  unsigned char* d = destino.data();
  *d++ = static_cast<unsigned char>(p.n);
  for (int i = 0; i < p.n; ++i) {
    if ((quais >> i) & 1u) {
      d = novos[i].Escreve(d);
    } else if (p.velho[i] != nullptr) {
      std::memcpy(d, p.velho[i], p.tamanho[i]);
      d += p.tamanho[i];
    } else {
      *d++ = 0;
    }
  }
}

void LimitesDoCampo(const unsigned char* bloco, int campo, size_t& inicio, size_t& fim) {
  const unsigned char* p = bloco + 1;
  for (int i = 0; i < campo; ++i) p = LeEntrada(p).proxima;
  inicio = static_cast<size_t>(p - bloco);
  fim = static_cast<size_t>(LeEntrada(p).proxima - bloco);
}

}  // namespace bloco_textos

}  // namespace tavro
