#include "banks/BancoCredisis.h"

namespace tavro {

TZuvoBancoCredisis::TZuvoBancoCredisis(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 3;
  fpNome = u"CrediSIS";
  fpNumero = 97;
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoConta = 12;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCodigosMoraAceitos = u"123";
}

}  // namespace tavro
