#pragma once
// SICOOB (Bancoob), bank 756-0.

#include <cstdint>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoob : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoob(TZuvoBanco* AOwner);

 private:
  // Detail segments of the current CNAB 240 batch.
  int64_t FNumeroSequencialRegistroNoLote = 0;
  // Sum of the document values of the current CNAB 240 batch.
  Currency fpValorTotalDocs;
};

}  // namespace tavro
