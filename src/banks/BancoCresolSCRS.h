#pragma once
// Cresol SC/RS boletos issued through Bradesco (237-2); Cresol, 133, is the correspondent. Digit,
// barcode and CNAB 400 records in Bradesco's shape; occurrence codes from the family's tables
// (OcorrenciasFamiliaBradesco.h), motives from a table of its own. Cresol under its own number
// (BancoCresol.h) derives from it; Uniprime Norte do Paraná shares the pieces in namespace cresol.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

// The Bradesco-family rules Cresol and Uniprime Norte do Paraná share.
namespace cresol {

// The nosso número and digit of a remittance detail: eleven zeros and "0" for a title the bank
// numbers (tbBancoEmite) that carries no number of its own; otherwise the number and its digit,
// "0" when there is no number.
void NossoNumeroRemessa(TZuvoBancoClass& Banco, TZuvoTitulo& Titulo, std::u16string& NossoNumero,
                        std::u16string& Digito);

// The CNAB 400 return file of the family: the header must name the layout's bank; with
// LeCedenteRetorno off the company code of the header must be `CodigoEmpresa`, with it on the
// beneficiary is taken from the file (its code too when `GuardaCodigoEmpresa`).
void LerRetorno400(TZuvoBancoClass& Banco, const TLinhasRetorno& ARetorno, const std::u16string& CodigoEmpresa,
                   bool GuardaCodigoEmpresa);

}  // namespace cresol

class TZuvoBancoCresolSCRS : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCresolSCRS(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Modulo 11 over wallet and nosso número, weights 2 to 7; remainder 1 gives P, 0 gives 0.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ---------------------------------------------------------------------------
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records -----------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  // Refuses: Cresol SC/RS has no CNAB 240 detail records.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  // The family's words for a code that shares its kind with another (20 and 46 in CNAB 240).
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;

  // --- Instructions after registration ---------------------------------------------------------
  // The CNAB 400 detail's; the one family Cresol SC/RS writes.
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // The CNAB 400 detail has no room for a protest at all: a protest instruction goes without days
  // ("Pedido de Protesto").
  bool ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const override;
};

}  // namespace tavro
