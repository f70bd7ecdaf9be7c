// The driver's outputs: JPEG pages, HTML, PDF stream, password-protected PDF, preview and printer, logos,
// and the carnê.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

#include "print/cenario.h"
#include "print/report/rlexport.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

// Squeezes each run of spaces to a single one, so "a   b" becomes "a b". Line breaks are kept, and
// a lone leading space survives because the first character is pushed whatever it is.
std::string Compacto(const std::string& s) {
  std::string r;
  for (char ch : s)
    if (ch != ' ' || r.empty() || r.back() != ' ') r.push_back(ch);
  return r;
}
// Both sides go through Compacto, so the column padding of extracted text doesn't matter. A phrase
// broken over two lines still doesn't match, since line breaks are not squeezed.
bool Tem(const std::string& texto, const std::u16string& procurado) {
  return Compacto(texto).find(Compacto(ToUtf8(procurado))) != std::string::npos;
}
// The shell's -f holds for regular files alone, so a directory of that name counts as absent. The
// path sits between single quotes: spaces are fine, a quote in it is not.
bool Existe(const std::string& arquivo) { return teste::Rodar("test -f '" + arquivo + "'").Codigo == 0; }

// Width and height from a JPEG's frame header.
std::pair<int, int> TamanhoJpeg(const std::string& b) {
  // Starts after the two-byte start marker and hops from segment to segment. The bound leaves room
  // to read up to b[i + 8], the last byte of the width.
  for (size_t i = 2; i + 9 < b.size();) {
    // A segment has to begin with 0xFF; anything else means the walk lost its place, and {0, 0}
    // matches no expected size.
    if (static_cast<uint8_t>(b[i]) != 0xFF) return {0, 0};
    const uint8_t m = static_cast<uint8_t>(b[i + 1]);
    // Lengths and sizes are big-endian. The casts to uint8_t matter: a plain char may be signed,
    // and a byte from 0x80 up would then spread ones over the high bits.
    const size_t len = (static_cast<uint8_t>(b[i + 2]) << 8) | static_cast<uint8_t>(b[i + 3]);
    // 0xC0 is a baseline frame and 0xC2 a progressive one. The frame stores the height before the
    // width, so the pair is read in reverse: a width of 1654 is the bytes 06 76, 6 * 256 + 118.
    if (m == 0xC0 || m == 0xC2)
      return {(static_cast<uint8_t>(b[i + 7]) << 8) | static_cast<uint8_t>(b[i + 8]),
              (static_cast<uint8_t>(b[i + 5]) << 8) | static_cast<uint8_t>(b[i + 6])};
    // The length counts its own two bytes but not the two of the marker, hence the extra 2.
    i += 2 + len;
  }
  return {0, 0};
}

// One pixel of a page rendered by pdftoppm at 96 dpi (the layout's own pixels).
uint32_t PixelDaPagina(const std::string& pdf, int x, int y, const std::string& prefixo, int pagina = 1) {
  const std::string pg = std::to_string(pagina);
  // With -singlefile the image is named prefixo.ppm, with no page number added, so calls sharing a
  // prefix overwrite each other's image.
  teste::Rodar("pdftoppm -r 96 -singlefile -f " + pg + " -l " + pg + " '" + pdf + "' '" + prefixo + "'");
  const std::string ppm = teste::Ler(prefixo + ".ppm");
  int w = 0, h = 0, max = 0, n = 0;
  // The %n stores how many characters the header took and is not part of sscanf's count, so a good
  // header gives 3. A missing or unreadable image leaves the count short and gives 0xDEAD, as does
  // a point beyond the right or bottom edge.
  if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &w, &h, &max, &n) != 3 || x >= w || y >= h) return 0xDEAD;
  // One whitespace byte separates the header from the pixels, hence n + 1. For the header "P6 794
  // 1123 255", n is 15 and the pixels start at 16; they run row by row, three bytes each.
  const size_t p = static_cast<size_t>(n + 1) + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
  return (uint32_t{static_cast<uint8_t>(ppm[p])} << 16) | (uint32_t{static_cast<uint8_t>(ppm[p + 1])} << 8) |
         static_cast<uint8_t>(ppm[p + 2]);
}

TEST(SaidasDoDriver, JpegUmArquivoPorPaginaComNumeroDeTresDigitos) {
  Cenario c;
  // Amounts are in cents, so these are 100,00, 100,01 and 100,02. The different amounts and due
  // dates give the pages different bar codes to tell them apart.
  for (int i = 0; i < 3; ++i) c.Titulo(u"NF-" + IntToStr(i + 1), 10000 + i, EncodeDate(2024, 3, 10 + i));
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "boleto.jpg"));
  c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiJPG);
  c.Driver.Imprimir();
  // The print leaves the name without its extension; page numbers are added to this base.
  EXPECT_EQ(c.Driver.NomeArquivo(), FromUtf8(c.Pasta / "boleto"));
  for (int p = 1; p <= 3; ++p) {
    const std::string jpg = c.Pasta / ("boleto00" + std::to_string(p) + ".jpeg");
    ASSERT_TRUE(Existe(jpg)) << jpg;
    // A4 at 200 dpi: 210 mm / 25.4 * 200 = 1653.5 and 297 mm / 25.4 * 200 = 2338.6, both rounded
    // up.
    EXPECT_EQ(TamanhoJpeg(teste::Ler(jpg)), std::make_pair(1654, 2339));
    // Pages count from 1 and titles from 0. Reading the bar code back shows that the pages are in
    // title order and that it survives JPEG compression.
    EXPECT_EQ(teste::LerI25(jpg), std::vector<std::string>{ToUtf8(c.CodigoBarras(p - 1))}) << p;
  }
  EXPECT_FALSE(Existe(c.Pasta / "boleto004.jpeg"));

  // A name with dots keeps its whole base name on every page.
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "a.b.jpg"));
  c.Driver.SetQualidadeJPG(75);
  c.Driver.Imprimir();
  for (const char* nome : {"a.b001.jpeg", "a.b002.jpeg", "a.b003.jpeg"}) EXPECT_TRUE(Existe(c.Pasta / nome)) << nome;
  // This name would appear if the extension were cut again after the first page, turning "a.b"
  // into "a".
  EXPECT_FALSE(Existe(c.Pasta / "a002.jpeg"));
  EXPECT_EQ(teste::LerI25(c.Pasta / "a.b003.jpeg"), std::vector<std::string>{ToUtf8(c.CodigoBarras(2))});
}

// A page that cannot be written fails the print naming the page's file, as the host asked for it;
// no page takes its name and nothing else is left beside them.
TEST(SaidasDoDriver, JpegQueNaoPodeSerGravadoNomeiaOArquivoDaPagina) {
  Cenario c;
  for (int i = 0; i < 3; ++i) c.Titulo(u"NF-" + IntToStr(i + 1), 10000 + i, EncodeDate(2024, 3, 10 + i));
  c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiJPG);
  // A tiny resolution keeps the pages quick to draw; this test looks at names and messages, not at
  // pixels.
  c.Driver.SetResolucaoJPG(12);
  // The folder "falta" is not created, so the very first page already has nowhere to go.
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "falta/boleto.jpg"));
  try {
    c.Driver.Imprimir();
    // Reached when no exception came. ADD_FAILURE records the failure and lets the rest of the
    // test run.
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    // The message gives the name with its page number and the .jpeg extension, not the .jpg name
    // that was set nor that of a temporary.
    EXPECT_EQ(ToUtf8(e.Message()), "Cannot create file \"" + (c.Pasta / "falta/boleto001.jpeg") + "\". No such file or directory");
  }

  teste::Gravar(c.Pasta / "boleto001.jpeg", "anterior");
  // A directory in the way of page 2 makes that page fail while page 1 could still be written.
  std::filesystem::create_directory(c.Pasta / "boleto002.jpeg");
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "boleto.jpg"));
  try {
    c.Driver.Imprimir();
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    EXPECT_EQ(ToUtf8(e.Message()), "Cannot create file \"" + (c.Pasta / "boleto002.jpeg") + "\". Is a directory");
  }
  // Page 1 was writable, yet its old content stands: a failure on a later page must not leave a
  // mix of new and old pages.
  EXPECT_EQ(teste::Ler(c.Pasta / "boleto001.jpeg"), "anterior");
  std::set<std::string> deixados;
  // The iterator also lists names that begin with a dot, so a forgotten temporary would show up in
  // the set.
  for (const auto& e : std::filesystem::directory_iterator(c.Pasta.Caminho())) deixados.insert(e.path().filename());
  EXPECT_EQ(deixados, (std::set<std::string>{"boleto001.jpeg", "boleto002.jpeg"}));
}

// A print killed half way leaves its temporary beside the file; the next print of that name removes
// it, for a PDF file and for the pages of a JPEG print alike.
TEST(SaidasDoDriver, ImpressaoSeguinteRemoveOTemporarioDeUmaMorta) {
  Cenario c;
  c.Titulo(u"NF-1", 10000, EncodeDate(2024, 3, 10));
  const std::set<std::string> restos = {".boleto.pdf.tavro-9999999-0.tmp", ".boleto001.jpeg.tavro-9999999-4.tmp"};
  for (const std::string& n : restos) teste::Gravar(c.Pasta / n, "%PDF-1.4 cortado");
  // This leftover belongs to another output name and must survive: the cleanup goes by the
  // target's name, not by the general pattern of temporaries.
  teste::Gravar(c.Pasta / ".outro.pdf.tavro-9999999-0.tmp", "de outro arquivo");
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "boleto.pdf"));
  c.Driver.GerarPDF();
  c.Driver.SetResolucaoJPG(12);
  // Works from the same name: boleto.pdf yields boleto001.jpeg, whose own leftover goes in this
  // print.
  c.Driver.GerarJPG();
  std::set<std::string> deixados;
  for (const auto& e : std::filesystem::directory_iterator(c.Pasta.Caminho())) deixados.insert(e.path().filename());
  EXPECT_EQ(deixados, (std::set<std::string>{"boleto.pdf", "boleto001.jpeg", ".outro.pdf.tavro-9999999-0.tmp"}));
}

TEST(SaidasDoDriver, GerarJpgHtmlEPdfPelasEntradasDaBase) {
  Cenario c;
  TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10), u"Cliente <Especial> & Cia");
  // The first title alone gets a QR payload, which is read back from page 1 below.
  const std::u16string emv = teste::EmvDeTeste(t, u"TXHTML");
  c.Titulo(u"NF-2", 500, EncodeDate(2024, 3, 11));
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "saida.pdf"));

  c.Driver.GerarHTML();
  // GerarHTML picks its own output for the one call; the filter the host sees is still the default
  // afterwards.
  EXPECT_EQ(c.Driver.Filtro(), TZuvoBoletoFCFiltro::fiNenhum);
  const std::string html = teste::Ler(c.Pasta / "saida.html");
  EXPECT_NE(html.find("Cliente &lt;Especial&gt; &amp; Cia"), std::string::npos);
  EXPECT_NE(html.find(ToUtf8(c.LinhaDigitavel(0))), std::string::npos);
  EXPECT_NE(html.find("1.234,50"), std::string::npos);
  EXPECT_NE(html.find("<title>Boleto - BRADESCO Ag:1234-5 Conta:0012345-6</title>"), std::string::npos);
  size_t paginas = 0;
  // Counts the page blocks by their opening tag. The closing bracket is left out of the search, so
  // further attributes on the tag don't matter.
  for (size_t p = html.find("<div class=\"p\""); p != std::string::npos; p = html.find("<div class=\"p\"", p + 1)) ++paginas;
  EXPECT_EQ(paginas, 2u);
  // Images are embedded as data URIs, so the page carries them without files beside it.
  EXPECT_NE(html.find("data:image/png;base64,"), std::string::npos);

  c.Driver.GerarJPG();
  EXPECT_TRUE(Existe(c.Pasta / "saida001.jpeg"));
  EXPECT_TRUE(Existe(c.Pasta / "saida002.jpeg"));
  EXPECT_EQ(teste::LerQR(c.Pasta / "saida001.jpeg"), std::vector<std::string>{ToUtf8(emv)});

  c.Driver.GerarPDF();
  const std::string pdf = c.Pasta / "saida.pdf";
  ASSERT_TRUE(Existe(pdf));
  EXPECT_EQ(teste::LerInfoPdf(pdf).Paginas, 2);
  // qpdf exits with 0 when it finds neither errors nor warnings, which makes this a check of the
  // file's structure, not just of its text.
  EXPECT_EQ(teste::Rodar("qpdf --check '" + pdf + "' >/dev/null 2>&1").Codigo, 0);
}

TEST(SaidasDoDriver, PdfEmStreamSoComFiltroPdf) {
  Cenario c;
  c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
  std::ostringstream out;
  for (auto f : {TZuvoBoletoFCFiltro::fiNenhum, TZuvoBoletoFCFiltro::fiHTML, TZuvoBoletoFCFiltro::fiJPG}) {
    c.Driver.SetFiltro(f);
    try {
      c.Driver.Imprimir(out);
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Impressão por Stream apenas para o Filtro PDF.");
    }
  }
  // The refusal has to come before any output: not a byte in the stream, and no preview opened in
  // its place.
  EXPECT_TRUE(out.str().empty());
  EXPECT_TRUE(c.Visualizador->Pdfs.empty());
  c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiPDF);
  c.Driver.Imprimir(out);
  EXPECT_EQ(out.str().substr(0, 5), "%PDF-");
  teste::Gravar(c.Pasta / "s.pdf", out.str());
  EXPECT_TRUE(Tem(teste::TextoPdf(c.Pasta / "s.pdf"), c.LinhaDigitavel(0)));

  std::ostringstream outro;
  c.Driver.GerarPDF(outro);
  EXPECT_EQ(outro.str().substr(0, 5), "%PDF-");
}

TEST(SaidasDoDriver, VisualizacaoEImpressoraDireta) {
  Cenario c;
  c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
  c.Driver.Imprimir();  // the defaults: preview
  ASSERT_EQ(c.Visualizador->Pdfs.size(), 1u);
  teste::Gravar(c.Pasta / "v.pdf", c.Visualizador->Pdfs[0]);
  EXPECT_EQ(teste::LerInfoPdf(c.Pasta / "v.pdf").Titulo, "") << "a preview shows no report title";
  EXPECT_TRUE(Tem(teste::TextoPdf(c.Pasta / "v.pdf"), c.LinhaDigitavel(0)));
  c.Driver.SetTituloPreview(u"Meus boletos");
  c.Driver.Imprimir();
  EXPECT_EQ(c.Visualizador->Legendas.back(), u"Meus boletos");
  EXPECT_TRUE(c.Impressora->Trabalhos.empty());

  c.Driver.SetMostrarPreview(false);
  c.Driver.SetNumCopias(3);
  c.Driver.SetPrinterName(u"Laser do Financeiro");
  c.Driver.Imprimir();
  // Set after a job with real values, so the second job shows whether 0 and "" reset them.
  c.Driver.SetNumCopias(0);
  c.Driver.SetPrinterName(u"");
  c.Driver.Imprimir();
  ASSERT_EQ(c.Impressora->Trabalhos.size(), 2u);
  for (const auto& t : c.Impressora->Trabalhos) {
    // Copies and printer once set stay set: a count of 0 and an empty name leave them.
    EXPECT_EQ(t.Copias, 3);
    EXPECT_EQ(t.Impressora, u"Laser do Financeiro");
    // The job title is built from the bank's name, even though the preview caption was set to
    // "Meus boletos" above.
    EXPECT_EQ(t.Titulo, u"boleto BRADESCO");
    EXPECT_EQ(t.Pdf.substr(0, 5), "%PDF-");
  }
  EXPECT_EQ(c.Driver.RLPrinter().Copies, 3);
}

TEST(SaidasDoDriver, LogoPngTemPrecedenciaSobreBmpEEEmbutidoUmaVez) {
  Cenario c;
  for (int i = 0; i < 3; ++i) c.Titulo(u"NF-" + IntToStr(i), 1000, EncodeDate(2024, 3, 10));
  const std::string pasta = c.Pasta / "logos";
  teste::Rodar("mkdir -p '" + pasta + "'");
  // The colour tells which source won: red for the PNG, blue for the JPEG and the BMP, and later
  // green for the event.
  TRLBitmap vermelho, azul;
  vermelho.Width = azul.Width = 40;
  vermelho.Height = azul.Height = 10;
  // 40 * 10 = 400 pixels, three bytes each.
  for (int i = 0; i < 400; ++i) {
    vermelho.RGB.insert(vermelho.RGB.end(), {255, 0, 0});
    azul.RGB.insert(azul.RGB.end(), {0, 0, 255});
  }
  teste::Gravar(pasta + "/237.png", RLCodificarPNG(vermelho));
  teste::Gravar(pasta + "/237.jpeg", RLCodificarJPEG(azul, 100));
  // The BMP: 40 x 10, 24 bits, blue.
  std::string bmp = "BM";
  auto le32 = [&bmp](uint32_t v) {
    for (int k = 0; k < 4; ++k) bmp.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  // File size: 54 bytes of headers (14 + 40) and 400 * 3 = 1200 of pixels. A row takes 40 * 3 =
  // 120 bytes, already a multiple of 4, so no padding is needed.
  le32(54 + 1200);
  le32(0);
  // Offset of the pixels, just past both headers. Next come the second header's own size, 40, then
  // width 40 and height 10.
  le32(54);
  le32(40);
  le32(40);
  le32(10);
  // One plane and 24 bits per pixel, as two 16-bit values. The explicit length is needed because
  // the literal holds zero bytes, at which a plain conversion would stop.
  bmp += std::string("\x01\x00\x18\x00", 4);
  for (int k = 0; k < 6; ++k) le32(0);
  // BMP pixels are stored blue first, so FF 00 00 is blue here.
  for (int k = 0; k < 400; ++k) bmp += std::string("\xff\x00\x00", 3);
  teste::Gravar(pasta + "/237.bmp", bmp);

  const std::string pdf = c.Pdf(TZuvoBolLayOut::lPadrao, "logo.pdf");
  // The receipt's logo box starts 1 px into the band (page x 16), 3 px below its top (y 22).
  EXPECT_EQ(PixelDaPagina(pdf, 40, 28, c.Pasta / "l1"), 0xFF0000u);
  // The file is looked for once a request: the last boleto has it too.
  EXPECT_EQ(PixelDaPagina(pdf, 40, 28, c.Pasta / "l1c", 3), 0xFF0000u);
  // One image object for the logo, however many boletos and boxes show it.
  const std::string lista = teste::Rodar("pdfimages -list '" + pdf + "' | tail -n +3 | awk '{print $11}' | sort -u | wc -l").Texto;
  EXPECT_EQ(lista, "1\n") << teste::Rodar("pdfimages -list '" + pdf + "'").Texto;

  // With the PNG gone the next print must look at the files again. Blue proves the fallback but
  // not whether the JPEG or the BMP supplied it.
  teste::Rodar("rm '" + pasta + "/237.png'");
  const std::string pdf2 = c.Pdf(TZuvoBolLayOut::lPadrao, "logo2.pdf");
  EXPECT_EQ(PixelDaPagina(pdf2, 40, 28, c.Pasta / "l2"), 0x0000FFu);

  // A logo the host supplies through the event replaces the files; the host is asked for it on
  // every boleto.
  int pedidos = 0;
  c.Driver.SetOnObterLogo([&pedidos](TZuvoPicture& p, int numero) {
    ++pedidos;
    EXPECT_EQ(numero, 237);
    TRLBitmap verde;
    verde.Width = 40;
    verde.Height = 10;
    for (int i = 0; i < 400; ++i) verde.RGB.insert(verde.RGB.end(), {0, 255, 0});
    p.Assign(RLCodificarPNG(verde), u"png");
  });
  const std::string pdf3 = c.Pdf(TZuvoBolLayOut::lPadrao, "logo3.pdf");
  EXPECT_EQ(PixelDaPagina(pdf3, 40, 28, c.Pasta / "l3"), 0x00FF00u);
  // The host may be asked more than once for a boleto, but equally often for all three: 3 or 6
  // requests pass, 4 would not.
  EXPECT_GE(pedidos, 3);
  EXPECT_EQ(pedidos % 3, 0);

  c.Driver.SetOnObterLogo([](TZuvoPicture& p, int) { p.Assign("GIF89a", u"gif"); });
  try {
    c.Pdf(TZuvoBolLayOut::lPadrao, "logo4.pdf");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Unknown picture file extension (.gif)");
  }
}

TEST(LayoutCarne, DuasFolhasPorPaginaComCanhotoFichaECodigos) {
  Cenario c;
  for (int i = 0; i < 3; ++i) {
    TZuvoTitulo& t = c.Titulo(u"CARNE-" + IntToStr(i + 1), 15000, EncodeDate(2024, 3 + i, 10));
    t.SetTotalParcelas(12);
    t.SetParcela(i + 1);
  }
  const std::u16string emv = teste::EmvDeTeste(c.Boleto.ListadeBoletos()[1], u"TXCARNE");
  const std::string pdf = c.Pdf(TZuvoBolLayOut::lCarne);
  // A leaf is 396 px high; below the 2 mm top margin an A4 page holds two of them.
  const auto info = teste::LerInfoPdf(pdf);
  // Two leaves take 792 px and the margin about 8, within the 1123 px of an A4 page at 96 dpi; a
  // third would need 1188. Three titles therefore fill two pages.
  EXPECT_EQ(info.Paginas, 2);
  EXPECT_NEAR(info.Altura, 841.89, 0.1);

  const std::string p1 = teste::TextoPdf(pdf, 1);
  for (const std::u16string& t :
       {std::u16string(u"001 /"), std::u16string(u"002 /"), std::u16string(u"012"), std::u16string(u"150,00"),
        std::u16string(u"10/03/2024"), std::u16string(u"10/04/2024"), std::u16string(u"Recibo do Pagador"),
        std::u16string(u"Ficha de Compensação"), std::u16string(u"Pagador: Pagador da Silva"),
        std::u16string(u"CPF/CNPJ: 123.456.789-09"), std::u16string(u"Rio de Janeiro RJ 20000-000"),
        std::u16string(u"Avenida Brasil 2000 Apto 3 Jardins"), std::u16string(u"237-2"), c.LinhaDigitavel(0),
        c.LinhaDigitavel(1)})
    EXPECT_TRUE(Tem(p1, t)) << ToUtf8(t) << "\n" << p1;
  EXPECT_TRUE(Tem(teste::TextoPdf(pdf, 2), u"003 /"));

  const std::string png = teste::PaginaPng(pdf, 1, 300, c.Pasta / "c1");
  auto barras = teste::LerI25(png);
  // The order in which the reader finds the codes says nothing about the layout, so both lists are
  // sorted before comparing.
  std::sort(barras.begin(), barras.end());
  std::vector<std::string> esperado = {ToUtf8(c.CodigoBarras(0)), ToUtf8(c.CodigoBarras(1))};
  std::sort(esperado.begin(), esperado.end());
  EXPECT_EQ(barras, esperado);
  // Two leaves share the page but the second title alone has a payload, so exactly one QR code is
  // expected.
  EXPECT_EQ(teste::LerQR(png), std::vector<std::string>{ToUtf8(emv)});
}

TEST(LayoutCarne, NenhumTextoCortadoPorUmTraco) {
  Cenario c;
  c.Boleto.Banco().OrientacoesBanco().Add(u"SAC BRADESCO 0800 704 8383 - Deficiente Auditivo ou de Fala 0800 722 0099");
  c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
  // The cut mark is drawn on the cut line, as the layout means it.
  EXPECT_EQ(teste::Sobreposicoes(c.Pdf(TZuvoBolLayOut::lCarne), 1.0, {"\u2702"}), std::vector<std::string>{});
}

TEST(LayoutCarne, VencimentoEValorZeradosAparecem) {
  Cenario c;
  c.Titulo(u"CARNE-0", 0, 0);
  const std::string texto = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lCarne));
  // Date 0 is day zero of the date type, 30/12/1899. It has to be printed as such rather than left
  // blank, and likewise the amount 0,00.
  EXPECT_TRUE(Tem(texto, u"30/12/1899")) << texto;
  EXPECT_TRUE(Tem(texto, u"0,00")) << texto;
  EXPECT_TRUE(Tem(texto, u"Rua das Flores 100 Centro São Paulo SP 01000-000")) << texto;
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

// Every layout reaches every output: HTML, one JPEG a page at its own page size, the preview and
// the printer.
TEST(SaidasDoDriver, OutrosLayoutsEmHtmlJpegVisualizacaoEImpressora) {
  struct Caso {
    TZuvoBolLayOut layout;
    int largura, altura;  // JPEG pixels at 200 dpi
  };
  // Sizes follow from the paper: 80 mm / 25.4 * 200 = 630 for the thermal layout, and 148 mm /
  // 25.4 * 200 = 1165 for the A5 height.
  for (const Caso caso : {Caso{TZuvoBolLayOut::lReciboTopo, 1654, 2339}, Caso{TZuvoBolLayOut::lFaturaDetal, 1654, 2339},
                          Caso{TZuvoBolLayOut::lTermica80mm, 2126, 630}, Caso{TZuvoBolLayOut::lPrestaServicos, 1654, 2339},
                          Caso{TZuvoBolLayOut::lCarneA5, 1654, 1165}}) {
    SCOPED_TRACE(ToUtf8(EnumName(caso.layout)));
    // A fresh scenario for each layout keeps the preview and printer lists empty at the start,
    // which the counts of 1 below rely on.
    Cenario c;
    c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10), u"Cliente <Especial> & Cia");
    c.Driver.SetLayOut(caso.layout);
    c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "saida.pdf"));

    c.Driver.GerarHTML();
    const std::string html = teste::Ler(c.Pasta / "saida.html");
    EXPECT_NE(html.find("Cliente &lt;Especial&gt; &amp; Cia"), std::string::npos);
    EXPECT_NE(html.find(ToUtf8(c.LinhaDigitavel(0))), std::string::npos);
    EXPECT_NE(html.find("<title>Boleto - BRADESCO Ag:1234-5 Conta:0012345-6</title>"), std::string::npos);

    c.Driver.GerarJPG();
    const std::string jpg = c.Pasta / "saida001.jpeg";
    ASSERT_TRUE(Existe(jpg));
    EXPECT_FALSE(Existe(c.Pasta / "saida002.jpeg"));
    EXPECT_EQ(TamanhoJpeg(teste::Ler(jpg)), std::make_pair(caso.largura, caso.altura));
    EXPECT_EQ(teste::LerI25(jpg), std::vector<std::string>{ToUtf8(c.CodigoBarras(0))});

    // With no filter set, Imprimir goes to the preview, or to the printer once the preview is
    // switched off.
    c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiNenhum);
    c.Driver.Imprimir();
    ASSERT_EQ(c.Visualizador->Pdfs.size(), 1u);
    teste::Gravar(c.Pasta / "v.pdf", c.Visualizador->Pdfs[0]);
    EXPECT_TRUE(Tem(teste::TextoPdf(c.Pasta / "v.pdf"), c.LinhaDigitavel(0)));
    c.Driver.SetMostrarPreview(false);
    c.Driver.Imprimir();
    ASSERT_EQ(c.Impressora->Trabalhos.size(), 1u);
    teste::Gravar(c.Pasta / "i.pdf", c.Impressora->Trabalhos[0].Pdf);
    EXPECT_TRUE(Tem(teste::TextoPdf(c.Pasta / "i.pdf"), c.LinhaDigitavel(0)));
  }
}

// Whether the PDF opens without a password, and its text when opened with the given one.
bool AbreSemSenha(const std::string& pdf) { return teste::Rodar("qpdf --check '" + pdf + "' >/dev/null 2>&1").Codigo == 0; }
// Writes a decrypted copy beside the PDF and extracts its text. When qpdf refuses the password the
// result is empty, so a wrong password and a PDF without text look alike.
std::string TextoComSenha(const std::string& pdf, const std::string& senha) {
  const std::string aberto = pdf + ".aberto.pdf";
  if (teste::Rodar("qpdf '--password=" + senha + "' --decrypt '" + pdf + "' '" + aberto + "' 2>&1").Codigo != 0) return {};
  return teste::TextoPdf(aberto);
}

TEST(SaidasDoDriver, PdfComSenhaSoAbreComEla) {
  Cenario c;
  c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
  c.Titulo(u"NF-2", 2000, EncodeDate(2024, 3, 11));
  c.Driver.SetPdfSenha(u"Sênha 123");
  // The same password as UTF-8 bytes, C3 AA being the ê, since it reaches qpdf through the shell.
  const std::string senha = "S\xC3\xAAnha 123";

  // Every PDF entry point: all titles to a file, one title to its own file, a stream.
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "lote.pdf"));
  c.Driver.GerarPDF();
  // The index counts from 0 but the file suffix from 1, so title 1 goes to lote_2.pdf and leaves
  // lote.pdf alone.
  c.Driver.GerarPDF(1);
  std::ostringstream stream;
  c.Boleto.ListadeBoletos()[0].GerarPDF(stream);
  teste::Gravar(c.Pasta / "stream.pdf", stream.str());

  const struct {
    const char* arquivo;
    std::vector<int> titulos;
  } casos[] = {{"lote.pdf", {0, 1}}, {"lote_2.pdf", {1}}, {"stream.pdf", {0}}};
  for (const auto& caso : casos) {
    const std::string pdf = c.Pasta / caso.arquivo;
    SCOPED_TRACE(caso.arquivo);
    EXPECT_FALSE(AbreSemSenha(pdf));
    EXPECT_NE(teste::Rodar("pdftotext '" + pdf + "' - 2>/dev/null").Codigo, 0);
    EXPECT_EQ(TextoComSenha(pdf, "senha errada"), "");
    const std::string texto = TextoComSenha(pdf, senha);
    for (int i : {0, 1}) {
      // Checks both ways: the titles listed must be in the text and the others must not, so
      // lote_2.pdf may not contain title 0.
      const bool esperado = std::find(caso.titulos.begin(), caso.titulos.end(), i) != caso.titulos.end();
      EXPECT_EQ(Tem(texto, c.LinhaDigitavel(i)), esperado) << i;
    }
  }

  // Without a password the PDF opens as before.
  c.Driver.SetPdfSenha(u"");
  // Overwrites the protected lote.pdf, so the checks below also show that clearing the password
  // takes effect on the next print.
  c.Driver.GerarPDF();
  EXPECT_TRUE(AbreSemSenha(c.Pasta / "lote.pdf"));
  EXPECT_TRUE(Tem(teste::TextoPdf(c.Pasta / "lote.pdf"), c.LinhaDigitavel(1)));
}

}  // namespace
}  // namespace tavro
