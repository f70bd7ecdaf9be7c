/*
 * Holds the text helpers that the rest of the library calls on UTF-16 strings: trimming, padding,
 * filtering, number parsing, searching, splitting and replacing, with conversions to and from ANSI
 * and UTF-8 at the edges. The functions share only constant tables, so they need no order of calls
 * and keep nothing between them. Position functions count from 1 and use 0 for "not found". Case
 * and accent mappings give one unit for each unit, a property that the case-insensitive replace
 * relies on.
 */
#include "util/text.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro {

u16string Copy(u16string_view text, int64_t pos, int64_t len) {
  // A start before the text is moved to 1 without shortening len: Copy("abcdef", 0, 2) gives "ab".
  // A len past the end is cut by substr.
  if (pos < 1) pos = 1;
  if (len <= 0 || pos > static_cast<int64_t>(text.size())) return {};
  return u16string(text.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len)));
}

// Every unit up to U+0020 counts as blank, control characters included. The result points into
// `text` and lasts no longer than it does.
u16string_view detail::TrimViewComBrancos(u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  return text.substr(b, e - b);
}

// Both pads build their result with one allocation: they run for every field of every record.
u16string PadLeft(u16string_view text, int nLen, char16_t fill) {
  if (nLen <= 0) return {};
  const size_t n = static_cast<size_t>(nLen);
  // The result is exactly nLen units: a longer text is cut on the right, keeping its start. Width
  // 3 with zeros turns "7" into "007" and "12345" into "123".
  if (text.size() >= n) return u16string(text.substr(0, n));
  u16string out;
  out.reserve(n);
  out.append(n - text.size(), fill);
  out.append(text);
  return out;
}

u16string PadRight(u16string_view text, int nLen, char16_t fill) {
  if (nLen <= 0) return {};
  const size_t n = static_cast<size_t>(nLen);
  // Cuts just as PadLeft does; the two differ only in the side that gets the fill.
  if (text.size() >= n) return u16string(text.substr(0, n));
  u16string out;
  out.reserve(n);
  out.append(text);
  out.append(n - text.size(), fill);
  return out;
}

// Blanks around the text go first, otherwise they would take up width and end up among the zeros.
u16string Poem_Zeros(u16string_view Texto, int Tamanho) { return PadLeft(TrimView(Texto), Tamanho, u'0'); }

u16string Poem_Zeros(int64_t NumInteiro, int Tamanho) {
  // The longest 64-bit value takes 20 characters with its sign, so to_chars has room and its error
  // code needs no look.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, NumInteiro);
  char16_t digits[24];
  const size_t len = static_cast<size_t>(res.ptr - buf);
  for (size_t i = 0; i < len; ++i) digits[i] = static_cast<char16_t>(buf[i]);
  return PadLeft(u16string_view(digits, len), Tamanho, u'0');
}

u16string Space(int size) { return size <= 0 ? u16string() : u16string(static_cast<size_t>(size), u' '); }

int64_t LengthNativeString(u16string_view AString) { return static_cast<int64_t>(AString.size()); }

u16string LeftStrNativeString(u16string_view AString, int ALen) {
  if (ALen <= 0) return {};
  return u16string(AString.substr(0, static_cast<size_t>(ALen)));
}

// Goes once from left to right and does not look again at what the removal joins: taking "ab" out
// of "aabb" leaves "ab".
u16string RemoveString(u16string_view sSubStr, u16string_view sString) {
  if (sSubStr.empty()) return u16string(sString);
  u16string out;
  out.reserve(sString.size());
  size_t from = 0;
  for (size_t p = sString.find(sSubStr); p != u16string_view::npos; p = sString.find(sSubStr, from)) {
    out.append(sString.substr(from, p - from));
    from = p + sSubStr.size();
  }
  out.append(sString.substr(from));
  return out;
}

// Only runs of U+0020 shrink to one; tabs and breaks inside the text stay as they are.
u16string RemoverEspacosDuplos(u16string_view AString) {
  const u16string_view t = TrimView(AString);
  u16string out;
  out.reserve(t.size());
  for (char16_t c : t)
    if (c != u' ' || out.empty() || out.back() != u' ') out.push_back(c);
  return out;
}

// The bound i + 1 spares the last character, so "000" gives "0" and "007" gives "7". An empty text
// stays empty.
u16string RemoveZerosEsquerda(u16string_view ANumStr) {
  size_t i = 0;
  while (i + 1 < ANumStr.size() && ANumStr[i] == u'0') ++i;
  return u16string(ANumStr.substr(i));
}

// Takes off one break at most: "a" followed by two CR LF keeps the first. An empty AQuebraLinha
// means CR LF.
u16string RemoverQuebraLinhaFinal(u16string_view ATexto, u16string_view AQuebraLinha) {
  const u16string_view brk = AQuebraLinha.empty() ? u16string_view(u"\r\n") : AQuebraLinha;
  if (ATexto.size() >= brk.size() && ATexto.substr(ATexto.size() - brk.size()) == brk)
    return u16string(ATexto.substr(0, ATexto.size() - brk.size()));
  return u16string(ATexto);
}

u16string ChangeLineBreak(u16string_view AText, u16string_view NewLineBreak) {
  // A text of nothing but blanks and breaks comes back untouched, its breaks not converted.
  if (TrimView(AText).empty()) return u16string(AText);
  // One pass does what replacing CR LF, then CR, then LF would do in turn.
  u16string out;
  out.reserve(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t c = AText[i];
    if (c == u'\r') {
      // A CR LF pair counts as one break; without this step it would be written as two.
      if (i + 1 < AText.size() && AText[i + 1] == u'\n') ++i;
      out.append(NewLineBreak);
    } else if (c == u'\n') {
      out.append(NewLineBreak);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// This and the tests below know ASCII only, so an accented letter is not alphabetic here.
bool CharIsAlpha(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool CharIsNum(char16_t c) { return c >= u'0' && c <= u'9'; }
bool CharIsAlphaNum(char16_t c) { return CharIsAlpha(c) || CharIsNum(c); }
bool CharIsHexa(char16_t c) { return CharIsNum(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'); }

// An empty text is no number, whereas StrIsAlphaNum and StrIsHexa answer true for one.
bool StrIsNumber(u16string_view S) { return !S.empty() && SoAlgarismos(S); }

bool StrIsAlphaNum(u16string_view S) {
  for (char16_t c : S)
    if (!CharIsAlphaNum(c)) return false;
  return true;
}

bool StrIsHexa(u16string_view S) {
  for (char16_t c : S)
    if (!CharIsHexa(c)) return false;
  return true;
}

u16string OnlyNumber(u16string_view text) {
  u16string out;
  out.reserve(text.size());
  for (char16_t c : text)
    if (c >= u'0' && c <= u'9') out.push_back(c);
  return out;
}

// Goes with SemMascara, which drops exactly the four marks allowed here: where this answers true,
// SemMascara leaves digits only, the same as OnlyNumber would.
bool SoDigitosEMascara(u16string_view text) {
  for (char16_t c : text)
    if (!CharIsNum(c) && c != u'.' && c != u'/' && c != u'-' && c != u' ') return false;
  return true;
}

u16string SemMascara(u16string_view text) {
  u16string out;
  out.reserve(text.size());
  for (char16_t c : text)
    if (c != u'.' && c != u'/' && c != u'-' && c != u' ') out.push_back(c);
  return out;
}

u16string OnlyAlphaNum(u16string_view AValue) {
  u16string out;
  out.reserve(AValue.size());
  for (char16_t c : AValue)
    if (CharIsAlphaNum(c)) out.push_back(c);
  return out;
}

u16string OnlyCharsInSet(u16string_view AValue, const TSysCharSet& SetOfChars) {
  u16string out;
  out.reserve(AValue.size());
  for (char16_t c : AValue)
    if (SetOfChars.Contains(c)) out.push_back(c);
  return out;
}

u16string TrimLeft(u16string_view text) {
  size_t b = 0;
  while (b < text.size() && text[b] <= u' ') ++b;
  return u16string(text.substr(b));
}

// Returns a view into `text`, without allocating; TrimRight is the copying form.
u16string_view TrimRightView(u16string_view text) {
  size_t e = text.size();
  while (e > 0 && text[e - 1] <= u' ') --e;
  return text.substr(0, e);
}

u16string TrimRight(u16string_view text) { return u16string(TrimRightView(text)); }

u16string Trim(u16string_view text) { return u16string(TrimView(text)); }

u16string UpperCase(u16string_view text) {
  u16string out(text);
  for (char16_t& c : out)
    c = MaiusculaAscii(c);
  return out;
}

// ASCII only: accented capitals keep their case.
u16string LowerCase(u16string_view text) {
  u16string out(text);
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}

u16string IntToStr(int64_t value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return u16string(buf, res.ptr);
}

// `out` is written only on success, so a caller must look at the result before using it.
bool TryStrToInt64(u16string_view text, int64_t& out) {
  // Runs for every numeric field of every return record: parsed in place, without allocating.
  // Accepted: blanks around, one optional "+", then an optional "-" and one or more ASCII digits
  // whose value fits 64 bits.
  const u16string_view t = TrimView(text);
  // 21 units hold a plus, a minus and the 19 digits that the largest 64-bit values have. Longer
  // text is refused here, before any digit is looked at.
  if (t.empty() || t.size() > 21) return false;
  size_t i = 0;
  if (t[i] == u'+') ++i;
  bool negativo = false;
  if (i < t.size() && t[i] == u'-') {
    negativo = true;
    ++i;
  }
  if (i == t.size()) return false;
  // Up to 18 digits cannot leave 64 bits, as nearly every field read is: read without the bound
  // each digit would otherwise be checked against.
  if (t.size() - i <= 18) {
    int64_t v = 0;
    for (; i < t.size(); ++i) {
      // A character below "0" wraps round to a huge unsigned value, so this single comparison
      // refuses both sides of the digit range.
      const unsigned d = static_cast<unsigned>(t[i]) - u'0';
      if (d > 9) return false;
      v = v * 10 + d;
    }
    out = negativo ? -v : v;
    return true;
  }
  // Accumulated as a negative number, whose range holds the most negative value too.
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    const char16_t c = t[i];
    if (c < u'0' || c > u'9') return false;
    const int d = c - u'0';
    // Tests before multiplying, since signed overflow is undefined. With v at -922337203685477580,
    // d = 8 gives that same bound and passes, reaching INT64_MIN; d = 9 gives a bound ending in
    // 579, which v is below, and the text is refused.
    if (v < (INT64_MIN + d) / 10) return false;
    v = v * 10 - d;
  }
  if (!negativo) {
    // 9223372036854775808 without a minus sign gets this far, but it has no positive form in 64
    // bits.
    if (v == INT64_MIN) return false;
    v = -v;
  }
  out = v;
  return true;
}

int64_t StrToInt64Def(u16string_view text, int64_t def) {
  int64_t v;
  return TryStrToInt64(text, v) ? v : def;
}

int StrToIntDef(u16string_view text, int def) {
  int64_t v;
  // A value that fits 64 bits but not an int gives the default instead of being cut: "3000000000"
  // returns def.
  if (!TryStrToInt64(text, v) || v < INT32_MIN || v > INT32_MAX) return def;
  return static_cast<int>(v);
}

namespace {
// A unit for which UnidadeParaAnsi finds no byte becomes "?", so the conversion does not fail.
char AnsiByteOf(char16_t c) {
  unsigned char b;
  return UnidadeParaAnsi(c, b) ? static_cast<char>(b) : '?';
}
}  // namespace

std::string NativeStringToAnsi(u16string_view text) {
  std::string out;
  // One byte for each unit, so lengths and column positions are the same on both sides.
  out.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) out[i] = AnsiByteOf(text[i]);
  return out;
}

namespace {
// Each byte of the code page as its UTF-16 unit.
struct TabelaAnsi {
  char16_t unidade[256];
  constexpr TabelaAnsi() : unidade() {
    for (int b = 0; b < 256; ++b)
      unidade[b] = AnsiParaUnidade(static_cast<unsigned char>(b));
  }
};
// Built at compile time, so it is ready for use in any other file's initialiser.
constexpr TabelaAnsi kTabelaAnsi;

#if defined(__SSE2__)
// The bytes of a text of at least 16 widened into `unidades`, 16 a turn, the last 16 overlapping
// the ones before; answers whether any byte was from 0x80 up.
bool Alarga16(const unsigned char* origem, size_t n, char16_t* unidades) {
  const __m128i zero = _mm_setzero_si128();
  // Gathers the bits of all bytes by OR; one look at the top bits after the last block then
  // replaces a test in each block.
  __m128i todos = zero;
  const auto bloco = [&](size_t k) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + k));
    todos = _mm_or_si128(todos, bytes);
    // Interleaving the bytes with zeros makes little-endian units of the same value: 0x41 becomes
    // 0x0041. Low and high halves give eight units each.
    _mm_storeu_si128(reinterpret_cast<__m128i*>(unidades + k), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(unidades + k + 8), _mm_unpackhi_epi8(bytes, zero));
  };
  // Four turns a loop, sparing most of the loop's own counting over a record's 25.
#pragma GCC unroll 4
  for (size_t k = 0; k + 16 < n; k += 16) bloco(k);
  // The loop stops short of the end on purpose, leaving 1 to 16 bytes for this block. With n = 25
  // it handles bytes 0-15, and this block handles 9-24, writing units 9-15 again with the same
  // values.
  bloco(n - 16);
  return _mm_movemask_epi8(todos) != 0;
}

// After a plain widening of at least 16 bytes: the units of the bytes 0x80-0x9F, the only ones the
// code page does not place at their own value, looked up; 16 bytes a turn, the last 16 overlapping.
void CorrigeC1(const unsigned char* origem, size_t n, char16_t* unidades) {
  // Keeping the top three bits singles out 0x80-0x9F: 0x93 masked with 0xE0 is 0x80 and matches,
  // while 0xA3 gives 0xA0 and does not.
  const __m128i topo = _mm_set1_epi8(static_cast<char>(0xE0)), c1 = _mm_set1_epi8(static_cast<char>(0x80));
  const auto bloco = [&](size_t k) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + k));
    for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(bytes, topo), c1))); m != 0;
         m &= m - 1) {
      // The mask has one bit per byte: ctz gives the position of the lowest one set, and m &= m -
      // 1 clears it for the next turn.
      const size_t i = k + static_cast<size_t>(__builtin_ctz(m));
      // Looked up from the source byte, not from the unit already written, so a byte covered by
      // two overlapping blocks gets the same result twice.
      unidades[i] = kTabelaAnsi.unidade[origem[i]];
    }
  };
  for (size_t k = 0; k + 16 < n; k += 16) bloco(k);
  bloco(n - 16);
}
#endif

}  // namespace

// `unidades` must have room for n units and must not overlap `origem`, because the overlapping
// blocks read source bytes again after units were written.
void AnsiParaUnidades(const unsigned char* origem, size_t n, char16_t* unidades) {
#if defined(__SSE2__)
  if (n >= 16) {
    // The order matters: widening writes every unit, and the correction then replaces those that
    // the code page places elsewhere. Plain ASCII skips the second step.
    if (Alarga16(origem, n, unidades)) CorrigeC1(origem, n, unidades);
    return;
  }
  if (n >= 8) {
    // Two turns of eight, the second overlapping the first.
    const __m128i zero = _mm_setzero_si128(), topo = _mm_set1_epi8(static_cast<char>(0xE0)),
                  c1 = _mm_set1_epi8(static_cast<char>(0x80));
    // For n = 11 the blocks start at 0 and 3; for n = 8 both start at 0 and the second just
    // repeats the first.
    for (const size_t k : {size_t{0}, n - 8}) {
      const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(origem + k));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(unidades + k), _mm_unpacklo_epi8(bytes, zero));
      for (unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(bytes, topo), c1))) & 0xFF;
           m != 0; m &= m - 1) {
        const size_t i = k + static_cast<size_t>(__builtin_ctz(m));
        unidades[i] = kTabelaAnsi.unidade[origem[i]];
      }
    }
    return;
  }
#endif
  for (size_t i = 0; i < n; ++i) unidades[i] = kTabelaAnsi.unidade[origem[i]];
}

void AnsiToNativeString(std::string_view ansi, u16string& destino) {
  // Every line of a return file passes here. Plain ASCII, nearly every line, is widened without
  // branches, a vector at a time, telling on the way whether the text was plain; other text is
  // then looked at again for the bytes the code page places elsewhere.
  destino.resize(ansi.size());
  char16_t* unidades = destino.data();
  const auto* origem = reinterpret_cast<const unsigned char*>(ansi.data());
  const size_t n = ansi.size();
#if defined(__SSE2__)
  if (n >= 16) {
    // Bytes from 0xA0 up are their units too: only 0x80-0x9F are looked up, where there are any.
    if (Alarga16(origem, n, unidades)) CorrigeC1(origem, n, unidades);
    return;
  }
#endif
  // Short texts, or all of them without SSE2: the OR of the bytes reaches 0x80 only if at least
  // one byte does, and only then is the table used.
  unsigned char todos = 0;
  for (size_t i = 0; i < n; ++i) {
    unidades[i] = origem[i];
    todos |= origem[i];
  }
  if (todos >= 0x80)
    for (size_t i = 0; i < n; ++i) unidades[i] = kTabelaAnsi.unidade[origem[i]];
}

u16string AnsiToNativeString(std::string_view ansi) {
  u16string out;
  AnsiToNativeString(ansi, out);
  return out;
}

namespace {
// Plain letter of each byte 0xC0-0xFF of the ANSI code page.
constexpr char kSemAcento[] = "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbBaaaaaaaceeeeiiiionooooo/0uuuuyby";
// 64 letters and the closing null: every byte from 0xC0 to 0xFF has an entry, so the index b -
// 0xC0 needs no further check.
static_assert(sizeof kSemAcento == 64 + 1);
}  // namespace

char TiraAcento(char AChar) {
  const unsigned char b = static_cast<unsigned char>(AChar);
  // Byte 0xE7 is entry 39, a "c". Bytes below 0xC0 come back unchanged, unlike in SemAcento, which
  // blanks part of them.
  return b >= 0xC0 ? kSemAcento[b - 0xC0] : AChar;
}

namespace {
// The unit TiraAcentos gives for c, with the result the ANSI round trip would give.
char16_t SemAcento(char16_t c) {
  // Of the control characters only 8, 10 and 13 survive; the rest, and 127, become blanks.
  if (c < 0x80) return (c == 8 || c == 10 || c == 13 || (c >= 32 && c <= 126)) ? c : u' ';
  // In this range a unit has the same value as its ANSI byte, so the byte table serves directly.
  if (c >= 0xC0 && c <= 0xFF) return static_cast<char16_t>(kSemAcento[c - 0xC0]);
  if (c >= 0xA0 && c < 0xC0) return u' ';
  // held by the code page only as a byte 0x80-0x9F, if at all
  return AnsiByteOf(c) == '?' ? u'?' : u' ';
}
}  // namespace

// Works on the UTF-16 text directly, one pass and one allocation.
u16string TiraAcentos(u16string_view AString) {
  // One unit out for each unit in, so columns do not move.
  u16string out(AString.size(), u' ');
  for (size_t i = 0; i < AString.size(); ++i) out[i] = SemAcento(AString[i]);
  return out;
}

// Units 32 to 126 are skipped only to save the call, as SemAcento returns them unchanged. The
// result is the same as that of TiraAcentos.
void TiraAcentosNoLugar(u16string& AString) {
  for (char16_t& c : AString)
    if (c < 32 || c > 126) c = SemAcento(c);
}

// The lenient decoder: it does not fail, and marks a byte that starts no sequence, or a sequence
// broken off by another byte, with U+FFFD before going on at the next byte. UTF8ToNativeString
// uses DecodeUtf8Strict instead, because it has to learn whether the bytes are UTF-8 at all.
u16string FromUtf8(std::string_view s) {
  u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    uint32_t cp;
    size_t n;
    if (c < 0x80) { cp = c; n = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
    else { out.push_back(u'\uFFFD'); ++i; continue; }
    // A sequence running past the end gives a single U+FFFD and ends the conversion, so the loop
    // below cannot read beyond the text.
    if (i + n > s.size()) { out.push_back(u'\uFFFD'); break; }
    bool ok = true;
    for (size_t k = 1; k < n; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 2) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) { out.push_back(u'\uFFFD'); ++i; continue; }
    i += n;
    if (cp >= 0x10000) {
      // Code points above U+FFFF need two units: U+1F600 less 0x10000 is 0xF600, whose top bits
      // give 0xD83D and whose low ten bits give 0xDE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string ToUtf8(u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    uint32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      // The reverse of the split in FromUtf8: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200,
      // which is U+1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // Half of a pair on its own has no UTF-8 form and is written as the replacement character.
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

u16string Format(u16string_view pattern, std::initializer_list<FmtArg> args) {
  u16string out;
  out.reserve(pattern.size() + 16);
  auto it = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    char16_t c = pattern[i];
    if (c != u'%' || i + 1 >= pattern.size()) { out.push_back(c); continue; }
    char16_t conv = pattern[i + 1];
    if (conv == u'%') { out.push_back(u'%'); ++i; continue; }
    // The argument's type decides how it is written, not the letter, so %s and %d are
    // interchangeable. Arguments are used in order; once they run out, the conversion stays in the
    // text as it is, and spare arguments are ignored.
    if ((conv == u's' || conv == u'd') && it != args.end()) {
      if (const auto* s = std::get_if<u16string_view>(&*it)) out.append(*s);
      else out.append(IntToStr(std::get<int64_t>(*it)));
      ++it;
      ++i;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

std::string NativeStringToUTF8(u16string_view AString) { return ToUtf8(AString); }

namespace {
// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF, no cut
// sequence. False leaves `out` unspecified.
bool DecodeUtf8Strict(std::string_view s, u16string& out) {
  out.clear();
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out.push_back(c);
      ++i;
      continue;
    }
    size_t n;
    uint32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 could only begin overlong forms, and bytes from 0xF5 up would pass U+10FFFF,
    // so neither is accepted as a first byte.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1Fu; }
    else if (c >= 0xE0 && c <= 0xEF) {
      n = 3; cp = c & 0x0Fu;
      // The second byte alone settles the remaining exclusions: after 0xE0 a value under 0xA0
      // would be overlong, and after 0xED one over 0x9F would be a surrogate. 0xF0 and 0xF4 are
      // bounded below in the same way.
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 4; cp = c & 0x07u;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (s.size() - i < n) return false;
    for (size_t k = 1; k < n; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if (k == 1 ? (cc < lo || cc > hi) : (cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    i += n;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return true;
}
}  // namespace

u16string UTF8ToNativeString(std::string_view AUTF8String) {
  u16string out;
  // Bytes that are not well-formed UTF-8 are read as ANSI: 0xE7 followed by "a" is a cut sequence
  // here and comes out as "ça". The guess goes by form alone, so ANSI bytes that happen to be
  // valid UTF-8 are read as UTF-8.
  if (DecodeUtf8Strict(AUTF8String, out) && !out.empty()) return out;
  return AnsiToNativeString(AUTF8String);
}

u16string DecodeToString(std::string_view ABinaryString, bool StrIsUTF8) {
  return StrIsUTF8 ? UTF8ToNativeString(ABinaryString) : AnsiToNativeString(ABinaryString);
}

char AnsiChr(uint8_t b) { return static_cast<char>(b); }

namespace {
// Simple upper-case mapping of the Latin, Greek and Cyrillic letters; every other unit stays.
char16_t UpperOf(char16_t c) {
  auto minus = [c](int d) { return static_cast<char16_t>(c - d); };
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? minus(0x20) : c;
  if (c < 0x100) {
    // 0xF7 is the division sign, sitting among the letters with no capital. 0xDF, whose capital
    // form would be two letters, lies outside the range and stays.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return minus(0x20);
    if (c == 0xFF) return 0x0178;
    if (c == 0xB5) return 0x039C;
    return c;
  }
  if (c < 0x180) {
    if (c == 0x0131) return u'I';
    if (c == 0x017F) return u'S';
    // Here capitals are even and small letters odd, so U+0101 goes to U+0100. In the ranges of the
    // next test it is the reverse, and U+013A goes to U+0139.
    if (c <= 0x0137 || (c >= 0x014A && c <= 0x0177)) return (c & 1) ? minus(1) : c;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return (c & 1) ? c : minus(1);
    return c;
  }
  if (c >= 0x03AC && c <= 0x03CE) {
    if (c == 0x03AC) return 0x0386;
    if (c <= 0x03AF) return minus(0x25);
    // The final sigma shares its capital with the ordinary one; subtracting 0x20, as for its
    // neighbours, would land on an unassigned code point.
    if (c == 0x03C2) return 0x03A3;
    if (c >= 0x03B1 && c <= 0x03CB) return minus(0x20);
    if (c == 0x03CC) return 0x038C;
    if (c >= 0x03CD) return minus(0x3F);
    return c;
  }
  if (c >= 0x0430 && c <= 0x044F) return minus(0x20);
  if (c >= 0x0450 && c <= 0x045F) return minus(0x50);
  return c;
}
}  // namespace

u16string AnsiUpperCase(u16string_view text) {
  u16string out(text);
  for (char16_t& c : out) c = UpperOf(c);
  return out;
}

// Compares exactly, case included.
bool MatchText(u16string_view AText, std::initializer_list<u16string_view> AValues) {
  for (u16string_view v : AValues)
    if (v == AText) return true;
  return false;
}

int64_t PosLast(u16string_view SubStr, u16string_view S) {
  if (SubStr.empty()) return 0;
  const size_t p = S.rfind(SubStr);
  return p == u16string_view::npos ? 0 : static_cast<int64_t>(p) + 1;
}

int64_t CountStr(u16string_view AString, u16string_view SubStr) {
  if (SubStr.empty()) return 0;
  int64_t n = 0;
  // Moves on by one unit and not by the length of SubStr, so overlapping matches count: "aa"
  // occurs twice in "aaa".
  for (size_t p = AString.find(SubStr); p != u16string_view::npos; p = AString.find(SubStr, p + 1)) ++n;
  return n;
}

int64_t PosExA(std::string_view SubStr, std::string_view S, int64_t Offset) {
  if (SubStr.empty()) return 0;
  // Offset and result are byte positions from 1; an Offset below that starts at the beginning.
  if (Offset < 1) Offset = 1;
  if (Offset > static_cast<int64_t>(S.size())) return 0;
  const size_t p = S.find(SubStr, static_cast<size_t>(Offset - 1));
  return p == std::string_view::npos ? 0 : static_cast<int64_t>(p) + 1;
}

u16string RetornarConteudoEntre(u16string_view Frase, u16string_view Inicio, u16string_view Fim,
                                bool IncluiInicioFim) {
  if (Inicio.empty() || Fim.empty()) return {};
  const size_t ini = Frase.find(Inicio);
  if (ini == u16string_view::npos) return {};
  // The end marker is looked for after the start marker in both forms: with the markers kept, a
  // search from the start marker itself would stop inside it when the two share characters
  // (both a quote, say) and lose the content.
  const size_t after = ini + Inicio.size();
  const size_t fim = Frase.find(Fim, after);
  if (fim == u16string_view::npos) return {};
  if (IncluiInicioFim) return u16string(Frase.substr(ini, fim + Fim.size() - ini));
  return u16string(Frase.substr(after, fim - after));
}

char16_t FindDelimiterInText(u16string_view AText, u16string_view ADelimiters) {
  const u16string_view delims = ADelimiters.empty() ? u16string_view(u";,|") : ADelimiters;
  // The order of the delimiters decides, not their place in the text: "a,b;c" gives ";". A blank
  // means none was found.
  for (char16_t d : delims)
    if (AText.find(d) != u16string_view::npos) return d;
  return u' ';
}

namespace {
void SplitFields(u16string_view line, char16_t quote, char16_t delim, bool skipBlanksAfterDelimiter,
                 TStringList& list) {
  const size_t n = line.size();
  size_t i = 0;
  while (i < n) {
    u16string field;
    if (line[i] == quote) {
      // Up to the matching quote, a doubled quote standing for one; unclosed: the rest of the line.
      ++i;
      while (i < n) {
        if (line[i] == quote) {
          if (i + 1 < n && line[i + 1] == quote) {
            field.push_back(quote);
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(line[i++]);
      }
    } else {
      size_t end = line.find(delim, i);
      if (end == u16string_view::npos) end = n;
      field.assign(line.substr(i, end - i));
      i = end;
    }
    list.Add(std::move(field));
    if (i < n && line[i] == delim) {
      // A delimiter at the very end is followed by one more, empty field: "a;" gives "a" and "".
      // The loop would end without adding it.
      if (i + 1 == n) list.Add(u16string());
      ++i;
      if (skipBlanksAfterDelimiter)
        while (i < n && line[i] >= 0x01 && line[i] <= 0x20) ++i;
    }
  }
}
}  // namespace

// Adds to what the list already holds and returns how many fields were added. Blanks after a
// delimiter are kept, so "a; b" gives "a" and " b", whereas QuebrarLinha gives "a" and "b" and
// clears the list first.
int AddDelimitedTextToList(u16string_view AText, char16_t ADelimiter, TStringList& AStringList,
                           char16_t AQuoteChar) {
  if (AText.empty()) return 0;
  const int before = AStringList.Count();
  SplitFields(AText, AQuoteChar, ADelimiter, false, AStringList);
  return AStringList.Count() - before;
}

void QuebrarLinha(u16string_view Alinha, TStringList& ALista, char16_t QuoteChar, char16_t Delimiter) {
  ALista.Clear();
  SplitFields(Alinha, QuoteChar, Delimiter, true, ALista);
}

u16string FastStringReplace(u16string_view S, u16string_view OldPattern, u16string_view NewPattern,
                            TReplaceFlags Flags) {
  if (S.empty()) return {};
  if (OldPattern.empty()) return u16string(S);

  u16string_view hay = S, needle = OldPattern;
  u16string upperS, upperPattern;
  // The upper-case copies serve only to find positions; the text of the result is taken from S.
  // This works because AnsiUpperCase keeps the length, so a position in the copy is the same in S.
  if (Flags.Contains(rfIgnoreCase)) {
    upperPattern = AnsiUpperCase(OldPattern);
    needle = upperPattern;
    // Nothing below "A" has a case: such a pattern is looked for in the text as it is.
    bool caseless = true;
    for (char16_t c : upperPattern) caseless = caseless && c < u'A';
    if (!caseless) {
      upperS = AnsiUpperCase(S);
      hay = upperS;
    }
  }

  // Positions first, then the result in one allocation of its final length.
  std::vector<size_t> hits;
  const bool all = Flags.Contains(rfReplaceAll);
  // Each search starts past the last hit, so hits do not overlap, and replacements are not
  // searched: "a" to "aa" turns "aba" into "aabaa".
  for (size_t p = hay.find(needle); p != u16string_view::npos; p = hay.find(needle, p + needle.size())) {
    if (hits.empty() && all) hits.reserve(32);
    hits.push_back(p);
    if (!all) break;
  }
  if (hits.empty()) return u16string(S);

  const size_t oldLen = OldPattern.size(), newLen = NewPattern.size();
  // With equal lengths nothing shifts, so the positions found stay right while the copy is changed
  // in place.
  if (oldLen == newLen) {
    u16string out(S);
    for (size_t p : hits) out.replace(p, newLen, NewPattern);
    return out;
  }
  u16string out;
  // The exact final length: 10 units with 2 hits of 3 replaced by 1 make 10 - 6 + 2 = 6. The
  // subtraction cannot go below zero because the hits do not overlap.
  out.reserve(S.size() - hits.size() * oldLen + hits.size() * newLen);
  size_t from = 0;
  for (size_t p : hits) {
    out.append(S.substr(from, p - from));
    out.append(NewPattern);
    from = p + oldLen;
  }
  out.append(S.substr(from));
  return out;
}

}  // namespace tavro
