#pragma once
// Banco BS2, bank 218-6.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBS2 : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBS2(TZuvoBanco* AOwner);

 private:
  // The remittance number of the last header written.
  int fNumeroRemessa = 0;
};

}  // namespace tavro
