// XML and HTML text work without a parser, and the older names the forwarding module keeps.
#include <gtest/gtest.h>

#include <string>

#include "util/text.h"
#include "util/xmlhtml.h"
#include "util/zuvoutil.h"

using namespace tavro;

namespace {

// Decoding runs on its own output: "&amp;lt;" becomes "&lt;" and then "<". Entity names are
// case-sensitive, so "&AMP;" stays.
TEST(XmlHtml, ParseTextDecodesEntitiesInSequenceAndEncodesTheFiveSpecials) {
  struct Caso {
    std::string bytes;
    // Tells how to read the bytes: "ç" is the pair C3 A7 in UTF-8 and the single byte E7
    // otherwise.
    bool utf8;
    std::u16string esperado;
  } decodificar[] = {
      {"a &amp;lt; b", true, u"a < b"},
      {"&AMP;", true, u"&AMP;"},
      {"&quot;x&#39;&apos;&#45;&gt;", true, u"\"x''->"},
      {"a&ccedil;&atilde;o &Eacute; &uuml;", true, u"ação É ü"},
      {"\xC3\xA7&amp;", true, u"ç&"},
      {"\xE7&amp;", false, u"ç&"},
  };
  for (const Caso& c : decodificar)
    EXPECT_EQ(ToUtf8(ParseText(c.bytes, true, c.utf8)), ToUtf8(c.esperado)) << c.bytes;
  // The "&" of the entities just written must not be encoded again, or "<" would end up as
  // "&amp;lt;".
  EXPECT_EQ(ParseText("a<b & \"c\" 'd'", false), u"a&lt;b &amp; &quot;c&quot; &#39;d&#39;");
  EXPECT_EQ(ParseText("\xE7&", false), u"ç&amp;");
}

TEST(XmlHtml, DeclarationIsFoundAndRemoved) {
  EXPECT_TRUE(XmlEhUTF8(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"));
  EXPECT_FALSE(XmlEhUTF8(u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>"));
  // An encoding named only after some fifty characters of comment does not count, and neither do
  // the bare words without a declaration.
  EXPECT_FALSE(XmlEhUTF8(u"<!-- uma observação que empurra tudo para longe --><?xml encoding=\"utf-8\"?>"));
  EXPECT_FALSE(XmlEhUTF8(u"utf-8 encoding"));

  const std::u16string estilo = u"<?xml-stylesheet href=\"a.xsl\"?>";
  // Any block from "<?" to "?>" is taken, even a stylesheet instruction; one that never closes
  // gives empty text.
  EXPECT_EQ(ObtemDeclaracaoXML(estilo + u"<a/>"), estilo);
  EXPECT_EQ(ObtemDeclaracaoXML(u"<? sem fim"), u"");
  EXPECT_EQ(RemoverDeclaracaoXML(u"<a>x</a>"), u"<a>x</a>");
  EXPECT_EQ(RemoverDeclaracaoXML(u"<?p?><a/><?p?>"), u"<a/><?p?>");
  // The flag extends the removal from the leading block to the later ones.
  EXPECT_EQ(RemoverDeclaracaoXML(u"<?p?><a/><?p?>", true), u"<a/>");
}

TEST(XmlHtml, SeparaDadosFindsTheElementByItsName) {
  struct Caso {
    std::u16string xml, chave;
    // In order: keep the element's own tags in the result, accept a namespace prefix before the
    // name, ignore case. The name must match whole, so "a" skips "<ab>", and entities in the
    // content stay encoded.
    bool mantem, prefixo, ignoraCaixa;
    std::u16string esperado;
  } casos[] = {
      {u"<ab>1</ab><a>2</a>", u"a", false, true, true, u"2"},
      {u"<ab>1</ab><a>2</a>", u"a", true, true, true, u"<a>2</a>"},
      {u"<ab>1</ab><a>2</a>", u"A", false, true, false, u""},
      {u"<ab>1</ab><a>2</a>", u"A", false, true, true, u"2"},
      {u"<a b=1>x</a>", u"a", false, true, true, u"x"},
      {u"<a>x</a>", u"a", true, false, true, u"<a>x</a>"},
      {u"<a>x", u"a", false, false, true, u""},
      {u"<a/><a>y</a>", u"a", false, false, true, u"y"},
      {u"<ns:a>x</ns:a>", u"a", false, true, true, u"x"},
      {u"<r><ns:a>x</ns:a></r>", u"a", true, true, true, u"<ns:a>x</ns:a>"},
      {u"<ns:a>x</ns:a>", u"a", false, false, true, u""},
      {u":a", u"a", false, true, true, u""},
      {u"<Nome>Jo&atilde;o</Nome>", u"NOME", false, false, true, u"Jo&atilde;o"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ToUtf8(SeparaDados(c.xml, c.chave, c.mantem, c.prefixo, c.ignoraCaixa)), ToUtf8(c.esperado))
        << ToUtf8(c.xml) << " / " << ToUtf8(c.chave) << " mantém=" << c.mantem;
  EXPECT_EQ(ZuvoUtil::SeparaDados(u"<a>1</a>", u"a"), u"1");
}

TEST(XmlHtml, NextTagAndStrippedHtml) {
  std::string tag;
  // Starts at a value the search never gives, so the checks prove that it was written. Positions
  // count from 1, and 0 means no tag.
  int64_t pos = -1;
  AcharProximaTag("x<<B Class=1>y", 1, tag, pos);
  EXPECT_EQ(tag, "<b class=1>");
  EXPECT_EQ(pos, 3);
  // The "<" is at position 2, before the starting point, so nothing is found and the earlier tag
  // is cleared.
  AcharProximaTag("x<b>y", 3, tag, pos);
  EXPECT_EQ(tag, "");
  EXPECT_EQ(pos, 0);
  AcharProximaTag("a < b", 1, tag, pos);
  EXPECT_EQ(pos, 0);

  struct Caso {
    std::u16string html, texto;
  } casos[] = {
      {u"<p>Olá <b>mundo</b></p>", u"Olá mundo"},
      {u"a < b", u"a < b"},
      {u"<<b>x", u"<x"},
      {u"<p>1 &amp; 2</p>\r\n<br/>fim<", u"1 &amp; 2\r\nfim<"},
      {u"<i>日本 €</i>", u"日本 €"},
  };
  // Only complete tags go: a lone "<", line breaks and entities survive.
  for (const Caso& c : casos) EXPECT_EQ(ToUtf8(StripHTML(c.html)), ToUtf8(c.texto)) << ToUtf8(c.html);
}

TEST(XmlHtml, InternalStringReplaceReplacesEveryOccurrence) {
  EXPECT_EQ(InternalStringReplace(u"a-b-c", u"-", u"+"), u"a+b+c");
  EXPECT_EQ(InternalStringReplace(u"aBa", u"b", u"x"), u"aBa");
}

}  // namespace
