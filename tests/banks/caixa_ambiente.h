#pragma once
// A boleto component with the Caixa layout selected, a beneficiary of code 123456 at agency
// 1234 and a clock pinned to 15 March 2024 10:20:30, shared by the Caixa tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "banks/CaixaEconomica.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste_caixa {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// The bank's modulo 11 digit computed apart from the layout, in its usual form: weights 2 to 9
// from the right, 11 minus the remainder, 10 and 11 giving 0.
inline int DigitoCaixa(std::u16string_view numero) {
  int soma = 0, peso = 2;
  for (size_t i = numero.size(); i-- > 0;) {
    soma += (numero[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return d >= 10 ? 0 : d;
}

// A blank line of a family's width with fields put at their 1-based positions.
class Linha {
 public:
  explicit Linha(int largura) : texto_(static_cast<size_t>(largura), u' ') {}
  Linha& Em(int ini, std::u16string_view campo) {
    if (ini < 1 || ini - 1 + campo.size() > texto_.size()) throw Exception(u"campo fora da linha");
    texto_.replace(static_cast<size_t>(ini - 1), campo.size(), campo);
    return *this;
  }
  operator std::u16string() const { return texto_; }

 private:
  std::u16string texto_;
};

class AmbienteCaixa : public ::testing::Test {
 protected:
  AmbienteCaixa() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobCaixaEconomica);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"0");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.SetCodigoCedente(u"123456");
  }

  TZuvoCaixaEconomica& Caixa() { return static_cast<TZuvoCaixaEconomica&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title of 1234.56 due on 10 April 2024, as a host would enter it; the beneficiary issues
  // unless told otherwise.
  TZuvoTitulo& Titulo(const std::u16string& carteira, const std::u16string& nossoNumero) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(Currency::FromCents(123456));
    t.SetNumeroDocumento(u"DOC-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetComplemento(u"Apto 1");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Brasilia");
    s.SetUF(u"DF");
    s.SetCEP(u"70000-100");
    return t;
  }

  // The remittance of every title in the list, run by the driver without writing a file, as its
  // lines; each must have the family's width and end with CR LF.
  std::vector<std::u16string> Remessa(TZuvoLayoutRemessa familia, int numero = 7) {
    boleto.SetLayoutRemessa(familia);
    const std::string bytes = MontarRemessa(boleto, Caixa(), numero);
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
    const size_t largura = familia == TZuvoLayoutRemessa::c240 ? 240 : 400;
    for (const std::u16string& l : linhas) EXPECT_EQ(l.size(), largura);
    return linhas;
  }

  // The message of what `acao` raised; empty when it raised nothing.
  template <class F>
  static std::u16string Falha(F&& acao) {
    try {
      acao();
    } catch (const Exception& e) {
      return e.Message();
    }
    return {};
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

}  // namespace tavro::teste_caixa
