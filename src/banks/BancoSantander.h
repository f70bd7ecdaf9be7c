#pragma once
// Banco Santander, bank 033-7.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoSantander : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSantander(TZuvoBanco* AOwner);
};

}  // namespace tavro
