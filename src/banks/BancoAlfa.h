#pragma once
// Banco Alfa, bank 025-2.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoAlfa : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoAlfa(TZuvoBanco* AOwner);
};

}  // namespace tavro
