/*
 * Runs command-line PDF and barcode tools and turns their output into text, page sizes, boxes and
 * decoded codes that tests can compare. Rodar starts every process; the readers build a command
 * line for it and parse the text it answers, so a tool that fails mostly shows up as an empty or
 * zero result. Sobreposicoes sits on top and compares the words of Palavras with the rules of
 * Tracos, which works because both measure y downwards.
 */
#include "print/ferramentas.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "print/report/rlexport.h"
#include "support/caches_impressao.h"
#include "util/text.h"

namespace tavro::teste {

// Reads to the end of the output before pclose, so that the command is not cut off while still
// writing. Codigo is -1 both when the pipe cannot be opened and when the shell ends by a signal.
Saida Rodar(const std::string& comando) {
  Saida s;
  FILE* p = ::popen(comando.c_str(), "r");
  if (!p) return s;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.Texto.append(buf.data(), n);
  const int st = ::pclose(p);
  s.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

bool Existe(const std::string& programa) { return Rodar("command -v " + programa + " >/dev/null 2>&1").Codigo == 0; }

PastaTemporaria::PastaTemporaria() {
  // mkdtemp overwrites the X's in place, so the template must be a writable string and is copied
  // to fCaminho only afterwards.
  std::string modelo = (std::filesystem::temp_directory_path() / "tavro-print-XXXXXX").string();
  if (!::mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp");
  fCaminho = modelo;
}

PastaTemporaria::~PastaTemporaria() {
  std::error_code e;
  std::filesystem::remove_all(fCaminho, e);
}

void Gravar(const std::string& arquivo, const std::string& bytes) {
  std::ofstream f(arquivo, std::ios::binary);
  f << bytes;
}

std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string TextoPdf(const std::string& pdf, int pagina) {
  std::string faixa = pagina > 0 ? " -f " + std::to_string(pagina) + " -l " + std::to_string(pagina) : "";
  return Rodar("pdftotext -layout" + faixa + " '" + pdf + "' - 2>/dev/null").Texto;
}

std::string TextoPdfPoppler(const std::string& pdf) { return Rodar("pdftotext '" + pdf + "' - 2>/dev/null").Texto; }

std::string TextoPdfMuPDF(const std::string& pdf) {
  return Rodar("mutool draw -q -F txt -o - '" + pdf + "' 2>/dev/null").Texto;
}

namespace {
// Drops a blank only when the last character kept is one, so "a   b" becomes "a b". Line breaks
// stay: TemTexto does not find a phrase that the page splits over two lines.
std::string Compacto(const std::string& s) {
  std::string r;
  for (char ch : s)
    if (ch != ' ' || r.empty() || r.back() != ' ') r.push_back(ch);
  return r;
}
}  // namespace

bool TemTexto(const std::string& texto, const std::u16string& procurado) {
  return Compacto(texto).find(Compacto(ToUtf8(procurado))) != std::string::npos;
}

namespace {
// The text after a key on the same line, trimmed ("Pages:    2" -> "2").
std::string Depois(const std::string& t, const std::string& chave, size_t de = 0, size_t* fim = nullptr) {
  const size_t p = t.find(chave, de);
  if (p == std::string::npos) return {};
  size_t i = p + chave.size();
  while (i < t.size() && t[i] == ' ') ++i;
  const size_t f = t.find('\n', i);
  if (fim) *fim = f;
  return t.substr(i, f == std::string::npos ? std::string::npos : f - i);
}
std::pair<double, double> Tamanho(const std::string& s) {
  // "595.276 x 841.89 pts (A4)"
  double w = 0, h = 0;
  std::sscanf(s.c_str(), "%lf x %lf", &w, &h);
  return {w, h};
}
}  // namespace

InfoPdf LerInfoPdf(const std::string& pdf) {
  InfoPdf r;
  const std::string t = Rodar("pdfinfo '" + pdf + "' 2>/dev/null").Texto;
  const std::string paginas = Depois(t, "Pages:");
  // When pdfinfo prints nothing, paginas is empty and stoi would throw; skipping it leaves 0
  // pages, and the size comes out as 0 x 0.
  if (!paginas.empty()) r.Paginas = std::stoi(paginas);
  std::tie(r.Largura, r.Altura) = Tamanho(Depois(t, "Page size:"));
  r.Titulo = Depois(t, "Title:");
  return r;
}

std::vector<std::pair<double, double>> TamanhosPaginas(const std::string& pdf) {
  std::vector<std::pair<double, double>> r;
  const std::string t = Rodar("pdfinfo -f 1 -l 9999 '" + pdf + "' 2>/dev/null").Texto;
  size_t de = 0;
  for (;;) {
    size_t p = t.find("Page ", de);
    if (p == std::string::npos) break;
    const size_t q = t.find(" size:", p);
    const size_t nl = t.find('\n', p);
    // A " size:" beyond the line break belongs to a later line, so the search moves on past the
    // five characters of this "Page ".
    if (q == std::string::npos || q > nl) {
      de = p + 5;
      continue;
    }
    size_t fim = 0;
    r.push_back(Tamanho(Depois(t, " size:", p, &fim)));
    // Going on from the end of the line keeps a page from being counted twice; t.size() makes the
    // next find fail and ends the loop.
    de = fim == std::string::npos ? t.size() : fim;
  }
  return r;
}

std::string PaginaPng(const std::string& pdf, int pagina, int dpi, const std::string& prefixo) {
  const std::string p = std::to_string(pagina);
  Rodar("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " '" + pdf + "' '" + prefixo +
        "' 2>/dev/null");
  return prefixo + ".png";
}

namespace {
std::vector<std::string> Linhas(const Saida& s) {
  std::vector<std::string> r;
  // zbarimg exits with a nonzero code when it finds no symbol as well as on an error, so both give
  // an empty list.
  if (s.Codigo != 0) return r;
  std::istringstream in(s.Texto);
  std::string l;
  while (std::getline(in, l))
    if (!l.empty()) r.push_back(l);
  return r;
}
}  // namespace

std::vector<std::string> LerI25(const std::string& imagem) {
  return Linhas(Rodar("zbarimg --nodbus -q --raw -Sdisable -Si25.enable -Si25.min-length=44 -Si25.max-length=44 '" +
                      imagem + "' 2>/dev/null"));
}

std::vector<std::string> LerQR(const std::string& imagem) {
  return Linhas(Rodar("zbarimg --nodbus -q --raw -Sdisable -Sqrcode.enable '" + imagem + "' 2>/dev/null"));
}

std::vector<Caixa> Palavras(const std::string& pdf) {
  const std::string t = Rodar("pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>/dev/null").Texto;
  std::vector<Caixa> r;
  for (size_t p = t.find("<word "); p != std::string::npos; p = t.find("<word ", p + 1)) {
    Caixa c{};
    if (std::sscanf(t.c_str() + p, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &c.x0, &c.y0, &c.x1,
                    &c.y1) != 4)
      continue;
    const size_t ini = t.find('>', p) + 1;
    c.texto = t.substr(ini, t.find('<', ini) - ini);
    r.push_back(c);
  }
  return r;
}

// Read from the uncompressed content ("x0 y0 m x1 y1 l S"): cairo draws in the page's own
// orientation, flipped once so that y grows downwards, as in pdftotext.
std::vector<Caixa> Tracos(const std::string& pdf) {
  const std::string qdf = pdf + ".qdf";
  Rodar("qpdf --qdf --object-streams=disable '" + pdf + "' '" + qdf + "'");
  std::istringstream in(Ler(qdf));
  std::vector<std::string> t;
  for (std::string s; in >> s;) t.push_back(s);
  auto numero = [](const std::string& s, double& v) {
    char* fim = nullptr;
    v = std::strtod(s.c_str(), &fim);
    return !s.empty() && *fim == '\0';
  };
  std::vector<Caixa> r;
  bool invertida = false;
  // A window of seven tokens moves on by one: "10 700 m 90 700 l S" gives a box from (10, 700) to
  // (90, 700), of zero height. A path with more segments before its S does not match.
  for (size_t i = 0; i + 6 < t.size(); ++i) {
    if (t[i] == "1" && t[i + 1] == "0" && t[i + 2] == "0" && t[i + 3] == "-1" && t[i + 4] == "0" && t[i + 6] == "cm")
      invertida = true;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (t[i + 2] == "m" && t[i + 5] == "l" && t[i + 6] == "S" && numero(t[i], x0) && numero(t[i + 1], y0) &&
        numero(t[i + 3], x1) && numero(t[i + 4], y1))
      r.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1), "rule"});
  }
  // Without the flip, y would grow upwards and could not be compared with Palavras, so no rule is
  // answered at all.
  if (!invertida) r.clear();
  return r;
}

namespace {
std::string Descrever(const Caixa& c) {
  char buf[128];
  std::snprintf(buf, sizeof buf, " (%.1f, %.1f)-(%.1f, %.1f)", c.x0, c.y0, c.x1, c.y1);
  return c.texto + buf;
}
}  // namespace

std::vector<std::string> Sobreposicoes(const std::string& pdf, double folga, const std::vector<std::string>& exceto) {
  std::vector<Caixa> palavras = Palavras(pdf);
  const std::vector<Caixa> tracos = Tracos(pdf);
  // An empty list means that nothing overlaps, so a failed reading needs a line of its own. Words
  // left out through exceto do not count as a failure, as they are removed later.
  if (palavras.empty() || tracos.empty()) return {"no words or no rules read from " + pdf};
  std::erase_if(palavras, [&exceto](const Caixa& c) {
    return std::find(exceto.begin(), exceto.end(), c.texto) != exceto.end();
  });
  std::vector<std::string> r;
  for (size_t i = 0; i < palavras.size(); ++i) {
    const Caixa& a = palavras[i];
    for (size_t j = i + 1; j < palavras.size(); ++j) {
      const Caixa& b = palavras[j];
      // The shared width and the shared height must both exceed folga: x ranges 10-50 and 48-80
      // share 2 points, too many for a margin of 1.
      if (std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > folga && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > folga)
        r.push_back(Descrever(a) + " over " + Descrever(b));
    }
    // A rule may have no width or no height, so its shared extent could never exceed folga. It
    // must instead reach into the word's box shrunk by folga on each side: with y 100-110 and a
    // margin of 1, a rule at 105 crosses and one at 109.5 does not.
    for (const Caixa& t : tracos)
      if (t.x0 < a.x1 - folga && t.x1 > a.x0 + folga && t.y0 < a.y1 - folga && t.y1 > a.y0 + folga)
        r.push_back(Descrever(a) + " crossed by " + Descrever(t));
  }
  return r;
}

}  // namespace tavro::teste
