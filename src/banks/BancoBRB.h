#pragma once
// BRB, bank 070-1. The barcode's free field is a 25-digit bank key (beneficiary, modality,
// nosso número, bank number) closed by two check digits of its own, and the remittance is the
// bank's own format: a 39-character header, 400-character details and the common trailer.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoBancoBRB : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBRB(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // The 25-digit key: "000", agency (3), account (6), account digit, modality, nosso número (6),
  // "070" and the two check digits.
  std::u16string MontarChaveASBACE(TZuvoTitulo& ZuvoTitulo);
  // The two check digits of a key of 23 digits; the first as the second's calculation left it.
  std::u16string CalculaDigitosChaveASBACE(const std::u16string& ChaveASBACESemDigito);
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  // The bank's remittance exists only in its own format: refuses, rather than write a CNAB 240
  // file without a single title in it.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
};

}  // namespace tavro
