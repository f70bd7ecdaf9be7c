#pragma once
// UNICRED DO BRASIL, bank 136-8.

#include "banks/BancoUnicredRS.h"

namespace tavro {

class TZuvoBancoUnicredES : public TZuvoBancoUnicredRS {
 public:
  explicit TZuvoBancoUnicredES(TZuvoBanco* AOwner);
};

}  // namespace tavro
