#include "banks/BancoPefisa.h"

namespace tavro {

TZuvoBancoPefisa::TZuvoBancoPefisa(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"PEFISA";
  fpNumero = 174;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 12;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 22;
  fpLayoutVersaoLote = 0;
  fpDensidadeGravacao = u"";
  fpModuloMultiplicadorInicial = 2;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"";
}

}  // namespace tavro
