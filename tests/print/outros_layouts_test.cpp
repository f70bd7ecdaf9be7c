// The receipt-on-top, detailed invoice, thermal 80 mm, services and A5 booklet layouts through
// the driver, read back from the PDF with pdftotext, pdfinfo and pdfimages and from the pages
// rendered at 300 dpi with zbarimg.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "print/cenario.h"
#include "print/report/rlexport.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;
using teste::TemTexto;

size_t Ocorrencias(const std::string& texto, const std::string& procurado) {
  size_t n = 0;
  for (size_t p = texto.find(procurado); p != std::string::npos; p = texto.find(procurado, p + 1)) ++n;
  return n;
}

std::string Compacto(const std::string& s) {
  std::string r;
  for (char ch : s)
    if (ch != ' ' || r.empty() || r.back() != ' ') r.push_back(ch);
  return r;
}

// The first line with text after the line at a position, blanks compacted and trimmed.
std::string LinhaSeguinte(const std::string& texto, size_t pos) {
  for (size_t ini = texto.find('\n', pos); ini != std::string::npos; ini = texto.find('\n', ini + 1)) {
    std::string l = Compacto(texto.substr(ini + 1, texto.find('\n', ini + 1) - ini - 1));
    while (!l.empty() && l.front() == ' ') l.erase(l.begin());
    while (!l.empty() && l.back() == ' ') l.pop_back();
    if (!l.empty()) return l;
  }
  return {};
}

std::vector<std::string> Ordenados(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

struct CasoLayout {
  TZuvoBolLayOut layout;
  double largura, altura;  // page, in points
  // Titles whose boleto each page carries (an empty list: a page without boleto).
  std::vector<std::vector<int>> paginas;
  bool pix;
  std::vector<std::u16string> textos;  // the layout's own
};

constexpr double kA4L = 595.28, kA4A = 841.89;

const CasoLayout kLayouts[] = {
    {TZuvoBolLayOut::lReciboTopo, kA4L, kA4A, {{0, 1}, {2}}, true,
     {u"Recibo do pagador", u"Motivo de não entrega. (Para uso da empresa entregadora)",
      u"[ ] Não existe nº. indicado", u"Para uso do banco", u"Recebemos o Título / Ausente",
      u"Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)",
      u"Beneficiário Final: Ana Avalista", u"Autenticação Mecânica - Ficha de Compensação"}},
    {TZuvoBolLayOut::lFaturaDetal, kA4L, kA4A, {{0}, {}, {1}, {2}}, true,
     {u"Detalhamento do Boleto:", u"Competência", u"03/2024", u"R$ 1.234,50", u"Recibo do Pagador",
      u"Serviço de manutenção mensal .... R$ 1.000,00", u"Agência / Código Cedente", u"Código de Baixa",
      u"Instruções - Texto de responsabilidade do beneficiario.", u"Beneficiário Final: Ana Avalista",
      u"Para uso dos Correios", u"Remetente", u"Reintegrado ao Serviço Postal em:", u"Sistema de Cobrança XYZ"}},
    {TZuvoBolLayOut::lTermica80mm, 765.35, 226.77, {{0}, {1}, {2}}, false,
     {u"Recibo do Pagador", u"Autenticar no Verso", u"Ag./Cód. Ben.", u"(=)Valor do Doc.", u"001 /", u"012",
      u"Autent.Mecânica - Ficha de Compensação", u"Sistema de", u"Cobrança XYZ"}},  // the page-edge text on two lines
    {TZuvoBolLayOut::lPrestaServicos, kA4L, kA4A, {{0}, {1}, {2}}, true,
     {u"Recibo do Pagador", u"Logo da Empresa", u"Detalhamento do Boleto:",
      u"Serviço de manutenção mensal .... R$ 1.000,00", u"Linha Digitável", u"10,00",
      u"Cobrar juros de mora após o vencimento", u"Autenticação - Ficha de Compensação",
      u"Sistema de", u"Cobrança XYZ"}},  // the page-edge text on two lines
    {TZuvoBolLayOut::lCarneA5, kA4L, 419.53, {{0}, {1}, {2}}, true,
     {u"Recibo do Pagador", u"( = ) Valor Pago", u"Nosso Número", u"Uso do Banco CIP Carteira Espécie Moeda",
      u"Instruções (Texto de responsabilidade do beneficiário.)", u"Beneficiário Ana Avalista - CPF: 529.982.247-25",
      u"Autenticação Mecânica - Ficha de Compensação", u"Sistema de Cobrança XYZ"}},
};

TEST(OutrosLayouts, CadaLayoutComPaginasTextosCodigoDeBarrasEPix) {
  for (const CasoLayout& caso : kLayouts) {
    SCOPED_TRACE(ToUtf8(EnumName(caso.layout)));
    Cenario c;
    c.Driver.SetSoftwareHouse(u"Sistema de Cobrança XYZ");
    c.Boleto.Cedente().SetFantasiaCedente(u"Boi Gordo");
    const std::u16string pagadores[] = {u"Maria da Conceição", u"João Pereira", u"Casa do Pão Ltda"};
    for (int i = 0; i < 3; ++i) {
      TZuvoTitulo& t = c.Titulo(u"NF-100" + IntToStr(i + 1), 123450 + 1000 * i, EncodeDate(2024, 3, 10 + i), pagadores[i]);
      t.SetParcela(i + 1);
      t.SetTotalParcelas(12);
      t.SetCompetencia(u"03/2024");
      t.SetValorDesconto(Currency::FromCents(1000));
      t.SetInstrucao2(u"Cobrar juros de mora após o vencimento");
      t.Detalhamento().Add(u"Serviço de manutenção mensal .... R$ 1.000,00");
      t.Sacado().SacadoAvalista().SetNomeAvalista(u"Ana Avalista");
      t.Sacado().SacadoAvalista().SetCNPJCPF(u"52998224725");
    }
    c.Boleto.ListadeBoletos()[0].SetVerso(true);
    const std::u16string emv = teste::EmvDeTeste(c.Boleto.ListadeBoletos()[1], u"TX0000000002");
    const std::string pdf = c.Pdf(caso.layout);

    const auto tamanhos = teste::TamanhosPaginas(pdf);
    ASSERT_EQ(tamanhos.size(), caso.paginas.size());
    for (const auto& [w, h] : tamanhos) {
      EXPECT_NEAR(w, caso.largura, 0.1);
      EXPECT_NEAR(h, caso.altura, 0.1);
    }
    EXPECT_EQ(teste::LerInfoPdf(pdf).Titulo, "Boleto - BRADESCO Ag:1234-5 Conta:0012345-6");

    const std::string texto = teste::TextoPdf(pdf);
    for (const std::u16string& t : caso.textos) EXPECT_TRUE(TemTexto(texto, t)) << ToUtf8(t) << "\n" << texto;
    for (const std::u16string& t : {std::u16string(u"Açougue Boi Gordo Ltda - CNPJ: 11.222.333/0001-81"),
                                    std::u16string(u"237-2"), std::u16string(u"123.456.789-09"),
                                    std::u16string(u"Local de Pagamento"),
                                    std::u16string(u"Pagável em qualquer banco até o vencimento")})
      EXPECT_TRUE(TemTexto(texto, t)) << ToUtf8(t) << "\n" << texto;

    for (size_t p = 0; p < caso.paginas.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const int pagina = static_cast<int>(p) + 1;
      const std::string tp = teste::TextoPdf(pdf, pagina);
      std::vector<std::string> barras;
      bool temPix = false;
      for (int i : caso.paginas[p]) {
        TZuvoTitulo& t = c.Boleto.ListadeBoletos()[i];
        for (const std::u16string& s :
             {c.LinhaDigitavel(i), pagadores[i], t.NumeroDocumento(), u"1" + IntToStr(i) + u"/03/2024",
              u"1.2" + IntToStr(3 + i) + u"4,50", c.Boleto.Banco().MontarCampoNossoNumero(t)})
          EXPECT_TRUE(TemTexto(tp, s)) << ToUtf8(s) << "\n" << tp;
        barras.push_back(ToUtf8(c.CodigoBarras(i)));
        temPix = temPix || (caso.pix && i == 1);
      }
      const std::string png = teste::PaginaPng(pdf, pagina, 300, c.Pasta / ("p" + std::to_string(pagina)));
      EXPECT_EQ(Ordenados(teste::LerI25(png)), Ordenados(barras));
      EXPECT_EQ(teste::LerQR(png), temPix ? std::vector<std::string>{ToUtf8(emv)} : std::vector<std::string>{});
    }
  }
}

// ---- Page-edge text ----

struct Extensao {
  double Inicio = 1e9, Fim = -1e9;  // points from the page's top
  double Largura = 0;               // across the edge: the height of the text's line
  double Direita = 0;               // how far from the page's left edge the line reaches
};

// Where the page-edge texts of page 1 start and end along the edge, from the top down, as
// pdftotext reads the PDF: the words left of the bands, a text ending where a gap follows.
std::vector<Extensao> TextosDaBorda(const std::string& pdf) {
  const std::string t = teste::Rodar("pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>/dev/null").Texto;
  std::vector<Extensao> palavras;
  for (size_t p = t.find("<word "); p != std::string::npos; p = t.find("<word ", p + 1)) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (std::sscanf(t.c_str() + p, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &x0, &y0, &x1, &y1) != 4)
      continue;
    if (x1 < 15) palavras.push_back({y0, y1, x1 - x0, x1});
  }
  std::sort(palavras.begin(), palavras.end(), [](const Extensao& a, const Extensao& b) { return a.Inicio < b.Inicio; });
  std::vector<Extensao> r;
  for (const Extensao& w : palavras) {
    if (r.empty() || w.Inicio > r.back().Fim + 10) r.push_back(w);
    r.back().Fim = std::max(r.back().Fim, w.Fim);
    r.back().Direita = std::max(r.back().Direita, w.Direita);
  }
  return r;
}

TEST(TextoDaBorda, CentradoNaCaixaDoLayoutECabeDentroDela) {
  struct Caixa {
    double topo, altura;  // px
  };
  const struct {
    TZuvoBolLayOut layout;
    std::vector<Caixa> caixas;  // from the top down
    double bandas;              // pt from the page's left edge where the bands' drawing starts
  } casos[] = {{TZuvoBolLayOut::lFaturaDetal, {{564, 168}, {833, 194}}, 11.25},
               {TZuvoBolLayOut::lPrestaServicos, {{749, 90}}, 11.25},
               {TZuvoBolLayOut::lCarneA5, {{22, 220}}, 11.25},
               {TZuvoBolLayOut::lTermica80mm, {{195, 80}}, 13.5}};
  for (const char16_t* texto : {u"Sistema de Cobrança", u"Sistema de Cobrança XYZ Informática Ltda"}) {
    for (const auto& caso : casos) {
      SCOPED_TRACE(ToUtf8(EnumName(caso.layout)) + " " + ToUtf8(texto));
      Cenario c;
      c.Driver.SetSoftwareHouse(texto);
      c.Titulo(u"NF-1", 10000, EncodeDate(2024, 3, 10));
      const std::string pdf = c.Pdf(caso.layout);
      // The short boxes of the services and thermal layouts take the long text on two lines side
      // by side.
      const bool duasLinhas =
          (caso.layout == TZuvoBolLayOut::lPrestaServicos || caso.layout == TZuvoBolLayOut::lTermica80mm) &&
          std::u16string(texto).size() > 20;
      if (duasLinhas) {
        ASSERT_TRUE(TemTexto(teste::TextoPdf(pdf, 1), u"Sistema de Cobrança"));
        ASSERT_TRUE(TemTexto(teste::TextoPdf(pdf, 1), u"XYZ Informática Ltda"));
      } else {
        ASSERT_TRUE(TemTexto(teste::TextoPdf(pdf, 1), texto));
      }
      const auto textos = TextosDaBorda(pdf);
      ASSERT_EQ(textos.size(), caso.caixas.size());
      for (size_t i = 0; i < textos.size(); ++i) {
        const Extensao& e = textos[i];
        const double topo = caso.caixas[i].topo * 0.75, fim = (caso.caixas[i].topo + caso.caixas[i].altura) * 0.75;
        EXPECT_NEAR((e.Inicio + e.Fim) / 2, (topo + fim) / 2, 0.5) << i;
        EXPECT_GE(e.Inicio, topo - 0.3) << i;
        EXPECT_LE(e.Fim, fim + 0.3) << i;
        // At its own size (9 px: a line 7.5 pt high) when it fits; smaller only as much as it must.
        if (duasLinhas) {
          EXPECT_LT(e.Fim - e.Inicio, fim - topo + 0.3) << i;
        } else if (e.Largura < 7.4) {
          EXPECT_NEAR(e.Fim - e.Inicio, fim - topo, 0.5) << i;
        } else {
          EXPECT_NEAR(e.Largura, 9 * 0.75 * 1.117, 0.1) << i;
        }
        // Clear of the bands' rules.
        EXPECT_LE(e.Direita, caso.bandas + 0.1) << i;
      }
    }
  }
}

// ---- Receipt on top ----

TEST(LayoutReciboTopo, CarteiraComModalidadeSoNoBancoDoBrasil) {
  struct Caso {
    TZuvoTipoCobranca banco;
    const char16_t* modalidade;
    const char* carteira;  // as the wallet box prints it, with the blanks around it
    const char* banco3;
  };
  for (const Caso caso : {Caso{TZuvoTipoCobranca::cobBancoDoBrasil, u"019", " 17/19 ", "001-9"},
                          Caso{TZuvoTipoCobranca::cobBancoDoBrasil, u"ABC", " 17/ABC ", "001-9"},
                          Caso{TZuvoTipoCobranca::cobBancoDoBrasil, u"  ", " 17 ", "001-9"},
                          Caso{TZuvoTipoCobranca::cobBradesco, u"019", " 17 ", "237-2"}}) {
    SCOPED_TRACE(ToUtf8(caso.modalidade));
    Cenario c;
    c.Boleto.Banco().SetTipoCobranca(caso.banco);
    c.Boleto.Cedente().SetConvenio(u"1234567");
    c.Boleto.Cedente().SetModalidade(caso.modalidade);
    c.Titulo(u"NF-1", 10000, EncodeDate(2024, 3, 10)).SetCarteira(u"17");
    const std::string pdf = c.Pdf(TZuvoBolLayOut::lReciboTopo);
    const std::string texto = teste::TextoPdf(pdf);
    EXPECT_TRUE(TemTexto(texto, FromUtf8(caso.banco3))) << texto;
    // The wallet box, just left of the currency box.
    EXPECT_TRUE(TemTexto(texto, FromUtf8(caso.carteira) + u"R$")) << texto;
    EXPECT_EQ(teste::LerI25(teste::PaginaPng(pdf, 1, 300, c.Pasta / "p")),
              std::vector<std::string>{ToUtf8(c.CodigoBarras(0))});
  }
}

TEST(LayoutReciboTopo, DatasEValorZeradosAparecem) {
  Cenario c;
  c.Titulo(u"NF-0", 0, 0).SetDataProcessamento(0);
  const std::string texto = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lReciboTopo));
  // Due date in the receipt and in the form, and the processing date as stored.
  EXPECT_EQ(Ocorrencias(texto, "30/12/1899"), 3u) << texto;
  EXPECT_EQ(Ocorrencias(texto, "0,00"), 2u) << texto;
}

// The height of the box pdftotext gives the first word of page 1 that reads so.
double AlturaDaPalavra(const std::string& pdf, const std::string& palavra) {
  const std::string t = teste::Rodar("pdftotext -bbox -f 1 -l 1 '" + pdf + "' - 2>/dev/null").Texto;
  const size_t fim = t.find(">" + palavra + "<");
  const size_t ini = fim == std::string::npos ? fim : t.rfind("<word", fim);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (ini == std::string::npos ||
      std::sscanf(t.c_str() + ini, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &x0, &y0, &x1, &y1) != 4)
    return 0;
  return y1 - y0;
}

TEST(LayoutReciboTopo, EnderecoLongoDoBeneficiarioUmPontoMenor) {
  // "Rua das Flores 100 <complement> Centro São Paulo SP 01000-000": 49 characters, the
  // complement and its blank make up the rest.
  double altura[2] = {0, 0};
  for (int n : {73, 74}) {
    Cenario c;
    c.Boleto.Cedente().SetComplemento(u"Bloco" + std::u16string(static_cast<size_t>(n - 49 - 5), u'K'));
    c.Titulo(u"NF-1", 10000, EncodeDate(2024, 3, 10));
    const std::string pdf = c.Pdf(TZuvoBolLayOut::lReciboTopo);
    ASSERT_TRUE(TemTexto(teste::TextoPdf(pdf), u"Rua das Flores 100 Bloco")) << n;
    altura[n - 73] = AlturaDaPalavra(pdf, "Flores");
  }
  ASSERT_GT(altura[0], 0);
  EXPECT_NEAR(altura[1] / altura[0], 8.0 / 9.0, 0.01);
}

// ---- Detailed invoice ----

TEST(LayoutFaturaDetal, VersoSoParaQuemPedeELogoDaEmpresaDeCadaTitulo) {
  Cenario c;
  TRLBitmap logo;
  logo.Width = 60;
  logo.Height = 20;
  logo.RGB.assign(60 * 20 * 3, 0x40);
  teste::Gravar(c.Pasta / "empresa.png", RLCodificarPNG(logo));
  TZuvoTitulo& a = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10), u"Maria da Conceição");
  a.SetArquivoLogoEmp(FromUtf8(c.Pasta / "empresa.png"));
  a.SetVerso(true);
  TZuvoTitulo& b = c.Titulo(u"NF-2", 0, EncodeDate(2024, 3, 11), u"João Pereira");
  b.SetArquivoLogoEmp(FromUtf8(c.Pasta / "nao-existe.png"));
  b.Mensagem().Clear();
  c.Boleto.Cedente().SetFantasiaCedente(u"Boi Gordo");
  c.Boleto.Cedente().SetComplemento(u"Sala 2");
  const std::string pdf = c.Pdf(TZuvoBolLayOut::lFaturaDetal);
  ASSERT_EQ(teste::LerInfoPdf(pdf).Paginas, 3);

  // The company logo in the head of its own title and twice on its back page; the title whose
  // file is missing shows none (not the previous title's).
  for (const auto& [pagina, imagens] : {std::pair{1, 1}, {2, 2}, {3, 0}}) {
    const std::string p = std::to_string(pagina);
    const std::string n =
        teste::Rodar("pdfimages -f " + p + " -l " + p + " -list '" + pdf + "' | tail -n +3 | wc -l").Texto;
    EXPECT_EQ(std::stoi(n), imagens) << pagina;
  }

  const std::string verso = teste::TextoPdf(pdf, 2);
  for (const std::u16string& t :
       {std::u16string(u"Boi Gordo"), std::u16string(u"Maria da Conceição"), std::u16string(u"Avenida Brasil 2000 Apto 3"),
        std::u16string(u"Jardins"), std::u16string(u"Rio de Janeiro RJ"), std::u16string(u"20000-000"),
        std::u16string(u"Remetente"), std::u16string(u"Boi Gordo 3333-4444"), std::u16string(u"Rua das Flores 100 Sala 2"),
        std::u16string(u"São Paulo SP"), std::u16string(u"Para uso dos Correios"), std::u16string(u"Mudou-se"),
        std::u16string(u"Inf. escrita pelo porteiro / síndico"), std::u16string(u"Responsável / Visto")})
    EXPECT_TRUE(TemTexto(verso, t)) << ToUtf8(t) << "\n" << verso;
  EXPECT_FALSE(TemTexto(verso, c.LinhaDigitavel(0)));

  const std::string p1 = teste::TextoPdf(pdf, 1);
  // Number and complement apart, in the head, the receipt and the form alike.
  EXPECT_EQ(Ocorrencias(p1, "Avenida Brasil 2000 Apto 3"), 3u) << p1;
  EXPECT_TRUE(TemTexto(p1, u"Rua das Flores 100 Sala 2")) << p1;
  EXPECT_TRUE(TemTexto(p1, u"CEP: 20000-000, Jardins, Rio de Janeiro - RJ")) << p1;
  EXPECT_TRUE(TemTexto(p1, u"Maria da Conceição CPF: 123.456.789-09")) << p1;
  EXPECT_FALSE(TemTexto(p1, u"Para uso dos Correios"));

  // A zero value: R$ 0,00 in the head, the receipt's and the form's value boxes empty.
  const std::string p3 = teste::TextoPdf(pdf, 3);
  EXPECT_TRUE(TemTexto(p3, u"R$ 0,00")) << p3;
  EXPECT_EQ(Ocorrencias(p3, "0,00"), 1u) << p3;
  EXPECT_FALSE(TemTexto(p3, u"Para uso dos Correios"));
}

// ---- Services ----

TEST(LayoutServicos, ValoresNoFormatoRegionalDescontoEInstrucoesDoTitulo) {
  struct Caso {
    bool brasileiro;
    int64_t desconto;
    const char16_t* valor;
    const char16_t* textoDesconto;  // null: the discount box stays empty
  };
  for (const Caso caso : {Caso{true, 1000, u"1.234,50", u"10,00"}, Caso{false, 1000, u"1,234.50", u"10.00"},
                          Caso{true, 0, u"1.234,50", nullptr}}) {
    SCOPED_TRACE(ToUtf8(caso.valor));
    Cenario c;
    TFormatSettings fs = BrazilianFormatSettings();
    if (!caso.brasileiro) {
      fs.DecimalSeparator = u'.';
      fs.ThousandSeparator = u',';
    }
    ScopedFormatSettings regional(fs);
    TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
    t.SetValorDesconto(Currency::FromCents(caso.desconto));
    t.SetInstrucao2(u"Cobrar juros de mora após o vencimento");
    t.SetInstrucao3(u"Protestar após 5 dias");
    t.Sacado().SetPessoa(TZuvoPessoa::pJuridica);
    t.Sacado().SetCNPJCPF(u"12345678000195");
    const std::string texto = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lPrestaServicos));
    // In the receipt and in the form.
    EXPECT_EQ(Ocorrencias(texto, ToUtf8(caso.valor)), 2u) << texto;
    // The receipt's discount box: the first line of text under its caption.
    const size_t rotulo = texto.find("( - ) Desconto / Abatimento");
    ASSERT_NE(rotulo, std::string::npos);
    EXPECT_EQ(LinhaSeguinte(texto, rotulo),
              caso.textoDesconto ? ToUtf8(caso.textoDesconto) : std::string("( + ) Mora / Multa / Juros"))
        << texto;
    EXPECT_TRUE(TemTexto(texto, u"Pagador da Silva CNPJ: 12.345.678/0001-95")) << texto;
    // The title's message, then its second and third instruction texts (the first is empty).
    const size_t m = texto.find("Referente à NF NF-1");
    const size_t i2 = texto.find("Cobrar juros de mora após o vencimento");
    const size_t i3 = texto.find("Protestar após 5 dias");
    EXPECT_TRUE(m != std::string::npos && i2 != std::string::npos && i3 != std::string::npos && m < i2 && i2 < i3)
        << texto;
  }
}

// ---- Thermal 80 mm ----

TEST(LayoutTermica, ParcelasZeradasAvalistaSemPixESemCip) {
  Cenario c;
  c.Boleto.Banco().SetCIP(u"123");
  TZuvoTitulo& t = c.Titulo(u"NF-1", 10000, EncodeDate(2024, 3, 10));
  teste::EmvDeTeste(t, u"TXTERMICA");
  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetNomeAvalista(u"Ana");
  a.SetPessoa(TZuvoPessoa::pFisica);
  a.SetCNPJCPF(u"52998224725");
  a.SetLogradouro(u"Rua C");
  a.SetNumero(u"5");
  a.SetBairro(u"Vila");
  a.SetCidade(u"Campinas");
  a.SetUF(u"SP");
  a.SetCEP(u"13000-000");
  const std::string pdf = c.Pdf(TZuvoBolLayOut::lTermica80mm);
  const std::string texto = teste::TextoPdf(pdf);
  EXPECT_TRUE(TemTexto(texto, u"000 / 000")) << texto;
  EXPECT_TRUE(TemTexto(texto, u"Ana - CPF: 529.982.247-25 Rua C 5 - Vila, Campinas / SP - 13000-000")) << texto;
  EXPECT_FALSE(TemTexto(texto, u"CIP")) << texto;
  const std::string png = teste::PaginaPng(pdf, 1, 300, c.Pasta / "p");
  EXPECT_TRUE(teste::LerQR(png).empty());
  EXPECT_EQ(teste::LerI25(png), std::vector<std::string>{ToUtf8(c.CodigoBarras(0))});
}

TEST(LayoutTermica, NenhumTextoSobreOutroOuSobreUmTraco) {
  const struct {
    const char16_t* orientacoes;
    const char16_t* ultimaLinha;  // as the stub breaks the guidance
  } casos[] = {
      {u"SAC BRADESCO 0800 704 8383 - Deficiente Auditivo ou de Fala 0800 722 0099\r\nOuvidoria 0800 727 9933",
       u"Ouvidoria 0800 727 9933"},
      {u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\r\nPara pessoas com deficiência "
       u"auditiva ou de fala: 0800 726 2492\r\nOuvidoria: 0800 725 7474 - www.caixa.gov.br",
       u"Ouvidoria: 0800 725 7474 - www.caixa.gov.br"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(ToUtf8(caso.orientacoes));
    Cenario c;
    c.Driver.SetSoftwareHouse(u"Sistema de Cobrança XYZ");
    c.Orientacoes(caso.orientacoes);
    TZuvoTitulo& t = c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10));
    t.Sacado().SacadoAvalista().SetNomeAvalista(u"Ana Avalista");
    t.Sacado().SacadoAvalista().SetCNPJCPF(u"52998224725");
    const std::string pdf = c.Pdf(TZuvoBolLayOut::lTermica80mm);
    // The guidance's last line whole, right above the stub's captions.
    const std::string texto = teste::TextoPdf(pdf, 1);
    EXPECT_TRUE(TemTexto(texto, caso.ultimaLinha)) << texto;
    // Font boxes of lines set close together touch by a fraction of a point; a real overlap is more.
    EXPECT_EQ(teste::Sobreposicoes(pdf, 0.5), std::vector<std::string>{});
  }
}

// ---- A5 booklet ----

TEST(LayoutCarneA5, CipParaQualquerBancoEVencimentoEValorZeradosVazios) {
  Cenario c;
  c.Boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  c.Boleto.Banco().SetCIP(u"777");
  // Itaú registers a boleto of no value only in CNAB 240's wallet 173 (itau-cnab240, note 9).
  c.Boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  TZuvoTitulo& t = c.Titulo(u"NF-1", 0, 0);
  t.SetCarteira(u"173");
  t.SetDataProcessamento(0);
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  const std::string texto = teste::TextoPdf(c.Pdf(TZuvoBolLayOut::lCarneA5));
  EXPECT_TRUE(TemTexto(texto, u"341-7")) << texto;
  EXPECT_TRUE(TemTexto(texto, u"Uso do Banco CIP Carteira")) << texto;
  EXPECT_TRUE(TemTexto(texto, u" 777 ")) << texto;
  EXPECT_FALSE(TemTexto(texto, u"30/12/1899")) << texto;
  EXPECT_FALSE(TemTexto(texto, u"0,00")) << texto;
  // Today (the pinned clock) as processing date; acceptance from the title.
  EXPECT_TRUE(TemTexto(texto, u" S 01/03/2024")) << texto;
}

}  // namespace
}  // namespace tavro
