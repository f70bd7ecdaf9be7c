#pragma once
// A boleto component on Bradesco with one beneficiary, shared by the Bradesco tests.

#include <string>
#include <string_view>

#include "banks/BancoBradesco.h"
#include "core/boleto.h"
#include "util/dates.h"
#include "util/types.h"
#include "support/febraban_digitos.h"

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

}  // namespace tavro::teste
