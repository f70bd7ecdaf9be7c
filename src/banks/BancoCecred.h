#pragma once
// Banco Cecred (Sistema Ailos), bank 085-1.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoCecred : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCecred(TZuvoBanco* AOwner);

 private:
  // Sum of the document values of the current CNAB 240 file.
  Currency fValorTotalDocs;
  // Protest or negative-listing date and days of the title being written.
  TDateTime fDataProtestoNegativacao = 0;
  std::u16string fDiasProtestoNegativacao;
};

}  // namespace tavro
