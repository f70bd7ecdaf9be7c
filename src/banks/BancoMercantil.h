#pragma once
// Banco Mercantil, bank 389-1. Its nosso número carries agency, modality and wallet before the
// number and its digit; the barcode, the printed field and the CNAB 400 detail all take it whole
// from FormataNossoNumero. The base class's barcode assembly, digitable line, CNAB 240 headers and
// trailers and both return readers serve this bank.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoMercantil : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoMercantil(TZuvoBanco* AOwner);

  // The 15-digit nosso número of a title: agency (4), modality (2), wallet (2), number (6) and
  // check digit. Raises when a part does not fit its width.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  // Refuses: this layout has no CNAB 240 records for a title.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Code tables ------------------------------------------------------------------------------
  // The layout has no table of return occurrences: every code is kept as the file gives it.
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The detail has no field for a protest's days: its "09" asks the protest alone.
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;
  // A concession of abatement (04), whose amount the detail has no field for.
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;

 private:
  // Agency, modality, wallet and number: the 14 digits the check digit is computed over.
  std::u16string CampoNossoNumero(TZuvoTitulo& ZuvoTitulo);
  std::u16string Agencia4();
  std::u16string CodigoCedente9();
};

}  // namespace tavro
