#pragma once
// CrediSIS, bank 097-3, the bank of a network of credit unions. Its nosso número is 20 characters
// long (bank, check digit, agency, agreement and the title's number) and fills the barcode's free
// field after five zeros. Its CNAB 400 returns come in two shapes, by the agreement's length; Banco
// da Amazônia reads its own CNAB 400 returns with the same two readers and answers with the occurrence
// codes and texts this layout once had, so those live in `credisis::`; CrediSIS itself reads its
// manuals' operation codes.

#include <string>

#include "core/bancoclass.h"

namespace tavro {

namespace credisis {

// Occurrence kind to the bank's two-digit code in the family of the file being read; a kind
// without a row answers "02", as the bank's systems have always done.
std::u16string CodigoOcorrencia(bool c240, TZuvoTipoOcorrencia tipo);
// The text of an occurrence code; empty where the family has no row.
std::u16string DescricaoOcorrencia(bool c240, int codigo);
// The reason texts, looked up by occurrence kind and reason code; empty where none applies.
std::u16string DescricaoMotivo(bool c240, TZuvoTipoOcorrencia tipo, int codigo);

// The reason lists by themselves, for a layout that groups them by other occurrence kinds. The
// write-off list's code 15 reads by the family; the other lists are the same in both families.
enum class ListaMotivos { Baixa, Entrada, Tarifas, Recusa400, Liquidacao400, TipoCobranca400 };
std::u16string TextoMotivo(ListaMotivos lista, bool c240, int codigo);

// What differs between the CNAB 240 returns read in this bank's frame.
struct LeiauteRetorno240 {
  // Width of the agreement in the file header, from column 33.
  int tamanhoConvenio;
  // The nosso-número size the titles are read with; 0 keeps the layout's own.
  int tamanhoLeitura;
  // The nosso-número field of a segment T, given the beneficiary as the header left it.
  std::u16string (*nossoNumero)(const TZuvoCedente& cedente, std::u16string_view linha);
  // Whether a title without a document number takes its nosso número.
  bool numeroDocumentoDoNossoNumero;
  // For a bank whose column 58 alone does not name the wallet: sets the new title's wallet and nosso
  // número from its segment T in place of column 58 and `nossoNumero`.
  void (*carteiraENossoNumero)(TZuvoTitulo& titulo, const TZuvoCedente& cedente, std::u16string_view linha) = nullptr;
};

// Reads a CNAB 240 return of `banco`: checks the bank number and the beneficiary's document in the
// header, takes the beneficiary's data, then one title per segment T with its segment U.
void LerRetorno240Convenio(TZuvoBancoClass& banco, const TLinhasRetorno& ARetorno, const LeiauteRetorno240& leiaute);

// The columns of one shape of CNAB 400 return: the header fields the frame takes and the detail
// fields, 1-based first column and width. A column of 0 means the shape has no such field.
struct LeiauteRetorno400 {
  int tamanhoLeitura;  // the nosso-número size the titles are read with
  int colunaDigitoAgencia;
  // Beneficiary code and agreement: from the header (false) or the first detail (true).
  bool codigoNoDetalhe;
  int colunaCodigo, tamanhoCodigo;
  bool numeroArquivoNoDetalhe;
  int colunaNumeroArquivo, tamanhoNumeroArquivo;
  // Whether detail lines starting with "7" (long agreements) are titles besides those with "1".
  bool aceitaDetalhe7;

  int colunaSeuNumero, tamanhoSeuNumero;
  int colunaNumeroDocumento;
  int colunaOcorrencia;
  // The liquidation code as the two characters read (true) or as the number without zeros.
  bool liquidacaoComoLida;
  int colunaMotivo;
  int colunaDataOcorrencia;
  int colunaValorIOF, tamanhoValorIOF;  // 0: no IOF
  int colunaNossoNumero, tamanhoNossoNumero;
  int colunaNomeSacado, colunaDocumentoSacado, colunaPessoaSacado;
  int colunaOutrasDespesas;
  bool leDataBaixa;
  // The collection expenses (the bank's tariff).
  int colunaDespesaCobranca = 182, tamanhoDespesaCobranca = 7;
};

// The shape for agreements of up to six characters and the one for longer agreements.
const LeiauteRetorno400& LeiauteConvenio6();
const LeiauteRetorno400& LeiauteConvenio7();

// Reads a CNAB 400 return of `banco` in the given shape: checks the bank number of the header,
// takes the beneficiary's data, then one title per detail line. The layout's nosso-número size is
// widened to the shape's while the titles are read and is the layout's own again afterwards, also
// when the reading stops on an error.
void LerRetorno400Convenio(TZuvoBancoClass& banco, const TLinhasRetorno& ARetorno, const LeiauteRetorno400& leiaute);

}  // namespace credisis

class TZuvoBancoCredisis : public TZuvoBancoClass {
 public:
  explicit TZuvoBancoCredisis(TZuvoBanco* AOwner);

  // --- Nosso número and barcode ------------------------------------------------------------
  std::u16string CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) override;

  // --- Printed fields ----------------------------------------------------------------------
  // The bank's 20-character nosso número; the barcode and every record carry it.
  std::u16string MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) override;

  // --- Remittance records ------------------------------------------------------------------
  TZuvoEspeciesDoc EspeciesDoc(TZuvoLayoutRemessa familia) const override;
  TZuvoInstrucoesRemessa InstrucoesRemessa(TZuvoLayoutRemessa familia) const override;
  std::u16string GerarRegistroHeader240(int NumeroRemessa) override;
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) override;
  std::u16string GerarRegistroTrailler240(TStringList& ARemessa) override;
  void GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) override;
  void GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) override;
  void GerarRegistroTrailler400(TStringList& ARemessa) override;

  // --- Return reading ----------------------------------------------------------------------
  void LerRetorno240(const TLinhasRetorno& ARetorno) override;
  // Chooses the reader by the length of the beneficiary's agreement.
  void LerRetorno400(const TLinhasRetorno& ARetorno) override;
  void LerRetorno400Pos6(const TLinhasRetorno& ARetorno);
  void LerRetorno400Pos7(const TLinhasRetorno& ARetorno);

  // --- Code tables ---------------------------------------------------------------------------
  std::u16string TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) override;
  TZuvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
  std::u16string TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) override;
  std::u16string DescricaoDoCodigo(int codigo) override;
  std::u16string CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) override;

  // --- Required beneficiary data -------------------------------------------------------------
  void EhObrigatorioDadosCodigoBarras() override;

 private:
  bool Layout240() const;
  // The beneficiary's part of the nosso número: the agency's first three digits, its digit and the
  // agreement's first six; a blank one, one with anything but digits or an agency that does not
  // fit its four digits is refused, naming it.
  std::u16string CedenteNossoNumero();
};

}  // namespace tavro
