#include "banks/BancoUnicredES.h"

namespace tavro {

TZuvoBancoUnicredES::TZuvoBancoUnicredES(TZuvoBanco* AOwner) : TZuvoBancoUnicredRS(AOwner) {
  fpNumero = 136;
  fpDigito = 8;
  fpNome = u"UNICRED DO BRASIL";
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 10;
  fpTamanhoCarteira = 2;
  fpCodParametroMovimento = u"000";
  fpCodigosMoraAceitos = u"125";
  fpModuloMultiplicadorFinal = 9;
  fpLayoutVersaoLote = 44;
  fpLayoutVersaoArquivo = 85;
}

}  // namespace tavro
