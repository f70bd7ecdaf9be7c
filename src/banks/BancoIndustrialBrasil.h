#pragma once
// Banco Industrial do Brasil, bank 604-1: the Original layout's sibling. It keeps Banco Original's
// check digit, printed beneficiary field, payment place and code tables, and has a header, detail
// and return of its own, with the guarantor (type 5) and invoice (type 4) records.

#include "banks/BancoOriginal.h"

namespace tavro {

class TZuvoBancoIndustrialBrasil : public TZuvoBancoOriginal {
 public:
  explicit TZuvoBancoIndustrialBrasil(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // The wallet as the barcode carries it: "D" and "4" are wallet 110, "6" wallet 121.
  std::u16string DefineCarteira(const TZuvoTitulo& ZuvoTitulo) const;
  // Its two wallets, as DefineCarteira reads them.
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The base barcode around the free field: a title without nosso número is not refused here.
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // One record of invoices after another: every invoice of the title.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c400 ? kTodasAsNotas : 0;
  }
  void MontarRegistroBeneficiarioFinal400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa);

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest order carries its days at 392-393, beside "00" at 157-158.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
};

}  // namespace tavro
