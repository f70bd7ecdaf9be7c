#include "banks/BancoInter.h"

namespace tavro {

TZuvoBancoInter::TZuvoBancoInter(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 77;
  fpDigito = 9;
  fpNome = u"INTER";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 9;
  fpTamanhoCarteira = 3;
  fpCodigosMoraAceitos = u"012";
}

}  // namespace tavro
