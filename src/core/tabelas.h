#pragma once
// The code tables of the bank layouts: occurrence codes and their kinds, descriptions, motives and
// remittance codes, written in a bank's file as constexpr arrays row by row as the bank's manual
// prints them, and looked up through these few functions. A layout states its rows; how a row is
// found lives here once.

#include <span>
#include <string>
#include <string_view>

#include "core/enums.h"

namespace tavro {

// An occurrence code of a return file (or of a remittance) and the kind it stands for.
struct CodigoTipo {
  int codigo;
  TZuvoTipoOcorrencia tipo;
};

// A code and its text (occurrence descriptions, motives of one occurrence).
struct CodigoTexto {
  int codigo;
  const char16_t* texto;
};

// A motive of a given occurrence kind.
struct MotivoTipo {
  TZuvoTipoOcorrencia tipo;
  int codigo;
  const char16_t* texto;
};

// A motive the bank gives as text (digits, or a letter and a digit: "08", "A1", "P3") for a given
// occurrence kind.
struct MotivoSigla {
  TZuvoTipoOcorrencia tipo;
  const char16_t* codigo;
  const char16_t* texto;
};

// A remittance kind with its code in each family (0: the family has no code for it).
struct TipoRemessa {
  TZuvoTipoOcorrencia tipo;
  int codigo240;
  int codigo400;
};

// The first row of the code or of the kind; nullptr when the table has none. Tables are short
// and read in the order the bank lists them, so the first row wins where a kind has two codes.
const CodigoTipo* PorCodigo(std::span<const CodigoTipo> tabela, int codigo);
const CodigoTipo* PorTipo(std::span<const CodigoTipo> tabela, TZuvoTipoOcorrencia tipo);
const char16_t* Texto(std::span<const CodigoTexto> tabela, int codigo);
const char16_t* Texto(std::span<const MotivoTipo> tabela, TZuvoTipoOcorrencia tipo, int codigo);
// The code compared exactly, as text.
const char16_t* Texto(std::span<const MotivoSigla> tabela, TZuvoTipoOcorrencia tipo, std::u16string_view codigo);

// The kinds of the codes of two digits, as a bank's return codes are, in each family: worked out
// from the rows where the tables are made (when the program is built, for a layout's constexpr
// tables), since every detail of a return file asks for its code's kind. The first row of a code
// wins, as in PorCodigo.
class TiposDeDoisDigitos {
 public:
  static constexpr int kCodigos = 100;

  constexpr TiposDeDoisDigitos(std::span<const CodigoTipo> retorno240, std::span<const CodigoTipo> retorno400,
                               std::span<const CodigoTipo> comum) {
    for (int codigo = 0; codigo < kCodigos; ++codigo) {
      fTipos[0][codigo] = Primeiro(retorno400, comum, codigo);
      fTipos[1][codigo] = Primeiro(retorno240, comum, codigo);
    }
  }
  // `codigo` from 0 to kCodigos - 1.
  constexpr TZuvoTipoOcorrencia Tipo(bool c240, int codigo) const { return fTipos[c240 ? 1 : 0][codigo]; }

 private:
  static constexpr TZuvoTipoOcorrencia Primeiro(std::span<const CodigoTipo> familia, std::span<const CodigoTipo> comum,
                                                int codigo) {
    for (const CodigoTipo& linha : familia)
      if (linha.codigo == codigo) return linha.tipo;
    for (const CodigoTipo& linha : comum)
      if (linha.codigo == codigo) return linha.tipo;
    return TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
  }
  TZuvoTipoOcorrencia fTipos[2][kCodigos]{};
};

// The occurrence tables of a layout with both families: the family's own rows first, then the rows
// the two families share. Any of them may be empty.
struct TabelasOcorrencia {
  std::span<const CodigoTipo> retorno240, retorno400, retornoComum;
  std::span<const CodigoTexto> descricao240, descricao400, descricaoComum;
  // Made of the rows above, never given.
  TiposDeDoisDigitos tiposDeDoisDigitos{retorno240, retorno400, retornoComum};

  // The kind of a code; toRetornoOutrasOcorrencias where no row has it.
  TZuvoTipoOcorrencia Tipo(bool c240, int codigo) const {
    return codigo >= 0 && codigo < TiposDeDoisDigitos::kCodigos ? tiposDeDoisDigitos.Tipo(c240, codigo)
                                                                 : TipoNasLinhas(c240, codigo);
  }
  // The code of a kind; 2 (the entry confirmed) where no row has it.
  int Numero(bool c240, TZuvoTipoOcorrencia tipo) const;
  // The same in two digits.
  std::u16string Codigo(bool c240, TZuvoTipoOcorrencia tipo) const;
  // The description of a code; empty where no row has it.
  std::u16string Descricao(bool c240, int codigo) const;
  // The description of a kind's code.
  std::u16string Descricao(bool c240, TZuvoTipoOcorrencia tipo) const { return Descricao(c240, Numero(c240, tipo)); }

 private:
  TZuvoTipoOcorrencia TipoNasLinhas(bool c240, int codigo) const;
};

}  // namespace tavro
