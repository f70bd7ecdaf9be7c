// Santander CNAB 240 remittance rules: segments numbered across the batch, the segments a title
// gets, the interest fields and what the records refuse. Every record is compared whole with the
// bank's table in the exports test.

#include <functional>
#include <vector>

#include "banks/santander_cenario.h"

namespace tavro::teste_santander {
namespace {

using enum TZuvoLayoutRemessa;

class SantanderRemessa240 : public CenarioSantander {
 protected:
  SantanderRemessa240() { Familia(c240); }

  // The records in file order, as the driver collects them (one entry for the headers, one per
  // title, one for the trailers) split into lines. `antes` runs before each title's group.
  std::vector<std::u16string> Gerar(std::initializer_list<TZuvoTitulo*> titulos, int numero = 7,
                                    const std::function<void(TZuvoTitulo&)>& antes = {}) {
    TStringList entradas;
    entradas.Add(Santander().GerarRegistroHeader240(numero));
    for (TZuvoTitulo* t : titulos) {
      if (antes) antes(*t);
      entradas.Add(Santander().GerarRegistroTransacao240(*t));
    }
    entradas.Add(Santander().GerarRegistroTrailler240(entradas));
    TStringList linhas;
    linhas.SetText(entradas.Text());
    std::vector<std::u16string> out(linhas.begin(), linhas.end());
    for (const std::u16string& l : out) EXPECT_EQ(l.size(), 240u);
    return out;
  }

  // A title for entry with interest, discount, rebate, write-off date, guarantor, a 2 per cent fine,
  // a second discount and three message lines.
  TZuvoTitulo& TituloCompleto() {
    TZuvoTitulo& t = Titulo();
    t.SetValorMoraJuros(Currency::FromCents(50));
    t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
    t.SetValorDesconto(Currency::FromCents(1000));
    t.SetDataDesconto(EncodeDate(2024, 4, 5));
    t.SetValorAbatimento(Currency::FromCents(500));
    t.SetDataBaixa(EncodeDate(2024, 4, 20));
    t.SetPercentualMulta(2);
    t.SetDataMulta(EncodeDate(2024, 4, 11));
    t.SetTipoDesconto2(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
    t.SetDataDesconto2(EncodeDate(2024, 4, 1));
    t.SetValorDesconto2(Currency::FromCents(300));
    t.SetTipoDesconto3(TZuvoTipoDesconto::tdPercentualAteDataInformada);
    t.Mensagem().SetText(u"Linha um\r\nLinha dois\r\nLinha tres");
    TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetCNPJCPF(u"12.345.678/0001-95");
    a.SetNomeAvalista(u"Avalista SA");
    t.RetornoWeb().DadosRet.SettxId(u"TX123");
    return t;
  }
};

// Two titles for entry: the first with a fine and a PIX key, the second with neither (the key is
// the beneficiary's, taken away between the two). Segments are numbered across the batch.
TEST_F(SantanderRemessa240, SequenciaEContagensDoLote) {
  TZuvoTitulo& com = TituloCompleto();
  TZuvoTitulo& sem = Titulo(u"1234568");
  sem.Mensagem().SetText(u"Linha um\r\nLinha dois");
  int n = 0;
  const auto r = Gerar({&com, &sem}, 7, [&](TZuvoTitulo&) {
    Cedente().PIX() = n++ == 0 ? TZuvoBoletoChavePIX{TZuvoPIXTipoChave::tchCPF, u"12345678909"} : TZuvoBoletoChavePIX{};
  });
  ASSERT_EQ(r.size(), 13u);
  std::u16string sequencia;
  for (size_t i = 2; i <= 10; ++i) sequencia += Col(r[i], 9, 14) + u" ";
  EXPECT_EQ(sequencia, u"00001P 00002Q 00003R 00004Y 00005S 00006P 00007Q 00008R 00009S ");
  EXPECT_EQ(Col(r[5], 81, 92), u"1" u"12345678909");
  // Two message lines and no fine: segment R carries the lines, and segment S is blank.
  EXPECT_EQ(Col(r[9], 66, 66), u"0");
  EXPECT_EQ(Col(r[9], 100, 107), u"Linha um");
  EXPECT_EQ(Col(r[10], 18, 240), u"2" + Brancos(222));
  EXPECT_EQ(Col(r[11], 18, 23), u"000011");
  EXPECT_EQ(Col(r[12], 18, 29), u"000001" u"000013");

  // The trailer set the counts back to zero: the next file numbers from 1 again.
  const auto seguinte = Gerar({&sem});
  EXPECT_EQ(Col(seguinte[2], 9, 14), u"00001P");
  EXPECT_EQ(Col(seguinte[6], 18, 23), u"000006");
}

// Nota 34 and the segment S of "tipo de impressão 2": Mensagem 3 and 4 in segment R, Mensagem 5 to
// 7 in segment S; its Mensagem 8 and 9 are "Brancos", so a sixth line is printed only.
TEST_F(SantanderRemessa240, LinhasDeMensagemNosSegmentosRES) {
  TZuvoTitulo& t = Titulo();
  t.Mensagem().SetText(u"L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6");
  const auto r = Gerar({&t});
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(Col(r[4], 100, 179), PadRight(u"L1", 40) + PadRight(u"L2", 40));
  EXPECT_EQ(Col(r[5], 1, 14), u"033" u"0001" u"3" u"00004" u"S");
  EXPECT_EQ(Col(r[5], 18, 240),
            u"2" + PadRight(u"L3", 40) + PadRight(u"L4", 40) + PadRight(u"L5", 40) + Brancos(80) + Brancos(22));
}

// A write-off of a title registered with its protest asks no protest beside it ("0" and no days at
// 221-223, nota 25), where it asked the protest the write-off withdraws.
TEST_F(SantanderRemessa240, InstrucaoQueNaoEEntradaLevaSoOSegmentoP) {
  TZuvoTitulo& t = TituloCompleto();
  t.SetDiasDeProtesto(10);
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaBaixar);
  const auto r = Gerar({&t});
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(Col(r[2], 1, 17), u"033" u"0001" u"3" u"00001" u"P" u" " u"02");
  EXPECT_EQ(Col(r[2], 221, 223), u"0" u"00");
  EXPECT_EQ(Col(r[3], 18, 29), u"000003" u"      ");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaRegistrar);
  EXPECT_EQ(Col(Gerar({&t})[2], 221, 223), u"1" u"10");
}

// Nota 14's 48 and 49 change the minimum and the maximum value of a payment: segment P and the
// segment Y53 that carries them (notas 47 to 49), each limit with its kind of value, "1" a
// percentage of five decimals or "2" an amount; the kind of payment "02", between them, for a
// title that gives its limits. Compared whole.
TEST_F(SantanderRemessa240, LimitesDePagamentoNoSegmentoY53) {
  TZuvoTitulo& t = Titulo();
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarValorMinimo);
  t.SetValorMinPagamento(Currency::FromCents(50000));
  t.SetPercentualMaxPagamento(Currency::FromUnits(110));
  t.SetQtdePagamentoParcial(3);
  const auto r = Gerar({&t});
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(Col(r[2], 9, 17), u"00001" u"P" u" " u"48");
  ConfereCampos(r[3],
                {{1, 3, u"033"},
                 {4, 7, u"0001"},
                 {8, 8, u"3"},
                 {9, 13, u"00002"},
                 {14, 14, u"Y"},
                 {15, 15, u" "},
                 {16, 17, u"48"},
                 {18, 19, u"53"},
                 {20, 21, u"02"},
                 {22, 23, u"03"},
                 {24, 24, u"1"},
                 {25, 39, u"000000011000000"},
                 {40, 40, u"2"},
                 {41, 55, u"000000000050000"},
                 {56, 240, Brancos(185)}},
                240);
  EXPECT_EQ(Col(r[4], 18, 23), u"000004");

  // One limit as an amount and as a percentage at once is no limit the bank can take.
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarValorMaximo);
  t.SetValorMaxPagamento(Currency::FromCents(90000));
  EXPECT_EQ(Falha([&] { Gerar({&t}); }),
            u"O BANCO SANTANDER recebe o limite máximo de pagamento em valor ou em percentual, não os dois");
}

TEST_F(SantanderRemessa240, JurosConformeOCodigo) {
  // Nota 21 and 22: "1 = Valor por dia" and "2 = Taxa Mensal" beside the due date, charged from
  // the day after it; from a later day, "5" and "6" ("Tolerância ... cobrar juros a partir de")
  // beside that day. An amount a month goes as the amount a day it comes to.
  struct Caso {
    const char* caso;
    Currency valor;
    TZuvoCodigoJuros codigo;
    TDateTime data;
    const char16_t* campo;  // columns 118-141
  } casos[] = {
      {"amount a day", Currency::FromCents(123), TZuvoCodigoJuros::cjValorDia, EncodeDate(2024, 4, 11),
       u"1" u"10042024" u"000000000000123"},
      {"monthly rate", Currency::FromCents(250), TZuvoCodigoJuros::cjTaxaMensal, EncodeDate(2024, 4, 11),
       u"2" u"10042024" u"000000000000250"},
      {"amount a day from the 15th", Currency::FromCents(123), TZuvoCodigoJuros::cjValorDia, EncodeDate(2024, 4, 15),
       u"5" u"15042024" u"000000000000123"},
      {"monthly rate from the 15th", Currency::FromCents(250), TZuvoCodigoJuros::cjTaxaMensal,
       EncodeDate(2024, 4, 15), u"6" u"15042024" u"000000000000250"},
      {"amount a month", Currency::FromCents(3690), TZuvoCodigoJuros::cjValorMensal, 0,
       u"1" u"10042024" u"000000000000123"},
  };
  for (const Caso& caso : casos) {
    TZuvoTitulo& t = Titulo();
    t.SetValorMoraJuros(caso.valor);
    t.SetDataMoraJuros(caso.data);
    t.SetCodigoMoraJuros(caso.codigo);
    EXPECT_EQ(Col(Gerar({&t})[2], 118, 141), caso.campo) << caso.caso;
  }
}

// What the segments cannot carry faithfully stops the remittance with a message naming it.
TEST_F(SantanderRemessa240, RecusasDoRegistro) {
  struct Caso {
    const char* caso;
    std::function<void(TZuvoTitulo&, TZuvoCedente&)> muda;
    const char16_t* mensagem;
  } casos[] = {
      {"unknown kind of document", [](TZuvoTitulo& t, TZuvoCedente&) { t.SetEspecieDoc(u"XX"); },
       u"Espécie do documento (pEspecieDoc) \"XX\" inválida para o BANCO SANTANDER: as espécies do banco são DM (02), "
       u"DS (04), LC (07), NP (12), NR (13), RC (17), AP (20), BCC (31), BDP (32), CH (97) ou ND (98), pela sigla ou "
       u"pelo código"},
      {"write-off code", [](TZuvoTitulo& t, TZuvoCedente&) { t.SetInstrucao2(u"5"); },
       u"Código de Baixa/Devolução informado incorretamente!"},
      {"payer CNPJ whose check digits fail",
       [](TZuvoTitulo& t, TZuvoCedente&) { t.Sacado().SetCNPJCPF(u"12.ABC.345/01DE-36"); },
       u"CNPJ/CPF do sacado: o valor 12.ABC.345/01DE-36 não é um CNPJ válido e não pode ser gravado nas posições 19 "
       u"a 33 do registro"},
      {"postal code of nine digits", [](TZuvoTitulo& t, TZuvoCedente&) { t.Sacado().SetCEP(u"01310-1000"); },
       u"CEP do sacado \"01310-1000\" inválido: tem mais de 8 dígitos"},
      {"account digit that is no numeral", [](TZuvoTitulo&, TZuvoCedente& c) { c.SetContaDigito(u"X"); },
       u"Dígito da conta (pContaDigito) \"X\" inválido: deve ser um algarismo"},
      {"PIX key longer than its field",
       [](TZuvoTitulo&, TZuvoCedente& c) { c.PIX() = {TZuvoPIXTipoChave::tchEmail, std::u16string(78, u'a')}; },
       nullptr},
      {"write-off 100 days after the due date",
       [](TZuvoTitulo& t, TZuvoCedente&) { t.SetDataBaixa(EncodeDate(2024, 7, 19)); },
       u"Baixa em 100 dias após o vencimento: a instrução comporta no máximo 99 dias"},
      // Less than a cent a day is no interest the segment's two decimals can carry: not sent as none.
      {"interest of less than a cent", [](TZuvoTitulo& t, TZuvoCedente&) { t.SetValorMoraJuros(Currency::FromRaw(40)); },
       u"Juros (valor por dia): o registro do BANCO SANTANDER só recebe valor por dia ou taxa ao mês com 2 casas "
       u"decimais, e R$ 0,004 por dia não cabe nelas sem arredondar"},
      // Segment R has one further discount: its 42-65 are "Reservado (uso Banco)".
      {"a third discount",
       [](TZuvoTitulo& t, TZuvoCedente&) {
         t.SetValorDesconto(Currency::FromCents(300));
         t.SetValorDesconto2(Currency::FromCents(200));
         t.SetValorDesconto3(Currency::FromCents(100));
       },
       u"O BANCO SANTANDER não recebe o terceiro desconto no arquivo de remessa: o registro do título não tem campo "
       u"para isso"},
      // Nota 23: two discounts "para os códigos 1 e 2".
      {"a second discount a day paid early",
       [](TZuvoTitulo& t, TZuvoCedente&) {
         t.SetValorDesconto2(Currency::FromCents(20));
         t.SetTipoDesconto2(TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido);
       },
       u"Segundo desconto (valor por dia corrido de antecipação): o registro do BANCO SANTANDER só recebe valor fixo "
       u"até a data ou percentual até a data com 2 casas decimais"},
  };
  for (const Caso& caso : casos) {
    Cedente().SetContaDigito(u"7");
    Cedente().PIX() = {};
    TZuvoTitulo& t = Titulo();
    caso.muda(t, Cedente());
    const std::u16string esperado =
        caso.mensagem ? std::u16string(caso.mensagem)
                      : u"Chave PIX \"" + std::u16string(78, u'a') + u"\" não cabe nas posições 82 a 158 do registro (77 posições)";
    EXPECT_EQ(Falha([&] { Santander().GerarRegistroTransacao240(t); }), esperado) << caso.caso;
  }
}

}  // namespace
}  // namespace tavro::teste_santander
