#pragma once
// Banco Sofisa (637) titles collected through Santander, bank 033-7.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoSofisaSantander : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSofisaSantander(TZuvoBanco* AOwner);
};

}  // namespace tavro
