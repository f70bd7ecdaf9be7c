#pragma once
// Banestes, bank 021-3.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBanestes : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBanestes(TZuvoBanco* AOwner);

 private:
  // Segments written since the last CNAB 240 header.
  int fSequencialRegistro = 0;
  // CNAB 240 titles per collection kind, and their values.
  int fQuantidadeDesconto = 0;
  int fQuantidadeSimples = 0;
  int fQuantidadeCaucionada = 0;
  Currency fTotalCobrancaDesconto;
  Currency fTotalCobrancaSimples;
  Currency fTotalCobrancaCaucionada;
};

}  // namespace tavro
