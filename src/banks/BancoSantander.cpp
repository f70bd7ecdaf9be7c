#include "banks/BancoSantander.h"

namespace tavro {

TZuvoBancoSantander::TZuvoBancoSantander(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 7;
  fpNome = u"BANCO SANTANDER";
  fpNumero = 33;
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoCarteira = 3;
  fpCodigosMoraAceitos = u"123456";
  fpTamanhoConta = 11;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 30;
  fpDensidadeGravacao = u"0";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 9;
  fpModuloMultiplicadorAtual = 0;
}

}  // namespace tavro
