#pragma once
// Pine titles registered and printed as Bradesco boletos (237); Pine, 643, is the correspondent.

#include "banks/BancoPine.h"

namespace tavro {

class TZuvoBancoPineBradesco : public TZuvoBancoPine {
 public:
  explicit TZuvoBancoPineBradesco(TZuvoBanco* AOwner);
};

}  // namespace tavro
