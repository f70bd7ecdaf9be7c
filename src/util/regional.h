#pragma once
// Regional number and date settings. The library reads the process locale once, when it is
// loaded, and works with that snapshot from then on: a host that changes its locale later does
// not change how dates and amounts are read or written.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tavro {

struct TFormatSettings {
  // Currency
  std::u16string CurrencyString;
  uint8_t CurrencyFormat = 0;
  uint8_t NegCurrFormat = 0;
  uint8_t CurrencyDecimals = 2;
  // Numbers. A thousands separator of u'\0' means the locale groups with nothing.
  char16_t ThousandSeparator = u'.';
  char16_t DecimalSeparator = u',';
  char16_t ListSeparator = u';';
  // Dates and times. In the formats "/" and ":" stand for DateSeparator and TimeSeparator.
  char16_t DateSeparator = u'/';
  char16_t TimeSeparator = u':';
  std::u16string ShortDateFormat;
  std::u16string LongDateFormat;
  std::u16string TimeAMString;
  std::u16string TimePMString;
  std::u16string ShortTimeFormat;
  std::u16string LongTimeFormat;
  std::array<std::u16string, 12> ShortMonthNames;
  std::array<std::u16string, 12> LongMonthNames;
  std::array<std::u16string, 7> ShortDayNames;  // Sunday first
  std::array<std::u16string, 7> LongDayNames;
  // A two-digit year falls in [current year - window, current year - window + 99].
  int TwoDigitYearCenturyWindow = 50;

  bool operator==(const TFormatSettings&) const = default;
};

// The snapshot (or the settings a test put in its place).
const TFormatSettings& FormatSettings();

// The shape of a short date format that the date readers and writers handle without the general
// format's scanner: two-digit day and month and a four-digit year with the date separator between
// them ("dd/mm/yyyy", "mm/dd/yyyy"), as nearly every locale's is; Outra for any other format.
enum class TOrdemDataCurta : uint8_t { Outra, DMA, MDA };
struct TFormaDataCurta {
  TOrdemDataCurta ordem = TOrdemDataCurta::Outra;
  char16_t separador = u'/';
};
// Inline: a date written with the settings a caller holds asks for it every time.
inline TFormaDataCurta FormaDataCurta(const TFormatSettings& fs) {
  // Ten units compared as two words and a half, in registers: a memcmp of twenty bytes is a call
  // into libc.
  const auto iguais = [](const char16_t* a, const char16_t(&b)[11]) {
    uint64_t a0, a1, b0, b1;
    uint32_t a2, b2;
    std::memcpy(&a0, a, 8);
    std::memcpy(&a1, a + 4, 8);
    std::memcpy(&a2, a + 8, 4);
    std::memcpy(&b0, b, 8);
    std::memcpy(&b1, b + 4, 8);
    std::memcpy(&b2, b + 8, 4);
    return ((a0 ^ b0) | (a1 ^ b1) | (a2 ^ b2)) == 0;
  };
  TFormaDataCurta forma;
  forma.separador = fs.DateSeparator;
  const std::u16string& formato = fs.ShortDateFormat;
  if (formato.size() != 10) return forma;
  if (iguais(formato.data(), u"dd/mm/yyyy"))
    forma.ordem = TOrdemDataCurta::DMA;
  else if (iguais(formato.data(), u"mm/dd/yyyy"))
    forma.ordem = TOrdemDataCurta::MDA;
  return forma;
}
namespace detail {
// What FormaDataCurta() answers, written only where the settings in use are put in place.
extern TFormaDataCurta g_formaCurta;
}  // namespace detail
// FormaDataCurta(FormatSettings()), worked out when the settings are put in place instead of at every
// date a host gives: Outra, sending the caller to the general reader, until the snapshot is taken.
// Inline: a title's dates ask for it one by one, and a call costs more than the read.
inline TFormaDataCurta FormaDataCurta() { return detail::g_formaCurta; }

// A copy of the snapshot for a caller that changes some fields for one conversion.
TFormatSettings CreateFormatSettings();

// Brazilian conventions: what the library uses when the process runs under the C or POSIX
// locale, or names a locale that is not installed.
TFormatSettings BrazilianFormatSettings();

// Settings read from the named locales (one per category), each falling back to the Brazilian
// values when it is C/POSIX or not installed.
TFormatSettings FormatSettingsFromLocales(std::string_view timeLocale, std::string_view numericLocale,
                                          std::string_view monetaryLocale);

// The locale name that the environment gives a category ("LC_TIME", "LC_NUMERIC",
// "LC_MONETARY"): LC_ALL, then the category's own variable, then LANG.
std::string LocaleNameFromEnvironment(const char* category);

// Settings of the process locale as the environment names it now; the snapshot is this, once.
TFormatSettings ReadRegionalSettings();

// Turns a strftime date or time format ("%d/%m/%Y") into the library's pattern language
// ("dd/mm/yyyy"); the first separator found is stored in *separator when given, and replaced
// by the placeholder (u'/' for dates, u':' for times) in the pattern.
std::u16string StrftimeToPattern(std::string_view strftimeFormat, char16_t placeholder, char16_t* separator);

// Test seam: puts other settings in place of the snapshot for the lifetime of the object.
// Not for use by the library itself. Scopes nest; they are not guarded against other threads.
class ScopedFormatSettings {
 public:
  explicit ScopedFormatSettings(TFormatSettings settings);
  ~ScopedFormatSettings();
  ScopedFormatSettings(const ScopedFormatSettings&) = delete;
  ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

 private:
  TFormatSettings settings_;
  const TFormatSettings* previous_;
};

}  // namespace tavro
