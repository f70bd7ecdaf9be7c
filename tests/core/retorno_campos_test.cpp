// The number and field readers every return reader leans on, with hostile field contents.
#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <random>
#include <string>

#include "core/registro.h"
#include "util/text.h"

namespace tavro {
namespace {

// The reading the readers have always had: the trimmed text as ASCII through the standard
// conversion, one leading "+" allowed, at most 21 characters. Kept here as the oracle of the
// faster conversion.
bool Referencia(std::u16string_view texto, int64_t& valor) {
  const std::u16string t = Trim(texto);
  if (t.empty() || t.size() > 21) return false;
  std::string ascii;
  for (char16_t c : t) {
    if (c > 0x7F) return false;
    ascii.push_back(static_cast<char>(c));
  }
  const char* inicio = ascii.data();
  if (*inicio == '+') ++inicio;
  const auto r = std::from_chars(inicio, ascii.data() + ascii.size(), valor);
  return r.ec == std::errc() && r.ptr == ascii.data() + ascii.size();
}

TEST(CamposRetorno, NumbersReadAsTheyAlwaysWere) {
  const std::u16string casos[] = {
      u"", u" ", u"0", u"00", u"12", u" 12 ", u"\t7\r", u"+12", u"-12", u"+-12", u"-+12", u"--1", u"+", u"-",
      u"1 2", u"12a", u"A1", u"\uFF19", u"1\u00A0", u"9223372036854775807", u"9223372036854775808",
      u"-9223372036854775808", u"-9223372036854775809", u"000000000000000000001", u"0000000000000000000001",
      u"+00000000000000000001", u"99999999999999999999", u"0000000000123", u"-0"};
  for (const std::u16string& c : casos) {
    int64_t esperado = -1, obtido = -1;
    const bool ok = Referencia(c, esperado);
    EXPECT_EQ(TryStrToInt64(c, obtido), ok) << ToUtf8(c);
    if (ok) {
      EXPECT_EQ(obtido, esperado) << ToUtf8(c);
    }
  }

  // Random fields of the characters return files are made of.
  std::mt19937 rng(20240515);
  const char16_t alfabeto[] = u"0123456789 +-9A\t\u00E9";
  for (int i = 0; i < 20000; ++i) {
    std::u16string c(rng() % 24, u' ');
    for (char16_t& ch : c) ch = alfabeto[rng() % (sizeof alfabeto / sizeof alfabeto[0] - 1)];
    int64_t esperado = -1, obtido = -1;
    const bool ok = Referencia(c, esperado);
    ASSERT_EQ(TryStrToInt64(c, obtido), ok) << ToUtf8(c);
    if (ok) {
      ASSERT_EQ(obtido, esperado) << ToUtf8(c);
    }
  }
}

TEST(CamposRetorno, CutsNeverReachPastTheLine) {
  const std::u16string linha = u"0123456789";
  EXPECT_EQ(LerCampoTamanho(linha, 3, 4), u"2345");
  EXPECT_EQ(LerCampoTamanho(linha, 9, 5), u"89");
  EXPECT_EQ(LerCampoTamanho(linha, 11, 1), u"");
  EXPECT_EQ(LerCampoTamanho(linha, 5, 0), u"");
  EXPECT_EQ(LerCampoTamanho(linha, 5, -3), u"");
  EXPECT_EQ(LerCampoTamanho(linha, 2, INT_MAX), u"123456789");
  EXPECT_EQ(LerCampoTamanho(linha, INT_MAX, INT_MAX), u"");

  EXPECT_EQ(LerInteiro(u"ABC237", 4, 6, -1), 237);
  EXPECT_EQ(LerInteiro(u"ABC2X7", 4, 6, -1), -1);
  EXPECT_EQ(LerInteiro(u"ABC", 4, 6, -1), -1);  // past the end: nothing there, not a number
  EXPECT_EQ(LerInteiro(u"ABC 7 ", 4, 6, -1), 7);
}

}  // namespace
}  // namespace tavro
