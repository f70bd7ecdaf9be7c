#pragma once
// Caixa Economica Federal, bank 104-0, in its older SICOB collection system.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoCaixaEconomicaSICOB : public TZuvoBancoClass {
 public:
  explicit TZuvoCaixaEconomicaSICOB(TZuvoBanco* AOwner);
};

}  // namespace tavro
