#include "banks/BancoBanestes.h"

namespace tavro {

TZuvoBancoBanestes::TZuvoBancoBanestes(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 3;
  fpNome = u"Banestes";
  fpNumero = 21;
  fpTamanhoMaximoNossoNum = 8;
  fpTamanhoAgencia = 3;
  fpTamanhoConta = 11;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 40;
  fpCodigosMoraAceitos = u"01239";
}

}  // namespace tavro
