#pragma once
// A title of no value, where the bank's manual lets only some kinds of document have none.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoTitulo;

// A title of no value whose kind cannot have none in the family the component writes, refused
// naming pValorDocumento and the kinds that can: ChecarTitulo asks it of every title of no value,
// where BOL_NovoTitulo, the title data, the print and the remittance check a title.
void ValidarValorDaEspecie(const TZuvoBancoClass& layout, const TZuvoTitulo& titulo);

}  // namespace tavro
