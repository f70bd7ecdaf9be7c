#pragma once
// Pine titles registered and printed as Bradesco boletos (237); Pine, 643, is the correspondent.
// Pine's remittance and return files and tables; Bradesco's nosso número, barcode and printed
// fields.

#include "banks/BancoPine.h"

namespace tavro {

class TZuvoBancoPineBradesco : public TZuvoBancoPine {
 public:
  explicit TZuvoBancoPineBradesco(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- What this layout changes in Pine's files ---------------------------------------------------
  std::u16string CalcularNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string CalcularCarteira(TZuvoTitulo& ZuvoTitulo) override;
  // Also keeps Bradesco's nosso número (columns 95-105) as the correspondent's.
  std::u16string LerNossoNumero(const std::u16string& ALinha, TZuvoTitulo& ZuvoTitulo) override;
};

}  // namespace tavro
