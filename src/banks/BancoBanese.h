#pragma once
// Banese, bank 047-7.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBanese : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBanese(TZuvoBanco* AOwner);

 private:
  // Sum of the document values of the current CNAB 240 file.
  Currency fValorTotalDocs;
  // Detail segments and titles of the current CNAB 240 file.
  int fQtRegLote = 0;
  int fRegLote = 0;
};

}  // namespace tavro
