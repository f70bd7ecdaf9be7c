#pragma once
// Prepared pages and what becomes of them: a PDF document, page images (JPEG or PNG) and an
// HTML document. Every output draws the same prepared positions: text is measured once, when the
// report is prepared, so a text that fits its box fits it in every output.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace tavro {

class TRLPagina;
class TRLFontes;

class TRLDocumento {
 public:
  explicit TRLDocumento(std::shared_ptr<TRLFontes> fontes);
  ~TRLDocumento();
  TRLDocumento(const TRLDocumento&) = delete;
  TRLDocumento& operator=(const TRLDocumento&) = delete;

  int PageCount() const { return static_cast<int>(fPaginas.size()); }
  double PageWidthMM(int i) const;
  double PageHeightMM(int i) const;

  const TRLPagina& Pagina(int i) const { return *fPaginas.at(static_cast<size_t>(i)); }
  TRLPagina& NovaPagina(double larguraMM, double alturaMM);
  TRLFontes& Fontes() const { return *fFontes; }

 private:
  std::shared_ptr<TRLFontes> fFontes;
  std::vector<std::unique_ptr<TRLPagina>> fPaginas;
};

// RGB raster of a page, 3 bytes per pixel, rows top to bottom without padding.
struct TRLBitmap {
  int Width = 0;
  int Height = 0;
  // Pixels per inch the page was painted at: written into the image, so that it prints at the
  // page's own size in millimetres.
  double Dpi = 96;
  std::vector<uint8_t> RGB;
};

// What a prepared page holds, in the layout unit from the page's top-left corner, for checks of
// its geometry: every text with the box of its ink (its advance, from the cap height above the
// baseline to the descenders below it) and the box of the element that placed it, every rule,
// frame (a drawn rectangle), picture and barcode (the bars alone, without the margins).
struct TRLElementoPagina {
  enum class TTipo : uint8_t { Texto, Regra, Moldura, Imagem, Barras };
  TTipo Tipo = TTipo::Texto;
  double X = 0, Y = 0, W = 0, H = 0;
  // Texts only.
  std::u16string Texto;
  double Tamanho = 0;  // type size, px
  double Escala = 1;   // horizontal condensing
  bool Girado = false, Simbolo = false;
  // Whether the text must keep to its element's box (a fixed box), and that box.
  bool Contido = false;
  double DonoX = 0, DonoY = 0, DonoW = 0, DonoH = 0;
};
std::vector<TRLElementoPagina> RLElementos(const TRLDocumento& doc, int pagina);

// PDF of every page, fonts embedded (subset, once per document), with Title as the document
// title. Written to the stream, or answered as bytes.
void RLExportarPDF(const TRLDocumento& doc, std::ostream& out, const std::u16string& Title);
std::string RLExportarPDF(const TRLDocumento& doc, const std::u16string& Title);

// The PDF encrypted so that it opens only with Senha (also the owner's password).
std::string RLProtegerPDF(const std::string& pdf, const std::u16string& Senha);

// One page painted on white at the given resolution (96 gives the layout's own pixel size).
TRLBitmap RLPintarPagina(const TRLDocumento& doc, int pagina, double dpi);
// JPEG (baseline, the given quality 1-100) and PNG encodings of a raster.
std::string RLCodificarJPEG(const TRLBitmap& bmp, int qualidade);
std::string RLCodificarPNG(const TRLBitmap& bmp);

// One HTML document with every page as a positioned box: texts, rules and boxes as elements,
// pictures, barcodes and QR codes embedded as PNG data.
std::string RLExportarHTML(const TRLDocumento& doc, const std::u16string& Title);

// Releases the caches that the drawing libraries keep for the life of the process (fonts and
// font configuration). Only for a program that is about to end, such as a test run: nothing of
// this layer may be in use afterwards.
void RLLiberarCachesGlobais();

}  // namespace tavro
