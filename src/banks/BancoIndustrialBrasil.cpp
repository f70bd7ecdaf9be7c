#include "banks/BancoIndustrialBrasil.h"

namespace tavro {

TZuvoBancoIndustrialBrasil::TZuvoBancoIndustrialBrasil(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"BCO INDUSTRIAL";
  fpNumero = 604;
  fpDigito = 1;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
}

}  // namespace tavro
