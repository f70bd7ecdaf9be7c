#pragma once
// Unicred titles issued through Bradesco, bank 237-2.

#include "banks/BancoUnicredRS.h"

namespace tavro {

class TZuvoBancoUnicredSC : public TZuvoBancoUnicredRS {
 public:
  explicit TZuvoBancoUnicredSC(TZuvoBanco* AOwner);
};

}  // namespace tavro
