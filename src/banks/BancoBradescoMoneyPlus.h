#pragma once
// Money Plus, bank 274-7, on Bradesco's rules: the base class's barcode, headers, trailers and
// return readers driven by Bradesco's digit and free field (namespace bradesco), the family's
// occurrence tables (OcorrenciasFamiliaBradesco.h) and motives (MotivosFamiliaBradesco.h); its
// own CNAB 400 and CNAB 240 details.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBradescoMoneyPlus : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBradescoMoneyPlus(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // Bradesco's protest and write-off instructions ("06", "18").
  std::u16string InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  // The first day of the interest and of the fine, as Bradesco's segments P and R take it.
  std::u16string DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;
  std::u16string DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The family's words for a code that shares its kind with another (20 and 46 in CNAB 240).
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
};

}  // namespace tavro
