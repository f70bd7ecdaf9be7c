#include "banks/BancoCresolSCRS.h"

namespace tavro {

TZuvoBancoCresolSCRS::TZuvoBancoCresolSCRS(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Bradesco";
  fpNumeroCorrespondente = 133;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
