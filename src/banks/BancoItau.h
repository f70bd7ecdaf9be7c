#pragma once
// Banco Itau, bank 341-7.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoItau : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoItau(TZuvoBanco* AOwner);

 protected:
  // Remittance instruction code of the title the CNAB 240 writer is writing.
  std::u16string fTipoOcorrenciaRemessa = u"01";
};

}  // namespace tavro
