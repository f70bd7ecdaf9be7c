#pragma once
// Sicredi, bank 748-X.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoSicredi : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSicredi(TZuvoBanco* AOwner);
};

}  // namespace tavro
