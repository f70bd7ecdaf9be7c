#pragma once
// Rules of the BR Code written out afresh for the tests, sharing no code with the library: the
// element structure (two-digit ID, two-digit length, value) and the CRC-16/CCITT-FALSE
// (polynomial 0x1021, initial value 0xFFFF, no reflection, no final XOR).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pixoraculo {

// Latin-1 range only, which is what the tests feed in (the ANSI code page agrees there above 0x9F).
inline std::string Ansi(const std::u16string& s) {
  std::string r;
  for (char16_t c : s) r.push_back(c < 0x100 ? static_cast<char>(c) : '?');
  return r;
}

inline std::u16string Crc16Hex(const std::string& bytes) {
  unsigned crc = 0xFFFF;
  for (unsigned char b : bytes) {
    crc ^= static_cast<unsigned>(b) << 8;
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) & 0xFFFF : (crc << 1) & 0xFFFF;
  }
  const char16_t* hexa = u"0123456789ABCDEF";
  return {hexa[(crc >> 12) & 0xF], hexa[(crc >> 8) & 0xF], hexa[(crc >> 4) & 0xF], hexa[crc & 0xF]};
}

using Item = std::pair<int, std::u16string>;

// The elements of one level; a text that is not exactly a sequence of elements fails the test.
inline std::vector<Item> Itens(const std::u16string& t) {
  std::vector<Item> r;
  size_t p = 0;
  auto digitos = [&](size_t at) -> int {
    if (at + 2 > t.size() || t[at] < u'0' || t[at] > u'9' || t[at + 1] < u'0' || t[at + 1] > u'9') return -1;
    return (t[at] - u'0') * 10 + (t[at + 1] - u'0');
  };
  while (p < t.size()) {
    const int id = digitos(p), len = digitos(p + 2);
    if (id < 0 || len < 1 || p + 4 + static_cast<size_t>(len) > t.size()) {
      ADD_FAILURE() << "malformed element at offset " << p;
      return r;
    }
    r.emplace_back(id, t.substr(p + 4, static_cast<size_t>(len)));
    p += 4 + static_cast<size_t>(len);
  }
  return r;
}

inline std::vector<int> Ids(const std::u16string& t) {
  std::vector<int> r;
  for (const auto& [id, v] : Itens(t)) r.push_back(id);
  return r;
}

// The whole payload parses into elements in increasing ID order, the nested templates parse too,
// the last element is the CRC (ID 63, four characters) and it matches the CRC of everything
// before its value.
inline bool ConfereCRC(const std::u16string& t) {
  const auto itens = Itens(t);
  if (itens.empty() || itens.back().first != 63 || itens.back().second.size() != 4) return false;
  for (size_t i = 1; i < itens.size(); ++i)
    if (itens[i - 1].first >= itens[i].first && itens[i].first != 63) return false;
  for (const auto& [id, v] : itens)
    if (id == 26 || id == 27 || id == 62 || id == 80)
      if (Itens(v).empty()) return false;
  return Crc16Hex(Ansi(t.substr(0, t.size() - 4))) == itens.back().second;
}

}  // namespace pixoraculo
