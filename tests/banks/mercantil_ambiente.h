#pragma once
// A boleto component with the Banco Mercantil layout selected, a beneficiary of agency 1234 and
// code 123456789 under the default modality, and a clock pinned to 15 March 2024 10:20:30, shared
// by the Mercantil tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "banks/BancoMercantil.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste_mercantil {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }
inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// The bank's nosso número digit computed apart from the layout: modulo 11, weights 2 to 9 from
// the right, remainders 0 and 1 giving 0.
inline int DigitoMercantil(std::u16string_view numero) {
  int soma = 0, peso = 2;
  for (size_t i = numero.size(); i-- > 0;) {
    soma += (numero[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto <= 1 ? 0 : 11 - resto;
}

// A blank line of a family's width with fields put at their 1-based first column.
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

// The message of what `acao` raised; empty when it raised nothing.
template <class F>
std::u16string Falha(F&& acao) {
  try {
    acao();
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

class AmbienteMercantil : public ::testing::Test {
 protected:
  AmbienteMercantil() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoMercantil);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.SetCodigoCedente(u"123456789");
  }

  TZuvoBancoMercantil& Mercantil() { return static_cast<TZuvoBancoMercantil&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title of 1234.56 due on 10 April 2024 in wallet 09, as a host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& nossoNumero) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(u"09");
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
    s.SetBairro(u"Centro");
    s.SetCidade(u"Brasilia");
    s.SetUF(u"DF");
    s.SetCEP(u"70000-100");
    return t;
  }

  // The CNAB 400 remittance of every title in the list, run by the driver without writing a
  // file, as its lines; each must be 400 wide and end with CR LF.
  std::vector<std::u16string> Remessa400(int numero = 7) {
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    const std::string bytes = MontarRemessa(boleto, Mercantil(), numero);
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
    for (const std::u16string& l : linhas) EXPECT_EQ(l.size(), 400u);
    return linhas;
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

}  // namespace tavro::teste_mercantil
