#pragma once
// Reading back the files the library writes, as a bank would receive them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "util/text.h"

namespace tavro::teste {

// The lines of a file written in Windows-1252 with CR LF after every line, the last one included.
inline std::vector<std::u16string> LinhasCrLf(const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << arquivo;
  std::vector<std::u16string> linhas;
  size_t ini = 0;
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
  EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF in " << arquivo;
  return linhas;
}

// The non-empty lines of a file's bytes, each without its CR.
inline std::vector<std::string> LinhasDoTexto(const std::string& arquivo) {
  std::vector<std::string> linhas;
  std::istringstream in(arquivo);
  std::string l;
  while (std::getline(in, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (!l.empty()) linhas.push_back(l);
  }
  return linhas;
}

}  // namespace tavro::teste
