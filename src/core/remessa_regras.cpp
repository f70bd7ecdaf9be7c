#include "core/remessa_regras.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

// Whether `data` is none or asks for what a bank without a field for the date applies: a charge
// from the day after `vencimento`. Interest and fine run only once the title is overdue, so an
// earlier date asks for the same.
bool NenhumaOuDiaSeguinte(TDateTime data, TDateTime vencimento) {
  const TDateTime dia = DateOf(data);
  return dia <= 0 || dia <= IncDay(DateOf(vencimento), 1);
}

}  // namespace

void RecusaSemCampos(const TZuvoTitulo& t, std::u16string_view banco, SemCampos sem) {
  if (sem.baixa && t.DataBaixa() > 0) RecusaSemCampo(banco, u"a data de baixa");
  const TZuvoSacadoAvalista& avalista = t.Sacado().SacadoAvalista();
  if (sem.avalista && (!TrimView(avalista.NomeAvalista()).empty() || !TrimView(avalista.CNPJCPF()).empty()))
    RecusaSemCampo(banco, u"o sacador avalista");
  if (sem.negativacao && (t.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNegativar || t.DataNegativacao() > 0 ||
                          t.DiasDeNegativacao() > 0))
    RecusaEncargoSemCampo(banco, u"a negativação");
  if (sem.iof && t.ValorIOF() > Currency()) RecusaSemCampo(banco, u"o valor do IOF");
  if (sem.seuNumero && !TrimView(t.SeuNumero()).empty()) RecusaSemCampo(banco, u"o seu número");
  if (sem.instrucao3 && !TrimView(t.Instrucao3()).empty()) RecusaSemCampo(banco, u"a instrução 3");
}

void ExigeBaixaNoPrazoDoBanco(const TZuvoTitulo& t, std::u16string_view banco, int dias) {
  if (!(t.DataBaixa() > 0)) return;
  const int64_t pedidos = DaysBetween(DateOf(t.DataBaixa()), DateOf(t.Vencimento()));
  if (DateOf(t.DataBaixa()) > DateOf(t.Vencimento()) && pedidos == dias) return;
  throw Exception(Format(u"O %s não recebe a data de baixa no arquivo de remessa (baixa em %s): o banco baixa o "
                         u"título %d dias após o vencimento",
                         {std::u16string(banco), FormatarDataRegistro(DateOf(t.DataBaixa()), u"dd/mm/yyyy"), dias}));
}

namespace {

__int128 Potencia10(int n) {
  __int128 p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

// `n` / `d`, exact halves to the even quotient (both positive).
__int128 DivideArredondando(__int128 n, __int128 d) {
  __int128 q = n / d;
  const __int128 r = n % d;
  if (2 * r > d || (2 * r == d && (q & 1) != 0)) ++q;
  return q;
}

std::u16string Casas(int casas) {
  if (casas == 0) return u"percentuais inteiros, sem casas decimais";
  return casas == 1 ? std::u16string(u"uma casa decimal") : Format(u"%d casas decimais", {casas});
}

// `n` / `d` rounded up (both positive).
__int128 DivideParaCima(__int128 n, __int128 d) { return n / d + (n % d != 0 ? 1 : 0); }

// The title's fine as the four decimals every amount has; one with more is no figure.
Currency MultaDoTitulo(const TZuvoTitulo& t) {
  const Currency multa = Currency::FromDouble(t.PercentualMulta());
  if (std::fabs(multa.ToDouble() - t.PercentualMulta()) > 1e-9)
    throw EEncargoRecusado(Format(u"%s de multa %s: a multa tem no máximo quatro casas decimais",
                                  {std::u16string(t.MultaValorFixo() ? u"Valor" : u"Percentual"),
                                   FloatToStr(t.PercentualMulta())}));
  return multa;
}

// `percentual` % of the title's value `valor`, in ten-thousandths of a real.
Carga DoValor(Currency percentual, Currency valor) {
  return {static_cast<__int128>(percentual.Raw()) * valor.Raw(), __int128{100} * Currency::kScale};
}

std::u16string Reais(Currency v) { return u"R$ " + FormatFloatBr(v, u"#,##0.00##"); }
std::u16string Porcento(Currency v) { return FormatFloatBr(v, u"0.00##") + u" %"; }

std::u16string EmReais(int64_t centavos) { return u"R$ " + FormatFloatBr(Currency::FromCents(centavos), u"#,##0.00"); }

}  // namespace

int64_t CentavosDaCarga(Carga c) {
  const __int128 d = c.den * 100;
  const __int128 q = c.num >= 0 ? (2 * c.num + d) / (2 * d) : -((2 * -c.num + d) / (2 * d));
  return static_cast<int64_t>(q);
}

std::optional<int64_t> DigitosDaCarga(int64_t centavos, Carga porDigito) {
  if (centavos <= 0 || porDigito.num <= 0) return std::nullopt;
  // The charges that round to the cents, in ten-thousandths: from 50 below them to short of 50
  // above; the digits whose charge falls there.
  const __int128 alvo = __int128{centavos} * 100;
  const __int128 menor = DivideParaCima((alvo - 50) * porDigito.den, porDigito.num);
  const __int128 maior = DivideParaCima((alvo + 50) * porDigito.den, porDigito.num) - 1;
  if (menor > maior) return std::nullopt;
  const __int128 exato = DivideArredondando(alvo * porDigito.den, porDigito.num);
  return static_cast<int64_t>(std::clamp(exato, menor, maior));
}

int64_t CentavosDaMulta(const TZuvoTitulo& t) {
  if (t.PercentualMulta() == 0) return 0;
  const Currency multa = Currency::FromDouble(t.PercentualMulta());
  return CentavosDaCarga(t.MultaValorFixo() ? Carga{multa.Raw(), 1} : DoValor(multa, t.ValorDocumento()));
}

namespace {

// The interest of one day of delay, in ten-thousandths of a real.
Carga JurosDeUmDia(const TZuvoTitulo& t, UnidadeJuros unidade) {
  const __int128 v = t.ValorMoraJuros().Raw(), titulo = t.ValorDocumento().Raw();
  const __int128 taxa = __int128{100} * Currency::kScale;  // a percentage of the title's value
  switch (unidade) {
    case UnidadeJuros::ValorDia: return {v, 1};
    case UnidadeJuros::ValorMensal: return {v, 30};
    case UnidadeJuros::TaxaDiaria: return {v * titulo, taxa};
    case UnidadeJuros::TaxaMensal: return {v * titulo, 30 * taxa};
  }
  return {};
}

}  // namespace

int64_t CentavosDosJurosPorDia(const TZuvoTitulo& t) {
  if (!(t.ValorMoraJuros() > Currency())) return 0;
  return CentavosDaCarga(JurosDeUmDia(t, UnidadeJurosDoTitulo(t)));
}

int64_t CentavosDoDesconto(const TZuvoTitulo& t, int n) {
  const TZuvoTipoDesconto tipo = TipoDescontoDoTitulo(t, n);
  if (tipo == TZuvoTipoDesconto::tdNaoConcederDesconto || tipo == TZuvoTipoDesconto::tdCancelamentoDesconto) return 0;
  const Currency valor = n == 1 ? t.ValorDesconto() : n == 2 ? t.ValorDesconto2() : t.ValorDesconto3();
  return CentavosDaCarga(DescontoPercentual(tipo) ? DoValor(valor, t.ValorDocumento()) : Carga{valor.Raw(), 1});
}

void ChecarCentavosDosEncargos(const TZuvoTitulo& t) {
  // Most titles carry none of the charges: none is worked out.
  if (!(t.PercentualMulta() > 0) && !(t.ValorMoraJuros() > Currency()) && !(t.ValorDesconto() > Currency()) &&
      !(t.ValorDesconto2() > Currency()) && !(t.ValorDesconto3() > Currency()))
    return;
  if (t.PercentualMulta() > 0 && CentavosDaMulta(t) == 0) {
    const Currency multa = Currency::FromDouble(t.PercentualMulta());
    throw EEncargoRecusado(
        t.MultaValorFixo()
            ? Format(u"Multa (pPercentualMulta) de R$ %s não chega a um centavo: nenhum banco a cobra, e o boleto diria "
                     u"R$ 0,00",
                     {FormatFloatBr(multa, u"0.00##")})
            : Format(u"Percentual de multa (pPercentualMulta) de %s%% de R$ %s não chega a um centavo: nenhum banco o "
                     u"cobra, e o boleto diria R$ 0,00",
                     {FormatFloatBr(multa, u"0.00##"), FormatFloatBr(t.ValorDocumento(), u"#,##0.00")}));
  }
  if (t.ValorMoraJuros() > Currency()) {
    // The charge of the kind's own period: a rate or an amount a month, by the month.
    const UnidadeJuros unidade = UnidadeJurosDoTitulo(t);
    const bool mensal = unidade == UnidadeJuros::TaxaMensal || unidade == UnidadeJuros::ValorMensal;
    Carga carga = JurosDeUmDia(t, unidade);
    if (mensal) carga.num *= 30;
    if (CentavosDaCarga(carga) == 0) {
      const bool taxa = unidade == UnidadeJuros::TaxaMensal || unidade == UnidadeJuros::TaxaDiaria;
      const std::u16string periodo = mensal ? u"ao mês" : u"por dia";
      const std::u16string juros =
          taxa ? Porcento(t.ValorMoraJuros()) + u" " + periodo + u" de " + Reais(t.ValorDocumento())
               : Reais(t.ValorMoraJuros()) + u" " + periodo;
      throw EEncargoRecusado(Format(u"Juros de mora (pValorMoraJuros) de %s não chegam a um centavo %s: nenhum banco "
                                    u"os cobra, e o boleto diria R$ 0,00",
                                    {juros, periodo}));
    }
  }
  for (int n = 1; n <= 3; ++n) {
    const Currency valor = n == 1 ? t.ValorDesconto() : n == 2 ? t.ValorDesconto2() : t.ValorDesconto3();
    if (valor > Currency() && TipoDescontoDoTitulo(t, n) != TZuvoTipoDesconto::tdCancelamentoDesconto &&
        CentavosDoDesconto(t, n) == 0)
      throw EEncargoRecusado(Format(u"%s (%s) de %s não chega a um centavo: nenhum banco o concede, e o boleto diria "
                                    u"R$ 0,00",
                                    {std::u16string(n == 1 ? u"Desconto" : n == 2 ? u"Segundo desconto" : u"Terceiro desconto"),
                                     std::u16string(n == 1 ? u"pValorDesconto" : n == 2 ? u"ValorDesconto2" : u"ValorDesconto3"),
                                     FormatFloatBr(valor, u"0.00##")}));
  }
}

int64_t MultaRemessa(const TZuvoTitulo& t, UnidadeMulta unidade, int casas, std::u16string_view banco) {
  if (t.PercentualMulta() == 0) return 0;
  const bool fixa = t.MultaValorFixo();
  const Currency multa = MultaDoTitulo(t);
  const __int128 valorTitulo = t.ValorDocumento().Raw();
  if (unidade == UnidadeMulta::DoTitulo) unidade = fixa ? UnidadeMulta::Valor : UnidadeMulta::Taxa;
  const __int128 escala = Potencia10(casas);

  // The host's own figure in its own unit: written as given, or refused, never rounded.
  if ((unidade == UnidadeMulta::Taxa) != fixa) {
    const __int128 digitos = static_cast<__int128>(multa.Raw()) * escala;
    if (digitos % Currency::kScale != 0)
      throw EEncargoRecusado(Format(u"%s de multa %s inválido para o %s: o banco recebe a multa com %s",
                                    {std::u16string(fixa ? u"Valor" : u"Percentual"), FormatFloatBr(multa, u"0.00##"),
                                     std::u16string(banco), Casas(casas)}));
    return static_cast<int64_t>(digitos / Currency::kScale);
  }
  // A negative fine in the bank's unit reaches the field, which refuses it naming its columns; in
  // another unit it is no figure to convert.
  if (multa < Currency())
    throw EEncargoRecusado(Format(u"%s de multa %s negativo: não pode ser gravado na remessa",
                                  {std::u16string(fixa ? u"Valor" : u"Percentual"), FormatFloatBr(multa, u"0.00##")}));
  if (!(valorTitulo > 0))
    throw EEncargoRecusado(Format(u"O %s recebe a multa %s do valor do título, e o título não tem valor",
                                  {std::u16string(banco), std::u16string(fixa ? u"como percentual" : u"como valor")}));
  // A figure worked out for the bank: the one whose fine, as the bank computes it from the field
  // and rounded to the cent, is the host's fine in cents, which the boleto states.
  if (fixa && multa.Raw() % 100 != 0)
    throw EEncargoRecusado(Format(u"Multa de R$ %s inválida para o %s: o banco recebe a multa como percentual do valor "
                                  u"do título, e a multa tem mais casas decimais que um centavo",
                                  {FormatFloatBr(multa, u"0.00##"), std::u16string(banco)}));
  const int64_t centavos = CentavosDaMulta(t);
  // Each digit of an amount's field is 1/10^casas real; of a rate's, that percentage of the value.
  const Carga porDigito = unidade == UnidadeMulta::Valor ? Carga{Currency::kScale, escala}
                                                         : Carga{valorTitulo, __int128{100} * escala};
  if (const auto digitos = DigitosDaCarga(centavos, porDigito)) return *digitos;
  // No figure of the field charges those cents: the nearest one, and what it charges.
  const __int128 perto = DivideArredondando(__int128{centavos} * 100 * porDigito.den, porDigito.num);
  const int64_t cobra = CentavosDaCarga({perto * porDigito.num, porDigito.den});
  if (fixa)
    throw EEncargoRecusado(Format(
        u"Multa de R$ %s inválida para o %s: o banco recebe a multa como percentual do valor do título com %s, e %s %% "
        u"de R$ %s são %s",
        {FormatFloatBr(multa, u"0.00##"), std::u16string(banco), Casas(casas),
         FormatFloatBr(Currency::FromRaw(static_cast<int64_t>(perto * Currency::kScale / escala)), u"0.00##"),
         FormatFloatBr(t.ValorDocumento()), EmReais(cobra)}));
  throw EEncargoRecusado(Format(u"Percentual de multa %s inválido para o %s: o banco recebe a multa em valor com %s, e "
                                u"%s %% de R$ %s são %s",
                                {FormatFloatBr(multa, u"0.00##"), std::u16string(banco), Casas(casas),
                                 FormatFloatBr(multa, u"0.00##"), FormatFloatBr(t.ValorDocumento()), EmReais(centavos)}));
}

// --- A value in its kind ----------------------------------------------------------------------

void RecusaTipo(std::u16string_view valor, std::u16string_view tipo, std::u16string_view banco,
                std::u16string_view recebe, std::u16string_view motivo) {
  std::u16string m = Format(u"%s (%s): o registro do %s só recebe %s",
                            {std::u16string(valor), std::u16string(tipo), std::u16string(banco), std::u16string(recebe)});
  if (!motivo.empty()) m += u", " + std::u16string(motivo);
  throw EEncargoRecusado(m);
}

namespace {

// An amount in ten-thousandths (of a real, or of a percentage point), as a fraction.
struct Fracao {
  __int128 num = 0, den = 1;
};

// The digits of `f` in a field of `casas` decimals, when it has no more decimals than that.
std::optional<int64_t> DigitosExatos(Fracao f, int casas) {
  const __int128 n = f.num * Potencia10(casas);
  const __int128 d = f.den * Currency::kScale;
  if (d == 0 || n % d != 0) return std::nullopt;
  return static_cast<int64_t>(n / d);
}



}  // namespace

UnidadeJuros UnidadeJurosDoTitulo(const TZuvoTitulo& t) {
  switch (t.CodigoMoraJuros()) {
    case TZuvoCodigoJuros::cjTaxaMensal: return UnidadeJuros::TaxaMensal;
    case TZuvoCodigoJuros::cjTaxaDiaria: return UnidadeJuros::TaxaDiaria;
    case TZuvoCodigoJuros::cjValorMensal: return UnidadeJuros::ValorMensal;
    default: return UnidadeJuros::ValorDia;
  }
}

std::u16string NomeDaUnidade(UnidadeJuros unidade) {
  switch (unidade) {
    case UnidadeJuros::ValorDia: return u"valor por dia";
    case UnidadeJuros::TaxaMensal: return u"taxa ao mês";
    case UnidadeJuros::TaxaDiaria: return u"taxa ao dia";
    case UnidadeJuros::ValorMensal: return u"valor ao mês";
  }
  return {};
}

namespace {

// Where JurosRemessa leaves what it worked out while a record is made for JurosNoRegistro; null
// otherwise, as while a remittance is written.
thread_local std::optional<JurosDoRegistro>* tJurosCapturados = nullptr;

JurosRegistro CalculaJuros(const TZuvoTitulo& t, std::initializer_list<UnidadeJuros> aceitas, int casas,
                           std::u16string_view banco);

}  // namespace

JurosRegistro JurosRemessa(const TZuvoTitulo& t, std::initializer_list<UnidadeJuros> aceitas, int casas,
                           std::u16string_view banco) {
  // Most titles carry no interest: their answer, CalculaJuros's for them, without its room for the
  // figures, and nothing to catch.
  if (!(t.ValorMoraJuros() > Currency())) {
    const UnidadeJuros propria = UnidadeJurosDoTitulo(t);
    const bool aceitaPropria = std::find(aceitas.begin(), aceitas.end(), propria) != aceitas.end();
    return {aceitaPropria || aceitas.size() == 0 ? propria : *aceitas.begin(), 0};
  }
  const JurosRegistro juros = CalculaJuros(t, aceitas, casas, banco);
  // The thread's capture is looked for only where there is interest to catch, which most titles lack.
  if (juros.digitos != 0 && tJurosCapturados != nullptr) *tJurosCapturados = JurosDoRegistro{juros.unidade, juros.digitos, casas};
  return juros;
}

std::optional<JurosDoRegistro> JurosNoRegistro(const TZuvoTitulo& t) {
  std::optional<JurosDoRegistro> juros;
  if (!(t.ValorMoraJuros() > Currency())) return juros;
  std::optional<JurosDoRegistro>* const anterior = tJurosCapturados;
  tJurosCapturados = &juros;
  try {
    EnsaiaRegistro(t);
  } catch (const Exception&) {
    juros.reset();
  }
  tJurosCapturados = anterior;
  return juros;
}

namespace {

JurosRegistro CalculaJuros(const TZuvoTitulo& t, std::initializer_list<UnidadeJuros> aceitas, int casas,
                           std::u16string_view banco) {
  const UnidadeJuros propria = UnidadeJurosDoTitulo(t);
  const bool aceitaPropria = std::find(aceitas.begin(), aceitas.end(), propria) != aceitas.end();
  // JurosRemessa answers a title without interest itself.
  const Currency valor = t.ValorMoraJuros();
  const __int128 v = valor.Raw(), titulo = t.ValorDocumento().Raw();
  const __int128 taxa = __int128{100} * Currency::kScale;  // a percentage of the title's value
  // The interest of one day, in ten-thousandths of a real.
  Fracao dia;
  switch (propria) {
    case UnidadeJuros::ValorDia: dia = {v, 1}; break;
    case UnidadeJuros::ValorMensal: dia = {v, 30}; break;
    case UnidadeJuros::TaxaDiaria: dia = {v * titulo, taxa}; break;
    case UnidadeJuros::TaxaMensal: dia = {v * titulo, 30 * taxa}; break;
  }
  // The host's own figure in its own unit: written as given, never rounded.
  auto exato = [&](UnidadeJuros u) -> std::optional<int64_t> {
    switch (u) {
      case UnidadeJuros::ValorDia: return DigitosExatos(dia, casas);
      case UnidadeJuros::ValorMensal: return DigitosExatos({dia.num * 30, dia.den}, casas);
      case UnidadeJuros::TaxaDiaria: return DigitosExatos({dia.num * taxa, dia.den * titulo}, casas);
      case UnidadeJuros::TaxaMensal: return DigitosExatos({dia.num * taxa * 30, dia.den * titulo}, casas);
    }
    return std::nullopt;
  };
  // A figure worked out for the bank in another unit: the one whose interest of a day, as the bank
  // computes it from the field and rounded to the cent, is the host's in cents.
  const int64_t centavos = CentavosDaCarga({dia.num, dia.den});
  const __int128 escala = Potencia10(casas);
  auto convertido = [&](UnidadeJuros u) -> std::optional<int64_t> {
    if (!(titulo > 0) && (u == UnidadeJuros::TaxaDiaria || u == UnidadeJuros::TaxaMensal)) return std::nullopt;
    switch (u) {
      case UnidadeJuros::ValorDia: return DigitosDaCarga(centavos, {Currency::kScale, escala});
      case UnidadeJuros::ValorMensal: return DigitosDaCarga(centavos, {Currency::kScale, escala * 30});
      case UnidadeJuros::TaxaDiaria: return DigitosDaCarga(centavos, {titulo, __int128{100} * escala});
      case UnidadeJuros::TaxaMensal: return DigitosDaCarga(centavos, {titulo, __int128{100} * escala * 30});
    }
    return std::nullopt;
  };
  if (aceitaPropria) {
    if (const auto d = exato(propria)) return {propria, *d};
  } else {
    for (UnidadeJuros u : aceitas)
      if (const auto d = exato(u)) return {u, *d};
    for (UnidadeJuros u : aceitas)
      if (const auto d = convertido(u)) return {u, *d};
  }
  const std::u16string descricao =
      propria == UnidadeJuros::ValorDia     ? Reais(valor) + u" por dia"
      : propria == UnidadeJuros::ValorMensal ? Reais(valor) + u" ao mês"
      : propria == UnidadeJuros::TaxaDiaria  ? Porcento(valor) + u" ao dia de " + Reais(t.ValorDocumento())
                                             : Porcento(valor) + u" ao mês de " + Reais(t.ValorDocumento());
  RecusaTipo(u"Juros", NomeDaUnidade(propria), banco, ListaComOu(aceitas, NomeDaUnidade) + u" com " + Casas(casas),
             u"e " + descricao + (aceitaPropria ? u" não cabe nelas sem arredondar"
                                                 : u", " + EmReais(centavos) + u" por dia, não dá nenhum valor nelas"));
}

}  // namespace

TZuvoTipoDesconto TipoDescontoDoTitulo(const TZuvoTitulo& t, int n) {
  using enum TZuvoTipoDesconto;
  const TZuvoTipoDesconto tipo = n == 1 ? t.TipoDesconto() : n == 2 ? t.TipoDesconto2() : t.TipoDesconto3();
  const Currency valor = n == 1 ? t.ValorDesconto() : n == 2 ? t.ValorDesconto2() : t.ValorDesconto3();
  if (!(valor > Currency())) return tdNaoConcederDesconto;
  return tipo == tdNaoConcederDesconto ? tdValorFixoAteDataInformada : tipo;
}

std::u16string NomeDoTipo(TZuvoTipoDesconto tipo) {
  using enum TZuvoTipoDesconto;
  switch (tipo) {
    case tdNaoConcederDesconto: return u"sem desconto";
    case tdValorFixoAteDataInformada: return u"valor fixo até a data";
    case tdPercentualAteDataInformada: return u"percentual até a data";
    case tdValorAntecipacaoDiaCorrido: return u"valor por dia corrido de antecipação";
    case tdValorAntecipacaoDiaUtil: return u"valor por dia útil de antecipação";
    case tdPercentualSobreValorNominalDiaCorrido: return u"percentual por dia corrido de antecipação";
    case tdPercentualSobreValorNominalDiaUtil: return u"percentual por dia útil de antecipação";
    case tdCancelamentoDesconto: return u"cancelamento de desconto";
  }
  return {};
}

DescontoRegistro DescontoRemessa(const TZuvoTitulo& t, int n, std::initializer_list<TZuvoTipoDesconto> aceitos,
                                 int casas, std::u16string_view banco) {
  using enum TZuvoTipoDesconto;
  const TZuvoTipoDesconto tipo = TipoDescontoDoTitulo(t, n);
  if (tipo == tdNaoConcederDesconto) return {};
  const Currency valor = n == 1 ? t.ValorDesconto() : n == 2 ? t.ValorDesconto2() : t.ValorDesconto3();
  const TDateTime data = n == 1 ? t.DataDesconto() : n == 2 ? t.DataDesconto2() : t.DataDesconto3();
  const std::u16string nome = n == 1 ? u"Desconto" : n == 2 ? u"Segundo desconto" : u"Terceiro desconto";
  const bool percentual = DescontoPercentual(tipo);
  // The same discount in the other unit, reckoned alike.
  TZuvoTipoDesconto par = tipo;
  switch (tipo) {
    case tdValorFixoAteDataInformada: par = tdPercentualAteDataInformada; break;
    case tdPercentualAteDataInformada: par = tdValorFixoAteDataInformada; break;
    case tdValorAntecipacaoDiaCorrido: par = tdPercentualSobreValorNominalDiaCorrido; break;
    case tdPercentualSobreValorNominalDiaCorrido: par = tdValorAntecipacaoDiaCorrido; break;
    case tdValorAntecipacaoDiaUtil: par = tdPercentualSobreValorNominalDiaUtil; break;
    case tdPercentualSobreValorNominalDiaUtil: par = tdValorAntecipacaoDiaUtil; break;
    default: break;
  }
  auto aceito = [&aceitos](TZuvoTipoDesconto k) { return std::find(aceitos.begin(), aceitos.end(), k) != aceitos.end(); };
  const TDateTime ate = data > 0 ? data : t.Vencimento();
  const std::u16string recebe = ListaComOu(aceitos, NomeDoTipo) + u" com " + Casas(casas);
  const std::u16string descricao =
      percentual ? Porcento(valor) + u" de " + Reais(t.ValorDocumento()) : Reais(valor);
  if (aceito(tipo)) {
    if (const auto d = DigitosExatos({valor.Raw(), 1}, casas)) return {tipo, *d, ate};
    RecusaTipo(nome, NomeDoTipo(tipo), banco, recebe, u"e " + descricao + u" não cabe nelas sem arredondar");
  }
  if (par != tipo && aceito(par)) {
    // A figure worked out for the bank in the other unit: the one whose discount, as the bank
    // computes it from the field and rounded to the cent, is the host's in cents.
    const __int128 titulo = t.ValorDocumento().Raw();
    const __int128 escala = Potencia10(casas);
    const int64_t centavos = CentavosDoDesconto(t, n);
    const Carga porDigito = percentual ? Carga{Currency::kScale, escala} : Carga{titulo, __int128{100} * escala};
    // An amount with more decimals than a cent is the host's own figure, which is never rounded.
    if (percentual || valor.Raw() % 100 == 0)
      if (const auto d = DigitosDaCarga(centavos, porDigito); d && titulo > 0) return {par, *d, ate};
    RecusaTipo(nome, NomeDoTipo(tipo), banco, recebe,
               u"e " + descricao + u", " + EmReais(centavos) + u", não dá nenhum valor nelas");
  }
  RecusaTipo(nome, NomeDoTipo(tipo), banco, recebe);
}

std::array<DescontoRegistro, 3> DescontosFebraban(const TZuvoTitulo& t, int casas, std::u16string_view banco) {
  using enum TZuvoTipoDesconto;
  std::array<DescontoRegistro, 3> r;
  r[0] = DescontoRemessa(t, 1,
                         {tdValorFixoAteDataInformada, tdPercentualAteDataInformada, tdValorAntecipacaoDiaCorrido,
                          tdValorAntecipacaoDiaUtil, tdPercentualSobreValorNominalDiaCorrido,
                          tdPercentualSobreValorNominalDiaUtil},
                         casas, banco);
  const bool percentuais =
      r[0].tipo != tdNaoConcederDesconto ? DescontoPercentual(r[0].tipo) : DescontoPercentual(TipoDescontoDoTitulo(t, 2));
  for (int n = 2; n <= 3; ++n)
    r[n - 1] = percentuais ? DescontoRemessa(t, n,
                                             {tdPercentualAteDataInformada, tdPercentualSobreValorNominalDiaCorrido,
                                              tdPercentualSobreValorNominalDiaUtil},
                                             casas, banco)
                           : DescontoRemessa(t, n,
                                             {tdValorFixoAteDataInformada, tdValorAntecipacaoDiaCorrido,
                                              tdValorAntecipacaoDiaUtil},
                                             casas, banco);
  return r;
}

void ExigeProtestoOuBaixa(const TZuvoTitulo& t, std::u16string_view banco, std::u16string_view campo) {
  const int baixa = DiasBaixaRemessa(t);
  if (DiasProtestoRemessa(t) > 0 && baixa > 0)
    throw Exception(Format(u"O %s não recebe a baixa em %d dias junto do protesto: a instrução do registro (%s) pede "
                           u"um ou outro",
                           {std::u16string(banco), baixa, std::u16string(campo)}));
}

void ExigePrazoAceito(std::u16string_view valor, TZuvoTipoDiasIntrucao tipo, int dias, bool aceito,
                      std::u16string_view banco, std::u16string_view recebe) {
  if (dias <= 0 || aceito) return;
  RecusaTipo(valor,
             IntToStr(dias) + (tipo == TZuvoTipoDiasIntrucao::diUteis ? u" dias úteis" : u" dias corridos"), banco,
             recebe);
}

namespace {

std::u16string SemCampo(std::u16string_view banco, std::u16string_view valor) {
  return Format(u"O %s não recebe %s no arquivo de remessa: o registro do título não tem campo para isso",
                {std::u16string(banco), std::u16string(valor)});
}

}  // namespace

void RecusaSemCampo(std::u16string_view banco, std::u16string_view valor) { throw Exception(SemCampo(banco, valor)); }

void RecusaEncargoSemCampo(std::u16string_view banco, std::u16string_view valor) {
  throw EEncargoRecusado(SemCampo(banco, valor));
}

void ExigeDescontosQueCabem(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco, int descontos) {
  // A discount the record drops is a charge refused, so that the boleto does not promise it either.
  if (descontos < 2 && ZuvoTitulo.ValorDesconto2() > Currency())
    throw EEncargoRecusado(SemCampo(banco, u"o segundo desconto"));
  if (descontos < 3 && ZuvoTitulo.ValorDesconto3() > Currency())
    throw EEncargoRecusado(SemCampo(banco, u"o terceiro desconto"));
}

void ExigeJurosDoDiaSeguinte(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco) {
  if (ZuvoTitulo.ValorMoraJuros() > Currency() &&
      !NenhumaOuDiaSeguinte(ZuvoTitulo.DataMoraJuros(), ZuvoTitulo.Vencimento()))
    throw EEncargoRecusado(Format(u"O %s não recebe a data dos juros de mora no arquivo de remessa (juros a partir de %s): "
                           u"o banco cobra os juros a partir do dia seguinte ao vencimento",
                           {std::u16string(banco), FormatarDataRegistro(DateOf(ZuvoTitulo.DataMoraJuros()), u"dd/mm/yyyy")}));
}

void ExigeMultaDoDiaSeguinte(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco) {
  if (ZuvoTitulo.PercentualMulta() > 0 && !NenhumaOuDiaSeguinte(ZuvoTitulo.DataMulta(), ZuvoTitulo.Vencimento()))
    throw EEncargoRecusado(Format(u"O %s não recebe a data da multa no arquivo de remessa (multa a partir de %s): o banco "
                           u"cobra a multa a partir do dia seguinte ao vencimento",
                           {std::u16string(banco), FormatarDataRegistro(DateOf(ZuvoTitulo.DataMulta()), u"dd/mm/yyyy")}));
}

std::array<DescontoRegistro, 3> DescontosNaUnidadeDoPrimeiro(const TZuvoTitulo& ZuvoTitulo,
                                                             std::initializer_list<TZuvoTipoDesconto> aceitos,
                                                             int casas, std::u16string_view banco) {
  using enum TZuvoTipoDesconto;
  const DescontoRegistro primeiro = DescontoRemessa(ZuvoTitulo, 1, aceitos, casas, banco);
  const TZuvoTipoDesconto unidade = primeiro.tipo == tdNaoConcederDesconto ? tdValorFixoAteDataInformada : primeiro.tipo;
  return {primeiro, DescontoRemessa(ZuvoTitulo, 2, {unidade}, casas, banco),
          DescontoRemessa(ZuvoTitulo, 3, {unidade}, casas, banco)};
}

void ExigeProtestoEmDiasCorridos(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco) {
  const TZuvoTipoDiasIntrucao tipo = ZuvoTitulo.TipoDiasProtesto();
  ExigePrazoAceito(u"Protesto", tipo, DiasProtestoRemessa(ZuvoTitulo), tipo != TZuvoTipoDiasIntrucao::diUteis, banco,
                   u"protesto em dias corridos");
}

std::u16string CodigoDescontoFebraban(const DescontoRegistro& desconto) {
  return IntToStr(static_cast<int>(desconto.tipo));
}

TDateTime DataDescontoFebraban(const DescontoRegistro& desconto) {
  using enum TZuvoTipoDesconto;
  return desconto.tipo == tdValorFixoAteDataInformada || desconto.tipo == tdPercentualAteDataInformada ? desconto.data
                                                                                                        : 0;
}

std::u16string CodigoJurosFebraban(const TZuvoTitulo& t, const JurosRegistro& juros) {
  if (!t.CodigoMora().empty()) return t.CodigoMora();
  if (!(t.ValorMoraJuros() > Currency())) return u"3";
  return juros.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1";
}

void DescontosSegmentoR(TRegistro& r, const DescontoRegistro& desconto2, const DescontoRegistro& desconto3,
                        CodigoDeDesconto codigo) {
  r.N(18, 18, codigo(desconto2))
      .Data(19, 26, desconto2.data, u"ddmmyyyy")
      .N(27, 41, desconto2.digitos, u"Valor do segundo desconto")
      .N(42, 42, codigo(desconto3))
      .Data(43, 50, desconto3.data, u"ddmmyyyy")
      .N(51, 65, desconto3.digitos, u"Valor do terceiro desconto");
}

void DescontosSegmentoR(TRegistro& r, const std::array<DescontoRegistro, 3>& descontos) {
  DescontoRegistro desconto2 = descontos[1], desconto3 = descontos[2];
  desconto2.data = DataDescontoFebraban(desconto2);
  desconto3.data = DataDescontoFebraban(desconto3);
  DescontosSegmentoR(r, desconto2, desconto3);
}

}  // namespace tavro
