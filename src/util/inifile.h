#pragma once
// An INI text held in memory: sections of "key=value" lines, read and written without touching
// the disk. The component keeps its configuration and batches of titles in this form.
//
// Loading: every line is trimmed; empty lines and lines starting with ";" are skipped; "[name]"
// opens a section; "key = value" adds a key (blanks around the first "=" removed); a line without
// "=" is a key without value. Lines before the first section belong to none and are dropped.
// Section and key names are compared without regard to case. A section that appears twice is
// one section; of two equal keys the first one counts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/types.h"

namespace tavro {

class TMemIniFile {
 public:
  // Replaces the whole content.
  void SetStrings(const std::vector<std::u16string>& Lines);
  void Clear() { fSecoes.clear(); }

  // Each section in order: "[name]", one "key=value" line per key (a key without value alone),
  // then an empty line; every line followed by CR LF.
  std::u16string Text() const;

  bool SectionExists(std::u16string_view Section) const;
  // False for a key without value, whose reads give the default.
  bool ValueExists(std::u16string_view Section, std::u16string_view Ident) const;

  // Every read answers Default when the key is missing or has no value; the typed reads also
  // when the value does not convert.
  std::u16string ReadString(std::u16string_view Section, std::u16string_view Ident,
                            std::u16string_view Default) const;
  // Decimal, or hexadecimal after "$" or "0x"; a value outside the type's range does not convert.
  int ReadInteger(std::u16string_view Section, std::u16string_view Ident, int Default) const;
  int64_t ReadInt64(std::u16string_view Section, std::u16string_view Ident, int64_t Default) const;
  // An integer, non-zero meaning true.
  bool ReadBool(std::u16string_view Section, std::u16string_view Ident, bool Default) const;
  // With the decimal separator of the regional settings.
  double ReadFloat(std::u16string_view Section, std::u16string_view Ident, double Default) const;
  // In the short date format of the regional settings.
  TDateTime ReadDate(std::u16string_view Section, std::u16string_view Ident, TDateTime Default) const;

  // The key's first occurrence takes the value; a new key goes to the end of its section, a new
  // section to the end of the text. A name or value that could not be read back as written (a
  // line break anywhere, "=" in a key, "]" in a section name, blanks around a name) is refused.
  void WriteString(std::u16string_view Section, std::u16string_view Ident, std::u16string_view Value);
  void WriteInteger(std::u16string_view Section, std::u16string_view Ident, int64_t Value);
  // "1" or "0".
  void WriteBool(std::u16string_view Section, std::u16string_view Ident, bool Value);
  // In the short date format; 0 comes out as 30 December 1899.
  void WriteDate(std::u16string_view Section, std::u16string_view Ident, TDateTime Value);

 private:
  struct Chave {
    std::u16string Nome;
    std::u16string Valor;
    bool TemValor = false;
  };
  struct Secao {
    std::u16string Nome;
    std::vector<Chave> Chaves;
  };

  const Secao* AcharSecao(std::u16string_view Section) const;
  // The value of a key that has one, or null.
  const std::u16string* Valor(std::u16string_view Section, std::u16string_view Ident) const;

  std::vector<Secao> fSecoes;
};

}  // namespace tavro
