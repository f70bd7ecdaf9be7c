#pragma once
// For the layouts whose every record carries the title's protest beside its movement code (the
// regional banks' 157-160, 392-393 or segment P's 221-223): a protest instruction carries its days,
// and an instruction that writes the title off, withdraws its protest or refuses one carries none,
// since the bank would read one record asking for both. Asked by those layouts'
// ValidarDadosInstrucao.

#include <string_view>

#include "core/codigos_remessa.h"
#include "core/enums.h"
#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

// Refuses naming the instruction and the protest (pDataProtesto) of the bank `banco`.
inline void ExigeProtestoDaInstrucao(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco) {
  using enum TZuvoTipoOcorrencia;
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  const int dias = DiasProtestoRemessa(ZuvoTitulo);
  switch (tipo) {
    case toRemessaProtestar:
    case toRemessaProtestoFinsFalimentares:
    case toRemessaProtestarUrgente:
    case toRemessaProtestoAutomatico:
      if (dias == 0)
        throw Exception(Format(u"A instrução %s leva ao %s os dias de protesto, e o título não os tem: informe a data "
                               u"de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)",
                               {EnumName(tipo), banco}));
      return;
    case toRemessaBaixar:
    case toRemessaBaixaporPagtoDiretoCedente:
    case toRemessaNaoProtestar:
    case toRemessaSustarProtesto:
    case toRemessaSustarProtestoBaixarTitulo:
    case toRemessaSustarProtestoManterCarteira:
    case toRemessaCancelarInstrucaoProtesto:
    case toRemessaCancelarInstrucaoProtestoBaixa:
      if (dias > 0)
        throw Exception(Format(u"A instrução %s não leva ao %s um pedido de protesto, e o título pede protesto em %d "
                               u"dias: retire a data de protesto (pDataProtesto) e os dias de protesto "
                               u"(DiasDeProtesto) do título que leva a instrução",
                               {EnumName(tipo), banco, static_cast<int64_t>(dias)}));
      return;
    default: return;
  }
}

}  // namespace tavro
