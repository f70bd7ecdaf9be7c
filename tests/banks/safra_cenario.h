#pragma once
// A boleto component on Banco Safra (or on Safra-Bradesco) with one beneficiary, the clock pinned
// to 15 March 2024 10:20:30 and the Brazilian regional settings, shared by the Safra tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "banks/BancoSafra.h"
#include "banks/BancoSafraBradesco.h"
#include "core/boleto.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro::teste_safra {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }
inline std::u16string Col(const std::u16string& linha, int ini, int fim) { return Copy(linha, ini, fim - ini + 1); }
inline std::vector<std::u16string> Lista(const TStringList& l) { return {l.begin(), l.end()}; }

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

// One record compared field by field, so that a failure names the columns that differ. The
// expected fields must cover the record exactly, so no column goes unchecked.
struct Campo {
  int ini, fim;
  std::u16string valor;
};

inline void ConfereCampos(const std::u16string& registro, const std::vector<Campo>& campos, int largura) {
  ASSERT_EQ(static_cast<int>(registro.size()), largura);
  int proximo = 1;
  for (const Campo& c : campos) {
    EXPECT_EQ(c.ini, proximo) << "expected fields leave a gap or overlap at " << c.ini;
    EXPECT_EQ(static_cast<int>(c.valor.size()), c.fim - c.ini + 1) << "expected field " << c.ini << "-" << c.fim;
    EXPECT_EQ(Col(registro, c.ini, c.fim), c.valor) << "columns " << c.ini << "-" << c.fim;
    proximo = c.fim + 1;
  }
  EXPECT_EQ(proximo, largura + 1);
}

// The failure message of a call that must fail.
template <class F>
std::u16string Falha(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(no failure)";
}

class CenarioSafra : public ::testing::Test {
 protected:
  CenarioSafra() { Seleciona(TZuvoTipoCobranca::cobBancoSafra); }

  // Selects the layout with a beneficiary that fits it: Safra numbers agencies in 5 digits and
  // accounts in 8; Safra-Bradesco, as Bradesco, in 4 and 7, with a 14-digit beneficiary code
  // made of them.
  void Seleciona(TZuvoTipoCobranca tipo) {
    boleto.Banco().SetTipoCobranca(tipo);
    const bool bradesco = tipo == TZuvoTipoCobranca::cobSafraBradesco;
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"1234567");
    c.SetContaDigito(u"8");
    c.SetCodigoCedente(bradesco ? u"12340123456708" : u"1234012345678");
  }

  TZuvoBancoSafra& Safra() { return static_cast<TZuvoBancoSafra&>(boleto.Banco().BancoClass()); }
  TZuvoBancoSafraBradesco& SafraBradesco() {
    return static_cast<TZuvoBancoSafraBradesco&>(boleto.Banco().BancoClass());
  }
  TZuvoBancoClass& Layout() { return boleto.Banco().BancoClass(); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }
  void Familia(TZuvoLayoutRemessa familia) { boleto.SetLayoutRemessa(familia); }

  // A title due on 10 April 2024, issued on 15 March 2024, as the host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& nossoNumero = u"123", Currency valor = Currency::FromCents(123456)) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(boleto.Banco().TipoCobranca() == TZuvoTipoCobranca::cobSafraBradesco ? u"09" : u"1");
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(valor);
    t.SetNumeroDocumento(u"DOC-1");
    t.SetSeuNumero(u"SEU-1");
    t.SetEspecieDoc(u"DM");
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

  // Reads return lines through the component's return driver.
  void Ler(const std::vector<std::u16string>& linhas) {
    std::u16string texto;
    for (const std::u16string& l : linhas) texto += l + u"\r\n";
    std::istringstream arquivo(NativeStringToAnsi(texto));
    boleto.LerRetorno(arquivo);
  }

  static TStringList ListaDe(const std::vector<std::u16string>& linhas) {
    TStringList l;
    for (const std::u16string& linha : linhas) l.Add(linha);
    return l;
  }

  TZuvoTitulo& Lido(int i) { return boleto.ListadeBoletos()[i]; }

  // Everything that reads the clock or the regional settings sees the same values.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

}  // namespace tavro::teste_safra
