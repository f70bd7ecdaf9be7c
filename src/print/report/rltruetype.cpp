#include "print/report/rltruetype.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace tavro {

namespace {

uint16_t U16(std::string_view s, size_t i) {
  if (i + 2 > s.size()) return 0;
  return static_cast<uint16_t>((static_cast<uint8_t>(s[i]) << 8) | static_cast<uint8_t>(s[i + 1]));
}
int16_t I16(std::string_view s, size_t i) { return static_cast<int16_t>(U16(s, i)); }
uint32_t U32(std::string_view s, size_t i) { return (uint32_t{U16(s, i)} << 16) | U16(s, i + 2); }

void Poe16(std::string& s, size_t i, uint16_t v) {
  s[i] = static_cast<char>(v >> 8);
  s[i + 1] = static_cast<char>(v & 0xFF);
}
void Poe32(std::string& s, size_t i, uint32_t v) {
  Poe16(s, i, static_cast<uint16_t>(v >> 16));
  Poe16(s, i + 2, static_cast<uint16_t>(v & 0xFFFF));
}
void Mais16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v >> 8));
  s.push_back(static_cast<char>(v & 0xFF));
}
void Mais32(std::string& s, uint32_t v) {
  Mais16(s, static_cast<uint16_t>(v >> 16));
  Mais16(s, static_cast<uint16_t>(v & 0xFFFF));
}

uint32_t SomaDeControle(std::string_view t) {
  uint32_t soma = 0;
  for (size_t i = 0; i < t.size(); i += 4) {
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) v = (v << 8) | (i + k < t.size() ? static_cast<uint8_t>(t[i + k]) : 0);
    soma += v;
  }
  return soma;
}

// The PostScript name of the name table (name 6), from its Windows or its Macintosh record.
std::string NomeDaFonte(std::string_view nome) {
  const uint16_t n = U16(nome, 2), dados = U16(nome, 4);
  std::string mac;
  for (uint16_t i = 0; i < n; ++i) {
    const size_t r = 6 + size_t{i} * 12;
    const uint16_t plataforma = U16(nome, r), id = U16(nome, r + 6), tamanho = U16(nome, r + 8);
    const size_t inicio = size_t{dados} + U16(nome, r + 10);
    if (id != 6 || inicio + tamanho > nome.size()) continue;
    std::string s;
    if (plataforma == 3 || plataforma == 0) {
      for (size_t k = 0; k + 1 < tamanho; k += 2) {
        const uint16_t c = U16(nome, inicio + k);
        if (c > 0x20 && c < 0x7F) s.push_back(static_cast<char>(c));
      }
      if (!s.empty()) return s;
    } else if (plataforma == 1) {
      for (size_t k = 0; k < tamanho; ++k) {
        const char c = nome[inicio + k];
        if (c > 0x20 && c < 0x7F) mac.push_back(c);
      }
    }
  }
  return mac;
}

// A font file read by pieces.
class Leitor {
 public:
  explicit Leitor(const std::string& arquivo) : fd(::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Leitor() {
    if (fd >= 0) ::close(fd);
  }
  Leitor(const Leitor&) = delete;
  Leitor& operator=(const Leitor&) = delete;
  // The bytes from `inicio`, empty when they cannot all be read.
  std::string operator()(uint32_t inicio, uint32_t tamanho) const {
    std::string r(tamanho, '\0');
    size_t lido = 0;
    while (fd >= 0 && lido < tamanho) {
      const ssize_t n = ::pread(fd, r.data() + lido, tamanho - lido, static_cast<off_t>(inicio + lido));
      if (n <= 0) break;
      lido += static_cast<size_t>(n);
    }
    if (lido != tamanho) r.clear();
    return r;
  }

 private:
  int fd;
};

// Calls `f` with where each component's glyph number lies in a composite glyph's outline (none
// for a simple glyph): the subset gathers the components and renumbers them.
template <class F>
void ParaCadaComponente(std::string_view glyf, F&& f) {
  if (glyf.size() < 10 || I16(glyf, 0) >= 0) return;
  for (size_t p = 10; p + 4 <= glyf.size();) {
    const uint16_t flags = U16(glyf, p);
    f(p + 2);
    p += 4 + ((flags & 0x0001) ? 4 : 2) + ((flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0);
    if (!(flags & 0x0020)) break;
  }
}

// A piece of the file to read, and where in the answer it goes.
struct Pedaco {
  uint32_t Inicio, Tamanho;
  size_t Destino;
};

// The pieces into `saida`, each from `base` + its start. The pieces a font is read for lie near
// one another (its tables of metrics; the outlines of the letters a document draws, numbered
// together in the font): the file is read in as few stretches as cover them, a gap of up to kVao
// bytes read through, where a read a piece was some 170 system calls a print for one font's glyphs.
// A stretch that cannot be read whole (a file shorter than its tables say) is read piece by piece,
// so that a piece that can be read is never lost with it; a piece that cannot is left empty.
void LerPedacos(const Leitor& ler, uint32_t base, std::vector<Pedaco> pedacos, std::vector<std::string>& saida) {
  constexpr uint64_t kVao = 4096, kTrechoMaximo = uint64_t{1} << 20;
  std::sort(pedacos.begin(), pedacos.end(), [](const Pedaco& a, const Pedaco& b) { return a.Inicio < b.Inicio; });
  for (size_t a = 0; a < pedacos.size();) {
    const uint64_t inicio = pedacos[a].Inicio;
    uint64_t fim = inicio + pedacos[a].Tamanho;
    size_t b = a + 1;
    for (; b < pedacos.size() && pedacos[b].Inicio <= fim + kVao &&
           std::max(fim, uint64_t{pedacos[b].Inicio} + pedacos[b].Tamanho) - inicio <= kTrechoMaximo;
         ++b)
      fim = std::max(fim, uint64_t{pedacos[b].Inicio} + pedacos[b].Tamanho);
    const std::string bloco = b - a > 1 ? ler(base + pedacos[a].Inicio, static_cast<uint32_t>(fim - inicio)) : std::string();
    for (size_t k = a; k < b; ++k) {
      const Pedaco& p = pedacos[k];
      saida[p.Destino] = bloco.empty() ? ler(base + p.Inicio, p.Tamanho) : bloco.substr(p.Inicio - inicio, p.Tamanho);
    }
    a = b;
  }
}

}  // namespace

std::optional<TRLTrueType> TRLTrueType::Abrir(const std::string& arquivo, int indice) {
  TRLTrueType f;
  f.fArquivo = arquivo;
  const Leitor ler(arquivo);
  uint32_t inicio = 0;
  std::string cabeca = ler(0, 16);
  if (cabeca.size() < 16) return std::nullopt;
  if (cabeca.substr(0, 4) == "ttcf") {
    if (indice < 0 || static_cast<uint32_t>(indice) >= U32(cabeca, 8)) return std::nullopt;
    inicio = U32(ler(12 + 4 * static_cast<uint32_t>(indice), 4), 0);
    cabeca = ler(inicio, 12);
    if (cabeca.size() < 12) return std::nullopt;
  }
  const uint32_t versao = U32(cabeca, 0);
  if (versao != 0x00010000 && versao != 0x74727565) return std::nullopt;  // 1.0 or 'true'; 'OTTO' is CFF
  const uint16_t tabelas = U16(cabeca, 4);
  const std::string diretorio = ler(inicio + 12, uint32_t{tabelas} * 16);
  if (diretorio.size() != size_t{tabelas} * 16) return std::nullopt;
  Tabela head, hhea, maxp, hmtx, loca, nome, os2, post, cvt, fpgm, prep;
  for (uint16_t i = 0; i < tabelas; ++i) {
    const size_t r = size_t{i} * 16;
    const std::string_view tag = std::string_view(diretorio).substr(r, 4);
    const Tabela t{U32(diretorio, r + 8), U32(diretorio, r + 12)};
    if (tag == "head") head = t;
    else if (tag == "hhea") hhea = t;
    else if (tag == "maxp") maxp = t;
    else if (tag == "hmtx") hmtx = t;
    else if (tag == "loca") loca = t;
    else if (tag == "glyf") f.fGlyf = t;
    else if (tag == "cvt ") cvt = t;
    else if (tag == "fpgm") fpgm = t;
    else if (tag == "prep") prep = t;
    else if (tag == "name") nome = t;
    else if (tag == "OS/2") os2 = t;
    else if (tag == "post") post = t;
  }
  if (!head.Existe() || !hhea.Existe() || !maxp.Existe() || !hmtx.Existe() || !loca.Existe() || !f.fGlyf.Existe())
    return std::nullopt;
  // The tables of metrics, the ones the subset copies and the few fields read of the others, in
  // the stretches that cover them (two or three reads for a font that was fourteen).
  enum { kHead, kHhea, kMaxp, kHmtx, kLoca, kOs2, kPost, kNome, kCvt, kFpgm, kPrep, kPartes };
  std::vector<Pedaco> pedacos{{head.Inicio, head.Tamanho, kHead},
                              {hhea.Inicio, hhea.Tamanho, kHhea},
                              {maxp.Inicio, maxp.Tamanho, kMaxp},
                              {hmtx.Inicio, hmtx.Tamanho, kHmtx},
                              {loca.Inicio, loca.Tamanho, kLoca}};
  if (os2.Tamanho >= 90) pedacos.push_back({os2.Inicio, 90, kOs2});
  if (post.Tamanho >= 16) pedacos.push_back({post.Inicio, 16, kPost});
  if (nome.Existe()) pedacos.push_back({nome.Inicio, nome.Tamanho, kNome});
  if (cvt.Existe()) pedacos.push_back({cvt.Inicio, cvt.Tamanho, kCvt});
  if (fpgm.Existe()) pedacos.push_back({fpgm.Inicio, fpgm.Tamanho, kFpgm});
  if (prep.Existe()) pedacos.push_back({prep.Inicio, prep.Tamanho, kPrep});
  std::vector<std::string> partes(kPartes);
  LerPedacos(ler, 0, std::move(pedacos), partes);
  f.fHead = std::move(partes[kHead]);
  f.fHhea = std::move(partes[kHhea]);
  f.fMaxp = std::move(partes[kMaxp]);
  f.fHmtx = std::move(partes[kHmtx]);
  f.fLoca = std::move(partes[kLoca]);
  if (cvt.Existe()) f.fCvt = std::move(partes[kCvt]);
  if (fpgm.Existe()) f.fFpgm = std::move(partes[kFpgm]);
  if (prep.Existe()) f.fPrep = std::move(partes[kPrep]);
  if (f.fHead.size() < 54 || f.fHhea.size() < 36 || f.fMaxp.size() < 6) return std::nullopt;
  f.fUnidades = U16(f.fHead, 18);
  f.fXMin = I16(f.fHead, 36);
  f.fYMin = I16(f.fHead, 38);
  f.fXMax = I16(f.fHead, 40);
  f.fYMax = I16(f.fHead, 42);
  f.fFormatoLoca = I16(f.fHead, 50);
  f.fAscendente = I16(f.fHhea, 4);
  f.fDescendente = I16(f.fHhea, 6);
  f.fMetricas = U16(f.fHhea, 34);
  f.fNumGlifos = U16(f.fMaxp, 4);
  if (f.fUnidades == 0 || f.fMetricas == 0 || f.fMetricas > f.fNumGlifos ||
      f.fHmtx.size() < size_t(f.fMetricas) * 4 + size_t(f.fNumGlifos - f.fMetricas) * 2 ||
      f.fLoca.size() < size_t(f.fNumGlifos + 1) * (f.fFormatoLoca ? 4 : 2))
    return std::nullopt;
  f.fAlturaMaiusculas = f.fAscendente;
  if (os2.Tamanho >= 90) {
    const std::string& o = partes[kOs2];
    if (o.size() == 90 && U16(o, 0) >= 2) f.fAlturaMaiusculas = I16(o, 88);
  }
  if (post.Tamanho >= 16) f.fMonoespacada = U32(partes[kPost], 12) != 0;
  if (nome.Existe()) f.fNomePostScript = NomeDaFonte(partes[kNome]);
  if (f.fNomePostScript.empty()) f.fNomePostScript = "Fonte";
  return f;
}

int TRLTrueType::Avanco(uint16_t glifo) const {
  const int i = std::min<int>(glifo, fMetricas - 1);
  return U16(fHmtx, size_t(i) * 4);
}

std::pair<uint32_t, uint32_t> TRLTrueType::Glifo(uint16_t g) const {
  if (g >= fNumGlifos) return {0, 0};
  const std::string_view loca = fLoca;
  uint32_t a, b;
  if (fFormatoLoca) {
    a = U32(loca, size_t{g} * 4);
    b = U32(loca, size_t{g} * 4 + 4);
  } else {
    a = uint32_t{U16(loca, size_t{g} * 2)} * 2;
    b = uint32_t{U16(loca, size_t{g} * 2 + 2)} * 2;
  }
  if (b < a || b > fGlyf.Tamanho) return {0, 0};
  return {a, b - a};
}

std::string TRLTrueType::Subconjunto(std::vector<uint16_t>& glifos) const {
  std::map<uint16_t, uint16_t> novo;
  for (size_t i = 0; i < glifos.size(); ++i) novo.emplace(glifos[i], static_cast<uint16_t>(i));
  const Leitor ler(fArquivo);
  // Each glyph's outline, read once. The components of composite glyphs join the list, and the
  // components' own components: the glyphs are read in rounds, each round the ones the last added.
  std::vector<std::string> contornos;
  for (size_t lidos = 0; lidos < glifos.size();) {
    const size_t ate = glifos.size();
    contornos.resize(ate);
    std::vector<Pedaco> pedacos;
    for (size_t i = lidos; i < ate; ++i)
      if (const auto [ini, tam] = Glifo(glifos[i]); tam) pedacos.push_back({ini, tam, i});
    LerPedacos(ler, fGlyf.Inicio, std::move(pedacos), contornos);
    for (size_t i = lidos; i < ate; ++i) {
      const std::string& glyf = contornos[i];
      ParaCadaComponente(glyf, [&](size_t p) {
        const uint16_t componente = U16(glyf, p);
        if (novo.emplace(componente, static_cast<uint16_t>(glifos.size())).second) glifos.push_back(componente);
      });
    }
    lidos = ate;
  }
  const uint16_t n = static_cast<uint16_t>(glifos.size());
  std::string novoGlyf, novaLoca, novoHmtx;
  for (size_t i = 0; i < glifos.size(); ++i) {
    const uint16_t g = glifos[i];
    Mais32(novaLoca, static_cast<uint32_t>(novoGlyf.size()));
    std::string& dados = contornos[i];
    ParaCadaComponente(dados, [&](size_t p) { Poe16(dados, p, novo[U16(dados, p)]); });
    novoGlyf += dados;
    while (novoGlyf.size() % 4) novoGlyf.push_back('\0');
    const size_t lsb = g < fMetricas ? size_t{g} * 4 + 2 : size_t(fMetricas) * 4 + size_t(g - fMetricas) * 2;
    Mais16(novoHmtx, static_cast<uint16_t>(Avanco(g)));
    Mais16(novoHmtx, U16(fHmtx, lsb));
  }
  Mais32(novaLoca, static_cast<uint32_t>(novoGlyf.size()));
  std::string head(fHead), hhea(fHhea), maxp(fMaxp);
  Poe32(head, 8, 0);
  Poe16(head, 50, 1);
  Poe16(hhea, 34, n);
  Poe16(maxp, 4, n);

  std::map<std::string, std::string> tabelas{{"glyf", novoGlyf}, {"head", head}, {"hhea", hhea},
                                             {"hmtx", novoHmtx}, {"loca", novaLoca}, {"maxp", maxp}};
  if (fCvt) tabelas.emplace("cvt ", *fCvt);
  if (fFpgm) tabelas.emplace("fpgm", *fFpgm);
  if (fPrep) tabelas.emplace("prep", *fPrep);
  const uint16_t num = static_cast<uint16_t>(tabelas.size());
  uint16_t potencia = 1, log = 0;
  while (potencia * 2 <= num) {
    potencia = static_cast<uint16_t>(potencia * 2);
    ++log;
  }
  std::string r;
  Mais32(r, 0x00010000);
  Mais16(r, num);
  Mais16(r, static_cast<uint16_t>(potencia * 16));
  Mais16(r, log);
  Mais16(r, static_cast<uint16_t>(num * 16 - potencia * 16));
  size_t posicao = 12 + size_t{num} * 16, cabecaEm = 0;
  for (const auto& [tag, dados] : tabelas) {
    r += tag;
    Mais32(r, SomaDeControle(dados));
    Mais32(r, static_cast<uint32_t>(posicao));
    Mais32(r, static_cast<uint32_t>(dados.size()));
    if (tag == "head") cabecaEm = posicao;
    posicao += (dados.size() + 3) / 4 * 4;
  }
  for (const auto& [tag, dados] : tabelas) {
    r += dados;
    while (r.size() % 4) r.push_back('\0');
  }
  Poe32(r, cabecaEm + 8, 0xB1B0AFBAu - SomaDeControle(r));
  return r;
}

}  // namespace tavro
