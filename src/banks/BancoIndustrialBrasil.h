#pragma once
// Banco Industrial do Brasil, bank 604-1.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoIndustrialBrasil : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoIndustrialBrasil(TZuvoBanco* AOwner);
};

}  // namespace tavro
