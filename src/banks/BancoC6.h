#pragma once
// C6 Bank, bank 336-0.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoC6 : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoC6(TZuvoBanco* AOwner);
};

}  // namespace tavro
