// The shared rules that turn a title's interest, discounts and fine into the kind a record takes:
// the title's own figure where the record takes its kind (refused, never rounded, where the field
// has fewer decimals), a figure worked out in another kind that charges the host's cents as the
// bank computes it, and a refusal naming the value and its kind where no figure does.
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
      // R$ 1,275 a day charges R$ 1,28 a day, halves away from zero.
      {cjTaxaMensal, 255, {U::ValorDia}, u"valor por dia 128"},
      // R$ 1,37033 a day: no exact figure in either, R$ 1,37 in the first.
      {cjValorMensal, 4111, {U::ValorDia, U::TaxaMensal}, u"valor por dia 137"},
      // R$ 0,003 a month: no figure charges a cent.
      {cjValorMensal, 0, {U::ValorDia}, u"valor por dia 0"},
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
      // R$ 81,4515 grants R$ 81,45.
      {tdPercentualAteDataInformada, 54301, 0, {tdValorFixoAteDataInformada}, u"1 8145 10/04/2024"},
      // R$ 81,4501 is the host's own figure: four decimals, refused where a percentage would be worked out.
      {tdValorFixoAteDataInformada, 814501, 0, {tdPercentualAteDataInformada},
       u"Desconto (valor fixo até a data): o registro do BANCO só recebe percentual até a data com 2 casas decimais, "
       u"e R$ 81,4501, R$ 81,45, não dá nenhum valor nelas"},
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

// Worked examples of the title, R$ 2.345,67: 2,50 % of it is R$ 58,64175, which a bank charges
// as R$ 58,64; R$ 1,17 a day is 1,496373... % a month, of which 1,4964 % charges R$ 1,17003, R$ 1,17.
TEST_F(RegrasDeRemessa, FiguraQueCobraOsCentavosDoHost) {
  t.SetValorDocumento(Currency::FromCents(234567));
  EXPECT_EQ(CentavosDaCarga({5864175, 10}), 5864);
  EXPECT_EQ(CentavosDaCarga({383250, 1}), 3833);  // R$ 38,325: half a cent goes up
  EXPECT_EQ(CentavosDaCarga({-383250, 1}), -3833);
  using U = UnidadeJuros;
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorDia);
  t.SetValorMoraJuros(Currency::FromCents(117));
  EXPECT_EQ(JurosRemessa(t, {U::TaxaMensal}, 4, u"BANCO").digitos, 14964);
  // The fine: a rate as the amount it comes to, and an amount as a rate that charges its cents.
  const struct {
    double multa;
    bool fixa;
    UnidadeMulta unidade;
    int casas;
    std::u16string esperado;
  } casos[] = {
      {2.5, false, UnidadeMulta::Valor, 2, u"5864"},
      {2.5, false, UnidadeMulta::Taxa, 2, u"250"},
      {3.71, true, UnidadeMulta::Taxa, 4, u"1582"},
      // 0,16 % charges R$ 3,75 and 0,15 % R$ 3,52: none of two decimals charges R$ 3,71.
      {3.71, true, UnidadeMulta::Taxa, 2,
       u"Multa de R$ 3,71 inválida para o BANCO: o banco recebe a multa como percentual do valor do título com 2 "
       u"casas decimais, e 0,16 % de R$ 2.345,67 são R$ 3,75"},
      // The host's own rate with more decimals than the field: never rounded.
      {2.555, false, UnidadeMulta::Taxa, 2,
       u"Percentual de multa 2,555 inválido para o BANCO: o banco recebe a multa com 2 casas decimais"},
  };
  for (const auto& c : casos) {
    t.SetMultaValorFixo(c.fixa);
    t.SetPercentualMulta(c.multa);
    EXPECT_EQ(ToUtf8(Ou([&] { return IntToStr(MultaRemessa(t, c.unidade, c.casas, u"BANCO")); })), ToUtf8(c.esperado))
        << c.multa;
  }
}

// A charge that comes to less than a cent is no charge a bank takes, and the boleto would say R$ 0,00.
TEST_F(RegrasDeRemessa, EncargoDeMenosDeUmCentavoRecusado) {
  t.SetPercentualMulta(0.0002);
  EXPECT_EQ(ToUtf8(Ou([&] {
              ChecarCentavosDosEncargos(t);
              return std::u16string();
            })),
            "Percentual de multa (pPercentualMulta) de 0,0002% de R$ 1.500,00 não chega a um centavo: nenhum banco o "
            "cobra, e o boleto diria R$ 0,00");
  t.SetPercentualMulta(0.001);  // R$ 0,015: R$ 0,02
  EXPECT_NO_THROW(ChecarCentavosDosEncargos(t));
  t.SetPercentualMulta(0);
  t.SetValorMoraJuros(Currency::FromRaw(40));
  EXPECT_EQ(ToUtf8(Ou([&] {
              ChecarCentavosDosEncargos(t);
              return std::u16string();
            })),
            "Juros de mora (pValorMoraJuros) de R$ 0,004 por dia não chegam a um centavo por dia: nenhum banco os "
            "cobra, e o boleto diria R$ 0,00");
}

}  // namespace
