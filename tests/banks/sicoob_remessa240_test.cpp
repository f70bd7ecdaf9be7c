// SICOOB CNAB 240 remittance: every record of a file written by BOL_GerarRemessa compared whole
// with a line typed from the bank's record tables, then the rules of segment P, Q, R and S one by
// one through the layout.

#include "banks/sicoob_cenario.h"
#include "core/remessa_apoio.h"
#include "util/numbers.h"

namespace tavro::teste_sicoob {
namespace {

using enum TZuvoTipoOcorrencia;

// --- The whole file through the export -----------------------------------------------------------

TEST_F(ExportsSicoob, Cnab240FileRecordByRecord) {
  beneficiario.Convenio = "770077";
  ASSERT_EQ(Cedente(), u"OK");
  Boleto().Cedente().SetOperacao(u"4321");
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "sicoob240.rem";
  ASSERT_EQ(Opcoes(), u"OK");

  Host::Titulo a;
  a.DataDocumento = "15/03/2024";
  a.Vencimento = "10/04/2024";
  a.NumeroDocumento = "NF-25";
  a.Aceite = "atSim";
  a.Carteira = "1";
  a.NossoNumero = "25";
  a.SacadoNome = Host::Ansi("Maria da Conceição");
  a.SacadoCNPJCPF = "123.456.789-09";
  a.SacadoLogradouro = "Rua das Flores";
  a.SacadoNumero = "100";
  a.SacadoCidade = "Brasilia";
  a.SacadoUF = "DF";
  a.SacadoCEP = "70000-100";
  a.DataMoraJuros = "11/04/2024";
  a.DataDesconto = "05/04/2024";
  a.DataMulta = "11/04/2024";
  a.Mensagem = "Primeira linha da mensagem\r\nSegunda linha\r\nTerceira";
  a.TipoPessoa = "pFisica";
  a.ValorDocumento = 12345600;
  a.ValorMoraJuros = 15000;
  a.ValorDesconto = 100000;
  a.ValorAbatimento = 50000;
  a.PercentualMulta = 20000;
  ASSERT_EQ(NovoTitulo(a), u"OK");
  {
    // What the export cannot carry.
    TZuvoTitulo& t = Titulo(0);
    t.SetSeuNumero(u"SEU-25");
    t.SetParcela(3);
    t.SetValorIOF(Currency::FromCents(12));
    t.SetTipoDesconto(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
    t.SetTipoDesconto2(TZuvoTipoDesconto::tdPercentualAteDataInformada);
    t.SetValorDesconto2(Currency::FromCents(300));
    t.SetDataDesconto2(EncodeDate(2024, 4, 6));
    t.SetDataLimitePagto(EncodeDate(2024, 4, 30));
    t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarUteis);
    t.SetDiasDeProtesto(5);
    t.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBanco);
    t.Sacado().SetComplemento(u"Apto 1");
    TZuvoSacadoAvalista& av = t.Sacado().SacadoAvalista();
    av.SetPessoa(TZuvoPessoa::pJuridica);
    av.SetCNPJCPF(u"11.444.777/0001-61");
    av.SetNomeAvalista(u"Avalista SA");
  }
  Host::Titulo b;
  b.Carteira = "1";
  b.NossoNumero = "0";
  b.NumeroDocumento = "NF-26";
  b.ValorDocumento = 1000000;
  ASSERT_EQ(NovoTitulo(b), u"OK");

  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = Linhas(dir_ / "sicoob240.rem");
  ASSERT_EQ(l.size(), 12u);

  const std::u16string nome = u"Cooperativa Exemplo" + Brancos(11);
  EXPECT_EQ(l[0], u"756" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" u"770077" + Brancos(14) +
                      u"0" u"3069" u"1" u"000000012345" u"6" u"0" + nome + u"SICOOB" + Brancos(24) + Brancos(10) +
                      u"1" u"15032024" u"102030" u"000007" u"081" u"00000" + Brancos(54) + Brancos(3) + Brancos(12));
  EXPECT_EQ(l[1], u"756" u"0001" u"1" u"R" u"01" u"  " u"040" u" " u"2" u"011222333000181" + Brancos(20) +
                      u"0" u"3069" u"1" u"000000012345" u"6" u" " + nome + Brancos(80) +
                      u"00000007" u"15032024" u"00000000" + Brancos(33));

  // Segment P: the beneficiary's account, the number with its digit, installment 3, modality 01,
  // wallet 1, the beneficiary issues, the bank delivers; interest 1.50 a day from the day after the
  // due date, which the manual has written as the due date itself ("preencher com a Data de
  // Vencimento do Título"); discount 10.00 to 05/04; IOF 0.12; rebate 5.00; protest after 5
  // working days; operation 4321.
  EXPECT_EQ(l[2], u"756" u"0001" u"3" u"00001" u"P" u" " u"01" u"0" u"3069" u"1" u"000000012345" u"6" u" "
                  u"0000000256" u"03" u"01" u"4" + Brancos(5) + u"1" u"0" u" " u"2" u"1" u"NF-25" + Brancos(10) +
                      u"10042024" u"000000000123456" u"00000" u" " u"02" u"A" u"15032024" u"1" u"10042024"
                      u"000000000000150" u"1" u"05042024" u"000000000001000" u"000000000000012"
                      u"000000000000500" u"SEU-25" + Brancos(19) + u"2" u"05" u"0" u"   " u"09" u"0000004321" u" ");
  // Segment Q: the payer's CPF makes it a natural person; the guarantor is a company.
  EXPECT_EQ(l[3], u"756" u"0001" u"3" u"00002" u"Q" u" " u"01" u"1" u"000012345678909" u"Maria da Conceição" +
                      Brancos(22) + u"Rua das Flores 100 Apto 1" + Brancos(15) + u"Centro" + Brancos(9) +
                      u"70000100" u"Brasilia" + Brancos(7) + u"DF" u"2" u"011444777000161" u"Avalista SA" +
                      Brancos(19) + Brancos(10) + u"000" + Brancos(28));
  // Segment R: second discount 3.00 to 06/04, fine of 2 per cent from the day after the due date
  // (written as the due date, as the interest's), no message of its own, and the payment limit.
  EXPECT_EQ(l[4], u"756" u"0001" u"3" u"00003" u"R" u" " u"01" u"2" u"06042024" u"000000000000300" u"0" +
                      Zeros(8) + Zeros(15) + u"2" u"10042024" u"000000000000200" + Brancos(10) + Brancos(80) +
                      Brancos(20) + u"30042024" u"000" u"00000" u" " + Zeros(12) + u" " u" " u"0" + Brancos(9));
  // Segment S: messages 5 to 9, which prevail over segment R's, carry the title's lines.
  EXPECT_EQ(l[5], u"756" u"0001" u"3" u"00004" u"S" u" " u"01" u"3" u"Primeira linha da mensagem" + Brancos(14) +
                      u"Segunda linha" + Brancos(27) + u"Terceira" + Brancos(32) + Brancos(40 * 2) + Brancos(22));

  // The second title waits for the bank's number and carries no interest.
  EXPECT_EQ(LerCampo(l[6], 9, 14) + LerCampo(l[6], 38, 51), u"00005P" u"0000000000" u"01" u"01");
  EXPECT_EQ(LerCampo(l[6], 118, 141), u"0" + Zeros(8) + Zeros(15));
  EXPECT_EQ(LerCampo(l[6], 221, 223), u"300");
  EXPECT_EQ(LerCampo(l[7], 9, 14) + LerCampo(l[8], 9, 14) + LerCampo(l[9], 9, 14), u"00006Q00007R00008S");

  // Ten records in the batch, two titles of 1334.56; twelve records in the file.
  EXPECT_EQ(l[10], u"756" u"0001" u"5" + Brancos(9) + u"000010" u"000002" u"00000000000133456" + Zeros(6) +
                       Zeros(17) + Zeros(46) + Brancos(8) + Brancos(117));
  EXPECT_EQ(l[11], u"756" u"9999" u"9" + Brancos(9) + u"000001" u"000012" u"000000" + Brancos(205));

  // The writer leaves the titles as the host gave them: no interest code written back.
  EXPECT_EQ(Titulo(0).CodigoMora(), u"");
  EXPECT_EQ(Titulo(1).CodigoMora(), u"");
}

TEST_F(ExportsSicoob, Cnab240RefusalLeavesNoFileAndTheNextRunStartsAfresh) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo t;
  t.Carteira = "1";
  t.NossoNumero = "25";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  t.NossoNumero = "26";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // Set through the title itself, as a C++ host does: the exports refuse it when it is added.
  Initialize().Boleto->ListadeBoletos()[1].Sacado().SetCEP(u"01310-1000");
  EXPECT_EQ(GerarRemessa(1), u"CEP do sacado (pSacadoCEP) \"01310-1000\" inválido: o CEP tem 8 dígitos (01310-100)");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "recusada.rem"));

  Titulo(1).Sacado().SetCEP(u"01310-100");
  ASSERT_EQ(GerarRemessa(2), u"OK");
  const auto l = Linhas(dir_ / "recusada.rem");
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(LerCampo(l[2], 9, 13), u"00001");
  EXPECT_EQ(LerCampo(l[10], 18, 46), u"000010" u"000002" u"00000000000020000");
}

// --- Rules of the segments -------------------------------------------------------------------------

class Sicoob240 : public AmbienteSicoob {
 protected:
  Sicoob240() { boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240); }

  // Segments P, Q, R and S of one title, after a header.
  std::vector<std::u16string> Segmentos(TZuvoTitulo& t) {
    Sicoob().GerarRegistroHeader240(1);
    TStringList linhas;
    linhas.SetText(Sicoob().GerarRegistroTransacao240(t));
    std::vector<std::u16string> out(linhas.begin(), linhas.end());
    EXPECT_EQ(out.size(), 4u);
    for (const std::u16string& s : out) EXPECT_EQ(s.size(), 240u);
    return out;
  }
  std::u16string P(TZuvoTitulo& t) { return Segmentos(t)[0]; }

  std::u16string Erro(TZuvoTitulo& t) {
    try {
      Sicoob().GerarRegistroTransacao240(t);
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"no error";
  }
};

// 07.3P "Código de Movimento Remessa" in every segment; a kind the table has not (FEBRABAN's
// abatement and discount codes, which SICOOB does not take) is refused, never sent as a
// registration.
TEST_F(Sicoob240, MovementCodeOfEveryKindInEverySegment) {
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> linhas[] = {
      {toRemessaRegistrar, u"01"},
      {toRemessaBaixar, u"02"},
      {toRemessaAlterarVencimento, u"06"},
      {toRemessaProtestar, u"09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
      {toRemessaCancelarInstrucaoProtesto, u"11"},
      {toRemessaOutrasOcorrencias, u"31"},
  };
  TZuvoTitulo& t = Titulo(u"25");
  for (const auto& [tipo, codigo] : linhas) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    for (const std::u16string& s : Segmentos(t)) EXPECT_EQ(LerCampo(s, 16, 17), codigo) << ToUtf8(codigo);
  }
  for (const TZuvoTipoOcorrencia tipo : {toRemessaConcederAbatimento, toRemessaConcederDesconto}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_TRUE(Erro(t).starts_with(u"O SICOOB não recebe a instrução " + EnumName(tipo) +
                                    u" no arquivo de remessa CNAB 240"))
        << ToUtf8(Erro(t));
  }
}

// The kinds of the table, case and blanks around them aside, or their codes; any other is refused
// (it was written as 99, "others"). The two manuals' 24.3P hold FEBRABAN's 01 to 25, 32 and 99.
TEST_F(Sicoob240, SpeciesOfTheTableOrRefused) {
  const std::pair<const char16_t*, const char16_t*> linhas[] = {
      {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
      {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
      {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
      {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
      {u"CPR", u"25"}, {u"BDP", u"32"}, {u"OU", u"99"},  {u"dm", u"02"},  {u" DM", u"02"}, {u"32", u"32"},
      {u"99", u"99"},  {u"WR", nullptr}, {u"26", nullptr}, {u"", nullptr},
  };
  TZuvoTitulo& t = Titulo(u"25");
  for (const auto& [especie, codigo] : linhas) {
    t.SetEspecieDoc(especie);
    if (codigo)
      EXPECT_EQ(LerCampo(P(t), 107, 108), codigo) << ToUtf8(especie);
    else
      EXPECT_TRUE(teste::MensagemDe([&] { P(t); }).starts_with(u"Espécie do documento (pEspecieDoc)")) << ToUtf8(especie);
  }
}

// The segment carries the code the title's interest implies; the title keeps the code the host
// gave (none), so interest added after one remittance goes into the next with its code.
TEST_F(Sicoob240, InterestCodeFollowsTheTitleWhichStaysAsGiven) {
  using enum TZuvoCodigoJuros;
  struct Caso {
    const char* caso;
    const char16_t* codigoAntes;
    int64_t juros;  // cents
    TZuvoCodigoJuros tipo;
    const char16_t* campos;  // 118-141
  } casos[] = {
      {"1.50 a day", u"", 150, cjValorDia, u"1" u"10042024" u"000000000000150"},
      {"monthly rate", u"", 250, cjTaxaMensal, u"2" u"10042024" u"000000000000250"},
      // 1,50 % a day is 45,00 % a month.
      {"a rate a day as the monthly rate it comes to", u"", 150, cjTaxaDiaria, u"2" u"10042024" u"000000000004500"},
      {"no interest", u"", 0, cjValorDia, u"0" u"00000000" u"000000000000000"},
      {"a code without an amount is sent as 0", u"2", 0, cjTaxaMensal, u"0" u"00000000" u"000000000000000"},
      {"a code given stays", u"2", 150, cjValorDia, u"2" u"10042024" u"000000000000150"},
  };
  for (const Caso& c : casos) {
    TZuvoTitulo& t = Titulo(u"25");
    if (*c.codigoAntes) t.SetCodigoMora(c.codigoAntes);
    t.SetValorMoraJuros(Currency::FromCents(c.juros));
    t.SetCodigoMoraJuros(c.tipo);
    t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
    EXPECT_EQ(LerCampo(P(t), 118, 141), c.campos) << c.caso;
    EXPECT_EQ(t.CodigoMora(), c.codigoAntes) << c.caso;
  }

  TZuvoTitulo& t = Titulo(u"25");
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  EXPECT_EQ(LerCampo(P(t), 118, 118), u"0");
  t.SetValorMoraJuros(Currency::FromCents(150));
  EXPECT_EQ(LerCampo(P(t), 118, 141), u"1" u"10042024" u"000000000000150");
  // Interest from a later day has no place in the record.
  t.SetDataMoraJuros(EncodeDate(2024, 4, 23));
  EXPECT_EQ(Erro(t), u"O SICOOB não recebe a data dos juros de mora no arquivo de remessa (juros a partir de "
                     u"23/04/2024): o banco cobra os juros a partir do dia seguinte ao vencimento");
}

TEST_F(Sicoob240, ProtestOrNegativeListing) {
  using enum TZuvoCodigoNegativacao;
  using enum TZuvoTipoDiasIntrucao;
  struct Caso {
    TZuvoCodigoNegativacao codigo;
    TZuvoTipoDiasIntrucao tipoDias;
    int diasProtesto, diasNegativacao;
    const char16_t* campo;  // 221-223
  } casos[] = {
      {cnProtestarCorrido, diUteis, 10, 0, u"110"},
      {cnProtestarUteis, diCorridos, 7, 0, u"207"},
      {cnNenhum, diUteis, 7, 0, u"207"},
      {cnNenhum, diCorridos, 15, 0, u"115"},
      {cnNenhum, diCorridos, 0, 0, u"300"},
      {cnNaoNegativar, diCorridos, 3, 0, u"103"},
      // Told not to protest, the title goes without a protest whatever its days.
      {cnNaoProtestar, diCorridos, 15, 0, u"300"},
  };
  for (const Caso& c : casos) {
    TZuvoTitulo& t = Titulo(u"25");
    t.SetCodigoNegativacao(c.codigo);
    t.SetTipoDiasProtesto(c.tipoDias);
    t.SetDiasDeProtesto(c.diasProtesto);
    t.SetDiasDeNegativacao(c.diasNegativacao);
    EXPECT_EQ(LerCampo(P(t), 221, 223), c.campo) << ToUtf8(c.campo);
  }
  TZuvoTitulo& t = Titulo(u"25");
  t.SetDiasDeProtesto(150);
  EXPECT_EQ(Erro(t), u"Dias de protesto: o valor 150 não cabe nas posições 222 a 223 do registro (2 dígitos)");
  // 36.3P has no code for a negative listing ("1", "2", "3" and "9"), with its days or without.
  for (int dias : {5, 0}) {
    TZuvoTitulo& negativacao = Titulo(u"26");
    negativacao.SetCodigoNegativacao(cnNegativar);
    negativacao.SetDiasDeProtesto(30);
    negativacao.SetDiasDeNegativacao(dias);
    EXPECT_EQ(Erro(negativacao),
              u"O SICOOB não recebe a negativação no arquivo de remessa: o registro do título não tem campo para isso");
  }
}

TEST_F(Sicoob240, IssuerDeliveryAndGuarantorKinds) {
  using enum TZuvoResponEmissao;
  TZuvoTitulo& t = Titulo(u"25");
  const std::pair<TZuvoResponEmissao, const char16_t*> emissao[] = {
      {tbCliEmite, u"2"}, {tbBancoEmite, u"1"}, {tbBancoReemite, u"3"}, {tbBancoNaoReemite, u"4"}, {tbBancoPreEmite, u"1"}};
  for (const auto& [respon, codigo] : emissao) {
    Cedente().SetResponEmissao(respon);
    EXPECT_EQ(LerCampo(P(t), 61, 61), codigo);
  }
  t.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceCedente);
  EXPECT_EQ(LerCampo(P(t), 62, 62), u"2");
  t.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBancoEmail);
  EXPECT_EQ(LerCampo(P(t), 62, 62), u"1");

  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetPessoa(TZuvoPessoa::pJuridica);
  EXPECT_EQ(LerCampo(Segmentos(t)[1], 154, 169), u"0" + Zeros(15));
  a.SetCNPJCPF(u"123.456.789-09");
  const std::pair<TZuvoPessoa, const char16_t*> avalistas[] = {{TZuvoPessoa::pFisica, u"1"},
                                                               {TZuvoPessoa::pJuridica, u"2"},
                                                               {TZuvoPessoa::pOutras, u"9"},
                                                               // 17.3Q is numeric: no blank.
                                                               {TZuvoPessoa::pNenhum, u"9"}};
  for (const auto& [pessoa, codigo] : avalistas) {
    a.SetPessoa(pessoa);
    EXPECT_EQ(LerCampo(Segmentos(t)[1], 154, 169), codigo + std::u16string(u"000012345678909"));
  }
}

TEST_F(Sicoob240, PayerDocumentAndPostalCode) {
  TZuvoTitulo& t = Titulo(u"25");
  t.Sacado().SetPessoa(TZuvoPessoa::pFisica);
  t.Sacado().SetCNPJCPF(u"11.444.777/0001-61");
  EXPECT_EQ(LerCampo(Segmentos(t)[1], 18, 33), u"2" u"011444777000161");
  EXPECT_EQ(t.Sacado().Pessoa(), TZuvoPessoa::pFisica);

  t.Sacado().SetCEP(u"1310-100");
  EXPECT_EQ(LerCampo(Segmentos(t)[1], 129, 136), u"01310100");

  t.Sacado().SetCNPJCPF(u"12.ABC.345/0001-00");
  EXPECT_EQ(Erro(t), u"CNPJ/CPF do sacado \"12.ABC.345/0001-00\" inválido: só pode ter dígitos");
  t.Sacado().SetCNPJCPF(u"123.456.789-09");
  t.Sacado().SetCEP(u"CEP 70000");
  EXPECT_EQ(Erro(t), u"CEP do sacado \"CEP 70000\" inválido: só pode ter dígitos");
}

TEST_F(Sicoob240, NumbersThatDoNotFitAreRefused) {
  TZuvoTitulo& t = Titulo(u"25");
  t.SetParcela(100);
  EXPECT_EQ(Erro(t), u"Parcela: o valor 100 não cabe nas posições 48 a 49 do registro (2 dígitos)");
  t.SetParcela(0);
  Cedente().SetModalidade(u"123");
  EXPECT_EQ(Erro(t), u"Modalidade: o valor 123 não cabe nas posições 50 a 51 do registro (2 dígitos)");
}

TEST_F(Sicoob240, BlankModalityIsRefused) {
  Cedente().SetModalidade(u"  ");
  TZuvoTitulo& t = Titulo(u"25");
  EXPECT_EQ(Erro(t), u"Modalidade: o valor não foi informado e não pode faltar nas posições 50 a 51 do registro");
}

// A run that stopped before its trailer hands nothing to the next: its header starts the count
// and the total again.
TEST_F(Sicoob240, HeaderStartsCountAndTotalAfresh) {
  TZuvoTitulo& a = Titulo(u"25");
  Sicoob().GerarRegistroHeader240(1);
  Sicoob().GerarRegistroTransacao240(a);
  TZuvoTitulo& b = Titulo(u"26");
  b.SetValorDocumento(Currency::FromCents(999));
  TStringList itens;
  itens.Add(Sicoob().GerarRegistroHeader240(2));
  itens.Add(Sicoob().GerarRegistroTransacao240(b));
  itens.Add(Sicoob().GerarRegistroTrailler240(itens));
  TStringList linhas;
  linhas.SetText(itens.Text());
  ASSERT_EQ(linhas.Count(), 8);
  EXPECT_EQ(LerCampo(linhas[2], 9, 13), u"00001");
  EXPECT_EQ(LerCampo(linhas[6], 18, 46), u"000006" u"000001" u"00000000000000999");
}

}  // namespace
}  // namespace tavro::teste_sicoob
