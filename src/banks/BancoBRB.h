#pragma once
// BRB, bank 070-1.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBRB : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBRB(TZuvoBanco* AOwner);
};

}  // namespace tavro
