// Long texts print whole, legible and inside their boxes in every layout. One table of cases, the
// long texts real companies give (names, street lines that carry number, complement, district and
// city, a five-line message, the largest value a barcode holds, an alphanumeric CNPJ), each
// printed in the eleven layouts (both pages of the detailed invoice), through the C++ facade and
// through the exports, and checked on the prepared pages' own geometry: each text carries the box
// of the element that placed it. No text lies over another, runs into another or into a rule, or
// leaves its box, its frame or the page; none is condensed below half its width; every datum a
// boleto must show is there whole; every barcode is 13 mm high and, read from the page, decodes
// with the PIX QR code.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "print/boletofcreportfr.h"
#include "print/cenario.h"
#include "print/report/rlexport.h"
#include "support/exports_diretos.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;
using TTipo = TRLElementoPagina::TTipo;

// What the print guarantees (docs/exports.md, "How long texts print"): text condensed to no less
// than half its width, type of at least 6 pt (the bank's guidance is drawn at 7 px), bars 13 mm
// high as the banks' manuals ask.
constexpr double kLarguraMinima = 0.5;
constexpr double kAlturaMinima = 7;
constexpr double kAlturaDasBarras = 13 * 96 / 25.4;

constexpr const auto& kLayouts = teste::kTodosLayouts;

// A text of exactly n characters: the words of a real one, repeated.
std::u16string Texto(const std::u16string& palavras, size_t n) {
  std::u16string r;
  while (r.size() < n) r += palavras + u" ";
  r.resize(n);
  if (r.back() == u' ') r.back() = u'x';
  return r;
}

const std::u16string kNome =
    u"Metalúrgica e Mineração Wanderley Monteiro & Walter Moura Indústria Comércio Importação e Exportação de "
    u"Máquinas Motores e Equipamentos Mecânicos para Mineração do Maranhão Minas Gerais e Mato Grosso Ltda";
// Street, number, complement, district and city in the one line a registration gives them.
const std::u16string kRua =
    u"Rodovia Marechal Manoel Wanderley Monteiro de Mello Km 1909 Galpão W Módulo 12 Condomínio Empresarial "
    u"Mooca Vila Bela da Santíssima Trindade";
const std::u16string kLinha =
    u"Após o vencimento cobrar multa de 2,00% e juros de 0,033% ao dia; não receber após 30 dias do vencimento";
const std::u16string kCNPJAlfanumerico = u"12.ABC.345/01DE-35";
// The guidance a bank prints on every boleto (Caixa's service, accessibility and ombudsman lines).
const std::u16string kOrientacoes =
    u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\r\nPara pessoas com "
    u"deficiência auditiva ou de fala: 0800 726 2492\r\nOuvidoria: 0800 725 7474 - www.caixa.gov.br";

// A case changes one text of the others' common lengths: names of 60 characters, street lines of
// 40 with number, complement, district, the longest city name and CEP beside them.
struct Caso {
  const char* nome;
  size_t nomes = 60;  // beneficiary, payer and guarantor names of this many characters
  size_t rua = 40;    // their street lines of this many characters
  size_t linhas = 0;  // message lines of 100 characters
  int64_t centavos = 123450;
  bool cnpjAlfanumerico = false;
  const char16_t* valor = u"1.234,50";  // as the boleto prints it
};

const Caso kNoLimite{"every text at its limit together", 200, 120, 5, 9999999999, true, u"99.999.999,99"};

const Caso kCasos[] = {
    {"names of 60 characters"},
    {"names of 150 characters", 150},
    {"names of 200 characters", 200},
    {"street lines of 90 characters", 60, 90},
    {"street lines of 120 characters", 60, 120},
    {"names and street lines of 120 characters together", 120, 120},
    {"a message of 5 lines of 100 characters", 60, 40, 5},
    kNoLimite,
    {"R$ 99.999.999,99", 60, 40, 0, 9999999999, false, u"99.999.999,99"},
    {"alphanumeric CNPJ", 60, 40, 0, 123450, true},
};

// The address of a case, on the beneficiary, the payer or the guarantor.
template <class Pessoa, class Numero>
void Endereco(Pessoa& p, Numero numero, const std::u16string& rua) {
  p.SetLogradouro(rua);
  (p.*numero)(u"1909");
  p.SetComplemento(u"Sala 1204");
  p.SetBairro(u"Vila Nova Conceição");
  p.SetCidade(u"Vila Bela da Santíssima Trindade");
  p.SetUF(u"MT");
  p.SetCEP(u"78245-000");
}

// What a host gives for a case through the facade: the scenario's title with a guarantor, a PIX
// code and a back page, the bank's guidance, and the case's long texts.
void Preencher(Cenario& c, const Caso& k, const std::u16string& orientacoes = kOrientacoes) {
  c.Driver.SetSoftwareHouse(u"Sistema de Cobrança XYZ");
  c.Orientacoes(orientacoes);
  TZuvoCedente& ced = c.Boleto.Cedente();
  TZuvoTitulo& t = c.Titulo(u"NF-1", k.centavos, EncodeDate(2024, 3, 10));
  t.SetVerso(true);
  t.SetParcela(1);
  t.SetTotalParcelas(12);
  teste::EmvDeTeste(t, u"TX0000000001");
  TZuvoSacado& s = t.Sacado();
  TZuvoSacadoAvalista& a = s.SacadoAvalista();
  a.SetPessoa(TZuvoPessoa::pFisica);
  a.SetCNPJCPF(u"52998224725");
  const std::u16string nome = Texto(kNome, k.nomes), rua = Texto(kRua, k.rua);
  ced.SetNome(nome);
  ced.SetFantasiaCedente(nome);
  s.SetNomeSacado(nome);
  a.SetNomeAvalista(nome);
  Endereco(ced, &TZuvoCedente::SetNumeroRes, rua);
  Endereco(s, &TZuvoSacado::SetNumero, rua);
  Endereco(a, &TZuvoSacadoAvalista::SetNumero, rua);
  if (k.linhas) {
    t.Mensagem().Clear();
    for (size_t i = 0; i < k.linhas; ++i) t.Mensagem().Add(Texto(kLinha, 100));
  }
  if (k.cnpjAlfanumerico) {
    ced.SetCNPJCPF(kCNPJAlfanumerico);
    s.SetPessoa(TZuvoPessoa::pJuridica);
    s.SetCNPJCPF(kCNPJAlfanumerico);
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetCNPJCPF(kCNPJAlfanumerico);
  }
}

// The longest texts of each field, as real registrations carry them: a company name at the
// 60 characters of the tax authority's invoices, the longest street name in common use with a
// long complement, the longest municipality name of the country, punctuated documents, the
// largest value a barcode holds.
void Longos(Cenario& c) {
  c.Driver.SetSoftwareHouse(u"Emitido por Sistema de Gestão Empresarial XYZ Tecnologia Ltda");
  TZuvoCedente& ced = c.Boleto.Cedente();
  ced.SetNome(u"Distribuidora de Produtos Alimentícios e Bebidas Boa Vista SA");
  ced.SetFantasiaCedente(u"Distribuidora Boa Vista Alimentos e Bebidas");
  ced.SetCNPJCPF(u"11.222.333/0001-81");
  ced.SetLogradouro(u"Avenida Presidente Juscelino Kubitschek de Oliveira");
  ced.SetNumeroRes(u"1909");
  ced.SetComplemento(u"Conjunto 2201 Torre Norte Edifício Berrini One");
  ced.SetBairro(u"Vila Nova Conceição");
  ced.SetCidade(u"Vila Bela da Santíssima Trindade");
  ced.SetUF(u"MT");
  ced.SetCEP(u"78245-000");
  ced.SetTelefone(u"(65) 99999-9999");
  c.Orientacoes(kOrientacoes);
  c.Boleto.Banco().SetCIP(u"865");

  TZuvoTitulo& t = c.Titulo(u"000123456789012", 9999999999, EncodeDate(2024, 12, 31),
                            u"Companhia Nacional de Comércio Atacadista e Varejista do Norte");
  t.SetLocalPagamento(u"Pagável preferencialmente na rede Bradesco ou Bradesco Expresso até o vencimento");
  t.SetParcela(999);
  t.SetTotalParcelas(999);
  t.SetVerso(true);
  TZuvoSacado& s = t.Sacado();
  s.SetPessoa(TZuvoPessoa::pJuridica);
  s.SetCNPJCPF(u"11444777000161");
  s.SetLogradouro(u"Avenida Presidente Juscelino Kubitschek de Oliveira");
  s.SetNumero(u"1909");
  s.SetComplemento(u"Bloco B Apartamento 1204 Fundos");
  s.SetBairro(u"Vila Nova Conceição");
  s.SetCidade(u"Vila Bela da Santíssima Trindade");
  s.SetUF(u"MT");
  s.SetCEP(u"78245-000");
  TZuvoSacadoAvalista& a = s.SacadoAvalista();
  a.SetNomeAvalista(u"Administradora de Bens e Participações Societárias Boa Vista");
  a.SetPessoa(TZuvoPessoa::pJuridica);
  a.SetCNPJCPF(u"11222333000181");
  a.SetLogradouro(u"Avenida Presidente Juscelino Kubitschek de Oliveira");
  a.SetNumero(u"1909");
  a.SetComplemento(u"Conjunto 2201");
  a.SetBairro(u"Vila Nova Conceição");
  a.SetCidade(u"Vila Bela da Santíssima Trindade");
  a.SetUF(u"MT");
  a.SetCEP(u"78245-000");
  t.Mensagem().Add(u"Após o vencimento cobrar multa de 2,00% e juros de 0,033% ao dia sobre o valor do título");
  t.Mensagem().Add(u"Não aceitar pagamento em cheque; sujeito a protesto após 5 dias úteis do vencimento");
  t.Detalhamento().Add(u"Serviços de consultoria prestados no mês de dezembro de 2024 conforme contrato 123/2024");
  teste::EmvDeTeste(t, u"TXLONGO0000000000000000000001");
}

std::string Descrever(const TRLElementoPagina& e) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " (%.1f, %.1f %.1f x %.1f)", e.X, e.Y, e.W, e.H);
  return (e.Tipo == TTipo::Texto ? "\"" + ToUtf8(e.Texto) + "\"" : std::string("rule")) + buf;
}

std::string Caixa(double x, double y, double w, double h) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " (%.1f, %.1f %.1f x %.1f)", x, y, w, h);
  return buf;
}

// How far two extents overlap (negative: how far apart they are).
double Sobrepoe(double a0, double a1, double b0, double b1) { return std::min(a1, b1) - std::max(a0, b0); }

// Everything wrong with the texts of a prepared document, one line each: a text that leaves its
// fixed box, its frame or the page, lies over another text, runs into a text beside it on its line
// (less than a thin blank apart), is crossed by a rule or comes closer than that to a rule beside
// it, is condensed below the floor or drawn smaller than the smallest size; a barcode lower than
// 13 mm.
std::vector<std::string> Problemas(const TRLDocumento& doc) {
  constexpr double kFolga = 0.5, kAfastamento = 1.25;
  std::vector<std::string> r;
  for (int p = 0; p < doc.PageCount(); ++p) {
    const double largura = doc.PageWidthMM(p) * RLPixelsPorMM, altura = doc.PageHeightMM(p) * RLPixelsPorMM;
    std::vector<TRLElementoPagina> textos, regras, molduras;
    for (TRLElementoPagina& e : RLElementos(doc, p)) {
      if (e.Tipo == TTipo::Barras && e.H < kAlturaDasBarras - 0.01)
        r.push_back("page " + std::to_string(p + 1) + ": bars " + std::to_string(e.H / RLPixelsPorMM) + " mm high");
      // The cut marks are drawn on their cut lines on purpose.
      if (e.Tipo == TTipo::Texto && !e.Simbolo) textos.push_back(std::move(e));
      else if (e.Tipo == TTipo::Regra) regras.push_back(std::move(e));
      else if (e.Tipo == TTipo::Moldura) molduras.push_back(std::move(e));
    }
    const std::string pagina = "page " + std::to_string(p + 1) + ": ";
    for (size_t i = 0; i < textos.size(); ++i) {
      const TRLElementoPagina& a = textos[i];
      if (a.Contido && (a.X < a.DonoX - kFolga || a.X + a.W > a.DonoX + a.DonoW + kFolga ||
                        a.Y < a.DonoY - kFolga || a.Y + a.H > a.DonoY + a.DonoH + 1))
        r.push_back(pagina + Descrever(a) + " leaves its box" + Caixa(a.DonoX, a.DonoY, a.DonoW, a.DonoH));
      if (a.X < 0 || a.Y < 0 || a.X + a.W > largura || a.Y + a.H > altura)
        r.push_back(pagina + Descrever(a) + " leaves the page");
      for (const TRLElementoPagina& m : molduras) {
        const bool dentro = a.X >= m.X && a.X <= m.X + m.W && a.Y + a.H / 2 >= m.Y && a.Y + a.H / 2 <= m.Y + m.H;
        if (dentro && (a.X + a.W > m.X + m.W - kFolga || a.Y < m.Y + kFolga || a.Y + a.H > m.Y + m.H - kFolga))
          r.push_back(pagina + Descrever(a) + " leaves its frame" + Caixa(m.X, m.Y, m.W, m.H));
      }
      if (a.Escala < kLarguraMinima - 0.001)
        r.push_back(pagina + Descrever(a) + " condensed to " + std::to_string(a.Escala));
      if (!a.Girado && a.Tamanho < kAlturaMinima - 0.001)
        r.push_back(pagina + Descrever(a) + " drawn at " + std::to_string(a.Tamanho) + " px");
      for (size_t j = i + 1; j < textos.size(); ++j) {
        const TRLElementoPagina& b = textos[j];
        const double x = Sobrepoe(a.X, a.X + a.W, b.X, b.X + b.W), y = Sobrepoe(a.Y, a.Y + a.H, b.Y, b.Y + b.H);
        if (x > kFolga && y > kFolga) r.push_back(pagina + Descrever(a) + " over " + Descrever(b));
        else if (!a.Girado && !b.Girado && y > std::min(a.H, b.H) / 2 && x > -kAfastamento)
          r.push_back(pagina + Descrever(a) + " runs into " + Descrever(b));
      }
      for (const TRLElementoPagina& l : regras) {
        // A rule is a line: it crosses a text when it runs through the text's ink.
        if (l.H < l.W) {
          if (l.Y > a.Y + kFolga && l.Y < a.Y + a.H - kFolga && Sobrepoe(a.X, a.X + a.W, l.X, l.X + l.W) > kFolga)
            r.push_back(pagina + Descrever(a) + " crossed by " + Descrever(l));
        } else if (Sobrepoe(a.Y, a.Y + a.H, l.Y, l.Y + l.H) > kFolga) {
          if (l.X > a.X + kFolga && l.X < a.X + a.W - kFolga)
            r.push_back(pagina + Descrever(a) + " crossed by " + Descrever(l));
          else if (std::max(l.X - (a.X + a.W), a.X - l.X) < kAfastamento)
            r.push_back(pagina + Descrever(a) + " runs into " + Descrever(l));
        }
      }
    }
  }
  return r;
}

// A thermal head prints the middle 72 mm of the 80 mm roll and nothing within 4 mm of its edges:
// every mark of the strip (texts, rules, pictures, bars) keeps to that band. The bars' module is
// half a millimetre, four dots of a 203 dpi head, for the 316 modules of 44 digits at ratio 2.
std::vector<std::string> ForaDaFaixaTermica(const TRLDocumento& doc) {
  constexpr double kBorda = 4 * RLPixelsPorMM, kFim = 76 * RLPixelsPorMM;
  std::vector<std::string> r;
  for (const TRLElementoPagina& e : RLElementos(doc, 0)) {
    if (e.Y < kBorda - 0.01 || e.Y + e.H > kFim + 0.01)
      r.push_back((e.Tipo == TTipo::Barras ? std::string("bars") : Descrever(e)) + " outside the head's 72 mm");
    if (e.Tipo == TTipo::Barras && std::abs(e.W / 316 - 0.5 * RLPixelsPorMM) > 0.001)
      r.push_back("bars of " + std::to_string(e.W / 316 / RLPixelsPorMM) + " mm modules");
  }
  return r;
}

std::u16string Compacto(const std::u16string& s) {
  std::u16string r;
  for (char16_t c : s)
    if (c != u' ' || (!r.empty() && r.back() != u' ')) r.push_back(c);
  while (!r.empty() && r.back() == u' ') r.pop_back();
  return r;
}

// The texts of a document, one for each element: the lines it placed joined by blanks.
std::vector<std::u16string> TextosDosElementos(const TRLDocumento& doc) {
  std::vector<std::u16string> r;
  for (int p = 0; p < doc.PageCount(); ++p) {
    const TRLElementoPagina* anterior = nullptr;
    for (const TRLElementoPagina& e : RLElementos(doc, p)) {
      if (e.Tipo != TTipo::Texto) continue;
      const bool mesmo = anterior && e.Contido && anterior->Contido && e.DonoX == anterior->DonoX &&
                         e.DonoY == anterior->DonoY && e.DonoW == anterior->DonoW;
      if (mesmo) r.back() += u" " + e.Texto;
      else r.push_back(e.Texto);
      anterior = &e;
    }
  }
  for (std::u16string& t : r) t = Compacto(t);
  return r;
}

// The data a boleto must show, each whole in one element of some page: the beneficiary's name and
// CNPJ, the payer's name, document, street and CEP, the guarantor's name where the layout prints
// it, value, due date, nosso número and digitable line.
std::vector<std::string> Faltando(const TRLDocumento& doc, TZuvoBoleto& b, TZuvoTitulo& t, TZuvoBolLayOut layout,
                                  const std::u16string& documentoSacado, const std::u16string& valor) {
  const TZuvoSacado& s = t.Sacado();
  std::vector<std::u16string> dados = {b.Cedente().Nome(), b.Cedente().CNPJCPF(), s.NomeSacado(), documentoSacado,
                                       s.Logradouro(), s.CEP(), TextoData(t.Vencimento()),
                                       b.Banco().MontarCampoNossoNumero(t),
                                       b.Banco().MontarLinhaDigitavel(b.Banco().MontarCodigoBarras(t), &t), valor};
  // The services form has no guarantor box.
  if (layout != TZuvoBolLayOut::lPrestaServicos && !s.SacadoAvalista().NomeAvalista().empty())
    dados.push_back(s.SacadoAvalista().NomeAvalista());
  const std::vector<std::u16string> textos = TextosDosElementos(doc);
  std::vector<std::string> r;
  for (const std::u16string& d : dados) {
    const std::u16string procurado = Compacto(d);
    if (std::none_of(textos.begin(), textos.end(),
                     [&](const std::u16string& t) { return t.find(procurado) != std::u16string::npos; }))
      r.push_back("not whole: \"" + ToUtf8(d) + "\"");
  }
  return r;
}

std::string Juntar(const std::vector<std::string>& v) {
  std::string r;
  for (const std::string& s : v) r += s + "\n";
  return r;
}

std::unique_ptr<TRLDocumento> Preparar(TZuvoBoletoFCReport& driver, TZuvoBolLayOut layout) {
  driver.SetLayOut(layout);
  TZuvoBoletoFCReportFr form(&driver);
  return RelatorioDoLayout(form, layout).Preparar();
}

// A case through the facade, with the bank's guidance given, in every layout.
void EmCadaLayout(const Caso& caso, const std::u16string& orientacoes = kOrientacoes) {
  Cenario c;
  Preencher(c, caso, orientacoes);
  TZuvoTitulo& t = c.Boleto.ListadeBoletos()[0];
  const std::u16string documento = caso.cnpjAlfanumerico ? kCNPJAlfanumerico : u"123.456.789-09";
  for (const TZuvoBolLayOut layout : kLayouts) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    std::unique_ptr<TRLDocumento> doc;
    ASSERT_NO_THROW(doc = Preparar(c.Driver, layout));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->PageCount(), layout == TZuvoBolLayOut::lFaturaDetal ? 2 : 1);
    std::vector<std::string> problemas = Problemas(*doc);
    for (std::string& f : Faltando(*doc, c.Boleto, t, layout, documento, caso.valor)) problemas.push_back(std::move(f));
    if (layout == TZuvoBolLayOut::lTermica80mm)
      for (std::string& f : ForaDaFaixaTermica(*doc)) problemas.push_back(std::move(f));
    EXPECT_TRUE(problemas.empty()) << Juntar(problemas);
  }
}

TEST(TextosLongos, CadaCasoEmCadaLayoutPelaFachada) {
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    EmCadaLayout(caso);
  }
}

// The guidance lines each bank's layout brings of its own (Caixa SICOB's take four lines), beside
// every other text at its limit.
TEST(TextosLongos, AsOrientacoesDeCadaBancoComTodoTextoNoLimite) {
  std::vector<std::u16string> vistas;
  for (size_t i = 0; i < kEnumCount<TZuvoTipoCobranca>; ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    TZuvoBoleto b;
    b.Banco().SetTipoCobranca(tipo);
    const std::u16string orientacoes = b.Banco().OrientacoesBanco().Text();
    if (orientacoes.empty() || std::find(vistas.begin(), vistas.end(), orientacoes) != vistas.end()) continue;
    vistas.push_back(orientacoes);
    SCOPED_TRACE(ToUtf8(EnumName(tipo)));
    EmCadaLayout(kNoLimite, orientacoes);
  }
  EXPECT_GE(vistas.size(), 4u);  // Fibra's, Banrisul's, Caixa's and Caixa SICOB's
}

// The longest texts of every field at once, the bank's guidance and a long payment place
// included.
TEST(Contencao, TodoLayoutComOsTextosMaisLongosSemTextoSobreTextoNemForaDaCaixa) {
  for (const TZuvoBolLayOut layout : kLayouts) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    Cenario c;
    Longos(c);
    std::unique_ptr<TRLDocumento> doc;
    ASSERT_NO_THROW(doc = Preparar(c.Driver, layout));
    std::vector<std::string> problemas = Problemas(*doc);
    for (std::string& f :
         Faltando(*doc, c.Boleto, c.Boleto.ListadeBoletos()[0], layout, u"11.444.777/0001-61", u"99.999.999,99"))
      problemas.push_back(std::move(f));
    if (layout == TZuvoBolLayOut::lTermica80mm)
      for (std::string& f : ForaDaFaixaTermica(*doc)) problemas.push_back(std::move(f));
    EXPECT_TRUE(problemas.empty()) << Juntar(problemas);
  }
}

// A case as a host gives it to the exports: BOL_Banco carries the bank's guidance, BOL_Cedente and
// BOL_NovoTitulo the names, the street lines with the other address fields, the message, the value
// and the documents (they have no guarantor, no payer's complement and no PIX code).
std::u16string PelasExportacoes(const Caso& k) {
  const auto ansi = [](const std::u16string& s) { return NativeStringToAnsi(s); };
  teste::Host::Beneficiario ced;
  teste::Host::Titulo t;
  t.Vencimento = "10/03/2024";
  t.ValorDocumento = k.centavos * 100;
  ced.Nome = t.SacadoNome = ansi(Texto(kNome, k.nomes));
  ced.Logradouro = t.SacadoLogradouro = ansi(Texto(kRua, k.rua));
  ced.NumeroRes = t.SacadoNumero = "1909";
  ced.Complemento = "Sala 1204";
  ced.Bairro = t.SacadoBairro = ansi(u"Vila Nova Conceição");
  ced.Cidade = t.SacadoCidade = ansi(u"Vila Bela da Santíssima Trindade");
  ced.UF = t.SacadoUF = "MT";
  ced.CEP = t.SacadoCEP = "78245-000";
  for (size_t i = 0; i < k.linhas; ++i) t.Mensagem += (i ? "\r\n" : "") + ansi(Texto(kLinha, 100));
  if (k.cnpjAlfanumerico) {
    ced.CNPJCPF = t.SacadoCNPJCPF = ansi(kCNPJAlfanumerico);
    t.TipoPessoa = "pJuridica";
  }
  const std::string orientacoes = ansi(kOrientacoes);
  for (const std::u16string& r : {teste::Resposta(api::BOL_LimparBoletos()),
                                  teste::DefineBancoDireto("cobBradesco", orientacoes.c_str()),
                                  teste::DefineCedenteDireto(ced), teste::NovoTituloDireto(t)})
    if (r != u"OK") return r;
  return u"OK";
}

// The library's own driver and what its preview shows, for as long as a test runs; afterwards
// the list is empty, the layout standard and the preview the desktop's again.
class ExportacoesComVisualizacao : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = SetMessageSink([this](const std::u16string& m) { mensagens_.push_back(m); });
    driver_ = dynamic_cast<TZuvoBoletoFCReport*>(Initialize().Boleto->ZuvoBoletoFC());
    ASSERT_NE(driver_, nullptr);
    auto v = std::make_unique<teste::VisualizadorGravador>();
    visualizador_ = v.get();
    driver_->SetVisualizador(std::move(v));
    driver_->SetLayOut(TZuvoBolLayOut::lPadrao);
  }
  void TearDown() override {
    api::BOL_LimparBoletos();
    if (driver_) {
      driver_->SetLayOut(TZuvoBolLayOut::lPadrao);
      driver_->SetVisualizador(RLVisualizadorPadrao());
    }
    SetMessageSink(anterior_);
  }
  ScopedFormatSettings regional_{BrazilianFormatSettings()};
  MessageSink anterior_;
  std::vector<std::u16string> mensagens_;
  TZuvoBoletoFCReport* driver_ = nullptr;
  teste::VisualizadorGravador* visualizador_ = nullptr;
};

TEST_F(ExportacoesComVisualizacao, TextosLongosEmCadaLayout) {
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.nome);
    ASSERT_EQ(PelasExportacoes(caso), u"OK");
    // The host's own road: the standard boleto, then the carnê, in the preview.
    EXPECT_EQ(teste::Resposta(api::BOL_Imprimir(0)), u"OK");
    EXPECT_EQ(teste::Resposta(api::BOL_Imprimir(1)), u"OK");
    EXPECT_EQ(visualizador_->Pdfs.size(), 2u);
    visualizador_->Pdfs.clear();
    TZuvoBoleto& b = *Initialize().Boleto;
    const std::u16string documento = caso.cnpjAlfanumerico ? kCNPJAlfanumerico : u"111.444.777-35";
    for (const TZuvoBolLayOut layout : kLayouts) {
      SCOPED_TRACE(ToUtf8(EnumName(layout)));
      std::unique_ptr<TRLDocumento> doc;
      ASSERT_NO_THROW(doc = Preparar(*driver_, layout));
      std::vector<std::string> problemas = Problemas(*doc);
      for (std::string& f : Faltando(*doc, b, b.ListadeBoletos()[0], layout, documento, caso.valor))
        problemas.push_back(std::move(f));
      EXPECT_TRUE(problemas.empty()) << Juntar(problemas);
    }
  }
}

// A text no box of the layout holds legibly is not printed cut or past reading: the print is
// refused, the answer and the message box naming the datum and quoting it whole. A payer's street
// line of a million characters, given to BOL_NovoTitulo, is refused at once by the carnê, naming
// the address (the cubic line breaking this replaced held the library's lock for minutes).
TEST_F(ExportacoesComVisualizacao, TextoQueOLayoutNaoComportaERecusadoNomeandoODado) {
  struct {
    const char* nome;
    size_t tamanho;
    std::string teste::Host::Titulo::*campo;
    const char16_t* dado;
  } const casos[] = {{"a payer's name of 1000 characters", 1000, &teste::Host::Titulo::SacadoNome, u"Nome do pagador"},
                     {"a payer's street line of 1,000,000 characters", 1'000'000, &teste::Host::Titulo::SacadoLogradouro,
                      u"Endereço do pagador"}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    mensagens_.clear();
    const std::u16string texto = Texto(kNome, k.tamanho);
    teste::Host::Beneficiario ced;
    ced.Nome = "Cedente de Teste Ltda";
    teste::Host::Titulo t;
    t.Vencimento = "10/03/2024";
    t.ValorDocumento = 1234500;
    t.*k.campo = NativeStringToAnsi(texto);
    for (const std::u16string& r : {teste::Resposta(api::BOL_LimparBoletos()), teste::DefineBancoDireto("cobBradesco"),
                                    teste::DefineCedenteDireto(ced), teste::NovoTituloDireto(t)})
      ASSERT_EQ(r, u"OK");
    mensagens_.clear();
    const std::u16string resposta = teste::Resposta(api::BOL_Imprimir(1));
    const std::u16string inicio = std::u16string(k.dado) + u" não cabe legível no boleto: \"";
    EXPECT_EQ(resposta.substr(0, inicio.size()), inicio) << ToUtf8(resposta.substr(0, 200));
    EXPECT_NE(resposta.find(texto), std::u16string::npos);
    EXPECT_EQ(mensagens_, std::vector<std::u16string>{resposta});
    EXPECT_TRUE(visualizador_->Pdfs.empty());
  }
}

// The texts a host gives, each set far longer than any box holds (100,000 characters of ordinary
// words): every layout that prints the text refuses the print, naming the datum and quoting the
// text, and prints the others as before. The fitting of a box is linear in its text, so each
// refusal comes at once (the cubic fitting this replaced took minutes for a tenth of this).
TEST(TextosLongos, TextoMaiorQueQualquerCaixaERecusadoNomeandoODado) {
  using S = std::u16string;
  struct CampoDeTexto {
    const char* nome;
    const char16_t* dado;  // as the refusal names it
    std::function<void(Cenario&, const S&)> por;
    // A number the title data and the print refuse with anything but digits: its texts are digits.
    bool numerico = false;
  };
  const auto titulo = [](Cenario& c) -> TZuvoTitulo& { return c.Boleto.ListadeBoletos()[0]; };
  const auto sacado = [&](Cenario& c) -> TZuvoSacado& { return titulo(c).Sacado(); };
  const auto avalista = [&](Cenario& c) -> TZuvoSacadoAvalista& { return sacado(c).SacadoAvalista(); };
  const char16_t* const kEndCed = u"Endereço do beneficiário";
  const char16_t* const kEndSac = u"Endereço do pagador";
  const char16_t* const kEndAval = u"Endereço do sacador/avalista";
  const CampoDeTexto campos[] = {
      {"beneficiary's name", u"Nome do beneficiário", [](Cenario& c, const S& v) { c.Boleto.Cedente().SetNome(v); }},
      {"fantasy name", u"Nome fantasia do beneficiário",
       [](Cenario& c, const S& v) { c.Boleto.Cedente().SetFantasiaCedente(v); }},
      {"beneficiary's street", kEndCed, [](Cenario& c, const S& v) { c.Boleto.Cedente().SetLogradouro(v); }},
      {"beneficiary's number", kEndCed, [](Cenario& c, const S& v) { c.Boleto.Cedente().SetNumeroRes(v); }},
      {"beneficiary's complement", kEndCed, [](Cenario& c, const S& v) { c.Boleto.Cedente().SetComplemento(v); }},
      {"beneficiary's district", kEndCed, [](Cenario& c, const S& v) { c.Boleto.Cedente().SetBairro(v); }},
      {"beneficiary's city", kEndCed, [](Cenario& c, const S& v) { c.Boleto.Cedente().SetCidade(v); }},
      {"beneficiary's UF", kEndCed, [](Cenario& c, const S& v) { c.Boleto.Cedente().SetUF(v); }},
      {"beneficiary's CEP", kEndCed, [](Cenario& c, const S& v) { c.Boleto.Cedente().SetCEP(v); }, true},
      {"beneficiary's phone", u"Telefone do beneficiário",
       [](Cenario& c, const S& v) { c.Boleto.Cedente().SetTelefone(v); }},
      {"document number", u"Número do documento", [&](Cenario& c, const S& v) { titulo(c).SetNumeroDocumento(v); }},
      {"document kind", u"Espécie do documento", [&](Cenario& c, const S& v) { titulo(c).SetEspecieDoc(v); }},
      {"payment place", u"Local de pagamento", [&](Cenario& c, const S& v) { titulo(c).SetLocalPagamento(v); }},
      {"bank use", u"Uso do banco", [&](Cenario& c, const S& v) { titulo(c).SetUsoBanco(v); }},
      {"currency", u"Espécie da moeda", [&](Cenario& c, const S& v) { titulo(c).SetEspecieMod(v); }},
      {"period", u"Competência", [&](Cenario& c, const S& v) { titulo(c).SetCompetencia(v); }},
      {"message line", u"Texto das instruções", [&](Cenario& c, const S& v) { titulo(c).Mensagem().Add(v); }},
      {"detail", u"Detalhamento do boleto", [&](Cenario& c, const S& v) { titulo(c).Detalhamento().Add(v); }},
      {"payer's name", u"Nome do pagador", [&](Cenario& c, const S& v) { sacado(c).SetNomeSacado(v); }},
      {"payer's street", kEndSac, [&](Cenario& c, const S& v) { sacado(c).SetLogradouro(v); }},
      {"payer's number", kEndSac, [&](Cenario& c, const S& v) { sacado(c).SetNumero(v); }},
      {"payer's complement", kEndSac, [&](Cenario& c, const S& v) { sacado(c).SetComplemento(v); }},
      {"payer's district", kEndSac, [&](Cenario& c, const S& v) { sacado(c).SetBairro(v); }},
      {"payer's city", kEndSac, [&](Cenario& c, const S& v) { sacado(c).SetCidade(v); }},
      {"guarantor's name", u"Sacador/avalista", [&](Cenario& c, const S& v) { avalista(c).SetNomeAvalista(v); }},
      {"guarantor's street", kEndAval, [&](Cenario& c, const S& v) { avalista(c).SetLogradouro(v); }},
      {"guarantor's number", kEndAval, [&](Cenario& c, const S& v) { avalista(c).SetNumero(v); }},
      {"guarantor's complement", kEndAval, [&](Cenario& c, const S& v) { avalista(c).SetComplemento(v); }},
      {"guarantor's district", kEndAval, [&](Cenario& c, const S& v) { avalista(c).SetBairro(v); }},
      {"guarantor's city", kEndAval, [&](Cenario& c, const S& v) { avalista(c).SetCidade(v); }},
      {"guarantor's UF", kEndAval, [&](Cenario& c, const S& v) { avalista(c).SetUF(v); }},
      {"guarantor's CEP", kEndAval, [&](Cenario& c, const S& v) { avalista(c).SetCEP(v); }},
      {"bank's guidance", u"Texto das orientações do banco",
       [](Cenario& c, const S& v) {
         TStringList o;
         o.Add(v);
         c.Boleto.Banco().SetOrientacoesBanco(o);
       }},
      {"CIP", u"CIP", [](Cenario& c, const S& v) { c.Boleto.Banco().SetCIP(v); }},
      {"software house", u"Texto lateral da software house", [](Cenario& c, const S& v) { c.Driver.SetSoftwareHouse(v); }},
  };
  const S letras = u"Qzx7", textoLongo = Texto(kLinha, 100000);
  const S digitos = u"97531", digitosLongos(100000, u'7');
  for (const CampoDeTexto& campo : campos) {
    SCOPED_TRACE(campo.nome);
    const S& marca = campo.numerico ? digitos : letras;
    const S& longo = campo.numerico ? digitosLongos : textoLongo;
    Cenario c;
    Preencher(c, kCasos[0]);
    campo.por(c, marca);
    std::vector<TZuvoBolLayOut> mostram;
    for (const TZuvoBolLayOut layout : kLayouts) {
      const std::vector<std::u16string> textos = TextosDosElementos(*Preparar(c.Driver, layout));
      if (std::any_of(textos.begin(), textos.end(), [&](const S& t) { return t.find(marca) != S::npos; }))
        mostram.push_back(layout);
    }
    EXPECT_FALSE(mostram.empty());
    campo.por(c, longo);
    for (const TZuvoBolLayOut layout : kLayouts) {
      SCOPED_TRACE(ToUtf8(EnumName(layout)));
      const bool mostra = std::find(mostram.begin(), mostram.end(), layout) != mostram.end();
      try {
        Preparar(c.Driver, layout);
        EXPECT_FALSE(mostra) << "printed";
      } catch (const Exception& e) {
        EXPECT_TRUE(mostra) << ToUtf8(e.Message()).substr(0, 200);
        const S inicio = S(campo.dado) + u" não cabe legível no boleto: \"";
        EXPECT_EQ(e.Message().substr(0, inicio.size()), inicio) << ToUtf8(e.Message()).substr(0, 200);
        EXPECT_NE(e.Message().find(longo), S::npos);
      }
    }
  }
}

// The barcode and the PIX QR code of every layout decode from its JPEG page at the driver's own
// resolution, next to the longest names; one page each, the codes being the same in every case.
TEST(TextosLongos, CodigoDeBarrasEPixLidosEmCadaLayout) {
  for (const TZuvoBolLayOut layout : kLayouts) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    Cenario c;
    Preencher(c, kCasos[2]);
    c.Driver.SetLayOut(layout);
    c.Driver.SetNomeArquivo(FromUtf8(c.Pasta / "b.jpg"));
    c.Driver.GerarJPG();
    const std::string jpeg = c.Pasta / "b001.jpeg";
    EXPECT_EQ(teste::LerI25(jpeg), std::vector<std::string>{ToUtf8(c.CodigoBarras(0))});
    // The thermal strip prints no PIX code.
    const std::vector<std::string> pix =
        layout == TZuvoBolLayOut::lTermica80mm ? std::vector<std::string>{}
                                               : std::vector<std::string>{ToUtf8(c.Boleto.ListadeBoletos()[0].QrCode().emv())};
    EXPECT_EQ(teste::LerQR(jpeg), pix);
  }
}

// The reference says how the print treats long texts and JPEG pages as the code and this table
// do: the smallest size and the floor the report layer keeps to, the limits the table holds, the
// JPEG resolution the driver starts with and its whole pixels, the bars' 13 mm.
TEST(TextosLongos, AReferenciaDizOPisoOTetoEAResolucaoDoJpeg) {
  std::ifstream in(std::filesystem::path(TAVRO_TEST_DIR) / ".." / "docs" / "exports.md", std::ios::binary);
  ASSERT_TRUE(in);
  std::stringstream conteudo;
  conteudo << in.rdbuf();
  const std::string doc = conteudo.str();
  const size_t ini = doc.find("## `BOL_Imprimir`");
  ASSERT_NE(ini, std::string::npos);
  // The section, its lines run together as a reader reads them.
  std::string secao;
  for (char ch : doc.substr(ini, doc.find("\n## ", ini + 1) - ini)) {
    if (ch == '\n') ch = ' ';
    if (ch != ' ' || secao.empty() || secao.back() != ' ') secao.push_back(ch);
  }
  size_t nomes = 0, rua = 0, linhas = 0;
  for (const Caso& c : kCasos) {
    nomes = std::max(nomes, c.nomes);
    rua = std::max(rua, c.rua);
    linhas = std::max(linhas, c.linhas);
  }
  const TZuvoBoletoFCReport driver;
  for (const std::string& dito :
       {std::to_string(std::lround(RLAlturaMinima * 72 / 96)) + " pt (" + std::to_string(std::lround(RLAlturaMinima)) +
            " px)",
        "never below half its width (" + std::to_string(std::lround(RLLarguraMinima * 100)) + " %)",
        std::string("`Nome do pagador não cabe legível no boleto: \"…\"`"),
        "| " + std::to_string(nomes) + " characters |", "| " + std::to_string(rua) + " characters, with",
        "| " + std::to_string(linhas) + " lines of 100 characters |", std::string("| R$ 99.999.999,99 "),
        std::string("| numeric or alphanumeric |"), std::string("Every layout prints a title whose texts are all at these lengths together"),
        std::string("no text, rule or bar comes within 4 mm of the roll's edges"),
        std::to_string(std::lround(driver.ResolucaoJPG())) + " dots per inch unless the host sets another",
        std::string("is a whole number of pixels"),
        std::string("at 200 dpi every barcode and QR code of every layout decodes"),
        std::string("bars at least 13 mm high")})
    EXPECT_NE(secao.find(dito), std::string::npos) << dito;
}

}  // namespace
}  // namespace tavro
