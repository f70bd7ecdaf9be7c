#pragma once
// A title of no value, where the bank's manual lets only some kinds of document have none.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoTitulo;

// Whether the manual of `layout`'s bank lets a title of kind `especie` (an entry of the layout's
// EspeciesDoc(familia)) be registered in `familia` with a value of 0,00: every kind, where the
// manual says nothing of it. Answered beside the registry of layouts, which knows each one's class:
// the layout states its bank's rule.
bool AceitaValorZero(const TZuvoBancoClass& layout, const TZuvoTitulo& titulo, const TZuvoEspecieDoc& especie,
                     TZuvoLayoutRemessa familia);

// A title of no value whose kind cannot have none in the family the component writes, refused
// naming pValorDocumento and the kinds that can: ChecarTitulo asks it of every title of no value,
// where BOL_NovoTitulo, the title data, the print and the remittance check a title.
void ValidarValorDaEspecie(const TZuvoBancoClass& layout, const TZuvoTitulo& titulo);

}  // namespace tavro
