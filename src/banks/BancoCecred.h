#pragma once
// Banco Cecred (Sistema Ailos), bank 085-1. The nosso número is the beneficiary's account with
// its digit followed by the title's number; its CNAB 400 remittance has the shape of Banco do
// Brasil's file for 7-digit agreements.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoCecred : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCecred(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ------------------------------------------------------------
  int CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string& NossoNumero,
                                   const std::u16string& Convenio) override;
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The bank's full nosso número: account with digit (8) and the title's number (9).
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);

  // --- Printed fields ----------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules --------------------------------------------------------------------
  std::u16string DefineCodigoProtesto(TZuvoTitulo& ZuvoTitulo) override;
  // The protest or negative-listing date and days of the title about to be written.
  void DefineDataProtestoNegativacao(TZuvoTitulo& ZuvoTitulo);

  // --- Remittance records ------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;

  // --- Return reading ----------------------------------------------------------------------
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ---------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Required beneficiary data -------------------------------------------------------------
  // The account digit is asked by the nosso número, which carries it, in its words.
  void EhObrigatorioContaDV() override;
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  bool Layout240() const;
  // The account and its digit in the nosso número's eight digits, and the agreement in the
  // barcode's six: a blank one, one with anything but digits or one that does not fit is refused,
  // naming it.
  std::u16string ContaComDigito();
  std::u16string Convenio6();

  // Sum of the document values of the current CNAB 240 file.
  Currency fValorTotalDocs;
  // Protest or negative-listing date and days of the title being written.
  TDateTime fDataProtestoNegativacao = 0;
  std::u16string fDiasProtestoNegativacao;
  // Segments R written into the current CNAB 240 file.
  int fCountRegR = 0;
};

}  // namespace tavro
