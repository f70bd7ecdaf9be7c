#include "print/report/rlreport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "print/report/rlinterno.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

constexpr double kFolga = 0.01;
// A fixed label whose text is at most this much wider than its box is condensed to fit instead of
// shrunk: the layouts were drawn with the integer glyph advances of a hinted screen font, a few per
// cent narrower than true advances, and a digitable line or an amount must never lose a digit.
constexpr double kCondensacaoMaxima = 1.15;
// How far the last line of a box may reach below it: a line's ink ends a fraction of a pixel
// above its line height, which is what the boxes were drawn for.
constexpr double kFolgaVertical = 1;

// A reduced type size, down to a quarter pixel: a document keeps few sizes of each font.
double Quarto(double altura) { return std::floor(altura * 4) / 4; }

// Where glyph i of a run starts and ends.
double Inicio(const TRLCorrida& c, size_t i) { return i < c.Glifos.size() ? c.Glifos[i].X : c.Avanco; }

bool Branco(const TRLCorrida& c, size_t i) { return i < c.Texto.size() && c.Texto[i] == U' '; }

// One line of a text: glyphs [G0, G1) of its run, drawn without shaping the line again.
struct TLinha {
  std::shared_ptr<const TRLCorrida> Corrida;
  size_t G0 = 0, G1 = 0;
  double Largura() const { return Inicio(*Corrida, G1) - Inicio(*Corrida, G0); }
};
using TTrechos = std::vector<std::pair<size_t, size_t>>;

// Adds one line of text with its left end at x and its baseline at y, condensed by escala. dono is
// the box of the element that places it, contido whether the text must keep to it.
void AdicionarTexto(TRLPagina& page, int fonte, const TLinha& l, double x, double y, uint32_t cor,
                    const TRLRetangulo& dono, bool contido, double escala = 1.0) {
  if (l.G1 <= l.G0) return;
  page.Itens.emplace_back(TRLItemTexto{fonte, l.Corrida, static_cast<int>(l.G0), static_cast<int>(l.G1),
                                       x - Inicio(*l.Corrida, l.G0) * escala, y, cor, false, escala, dono, contido});
}

// The words of glyphs [g0, g1) of a run: [first, end) of each run of non-blanks.
TTrechos Palavras(const TRLCorrida& c, size_t g0, size_t g1) {
  TTrechos r;
  for (size_t i = g0; i < g1;) {
    if (Branco(c, i)) {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < g1 && !Branco(c, j)) ++j;
    r.emplace_back(i, j);
    i = j;
  }
  return r;
}

// Glyphs [g0, g1) of a run broken at its blanks into at most n lines, the longest of them as short
// as it can be; a run of blanks inside a line is kept. Fewer lines when the run has fewer words, or
// when fewer lines are as short. The shortest longest line is searched by halving between the
// widest word and the whole run, each guess tried by filling lines word by word: time linear in the
// run, whatever its length.
TTrechos PartirEm(const TRLCorrida& c, size_t g0, size_t g1, size_t n) {
  const TTrechos p = Palavras(c, g0, g1);
  const size_t m = p.size();
  if (m == 0 || n == 0) return {};
  auto largura = [&](size_t a, size_t b) { return Inicio(c, p[b].second) - Inicio(c, p[a].first); };
  // The lines that words fill when none is wider than w; false when that takes more than n lines.
  auto encher = [&](double w, TTrechos* linhas) {
    size_t usadas = 0;
    for (size_t a = 0; a < m;) {
      size_t b = a;
      while (b + 1 < m && largura(a, b + 1) <= w) ++b;
      if (++usadas > n) return false;
      if (linhas) linhas->emplace_back(p[a].first, p[b].second);
      a = b + 1;
    }
    return true;
  };
  double menor = 0, maior = largura(0, m - 1);
  for (size_t i = 0; i < m; ++i) menor = std::max(menor, largura(i, i));
  if (encher(menor, nullptr)) {
    maior = menor;
  } else {
    for (int i = 0; i < 64 && maior - menor > 1e-9 * maior; ++i) {
      const double meio = (menor + maior) / 2;
      (encher(meio, nullptr) ? maior : menor) = meio;
    }
  }
  TTrechos linhas;
  encher(maior, &linhas);
  return linhas;
}

// A datum that a box shows, the text it gave.
struct TDadoDaCaixa {
  std::u16string Nome, Texto;
};

// The datum a refusal names: the box's own, or of the data its text joins the one that takes the
// most of it.
TDadoDaCaixa DadoDe(const TRLControl& c, const std::u16string& texto) {
  if (c.Dados.empty()) return {c.Dado.empty() ? std::u16string(u"Texto") : c.Dado, texto};
  const TRLDado* maior = &c.Dados.front();
  for (const TRLDado& d : c.Dados)
    if (d.Texto.size() > maior->Texto.size()) maior = &d;
  return {maior->Nome, maior->Texto};
}

// The refusal of a text no box of its layout holds legibly.
[[noreturn]] void NaoCabe(const TRLControl& c, const std::u16string& texto) {
  const TDadoDaCaixa d = DadoDe(c, texto);
  throw Exception(Format(ZuvoStr(u"%s não cabe legível no boleto: \"%s\""), {d.Nome, d.Texto}));
}

std::u16string Caractere(char32_t c) {
  if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
  return {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)), static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
}

// A character the fonts have no glyph for would print as an empty box, and a reader's software
// would read it back as another: the text is refused, naming the datum that carries the character
// (of the data a box joins, the one it is in) and quoting it.
void ExigirGlifos(const TRLControl& c, const TRLCorrida& corrida, const std::u16string& texto) {
  if (corrida.SemGlifo == 0) return;
  const std::u16string caractere = Caractere(corrida.SemGlifo);
  TDadoDaCaixa d{c.Dado.empty() ? std::u16string(u"Texto") : c.Dado, texto};
  for (const TRLDado& dado : c.Dados)
    if (dado.Texto.find(caractere) != std::u16string::npos) {
      d = {dado.Nome, dado.Texto};
      break;
    }
  char codigo[16];
  std::snprintf(codigo, sizeof codigo, "U+%04X", static_cast<unsigned>(corrida.SemGlifo));
  throw Exception(Format(ZuvoStr(u"%s não pode ser impresso: as fontes do boleto não têm o caractere \"%s\" (%s): \"%s\""),
                         {d.Nome, caractere, FromUtf8(codigo), d.Texto}));
}

// Whether lines of text shaped at `tamanho` could take `linhas` lines of a box `largura` wide at the
// smallest legible size, condensed to the floor: their letters need no more room than those lines
// (blanks may all fall at the ends of lines, and every paragraph takes a line of its own). Linear in
// the text, so that a text no layout can hold is refused before it is laid out.
bool Comporta(const std::vector<std::shared_ptr<const TRLCorrida>>& paragrafos, double tamanho, double largura,
              double linhas) {
  double letras = 0;
  size_t usados = 0;  // paragraphs up to the last one with a letter
  for (size_t p = 0; p < paragrafos.size(); ++p) {
    const TRLCorrida& c = *paragrafos[p];
    for (size_t i = 0; i < c.Glifos.size(); ++i)
      if (!Branco(c, i)) {
        letras += Inicio(c, i + 1) - Inicio(c, i);
        usados = p + 1;
      }
  }
  const double escala = std::min(tamanho, RLAlturaMinima) / tamanho * RLLarguraMinima;
  return static_cast<double>(usados) <= linhas + kFolga && letras * escala <= largura * linhas + kFolga;
}

double PosicaoX(TRLAlign a, double esquerda, double largura, double avanco) {
  switch (a) {
    case TRLAlign::taCenter: return esquerda + (largura - avanco) / 2;
    case TRLAlign::taRight: return esquerda + largura - avanco;
    default: return esquerda;
  }
}

}  // namespace

// ---- Controls ----

namespace {

// Places a text in a fixed box so that none of it is lost: at its own size when it fits or needs
// condensing a little; otherwise on as many lines as give it the largest type, down to the
// smallest legible size, condensed a little; and at that size on the lines that condense it
// least, never below the legible floor.
void Encaixar(TRLPagina& page, TRLFontes& fontes, const TRLControl& dono, const TRLFont& fonte,
              const std::u16string& texto, TRLAlign a, const TRLRetangulo& caixa) {
  const double w = caixa.W;
  if (w <= 0) return;
  // The lines from the box's top, all condensed alike when the widest is wider than the box.
  auto linhas = [&](int f, const std::shared_ptr<const TRLCorrida>& corrida, const TTrechos& trechos) {
    double maior = 0;
    for (const auto& [g0, g1] : trechos) maior = std::max(maior, Inicio(*corrida, g1) - Inicio(*corrida, g0));
    const double escala = maior > w + kFolga ? w / maior : 1.0;
    for (size_t i = 0; i < trechos.size(); ++i) {
      const TLinha l{corrida, trechos[i].first, trechos[i].second};
      AdicionarTexto(page, f, l, PosicaoX(a, caixa.X, w, l.Largura() * escala),
                     caixa.Y + static_cast<double>(i) * fontes.AlturaLinha(f) + fontes.Get(f).Ascendente, fonte.Color,
                     caixa, true, escala);
    }
  };
  const int f = fontes.Indice(fonte);
  const auto corrida = fontes.Moldar(f, texto);
  const size_t glifos = corrida->Glifos.size();
  if (corrida->Avanco <= w * kCondensacaoMaxima) {
    linhas(f, corrida, {{0, glifos}});
    return;
  }
  // Advances grow with the type size: a line's advance at any size follows from the design's.
  const double minimo = std::min(fonte.Height, RLAlturaMinima);
  const double k = fontes.AlturaLinha(f) / fonte.Height;
  const size_t cabem = std::max<size_t>(1, static_cast<size_t>((caixa.H + kFolgaVertical) / (k * minimo)));
  if (!Comporta({corrida}, fonte.Height, w, static_cast<double>(cabem))) NaoCabe(dono, texto);
  TTrechos escolhidas;
  double tamanho = 0, escala = 0;
  for (size_t n = 1; n <= cabem; ++n) {
    TTrechos partes = n == 1 ? TTrechos{{0, glifos}} : PartirEm(*corrida, 0, glifos, n);
    if (partes.size() < n) break;
    double maior = 0;
    for (const auto& [g0, g1] : partes) maior = std::max(maior, Inicio(*corrida, g1) - Inicio(*corrida, g0));
    // The largest type the lines take condensed a little, and how little they condense at the
    // smallest size.
    double t = std::min(fonte.Height, fonte.Height * w * kCondensacaoMaxima / maior);
    if (n > 1) t = std::min(t, (caixa.H + kFolgaVertical) / (static_cast<double>(n) * k));
    t = std::max(Quarto(t), minimo);
    const double e = std::min(1.0, w * fonte.Height / (maior * t));
    if (t > tamanho || (t == tamanho && e > escala)) {
      escolhidas = std::move(partes);
      tamanho = t;
      escala = e;
    }
  }
  if (escala < RLLarguraMinima) NaoCabe(dono, texto);
  TRLFont menor = fonte;
  menor.Height = tamanho;
  const int fm = fontes.Indice(menor);
  linhas(fm, fontes.Moldar(fm, texto), escolhidas);
}

}  // namespace

void TRLLabel::Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const {
  const int f = fontes.Indice(Font);
  const auto corrida = fontes.Moldar(f, Caption);
  ExigirGlifos(*this, *corrida, Caption);
  double l = x0 + Left, w = Width;
  const double t = y0 + Top, h = Height;
  if (!Fixed) {
    l = PosicaoX(Alignment, l, w, corrida->Avanco);
    w = corrida->Avanco;
  }
  if (!Transparent) page.Itens.emplace_back(TRLItemCaixa{{l, t, w, h}, Color, true, 0});
  const TRLRetangulo caixa{l, t, w, h};
  if (Fixed) {
    Encaixar(page, fontes, *this, Font, Caption, Alignment, caixa);
    return;
  }
  AdicionarTexto(page, f, {corrida, 0, corrida->Glifos.size()}, l, t + fontes.Get(f).Ascendente, Font.Color, caixa,
                 false);
}

void TRLMemo::SetText(const std::u16string& text) {
  Lines.clear();
  std::u16string linha;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      Lines.push_back(linha);
      linha.clear();
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    } else {
      linha.push_back(c);
    }
  }
  if (!linha.empty()) Lines.push_back(linha);
}

std::u16string TRLMemo::Text() const {
  std::u16string r;
  for (const auto& l : Lines) r += l + u"\r\n";
  return r;
}

namespace {

// Breaks a run at blanks to the width; a word wider than the width is broken where it must.
TTrechos Quebrar(const TRLCorrida& c, double Width) {
  const size_t n = c.Glifos.size();
  if (Width <= 0 || c.Avanco <= Width + kFolga || n == 0) return {{0, n}};
  TTrechos linhas;
  size_t ini = 0;
  while (ini < n) {
    if (Inicio(c, n) - Inicio(c, ini) <= Width + kFolga) {
      linhas.emplace_back(ini, n);
      break;
    }
    size_t fim = ini;
    while (fim < n && Inicio(c, fim + 1) - Inicio(c, ini) <= Width + kFolga) ++fim;
    size_t corte = 0;
    for (size_t i = fim; i > ini; --i)
      if (Branco(c, i)) {
        corte = i;
        break;
      }
    if (corte == 0) corte = std::max(fim, ini + 1);
    size_t f2 = corte;
    while (f2 > ini && Branco(c, f2 - 1)) --f2;
    linhas.emplace_back(ini, f2);
    ini = corte;
    while (ini < n && Branco(c, ini)) ++ini;
  }
  return linhas;
}

// A memo's lines at one step of fitting it: the font, the lines and the height they take.
struct TDisposicao {
  int Fonte = 0;
  std::vector<TLinha> Linhas;
  double Altura = 0;
};

// The memo's paragraphs shaped at its own size; a character the fonts lack is refused.
std::vector<std::shared_ptr<const TRLCorrida>> Paragrafos(const TRLMemo& m, TRLFontes& fontes) {
  const int f = fontes.Indice(m.Font);
  std::vector<std::shared_ptr<const TRLCorrida>> r;
  r.reserve(m.Lines.size());
  for (const std::u16string& p : m.Lines) {
    r.push_back(fontes.Moldar(f, p));
    ExigirGlifos(m, *r.back(), p);
  }
  return r;
}

// The memo's lines with its type `reducao` pixels smaller (never below the smallest legible size)
// and broken `condensa` times as wide as its box. Lines that will be condensed are broken as evenly
// as they can be, so that they condense as little as their number allows.
TDisposicao Dispor(const TRLMemo& m, TRLFontes& fontes, double reducao, double condensa, bool seguidas = false) {
  TRLFont fonte = m.Font;
  fonte.Height = std::max(std::min(m.Font.Height, RLAlturaMinima), m.Font.Height - reducao);
  TDisposicao d;
  d.Fonte = fontes.Indice(fonte);
  const double largura = m.Width * condensa;
  std::vector<std::u16string> juntas;
  if (seguidas && m.Continuo) {
    juntas.emplace_back();
    for (const std::u16string& l : m.Lines)
      if (!Trim(l).empty()) juntas.back() += (juntas.back().empty() ? u"" : u" ") + l;
  }
  for (const std::u16string& paragrafo : seguidas && m.Continuo ? juntas : m.Lines) {
    const auto c = fontes.Moldar(d.Fonte, paragrafo);
    TTrechos linhas = Quebrar(*c, largura);
    if (condensa > 1 && linhas.size() > 1) {
      TTrechos iguais = PartirEm(*c, 0, c->Glifos.size(), linhas.size());
      double maior = 0;
      for (const auto& [g0, g1] : iguais) maior = std::max(maior, Inicio(*c, g1) - Inicio(*c, g0));
      if (iguais.size() == linhas.size() && maior <= largura + kFolga) linhas = std::move(iguais);
    }
    for (const auto& [g0, g1] : linhas) d.Linhas.push_back({c, g0, g1});
  }
  // Blank lines at the end print nothing and take no room.
  while (!d.Linhas.empty() && Palavras(*d.Linhas.back().Corrida, d.Linhas.back().G0, d.Linhas.back().G1).empty())
    d.Linhas.pop_back();
  d.Altura = static_cast<double>(d.Linhas.size()) * fontes.AlturaLinha(d.Fonte);
  return d;
}

// The steps a fixed memo takes to fit: the type smaller by quarter pixels, up to `reducao`, then
// at that the lines broken wider and condensed back into the box, a little first and at most to
// the legible floor; and where that is not enough, the same again with the lines of a continuous
// memo run on. True at the first step `cabe` (reduction, condensing, lines run on) accepts.
template <class F>
bool Encolher(double reducao, bool continuo, F&& cabe) {
  for (const bool seguidas : {false, true}) {
    if (seguidas && !continuo) break;
    for (double r = 0; r < reducao + 0.001; r += 0.25)
      if (cabe(r, 1.0, seguidas)) return true;
    for (double c = kCondensacaoMaxima; c <= 1 / RLLarguraMinima + kFolga; c += 0.05)
      if (cabe(reducao, c, seguidas)) return true;
  }
  return false;
}

// How much smaller a memo's type can get.
double Reducao(const TRLMemo& m) { return m.Font.Height - std::min(m.Font.Height, RLAlturaMinima); }

// How many lines of the smallest legible size a height holds.
double LinhasEm(const TRLMemo& m, TRLFontes& fontes, double altura) {
  const int f = fontes.Indice(m.Font);
  const double k = fontes.AlturaLinha(f) / m.Font.Height;
  return std::floor((altura + kFolgaVertical) / (k * std::min(m.Font.Height, RLAlturaMinima)));
}

std::u16string TextoDoMemo(const TRLMemo& m) {
  std::u16string r;
  for (const std::u16string& linha : m.Lines) r += (r.empty() ? u"" : u" ") + linha;
  return r;
}

// Draws the lines of a memo from (x, y), all condensed alike into the memo's width when the
// widest is wider; dono is the box the memo keeps to.
void Desenhar(const TRLMemo& m, TRLPagina& page, TRLFontes& fontes, const TDisposicao& d, double x, double y,
              const TRLRetangulo& dono) {
  const double asc = fontes.Get(d.Fonte).Ascendente;
  const double lh = fontes.AlturaLinha(d.Fonte);
  std::vector<TLinha> linhas = d.Linhas;
  double maior = 0;
  for (TLinha& l : linhas) {
    while (l.G1 > l.G0 && Branco(*l.Corrida, l.G1 - 1)) --l.G1;
    maior = std::max(maior, l.Largura());
  }
  const double escala = m.Fixed && maior > m.Width + kFolga ? m.Width / maior : 1.0;
  for (size_t i = 0; i < linhas.size(); ++i)
    AdicionarTexto(page, d.Fonte, linhas[i], PosicaoX(m.Alignment, x, m.Width, linhas[i].Largura() * escala),
                   y + static_cast<double>(i) * lh + asc, m.Font.Color, dono, m.Fixed, escala);
}

}  // namespace

void TRLMemo::Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const {
  const double l = x0 + Left, t = y0 + Top;
  const auto paragrafos = Paragrafos(*this, fontes);
  if (Fixed && Width > 0 && !Comporta(paragrafos, Font.Height, Width, LinhasEm(*this, fontes, Height)))
    NaoCabe(*this, TextoDoMemo(*this));
  TDisposicao d = Dispor(*this, fontes, 0, 1);
  if (Fixed && Width > 0 && d.Altura > Height + kFolgaVertical &&
      !Encolher(Reducao(*this), Continuo && Lines.size() > 1, [&](double r, double c, bool seguidas) {
        d = Dispor(*this, fontes, r, c, seguidas);
        return d.Altura <= Height + kFolgaVertical;
      }))
    NaoCabe(*this, TextoDoMemo(*this));
  Desenhar(*this, page, fontes, d, l, t, {l, t, Width, Height});
}

TRLPilha::TRLPilha() = default;
TRLPilha::~TRLPilha() = default;

TRLMemo* TRLPilha::Add() {
  fItens.push_back({std::make_unique<TRLMemo>(), {}});
  fItens.back().Memo->Fixed = true;
  return fItens.back().Memo.get();
}

void TRLPilha::Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const {
  const size_t n = fItens.size();
  std::vector<TDisposicao> d(n);
  std::vector<double> topo(n), fim(n), junto(n, 0), acima(n, 0);
  double reducao = 0;
  bool continuo = false;
  for (size_t i = 0; i < n; ++i) {
    const TRLMemo& m = *fItens[i].Memo;
    continuo = continuo || (m.Continuo && m.Lines.size() > 1);
    // No memo can take more than the whole box.
    const auto paragrafos = Paragrafos(m, fontes);
    if (m.Width > 0 && !Comporta(paragrafos, m.Font.Height, m.Width, LinhasEm(m, fontes, Height)))
      NaoCabe(m, TextoDoMemo(m));
    reducao = std::max(reducao, Reducao(m));
    // A memo takes at least the room of the captions beside it, even without a text, and keeps
    // below the one above it the room of a rule drawn over it.
    for (const auto& c : fItens[i].Junto)
      if (c->Visible) {
        junto[i] = std::max(junto[i], c->Top + c->Height - m.Top);
        acima[i] = std::max(acima[i], m.Top - c->Top);
      }
  }
  // Where each memo starts and ends at one step: at its own place while the one above keeps to
  // its room, otherwise below where that one ends, as far from it as the drawing had them; and when
  // the box cannot hold them so, each right below the one above it.
  auto cabe = [&](double r, double c, bool seguidas) {
    for (size_t i = 0; i < n; ++i)
      d[i] = Dispor(*fItens[i].Memo, fontes, std::min(r, Reducao(*fItens[i].Memo)), c, seguidas);
    for (const bool juntos : {false, true}) {
      bool cresceu = false, cabem = true;
      for (size_t i = 0; i < n && cabem; ++i) {
        const TRLMemo& m = *fItens[i].Memo;
        topo[i] = m.Top;
        if (i > 0 && (cresceu || juntos)) {
          const TRLMemo& anterior = *fItens[i - 1].Memo;
          topo[i] = fim[i - 1] + std::max({0.0, m.Top - (anterior.Top + anterior.Height), acima[i]});
          if (!juntos) topo[i] = std::max(topo[i], m.Top);
        }
        fim[i] = topo[i] + std::max(d[i].Altura, junto[i]);
        cresceu = topo[i] > m.Top || fim[i] > m.Top + m.Height + kFolgaVertical;
        cabem = fim[i] <= Height + kFolgaVertical;
      }
      if (cabem) return true;
    }
    return false;
  };
  if (!cabe(0, 1, false) && !Encolher(reducao, continuo, cabe)) {
    // The memo whose text took the most room beyond what it was drawn with.
    size_t maior = 0;
    for (size_t i = 1; i < n; ++i)
      if (d[i].Altura - fItens[i].Memo->Height > d[maior].Altura - fItens[maior].Memo->Height) maior = i;
    NaoCabe(*fItens[maior].Memo, TextoDoMemo(*fItens[maior].Memo));
  }
  for (size_t i = 0; i < n; ++i) {
    const TRLMemo& m = *fItens[i].Memo;
    const double x = x0 + Left + m.Left, y = y0 + Top + topo[i];
    const double altura = topo[i] == m.Top ? std::max(m.Height, d[i].Altura) : d[i].Altura;
    Desenhar(m, page, fontes, d[i], x, y, {x, y, m.Width, altura});
    for (const auto& c : fItens[i].Junto)
      if (c->Visible) c->Preparar(page, fontes, x0 + Left, y0 + Top + topo[i] - m.Top);
  }
}

void TRLAngleLabel::Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const {
  int f = fontes.Indice(Font);
  auto corrida = fontes.Moldar(f, Caption);
  ExigirGlifos(*this, *corrida, Caption);
  if (corrida->Glifos.empty()) return;
  const double l = x0 + Left, t = y0 + Top;
  const double w = Width > 0 ? Width : fontes.AlturaLinha(f);
  // A box without a length runs to the page's foot at most.
  const double caixa = Height > 0 ? Height : std::max(0.0, page.AlturaMM * RLPixelsPorMM - t);
  TTrechos trechos{{0, corrida->Glifos.size()}};
  if (corrida->Avanco > caixa + kFolga) {
    // Condensing a page-edge text enough to fit would leave it unreadable: it is drawn smaller,
    // and rather than below the smallest legible size, on two lines side by side. The second line
    // takes room towards the page's edge, never towards the band beside it. A text two lines
    // could not hold even condensed to the floor is refused.
    if (!Comporta({corrida}, Font.Height, caixa, 2)) NaoCabe(*this, Caption);
    TRLFont menor = Font;
    menor.Height = Font.Height * caixa / corrida->Avanco;
    const TTrechos partes = PartirEm(*corrida, 0, corrida->Glifos.size(), 2);
    if (menor.Height < std::min(Font.Height, RLAlturaMinima) && partes.size() == 2) {
      double maior = 0;
      for (const auto& [g0, g1] : partes) maior = std::max(maior, Inicio(*corrida, g1) - Inicio(*corrida, g0));
      const double k = fontes.AlturaLinha(f) / Font.Height;
      const double duas = Quarto(std::min({Font.Height, Font.Height * caixa / maior, (l + w) / (2 * k)}));
      if (duas > menor.Height) {
        menor.Height = duas;
        trechos = partes;
      }
    }
    f = fontes.Indice(menor);
    corrida = fontes.Moldar(f, Caption);
  }
  const double lh = fontes.AlturaLinha(f);
  const double h = Height > 0 ? Height : std::min(caixa, corrida->Avanco);
  const double bloco = lh * static_cast<double>(trechos.size());
  // One line is centred across the box; two end at its right edge.
  const double esquerda = trechos.size() == 1 ? l + (w - lh) / 2 : l + w - bloco;
  const TRLRetangulo dono{std::min(l, esquerda), t, std::max(w, bloco), h};
  for (size_t i = 0; i < trechos.size(); ++i) {
    const TLinha linha{corrida, trechos[i].first, trechos[i].second};
    // Turned text runs upwards from its origin: the line's first glyph sits at the bottom end.
    page.Itens.emplace_back(TRLItemTexto{f, corrida, static_cast<int>(linha.G0), static_cast<int>(linha.G1),
                                         esquerda + static_cast<double>(i) * lh + fontes.Get(f).Ascendente,
                                         t + (h + linha.Largura()) / 2 + Inicio(*corrida, linha.G0), Font.Color, true,
                                         1.0, dono, Height > 0});
  }
}

void TRLDraw::Preparar(TRLPagina& page, TRLFontes&, double x0, double y0) const {
  const double l = x0 + Left, t = y0 + Top;
  switch (Kind) {
    case TKind::dkHorizontal:
      page.Itens.emplace_back(TRLItemLinha{l, t + Height / 2, l + Width, t + Height / 2, PenWidth, Dotted, Color});
      break;
    case TKind::dkVertical:
      page.Itens.emplace_back(TRLItemLinha{l + Width / 2, t, l + Width / 2, t + Height, PenWidth, Dotted, Color});
      break;
    case TKind::dkRectangle:
      page.Itens.emplace_back(TRLItemCaixa{{l + PenWidth / 2, t + PenWidth / 2, Width - PenWidth, Height - PenWidth},
                                           Color, false, PenWidth});
      break;
  }
}

void TRLImage::Preparar(TRLPagina& page, TRLFontes&, double x0, double y0) const {
  if (!Picture) return;
  const double iw = Picture->Width(), ih = Picture->Height();
  double w = iw, h = ih;
  if (Scaled) {
    const double s = std::min(Width / iw, Height / ih);
    w = iw * s;
    h = ih * s;
  }
  double l = x0 + Left, t = y0 + Top;
  if (Center) {
    l += (Width - w) / 2;
    t += (Height - h) / 2;
  }
  if (w <= 0 || h <= 0) return;
  page.Itens.emplace_back(TRLItemImagem{Picture, {l, t, w, h}});
}

std::vector<int> RLBarrasI25(const std::u16string& texto, int largo) {
  static const char* const kPadroes[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                           "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
  std::string digitos;
  for (char16_t c : texto)
    if (c >= u'0' && c <= u'9') digitos.push_back(static_cast<char>(c));
  if (digitos.size() % 2 != 0) digitos.insert(digitos.begin(), '0');
  // Kept with its page for the document's life: room for the start, five of each digit, the stop.
  std::vector<int> r;
  r.reserve(4 + digitos.size() * 5 + 3);
  r.assign({1, 1, 1, 1});
  for (size_t i = 0; i < digitos.size(); i += 2) {
    const char* barras = kPadroes[digitos[i] - '0'];
    const char* espacos = kPadroes[digitos[i + 1] - '0'];
    for (int k = 0; k < 5; ++k) {
      r.push_back(barras[k] == 'w' ? largo : 1);
      r.push_back(espacos[k] == 'w' ? largo : 1);
    }
  }
  r.insert(r.end(), {largo, 1, 1});
  return r;
}

void TRLBarcode::Preparar(TRLPagina& page, TRLFontes&, double x0, double y0) const {
  const int largo = std::max(2, static_cast<int>(std::lround(Ratio)));
  TRLItemBarras b;
  b.Elementos = RLBarrasI25(Caption, largo);
  b.Modulos = 0;
  for (int e : b.Elementos) b.Modulos += e;
  const double ml = MarginLeftMM * RLPixelsPorMM, mr = MarginRightMM * RLPixelsPorMM;
  b.Area = {x0 + Left + ml, y0 + Top, std::max(0.0, Width - ml - mr), Height};
  page.Itens.emplace_back(std::move(b));
}

// ---- Bands and report ----

void TRLBand::BringToFront(const TRLControl* c) {
  auto it = std::find_if(fControles.begin(), fControles.end(), [c](const auto& p) { return p.get() == c; });
  if (it == fControles.end()) return;
  auto guardado = std::move(*it);
  fControles.erase(it);
  fControles.push_back(std::move(guardado));
}

TRLReport::TRLReport() = default;
TRLReport::~TRLReport() = default;

TRLBand* TRLReport::AddBand() {
  fBandas.push_back(std::make_unique<TRLBand>());
  return fBandas.back().get();
}

std::unique_ptr<TRLDocumento> TRLReport::Preparar(TRLSaida* saida) {
  bool imprimir = true;
  if (OnBeforePrint) OnBeforePrint(imprimir);
  if (!imprimir) return nullptr;
  int total = 0;
  if (OnDataCount) OnDataCount(total);

  auto fontes = std::make_shared<TRLFontes>();
  auto doc = std::make_unique<TRLDocumento>(fontes, saida);
  const double topo = MarginTopMM * RLPixelsPorMM;
  const double base = (PageHeightMM - MarginBottomMM) * RLPixelsPorMM;
  TRLPagina* pagina = nullptr;
  double y = topo;

  auto novaPagina = [&]() {
    pagina = &doc->NovaPagina(PageWidthMM, PageHeightMM);
    y = topo;
    for (const auto& c : fPagina.Controls())
      if (c->Visible) c->Preparar(*pagina, *fontes, 0, 0);
  };
  auto imprimirBanda = [&](TRLBand& banda) {
    for (const auto& c : banda.Controls())
      if (c->Visible) c->Preparar(*pagina, *fontes, banda.Left, y);
    y += banda.Height;
  };

  for (int registro = 1;; ++registro) {
    bool fim = false;
    TRLRecordAction acao = TRLRecordAction::raUseIt;
    if (OnDataRecord) {
      OnDataRecord(registro, 1, fim, acao);
    } else {
      fim = registro > total;
    }
    if (fim) break;
    if (acao != TRLRecordAction::raUseIt) continue;

    for (size_t i = 0; i < fBandas.size(); ++i) {
      TRLBand& banda = *fBandas[i];
      if (!banda.Visible) continue;
      bool imprimeBanda = true;
      if (banda.BeforePrint) banda.BeforePrint(imprimeBanda);
      if (!imprimeBanda || !banda.Visible) continue;
      if (banda.AlignToBottom) {
        double bloco = banda.Height;
        for (size_t j = i + 1; j < fBandas.size() && fBandas[j]->AlignToBottom; ++j)
          if (fBandas[j]->Visible) bloco += fBandas[j]->Height;
        if (!pagina || y > base - bloco + kFolga) novaPagina();
        y = std::max(y, base - bloco);
      } else if (!pagina || (y + banda.Height > base + kFolga && y > topo + kFolga)) {
        novaPagina();
      }
      imprimirBanda(banda);
    }
  }
  if (!pagina) novaPagina();
  doc->Concluir();
  return doc;
}

// ---- Prepared document ----

std::u16string RLTextoDosGlifos(const TRLCorrida& c, int g0, int g1) {
  std::u16string r;
  const size_t fim = std::min(static_cast<size_t>(std::max(g1, 0)), c.Texto.size());
  for (size_t i = static_cast<size_t>(std::max(g0, 0)); i < fim; ++i) {
    const char32_t u = c.Texto[i];
    if (u >= 0x10000) {
      r.push_back(static_cast<char16_t>(0xD800 + ((u - 0x10000) >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + ((u - 0x10000) & 0x3FF)));
    } else {
      r.push_back(static_cast<char16_t>(u));
    }
  }
  return r;
}

TRLDocumento::TRLDocumento(std::shared_ptr<TRLFontes> fontes, TRLSaida* saida)
    : fFontes(std::move(fontes)), fSaida(saida), fContagem(std::make_shared<TRLContagem>()) {}
TRLDocumento::~TRLDocumento() = default;

double TRLDocumento::PageWidthMM(int i) const { return Pagina(i).LarguraMM; }
double TRLDocumento::PageHeightMM(int i) const { return Pagina(i).AlturaMM; }
int TRLDocumento::PaginasRetidas() const { return fContagem->Maximo; }

TRLPagina& TRLDocumento::NovaPagina(double larguraMM, double alturaMM) {
  // The pages of a report are alike: a page is given room for as many items as the one before it
  // holds, instead of growing by doubling to up to twice that and moving its items on the way.
  if (!fPaginas.empty()) fItensDaAnterior = fPaginas.back()->Itens.size();
  if (fSaida && !fPaginas.empty()) {
    std::shared_ptr<const TRLPagina> completa = std::move(fPaginas.back());
    fPaginas.clear();
    fSaida->Pagina(*this, std::move(completa));
  }
  fPaginas.push_back(std::make_shared<TRLPagina>(fContagem));
  ++fFeitas;
  TRLPagina& pagina = *fPaginas.back();
  pagina.LarguraMM = larguraMM;
  pagina.AlturaMM = alturaMM;
  pagina.Itens.reserve(fItensDaAnterior);
  return pagina;
}

void TRLDocumento::Concluir() {
  if (!fSaida) return;
  if (!fPaginas.empty()) {
    std::shared_ptr<const TRLPagina> ultima = std::move(fPaginas.back());
    fPaginas.clear();
    fSaida->Pagina(*this, std::move(ultima));
  }
  fSaida->Fim(*this);
}

void TRLDocumento::Enviar(TRLSaida& saida) const {
  for (const auto& p : fPaginas) saida.Pagina(*this, p);
  saida.Fim(*this);
}

namespace {
// A rectangle into an element's four coordinates.
void Copia(const TRLRetangulo& r, double& x, double& y, double& w, double& h) {
  x = r.X;
  y = r.Y;
  w = r.W;
  h = r.H;
}
}  // namespace

std::vector<TRLElementoPagina> RLElementos(const TRLDocumento& doc, int pagina) {
  using TTipo = TRLElementoPagina::TTipo;
  std::vector<TRLElementoPagina> r;
  for (const TRLItem& item : doc.Pagina(pagina).Itens) {
    TRLElementoPagina e;
    if (const auto* t = std::get_if<TRLItemTexto>(&item)) {
      const TRLFontes::Fonte& f = doc.Fontes().Get(t->Fonte);
      const double ini = Inicio(*t->Corrida, static_cast<size_t>(t->G0));
      const double fim = Inicio(*t->Corrida, static_cast<size_t>(t->G1));
      e.Tipo = TTipo::Texto;
      e.Texto = RLTextoDosGlifos(*t->Corrida, t->G0, t->G1);
      e.Tamanho = f.Tamanho;
      e.Escala = t->Escala;
      e.Girado = t->Girado;
      e.Simbolo = f.Simbolo;
      // Arial's capitals stand 0.72 em high, its descenders 0.21 em deep; a text without
      // descenders ends on its baseline.
      bool desce = false;
      for (char16_t c : e.Texto)
        if (std::u16string_view(u"gjpqyçQ,;()[]{}|/@$_").find(c) != std::u16string_view::npos) desce = true;
      const double altura = (0.75 + (desce ? 0.21 : 0.02)) * f.Tamanho;
      if (t->Girado) {
        e.X = t->X - 0.75 * f.Tamanho;
        e.Y = t->Y - fim;
        e.W = altura;
        e.H = fim - ini;
      } else {
        e.X = t->X + ini * t->Escala;
        e.Y = t->Y - 0.75 * f.Tamanho;
        e.W = (fim - ini) * t->Escala;
        e.H = altura;
      }
      e.Contido = t->Contido;
      Copia(t->Dono, e.DonoX, e.DonoY, e.DonoW, e.DonoH);
    } else if (const auto* l = std::get_if<TRLItemLinha>(&item)) {
      e.Tipo = TTipo::Regra;
      e.X = std::min(l->X0, l->X1);
      e.Y = std::min(l->Y0, l->Y1);
      e.W = std::abs(l->X1 - l->X0);
      e.H = std::abs(l->Y1 - l->Y0);
    } else if (const auto* c = std::get_if<TRLItemCaixa>(&item); c && !c->Preenchida) {
      e.Tipo = TTipo::Moldura;
      Copia(c->R, e.X, e.Y, e.W, e.H);
    } else if (const auto* im = std::get_if<TRLItemImagem>(&item)) {
      e.Tipo = TTipo::Imagem;
      Copia(im->R, e.X, e.Y, e.W, e.H);
    } else if (const auto* b = std::get_if<TRLItemBarras>(&item)) {
      e.Tipo = TTipo::Barras;
      Copia(b->Area, e.X, e.Y, e.W, e.H);
    } else {
      continue;
    }
    r.push_back(std::move(e));
  }
  return r;
}

}  // namespace tavro
