#pragma once
// Banese, bank 047-7. The nosso número carries one modulo 11 digit taken over the agency too; the
// barcode's free field is an ASBACE key with the Banestes check digits over the bank's own
// material. Its CNAB 400 files have the Banestes shape (the shared records and reader of
// TZuvoBancoBanestes, with Banese's differences); its CNAB 240 files are its own.

#include <string>
#include <string_view>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBanese : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBanese(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // One digit over the agency and the last 8 digits of the nosso número.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  // The ASBACE key of the title; keeps it for ASBACE().
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  // Agency, account with its digit, printed nosso número and bank number, with the key's two
  // check digits.
  std::u16string CalcularCampoASBACE(TZuvoTitulo& ZuvoTitulo);
  // The key of the barcode built last, in groups of four characters for reading.
  std::u16string ASBACE() const;
  void SetASBACE(const std::u16string& Value) { fASBACE = Value; }
  // The digits of the nosso número, as the CNAB 240 file carries them.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);

  // --- Printed fields ---------------------------------------------------------------------------
  // The 8 digits of the nosso número and its digit.
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  // Agency, "/", the account in 8 digits and its digit.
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
  // The channel a title was settled through, as the CNAB 240 return codes it; empty when unknown.
  static std::u16string CodigoLiquidacao_Descricao(int CodLiquidacao);

  // --- Code tables ------------------------------------------------------------------------------
  // Banestes' codes, except that the payer, credit-sharing and automatic-debit occurrences (29, 33,
  // 34 and 35) exist only while the component's remittance layout is CNAB 240, and the reasons are
  // fewer.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank requires neither the agency's nor the account's check digit.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioContaDV() override;
  // The barcode carries the account's digit: a remittance refuses what the barcode refuses.
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  // The family of the return being read (the component's remittance layout).
  bool Layout240() const;
  // The last 8 digits of the nosso número; a ninth significant digit is refused, since neither
  // the check digit nor the records have room for it.
  std::u16string NossoNumero8(const TZuvoTitulo& ZuvoTitulo);
  // The CNAB 400 account: the stored account without its digit, 11 digits.
  std::u16string Conta400();

  // The account's digit the barcode carries beside the account: one character.
  std::u16string DigitoContaCodigoBarras() const;
  // The ASBACE key of the barcode built last.
  std::u16string fASBACE;
  // Sum of the document values of the current CNAB 240 file.
  Currency fValorTotalDocs;
  // Detail segments and titles of the current CNAB 240 file.
  int fQtRegLote = 0;
  int fRegLote = 0;
};

}  // namespace tavro
