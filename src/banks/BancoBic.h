#pragma once
// BIC titles registered and paid through Bradesco, bank 237-2.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBic : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBic(TZuvoBanco* AOwner);
};

}  // namespace tavro
