#pragma once
// Money Plus, bank 274-7, on Bradesco's rules.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBradescoMoneyPlus : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBradescoMoneyPlus(TZuvoBanco* AOwner);
};

}  // namespace tavro
