#pragma once
// Text utilities: fixed-width filling, filters, accent removal, code-page conversions.
// Text is UTF-16; every length and position counts UTF-16 units; positions are 1-based.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tavro {

using std::u16string;
using std::u16string_view;

// 1-based cut that never fails: past the end it answers what is there (possibly nothing).
u16string Copy(u16string_view text, int64_t pos, int64_t len);

u16string PadLeft(u16string_view text, int nLen, char16_t fill = u' ');
u16string PadRight(u16string_view text, int nLen, char16_t fill = u' ');
u16string Space(int size);
u16string OnlyNumber(u16string_view text);

// Removes leading and trailing characters up to U+0020.
u16string Trim(u16string_view text);
u16string TrimLeft(u16string_view text);
u16string TrimRight(u16string_view text);
// Changes only a-z / A-Z; accented letters stay as they are.
u16string UpperCase(u16string_view text);
u16string LowerCase(u16string_view text);

u16string IntToStr(int64_t value);
// Whole text must be an optionally signed decimal integer (blanks around allowed).
bool TryStrToInt64(u16string_view text, int64_t& out);
int64_t StrToInt64Def(u16string_view text, int64_t def);
int StrToIntDef(u16string_view text, int def);

// The system's ANSI code page (Windows-1252). A character it cannot hold becomes "?", one per
// UTF-16 unit, so a record's width never changes on the way out.
std::string NativeStringToAnsi(u16string_view text);
u16string AnsiToNativeString(std::string_view ansi);

// Conversions at the edges (tests, messages, file names): UTF-8 <-> UTF-16.
u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(u16string_view text);

// Every message the library raises or returns passes through here; it is the identity.
inline u16string ZuvoStr(u16string_view text) { return u16string(text); }

// Message formatting with the "%s" / "%d" placeholders the system's messages use ("%%" is "%").
using FmtArg = std::variant<u16string_view, int64_t>;
u16string Format(u16string_view pattern, std::initializer_list<FmtArg> args);

}  // namespace tavro
