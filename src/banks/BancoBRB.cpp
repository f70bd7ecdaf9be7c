#include "banks/BancoBRB.h"

namespace tavro {

TZuvoBancoBRB::TZuvoBancoBRB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 70;
  fpDigito = 1;
  fpNome = u"BRB";
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoAgencia = 3;
  fpTamanhoConta = 6;
  fpTamanhoCarteira = 3;
  fpLayoutVersaoArquivo = 75;
}

}  // namespace tavro
