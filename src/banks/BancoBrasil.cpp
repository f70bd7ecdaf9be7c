#include "banks/BancoBrasil.h"

namespace tavro {

TZuvoBancoBrasil::TZuvoBancoBrasil(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 9;
  fpNome = u"Banco do Brasil";
  fpNumero = 1;
  // The real maximum depends on the agreement and the wallet.
  fpTamanhoMaximoNossoNum = 0;
  fpTamanhoConta = 12;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCodigosMoraAceitos = u"123";
}

}  // namespace tavro
