// The in-memory INI text: how lines are taken, typed reads with their defaults, writing and the
// text it gives, and loading from INI text or from a file.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "util/dates.h"
#include "util/files.h"
#include "util/inifile.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;

namespace {

// Fixes the separators and date order that the typed reads and writes below depend on, so the
// expected texts do not vary with other settings.
TFormatSettings Brasil() {
  TFormatSettings fs = BrazilianFormatSettings();
  fs.ShortDateFormat = u"dd/mm/yyyy";
  fs.DateSeparator = u'/';
  fs.DecimalSeparator = u',';
  return fs;
}

// Goes through SplitTextLines, so CR LF, LF and CR may be mixed in the samples.
TMemIniFile Carregar(std::u16string_view texto) {
  TMemIniFile ini;
  ini.SetStrings(SplitTextLines(texto));
  return ini;
}

// Returns the message of the library exception, or a marker when f does not throw, so that a
// missing refusal shows up as a mismatch.
std::u16string Falha(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nenhuma falha)";
}

TEST(MemIniFile, LinesAreTrimmedCommentsSkippedNamesWithoutCase) {
  // The first key stands before any header and so belongs to no section. The line endings vary on
  // purpose near the end of the sample.
  const TMemIniFile ini = Carregar(
      u"Solta=fora de seção\r\n"
      u"  [ Cedente ]  \r\n"
      u"; Nome=comentário\r\n"
      u"\r\n"
      u"   Nome   =   Empresa = Ltda   \r\n"
      u"SemValor\r\n"
      u"Vazio=\r\n"
      u"nome=segunda\r\n"
      u"[CEDENTE]\r\n"
      u"UF=SP\n"
      u"[Outra]\r"
      u"UF=RJ");
  // Blanks inside the brackets are dropped as well: "[ Cedente ]" answers to "cedente".
  EXPECT_TRUE(ini.SectionExists(u"cedente"));
  EXPECT_FALSE(ini.SectionExists(u"Solta"));
  // Blanks around the first "=" go; a later "=" belongs to the value; the first of two equal keys
  // counts, and a section named twice is one section.
  EXPECT_EQ(ini.ReadString(u"CEDENTE", u"NOME", u"x"), u"Empresa = Ltda");
  // UF stands only under the second header, so finding it shows that both blocks were merged.
  EXPECT_EQ(ini.ReadString(u"cedente", u"uf", u"x"), u"SP");
  EXPECT_EQ(ini.ReadString(u"Outra", u"UF", u"x"), u"RJ");
  // A comment is no key; a key without value reads its default; an empty value is a value.
  EXPECT_FALSE(ini.ValueExists(u"Cedente", u"; Nome"));
  EXPECT_FALSE(ini.ValueExists(u"Cedente", u"SemValor"));
  EXPECT_EQ(ini.ReadString(u"Cedente", u"SemValor", u"padrão"), u"padrão");
  EXPECT_EQ(ini.ReadInteger(u"Cedente", u"SemValor", 7), 7);
  EXPECT_TRUE(ini.ValueExists(u"Cedente", u"Vazio"));
  EXPECT_EQ(ini.ReadString(u"Cedente", u"Vazio", u"padrão"), u"");
  EXPECT_EQ(ini.ReadString(u"Inexistente", u"Nome", u"padrão"), u"padrão");
  // Accented names compare without case too.
  EXPECT_TRUE(Carregar(u"[Seção]\r\nk=1").SectionExists(u"SEÇÃO"));
}

TEST(MemIniFile, TypedReadsTakeTheDefaultForWhatDoesNotConvert) {
  // Must be in place before the reads of numbers with decimals and of dates, which follow these
  // settings.
  ScopedFormatSettings regional(Brasil());
  const TMemIniFile ini = Carregar(
      u"[S]\r\n"
      u"dec=-42\r\nhex1=$1F\r\nhex2=0x1f\r\nletras=12a\r\nvazio=\r\nhexvazio=$\r\n"
      u"grande=3000000000\r\nmaximo=9223372036854775807\r\nalem=9223372036854775808\r\n"
      u"sim=7\r\nnao=0\r\ntexto=True\r\n"
      u"virgula=2,5\r\nponto=2.5\r\nmilhar=1.234,56\r\n"
      u"data=10/03/2024\r\niso=2024-03-10\r\n");
  // Holds the expected result of the 32-bit and the 64-bit read of one key, where -1 is the
  // default passed in. 3000000000 exceeds 2147483647, so only the 64-bit read accepts it; "alem"
  // is one past INT64_MAX and fails both.
  struct Inteiro {
    const char16_t* chave;
    int64_t int32, int64;
  } inteiros[] = {
      {u"dec", -42, -42},       {u"hex1", 31, 31},         {u"hex2", 31, 31},
      {u"letras", -1, -1},      {u"vazio", -1, -1},        {u"hexvazio", -1, -1},
      {u"grande", -1, 3000000000}, {u"maximo", -1, INT64_MAX}, {u"alem", -1, -1},
  };
  for (const Inteiro& c : inteiros) {
    EXPECT_EQ(ini.ReadInteger(u"S", c.chave, -1), c.int32) << ToUtf8(c.chave);
    EXPECT_EQ(ini.ReadInt64(u"S", c.chave, -1), c.int64) << ToUtf8(c.chave);
  }
  // A non-zero number is true, not just 1.
  EXPECT_TRUE(ini.ReadBool(u"S", u"sim", false));
  EXPECT_FALSE(ini.ReadBool(u"S", u"nao", true));
  // Asking twice with opposite defaults shows that the word "True" is not understood: each call
  // merely gives its default back.
  EXPECT_TRUE(ini.ReadBool(u"S", u"texto", true));
  EXPECT_FALSE(ini.ReadBool(u"S", u"texto", false));
  EXPECT_EQ(ini.ReadFloat(u"S", u"virgula", -1), 2.5);
  // With a comma as decimal separator the point is not accepted, and the grouped "1.234,56" is
  // refused too rather than read in part.
  EXPECT_EQ(ini.ReadFloat(u"S", u"ponto", -1), -1);
  EXPECT_EQ(ini.ReadFloat(u"S", u"milhar", -1), -1);
  EXPECT_EQ(ini.ReadDate(u"S", u"data", -1), EncodeDate(2024, 3, 10));
  EXPECT_EQ(ini.ReadDate(u"S", u"iso", -1), -1);
}

TEST(MemIniFile, WritingReplacesInPlaceAndAppendsWhatIsNew) {
  ScopedFormatSettings regional(Brasil());
  TMemIniFile ini = Carregar(u"[A]\r\nx=1\r\nsolta\r\ny=2\r\n[B]\r\nz=3\r\n");
  ini.WriteString(u"a", u"X", u"10");
  // A key that had no value gains one and keeps its place between x and y.
  ini.WriteString(u"A", u"Solta", u"agora tem");
  // A new key goes to the end of its own section, before [B], not to the end of the text.
  ini.WriteInteger(u"A", u"novo", -5);
  ini.WriteBool(u"C", u"ligado", true);
  ini.WriteBool(u"C", u"desligado", false);
  ini.WriteDate(u"C", u"quando", EncodeDate(2024, 3, 10));
  // Day 0 of the date type is 30/12/1899, so a zero date is written as that day and not left
  // empty.
  ini.WriteDate(u"C", u"nunca", 0);
  EXPECT_EQ(ToUtf8(ini.Text()),
            "[A]\r\nx=10\r\nsolta=agora tem\r\ny=2\r\nnovo=-5\r\n\r\n"
            "[B]\r\nz=3\r\n\r\n"
            "[C]\r\nligado=1\r\ndesligado=0\r\nquando=10/03/2024\r\nnunca=30/12/1899\r\n\r\n");
  // A name keeps the spelling it was first given. What was written reads back the same.
  const TMemIniFile relido = Carregar(ini.Text());
  // Loading the output and writing it again changes nothing, so repeated saves do not pile up the
  // blank line that closes each section.
  EXPECT_EQ(relido.Text(), ini.Text());
  // A key without value is written without "=", which keeps it distinct from one whose value is
  // empty.
  EXPECT_EQ(Carregar(u"[A]\r\nsolta\r\n").Text(), u"[A]\r\nsolta\r\n\r\n");
}

TEST(MemIniFile, RefusesWhatCouldNotBeReadBackAsWritten) {
  TMemIniFile ini;
  // Each entry would change meaning on reading: a line break could start a section or another key,
  // "=" would move the split, a leading blank would be trimmed, ";" would make a comment and "]"
  // would close the header early.
  for (auto escrever : std::initializer_list<std::function<void()>>{
           [&] { ini.WriteString(u"A", u"k", u"linha 1\r\n[B]"); },
           [&] { ini.WriteString(u"A", u"k", u"linha\n"); },
           [&] { ini.WriteString(u"A", u"a=b", u"v"); },
           [&] { ini.WriteString(u"A", u"", u"v"); },
           [&] { ini.WriteString(u"A", u" k", u"v"); },
           [&] { ini.WriteString(u"A", u";k", u"v"); },
           [&] { ini.WriteString(u"A]", u"k", u"v"); },
       })
    EXPECT_NE(Falha(escrever).find(u"não pode ser gravado no INI"), std::u16string::npos);
  // The refusal comes before anything is stored: not even the section [A] was added.
  EXPECT_EQ(ini.Text(), u"");
}

// ---- Loading from INI text or from a file ----

class LerIniArquivo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modelo = (std::filesystem::temp_directory_path() / "tavro-ini-XXXXXX").string();
    // mkdtemp fills in the X characters through this pointer, so dir_ may be copied from modelo
    // only afterwards.
    ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
    dir_ = modelo;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_F(LerIniArquivo, IniTextWithByteEscapesKeepsEveryCharacter) {
  // Starts with content so that the check on "Velha" can show that loading replaces what was
  // there.
  TMemIniFile ini = Carregar(u"[Velha]\r\nk=1");
  LerIniArquivoOuString(u"[A]\r\nB=\\x41\r\nC=\\x4G \\xE7 日本\r\nD=\\x0D\\x0AE=5", ini);
  EXPECT_FALSE(ini.SectionExists(u"Velha"));
  EXPECT_EQ(ini.ReadString(u"A", u"B", {}), u"A");
  // "\x4G" has only one hex digit and stays as typed, \xE7 becomes ç, and characters beyond one
  // byte pass through unharmed.
  EXPECT_EQ(ini.ReadString(u"A", u"C", {}), u"\\x4G ç 日本");
  // An escaped line break splits the text like a real one.
  EXPECT_EQ(ini.ReadString(u"A", u"D", {}), u"");
  // \x0D\x0A cut "D=...E=5" in two, which leaves D empty and makes E a key of its own.
  EXPECT_EQ(ini.ReadString(u"A", u"E", {}), u"5");
}

TEST_F(LerIniArquivo, FileNameLoadsTheFileWithItsByteOrderMark) {
  const std::string utf8 = dir_ + "/utf8.ini", ansi = dir_ + "/ansi.ini";
  std::ofstream(utf8, std::ios::binary) << "\xEF\xBB\xBF[Cedente]\r\nNome=A\xC3\xA7\xC3\xA3o\r\n";
  // The same words as above in Windows-1252, without a mark and with bare LF, must read alike.
  std::ofstream(ansi, std::ios::binary) << "[Cedente]\nNome=A\xE7\xE3o\n";
  for (const std::string& arquivo : {utf8, ansi}) {
    TMemIniFile ini;
    LerIniArquivoOuString(FromUtf8(arquivo), ini);
    EXPECT_EQ(ini.ReadString(u"Cedente", u"Nome", {}), u"Ação") << arquivo;
  }
}

TEST_F(LerIniArquivo, NeitherIniTextNorAnExistingFileIsRefused) {
  TMemIniFile ini = Carregar(u"[Velha]\r\nk=1");
  const std::u16string ausente = FromUtf8(dir_ + "/nao-existe.ini");
  EXPECT_EQ(Falha([&] { LerIniArquivoOuString(ausente, ini); }), u"Arquivo: " + ausente + u" não encontrado.");
  // An existing directory is refused like a missing file.
  EXPECT_EQ(Falha([&] { LerIniArquivoOuString(FromUtf8(dir_), ini); }),
            u"Arquivo: " + FromUtf8(dir_) + u" não encontrado.");
  // None of these has the form of INI text or of a file name, 255 characters being one more than
  // StringIsAFile accepts, so the message speaks of the text and not of a file.
  for (const std::u16string& texto : {std::u16string(), std::u16string(u"<xml>"), std::u16string(255, u'a')})
    EXPECT_EQ(Falha([&] { LerIniArquivoOuString(texto, ini); }), u"String INI informada não é válida.");
  // Every refused load left the earlier content in place.
  EXPECT_TRUE(ini.SectionExists(u"Velha"));
}

}  // namespace
