#pragma once
// Banco BTG Pactual, bank 208-1. CNAB 240 only: its remittance (segments P, Q, R and S) and its
// return, read by the default CNAB 240 reader at the bank's columns and through its tables. Both
// CNAB 400 operations refuse.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBTGPactual : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBTGPactual(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& aRemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;
  // The free text of segment R (AIndex 1: lines 1 and 2, 80 characters) or of segment S (AIndex 2:
  // lines 3 to 7, 200 characters), 40 characters a line.
  std::u16string MontaInstrucoesCNAB240(TZuvoTitulo& ATitulo, int AIndex);
  // The first day the interest (P 119-126) and the fine (R 67-74) are charged.
  std::u16string DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;
  std::u16string DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The codes whose datum no segment carries (19, 33, 44, 45, 48) are refused, naming it.
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  // A protest order carries C026 and its days (segment P, 221-223).
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::u16string DefineNossoNumeroRetorno(const std::u16string& Retorno) override;
  int DefinePosicaoCarteiraRetorno() override;
  std::u16string DefineDataOcorrencia(const std::u16string& ALinha) override;
  std::u16string DefineNumeroDocumentoRetorno(const std::u16string& ALinha) override;
  // The motives of segment T, each read as the two characters it is.
  void DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo) override;

  // --- Code tables ------------------------------------------------------------------------------
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // Agency and account digits are not part of the bank's identification.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioContaDV() override;

 private:
  // Sum of the document values written since the last lot trailer.
  Currency fValorTotalDocs;
};

}  // namespace tavro
