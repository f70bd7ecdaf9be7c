#pragma once
// Banco do Brasil boletos (001-9) issued for SICOOB, 756, the correspondent: the boleto and its
// barcode carry bank 001, the remittance and return files (CNAB 240 only) belong to 756.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBrasilSICOOB : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBrasilSICOOB(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The bank's 17-digit nosso número: the agreement in ten digits and the title's seven.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);

  // --- Printed fields ----------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records ------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;

  // --- Return reading ----------------------------------------------------------------------
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ---------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest instruction carries its calendar days in segment P, beside the code "1".
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

 private:
  // The agreement as the nosso número and the barcode carry it, ten digits.
  std::u16string Convenio10() const;
};

}  // namespace tavro
