#include "banks/Banrisul.h"

namespace tavro {

TZuvoBanrisul::TZuvoBanrisul(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 41;
  fpDigito = 8;
  fpNome = u"Banrisul";
  // The CNAB 400 return reader raises it to 10.
  fpTamanhoMaximoNossoNum = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 12;
  fpTamanhoCarteira = 1;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 20;
  fpCodigosMoraAceitos = u"01";
  // One entry of two lines: the print layouts show it as one block.
  fpOrientacoesBanco->Add(
      u"SAC       BANRISUL - 0800 646 1515\r\n"
      u"OUVIDORIA BANRISUL - 0800 644 2200");
}

}  // namespace tavro
