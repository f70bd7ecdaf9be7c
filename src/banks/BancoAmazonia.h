#pragma once
// Banco da Amazonia, bank 003-5.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoAmazonia : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoAmazonia(TZuvoBanco* AOwner);
};

}  // namespace tavro
