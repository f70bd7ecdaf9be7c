#pragma once
// Pefisa, bank 174-0. CNAB 400 only: C6's header and records with a few differences, a type 1
// line of 710 characters (the 400 of C6's record, then the beneficiary, the payer's e-mail, the
// second and third discounts and the partial-payment rules), and a return reader of its own. Most
// rules and the code tables are C6's (banks/BancoC6.h), stated here only where they differ.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoPefisa : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoPefisa(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  static std::u16string ConverterTipoPagamento(TTipo_Pagamento ATipoPagamento);

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules -----------------------------------------------------------------------
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The bank takes no CNAB 240 file.
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank asks no agency digit.
  void EhObrigatorioAgenciaDV() override;
};

}  // namespace tavro
