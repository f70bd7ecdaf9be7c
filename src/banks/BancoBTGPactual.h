#pragma once
// Banco BTG Pactual, bank 208-1.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBTGPactual : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBTGPactual(TZuvoBanco* AOwner);

 private:
  // Sum of the document values written since the last lot trailer.
  Currency fValorTotalDocs;
};

}  // namespace tavro
