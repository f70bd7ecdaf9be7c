#pragma once
// Uniprime Norte do Parana (SISPRIME), bank 084-1, in the Bradesco family: digit, printed nosso
// número and barcode as Cresol SC/RS's (namespace cresol), occurrence codes from the family's tables
// (OcorrenciasFamiliaBradesco.h), motives the family's with its own rows (MotivosFamiliaBradesco.h).
// CNAB 400 records and reader of its own; CNAB 240 remittances are refused.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoUniprimeNortePR : public TZuvoBancoClass {
 public:
  explicit TZuvoUniprimeNortePR(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The bank has no CNAB 240 title records: refused rather than written as empty lines.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The family's words for a code that shares its kind with another (20 and 46 in CNAB 240).
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ---------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The record asks a protest in 157-160 beside its movement code: an instruction that writes the
  // title off or withdraws its protest is refused while the title asks one, and a protest
  // instruction while it asks none.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // The four characters of the protest and negative-listing field: instruction and days.
  static std::u16string InstrucaoProtesto(TZuvoTitulo& ZuvoTitulo);
};

}  // namespace tavro
