#include "banks/UniprimeNortePR.h"

namespace tavro {

TZuvoUniprimeNortePR::TZuvoUniprimeNortePR(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 1;
  fpNome = u"SISPRIME";
  fpNumero = 84;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
