/*
 * Checks rounding, truncation, number parsing, number formatting, hex conversion and money
 * arithmetic against literal expected results. Most tests walk a table of inputs and outputs and
 * stream the input into the assertion, so that a failing row can be told from the others. Regional
 * settings come either from BrazilianFormatSettings or from DotDecimal, and where a result must
 * not depend on them the same expectations run under both. Failures are compared by their text
 * through MessageOf, which turns a raised Exception into a string.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <limits>
#include <string>

#include "util/numbers.h"
#include "util/text.h"

using namespace tavro;

namespace {

// Settings of a locale that writes 1,234.5: the functions that must not depend on the regional
// settings are checked under both.
TFormatSettings DotDecimal() {
  // Only the two separators differ from the Brazilian settings, so a result that changes between
  // the two can only come from them.
  TFormatSettings fs = BrazilianFormatSettings();
  fs.DecimalSeparator = u'.';
  fs.ThousandSeparator = u',';
  return fs;
}

std::string Utf8Message(const Exception& e) { return ToUtf8(e.Message()); }

// Runs f and gives back the text of the Exception it raises. When nothing is raised the fixed text
// at the end makes the comparison fail visibly; an exception of another type is not caught here
// and fails the test by itself.
template <typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return Utf8Message(e);
  }
  return "(no exception)";
}

}  // namespace

// Ties go to the even digit: 1.025 gives 1.02, while 1.015 gives 1.02 because 1 is odd. Anything
// past the tie goes up, as 1.0251 does to 1.03. A decimal tie must count as one even when its
// double is slightly off: 2.675 is stored just below the tie and still has to give 2.68.
TEST(RoundABNT, TwoDecimalsTable) {
  struct Row { double in, out; };
  const Row rows[] = {
      {1.005, 1.00},  {1.015, 1.02},  {1.025, 1.02}, {1.0251, 1.03}, {1.0249, 1.02},
      {2.675, 2.68},  {0.125, 0.12},  {0.335, 0.34}, {-1.015, -1.02}, {-0.125, -0.12},
      {12.34, 12.34}, {7.0, 7.0},     {0.0, 0.0},    {99.995, 100.0}, {1234567.125, 1234567.12},
      // Amounts near the top of the range must not overflow any intermediate integer.
      {92233720368.3, 92233720368.3},
  };
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(RoundABNT(r.in, 2, 0.00001), r.out) << r.in;
    // The sign of the number of places makes no difference: -2 also means two decimals.
    EXPECT_DOUBLE_EQ(RoundABNT(r.in, -2, 0.00001), r.out) << r.in << " with -2";
  }
  // Other precisions follow the same rule.
  EXPECT_DOUBLE_EQ(RoundABNT(2.5, 0), 2.0);
  EXPECT_DOUBLE_EQ(RoundABNT(3.5, 0), 4.0);
  // The digit before the final 5 decides: 4 is even and stays, giving 0.1234, while the 5 in
  // 0.12355 is odd and moves up to 0.1236.
  EXPECT_DOUBLE_EQ(RoundABNT(0.12345, 4), 0.1234);
  EXPECT_DOUBLE_EQ(RoundABNT(0.12355, 4), 0.1236);
}

TEST(RoundABNT, RestoresTheRoundingModeAndIgnoresIt) {
  // Without the upward mode really in force the rest would prove nothing, hence the ASSERT.
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  const double r = RoundABNT(1.025, 2);
  // The mode is read right after the call and set back to nearest before any comparison, so the
  // assertions and later tests do not run under upward rounding. In that mode a rounding that
  // obeyed it would give 1.03 here.
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(mode, FE_UPWARD);
  EXPECT_DOUBLE_EQ(r, 1.02);
}

// A NaN or an infinity has no nearest hundredth, so an exception is expected instead of a value
// passed through.
TEST(RoundABNT, NonFiniteRaises) {
  EXPECT_THROW(RoundABNT(std::numeric_limits<double>::quiet_NaN(), 2), Exception);
  EXPECT_THROW(RoundABNT(std::numeric_limits<double>::infinity(), 2), Exception);
}

TEST(Truncation, SimpleRoundTruncFixTruncTo) {
  // Here ties go away from zero, unlike RoundABNT, which takes 2.5 to 2.
  EXPECT_EQ(SimpleRoundToEX(-2.5L, 0), -3.0L);
  EXPECT_EQ(SimpleRoundToEX(2.5L, 0), 3.0L);
  // The second argument is a power of ten, not a count of decimals: 2 rounds to hundreds.
  EXPECT_EQ(SimpleRoundToEX(1234.0L, 2), 1200.0L);

  // A value a hair below an integer counts as that integer, since such a gap is binary error; 28.9
  // is a real fraction and is cut toward zero, on the negative side too.
  EXPECT_EQ(TruncFix(28.999999999999996L), 29);
  EXPECT_EQ(TruncFix(28.9L), 28);
  EXPECT_EQ(TruncFix(-28.9L), -28);
  EXPECT_EQ(TruncFix(0.29L * 100), 29);
  // 1e30 is far beyond a 64-bit integer and a NaN has no integer part, so both must raise.
  EXPECT_THROW(TruncFix(1e30L), Exception);
  EXPECT_THROW(TruncFix(std::numeric_limits<long double>::quiet_NaN()), Exception);

  // In double arithmetic 0.29 * 100 is 28.999999999999996, so a bare truncation would give 0.28.
  EXPECT_DOUBLE_EQ(TruncTo(0.29, 2), 0.29);
  EXPECT_DOUBLE_EQ(TruncTo(1.239, 2), 1.23);
  EXPECT_DOUBLE_EQ(TruncTo(-1.239, 2), -1.23);
  EXPECT_DOUBLE_EQ(TruncTo(1.239, -2), 1.23);
  EXPECT_DOUBLE_EQ(TruncTo(5.0, 2), 5.0);
  EXPECT_DOUBLE_EQ(TruncTo(1234.5678, 0), 1234.0);
}

// The width is exact. Short numbers get zeros on the left, even before the sign (-5 in 5 gives
// 000-5), and long ones keep their leading characters (123456 in 3 gives 123). INT64_MIN fills its
// 20 places exactly, with 19 digits and the sign.
TEST(IntToStrZero, Table) {
  struct Row { int64_t n; int width; const char16_t* out; };
  const Row rows[] = {
      {42, 5, u"00042"}, {-5, 5, u"000-5"}, {123456, 3, u"123"}, {0, 1, u"0"}, {7, 0, u""},
      {INT64_MIN, 20, u"-9223372036854775808"}, {9, 13, u"0000000000009"},
      {INT64_MAX, 19, u"9223372036854775807"}, {INT64_MAX, 20, u"09223372036854775807"},
      {INT64_MAX, 18, u"922337203685477580"}, {3, 21, u"000000000000000000003"}, {0, 20, u"00000000000000000000"},
  };
  for (const Row& r : rows) EXPECT_EQ(IntToStrZero(r.n, r.width), r.out) << r.n << " " << r.width;
}

// Counted at every power of ten and on either side of it, by the text the number writes.
TEST(QuantidadeDeDigitos, CountsTheDigitsTheNumberWrites) {
  int64_t potencia = 1;
  for (int k = 0; k <= 18; ++k, potencia *= 10) {
    for (const int64_t n : {potencia - 1, potencia, potencia + 1}) {
      // For k = 0 the lower neighbour is 0, which follows another rule, checked below.
      if (n > 0) {
        EXPECT_EQ(QuantidadeDeDigitos(n), static_cast<int>(std::to_string(n).size())) << n;
      }
    }
    // Leaves before the loop's own step multiplies once more: 10^19 does not fit in int64_t, and
    // signed overflow is undefined.
    if (k == 18) break;
  }
  EXPECT_EQ(QuantidadeDeDigitos(std::numeric_limits<int64_t>::max()), 19);
  // Zero and negative numbers count as no digits, although their text has some.
  for (const int64_t n : {int64_t{0}, int64_t{-1}, int64_t{-10}, std::numeric_limits<int64_t>::min()})
    EXPECT_EQ(QuantidadeDeDigitos(n), 0) << n;
}

// The last separator is taken as the decimal one, whichever it is, and the earlier ones are
// dropped. So 1.234.567 reads as 1234.567 and not as a whole number over a million. Blanks around
// the text are ignored.
TEST(StringToFloat, EitherSeparatorUnderEitherSettings) {
  for (const TFormatSettings& fs : {BrazilianFormatSettings(), DotDecimal()}) {
    EXPECT_DOUBLE_EQ(StringToFloat(u" 1.234,56 ", fs), 1234.56);
    EXPECT_DOUBLE_EQ(StringToFloat(u"1,234.56", fs), 1234.56);
    EXPECT_DOUBLE_EQ(StringToFloat(u"1234,56", fs), 1234.56);
    EXPECT_DOUBLE_EQ(StringToFloat(u"1.5", fs), 1.5);
    EXPECT_DOUBLE_EQ(StringToFloat(u"1.234.567", fs), 1234.567);
    EXPECT_DOUBLE_EQ(StringToFloat(u"-0,5", fs), -0.5);
    EXPECT_DOUBLE_EQ(StringToFloat(u"1E3", fs), 1000.0);
  }
}

TEST(StringToFloat, FailuresAndDefaults) {
  const TFormatSettings br = BrazilianFormatSettings();
  // The message quotes the text as it was given, even when it is empty.
  EXPECT_EQ(MessageOf([&] { StringToFloat(u"", br); }), "'' is not a valid floating point value");
  EXPECT_EQ(MessageOf([&] { StringToFloat(u"abc", br); }), "'abc' is not a valid floating point value");
  EXPECT_EQ(MessageOf([&] { StringToFloat(u"12x", br); }), "'12x' is not a valid floating point value");
  EXPECT_THROW(StringToFloat(u"-", br), Exception);
  EXPECT_THROW(StringToFloat(u"1e", br), Exception);
  EXPECT_DOUBLE_EQ(StringToFloatDef(u"", 7.5, br), 7.5);
  EXPECT_DOUBLE_EQ(StringToFloatDef(u"abc", 7.5, br), 7.5);
  // The default replaces only text that fails to parse; a valid zero stays zero.
  EXPECT_DOUBLE_EQ(StringToFloatDef(u"0", 7.5, br), 0.0);

  // The text holds digits with an implied decimal point, counted from the right: 12345 with 2
  // places is 123.45, and a lone 5 is filled out to 0.05.
  EXPECT_DOUBLE_EQ(StringDecimalToFloat(u"12345", 2, br), 123.45);
  EXPECT_DOUBLE_EQ(StringDecimalToFloat(u"5", 2, br), 0.05);
  EXPECT_DOUBLE_EQ(StringDecimalToFloat(u"5", 2, DotDecimal()), 0.05);
  EXPECT_DOUBLE_EQ(StringDecimalToFloat(u"12345", 0, br), 12345.0);
  // The separator goes in before the parsing, so the message shows 12a,45 and not the text the
  // caller passed.
  EXPECT_EQ(MessageOf([&] { StringDecimalToFloat(u"12a45", 2, br); }),
            "'12a,45' is not a valid floating point value");
}

// The words match in any letter case; other text is read as a number, where anything but zero is
// true. Blanks are not trimmed, so a leading space makes even True invalid.
TEST(StrToBool, TextsAndNumbers) {
  const TFormatSettings br = BrazilianFormatSettings();
  struct Row { const char16_t* in; bool out; };
  const Row rows[] = {{u"True", true},  {u"TRUE", true}, {u"tRuE", true}, {u"False", false},
                      {u"false", false}, {u"1", true},    {u"0", false},   {u"-3", true},
                      {u"0,0", false},  {u"0,5", true}};
  for (const Row& r : rows) EXPECT_EQ(StrToBool(r.in, br), r.out) << ToUtf8(r.in);
  EXPECT_EQ(MessageOf([&] { StrToBool(u"yes", br); }), "'yes' is not a valid boolean value");
  EXPECT_EQ(MessageOf([&] { StrToBool(u"", br); }), "'' is not a valid boolean value");
  EXPECT_EQ(MessageOf([&] { StrToBool(u" True", br); }), "' True' is not a valid boolean value");
}

TEST(GeneralText, DoublesAndAmounts) {
  const TFormatSettings br = BrazilianFormatSettings();
  struct Row { double in; const char16_t* out; };
  // At most 15 significant digits are written, which hides the binary error of 0.1 + 0.2. Small
  // values turn to exponent form between 0.0001 and 0.00001, and large ones at 1E15, the first
  // with 16 digits before the separator.
  const Row rows[] = {
      {150, u"150"},       {10.5, u"10,5"},    {0, u"0"},          {1234.5, u"1234,5"},
      {-2.5, u"-2,5"},     {0.1 + 0.2, u"0,3"}, {0.0001, u"0,0001"}, {0.00001, u"1E-5"},
      {1e15, u"1E15"},     {999999999999999.0, u"999999999999999"}, {1.0 / 3, u"0,333333333333333"},
      {2.0 / 3, u"0,666666666666667"},
  };
  for (const Row& r : rows) EXPECT_EQ(FloatToStr(r.in, br), r.out) << r.in;
  EXPECT_EQ(FloatToStr(10.5, DotDecimal()), u"10.5");

  // The raw value is the amount times 10000, so 105000 is 10,5. Trailing zeros are dropped, and
  // the separator with them when no decimals remain.
  struct CurrRow { int64_t raw; const char16_t* out; };
  const CurrRow amounts[] = {
      {1500000, u"150"}, {105000, u"10,5"}, {0, u"0"}, {12345000, u"1234,5"}, {1, u"0,0001"},
      {-12345, u"-1,2345"}, {123456789012345, u"12345678901,2345"},
      // One to four places after the separator, and whole parts of every width up to five.
      {1000, u"0,1"}, {2500, u"0,25"}, {1010, u"0,101"}, {-100, u"-0,01"}, {10, u"0,001"}, {90000, u"9"},
      {990000, u"99"}, {1000000, u"100"}, {98760100, u"9876,01"}, {100000000, u"10000"},
      // Whole parts where the count of their digits changes, and where they outgrow 32 bits.
      {99990000, u"9999"}, {999990000, u"99999"}, {1000000000, u"100000"}, {9999999990000, u"999999999"},
      {10000000000000, u"1000000000"}, {42949672950000, u"4294967295"}, {-42949672960001, u"-4294967296,0001"},
      {999999999990000, u"99999999999"},
      // The last amount of 15 significant digits, and the first of 16.
      {999999999999999, u"99999999999,9999"}, {1000000000000000, u"100000000000"},
      {-999999999999999, u"-99999999999,9999"}, {1000000000000001, u"100000000000"},
      // Beyond 15 significant digits the text is rounded, as the general text of the double is.
      {INT64_MAX, u"922337203685478"}, {INT64_MIN, u"-922337203685478"},
      {-1234567890123456, u"-123456789012,346"},
  };
  for (const CurrRow& r : amounts) EXPECT_EQ(CurrToStrGeneral(Currency::FromRaw(r.raw), br), r.out) << r.raw;
  EXPECT_EQ(CurrToStrGeneral(Currency::FromRaw(105000), DotDecimal()), u"10.5");
  // The same text written in the room the longest takes, with the separator given.
  for (const CurrRow& r : amounts) {
    char16_t texto[kTamanhoMaximoCurrToStrGeneral];
    // The result is the end of the text, and the string is built from the two pointers, so no
    // terminator is needed in the uninitialised buffer.
    char16_t* fim = EscreveCurrToStrGeneral(texto, Currency::FromRaw(r.raw), u',');
    EXPECT_EQ(std::u16string(texto, fim), r.out) << r.raw;
  }
}

TEST(FormatFloatBr, MasksAreBrazilianOnAnySettings) {
  struct Row { double in; const char16_t* mask; const char16_t* out; };
  // An empty mask means grouped thousands and two decimals. A comma turns grouping on wherever it
  // stands, even before the R$. Ties go away from zero here, so 1.005 gives 1,01. Sections split
  // by semicolons serve positive, negative and zero values; the negative one gets the number
  // without its sign. A negative that rounds to zero loses its sign as well.
  const Row rows[] = {
      {98765.432, u"", u"98.765,43"},
      {98765.432, u"0", u"98765"},
      {1234.5, u"", u"1.234,50"},
      {0, u"", u"0,00"},
      {0.5, u"", u"0,50"},
      {-1234.5, u"", u"-1.234,50"},
      {-0.001, u"", u"0,00"},
      {1234567.891, u"###,###,##0.00", u"1.234.567,89"},
      {0.5, u"###,###,##0.00", u"0,50"},
      {1234.5, u"R$ #,##0.00", u"R$ 1.234,50"},
      {12.3, u"R$ #,##0.00 por dia", u"R$ 12,30 por dia"},
      {1234.5, u",R$ 0.00", u"R$ 1.234,50"},
      {1234.5, u"0.00", u"1234,50"},
      {1234.5, u",0.0000", u"1.234,5000"},
      {999.999, u",0.00", u"1.000,00"},
      {1.005, u"0.00", u"1,01"},
      {2.675, u"0.00", u"2,68"},
      {1.5, u"0.##", u"1,5"},
      {1.0, u"0.##", u"1"},
      {5, u"000", u"005"},
      {1.5, u"0.00;(0.00)", u"1,50"},
      {-1.5, u"0.00;(0.00)", u"(1,50)"},
      {0, u"0.00;(0.00);'zero'", u"zero"},
  };
  for (const TFormatSettings& fs : {BrazilianFormatSettings(), DotDecimal()}) {
    // FormatFloatBr takes no settings argument, so each set is put in place around the calls; the
    // output must stay Brazilian under both.
    ScopedFormatSettings scope(fs);
    for (const Row& r : rows) EXPECT_EQ(FormatFloatBr(r.in, r.mask), r.out) << r.in << " " << ToUtf8(r.mask);
  }
  EXPECT_EQ(FormatFloatBr(Currency::FromRaw(12345000)), u"1.234,50");
  EXPECT_EQ(FormatFloatBr(Currency::FromRaw(12345000), u"R$ #,##0.00"), u"R$ 1.234,50");
  EXPECT_EQ(FormatFloatBr(Currency::FromRaw(-50), u",0.00"), u"-0,01");
  // Doubles of this size lie 0.125 apart and could not hold the 58 cents, so the amount has to be
  // formatted from its integer.
  EXPECT_EQ(FormatFloatBr(Currency::FromRaw(INT64_MAX), u",0.00"), u"922.337.203.685.477,58");
}

TEST(FormatFloat, RegionalMasksAndFloatToString) {
  // Zeros in the mask set a minimum of digits, not a maximum: 1 is padded to 001, while 1000 keeps
  // all four.
  EXPECT_EQ(FormatCurr(u"000", Currency::FromUnits(1), BrazilianFormatSettings()), u"001");
  EXPECT_EQ(FormatCurr(u"000", Currency::FromUnits(1000), BrazilianFormatSettings()), u"1000");
  EXPECT_EQ(FormatFloat(u",0.00", 1234.5, DotDecimal()), u"1,234.50");

  for (const TFormatSettings& fs : {BrazilianFormatSettings(), DotDecimal()}) {
    EXPECT_EQ(FloatToString(1234.5, u'.', u"", fs), u"1234.5");
    // Grouping asked for by the mask is left out, and the separator passed in wins over the one in
    // the settings.
    EXPECT_EQ(FloatToString(1234.5, u'.', u",0.00", fs), u"1234.50");
    EXPECT_EQ(FloatToString(1234.5, u',', u",0.00", fs), u"1234,50");
  }

  struct Row { int digits; bool thousands; const char16_t* out; };
  // With no decimals, or a negative count, the mask is a plain 0 even when thousands are asked
  // for.
  const Row masks[] = {{0, true, u"0"}, {-1, false, u"0"}, {2, true, u",0.00"}, {2, false, u"0.00"},
                       {4, true, u",0.0000"}};
  for (const Row& r : masks) EXPECT_EQ(FloatMask(r.digits, r.thousands), r.out);
}

TEST(Emptiness, BlanksAreContent) {
  EXPECT_TRUE(EstaVazio(u""));
  EXPECT_FALSE(EstaVazio(u" "));
  EXPECT_TRUE(NaoEstaVazio(u" "));
  EXPECT_TRUE(EstaZerado(0.0));
  EXPECT_TRUE(NaoEstaZerado(0.0001));
}

TEST(Hex, ConversionsAndEscapes) {
  // Digits are taken in pairs, and an odd one at the end is dropped: 414 yields only the byte 41.
  EXPECT_EQ(HexToAscii(u"414"), "A");
  EXPECT_EQ(HexToAscii(u" 4142 "), "AB");
  EXPECT_EQ(HexToAscii(u"0aff"), std::string("\x0A\xFF"));
  EXPECT_EQ(MessageOf([] { HexToAscii(u"4G"); }), "'$4G' is not a valid integer value");
  // Starts non-empty so that the clearing on failure can be seen.
  std::string value = "x";
  EXPECT_FALSE(TryHexToAscii(u"4G", value));
  EXPECT_EQ(value, "");
  EXPECT_TRUE(TryHexToAscii(u"41", value));
  EXPECT_EQ(value, "A");
  EXPECT_EQ(HexToAsciiDef(u"zz", "def"), "def");
  EXPECT_EQ(AsciiToHex(std::string("\x0A\xFF")), u"0AFF");

  // An escape is a lower-case \x with two hex digits after it. Anything else, such as \x4 at the
  // end, \X41 or \xZZ, is copied as it stands.
  EXPECT_EQ(StringToBinaryString(u"A\\x41\\x4"), "AA\\x4");
  EXPECT_EQ(StringToBinaryString(u"\\X41"), "\\X41");
  EXPECT_EQ(StringToBinaryString(u"\\x41-\\x41"), "A-A");
  // A character outside ASCII becomes its single ANSI byte, the same E7 that the escape gives.
  EXPECT_EQ(StringToBinaryString(u"ç\\xe7"), std::string("\xE7\xE7"));
  EXPECT_EQ(StringToBinaryString(u"\\xZZ\\x42"), "\\xZZB");
}

namespace {

// The money type's conversions and sums raise where the result does not fit, instead of an
// overflow (undefined, or a wrapped amount the host never gave): the exports' amounts reach them
// from any 64-bit value, and a C++ host's doubles from any double.
TEST(Currency, ConversionsThatDoNotFitRaise) {
  const std::string fora =
      "Valor fora do alcance de um valor monetário (de -922.337.203.685.477,5808 a 922.337.203.685.477,5807)";
  EXPECT_EQ(MessageOf([] { Currency::FromDouble(1e300); }), fora);
  EXPECT_EQ(MessageOf([] { Currency::FromDouble(-9.3e14); }), fora);
  EXPECT_EQ(MessageOf([] { Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()); }), fora);
  // Cents are scaled by 100 and units by 10000 to reach the raw value, so these two land at about
  // twice the limit.
  EXPECT_EQ(MessageOf([] { Currency::FromCents(INT64_MAX / 50); }), fora);
  EXPECT_EQ(MessageOf([] { Currency::FromUnits(INT64_MIN / 5000); }), fora);
  EXPECT_EQ(MessageOf([] { Currency::FromRaw(INT64_MAX) + Currency::FromRaw(1); }), fora);
  EXPECT_EQ(MessageOf([] { Currency::FromRaw(INT64_MIN) - Currency::FromRaw(1); }), fora);
  // INT64_MIN has no positive counterpart in 64 bits.
  EXPECT_EQ(MessageOf([] { -Currency::FromRaw(INT64_MIN); }), fora);
  // What fits is as before, up to the ends.
  EXPECT_EQ(Currency::FromDouble(123.4567).Raw(), 1234567);
  EXPECT_EQ(Currency::FromDouble(-0.00005).Raw(), 0);
  // The raw maximum ends in 5807; the nearest whole cent ends in 5800, hence the 7.
  EXPECT_EQ(Currency::FromRaw(INT64_MAX).RoundedToCents().Raw(), INT64_MAX - 7);
  EXPECT_EQ(Currency::FromCents(INT64_MAX / 100).Raw(), INT64_MAX / 100 * 100);
  EXPECT_EQ((-Currency::FromRaw(INT64_MAX)).Raw(), -INT64_MAX);
  EXPECT_EQ((Currency::FromRaw(INT64_MAX - 1) + Currency::FromRaw(1)).Raw(), INT64_MAX);
}

}  // namespace
