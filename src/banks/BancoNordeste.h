#pragma once
// Banco do Nordeste, bank 004-3.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoNordeste : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoNordeste(TZuvoBanco* AOwner);
};

}  // namespace tavro
