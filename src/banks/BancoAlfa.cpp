#include "banks/BancoAlfa.h"

namespace tavro {

TZuvoBancoAlfa::TZuvoBancoAlfa(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 25;
  fpDigito = 2;
  fpNome = u"BANCO ALFA S.A.";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCodParametroMovimento = u"32";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
}

}  // namespace tavro
