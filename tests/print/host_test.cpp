// BOL_Imprimir on the host's road: the library's own report driver shows the preview. Without a
// display the preview is a PDF file in the temporary folder, and the message box says where.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "print/ferramentas.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

// A string cannot be built from a null pointer, so null becomes a text of its own and a comparison
// with "OK" fails with a readable message.
std::u16string T(const char16_t* r) { return r ? std::u16string(r) : u"(nulo)"; }

// The ASSERT macros return only from this function, so a caller has to wrap the call in
// ASSERT_NO_FATAL_FAILURE to stop as well. It clears the titles first, so exactly one is there to
// print.
void UmTituloDoHost() {
  ASSERT_EQ(T(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(T(api::BOL_Banco("cobBradesco", "", "", 0, 0, 0)), u"OK");
  ASSERT_EQ(T(api::BOL_Cedente("1234", "5", "Centro", "tcSimples", "01310-100", "Sao Paulo", "11.222.333/0001-81", "",
                               "", "", "67890", "1", "", "Rua A", "", "Cedente Ltda", "10", "tbCliEmite", "",
                               "tctSimples", "pJuridica", "SP")),
            u"OK");
  const char* d = "10/05/2024";
  ASSERT_EQ(T(api::BOL_NovoTitulo(d, d, "NF-77", "DM", "atNao", d, "09", "1", "Sacado do Host", "12345678909",
                                  "Rua B", "1", "Centro", "Recife", "PE", "50000-000", "Pagavel em qualquer banco",
                                  d, d, d, "30/12/1899", "", "", "", "", "pFisica", d, 1500000, 0, 0, 0, 0)),
            u"OK");
}

TEST(ImprimirPeloHost, SemTelaAVisualizacaoEUmPdfEAMensagemDizOnde) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  std::vector<std::u16string> caixa;
  // The sink holds a reference to caixa, a local of this test, so the earlier sink has to be back
  // in place before the test returns.
  MessageSink anterior = SetMessageSink([&caixa](const std::u16string& m) { caixa.push_back(m); });
  const char* display = std::getenv("DISPLAY");
  // Copied before unsetenv, because the pointer that getenv answers need not stay valid once the
  // environment changes.
  const std::string guardado = display ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");

  // Makes sure that the library's own report driver is the one in place; with another driver the
  // checks below would not be about this preview.
  ASSERT_NE(dynamic_cast<TZuvoBoletoFCReport*>(Initialize().Boleto->ZuvoBoletoFC()), nullptr);
  ASSERT_NO_FATAL_FAILURE(UmTituloDoHost());

  for (int tipo : {0, 1}) {
    // Emptied for each print, so that the size check below counts the messages of this one alone.
    caixa.clear();
    EXPECT_EQ(T(api::BOL_Imprimir(tipo)), u"OK");
    ASSERT_EQ(caixa.size(), 1u);
    const std::u16string prefixo = u"Visualização do boleto gravada em ";
    // An assertion and not an expectation: what follows the prefix is taken as the file's path,
    // and substr would throw on a message shorter than the prefix.
    ASSERT_EQ(caixa[0].substr(0, prefixo.size()), prefixo);
    const std::string pdf = ToUtf8(caixa[0].substr(prefixo.size()));
    const std::string texto = teste::TextoPdf(pdf);
    EXPECT_NE(texto.find("Sacado do Host"), std::string::npos) << texto;
    // Each text tells one kind of print from the other, so a tipo that is ignored fails in one of
    // the two rounds.
    EXPECT_NE(texto.find(tipo == 0 ? "Recibo do Pagador" : "Autenticar no Verso"), std::string::npos) << texto;
    std::filesystem::remove(pdf);
  }
  // The titles and the layout belong to the library's own object and outlast the test, so both are
  // put back for the tests that run after it.
  api::BOL_LimparBoletos();
  Initialize().Boleto->ZuvoBoletoFC()->SetLayOut(TZuvoBolLayOut::lPadrao);
  if (!guardado.empty()) ::setenv("DISPLAY", guardado.c_str(), 1);
  SetMessageSink(anterior);
}

// A long payer street and a long beneficiary name through the exports: the standard layout keeps
// the state and postal code, the carnê the beneficiary's CNPJ.
TEST(ImprimirPeloHost, EnderecoLongoENomeLongoInteirosNaVisualizacao) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  std::vector<std::u16string> caixa;
  MessageSink anterior = SetMessageSink([&caixa](const std::u16string& m) { caixa.push_back(m); });
  const char* display = std::getenv("DISPLAY");
  const std::string guardado = display ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");

  ASSERT_EQ(T(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(T(api::BOL_Banco("cobBradesco", "", "", 0, 0, 0)), u"OK");
  ASSERT_EQ(T(api::BOL_Cedente("1234", "5", "Centro", "tcSimples", "01310-100", "Sao Paulo", "11.222.333/0001-81", "",
                               "", "", "67890", "1", "", "Rua A", "",
                               "Distribuidora de Produtos Alimenticios e Bebidas Boa Vista SA", "10", "tbCliEmite", "",
                               "tctSimples", "pJuridica", "SP")),
            u"OK");
  const char* d = "10/05/2024";
  ASSERT_EQ(T(api::BOL_NovoTitulo(d, d, "NF-77", "DM", "atNao", d, "09", "1", "Sacado do Host", "12345678909",
                                  "Avenida Presidente Juscelino Kubitschek de Oliveira", "1909", "Vila Nova Conceicao",
                                  "Sao Jose dos Campos", "SP", "12245-000", "Pagavel em qualquer banco", d, d, d,
                                  "30/12/1899", "", "", "", "", "pFisica", d, 1500000, 0, 0, 0, 0)),
            u"OK");
  // Each text begins in the middle of the long value and runs on to what follows it, so a value
  // cut short at its end fails the check. It must stand on one line of the page, as TemTexto does
  // not join lines.
  const struct {
    int tipo;
    const char16_t* texto;
  } casos[] = {{0, u"Kubitschek de Oliveira 1909 - Vila Nova Conceicao, Sao Jose dos Campos / SP - 12245-000"},
               {1, u"Boa Vista SA - CNPJ: 11.222.333/0001-81"}};
  for (const auto& caso : casos) {
    caixa.clear();
    EXPECT_EQ(T(api::BOL_Imprimir(caso.tipo)), u"OK");
    ASSERT_EQ(caixa.size(), 1u);
    const std::u16string prefixo = u"Visualização do boleto gravada em ";
    ASSERT_EQ(caixa[0].substr(0, prefixo.size()), prefixo);
    const std::string pdf = ToUtf8(caixa[0].substr(prefixo.size()));
    const std::string texto = teste::TextoPdf(pdf);
    // pdftotext -layout may widen the gaps between words to keep columns in place, so a plain find
    // could miss the text.
    EXPECT_TRUE(teste::TemTexto(texto, caso.texto)) << ToUtf8(caso.texto) << "\n" << texto;
    std::filesystem::remove(pdf);
  }
  api::BOL_LimparBoletos();
  Initialize().Boleto->ZuvoBoletoFC()->SetLayOut(TZuvoBolLayOut::lPadrao);
  if (!guardado.empty()) ::setenv("DISPLAY", guardado.c_str(), 1);
  SetMessageSink(anterior);
}

// A bank logo in the host's logo folder that does not decode: the answer names the file, not the
// decoder's reason.
TEST(ImprimirPeloHost, LogoDoBancoDanificadoNomeiaOArquivo) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  std::vector<std::u16string> caixa;
  MessageSink anterior = SetMessageSink([&caixa](const std::u16string& m) { caixa.push_back(m); });
  teste::PastaTemporaria pasta;
  // The length is given because the bytes contain zeros, at which a plain C string would end. The
  // 24 bytes are the 8 of the PNG signature, 8 for the length and name of IHDR, and 8 for a width
  // and height of 16; the file stops there, in the middle of its header.
  teste::Gravar(pasta / "237.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x10", 24));
  ASSERT_NO_FATAL_FAILURE(UmTituloDoHost());
  ASSERT_EQ(T(api::BOL_Boleto("", "", "", "", "True", "CNAB400", "False", "", "", pasta.Caminho().c_str(), 1)), u"OK");

  const std::u16string esperado =
      u"A imagem \"" + FromUtf8(pasta / "237.png") + u"\" está danificada ou não é um arquivo PNG válido";
  // The same text has to come back as the function's answer and appear once in the message box.
  EXPECT_EQ(T(api::BOL_Imprimir(0)), esperado);
  EXPECT_EQ(caixa, std::vector<std::u16string>{esperado});

  // The folder is deleted when pasta goes out of scope, so the library is first made to stop
  // pointing at it.
  api::BOL_Boleto("", "", "", "", "True", "CNAB400", "False", "", "", "", 1);
  api::BOL_LimparBoletos();
  SetMessageSink(anterior);
}

}  // namespace
}  // namespace tavro
