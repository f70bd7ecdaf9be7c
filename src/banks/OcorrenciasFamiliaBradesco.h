#pragma once
// The occurrence tables of the Bradesco family: return codes and their kinds, their descriptions
// and the remittance codes read back. Cresol SC/RS, Cresol in CNAB 240, Uniprime Norte do Paraná and
// Money Plus answer from these same rows, of which no manual of theirs is kept; Bradesco reads its
// manuals' own, and Cresol's CNAB 400 return its own manual's. CNAB 240 and CNAB 400 share part of
// the codes and give others their own meaning, so every answer depends on the family. Bradesco's
// movement tables for the remittance are here too.

#include <string>

#include "core/bancoclass.h"
#include "core/enums.h"

namespace tavro::ocorrenciasbradesco {

// The kind of a return code; toRetornoOutrasOcorrencias where no row has it.
TZuvoTipoOcorrencia Tipo(bool c240, int codigo);
// The two-digit code of a kind; "02" where no row has it.
std::u16string Codigo(bool c240, TZuvoTipoOcorrencia tipo);
// The description of the code of a kind (so a kind without row reads "02-Entrada Confirmada").
std::u16string Descricao(bool c240, TZuvoTipoOcorrencia tipo);
// The description of a code, empty where no row has it: the words of a code that shares its kind
// with another (20 and 46 in CNAB 240).
std::u16string DescricaoDoCodigo(bool c240, int codigo);
// A remittance instruction code read back; toRemessaRegistrar where no row has it.
TZuvoTipoOcorrencia TipoOcorrenciaRemessa(int codigo);

// Bradesco's movement tables: the CNAB 400 "Identificações de Ocorrência" (109-110) and the CNAB
// 240 C004 less the codes its manual marks "NÃO TRATADO PELO BANCO". The cancellation of the
// automatic protest (31 with 9999 in 157-160) and the change of value with a boleto issued by the
// bank (21) only for Bradesco's own writer (`cancelaProtestoAutomatico`): another layout's 31
// would carry its own 157-160.
TZuvoInstrucoesRemessa InstrucoesRemessa(bool c240, bool cancelaProtestoAutomatico = false);

}  // namespace tavro::ocorrenciasbradesco
