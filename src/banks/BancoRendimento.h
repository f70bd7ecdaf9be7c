#pragma once
// Banco Rendimento, bank 633-2.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoRendimento : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoRendimento(TZuvoBanco* AOwner);
};

}  // namespace tavro
