#pragma once
// Decoding of the host's arguments at the boundary of the exports.

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/titulo.h"

#include "util/text.h"
#include "util/types.h"

namespace tavro {

// A text argument: 8-bit ANSI (Windows-1252) text, NULL read as "". Control characters
// (0x00-0x1F) become blanks, so no field can carry a line break or a tab into a fixed-width
// record and move the columns after it.
std::u16string Arg(const char* ansi);
// Each byte of the code page as the unit Arg makes of it, looked up rather than worked out.
struct TabelaArg {
  char16_t unidade[256];
  constexpr TabelaArg() : unidade() {
    for (int b = 0; b < 256; ++b) unidade[b] = b < 0x20 ? u' ' : AnsiParaUnidade(static_cast<unsigned char>(b));
  }
};
inline constexpr TabelaArg kUnidadeDoArg;

// The same, read into `curto` where it fits, as the short codes do (an instruction, a kind, an
// acceptance), and into `longo` otherwise: valid while both are.
template <size_t N>
std::u16string_view ArgEm(const char* ansi, char16_t (&curto)[N], std::u16string& longo) {
  size_t n = 0;
  if (ansi != nullptr)
    for (; n < N && ansi[n] != '\0'; ++n) curto[n] = kUnidadeDoArg.unidade[static_cast<unsigned char>(ansi[n])];
  if (ansi == nullptr || ansi[n] == '\0') return {curto, n};
  longo = Arg(ansi);
  return longo;
}

// The title's message (pMensagem), whose line breaks separate its lines: CR and LF stay, every
// other control character becomes a blank, as in Arg.
std::u16string ArgMensagem(const char* ansi);

// Texts of a title as the host typed them, for the title's block of texts: the bytes where they lie
// (the block keeps ANSI bytes), or, for a text with a control character, the text Arg makes of it.
class TextosDoTitulo {
 public:
  // Here, as every title the exports add gives a dozen texts; one with a control character is
  // converted apart.
  void Poe(TZuvoCampoTexto campo, const char* ansi) {
    std::string_view bytes;
    if (ansi != nullptr) {
      // One pass finds both the end and a control character: the NUL that ends the text is the
      // first byte below 0x20 nearly every text has. Four bytes a step, none read past that one.
      const auto controle = [](char c) { return static_cast<unsigned char>(c) < 0x20; };
      const char* fim = ansi;
      for (;; fim += 4) {
        if (controle(fim[0])) break;
        if (controle(fim[1])) {
          fim += 1;
          break;
        }
        if (controle(fim[2])) {
          fim += 2;
          break;
        }
        if (controle(fim[3])) {
          fim += 3;
          break;
        }
      }
      if (*fim != '\0') return PoeConvertido(campo, ansi);
      bytes = std::string_view(ansi, static_cast<size_t>(fim - ansi));
    }
    const int k = static_cast<int>(campo);
    fCampos.lista[k] = bloco_textos::Codificado::DeAnsi(bytes);
    fQuais |= uint32_t{1} << k;
  }
  void Poe(TZuvoCampoTexto campo, std::u16string texto);
  // A text the export made of the host's (the nosso número, zero-filled), as units; it must live
  // until the texts are written.
  void PoeUnidades(TZuvoCampoTexto campo, std::u16string_view texto) {
    const int k = static_cast<int>(campo);
    fCampos.lista[k] = bloco_textos::Codificado(texto);
    fQuais |= uint32_t{1} << k;
  }
  const bloco_textos::Codificado* Campos() const { return fCampos.lista; }
  uint32_t Quais() const { return fQuais; }

 private:
  // Only the fields `fQuais` names are ever read: the others are left unwritten, not cleared one
  // by one for every title.
  static_assert(std::is_trivially_copyable_v<bloco_textos::Codificado> &&
                std::is_trivially_destructible_v<bloco_textos::Codificado>);
  union SoOsPostos {
    SoOsPostos() {}
    bloco_textos::Codificado lista[kCamposTexto];
  } fCampos;
  // The few texts converted (most titles have none), where they stay put while more are added:
  // their fields point into them.
  std::forward_list<std::u16string> fConvertidos;

  void PoeConvertido(TZuvoCampoTexto campo, const char* ansi);
  uint32_t fQuais = 0;
};

// An amount: the host passes the value times 10000.
inline Currency ArgValor(int64_t raw) { return Currency::FromRaw(raw); }

}  // namespace tavro
