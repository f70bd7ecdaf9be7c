#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include "print/report/rlinterno.h"
#include "util/compor.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

using namespace std::string_view_literals;

struct Mapeamento {
  // With its length: every box asks for its font on every record, and a name compared through a
  // pointer was first measured, unit by unit, against each entry.
  std::u16string_view Nome;
  const char* Familia;
  bool Mono;
  bool Simbolo;
};

// The layouts name Windows fonts; each prints in a metric-compatible free font, chosen here
// once and for all so that no output depends on what fontconfig would pick as a fallback.
constexpr Mapeamento kMapa[] = {
    {u"Arial"sv, "Liberation Sans", false, false},
    {u"MS Sans Serif"sv, "Liberation Sans", false, false},
    {u"Arial Black"sv, "Liberation Sans", false, false},
    {u"Courier New"sv, "Liberation Mono", true, false},
    {u"Wingdings"sv, "DejaVu Sans", false, true},
};

bool MesmaFamilia(FcPattern* p, const std::string& familia) {
  FcChar8* valor = nullptr;
  for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &valor) == FcResultMatch; ++i)
    if (FcStrCmpIgnoreCase(valor, reinterpret_cast<const FcChar8*>(familia.c_str())) == 0) return true;
  return false;
}

// Symbol fonts place their pictures on ordinary character codes; the cut mark of the layouts is
// the scissors of Wingdings.
char32_t Simbolo(char32_t c) {
  switch (c) {
    case 0x22: return 0x2702;
    default: return c;
  }
}

// True when the text holds a combining accent.
bool ParaCodigos(const std::u16string& s, bool simbolo, std::u32string& r) {
  r.reserve(s.size());
  bool marcas = false;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    // Control characters (C0, DEL and C1) print nothing: a blank.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) c = u' ';
    marcas = marcas || Marca(c);
    r.push_back(simbolo ? Simbolo(c) : c);
  }
  return marcas;
}

// Each accent left uncomposed is drawn over its letter, centred on the letter's ink, and takes no
// room of its own: the glyphs after it move back by its advance.
void ColocarMarcas(cairo_scaled_font_t* fonte, TRLCorrida& c) {
  auto centro = [fonte](const TRLGlifo& g) {
    cairo_glyph_t glifo{g.Indice, 0, 0};
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(fonte, &glifo, 1, &ext);
    return ext.width > 0 ? g.X + ext.x_bearing + ext.width / 2 : g.X;
  };
  double recuo = 0;  // the advances of the accents before
  int letra = -1;
  const size_t n = c.Glifos.size();
  for (size_t i = 0; i < n; ++i) {
    const double proximo = i + 1 < n ? c.Glifos[i + 1].X : c.Avanco;
    c.Glifos[i].X -= recuo;
    if (!Marca(c.Texto[i])) {
      letra = static_cast<int>(i);
      continue;
    }
    if (letra < 0) continue;
    const double avanco = proximo - (c.Glifos[i].X + recuo);
    c.Marcas.push_back({static_cast<int>(i), centro(c.Glifos[static_cast<size_t>(letra)]) - centro(c.Glifos[i])});
    recuo += avanco;
  }
  c.Avanco -= recuo;
}

std::string Utf8(std::u32string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char32_t c : s) {
    if (c < 0x80) {
      r.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      r.push_back(static_cast<char>(0xC0 | (c >> 6)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      r.push_back(static_cast<char>(0xE0 | (c >> 12)));
      r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      r.push_back(static_cast<char>(0xF0 | (c >> 18)));
      r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return r;
}

// What the font configuration answers for a family and weight, kept for the process while the
// configuration is the same one: fontconfig reads its configuration once a process (a host that
// brings it up to date after fonts change gets a new one, and new answers here), so the answer
// cannot change in between, and asking anew took some 2.7 million instructions a face (the
// configuration's rules applied to the request), 45 % of a print of one boleto.
struct EscolhasDeFontes {
  std::mutex Trava;
  FcConfig* Config = nullptr;  // referenced while its answers are kept
  std::map<std::pair<std::string, bool>, FcPattern*> Achados;  // each referenced; null: no match

  void Esquecer() {
    for (auto& [pedido, achado] : Achados)
      if (achado) FcPatternDestroy(achado);
    Achados.clear();
    if (Config) FcConfigDestroy(Config);
    Config = nullptr;
  }
};
EscolhasDeFontes gEscolhas;

// The configuration's match for the family at that weight, a reference the caller destroys; null
// when nothing matches.
FcPattern* Escolha(const std::string& familia, bool negrito) {
  std::lock_guard<std::mutex> trava(gEscolhas.Trava);
  FcConfig* atual = FcConfigGetCurrent();
  if (atual != gEscolhas.Config) {
    gEscolhas.Esquecer();
    gEscolhas.Config = FcConfigReference(atual);
  }
  auto [it, novo] = gEscolhas.Achados.try_emplace({familia, negrito}, nullptr);
  if (novo) {
    FcPattern* pedido = FcPatternCreate();
    FcPatternAddString(pedido, FC_FAMILY, reinterpret_cast<const FcChar8*>(familia.c_str()));
    FcPatternAddInteger(pedido, FC_WEIGHT, negrito ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pedido, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(atual, pedido, FcMatchPattern);
    FcDefaultSubstitute(pedido);
    FcResult resultado = FcResultNoMatch;
    it->second = FcFontMatch(atual, pedido, &resultado);
    FcPatternDestroy(pedido);
  }
  if (it->second) FcPatternReference(it->second);
  return it->second;
}

}  // namespace

void RLEsquecerEscolhasDeFontes() {
  std::lock_guard<std::mutex> trava(gEscolhas.Trava);
  gEscolhas.Esquecer();
}

TRLFontes::TRLFontes() : fOpcoes(cairo_font_options_create()) {
  // Unhinted metrics: advances do not depend on the resolution, so a text measured here keeps
  // its width on a PDF page and on a raster of any resolution.
  cairo_font_options_set_hint_metrics(fOpcoes, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(fOpcoes, CAIRO_HINT_STYLE_NONE);
}

TRLFontes::~TRLFontes() {
  for (Fonte& f : fFontes) cairo_scaled_font_destroy(f.Escalada);
  for (auto& [nome, face] : fFaces) cairo_font_face_destroy(face);
  cairo_font_options_destroy(fOpcoes);
}

cairo_font_face_t* TRLFontes::Face(const std::string& familia, bool negrito) {
  const std::string chave = familia + (negrito ? ":bold" : ":regular");
  auto it = fFaces.find(chave);
  if (it != fFaces.end()) return it->second;

  FcPattern* achado = Escolha(familia, negrito);
  int peso = 0;
  const bool ok = achado && MesmaFamilia(achado, familia) &&
                  FcPatternGetInteger(achado, FC_WEIGHT, 0, &peso) == FcResultMatch &&
                  (negrito ? peso >= FC_WEIGHT_BOLD : peso < FC_WEIGHT_DEMIBOLD);
  if (!ok) {
    if (achado) FcPatternDestroy(achado);
    throw Exception(Format(ZuvoStr(u"Fonte não instalada: %s%s"),
                           {FromUtf8(familia), negrito ? std::u16string(u" Bold") : std::u16string()}));
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(achado);
  FcChar8* arquivo = nullptr;
  int indice = 0;
  Origem origem;
  if (FcPatternGetString(achado, FC_FILE, 0, &arquivo) == FcResultMatch && arquivo)
    origem.Arquivo = reinterpret_cast<const char*>(arquivo);
  if (FcPatternGetInteger(achado, FC_INDEX, 0, &indice) == FcResultMatch) origem.Indice = indice;
  FcPatternDestroy(achado);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    throw Exception(Format(ZuvoStr(u"Fonte não instalada: %s"), {FromUtf8(familia)}));
  }
  fFaces.emplace(chave, face);
  fOrigens.emplace(face, std::move(origem));
  return face;
}

int TRLFontes::Indice(const TRLFont& f) {
  const Mapeamento* m = nullptr;
  for (const Mapeamento& x : kMapa)
    if (f.Name == x.Nome) m = &x;
  if (!m) throw Exception(Format(ZuvoStr(u"Fonte sem correspondência na impressão: %s"), {f.Name}));
  const double tamanho = f.Height > 0 ? f.Height : 1;
  // Every box asks for its font on every record: the answer is kept.
  const auto chave = std::make_tuple(static_cast<const void*>(m), f.Bold, tamanho);
  if (const auto it = fIndices.find(chave); it != fIndices.end()) return it->second;
  cairo_font_face_t* face = Face(m->Familia, f.Bold);
  for (size_t i = 0; i < fFontes.size(); ++i)
    if (fFontes[i].Face == face && fFontes[i].Tamanho == tamanho) {
      fIndices.emplace(chave, static_cast<int>(i));
      return static_cast<int>(i);
    }

  cairo_matrix_t escala, identidade;
  cairo_matrix_init_scale(&escala, tamanho, tamanho);
  cairo_matrix_init_identity(&identidade);
  cairo_scaled_font_t* sf = cairo_scaled_font_create(face, &escala, &identidade, fOpcoes);
  if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) {
    cairo_scaled_font_destroy(sf);
    throw Exception(Format(ZuvoStr(u"Fonte não instalada: %s"), {FromUtf8(m->Familia)}));
  }
  cairo_font_extents_t ext;
  cairo_scaled_font_extents(sf, &ext);
  fFontes.push_back(Fonte{face, tamanho, ext.ascent, ext.descent, f.Bold, m->Mono, m->Simbolo, sf});
  fIndices.emplace(chave, static_cast<int>(fFontes.size() - 1));
  return static_cast<int>(fFontes.size() - 1);
}

namespace {
// How many new runs a sweep waits for: the texts of some forty pages of boletos.
constexpr size_t kCorridasGuardadas = 1024;
}  // namespace

void TRLFontes::Varrer() {
  fGuardadas = 0;
  for (auto& corridas : fCorridas) {
    std::erase_if(corridas, [this](const auto& par) { return par.second.Varredura < fVarredura; });
    fGuardadas += corridas.size();
  }
  ++fVarredura;
  // What stays was used since the last sweep; the next sweep comes after as many new runs again,
  // and lets go of those of this sweep's that were not used again meanwhile.
  fLimite = fGuardadas + kCorridasGuardadas;
}

std::shared_ptr<const TRLCorrida> TRLFontes::Moldar(int fonte, const std::u16string& texto) {
  while (fCorridas.size() <= static_cast<size_t>(fonte)) fCorridas.emplace_back();
  auto& corridas = fCorridas[static_cast<size_t>(fonte)];
  if (const auto it = corridas.find(std::u16string_view(texto)); it != corridas.end()) {
    it->second.Varredura = fVarredura;
    return it->second.Corrida;
  }

  const Fonte& f = Get(fonte);
  auto corrida = std::make_shared<TRLCorrida>();
  const bool marcas = ParaCodigos(texto, f.Simbolo, corrida->Texto) && !f.Simbolo;
  if (marcas) {
    FT_Face face = cairo_ft_scaled_font_lock_face(f.Escalada);
    // Where the font draws the letter composed: otherwise the accent is placed over its letter.
    ComporMarcas(corrida->Texto, [face](char32_t c) { return face && FT_Get_Char_Index(face, c) != 0; });
    cairo_ft_scaled_font_unlock_face(f.Escalada);
  }
  const std::string utf8 = Utf8(corrida->Texto);
  cairo_glyph_t* glifos = nullptr;
  int n = 0;
  if (!utf8.empty()) {
    cairo_status_t st = cairo_scaled_font_text_to_glyphs(f.Escalada, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                         &glifos, &n, nullptr, nullptr, nullptr);
    if (st != CAIRO_STATUS_SUCCESS) throw Exception(FromUtf8(cairo_status_to_string(st)));
    cairo_text_extents_t ext;
    cairo_scaled_font_glyph_extents(f.Escalada, glifos, n, &ext);
    corrida->Avanco = ext.x_advance;
    corrida->Glifos.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) corrida->Glifos.push_back(TRLGlifo{glifos[i].index, glifos[i].x});
    cairo_glyph_free(glifos);
  }
  // One glyph per code point is what the cmap lookup gives; anything else keeps no per-glyph text.
  // Glyph 0 is the font's empty box for a character it lacks.
  const bool umPorCodigo = corrida->Glifos.size() == corrida->Texto.size();
  for (size_t i = 0; i < corrida->Glifos.size() && corrida->SemGlifo == 0; ++i)
    if (corrida->Glifos[i].Indice == 0) corrida->SemGlifo = umPorCodigo ? corrida->Texto[i] : 0xFFFD;
  if (marcas && umPorCodigo) ColocarMarcas(f.Escalada, *corrida);
  if (!umPorCodigo) corrida->Texto.clear();
  corridas.emplace(texto, Guardada{corrida, fVarredura});
  if (++fGuardadas > std::max(fLimite, kCorridasGuardadas)) Varrer();
  return corrida;
}

}  // namespace tavro
