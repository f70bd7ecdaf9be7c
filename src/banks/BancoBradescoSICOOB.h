#pragma once
// SICOOB titles registered through Bradesco (237-2); SICOOB, 756, is the correspondent.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBradescoSICOOB : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBradescoSICOOB(TZuvoBanco* AOwner);
};

}  // namespace tavro
