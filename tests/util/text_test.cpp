#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "util/text.h"

using namespace tavro;
using namespace std::string_literals;

TEST(TextBasics, CopyIsSafePastTheEnd) {
  EXPECT_EQ(Copy(u"ABCDEF", 2, 3), u"BCD");
  EXPECT_EQ(Copy(u"ABC", 3, 10), u"C");
  EXPECT_EQ(Copy(u"ABC", 4, 1), u"");
  EXPECT_EQ(Copy(u"ABC", 0, 2), u"AB");
  EXPECT_EQ(Copy(u"ABC", 1, -1), u"");
}

TEST(TextBasics, Cp1252RoundTrip) {
  EXPECT_EQ(NativeStringToAnsi(u"ç€"), std::string("\xE7\x80"));
  EXPECT_EQ(AnsiToNativeString("\xE7\x80"), u"ç€");
  EXPECT_EQ(NativeStringToAnsi(u"a\u4E2Db"), "a?b");
}

// ---------------------------------------------------------------------------------------------
// Fixed-width filling: the rule behind every record field.

TEST(TextFill, PadAndPoemZeros) {
  struct Case {
    u16string got, want;
  };
  const Case cases[] = {
      {PadLeft(u"12345", 3, u'0'), u"123"},  // keeps the leftmost digits
      {PadRight(u"ABCDEF", 4), u"ABCD"},
      {PadLeft(u"", 3, u'0'), u"000"},
      {PadLeft(u"7", 4, u'0'), u"0007"},
      {PadRight(u"AB", 5), u"AB   "},
      {PadRight(u"AB", 5, u'*'), u"AB***"},
      {PadLeft(u"ABC", 3), u"ABC"},
      {PadLeft(u"ABC", 0), u""},
      {PadRight(u"ABC", -2), u""},
      {PadLeft(u"ação", 6), u"  ação"},  // widths count UTF-16 units, not bytes
      {Poem_Zeros(u" 12 ", 5), u"00012"},
      {Poem_Zeros(u"\t12\r\n", 4), u"0012"},
      {Poem_Zeros(u"123456", 3), u"123"},
      {Poem_Zeros(u"", 2), u"00"},
      {Poem_Zeros(int64_t{42}, 5), u"00042"},
      {Poem_Zeros(-5, 5), u"000-5"},
      {Poem_Zeros(123456, 3), u"123"},
      {Poem_Zeros(150, 2), u"15"},
      {Poem_Zeros(0, 3), u"000"},
      {Poem_Zeros(7, 0), u""},
      {Poem_Zeros(INT64_MIN, 21), u"0-9223372036854775808"},
      {Space(3), u"   "},
      {Space(-1), u""},
      {LeftStrNativeString(u"ABCDEF", 2), u"AB"},
      {LeftStrNativeString(u"AB", 9), u"AB"},
      {LeftStrNativeString(u"AB", 0), u""},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
  EXPECT_EQ(LengthNativeString(u"ação"), 4);
  EXPECT_EQ(LengthNativeString(u""), 0);
}

// ---------------------------------------------------------------------------------------------

TEST(TextCleanUp, RemovalAndLineBreaks) {
  struct Case {
    u16string got, want;
  };
  const Case cases[] = {
      {RemoveString(u"-", u"12-34-5"), u"12345"},
      {RemoveString(u"aa", u"aaaaa"), u"a"},  // left to right, no overlap
      {RemoveString(u"", u"abc"), u"abc"},
      {RemoveString(u"x", u""), u""},
      {RemoveString(u"A", u"aAa"), u"aa"},
      {RemoverEspacosDuplos(u"  RUA   DAS  FLORES  "), u"RUA DAS FLORES"},
      {RemoverEspacosDuplos(u"\tA  \t  B\r\n"), u"A \t B"},  // only U+0020 runs collapse inside
      {RemoverEspacosDuplos(u"   "), u""},
      {RemoveZerosEsquerda(u"000"), u"0"},
      {RemoveZerosEsquerda(u"0012"), u"12"},
      {RemoveZerosEsquerda(u"00A"), u"A"},
      {RemoveZerosEsquerda(u""), u""},
      {RemoveZerosEsquerda(u" 01"), u" 01"},
      {RemoveZerosEsquerda(u"100"), u"100"},
      {RemoverQuebraLinhaFinal(u"a\r\nb\r\n\r\n"), u"a\r\nb\r\n"},  // only one pair goes
      {RemoverQuebraLinhaFinal(u"a\n"), u"a\n"},                     // CR LF by default
      {RemoverQuebraLinhaFinal(u"\n", u"\r\n"), u"\n"},              // shorter than the break
      {RemoverQuebraLinhaFinal(u"a|b|", u"|"), u"a|b"},
      {ChangeLineBreak(u"a\r\nb\rc\nd", u";"), u"a;b;c;d"},
      {ChangeLineBreak(u"a\r\r\nb", u"\n"), u"a\n\nb"},
      {ChangeLineBreak(u"a\nb\r\n", u"\r\n"), u"a\r\nb\r\n"},
      {ChangeLineBreak(u"a\nb", u""), u"ab"},
      {ChangeLineBreak(u"\r\n\r\n", u";"), u"\r\n\r\n"},  // nothing but breaks: unchanged
      {ChangeLineBreak(u" \n ", u";"), u" \n "},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// ---------------------------------------------------------------------------------------------

// Digits alone are found a word of four units at a time, the last word overlapping: every length
// from none to past three words, with each unit in turn replaced by the units either side of the
// digits, a unit whose low byte is a digit's, and a full-width digit.
TEST(TextClasses, DigitsAloneAreFoundWhereverAnotherUnitLies) {
  EXPECT_TRUE(SoAlgarismos(u""));
  for (size_t n = 1; n <= 13; ++n) {
    std::u16string digitos;
    for (size_t i = 0; i < n; ++i) digitos.push_back(static_cast<char16_t>(u'0' + (i * 7) % 10));
    EXPECT_TRUE(SoAlgarismos(digitos)) << n;
    EXPECT_TRUE(StrIsNumber(digitos)) << n;
    for (size_t i = 0; i < n; ++i)
      for (const char16_t outro : {u'/', u':', u' ', u'\0', char16_t{0x0135}, char16_t{0xFF11}}) {
        std::u16string texto = digitos;
        texto[i] = outro;
        EXPECT_FALSE(SoAlgarismos(texto)) << n << " " << i << " " << static_cast<int>(outro);
        EXPECT_FALSE(StrIsNumber(texto)) << n << " " << i << " " << static_cast<int>(outro);
      }
  }
}

TEST(TextClasses, PredicatesAndFilters) {
  EXPECT_FALSE(StrIsNumber(u""));
  EXPECT_TRUE(StrIsAlphaNum(u""));
  EXPECT_TRUE(StrIsHexa(u""));
  EXPECT_TRUE(StrIsNumber(u"0123456789"));
  EXPECT_FALSE(StrIsNumber(u"12 3"));
  EXPECT_FALSE(StrIsNumber(u"-1"));
  EXPECT_FALSE(StrIsNumber(u"１２"));  // full-width digits are not digits here
  EXPECT_TRUE(StrIsAlphaNum(u"Abc123"));
  EXPECT_FALSE(StrIsAlphaNum(u"Ação"));
  EXPECT_TRUE(StrIsHexa(u"09afAF"));
  EXPECT_FALSE(StrIsHexa(u"0G"));

  EXPECT_TRUE(CharIsAlpha(u'z'));
  EXPECT_FALSE(CharIsAlpha(u'é'));
  EXPECT_FALSE(CharIsAlpha(u'1'));
  EXPECT_TRUE(CharIsNum(u'9'));
  EXPECT_FALSE(CharIsNum(u'٣'));  // Arabic-Indic three
  EXPECT_TRUE(CharIsAlphaNum(u'Q'));
  EXPECT_FALSE(CharIsAlphaNum(u'_'));
  EXPECT_TRUE(CharIsHexa(u'f'));
  EXPECT_FALSE(CharIsHexa(u'g'));

  EXPECT_EQ(OnlyNumber(u"A-1.2/3"), u"123");
  EXPECT_EQ(OnlyNumber(u"１2٣4"), u"24");
  EXPECT_EQ(OnlyNumber(u"abc"), u"");
  // Only a mask goes: a letter stays for the caller to refuse.
  EXPECT_EQ(SemMascara(u" 12.345.678/0001-90 "), u"12345678000190");
  EXPECT_EQ(SemMascara(u"111.444.777-3A"), u"1114447773A");
  EXPECT_EQ(OnlyAlphaNum(u"Ação 1"), u"Ao1");
  EXPECT_EQ(OnlyAlphaNum(u"12.345-X/ç"), u"12345X");
  const TSysCharSet digitsAndDash(u"0123456789-\u0100");  // U+0100 cannot be a member
  EXPECT_EQ(OnlyCharsInSet(u"(11) 9876-5432 \u0100", digitsAndDash), u"119876-5432");
  EXPECT_EQ(OnlyCharsInSet(u"çÇ", TSysCharSet(u"ç")), u"ç");
  EXPECT_EQ(OnlyCharsInSet(u"abc", TSysCharSet()), u"");
}

// ---------------------------------------------------------------------------------------------
// Accent removal: what a remittance looks like when the component strips accents.

TEST(TextAccents, TiraAcentos) {
  struct Case {
    u16string in, want;
  };
  const Case cases[] = {
      {u"AÇÃO nº 5", u"ACAO n  5"},  // the ordinal becomes a blank beside the blank
      {u"a\tb", u"a b"},
      {u"L1\r\nL2\n\bX", u"L1\r\nL2\n\bX"},  // BS, LF and CR survive
      {u"a\u4E2Db", u"a?b"},                 // not in the code page
      {u"\U0001F600", u"??"},                // one "?" per UTF-16 unit: the width is kept
      {u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß", u"AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbB"},
      {u"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ", u"aaaaaaaceeeeiiiionooooo/0uuuuyby"},
      {u"1ª 2° R$ 3€ Š\u00A0“x”", u"1  2  R$ 3     x "},  // bytes 0x80-0xBF: blanks
      {u"\u0081|\u0080|\u007F|\u0000|\u001B"s, u" |?| | | "s},  // NUL is a control byte too
      {u"", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(TiraAcentos(c.in), c.want) << ToUtf8(c.in);

  EXPECT_EQ(TiraAcento('\xE7'), 'c');
  EXPECT_EQ(TiraAcento('\xC7'), 'C');
  EXPECT_EQ(TiraAcento('\xD8'), '0');
  EXPECT_EQ(TiraAcento('\xBA'), '\xBA');  // below 0xC0: unchanged
  EXPECT_EQ(TiraAcento('a'), 'a');
}

// The direct UTF-16 pass must agree with the byte-wise definition over every UTF-16 unit.
TEST(TextAccents, AgreesWithAnsiRoundTrip) {
  for (uint32_t u = 0; u <= 0xFFFF; ++u) {
    const char16_t c = static_cast<char16_t>(u);
    const unsigned char b = static_cast<unsigned char>(TiraAcento(NativeStringToAnsi(u16string(1, c))[0]));
    const char16_t want = (b == 8 || b == 10 || b == 13 || (b >= 32 && b <= 126)) ? b : u' ';
    ASSERT_EQ(TiraAcentos(u16string(1, c)), u16string(1, want)) << "U+" << std::hex << u;
    u16string noLugar(1, c);
    TiraAcentosNoLugar(noLugar);
    ASSERT_EQ(noLugar, u16string(1, want)) << "U+" << std::hex << u;
  }
}

// ---------------------------------------------------------------------------------------------

// Lines of every length around the vector's 16 bytes, plain or with one byte of the code page's
// upper half at the start, the middle or the end (the last vector overlaps the one before it),
// into a destination that held a longer text before.
TEST(TextCodePages, AnsiLinesOfEveryWidth) {
  for (const size_t n : {size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{31}, size_t{32}, size_t{33},
                         size_t{400}, size_t{401}}) {
    for (const size_t alto : {n, size_t{0}, n / 2, n - 1}) {
      // A byte the code page places elsewhere (0x80-0x9F), or one that is its own unit.
      for (const auto& [byte, unidade] : {std::pair{'\x80', u'\u20AC'}, std::pair{'\x9F', u'\u0178'},
                                         std::pair{'\xE7', u'\u00E7'}}) {
        std::string bytes;
        u16string want;
        for (size_t i = 0; i < n; ++i) {
          const char c = static_cast<char>(' ' + i % 95);
          bytes.push_back(i == alto ? byte : c);
          want.push_back(i == alto ? unidade : static_cast<char16_t>(c));
        }
        u16string destino(500, u'#');
        AnsiToNativeString(bytes, destino);
        ASSERT_EQ(destino, want) << n << " bytes, high byte at " << alto;
        ASSERT_EQ(AnsiToNativeString(bytes), want) << n << " bytes, high byte at " << alto;
      }
    }
  }
}

// Every byte at every place of texts of every width up to past two vectors, as its unit.
TEST(TextCodePages, AnsiParaUnidadesDeCadaByte) {
  for (size_t n = 0; n <= 40; ++n) {
    for (int deslocamento = 0; deslocamento < 256; deslocamento += 7) {
      std::string bytes;
      u16string want;
      for (size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>((i * 37 + static_cast<size_t>(deslocamento)) & 0xFF);
        bytes.push_back(static_cast<char>(b));
        want.push_back(AnsiParaUnidade(b));
      }
      u16string unidades(n, u'#');
      AnsiParaUnidades(reinterpret_cast<const unsigned char*>(bytes.data()), n, unidades.data());
      ASSERT_EQ(unidades, want) << n << " bytes from " << deslocamento;
    }
  }
}

TEST(TextCodePages, AnsiAndUtf8) {
  EXPECT_EQ(AnsiToNativeString(NativeStringToAnsi(u"ç€ÿŸ")), u"ç€ÿŸ");
  EXPECT_EQ(NativeStringToAnsi(u"\u0081\u0080"), std::string("\x81?"));
  EXPECT_EQ(NativeStringToUTF8(u"ç€"), std::string("\xC3\xA7\xE2\x82\xAC"));

  struct Case {
    std::string bytes;
    u16string want;
  };
  const Case utf8[] = {
      {"a\xC3\xA7\xC3\xA3o", u"ação"},
      {"\xE2\x82\xAC", u"€"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
      {"", u""},
      // Not UTF-8: read as ANSI, so an ANSI return file keeps its accents.
      {"a\xE7\xE3o", u"ação"},
      {"\xC0\xAF", u"À¯"},          // overlong form
      {"\xED\xA0\x80", u"í\u00A0€"},  // encoded surrogate
      {"ok\xC3", u"okÃ"},           // cut sequence
      {"\xF4\x90\x80\x80", u"ô\u0090€€"},  // above U+10FFFF
  };
  for (const auto& c : utf8) {
    EXPECT_EQ(UTF8ToNativeString(c.bytes), c.want) << c.bytes;
    EXPECT_EQ(DecodeToString(c.bytes, true), c.want) << c.bytes;
  }
  EXPECT_EQ(DecodeToString("\xC3\xA7", false), u"Ã§");
  EXPECT_EQ(AnsiChr(0xE7), '\xE7');
}

TEST(TextCodePages, AnsiUpperCaseKeepsLength) {
  EXPECT_EQ(AnsiUpperCase(u"ação ÿ ı µ ő ſ ж ά ς x1"), u"AÇÃO Ÿ I \u039C Ő S Ж \u0386 \u03A3 X1");
  EXPECT_EQ(AnsiUpperCase(u"ÇÃO×÷ß"), u"ÇÃO×÷ß");
}

// ---------------------------------------------------------------------------------------------

TEST(TextSearch, PositionsAndCounts) {
  EXPECT_FALSE(MatchText(u"abc", {u"ABC"}));
  EXPECT_TRUE(MatchText(u"abc", {u"x", u"abc"}));
  EXPECT_FALSE(MatchText(u"abc", {}));
  EXPECT_FALSE(MatchText(u"abc", {u"abc "}));

  EXPECT_EQ(PosLast(u"a", u"banana"), 6);
  EXPECT_EQ(PosLast(u"an", u"banana"), 4);
  EXPECT_EQ(PosLast(u"x", u"banana"), 0);
  EXPECT_EQ(PosLast(u"", u"banana"), 0);

  EXPECT_EQ(CountStr(u"aaa", u"aa"), 2);
  EXPECT_EQ(CountStr(u"a;b;c", u";"), 2);
  EXPECT_EQ(CountStr(u"abc", u""), 0);
  EXPECT_EQ(CountStr(u"", u"a"), 0);

  EXPECT_EQ(PosExA("ab", "abcab", 1), 1);
  EXPECT_EQ(PosExA("ab", "abcab", 2), 4);
  EXPECT_EQ(PosExA("ab", "abcab", 4), 4);
  EXPECT_EQ(PosExA("ab", "abcab", 5), 0);
  EXPECT_EQ(PosExA("ab", "abcab", 99), 0);
  EXPECT_EQ(PosExA("ab", "abcab", 0), 1);
  EXPECT_EQ(PosExA("", "abc", 1), 0);

  EXPECT_EQ(FindDelimiterInText(u"a|b;c"), u';');  // the list order decides
  EXPECT_EQ(FindDelimiterInText(u"a|b,c"), u',');
  EXPECT_EQ(FindDelimiterInText(u"abc"), u' ');
  EXPECT_EQ(FindDelimiterInText(u"a\tb;c", u"\t;"), u'\t');
}

TEST(TextSearch, RetornarConteudoEntre) {
  EXPECT_EQ(RetornarConteudoEntre(u"x<b>12</b>y", u"<b>", u"</b>", false), u"12");
  EXPECT_EQ(RetornarConteudoEntre(u"x<b>12</b>y", u"<b>", u"</b>", true), u"<b>12</b>");
  EXPECT_EQ(RetornarConteudoEntre(u"x[1]y[2]", u"[", u"]", false), u"1");
  EXPECT_EQ(RetornarConteudoEntre(u"no start", u"[", u"]", false), u"");
  EXPECT_EQ(RetornarConteudoEntre(u"a[1", u"[", u"]", false), u"");
  EXPECT_EQ(RetornarConteudoEntre(u"a[1", u"[", u"]", true), u"");
  EXPECT_EQ(RetornarConteudoEntre(u"a]b[", u"[", u"]", false), u"");  // only an end before the start
  // Markers that share characters: the content is not lost to an end found inside the start.
  EXPECT_EQ(RetornarConteudoEntre(u"nome \"ABC\" fim", u"\"", u"\"", true), u"\"ABC\"");
  EXPECT_EQ(RetornarConteudoEntre(u"<tag>v>", u"<tag>", u">", true), u"<tag>v>");
  EXPECT_EQ(RetornarConteudoEntre(u"<tag>v>", u"<tag>", u">", false), u"v");
}

// ---------------------------------------------------------------------------------------------

namespace {
std::vector<u16string> Lines(const TStringList& l) { return std::vector<u16string>(l.begin(), l.end()); }
}  // namespace

TEST(TextSplit, QuebrarLinha) {
  struct Case {
    u16string line;
    std::vector<u16string> fields;
  };
  const Case cases[] = {
      {u"a;'b;c';;d;", {u"a", u"b;c", u"", u"d", u""}},
      {u"", {}},
      {u";", {u"", u""}},
      {u"a; \t b ;c", {u"a", u"b ", u"c"}},  // blanks after a delimiter are dropped, before it kept
      {u" a", {u" a"}},
      {u"'it''s';x", {u"it's", u"x"}},
      {u"'open;x", {u"open;x"}},       // no closing quote: the rest of the line
      {u"'q'tail;x", {u"q", u"tail", u"x"}},  // text after a closing quote is the next field
      {u"a;b; ", {u"a", u"b"}},
  };
  TStringList list;
  for (const auto& c : cases) {
    list.Add(u"stale");
    QuebrarLinha(c.line, list, u'\'', u';');
    EXPECT_EQ(Lines(list), c.fields) << ToUtf8(c.line);
  }
}

TEST(TextSplit, AddDelimitedTextToList) {
  TStringList list;
  list.Add(u"kept");
  EXPECT_EQ(AddDelimitedTextToList(u"a| b |\"x|\"\"y\"|", u'|', list, u'"'), 4);
  EXPECT_EQ(Lines(list), (std::vector<u16string>{u"kept", u"a", u" b ", u"x|\"y", u""}));
  EXPECT_EQ(AddDelimitedTextToList(u"", u'|', list, u'"'), 0);
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(AddDelimitedTextToList(u"||", u'|', list, u'"'), 3);
  EXPECT_EQ(list.Count(), 8);
}

// ---------------------------------------------------------------------------------------------

TEST(TextReplace, FastStringReplace) {
  const TReplaceFlags all{rfReplaceAll}, allNoCase{rfReplaceAll, rfIgnoreCase}, noCase{rfIgnoreCase};
  struct Case {
    u16string got, want;
  };
  const Case cases[] = {
      {FastStringReplace(u"abc", u"", u"x", all), u"abc"},
      {FastStringReplace(u"", u"a", u"x", all), u""},
      {FastStringReplace(u"XaX", u"x", u"y", allNoCase), u"yay"},
      {FastStringReplace(u"XaX", u"x", u"y", all), u"XaX"},
      {FastStringReplace(u"XaX", u"X", u"y", {}), u"yaX"},  // first occurrence only
      {FastStringReplace(u"XaX", u"x", u"y", noCase), u"yaX"},
      {FastStringReplace(u"aaa", u"aa", u"b", all), u"ba"},
      {FastStringReplace(u"a.b.c", u".", u"", all), u"abc"},
      {FastStringReplace(u"a.b.c", u".", u"<->", all), u"a<->b<->c"},
      {FastStringReplace(u"1/2/3", u"/", u"-", allNoCase), u"1-2-3"},
      {FastStringReplace(u"Ação AÇÃO", u"ção", u"cao", allNoCase), u"Acao Acao"},
      {FastStringReplace(u"Abc", u"B", u"Xy", noCase), u"AXyc"},  // inserted as given
      {FastStringReplace(u"abc", u"abcd", u"x", all), u"abc"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;

  // Many matches: the position list outgrows its first block.
  u16string many, want;
  for (int i = 0; i < 1000; ++i) {
    many += u"ab;";
    want += u"ab\r\n";
  }
  EXPECT_EQ(FastStringReplace(many, u";", u"\r\n", all), want);
}

// Every numeric field of a return record and many codes a host gives are read here: the short
// numbers by one path, those whose 19 digits may leave 64 bits by the bounded one.
TEST(TextNumbers, TryStrToInt64AcceptsOnlyWholeNumbersThatFit) {
  struct Case {
    std::u16string_view texto;
    bool aceito;
    int64_t valor;
  };
  const Case casos[] = {
      {u"0", true, 0},
      {u"09", true, 9},
      {u"  42 ", true, 42},
      {u"+7", true, 7},
      {u"-5", true, -5},
      {u"+-3", true, -3},
      {u"999999999999999999", true, 999999999999999999},
      {u"-999999999999999999", true, -999999999999999999},
      {u"000000000000000000123", true, 123},
      {u"9223372036854775807", true, INT64_MAX},
      {u"-9223372036854775808", true, INT64_MIN},
      {u"9223372036854775808", false, 0},
      {u"-9223372036854775809", false, 0},
      {u"99999999999999999999", false, 0},
      {u"0000000000000000000123", false, 0},
      {u"", false, 0},
      {u"   ", false, 0},
      {u"-", false, 0},
      {u"+", false, 0},
      {u"-+1", false, 0},
      {u"1 2", false, 0},
      {u"12a", false, 0},
      {u"1.5", false, 0},
      {u"\uFF11", false, 0},  // a fullwidth digit is no digit of a record
      {u"12345678901234567a", false, 0},
  };
  for (const Case& c : casos) {
    int64_t v = -1;
    EXPECT_EQ(TryStrToInt64(c.texto, v), c.aceito) << std::string(c.texto.begin(), c.texto.end());
    if (c.aceito) {
      EXPECT_EQ(v, c.valor) << std::string(c.texto.begin(), c.texto.end());
    }
  }
}

// Every unit up to the blank goes from both ends, and nothing between; a text with none at either
// end comes back as the same view.
TEST(TextBasics, TrimViewDropsEveryUnitUpToTheBlankAtEitherEndOnly) {
  const struct {
    std::u16string texto, aparado;
  } casos[] = {{u"", u""},        {u" ", u""},           {u"\t\r\n \x01\x1F", u""}, {u"DM", u"DM"},
               {u" DM", u"DM"},   {u"DM ", u"DM"},       {u"\x01" u"DM\x1F", u"DM"}, {u" D M\t", u"D M"},
               {u"\u00e7", u"\u00e7"}, {u"!\x20", u"!"}};
  for (const auto& c : casos) EXPECT_EQ(TrimView(c.texto), c.aparado) << c.texto.size();
  const std::u16string semBrancos = u"DS";
  EXPECT_EQ(TrimView(semBrancos).data(), semBrancos.data());
  const std::u16string comBrancos = u"  DS ";
  EXPECT_EQ(TrimView(comBrancos).data(), comBrancos.data() + 2);
}
