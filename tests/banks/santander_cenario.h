#pragma once
// A boleto component on Santander with one beneficiary, the clock pinned to 15 March 2024
// 10:20:30 and the Brazilian regional settings, shared by the Santander tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "banks/BancoSantander.h"
#include "core/boleto.h"
#include "core/webservice.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro::teste_santander {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }
inline std::u16string Col(const std::u16string& linha, int ini, int fim) { return Copy(linha, ini, fim - ini + 1); }

// A blank line of the family's width with values put at their 1-based columns, as the bank's
// record tables print them.
class Linha {
 public:
  explicit Linha(int largura) : texto_(static_cast<size_t>(largura), u' ') {}
  Linha& Em(int ini, std::u16string_view valor) {
    if (ini < 1 || ini - 1 + valor.size() > texto_.size()) throw Exception(u"coluna fora da linha");
    texto_.replace(static_cast<size_t>(ini - 1), valor.size(), valor);
    return *this;
  }
  operator std::u16string() const { return texto_; }

 private:
  std::u16string texto_;
};

// One record compared field by field, so that a failure names the columns that differ.
struct Campo {
  int ini, fim;
  std::u16string valor;
};

inline void ConfereCampos(const std::u16string& registro, const std::vector<Campo>& campos, int largura) {
  ASSERT_EQ(static_cast<int>(registro.size()), largura);
  int proximo = 1;
  for (const Campo& c : campos) {
    // The expected fields cover the record exactly, so no column goes unchecked.
    EXPECT_EQ(c.ini, proximo) << "expected fields leave a gap or overlap at " << c.ini;
    EXPECT_EQ(static_cast<int>(c.valor.size()), c.fim - c.ini + 1) << "expected field " << c.ini << "-" << c.fim;
    EXPECT_EQ(Col(registro, c.ini, c.fim), c.valor) << "columns " << c.ini << "-" << c.fim;
    proximo = c.fim + 1;
  }
  EXPECT_EQ(proximo, largura + 1);
}

class CenarioSantander : public ::testing::Test {
 protected:
  CenarioSantander() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobSantander);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"00000123456");
    c.SetContaDigito(u"7");
    c.SetCodigoCedente(u"1234567");
    c.SetModalidade(u"101");
    c.SetCodigoTransmissao(u"12345");
  }

  TZuvoBancoSantander& Santander() { return static_cast<TZuvoBancoSantander&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }
  void Familia(TZuvoLayoutRemessa familia) { boleto.SetLayoutRemessa(familia); }

  // A title of wallet 101 due on 10 April 2024, as the host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& nossoNumero = u"1234567",
                      Currency valor = Currency::FromCents(123456)) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(u"101");
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(valor);
    t.SetNumeroDocumento(u"DOC-1");
    t.SetSeuNumero(u"SEU-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetNomeSacado(u"Maria da Silva");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetComplemento(u"Apto 1");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Sao Paulo");
    s.SetUF(u"SP");
    s.SetCEP(u"01310-100");
    return t;
  }

  // The failure message of a call that must fail.
  template <class F>
  static std::u16string Falha(F&& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(no failure)";
  }

  // The text a call answers, or the message of its failure.
  template <class F>
  static std::u16string ValorOuFalha(F&& f) {
    try {
      return f();
    } catch (const Exception& e) {
      return e.Message();
    }
  }

  // Everything that reads the clock or the regional settings sees the same values.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

}  // namespace tavro::teste_santander
