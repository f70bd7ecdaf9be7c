#pragma once
// TZuvoBoletoFCClass: the base of print drivers, linked to one boleto component. It holds what
// every driver needs whatever its report technology (layout, output filter, preview, printer and
// copy options, logo and output file rules, the single-title index) and the PDF, HTML and JPEG
// entry points, which set the filter for one call and print. It draws nothing: a concrete driver
// overrides both Imprimir, runs the base checks first and then renders.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "core/property.h"

namespace tavro {

class TZuvoBoleto;
class TZuvoTitulo;

// A picture as the layouts receive it: the bytes of its file and the format that the file's
// extension names (lower case, without the dot). Decoding is the report layer's business.
class TZuvoPicture {
 public:
  // Accepts the picture formats of the platform (bmp, ico, emf, wmf, tif, tiff, jpg, jpeg, png);
  // any other extension raises "Unknown picture file extension (.%s)", a missing file
  // 'Cannot open file "<name>". <reason>'.
  void LoadFromFile(std::u16string_view FileName);
  void Clear();
  bool Empty() const { return fBytes.empty(); }
  const std::string& Bytes() const { return fBytes; }
  const std::u16string& Formato() const { return fFormato; }
  void Assign(std::string ABytes, std::u16string AFormato);

 private:
  std::string fBytes;
  std::u16string fFormato;
};

// Lets the host supply the logo of a bank.
using TZuvoBoletoFCOnObterLogo = std::function<void(TZuvoPicture& PictureLogo, int NumeroBanco)>;

class TZuvoBoletoFCClass {
 public:
  TZuvoBoletoFCClass() = default;
  virtual ~TZuvoBoletoFCClass();
  TZuvoBoletoFCClass(const TZuvoBoletoFCClass&) = delete;
  TZuvoBoletoFCClass& operator=(const TZuvoBoletoFCClass&) = delete;

  ZUVO_PROPERTY(TZuvoBolLayOut, LayOut, TZuvoBolLayOut::lPadrao)
  ZUVO_PROPERTY(TZuvoBoletoFCFiltro, Filtro, TZuvoBoletoFCFiltro::fiNenhum)
  ZUVO_PROPERTY(bool, MostrarPreview, true)
  ZUVO_PROPERTY(bool, MostrarSetup, true)
  ZUVO_PROPERTY(bool, MostrarProgresso, true)
  ZUVO_PROPERTY(std::u16string, PrinterName, {})
  ZUVO_PROPERTY(std::u16string, TituloPreview, {})
  ZUVO_PROPERTY(std::u16string, SoftwareHouse, {})
  // Password of PDF output, handed to the rendering driver.
  ZUVO_PROPERTY(std::u16string, PdfSenha, {})
  ZUVO_PROPERTY(bool, AlterarEscalaPadrao, false)
  ZUVO_PROPERTY(int, NovaEscala, 96)
  // -1 prints every title; 0 or more only the title at that index.
  ZUVO_PROPERTY(int, IndiceImprimirIndividual, -1)
  ZUVO_PROPERTY(bool, CalcularNomeArquivoPDFIndividual, true)
  ZUVO_PROPERTY(TZuvoBoletoFCOnObterLogo, OnObterLogo, {})

 public:
  int NumCopias() const { return fNumCopias; }
  // A negative count is stored as 0.
  void SetNumCopias(int value) { fNumCopias = value < 0 ? 0 : value; }

  // Folder of the bank logos. Never set, it is the host application's folder + "Logos" (kept
  // from the first read). Stored trimmed and without trailing delimiters.
  const std::u16string& DirLogo() const;
  void SetDirLogo(const std::u16string& value);
  // The logo file of the component's bank: <DirLogo>/<bank number in 3 digits>.png when that
  // file exists, otherwise the same name with ".bmp" (existing or not).
  std::u16string ArquivoLogo() const;

  // Output file. Set as given (trimmed); read as a full path: the folder of the name (the host
  // application's folder when it has none) and the name ("boleto" when it has none). The path
  // is kept until the name is set again.
  const std::u16string& NomeArquivo() const;
  void SetNomeArquivo(const std::u16string& value);

  // Linked component (not owned); linking is mutual with TZuvoBoleto::SetZuvoBoletoFC.
  TZuvoBoleto* ZuvoBoleto() const { return fZuvoBoleto; }
  void SetZuvoBoleto(TZuvoBoleto* boleto);

  // ---- Printing ----
  // Renders the linked component's titles (all, or the one at IndiceImprimirIndividual). The
  // base only checks: a linked component, then a non-empty title list.
  virtual void Imprimir();
  // Renders into a stream (PDF only). The base checks a linked component, a usable stream and a
  // non-empty title list.
  virtual void Imprimir(std::ostream& AStream);

  // ---- Export entry points ----
  // Each sets the output filter (preview, print dialog and printer off) for one call, prints,
  // and restores what it changed, also on failure. The ".pdf" (all titles), ".html" and ".jpg"
  // extensions given to NomeArquivo stay.
  virtual void GerarPDF();
  virtual void GerarPDF(int AIndex);
  virtual void GerarPDF(std::ostream& AStream);
  virtual void GerarPDF(int AIndex, std::ostream& AStream);
  virtual void GerarHTML();
  virtual void GerarJPG();

  // ---- What the layouts print ----
  // "S" or "N" (or the bank's own text) for the acceptance box.
  std::u16string DefineAceiteImpressao(TZuvoTitulo& ZuvoTitulo) const;
  // "Boleto - <bank> Ag:<agency>-<digit> Conta:<account>-<digit>".
  std::u16string TituloRelatorio() const;
  // The host's OnObterLogo when assigned; otherwise the logo file of the component's bank, when
  // it exists. NumeroBanco only reaches the event.
  void CarregaLogo(TZuvoPicture& PictureLogo, int NumeroBanco) const;
  // The PDF of the title at AIndex alone: ANomeArquivo without extension + "_" + the digits of
  // its document number + ".pdf" (no name: the application folder + the digits + ".pdf"). When
  // the digits do not tell the title apart (none, or another title of the list has the same),
  // its position in the list follows them, so that no title's file replaces another's.
  std::u16string GetNomeArquivoPdfIndividual(const std::u16string& ANomeArquivo, int AIndex) const;

 protected:
  // The linked component, or "Componente não está associado a ZuvoBoleto".
  TZuvoBoleto& BoletoAssociado() const;

 private:
  int fNumCopias = 1;
  mutable std::u16string fDirLogo;
  std::u16string fNomeArquivo;
  mutable std::u16string fPathNomeArquivo;
  TZuvoBoleto* fZuvoBoleto = nullptr;
};

}  // namespace tavro
