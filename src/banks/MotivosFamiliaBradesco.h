#pragma once
// The reason table of the Bradesco-shaped layouts: why an entry or a command was refused, how a
// title was paid, which tariff was charged, keyed by the occurrence kind and the reason code. HSBC
// and Banco do Nordeste carry it whole; other layouts of the family carry it with a few texts of
// their own or a part of its rows, and look those up first.

#include <span>
#include <string>

#include "core/enums.h"
#include "core/tabelas.h"

namespace tavro {

// Every row, kinds in alphabetical order and codes ascending within a kind.
std::span<const MotivoTipo> MotivosFamiliaBradesco();

// The text of the reason under the kind, or the fallback of MotivoSemTexto.
std::u16string DescricaoMotivoFamiliaBradesco(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo);

// The Uniprime variant: every row of the table, four of them with Uniprime's own wording.
std::u16string DescricaoMotivoUniprime(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo);

// The Bradesco-SICOOB variant: 125 of the rows, with the table's texts but one; payments and the
// payer's occurrences have no rows and give the fallback.
std::u16string DescricaoMotivoBradescoSICOOB(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo);

// The Uniprime Norte do Paraná variant: every row of the table, with seven texts of its own, row
// 27 of the confirmed entries added and code 70 of the refused write-offs in place of 77.
std::u16string DescricaoMotivoUniprimeNortePR(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo);

// The Money Plus variant: Uniprime Norte do Paraná's, without its row 27 of the confirmed entries,
// with a row 76 there and three texts of its own.
std::u16string DescricaoMotivoMoneyPlus(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo);

// A reason the table has no row for: the code in two digits (a longer code keeps its first two)
// followed by " - Outros Motivos".
std::u16string MotivoSemTexto(int CodMotivo);

}  // namespace tavro
