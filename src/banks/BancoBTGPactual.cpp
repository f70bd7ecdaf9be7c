#include "banks/BancoBTGPactual.h"

namespace tavro {

TZuvoBancoBTGPactual::TZuvoBancoBTGPactual(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 208;
  fpDigito = 1;
  fpNome = u"BTG Pactual";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoNumeroDocumento = 20;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpDensidadeGravacao = u"01600";
  fpModuloMultiplicadorFinal = 7;
  fpLayoutVersaoLote = 60;
  fpLayoutVersaoArquivo = 103;
}

}  // namespace tavro
