#pragma once
// Banco do Brasil, bank 001-9; also serves the API and web-service kinds.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBrasil : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBrasil(TZuvoBanco* AOwner);

 protected:
  // Segment S records of the current CNAB 240 remittance; the trailer reads and clears it.
  int fQtMsg = 0;
};

}  // namespace tavro
