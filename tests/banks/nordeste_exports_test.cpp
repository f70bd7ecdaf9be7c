// Banco do Nordeste through the exported functions: barcodes and digitable lines checked against
// an independent FEBRABAN reading, the CNAB 400 remittance written by BOL_GerarRemessa compared
// column by column with the bank's tables, and a CNAB 400 return read by BOL_LerRetorno.

#include <chrono>

#include "banks/nordeste_cenario.h"
#include "banks/recusa_dado.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_nordeste {
namespace {

using teste::ConfereBoletoFebraban;
using teste::Host;
using enum TZuvoTipoOcorrencia;

using NordesteExports = ExportsNordeste;

// Each title goes in through the export and is read back as fields. The independent reader takes
// the barcode and digitable line apart, and the free field it returns is compared with the
// expected one. The due dates of the last two cases straddle the point where the FEBRABAN due-date
// factor runs out: 21/02/2025 has 9999, the last one, and 22/02/2025 starts again at 1000.
TEST_F(NordesteExports, CodigoDeBarrasELinhaDigitavel) {
  using namespace std::chrono;
  struct Caso {
    const char *carteira, *nossoNumero, *vencimento;
    year_month_day data;
    int64_t valor;  // x10000
    // The free field is agency, account, account digit, bank number, its digit, wallet and three
    // zeros. The first case reads 1234 1234567 8 0012345 5 21 000, 25 digits in all. The wallet
    // there is the two-digit printed code, not the one typed: "1" becomes 21 and "I" becomes 51.
    const char16_t *campoLivre, *impresso, *carteiraImpressa;
  } casos[] = {
      {"1", "12345", "10/04/2024", 2024y / April / 10, 12345600, u"1234123456780012345521000", u"0012345-5",
       u"21"},
      {"I", "6", "21/02/2025", 2025y / February / 21, 100, u"1234123456780000006051000", u"0000006-0", u"51"},
      {"3", "9876543", "22/02/2025", 2025y / February / 22, 999999999900, u"1234123456789876543403000",
       u"9876543-4", u"03"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    // 30/12/1899 is day zero of the date type and stands for no date.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto d = DadosUltimo();
    // Stops here on a wrong count, because the indexes below would read past the end.
    ASSERT_EQ(d.size(), 18u);
    // The reader wants cents, so the x10000 amount is divided by 100 after adding half: 12345600
    // gives 123456. The cases run from 1 cent to 9999999999, which fills the ten value digits of
    // the barcode.
    EXPECT_EQ(ConfereBoletoFebraban(d[5], d[6], u"004", (c.valor + 50) / 100, c.data), c.campoLivre);
    EXPECT_EQ(d[7], u"1234 / 1234567-8");
    // The digits agree with modulus 11 over weights 2 to 8 from the right. 12345 sums to 50,
    // remainder 6, digit 5; 6 sums to 12, remainder 1, and the resulting 10 is written as 0.
    EXPECT_EQ(d[8], c.impresso);
    EXPECT_EQ(d[9], c.carteiraImpressa);
  }
}

// Two titles enter through the export, some data is then set on the component itself, and the
// written file is read back line by line. The second title differs from the first just where
// another branch of a column is wanted.
TEST_F(NordesteExports, RemessaCnab400RegistroARegistro) {
  opcoes.NomeArqRemessa = "nordeste.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo a;
  a.DataDocumento = "15/03/2024";
  a.Vencimento = "10/04/2024";
  a.DataMoraJuros = a.DataMulta = "11/04/2024";
  a.NumeroDocumento = "DOC-1";
  a.Aceite = "atSim";
  a.Carteira = "1";
  a.NossoNumero = "12345";
  a.SacadoNome = "Maria da Silva";
  a.SacadoCNPJCPF = "123.456.789-09";
  a.SacadoLogradouro = "Rua das Flores";
  a.SacadoNumero = "100";
  a.SacadoBairro = "Boa Vista";
  a.SacadoCidade = "Recife";
  a.SacadoUF = "PE";
  a.SacadoCEP = "50050-100";
  a.DataDesconto = "05/04/2024";
  // Five days after the due date of 10/04/2024, which is what columns 392-393 carry as "05".
  a.DataProtesto = "15/04/2024";
  // Two lines on purpose: the detail record carries just the first, in 352-391.
  a.Mensagem = "Linha um\r\nLinha dois";
  a.Instrucao1 = "6";
  // Amounts and percentages here are x10000 while the record holds cents: interest of 5000 is 0.50
  // and is written as 50. The fine of 20000 is 2 per cent, written "02".
  a.ValorDocumento = 12345600;
  a.ValorMoraJuros = 5000;
  a.ValorDesconto = 100000;
  a.ValorAbatimento = 50000;
  a.PercentualMulta = 20000;
  ASSERT_EQ(NovoTitulo(a), u"OK");
  TZuvoTitulo& primeiro = Estado().ListadeBoletos()[0];
  primeiro.SetSeuNumero(u"Seu-1");
  primeiro.Sacado().SetComplemento(u"Apto 1");
  primeiro.SetValorIOF(Currency::FromCents(123));
  // Copies the exported record alone. The SeuNumero, address complement and IOF set on the
  // component's first title do not come along.
  Host::Titulo b = a;
  b.NossoNumero = "12346";
  // A kind the bank does not list was written as its first letters ("XP"): refused.
  b.EspecieDoc = "XPTO";
  EXPECT_TRUE(NovoTitulo(b).starts_with(u"Espécie do documento (pEspecieDoc) \"XPTO\" inválida para o Banco do Nordeste"));
  // Lower case is accepted and gives code 05. The refused attempt must have left no title behind,
  // or the index 1 used below would not be this one.
  b.EspecieDoc = "rc";
  b.Aceite = "atNao";
  // With no protest date the record carries 99, the bank's code for not protesting.
  b.DataProtesto = "30/12/1899";
  b.Mensagem = "";
  b.Instrucao1 = "";
  // An empty first instruction keeps its place as 00, so the second stays in 159-160 and the four
  // columns read 0006.
  b.Instrucao2 = "6";
  b.ValorDocumento = 10000000;
  b.PercentualMulta = 200000;
  ASSERT_EQ(NovoTitulo(b), u"OK");
  // A fixed fine of 20.00 on 1000.00 is 2 per cent.
  Estado().ListadeBoletos()[1].SetMultaValorFixo(true);

  ASSERT_EQ(Texto(api::BOL_GerarRemessa(7)), u"OK");
  const auto r = Linhas(dir_ / "nordeste.rem");
  // Header, two titles and trailer; the refused title wrote no line.
  ASSERT_EQ(r.size(), 4u);

  // The ranges run from 1 to 400 without a gap, so a field that is shifted or spills over shows up
  // as a mismatch. Text typed in mixed case is expected in capitals.
  ConfereCampos(r[0],
                {{1, 11, u"01REMESSA01"},
                 {12, 26, u"COBRANCA" + Brancos(7)},
                 {27, 30, u"1234"},
                 {31, 32, u"00"},
                 {33, 39, u"1234567"},
                 {40, 40, u"8"},
                 {41, 46, Brancos(6)},
                 {47, 76, u"EMPRESA TESTE LTDA" + Brancos(12)},
                 {77, 79, u"004"},
                 {80, 94, u"B. DO NORDESTE "},
                 {95, 100, u"150324"},
                 // "Código do Usuário", numeric: none given.
                 {101, 103, u"000"},
                 {104, 394, Brancos(291)},
                 {395, 400, u"000001"}},
                400);
  ConfereCampos(r[1],
                {{1, 1, u"1"},
                 {2, 17, Brancos(16)},
                 {18, 21, u"1234"},
                 {22, 23, u"00"},
                 {24, 30, u"1234567"},
                 {31, 31, u"8"},
                 {32, 33, u"02"},
                 {34, 37, Brancos(4)},
                 {38, 62, u"SEU-1" + Brancos(20)},
                 {63, 69, u"0012345"},
                 {70, 70, u"5"},
                 {71, 80, Zeros(10)},
                 // "Data do Segundo Desconto" and its value: the title has none.
                 {81, 86, Zeros(6)},
                 {87, 99, Zeros(13)},
                 {100, 107, Brancos(8)},
                 {108, 108, u"4"},
                 {109, 110, u"01"},
                 {111, 120, u"DOC-1" + Brancos(5)},
                 {121, 126, u"100424"},
                 {127, 139, u"0000000123456"},
                 {140, 146, Zeros(7)},
                 {147, 147, u" "},
                 {148, 149, u"01"},
                 {150, 150, u"S"},
                 {151, 156, u"150324"},
                 {157, 160, u"0600"},
                 {161, 173, u"0000000000050"},
                 {174, 179, u"050424"},
                 {180, 192, u"0000000001000"},
                 {193, 205, u"0000000000123"},
                 {206, 218, u"0000000000500"},
                 {219, 220, u"01"},
                 {221, 234, u"00012345678909"},
                 {235, 274, u"MARIA DA SILVA" + Brancos(26)},
                 {275, 314, u"RUA DAS FLORES 100" + Brancos(22)},
                 {315, 326, u"APTO 1" + Brancos(6)},
                 {327, 334, u"50050100"},
                 {335, 349, u"RECIFE" + Brancos(9)},
                 {350, 351, u"PE"},
                 {352, 391, u"LINHA UM" + Brancos(32)},
                 {392, 393, u"05"},
                 {394, 394, u"0"},
                 {395, 400, u"000002"}},
                400);
  EXPECT_EQ(Col(r[2], 32, 33), u"02");
  // The check digit follows the number: 12346 sums to 52, remainder 8, digit 3.
  EXPECT_EQ(Col(r[2], 63, 70), u"0012346" u"3");
  EXPECT_EQ(Col(r[2], 148, 150), u"05N");
  EXPECT_EQ(Col(r[2], 157, 160), u"0006");
  EXPECT_EQ(Col(r[2], 352, 400), Brancos(40) + u"99" u"0" u"000003");
  ConfereCampos(r[3], {{1, 1, u"9"}, {2, 394, Brancos(393)}, {395, 400, u"000004"}}, 400);

  // No CNAB 240 detail: refused instead of a file without its titles.
  opcoes.LayoutRemessa = "CNAB240";
  // A name of its own, so that the file written above cannot be mistaken for output of the refused
  // layout.
  opcoes.NomeArqRemessa = "nordeste240.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  EXPECT_EQ(Silencioso([] { return Texto(api::BOL_GerarRemessa(8)); }),
            u"Banco do Nordeste não gera remessa CNAB 240: use CNAB400");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "nordeste240.rem"));
}

// The header, two full details, one nearly empty detail and the trailer are read through the
// export, then checked both in the exported fields and on the component. Agency, account and CNPJ
// in the file must match the fixture's beneficiary, since the read refuses a file of another one.
TEST_F(NordesteExports, RetornoCnab400) {
  const auto arquivo = Grava(
      "nordeste.ret",
      {Linha(400)
           .Em(1, u"02RETORNO01" u"COBRANCA")
           .Em(27, u"1234" u"00" u"1234567" u"8")
           .Em(47, u"EMPRESA TESTE LTDA")
           .Em(77, u"004" u"B. DO NORDESTE")
           .Em(95, u"200324")
           .Em(109, u"00042")
           .Em(120, u"210324")
           .Em(395, u"000001"),
       Linha(400)
           .Em(1, u"1" u"02" u"11222333000181")
           .Em(38, u"SEU-1")
           .Em(63, u"0012345" u"5")
           .Em(108, u"4" u"06" u"180324" u"DOC-1     ")
           .Em(147, u"100424" u"0000000123456")
           .Em(176, u"0000000000250" u"0000000000990")
           .Em(215, u"0000000000111" u"0000000000500" u"0000000001000" u"0000000123000" u"0000000000020")
           // Flags at 280, 295, 302 and 356; a settled title's credit date fills 296-301.
           .Em(280, u"1")
           .Em(295, u"1" u"110324" u"1")
           .Em(356, u"1")
           .Em(395, u"000002"),
       Linha(400)
           .Em(1, u"1" u"02" u"11222333000181")
           .Em(63, u"0012346" u"3")
           .Em(108, u"1" u"51" u"190324" u"DOC-2     ")
           .Em(147, u"000000" u"0000000010000")
           .Em(296, u"1" u"0000" u"1")
           .Em(395, u"000003"),
       Linha(400).Em(1, u"1" u"02" u"11222333000181").Em(63, u"0012347").Em(108, u"1" u"03"),
       Linha(400).Em(1, u"9").Em(395, u"000005")});
  // The number after the bar counts titles, the rejected entry and the unlisted occurrence
  // included.
  ASSERT_EQ(Texto(api::BOL_LerRetorno(arquivo.c_str())), u"OK|3");

  auto d = Dados(0);
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[1], u"0012345");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"1234,56");
  // Paid amount from 254-266, 123000 cents. Exported amounts use a decimal comma and drop trailing
  // zeros, hence also "2,5" for the 250 cents at 176.
  EXPECT_EQ(d[4], u"1230");
  {
    using namespace std::chrono;
    // The barcode is rebuilt from what the file brought and must equal that of the same title in
    // the first test.
    EXPECT_EQ(ConfereBoletoFebraban(d[5], d[6], u"004", 123456, 2024y / April / 10), u"1234123456780012345521000");
  }
  EXPECT_EQ(d[7], u"1234 / 1234567-8");
  EXPECT_EQ(d[9], u"21");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[14], u"10");
  EXPECT_EQ(d[15], u"11/03/2024");
  EXPECT_EQ(d[17], u"2,5");

  TZuvoBoleto& b = Estado();
  const TZuvoTitulo& t = b.ListadeBoletos()[0];
  // Kept at the full 25 columns of 38-62, blanks included, while the document number comes back
  // trimmed.
  EXPECT_EQ(t.SeuNumero(), u"SEU-1" + Brancos(20));
  // The file's one-digit wallet 4 is stored with two digits, yet it is exported above as the
  // printed code 21.
  EXPECT_EQ(t.Carteira(), u"04");
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(990));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(111));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(20));
  EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 0);
  // A flag's column gives its reason: column 280 is reason 1, so 295 is 16, 302 is 23 and 356 is
  // 77. In a settled title 296-301 hold the credit date, and the ones in "110324" must not come
  // out as reasons 17 and 18.
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(),
            u"01-Falta valor do IOC.\r\n16-Data de Emissão Inválida.\r\n23-Falta Valor Desconto.\r\n"
            u"77-Dias vencidos superior ao prazo de devolução.\r\n");

  d = Dados(1);
  EXPECT_EQ(d[11], u"51-Entrada Rejeitada");
  // A rejected entry has flags in 296-301 instead of a credit date: the ones at 296 and 301 are
  // reasons 17 and 22, and the date stays empty.
  EXPECT_EQ(d[15], u"30/12/1899");
  EXPECT_EQ(b.ListadeBoletos()[1].Vencimento(), 0);
  EXPECT_EQ(b.ListadeBoletos()[1].DescricaoMotivoRejeicaoComando().Text(),
            u"17-Falta Valor do Título.\r\n22-Data Desconto Posterior ao Vencimento.\r\n");
  d = Dados(2);
  // An occurrence without a description of its own gets the general text but keeps its code.
  EXPECT_EQ(d[11], u"03-Outras Ocorrências");
  EXPECT_EQ(d[12], u"03");

  // From the header: file number at 109, file date at 95 and credit date at 120.
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 21));
  // Without LeCedenteRetorno the file's beneficiary data is only compared.
  EXPECT_EQ(b.Cedente().NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(b.Cedente().AgenciaDigito(), u"5");
}

// The barcode took a blank account digit as 0 and carried an "X" as it is, which no barcode holds.
// Every call refuses a blank, lettered or long agency, account or digit now.
class DadosDoCedenteNordeste : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteNordeste, BlankLetteredOrLongAgencyAndAccountAreRefusedEverywhere) {
  using B = teste::Host::Beneficiario;
  // Base data for the cases; each names one member, the bad value put in it and the field name
  // expected in the refusal.
  teste::Dados bom = teste::DadosBase();
  EsperaRecusas(TZuvoTipoCobranca::cobBancoDoNordeste, bom,
                {{"account digit blank", &B::ContaDigito, "", u"Dígito da conta"},
                 {"account digit X", &B::ContaDigito, "X", u"Dígito da conta"},
                 {"agency blank", &B::Agencia, "", u"Agência"},
                 {"account with punctuation", &B::Conta, "123-45", u"Conta"}});
}

// A protest instruction goes with its term, 392-393: without one it is refused where it enters, naming
// the columns, since 99 there would tell the bank not to protest; the title is not added.
TEST_F(NordesteExports, InstrucaoDeProtestoSemDiasRecusadaNaEntrada) {
  teste::Host::Titulo t;
  // Only the occurrence is set, so the title brings neither a protest date nor a number of days.
  t.OcorrenciaOriginal = "toRemessaProtestar";
  EXPECT_EQ(Silencioso([&] { return NovoTitulo(t); }),
            u"A instrução toRemessaProtestar leva ao Banco do Nordeste os dias de protesto (posições 392 a 393), e o "
            u"título não os tem: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)");
  EXPECT_EQ(Estado().ListadeBoletos().Count(), 0);
}

}  // namespace
}  // namespace tavro::teste_nordeste
