// Banestes CNAB 240 remittance: headers, the four segments of a title and the trailers compared
// whole with lines typed from the bank's record tables, and the rules behind each coded field.

#include <functional>

#include "banks/banestes_ambiente.h"
#include "util/numbers.h"

namespace tavro::teste_banestes {
namespace {

using enum TZuvoLayoutRemessa;

std::u16string Abertura(const char16_t* sequencia, char16_t letra, const char16_t* movimento = u"01") {
  return std::u16string(u"021" u"0001" u"3") + sequencia + letra + u" " + movimento;
}

class BanestesRemessa240 : public AmbienteBanestes {
 protected:
  // The segments of a single title: P, Q, R and S.
  std::vector<std::u16string> Segmentos() {
    const auto l = Remessa(c240);
    EXPECT_EQ(l.size(), 8u);
    return l.size() == 8 ? std::vector<std::u16string>(l.begin() + 2, l.begin() + 6)
                         : std::vector<std::u16string>(4, Brancos(240));
  }
};

TEST_F(BanestesRemessa240, RecordsOfATitleWithEveryFieldWhole) {
  TZuvoTitulo& t = Titulo(u"11", u"12345");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaConcederDesconto);
  t.SetSeuNumero(u"SEU-1");
  t.SetEspecieDoc(u"NP");
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  t.SetCodigoMora(u"1");
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetValorMoraJuros(Currency::FromCents(150));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.SetValorDesconto(Currency::FromCents(1000));
  t.SetValorIOF(Currency::FromCents(25));
  t.SetValorAbatimento(Currency::FromCents(500));
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarUteis);
  t.SetDiasDeProtesto(5);
  t.SetDataBaixa(EncodeDate(2024, 4, 20));
  // Anexo XIII: "ao se optar por valor, os três descontos devem ser expresso em valores".
  t.SetTipoDesconto2(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  t.SetDataDesconto2(EncodeDate(2024, 4, 5));
  t.SetValorDesconto2(Currency::FromCents(300));
  t.SetPercentualMulta(2);
  t.SetDataMulta(EncodeDate(2024, 4, 11));
  t.Mensagem().SetText(u"Linha um\r\nLinha dois\r\nLinha tres");
  TZuvoSacadoAvalista& avalista = t.Sacado().SacadoAvalista();
  avalista.SetPessoa(TZuvoPessoa::pJuridica);
  avalista.SetCNPJCPF(u"11.444.777/0001-61");
  avalista.SetNomeAvalista(u"Avalista SA");

  const auto l = Remessa(c240, 7);
  ASSERT_EQ(l.size(), 8u);
  const std::vector<std::u16string> esperado = {
      u"021" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" + Brancos(20) + u"00000" u" " u"000000123456" +
          u"0" u"0" + A(u"Empresa Teste Ltda", 30) + A(u"BANESTES", 30) + Brancos(10) + u"1" +
          u"15032024" u"102030" u"000007" u"040" u"00000" u"REMESSA" + Brancos(62),
      u"021" u"0001" u"1" u"R" u"01" u"  " u"040" u" " u"2" u"011222333000181" + Brancos(20) + u"00000" u" " +
          u"000000123456" u"0" u" " + A(u"Empresa Teste Ltda", 30) + Brancos(80) + u"00000007" u"15032024" +
          u"00000000" + Brancos(33),
      // Wallet 11 is written as 1; 5 working days of protest; written off 10 days after the due date.
      Abertura(u"00001", u'P', u"07") + u"00000" u" " u"000000123456" u"0" u" " u"0001234552" + Brancos(10) +
          u"1" u"1" u" " u"2" u"2" + A(u"DOC-1", 15) + u"10042024" u"000000000123456" u"00000" u"0" u"12" u"A" +
          u"15032024" + u"1" u"11042024" u"000000000000150" + u"1" u"01042024" u"000000000001000" +
          u"000000000000025" u"000000000000500" + A(u"SEU-1", 25) + u"2" u"05" u"1" u"010" u"09" + Zeros(10) + u" ",
      // The postal code goes as its eight digits.
      Abertura(u"00002", u'Q', u"07") + u"1" u"000012345678909" + A(u"Maria da Silva", 40) +
          A(u"Rua das Flores 100", 40) + A(u"Centro", 15) + u"29000000" + A(u"Vitoria", 15) + u"ES" + u"2" +
          u"011444777000161" + A(u"Avalista SA", 40) + u"000" + Brancos(6) + u"00" u"00" + Brancos(18),
      Abertura(u"00003", u'R', u"07") + u"1" u"05042024" u"000000000000300" + u"0" + Zeros(8) + Zeros(15) +
          u"2" u"11042024" u"000000000000200" + Brancos(10) + A(u"Linha um", 40) + A(u"Linha dois", 40) +
          Brancos(20) + Zeros(8) + u"000" u"00000" u" " + Zeros(12) + u"0" u"0" u"0" + Brancos(9),
      Abertura(u"00004", u'S', u"07") + u"3" + A(u"Linha um", 40) + A(u"Linha dois", 40) + A(u"Linha tres", 40) +
          Brancos(80) + Brancos(22),
      u"021" u"0001" u"5" + Brancos(9) + u"000006" + u"000001" u"00000000000123456" + u"000" + u"000000" +
          Zeros(17) + u"000" + u"000000" + Zeros(17) + u"000" + u"000000" + Zeros(17) + u"000" + Brancos(113),
      // One batch, eight records.
      u"021" u"9999" u"9" + Brancos(9) + u"000001" u"000008" u"000000" + Brancos(205),
  };
  for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i], esperado[i]) << i;
}

TEST_F(BanestesRemessa240, TrailerCountsEachCollectionKind) {
  struct {
    const char16_t* carteira;
    int64_t centavos;
  } titulos[] = {{u"01", 10000}, {u"3", 20000}, {u"11", 30050}, {u"13", 40000}};
  for (const auto& c : titulos) Titulo(c.carteira).SetValorDocumento(Currency::FromCents(c.centavos));
  const auto l = Remessa(c240);
  ASSERT_EQ(l.size(), 20u);
  // Segments numbered 1 to 16 across the titles.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(LerCampo(l[2 + i], 9, 14), IntToStrZero(i + 1, 5) + u"PQRS"[i % 4]) << i;
  const std::u16string& lote = l[18];
  EXPECT_EQ(LerCampo(lote, 18, 23), u"000018");
  // Wallet 01 is wallet 1 written as two digits: simple collection, as segment P says of it.
  EXPECT_EQ(LerCampo(lote, 24, 46), u"000002" u"00000000000040050");  // simple: wallets 01 and 11
  EXPECT_EQ(LerCampo(lote, 76, 98), u"000002" u"00000000000060000");  // secured: wallets 3 and 13
  EXPECT_EQ(LerCampo(lote, 102, 124), u"000000" u"00000000000000000");  // discounted: none
  EXPECT_EQ(LerCampo(l[19], 18, 29), u"000001" u"000020");

  // The header starts every file from zero.
  const auto outra = Remessa(c240);
  EXPECT_EQ(outra[18], lote);
}

TEST_F(BanestesRemessa240, CodedFieldsOfSegmentP) {
  using enum TZuvoTipoDesconto;
  using T = TZuvoTitulo;
  const struct {
    const char* caso;
    std::function<void(T&)> prepara;
    int ini, fim;
    const char16_t* esperado;
  } casos[] = {
      {"wallet 1", [](T& t) { t.SetCarteira(u"1"); }, 58, 58, u"1"},
      {"wallet 13", [](T& t) { t.SetCarteira(u"13"); }, 58, 58, u"3"},
      {"wallet 3", [](T& t) { t.SetCarteira(u"3"); }, 58, 58, u"3"},
      {"wallet 11", [](T& t) { t.SetCarteira(u"11"); }, 58, 58, u"1"},
      {"bank issues", [this](T&) { Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite); }, 61, 61, u"1"},
      {"bank reissues", [this](T&) { Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoReemite); }, 61, 61,
       u"4"},
      {"bank distributes", [](T& t) { t.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBanco); }, 62, 62, u"1"},
      {"kind DD", [](T& t) { t.SetEspecieDoc(u"DD"); }, 107, 108, u"24"},
      {"kind in lower case", [](T& t) { t.SetEspecieDoc(u"dm"); }, 107, 108, u"02"},
      {"kind by its code", [](T& t) { t.SetEspecieDoc(u"16"); }, 107, 108, u"16"},
      {"not accepted", [](T& t) { t.SetAceite(TZuvoAceiteTitulo::atNao); }, 109, 109, u"N"},
      // Code 3 (no interest) sends no date; an interest without a date sends zeros, never the
      // date of day zero.
      {"interest code 3", [](T& t) { t.SetCodigoMora(u"3"); t.SetDataMoraJuros(EncodeDate(2024, 4, 11)); }, 118,
       126, u"3" u"00000000"},
      {"interest code 2", [](T& t) { t.SetCodigoMora(u"2"); t.SetDataMoraJuros(EncodeDate(2024, 4, 11)); }, 118,
       126, u"2" u"11042024"},
      // Anexo XII: "2 Taxa mensal", the rate as the title gives it.
      {"monthly rate",
       [](T& t) {
         t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
         t.SetValorMoraJuros(Currency::FromCents(200));
         t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
       },
       118, 141, u"2" u"11042024" u"000000000000200"},
      {"interest without a date", [](T& t) { t.SetCodigoMora(u"1"); }, 118, 126, u"1" u"00000000"},
      {"no interest code", [](T&) {}, 118, 126, u"3" u"00000000"},
      // A kind without its amount announces no discount.
      {"discount cancelled without an amount",
       [](T& t) { t.SetTipoDesconto(tdCancelamentoDesconto); t.SetDataDesconto(EncodeDate(2024, 4, 1)); }, 142,
       150, u"0" u"00000000"},
      {"percentage a business day without an amount",
       [](T& t) {
         t.SetTipoDesconto(tdPercentualSobreValorNominalDiaUtil);
         t.SetDataDesconto(EncodeDate(2024, 4, 1));
       },
       142, 150, u"0" u"00000000"},
      {"percentage a business day",
       [](T& t) {
         t.SetTipoDesconto(tdPercentualSobreValorNominalDiaUtil);
         t.SetValorDesconto(Currency::FromCents(5));
       },
       142, 165, u"6" u"00000000" u"000000000000005"},
      {"percentage up to a date",
       [](T& t) {
         t.SetTipoDesconto(tdPercentualAteDataInformada);
         t.SetDataDesconto(EncodeDate(2024, 4, 1));
         t.SetValorDesconto(Currency::FromCents(543));
       },
       142, 165, u"2" u"01042024" u"000000000000543"},
      {"protest on calendar days", [](T& t) { t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarCorrido); },
       221, 221, u"1"},
      {"no protest", [](T& t) { t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNaoProtestar); }, 221, 221, u"3"},
      {"protest cancelled", [](T& t) { t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnCancelamento); }, 221, 221,
       u"9"},
      // A write-off or a withdrawal of the protest asks for none, whatever the title registered.
      {"write-off of a title with a protest",
       [](T& t) {
         t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarCorrido);
         t.SetDiasDeProtesto(10);
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaBaixar);
       },
       221, 223, u"3" u"00"},
      {"withdrawal of the protest",
       [](T& t) {
         t.SetDiasDeProtesto(10);
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaSustarProtestoManterCarteira);
       },
       221, 223, u"3" u"00"},
      {"protest instruction", [](T& t) {
         t.SetDiasDeProtesto(10);
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaProtestar);
       },
       221, 223, u"1" u"10"},
      {"change of wallet", [](T& t) {
         t.SetCarteira(u"13");
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaTransferenciaCarteira);
       },
       16, 17, u"40"},
      {"write-off on the due date", [](T& t) { t.SetDataBaixa(t.Vencimento()); }, 224, 227, u"2" u"000"},
      {"write-off a year later", [](T& t) { t.SetDataBaixa(t.Vencimento() + 365); }, 224, 227, u"1" u"365"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
    c.prepara(Titulo());
    EXPECT_EQ(LerCampo(Segmentos()[0], c.ini, c.fim), c.esperado) << c.caso;
  }
}

TEST_F(BanestesRemessa240, FineAndMessages) {
  // A fixed fine goes as an amount (code 1), a percentage as a rate (code 2); without a date of its
  // own, from the day after the due date.
  TZuvoTitulo& t = Titulo();
  t.SetPercentualMulta(5);
  t.SetMultaValorFixo(true);
  EXPECT_EQ(LerCampo(Segmentos()[2], 66, 89), u"1" u"11042024" u"000000000000500");
  t.SetMultaValorFixo(false);
  t.SetPercentualMulta(2.12);
  EXPECT_EQ(LerCampo(Segmentos()[2], 66, 89), u"2" u"11042024" u"000000000000212");

  // Six lines: segment R carries the first two, segment S the first five, each in 40 positions.
  t.Mensagem().SetText(u"1\r\n2\r\n3\r\n4\r\n" + std::u16string(45, u'x') + u"\r\n6");
  const auto s = Segmentos();
  EXPECT_EQ(LerCampo(s[2], 100, 179), A(u"1", 40) + A(u"2", 40));
  EXPECT_EQ(LerCampo(s[3], 18, 240), u"3" + A(u"1", 40) + A(u"2", 40) + A(u"3", 40) + A(u"4", 40) +
                                         std::u16string(40, u'x') + Brancos(22));
}

TEST_F(BanestesRemessa240, BadDataIsRefusedWithAClearMessage) {
  using T = TZuvoTitulo;
  const struct {
    const char* caso;
    std::function<void(T&)> prepara;
    std::u16string mensagem;
  } casos[] = {
      {"protest days", [](T& t) { t.SetDiasDeProtesto(100); },
       u"Dias para protesto: o valor 100 não cabe nas posições 222 a 223 do registro (2 dígitos)"},
      {"write-off days", [](T& t) { t.SetDataBaixa(t.Vencimento() + 1000); },
       u"Dias para baixa: o valor 1000 não cabe nas posições 225 a 227 do registro (3 dígitos)"},
      {"payer CNPJ whose check digits fail", [](T& t) { t.Sacado().SetCNPJCPF(u"12.ABC.345/0001-00"); },
       u"CNPJ/CPF do sacado: o valor 12.ABC.345/0001-00 não é um CNPJ válido e não pode ser gravado nas posições 19 "
       u"a 33 do registro"},
      {"postal code of nine digits", [](T& t) { t.Sacado().SetCEP(u"290000001"); },
       u"CEP do sacado: o valor 290000001 não cabe nas posições 129 a 136 do registro (8 dígitos)"},
      {"amount", [](T& t) { t.SetValorDocumento(Currency::FromCents(1000000000000000)); },
       u"Valor do documento: o valor 10000000000000,00 não cabe nas posições 86 a 100 do registro (15 dígitos)"},
      // Code 0 of 221 is "as the agency has it registered", not a negative listing: the bank's
      // table has no code for one.
      {"negative listing", [](T& t) { t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNegativar); },
       u"O Banestes não recebe a negativação no arquivo de remessa: o registro do título não tem campo para isso"},
      // Cut to 2,12 %, the bank would charge another fine than the boleto prints.
      {"fine of 2,125 %", [](T& t) { t.SetPercentualMulta(2.125); },
       u"Percentual de multa 2,125 inválido para o Banestes: o banco recebe a multa com 2 casas decimais"},
      // The records carry the simple (1) and the secured (3) collection only.
      // Anexo XI stops at DD (24) and "99 Outros": CPR is another bank's.
      {"kind CPR", [](T& t) { t.SetEspecieDoc(u"CPR"); },
       u"Espécie do documento (pEspecieDoc) \"CPR\" inválida para o Banestes: as espécies do banco são CH (01), DM "
       u"(02), DMI (03), DS (04), DSI (05), DR (06), LC (07), NCC (08), NCE (09), NCI (10), NCR (11), NP (12), NPR "
       u"(13), TM (14), TS (15), NS (16), RC (17), FAT (18), ND (19), AP (20), ME (21), PC (22), NF (23), DD (24) ou "
       u"OU (99), pela sigla ou pelo código"},
      {"wallet 02", [](T& t) { t.SetCarteira(u"02"); }, CarteiraSemCodigo(u"02")},
      {"wallet AB", [](T& t) { t.SetCarteira(u"AB"); }, CarteiraSemCodigo(u"AB")},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    c.prepara(Titulo());
    EXPECT_EQ(Falha([&] { Remessa(c240); }), c.mensagem) << c.caso;
  }
  // A nosso número past the bank's 8 digits.
  boleto.ListadeBoletos().Clear();
  boleto.Banco().SetTamanhoMaximoNossoNum(9);
  Titulo(u"11", u"123456789");
  EXPECT_EQ(Falha([&] { Remessa(c240); }),
            u"Nosso Número \"123456789\" tem mais dígitos do que os 8 aceitos pelo Banestes");
}

}  // namespace
}  // namespace tavro::teste_banestes
