/*
 * Turns a serial day number (a double counting days from 1899-12-30, with the time of day as its
 * fraction) into calendar fields and text, and back. Values being decoded pass through Split or an
 * equivalent range test before CivilFromDays, whose unsigned arithmetic holds only for years 1 to
 * 9999; fields being encoded are checked before DaysFromCivil. Reading tries a fixed ten-character
 * form first and then a cursor-based scanner guided by the regional settings, while writing
 * interprets a format string letter by letter. The readers of looser texts first rewrite their
 * input into a shape that scanner accepts. Try functions answer false on bad input, and their
 * plain counterparts throw Exception.
 */
#include "util/dates.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "util/clock.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

const char16_t kInvalidDate[] = u"'%s' is not a valid date";
const char16_t kInvalidDateTime[] = u"'%s' is not a valid date and time";
const char16_t kInvalidInteger[] = u"'%s' is not a valid integer value";

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kUnixEpochSerial = 25569;       // 1970-01-01
constexpr int64_t kMinSerial = -693593;           // 0001-01-01
constexpr int64_t kMaxSerialExclusive = 2958466;  // 10000-01-01
// Used for the weekday alone: it keeps the sum non-negative down to 0001-01-01, so that % 7 needs
// no correction for negative days.
constexpr int64_t kDateDelta = 693594;            // days from 0001-01-01 to 1899-12-30, plus one

// Days since 1970-01-01 of a proleptic Gregorian date, and back, for the years 1 to 9999 alone.
// Counted from 0000-03-01 (a year then ends with its leap day) every day of that span is a
// non-negative count, so the arithmetic is unsigned and 32 bits wide, and each year, month and day
// comes out of a multiplication and a shift (Neri and Schneider's Euclidean affine forms) instead
// of a chain of divisions.
constexpr uint32_t kDiasAte1970 = 719468;  // from 0000-03-01 to 1970-01-01

// Expects fields already validated, as CodificaData does. January and February count as months 13
// and 14 of the year before, so the leap day falls at a year's end. For 1970-01-01, ano is 1969
// and mes 13: 719162 days before the year plus 306 before the month make 719468, and the result is
// 0.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  const uint32_t janOuFev = m <= 2;
  const uint32_t ano = static_cast<uint32_t>(y) - janOuFev;
  const uint32_t mes = static_cast<uint32_t>(m) + 12 * janOuFev;  // March 3 ... February 14
  const uint32_t seculo = ano / 100;
  const uint32_t diasAntesDoAno = 1461 * ano / 4 - seculo + seculo / 4;
  const uint32_t diasAntesDoMes = (979 * mes - 2919) / 32;
  // The sum is widened to signed 64 bits before the subtraction; dates before 1970 would otherwise
  // wrap instead of coming out negative.
  return static_cast<int64_t>(diasAntesDoAno + diasAntesDoMes + static_cast<uint32_t>(d) - 1) - kDiasAte1970;
}

// TryEncodeDate, inlined where the dates a host gives a title are read.
inline bool CodificaData(int Year, int Month, int Day, TDateTime& Date) {
  // Every month has 28 days, so the month's own length is looked up only past them.
  if (static_cast<unsigned>(Year) - 1u > 9998u || static_cast<unsigned>(Month) - 1u > 11u || Day < 1 ||
      (Day > 28 && Day > DaysInAMonth(Year, Month)))
    return false;
  // Reached only with all three fields valid, so a refused date leaves the caller's variable as it
  // was.
  Date = static_cast<double>(DaysFromCivil(Year, Month, Day) + kUnixEpochSerial);
  return true;
}

// The inverse of DaysFromCivil, with no range check of its own: z must lie between 0001-01-01 and
// 9999-12-31. For z = 0, dias is 719468, seculo 19, anoNoSeculo 69 and diaDoAno 306; n3 is then
// 853059, whose upper half is month 13 and whose lower half gives day 1. From day 306 on, the
// month loses 12 and the year gains 1: 1970-01-01.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  const auto dias = static_cast<uint32_t>(z + kDiasAte1970);
  const uint32_t n1 = 4 * dias + 3;
  const uint32_t seculo = n1 / 146097;
  const uint32_t n2 = (n1 % 146097) | 3;  // four times the day of the century, plus 3
  const uint64_t p2 = uint64_t{2939745} * n2;
  const auto anoNoSeculo = static_cast<uint32_t>(p2 >> 32);
  const uint32_t diaDoAno = static_cast<uint32_t>(p2) / 2939745 / 4;  // 0 for 1 March
  const uint32_t n3 = 2141 * diaDoAno + 197913;
  const uint32_t janOuFev = diaDoAno >= 306;
  year = static_cast<int>(100 * seculo + anoNoSeculo + janOuFev);
  month = static_cast<int>((n3 >> 16) - 12 * janOuFev);
  day = static_cast<int>((n3 & 0xFFFF) / 2141 + 1);
}

// Splits a value into its day (the integer part: the sign belongs to the day, so -1.25 is
// 29/12/1899 06:00) and the milliseconds of its time of day (the fraction's absolute value),
// carrying a rounding that reaches midnight into the next calendar day.
bool TrySplit(TDateTime v, int64_t& days, int64_t& ms) {
  // The values whose integer part lies in the range, NaN and the infinities failing the test; the
  // conversion then truncates toward zero as the integer part does, without a call to libc.
  if (!(v > static_cast<double>(kMinSerial - 1) && v < static_cast<double>(kMaxSerialExclusive))) return false;
  days = static_cast<int64_t>(v);
  const auto whole = static_cast<double>(days);
  // A plain date, as every due date is, has no time of day to round.
  if (v == whole) {
    ms = 0;
    return days >= kMinSerial && days < kMaxSerialExclusive;
  }
  // Rounded to the nearest millisecond because a binary fraction rarely holds a time exactly;
  // truncating would turn many times into the millisecond before.
  ms = static_cast<int64_t>(std::llround(std::fabs(v - whole) * static_cast<double>(kMsPerDay)));
  // A fraction such as 0.9999999999 rounds to 86400000 ms, which is no time of day. The increment
  // is right for negative days too: -1.9999999999 becomes day 0, the calendar day after
  // 29/12/1899.
  if (ms >= kMsPerDay) {
    ms -= kMsPerDay;
    ++days;
  }
  // Tested again because the carry may have moved the last day of 9999 out of the range.
  return days >= kMinSerial && days < kMaxSerialExclusive;
}

void Split(TDateTime v, int64_t& days, int64_t& ms) {
  if (!TrySplit(v, days, ms)) throw Exception(ZuvoStr(u"Invalid date value"));
}

// Joins a day and a time so that TrySplit finds both again. Before day zero the time is
// subtracted: day -1 at 06:00 is -1.25, where an addition would give -0.75, which is 18:00 of day
// zero.
TDateTime Compose(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

// --- Scanning texts -------------------------------------------------------------------

enum class DateOrder { DMY, MDY, YMD };

// Takes the order from the first d, m or y outside quotes, so "yyyy-mm-dd" is YMD. A format with
// none of them, or one whose opening quote is not closed before them, counts as day first.
DateOrder OrderOf(std::u16string_view format) {
  char16_t quote = 0;
  for (char16_t c : format) {
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == u'\'' || c == u'"') {
      quote = c;
      continue;
    }
    if (c == u'd' || c == u'D') return DateOrder::DMY;
    if (c == u'm' || c == u'M') return DateOrder::MDY;
    if (c == u'y' || c == u'Y') return DateOrder::YMD;
  }
  return DateOrder::DMY;
}

// A cursor over a text being read. Its methods skip blanks before looking, so the cursor can move
// even when they answer false; a caller that tries an alternative has to restore it.
struct Scanner {
  std::u16string_view s;
  size_t i = 0;

  void Blanks() {
    while (i < s.size() && s[i] == u' ') ++i;
  }
  bool Char(char16_t c) {
    Blanks();
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  // Up to four digits, as no field of a date or time needs more.
  bool Number(int& value, int& length) {
    Blanks();
    value = 0;
    length = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9' && length < 4) {
      value = value * 10 + (s[i++] - u'0');
      ++length;
    }
    // A digit still waiting after four means the number is too long, and the whole read fails:
    // "12345" is refused, not read as 1234 followed by 5.
    return length > 0 && !(i < s.size() && s[i] >= u'0' && s[i] <= u'9');
  }
  bool AtEnd() {
    Blanks();
    return i == s.size();
  }
};

// Goes through tavro::Date() and not the system clock, so a pinned clock also decides the year of
// incomplete dates and the century of short years.
int CurrentYear() {
  int y, m, d;
  DecodeDate(tavro::Date(), y, m, d);
  return y;
}

// Reads two or three numbers with the settings' separator between them, then assigns them by the
// order of ShortDateFormat. It stops after the last number, leaving any time or stray text for the
// caller to judge, and writes the date only when it is valid.
bool ScanDate(Scanner& sc, const TFormatSettings& fs, TDateTime& date) {
  int n1, n2, n3 = 0, l1, l2, l3 = 0;
  if (!sc.Number(n1, l1) || !sc.Char(fs.DateSeparator) || !sc.Number(n2, l2)) return false;
  bool three = false;
  // Char skips blanks even when it finds no separator, so the cursor is put back right after the
  // second number.
  const size_t mark = sc.i;
  if (sc.Char(fs.DateSeparator)) {
    if (!sc.Number(n3, l3)) return false;
    three = true;
  } else {
    sc.i = mark;
  }
  int y, m, d, yearLength;
  const DateOrder order = OrderOf(fs.ShortDateFormat);
  // Two numbers take the current year. A year-first order reads them as month and day, as a
  // month-first one does.
  if (!three) {
    y = CurrentYear();
    yearLength = 4;
    if (order == DateOrder::DMY) {
      d = n1;
      m = n2;
    } else {
      m = n1;
      d = n2;
    }
  } else if (order == DateOrder::DMY) {
    d = n1;
    m = n2;
    y = n3;
    yearLength = l3;
  } else if (order == DateOrder::MDY) {
    m = n1;
    d = n2;
    y = n3;
    yearLength = l3;
  } else {
    y = n1;
    yearLength = l1;
    m = n2;
    d = n3;
  }
  // The number of digits typed decides, not the value, so "0024" stays year 24. In 2024 with a
  // window of 50 the threshold is 1974: 80 becomes 1980, while 30 becomes 1930, falls below the
  // threshold and moves to 2030. With a window of 0 the current century is used as it is.
  if (yearLength <= 2) {
    const int threshold = CurrentYear() - fs.TwoDigitYearCenturyWindow;
    y += threshold - threshold % 100;
    if (fs.TwoDigitYearCenturyWindow > 0 && y < threshold) y += 100;
  }
  return TryEncodeDate(y, m, d, date);
}

// Hours and minutes are required, seconds and milliseconds optional. The digits after the decimal
// separator are a count of milliseconds, so ".5" is 5 ms; the separator must follow the seconds
// with no blank between.
bool ScanTime(Scanner& sc, const TFormatSettings& fs, TDateTime& time) {
  int h, n, s = 0, ms = 0, len;
  if (!sc.Number(h, len) || !sc.Char(fs.TimeSeparator) || !sc.Number(n, len)) return false;
  if (sc.Char(fs.TimeSeparator)) {
    if (!sc.Number(s, len)) return false;
    if (sc.i < sc.s.size() && sc.s[sc.i] == fs.DecimalSeparator) {
      ++sc.i;
      if (!sc.Number(ms, len)) return false;
    }
  }
  return TryEncodeTime(h, n, s, ms, time);
}

// For fields that must be present: unlike StrToIntDef, it throws on a text that is not a number,
// and also on one that does not fit 32 bits.
int ToInt(std::u16string_view text) {
  int64_t v = 0;
  if (!TryStrToInt64(text, v) || v < INT32_MIN || v > INT32_MAX)
    throw Exception(ZuvoStr(Format(kInvalidInteger, {text})));
  return static_cast<int>(v);
}

// The sign stands outside the width: -5 at width 2 gives "-05". Negating in 64 bits keeps the
// lowest int from overflowing.
std::u16string PadNumber(int value, int width) {
  std::u16string digits = IntToStr(value < 0 ? -static_cast<int64_t>(value) : value);
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<size_t>(width) - digits.size(), u'0');
  return value < 0 ? u"-" + digits : digits;
}

// The search resumes after the text just inserted, so a replacement is not itself replaced. An
// empty pattern is found at any position and would keep the loop running for ever, hence the early
// return.
void ReplaceAll(std::u16string& s, std::u16string_view from, std::u16string_view to) {
  if (from.empty()) return;
  for (size_t at = s.find(from); at != std::u16string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

bool StartsWithNoCase(std::u16string_view s, size_t at, std::u16string_view what) {
  if (at + what.size() > s.size()) return false;
  return UpperCase(s.substr(at, what.size())) == UpperCase(what);
}

// --- Formatting ---------------------------------------------------------------------------

class DateTimeFormatter {
 public:
  // Throws, through Split, when the value is outside years 1 to 9999. The settings are held by
  // reference and must outlive the formatter.
  DateTimeFormatter(TDateTime value, const TFormatSettings& fs) : fs_(fs) {
    int64_t days, ms;
    Split(value, days, ms);
    CivilFromDays(days - kUnixEpochSerial, year_, month_, day_);
    // Sunday is 1 and Saturday 7, the numbering the day-name arrays are indexed by, less one. Day
    // 0 gives 693594 % 7 = 6, so 7: 1899-12-30 was a Saturday.
    dayOfWeek_ = static_cast<int>((days + kDateDelta) % 7) + 1;
    hour_ = static_cast<int>(ms / 3600000);
    minute_ = static_cast<int>(ms / 60000 % 60);
    second_ = static_cast<int>(ms / 1000 % 60);
    msec_ = static_cast<int>(ms % 1000);
    hasTime_ = ms != 0;
  }

  // Hands its buffer over to the caller, so a formatter serves a single Run.
  std::u16string Run(std::u16string_view format) {
    out_.reserve(format.size() + 16);
    Append(format, 0);
    return std::move(out_);
  }

 private:
  // Written in place: a date is formatted for every answer about a title.
  void Number(int value, int width) {
    if (value < 0) {
      out_ += PadNumber(value, width);
      return;
    }
    char16_t digitos[16];
    int n = 0;
    do {
      // The digits come out lowest first and are copied backwards after the zeros that fill the
      // width; a value longer than the width is written whole.
      digitos[n++] = static_cast<char16_t>(u'0' + value % 10);
      value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i) out_.push_back(u'0');
    while (n > 0) out_.push_back(digitos[--n]);
  }

  // Length of the run of one letter from i, in either case: "ddMM" gives 2 at its start, and
  // "yyYY" gives 4. The run's length selects the form written.
  static size_t Count(std::u16string_view f, size_t i, char16_t upper) {
    size_t n = 0;
    while (i + n < f.size() && (f[i + n] == upper || f[i + n] == upper + 32)) ++n;
    return n;
  }

  // The hour is written before its marker is reached, so the rest of the format is searched ahead.
  // Quoted text does not count, and a marker that stands before the hour does not make it a
  // 12-hour one.
  static bool UsesAmPm(std::u16string_view f, size_t from) {
    char16_t quote = 0;
    for (size_t i = from; i < f.size(); ++i) {
      if (quote != 0) {
        if (f[i] == quote) quote = 0;
        continue;
      }
      if (f[i] == u'\'' || f[i] == u'"') {
        quote = f[i];
        continue;
      }
      if (StartsWithNoCase(f, i, u"am/pm") || StartsWithNoCase(f, i, u"a/p") ||
          StartsWithNoCase(f, i, u"ampm"))
        return true;
    }
    return false;
  }

  // Appends the format's expansion to out_, calling itself for the letters that stand for a whole
  // regional format. The depth limit also ends formats that refer to themselves, such as a
  // ShortDateFormat containing "ddddd".
  void Append(std::u16string_view f, int depth) {
    if (depth > 2) return;  // nested formats reach at most the short date or long time
    char16_t lastToken = 0;
    size_t i = 0;
    while (i < f.size()) {
      const char16_t start = f[i];
      char16_t token = (start >= u'a' && start <= u'z') ? static_cast<char16_t>(start - 32) : start;
      if (token >= u'A' && token <= u'Z') {
        // An m whose last letter before it was an h means minutes. Separators and quoted text
        // leave lastToken alone, so "hh:mm" works; once the minutes are written lastToken is N,
        // and a later m is the month again.
        if (token == u'M' && lastToken == u'H') token = u'N';
        lastToken = token;
      }
      switch (token) {
        case u'Y': {
          const size_t n = Count(f, i, u'Y');
          if (n <= 2)
            Number(year_ % 100, 2);
          else
            Number(year_, 4);
          i += n;
          break;
        }
        case u'M': {
          const size_t n = Count(f, i, u'M');
          if (n == 1)
            Number(month_, 1);
          else if (n == 2)
            Number(month_, 2);
          else if (n == 3)
            out_ += fs_.ShortMonthNames[static_cast<size_t>(month_ - 1)];
          else
            out_ += fs_.LongMonthNames[static_cast<size_t>(month_ - 1)];
          i += n;
          break;
        }
        case u'D': {
          const size_t n = Count(f, i, u'D');
          if (n == 1)
            Number(day_, 1);
          else if (n == 2)
            Number(day_, 2);
          else if (n == 3)
            out_ += fs_.ShortDayNames[static_cast<size_t>(dayOfWeek_ - 1)];
          else if (n == 4)
            out_ += fs_.LongDayNames[static_cast<size_t>(dayOfWeek_ - 1)];
          else if (n == 5)
            Append(fs_.ShortDateFormat, depth + 1);
          else
            Append(fs_.LongDateFormat, depth + 1);
          i += n;
          break;
        }
        case u'H': {
          const size_t n = Count(f, i, u'H');
          int h = hour_;
          if (UsesAmPm(f, i + n)) {
            // On a 12-hour clock 13 is written as 1, and both 0 and 12 as 12.
            h %= 12;
            if (h == 0) h = 12;
          }
          Number(h, n == 1 ? 1 : 2);
          i += n;
          break;
        }
        case u'N': {
          // Either "n" or an "m" right after an hour.
          const size_t n = Count(f, i, start == u'n' || start == u'N' ? u'N' : u'M');
          Number(minute_, n == 1 ? 1 : 2);
          i += n;
          break;
        }
        case u'S': {
          const size_t n = Count(f, i, u'S');
          Number(second_, n == 1 ? 1 : 2);
          i += n;
          break;
        }
        case u'Z': {
          const size_t n = Count(f, i, u'Z');
          // A single z writes the count unpadded and a longer run pads it to three digits: 5 ms is
          // "5" or "005".
          Number(msec_, n == 1 ? 1 : 3);
          i += n;
          break;
        }
        case u'T': {
          const size_t n = Count(f, i, u'T');
          Append(n == 1 ? fs_.ShortTimeFormat : fs_.LongTimeFormat, depth + 1);
          i += n;
          break;
        }
        case u'C': {
          Append(fs_.ShortDateFormat, depth + 1);
          // A value that rounds to exactly midnight is written as a date alone. Unlike the other
          // letters, c is not counted as a run, so "cc" writes the value twice.
          if (hasTime_) {
            out_.push_back(u' ');
            Append(fs_.LongTimeFormat, depth + 1);
          }
          ++i;
          break;
        }
        case u'A': {
          const bool pm = hour_ >= 12;
          if (StartsWithNoCase(f, i, u"am/pm")) {
            // The marker is copied from the format itself and keeps its case: "am/pm" in the
            // evening gives "pm", "AM/PM" gives "PM". The form "ampm" takes the settings' texts
            // instead.
            const std::u16string_view half = pm ? f.substr(i + 3, 2) : f.substr(i, 2);
            out_ += half;
            i += 5;
          } else if (StartsWithNoCase(f, i, u"a/p")) {
            out_.push_back(pm ? f[i + 2] : f[i]);
            i += 3;
          } else if (StartsWithNoCase(f, i, u"ampm")) {
            out_ += pm ? fs_.TimePMString : fs_.TimeAMString;
            i += 4;
          } else {
            out_.push_back(start);
            ++i;
          }
          break;
        }
        case u'/':
          // A NUL separator in the settings means none, so nothing is written for it.
          if (fs_.DateSeparator != u'\0') out_.push_back(fs_.DateSeparator);
          ++i;
          break;
        case u':':
          if (fs_.TimeSeparator != u'\0') out_.push_back(fs_.TimeSeparator);
          ++i;
          break;
        case u'\'':
        case u'"': {
          size_t close = f.find(start, i + 1);
          // A quote left open takes the rest of the format as literal text; i then passes the end
          // and the loop stops.
          if (close == std::u16string_view::npos) close = f.size();
          out_ += f.substr(i + 1, close - i - 1);
          i = close + 1;
          break;
        }
        default:
          out_.push_back(start);
          ++i;
          break;
      }
    }
  }

  const TFormatSettings& fs_;
  std::u16string out_;
  int year_ = 0, month_ = 0, day_ = 0, dayOfWeek_ = 0;
  int hour_ = 0, minute_ = 0, second_ = 0, msec_ = 0;
  bool hasTime_ = false;
};

const char16_t* const kMesesPt[12] = {u"JAN", u"FEV", u"MAR", u"ABR", u"MAI", u"JUN",
                                      u"JUL", u"AGO", u"SET", u"OUT", u"NOV", u"DEZ"};
// Null where the English abbreviation equals the Portuguese one, which ConverteNomeMes has already
// replaced by then.
const char16_t* const kMesesEn[12] = {nullptr, u"FEB", nullptr, u"APR", u"MAY",  nullptr,
                                      nullptr, u"AUG", u"SEP",  u"OCT", nullptr, u"DEC"};

}  // namespace

// --- Calendar ------------------------------------------------------------------------------

bool IsLeapYear(int AYear) { return AYear % 4 == 0 && (AYear % 100 != 0 || AYear % 400 == 0); }

// Answers 0 for a month outside 1 to 12, so no day of it can pass a comparison with its length.
int DaysInAMonth(int AYear, int AMonth) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (AMonth < 1 || AMonth > 12) return 0;
  return AMonth == 2 && IsLeapYear(AYear) ? 29 : kDays[AMonth - 1];
}

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date) { return CodificaData(Year, Month, Day, Date); }

TDateTime EncodeDate(int Year, int Month, int Day) {
  TDateTime d = 0;
  if (!TryEncodeDate(Year, Month, Day, d)) throw Exception(ZuvoStr(u"Invalid argument to date encode"));
  return d;
}

// Refuses 24:00 and a leap second 60. The time is left unchanged on refusal.
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
    return false;
  // The milliseconds are summed as integers, at most 86399999, and divided once, so a single
  // rounding reaches the result: 06:00 is 21600000 / 86400000 = 0.25.
  Time = static_cast<double>(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / static_cast<double>(kMsPerDay);
  return true;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
  TDateTime t = 0;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, t)) throw Exception(ZuvoStr(u"Invalid argument to time encode"));
  return t;
}

bool TryEncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec, TDateTime& Value) {
  TDateTime d = 0, t = 0;
  if (!TryEncodeDate(Year, Month, Day, d) || !TryEncodeTime(Hour, Min, Sec, MSec, t)) return false;
  // Assigned only after both halves are valid, so a good date with a bad time changes nothing.
  Value = Compose(d, t);
  return true;
}

TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec) {
  TDateTime v = 0;
  if (!TryEncodeDateTime(Year, Month, Day, Hour, Min, Sec, MSec, v)) {
    const TFormatSettings& fs = FormatSettings();
    std::u16string text = IntToStr(Year) + fs.DateSeparator + IntToStr(Month) + fs.DateSeparator +
                          IntToStr(Day) + u' ' + IntToStr(Hour) + fs.TimeSeparator + IntToStr(Min) +
                          fs.TimeSeparator + IntToStr(Sec) + fs.DecimalSeparator + IntToStr(MSec);
    throw Exception(ZuvoStr(Format(kInvalidDateTime, {text})));
  }
  return v;
}

namespace {

// DecodeDate of any value: one with a time of day, whose rounding may reach the next day, or one
// out of range, refused.
[[gnu::noinline]] void DecodeDateGeral(TDateTime Date, int& Year, int& Month, int& Day) {
  int64_t days, ms;
  Split(Date, days, ms);
  CivilFromDays(days - kUnixEpochSerial, Year, Month, Day);
}

}  // namespace

void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day) {
  // A plain date in range, as every due date and every date of a record is, is split here; any
  // other goes the general way, reached by a jump, so that this path saves no registers.
  if (Date > static_cast<double>(kMinSerial - 1) && Date < static_cast<double>(kMaxSerialExclusive)) {
    // The bounds above must stay those of TrySplit: they keep the conversion defined and the day
    // inside what CivilFromDays handles.
    const auto days = static_cast<int64_t>(Date);
    if (Date == static_cast<double>(days)) {
      CivilFromDays(days - kUnixEpochSerial, Year, Month, Day);
      return;
    }
  }
  DecodeDateGeral(Date, Year, Month, Day);
}

void DecodeTime(TDateTime Time, int& Hour, int& Min, int& Sec, int& MSec) {
  int64_t days, ms;
  Split(Time, days, ms);
  Hour = static_cast<int>(ms / 3600000);
  Min = static_cast<int>(ms / 60000 % 60);
  Sec = static_cast<int>(ms / 1000 % 60);
  MSec = static_cast<int>(ms % 1000);
}

void DecodeDateTime(TDateTime Value, int& Year, int& Month, int& Day, int& Hour, int& Min, int& Sec,
                    int& MSec) {
  // Both calls round the same value the same way, so date and time agree: just under midnight, the
  // date is the next day and the time 00:00. A value out of range throws before any field is
  // written.
  DecodeDate(Value, Year, Month, Day);
  DecodeTime(Value, Hour, Min, Sec, MSec);
}

// Cuts the fraction without rounding to milliseconds, so for a value a hair before midnight it
// keeps the day that DecodeDate would already carry into the next one.
TDateTime DateOf(TDateTime AValue) { return std::trunc(AValue); }

// Not negative even before day zero: -1.25 gives 0.25. Compose, not a plain sum, joins it with
// DateOf again.
TDateTime TimeOf(TDateTime AValue) { return std::fabs(AValue - std::trunc(AValue)); }

int DayOfWeek(TDateTime Date) {
  int64_t days, ms;
  Split(Date, days, ms);
  return static_cast<int>((days + kDateDelta) % 7) + 1;
}

// 1 January is day 1, so 1 March is day 60 in 2023 and day 61 in 2024.
int DayOfTheYear(TDateTime AValue) {
  int y, m, d;
  DecodeDate(AValue, y, m, d);
  return static_cast<int>(DaysFromCivil(y, m, d) - DaysFromCivil(y, 1, 1)) + 1;
}

int YearOf(TDateTime AValue) {
  int y, m, d;
  DecodeDate(AValue, y, m, d);
  return y;
}

TDateTime IncDay(TDateTime AValue, int64_t ANumberOfDays) {
  return AValue + static_cast<double>(ANumberOfDays);
}

// Counts complete 24-hour spans, whichever moment comes first: 47 hours apart is 1 day, even where
// the calendar dates differ by two.
int64_t DaysBetween(TDateTime ANow, TDateTime AThen) {
  // Compared in whole milliseconds, so that 23:59:59.9999999 of binary noise is not a lost day.
  int64_t d1, ms1, d2, ms2;
  Split(ANow, d1, ms1);
  Split(AThen, d2, ms2);
  const int64_t diff = (d1 * kMsPerDay + ms1) - (d2 * kMsPerDay + ms2);
  return (diff < 0 ? -diff : diff) / kMsPerDay;
}

// --- Regional texts --------------------------------------------------------------------------

std::u16string FormatDateTime(std::u16string_view Format, TDateTime DateTime, const TFormatSettings& fs) {
  return DateTimeFormatter(DateTime, fs).Run(Format);
}

std::u16string FormatDateTime(std::u16string_view Format, TDateTime DateTime) {
  return FormatDateTime(Format, DateTime, FormatSettings());
}

bool EscreveDateStr(char16_t* destino, TDateTime Date, const TFormatSettings& fs) {
  return EscreveDateStr(destino, Date, FormaDataCurta(fs));
}

// Writes ten units with no terminator and returns true, or returns false with the destination
// untouched: for an order that is neither day first nor month first, for a negative day, and for
// NaN, which fails both comparisons.
bool EscreveDateStr(char16_t* destino, TDateTime Date, TFormaDataCurta forma) {
  const TOrdemDataCurta ordem = forma.ordem;
  if (ordem == TOrdemDataCurta::Outra || !(Date >= 0 && Date < kMaxSerialExclusive)) return false;
  // Day zero, "no date", is the most common date of a title's data, and a date without a time of
  // day, as every other one of them, has no fraction to round into the next day.
  int ano = 1899, mes = 12, dia = 30;
  const auto dias = static_cast<int64_t>(Date);
  if (Date == static_cast<double>(dias)) {
    if (dias != 0) CivilFromDays(dias - kUnixEpochSerial, ano, mes, dia);
  } else {
    // DecodeDate rather than CivilFromDays, because it rounds the time of day: a moment within
    // half a millisecond of midnight is written as the next day.
    DecodeDate(Date, ano, mes, dia);
  }
  const auto [primeiro, segundo] = ordem == TOrdemDataCurta::DMA ? std::pair(dia, mes) : std::pair(mes, dia);
  EscreveDoisDigitos(destino, static_cast<unsigned>(primeiro));
  destino[2] = destino[5] = forma.separador;
  EscreveDoisDigitos(destino + 3, static_cast<unsigned>(segundo));
  // The year goes as two pairs, 2024 as 20 and 24, filling units 6 to 9.
  EscreveDoisDigitos(destino + 6, static_cast<unsigned>(ano / 100));
  EscreveDoisDigitos(destino + 8, static_cast<unsigned>(ano % 100));
  return true;
}

std::u16string DateToStr(TDateTime Date, const TFormatSettings& fs) {
  char16_t buf[10];
  if (EscreveDateStr(buf, Date, fs)) return std::u16string(buf, 10);
  // The format "ddddd" expands to the settings' ShortDateFormat, so the shapes the quick writer
  // declines still follow the locale.
  return FormatDateTime(u"ddddd", Date, fs);
}

std::u16string DateToStr(TDateTime Date) { return DateToStr(Date, FormatSettings()); }

namespace {

// The locale's own form written in full: two digits, the separator, two digits, the separator,
// four digits, day and month in the locale's order. The characters are read in order up to the
// first that does not fit, so a shorter text ended by a NUL is never read past its end; the caller
// sees to what follows the tenth.
template <typename Caractere>
bool DataCompleta(const Caractere* S, TDateTime& Value, TFormaDataCurta forma) {
  if (forma.ordem == TOrdemDataCurta::Outra) return false;
  // Indexed by position in the text; entries 2 and 5 belong to the separators and are neither set
  // nor read.
  unsigned v[10];
  for (int i = 0; i < 10; ++i) {
    if (i == 2 || i == 5) {
      if (static_cast<char16_t>(S[i]) != forma.separador) return false;
      continue;
    }
    // A unit below '0' wraps around to a large value, as one above '9' is.
    v[i] = static_cast<unsigned>(static_cast<std::make_unsigned_t<Caractere>>(S[i])) - '0';
    if (v[i] > 9) return false;
  }
  const int primeiro = static_cast<int>(v[0] * 10 + v[1]), segundo = static_cast<int>(v[3] * 10 + v[4]);
  const int ano = static_cast<int>(v[6] * 1000 + v[7] * 100 + v[8] * 10 + v[9]);
  const bool dma = forma.ordem == TOrdemDataCurta::DMA;
  const int dia = dma ? primeiro : segundo, mes = dma ? segundo : primeiro;
  return CodificaData(ano, mes, dia, Value);
}

// Day zero, the host's "no date" and most of the dates a title is given, matched as its ten
// characters lie in the locale's form, a character at a time, so that a shorter text ended by a NUL
// is not read past its end: its date is then known without reading its digits. The caller sees to
// what follows the tenth.
template <typename Caractere>
bool DiaZeroCompleto(const Caractere* S, TFormaDataCurta forma) {
  // The separator compared as the digit reader compares it.
  const auto separador = [&](Caractere c) { return static_cast<char16_t>(c) == forma.separador; };
  const auto ano = [&] { return S[6] == '1' && S[7] == '8' && S[8] == '9' && S[9] == '9'; };
  switch (forma.ordem) {
    case TOrdemDataCurta::DMA:
      return S[0] == '3' && S[1] == '0' && separador(S[2]) && S[3] == '1' && S[4] == '2' && separador(S[5]) && ano();
    case TOrdemDataCurta::MDA:
      return S[0] == '1' && S[1] == '2' && separador(S[2]) && S[3] == '3' && S[4] == '0' && separador(S[5]) && ano();
    case TOrdemDataCurta::Outra:
      break;
  }
  return false;
}

// The locale's own form written in full, day zero matched as its text before any digit is read.
template <typename Caractere>
bool DataCompletaOuDiaZero(const Caractere* S, TDateTime& Value, TFormaDataCurta forma) {
  if (DiaZeroCompleto(S, forma)) {
    Value = 0;
    return true;
  }
  return DataCompleta(S, Value, forma);
}

}  // namespace

bool TryStrToDateCurta(const char* S, TDateTime& Value) {
  // Read into a local because the tenth character may still be followed by others, and then the
  // caller's value must not change. The test of S[10] runs only after ten characters have matched,
  // so it does not read past the end of a shorter text.
  TDateTime lida = 0;
  if (!DataCompletaOuDiaZero(S, lida, FormaDataCurta()) || S[10] != '\0') return false;
  Value = lida;
  return true;
}

bool TryStrToDate(std::u16string_view S, TDateTime& Value, const TFormatSettings& fs) {
  // The locale's own form, written in full, is read at once; anything else goes to the scanner.
  if (S.size() == 10 && DataCompletaOuDiaZero(S.data(), Value, FormaDataCurta(fs))) return true;
  Scanner sc{S};
  TDateTime d = 0;
  // Only blanks may follow the date: a text that also holds a time is refused here and belongs to
  // TryStrToDateTime.
  if (!ScanDate(sc, fs, d) || !sc.AtEnd()) return false;
  Value = d;
  return true;
}

bool TryStrToDate(std::u16string_view S, TDateTime& Value) {
  return TryStrToDate(S, Value, FormatSettings());
}

TDateTime StrToDate(std::u16string_view S, const TFormatSettings& fs) {
  TDateTime d = 0;
  if (!TryStrToDate(S, d, fs)) throw Exception(ZuvoStr(Format(kInvalidDate, {S})));
  return d;
}

TDateTime StrToDate(std::u16string_view S) { return StrToDate(S, FormatSettings()); }

bool TryStrToDateTime(std::u16string_view S, TDateTime& Value, const TFormatSettings& fs) {
  Scanner sc{S};
  TDateTime d = 0, t = 0;
  if (!ScanDate(sc, fs, d)) return false;
  // A date alone is complete and means midnight. Once something other than blanks follows, it has
  // to be a valid time with nothing after it, so the "T" of an ISO text is refused.
  if (!sc.AtEnd() && (!ScanTime(sc, fs, t) || !sc.AtEnd())) return false;
  Value = Compose(d, t);
  return true;
}

bool TryStrToDateTime(std::u16string_view S, TDateTime& Value) {
  return TryStrToDateTime(S, Value, FormatSettings());
}

TDateTime StrToDateTime(std::u16string_view S, const TFormatSettings& fs) {
  TDateTime v = 0;
  if (!TryStrToDateTime(S, v, fs)) throw Exception(ZuvoStr(Format(kInvalidDateTime, {S})));
  return v;
}

TDateTime StrToDateTime(std::u16string_view S) { return StrToDateTime(S, FormatSettings()); }

// --- Reading dates of return files ------------------------------------------------------------

TDateTime StringToDateTime(std::u16string_view DateTimeString, std::u16string_view Format,
                           const TFormatSettings& regional) {
  // Empty and "0" are how a missing date arrives; both give day zero instead of an error.
  if (DateTimeString.empty() || DateTimeString == u"0") return 0;
  TFormatSettings fs = regional;
  if (!Format.empty()) {
    std::u16string dateFormat(Format), timeFormat;
    // The first blank divides the date's format from the time's. The date's part matters to the
    // reading through OrderOf, which takes the field order from it.
    const size_t blank = Format.find(u' ');
    if (blank != std::u16string_view::npos) {
      timeFormat = Trim(Format.substr(blank));
      dateFormat = Trim(Format.substr(0, blank + 1));
    }
    fs.ShortDateFormat = dateFormat;
    if (!timeFormat.empty()) fs.ShortTimeFormat = timeFormat;
  }
  char16_t ds = fs.DateSeparator;
  const char16_t ts = fs.TimeSeparator;
  if (!Format.empty()) {
    // A separator in the format wins over the locale's: with '/' in the settings and "yyyy-mm-dd"
    // as the format, ds becomes '-'. A format with none keeps the locale's.
    const auto has = [&](char16_t c) { return Format.find(c) != std::u16string_view::npos; };
    if (ds != u'/' && has(u'/'))
      ds = u'/';
    else if (ds != u'-' && has(u'-'))
      ds = u'-';
    else if (ds != u'.' && has(u'.'))
      ds = u'.';
    fs.DateSeparator = ds;
  }
  // The text is given the same separator the scanner will look for, so "15.03.2024" reads under
  // "DD/MM/YYYY".
  const std::u16string text = AjustarDateTimeString(DateTimeString, ds, ts);
  TDateTime result = 0;
  if (!TryStrToDateTime(text, result, fs)) throw Exception(ZuvoStr(tavro::Format(kInvalidDateTime, {text})));
  return result;
}

TDateTime StringToDateTime(std::u16string_view DateTimeString, std::u16string_view Format) {
  return StringToDateTime(DateTimeString, Format, FormatSettings());
}

TDateTime StringToDateTimeDef(std::u16string_view DateTimeString, TDateTime DefaultValue,
                              std::u16string_view Format, const TFormatSettings& fs) {
  // Only an empty text takes the default here; "0" still gives day zero, from StringToDateTime.
  if (DateTimeString.empty()) return DefaultValue;
  try {
    return StringToDateTime(DateTimeString, Format, fs);
  } catch (const Exception&) {
    return DefaultValue;
  }
}

TDateTime StringToDateTimeDef(std::u16string_view DateTimeString, TDateTime DefaultValue,
                              std::u16string_view Format) {
  return StringToDateTimeDef(DateTimeString, DefaultValue, Format, FormatSettings());
}

std::u16string AjustarDateTimeString(std::u16string_view DateTimeString, char16_t DS, char16_t TS) {
  // The zone goes first, while its sign and colon are intact: once '-' had become DS, "-03:00"
  // would no longer be recognised.
  std::u16string s = RemoverTimeZone(DateTimeString);
  for (char16_t& c : s) {
    if ((c == u'.' || c == u'-' || c == u'/') && c != DS)
      c = DS;
    else if (c == u':' && TS != u':')
      c = TS;
  }
  return s;
}

// Accepts "Z" or a sign, two digits, a colon and two digits. Only the shape is checked, not the
// range of the hours and minutes; the size is tested before any character is indexed.
bool StrIsTimeZone(std::u16string_view aStr) {
  if (aStr == u"Z" || aStr == u"z") return true;
  const auto digit = [&](size_t i) { return aStr[i] >= u'0' && aStr[i] <= u'9'; };
  return aStr.size() == 6 && (aStr[0] == u'+' || aStr[0] == u'-') && digit(1) && digit(2) &&
         aStr[3] == u':' && digit(4) && digit(5);
}

// Looks at the last character, then at the last six. The text is taken untrimmed, so a blank after
// the zone hides it.
bool StrHasTimeZone(std::u16string_view aStr) {
  if (aStr.empty()) return false;
  if (StrIsTimeZone(aStr.substr(aStr.size() - 1))) return true;
  return aStr.size() >= 6 && StrIsTimeZone(aStr.substr(aStr.size() - 6));
}

// Drops the zone without shifting the time: "2024-01-15 10:00-03:00" becomes "2024-01-15 10:00",
// the time as written.
std::u16string RemoverTimeZone(std::u16string_view aDateTimeString) {
  std::u16string result = Trim(aDateTimeString);
  if (!StrHasTimeZone(aDateTimeString)) return result;
  if (!result.empty() && (result.back() == u'Z' || result.back() == u'z')) {
    result.pop_back();
    return result;
  }
  const std::u16string upper = UpperCase(result);
  const std::u16string zone = upper.size() >= 6 ? upper.substr(upper.size() - 6) : upper;
  result.assign(aDateTimeString);
  ReplaceAll(result, zone, u"");
  return result;
}

// Reads fields by position from a text such as "20240315143000". A part that is not a number
// counts as 0, so a bare date is midnight, whereas a month or day of 0 is refused and the result
// is day zero. It does not throw for an invalid date.
TDateTime StoD(std::u16string_view YYYYMMDDhhnnss) {
  const std::u16string s = Trim(YYYYMMDDhhnnss);
  const auto part = [&](int pos, int len) { return StrToIntDef(Copy(s, pos, len), 0); };
  TDateTime v = 0;
  if (!TryEncodeDateTime(part(1, 4), part(5, 2), part(7, 2), part(9, 2), part(11, 2), part(13, 2), 0, v))
    return 0;
  return v;
}

// Goes by position alone, without looking at the separators or a zone: "2024-01-15T10:20:30.123"
// has its hour at 12 and its milliseconds at 21. The date parts must be numbers or ToInt throws;
// missing time parts count as 0.
TDateTime Iso8601ToDateTime(std::u16string_view AISODate) {
  const int year = ToInt(Copy(AISODate, 1, 4));
  const int month = ToInt(Copy(AISODate, 6, 2));
  const int day = ToInt(Copy(AISODate, 9, 2));
  const int hour = StrToIntDef(Copy(AISODate, 12, 2), 0);
  const int minute = StrToIntDef(Copy(AISODate, 15, 2), 0);
  const int second = StrToIntDef(Copy(AISODate, 18, 2), 0);
  // OnlyNumber drops a letter caught within the three characters, so the "5Z" of ".5Z" is read as
  // 5.
  const int msec = StrToIntDef(OnlyNumber(Copy(AISODate, 21, 3)), 0);
  return EncodeDateTime(year, month, day, hour, minute, second, msec);
}

// Replaces three-letter month names, Portuguese and English, by two digits: "15-FEB-2024" gives
// "15-02-2024". It matches capitals only, so the caller converts the case first.
std::u16string ConverteNomeMes(std::u16string_view str) {
  bool hasLetter = false;
  for (char16_t c : str) hasLetter = hasLetter || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  std::u16string s(str);
  if (!hasLetter) return s;
  for (int m = 0; m < 12; ++m) {
    const std::u16string number = PadNumber(m + 1, 2);
    ReplaceAll(s, kMesesPt[m], number);
    if (kMesesEn[m] != nullptr) ReplaceAll(s, kMesesEn[m], number);
  }
  return s;
}

// Brings a date with slashes to full width, keeping its order: "2024/3/5" becomes "2024/03/05" and
// "5/3/24" becomes "05/03/2024". A text without a slash comes back as it is.
std::u16string AjustarData(std::u16string_view DataStr) {
  std::u16string s(DataStr);
  if (s.find(u'/') == std::u16string::npos) return s;
  if (s.size() == 7) {
    // A month and a year get day 1 on the side that suits their order: "2024/03" becomes
    // "2024/03/01", "03/2024" becomes "01/03/2024".
    if (s.find(u'/') == 4)
      s += u"/01";
    else
      s.insert(0, u"01/");
  }
  const size_t first = s.find(u'/');
  const std::u16string rest = s.substr(first + 1);
  const size_t next = rest.find(u'/');
  if (first == 4) {
    const int year = ToInt(s.substr(0, 4));
    const int month = ToInt(next == std::u16string::npos ? rest : rest.substr(0, next));
    const int day = next == std::u16string::npos ? 1 : ToInt(rest.substr(next + 1));
    return PadNumber(year, 4) + u"/" + PadNumber(month, 2) + u"/" + PadNumber(day, 2);
  }
  const int day = ToInt(first == 2 ? s.substr(0, 2) : s.substr(0, 1));
  const int month = ToInt(next == std::u16string::npos ? rest : rest.substr(0, next));
  int year = ToInt(next == std::u16string::npos ? std::u16string() : rest.substr(next + 1));
  // Short years here belong to the 2000s, with no window: 80 is 2080. Written with four digits,
  // they no longer meet the century rule of ScanDate.
  if (year < 100) year += 2000;
  return PadNumber(day, 2) + u"/" + PadNumber(month, 2) + u"/" + PadNumber(year, 4);
}

// Normalises a date and time to slashes, one blank and no fraction of a second:
// "2024-01-15T10:20:30.123-03:00" becomes "2024/01/15 10:20:30-03:00".
std::u16string ParseDataHora(std::u16string_view DataStr) {
  // Month names must turn into numbers before the next steps: the Z of "DEZ" would be erased with
  // the zone's, and the T of "OUT" or "SET" taken for the mark between date and time.
  std::u16string x = ConverteNomeMes(UpperCase(Trim(DataStr)));
  std::erase(x, u'Z');
  size_t p = x.find(u'T');
  if (p == std::u16string::npos) p = x.find(u' ');
  std::u16string date = p == std::u16string::npos ? x : x.substr(0, p);
  date = date.substr(0, 10);
  for (char16_t& c : date)
    if (c == u'-') c = u'/';
  date = AjustarData(date);
  std::u16string time, zone;
  if (p != std::u16string::npos) {
    const std::u16string r = x.substr(p + 1);
    // The date is already cut off, so the first '-' or '+' left begins the zone; failing both, a
    // blank ends the time.
    size_t q = r.find(u'-');
    if (q == std::u16string::npos) q = r.find(u'+');
    if (q == std::u16string::npos) q = r.find(u' ');
    time = q == std::u16string::npos ? r : r.substr(0, q);
    if (q != std::u16string::npos) zone = r.substr(q);
  }
  // The fraction is cut from the time alone, after the zone was set apart, so the zone survives
  // it.
  const size_t dot = time.find(u'.');
  if (dot != std::u16string::npos) time.erase(dot);
  return Trim(date + u" " + time + zone);
}

TDateTime EncodeDataHora(std::u16string_view DataStr, std::u16string_view FormatoData) {
  return EncodeDataHora(DataStr, FormatoData, FormatSettings());
}

TDateTime EncodeDataHora(std::u16string_view DataStr, std::u16string_view FormatoData,
                         const TFormatSettings& fs) {
  std::u16string x = ParseDataHora(DataStr);
  if (x.empty()) return 0;
  // Compact dates get their slashes by length: "202403" becomes "2024/03/01", and eight characters
  // such as "20240315" become "2024/03/15".
  if (x.size() == 6) {
    x = x.substr(0, 4) + u"/" + x.substr(4) + u"/01";
  } else if (x.size() == 7) {
    if (x.find(u'/') == 2)
      x.insert(0, u"01/");
    else
      x += u"/01";
  } else if (x.size() == 8) {
    x = x.substr(0, 4) + u"/" + x.substr(4, 2) + u"/" + x.substr(6, 2);
  }
  // A year of zeros is a way of writing "no date" and gives day zero instead of reaching the
  // encoder, which would refuse it.
  if (x.find(u"0000/") != std::u16string::npos || x.find(u"/0000") != std::u16string::npos) return 0;
  // Without a format the text is read year first, so a day-first text needs its own FormatoData:
  // "15/03/2024" would otherwise put 2024 in the day and throw.
  return StringToDateTime(x, FormatoData.empty() ? std::u16string_view(u"YYYY/MM/DD") : FormatoData, fs);
}

// --- Fixed-separator formatting ---------------------------------------------------------------

std::u16string FormatDateTimeBr(TDateTime ADate, std::u16string_view AFormat,
                                const TFormatSettings& regional) {
  // A copy, so that only the separators are fixed; month and day names stay those of the settings
  // given, which are not changed.
  TFormatSettings fs = regional;
  fs.DateSeparator = u'/';
  fs.TimeSeparator = u':';
  return FormatDateTime(AFormat.empty() ? std::u16string_view(u"DD/MM/YYYY hh:nn:ss") : AFormat, ADate, fs);
}

std::u16string FormatDateTimeBr(TDateTime ADate, std::u16string_view AFormat) {
  return FormatDateTimeBr(ADate, AFormat, FormatSettings());
}

std::u16string FormatDateBr(TDateTime ADateTime, std::u16string_view AFormat, const TFormatSettings& fs) {
  // The time is cut off before formatting, so that a moment just short of midnight is not rounded
  // into the next day.
  return FormatDateTimeBr(DateOf(ADateTime), AFormat.empty() ? std::u16string_view(u"DD/MM/YYYY") : AFormat,
                          fs);
}

std::u16string FormatDateBr(TDateTime ADateTime, std::u16string_view AFormat) {
  return FormatDateBr(ADateTime, AFormat, FormatSettings());
}

std::u16string DateTimeToIso8601(TDateTime ADate, std::u16string_view ATimeZone) {
  // The separators and letters are quoted so that the settings cannot replace them and T and Z are
  // not read as format letters. The value is not converted: "Z", or the zone given in its place,
  // is only appended to the time as it stands.
  std::u16string s = FormatDateTime(u"yyyy'-'mm'-'dd'T'hh':'nn':'ss'.'zzz'Z'", ADate);
  if (!ATimeZone.empty()) {
    s.pop_back();
    s += ATimeZone;
  }
  return s;
}

// --- Working days -------------------------------------------------------------------------------

bool IsWorkingDay(TDateTime ADate) {
  // Sunday is 1 and Saturday 7. Holidays are not known here, so one that falls from Monday to
  // Friday counts as a working day.
  const int dow = DayOfWeek(ADate);
  return dow != 1 && dow != 7;
}

// Leaves the start date out and counts the end date in. A start of zero or before, or an end
// earlier than the start, gives 0, not a negative count.
int WorkingDaysBetween(TDateTime StartDate, TDateTime EndDate) {
  if (!(StartDate > 0) || !std::isfinite(EndDate)) return 0;
  // Candidates are StartDate + 1, + 2, ... up to EndDate; their count, checked against the
  // same additions the comparison makes.
  const double span = std::min(EndDate - StartDate, static_cast<double>(kMaxSerialExclusive - kMinSerial));
  // Written as a negation so that a NaN span also ends here, before it would be converted to an
  // integer.
  if (!(span >= 1)) return 0;
  int64_t n = static_cast<int64_t>(std::floor(span));
  while (n > 0 && StartDate + static_cast<double>(n) > EndDate) --n;
  while (StartDate + static_cast<double>(n + 1) <= EndDate && n < kMaxSerialExclusive - kMinSerial) ++n;
  // Whole weeks hold five working days each; the remaining days are looked at one by one.
  int64_t count = n / 7 * 5;
  // Looks at the n % 7 days after the whole weeks. From Friday 5 to Tuesday 16 January 2024, n is
  // 11: 5 for the week, then days 8 to 11 are Saturday to Tuesday and add 2, making 7.
  for (int64_t k = n - n % 7 + 1; k <= n; ++k)
    if (IsWorkingDay(StartDate + static_cast<double>(k))) ++count;
  return static_cast<int>(count);
}

// A date that is already a working day comes back unchanged, and the time of day is kept. A
// Direction of 0 goes forward, as a positive one does.
TDateTime GetNextWorkingDay(TDateTime ADate, int Direction) {
  const double step = Direction < 0 ? -1.0 : 1.0;
  while (!IsWorkingDay(ADate)) ADate += step;
  return ADate;
}

TDateTime IncWorkingDay(TDateTime ADate, int WorkingDays) {
  // Zero days still moves a weekend date forward, to Monday.
  if (WorkingDays == 0) return GetNextWorkingDay(ADate, 1);
  const int direction = WorkingDays < 0 ? -1 : 1;
  int64_t remaining = WorkingDays < 0 ? -static_cast<int64_t>(WorkingDays) : WorkingDays;
  // The first day is counted by itself so that the jump by weeks starts from a working day even
  // when ADate falls on a weekend. Friday plus 6 goes to Monday, with 5 remaining, and then a
  // whole week on to the next Monday.
  ADate = GetNextWorkingDay(ADate + direction, direction);
  --remaining;
  // From a working day, five working days on is the same weekday a week on.
  ADate += static_cast<double>(remaining / 5 * 7 * direction);
  remaining %= 5;
  for (; remaining > 0; --remaining) ADate = GetNextWorkingDay(ADate + direction, direction);
  return ADate;
}

}  // namespace tavro
