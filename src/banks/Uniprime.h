#pragma once
// Uniprime cooperative, bank 099-X.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoUniprime : public TZuvoBancoClass {
 public:
  explicit TZuvoUniprime(TZuvoBanco* AOwner);
};

}  // namespace tavro
