#pragma once
// Cresol under its own bank number, 133-3: the Cresol SC/RS layout with the bank's number and name,
// and CNAB 240 files of its own (segments P, Q and, for further discounts or a fine, R).

#include <cstdint>

#include "banks/BancoCresolSCRS.h"

namespace tavro {

class TZuvoBancoCresol : public TZuvoBancoCresolSCRS {
 public:
  explicit TZuvoBancoCresol(TZuvoBanco* AOwner);

  // --- Printed fields ---------------------------------------------------------------------------
  // The nosso número and its digit, without the wallet.
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules -----------------------------------------------------------------------
  // The first day of the fine, after the due date (segment R).
  std::u16string DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) override;

  // --- Remittance records -----------------------------------------------------------------------
  // Starts the count of the batch's segments again.
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Instructions after registration ---------------------------------------------------------
  // Its CNAB 240 segments'; the CNAB 400 detail's are Cresol SC/RS's.
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // Segment P asks a protest beside its movement code: an instruction that writes the title off or
  // withdraws its protest goes without the days, and a protest instruction is refused while the
  // title asks none. The CNAB 400 detail is Cresol SC/RS's, which has no room for them.
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;

  // --- Code tables ------------------------------------------------------------------------------
  // The bank's CNAB 400 return has the occurrence codes of a CNAB 240 one (FEBRABAN's C044) and
  // confirmations of its own, not Bradesco's CNAB 400 ones: its manual's table; the CNAB 240
  // return, of which no manual is kept, the family's CNAB 240 rows.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;

 private:
  // Segments written in the current CNAB 240 batch.
  int64_t FNumeroSequencialRegistroNoLote = 0;
};

}  // namespace tavro
