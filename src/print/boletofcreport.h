#pragma once
// TZuvoBoletoFCReport: the print driver of the library. It renders the titles of the linked boleto
// component through the report layer in the chosen layout, and sends the prepared pages to the
// preview, the printer, a PDF, HTML or JPEG file, or a PDF stream.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "core/boletofc.h"
#include "print/report/rlsaida.h"

namespace tavro {

class TRLReport;
class TZuvoBoletoFCReportFr;

class TZuvoBoletoFCReport : public TZuvoBoletoFCClass {
 public:
  TZuvoBoletoFCReport();
  ~TZuvoBoletoFCReport() override;

  // Checks as the base does, then renders to the output of Filtro.
  void Imprimir() override;
  // PDF into the stream; every other Filtro is refused.
  void Imprimir(std::ostream& AStream) override;

  // Where preview and direct printing go; replaceable (tests, hosts with their own viewer).
  void SetVisualizador(std::unique_ptr<TRLVisualizador> v) { fVisualizador = std::move(v); }
  void SetImpressora(std::unique_ptr<TRLImpressora> i) { fImpressora = std::move(i); }
  // The printer settings kept between requests: copies and printer name once set stay set.
  const TRLPrinter& RLPrinter() const { return fPrinter; }

  // Quality of the JPEG pages (1-100).
  int QualidadeJPG() const { return fQualidadeJPG; }
  void SetQualidadeJPG(int q) { fQualidadeJPG = q; }
  // Resolution of the JPEG pages; 96 gives the layout's own pixel size (A4: 794 x 1123). The
  // default is the one at which every barcode and QR code of every layout scans; the page keeps
  // its size in millimetres at any resolution.
  double ResolucaoJPG() const { return fResolucaoJPG; }
  void SetResolucaoJPG(double dpi) { fResolucaoJPG = dpi; }

  // The most pages the last print held at once: each page goes to its output as soon as it is
  // complete and is given back once written, so this stays the same for a print of any length.
  int PaginasRetidas() const { return fPaginasRetidas; }

 private:
  void ImprimirInternal(std::ostream* AStream);
  // The output file, written as `escrever` makes it (false: nothing to write) under a name of its
  // own, which takes NomeArquivo's only once the file is complete.
  void GravarArquivo(const std::function<bool(std::ostream&)>& escrever);
  TRLReport& Relatorio(TZuvoBoletoFCReportFr& form);

  std::unique_ptr<TRLVisualizador> fVisualizador;
  std::unique_ptr<TRLImpressora> fImpressora;
  TRLPrinter fPrinter;
  int fQualidadeJPG = 100;
  double fResolucaoJPG = 200;
  int fPaginasRetidas = 0;
};

}  // namespace tavro
