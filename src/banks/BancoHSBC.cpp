#include "banks/BancoHSBC.h"

namespace tavro {

TZuvoBancoHSBC::TZuvoBancoHSBC(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 399;
  fpDigito = 9;
  fpNome = u"HSBC";
  fpTamanhoMaximoNossoNum = 13;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 3;
}

}  // namespace tavro
