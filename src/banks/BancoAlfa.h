#pragma once
// Banco Alfa, bank 025-2. A CNAB 400 remittance detail of the Bradesco shape (type 1, with an
// optional type 2 message record) and CNAB 400 returns through the default reader, which this
// layout drives with an agency of 4 digits while it reads.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoAlfa : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoAlfa(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                    TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules -----------------------------------------------------------------------
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The bank has no CNAB 240 title records: refused rather than written as empty lines.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  // Reads with an agency of 4 digits and puts the layout's 5 back on every exit, failures included.
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  // Sets the agency size back to the layout's own 5 and answers it.
  int DefineTamanhoAgenciaRemessa() override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ---------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The record asks a protest in 157-160 beside its movement code: an instruction that writes the
  // title off or withdraws its protest is refused while the title asks one, and a protest
  // instruction while it asks none.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Required beneficiary data ----------------------------------------------------------------
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  // The beneficiary's agency in the free field's 4 digits, and its account followed by its digit in
  // 7: a blank one, one with anything but digits or one that does not fit is refused, naming it.
  std::u16string AgenciaCodigoBarras();
  std::u16string ContaCodigoBarras();
};

}  // namespace tavro
