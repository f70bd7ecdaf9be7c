/*
 * Builds the printable layouts of a boleto on one form object and supplies the texts and events
 * that they share. The constructor fixes the scale, creates all the layouts in unscaled layout
 * pixels through the geometry helpers, then hides what the chosen layout or bank does not use and
 * names the data of each box. While a report runs, its events move fIndice from title to title,
 * and the bands' handlers read the current one through GetZuvoTitulo, where an individually chosen
 * title takes precedence. The text helpers read the linked component at each call, whereas the
 * bank's logo is kept between bands.
 */
#include "print/boletofcreportfr.h"

#include <utility>

#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "print/boletofcreportfr_elementos.h"
#include "print/zuvoimage.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

// Makes no test for a zero date: TextoVencimento and TextoProcessamento deal with zero before they
// call it.
std::u16string TextoData(double data) { return FormatDateTime(u"dd/mm/yyyy", data); }

// ---- Creation ----

TZuvoBoletoFCReportFr::TZuvoBoletoFCReportFr(TZuvoBoletoFCReport* AOwner)
    : fBoletoFC(AOwner), fImagens(std::make_unique<TRLPictureCache>()), e(std::make_unique<Elementos>()) {
  using enum TZuvoBolLayOut;
  fIndice = 0;
  // The screen of this platform has 96 pixels per inch: the layouts' own unit.
  if (fBoletoFC->AlterarEscalaPadrao() && fBoletoFC->NovaEscala() > 0) fEscala = fBoletoFC->NovaEscala() / 96.0;
  // fEscala must have its final value by now: the helpers multiply by it while they create the
  // controls, and changing it later would not move those already placed. With NovaEscala at 192
  // the factor is 2, so a caption 10 px tall becomes 20.
  CriarLayoutBoleto();
  CriarBoletoCarne();
  CriarBoletoReciboTopo();
  CriarLayoutFaturaDetal();
  CriarLayoutTermica();
  CriarLayoutServicos();
  CriarLayoutCarneA5();
  // RelatorioDoLayout sends these three layouts to the same report, LayoutBoleto, so the band that
  // sets each one apart is shown or hidden here. The bands exist only after the Criar calls above.
  e->RLBand4->Visible = fBoletoFC->LayOut() == lPadraoEntrega;
  e->rlbndComprovanteEntrega2->Visible = fBoletoFC->LayOut() == lPadraoEntrega2;
  e->RLBandPix->Visible = fBoletoFC->LayOut() == lPadraoPIX;
  // Both calls write to controls of several layouts, so they have to come after every Criar
  // method.
  ValidarCIP();
  NomearDados();
}

// Defined here, where the full type of Elementos is known, because deleting the object held by e
// needs it.
TZuvoBoletoFCReportFr::~TZuvoBoletoFCReportFr() = default;

// Shows the CIP rule, caption and value for two collection types and hides them for the others. It
// runs once, in the constructor, so the form keeps the answer for the bank that was set at that
// moment.
void TZuvoBoletoFCReportFr::ValidarCIP() {
  const TZuvoTipoCobranca tipo = Boleto().Banco().TipoCobranca();
  const bool cip = tipo == TZuvoTipoCobranca::cobBradesco || tipo == TZuvoTipoCobranca::cobBradescoSICOOB;
  // The casts give the braced list a single element type, since rules and captions have different
  // classes. A null entry is skipped, so a form may leave its CIP box out.
  for (TRLControl* c : {static_cast<TRLControl*>(e->rlCIP1), static_cast<TRLControl*>(e->lblCIP1),
                        static_cast<TRLControl*>(e->txtCIP1), static_cast<TRLControl*>(e->rlCIP4),
                        static_cast<TRLControl*>(e->lblCIP4), static_cast<TRLControl*>(e->txtCIP4),
                        static_cast<TRLControl*>(e->RecTop.TracoCIP), static_cast<TRLControl*>(e->RecTop.RotuloCIP),
                        static_cast<TRLControl*>(e->RecTop.CIP), static_cast<TRLControl*>(e->Det.TracoCIP),
                        static_cast<TRLControl*>(e->Det.RotuloCIP), static_cast<TRLControl*>(e->Det.CIP)})
    if (c) c->Visible = cip;
}

// Gives each box that shows a single datum the name of that datum. Boxes in a stack receive theirs
// when Memo creates them, and a box that mixes data, such as txtCedenteCarne, receives a list in
// Dados while it is being filled.
void TZuvoBoletoFCReportFr::NomearDados() {
  const std::pair<TRLControl*, const char16_t*> caixas[] = {
      // LayoutBoleto
      {e->txtNumeroDocumento5, dado::NumeroDocumento},
      {e->txtCedentePix, dado::Cedente},
      {e->txtEnderecoPIX, dado::EnderecoCedente},
      {e->txtNumeroDocumento4, dado::NumeroDocumento},
      {e->lblLocalPagto4, dado::LocalPagamento},
      {e->lblLocalPagto, dado::LocalPagamento},
      {e->txtLocalPagamento3, dado::LocalPagamento},
      {e->txtNomeCedente2, dado::Cedente},
      {e->txtNomeCedente3, dado::Cedente},
      {e->txtNumeroDocumento2, dado::NumeroDocumento},
      {e->txtNumeroDocumento3, dado::NumeroDocumento},
      {e->txtEspecieDoc2, dado::EspecieDoc},
      {e->txtEspecieDoc3, dado::EspecieDoc},
      {e->txtUsoBanco2, dado::UsoBanco},
      {e->txtUsoBanco3, dado::UsoBanco},
      {e->txtEspecie2, dado::EspecieMoeda},
      {e->txtEspecie3, dado::EspecieMoeda},
      {e->txtCIP1, dado::CIP},
      {e->txtNomePagador2, dado::Sacado},
      {e->txtNomePagador3, dado::Sacado},
      {e->txtCpfCnpjPagador2, dado::DocumentoSacado},
      {e->txtCpfCnpjPagador3, dado::DocumentoSacado},
      {e->txtEndPagador2, dado::EnderecoSacado},
      {e->txtEndPagador3, dado::EnderecoSacado},
      {e->txtNomeSacadorAval2, dado::Avalista},
      {e->txtNomeSacadorAval3, dado::Avalista},
      {e->txtEndSacadorAval2, dado::EnderecoAvalista},
      {e->txtEndSacadorAval3, dado::EnderecoAvalista},
      {e->txtInstrucoes2, dado::Instrucoes},
      {e->txtInstrucoes3, dado::Instrucoes},
      {e->txtOrientacoesBanco, dado::Orientacoes},
      {e->txtSwHouse, dado::SoftwareHouse},
      // BoletoCarne
      {e->txtLocal, dado::LocalPagamento},
      {e->txtNumeroDocto, dado::NumeroDocumento},
      {e->txtNumeroDocumentoCarne, dado::NumeroDocumento},
      {e->txtEspecieDoc, dado::EspecieDoc},
      {e->txtUsoBanco, dado::UsoBanco},
      {e->txtCIP4, dado::CIP},
      {e->mIntrucoes, dado::Instrucoes},
      {e->txtCPFCarne2, dado::DocumentoSacado},
      // BoletoReciboTopo
      {e->txtNumeroDocumentoRecTop, dado::NumeroDocumento},
      {e->txtEspecieRecTop, dado::EspecieDoc},
      {e->txtOrientacoesBancoRecTop1, dado::Orientacoes},
      {e->txtEndCedenteRecTop1, dado::EnderecoCedente},
      {e->txtEnderecoSacadoRecTop1, dado::EnderecoSacado},
      {e->txtCidadeSacadoRecTop1, dado::EnderecoSacado},
      {e->txtSacadorAvalistaRecTop1, dado::Avalista},
      // LayoutFaturaDetal
      {e->txtSwHouseCentDet, dado::SoftwareHouse},
      {e->txtSwHouseDet, dado::SoftwareHouse},
      {e->txtCompetenciaTopDet, dado::Competencia},
      {e->txtNumeroDocumentoTopDet, dado::NumeroDocumento},
      {e->txtDetalhamento, dado::Detalhamento},
      {e->txtEndCedenteRecPagDet, dado::EnderecoCedente},
      {e->txtNomePagadorRecPagDet, dado::Sacado},
      {e->txtEndPagadorRecPagDet, dado::EnderecoSacado},
      {e->txtDestinatarioCEP, dado::EnderecoSacado},
      {e->txtRemetenteCep, dado::EnderecoCedente},
      // LayoutTermica
      {e->txtSwHouse80mm, dado::SoftwareHouse},
      {e->lTertxtNumeroDocumento2, dado::NumeroDocumento},
      {e->lTertxtEndCedente, dado::EnderecoCedente},
      // LayoutServicos
      {e->txtSwHouseServicos, dado::SoftwareHouse},
      {e->txtNumeroDocumentoTopServicos2, dado::NumeroDocumento},
      {e->txtDetalhamentoServicos, dado::Detalhamento},
      // LayoutCarneA5
      {e->txtCA5Sw, dado::SoftwareHouse},
  };
  // There is no null test here, unlike the loop over the forms below: a box listed in this table
  // must be created by its layout in the constructor.
  for (const auto& [caixa, nome] : caixas) caixa->Dado = nome;
  // The boxes of the compensation forms and receipts that every layout fills alike.
  for (Ficha* f : {&e->RecTop, &e->RecPagDet, &e->Det, &e->Ter, &e->ServTopo, &e->Serv, &e->A5Recibo, &e->A5}) {
    // The payer's street and city boxes carry the same name, EnderecoSacado, because the two
    // together make up one address.
    const std::pair<TRLControl*, const char16_t*> ficha[] = {
        {f->LocalPagamento, dado::LocalPagamento}, {f->Cedente, dado::Cedente},
        {f->NumeroDocumento, dado::NumeroDocumento}, {f->EspecieDoc, dado::EspecieDoc},
        {f->UsoBanco, dado::UsoBanco}, {f->CIP, dado::CIP},
        {f->Especie, dado::EspecieMoeda}, {f->Instrucoes, dado::Instrucoes},
        {f->Pagador, dado::Sacado}, {f->DocumentoPagador, dado::DocumentoSacado},
        {f->EnderecoCedente, dado::EnderecoCedente}, {f->EnderecoPagador, dado::EnderecoSacado},
        {f->CidadePagador, dado::EnderecoSacado}, {f->Avalista, dado::Avalista}};
    // The forms do not all have the same boxes; a member that its layout never created is null and
    // is passed over.
    for (const auto& [caixa, nome] : ficha)
      if (caixa) caixa->Dado = nome;
  }
}

// ---- Geometry helpers ----

void TZuvoBoletoFCReportFr::Pagina(TRLReport& r, double largura, double altura, double me, double mt, double md,
                                   double mb) {
  // Page size and margins are in millimetres and are not multiplied by fEscala, unlike the pixel
  // geometry. The margins run left, top, right, bottom: BoletoCarne passes 5, 2, 5, 0 on a 210 x
  // 297 page.
  r.PageWidthMM = largura;
  r.PageHeightMM = altura;
  r.MarginLeftMM = me;
  r.MarginTopMM = mt;
  r.MarginRightMM = md;
  r.MarginBottomMM = mb;
}

// The new report belongs to destino, and the returned reference holds only as long as destino
// keeps that report. Calling it again with the same destino destroys the earlier report with its
// bands and controls.
TRLReport& TZuvoBoletoFCReportFr::Relatorio(std::unique_ptr<TRLReport>& destino, const std::u16string& nome,
                                            double largura, double altura, double me, double mt, double md,
                                            double mb, double alturaFonte, const std::u16string& fonte) {
  destino = std::make_unique<TRLReport>();
  TRLReport& r = *destino;
  r.Name = nome;
  Pagina(r, largura, altura, me, mt, md, mb);
  // An empty font name leaves the report's own default font in place.
  if (!fonte.empty()) r.DefaultFont.Name = fonte;
  r.DefaultFont.Height = alturaFonte;
  return r;
}

// The report owns the band; the caller gets a plain pointer to fill. Left, width and height are in
// layout pixels: 19, 756 and 396 become 38, 1512 and 792 when fEscala is 2.
TRLBand* TZuvoBoletoFCReportFr::Banda(TRLReport& r, double left, double width, double height) {
  TRLBand* b = r.AddBand();
  b->Left = left * fEscala;
  b->Width = width * fEscala;
  b->Height = height * fEscala;
  return b;
}

// The same band with a name; noRodape aligns it to the bottom and, when false, leaves
// AlignToBottom as the band was created.
TRLBand* TZuvoBoletoFCReportFr::Banda(TRLReport& r, double left, double width, double height,
                                      const std::u16string& nome, bool noRodape) {
  TRLBand* b = Banda(r, left, width, height);
  b->Name = nome;
  if (noRodape) b->AlignToBottom = true;
  return b;
}

namespace {
// Creates a control inside the band and scales its box, with coordinates counted from the band's
// corner. Callers pass unscaled pixels, or the factor would be applied twice; font heights are
// outside its reach and each helper scales its own.
template <class T>
T* Colocar(TRLBand* b, double l, double t, double w, double h, double escala) {
  T* c = b->Add<T>();
  c->Left = l * escala;
  c->Top = t * escala;
  c->Width = w * escala;
  c->Height = h * escala;
  return c;
}
}  // namespace

// The base of the other text helpers; px is the height of the font in layout pixels, separate from
// the height h of the box.
TRLLabel* TZuvoBoletoFCReportFr::Legenda(TRLBand* b, double l, double t, double w, double h, double px,
                                         const std::u16string& texto, bool negrito, TRLAlign a) {
  TRLLabel* r = Colocar<TRLLabel>(b, l, t, w, h, fEscala);
  r->Caption = texto;
  r->Font.Height = px * fEscala;
  r->Font.Bold = negrito;
  r->Alignment = a;
  return r;
}

// The small printed caption of a box: always 10 px tall with 8 px text, so only place, width and
// weight vary.
TRLLabel* TZuvoBoletoFCReportFr::Rotulo(TRLBand* b, double l, double t, double w, const std::u16string& texto,
                                        bool negrito) {
  return Legenda(b, l, t, w, 10, 8, texto, negrito);
}

// A Legenda with Fixed set. Constant texts such as "R$" are passed here; the others are put in
// Caption by the band's handler for each title.
TRLLabel* TZuvoBoletoFCReportFr::Campo(TRLBand* b, double l, double t, double w, double h, double px, bool negrito,
                                       TRLAlign a, const std::u16string& texto) {
  TRLLabel* r = Legenda(b, l, t, w, h, px, texto, negrito, a);
  r->Fixed = true;
  return r;
}

// Created without text: the band's handler fills it for each title, through SetText or PorDado.
TRLMemo* TZuvoBoletoFCReportFr::Memo(TRLBand* b, double l, double t, double w, double h, double px, bool fixo,
                                     const std::u16string& fonte, TRLAlign a) {
  TRLMemo* m = Colocar<TRLMemo>(b, l, t, w, h, fEscala);
  m->Font.Name = fonte;
  m->Font.Height = px * fEscala;
  m->Fixed = fixo;
  m->Alignment = a;
  return m;
}

// Place the stack before adding to it and do not move it in between, because each control added
// later is positioned by subtracting the stack's Left and Top.
TRLPilha* TZuvoBoletoFCReportFr::Pilha(TRLBand* b, double l, double t, double w, double h) {
  return Colocar<TRLPilha>(b, l, t, w, h, fEscala);
}

namespace {
// A control of a stack, placed in the band's coordinates.
template <class T>
T* NaPilha(T* c, const TRLPilha* p, double l, double t, double w, double h, double escala) {
  // The stack's own Left and Top are already scaled, so only the argument is multiplied. A memo at
  // 188 in a stack at 151 gets Left 37 at scale 1, and 376 - 302 = 74 at scale 2.
  c->Left = l * escala - p->Left;
  c->Top = t * escala - p->Top;
  c->Width = w * escala;
  c->Height = h * escala;
  return c;
}
}  // namespace

// The datum's name is set at creation, which is why these memos need no entry in NomearDados.
TRLMemo* TZuvoBoletoFCReportFr::Memo(TRLPilha* p, double l, double t, double w, double h, double px,
                                     const std::u16string& dado, bool negrito, const std::u16string& fonte) {
  TRLMemo* m = NaPilha(p->Add(), p, l, t, w, h, fEscala);
  m->Font.Name = fonte;
  m->Font.Height = px * fEscala;
  m->Font.Bold = negrito;
  m->Dado = dado;
  return m;
}

// Made with Junto where Memo uses Add; CriarBoletoCarne calls it right after the memo whose row
// the caption shares.
TRLLabel* TZuvoBoletoFCReportFr::Legenda(TRLPilha* p, double l, double t, double w, double h, double px,
                                         const std::u16string& texto) {
  TRLLabel* r = NaPilha(p->Junto<TRLLabel>(), p, l, t, w, h, fEscala);
  r->Caption = texto;
  r->Font.Height = px * fEscala;
  return r;
}

TRLDraw* TZuvoBoletoFCReportFr::H(TRLPilha* p, double y, double x0, double x1) {
  TRLDraw* d = NaPilha(p->Junto<TRLDraw>(), p, x0, y - 0.5, x1 - x0, 1, fEscala);
  d->Kind = TRLDraw::TKind::dkHorizontal;
  return d;
}

TRLDraw* TZuvoBoletoFCReportFr::H(TRLBand* b, double y, double x0, double x1, bool pontilhada) {
  TRLDraw* d = Colocar<TRLDraw>(b, x0, y - 0.5, x1 - x0, 1, fEscala);
  d->Kind = TRLDraw::TKind::dkHorizontal;
  d->Dotted = pontilhada;
  return d;
}

// The counterpart of H: x is the middle of the line and y0 and y1 are its ends, so 140.5 from 0 to
// 375 gives left 140, width 1 and height 375.
TRLDraw* TZuvoBoletoFCReportFr::V(TRLBand* b, double x, double y0, double y1, bool pontilhada) {
  TRLDraw* d = Colocar<TRLDraw>(b, x - 0.5, y0, 1, y1 - y0, fEscala);
  d->Kind = TRLDraw::TKind::dkVertical;
  d->Dotted = pontilhada;
  return d;
}

// Takes a corner and a size, where V takes a middle and two ends: 214, 120, 1, 26 is a line from
// 120 down to 146.
TRLDraw* TZuvoBoletoFCReportFr::Traco(TRLBand* b, double l, double t, double w, double h) {
  TRLDraw* d = Colocar<TRLDraw>(b, l, t, w, h, fEscala);
  d->Kind = TRLDraw::TKind::dkVertical;
  return d;
}

// The box starts with no picture; the logo and QR code methods below supply it at print time.
TRLImage* TZuvoBoletoFCReportFr::Imagem(TRLBand* b, double l, double t, double w, double h, bool centro) {
  TRLImage* i = Colocar<TRLImage>(b, l, t, w, h, fEscala);
  i->Scaled = true;
  i->Center = centro;
  return i;
}

// These margins are in millimetres yet follow fEscala, so the blank at each side grows with the
// bars. A handler that changes Width later must scale it itself, as RLBand3BeforePrint does with
// 432, which replaces the 465 given at creation.
TRLBarcode* TZuvoBoletoFCReportFr::Barras(TRLBand* b, double l, double t, double w, double h) {
  TRLBarcode* c = Colocar<TRLBarcode>(b, l, t, w, h, fEscala);
  c->Ratio = 3;
  c->MarginLeftMM = 1 * fEscala;
  c->MarginRightMM = 1 * fEscala;
  return c;
}

TRLLabel* TZuvoBoletoFCReportFr::Tesoura(TRLBand* b, double l, double t) {
  // The cut mark is character 0x22 of a symbol font: the scissors.
  TRLLabel* r = Legenda(b, l, t, 26, 14, 12, u"\x22");
  // In an ordinary text font this character is a double quotation mark, so the scissors depend on
  // the font name set here.
  r->Font.Name = u"Wingdings";
  return r;
}

TRLDraw* TZuvoBoletoFCReportFr::Retangulo(TRLBand* b, double l, double t, double w, double h) {
  TRLDraw* d = Colocar<TRLDraw>(b, l, t, w, h, fEscala);
  d->Kind = TRLDraw::TKind::dkRectangle;
  return d;
}

// Mind the order of the arguments: height comes before width. The label is added to the page
// rather than to a band, so its position is counted from the page, and AoIniciar gives it its
// text.
TRLAngleLabel* TZuvoBoletoFCReportFr::TextoLateral(TRLReport& r, double l, double t, double h, double w) {
  TRLAngleLabel* a = r.Page().Add<TRLAngleLabel>();
  a->Left = l * fEscala;
  a->Top = t * fEscala;
  a->Width = w * fEscala;
  a->Height = h * fEscala;
  a->Font.Height = 9 * fEscala;
  return a;
}

// ---- Report events ----

void TZuvoBoletoFCReportFr::LigarEventos(TRLReport& r, TRLAngleLabel* lateral1, TRLAngleLabel* lateral2) {
  // The handlers hold this form and the raw label pointers, so the form and labels must outlive
  // any run of the report. Either label may be null. The bool that the event offers is ignored
  // here.
  r.OnBeforePrint = [this, lateral1, lateral2](bool&) { AoIniciar(lateral1, lateral2); };
  r.OnDataCount = [this](int& n) { AoContar(n); };
  r.OnDataRecord = [this](int rec, int, bool& eof, TRLRecordAction& a) { AoRegistro(rec, eof, a); };
}

void TZuvoBoletoFCReportFr::AoIniciar(TRLAngleLabel* lateral1, TRLAngleLabel* lateral2) {
  // Starts again at the first title, so that a second run of the same report does not begin where
  // the last one stopped.
  fIndice = 0;
  if (lateral1) lateral1->Caption = fBoletoFC->SoftwareHouse();
  if (lateral2) lateral2->Caption = fBoletoFC->SoftwareHouse();
}

// Counts the whole list even when a single title was chosen; it is AoRegistro that ends the run
// after one record.
void TZuvoBoletoFCReportFr::AoContar(int& Count) { Count = Boleto().ListadeBoletos().Count(); }

void TZuvoBoletoFCReportFr::AoRegistro(int RecNo, bool& Eof, TRLRecordAction& Action) {
  // Records are numbered from 1 and titles from 0: record 3 selects title 2.
  fIndice = RecNo - 1;
  // An index of zero or more means that one title is printed, so the run ends at record 2.
  // Otherwise it ends one past the list: with 3 titles, at record 4, when fIndice is 3 and no
  // longer points at a title.
  Eof = fBoletoFC->IndiceImprimirIndividual() >= 0 ? RecNo > 1 : RecNo > Boleto().ListadeBoletos().Count();
  Action = TRLRecordAction::raUseIt;
}

// The individually chosen index wins over fIndice; a negative one means that the whole list is
// printed. It needs a title to exist at that index, so it is meant for use while a record is being
// printed.
TZuvoTitulo& TZuvoBoletoFCReportFr::GetZuvoTitulo() {
  const int individual = fBoletoFC->IndiceImprimirIndividual();
  return Boleto().ListadeBoletos()[individual >= 0 ? individual : fIndice];
}

// A title without a Pix text, or with blanks only, hides the image, so no code from the title
// before it is shown.
void TZuvoBoletoFCReportFr::printEMVPix(const std::u16string& AEMV, TRLImage* ASender, TRLBand* ABand) {
  if (Trim(AEMV).empty()) {
    ASender->Visible = false;
    return;
  }
  // The same control serves every title, so it has to be made visible again after a title that hid
  // it.
  ASender->Visible = true;
  PintarQRCode(AEMV, ASender->Picture, TQRCodeEncoding::qrAuto);
  // ABand must be the band that holds the image; this puts the code in front of the band's other
  // controls.
  ABand->BringToFront(ASender);
}

// ---- Shared boleto texts ----

TZuvoBoleto& TZuvoBoletoFCReportFr::Boleto() const { return *fBoletoFC->ZuvoBoleto(); }

// The bank's number padded to three digits, a hyphen and its check digit, where a digit above 9 is
// written X: number 1 with digit 9 gives "001-9", and with digit 10 "001-X".
std::u16string TZuvoBoletoFCReportFr::TextoBanco() const {
  const TZuvoBanco& b = Boleto().Banco();
  return IntToStrZero(b.Numero(), 3) + u"-" + (b.Digito() > 9 ? std::u16string(u"X") : IntToStrZero(b.Digito(), 1));
}

namespace {
// Each label ends in a blank, so a document number can follow it directly; a type that is neither
// person nor company gets the neutral "DOC.: ".
std::u16string RotuloDocumento(TZuvoPessoa p) {
  switch (p) {
    case TZuvoPessoa::pFisica: return u"CPF: ";
    case TZuvoPessoa::pJuridica: return u"CNPJ: ";
    default: return u"DOC.: ";
  }
}
}  // namespace

std::u16string TZuvoBoletoFCReportFr::RotuloDocCedente() const {
  return RotuloDocumento(Boleto().Cedente().TipoInscricao());
}

// The document number is printed as the component holds it, without going through
// FormatarCNPJouCPF.
std::u16string TZuvoBoletoFCReportFr::LinhaCedente() const {
  const TZuvoCedente& c = Boleto().Cedente();
  return c.Nome() + u" - " + RotuloDocCedente() + c.CNPJCPF();
}

// An empty result means that there is no guarantor, judged by the name alone; RLBand3BeforePrint
// tests for it before joining the address. The title is only read here, hence the const accessor.
std::u16string TZuvoBoletoFCReportFr::LinhaAvalista(TZuvoTitulo& t) const {
  const TZuvoSacadoAvalista& a = std::as_const(t.Sacado()).SacadoAvalista();
  if (a.NomeAvalista().empty()) return {};
  return a.NomeAvalista() + u" - " + RotuloDocumento(a.Pessoa()) + u" " + FormatarCNPJouCPF(a.CNPJCPF());
}

// The separators are fixed: an empty complement leaves two blanks before the hyphen, and the other
// marks stay even when their fields are empty.
std::u16string TZuvoBoletoFCReportFr::EnderecoSacado(TZuvoTitulo& t) const {
  const TZuvoSacado& s = t.Sacado();
  return s.Logradouro() + u" " + s.Numero() + u" " + s.Complemento() + u" - " + s.Bairro() + u", " + s.Cidade() +
         u" / " + s.UF() + u" - " + s.CEP();
}

// Uses the same test as LinhaAvalista, so the guarantor's name and address appear or vanish
// together.
std::u16string TZuvoBoletoFCReportFr::EnderecoAvalista(TZuvoTitulo& t) const {
  const TZuvoSacadoAvalista& a = std::as_const(t.Sacado()).SacadoAvalista();
  if (a.NomeAvalista().empty()) return {};
  return a.Logradouro() + u" " + a.Numero() + u" " + a.Complemento() + u" - " + a.Bairro() + u", " + a.Cidade() +
         u" / " + a.UF() + u" - " + a.CEP();
}

// Relies on the address being the first element of DadosEnderecoCedente; the telephone is added
// after it with its caption.
std::u16string TZuvoBoletoFCReportFr::EnderecoCedente() const {
  return DadosEnderecoCedente()[0].Texto + u" Fone: " + Boleto().Cedente().Telefone();
}

// Address and telephone stay separate so that each carries its own name. An empty complement
// brings no blank with it, so the number and the district remain one blank apart.
std::vector<TRLDado> TZuvoBoletoFCReportFr::DadosEnderecoCedente() const {
  const TZuvoCedente& c = Boleto().Cedente();
  return {{dado::EnderecoCedente, c.Logradouro() + u"," + c.NumeroRes() + u" " +
                                      (c.Complemento().empty() ? u"" : c.Complemento() + u" ") + c.Bairro() + u", " +
                                      c.Cidade() + u"/" + c.UF() + u" " + c.CEP()},
          {dado::TelefoneCedente, c.Telefone()}};
}

// A date of zero means no due date and gives an empty text.
std::u16string TZuvoBoletoFCReportFr::TextoVencimento(TZuvoTitulo& t) const {
  return t.Vencimento() > 0 ? TextoData(t.Vencimento()) : std::u16string();
}

// Without a processing date the current day is printed, so the same title printed on another day
// shows another date.
std::u16string TZuvoBoletoFCReportFr::TextoProcessamento(TZuvoTitulo& t) const {
  return TextoData(t.DataProcessamento() == 0 ? Date() : t.DataProcessamento());
}

// A value of zero or below leaves the box empty. The carnê's handler formats the value itself and
// does not pass through this test.
std::u16string TZuvoBoletoFCReportFr::TextoValor(TZuvoTitulo& t) const {
  return t.ValorDocumento() > Currency() ? FormatFloatBr(t.ValorDocumento(), u",0.00") : std::u16string();
}

// Blanks alone count as no currency; otherwise the text is returned as it was given, untrimmed.
std::u16string TZuvoBoletoFCReportFr::TextoMoeda(TZuvoTitulo& t) const {
  return Trim(t.EspecieMod()).empty() ? std::u16string(u"R$") : t.EspecieMod();
}

std::u16string TZuvoBoletoFCReportFr::TextoAceite(TZuvoTitulo& t) const {
  return fBoletoFC->DefineAceiteImpressao(t);
}

std::u16string TZuvoBoletoFCReportFr::DocumentoSacado(TZuvoTitulo& t) const {
  return FormatarCNPJouCPF(t.Sacado().CNPJCPF());
}

std::u16string TZuvoBoletoFCReportFr::EnderecoCepCedente() const {
  const TZuvoCedente& c = Boleto().Cedente();
  return c.Logradouro() + u" " + c.NumeroRes() + u" " + c.Complemento() + u"  " + u"CEP: " + c.CEP() + u",  " +
         c.Bairro() + u", " + c.Cidade() + u" " + c.UF();
}

// The number and the complement get a blank between them: run together they would print as
// "2000Apto 3".
std::u16string TZuvoBoletoFCReportFr::RuaSacado(TZuvoTitulo& t) const {
  const TZuvoSacado& s = t.Sacado();
  return s.Logradouro() + u" " + s.Numero() + u" " + s.Complemento();
}

// Puts the postal code between the street and the district, unlike EnderecoSacado, which ends with
// it.
std::u16string TZuvoBoletoFCReportFr::EnderecoCepSacado(TZuvoTitulo& t) const {
  const TZuvoSacado& s = t.Sacado();
  return RuaSacado(t) + u"  CEP: " + s.CEP() + u", " + s.Bairro() + u", " + s.Cidade() + u" " + s.UF();
}

// Only two captions are used here: every person type other than pJuridica gets "CPF: ", with no
// "DOC.: " as in RotuloDocumento.
std::u16string TZuvoBoletoFCReportFr::LinhaPagadorRecibo(TZuvoTitulo& t) const {
  const TZuvoSacado& s = t.Sacado();
  return s.NomeSacado() + u"  " + (s.Pessoa() == TZuvoPessoa::pJuridica ? u"CNPJ: " : u"CPF: ") + DocumentoSacado(t);
}

// Parts are joined by blanks alone, without commas or hyphens; the carnê uses it both in the
// beneficiary's row and on the stub.
std::u16string TZuvoBoletoFCReportFr::EnderecoCurtoCedente() const {
  const TZuvoCedente& c = Boleto().Cedente();
  return c.Logradouro() + u" " + c.NumeroRes() + u" " + c.Complemento() + u" " + c.Bairro() + u" " + c.Cidade() +
         u" " + c.UF() + u" " + c.CEP();
}

namespace {
// 9 points below 74 characters, 8 from there on; a point is 96/72 of the layout's pixel.
double AlturaPorComprimento(const std::u16string& texto) { return (texto.size() < 74 ? 9 : 8) * 96.0 / 72.0; }
}  // namespace

// The height is set anew with each text, because the control is reused for the next title. At
// scale 1, 73 characters give 9 points, or 12 px, and 74 give 8 points, about 10.67 px.
void TZuvoBoletoFCReportFr::TextoPorComprimento(TRLLabel* l, const std::u16string& texto) {
  l->Font.Height = AlturaPorComprimento(texto) * fEscala;
  l->Caption = texto;
}

void TZuvoBoletoFCReportFr::TextoPorComprimento(TRLMemo* m, const std::u16string& texto) {
  m->Font.Height = AlturaPorComprimento(texto) * fEscala;
  m->SetText(texto);
}

void TZuvoBoletoFCReportFr::PorDado(TRLMemo* m, std::vector<TRLDado> linhas) {
  // Old lines are dropped first, since the memo still holds those of the previous title.
  // Afterwards line i of Lines and entry i of Dados describe the same text.
  m->Lines.clear();
  for (const TRLDado& l : linhas) m->Lines.push_back(l.Texto);
  // Moving comes last: the loop above still reads the texts from linhas.
  m->Dados = std::move(linhas);
}

// Refills the shared MensagemPadrao with the title's own messages followed by the standard ones.
// Without the Clear, each title would also print those of the titles before it. A handler must
// call this before it reads MensagemPadrao, as RLBand3BeforePrint does.
void TZuvoBoletoFCReportFr::PrepararInstrucoes(TZuvoTitulo& t) {
  MensagemPadrao.Clear();
  MensagemPadrao.AddStrings(std::as_const(t).Mensagem());
  Boleto().AdicionarMensagensPadroes(t, MensagemPadrao);
}

void TZuvoBoletoFCReportFr::CarregarLogoBanco(TRLImage* img) {
  // The bank's logo file is the same for every boleto of a request: it is looked for and read once,
  // not on every band that shows it (a missing one was four lookups a boleto, a tenth of a print of
  // 200 boletos). A host's own source of logos is asked every time, as before.
  if (!fBoletoFC->OnObterLogo() && fLogoBanco) {
    // fLogoBanco has three states: unset while nothing was looked for, set but null when the
    // search found no picture, and set with a picture. In the second case the image is left as it
    // is.
    if (*fLogoBanco) img->Picture = *fLogoBanco;
    return;
  }
  TZuvoPicture logo;
  fBoletoFC->CarregaLogo(logo, Boleto().Banco().Numero());
  std::shared_ptr<TRLPicture> figura;
  // An empty logo leaves figura null, which skips the assignment below but is still remembered as
  // the result of the search.
  if (!logo.Empty()) figura = fImagens->FromBytes(logo.Bytes(), logo.Formato(), fBoletoFC->ArquivoLogo());
  if (figura) img->Picture = figura;
  // Stored only when the host supplies no logos of its own. The move is the last use of figura, so
  // it must stay below the assignment to the image.
  if (!fBoletoFC->OnObterLogo()) fLogoBanco = std::move(figura);
}

// The path belongs to the title, so the file is read at each call instead of being remembered like
// the bank's logo. With an empty path or no such file it returns before touching the image.
void TZuvoBoletoFCReportFr::CarregarLogoEmpresa(TZuvoTitulo& t, TRLImage* img) {
  const std::u16string& arquivo = t.ArquivoLogoEmp();
  if (arquivo.empty() || !FileExists(arquivo)) return;
  TZuvoPicture logo;
  logo.LoadFromFile(arquivo);
  img->Picture = fImagens->FromBytes(logo.Bytes(), logo.Formato(), arquivo);
}

}  // namespace tavro
