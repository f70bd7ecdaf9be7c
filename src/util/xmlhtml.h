#pragma once
// Light XML and HTML text work without a parser: character entities, the XML declaration, the
// content of an element found by its tag name, and HTML tags stripped from a text. Tags are found
// by searching for "<" and ">". Positions are 1-based; nothing here raises.

#include <cstdint>
#include <string>
#include <string_view>

namespace tavro {

// Every occurrence of OldPatern replaced, case-sensitively; S unchanged when there is none.
std::u16string InternalStringReplace(std::u16string_view S, std::u16string_view OldPatern,
                                     std::u16string_view NewPattern);

// Decode: the bytes as text (UTF-8 when IsUTF8, else the ANSI code page) with the entities
// "&amp;", "&lt;", "&gt;", "&quot;", "&#39;", "&#45;", "&apos;" and the accented letters of
// Portuguese replaced by their characters, one entity after the other over the whole text (so
// "&amp;lt;" ends as "<"). Otherwise: the ANSI bytes as text with "&", "<", ">", the double quote
// and the apostrophe written as entities.
std::u16string ParseText(std::string_view Texto, bool Decode = true, bool IsUTF8 = true);

// "encoding" and, after it, "utf-8" within the first 50 characters, in any case.
bool XmlEhUTF8(std::u16string_view AXML);
// The first processing instruction, from "<?" to the first "?>" after it; empty when none.
std::u16string ObtemDeclaracaoXML(std::u16string_view AXML);
// The text without that instruction (its first occurrence, or with aTodas every one).
std::u16string RemoverDeclaracaoXML(std::u16string_view AXML, bool aTodas = false);

// The content of the first element named Chave: "<Chave" followed by a blank or ">" opens it,
// the first "</Chave>" of the text closes it. MantemChave keeps both tags in the result.
// PermitePrefixo looks for a prefixed name ("<ns:Chave>") when the plain one gives nothing.
// AIgnoreCase compares tag names in upper case. Empty when nothing is found.
std::u16string SeparaDados(std::u16string_view AString, std::u16string_view Chave, bool MantemChave = false,
                           bool PermitePrefixo = true, bool AIgnoreCase = true);

// The next tag at or after PosIni: the "<" nearest before the first ">" that follows a "<",
// through that ">", in lower case. PosTag is 0 when there is none; ATag is then empty.
void AcharProximaTag(std::string_view ABinaryString, int64_t PosIni, std::string& ATag, int64_t& PosTag);

// The text with every tag removed; text between tags, line breaks and entities stay, and so do
// a "<" without a later ">" and everything after it.
std::u16string StripHTML(std::u16string_view AHTMLString);

}  // namespace tavro
