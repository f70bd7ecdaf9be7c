#pragma once
// Pefisa, bank 174-0.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoPefisa : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoPefisa(TZuvoBanco* AOwner);
};

}  // namespace tavro
