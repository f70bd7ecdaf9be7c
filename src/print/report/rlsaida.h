#pragma once
// Where prepared pages go when they are neither a file nor a stream: the preview and the printer.
// Both receive the pages as a PDF document, written to a file in the temporary folder as the pages
// were made; both are replaceable, so tests and hosts can catch what would be shown or printed. A
// replacement that takes the document as bytes gets the file read whole.

#include <functional>
#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>

namespace tavro {

// Shows the pages to the user and returns when the user is done with them.
class TRLVisualizador {
 public:
  virtual ~TRLVisualizador() = default;
  virtual void Visualizar(const std::string& pdf, const std::u16string& Caption) = 0;
  // The PDF in a file of the temporary folder, which becomes the preview's: by default read,
  // removed and shown through Visualizar.
  virtual void VisualizarArquivo(const std::string& arquivo, const std::u16string& Caption);
};

// Sends the pages to a printer: the named one, or the system's default when the name is empty.
class TRLImpressora {
 public:
  virtual ~TRLImpressora() = default;
  virtual void Imprimir(const std::string& pdf, const std::u16string& PrinterName, int Copies,
                        const std::u16string& JobTitle) = 0;
  // The PDF in a file, removed by the caller afterwards: by default read and sent through Imprimir.
  virtual void ImprimirArquivo(const std::string& arquivo, const std::u16string& PrinterName, int Copies,
                               const std::u16string& JobTitle);
};

// The printer settings that stay from one print request to the next.
struct TRLPrinter {
  std::u16string PrinterName;
  int Copies = 1;
};

// Writes the PDF to a file in the temporary folder (or takes the file given) and opens it with the
// desktop's viewer (xdg-open), waiting for it, when a display is present; without a display it
// only tells where the file is, through the library's message channel.
std::unique_ptr<TRLVisualizador> RLVisualizadorPadrao();

// The system's printing service (CUPS): one job with the job title and the number of copies,
// its document the PDF, sent in pieces. Failures raise with the printing system's own reason.
std::unique_ptr<TRLImpressora> RLImpressoraCups();

// A stream's bytes handed on in pieces of a quarter of a megabyte, as they are written: a large
// document never lies whole in memory. `entregar` answers false when a piece could not go where it
// goes, which fails the stream.
class TRLPartes : public std::streambuf {
 public:
  explicit TRLPartes(std::function<bool(std::string_view)> entregar);
  ~TRLPartes() override;
  TRLPartes(const TRLPartes&) = delete;
  TRLPartes& operator=(const TRLPartes&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Entregar();
  std::function<bool(std::string_view)> fEntregar;
  std::unique_ptr<char[]> fBuffer;
};

// A PDF file of its own in the temporary folder ("boleto-XXXXXX.pdf"), for the preview and the
// printer: `escrever` writes the document into it. A failure (a full disk, a print refused half
// way) removes the file and raises; the answer is the file's name.
std::string RLArquivoTemporarioPDF(const std::function<void(std::ostream&)>& escrever);

}  // namespace tavro
