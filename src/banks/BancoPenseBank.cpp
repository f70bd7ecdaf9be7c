#include "banks/BancoPenseBank.h"

namespace tavro {

TZuvoBancoPenseBank::TZuvoBancoPenseBank(TZuvoBanco* AOwner) : TZuvoBancoBrasil(AOwner) {
  fpNumero = 1;
  fpDigito = 9;
  fpNome = u"Pense Bank";
  // The real maximum depends on the agreement and the wallet.
  fpTamanhoMaximoNossoNum = 0;
  fpTamanhoConta = 12;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCodigosMoraAceitos = u"123";
}

}  // namespace tavro
