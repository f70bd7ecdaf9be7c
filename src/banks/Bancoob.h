#pragma once
// SICOOB (Bancoob), bank 756-0. Its nosso número digit weighs agency, beneficiary code and
// number with the fixed weights 3, 1, 9 and 7; its barcode carries wallet, agency, modality,
// beneficiary code, nosso número with its digit and the installment. It writes and reads its own
// CNAB 240 (segments P, Q, R and S for every title) and CNAB 400 records.

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoob : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoob(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  // A motive as the file carries it: a number goes to the table above; letters keep their code.
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The CNAB 400 command "09" goes without days where the title has none: SEQ 52 "Se = "0",
  // utilizar dias protesto padrão do cliente cadastrado na cooperativa".
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;
};

}  // namespace tavro
