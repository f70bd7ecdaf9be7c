// Page setup, events and bands of the reports beyond the standard one and the carnê: receipt on
// top, detailed invoice, thermal 80 mm, services and the A5 booklet. Their band contents are
// filled in by their own layouts.

#include "print/boletofcreport.h"
#include "print/boletofcreportfr.h"
#include "print/boletofcreportfr_elementos.h"

namespace tavro {

void TZuvoBoletoFCReportFr::CriarOutrosRelatorios() {
  // Receipt on top: two titles to an A4 page, a cut line on the page between them.
  fBoletoReciboTopo = std::make_unique<TRLReport>();
  TRLReport& topo = *fBoletoReciboTopo;
  topo.Name = u"BoletoReciboTopo";
  Pagina(topo, 210, 297, 4, 5, 3, 5);
  topo.DefaultFont.Height = 13;
  LigarEventos(topo);
  {
    TRLDraw* corte = topo.Page().Add<TRLDraw>();
    corte->Left = 21 * fEscala;
    corte->Top = 534 * fEscala;
    corte->Width = 754 * fEscala;
    corte->Height = 16 * fEscala;
    corte->Dotted = true;
    TRLLabel* tesoura = topo.Page().Add<TRLLabel>();
    tesoura->Left = 30 * fEscala;
    tesoura->Top = 535 * fEscala;
    tesoura->Width = 26 * fEscala;
    tesoura->Height = 14 * fEscala;
    tesoura->Font.Name = u"Wingdings";
    tesoura->Font.Height = 12 * fEscala;
    tesoura->Caption = u"\x22";
  }
  Banda(topo, 15, 768, 515)->Name = u"RLBand5";
  Banda(topo, 15, 768, 16)->Name = u"RLBand9";

  // Detailed invoice: receipt and detail on top, the two boleto bands at the foot of the page.
  fLayoutFaturaDetal = std::make_unique<TRLReport>();
  TRLReport& fatura = *fLayoutFaturaDetal;
  fatura.Name = u"LayoutFaturaDetal";
  Pagina(fatura, 210, 297, 4, 5, 3, 5);
  fatura.DefaultFont.Name = u"MS Sans Serif";
  fatura.DefaultFont.Height = 11;
  e->txtSwHouseCentDet = TextoLateral(fatura, 3, 564);
  e->txtSwHouseDet = TextoLateral(fatura, 7, 833);
  LigarEventos(fatura, e->txtSwHouseCentDet, e->txtSwHouseDet);
  Banda(fatura, 15, 768, 129)->Name = u"RLBandReciboPagDetal";
  Banda(fatura, 15, 768, 364)->Name = u"RLBandDetalhamento";
  TRLBand* b6 = Banda(fatura, 15, 768, 203);
  b6->Name = u"RLBand6";
  b6->AlignToBottom = true;
  TRLBand* b8 = Banda(fatura, 15, 768, 388);
  b8->Name = u"RLBand8";
  b8->AlignToBottom = true;
  TRLBand* verso = Banda(fatura, 15, 768, 1049);
  verso->Name = u"rlVerso";
  verso->Visible = false;

  // Thermal roll: an 80 x 270 mm page printed across (270 wide, 80 high).
  fLayoutTermica = std::make_unique<TRLReport>();
  TRLReport& termica = *fLayoutTermica;
  termica.Name = u"LayoutTermica";
  Pagina(termica, 270, 80, 2, 2, 2, 0);
  termica.DefaultFont.Name = u"MS Sans Serif";
  termica.DefaultFont.Height = 11;
  e->txtSwHouse80mm = TextoLateral(termica, 8, 195);
  LigarEventos(termica, e->txtSwHouse80mm);
  Banda(termica, 8, 1004, 291)->Name = u"RLBand7";

  // Services: the service description on top, the boleto at the foot of the page.
  fLayoutServicos = std::make_unique<TRLReport>();
  TRLReport& servicos = *fLayoutServicos;
  servicos.Name = u"LayoutServicos";
  Pagina(servicos, 210, 297, 4, 5, 3, 5);
  servicos.DefaultFont.Name = u"MS Sans Serif";
  servicos.DefaultFont.Height = 11;
  e->txtSwHouseServicos = TextoLateral(servicos, 3, 749);
  LigarEventos(servicos, e->txtSwHouseServicos);
  Banda(servicos, 15, 768, 686)->Name = u"RLBandServicosTopo";
  TRLBand* titulo = Banda(servicos, 15, 768, 384);
  titulo->Name = u"RLBandTituloServicos";
  titulo->AlignToBottom = true;

  // A5 booklet: A5 landscape, one title to a page.
  fLayoutCarneA5 = std::make_unique<TRLReport>();
  TRLReport& a5 = *fLayoutCarneA5;
  a5.Name = u"LayoutCarneA5";
  Pagina(a5, 210, 148, 4, 5, 3, 5);
  a5.DefaultFont.Name = u"MS Sans Serif";
  a5.DefaultFont.Height = 11;
  e->txtCA5Sw = TextoLateral(a5, 7, 22);
  LigarEventos(a5, e->txtCA5Sw);
  Banda(a5, 15, 768, 510)->Name = u"RLBandCarneA5Topo";
}

}  // namespace tavro
