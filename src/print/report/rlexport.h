#pragma once
// Prepared pages and what becomes of them: a PDF document, page images (JPEG or PNG) and an
// HTML document. Every output draws the same prepared positions: text is measured once, when the
// report is prepared, so a text that fits its box fits it in every output. The outputs take the
// pages as they are made and give each back once written: a print of any number of boletos holds
// a few pages at a time, and of the file's end only what it needs (a PDF's cross-reference, a few
// bytes an object, and the glyphs each font's subset takes).

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace tavro {

class TRLPagina;
class TRLFontes;
class TRLDocumento;
struct TRLContagem;

// Where a report's pages go as they are made: each page as soon as it is complete, then the end.
// A page handed over is the output's to keep for as long as it still needs it, and no longer.
class TRLSaida {
 public:
  virtual ~TRLSaida() = default;
  virtual void Pagina(const TRLDocumento& doc, std::shared_ptr<const TRLPagina> pagina) = 0;
  // What the output still holds is written, then the file's end.
  virtual void Fim(const TRLDocumento& doc) = 0;
};

class TRLDocumento {
 public:
  // With an output, each page goes to it when the next one starts, the last one at Concluir; the
  // document itself keeps none. Without one it keeps them all (for checks of a whole document).
  explicit TRLDocumento(std::shared_ptr<TRLFontes> fontes, TRLSaida* saida = nullptr);
  ~TRLDocumento();
  TRLDocumento(const TRLDocumento&) = delete;
  TRLDocumento& operator=(const TRLDocumento&) = delete;

  // Pages made.
  int PageCount() const { return fFeitas; }
  // The pages a document without an output kept.
  double PageWidthMM(int i) const;
  double PageHeightMM(int i) const;
  const TRLPagina& Pagina(int i) const { return *fPaginas.at(static_cast<size_t>(i)); }

  TRLPagina& NovaPagina(double larguraMM, double alturaMM);
  // The last page goes to the output, then the end.
  void Concluir();
  TRLFontes& Fontes() const { return *fFontes; }
  // The most pages that were held at once, by the document and by its output together, from the
  // first page made to the last one given back.
  int PaginasRetidas() const;
  // The pages kept, then the end, to an output: how a whole document is written.
  void Enviar(TRLSaida& saida) const;

 private:
  std::shared_ptr<TRLFontes> fFontes;
  TRLSaida* fSaida;
  std::shared_ptr<TRLContagem> fContagem;
  std::vector<std::shared_ptr<TRLPagina>> fPaginas;  // with an output, the one being made
  int fFeitas = 0;
  size_t fItensDaAnterior = 0;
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

// A PDF of the pages written to the stream as they come, fonts embedded (each face once, with the
// glyphs the pages drew), with Title as the document title. With a password the document is
// encrypted (AES-256) so that it opens only with it, which is also the owner's. A stream that
// fails raises "Falha ao gravar o PDF".
std::unique_ptr<TRLSaida> RLSaidaPDF(std::ostream& out, const std::u16string& Title, const std::u16string& Senha = {});
// One HTML document with every page as a positioned box: texts, rules and boxes as elements,
// pictures, barcodes and QR codes embedded as PNG data.
std::unique_ptr<TRLSaida> RLSaidaHTML(std::ostream& out, const std::u16string& Title);
// Each page painted on white at the given resolution, handed to `gravar` with its number from 1.
std::unique_ptr<TRLSaida> RLSaidaImagens(double dpi, std::function<void(int pagina, const TRLBitmap&)> gravar);

// A whole document through those outputs: the PDF to the stream or as bytes, one page painted
// (96 dpi gives the layout's own pixel size), the HTML as text.
void RLExportarPDF(const TRLDocumento& doc, std::ostream& out, const std::u16string& Title);
std::string RLExportarPDF(const TRLDocumento& doc, const std::u16string& Title);
TRLBitmap RLPintarPagina(const TRLDocumento& doc, int pagina, double dpi);
// JPEG (baseline, the given quality 1-100) and PNG encodings of a raster.
std::string RLCodificarJPEG(const TRLBitmap& bmp, int qualidade);
std::string RLCodificarPNG(const TRLBitmap& bmp);

std::string RLExportarHTML(const TRLDocumento& doc, const std::u16string& Title);

// Releases the caches that the drawing libraries keep for the life of the process (fonts and
// font configuration). Only for a program that is about to end, such as a test run: nothing of
// this layer may be in use afterwards.
void RLLiberarCachesGlobais();

}  // namespace tavro
