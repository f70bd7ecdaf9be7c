// Uniprime's bank check digit is 10: the printed page shows the bank as "099-X", and its barcode
// reads back as the layout built it.

#include <gtest/gtest.h>

#include "print/cenario.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

TEST(ImpressaoUniprime, BancoImpressoComDigitoX) {
  Cenario c;
  c.Boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUniprime);
  c.Titulo(u"NF-1", 10000, EncodeDate(2024, 3, 10));
  const std::string pdf = c.Pdf();
  const std::string texto = teste::TextoPdf(pdf, 1);
  EXPECT_TRUE(teste::TemTexto(texto, u"099-X")) << texto;
  EXPECT_FALSE(teste::TemTexto(texto, u"099-10")) << texto;
  EXPECT_TRUE(teste::TemTexto(texto, u"09/00000000123-9")) << texto;
  EXPECT_TRUE(teste::TemTexto(texto, c.LinhaDigitavel(0))) << texto;
  EXPECT_EQ(c.CodigoBarras(0).substr(0, 4), u"0999");
  EXPECT_EQ(teste::LerI25(teste::PaginaPng(pdf, 1, 300, c.Pasta / "p")),
            std::vector<std::string>{ToUtf8(c.CodigoBarras(0))});
}

}  // namespace
}  // namespace tavro
