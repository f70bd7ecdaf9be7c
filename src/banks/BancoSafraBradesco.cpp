#include "banks/BancoSafraBradesco.h"

namespace tavro {

TZuvoBancoSafraBradesco::TZuvoBancoSafraBradesco(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Banco Safra";
  fpTamanhoMaximoNossoNum = 9;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpNumeroCorrespondente = 422;
}

}  // namespace tavro
