#pragma once
// Banco Sofisa (637) titles collected through Itau, bank 341-7.

#include "banks/BancoItau.h"

namespace tavro {

class TZuvoBancoSofisaItau : public TZuvoBancoItau {
 public:
  explicit TZuvoBancoSofisaItau(TZuvoBanco* AOwner);
};

}  // namespace tavro
