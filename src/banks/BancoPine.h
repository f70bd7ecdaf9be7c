#pragma once
// Banco Pine, bank 643-2; parent of the Pine-Bradesco layout.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoPine : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoPine(TZuvoBanco* AOwner);

 protected:
  // True when the titles are registered through a correspondent bank.
  bool fCorrespondente = false;
};

}  // namespace tavro
