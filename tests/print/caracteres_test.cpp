// A character the boleto's fonts have no glyph for (a name in Japanese, an emoji) would print as an
// empty box, and the PDF's text layer would give back another character for it: the print is
// refused instead, naming the datum and the character, in every layout and every output alike,
// through the facade and through BOL_Imprimir; nothing is written.

#include <gtest/gtest.h>

#include <filesystem>

#include "api/library.h"
#include "api/messagebox.h"
#include "print/cenario.h"
#include "support/exports_diretos.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

constexpr const auto& kLayouts = teste::kTodosLayouts;

// The refusal names the datum and the character, then quotes the box's text, which holds the datum
// whole (a box may join it with a caption or with other data).
const struct {
  const char* nome;
  std::u16string nomeSacado, rua;
  std::u16string recusa, dado;
} kCasos[] = {
    {"a payer's name in Japanese", u"Comércio Tōkyō 東京 Ltda", u"Avenida Brasil",
     u"Nome do pagador não pode ser impresso: as fontes do boleto não têm o caractere \"東\" (U+6771): \"",
     u"Comércio Tōkyō 東京 Ltda"},
    {"an emoji in the payer's street", u"Pagador da Silva", u"Rua das Flores \U0001F600",
     u"Endereço do pagador não pode ser impresso: as fontes do boleto não têm o caractere \"\U0001F600\" (U+1F600): \"",
     u"Rua das Flores \U0001F600"},
};

TEST(CaractereSemGlifo, RecusadoNomeandoODadoEmCadaLayoutESaidaPelaFachada) {
  for (const auto& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    for (const TZuvoBolLayOut layout : kLayouts) {
      SCOPED_TRACE(ToUtf8(EnumName(layout)));
      for (const TZuvoBoletoFCFiltro filtro : {TZuvoBoletoFCFiltro::fiPDF, TZuvoBoletoFCFiltro::fiHTML,
                                               TZuvoBoletoFCFiltro::fiJPG, TZuvoBoletoFCFiltro::fiNenhum}) {
        SCOPED_TRACE(static_cast<int>(filtro));
        Cenario c;
        c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
        TZuvoTitulo& t = c.Titulo(u"NF-2", 2000, EncodeDate(2024, 3, 11), caso.nomeSacado);
        t.Sacado().SetLogradouro(caso.rua);
        c.Driver.SetLayOut(layout);
        c.Driver.SetFiltro(filtro);
        c.Driver.SetResolucaoJPG(12);
        c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "saida.pdf"));
        try {
          c.Driver.Imprimir();
          ADD_FAILURE() << "printed";
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message().substr(0, caso.recusa.size()), caso.recusa);
          EXPECT_NE(e.Message().find(caso.dado, caso.recusa.size()), std::u16string::npos);
        }
        EXPECT_TRUE(std::filesystem::is_empty(c.Pasta.Caminho()));
        EXPECT_TRUE(c.Visualizador->Pdfs.empty());
      }
    }
  }
}

// The host's road: BOL_Imprimir answers the refusal and shows it in the message box; nothing goes
// to the preview. The exports' own texts come in the ANSI code page, which the fonts hold whole:
// such a name reaches the print from a title the host changed through the facade.
TEST(CaractereSemGlifo, BolImprimirRespondeARecusa) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  std::vector<std::u16string> caixa;
  const MessageSink anterior = SetMessageSink([&caixa](const std::u16string& m) { caixa.push_back(m); });
  auto* driver = dynamic_cast<TZuvoBoletoFCReport*>(Initialize().Boleto->ZuvoBoletoFC());
  ASSERT_NE(driver, nullptr);
  auto v = std::make_unique<teste::VisualizadorGravador>();
  teste::VisualizadorGravador* visualizador = v.get();
  driver->SetVisualizador(std::move(v));
  teste::Host::Beneficiario ced;
  ced.Nome = "Cedente de Teste Ltda";
  teste::Host::Titulo titulo;
  titulo.Vencimento = "10/03/2024";
  titulo.ValorDocumento = 1234500;
  for (const std::u16string& r : {teste::Resposta(api::BOL_LimparBoletos()), teste::DefineBancoDireto("cobBradesco"),
                                  teste::DefineCedenteDireto(ced), teste::NovoTituloDireto(titulo)})
    ASSERT_EQ(r, u"OK");
  Initialize().Boleto->ListadeBoletos()[0].Sacado().SetNomeSacado(kCasos[0].nomeSacado);
  for (int tipo : {0, 1}) {
    caixa.clear();
    const std::u16string resposta = teste::Resposta(api::BOL_Imprimir(tipo));
    EXPECT_EQ(resposta.substr(0, kCasos[0].recusa.size()), kCasos[0].recusa) << tipo;
    EXPECT_NE(resposta.find(kCasos[0].dado), std::u16string::npos) << tipo;
    EXPECT_EQ(caixa, std::vector<std::u16string>{resposta});
  }
  EXPECT_TRUE(visualizador->Pdfs.empty());
  api::BOL_LimparBoletos();
  driver->SetVisualizador(RLVisualizadorPadrao());
  SetMessageSink(anterior);
}

// A facade host may type a letter and its accent apart ("Joa" U+0303 "o"): every output prints the
// letter whole, as if typed so (the JPEG's pages and the HTML are the same bytes, the PDF's text
// layer reads the composed text); a character the fonts lack after composition is still refused.
TEST(AcentoAparte, CadaSaidaImprimeALetraInteira) {
  const std::u16string aparte = u"Joa\u0303o Conceic\u0327a\u0303o de Arau\u0301jo", inteira = u"João Conceição de Araújo";
  for (const TZuvoBolLayOut layout : {TZuvoBolLayOut::lPadrao, TZuvoBolLayOut::lCarne, TZuvoBolLayOut::lTermica80mm}) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    std::string saidas[2][3];  // JPEG page, HTML, PDF text
    for (int i = 0; i < 2; ++i) {
      Cenario c;
      c.Titulo(u"NF-1", 2000, EncodeDate(2024, 3, 11), i == 0 ? aparte : inteira);
      c.Driver.SetLayOut(layout);
      c.Driver.SetResolucaoJPG(60);
      c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "saida.jpg"));
      c.Driver.GerarJPG();
      saidas[i][0] = teste::Ler(c.Pasta / "saida001.jpeg");
      c.Driver.GerarHTML();
      saidas[i][1] = teste::Ler(c.Pasta / "saida.html");
      c.Driver.GerarPDF();
      saidas[i][2] = teste::TextoPdf(c.Pasta / "saida.pdf");
    }
    ASSERT_FALSE(saidas[1][0].empty());
    EXPECT_TRUE(saidas[0][0] == saidas[1][0]) << "the JPEG pages differ";
    EXPECT_EQ(saidas[0][1], saidas[1][1]);
    EXPECT_TRUE(teste::TemTexto(saidas[0][2], inteira)) << saidas[0][2];
  }

  Cenario c;
  c.Titulo(u"NF-1", 2000, EncodeDate(2024, 3, 11), u"Comércio Jo\u0303a\u0303o \u6771\u0301");
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "saida.pdf"));
  try {
    c.Driver.GerarPDF();
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"não têm o caractere \"\u6771\" (U+6771)"), std::u16string::npos) << ToUtf8(e.Message());
  }
}

}  // namespace
}  // namespace tavro
