#include "core/remessa_regras.h"

#include <cmath>
#include <string>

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
  if (sem.avalista && (!Trim(avalista.NomeAvalista()).empty() || !Trim(avalista.CNPJCPF()).empty()))
    RecusaSemCampo(banco, u"o sacador avalista");
  if (sem.negativacao && (t.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNegativar || t.DataNegativacao() > 0 ||
                          t.DiasDeNegativacao() > 0))
    RecusaSemCampo(banco, u"a negativação");
  if (sem.iof && t.ValorIOF() > Currency()) RecusaSemCampo(banco, u"o valor do IOF");
  if (sem.seuNumero && !Trim(t.SeuNumero()).empty()) RecusaSemCampo(banco, u"o seu número");
  if (sem.instrucao3 && !Trim(t.Instrucao3()).empty()) RecusaSemCampo(banco, u"a instrução 3");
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

}  // namespace

int64_t MultaRemessa(const TZuvoTitulo& t, UnidadeMulta unidade, int casas, std::u16string_view banco) {
  if (t.PercentualMulta() == 0) return 0;
  const bool fixa = t.MultaValorFixo();
  // The fine is held in a floating field: it is taken to the four decimals every amount has, and
  // one with more is no figure a record could carry.
  const Currency multa = Currency::FromDouble(t.PercentualMulta());
  if (std::fabs(multa.ToDouble() - t.PercentualMulta()) > 1e-9)
    throw Exception(Format(u"%s de multa %s: a multa tem no máximo quatro casas decimais",
                           {std::u16string(fixa ? u"Valor" : u"Percentual"), FloatToStr(t.PercentualMulta())}));
  const __int128 valorTitulo = t.ValorDocumento().Raw();
  if (unidade == UnidadeMulta::DoTitulo) unidade = fixa ? UnidadeMulta::Valor : UnidadeMulta::Taxa;
  const __int128 escala = Potencia10(casas);

  if (unidade == UnidadeMulta::Taxa && !fixa) {
    const __int128 digitos = static_cast<__int128>(multa.Raw()) * escala;
    if (digitos % Currency::kScale != 0)
      throw Exception(Format(u"Percentual de multa %s inválido para o %s: o banco recebe a multa com %s",
                             {FormatFloatBr(multa, u"0.00##"), std::u16string(banco), Casas(casas)}));
    return static_cast<int64_t>(digitos / Currency::kScale);
  }
  if (unidade == UnidadeMulta::Valor && fixa) {
    const __int128 digitos = static_cast<__int128>(multa.Raw()) * escala;
    if (digitos % Currency::kScale != 0)
      throw Exception(Format(u"Valor de multa %s inválido para o %s: o banco recebe a multa com %s",
                             {FormatFloatBr(multa, u"0.00##"), std::u16string(banco), Casas(casas)}));
    return static_cast<int64_t>(digitos / Currency::kScale);
  }
  // A negative fine in the bank's unit reaches the field, which refuses it naming its columns; in
  // another unit it is no figure to convert.
  if (multa < Currency())
    throw Exception(Format(u"%s de multa %s negativo: não pode ser gravado na remessa",
                           {std::u16string(fixa ? u"Valor" : u"Percentual"), FormatFloatBr(multa, u"0.00##")}));
  if (!(valorTitulo > 0))
    throw Exception(Format(u"O %s recebe a multa %s do valor do título, e o título não tem valor",
                           {std::u16string(banco), std::u16string(fixa ? u"como percentual" : u"como valor")}));
  if (unidade == UnidadeMulta::Valor) {
    // The amount the rate comes to, to the field's decimals: what the bank would charge.
    return static_cast<int64_t>(
        DivideArredondando(valorTitulo * multa.Raw() * escala, __int128{100} * Currency::kScale * Currency::kScale));
  }
  // A fixed amount as the rate it is of the title's value, taken only where that rate gives the
  // same amount back to the cent.
  const __int128 centavos = multa.Raw() / 100;
  const __int128 taxa = DivideArredondando(static_cast<__int128>(multa.Raw()) * 100 * escala, valorTitulo);
  const __int128 devolvidos = DivideArredondando(valorTitulo * taxa, __int128{100} * escala * 100);
  if (multa.Raw() % 100 != 0 || devolvidos != centavos)
    throw Exception(Format(
        u"Multa de R$ %s inválida para o %s: o banco recebe a multa como percentual do valor do título com %s, "
        u"e %s %% de R$ %s são R$ %s",
        {FormatFloatBr(multa, u"0.00##"), std::u16string(banco), Casas(casas),
         FormatFloatBr(Currency::FromRaw(static_cast<int64_t>(taxa * Currency::kScale / escala)), u"0.00##"),
         FormatFloatBr(t.ValorDocumento()), FormatFloatBr(Currency::FromCents(static_cast<int64_t>(devolvidos)))}));
  return static_cast<int64_t>(taxa);
}

void RecusaSemCampo(std::u16string_view banco, std::u16string_view valor) {
  throw Exception(Format(u"O %s não recebe %s no arquivo de remessa: o registro do título não tem campo para isso",
                         {std::u16string(banco), std::u16string(valor)}));
}

void ExigeDescontosQueCabem(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco, int descontos) {
  if (descontos < 2 && ZuvoTitulo.ValorDesconto2() > Currency()) RecusaSemCampo(banco, u"o segundo desconto");
  if (descontos < 3 && ZuvoTitulo.ValorDesconto3() > Currency()) RecusaSemCampo(banco, u"o terceiro desconto");
}

void ExigeJurosDoDiaSeguinte(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco) {
  if (ZuvoTitulo.ValorMoraJuros() > Currency() &&
      !NenhumaOuDiaSeguinte(ZuvoTitulo.DataMoraJuros(), ZuvoTitulo.Vencimento()))
    throw Exception(Format(u"O %s não recebe a data dos juros de mora no arquivo de remessa (juros a partir de %s): "
                           u"o banco cobra os juros a partir do dia seguinte ao vencimento",
                           {std::u16string(banco), FormatarDataRegistro(DateOf(ZuvoTitulo.DataMoraJuros()), u"dd/mm/yyyy")}));
}

void ExigeMultaDoDiaSeguinte(const TZuvoTitulo& ZuvoTitulo, std::u16string_view banco) {
  if (ZuvoTitulo.PercentualMulta() > 0 && !NenhumaOuDiaSeguinte(ZuvoTitulo.DataMulta(), ZuvoTitulo.Vencimento()))
    throw Exception(Format(u"O %s não recebe a data da multa no arquivo de remessa (multa a partir de %s): o banco "
                           u"cobra a multa a partir do dia seguinte ao vencimento",
                           {std::u16string(banco), FormatarDataRegistro(DateOf(ZuvoTitulo.DataMulta()), u"dd/mm/yyyy")}));
}

}  // namespace tavro
