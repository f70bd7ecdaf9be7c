// Page setup, events and bands of the reports beyond the standard one and the carnê: receipt on
// top, detailed invoice, thermal 80 mm, services and the A5 booklet. Their band contents are
// filled in by their own layouts.

#include "print/boletofcreport.h"
#include "print/boletofcreportfr.h"
#include "print/boletofcreportfr_elementos.h"

namespace tavro {

void TZuvoBoletoFCReportFr::CriarOutrosRelatorios() {
  // Receipt on top: two titles to an A4 page, a cut line on the page between them.
  TRLReport& topo = Relatorio(fBoletoReciboTopo, u"BoletoReciboTopo", 210, 297, 4, 5, 3, 5, 13);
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
  Banda(topo, 15, 768, 515, u"RLBand5");
  Banda(topo, 15, 768, 16, u"RLBand9");

  // Detailed invoice: receipt and detail on top, the two boleto bands at the foot of the page.
  TRLReport& fatura = Relatorio(fLayoutFaturaDetal, u"LayoutFaturaDetal", 210, 297, 4, 5, 3, 5, 11, u"MS Sans Serif");
  e->txtSwHouseCentDet = TextoLateral(fatura, 3, 564);
  e->txtSwHouseDet = TextoLateral(fatura, 7, 833);
  LigarEventos(fatura, e->txtSwHouseCentDet, e->txtSwHouseDet);
  Banda(fatura, 15, 768, 129, u"RLBandReciboPagDetal");
  Banda(fatura, 15, 768, 364, u"RLBandDetalhamento");
  Banda(fatura, 15, 768, 203, u"RLBand6", true);
  Banda(fatura, 15, 768, 388, u"RLBand8", true);
  TRLBand* verso = Banda(fatura, 15, 768, 1049, u"rlVerso");
  verso->Visible = false;

  // Thermal roll: an 80 x 270 mm page printed across (270 wide, 80 high).
  TRLReport& termica = Relatorio(fLayoutTermica, u"LayoutTermica", 270, 80, 2, 2, 2, 0, 11, u"MS Sans Serif");
  e->txtSwHouse80mm = TextoLateral(termica, 8, 195);
  LigarEventos(termica, e->txtSwHouse80mm);
  Banda(termica, 8, 1004, 291, u"RLBand7");

  // Services: the service description on top, the boleto at the foot of the page.
  TRLReport& servicos = Relatorio(fLayoutServicos, u"LayoutServicos", 210, 297, 4, 5, 3, 5, 11, u"MS Sans Serif");
  e->txtSwHouseServicos = TextoLateral(servicos, 3, 749);
  LigarEventos(servicos, e->txtSwHouseServicos);
  Banda(servicos, 15, 768, 686, u"RLBandServicosTopo");
  Banda(servicos, 15, 768, 384, u"RLBandTituloServicos", true);

  // A5 booklet: A5 landscape, one title to a page.
  TRLReport& a5 = Relatorio(fLayoutCarneA5, u"LayoutCarneA5", 210, 148, 4, 5, 3, 5, 11, u"MS Sans Serif");
  e->txtCA5Sw = TextoLateral(a5, 7, 22);
  LigarEventos(a5, e->txtCA5Sw);
  Banda(a5, 15, 768, 510, u"RLBandCarneA5Topo");
}

}  // namespace tavro
