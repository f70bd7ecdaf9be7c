#pragma once
// Text utilities: fixed-width filling, filters, accent removal, code-page conversions.
// Text is UTF-16; every length and position counts UTF-16 units; positions are 1-based.

#include <concepts>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "util/stringlist.h"

namespace tavro {

using std::u16string;
using std::u16string_view;

// 1-based cut that never fails: past the end it answers what is there (possibly nothing).
u16string Copy(u16string_view text, int64_t pos, int64_t len);

// The fill rule of every record field: a shorter text is filled up to nLen, a longer one keeps
// its leftmost nLen characters (there is deliberately no variant keeping the rightmost digits).
u16string PadLeft(u16string_view text, int nLen, char16_t fill = u' ');
u16string PadRight(u16string_view text, int nLen, char16_t fill = u' ');
// Trimmed, then PadLeft with "0".
u16string Poem_Zeros(u16string_view Texto, int Tamanho);
// The minus sign of a negative number stays in front of its digits, inside the zeros: -5 to 5 is
// "000-5".
u16string Poem_Zeros(int64_t NumInteiro, int Tamanho);
u16string Space(int size);
int64_t LengthNativeString(u16string_view AString);
u16string LeftStrNativeString(u16string_view AString, int ALen);

// Removal and clean-up.
u16string RemoveString(u16string_view sSubStr, u16string_view sString);
// Trimmed, and every run of blanks (U+0020 only) reduced to one.
u16string RemoverEspacosDuplos(u16string_view AString);
// The last character always stays: "000" is "0", "00A" is "A"; blanks are not zeros.
u16string RemoveZerosEsquerda(u16string_view ANumStr);
// Removes one trailing line break; an empty AQuebraLinha stands for CR LF.
u16string RemoverQuebraLinhaFinal(u16string_view ATexto, u16string_view AQuebraLinha = u"");
// CR LF, lone CR and LF all become NewLineBreak; a text of only blanks and breaks stays as is.
u16string ChangeLineBreak(u16string_view AText, u16string_view NewLineBreak);

// Character classes hold only ASCII letters and digits: no accented letter is a letter here.
bool CharIsAlpha(char16_t c);
bool CharIsNum(char16_t c);
bool CharIsAlphaNum(char16_t c);
bool CharIsHexa(char16_t c);
// False for an empty text.
bool StrIsNumber(u16string_view S);
namespace detail {
// Four units read as one little-endian word, the first unit in its lowest bits.
inline uint64_t QuatroUnidades(const char16_t* p) {
  uint64_t x;
  std::memcpy(&x, p, sizeof x);
  return x;
}
// Four units less "0000": where every unit is a digit, its value in each lane.
inline uint64_t MenosZeros(uint64_t x) { return x - 0x0030003000300030ull; }
// Where any of the units taken from is not a digit, the lane of the first such unit (from the
// lowest) ends above 9 in `d`, or in `d` plus 6, whatever the lanes above it: the units below it
// borrowed nothing. Or-ed over several words, told once.
inline uint64_t MarcaForaDosDigitos(uint64_t d) { return d | (d + 0x0006000600060006ull); }
inline bool ForaDosDigitos(uint64_t marcas) { return (marcas & 0xFFF0FFF0FFF0FFF0ull) != 0; }
}  // namespace detail

// Whether the text is ASCII digits alone, true for an empty one: nearly every number a title is
// given or a record carries (a nosso número, a code, an account), so it is made where it is asked.
// Four units a word at a time, the last word overlapping the ones before.
inline bool SoAlgarismos(u16string_view texto) {
  const size_t n = texto.size();
  const char16_t* u = texto.data();
  if (n < 4) {
    bool digitos = true;
    for (const char16_t c : texto) digitos &= static_cast<char16_t>(c - u'0') <= 9;
    return digitos;
  }
  const auto marca = [](const char16_t* p) {
    return detail::MarcaForaDosDigitos(detail::MenosZeros(detail::QuatroUnidades(p)));
  };
  uint64_t marcas = marca(u + n - 4);
  for (size_t i = 0; i + 4 < n; i += 4) marcas |= marca(u + i);
  return !detail::ForaDosDigitos(marcas);
}
// True for an empty text.
bool StrIsAlphaNum(u16string_view S);
bool StrIsHexa(u16string_view S);
// Only "0"-"9": full-width and other digits are dropped.
u16string OnlyNumber(u16string_view text);
// The text without the mask of a document or postal code (". / -" and blanks); every other
// character stays, letters included, for the caller to refuse: its digits alone would be another
// number.
u16string SemMascara(u16string_view text);
// Whether the text is digits "0"-"9" and the mask SemMascara drops, and nothing else: an accented
// letter, a superscript or a full-width digit is none of them.
bool SoDigitosEMascara(u16string_view text);
u16string OnlyAlphaNum(u16string_view AValue);

// A set of byte-range characters (U+0000-U+00FF); a character above U+00FF is never a member.
class TSysCharSet {
 public:
  constexpr TSysCharSet() = default;
  constexpr explicit TSysCharSet(u16string_view chars) {
    for (char16_t c : chars)
      if (c <= 0xFF) bits_[c >> 6] |= uint64_t{1} << (c & 63);
  }
  constexpr bool Contains(char16_t c) const {
    return c <= 0xFF && ((bits_[c >> 6] >> (c & 63)) & 1) != 0;
  }

 private:
  uint64_t bits_[4] = {};
};
u16string OnlyCharsInSet(u16string_view AValue, const TSysCharSet& SetOfChars);

// Accent removal works on the ANSI form: bytes 0xC0-0xFF become their plain letter, all others
// come back unchanged.
char TiraAcento(char AChar);
// Plain ASCII, one character per ANSI byte: accented letters lose their accent, what the code
// page cannot hold is "?", and every byte outside 32-126 except BS, LF and CR becomes a blank
// (TAB, "º", "ª", "°", "€", no-break space...).
u16string TiraAcentos(u16string_view AString);
// The same on the text itself: a unit always becomes one unit.
void TiraAcentosNoLugar(u16string& AString);

// Removes leading and trailing characters up to U+0020.
u16string Trim(u16string_view text);
namespace detail {
u16string_view TrimViewComBrancos(u16string_view text);
}
// The same without a copy: a view into `text`. A text with no blank at either end, as nearly every
// text a host types is, is answered where it is asked, without a call.
inline u16string_view TrimView(u16string_view text) {
  if (!text.empty() && text.front() > u' ' && text.back() > u' ') return text;
  return detail::TrimViewComBrancos(text);
}
u16string TrimLeft(u16string_view text);
u16string TrimRight(u16string_view text);
// The same without a copy: a view into `text`.
u16string_view TrimRightView(u16string_view text);
// One unit upper-cased as every upper-casing of the library does it: only a-z change.
constexpr char16_t MaiusculaAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}
// Changes only a-z / A-Z; accented letters stay as they are.
u16string UpperCase(u16string_view text);
// A text of the caller's that it no longer needs (a record just built) is upper-cased where it is.
template <class T>
  requires std::same_as<T, u16string>
u16string UpperCase(T&& text) {
  // Through a pointer and without branches, so that the loop runs a vector at a time; four vectors
  // a turn, as a whole record is long enough to spare most of the loop's own counting.
  char16_t* p = text.data();
  const size_t n = text.size();
#pragma GCC unroll 4
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = p[i];
    p[i] = static_cast<char16_t>(c - (static_cast<char16_t>(c - u'a') <= u'z' - u'a' ? 32 : 0));
  }
  return std::move(text);
}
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
// The same into `destino`, whose room is used again: a reader decoding line after line makes no
// text of its own for each.
void AnsiToNativeString(std::string_view ansi, u16string& destino);
// Bytes 0x80-0x9F of the code page; the five it leaves undefined stand for the C1 control of the
// same value, as the Windows conversion functions do, so every byte reads as one unit and back.
inline constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
// The units of `n` bytes of the code page, into `unidades`, which has room for them.
void AnsiParaUnidades(const unsigned char* origem, size_t n, char16_t* unidades);
// The UTF-16 unit of a byte of the code page.
inline constexpr char16_t AnsiParaUnidade(unsigned char b) {
  return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
}
// The byte of a unit the code page holds; false for one it does not (it would not read back).
inline bool UnidadeParaAnsi(char16_t c, unsigned char& b) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    b = static_cast<unsigned char>(c);
    return true;
  }
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) {
      b = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  return false;
}

// Conversions at the edges (tests, messages, file names): UTF-8 <-> UTF-16.
u16string FromUtf8(std::string_view utf8);
std::string ToUtf8(u16string_view text);

std::string NativeStringToUTF8(u16string_view AString);
// Bytes that are not well-formed UTF-8 (an ANSI file read as UTF-8, say) are taken as ANSI
// instead of being replaced, so no character is lost.
u16string UTF8ToNativeString(std::string_view AUTF8String);
u16string DecodeToString(std::string_view ABinaryString, bool StrIsUTF8);
char AnsiChr(uint8_t b);

// Every message the library raises or returns passes through here; it is the identity.
inline u16string ZuvoStr(u16string_view text) { return u16string(text); }

// The platform's locale-aware upper-casing, one UTF-16 unit at a time, so the result has the
// length of the text ("ç" becomes "Ç", unlike UpperCase).
u16string AnsiUpperCase(u16string_view text);

// Searching and splitting. Positions are 1-based, 0 means "not found"; an empty pattern is never
// found.
// Case-sensitive and exact.
bool MatchText(u16string_view AText, std::initializer_list<u16string_view> AValues);
int64_t PosLast(u16string_view SubStr, u16string_view S);
// Overlapping occurrences count: "aaa" holds "aa" twice.
int64_t CountStr(u16string_view AString, u16string_view SubStr);
// Byte strings; an Offset below 1 searches from the start.
int64_t PosExA(std::string_view SubStr, std::string_view S, int64_t Offset = 1);
// Empty when Inicio, or Fim after it, does not occur.
u16string RetornarConteudoEntre(u16string_view Frase, u16string_view Inicio, u16string_view Fim,
                                bool IncluiInicioFim);
// The first of ADelimiters (empty means ";,|"), in their order, that occurs in AText; a blank when
// none does.
char16_t FindDelimiterInText(u16string_view AText, u16string_view ADelimiters = u"");
// Appends the items of AText after the list's lines and returns how many; only ADelimiter
// separates (blanks are kept), a trailing delimiter gives a final empty item.
int AddDelimitedTextToList(u16string_view AText, char16_t ADelimiter, TStringList& AStringList,
                           char16_t AQuoteChar);
// Replaces the list with the fields of the line; blanks and control characters after a
// delimiter are dropped.
void QuebrarLinha(u16string_view Alinha, TStringList& ALista, char16_t QuoteChar, char16_t Delimiter);

// Replacement.
enum TReplaceFlag : uint8_t { rfReplaceAll = 1, rfIgnoreCase = 2 };
class TReplaceFlags {
 public:
  constexpr TReplaceFlags() = default;
  constexpr TReplaceFlags(std::initializer_list<TReplaceFlag> flags) {
    for (TReplaceFlag f : flags) bits_ = static_cast<uint8_t>(bits_ | f);
  }
  constexpr bool Contains(TReplaceFlag f) const { return (bits_ & f) != 0; }

 private:
  uint8_t bits_ = 0;
};
// The first occurrence of OldPattern, or every one with rfReplaceAll (never overlapping), replaced
// by NewPattern as given. An empty OldPattern changes nothing.
u16string FastStringReplace(u16string_view S, u16string_view OldPattern, u16string_view NewPattern,
                            TReplaceFlags Flags);

// Message formatting with the "%s" / "%d" placeholders the system's messages use ("%%" is "%").
using FmtArg = std::variant<u16string_view, int64_t>;
u16string Format(u16string_view pattern, std::initializer_list<FmtArg> args);

// The names of `itens` as a message lists them: "a, b ou c".
template <class R, class F>
u16string ListaComOu(const R& itens, F nome) {
  u16string r;
  const size_t total = std::size(itens);
  size_t i = 0;
  for (const auto& item : itens) {
    if (i > 0) r += i + 1 == total ? u" ou " : u", ";
    r += nome(item);
    ++i;
  }
  return r;
}

}  // namespace tavro
