#include "util/text.h"

#include <charconv>

namespace tavro {

u16string Copy(u16string_view text, int64_t pos, int64_t len) {
  if (pos < 1) pos = 1;
  if (len <= 0 || pos > static_cast<int64_t>(text.size())) return {};
  return u16string(text.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(len)));
}

u16string PadLeft(u16string_view text, int nLen, char16_t fill) {
  if (nLen <= 0) return {};
  const size_t n = static_cast<size_t>(nLen);
  if (text.size() >= n) return u16string(text.substr(0, n));
  u16string out(n - text.size(), fill);
  out.append(text);
  return out;
}

u16string PadRight(u16string_view text, int nLen, char16_t fill) {
  if (nLen <= 0) return {};
  const size_t n = static_cast<size_t>(nLen);
  if (text.size() >= n) return u16string(text.substr(0, n));
  u16string out(text);
  out.append(n - text.size(), fill);
  return out;
}

u16string Space(int size) { return size <= 0 ? u16string() : u16string(static_cast<size_t>(size), u' '); }

u16string OnlyNumber(u16string_view text) {
  u16string out;
  out.reserve(text.size());
  for (char16_t c : text)
    if (c >= u'0' && c <= u'9') out.push_back(c);
  return out;
}

u16string TrimLeft(u16string_view text) {
  size_t b = 0;
  while (b < text.size() && text[b] <= u' ') ++b;
  return u16string(text.substr(b));
}

u16string TrimRight(u16string_view text) {
  size_t e = text.size();
  while (e > 0 && text[e - 1] <= u' ') --e;
  return u16string(text.substr(0, e));
}

u16string Trim(u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  return u16string(text.substr(b, e - b));
}

u16string UpperCase(u16string_view text) {
  u16string out(text);
  for (char16_t& c : out)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return out;
}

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

bool TryStrToInt64(u16string_view text, int64_t& out) {
  u16string t = Trim(text);
  if (t.empty() || t.size() > 21) return false;
  std::string ascii;
  for (char16_t c : t) {
    if (c > 0x7F) return false;
    ascii.push_back(static_cast<char>(c));
  }
  const char* first = ascii.data();
  if (*first == '+') ++first;
  int64_t v = 0;
  auto res = std::from_chars(first, ascii.data() + ascii.size(), v);
  if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size()) return false;
  out = v;
  return true;
}

int64_t StrToInt64Def(u16string_view text, int64_t def) {
  int64_t v;
  return TryStrToInt64(text, v) ? v : def;
}

int StrToIntDef(u16string_view text, int def) {
  int64_t v;
  if (!TryStrToInt64(text, v) || v < INT32_MIN || v > INT32_MAX) return def;
  return static_cast<int>(v);
}

namespace {
// Bytes 0x80-0x9F of Windows-1252; the five bytes the code page leaves undefined stand for the
// C1 control of the same value, as the Windows conversion functions do.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char AnsiByteOf(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}
}  // namespace

std::string NativeStringToAnsi(u16string_view text) {
  std::string out;
  out.resize(text.size());
  for (size_t i = 0; i < text.size(); ++i) out[i] = AnsiByteOf(text[i]);
  return out;
}

u16string AnsiToNativeString(std::string_view ansi) {
  u16string out;
  out.resize(ansi.size());
  for (size_t i = 0; i < ansi.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(ansi[i]);
    out[i] = (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
  }
  return out;
}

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
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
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
    char16_t spec = pattern[i + 1];
    if (spec == u'%') { out.push_back(u'%'); ++i; continue; }
    if ((spec == u's' || spec == u'd') && it != args.end()) {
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

}  // namespace tavro
