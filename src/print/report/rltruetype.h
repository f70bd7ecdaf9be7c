#pragma once
// A TrueType font file (glyf outlines) read for embedding in a PDF: its metrics, and a subset of it
// holding only the glyphs a document draws, numbered in the order the document asks for them. Only
// the tables of metrics and hinting are read whole; of the outlines, only the glyphs the subset
// takes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

class TRLTrueType {
 public:
  // The font at `indice` of a file (a collection holds several); nothing when the file cannot be
  // read or holds no TrueType font with glyf outlines (a CFF font, a damaged file).
  static std::optional<TRLTrueType> Abrir(const std::string& arquivo, int indice);

  int UnidadesPorEm() const { return fUnidades; }
  int NumGlifos() const { return fNumGlifos; }
  // The font's box, ascender, descender and capital height, in font units.
  int XMin() const { return fXMin; }
  int YMin() const { return fYMin; }
  int XMax() const { return fXMax; }
  int YMax() const { return fYMax; }
  int Ascendente() const { return fAscendente; }
  int Descendente() const { return fDescendente; }
  int AlturaMaiusculas() const { return fAlturaMaiusculas; }
  bool Monoespacada() const { return fMonoespacada; }
  const std::string& NomePostScript() const { return fNomePostScript; }
  // Advance of a glyph, in font units.
  int Avanco(uint16_t glifo) const;

  // The font with the glyphs of `glifos` (the font's own numbers; the first must be 0, the
  // .notdef glyph), each renumbered to its position in the list. Glyphs that a composite glyph is
  // built of are appended to the list, so that the subset draws them too.
  std::string Subconjunto(std::vector<uint16_t>& glifos) const;

 private:
  struct Tabela {
    uint32_t Inicio = 0, Tamanho = 0;
    bool Existe() const { return Tamanho > 0; }
  };
  // Where a glyph's outline lies in glyf.
  std::pair<uint32_t, uint32_t> Glifo(uint16_t g) const;

  std::string fArquivo;
  std::string fHead, fHhea, fMaxp, fHmtx, fLoca;
  Tabela fGlyf;
  // The hinting tables the subset copies, when the font has them.
  std::optional<std::string> fCvt, fFpgm, fPrep;
  int fUnidades = 1000, fNumGlifos = 0, fMetricas = 0, fFormatoLoca = 0;
  int fXMin = 0, fYMin = 0, fXMax = 0, fYMax = 0, fAscendente = 0, fDescendente = 0, fAlturaMaiusculas = 0;
  bool fMonoespacada = false;
  std::string fNomePostScript;
};

}  // namespace tavro
