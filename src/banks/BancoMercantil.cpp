#include "banks/BancoMercantil.h"

namespace tavro {

TZuvoBancoMercantil::TZuvoBancoMercantil(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 389;
  fpDigito = 1;
  fpNome = u"Banco Mercantil";
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
