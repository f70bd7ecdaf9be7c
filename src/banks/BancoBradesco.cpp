#include "banks/BancoBradesco.h"

namespace tavro {

TZuvoBancoBradesco::TZuvoBancoBradesco(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 2;
  fpNome = u"BRADESCO";
  fpNumero = 237;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
  fpDensidadeGravacao = u"06250";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"MX";
}

}  // namespace tavro
