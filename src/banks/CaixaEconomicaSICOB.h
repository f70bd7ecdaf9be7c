#pragma once
// Caixa Economica Federal, bank 104-0, in its older SICOB collection system. The wallet is a
// two-letter code ("CS", "CR", "SR", "DE") that decides the form of the nosso número; the
// beneficiary code is an operation of three digits followed by an eight-digit code. The layout
// writes its own records of both families and reads both return families itself.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoCaixaEconomicaSICOB : public TZuvoBancoClass {
 public:
  explicit TZuvoCaixaEconomicaSICOB(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  // 15 for wallet "SR" under an agreement of operation 870, 10 otherwise.
  int CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string& NossoNumero,
                                   const std::u16string& Convenio) override;
  // The nosso número in the form of the title's wallet: 10 digits, or 15 for the electronic
  // wallet "SR" of operation 870.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  // Check digit of agency and beneficiary code; the header form puts fewer zeros between them.
  std::u16string CalcularDVAgCD(bool Header);
  // Check digit of the beneficiary code, with the agency in front or alone.
  std::u16string CalcularDVCedente(TZuvoTitulo& ZuvoTitulo, bool ComAgencia);
  // "CS" 11, "CR" 12, "SR" 14, "DE" 41; any other text 11.
  int RetornaCodCarteira(const std::u16string& Carteira);
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The agency digit is never required by this bank.
  void EhObrigatorioAgenciaDV() override;

 private:
  // The digits of the beneficiary fields as the records and the barcode carry them, refused
  // when they would name another agency or beneficiary.
  std::u16string Agencia4() const;
  std::u16string CodigoCedente() const;
  std::u16string DigitoAgencia() const;
};

}  // namespace tavro
