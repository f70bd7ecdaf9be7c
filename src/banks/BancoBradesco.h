#pragma once
// Bradesco, bank 237-2. The base class's barcode, digitable line, headers, trailers and return
// readers serve this bank; the layout supplies the hooks they call, its detail records and its
// code tables. Athena-Bradesco derives from it and builds its own CNAB 400 detail around
// GerarLinhaRegistroTransacao400.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBradesco : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBradesco(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string ConverterDigitoModuloFinal() override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                    TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400Transacao4(TZuvoTitulo& ZuvoTitulo, const std::u16string& ALinha) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // Only the text form has Bradesco's motive table; the integer form keeps the base's empty answer.
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCodRemessa(TZuvoTipoOcorrencia TipoOcorrencia) override;

 protected:
  // The fine as a percentage of the document value: a fixed fine (MultaValorFixo) is converted,
  // a title of value 0 gives 0.
  double ConverterMultaPercentual(TZuvoTitulo& ZuvoTitulo);
  // The upper-cased type 1 detail line of the title, numbered after the lines already in
  // aRemessa; the list is only counted, not changed.
  std::u16string GerarLinhaRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa);
};

}  // namespace tavro
