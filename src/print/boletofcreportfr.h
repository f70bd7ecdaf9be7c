#pragma once
// TZuvoBoletoFCReportFr: the print form. It holds the seven report layouts, fills their bands
// from the title of the current record and composes the texts every boleto band shows the same
// way. One form lives for one print request.

#include <memory>
#include <optional>
#include <string>

#include "core/enums.h"
#include "print/report/rlreport.h"
#include "util/stringlist.h"

namespace tavro {

class TZuvoBoletoFCReport;
class TZuvoBoleto;
class TZuvoTitulo;

class TZuvoBoletoFCReportFr {
 public:
  // FormCreate: builds the reports, shows the optional band of the driver's layout, the CIP
  // fields of the bank, and applies the driver's scaling.
  explicit TZuvoBoletoFCReportFr(TZuvoBoletoFCReport* AOwner);
  ~TZuvoBoletoFCReportFr();
  TZuvoBoletoFCReportFr(const TZuvoBoletoFCReportFr&) = delete;
  TZuvoBoletoFCReportFr& operator=(const TZuvoBoletoFCReportFr&) = delete;

  TRLReport& LayoutBoleto() { return *fLayoutBoleto; }
  TRLReport& BoletoCarne() { return *fBoletoCarne; }
  TRLReport& BoletoReciboTopo() { return *fBoletoReciboTopo; }
  TRLReport& LayoutFaturaDetal() { return *fLayoutFaturaDetal; }
  TRLReport& LayoutTermica() { return *fLayoutTermica; }
  TRLReport& LayoutServicos() { return *fLayoutServicos; }
  TRLReport& LayoutCarneA5() { return *fLayoutCarneA5; }

  // The title of the current record: the single title when the driver prints one, otherwise the
  // title at the record's list position.
  TZuvoTitulo& GetZuvoTitulo();
  // Shows the QR code of the PIX text in the image (above the band's other elements), or hides
  // the image when the text is blank.
  void printEMVPix(const std::u16string& AEMV, TRLImage* ASender, TRLBand* ABand);

 private:
  // Geometry helpers: every position, size and font height goes through the form's scale.
  TRLBand* Banda(TRLReport& r, double left, double width, double height);
  // A band known only by name, filled by its own layout; a band at the foot keeps to the page's bottom.
  TRLBand* Banda(TRLReport& r, double left, double width, double height, const std::u16string& nome,
                 bool noRodape = false);
  TRLLabel* Legenda(TRLBand* b, double l, double t, double w, double h, double px, const std::u16string& texto,
                    bool negrito = false, TRLAlign a = TRLAlign::taLeft);
  // The small caption over a box: every layout draws it at the same height and font size.
  TRLLabel* Rotulo(TRLBand* b, double l, double t, double w, const std::u16string& texto, bool negrito = false);
  TRLLabel* Campo(TRLBand* b, double l, double t, double w, double h, double px, bool negrito = false,
                  TRLAlign a = TRLAlign::taLeft, const std::u16string& texto = {});
  TRLMemo* Memo(TRLBand* b, double l, double t, double w, double h, double px, bool fixo,
                const std::u16string& fonte = u"Arial", TRLAlign a = TRLAlign::taLeft);
  // A stack of memos (TRLPilha) in the band; the memos added to it, and the captions and rules
  // that move with the memo added last, are placed in the band's own coordinates. Every memo
  // names the datum it shows, for the refusal of a text its layout cannot hold.
  TRLPilha* Pilha(TRLBand* b, double l, double t, double w, double h);
  TRLMemo* Memo(TRLPilha* p, double l, double t, double w, double h, double px, const std::u16string& dado,
                bool negrito = false, const std::u16string& fonte = u"Arial");
  TRLLabel* Legenda(TRLPilha* p, double l, double t, double w, double h, double px, const std::u16string& texto);
  TRLDraw* H(TRLPilha* p, double y, double x0, double x1);
  TRLDraw* H(TRLBand* b, double y, double x0, double x1, bool pontilhada = false);
  TRLDraw* V(TRLBand* b, double x, double y0, double y1, bool pontilhada = false);
  TRLDraw* Traco(TRLBand* b, double l, double t, double w, double h);
  TRLImage* Imagem(TRLBand* b, double l, double t, double w, double h, bool centro);
  TRLBarcode* Barras(TRLBand* b, double l, double t, double w, double h);
  TRLLabel* Tesoura(TRLBand* b, double l, double t);
  TRLDraw* Retangulo(TRLBand* b, double l, double t, double w, double h);
  // The text along the page's edge: centred on the length of its box and kept inside it; without
  // a length it starts at the top and runs as long as it is. Without a width it is one line wide.
  TRLAngleLabel* TextoLateral(TRLReport& r, double l, double t, double h = 0, double w = 0);
  void Pagina(TRLReport& r, double largura, double altura, double me, double mt, double md, double mb);
  // A new named report with its page, margins (mm) and default font; an empty font name keeps the
  // report's own.
  TRLReport& Relatorio(std::unique_ptr<TRLReport>& destino, const std::u16string& nome, double largura,
                       double altura, double me, double mt, double md, double mb, double alturaFonte,
                       const std::u16string& fonte = {});

  void CriarLayoutBoleto();
  void CriarBoletoCarne();
  void CriarBoletoReciboTopo();
  void CriarLayoutFaturaDetal();
  void CriarLayoutTermica();
  void CriarLayoutServicos();
  void CriarLayoutCarneA5();
  void ValidarCIP();
  // The datum each box that shows a host's text names when its text cannot be held; boxes that
  // join several data name them as they are filled.
  void NomearDados();

  // The boxes of a compensation form that every layout fills with the same texts. A layout leaves
  // out the boxes it has not got and writes over the few texts its own layout prints otherwise.
  struct Ficha;
  // The two rows of boxes under the beneficiary that every compensation form has in the same
  // columns: document date to nosso número, then bank use to the document value.
  void LinhaDocumento(TRLBand* b, Ficha& f, double yRotulo, double yValor, double xDireita, double larguraDireita,
                      double px);
  void LinhaUsoBanco(TRLBand* b, Ficha& f, double yRotulo, double yValor, double xDireita, double larguraDireita,
                     double px, const std::u16string& rotuloEspecie, double larguraUsoBanco);
  // The compensation form of the detailed invoice; the services layout prints the same form
  // without the CIP and guarantor boxes.
  void CriarFichaFatura(TRLBand* b, Ficha& f, bool servicos);
  void PreencherFicha(Ficha& f, TZuvoTitulo& t);

  // Report events.
  void AoIniciar(TRLAngleLabel* lateral1, TRLAngleLabel* lateral2);
  void AoContar(int& Count);
  void AoRegistro(int RecNo, bool& Eof, TRLRecordAction& Action);
  void LigarEventos(TRLReport& r, TRLAngleLabel* lateral1 = nullptr, TRLAngleLabel* lateral2 = nullptr);

  // Band handlers.
  void RLBand1BeforePrint();
  void RLBand2BeforePrint();
  void RLBand3BeforePrint();
  void RLBand4BeforePrint();
  void rlbndComprovanteEntrega2BeforePrint();
  void RLBandPixBeforePrint();
  void RLBand5BeforePrint();
  void RLBandReciboPagDetalBeforePrint();
  void RLBandDetalhamentoBeforePrint();
  void RLBand6BeforePrint();
  void RLBand8BeforePrint();
  void Verso(TZuvoTitulo& t);
  void RLBand7BeforePrint();
  void RLBandServicosTopoBeforePrint();
  void RLBandTituloServicosBeforePrint();
  void RLBandCarneA5TopoBeforePrint();

  // Shared boleto texts.
  TZuvoBoleto& Boleto() const;
  std::u16string TextoBanco() const;
  std::u16string RotuloDocCedente() const;
  std::u16string LinhaCedente() const;
  std::u16string LinhaAvalista(TZuvoTitulo& t) const;
  std::u16string EnderecoSacado(TZuvoTitulo& t) const;
  std::u16string EnderecoAvalista(TZuvoTitulo& t) const;
  std::u16string EnderecoCedente() const;
  // The data the beneficiary address joins, for the boxes that print it.
  std::vector<TRLDado> DadosEnderecoCedente() const;
  std::u16string TextoVencimento(TZuvoTitulo& t) const;
  std::u16string TextoProcessamento(TZuvoTitulo& t) const;
  std::u16string TextoValor(TZuvoTitulo& t) const;
  std::u16string TextoMoeda(TZuvoTitulo& t) const;
  std::u16string TextoAceite(TZuvoTitulo& t) const;
  std::u16string DocumentoSacado(TZuvoTitulo& t) const;
  // The addresses and payer line of the invoice and services receipts.
  std::u16string EnderecoCepCedente() const;
  std::u16string EnderecoCepSacado(TZuvoTitulo& t) const;
  // Street, number and complement of the payer with a blank between each.
  std::u16string RuaSacado(TZuvoTitulo& t) const;
  std::u16string LinhaPagadorRecibo(TZuvoTitulo& t) const;
  std::u16string EnderecoCurtoCedente() const;
  // A long address prints a point smaller so that it keeps to its box.
  void TextoPorComprimento(TRLLabel* l, const std::u16string& texto);
  void TextoPorComprimento(TRLMemo* m, const std::u16string& texto);
  // A memo whose lines are several data, one a line, each named for the refusal of a text its box
  // cannot hold.
  static void PorDado(TRLMemo* m, std::vector<TRLDado> linhas);
  void PrepararInstrucoes(TZuvoTitulo& t);
  void CarregarLogoBanco(TRLImage* img);
  void CarregarLogoEmpresa(TZuvoTitulo& t, TRLImage* img);

  struct Elementos;
  TZuvoBoletoFCReport* fBoletoFC;
  int fIndice = 0;
  double fEscala = 1;
  TStringList MensagemPadrao;
  std::unique_ptr<TRLPictureCache> fImagens;
  // The bank's logo from its file, once looked for in this request (null: there is none).
  std::optional<std::shared_ptr<TRLPicture>> fLogoBanco;
  std::unique_ptr<Elementos> e;
  std::unique_ptr<TRLReport> fLayoutBoleto, fBoletoCarne, fBoletoReciboTopo, fLayoutFaturaDetal, fLayoutTermica,
      fLayoutServicos, fLayoutCarneA5;
};

// Text of a date as the boleto prints it: dd/mm/yyyy (a date not set prints as 30/12/1899).
std::u16string TextoData(double data);

// The form's report that prints the layout `l` (the standard boleto for the layouts that share it).
TRLReport& RelatorioDoLayout(TZuvoBoletoFCReportFr& form, TZuvoBolLayOut l);

}  // namespace tavro
