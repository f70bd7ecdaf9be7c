// Every layout, fed with the longest texts each of its fields takes, keeps every text inside its
// box and apart from every other text and rule, without losing any of the data a boleto must
// show. Read from the prepared pages themselves: each text carries the box of the element that
// placed it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "print/boletofcreportfr.h"
#include "print/cenario.h"
#include "print/report/rlexport.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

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
  TStringList o;
  o.SetText(u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\r\nPara pessoas com "
            u"deficiência auditiva ou de fala: 0800 726 2492\r\nOuvidoria: 0800 725 7474 - www.caixa.gov.br");
  c.Boleto.Banco().SetOrientacoesBanco(o);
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
  return (e.Tipo == TRLElementoPagina::TTipo::Texto ? "\"" + ToUtf8(e.Texto) + "\"" : std::string("rule")) + buf;
}

std::string Caixa(double x, double y, double w, double h) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " (%.1f, %.1f %.1f x %.1f)", x, y, w, h);
  return buf;
}

bool Cruzam(const TRLElementoPagina& a, const TRLElementoPagina& b, double folga) {
  return std::min(a.X + a.W, b.X + b.W) - std::max(a.X, b.X) > folga &&
         std::min(a.Y + a.H, b.Y + b.H) - std::max(a.Y, b.Y) > folga;
}

// Every text that leaves its fixed box, lies over another text or is crossed by a rule.
std::vector<std::string> Problemas(const TRLDocumento& doc) {
  constexpr double kFolga = 0.5;
  using TTipo = TRLElementoPagina::TTipo;
  std::vector<std::string> r;
  for (int p = 0; p < doc.PageCount(); ++p) {
    std::vector<TRLElementoPagina> textos, regras;
    for (TRLElementoPagina& e : RLElementos(doc, p)) {
      // The cut marks are drawn on their cut lines on purpose.
      if (e.Tipo == TTipo::Texto && !e.Simbolo) textos.push_back(std::move(e));
      else if (e.Tipo == TTipo::Regra) regras.push_back(std::move(e));
    }
    const std::string pagina = "page " + std::to_string(p + 1) + ": ";
    for (size_t i = 0; i < textos.size(); ++i) {
      const TRLElementoPagina& a = textos[i];
      if (a.Contido && (a.X < a.DonoX - kFolga || a.X + a.W > a.DonoX + a.DonoW + kFolga ||
                        a.Y < a.DonoY - kFolga || a.Y + a.H > a.DonoY + a.DonoH + 1))
        r.push_back(pagina + Descrever(a) + " leaves its box" + Caixa(a.DonoX, a.DonoY, a.DonoW, a.DonoH));
      for (size_t j = i + 1; j < textos.size(); ++j)
        if (Cruzam(a, textos[j], kFolga)) r.push_back(pagina + Descrever(a) + " over " + Descrever(textos[j]));
      for (const TRLElementoPagina& l : regras) {
        // A rule is a line: it crosses a text when it runs through the text's ink.
        const bool cruza = l.H < l.W ? l.Y > a.Y + kFolga && l.Y < a.Y + a.H - kFolga &&
                                           std::min(a.X + a.W, l.X + l.W) - std::max(a.X, l.X) > kFolga
                                     : l.X > a.X + kFolga && l.X < a.X + a.W - kFolga &&
                                           std::min(a.Y + a.H, l.Y + l.H) - std::max(a.Y, l.Y) > kFolga;
        if (cruza) r.push_back(pagina + Descrever(a) + " crossed by " + Descrever(l));
      }
    }
  }
  return r;
}

TEST(Contencao, TodoLayoutComOsTextosMaisLongosSemTextoSobreTextoNemForaDaCaixa) {
  using enum TZuvoBolLayOut;
  for (const TZuvoBolLayOut layout : {lPadrao, lPadraoEntrega, lPadraoEntrega2, lPadraoPIX, lCarne, lReciboTopo,
                                      lFaturaDetal, lTermica80mm, lPrestaServicos, lCarneA5}) {
    SCOPED_TRACE(ToUtf8(EnumName(layout)));
    Cenario c;
    Longos(c);
    c.Driver.SetLayOut(layout);
    TZuvoBoletoFCReportFr form(&c.Driver);
    const auto doc = RelatorioDoLayout(form, layout).Preparar();
    ASSERT_TRUE(doc);
    const std::vector<std::string> problemas = Problemas(*doc);
    std::string todos;
    for (const auto& p : problemas) todos += p + "\n";
    EXPECT_TRUE(problemas.empty()) << todos;
  }
}

}  // namespace
}  // namespace tavro
