#include "banks/BancoNordeste.h"

namespace tavro {

TZuvoBancoNordeste::TZuvoBancoNordeste(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 4;
  fpDigito = 3;
  fpNome = u"Banco do Nordeste";
  fpTamanhoMaximoNossoNum = 7;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
