// The shared lookups of the layouts' code tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tabelas.h"

namespace tavro {
namespace {

using enum TZuvoTipoOcorrencia;

TEST(Tabelas, MotiveGivenAsTextIsFoundByKindAndExactCode) {
  constexpr MotivoSigla tabela[] = {
      {toRetornoRegistroRecusado, u"A1", u"A1-primeiro"},
      {toRetornoRegistroRecusado, u"08", u"08-segundo"},
      {toRetornoLiquidado, u"A1", u"A1-outro tipo"},
      {toRetornoRegistroRecusado, u"A1", u"A1-repetido"},
  };
  // The first row of a kind and code wins.
  EXPECT_EQ(std::u16string(Texto(tabela, toRetornoRegistroRecusado, u"A1")), u"A1-primeiro");
  EXPECT_EQ(std::u16string(Texto(tabela, toRetornoLiquidado, u"A1")), u"A1-outro tipo");
  EXPECT_EQ(std::u16string(Texto(tabela, toRetornoRegistroRecusado, u"08")), u"08-segundo");
  // Exact text: no case folding, no value of a number, no blanks.
  for (const char16_t* codigo : {u"a1", u"8", u" 08", u"", u"A10"})
    EXPECT_EQ(Texto(tabela, toRetornoRegistroRecusado, codigo), nullptr);
  EXPECT_EQ(Texto(tabela, toRetornoBaixado, u"A1"), nullptr);
}

// A family's own row comes before the shared one, the other family's rows are never read, and a code
// or kind no row has gets the fallbacks.
TEST(Tabelas, OccurrenceTablesOfBothFamiliesLookUpTheFamilyFirst) {
  constexpr CodigoTipo r240[] = {{6, toRetornoLiquidado}, {9, toRetornoBaixado}};
  constexpr CodigoTipo r400[] = {{6, toRetornoLiquidadoParcialmente}, {10, toRetornoBaixado}};
  constexpr CodigoTipo comum[] = {{2, toRetornoRegistroConfirmado}, {6, toRetornoProtestado}};
  constexpr CodigoTexto d240[] = {{6, u"06-própria 240"}};
  constexpr CodigoTexto d400[] = {{10, u"10-própria 400"}};
  constexpr CodigoTexto dComum[] = {{2, u"02-comum"}, {6, u"06-comum"}};
  const TabelasOcorrencia t{r240, r400, comum, d240, d400, dComum};

  EXPECT_EQ(t.Tipo(true, 6), toRetornoLiquidado);
  EXPECT_EQ(t.Tipo(false, 6), toRetornoLiquidadoParcialmente);
  EXPECT_EQ(t.Tipo(true, 2), toRetornoRegistroConfirmado);
  EXPECT_EQ(t.Tipo(true, 10), toRetornoOutrasOcorrencias);
  EXPECT_EQ(t.Tipo(false, 9), toRetornoOutrasOcorrencias);

  EXPECT_EQ(t.Codigo(true, toRetornoBaixado), u"09");
  EXPECT_EQ(t.Codigo(false, toRetornoBaixado), u"10");
  EXPECT_EQ(t.Codigo(false, toRetornoProtestado), u"06");
  EXPECT_EQ(t.Codigo(true, toRetornoLiquidadoParcialmente), u"02");

  EXPECT_EQ(t.Descricao(true, 6), u"06-própria 240");
  EXPECT_EQ(t.Descricao(false, 6), u"06-comum");
  EXPECT_EQ(t.Descricao(true, 10), u"");
  EXPECT_EQ(t.Descricao(false, 2), u"02-comum");
}

// The kinds of the codes of two digits are made with the tables, the others are looked up in the
// rows: on both sides of 99 the family's first row wins, then the shared rows' first.
TEST(Tabelas, OccurrenceKindsOfTwoDigitsAgreeWithTheRows) {
  static constexpr CodigoTipo r240[] = {{99, toRetornoLiquidado}, {100, toRetornoLiquidado}, {99, toRetornoBaixado},
                                        {-1, toRetornoBaixado}};
  static constexpr CodigoTipo r400[] = {{0, toRetornoProtestado}, {150, toRetornoProtestado}};
  static constexpr CodigoTipo comum[] = {{0, toRetornoBaixado},           {99, toRetornoRegistroConfirmado},
                                         {100, toRetornoRegistroConfirmado}, {150, toRetornoBaixado},
                                         {5, toRetornoLiquidado},          {5, toRetornoBaixado}};
  static constexpr TabelasOcorrencia t{r240, r400, comum, {}, {}, {}};
  // Made when the program is built.
  static_assert(t.tiposDeDoisDigitos.Tipo(true, 99) == toRetornoLiquidado);

  struct Caso {
    bool c240;
    int codigo;
    TZuvoTipoOcorrencia tipo;
  };
  for (const Caso& c : {Caso{true, 99, toRetornoLiquidado}, Caso{true, 100, toRetornoLiquidado},
                        Caso{true, -1, toRetornoBaixado}, Caso{false, 99, toRetornoRegistroConfirmado},
                        Caso{false, 100, toRetornoRegistroConfirmado}, Caso{false, 0, toRetornoProtestado},
                        Caso{true, 0, toRetornoBaixado}, Caso{false, 150, toRetornoProtestado},
                        Caso{true, 150, toRetornoBaixado}, Caso{true, 5, toRetornoLiquidado},
                        Caso{false, 5, toRetornoLiquidado}, Caso{false, -1, toRetornoOutrasOcorrencias},
                        Caso{true, 1, toRetornoOutrasOcorrencias}, Caso{false, 101, toRetornoOutrasOcorrencias}})
    EXPECT_EQ(t.Tipo(c.c240, c.codigo), c.tipo) << c.c240 << " " << c.codigo;
}


// Long tables are looked up through an index: the answers must be the scan's, the first row of a
// repeated key included, for every key asked (present or not).
TEST(Tabelas, LongTablesAnswerAsTheScanDoes) {
  std::vector<CodigoTipo> tipos;
  std::vector<MotivoTipo> motivos;
  std::vector<CodigoTexto> textos;
  static const char16_t* const kNomes[] = {u"a", u"b", u"c", u"d"};
  for (int i = 0; i < 300; ++i) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(i % 5 + static_cast<int>(toRetornoLiquidado));
    tipos.push_back({i % 97, tipo});
    motivos.push_back({tipo, i % 61, kNomes[i % 4]});
    textos.push_back({i % 83, kNomes[(i / 83) % 4]});
  }
  for (int codigo = -2; codigo < 100; ++codigo) {
    const CodigoTipo* esperado = nullptr;
    for (const CodigoTipo& c : tipos)
      if (c.codigo == codigo) { esperado = &c; break; }
    EXPECT_EQ(PorCodigo(tipos, codigo), esperado) << codigo;
    const char16_t* texto = nullptr;
    for (const CodigoTexto& c : textos)
      if (c.codigo == codigo) { texto = c.texto; break; }
    EXPECT_EQ(Texto(textos, codigo), texto) << codigo;
    for (int t = 0; t < 6; ++t) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(t + static_cast<int>(toRetornoLiquidado));
      const char16_t* motivo = nullptr;
      for (const MotivoTipo& m : motivos)
        if (m.tipo == tipo && m.codigo == codigo) { motivo = m.texto; break; }
      EXPECT_EQ(Texto(motivos, tipo, codigo), motivo) << codigo << " " << t;
    }
  }
  for (int t = 0; t < 6; ++t) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(t + static_cast<int>(toRetornoLiquidado));
    const CodigoTipo* esperado = nullptr;
    for (const CodigoTipo& c : tipos)
      if (c.tipo == tipo) { esperado = &c; break; }
    EXPECT_EQ(PorTipo(tipos, tipo), esperado) << t;
  }

  // Another table of the same size in the same place answers from its own rows.
  for (CodigoTipo& c : tipos) c.codigo += 1000;
  EXPECT_EQ(PorCodigo(tipos, 5), nullptr);
  EXPECT_EQ(PorCodigo(tipos, 1005), &tipos[5]);
}

}  // namespace
}  // namespace tavro
