/*
 * Resets a query filter to its start values and gives the base sender, whose Enviar raises instead
 * of returning a result, so a caller must expect an exception rather than false.
 */
#include "core/webservice.h"

#include "util/text.h"

namespace tavro {

void TZuvoBoletoWSFiltroConsulta::Clear() {
  for (TZuvoDataPeriodo* periodo : {&fDataVencimento, &fDataRegistro, &fDataMovimento}) {
    periodo->SetDataInicio(0);
    periodo->SetDataFinal(0);
  }
  fContaCaucao = 0;
  fCnpjCpfPagador.clear();
  fIndicadorSituacaoBoleto = TZuvoIndicadorSituacaoBoleto::isbNenhum;
  fCodigoEstadoTituloCobranca = 0;
  fBoletoVencido = TZuvoIndicadorBoletoVencido::ibvNenhum;
  fIndiceContinuidade = 0;
  fModalidadeCobranca = 0;
  fCarteira = 0;
}

bool TZuvoWebService::Enviar() {
  throw Exception(ZuvoStr(u"Método Enviar não implementado no ZuvoBoleto!"));
}

}  // namespace tavro
