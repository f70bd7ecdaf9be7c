/*
 * Derives from a title's amounts, dates and day counts the codes and dates that its remittance
 * record needs. The functions keep no state and only read the title, so they can be called in any
 * order. Zero is the shared answer for "nothing to write", and the FEBRABAN helpers turn it into a
 * code: BaixaFebraban builds on DiasBaixaRemessa, CodigoProtestoFebraban on DiasProtestoRemessa.
 * BaixaFebraban and ExigeInstrucaoDeProtesto throw rather than let a record say something else.
 */
#include "core/codigos_remessa.h"

#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

TZuvoTipoDesconto TipoDescontoRemessa(const TZuvoTitulo& t) {
  using enum TZuvoTipoDesconto;
  if (t.TipoDesconto() != tdNaoConcederDesconto) return t.TipoDesconto();
  return t.ValorDesconto() > Currency() ? tdValorFixoAteDataInformada : tdNaoConcederDesconto;
}

TDateTime DataDescontoRemessa(const TZuvoTitulo& t) {
  // The amount decides first: a date set on a title with a zero discount is dropped.
  if (!(t.ValorDesconto() > Currency())) return 0;
  return t.DataDesconto() > 0 ? t.DataDesconto() : t.Vencimento();
}

TDateTime DataDescontoOuVencimento(const TZuvoTitulo& t) {
  return t.DataDesconto() > 0 ? t.DataDesconto() : DataDescontoRemessa(t);
}

TDateTime DataJurosRemessa(const TZuvoTitulo& t) {
  if (!(t.ValorMoraJuros() > Currency())) return 0;
  // DateOf drops the time before the day is added, so a title due on the 10th at 15:00 gives the
  // 11th at midnight; the title's own date keeps its time.
  return t.DataMoraJuros() > 0 ? t.DataMoraJuros() : IncDay(DateOf(t.Vencimento()), 1);
}

TDateTime DataMultaRemessa(const TZuvoTitulo& t) {
  if (!(t.PercentualMulta() > 0)) return 0;
  return t.DataMulta() > 0 ? t.DataMulta() : IncDay(DateOf(t.Vencimento()), 1);
}

TDateTime PrimeiroDiaAposVencimento(TDateTime data, TDateTime vencimento) {
  if (!(data > 0)) return 0;
  const TDateTime seguinte = IncDay(DateOf(vencimento), 1);
  // Whole days are compared: for a due date on the 10th, the 10th at 18:00 moves to the 11th,
  // while the 11th at 09:00 is returned unchanged.
  return DateOf(data) < seguinte ? seguinte : data;
}

bool InstrucaoDeProtesto(TZuvoTipoOcorrencia tipo) {
  using enum TZuvoTipoOcorrencia;
  return tipo == toRemessaProtestar || tipo == toRemessaProtestoFinsFalimentares || tipo == toRemessaProtestarUrgente ||
         tipo == toRemessaProtestoAutomatico;
}

bool InstrucaoSemProtesto(TZuvoTipoOcorrencia tipo) {
  using enum TZuvoTipoOcorrencia;
  switch (tipo) {
    case toRemessaBaixar:
    case toRemessaBaixaporPagtoDiretoCedente:
    case toRemessaNaoProtestar:
    case toRemessaSustarProtesto:
    case toRemessaSustarProtestoBaixarTitulo:
    case toRemessaSustarProtestoManterCarteira:
    case toRemessaCancelarInstrucaoProtesto:
    case toRemessaCancelarInstrucaoProtestoBaixa:
    case toRemessaAlterarVencimentoSustarProtesto:
    case toRemessaAlterarVencSustarProtesto:
    case toRemessaAlterarProtestoDevolucao: return true;
    default: return false;
  }
}

int DiasProtestoRemessa(const TZuvoTitulo& t) {
  if (t.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNaoProtestar) return 0;
  // A registration, as nearly every title is, asks its protest as the host gave it.
  if (const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      tipo != TZuvoTipoOcorrencia::toRemessaRegistrar && InstrucaoSemProtesto(tipo))
    return 0;
  // Without a protest date the days alone are enough, but a date on or before the due date cancels
  // even a positive count.
  if (t.DataProtesto() > 0 && !(t.DataProtesto() > t.Vencimento())) return 0;
  return t.DiasDeProtesto() > 0 ? t.DiasDeProtesto() : 0;
}

int DiasBaixaRemessa(const TZuvoTitulo& t) {
  if (!(t.DataBaixa() > 0) || !(t.DataBaixa() > t.Vencimento())) return 0;
  // Each date is cut to its whole day before subtracting, so a later hour of the due day passes
  // the guard above and still counts as 0 days.
  return static_cast<int>(static_cast<int64_t>(t.DataBaixa()) - static_cast<int64_t>(t.Vencimento()));
}

std::u16string BaixaFebraban(const TZuvoTitulo& t, std::u16string_view semBaixa) {
  const int dias = DiasBaixaRemessa(t);
  if (dias == 0) return std::u16string(semBaixa);
  if (dias > 999)
    throw Exception(Format(u"Baixa em %d dias após o vencimento: o registro comporta no máximo 999 dias", {dias}));
  // Zero padding keeps the field at four characters: 15 days become "1015".
  return u"1" + IntToStrZero(dias, 3);
}

void ExigeInstrucaoDeProtesto(std::u16string_view banco, int dias, std::u16string_view instrucao,
                              std::u16string_view campos, std::initializer_list<std::u16string_view> naoProtesta) {
  if (dias <= 0) return;
  const std::u16string codigo = Trim(std::u16string(instrucao));
  // An empty text also finds no character other than zero, so blank, "0" and "00" all count as no
  // instruction.
  bool semCodigo = codigo.find_first_not_of(u'0') == std::u16string::npos;
  for (std::u16string_view n : naoProtesta) semCodigo = semCodigo || codigo == n;
  if (semCodigo)
    throw EEncargoRecusado(
        Format(u"%s: a data de protesto precisa da instrução de protesto do banco em %s", {banco, campos}));
}

std::u16string CodigoProtestoFebraban(const TZuvoTitulo& t) {
  if (DiasProtestoRemessa(t) == 0) return u"3";
  return t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis ? u"2" : u"1";
}

std::u16string TipoAvalistaFebraban(const TZuvoTitulo& t) {
  const TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  if (Trim(a.CNPJCPF()).empty()) return u"0";
  switch (a.Pessoa()) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    default: return u"9";
  }
}

std::u16string CodigoMultaFebraban(const TZuvoTitulo& t) {
  if (!(t.PercentualMulta() > 0)) return u"0";
  // Both kinds depend on PercentualMulta being positive, so a title marked MultaValorFixo with
  // zero there has already returned "0".
  return t.MultaValorFixo() ? u"1" : u"2";
}

int DiasNegativacaoRemessa(const TZuvoTitulo& t) {
  // Unlike DiasProtestoRemessa, neither the title's instruction nor CodigoNegativacao is consulted
  // here.
  if (t.DataNegativacao() > 0 && !(t.DataNegativacao() > t.Vencimento())) return 0;
  return t.DiasDeNegativacao() > 0 ? t.DiasDeNegativacao() : 0;
}

bool DescontoPercentual(TZuvoTipoDesconto tipo) {
  using enum TZuvoTipoDesconto;
  return tipo == tdPercentualAteDataInformada || tipo == tdPercentualSobreValorNominalDiaCorrido ||
         tipo == tdPercentualSobreValorNominalDiaUtil;
}

bool NomeiaNossoNumero(const TZuvoTitulo& t) {
  return TrimView(t.NossoNumero()).find_first_not_of(u'0') != std::u16string_view::npos;
}

}  // namespace tavro
