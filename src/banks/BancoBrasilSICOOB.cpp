#include "banks/BancoBrasilSICOOB.h"

namespace tavro {

TZuvoBancoBrasilSICOOB::TZuvoBancoBrasilSICOOB(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 9;
  fpNome = u"Banco do Brasil";
  fpNumero = 1;
  fpTamanhoMaximoNossoNum = 7;
  fpTamanhoConta = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpNumeroCorrespondente = 756;
}

}  // namespace tavro
