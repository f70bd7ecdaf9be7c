#include "banks/BancoPine.h"

namespace tavro {

TZuvoBancoPine::TZuvoBancoPine(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"Pine";
  fpNumero = 643;
  fpDigito = 2;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 6;
  fpTamanhoCarteira = 3;
}

}  // namespace tavro
