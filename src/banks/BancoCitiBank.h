#pragma once
// Citibank, bank 745-5.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoCitiBank : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCitiBank(TZuvoBanco* AOwner);

 private:
  // Sum of the document values of the current CNAB 240 remittance.
  Currency fValorTotalDocs;
};

}  // namespace tavro
