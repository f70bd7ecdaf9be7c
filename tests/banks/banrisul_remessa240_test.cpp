// Banrisul CNAB 240 remittance: file and batch headers, segments P, Q and R, the trailers with
// their counts and the batch total, in both forms of the layout versions.

#include <initializer_list>

#include "banks/banrisul_ambiente.h"
#include "banks/tabela_instrucoes.h"
#include "core/titulo.h"
#include "util/numbers.h"

namespace tavro::teste_banrisul {
namespace {

class Remessa240Banrisul : public AmbienteBanrisul {
 protected:
  // The records in file order, as the driver collects them (one entry for the headers, one per
  // title, one for the trailers) and splits them into lines.
  std::vector<std::u16string> Gerar(std::initializer_list<TZuvoTitulo*> titulos, int numero = 7) {
    TStringList entradas;
    entradas.Add(Banrisul().GerarRegistroHeader240(numero));
    for (TZuvoTitulo* t : titulos) entradas.Add(Banrisul().GerarRegistroTransacao240(*t));
    entradas.Add(Banrisul().GerarRegistroTrailler240(entradas));
    TStringList linhas;
    linhas.SetText(entradas.Text());
    std::vector<std::u16string> out(linhas.begin(), linhas.end());
    for (const std::u16string& l : out) EXPECT_EQ(l.size(), 240u);
    return out;
  }

  std::u16string Recusa() { return teste::RecusaDaRemessa(boleto, TZuvoLayoutRemessa::c240); }

  TZuvoTitulo& ComMulta(const std::u16string& nossoNumero, Currency valor = Currency::FromCents(123456)) {
    TZuvoTitulo& t = Titulo(nossoNumero, valor);
    t.SetPercentualMulta(2);
    t.SetDataMulta(EncodeDate(2024, 4, 11));
    return t;
  }
};

TEST_F(Remessa240Banrisul, EveryRecordOfATitleWithAFineColumnByColumn) {
  TZuvoTitulo& t = ComMulta(u"1");
  const auto r = Gerar({&t});
  ASSERT_EQ(r.size(), 7u);

  EXPECT_EQ(r[0], u"041" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" u"0000007654321" + Zeros(7) +
                      u"0" u"0100" u"5" u"000000012345" u"6" u" " u"Empresa Teste Ltda" + Brancos(12) +
                      u"BANRISUL" + Brancos(22) + Brancos(10) + u"1" u"15032024" u"102030" u"000007" u"040" u"00000" +
                      Brancos(54) + u"000" + Brancos(12));
  // The batch header puts the name on the right.
  EXPECT_EQ(r[1], u"041" u"0001" u"1" u"R" u"01" u"00" u"020" u" " u"2" u"011222333000181" u"0000007654321" +
                      Zeros(7) + u"00100" u"5" u"000000012345" u"6" u" " + Brancos(12) + u"Empresa Teste Ltda" +
                      Brancos(80) + u"00000007" u"15032024" u"00000000" + Brancos(33));
  // Nosso número 1 and its digits 83; simple collection; the beneficiary issues; no interest,
  // discount, protest or return date.
  EXPECT_EQ(r[2], u"04100013" u"00001" u"P" u" " u"01" u"00100" u"5" u"000000012345" u"6" u" " u"0000000183" +
                      Zeros(10) + u"1" u"1" u"0" u"2" u"0" u"DOC-1" + Brancos(10) + u"10042024" u"000000000123456" +
                      u"00000" u"0" u"02" u"N" u"15032024" + Zeros(24) + u"0" + Zeros(8) + Zeros(15) + Zeros(15) +
                      Zeros(15) + u"SEU-1" + Brancos(20) + u"300" u" " + Brancos(3) + u"09" + Zeros(10) + u" ");
  EXPECT_EQ(r[3], u"04100013" u"00002" u"Q " u"01" u"1" u"000012345678909" u"Maria da Silva" + Brancos(26) +
                      u"Rua dos Andradas 100 Sala 2" + Brancos(13) + u"Centro" + Brancos(9) + u"90020005" +
                      u"Porto Alegre" + Brancos(3) + u"RS" + Zeros(16) + Brancos(40) + u"000" + Brancos(28));
  // A fine of 2% from 11 April: the bank reads the rate with one decimal.
  EXPECT_EQ(r[4], u"04100013" u"00003" u"R" u" " u"01" u"0" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) + Zeros(15) +
                      u"3" u"11042024" u"000000000000020" + Brancos(10) + Brancos(40) + Brancos(40) + u"000" u"0000" +
                      Zeros(13) + Zeros(8) + Brancos(33));
  // Batch: its header, P, Q, R and its trailer; one title of 1234.56.
  EXPECT_EQ(r[5], u"04100015" + Brancos(9) + u"000005" u"000001" u"00000000000123456" + Zeros(77) + Brancos(117));
  EXPECT_EQ(r[6], u"04199999" + Brancos(9) + u"000001" u"000007" u"000000" + Brancos(205));
}

TEST_F(Remessa240Banrisul, NewerVersionsColumnByColumn) {
  Banrisul().SetLayoutVersaoArquivo(103);
  Banrisul().SetLayoutVersaoLote(60);
  TZuvoTitulo& t = ComMulta(u"1");
  t.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada);
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNaoProtestar);
  const auto r = Gerar({&t});
  ASSERT_EQ(r.size(), 7u);

  EXPECT_EQ(r[0].substr(163, 3), u"103");
  EXPECT_EQ(r[1], u"041" u"0001" u"1" u"R" u"01" u"  " u"060" u" " u"2" u"011222333000181" u"0000007654321" +
                      Zeros(7) + u"00100" u"5" u"000000012345" u"6" u" " u"Empresa Teste Ltda" + Brancos(12) +
                      Brancos(80) + u"00000007" u"15032024" + Brancos(8) + Brancos(33));
  // Discounted collection with its wallet code; the beneficiary distributes; no protest.
  EXPECT_EQ(r[2], u"04100013" u"00001" u"P" u" " u"01" u"00100" u"5" u"000000012345" u"6" u" " u"0000000183" +
                      Zeros(10) + u"4" u"1" u"1" u"2" u"2" u"DOC-1" + Brancos(10) + u"10042024" u"000000000123456" +
                      u"00000" u"0" u"02" u"N" u"15032024" + Zeros(24) + u"0" + Zeros(8) + Zeros(15) + Zeros(15) +
                      Zeros(15) + u"SEU-1" + Brancos(20) + u"300" u" " + Brancos(3) + u"09" u"0000603015" u"1");
  EXPECT_EQ(r[4], u"04100013" u"00003" u"R" u" " u"01" u"0" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) + Zeros(15) +
                      u"3" u"11042024" u"000000000000020" + Brancos(10) + Brancos(40) + Brancos(40) + Brancos(20) +
                      Zeros(8) + u"000" u"00000" u" " + Zeros(12) + u" " u" " u"0" + Brancos(9));
  EXPECT_EQ(r[5], u"04100015" + Brancos(9) + u"000005" u"000001" u"00000000000123456" + Zeros(69) + Brancos(125));
}

TEST_F(Remessa240Banrisul, SegmentsAreNumberedInOrderAndTheTrailersCountAndSum) {
  TZuvoTitulo& a = ComMulta(u"1", Currency::FromCents(10000));
  TZuvoTitulo& b = ComMulta(u"2", Currency::FromCents(20050));
  TZuvoTitulo& c = Titulo(u"3", Currency::FromCents(10));
  const auto r = Gerar({&a, &b, &c});
  ASSERT_EQ(r.size(), 12u);
  std::u16string segmentos;
  for (size_t i = 2; i <= 9; ++i) segmentos += r[i].substr(8, 6) + u" ";
  EXPECT_EQ(segmentos, u"00001P 00002Q 00003R 00004P 00005Q 00006R 00007P 00008Q ");
  // Ten records in the batch, three titles of 300.60 in all; twelve records in the file.
  EXPECT_EQ(r[10].substr(0, 46), u"04100015" + Brancos(9) + u"000010" u"000003" u"00000000000030060");
  EXPECT_EQ(r[11].substr(0, 35), u"04199999" + Brancos(9) + u"000001" u"000012" u"000000");

  // The next file counts from the start.
  const auto seguinte = Gerar({&c});
  EXPECT_EQ(seguinte[2].substr(8, 6), u"00001P");
  EXPECT_EQ(seguinte[4].substr(17, 29), u"000004" u"000001" u"00000000000000010");
}

TEST_F(Remessa240Banrisul, ARemittanceThatStoppedHalfWayLeavesNoCountBehind) {
  TZuvoTitulo& multa = ComMulta(u"1");
  Banrisul().GerarRegistroHeader240(1);
  Banrisul().GerarRegistroTransacao240(multa);
  // No trailer: the run stopped. The next file starts from its own header.
  TZuvoTitulo& t = Titulo(u"2", Currency::FromCents(500));
  const auto r = Gerar({&t});
  EXPECT_EQ(r[2].substr(8, 6), u"00001P");
  EXPECT_EQ(r[4].substr(17, 29), u"000004" u"000001" u"00000000000000500");
  EXPECT_EQ(r[5].substr(23, 6), u"000006");
}

TEST_F(Remessa240Banrisul, ProtestAndReturnFields) {
  TZuvoTitulo& t = Titulo(u"1");
  // Protest 5 days after the due date; return 30 days after it.
  t.SetDataProtesto(EncodeDate(2024, 4, 15));
  t.SetDataBaixa(EncodeDate(2024, 5, 10));
  EXPECT_EQ(Gerar({&t})[2].substr(220, 7), u"105" u"1" u"030");
  // The record carries the code; the title keeps what the host gave.
  EXPECT_EQ(t.Instrucao2(), u"");

  // No dates: "3" ("Não protestar") with no days and a blank code; the title can be written again.
  TZuvoTitulo& semDatas = Titulo(u"2");
  EXPECT_EQ(Gerar({&semDatas})[2].substr(220, 7), u"300" u" " + Brancos(3));
  EXPECT_EQ(semDatas.Instrucao2(), u"");
  EXPECT_EQ(Gerar({&semDatas})[2].substr(220, 7), u"300" u" " + Brancos(3));

  // A code given by the host goes as given.
  semDatas.SetInstrucao2(u" 2 ");
  EXPECT_EQ(Gerar({&semDatas})[2].substr(223, 1), u"2");

  // Days that do not fit are refused, not cut to their first two digits.
  t.SetDataProtesto(EncodeDate(2024, 8, 8));
  EXPECT_EQ(MensagemDe([&] { Gerar({&t}); }),
            u"Dias para protesto: o valor 120 não cabe nas posições 222 a 223 do registro (2 dígitos)");
}

TEST_F(Remessa240Banrisul, AWrongReturnCodeStopsTheTitle) {
  TZuvoTitulo& t = Titulo(u"1");
  for (const char16_t* codigo : {u"3", u"01", u"A"}) {
    t.SetInstrucao2(codigo);
    EXPECT_EQ(MensagemDe([&] { Banrisul().GerarRegistroTransacao240(t); }),
              u"Código de Baixa/Devolução informado incorretamente!");
  }
}

TEST_F(Remessa240Banrisul, InterestDiscountAndAmounts) {
  TZuvoTitulo& t = Titulo(u"1", Currency::FromRaw(12345000));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetValorMoraJuros(Currency::FromCents(50));
  t.SetValorDesconto(Currency::FromCents(1000));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  t.SetValorIOF(Currency::FromCents(7));
  t.SetValorAbatimento(Currency::FromCents(300));
  const std::u16string p = Gerar({&t})[2];
  // 1234.5 is written in cents whatever the regional settings.
  EXPECT_EQ(p.substr(85, 15), u"000000000123450");
  EXPECT_EQ(p.substr(117, 78), u"1" u"11042024" u"000000000000050" u"1" u"05042024" u"000000000001000"
                               u"000000000000007" u"000000000000300");
  // A discount without its date is the fixed amount up to the due date; interest without its date
  // runs from the day after the due date, the date written (28.3P would otherwise assume the due
  // date).
  t.SetDataDesconto(0);
  t.SetDataMoraJuros(0);
  EXPECT_EQ(Gerar({&t})[2].substr(117, 48),
            u"1" u"11042024" u"000000000000050" u"1" u"10042024" u"000000000001000");
  t.SetValorMoraJuros(Currency());
  t.SetValorDesconto(Currency());
  EXPECT_EQ(Gerar({&t})[2].substr(117, 48), Zeros(24) + u"0" + Zeros(23));
}

TEST_F(Remessa240Banrisul, MovementAndCollectionCodes) {
  struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } movimentos[] = {
      {TZuvoTipoOcorrencia::toRemessaRegistrar, u"01"},
      {TZuvoTipoOcorrencia::toRemessaBaixar, u"02"},
      {TZuvoTipoOcorrencia::toRemessaConcederAbatimento, u"04"},
      {TZuvoTipoOcorrencia::toRemessaCancelarAbatimento, u"05"},
      {TZuvoTipoOcorrencia::toRemessaAlterarVencimento, u"06"},
      {TZuvoTipoOcorrencia::toRemessaSustarProtesto, u"10"},
      {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtesto, u"10"},
      {TZuvoTipoOcorrencia::toRemessaOutrasOcorrencias, u"31"},
      // "No código de movimento 31 serão considerados para alteração ... Segmento Q: ... Nome,
      // Endereço".
      {TZuvoTipoOcorrencia::toRemessaAlterarDadosPagador, u"31"},
      {TZuvoTipoOcorrencia::toRemessaAlterarNomeEnderecoSacado, u"31"},
  };
  TZuvoTitulo& t = ComMulta(u"1");
  t.SetValorAbatimento(Currency::FromCents(100));
  for (const auto& m : movimentos) {
    t.OcorrenciaOriginal().SetTipo(m.tipo);
    const auto r = Gerar({&t});
    EXPECT_EQ(r[2].substr(15, 2) + r[3].substr(15, 2) + r[4].substr(15, 2),
              std::u16string(m.codigo) + m.codigo + m.codigo);
  }
  // "09 – Protestar imediatamente" and "15 – Protesto imediato por motivo de falência" with the
  // protest's code and days of 221-223 beside them; the manual has no 18 or 19, which the
  // cancellation of protest was written as.
  t.SetDataProtesto(t.Vencimento() + 5);
  for (const auto& [tipo, codigo] : {std::pair{TZuvoTipoOcorrencia::toRemessaProtestar, u"09" u"105"},
                                     std::pair{TZuvoTipoOcorrencia::toRemessaProtestoFinsFalimentares, u"15" u"105"}}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const auto r = Gerar({&t});
    EXPECT_EQ(r[2].substr(15, 2) + r[2].substr(220, 3), codigo);
  }
  // The write-off and the withdrawal of the protest ask for none ("3 – Não protestar"), whatever
  // the title was registered with.
  for (const auto& [tipo, codigo] : {std::pair{TZuvoTipoOcorrencia::toRemessaBaixar, u"02" u"300"},
                                     std::pair{TZuvoTipoOcorrencia::toRemessaSustarProtesto, u"10" u"300"},
                                     std::pair{TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtesto, u"10" u"300"}}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const auto r = Gerar({&t});
    EXPECT_EQ(r[2].substr(15, 2) + r[2].substr(220, 3), codigo);
  }
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtestoBaixa);
  EXPECT_TRUE(ToUtf8(Recusa()).starts_with(
      "O Banrisul não recebe a instrução toRemessaCancelarInstrucaoProtestoBaixa no arquivo de remessa CNAB 240"))
      << ToUtf8(Recusa());
  t.SetDataProtesto(0);
  t.SetValorAbatimento(Currency());
  for (const auto& [tipo, mensagem] :
       {std::pair{TZuvoTipoOcorrencia::toRemessaProtestar,
                  "A instrução toRemessaProtestar leva ao Banrisul os dias de protesto (posições 221 a 223 do segmento "
                  "P), e o título não os tem: informe a data de protesto (pDataProtesto) ou os dias de protesto "
                  "(DiasDeProtesto)"},
        // "Subtrai o valor informado nas posições 181 a 195".
        std::pair{TZuvoTipoOcorrencia::toRemessaCancelarAbatimento,
                  "A instrução toRemessaCancelarAbatimento leva ao Banrisul o valor do abatimento a cancelar, e o "
                  "título não o tem: informe o abatimento (pValorAbatimento)"}}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(ToUtf8(Recusa()), mensagem);
  }
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaRegistrar);

  struct {
    TZuvoCaracTitulo carac;
    const char16_t* primeira;
    const char16_t* segunda;
  } cobrancas[] = {
      {TZuvoCaracTitulo::tcSimples, u"1" u"0000000000", u"1" u"0000805076"},
      {TZuvoCaracTitulo::tcVinculada, u"2" u"0000000000", u"2" u"0000000000"},
      {TZuvoCaracTitulo::tcCaucionada, u"3" u"0000000000", u"3" u"0000000000"},
      {TZuvoCaracTitulo::tcDescontada, u"4" u"0000000000", u"4" u"0000603015"},
      {TZuvoCaracTitulo::tcVendor, u"1" u"0000000000", u"1" u"0000000000"},
  };
  for (const auto& c : cobrancas) {
    t.SetCaracTitulo(c.carac);
    Banrisul().SetLayoutVersaoArquivo(40);
    std::u16string p = Gerar({&t})[2];
    EXPECT_EQ(p.substr(57, 1) + p.substr(229, 10), c.primeira);
    Banrisul().SetLayoutVersaoArquivo(103);
    p = Gerar({&t})[2];
    EXPECT_EQ(p.substr(57, 1) + p.substr(229, 10), c.segunda);
  }
}

TEST_F(Remessa240Banrisul, PayerKindsAndDocuments) {
  TZuvoTitulo& t = Titulo(u"1");
  t.Sacado().SetPessoa(TZuvoPessoa::pJuridica);
  t.Sacado().SetCNPJCPF(u"11.222.333/0001-81");
  EXPECT_EQ(Gerar({&t})[3].substr(17, 16), u"2" u"011222333000181");
  // Neither a person nor a company: 08.3Q "3 – Outros".
  t.Sacado().SetPessoa(TZuvoPessoa::pOutras);
  EXPECT_EQ(Gerar({&t})[3].substr(17, 16), u"3" u"011222333000181");

  t.Sacado().SetCNPJCPF(u"12.ABC.345/0001-99");
  EXPECT_EQ(MensagemDe([&] { Gerar({&t}); }),
            u"CNPJ/CPF do sacado: o valor 12.ABC.345/0001-99 não é um CNPJ válido e não pode ser gravado nas "
            u"posições 19 a 33 do registro");
}

// Text typed by the host is written as typed, even where it looks like a placeholder.
TEST_F(Remessa240Banrisul, TextThatLooksLikeAPlaceholderIsKept) {
  TZuvoTitulo& t = Titulo(u"1");
  t.SetNumeroDocumento(u"*****");
  t.Sacado().SetNomeSacado(u"*****");
  const auto r = Gerar({&t});
  EXPECT_EQ(r[2].substr(8, 6) + r[2].substr(62, 5), u"00001P" u"*****");
  EXPECT_EQ(r[3].substr(8, 6) + r[3].substr(33, 5), u"00002Q" u"*****");
}

// 27.3P "1 – Valor ao dia, 2 – Taxa mensal"; 30.3P and 32.3P: a percentage with one decimal, one
// with more as the amount it comes to; codes 4 and 6 (business days) are reserved.
TEST_F(Remessa240Banrisul, KindsOfInterestAndDiscount) {
  TZuvoTitulo& t = Titulo(u"1");
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  t.SetValorMoraJuros(Currency::FromCents(200));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto(Currency::FromCents(540));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  EXPECT_EQ(Gerar({&t})[2].substr(117, 48),
            u"2" u"11042024" u"000000000000200" u"2" u"05042024" u"000000000000054");
  // 5,43 % of R$ 1.234,56 is R$ 67,0366: the bank grants R$ 67,04, which the boleto states.
  t.SetValorDesconto(Currency::FromCents(543));
  EXPECT_EQ(Gerar({&t})[2].substr(141, 24), u"1" u"05042024" u"000000000006704");
  t.SetTipoDesconto(TZuvoTipoDesconto::tdValorAntecipacaoDiaUtil);
  t.SetValorDesconto(Currency::FromCents(50));
  EXPECT_EQ(MensagemDe([&] { Gerar({&t}); }),
            u"Desconto (valor por dia útil de antecipação): o registro do Banrisul só recebe valor fixo até a data ou "
            u"valor por dia corrido de antecipação com 2 casas decimais");
}

TEST_F(Remessa240Banrisul, FixedFineAndFineWithoutDate) {
  TZuvoTitulo& t = ComMulta(u"1");
  // A fixed fine of 5.00: code 1 and the amount itself.
  t.SetMultaValorFixo(true);
  t.SetPercentualMulta(5);
  EXPECT_EQ(Gerar({&t})[4].substr(65, 24), u"1" u"11042024" u"000000000000500");
  // A fine without date runs from the day after the due date.
  t.SetMultaValorFixo(false);
  t.SetDataMulta(0);
  EXPECT_EQ(Gerar({&t})[4].substr(65, 24), u"3" u"11042024" u"000000000000050");
}

}  // namespace
}  // namespace tavro::teste_banrisul
