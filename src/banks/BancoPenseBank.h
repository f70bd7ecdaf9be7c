#pragma once
// Pense Bank titles, registered and paid through Banco do Brasil (001-9). Everything is the Banco
// do Brasil layout's (its nosso número, barcode, records, readers and tables, never with the API
// prefix), under the name "Pense Bank"; only the printed beneficiary field differs.

#include "banks/BancoBrasil.h"

namespace tavro {

class TZuvoBancoPenseBank : public TZuvoBancoBrasil {
 public:
  explicit TZuvoBancoPenseBank(TZuvoBanco* AOwner);

  // --- Printed fields ----------------------------------------------------------------------
  // Agency and account without their digits.
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;
};

}  // namespace tavro
