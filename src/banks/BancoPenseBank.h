#pragma once
// Pense Bank titles, registered and paid through Banco do Brasil (001-9).

#include "banks/BancoBrasil.h"

namespace tavro {

class TZuvoBancoPenseBank : public TZuvoBancoBrasil {
 public:
  explicit TZuvoBancoPenseBank(TZuvoBanco* AOwner);
};

}  // namespace tavro
