#pragma once
// CrediSIS, bank 097-3.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoCredisis : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCredisis(TZuvoBanco* AOwner);
};

}  // namespace tavro
