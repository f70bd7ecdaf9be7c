#pragma once
// SICOOB titles registered through Bradesco (237-2); SICOOB, 756, is the correspondent. The
// nosso número is a block of the document's year, the agreement and the title's six digits; digit,
// free field and reasons are the Bradesco family's (BancoBradesco.h, MotivosFamiliaBradesco.h),
// the return codes SICOOB's manual for it lists. Its CNAB 400 files are Bradesco's
// standard records; the pieces Uniprime's files share with them are in namespace bradesco400.

#include <functional>
#include <string>

#include "core/bancoclass.h"

namespace tavro {

class TZuvoSacado;

// Bradesco's standard CNAB 400 records as the layouts of other banks write and read them.
namespace bradesco400 {

// The four characters of the protest field: "06" and the days to the protest date when there is
// one after the due date; "9999" for the instruction code 31; otherwise the two instructions.
std::u16string Protesto(TZuvoTitulo& ZuvoTitulo, const std::u16string& CodigoInstrucao);
// The person kind as the records code it: "01" a person, "02" a company, `outra` otherwise.
std::u16string TipoPessoa(TZuvoPessoa Pessoa, const char16_t* outra);
// The payer's address: street, number, district, city and state joined by single blanks.
std::u16string EnderecoSacado(const TZuvoSacado& Sacado);
// A detail line of a return file into a new title: everything but wallet and nosso número, which
// each layout takes from columns of its own (wallet first) in `carteiraNossoNumero`.
void LerDetalhe(TZuvoBancoClass& Banco, TZuvoTitulo& Titulo, const std::u16string& ALinha,
                const std::function<void(TZuvoTitulo&, const std::u16string&)>& carteiraNossoNumero);
// Clears the titles and reads every detail line (first character "1") after the header, up to
// the last, with or without a trailer.
void LerDetalhes(TZuvoBancoClass& Banco, const TLinhasRetorno& ARetorno,
                 const std::function<void(TZuvoTitulo&, const std::u16string&)>& carteiraNossoNumero);

}  // namespace bradesco400

class TZuvoBancoBradescoSICOOB : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoBradescoSICOOB(TZuvoBanco* AOwner);

  // The year of the document date (two digits), the agreement (three) and the nosso número.
  std::u16string FormataNossoNumero(TZuvoTitulo& ZuvoTitulo);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Over "9" and the nosso-número block; a remainder of 1 gives the letter P.
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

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
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest instruction carries its days in 159-160, beside "06" in 157-158.
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

 protected:
  // The type 2 message record of the title, numbered `Sequencia`; empty for a title with at most
  // one message line.
  std::u16string DoMontaInstrucoes1(TZuvoTitulo& ZuvoTitulo, int Sequencia);
};

}  // namespace tavro
