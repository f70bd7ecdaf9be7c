#pragma once
// A layout whose bank describes its return codes one by one, where the layout's code-to-kind table
// reads several codes as one kind: the description of a code the bank sent is its own, not the
// kind's. Layouts implement it beside the base layout class.

#include <string>

namespace tavro {

class TDescricaoPorCodigo {
 public:
  // The bank's description of the return code `codigo`; empty where its table has none.
  virtual std::u16string DescricaoDoCodigo(int codigo) = 0;

 protected:
  ~TDescricaoPorCodigo() = default;
};

}  // namespace tavro
