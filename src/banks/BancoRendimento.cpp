#include "banks/BancoRendimento.h"

namespace tavro {

TZuvoBancoRendimento::TZuvoBancoRendimento(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 633;
  fpDigito = 2;
  fpNome = u"RENDIMENTO";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
}

}  // namespace tavro
