// Banco Inter: reached through a return file of bank 077; barcode and line against the
// FEBRABAN checks, the remittance compared whole, the return file read back through the exports,
// the CNAB 240 refusals and the code tables row by row.

#include "banks/BancoInter.h"
#include "banks/inter_cenario.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_inter {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using namespace std::chrono;

// Every test here starts with Inter already selected and a beneficiary already defined, because
// both happen in the constructor. A test that needs another beneficiary changes `beneficiario` and
// calls DefineCedente again. LeCedenteRetorno stays "True" from the selection until a test turns
// it off.
class ExportsInter : public ExportsBancoDigital {
 protected:
  ExportsInter() {
    // The bank first: the beneficiary's setters fill agency and account to its sizes.
    SelecionaPeloRetorno(Cabecalho());
    // An ASSERT that fails inside SelecionaPeloRetorno only returns from that helper and the
    // constructor carries on, so the selected bank is checked again here. The cast in Inter()
    // depends on it.
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoInter);
    beneficiario.Agencia = "0001";
    beneficiario.AgenciaDigito = "9";
    beneficiario.Conta = "123456";
    // The check digit 7 does not show in the printed account: "00019/000123456" is agency 0001
    // with its digit 9, then account 123456 filled to nine digits.
    beneficiario.ContaDigito = "7";
    beneficiario.CodigoCedente = "1234567";
    // The fields above only fill the host's structure; this call carries them to the component, so
    // it has to come after the last of them.
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // Header of a return file, used both to select the bank in the constructor and as the first line
  // of the file in ReturnFileThroughTheExports. That test expects the company name at 47 as the
  // beneficiary and the 200324 at 95 as the file date, 20 March 2024.
  static std::u16string Cabecalho() {
    return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA DO ARQUIVO").Em(77, u"077INTER")
        .Em(95, u"200324");
  }
  // Unchecked downcast, valid only while Inter is the selected bank. It gives the tests methods
  // that the exports do not reach, such as GerarRegistroTransacao400 and the code tables.
  TZuvoBancoInter& Inter() { return static_cast<TZuvoBancoInter&>(Boleto().Banco().BancoClass()); }
  // The title added by the latest successful NovoTitulo; the list must not be empty. Tests use it
  // to set what the host's structure does not carry, between NovoTitulo and GerarRemessa.
  TZuvoTitulo& Ultimo() { return Boleto().ListadeBoletos()[Boleto().ListadeBoletos().Count() - 1]; }
  // A title of wallet 112 with a discount of R$ 5,00 up to `data`.
  static Host::Titulo ComDesconto(const char* data) {
    Host::Titulo t;
    t.Carteira = "112";
    t.NossoNumero = "12345678";
    // Amounts cross the exports as integers in ten-thousandths: 50000 / 10000 = 5,00, which the
    // remittance then writes in cents as 0000000000500.
    t.ValorDesconto = 50000;
    t.DataDesconto = data;
    return t;
  }
};

TEST_F(ExportsInter, WorkedExamplesOfTheBarcodeAndPrintedFields) {
  Host::Titulo t;
  t.Carteira = "112";
  t.NossoNumero = "12345678901";
  t.Vencimento = "10/04/2024";
  // Moved along with the due date so that both stay one day after it. Titles left with the
  // fixture's dates fall due on 10 March and carry 11 March in the remittance.
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  // 12345600 ten-thousandths are R$ 1.234,56, hence the 123456 cents handed to the barcode check
  // below.
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  // Fatal on purpose: when the export answers an error message instead of the data, the split
  // gives fewer fields and the indexes below would run past the end.
  ASSERT_EQ(d.size(), 18u);
  // The helper checks the two fields against bank, amount and due date and returns the part each
  // bank fills its own way, compared next: agency (4), wallet (3), beneficiary code (7) and nosso
  // número (11), 25 digits in all.
  const std::u16string livre =
      teste::ConfereBoletoFebraban(d[5], d[6], u"077", 123456, year{2024} / April / 10);
  EXPECT_EQ(livre, u"0001" u"112" u"1234567" u"12345678901");
  EXPECT_EQ(d[7], u"00019/000123456");
  // Agency with its digit, wallet, then the eleven digits of the nosso número split before the
  // last: 12345678901 prints as 1234567890-1.
  EXPECT_EQ(d[8], u"00019/112/1234567890-1");
  EXPECT_EQ(d[9], u"112");

  // The Part's example of the printed nosso número.
  t.NossoNumero = "12345678";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // A shorter number is filled with zeros on the left to eleven digits before the split: 12345678
  // becomes 00012345678 and prints as 0001234567-8.
  EXPECT_EQ(Inter().MontarCampoNossoNumero(Ultimo()), u"00019/112/0001234567-8");
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagavel em qualquer banco até o vencimento.");
}

TEST_F(ExportsInter, ANossoNumeroOfZerosHasNoBarcode) {
  Host::Titulo t;
  t.Carteira = "112";
  // Both values come to eleven zeros. NovoTitulo accepts the title all the same; the refusal only
  // comes when its data are requested, while the printed field is still composed.
  for (const char* numero : {"0", ""}) {
    t.NossoNumero = numero;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    // The host's own title answers why it has no barcode.
    EXPECT_EQ(Texto(api::BOL_DadosUltimoTitulo()), u"Banco INTER Nosso Número não Informado");
    EXPECT_EQ(Inter().MontarCampoNossoNumero(Ultimo()), u"00019/112/0000000000-0");
  }
}

// The bank's eight-character code is its seven digits and their check digit: the barcode takes the
// leftmost seven, as the bank's own example shows.
TEST_F(ExportsInter, AnEightDigitBeneficiaryCodeEntersTheBarcodeAsItsLeftmostSeven) {
  beneficiario.CodigoCedente = "12345678";
  // Without this call the title would still use the seven digits set by the constructor. The
  // expected free field is the same for both codes, so the test would pass without trying the
  // eight-digit one.
  ASSERT_EQ(DefineCedente(), u"OK");
  Host::Titulo t;
  t.Carteira = "112";
  t.NossoNumero = "12345678901";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[0], u"OK");
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"077", 123456, year{2024} / April / 10),
            u"0001" u"112" u"1234567" u"12345678901");
  // Letters are no code: the data request answers the layout's message.
  beneficiario.CodigoCedente = "12A4567";
  // The code with a letter is accepted here. The error appears on the next data request, which
  // recalculates the title already in the list, so no new title is needed.
  ASSERT_EQ(DefineCedente(), u"OK");
  EXPECT_NE(Texto(api::BOL_DadosUltimoTitulo()).find(u"Código do Cedente"), std::u16string::npos);
}

// The exports cannot set the discount kind: a discount with its date is the bank's fixed amount
// until the date ("1"), never "no discount" beside an amount.
TEST_F(ExportsInter, ADiscountThroughTheExportsCarriesItsCode) {
  Host::Titulo t = ComDesconto("05/03/2024");
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // Only the amount is cleared; the discount date stays in `t`. The second detail must still come
  // out with code 0 and a zeroed date, so it is the amount that decides whether there is a
  // discount.
  t.ValorDesconto = 0;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto linhas = Linhas(dir_ / "CI400_001_0000005.rem");
  // Header, two details and the trailer: neither title has a second message line or a further
  // discount, so no type 2 record comes between them.
  ASSERT_EQ(linhas.size(), 4u);
  // Positions 184 to 207 hold the discount code (1), the amount in cents (13), the percentage with
  // two decimals (4) and the limit date as ddmmyy (6).
  EXPECT_EQ(Cortado(linhas[1], 184, 207), u"1" u"0000000000500" u"0000" u"050324");
  EXPECT_EQ(Cortado(linhas[2], 184, 207), u"0" u"0000000000000" u"0000" u"000000");
}

// The second and third discounts go in the type 2 record, each an amount or a percentage up to
// its date, even on a title without a second message line.
TEST_F(ExportsInter, TheSecondAndThirdDiscountsGoInTheTypeTwoRecord) {
  ASSERT_EQ(NovoTitulo(ComDesconto("01/03/2024")), u"OK");
  Ultimo().SetValorDesconto2(Currency::FromCents(300));
  Ultimo().SetDataDesconto2(EncodeDate(2024, 3, 5));
  Ultimo().SetTipoDesconto2(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  // The same Currency field holds an amount or a rate, depending on the kind set two lines below.
  // As a percentage 1,50 is written as 0150 at 366-369 and the amount field at 353-365 stays zero.
  Ultimo().SetValorDesconto3(Currency::FromCents(150));
  Ultimo().SetDataDesconto3(EncodeDate(2024, 3, 8));
  Ultimo().SetTipoDesconto3(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto linhas = Linhas(dir_ / "CI400_001_0000005.rem");
  // One title makes four lines here: header, detail, the type 2 record that follows its detail,
  // and trailer.
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(Cortado(linhas[1], 184, 207), u"1" u"0000000000500" u"0000" u"010324");
  Registro m;
  // The second discount takes 314-336 and the third 347-369, each as date, amount and percentage.
  // The message area from 2 on is blank, as the title has no second line, and the record takes its
  // own sequence number, 000003.
  m(1, 1, u"2").Brancos(2, 313)(314, 319, u"050324")(320, 332, u"0000000000300")(333, 336, u"0000")
      .Brancos(337, 346)(347, 352, u"080324")(353, 365, u"0000000000000")(366, 369, u"0150").Brancos(370, 379)
      .Zeros(380, 390).Brancos(391, 394)(395, 400, u"000003");
  EXPECT_EQ(linhas[2], m.Texto());

  // A discount for each day paid early has no field there: refused naming it, no file left.
  Ultimo().SetTipoDesconto3(TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido);
  // A new number gives a new file name. With 5 again, the file written above would already be
  // there and the check that nothing is left would mean nothing.
  const std::u16string recusa = GerarRemessa(6);
  EXPECT_NE(recusa.find(u"valor por dia corrido de antecipação"), std::u16string::npos) << ToUtf8(recusa);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "CI400_001_0000006.rem"));
}

TEST_F(ExportsInter, RemittanceRecordsWholeUnderTheBanksOwnFileName) {
  Host::Titulo t;
  t.Carteira = "112";
  t.NossoNumero = "12345678";
  // 20000 ten-thousandths are 2,00 %, written as 0200 at 80-83; the 3300 below are R$ 0,33 a day,
  // written as 33 cents at 161-173.
  t.PercentualMulta = 20000;
  t.ValorMoraJuros = 3300;
  t.ValorDesconto = 50000;
  // The line break splits the message: the first line goes in the detail at 325-394, the second
  // makes the layout add a type 2 record. Both come out in capitals.
  t.Mensagem = "Pagar\r\nate";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // Goes to 38-62 in capitals. The second title never sets it, and its record shows blanks there.
  Ultimo().SetSeuNumero(u"seu-1");
  Ultimo().SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorDia);
  Ultimo().SetTipoDesconto(TZuvoTipoDesconto::tdValorFixoAteDataInformada);

  // `t` is reused, so the fine, discount and message of the first title must be reset here or they
  // would be carried into the second.
  t.NossoNumero = "12345679";
  t.PercentualMulta = 0;
  t.ValorMoraJuros = 20000;
  t.ValorDesconto = 0;
  t.Mensagem = "";
  t.TipoPessoa = "pJuridica";
  // The punctuation is dropped in the record: 11222333000181 at 223-236, with person type 02
  // before it. The first payer's eleven-digit CPF is filled with zeros to the same fourteen
  // positions.
  t.SacadoCNPJCPF = "11.222.333/0001-81";
  // The name enters with its accent and lower case and must come out as JOSE LTDA in the file.
  t.SacadoNome = Host::Ansi("José Ltda");
  // The bank's manual has one kind besides the duplicata the layout writes, 99 (Outros): NP, which
  // was written as typed, is refused.
  t.EspecieDoc = "NP";
  // The refused title does not stay in the list: the trailer further down counts two titles, and
  // Ultimo() after the next NovoTitulo is the one of kind OU.
  EXPECT_EQ(NovoTitulo(t), u"Espécie do documento (pEspecieDoc) \"NP\" inválida para o INTER: as espécies do banco são "
                           u"DM (01) ou OU (99), pela sigla ou pelo código");
  t.EspecieDoc = "OU";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // Code "2": a percentage "a ser cobrado por dia de atraso".
  Ultimo().SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaDiaria);
  // Written at 140-141 as the number of days after the due date, here 30. DetailFieldRules shows
  // which other limits have a code of their own.
  Ultimo().SetDataLimitePagto(Ultimo().Vencimento() + 30);

  ASSERT_EQ(GerarRemessa(5), u"OK");
  // The host's name "remessa.txt" does not apply to this bank.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
  const auto linhas = Linhas(dir_ / "CI400_001_0000005.rem");
  // Header, the first title's detail and its type 2 record, the second title's detail, and the
  // trailer.
  ASSERT_EQ(linhas.size(), 5u);
  EXPECT_EQ(Inter().NumeroRemessa(), 5);

  Registro header;
  // A Registro describes a line by ranges counted from 1, both ends included, so each literal must
  // be as long as its range; A takes a shorter text. Comparing the whole line also catches a value
  // written outside its field.
  header(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA").Brancos(27, 46).A(47, 76, u"EMPRESA TESTE LTDA")
      (77, 79, u"077").A(80, 94, u"INTER")(95, 100, u"150324").Brancos(101, 110)(111, 117, u"0000005")
      .Brancos(118, 394)(395, 400, u"000001");
  EXPECT_EQ(linhas[0], header.Texto());

  Registro d1;
  // The fine here is a rate: code 2 at 66, a zero amount at 67-79, 0200 at 80-83 and its starting
  // date at 84-89. Interest and discount follow the same pattern with amounts: code 1, the value
  // in cents, and a zero rate.
  d1(1, 1, u"1").Brancos(2, 20)(21, 27, u"1120001")(28, 37, u"0001234567").A(38, 62, u"SEU-1").Brancos(63, 65)
      (66, 66, u"2").Zeros(67, 79)(80, 83, u"0200")(84, 89, u"110324").Zeros(90, 100).Brancos(101, 108)
      (109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100324")(127, 139, u"0000000010000")(140, 141, u"00")
      .Brancos(142, 147)(148, 149, u"01")(150, 150, u"N").Brancos(151, 159)(160, 160, u"1")
      (161, 173, u"0000000000033")(174, 177, u"0000")(178, 183, u"110324")(184, 184, u"1")
      (185, 197, u"0000000000500")(198, 201, u"0000")(202, 207, u"050324").Zeros(208, 220)(221, 222, u"01")
      (223, 236, u"00011144477735").A(237, 276, u"PAGADOR TESTE").A(277, 316, u"RUA A 10 CENTRO SAO PAULO SP")
      (317, 324, u"01310100").A(325, 394, u"PAGAR")(395, 400, u"000002");
  EXPECT_EQ(linhas[1], d1.Texto());

  // The second message line goes in the optional type 2 record ("Mensagem 2").
  Registro m1;
  // The title has no second or third discount, so both groups are written as zeros instead of
  // being left blank. The record uses number 000003, which moves the next detail to 000004.
  m1(1, 1, u"2").A(2, 79, u"ATE").Brancos(80, 313).Zeros(314, 336).Brancos(337, 346).Zeros(347, 369)
      .Brancos(370, 379).Zeros(380, 390).Brancos(391, 394)(395, 400, u"000003");
  EXPECT_EQ(linhas[2], m1.Texto());

  Registro d2;
  // With no fine the whole group is zero, its date included. Interest of code 2 leaves the amount
  // at 161-173 zero and puts 2,00 % at 174-177 as 0200; the kind OU becomes 99 at 148-149.
  d2(1, 1, u"1").Brancos(2, 20)(21, 27, u"1120001")(28, 37, u"0001234567").Brancos(38, 62).Brancos(63, 65)
      (66, 66, u"0").Zeros(67, 79)(80, 83, u"0000")(84, 89, u"000000").Zeros(90, 100).Brancos(101, 108)
      (109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100324")(127, 139, u"0000000010000")(140, 141, u"30")
      .Brancos(142, 147)(148, 149, u"99")(150, 150, u"N").Brancos(151, 159)(160, 160, u"2").Zeros(161, 173)
      (174, 177, u"0200")(178, 183, u"110324")(184, 184, u"0").Zeros(185, 197)(198, 201, u"0000")
      (202, 207, u"000000").Zeros(208, 220)(221, 222, u"02")(223, 236, u"11222333000181")
      .A(237, 276, u"JOSE LTDA").A(277, 316, u"RUA A 10 CENTRO SAO PAULO SP")(317, 324, u"01310100")
      .Brancos(325, 394)(395, 400, u"000004");
  EXPECT_EQ(linhas[3], d2.Texto());

  // Two titles, whatever records carry them.
  Registro trailer;
  // The two numbers count different things: 2-7 the titles (2), and 395-400 the lines of the file
  // (5), since the type 2 record takes a sequence number but is not a title.
  trailer(1, 1, u"9")(2, 7, u"000002").Brancos(8, 394)(395, 400, u"000005");
  EXPECT_EQ(linhas[4], trailer.Texto());

  // The name keeps every digit of a longer number; the header's seven positions refuse it, so
  // no file is left under that name.
  Boleto().SetNumeroArquivo(12345678);
  // Numbers are filled to seven digits, so 5 gives 0000005, but eight digits are not cut down to
  // seven.
  EXPECT_EQ(Inter().CalcularNomeArquivoRemessa(), FromUtf8(dir_.string()) + u"/CI400_001_12345678.rem");
  EXPECT_EQ(Inter().NumeroRemessa(), 12345678);
  EXPECT_NE(GerarRemessa(12345678).find(u"Número da remessa"), std::u16string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "CI400_001_12345678.rem"));
}

// One field of the detail record for a variant of the title.
struct CasoDetalhe {
  const char* nome;
  // Runs on the title after NovoTitulo has filled it and before the record is made, so it can set
  // what the exports do not offer and override what they set.
  std::function<void(TZuvoTitulo&)> prepara;
  // First and last position of the field, counted from 1 and both included; `esperado` must have
  // exactly fim - ini + 1 characters, blanks included.
  int ini, fim;
  const char16_t* esperado;
};

// Calls the layout's record writer directly, so each case changes one thing on a fresh title and
// looks at one stretch of the detail line, without a file for each.
TEST_F(ExportsInter, DetailFieldRules) {
  // Must equal the due date the fixture gives its titles, since the limit cases count their days
  // from it.
  const TDateTime vencimento = EncodeDate(2024, 3, 10);
  const CasoDetalhe casos[] = {
      // Without a date of its own, from the day after the due date.
      {"fixed fine without date", [](TZuvoTitulo& t) { t.SetMultaValorFixo(true); t.SetPercentualMulta(10.5); t.SetDataMulta(0); },
       66, 89, u"1" u"0000000001050" u"0000" u"110324"},
      {"fine rate with date",
       [](TZuvoTitulo& t) { t.SetPercentualMulta(2); t.SetDataMulta(EncodeDate(2024, 3, 11)); },
       66, 89, u"2" u"0000000000000" u"0200" u"110324"},
      {"exempt interest with a value is an amount a day",
       [](TZuvoTitulo& t) { t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjIsento); t.SetValorMoraJuros(Currency::FromCents(150)); },
       160, 177, u"1" u"0000000000150" u"0000"},
      // 2 % a month of R$ 100,00 is no exact amount a day nor rate a day in two decimals; 3 % is R$ 0,10 a day.
      {"monthly rate as the amount a day it comes to",
       [](TZuvoTitulo& t) { t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal); t.SetValorMoraJuros(Currency::FromCents(300)); },
       160, 177, u"1" u"0000000000010" u"0000"},
      {"limit 60 days", [=](TZuvoTitulo& t) { t.SetDataLimitePagto(vencimento + 60); }, 140, 141, u"60"},
      {"limit 45 days", [=](TZuvoTitulo& t) { t.SetDataLimitePagto(vencimento + 45); }, 140, 141, u"00"},
      {"limit before due date", [=](TZuvoTitulo& t) { t.SetDataLimitePagto(vencimento - 30); }, 140, 141, u"00"},
      {"the manual's kind by its code", [](TZuvoTitulo& t) { t.SetEspecieDoc(u"99"); }, 148, 149, u"99"},
      // A discount without its date runs to the due date.
      {"discount without date",
       [](TZuvoTitulo& t) { t.SetValorDesconto(Currency::FromCents(500)); t.SetDataDesconto(0); },
       184, 207, u"1" u"0000000000500" u"0000" u"100324"},
      // A percentage goes at 198-201, beside its code.
      {"percent discount", [](TZuvoTitulo& t) {
         // A percentage kind, so the value set on the next line is read as a rate: FromCents(2) is
         // 0,02 %, written as 0002 with two decimals, while the amount field stays zero.
         t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualSobreValorNominalDiaUtil);
         t.SetValorDesconto(Currency::FromCents(2)); }, 184, 201, u"6" u"0000000000000" u"0002"},
      {"address without complement",
       [](TZuvoTitulo& t) { t.Sacado().SetComplemento(u""); t.Sacado().SetCidade(u"São  Paulo"); },
       277, 316, u"RUA A 10 CENTRO SAO PAULO SP            "},
      {"payer of another kind", [](TZuvoTitulo& t) { t.Sacado().SetPessoa(TZuvoPessoa::pOutras); }, 221, 222, u"99"},
  };
  for (const CasoDetalhe& c : casos) {
    SCOPED_TRACE(c.nome);
    Host::Titulo t;
    t.Carteira = "112";
    t.NossoNumero = "12345678";
    // Each case adds another title to the same list; Ultimo() then points at the new one,
    // untouched by the cases before it.
    ASSERT_EQ(NovoTitulo(t), u"OK");
    c.prepara(Ultimo());
    TStringList remessa;
    // Takes the place of the header line, so that the detail lands at index 1 as it would in a
    // real remittance.
    remessa.Add(u"header");
    Inter().GerarRegistroTransacao400(Ultimo(), remessa);
    // Exactly one line may be added: none of the cases has a second message line or a second
    // discount, so a type 2 record here would be an error.
    ASSERT_EQ(remessa.Count(), 2);
    ASSERT_EQ(remessa[1].size(), 400u);
    EXPECT_EQ(Cortado(remessa[1], c.ini, c.fim), c.esperado);
  }
}

TEST_F(ExportsInter, AnInterestRateOfFiveDigitsIsRefusedNotCut) {
  Host::Titulo t;
  t.Carteira = "112";
  t.ValorMoraJuros = 1500000;  // 150,00 % a day
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // The kind is what makes the value impossible to write. As a rate it has four positions with two
  // decimals, at most 99,99, and 150,00 needs 15000; as an amount a day it would fit the thirteen
  // positions.
  Ultimo().SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaDiaria);
  EXPECT_NE(GerarRemessa(6).find(u"Taxa de juros"), std::u16string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "CI400_001_0000006.rem"));
}

TEST_F(ExportsInter, ReturnFileThroughTheExports) {
  const auto arquivo = Grava(
      "inter.ret",
      {Cabecalho(),
       Linha(400).Em(1, u"1").Em(24, u"0002").Em(28, u"0000765432").Em(38, u"SEU-A").Em(71, u"00011122233")
           .Em(87, u"112").Em(90, u"06").Em(92, u"120324").Em(98, u"DOC-A").Em(119, u"100324")
           .Em(125, u"0000000010000").Em(160, u"0000000009950").Em(173, u"130324").Em(182, u"PAGADOR UM")
           .Em(227, u"   11144477735"),
       Linha(400).Em(1, u"1").Em(24, u"0003").Em(28, u"0000111111").Em(71, u"00011122244").Em(87, u"112")
           .Em(90, u"03").Em(92, u"140324").Em(119, u"000000").Em(241, u"CEP INVALIDO"),
       Linha(400).Em(1, u"4").Em(90, u"02"),
       Linha(400).Em(1, u"1").Em(24, u"0004").Em(71, u"00011122255").Em(90, u"09"),
       Linha(400).Em(1, u"9")});
  // Counts the three type 1 lines; the type 4 record and the trailer make no title.
  ASSERT_EQ(LerRetorno(arquivo), u"OK|3");
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));
  // Beneficiary data come from the file: the name of the header, agency and account of the last
  // detail.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  // Each detail overwrites the agency, 0002, then 0003, then 0004, so the beneficiary defined by
  // the constructor does not survive reading the file.
  EXPECT_EQ(Boleto().Cedente().Agencia(), u"0004");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoInter);

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[1], u"00011122233");
  EXPECT_EQ(pago[2], u"DOC-A");
  // From 0000000010000 cents at 125. Amounts are given without trailing zeros, so the 9950 cents
  // at 160 read as 99,5.
  EXPECT_EQ(pago[3], u"100");
  EXPECT_EQ(pago[4], u"99,5");
  EXPECT_EQ(pago[9], u"112");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Pago");
  EXPECT_EQ(pago[12], u"06");
  // Kept at the full forty positions of the field, not trimmed; SeuNumero below likewise keeps its
  // twenty-five.
  EXPECT_EQ(pago[13], u"PAGADOR UM                              ");
  EXPECT_EQ(pago[15], u"13/03/2024");
  const TZuvoTitulo& t0 = Boleto().ListadeBoletos()[0];
  EXPECT_EQ(t0.SeuNumero(), PadRight(u"SEU-A", 25));
  // The date at 92, 12 March, is that of the occurrence; the one at 173, 13 March, is the separate
  // date answered in field 15.
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 3, 12));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 3, 10));
  EXPECT_EQ(t0.EspecieDoc(), u"DM");
  // The field at 227 is fourteen wide with the CPF aligned to the right; the three leading blanks
  // are removed.
  EXPECT_EQ(t0.Sacado().CNPJCPF(), u"11144477735");

  const auto recusado = Dados(1);
  EXPECT_EQ(recusado[11], u"03-Erro");
  const TZuvoTitulo& t1 = Boleto().ListadeBoletos()[1];
  // A due date of zeros in the file becomes the date 0 and does not stop the reading.
  EXPECT_EQ(t1.Vencimento(), 0);
  // The reason is the text at 241, taken whole with its 140 positions as a single entry; the table
  // of motive codes plays no part.
  ASSERT_EQ(t1.DescricaoMotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando()[0], PadRight(u"CEP INVALIDO", 140));

  // A code the bank's table does not know keeps its own code.
  const auto outro = Dados(2);
  EXPECT_EQ(outro[11], u"09-Outras Ocorrências");
  EXPECT_EQ(outro[12], u"09");

  // The bank stays selected: the next remittance is Inter's, of titles with their wallet and payer
  // whole (the file gives no state nor postal code, and not every line a wallet).
  for (const auto& titulo : Boleto().ListadeBoletos()) {
    // Registered anew: a title keeps the bank's answer as its occurrence, which is no instruction.
    titulo->OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
    // Trim is needed because a wallet read from a line without one may hold only blanks; the third
    // detail has none at 87.
    if (Trim(titulo->Carteira()).empty()) titulo->SetCarteira(u"112");
    titulo->Sacado().SetNomeSacado(u"PAGADOR");
    titulo->Sacado().SetCNPJCPF(u"111.444.777-35");
    titulo->Sacado().SetUF(u"SP");
    titulo->Sacado().SetCEP(u"01310-100");
  }
  // Run without defining the bank or the beneficiary again, so it shows that what the return file
  // left in place is enough for a remittance.
  ASSERT_EQ(GerarRemessa(7), u"OK");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "CI400_001_0000007.rem"));
}

TEST_F(ExportsInter, FilesAndFamiliesTheLayoutRefuses) {
  opcoes.NomeArqRetorno = "ret000.ret";
  // Turned off so that the header of the next file is judged by Inter's layout instead of
  // selecting a bank by its number.
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto nenhum = Grava("ret000.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"000")});
  EXPECT_EQ(LerRetorno(nenhum), FromUtf8(nenhum.string()) + u"não é um arquivo de retorno do INTER");
  TStringList outro;
  outro.Add(Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"237"));
  // Called on the layout itself there is no path to name, so the message uses NomeArqRetorno set
  // above, while the export named the full path it was given.
  EXPECT_EQ(Erro([&] { Inter().LerRetorno400(outro); }), u"ret000.retnão é um arquivo de retorno do INTER");

  // A line of 240 positions marks the file as CNAB 240. It carries Inter's own number, so the
  // refusal is for the format and not for the bank.
  const auto cnab240 = Grava("ret240.ret", {Linha(240).Em(1, u"077").Em(143, u"2")});
  EXPECT_EQ(LerRetorno(cnab240), u"Não permitido para o layout deste banco.");

  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  t.Carteira = "112";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // The title was accepted with the CNAB 240 option on; only generating the remittance refuses it.
  EXPECT_EQ(GerarRemessa(8), u"Não permitido para o layout deste banco.");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "CI400_001_0000008.rem"));
}

// --- Code tables ---------------------------------------------------------------------------------

struct Linha81 {
  TZuvoTipoOcorrencia tipo;
  const char16_t* codigo;
};

// Expected code of each occurrence type. The table cannot simply be inverted:
// toRetornoBaixaSimples and toRetornoLiquidadoParcialmente both answer 07.
const Linha81 kCodigos[] = {
    {toRetornoRegistroConfirmado, u"02"}, {toRetornoRegistroRecusado, u"03"},
    {toRetornoAlteracaoDadosNovaEntrada, u"04"}, {toRetornoAlteracaoDadosBaixa, u"05"},
    {toRetornoLiquidado, u"06"}, {toRetornoBaixaSimples, u"07"}, {toRetornoLiquidadoParcialmente, u"07"},
    {toRetornoLiquidadoEmCartorio, u"08"}, {toRetornoBaixaPorTerSidoLiquidado, u"10"},
    {toRetornoTituloEmSer, u"11"}, {toRetornoAbatimentoConcedido, u"12"}, {toRetornoAbatimentoCancelado, u"13"},
    {toRetornoVencimentoAlterado, u"14"}, {toRetornoBaixaRejeitada, u"15"}, {toRetornoInstrucaoRejeitada, u"16"},
    {toRetornoAlteracaoDadosRejeitados, u"17"}, {toRetornoCobrancaContratual, u"18"},
    {toRetornoRecebimentoInstrucaoProtestar, u"19"}, {toRetornoRecebimentoInstrucaoSustarProtesto, u"20"},
    {toRetornoRecebimentoInstrucaoNaoProtestar, u"21"}, {toRetornoEncaminhadoACartorio, u"23"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24"}, {toRetornoAlegacaoDoSacado, u"25"},
    {toRetornoTarifaAvisoCobranca, u"26"}, {toRetornoTarifaExtratoPosicao, u"27"},
    {toRetornoTarifaDeRelacaoDasLiquidacoes, u"28"}, {toRetornoTarifaDeManutencaoDeTitulosVencidos, u"29"},
    {toRetornoDebitoTarifas, u"30"}, {toRetornoBaixaPorProtesto, u"32"}, {toRetornoCustasProtesto, u"33"},
    {toRetornoCustasSustacao, u"34"}, {toRetornoCustasCartorioDistribuidor, u"35"},
    {toRetornoCustasEdital, u"36"}, {toRetornoTarifaEmissaoBoletoEnvioDuplicata, u"37"},
    {toRetornoTarifaInstrucao, u"38"}, {toRetornoTarifaOcorrencias, u"39"},
    {toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, u"40"}, {toRetornoDebitoMensalTarifasExtradoPosicao, u"41"},
    {toRetornoDebitoMensalTarifasOutrasInstrucoes, u"42"},
    {toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, u"43"},
    {toRetornoDebitoMensalTarifasOutrasOcorrencias, u"44"}, {toRetornoDebitoMensalTarifasProtestos, u"45"},
    {toRetornoDebitoMensalTarifasSustacaoProtestos, u"46"}, {toRetornoBaixaTransferenciaParaDesconto, u"47"},
    {toRetornoCustasSustacaoJudicial, u"48"}, {toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, u"51"},
    {toRetornoTarifaMensalBaixasCarteira, u"52"}, {toRetornoTarifaMensalBaixasBancosCorrespCarteira, u"53"},
    {toRetornoTarifaMensalLiquidacoesCarteira, u"54"},
    {toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, u"55"}, {toRetornoCustasIrregularidade, u"56"},
    {toRetornoInstrucaoCancelada, u"57"}, {toRetornoBaixaCreditoCCAtravesSispag, u"59"},
    {toRetornoEntradaRejeitadaCarne, u"60"}, {toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, u"61"},
    {toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, u"62"}, {toRetornoTituloSustadoJudicialmente, u"63"},
    {toRetornoEntradaConfirmadaRateioCredito, u"64"}, {toRetornoChequePendenteCompensacao, u"65"},
    {toRetornoChequeDevolvido, u"69"}, {toRetornoEntradaRegistradaAguardandoAvaliacao, u"71"},
    {toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, u"72"},
    {toRetornoConfirmacaoEntradaCobrancaSimples, u"73"}, {toRetornoInstrucaoNegativacaoExpressaRejeitada, u"74"},
    {toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, u"75"}, {toRetornoChequeCompensado, u"76"},
    {toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, u"77"},
    {toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, u"78"},
    {toRetornoNegativacaoExpressaInformacional, u"79"}, {toRetornoConfEntradaNegativacaoExpressaTarifa, u"80"},
    {toRetornoConfCancelamentoNegativacaoExpressaTarifa, u"82"},
    {toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, u"83"},
    {toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, u"85"},
    {toRetornoTarifaEmailCobrancaAtivaEletronica, u"86"}, {toRetornoTarifaSMSCobrancaAtivaEletronica, u"87"},
    {toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, u"88"},
    {toRetornoTarifaMensalEmailCobrancaAtivaEletronica, u"89"},
    {toRetornoTarifaMensalSMSCobrancaAtivaEletronica, u"90"},
    {toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, u"91"},
    {toRetornoTarifaMensalCancelamentoNegativacaoExpressa, u"92"},
    {toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, u"93"},
};

TEST_F(ExportsInter, OccurrenceTablesRowByRow) {
  TZuvoBancoInter& b = Inter();
  // Pins the number of rows, so that one lost in an edit does not go unnoticed; adding a row means
  // raising the number too.
  EXPECT_EQ(std::size(kCodigos), 81u);
  for (const Linha81& l : kCodigos) EXPECT_EQ(b.TipoOcorrenciaToCod(l.tipo), l.codigo) << ToUtf8(l.codigo);
  // Types without a row answer 02, the code of a confirmed registration, and not an empty text.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toTipoOcorrenciaNenhum), u"02");
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoBaixaAutomatica), u"02");

  // Reading is narrower than writing: 04 is the code of toRetornoAlteracaoDadosNovaEntrada in the
  // table above, yet a 4 that comes in is toRetornoOutrasOcorrencias, the same as an unknown 99.
  const std::pair<int, TZuvoTipoOcorrencia> retorno[] = {
      {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
      {7, toRetornoBaixaSimples}, {4, toRetornoOutrasOcorrencias}, {99, toRetornoOutrasOcorrencias}};
  for (const auto& [codigo, tipo] : retorno) EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), tipo) << codigo;

  // The words of the manual's table (5.2, 090 a 091), where the layout's own table had BS2's; 02
  // ("Em aberto" there) in those the trailer (5.3) counts its records by.
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), u"02-Confirmação de entradas/boletos emitidos");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), u"03-Erro");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06-Pago");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixaSimples), u"07-Baixado");
  // Shares code 07 with toRetornoBaixaSimples and therefore its words too.
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), u"07-Baixado");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum), u"02-Confirmação de entradas/boletos emitidos");
  // Having a code does not imply having words: this type answers 16 in the code table and an empty
  // description here.
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoInstrucaoRejeitada), u"");

  // The one movement code, "01 (Remessa)", is held to the manual in instrucoes_digitais_test.cpp.
}

struct Motivo {
  TZuvoTipoOcorrencia tipo;
  int codigo;
  const char16_t* texto;
};

TEST_F(ExportsInter, MotiveTable) {
  TZuvoBancoInter& b = Inter();
  // A motive only has meaning together with its occurrence: code 11 is an invalid CEP for rejected
  // changes and a cheque without funds for returned cheques. The layout therefore takes both.
  const Motivo textos[] = {
      {toRetornoRegistroConfirmado, 1, u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
      {toRetornoInstrucaoCancelada, 1156, u"NÃO PROTESTAR"},
      {toRetornoInstrucaoCancelada, 2261, u"DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
      {toRetornoCobrancaContratual, 16,
       u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
      {toRetornoCobrancaContratual, 40, u"NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
      {toRetornoCobrancaContratual, 41, u"AUTOMATICAMENTE REJEITADA"},
      {toRetornoCobrancaContratual, 42, u"CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
      {toRetornoAlegacaoDoSacado, 1313, u"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
      {toRetornoAlteracaoDadosRejeitados, 11, u"CEP INVÁLIDO"},
      {toRetornoBaixaRejeitada, 4, u"NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
      {toRetornoChequeDevolvido, 11,
       u"CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
      {toRetornoRegistroRecusado, 14,
       u"NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
      {toRetornoEntradaRejeitadaCarne, 14,
       u"NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
      {toRetornoRegistroRecusado, 19, u"OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
      {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3111, u"SUSTAÇÃO SOLICITADA AG. CEDENTE"},
      {toRetornoInstrucaoRejeitada, 6, u"NOSSO NÚMERO IGUAL A ZEROS"},
      {toRetornoInstrucaoRejeitada, 23, u"INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
      {toRetornoInstrucaoRejeitada, 26, u"INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
      // Codes of a group without the bank's text name the group; outside a group, the fallback.
      {toRetornoAlegacaoDoSacado, 1826, u"ALEGAÇÃO DO PAGADOR - MOTIVO 1826"},
      {toRetornoEntradaRejeitadaCarne, 99, u"ENTRADA REJEITADA - MOTIVO 99"},
      {toRetornoRegistroRecusado, 5, u"ENTRADA REJEITADA - MOTIVO 05"},
      {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3483,
       u"INSTRUÇÃO DE PROTESTO REJEITADA, SUSTADA OU PENDENTE - MOTIVO 3483"},
      {toRetornoRegistroRecusado, 1, u"01 - Outros Motivos"},
      {toRetornoRegistroConfirmado, 2, u"02 - Outros Motivos"},
      {toRetornoLiquidado, 5, u"05 - Outros Motivos"},
      {toRetornoInstrucaoCancelada, 1157, u"1157 - Outros Motivos"},
  };
  // Codes below ten are written with two digits in the composed texts, so 5 gives "MOTIVO 05" or
  // "05 - Outros Motivos", while 1826 stays as it is.
  for (const Motivo& m : textos)
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;

  // Every code of every group answers a text of its own, never the fallback.
  const std::pair<TZuvoTipoOcorrencia, std::vector<int>> grupos[] = {
      {toRetornoAlegacaoDoSacado, {1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412, 1420, 1438, 1446,
                                   1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727, 1735, 1750, 1768, 1776, 1784, 1792,
                                   1800, 1818, 1826}},
      {toRetornoAlteracaoDadosRejeitados, {2, 4, 5, 6, 8, 9, 11, 13, 16, 21, 53, 54, 55, 56, 57, 60, 61, 66, 81}},
      {toRetornoBaixaRejeitada, {1, 4, 5, 6, 7, 8}},
      {toRetornoChequeDevolvido, {11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40,
                                  41, 42, 43, 44, 45, 48, 49}},
      {toRetornoCobrancaContratual, {16, 40, 41, 42}},
      {toRetornoRegistroRecusado, {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 21, 22, 26, 27, 29, 30, 31, 35,
                                   36, 37, 42, 52, 53, 54, 55, 56, 57, 60, 61, 63, 64, 65, 66, 67, 68, 69, 70, 78,
                                   80, 81, 82, 83, 84, 85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
      {toRetornoInstrucaoCancelada, {1156, 2261}},
      {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
       {1610, 3111, 3228, 3244, 3269, 3301, 3319, 3327, 3335, 3343, 3350, 3368, 3376, 3384, 3392, 3400, 3418, 3426,
        3434, 3442, 3459, 3467, 3475, 3483}},
      {toRetornoInstrucaoRejeitada, {1, 6, 9, 10, 14, 15, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                     36, 37}},
      {toRetornoRegistroConfirmado, {1}},
  };
  size_t total = 0;
  for (const auto& [tipo, codigos] : grupos) {
    total += codigos.size();
    for (int codigo : codigos) {
      const std::u16string texto = b.CodMotivoRejeicaoToDescricao(tipo, codigo);
      // A text that only names the group, such as "ENTRADA REJEITADA - MOTIVO 05", passes; what
      // must not appear is the fallback, which would mean the code is missing from its group.
      EXPECT_EQ(texto.find(u"Outros Motivos"), std::u16string::npos) << codigo;
      // Checked apart because an empty text would pass the search above.
      EXPECT_FALSE(texto.empty()) << codigo;
    }
  }
  // The sum of the lists above, 31 + 19 + 6 + 27 + 4 + 60 + 2 + 24 + 23 + 1, so a code dropped
  // from one of them makes the test fail.
  EXPECT_EQ(total, 197u);
}

}  // namespace
}  // namespace tavro::teste_inter
