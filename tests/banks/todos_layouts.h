#pragma once
// For the tests that write a remittance in every layout: a beneficiary with the data most layouts
// ask for, and what the few others ask for instead.

#include <string>

#include "core/boleto.h"
#include "core/enums.h"
#include "util/dates.h"

namespace tavro::teste {

struct AjusteLayout {
  TZuvoTipoCobranca banco;
  const char16_t* carteira;
  const char16_t* agencia;
  const char16_t* codigoCedente;
  const char16_t* convenio = u"1234567";
};

inline AjusteLayout AjusteDe(TZuvoTipoCobranca banco) {
  static const AjusteLayout kAjustes[] = {
      {TZuvoTipoCobranca::cobCaixaEconomica, u"RG", u"1234", u"123456"},
      {TZuvoTipoCobranca::cobSicred, u"1", u"1234", u"12345"},
      {TZuvoTipoCobranca::cobBanestes, u"1", u"123", u"123456"},
      {TZuvoTipoCobranca::cobBRB, u"1", u"123", u"123456"},
      {TZuvoTipoCobranca::cobBancoDaAmazonia, u"1", u"123", u"123456"},
      {TZuvoTipoCobranca::cobBanese, u"1", u"12", u"123456"},
      {TZuvoTipoCobranca::cobHSBC, u"CSB", u"1234", u"123456", u"12345"},
      {TZuvoTipoCobranca::cobBicBanco, u"09", u"1234", u"1234"},
      {TZuvoTipoCobranca::cobBancoCECRED, u"1", u"1234", u"123456", u"123456"},
      {TZuvoTipoCobranca::cobBancoFibra, u"110", u"1234", u"123456"},
      {TZuvoTipoCobranca::cobBancoIndustrialBrasil, u"110", u"1234", u"123456"},
      {TZuvoTipoCobranca::cobBancoSofisaItau, u"109", u"1234", u"123456"},
  };
  for (const AjusteLayout& a : kAjustes)
    if (a.banco == banco) return a;
  return {banco, u"1", u"1234", u"123456"};
}

// A company beneficiary whose CNPJ is `documento`. The operation is set because the layouts that
// carry it in the barcode refuse a title without it.
inline void CedenteDeTeste(TZuvoCedente& c, const AjusteLayout& ajuste, const std::u16string& documento) {
  c.SetTipoInscricao(TZuvoPessoa::pJuridica);
  c.SetCNPJCPF(documento);
  c.SetNomeCedente(u"Empresa Teste Ltda");
  c.SetAgencia(ajuste.agencia);
  c.SetAgenciaDigito(u"5");
  c.SetConta(u"12345");
  c.SetContaDigito(u"6");
  c.SetCodigoCedente(ajuste.codigoCedente);
  c.SetCodigoTransmissao(u"123456");
  c.SetConvenio(ajuste.convenio);
  c.SetModalidade(u"01");
  c.SetOperacao(u"1234567");
  c.SetLogradouro(u"Rua A");
  c.SetNumeroRes(u"10");
  c.SetBairro(u"Centro");
  c.SetCidade(u"Sao Paulo");
  c.SetUF(u"SP");
  c.SetCEP(u"01310-100");
}

// A title due on 10/09/2026 of R$ 123,45, on the layout's wallet, and its company payer whose
// CNPJ is `documento`.
inline void TituloDeTeste(TZuvoTitulo& t, const AjusteLayout& ajuste, const std::u16string& nossoNumero,
                          const std::u16string& documento) {
  t.SetCarteira(ajuste.carteira);
  t.SetNossoNumero(nossoNumero);
  t.SetVencimento(EncodeDate(2026, 9, 10));
  t.SetDataDocumento(EncodeDate(2026, 8, 3));
  t.SetValorDocumento(Currency::FromCents(12345));
  t.SetNumeroDocumento(u"NF-1");
  TZuvoSacado& s = t.Sacado();
  s.SetPessoa(TZuvoPessoa::pJuridica);
  s.SetCNPJCPF(documento);
  s.SetNomeSacado(u"Pagador Teste");
  s.SetLogradouro(u"Rua B");
  s.SetNumero(u"20");
  s.SetBairro(u"Centro");
  s.SetCidade(u"Rio de Janeiro");
  s.SetUF(u"RJ");
  s.SetCEP(u"20000-000");
}

}  // namespace tavro::teste
