// The shared lookups of the layouts' code tables.

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace tavro
