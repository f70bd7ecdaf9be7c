#include "banks/BancoAmazonia.h"

namespace tavro {

TZuvoBancoAmazonia::TZuvoBancoAmazonia(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 5;
  fpNome = u"Banco da Amazônia";
  fpNumero = 3;
  fpTamanhoMaximoNossoNum = 16;
  fpTamanhoConta = 7;
  fpTamanhoAgencia = 3;
  fpTamanhoCarteira = 3;
  fpCodigosMoraAceitos = u"123";
}

}  // namespace tavro
