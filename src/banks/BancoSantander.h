#pragma once
// Banco Santander, bank 033-7. The base class's barcode assembly, digitable line and check-digit
// procedure serve this bank with its own weights and free field; the layout writes its own records
// of both families and reads both return families itself, PIX segment included.

#include <string>
#include <string_view>

#include "core/bancoclass.h"

namespace tavro {

// The bank's tables of return occurrences and reasons, which Sofisa-Santander reads its returns
// with as this layout does. `c240`: the CNAB 240 family's, otherwise the CNAB 400's.
namespace santander {
// The kind of a return code; toRetornoOutrasOcorrencias for a code the table does not list.
TZuvoTipoOcorrencia TipoDoCodigo(bool c240, int codigo);
// The code of a kind; "02" for a kind no code of the table reads as.
std::u16string CodigoDoTipo(bool c240, TZuvoTipoOcorrencia tipo);
// The bank's words for a code; empty for a code the table does not list.
std::u16string DescricaoDoCodigo(bool c240, int codigo);
// A reason of a detail of kind `tipo`: CNAB 240 by the kind's table (rejections, settlements,
// write-offs), CNAB 400 the error of that code whatever the kind.
std::u16string Motivo(bool c240, TZuvoTipoOcorrencia tipo, int codigo);
// A CNAB 240 rejection's reason of letters (B2, Z5); empty for any other.
std::u16string MotivoSigla(bool c240, TZuvoTipoOcorrencia tipo, std::u16string_view codigo);
// A CNAB 400 error under the code of the field it was found in (135-136), or, where the table
// lists it under other fields only, as it reads under the first of them.
std::u16string Erro400(int campo, int codigo);
}  // namespace santander

class TZuvoBancoSantander : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoSantander(TZuvoBanco* AOwner);
  bool AceitaValorZero(const TZuvoTitulo& ZuvoTitulo, const TZuvoEspecieDoc& especie,
                       TZuvoLayoutRemessa familia) const override;

  // --- Nosso número and barcode ---------------------------------------------------------------
  // CNAB 400 checks the last 7 digits of the nosso número, CNAB 240 all of them.
  std::u16string DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;
  // The barcode carries the beneficiary's modality where the records carry the title's wallet: a
  // modality that names another of the bank's wallets is refused beside it.
  void ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const override;

  // --- Printed fields ---------------------------------------------------------------------------
  // Converts the title's wallet first (4, 5 and 6 become 102, 101 and 201).
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;

  // --- Record field rules (both families) -------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  // The protest field of the family: CNAB 400 the protest days, CNAB 240 instruction 1, days and
  // instruction 2. The title is left as it is.
  std::u16string InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) override;
  // The two instructions the records carry (trimmed, defaulted, "06" for a protest in CNAB 400)
  // and the protest days, worked out without writing into the title: a title written into one
  // remittance must go into the next one as the host gave it.
  std::u16string Instrucoes(TZuvoTitulo& ZuvoTitulo, std::u16string& instrucao1, std::u16string& instrucao2);
  std::u16string DefineCaracTitulo(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineTipoDiasProtesto(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineTipoCarteira(TZuvoTitulo& ZuvoTitulo);
  // The one-character wallet code of the CNAB 400 detail.
  std::u16string DefineCarteira(TZuvoTitulo& ZuvoTitulo);
  // Message lines 1 and 2 (80 characters) and 3 to 7 (200 characters) of the CNAB 240 segments.
  std::u16string MontaInstrucoes1CNAB240(TZuvoTitulo& ZuvoTitulo);
  std::u16string MontaInstrucoes2CNAB240(TZuvoTitulo& ZuvoTitulo);

  // --- Remittance records -----------------------------------------------------------------------
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  // Sets the maximum nosso número size to 13 (LerNossoNumeroCompleto) or 12 before reading it.
  std::u16string DefineNossoNumeroRetorno(const std::u16string& Retorno) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  // The document kind of a CNAB 400 return code ("07" is "LS").
  std::u16string CodEspecieDocToTipo(const std::u16string& CodEspecie);

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

 protected:
  // The component's web-service version: "V1" prints and encodes the nosso número without its
  // check digit.
  std::u16string VersaoDF();

  // The title's nosso número as the 12 digits the bank numbers with; leading zeros beyond them
  // may go, a significant digit may not.
  std::u16string NossoNumero12(const TZuvoTitulo& ZuvoTitulo);

  // Segment T, U and Y lines of a CNAB 240 return into the title.
  void LerSegmentoT(TZuvoTitulo& Titulo, const std::u16string& Linha);
  void LerSegmentoU(TZuvoTitulo& Titulo, const std::u16string& Linha);
  void LerSegmentoY(TZuvoTitulo& Titulo, const std::u16string& Linha);
  // The occurrence of a segment T line and, for rejections and settlements, its reasons.
  void DoVerOcorrencia(TZuvoTitulo& Titulo, const std::u16string& Linha);
  // One CNAB 400 return detail into a new title.
  void LerDetalhe400(TZuvoTitulo& Titulo, const std::u16string& Linha);
};

}  // namespace tavro
