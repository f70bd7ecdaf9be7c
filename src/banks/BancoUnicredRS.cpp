#include "banks/BancoUnicredRS.h"

namespace tavro {

TZuvoBancoUnicredRS::TZuvoBancoUnicredRS(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 4;
  fpNome = u"UNICRED";
  fpNumero = 91;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
  fpCodParametroMovimento = u"113";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
}

}  // namespace tavro
