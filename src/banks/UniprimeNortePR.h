#pragma once
// Uniprime Norte do Parana (SISPRIME), bank 084-1.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoUniprimeNortePR : public TZuvoBancoClass {
 public:
  explicit TZuvoUniprimeNortePR(TZuvoBanco* AOwner);
};

}  // namespace tavro
