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
#include "support/febraban_digitos.h"

namespace tavro::teste_bb {

using teste::DigitoCampoFebraban;
using teste::DigitoGeralFebraban;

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

}  // namespace tavro::teste_bb
