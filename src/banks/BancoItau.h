#pragma once
// Banco Itau, bank 341-7. The nosso número carries a modulo 10 digit; the CNAB 400 file has two
// record families chosen by the wallet, the CNAB 240 file one batch of P, Q and R segments on the
// base headers and trailers. Sofisa-Itau derives from it and reads its CNAB 400 returns through
// LerRetorno400.

#include "core/bancoclass.h"

namespace tavro {

namespace itau {
// The wallets whose nosso-número digit covers the wallet and the number only, without the
// beneficiary's agency and account (Daycoval keeps the same list).
bool CarteiraDigitoCurto(const std::u16string& Carteira);
}  // namespace itau

class TZuvoBancoItau : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoItau(TZuvoBanco* AOwner);
  bool AceitaValorZero(const TZuvoTitulo& ZuvoTitulo, const TZuvoEspecieDoc& especie,
                       TZuvoLayoutRemessa familia) const override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules -----------------------------------------------------------------------
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  std::u16string DefineTipoSacado(TZuvoTitulo& ZuvoTitulo) override;
  // The CNAB 400 instruction that asks the protest or negative listing of the title's record;
  // empty where it asks none.
  std::u16string InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoConvenio(int ATam) override;
  std::u16string DefineCampoDigitoAgencia() override;
  std::u16string DefineCampoDigitoConta() override;
  std::u16string DefineCampoDigitoAgenciaConta() override;
  std::u16string DefinePosicaoUsoExclusivo() override;

  // --- Instructions after registration ---------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // An instruction the "61" wallets or a "Boleto Proposta" cannot take, or a cancellation (35) or
  // a refusal of the payer's allegation (38), whose code no field of a title holds.
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  // Both manuals start a protest asked without its days "02 dias (corridos) após o vencimento"
  // (note C), which the records write.
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The base file header with this class's hooks, and a batch header of the manual's, which
  // zero-fills its 12-13 where the base leaves them blank.
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  // The base reader; with LeCedenteRetorno the account digit comes from the header's own column.
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  int DefinePosicaoCarteiraRetorno() override;
  // CNAB 240: four error codes and the settlement code (the channel of payment) at the end of
  // the segment T, where the base reads five reasons.
  void DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  // The channel a title was paid through; empty for a code the bank does not list.
  std::u16string CodigoLiquidacao_Descricao(const std::u16string& CodLiquidacao);
  // The document kind of a CNAB 400 return detail.
  std::u16string ConverteEspecieDoc(int CodEspecie);

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank's agency has no check digit.
  void EhObrigatorioAgenciaDV() override;

 protected:
  // The nosso número as its 8 digits: leading zeros beyond them may go, a significant digit never.
  std::u16string NossoNumero8(TZuvoTitulo& ZuvoTitulo);
  // The beneficiary's agency and account in their 4 and 5 digits; refused when they do not fit.
  void AgenciaConta(std::u16string& agencia, std::u16string& conta);
  // The beneficiary's account check digit, one character.
  std::u16string DigitoConta();

  // Working state of the writers, overwritten for every title before its records are written.
  // Remittance instruction code of the title the CNAB 240 writer is writing.
  std::u16string fTipoOcorrenciaRemessa = u"01";
};

}  // namespace tavro
