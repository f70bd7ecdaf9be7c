#pragma once
// A boleto component with the Banco do Brasil layout selected, a beneficiary of the bank and a
// clock pinned to 15 March 2024 10:20:30, shared by the Banco do Brasil tests.

#include <gtest/gtest.h>

#include <string>

#include "banks/BancoBrasil.h"
#include "core/boleto.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste_bb {

class AmbienteBrasil : public ::testing::Test {
 protected:
  AmbienteBrasil() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoBrasil);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345678");
    c.SetContaDigito(u"9");
    c.SetConvenio(u"1234567");
    c.SetModalidade(u"019");
  }

  TZuvoBancoBrasil& BB() { return static_cast<TZuvoBancoBrasil&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  TZuvoTitulo& Titulo(const std::u16string& carteira, const std::u16string& nossoNumero) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(Currency::FromCents(123456));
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
    s.SetCidade(u"Brasilia");
    s.SetUF(u"DF");
    s.SetCEP(u"70000-100");
    return t;
  }

  // Everything that reads the clock or the regional settings sees the same values.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

// Independent FEBRABAN checks, written apart from the library's own calculator.
inline int Modulo11CodigoBarras(const std::u16string& semDigito) {
  int soma = 0, peso = 2;
  for (size_t i = semDigito.size(); i-- > 0;) {
    soma += (semDigito[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int dv = 11 - soma % 11;
  return (dv == 0 || dv == 10 || dv == 11) ? 1 : dv;
}

inline int Modulo10(const std::u16string& campo) {
  int soma = 0, peso = 2;
  for (size_t i = campo.size(); i-- > 0;) {
    int p = (campo[i] - u'0') * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

}  // namespace tavro::teste_bb
