#pragma once
// TZuvoBoleto: the boleto component, the one object behind the exported functions.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/armazem_titulos.h"
#include "core/banco.h"
#include "core/cedente.h"
#include "core/enums.h"
#include "core/titulo.h"
#include "core/webservice.h"

namespace tavro {

class TZuvoBoletoFCClass;
class TZuvoMail;

using TListaZuvoBoletoRetornoWS = TZuvoObjectList<TZuvoBoletoRetornoWS>;

class TZuvoBoleto {
 public:
  TZuvoBoleto();
  ~TZuvoBoleto();
  TZuvoBoleto(const TZuvoBoleto&) = delete;
  TZuvoBoleto& operator=(const TZuvoBoleto&) = delete;

  TZuvoBanco& Banco() { return *fBanco; }
  TZuvoCedente& Cedente() { return *fCedente; }
  TListadeBoletos& ListadeBoletos() { return fListadeBoletos; }

  ZUVO_PROPERTY(std::u16string, DirArqRemessa, {})
  ZUVO_PROPERTY(std::u16string, DirArqRetorno, {})
  ZUVO_PROPERTY(TZuvoLayoutRemessa, LayoutRemessa, TZuvoLayoutRemessa::c400)
  ZUVO_PROPERTY(bool, ImprimirMensagemPadrao, true)
  ZUVO_PROPERTY(std::u16string, NomeArqRemessa, {})
  ZUVO_PROPERTY(std::u16string, NomeArqRetorno, {})
  ZUVO_PROPERTY(int, NumeroArquivo, 0)
  ZUVO_PROPERTY(TDateTime, DataArquivo, 0)
  ZUVO_PROPERTY(TDateTime, DataCreditoLanc, 0)
  ZUVO_PROPERTY(bool, LeCedenteRetorno, false)
  ZUVO_PROPERTY(bool, Homologacao, false)
  ZUVO_PROPERTY(bool, RemoveAcentosArqRemessa, false)
  ZUVO_PROPERTY(bool, LerNossoNumeroCompleto, false)
  ZUVO_PROPERTY(std::u16string, PrefixArqRemessa, {})

 public:
  // Linked print driver (not owned). Linking sets the driver's link back to this component.
  TZuvoBoletoFCClass* ZuvoBoletoFC() const { return fZuvoBoletoFC; }
  void SetZuvoBoletoFC(TZuvoBoletoFCClass* driver);

  // Linked e-mail sender (not owned); when it is destroyed the component forgets it.
  TZuvoMail* MAIL() const { return fMAIL; }
  void SetMAIL(TZuvoMail* AMail);

  TZuvoTitulo& CriarTituloNaLista();

  // The beneficiary's checks, and a title's wallet and kind of document, depend on the layout (and
  // its settings), the family the component writes and the beneficiary: this number changes
  // whenever one of them does, so what passed under it needs no new check.
  uint64_t SerialConferencia();

  // Required beneficiary data: each raises when the bank needs the datum and it is missing.
  void ChecarDadosObrigatorios();
  void EhObrigatorioAgencia();
  void EhObrigatorioAgenciaDV();
  void EhObrigatorioConta();
  void EhObrigatorioContaDV();
  void EhObrigatorioNomeBeneficiario();

  // Prints through the linked driver: all titles (or the driver's own single-title index), or
  // only the one at AIndice; the driver's index is put back afterwards, also on failure.
  void Imprimir();
  void Imprimir(int AIndice);
  void Imprimir(std::ostream& AStream);
  void Imprimir(int AIndice, std::ostream& AStream);
  // Exports through the linked driver; unlike printing, no bank needs to be chosen.
  void GerarPDF();
  void GerarPDF(int AIndex);
  void GerarPDF(std::ostream& AStream);
  void GerarPDF(int AIndex, std::ostream& AStream);
  void GerarHTML();
  void GerarJPG();

  // Sends the boletos by e-mail through the linked sender: recipients split from sPara at ";"
  // (at "," when there is none; double quotes protect a separator), the subject, the message as
  // HTML body when the sender sends HTML and always as plain text without tags, the PDF (or,
  // without EnviaPDF, the HTML) of the titles attached inline, the copies and further
  // attachments, one per line.
  void EnviarEmail(const std::u16string& sPara, const std::u16string& sAssunto, const TStringList* sMensagem,
                   bool EnviaPDF, const TStringList* sCC = nullptr, const TStringList* Anexos = nullptr);

  // Standard instruction lines of a printed title, appended to the layout's lines when
  // ImprimirMensagemPadrao is on: protest, negative listing, rebate, three discounts, interest,
  // fine and payment limit, each when its datum is set.
  void AdicionarMensagensPadroes(TZuvoTitulo& Titulo, TStringList& AStringList);
  // AValorPercentual percent of AValorDocumento.
  static double CalcularPercentualValor(double AValorDocumento, double AValorPercentual);
  std::u16string GerarMensagemPadraoProtesto(TZuvoTitulo& Titulo);
  std::u16string GerarMensagemPadraoNegativacao(TZuvoTitulo& Titulo);
  std::u16string GerarMensagemPadraoAbatimento(TZuvoTitulo& Titulo);
  // Empty when the kind gives no line (no date where one is needed, or a cancelled discount).
  std::u16string GerarMensagemPadraoDesconto(TZuvoTitulo& Titulo, TZuvoTipoDesconto TipoDesconto,
                                             Currency ValorDesconto, TDateTime DataDesconto);
  std::u16string GerarMensagemPadraoJuros(TZuvoTitulo& Titulo);
  std::u16string GerarMensagemPadraoMulta(TZuvoTitulo& Titulo);
  std::u16string GerarMensagemPadraoDataLimitePagamento(TZuvoTitulo& Titulo);

  // Writes the remittance file of the titles; answers its full name.
  std::u16string GerarRemessa(int NumeroRemessa);
  // Writes the same bytes into the host's stream; answers the name the file would have had.
  std::u16string GerarRemessaStream(int NumeroRemessa, std::ostream& AStream);
  // Replaces the title list by the titles of a return file. All or nothing: a file that cannot
  // be read whole leaves titles, beneficiary, bank layout and file data as they were.
  void LerRetorno();
  void LerRetorno(std::istream& AStream);
  // As LerRetorno(AStream) over a stream of these bytes, without the copies a stream takes.
  // AArquivo, the name of the file they came from, is the name every message of the read shows
  // (none, as for a stream, when empty).
  void LerRetornoBytes(std::string ABytes, const std::u16string& AArquivo = {});
  // As LerRetornoBytes over the bytes of the file AArquivo, which is read where it lies: only a
  // regular file is read, and its bytes are never held whole in memory.
  void LerRetornoArquivo(const std::u16string& AArquivo);

  // The bank kind for a bank number found in a return file.
  TZuvoTipoCobranca GetTipoCobranca(int NumeroBanco, const std::u16string& Carteira = {});

  // ---- Web-service settings ----
  TConfiguracoes& Configuracoes() { return *fConfiguracoes; }
  TListaZuvoBoletoRetornoWS& ListaConsultaRetornoWeb() { return fListaConsultaRetornoWeb; }
  // Authentication events of a bank's service; nothing here raises them.
  std::function<void()> OnAntesAutenticar;
  std::function<void()> OnDepoisAutenticar;
  // Sends the titles (or a query) through the configured web service. Raises "Lista de Boletos
  // está vazia" when there is nothing to send, and "Erro: " with the sender's message when it
  // fails, which it always does here: no bank's sender is built.
  bool EnviarBoleto();
  bool Enviar();
  TZuvoBoletoRetornoWS& CriarRetornoWebNaLista();
  // The web-service return of the title at Indice; there is one per title.
  TZuvoBoletoRetornoWS& GetListaRetornoWeb(int Indice);
  int TotalListaRetornoWeb() const { return fListadeBoletos.Count(); }

  // ---- INI configuration ----
  // Fills the component from INI text, or from the INI file it names: beneficiary, bank,
  // account, web service, titles to issue and the query filter. Answers whether any of that was
  // there. A failure stops the reading where it happened; what was set before stays set, but a
  // title that could not be filled completely is taken out of the list again.
  bool LerArqIni(const std::u16string& AIniBoletos);
  bool LerConfiguracao(const std::u16string& AIniBoletos) { return LerArqIni(AIniBoletos); }
  // The configuration and, unless SomenteConfig, the titles as a return file left them, as INI
  // text. An existing file DirIniRetorno/NomeArquivo ("Retorno.ini" when empty) is the starting
  // content: its other sections and keys stay. Nothing is written to disk.
  std::u16string GravarArqIni(const std::u16string& DirIniRetorno, const std::u16string& NomeArquivo,
                              bool SomenteConfig = false);
  // Saves the configuration to DirIniRetorno/NomeArquivo, in the ANSI code page, keeping what
  // else that file already holds. File errors reach the caller.
  bool GravarConfiguracao(const std::u16string& DirIniRetorno, const std::u16string& NomeArquivo);

 private:
  std::unique_ptr<TZuvoBanco> fBanco;
  std::unique_ptr<TZuvoCedente> fCedente;
  TListadeBoletos fListadeBoletos{this};
  TZuvoBoletoFCClass* fZuvoBoletoFC = nullptr;
  TZuvoMail* fMAIL = nullptr;

  std::unique_ptr<TConfiguracoes> fConfiguracoes = std::make_unique<TConfiguracoes>();
  TListaZuvoBoletoRetornoWS fListaConsultaRetornoWeb;
  // What SerialConferencia last saw, and the number it gave.
  struct {
    uint64_t layout = 0, cedente = 0;
    TZuvoLayoutRemessa familia = TZuvoLayoutRemessa::c400;
    uint64_t serial = 0;
  } fConferencia;
};

}  // namespace tavro
