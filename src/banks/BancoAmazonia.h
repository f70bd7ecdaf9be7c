#pragma once
// Banco da Amazonia, bank 003-5. Hosts cannot choose it: it is selected by one of its return files
// read with the beneficiary taken from the file. Wallet "001" has rules of its own everywhere (a
// nosso número of 20 digits without check digit, the due date in the free field); the other
// wallets take 10 digits, or 16 with an agreement of up to four characters. Its CNAB 400 returns
// are read in the CrediSIS frame, and its occurrence codes are answered and described as the table
// it shares with CrediSIS, of which it keeps its own copy; it writes no CNAB 400 remittance.

#include <string>
#include <string_view>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoAmazonia : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoAmazonia(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  // By the wallet and the beneficiary's agreement, which must be set.
  int CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string& NossoNumero,
                                   const std::u16string& Convenio) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The title's nosso número at the wallet's size.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);

  // --- Required data -----------------------------------------------------------------------
  void EhObrigatorioDadosCodigoBarras() override;

  // --- Printed fields ----------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records ------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;
  // The bank has no CNAB 400 remittance: each of these refuses.
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string CalcularNomeArquivoRemessa() override;

  // --- Return reading ----------------------------------------------------------------------
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  // Chooses the reader by the length of the beneficiary's agreement.
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno400Pos6(const TLinhasRetorno& ARetorno);
  void LerRetorno400Pos7(const TLinhasRetorno& ARetorno);

  // --- Code tables ---------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

 private:
  bool Layout240() const;
  // The agency and its digit in the barcode's four digits: a blank one, one with anything but
  // digits or one that does not fit is refused, naming it.
  std::u16string AgenciaCodigoBarras();
};

}  // namespace tavro
