#include "core/boleto.h"
#include "util/text.h"

namespace tavro {

bool TZuvoBoleto::EnviarBoleto() { return Enviar(); }

bool TZuvoBoleto::Enviar() {
  TZuvoWebService& servico = fConfiguracoes->WebService();
  if (servico.Operacao() != TOperacao::tpConsulta && fListadeBoletos.Count() == 0)
    throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
  ChecarDadosObrigatorios();
  fListaConsultaRetornoWeb.Clear();
  try {
    return servico.Enviar();
  } catch (const Exception& e) {
    // A bank's answer would carry its own code and message; without a bank's sender there is
    // none, so the failure's message is the whole story.
    throw Exception(ZuvoStr(u"Erro: " + e.Message()));
  }
}

TZuvoBoletoRetornoWS& TZuvoBoleto::CriarRetornoWebNaLista() {
  const int i = fListaConsultaRetornoWeb.Add(std::make_unique<TZuvoBoletoRetornoWS>());
  return fListaConsultaRetornoWeb[i];
}

TZuvoBoletoRetornoWS& TZuvoBoleto::GetListaRetornoWeb(int Indice) {
  return fListadeBoletos[Indice].RetornoWeb();
}

}  // namespace tavro
