#include "banks/BancoPineBradesco.h"

namespace tavro {

TZuvoBancoPineBradesco::TZuvoBancoPineBradesco(TZuvoBanco* AOwner) : TZuvoBancoPine(AOwner) {
  fpNome = u"Bradesco";
  fpNumero = 237;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 6;
  fpTamanhoCarteira = 2;
  fCorrespondente = true;
  fpNumeroCorrespondente = 643;
}

}  // namespace tavro
