#pragma once
// Banco Inter, bank 077-9. CNAB 400 only: the CNAB 240 header and reader refuse. The bank assigns
// the nosso número with its check digit as the last of its 11 digits, so nothing here computes
// one. Banco BS2 shares its code tables (banks/TabelasInter.h), but for the words of the return
// codes, which Inter's manual gives.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoInter : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoInter(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  // The name follows the component's file number; the remittance driver sets it to the
  // remittance number for this bank, so the same remittance always gets the same name.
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

  int NumeroRemessa() const { return fNumeroRemessa; }

 private:
  // The remittance number last used.
  int fNumeroRemessa = 0;
};

}  // namespace tavro
