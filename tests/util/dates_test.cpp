/*
 * Checks the date routines from the serial day number upwards: calendar parts, the clock, text in
 * regional and fixed forms, then counts of working days. The Calendar tests tie EncodeDate to
 * known serials first, and the later tests build their expected values with it through D and DT.
 * Tests on DatesTest run under a pinned clock and Brazilian settings, while the plain ones set
 * what they depend on themselves. Scoped clocks and settings nest, and each gives way to the one
 * around it when its block ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <thread>

#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

// An impossible date throws in EncodeDate, so a mistyped expectation cannot pass as some other
// day.
TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
TDateTime DT(int y, int m, int d, int h, int n, int s, int ms = 0) {
  return EncodeDateTime(y, m, d, h, n, s, ms);
}

// Runs f and gives back the text of the library's exception, so a test can compare the whole
// message. Exceptions of other types pass through and fail the test, and a call that does not
// throw gives a text no message is expected to match.
template <typename F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return ToUtf8(e.Message());
  }
  return "(no exception)";
}

// Dates are read "now" in mid-2026 under Brazilian settings unless a test says otherwise.
class DatesTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so both the moment and the settings are put
  // back before the next one. The year 2026 is what short dates and two-digit years below are
  // completed from.
  ScopedClock clock_{EncodeDateTime(2026, 6, 15, 10, 30, 0, 0)};
  ScopedFormatSettings settings_{BrazilianFormatSettings()};
};

// The mask keeps "/" while the separator is "-", because "/" in a mask stands for whatever
// DateSeparator holds. 5 January 2023 is therefore written 01-05-2023, which differs from the
// Brazilian form in both order and separator.
TFormatSettings UsSettings() {
  TFormatSettings fs = BrazilianFormatSettings();
  fs.ShortDateFormat = u"mm/dd/yyyy";
  fs.DateSeparator = u'-';
  fs.DecimalSeparator = u'.';
  fs.ThousandSeparator = u',';
  return fs;
}

}  // namespace

// Serial numbers checked against an independent calendar (days since 1899-12-30).
TEST(Calendar, SerialNumbersAndWeekdays) {
  struct Row { int y, m, d; double serial; int dow; };
  const Row rows[] = {
      {1899, 12, 30, 0, 7}, {1900, 1, 1, 2, 2}, {1997, 10, 7, 35710, 3}, {2000, 1, 1, 36526, 7},
      {2023, 1, 5, 44931, 5}, {2023, 1, 6, 44932, 6}, {2026, 6, 15, 46188, 2}, {1, 1, 1, -693593, 2},
      {9999, 12, 31, 2958465, 6},
  };
  // Weekdays run from 1 for Sunday to 7 for Saturday: 15 June 2026, a Monday, is 2.
  for (const Row& r : rows) {
    EXPECT_EQ(D(r.y, r.m, r.d), r.serial) << r.y << "-" << r.m << "-" << r.d;
    EXPECT_EQ(DayOfWeek(r.serial), r.dow) << r.serial;
    int y, m, d;
    // The fraction is a time of day counted forward even on negative serials, so it is taken away
    // below zero: -693593.75 is still 1 January of year 1, at 18:00.
    DecodeDate(r.serial + (r.serial < 0 ? -0.75 : 0.75), y, m, d);
    // Packing the parts as yyyymmdd compares all three at once: 5 January 2023 is 20230105.
    EXPECT_EQ(y * 10000 + m * 100 + d, r.y * 10000 + r.m * 100 + r.d);
  }
  EXPECT_EQ(DayOfTheYear(D(2024, 12, 31)), 366);
  EXPECT_EQ(DayOfTheYear(D(2025, 2, 1)), 32);
}

// Every day the library accepts, both ways, against a day count kept by hand from 0001-01-01
// (serial -693593) to 9999-12-31: leap years, centuries, 1899-12-30 and the negative serials.
TEST(Calendar, EveryDayBothWays) {
  // Gregorian leap rule carried back to year 1: 1900 divides by 100 but not by 400 and has 28 days
  // in February, 2000 has 29. It must stay independent of the library, since it is what the
  // library is judged by.
  const auto diasNoMes = [](int y, int m) {
    static const int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissexto = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && bissexto ? 29 : kDias[m - 1];
  };
  // The hand-kept date and the serial start on the same day and advance together once per turn; a
  // slip in either would make every later day differ.
  int y = 1, m = 1, d = 1, erros = 0;
  std::string primeiro;
  for (int64_t serial = -693593; serial <= 2958465; ++serial) {
    const int esperado = y * 10000 + m * 100 + d;
    // No serial in the range equals this value, so a TryEncodeDate that reports success without
    // writing its result is caught.
    TDateTime v = -1e9;
    int ay = 0, am = 0, ad = 0, by = 0, bm = 0, bd = 0;
    const bool codificou = TryEncodeDate(y, m, d, v);
    DecodeDate(static_cast<double>(serial), ay, am, ad);
    // A time of day keeps the day: the fraction goes forward from the day, before 1899-12-30 too.
    DecodeDate(static_cast<double>(serial) + (serial < 0 ? -0.5 : 0.5), by, bm, bd);
    // Failures are counted and just the first is described, because an expectation per day could
    // print a line for each of 3,652,059 days.
    if (!codificou || v != static_cast<double>(serial) || ay * 10000 + am * 100 + ad != esperado ||
        by * 10000 + bm * 100 + bd != esperado) {
      if (erros++ == 0) primeiro = std::to_string(serial) + " " + std::to_string(esperado);
    }
    // The carry runs from day to month to year: after 31 December d becomes 32, so d and then m
    // return to 1 and y goes up.
    if (++d > diasNoMes(y, m)) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  EXPECT_EQ(erros, 0) << "first: " << primeiro;
  // One step past 9999-12-31 the hand calendar must stand at 1 January 10000, packed as 100000101.
  // This shows that the walk itself ended where the serials did.
  EXPECT_EQ(y * 10000 + m * 100 + d, 100000101);
}

// The ends of the range: the integer part decides, and a time of day that rounds to midnight of
// 10000-01-01 is past it.
TEST(Calendar, EndsOfTheRange) {
  int y, m, d;
  DecodeDate(-693593.5, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 10101);
  DecodeDate(2958465.75, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 99991231);
  // The integer part of -0.5 is zero, so it is noon of the base day, the same moment as 0.5.
  // Rounding down would give the day before.
  DecodeDate(-0.5, y, m, d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 18991230);
  // -693594 is the day before the first one allowed. The huge values and infinities do not fit an
  // integer, so they have to be refused before any conversion to one.
  for (const double fora : {-693594.0, -693594.5, 2958466.0, 2958465.9999999999, 1e300, -1e300,
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    EXPECT_THROW(DecodeDate(fora, y, m, d), Exception) << fora;
  TDateTime v = 0;
  // The 32-bit limits stand for parts on which even a step such as m - 1 would overflow, so they
  // must be refused before any arithmetic.
  for (const auto& [ano, mes, dia] : std::initializer_list<std::array<int, 3>>{
           {10000, 1, 1}, {-1, 1, 1}, {2024, 0, 1}, {2024, 1, 0}, {2024, 4, 31}, {2024, 1, 32},
           {INT32_MIN, 1, 1}, {2024, INT32_MIN, 1}, {2024, 1, INT32_MIN}, {2024, 1, INT32_MAX}})
    EXPECT_FALSE(TryEncodeDate(ano, mes, dia, v)) << ano << "-" << mes << "-" << dia;
}

TEST(Calendar, InvalidPartsAndValues) {
  TDateTime v = 0;
  EXPECT_TRUE(TryEncodeDate(2024, 2, 29, v));
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, v));
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, v));
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, v));
  EXPECT_FALSE(TryEncodeDate(2024, 13, 1, v));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, v));
  EXPECT_FALSE(TryEncodeTime(24, 0, 0, 0, v));
  EXPECT_EQ(MessageOf([] { EncodeDate(2024, 2, 30); }), "Invalid argument to date encode");
  EXPECT_EQ(MessageOf([] { EncodeTime(10, 60, 0, 0); }), "Invalid argument to time encode");
  int y, m, d;
  // NaN compares false with both ends of the range, so a check that asks only whether a value is
  // below or above them would let it through.
  EXPECT_THROW(DecodeDate(std::numeric_limits<double>::quiet_NaN(), y, m, d), Exception);
  EXPECT_THROW(DecodeDate(1e12, y, m, d), Exception);
  EXPECT_THROW(FormatDateTime(u"dd", -1e9), Exception);
}

TEST(Calendar, TimeOfDayAndDatesBefore1899) {
  // Before the base day the time of day is still added forward: -1.25 is 29/12/1899 06:00.
  EXPECT_EQ(DT(1899, 12, 29, 6, 0, 0), -1.25);
  int y, m, d, h, n, s, ms;
  DecodeDateTime(-1.25, y, m, d, h, n, s, ms);
  EXPECT_EQ(y * 10000 + m * 100 + d, 18991229);
  EXPECT_EQ(h, 6);
  // A time that rounds up to midnight is the next day at 00:00, not 24:00.
  DecodeDateTime(D(2023, 1, 5) + 0.99999999999, y, m, d, h, n, s, ms);
  // Day and hour packed together: 600 is the 6th at 00. The moment lies less than a microsecond
  // before midnight, too close for milliseconds to tell apart.
  EXPECT_EQ(d * 100 + h, 600);
  // The last whole millisecond of the day must not be carried over to the next.
  DecodeDateTime(DT(2023, 1, 5, 23, 59, 59, 999), y, m, d, h, n, s, ms);
  EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 235959999);

  EXPECT_EQ(DateOf(DT(2023, 1, 5, 23, 59, 0)), D(2023, 1, 5));
  // Adding days leaves the time of day alone, while DateOf above drops it.
  EXPECT_EQ(IncDay(DT(2023, 1, 5, 12, 0, 0), 3), DT(2023, 1, 8, 12, 0, 0));
  EXPECT_EQ(DaysBetween(D(2023, 1, 5), D(2023, 1, 10)), 5);
  // The count is a distance, so the order of the two dates does not matter, and a part of a day
  // adds nothing to it.
  EXPECT_EQ(DaysBetween(D(2023, 1, 10), D(2023, 1, 5)), 5);
  EXPECT_EQ(DaysBetween(D(2023, 1, 5), DT(2023, 1, 5, 23, 59, 59)), 0);
  // Binary noise just below a whole day does not lose the day.
  EXPECT_EQ(DaysBetween(D(2023, 1, 5), D(2023, 1, 10) - 1e-10), 5);
}

TEST(Clock, PinnedAndNested) {
  {
    ScopedClock outer(DT(2023, 1, 5, 14, 30, 0));
    EXPECT_EQ(Now(), DT(2023, 1, 5, 14, 30, 0));
    EXPECT_EQ(Date(), D(2023, 1, 5));
    {
      ScopedClock inner(D(2030, 7, 1));
      EXPECT_EQ(Date(), D(2030, 7, 1));
    }
    // Today is the integer part of the moment, whatever side of 1899-12-30, with the sign of zero.
    for (const double agora : {0.75, 1.5, -1.5, -0.25, 0.0, -0.0, 2958465.5}) {
      // -1.5 tells truncation from rounding down: today is -1, not -2.
      ScopedClock pinado(agora);
      EXPECT_EQ(Date(), std::trunc(agora)) << agora;
      // Zero and minus zero compare equal, so the sign that truncating -0.25 leaves behind needs a
      // check of its own.
      EXPECT_EQ(std::signbit(Date()), std::signbit(std::trunc(agora))) << agora;
    }
    EXPECT_EQ(Now(), DT(2023, 1, 5, 14, 30, 0));
  }
  // Unpinned: the system clock, somewhere in this century.
  EXPECT_GT(Now(), D(2020, 1, 1));
  EXPECT_LT(Now(), D(2100, 1, 1));
}

// A call of the host reads the clock once: within it every reading is the first one's.
TEST(Clock, FixedForOneCall) {
  const TDateTime antes = Now();
  {
    const InstanteFixo chamada;
    const TDateTime primeiro = Now();
    EXPECT_GE(primeiro, antes);
    // The pause is long enough for the system clock to move, so a second reading of it would
    // differ from primeiro.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(Now(), primeiro);
    {
      // A nested call must take no reading of its own, and its end must not release the moment the
      // outer one holds, which the check after this block confirms.
      const InstanteFixo aninhado;
      EXPECT_EQ(Now(), primeiro);
    }
    EXPECT_EQ(Now(), primeiro);
    // A pinned clock still wins.
    ScopedClock fixo(D(2030, 7, 1));
    EXPECT_EQ(Date(), D(2030, 7, 1));
  }
  // Once the outer scope ends the clock has to run again. The pause makes sure it has passed antes
  // even where it ticks coarsely.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GT(Now(), antes);
}

TEST_F(DatesTest, FormatDateTimeMasks) {
  // Day, month, minute and second have one digit each, so padded and unpadded masks give different
  // texts. The hour is past noon to show the 12-hour forms.
  const TDateTime v = DT(2023, 1, 5, 14, 7, 9, 45);
  struct Row { const char16_t* mask; const char16_t* out; };
  const Row rows[] = {
      {u"dd/mm/yyyy", u"05/01/2023"},
      {u"DD/MM/YYYY hh:nn:ss", u"05/01/2023 14:07:09"},
      {u"ddmmyy", u"050123"},
      {u"ddmmyyyy", u"05012023"},
      {u"yyyymmdd", u"20230105"},
      {u"hhnnss", u"140709"},
      {u"hhmmss", u"140709"},  // "mm" right after an hour is the minute
      {u"hh:mm", u"14:07"},
      {u"d/m/yy h:n:s", u"5/1/23 14:7:9"},
      {u"zzz", u"045"},
      {u"dddd, d 'de' mmmm", u"quinta-feira, 5 de janeiro"},
      {u"ddd mmm", u"qui jan"},
      {u"hh:nn am/pm", u"02:07 pm"},
      {u"h AMPM", u"2 PM"},
      {u"c", u"05/01/2023 14:07:09"},
      {u"ddddd", u"05/01/2023"},
      {u"\"dia\" dd", u"dia 05"},
  };
  for (const Row& r : rows) EXPECT_EQ(FormatDateTime(r.mask, v), r.out) << ToUtf8(r.mask);
  // At midnight "c" leaves the time out, whereas the row above prints it.
  EXPECT_EQ(FormatDateTime(u"c", D(2023, 1, 5)), u"05/01/2023");
  EXPECT_EQ(FormatDateTime(u"dd/mm/yyyy", v, UsSettings()), u"05-01-2023");
}

TEST_F(DatesTest, DateToStrUsesTheShortDateFormat) {
  EXPECT_EQ(DateToStr(0), u"30/12/1899");
  EXPECT_EQ(DateToStr(D(2023, 1, 5)), u"05/01/2023");
  EXPECT_EQ(DateToStr(D(2023, 1, 5), UsSettings()), u"01-05-2023");
}

TEST_F(DatesTest, StrToDateRegional) {
  EXPECT_EQ(StrToDate(u"05/01/2023"), D(2023, 1, 5));
  EXPECT_EQ(StrToDate(u" 5/1/2023 "), D(2023, 1, 5));
  // The fixture's clock supplies 2026; without the pin this expectation would hold for one year
  // only.
  EXPECT_EQ(StrToDate(u"05/01"), D(2026, 1, 5));  // the current year
  EXPECT_EQ(StrToDate(u"01-05-2023", UsSettings()), D(2023, 1, 5));
  TFormatSettings ymd = BrazilianFormatSettings();
  ymd.ShortDateFormat = u"yyyy/mm/dd";
  ymd.DateSeparator = u'-';
  EXPECT_EQ(StrToDate(u"2023-01-05", ymd), D(2023, 1, 5));

  EXPECT_EQ(MessageOf([] { StrToDate(u"31/02/2024"); }), "'31/02/2024' is not a valid date");
  EXPECT_EQ(MessageOf([] { StrToDate(u""); }), "'' is not a valid date");
  // Each text breaks one form of the rule: something after the date, a wrong separator, an empty
  // or zero part, a year of five digits or letters.
  for (const char16_t* bad : {u"05/01/2023x", u"05-01-2023", u"05/01/2023 10:00", u"0/0/0", u"05/01/20230",
                              u"05//2023", u"/01/2023", u"aa/bb/cccc", u"00/01/2023"}) {
    TDateTime v = 0;
    EXPECT_FALSE(TryStrToDate(bad, v)) << ToUtf8(bad);
  }
  // The bytes' reader takes only the full form, and reads it as the units' reader does.
  TDateTime curta = 0;
  EXPECT_TRUE(TryStrToDateCurta("05/01/2023", curta));
  EXPECT_EQ(curta, D(2023, 1, 5));
  EXPECT_TRUE(TryStrToDateCurta("30/12/1899", curta));
  EXPECT_EQ(curta, 0);
  // Refusal here does not mean the date is invalid: " 5/1/2023 " and "05/01" are read by StrToDate
  // above, but not by this stricter reader.
  for (const char* outra : {" 5/1/2023 ", "5/01/2023", "05/01", "31/02/2024", "05-01-2023", "05/01/2023x", "00/01/2023",
                            "aa/bb/cccc", "05/13/2023", ""})
    EXPECT_FALSE(TryStrToDateCurta(outra, curta)) << outra;
  // The settings in force at the call decide: day zero and any other date in their order and
  // separator, and the other locale's form left to the general reader.
  {
    ScopedFormatSettings us(UsSettings());
    // Starting from 7 shows that day zero is really written and not left over from the earlier
    // read.
    curta = 7;
    EXPECT_TRUE(TryStrToDateCurta("12-30-1899", curta));
    EXPECT_EQ(curta, 0);
    EXPECT_TRUE(TryStrToDateCurta("01-05-2023", curta));
    EXPECT_EQ(curta, D(2023, 1, 5));
    for (const char* outra : {"30-12-1899", "12/30/1899", "05/01/2023"})
      EXPECT_FALSE(TryStrToDateCurta(outra, curta)) << outra;
    // The refused texts must leave the last good value untouched.
    EXPECT_EQ(curta, D(2023, 1, 5));
  }
  // Back in the outer settings once the inner scope ends.
  EXPECT_TRUE(TryStrToDateCurta("05/01/2023", curta));
  EXPECT_EQ(curta, D(2023, 1, 5));
  EXPECT_FALSE(TryStrToDateCurta("01-05-2023", curta));
  EXPECT_EQ(StrToDateTime(u"05/01/2023 10:20:30"), DT(2023, 1, 5, 10, 20, 30));
  EXPECT_EQ(StrToDateTime(u"05/01/2023 10:20"), DT(2023, 1, 5, 10, 20, 0));
  // A bad hour spoils the whole text, and the message quotes all of it, not just the time.
  EXPECT_EQ(MessageOf([] { StrToDateTime(u"05/01/2023 25:00"); }),
            "'05/01/2023 25:00' is not a valid date and time");
}

// The bytes' reader refuses every text but the full form, a unit at a time up to the first that
// does not fit, and agrees with the units' reader on what it takes.
TEST_F(DatesTest, ShortFormBytesReaderRefusesEveryDamagedPosition) {
  TDateTime curta = 7;
  for (int i = 0; i < 10; ++i) {
    // '\x80' is a byte outside ASCII, negative where char is signed, and '\0' ends the text before
    // its tenth character.
    for (const char troca : {'x', ' ', '-', '\x80', '\0'}) {
      std::string texto = "28/02/2023";
      if (texto[static_cast<size_t>(i)] == troca) continue;
      texto[static_cast<size_t>(i)] = troca;
      EXPECT_FALSE(TryStrToDateCurta(texto.c_str(), curta)) << i << " " << static_cast<int>(troca);
    }
  }
  for (const char* outra : {"29/02/2023", "31/04/2024", "00/00/0000", "30/12/189", "30/12/18999", "28/02/0000", "05/00/2023"})
    EXPECT_FALSE(TryStrToDateCurta(outra, curta)) << outra;
  // Still 7 after every refusal above, so a half-read date never reaches the caller.
  EXPECT_EQ(curta, 7);
  struct Row { const char* texto; TDateTime data; };
  // The rows take a leap day, both ends of the range and the serials -1, 0 and 1 around the base
  // day, where a sign mistake would show.
  const Row lidas[] = {{"29/02/2024", D(2024, 2, 29)}, {"01/01/0001", D(1, 1, 1)}, {"31/12/9999", D(9999, 12, 31)},
                       {"29/12/1899", -1}, {"30/12/1899", 0}, {"31/12/1899", 1}};
  for (const Row& r : lidas) {
    EXPECT_TRUE(TryStrToDateCurta(r.texto, curta)) << r.texto;
    EXPECT_EQ(curta, r.data) << r.texto;
    TDateTime geral = 7;
    EXPECT_TRUE(TryStrToDate(FromUtf8(r.texto), geral)) << r.texto;
    EXPECT_EQ(geral, r.data) << r.texto;
  }
  // Settings of another shape leave every text to the general reader, which reads it in their order.
  TFormatSettings iso = BrazilianFormatSettings();
  iso.ShortDateFormat = u"yyyy/mm/dd";
  iso.DateSeparator = u'-';
  // In force until the test ends, so the last StrToDate reads year first.
  ScopedFormatSettings scope(iso);
  for (const char* outra : {"2023-01-05", "05/01/2023", "05-01-2023"}) EXPECT_FALSE(TryStrToDateCurta(outra, curta)) << outra;
  EXPECT_EQ(StrToDate(u"2023-01-05"), D(2023, 1, 5));
}

// Day zero's text is matched as it lies; a text one character away from it, in either order, is
// read as the general reader reads it, or refused, and a NUL anywhere ends it.
TEST_F(DatesTest, ShortFormBytesReaderTellsDayZeroFromItsNeighbours) {
  for (const TFormatSettings& fs : {BrazilianFormatSettings(), UsSettings()}) {
    ScopedFormatSettings scope(fs);
    const std::string zero = ToUtf8(DateToStr(0));
    TDateTime curta = 7;
    EXPECT_TRUE(TryStrToDateCurta(zero.c_str(), curta)) << zero;
    EXPECT_EQ(curta, 0);
    for (size_t i = 0; i < zero.size(); ++i) {
      // These characters give both valid and invalid neighbours: a 2 in the first place of
      // 30/12/1899 makes 20/12/1899, an 8 makes day 80.
      for (const char troca : {'0', '1', '2', '3', '8', '9', 'x', '\0'}) {
        std::string texto = zero;
        if (texto[i] == troca) continue;
        texto[i] = troca;
        TDateTime geral = 7;
        // The general reader sets the expected answer. A NUL is settled without asking it, because
        // texto keeps its full length there while c_str() ends early.
        const bool valida = troca != '\0' && TryStrToDate(FromUtf8(texto), geral);
        curta = 7;
        EXPECT_EQ(TryStrToDateCurta(texto.c_str(), curta), valida) << texto << " " << i;
        EXPECT_EQ(curta, valida ? geral : 7) << texto << " " << i;
      }
    }
    // One character too many, or one too few, is not the full form.
    for (const std::string& outra : {zero + "0", zero + " ", zero.substr(0, 9)})
      EXPECT_FALSE(TryStrToDateCurta(outra.c_str(), curta)) << outra;
  }
}

TEST_F(DatesTest, TwoDigitYearWindowFollowsTheClock) {
  struct Row { const char16_t* text; int year; };
  // In 2026 the window opens fifty years back and covers 1976 to 2075, so 76 is read as 1976 and
  // 75 as 2075.
  const Row in2026[] = {{u"01/01/76", 1976}, {u"01/01/75", 2075}, {u"01/01/99", 1999},
                        {u"01/01/49", 2049}, {u"01/01/00", 2000}, {u"01/01/5", 2005}};
  for (const Row& r : in2026) EXPECT_EQ(YearOf(StrToDate(r.text)), r.year) << ToUtf8(r.text);

  // The window moves with the clock: in 2080 it covers 2030 to 2129, so 29 now falls in the next
  // century.
  ScopedClock later(D(2080, 3, 1));
  const Row in2080[] = {{u"01/01/30", 2030}, {u"01/01/29", 2129}, {u"01/01/99", 2099}};
  for (const Row& r : in2080) EXPECT_EQ(YearOf(StrToDate(r.text)), r.year) << ToUtf8(r.text);
  // Three and four digit years are taken as written.
  EXPECT_EQ(YearOf(StrToDate(u"01/01/0099")), 99);
}

TEST_F(DatesTest, StringToDateTimeWithFormats) {
  EXPECT_EQ(StringToDateTime(u""), 0);
  EXPECT_EQ(StringToDateTime(u"0"), 0);
  // The separator in the text may differ from the one in the format; the order of the parts is
  // what the format fixes.
  EXPECT_EQ(StringToDateTime(u"05-01-2023", u"DD/MM/YYYY"), D(2023, 1, 5));
  EXPECT_EQ(StringToDateTime(u"05.01.2023", u"DD/MM/YYYY"), D(2023, 1, 5));
  EXPECT_EQ(StringToDateTime(u"2023/01/05", u"YYYY/MM/DD"), D(2023, 1, 5));
  EXPECT_EQ(StringToDateTime(u"05/01/2023 10:20:30", u"DD/MM/YYYY hh:nn:ss"), DT(2023, 1, 5, 10, 20, 30));
  EXPECT_EQ(StringToDateTime(u"05/01/2023"), D(2023, 1, 5));
  EXPECT_EQ(StringToDateTime(u"99/1/1", u"YY/MM/DD"), D(1999, 1, 1));

  // Any regional setting: the format decides order and separator.
  for (const TFormatSettings& fs : {BrazilianFormatSettings(), UsSettings()}) {
    ScopedFormatSettings scope(fs);
    EXPECT_EQ(StringToDateTime(u"05/01/23", u"DD/MM/YY"), D(2023, 1, 5));
    EXPECT_EQ(StringToDateTimeDef(u"31/02/23", 7, u"DD/MM/YY"), 7);
  }

  // With both "/" and "-" in the format, "/" is used unless the regional separator already is "/".
  EXPECT_EQ(MessageOf([] { StringToDateTime(u"31/02/2023", u"DD-MM/YYYY"); }),
            "'31-02-2023' is not a valid date and time");
  {
    ScopedFormatSettings scope(UsSettings());
    // An impossible day is used on purpose: the message quotes the text after its separators were
    // replaced, which reveals the one chosen.
    EXPECT_EQ(MessageOf([] { StringToDateTime(u"31-02-2023", u"DD-MM/YYYY"); }),
              "'31/02/2023' is not a valid date and time");
  }

  // Empty text takes the default here, though StringToDateTime answers 0 for it. A lone "0"
  // remains day zero, while a blank or zero-filled date counts as missing.
  EXPECT_EQ(StringToDateTimeDef(u"", 7, u"DD/MM/YY"), 7);
  EXPECT_EQ(StringToDateTimeDef(u"0", 7, u"DD/MM/YY"), 0);
  EXPECT_EQ(StringToDateTimeDef(u"000000", 7, u"DD/MM/YY"), 7);
  EXPECT_EQ(StringToDateTimeDef(u"  /  /  ", 7, u"DD/MM/YY"), 7);
  EXPECT_EQ(StringToDateTimeDef(u"05/01/23", 7, u"DD/MM/YY"), D(2023, 1, 5));
}

TEST(TimeZones, DetectAndRemove) {
  struct Zone { const char16_t* text; bool is; };
  // The colon is part of the form, so "-0300" is no zone, and one trailing blank is enough to hide
  // a zone from these functions.
  for (const Zone& z : {Zone{u"Z", true}, Zone{u"z", true}, Zone{u"-03:00", true}, Zone{u"+10:30", true},
                        Zone{u"-0300", false}, Zone{u"03:00 ", false}, Zone{u"", false}})
    EXPECT_EQ(StrIsTimeZone(z.text), z.is) << ToUtf8(z.text);
  EXPECT_TRUE(StrHasTimeZone(u"2023-01-05T10:00:00-03:00"));
  EXPECT_FALSE(StrHasTimeZone(u"2023-01-05T10:00:00-03:00 "));
  EXPECT_FALSE(StrHasTimeZone(u"2023-01-05"));

  EXPECT_EQ(RemoverTimeZone(u"2023-01-05T10:00:00-03:00"), u"2023-01-05T10:00:00");
  EXPECT_EQ(RemoverTimeZone(u"2023-01-05T10:00:00Z"), u"2023-01-05T10:00:00");
  EXPECT_EQ(RemoverTimeZone(u"2023-01-05T10:00:00-03:00 "), u"2023-01-05T10:00:00-03:00");
  // Both kinds of date separator become the first character given, the colons become the second,
  // and the zone is dropped.
  EXPECT_EQ(AjustarDateTimeString(u"2023.01-05 10:00:00+01:00", u'/', u'.'), u"2023/01/05 10.00.00");
}

TEST(ReturnFileDates, StoDAndIso8601) {
  EXPECT_EQ(StoD(u"20230105"), D(2023, 1, 5));
  EXPECT_EQ(StoD(u" 20230105143015 "), DT(2023, 1, 5, 14, 30, 15));
  // Text that is no date gives 0 instead of an exception, so callers cannot tell it from
  // 30/12/1899. Iso8601ToDateTime throws in the same situation.
  EXPECT_EQ(StoD(u"abc"), 0);
  EXPECT_EQ(StoD(u""), 0);
  EXPECT_EQ(StoD(u"20230231"), 0);

  // The offset is dropped and not applied: 14:30 at -03:00 stays 14:30.
  EXPECT_EQ(Iso8601ToDateTime(u"2023-01-05T14:30:15.123-03:00"), DT(2023, 1, 5, 14, 30, 15, 123));
  EXPECT_EQ(Iso8601ToDateTime(u"2023-01-05"), D(2023, 1, 5));
  EXPECT_EQ(Iso8601ToDateTime(u"2023-01-05T14:30:15.5Z"), DT(2023, 1, 5, 14, 30, 15, 5));
  EXPECT_EQ(MessageOf([] { Iso8601ToDateTime(u"abcd-01-05"); }), "'abcd' is not a valid integer value");
  EXPECT_THROW(Iso8601ToDateTime(u"2023-02-31T00:00:00"), Exception);

  EXPECT_EQ(DateTimeToIso8601(DT(2023, 1, 5, 14, 30, 0)), u"2023-01-05T14:30:00.000Z");
  // The suffix is only appended; the hour is the same as with the default Z.
  EXPECT_EQ(DateTimeToIso8601(DT(2023, 1, 5, 14, 30, 0), u"-03:00"), u"2023-01-05T14:30:00.000-03:00");
}

TEST(ReturnFileDates, FreeFormTexts) {
  EXPECT_EQ(ConverteNomeMes(u"05-DEZ-2023"), u"05-12-2023");
  // Month names match in capitals only, in Portuguese or English. ParseDataHora below also takes
  // "dez".
  EXPECT_EQ(ConverteNomeMes(u"05-dez-2023"), u"05-dez-2023");
  EXPECT_EQ(ConverteNomeMes(u"05-OCT-2023"), u"05-10-2023");
  EXPECT_EQ(ConverteNomeMes(u"05-12-2023"), u"05-12-2023");

  struct Row { const char16_t* in; const char16_t* out; };
  const Row parse[] = {
      {u"2023-12-05T10:20:30.123-03:00", u"2023/12/05 10:20:30-03:00"},
      {u"05-dez-2023", u"05/12/2023"},
      {u"2023-12-05T10:20:30Z", u"2023/12/05 10:20:30"},
      {u"5/1/23 10:00", u"05/01/2023 10:00"},
      {u"20230105", u"20230105"},
  };
  for (const Row& r : parse) EXPECT_EQ(ParseDataHora(r.in), r.out) << ToUtf8(r.in);

  // A missing day is filled in as 01, and the place of the four-digit year decides the order of
  // the result.
  const Row adjust[] = {{u"5/1/23", u"05/01/2023"}, {u"2023/1", u"2023/01/01"}, {u"01/2023", u"01/01/2023"},
                        {u"2023/1/5", u"2023/01/05"}, {u"20230105", u"20230105"}};
  for (const Row& r : adjust) EXPECT_EQ(AjustarData(r.in), r.out) << ToUtf8(r.in);
  EXPECT_EQ(MessageOf([] { AjustarData(u"ab/01/2023"); }), "'ab' is not a valid integer value");
  // With no year to be found, the absent third part is read as a number and fails as an empty
  // text.
  EXPECT_EQ(MessageOf([] { AjustarData(u"5/1"); }), "'' is not a valid integer value");
}

TEST_F(DatesTest, EncodeDataHora) {
  EXPECT_EQ(EncodeDataHora(u""), 0);
  EXPECT_EQ(EncodeDataHora(u"2023-12-05T10:20:30.123-03:00"), DT(2023, 12, 5, 10, 20, 30));
  // Six digits are year and month, and the day becomes the first.
  EXPECT_EQ(EncodeDataHora(u"202301"), D(2023, 1, 1));
  EXPECT_EQ(EncodeDataHora(u"20230105"), D(2023, 1, 5));
  EXPECT_EQ(EncodeDataHora(u"2023/1"), D(2023, 1, 1));
  EXPECT_EQ(EncodeDataHora(u"0000-00-00"), 0);
  EXPECT_EQ(EncodeDataHora(u"05/01/2023", u"DD/MM/YYYY"), D(2023, 1, 5));
  EXPECT_THROW(EncodeDataHora(u"2023-02-31"), Exception);
}

TEST(FixedSeparators, IndependentOfRegionalSettings) {
  const TDateTime lateEvening = DT(2023, 1, 5, 23, 59, 0);
  for (const TFormatSettings& fs : {BrazilianFormatSettings(), UsSettings()}) {
    ScopedFormatSettings scope(fs);
    EXPECT_EQ(FormatDateBr(lateEvening), u"05/01/2023");
    // The time is cut off before formatting, so a mask that asks for hours shows 00:00 even at
    // 23:59.
    EXPECT_EQ(FormatDateBr(lateEvening, u"DD/MM/YYYY hh:nn"), u"05/01/2023 00:00");
    EXPECT_EQ(FormatDateTimeBr(lateEvening), u"05/01/2023 23:59:00");
    EXPECT_EQ(FormatDateTimeBr(0, u"dd/mm/yyyy"), u"30/12/1899");
  }
}

TEST(WorkingDays, Examples) {
  const TDateTime fri = D(2023, 1, 6), sat = D(2023, 1, 7), sun = D(2023, 1, 8), mon = D(2023, 1, 9),
                  wed = D(2023, 1, 11);
  EXPECT_TRUE(IsWorkingDay(fri));
  EXPECT_FALSE(IsWorkingDay(sat));
  EXPECT_FALSE(IsWorkingDay(sun));

  // The start is left out and the end counted, so Friday to Monday is one day, the Monday.
  EXPECT_EQ(WorkingDaysBetween(fri, mon), 1);
  EXPECT_EQ(WorkingDaysBetween(wed, wed), 0);
  // A start of zero or below counts as no date, and so does not yield a huge number.
  EXPECT_EQ(WorkingDaysBetween(0, mon), 0);
  EXPECT_EQ(WorkingDaysBetween(-5, mon), 0);
  EXPECT_EQ(WorkingDaysBetween(mon, fri), 0);
  EXPECT_EQ(WorkingDaysBetween(mon, fri + 7), 4);  // Tuesday to Friday
  // The time of day takes part: Monday at noon is later than Monday at 11:00.
  EXPECT_EQ(WorkingDaysBetween(fri + 0.5, mon + 11.0 / 24), 0);
  EXPECT_EQ(WorkingDaysBetween(fri + 0.5, mon + 0.5), 1);
  // 2023 has 260 weekdays; 1 January was a Sunday.
  EXPECT_EQ(WorkingDaysBetween(D(2023, 1, 1), D(2023, 12, 31)), 260);

  EXPECT_EQ(IncWorkingDay(fri, 1), mon);
  EXPECT_EQ(IncWorkingDay(sat, 1), mon);
  EXPECT_EQ(IncWorkingDay(mon, -1), fri);
  EXPECT_EQ(IncWorkingDay(sun, -1), fri);
  // Zero days still moves a weekend date on to Monday, but leaves a weekday as it is.
  EXPECT_EQ(IncWorkingDay(sat, 0), mon);
  EXPECT_EQ(IncWorkingDay(wed, 0), wed);
  EXPECT_EQ(IncWorkingDay(wed, 5), wed + 7);
  EXPECT_EQ(IncWorkingDay(wed, -10), wed - 14);
  // The time of day survives the jump over the weekend.
  EXPECT_EQ(IncWorkingDay(fri + 0.75, 1), mon + 0.75);
  EXPECT_EQ(GetNextWorkingDay(sun, -1), fri);
}

// The counting shortcuts against the plain day-by-day definitions.
TEST(WorkingDays, AgreeWithDayByDayDefinitions) {
  const auto naiveBetween = [](TDateTime start, TDateTime end) {
    int n = 0;
    // Steps of one day keep the start's time, so the last day counts only if that hour has been
    // reached by end.
    for (TDateTime d = start + 1; d <= end; d += 1) n += IsWorkingDay(d) ? 1 : 0;
    return start > 0 ? n : 0;
  };
  const auto naiveInc = [](TDateTime date, int days) {
    const int dir = days < 0 ? -1 : 1;
    // Handled apart because the loop below would not run for zero and a weekend date would stay
    // where it is.
    if (days == 0) return GetNextWorkingDay(date, 1);
    // Each turn moves one day and then slides past a weekend in the same direction: Friday plus
    // one lands on Saturday and slides to Monday.
    for (int count = 0; count != days; count += dir) date = GetNextWorkingDay(date + dir, dir);
    return date;
  };
  const TDateTime base = D(2024, 2, 26);  // a Monday, across a leap day
  for (int s = 0; s < 7; ++s) {
    for (int len = -2; len < 40; ++len) {
      for (double frac : {0.0, 0.25}) {
        // s tries each weekday as the start, and negative lengths put the end first. With frac
        // 0.25 the start is at 06:00 and the end at 02:24, so the final day is not complete; with
        // 0 it is.
        const TDateTime start = base + s + frac, end = base + s + len + 0.1;
        EXPECT_EQ(WorkingDaysBetween(start, end), naiveBetween(start, end)) << s << " " << len << " " << frac;
      }
      // Shifting len by 20 covers steps from -22 to 19, several weeks in both directions with zero
      // among them.
      EXPECT_EQ(IncWorkingDay(base + s, len - 20), naiveInc(base + s, len - 20)) << s << " " << len;
    }
  }
}
