#include "banks/BancoCitiBank.h"

namespace tavro {

TZuvoBancoCitiBank::TZuvoBancoCitiBank(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 745;
  fpDigito = 5;
  fpNome = u"CITIBANK";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 12;
  fpTamanhoCarteira = 3;
}

}  // namespace tavro
