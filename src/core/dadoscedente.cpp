#include "core/dadoscedente.h"

#include "core/banco.h"
#include "core/boleto.h"
#include "core/caracteres_registro.h"
#include "core/cedente.h"
#include "core/checartitulo.h"
#include "core/registro.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

namespace {

enum Dado : unsigned {
  dcAgencia = 1,
  dcConta = 2,
  dcCodigoCedente = 4,
  dcConvenio = 8,
  dcModalidade = 16,
  // For a remittance: the records carry the agency and account that are given (blank or not) in
  // forms of the layout's own, which do not go through the records' digits-only writer.
  dcDigitosAgenciaConta = 32,
  dcCodigoTransmissao = 64,
};

constexpr unsigned A = dcAgencia, C = dcConta, AC = dcAgencia | dcConta, Cod = dcCodigoCedente,
                   Conv = dcConvenio, Mod = dcModalidade, Dig = dcDigitosAgenciaConta;

// What each layout's barcode carries of the beneficiary with no value of its own for it when it is
// missing, by the kind that selects the layout, and which remittances take the agency and account
// in forms of their own. A datum a layout fills by itself when the host leaves it blank (a default
// modality or agency its bank documents) is not listed, nor one whose blank the layout refuses.
struct DadosCarregados {
  TZuvoTipoCobranca tipo;
  unsigned codigoBarras, cnab400, cnab240;
};

constexpr DadosCarregados kDadosCarregados[] = {
    {TZuvoTipoCobranca::cobBancoDoBrasil, 0, Dig, 0},
    {TZuvoTipoCobranca::cobSantander, Cod | Mod, Dig, 0},
    {TZuvoTipoCobranca::cobCaixaEconomica, Cod, 0, 0},
    {TZuvoTipoCobranca::cobCaixaSicob, A | Cod, Dig, Dig},
    {TZuvoTipoCobranca::cobBradesco, AC, 0, 0},
    {TZuvoTipoCobranca::cobItau, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoMercantil, A | Cod, Dig, 0},
    {TZuvoTipoCobranca::cobSicred, Cod, 0, 0},
    {TZuvoTipoCobranca::cobBancoob, A | Cod | Mod, Dig, 0},
    {TZuvoTipoCobranca::cobBanrisul, A | Cod, Dig, Dig},
    {TZuvoTipoCobranca::cobBanestes, C, 0, 0},
    {TZuvoTipoCobranca::cobHSBC, Conv, 0, 0},
    {TZuvoTipoCobranca::cobBancoDoNordeste, AC, 0, 0},
    {TZuvoTipoCobranca::cobBRB, AC, 0, 0},
    {TZuvoTipoCobranca::cobBradescoSICOOB, AC | Conv, 0, 0},
    {TZuvoTipoCobranca::cobBancoSafra, AC, 0, 0},
    {TZuvoTipoCobranca::cobSafraBradesco, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoCECRED, Conv, 0, 0},
    {TZuvoTipoCobranca::cobUniprime, AC, 0, 0},
    {TZuvoTipoCobranca::cobUnicredRS, AC, 0, 0},
    {TZuvoTipoCobranca::cobBanese, C, Dig, 0},
    {TZuvoTipoCobranca::cobCrediSIS, A | Conv, Dig, 0},
    {TZuvoTipoCobranca::cobUnicredES, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoCresolSCRS, AC, 0, 0},
    {TZuvoTipoCobranca::cobCitiBank, C, 0, 0},
    {TZuvoTipoCobranca::cobBancoABCBrasil, A, Dig, Dig},
    {TZuvoTipoCobranca::cobDaycoval, A, 0, 0},
    {TZuvoTipoCobranca::cobUniprimeNortePR, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoPine, A, Dig, 0},
    {TZuvoTipoCobranca::cobBancoPineBradesco, AC, 0, 0},
    {TZuvoTipoCobranca::cobUnicredSC, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoAlfa, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoDoBrasilAPI, 0, Dig, 0},
    {TZuvoTipoCobranca::cobBancoDoBrasilWS, 0, Dig, 0},
    {TZuvoTipoCobranca::cobBancoCresol, AC, 0, 0},
    {TZuvoTipoCobranca::cobMoneyPlus, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoC6, Cod, 0, 0},
    {TZuvoTipoCobranca::cobBancoRendimento, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoInter, A | Cod, 0, 0},
    {TZuvoTipoCobranca::cobBancoSofisaSantander, Cod | Mod, 0, 0},
    {TZuvoTipoCobranca::cobBS2, Cod, 0, 0},
    {TZuvoTipoCobranca::cobPenseBankAPI, 0, Dig, 0},
    {TZuvoTipoCobranca::cobBancoOriginal, A, 0, 0},
    {TZuvoTipoCobranca::cobBancoPefisa, Cod, 0, 0},
    {TZuvoTipoCobranca::cobBancoFibra, A, Dig, 0},
    {TZuvoTipoCobranca::cobBancoSofisaItau, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoIndustrialBrasil, A, Dig, 0},
    {TZuvoTipoCobranca::cobBancoAthenaBradesco, AC, 0, 0},
};

// What each layout's remittance records carry of the beneficiary in the columns by which the bank
// knows whose titles they are, with no value of their own for it when it is missing: the columns of
// the first record that carries it, named in the refusal (Sicredi's and SICOOB's CNAB 240 carry the
// code only in the check digit of the nosso número: its columns). The agency and account are refused
// by the required-data checks every layout makes before any remittance.
struct DadoNaRemessa {
  TZuvoTipoCobranca tipo;
  TZuvoLayoutRemessa layout;
  Dado dado;
  int ini, fim;
};

constexpr TZuvoLayoutRemessa R400 = TZuvoLayoutRemessa::c400, R240 = TZuvoLayoutRemessa::c240;
using enum TZuvoTipoCobranca;

constexpr DadoNaRemessa kDadosNaRemessa[] = {
    {cobSantander, R400, dcCodigoTransmissao, 27, 46},
    {cobSantander, R240, dcCodigoTransmissao, 33, 47},
    {cobCaixaEconomica, R400, dcCodigoCedente, 31, 37},
    {cobCaixaEconomica, R240, dcCodigoCedente, 59, 65},
    {cobCaixaSicob, R400, dcCodigoCedente, 27, 42},
    {cobCaixaSicob, R240, dcCodigoCedente, 37, 47},
    {cobBradesco, R400, dcCodigoCedente, 27, 46},
    {cobBradesco, R240, dcConvenio, 33, 52},
    {cobBradescoSICOOB, R400, dcCodigoCedente, 40, 46},
    {cobBradescoSICOOB, R400, dcConvenio, 71, 81},
    {cobBancoMercantil, R400, dcCodigoCedente, 29, 37},
    {cobSicred, R400, dcCodigoCedente, 27, 31},
    {cobSicred, R240, dcCodigoCedente, 38, 57},
    {cobBancoob, R400, dcCodigoCedente, 32, 40},
    {cobBancoob, R400, dcModalidade, 107, 108},
    {cobBancoob, R240, dcCodigoCedente, 38, 47},
    {cobBanrisul, R400, dcCodigoCedente, 27, 39},
    {cobBanrisul, R240, dcConvenio, 33, 45},
    {cobHSBC, R400, dcConvenio, 63, 67},
    {cobBicBanco, R400, dcCodigoTransmissao, 27, 36},
    {cobBancoSafra, R240, dcCodigoCedente, 33, 52},
    {cobSafraBradesco, R400, dcCodigoCedente, 27, 40},
    {cobBancoCECRED, R400, dcConvenio, 130, 136},
    {cobBancoCECRED, R240, dcConvenio, 33, 52},
    {cobBancoDoBrasilSICOOB, R240, dcCodigoTransmissao, 23, 29},
    {cobUniprime, R400, dcCodigoCedente, 27, 46},
    {cobUnicredRS, R400, dcCodigoCedente, 27, 46},
    {cobUnicredRS, R240, dcConvenio, 33, 52},
    {cobBanese, R240, dcConvenio, 33, 52},
    {cobCrediSIS, R400, dcConvenio, 130, 136},
    {cobCrediSIS, R240, dcConvenio, 33, 52},
    {cobUnicredES, R400, dcCodigoCedente, 27, 46},
    {cobUnicredES, R240, dcCodigoCedente, 59, 72},
    {cobBancoCresolSCRS, R400, dcConvenio, 27, 46},
    {cobCitiBank, R240, dcCodigoCedente, 33, 52},
    {cobBancoABCBrasil, R400, dcCodigoTransmissao, 27, 46},
    {cobBancoABCBrasil, R240, dcConvenio, 33, 52},
    {cobDaycoval, R400, dcCodigoCedente, 27, 46},
    {cobUniprimeNortePR, R400, dcCodigoCedente, 27, 46},
    {cobBancoPine, R400, dcCodigoCedente, 27, 46},
    {cobBancoPineBradesco, R400, dcCodigoCedente, 27, 46},
    {cobUnicredSC, R400, dcCodigoCedente, 27, 46},
    {cobUnicredSC, R240, dcConvenio, 33, 52},
    {cobBancoAlfa, R400, dcCodigoCedente, 27, 46},
    {cobBancoCresol, R400, dcConvenio, 27, 46},
    {cobBancoCresol, R240, dcConvenio, 33, 52},
    {cobMoneyPlus, R400, dcCodigoCedente, 27, 46},
    {cobMoneyPlus, R240, dcConvenio, 33, 52},
    {cobBancoC6, R400, dcCodigoCedente, 27, 38},
    {cobBancoRendimento, R400, dcCodigoCedente, 27, 40},
    {cobBancoSofisaSantander, R400, dcCodigoTransmissao, 27, 46},
    {cobBS2, R400, dcCodigoCedente, 71, 80},
    {cobBTGPactual, R240, dcConvenio, 33, 52},
    {cobBancoVotorantim, R400, dcConvenio, 20, 29},
    {cobBancoPefisa, R400, dcCodigoCedente, 27, 38},
    {cobBancoPefisa, R400, dcCodigoTransmissao, 18, 37},
    {cobBancoFibra, R400, dcCodigoCedente, 27, 46},
    {cobBancoSofisaItau, R400, dcCodigoTransmissao, 27, 46},
    {cobBancoIndustrialBrasil, R400, dcCodigoCedente, 27, 46},
    {cobBancoAthenaBradesco, R400, dcCodigoCedente, 27, 46},
    {cobBancoAthenaBradesco, R240, dcConvenio, 33, 52},
};

// Where each layout's remittance writes the agency and the account whole, in the first record that
// carries them (0: nowhere, or only inside a check digit): named when either is missing or holds
// anything but digits.
struct AgenciaContaNaRemessa {
  TZuvoTipoCobranca tipo;
  TZuvoLayoutRemessa layout;
  int agenciaIni, agenciaFim, contaIni, contaFim;
};

constexpr AgenciaContaNaRemessa kAgenciaContaNaRemessa[] = {
    {cobBancoDoBrasil, R400, 27, 30, 32, 39},
    {cobBancoDoBrasil, R240, 53, 57, 59, 70},
    {cobSantander, R240, 18, 21, 23, 31},
    {cobCaixaEconomica, R400, 27, 30, 0, 0},
    {cobCaixaEconomica, R240, 53, 57, 0, 0},
    {cobCaixaSicob, R400, 27, 42, 0, 0},
    {cobCaixaSicob, R240, 33, 36, 0, 0},
    {cobBradesco, R400, 25, 29, 30, 36},
    {cobBradesco, R240, 53, 57, 59, 70},
    {cobBradescoSICOOB, R400, 27, 39, 0, 0},
    {cobItau, R400, 27, 30, 33, 37},
    {cobItau, R240, 53, 57, 59, 70},
    {cobBancoMercantil, R400, 27, 30, 0, 0},
    {cobSicred, R240, 53, 57, 59, 70},
    {cobBancoob, R400, 27, 30, 23, 30},
    {cobBancoob, R240, 54, 57, 59, 70},
    {cobBanrisul, R400, 27, 39, 0, 0},
    {cobBanrisul, R240, 54, 57, 59, 70},
    {cobBanestes, R400, 0, 0, 27, 37},
    {cobBanestes, R240, 0, 0, 59, 70},
    {cobHSBC, R400, 28, 31, 38, 44},
    {cobBancoDoNordeste, R400, 27, 30, 33, 39},
    {cobBRB, R400, 10, 12, 13, 18},
    {cobBancoSafra, R400, 27, 31, 32, 39},
    {cobBancoSafra, R240, 53, 57, 59, 70},
    {cobSafraBradesco, R400, 143, 146, 0, 0},
    {cobBancoCECRED, R400, 27, 30, 32, 39},
    {cobBancoCECRED, R240, 53, 57, 59, 70},
    {cobBancoDaAmazonia, R240, 53, 57, 59, 70},
    {cobBancoDoBrasilSICOOB, R240, 19, 22, 30, 40},
    {cobUniprime, R400, 25, 29, 30, 36},
    {cobUnicredRS, R400, 2, 6, 8, 19},
    {cobUnicredRS, R240, 53, 57, 24, 35},
    {cobBanese, R400, 0, 0, 27, 37},
    {cobBanese, R240, 53, 57, 59, 70},
    {cobCrediSIS, R400, 27, 30, 32, 39},
    {cobCrediSIS, R240, 53, 57, 59, 70},
    {cobUnicredES, R400, 2, 6, 8, 19},
    {cobUnicredES, R240, 53, 57, 60, 72},
    {cobBancoCresolSCRS, R400, 25, 29, 30, 36},
    {cobCitiBank, R240, 0, 0, 59, 70},
    {cobUniprimeNortePR, R400, 25, 29, 30, 36},
    {cobUnicredSC, R400, 26, 29, 30, 36},
    {cobUnicredSC, R240, 53, 57, 24, 35},
    {cobBancoAlfa, R400, 25, 29, 30, 36},
    {cobBancoDoBrasilAPI, R400, 27, 30, 32, 39},
    {cobBancoDoBrasilAPI, R240, 53, 57, 59, 70},
    {cobBancoDoBrasilWS, R400, 27, 30, 32, 39},
    {cobBancoDoBrasilWS, R240, 53, 57, 59, 70},
    {cobBancoCresol, R400, 25, 29, 30, 36},
    {cobBancoCresol, R240, 53, 57, 59, 70},
    {cobMoneyPlus, R400, 25, 29, 30, 36},
    {cobMoneyPlus, R240, 53, 57, 59, 70},
    {cobBancoC6, R400, 0, 0, 109, 120},
    {cobBancoInter, R400, 0, 0, 28, 37},
    {cobPenseBankAPI, R400, 27, 30, 32, 39},
    {cobPenseBankAPI, R240, 53, 57, 59, 70},
    {cobBTGPactual, R240, 53, 57, 59, 70},
    {cobBancoVotorantim, R400, 110, 114, 0, 0},
    {cobBancoAthenaBradesco, R400, 25, 29, 30, 36},
    {cobBancoAthenaBradesco, R240, 53, 57, 59, 70},
};

// The layouts whose bank gives the beneficiary's agency or account check digit as a number: its
// manual types every remittance column that carries the digit as numeric (9), or its barcode, which
// holds only digits, carries it. Every other layout's digit may be a letter, as its bank computes
// it (Bradesco's P, Banco do Brasil's X), and is written as it is wherever it goes.
struct DigitosNumericos {
  TZuvoTipoCobranca tipo;
  bool agencia, conta;
};

constexpr DigitosNumericos kDigitosNumericos[] = {
    {cobSantander, true, true},
    {cobCaixaSicob, true, false},
    {cobItau, false, true},
    {cobSicred, true, true},
    {cobBancoob, true, false},
    {cobBanrisul, false, true},
    {cobBanestes, false, true},
    {cobHSBC, false, true},
    {cobBancoDoNordeste, false, true},
    {cobBRB, false, true},
    {cobBradescoSICOOB, true, false},
    {cobBancoSafra, false, true},
    {cobSafraBradesco, true, false},
    {cobBancoCECRED, false, true},
    {cobBancoDaAmazonia, true, false},
    {cobBancoDoBrasilSICOOB, false, true},
    {cobUnicredRS, false, true},
    {cobBanese, true, true},
    {cobCrediSIS, true, false},
    {cobUnicredES, false, true},
    {cobCitiBank, false, true},
    {cobBancoAlfa, false, true},
    {cobBancoInter, false, true},
    {cobBancoSofisaItau, false, true},
};

// A check digit is a numeral, or a letter where the bank's digit may be one; anything else (a
// blank inside it, punctuation, an accented letter, a full-width digit) is no digit of any bank.
void ChecarDigito(const std::u16string& digito, bool numerico, std::u16string_view nome) {
  const std::u16string texto = Trim(digito);
  for (const char16_t ch : texto) {
    if (CharIsNum(ch) || (!numerico && CharIsAlpha(ch))) continue;
    throw Exception(Format(numerico ? u"%s \"%s\" inválido: deve ser um algarismo"
                                    : u"%s \"%s\" inválido: deve ser um algarismo ou uma letra",
                           {nome, digito}));
  }
}

struct Colunas {
  int ini = 0, fim = 0;
};

Colunas ColunasDe(TZuvoTipoCobranca tipo, TZuvoLayoutRemessa layout, Dado dado) {
  for (const AgenciaContaNaRemessa& r : kAgenciaContaNaRemessa)
    if (r.tipo == tipo && r.layout == layout)
      return dado == dcAgencia ? Colunas{r.agenciaIni, r.agenciaFim} : Colunas{r.contaIni, r.contaFim};
  return {};
}

std::u16string NasColunas(std::u16string_view mensagem, Colunas col) {
  if (col.ini == 0) return std::u16string(mensagem);
  return Format(u"%s (posições %d a %d do registro)", {mensagem, col.ini, col.fim});
}

const DadosCarregados* DadosDo(TZuvoTipoCobranca tipo) {
  for (const DadosCarregados& d : kDadosCarregados)
    if (d.tipo == tipo) return &d;
  return nullptr;
}

const std::u16string& ValorDe(const TZuvoCedente& c, Dado dado) {
  switch (dado) {
    case dcAgencia: return c.Agencia();
    case dcConta: return c.Conta();
    case dcCodigoCedente: return c.CodigoCedente();
    case dcConvenio: return c.Convenio();
    case dcModalidade: return c.Modalidade();
    default: return c.CodigoTransmissao();
  }
}

std::u16string FaltaDe(Dado dado) {
  switch (dado) {
    case dcAgencia: return u"Agência do cedente (pAgencia) não informada";
    case dcConta: return u"Conta do cedente (pConta) não informada";
    case dcCodigoCedente: return u"Código do cedente (pCodigoCedente) não informado";
    case dcConvenio: return u"Convênio do cedente (pConvenio) não informado";
    case dcModalidade: return u"Modalidade do cedente (pModalidade) não informada";
    default: return u"Código de transmissão do cedente (pCodigoTransmissao) não informado";
  }
}

// Blanks count as missing: a bank reads them as zeros all the same.
bool Falta(const TZuvoCedente& c, Dado dado) { return Trim(ValorDe(c, dado)).empty(); }

void Checar(const TZuvoCedente& c, unsigned dados) {
  for (Dado dado : {dcAgencia, dcConta, dcCodigoCedente, dcConvenio, dcModalidade})
    if ((dados & dado) && Falta(c, dado)) throw Exception(ZuvoStr(FaltaDe(dado)));
}

// Where the records of the layouts that carry the agency or the account only inside a check digit,
// or in a part of their own, take it: named by a refusal, which has no columns of the value's own.
struct DentroDoRegistro {
  TZuvoTipoCobranca tipo;
  TZuvoLayoutRemessa layout;
  Dado dado;
  const char16_t* onde;
};

constexpr DentroDoRegistro kDentroDoRegistro[] = {
    {cobBancoABCBrasil, R400, dcAgencia, u"entra no dígito do nosso número, posição 70 do registro"},
    {cobBancoABCBrasil, R400, dcConta, u"seu último algarismo vai à posição 384 do registro"},
    {cobBancoABCBrasil, R240, dcAgencia, u"entra no dígito do nosso número, posição 57 do segmento P"},
    {cobBancoPine, R400, dcAgencia, u"entra no dígito do nosso número, posição 73 do registro"},
    {cobBancoFibra, R400, dcAgencia, u"entra no dígito do nosso número, posição 73 do registro"},
    {cobBancoIndustrialBrasil, R400, dcAgencia, u"entra no dígito do nosso número, posição 73 do registro"},
};

// For the layouts whose records take the agency and account in forms of their own: refused
// before the file is written, naming the argument and where the records take it.
void SoDigitosNaRemessa(const std::u16string& texto, std::u16string_view nome, TZuvoTipoCobranca tipo,
                        TZuvoLayoutRemessa layout, Dado dado) {
  std::u16string onde;
  for (const DentroDoRegistro& d : kDentroDoRegistro)
    if (d.tipo == tipo && d.layout == layout && d.dado == dado) onde = u" (" + std::u16string(d.onde) + u")";
  const std::u16string prefixo = std::u16string(nome) + u": o valor ";
  for (char16_t ch : texto)
    if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'))
      throw Exception(Format(u"%s%s tem letras e não pode ser gravado na remessa%s, que só aceita dígitos",
                             {prefixo, texto, onde}));
  for (char16_t ch : texto)
    if (ch < u'0' || ch > u'9')
      throw Exception(Format(u"%s%s não é só de dígitos e não pode ser gravado na remessa%s", {prefixo, texto, onde}));
}

}  // namespace

void ChecarDigitosCedente(TZuvoBoleto& ABoleto) {
  const TZuvoTipoCobranca tipo = ABoleto.Banco().TipoCobranca();
  DigitosNumericos numericos{tipo, false, false};
  for (const DigitosNumericos& d : kDigitosNumericos)
    if (d.tipo == tipo) numericos = d;
  const TZuvoCedente& c = ABoleto.Cedente();
  ChecarDigito(c.AgenciaDigito(), numericos.agencia, u"Dígito da agência (pAgenciaDigito)");
  ChecarDigito(c.ContaDigito(), numericos.conta, u"Dígito da conta (pContaDigito)");
  const struct {
    const std::u16string& valor;
    const char16_t* nome;
  } codigos[] = {{c.Agencia(), u"Agência (pAgencia)"},
                 {c.Conta(), u"Conta (pConta)"},
                 {c.CodigoCedente(), u"Código do cedente (pCodigoCedente)"},
                 {c.Convenio(), u"Convênio (pConvenio)"},
                 {c.Modalidade(), u"Modalidade (pModalidade)"},
                 {c.CodigoTransmissao(), u"Código de transmissão (pCodigoTransmissao)"},
                 {c.Operacao(), u"Operação (Operacao)"}};
  for (const auto& codigo : codigos) ChecarCaracteresDeCodigo(codigo.valor, codigo.nome);
  ChecarCodigoDoHost(c.CEP(), u"CEP do cedente (pCEP)", true);
  ChecarCaracteresDoCedente(c);
}

namespace {

// Runs the checks unless they passed under the component's configuration as it is (the layout and
// its settings, the family, the beneficiary's content); only a success is kept, so a refusal is
// always told again.
// `serial` is the component's, read by the caller.
template <class Checagem>
void ConferirCedente(uint64_t serial, uint64_t& conferido, Checagem checar) {
  if (conferido == serial) return;
  checar();
  conferido = serial;
}

}  // namespace

void ChecarDadosCedenteCodigoBarras(TZuvoBoleto& ABoleto) {
  ChecarDadosCedenteCodigoBarras(ABoleto, ABoleto.SerialConferencia());
}

void ChecarDadosCedenteCodigoBarras(TZuvoBoleto& ABoleto, uint64_t serial) {
  ConferirCedente(serial, ABoleto.Cedente().ConferidoCodigoBarras(), [&] {
    ChecarDigitosCedente(ABoleto);
    const DadosCarregados* d = DadosDo(ABoleto.Banco().TipoCobranca());
    if (!d) return;
    const TZuvoCedente& c = ABoleto.Cedente();
    Checar(c, d->codigoBarras);
    if (d->codigoBarras & dcAgencia) SoDigitosNoCodigoBarras(c.Agencia(), u"Agência");
    if (d->codigoBarras & dcConta) SoDigitosNoCodigoBarras(c.Conta(), u"Conta");
  });
}

void ChecarDadosCedenteImpressos(TZuvoBoleto& ABoleto) {
  ChecarDadosCedenteImpressos(ABoleto, ABoleto.SerialConferencia());
}

void ChecarDadosCedenteImpressos(TZuvoBoleto& ABoleto, uint64_t serial) {
  ConferirCedente(serial, ABoleto.Cedente().ConferidoImpressos(), [&] {
    ABoleto.ChecarDadosObrigatorios();
    ChecarDadosCedenteCodigoBarras(ABoleto, serial);
    if (Trim(ABoleto.Cedente().CNPJCPF()).empty())
      throw Exception(u"CNPJ/CPF do cedente (pCNPJCPF) não informado");
  });
}

void ChecarInscricaoCedente(const TZuvoCedente& Cedente) {
  const size_t tam = DocumentoLimpo(Cedente.CNPJCPF()).size();
  const bool cpf = Cedente.TipoInscricao() == TZuvoPessoa::pFisica;
  if ((tam != 11 && tam != 14) || tam == (cpf ? 11u : 14u)) return;
  throw Exception(Format(u"Tipo de inscrição do cedente (pTipoInscricao) %s contradiz o CNPJ/CPF do cedente (pCNPJCPF) "
                         u"\"%s\", que é um %s: informe-os juntos",
                         {EnumNameView(Cedente.TipoInscricao()), Cedente.CNPJCPF(),
                          std::u16string(tam == 11 ? u"CPF" : u"CNPJ")}));
}

void ChecarDadosCedenteRemessa(TZuvoBoleto& ABoleto, TZuvoLayoutRemessa Layout) {
  const TZuvoTipoCobranca tipo = ABoleto.Banco().TipoCobranca();
  const TZuvoCedente& c = ABoleto.Cedente();
  // The layout's required data first, in their order; a missing agency or account is told with the
  // columns the records would have given it.
  try {
    ABoleto.ChecarDadosObrigatorios();
  } catch (const Exception& e) {
    for (Dado dado : {dcAgencia, dcConta})
      if (e.Message() == FaltaDe(dado)) throw Exception(NasColunas(e.Message(), ColunasDe(tipo, Layout, dado)));
    throw;
  }
  ChecarInscricaoCedente(c);
  // A check digit is refused as itself, before a record that writes it beside its agency or
  // account names the pair.
  ChecarDigitosCedente(ABoleto);
  for (const DadoNaRemessa& r : kDadosNaRemessa)
    if (r.tipo == tipo && r.layout == Layout && Falta(c, r.dado))
      throw Exception(NasColunas(FaltaDe(r.dado), {r.ini, r.fim}));
  const DadosCarregados* d = DadosDo(tipo);
  if (!d) return;
  const unsigned dados = Layout == TZuvoLayoutRemessa::c240 ? d->cnab240 : d->cnab400;
  if (dados & dcDigitosAgenciaConta) {
    const struct {
      Dado dado;
      const std::u16string& valor;
      const char16_t* nome;
      const char16_t* argumento;
    } campos[] = {{dcAgencia, c.Agencia(), u"Agência", u"Agência (pAgencia)"},
                  {dcConta, c.Conta(), u"Conta", u"Conta (pConta)"}};
    for (const auto& campo : campos) {
      const Colunas col = ColunasDe(tipo, Layout, campo.dado);
      if (col.ini > 0)
        SoDigitosNoRegistro(campo.valor, campo.nome, col.ini, col.fim);
      else
        SoDigitosNaRemessa(campo.valor, campo.argumento, tipo, Layout, campo.dado);
    }
  }
}

}  // namespace tavro
