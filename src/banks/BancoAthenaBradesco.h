#pragma once
// Athena Banco titles collected through Bradesco: the Bradesco layout with CNAB 400 records of its
// own, a header naming Athena and a 444-character detail that carries the title's NF-e access key.

#include "banks/BancoBradesco.h"

namespace tavro {

class TZuvoBancoAthenaBradesco : public TZuvoBancoBradesco {
 public:
  // Built by the Bradesco constructor: number, digit, name, sizes and codes are Bradesco's.
  using TZuvoBancoBradesco::TZuvoBancoBradesco;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  // Bradesco's type 1 line without the beneficiary's account, the access key after it; no message
  // record.
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The detail has room for one invoice's key.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c400 ? 1 : 0;
  }
};

}  // namespace tavro
