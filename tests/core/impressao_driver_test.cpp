// The print-driver base: settings, logo and file-name rules, and the export entry points.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/driver_gravador.h"
#include "util/files.h"
#include "util/text.h"

using namespace tavro;
using tavro::teste::DriverGravador;
using enum TZuvoBoletoFCFiltro;

namespace {

// Returns the message of the Exception f throws, or "(sem falha)" if it throws none, so a missing
// failure shows up as a plain text mismatch.
template <class F>
std::u16string Falha(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(sem falha)";
}

// A folder of its own for each test, removed afterwards.
class PastaTemporaria {
 public:
  PastaTemporaria() {
    // The process id keeps test processes running side by side apart, and the counter keeps apart
    // the folders made within one process.
    caminho_ = std::filesystem::temp_directory_path() /
               ("tavro_impressao_" + std::to_string(::getpid()) + "_" + std::to_string(contador_++));
    std::filesystem::create_directories(caminho_);
  }
  ~PastaTemporaria() {
    // The error_code overload reports a failed removal without throwing. A throw from a destructor
    // would end the whole test run.
    std::error_code ec;
    std::filesystem::remove_all(caminho_, ec);
  }
  std::u16string Caminho() const { return FromUtf8(caminho_.string()); }
  void Criar(const std::string& nome, const std::string& bytes) const {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when the caller loads it. Binary mode keeps the bytes as given.
    std::ofstream(caminho_ / nome, std::ios::binary) << bytes;
  }

 private:
  static inline int contador_ = 0;
  std::filesystem::path caminho_;
};

// Three titles linked to a recording driver, with the link made from the driver's side. The digits
// of the document numbers (100, 200 and 123) differ, so a file name tells which title was asked
// for.
class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto_.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
    for (const char16_t* doc : {u"NF-100", u"NF-200", u"NF-123/A"})
      boleto_.CriarTituloNaLista().SetNumeroDocumento(doc);
    fc_.SetZuvoBoleto(&boleto_);
  }

  // Settings that the entry points override for one call, set to values other than the defaults.
  void ConfigurarSaida() {
    fc_.SetFiltro(fiHTML);
    fc_.SetMostrarPreview(true);
    fc_.SetMostrarSetup(true);
    fc_.SetPrinterName(u"HP LaserJet");
  }
  // Holds only after ConfigurarSaida, whose values it expects. The file name and the index are
  // left to each test, because whether the name is restored depends on the call.
  void ConfereSaidaRestaurada() {
    EXPECT_EQ(fc_.Filtro(), fiHTML);
    EXPECT_TRUE(fc_.MostrarPreview());
    EXPECT_TRUE(fc_.MostrarSetup());
    EXPECT_EQ(fc_.PrinterName(), u"HP LaserJet");
  }

  TZuvoBoleto boleto_;
  DriverGravador fc_;
};

}  // namespace

TEST_F(Driver, Defaults) {
  // A fresh driver is needed because SetUp has already linked fc_, and the defaults include having
  // no component.
  DriverGravador novo;
  EXPECT_EQ(novo.LayOut(), TZuvoBolLayOut::lPadrao);
  EXPECT_EQ(novo.Filtro(), fiNenhum);
  EXPECT_TRUE(novo.MostrarPreview());
  EXPECT_TRUE(novo.MostrarSetup());
  EXPECT_TRUE(novo.MostrarProgresso());
  EXPECT_EQ(novo.NumCopias(), 1);
  EXPECT_EQ(novo.NovaEscala(), 96);
  EXPECT_FALSE(novo.AlterarEscalaPadrao());
  EXPECT_EQ(novo.IndiceImprimirIndividual(), -1);
  EXPECT_TRUE(novo.CalcularNomeArquivoPDFIndividual());
  EXPECT_EQ(novo.ZuvoBoleto(), nullptr);
  EXPECT_FALSE(novo.OnObterLogo());

  // A negative count is stored as 0, not refused and not kept.
  novo.SetNumCopias(-3);
  EXPECT_EQ(novo.NumCopias(), 0);
  novo.SetNumCopias(4);
  EXPECT_EQ(novo.NumCopias(), 4);
}

TEST_F(Driver, LogoFolderAndFile) {
  DriverGravador novo;
  // With an empty application path the next check would hold for the bare folder name and prove
  // nothing, so the test stops here.
  ASSERT_FALSE(ApplicationPath().empty());
  EXPECT_EQ(novo.DirLogo(), ApplicationPath() + u"Logos");

  // The outer spaces have to go first: only then is the slash the last character and can be
  // dropped. A trailing backslash is dropped as well.
  fc_.SetDirLogo(u" /opt/logos/ ");
  EXPECT_EQ(fc_.DirLogo(), u"/opt/logos");
  fc_.SetDirLogo(u"/opt/logos\\");
  EXPECT_EQ(fc_.DirLogo(), u"/opt/logos");

  PastaTemporaria pasta;
  fc_.SetDirLogo(pasta.Caminho() + u"/");
  EXPECT_EQ(fc_.ArquivoLogo(), pasta.Caminho() + u"/341.bmp");  // whether or not it exists
  pasta.Criar("341.png", "png bytes");
  // The folder was set before this file existed, so the choice is made at each call: the png once
  // it is there, the bmp name otherwise.
  EXPECT_EQ(fc_.ArquivoLogo(), pasta.Caminho() + u"/341.png");

  // Without an event the component's bank names the file; with one, only the event runs.
  TZuvoPicture logo;
  // No logo is named 999, yet the 341 file is loaded: without an event the number passed in does
  // not choose the file.
  fc_.CarregaLogo(logo, 999);
  EXPECT_EQ(logo.Bytes(), "png bytes");
  EXPECT_EQ(logo.Formato(), u"png");

  // The event receives the number as the caller gave it, 237, although the component's bank is
  // still 341. The picture then holds the event's bytes in place of the png.
  int numeroRecebido = 0;
  fc_.SetOnObterLogo([&](TZuvoPicture& p, int numero) {
    numeroRecebido = numero;
    p.Assign("do host", u"bmp");
  });
  fc_.CarregaLogo(logo, 237);
  EXPECT_EQ(numeroRecebido, 237);
  EXPECT_EQ(logo.Bytes(), "do host");

  // An empty function brings back the search by file. It also drops the lambda that refers to a
  // local of this test, while fc_ lives on until the fixture ends.
  fc_.SetOnObterLogo({});
  boleto_.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);  // no 237 logo in the folder
  TZuvoPicture vazio;
  // A missing logo file is no error: the picture just stays empty.
  fc_.CarregaLogo(vazio, 237);
  EXPECT_TRUE(vazio.Empty());

  pasta.Criar("logo.gif", "gif");
  EXPECT_EQ(Falha([&] { vazio.LoadFromFile(pasta.Caminho() + u"/logo.gif"); }),
            u"Unknown picture file extension (.gif)");
  // This file was never created, yet the message is about its extension, so the extension is
  // judged before the file is opened.
  EXPECT_EQ(Falha([&] { vazio.LoadFromFile(pasta.Caminho() + u"/semextensao"); }),
            u"Unknown picture file extension (.)");
  // The extension is matched without regard to case, and the format comes back in lower case.
  pasta.Criar("LOGO.JPG", "jpeg");
  vazio.LoadFromFile(pasta.Caminho() + u"/LOGO.JPG");
  EXPECT_EQ(vazio.Formato(), u"jpg");
}

TEST_F(Driver, OutputPath) {
  const std::u16string app = ApplicationPath();
  // A bare name goes under the application folder, while an empty name or one ending in a slash
  // gets "boleto" as its file. No extension is added here, and outer spaces are trimmed.
  const struct {
    std::u16string nome, caminho;
  } casos[] = {
      {u"boletos.pdf", app + u"boletos.pdf"},
      {u"", app + u"boleto"},
      {u"/out/", u"/out/boleto"},
      {u"  /out/lote.pdf  ", u"/out/lote.pdf"},
  };
  for (const auto& c : casos) {
    fc_.SetNomeArquivo(c.nome);
    EXPECT_EQ(fc_.NomeArquivo(), c.caminho);
  }
}

TEST_F(Driver, SingleTitlePdfNames) {
  // The titles from SetUp would shift the positions, and the positions are part of some of the
  // names below.
  boleto_.ListadeBoletos().Clear();
  for (const char16_t* doc : {u"NF-7", u"7/B", u"ABC", u"", u"45", u"0045"})
    boleto_.CriarTituloNaLista().SetNumeroDocumento(doc);
  // A name uses only the digits of the document number. "NF-7" and "7/B" both give 7, so each gets
  // its position counted from one; a number without digits gives "titulo" and the position. "45"
  // and "0045" are compared as texts, so the leading zeros keep them apart and neither needs a
  // position.
  const std::u16string esperado[] = {
      u"/out/lote_7-1.pdf",  // "7" twice: the position tells them apart
      u"/out/lote_7-2.pdf",       u"/out/lote_titulo-3.pdf",  // no digits
      u"/out/lote_titulo-4.pdf",  u"/out/lote_45.pdf",        u"/out/lote_0045.pdf",
  };
  for (int i = 0; i < 6; ++i) EXPECT_EQ(fc_.GetNomeArquivoPdfIndividual(u"/out/lote.pdf", i), esperado[i]);

  // A base name without an extension gets .pdf.
  EXPECT_EQ(fc_.GetNomeArquivoPdfIndividual(u"/out/lote", 4), u"/out/lote_45.pdf");
  // The dot in the folder's name must not be taken for the start of an extension.
  EXPECT_EQ(fc_.GetNomeArquivoPdfIndividual(u"/out.d/lote", 4), u"/out.d/lote_45.pdf");
  // With no base name the title's part stands alone in the application folder, without the
  // underscore.
  EXPECT_EQ(fc_.GetNomeArquivoPdfIndividual(u"", 4), ApplicationPath() + u"45.pdf");
  EXPECT_EQ(fc_.GetNomeArquivoPdfIndividual(u"", 2), ApplicationPath() + u"titulo-3.pdf");
  // Six titles make 5 the last index, so 6 is the first one refused.
  EXPECT_EQ(Falha([&] { (void)fc_.GetNomeArquivoPdfIndividual(u"x.pdf", 6); }), u"List index out of bounds (6)");

  // Printed one after the other, no title's file replaces another's.
  fc_.SetNomeArquivo(u"/out/lote.pdf");
  // Each call has to put the base name back. Otherwise the second title's name would be built on
  // the first one's, lote_7-1.pdf, instead of on lote.pdf.
  for (int i = 0; i < 6; ++i) fc_.GerarPDF(i);
  ASSERT_EQ(fc_.pedidos.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(fc_.pedidos[i].nomeArquivo, esperado[i]);
}

TEST_F(Driver, GerarPdfOfOneTitle) {
  ConfigurarSaida();
  fc_.SetNomeArquivo(u"/out/lote.pdf");
  fc_.SetNumCopias(2);
  // Index 2 is "NF-123/A", whose digits give lote_123.pdf. The call overrides filter, preview,
  // setup, printer, index and name, while the number of copies passes through as set.
  fc_.GerarPDF(2);

  ASSERT_EQ(fc_.pedidos.size(), 1u);
  const auto& p = fc_.pedidos[0];
  EXPECT_FALSE(p.porStream);
  EXPECT_EQ(p.nomeArquivo, u"/out/lote_123.pdf");
  EXPECT_EQ(p.filtro, fiPDF);
  EXPECT_FALSE(p.preview);
  EXPECT_FALSE(p.setup);
  EXPECT_EQ(p.impressora, u"");
  EXPECT_EQ(p.indice, 2);
  EXPECT_EQ(p.copias, 2);

  // The name made for one title lasts only for the call, unlike the changed extension of an export
  // of all titles.
  EXPECT_EQ(fc_.NomeArquivo(), u"/out/lote.pdf");
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), -1);
  ConfereSaidaRestaurada();

  // The driver's own index works the same; without its own name the file is the output's.
  fc_.SetIndiceImprimirIndividual(0);
  fc_.GerarPDF();
  EXPECT_EQ(fc_.pedidos.back().nomeArquivo, u"/out/lote_100.pdf");
  fc_.SetCalcularNomeArquivoPDFIndividual(false);
  fc_.GerarPDF();
  EXPECT_EQ(fc_.pedidos.back().nomeArquivo, u"/out/lote.pdf");
  EXPECT_EQ(fc_.pedidos.back().indice, 0);
}

TEST_F(Driver, GerarPdfHtmlJpgOfAllTitlesKeepTheExtension) {
  // Pointers to members let one loop run the three exports. GerarPDF is overloaded, so the cast is
  // needed to pick the form without arguments; the other two need none.
  const struct {
    void (TZuvoBoletoFCClass::*gerar)();
    TZuvoBoletoFCFiltro filtro;
    std::u16string nome;
  } casos[] = {
      {static_cast<void (TZuvoBoletoFCClass::*)()>(&TZuvoBoletoFCClass::GerarPDF), fiPDF, u"/out/boleto.pdf"},
      {&TZuvoBoletoFCClass::GerarHTML, fiHTML, u"/out/boleto.html"},
      {&TZuvoBoletoFCClass::GerarJPG, fiJPG, u"/out/boleto.jpg"},
  };
  for (const auto& c : casos) {
    ConfigurarSaida();
    // ConfigurarSaida leaves fiHTML, which is what GerarHTML itself uses. With fiNenhum a filter
    // that was not restored shows in all three cases.
    fc_.SetFiltro(fiNenhum);
    // The name is set again on each pass because the previous export left its own extension on it.
    // Each case thus replaces .txt.
    fc_.SetNomeArquivo(u"/out/boleto.txt");
    (fc_.*c.gerar)();
    const auto& p = fc_.pedidos.back();
    EXPECT_EQ(p.filtro, c.filtro);
    EXPECT_EQ(p.nomeArquivo, c.nome);
    EXPECT_EQ(p.indice, -1);
    EXPECT_FALSE(p.preview || p.setup);
    EXPECT_EQ(p.impressora, u"");
    EXPECT_EQ(fc_.NomeArquivo(), c.nome);  // stays
    EXPECT_EQ(fc_.Filtro(), fiNenhum);
    EXPECT_TRUE(fc_.MostrarPreview() && fc_.MostrarSetup());
    EXPECT_EQ(fc_.PrinterName(), u"HP LaserJet");
  }
}

TEST_F(Driver, FailuresRestoreTheSettings) {
  ConfigurarSaida();
  fc_.SetNomeArquivo(u"/out/lote.pdf");
  fc_.falha = u"falhou ao desenhar";

  // The request recorded before the throw shows the name and settings in force while drawing. The
  // checks after it show that they were undone although the call did not return normally.
  EXPECT_EQ(Falha([&] { fc_.GerarPDF(2); }), u"falhou ao desenhar");
  EXPECT_EQ(fc_.pedidos.back().nomeArquivo, u"/out/lote_123.pdf");
  EXPECT_EQ(fc_.NomeArquivo(), u"/out/lote.pdf");
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), -1);
  ConfereSaidaRestaurada();

  std::ostringstream s;
  EXPECT_EQ(Falha([&] { fc_.GerarPDF(1, s); }), u"falhou ao desenhar");
  EXPECT_EQ(fc_.pedidos.back().indice, 1);
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), -1);
  ConfereSaidaRestaurada();

  // Only the temporary settings are undone. The .html extension stays on the name even when
  // drawing fails, as it does after a successful export.
  EXPECT_EQ(Falha([&] { fc_.GerarHTML(); }), u"falhou ao desenhar");
  EXPECT_EQ(fc_.NomeArquivo(), u"/out/lote.html");
  ConfereSaidaRestaurada();

  fc_.falha.clear();
  fc_.pedidos.clear();
  boleto_.ListadeBoletos().Clear();
  // The unary plus turns each captureless lambda into a plain function pointer. The lambdas have
  // three different types, and a braced list in a range-for needs a single one.
  for (auto gerar : {+[](TZuvoBoletoFCClass& fc) { fc.GerarPDF(); }, +[](TZuvoBoletoFCClass& fc) { fc.GerarJPG(); },
                     +[](TZuvoBoletoFCClass& fc) {
                       std::ostringstream o;
                       fc.GerarPDF(o);
                     }}) {
    // An empty list is refused before the recorder is reached, so no request is noted, and the
    // settings must come out unchanged.
    EXPECT_EQ(Falha([&] { gerar(fc_); }), u"Lista de Boletos está vazia");
    ConfereSaidaRestaurada();
  }
  EXPECT_TRUE(fc_.pedidos.empty());
}

TEST_F(Driver, StreamOutput) {
  ConfigurarSaida();
  std::ostringstream s;
  fc_.GerarPDF(s);
  ASSERT_EQ(fc_.pedidos.size(), 1u);
  EXPECT_TRUE(fc_.pedidos[0].porStream);
  EXPECT_EQ(fc_.pedidos[0].stream, &s);
  EXPECT_EQ(fc_.pedidos[0].filtro, fiPDF);
  EXPECT_FALSE(fc_.pedidos[0].preview || fc_.pedidos[0].setup);
  EXPECT_EQ(fc_.pedidos[0].impressora, u"HP LaserJet");  // the stream form leaves the printer alone
  EXPECT_EQ(fc_.pedidos[0].indice, -1);
  ConfereSaidaRestaurada();

  std::ostringstream quebrado;
  // A reference cannot be null, so a stream already in a bad state is what gets the null-stream
  // message. The count stays at one because neither call draws.
  quebrado.setstate(std::ios::badbit);
  EXPECT_EQ(Falha([&] { fc_.GerarPDF(quebrado); }), u"Stream não pode ser nulo");
  EXPECT_EQ(Falha([&] { fc_.Imprimir(quebrado); }), u"Stream não pode ser nulo");
  EXPECT_EQ(fc_.pedidos.size(), 1u);
}

TEST_F(Driver, WithoutComponent) {
  DriverGravador solto;
  solto.SetNomeArquivo(u"/out/x.pdf");
  std::ostringstream s, quebrado;
  quebrado.setstate(std::ios::badbit);
  const std::u16string msg = u"Componente não está associado a ZuvoBoleto";
  EXPECT_EQ(Falha([&] { solto.Imprimir(); }), msg);
  EXPECT_EQ(Falha([&] { solto.Imprimir(quebrado); }), msg);  // checked before the stream
  EXPECT_EQ(Falha([&] { solto.GerarPDF(); }), msg);
  EXPECT_EQ(Falha([&] { solto.GerarPDF(0); }), msg);
  EXPECT_EQ(Falha([&] { solto.GerarPDF(s); }), msg);
  EXPECT_EQ(Falha([&] { solto.GerarHTML(); }), msg);
  EXPECT_EQ(Falha([&] { solto.GerarJPG(); }), msg);
  EXPECT_EQ(Falha([&] { (void)solto.TituloRelatorio(); }), msg);
  EXPECT_EQ(Falha([&] { (void)solto.ArquivoLogo(); }), msg);
  // None of the failed exports may leave its own filter behind: the default still holds.
  EXPECT_EQ(solto.Filtro(), fiNenhum);
  EXPECT_TRUE(solto.pedidos.empty());
}

TEST_F(Driver, ReportTitleAndAcceptance) {
  TZuvoCedente& c = boleto_.Cedente();
  c.SetAgencia(u"1234");
  c.SetAgenciaDigito(u"5");
  c.SetConta(u"67890");
  c.SetContaDigito(u"1");
  // The agency and the account are each joined to their check digit by a hyphen, and the bank's
  // name comes from the component linked to the driver.
  EXPECT_EQ(fc_.TituloRelatorio(), u"Boleto - BANCO ITAU SA Ag:1234-5 Conta:67890-1");

  TZuvoTitulo& t = boleto_.ListadeBoletos()[0];
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  EXPECT_EQ(fc_.DefineAceiteImpressao(t), u"S");
  t.SetAceite(TZuvoAceiteTitulo::atNao);
  EXPECT_EQ(fc_.DefineAceiteImpressao(t), u"N");
}

TEST_F(Driver, LinkIsMutualAndEndsWithEitherSide) {
  DriverGravador segundo;
  // Linking from the component's side must also release the driver it had before, or fc_ would go
  // on pointing at a component that no longer uses it.
  boleto_.SetZuvoBoletoFC(&segundo);
  EXPECT_EQ(segundo.ZuvoBoleto(), &boleto_);
  EXPECT_EQ(fc_.ZuvoBoleto(), nullptr);

  {
    // The inner scope ends this driver while the component lives on. Its destruction has to clear
    // the component's pointer, which would dangle otherwise.
    DriverGravador terceiro;
    terceiro.SetZuvoBoleto(&boleto_);
    EXPECT_EQ(boleto_.ZuvoBoletoFC(), &terceiro);
    EXPECT_EQ(segundo.ZuvoBoleto(), nullptr);
  }
  EXPECT_EQ(boleto_.ZuvoBoletoFC(), nullptr);

  // The component is on the heap so that it can be destroyed before the driver, the reverse of the
  // case above.
  auto outro = std::make_unique<TZuvoBoleto>();
  fc_.SetZuvoBoleto(outro.get());
  outro.reset();
  EXPECT_EQ(fc_.ZuvoBoleto(), nullptr);
}
