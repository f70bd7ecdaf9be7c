#include "banks/BancoVotorantim.h"

namespace tavro {

TZuvoBancoVotorantim::TZuvoBancoVotorantim(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 655;
  fpDigito = 6;
  fpNome = u"Banco Votorantim";
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 10;
  fpTamanhoCarteira = 1;
  fpTamanhoMaximoNossoNum = 10;
  fpLayoutVersaoArquivo = 87;
  fpLayoutVersaoLote = 45;
}

}  // namespace tavro
