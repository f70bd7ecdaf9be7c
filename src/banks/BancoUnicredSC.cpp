#include "banks/BancoUnicredSC.h"

namespace tavro {

TZuvoBancoUnicredSC::TZuvoBancoUnicredSC(TZuvoBanco* AOwner) : TZuvoBancoUnicredRS(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"BRADESCO";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
  fpCodParametroMovimento = u"MX";
  fpModuloMultiplicadorFinal = 7;
}

}  // namespace tavro
