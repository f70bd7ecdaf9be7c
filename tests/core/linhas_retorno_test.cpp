// A return file's lines as the readers see them: split and decoded as before whether the bytes are
// in memory or the file is read where it lies a stretch at a time, whatever line or break the
// stretches cut, and in whatever order the lines are read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/linhas_retorno.h"
#include "util/files.h"
#include "util/text.h"
#include "util/types.h"

using namespace tavro;

namespace {

std::vector<std::u16string> Todas(const TLinhasRetorno& l) {
  std::vector<std::u16string> v;
  for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
  return v;
}

struct Arquivo {
  std::string nome;
  explicit Arquivo(const std::string& bytes)
      : nome((std::filesystem::temp_directory_path() / ("tavro_linhas_" + std::to_string(::getpid()))).string()) {
    std::ofstream(nome, std::ios::binary) << bytes;
  }
  ~Arquivo() { std::remove(nome.c_str()); }
};

TEST(LinhasRetorno, SplitsAndDecodesAsTheFileSays) {
  struct Caso {
    std::string bytes;
    std::vector<std::u16string> linhas;
  } casos[] = {
      {"", {}},
      {"a\r\nb", {u"a", u"b"}},
      {"a\r\n", {u"a"}},
      {"a\rb\nc\r\n\r\nd", {u"a", u"b", u"c", u"", u"d"}},
      {"\n", {u""}},
      {"S\xE3o \x80", {u"S\u00e3o \u20ac"}},
      // Byte-order marks: UTF-8 and UTF-16 little-endian.
      {"\xEF\xBB\xBF" "S\xC3\xA3o\r\nx", {u"S\u00e3o", u"x"}},
      {std::string("\xFF\xFE" "a\0\r\0\n\0b\0", 10), {u"a", u"b"}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Todas(TLinhasRetorno::DosBytes(c.bytes)), c.linhas) << c.bytes;
    if (c.bytes.empty()) continue;  // an empty file maps to nothing; read as none all the same
    const Arquivo a(c.bytes);
    EXPECT_EQ(Todas(TLinhasRetorno::DoArquivo(FromUtf8(a.nome))), c.linhas) << c.bytes;
  }
  const Arquivo vazio("");
  EXPECT_EQ(TLinhasRetorno::DoArquivo(FromUtf8(vazio.nome)).Count(), 0);
}

TEST(LinhasRetorno, AnswersWhatTheDriverChecksWithoutDecoding) {
  const TLinhasRetorno l = TLinhasRetorno::DosBytes("abc\r\n   \t\r\n\xE9\r\n");
  EXPECT_EQ(l.Tamanho(0), 3u);
  EXPECT_TRUE(l.TemRegistro(0));
  EXPECT_FALSE(l.TemRegistro(1));
  EXPECT_TRUE(l.TemRegistro(2));
  EXPECT_TRUE(l.Igual(2, u"\u00e9"));
  EXPECT_FALSE(l.Igual(0, u"abd"));
  EXPECT_THROW(l[3], Exception);
  EXPECT_THROW(l.Tamanho(-1), Exception);
}

// A file of many stretches: every line reads as it is, and the first ones again at the end.
TEST(LinhasRetorno, AFileOfManyStretchesReadsWholeAndItsFirstLinesAgain) {
  std::string bytes;
  const int n = 60000;
  for (int i = 0; i < n; ++i) {
    std::string linha = std::to_string(i);
    linha.resize(400, static_cast<char>('A' + i % 26));
    bytes += linha + "\r\n";
  }
  const Arquivo a(bytes);
  const TLinhasRetorno l = TLinhasRetorno::DoArquivo(FromUtf8(a.nome));
  ASSERT_EQ(l.Count(), n);
  for (int i = 0; i < n; ++i) {
    const std::u16string linha = l[i];
    ASSERT_EQ(linha.size(), 400u);
    ASSERT_TRUE(linha.starts_with(IntToStr(i))) << i;
  }
  EXPECT_TRUE(l[0].starts_with(u"0AAA"));
  EXPECT_TRUE(l[1].starts_with(u"1BBB"));
}

// Every kind of break where one stretch of the file ends and the next begins: the CR of a CR LF
// last in one and its LF first in the next is one break, as in memory.
TEST(LinhasRetorno, ABreakCutByTheStretchesIsTheBreakItIsInMemory) {
  const std::string quebras[] = {"\r\n", "\r", "\n", "\r\r\n", "\n\r", "\r\n\r\n"};
  for (const std::string& quebra : quebras) {
    // The break's first byte from three before the stretch's last byte to its first in the next.
    for (size_t antes = TLinhasRetorno::kTrecho - 3; antes <= TLinhasRetorno::kTrecho; ++antes) {
      const std::string bytes = std::string(antes, 'a') + quebra + "b" + quebra;
      const Arquivo a(bytes);
      const std::vector<std::u16string> lidas = Todas(TLinhasRetorno::DoArquivo(FromUtf8(a.nome)));
      EXPECT_EQ(lidas, Todas(TLinhasRetorno::DosBytes(bytes))) << antes;
      ASSERT_GE(lidas.size(), 2u);
      EXPECT_EQ(lidas[0], std::u16string(antes, u'a'));
    }
  }
  // "\r\n" cut after its CR: two lines, not three.
  const Arquivo a(std::string(TLinhasRetorno::kTrecho - 1, 'a') + "\r\nb");
  EXPECT_EQ(TLinhasRetorno::DoArquivo(FromUtf8(a.nome)).Count(), 2);
}

// Lines read out of turn (the trailer first, one looked back at, one longer than a stretch, the
// first again) read as they are, and the lines after them too.
TEST(LinhasRetorno, LinesReadOutOfTurnReadAsTheyAre) {
  std::vector<std::string> esperadas;
  std::string bytes;
  for (int i = 0; i < 2000; ++i) {
    std::string linha = std::to_string(i);
    linha.resize(i == 700 ? 3 * TLinhasRetorno::kTrecho + 5 : 400, static_cast<char>('A' + i % 26));
    esperadas.push_back(linha);
    bytes += linha + "\r\n";
  }
  const Arquivo a(bytes);
  const TLinhasRetorno l = TLinhasRetorno::DoArquivo(FromUtf8(a.nome));
  ASSERT_EQ(l.Count(), 2000);
  const auto confere = [&](int i) {
    ASSERT_EQ(ToUtf8(l[i]), esperadas[static_cast<size_t>(i)]) << i;
    ASSERT_EQ(l.Tamanho(i), esperadas[static_cast<size_t>(i)].size()) << i;
  };
  confere(1999);
  for (int i = 0; i < 2000; ++i) {
    confere(i);
    if (i % 650 == 1) {
      confere(i - 1);
      confere(1999);
      confere(0);
    }
  }
  EXPECT_TRUE(l.Igual(700, FromUtf8(esperadas[700])));
  EXPECT_TRUE(l.TemRegistro(1));
}

// A file cut after its lines were found: a line it no longer has is refused naming the file, and
// the lines it still has read as they are.
TEST(LinhasRetorno, AFileCutWhileItIsReadRefusesTheLinesItLost) {
  std::string bytes;
  for (int i = 0; i < 1500; ++i) bytes += std::string(400, static_cast<char>('A' + i % 26)) + "\r\n";
  const Arquivo a(bytes);
  const TLinhasRetorno l = TLinhasRetorno::DoArquivo(FromUtf8(a.nome));
  ASSERT_EQ(::truncate(a.nome.c_str(), 1000 * 402), 0);
  EXPECT_EQ(l[999], std::u16string(400, static_cast<char16_t>(u'A' + 999 % 26)));
  try {
    (void)l[1200];
    FAIL() << "a line the file lost was read";
  } catch (const Exception& e) {
    EXPECT_EQ(ToUtf8(e.Message()), "Cannot open file \"" + a.nome + "\". The file was cut while it was being read");
  }
}

// Lines read one after another into one text: each reads whole, longer or shorter than the one
// before, plain or with accents, and the text's address tells the line it holds now.
TEST(LinhasRetorno, LinesReadIntoOneTextReadAsTheyAre) {
  const TLinhasRetorno l = TLinhasRetorno::DosBytes(std::string(400, 'a') + "\r\nS\xE3o \x80\r\n\r\n" + std::string(300, 'b'));
  const std::u16string esperadas[] = {std::u16string(400, u'a'), u"S\u00e3o \u20ac", u"", std::u16string(300, u'b')};
  std::u16string linha;
  for (int i = 0; i < l.Count(); ++i) {
    l.Linha(i, linha);
    EXPECT_EQ(linha, esperadas[i]) << i;
    if (!linha.empty()) {
      EXPECT_EQ(l.IndiceDoEndereco(linha.data()), i);
    }
  }
  l.Linha(0, linha);
  EXPECT_EQ(linha, esperadas[0]);
  EXPECT_THROW(l.Linha(4, linha), Exception);
}

// The line a text handed out last came from is told by its address, among the last few.
TEST(LinhasRetorno, TellsTheLineOfATextHandedOut) {
  const TLinhasRetorno l = TLinhasRetorno::DosBytes(std::string(300, 'a') + "\r\n" + std::string(300, 'b'));
  const std::u16string primeira = l[0];
  const std::u16string segunda = l[1];
  EXPECT_EQ(l.IndiceDoEndereco(primeira.data() + 10), 0);
  EXPECT_EQ(l.IndiceDoEndereco(segunda.data()), 1);
  const std::u16string outra(300, u'b');
  EXPECT_EQ(l.IndiceDoEndereco(outra.data()), -1);
}

}  // namespace
