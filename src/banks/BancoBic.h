#pragma once
// BIC titles registered and paid through Bradesco, bank 237-2. Nosso-número digit, free field and
// reason table are the Bradesco family's (namespace bradesco of BancoBradesco.h,
// MotivosFamiliaBradesco.h); the CNAB 400 remittance goes to BIC (320) with a type 1 and a type 2
// record per title. Return files go through the base readers with this layout's code tables.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

// The return occurrence codes of the family as BIC lists them; Bradesco-SICOOB takes them with
// the differences of its own layout.
namespace bic {

TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia);
// The code of the kind, empty where no row has it.
std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia);
// The description of the code, empty where no row has it.
std::u16string DescricaoOcorrencia(int CodOcorrencia);

}  // namespace bic

class TZuvoBancoBic : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBic(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Over wallet, modality, beneficiary code and nosso número; a remainder of 1 gives the letter P.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;
  // The digit the remittance records carry after the nosso número: over modality and nosso
  // número, with rules of its own for remainders 0, 1 and 10.
  std::u16string CalcularDigitoVerificadorArquivo(TZuvoTitulo& ZuvoTitulo);

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // Refuses: the layout has no CNAB 240 detail records, and a file of headers alone would lose
  // every title.
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  // Where the title's own digits start in the bank's nosso-número block.
  int DefinePosicaoNossoNumeroRetorno() override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Instructions after registration ---------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The record asks a protest in 157-160 beside its movement code: an instruction that writes the
  // title off or withdraws its protest is refused while the title asks one, and a protest
  // instruction while it asks none.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Required beneficiary data ----------------------------------------------------------------
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  // The modality as typed, of up to three digits: a blank one, or one with anything but digits or
  // longer, is refused, naming it.
  std::u16string Modalidade();
  // Modality characters 2 and 3 and the beneficiary code zero-filled to the five places they share,
  // and with the nosso número: what the digit and the barcode carry after the wallet. A blank code,
  // one with anything but digits or one that does not fit is refused, naming it.
  std::u16string ModalidadeCodigo();
  std::u16string BlocoNossoNumero(TZuvoTitulo& ZuvoTitulo);
};

}  // namespace tavro
