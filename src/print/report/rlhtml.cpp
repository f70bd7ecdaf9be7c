// Prepared pages as one HTML document, written as they come: every page a positioned box of the
// page's size, texts as positioned spans at the prepared positions, pictures as PNG data, those of
// the first page defined once for the document.

#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

#include "print/report/rlinterno.h"
#include "util/text.h"

namespace tavro {

namespace {

// Every three bytes form one 24-bit number that is cut into four 6-bit digits. A last group of one
// or two bytes is filled with zero bits and marked with '=': the two bytes "Ma" give 0x4D6100,
// digits 19, 22 and 4, hence "TWE=".
std::string Base64(const std::string& dados) {
  static const char kTabela[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  r.reserve((dados.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < dados.size(); i += 3) {
    // The casts through uint8_t matter where char is signed: a byte such as 0xFF would extend its
    // sign into the upper bits and index outside the table.
    const uint32_t v = (uint32_t{static_cast<uint8_t>(dados[i])} << 16) | (uint32_t{static_cast<uint8_t>(dados[i + 1])} << 8) |
                       static_cast<uint8_t>(dados[i + 2]);
    r += kTabela[v >> 18];
    r += kTabela[(v >> 12) & 63];
    r += kTabela[(v >> 6) & 63];
    r += kTabela[v & 63];
  }
  if (i < dados.size()) {
    uint32_t v = uint32_t{static_cast<uint8_t>(dados[i])} << 16;
    if (i + 1 < dados.size()) v |= uint32_t{static_cast<uint8_t>(dados[i + 1])} << 8;
    r += kTabela[v >> 18];
    r += kTabela[(v >> 12) & 63];
    r += i + 1 < dados.size() ? kTabela[(v >> 6) & 63] : '=';
    r += '=';
  }
  return r;
}

// Works on single UTF-8 bytes: the bytes of a multi-byte character are all 0x80 or above, so none
// can be mistaken for one of these four. Apostrophes pass unchanged, so the result fits element
// text and double-quoted attributes, not single-quoted ones.
std::string Escapar(const std::u16string& s) {
  std::string r;
  for (char c : ToUtf8(s)) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

// A CSS number with at most two decimals: 12.50 becomes "12.5" and 100.00 becomes "100", as the
// point stops the loop before the zeros of the whole part. A tiny negative such as -0.001 prints
// as "-0.00", is cut to "-0" and comes out as "0".
std::string N(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string N4(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
}

// The mask keeps the number to six digits, so '#', the digits and the final zero fill the eight
// bytes exactly.
std::string CorCss(uint32_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06x", c & 0xFFFFFF);
  return buf;
}

// Pagina is called once for each page and Fim once at the end; whichever comes first writes the
// head. The stream is held by reference and must outlive the writer, while the title is copied.
class Escritor final : public TRLSaida {
 public:
  Escritor(std::ostream& out, const std::u16string& titulo) : fOut(out), fTitulo(titulo) {}

  // The head, with the styles of the first page's fonts and pictures, goes out with the first
  // page; a font or picture first drawn on a later page has its style on the elements that draw it.
  void Pagina(const TRLDocumento& doc, std::shared_ptr<const TRLPagina> pagina) override {
    fDoc = &doc;
    if (!fCabecalho) Cabecalho(pagina.get());
    std::string out;
    Escrever(*pagina, out);
    fOut << out;
  }

  void Fim(const TRLDocumento& doc) override {
    fDoc = &doc;
    // A document without pages still gets its head, so the result is complete HTML.
    if (!fCabecalho) Cabecalho(nullptr);
    fOut << "</body></html>\n";
  }

 private:
  void Cabecalho(const TRLPagina* primeira) {
    fCabecalho = true;
    std::string estiloImagens;
    if (primeira)
      for (const TRLItem& item : primeira->Itens)
        if (const auto* im = std::get_if<TRLItemImagem>(&item); im && !fImagens.contains(im->Imagem.get())) {
          // The number is the count of pictures met so far, giving i0, i1 and so on; a picture
          // drawn twice on the page is encoded once.
          const std::string classe = "i" + std::to_string(fImagens.size());
          estiloImagens += "." + classe + "{" + FundoDe(*im->Imagem) + "}\n";
          fImagens.emplace(im->Imagem.get(), Classe{im->Imagem, classe});
        }
    // Freezes how many fonts have a class. With a count of 3, fonts 0 to 2 are written as f0 to
    // f2, and font 3, added later, carries its whole style on each span.
    fFontesDefinidas = fDoc->Fontes().Count();
    std::string r;
    r += "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + Escapar(fTitulo) + "</title>\n<style>\n";
    r += "body{margin:0;background:#808080}\n";
    r += ".p{position:relative;overflow:hidden;background:#fff;margin:8px auto;page-break-after:always}\n";
    // The page box is position:relative, so these absolute children are measured from its top left
    // corner.
    r += ".p *{position:absolute;margin:0;padding:0}\n";
    r += ".t{white-space:pre}\n.g{transform-origin:0 0;transform:rotate(-90deg)}\n";
    r += ".i{background-size:100% 100%;background-repeat:no-repeat}\n";
    r += ".n{image-rendering:pixelated;image-rendering:crisp-edges}\n";
    r += "@media print{body{background:none}.p{margin:0}}\n";
    r += estiloImagens;
    for (int f = 0; f < fFontesDefinidas; ++f) r += ".f" + std::to_string(f) + "{" + Fonte(f) + "}\n";
    r += "</style></head><body>\n";
    fOut << r;
  }

  // The line height is ascent plus descent, which is what lets the text Item place a baseline by
  // subtracting the ascent. Family names use single quotes because this string also goes inside a
  // double-quoted style attribute.
  std::string Fonte(int i) const {
    const TRLFontes::Fonte& f = fDoc->Fontes().Get(i);
    const char* familia = f.Mono      ? "'Liberation Mono','Courier New',monospace"
                          : f.Simbolo ? "'DejaVu Sans',sans-serif"
                                      : "'Liberation Sans',Arial,sans-serif";
    return std::string("font:") + (f.Negrito ? "bold " : "") + N(f.Tamanho) + "px/" + N(f.Ascendente + f.Descendente) + "px " +
           familia;
  }

  static std::string FundoDe(const TRLPicture& p) {
    return "background-image:url(data:image/png;base64," + Base64(PngDeSuperficie(p.Interno().Superficie)) + ")";
  }

  void Escrever(const TRLPagina& p, std::string& out) {
    out += "<div class=\"p\" style=\"width:" + N(p.LarguraMM * RLPixelsPorMM) + "px;height:" + N(p.AlturaMM * RLPixelsPorMM) +
           "px\">\n";
    // The visit picks the Item overload for the type held. Elements follow the order of Itens, and
    // later ones paint over earlier ones.
    for (const TRLItem& item : p.Itens) std::visit([this, &out](const auto& i) { Item(i, out); }, item);
    out += "</div>\n";
  }

  void Item(const TRLItemTexto& t, std::string& out) {
    const TRLFontes::Fonte& f = fDoc->Fontes().Get(t.Fonte);
    // Where the first glyph drawn starts: a line may be a part of its run.
    const double x = t.X + t.Corrida->Glifos[static_cast<size_t>(t.G0)].X * t.Escala;
    const bool definida = t.Fonte < fFontesDefinidas;
    std::string cor = t.Cor ? ";color:" + CorCss(t.Cor) : std::string();
    if (!definida) cor += ";" + Fonte(t.Fonte);
    const std::string classe = definida ? " f" + std::to_string(t.Fonte) : std::string();
    std::string span;
    if (t.Girado) {
      // Turned a quarter to the left about its top left corner, the span has its baseline one
      // ascent to the right of left, that is at X, and runs upwards. The first glyph's offset
      // therefore reduces top: X 100, x 130 and Y 500 give 470.
      span = "<span class=\"t g" + classe + "\" style=\"left:" + N(t.X - f.Ascendente) + "px;top:" + N(t.Y - x + t.X) +
             "px" + cor + "\">";
    } else {
      // The scaling starts from the left edge, so x, which already includes Escala, stays where it
      // is.
      const std::string condensa =
          t.Escala != 1 ? ";transform-origin:0 0;transform:scaleX(" + N4(t.Escala) + ")" : std::string();
      span = "<span class=\"t" + classe + "\" style=\"left:" + N(x) + "px;top:" + N(t.Y - f.Ascendente) + "px" + cor +
             condensa + "\">";
    }
    out += span + Escapar(RLTextoDosGlifos(*t.Corrida, t.G0, t.G1)) + "</span>\n";
  }

  void Item(const TRLItemLinha& l, std::string& out) {
    const std::string estilo = N(l.Largura) + "px " + (l.Pontilhada ? "dotted " : "solid ") + CorCss(l.Cor);
    // The border is the stroke and the box has no thickness of its own; moving it by half the
    // width centres it. At Y0 100 and width 2 it covers 99 to 101. Lines whose Y0 and Y1 differ
    // are drawn as vertical, at X0.
    if (l.Y0 == l.Y1) {
      out += "<div style=\"left:" + N(std::min(l.X0, l.X1)) + "px;top:" + N(l.Y0 - l.Largura / 2) + "px;width:" +
             N(std::abs(l.X1 - l.X0)) + "px;border-top:" + estilo + "\"></div>\n";
    } else {
      out += "<div style=\"left:" + N(l.X0 - l.Largura / 2) + "px;top:" + N(std::min(l.Y0, l.Y1)) + "px;height:" +
             N(std::abs(l.Y1 - l.Y0)) + "px;border-left:" + estilo + "\"></div>\n";
    }
  }

  void Item(const TRLItemCaixa& c, std::string& out) {
    out += "<div style=\"left:" + N(c.R.X) + "px;top:" + N(c.R.Y) + "px;width:" + N(c.R.W) + "px;height:" + N(c.R.H) + "px;";
    if (c.Preenchida) {
      out += "background:" + CorCss(c.Cor);
    } else {
      // With border-box the frame is drawn inside W and H; otherwise a 100 pixel box with a 2
      // pixel border would measure 104.
      out += "box-sizing:border-box;border:" + N(c.Largura) + "px solid " + CorCss(c.Cor);
    }
    out += "\"></div>\n";
  }

  void Item(const TRLItemImagem& im, std::string& out) {
    const auto it = fImagens.find(im.Imagem.get());
    // The map is keyed by address, which a later picture may reuse once the first one is gone.
    // Only a live weak pointer to this same picture proves that the class is its own.
    const bool definida = it != fImagens.end() && it->second.Figura.lock() == im.Imagem;
    out += "<div class=\"i" + (definida ? " " + it->second.Nome : std::string()) +
           (im.Imagem->Monocromatica() ? " n" : "") + "\" style=\"left:" + N(im.R.X) + "px;top:" + N(im.R.Y) +
           "px;width:" + N(im.R.W) + "px;height:" + N(im.R.H) + "px" + (definida ? "" : ";" + FundoDe(*im.Imagem)) +
           "\"></div>\n";
  }

  void Item(const TRLItemBarras& b, std::string& out) {
    if (b.Modulos <= 0) return;
    // One pixel per module, stretched without smoothing: the bars keep their ratio.
    std::vector<uint32_t> px;
    px.reserve(static_cast<size_t>(b.Modulos));
    // Elementos holds widths in modules, starting with a bar and alternating with spaces: 2, 1, 3
    // gives two black, one white and three black pixels. The widths must add up to Modulos, or
    // FromPixels throws.
    for (size_t i = 0; i < b.Elementos.size(); ++i) px.insert(px.end(), static_cast<size_t>(b.Elementos[i]), i % 2 == 0 ? 0u : 0xFFFFFFu);
    const auto imagem = TRLPicture::FromPixels(b.Modulos, 1, px);
    out += "<img class=\"n\" alt=\"\" src=\"data:image/png;base64," + Base64(PngDeSuperficie(imagem->Interno().Superficie)) +
           "\" style=\"left:" + N(b.Area.X) + "px;top:" + N(b.Area.Y) + "px;width:" + N(b.Area.W) + "px;height:" + N(b.Area.H) +
           "px\">\n";
  }

  // A picture of the first page, with its class.
  struct Classe {
    // Weak, so the writer does not keep the first page's pictures in memory.
    std::weak_ptr<TRLPicture> Figura;
    std::string Nome;
  };

  std::ostream& fOut;
  std::u16string fTitulo;
  const TRLDocumento* fDoc = nullptr;
  bool fCabecalho = false;
  int fFontesDefinidas = 0;
  std::map<const TRLPicture*, Classe> fImagens;
};

}  // namespace

std::unique_ptr<TRLSaida> RLSaidaHTML(std::ostream& out, const std::u16string& Title) {
  return std::make_unique<Escritor>(out, Title);
}

std::string RLExportarHTML(const TRLDocumento& doc, const std::u16string& Title) {
  std::ostringstream out;
  doc.Enviar(*RLSaidaHTML(out, Title));
  return std::move(out).str();
}

}  // namespace tavro
