#pragma once
// Sicredi, bank 748-X. The nosso número carries the year of the document and a generation byte
// ahead of the host's five digits; the files have a naming rule of their own, and the CNAB 400
// remittance writes optional records (messages, informative text, guarantor, second discount,
// PIX) after the detail of each title.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoSicredi : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSicredi(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules -----------------------------------------------------------------------
  std::u16string DefineDataDesconto(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;
  std::u16string TipoDescontoToString(TZuvoTipoDesconto AValue) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;
  std::u16string CalcularNomeArquivoRemessa() override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The bank gives its reasons as text (digits or a letter and a digit); the integer form keeps
  // the base's empty answer.
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;
  std::u16string CompOcorrenciaOutrosDadosToDescricao(TZuvoComplementoOcorrenciaOutrosDados CompOcorrencia) override;
  std::u16string CompOcorrenciaOutrosDadosToCodigo(TZuvoComplementoOcorrenciaOutrosDados CompOcorrencia) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest instruction carries its days: "06" and the days in the CNAB 400 detail, code and
  // days in segment P.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Required beneficiary data ----------------------------------------------------------------
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  // The nine digits yyGNNNNND the remittance records carry; empty for a bank-issued title the
  // bank has not numbered yet. Refuses a nosso número whose digits beyond the last five are not
  // zeros, since the bank would register another number than the host's.
  std::u16string NossoNumeroRemessa(TZuvoTitulo& ZuvoTitulo);
};

}  // namespace tavro
