// What a boleto must show, whole, legible and scannable: long texts shrink or wrap instead of
// losing their end, page-edge texts take two lines, barcodes keep their quiet zones, the JPEG pages
// scan, and a CMYK logo prints in its colours.

#include <gtest/gtest.h>

#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "print/boletofcreportfr.h"
#include "print/cenario.h"
#include "print/report/rlimagem.h"
#include "print/report/rlexport.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;
using teste::TemTexto;

std::unique_ptr<TRLDocumento> Preparar(Cenario& c, TZuvoBolLayOut layout) {
  c.Driver.SetLayOut(layout);
  TZuvoBoletoFCReportFr form(&c.Driver);
  return RelatorioDoLayout(form, layout).Preparar();
}

// A beneficiary and a payer with the long address of a real registration.
void EnderecosLongos(Cenario& c, TZuvoTitulo& t) {
  TZuvoCedente& ced = c.Boleto.Cedente();
  ced.SetNome(u"Distribuidora de Produtos Alimentícios e Bebidas Boa Vista SA");
  ced.SetCNPJCPF(u"11.222.333/0001-81");
  ced.SetLogradouro(u"Avenida Presidente Juscelino Kubitschek de Oliveira");
  ced.SetNumeroRes(u"1748");
  ced.SetComplemento(u"Conjunto 2201 Torre Norte Edifício Berrini One");
  ced.SetBairro(u"Vila Nova Conceição");
  ced.SetCidade(u"Sao Jose dos Campos");
  ced.SetCEP(u"12245-000");
  TZuvoSacado& s = t.Sacado();
  s.SetLogradouro(u"Avenida Presidente Juscelino Kubitschek de Oliveira");
  s.SetNumero(u"1909");
  s.SetComplemento(u"");
  s.SetBairro(u"Vila Nova Conceicao");
  s.SetCidade(u"Sao Jose dos Campos");
  s.SetUF(u"SP");
  s.SetCEP(u"12245-000");
}

// Mandatory data is never dropped: the beneficiary line keeps its CNPJ in every header that
// prints it, the payer's address its state and postal code.
TEST(Legibilidade, DadosObrigatoriosInteirosEmCadaLayout) {
  using enum TZuvoBolLayOut;
  const struct {
    TZuvoBolLayOut layout;
    std::vector<std::u16string> textos;
  } casos[] = {
      {lPadrao, {u"Kubitschek de Oliveira 1909 - Vila Nova Conceicao, Sao Jose dos Campos / SP - 12245-000",
                 u"Boa Vista SA - CNPJ: 11.222.333/0001-81"}},
      {lReciboTopo, {u"Boa Vista SA - CNPJ: 11.222.333/0001-81", u"12245-000 Sao Jose dos Campos SP"}},
      {lCarne, {u"Boa Vista SA - CNPJ: 11.222.333/0001-81", u"Sao Jose dos Campos SP 12245-000"}},
      {lPadraoEntrega, {u"Boa Vista SA - CNPJ: 11.222.333/0001-81"}},
      {lPadraoEntrega2, {u"Boa Vista SA - CNPJ: 11.222.333/0001-81", u"Sao Jose dos Campos / SP - 12245-000"}},
      {lPadraoPIX, {u"DISTRIBUIDORA DE PRODUTOS ALIMENTÍCIOS E BEBIDAS BOA VISTA SA", u"11.222.333/0001-81"}},
      {lFaturaDetal, {u"Boa Vista SA - CNPJ: 11.222.333/0001-81", u"Sao Jose dos Campos SP"}},
      // The payer's address takes two lines at its own size.
      {lTermica80mm, {u"Kubitschek de Oliveira 1909 - Vila Nova Conceicao, Sao Jose dos Campos", u"/ SP - 12245-000"}},
      {lPrestaServicos, {u"Sao Jose dos Campos SP"}},
      {lCarneA5, {u"Sao Jose dos Campos / SP - 12245-000"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(ToUtf8(EnumName(caso.layout)));
    Cenario c;
    TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
    EnderecosLongos(c, t);
    const std::string texto = teste::TextoPdf(c.Pdf(caso.layout), 1);
    for (const auto& procurado : caso.textos) EXPECT_TRUE(TemTexto(texto, procurado)) << ToUtf8(procurado) << "\n" << texto;
    // And no text smaller than 6 pt (the bank's guidance is drawn at 7 px in two layouts).
    for (const TRLElementoPagina& e : RLElementos(*Preparar(c, caso.layout), 0)) {
      if (e.Tipo != TRLElementoPagina::TTipo::Texto || e.Girado) continue;
      EXPECT_GE(e.Tamanho, 7 - 0.01) << ToUtf8(e.Texto);
    }
  }
}

// The report layer's rule for a fixed box: shrink to 6 pt, then two lines where the box is high
// enough, then (a box one line high) the smallest size condensed; never a lost character.
TEST(Legibilidade, CaixaFixaEncolheQuebraENuncaCorta) {
  const std::u16string longo = u"Avenida Presidente Juscelino Kubitschek de Oliveira 1909 Vila Nova Conceição "
                               u"Vila Bela da Santíssima Trindade MT 78245-000";
  struct Caso {
    double largura, altura;
    size_t linhas;
    double minimo, maximo;  // font size drawn
  };
  for (const Caso caso : {Caso{560, 14, 1, 8.4, 11.99}, Caso{300, 24, 2, 8, 11}, Caso{300, 14, 1, 8, 8}}) {
    SCOPED_TRACE(caso.largura);
    TRLReport r;
    TRLBand* b = r.AddBand();
    b->Height = 100;
    auto* l = b->Add<TRLLabel>();
    l->Left = 10;
    l->Top = 10;
    l->Width = caso.largura;
    l->Height = caso.altura;
    l->Font.Height = 12;
    l->Fixed = true;
    l->Caption = longo;
    r.OnDataCount = [](int& n) { n = 1; };
    const auto doc = r.Preparar();
    std::u16string u;
    size_t linhas = 0;
    for (const TRLElementoPagina& t : RLElementos(*doc, 0)) {
      if (t.Tipo != TRLElementoPagina::TTipo::Texto) continue;
      ++linhas;
      EXPECT_GE(t.Tamanho, caso.minimo - 0.01);
      EXPECT_LE(t.Tamanho, caso.maximo + 0.01);
      EXPECT_GE(t.X, 10 - 0.01);
      EXPECT_LE(t.X + t.W, 10 + caso.largura + 0.01);
      if (!u.empty()) u += u' ';
      u += t.Texto;
    }
    EXPECT_EQ(linhas, caso.linhas);
    EXPECT_EQ(u, longo);
  }
}

// The rotated page-edge texts of the layouts, with their sizes.
std::vector<std::pair<std::u16string, double>> TextosLaterais(const TRLDocumento& doc) {
  std::vector<std::pair<std::u16string, double>> r;
  for (const TRLElementoPagina& t : RLElementos(doc, 0))
    if (t.Tipo == TRLElementoPagina::TTipo::Texto && t.Girado) r.emplace_back(t.Texto, t.Tamanho);
  return r;
}

TEST(Legibilidade, TextoLateralEmDuasLinhasAntesDeFicarIlegivel) {
  const std::u16string sw = u"Sistema de Cobrança XYZ Tecnologia";
  const struct {
    TZuvoBolLayOut layout;
    double minimo;  // the margin beside the band holds two lines of this size
  } casos[] = {{TZuvoBolLayOut::lTermica80mm, 8}, {TZuvoBolLayOut::lPrestaServicos, 6.5}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(ToUtf8(EnumName(caso.layout)));
    Cenario c;
    c.Driver.SetSoftwareHouse(sw);
    c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
    const auto doc = Preparar(c, caso.layout);
    const auto textos = TextosLaterais(*doc);
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0].first + u" " + textos[1].first, sw);
    for (const auto& t : textos) EXPECT_GE(t.second, caso.minimo);
    // One line still fits where it did: a short text stays whole on one line at its size.
    Cenario curto;
    curto.Driver.SetSoftwareHouse(u"XYZ");
    curto.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
    const auto um = TextosLaterais(*Preparar(curto, caso.layout));
    ASSERT_EQ(um.size(), 1u);
    EXPECT_NEAR(um[0].second, 9, 0.01);
  }
}

// Around the bars of every layout's barcode: 5 mm clear left and right, 1 mm above and below.
TEST(Legibilidade, ZonaDeSilencioDoCodigoDeBarrasEmCadaLayout) {
  using enum TZuvoBolLayOut;
  constexpr double kLateral = 5 * RLPixelsPorMM, kVertical = 1 * RLPixelsPorMM;
  for (const TZuvoBolLayOut layout : {lPadrao, lCarne, lReciboTopo, lFaturaDetal, lTermica80mm, lPrestaServicos, lCarneA5}) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    Cenario c;
    c.Driver.SetSoftwareHouse(u"Emitido por Sistema de Gestão Empresarial XYZ Tecnologia Ltda");
    c.Orientacoes(u"SAC BRADESCO 0800 704 8383 - Deficiente Auditivo ou de Fala 0800 722 0099\r\n"
                  u"Ouvidoria 0800 727 9933");
    TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
    t.Sacado().SacadoAvalista().SetNomeAvalista(u"Ana Avalista");
    teste::EmvDeTeste(t, u"TXZONA");
    const auto doc = Preparar(c, layout);
    using TTipo = TRLElementoPagina::TTipo;
    const std::vector<TRLElementoPagina> itens = RLElementos(*doc, 0);
    int barras = 0;
    for (const TRLElementoPagina& z : itens) {
      if (z.Tipo != TTipo::Barras) continue;
      ++barras;
      for (const TRLElementoPagina& o : itens) {
        if (&o == &z) continue;
        const std::string nome = o.Tipo == TTipo::Texto ? ToUtf8(o.Texto) : o.Tipo == TTipo::Regra ? "rule" : "picture";
        const bool lado = o.Y + o.H > z.Y && o.Y < z.Y + z.H;
        const bool emCima = o.X + o.W > z.X && o.X < z.X + z.W;
        if (lado) {
          EXPECT_TRUE(o.X + o.W <= z.X - kLateral || o.X >= z.X + z.W + kLateral)
              << nome << " at x " << o.X << "-" << o.X + o.W << ", bars " << z.X << "-" << z.X + z.W;
        } else if (emCima) {
          EXPECT_TRUE(o.Y + o.H <= z.Y - kVertical || o.Y >= z.Y + z.H + kVertical)
              << nome << " at y " << o.Y << "-" << o.Y + o.H << ", bars " << z.Y << "-" << z.Y + z.H;
        }
      }
    }
    EXPECT_EQ(barras, 1);
  }
}

// The JPEG pages of the layouts with the smallest QR codes scan, barcode and PIX code alike, and
// say their resolution, so that they print at the page's size.
TEST(Legibilidade, PaginasJpegLegiveisPorLeitorNoTamanhoDaPagina) {
  using enum TZuvoBolLayOut;
  for (const TZuvoBolLayOut layout : {lCarne, lReciboTopo, lCarneA5, lPadrao}) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    Cenario c;
    TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
    const std::u16string emv = teste::EmvDeTeste(t, u"TXJPEG000000000000000000001");
    c.Driver.SetLayOut(layout);
    c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "b.jpg"));
    c.Driver.GerarJPG();
    const std::string jpg = c.Pasta / "b001.jpeg";
    EXPECT_EQ(teste::LerI25(jpg), std::vector<std::string>{ToUtf8(c.CodigoBarras(0))});
    EXPECT_EQ(teste::LerQR(jpg), std::vector<std::string>{ToUtf8(emv)});
    // Width in pixels over the density the file states: the page's 210 mm.
    const std::string b = teste::Ler(jpg);
    ASSERT_GT(b.size(), 20u);
    ASSERT_EQ(b.substr(6, 5), std::string("JFIF\0", 5));
    ASSERT_EQ(b[13], 1);  // dots per inch
    const int dpi = static_cast<uint8_t>(b[14]) << 8 | static_cast<uint8_t>(b[15]);
    const auto foto = TRLPicture::FromBytes(b, u"jpeg");
    EXPECT_NEAR(foto->Width() * 25.4 / dpi, 210, 0.5);
  }
}

// A CMYK JPEG the way Adobe's programs write it: every component inverted, an APP14 marker.
std::string JpegCmykAdobe(int w, int h, const uint8_t cmyk[4]) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr erro;
  cinfo.err = jpeg_std_error(&erro);
  jpeg_create_compress(&cinfo);
  unsigned char* saida = nullptr;
  unsigned long tamanho = 0;
  jpeg_mem_dest(&cinfo, &saida, &tamanho);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 4;
  cinfo.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  cinfo.write_Adobe_marker = TRUE;
  jpeg_set_quality(&cinfo, 100, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> linha;
  for (int x = 0; x < w; ++x) linha.insert(linha.end(), {uint8_t(255 - cmyk[0]), uint8_t(255 - cmyk[1]),
                                                        uint8_t(255 - cmyk[2]), uint8_t(255 - cmyk[3])});
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW p = linha.data();
    jpeg_write_scanlines(&cinfo, &p, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::string r(reinterpret_cast<const char*>(saida), tamanho);
  std::free(saida);
  return r;
}

TEST(Legibilidade, LogoJpegCmykDaAdobeNoPdfNasSuasCores) {
  Cenario c;
  const uint8_t vermelho[4] = {0, 255, 255, 0};  // no cyan, full magenta and yellow, no black
  teste::Gravar(c.Pasta / "logo.jpg", JpegCmykAdobe(64, 32, vermelho));
  TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
  t.SetArquivoLogoEmp(FromUtf8(c.Pasta / "logo.jpg"));
  const std::string pdf = c.Pdf(TZuvoBolLayOut::lFaturaDetal);
  // Still the JPEG itself in the PDF, now with the inversion.
  EXPECT_TRUE(std::regex_search(teste::Ler(pdf), std::regex("/DCTDecode")));
  EXPECT_TRUE(std::regex_search(teste::Ler(pdf), std::regex("/Decode *\\[ *1 0 1 0 1 0 1 0 *\\]")));
  // The logo's box in the invoice head (left 16, top 26 on the page), read back by a viewer.
  const std::string png = teste::PaginaPng(pdf, 1, 96, c.Pasta / "p");
  const auto pagina = TRLPicture::LoadFromFile(FromUtf8(png));
  const uint32_t px = pagina->Pixel(16 + 20, 26 + 10);
  EXPECT_GT((px >> 16) & 0xFF, 200u) << std::hex << px;
  EXPECT_LT((px >> 8) & 0xFF, 80u) << std::hex << px;
  EXPECT_LT(px & 0xFF, 80u) << std::hex << px;
}

// The invoice head runs number and complement together, as it always has.
TEST(Legibilidade, CabecalhoDaFaturaJuntaNumeroEComplemento) {
  Cenario c;
  TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
  EnderecosLongos(c, t);
  const std::string texto = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lFaturaDetal), 1);
  EXPECT_TRUE(TemTexto(texto, u"Kubitschek de Oliveira 1748Conjunto 2201 Torre Norte")) << texto;
}

}  // namespace
}  // namespace tavro
