#include "banks/Uniprime.h"

namespace tavro {

TZuvoUniprime::TZuvoUniprime(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 99;
  // Held as 10: the bank's check digit is X.
  fpDigito = 10;
  fpNome = u"Uniprime";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
