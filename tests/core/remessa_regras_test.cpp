// The shared rules that turn a title's interest and discounts into the kind a record takes: the
// title's own kind where the record takes it, an exact conversion where it takes another, and a
// refusal naming the value and its kind otherwise, never a rounded figure.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/boleto.h"
#include "core/remessa_regras.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;

namespace {

class RegrasDeRemessa : public ::testing::Test {
 protected:
  RegrasDeRemessa() {
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetValorDocumento(Currency::FromCents(150000));
  }
  // The digits, or the refusal.
  template <class F>
  static std::u16string Ou(F&& f) {
    try {
      return f();
    } catch (const Exception& e) {
      return e.Message();
    }
  }
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
};

// Worked examples on R$ 1.500,00: 2,00 % a month is R$ 1,00 a day (over 30 days), 0,07 % a day is
// R$ 1,05, R$ 41,10 a month is R$ 1,37 a day.
TEST_F(RegrasDeRemessa, JurosNoTipoDoRegistro) {
  using enum TZuvoCodigoJuros;
  using U = UnidadeJuros;
  const struct {
    TZuvoCodigoJuros codigo;
    int64_t centesimos;
    std::initializer_list<U> aceitas;
    std::u16string esperado;  // unit and digits, or the refusal
  } casos[] = {
      {cjValorDia, 137, {U::ValorDia}, u"valor por dia 137"},
      {cjTaxaMensal, 200, {U::ValorDia}, u"valor por dia 100"},
      {cjTaxaMensal, 200, {U::ValorDia, U::TaxaMensal}, u"taxa ao mês 200"},
      {cjTaxaDiaria, 7, {U::ValorDia, U::TaxaMensal}, u"valor por dia 105"},
      {cjTaxaDiaria, 7, {U::TaxaMensal}, u"taxa ao mês 210"},
      {cjValorMensal, 4110, {U::ValorDia}, u"valor por dia 137"},
      {cjValorDia, 100, {U::TaxaMensal}, u"taxa ao mês 200"},
      // cjIsento beside an amount charges it a day, as the boleto says.
      {cjIsento, 137, {U::ValorDia}, u"valor por dia 137"},
      // R$ 1,275 a day: no exact amount with two decimals.
      {cjTaxaMensal, 255, {U::ValorDia},
       u"Juros (taxa ao mês): o registro do BANCO só recebe valor por dia com 2 casas decimais, e 2,55 % ao mês de "
       u"R$ 1.500,00 não dá um valor exato nelas"},
      {cjValorMensal, 4111, {U::ValorDia, U::TaxaMensal},
       u"Juros (valor ao mês): o registro do BANCO só recebe valor por dia ou taxa ao mês com 2 casas decimais, e "
       u"R$ 41,11 ao mês não dá um valor exato nelas"},
  };
  for (const auto& c : casos) {
    t.SetCodigoMoraJuros(c.codigo);
    t.SetValorMoraJuros(Currency::FromCents(c.centesimos));
    EXPECT_EQ(ToUtf8(Ou([&] {
                const JurosRegistro j = JurosRemessa(t, c.aceitas, 2, u"BANCO");
                return NomeDaUnidade(j.unidade) + u" " + IntToStr(j.digitos);
              })),
              ToUtf8(c.esperado));
  }
  // Four decimals where the field has two: refused, never rounded.
  t.SetCodigoMoraJuros(cjValorDia);
  t.SetValorMoraJuros(Currency::FromRaw(4115));
  EXPECT_EQ(ToUtf8(Ou([&] { return IntToStr(JurosRemessa(t, {U::ValorDia}, 2, u"BANCO").digitos); })),
            "Juros (valor por dia): o registro do BANCO só recebe valor por dia com 2 casas decimais, e R$ 0,4115 por "
            "dia não cabe nelas sem arredondar");
  EXPECT_EQ(JurosRemessa(t, {U::ValorDia}, 4, u"BANCO").digitos, 4115);
}

TEST_F(RegrasDeRemessa, DescontoNoTipoDoRegistro) {
  using enum TZuvoTipoDesconto;
  const struct {
    TZuvoTipoDesconto tipo;
    int64_t valor;  // ten-thousandths
    TDateTime data;
    std::initializer_list<TZuvoTipoDesconto> aceitos;
    std::u16string esperado;  // code, digits and date, or the refusal
  } casos[] = {
      // An amount without a kind is a fixed amount up to its date, or up to the due date.
      {tdNaoConcederDesconto, 61700, EncodeDate(2024, 4, 5), {tdValorFixoAteDataInformada}, u"1 617 05/04/2024"},
      {tdNaoConcederDesconto, 61700, 0, {tdValorFixoAteDataInformada}, u"1 617 10/04/2024"},
      // 5,43 % of R$ 1.500,00 is R$ 81,45, and back.
      {tdPercentualAteDataInformada, 54300, 0, {tdValorFixoAteDataInformada}, u"1 8145 10/04/2024"},
      {tdValorFixoAteDataInformada, 814500, 0, {tdPercentualAteDataInformada}, u"2 543 10/04/2024"},
      {tdPercentualSobreValorNominalDiaUtil, 300, 0, {tdValorAntecipacaoDiaUtil}, u"4 45 10/04/2024"},
      {tdPercentualAteDataInformada, 54300, 0, {tdPercentualAteDataInformada, tdValorFixoAteDataInformada},
       u"2 543 10/04/2024"},
      // Another reckoning is another discount.
      {tdValorAntecipacaoDiaCorrido, 2900, 0, {tdValorFixoAteDataInformada, tdValorAntecipacaoDiaUtil},
       u"Desconto (valor por dia corrido de antecipação): o registro do BANCO só recebe valor fixo até a data ou valor "
       u"por dia útil de antecipação com 2 casas decimais"},
      {tdCancelamentoDesconto, 61700, 0, {tdValorFixoAteDataInformada},
       u"Desconto (cancelamento de desconto): o registro do BANCO só recebe valor fixo até a data com 2 casas "
       u"decimais"},
      // R$ 81,4515: no exact amount.
      {tdPercentualAteDataInformada, 54301, 0, {tdValorFixoAteDataInformada},
       u"Desconto (percentual até a data): o registro do BANCO só recebe valor fixo até a data com 2 casas decimais, "
       u"e 5,4301 % de R$ 1.500,00 não dá um valor exato nelas"},
  };
  for (const auto& c : casos) {
    t.SetTipoDesconto(c.tipo);
    t.SetValorDesconto(Currency::FromRaw(c.valor));
    t.SetDataDesconto(c.data);
    EXPECT_EQ(ToUtf8(Ou([&] {
                const DescontoRegistro d = DescontoRemessa(t, 1, c.aceitos, 2, u"BANCO");
                return IntToStr(static_cast<int>(d.tipo)) + u" " + IntToStr(d.digitos) + u" " +
                       FormatDateTime(u"dd/mm/yyyy", d.data);
              })),
              ToUtf8(c.esperado));
  }
}

}  // namespace
