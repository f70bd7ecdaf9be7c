#include "print/report/rltruetype.h"

#include <algorithm>
#include <map>
#include <string_view>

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

}  // namespace

std::optional<TRLTrueType> TRLTrueType::Ler(std::string bytes, int indice) {
  TRLTrueType f;
  f.fBytes = std::move(bytes);
  const std::string_view s(f.fBytes);
  size_t inicio = 0;
  if (s.substr(0, 4) == "ttcf") {
    if (indice < 0 || static_cast<uint32_t>(indice) >= U32(s, 8)) return std::nullopt;
    inicio = U32(s, 12 + 4 * static_cast<size_t>(indice));
  }
  const uint32_t versao = U32(s, inicio);
  if (versao != 0x00010000 && versao != 0x74727565) return std::nullopt;  // 1.0 or 'true'; 'OTTO' is CFF
  const uint16_t tabelas = U16(s, inicio + 4);
  Tabela nome, os2, post;
  for (uint16_t i = 0; i < tabelas; ++i) {
    const size_t r = inicio + 12 + size_t{i} * 16;
    if (r + 16 > s.size()) return std::nullopt;
    const std::string_view tag = s.substr(r, 4);
    const Tabela t{U32(s, r + 8), U32(s, r + 12)};
    if (size_t{t.Inicio} + t.Tamanho > s.size()) return std::nullopt;
    if (tag == "head") f.fHead = t;
    else if (tag == "hhea") f.fHhea = t;
    else if (tag == "maxp") f.fMaxp = t;
    else if (tag == "hmtx") f.fHmtx = t;
    else if (tag == "loca") f.fLoca = t;
    else if (tag == "glyf") f.fGlyf = t;
    else if (tag == "cvt ") f.fCvt = t;
    else if (tag == "fpgm") f.fFpgm = t;
    else if (tag == "prep") f.fPrep = t;
    else if (tag == "name") nome = t;
    else if (tag == "OS/2") os2 = t;
    else if (tag == "post") post = t;
  }
  if (!f.fHead.Existe() || !f.fHhea.Existe() || !f.fMaxp.Existe() || !f.fHmtx.Existe() || !f.fLoca.Existe() ||
      !f.fGlyf.Existe() || f.fHead.Tamanho < 54 || f.fHhea.Tamanho < 36 || f.fMaxp.Tamanho < 6)
    return std::nullopt;
  const std::string_view head = f.Dados(f.fHead), hhea = f.Dados(f.fHhea);
  f.fUnidades = U16(head, 18);
  f.fXMin = I16(head, 36);
  f.fYMin = I16(head, 38);
  f.fXMax = I16(head, 40);
  f.fYMax = I16(head, 42);
  f.fFormatoLoca = I16(head, 50);
  f.fAscendente = I16(hhea, 4);
  f.fDescendente = I16(hhea, 6);
  f.fMetricas = U16(hhea, 34);
  f.fNumGlifos = U16(f.Dados(f.fMaxp), 4);
  if (f.fUnidades == 0 || f.fMetricas == 0 || f.fMetricas > f.fNumGlifos ||
      size_t{f.fHmtx.Tamanho} < size_t(f.fMetricas) * 4 + size_t(f.fNumGlifos - f.fMetricas) * 2 ||
      size_t{f.fLoca.Tamanho} < size_t(f.fNumGlifos + 1) * (f.fFormatoLoca ? 4 : 2))
    return std::nullopt;
  f.fAlturaMaiusculas = f.fAscendente;
  if (os2.Tamanho >= 90 && U16(f.Dados(os2), 0) >= 2) f.fAlturaMaiusculas = I16(f.Dados(os2), 88);
  if (post.Tamanho >= 16) f.fMonoespacada = U32(f.Dados(post), 12) != 0;
  if (nome.Existe()) f.fNomePostScript = NomeDaFonte(f.Dados(nome));
  if (f.fNomePostScript.empty()) f.fNomePostScript = "Fonte";
  return f;
}

int TRLTrueType::Avanco(uint16_t glifo) const {
  const std::string_view hmtx = Dados(fHmtx);
  const int i = std::min<int>(glifo, fMetricas - 1);
  return U16(hmtx, size_t(i) * 4);
}

std::pair<uint32_t, uint32_t> TRLTrueType::Glifo(uint16_t g) const {
  if (g >= fNumGlifos) return {0, 0};
  const std::string_view loca = Dados(fLoca);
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
  const std::string_view glyf = Dados(fGlyf);
  // The components of composite glyphs join the list, and the components' own components.
  for (size_t i = 0; i < glifos.size(); ++i) {
    const auto [ini, tam] = Glifo(glifos[i]);
    if (tam < 10 || I16(glyf, ini) >= 0) continue;
    for (size_t p = ini + 10; p + 4 <= size_t{ini} + tam;) {
      const uint16_t flags = U16(glyf, p), componente = U16(glyf, p + 2);
      if (novo.emplace(componente, static_cast<uint16_t>(glifos.size())).second) glifos.push_back(componente);
      p += 4 + ((flags & 0x0001) ? 4 : 2) + ((flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0);
      if (!(flags & 0x0020)) break;
    }
  }
  const uint16_t n = static_cast<uint16_t>(glifos.size());
  std::string novoGlyf, novaLoca, novoHmtx;
  for (uint16_t g : glifos) {
    Mais32(novaLoca, static_cast<uint32_t>(novoGlyf.size()));
    const auto [ini, tam] = Glifo(g);
    std::string dados(glyf.substr(ini, tam));
    if (tam >= 10 && I16(dados, 0) < 0) {
      for (size_t p = 10; p + 4 <= dados.size();) {
        const uint16_t flags = U16(dados, p);
        Poe16(dados, p + 2, novo[U16(dados, p + 2)]);
        p += 4 + ((flags & 0x0001) ? 4 : 2) + ((flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0);
        if (!(flags & 0x0020)) break;
      }
    }
    novoGlyf += dados;
    while (novoGlyf.size() % 4) novoGlyf.push_back('\0');
    const std::string_view hmtx = Dados(fHmtx);
    const size_t lsb = g < fMetricas ? size_t{g} * 4 + 2 : size_t(fMetricas) * 4 + size_t(g - fMetricas) * 2;
    Mais16(novoHmtx, static_cast<uint16_t>(Avanco(g)));
    Mais16(novoHmtx, U16(hmtx, lsb));
  }
  Mais32(novaLoca, static_cast<uint32_t>(novoGlyf.size()));
  std::string head(Dados(fHead)), hhea(Dados(fHhea)), maxp(Dados(fMaxp));
  Poe32(head, 8, 0);
  Poe16(head, 50, 1);
  Poe16(hhea, 34, n);
  Poe16(maxp, 4, n);

  std::map<std::string, std::string> tabelas{{"glyf", novoGlyf}, {"head", head}, {"hhea", hhea},
                                             {"hmtx", novoHmtx}, {"loca", novaLoca}, {"maxp", maxp}};
  if (fCvt.Existe()) tabelas.emplace("cvt ", std::string(Dados(fCvt)));
  if (fFpgm.Existe()) tabelas.emplace("fpgm", std::string(Dados(fFpgm)));
  if (fPrep.Existe()) tabelas.emplace("prep", std::string(Dados(fPrep)));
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
