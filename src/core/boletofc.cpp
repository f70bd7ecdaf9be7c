/*
 * Prepares and starts the output of boletos as PDF, HTML or JPG: it works out file names, finds
 * the bank's logo and keeps the two-way link to the component that holds the titles. The export
 * methods override the output settings through small guard objects, call Imprimir and let the
 * guards put the settings back. These settings live in the object between calls, so a change made
 * without a guard stays. Methods that need the bank or the titles go through BoletoAssociado,
 * which throws while no component is linked.
 */
#include "core/boletofc.h"

#include <ostream>
#include <utility>

#include "core/boleto.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

// Extension of the file-name part, with its dot; empty when the name has none.
std::u16string ExtensaoDe(const std::u16string& nome) {
  // The folder is cut off first, so a dot in a folder name is not taken for an extension:
  // "lote.1/boleto" has none.
  const std::u16string arquivo = ExtractFileName(nome);
  const size_t ponto = arquivo.rfind(u'.');
  return ponto == std::u16string::npos ? std::u16string() : arquivo.substr(ponto);
}

// The extension is the tail of the name, so cutting its length from the end is enough:
// "a/boleto.txt" with ".pdf" gives "a/boleto.pdf", and an empty new extension just drops the old
// one.
std::u16string TrocarExtensao(const std::u16string& nome, std::u16string_view extensao) {
  const std::u16string atual = ExtensaoDe(nome);
  return nome.substr(0, nome.size() - atual.size()) + std::u16string(extensao);
}

// The output settings that an export entry point overrides for one call, put back when the call
// ends, also when it ends by an exception.
class SaidaTemporaria {
 public:
  // The old values are read in the initializer list, before the body overrides them; reading them
  // later would save the overrides.
  SaidaTemporaria(TZuvoBoletoFCClass& fc, TZuvoBoletoFCFiltro filtro, bool semImpressora)
      : fc_(fc),
        filtro_(fc.Filtro()),
        preview_(fc.MostrarPreview()),
        setup_(fc.MostrarSetup()),
        semImpressora_(semImpressora),
        impressora_(fc.PrinterName()) {
    fc.SetFiltro(filtro);
    fc.SetMostrarPreview(false);
    fc.SetMostrarSetup(false);
    if (semImpressora) fc.SetPrinterName({});
  }
  ~SaidaTemporaria() {
    fc_.SetFiltro(filtro_);
    fc_.SetMostrarPreview(preview_);
    fc_.SetMostrarSetup(setup_);
    // The printer name is put back only if this guard cleared it.
    if (semImpressora_) fc_.SetPrinterName(impressora_);
  }
  // A copy would put the settings back a second time, when it is destroyed itself.
  SaidaTemporaria(const SaidaTemporaria&) = delete;
  SaidaTemporaria& operator=(const SaidaTemporaria&) = delete;

 private:
  TZuvoBoletoFCClass& fc_;
  TZuvoBoletoFCFiltro filtro_;
  bool preview_, setup_, semImpressora_;
  std::u16string impressora_;
};

// The single-title index for one call.
class IndiceTemporario {
 public:
  IndiceTemporario(TZuvoBoletoFCClass& fc, int indice) : fc_(fc), anterior_(fc.IndiceImprimirIndividual()) {
    fc.SetIndiceImprimirIndividual(indice);
  }
  ~IndiceTemporario() { fc_.SetIndiceImprimirIndividual(anterior_); }
  IndiceTemporario(const IndiceTemporario&) = delete;
  IndiceTemporario& operator=(const IndiceTemporario&) = delete;

 private:
  TZuvoBoletoFCClass& fc_;
  int anterior_;
};

// The output file name for one call.
class NomeTemporario {
 public:
  // Unlike the other guards this one changes nothing at the start: the caller gives the name to
  // return to and sets the temporary one afterwards.
  NomeTemporario(TZuvoBoletoFCClass& fc, const std::u16string& anterior) : fc_(fc), anterior_(anterior) {}
  ~NomeTemporario() { fc_.SetNomeArquivo(anterior_); }
  NomeTemporario(const NomeTemporario&) = delete;
  NomeTemporario& operator=(const NomeTemporario&) = delete;

 private:
  TZuvoBoletoFCClass& fc_;
  std::u16string anterior_;
};

}  // namespace

// ---- TZuvoPicture ----

void TZuvoPicture::LoadFromFile(std::u16string_view FileName) {
  const std::u16string nome(FileName);
  // Copy counts from 1, so starting at 2 drops the dot: ".PNG" becomes "png". A name without
  // extension gives an empty text, which the list below refuses.
  const std::u16string extensao = LowerCase(Copy(ExtensaoDe(nome), 2, static_cast<int64_t>(nome.size())));
  if (!MatchText(extensao, {u"bmp", u"ico", u"emf", u"wmf", u"tif", u"tiff", u"jpg", u"jpeg", u"png"}))
    throw Exception(Format(u"Unknown picture file extension (.%s)", {extensao}));
  // Read into a local first, so a file that fails to load leaves the earlier picture in place.
  std::string bytes = LoadBytesFromFile(nome);
  fBytes = std::move(bytes);
  fFormato = extensao;
}

void TZuvoPicture::Clear() {
  fBytes.clear();
  fFormato.clear();
}

// Takes the format as given, without the extension check of LoadFromFile.
void TZuvoPicture::Assign(std::string ABytes, std::u16string AFormato) {
  fBytes = std::move(ABytes);
  fFormato = std::move(AFormato);
}

// ---- Link to the component ----

TZuvoBoletoFCClass::~TZuvoBoletoFCClass() {
  // Tells the component to let go, so that it does not keep a pointer to a destroyed object.
  if (fZuvoBoleto) fZuvoBoleto->SetZuvoBoletoFC(nullptr);
}

void TZuvoBoletoFCClass::SetZuvoBoleto(TZuvoBoleto* boleto) {
  // Also ends the exchange if the component calls back with the same link; for this, fZuvoBoleto
  // is changed below before either component is told.
  if (boleto == fZuvoBoleto) return;
  TZuvoBoleto* antigo = fZuvoBoleto;
  fZuvoBoleto = boleto;
  if (antigo && antigo->ZuvoBoletoFC()) antigo->SetZuvoBoletoFC(nullptr);
  if (boleto) boleto->SetZuvoBoletoFC(this);
}

TZuvoBoleto& TZuvoBoletoFCClass::BoletoAssociado() const {
  if (!fZuvoBoleto) throw Exception(ZuvoStr(u"Componente não está associado a ZuvoBoleto"));
  return *fZuvoBoleto;
}

// ---- Logo ----

const std::u16string& TZuvoBoletoFCClass::DirLogo() const {
  // The default is worked out on first use and then kept, until SetDirLogo replaces it.
  if (fDirLogo.empty()) fDirLogo = ApplicationPath() + u"Logos";
  return fDirLogo;
}

void TZuvoBoletoFCClass::SetDirLogo(const std::u16string& value) { fDirLogo = PathWithoutDelim(value); }

// Bank 1 gives "001.png" in the logo folder, or "001.bmp" where there is no PNG. The BMP name
// comes back even if that file does not exist, so the caller must check.
std::u16string TZuvoBoletoFCClass::ArquivoLogo() const {
  const std::u16string base = PathWithDelim(DirLogo()) + IntToStrZero(BoletoAssociado().Banco().Numero(), 3);
  const std::u16string png = base + u".png";
  return FileExists(png) ? png : base + u".bmp";
}

void TZuvoBoletoFCClass::CarregaLogo(TZuvoPicture& PictureLogo, int NumeroBanco) const {
  // A handler set by the host replaces the file search entirely. Without one, a missing logo file
  // leaves the picture as it was and raises no error.
  if (OnObterLogo()) {
    OnObterLogo()(PictureLogo, NumeroBanco);
    return;
  }
  const std::u16string arquivo = ArquivoLogo();
  if (FileExists(arquivo)) PictureLogo.LoadFromFile(arquivo);
}

// ---- Output file names ----

const std::u16string& TZuvoBoletoFCClass::NomeArquivo() const {
  // The full path is built once and kept until SetNomeArquivo clears it. Missing parts are filled
  // in: an empty name becomes "boleto" in the application's folder, and "saida/" becomes
  // "saida/boleto".
  if (fPathNomeArquivo.empty()) {
    std::u16string pasta = ExtractFilePath(fNomeArquivo);
    if (pasta.empty()) pasta = ApplicationPath();
    std::u16string nome = ExtractFileName(fNomeArquivo);
    if (nome.empty()) nome = u"boleto";
    fPathNomeArquivo = Trim(PathWithDelim(pasta) + nome);
  }
  return fPathNomeArquivo;
}

void TZuvoBoletoFCClass::SetNomeArquivo(const std::u16string& value) {
  fNomeArquivo = Trim(value);
  fPathNomeArquivo.clear();
}

std::u16string TZuvoBoletoFCClass::GetNomeArquivoPdfIndividual(const std::u16string& ANomeArquivo,
                                                               int AIndex) const {
  const TListadeBoletos& lista = BoletoAssociado().ListadeBoletos();
  const std::u16string digitos = OnlyNumber(lista[AIndex].NumeroDocumento());
  bool repetido = false;
  // Numbers are compared by their digits, since only these reach the file name: "12/3" and "123"
  // at positions 0 and 1 become "123-1" and "123-2".
  for (int i = 0; i < lista.Count() && !digitos.empty() && !repetido; ++i)
    repetido = i != AIndex && OnlyNumber(lista[i].NumeroDocumento()) == digitos;
  // A name of digits alone, a name of digits and position, and one of "titulo" and position can
  // never be equal, so each title of the list keeps a file of its own.
  std::u16string n = digitos;
  if (digitos.empty())
    n = u"titulo-" + IntToStr(AIndex + 1);
  else if (repetido)
    n = digitos + u"-" + IntToStr(AIndex + 1);

  // With "saida/lote.pdf" and digits 123 the result is "saida/lote_123.pdf".
  if (!ANomeArquivo.empty()) return TrocarExtensao(ANomeArquivo, u"") + u"_" + n + u".pdf";
  return ApplicationPath() + n + u".pdf";
}

// ---- Printing ----

void TZuvoBoletoFCClass::Imprimir() {
  if (BoletoAssociado().ListadeBoletos().Count() == 0)
    throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
}

void TZuvoBoletoFCClass::Imprimir(std::ostream& AStream) {
  TZuvoBoleto& boleto = BoletoAssociado();
  // A stream that can no longer be written is as good as none: the PDF would be lost silently.
  if (!AStream) throw Exception(ZuvoStr(u"Stream não pode ser nulo"));
  if (boleto.ListadeBoletos().Count() == 0) throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
}

// ---- Export entry points ----

void TZuvoBoletoFCClass::GerarPDF() {
  // Held as a copy, because SetNomeArquivo below clears the text that NomeArquivo refers to.
  const std::u16string caminho = NomeArquivo();
  if (caminho.empty()) throw Exception(ZuvoStr(u"NomeArquivo não especificado"));
  TZuvoBoleto& boleto = BoletoAssociado();

  SaidaTemporaria saida(*this, TZuvoBoletoFCFiltro::fiPDF, true);
  // A name per title needs both a chosen index and the option; otherwise the plain name is used,
  // even for a single title.
  const bool individual = IndiceImprimirIndividual() >= 0 && CalcularNomeArquivoPDFIndividual();
  if (boleto.ListadeBoletos().Count() == 0) throw Exception(ZuvoStr(u"Lista de Boletos está vazia"));
  if (!individual) {
    // No guard here: the name keeps its .pdf extension after the call.
    SetNomeArquivo(TrocarExtensao(caminho, u".pdf"));
    Imprimir();
    return;
  }
  // The guard must exist before the name changes. Without it, a second title would build on the
  // first one's name, as in "lote_123_456.pdf".
  NomeTemporario nome(*this, caminho);
  SetNomeArquivo(GetNomeArquivoPdfIndividual(caminho, IndiceImprimirIndividual()));
  Imprimir();
}

void TZuvoBoletoFCClass::GerarPDF(int AIndex) {
  // The index is set before GerarPDF runs, since the file name depends on it; a negative one
  // selects the plain name.
  IndiceTemporario indice(*this, AIndex);
  GerarPDF();
}

void TZuvoBoletoFCClass::GerarPDF(std::ostream& AStream) {
  // Called only for its exception, before any setting is touched.
  BoletoAssociado();
  // The printer name is left alone here, unlike in the exports to a file.
  SaidaTemporaria saida(*this, TZuvoBoletoFCFiltro::fiPDF, false);
  Imprimir(AStream);
}

void TZuvoBoletoFCClass::GerarPDF(int AIndex, std::ostream& AStream) {
  IndiceTemporario indice(*this, AIndex);
  GerarPDF(AStream);
}

void TZuvoBoletoFCClass::GerarHTML() {
  if (NomeArquivo().empty()) throw Exception(ZuvoStr(u"NomeArquivo não especificado"));
  // Set before the guard, which does not cover the name: "boleto.pdf" stays "boleto.html" after
  // the call.
  SetNomeArquivo(TrocarExtensao(NomeArquivo(), u".html"));
  SaidaTemporaria saida(*this, TZuvoBoletoFCFiltro::fiHTML, true);
  Imprimir();
}

void TZuvoBoletoFCClass::GerarJPG() {
  if (NomeArquivo().empty()) throw Exception(ZuvoStr(u"NomeArquivo não especificado"));
  SetNomeArquivo(TrocarExtensao(NomeArquivo(), u".jpg"));
  SaidaTemporaria saida(*this, TZuvoBoletoFCFiltro::fiJPG, true);
  Imprimir();
}

// ---- What the layouts print ----

std::u16string TZuvoBoletoFCClass::DefineAceiteImpressao(TZuvoTitulo& ZuvoTitulo) const {
  // The wording is left to the class of the associated bank, so it can differ from bank to bank.
  return BoletoAssociado().Banco().BancoClass().DefineAceiteImpressao(ZuvoTitulo);
}

std::u16string TZuvoBoletoFCClass::TituloRelatorio() const {
  TZuvoBoleto& boleto = BoletoAssociado();
  const TZuvoCedente& c = boleto.Cedente();
  // Agency 1234 with digit 5 gives "Ag:1234-5"; the dash stays even where the digit is empty.
  return u"Boleto - " + boleto.Banco().Nome() + u" Ag:" + c.Agencia() + u"-" + c.AgenciaDigito() + u" Conta:" +
         c.Conta() + u"-" + c.ContaDigito();
}

}  // namespace tavro
