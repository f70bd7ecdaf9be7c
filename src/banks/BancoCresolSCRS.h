#pragma once
// Cresol SC/RS boletos issued through Bradesco (237-2); Cresol, 133, is the correspondent.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoCresolSCRS : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCresolSCRS(TZuvoBanco* AOwner);
};

}  // namespace tavro
