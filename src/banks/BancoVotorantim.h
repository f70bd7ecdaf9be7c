#pragma once
// Banco Votorantim, bank 655-6.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoVotorantim : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoVotorantim(TZuvoBanco* AOwner);
};

}  // namespace tavro
