// The standard layout through the driver, read back from the PDF with pdftotext and from the
// rendered pages with zbarimg.

#include <gtest/gtest.h>

#include "print/cenario.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

// pdftotext reads a run of blanks as one: compare with runs of blanks collapsed on both sides.
std::string Compacto(const std::string& s) {
  std::string r;
  // A blank is dropped only when the last character kept is also a blank, so the first of a run
  // survives: "CPF:  529" becomes "CPF: 529". Line breaks stay as they are, so a text that
  // pdftotext splits over two lines does not match.
  for (char ch : s)
    if (ch != ' ' || r.empty() || r.back() != ' ') r.push_back(ch);
  return r;
}

// Both sides go through Compacto, so an expected text may be written with the layout's double
// blanks. The match is a case-sensitive substring: "0,00" would also be found inside "10,00".
bool Tem(const std::string& texto, const std::u16string& procurado) {
  return Compacto(texto).find(Compacto(ToUtf8(procurado))) != std::string::npos;
}

TEST(LayoutPadrao, CadaTituloEmUmaPaginaA4ComTextosCodigoDeBarrasEPix) {
  Cenario c;
  // Amounts are given in cents: 123450 prints as 1.234,50.
  c.Titulo(u"NF-1001", 123450, EncodeDate(2024, 3, 10), u"Maria da Conceição");
  TZuvoTitulo& pix = c.Titulo(u"NF-1002", 9990, EncodeDate(2024, 4, 15), u"João Pereira");
  // The second title alone gets a PIX text, and gets it before the print: page 1 then stands for a
  // boleto without a QR code and page 2 for one with it.
  const std::u16string emv = teste::EmvDeTeste(pix, u"TX0000000001");
  c.Boleto.Banco().OrientacoesBanco().Add(u"SAC BRADESCO: 0800 704 8383");
  c.Driver.SetSoftwareHouse(u"Sistema de Cobrança XYZ");
  const std::string pdf = c.Pdf();

  const auto info = teste::LerInfoPdf(pdf);
  EXPECT_EQ(info.Paginas, 2);
  // A4 in points: 210 / 25.4 * 72 = 595.28 and 297 / 25.4 * 72 = 841.89.
  EXPECT_NEAR(info.Largura, 595.28, 0.1);
  EXPECT_NEAR(info.Altura, 841.89, 0.1);
  EXPECT_EQ(info.Titulo, "Boleto - BRADESCO Ag:1234-5 Conta:0012345-6");

  // TextoPdf and PaginaPng count pages from 1, LinhaDigitavel and CodigoBarras count titles from
  // 0, so page p belongs to title p - 1.
  const std::string p1 = teste::TextoPdf(pdf, 1);
  for (const std::u16string& t :
       {std::u16string(u"237-2"), std::u16string(u"Recibo do Pagador"), std::u16string(u"Local de Pagamento"),
        std::u16string(u"Açougue Boi Gordo Ltda - CNPJ: 11.222.333/0001-81"), std::u16string(u"Maria da Conceição"),
        std::u16string(u"123.456.789-09"), std::u16string(u"1.234,50"), std::u16string(u"10/03/2024"),
        std::u16string(u"28/02/2024"), std::u16string(u"29/02/2024"), std::u16string(u"NF-1001"),
        std::u16string(u"Não receber após 30 dias do vencimento"), std::u16string(u"Referente à NF NF-1001"),
        std::u16string(u"Rua das Flores,100 Centro, São Paulo/SP 01000-000 Fone: 3333-4444"),
        std::u16string(u"Avenida Brasil 2000 Apto 3 - Jardins, Rio de Janeiro / RJ - 20000-000"),
        std::u16string(u"Pagável em qualquer banco até o vencimento"), std::u16string(u"SAC BRADESCO: 0800 704 8383"),
        std::u16string(u"Autenticação Mecânica - Ficha de Compensação"), std::u16string(u"Sistema de Cobrança XYZ"),
        c.LinhaDigitavel(0)})
    EXPECT_TRUE(Tem(p1, t)) << ToUtf8(t) << "\n" << p1;
  // Both the receipt and the compensation form carry the amount and the due date.
  EXPECT_EQ(p1.find("1.234,50", p1.find("1.234,50") + 1) != std::string::npos, true);
  // The second payer must be missing here and present on page 2: the page count alone would not
  // show that each title stays on its own page.
  EXPECT_FALSE(Tem(p1, u"João Pereira"));
  EXPECT_TRUE(Tem(teste::TextoPdf(pdf, 2), u"João Pereira"));
  EXPECT_TRUE(Tem(teste::TextoPdf(pdf, 2), c.LinhaDigitavel(1)));

  for (int p = 1; p <= 2; ++p) {
    const std::string png = teste::PaginaPng(pdf, p, 300, c.Pasta / (std::to_string(p) + "-300dpi"));
    // Comparing the whole list asks for exactly one Interleaved 2 of 5 barcode on the page, with
    // this title's digits; none, or a second one, fails.
    EXPECT_EQ(teste::LerI25(png), std::vector<std::string>{ToUtf8(c.CodigoBarras(p - 1))}) << p;
    const auto qr = teste::LerQR(png);
    if (p == 1) {
      EXPECT_TRUE(qr.empty()) << "no PIX text, no QR code";
    } else {
      EXPECT_EQ(qr, std::vector<std::string>{ToUtf8(emv)});
    }
  }
  EXPECT_EQ(c.CodigoBarras(0).size(), 44u);
  // The barcode opens with the bank's code, 237, and the currency digit 9 for the real.
  EXPECT_EQ(c.CodigoBarras(0).substr(0, 4), u"2379");

  // Each font embedded once (a subset) for the whole document, however many pages use it.
  const std::string fontes = teste::Rodar("pdffonts '" + pdf + "' | tail -n +3").Texto;
  // pdffonts lists a subset font with a tag and a plus sign before its name. The blank that ends
  // each pattern keeps "+LiberationSans " from matching "+LiberationSans-Bold".
  for (const char* f : {"+LiberationSans-Bold ", "+LiberationSans ", "+LiberationMono ", "+DejaVuSans "}) {
    const size_t p = fontes.find(f);
    EXPECT_NE(p, std::string::npos) << f << "\n" << fontes;
    // The search restarts one past the first hit, so another hit means the font was embedded
    // twice. For a missing font npos + 1 wraps to 0 and nothing is found again, so the check above
    // is the one that fails.
    EXPECT_EQ(fontes.find(f, p + 1), std::string::npos) << f << "\n" << fontes;
  }
  // pdffonts prints yes or no for embedded, subset and Unicode map, so a "no" in any of these
  // columns fails here.
  EXPECT_EQ(fontes.find(" no "), std::string::npos) << "every font embedded:\n" << fontes;
}

TEST(LayoutPadrao, FaturaImprimeComoOPadrao) {
  Cenario c;
  c.Titulo(u"NF-1", 5000, EncodeDate(2024, 3, 10));
  c.Titulo(u"NF-2", 7000, EncodeDate(2024, 3, 20));
  const std::string padrao = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lPadrao, "a.pdf"));
  const std::string fatura = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lFatura, "b.pdf"));
  // Two empty texts would compare equal, so the comparison below means something only if this
  // holds.
  EXPECT_FALSE(padrao.empty());
  EXPECT_EQ(padrao, fatura);
}

TEST(LayoutPadrao, CamposVaziosSemVencimentoSemValorESemAvalista) {
  Cenario c;
  // Zero stands for no amount and no due date. Printed as plain values they would read 0,00 and
  // 30/12/1899, day zero of the date type, the two texts ruled out below.
  TZuvoTitulo& t = c.Titulo(u"NF-9", 0, 0);
  t.SetDataProcessamento(0);
  // A currency of blanks alone counts as not filled in: R$ is still expected on the page.
  t.SetEspecieMod(u"   ");
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"");
  const std::string texto = teste::TextoPdf(c.Pdf());
  // No due date and no value in their boxes; today's date (the pinned clock) as processing date.
  EXPECT_FALSE(Tem(texto, u"30/12/1899")) << texto;
  EXPECT_FALSE(Tem(texto, u"0,00")) << texto;
  EXPECT_TRUE(Tem(texto, u"01/03/2024")) << texto;
  EXPECT_TRUE(Tem(texto, u"R$")) << texto;
  // The guarantor captions print with or without a guarantor.
  EXPECT_TRUE(Tem(texto, u"Final:")) << texto;
}

TEST(LayoutPadrao, AvalistaEPessoaOutras) {
  Cenario c;
  // With this kind of person the document is captioned "DOC.:" instead of "CPF:" or "CNPJ:", as
  // the last check expects.
  c.Boleto.Cedente().SetTipoInscricao(TZuvoPessoa::pOutras);
  TZuvoTitulo& t = c.Titulo(u"NF-5", 100000, EncodeDate(2024, 3, 10));
  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetNomeAvalista(u"Ana");
  a.SetPessoa(TZuvoPessoa::pFisica);
  // The bare digits must come out with the CPF mask: 52998224725 as 529.982.247-25.
  a.SetCNPJCPF(u"52998224725");
  a.SetLogradouro(u"Rua C");
  a.SetNumero(u"5");
  a.SetBairro(u"Vila");
  a.SetCidade(u"Campinas");
  a.SetUF(u"SP");
  a.SetCEP(u"13000-000");
  const std::string texto = teste::TextoPdf(c.Pdf());
  EXPECT_TRUE(Tem(texto, u"Ana - CPF:  529.982.247-25")) << texto;
  // No address complement is set for the guarantor; the expected text has two blanks after the
  // number, which Tem reduces to one on both sides.
  EXPECT_TRUE(Tem(texto, u"Rua C 5  - Vila, Campinas / SP - 13000-000")) << texto;
  EXPECT_TRUE(Tem(texto, u"Açougue Boi Gordo Ltda - DOC.: ")) << texto;
}

// Companies registered since July 2026: beneficiary, payer and guarantor print their CNPJ with
// its letters, upper-cased, in the usual mask, on the standard boleto and on the carnê.
TEST(LayoutPadrao, CnpjAlfanumericoImpressoFormatado) {
  Cenario c;
  // Typed in lower case here and in upper case for the guarantor below; both must print as
  // 12.ABC.345/01DE-35, groups of 2, 3, 3, 4 and 2 characters.
  c.Boleto.Cedente().SetCNPJCPF(u"12abc34501de35");
  TZuvoTitulo& t = c.Titulo(u"NF-7", 100000, EncodeDate(2024, 3, 10));
  // The scenario's payer is a natural person with a CPF, so the kind has to change along with the
  // number for the CNPJ mask to apply.
  t.Sacado().SetPessoa(TZuvoPessoa::pJuridica);
  t.Sacado().SetCNPJCPF(u"ab12cd34ef5602");
  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetNomeAvalista(u"Ana");
  a.SetPessoa(TZuvoPessoa::pJuridica);
  a.SetCNPJCPF(u"12ABC34501DE35");
  const std::string padrao = teste::TextoPdf(c.Pdf());
  for (const char16_t* esperado : {u"Açougue Boi Gordo Ltda - CNPJ: 12.ABC.345/01DE-35", u"AB.12C.D34/EF56-02",
                                   u"Ana - CNPJ: 12.ABC.345/01DE-35"})
    EXPECT_TRUE(Tem(padrao, esperado)) << ToUtf8(esperado) << "\n" << padrao;
  const std::string carne = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lCarne, "carne.pdf"));
  for (const char16_t* esperado : {u"12.ABC.345/01DE-35", u"AB.12C.D34/EF56-02"})
    EXPECT_TRUE(Tem(carne, esperado)) << ToUtf8(esperado) << "\n" << carne;
}

TEST(LayoutPadrao, UmTituloSoPeloIndiceEIndiceForaDaLista) {
  Cenario c;
  c.Titulo(u"NF-A", 1000, EncodeDate(2024, 3, 10), u"Primeiro Pagador");
  c.Titulo(u"NF-B", 2000, EncodeDate(2024, 3, 10), u"Segundo Pagador");
  c.Titulo(u"NF-C", 3000, EncodeDate(2024, 3, 10), u"Terceiro Pagador");
  // The index counts from 0, so 1 picks the second of the three titles.
  c.Driver.SetIndiceImprimirIndividual(1);
  const std::string pdf = c.Pdf();
  EXPECT_EQ(teste::LerInfoPdf(pdf).Paginas, 1);
  const std::string texto = teste::TextoPdf(pdf);
  EXPECT_TRUE(Tem(texto, u"Segundo Pagador"));
  EXPECT_FALSE(Tem(texto, u"Primeiro Pagador"));

  // Valid indexes here are 0 to 2. The print must throw rather than fall back to another title or
  // to the whole list.
  c.Driver.SetIndiceImprimirIndividual(5);
  try {
    c.Pdf(TZuvoBolLayOut::lPadrao, "fora.pdf");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"List index out of bounds (5)");
  }
  // "test -e" exits with a non-zero code when the path does not exist. The name is used by no
  // earlier print, so a leftover file cannot confuse the result.
  EXPECT_NE(teste::Rodar("test -e '" + (c.Pasta / "fora.pdf") + "'").Codigo, 0) << "no file on failure";
}

TEST(LayoutPadrao, BandasOpcionaisDeEntregaEPix) {
  struct Caso {
    TZuvoBolLayOut layout;
    const char16_t* texto;
    const char16_t* ausente;
  };
  // Each case pairs a text that its layout must print with one that belongs to another layout's
  // band, so a layout that printed every optional band would fail too.
  for (const Caso caso : {Caso{TZuvoBolLayOut::lPadraoEntrega, u"[   ] Mudou-se", u"Pague esta cobrança com PIX"},
                          Caso{TZuvoBolLayOut::lPadraoEntrega2, u"( - ) Desconto / Abatimento", u"Pague esta cobrança"},
                          Caso{TZuvoBolLayOut::lPadraoPIX, u"Pague esta cobrança com PIX", u"Comprovante de Entrega"}}) {
    Cenario c;
    TZuvoTitulo& t = c.Titulo(u"NF-7", 123450, EncodeDate(2024, 3, 10));
    const std::u16string emv = teste::EmvDeTeste(t, u"TX7");
    const std::string pdf = c.Pdf(caso.layout);
    const std::string texto = teste::TextoPdf(pdf);
    // The optional band must fit on the same page as the rest of the boleto.
    EXPECT_EQ(teste::LerInfoPdf(pdf).Paginas, 1) << ToUtf8(caso.texto);
    EXPECT_TRUE(Tem(texto, caso.texto)) << texto;
    EXPECT_FALSE(Tem(texto, caso.ausente)) << texto;
    const std::string png = teste::PaginaPng(pdf, 1, 300, c.Pasta / "p");
    EXPECT_EQ(teste::LerI25(png).size(), 1u);
    // The QR code prints once: in the PIX block with lPadraoPIX, otherwise in the form.
    EXPECT_EQ(teste::LerQR(png), std::vector<std::string>{ToUtf8(emv)}) << ToUtf8(caso.texto);
    // Texts of the PIX block: the beneficiary's name in capitals, the amount with its currency and
    // the address with the CEP before the district.
    if (caso.layout == TZuvoBolLayOut::lPadraoPIX) {
      EXPECT_TRUE(Tem(texto, u"AÇOUGUE BOI GORDO LTDA")) << texto;
      EXPECT_TRUE(Tem(texto, u"R$ 1.234,50")) << texto;
      EXPECT_TRUE(Tem(texto, u"Rua das Flores 100   CEP: 01000-000,  Centro, São Paulo SP")) << texto;
    }
    if (caso.layout == TZuvoBolLayOut::lPadraoEntrega2) {
      EXPECT_TRUE(Tem(texto, c.LinhaDigitavel(0))) << texto;
      EXPECT_TRUE(Tem(texto, u"Pagador da Silva - CPF: 123.456.789-09")) << texto;
    }
  }
}

}  // namespace
}  // namespace tavro

namespace tavro {
namespace {

TEST(LayoutPadrao, CipSoParaOsBancosBradesco) {
  teste::Cenario c;
  c.Titulo(u"NF-1", 1000, EncodeDate(2024, 3, 10));
  c.Boleto.Banco().SetCIP(u"123");
  EXPECT_TRUE(Tem(teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lPadrao, "b.pdf")), u"Uso do Banco CIP Carteira"));
  EXPECT_TRUE(Tem(teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lCarne, "bc.pdf")), u"Uso do Banco CIP Carteira"));
  EXPECT_TRUE(Tem(teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lReciboTopo, "br.pdf")), u"Uso do Banco CIP Carteira"));
  EXPECT_TRUE(Tem(teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lFaturaDetal, "bf.pdf")), u"Uso do Banco CIP Carteira"));
  c.Boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  // Set again after the bank changes, so that a CIP missing from the pages below is due to the
  // bank and not to an empty field.
  c.Boleto.Banco().SetCIP(u"123");
  // A wallet of Itau's three digits, so that its barcode can be built.
  c.Boleto.ListadeBoletos()[0].SetCarteira(u"109");
  for (const auto l : {TZuvoBolLayOut::lPadrao, TZuvoBolLayOut::lCarne, TZuvoBolLayOut::lReciboTopo,
                       TZuvoBolLayOut::lFaturaDetal}) {
    // Every layout writes to the same file, so its text is read before the next print replaces it.
    const std::string itau = teste::TextoPdf(c.Pdf(l, "i.pdf"));
    EXPECT_FALSE(Tem(itau, u"CIP")) << itau;
    // Shows that the page was printed and for the new bank; without it an empty text would pass
    // the check above.
    EXPECT_TRUE(Tem(itau, u"341-7")) << itau;
  }
}

TEST(LayoutPadrao, EscalaDoFormulario) {
  teste::Cenario c;
  for (int i = 0; i < 3; ++i) c.Titulo(u"NF-" + IntToStr(i), 1000, EncodeDate(2024, 3, 10));
  const std::string normal = c.Pdf(TZuvoBolLayOut::lPadrao, "n.pdf");
  EXPECT_EQ(teste::LerInfoPdf(normal).Paginas, 3);
  c.Driver.SetAlterarEscalaPadrao(true);
  c.Driver.SetNovaEscala(96);
  // 96 is the neutral scale, 96 / 96 = 1: turning the option on with it must leave the text of
  // every page as it was.
  EXPECT_EQ(teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lPadrao, "e96.pdf")), teste::TextoPdf(normal));
  // 72 / 96 shrinks every box and letter to three quarters: the bands of three titles fit on two
  // pages, and the smaller barcode still reads.
  c.Driver.SetNovaEscala(72);
  const std::string menor = c.Pdf(TZuvoBolLayOut::lPadrao, "e72.pdf");
  EXPECT_EQ(teste::LerInfoPdf(menor).Paginas, 2);
  EXPECT_TRUE(Tem(teste::TextoPdf(menor, 1), c.LinhaDigitavel(0)));
  // The list holds one barcode, so the second title's must not be on page 1, although three titles
  // now take only two pages.
  EXPECT_EQ(teste::LerI25(teste::PaginaPng(menor, 1, 300, c.Pasta / "m")),
            std::vector<std::string>{ToUtf8(c.CodigoBarras(0))});
}

}  // namespace
}  // namespace tavro
