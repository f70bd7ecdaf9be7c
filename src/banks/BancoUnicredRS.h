#pragma once
// UNICRED, bank 091-4; parent of the Unicred ES and SC layouts. It writes only its detail records;
// the headers, trailers and both return readers are the base ones, driven by this layout's hooks.

#include <string_view>

#include "core/bancoclass.h"
#include "core/remessa_regras.h"

namespace tavro {

class TRegistro;

class TZuvoBancoUnicredRS : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoUnicredRS(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  std::u16string DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules -----------------------------------------------------------------------
  std::u16string DefineCodigoMoraJuros(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCodigoDesconto(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCodigoMulta(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCodBeneficiarioHeader() override;
  std::u16string DefinePosicaoUsoExclusivo() override;
  // Whether the file header writes the account with its digits, the agency/account digit among
  // them: it does where no beneficiary code takes their place.
  virtual bool CabecalhoLevaDigitoAgenciaConta();

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  int DefineTamanhoContaRemessa() override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::u16string DefineNossoNumeroRetorno(const std::u16string& Retorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

 protected:
  bool Layout240() const;
  // A one-character field of the beneficiary's data (agency or account digit) written as held: a
  // longer value would have to be cut, and a cut digit names another account.
  static void DigitoUnico(TRegistro& r, int pos, const std::u16string& digito, std::u16string_view nome);
  // What the Unicred ES layout writes differently in the same segments P and R.
  // Positions 221-223 of segment P: protest code and days.
  virtual std::u16string ProtestoSegmentoP(TZuvoTitulo& ZuvoTitulo);
  // Positions 63-77 of segment P.
  virtual std::u16string NumeroDocumentoSegmentoP(TZuvoTitulo& ZuvoTitulo);
  // The interest as C018 (segment P 118, CNAB 400 105 of Unicred do Brasil) codes it: its code in
  // `Codigo`, its digits with two decimals; a kind the bank takes in none is refused naming it.
  JurosRegistro JurosUnicred(const TZuvoTitulo& ZuvoTitulo, std::u16string& Codigo);
  // Positions 157-160 of the CNAB 400 detail: protest "06" and its calendar days (5 to 99), or
  // "0000"; another term is refused naming it.
  std::u16string ProtestoCNAB400(const TZuvoTitulo& ZuvoTitulo);
  // The fine of positions 75-89 of segment R, fifteen digits.
  std::u16string ValorMultaRemessa(TZuvoTitulo& ZuvoTitulo, const std::u16string& CodigoMulta, int Tamanho);
};

}  // namespace tavro
