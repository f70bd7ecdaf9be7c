/*
 * Parses INI lines into an ordered list of sections, answers lookups by name and turns the list
 * back into text. SetStrings fills fSecoes; the reads of keys go through Valor, which points at
 * the stored text, and the typed ones convert that text on every call or fall back to the default.
 * Every write ends in WriteString, so its checks also hold for integers, booleans and dates. Only
 * text is stored, so floats and dates are understood by the regional settings in force when they
 * are read.
 */
#include "util/inifile.h"

#include <cmath>
#include <limits>

#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

bool MesmoNome(std::u16string_view a, std::u16string_view b) {
  // Different lengths settle the answer without building the two upper-case copies.
  return a.size() == b.size() && AnsiUpperCase(a) == AnsiUpperCase(b);
}

bool TemQuebra(std::u16string_view s) { return s.find_first_of(u"\r\n") != std::u16string_view::npos; }

int HexDigito(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Decimal, or hexadecimal after "$" or "0x", with an optional sign; within [minimo, maximo].
bool TextoParaInteiro(std::u16string_view texto, int64_t minimo, int64_t maximo, int64_t& out) {
  std::u16string s = Trim(texto);
  size_t i = 0;
  bool negativo = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negativo = s[i++] == u'-';
  int base = 10;
  // The sign comes before the prefix, so "-$1F" is -31 while "$-1F" fails at the "-".
  if (i < s.size() && s[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Empty text, a lone sign or a prefix with no digit after it is not a number.
  if (i >= s.size()) return false;
  // Accumulated as a negative number, so that the most negative value of the type fits too.
  const int64_t limite = negativo ? minimo : -maximo;
  int64_t valor = 0;
  for (; i < s.size(); ++i) {
    const int d = base == 16 ? HexDigito(s[i]) : (CharIsNum(s[i]) ? s[i] - u'0' : -1);
    if (d < 0) return false;
    // Tested before multiplying, so that the next step cannot overflow. The division truncates
    // towards zero: for the int maximum the limit is -2147483647, and with -214748364 accumulated
    // a digit 7 gives the bound -214748364 and passes, while a digit 8 gives -214748363 and is
    // refused.
    if (valor < (limite + d) / base) return false;
    valor = valor * base - d;
    if (valor < limite) return false;
  }
  out = negativo ? valor : -valor;
  return true;
}

}  // namespace

void TMemIniFile::SetStrings(const std::vector<std::u16string>& Lines) {
  fSecoes.clear();
  Secao* atual = nullptr;
  for (const std::u16string& original : Lines) {
    const std::u16string linha = Trim(original);
    if (linha.empty() || linha.front() == u';') continue;
    if (linha.size() >= 2 && linha.front() == u'[' && linha.back() == u']') {
      const std::u16string nome = Trim(std::u16string_view(linha).substr(1, linha.size() - 2));
      // The pointer is taken anew at each header because adding a section may move the others in
      // memory. Between headers only the keys of the current section grow, so it stays valid.
      atual = nullptr;
      for (Secao& s : fSecoes)
        if (MesmoNome(s.Nome, nome)) atual = &s;
      if (atual == nullptr) atual = &fSecoes.emplace_back(Secao{nome, {}});
      continue;
    }
    if (atual == nullptr) continue;
    // Later "=" signs belong to the value: "a=b=c" is the key "a" with the value "b=c".
    const size_t igual = linha.find(u'=');
    if (igual == std::u16string::npos)
      atual->Chaves.push_back(Chave{linha, {}, false});
    else
      atual->Chaves.push_back(Chave{Trim(std::u16string_view(linha).substr(0, igual)),
                                    Trim(std::u16string_view(linha).substr(igual + 1)), true});
  }
}

// Built from the parsed list, so skipped comments and the blanks trimmed at loading do not come
// back, and a section that was split in two is written once.
std::u16string TMemIniFile::Text() const {
  std::u16string out;
  for (const Secao& s : fSecoes) {
    out += u"[" + s.Nome + u"]\r\n";
    for (const Chave& c : s.Chaves) {
      out += c.Nome;
      if (c.TemValor) out += u"=" + c.Valor;
      out += u"\r\n";
    }
    out += u"\r\n";
  }
  return out;
}

const TMemIniFile::Secao* TMemIniFile::AcharSecao(std::u16string_view Section) const {
  for (const Secao& s : fSecoes)
    if (MesmoNome(s.Nome, Section)) return &s;
  return nullptr;
}

// The answer points into fSecoes and holds only until the content changes. The first key of that
// name decides: if it has no value the answer is null, even when a later duplicate has one.
const std::u16string* TMemIniFile::Valor(std::u16string_view Section, std::u16string_view Ident) const {
  const Secao* s = AcharSecao(Section);
  if (s == nullptr) return nullptr;
  for (const Chave& c : s->Chaves)
    if (MesmoNome(c.Nome, Ident)) return c.TemValor ? &c.Valor : nullptr;
  return nullptr;
}

bool TMemIniFile::SectionExists(std::u16string_view Section) const { return AcharSecao(Section) != nullptr; }

bool TMemIniFile::ValueExists(std::u16string_view Section, std::u16string_view Ident) const {
  return Valor(Section, Ident) != nullptr;
}

std::u16string TMemIniFile::ReadString(std::u16string_view Section, std::u16string_view Ident,
                                       std::u16string_view Default) const {
  const std::u16string* v = Valor(Section, Ident);
  return std::u16string(v ? std::u16string_view(*v) : Default);
}

int TMemIniFile::ReadInteger(std::u16string_view Section, std::u16string_view Ident, int Default) const {
  const std::u16string* v = Valor(Section, Ident);
  int64_t n = 0;
  // The range is checked before the narrowing below: "$FFFFFFFF" is 4294967295, above the int
  // maximum, and gives Default instead of wrapping to -1.
  if (v == nullptr ||
      !TextoParaInteiro(*v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), n))
    return Default;
  return static_cast<int>(n);
}

int64_t TMemIniFile::ReadInt64(std::u16string_view Section, std::u16string_view Ident, int64_t Default) const {
  const std::u16string* v = Valor(Section, Ident);
  int64_t n = 0;
  if (v == nullptr ||
      !TextoParaInteiro(*v, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), n))
    return Default;
  return n;
}

bool TMemIniFile::ReadBool(std::u16string_view Section, std::u16string_view Ident, bool Default) const {
  // The default travels as 1 or 0 and comes back unchanged for text that is no integer, such as
  // "true".
  return ReadInt64(Section, Ident, Default ? 1 : 0) != 0;
}

double TMemIniFile::ReadFloat(std::u16string_view Section, std::u16string_view Ident, double Default) const {
  const std::u16string* v = Valor(Section, Ident);
  double d = 0;
  if (v == nullptr || !TryStrToFloat(*v, d, FormatSettings()) || !std::isfinite(d)) return Default;
  return d;
}

TDateTime TMemIniFile::ReadDate(std::u16string_view Section, std::u16string_view Ident, TDateTime Default) const {
  const std::u16string* v = Valor(Section, Ident);
  TDateTime d = 0;
  if (v == nullptr || !TryStrToDate(*v, d, FormatSettings())) return Default;
  return d;
}

// All checks come before the first change, so a refused write leaves the content as it was. Ident
// is tested for emptiness before its first character is looked at.
void TMemIniFile::WriteString(std::u16string_view Section, std::u16string_view Ident, std::u16string_view Value) {
  // Written as it is, such a name or value would come back as another key, or split a section.
  if (TemQuebra(Section) || TemQuebra(Ident) || TemQuebra(Value) || Ident.empty() ||
      Ident.find(u'=') != std::u16string_view::npos || Section.find(u']') != std::u16string_view::npos ||
      Trim(Section) != Section || Trim(Ident) != Ident || Ident.front() == u';')
    throw Exception(ZuvoStr(Format(u"Valor não pode ser gravado no INI: [%s] %s", {Section, Ident})));
  Secao* secao = nullptr;
  for (Secao& s : fSecoes)
    if (MesmoNome(s.Nome, Section)) {
      secao = &s;
      break;
    }
  if (secao == nullptr) secao = &fSecoes.emplace_back(Secao{std::u16string(Section), {}});
  for (Chave& c : secao->Chaves)
    if (MesmoNome(c.Nome, Ident)) {
      c.Valor = Value;
      // A key loaded without "=" becomes an ordinary one here; without this flag Text would drop
      // the new value and the reads would ignore it.
      c.TemValor = true;
      return;
    }
  secao->Chaves.push_back(Chave{std::u16string(Ident), std::u16string(Value), true});
}

void TMemIniFile::WriteInteger(std::u16string_view Section, std::u16string_view Ident, int64_t Value) {
  WriteString(Section, Ident, IntToStr(Value));
}

void TMemIniFile::WriteBool(std::u16string_view Section, std::u16string_view Ident, bool Value) {
  WriteString(Section, Ident, Value ? u"1" : u"0");
}

void TMemIniFile::WriteDate(std::u16string_view Section, std::u16string_view Ident, TDateTime Value) {
  // ReadDate needs the same short date format to understand this text again.
  WriteString(Section, Ident, DateToStr(Value, FormatSettings()));
}

}  // namespace tavro
