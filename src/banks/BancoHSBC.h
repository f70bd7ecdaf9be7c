#pragma once
// HSBC, bank 399-9. Two wallets, told apart by the title's wallet text: CSB (registered, "CSB" or
// "1"), whose short nosso número is combined with the agreement, and CNR (not registered, "CNR" or
// "2"), whose long nosso número carries a three-character suffix and whose barcode carries the due
// date as a Julian date. The CNAB 400 remittance registers CSB titles; returns come in CNAB 400
// (of either wallet family) and CNAB 240.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoHSBC : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoHSBC(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // The CNR suffix: the nosso número's digit, "4" and a digit over the sum of the nosso número
  // with its digit and "4", the beneficiary code and the due date.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  // 5 for a CSB wallet, the layout's maximum (13) for any other; a blank wallet is refused, since
  // the size depends on it.
  int CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string& NossoNumero,
                                   const std::u16string& Convenio) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The due date as its day of the year (three digits) and the last digit of its year; "0000"
  // for a title without due date.
  static std::u16string DataToJuliano(TDateTime AData);

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;
  // The bank's name for the wallet, CSB or CNR, whether the host typed it or its number.
  std::u16string MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank's agencies have no check digit: its barcode, boleto and file carry none.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioDadosCodigoBarras() override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The layout has no CNAB 240 detail: such a remittance is refused rather than written without
  // its titles.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The rejection codes of a CNAB 400 return (its note 14), the Bradesco-family reason table for its
  // other occurrences; the motives of note 42 of the CNAB 240 manual for a CNAB 240 return.
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  // The bank's text of the code a return sent, where several codes read as one kind.
  std::u16string DescricaoDoCodigo(int codigo) override;

  // --- Instructions after registration ---------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // The remittance codes of Banco do Nordeste's CNAB 400 detail, in both directions. A code without
  // row registers the title; a kind without row is sent as "01".
  static TZuvoTipoOcorrencia TipoDoCodigoRemessa(int CodOcorrencia);
  static std::u16string CodigoRemessaDoTipo(TZuvoTipoOcorrencia TipoOcorrencia);

 protected:
  // Modulo 11, weights 2 to 9, of a text of digits, as one character.
  std::u16string CalcularDigito(const std::u16string& ANumero);
  // The check digit of a CSB nosso número (agreement and number, 10 digits): weights 2 to 7.
  std::u16string CalcularDigitoCSB(const std::u16string& ANumero);

 private:
  // The agency (4 digits), the account (5) and its digit (2) as the CSB free field carries them: a
  // blank one, one with anything but digits or one that does not fit is refused, naming it.
  std::u16string AgenciaContaCSB();
  // While a return file is read: its CSB numbers come as printed and are kept whole.
  bool fLendoRetorno = false;
  struct Lendo {
    explicit Lendo(bool& lendo) : fLendo(lendo), fAntes(lendo) { fLendo = true; }
    ~Lendo() { fLendo = fAntes; }
    Lendo(const Lendo&) = delete;
    Lendo& operator=(const Lendo&) = delete;
    bool& fLendo;
    bool fAntes;
  };
};

}  // namespace tavro
