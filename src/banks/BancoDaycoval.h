#pragma once
// Banco Daycoval, bank 707-2: CNAB 400 remittance (with message and invoice records) and return.
// Its nosso-número digit is Itaú's modulo 10, with Itaú's list of wallets that leave the agency
// out.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoDaycoval : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoDaycoval(TZuvoBanco* AOwner);

  std::u16string GetLocalPagamento() override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  // The type "20" record of the title's first four message lines; empty without a message.
  std::u16string MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // One record per invoice: every invoice of the title.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c400 ? kTodasAsNotas : 0;
  }
  // The bank has no CNAB 240 title records: refused rather than written as empty lines.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string CalcularNomeArquivoRemessa() override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // Several codes are one kind (the changed seu número, the tariffs): a code a return file sends is
  // described by the bank's words for it.
  std::u16string DescricaoDoCodigo(int codigo) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest order carries its days at 392-393.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
};

}  // namespace tavro
