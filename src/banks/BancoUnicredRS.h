#pragma once
// UNICRED, bank 091-4; parent of the Unicred ES and SC layouts.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoUnicredRS : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoUnicredRS(TZuvoBanco* AOwner);
};

}  // namespace tavro
