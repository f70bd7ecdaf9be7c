#include "core/dadoscedente.h"

#include "core/banco.h"
#include "core/boleto.h"
#include "core/cedente.h"
#include "core/registro.h"
#include "util/text.h"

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
    {TZuvoTipoCobranca::cobBanese, C, 0, 0},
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
    {TZuvoTipoCobranca::cobBancoFibra, A, 0, 0},
    {TZuvoTipoCobranca::cobBancoSofisaItau, AC, 0, 0},
    {TZuvoTipoCobranca::cobBancoIndustrialBrasil, A, Dig, 0},
    {TZuvoTipoCobranca::cobBancoAthenaBradesco, AC, 0, 0},
};

const DadosCarregados* DadosDo(TZuvoTipoCobranca tipo) {
  for (const DadosCarregados& d : kDadosCarregados)
    if (d.tipo == tipo) return &d;
  return nullptr;
}

void Checar(const TZuvoCedente& c, unsigned dados) {
  // Blanks count as missing: a bank reads them as zeros all the same.
  const auto falta = [](const std::u16string& v) { return Trim(v).empty(); };
  if ((dados & dcAgencia) && falta(c.Agencia())) throw Exception(ZuvoStr(u"Agência não informada"));
  if ((dados & dcConta) && falta(c.Conta())) throw Exception(ZuvoStr(u"Conta não informada"));
  if ((dados & dcCodigoCedente) && falta(c.CodigoCedente()))
    throw Exception(ZuvoStr(u"Código do cedente não informado"));
  if ((dados & dcConvenio) && falta(c.Convenio())) throw Exception(ZuvoStr(u"Convênio não informado"));
  if ((dados & dcModalidade) && falta(c.Modalidade())) throw Exception(ZuvoStr(u"Modalidade não informada"));
}

// For the layouts whose records take the agency and account in forms of their own: refused
// before the file is written, in the words the records' writer uses.
void SoDigitosNaRemessa(const std::u16string& texto, std::u16string_view nome) {
  const std::u16string prefixo = std::u16string(nome) + u": o valor ";
  for (char16_t ch : texto)
    if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'))
      throw Exception(Format(u"%s%s tem letras e não pode ser gravado na remessa, que só aceita dígitos",
                             {prefixo, texto}));
  for (char16_t ch : texto)
    if (ch < u'0' || ch > u'9')
      throw Exception(Format(u"%s%s não é só de dígitos e não pode ser gravado na remessa", {prefixo, texto}));
}

}  // namespace

void ChecarDadosCedenteCodigoBarras(TZuvoBoleto& ABoleto) {
  const DadosCarregados* d = DadosDo(ABoleto.Banco().TipoCobranca());
  if (!d) return;
  const TZuvoCedente& c = ABoleto.Cedente();
  Checar(c, d->codigoBarras);
  if (d->codigoBarras & dcAgencia) SoDigitosNoCodigoBarras(c.Agencia(), u"Agência");
  if (d->codigoBarras & dcConta) SoDigitosNoCodigoBarras(c.Conta(), u"Conta");
}

void ChecarDadosCedenteRemessa(TZuvoBoleto& ABoleto, TZuvoLayoutRemessa Layout) {
  const DadosCarregados* d = DadosDo(ABoleto.Banco().TipoCobranca());
  if (!d) return;
  const unsigned dados = Layout == TZuvoLayoutRemessa::c240 ? d->cnab240 : d->cnab400;
  const TZuvoCedente& c = ABoleto.Cedente();
  Checar(c, dados);
  if (dados & dcDigitosAgenciaConta) {
    SoDigitosNaRemessa(c.Agencia(), u"Agência");
    SoDigitosNaRemessa(c.Conta(), u"Conta");
  }
}

}  // namespace tavro
