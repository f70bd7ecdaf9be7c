// The registration's movement code is answered without the bank's table (nearly every title is
// one): every layout's table, in both families, must give it that same code, so that the shortcut
// writes what the table says.

#include <gtest/gtest.h>

#include <string>

#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/text.h"

namespace tavro {
namespace {

TEST(InstrucaoDeRegistro, EveryTableGivesTheRegistrationTheCodeAnsweredWithoutIt) {
  for (size_t b = 0; b < kEnumCount<TZuvoTipoCobranca>; ++b) {
    const auto banco = static_cast<TZuvoTipoCobranca>(b);
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(banco);
    TZuvoBancoClass& layout = boleto.Banco().BancoClass();
    for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      const std::string onde = ToUtf8(EnumName(banco)) + (familia == TZuvoLayoutRemessa::c240 ? " 240" : " 400");
      // A family the layout writes no records of (HSBC's CNAB 240, Citibank's CNAB 400) has no
      // table: its records refuse the remittance before any code is asked.
      if (layout.InstrucoesRemessa(familia).empty()) continue;
      int linhas = 0;
      for (const TZuvoInstrucaoRemessa& i : layout.InstrucoesRemessa(familia)) {
        if (i.tipo != TZuvoTipoOcorrencia::toRemessaRegistrar) continue;
        ++linhas;
        EXPECT_EQ(ToUtf8(std::u16string(i.codigo)), ToUtf8(std::u16string(TZuvoBancoClass::kCodigoRegistro))) << onde;
      }
      EXPECT_EQ(linhas, 1) << onde << ": a tabela não tem o registro uma vez";
      boleto.SetLayoutRemessa(familia);
      EXPECT_EQ(layout.TipoOcorrenciaToCodRemessa(TZuvoTipoOcorrencia::toRemessaRegistrar),
                layout.CodigoInstrucaoRemessa(TZuvoTipoOcorrencia::toRemessaRegistrar, familia))
          << onde;
    }
  }
}

}  // namespace
}  // namespace tavro
