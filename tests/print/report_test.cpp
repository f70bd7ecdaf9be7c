// The report layer on its own: pages, bands, text boxes, barcodes and pictures, read back from the
// outputs with outside tools.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "print/ferramentas.h"
#include "print/imagens.h"
#include "print/report/rlexport.h"
#include "print/report/rlreport.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {
namespace {

using teste::PastaTemporaria;

const std::u16string kBarras = u"23791980500001234563381260000123456700123450";

TRLLabel* Rotulo(TRLBand* b, double l, double t, double w, double h, double px, const std::u16string& texto,
                 bool fixo = true, TRLAlign a = TRLAlign::taLeft) {
  auto* r = b->Add<TRLLabel>();
  r->Left = l;
  r->Top = t;
  r->Width = w;
  r->Height = h;
  r->Font.Height = px;
  r->Caption = texto;
  r->Fixed = fixo;
  r->Alignment = a;
  return r;
}

// A4 portrait with 5 mm margins and one band per record, its texts numbered by the record.
struct Relatorio {
  TRLReport Rel;
  TRLBand* Banda;
  TRLLabel* Numero;
  int Registros = 1;
  explicit Relatorio(double altura = 400) {
    Rel.MarginLeftMM = Rel.MarginTopMM = Rel.MarginRightMM = Rel.MarginBottomMM = 5;
    Banda = Rel.AddBand();
    Banda->Left = 19;
    Banda->Width = 756;
    Banda->Height = altura;
    Numero = Rotulo(Banda, 4, 4, 300, 16, 13, u"");
    Rel.OnDataCount = [this](int& n) { n = Registros; };
    Rel.OnDataRecord = [this](int rec, int, bool& eof, TRLRecordAction& a) {
      eof = rec > Registros;
      a = TRLRecordAction::raUseIt;
      Numero->Caption = u"Registro " + std::u16string(1, static_cast<char16_t>(u'0' + rec));
    };
  }
};

TEST(RelatorioCamada, PdfTrazTextosTamanhoETituloDaPagina) {
  Relatorio r;
  Rotulo(r.Banda, 4, 30, 200, 14, 12, u"Beneficiário: Açaí & Cia <Ltda>");
  auto* bc = r.Banda->Add<TRLBarcode>();
  bc->Left = 0;
  bc->Top = 100;
  bc->Width = 432;
  bc->Height = 58;
  bc->MarginLeftMM = 5;
  bc->Caption = kBarras;
  auto doc = r.Rel.Preparar();
  ASSERT_TRUE(doc);
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u"Título do relatório"));

  const auto info = teste::LerInfoPdf(pdf);
  EXPECT_EQ(info.Paginas, 1);
  EXPECT_NEAR(info.Largura, 595.28, 0.1);
  EXPECT_NEAR(info.Altura, 841.89, 0.1);
  EXPECT_EQ(info.Titulo, "Título do relatório");
  const std::string texto = teste::TextoPdf(pdf);
  EXPECT_NE(texto.find("Registro 1"), std::string::npos) << texto;
  EXPECT_NE(texto.find("Beneficiário: Açaí & Cia <Ltda>"), std::string::npos) << texto;

  const std::string png = teste::PaginaPng(pdf, 1, 300, pasta / "p");
  EXPECT_EQ(teste::LerI25(png), std::vector<std::string>{"23791980500001234563381260000123456700123450"});
}

// The drawing every page repeats is written once, as a form each page paints first; a page's own
// text that a repeated opaque box covers stays covered, the box staying on the page above it.
TEST(RelatorioCamada, PdfEscreveUmaVezODesenhoQueTodaPaginaRepete) {
  Relatorio r(1000);  // one record a page
  r.Registros = 3;
  Rotulo(r.Banda, 4, 40, 400, 14, 12, u"Legenda que toda página repete");
  TRLLabel* tampa = Rotulo(r.Banda, 0, 0, 60, 30, 12, u" ");  // over the start of "Registro N"
  tampa->Transparent = false;
  auto doc = r.Rel.Preparar();
  ASSERT_EQ(doc->PageCount(), 3);
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u""));
  const std::string qdf = teste::Rodar("qpdf --qdf --object-streams=disable '" + pdf + "' -").Texto;
  auto conta = [&qdf](const std::string& s) {
    size_t n = 0;
    for (size_t i = qdf.find(s); i != std::string::npos; i = qdf.find(s, i + 1)) ++n;
    return n;
  };
  EXPECT_EQ(conta("/Subtype /Form"), 1u);
  EXPECT_EQ(conta("/X0 Do"), 3u);
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_NE(teste::TextoPdf(pdf, p).find("Legenda que toda página repete"), std::string::npos);
    const auto pagina = TRLPicture::LoadFromFile(FromUtf8(teste::PaginaPng(pdf, p, 96, pasta / "p")));
    // The box, at the page's own pixels: the band starts 5 mm (19 px) from the page's edges.
    for (int y = 21; y < 47; ++y)
      for (int x = 21; x < 77; ++x) ASSERT_EQ(pagina->Pixel(x, y), 0xFFFFFFu) << x << "," << y;
  }
}

TEST(RelatorioCamada, BandaQueNaoCabeVaiParaAProximaPagina) {
  Relatorio r(500);  // two bands fit between the margins of an A4 page, a third does not
  r.Registros = 5;
  auto doc = r.Rel.Preparar();
  ASSERT_EQ(doc->PageCount(), 3);
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u""));
  EXPECT_NE(teste::TextoPdf(pdf, 1).find("Registro 2"), std::string::npos);
  EXPECT_NE(teste::TextoPdf(pdf, 2).find("Registro 3"), std::string::npos);
  EXPECT_NE(teste::TextoPdf(pdf, 3).find("Registro 5"), std::string::npos);
  EXPECT_EQ(teste::TextoPdf(pdf, 3).find("Registro 4"), std::string::npos) << "band 4 belongs to page 2";
}

TEST(RelatorioCamada, PaginasDeTamanhosDiferentesGuardamCadaUmaSeusItens) {
  Relatorio r(500);  // two bands a page
  r.Registros = 5;
  TRLLabel* extra = Rotulo(r.Banda, 4, 30, 300, 16, 13, u"Extra");
  const auto registro = r.Rel.OnDataRecord;
  r.Rel.OnDataRecord = [&](int rec, int n, bool& eof, TRLRecordAction& a) {
    registro(rec, n, eof, a);
    extra->Visible = rec == 3 || rec == 4;
  };
  auto doc = r.Rel.Preparar();
  ASSERT_EQ(doc->PageCount(), 3);
  // The second page holds more items than the first, the last fewer than the second.
  EXPECT_EQ(RLElementos(*doc, 0).size(), 2u);
  EXPECT_EQ(RLElementos(*doc, 1).size(), 4u);
  EXPECT_EQ(RLElementos(*doc, 2).size(), 1u);
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u""));
  const std::string segunda = teste::TextoPdf(pdf, 2);
  EXPECT_NE(segunda.find("Registro 4"), std::string::npos);
  EXPECT_EQ(teste::TextoPdf(pdf, 3).find("Extra"), std::string::npos);
}

// The fonts a print asks the font configuration for are its answers as long as it is the same
// configuration; a host whose toolkit reloads it (fonts installed meanwhile) gets the new one's.
TEST(RelatorioCamada, ConfiguracaoDeFontesRecarregadaServeAsImpressoesSeguintes) {
  Relatorio r;
  Rotulo(r.Banda, 4, 30, 200, 14, 12, u"Beneficiário: Açaí & Cia");
  const std::string antes = RLExportarPDF(*r.Rel.Preparar(), u"");
  ASSERT_TRUE(FcInitReinitialize());
  const std::string depois = RLExportarPDF(*r.Rel.Preparar(), u"");
  EXPECT_EQ(depois.size(), antes.size());
  PastaTemporaria pasta;
  teste::Gravar(pasta / "a.pdf", antes);
  teste::Gravar(pasta / "d.pdf", depois);
  EXPECT_EQ(teste::TextoPdf(pasta / "d.pdf"), teste::TextoPdf(pasta / "a.pdf"));
  EXPECT_NE(teste::TextoPdf(pasta / "d.pdf").find("Açaí"), std::string::npos);
}

// A document's runs and items lie in blocks of memory of its own: hundreds of pages of texts of
// their own take several blocks, and a run too long for one (a text of 3,000 letters) lies apart;
// every page still holds its own text, letter for letter.
TEST(RelatorioCamada, DocumentoDeMuitosBlocosGuardaOTextoDeCadaPagina) {
  Relatorio r(1000);  // one record a page
  r.Registros = 300;
  TRLLabel* texto = Rotulo(r.Banda, 4, 40, 10, 14, 12, u"", false);
  auto esperado = [](int rec) {
    std::u16string s = u"Página " + FromUtf8(std::to_string(rec)) + u":";
    const size_t tamanho = rec == 7 ? 3000 : 120;
    while (s.size() < tamanho) s.push_back(static_cast<char16_t>(u'A' + (s.size() * 7 + static_cast<size_t>(rec)) % 26));
    return s;
  };
  const auto registro = r.Rel.OnDataRecord;
  r.Rel.OnDataRecord = [&](int rec, int n, bool& eof, TRLRecordAction& a) {
    registro(rec, n, eof, a);
    texto->Caption = esperado(rec);
  };
  auto doc = r.Rel.Preparar();
  ASSERT_EQ(doc->PageCount(), 300);
  for (int p = 0; p < doc->PageCount(); ++p) {
    std::vector<std::u16string> textos;
    for (const TRLElementoPagina& e : RLElementos(*doc, p)) textos.push_back(e.Texto);
    ASSERT_EQ(textos.size(), 2u) << p;
    EXPECT_EQ(textos[1], esperado(p + 1)) << p;
  }
}

TEST(RelatorioCamada, BandaAoPeDaPaginaEControlesDaPaginaEmTodasAsPaginas) {
  Relatorio r(100);
  r.Registros = 2;
  auto* pe = r.Rel.AddBand();
  pe->Left = 19;
  pe->Width = 756;
  pe->Height = 60;
  pe->AlignToBottom = true;
  Rotulo(pe, 4, 40, 200, 14, 12, u"Rodapé");
  auto* lateral = r.Rel.Page().Add<TRLAngleLabel>();
  lateral->Left = 3;
  lateral->Top = 500;
  lateral->Font.Height = 9;
  lateral->Caption = u"Software House";
  auto doc = r.Rel.Preparar();
  // Each record ends with a footer band at the foot of a page, so each record has its page.
  ASSERT_EQ(doc->PageCount(), 2);
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u""));
  for (int p = 1; p <= 2; ++p) {
    const std::string t = teste::TextoPdf(pdf, p);
    EXPECT_NE(t.find("Software House"), std::string::npos) << p;
    // The footer's text sits in the last lines of the page: the band's bottom is the margin.
    const std::string bbox = teste::Rodar("pdftotext -bbox -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" +
                                          pdf + "' - | grep 'Rodap'").Texto;
    const size_t p0 = bbox.find("yMax=\"");
    ASSERT_NE(p0, std::string::npos) << bbox;
    const double yMaxPt = std::stod(bbox.substr(p0 + 6));
    // Band bottom at 297 - 5 mm; the caption's box ends 6 px above it.
    EXPECT_NEAR(yMaxPt / 72 * 25.4, 292.0 - 6 * 25.4 / 96, 1.5) << bbox;
  }
}

TEST(RelatorioCamada, RotuloFixoEncolheOTextoLongoSemPerderLetraERotuloLivreCresce) {
  Relatorio r;
  Rotulo(r.Banda, 4, 40, 80, 14, 12, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  Rotulo(r.Banda, 4, 70, 10, 14, 12, u"abcdefghijklmnopqrstuvwxyz", false);
  auto doc = r.Rel.Preparar();
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u""));
  const std::string t = teste::TextoPdf(pdf);
  EXPECT_NE(t.find("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << t;
  // 80 px at 12 px Arial hold about nine capitals: the alphabet is drawn smaller and narrower,
  // whole, and still inside the box.
  EXPECT_NE(t.find("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << t;
  const std::string bbox = teste::Rodar("pdftotext -bbox '" + pdf + "' - | grep 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'").Texto;
  const size_t p = bbox.find("xMax=\"");
  ASSERT_NE(p, std::string::npos) << bbox;
  EXPECT_LE(std::stod(bbox.substr(p + 6)), (19 + 4 + 80) * 0.75 + 0.5) << bbox;
}

// A text that a box would hold only at less than half its width (the alphabet at 6 pt is 138 px
// wide) is refused, naming the box's datum, rather than printed past reading.
TEST(RelatorioCamada, RotuloFixoQueSoCaberiaIlegivelERecusado) {
  Relatorio r;
  TRLLabel* l = Rotulo(r.Banda, 4, 40, 60, 14, 12, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  l->Dado = u"Nome do pagador";
  try {
    r.Rel.Preparar();
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Nome do pagador não cabe legível no boleto: \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"");
  }
  l->Width = 75;  // at half its width the alphabet is 70 px
  EXPECT_TRUE(r.Rel.Preparar());
}

TEST(RelatorioCamada, RotuloFixoPoucoMaiorQueACaixaECondensadoSemPerderDigitos) {
  // 54 characters of a digitable line at 15 px are about 425 px wide: 2 % more than the carnê's box.
  Relatorio r;
  const std::u16string linha = u"23791.23405 90000.000019 23001.234501 1 96510000123450";
  Rotulo(r.Banda, 100, 40, 418, 18, 15, linha);
  auto doc = r.Rel.Preparar();
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u""));
  EXPECT_NE(teste::TextoPdf(pdf).find(ToUtf8(linha)), std::string::npos) << teste::TextoPdf(pdf);
  const std::string bbox = teste::Rodar("pdftotext -bbox '" + pdf + "' - | grep '96510000123450'").Texto;
  const size_t p = bbox.find("xMax=\"");
  ASSERT_NE(p, std::string::npos) << bbox;
  // The text ends at the box's right edge: 19 + 100 + 418 px, in points.
  EXPECT_LE(std::stod(bbox.substr(p + 6)), (19 + 100 + 418) * 0.75 + 0.5) << bbox;
  const std::string html = RLExportarHTML(*doc, u"");
  EXPECT_NE(html.find("transform:scaleX(0.9"), std::string::npos);
}

TEST(RelatorioCamada, MemoQuebraLinhasNaLarguraEFixoEncolheAteCaberOuERecusado) {
  Relatorio r;
  auto memo = [&r](double top, const std::u16string& texto) {
    auto* m = r.Banda->Add<TRLMemo>();
    m->Left = 4;
    m->Top = top;
    m->Width = 120;
    m->Height = 90;
    m->Font.Name = u"Courier New";
    m->Font.Height = 11;
    m->Fixed = true;
    m->Dado = u"Texto das instruções";
    m->SetText(texto);
    return m;
  };
  // Courier New 11 px is 6.6 px a character: 18 characters to a line, 12.5 px a line, 7 lines
  // in the box. Ten lines take a smaller type that holds them all.
  memo(40, u"um dois tres quatro cinco seis sete oito\r\nsegunda linha\nl3\nl4\nl5\nl6\nl7\nl8");
  // A line wider than the box is broken at blanks.
  auto* m = r.Banda->Add<TRLMemo>();
  m->Left = 300;
  m->Top = 40;
  m->Width = 120;
  m->Height = 200;
  m->Font.Name = u"Courier New";
  m->Font.Height = 11;
  m->SetText(u"um dois tres quatro cinco seis sete oito");
  auto doc = r.Rel.Preparar();
  PastaTemporaria pasta;
  const std::string pdf = pasta / "r.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u""));
  const std::string t = teste::TextoPdf(pdf);
  for (const char* s : {"segunda linha", "l5", "l6", "l8", "sete oito"}) EXPECT_NE(t.find(s), std::string::npos) << s << ": " << t;
  EXPECT_NE(t.find("quatro cinco seis"), std::string::npos) << t;
  EXPECT_EQ(t.find("tres quatro cinco"), std::string::npos) << "a line break between them: " << t;
  // Twenty lines do not fit even at the smallest legible size (ten lines): the print is refused
  // rather than printed without the last ten.
  std::u16string vinte;
  for (int i = 1; i <= 20; ++i) vinte += u"m" + std::u16string(1, static_cast<char16_t>(u'a' + i - 1)) + u"\n";
  memo(150, vinte);
  try {
    r.Rel.Preparar();
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().substr(0, 50), u"Texto das instruções não cabe legível no boleto: \"");
  }
}

// A page with one text, as painted for the JPEG and as a PDF viewer shows the PDF (gray pixels).
struct PaginaDeUmTexto {
  std::vector<uint8_t> Imagem, Pdf;
  size_t LarguraImagem = 0, LarguraPdf = 0;  // pixels a row
  std::string TextoPdf, Html;
};

PaginaDeUmTexto PaginaCom(const std::u16string& texto, const PastaTemporaria& pasta) {
  Relatorio r;
  Rotulo(r.Banda, 4, 30, 400, 30, 24, texto, false);
  auto doc = r.Rel.Preparar();
  PaginaDeUmTexto p;
  const TRLBitmap bmp = RLPintarPagina(*doc, 0, 150);
  for (size_t i = 0; i < bmp.RGB.size(); i += 3) p.Imagem.push_back(bmp.RGB[i + 1]);
  p.LarguraImagem = static_cast<size_t>(bmp.Width);
  const std::string pdf = pasta / "t.pdf";
  teste::Gravar(pdf, RLExportarPDF(*doc, u"t"));
  teste::Rodar("pdftoppm -r 150 -gray -singlefile '" + pdf + "' '" + (pasta / "t") + "'");
  const std::string pgm = teste::Ler(pasta / "t.pgm");
  int w = 0, h = 0, max = 0, n = 0;
  if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &w, &h, &max, &n) == 3) {
    p.Pdf.assign(pgm.begin() + n + 1, pgm.end());
    p.LarguraPdf = static_cast<size_t>(w);
  }
  p.TextoPdf = teste::TextoPdf(pdf);
  p.Html = RLExportarHTML(*doc, u"t");
  return p;
}

// The pixels where two pages differ by more than the smoothing of an edge.
std::vector<size_t> Diferencas(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  std::vector<size_t> r;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (std::abs(a[i] - b[i]) > 96) r.push_back(i);
  return r;
}

// An accent typed apart from its letter (a host's "Joa" U+0303 "o") prints as the letter typed
// whole: the page, the JPEG's pixels, the PDF's text layer and the HTML are those of "João".
TEST(RelatorioCamada, AcentoDigitadoApartePrintaALetraComposta) {
  const struct {
    std::u16string aparte, inteira;
  } casos[] = {
      {u"Joa\u0303o Conceic\u0327a\u0303o", u"João Conceição"},
      {u"A\u0301GUA E\u0302 u\u0308 N\u0303 y\u0301", u"ÁGUA Ê ü Ñ ý"},
      {u"S\u030C Z\u0307 g\u0306 o\u030B c\u030C", u"Š Ż ğ ő č"},  // Latin Extended-A
      {u"a\u0323\u0302 A\u030A\u0301 e\u0303", u"ậ Ǻ ẽ"},         // two accents, later blocks
  };
  PastaTemporaria pasta;
  EXPECT_NE(PaginaCom(casos[0].aparte, pasta).TextoPdf.find(ToUtf8(casos[0].inteira)), std::string::npos);
  for (const auto& c : casos) {
    SCOPED_TRACE(ToUtf8(c.inteira));
    const PaginaDeUmTexto aparte = PaginaCom(c.aparte, pasta), inteira = PaginaCom(c.inteira, pasta);
    ASSERT_FALSE(inteira.Pdf.empty());
    EXPECT_TRUE(Diferencas(aparte.Imagem, inteira.Imagem).empty());
    EXPECT_EQ(aparte.Pdf, inteira.Pdf);
    EXPECT_EQ(aparte.TextoPdf, inteira.TextoPdf);
    EXPECT_EQ(aparte.Html, inteira.Html);
  }
}

// An accent no letter of Unicode has whole ("q" U+0303) is drawn over its own letter, and takes no
// room: the letter after it stands where it stood without the accent. The text layer gives back the
// letter and its accent.
TEST(RelatorioCamada, AcentoSemLetraCompostaFicaSobreASuaLetra) {
  PastaTemporaria pasta;
  const PaginaDeUmTexto vazia = PaginaCom(u"", pasta), q = PaginaCom(u"q", pasta), qx = PaginaCom(u"qx", pasta),
                        qTil = PaginaCom(u"q\u0303", pasta), qTilX = PaginaCom(u"q\u0303x", pasta);
  for (const auto& [saida, largura] : {std::pair{&PaginaDeUmTexto::Imagem, q.LarguraImagem},
                                       std::pair{&PaginaDeUmTexto::Pdf, q.LarguraPdf}}) {
    const std::vector<size_t> letra = Diferencas(vazia.*saida, q.*saida), acento = Diferencas(q.*saida, qTil.*saida);
    ASSERT_FALSE(letra.empty());
    ASSERT_FALSE(acento.empty());
    size_t l0 = largura, l1 = 0, a0 = largura, a1 = 0;
    for (size_t i : letra) l0 = std::min(l0, i % largura), l1 = std::max(l1, i % largura);
    for (size_t i : acento) a0 = std::min(a0, i % largura), a1 = std::max(a1, i % largura);
    EXPECT_GE(a0, l0);
    EXPECT_LE(a1, l1);
    EXPECT_EQ(Diferencas(qx.*saida, qTilX.*saida), acento);
  }
  EXPECT_NE(qTilX.TextoPdf.find("q\u0303x"), std::string::npos) << qTilX.TextoPdf;
  EXPECT_NE(qTilX.Html.find("q\u0303x"), std::string::npos);
}

// The PDF's text layer gives a text as it was typed, to Poppler and to MuPDF alike: a letter with
// an accent no precomposed letter has (drawn over it apart) reads as the letter and its accent, with
// no blank after it and the word whole; the Portuguese letters, which the print draws composed, read
// exactly, upright or turned. The texts read are those Unicode's composition (NFC) gives of the typed
// ones, which the print composes where its font has the letter.
TEST(RelatorioCamada, CamadaDeTextoDoPdfDaOTextoDigitado) {
  const struct {
    std::u16string digitado, lido;
  } casos[] = {
      {u"Tq\u0303 Xm\u0302 fim", u"Tq\u0303 Xm\u0302 fim"},
      {u"a\u0301\u0308 e\u0301", u"\u00E1\u0308 \u00E9"},
      {u"Joa\u0303o Conceic\u0327a\u0303o", u"Jo\u00E3o Concei\u00E7\u00E3o"},
      {u"Açaí, pão, maçã e Ávila: João Ñandú Ünder ôê", u"Açaí, pão, maçã e Ávila: João Ñandú Ünder ôê"},
  };
  PastaTemporaria pasta;
  for (const auto& c : casos) {
    SCOPED_TRACE(ToUtf8(c.digitado));
    for (const bool girado : {false, true}) {
      Relatorio r;
      if (girado) {
        auto* rotulo = r.Banda->Add<TRLAngleLabel>();
        rotulo->Left = 4;
        rotulo->Top = 30;
        rotulo->Width = 40;
        rotulo->Height = 360;
        rotulo->Font.Height = 24;
        rotulo->Caption = c.digitado;
      } else {
        Rotulo(r.Banda, 4, 30, 400, 30, 24, c.digitado, false);
      }
      const std::string pdf = pasta / "t.pdf";
      teste::Gravar(pdf, RLExportarPDF(*r.Rel.Preparar(), u"t"));
      for (const std::string& lido : {teste::TextoPdfPoppler(pdf), teste::TextoPdfMuPDF(pdf)})
        EXPECT_NE(lido.find(ToUtf8(c.lido)), std::string::npos) << girado << ": " << lido;
    }
  }
}

TEST(RelatorioCamada, PaginasEmJpegEPngDecodificamOCodigoDeBarras) {
  Relatorio r;
  auto* bc = r.Banda->Add<TRLBarcode>();
  bc->Top = 100;
  bc->Width = 432;
  bc->Height = 58;
  bc->MarginLeftMM = 5;
  bc->Caption = kBarras;
  auto doc = r.Rel.Preparar();
  PastaTemporaria pasta;
  for (int dpi : {96, 150, 300}) {
    const TRLBitmap bmp = RLPintarPagina(*doc, 0, dpi);
    EXPECT_EQ(bmp.Width, std::lround(210 / 25.4 * dpi));
    EXPECT_EQ(bmp.Height, std::lround(297 / 25.4 * dpi));
    for (int q : {75, 100}) {
      const std::string jpg = pasta / (std::to_string(dpi) + "dpi_q" + std::to_string(q) + ".jpeg");
      teste::Gravar(jpg, RLCodificarJPEG(bmp, q));
      EXPECT_EQ(teste::LerI25(jpg), std::vector<std::string>{"23791980500001234563381260000123456700123450"})
          << dpi << " dpi, quality " << q;
    }
    const std::string png = pasta / (std::to_string(dpi) + "dpi.png");
    teste::Gravar(png, RLCodificarPNG(bmp));
    EXPECT_EQ(teste::LerI25(png).size(), 1u) << dpi;
  }
}

TEST(RelatorioCamada, I25DeTextoInvalidoEDesenhadoSemFalha) {
  // "1234": start, the pair 12 (bars of 1, spaces of 2), the pair 34, stop. Patterns: 1 wnnnw,
  // 2 nwnnw, 3 wwnnn, 4 nnwnw.
  const std::vector<int> esperado = {1, 1, 1, 1,                          // start
                                     3, 1, 1, 3, 1, 1, 1, 1, 3, 3,        // 1 and 2 interleaved
                                     3, 1, 3, 1, 1, 3, 1, 1, 1, 3,        // 3 and 4
                                     3, 1, 1};                            // stop
  EXPECT_EQ(RLBarrasI25(u"1234", 3), esperado);
  // Odd count: a leading 0; non-digits left out.
  EXPECT_EQ(RLBarrasI25(u"234", 3), RLBarrasI25(u"0234", 3));
  EXPECT_EQ(RLBarrasI25(u"1a2-3 4", 3), RLBarrasI25(u"1234", 3));
  EXPECT_EQ(RLBarrasI25(u"", 3), (std::vector<int>{1, 1, 1, 1, 3, 1, 1}));

  Relatorio r;
  auto* bc = r.Banda->Add<TRLBarcode>();
  bc->Width = 432;
  bc->Height = 58;
  bc->Caption = u"12X";
  EXPECT_NO_THROW(r.Rel.Preparar());
}

TEST(RelatorioCamada, TamanhosDePaginaA5PaisagemETermica) {
  PastaTemporaria pasta;
  struct Caso {
    double w, h;
  };
  for (const Caso c : {Caso{210, 148}, Caso{270, 80}}) {
    Relatorio r(200);
    r.Rel.PageWidthMM = c.w;
    r.Rel.PageHeightMM = c.h;
    r.Rel.MarginLeftMM = r.Rel.MarginRightMM = r.Rel.MarginTopMM = 2;
    r.Rel.MarginBottomMM = 0;
    r.Registros = 2;
    auto doc = r.Rel.Preparar();
    const std::string pdf = pasta / "r.pdf";
    teste::Gravar(pdf, RLExportarPDF(*doc, u""));
    const auto tamanhos = teste::TamanhosPaginas(pdf);
    ASSERT_FALSE(tamanhos.empty());
    for (const auto& [w, h] : tamanhos) {
      EXPECT_NEAR(w, c.w / 25.4 * 72, 0.1);
      EXPECT_NEAR(h, c.h / 25.4 * 72, 0.1);
    }
  }
}

TEST(RelatorioCamada, HtmlTrazTextosPosicionadosEImagensEmbutidas) {
  Relatorio r;
  Rotulo(r.Banda, 4, 30, 200, 14, 12, u"Pagador <Zé>");
  auto* bc = r.Banda->Add<TRLBarcode>();
  bc->Top = 100;
  bc->Width = 432;
  bc->Height = 58;
  bc->Caption = kBarras;
  auto* img = r.Banda->Add<TRLImage>();
  img->Left = 500;
  img->Top = 10;
  img->Width = 90;
  img->Height = 90;
  img->Picture = TRLPicture::FromPixels(2, 2, {0, 0xFFFFFF, 0xFFFFFF, 0});
  r.Registros = 2;
  auto doc = r.Rel.Preparar();
  const std::string html = RLExportarHTML(*doc, u"Boletos");
  EXPECT_NE(html.find("<title>Boletos</title>"), std::string::npos);
  EXPECT_NE(html.find("Pagador &lt;Zé&gt;"), std::string::npos);
  EXPECT_NE(html.find("Registro 2"), std::string::npos);
  // The QR-like picture is defined once for both pages; each page has its barcode image.
  size_t n = 0;
  for (size_t p = html.find("{background-image:url(data:image/png;base64,"); p != std::string::npos;
       p = html.find("{background-image:url(data:image/png;base64,", p + 1))
    ++n;
  EXPECT_EQ(n, 1u);
  size_t barras = 0;
  for (size_t p = html.find("<img class=\"n\""); p != std::string::npos; p = html.find("<img class=\"n\"", p + 1)) ++barras;
  EXPECT_EQ(barras, 2u);
}

TEST(RelatorioCamada, ImagensPorExtensao) {
  PastaTemporaria pasta;
  TRLBitmap bmp;
  bmp.Width = 3;
  bmp.Height = 2;
  bmp.RGB = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
  teste::Gravar(pasta / "a.PNG", RLCodificarPNG(bmp));
  teste::Gravar(pasta / "a.jpeg", RLCodificarJPEG(bmp, 100));
  // A 3 x 2 24-bit BMP written by hand: rows bottom-up, BGR, padded to 4 bytes.
  std::string b = "BM";
  auto le32 = [&b](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  auto le16 = [&b](uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
  };
  le32(54 + 24);
  le32(0);
  le32(54);
  le32(40);
  le32(3);
  le32(2);
  le16(1);
  le16(24);
  le32(0);
  le32(24);
  le32(2835);
  le32(2835);
  le32(0);
  le32(0);
  const unsigned char linhas[24] = {255, 255, 255, 0, 0, 0, 128, 128, 128, 0, 0, 0,   // bottom row
                                    0,   0,   255, 0, 255, 0, 255, 0, 0,   0, 0, 0};  // top row
  b.append(reinterpret_cast<const char*>(linhas), 24);
  teste::Gravar(pasta / "a.bmp", b);

  for (const char* nome : {"a.PNG", "a.bmp"}) {
    auto p = TRLPicture::LoadFromFile(FromUtf8(pasta / nome));
    ASSERT_EQ(p->Width(), 3) << nome;
    ASSERT_EQ(p->Height(), 2) << nome;
    EXPECT_EQ(p->Pixel(0, 0), 0xFF0000u) << nome;
    EXPECT_EQ(p->Pixel(2, 0), 0x0000FFu) << nome;
    EXPECT_EQ(p->Pixel(1, 1), 0x000000u) << nome;
  }
  auto j = TRLPicture::LoadFromFile(FromUtf8(pasta / "a.jpeg"));
  EXPECT_EQ(j->Width(), 3);

  teste::Gravar(pasta / "a.gif", "GIF89a");
  try {
    TRLPicture::LoadFromFile(FromUtf8(pasta / "a.gif"));
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Unknown picture file extension (.gif)");
  }
}

// Red, green, blue over white, black and a half-transparent grey.
teste::Pixels Amostra() { return {3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000, 0x80808080}}; }

TEST(RelatorioCamada, TiffEIcoDecodificados) {
  PastaTemporaria pasta;
  teste::Pixels opaca = Amostra();
  opaca.Argb[5] = 0xFF808080;
  // One transparent pixel in place of the grey one; its colour must not show.
  teste::Pixels furada = opaca;
  furada.Argb[5] = 0x00FF00FF;
  teste::Pixels vermelho{1, 1, {0xFFFF0000}};
  TRLBitmap png;
  png.Width = 3;
  png.Height = 2;
  for (uint32_t v : opaca.Argb) png.RGB.insert(png.RGB.end(), {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
  struct Caso {
    const char* nome;
    std::string bytes;
    uint32_t ultimo;  // the bottom-right pixel as the picture holds it (colour premultiplied by alpha)
  };
  const Caso casos[] = {
      {"rgb.tif", teste::Tiff(opaca), 0x808080},
      {"rgb-mm.TIFF", teste::Tiff(opaca, true), 0x808080},
      {"alfa.tiff", teste::Tiff(Amostra(), false, true), 0x404040},
      {"transparente.tif", teste::Tiff(furada, true, true), 0x000000},
      {"24.ico", teste::Ico({{furada, 24, {}}}), 0x000000},
      {"32.ico", teste::Ico({{Amostra(), 32, {}}}), 0x404040},
      {"4.ico", teste::Ico({{opaca, 4, {}}}), 0x808080},
      {"png.ico", teste::Ico({{opaca, 32, RLCodificarPNG(png)}}), 0x808080},
      // The largest image of the icon is the one drawn, wherever it stands in the directory.
      {"duas.ico", teste::Ico({{vermelho, 32, {}}, {opaca, 24, {}}, {vermelho, 4, {}}}), 0x808080},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    teste::Gravar(pasta / c.nome, c.bytes);
    auto p = TRLPicture::LoadFromFile(FromUtf8(pasta / c.nome));
    ASSERT_EQ(p->Width(), 3);
    ASSERT_EQ(p->Height(), 2);
    EXPECT_EQ(p->Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(p->Pixel(1, 0), 0x00FF00u);
    EXPECT_EQ(p->Pixel(2, 0), 0x0000FFu);
    EXPECT_EQ(p->Pixel(0, 1), 0xFFFFFFu);
    EXPECT_EQ(p->Pixel(1, 1), 0x000000u);
    EXPECT_NEAR(static_cast<int>(p->Pixel(2, 1) & 0xFF), static_cast<int>(c.ultimo & 0xFF), 1);
  }
}

TEST(RelatorioCamada, ImagemDanificadaOuMetarquivoNomeiaOArquivo) {
  PastaTemporaria pasta;
  const std::string tiff = teste::Tiff(Amostra());
  const std::string ico = teste::Ico({{Amostra(), 24, {}}});
  // A PNG header that claims 100000 x 100000 pixels and holds nothing more.
  std::string enorme("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
  std::string icoForaDoArquivo = ico;
  icoForaDoArquivo[18] = '\x7f';  // the image's offset, past the end
  struct Caso {
    const char* nome;
    std::string bytes;
    const char16_t* mensagem;  // %s: the file's full name
  };
  const Caso casos[] = {
      {"cortada.png", "\x89PNG\r\n\x1a\n", u"A imagem \"%s\" está danificada ou não é um arquivo PNG válido"},
      {"ruim.bmp", "BMxx", u"A imagem \"%s\" está danificada ou não é um arquivo BMP válido"},
      {"ruim.jpg", "\xff\xd8\xff\xe0", u"A imagem \"%s\" está danificada ou não é um arquivo JPEG válido"},
      {"cortada.tif", tiff.substr(0, tiff.size() - 5),
       u"A imagem \"%s\" está danificada ou não é um arquivo TIFF válido"},
      {"ruim.tiff", "II*", u"A imagem \"%s\" está danificada ou não é um arquivo TIFF válido"},
      {"cortada.ico", ico.substr(0, ico.size() - 20), u"A imagem \"%s\" está danificada ou não é um arquivo ICO válido"},
      {"fora.ico", icoForaDoArquivo, u"A imagem \"%s\" está danificada ou não é um arquivo ICO válido"},
      {"vazia.ico", "", u"A imagem \"%s\" está danificada ou não é um arquivo ICO válido"},
      {"png-cortado.ico", teste::Ico({{Amostra(), 32, std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)}}),
       u"A imagem \"%s\" está danificada ou não é um arquivo ICO válido"},
      {"enorme.png", enorme, u"A imagem \"%s\" é grande demais para ser desenhada (100000 x 100000 pixels)"},
      {"logo.emf", "\x01\0\0\0",
       u"A imagem \"%s\" é um metarquivo do Windows (EMF), que não pode ser desenhado nesta plataforma: use PNG, "
       u"JPEG, BMP, TIFF ou ICO"},
      {"logo.WMF", "\xd7\xcd\xc6\x9a",
       u"A imagem \"%s\" é um metarquivo do Windows (WMF), que não pode ser desenhado nesta plataforma: use PNG, "
       u"JPEG, BMP, TIFF ou ICO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    teste::Gravar(pasta / c.nome, c.bytes);
    const std::u16string arquivo = FromUtf8(pasta / c.nome);
    try {
      TRLPicture::LoadFromFile(arquivo);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), Format(c.mensagem, {arquivo}));
    }
  }
}

TEST(RelatorioCamada, FonteSemCorrespondenciaEErroClaro) {
  Relatorio r;
  auto* l = Rotulo(r.Banda, 4, 30, 200, 14, 12, u"x");
  l->Font.Name = u"Comic Sans MS";
  try {
    r.Rel.Preparar();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"Comic Sans MS"), std::u16string::npos);
  }
}

TEST(RelatorioCamada, PreparacaoInterrompidaNaoGeraDocumento) {
  Relatorio r;
  r.Rel.OnBeforePrint = [](bool& p) { p = false; };
  EXPECT_EQ(r.Rel.Preparar(), nullptr);
}

}  // namespace
}  // namespace tavro
