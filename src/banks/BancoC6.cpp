#include "banks/BancoC6.h"

namespace tavro {

TZuvoBancoC6::TZuvoBancoC6(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"C6BANK";
  fpNumero = 336;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 22;
  fpLayoutVersaoLote = 0;
  fpDensidadeGravacao = u"";
  fpModuloMultiplicadorInicial = 2;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"";
}

}  // namespace tavro
