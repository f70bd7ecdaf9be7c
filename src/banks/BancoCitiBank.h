#pragma once
// Citibank, bank 745-5. Its own nosso-número digit, barcode and CNAB 240 remittance (segments P and
// Q); the CNAB 240 return through the default reader, the CNAB 400 one with the bank's codes and
// motives. The layout writes no CNAB 400 records.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoCitiBank : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCitiBank(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  // Refused: the bank has no CNAB 400 title record, and a file without them would answer success.
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  // Segment T answers the nosso número where segment P writes it, and carries no wallet. The file
  // header's agreement columns carry the beneficiary code, as the remittance writes them.
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  // The default reader, with the bank's motives of 302/321 in place of the default ones.
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  int DefinePosicaoCarteiraRetorno() override;

  // --- Code tables ------------------------------------------------------------------------------
  // The CNAB 400 manual's codes; CNAB 240 knows only the settlement.
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The agency digit is not part of the bank's identification; the account digit is asked where
  // the barcode takes it.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioContaDV() override;
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  // The account and its digit as the free field carries them: a blank one, one with anything but
  // digits or one that does not fit is refused, naming it.
  std::u16string ContaCodigoBarras();

  // Whether the component reads or writes CNAB 240.
  bool Layout240() const;

  // The inscription kind of both headers: "1" or "2".
  std::u16string TipoInscricaoCedente();

  // Sum of the document values of the current CNAB 240 remittance.
  Currency fValorTotalDocs;
};

}  // namespace tavro
