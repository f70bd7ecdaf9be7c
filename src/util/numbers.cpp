/*
 * Converts between numbers and text and rounds amounts in decimal terms. For output, a double
 * limited to 15 digits or an exact Currency becomes a Decimal, which is rounded on its digits and
 * written by GeneralText or, under a mask, by ApplyMask; small currency amounts take a direct path
 * that gives the same text. For input, TryStrToFloat does the parsing, and the throwing,
 * defaulting and boolean forms build on it. The rounding of values works in long double and first
 * removes binary noise at the ninth decimal. Overloads without settings pass on FormatSettings().
 */
#include "util/numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "util/text.h"

namespace tavro {

namespace {

const char16_t kInvalidFloat[] = u"'%s' is not a valid floating point value";
const char16_t kInvalidInteger[] = u"'%s' is not a valid integer value";
const char16_t kInvalidBoolean[] = u"'%s' is not a valid boolean value";
const char16_t kInvalidOperation[] = u"Invalid floating point operation";

// --- Rounding helpers -----------------------------------------------------------------

class RoundToNearestScope {
 public:
  // Sets rounding to nearest for the life of the object and puts the earlier mode back on every
  // way out, exceptions included. Nothing is set when the mode is already right.
  RoundToNearestScope() : saved_(std::fegetround()) {
    if (saved_ != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  }
  ~RoundToNearestScope() {
    if (saved_ != FE_TONEAREST) std::fesetround(saved_);
  }
  // A copy would restore the saved mode a second time, possibly in the middle of another scope.
  RoundToNearestScope(const RoundToNearestScope&) = delete;
  RoundToNearestScope& operator=(const RoundToNearestScope&) = delete;

 private:
  int saved_;
};

// Raises by repeated squaring, one step per bit of the exponent: 5 is binary 101, so the result
// takes 10 and then 10^4. Negative exponents multiply 0.1, which binary cannot hold exactly, so
// those powers are approximate.
long double IntPower10(int exponent) {
  long double base = exponent < 0 ? 0.1L : 10.0L, result = 1.0L;
  unsigned n = static_cast<unsigned>(exponent < 0 ? -static_cast<long>(exponent) : exponent);
  while (n != 0) {
    if (n & 1u) result *= base;
    base *= base;
    n >>= 1;
  }
  return result;
}

// The fraction keeps the sign of the value: -1.25 gives -0.25.
long double FracL(long double v) { return v - std::trunc(v); }

// --- Exact decimal digits -------------------------------------------------------------

// value = 0.d1d2d3... x 10^exponent; no leading or trailing zero digits; no digits is zero.
struct Decimal {
  // 12.5 is "125" with exponent 2, and 0.05 is "5" with exponent -1. The sign may stay set on a
  // zero, so it is to be read together with IsZero.
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool IsZero() const { return digits.empty(); }
};

// Restores the form the other functions rely on. Dropping a leading zero lowers the exponent,
// dropping a trailing one does not: "0050" with exponent 4 becomes "5" with exponent 2, still 50.
void Normalize(Decimal& d) {
  size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  if (lead > 0) {
    d.digits.erase(0, lead);
    d.exponent -= static_cast<int>(lead);
  }
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

// Keeps the first `keep` digits, an exact half or more of the rest rounding away from zero.
void RoundAt(Decimal& d, long keep) {
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first digit lies at least one place beyond the one that decides the rounding, so the value
  // is under half a unit: 0.004 at one decimal has exponent -2, keep is -1, and the result is
  // zero.
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    // The carry runs left through the nines. 9.996 at two decimals keeps "999", which turns into
    // "000"; a "1" goes in front and the exponent grows from 1 to 2, giving 10. With keep 0 there
    // is nothing to run through, and 0.5 becomes 1 in the same way.
    long i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[static_cast<size_t>(i)];
    }
  }
  Normalize(d);
}

// The exponent counts the digits before the decimal point, so adding the decimals gives the number
// of digits to keep; for small values it can be negative.
void RoundToDecimals(Decimal& d, int decimals) { RoundAt(d, static_cast<long>(d.exponent) + decimals); }

// The double's 15 significant digits: what the general text shows, and the noise-free starting
// point of the masks (1.005 is 1.00499999999999989... in binary, 1.005 to a reader).
Decimal FromDouble(double v) {
  Decimal d;
  if (v == 0 || !std::isfinite(v)) return d;
  d.negative = v < 0;
  char buf[40];
  // Printed without sign, then only the digits up to the "e" are collected, so the decimal
  // separator of the C locale does not matter. 1234.5 prints as 1.23450000000000e+03 and ends as
  // "12345" with exponent 3 + 1.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  const char* p = buf;
  while (*p != 'e') {
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    ++p;
  }
  d.exponent = std::atoi(p + 1) + 1;
  Normalize(d);
  return d;
}

Decimal FromCurrency(Currency c) {
  Decimal d;
  const int64_t raw = c.Raw();
  d.negative = raw < 0;
  // Negated as unsigned, because the most negative raw value has no positive counterpart in
  // int64_t.
  const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  d.digits = std::to_string(magnitude);
  // The raw value counts ten-thousandths: 12345 gets exponent 1 and is 1.2345, while 5 gets
  // exponent -3 and is 0.0005.
  d.exponent = static_cast<int>(d.digits.size()) - 4;
  Normalize(d);
  return d;
}

std::u16string NonFiniteText(double v) {
  // NaN is tested first, since it compares false with 0 and would come out as INF.
  if (std::isnan(v)) return u"NAN";
  return v < 0 ? u"-INF" : u"INF";
}

std::u16string GeneralText(Decimal d, char16_t decimalSeparator) {
  // Rounded before the layout is chosen, because a carry can raise the exponent. A currency can
  // bring up to 19 digits; a double already has at most 15.
  RoundAt(d, 15);
  if (d.IsZero()) return u"0";
  std::u16string out;
  if (d.negative) out.push_back(u'-');
  const auto digit = [&](size_t i) { return static_cast<char16_t>(d.digits[i]); };
  const size_t n = d.digits.size();
  // Scientific form starts at 1E15 upwards and below 0.0001: 0.0001 has exponent -3 and is written
  // out, 0.00001 has -4 and becomes 1E-5. The printed exponent is one less, as here one digit
  // stands before the separator.
  if (d.exponent > 15 || d.exponent < -3) {
    out.push_back(digit(0));
    if (n > 1) {
      out.push_back(decimalSeparator);
      for (size_t i = 1; i < n; ++i) out.push_back(digit(i));
    }
    out.push_back(u'E');
    out.append(IntToStr(d.exponent - 1));
  } else if (d.exponent <= 0) {
    out.push_back(u'0');
    out.push_back(decimalSeparator);
    out.append(static_cast<size_t>(-d.exponent), u'0');
    for (size_t i = 0; i < n; ++i) out.push_back(digit(i));
  } else {
    const size_t intLen = static_cast<size_t>(d.exponent);
    for (size_t i = 0; i < intLen; ++i) out.push_back(i < n ? digit(i) : u'0');
    if (n > intLen) {
      out.push_back(decimalSeparator);
      for (size_t i = intLen; i < n; ++i) out.push_back(digit(i));
    }
  }
  return out;
}

// --- Number masks ---------------------------------------------------------------------

std::vector<std::u16string_view> SplitSections(std::u16string_view format) {
  // There is at least one section and at most three; a ";" inside quotes does not split, and after
  // the second split further ones stay in the last section as text. The views point into the mask,
  // which must outlive them.
  std::vector<std::u16string_view> sections;
  size_t start = 0;
  char16_t quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == u'\'' || c == u'"') {
      quote = c;
    } else if (c == u';' && sections.size() < 2) {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

// What a mask section asks for, counted before any digit is written: "#,##0.00" has 4 integer
// places with at least 1 digit, 2 decimal places both compulsory, and thousands grouping.
struct MaskShape {
  int intPlaceholders = 0;
  int minIntDigits = 0;
  int decPlaceholders = 0;
  int minDecimals = 0;
  bool thousands = false;
};

MaskShape ShapeOf(std::u16string_view section) {
  MaskShape s;
  bool afterPoint = false;
  int firstZero = -1;
  char16_t quote = 0;
  for (char16_t c : section) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    switch (c) {
      case u'\'':
      case u'"':
        quote = c;
        break;
      case u'0':
        if (afterPoint)
          s.minDecimals = ++s.decPlaceholders;
        else if (firstZero < 0)
          firstZero = s.intPlaceholders++;
        else
          ++s.intPlaceholders;
        break;
      case u'#':
        if (afterPoint)
          ++s.decPlaceholders;
        else
          ++s.intPlaceholders;
        break;
      case u'.':
        afterPoint = true;
        break;
      case u',':
        if (!afterPoint) s.thousands = true;
        break;
      default:
        break;
    }
  }
  // Every integer place from the first "0" onwards must be filled, even where a "#" follows: "#0#"
  // asks for two digits.
  if (firstZero >= 0) s.minIntDigits = s.intPlaceholders - firstZero;
  return s;
}

// Expects a value already rounded to the decimal places of this very section, so that no fraction
// digit is left without a place. The sign goes before everything, literal text included.
std::u16string ApplyMask(std::u16string_view section, const MaskShape& shape, const Decimal& value,
                         bool writeSign, const TFormatSettings& fs) {
  // Integer and fraction digits of the already rounded value.
  std::string intDigits, fracDigits;
  if (value.exponent > 0) {
    for (int i = 0; i < value.exponent; ++i)
      intDigits.push_back(static_cast<size_t>(i) < value.digits.size() ? value.digits[static_cast<size_t>(i)]
                                                                       : '0');
    if (value.digits.size() > static_cast<size_t>(value.exponent))
      fracDigits = value.digits.substr(static_cast<size_t>(value.exponent));
  } else if (!value.IsZero()) {
    fracDigits = std::string(static_cast<size_t>(-value.exponent), '0') + value.digits;
  }
  if (static_cast<int>(intDigits.size()) < shape.minIntDigits)
    intDigits.insert(0, static_cast<size_t>(shape.minIntDigits) - intDigits.size(), '0');
  if (static_cast<int>(fracDigits.size()) < shape.minDecimals)
    fracDigits.append(static_cast<size_t>(shape.minDecimals) - fracDigits.size(), '0');

  std::u16string out;
  if (writeSign) out.push_back(u'-');
  const long size = static_cast<long>(intDigits.size());
  // Right-aligns the digits with the places. For 5 under "#,##0" the offset is 3, so the first
  // three places write nothing and the last writes the digit.
  const long offset =
      static_cast<long>(shape.intPlaceholders) - size;  // placeholder k holds digit k - offset
  const auto emitDigit = [&](long i) {
    out.push_back(static_cast<char16_t>(intDigits[static_cast<size_t>(i)]));
    // Grouping counts from the right, whatever the position of the comma in the mask: in 1234 the
    // digit 1 has three digits after it and is followed by the separator.
    const long remaining = size - 1 - i;
    if (shape.thousands && fs.ThousandSeparator != u'\0' && remaining > 0 && remaining % 3 == 0)
      out.push_back(fs.ThousandSeparator);
  };
  bool intWritten = false;
  // Under a mask such as ".00" no place exists for the integer part, so it is written when the
  // point is reached: 12.5 gives 12 before the separator. A section with neither places nor point
  // prints only its literal text.
  const auto writeIntegerWithoutPlaceholders = [&] {
    if (intWritten || shape.intPlaceholders != 0) return;
    intWritten = true;
    for (long i = 0; i < size; ++i) emitDigit(i);
  };

  long k = 0, j = 0;
  bool afterPoint = false;
  char16_t quote = 0;
  for (char16_t c : section) {
    if (quote != 0) {
      if (c == quote)
        quote = 0;
      else
        out.push_back(c);
      continue;
    }
    switch (c) {
      case u'\'':
      case u'"':
        quote = c;
        break;
      case u'0':
      case u'#':
        if (!afterPoint) {
          const long index = k - offset;
          // The first place also takes the digits that exceed the mask, so a number is not cut:
          // 12345 under "0.00" has offset -4, index 4, and all five digits come out here.
          if (k == 0) {
            for (long i = 0; i <= index; ++i) emitDigit(i);
          } else if (index >= 0) {
            emitDigit(index);
          }
          ++k;
        } else {
          writeIntegerWithoutPlaceholders();
          if (j < static_cast<long>(fracDigits.size()))
            out.push_back(static_cast<char16_t>(fracDigits[static_cast<size_t>(j)]));
          ++j;
        }
        break;
      case u'.':
        if (!afterPoint) {
          afterPoint = true;
          writeIntegerWithoutPlaceholders();
          // Without fraction digits the separator is left out too: 5 under "0.##" is plain "5".
          if (!fracDigits.empty()) out.push_back(fs.DecimalSeparator);
        }
        break;
      case u',':
        break;
      default:
        out.push_back(c);
        break;
    }
  }
  return out;
}

std::u16string FormatDecimal(std::u16string_view format, const Decimal& value, const TFormatSettings& fs) {
  const std::vector<std::u16string_view> sections = SplitSections(format);
  size_t index = 0;
  // An absent or empty second section leaves negative values to the first one.
  if (value.negative && !value.IsZero() && sections.size() >= 2 && !sections[1].empty()) index = 1;
  MaskShape shape = ShapeOf(sections[index]);
  Decimal rounded = value;
  RoundToDecimals(rounded, shape.decPlaceholders);
  // Zero is judged after rounding, so 0.004 under "0.00;(0.00);-" comes out as "-". The chosen
  // section then rounds the unrounded value again, as its number of places may differ.
  if (rounded.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    index = 2;
    shape = ShapeOf(sections[index]);
    rounded = value;
    RoundToDecimals(rounded, shape.decPlaceholders);
  }
  // An empty mask means the general text, built from the value before it was rounded to zero
  // decimals.
  if (sections[index].empty()) return GeneralText(value, fs.DecimalSeparator);
  // Only the first section gets an automatic sign; the second shows negatives its own way, as in
  // "(5.00)". A value that rounds to zero has no sign: -0.004 under "0.00" is "0.00".
  const bool writeSign = index == 0 && value.negative && !rounded.IsZero();
  return ApplyMask(sections[index], shape, rounded, writeSign, fs);
}

// --- Text helpers ---------------------------------------------------------------------

bool SameTextAscii(std::u16string_view a, std::u16string_view b) { return UpperCase(a) == UpperCase(b); }

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Through unsigned char, so that a byte above 127 is not sign-extended.
int HexDigitByte(char c) { return HexDigit(static_cast<char16_t>(static_cast<unsigned char>(c))); }

}  // namespace

// --- Rounding and truncation -------------------------------------------------------------

long double SimpleRoundToEX(long double AValue, int ADigit) {
  // ADigit is the power of ten to round to, negative for decimals, and halves go away from zero:
  // with ADigit 1 the factor is 10, 25 gives trunc(2.5 + 0.5) = 3 and so 30, and -25 gives -30.
  const long double factor = IntPower10(ADigit);
  // Kept in extended precision throughout: a 64-bit integer step would overflow for amounts
  // above about 9.2 billion at the ninth decimal.
  if (AValue < 0) return std::trunc(AValue / factor - 0.5L) * factor;
  return std::trunc(AValue / factor + 0.5L) * factor;
}

// Truncates only after rounding to nine decimals, so 14.99999999999999 counts as 15 and not 14.
int64_t TruncFix(long double X) {
  const long double v = std::trunc(SimpleRoundToEX(X, -9));
  // Written as a negated range test so that NaN fails too. The upper bound is exclusive because
  // 2^63 itself does not fit.
  if (!(v >= -9223372036854775808.0L && v < 9223372036854775808.0L))
    throw Exception(ZuvoStr(kInvalidOperation));
  return static_cast<int64_t>(v);
}

double TruncTo(double AValue, int Digits) {
  if (!std::isfinite(AValue)) throw Exception(ZuvoStr(kInvalidOperation));
  const long double value = AValue;
  const long double fraction = FracL(value);
  if (fraction == 0) return AValue;
  const long double p = IntPower10(std::abs(Digits));
  // Only the fraction is scaled, which keeps large integer parts out of the 64-bit step. For 1.15
  // at two digits the fraction times 100 is just under 15 in binary; TruncFix makes it 15 and the
  // answer stays 1.15, not 1.14. The sign of Digits is ignored.
  return static_cast<double>(std::trunc(value) + static_cast<long double>(TruncFix(fraction * p)) / p);
}

// Rounds half to even, on the magnitude, so negative values mirror positive ones. With no decimals
// 2.5 gives 2, 3.5 gives 4 and 2.51 gives 3. As in TruncTo, the sign of Digits does not count.
double RoundABNT(double AValue, int Digits, double Delta) {
  if (!std::isfinite(AValue)) throw Exception(ZuvoStr(kInvalidOperation));
  RoundToNearestScope nearest;
  const bool negative = AValue < 0;
  const long double pow = IntPower10(std::abs(Digits));
  // Dividing by ten moves the units digit into the fraction. Even with Digits 0 the last digit
  // kept is then at hand for the parity test, and large integer parts stay out of the scaling.
  const long double value = std::fabs(static_cast<long double>(AValue)) / 10;
  const long double intValue = std::trunc(value);
  const long double fracValue = value - intValue;
  // The units digit and the digits to keep form the integer part; noise below 1e-9 removed.
  const long double aux = SimpleRoundToEX(fracValue * 10 * pow, -9);
  long double intCalc = std::trunc(aux);
  const long double fracCalc = std::trunc(FracL(aux) * 100);  // first two discarded digits
  if (fracCalc > 50) {
    intCalc += 1;
  } else if (fracCalc == 50) {
    // The last digit kept. At exactly 50 an odd one goes up: 2.355 at two digits makes aux 235.5,
    // the digit is 5, and the result is 2.36.
    const long double lastNumber = std::round(FracL(intCalc / 10) * 10);
    if (std::fmod(lastNumber, 2.0L) != 0) {
      intCalc += 1;
    } else {
      // The digit is even, so what follows the discarded 5 decides: 2.504 with no decimals leaves
      // 0.04 and goes up if that exceeds Delta. A smaller rest is taken for noise and the value
      // for an exact half.
      const double rest = static_cast<double>(FracL(aux * 10));
      if (rest > Delta) intCalc += 1;
    }
  }
  const double result = static_cast<double>(intValue * 10 + intCalc / pow);
  return negative ? -result : result;
}

// Two decimals as a whole number, halves to even: 2.5 gives 250, and 1.125 gives 112.
int64_t Centesimos(double valor) {
  const double centesimos = RoundABNT(valor * 100, 0);
  // No record field holds 18 digits; beyond them the conversion itself would be undefined.
  if (!(std::fabs(centesimos) < 1e18))
    throw Exception(Format(u"Percentual inválido para a remessa: %s", {FloatToStr(valor)}));
  return static_cast<int64_t>(centesimos);
}

// --- Integer fields -----------------------------------------------------------------------

int QuantidadeDeDigitos(int64_t numero) {
  static constexpr auto kPotencias = [] {
    std::array<uint64_t, 19> t{};
    t[0] = 1;
    for (size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
    return t;
  }();
  // Zero counts as no digits; callers that print it must provide for its one character themselves.
  if (numero <= 0) return 0;
  // From the bit width, without a division: an estimate (1233 / 4096 is just above log10 of 2)
  // that is the count less one, or the count itself where the number lies below the power of ten
  // of the estimate.
  const auto n = static_cast<uint64_t>(numero);
  // 999 and 1000 both take 10 bits and get the estimate 3; only 1000 reaches the table's 10^3, so
  // the counts are 3 and 4. The largest int64_t has 63 bits and the estimate 18, the last index of
  // the table.
  const auto estimativa = static_cast<size_t>((std::bit_width(n) * 1233) >> 12);
  return static_cast<int>(estimativa) + (n >= kPotencias[estimativa] ? 1 : 0);
}

std::u16string IntToStrZero(int64_t NumInteiro, int Tamanho) {
  // Every code and number of every record passes here, nearly always a number that fits its
  // width: its digits are written from the right, zeros before them, into the one string answered.
  if (NumInteiro >= 0 && Tamanho > 0 && Tamanho <= 20) {
    char16_t texto[20];
    auto resto = static_cast<uint64_t>(NumInteiro);
    for (int i = Tamanho; i-- > 0;) {
      texto[i] = static_cast<char16_t>(u'0' + resto % 10);
      resto /= 10;
    }
    // Something left over means the number is wider than the field, and the digits written so far
    // are discarded. 42 at width 5 leaves nothing and gives "00042".
    if (resto == 0) return std::u16string(texto, static_cast<size_t>(Tamanho));
  }
  // A negative number, or one wider than the width (whose leftmost digits are kept).
  char digitos[24];
  const char* fim = std::to_chars(digitos, digitos + sizeof digitos, NumInteiro).ptr;
  char16_t texto[24];
  const size_t n = static_cast<size_t>(fim - digitos);
  for (size_t i = 0; i < n; ++i) texto[i] = static_cast<char16_t>(digitos[i]);
  return PadLeft(std::u16string_view(texto, n), Tamanho, u'0');
}

// --- Text to number -----------------------------------------------------------------------

bool TryStrToFloat(std::u16string_view text, double& value, const TFormatSettings& fs) {
  // Rewrites the text in the fixed form std::from_chars reads: no blanks, no "+", and "." as
  // separator. Thousands separators are refused, and value is left alone on failure.
  size_t i = 0;
  const size_t n = text.size();
  const auto isDigit = [&](size_t at) { return at < n && text[at] >= u'0' && text[at] <= u'9'; };
  std::string ascii;
  while (i < n && text[i] == u' ') ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') ascii.push_back('-');
    ++i;
  }
  bool mantissa = false;
  while (isDigit(i)) {
    ascii.push_back(static_cast<char>(text[i++]));
    mantissa = true;
  }
  if (i < n && text[i] == fs.DecimalSeparator) {
    ascii.push_back('.');
    ++i;
    while (isDigit(i)) {
      ascii.push_back(static_cast<char>(text[i++]));
      mantissa = true;
    }
  }
  // One digit on either side of the separator is enough, so ",5" and "5," pass where "," is the
  // separator, but a lone sign or separator does not.
  if (!mantissa) return false;
  if (i < n && (text[i] == u'E' || text[i] == u'e')) {
    ascii.push_back('e');
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
      if (text[i] == u'-') ascii.push_back('-');
      ++i;
    }
    if (!isDigit(i)) return false;
    while (isDigit(i)) ascii.push_back(static_cast<char>(text[i++]));
  }
  while (i < n && text[i] == u' ') ++i;
  if (i != n) return false;
  double parsed = 0;
  const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
  // Also refuses numbers beyond the range of a double, such as 1E999.
  if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) return false;
  value = parsed;
  return true;
}

bool TryStrToFloat(std::u16string_view text, double& value) {
  return TryStrToFloat(text, value, FormatSettings());
}

double StrToFloat(std::u16string_view text, const TFormatSettings& fs) {
  double v = 0;
  if (!TryStrToFloat(text, v, fs)) throw Exception(ZuvoStr(Format(kInvalidFloat, {text})));
  return v;
}

double StrToFloat(std::u16string_view text) { return StrToFloat(text, FormatSettings()); }

double StringToFloat(std::u16string_view NumString, const TFormatSettings& fs) {
  std::u16string s = Trim(NumString);
  const char16_t ds = fs.DecimalSeparator;
  // Both "." and "," become the decimal separator, then all but the last are removed: "1.234,56"
  // turns into "1,234,56" and then "1234,56". A single one is always decimal, so "1.234" is a
  // little over one, not a thousand.
  for (char16_t& c : s)
    if ((c == u'.' && ds != u'.') || (c == u',' && ds != u',')) c = ds;
  // Only the last separator is the decimal one; the earlier ones group thousands.
  for (size_t last = s.rfind(ds), first = s.find(ds); first != last; first = s.find(ds), last = s.rfind(ds))
    s.erase(first, 1);
  return StrToFloat(s, fs);
}

double StringToFloat(std::u16string_view NumString) { return StringToFloat(NumString, FormatSettings()); }

double StringToFloatDef(std::u16string_view NumString, double DefaultValue, const TFormatSettings& fs) {
  // Empty text is answered without the cost of an exception; text of blanks alone takes the path
  // through the exception to the same default.
  if (NumString.empty()) return DefaultValue;
  try {
    return StringToFloat(NumString, fs);
  } catch (const Exception&) {
    return DefaultValue;
  }
}

double StringToFloatDef(std::u16string_view NumString, double DefaultValue) {
  return StringToFloatDef(NumString, DefaultValue, FormatSettings());
}

double StringDecimalToFloat(std::u16string_view AValue, int DecimalDigits, const TFormatSettings& fs) {
  const size_t decimals = DecimalDigits > 0 ? static_cast<size_t>(DecimalDigits) : 0;
  std::u16string s(AValue);
  // Zeros fill up to the number of decimals, so that the insertion point below exists: "5" with
  // two decimals becomes "05" and then ",05", while "12345" becomes "123,45".
  if (s.size() < decimals) s.insert(0, decimals - s.size(), u'0');
  s.insert(s.size() - decimals, 1, fs.DecimalSeparator);
  return StrToFloat(s, fs);
}

double StringDecimalToFloat(std::u16string_view AValue, int DecimalDigits) {
  return StringDecimalToFloat(AValue, DecimalDigits, FormatSettings());
}

bool TryStrToBool(std::u16string_view text, bool& value, const TFormatSettings& fs) {
  if (SameTextAscii(text, u"True")) {
    value = true;
    return true;
  }
  if (SameTextAscii(text, u"False")) {
    value = false;
    return true;
  }
  // Any other text must be a number, and only zero is false; a text that is neither leaves value
  // unchanged.
  double number = 0;
  if (!TryStrToFloat(text, number, fs)) return false;
  value = number != 0;
  return true;
}

bool TryStrToBool(std::u16string_view text, bool& value) {
  return TryStrToBool(text, value, FormatSettings());
}

bool StrToBool(std::u16string_view text, const TFormatSettings& fs) {
  bool v = false;
  if (!TryStrToBool(text, v, fs)) throw Exception(ZuvoStr(Format(kInvalidBoolean, {text})));
  return v;
}

bool StrToBool(std::u16string_view text) { return StrToBool(text, FormatSettings()); }

// --- Number to text -----------------------------------------------------------------------

std::u16string FloatToStr(double AValue, const TFormatSettings& fs) {
  // Must come before FromDouble, which turns infinities and NaN into zero.
  if (!std::isfinite(AValue)) return NonFiniteText(AValue);
  return GeneralText(FromDouble(AValue), fs.DecimalSeparator);
}

std::u16string FloatToStr(double AValue) { return FloatToStr(AValue, FormatSettings()); }

namespace {

// The digits of `n` written backwards, two at a time, ending at `fim`: answers where they start.
// Most amounts fit the narrower type, whose divisions cost less.
template <class Inteiro>
char16_t* DigitosAntes(char16_t* fim, Inteiro n) {
  // 12345 writes 45, then 23, and the lone 1 after the loop. Zero still writes one digit. Nothing
  // marks the front of the buffer, so the caller has to leave enough room before fim.
  for (; n >= 100; n /= 100) {
    fim -= 2;
    EscreveDoisDigitos(fim, static_cast<unsigned>(n % 100));
  }
  if (n >= 10) {
    fim -= 2;
    EscreveDoisDigitos(fim, static_cast<unsigned>(n));
  } else {
    *--fim = static_cast<char16_t>(u'0' + n);
  }
  return fim;
}

// An amount of more significant digits than EscreveCurrToStrGeneral writes itself, as GeneralText
// writes it. Apart, so that the amounts of every day pay nothing for what its text needs.
[[gnu::noinline]] char16_t* EscreveTextoGeral(char16_t* destino, Currency AValue, char16_t separador) {
  const std::u16string texto = GeneralText(FromCurrency(AValue), separador);
  return std::copy(texto.begin(), texto.end(), destino);
}

}  // namespace

// Every amount of a title's data is written here. One of at most 15 significant digits (below
// R$ 100 billion) needs no rounding: written where it is, as GeneralText would write it.
char16_t* EscreveCurrToStrGeneral(char16_t* destino, Currency AValue, char16_t separador) {
  // Answers the end of the text and writes no terminator. The room at destino must be that of the
  // longest text even for short amounts, as the decimals may be written past the end answered.
  const int64_t raw = AValue.Raw();
  const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  if (magnitude >= 1'000'000'000'000'000ull) return EscreveTextoGeral(destino, AValue, separador);
  // Most amounts of a title (discount, fees, paid) are zero.
  if (magnitude == 0) {
    *destino = u'0';
    return destino + 1;
  }
  char16_t* p = destino;
  if (raw < 0) *p++ = u'-';
  // The whole part can reach 99,999,999,999, beyond 32 bits, which is why both widths are used
  // below. When it is zero its digit count is 0, but one place is kept for the "0" before the
  // separator.
  const uint64_t inteiro = magnitude / 10000;
  // Its end known before its first digit: the digits are written where they go.
  p += inteiro == 0 ? 1 : QuantidadeDeDigitos(static_cast<int64_t>(inteiro));
  if (inteiro <= UINT32_MAX)
    DigitosAntes(p, static_cast<uint32_t>(inteiro));
  else
    DigitosAntes(p, inteiro);
  if (const auto decimais = static_cast<uint32_t>(magnitude % 10000); decimais != 0) {
    // The four places after the separator are all written, as far as the room of the longest text
    // allows, and the text ends after the last that is not zero.
    const uint32_t altas = decimais / 100, baixas = decimais % 100;
    *p++ = separador;
    EscreveDoisDigitos(p, altas);
    EscreveDoisDigitos(p + 2, baixas);
    // Counts the decimals to keep. 12.5 leaves 5000, split into 50 and 0: "5000" is written and
    // one place stays. 0.03 leaves 300, split into 3 and 0, and two stay; 0.0305 leaves 305, split
    // into 3 and 5, and all four stay.
    p += baixas == 0 ? (altas % 10 == 0 ? 1 : 2) : (baixas % 10 == 0 ? 3 : 4);
  }
  return p;
}

std::u16string CurrToStrGeneral(Currency AValue, const TFormatSettings& fs) {
  char16_t texto[kTamanhoMaximoCurrToStrGeneral];
  return {texto, EscreveCurrToStrGeneral(texto, AValue, fs.DecimalSeparator)};
}

std::u16string CurrToStrGeneral(Currency AValue) { return CurrToStrGeneral(AValue, FormatSettings()); }

std::u16string FormatFloat(std::u16string_view AFormat, double AValue, const TFormatSettings& fs) {
  if (!std::isfinite(AValue)) return NonFiniteText(AValue);
  // The mask rounds the 15-digit decimal form, not the binary value, so 1.005 under "0.00" gives
  // 1.01.
  return FormatDecimal(AFormat, FromDouble(AValue), fs);
}

std::u16string FormatFloat(std::u16string_view AFormat, double AValue) {
  return FormatFloat(AFormat, AValue, FormatSettings());
}

std::u16string FormatCurr(std::u16string_view AFormat, Currency AValue, const TFormatSettings& fs) {
  // Works from the exact ten-thousandths, so no digit is lost on the way through a double.
  return FormatDecimal(AFormat, FromCurrency(AValue), fs);
}

std::u16string FormatCurr(std::u16string_view AFormat, Currency AValue) {
  return FormatCurr(AFormat, AValue, FormatSettings());
}

std::u16string FloatToString(double AValue, char16_t SeparadorDecimal, std::u16string_view AFormat,
                             const TFormatSettings& fs) {
  std::u16string s = AFormat.empty() ? FloatToStr(AValue, fs) : FormatFloat(AFormat, AValue, fs);
  // Grouping is removed before the decimal separator is exchanged: in "1.234,50" the "." goes
  // first and the "," then becomes ".", giving "1234.50". In the other order the new "." would be
  // erased too. When both separators are the same character, erasing would take the decimal one,
  // so it is skipped.
  if (fs.DecimalSeparator != fs.ThousandSeparator && fs.ThousandSeparator != u'\0')
    std::erase(s, fs.ThousandSeparator);
  if (SeparadorDecimal != fs.DecimalSeparator)
    for (char16_t& c : s)
      if (c == fs.DecimalSeparator) c = SeparadorDecimal;
  return s;
}

std::u16string FloatToString(double AValue, char16_t SeparadorDecimal, std::u16string_view AFormat) {
  return FloatToString(AValue, SeparadorDecimal, AFormat, FormatSettings());
}

std::u16string FloatMask(int DecimalDigits, bool UseThousandSeparator) {
  // Without decimals the mask is "0" and the request for thousands has no effect. Two decimals
  // with grouping give ",0.00"; the comma only switches grouping on, wherever it stands in the
  // integer part.
  if (DecimalDigits <= 0) return u"0";
  std::u16string mask = UseThousandSeparator ? u"," : u"";
  mask += u"0.";
  mask.append(static_cast<size_t>(DecimalDigits), u'0');
  return mask;
}

namespace {
TFormatSettings BrSettings() {
  TFormatSettings fs = CreateFormatSettings();
  fs.DecimalSeparator = u',';
  fs.ThousandSeparator = u'.';
  return fs;
}
}  // namespace

std::u16string FormatFloatBr(double AValue, std::u16string_view AFormat) {
  return FormatFloat(AFormat.empty() ? std::u16string_view(u",0.00") : AFormat, AValue, BrSettings());
}

std::u16string FormatFloatBr(Currency AValue, std::u16string_view AFormat) {
  return FormatCurr(AFormat.empty() ? std::u16string_view(u",0.00") : AFormat, AValue, BrSettings());
}

// --- Hexadecimal and byte strings ----------------------------------------------------------

std::string HexToAscii(std::u16string_view HexStr) {
  const std::u16string s = Trim(HexStr);
  std::string out;
  // Reads whole pairs only; an odd last digit is ignored. The first pair that is not hexadecimal
  // ends the conversion with an exception naming it.
  for (size_t p = 0; p + 1 < s.size(); p += 2) {
    const int hi = HexDigit(s[p]), lo = HexDigit(s[p + 1]);
    if (hi < 0 || lo < 0) {
      std::u16string pair(1, u'$');
      pair.append(s, p, 2);
      throw Exception(ZuvoStr(Format(kInvalidInteger, {pair})));
    }
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return out;
}

bool TryHexToAscii(std::u16string_view HexStr, std::string& Value) {
  try {
    Value = HexToAscii(HexStr);
    return true;
  } catch (const Exception&) {
    // On failure the target is emptied, not left with its earlier content.
    Value.clear();
    return false;
  }
}

std::string HexToAsciiDef(std::u16string_view HexStr, const std::string& Default) {
  std::string value;
  return TryHexToAscii(HexStr, value) ? value : Default;
}

std::u16string AsciiToHex(std::string_view ABinaryString) {
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string out;
  out.reserve(ABinaryString.size() * 2);
  for (char c : ABinaryString) {
    // Unsigned, so that the shift below gives an index from 0 to 15 for bytes above 127 as well.
    const unsigned char b = static_cast<unsigned char>(c);
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0x0F]);
  }
  return out;
}

std::string StringToBinaryString(std::u16string_view AString) {
  // Converted to bytes before the escapes are resolved, so the bytes they produce do not pass
  // through the character conversion.
  std::string s = NativeStringToAnsi(AString);
  size_t p = s.find("\\x");
  while (p != std::string::npos) {
    size_t step = 4;
    // An escape is "\x" with two hexadecimal digits, four characters for one byte: "\x41" becomes
    // "A". Anything else after "\x", or text that ends too soon, stays as it is.
    if (p + 3 < s.size() && HexDigitByte(s[p + 2]) >= 0 && HexDigitByte(s[p + 3]) >= 0) {
      const std::string escape = s.substr(p, 4);
      const char byte = static_cast<char>(HexDigitByte(s[p + 2]) * 16 + HexDigitByte(s[p + 3]));
      // Every later occurrence of the same escape goes too, as it gives the same byte.
      for (size_t at = s.find(escape); at != std::string::npos; at = s.find(escape, at + 1))
        s.replace(at, 4, 1, byte);
      // Four characters have shrunk to one, so the search goes on right after the new byte.
      step = 1;
    }
    p = s.find("\\x", p + step);
  }
  return s;
}

}  // namespace tavro
