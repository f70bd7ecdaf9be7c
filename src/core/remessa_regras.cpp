#include "core/remessa_regras.h"

#include <string>

#include "core/registro.h"
#include "core/titulo.h"
#include "util/dates.h"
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
