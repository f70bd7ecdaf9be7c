#include "banks/BancoBic.h"

namespace tavro {

TZuvoBancoBic::TZuvoBancoBic(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Bradesco";
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
