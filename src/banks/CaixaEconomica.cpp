#include "banks/CaixaEconomica.h"

namespace tavro {

TZuvoCaixaEconomica::TZuvoCaixaEconomica(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"Caixa Economica Federal";
  fpNumero = 104;
  fpTamanhoAgencia = 5;
  fpTamanhoMaximoNossoNum = 15;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 50;
  fpLayoutVersaoLote = 30;
  fpCodigosMoraAceitos = u"123";
  // One entry of three lines: the print layouts show it as one block.
  fpOrientacoesBanco->Add(
      u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      u"Ouvidoria: 0800 725 7474 - www.caixa.gov.br");
}

}  // namespace tavro
