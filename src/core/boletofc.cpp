#include "core/boletofc.h"

#include "core/boleto.h"
#include "util/text.h"

namespace tavro {

TZuvoBoletoFCClass::~TZuvoBoletoFCClass() {
  if (fZuvoBoleto) fZuvoBoleto->SetZuvoBoletoFC(nullptr);
}

void TZuvoBoletoFCClass::SetZuvoBoleto(TZuvoBoleto* boleto) {
  if (boleto == fZuvoBoleto) return;
  TZuvoBoleto* antigo = fZuvoBoleto;
  fZuvoBoleto = boleto;
  if (antigo && antigo->ZuvoBoletoFC()) antigo->SetZuvoBoletoFC(nullptr);
  if (boleto) boleto->SetZuvoBoletoFC(this);
}

void TZuvoBoletoFCClass::Imprimir() {
  if (!fZuvoBoleto) throw Exception(ZuvoStr(u"Componente não está associado a ZuvoBoleto"));
  if (fZuvoBoleto->ListadeBoletos().Count() == 0) throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
}

}  // namespace tavro
