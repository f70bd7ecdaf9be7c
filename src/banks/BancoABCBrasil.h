#pragma once
// Banco ABC Brasil, bank 246-2. Its CNAB 240 family is the bank's own variant of the FEBRABAN
// layout (segments P, Q, R, S and Y); its CNAB 400 remittance follows the Santander record set and
// names bank 033. The bank's CNAB 400 return is not read.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoABCBrasil : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoABCBrasil(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  // G074's fine date (segment R), as the first day charged.
  std::u16string DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // Segment Y-52 has room for two invoices.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c240 ? 2 : 0;
  }
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest order carries the days of the title's protest.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  // The conversions follow the component's LayoutRemessa. A kind without a code of this bank is
  // refused with "Tipo de Ocorrência de Retorno não suportada!"; a code a return file sends is
  // described by its own text, whatever the kind's code.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;

 private:
  // The beneficiary's agency and modality in the barcode's seven digits, over which the nosso
  // número's digit is computed too: a blank one, one with anything but digits or one that does not
  // fit is refused, naming it.
  std::u16string AgenciaModalidade();
  // The bank's code of a kind in the current family; empty when it has none.
  std::u16string CodigoDoTipo(TZuvoTipoOcorrencia TipoOcorrencia);
  // The motive's text under an occurrence code of the bank.
  static std::u16string DescricaoMotivo(const std::u16string& CodOcorrencia, const std::u16string& CodMotivo);
  void LerOcorrencia240(TZuvoTitulo& Titulo, const std::u16string& ALinha);

  // Detail segments written so far in the CNAB 240 lot.
  int ISequencia = 0;
  // Titles of the CNAB 400 file and, per collection kind, of the CNAB 240 lot, as their trailers
  // carry them. The headers set them back to zero.
  Currency vTotalTitulos;
  int fpQtdCobrancaSimples = 0;
  int fpQtdCobrancaVinculada = 0;
  int fpQtdCobrancaCaucionada = 0;
  int fpQtdCobrancaDescontada = 0;
  Currency fpTotalCobrancaSimples;
  Currency fpTotalCobrancaVinculada;
  Currency fpTotalCobrancaCaucionada;
  Currency fpTotalCobrancaDescontada;
};

}  // namespace tavro
