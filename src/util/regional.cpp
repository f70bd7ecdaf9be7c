/*
 * Builds the number, currency and date settings from the Brazilian values, laid over category by
 * category with what the locales named in the environment give. FormatSettings() answers with a
 * scope's settings while one is in force and otherwise with a snapshot built once, which an
 * initialiser at the end forces at load time. The short date form in detail::g_formaCurta is
 * derived from the settings in use, so code that changes g_override must recompute it as well. The
 * C library's date formats are translated by StrftimeToPattern before they are stored.
 */
#include "util/regional.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <memory>

#include "util/text.h"

namespace tavro {

// FormaDataCurta() of the settings in use: of the snapshot once it is taken, of a test's in its scope.
TFormaDataCurta detail::g_formaCurta{};

namespace {

// Points into the innermost live ScopedFormatSettings, which owns the settings. Its null is a
// constant initialiser, so FormatSettings() can read it even when another file's initialiser calls
// first.
const TFormatSettings* g_override = nullptr;

// The prefixes carry their punctuation so that "C.UTF-8" and "C@x" match while a name that merely
// starts with those letters does not. An empty name, which LocaleNameFromEnvironment gives when no
// variable is set, counts as C too. substr cuts at the end of the name, so short names need no
// length check.
bool IsCLocale(std::string_view name) {
  return name.empty() || name == "C" || name == "POSIX" || name.substr(0, 2) == "C." ||
         name.substr(0, 2) == "C@" || name.substr(0, 6) == "POSIX.";
}

// unique_ptr does not run its deleter on a null handle, so freelocale only gets locales that
// newlocale made.
struct LocaleDeleter {
  void operator()(locale_t loc) const { freelocale(loc); }
};
using LocaleHandle = std::unique_ptr<std::remove_pointer_t<locale_t>, LocaleDeleter>;

// Null for the C/POSIX locales and for names that are not installed: both mean Brazilian values.
LocaleHandle OpenLocale(std::string_view name, int categoryMask) {
  if (IsCLocale(name)) return nullptr;
  // The character type comes along so that the texts can be decoded in the locale's code set.
  locale_t loc = newlocale(categoryMask | LC_CTYPE_MASK, std::string(name).c_str(), locale_t(nullptr));
  return LocaleHandle(loc);
}

// Reads items of a locale it does not own: the handle must outlive it. The texts are copied into
// strings, so they stay valid after the locale is freed.
class LocaleText {
 public:
  explicit LocaleText(locale_t loc)
      : loc_(loc), utf8_(std::string_view(nl_langinfo_l(CODESET, loc)) == "UTF-8") {}
  std::u16string operator()(nl_item item) const {
    const char* raw = nl_langinfo_l(item, loc_);
    if (raw == nullptr) return {};
    if (utf8_) return FromUtf8(raw);
    std::u16string out;  // single-byte code sets: Latin-1 is the best guess without iconv
    for (const char* p = raw; *p; ++p) out.push_back(static_cast<unsigned char>(*p));
    return out;
  }
  // The item's bytes undecoded, for strftime formats and for items whose value is a number in the
  // first byte.
  std::string Raw(nl_item item) const {
    const char* raw = nl_langinfo_l(item, loc_);
    return raw == nullptr ? std::string() : std::string(raw);
  }

 private:
  locale_t loc_;
  bool utf8_;
};

void ReadTimeSettings(locale_t loc, TFormatSettings& fs) {
  LocaleText text(loc);
  // Seeded with the present separators because StrftimeToPattern leaves them alone when a format
  // has none.
  char16_t ds = fs.DateSeparator, ts = fs.TimeSeparator;
  std::u16string shortDate = StrftimeToPattern(text.Raw(D_FMT), u'/', &ds);
  std::u16string longTime = StrftimeToPattern(text.Raw(T_FMT), u':', &ts);
  // Format and separator change together or not at all: an empty pattern keeps the Brazilian pair.
  // With "%d.%m.%Y" the pattern becomes "dd/mm/yyyy", the separator "." and the long form "dddd,
  // dd/mm/yyyy".
  if (!shortDate.empty()) {
    fs.ShortDateFormat = shortDate;
    fs.DateSeparator = ds;
    fs.LongDateFormat = u"dddd, " + shortDate;
  }
  if (!longTime.empty()) {
    fs.LongTimeFormat = longTime;
    fs.TimeSeparator = ts;
    // The short form is the long one without its seconds.
    std::u16string shortTime = longTime;
    // The pattern holds the placeholder ":" whatever the locale's own separator is, so one search
    // serves them all: "hh:nn:ss ampm" becomes "hh:nn ampm". Without ":ss" both forms are the
    // same.
    size_t secs = shortTime.find(u":ss");
    if (secs != std::u16string::npos) shortTime.erase(secs, 3);
    fs.ShortTimeFormat = shortTime;
  }
  // Taken even when empty, unlike the formats: a locale without names for the halves of the day
  // clears the "AM" and "PM" set before.
  fs.TimeAMString = text(AM_STR);
  fs.TimePMString = text(PM_STR);
  for (int i = 0; i < 12; ++i) {
    fs.ShortMonthNames[i] = text(ABMON_1 + i);
    fs.LongMonthNames[i] = text(MON_1 + i);
  }
  // ABDAY_1 and DAY_1 are Sunday, which matches the Sunday-first order of the arrays.
  for (int i = 0; i < 7; ++i) {
    fs.ShortDayNames[i] = text(ABDAY_1 + i);
    fs.LongDayNames[i] = text(DAY_1 + i);
  }
}

void ReadNumericSettings(locale_t loc, TFormatSettings& fs) {
  LocaleText text(loc);
  std::u16string radix = text(RADIXCHAR), thousands = text(THOUSEP);
  if (!radix.empty()) fs.DecimalSeparator = radix[0];
  // An empty text means no grouping and is stored as u'\0'. The decimal separator, by contrast,
  // keeps its earlier value when the locale gives none, since a number cannot do without one.
  fs.ThousandSeparator = thousands.empty() ? u'\0' : thousands[0];
  // Were both the same character, a number such as "1.234" could be read two ways, so grouping
  // gives way.
  if (fs.ThousandSeparator == fs.DecimalSeparator) fs.ThousandSeparator = u'\0';
  // Chosen last because it must differ from the decimal separator: "," for decimals gives ";", and
  // "." gives ",".
  fs.ListSeparator = fs.DecimalSeparator == u',' ? u';' : u',';
}

void ReadMonetarySettings(locale_t loc, TFormatSettings& fs) {
  LocaleText text(loc);
  fs.CurrencyString = text(CURRENCY_SYMBOL);
  const std::string precedes = text.Raw(P_CS_PRECEDES), separated = text.Raw(P_SEP_BY_SPACE),
                    digits = text.Raw(FRAC_DIGITS);
  // These items are a number in one byte, not text: a 1 arrives as a string of length one holding
  // that value, and a 0 arrives as an empty string, hence the test for emptiness before looking at
  // [0].
  const bool before = !precedes.empty() && precedes[0] == 1;
  const bool blank = !separated.empty() && separated[0] == 1;
  // Both codes follow from the same two answers and must agree. Symbol before with a blank gives 2
  // and 9, the pair BrazilianFormatSettings sets for "R$ 1" and "-R$ 1".
  fs.CurrencyFormat = static_cast<uint8_t>(before ? (blank ? 2 : 0) : (blank ? 3 : 1));
  fs.NegCurrFormat = static_cast<uint8_t>(before ? (blank ? 9 : 1) : (blank ? 8 : 5));
  if (!digits.empty() && digits[0] >= 0 && digits[0] <= 9)
    fs.CurrencyDecimals = static_cast<uint8_t>(digits[0]);
}

// Quotes one character so that the pattern takes it as text and not as a field letter: d becomes
// "d" in double quotes. A double quote cannot stand inside its own kind, so it goes between single
// ones.
void AppendLiteral(std::u16string& out, char16_t c) {
  if (c == u'"') {
    out += u"'\"'";
  } else {
    out.push_back(u'"');
    out.push_back(c);
    out.push_back(u'"');
  }
}

}  // namespace

// Works in two passes: composites such as %T are spelled out, then each conversion is mapped to
// its pattern letters. "%d.%m.%Y" with placeholder "/" gives "dd/mm/yyyy" and stores "." in
// *separator; "%r" gives "hh:nn:ss ampm" with ":".
std::u16string StrftimeToPattern(std::string_view fmt, char16_t placeholder, char16_t* separator) {
  // Composite conversions first, so that only simple ones remain.
  std::string expanded;
  for (size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] == '%' && i + 1 < fmt.size()) {
      const char c = fmt[i + 1];
      const char* with = c == 'D'   ? "%m/%d/%y"
                         : c == 'F' ? "%Y-%m-%d"
                         : c == 'T' ? "%H:%M:%S"
                         : c == 'R' ? "%H:%M"
                         : c == 'r' ? "%I:%M:%S %p"
                         : c == 'x' ? "%m/%d/%y"
                         : c == 'X' ? "%H:%M:%S"
                                    : nullptr;
      if (with != nullptr) {
        expanded += with;
        ++i;
        continue;
      }
      // The percent sign and the character after it are copied as a pair. In "%%D" this keeps the
      // second percent sign from joining the "D" and being expanded as a date.
      expanded.push_back(fmt[i]);
      expanded.push_back(fmt[++i]);
      continue;
    }
    expanded.push_back(fmt[i]);
  }

  std::u16string out;
  char16_t sep = 0;
  const std::u16string text = FromUtf8(expanded);
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u'%' && i + 1 < text.size()) {
      ++i;
      bool noPad = false;
      // Flags, a width and the E or O modifier have no place in the pattern and are passed over;
      // only "-" matters, as it drops the padding: "%-d" gives "d" where "%d" gives "dd".
      while (i < text.size() &&
             (text[i] == u'-' || text[i] == u'_' || text[i] == u'0' || text[i] == u'^' || text[i] == u'#')) {
        noPad = noPad || text[i] == u'-';
        ++i;
      }
      while (i < text.size() && (text[i] >= u'1' && text[i] <= u'9')) ++i;
      if (i < text.size() && (text[i] == u'E' || text[i] == u'O')) ++i;
      // The format ended inside a conversion, which is dropped.
      if (i >= text.size()) break;
      switch (text[i]) {
        case u'd':
          out += noPad ? u"d" : u"dd";
          break;
        case u'e':
          out += u"d";
          break;
        case u'm':
          out += noPad ? u"m" : u"mm";
          break;
        case u'Y':
        case u'G':
          out += u"yyyy";
          break;
        case u'y':
        case u'g':
          out += u"yy";
          break;
        case u'b':
        case u'h':
          out += u"mmm";
          break;
        case u'B':
          out += u"mmmm";
          break;
        case u'a':
          out += u"ddd";
          break;
        case u'A':
          out += u"dddd";
          break;
        case u'H':
        case u'I':
          out += noPad ? u"h" : u"hh";
          break;
        case u'k':
        case u'l':
          out += u"h";
          break;
        case u'M':
          // Minutes are "n" because "m" already stands for the month.
          out += noPad ? u"n" : u"nn";
          break;
        case u'S':
          out += noPad ? u"s" : u"ss";
          break;
        case u'p':
        case u'P':
          out += u"ampm";
          break;
        case u'%':
          AppendLiteral(out, u'%');
          break;
        default:
          break;  // nothing the library's patterns can say
      }
      continue;
    }
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    const bool digit = c >= u'0' && c <= u'9';
    if (c == u' ' || c > 0x7F) {
      out.push_back(c);
    } else if (letter || digit || c == u'\'' || c == u'"') {
      // Letters, digits and quotes are quoted one by one, so "%d de %B" gives dd "d""e" mmmm.
      AppendLiteral(out, c);
    } else if (sep == 0 || c == sep) {
      sep = c;
      out.push_back(placeholder);
    } else {
      AppendLiteral(out, c);
    }
  }
  if (separator != nullptr && sep != 0) *separator = sep;
  return out;
}

// The base of every settings object built here: a field that the locale readers leave alone keeps
// the value given below.
TFormatSettings BrazilianFormatSettings() {
  TFormatSettings fs;
  fs.CurrencyString = u"R$";
  fs.CurrencyFormat = 2;  // "R$ 1"
  fs.NegCurrFormat = 9;   // "-R$ 1"
  fs.CurrencyDecimals = 2;
  fs.ThousandSeparator = u'.';
  fs.DecimalSeparator = u',';
  fs.ListSeparator = u';';
  fs.DateSeparator = u'/';
  fs.TimeSeparator = u':';
  fs.ShortDateFormat = u"dd/mm/yyyy";
  // The words are quoted because the "d" of "de" would otherwise be read as a day.
  fs.LongDateFormat = u"dddd, d' de 'mmmm' de 'yyyy";
  fs.TimeAMString = u"AM";
  fs.TimePMString = u"PM";
  fs.ShortTimeFormat = u"hh:nn";
  fs.LongTimeFormat = u"hh:nn:ss";
  fs.ShortMonthNames = {u"jan", u"fev", u"mar", u"abr", u"mai", u"jun",
                        u"jul", u"ago", u"set", u"out", u"nov", u"dez"};
  fs.LongMonthNames = {u"janeiro", u"fevereiro", u"março",    u"abril",   u"maio",     u"junho",
                       u"julho",   u"agosto",    u"setembro", u"outubro", u"novembro", u"dezembro"};
  fs.ShortDayNames = {u"dom", u"seg", u"ter", u"qua", u"qui", u"sex", u"sáb"};
  fs.LongDayNames = {u"domingo",      u"segunda-feira", u"terça-feira", u"quarta-feira",
                     u"quinta-feira", u"sexta-feira",   u"sábado"};
  // The locale readers do not touch this. In 2025 a window of 50 covers 1975 to 2074, so "75" is
  // 1975 and "74" is 2074.
  fs.TwoDigitYearCenturyWindow = 50;
  return fs;
}

// The categories are independent: a German time locale beside a C numeric one gives German dates
// and Brazilian numbers. Each handle lives only for its own reader and is freed at the end of its
// statement.
TFormatSettings FormatSettingsFromLocales(std::string_view timeLocale, std::string_view numericLocale,
                                          std::string_view monetaryLocale) {
  TFormatSettings fs = BrazilianFormatSettings();
  if (LocaleHandle loc = OpenLocale(timeLocale, LC_TIME_MASK)) ReadTimeSettings(loc.get(), fs);
  if (LocaleHandle loc = OpenLocale(numericLocale, LC_NUMERIC_MASK)) ReadNumericSettings(loc.get(), fs);
  if (LocaleHandle loc = OpenLocale(monetaryLocale, LC_MONETARY_MASK)) ReadMonetarySettings(loc.get(), fs);
  return fs;
}

// A variable set to nothing counts as unset, so the search goes on to the next one. With none set
// the result is empty, which leads to the Brazilian values.
std::string LocaleNameFromEnvironment(const char* category) {
  for (const char* var : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// Looks at the environment itself, so a setlocale call made by the host has no effect on the
// result.
TFormatSettings ReadRegionalSettings() {
  return FormatSettingsFromLocales(LocaleNameFromEnvironment("LC_TIME"),
                                   LocaleNameFromEnvironment("LC_NUMERIC"),
                                   LocaleNameFromEnvironment("LC_MONETARY"));
}

namespace {

// Besides returning the settings it stores their short date form, so the snapshot and the cached
// form start out in agreement.
TFormatSettings TiraRetrato() {
  TFormatSettings fs = ReadRegionalSettings();
  // A test's settings put in place before the snapshot was first asked for keep their own form.
  if (g_override == nullptr) detail::g_formaCurta = FormaDataCurta(fs);
  return fs;
}

}  // namespace

const TFormatSettings& FormatSettings() {
  // The override is tested before the static is reached, so a scope in force wins over the
  // snapshot. The reference returned then lasts only as long as that scope.
  if (g_override != nullptr) return *g_override;
  // The language runs this initialiser once, on the first call to get here, and makes other
  // threads wait for it.
  static const TFormatSettings snapshot = TiraRetrato();
  return snapshot;
}

namespace {
// Takes the snapshot while the library is being loaded, before any host call.
[[maybe_unused]] const bool g_snapshotTaken = (FormatSettings(), true);
}  // namespace

TFormatSettings CreateFormatSettings() { return FormatSettings(); }

ScopedFormatSettings::ScopedFormatSettings(TFormatSettings settings)
    : settings_(std::move(settings)), previous_(g_override) {
  // Done after previous_ has saved the old pointer. It points at this object's own member, which
  // is why the class cannot be copied.
  g_override = &settings_;
  detail::g_formaCurta = FormaDataCurta(settings_);
}

ScopedFormatSettings::~ScopedFormatSettings() {
  // The pointer goes back first, because FormatSettings() below answers through it. Scopes must
  // end in the reverse of the order they began in, or a pointer to a dead scope would be restored.
  g_override = previous_;
  detail::g_formaCurta = FormaDataCurta(FormatSettings());
}

}  // namespace tavro
