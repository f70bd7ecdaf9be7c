#pragma once
// Cresol under its own bank number, 133-3: the Cresol SC/RS layout with the bank's number and name,
// and CNAB 240 files of its own (segments P, Q and, for further discounts or a fine, R).

#include <cstdint>

#include "banks/BancoCresolSCRS.h"

namespace tavro {

class TZuvoBancoCresol : public TZuvoBancoCresolSCRS {
 public:
  explicit TZuvoBancoCresol(TZuvoBanco* AOwner);

  // --- Record field rules -----------------------------------------------------------------------
  std::u16string DefineCodigoMulta(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  // The nosso número and its digit, without the wallet.
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  // Starts the count of the batch's segments again.
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;

 private:
  // Segments written in the current CNAB 240 batch.
  int64_t FNumeroSequencialRegistroNoLote = 0;
};

}  // namespace tavro
