#pragma once
// The contracts set a title's discounts by slot; the title has a setter of its own for each.

#include "core/boleto.h"
#include "core/enums.h"

namespace tavro::teste {

// Discount `n` (0 to 2) of `tipo`: `valor` up to `data`.
inline void DefineDesconto(TZuvoTitulo& t, int n, TZuvoTipoDesconto tipo, Currency valor, TDateTime data) {
  if (n == 0) {
    t.SetTipoDesconto(tipo);
    t.SetValorDesconto(valor);
    t.SetDataDesconto(data);
  } else if (n == 1) {
    t.SetTipoDesconto2(tipo);
    t.SetValorDesconto2(valor);
    t.SetDataDesconto2(data);
  } else {
    t.SetTipoDesconto3(tipo);
    t.SetValorDesconto3(valor);
    t.SetDataDesconto3(data);
  }
}

}  // namespace tavro::teste
