#pragma once
// A title's texts in one block of bytes. Every host text arrives in the ANSI code page
// (Windows-1252), so a character it holds takes one byte here; a text with any other character
// (a C++ host's, or a return file's in UTF-8 or UTF-16) keeps its UTF-16 units, so nothing a host
// gave is lost. Widths and positions still count characters.
//
// The block: one byte with the number of texts it holds (the ones after them are empty), then
// each text: a byte below 0xF0 is the length of a text of ANSI bytes that follow; 0xF0 is followed
// by a four-byte length and ANSI bytes, 0xF1 by a four-byte count of UTF-16 units and their bytes.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro {

namespace detail {

// Four ASCII bytes, the first in the low byte, as four units.
inline uint64_t QuatroUnidades(uint32_t bytes) {
  uint64_t u = bytes;
  u = (u | (u << 16)) & 0x0000FFFF0000FFFFu;
  return (u | (u << 8)) & 0x00FF00FF00FF00FFu;
}

// Four ASCII bytes from `origem` as units at `destino`; false, and nothing written, where one of
// them is from 0x80 up.
inline bool QuatroAscii(const unsigned char* origem, char16_t* destino) {
  uint32_t bytes;
  std::memcpy(&bytes, origem, sizeof bytes);
  if ((bytes & 0x80808080u) != 0) return false;
  const uint64_t unidades = QuatroUnidades(bytes);
  std::memcpy(destino, &unidades, sizeof unidades);
  return true;
}

// Whether the eight bytes of `p` are all ASCII digits: each 0x3 and four low bits that six more do
// not carry out of.
inline bool OitoDigitos(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return (w & 0xF0F0F0F0F0F0F0F0u) == 0x3030303030303030u &&
         (((w & 0x0F0F0F0F0F0F0F0Fu) + 0x0606060606060606u) & 0x1010101010101010u) == 0;
}

// A title's text of ANSI bytes as its units, where they are all ASCII, as nearly every byte of a
// title's texts is: eight or four at a time, the last ones overlapping those before where the length
// is no multiple of the step, instead of a look in the code page's table for each. False at the
// first byte from 0x80 up, which only that table widens.
inline bool AlargaAscii(const unsigned char* origem, size_t n, char16_t* destino) {
  if constexpr (std::endian::native != std::endian::little) return false;
#if defined(__SSE2__)
  if (n >= 8) {
    const auto oito = [origem, destino](size_t i) {
      const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(origem + i));
      if (_mm_movemask_epi8(bytes) != 0) return false;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + i), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
      return true;
    };
    for (size_t i = 0; i + 8 < n; i += 8)
      if (!oito(i)) return false;
    return oito(n - 8);
  }
#endif
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) {
      if (origem[i] >= 0x80) return false;
      destino[i] = static_cast<char16_t>(origem[i]);
    }
    return true;
  }
  for (size_t i = 0; i + 4 < n; i += 4)
    if (!QuatroAscii(origem + i, destino + i)) return false;
  return QuatroAscii(origem + (n - 4), destino + (n - 4));
}

}  // namespace detail

// One text of a block, where it lies: read, compared and copied out without a string of its own.
// It lives as long as the block does: never kept across a change of the title it came from.
class TTextoCompacto {
 public:
  TTextoCompacto() = default;
  TTextoCompacto(const unsigned char* dados, size_t tamanho, bool largo)
      : fDados(dados), fTamanho(tamanho), fLargo(largo) {}

  size_t size() const { return fTamanho; }
  bool empty() const { return fTamanho == 0; }
  char16_t operator[](size_t i) const;
  std::u16string str() const;
  // The units into `destino`, which has room for size() of them. A text of ASCII bytes, as nearly
  // every text of a title is, is widened where the call is, without the code page's table.
  void Copia(char16_t* destino) const {
    if (!fLargo && detail::AlargaAscii(fDados, fTamanho, destino)) return;
    CopiaPelaTabela(destino);
  }
  // The text as units: in `curto` where it fits, as nearly every text of a title does, so that
  // reading it makes no heap block; in `longo` otherwise.
  template <size_t N>
  std::u16string_view Unidades(char16_t (&curto)[N], std::u16string& longo) const {
    if (fTamanho > N) {
      longo = str();
      return longo;
    }
    Copia(curto);
    return {curto, fTamanho};
  }
  bool operator==(std::u16string_view outro) const;
  // The ANSI bytes of a text every character of which the code page holds; `Largo` tells the
  // other case, whose units are in Unidades.
  bool Largo() const { return fLargo; }
  std::string_view Bytes() const { return {reinterpret_cast<const char*>(fDados), fLargo ? 0 : fTamanho}; }

 private:
  void CopiaPelaTabela(char16_t* destino) const;
  const unsigned char* fDados = nullptr;
  size_t fTamanho = 0;
  bool fLargo = false;
};

namespace bloco_textos {

// Bytes a block takes (0 for none).
size_t Tamanho(const unsigned char* bloco);
// Text `campo` of the block (empty where the block has none, or is null).
TTextoCompacto Ler(const unsigned char* bloco, int campo);
// The same, for a block known to hold short ANSI entries alone (a length byte below kAnsiLongo,
// as nearly every title's block does): each entry is stepped over by its length byte, without
// asking whether a longer length follows it. A record writer reads a dozen texts a title this way.
inline TTextoCompacto LerCurtos(const unsigned char* bloco, int campo) {
  if (bloco == nullptr || campo >= bloco[0]) return {};
  const unsigned char* p = bloco + 1;
  for (int faltam = campo; faltam > 0; --faltam) p += 1 + *p;
  return {p + 1, *p, false};
}
// The texts of the fields whose bit (1 << field) is set in `quais`, in the order of their fields,
// into `textos`, which has room for one per bit: found in one walk of the block, where reading each
// apart would walk it from its start again.
void LerVarios(const unsigned char* bloco, uint32_t quais, TTextoCompacto* textos);
// The same, for a block of short entries alone, as LerCurtos reads it.
void LerVariosCurtos(const unsigned char* bloco, uint32_t quais, TTextoCompacto* textos);

// A text as a block stores it: in ANSI bytes when the code page holds every unit, otherwise as
// its units. Made once, it is measured and written without looking at the text again.
class Codificado {
 public:
  // An empty text.
  Codificado() = default;
  explicit Codificado(std::u16string_view texto);
  // ANSI bytes given as they are (the exports' arguments); every byte reads back as one unit. Here,
  // so that each of the dozen texts of every title a host adds is made where it is kept.
  static Codificado DeAnsi(std::string_view bytes) {
    Codificado c;
    c.fDados = bytes.data();
    c.fTamanho = bytes.size();
    c.fEntrada = Cabecalho(c.fTamanho, false) + c.fTamanho;
    return c;
  }
  // Measured once, when made: a block is measured before it is written, and a return file's reader
  // sets half a dozen texts a title.
  size_t Tamanho() const { return fEntrada; }
  // Whether its entry is a short one: its length in one byte, one byte a character.
  bool Curto() const { return fEntrada == fTamanho + 1; }
  // Whether it is held as its units: a character the code page lacks is in it.
  bool Largo() const { return fForma == Forma::Largo; }
  unsigned char* Escreve(unsigned char* destino) const;

  // The entry's first byte below this is its length; otherwise a four-byte length follows.
  static constexpr unsigned char kAnsiLongo = 0xF0;
  static constexpr unsigned char kLargo = 0xF1;
  static size_t Cabecalho(size_t tamanho, bool largo) { return !largo && tamanho < kAnsiLongo ? 1 : 5; }

 private:
  // How the characters at `fDados` become the entry's: ANSI bytes copied as they are, units below
  // 0x80 narrowed, units the code page holds looked up, or units kept.
  enum class Forma : uint8_t { Bytes, Ascii, Ansi, Largo };
  const void* fDados = nullptr;
  size_t fTamanho = 0;
  // The entry's bytes, its length's among them.
  size_t fEntrada = 1;
  Forma fForma = Forma::Bytes;
};

// The block `bloco` (null for none) with the texts whose bit is set in `quais` replaced by those of
// `novos` (indexed by field), written into `destino`, which takes its size (none for a block of no
// texts) and may not hold `bloco`. Fields of the block number fewer than 32.
void MontaCom(const unsigned char* bloco, const Codificado* novos, uint32_t quais, std::vector<unsigned char>& destino);
// The same, for a block of which it is known whether it holds short entries alone (`curtos`, as
// LerCurtos reads them); answers the same of the new block, which its title keeps to read it so.
bool MontaComCurtos(const unsigned char* bloco, bool curtos, const Codificado* novos, uint32_t quais,
                    std::vector<unsigned char>& destino);

// One text of a block replaced where the block lies, the way a title's setters change it: the
// block's size before (`tamanho`, which its title keeps; no block counts as its one count byte) and
// after, the field found by walking the block up to it and no further. Planned
// only where the block keeps the texts it ends with (a text given to a field inside it, or a
// non-empty one past its end); otherwise false, and the general replacement above is the way.
struct Troca {
  int campo = 0;
  size_t inicio = 0;     // where the field's entry starts (the block's end for a new field)
  size_t fimVelho = 0;   // where the old entry ended
  size_t tamanho = 0;    // the block's bytes now
  size_t novoTamanho = 0;
  int vazios = 0;        // empty fields written before a new one past the end
};
// Where field `campo` (inside the block) starts and where the next one does.
void LimitesDoCampo(const unsigned char* bloco, int campo, size_t& inicio, size_t& fim);

inline bool PlanejaTroca(const unsigned char* bloco, size_t tamanho, int campo, const Codificado& novo,
                         Troca& troca) {
  // No block reads as one that holds no text: its count alone.
  const int n = bloco == nullptr ? 0 : bloco[0];
  if (bloco == nullptr) tamanho = 1;
  const size_t entrada = novo.Tamanho();
  if (campo >= n - 1 && entrada <= 1) return false;
  troca.campo = campo;
  troca.tamanho = tamanho;
  if (campo >= n) {
    // Past the end: the block's size, known, is where the text goes.
    troca.inicio = troca.fimVelho = tamanho;
    troca.vazios = campo - n;
  } else {
    LimitesDoCampo(bloco, campo, troca.inicio, troca.fimVelho);
    troca.vazios = 0;
  }
  troca.novoTamanho = troca.tamanho - (troca.fimVelho - troca.inicio) + static_cast<size_t>(troca.vazios) + entrada;
  return true;
}

// Carries the planned replacement out in `bloco`, which already has room for the larger size.
inline void FazTroca(unsigned char* bloco, const Troca& troca, const Codificado& novo) {
  // The entry's size, which the plan holds, is not measured again.
  const size_t entrada =
      troca.novoTamanho - troca.tamanho + (troca.fimVelho - troca.inicio) - static_cast<size_t>(troca.vazios);
  unsigned char* destino = bloco + troca.inicio;
  // What follows the field moves first, then the field is written in front of it. A text added at
  // the block's end, as a reader's are, moves nothing and leaves no empty field before it.
  if (troca.fimVelho < troca.tamanho)
    std::memmove(destino + troca.vazios + entrada, bloco + troca.fimVelho, troca.tamanho - troca.fimVelho);
  if (troca.vazios > 0) std::memset(destino, 0, static_cast<size_t>(troca.vazios));
  novo.Escreve(destino + troca.vazios);
  if (troca.campo >= bloco[0]) bloco[0] = static_cast<unsigned char>(troca.campo + 1);
}

}  // namespace bloco_textos

}  // namespace tavro
