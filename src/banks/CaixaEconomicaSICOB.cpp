#include "banks/CaixaEconomicaSICOB.h"

#include "util/text.h"

namespace tavro {

TZuvoCaixaEconomicaSICOB::TZuvoCaixaEconomicaSICOB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"Caixa Economica Federal";
  fpNumero = 104;
  // The size depends on the wallet and the agreement.
  fpTamanhoMaximoNossoNum = 0;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 8;
  // One entry; its last line holds the bank's site centred in 23 characters.
  fpOrientacoesBanco->Add(
      ZuvoStr(u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
              u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
              u"Ouvidoria: 0800 725 7474") +
      u"\r\n"
      u"   www.caixa.gov.br    ");
}

}  // namespace tavro
