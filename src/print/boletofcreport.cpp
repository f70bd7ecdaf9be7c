#include "print/boletofcreport.h"

#include <ostream>

#include "core/boleto.h"
#include "print/boletofcreportfr.h"
#include "print/report/rlexport.h"
#include "print/report/rlreport.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

// The name without the extension of its file part ("C:/out/a.b.jpg" -> "C:/out/a.b").
std::u16string SemExtensao(const std::u16string& nome) {
  const size_t barra = nome.find_last_of(u"/\\");
  const size_t ponto = nome.rfind(u'.');
  if (ponto == std::u16string::npos || (barra != std::u16string::npos && ponto < barra)) return nome;
  return nome.substr(0, ponto);
}

}  // namespace

TZuvoBoletoFCReport::TZuvoBoletoFCReport()
    : fVisualizador(RLVisualizadorPadrao()), fImpressora(RLImpressoraCups()) {}

TZuvoBoletoFCReport::~TZuvoBoletoFCReport() = default;

void TZuvoBoletoFCReport::Imprimir() {
  TZuvoBoletoFCClass::Imprimir();
  ImprimirInternal(nullptr);
}

void TZuvoBoletoFCReport::Imprimir(std::ostream& AStream) {
  TZuvoBoletoFCClass::Imprimir(AStream);
  if (Filtro() != TZuvoBoletoFCFiltro::fiPDF) throw Exception(ZuvoStr(u"Impressão por Stream apenas para o Filtro PDF."));
  ImprimirInternal(&AStream);
}

TRLReport& TZuvoBoletoFCReport::Relatorio(TZuvoBoletoFCReportFr& form) { return RelatorioDoLayout(form, LayOut()); }

TRLReport& RelatorioDoLayout(TZuvoBoletoFCReportFr& form, TZuvoBolLayOut l) {
  using enum TZuvoBolLayOut;
  switch (l) {
    case lCarne: return form.BoletoCarne();
    case lReciboTopo: return form.BoletoReciboTopo();
    case lFaturaDetal: return form.LayoutFaturaDetal();
    case lTermica80mm: return form.LayoutTermica();
    case lPrestaServicos: return form.LayoutServicos();
    case lCarneA5: return form.LayoutCarneA5();
    default: return form.LayoutBoleto();
  }
}

void TZuvoBoletoFCReport::ImprimirInternal(std::ostream* AStream) {
  // The form lives for this request only; leaving the scope frees it on every path.
  TZuvoBoletoFCReportFr form(this);
  TRLReport& relatorio = Relatorio(form);
  if (NumCopias() > 0 && fPrinter.Copies != NumCopias()) fPrinter.Copies = NumCopias();
  // There is no print or progress dialog on this platform: MostrarSetup and MostrarProgresso
  // have nothing to show.
  relatorio.Title = TituloRelatorio();
  const std::u16string trabalho = u"boleto " + ZuvoBoleto()->Banco().Nome();
  const std::u16string legenda = TituloPreview().empty() ? relatorio.Title : TituloPreview();
  if (!PrinterName().empty()) fPrinter.PrinterName = PrinterName();

  using enum TZuvoBoletoFCFiltro;
  if (Filtro() == fiNenhum) {
    if (MostrarPreview()) relatorio.Title.clear();
    const auto doc = relatorio.Preparar();
    if (!doc) return;
    const std::string pdf = RLExportarPDF(*doc, relatorio.Title);
    if (MostrarPreview()) {
      fVisualizador->Visualizar(pdf, legenda);
    } else {
      fImpressora->Imprimir(pdf, fPrinter.PrinterName, fPrinter.Copies, trabalho);
    }
    return;
  }

  const auto doc = relatorio.Preparar();
  if (!doc) return;
  switch (Filtro()) {
    case fiJPG: {
      // The extension is taken off once: a name with dots ("a.b.jpg") keeps its base name on
      // every page instead of losing one more part at each page.
      SetNomeArquivo(SemExtensao(NomeArquivo()));
      const std::u16string base = NomeArquivo();
      for (int i = 0; i < doc->PageCount(); ++i) {
        const TRLBitmap pagina = RLPintarPagina(*doc, i, fResolucaoJPG);
        SaveBytesToFile(base + FormatCurr(u"000", Currency::FromUnits(i + 1)) + u".jpeg",
                        RLCodificarJPEG(pagina, fQualidadeJPG));
      }
      break;
    }
    case fiHTML:
      SaveBytesToFile(NomeArquivo(), RLExportarHTML(*doc, relatorio.Title));
      break;
    default:
      if (!PdfSenha().empty()) {
        const std::string pdf = RLProtegerPDF(RLExportarPDF(*doc, relatorio.Title), PdfSenha());
        if (AStream) {
          AStream->write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
          if (!AStream->good()) throw Exception(ZuvoStr(u"Falha ao gravar o PDF"));
        } else {
          SaveBytesToFile(NomeArquivo(), pdf);
        }
      } else if (AStream) {
        RLExportarPDF(*doc, *AStream, relatorio.Title);
      } else {
        SaveBytesToFile(NomeArquivo(), RLExportarPDF(*doc, relatorio.Title));
      }
      break;
  }
}

}  // namespace tavro
