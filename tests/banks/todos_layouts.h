#pragma once
// For the tests that write a remittance in every layout: a beneficiary with the data most layouts
// ask for, and what the few others ask for instead.

#include <algorithm>
#include <string>
#include <vector>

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
      // SICOB's wallets are letters; one of digits names no title of its.
      {TZuvoTipoCobranca::cobCaixaSicob, u"CR", u"1234", u"123456"},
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
      // Its nosso número block carries three digits of the agreement.
      {TZuvoTipoCobranca::cobBradescoSICOOB, u"1", u"1234", u"123456", u"123"},
      // Layouts that hold their bank's list of wallets.
      {TZuvoTipoCobranca::cobBancoDoBrasil, u"17", u"1234", u"123456"},
      {TZuvoTipoCobranca::cobBancoDoBrasilAPI, u"17", u"1234", u"123456"},
      {TZuvoTipoCobranca::cobBancoDoBrasilWS, u"17", u"1234", u"123456"},
      {TZuvoTipoCobranca::cobPenseBankAPI, u"17", u"1234", u"123456"},
      // Santander's older number for 101, which its files carry and its return reads back.
      {TZuvoTipoCobranca::cobSantander, u"5", u"1234", u"123456"},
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

// A company guarantor whose CNPJ is `documento`, named `nome`; with `endereco`, its address in
// Curitiba too, in words found nowhere else in a test file.
inline void AvalistaDeTeste(TZuvoTitulo& t, const std::u16string& documento, const std::u16string& nome,
                            bool endereco = false) {
  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetPessoa(TZuvoPessoa::pJuridica);
  a.SetCNPJCPF(documento);
  a.SetNomeAvalista(nome);
  if (!endereco) return;
  a.SetLogradouro(u"RUA DO AVALQZ");
  a.SetNumero(u"77");
  a.SetBairro(u"BAIRROQZ");
  a.SetCidade(u"CIDADEQZ");
  a.SetUF(u"PR");
  a.SetCEP(u"80010-200");
}

}  // namespace tavro::teste

namespace tavro::teste {

// The data a host types about the beneficiary and the payer that a barcode, a boleto or a record
// may carry. Wherever one goes it goes as typed, or the call is refused naming it: never stripped
// of its letters, zero-filled when blank, or cut to its field.
enum class DadoDoHost {
  Agencia,
  AgenciaDigito,
  Conta,
  ContaDigito,
  CodigoCedente,
  Convenio,
  Modalidade,
  CodigoTransmissao,
  DocumentoCedente,
  NomeSacado,
  DocumentoSacado,
  UFSacado,
  CEPSacado,
};

inline constexpr DadoDoHost kDadosDoHost[] = {
    DadoDoHost::Agencia,           DadoDoHost::AgenciaDigito, DadoDoHost::Conta,           DadoDoHost::ContaDigito,
    DadoDoHost::CodigoCedente,     DadoDoHost::Convenio,      DadoDoHost::Modalidade,      DadoDoHost::CodigoTransmissao,
    DadoDoHost::DocumentoCedente,  DadoDoHost::NomeSacado,    DadoDoHost::DocumentoSacado, DadoDoHost::UFSacado,
    DadoDoHost::CEPSacado,
};

// The argument of BOL_Cedente or BOL_NovoTitulo that gives it.
inline const char* ArgumentoDe(DadoDoHost d) {
  switch (d) {
    case DadoDoHost::Agencia: return "pAgencia";
    case DadoDoHost::AgenciaDigito: return "pAgenciaDigito";
    case DadoDoHost::Conta: return "pConta";
    case DadoDoHost::ContaDigito: return "pContaDigito";
    case DadoDoHost::CodigoCedente: return "pCodigoCedente";
    case DadoDoHost::Convenio: return "pConvenio";
    case DadoDoHost::Modalidade: return "pModalidade";
    case DadoDoHost::CodigoTransmissao: return "pCodigoTransmissao";
    case DadoDoHost::DocumentoCedente: return "pCNPJCPF";
    case DadoDoHost::NomeSacado: return "pSacadoNome";
    case DadoDoHost::DocumentoSacado: return "pSacadoCNPJCPF";
    case DadoDoHost::UFSacado: return "pSacadoUF";
    case DadoDoHost::CEPSacado: return "pSacadoCEP";
  }
  return "";
}

inline bool DadoDoSacado(DadoDoHost d) {
  return d == DadoDoHost::NomeSacado || d == DadoDoHost::DocumentoSacado || d == DadoDoHost::UFSacado ||
         d == DadoDoHost::CEPSacado;
}

// Where a title goes: its barcode with the fields the boleto prints from the bank (digitable line,
// beneficiary box, nosso número, wallet), the printed boleto, and the remittance of each family.
enum SaidaDoTitulo : unsigned { sCodigoBarras = 1, sImpressao = 2, sCnab400 = 4, sCnab240 = 8 };
inline constexpr SaidaDoTitulo kSaidas[] = {sCodigoBarras, sImpressao, sCnab400, sCnab240};
inline constexpr unsigned sRemessas = sCnab400 | sCnab240, sTodas = sCodigoBarras | sImpressao | sRemessas;

inline const char* NomeDaSaida(SaidaDoTitulo s) {
  switch (s) {
    case sCodigoBarras: return "barcode";
    case sImpressao: return "boleto";
    case sCnab400: return "CNAB 400";
    case sCnab240: return "CNAB 240";
  }
  return "";
}

// What a layout's outputs do not carry at all: any value of these data, blank included, gives the
// same barcode (and the fields the boleto prints from the bank), or the same file. The every-layout
// contract holds the table true both ways (what it lists changes nothing, what it does not list is
// carried or refused), and the reference's list of what each layout ignores is written from it. No
// barcode carries the payer or the beneficiary's document, in any layout: that is not repeated.
struct DadosIgnorados {
  TZuvoTipoCobranca banco;
  unsigned saidas;
  std::vector<DadoDoHost> dados;
};

inline const std::vector<DadosIgnorados>& TabelaDeIgnorados() {
  using enum TZuvoTipoCobranca;
  using enum DadoDoHost;
  static const std::vector<DadosIgnorados> tabela = {
    {cobBancoDoBrasil, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, CodigoTransmissao}},
    {cobSantander, sCodigoBarras, {Conta, ContaDigito, CodigoTransmissao}},
    {cobSantander, sCnab400 | sCnab240, {CodigoCedente, Modalidade}},
    {cobSantander, sCodigoBarras | sCnab400 | sCnab240, {Convenio}},
    {cobCaixaEconomica, sCodigoBarras | sCnab400, {AgenciaDigito}},
    {cobCaixaEconomica, sCodigoBarras | sCnab400 | sCnab240, {Conta, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobCaixaSicob, sCodigoBarras | sCnab400, {AgenciaDigito}},
    {cobCaixaSicob, sCodigoBarras | sCnab400 | sCnab240, {Conta, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobBradesco, sCnab400, {AgenciaDigito, DocumentoCedente, UFSacado}},
    {cobBradesco, sCodigoBarras | sCnab240, {CodigoCedente}},
    {cobBradesco, sCodigoBarras | sCnab400, {Convenio}},
    {cobBradesco, sCodigoBarras | sCnab400 | sCnab240, {Modalidade, CodigoTransmissao}},
    {cobItau, sCodigoBarras | sCnab400 | sCnab240, {AgenciaDigito, CodigoCedente, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoMercantil, sCnab400, {AgenciaDigito}},
    {cobBancoMercantil, sCodigoBarras | sCnab400, {Conta, ContaDigito, Convenio, CodigoTransmissao}},
    {cobSicred, sCodigoBarras | sCnab400, {Conta, ContaDigito}},
    {cobSicred, sCodigoBarras | sCnab400 | sCnab240, {Convenio, CodigoTransmissao}},
    {cobSicred, sCnab240, {Modalidade}},
    {cobBancoob, sCodigoBarras, {AgenciaDigito, Conta, ContaDigito}},
    {cobBancoob, sCodigoBarras | sCnab400, {Convenio}},
    {cobBancoob, sCodigoBarras | sCnab400 | sCnab240, {CodigoTransmissao}},
    {cobBanrisul, sCnab400, {AgenciaDigito, DocumentoCedente}},
    {cobBanrisul, sCodigoBarras | sCnab400, {Conta, ContaDigito, Convenio}},
    {cobBanrisul, sCnab240, {CodigoCedente}},
    {cobBanrisul, sCodigoBarras | sCnab400 | sCnab240, {Modalidade, CodigoTransmissao}},
    {cobBanestes, sCnab400 | sCnab240, {Agencia, Modalidade}},
    {cobBanestes, sCodigoBarras | sCnab400 | sCnab240, {AgenciaDigito, CodigoCedente, Convenio, CodigoTransmissao}},
    {cobBanestes, sCodigoBarras | sCnab240, {ContaDigito}},
    {cobHSBC, sCodigoBarras | sCnab400, {AgenciaDigito, Modalidade, CodigoTransmissao}},
    {cobHSBC, sCnab400, {CodigoCedente}},
    {cobBancoDoNordeste, sCodigoBarras | sCnab400, {AgenciaDigito, CodigoCedente, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoDoNordeste, sCnab400, {DocumentoCedente}},
    {cobBRB, sCodigoBarras | sCnab400, {AgenciaDigito, CodigoCedente, CodigoTransmissao}},
    {cobBRB, sCodigoBarras, {Convenio}},
    {cobBRB, sCnab400, {DocumentoCedente}},
    {cobBicBanco, sCnab400, {Agencia, AgenciaDigito, Conta, ContaDigito, CodigoCedente, Convenio}},
    {cobBicBanco, sCodigoBarras, {Convenio, CodigoTransmissao}},
    {cobBradescoSICOOB, sCodigoBarras, {CodigoCedente}},
    {cobBradescoSICOOB, sCodigoBarras | sCnab400, {Modalidade, CodigoTransmissao}},
    {cobBradescoSICOOB, sCnab400, {Conta, ContaDigito, DocumentoCedente}},
    {cobBancoSafra, sCodigoBarras | sCnab400, {AgenciaDigito, CodigoCedente}},
    {cobBancoSafra, sCodigoBarras | sCnab400 | sCnab240, {Convenio, Modalidade, CodigoTransmissao}},
    {cobSafraBradesco, sCnab400, {Conta, ContaDigito}},
    {cobSafraBradesco, sCodigoBarras, {CodigoCedente}},
    {cobSafraBradesco, sCodigoBarras | sCnab400, {Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoCECRED, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, CodigoTransmissao}},
    {cobBancoCECRED, sCodigoBarras, {Modalidade}},
    {cobBancoCECRED, sCnab240, {Modalidade}},
    {cobBancoDaAmazonia, sCodigoBarras | sCnab240, {CodigoCedente, Modalidade, CodigoTransmissao}},
    {cobBancoDaAmazonia, sCodigoBarras, {Convenio}},
    {cobBancoDoBrasilSICOOB, sCnab240, {AgenciaDigito, DocumentoCedente}},
    {cobBancoDoBrasilSICOOB, sCodigoBarras | sCnab240, {CodigoCedente, Modalidade}},
    {cobBancoDoBrasilSICOOB, sCodigoBarras, {CodigoTransmissao}},
    {cobUniprime, sCnab400, {AgenciaDigito, DocumentoCedente}},
    {cobUniprime, sCodigoBarras, {CodigoCedente}},
    {cobUniprime, sCodigoBarras | sCnab400, {Convenio, Modalidade, CodigoTransmissao}},
    {cobUnicredRS, sCodigoBarras, {CodigoCedente}},
    {cobUnicredRS, sCodigoBarras | sCnab400, {Convenio}},
    {cobUnicredRS, sCodigoBarras | sCnab400 | sCnab240, {Modalidade, CodigoTransmissao}},
    {cobUnicredRS, sCnab400, {DocumentoCedente}},
    {cobBanese, sCodigoBarras | sCnab400, {AgenciaDigito, Convenio}},
    {cobBanese, sCnab400, {ContaDigito}},
    {cobBanese, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, Modalidade, CodigoTransmissao}},
    {cobCrediSIS, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, CodigoTransmissao}},
    {cobCrediSIS, sCnab400 | sCnab240, {Modalidade}},
    {cobUnicredES, sCodigoBarras, {CodigoCedente}},
    {cobUnicredES, sCodigoBarras | sCnab400 | sCnab240, {Convenio, Modalidade, CodigoTransmissao}},
    {cobUnicredES, sCnab400, {DocumentoCedente}},
    {cobBancoCresolSCRS, sCnab400, {AgenciaDigito, DocumentoCedente}},
    {cobBancoCresolSCRS, sCodigoBarras | sCnab400, {CodigoCedente, Modalidade, CodigoTransmissao}},
    {cobBancoCresolSCRS, sCodigoBarras, {Convenio}},
    {cobCitiBank, sCnab240, {Agencia, AgenciaDigito, ContaDigito}},
    {cobCitiBank, sCodigoBarras, {CodigoCedente, Modalidade}},
    {cobCitiBank, sCodigoBarras | sCnab240, {Convenio, CodigoTransmissao}},
    {cobBancoABCBrasil, sCnab400 | sCnab240, {AgenciaDigito}},
    {cobBancoABCBrasil, sCnab240, {Conta, ContaDigito}},
    {cobBancoABCBrasil, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente}},
    {cobBancoABCBrasil, sCodigoBarras | sCnab400, {Convenio}},
    {cobBancoABCBrasil, sCodigoBarras | sCnab240, {CodigoTransmissao}},
    {cobDaycoval, sCnab400, {Agencia, AgenciaDigito, Conta, ContaDigito}},
    {cobDaycoval, sCodigoBarras, {CodigoCedente}},
    {cobDaycoval, sCodigoBarras | sCnab400, {Convenio, Modalidade, CodigoTransmissao}},
    {cobUniprimeNortePR, sCnab400, {AgenciaDigito, DocumentoCedente}},
    {cobUniprimeNortePR, sCodigoBarras, {CodigoCedente}},
    {cobUniprimeNortePR, sCodigoBarras | sCnab400, {Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoPine, sCodigoBarras | sCnab400, {AgenciaDigito, Conta, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoPineBradesco, sCnab400, {Agencia, AgenciaDigito, Conta, ContaDigito}},
    {cobBancoPineBradesco, sCodigoBarras, {CodigoCedente}},
    {cobBancoPineBradesco, sCodigoBarras | sCnab400, {Convenio, Modalidade, CodigoTransmissao}},
    {cobUnicredSC, sCnab400, {AgenciaDigito, DocumentoCedente}},
    {cobUnicredSC, sCodigoBarras, {CodigoCedente}},
    {cobUnicredSC, sCodigoBarras | sCnab400, {Convenio}},
    {cobUnicredSC, sCodigoBarras | sCnab400 | sCnab240, {Modalidade, CodigoTransmissao}},
    {cobBancoAlfa, sCodigoBarras | sCnab400, {AgenciaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoAlfa, sCodigoBarras, {CodigoCedente}},
    {cobBancoAlfa, sCnab400, {DocumentoCedente, UFSacado}},
    {cobBancoDoBrasilAPI, sCodigoBarras, {AgenciaDigito, ContaDigito}},
    {cobBancoDoBrasilAPI, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, CodigoTransmissao}},
    {cobBancoDoBrasilWS, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, CodigoTransmissao}},
    {cobBancoCresol, sCnab400, {AgenciaDigito, DocumentoCedente}},
    {cobBancoCresol, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, Modalidade, CodigoTransmissao}},
    {cobBancoCresol, sCodigoBarras, {Convenio}},
    {cobMoneyPlus, sCnab400, {AgenciaDigito, DocumentoCedente, UFSacado}},
    {cobMoneyPlus, sCodigoBarras | sCnab240, {CodigoCedente}},
    {cobMoneyPlus, sCodigoBarras | sCnab400, {Convenio}},
    {cobMoneyPlus, sCodigoBarras | sCnab400 | sCnab240, {Modalidade, CodigoTransmissao}},
    {cobBancoC6, sCnab400, {Agencia}},
    {cobBancoC6, sCodigoBarras | sCnab400, {AgenciaDigito, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoC6, sCodigoBarras, {Conta}},
    {cobBancoRendimento, sCnab400, {Agencia, AgenciaDigito, Conta, ContaDigito}},
    {cobBancoRendimento, sCodigoBarras, {CodigoCedente}},
    {cobBancoRendimento, sCodigoBarras | sCnab400, {Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoInter, sCnab400, {Agencia, AgenciaDigito, CodigoCedente, DocumentoCedente}},
    {cobBancoInter, sCodigoBarras, {ContaDigito}},
    {cobBancoInter, sCodigoBarras | sCnab400, {Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoSofisaSantander, sCnab400, {Agencia, AgenciaDigito, CodigoCedente, Modalidade}},
    {cobBancoSofisaSantander, sCodigoBarras | sCnab400, {Conta, ContaDigito, Convenio}},
    {cobBancoSofisaSantander, sCodigoBarras, {CodigoTransmissao}},
    {cobBS2, sCnab400, {Agencia}},
    {cobBS2, sCodigoBarras | sCnab400, {AgenciaDigito, Conta, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobPenseBankAPI, sCodigoBarras, {AgenciaDigito, ContaDigito}},
    {cobPenseBankAPI, sCodigoBarras | sCnab400 | sCnab240, {CodigoCedente, CodigoTransmissao}},
    {cobBTGPactual, sCodigoBarras, {AgenciaDigito, ContaDigito, Convenio}},
    {cobBTGPactual, sCnab240, {CodigoCedente}},
    {cobBTGPactual, sCodigoBarras | sCnab240, {Modalidade, CodigoTransmissao}},
    {cobBancoOriginal, sCodigoBarras | sCnab400, {Conta, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoOriginal, sCnab400, {CodigoCedente}},
    {cobBancoVotorantim, sCodigoBarras | sCnab400, {AgenciaDigito, CodigoCedente, Modalidade, CodigoTransmissao}},
    {cobBancoVotorantim, sCnab400, {Conta, ContaDigito}},
    {cobBancoPefisa, sCnab400, {Agencia}},
    {cobBancoPefisa, sCodigoBarras | sCnab400, {AgenciaDigito, Conta, ContaDigito, Convenio, Modalidade}},
    {cobBancoPefisa, sCodigoBarras, {CodigoTransmissao}},
    {cobBancoFibra, sCodigoBarras | sCnab400, {AgenciaDigito, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoFibra, sCnab400, {Conta}},
    {cobBancoFibra, sCodigoBarras, {CodigoCedente}},
    {cobBancoSofisaItau, sCnab400, {Agencia, Conta, ContaDigito}},
    {cobBancoSofisaItau, sCodigoBarras | sCnab400, {AgenciaDigito, CodigoCedente, Convenio, Modalidade}},
    {cobBancoSofisaItau, sCodigoBarras, {CodigoTransmissao}},
    {cobBancoIndustrialBrasil, sCnab400, {AgenciaDigito}},
    {cobBancoIndustrialBrasil, sCodigoBarras | sCnab400, {Conta, ContaDigito, Convenio, Modalidade, CodigoTransmissao}},
    {cobBancoAthenaBradesco, sCnab400, {Agencia, AgenciaDigito, Conta, ContaDigito, DocumentoCedente, UFSacado}},
    {cobBancoAthenaBradesco, sCodigoBarras | sCnab240, {CodigoCedente}},
    {cobBancoAthenaBradesco, sCodigoBarras | sCnab400, {Convenio}},
    {cobBancoAthenaBradesco, sCodigoBarras | sCnab400 | sCnab240, {Modalidade, CodigoTransmissao}},
  };
  return tabela;
}

// Where a layout's bank has a value of its own for a blank datum, or takes only part of a longer
// one, as its Part gives it: the contract does not hold that output to the blank or to the length,
// and the reference says what the bank takes.
enum class RegraDoBanco { ValorDoBrancoProprio, ParteDoValor };

struct DadoComRegra {
  TZuvoTipoCobranca banco;
  DadoDoHost dado;
  unsigned saidas;
  RegraDoBanco regra;
  const char* oQue;  // for the reference: what the bank writes for a blank, or takes of the value
};

inline const std::vector<DadoComRegra>& TabelaDeRegras() {
  using enum TZuvoTipoCobranca;
  using enum DadoDoHost;
  using enum RegraDoBanco;
  static const std::vector<DadoComRegra> tabela = {
      {cobBancoob, Convenio, sCnab240, ValorDoBrancoProprio, "blanks"},
      {cobBanestes, Modalidade, sCodigoBarras, ValorDoBrancoProprio, "`4`"},
      {cobBanese, AgenciaDigito, sCnab240, ValorDoBrancoProprio, "`0`"},
      {cobBanrisul, AgenciaDigito, sCnab240, ValorDoBrancoProprio, "blanks"},
      {cobBancoSafra, AgenciaDigito, sCnab240, ValorDoBrancoProprio, "blanks"},
      {cobBRB, Convenio, sCnab400, ValorDoBrancoProprio, "`0050`, the collecting agency"},
      {cobBancoMercantil, Modalidade, sCodigoBarras | sCnab400, ValorDoBrancoProprio, "`22`"},
      {cobUnicredRS, CodigoCedente, sCnab240, ValorDoBrancoProprio, "the account"},
      {cobUnicredSC, CodigoCedente, sCnab240, ValorDoBrancoProprio, "the account"},
      {cobBradescoSICOOB, Convenio, sCodigoBarras, ParteDoValor, "its first 3 digits, in the nosso número"},
      {cobBancoInter, CodigoCedente, sCodigoBarras, ParteDoValor, "its leftmost 7 digits"},
      {cobBRB, Convenio, sCnab400, ParteDoValor, "its first 4 digits, the collecting agency"},
      {cobBancoDaAmazonia, Convenio, sCodigoBarras, ParteDoValor,
       "its leftmost 4 digits, in the free field of a wallet other than `001`"},
      {cobCrediSIS, Convenio, sCodigoBarras, ParteDoValor, "its leftmost 6 digits, in the nosso número"},
      {cobSantander, Conta, sCnab400, ParteDoValor, "its last digit, at 384 beside its check digit"},
      {cobBancoABCBrasil, Conta, sCnab400, ParteDoValor, "its last digit, at 384 beside its check digit"},
  };
  return tabela;
}

// The beneficiary's check digits as each layout's bank gives them, typed from its manuals (the Part
// where none is kept; a layout that follows another bank's files, its manual). A digit may be a
// letter, as the bank computes it (Bradesco's P, Banco do Brasil's X), where every remittance column
// that carries it is alphanumeric in the manual (X, Alfa); a numeric column (9(1), N, Num) in any
// record, or a barcode that carries the digit, takes numerals only, and then every output refuses a
// letter. A blank digit is refused by every output where the bank gives a digit; the outputs listed
// take one: the bank has no such digit, or writes a value of its own for it.
struct DigitosDoBanco {
  TZuvoTipoCobranca banco;
  bool letraNaAgencia, letraNaConta;
  unsigned agenciaEmBranco = 0, contaEmBranco = 0;
};

inline constexpr unsigned sDados = sCodigoBarras | sImpressao;

inline const std::vector<DigitosDoBanco>& TabelaDeDigitos() {
  using enum TZuvoTipoCobranca;
  static const std::vector<DigitosDoBanco> tabela = {
      // santander-cnab240: "Dígito da Ag", "Dígito verificador da conta" N 001; cnab400 143-147
      // and 384-385 9.
      {cobSantander, false, false},
      // caixa-sigcb-cnab240 G009 X(001) (CNAB 400 and barcode carry no agency digit); no account
      // digit in any file: the beneficiary code names the beneficiary.
      {cobCaixaEconomica, true, true, sDados | sCnab400, sTodas},
      // Its Part: segment P 23 and the headers "9", zero when blank in the Part, which requires it.
      {cobCaixaSicob, false, true, sDados | sCnab400, 0},
      // itau-cnab400/240: DAC 9(01), and the barcode carries it; no agency digit.
      {cobItau, true, false, sTodas, 0},
      // The barcode carries the agency digit (the post); sicredi-cnab240 71 "Num".
      {cobSicred, false, false},
      // sicoob-cnab240-400: CNAB 400 22 9(01) for the prefix's digit; X(01) and Alfa for the account's.
      {cobBancoob, false, true},
      // banrisul-cnab240: file header 58 "BRANCO", 71 "Numérico"; its Part writes a blank agency
      // digit as blanks.
      {cobBanrisul, true, false, sTodas, 0},
      // banestes-cnab400 27-37 and cnab240 71 "N"; no agency digit, nor an account digit in its
      // CNAB 240 (the Part's default zero).
      {cobBanestes, true, false, sTodas, sDados | sCnab240},
      // hsbc-cnab400: the barcode and 38-44 carry the account's digit; no agency digit.
      {cobHSBC, true, false, sTodas, 0},
      // nordeste-cnab400: the barcode carries the account's digit; no agency digit.
      {cobBancoDoNordeste, true, false, sTodas, 0},
      // Its Part: the barcode carries the account's digit.
      {cobBRB, true, false},
      // Its Part: 27-39 "9", the agency and its digit.
      {cobBradescoSICOOB, false, true},
      // safra: the barcode carries the account's digit (9 (01)); its Part needs no agency digit.
      {cobBancoSafra, true, false, sTodas, 0},
      // Its Part: 143-147 "9<", the agency and its digit.
      {cobSafraBradesco, false, true},
      // ailos-cecred-cnab240: the agency's digit "Alfa"; the barcode carries the account's.
      {cobBancoCECRED, true, false},
      // Its Part: the barcode carries the agency's digit.
      {cobBancoDaAmazonia, false, true},
      // Its Part: 30-40 "9", the account and its digit.
      {cobBancoDoBrasilSICOOB, true, false},
      // The barcode carries the account's digit.
      {cobUnicredRS, true, false},
      {cobUnicredES, true, false},
      {cobBancoAlfa, true, false},
      {cobBancoSofisaItau, true, false, sTodas, 0},
      // Its Part: "9" columns, and the barcode carries the account's digit; Banese has no agency
      // digit, which its CNAB 240 writes as 0.
      {cobBanese, false, false, sTodas, 0},
      // Its Part: the barcode carries the agency's digit.
      {cobCrediSIS, false, true},
      // citibank-cnab240: Alfa, blanks by default; the barcode carries the account's digit.
      {cobCitiBank, true, false, sTodas, 0},
      // inter-cnab400: the account and its digit as one number (its Part: 28-37 zero-filled).
      {cobBancoInter, true, false},
      // The API kind requires no digit for its barcode and boleto; the records write them.
      {cobBancoDoBrasilAPI, true, true, sDados, sDados},
      // Its Part requires no agency digit; BTG's requires neither for the barcode and boleto, while
      // its CNAB 240 records write both (febraban-cnab240 G009, G011: Alfa).
      {cobBancoPefisa, true, true, sTodas, 0},
      {cobBTGPactual, true, true, sDados, sDados},
      {cobBancoFibra, true, true, sTodas, sTodas},
  };
  return tabela;
}

// The layout's row; a layout not listed takes letters and refuses a blank digit everywhere
// (bb-cnab240/400, bradesco-cnab240/400, cresol-cnab400 and the layouts that follow them: X, Alfa).
inline DigitosDoBanco DigitosDe(TZuvoTipoCobranca banco) {
  for (const DigitosDoBanco& d : TabelaDeDigitos())
    if (d.banco == banco) return d;
  return {banco, true, true};
}

// The outputs where the layout's bank has the rule for the datum.
inline unsigned SaidasComRegra(TZuvoTipoCobranca banco, DadoDoHost dado, RegraDoBanco regra) {
  unsigned saidas = 0;
  for (const DadoComRegra& r : TabelaDeRegras())
    if (r.banco == banco && r.dado == dado && r.regra == regra) saidas |= r.saidas;
  return saidas;
}

// The outputs of a layout that do not carry the datum.
inline unsigned SaidasQueIgnoram(TZuvoTipoCobranca banco, DadoDoHost dado) {
  unsigned saidas = DadoDoSacado(dado) || dado == DadoDoHost::DocumentoCedente ? unsigned{sCodigoBarras} : 0u;
  for (const DadosIgnorados& i : TabelaDeIgnorados())
    if (i.banco == banco && std::find(i.dados.begin(), i.dados.end(), dado) != i.dados.end()) saidas |= i.saidas;
  return saidas;
}

}  // namespace tavro::teste
