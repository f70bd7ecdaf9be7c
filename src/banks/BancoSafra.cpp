#include "banks/BancoSafra.h"

namespace tavro {

TZuvoBancoSafra::TZuvoBancoSafra(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 422;
  fpDigito = 7;
  fpNome = u"Banco Safra";
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 8;
  fpTamanhoCarteira = 1;
  fpTamanhoMaximoNossoNum = 9;
  fpLayoutVersaoArquivo = 87;
  fpLayoutVersaoLote = 45;
}

}  // namespace tavro
