// A title's texts in their block: how each is stored, and read back whole.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/textos_titulo.h"
#include "util/text.h"

using namespace tavro;

namespace {

// Whether a text is plain ASCII is found a few units at a time: a character outside it is found
// wherever it lies in a short text (in the units read together or in those after them), and the
// text reads back whole, in the code page's bytes or as its units.
TEST(BlocoTextos, ACharacterOutsideAsciiIsFoundWhereverItLies) {
  // One of the code page, two it lacks (one whose low byte alone would read as ASCII).
  for (const char16_t fora : {u'\u00e9', u'\u263a', u'\u0100'}) {
    // Lengths past two and a half of the widest step a text is looked at in.
    for (size_t n = 1; n <= 20; ++n) {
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

// A host's bytes, and an entry of the old block kept beside them, are copied whatever their length:
// none, one, a few, up to a word or two, and longer.
TEST(BlocoTextos, TextsOfEveryLengthAreWrittenWhole) {
  std::string bytes;
  for (int i = 0; i < 40; ++i) bytes.push_back(static_cast<char>('A' + i % 26 + (i / 26) * 0x80));
  std::u16string unidades;
  for (const char c : bytes) unidades.push_back(AnsiParaUnidade(static_cast<unsigned char>(c)));
  for (size_t n = 0; n <= bytes.size(); ++n) {
    // A text given as units is read where it lies: it lives while the block is made.
    const std::u16string texto = unidades.substr(0, n);
    bloco_textos::Codificado antes[2];
    antes[1] = bloco_textos::Codificado(texto);
    std::vector<unsigned char> velho;
    bloco_textos::MontaCom(nullptr, antes, 0b10, velho);
    bloco_textos::Codificado novos[3];
    novos[0] = bloco_textos::Codificado::DeAnsi(std::string_view(bytes).substr(bytes.size() - n));
    novos[2] = bloco_textos::Codificado::DeAnsi(std::string_view(bytes).substr(0, n));
    std::vector<unsigned char> bloco;
    bloco_textos::MontaCom(n == 0 ? nullptr : velho.data(), novos, 0b101, bloco);
    EXPECT_EQ(bloco_textos::Ler(bloco.data(), 0).str(), unidades.substr(unidades.size() - n)) << n;
    EXPECT_EQ(bloco_textos::Ler(bloco.data(), 1).str(), texto) << n;
    EXPECT_EQ(bloco_textos::Ler(bloco.data(), 2).str(), texto) << n;
  }
}

}  // namespace
