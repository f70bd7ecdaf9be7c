// The two check digits of an ASBACE key, apart from any bank.

#include <gtest/gtest.h>

#include <string>

#include "util/calcdigito.h"
#include "util/types.h"

using namespace tavro;

namespace {

struct Caso {
  const char16_t* digitos;
  const char16_t* esperado;
};

// Worked by hand. The first digit: modulo 10 with weights 2, 1 from the right, products above 9
// less 9. The second: modulo 11 with weights 2 to 7 from the right over the digits and the first.
const Caso kCasos[] = {
    // 1x2 = 2 -> 8; 8x2 + 1x3 = 19, remainder 8 -> 3
    {u"00000001", u"83"},
    // 1x1 = 1 -> 9; 9x2 + 0x3 + 1x4 = 22, remainder 0 -> 0
    {u"00000010", u"90"},
    // 6x2 -> 3, + 1 = 4 -> 6; remainder 1 over ...166: the first becomes 7, 36 mod 11 = 3 -> 8
    {u"00000016", u"78"},
    // a whole key: sum 38 -> 2; 175 mod 11 = 10 -> 1
    {u"21010012345670000000140", u"21"},
    {u"11010012345670000000140", u"44"},
    {u"00000100012341000055070", u"92"},
    // remainder 1 with the first digit 8: it becomes 9
    {u"00000100012341000015070", u"98"},
    {u"00012345000001234564021", u"75"},
    {u"00000003000001234564021", u"68"},
    // remainder 1 with the first digit 9: it becomes 0
    {u"00000009000001234564021", u"06"},
    // both digits 0: sum 10, then 22
    {u"00000123", u"00"},
};

class DigitosASBACE : public ::testing::TestWithParam<Caso> {};

TEST_P(DigitosASBACE, WorkedExamples) {
  EXPECT_EQ(asbace::CalcularDigitos(GetParam().digitos), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, DigitosASBACE, ::testing::ValuesIn(kCasos));

TEST(DigitosASBACE, TheSecondDigitMayRaiseTheFirst) {
  int primeiro = asbace::CalcularDigito1(u"00000016");
  EXPECT_EQ(primeiro, 6);
  EXPECT_EQ(asbace::CalcularDigito2(u"00000016", primeiro), 8);
  EXPECT_EQ(primeiro, 7);

  primeiro = asbace::CalcularDigito1(u"00000001");
  EXPECT_EQ(asbace::CalcularDigito2(u"00000001", primeiro), 3);
  EXPECT_EQ(primeiro, 8);
}

TEST(DigitosASBACE, Modulo11AnswersTheRemainderOrItsDigit) {
  // 6x2 + 6x3 + 1x4 = 34: remainder 1, which has no digit of its own.
  EXPECT_EQ(asbace::Modulo11(u"000000166", 7, true), u"1");
  EXPECT_EQ(asbace::Modulo11(u"000000166", 7, false), u"0");
  // 8x2 + 1x3 = 19: remainder 8, digit 3.
  EXPECT_EQ(asbace::Modulo11(u"18", 7, true), u"8");
  EXPECT_EQ(asbace::Modulo11(u"18", 7, false), u"3");
  // The weight returns to 2 after the top: 1x2 + 1x3 + 1x2 = 7 with top weight 3.
  EXPECT_EQ(asbace::Modulo11(u"111", 3, true), u"7");
  // 1x2 + 3x3 = 11: remainder 0, digit 0.
  EXPECT_EQ(asbace::Modulo11(u"0000031", 7, true), u"0");
  EXPECT_EQ(asbace::Modulo11(u"0000031", 7, false), u"0");
}

TEST(DigitosASBACE, ACharacterThatIsNotADigitIsRefusedByName) {
  auto mensagem = [](const char16_t* texto) -> std::u16string {
    try {
      asbace::CalcularDigitos(texto);
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"accepted";
  };
  EXPECT_EQ(mensagem(u"2101A012345670000000140"), u"'A' is not a valid integer value");
  EXPECT_EQ(mensagem(u"0000001 "), u"' ' is not a valid integer value");
}

}  // namespace
