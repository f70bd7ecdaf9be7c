#include "banks/BancoBradescoSICOOB.h"

namespace tavro {

TZuvoBancoBradescoSICOOB::TZuvoBancoBradescoSICOOB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Bradesco";
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpNumeroCorrespondente = 756;
}

}  // namespace tavro
