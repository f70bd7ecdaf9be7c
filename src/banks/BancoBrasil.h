#pragma once
// Banco do Brasil, bank 001-9; also serves the API and web-service kinds. Its nosso número,
// barcode and records all turn on the length of the beneficiary's agreement (Convenio): up to
// 4 digits, 5 or 6 digits, or 7 digits.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBrasil : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBrasil(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ------------------------------------------------------------
  int CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string& NossoNumero,
                                   const std::u16string& Convenio) override;
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The nosso número as the bank numbers it: agreement and sequence, or the free 17 digits;
  // "000" in front for the API kind.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);
  // The nosso número of a CNAB 240 segment T line, by the agreement's length (the wallet is
  // not used).
  std::u16string NossoNumeroSemFormatacaoLerRetorno(const std::u16string& Convenio, const std::u16string& Carteira,
                                                    const std::u16string& Linha);

  // --- Printed fields ----------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records ------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  // The manuals' movement codes: CNAB 240 07.3P's "tratados pelo Banco do Brasil", CNAB 400 note 20.
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // What a CNAB 400 command reads beside its code: the end of a write-off (42, 44 or 46) in the
  // first instruction, the days of the receiving term from the due date on.
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  // The bank's CNAB 400 kinds of document ("DM" 01, "NP" 02...), which Banco Cecred's file of the
  // same shape shares.
  static TZuvoEspeciesDoc Especies400();

  // --- Return reading ----------------------------------------------------------------------
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  // Chooses the record layout by the agreement's length.
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  // CNAB 400 return of agreements of up to 6 digits / of 7 digits.
  void LerRetorno400Pos6(const TLinhasRetorno& ARetorno);
  void LerRetorno400Pos7(const TLinhasRetorno& ARetorno);

  // --- Code tables ---------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;

  // --- Required beneficiary data -------------------------------------------------------------
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioContaDV() override;

 protected:
  // Whether the title carries the free 17-digit nosso número of a 6-digit agreement, given the
  // maximum size for its wallet and number.
  bool NossoNumeroLivre17(TZuvoTitulo& ZuvoTitulo, int TamanhoMaximo);
  // Whether the printed and recorded nosso número goes without its check digit.
  bool NossoNumeroSemDigito(TZuvoTitulo& ZuvoTitulo);
  bool EhAPI() const;

  // Segment S records of the current CNAB 240 remittance; the trailer reads and clears it.
  int fQtMsg = 0;

 private:
  void LerRetorno400Convenio(const TLinhasRetorno& ARetorno, bool Convenio7);
  // The beneficiary's agreement as every field of the layout writes it: trimmed, with zeros in
  // front of 7 digits dropped. One of more than 7 significant digits is refused, since its fields
  // would carry another agreement.
  std::u16string Convenio() const;
  // Digits zero-filled to Tamanho; only leading zeros (or the agreement the number starts with)
  // may be dropped, never a significant digit.
  std::u16string EncaixaNumero(const std::u16string& Numero, int Tamanho, const std::u16string& Prefixo,
                               const char16_t* Campo);

  // Segments written in the current CNAB 240 batch.
  int fSequencia240 = 0;
  // While a CNAB 240 return is read, the 17-digit nosso número of a 6-digit agreement arrives
  // without the wallet that allows it.
  bool fLendoRetorno240 = false;
};

}  // namespace tavro
