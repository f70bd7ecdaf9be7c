#pragma once
// Banco Daycoval, bank 707-2.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoDaycoval : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoDaycoval(TZuvoBanco* AOwner);
};

}  // namespace tavro
