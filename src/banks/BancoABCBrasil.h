#pragma once
// Banco ABC Brasil, bank 246-2.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoABCBrasil : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoABCBrasil(TZuvoBanco* AOwner);

 private:
  // Detail segments written so far in the CNAB 240 lot.
  int ISequencia = 0;
};

}  // namespace tavro
