#include "banks/BancoSicredi.h"

namespace tavro {

TZuvoBancoSicredi::TZuvoBancoSicredi(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 748;
  // Held as 10: the bank's check digit is X.
  fpDigito = 10;
  fpNome = u"Sicredi";
  fpTamanhoMaximoNossoNum = 5;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 1;
  fpCodigosMoraAceitos = u"AB0123";
  fpCodigosGeracaoAceitos = u"23456789";
  fpLayoutVersaoArquivo = 81;
  fpLayoutVersaoLote = 40;
}

}  // namespace tavro
