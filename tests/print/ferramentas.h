#pragma once
// Helpers of the print tests: temporary folders, and the outside tools that read what we print
// (pdftotext, pdftoppm, pdfinfo, zbarimg), so that no check trusts our own drawing calls.

#include <string>
#include <vector>

namespace tavro::teste {

struct Saida {
  int Codigo = -1;
  std::string Texto;
};

// Runs a command line through the shell, answering its exit code and standard output.
Saida Rodar(const std::string& comando);
// Whether a program is on the PATH.
bool Existe(const std::string& programa);

// A fresh folder, removed with its content at the end of the scope.
class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;
  const std::string& Caminho() const { return fCaminho; }
  std::string operator/(const std::string& nome) const { return fCaminho + "/" + nome; }

 private:
  std::string fCaminho;
};

void Gravar(const std::string& arquivo, const std::string& bytes);
std::string Ler(const std::string& arquivo);

// The text of a PDF as pdftotext reads it (layout kept), or of one page of it.
std::string TextoPdf(const std::string& pdf, int pagina = 0);
// The text of a PDF as two readers take it out in reading order, the blanks as they find them:
// Poppler's pdftotext and MuPDF's mutool, which tell a word apart in their own ways.
std::string TextoPdfPoppler(const std::string& pdf);
std::string TextoPdfMuPDF(const std::string& pdf);
// Whether a text that pdftotext read holds the one sought; a run of blanks counts as one blank
// on both sides, as pdftotext reads them.
bool TemTexto(const std::string& texto, const std::u16string& procurado);
// Pages and the size of the first page in points, as pdfinfo reads them.
struct InfoPdf {
  int Paginas = 0;
  double Largura = 0, Altura = 0;
  std::string Titulo;
};
InfoPdf LerInfoPdf(const std::string& pdf);
// Every page size (points) of a PDF.
std::vector<std::pair<double, double>> TamanhosPaginas(const std::string& pdf);
// Renders one page (1-based) of a PDF to PNG at the resolution; answers the PNG file name.
std::string PaginaPng(const std::string& pdf, int pagina, int dpi, const std::string& prefixo);

// A box on page 1 of a PDF, in points from the page's top-left corner, with its word.
struct Caixa {
  double x0, y0, x1, y1;
  std::string texto;
};
// The words of page 1 as pdftotext places them.
std::vector<Caixa> Palavras(const std::string& pdf);
// The straight rules of page 1 of a one-page PDF, as the PDF's own drawing operations place them.
std::vector<Caixa> Tracos(const std::string& pdf);
// Every word of page 1 that overlaps another word or is crossed by a rule by more than the margin
// (points), described one per line; the words named in the last argument are left out.
std::vector<std::string> Sobreposicoes(const std::string& pdf, double folga, const std::vector<std::string>& exceto = {});

// Codes that zbarimg finds in an image: Interleaved 2 of 5 of exactly 44 digits, QR codes when
// asked. One decoded text per code; an empty list when nothing is found.
std::vector<std::string> LerI25(const std::string& imagem);
std::vector<std::string> LerQR(const std::string& imagem);

}  // namespace tavro::teste
