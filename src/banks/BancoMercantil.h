#pragma once
// Banco Mercantil, bank 389-1.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoMercantil : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoMercantil(TZuvoBanco* AOwner);
};

}  // namespace tavro
