#pragma once
// The Banco do Nordeste tests' component and exports: the records and fixtures of the HSBC tests
// with a beneficiary of this bank (agency 1234, account 1234567-8).

#include "banks/BancoNordeste.h"
#include "banks/hsbc_cenario.h"

namespace tavro::teste_nordeste {

using teste_hsbc::Brancos;
using teste_hsbc::Col;
using teste_hsbc::ConfereCampos;
using teste_hsbc::Falha;
using teste_hsbc::Linha;
using teste_hsbc::Zeros;

class CenarioNordeste : public teste_hsbc::Cenario {
 protected:
  CenarioNordeste() : Cenario(TZuvoTipoCobranca::cobBancoDoNordeste) {
    Cedente().SetConta(u"1234567");
    Cedente().SetContaDigito(u"8");
  }
  TZuvoBancoNordeste& Nordeste() { return static_cast<TZuvoBancoNordeste&>(Banco().BancoClass()); }
};

class ExportsNordeste : public teste_hsbc::Exports {
 protected:
  ExportsNordeste() : Exports("cobBancoDoNordeste") {
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "8";
    EXPECT_EQ(Cedente(), u"OK");
    EXPECT_EQ(Opcoes(), u"OK");
  }
};

}  // namespace tavro::teste_nordeste
