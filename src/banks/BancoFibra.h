#pragma once
// Banco Fibra, bank 224-0.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoFibra : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoFibra(TZuvoBanco* AOwner);
};

}  // namespace tavro
