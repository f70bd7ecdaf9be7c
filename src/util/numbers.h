#pragma once
// Numbers in records and printed texts: ABNT rounding, noise-free truncation, fixed-width
// integer fields, text-number conversions that accept either decimal separator, and number
// masks. Functions that depend on the regional settings have an overload that takes them
// explicitly; the other one uses the load-time snapshot.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "util/regional.h"
#include "util/types.h"

namespace tavro {

// --- Rounding and truncation -------------------------------------------------------------

// ABNT NBR 5891 rounding to |Digits| decimals: above a half up, below a half down, an exact
// half (within Delta beyond the first discarded digit) to the even digit. Negative values round
// by their absolute value. Raises for a value that is not finite.
double RoundABNT(double AValue, int Digits, double Delta = 0.00001);
// Hundredths of a value (a rate of 2,5% is 250), ABNT-rounded: how the records carry rates.
int64_t Centesimos(double valor);
// Rounds to the power of ten 10^ADigit, an exact half away from zero (-9 removes binary noise).
long double SimpleRoundToEX(long double AValue, int ADigit);
// X cleaned of noise below the ninth decimal, then truncated toward zero. Raises when the
// result does not fit in 64 bits.
int64_t TruncFix(long double X);
// Truncates toward zero to |Digits| decimals, after cleaning the binary noise of the scaling.
double TruncTo(double AValue, int Digits);

// --- Integer fields -----------------------------------------------------------------------

// Decimal text left-filled with "0" to Tamanho; an over-long number keeps its leftmost digits;
// the minus sign of a negative number stays in front of its digits, inside the zeros.
std::u16string IntToStrZero(int64_t NumInteiro, int Tamanho);
// How many decimal digits a number above zero writes (0 for zero or less).
int QuantidadeDeDigitos(int64_t numero);

// --- Text to number -----------------------------------------------------------------------

// The platform conversion: optional blanks, sign, digits with the decimal separator of the
// settings, optional exponent. Raises "'%s' is not a valid floating point value".
bool TryStrToFloat(std::u16string_view text, double& value, const TFormatSettings& fs);
bool TryStrToFloat(std::u16string_view text, double& value);
double StrToFloat(std::u16string_view text, const TFormatSettings& fs);
double StrToFloat(std::u16string_view text);

// Accepts "1.234,56", "1,234.56", "1234,56" and "1234.56" alike: the last separator is the
// decimal one.
double StringToFloat(std::u16string_view NumString, const TFormatSettings& fs);
double StringToFloat(std::u16string_view NumString);
double StringToFloatDef(std::u16string_view NumString, double DefaultValue, const TFormatSettings& fs);
double StringToFloatDef(std::u16string_view NumString, double DefaultValue);
// The last DecimalDigits digits are decimals ("12345" with 2 gives 123.45).
double StringDecimalToFloat(std::u16string_view AValue, int DecimalDigits, const TFormatSettings& fs);
double StringDecimalToFloat(std::u16string_view AValue, int DecimalDigits);

// "True"/"False" in any letter case, or a number (non-zero is true). Raises
// "'%s' is not a valid boolean value".
bool TryStrToBool(std::u16string_view text, bool& value, const TFormatSettings& fs);
bool TryStrToBool(std::u16string_view text, bool& value);
bool StrToBool(std::u16string_view text, const TFormatSettings& fs);
bool StrToBool(std::u16string_view text);

// --- Number to text -----------------------------------------------------------------------

// Shortest general text with up to 15 significant digits, the decimal separator of the
// settings and no thousands separator: 150 -> "150", 10.5 -> "10,5", 0 -> "0".
std::u16string FloatToStr(double AValue, const TFormatSettings& fs);
std::u16string FloatToStr(double AValue);

namespace detail {
// The two digits of each number below 100, side by side.
inline constexpr auto kDoisDigitos = [] {
  std::array<char16_t, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[2 * i] = static_cast<char16_t>(u'0' + i / 10);
    t[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
  }
  return t;
}();
}  // namespace detail
// The two digits of `n`, below 100, written at `destino`: one copy from a table, where every
// amount and date of a title's data and every number of a record writes its digits.
inline void EscreveDoisDigitos(char16_t* destino, unsigned n) {
  std::memcpy(destino, &detail::kDoisDigitos[2 * n], 2 * sizeof(char16_t));
}

// The same text for an amount, built from its exact decimal digits, never through double.
std::u16string CurrToStrGeneral(Currency AValue, const TFormatSettings& fs);
std::u16string CurrToStrGeneral(Currency AValue);
// The most units CurrToStrGeneral writes: a sign, 15 digits and the separator.
constexpr size_t kTamanhoMaximoCurrToStrGeneral = 17;
// CurrToStrGeneral's text with `separador` for the decimal separator, written at `destino`, which
// has room for kTamanhoMaximoCurrToStrGeneral units; answers where the text ends. The units of that
// room past the end may be written too (the decimal places are written before the zeros that end
// them are cut).
char16_t* EscreveCurrToStrGeneral(char16_t* destino, Currency AValue, char16_t separador);

// Number masks: "0" a digit always written, "#" a digit written when significant, "." the
// decimal separator, a "," before it switches on thousands grouping, quoted text and any other
// character copied; up to three sections "positive;negative;zero". The value is rounded to the
// mask's decimals, halves away from zero, after reducing it to 15 significant digits.
std::u16string FormatFloat(std::u16string_view AFormat, double AValue, const TFormatSettings& fs);
std::u16string FormatFloat(std::u16string_view AFormat, double AValue);
// The same for an amount, from its exact decimal digits.
std::u16string FormatCurr(std::u16string_view AFormat, Currency AValue, const TFormatSettings& fs);
std::u16string FormatCurr(std::u16string_view AFormat, Currency AValue);

// Shortest text (or AFormat's mask) with SeparadorDecimal and no thousands separator.
std::u16string FloatToString(double AValue, char16_t SeparadorDecimal, std::u16string_view AFormat,
                             const TFormatSettings& fs);
std::u16string FloatToString(double AValue, char16_t SeparadorDecimal = u'.',
                             std::u16string_view AFormat = {});

// "0", or ",0.00" style masks with DecimalDigits zeros.
std::u16string FloatMask(int DecimalDigits, bool UseThousandSeparator);
// Always "," decimal and "." thousands, whatever the regional settings; empty mask is ",0.00".
std::u16string FormatFloatBr(double AValue, std::u16string_view AFormat = {});
std::u16string FormatFloatBr(Currency AValue, std::u16string_view AFormat = {});

// --- Emptiness ----------------------------------------------------------------------------

// A text of blanks is not empty.
inline bool EstaVazio(std::u16string_view AValue) { return AValue.empty(); }
inline bool NaoEstaVazio(std::u16string_view AValue) { return !AValue.empty(); }
inline bool EstaZerado(double AValue) { return AValue == 0; }
inline bool NaoEstaZerado(double AValue) { return AValue != 0; }

// --- Hexadecimal and byte strings (bytes in the ANSI code page) ----------------------------

// Pairs of hexadecimal digits to bytes; an odd last character is ignored. Raises
// "'$%s' is not a valid integer value" for a pair that is not hexadecimal.
std::string HexToAscii(std::u16string_view HexStr);
bool TryHexToAscii(std::u16string_view HexStr, std::string& Value);
std::string HexToAsciiDef(std::u16string_view HexStr, const std::string& Default);
std::u16string AsciiToHex(std::string_view ABinaryString);
// The text in the ANSI code page with every "\x" and two hexadecimal digits replaced by the byte.
std::string StringToBinaryString(std::u16string_view AString);

}  // namespace tavro
