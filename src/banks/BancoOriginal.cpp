#include "banks/BancoOriginal.h"

namespace tavro {

TZuvoBancoOriginal::TZuvoBancoOriginal(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"ORIGINAL";
  fpNumero = 212;
  fpDigito = 7;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
}

}  // namespace tavro
