#include "banks/BancoCresol.h"

namespace tavro {

TZuvoBancoCresol::TZuvoBancoCresol(TZuvoBanco* AOwner) : TZuvoBancoCresolSCRS(AOwner) {
  fpNome = u"Cresol";
  fpNumero = 133;
  fpDigito = 3;
  fpCodigosMoraAceitos = u"012";
  fpNumeroCorrespondente = 0;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
}

}  // namespace tavro
