// SICOOB CNAB 400 remittance: every record of a file written by BOL_GerarRemessa compared whole
// with a line typed from the bank's record tables, then the rules of the detail one by one.

#include "banks/sicoob_cenario.h"
#include "core/remessa_apoio.h"
#include "util/numbers.h"

namespace tavro::teste_sicoob {
namespace {

using enum TZuvoTipoOcorrencia;

TEST_F(ExportsSicoob, Cnab400FileRecordByRecord) {
  opcoes.LayoutRemessa = "CNAB400";
  opcoes.NomeArqRemessa = "sicoob400.rem";
  ASSERT_EQ(Opcoes(), u"OK");

  Host::Titulo a;
  a.DataDocumento = "15/03/2024";
  a.Vencimento = "10/04/2024";
  a.DataMoraJuros = a.DataMulta = "11/04/2024";
  a.NumeroDocumento = " NF-25 ";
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
  a.DataDesconto = "05/04/2024";
  a.Instrucao1 = "6";
  a.Instrucao2 = "2";
  a.ValorDocumento = 12345600;
  a.ValorMoraJuros = 10288;
  a.ValorDesconto = 100000;
  a.ValorAbatimento = 50000;
  a.PercentualMulta = 20000;
  ASSERT_EQ(NovoTitulo(a), u"OK");
  {
    TZuvoTitulo& t = Titulo(0);
    t.SetSeuNumero(u"  seu-25 ");
    t.SetParcela(3);
    t.SetDiasDeProtesto(5);
    t.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBanco);
  }
  Host::Titulo b;
  b.Carteira = "1";
  b.NossoNumero = "0";
  b.NumeroDocumento = "NF-26";
  b.Mensagem = "  Primeira linha da mensagem  \r\nSegunda linha";
  ASSERT_EQ(NovoTitulo(b), u"OK");

  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = Linhas(dir_ / "sicoob400.rem");
  ASSERT_EQ(l.size(), 4u);

  EXPECT_EQ(l[0], u"01REMESSA01" u"COBRANÇA" + Brancos(7) + u"3069" u"1" u"000123456" + Brancos(6) + Brancos(11) +
                      u"COOPERATIVA EXEMPLO" u"756BANCOOBCED" + Brancos(5) + u"150324" u"0000007" + Brancos(287) +
                      u"000001");
  // Upper-casing changes only a to z: the payer's accented letters keep their case. R$ 1,0288 of
  // interest a day on R$ 1.234,56 goes as the monthly rate it comes to: 1,0288 × 30 / 1.234,56 =
  // 2,5000 %. The abatement at 206-218 (SEQ 42 "Valor Abatimento 9(11)V99").
  EXPECT_EQ(l[1], u"1" u"02" u"11222333000181" u"3069" u"1" u"00012345" u"6" u"000000" u"SEU-25" + Brancos(19) +
                      u"000000000256" u"03" u"00" + Brancos(3) + u" " + Brancos(3) + u"000" u"0" u"00000" u"0"
                      u"000000" + Brancos(4) + u"2" u"01" u"01" u"NF-25" + Brancos(5) + u"100424" u"0000000123456"
                      u"756" u"3069" u"1" u"01" u"1" u"150324" u"06" u"02" u"025000" u"020000" u"1" u"050424"
                      u"0000000001000" u"9" + Zeros(12) + u"0000000000500" u"01" u"00012345678909"
                      u"MARIA DA CONCEIçãO" + Brancos(22) + u"RUA DAS FLORES 100" + Brancos(19) + u"CENTRO" + Brancos(9) +
                      u"70000100" u"BRASILIA" + Brancos(7) + u"DF" + Brancos(40) + u"05" u" " u"000002");
  // The title the bank will number carries the digit of its zeros (sum 207, remainder 9: 2). Its
  // message's first line is printed with the instructions 99 and 99 (SEQ 34, 35 and 51).
  EXPECT_EQ(LerCampo(l[2], 63, 76), u"000000000002" u"01");
  EXPECT_EQ(LerCampo(l[2], 157, 160), u"9999");
  EXPECT_EQ(LerCampo(l[2], 352, 391), PadRight(u"PRIMEIRA LINHA DA MENSAGEM", 40));
  EXPECT_EQ(LerCampo(l[2], 395, 400), u"000003");
  EXPECT_EQ(l[3], u"9" + Brancos(393) + u"000004");
}

TEST_F(ExportsSicoob, Cnab400RefusalLeavesNoFile) {
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo t;
  t.Carteira = "";
  t.NossoNumero = "25";
  EXPECT_EQ(NovoTitulo(t), u"Carteira (pCarteira) \"\" inválida para o SICOOB: as carteiras do banco são 1 ou 3");
  // A C++ host's title, whose wallet is set after it was added, is refused by the remittance.
  t.Carteira = "1";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  Titulo(0).SetCarteira(u"");
  EXPECT_EQ(GerarRemessa(1), u"Carteira (pCarteira) \"\" inválida para o SICOOB: as carteiras do banco são 1 ou 3");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "recusada.rem"));
}

// --- Rules of the detail ---------------------------------------------------------------------------

class Sicoob400 : public AmbienteSicoob {
 protected:
  Sicoob400() { boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400); }

  std::u16string Detalhe(TZuvoTitulo& t) {
    TStringList l;
    l.Add(u"header");
    Sicoob().GerarRegistroTransacao400(t, l);
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l[1].size(), 400u);
    return l[1];
  }
  std::u16string Erro(TZuvoTitulo& t) {
    TStringList l;
    try {
      Sicoob().GerarRegistroTransacao400(t, l);
    } catch (const Exception& e) {
      EXPECT_EQ(l.Count(), 0);
      return e.Message();
    }
    return u"no error";
  }
};

// SEQ 24 "Comando/Movimento"; a kind the table has not is refused, never sent as a registration.
TEST_F(Sicoob400, InstructionCodeOfEveryKind) {
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> linhas[] = {
      {toRemessaRegistrar, u"01"},
      {toRemessaBaixar, u"02"},
      {toRemessaConcederAbatimento, u"04"},
      {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"},
      {toRemessaAlterarNumeroControle, u"08"},
      {toRemessaProtestar, u"09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
      {toRemessaDispensarJuros, u"11"},
      {toRemessaAlterarDadosPagador, u"12"},
      {toRemessaOutrasOcorrencias, u"31"},
      {toRemessaBaixaporPagtoDiretoCedente, u"34"},
  };
  TZuvoTitulo& t = Titulo(u"25");
  for (const auto& [tipo, codigo] : linhas) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    t.SetValorAbatimento(tipo == toRemessaConcederAbatimento ? Currency::FromCents(100) : Currency());
    EXPECT_EQ(LerCampo(Detalhe(t), 109, 110), codigo) << ToUtf8(codigo);
  }
  for (const TZuvoTipoOcorrencia tipo : {toRemessaConcederDesconto, toRemessaCancelarInstrucaoProtesto}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_TRUE(Erro(t).starts_with(u"O SICOOB não recebe a instrução " + EnumName(tipo) +
                                    u" no arquivo de remessa CNAB 400"))
        << ToUtf8(Erro(t));
  }
}

// The command "09" asks the protest in the days of SEQ 52, "0" for the client's own days at the
// cooperative; a write-off or the withdrawal of the protest asks none, so the codes of SEQ 34 and 35
// that ask one go as "00" beside it, whatever the title was registered with, and the others stay.
TEST_F(Sicoob400, ProtestBesideEachCommand) {
  TZuvoTitulo& t = Titulo(u"25");
  t.SetInstrucao1(u"03");
  t.SetInstrucao2(u"42");
  t.SetDiasDeProtesto(3);
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> linhas[] = {
      {toRemessaRegistrar, u"0342" u"03"},
      {toRemessaProtestar, u"0342" u"03"},
      {toRemessaBaixar, u"0042" u"00"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"0042" u"00"},
      {toRemessaBaixaporPagtoDiretoCedente, u"0042" u"00"},
      {toRemessaAlterarVencimento, u"0342" u"03"},
  };
  for (const auto& [tipo, campos] : linhas) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const std::u16string d = Detalhe(t);
    EXPECT_EQ(LerCampo(d, 157, 160) + LerCampo(d, 392, 393), campos) << ToUtf8(EnumName(tipo));
  }
  t.SetDiasDeProtesto(0);
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  EXPECT_EQ(LerCampo(Detalhe(t), 392, 393), u"00");
  EXPECT_TRUE(Sicoob().ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa::c400));
  EXPECT_FALSE(Sicoob().ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa::c240));
}

// The kinds of the table, or their codes; any other is refused (it was written as typed, or as its
// first two letters).
TEST_F(Sicoob400, SpeciesOfTheTableOrRefused) {
  const std::pair<const char16_t*, const char16_t*> linhas[] = {
      {u"DM", u"01"}, {u" NP ", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},   {u"CH", u"10"},   {u"DS", u"12"},
      {u"ND", u"13"}, {u"ME", u"21"},   {u"OU", u"99"}, {u"dm", u"01"},   {u"13", u"13"},   {u"99", u"99"},
      // Cobrança seriada and code 11 are not in SEQ 31.
      {u"CS", nullptr}, {u"11", nullptr}, {u"04", nullptr}, {u"", nullptr},
  };
  TZuvoTitulo& t = Titulo(u"25");
  for (const auto& [especie, campo] : linhas) {
    t.SetEspecieDoc(especie);
    if (campo)
      EXPECT_EQ(LerCampo(Detalhe(t), 148, 149), campo) << ToUtf8(especie);
    else
      EXPECT_TRUE(teste::MensagemDe([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc)"))
          << ToUtf8(especie);
  }
}

TEST_F(Sicoob400, BeneficiaryInstallmentRatesAndMessage) {
  Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
  Cedente().SetCNPJCPF(u"123.456.789-09");
  Cedente().SetAgenciaDigito(u"");
  Cedente().SetContaDigito(u"");
  TZuvoTitulo& t = Titulo(u"25");
  t.SetParcela(-1);
  // A title that says its interest is a monthly rate sends the rate itself.
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  t.SetValorMoraJuros(Currency::FromRaw(25000));
  t.SetPercentualMulta(2);
  t.Mensagem().SetText(u"Linha de trinta caracteres 001\r\nlinha de trinta caracteres 002");
  const std::u16string d = Detalhe(t);
  // "Número do CPF/CNPJ do Beneficiário" is 9(14): a CPF zero-filled, where blanks filled it.
  EXPECT_EQ(LerCampo(d, 1, 31), u"1" u"01" u"00012345678909" u"3069" u"0" u"00012345" u" ");
  EXPECT_EQ(LerCampo(d, 75, 76), u"01");
  EXPECT_EQ(LerCampo(d, 147, 147), u" ");
  EXPECT_EQ(LerCampo(d, 161, 172), u"025000" u"020000");
  // The first line, printed with the instructions 99 and 99; beside instructions of the host's the
  // bank prints their texts in its place, so the record leaves it to the boleto the host prints.
  EXPECT_EQ(LerCampo(d, 157, 160) + LerCampo(d, 352, 391), u"9999" + PadRight(u"LINHA DE TRINTA CARACTERES 001", 40));
  t.SetInstrucao1(u"03");
  EXPECT_EQ(LerCampo(Detalhe(t), 157, 160) + LerCampo(Detalhe(t), 352, 391), u"0300" + std::u16string(40, u' '));
  t.SetInstrucao1(u"");
  t.SetParcela(0);
  EXPECT_EQ(LerCampo(Detalhe(t), 75, 76), u"01");
}

// The record holds rates with four decimals ("Taxa de mora mês", "Taxa de multa"), of which the
// bank charges the cents: an amount a day or a fixed fine goes as the rate whose charge on the
// document's value, rounded to the cent, is the host's. By hand, on R$ 2.345,67: 1,4964 % a month
// is 35,1006 over thirty days, R$ 1,17003 a day; 0,1582 % is R$ 3,71085.
TEST_F(Sicoob400, AmountsGoAsTheRatesWhoseChargeIsTheHostsCents) {
  TZuvoTitulo& t = Titulo(u"25");
  t.SetValorDocumento(Currency::FromCents(234567));
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorDia);
  t.SetValorMoraJuros(Currency::FromCents(117));
  t.SetMultaValorFixo(true);
  t.SetPercentualMulta(3.71);
  EXPECT_EQ(LerCampo(Detalhe(t), 161, 172), u"014964" u"001582");
}

TEST_F(Sicoob400, SequenceNumbersFollowTheLines) {
  TStringList l;
  Sicoob().GerarRegistroHeader400(1, l);
  for (const char16_t* nosso : {u"1", u"2", u"3"}) Sicoob().GerarRegistroTransacao400(Titulo(nosso), l);
  Sicoob().GerarRegistroTrailler400(l);
  ASSERT_EQ(l.Count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(LerCampo(l[i], 395, 400), IntToStrZero(i + 1, 6));
}

TEST_F(Sicoob400, HeaderAlignsAgencyAndNameToTheRight) {
  Cedente().SetAgencia(u"12");
  Cedente().SetAgenciaDigito(u"");
  TStringList l;
  Sicoob().GerarRegistroHeader400(1, l);
  EXPECT_EQ(LerCampo(l[0], 27, 31), u"0012 ");
  EXPECT_EQ(LerCampo(l[0], 47, 76), Brancos(11) + u"COOPERATIVA EXEMPLO");
  // An agency is no mask: "12-" is not agency 12.
  Cedente().SetAgencia(u"12-");
  try {
    Sicoob().GerarRegistroHeader400(1, l);
    ADD_FAILURE() << "header written";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Agência: o valor 12- não é só de dígitos e não pode ser gravado nas posições 27 a 30 do registro");
  }
}

TEST_F(Sicoob400, RefusalsNameTheField) {
  TZuvoTitulo& t = Titulo(u"25");
  // The wallets the barcode refuses: registering one would give the bank a title without a boleto.
  for (const char16_t* carteira : {u"", u"2", u"9"}) {
    t.SetCarteira(carteira);
    EXPECT_EQ(Erro(t), u"Carteira Inválida. Utilize \"1\" ou \"3\".") << ToUtf8(carteira);
  }
  t.SetCarteira(u"1");
  t.Sacado().SetCEP(u"700001000");
  EXPECT_EQ(Erro(t), u"CEP do sacado \"700001000\" inválido: tem mais de 8 dígitos");
  t.Sacado().SetCEP(u"70000-100");
  t.SetDiasDeProtesto(120);
  EXPECT_EQ(Erro(t), u"Dias de protesto: o valor 120 não cabe nas posições 392 a 393 do registro (2 dígitos)");
  t.SetDiasDeProtesto(0);
  t.SetInstrucao1(u"123");
  EXPECT_EQ(Erro(t), u"Instrução 1 \"123\" não cabe nas 2 posições do SICOOB");
  t.SetInstrucao1(u"");
  // An account of nine significant digits does not fit the eight the record keeps.
  Cedente().SetConta(u"123456789");
  EXPECT_EQ(Erro(t), u"Conta: o valor 000123456789 não cabe nas posições 23 a 30 do registro (8 dígitos)");
}

}  // namespace
}  // namespace tavro::teste_sicoob
