#pragma once
// A boleto component on Bradesco with one beneficiary, shared by the Bradesco tests, and the
// independent check digits those tests compare against.

#include <string>
#include <string_view>

#include "banks/BancoBradesco.h"
#include "core/boleto.h"
#include "util/dates.h"
#include "util/types.h"

namespace tavro::teste {

struct CenarioBradesco {
  TZuvoBoleto boleto;

  CenarioBradesco() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetCodigoCedente(u"4567890");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"0012345");
    c.SetContaDigito(u"6");
  }

  TZuvoBancoClass& Banco() { return boleto.Banco().BancoClass(); }

  // A title of wallet 09 due on 1 January 2024, as the host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& nossoNumero, Currency valor = Currency::FromCents(12345)) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(u"09");
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 1, 1));
    t.SetDataDocumento(EncodeDate(2023, 12, 1));
    t.SetValorDocumento(valor);
    t.SetNumeroDocumento(u"NF1234");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetNomeSacado(u"Maria da Silva");
    s.SetLogradouro(u"Av Paulista");
    s.SetNumero(u"1000");
    s.SetComplemento(u"cj 5");
    s.SetBairro(u"Bela Vista");
    s.SetCidade(u"Sao Paulo");
    s.SetUF(u"SP");
    s.SetCEP(u"01310-100");
    return t;
  }
};

// A return line typed column by column as the bank's table prints it: blanks where nothing is
// put, each value at its first column (1-based).
struct LinhaFixa {
  std::u16string texto;
  explicit LinhaFixa(int largura) : texto(static_cast<size_t>(largura), u' ') {}
  LinhaFixa& Put(int ini, std::u16string_view valor) {
    if (ini < 1 || ini - 1 + valor.size() > texto.size()) throw Exception(u"coluna fora da linha");
    texto.replace(static_cast<size_t>(ini - 1), valor.size(), valor);
    return *this;
  }
};

// FEBRABAN general digit of a barcode: modulo 11 over the 43 other digits, weights 2 to 9 from
// the right; remainders giving 0, 10 or 11 give 1.
inline int DigitoGeralFebraban(const std::u16string& corpo43) {
  int soma = 0, peso = 2;
  for (size_t i = corpo43.size(); i-- > 0;) {
    soma += (corpo43[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

// FEBRABAN digit of a digitable-line field: modulo 10, weights 2 and 1 from the right, products
// above 9 counted by the sum of their digits.
inline int DigitoCampoFebraban(const std::u16string& campo) {
  int soma = 0, peso = 2;
  for (size_t i = campo.size(); i-- > 0;) {
    const int p = (campo[i] - u'0') * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return (10 - soma % 10) % 10;
}

}  // namespace tavro::teste
