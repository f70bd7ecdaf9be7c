// Prepared pages drawn through cairo: vector PDF and raster pages, and the raster encoders.

#include <cstdio>

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <sstream>

#include "print/report/rlinterno.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

// Item coordinates are in units of 1/96 inch while a PDF surface counts in 1/72 inch, so a 96 unit
// line comes out as 72 points.
constexpr double kPontosPorPixel = 72.0 / 96.0;

// Takes the colour as 0xRRGGBB and scales each byte to cairo's 0 to 1 range: 0xFF8000 becomes 1,
// about 0.502, 0. Bits above the low 24 are ignored.
void Cor(cairo_t* cr, uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// Draws the items of a page on a borrowed cairo context, which must outlive it. It remembers the
// last font and colour it set so that runs of similar items skip the cairo calls; code that
// changes either behind its back has to call Esquecer. The vector flag chooses between exact
// fractional geometry and shapes snapped to device pixels.
class Pintor {
 public:
  Pintor(cairo_t* cr, const TRLFontes& fontes, bool vetorial) : fCr(cr), fFontes(fontes), fVetorial(vetorial) {
    fOpcoes = cairo_font_options_create();
    // With metric hinting off, glyph metrics are not rounded to whole device pixels, so text
    // measures alike at any resolution. Vector output also drops outline hinting, which only makes
    // sense for a fixed pixel grid.
    cairo_font_options_set_hint_metrics(fOpcoes, CAIRO_HINT_METRICS_OFF);
    if (vetorial) cairo_font_options_set_hint_style(fOpcoes, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, fOpcoes);
  }
  ~Pintor() { cairo_font_options_destroy(fOpcoes); }
  Pintor(const Pintor&) = delete;
  Pintor& operator=(const Pintor&) = delete;

  void Pagina(const TRLPagina& p) {
    fFonte = -1;
    fCor = 0xFFFFFFFFu;
    // Items are painted in list order, so a later one covers an earlier one. The visit picks the
    // Desenhar overload from the item's type; a new item type needs its own overload here.
    for (const TRLItem& item : p.Itens) std::visit([this](const auto& i) { Desenhar(i); }, item);
  }

 private:
  void UsarCor(uint32_t c) {
    if (c == fCor) return;
    Cor(fCr, c);
    fCor = c;
  }
  // Makes the next text item set its font again and the next colour request reach cairo. The
  // values cannot match a real request as long as font numbers are not negative and colours leave
  // the top byte at zero. fEscala needs no reset, because a font mismatch alone is enough to
  // rebuild the matrix.
  void Esquecer() {
    fFonte = -1;
    fCor = 0xFFFFFFFFu;
  }

  void Desenhar(const TRLItemTexto& t) {
    if (t.Fonte != fFonte || t.Escala != fEscala) {
      const TRLFontes::Fonte& f = fFontes.Get(t.Fonte);
      cairo_set_font_face(fCr, f.Face);
      cairo_matrix_t m;
      // Escala stretches the glyphs in width only: size 10 with scale 0.8 gives letters 8 wide and
      // 10 high.
      cairo_matrix_init_scale(&m, f.Tamanho * t.Escala, f.Tamanho);
      cairo_set_font_matrix(fCr, &m);
      fFonte = t.Fonte;
      fEscala = t.Escala;
    }
    UsarCor(t.Cor);
    fGlifos.clear();
    const auto& g = t.Corrida->Glifos;
    const auto& marcas = t.Corrida->Marcas;
    // An accent left apart from its letter is drawn over it.
    auto desvio = [&marcas, proxima = marcas.begin()](int i) mutable {
      while (proxima != marcas.end() && proxima->Glifo < i) ++proxima;
      // The cursor only moves forward, so this relies on Marcas being sorted by Glifo and on calls
      // with rising i. With marks on glyphs 2 and 5 and a piece starting at 3, the first is
      // skipped, glyphs 3 and 4 get 0, and glyph 5 gets its DX.
      return proxima != marcas.end() && proxima->Glifo == i ? proxima->DX : 0.0;
    };
    if (t.Girado) {
      cairo_save(fCr);
      cairo_translate(fCr, t.X, t.Y);
      // Cairo's y axis points down, so a negative quarter turn makes the text read from bottom to
      // top, with its origin at X, Y.
      cairo_rotate(fCr, -M_PI / 2);
      for (int i = t.G0; i < t.G1; ++i)
        fGlifos.push_back(cairo_glyph_t{g[static_cast<size_t>(i)].Indice, g[static_cast<size_t>(i)].X + desvio(i), 0});
      cairo_show_glyphs(fCr, fGlifos.data(), static_cast<int>(fGlifos.size()));
      cairo_restore(fCr);
      Esquecer();
    } else {
      // Positions count from the start of the whole run, not from G0, and are stretched along with
      // the letters: X 100, glyph at 20 and scale 0.5 place it at 110.
      for (int i = t.G0; i < t.G1; ++i)
        fGlifos.push_back(
            cairo_glyph_t{g[static_cast<size_t>(i)].Indice, t.X + (g[static_cast<size_t>(i)].X + desvio(i)) * t.Escala, t.Y});
      cairo_show_glyphs(fCr, fGlifos.data(), static_cast<int>(fGlifos.size()));
    }
  }

  void Desenhar(const TRLItemLinha& l) {
    UsarCor(l.Cor);
    cairo_set_line_width(fCr, l.Largura);
    if (l.Pontilhada) {
      const double traco[] = {2, 2};
      cairo_set_dash(fCr, traco, 2, 0);
    }
    cairo_move_to(fCr, l.X0, l.Y0);
    cairo_line_to(fCr, l.X1, l.Y1);
    cairo_stroke(fCr);
    // The dash pattern stays in the context after the stroke; left on, it would break up the
    // following solid lines and box outlines.
    if (l.Pontilhada) cairo_set_dash(fCr, nullptr, 0, 0);
  }

  void Desenhar(const TRLItemCaixa& c) {
    UsarCor(c.Cor);
    cairo_rectangle(fCr, c.R.X, c.R.Y, c.R.W, c.R.H);
    if (c.Preenchida) {
      cairo_fill(fCr);
    } else {
      cairo_set_line_width(fCr, c.Largura);
      cairo_stroke(fCr);
    }
  }

  void Desenhar(const TRLItemImagem& im) {
    const TRLPicture& p = *im.Imagem;
    const int iw = p.Width(), ih = p.Height();
    if (p.Monocromatica() && fVetorial) {
      // Modules as filled runs: hard edges at any zoom and on any printer.
      UsarCor(0xFFFFFF);
      // The white ground is filled first, which also empties the path before the black runs are
      // gathered in it.
      cairo_rectangle(fCr, im.R.X, im.R.Y, im.R.W, im.R.H);
      cairo_fill(fCr);
      const double sx = im.R.W / iw, sy = im.R.H / ih;
      for (int y = 0; y < ih; ++y) {
        int x = 0;
        while (x < iw) {
          if (p.Pixel(x, y) != 0) {
            ++x;
            continue;
          }
          int fim = x;
          while (fim < iw && p.Pixel(fim, y) == 0) ++fim;
          // One rectangle covers a whole horizontal run of black pixels. At 4 units per module, a
          // run from x 3 up to but not including 10 starts at 12 and is 28 wide.
          cairo_rectangle(fCr, im.R.X + x * sx, im.R.Y + y * sy, (fim - x) * sx, sy);
          x = fim;
        }
      }
      UsarCor(0x000000);
      cairo_fill(fCr);
      return;
    }
    if (p.Monocromatica()) {
      // On a raster every module of a QR code is the same whole number of device pixels,
      // centred in its box: modules of one and two pixels side by side do not scan.
      double x0 = im.R.X, y0 = im.R.Y, x1 = im.R.X + im.R.W, y1 = im.R.Y + im.R.H;
      cairo_user_to_device(fCr, &x0, &y0);
      cairo_user_to_device(fCr, &x1, &y1);
      // Takes the largest whole module that fits both ways, but at least one pixel, so a code with
      // more modules than the box has pixels spills over its edges. For 29 modules in a box from
      // 50 to 150, m is 3, the code is 87 wide and its left edge is 56.5 rounded to 57.
      const double m = std::max(1.0, std::floor(std::min((x1 - x0) / iw, (y1 - y0) / ih)));
      const double esquerda = std::round((x0 + x1 - m * iw) / 2), topo = std::round((y0 + y1 - m * ih) / 2);
      cairo_save(fCr);
      // The corners are already in device pixels, so the page scale has to be removed before
      // drawing with them. Without antialiasing the module edges stay pure black or white.
      cairo_identity_matrix(fCr);
      cairo_set_antialias(fCr, CAIRO_ANTIALIAS_NONE);
      cairo_set_source_rgb(fCr, 1, 1, 1);
      cairo_rectangle(fCr, esquerda, topo, m * iw, m * ih);
      cairo_fill(fCr);
      cairo_set_source_rgb(fCr, 0, 0, 0);
      for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw; ++x)
          if (p.Pixel(x, y) == 0) cairo_rectangle(fCr, esquerda + x * m, topo + y * m, m, m);
      cairo_fill(fCr);
      cairo_restore(fCr);
      Esquecer();
      return;
    }
    cairo_save(fCr);
    cairo_translate(fCr, im.R.X, im.R.Y);
    // Maps one image pixel to one user unit, so the rectangle below is given in image pixels and
    // still fills the box. The two axes scale separately, so a box of other proportions stretches
    // the picture.
    cairo_scale(fCr, im.R.W / iw, im.R.H / ih);
    cairo_set_source_surface(fCr, p.Interno().Superficie, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(fCr), p.Monocromatica() ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_rectangle(fCr, 0, 0, iw, ih);
    cairo_fill(fCr);
    cairo_restore(fCr);
    Esquecer();
  }

  void Desenhar(const TRLItemBarras& b) {
    UsarCor(0x000000);
    if (b.Modulos <= 0) return;
    if (fVetorial) {
      const double m = b.Area.W / b.Modulos;
      int pos = 0;
      for (size_t i = 0; i < b.Elementos.size(); ++i) {
        // Even entries are bars and odd ones are gaps, both in modules; pos advances over both.
        // Elements 3, 1, 1, 3 draw bars at module 0, three wide, and at module 4, one wide.
        if (i % 2 == 0) cairo_rectangle(fCr, b.Area.X + pos * m, b.Area.Y, b.Elementos[i] * m, b.Area.H);
        pos += b.Elementos[i];
      }
      cairo_fill(fCr);
      return;
    }
    // On a raster every module is a whole number of device pixels, so bars keep the exact
    // narrow-to-wide ratio that a reader relies on.
    double x0 = b.Area.X, y0 = b.Area.Y, x1 = b.Area.X + b.Area.W, y1 = b.Area.Y + b.Area.H;
    cairo_user_to_device(fCr, &x0, &y0);
    cairo_user_to_device(fCr, &x1, &y1);
    // Rounds the module down and starts at the left edge, so spare width stays blank on the right:
    // 103 modules in 500 pixels give m 4, 412 pixels of bars and 88 left over. Below one pixel per
    // module m stays at 1 and the bars run past the area.
    const double m = std::max(1.0, std::floor((x1 - x0) / b.Modulos));
    const double inicio = std::round(x0), topo = std::round(y0), altura = std::round(y1) - std::round(y0);
    cairo_save(fCr);
    cairo_identity_matrix(fCr);
    cairo_set_antialias(fCr, CAIRO_ANTIALIAS_NONE);
    int pos = 0;
    for (size_t i = 0; i < b.Elementos.size(); ++i) {
      if (i % 2 == 0) cairo_rectangle(fCr, inicio + pos * m, topo, b.Elementos[i] * m, altura);
      pos += b.Elementos[i];
    }
    cairo_fill(fCr);
    cairo_restore(fCr);
    Esquecer();
  }

  cairo_t* fCr;
  const TRLFontes& fFontes;
  bool fVetorial;
  cairo_font_options_t* fOpcoes;
  int fFonte = -1;
  double fEscala = 1;
  uint32_t fCor = 0xFFFFFFFFu;
  std::vector<cairo_glyph_t> fGlifos;
};

// Turns a failed stream write into a cairo status. Cairo keeps that error on the surface, where a
// later Verificar picks it up.
cairo_status_t EscreverStream(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::ostream*>(closure);
  out->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
  return out->good() ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

// Cairo errors are sticky: once a context or surface has failed, further drawing on it does
// nothing and the status remains. One check after a batch of calls therefore covers them all.
void Verificar(cairo_status_t st) {
  if (st != CAIRO_STATUS_SUCCESS)
    throw Exception(Format(ZuvoStr(u"Falha ao gerar a impressão: %s"), {FromUtf8(cairo_status_to_string(st))}));
}

// The drawing library's PDF, its pages painted as they come. With a password the document goes
// to memory first and is encrypted whole: the drawing library writes no encrypted PDFs.
class SaidaCairo final : public TRLSaida {
 public:
  SaidaCairo(std::ostream& out, const std::u16string& titulo, const std::u16string& senha, const std::string& data)
      : fOut(out), fSenha(senha), fDestino(senha.empty() ? &out : &fMemoria) {
    // The size here is only a starting value, A4 in points; each page sets its own before anything
    // is drawn on it.
    fSuperficie = cairo_pdf_surface_create_for_stream(EscreverStream, fDestino, 595, 842);
    cairo_pdf_surface_set_metadata(fSuperficie, CAIRO_PDF_METADATA_TITLE, ToUtf8(titulo).c_str());
    cairo_pdf_surface_set_metadata(fSuperficie, CAIRO_PDF_METADATA_CREATOR, "tavro boleto");
    cairo_pdf_surface_set_metadata(fSuperficie, CAIRO_PDF_METADATA_CREATE_DATE, data.c_str());
    cairo_pdf_surface_set_metadata(fSuperficie, CAIRO_PDF_METADATA_MOD_DATE, data.c_str());
    fCr = cairo_create(fSuperficie);
  }
  // If Fim was not reached, dropping the last reference still finishes the surface and writes to
  // fDestino. The output stream must therefore outlive this object; fMemoria does, since members
  // go after this body.
  ~SaidaCairo() override {
    cairo_destroy(fCr);
    cairo_surface_destroy(fSuperficie);
  }
  SaidaCairo(const SaidaCairo&) = delete;
  SaidaCairo& operator=(const SaidaCairo&) = delete;

  void Pagina(const TRLDocumento& doc, std::shared_ptr<const TRLPagina> p) override {
    const double mm = 72.0 / 25.4;
    // The size has to change before the first drawing on a page. A width of 210 mm becomes about
    // 595.28 points.
    cairo_pdf_surface_set_size(fSuperficie, p->LarguraMM * mm, p->AlturaMM * mm);
    // Save and restore keep the scale from multiplying from one page to the next, as all pages
    // share one context.
    cairo_save(fCr);
    cairo_scale(fCr, kPontosPorPixel, kPontosPorPixel);
    Pintor(fCr, doc.Fontes(), true).Pagina(*p);
    cairo_restore(fCr);
    cairo_show_page(fCr);
    Verificar(cairo_status(fCr));
    RLExigirGravado(*fDestino);
  }

  void Fim(const TRLDocumento&) override {
    // Finishing writes the closing part of the PDF, so it must come before the buffer is read.
    // Without a password those bytes have already gone to fOut.
    cairo_surface_finish(fSuperficie);
    Verificar(cairo_surface_status(fSuperficie));
    RLExigirGravado(*fDestino);
    if (fSenha.empty()) return;
    const std::string pdf = RLProtegerPDF(std::move(fMemoria).str(), fSenha);
    fOut.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    RLExigirGravado(fOut);
  }

 private:
  std::ostream& fOut;
  std::u16string fSenha;
  std::ostringstream fMemoria;
  std::ostream* fDestino;
  cairo_surface_t* fSuperficie;
  cairo_t* fCr;
};

TRLBitmap PintarPagina(const TRLFontes& fontes, const TRLPagina& p, double dpi) {
  // Page size is rounded to whole pixels: A4 at 150 dpi gives 1240 by 1754.
  const int w = static_cast<int>(std::lround(p.LarguraMM / 25.4 * dpi));
  const int h = static_cast<int>(std::lround(p.AlturaMM / 25.4 * dpi));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  // A new image surface starts with all bytes zero, which is black in this format, so the paper
  // has to be painted.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, dpi / 96.0, dpi / 96.0);
  Pintor(cr, fontes, false).Pagina(p);
  // The status is read while the context exists but thrown only after the surface is released, so
  // a drawing error leaks neither.
  const cairo_status_t st = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  TRLBitmap bmp;
  if (st == CAIRO_STATUS_SUCCESS) {
    bmp.Width = w;
    bmp.Height = h;
    bmp.Dpi = dpi;
    bmp.RGB.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    const unsigned char* dados = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
      const unsigned char* o = dados + static_cast<ptrdiff_t>(y) * stride;
      uint8_t* d = bmp.RGB.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
      for (int x = 0; x < w; ++x) {
        uint32_t v;
        // Each pixel is a 32-bit word in native byte order with red in bits 16 to 23, so shifts
        // give the right channels on any machine. Rows are found through the stride, which may
        // exceed the pixel width; the result is packed RGB without padding.
        std::memcpy(&v, o + 4 * x, 4);
        d[3 * x] = static_cast<uint8_t>(v >> 16);
        d[3 * x + 1] = static_cast<uint8_t>(v >> 8);
        d[3 * x + 2] = static_cast<uint8_t>(v);
      }
    }
  }
  cairo_surface_destroy(s);
  Verificar(st);
  return bmp;
}

// Paints and hands over each page as it arrives, so nothing is left for Fim. Page numbers given to
// the callback start at 1, and the bitmap is a temporary that lives only during the call.
class SaidaImagens final : public TRLSaida {
 public:
  SaidaImagens(double dpi, std::function<void(int, const TRLBitmap&)> gravar) : fDpi(dpi), fGravar(std::move(gravar)) {}
  void Pagina(const TRLDocumento& doc, std::shared_ptr<const TRLPagina> p) override {
    fGravar(++fPaginas, PintarPagina(doc.Fontes(), *p, fDpi));
  }
  void Fim(const TRLDocumento&) override {}

 private:
  double fDpi;
  std::function<void(int, const TRLBitmap&)> fGravar;
  int fPaginas = 0;
};

}  // namespace

// Formats the current local clock reading without a zone, as 2024-03-05T14:07:09 or as
// 20240305140709. Milliseconds are decoded but left out.
std::string RLDataPDF(bool iso) {
  int a, m, d, h, mi, s, ms;
  DecodeDateTime(Now(), a, m, d, h, mi, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, iso ? "%04d-%02d-%02dT%02d:%02d:%02d" : "%04d%02d%02d%02d%02d%02d", a, m, d, h, mi, s);
  return buf;
}

std::unique_ptr<TRLSaida> RLSaidaPDFCairo(std::ostream& out, const std::u16string& Title, const std::u16string& Senha,
                                          const std::string& data) {
  return std::make_unique<SaidaCairo>(out, Title, Senha, data);
}

std::unique_ptr<TRLSaida> RLSaidaImagens(double dpi, std::function<void(int pagina, const TRLBitmap&)> gravar) {
  return std::make_unique<SaidaImagens>(dpi, std::move(gravar));
}

TRLBitmap RLPintarPagina(const TRLDocumento& doc, int pagina, double dpi) {
  return PintarPagina(doc.Fontes(), doc.Pagina(pagina), dpi);
}

namespace {

struct ErroJpeg {
  // Must stay the first member: libjpeg hands back a pointer to this part, and SairJpeg casts it
  // to the whole struct.
  jpeg_error_mgr Padrao;
  std::jmp_buf Salto;
  char Mensagem[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, and its default ends the process. This one
// saves the message text and jumps back to the setjmp in ComprimirJpeg.
void SairJpeg(j_common_ptr cinfo) {
  auto* erro = reinterpret_cast<ErroJpeg*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, erro->Mensagem);
  std::longjmp(erro->Salto, 1);
}

// Only plain data lives in this frame: the error path leaves it through longjmp.
bool ComprimirJpeg(const TRLBitmap* bmp, int qualidade, unsigned char** saida, unsigned long* tamanho, char* mensagem) {
  jpeg_compress_struct cinfo;
  ErroJpeg erro;
  cinfo.err = jpeg_std_error(&erro.Padrao);
  erro.Padrao.error_exit = SairJpeg;
  // Zero on the direct call, 1 when SairJpeg jumps here. It is set before the first libjpeg call
  // that can fail, and the message is copied out because erro dies with this frame.
  if (setjmp(erro.Salto)) {
    jpeg_destroy_compress(&cinfo);
    std::memcpy(mensagem, erro.Mensagem, JMSG_LENGTH_MAX);
    return false;
  }
  jpeg_create_compress(&cinfo);
  // With a null buffer and size zero, libjpeg allocates the memory itself; the caller has to
  // release it.
  jpeg_mem_dest(&cinfo, saida, tamanho);
  cinfo.image_width = static_cast<JDIMENSION>(bmp->Width);
  cinfo.image_height = static_cast<JDIMENSION>(bmp->Height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, qualidade, TRUE);
  cinfo.density_unit = 1;  // dots per inch
  // The density field has 16 bits and zero would be meaningless: 0.2 rounds to 0 and is raised to
  // 1.
  cinfo.X_density = cinfo.Y_density = static_cast<UINT16>(std::clamp(std::lround(bmp->Dpi), 1L, 65535L));
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg's row type is not const, but the compressor only reads the row. Rows are packed,
    // width times 3 bytes each.
    JSAMPROW linha = const_cast<JSAMPROW>(bmp->RGB.data() + static_cast<size_t>(cinfo.next_scanline) * static_cast<size_t>(bmp->Width) * 3);
    jpeg_write_scanlines(&cinfo, &linha, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

std::string RLCodificarJPEG(const TRLBitmap& bmp, int qualidade) {
  if (bmp.Width <= 0 || bmp.Height <= 0) throw Exception(ZuvoStr(u"Imagem vazia"));
  unsigned char* saida = nullptr;
  unsigned long tamanho = 0;
  char mensagem[JMSG_LENGTH_MAX] = {};
  // Exceptions are thrown from this function, not from the helper, so no C++ object is alive in
  // the frame that longjmp leaves.
  const bool ok = ComprimirJpeg(&bmp, std::clamp(qualidade, 1, 100), &saida, &tamanho, mensagem);
  std::string r;
  if (ok) r.assign(reinterpret_cast<const char*>(saida), tamanho);
  // The buffer came from malloc inside libjpeg, hence free; r already holds its own copy.
  std::free(saida);
  if (!ok) throw Exception(Format(ZuvoStr(u"Falha ao gerar JPEG: %s"), {FromUtf8(mensagem)}));
  return r;
}

namespace {
cairo_status_t EscreverString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

// The surface stays with the caller, who must destroy it even when this throws.
std::string PngDeSuperficie(cairo_surface_t* s) {
  std::string r;
  Verificar(cairo_surface_write_to_png_stream(s, EscreverString, &r));
  return r;
}

std::string RLCodificarPNG(const TRLBitmap& bmp) {
  if (bmp.Width <= 0 || bmp.Height <= 0) throw Exception(ZuvoStr(u"Imagem vazia"));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bmp.Width, bmp.Height);
  unsigned char* dados = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < bmp.Height; ++y)
    for (int x = 0; x < bmp.Width; ++x) {
      const uint8_t* o = bmp.RGB.data() + (static_cast<size_t>(y) * static_cast<size_t>(bmp.Width) + static_cast<size_t>(x)) * 3;
      // Packs red, green and blue into cairo's native word: 255, 128, 0 becomes 0xFFFF8000. The
      // format ignores the top byte.
      const uint32_t v = 0xFF000000u | (uint32_t{o[0]} << 16) | (uint32_t{o[1]} << 8) | o[2];
      std::memcpy(dados + static_cast<ptrdiff_t>(y) * stride + 4 * x, &v, 4);
    }
  // Cairo must be told that the pixels were written directly, before it reads the surface again.
  cairo_surface_mark_dirty(s);
  std::string r;
  try {
    r = PngDeSuperficie(s);
  } catch (...) {
    cairo_surface_destroy(s);
    throw;
  }
  cairo_surface_destroy(s);
  return r;
}

// For shutdown, when no cairo object is in use any more. Cairo's font caches hold fontconfig
// objects, so they are dropped before fontconfig itself is closed.
void RLLiberarCachesGlobais() {
  RLEsquecerEscolhasDeFontes();
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace tavro
