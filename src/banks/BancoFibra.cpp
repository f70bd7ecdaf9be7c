#include "banks/BancoFibra.h"

namespace tavro {

TZuvoBancoFibra::TZuvoBancoFibra(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"FIBRA";
  fpNumero = 224;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 9;
  fpTamanhoCarteira = 3;
  fpLayoutVersaoArquivo = 22;
  fpLayoutVersaoLote = 0;
  fpDensidadeGravacao = u"";
  fpCodParametroMovimento = u"";
  fpOrientacoesBanco->Add(u"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO.");
}

}  // namespace tavro
