#pragma once
// Athena Banco titles collected through Bradesco: the Bradesco layout with CNAB 400 records of its own.

#include "banks/BancoBradesco.h"

namespace tavro {

class TZuvoBancoAthenaBradesco : public TZuvoBancoBradesco {
 public:
  // Built by the Bradesco constructor: number, digit, name, sizes and codes are Bradesco's.
  using TZuvoBancoBradesco::TZuvoBancoBradesco;
};

}  // namespace tavro
