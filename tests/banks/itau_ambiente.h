#pragma once
// A boleto component with the Itau layout selected, a beneficiary of the bank (agency 0057,
// account 12345-8) and a clock pinned to 15 March 2024 10:20:30, shared by the Itau tests.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "banks/BancoItau.h"
#include "core/boleto.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro::teste_itau {

class AmbienteItau : public ::testing::Test {
 protected:
  AmbienteItau() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"0057");
    c.SetConta(u"12345");
    c.SetContaDigito(u"8");
  }

  TZuvoBancoItau& Itau() { return static_cast<TZuvoBancoItau&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title due on 10 April 2024, as the host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& carteira, const std::u16string& nossoNumero,
                      Currency valor = Currency::FromCents(123456)) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(valor);
    t.SetNumeroDocumento(u"DOC-1");
    t.SetSeuNumero(u"SEU-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetComplemento(u"Apto 1");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Sao Paulo");
    s.SetUF(u"SP");
    s.SetCEP(u"01310-100");
    return t;
  }

  // Reads a return file given as lines, through the component's return driver.
  void LerRetorno(const std::vector<std::u16string>& linhas) {
    std::u16string texto;
    for (const std::u16string& l : linhas) texto += l + u"\r\n";
    std::istringstream arquivo(NativeStringToAnsi(texto));
    boleto.SetNomeArqRetorno(u"itau.ret");
    boleto.LerRetorno(arquivo);
  }

  TZuvoTitulo& Lido(int i) { return boleto.ListadeBoletos()[i]; }

  // Everything that reads the clock or the regional settings sees the same values.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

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

inline std::u16string Col(const std::u16string& linha, int ini, int fim) { return Copy(linha, ini, fim - ini + 1); }

inline std::vector<std::u16string> Itens(const TStringList& l) { return {l.begin(), l.end()}; }

}  // namespace tavro::teste_itau
