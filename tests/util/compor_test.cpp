// A letter typed with its accents apart, composed as Unicode's canonical composition (NFC) composes
// it: the expected texts are Python's unicodedata.normalize("NFC", ...) of the typed ones.

#include <gtest/gtest.h>

#include <string>

#include "util/compor.h"
#include "util/text.h"

namespace tavro {
namespace {

TEST(Compor, LetraEAcentosDigitadosAparteComoONFC) {
  const struct {
    std::u16string digitado, nfc;
  } casos[] = {
      {u"JOSE\u0301 DA SILVA", u"JOS\u00C9 DA SILVA"},
      {u"Joa\u0303o Conceic\u0327a\u0303o", u"Jo\u00E3o Concei\u00E7\u00E3o"},
      {u"e\u0303 o\u0308 u\u0300", u"\u1EBD \u00F6 \u00F9"},
      {u"a\u0323\u0302", u"\u1EAD"},         // two accents, the second on the letter the first made
      {u"c\u0327\u0301", u"\u1E09"},
      {u"A\u030A\u0301", u"\u01FA"},
      {u"\u0391\u0301 \u0418\u0306", u"\u0386 \u0419"},  // Greek and Cyrillic
      {u"q\u0303 m\u0302", u"q\u0303 m\u0302"},          // no precomposed letter: the accent stays
      {u"a\u0301\u0308", u"\u00E1\u0308"},                // one accent composes, the other stays
      {u"\u0301a", u"\u0301a"},                           // an accent before any letter
      {u"\U0001F600\u0301", u"\U0001F600\u0301"},         // after a pair of units: nothing composes
      {u"Jos\u00E9 da Concei\u00E7\u00E3o", u"Jos\u00E9 da Concei\u00E7\u00E3o"},
      {u"", u""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(ToUtf8(c.digitado));
    EXPECT_EQ(TextoComposto(c.digitado), c.nfc);
  }
}

// The combining accents end where Greek begins.
TEST(Compor, MarcasSaoAsDeU0300AU036F) {
  EXPECT_TRUE(TemMarca(u"q\u0303"));
  EXPECT_TRUE(TemMarca(u"a\u0300"));
  EXPECT_TRUE(TemMarca(u"a\u036F"));
  EXPECT_FALSE(TemMarca(u"a\u02FF\u0370"));
  EXPECT_FALSE(TemMarca(u"Jos\u00E9 \u00B4"));
}

// The print composes only what its font draws: the same walk over code points, with the font's
// answer as the condition.
TEST(Compor, SoOQueACondicaoAceita) {
  std::u32string texto = U"a\u0301 e\u0301 \u00E1\u0308";
  ComporMarcas(texto, [](char32_t c) { return c != U'\u00E9'; });
  EXPECT_EQ(texto, U"\u00E1 e\u0301 \u00E1\u0308");
}

}  // namespace
}  // namespace tavro
