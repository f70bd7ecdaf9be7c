#include "print/report/rlreport.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "print/report/rlinterno.h"

namespace tavro {

namespace {

constexpr double kFolga = 0.01;
// A fixed label whose text is at most this much wider than its box is condensed to fit instead of
// cut: the layouts were drawn with the integer glyph advances of a hinted screen font, a few per
// cent narrower than true advances, and a digitable line or an amount must never lose a digit.
constexpr double kCondensacaoMaxima = 1.15;
// The smallest character height a text is shrunk to so that it keeps to its box: 8 px, 6 points,
// still read without effort on paper.
constexpr double kAlturaMinima = 8;

std::u16string ParaUtf16(const std::u32string& s, size_t ini, size_t fim) {
  std::u16string r;
  r.reserve(fim - ini);
  for (size_t i = ini; i < fim; ++i) {
    const char32_t c = s[i];
    if (c >= 0x10000) {
      r.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      r.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      r.push_back(static_cast<char16_t>(c));
    }
  }
  return r;
}

// A reduced type size, down to a quarter pixel: a document keeps few sizes of each font.
double Quarto(double altura) { return std::floor(altura * 4) / 4; }

// Where glyph i of a run starts and ends.
double Inicio(const TRLCorrida& c, size_t i) { return i < c.Glifos.size() ? c.Glifos[i].X : c.Avanco; }

// Adds one line of text with its left end at x and its baseline at y, condensed by escala; with a
// clip box, only the glyphs that reach into the box are kept, and the box cuts the ones on its
// edges. dono is the box of the element that places it, contido whether the text must keep to it.
void AdicionarTexto(TRLPagina& page, int fonte, const std::shared_ptr<const TRLCorrida>& corrida, double x, double y,
                    uint32_t cor, const TRLRetangulo* recorte, const TRLRetangulo& dono, bool contido,
                    double escala = 1.0) {
  const int n = static_cast<int>(corrida->Glifos.size());
  if (n == 0) return;
  TRLItemTexto t{fonte, corrida, 0, n, x, y, cor, false, escala, false, {0, 0, 0, 0}, dono, contido};
  if (recorte) {
    t.Recorte = true;
    t.Caixa = *recorte;
    while (t.G0 < n && x + Inicio(*corrida, static_cast<size_t>(t.G0) + 1) <= recorte->X) ++t.G0;
    while (t.G1 > t.G0 && x + Inicio(*corrida, static_cast<size_t>(t.G1) - 1) >= recorte->X + recorte->W) --t.G1;
    if (t.G0 >= t.G1) return;
  }
  page.Itens.emplace_back(std::move(t));
}

// The blank that splits a run into two lines with the longer of them shortest, and the two
// lines; false for a run without a blank between words.
bool Partir(const TRLCorrida& c, std::u16string& primeira, std::u16string& segunda) {
  const std::u32string& s = c.Texto;
  const size_t n = s.size();
  double menor = 0;
  size_t fimPrimeira = 0, inicioSegunda = 0;
  for (size_t i = 1; i + 1 < n; ++i) {
    if (s[i] != U' ' || s[i - 1] == U' ') continue;
    size_t b = i;
    while (b < n && s[b] == U' ') ++b;
    if (b == n) break;
    const double maior = std::max(Inicio(c, i), c.Avanco - Inicio(c, b));
    if (fimPrimeira == 0 || maior < menor) {
      menor = maior;
      fimPrimeira = i;
      inicioSegunda = b;
    }
  }
  if (fimPrimeira == 0) return false;
  size_t a = 0;
  while (a < fimPrimeira && s[a] == U' ') ++a;
  primeira = ParaUtf16(s, a, fimPrimeira);
  segunda = ParaUtf16(s, inicioSegunda, n);
  return true;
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
// condensing a little, then smaller down to the smallest legible size, then on two lines when
// the box is high enough for them at that size, and as a last resort at the smallest size,
// condensed as far as it must be.
void Encaixar(TRLPagina& page, TRLFontes& fontes, const TRLFont& fonte, const std::u16string& texto, TRLAlign a,
              const TRLRetangulo& caixa) {
  const double w = caixa.W;
  if (w <= 0) return;
  auto linha = [&](int f, const std::u16string& t, double topo) {
    const auto c = fontes.Moldar(f, t);
    const double escala = c->Avanco > w + kFolga ? w / c->Avanco : 1.0;
    AdicionarTexto(page, f, c, PosicaoX(a, caixa.X, w, c->Avanco * escala), topo + fontes.Get(f).Ascendente,
                   fonte.Color, nullptr, caixa, true, escala);
  };
  const int f = fontes.Indice(fonte);
  const auto corrida = fontes.Moldar(f, texto);
  if (corrida->Avanco <= w * kCondensacaoMaxima) {
    linha(f, texto, caixa.Y);
    return;
  }
  const double minimo = std::min(fonte.Height, kAlturaMinima);
  TRLFont menor = fonte;
  menor.Height = Quarto(fonte.Height * w * kCondensacaoMaxima / corrida->Avanco);
  if (menor.Height >= minimo) {
    linha(fontes.Indice(menor), texto, caixa.Y);
    return;
  }
  const double k = fontes.AlturaLinha(f) / fonte.Height;
  std::u16string primeira, segunda;
  if (2 * k * minimo <= caixa.H && Partir(*corrida, primeira, segunda)) {
    const double maior = std::max(fontes.Moldar(f, primeira)->Avanco, fontes.Moldar(f, segunda)->Avanco);
    menor.Height = std::max(minimo, Quarto(std::min({fonte.Height, caixa.H / (2 * k),
                                                     fonte.Height * w * kCondensacaoMaxima / maior})));
    const int f2 = fontes.Indice(menor);
    linha(f2, primeira, caixa.Y);
    linha(f2, segunda, caixa.Y + fontes.AlturaLinha(f2));
    return;
  }
  menor.Height = minimo;
  linha(fontes.Indice(menor), texto, caixa.Y);
}

}  // namespace

void TRLLabel::Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const {
  const int f = fontes.Indice(Font);
  const auto corrida = fontes.Moldar(f, Caption);
  double l = x0 + Left, w = Width;
  const double t = y0 + Top, h = Height;
  if (!Fixed) {
    l = PosicaoX(Alignment, l, w, corrida->Avanco);
    w = corrida->Avanco;
  }
  if (!Transparent) page.Itens.emplace_back(TRLItemCaixa{{l, t, w, h}, Color, true, 0});
  const TRLRetangulo caixa{l, t, w, h};
  if (Fixed) {
    Encaixar(page, fontes, Font, Caption, Alignment, caixa);
    return;
  }
  AdicionarTexto(page, f, corrida, l, t + fontes.Get(f).Ascendente, Font.Color, nullptr, caixa, false);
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

// Breaks every line at blanks to the width; a word wider than the width is broken where it must.
std::vector<std::u16string> Quebrar(TRLFontes& fontes, int f, const std::vector<std::u16string>& Lines, double Width) {
  std::vector<std::u16string> linhas;
  for (const std::u16string& original : Lines) {
    const auto corrida = fontes.Moldar(f, original);
    const std::u32string& s = corrida->Texto;
    if (Width <= 0 || corrida->Avanco <= Width + kFolga || s.empty()) {
      linhas.push_back(original);
      continue;
    }
    const size_t n = s.size();
    size_t ini = 0;
    while (ini < n) {
      if (Inicio(*corrida, n) - Inicio(*corrida, ini) <= Width + kFolga) {
        linhas.push_back(ParaUtf16(s, ini, n));
        break;
      }
      size_t fim = ini;
      while (fim < n && Inicio(*corrida, fim + 1) - Inicio(*corrida, ini) <= Width + kFolga) ++fim;
      size_t corte = std::u32string::npos;
      for (size_t i = fim; i > ini; --i)
        if (s[i] == U' ') {
          corte = i;
          break;
        }
      if (corte == std::u32string::npos) corte = std::max(fim, ini + 1);
      size_t f2 = corte;
      while (f2 > ini && s[f2 - 1] == U' ') --f2;
      linhas.push_back(ParaUtf16(s, ini, f2));
      ini = corte;
      while (ini < n && s[ini] == U' ') ++ini;
    }
  }
  return linhas;
}

}  // namespace

void TRLMemo::Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const {
  int f = fontes.Indice(Font);
  const double l = x0 + Left, t = y0 + Top;
  const TRLRetangulo caixa{l, t, Width, Height};
  // The width the lines are broken to; a fixed memo condenses them to its own.
  double largura = Width;
  std::vector<std::u16string> linhas = Quebrar(fontes, f, Lines, largura);
  auto cabem = [&](int fonte, size_t n) {
    return n == 0 || static_cast<double>(n - 1) * fontes.AlturaLinha(fonte) + fontes.Get(fonte).Ascendente <=
                         Height + 0.5;
  };
  if (Fixed && Width > 0 && !cabem(f, linhas.size())) {
    // Lines that would fall below the box are kept by a smaller type, down to the smallest
    // legible size, and at that size by lines condensed a little.
    const double minimo = std::min(Font.Height, kAlturaMinima);
    TRLFont menor = Font;
    for (menor.Height = Font.Height - 0.25; menor.Height >= minimo - 0.001; menor.Height -= 0.25) {
      f = fontes.Indice(menor);
      linhas = Quebrar(fontes, f, Lines, largura);
      if (cabem(f, linhas.size())) break;
    }
    if (!cabem(f, linhas.size())) {
      // At the smallest size the lines are broken wider and condensed back into the box, a
      // little first and as far as they must at last, so that no word is lost; only lines the
      // text itself breaks (instructions longer than their box) can still be left out.
      menor.Height = minimo;
      f = fontes.Indice(menor);
      for (double condensa = kCondensacaoMaxima;; condensa += 0.15) {
        largura = Width * condensa;
        linhas = Quebrar(fontes, f, Lines, largura);
        if (cabem(f, linhas.size()) || linhas.size() <= Lines.size() || condensa > 4) break;
      }
    }
  }
  const double asc = fontes.Get(f).Ascendente;
  const double lh = fontes.AlturaLinha(f);
  for (size_t i = 0; i < linhas.size(); ++i) {
    const double topo = t + static_cast<double>(i) * lh;
    // A line whose baseline falls below a fixed box would show at most the tops of its letters.
    if (Fixed && topo + asc > t + Height + 0.5) break;
    std::u16string texto = linhas[i];
    while (!texto.empty() && texto.back() == u' ') texto.pop_back();
    const auto corrida = fontes.Moldar(f, texto);
    const double escala = Fixed && corrida->Avanco > Width + kFolga && corrida->Avanco <= largura + kFolga
                              ? Width / corrida->Avanco
                              : 1.0;
    const double x = PosicaoX(Alignment, l, Width, corrida->Avanco * escala);
    const bool corta = Fixed && (topo + lh > t + Height + 0.5 || corrida->Avanco * escala > Width + kFolga);
    AdicionarTexto(page, f, corrida, x, topo + asc, Font.Color, corta ? &caixa : nullptr, caixa, Fixed, escala);
  }
}

void TRLAngleLabel::Preparar(TRLPagina& page, TRLFontes& fontes, double x0, double y0) const {
  int f = fontes.Indice(Font);
  auto corrida = fontes.Moldar(f, Caption);
  if (corrida->Glifos.empty()) return;
  const double l = x0 + Left, t = y0 + Top;
  const double w = Width > 0 ? Width : fontes.AlturaLinha(f);
  std::vector<std::shared_ptr<const TRLCorrida>> linhas{corrida};
  if (Height > 0 && corrida->Avanco > Height + kFolga) {
    // Condensing a page-edge text enough to fit would leave it unreadable: it is drawn smaller,
    // and rather than below the smallest legible size, on two lines side by side. The second line
    // takes room towards the page's edge, never towards the band beside it.
    TRLFont menor = Font;
    menor.Height = Font.Height * Height / corrida->Avanco;
    std::u16string primeira, segunda;
    if (menor.Height < std::min(Font.Height, kAlturaMinima) && Partir(*corrida, primeira, segunda)) {
      const double maior = std::max(fontes.Moldar(f, primeira)->Avanco, fontes.Moldar(f, segunda)->Avanco);
      const double k = fontes.AlturaLinha(f) / Font.Height;
      const double duas = Quarto(std::min({Font.Height, Font.Height * Height / maior, (l + w) / (2 * k)}));
      if (duas > menor.Height) {
        menor.Height = duas;
        f = fontes.Indice(menor);
        linhas = {fontes.Moldar(f, primeira), fontes.Moldar(f, segunda)};
      } else {
        f = fontes.Indice(menor);
        linhas = {fontes.Moldar(f, Caption)};
      }
    } else {
      f = fontes.Indice(menor);
      linhas = {fontes.Moldar(f, Caption)};
    }
  }
  const double lh = fontes.AlturaLinha(f);
  const double h = Height > 0 ? Height : linhas[0]->Avanco;
  const double bloco = lh * static_cast<double>(linhas.size());
  // One line is centred across the box; two end at its right edge.
  const double esquerda = linhas.size() == 1 ? l + (w - lh) / 2 : l + w - bloco;
  const TRLRetangulo dono{std::min(l, esquerda), t, std::max(w, bloco), h};
  for (size_t i = 0; i < linhas.size(); ++i) {
    TRLItemTexto it{f,
                    linhas[i],
                    0,
                    static_cast<int>(linhas[i]->Glifos.size()),
                    esquerda + static_cast<double>(i) * lh + fontes.Get(f).Ascendente,
                    t + (h + linhas[i]->Avanco) / 2,
                    Font.Color,
                    true,
                    1.0,
                    false,
                    {0, 0, 0, 0},
                    dono,
                    Height > 0};
    page.Itens.emplace_back(std::move(it));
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
  std::vector<int> r = {1, 1, 1, 1};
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

std::unique_ptr<TRLDocumento> TRLReport::Preparar() {
  bool imprimir = true;
  if (OnBeforePrint) OnBeforePrint(imprimir);
  if (!imprimir) return nullptr;
  int total = 0;
  if (OnDataCount) OnDataCount(total);

  auto fontes = std::make_shared<TRLFontes>();
  auto doc = std::make_unique<TRLDocumento>(fontes);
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
  return doc;
}

// ---- Prepared document ----

TRLDocumento::TRLDocumento(std::shared_ptr<TRLFontes> fontes) : fFontes(std::move(fontes)) {}
TRLDocumento::~TRLDocumento() = default;

double TRLDocumento::PageWidthMM(int i) const { return Pagina(i).LarguraMM; }
double TRLDocumento::PageHeightMM(int i) const { return Pagina(i).AlturaMM; }

TRLPagina& TRLDocumento::NovaPagina(double larguraMM, double alturaMM) {
  fPaginas.push_back(std::make_unique<TRLPagina>());
  fPaginas.back()->LarguraMM = larguraMM;
  fPaginas.back()->AlturaMM = alturaMM;
  return *fPaginas.back();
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
      e.Texto = ParaUtf16(t->Corrida->Texto, static_cast<size_t>(t->G0), static_cast<size_t>(t->G1));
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
