// The standard instruction lines of a printed boleto, compared whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/boleto.h"
#include "core/cedente.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using enum TZuvoTipoDesconto;

namespace {

Currency Reais(double v) { return Currency::FromDouble(v); }

class Mensagens : public ::testing::Test {
 protected:
  // Starts from an empty list on every call, so the result holds just the lines the component adds
  // for the title as it stands now.
  std::vector<std::u16string> Linhas() {
    TStringList l;
    boleto_.AdicionarMensagensPadroes(titulo_, l);
    return {l.begin(), l.end()};
  }

  // Declared first so that the Brazilian formats are in force before the rest is built. The
  // expected texts need them: 1.234,50 for amounts and day/month/year for dates.
  ScopedFormatSettings regional_{BrazilianFormatSettings()};
  TZuvoBoleto boleto_;
  // Bound to a title inside boleto_, so it must come after it in the class.
  TZuvoTitulo& titulo_ = boleto_.CriarTituloNaLista();
  const TDateTime vencimento_ = EncodeDate(2024, 5, 10);  // a Friday
};

}  // namespace

TEST_F(Mensagens, ProtestInCalendarDaysOnlyWhenStandardMessagesAreOn) {
  titulo_.SetVencimento(vencimento_);
  // From 10 to 15 May is five days, the number the line states.
  titulo_.SetDataProtesto(EncodeDate(2024, 5, 15));
  EXPECT_EQ(Linhas(), std::vector<std::u16string>{u"Protestar em 5 dias corridos após o vencimento"});
  // The title still has its protest date, so the switch alone removes the line.
  boleto_.SetImprimirMensagemPadrao(false);
  EXPECT_TRUE(Linhas().empty());
}

TEST_F(Mensagens, ProtestAndNegativeListing) {
  // Each case prepares a title that has only a due date and names the single line expected from
  // it. The kind of day changes the sentence as well as the count: "em 30 dias corridos" for
  // calendar days, "no 2º dia útil" for working days.
  const struct {
    const char* caso;
    std::function<void(TZuvoTitulo&)> preparar;
    std::u16string linha;
  } casos[] = {
      {"protest, 3 working days",
       [](TZuvoTitulo& t) {
         t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
         // Three working days after Friday 10 May is Wednesday 15 May, five calendar days later.
         // The line has to say 3, not 5.
         t.SetDiasDeProtesto(3);
       },
       u"Protestar no 3º dia útil após o vencimento"},
      {"protest, working days, none counted",
       [this](TZuvoTitulo& t) {
         t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
         // A protest date equal to the due date leaves no working day between them, and the line
         // then states the first one rather than a zero.
         t.SetDataProtesto(vencimento_);
       },
       u"Protestar no 1º dia útil após o vencimento"},
      {"negative listing, 30 calendar days", [](TZuvoTitulo& t) { t.SetDiasDeNegativacao(30); },
       u"Negativar em 30 dias corridos após o vencimento"},
      {"negative listing, 2 working days",
       [](TZuvoTitulo& t) {
         t.SetTipoDiasNegativacao(TZuvoTipoDiasIntrucao::diUteis);
         t.SetDiasDeNegativacao(2);
       },
       u"Negativar no 2º dia útil após o vencimento"},
  };
  for (const auto& c : casos) {
    // A new title for each case, so no setting of an earlier case can add a line or change one.
    TZuvoTitulo& t = boleto_.CriarTituloNaLista();
    t.SetVencimento(vencimento_);
    c.preparar(t);
    TStringList l;
    boleto_.AdicionarMensagensPadroes(t, l);
    // Stops the test when the count is wrong, since l[0] would not exist in an empty list.
    ASSERT_EQ(l.Count(), 1) << c.caso;
    EXPECT_EQ(l[0], c.linha) << c.caso;
  }
}

TEST_F(Mensagens, Rebate) {
  titulo_.SetValorAbatimento(Reais(1234.5));
  EXPECT_EQ(boleto_.GerarMensagemPadraoAbatimento(titulo_), u"Conceder abatimento de R$ 1.234,50");
  // The date is optional: without one the sentence ends at the amount, and with one the limit is
  // added to it.
  titulo_.SetDataAbatimento(EncodeDate(2024, 5, 5));
  EXPECT_EQ(boleto_.GerarMensagemPadraoAbatimento(titulo_),
            u"Conceder abatimento de R$ 1.234,50 para pagamento ate 05/05/2024");
}

TEST_F(Mensagens, DiscountByKind) {
  // The base of the percentage kinds: 5% of 200 gives R$ 10,00 and 1% gives R$ 2,00. The fixed
  // kinds print their value as it is.
  titulo_.SetValorDocumento(Reais(200));
  titulo_.SetVencimento(vencimento_);
  // Differs from the due date, so the line shows which of the two dates was used.
  const TDateTime d = EncodeDate(2024, 5, 8);
  // The kinds granted up to a date print the one given, or the due date when it is 0. The kinds
  // granted per day of anticipation print no date even if one is given. tdNaoConcederDesconto
  // yields a fixed-value line when the value is above zero and nothing when it is 0, while
  // tdCancelamentoDesconto yields nothing even with a value of 9.
  const struct {
    TZuvoTipoDesconto tipo;
    double valor;
    TDateTime data;
    std::u16string linha;
  } casos[] = {
      {tdPercentualAteDataInformada, 5, d, u"Conceder desconto de R$ 10,00 para pagamento até 08/05/2024"},
      // Without a date, up to the due date.
      {tdPercentualAteDataInformada, 5, 0, u"Conceder desconto de R$ 10,00 para pagamento até 10/05/2024"},
      {tdValorFixoAteDataInformada, 7.5, d, u"Conceder desconto de R$ 7,50 para pagamento até 08/05/2024"},
      {tdValorFixoAteDataInformada, 7.5, 0, u"Conceder desconto de R$ 7,50 para pagamento até 10/05/2024"},
      {tdNaoConcederDesconto, 3, d, u"Conceder desconto de R$ 3,00 para pagamento até 08/05/2024"},
      {tdNaoConcederDesconto, 3, 0, u"Conceder desconto de R$ 3,00 para pagamento até 10/05/2024"},
      {tdNaoConcederDesconto, 0, 0, u""},
      {tdValorAntecipacaoDiaCorrido, 0.5, 0, u"Conceder desconto de R$ 0,50 por dia de antecipaçao corrido."},
      {tdPercentualSobreValorNominalDiaCorrido, 1, d, u"Conceder desconto de R$ 2,00 por dia de antecipaçao corrido."},
      {tdValorAntecipacaoDiaUtil, 0.5, d, u"Conceder desconto de R$ 0,50 por dia de antecipaçao útil."},
      {tdPercentualSobreValorNominalDiaUtil, 1, 0, u"Conceder desconto de R$ 2,00 por dia de antecipaçao útil."},
      {tdCancelamentoDesconto, 9, d, u""},
  };
  // Kind, value and date are passed as arguments, so one title serves all cases; it supplies only
  // the base amount and the due date.
  for (const auto& c : casos)
    EXPECT_EQ(boleto_.GerarMensagemPadraoDesconto(titulo_, c.tipo, Reais(c.valor), c.data), c.linha)
        << ToUtf8(EnumName(c.tipo)) << " " << c.valor;
}

TEST_F(Mensagens, InterestAndFine) {
  titulo_.SetVencimento(vencimento_);
  // The base of the percentage fines below: 2% of 150 is R$3,00 and 10% is R$15,00.
  titulo_.SetValorDocumento(Reais(150));
  // The first day after the due date is already late enough for the line to name a date instead of
  // saying "após o vencimento".
  const TDateTime depois = EncodeDate(2024, 5, 11);
  // codigo decides between an amount and a rate, and between day and month. The fifth case shows
  // that a codigoMora of "2" outweighs it: cjValorDia with 1.25 reads as 1,25% a month, not R$
  // 1,25 a day.
  const struct {
    const char* caso;
    TZuvoCodigoJuros codigo;
    std::u16string codigoMora;
    double valor;
    TDateTime data;
    std::u16string linha;
  } juros[] = {
      // Without a date, interest runs from the day after the due date: the line says so once.
      {"daily, no date", TZuvoCodigoJuros::cjValorDia, u"", 0.33, 0,
       u"Cobrar juros de R$ 0,33 por dia de atraso para pagamento após o vencimento."},
      {"monthly rate from the due date", TZuvoCodigoJuros::cjTaxaMensal, u"", 2, vencimento_,
       u"Cobrar juros de 2% ao mês de atraso para pagamento após o vencimento."},
      {"monthly value, later date", TZuvoCodigoJuros::cjValorMensal, u"", 1.5, depois,
       u"Cobrar juros de R$ 1,50 por mês de atraso para pagamento a partir de 11/05/2024."},
      {"daily rate", TZuvoCodigoJuros::cjTaxaDiaria, u"", 0.07, depois,
       u"Cobrar juros de 0,07% ao dia de atraso para pagamento a partir de 11/05/2024."},
      {"daily kind, monthly interest code", TZuvoCodigoJuros::cjValorDia, u"2", 1.25, 0,
       u"Cobrar juros de 1,25% ao mês de atraso para pagamento após o vencimento."},
      {"daily, thousands", TZuvoCodigoJuros::cjValorDia, u"1", 1234.5, depois,
       u"Cobrar juros de R$ 1.234,50 por dia de atraso para pagamento a partir de 11/05/2024."},
  };
  for (const auto& c : juros) {
    titulo_.SetCodigoMoraJuros(c.codigo);
    // The title is reused and an empty code is not written, so a code once set holds for the cases
    // after it. The four cases without a code therefore come first, and the last one sets "1" to
    // replace the "2" before it.
    if (!c.codigoMora.empty()) titulo_.SetCodigoMora(c.codigoMora);
    titulo_.SetValorMoraJuros(Reais(c.valor));
    titulo_.SetDataMoraJuros(c.data);
    EXPECT_EQ(boleto_.GerarMensagemPadraoJuros(titulo_), c.linha) << c.caso;
  }

  // fixo tells whether multa is an amount or a percentage of the title's value. A date on or
  // before the due date reads the same as no date, and 1234.567 is rounded to the cent, 1.234,57.
  const struct {
    const char* caso;
    bool fixo;
    double multa;
    TDateTime data;
    std::u16string linha;
  } multas[] = {
      {"2 percent, no date", false, 2, 0, u"Cobrar multa de R$3,00 para pagamento após o vencimento."},
      {"fixed, later date", true, 12.5, depois, u"Cobrar multa de R$12,50 para pagamento a partir de 11/05/2024."},
      {"date on the due date", false, 10, vencimento_, u"Cobrar multa de R$15,00 para pagamento após o vencimento."},
      {"date before the due date", true, 1234.567, EncodeDate(2024, 5, 1),
       u"Cobrar multa de R$1.234,57 para pagamento após o vencimento."},
  };
  for (const auto& c : multas) {
    titulo_.SetMultaValorFixo(c.fixo);
    titulo_.SetPercentualMulta(c.multa);
    titulo_.SetDataMulta(c.data);
    EXPECT_EQ(boleto_.GerarMensagemPadraoMulta(titulo_), c.linha) << c.caso;
  }
}

TEST_F(Mensagens, PaymentLimit) {
  titulo_.SetVencimento(vencimento_);
  // A limit on the due date and one eight days before it give the same sentence, so no zero or
  // negative number of days is printed.
  for (TDateTime limite : {vencimento_, EncodeDate(2024, 5, 2)}) {
    titulo_.SetDataLimitePagto(limite);
    EXPECT_EQ(boleto_.GerarMensagemPadraoDataLimitePagamento(titulo_), u"Não Receber após o Vencimento");
  }
  // Ten days after the due date; the line gives the distance in days, not the date.
  titulo_.SetDataLimitePagto(EncodeDate(2024, 5, 20));
  EXPECT_EQ(boleto_.GerarMensagemPadraoDataLimitePagamento(titulo_), u"Não Receber após 10 dias");
}

// Sets every kind of message at once to fix the order: protest, negative listing, rebate, the
// three discounts, interest, fine, payment limit. The discounts keep their own order, first to
// third, whatever their dates.
TEST_F(Mensagens, AllLinesInTheirOrderAfterTheLayoutsOwn) {
  titulo_.SetVencimento(vencimento_);
  titulo_.SetValorDocumento(Reais(200));
  titulo_.SetDataProtesto(EncodeDate(2024, 5, 15));
  titulo_.SetDiasDeNegativacao(20);
  titulo_.SetValorAbatimento(Reais(1));
  titulo_.SetTipoDesconto(tdPercentualAteDataInformada);  // no date: up to the due date
  // A percentage here: 5% of 200 is the R$ 10,00 in the line. The second and third discounts are
  // amounts.
  titulo_.SetValorDesconto(Reais(5));
  titulo_.SetTipoDesconto2(tdValorAntecipacaoDiaCorrido);
  titulo_.SetValorDesconto2(Reais(2));
  titulo_.SetTipoDesconto3(tdValorFixoAteDataInformada);
  titulo_.SetValorDesconto3(Reais(3));
  titulo_.SetDataDesconto3(EncodeDate(2024, 5, 3));
  // No kind of interest is set on this title, and the line treats the value as an amount per day.
  titulo_.SetValorMoraJuros(Reais(0.1));
  // 2% of 200 is the R$4,00 of the fine's line.
  titulo_.SetPercentualMulta(2);
  // Thirty days after 10 May: 21 to the end of the month and 9 in June.
  titulo_.SetDataLimitePagto(EncodeDate(2024, 6, 9));

  TStringList l;
  // A line already in the list has to stay and stay first, since the standard ones are appended
  // and do not replace what is there.
  l.Add(u"Mensagem do título");
  boleto_.AdicionarMensagensPadroes(titulo_, l);
  const std::vector<std::u16string> esperado = {
      u"Mensagem do título",
      u"Protestar em 5 dias corridos após o vencimento",
      u"Negativar em 20 dias corridos após o vencimento",
      u"Conceder abatimento de R$ 1,00",
      u"Conceder desconto de R$ 10,00 para pagamento até 10/05/2024",
      u"Conceder desconto de R$ 2,00 por dia de antecipaçao corrido.",
      u"Conceder desconto de R$ 3,00 para pagamento até 03/05/2024",
      u"Cobrar juros de R$ 0,10 por dia de atraso para pagamento após o vencimento.",
      u"Cobrar multa de R$4,00 para pagamento após o vencimento.",
      u"Não Receber após 30 dias",
  };
  EXPECT_EQ(std::vector<std::u16string>(l.begin(), l.end()), esperado);
}

// The standard messages are on by default, as the first test relies on, so the empty result comes
// from the title having nothing to state.
TEST_F(Mensagens, NothingSetNothingAdded) { EXPECT_TRUE(Linhas().empty()); }

// Bradesco's CNAB 400 record takes the interest as the amount a day: 2 % a month of R$ 1.000,00 goes
// to the bank as R$ 0,67 a day (R$ 20,00 over 30 days is R$ 0,666…, to the cent), and the boleto
// states that charge, not the rate a month that would promise R$ 20,00 where the bank charges
// R$ 20,10 after thirty days. Its CNAB 240 segment takes the rate as given.
TEST_F(Mensagens, InterestInTheUnitTheRecordCarries) {
  boleto_.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoCedente& c = boleto_.Cedente();
  c.SetTipoInscricao(TZuvoPessoa::pJuridica);
  c.SetCNPJCPF(u"11.222.333/0001-81");
  c.SetNomeCedente(u"Empresa Teste Ltda");
  c.SetAgencia(u"1234");
  c.SetAgenciaDigito(u"5");
  c.SetConta(u"12345");
  c.SetContaDigito(u"6");
  c.SetCodigoCedente(u"123456");
  titulo_.SetVencimento(vencimento_);
  titulo_.SetValorDocumento(Reais(1000));
  titulo_.SetCarteira(u"09");
  titulo_.SetNossoNumero(u"1");
  titulo_.Sacado().SetPessoa(TZuvoPessoa::pFisica);
  titulo_.Sacado().SetCNPJCPF(u"529.982.247-25");
  titulo_.Sacado().SetNomeSacado(u"Pagador Teste");
  // The title holds a monthly rate throughout the test; only the layout changes between the two
  // checks.
  titulo_.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  titulo_.SetValorMoraJuros(Reais(2));
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(boleto_.GerarMensagemPadraoJuros(titulo_),
            u"Cobrar juros de R$ 0,67 por dia de atraso para pagamento após o vencimento.");
  // The 2% comes back on the same title, so the amount per day was worked out for the sentence and
  // not written over the title's own kind and value.
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(boleto_.GerarMensagemPadraoJuros(titulo_),
            u"Cobrar juros de 2% ao mês de atraso para pagamento após o vencimento.");
}
