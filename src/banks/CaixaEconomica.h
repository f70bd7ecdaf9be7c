#pragma once
// Caixa Economica Federal, bank 104-0, in its current collection system (wallets RG and SR).

#include "core/bancoclass.h"

namespace tavro {

class TZuvoCaixaEconomica : public TZuvoBancoClass {
 public:
  explicit TZuvoCaixaEconomica(TZuvoBanco* AOwner);

 private:
  // Sum of the document values of the current CNAB 240 batch.
  Currency fValorTotalDocs;
  // Detail segments of the current CNAB 240 batch.
  int fQtRegLote = 0;
};

}  // namespace tavro
