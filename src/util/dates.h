#pragma once
// Dates: calendar arithmetic on TDateTime, regional date texts, the date readers used by the
// return files, fixed-separator formatting and working days (Monday to Friday; the library
// knows no holidays). Functions that depend on the regional settings have an overload taking
// them explicitly; the other one uses the load-time snapshot.

#include <cstdint>
#include <string>
#include <string_view>

#include "util/regional.h"
#include "util/types.h"

namespace tavro {

// --- Calendar ------------------------------------------------------------------------------

bool IsLeapYear(int AYear);
int DaysInAMonth(int AYear, int AMonth);

// Year 1..9999. The Encode functions raise "Invalid argument to date encode" /
// "Invalid argument to time encode" / "'%s' is not a valid date and time".
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Date);
TDateTime EncodeDate(int Year, int Month, int Day);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Time);
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
bool TryEncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec, TDateTime& Value);
TDateTime EncodeDateTime(int Year, int Month, int Day, int Hour, int Min, int Sec, int MSec);

// Raise "Invalid date value" for a value outside 0001-01-01 .. 9999-12-31 or not finite.
void DecodeDate(TDateTime Date, int& Year, int& Month, int& Day);
void DecodeTime(TDateTime Time, int& Hour, int& Min, int& Sec, int& MSec);
void DecodeDateTime(TDateTime Value, int& Year, int& Month, int& Day, int& Hour, int& Min, int& Sec,
                    int& MSec);

// The day without its time of day / the time of day alone.
TDateTime DateOf(TDateTime AValue);
TDateTime TimeOf(TDateTime AValue);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime Date);
// 1 for 1 January.
int DayOfTheYear(TDateTime AValue);
int YearOf(TDateTime AValue);
TDateTime IncDay(TDateTime AValue, int64_t ANumberOfDays = 1);
// Whole days between the two moments, never negative.
int64_t DaysBetween(TDateTime ANow, TDateTime AThen);

// --- Regional texts --------------------------------------------------------------------------

// Date-time masks: d dd ddd dddd ddddd dddddd, m mm mmm mmmm (m right after h/hh is the minute),
// yy yyyy, h hh, n nn, s ss, z zzz, t tt, c, am/pm a/p ampm, "/" and ":" the separators, quoted
// text copied. Letters are not case-sensitive.
std::u16string FormatDateTime(std::u16string_view Format, TDateTime DateTime, const TFormatSettings& fs);
std::u16string FormatDateTime(std::u16string_view Format, TDateTime DateTime);

// In the short date format: a date that is not set (0) comes out as 30/12/1899.
std::u16string DateToStr(TDateTime Date, const TFormatSettings& fs);
std::u16string DateToStr(TDateTime Date);
// DateToStr(Date, fs) written at `destino`, which has room for 10 units, where the short date
// format is two-digit day and month and a four-digit year (in either order), as nearly every
// locale's is; false, with nothing written, where the date needs DateToStr's general formatter.
bool EscreveDateStr(char16_t* destino, TDateTime Date, const TFormatSettings& fs);
// The same in the form `forma` of the settings: FormaDataCurta() for the settings in use, which a
// writer of several dates then reads once.
bool EscreveDateStr(char16_t* destino, TDateTime Date, TFormaDataCurta forma);

// Numbers separated by the date separator in the order of the short date format; two numbers
// mean the current year; a year of one or two digits falls in the window of the settings
// around the current year. StrToDate raises "'%s' is not a valid date".
bool TryStrToDate(std::u16string_view S, TDateTime& Value, const TFormatSettings& fs);
bool TryStrToDate(std::u16string_view S, TDateTime& Value);
// The locale's short form written in full ("25/12/2026" under dd/mm/yyyy), read from the bytes of
// a NUL-terminated text where they lie: false for anything else, which TryStrToDate reads or
// refuses.
bool TryStrToDateCurta(const char* S, TDateTime& Value);
TDateTime StrToDate(std::u16string_view S, const TFormatSettings& fs);
TDateTime StrToDate(std::u16string_view S);
// A date, optionally followed by a time h:n[:s[<decimal separator>zzz]] with the time separator.
// StrToDateTime raises "'%s' is not a valid date and time".
bool TryStrToDateTime(std::u16string_view S, TDateTime& Value, const TFormatSettings& fs);
bool TryStrToDateTime(std::u16string_view S, TDateTime& Value);
TDateTime StrToDateTime(std::u16string_view S, const TFormatSettings& fs);
TDateTime StrToDateTime(std::u16string_view S);

// --- Reading dates of return files ------------------------------------------------------------

// Format: empty for the regional formats, else a date pattern ("DD/MM/YY"), optionally followed
// by a blank and a time pattern. "." "-" "/" in the text all count as the format's separator.
// 0 for an empty text or "0"; raises "'%s' is not a valid date and time".
TDateTime StringToDateTime(std::u16string_view DateTimeString, std::u16string_view Format,
                           const TFormatSettings& fs);
TDateTime StringToDateTime(std::u16string_view DateTimeString, std::u16string_view Format = {});
// DefaultValue for an empty text or one that does not convert. Never raises.
TDateTime StringToDateTimeDef(std::u16string_view DateTimeString, TDateTime DefaultValue,
                              std::u16string_view Format, const TFormatSettings& fs);
TDateTime StringToDateTimeDef(std::u16string_view DateTimeString, TDateTime DefaultValue,
                              std::u16string_view Format = {});
std::u16string AjustarDateTimeString(std::u16string_view DateTimeString, char16_t DS, char16_t TS);
std::u16string RemoverTimeZone(std::u16string_view aDateTimeString);
bool StrIsTimeZone(std::u16string_view aStr);
bool StrHasTimeZone(std::u16string_view aStr);
// "YYYYMMDDhhnnss", missing parts 0; 0 when not a valid date. Never raises.
TDateTime StoD(std::u16string_view YYYYMMDDhhnnss);
// The time zone is ignored, not converted.
TDateTime Iso8601ToDateTime(std::u16string_view AISODate);
std::u16string ParseDataHora(std::u16string_view DataStr);
TDateTime EncodeDataHora(std::u16string_view DataStr, std::u16string_view FormatoData,
                         const TFormatSettings& fs);
TDateTime EncodeDataHora(std::u16string_view DataStr, std::u16string_view FormatoData = {});
std::u16string AjustarData(std::u16string_view DataStr);
std::u16string ConverteNomeMes(std::u16string_view str);

// --- Fixed-separator formatting ---------------------------------------------------------------

// "/" and ":" whatever the regional separators; empty mask is "DD/MM/YYYY hh:nn:ss".
std::u16string FormatDateTimeBr(TDateTime ADate, std::u16string_view AFormat, const TFormatSettings& fs);
std::u16string FormatDateTimeBr(TDateTime ADate, std::u16string_view AFormat = {});
// The day only; empty mask is "DD/MM/YYYY".
std::u16string FormatDateBr(TDateTime ADateTime, std::u16string_view AFormat, const TFormatSettings& fs);
std::u16string FormatDateBr(TDateTime ADateTime, std::u16string_view AFormat = {});
// "2023-01-05T14:30:00.000Z", or ATimeZone in place of the "Z" (no conversion between zones).
std::u16string DateTimeToIso8601(TDateTime ADate, std::u16string_view ATimeZone = {});

// --- Working days -------------------------------------------------------------------------------

bool IsWorkingDay(TDateTime ADate);
// Working days d with StartDate < d <= EndDate (time of day included); 0 when StartDate <= 0.
int WorkingDaysBetween(TDateTime StartDate, TDateTime EndDate);
// WorkingDays working days after ADate (before it when negative); with 0, ADate when it is a
// working day, else the next one.
TDateTime IncWorkingDay(TDateTime ADate, int WorkingDays);
// ADate when it is a working day, else the first one found moving by Direction (+1 or -1).
TDateTime GetNextWorkingDay(TDateTime ADate, int Direction = 1);

}  // namespace tavro
