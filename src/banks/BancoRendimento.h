#pragma once
// Banco Rendimento, bank 633-2. Nosso-número digit and free field follow the Bradesco family
// (namespace bradesco of BancoBradesco.h: agency, wallet, nosso número, account); the bank takes
// CNAB 400 remittances of its own (a type 1 record and an optional message record "20" per
// title) and has a CNAB 400 return reader of its own. CNAB 240 returns go through the base reader.

#include <span>
#include <string>
#include <string_view>

#include "core/bancoclass.h"
#include "core/tabelas.h"

namespace tavro {

// The AUTBANK return as the bank's manual prints it (N 8, and table 2.3 of the errors that refused
// an entry, a write-off or an instruction), which Banco Fibra's manual prints word for word.
namespace autbank {

// N 8: each code and the kind it is. A settlement is marked paid: 06, 08 and 10, written off
// because paid; 28, 40 and 96 to 99 are tariffs, one kind with each code's own words.
std::span<const CodigoTipo> Retorno();
// The words of each code of N 8.
std::span<const CodigoTexto> Descricoes();
// The words of an error code of table 2.3 under the occurrence it came with (03, 15 or 16); a code
// the table does not list reads "<code> - Outros Motivos".
std::u16string Erro(TZuvoTipoOcorrencia tipo, std::u16string_view codigo);
// The up to four error codes of two characters at 378-385 of a detail, with their words.
void LerErros(TZuvoTitulo& titulo, const std::u16string& linha);

}  // namespace autbank

class TZuvoBancoRendimento : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoRendimento(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ---------------------------------------------------------------
  // Over wallet and nosso número, modulo 11 with weights 2 to 7; a remainder of 1 gives the letter P.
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
  // Refuses: the bank has no CNAB 240 title records, and a file of headers alone would lose every
  // title although the remittance answered success.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;

  // --- Return reading ---------------------------------------------------------------------------
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;

  // --- Code tables ------------------------------------------------------------------------------
  // Several codes are one kind (the tariffs): a code a return file sends is described by the
  // bank's text for it.
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
  std::u16string CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                  const std::u16string& CodMotivo) override;

  // --- Instructions after registration ----------------------------------------------------------
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  // A protest order carries the days its record asks the protest after (392-393), beside "00" at
  // 157-158 (N 9: "10" never protests, whatever 392-393 say).
  std::u16string_view ColunasDoProtesto(TZuvoLayoutRemessa familia) const override;

 private:
  // The message record "20" of a title: its message lines 2 to 5. Empty when there is at most one.
  std::u16string DoMontaInstrucoes1(TZuvoTitulo& ZuvoTitulo, int Sequencia);
};

}  // namespace tavro
