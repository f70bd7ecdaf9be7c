#include "banks/BancoSofisaItau.h"

namespace tavro {

TZuvoBancoSofisaItau::TZuvoBancoSofisaItau(TZuvoBanco* AOwner) : TZuvoBancoItau(AOwner) {
  fpNome = u"BANCO SOFISA SA";
  fpNumeroCorrespondente = 637;
}

}  // namespace tavro
