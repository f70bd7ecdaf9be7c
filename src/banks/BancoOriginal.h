#pragma once
// Banco Original, bank 212-7.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoOriginal : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoOriginal(TZuvoBanco* AOwner);
};

}  // namespace tavro
