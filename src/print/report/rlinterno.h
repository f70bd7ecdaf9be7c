#pragma once
// Inside the report layer only: fonts, prepared page items and the cairo handles behind them.

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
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
  std::vector<TRLGlifo> Glifos;
  std::u32string Texto;  // one code point per glyph
  double Avanco = 0;
  // The first character of the text the font has no glyph for (0: none): it would print as an
  // empty box and read back as some other character.
  char32_t SemGlifo = 0;
  // The accents left after composition (no precomposed letter has them), in the order of their
  // glyphs. Each takes no room (the glyph after it stands where it does) and is drawn DX from its
  // place, over its letter.
  struct Marca {
    int Glifo;
    double DX;
  };
  std::vector<Marca> Marcas;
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
  // The run of a text in a font. A text shaped again while its run is still kept is not shaped
  // anew: the captions every page repeats are shaped once per document.
  std::shared_ptr<const TRLCorrida> Moldar(int fonte, const std::u16string& texto);
  double AlturaLinha(int i) const { return Get(i).Ascendente + Get(i).Descendente; }

 private:
  cairo_font_face_t* Face(const std::string& familia, bool negrito);
  std::vector<Fonte> fFontes;
  std::map<std::string, cairo_font_face_t*> fFaces;
  std::map<cairo_font_face_t*, Origem> fOrigens;
  std::map<std::tuple<const void*, bool, double>, int> fIndices;  // font asked for -> index
  // The runs of each font by their text, looked up without copying the text. Each remembers the
  // sweep it was last used in: a sweep, once the runs kept pass a bound, lets go of those not used
  // since the one before, so that a print of any length keeps the runs of its last pages only (a
  // payer's name shaped for one boleto is not kept for the next hundred thousand).
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::u16string_view s) const { return std::hash<std::u16string_view>{}(s); }
  };
  struct Guardada {
    std::shared_ptr<const TRLCorrida> Corrida;
    uint64_t Varredura;
  };
  std::vector<std::unordered_map<std::u16string, Guardada, Hash, std::equal_to<>>> fCorridas;
  size_t fGuardadas = 0, fLimite = 0;
  uint64_t fVarredura = 0;
  void Varrer();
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

// The PDF the drawing library writes, for a document whose faces are not all TrueType fonts this
// layer embeds itself: its pages drawn as they come, to the stream (encrypted afterwards, whole,
// when there is a password). `data` is the moment of writing, ISO 8601.
std::unique_ptr<TRLSaida> RLSaidaPDFCairo(std::ostream& out, const std::u16string& Title, const std::u16string& Senha,
                                          const std::string& data);
// A whole PDF encrypted so that it opens only with Senha (also the owner's password).
std::string RLProtegerPDF(const std::string& pdf, const std::u16string& Senha);
// The moment of writing a document, ISO 8601 or as a PDF date's digits.
std::string RLDataPDF(bool iso);
// Raises "Falha ao gravar o PDF" when the stream has failed.
void RLExigirGravado(const std::ostream& out);

// PNG bytes of an image surface.
std::string PngDeSuperficie(cairo_surface_t* s);

// How many pages of a document are held at once: made and not yet given back by the output they
// went to. Every page counts itself from its making to its end.
struct TRLContagem {
  int Vivas = 0, Maximo = 0;
};

class TRLPagina {
 public:
  explicit TRLPagina(std::shared_ptr<TRLContagem> contagem) : fContagem(std::move(contagem)) {
    fContagem->Maximo = std::max(fContagem->Maximo, ++fContagem->Vivas);
  }
  ~TRLPagina() { --fContagem->Vivas; }
  TRLPagina(const TRLPagina&) = delete;
  TRLPagina& operator=(const TRLPagina&) = delete;
  double LarguraMM = 0, AlturaMM = 0;
  std::vector<TRLItem> Itens;

 private:
  std::shared_ptr<TRLContagem> fContagem;
};

}  // namespace tavro
