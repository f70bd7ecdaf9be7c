#pragma once
// Letters typed as a base letter followed by combining accents ("JOSE" U+0301, "Joa" U+0303 "o"),
// as some keyboards and systems give them, composed into the precomposed letter where Unicode has
// one ("JOSÉ", "João"): the one form in which the print draws them and a record carries them (no
// code page of a record holds a lone accent). Composition is canonical equivalence: the text reads
// the same, so composing it is not changing what a host gave.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavro {

// The combining accents composed here (U+0300-U+036F).
constexpr bool Marca(char32_t c) { return c >= 0x300 && c <= 0x36F; }
// Whether the text holds one.
bool TemMarca(std::u16string_view texto);

// The combining class of an accent (Marca): one is kept from its letter by an accent before it
// of the same class, or of class 0, as canonical composition has it.
int ClasseDaMarca(char32_t marca);
// The precomposed character of a letter (or a letter already composed) and one accent, 0 where
// Unicode has none: every precomposed letter of the Latin blocks, Greek and Cyrillic, and the few
// symbols that take a stroke (U+0338).
char32_t LetraComposta(char32_t letra, char32_t marca);

// Composes in place each letter and the accents after it into the precomposed character where
// Unicode has one and `aceita` takes it ("a" U+0303 gives "ã", "a" U+0323 U+0302 gives "ậ"); an
// accent with no such character stays after its letter. `Texto` holds code points (a std::u32string)
// or UTF-16 units: every letter and accent composed is a single unit, and the half of a pair
// before an accent composes with nothing.
template <class Texto, class Aceita>
void ComporMarcas(Texto& texto, Aceita aceita) {
  constexpr size_t kNenhuma = Texto::npos;
  size_t letra = kNenhuma;  // where the letter the accents that follow may join stands
  int ultima = -1;          // class of the last accent kept since that letter (-1: none)
  size_t w = 0;
  for (size_t r = 0; r < texto.size(); ++r) {
    const auto c = texto[r];
    const int classe = Marca(c) ? ClasseDaMarca(c) : 0;
    if (classe == 0) {
      texto[w] = c;
      letra = w++;
      ultima = -1;
      continue;
    }
    if (letra != kNenhuma && ultima < classe) {
      const char32_t composto = LetraComposta(texto[letra], c);
      if (composto != 0 && aceita(composto)) {
        texto[letra] = static_cast<typename Texto::value_type>(composto);
        continue;
      }
    }
    texto[w++] = c;
    ultima = classe;
  }
  texto.resize(w);
}

// The text with every letter and its accents composed where Unicode has the precomposed letter.
std::u16string TextoComposto(std::u16string_view texto);

}  // namespace tavro
