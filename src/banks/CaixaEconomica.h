#pragma once
// Caixa Economica Federal, bank 104-0, in its current collection system (wallets RG and SR).
// The wallet and who issues the boleto make the two-digit modality that opens the 17-digit nosso
// número; the barcode interleaves that number with the beneficiary code. The layout writes its
// own records of both families and reads both return families itself.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoCedente;
class TZuvoTitulo;

namespace caixa {

// The protest's days as Caixa's records read them, in both families and in the SICOB layout's
// CNAB 240 (NE025, C027): "Pode ser de 02 a 90 dias, sendo: De 02 a 05 = dias úteis, Acima de 05 =
// dias corridos"; 0 without a protest. A term the two digits would read as the other kind of
// days, or outside 2 to 90, is refused naming it.
int DiasProtesto(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco);

// The same for segment P, which refuses a write-off date beside a protest: with both codes "1",
// "será acatada a instrução para protesto" (C026), and the write-off would be lost.
int DiasProtestoSemBaixa(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco);

}  // namespace caixa

class TZuvoCaixaEconomica : public TZuvoBancoClass {
 public:
  explicit TZuvoCaixaEconomica(TZuvoBanco* AOwner);
  bool AceitaValorZero(const TZuvoTitulo& ZuvoTitulo, const TZuvoEspecieDoc& especie,
                       TZuvoLayoutRemessa familia) const override;

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // Wallet digit ("1" RG, "2" SR) and issuer digit ("4" the beneficiary issues, "1" the bank);
  // refuses any wallet other than "RG" or "SR".
  std::u16string RetornaModalidade(TZuvoTitulo& ZuvoTitulo);
  // The same modality as a number, for the wallet given.
  int RetornaCodCarteira(const std::u16string& Carteira, TZuvoTitulo& ZuvoTitulo);
  // The wallet of a modality read from a return file: 11 and 14 "RG", 21 and 24 "SR".
  std::u16string ConverteModalidadeEmCodCarteira(int Modalidade);
  // Modality and the 15-digit nosso número: 17 digits.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);
  // The beneficiary code zero-filled to the size the layout versions ask (6, or 7).
  std::u16string DefineCodigoCedente(const TZuvoCedente& Cedente);
  std::u16string CalcularDVCedente(TZuvoTitulo& ZuvoTitulo);

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineAceiteImpressao(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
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
  // The CNAB 240 reasons the bank gives in letters ("AF", "VB").
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;
  // The settlement channel of a CNAB 240 segment T.
  std::u16string CodigoLiquidacao_Descricao(int CodLiquidacao);

  // --- Required beneficiary data ----------------------------------------------------------------
  // The agency digit is not required by this bank. Nor is an account digit: Caixa knows the
  // beneficiary by its code, and neither its barcode nor its files carry an account digit.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioContaDV() override;

 private:
  // The bank's modulo 11 digit: weights 9 down to 2 from the right, the remainder itself, 10
  // written as 0.
  std::u16string DigitoModulo11(const std::u16string& Documento);
  // The 7-digit beneficiary code of the layout versions that carry it, or of a code of seven
  // digits where the host left the versions as the layout starts them.
  bool CodigoCedente7() const;
  bool CodigoCedente7PeloCodigo() const;
  // The versions the CNAB 240 headers announce: those of the 7-digit layout when the code chose it.
  int VersaoArquivo() const;
  int VersaoLote() const;
};

}  // namespace tavro
