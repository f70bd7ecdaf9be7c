#pragma once
// Banco Pine, bank 643-2: CNAB 400 remittance (with message, guarantor and invoice records) and
// return. Parent of the Pine-Bradesco layout, which keeps Pine's files and tables and changes only
// the numbering and printing through the three operations Pine adds.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

namespace pine {

// What the header and the first detail of a Pine or Daycoval return file say of the
// beneficiary; reading it sets the component's file number and date.
struct CedenteRetorno {
  std::u16string codigo, nome, documento;
  bool pessoaFisica = false;
};
CedenteRetorno LerCedenteRetorno(TZuvoBoleto& Boleto, const TLinhasRetorno& ARetorno);
// With LeCedenteRetorno, the beneficiary takes the file's document, code and name; its person
// kind always follows the file. A document its validation refuses stops the reading with the
// beneficiary untouched.
void AplicaCedenteRetorno(TZuvoBoleto& Boleto, const CedenteRetorno& Lido);

}  // namespace pine

class TZuvoBancoPine : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoPine(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // One record of invoices after another: every invoice of the title.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c400 ? kTodasAsNotas : 0;
  }
  // The bank has no CNAB 240 title records: refused rather than written as empty lines.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ---------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The record asks a protest in 157-160 and 392-393 beside its movement code: an instruction that
  // writes the title off or withdraws its protest goes without the days, and a protest instruction
  // is refused while the title asks none.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- What the Pine-Bradesco layout changes in Pine's files --------------------------------------
  // The 27 characters of the detail's nosso-número field (columns 63-89).
  virtual std::u16string CalcularNossoNumero(TZuvoTitulo& ZuvoTitulo);
  // The wallet code of the detail (column 108).
  virtual std::u16string CalcularCarteira(TZuvoTitulo& ZuvoTitulo);
  // Stores the nosso número of a return detail into the title; the answer is always empty.
  virtual std::u16string LerNossoNumero(const std::u16string& ALinha, TZuvoTitulo& ZuvoTitulo);

 protected:
  // True when the titles are registered through a correspondent bank: it picks the payment place
  // and leaves the guarantor record out.
  bool fCorrespondente = false;
  bool ClienteEmite() const;
};

}  // namespace tavro
