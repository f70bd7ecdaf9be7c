#pragma once
// Safra titles issued as Bradesco boletos (237-2); Safra, 422, is the correspondent.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoSafraBradesco : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSafraBradesco(TZuvoBanco* AOwner);
};

}  // namespace tavro
