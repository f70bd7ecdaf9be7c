#include "util/xmlhtml.h"

#include <utility>

#include "util/text.h"

namespace tavro {

namespace {

constexpr size_t npos = std::u16string::npos;

// In the order in which they are replaced: "&amp;" first, so "&amp;lt;" gives "&lt;" for a later
// replacement to find.
constexpr std::pair<std::u16string_view, std::u16string_view> kEntidades[] = {
    {u"&amp;", u"&"},       {u"&lt;", u"<"},        {u"&gt;", u">"},        {u"&quot;", u"\""},
    {u"&#39;", u"'"},       {u"&#45;", u"-"},       {u"&aacute;", u"á"},    {u"&Aacute;", u"Á"},
    {u"&acirc;", u"â"},     {u"&Acirc;", u"Â"},     {u"&atilde;", u"ã"},    {u"&Atilde;", u"Ã"},
    {u"&agrave;", u"à"},    {u"&Agrave;", u"À"},    {u"&eacute;", u"é"},    {u"&Eacute;", u"É"},
    {u"&ecirc;", u"ê"},     {u"&Ecirc;", u"Ê"},     {u"&iacute;", u"í"},    {u"&Iacute;", u"Í"},
    {u"&oacute;", u"ó"},    {u"&Oacute;", u"Ó"},    {u"&otilde;", u"õ"},    {u"&Otilde;", u"Õ"},
    {u"&ocirc;", u"ô"},     {u"&Ocirc;", u"Ô"},     {u"&uacute;", u"ú"},    {u"&Uacute;", u"Ú"},
    {u"&uuml;", u"ü"},      {u"&Uuml;", u"Ü"},      {u"&ccedil;", u"ç"},    {u"&Ccedil;", u"Ç"},
    {u"&apos;", u"'"},
};

// "&" first, so that the entities written after it are not escaped again.
constexpr std::pair<std::u16string_view, std::u16string_view> kEscapes[] = {
    {u"&", u"&amp;"}, {u"<", u"&lt;"}, {u">", u"&gt;"}, {u"\"", u"&quot;"}, {u"'", u"&#39;"},
};

// The tag search of AcharProximaTag over any kind of string, 0-based: the "<" and ">" of the tag,
// or false.
template <class Char>
bool LocalizarTag(std::basic_string_view<Char> s, size_t de, size_t& abre, size_t& fecha) {
  const size_t primeiro = s.find(Char('<'), de);
  if (primeiro == npos) return false;
  fecha = s.find(Char('>'), primeiro + 1);
  if (fecha == npos) return false;
  // The "<" nearest before the ">" opens the tag: "<<b>" is a lone "<" and the tag "<b>".
  abre = s.rfind(Char('<'), fecha);
  return true;
}

}  // namespace

std::u16string InternalStringReplace(std::u16string_view S, std::u16string_view OldPatern,
                                     std::u16string_view NewPattern) {
  return FastStringReplace(S, OldPatern, ZuvoStr(NewPattern), {rfReplaceAll});
}

std::u16string ParseText(std::string_view Texto, bool Decode, bool IsUTF8) {
  if (Decode) {
    std::u16string s = DecodeToString(Texto, IsUTF8);
    for (const auto& [entidade, caractere] : kEntidades) s = InternalStringReplace(s, entidade, caractere);
    return s;
  }
  std::u16string s = AnsiToNativeString(Texto);
  for (const auto& [caractere, entidade] : kEscapes) s = InternalStringReplace(s, caractere, entidade);
  return s;
}

bool XmlEhUTF8(std::u16string_view AXML) {
  const std::u16string inicio = LowerCase(Copy(AXML, 1, 50));
  const size_t encoding = inicio.find(u"encoding");
  return encoding != npos && inicio.find(u"utf-8", encoding + 8) != npos;
}

std::u16string ObtemDeclaracaoXML(std::u16string_view AXML) {
  const size_t abre = AXML.find(u"<?");
  if (abre == npos) return {};
  const size_t fecha = AXML.find(u"?>", abre + 2);
  if (fecha == npos) return {};
  return std::u16string(AXML.substr(abre, fecha + 2 - abre));
}

std::u16string RemoverDeclaracaoXML(std::u16string_view AXML, bool aTodas) {
  const std::u16string declaracao = ObtemDeclaracaoXML(AXML);
  if (declaracao.empty()) return std::u16string(AXML);
  if (aTodas) return FastStringReplace(AXML, declaracao, u"", {rfReplaceAll});
  return FastStringReplace(AXML, declaracao, u"", {});
}

std::u16string SeparaDados(std::u16string_view AString, std::u16string_view Chave, bool MantemChave,
                           bool PermitePrefixo, bool AIgnoreCase) {
  // Upper-casing keeps every position, so what is found in the search text is cut from AString.
  const std::u16string texto = AIgnoreCase ? AnsiUpperCase(AString) : std::u16string(AString);
  const std::u16string chave = AIgnoreCase ? AnsiUpperCase(Chave) : std::u16string(Chave);

  size_t inicio = npos;
  const std::u16string abre = u"<" + chave;
  for (size_t p = texto.find(abre); p != npos; p = texto.find(abre, p + 1)) {
    const size_t seguinte = p + abre.size();
    if (seguinte < texto.size() && (texto[seguinte] == u' ' || texto[seguinte] == u'>')) {
      inicio = p;
      break;
    }
  }

  if (inicio != npos) {
    // The closing tag is looked for from the start of the text, not from the opening tag. With
    // its ">" too, so that "</ab>" never closes "<a>".
    const size_t barra = texto.find(u"/" + chave + u">");
    if (barra != npos) {
      if (MantemChave) {
        const size_t fim = barra + chave.size() + 1;  // the closing ">"
        return fim >= inicio ? std::u16string(AString.substr(inicio, fim - inicio + 1)) : std::u16string();
      }
      const size_t conteudo = texto.find(u'>', inicio);
      // The character before "/" (the "<" of the closing tag) is not content.
      if (conteudo == npos || barra < conteudo + 2) return {};
      return std::u16string(AString.substr(conteudo + 1, barra - 1 - (conteudo + 1)));
    }
  }

  if (!PermitePrefixo) return {};
  const size_t doisPontos = AString.find(u":" + std::u16string(Chave));
  if (doisPontos == npos || doisPontos == 0) return {};
  const size_t menor = AString.rfind(u'<', doisPontos - 1);
  const size_t de = menor == npos ? 0 : menor + 1;
  const std::u16string prefixo(AString.substr(de, doisPontos - de));
  return SeparaDados(AString, prefixo + u":" + std::u16string(Chave), MantemChave, false, AIgnoreCase);
}

void AcharProximaTag(std::string_view ABinaryString, int64_t PosIni, std::string& ATag, int64_t& PosTag) {
  ATag.clear();
  PosTag = 0;
  size_t abre = 0, fecha = 0;
  const size_t de = PosIni < 1 ? 0 : static_cast<size_t>(PosIni - 1);
  if (!LocalizarTag(ABinaryString, de, abre, fecha)) return;
  PosTag = static_cast<int64_t>(abre) + 1;
  ATag = ABinaryString.substr(abre, fecha - abre + 1);
  for (char& c : ATag)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::u16string StripHTML(std::u16string_view AHTMLString) {
  // Tags are plain ASCII, so the text is searched as it is: no round trip through the ANSI code
  // page, which would turn every character outside it into "?".
  std::u16string s(AHTMLString);
  size_t de = 0, abre = 0, fecha = 0;
  while (LocalizarTag(std::u16string_view(s), de, abre, fecha)) {
    s.erase(abre, fecha - abre + 1);
    de = abre;
  }
  return s;
}

}  // namespace tavro
