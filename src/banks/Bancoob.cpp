#include "banks/Bancoob.h"

namespace tavro {

TZuvoBancoob::TZuvoBancoob(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"SICOOB";
  fpNumero = 756;
  fpTamanhoMaximoNossoNum = 7;
  fpTamanhoCarteira = 1;
  fpTamanhoConta = 12;
  fpCodigosMoraAceitos = u"012";
  fpLayoutVersaoArquivo = 81;
  fpLayoutVersaoLote = 40;
}

}  // namespace tavro
