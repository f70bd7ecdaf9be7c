// HSBC CNAB 400 remittance: the records written by BOL_GerarRemessa compared column by column
// with the bank's tables, the rebate-or-fine field under each of its rules, the coded columns,
// and the remittances the layout refuses.

#include "core/remessa_apoio.h"
#include "banks/hsbc_cenario.h"

namespace tavro::teste_hsbc {
namespace {

using teste::Host;
using enum TZuvoTipoOcorrencia;

class HSBCRemessaExports : public ExportsHSBC {
 protected:
  // A CSB title of 1234.56 due on 10 April 2024 with interest, discount, rebate, a 2 per cent
  // fine from 12 April under instruction 15 and protest five days after the due date under the
  // host's instruction 06, as the host enters it.
  static Host::Titulo TituloCompleto() {
    Host::Titulo t;
    t.DataDocumento = "15/03/2024";
    t.Vencimento = "10/04/2024";
    t.DataProcessamento = "15/03/2024";
    t.NumeroDocumento = "DOC-1";
    t.EspecieDoc = "DP";
    t.Carteira = "CSB";
    t.NossoNumero = "678";
    t.SacadoNome = "Maria da Silva";
    t.SacadoCNPJCPF = "123.456.789-09";
    t.SacadoLogradouro = "Rua das Flores";
    t.SacadoNumero = "100";
    t.SacadoBairro = "Boa Vista";
    t.SacadoCidade = "Recife";
    t.SacadoUF = "PE";
    t.SacadoCEP = "50050-100";
    t.DataMoraJuros = "11/04/2024";
    t.DataDesconto = "05/04/2024";
    t.DataProtesto = "15/04/2024";
    t.DataMulta = "12/04/2024";
    t.Instrucao1 = "15";
    t.Instrucao2 = "";
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 5000;
    t.ValorDesconto = 100000;
    // No abatement: a new title's record has no field for it.
    t.ValorAbatimento = 0;
    t.PercentualMulta = 20000;
    return t;
  }
};

TEST_F(HSBCRemessaExports, Cnab400RegistroARegistro) {
  opcoes.NomeArqRemessa = "hsbc.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(NovoTitulo(TituloCompleto()), u"OK");
  // What the exports do not carry.
  TZuvoTitulo& a = Estado().ListadeBoletos()[0];
  a.SetSeuNumero(u"Seu-1");
  a.Sacado().SetComplemento(u"Apto 1");
  a.Sacado().SetAvalista(u"Avalista SA");
  a.SetValorIOF(Currency::FromCents(123));
  Host::Titulo b = TituloCompleto();
  b.NossoNumero = "679";
  b.EspecieDoc = "DM";
  b.Instrucao1 = "";
  b.Instrucao2 = "";
  b.DataProtesto = "30/12/1899";
  b.ValorDocumento = 1000000;
  ASSERT_EQ(NovoTitulo(b), u"OK");

  ASSERT_EQ(Texto(api::BOL_GerarRemessa(7)), u"OK");
  const auto r = Linhas(dir_ / "hsbc.rem");
  ASSERT_EQ(r.size(), 4u);

  ConfereCampos(r[0],
                {{1, 11, u"01REMESSA01"},
                 {12, 26, u"COBRANCA" + Brancos(7)},
                 {27, 27, u"0"},
                 {28, 31, u"1234"},
                 {32, 33, u"55"},
                 {34, 37, u"1234"},
                 {38, 44, u"1234567"},
                 {45, 46, Brancos(2)},
                 {47, 76, u"EMPRESA TESTE LTDA" + Brancos(12)},
                 {77, 79, u"399"},
                 {80, 94, u"HSBC" + Brancos(11)},
                 {95, 100, u"150324"},
                 {101, 105, u"01600"},
                 {106, 108, u"BPI"},
                 {109, 110, Brancos(2)},
                 {111, 117, u"LANCV08"},
                 {118, 394, Brancos(277)},
                 {395, 400, u"000001"}},
                400);
  ConfereCampos(r[1],
                {{1, 3, u"102"},
                 {4, 17, u"11222333000181"},
                 {18, 18, u"0"},
                 {19, 22, u"1234"},
                 {23, 24, u"55"},
                 {25, 28, u"1234"},
                 {29, 35, u"1234567"},
                 {36, 37, Brancos(2)},
                 {38, 62, u"SEU-1" + Brancos(20)},
                 {63, 73, u"12345006786"},
                 // The second and third discounts, which the exports do not set.
                 {74, 79, u"000000"},
                 {80, 90, u"00000000000"},
                 {91, 96, u"000000"},
                 {97, 107, u"00000000000"},
                 {108, 108, u"1"},
                 {109, 110, u"01"},
                 {111, 120, u"DOC-1" + Brancos(5)},
                 {121, 126, u"100424"},
                 {127, 139, u"0000000123456"},
                 {140, 142, u"399"},
                 {143, 147, u"00000"},
                 {148, 149, u"01"},
                 {150, 150, u"N"},
                 {151, 156, u"150324"},
                 {157, 158, u"15"},
                 // The protest's own instruction in the place the host left free.
                 {159, 160, u"75"},
                 {161, 173, u"0000000000050"},
                 {174, 179, u"050424"},
                 {180, 192, u"0000000001000"},
                 {193, 205, u"0000000000123"},
                 {206, 211, u"120424"},
                 {212, 215, u"0200"},
                 {216, 218, Brancos(3)},
                 {219, 220, u"01"},
                 {221, 234, u"00012345678909"},
                 {235, 274, u"MARIA DA SILVA" + Brancos(26)},
                 {275, 312, u"RUA DAS FLORES100APTO 1" + Brancos(15)},
                 {313, 314, Brancos(2)},
                 {315, 326, u"BOA VISTA" + Brancos(3)},
                 {327, 331, u"50050"},
                 {332, 334, u"100"},
                 {335, 349, u"RECIFE" + Brancos(9)},
                 {350, 351, u"PE"},
                 {352, 390, u"AVALISTA SA" + Brancos(28)},
                 {391, 391, u" "},
                 {392, 393, u"05"},
                 {394, 394, u"9"},
                 {395, 400, u"000002"}},
                400);
  // The second title: 1234500679 gives digit 4; DM is the bank's duplicata mercantil, 01 (its "DP";
  // written as "DM" before, in a numeric field); no instruction and no protest, so its 2 per cent
  // fine goes under instruction 15.
  EXPECT_EQ(Col(r[2], 63, 73), u"12345006794");
  EXPECT_EQ(Col(r[2], 127, 139), u"0000000010000");
  EXPECT_EQ(Col(r[2], 148, 149), u"01");
  EXPECT_EQ(Col(r[2], 157, 160), u"1500");
  EXPECT_EQ(Col(r[2], 206, 218), u"1204240200   ");
  EXPECT_EQ(Col(r[2], 392, 400), u"  9000003");
  ConfereCampos(r[3], {{1, 1, u"9"}, {2, 394, Brancos(393)}, {395, 400, u"000004"}}, 400);
}

TEST_F(HSBCRemessaExports, RecusasNaoDeixamArquivo) {
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo cnr = TituloCompleto();
  cnr.Carteira = "CNR";
  ASSERT_EQ(NovoTitulo(cnr), u"OK");
  EXPECT_EQ(Silencioso([] { return Texto(api::BOL_GerarRemessa(1)); }),
            u"Carteira (pCarteira) \"CNR\" inválida para a remessa do HSBC: a remessa CNAB 400 registra apenas títulos da "
            u"carteira CSB");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "recusada.rem"));

  // No CNAB 240 detail: refused instead of a file without its titles.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(TituloCompleto()), u"OK");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(Opcoes(), u"OK");
  // The two-digit account digit has no room in the CNAB 240 headers either; one digit reaches the
  // layout's own refusal.
  Initialize().Boleto->Cedente().SetContaDigito(u"6");
  EXPECT_EQ(Silencioso([] { return Texto(api::BOL_GerarRemessa(1)); }), u"HSBC não gera remessa CNAB 240: use CNAB400");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "recusada.rem"));
}

// --- Single columns, through the layout --------------------------------------------------------

using HSBCRemessa = CenarioHSBC;

TEST_F(HSBCRemessa, AbatimentoOuMultaPelaPrimeiraRegraQueValer) {
  struct Caso {
    TZuvoTipoOcorrencia ocorrencia;
    int64_t abatimento;  // cents
    const char16_t* instrucao;
    double multa;
    const char16_t* campo;
  } casos[] = {
      {toRemessaConcederAbatimento, 15000, u"15", 0, u"0000000015000"},
      {toRemessaCancelarAbatimento, 15000, u"", 0, u"0000000015000"},
      {toRemessaConcederAbatimento, 15000, u"15", 2, u"0000000015000"},
      // The fine goes in the "arquivo remessa de entrada de boletos" only: an instruction after the
      // registration leaves it to the bank as registered.
      {toRemessaAlterarVencimento, 0, u"15", 2, u"0000000000000"},
      // Without rebate the fine rules apply.
      {toRemessaRegistrar, 0, u" 16 ", 2.5, u"1001250250   "},
      // 12,5 per cent of 1234.56 is 154.32; the fine's date is 3 days after the due date, so it is
      // charged "após 2 dias ... do vencimento".
      {toRemessaRegistrar, 0, u"22", 12.5, u"0000015432002"},
      {toRemessaRegistrar, 0, u"24", 12.5, u"0000015432000"},
      {toRemessaRegistrar, 0, u"73", 2, u"      0200002"},
      {toRemessaRegistrar, 0, u"74", 2.5, u"      0250002"},
      {toRemessaRegistrar, 0, u"15", 0, u"0000000000000"},
      // A fine under no instruction that names it goes as instruction 15.
      {toRemessaRegistrar, 0, u"99", 2, u"1001250200   "},
      {toRemessaRegistrar, 0, u"", 2, u"1001250200   "},
  };
  for (const Caso& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"CSB", u"678");
    t.SetVencimento(EncodeDate(2025, 1, 7));
    t.SetDataMulta(EncodeDate(2025, 1, 10));
    t.OcorrenciaOriginal().SetTipo(c.ocorrencia);
    t.SetValorAbatimento(Currency::FromCents(c.abatimento));
    t.SetInstrucao1(c.instrucao);
    t.SetPercentualMulta(c.multa);
    const auto r = Remessa400();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(Col(r[1], 206, 218), std::u16string(c.campo)) << ToUtf8(c.instrucao) << " " << c.multa;
  }
  // 2 per cent of 1234.56 is R$ 24,6912: the bank charges, and the boleto states, R$ 24,69.
  {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"CSB", u"678");
    t.SetInstrucao1(u"24");
    t.SetPercentualMulta(2);
    EXPECT_EQ(Col(Remessa400()[1], 206, 215), u"0000002469");
  }
  // One field carries the rebate or the fine: the rebate of a new title, or beside another
  // instruction, would not reach the bank.
  for (const auto ocorrencia : {toRemessaRegistrar, toRemessaAlterarVencimento}) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"CSB", u"678");
    t.SetVencimento(EncodeDate(2025, 1, 7));
    t.OcorrenciaOriginal().SetTipo(ocorrencia);
    t.SetValorAbatimento(Currency::FromCents(15000));
    EXPECT_NE(teste::MensagemDe([&] { Remessa400(); }).find(u"não recebe"), std::u16string::npos);
  }
  // An instruction after the registration writes neither the fine nor the host's instruction of it.
  {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"CSB", u"678");
    t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
    t.SetInstrucao1(u"24");
    t.SetPercentualMulta(2);
    EXPECT_EQ(Col(Remessa400()[1], 157, 160) + Col(Remessa400()[1], 206, 218), u"0000" u"0000000000000");
  }

  // Instruction 15 goes in the first instruction left free, with the fine's own date when it has
  // one; with both taken by other instructions the fine is refused, not dropped.
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& t = Titulo(u"CSB", u"678");
  t.SetVencimento(EncodeDate(2025, 1, 7));
  t.SetPercentualMulta(2);
  t.SetInstrucao1(u"99");
  t.SetDataMulta(EncodeDate(2025, 1, 9));
  auto r = Remessa400();
  EXPECT_EQ(Col(r[1], 157, 160) + Col(r[1], 206, 218), u"9915" u"0901250200   ");
  t.SetInstrucao1({});
  r = Remessa400();
  EXPECT_EQ(Col(r[1], 157, 160), u"1500");
  EXPECT_EQ(t.Instrucao1(), u"");
  t.SetInstrucao1(u"99");
  t.SetInstrucao2(u"98");
  EXPECT_EQ(Falha([&] { Remessa400(); }), u"HSBC: a multa precisa da instrução 15 e as duas instruções do título já "
                                          u"estão ocupadas");
}

// Note 10: interest a day in 161-173; a monthly rate as "T" at 169 and its rate at 170-173, never
// the same digits as an amount a day.
TEST_F(HSBCRemessa, JurosPorDiaOuTaxaAoMes) {
  TZuvoTitulo& t = Titulo(u"CSB", u"678");
  t.SetValorMoraJuros(Currency::FromCents(200));
  EXPECT_EQ(Col(Remessa400()[1], 161, 173), u"0000000000200");
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  EXPECT_EQ(Col(Remessa400()[1], 161, 173), Brancos(8) + u"T" u"0200");
  // R$ 30,00 a month is R$ 1,00 a day.
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorMensal);
  t.SetValorMoraJuros(Currency::FromCents(3000));
  EXPECT_EQ(Col(Remessa400()[1], 161, 173), u"0000000000100");
  // "11-Não cobrar juros de mora", whatever the title was registered with: "Quando não houver mora
  // informar zeros".
  t.OcorrenciaOriginal().SetTipo(toRemessaNaoCobrarJurosMora);
  EXPECT_EQ(Col(Remessa400()[1], 109, 110) + Col(Remessa400()[1], 161, 173), u"11" u"0000000000000");
}

TEST_F(HSBCRemessa, ColunasCodificadas) {
  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {
      {u"DP", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DS", u"10"},
      {u"SD", u"08"}, {u"CE", u"09"}, {u"PD", u"98"}, {u" NP ", u"02"}, {u"dm", u"01"}, {u"98", u"98"},
  };
  for (const Especie& e : especies) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"CSB", u"678").SetEspecieDoc(e.especie);
    EXPECT_EQ(Col(Remessa400()[1], 148, 149), e.codigo) << ToUtf8(e.especie);
  }
  // Any other kind was written as its first two letters.
  boleto.ListadeBoletos().Clear();
  Titulo(u"CSB", u"678").SetEspecieDoc(u"XPTO");
  EXPECT_TRUE(Falha([&] { Remessa400(); }).starts_with(u"Espécie do documento (pEspecieDoc) \"XPTO\""));

  struct Caso {
    TZuvoPessoa pessoa;
    TZuvoResponEmissao emissao;
    const char16_t* colunas;  // 219-220 and 391
  } casos[] = {
      {TZuvoPessoa::pFisica, TZuvoResponEmissao::tbCliEmite, u"01 "},
      {TZuvoPessoa::pJuridica, TZuvoResponEmissao::tbBancoEmite, u"02S"},
      {TZuvoPessoa::pOutras, TZuvoResponEmissao::tbBancoReemite, u"99S"},
  };
  for (const Caso& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(c.emissao);
    TZuvoTitulo& t = Titulo(u"CSB", u"678");
    t.Sacado().SetPessoa(c.pessoa);
    const auto r = Remessa400();
    EXPECT_EQ(Col(r[1], 219, 220) + Col(r[1], 391, 391), c.colunas);
  }

  // The three discounts: the first at 174-192, the second and third at 74-107; a date before 2000
  // (none among them) goes as zeros.
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& t = Titulo(u"CSB", u"678");
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  t.SetValorDesconto(Currency::FromCents(300));
  t.SetDataDesconto2(EncodeDate(2024, 4, 2));
  t.SetValorDesconto2(Currency::FromCents(200));
  t.SetDataDesconto3(EncodeDate(2024, 4, 3));
  t.SetValorDesconto3(Currency::FromCents(100));
  const auto r = Remessa400();
  EXPECT_EQ(Col(r[1], 74, 107), u"020424" u"00000000200" u"030424" u"00000000100");
  EXPECT_EQ(Col(r[1], 174, 192), u"000000" u"0000000000300");
}

TEST_F(HSBCRemessa, RecusaOQueNaoCabe) {
  TZuvoTitulo& t = Titulo(u"CSB", u"678");
  // A protest without an instruction of the host's goes under the bank's own (note 9): "75" in
  // calendar days, "77" in business days, the days at 392-393.
  t.SetDiasDeProtesto(5);
  EXPECT_EQ(Col(Remessa400()[1], 157, 160) + Col(Remessa400()[1], 392, 393), u"7500" u"05");
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  EXPECT_EQ(Col(Remessa400()[1], 157, 160) + Col(Remessa400()[1], 392, 393), u"7700" u"05");
  t.SetDiasDeProtesto(40);
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Protesto (40 dias úteis): o registro do HSBC só recebe protesto de 2 a 45 dias corridos ou de 2 a 35 "
            u"dias úteis");
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diCorridos);
  t.SetDiasDeProtesto(5);
  // The host's own protest instruction takes the days; another instruction of the host's leaves the
  // bank's the other place, and with both taken the protest is refused rather than sent without
  // the instruction that asks it.
  t.SetInstrucao2(u"76");
  EXPECT_EQ(Col(Remessa400()[1], 157, 160) + Col(Remessa400()[1], 392, 393), u"0076" u"05");
  t.SetInstrucao2(u"06");
  EXPECT_EQ(Col(Remessa400()[1], 157, 160) + Col(Remessa400()[1], 392, 393), u"7506" u"05");
  t.SetInstrucao1(u"42");
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"HSBC: a data de protesto precisa da instrução de protesto do banco em Instrução 1 ou Instrução 2, e as "
            u"duas já estão ocupadas");
  t.SetInstrucao1(u"");
  // A protest instruction of the host's without days, where a registration asks them.
  t.SetInstrucao2(u"84");
  t.SetDiasDeProtesto(0);
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"HSBC: a instrução de protesto 84 precisa dos dias de protesto (posições 392 a 393): informe a data de "
            u"protesto (pDataProtesto)");
  // A write-off asks none: the host's protest instruction and its days are not written.
  t.SetDiasDeProtesto(5);
  t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  EXPECT_EQ(Col(Remessa400()[1], 109, 110) + Col(Remessa400()[1], 157, 160) + Col(Remessa400()[1], 392, 393),
            u"02" u"0000" u"  ");
  // Under the host's own instruction the term is the host's: one the field cannot hold is refused.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  t.SetDiasDeProtesto(100);
  EXPECT_EQ(Falha([&] { Remessa400(); }), u"Dias de protesto: o valor 100 não cabe nas posições 392 a 393 do registro (2 dígitos)");
  t.SetDiasDeProtesto(99);
  EXPECT_EQ(Col(Remessa400()[1], 392, 393), u"99");

  t.Sacado().SetCEP(u"50000-1000");
  EXPECT_EQ(Falha([&] { Remessa400(); }), u"CEP do sacado \"50000-1000\" inválido: informe seus 8 dígitos");
  t.Sacado().SetCEP(u"5000010");
  EXPECT_EQ(Col(Remessa400()[1], 327, 334), u"05000010");

  t.SetInstrucao1(u"123");
  EXPECT_EQ(Falha([&] { Remessa400(); }), u"Instrução 1: o valor 123 não cabe nas posições 157 a 158 do registro (2 dígitos)");
}

}  // namespace
}  // namespace tavro::teste_hsbc
