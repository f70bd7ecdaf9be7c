/*
 * Reduces the charge terms of a title (interest, discounts, rebate, fine, protest, write-off,
 * guarantor, messages) to one common shape and compares two such sets. Esperada fills a Cobranca
 * from the title's own getters; DoBoleto fills one from the printed boleto's instruction lines and
 * lists the lines it cannot read. Diferencas then sets the two side by side, using the value and
 * due date from BaseDe, since a percentage and an amount compare only once both are money for that
 * title. It returns sentences for a test to show, none when the two agree. No state is kept
 * between calls.
 */
#include "banks/cobranca.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/enums.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro::teste {

namespace {

// --- What the title asks ----------------------------------------------------------------------

TipoDesconto TipoDoTitulo(TZuvoTipoDesconto tipo) {
  using enum TZuvoTipoDesconto;
  // DescontoDoTitulo calls this only for a discount above zero, so tdNaoConcederDesconto with an
  // amount filled in counts as a fixed amount up to a date.
  switch (tipo) {
    case tdNaoConcederDesconto:
    case tdValorFixoAteDataInformada: return TipoDesconto::ValorAteData;
    case tdPercentualAteDataInformada: return TipoDesconto::PercentualAteData;
    case tdValorAntecipacaoDiaCorrido: return TipoDesconto::ValorDiaCorrido;
    case tdValorAntecipacaoDiaUtil: return TipoDesconto::ValorDiaUtil;
    case tdPercentualSobreValorNominalDiaCorrido: return TipoDesconto::PercentualDiaCorrido;
    case tdPercentualSobreValorNominalDiaUtil: return TipoDesconto::PercentualDiaUtil;
    case tdCancelamentoDesconto: return TipoDesconto::Cancelamento;
  }
  return TipoDesconto::Nenhum;
}

bool AteData(TipoDesconto t) { return t == TipoDesconto::ValorAteData || t == TipoDesconto::PercentualAteData; }

// An amount of zero or less gives the empty discount whatever the kind, cancellation included.
Desconto DescontoDoTitulo(TZuvoTipoDesconto tipo, Currency valor, TDateTime data, TDateTime vencimento) {
  if (!(valor > Currency())) return {};
  Desconto d{TipoDoTitulo(tipo), valor, DateOf(data)};
  // A discount up to a date but without one holds until the due date. The per-day kinds keep
  // whatever date the title has, because Diferencas does not compare it for them.
  if (AteData(d.tipo) && !(d.data > 0)) d.data = DateOf(vencimento);
  return d;
}

// Days from the due date to `data` as `tipo` counts them, or the days the title holds.
Prazo PrazoDoTitulo(TZuvoTipoDiasIntrucao tipo, TDateTime data, int dias, TDateTime vencimento) {
  // The date wins over the count of days when the title has both; the count is used only when
  // there is no date.
  if (!(data > 0) && dias <= 0) return {};
  Prazo p;
  // Any kind other than diUteis counts calendar days.
  p.tipo = tipo == TZuvoTipoDiasIntrucao::diUteis ? TipoDias::Uteis : TipoDias::Corridos;
  if (!(data > 0)) {
    p.dias = dias;
  } else if (p.tipo == TipoDias::Uteis) {
    p.dias = WorkingDaysBetween(DateOf(vencimento), DateOf(data));
  } else {
    // Both dates lose their time first, so the difference is whole days: due 10/04/2024 and
    // protest on 20/04/2024 give 10. A date before the due date gives a negative count.
    p.dias = static_cast<int>(static_cast<int64_t>(DateOf(data)) - static_cast<int64_t>(DateOf(vencimento)));
  }
  return p;
}

// --- Comparing --------------------------------------------------------------------------------

// An amount in ten-thousandths of a real, as a fraction: num / den.
struct Fracao {
  // Wide integers keep the cross products exact: 100% of 1.000.000,00 has a numerator of 10^16,
  // and multiplied by a monthly rate's denominator of 3x10^7 it no longer fits 64 bits. The
  // denominator is kept positive, which AoCentavo relies on for its sign handling.
  __int128 num = 0, den = 1;
};

// Cross multiplication compares without dividing, so a thirtieth of an amount is never rounded
// before the comparison.
bool Iguais(Fracao a, Fracao b) { return a.num * b.den == b.num * a.den; }

// To the cent, halves away from zero (the printed boleto's masks, and a bank's charge), still in
// ten-thousandths.
Fracao AoCentavo(Fracao f) {
  // A cent is 100 ten-thousandths, hence the factor. The negative branch rounds the opposite value
  // and negates it, because integer division truncates toward zero. With 835/1 (R$ 0,0835), d is
  // 100, (835 + 50) / 100 is 8, and the result is 800, that is R$ 0,08.
  const __int128 d = f.den * 100;
  const __int128 c = f.num >= 0 ? (f.num + d / 2) / d : -((-f.num + d / 2) / d);
  return {c * 100, 1};
}

// `percentual` % of the title's value.
Fracao DoValor(Currency percentual, const BaseDoTitulo& base) {
  // Both factors are in ten-thousandths, so one scale is divided out along with the 100 of the
  // percentage. For 2% of 250,50: 20000 x 2505000 / 1000000 = 50100, that is R$ 5,01.
  return {static_cast<__int128>(percentual.Raw()) * base.valor.Raw(), __int128{100} * Currency::kScale};
}

// Brings every kind of interest to an amount per day, a month being 30 days. 1% a month on 250,50
// is 25050 ten-thousandths a month, so 835 a day. The 30 goes into the denominator to keep the
// value exact.
Fracao JurosPorDia(const Juros& j, const BaseDoTitulo& base) {
  switch (j.tipo) {
    case TipoJuros::ValorDia: return {j.valor.Raw(), 1};
    case TipoJuros::ValorMensal: return {j.valor.Raw(), 30};
    case TipoJuros::TaxaDiaria: return DoValor(j.valor, base);
    case TipoJuros::TaxaMensal: {
      Fracao f = DoValor(j.valor, base);
      f.den *= 30;
      return f;
    }
    case TipoJuros::Nenhum: break;
  }
  return {};
}

// The percentages become money of the title's value; the other kinds already hold an amount, per
// day or in total according to the kind.
Fracao ValorDoDesconto(const Desconto& d, const BaseDoTitulo& base) {
  switch (d.tipo) {
    case TipoDesconto::PercentualAteData:
    case TipoDesconto::PercentualDiaCorrido:
    case TipoDesconto::PercentualDiaUtil: return DoValor(d.valor, base);
    default: return {d.valor.Raw(), 1};
  }
}

// Kinds that state the same discount, the one as an amount and the other as a percentage.
int FamiliaDoDesconto(TipoDesconto t) {
  // Diferencas requires equal families before it compares amounts, so a fixed total never matches
  // an amount per day. The boleto prints only amounts, and this is what lets its line match a
  // title that holds a percentage.
  switch (t) {
    case TipoDesconto::ValorAteData:
    case TipoDesconto::PercentualAteData: return 1;
    case TipoDesconto::ValorDiaCorrido:
    case TipoDesconto::PercentualDiaCorrido: return 2;
    case TipoDesconto::ValorDiaUtil:
    case TipoDesconto::PercentualDiaUtil: return 3;
    case TipoDesconto::Cancelamento: return 4;
    case TipoDesconto::Nenhum: break;
  }
  return 0;
}

// Any kind but the percentage is taken as an amount, so callers rule out Nenhuma first.
Fracao ValorDaMulta(const Multa& m, const BaseDoTitulo& base) {
  return m.tipo == TipoMulta::Percentual ? DoValor(m.valor, base) : Fracao{m.valor.Raw(), 1};
}

bool MesmoValor(Fracao a, Fracao b, bool aoCentavo) {
  return aoCentavo ? Iguais(AoCentavo(a), AoCentavo(b)) : Iguais(a, b);
}

// Interest and a fine run only once the title is overdue: a date up to the due date, or none,
// asks for the day after it.
TDateTime DataDeAtraso(TDateTime data, TDateTime vencimento) {
  // With a due date of 10/04, no date, 10/04 and 11/04 all become 11/04, while 15/04 stays. Both
  // sides of a comparison pass through here, so different ways of saying "once overdue" count as
  // equal.
  const TDateTime dia = DateOf(vencimento) + 1;
  return data <= dia ? dia : DateOf(data);
}

// Case, accents and outer blanks do not count as differences, since a source may print or record
// the same text without them.
std::u16string Normaliza(std::u16string_view texto) { return UpperCase(TiraAcentos(Trim(texto))); }

// Keeps digits and letters, so an alphanumeric document survives, and drops punctuation and
// leading zeros. "11.222.333/0001-81" and a zero-filled "011222333000181" both become
// "11222333000181", and a field of zeros alone equals a missing document.
std::u16string DocumentoNormalizado(std::u16string_view texto) {
  std::u16string r;
  for (char16_t c : UpperCase(texto))
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) r += c;
  const size_t i = r.find_first_not_of(u'0');
  return i == std::u16string::npos ? std::u16string() : r.substr(i);
}

// The text a field of `lida.largura` characters holds of `titulo`.
bool MesmoTexto(const std::u16string& titulo, const Texto& lida) {
  // The title's text is cut to the field's width before comparing, since a short field cannot hold
  // more; a width of zero means no limit. The second Trim matters when the cut falls after a
  // space: "AVALISTA UM" in 9 characters leaves "AVALISTA ", while the text read is trimmed too.
  std::u16string esperado = Normaliza(titulo);
  if (lida.largura > 0 && static_cast<int>(esperado.size()) > lida.largura) esperado = Trim(esperado.substr(0, lida.largura));
  return esperado == Normaliza(lida.texto);
}

// --- In words -----------------------------------------------------------------------------------

std::string Dinheiro(Currency v) { return ToUtf8(FormatFloatBr(v, u"0.00##")); }
std::string Data(TDateTime d) { return d > 0 ? ToUtf8(FormatDateTime(u"dd/mm/yyyy", d)) : "sem data"; }

const char* NomeDe(TipoJuros t) {
  switch (t) {
    case TipoJuros::Nenhum: return "nenhum";
    case TipoJuros::ValorDia: return "valor por dia";
    case TipoJuros::TaxaMensal: return "taxa ao mês";
    case TipoJuros::TaxaDiaria: return "taxa ao dia";
    case TipoJuros::ValorMensal: return "valor ao mês";
  }
  return "";
}

const char* NomeDe(TipoDesconto t) {
  switch (t) {
    case TipoDesconto::Nenhum: return "nenhum";
    case TipoDesconto::ValorAteData: return "valor fixo até a data";
    case TipoDesconto::PercentualAteData: return "percentual até a data";
    case TipoDesconto::ValorDiaCorrido: return "valor por dia corrido de antecipação";
    case TipoDesconto::ValorDiaUtil: return "valor por dia útil de antecipação";
    case TipoDesconto::PercentualDiaCorrido: return "percentual por dia corrido de antecipação";
    case TipoDesconto::PercentualDiaUtil: return "percentual por dia útil de antecipação";
    case TipoDesconto::Cancelamento: return "cancelamento";
  }
  return "";
}

const char* NomeDe(TipoMulta t) {
  switch (t) {
    case TipoMulta::Nenhuma: return "nenhuma";
    case TipoMulta::Valor: return "valor fixo";
    case TipoMulta::Percentual: return "percentual";
  }
  return "";
}

const char* NomeDe(TipoDias t) {
  switch (t) {
    case TipoDias::Nenhum: return "nenhum";
    case TipoDias::Corridos: return "dias corridos";
    case TipoDias::Uteis: return "dias úteis";
  }
  return "";
}

std::string Descreve(const Juros& j) {
  if (j.tipo == TipoJuros::Nenhum) return "nenhum";
  return std::string(NomeDe(j.tipo)) + " " + Dinheiro(j.valor) + " a partir de " + Data(j.data);
}

std::string Descreve(const Desconto& d) {
  if (d.tipo == TipoDesconto::Nenhum) return "nenhum";
  std::string s = std::string(NomeDe(d.tipo)) + " " + Dinheiro(d.valor);
  // Only the kinds that run up to a date show it; for the per-day kinds the date is not compared,
  // so showing it would mislead.
  return AteData(d.tipo) ? s + " até " + Data(d.data) : s;
}

std::string Descreve(const Multa& m) {
  if (m.tipo == TipoMulta::Nenhuma) return "nenhuma";
  return std::string(NomeDe(m.tipo)) + " " + Dinheiro(m.valor) + " a partir de " + Data(m.data);
}

std::string Descreve(const Prazo& p) {
  if (p.tipo == TipoDias::Nenhum) return "nenhum";
  return std::to_string(p.dias) + " " + NomeDe(p.tipo);
}

std::string Descreve(const std::vector<Texto>& linhas) {
  std::string s;
  for (const Texto& l : linhas) s += (s.empty() ? "\"" : " | \"") + ToUtf8(l.texto) + "\"";
  return s.empty() ? "nenhuma" : s;
}

// --- The printed boleto's lines ---------------------------------------------------------------------

// "1.234,56" (or "2", "0,4115") as an amount or a rate.
std::optional<Currency> Numero(std::u16string_view texto) {
  // Dots are skipped as thousands separators and the comma splits the digits. "1.234,56" gives
  // "1234" and "56", the latter padded to "5600", so the raw value is 12345600. A second comma or
  // any other character makes the text unreadable.
  std::string inteiro, fracao;
  bool virgula = false;
  for (char16_t c : texto) {
    if (c == u'.') continue;
    if (c == u',') {
      if (virgula) return std::nullopt;
      virgula = true;
    } else if (c >= u'0' && c <= u'9') {
      (virgula ? fracao : inteiro) += static_cast<char>(c);
    } else {
      return std::nullopt;
    }
  }
  // At least one digit is needed before the comma, and more than four decimals are refused rather
  // than rounded, because Currency holds four.
  if (inteiro.empty() || fracao.size() > 4) return std::nullopt;
  fracao.resize(4, '0');
  return Currency::FromRaw(std::stoll(inteiro) * Currency::kScale + std::stoll(fracao));
}

std::optional<TDateTime> DataDe(std::u16string_view texto) {
  TDateTime d;
  // The fields are cut by position, day at 0, month at 3 and year at 6, so the length is checked
  // before anything is taken.
  if (texto.size() != 10) return std::nullopt;
  const std::u16string t(texto);
  int dia, mes, ano;
  try {
    dia = std::stoi(ToUtf8(t.substr(0, 2)));
    mes = std::stoi(ToUtf8(t.substr(3, 2)));
    ano = std::stoi(ToUtf8(t.substr(6, 4)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Refuses a day that does not exist in its month, such as 31/02.
  if (!TryEncodeDate(ano, mes, dia, d)) return std::nullopt;
  return d;
}

// Removes the prefix only when it is there and otherwise leaves the view as it was, so callers can
// try one wording after another and go on reading from what remains.
bool Tira(std::u16string_view& texto, std::u16string_view prefixo) {
  if (!texto.starts_with(prefixo)) return false;
  texto.remove_prefix(prefixo.size());
  return true;
}

bool TiraFim(std::u16string_view& texto, std::u16string_view sufixo) {
  if (!texto.ends_with(sufixo)) return false;
  texto.remove_suffix(sufixo.size());
  return true;
}

// "Protestar em 7 dias corridos após o vencimento", "Negativar no 5º dia útil após o vencimento".
std::optional<Prazo> PrazoImpresso(std::u16string_view linha) {
  Prazo p;
  // Both wordings share this ending, so it goes first. The caller has already removed the verb:
  // "em 7 dias corridos após o vencimento" is reduced step by step to "7".
  if (!TiraFim(linha, u" após o vencimento")) return std::nullopt;
  if (Tira(linha, u"em ") && TiraFim(linha, u" dias corridos")) p.tipo = TipoDias::Corridos;
  else if (Tira(linha, u"no ") && TiraFim(linha, u"º dia útil")) p.tipo = TipoDias::Uteis;
  else return std::nullopt;
  const auto n = Numero(linha);
  // Numero also accepts decimals, but a count of days must be whole.
  if (!n || n->Raw() % Currency::kScale != 0) return std::nullopt;
  p.dias = static_cast<int>(n->Raw() / Currency::kScale);
  return p;
}

// Takes the amount off the front of the view and leaves the words after it: "R$ 1,50 por dia"
// returns 1,50 and leaves " por dia". The digits are consumed even when they do not form a number,
// so the caller must check the result.
std::optional<Currency> Reais(std::u16string_view& linha) {
  if (!Tira(linha, u"R$")) return std::nullopt;
  Tira(linha, u" ");
  const size_t fim = linha.find_first_not_of(u"0123456789.,");
  auto v = Numero(linha.substr(0, fim));
  linha.remove_prefix(fim == std::u16string_view::npos ? linha.size() : fim);
  return v;
}

}  // namespace

// The same base must serve DoBoleto and Diferencas: the first derives "after the due date" from it
// and the second turns percentages into money with it.
BaseDoTitulo BaseDe(const TZuvoTitulo& t) { return {t.ValorDocumento(), DateOf(t.Vencimento())}; }

Cobranca Esperada(const TZuvoTitulo& t) {
  Cobranca c;
  const TDateTime vencimento = DateOf(t.Vencimento());
  // Without an amount the interest stays empty, even if the title has a kind or a date. Any code
  // not named in the switch counts as an amount per day.
  if (t.ValorMoraJuros() > Currency()) {
    using enum TZuvoCodigoJuros;
    switch (t.CodigoMoraJuros()) {
      case cjTaxaMensal: c.juros.tipo = TipoJuros::TaxaMensal; break;
      case cjTaxaDiaria: c.juros.tipo = TipoJuros::TaxaDiaria; break;
      case cjValorMensal: c.juros.tipo = TipoJuros::ValorMensal; break;
      default: c.juros.tipo = TipoJuros::ValorDia;
    }
    c.juros.valor = t.ValorMoraJuros();
    c.juros.data = DateOf(t.DataMoraJuros());
  }
  c.descontos[0] = DescontoDoTitulo(t.TipoDesconto(), t.ValorDesconto(), t.DataDesconto(), vencimento);
  c.descontos[1] = DescontoDoTitulo(t.TipoDesconto2(), t.ValorDesconto2(), t.DataDesconto2(), vencimento);
  c.descontos[2] = DescontoDoTitulo(t.TipoDesconto3(), t.ValorDesconto3(), t.DataDesconto3(), vencimento);
  c.abatimento = t.ValorAbatimento();
  // PercentualMulta holds the fine in both cases: MultaValorFixo decides whether the number is an
  // amount or a percentage.
  if (t.PercentualMulta() != 0) {
    c.multa.tipo = t.MultaValorFixo() ? TipoMulta::Valor : TipoMulta::Percentual;
    c.multa.valor = Currency::FromDouble(t.PercentualMulta());
    c.multa.data = DateOf(t.DataMulta());
  }
  c.protesto = PrazoDoTitulo(t.TipoDiasProtesto(), t.DataProtesto(), t.DiasDeProtesto(), vencimento);
  c.negativacao = PrazoDoTitulo(t.TipoDiasNegativacao(), t.DataNegativacao(), t.DiasDeNegativacao(), vencimento);
  // The write-off is kept as days after the due date: due 10/04/2024 and written off on 25/04/2024
  // gives 15.
  if (t.DataBaixa() > 0)
    c.baixa = static_cast<int>(static_cast<int64_t>(DateOf(t.DataBaixa())) - static_cast<int64_t>(vencimento));
  const TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  c.avalistaNome.texto = a.NomeAvalista();
  c.avalistaDocumento = a.CNPJCPF();
  for (int i = 0; i < t.Mensagem().Count(); ++i) c.mensagens.push_back({t.Mensagem()[i]});
  c.numeroDocumento.texto = t.NumeroDocumento();
  return c;
}

// Each line is recognised by its opening words, which Tira removes, and the remainder is parsed
// for that term. A line that cannot be read goes to r.erros and reading continues, so one bad line
// does not hide the others.
Impresso DoBoleto(const TStringList& linhas, const BaseDoTitulo& base) {
  Impresso r;
  Cobranca& c = r.cobranca;
  size_t descontos = 0;
  // "após o vencimento" prints no date, so interest and fine with that wording start on this day.
  const TDateTime diaSeguinte = base.vencimento + 1;
  for (int i = 0; i < linhas.Count(); ++i) {
    std::u16string_view l = linhas[i];
    // Copied before Tira shortens the view, so that an error quotes the whole line.
    const std::string linha = ToUtf8(l);
    auto erro = [&] { r.erros.push_back("linha do boleto que não se lê: \"" + linha + "\""); };
    if (Tira(l, u"Protestar ")) {
      const auto p = PrazoImpresso(l);
      // The void casts give both branches the same type. A deadline that cannot be read leaves the
      // field as it was and only records the error.
      p ? void(c.protesto = *p) : erro();
    } else if (Tira(l, u"Negativar ")) {
      const auto p = PrazoImpresso(l);
      p ? void(c.negativacao = *p) : erro();
    } else if (Tira(l, u"Conceder abatimento de ")) {
      const auto v = Reais(l);
      // The && binds before the ?, so the amount is stored only if nothing follows it or the
      // payment wording does. The date after that wording is not read, since a rebate is kept as
      // an amount alone.
      v && (l.empty() || Tira(l, u" para pagamento ate ")) ? void(c.abatimento = *v) : erro();
    } else if (l.empty() || Tira(l, u"Conceder desconto de ")) {
      // A discount that states nothing still takes its line.
      if (descontos >= c.descontos.size()) {
        // Blank lines take a slot as well, so a fourth discount or blank line is an error.
        erro();
        continue;
      }
      // The slot is taken before the line is parsed, so an unreadable discount does not move the
      // following ones forward.
      Desconto& d = c.descontos[descontos++];
      if (l.empty()) {
        d.tipo = TipoDesconto::Cancelamento;
        continue;
      }
      const auto v = Reais(l);
      if (!v) {
        erro();
        continue;
      }
      d.valor = *v;
      if (Tira(l, u" para pagamento até ")) {
        const auto data = DataDe(l);
        // The kind is set together with the date, only when the date can be read.
        data ? void((d.tipo = TipoDesconto::ValorAteData, d.data = *data)) : erro();
      } else if (l == u" por dia de antecipaçao corrido.") {
        d.tipo = TipoDesconto::ValorDiaCorrido;
      } else if (l == u" por dia de antecipaçao útil.") {
        d.tipo = TipoDesconto::ValorDiaUtil;
      } else {
        erro();
      }
    } else if (Tira(l, u"Cobrar juros de ")) {
      Juros& j = c.juros;
      std::optional<Currency> v;
      if (l.starts_with(u"R$")) {
        v = Reais(l);
        if (Tira(l, u" por dia")) j.tipo = TipoJuros::ValorDia;
        else if (Tira(l, u" por mês")) j.tipo = TipoJuros::ValorMensal;
      } else {
        const size_t p = l.find(u'%');
        v = Numero(l.substr(0, p));
        // The percent sign stays in the view because the wordings below start with it. Without a
        // sign the view becomes empty, no kind is set and the line ends as an error.
        l.remove_prefix(p == std::u16string_view::npos ? l.size() : p);
        if (Tira(l, u"% ao mês")) j.tipo = TipoJuros::TaxaMensal;
        else if (Tira(l, u"% ao dia")) j.tipo = TipoJuros::TaxaDiaria;
      }
      // The tests run in order and each takes its part off the view: "Cobrar juros de 1% ao mês de
      // atraso para pagamento após o vencimento." leaves "após o vencimento" here. The kind may
      // already be set when a later part fails, hence the reset of j.
      if (!v || j.tipo == TipoJuros::Nenhum || !Tira(l, u" de atraso para pagamento ") || !TiraFim(l, u".")) {
        j = {};
        erro();
        continue;
      }
      j.valor = *v;
      if (l == u"após o vencimento") {
        j.data = diaSeguinte;
      } else if (Tira(l, u"a partir de ")) {
        const auto data = DataDe(l);
        data ? void(j.data = *data) : erro();
      } else {
        erro();
      }
    } else if (Tira(l, u"Cobrar multa de ")) {
      const auto v = Reais(l);
      if (!v || !Tira(l, u" para pagamento ") || !TiraFim(l, u".")) {
        erro();
        continue;
      }
      // The fine is printed as an amount even when the title holds a percentage; Diferencas evens
      // that out. The date starts as the day after the due date and is replaced if the line names
      // one.
      c.multa = {TipoMulta::Valor, *v, diaSeguinte};
      if (Tira(l, u"a partir de ")) {
        const auto data = DataDe(l);
        data ? void(c.multa.data = *data) : erro();
      } else if (l != u"após o vencimento") {
        erro();
      }
    } else if (!l.starts_with(u"Não Receber após")) {
      // Reached when no known opening matched. A line starting with "Não Receber após" is accepted
      // but stores nothing, so the write-off is not filled from the boleto.
      erro();
    }
  }
  return r;
}

// titulo is what was asked and lida what was read; the messages depend on that order. Only the
// aspects whose bits are set in como.aspectos are compared, and an empty result means they all
// agree.
std::vector<std::string> Diferencas(const Cobranca& titulo, const Cobranca& lida, const BaseDoTitulo& base,
                                    const Comparacao& como) {
  std::vector<std::string> d;
  auto difere = [&d](const char* o_que, const std::string& a, const std::string& b) {
    d.push_back(std::string(o_que) + ": o título pede " + a + ", e lê-se " + b);
  };
  const unsigned quais = como.aspectos;

  if (quais & aJuros) {
    const Juros& a = titulo.juros;
    const Juros& b = lida.juros;
    const bool nenhum = a.tipo == TipoJuros::Nenhum || b.tipo == TipoJuros::Nenhum;
    // If either side has no interest, only the kinds are compared. Otherwise the daily amounts
    // must match, to the cent for the boleto or when the kinds differ, and exactly when they are
    // the same: 1% a month on 250,50 is 0,0835 a day and so matches a stated 0,08 a day.
    const bool iguais = nenhum ? a.tipo == b.tipo
                               : MesmoValor(JurosPorDia(a, base), JurosPorDia(b, base), como.boleto || a.tipo != b.tipo) &&
                                     DataDeAtraso(a.data, base.vencimento) == DataDeAtraso(b.data, base.vencimento);
    if (!iguais) difere("juros", Descreve(a), Descreve(b));
  }

  if (quais & aDescontos) {
    auto lista = [&](const Cobranca& c) {
      // For the boleto both lists are closed up before being padded back to three: a title whose
      // only discount is the second one prints it on the first line. For other sources the
      // position counts, so a discount in the wrong slot is a difference.
      std::vector<Desconto> l(c.descontos.begin(), c.descontos.end());
      // The boleto states the discounts it has, one line after the other.
      if (como.boleto)
        l.erase(std::remove_if(l.begin(), l.end(), [](const Desconto& x) { return x.tipo == TipoDesconto::Nenhum; }),
                l.end());
      l.resize(3);
      return l;
    };
    const std::vector<Desconto> a = lista(titulo), b = lista(lida);
    for (size_t i = 0; i < 3; ++i) {
      // Kinds without an amount need only the same family. The rest must also match in value, and
      // in date if they run up to one.
      const bool iguais = FamiliaDoDesconto(a[i].tipo) == FamiliaDoDesconto(b[i].tipo) &&
                          (a[i].tipo == TipoDesconto::Nenhum || a[i].tipo == TipoDesconto::Cancelamento ||
                           (MesmoValor(ValorDoDesconto(a[i], base), ValorDoDesconto(b[i], base),
                                       como.boleto || a[i].tipo != b[i].tipo) &&
                            (!AteData(a[i].tipo) || a[i].data == b[i].data)));
      if (!iguais) {
        static const char* const kNomes[] = {"primeiro desconto", "segundo desconto", "terceiro desconto"};
        difere(kNomes[i], Descreve(a[i]), Descreve(b[i]));
      }
    }
  }

  if ((quais & aAbatimento) && titulo.abatimento != lida.abatimento)
    difere("abatimento", Dinheiro(titulo.abatimento), Dinheiro(lida.abatimento));

  if (quais & aMulta) {
    const Multa& a = titulo.multa;
    const Multa& b = lida.multa;
    const bool nenhuma = a.tipo == TipoMulta::Nenhuma || b.tipo == TipoMulta::Nenhuma;
    // Same rule as for interest: a fine of 2% on 250,50 matches a printed R$ 5,01.
    const bool iguais = nenhuma ? a.tipo == b.tipo
                                : MesmoValor(ValorDaMulta(a, base), ValorDaMulta(b, base), como.boleto || a.tipo != b.tipo) &&
                                      DataDeAtraso(a.data, base.vencimento) == DataDeAtraso(b.data, base.vencimento);
    if (!iguais) difere("multa", Descreve(a), Descreve(b));
  }

  auto prazo = [&](unsigned aspecto, const char* nome, const Prazo& a, const Prazo& b) {
    // Calendar and working days are not converted into each other, so both the kind and the count
    // must be the same.
    if ((quais & aspecto) && (a.tipo != b.tipo || a.dias != b.dias)) difere(nome, Descreve(a), Descreve(b));
  };
  prazo(aProtesto, "protesto", titulo.protesto, lida.protesto);
  prazo(aNegativacao, "negativação", titulo.negativacao, lida.negativacao);

  if ((quais & aBaixa) && titulo.baixa != lida.baixa) {
    // Zero stands for no write-off.
    auto dias = [](int n) { return n == 0 ? std::string("nenhuma") : std::to_string(n) + " dias após o vencimento"; };
    difere("baixa", dias(titulo.baixa), dias(lida.baixa));
  }

  if (quais & aAvalista) {
    if (!MesmoTexto(titulo.avalistaNome.texto, lida.avalistaNome))
      difere("nome do sacador avalista", "\"" + ToUtf8(titulo.avalistaNome.texto) + "\"",
             "\"" + ToUtf8(lida.avalistaNome.texto) + "\"");
    if (DocumentoNormalizado(titulo.avalistaDocumento) != DocumentoNormalizado(lida.avalistaDocumento))
      difere("documento do sacador avalista", "\"" + ToUtf8(titulo.avalistaDocumento) + "\"",
             "\"" + ToUtf8(lida.avalistaDocumento) + "\"");
  }

  if (quais & aMensagens) {
    // The source carries the title's first lines it has room for; blank lines after the last
    // one it carries say nothing.
    std::vector<Texto> a(titulo.mensagens.begin(),
                         titulo.mensagens.begin() + std::min<size_t>(titulo.mensagens.size(), como.mensagensQueCabem));
    // Works on copies, so dropping the trailing blanks leaves the caller's lists alone. Blank
    // lines between two messages still count.
    std::vector<Texto> b = lida.mensagens;
    for (auto* l : {&a, &b})
      while (!l->empty() && Trim(l->back().texto).empty()) l->pop_back();
    // The sizes are compared first, which keeps b[i] within range in the loop below. The width
    // that limits each text comes from the line read.
    bool iguais = a.size() == b.size();
    for (size_t i = 0; iguais && i < a.size(); ++i) iguais = MesmoTexto(a[i].texto, b[i]);
    if (!iguais) difere("linhas de mensagem", Descreve(a), Descreve(b));
  }

  if ((quais & aNumeroDocumento) && !MesmoTexto(titulo.numeroDocumento.texto, lida.numeroDocumento))
    difere("número do documento", "\"" + ToUtf8(titulo.numeroDocumento.texto) + "\"",
           "\"" + ToUtf8(lida.numeroDocumento.texto) + "\"");
  return d;
}

// Sums up in one line the requested aspects that state something, separated by "; ", and says
// "nada" when there are none.
std::string Descreve(const Cobranca& c, unsigned aspectos) {
  std::string s;
  auto parte = [&s](const char* nome, const std::string& valor) { s += std::string(s.empty() ? "" : "; ") + nome + " " + valor; };
  if ((aspectos & aJuros) && c.juros.tipo != TipoJuros::Nenhum) parte("juros", Descreve(c.juros));
  if (aspectos & aDescontos)
    for (const Desconto& d : c.descontos)
      if (d.tipo != TipoDesconto::Nenhum) parte("desconto", Descreve(d));
  if ((aspectos & aAbatimento) && c.abatimento > Currency()) parte("abatimento", Dinheiro(c.abatimento));
  if ((aspectos & aMulta) && c.multa.tipo != TipoMulta::Nenhuma) parte("multa", Descreve(c.multa));
  if ((aspectos & aProtesto) && c.protesto.tipo != TipoDias::Nenhum) parte("protesto", Descreve(c.protesto));
  if ((aspectos & aNegativacao) && c.negativacao.tipo != TipoDias::Nenhum) parte("negativação", Descreve(c.negativacao));
  if ((aspectos & aBaixa) && c.baixa != 0) parte("baixa em", std::to_string(c.baixa) + " dias");
  if ((aspectos & aAvalista) && !Trim(c.avalistaNome.texto + c.avalistaDocumento).empty())
    parte("avalista", ToUtf8(c.avalistaNome.texto) + " " + ToUtf8(c.avalistaDocumento));
  if ((aspectos & aMensagens) && !c.mensagens.empty()) parte("mensagens", Descreve(c.mensagens));
  if ((aspectos & aNumeroDocumento) && !c.numeroDocumento.texto.empty())
    parte("documento", "\"" + ToUtf8(c.numeroDocumento.texto) + "\"");
  return s.empty() ? "nada" : s;
}

}  // namespace tavro::teste
