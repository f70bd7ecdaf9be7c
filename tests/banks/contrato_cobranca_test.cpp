// Every layout, both families: the bank registers the charge the boleto states. Titles are drawn
// over every value a host can set (through the exports: BOL_NovoTitulo's amounts and dates;
// through the C++ facade: every field, kinds included) × every kind it takes × several values on
// one title (every value the layout writes alone, all of them together, and every pair). Each
// remittance is either refused, naming the value (and its kind, where the layout takes the value
// in another kind), with the title left as it was, or read back with the layout's table
// (leitura.h) into a Cobranca equal to what the title asks (cobranca.h). The standard
// instruction lines the boleto prints for the same title are read back too, and must state the
// same charge.
//
// Working on a layout:
// - Its table goes in its group's file, leitura_<grupo>.cpp (leitura_bb.cpp and
//   leitura_bradesco.cpp are the models); leitura.h says how to type it from the bank's manual.
// - One layout and family: build/test_banks --gtest_filter='*ContratoCobranca*cobBradesco_400*'
//   (the names are the TZuvoTipoCobranca value, "_400" or "_240"). With TAVRO_CONTRATO_MOSTRA=1
//   every case is listed, written or refused with its message; with TAVRO_CONTRATO_MOSTRA=registros
//   the files written too.
// - A failure names the layout, the road (fachada or exports), the case (its values), and then
//   either the refusal message that does not name the value, or each part of the charge the
//   record states otherwise ("juros: o título pede taxa ao mês 2,00 ..., e lê-se valor por dia
//   2,00 ..."), followed by the title's records. A reading error (a code the table does not
//   list, letters in an amount) is the table's or the writer's: the manual decides which.
//   "o boleto" failures are the printed lines (src/core/mensagens.cpp), whatever the layout.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "banks/cobranca.h"
#include "banks/desconto_n.h"
#include "banks/host_todos_layouts.h"
#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "support/arquivos.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;
using enum TZuvoTipoCobranca;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;

// --- The values a host gives a title --------------------------------------------------------------

// The title: R$ 1.500,00 due on 10/04/2024 (a Wednesday), so that 2,00 % a month is R$ 1,00 a day
// and 5,43 % is R$ 81,45; every amount below has digits of its own.
TDateTime Dia(int d, int m = 4) { return EncodeDate(2024, m, d); }
const Currency kValorTitulo = Currency::FromCents(150000);

enum class Grupo { Juros, Desconto, Desconto2, Desconto3, Abatimento, Multa, Protesto, Negativacao, Baixa, Avalista, Mensagens, Documento };
constexpr int kGrupos = 12;

struct Valor {
  Grupo grupo;
  std::string nome;
  // A refusal names the value by one of these (lower case, without accents)...
  std::vector<std::string> palavras;
  // ... and, where the layout wrote the group's first value (its plain kind) but refuses this
  // one, its kind by one of these.
  std::vector<std::string> tipo;
  std::function<void(TZuvoTitulo&)> fachada;
  std::function<void(Dados&)> host;
};

// A case with a second or third discount carries the ones before it, which a refusal may name.
const std::vector<std::string> kJuros = {"juros"}, kDesconto = {"desconto"}, kDesconto2 = {"desconto"},
                                kDesconto3 = {"desconto"}, kMulta = {"multa"},
                                kProtesto = {"protest"}, kBaixa = {"baixa"};

using enum TZuvoTipoDesconto;

// Discount `n` (0 to 2) of `tipo`: amounts and percentages of their own per slot, up to dates in
// order (some banks refuse a later discount up to an earlier date).
void PoeDesconto(TZuvoTitulo& t, int n, TZuvoTipoDesconto tipo) {
  const bool percentual = tipo == tdPercentualAteDataInformada || tipo == tdPercentualSobreValorNominalDiaCorrido ||
                          tipo == tdPercentualSobreValorNominalDiaUtil;
  const bool porDia = tipo == tdValorAntecipacaoDiaCorrido || tipo == tdValorAntecipacaoDiaUtil ||
                      tipo == tdPercentualSobreValorNominalDiaCorrido || tipo == tdPercentualSobreValorNominalDiaUtil;
  // 5,43 % is R$ 81,45; 2,50 % R$ 37,50; 1,20 % R$ 18,00; a day: 0,02 % R$ 0,30, 0,01 % R$ 0,15.
  static const int64_t kValores[3] = {617, 317, 218}, kPercentuais[3] = {543, 250, 120},
                       kValoresDia[3] = {29, 23, 19}, kPercentuaisDia[3] = {2, 1, 1};
  const int64_t centesimos = porDia ? (percentual ? kPercentuaisDia[n] : kValoresDia[n])
                                    : (percentual ? kPercentuais[n] : kValores[n]);
  const Currency valor = Currency::FromCents(centesimos);
  const TDateTime data = porDia ? 0 : Dia(5 + 2 * n - (n == 2));
  DefineDesconto(t, n, tipo, valor, data);
}

struct TipoDeDesconto {
  TZuvoTipoDesconto tipo;
  const char* nome;
  std::vector<std::string> palavras;
};

const std::vector<TipoDeDesconto>& TiposDeDesconto() {
  static const std::vector<TipoDeDesconto> tipos = {
      {tdNaoConcederDesconto, "sem tipo", {}},
      {tdValorFixoAteDataInformada, "valor fixo até a data", {"valor fixo"}},
      {tdPercentualAteDataInformada, "percentual até a data", {"percentual"}},
      {tdValorAntecipacaoDiaCorrido, "valor por dia corrido", {"dia corrido"}},
      {tdValorAntecipacaoDiaUtil, "valor por dia útil", {"dia util"}},
      {tdPercentualSobreValorNominalDiaCorrido, "percentual por dia corrido", {"percentual por dia corrido"}},
      {tdPercentualSobreValorNominalDiaUtil, "percentual por dia útil", {"percentual por dia util"}},
      {tdCancelamentoDesconto, "cancelamento", {"cancelamento"}},
  };
  return tipos;
}

const std::vector<Valor>& ValoresDaFachada() {
  static const std::vector<Valor> valores = [] {
    std::vector<Valor> v;
    auto juros = [](TZuvoCodigoJuros codigo, int64_t raw, TDateTime data) {
      return [=](TZuvoTitulo& t) {
        t.SetCodigoMoraJuros(codigo);
        t.SetValorMoraJuros(Currency::FromRaw(raw));
        t.SetDataMoraJuros(data);
      };
    };
    using enum TZuvoCodigoJuros;
    v.push_back({Grupo::Juros, "juros por dia", kJuros, {}, juros(cjValorDia, 13700, Dia(11)), {}});
    v.push_back({Grupo::Juros, "juros por dia sem data", kJuros, {"data"}, juros(cjValorDia, 13700, 0), {}});
    v.push_back({Grupo::Juros, "juros a partir de 23/04", kJuros, {"data", "23/04"}, juros(cjValorDia, 13700, Dia(23)), {}});
    // The due date itself: interest runs from the day after it, as without a date.
    v.push_back({Grupo::Juros, "juros com a data do vencimento", kJuros, {"data"}, juros(cjValorDia, 13700, Dia(10)), {}});
    v.push_back({Grupo::Juros, "juros taxa ao mês 2,00", kJuros, {"taxa ao mes"}, juros(cjTaxaMensal, 20000, Dia(11)), {}});
    // R$ 1,275 a day.
    v.push_back({Grupo::Juros, "juros taxa ao mês 2,55", kJuros, {"taxa ao mes"}, juros(cjTaxaMensal, 25500, Dia(11)), {}});
    v.push_back({Grupo::Juros, "juros taxa ao dia 0,07", kJuros, {"taxa ao dia"}, juros(cjTaxaDiaria, 700, Dia(11)), {}});
    v.push_back({Grupo::Juros, "juros valor ao mês 41,10", kJuros, {"valor ao mes"}, juros(cjValorMensal, 411000, Dia(11)), {}});
    v.push_back({Grupo::Juros, "juros com quatro casas", kJuros, {"casas", "0,4115"}, juros(cjValorDia, 4115, Dia(11)), {}});

    for (const TipoDeDesconto& k : TiposDeDesconto()) {
      const std::vector<std::string> tipo = k.palavras;
      const TZuvoTipoDesconto t0 = k.tipo;
      v.push_back({Grupo::Desconto, std::string("desconto ") + k.nome, kDesconto, tipo,
                   [t0](TZuvoTitulo& t) { PoeDesconto(t, 0, t0); }, {}});
      if (t0 == tdNaoConcederDesconto)
        v.push_back({Grupo::Desconto, "desconto sem tipo nem data", kDesconto, {"data"},
                     [](TZuvoTitulo& t) { t.SetValorDesconto(Currency::FromCents(617)); }, {}});
    }
    v.push_back({Grupo::Desconto, "desconto com quatro casas", kDesconto, {"casas", "5,4321"}, [](TZuvoTitulo& t) {
                   t.SetValorDesconto(Currency::FromRaw(54321));
                   t.SetDataDesconto(Dia(5));
                 }, {}});
    for (int n : {1, 2})
      for (const TipoDeDesconto& k : TiposDeDesconto()) {
        const TZuvoTipoDesconto t0 = k.tipo;
        v.push_back({n == 1 ? Grupo::Desconto2 : Grupo::Desconto3,
                     std::string(n == 1 ? "segundo" : "terceiro") + " desconto " + k.nome,
                     n == 1 ? kDesconto2 : kDesconto3, k.palavras, [t0, n](TZuvoTitulo& t) {
                       for (int i = 0; i <= n; ++i) PoeDesconto(t, i, t0);
                     }, {}});
      }

    // Kinds that differ between the discounts (some banks take the three in one unit).
    v.push_back({Grupo::Desconto2, "segundo desconto percentual depois de um em valor", kDesconto2, {"percentual"},
                 [](TZuvoTitulo& t) {
                   PoeDesconto(t, 0, tdValorFixoAteDataInformada);
                   PoeDesconto(t, 1, tdPercentualAteDataInformada);
                 }, {}});
    v.push_back({Grupo::Abatimento, "abatimento", {"abatimento"}, {},
                 [](TZuvoTitulo& t) { t.SetValorAbatimento(Currency::FromCents(296)); }, {}});

    auto multa = [](double valor, bool fixa, TDateTime data) {
      return [=](TZuvoTitulo& t) {
        t.SetMultaValorFixo(fixa);
        t.SetPercentualMulta(valor);
        t.SetDataMulta(data);
      };
    };
    v.push_back({Grupo::Multa, "multa percentual", kMulta, {}, multa(3.71, false, 0), {}});
    v.push_back({Grupo::Multa, "multa percentual a partir de 11/04", kMulta, {}, multa(3.71, false, Dia(11)), {}});
    v.push_back({Grupo::Multa, "multa a partir de 24/04", kMulta, {"data", "24/04"}, multa(3.71, false, Dia(24)), {}});
    v.push_back({Grupo::Multa, "multa com a data do vencimento", kMulta, {"data"}, multa(3.71, false, Dia(10)), {}});
    v.push_back({Grupo::Multa, "multa em valor", kMulta, {"r$", "valor"}, multa(4.62, true, 0), {}});
    v.push_back({Grupo::Multa, "multa em valor pelo código", kMulta, {"r$", "valor"}, [](TZuvoTitulo& t) {
                   t.SetPercentualMulta(4.62);
                   t.SetCodigoMulta(TZuvoCodigoMulta::cmValorFixo);
                 }, {}});
    // R$ 38,325.
    v.push_back({Grupo::Multa, "multa percentual 2,555", kMulta, {"2,555"}, multa(2.555, false, 0), {}});

    v.push_back({Grupo::Protesto, "protesto em 7 dias corridos", kProtesto, {},
                 [](TZuvoTitulo& t) { t.SetDataProtesto(Dia(17)); }, {}});
    v.push_back({Grupo::Protesto, "protesto no 5º dia útil", kProtesto, {"uteis", "util"}, [](TZuvoTitulo& t) {
                   t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
                   t.SetDiasDeProtesto(5);
                 }, {}});
    v.push_back({Grupo::Protesto, "protesto em 10 dias corridos pelos dias", kProtesto, {"10"},
                 [](TZuvoTitulo& t) { t.SetDiasDeProtesto(10); }, {}});
    v.push_back({Grupo::Negativacao, "negativação em 30 dias", {"negativa"}, {}, [](TZuvoTitulo& t) {
                   t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNegativar);
                   t.SetDiasDeNegativacao(30);
                 }, {}});
    // Charges on a value whose percentages are not whole cents: a figure the library works out
    // for a record in another unit must charge the host's cents (2,50 % of R$ 2.345,67 is
    // R$ 58,64175, R$ 58,64; R$ 1,17 a day is 1,4964 % a month, 1,49637... exactly).
    const auto sobre234567 = [](std::function<void(TZuvoTitulo&)> f) {
      return [f](TZuvoTitulo& t) {
        t.SetValorDocumento(Currency::FromCents(234567));
        f(t);
      };
    };
    v.push_back({Grupo::Multa, "multa de 2,5 % sobre R$ 2.345,67", kMulta, {"2,5"}, sobre234567(multa(2.5, false, 0)), {}});
    v.push_back({Grupo::Multa, "multa de R$ 3,71 sobre R$ 2.345,67", kMulta, {"3,71"}, sobre234567(multa(3.71, true, 0)), {}});
    v.push_back({Grupo::Juros, "juros de R$ 1,17 ao dia sobre R$ 2.345,67", kJuros, {"1,17"},
                 sobre234567([](TZuvoTitulo& t) {
                   t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorDia);
                   t.SetValorMoraJuros(Currency::FromCents(117));
                 }), {}});
    v.push_back({Grupo::Juros, "juros de 2,5 % ao mês sobre R$ 2.345,67", kJuros, {"2,5", "taxa ao mes"},
                 sobre234567([](TZuvoTitulo& t) {
                   t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
                   t.SetValorMoraJuros(Currency::FromCents(250));
                 }), {}});
    v.push_back({Grupo::Desconto, "desconto de 2,5 % sobre R$ 2.345,67", kDesconto, {"percentual"},
                 sobre234567([](TZuvoTitulo& t) {
                   t.SetTipoDesconto(tdPercentualAteDataInformada);
                   t.SetValorDesconto(Currency::FromCents(250));
                   t.SetDataDesconto(Dia(5));
                 }), {}});
    v.push_back({Grupo::Desconto, "desconto de R$ 58,64 sobre R$ 2.345,67", kDesconto, {"valor fixo"},
                 sobre234567([](TZuvoTitulo& t) {
                   t.SetTipoDesconto(tdValorFixoAteDataInformada);
                   t.SetValorDesconto(Currency::FromCents(5864));
                   t.SetDataDesconto(Dia(5));
                 }), {}});
    v.push_back({Grupo::Negativacao, "negativação no 5º dia útil", {"negativa"}, {"uteis", "util"}, [](TZuvoTitulo& t) {
                   t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNegativar);
                   t.SetTipoDiasNegativacao(TZuvoTipoDiasIntrucao::diUteis);
                   t.SetDiasDeNegativacao(5);
                 }, {}});
    // 47 days after the due date.
    v.push_back({Grupo::Baixa, "baixa em 47 dias", kBaixa, {}, [](TZuvoTitulo& t) { t.SetDataBaixa(Dia(27, 5)); }, {}});
    v.push_back({Grupo::Avalista, "avalista", {"avalista"}, {},
                 [](TZuvoTitulo& t) { AvalistaDeTeste(t, u"45.723.174/0001-10", u"AVALISTA QZ"); }, {}});
    v.push_back({Grupo::Avalista, "avalista pessoa física", {"avalista"}, {"cpf"}, [](TZuvoTitulo& t) {
                   AvalistaDeTeste(t, u"529.982.247-25", u"AVALISTA FISICO QZ");
                   t.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pFisica);
                 }, {}});
    v.push_back({Grupo::Mensagens, "seis linhas de mensagem", {"mensage", "linha"}, {}, [](TZuvoTitulo& t) {
                   for (const char16_t* l : {u"PRIMEIRAQZ", u"SEGUNDAQZ", u"TERCEIRAQZ", u"QUARTAQZ", u"QUINTAQZ", u"SEXTAQZ"})
                     t.Mensagem().Add(l);
                 }, {}});
    v.push_back({Grupo::Mensagens, "uma linha de mensagem", {"mensage", "linha"}, {},
                 [](TZuvoTitulo& t) { t.Mensagem().Add(u"UNICAQZ"); }, {}});
    v.push_back({Grupo::Documento, "número do documento", {"documento"}, {},
                 [](TZuvoTitulo& t) { t.SetNumeroDocumento(u"73519"); }, {}});
    return v;
  }();
  return valores;
}

// What BOL_NovoTitulo takes: amounts and dates, in their default kinds. A date the host leaves
// unset is day zero.
constexpr const char* kSemData = "30/12/1899";
const std::vector<Valor>& ValoresDoHost() {
  static const std::vector<Valor> valores = {
      {Grupo::Juros, "juros por dia", kJuros, {}, {}, [](Dados& d) { d.titulo.ValorMoraJuros = 13700; }},
      {Grupo::Juros, "juros por dia sem data", kJuros, {"data"}, {}, [](Dados& d) {
         d.titulo.ValorMoraJuros = 13700;
         d.titulo.DataMoraJuros = kSemData;
       }},
      {Grupo::Juros, "juros com quatro casas", kJuros, {"casas", "0,4115"}, {},
       [](Dados& d) { d.titulo.ValorMoraJuros = 4115; }},
      {Grupo::Desconto, "desconto", kDesconto, {}, {}, [](Dados& d) { d.titulo.ValorDesconto = 61700; }},
      {Grupo::Desconto, "desconto sem data", kDesconto, {"data"}, {}, [](Dados& d) {
         d.titulo.ValorDesconto = 61700;
         d.titulo.DataDesconto = kSemData;
       }},
      {Grupo::Abatimento, "abatimento", {"abatimento"}, {}, {}, [](Dados& d) { d.titulo.ValorAbatimento = 29600; }},
      {Grupo::Multa, "multa", kMulta, {}, {}, [](Dados& d) { d.titulo.PercentualMulta = 37100; }},
      {Grupo::Multa, "multa sem data", kMulta, {}, {}, [](Dados& d) {
         d.titulo.PercentualMulta = 37100;
         d.titulo.DataMulta = kSemData;
       }},
      {Grupo::Multa, "multa percentual 2,555", kMulta, {"2,555"}, {}, [](Dados& d) { d.titulo.PercentualMulta = 25550; }},
      {Grupo::Multa, "multa de 2,5 % sobre R$ 2.345,67", kMulta, {"2,5"}, {}, [](Dados& d) {
         d.titulo.ValorDocumento = 23456700;
         d.titulo.PercentualMulta = 25000;
       }},
      {Grupo::Juros, "juros de R$ 1,17 ao dia sobre R$ 2.345,67", kJuros, {"1,17"}, {}, [](Dados& d) {
         d.titulo.ValorDocumento = 23456700;
         d.titulo.ValorMoraJuros = 11700;
       }},
      {Grupo::Juros, "juros com a data do vencimento", kJuros, {"data"}, {}, [](Dados& d) {
         d.titulo.ValorMoraJuros = 13700;
         d.titulo.DataMoraJuros = "10/04/2024";
       }},
      {Grupo::Multa, "multa com a data do vencimento", kMulta, {"data"}, {}, [](Dados& d) {
         d.titulo.PercentualMulta = 37100;
         d.titulo.DataMulta = "10/04/2024";
       }},
      {Grupo::Protesto, "protesto em 7 dias", kProtesto, {}, {}, [](Dados& d) { d.titulo.DataProtesto = "17/04/2024"; }},
      {Grupo::Mensagens, "duas linhas de mensagem", {"mensage", "linha"}, {}, {},
       [](Dados& d) { d.titulo.Mensagem = "PRIMEIRAQZ\r\nSEGUNDAQZ"; }},
      {Grupo::Documento, "número do documento", {"documento"}, {}, {}, [](Dados& d) { d.titulo.NumeroDocumento = "73519"; }},
  };
  return valores;
}

// --- One remittance ------------------------------------------------------------------------------

struct Resultado {
  bool escrita = false;
  std::string texto;  // the file, or the refusal
  std::vector<std::string> linhas;
  Cobranca antes, depois;  // what the title asks before and after the writer ran
  BaseDoTitulo base;
  TStringList impresso;  // the boleto's standard lines
};

// The title with `valores` applied, through `t` of `boleto`, written into a stream.
void Escreve(TZuvoBoleto& boleto, TZuvoTitulo& t, Resultado& r) {
  r.antes = Esperada(t);
  r.base = BaseDe(t);
  boleto.AdicionarMensagensPadroes(t, r.impresso);
  try {
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    r.escrita = true;
    r.texto = saida.str();
    r.linhas = LinhasDoTexto(r.texto);
  } catch (const Exception& e) {
    r.texto = ToUtf8(e.Message());
  }
  r.depois = Esperada(t);
}

std::string SemAcentosMinusculas(const std::string& s) {
  std::string r = ToUtf8(TiraAcentos(FromUtf8(s)));
  std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return std::tolower(c); });
  return r;
}

bool Contem(const std::string& mensagem, const std::vector<std::string>& palavras) {
  const std::string m = SemAcentosMinusculas(mensagem);
  return std::any_of(palavras.begin(), palavras.end(),
                     [&](const std::string& p) { return m.find(SemAcentosMinusculas(p)) != std::string::npos; });
}

// Cases a layout is known to fail until it is mended, each with what the contract finds; the list
// is to be emptied, never grown to let a new failure through.
struct Pendencia {
  TZuvoTipoCobranca banco;
  const char* caso;
  const char* achado;
};
const Pendencia kPendentes[] = {
};

bool Pendente(Leiaute l, const std::string& caso) {
  for (const Pendencia& p : kPendentes)
    if (p.banco == l.banco && caso == p.caso) return true;
  return false;
}

class ContratoCobranca : public HostEmTodosOsLeiautes, public ::testing::WithParamInterface<Leiaute> {
 protected:
  Resultado PelaFachada(Leiaute l, const std::vector<const Valor*>& valores) {
    const AjusteLayout ajuste = AjusteDe(l.banco);
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(l.banco);
    boleto.SetLayoutRemessa(l.familia);
    CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
    // The exports' one digit, which Citibank's CNAB 240 field holds and every other layout takes.
    boleto.Cedente().SetModalidade(u"1");
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
    t.SetDataDocumento(Dia(15, 3));
    t.SetVencimento(Dia(10));
    t.SetValorDocumento(kValorTitulo);
    t.SetNumeroDocumento(u"1001");
    Resultado r;
    for (const Valor* v : valores) v->fachada(t);
    Escreve(boleto, t, r);
    return r;
  }

  Resultado PelasExportacoes(Leiaute l, const std::vector<const Valor*>& valores) {
    Dados d = ComAjusteDe(l.banco, DadosBase());
    d.titulo.ValorDocumento = kValorTitulo.Raw();
    d.titulo.NumeroDocumento = "1001";
    for (const Valor* v : valores) v->host(d);
    Resultado r;
    const std::string preparo = Prepara(l.banco, l.familia == c400 ? "CNAB400" : "CNAB240", d);
    if (!preparo.empty()) {
      r.texto = preparo.substr(1);
      return r;
    }
    TZuvoBoleto& boleto = *Initialize().Boleto;
    Escreve(boleto, boleto.ListadeBoletos()[0], r);
    return r;
  }

  // The contract for one remittance of the case `nome`; true when it was written.
  bool Confere(Leiaute l, const char* estrada, const std::string& nome, const Resultado& r,
               const std::vector<std::string>& palavras, const std::vector<std::string>& tipo) {
    const std::string onde = NomeDe(l) + ", " + estrada + ", " + nome;
    if (Pendente(l, nome)) return r.escrita;
    if (const char* mostra = std::getenv("TAVRO_CONTRATO_MOSTRA")) {
      std::cout << onde << (r.escrita ? ": escrita\n" : ": recusada: " + r.texto + "\n");
      if (r.escrita && std::string(mostra) == "registros") std::cout << r.texto;
    }
    // The boleto states what the title asks, whatever the layout.
    const Impresso impresso = DoBoleto(r.impresso, r.base);
    std::vector<std::string> boleto = impresso.erros;
    for (const std::string& d : Diferencas(r.antes, impresso.cobranca, r.base, {aBoleto, 0, true})) boleto.push_back(d);
    for (const std::string& d : boleto) ADD_FAILURE() << onde << ": o boleto: " << d;
    EXPECT_EQ(Descreve(r.antes), Descreve(r.depois)) << onde << ": a remessa mudou o título";

    if (!r.escrita) {
      EXPECT_TRUE(Contem(r.texto, palavras)) << onde << ": recusada sem nomear o valor: " << r.texto;
      if (!tipo.empty()) {
        EXPECT_TRUE(Contem(r.texto, tipo)) << onde << ": recusada sem nomear o tipo do valor: " << r.texto;
      }
      return false;
    }
    const Leitura* leitura = LeituraDe(l.banco, l.familia);
    if (!leitura) return true;
    const Lida lida = LeCobranca(*leitura, r.linhas, r.base);
    std::vector<std::string> erros = lida.erros;
    for (const std::string& e : ErrosDasFiguras(l.banco, *leitura, r.linhas)) erros.push_back(e);
    const bool avalista = !r.antes.avalistaNome.texto.empty() || !r.antes.avalistaDocumento.empty();
    for (const std::string& d :
         Diferencas(r.antes, lida.cobranca, r.base, {aRegistro, MensagensQueCabem(*leitura, lida, avalista), false}))
      erros.push_back(d);
    // The boleto states the interest the record carries, in the record's unit, cents and first day:
    // a rate a month the record carries as an amount a day is printed as that amount.
    const Juros& registrado = lida.cobranca.juros;
    const Juros& impressos = impresso.cobranca.juros;
    if (registrado.tipo != TipoJuros::Nenhum && impressos.tipo != TipoJuros::Nenhum) {
      if (registrado.tipo != impressos.tipo) {
        erros.push_back("o boleto diz os juros em outra unidade que o registro: " + Descreve(impresso.cobranca, aJuros) +
                        ", o registro " + Descreve(lida.cobranca, aJuros));
      } else {
        for (const std::string& d : Diferencas(lida.cobranca, impresso.cobranca, r.base, {aJuros, 0, true}))
          erros.push_back("o boleto e o registro: " + d);
      }
    }
    if (!erros.empty()) {
      std::string texto;
      for (const std::string& e : erros) texto += "\n  " + e;
      ADD_FAILURE() << onde << ": o registro diz outra cobrança:" << texto << "\n" << r.texto;
    }
    return true;
  }

  // Every value alone, then those written alone all together and two by two.
  void Gera(Leiaute l, const char* estrada, const std::vector<Valor>& valores,
            const std::function<Resultado(const std::vector<const Valor*>&)>& escreve) {
    std::vector<const Valor*> escritos(kGrupos, nullptr);
    std::vector<bool> simples(kGrupos, false);
    std::set<int> vistos;
    for (const Valor& v : valores) {
      const int g = static_cast<int>(v.grupo);
      const bool primeiro = vistos.insert(g).second;
      const Resultado r = escreve({&v});
      // The kind must be named where the layout takes the value in its plain kind.
      const bool nomeiaTipo = !primeiro && simples[g];
      const bool escrito = Confere(l, estrada, v.nome, r, v.palavras, nomeiaTipo ? v.tipo : std::vector<std::string>());
      if (primeiro) simples[g] = escrito;
      if (escrito && !escritos[g]) escritos[g] = &v;
    }
    std::vector<const Valor*> todos;
    for (const Valor* v : escritos)
      if (v) todos.push_back(v);
    auto nomes = [](const std::vector<const Valor*>& vs) {
      std::string n;
      std::vector<std::string> p;
      for (const Valor* v : vs) {
        n += (n.empty() ? "" : " + ") + v->nome;
        p.insert(p.end(), v->palavras.begin(), v->palavras.end());
      }
      return std::make_pair(n, p);
    };
    if (todos.size() > 1) {
      const auto [nome, palavras] = nomes(todos);
      Confere(l, estrada, "juntos: " + nome, escreve(todos), palavras, {});
    }
    for (size_t i = 0; i < todos.size(); ++i)
      for (size_t j = i + 1; j < todos.size(); ++j) {
        const auto [nome, palavras] = nomes({todos[i], todos[j]});
        Confere(l, estrada, nome, escreve({todos[i], todos[j]}), palavras, {});
      }
  }
};

TEST_P(ContratoCobranca, ORegistroDizACobrancaDoTitulo) {
  const Leiaute l = GetParam();
  ASSERT_TRUE(PelaFachada(l, {}).escrita) << NomeDe(l) << " não escreve a família";
  Gera(l, "fachada", ValoresDaFachada(), [&](const std::vector<const Valor*>& v) { return PelaFachada(l, v); });
  Gera(l, "exports", ValoresDoHost(), [&](const std::vector<const Valor*>& v) { return PelasExportacoes(l, v); });
}

std::vector<Leiaute> TodosOsLeiautes() {
  std::vector<Leiaute> r;
  for (int i = static_cast<int>(cobNenhum) + 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    for (TZuvoLayoutRemessa f : {c400, c240}) r.push_back({static_cast<TZuvoTipoCobranca>(i), f});
  return r;
}

// The layouts and families that write: a family a bank does not write has no table
// (ContratoCobrancaTabelas holds that), so no case is left to skip.
std::vector<Leiaute> LeiautesQueEscrevem() {
  std::vector<Leiaute> r;
  for (const Leiaute& l : TodosOsLeiautes())
    if (LeituraDe(l.banco, l.familia) != nullptr) r.push_back(l);
  return r;
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoCobranca, ::testing::ValuesIn(LeiautesQueEscrevem()),
                         [](const ::testing::TestParamInfo<Leiaute>& i) {
                           return ToUtf8(EnumName(i.param.banco)) + (i.param.familia == c400 ? "_400" : "_240");
                         });

// Every layout and family that writes has its table, and only those; the
// tables are well formed.
class ContratoCobrancaTabelas : public ContratoCobranca {};

TEST_F(ContratoCobrancaTabelas, CadaLeiauteQueEscreveTemTabela) {
  for (const Leiaute& l : TodosOsLeiautes()) {
    const Resultado base = PelaFachada(l, {});
    const bool tabela = LeituraDe(l.banco, l.familia) != nullptr;
    if (base.escrita)
      EXPECT_TRUE(tabela) << NomeDe(l) << ": escreve a família e não tem tabela";
    else
      EXPECT_FALSE(tabela) << NomeDe(l) << ": não escreve a família: " << base.texto;
  }
  std::set<std::pair<TZuvoTipoCobranca, TZuvoLayoutRemessa>> vistos;
  for (const Leitura& leitura : Leituras()) {
    for (TZuvoTipoCobranca b : leitura.bancos)
      EXPECT_TRUE(vistos.insert({b, leitura.familia}).second) << NomeDe({b, leitura.familia}) << ": duas tabelas";
    for (const std::string& e : ErrosDaTabela(leitura))
      ADD_FAILURE() << NomeDe({leitura.bancos.front(), leitura.familia}) << " (" << leitura.manual << "): " << e;
  }
}

// Every layout and family that writes has the pictures of its records, which the contracts read
// every numeric column of every record by; they are well formed and name only layouts that write.
TEST(ContratoFiguras, CadaLeiauteQueEscreveTemAsFigurasDosSeusRegistros) {
  for (const Leitura& leitura : Leituras())
    for (TZuvoTipoCobranca b : leitura.bancos)
      EXPECT_NE(FigurasDe(b, leitura.familia), nullptr)
          << NomeDe({b, leitura.familia}) << ": escreve sem as figuras dos seus registros";
  for (const Figuras& f : TodasAsFiguras()) {
    for (TZuvoTipoCobranca b : f.bancos)
      EXPECT_NE(LeituraDe(b, f.familia), nullptr) << NomeDe({b, f.familia}) << ": figuras de uma família que não escreve";
    for (const std::string& e : ErrosDasFiguras(f))
      ADD_FAILURE() << NomeDe({f.bancos.front(), f.familia}) << " (" << f.manual << "): " << e;
  }
}

}  // namespace
}  // namespace tavro
