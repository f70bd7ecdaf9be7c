// The standard instruction lines printed on a boleto. The texts are printed as they stand.

#include <algorithm>

#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/remessa_regras.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

using enum TZuvoTipoDesconto;

constexpr char16_t kReais[] = u"R$ #,##0.00";

std::u16string Data(TDateTime d) { return FormatDateTime(u"dd/mm/yyyy", d); }

std::u16string Dias(TDateTime a, TDateTime b) { return IntToStr(DaysBetween(a, b)); }

// Protest and negative listing share their wording.
std::u16string MensagemDias(std::u16string_view verbo, TZuvoTipoDiasIntrucao tipo, int dias, TDateTime data,
                            TDateTime vencimento) {
  if (tipo == TZuvoTipoDiasIntrucao::diUteis)
    return std::u16string(verbo) + u" no " + IntToStr(std::max(dias, 1)) + u"º dia útil após o vencimento";
  return std::u16string(verbo) + u" em " + Dias(data, vencimento) + u" dias corridos após o vencimento";
}

// The figure a record's field holds: `digitos` with `casas` decimals, to the ten-thousandth the
// money type keeps (the fields that take more decimals hold rates, which the boleto states to that).
Currency Figura(int64_t digitos, int casas) {
  int64_t raw = digitos;
  for (int i = casas; i < 4; ++i) raw *= 10;
  for (int i = 4; i < casas; ++i) raw /= 10;
  return Currency::FromRaw(raw);
}

}  // namespace

void TZuvoBoleto::AdicionarMensagensPadroes(TZuvoTitulo& Titulo, TStringList& AStringList) {
  if (!ImprimirMensagemPadrao()) return;
  TZuvoTitulo& t = Titulo;
  if (t.DataProtesto() != 0) AStringList.Add(GerarMensagemPadraoProtesto(t));
  if (t.DataNegativacao() != 0) AStringList.Add(GerarMensagemPadraoNegativacao(t));
  if (!t.ValorAbatimento().IsZero()) AStringList.Add(GerarMensagemPadraoAbatimento(t));
  // A discount that gives no text still takes its line.
  if (!t.ValorDesconto().IsZero())
    AStringList.Add(GerarMensagemPadraoDesconto(t, t.TipoDesconto(), t.ValorDesconto(), t.DataDesconto()));
  if (!t.ValorDesconto2().IsZero())
    AStringList.Add(GerarMensagemPadraoDesconto(t, t.TipoDesconto2(), t.ValorDesconto2(), t.DataDesconto2()));
  if (!t.ValorDesconto3().IsZero())
    AStringList.Add(GerarMensagemPadraoDesconto(t, t.TipoDesconto3(), t.ValorDesconto3(), t.DataDesconto3()));
  if (!t.ValorMoraJuros().IsZero()) AStringList.Add(GerarMensagemPadraoJuros(t));
  if (t.PercentualMulta() != 0) AStringList.Add(GerarMensagemPadraoMulta(t));
  if (t.DataLimitePagto() != 0) AStringList.Add(GerarMensagemPadraoDataLimitePagamento(t));
}

double TZuvoBoleto::CalcularPercentualValor(double AValorDocumento, double AValorPercentual) {
  return AValorPercentual / 100 * AValorDocumento;
}

std::u16string TZuvoBoleto::GerarMensagemPadraoProtesto(TZuvoTitulo& Titulo) {
  return MensagemDias(u"Protestar", Titulo.TipoDiasProtesto(), Titulo.DiasDeProtesto(), Titulo.DataProtesto(),
                      Titulo.Vencimento());
}

std::u16string TZuvoBoleto::GerarMensagemPadraoNegativacao(TZuvoTitulo& Titulo) {
  return MensagemDias(u"Negativar", Titulo.TipoDiasNegativacao(), Titulo.DiasDeNegativacao(),
                      Titulo.DataNegativacao(), Titulo.Vencimento());
}

std::u16string TZuvoBoleto::GerarMensagemPadraoAbatimento(TZuvoTitulo& Titulo) {
  std::u16string r = u"Conceder abatimento de " + FormatFloatBr(Titulo.ValorAbatimento(), kReais);
  if (Titulo.DataAbatimento() != 0) r += u" para pagamento ate " + Data(Titulo.DataAbatimento());
  return r;
}

std::u16string TZuvoBoleto::GerarMensagemPadraoDesconto(TZuvoTitulo& Titulo, TZuvoTipoDesconto TipoDesconto,
                                                        Currency ValorDesconto, TDateTime DataDesconto) {
  double valor = ValorDesconto.ToDouble();
  // A percentage states the cents it grants, as the bank computes them.
  if (DescontoPercentual(TipoDesconto))
    valor = Currency::FromCents(CentavosDaCarga({static_cast<__int128>(ValorDesconto.Raw()) * Titulo.ValorDocumento().Raw(),
                                                 __int128{100} * Currency::kScale}))
                .ToDouble();
  const std::u16string desconto = u"Conceder desconto de " + FormatFloatBr(valor, kReais);
  // A discount up to a date given without one runs to the due date, as every record registers it.
  const TDateTime ate = DataDesconto > 0 ? DataDesconto : Titulo.Vencimento();
  const std::u16string ateData = desconto + u" para pagamento até " + Data(ate);
  const std::u16string corrido = desconto + u" por dia de antecipaçao corrido.";

  switch (TipoDesconto) {
    case tdNaoConcederDesconto:
      // A discount given as an amount alone, as the exports give it, is a fixed amount up to a date.
      return valor > 0 && ate > 0 ? ateData : std::u16string();
    case tdValorFixoAteDataInformada:
    case tdPercentualAteDataInformada:
      return ate > 0 ? ateData : std::u16string();
    case tdValorAntecipacaoDiaCorrido:
    case tdPercentualSobreValorNominalDiaCorrido:
      return corrido;
    case tdValorAntecipacaoDiaUtil:
    case tdPercentualSobreValorNominalDiaUtil:
      return desconto + u" por dia de antecipaçao útil.";
    case tdCancelamentoDesconto:
      break;
  }
  return {};
}

std::u16string TZuvoBoleto::GerarMensagemPadraoJuros(TZuvoTitulo& Titulo) {
  const TZuvoCodigoJuros codigo = Titulo.CodigoMoraJuros();
  const std::u16string& mora = Titulo.CodigoMora();
  // Each kind as it is charged: a rate a month or a day, an amount a day or a month (an amount a
  // month written as a rate, or a rate a day as an amount, would tell the payer another charge).
  std::u16string valor;
  // Where the bank's record takes the interest in another unit than the host gave (a monthly rate
  // sent as the amount a day it comes to, R$ 0,67 for 2 % of R$ 1.000,00), the boleto states the
  // charge the bank registers: thirty days late it charges R$ 20,10, not the R$ 20,00 a rate a
  // month would promise.
  if (const std::optional<JurosDoRegistro> registro = JurosNoRegistro(Titulo);
      registro && registro->unidade != UnidadeJurosDoTitulo(Titulo)) {
    const Currency figura = Figura(registro->digitos, registro->casas);
    switch (registro->unidade) {
      case UnidadeJuros::ValorDia: valor = FormatFloatBr(figura, u"R$ #,##0.00 por dia"); break;
      case UnidadeJuros::ValorMensal: valor = FormatFloatBr(figura, u"R$ #,##0.00 por mês"); break;
      case UnidadeJuros::TaxaDiaria: valor = CurrToStrGeneral(figura) + u"% ao dia"; break;
      case UnidadeJuros::TaxaMensal: valor = CurrToStrGeneral(figura) + u"% ao mês"; break;
    }
  } else if (codigo == TZuvoCodigoJuros::cjTaxaMensal || mora == u"2" || mora == u"B") {
    valor = CurrToStrGeneral(Titulo.ValorMoraJuros()) + u"% ao mês";
  } else if (codigo == TZuvoCodigoJuros::cjTaxaDiaria) {
    valor = CurrToStrGeneral(Titulo.ValorMoraJuros()) + u"% ao dia";
  } else if (codigo == TZuvoCodigoJuros::cjValorMensal) {
    valor = FormatFloatBr(Titulo.ValorMoraJuros(), u"R$ #,##0.00 por mês");
  } else {
    valor = FormatFloatBr(Titulo.ValorMoraJuros(), u"R$ #,##0.00 por dia");
  }
  // Interest without a date, or dated on or before the due date, runs from the day after it, as
  // every record registers it; a later date is the first day charged.
  const std::u16string quando = Titulo.DataMoraJuros() > Titulo.Vencimento()
                                    ? u"a partir de " + Data(Titulo.DataMoraJuros())
                                    : std::u16string(u"após o vencimento");
  return Format(u"Cobrar juros de %s de atraso para pagamento %s.", {valor, quando});
}

std::u16string TZuvoBoleto::GerarMensagemPadraoMulta(TZuvoTitulo& Titulo) {
  // The cents the fine charges, as the bank computes them from the record.
  const double valor = Currency::FromCents(CentavosDaMulta(Titulo)).ToDouble();
  const std::u16string quando = Titulo.DataMulta() == 0 || Titulo.DataMulta() <= Titulo.Vencimento()
                                    ? std::u16string(u"após o vencimento")
                                    : u"a partir de " + Data(Titulo.DataMulta());
  return Format(u"Cobrar multa de R$%s para pagamento %s.", {FormatFloatBr(valor), quando});
}

std::u16string TZuvoBoleto::GerarMensagemPadraoDataLimitePagamento(TZuvoTitulo& Titulo) {
  if (Titulo.Vencimento() >= Titulo.DataLimitePagto()) return u"Não Receber após o Vencimento";
  return u"Não Receber após " + Dias(Titulo.DataLimitePagto(), Titulo.Vencimento()) + u" dias";
}

}  // namespace tavro
