#include "banks/BancoABCBrasil.h"

namespace tavro {

TZuvoBancoABCBrasil::TZuvoBancoABCBrasil(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"ABC Brasil";
  fpNumero = 246;
  fpDigito = 2;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 8;
  fpTamanhoCarteira = 3;
}

}  // namespace tavro
