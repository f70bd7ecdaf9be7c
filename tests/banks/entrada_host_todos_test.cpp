// Every layout, both families, through the exports: host input that cannot be right is refused
// before it becomes a boleto or a record, and what a layout takes for a barcode its remittance
// takes too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "api/library.h"
#include "banks/host_todos_layouts.h"
#include "banks/todos_layouts.h"
#include "api/messagebox.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "core/driver_gravador.h"
#include "core/remessa_apoio.h"
#include "core/titulo.h"
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

constexpr char kSemBanco[] = "Banco não definido, impossivel listar boleto";

class EntradaDoHost : public HostEmTodosOsLeiautes {
 protected:
  static Dados Base() {
    Dados d = DadosBase();
    d.titulo.NumeroDocumento = "NF-1";
    return d;
  }
  // The same on a wallet the layout takes (AjusteDe).
  static Dados Base(TZuvoTipoCobranca tipo) {
    Dados d = Base();
    d.titulo.Carteira = ToUtf8(AjusteDe(tipo).carteira);
    return d;
  }

  // The title data of the one title (its barcode is built there), or "!" and the refusal.
  std::string DadosDoTitulo(TZuvoTipoCobranca tipo, const Dados& d, const char* familia = "CNAB400") {
    const std::string preparo = Prepara(tipo, familia, d);
    if (!preparo.empty()) return preparo;
    const std::u16string r = Resposta(api::BOL_DadosTitulo(0));
    return r.starts_with(u"OK|") ? ToUtf8(r) : "!" + ToUtf8(r);
  }

  static std::string Nome(TZuvoTipoCobranca tipo) { return ToUtf8(EnumName(tipo)); }

  // Every layout but the base one.
  static std::vector<TZuvoTipoCobranca> Layouts() {
    std::vector<TZuvoTipoCobranca> todos;
    for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
      todos.push_back(static_cast<TZuvoTipoCobranca>(i));
    return todos;
  }

};

// The payer's document and kind as a C++ host sets them, the kind first.
void Documento(TZuvoTitulo& t, const char16_t* documento, TZuvoPessoa pessoa) {
  t.Sacado().SetPessoa(pessoa);
  t.Sacado().SetCNPJCPF(documento);
}

// A title that cannot be right, as a host gives it and as a C++ host sets it. The base title
// (DadosBase) is due on 10/04/2024, dated 15/03/2024, worth R$ 100,00, with the clock on
// 15/03/2024: the factor's window then runs from 28/12/2015 to 06/04/2039.
struct Errado {
  const char* qual;
  std::function<void(Host::Titulo&)> host;
  std::function<void(TZuvoTitulo&)> fachada;
  const char* mensagem;
};

const std::vector<Errado>& Errados() {
  static const std::vector<Errado> errados = {
      {"vencimento fora do alcance do fator", [](Host::Titulo& t) { t.Vencimento = "14/10/2049"; },
       [](TZuvoTitulo& t) { t.SetVencimento(EncodeDate(2049, 10, 14)); },
       "Vencimento (pVencimento) 14/10/2049 fora do alcance do fator de vencimento (08/10/1997 a 13/10/2049)"},
      {"vencimento antes do fator", [](Host::Titulo& t) { t.Vencimento = "07/10/1997"; },
       [](TZuvoTitulo& t) { t.SetVencimento(EncodeDate(1997, 10, 7)); },
       "Vencimento (pVencimento) 07/10/1997 fora do alcance do fator de vencimento"},
      // The example: factor 4469 names 01/01/2010 and, nearest to today, 23/08/2034.
      {"vencimento que o banco lê como outro",
       [](Host::Titulo& t) {
         t.Vencimento = "01/01/2010";
         t.DataDocumento = t.DataProcessamento = "01/12/2009";
         t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
       },
       [](TZuvoTitulo& t) {
         t.SetVencimento(EncodeDate(2010, 1, 1));
         t.SetDataDocumento(EncodeDate(2009, 12, 1));
         t.SetDataMoraJuros(0);
         t.SetDataMulta(0);
         t.SetDataDesconto(0);
       },
       "Vencimento (pVencimento) 01/01/2010 fora da janela do fator de vencimento (28/12/2015 a 06/04/2039: 3000 "
       "dias antes e 5500 depois de hoje, regra da FEBRABAN): os bancos leriam o fator 4469 como 23/08/2034"},
      {"vencimento além da janela", [](Host::Titulo& t) { t.Vencimento = "07/04/2039"; },
       [](TZuvoTitulo& t) { t.SetVencimento(EncodeDate(2039, 4, 7)); },
       "Vencimento (pVencimento) 07/04/2039 fora da janela do fator de vencimento"},
      // Reason 17: the due date before the document's; also what a day and month swapped gives.
      {"vencimento antes do documento", [](Host::Titulo& t) { t.DataDocumento = "11/04/2024"; },
       [](TZuvoTitulo& t) { t.SetDataDocumento(EncodeDate(2024, 4, 11)); },
       "Vencimento (pVencimento) 10/04/2024 anterior à data do documento (pDataDocumento) 11/04/2024"},
      {"desconto depois do vencimento", [](Host::Titulo& t) { t.DataDesconto = "11/04/2024"; },
       [](TZuvoTitulo& t) { t.SetDataDesconto(EncodeDate(2024, 4, 11)); },
       "Data do desconto (pDataDesconto) 11/04/2024 posterior ao vencimento (pVencimento) 10/04/2024"},
      {"juros antes do vencimento", [](Host::Titulo& t) { t.DataMoraJuros = "09/04/2024"; },
       [](TZuvoTitulo& t) { t.SetDataMoraJuros(EncodeDate(2024, 4, 9)); },
       "Data de juros de mora (pDataMoraJuros) 09/04/2024 anterior ao vencimento (pVencimento) 10/04/2024"},
      {"multa antes do vencimento", [](Host::Titulo& t) { t.DataMulta = "09/04/2024"; },
       [](TZuvoTitulo& t) { t.SetDataMulta(EncodeDate(2024, 4, 9)); },
       "Data de multa (pDataMulta) 09/04/2024 anterior ao vencimento (pVencimento) 10/04/2024"},
      {"protesto no vencimento", [](Host::Titulo& t) { t.DataProtesto = "10/04/2024"; },
       [](TZuvoTitulo& t) { t.SetDataProtesto(EncodeDate(2024, 4, 10)); },
       "Data de protesto (pDataProtesto) 10/04/2024 não é posterior ao vencimento (pVencimento) 10/04/2024"},
      {"protesto antes do vencimento", [](Host::Titulo& t) { t.DataProtesto = "01/03/2024"; },
       [](TZuvoTitulo& t) { t.SetDataProtesto(EncodeDate(2024, 3, 1)); },
       "Data de protesto (pDataProtesto) 01/03/2024 não é posterior ao vencimento (pVencimento) 10/04/2024"},
      {"data antes do dia zero", [](Host::Titulo& t) { t.DataMulta = "01/01/1850"; },
       [](TZuvoTitulo& t) { t.SetDataMulta(EncodeDate(1850, 1, 1)); },
       "*(pDataMulta)* é anterior a 30/12/1899, o dia que significa \"sem data\""},
      {"valor negativo", [](Host::Titulo& t) { t.ValorDocumento = -100000; },
       [](TZuvoTitulo& t) { t.SetValorDocumento(Currency::FromRaw(-100000)); },
       "Valor do documento (pValorDocumento) negativo não é aceito: -10,00"},
      // The argument is the value times 10000: a host passing cents (12345 for R$ 123,45) gave
      // R$ 1,2345, which was rounded to R$ 1,23 with every call answering OK.
      {"valor com mais casas que o centavo", [](Host::Titulo& t) { t.ValorDocumento = 12345; },
       [](TZuvoTitulo& t) { t.SetValorDocumento(Currency::FromRaw(12345)); },
       "Valor do documento (pValorDocumento) de 1,2345 não é aceito: o boleto cobra centavos, e o valor tem mais "
       "casas decimais (os valores de BOL_NovoTitulo são o valor vezes 10000: R$ 12,34 é 123400)"},
      {"valor com meio centavo", [](Host::Titulo& t) { t.ValorDocumento = 1000050; },
       [](TZuvoTitulo& t) { t.SetValorDocumento(Currency::FromRaw(1000050)); },
       "Valor do documento (pValorDocumento) de 100,005 não é aceito"},
      {"valor acima do código de barras", [](Host::Titulo& t) { t.ValorDocumento = 1000000000000; },
       [](TZuvoTitulo& t) { t.SetValorDocumento(Currency::FromRaw(1000000000000)); },
       "Valor do documento (pValorDocumento) de 100.000.000,00 não é aceito: o maior valor que um boleto carrega é "
       "99.999.999,99"},
      {"juros que nenhum registro carrega", [](Host::Titulo& t) { t.ValorMoraJuros = INT64_MAX; },
       [](TZuvoTitulo& t) { t.SetValorMoraJuros(Currency::FromRaw(INT64_MAX)); },
       "Valor de juros de mora (pValorMoraJuros) de 922.337.203.685.477,"},
      // Reason 29: a discount "maior ou igual" to the value.
      {"desconto igual ao valor", [](Host::Titulo& t) { t.ValorDesconto = t.ValorDocumento; },
       [](TZuvoTitulo& t) { t.SetValorDesconto(t.ValorDocumento()); },
       "Valor do desconto (pValorDesconto) (100,00) igual ou maior que o valor do documento (100,00) não é aceito"},
      {"abatimento igual ao valor", [](Host::Titulo& t) { t.ValorAbatimento = t.ValorDocumento; },
       [](TZuvoTitulo& t) { t.SetValorAbatimento(t.ValorDocumento()); },
       "Valor do abatimento (pValorAbatimento) (100,00) igual ou maior que o valor do documento (100,00)"},
      {"desconto e abatimento acima do valor",
       [](Host::Titulo& t) {
         t.ValorDesconto = 600000;
         t.ValorAbatimento = 400100;
       },
       [](TZuvoTitulo& t) {
         t.SetValorDesconto(Currency::FromRaw(600000));
         t.SetValorAbatimento(Currency::FromRaw(400100));
       },
       "Valor do desconto (pValorDesconto) e do abatimento (pValorAbatimento) somados (100,01) maiores que o "
       "valor do documento (100,00) não são aceitos"},
      {"multa acima de 100%", [](Host::Titulo& t) { t.PercentualMulta = 1000100; },
       [](TZuvoTitulo& t) { t.SetPercentualMulta(100.01); },
       "Percentual de multa (pPercentualMulta) de 100,01% não é aceito: a multa vai de 0% a 100%"},
      {"sacado sem nome", [](Host::Titulo& t) { t.SacadoNome = "  "; },
       [](TZuvoTitulo& t) { t.Sacado().SetNomeSacado(u"  "); }, "Nome do sacado (pSacadoNome) não informado"},
      {"sacado sem documento", [](Host::Titulo& t) { t.SacadoCNPJCPF = ""; },
       [](TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u""); }, "CNPJ/CPF do sacado (pSacadoCNPJCPF) não informado"},
      {"nome e CPF trocados",
       [](Host::Titulo& t) {
         t.SacadoNome = "11144477735";
         t.SacadoCNPJCPF = "Pagador Teste";
       },
       [](TZuvoTitulo& t) {
         t.Sacado().SetNomeSacado(u"11144477735");
         t.Sacado().SetCNPJCPF(u"Pagador Teste");
       },
       "CNPJ/CPF do sacado (pSacadoCNPJCPF) \"Pagador Teste\" inválido: informe os 11 dígitos do CPF ou os 14 do "
       "CNPJ"},
      // The banks reject a payer document whose check digits are wrong (FEBRABAN's motive 46,
      // Itaú's 56); a row of one digit has right check digits and names no one.
      {"CPF de dígitos errados", [](Host::Titulo& t) { t.SacadoCNPJCPF = "123.456.789-01"; },
       [](TZuvoTitulo& t) { Documento(t, u"123.456.789-01", TZuvoPessoa::pFisica); },
       "CNPJ/CPF do sacado (pSacadoCNPJCPF) \"123.456.789-01\" não é um CPF válido: seus dígitos verificadores não "
       "conferem"},
      {"CPF de zeros", [](Host::Titulo& t) { t.SacadoCNPJCPF = "000.000.000-00"; },
       [](TZuvoTitulo& t) { Documento(t, u"000.000.000-00", TZuvoPessoa::pFisica); },
       "CNPJ/CPF do sacado (pSacadoCNPJCPF) \"000.000.000-00\" não é um CPF válido: seus dígitos são todos iguais"},
      {"CPF de uns", [](Host::Titulo& t) { t.SacadoCNPJCPF = "111.111.111-11"; },
       [](TZuvoTitulo& t) { Documento(t, u"111.111.111-11", TZuvoPessoa::pFisica); },
       "CNPJ/CPF do sacado (pSacadoCNPJCPF) \"111.111.111-11\" não é um CPF válido: seus dígitos são todos iguais"},
      {"CNPJ de dígitos errados",
       [](Host::Titulo& t) {
         t.SacadoCNPJCPF = "11.222.333/0001-82";
         t.TipoPessoa = "pJuridica";
       },
       [](TZuvoTitulo& t) { Documento(t, u"11.222.333/0001-82", TZuvoPessoa::pJuridica); },
       "CNPJ/CPF do sacado (pSacadoCNPJCPF) \"11.222.333/0001-82\" não é um CNPJ válido: seus dígitos verificadores "
       "não conferem"},
      {"CNPJ alfanumérico de dígitos errados",
       [](Host::Titulo& t) {
         t.SacadoCNPJCPF = "12.ABC.345/01DE-36";
         t.TipoPessoa = "";
       },
       [](TZuvoTitulo& t) { Documento(t, u"12.ABC.345/01DE-36", TZuvoPessoa::pJuridica); },
       "CNPJ/CPF do sacado (pSacadoCNPJCPF) \"12.ABC.345/01DE-36\" não é um CNPJ válido"},
      // Written beside the document, a kind that contradicts it is rejected (motive 46): BTG's Q 18
      // "1" beside a CNPJ, Itaú's 219-220 "01".
      {"pessoa física com CNPJ",
       [](Host::Titulo& t) {
         t.SacadoCNPJCPF = "11.222.333/0001-81";
         t.TipoPessoa = "pFisica";
       },
       [](TZuvoTitulo& t) { Documento(t, u"11.222.333/0001-81", TZuvoPessoa::pFisica); },
       "Tipo de pessoa do sacado (pTipoPessoa) pFisica contradiz o CNPJ/CPF do sacado (pSacadoCNPJCPF) "
       "\"11.222.333/0001-81\", que é um CNPJ: informe pJuridica ou deixe o tipo vazio"},
      {"pessoa jurídica com CPF", [](Host::Titulo& t) { t.TipoPessoa = "pJuridica"; },
       [](TZuvoTitulo& t) { Documento(t, u"11144477735", TZuvoPessoa::pJuridica); },
       "Tipo de pessoa do sacado (pTipoPessoa) pJuridica contradiz o CNPJ/CPF do sacado (pSacadoCNPJCPF) "
       "\"11144477735\", que é um CPF: informe pFisica ou deixe o tipo vazio"},
      {"CPF curto", [](Host::Titulo& t) { t.SacadoCNPJCPF = "111.444.777-3"; },
       [](TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"111.444.777-3"); },
       "CNPJ/CPF do sacado (pSacadoCNPJCPF) \"111.444.777-3\" inválido"},
      {"UF que é uma cidade", [](Host::Titulo& t) { t.SacadoUF = "Campinas"; },
       [](TZuvoTitulo& t) { t.Sacado().SetUF(u"Campinas"); },
       "UF do sacado (pSacadoUF) \"Campinas\" inválida: informe a sigla de um dos 27 estados"},
      {"UF por extenso", [](Host::Titulo& t) { t.SacadoUF = Host::Ansi("São Paulo"); },
       [](TZuvoTitulo& t) { t.Sacado().SetUF(u"São Paulo"); }, "UF do sacado (pSacadoUF) \"São Paulo\" inválida"},
      {"UF vazia", [](Host::Titulo& t) { t.SacadoUF = ""; }, [](TZuvoTitulo& t) { t.Sacado().SetUF(u""); },
       "UF do sacado (pSacadoUF) \"\" inválida"},
      {"CEP de 7 dígitos", [](Host::Titulo& t) { t.SacadoCEP = "1301000"; },
       [](TZuvoTitulo& t) { t.Sacado().SetCEP(u"1301000"); },
       "CEP do sacado (pSacadoCEP) \"1301000\" inválido: o CEP tem 8 dígitos (01310-100)"},
      {"CEP com letras", [](Host::Titulo& t) { t.SacadoCEP = "0131A100"; },
       [](TZuvoTitulo& t) { t.Sacado().SetCEP(u"0131A100"); }, "CEP do sacado (pSacadoCEP) \"0131A100\" inválido"},
  };
  return errados;
}

// The answer refuses as the row says: its message starts the answer; one that starts with "*"
// names the argument ("*(pX)*") and ends as the rest says (the exports name the argument alone).
bool Recusa(const std::string& resposta, const std::string& mensagem) {
  if (!mensagem.starts_with("*")) return resposta.starts_with(mensagem);
  const size_t fim = mensagem.find('*', 1);
  const std::string argumento = mensagem.substr(1, fim - 1), resto = mensagem.substr(fim + 1);
  const std::string nome = argumento.substr(1, argumento.size() - 2);
  return resposta.find(nome) != std::string::npos && resposta.ends_with(resto);
}

// The base title as a C++ host sets it: the dates and amounts of DadosBase.
void TituloDoHost(TZuvoTitulo& t, const AjusteLayout& ajuste) {
  TituloDeTeste(t, ajuste, u"123", u"11.222.333/0001-81");
  t.SetVencimento(EncodeDate(2024, 4, 10));
  t.SetDataDocumento(EncodeDate(2024, 3, 15));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  t.SetDataMulta(EncodeDate(2024, 4, 11));
  t.SetValorDocumento(Currency::FromRaw(1000000));
}

// Every check BOL_NovoTitulo makes, in every layout: the wrong title is refused naming the
// argument and is not added; the title added before it stays, and the list stays usable: a good
// title after it is added, its data answered, and the remittance written as before.
TEST_F(EntradaDoHost, WrongTitlesAreRefusedAtNovoTituloAndTheListGoesOn) {
  int layouts = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    Dados base = Base();
    base.titulo.Carteira = CarteiraDe(tipo);
    const char* familia = Remessa(tipo, "CNAB400", base).starts_with("!") ? "CNAB240" : "CNAB400";
    DiretorioTemporario dir;
    ASSERT_EQ(Prepara(tipo, familia, base, dir.Caminho()), "") << Nome(tipo);
    const std::u16string dadosAntes = Resposta(api::BOL_DadosTitulo(0));
    for (const Errado& e : Errados()) {
      Dados d = base;
      e.host(d.titulo);
      const std::string resposta = ToUtf8(NovoTituloDireto(d.titulo));
      EXPECT_TRUE(Recusa(resposta, e.mensagem)) << Nome(tipo) << ": " << e.qual << ": " << resposta;
      EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 1) << Nome(tipo) << ": " << e.qual;
      EXPECT_EQ(Resposta(api::BOL_DadosTitulo(0)), dadosAntes) << Nome(tipo) << ": " << e.qual;
    }
    ASSERT_EQ(NovoTituloDireto(base.titulo), u"OK") << Nome(tipo);
    EXPECT_EQ(Resposta(api::BOL_DadosTitulo(1)).starts_with(u"OK|"), dadosAntes.starts_with(u"OK|")) << Nome(tipo);
    const std::u16string remessa = Resposta(api::BOL_GerarRemessa(1));
    if (remessa == u"OK") ++layouts;
    else EXPECT_EQ(Remessa(tipo, familia, base).substr(1), ToUtf8(remessa)) << Nome(tipo);
  }
  EXPECT_GT(layouts, 35);
}

// Where a layout's records of a family carry no kind of document, as their Parts give them: any
// kind is taken there, since none is written.
struct SemEspecie {
  TZuvoTipoCobranca banco;
  const char* familia;
  const char* porQue;
};

const SemEspecie kSemEspecie[] = {
    {TZuvoTipoCobranca::cobBanrisul, "CNAB400", "148-149 carry the kind of boleto, by who issues it"},
    {TZuvoTipoCobranca::cobBanestes, "CNAB400", "148-149 carry the kind of boleto, by who issues it"},
    {TZuvoTipoCobranca::cobBanese, "CNAB400", "143-149 are Banestes's posting place and kind of boleto"},
    {TZuvoTipoCobranca::cobUnicredRS, "CNAB400", "140-150 are zeros"},
    {TZuvoTipoCobranca::cobUnicredRS, "CNAB240", "P 107-108 are blanks"},
    {TZuvoTipoCobranca::cobUnicredES, "CNAB400", "148-149 are \"00\" for every title"},
    {TZuvoTipoCobranca::cobUnicredES, "CNAB240", "P 107-108 are blanks"},
    {TZuvoTipoCobranca::cobUnicredSC, "CNAB240", "Unicred's segment P: 107-108 are blanks"},
};

bool SemEspecieNa(TZuvoTipoCobranca tipo, const char* familia) {
  for (const SemEspecie& s : kSemEspecie)
    if (s.banco == tipo && std::string(s.familia) == familia) return true;
  return false;
}

// The wallets of the sampling that a later output refused while the title was taken: each
// is refused when it is added.
struct CarteiraRecusada {
  TZuvoTipoCobranca banco;
  const char* familia;
  const char* carteira;
};

const CarteiraRecusada kCarteirasRecusadas[] = {
    {TZuvoTipoCobranca::cobCaixaEconomica, "CNAB400", "CS"},    {TZuvoTipoCobranca::cobCaixaSicob, "CNAB400", "XX"},
    {TZuvoTipoCobranca::cobBancoob, "CNAB400", "2"},            {TZuvoTipoCobranca::cobHSBC, "CNAB400", "XYZ"},
    {TZuvoTipoCobranca::cobBancoDoNordeste, "CNAB400", "X"},    {TZuvoTipoCobranca::cobBancoFibra, "CNAB400", "999"},
    {TZuvoTipoCobranca::cobBancoFibra, "CNAB400", "109"},       {TZuvoTipoCobranca::cobBancoFibra, "CNAB400", "1"},
    {TZuvoTipoCobranca::cobBancoIndustrialBrasil, "CNAB400", "999"},
    {TZuvoTipoCobranca::cobBancoIndustrialBrasil, "CNAB400", "109"},
    {TZuvoTipoCobranca::cobBancoABCBrasil, "CNAB400", "300"},
    // Written as "00" in the barcode (23-24) and the record (107-108).
    {TZuvoTipoCobranca::cobBancoC6, "CNAB400", ""},             {TZuvoTipoCobranca::cobBancoPefisa, "CNAB400", ""},
};

// What BOL_NovoTitulo refuses of a layout's own: a kind of document its records have no code for
// (written as "99", "others", or as typed before), and any wallet its barcode or a remittance
// would refuse. Over every layout and family, each refused naming the argument, with the list and
// the earlier title's data as they were; a kind of the layout's table, and a wallet the door
// takes, are taken by the title's data and the remittance too.
TEST_F(EntradaDoHost, KindsAndWalletsABankWouldRejectAreRefusedWhereTheTitleEnters) {
  const char* const especiesErradas[] = {"Duplicata", "XX", "", "  ", "9X"};
  const char* const carteiras[] = {"",    "1",   "2",   "3",   "4",    "5",    "6",    "9",   "09", "11", "12",
                                   "17",  "18",  "19",  "21",  "001",  "101",  "102",  "104", "109", "110", "112",
                                   "121", "157", "175", "201", "300",  "999",  "0101", "RG",  "SR", "CR", "DE",
                                   "CS",  "CSB", "CNR", "D",   "I",    "X",    "XX",   "XYZ", "A"};
  int recusados = 0, aceitos = 0, familias = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    Dados base = ComAjusteDe(tipo, Base());
    if (tipo == TZuvoTipoCobranca::cobBradescoSICOOB) base.cedente.Convenio = "123";
    if (tipo == TZuvoTipoCobranca::cobBancoCECRED) base.cedente.Convenio = "123456";
    if (tipo == TZuvoTipoCobranca::cobBTGPactual) base.cedente.Conta = "1234567";
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      if (Remessa(tipo, familia, base).starts_with("!")) continue;
      ++familias;
      ASSERT_EQ(Prepara(tipo, familia, base), "") << Nome(tipo);
      const std::u16string dadosAntes = Resposta(api::BOL_DadosTitulo(0));
      const auto recusa = [&](const Host::Titulo& t, const std::string& argumento, const std::string& qual) {
        const std::string r = ToUtf8(NovoTituloDireto(t));
        EXPECT_NE(r.find("(" + argumento + ")"), std::string::npos) << Nome(tipo) << " " << familia << " " << qual
                                                                    << ": " << r;
        EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 1) << Nome(tipo) << " " << qual;
        EXPECT_EQ(Resposta(api::BOL_DadosTitulo(0)), dadosAntes) << Nome(tipo) << " " << qual;
        ++recusados;
      };
      // Kinds no bank has, where the family writes one.
      for (const char* especie : especiesErradas) {
        if (SemEspecieNa(tipo, familia)) break;
        Host::Titulo t = base.titulo;
        t.EspecieDoc = especie;
        recusa(t, "pEspecieDoc", std::string("kind \"") + especie + "\"");
      }
      for (const CarteiraRecusada& c : kCarteirasRecusadas) {
        if (c.banco != tipo || std::string(c.familia) != familia) continue;
        Host::Titulo t = base.titulo;
        t.Carteira = c.carteira;
        recusa(t, "pCarteira", std::string("wallet \"") + c.carteira + "\"");
      }
      // Every kind of the layout's table, by its abbreviation in lower case and by its code.
      TZuvoBoleto layout;
      layout.Banco().SetTipoCobranca(tipo);
      const TZuvoLayoutRemessa f =
          std::string(familia) == "CNAB240" ? TZuvoLayoutRemessa::c240 : TZuvoLayoutRemessa::c400;
      for (const TZuvoEspecieDoc& e : layout.Banco().BancoClass().EspeciesDoc(f))
        for (const std::u16string& especie : {LowerCase(std::u16string(e.sigla)), std::u16string(e.codigo)}) {
          Dados d = base;
          d.titulo.EspecieDoc = ToUtf8(especie);
          const std::string remessa = Remessa(tipo, familia, d);
          EXPECT_FALSE(remessa.starts_with("!")) << Nome(tipo) << " " << familia << " kind " << ToUtf8(especie) << ": "
                                                 << remessa.substr(0, 160);
          ++aceitos;
        }
      // One answer per wallet: one the door takes is taken by the title's data and the remittance
      // (HSBC's CNR and 2, collection without registration, get a boleto and no remittance); one
      // it refuses is refused naming the argument.
      for (const char* carteira : carteiras) {
        Dados d = base;
        d.titulo.Carteira = carteira;
        const std::string porta = Prepara(tipo, familia, d);
        if (!porta.empty()) {
          EXPECT_NE(porta.find("(pCarteira)"), std::string::npos)
              << Nome(tipo) << " wallet " << carteira << ": " << porta;
          ++recusados;
          continue;
        }
        ++aceitos;
        const std::u16string dados = Resposta(api::BOL_DadosTitulo(0));
        EXPECT_TRUE(dados.starts_with(u"OK|")) << Nome(tipo) << " " << familia << " wallet " << carteira << ": "
                                               << ToUtf8(dados);
        const bool semRegistro = tipo == TZuvoTipoCobranca::cobHSBC && (std::string(carteira) == "CNR" ||
                                                                        std::string(carteira) == "2");
        const std::string remessa = Remessa(tipo, familia, d);
        if (!semRegistro) {
          EXPECT_FALSE(remessa.starts_with("!")) << Nome(tipo) << " " << familia << " wallet " << carteira << ": "
                                                 << remessa.substr(0, 160);
        }
      }
    }
  }
  EXPECT_GT(familias, 60);
  EXPECT_GT(recusados, 1500);
  EXPECT_GT(aceitos, 1500);
}

// The same titles set one field at a time by a C++ host are refused by every remittance family
// and by printing, before a record or a page is made; the barcode, which is all the title data
// build, refuses the due dates no bank would read as given.
TEST_F(EntradaDoHost, TheSameTitlesAreRefusedThroughTheFacade) {
  int remessas = 0;
  DiretorioTemporario dir;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    const AjusteLayout ajuste = AjusteDe(tipo);
    for (const Errado& e : Errados()) {
      TZuvoBoleto boleto;
      DriverGravador driver;
      boleto.SetZuvoBoletoFC(&driver);
      boleto.Banco().SetTipoCobranca(tipo);
      CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
      boleto.SetDirArqRemessa(dir.U());
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      TituloDoHost(t, ajuste);
      e.fachada(t);
      for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
        boleto.SetLayoutRemessa(familia);
        const std::string resposta = ToUtf8(MensagemDe([&] { boleto.GerarRemessa(1); }));
        EXPECT_TRUE(Recusa(resposta, e.mensagem)) << Nome(tipo) << " " << ToUtf8(EnumName(familia)) << ": " << e.qual
                                                      << ": " << resposta;
        ++remessas;
      }
      EXPECT_TRUE(dir.Entradas().empty()) << Nome(tipo) << ": " << e.qual;
      const std::string impressao = ToUtf8(MensagemDe([&] { boleto.Imprimir(); }));
      EXPECT_TRUE(Recusa(impressao, e.mensagem)) << Nome(tipo) << ": " << e.qual << ": " << impressao;
      EXPECT_TRUE(driver.pedidos.empty()) << Nome(tipo) << ": " << e.qual;
      if (std::string(e.mensagem).starts_with("Vencimento (pVencimento) ") &&
          std::string(e.mensagem).find(" fora d") != std::string::npos) {
        const std::string barras = ToUtf8(MensagemDe([&] { boleto.Banco().MontarCodigoBarras(t); }));
        EXPECT_TRUE(Recusa(barras, e.mensagem)) << Nome(tipo) << ": " << e.qual << ": " << barras;
      }
    }
  }
  EXPECT_GT(remessas, 2000);
}

// The factor carries 08/10/1997 (0001) to 13/10/2049, the last day of the cycle that restarted
// at 1000 on 22/02/2025; within that, a bank reads it in the window around its day. The window's
// ends are taken, by the title data (which build the barcode) and by every remittance family.
TEST_F(EntradaDoHost, TheFactorWindowsEndsAreTaken) {
  int barras = 0, remessas = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    for (const char* data : {"28/12/2015", "06/04/2039"}) {
      Dados d = Base(tipo);
      d.titulo.Vencimento = data;
      d.titulo.DataDocumento = d.titulo.DataProcessamento = "28/12/2015";
      d.titulo.DataMoraJuros = d.titulo.DataMulta = d.titulo.DataDesconto = "30/12/1899";
      if (!DadosDoTitulo(tipo, Base(tipo)).starts_with("!")) {
        ++barras;
        EXPECT_FALSE(DadosDoTitulo(tipo, d).starts_with("!")) << Nome(tipo) << " " << data;
      }
      for (const char* familia : {"CNAB400", "CNAB240"}) {
        if (Remessa(tipo, familia, Base(tipo)).starts_with("!")) continue;
        ++remessas;
        EXPECT_FALSE(Remessa(tipo, familia, d).starts_with("!")) << Nome(tipo) << " " << familia << " " << data;
      }
    }
  }
  EXPECT_GT(barras, 60);
  EXPECT_GT(remessas, 100);
}

// Without a bank the title data and the remittance refuse as printing does, instead of a
// 19-digit "barcode" and a file of a header and a trailer.
TEST_F(EntradaDoHost, NoBankChosenIsRefusedByTitleDataAndRemittance) {
  for (const char* familia : {"CNAB400", "CNAB240"}) {
    DiretorioTemporario dir;
    ASSERT_EQ(Prepara(TZuvoTipoCobranca::cobNenhum, familia, Base(), dir.Caminho()), "");
    EXPECT_EQ(ToUtf8(Resposta(api::BOL_DadosTitulo(0))), kSemBanco) << familia;
    EXPECT_EQ(ToUtf8(Resposta(api::BOL_DadosUltimoTitulo())), kSemBanco) << familia;
    EXPECT_EQ(ToUtf8(Resposta(api::BOL_GerarRemessa(1))), kSemBanco) << familia;
    EXPECT_TRUE(dir.Entradas().empty()) << familia;
  }
}

// The document number is the host's key for the return: where a layout writes it, it is written
// whole or the remittance is refused naming it, never cut ("/01" and "/02" would come back as
// one title). A number of 26 characters fits no field.
TEST_F(EntradaDoHost, DocumentNumberIsWrittenWholeOrRefused) {
  int verificados = 0, recusados = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      if (Remessa(tipo, familia, Base(tipo)).starts_with("!")) continue;
      for (const std::string documento : {"NFX123456/01", "NFX4567890123456789012345Z"}) {
        Dados d = Base(tipo);
        d.titulo.NumeroDocumento = documento;
        const std::string arquivo = Remessa(tipo, familia, d);
        ++verificados;
        if (arquivo.starts_with("!")) {
          ++recusados;
          EXPECT_TRUE(arquivo.starts_with("!Número do documento: o valor " + documento + " não cabe"))
              << Nome(tipo) << " " << familia << ": " << arquivo.substr(0, 140);
          continue;
        }
        EXPECT_FALSE(arquivo.find("NFX") != std::string::npos && arquivo.find(documento) == std::string::npos)
            << Nome(tipo) << " " << familia << ": " << documento << " written cut";
      }
    }
  }
  EXPECT_GT(verificados, 100);
  EXPECT_GT(recusados, 30);
}

// The example: Itaú's 40 columns used to end in "KUBITSCHEK" and lose "1909".
TEST(LogradouroComNumero, TheStreetGivesWayToTheNumber) {
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK", u" ", u"1909", 40),
            u"AVENIDA PRESIDENTE JUSCELINO KUBITS 1909");
  // Blanks where the cut falls go, so the number is not pushed apart from the street's last word.
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"RUA DAS FLORES  AMARELAS", u", ", u"12", 20), u"RUA DAS FLORES, 12");
  // What fits, and a street without a number, are left as they are.
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"Rua A ", u", ", u"10", 40), u"Rua A , 10");
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK X", u" ", u"", 40),
            u"AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK X ");
}

// A street and its house number sharing a field: the street gives way, the number survives in
// every layout that writes the street. CrediSIS cuts a long district and city to its fields.
TEST_F(EntradaDoHost, HouseNumberSurvivesALongStreet) {
  int verificados = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      Dados d = Base(tipo);
      d.titulo.SacadoLogradouro = "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA";
      d.titulo.SacadoNumero = "7319";
      const std::string arquivo = Remessa(tipo, familia, d);
      if (arquivo.starts_with("!")) continue;
      // These records have a field for the street alone and none for the number.
      const bool soLogradouro = (tipo == TZuvoTipoCobranca::cobBanestes && std::string(familia) == "CNAB240") ||
                                (tipo == TZuvoTipoCobranca::cobBS2 && std::string(familia) == "CNAB400");
      if (soLogradouro) continue;
      size_t inicio = 0;
      while (inicio < arquivo.size()) {
        const size_t fim = arquivo.find("\r\n", inicio);
        const std::string linha = arquivo.substr(inicio, fim - inicio);
        const std::string maiusculas = ToUtf8(UpperCase(FromUtf8(linha)));
        if (maiusculas.find("AVENIDA PRESIDENTE") != std::string::npos) {
          ++verificados;
          EXPECT_NE(linha.find("7319"), std::string::npos) << Nome(tipo) << " " << familia << ": " << linha;
        }
        inicio = fim == std::string::npos ? arquivo.size() : fim + 2;
      }
    }
  }
  EXPECT_GT(verificados, 50);

  Dados d = Base();
  d.titulo.SacadoBairro = "JARDIM DAS FLORES DO NORTE X";
  d.titulo.SacadoCidade = "SAO JOSE DOS CAMPOS DO SULX";
  const std::string arquivo = Remessa(TZuvoTipoCobranca::cobCrediSIS, "CNAB400", d);
  ASSERT_FALSE(arquivo.starts_with("!")) << arquivo;
  EXPECT_NE(arquivo.find("JARDIM DAS FLORES DO NORT"), std::string::npos);
  EXPECT_NE(arquivo.find("SAO JOSE DOS CAMPOS DO SU"), std::string::npos);
}

// One answer per wallet, in every layout and every family it writes: a wallet whose barcode the
// layout builds is taken by the remittance of the family the host chose, and one that remittance
// refuses is refused by the barcode too. The wallets are the documented ones of every layout, and
// a few no layout may take as they are: letters, an unknown number, one longer than any wallet.
TEST_F(EntradaDoHost, EachWalletGetsOneAnswer) {
  const char* const carteiras[] = {"1",   "2",   "3",   "4",   "5",   "6",   "9",   "09",  "11",  "12",  "17",
                                   "18",  "19",  "21",  "001", "101", "102", "104", "109", "110", "112", "121",
                                   "157", "175", "201", "999", "0101", "0102", "0201", "RG", "SR", "CR", "DE",
                                   "CS",  "CSB", "CNR", "D",   "I",   "X",   "XX",  "A",   "12345"};
  using enum TZuvoTipoCobranca;
  int comparados = 0, aceitos = 0, recusados = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    Dados base = ComAjusteDe(tipo, Base());
    // What these layouts' barcodes need beyond what AjusteDe gives for their records.
    if (tipo == cobBradescoSICOOB) base.cedente.Convenio = "123";
    if (tipo == cobBancoCECRED) base.cedente.Convenio = "123456";
    if (tipo == cobBTGPactual) base.cedente.Conta = "1234567";
    EXPECT_FALSE(DadosDoTitulo(tipo, base).starts_with("!")) << Nome(tipo) << ": no barcode on its own wallet";
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      if (Remessa(tipo, familia, base).starts_with("!")) continue;
      for (const char* carteira : carteiras) {
        // HSBC's CNR is collection without registration: boletos the bank never receives a file for.
        if (tipo == cobHSBC && (std::string(carteira) == "CNR" || std::string(carteira) == "2")) continue;
        Dados d = base;
        d.titulo.Carteira = carteira;
        const std::string dados = DadosDoTitulo(tipo, d, familia);
        const std::string remessa = Remessa(tipo, familia, d);
        const bool barras = !dados.starts_with("!");
        ++comparados;
        ++(barras ? aceitos : recusados);
        EXPECT_EQ(barras, !remessa.starts_with("!"))
            << Nome(tipo) << " " << familia << " wallet \"" << carteira << "\": barcode "
            << (barras ? "OK" : dados.substr(0, 120)) << " / remittance "
            << (remessa.starts_with("!") ? remessa.substr(0, 120) : "OK");
      }
    }
  }
  EXPECT_GT(comparados, 3000);
  EXPECT_GT(aceitos, 1000);
  EXPECT_GT(recusados, 1000);
}

// Messages that say what to fix. Caixa's blank beneficiary code is told as every layout tells it,
// with the record's columns in a remittance, and a code too long with the 7 digits Caixa's codes
// may have; BTG's blank wallet is named instead of failing an empty number's conversion; an
// empty remittance folder names the argument.
TEST_F(EntradaDoHost, RefusalsNameWhatToFix) {
  using enum TZuvoTipoCobranca;
  Dados caixa = Base();
  caixa.titulo.Carteira = "RG";
  caixa.cedente.CodigoCedente = "";
  EXPECT_EQ(DadosDoTitulo(cobCaixaEconomica, caixa), "!Código do cedente (pCodigoCedente) não informado");
  EXPECT_EQ(Remessa(cobCaixaEconomica, "CNAB400", caixa),
            "!Código do cedente (pCodigoCedente) não informado (posições 31 a 37 do registro)");
  EXPECT_EQ(Remessa(cobCaixaEconomica, "CNAB240", caixa),
            "!Código do cedente (pCodigoCedente) não informado (posições 59 a 65 do registro)");
  caixa.cedente.CodigoCedente = "12345678";
  EXPECT_EQ(DadosDoTitulo(cobCaixaEconomica, caixa),
            "!Código do cedente (pCodigoCedente) \"12345678\" inválido para a Caixa: informe até 7 dígitos");

  Dados btg = Base();
  btg.cedente.Conta = "1234567";
  btg.titulo.Carteira = "";
  EXPECT_EQ(DadosDoTitulo(cobBTGPactual, btg, "CNAB240"), "!Carteira (pCarteira) não informada");
  EXPECT_EQ(Remessa(cobBTGPactual, "CNAB240", btg), "!Carteira (pCarteira) não informada");

  ASSERT_EQ(Prepara(cobItau, "CNAB400", Base(), ""), "");
  EXPECT_EQ(ToUtf8(Resposta(api::BOL_GerarRemessa(1))),
            "Diretório do arquivo de remessa (pDirArqRemessa de BOL_Boleto) não informado");

  // Seven dates in one call: the one that is not a date is named.
  Dados semData = Base();
  semData.titulo.DataDesconto = "";
  EXPECT_EQ(Prepara(cobItau, "CNAB400", semData), "!pDataDesconto: '' is not a valid date (dd/mm/yyyy)");
  semData = Base();
  semData.titulo.Vencimento = "31/02/2024";
  EXPECT_EQ(Prepara(cobItau, "CNAB400", semData), "!pVencimento: '31/02/2024' is not a valid date (dd/mm/yyyy)");
}

// A title the host added has not been to the bank: its data answer no occurrence (field 10 "0",
// fields 11 and 12 empty), where the bank's code of a remittance instruction read as the bank's
// "02-Entrada Confirmada" in every layout.
TEST_F(EntradaDoHost, ATitleNeverSentAnswersNoOccurrence) {
  int verificados = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    const std::string dados = DadosDoTitulo(tipo, Base());
    if (dados.starts_with("!")) continue;
    const std::vector<std::u16string> campos = Campos(FromUtf8(dados));
    ASSERT_EQ(campos.size(), 18u) << Nome(tipo);
    EXPECT_EQ(campos[10], u"0") << Nome(tipo);
    EXPECT_EQ(campos[11], u"") << Nome(tipo);
    EXPECT_EQ(campos[12], u"") << Nome(tipo);
    ++verificados;
  }
  EXPECT_GT(verificados, 30);
}

// Caixa's 7-digit beneficiary codes (since 2020, from 1100000) through the exports, which set no
// layout version: the barcode carries the code itself, with no check digit of its own.
TEST_F(EntradaDoHost, CaixaSevenDigitBeneficiaryCode) {
  Dados d = Base();
  d.cedente.CodigoCedente = "1100123";
  d.titulo.Carteira = "RG";
  d.titulo.NossoNumero = "1";
  const std::vector<std::u16string> campos = Campos(FromUtf8(DadosDoTitulo(TZuvoTipoCobranca::cobCaixaEconomica, d)));
  ASSERT_GE(campos.size(), 6u) << ToUtf8(campos[0]);
  EXPECT_EQ(campos[5].substr(19, 24), u"110012300010004000000001");
  for (const char* familia : {"CNAB400", "CNAB240"})
    EXPECT_NE(Remessa(TZuvoTipoCobranca::cobCaixaEconomica, familia, d).find("1100123"), std::string::npos) << familia;
}

// A kind of inscription a C++ host sets after the beneficiary's document contradicts it: no
// remittance writes it beside the document (Itaú's 400 wrote kind 1 beside a CNPJ at 2-3,
// Amazônia's 240 at 18), each refuses it naming both, and leaves no file.
TEST_F(EntradaDoHost, NoRemittanceWritesABeneficiaryKindThatContradictsItsDocument) {
  int remessas = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    const Dados base = ComAjusteDe(tipo, Base());
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      if (Remessa(tipo, familia, base).starts_with("!")) continue;
      DiretorioTemporario dir;
      ASSERT_EQ(Prepara(tipo, familia, base, dir.Caminho()), "") << Nome(tipo);
      Initialize().Boleto->Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
      EXPECT_EQ(ToUtf8(Resposta(api::BOL_GerarRemessa(1))),
                "Tipo de inscrição do cedente (pTipoInscricao) pFisica contradiz o CNPJ/CPF do cedente (pCNPJCPF) "
                "\"11.222.333/0001-81\", que é um CNPJ: informe-os juntos")
          << Nome(tipo) << " " << familia;
      EXPECT_TRUE(dir.Entradas().empty()) << Nome(tipo) << " " << familia;
      ++remessas;
    }
  }
  EXPECT_GT(remessas, 60);
}

// Santander's barcode carries the beneficiary's modality (23-25) where its records carry the title's
// wallet: a modality naming another of the bank's wallets gave a boleto of one wallet and a
// registration of another. The pair is refused, naming both; the bank's older numbers (4 is 102,
// 5 is 101, 6 is 201) are the same wallets.
TEST_F(EntradaDoHost, SantanderWalletAndModalityNameOneWallet) {
  for (const char* familia : {"CNAB400", "CNAB240"}) {
    for (const auto& [modalidade, carteira, aceita] :
         {std::tuple{"101", "201", false}, std::tuple{"101", "102", false}, std::tuple{"201", "5", false},
          std::tuple{"102", "4", true}, std::tuple{"101", "101", true}, std::tuple{"201", "6", true}}) {
      Dados d = Base();
      d.cedente.CodigoCedente = "1234567";
      d.cedente.Modalidade = modalidade;
      d.titulo.Carteira = carteira;
      const std::string r = Prepara(TZuvoTipoCobranca::cobSantander, familia, d);
      if (aceita) {
        EXPECT_EQ(r, "") << modalidade << "/" << carteira;
        EXPECT_FALSE(Remessa(TZuvoTipoCobranca::cobSantander, familia, d).starts_with("!"))
            << modalidade << "/" << carteira;
      } else {
        EXPECT_TRUE(r.starts_with("!Carteira (pCarteira) \"")) << r;
        EXPECT_NE(r.find("\" e modalidade do cedente (pModalidade) \"" + std::string(modalidade) + "\" não conferem"),
                  std::string::npos)
            << r;
      }
    }
  }
  // The example in full.
  Dados d = Base();
  d.cedente.CodigoCedente = "1234567";
  d.cedente.Modalidade = "101";
  d.titulo.Carteira = "201";
  EXPECT_EQ(Prepara(TZuvoTipoCobranca::cobSantander, "CNAB400", d),
            "!Carteira (pCarteira) \"201\" e modalidade do cedente (pModalidade) \"101\" não conferem: o código de "
            "barras do BANCO SANTANDER leva a modalidade 101 e o registro a carteira 201");
}

// Santander: one check digit over the whole 12-digit nosso número, whichever family is chosen.
// 123456789012 weighs 272 (weights 2 to 9 from the right), remainder 8, digit 3.
TEST_F(EntradaDoHost, SantanderOneCheckDigitInEveryFamily) {
  Dados d = Base();
  d.cedente.CodigoCedente = "1234567";
  d.cedente.Modalidade = "101";
  d.titulo.Carteira = "101";
  d.titulo.NossoNumero = "123456789012";
  for (const char* familia : {"CNAB400", "CNAB240"}) {
    ASSERT_EQ(Prepara(TZuvoTipoCobranca::cobSantander, familia, d), "") << familia;
    const std::vector<std::u16string> campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_GE(campos.size(), 9u) << familia;
    EXPECT_EQ(campos[5].substr(27, 13), u"1234567890123") << familia;
    EXPECT_EQ(campos[8], u"123456789012 3") << familia;
  }
  const std::string cnab240 = Remessa(TZuvoTipoCobranca::cobSantander, "CNAB240", d);
  EXPECT_NE(cnab240.find("1234567890123"), std::string::npos);
}

}  // namespace
