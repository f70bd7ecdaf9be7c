#include "banks/BancoBradescoMoneyPlus.h"

namespace tavro {

TZuvoBancoBradescoMoneyPlus::TZuvoBancoBradescoMoneyPlus(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 7;
  fpNome = u"MONEYPLUS";
  fpNumero = 274;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
  fpDensidadeGravacao = u"06250";
  fpModuloMultiplicadorInicial = 2;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"MX";
}

}  // namespace tavro
