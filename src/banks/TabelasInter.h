#pragma once
// The occurrence and motive tables of Banco Inter, which Banco BS2 shares with
// the differences its own layout states.

#include <string>

#include "core/enums.h"

namespace tavro::tabelas_inter {

// The bank's two-digit code of a kind; "02" for a kind the table does not list.
std::u16string Codigo(TZuvoTipoOcorrencia tipo);
// The description of a code as the layouts' own table words it, BS2's; empty where it gives none.
// Inter's manual words its four codes its own way (BancoInter.cpp).
std::u16string Descricao(int codigo);
// The text of a rejection motive of a kind; "<code> - Outros Motivos" outside the kind's group.
std::u16string Motivo(TZuvoTipoOcorrencia tipo, int codigo);

}  // namespace tavro::tabelas_inter
