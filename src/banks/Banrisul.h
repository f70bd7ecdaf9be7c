#pragma once
// Banrisul, bank 041-8.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBanrisul : public TZuvoBancoClass {
 public:
  explicit TZuvoBanrisul(TZuvoBanco* AOwner);

 private:
  // Segments R written into the current CNAB 240 file.
  int FiQtdSegmentoR = 0;
};

}  // namespace tavro
