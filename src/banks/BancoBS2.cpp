#include "banks/BancoBS2.h"

namespace tavro {

TZuvoBancoBS2::TZuvoBancoBS2(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 218;
  fpDigito = 6;
  fpNome = u"Banco Bs2";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 8;
  fpTamanhoCarteira = 2;
  fpCodigosMoraAceitos = u"012";
  fpLayoutVersaoArquivo = 1;
}

}  // namespace tavro
