#pragma once
// Where prepared pages go when they are neither a file nor a stream: the preview and the printer.
// Both receive the pages as a PDF document; both are replaceable, so tests and hosts can catch
// what would be shown or printed.

#include <memory>
#include <string>

namespace tavro {

// Shows the pages to the user and returns when the user is done with them.
class TRLVisualizador {
 public:
  virtual ~TRLVisualizador() = default;
  virtual void Visualizar(const std::string& pdf, const std::u16string& Caption) = 0;
};

// Sends the pages to a printer: the named one, or the system's default when the name is empty.
class TRLImpressora {
 public:
  virtual ~TRLImpressora() = default;
  virtual void Imprimir(const std::string& pdf, const std::u16string& PrinterName, int Copies,
                        const std::u16string& JobTitle) = 0;
};

// The printer settings that stay from one print request to the next.
struct TRLPrinter {
  std::u16string PrinterName;
  int Copies = 1;
};

// Writes the PDF to a file in the temporary folder and opens it with the desktop's viewer
// (xdg-open), waiting for it, when a display is present; without a display it only writes the
// file and tells where, through the library's message channel.
std::unique_ptr<TRLVisualizador> RLVisualizadorPadrao();

// The system's printing service (CUPS): one job with the job title and the number of copies,
// its document the PDF. Failures raise with the printing system's own reason.
std::unique_ptr<TRLImpressora> RLImpressoraCups();

}  // namespace tavro
