#pragma once
// Banco Sofisa (637) titles collected through Itau, bank 341-7: Itau boletos and Itau's return
// reader, Sofisa's CNAB 400 remittance (wallet 109 only) with a 444-character detail that carries
// the title's NF-e access key after the 400 columns it shares with Sofisa-Santander.

#include "banks/BancoItau.h"

namespace tavro {

class TZuvoBancoSofisaItau : public TZuvoBancoItau {
 public:
  explicit TZuvoBancoSofisaItau(TZuvoBanco* AOwner);

  // --- Remittance records -----------------------------------------------------------------------
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // Sofisa's detail carries a protest's days at 392-393 beside instruction 06, and no manual of
  // Sofisa's gives the days of a protest asked without them: Itaú's default is not its.
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The detail has room for one invoice's key.
  int NotasFiscaisNoRegistro(const TZuvoTitulo&, TZuvoLayoutRemessa familia) const override {
    return familia == TZuvoLayoutRemessa::c400 ? 1 : 0;
  }
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  // CNAB 400: Sofisa's codes, a kind described by Itau's code of it in Sofisa's words and a code
  // the title keeps (one whose kind Itau's table answers with another code) by its own. CNAB 240:
  // Itau's tables, as the file is Itau's.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
};

}  // namespace tavro
