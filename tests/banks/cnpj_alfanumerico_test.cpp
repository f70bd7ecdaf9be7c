// Every layout, both families: a beneficiary, payer and guarantor with an alphanumeric CNPJ give
// the remittance a numeric CNPJ gives, with the 14 characters where its 14 digits were. A layout
// that refuses the title for some other reason refuses both alike, never the letters.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/boleto.h"
#include "core/enums.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

struct Resultado {
  std::u16string mensagem;  // empty when the remittance was written
  std::string arquivo;
};

// What a few layouts ask for otherwise, so that they write the title too.
struct Ajuste {
  TZuvoTipoCobranca banco;
  const char16_t* carteira;
  const char16_t* agencia;
  const char16_t* codigoCedente;
  const char16_t* convenio = u"1234567";
};

const Ajuste kAjustes[] = {
    {TZuvoTipoCobranca::cobCaixaEconomica, u"RG", u"1234", u"123456"},
    {TZuvoTipoCobranca::cobSicred, u"1", u"1234", u"12345"},
    {TZuvoTipoCobranca::cobBanestes, u"1", u"123", u"123456"},
    {TZuvoTipoCobranca::cobBRB, u"1", u"123", u"123456"},
    {TZuvoTipoCobranca::cobBancoDaAmazonia, u"1", u"123", u"123456"},
    {TZuvoTipoCobranca::cobBanese, u"1", u"12", u"123456"},
    {TZuvoTipoCobranca::cobHSBC, u"CSB", u"1234", u"123456", u"12345"},
    {TZuvoTipoCobranca::cobBicBanco, u"09", u"1234", u"123456"},
    {TZuvoTipoCobranca::cobBancoFibra, u"110", u"1234", u"123456"},
    {TZuvoTipoCobranca::cobBancoSofisaItau, u"109", u"1234", u"123456"},
};

// A beneficiary and a title with the data most layouts ask for; every document is `documento`.
Resultado Remessa(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout, const std::u16string& documento) {
  Ajuste ajuste{banco, u"1", u"1234", u"123456"};
  for (const Ajuste& a : kAjustes)
    if (a.banco == banco) ajuste = a;
  try {
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(banco);
    boleto.SetLayoutRemessa(layout);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(documento);
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(ajuste.agencia);
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.SetCodigoCedente(ajuste.codigoCedente);
    c.SetCodigoTransmissao(u"123456");
    c.SetConvenio(ajuste.convenio);
    c.SetModalidade(u"01");
    // Layouts that carry the beneficiary's operation in the barcode refuse a title without it.
    c.SetOperacao(u"1234567");
    c.SetLogradouro(u"Rua A");
    c.SetNumeroRes(u"10");
    c.SetBairro(u"Centro");
    c.SetCidade(u"Sao Paulo");
    c.SetUF(u"SP");
    c.SetCEP(u"01310-100");

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(ajuste.carteira);
    t.SetNossoNumero(u"1");
    t.SetVencimento(EncodeDate(2026, 9, 10));
    t.SetDataDocumento(EncodeDate(2026, 8, 3));
    t.SetValorDocumento(Currency::FromCents(12345));
    t.SetNumeroDocumento(u"NF-1");
    t.SetSeuNumero(u"NF-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pJuridica);
    s.SetCNPJCPF(documento);
    s.SetNomeSacado(u"Pagador Teste");
    s.SetLogradouro(u"Rua B");
    s.SetNumero(u"20");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Rio de Janeiro");
    s.SetUF(u"RJ");
    s.SetCEP(u"20000-000");
    TZuvoSacadoAvalista& a = s.SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetCNPJCPF(documento);
    a.SetNomeAvalista(u"Avalista Teste");
    a.SetLogradouro(u"Rua C");
    a.SetNumero(u"30");
    a.SetBairro(u"Centro");
    a.SetCidade(u"Curitiba");
    a.SetUF(u"PR");
    a.SetCEP(u"80000-000");

    std::ostringstream arquivo;
    boleto.GerarRemessaStream(1, arquivo);
    return {u"", arquivo.str()};
  } catch (const Exception& e) {
    return {e.Message(), ""};
  }
}

// The numeric file with the alphanumeric CNPJ in place of the numeric one, wherever and however
// that was written (digits, zero-filled to 15, left-aligned in 15, or as the host typed it) and
// the alphanumeric file has it: both files have the same widths, so an occurrence is replaced
// only where the other file holds its counterpart, never across the border of two fields.
std::string ComCnpjAlfanumerico(std::string numerico, const std::string& alfanumerico) {
  const std::pair<std::string, std::string> trocas[] = {{"11.222.333/0001-81", "12.ABC.345/01DE-35"},
                                                         {"011222333000181", "012ABC34501DE35"},
                                                         {"112223330001810", "012ABC34501DE35"},
                                                         {"11222333000181", "12ABC34501DE35"}};
  for (const auto& [de, para] : trocas)
    for (size_t p = numerico.find(de); p != std::string::npos; p = numerico.find(de, p + 1))
      if (alfanumerico.compare(p, para.size(), para) == 0) numerico.replace(p, de.size(), para);
  return numerico;
}

TEST(CnpjAlfanumericoEmTodosOsLeiautes, RemessaIgualADoCnpjNumerico) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  int escritas = 0;
  for (int i = static_cast<int>(TZuvoTipoCobranca::cobNenhum) + 1;
       i <= static_cast<int>(TZuvoTipoCobranca::cobBancoAthenaBradesco); ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    for (TZuvoLayoutRemessa layout : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      SCOPED_TRACE(ToUtf8(EnumName(banco)) + (layout == TZuvoLayoutRemessa::c400 ? " CNAB400" : " CNAB240"));
      const Resultado numerico = Remessa(banco, layout, u"11.222.333/0001-81");
      const Resultado alfanumerico = Remessa(banco, layout, u"12.ABC.345/01DE-35");
      EXPECT_EQ(ToUtf8(alfanumerico.mensagem), ToUtf8(numerico.mensagem));
      EXPECT_EQ(alfanumerico.arquivo, ComCnpjAlfanumerico(numerico.arquivo, alfanumerico.arquivo));
      if (numerico.arquivo.find("11222333000181") != std::string::npos) {
        ++escritas;
        EXPECT_NE(alfanumerico.arquivo.find("12ABC34501DE35"), std::string::npos);
      }
    }
  }
  // Most layouts write this title with its documents; the comparison above is not made over
  // refusals alone.
  EXPECT_GT(escritas, 70) << escritas;
}

}  // namespace
}  // namespace tavro
