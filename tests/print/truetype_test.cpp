// The subset of a TrueType font embedded in a PDF, read back with a parser of the test's own: every
// glyph it takes is the font's own outline, byte for byte.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "print/ferramentas.h"
#include "print/report/rltruetype.h"

namespace tavro {
namespace {

uint32_t U16(const std::string& s, size_t i) {
  return (uint32_t{static_cast<uint8_t>(s.at(i))} << 8) | static_cast<uint8_t>(s.at(i + 1));
}
uint32_t U32(const std::string& s, size_t i) { return (U16(s, i) << 16) | U16(s, i + 2); }

// A font file's tables, and each glyph's outline by the file's loca.
struct Fonte {
  std::map<std::string, std::string> Tabelas;
  uint32_t Glyf = 0;              // where glyf begins in the file
  std::vector<uint32_t> Inicios;  // where each outline begins in glyf
  std::vector<std::string> Glifos;

  explicit Fonte(const std::string& bytes) {
    const uint32_t n = U16(bytes, 4);
    for (uint32_t i = 0; i < n; ++i) {
      const size_t r = 12 + size_t{i} * 16;
      Tabelas[bytes.substr(r, 4)] = bytes.substr(U32(bytes, r + 8), U32(bytes, r + 12));
      if (bytes.substr(r, 4) == "glyf") Glyf = U32(bytes, r + 8);
    }
    const std::string& head = Tabelas.at("head");
    const std::string& loca = Tabelas.at("loca");
    const std::string& glyf = Tabelas.at("glyf");
    const bool longa = U16(head, 50) != 0;
    const uint32_t glifos = U16(Tabelas.at("maxp"), 4);
    for (uint32_t g = 0; g < glifos; ++g) {
      const uint32_t a = longa ? U32(loca, g * 4) : U16(loca, g * 2) * 2;
      const uint32_t b = longa ? U32(loca, g * 4 + 4) : U16(loca, g * 2 + 2) * 2;
      Inicios.push_back(a);
      Glifos.push_back(glyf.substr(a, b - a));
    }
  }
};

// A table with the fields a subset sets (offset and length of each) blanked.
std::string SemOsCampos(std::string tabela, std::initializer_list<std::pair<size_t, size_t>> campos) {
  for (const auto& [inicio, tamanho] : campos) tabela.replace(inicio, tamanho, tamanho, '\0');
  return tabela;
}

// The subset's tables that are the font's: the hinting ones whole, the header and the two counts'
// tables but for what the subset sets (checksum adjustment and loca format; glyph counts).
void ConfereTabelas(const Fonte& original, const Fonte& subconjunto) {
  for (const char* t : {"cvt ", "fpgm", "prep"}) EXPECT_EQ(subconjunto.Tabelas.at(t), original.Tabelas.at(t)) << t;
  EXPECT_EQ(SemOsCampos(subconjunto.Tabelas.at("head"), {{8, 4}, {50, 2}}),
            SemOsCampos(original.Tabelas.at("head"), {{8, 4}, {50, 2}}));
  EXPECT_EQ(SemOsCampos(subconjunto.Tabelas.at("hhea"), {{34, 2}}), SemOsCampos(original.Tabelas.at("hhea"), {{34, 2}}));
  EXPECT_EQ(SemOsCampos(subconjunto.Tabelas.at("maxp"), {{4, 2}}), SemOsCampos(original.Tabelas.at("maxp"), {{4, 2}}));
}

bool Composto(const std::string& glyf) { return glyf.size() >= 10 && (U16(glyf, 0) & 0x8000) != 0; }

// The glyph numbers a composite outline names.
std::vector<uint32_t> Componentes(const std::string& glyf) {
  std::vector<uint32_t> r;
  for (size_t p = 10; p + 4 <= glyf.size();) {
    const uint32_t flags = U16(glyf, p);
    r.push_back(U16(glyf, p + 2));
    p += 4 + ((flags & 0x0001) ? 4 : 2) + ((flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0);
    if (!(flags & 0x0020)) break;
  }
  return r;
}

// The file fontconfig gives for Liberation Sans, as a print finds it.
std::string ArquivoDaFonte() {
  FcPattern* pedido = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
  FcConfigSubstitute(nullptr, pedido, FcMatchPattern);
  FcDefaultSubstitute(pedido);
  FcResult resultado = FcResultNoMatch;
  FcPattern* achado = FcFontMatch(nullptr, pedido, &resultado);
  FcPatternDestroy(pedido);
  FcChar8* arquivo = nullptr;
  std::string r;
  if (achado && FcPatternGetString(achado, FC_FILE, 0, &arquivo) == FcResultMatch) r = reinterpret_cast<const char*>(arquivo);
  if (achado) FcPatternDestroy(achado);
  EXPECT_FALSE(r.empty());
  return r;
}

// Glyphs far apart and side by side, composites among them (accented letters), in no order.
std::vector<uint16_t> Pedidos(const Fonte& f) {
  std::vector<uint16_t> r{0};
  int compostos = 0;
  for (size_t g = f.Glifos.size() - 1; g > 0 && compostos < 4; --g)
    if (Composto(f.Glifos[g])) {
      r.push_back(static_cast<uint16_t>(g));
      ++compostos;
    }
  for (uint16_t g : {40, 3, 4, 5, 6, 200, 7, 41, 1000, 1001}) r.push_back(g);
  r.push_back(static_cast<uint16_t>(f.Glifos.size() - 1));
  return r;
}

// The subset's glyph i against the font's glyph pedidos[i]: the same outline, a composite's
// components renumbered to their places in the list.
void ConfereGlifos(const Fonte& original, const Fonte& subconjunto, const std::vector<uint16_t>& glifos,
                   const std::vector<bool>& legiveis) {
  ASSERT_EQ(subconjunto.Glifos.size(), glifos.size());
  for (size_t i = 0; i < glifos.size(); ++i) {
    SCOPED_TRACE(glifos[i]);
    const std::string& de = original.Glifos[glifos[i]];
    const std::string& em = subconjunto.Glifos[i];
    if (!legiveis[i]) {
      EXPECT_TRUE(em.empty());
      continue;
    }
    ASSERT_EQ(em.size(), (de.size() + 3) / 4 * 4);
    EXPECT_EQ(em.substr(de.size()), std::string(em.size() - de.size(), '\0'));
    if (!Composto(de)) {
      EXPECT_EQ(em.substr(0, de.size()), de);
      continue;
    }
    const std::vector<uint32_t> antes = Componentes(de), depois = Componentes(em);
    ASSERT_EQ(antes.size(), depois.size());
    for (size_t k = 0; k < antes.size(); ++k) EXPECT_EQ(glifos.at(depois[k]), antes[k]);
  }
}

TEST(FonteTrueType, SubconjuntoTemOsContornosDaFonteEOsComponentesDosCompostos) {
  const std::string arquivo = ArquivoDaFonte();
  const Fonte original(teste::Ler(arquivo));
  std::vector<uint16_t> glifos = Pedidos(original);
  const size_t pedidos = glifos.size();
  const auto fonte = TRLTrueType::Abrir(arquivo, 0);
  ASSERT_TRUE(fonte);
  const Fonte subconjunto(fonte->Subconjunto(glifos));
  // Every component of a composite joined the list after the glyphs asked for.
  EXPECT_GT(glifos.size(), pedidos);
  for (uint16_t g : glifos)
    for (uint32_t c : Componentes(Composto(original.Glifos[g]) ? original.Glifos[g] : std::string()))
      EXPECT_NE(std::find(glifos.begin(), glifos.end(), c), glifos.end()) << g << " " << c;
  ConfereGlifos(original, subconjunto, glifos, std::vector<bool>(glifos.size(), true));
  ConfereTabelas(original, subconjunto);
}

// A file shorter than its tables say: the glyphs and tables that lie in what is left are still
// taken whole, however near the ones that were lost.
TEST(FonteTrueType, ArquivoCortadoGuardaOsGlifosQueAindaTem) {
  const std::string bytes = teste::Ler(ArquivoDaFonte());
  const Fonte original(bytes);
  // Glyphs 3 to 6 lie one after another, near .notdef; the file ends inside glyph 5.
  ASSERT_FALSE(original.Glifos[5].empty());
  ASSERT_EQ(original.Inicios[6], original.Inicios[5] + original.Glifos[5].size());
  const size_t corte = original.Glyf + original.Inicios[5] + 2;
  teste::PastaTemporaria pasta;
  const std::string cortado = pasta / "cortada.ttf";
  teste::Gravar(cortado, bytes.substr(0, corte));
  const auto fonte = TRLTrueType::Abrir(cortado, 0);
  ASSERT_TRUE(fonte);
  std::vector<uint16_t> glifos{0, 3, 4, 5, 6};
  const Fonte subconjunto(fonte->Subconjunto(glifos));
  ASSERT_EQ(glifos.size(), 5u);
  ConfereGlifos(original, subconjunto, glifos, {true, true, true, false, false});
  // The tables before the outlines are whole.
  ConfereTabelas(original, subconjunto);
}

}  // namespace
}  // namespace tavro
