#include "banks/BancoCecred.h"

namespace tavro {

TZuvoBancoCecred::TZuvoBancoCecred(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 85;
  fpDigito = 1;
  fpNome = u"Banco Cecred";
  fpTamanhoMaximoNossoNum = 17;
  fpTamanhoConta = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 87;
  fpLayoutVersaoLote = 45;
}

}  // namespace tavro
