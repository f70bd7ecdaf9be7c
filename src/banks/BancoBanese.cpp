#include "banks/BancoBanese.h"

namespace tavro {

TZuvoBancoBanese::TZuvoBancoBanese(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 7;
  fpNome = u"Banese";
  fpNumero = 47;
  fpTamanhoMaximoNossoNum = 9;
  fpTamanhoAgencia = 2;
  fpTamanhoConta = 9;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
