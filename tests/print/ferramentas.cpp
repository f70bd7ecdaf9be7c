#include "print/ferramentas.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "print/report/rlexport.h"
#include "util/text.h"

namespace tavro::teste {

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

namespace {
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
    if (q == std::string::npos || q > nl) {
      de = p + 5;
      continue;
    }
    size_t fim = 0;
    r.push_back(Tamanho(Depois(t, " size:", p, &fim)));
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

namespace {
// Cairo and fontconfig keep font caches for the life of the process; released at the end of the
// run so that the leak checker sees only what we leak.
class LiberarCaches : public ::testing::Environment {
 public:
  void TearDown() override { RLLiberarCachesGlobais(); }
};
const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(new LiberarCaches);
}  // namespace

}  // namespace tavro::teste
