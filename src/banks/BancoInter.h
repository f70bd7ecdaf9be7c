#pragma once
// Banco Inter, bank 077-9.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoInter : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoInter(TZuvoBanco* AOwner);

 private:
  // The remittance number last used.
  int fNumeroRemessa = 0;
};

}  // namespace tavro
