#pragma once
// Inside the report layer only: fonts, prepared page items and the cairo handles behind them.

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>

#include "print/report/rlexport.h"
#include "print/report/rlimagem.h"
#include "print/report/rlreport.h"

namespace tavro {

struct TRLPicture::Impl {
  cairo_surface_t* Superficie = nullptr;  // ARGB32 or RGB24 image surface
  std::string Jpeg;                       // the file's own bytes when it was a JPEG
  ~Impl();
};

// A shaped text: glyphs of one font at one size, positions relative to the origin of the run.
struct TRLGlifo {
  unsigned long Indice;
  double X;
};
struct TRLCorrida {
  explicit TRLCorrida(std::pmr::memory_resource* memoria) : Glifos(memoria), Texto(memoria) {}
  std::pmr::vector<TRLGlifo> Glifos;
  std::pmr::u32string Texto;  // one code point per glyph
  double Avanco = 0;
};

// The memory of a prepared document: its runs and its pages' items, kept until the document goes
// and given back with it whole. They lie side by side in blocks from the system instead of a heap
// block each: a fresh process's print of 200 boletos first touched some 1,400 heap pages, at about
// 12 us each on a virtual machine, for what now takes a few large pages (or blocks a print before
// it gave back). Nothing is given back before the end but what is too large for a block.
class TRLMemoria final : public std::pmr::memory_resource {
 public:
  TRLMemoria() = default;
  ~TRLMemoria() override;
  TRLMemoria(const TRLMemoria&) = delete;
  TRLMemoria& operator=(const TRLMemoria&) = delete;

 private:
  void* do_allocate(size_t n, size_t alinhamento) override;
  void do_deallocate(void* p, size_t n, size_t alinhamento) override;
  bool do_is_equal(const std::pmr::memory_resource& outra) const noexcept override { return this == &outra; }

  std::vector<void*> fBlocos;
  unsigned char* fLivre = nullptr;
  unsigned char* fFim = nullptr;
};

// The fonts of one document: faces chosen explicitly by name, sizes, and the runs already shaped.
class TRLFontes {
 public:
  TRLFontes();
  ~TRLFontes();
  TRLFontes(const TRLFontes&) = delete;
  TRLFontes& operator=(const TRLFontes&) = delete;

  struct Fonte {
    cairo_font_face_t* Face;
    double Tamanho;
    double Ascendente;
    double Descendente;
    bool Negrito;
    bool Mono;
    bool Simbolo;
    cairo_scaled_font_t* Escalada;  // at the layout unit, metrics unhinted
  };

  // Index of a font in this document's table; raises for an unknown name or a missing font.
  int Indice(const TRLFont& f);
  // The file a face was loaded from and its index in it, for embedding the face in a PDF.
  struct Origem {
    std::string Arquivo;
    int Indice = 0;
  };
  const Origem* OrigemDe(cairo_font_face_t* face) const {
    const auto it = fOrigens.find(face);
    return it == fOrigens.end() ? nullptr : &it->second;
  }
  const Fonte& Get(int i) const { return fFontes[static_cast<size_t>(i)]; }
  int Count() const { return static_cast<int>(fFontes.size()); }
  // The run of a text in a font, shaped once per document.
  std::shared_ptr<const TRLCorrida> Moldar(int fonte, const std::u16string& texto);
  double AlturaLinha(int i) const { return Get(i).Ascendente + Get(i).Descendente; }
  // The document's memory, which its pages' items take too: it outlives them and every run.
  std::pmr::memory_resource* Memoria() { return &fMemoria; }

 private:
  TRLMemoria fMemoria;
  cairo_font_face_t* Face(const std::string& familia, bool negrito);
  std::vector<Fonte> fFontes;
  std::map<std::string, cairo_font_face_t*> fFaces;
  std::map<cairo_font_face_t*, Origem> fOrigens;
  std::map<std::tuple<const void*, bool, double>, int> fIndices;  // font asked for -> index
  // The runs of each font by their text, looked up without copying the text.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
  };
  std::vector<std::pmr::unordered_map<std::pmr::u16string, std::shared_ptr<const TRLCorrida>, Hash, std::equal_to<>>>
      fCorridas;
  cairo_font_options_t* fOpcoes;
};

struct TRLRetangulo {
  double X, Y, W, H;
};

struct TRLItemTexto {
  int Fonte;
  std::shared_ptr<const TRLCorrida> Corrida;
  int G0, G1;   // glyphs drawn
  double X, Y;  // origin of the run: left end of its baseline (turned text: bottom end)
  uint32_t Cor;
  bool Girado;  // 90 degrees counter-clockwise
  double Escala;  // horizontal condensing of the run (1: none)
  // The box of the element that placed the text; Contido when the text must keep inside it (a
  // fixed box), not when the element grows to its text.
  TRLRetangulo Dono;
  bool Contido;
};

struct TRLItemLinha {
  double X0, Y0, X1, Y1, Largura;
  bool Pontilhada;
  uint32_t Cor;
};

struct TRLItemCaixa {
  TRLRetangulo R;
  uint32_t Cor;
  bool Preenchida;
  double Largura;
};

struct TRLItemImagem {
  std::shared_ptr<TRLPicture> Imagem;
  TRLRetangulo R;
};

struct TRLItemBarras {
  // Bars and spaces in narrow modules, bars at even positions.
  std::vector<int> Elementos;
  int Modulos;
  TRLRetangulo Area;  // where the bars go, between the margins
};

using TRLItem = std::variant<TRLItemTexto, TRLItemLinha, TRLItemCaixa, TRLItemImagem, TRLItemBarras>;

// The text glyphs [g0, g1) of a run stand for; nothing past what the run keeps (a run whose glyphs
// are not one a code point keeps no text).
std::u16string RLTextoDosGlifos(const TRLCorrida& c, int g0, int g1);

// Drops the font configuration's answers kept for the process, before the configuration itself goes.
void RLEsquecerEscolhasDeFontes();

// Whether JPEG bytes hold CMYK written the Adobe way, every component inverted; such a JPEG
// embedded as it is needs the inversion written into the PDF image.
bool RLJpegCmykAdobe(const std::string& jpeg);
// The PDF with that inversion written into each such image it holds.
std::string RLInverterCmykAdobe(const std::string& pdf);

// The document written as a PDF by this layer itself (rlpdf.cpp), `data` the moment of writing as
// a PDF date's digits; false, with nothing written, when a face is no TrueType font it embeds.
bool RLEscreverPDFDireto(const TRLDocumento& doc, std::ostream& out, const std::u16string& Title,
                         const std::string& data);

// PNG bytes of an image surface.
std::string PngDeSuperficie(cairo_surface_t* s);

class TRLPagina {
 public:
  explicit TRLPagina(std::pmr::memory_resource* memoria) : Itens(memoria) {}
  double LarguraMM = 0, AlturaMM = 0;
  std::pmr::vector<TRLItem> Itens;
};

}  // namespace tavro
