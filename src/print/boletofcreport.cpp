#include "print/boletofcreport.h"

#include <unistd.h>

#include <ostream>
#include <vector>

#include "core/boleto.h"
#include "core/caracteres_registro.h"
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

// A text a record carries holding a character no record carries is refused by the print in the
// remittance's words, on this road too, whatever the fonts would draw of it.
void ChecarCaracteres(TZuvoBoleto& boleto) {
  for (const auto& titulo : boleto.ListadeBoletos()) ChecarCaracteresDoRegistro(*titulo);
}

}  // namespace

TZuvoBoletoFCReport::TZuvoBoletoFCReport()
    : fVisualizador(RLVisualizadorPadrao()), fImpressora(RLImpressoraCups()) {}

TZuvoBoletoFCReport::~TZuvoBoletoFCReport() = default;

void TZuvoBoletoFCReport::Imprimir() {
  TZuvoBoletoFCClass::Imprimir();
  ChecarCaracteres(*ZuvoBoleto());
  ImprimirInternal(nullptr);
}

void TZuvoBoletoFCReport::Imprimir(std::ostream& AStream) {
  TZuvoBoletoFCClass::Imprimir(AStream);
  if (Filtro() != TZuvoBoletoFCFiltro::fiPDF) throw Exception(ZuvoStr(u"Impressão por Stream apenas para o Filtro PDF."));
  ChecarCaracteres(*ZuvoBoleto());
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

namespace {

// The print asked the report not to go on: nothing is written.
struct SemImpressao {};

// The report's pages through an output, and the most pages it held at once; false when the report
// was not printed.
bool Preparar(TRLReport& relatorio, TRLSaida& saida, int& retidas) {
  const auto doc = relatorio.Preparar(&saida);
  if (!doc) return false;
  retidas = doc->PaginasRetidas();
  return true;
}

}  // namespace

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
  fPaginasRetidas = 0;

  // Every output takes the pages as they are made: the file grows page by page under a name of its
  // own beside the one asked for, and takes that name once complete.
  using enum TZuvoBoletoFCFiltro;
  if (Filtro() == fiNenhum) {
    if (MostrarPreview()) relatorio.Title.clear();
    bool impresso = false;
    const std::string arquivo = RLArquivoTemporarioPDF([&](std::ostream& out) {
      const auto pdf = RLSaidaPDF(out, relatorio.Title);
      impresso = Preparar(relatorio, *pdf, fPaginasRetidas);
    });
    if (!impresso) {
      ::unlink(arquivo.c_str());
      return;
    }
    if (MostrarPreview()) {
      fVisualizador->VisualizarArquivo(arquivo, legenda);
      return;
    }
    try {
      fImpressora->ImprimirArquivo(arquivo, fPrinter.PrinterName, fPrinter.Copies, trabalho);
    } catch (...) {
      ::unlink(arquivo.c_str());
      throw;
    }
    ::unlink(arquivo.c_str());
    return;
  }

  switch (Filtro()) {
    case fiJPG: {
      // The extension is taken off once: a name with dots ("a.b.jpg") keeps its base name on
      // every page instead of losing one more part at each page.
      SetNomeArquivo(SemExtensao(NomeArquivo()));
      const std::u16string base = NomeArquivo();
      // Each page is written beside its name as it is made and takes that name only when every
      // page is written: a print that fails half way leaves none of them, and the files of an
      // earlier print under those names as they were.
      TGravacaoConjunta imagens;
      const auto saida = RLSaidaImagens(fResolucaoJPG, [&](int pagina, const TRLBitmap& bmp) {
        const std::string jpeg = RLCodificarJPEG(bmp, fQualidadeJPG);
        imagens.Gravar(base + FormatCurr(u"000", Currency::FromUnits(pagina)) + u".jpeg",
                       [&](const FilePartWriter& gravar) { gravar(jpeg); });
      });
      if (Preparar(relatorio, *saida, fPaginasRetidas)) imagens.Concluir();
      break;
    }
    case fiHTML:
      GravarArquivo([&](std::ostream& out) {
        const auto html = RLSaidaHTML(out, relatorio.Title);
        return Preparar(relatorio, *html, fPaginasRetidas);
      });
      break;
    default:
      if (AStream) {
        const auto pdf = RLSaidaPDF(*AStream, relatorio.Title, PdfSenha());
        Preparar(relatorio, *pdf, fPaginasRetidas);
      } else {
        GravarArquivo([&](std::ostream& out) {
          const auto pdf = RLSaidaPDF(out, relatorio.Title, PdfSenha());
          return Preparar(relatorio, *pdf, fPaginasRetidas);
        });
      }
      break;
  }
}

void TZuvoBoletoFCReport::GravarArquivo(const std::function<bool(std::ostream&)>& escrever) {
  try {
    SavePartsToFile(NomeArquivo(), [&](const FilePartWriter& gravar) {
      TRLPartes partes([&gravar](std::string_view parte) {
        gravar(parte);
        return true;
      });
      std::ostream out(&partes);
      if (!escrever(out)) throw SemImpressao{};
      out.flush();
    });
  } catch (const SemImpressao&) {
  }
}

}  // namespace tavro
