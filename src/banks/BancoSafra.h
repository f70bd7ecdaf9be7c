#pragma once
// Banco Safra, bank 422-7.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoSafra : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSafra(TZuvoBanco* AOwner);
};

}  // namespace tavro
