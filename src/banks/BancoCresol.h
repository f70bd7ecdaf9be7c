#pragma once
// Cresol under its own bank number, 133-3.

#include <cstdint>

#include "banks/BancoCresolSCRS.h"

namespace tavro {

class TZuvoBancoCresol : public TZuvoBancoCresolSCRS {
 public:
  explicit TZuvoBancoCresol(TZuvoBanco* AOwner);

 private:
  // Segments written in the current CNAB 240 batch.
  int64_t FNumeroSequencialRegistroNoLote = 0;
};

}  // namespace tavro
