// A title's texts in their block: how each is stored, and read back whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/textos_titulo.h"

using namespace tavro;

namespace {

// Whether a text is plain ASCII is found a few units at a time: a character outside it is found
// wherever it lies in a short text (in the units read together or in those after them), and the
// text reads back whole, in the code page's bytes or as its units.
TEST(BlocoTextos, ACharacterOutsideAsciiIsFoundWhereverItLies) {
  // One of the code page, two it lacks (one whose low byte alone would read as ASCII).
  for (const char16_t fora : {u'\u00e9', u'\u263a', u'\u0100'}) {
    for (size_t n = 1; n <= 9; ++n) {
      for (size_t p = 0; p < n; ++p) {
        std::u16string texto(n, u'a');
        texto[p] = fora;
        const bloco_textos::Codificado novos[1] = {bloco_textos::Codificado(texto)};
        std::vector<unsigned char> bloco;
        bloco_textos::MontaCom(nullptr, novos, 1, bloco);
        const TTextoCompacto lido = bloco_textos::Ler(bloco.data(), 0);
        EXPECT_EQ(lido.str(), texto) << n << ' ' << p;
        EXPECT_EQ(lido.Largo(), fora != u'\u00e9') << n << ' ' << p;
      }
      const std::u16string ascii(n, u'~');
      const bloco_textos::Codificado novos[1] = {bloco_textos::Codificado(ascii)};
      std::vector<unsigned char> bloco;
      bloco_textos::MontaCom(nullptr, novos, 1, bloco);
      EXPECT_EQ(bloco.size(), 2 + n);
      EXPECT_EQ(bloco_textos::Ler(bloco.data(), 0).str(), ascii);
    }
  }
}

}  // namespace
