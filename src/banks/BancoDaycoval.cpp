#include "banks/BancoDaycoval.h"

namespace tavro {

TZuvoBancoDaycoval::TZuvoBancoDaycoval(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 2;
  fpNome = u"Banco Daycoval";
  fpNumero = 707;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
}

}  // namespace tavro
