#pragma once
// Safra titles issued as Bradesco boletos (237-2); Safra, 422, is the correspondent. Barcode and
// printed bank are Bradesco's, built by the base class with this layout's free field; the CNAB 400
// files go to and come from Safra and share the Safra family's header, trailer and detail reading
// (namespace safra of BancoSafra.h). The layout writes no CNAB 240 remittance.

#include <string>
#include <string_view>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoSafraBradesco : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSafraBradesco(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Over wallet, year of issue and nosso número; a remainder of 1 gives the letter P.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  void ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  // Refuses: the layout has no CNAB 240 records, and a file of headers alone would tell the bank
  // nothing of the titles.
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The same reasons for every occurrence kind.
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

 private:
  // The remittance number of the CNAB 400 file being written, carried by its records.
  int FNumeroRemessa = 0;
};

}  // namespace tavro
