#include "banks/BancoSofisaSantander.h"

namespace tavro {

TZuvoBancoSofisaSantander::TZuvoBancoSofisaSantander(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"Banco Sofisa";
  fpNumero = 33;
  fpDigito = 7;
  fpNumeroCorrespondente = 637;
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoCarteira = 4;
  fpTamanhoConta = 10;
}

}  // namespace tavro
