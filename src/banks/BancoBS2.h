#pragma once
// Banco BS2, bank 218-6. CNAB 400 only: the CNAB 240 header and reader refuse. The nosso número
// is printed and sent as its last ten digits and a check digit computed over all eleven. The
// file layout version selects variants of the detail record and of that digit. The code tables
// are Banco Inter's, with the bank's own return codes.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBS2 : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBS2(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // Wallet 41's second record has room for one invoice's key; the other wallets write none.
  int NotasFiscaisNoRegistro(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string CalcularNomeArquivoRemessa() override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;

  // Document kinds: the remittance and the return file use different code sets ("DS" is sent
  // as "6" and comes back as "1").
  std::u16string EspecieDocumentoToStr(const std::u16string& Codigo);

 private:
  // The remittance number of the last header written.
  int fNumeroRemessa = 0;
};

}  // namespace tavro
