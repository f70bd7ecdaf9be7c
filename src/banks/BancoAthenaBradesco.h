#pragma once
// Athena Banco titles collected through Bradesco: the Bradesco layout with CNAB 400 records of its
// own, a header naming Athena and a 444-character detail that carries the title's NF-e access key.

#include "banks/BancoBradesco.h"

namespace tavro {

class TZuvoBancoAthenaBradesco : public TZuvoBancoBradesco {
 public:
  // Bradesco's number, digit, sizes and codes; the name is the layout's own, so that a refusal
  // says which layout the host chose ("O ATHENA BANCO (BRADESCO) não recebe..."). The bank reads
  // Bradesco's name where its records and its boletos carry one.
  explicit TZuvoBancoAthenaBradesco(TZuvoBanco* AOwner);

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string GetLocalPagamento() override;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  // Bradesco's file and batch headers, naming Bradesco.
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  // Bradesco's type 1 line without the beneficiary's account, the access key after it; no message
  // record.
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The detail has room for one invoice's key.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c400 ? 1 : 0;
  }
};

}  // namespace tavro
