#pragma once
// Bradesco, bank 237-2.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBradesco : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBradesco(TZuvoBanco* AOwner);
};

}  // namespace tavro
