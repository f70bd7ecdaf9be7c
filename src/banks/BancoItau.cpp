#include "banks/BancoItau.h"

namespace tavro {

TZuvoBancoItau::TZuvoBancoItau(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 341;
  fpDigito = 7;
  fpNome = u"BANCO ITAU SA";
  fpTamanhoMaximoNossoNum = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 3;
  fpTamanhoNumeroDocumento = 10;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 30;
  fpDensidadeGravacao = u"0";
  // Weights 2, 1, 2, 1... from the right, for the modulo-10 nosso número digit.
  fpModuloMultiplicadorInicial = 1;
  fpModuloMultiplicadorFinal = 2;
  fpModuloMultiplicadorAtual = 2;
  fpCodigosMoraAceitos = u"1235";
  fpQtdRegsLote = 0;
  fpQtdRegsCobranca = 0;
  fpVlrRegsCobranca = Currency();
}

}  // namespace tavro
