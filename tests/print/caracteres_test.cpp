// Characters a boleto cannot show or its bank cannot read. A text a record carries (the payer's
// name, street ...) holding a character Windows-1252 lacks is refused by every print as the
// remittance refuses it, naming the field and the character; a text only the boleto prints (the
// bank's guidance) holding one the boleto's fonts have no glyph for (it would print as an empty
// box, and the PDF's text layer would give back another character) is refused naming the datum and
// the character. Every layout and output alike, through the facade and through the exports; nothing
// is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "print/cenario.h"
#include "support/exports_diretos.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/compor.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

constexpr const auto& kLayouts = teste::kTodosLayouts;

// The refusal names the field and the character, then quotes the field's text.
const struct {
  const char* nome;
  std::u16string nomeSacado, rua;
  std::u16string recusa;
} kCasos[] = {
    {"a payer's name in Japanese", u"Comércio 東京 Ltda", u"Avenida Brasil",
     u"Nome do sacado (pSacadoNome) \"Comércio 東京 Ltda\" tem o caractere \"東\" (U+6771), que nenhum registro de "
     u"remessa carrega: os arquivos de remessa são gravados em Windows-1252"},
    {"an emoji in the payer's street", u"Pagador da Silva", u"Rua das Flores \U0001F600",
     u"Logradouro do sacado (pSacadoLogradouro) \"Rua das Flores \U0001F600\" tem o caractere \"\U0001F600\" "
     u"(U+1F600), que nenhum registro de remessa carrega"},
};

void ConfereRecusa(TZuvoBoletoFCReport& driver, const std::u16string& recusa, const teste::Cenario& c) {
  try {
    driver.Imprimir();
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message().substr(0, recusa.size()), recusa);
  }
  EXPECT_TRUE(std::filesystem::is_empty(c.Pasta.Caminho()));
  EXPECT_TRUE(c.Visualizador->Pdfs.empty());
}

TEST(CaractereForaDoRegistro, RecusadoNomeandoOCampoEmCadaLayoutESaidaPelaFachada) {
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
        ConfereRecusa(c.Driver, caso.recusa, c);
        // The component's own road too.
        if (filtro == TZuvoBoletoFCFiltro::fiPDF) {
          try {
            c.Boleto.GerarPDF();
            ADD_FAILURE() << "printed";
          } catch (const Exception& e) {
            EXPECT_EQ(e.Message().substr(0, caso.recusa.size()), caso.recusa);
          }
          EXPECT_TRUE(std::filesystem::is_empty(c.Pasta.Caminho()));
        }
      }
    }
  }
}

// A text only the boleto prints may hold what the fonts draw, composed where they have the letter;
// a character they lack is refused naming the datum, in every layout that prints it.
TEST(CaractereSemGlifo, RecusadoNomeandoODadoEmCadaLayoutQueOImprime) {
  const std::u16string orientacao = u"Pague até o vencimento: 東京", recusa =
      u"Texto das orientações do banco não pode ser impresso: as fontes do boleto não têm o caractere \"東\" (U+6771): \"";
  for (const TZuvoBolLayOut layout : {TZuvoBolLayOut::lPadrao, TZuvoBolLayOut::lCarne, TZuvoBolLayOut::lReciboTopo,
                                      TZuvoBolLayOut::lTermica80mm}) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    Cenario c;
    c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
    c.Orientacoes(orientacao);
    c.Driver.SetLayOut(layout);
    c.Driver.SetFiltro(TZuvoBoletoFCFiltro::fiPDF);
    c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "saida.pdf"));
    try {
      c.Driver.Imprimir();
      ADD_FAILURE() << "printed";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message().substr(0, recusa.size()), recusa);
      EXPECT_NE(e.Message().find(orientacao), std::u16string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_empty(c.Pasta.Caminho()));
  }
}

// The host's road: a title the host changed through the facade after BOL_NovoTitulo (whose own
// Windows-1252 texts the records always carry) is refused in the same words by BOL_Imprimir, by
// BOL_DadosTitulo and by BOL_GerarRemessa (the first two, with the remittance, in the message box
// too); nothing goes to the preview, no file is written and the list stays as it was.
TEST(CaractereForaDoRegistro, ExportsRespondemARecusa) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  std::vector<std::u16string> caixa;
  const MessageSink anterior = SetMessageSink([&caixa](const std::u16string& m) { caixa.push_back(m); });
  auto* driver = dynamic_cast<TZuvoBoletoFCReport*>(Initialize().Boleto->ZuvoBoletoFC());
  ASSERT_NE(driver, nullptr);
  auto v = std::make_unique<teste::VisualizadorGravador>();
  teste::VisualizadorGravador* visualizador = v.get();
  driver->SetVisualizador(std::move(v));
  teste::PastaTemporaria pasta;
  teste::Host::Beneficiario ced;
  ced.Nome = "Cedente de Teste Ltda";
  ced.CodigoCedente = "1234567";
  teste::Host::Opcoes opcoes;
  opcoes.DirArqRemessa = pasta.Caminho();
  teste::Host::Titulo titulo;
  titulo.Vencimento = "10/03/2024";
  titulo.ValorDocumento = 1234500;
  for (const std::u16string& r : {teste::Resposta(api::BOL_LimparBoletos()), teste::DefineBancoDireto("cobBradesco"),
                                  teste::DefineCedenteDireto(ced), teste::DefineBoletoDireto(opcoes),
                                  teste::NovoTituloDireto(titulo)})
    ASSERT_EQ(r, u"OK");
  TListadeBoletos& lista = Initialize().Boleto->ListadeBoletos();
  lista[0].Sacado().SetNomeSacado(kCasos[0].nomeSacado);
  const std::u16string& recusa = kCasos[0].recusa;
  for (int tipo : {0, 1}) {
    caixa.clear();
    const std::u16string resposta = teste::Resposta(api::BOL_Imprimir(tipo));
    EXPECT_EQ(resposta.substr(0, recusa.size()), recusa) << tipo;
    EXPECT_EQ(caixa, std::vector<std::u16string>{resposta});
  }
  caixa.clear();
  std::u16string resposta = teste::Resposta(api::BOL_DadosTitulo(0));
  EXPECT_EQ(resposta.substr(0, recusa.size()), recusa);
  EXPECT_TRUE(caixa.empty());
  resposta = teste::Resposta(api::BOL_GerarRemessa(1));
  EXPECT_EQ(resposta.substr(0, recusa.size()), recusa);
  EXPECT_EQ(caixa, std::vector<std::u16string>{resposta});
  EXPECT_TRUE(std::filesystem::is_empty(pasta.Caminho()));
  EXPECT_TRUE(visualizador->Pdfs.empty());
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_EQ(lista[0].Sacado().NomeSacado(), kCasos[0].nomeSacado);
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
      // The payer's name is held composed once set; the message line is the host's, which the
      // print composes.
      c.Titulo(u"NF-1", 2000, EncodeDate(2024, 3, 11), i == 0 ? aparte : inteira).Mensagem().Add(i == 0 ? aparte : inteira);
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
  c.Titulo(u"NF-1", 2000, EncodeDate(2024, 3, 11));
  c.Orientacoes(u"Comércio Jo\u0303a\u0303o \u6771\u0301");
  c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "saida.pdf"));
  try {
    c.Driver.GerarPDF();
    ADD_FAILURE() << "printed";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"não têm o caractere \"\u6771\" (U+6771)"), std::u16string::npos) << ToUtf8(e.Message());
  }
}

// On the thermal strip's stub the bank's guidance runs over several narrow lines: its words read
// back as typed, whole, to Poppler and to MuPDF, a letter with an accent no precomposed letter has
// among them, at a line's start or end as the text wraps.
TEST(CamadaDeTexto, CanhotoDaTermicaLidoComoDigitado) {
  const std::u16string palavras[] = {u"Pague", u"Tq\u0303", u"Xm\u0302", u"qualquer", u"Conceic\u0327a\u0303o",
                                     u"A\u0301vila", u"banco", u"m\u0302q\u0303m\u0302", u"até", u"vencimento"};
  std::u16string texto;
  for (const std::u16string& p : palavras) texto += (texto.empty() ? u"" : u" ") + p;
  Cenario c;
  c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
  c.Orientacoes(texto);
  const std::string pdf = c.Pdf(TZuvoBolLayOut::lTermica80mm);
  for (const std::string& lido : {teste::TextoPdfPoppler(pdf), teste::TextoPdfMuPDF(pdf)}) {
    // Each word between blanks or line ends, once composed as the print composes it.
    std::string corrido = " ";
    for (const char ch : lido) corrido.push_back(ch == '\n' ? ' ' : ch);
    corrido += ' ';
    for (const std::u16string& p : palavras)
      EXPECT_NE(corrido.find(" " + ToUtf8(TextoComposto(p)) + " "), std::string::npos) << ToUtf8(p) << ":\n" << lido;
  }
}

}  // namespace
}  // namespace tavro
