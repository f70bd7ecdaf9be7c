#include "print/ferramentas.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "print/report/rlexport.h"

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

InfoPdf LerInfoPdf(const std::string& pdf) {
  InfoPdf r;
  const std::string t = Rodar("pdfinfo '" + pdf + "' 2>/dev/null").Texto;
  std::smatch m;
  if (std::regex_search(t, m, std::regex(R"(Pages:\s+(\d+))"))) r.Paginas = std::stoi(m[1]);
  if (std::regex_search(t, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+))"))) {
    r.Largura = std::stod(m[1]);
    r.Altura = std::stod(m[2]);
  }
  if (std::regex_search(t, m, std::regex(R"(Title:\s+([^\n]*))"))) r.Titulo = m[1];
  return r;
}

std::vector<std::pair<double, double>> TamanhosPaginas(const std::string& pdf) {
  std::vector<std::pair<double, double>> r;
  const std::string t = Rodar("pdfinfo -f 1 -l 9999 '" + pdf + "' 2>/dev/null").Texto;
  std::regex re(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+))");
  for (auto it = std::sregex_iterator(t.begin(), t.end(), re); it != std::sregex_iterator(); ++it)
    r.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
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
