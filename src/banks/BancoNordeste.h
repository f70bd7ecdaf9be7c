#pragma once
// Banco do Nordeste, bank 004-3. The bank derives an operation type from the wallet, which is
// printed and carried in the barcode; its CNAB 400 return tells rejections by flag columns rather
// than reason codes, and an instruction it refuses by its own code plus 50. The reason table is
// HSBC's.

#include <string_view>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoNordeste : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoNordeste(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Modulo 11, weights 2 to 8, over the nosso número alone.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The bank's two-character operation type of a wallet; a wallet without one is used as given.
  static std::u16string CarteiraToTipoOperacao(const std::u16string& Carteira);
  // The operation type of the title's wallet; a wallet without one is refused.
  static std::u16string OperacaoDaCarteira(const TZuvoTitulo& ZuvoTitulo);
  // The wallets OperacaoDaCarteira takes.
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The layout has no CNAB 240 detail: such a remittance is refused rather than written without
  // its titles.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  // The rejection text of a flag column (280 to 356) of the return detail; empty for any other.
  static std::u16string MotivoRejeicaoColuna(int Coluna);

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // HSBC's reason table (the Bradesco family's); the return reader of this bank does not use it.
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  // Each refused instruction (its code plus 50) described as the bank's service it refuses.
  std::u16string DescricaoDoCodigo(int codigo) override;

  // --- Required beneficiary data ----------------------------------------------------------------
  // The bank's agencies have no check digit: its barcode, boleto and file carry none.
  void EhObrigatorioAgenciaDV() override;
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  // The agency (4 digits), the account (7) and its digit (1) as the free field carries them: a
  // blank one, one with anything but digits or one that does not fit is refused, naming it.
  std::u16string AgenciaContaCodigoBarras();
};

}  // namespace tavro
