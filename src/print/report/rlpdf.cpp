// Prepared pages written as a PDF by hand, as they come: each page written and given back when the
// next one is made, each face the document draws embedded once at the end with only the glyphs it
// drew, each picture embedded once, what every page draws alike written once as forms that each
// page paints, every stream compressed (and encrypted, for a password). Of the file's end only the
// cross-reference (a few bytes an object), the pages' numbers and the glyphs used are kept. The
// pages come out as the drawing library painted them: the same glyphs at the same places
// (advances truncated to thousandths of an em, as its PDFs have them), the same rules, bars and
// pictures; an accent no precomposed letter has is the outline of its glyph, so that the text
// reads back as typed.

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <unordered_map>

#include "print/report/rlcifra.h"
#include "print/report/rlinterno.h"
#include "print/report/rltruetype.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

constexpr double kPt = 72.0 / 96.0;

// A number as the content streams write it: fixed, at most six decimals, no trailing zeros.
void Num(std::string& s, double v) {
  if (std::abs(v) < 5e-7) v = 0;
  char buf[48];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
  char* fim = r.ptr;
  if (std::find(buf, fim, '.') != fim) {
    while (fim[-1] == '0') --fim;
    if (fim[-1] == '.') --fim;
  }
  s.append(buf, fim);
}

void Nums(std::string& s, std::initializer_list<double> vs) {
  for (double v : vs) {
    Num(s, v);
    s.push_back(' ');
  }
}

void Int(std::string& s, long long v) {
  char buf[24];
  s.append(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// Deflate with one state for the whole document: a state is a quarter of a megabyte that each
// stream would otherwise allocate and clear again.
class Compressor {
 public:
  Compressor() {
    if (deflateInit(&fZ, Z_DEFAULT_COMPRESSION) != Z_OK) throw Exception(ZuvoStr(u"Falha ao gerar a impressão: compressão"));
  }
  ~Compressor() { deflateEnd(&fZ); }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  const std::string& operator()(const std::string& dados) {
    deflateReset(&fZ);
    fSaida.resize(deflateBound(&fZ, static_cast<uLong>(dados.size())));
    fZ.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dados.data()));
    fZ.avail_in = static_cast<uInt>(dados.size());
    fZ.next_out = reinterpret_cast<Bytef*>(fSaida.data());
    fZ.avail_out = static_cast<uInt>(fSaida.size());
    if (deflate(&fZ, Z_FINISH) != Z_STREAM_END) throw Exception(ZuvoStr(u"Falha ao gerar a impressão: compressão"));
    fSaida.resize(fSaida.size() - fZ.avail_out);
    return fSaida;
  }

 private:
  z_stream fZ{};
  std::string fSaida;
};

// The bytes of a PDF text string: as they are when printable ASCII, otherwise UTF-16BE with its
// byte-order mark.
std::string BytesDoTexto(const std::u16string& s) {
  bool ascii = true;
  for (char16_t c : s) ascii = ascii && c >= 0x20 && c < 0x7F;
  std::string r;
  if (ascii) {
    for (char16_t c : s) r.push_back(static_cast<char>(c));
    return r;
  }
  r = "\xFE\xFF";
  for (char16_t c : s) {
    r.push_back(static_cast<char>(c >> 8));
    r.push_back(static_cast<char>(c & 0xFF));
  }
  return r;
}

void AcrescentaUtf16(std::u16string& s, char32_t c) {
  if (c < 0x10000) {
    s.push_back(static_cast<char16_t>(c));
    return;
  }
  s.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
  s.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
}

std::string Hex(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string r = "<";
  for (const char c : bytes) {
    r.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
    r.push_back(kHex[static_cast<unsigned char>(c) & 0xF]);
  }
  return r + ">";
}

// The number of components of a JPEG, from its frame header.
int ComponentesJpeg(const std::string& j) {
  for (size_t i = 2; i + 9 < j.size();) {
    if (static_cast<uint8_t>(j[i]) != 0xFF) return 0;
    const uint8_t m = static_cast<uint8_t>(j[i + 1]);
    if (m == 0xD8 || (m >= 0xD0 && m <= 0xD7) || m == 0x01) {
      i += 2;
      continue;
    }
    const size_t tamanho = (static_cast<uint8_t>(j[i + 2]) << 8) | static_cast<uint8_t>(j[i + 3]);
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) return static_cast<uint8_t>(j[i + 9]);
    i += 2 + tamanho;
  }
  return 0;
}

// What an item paints, for telling whether two items may be painted in either order: the same
// opaque colour over the same colour gives the same page whichever comes first; a picture or
// another colour does not.
struct Caixa {
  double x0, y0, x1, y1;
  bool Tinta;  // one colour, no picture
  uint32_t Cor;
};

bool Conflita(const Caixa& a, const Caixa& b) {
  if (a.Tinta && b.Tinta && a.Cor == b.Cor) return false;
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The glyphs a text item draws and the characters they stand for, compared by what they are: a
// run shaped again (the first one given back between two pages) draws the same.
bool MesmosGlifos(const TRLItemTexto& a, const TRLItemTexto& b) {
  if (a.G1 - a.G0 != b.G1 - b.G0) return false;
  if (a.Corrida == b.Corrida && a.G0 == b.G0) return true;
  const TRLCorrida &ca = *a.Corrida, &cb = *b.Corrida;
  if (ca.Texto.empty() != cb.Texto.empty()) return false;
  for (int i = 0; i < a.G1 - a.G0; ++i) {
    const auto ia = static_cast<size_t>(a.G0 + i), ib = static_cast<size_t>(b.G0 + i);
    if (ca.Glifos[ia].Indice != cb.Glifos[ib].Indice || (!ca.Texto.empty() && ca.Texto[ia] != cb.Texto[ib])) return false;
  }
  return true;
}

// Where a text item's first glyph goes (its left end, or the bottom end of a turned one): equal
// items draw it at the same place, the rest following the font's advances.
std::pair<double, double> InicioDoTexto(const TRLItemTexto& t) {
  const double x0 = t.Corrida->Glifos[static_cast<size_t>(t.G0)].X;
  return t.Girado ? std::make_pair(t.X, t.Y - x0) : std::make_pair(t.X + x0 * t.Escala, t.Y);
}

// Whether two items are the same drawing at the same place.
bool Igual(const TRLItem& a, const TRLItem& b) {
  if (a.index() != b.index()) return false;
  if (const auto* t = std::get_if<TRLItemTexto>(&a)) {
    const auto& u = std::get<TRLItemTexto>(b);
    if (t->G1 <= t->G0 || u.G1 <= u.G0) return t->G1 - t->G0 == u.G1 - u.G0;
    return t->Fonte == u.Fonte && t->Girado == u.Girado && InicioDoTexto(*t) == InicioDoTexto(u) &&
           t->Escala == u.Escala && t->Cor == u.Cor && MesmosGlifos(*t, u);
  }
  if (const auto* l = std::get_if<TRLItemLinha>(&a)) {
    const auto& m = std::get<TRLItemLinha>(b);
    return l->X0 == m.X0 && l->Y0 == m.Y0 && l->X1 == m.X1 && l->Y1 == m.Y1 && l->Largura == m.Largura &&
           l->Pontilhada == m.Pontilhada && l->Cor == m.Cor;
  }
  if (const auto* c = std::get_if<TRLItemCaixa>(&a)) {
    const auto& d = std::get<TRLItemCaixa>(b);
    return c->R.X == d.R.X && c->R.Y == d.R.Y && c->R.W == d.R.W && c->R.H == d.R.H && c->Cor == d.Cor &&
           c->Preenchida == d.Preenchida && c->Largura == d.Largura;
  }
  if (const auto* i = std::get_if<TRLItemImagem>(&a)) {
    const auto& j = std::get<TRLItemImagem>(b);
    return i->Imagem == j.Imagem && i->R.X == j.R.X && i->R.Y == j.R.Y && i->R.W == j.R.W && i->R.H == j.R.H;
  }
  const auto& x = std::get<TRLItemBarras>(a);
  const auto& y = std::get<TRLItemBarras>(b);
  return x.Elementos == y.Elementos && x.Area.X == y.Area.X && x.Area.Y == y.Area.Y && x.Area.W == y.Area.W &&
         x.Area.H == y.Area.H;
}

// A digest of an item, equal for equal items (and, rarely, for others: Igual decides).
uint64_t Chave(const TRLItem& item) {
  uint64_t h = 1469598103934665603ull ^ item.index();
  auto soma = [&h](const auto& v) {
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (size_t i = 0; i < sizeof v; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  if (const auto* t = std::get_if<TRLItemTexto>(&item)) {
    soma(t->G1 - t->G0);
    if (t->G1 > t->G0) {
      const auto [x, y] = InicioDoTexto(*t);
      soma(x);
      soma(y);
      for (int i = t->G0; i < t->G1; ++i) soma(t->Corrida->Glifos[static_cast<size_t>(i)].Indice);
    }
  } else if (const auto* l = std::get_if<TRLItemLinha>(&item)) {
    for (double v : {l->X0, l->Y0, l->X1, l->Y1}) soma(v);
  } else if (const auto* c = std::get_if<TRLItemCaixa>(&item)) {
    for (double v : {c->R.X, c->R.Y, c->R.W, c->R.H}) soma(v);
  } else if (const auto* im = std::get_if<TRLItemImagem>(&item)) {
    const void* p = im->Imagem.get();
    for (double v : {im->R.X, im->R.Y}) soma(v);
    soma(p);
  } else if (const auto* b = std::get_if<TRLItemBarras>(&item)) {
    for (double v : {b->Area.X, b->Area.Y}) soma(v);
    for (int e : b->Elementos) soma(e);
  }
  return h;
}

class Escritor final : public TRLSaida {
 public:
  Escritor(std::ostream& out, const std::u16string& titulo, const std::u16string& senha)
      : fOut(out), fTitulo(titulo), fData(RLDataPDF(false)) {
    if (!senha.empty()) fCifra = std::make_unique<TRLCifraPdf>(senha);
  }
  ~Escritor() override {
    if (fContexto != nullptr) cairo_destroy(fContexto);
    if (fSuperficie != nullptr) cairo_surface_destroy(fSuperficie);
  }
  Escritor(const Escritor&) = delete;
  Escritor& operator=(const Escritor&) = delete;

  // Whether every face the document has drawn with so far is a TrueType font this writer embeds.
  bool Embute(const TRLDocumento& doc) {
    fDoc = &doc;
    return PrepararFontes();
  }

  // The first page waits for the second: what both draw alike is what every page is expected to.
  void Pagina(const TRLDocumento& doc, std::shared_ptr<const TRLPagina> pagina) override {
    fDoc = &doc;
    if (!PrepararFontes())
      throw Exception(ZuvoStr(u"Falha ao gerar a impressão: uma fonte do boleto não pode ser embutida no PDF"));
    if (fObjetos.empty()) Inicio();
    if (fKids.empty() && !fPrimeira) {
      fPrimeira = std::move(pagina);
      return;
    }
    if (fPrimeira) {
      CriarModelo(*fPrimeira, *pagina);
      Escrever(*fPrimeira);
      fPrimeira.reset();
    }
    Escrever(*pagina);
  }

  void Fim(const TRLDocumento& doc) override {
    fDoc = &doc;
    if (fObjetos.empty()) Inicio();
    if (fPrimeira) {
      Escrever(*fPrimeira);
      fPrimeira.reset();
    }
    EscreverPecas();
    EscreverFontes();
    std::string r = "<< /Font <<";
    for (size_t i = 0; i < fFontes.size(); ++i)
      if (fFontes[i].objeto) {
        r += " /F";
        Int(r, static_cast<long long>(i));
        r += ' ';
        Int(r, fFontes[i].objeto);
        r += " 0 R";
      }
    r += " >> /XObject <<";
    for (size_t p = 0; p < fPecas.size(); ++p) {
      r += " /X";
      Int(r, static_cast<long long>(p));
      r += ' ';
      Int(r, fPecas[p].objeto);
      r += " 0 R";
    }
    for (const auto& [nome, objeto] : fRecursosImagens) {
      r += " /I";
      Int(r, nome);
      r += ' ';
      Int(r, objeto);
      r += " 0 R";
    }
    r += " >> >>";
    Objeto(4, r);
    // The page list goes out in pieces: it is the one part of the end as long as the document.
    Inicia(2);
    std::string k = "<< /Type /Pages /Kids [";
    for (const int p : fKids) {
      Int(k, p);
      k += " 0 R ";
      if (k.size() > 60000) {
        Escreve(k);
        k.clear();
      }
    }
    k += "] /Count ";
    Int(k, static_cast<long long>(fKids.size()));
    Escreve(k + " >>\nendobj\n");
    // A protected document declares the level of the standard that brought its encryption.
    Objeto(1, fCifra ? "<< /Extensions << /ADBE << /BaseVersion /1.7 /ExtensionLevel 8 >> >> /Type /Catalog /Pages 2 0 R >>"
                     : "<< /Type /Catalog /Pages 2 0 R >>");
    Objeto(3, "<< /Title " + Texto(BytesDoTexto(fTitulo)) + " /Creator " + Texto("tavro boleto") + " /Producer " +
                  Texto("tavro boleto") + " /CreationDate " + Texto("D:" + fData) + " /ModDate " +
                  Texto("D:" + fData) + " >>");
    int encrypt = 0;
    if (fCifra) {
      encrypt = Novo();
      Objeto(encrypt, fCifra->Dicionario());
    }
    const uint64_t xref = fPosicao;
    std::string x = "xref\n0 ";
    Int(x, static_cast<long long>(fObjetos.size()));
    x += "\n0000000000 65535 f \n";
    for (size_t i = 1; i < fObjetos.size(); ++i) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "%010llu 00000 n \n", static_cast<unsigned long long>(fObjetos[i]));
      x += buf;
      if (x.size() > 60000) {
        Escreve(x);
        x.clear();
      }
    }
    x += "trailer\n<< /Size ";
    Int(x, static_cast<long long>(fObjetos.size()));
    x += " /Root 1 0 R /Info 3 0 R";
    if (fCifra) {
      const std::string id = Hex(TRLCifraPdf::Aleatorio(16));
      x += " /ID [" + id + id + "] /Encrypt ";
      Int(x, encrypt);
      x += " 0 R";
    }
    x += " >>\nstartxref\n";
    Int(x, static_cast<long long>(xref));
    x += "\n%%EOF\n";
    Escreve(x);
    RLExigirGravado(fOut);
  }

 private:
  struct Fonte {
    const TRLFontes::Origem* origem = nullptr;
    std::optional<TRLTrueType> ttf;
    std::vector<uint16_t> glifos{0};  // the face's glyph of each new number
    // The new number of a face's glyph for a character: a glyph that stands for two characters
    // (a blank and a no-break blank) gets a number for each, so that the text reads back as printed.
    std::unordered_map<uint64_t, uint16_t> novo;
    std::vector<char32_t> unicode{0};  // the text each new number stands for (0: none)
    // A letter shown with accents drawn apart over it has a number of its own that stands for the
    // letter and its accents (see Item), by the face's glyph and that text.
    std::map<std::pair<uint16_t, std::u16string>, uint16_t> comAcentos;
    std::vector<std::pair<uint16_t, std::u16string>> textosComAcentos;
    int objeto = 0;
  };
  struct Imagem {
    std::weak_ptr<TRLPicture> figura;  // an address reused by a later picture is another one
    int nome = 0;
  };
  // A stretch [ini, fim) of the model's items, painted as one form. A stretch that some page drew
  // only in part was split into the stretches each page draws whole or not at all; the pages
  // before paint it still, as the stretches it was split into.
  struct Peca {
    size_t ini, fim;
    int objeto;
  };

  // ---- Objects ----

  void Escreve(const std::string& s) {
    fOut.write(s.data(), static_cast<std::streamsize>(s.size()));
    fPosicao += s.size();
  }
  int Novo() {
    fObjetos.push_back(0);
    return static_cast<int>(fObjetos.size() - 1);
  }
  void Inicia(int n) {
    fObjetos[static_cast<size_t>(n)] = fPosicao;
    std::string s;
    Int(s, n);
    Escreve(s + " 0 obj\n");
  }
  void Objeto(int n, const std::string& corpo) {
    Inicia(n);
    Escreve(corpo + "\nendobj\n");
  }
  // A string of the document, encrypted with it; as it is when printable ASCII.
  std::string Texto(const std::string& bytes) {
    if (fCifra) return Hex(fCifra->Cifrar(bytes));
    for (const char c : bytes)
      if (c < 0x20 || c > 0x7E) return Hex(bytes);
    std::string r = "(";
    for (const char c : bytes) {
      if (c == '(' || c == ')' || c == '\\') r.push_back('\\');
      r.push_back(c);
    }
    return r + ")";
  }
  // A stream, its dictionary holding `dicionario` besides length and filter; compressed unless
  // `filtro` names the one its bytes already have.
  void Stream(int n, const std::string& dicionario, const std::string& dados, const char* filtro = nullptr) {
    const std::string& z = filtro ? dados : fComprimir(dados);
    const std::string cifrado = fCifra ? fCifra->Cifrar(z) : std::string();
    const std::string& bytes = fCifra ? cifrado : z;
    Inicia(n);
    std::string d = "<< ";
    if (!dicionario.empty()) d += dicionario + ' ';
    d += filtro ? filtro : "/Filter /FlateDecode";
    d += " /Length ";
    Int(d, static_cast<long long>(bytes.size()));
    Escreve(d + " >>\nstream\n");
    Escreve(bytes);
    Escreve("\nendstream\nendobj\n");
  }

  void Inicio() {
    fObjetos.assign(5, 0);  // 1 catalog, 2 pages, 3 info, 4 resources
    Escreve(fCifra ? "%PDF-1.7\n%\xB5\xED\xAE\xFB\n" : "%PDF-1.5\n%\xB5\xED\xAE\xFB\n");
  }

  // ---- Pages ----

  void Escrever(const TRLPagina& p) {
    const double w = p.LarguraMM * 72 / 25.4, h = p.AlturaMM * 72 / 25.4;
    std::string c = "1 0 0 -1 0 ";
    Num(c, h);
    c += " cm\n";
    const std::vector<int> q = fModelo.empty() ? std::vector<int>(p.Itens.size(), -1) : Marcar(p);
    if (!fModelo.empty()) {
      // The stretches of the model this page draws, painted first: below its own items.
      std::vector<bool> presente(fModelo.size(), false);
      for (const int m : q)
        if (m >= 0) presente[static_cast<size_t>(m)] = true;
      Refinar(presente);
      for (const int f : fFolhas)
        if (presente[fPecas[static_cast<size_t>(f)].ini]) {
          c += "/X";
          Int(c, f);
          c += " Do\n";
        }
    }
    Reinicia();
    for (size_t k = 0; k < p.Itens.size(); ++k)
      if (q[k] < 0) Desenhar(p.Itens[k], c);
    FechaTexto(c);
    const int conteudo = Novo();
    Stream(conteudo, "", c);
    const int pagina = Novo();
    fKids.push_back(pagina);
    std::string d = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
    Nums(d, {w});
    Num(d, h);
    d += "] /Contents ";
    Int(d, conteudo);
    d += " 0 R /Resources 4 0 R >>";
    Objeto(pagina, d);
    RLExigirGravado(fOut);
  }

  // ---- What every page draws alike ----

  Caixa CaixaDe(const TRLItem& item) const {
    if (const auto* t = std::get_if<TRLItemTexto>(&item)) {
      const TRLFontes::Fonte& f = fDoc->Fontes().Get(t->Fonte);
      const auto& g = t->Corrida->Glifos;
      const double ini = g[static_cast<size_t>(t->G0)].X;
      const double fim = static_cast<size_t>(t->G1) < g.size() ? g[static_cast<size_t>(t->G1)].X : t->Corrida->Avanco;
      // Glyphs may reach a little beyond their advances and their line.
      const double m = f.Tamanho;
      if (t->Girado) return {t->X - f.Ascendente - m, t->Y - fim - m, t->X + f.Descendente + m, t->Y - ini + m, true, t->Cor};
      return {t->X + ini * t->Escala - m, t->Y - f.Ascendente - m, t->X + fim * t->Escala + m, t->Y + f.Descendente + m,
              true, t->Cor};
    }
    if (const auto* l = std::get_if<TRLItemLinha>(&item)) {
      const double m = l->Largura;
      return {std::min(l->X0, l->X1) - m, std::min(l->Y0, l->Y1) - m, std::max(l->X0, l->X1) + m,
              std::max(l->Y0, l->Y1) + m, true, l->Cor};
    }
    if (const auto* c = std::get_if<TRLItemCaixa>(&item))
      return {c->R.X - c->Largura, c->R.Y - c->Largura, c->R.X + c->R.W + c->Largura, c->R.Y + c->R.H + c->Largura, true,
              c->Cor};
    if (const auto* im = std::get_if<TRLItemImagem>(&item))
      return {im->R.X - 1, im->R.Y - 1, im->R.X + im->R.W + 1, im->R.Y + im->R.H + 1, false, 0};
    const auto& b = std::get<TRLItemBarras>(item);
    return {b.Area.X - 1, b.Area.Y - 1, b.Area.X + b.Area.W + 1, b.Area.Y + b.Area.H + 1, true, 0};
  }

  // The model's item that each item of a page is, where the page may paint it first, with the
  // model's other items it draws and below its own: the model's items in the model's order, none
  // over an item of the page's own that it would then lie below. -1 for the page's own items.
  std::vector<int> Marcar(const TRLPagina& p) const {
    std::vector<int> q(p.Itens.size(), -1);
    std::vector<bool> visto(fModelo.size(), false);
    for (size_t k = 0; k < p.Itens.size(); ++k) {
      const auto [ini, fim] = fChaves.equal_range(Chave(p.Itens[k]));
      for (auto it = ini; it != fim; ++it)
        if (!visto[it->second] && Igual(fModelo[it->second], p.Itens[k])) {
          visto[it->second] = true;
          q[k] = static_cast<int>(it->second);
          break;
        }
    }
    std::vector<Caixa> abaixo;  // the page's own items before the one looked at
    int anterior = -1;
    for (size_t k = 0; k < p.Itens.size(); ++k) {
      const Caixa caixa = CaixaDe(p.Itens[k]);
      bool conflito = q[k] < anterior;
      for (size_t d = 0; d < abaixo.size() && !conflito && q[k] >= 0; ++d) conflito = Conflita(abaixo[d], caixa);
      if (q[k] < 0 || conflito) {
        q[k] = -1;
        abaixo.push_back(caixa);
        continue;
      }
      anterior = q[k];
    }
    return q;
  }

  // The model: what the first page and the second draw alike and can paint first. The pages after
  // them draw it, or stretches of it, from forms written once.
  void CriarModelo(const TRLPagina& a, const TRLPagina& b) {
    std::vector<bool> comum(a.Itens.size(), true);
    for (bool mudou = true; mudou;) {
      mudou = false;
      fModelo.clear();
      fChaves.clear();
      std::vector<size_t> deA;  // the model's items on the first page
      for (size_t k = 0; k < a.Itens.size(); ++k)
        if (comum[k]) {
          fChaves.emplace(Chave(a.Itens[k]), fModelo.size());
          fModelo.push_back(a.Itens[k]);
          deA.push_back(k);
        }
      if (fModelo.empty()) return;
      for (const TRLPagina* p : {&a, &b}) {
        std::vector<bool> presente(fModelo.size(), false);
        for (const int m : Marcar(*p))
          if (m >= 0) presente[static_cast<size_t>(m)] = true;
        for (size_t m = 0; m < fModelo.size(); ++m)
          if (!presente[m]) {
            comum[deA[m]] = false;
            mudou = true;
          }
      }
    }
    double w = std::max(a.LarguraMM, b.LarguraMM) * 72 / 25.4, h = std::max(a.AlturaMM, b.AlturaMM) * 72 / 25.4;
    fCaixaForma = "/Type /XObject /Subtype /Form /BBox [";
    Nums(fCaixaForma, {-w, -h, 2 * w});
    Num(fCaixaForma, 2 * h);
    fCaixaForma += "] /Resources 4 0 R";
    fPecas.push_back({0, fModelo.size(), Novo()});
    fFolhas = {0};
  }

  // The stretches drawn split where a page draws one of them in part.
  void Refinar(const std::vector<bool>& presente) {
    std::vector<int> folhas;
    for (const int f : fFolhas) {
      const Peca peca = fPecas[static_cast<size_t>(f)];
      size_t ini = peca.ini;
      for (size_t i = peca.ini + 1; i <= peca.fim; ++i)
        if (i == peca.fim || presente[i] != presente[ini]) {
          if (ini == peca.ini && i == peca.fim) {
            folhas.push_back(f);
          } else {
            folhas.push_back(static_cast<int>(fPecas.size()));
            fPecas.push_back({ini, i, Novo()});
          }
          ini = i;
        }
    }
    fFolhas = std::move(folhas);
  }

  // Each stretch that is still whole drawn; each split one as the stretches it was split into, so
  // that no form paints forms more than one level deep.
  void EscreverPecas() {
    std::vector<bool> folha(fPecas.size(), false);
    for (const int f : fFolhas) folha[static_cast<size_t>(f)] = true;
    for (size_t p = 0; p < fPecas.size(); ++p) {
      std::string c;
      if (folha[p]) {
        Reinicia();
        for (size_t i = fPecas[p].ini; i < fPecas[p].fim; ++i) Desenhar(fModelo[i], c);
        FechaTexto(c);
      } else {
        for (const int f : fFolhas) {
          const Peca& parte = fPecas[static_cast<size_t>(f)];
          if (parte.ini < fPecas[p].ini || parte.fim > fPecas[p].fim) continue;
          c += "/X";
          Int(c, f);
          c += " Do\n";
        }
      }
      Stream(fPecas[p].objeto, fCaixaForma, c);
    }
  }

  // ---- Fonts ----

  // The faces of fonts the document added since the last page; false when one is no TrueType font.
  bool PrepararFontes() {
    const TRLFontes& fontes = fDoc->Fontes();
    for (int i = static_cast<int>(fDaFonte.size()); i < fontes.Count(); ++i) {
      const TRLFontes::Origem* o = fontes.OrigemDe(fontes.Get(i).Face);
      if (o == nullptr || o->Arquivo.empty()) return false;
      int j = 0;
      while (j < static_cast<int>(fFontes.size()) && fFontes[static_cast<size_t>(j)].origem != o) ++j;
      if (j == static_cast<int>(fFontes.size())) {
        Fonte f;
        f.origem = o;
        f.ttf = TRLTrueType::Abrir(o->Arquivo, o->Indice);
        if (!f.ttf) return false;
        fFontes.push_back(std::move(f));
      }
      fDaFonte.push_back(j);
    }
    return true;
  }

  void EscreverFontes() {
    for (Fonte& f : fFontes) {
      if (f.glifos.size() <= 1) continue;
      const TRLTrueType& t = *f.ttf;
      const size_t usados = f.glifos.size();
      std::vector<uint16_t> glifos = f.glifos;
      const std::string sub = t.Subconjunto(glifos);
      // The subset's tag: six capitals that differ with its glyphs.
      uint32_t h = 2166136261u;
      for (uint16_t g : f.glifos) h = (h ^ g) * 16777619u;
      std::string nome;
      for (int k = 0; k < 6; ++k, h /= 26) nome.push_back(static_cast<char>('A' + h % 26));
      nome += '+' + t.NomePostScript();
      const double escala = 1000.0 / t.UnidadesPorEm();
      const int arquivo = Novo(), descritor = Novo(), cid = Novo(), mapa = Novo();
      f.objeto = Novo();
      std::string d = "/Length1 ";
      Int(d, static_cast<long long>(sub.size()));
      Stream(arquivo, d, sub);
      std::string fd = "<< /Type /FontDescriptor /FontName /" + nome + " /Flags ";
      Int(fd, t.Monoespacada() ? 33 : 32);
      fd += " /FontBBox [";
      for (int v : {t.XMin(), t.YMin(), t.XMax(), t.YMax()}) {
        fd += ' ';
        Int(fd, std::lround(v * escala));
      }
      fd += " ] /ItalicAngle 0 /Ascent ";
      Int(fd, std::lround(t.Ascendente() * escala));
      fd += " /Descent ";
      Int(fd, std::lround(t.Descendente() * escala));
      fd += " /CapHeight ";
      Int(fd, std::lround(t.AlturaMaiusculas() * escala));
      fd += " /StemV 80 /FontFile2 ";
      Int(fd, arquivo);
      fd += " 0 R >>";
      Objeto(descritor, fd);
      // Advances truncated to thousandths of an em: the glyphs fall where the drawing library's
      // PDFs put them.
      std::string c = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + nome +
                      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor ";
      Int(c, descritor);
      c += " 0 R /CIDToGIDMap /Identity /W [0 [";
      for (size_t g = 0; g < usados; ++g) {
        Int(c, static_cast<long long>(t.Avanco(f.glifos[g]) * escala));
        c += ' ';
      }
      c += "]] >>";
      Objeto(cid, c);
      std::string m =
          "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) "
          "/Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 "
          "begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
      static const char kHex[] = "0123456789ABCDEF";
      auto hex = [&](std::string& s, uint16_t v) {
        for (int k = 12; k >= 0; k -= 4) s.push_back(kHex[(v >> k) & 0xF]);
      };
      std::vector<std::pair<uint16_t, std::u16string>> pares;
      for (size_t g = 0; g < f.unicode.size(); ++g) {
        if (f.unicode[g] == 0) continue;
        std::u16string u;
        AcrescentaUtf16(u, f.unicode[g]);
        pares.emplace_back(static_cast<uint16_t>(g), std::move(u));
      }
      pares.insert(pares.end(), f.textosComAcentos.begin(), f.textosComAcentos.end());
      std::sort(pares.begin(), pares.end());
      for (size_t i = 0; i < pares.size(); i += 100) {
        const size_t n = std::min<size_t>(100, pares.size() - i);
        Int(m, static_cast<long long>(n));
        m += " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
          m += '<';
          hex(m, pares[k].first);
          m += "> <";
          for (const char16_t u : pares[k].second) hex(m, static_cast<uint16_t>(u));
          m += ">\n";
        }
        m += "endbfchar\n";
      }
      m += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
      Stream(mapa, "", m);
      std::string t0 = "<< /Type /Font /Subtype /Type0 /BaseFont /" + nome +
                       " /Encoding /Identity-H /DescendantFonts [";
      Int(t0, cid);
      t0 += " 0 R] /ToUnicode ";
      Int(t0, mapa);
      t0 += " 0 R >>";
      Objeto(f.objeto, t0);
    }
  }

  // ---- Pictures ----

  // The name of a picture's image, written the first time a page draws it.
  int ImagemDe(const std::shared_ptr<TRLPicture>& p) {
    auto it = fImagens.find(p.get());
    if (it != fImagens.end() && it->second.figura.lock() == p) return it->second.nome;
    // Pictures given back (a logo of each title's own) leave their addresses behind: those go once
    // they are as many as the ones still drawn.
    if (fImagens.size() >= 2 * fImagensVivas + 16) {
      std::erase_if(fImagens, [](const auto& par) { return par.second.figura.expired(); });
      fImagensVivas = fImagens.size();
    }
    const int nome = static_cast<int>(fRecursosImagens.size());
    const int objeto = Novo();
    fRecursosImagens.emplace_back(nome, objeto);
    fImagens[p.get()] = Imagem{p, nome};
    EscreverImagem(*p, objeto);
    return nome;
  }

  void EscreverImagem(const TRLPicture& p, int objeto) {
    const TRLPicture::Impl& in = p.Interno();
    std::string d = "/Type /XObject /Subtype /Image /Width ";
    Int(d, p.Width());
    d += " /Height ";
    Int(d, p.Height());
    d += " /BitsPerComponent 8 /Interpolate true";
    const int componentes = in.Jpeg.empty() ? 0 : ComponentesJpeg(in.Jpeg);
    if (componentes == 1 || componentes == 3 || componentes == 4) {
      d += componentes == 1 ? " /ColorSpace /DeviceGray" : componentes == 3 ? " /ColorSpace /DeviceRGB" : " /ColorSpace /DeviceCMYK";
      // Adobe's CMYK JPEGs hold every component inverted.
      if (componentes == 4 && RLJpegCmykAdobe(in.Jpeg)) d += " /Decode [1 0 1 0 1 0 1 0]";
      Stream(objeto, d, in.Jpeg, "/Filter /DCTDecode");
      return;
    }
    cairo_surface_t* s = in.Superficie;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* dados = cairo_image_surface_get_data(s);
    const bool alfa = cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
    std::string rgb, mascara;
    rgb.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    bool transparente = false;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t v;
        std::memcpy(&v, dados + static_cast<ptrdiff_t>(y) * stride + 4 * x, 4);
        uint32_t a = alfa ? v >> 24 : 255, r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
        // Colours are stored multiplied by their alpha.
        if (a != 255 && a != 0) {
          r = (r * 255 + a / 2) / a;
          g = (g * 255 + a / 2) / a;
          b = (b * 255 + a / 2) / a;
        }
        rgb.push_back(static_cast<char>(r));
        rgb.push_back(static_cast<char>(g));
        rgb.push_back(static_cast<char>(b));
        mascara.push_back(static_cast<char>(a));
        transparente = transparente || a != 255;
      }
    d += " /ColorSpace /DeviceRGB";
    if (transparente) {
      const int smask = Novo();
      std::string m = "/Type /XObject /Subtype /Image /Width ";
      Int(m, w);
      m += " /Height ";
      Int(m, h);
      m += " /BitsPerComponent 8 /Interpolate true /ColorSpace /DeviceGray";
      Stream(smask, m, mascara);
      d += " /SMask ";
      Int(d, smask);
      d += " 0 R";
    }
    Stream(objeto, d, rgb);
  }

  // ---- Drawing ----

  void Cor(std::string& c, uint32_t cor, bool traco) {
    uint32_t& atual = traco ? fTraco : fPreenchimento;
    if (atual == cor) return;
    atual = cor;
    Nums(c, {((cor >> 16) & 0xFF) / 255.0, ((cor >> 8) & 0xFF) / 255.0, (cor & 0xFF) / 255.0});
    c += traco ? "RG\n" : "rg\n";
  }
  void FechaTexto(std::string& c) {
    if (fEmTexto) c += "ET\n";
    fEmTexto = false;
  }
  // A stream starts in the reader's initial state: black, no font, no dash, a width not ours.
  void Reinicia() {
    fEmTexto = false;
    fFonte = -1;
    fTraco = fPreenchimento = 0;
    fLargura = -1;
    fPontilhado = false;
  }

  void Desenhar(const TRLItem& item, std::string& c) {
    std::visit([this, &c](const auto& i) { Item(i, c); }, item);
  }

  void Item(const TRLItemTexto& t, std::string& c) {
    if (t.G1 <= t.G0) return;
    const int fonte = fDaFonte[static_cast<size_t>(t.Fonte)];
    Fonte& f = fFontes[static_cast<size_t>(fonte)];
    const TRLFontes::Fonte& ff = fDoc->Fontes().Get(t.Fonte);
    Cor(c, t.Cor, false);
    if (!fEmTexto) c += "BT\n";
    fEmTexto = true;
    if (fonte != fFonte) {
      c += "/F";
      Int(c, fonte);
      c += " 1 Tf\n";
      fFonte = fonte;
    }
    const auto& g = t.Corrida->Glifos;
    const double s = ff.Tamanho * kPt, x0 = g[static_cast<size_t>(t.G0)].X;
    if (t.Girado) {
      Nums(c, {0, -s, -s, 0, t.X * kPt, (t.Y - x0) * kPt});
    } else {
      Nums(c, {s * t.Escala, 0, 0, -s, (t.X + x0 * t.Escala) * kPt, t.Y * kPt});
    }
    c += "Tm\n";
    const auto& marcas = t.Corrida->Marcas;
    auto marca = std::lower_bound(marcas.begin(), marcas.end(), t.G0,
                                  [](const TRLCorrida::Marca& m, int i) { return m.Glifo < i; });
    if (marca == marcas.end() || marca->Glifo >= t.G1) {
      c += '(';
      for (int i = t.G0; i < t.G1; ++i) Glifo(c, f, t, i);
      c += ")Tj\n";
      return;
    }
    // An accent left apart from its letter (no precomposed letter has it) takes no room and is
    // drawn over the letter as the outline of its glyph, and the letter is shown as a character
    // that stands for the letter and its accents: the text reads back as typed ("q" U+0303), where
    // the moves that would take the pen over the letter and back read as a blank after it or as
    // the end of a word to the programs that take a PDF's text out.
    struct Acento {
      int glifo;
      double x;  // from the run's first glyph drawn: where the pen stands after its letter, plus DX
    };
    std::vector<Acento> acentos;
    double pena = 0;  // the pen from the run's first glyph drawn, by the widths the PDF gives
    c += '(';
    for (int i = t.G0; i < t.G1;) {
      int fim = i + 1;
      for (auto m = marca; m != marcas.end() && m->Glifo == fim && fim < t.G1; ++m) ++fim;
      const unsigned long indice = fim == i + 1 ? Glifo(c, f, t, i) : GlifoComAcentos(c, f, t, i, fim);
      pena += static_cast<double>(static_cast<long long>(f.ttf->Avanco(static_cast<uint16_t>(indice)) *
                                                         (1000.0 / f.ttf->UnidadesPorEm()))) *
              ff.Tamanho / 1000;
      // Each accent stood, as its letter's shaping placed it, where the letter ends.
      for (; marca != marcas.end() && marca->Glifo < fim; ++marca) acentos.push_back({marca->Glifo, pena + marca->DX});
      i = fim;
    }
    c += ")Tj\n";
    FechaTexto(c);
    for (const Acento& a : acentos) {
      const std::string& contorno = Contorno(t.Fonte, g[static_cast<size_t>(a.glifo)].Indice);
      if (contorno.empty()) continue;
      const double ao = x0 + a.x;  // along the run, from its origin
      c += "q ";
      if (t.Girado)
        Nums(c, {0, -kPt, kPt, 0, t.X * kPt, (t.Y - ao) * kPt});
      else
        Nums(c, {t.Escala * kPt, 0, 0, kPt, (t.X + ao * t.Escala) * kPt, t.Y * kPt});
      c += "cm\n";
      c += contorno;
      c += "f Q\n";
    }
  }

  // The glyph `i` of a text item, as its two bytes in a string being written; answers its index in
  // the face.
  static unsigned long Glifo(std::string& c, Fonte& f, const TRLItemTexto& t, int i) {
    const unsigned long indice = t.Corrida->Glifos[static_cast<size_t>(i)].Indice;
    const auto& texto = t.Corrida->Texto;
    const char32_t u = static_cast<size_t>(i) < texto.size() ? texto[static_cast<size_t>(i)] : 0;
    auto [it, novo] = f.novo.emplace((uint64_t{indice} << 32) | u, static_cast<uint16_t>(f.glifos.size()));
    if (novo) {
      f.glifos.push_back(static_cast<uint16_t>(indice));
      f.unicode.push_back(u);
    }
    Numero(c, it->second);
    return indice;
  }

  // The letter `i` of a text item and its accents up to `fim`, as the number that stands for them.
  static unsigned long GlifoComAcentos(std::string& c, Fonte& f, const TRLItemTexto& t, int i, int fim) {
    const unsigned long indice = t.Corrida->Glifos[static_cast<size_t>(i)].Indice;
    std::u16string texto;
    for (int k = i; k < fim; ++k) AcrescentaUtf16(texto, t.Corrida->Texto[static_cast<size_t>(k)]);
    auto [it, novo] = f.comAcentos.try_emplace({static_cast<uint16_t>(indice), texto}, static_cast<uint16_t>(f.glifos.size()));
    if (novo) {
      f.glifos.push_back(static_cast<uint16_t>(indice));
      f.unicode.push_back(0);
      f.textosComAcentos.emplace_back(it->second, std::move(texto));
    }
    Numero(c, it->second);
    return indice;
  }

  // A glyph's new number as the two bytes of a string being written.
  static void Numero(std::string& c, uint16_t numero) {
    for (const char b : {static_cast<char>(numero >> 8), static_cast<char>(numero & 0xFF)}) {
      if (b == '(' || b == ')' || b == '\\') c.push_back('\\');
      if (b == '\r') {
        c += "\\r";
        continue;
      }
      c.push_back(b);
    }
  }

  // The outline of a glyph of one of the document's fonts as a path, in the layout's units from its
  // origin, y downwards; kept for the document.
  const std::string& Contorno(int fonte, unsigned long indice) {
    auto [it, novo] = fContornos.try_emplace({fonte, indice});
    if (!novo) return it->second;
    if (fContexto == nullptr) {
      fSuperficie = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
      fContexto = cairo_create(fSuperficie);
    }
    cairo_set_scaled_font(fContexto, fDoc->Fontes().Get(fonte).Escalada);
    cairo_new_path(fContexto);
    const cairo_glyph_t glifo{indice, 0, 0};
    cairo_glyph_path(fContexto, &glifo, 1);
    cairo_path_t* caminho = cairo_copy_path(fContexto);
    std::string& r = it->second;
    if (caminho->status == CAIRO_STATUS_SUCCESS) {
      for (int k = 0; k < caminho->num_data; k += caminho->data[k].header.length) {
        const cairo_path_data_t* d = &caminho->data[k];
        switch (d->header.type) {
          case CAIRO_PATH_MOVE_TO:
            Nums(r, {d[1].point.x, d[1].point.y});
            r += "m\n";
            break;
          case CAIRO_PATH_LINE_TO:
            Nums(r, {d[1].point.x, d[1].point.y});
            r += "l\n";
            break;
          case CAIRO_PATH_CURVE_TO:
            Nums(r, {d[1].point.x, d[1].point.y, d[2].point.x, d[2].point.y, d[3].point.x, d[3].point.y});
            r += "c\n";
            break;
          case CAIRO_PATH_CLOSE_PATH:
            r += "h\n";
            break;
        }
      }
    }
    cairo_path_destroy(caminho);
    cairo_new_path(fContexto);
    return r;
  }

  void Traco(std::string& c, double largura, bool pontilhado, uint32_t cor) {
    FechaTexto(c);
    Cor(c, cor, true);
    if (largura != fLargura) {
      Num(c, largura * kPt);
      c += " w\n";
      fLargura = largura;
    }
    if (pontilhado != fPontilhado) {
      c += pontilhado ? "[1.5 1.5] 0 d\n" : "[] 0 d\n";
      fPontilhado = pontilhado;
    }
  }

  void Item(const TRLItemLinha& l, std::string& c) {
    Traco(c, l.Largura, l.Pontilhada, l.Cor);
    Nums(c, {l.X0 * kPt, l.Y0 * kPt});
    c += "m ";
    Nums(c, {l.X1 * kPt, l.Y1 * kPt});
    c += "l S\n";
  }

  void Item(const TRLItemCaixa& k, std::string& c) {
    if (k.Preenchida) {
      FechaTexto(c);
      Cor(c, k.Cor, false);
    } else {
      Traco(c, k.Largura, false, k.Cor);
    }
    Nums(c, {k.R.X * kPt, k.R.Y * kPt, k.R.W * kPt, k.R.H * kPt});
    c += k.Preenchida ? "re f\n" : "re S\n";
  }

  void Item(const TRLItemImagem& im, std::string& c) {
    FechaTexto(c);
    const TRLPicture& p = *im.Imagem;
    if (p.Monocromatica()) {
      // Modules as filled runs: hard edges at any zoom and on any printer.
      const int iw = p.Width(), ih = p.Height();
      Cor(c, 0xFFFFFF, false);
      Nums(c, {im.R.X * kPt, im.R.Y * kPt, im.R.W * kPt, im.R.H * kPt});
      c += "re f\n";
      Cor(c, 0x000000, false);
      c += "q ";
      Nums(c, {im.R.W / iw * kPt, 0, 0, im.R.H / ih * kPt, im.R.X * kPt, im.R.Y * kPt});
      c += "cm\n";
      for (int y = 0; y < ih; ++y)
        for (int x = 0; x < iw;) {
          if (p.Pixel(x, y) != 0) {
            ++x;
            continue;
          }
          int fim = x;
          while (fim < iw && p.Pixel(fim, y) == 0) ++fim;
          Int(c, x);
          c += ' ';
          Int(c, y);
          c += ' ';
          Int(c, fim - x);
          c += " 1 re\n";
          x = fim;
        }
      c += "f Q\n";
      return;
    }
    const int nome = ImagemDe(im.Imagem);
    // Clipped to its box, as the drawing library draws a picture: the reader's smoothing of its
    // edges stays inside.
    c += "q ";
    Nums(c, {im.R.X * kPt, im.R.Y * kPt, im.R.W * kPt, im.R.H * kPt});
    c += "re W n ";
    Nums(c, {im.R.W * kPt, 0, 0, -im.R.H * kPt, im.R.X * kPt, (im.R.Y + im.R.H) * kPt});
    c += "cm /I";
    Int(c, nome);
    c += " Do Q\n";
  }

  void Item(const TRLItemBarras& b, std::string& c) {
    FechaTexto(c);
    if (b.Modulos <= 0) return;
    Cor(c, 0x000000, false);
    // One module wide and the bars' height to a unit: each bar is its few digits.
    c += "q ";
    Nums(c, {b.Area.W / b.Modulos * kPt, 0, 0, b.Area.H * kPt, b.Area.X * kPt, b.Area.Y * kPt});
    c += "cm\n";
    int pos = 0;
    for (size_t i = 0; i < b.Elementos.size(); ++i) {
      if (i % 2 == 0) {
        Int(c, pos);
        c += " 0 ";
        Int(c, b.Elementos[i]);
        c += " 1 re\n";
      }
      pos += b.Elementos[i];
    }
    c += "f Q\n";
  }

  std::ostream& fOut;
  std::u16string fTitulo;
  std::string fData;
  std::unique_ptr<TRLCifraPdf> fCifra;
  const TRLDocumento* fDoc = nullptr;
  Compressor fComprimir;
  uint64_t fPosicao = 0;
  std::vector<uint64_t> fObjetos;
  std::vector<int> fKids;
  std::shared_ptr<const TRLPagina> fPrimeira;
  std::vector<Fonte> fFontes;
  std::vector<int> fDaFonte;  // the face of each of the document's fonts
  std::unordered_map<const TRLPicture*, Imagem> fImagens;
  size_t fImagensVivas = 0;
  std::vector<std::pair<int, int>> fRecursosImagens;  // name and object of each image written
  std::vector<TRLItem> fModelo;
  std::unordered_multimap<uint64_t, size_t> fChaves;  // the model's items by their digests
  std::vector<Peca> fPecas;
  std::vector<int> fFolhas;  // the stretches the model is split into now, in its order
  std::string fCaixaForma;
  // The outlines of the accents drawn apart, by font and glyph, and what makes them.
  std::map<std::pair<int, unsigned long>, std::string> fContornos;
  cairo_surface_t* fSuperficie = nullptr;
  cairo_t* fContexto = nullptr;
  // The state of the stream being written.
  bool fEmTexto = false, fPontilhado = false;
  int fFonte = -1;
  uint32_t fTraco = 0, fPreenchimento = 0;
  double fLargura = 1;
};

// The PDF of a document: this layer's own writer when the faces of its first page are TrueType
// fonts it embeds (as every face the layouts draw with is), the drawing library's otherwise.
class SaidaPDF final : public TRLSaida {
 public:
  SaidaPDF(std::ostream& out, const std::u16string& titulo, const std::u16string& senha)
      : fOut(out), fTitulo(titulo), fSenha(senha), fDireto(std::make_unique<Escritor>(out, titulo, senha)) {}

  void Pagina(const TRLDocumento& doc, std::shared_ptr<const TRLPagina> pagina) override {
    Escolher(doc).Pagina(doc, std::move(pagina));
  }
  void Fim(const TRLDocumento& doc) override { Escolher(doc).Fim(doc); }

 private:
  TRLSaida& Escolher(const TRLDocumento& doc) {
    if (!fEscolhida) {
      if (fDireto->Embute(doc)) {
        fEscolhida = fDireto.get();
      } else {
        fCairo = RLSaidaPDFCairo(fOut, fTitulo, fSenha, RLDataPDF(true));
        fEscolhida = fCairo.get();
      }
    }
    return *fEscolhida;
  }

  std::ostream& fOut;
  std::u16string fTitulo, fSenha;
  std::unique_ptr<Escritor> fDireto;
  std::unique_ptr<TRLSaida> fCairo;
  TRLSaida* fEscolhida = nullptr;
};

}  // namespace

std::unique_ptr<TRLSaida> RLSaidaPDF(std::ostream& out, const std::u16string& Title, const std::u16string& Senha) {
  return std::make_unique<SaidaPDF>(out, Title, Senha);
}

void RLExigirGravado(const std::ostream& out) {
  if (!out.good()) throw Exception(ZuvoStr(u"Falha ao gravar o PDF"));
}

void RLExportarPDF(const TRLDocumento& doc, std::ostream& out, const std::u16string& Title) {
  doc.Enviar(*RLSaidaPDF(out, Title));
}

std::string RLExportarPDF(const TRLDocumento& doc, const std::u16string& Title) {
  std::ostringstream out;
  RLExportarPDF(doc, out, Title);
  return std::move(out).str();
}

}  // namespace tavro
