#pragma once
// Banco do Brasil boletos (001-9) issued for SICOOB, 756, the correspondent.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBrasilSICOOB : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBrasilSICOOB(TZuvoBanco* AOwner);
};

}  // namespace tavro
