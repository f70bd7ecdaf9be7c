// Every layout that writes a CNAB 400 remittance, through the exports: the bank's return of the
// library's own remittance, the title paid, reads back into the title the host issued, as the
// CNAB 240 round trip does: its nosso número, document number, value and due date, the bank's
// settlement code, the amount received, the credit date, and the barcode issued (field 5), which a
// wallet or nosso número read from another column would change.
#include "banks/retorno_ida_volta_400.h"

#include <gtest/gtest.h>

#include <string>

#include "core/enums.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

TEST_F(RetornoIdaEVolta, Cnab400DeTodosOsLeiautes) {
  int lidos = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    // Every layout is accounted for: held to the round trip, or listed with the reason it is not.
    EXPECT_TRUE(TemRetorno400(tipo)) << ToUtf8(EnumName(tipo)) << " has no row in Retornos400()";
    const Retorno400Leiaute l = Retorno400De(tipo);
    for (const FormaCedente& forma : FormasCedente()) {
      if (!forma.Serve(tipo)) continue;
      const std::string nome = ToUtf8(EnumName(tipo)) + " (" + forma.nome + ")";
      Emitido e = Emite(tipo, "CNAB400", forma);
      if (e.remessa.empty() && !e.campos.empty()) e.remessa = ArquivoDaPasta(dir_->Caminho());
      if (l.semCnab400) {
        EXPECT_TRUE(e.remessa.starts_with("!")) << nome << " writes CNAB 400 but is listed as writing none";
        continue;
      }
      // Not held, by its bank's layout or until mended (the reason is in its row).
      if (l.porQue != nullptr) continue;
      ASSERT_FALSE(e.remessa.starts_with("!")) << nome << ": " << e.remessa;
      ASSERT_EQ(e.campos.size(), 18u) << nome;
      const std::string retorno = Retorno400(e.remessa, l);
      Esperado esperado{.liquidacao = FromUtf8(l.liquidacao)};
      esperado.nossoNumero = !l.nossoNumeroDoBanco;
      esperado.codigoDeBarras = !l.semCodigoDeBarras;
      esperado.carteira = !l.semCarteira;
      esperado.documento = FromUtf8(l.documento);
      esperado.dataCredito = !l.semDataCredito;
      if (Confere(nome, e, retorno, esperado, l.nossoNumeroDoBanco) && forma.nome == FormasCedente()[0].nome) ++lidos;
    }
  }
  EXPECT_GE(lidos, 44);
}

}  // namespace
