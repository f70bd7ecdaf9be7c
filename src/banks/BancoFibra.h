#pragma once
// Banco Fibra, bank 224-0: CNAB 400 only. Its wallets 110 and 121 travel in the remittance as the
// codes "D" and "6"; the nosso número carries a modulo-10 digit of its own, over the translated
// wallet. The invoice records are the Industrial do Brasil ones.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoFibra : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoFibra(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  // The digit the bank prints, carries in the barcode and receives in the remittance. The base
  // CalcularDigitoVerificador (modulo 11) is kept for callers of the base interface.
  std::u16string DigitoNossoNumero(TZuvoTitulo& ZuvoTitulo);
  std::u16string ConverterDigitoModuloFinal() override;
  // Wallet number of the digit and the barcode: "D" is 110, "6" is 121.
  static std::u16string DefineCarteira(const TZuvoTitulo& ZuvoTitulo);
  // Wallet code of the remittance: 110 is "D", 121 is "6".
  std::u16string DefineCarteiraRemessa(TZuvoTitulo& ZuvoTitulo);
  // Refuses a wallet that is neither 110 nor 121 once translated.
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules -----------------------------------------------------------------------
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  std::u16string DefineTipoMulta(TZuvoTitulo& ZuvoTitulo);

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // One record of invoices after another: every invoice of the title.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c400 ? kTodasAsNotas : 0;
  }
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;

  // --- Code tables ------------------------------------------------------------------------------
  // The manual's N° 8 and its table 2.3 of errors, AUTBANK's (banks/BancoRendimento.h). The tariffs
  // are one kind: a code a return file sends is described by the bank's text for it.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // N° 9: "09" asks the protest after the days of 392-393.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank's accounts have no agency or account digit.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioContaDV() override;
};

}  // namespace tavro
