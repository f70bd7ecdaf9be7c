#pragma once
// HSBC, bank 399-9.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoHSBC : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoHSBC(TZuvoBanco* AOwner);
};

}  // namespace tavro
