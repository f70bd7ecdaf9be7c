// CrediSIS through the exports: the 20-character nosso número and its digit, barcode and line
// against the FEBRABAN checks, both remittance families compared whole, the CNAB 240 return and
// the two CNAB 400 returns (short and long agreement) read back, and the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoCredisis.h"
#include "banks/inter_cenario.h"
#include "banks/recusa_dado.h"
#include "core/titulo.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_credisis {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;

// Free-text fields are compared at their full column width, so the expectation has to carry the
// trailing blanks: A(u"SEU-1", 25) is the five characters followed by twenty blanks.
inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }
// The count is cast to size_t, so n must not be negative: -1 would become an enormous length
// instead of an empty string.
inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// The nosso-número digit computed apart from the layout: weights 2 to 9 from the right; a
// remainder of 0 gives 1, of 1 gives 0, otherwise 11 minus it.
std::u16string Digito(std::u16string_view numero) {
  // The input must hold digits alone, since each character is turned into a number by subtracting
  // u'0'. An empty string leaves the sum at 0 and so gives "1".
  int soma = 0, peso = 2;
  // Testing i before decrementing it lets an unsigned index walk from the last character down to 0
  // and stop there; a loop written as i >= 0 would never end with size_t.
  for (size_t i = numero.size(); i-- > 0;) {
    soma += (numero[i] - u'0') * peso;
    // The weights run 2, 3 and so on up to 9 and then start at 2 again. A six-digit number uses
    // only 2 to 7, so the wrap matters just for inputs longer than eight digits.
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int r = soma % 11;
  // Remainders 0 and 1 are taken out first because 11 - r would give 11 and 10, two characters
  // where the field holds one. What is left, 2 to 10, gives 9 down to 1.
  return r == 0 ? u"1" : r == 1 ? u"0" : IntToStr(11 - r);
}

// GoogleTest builds a new fixture for each test, so the constructor selects the bank and registers
// the beneficiary again each time. The tests then change beneficiario or opcoes and must call
// DefineCedente or DefineBoleto for the change to reach the library.
class ExportsCredisis : public teste_inter::ExportsBancoDigital {
 protected:
  // The checks here are EXPECT and not ASSERT because the fatal macros return from the function
  // they stand in, which a constructor does not allow. A failure here is therefore reported while
  // the test body still runs.
  ExportsCredisis() {
    EXPECT_EQ(Texto(api::BOL_Banco("cobCrediSIS", "", "", 0, 0, 0)), u"OK");
    beneficiario.Agencia = "0101";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    beneficiario.Convenio = "123456";
    beneficiario.CodigoCedente = "";
    // Once without the account, so that the account is filled to this bank's size.
    beneficiario.Conta = "";
    EXPECT_EQ(DefineCedente(), u"OK");
    // This second registration is the one the tests see: account 12345 appears as 000000012345 in
    // the twelve columns of the CNAB 240 records and as 00012345 in the eight of the CNAB 400
    // ones.
    beneficiario.Conta = "12345";
    EXPECT_EQ(DefineCedente(), u"OK");
  }

  // The cast has no runtime check. It is valid only while CrediSIS is the selected bank, which the
  // constructor arranges; a test that selected another bank must not call this.
  static TZuvoBancoCredisis& Credisis() {
    return static_cast<TZuvoBancoCredisis&>(Boleto().Banco().BancoClass());
  }
  // The index counts from 0 in the order in which titles were registered or read from a return.
  // The reference lets a test set or read fields directly on the title, such as the second
  // discount, without passing through the exports.
  static TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  // The option structure is sent whole, so any other field changed in opcoes before this call
  // takes effect with it. The ASSERT leaves only this helper: the calling test goes on after a
  // failure.
  void Layout(const char* layout) {
    opcoes.LayoutRemessa = layout;
    ASSERT_EQ(DefineBoleto(), u"OK");
  }

  // 1,234.56 due on 10 April 2024 with interest, discount, a 2% fine and protest ten days later.
  static Host::Titulo Completo() {
    Host::Titulo t;
    t.DataDocumento = "01/03/2024";
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.NumeroDocumento = "NF-1001";
    t.EspecieDoc = "NP";
    t.Aceite = "atSim";
    t.Carteira = "1";
    // Three digits are given on purpose: the records and the barcode must show the number
    // zero-filled to six, 000123.
    t.NossoNumero = "123";
    t.SacadoNome = "Joao da Silva";
    // The punctuation is part of the case. The records expect the digits alone, filled with zeros
    // on the left: 000012345678909 in fifteen columns and 00012345678909 in fourteen.
    t.SacadoCNPJCPF = "123.456.789-09";
    t.SacadoLogradouro = "Rua das Flores";
    t.SacadoNumero = "100";
    t.SacadoBairro = "Centro";
    t.SacadoCidade = "Manaus";
    t.SacadoUF = "AM";
    t.SacadoCEP = "69005-040";
    t.DataMoraJuros = "11/04/2024";
    t.DataDesconto = "05/04/2024";
    // Ten days after the due date of 10 April, which is where the "10" in the protest-days columns
    // of both remittance families comes from.
    t.DataProtesto = "20/04/2024";
    t.Instrucao2 = "5";
    // Amounts and rates cross this interface as integers with four implied decimals: 1,234.56 is
    // 12345600, the interest of 4.10 is 41000, the discount of 10.00 is 100000 and the fine of 2%
    // is 20000.
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 41000;
    t.ValorDesconto = 100000;
    t.PercentualMulta = 20000;
    t.TipoPessoa = "pFisica";
    return t;
  }
  // 100.00 with nothing else.
  static Host::Titulo Simples() {
    // Starting from the full title keeps the payer, the wallet and the due date the same, so the
    // differences between the two titles' records come from the fields reset below.
    Host::Titulo t = Completo();
    t.NumeroDocumento = "NF-1002";
    t.EspecieDoc = "DM";
    t.Aceite = "atNao";
    // A number chosen for its digit: 6 times 2 is 12, remainder 1, so the second title carries
    // digit 0 where the first one carries 6.
    t.NossoNumero = "6";
    // 30/12/1899 is day zero of the TDateTime count, so a date with this value stands for one that
    // was not given. The expected records then show no protest, interest or discount for this
    // title.
    t.DataProtesto = "30/12/1899";
    t.DataMoraJuros = "30/12/1899";
    t.DataDesconto = "30/12/1899";
    t.Instrucao2 = "";
    // 100.00 with four implied decimals. In cents it is 10000, which added to the first title's
    // 123456 gives the 133456 of the CNAB 240 batch trailer.
    t.ValorDocumento = 1000000;
    t.ValorMoraJuros = 0;
    t.ValorDesconto = 0;
    t.PercentualMulta = 0;
    return t;
  }

  // Sets the layout, writes the remittance as file number 7 and reads it back from remessa.txt in
  // the test's directory. The 7 is what the headers show as 000007 or 0000007. Titles must be
  // registered before the call.
  std::vector<std::u16string> Gerar(const char* layout, int largura) {
    Layout(layout);
    EXPECT_EQ(GerarRemessa(7), u"OK");
    std::vector<std::u16string> l = Linhas(dir_ / "remessa.txt");
    // A record of the wrong width would shift the later columns, so each line is measured here,
    // before any field is compared. The loop passes on an empty list, so the number of lines has
    // to be checked apart from it.
    for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), static_cast<size_t>(largura));
    return l;
  }
};

// --- Nosso número, barcode, printed fields -------------------------------------------------------

struct ExemploNossoNumero {
  const char* agencia;
  const char* convenio;
  const char* nossoNumero;
  const char16_t* digito;
  // The twenty characters are 097, the digit, three characters of the agency, a 5, six of the
  // agreement and six of the nosso número: 3 + 1 + 3 + 1 + 6 + 6 = 20.
  const char16_t* campo;
};

// The rows cover remainder 0, remainder 1 and both sides of the ordinary rule. Remainder 10 also
// gives digit 1, the same as remainder 0, by another path. In the last row 999999 sums to 9 times
// 27 = 243, which is 22 times 11 plus 1, hence digit 0.
constexpr ExemploNossoNumero kExemplos[] = {
    // 3·2 + 2·3 + 1·4 = 16, remainder 5: 11 - 5 = 6.
    {"0001", "123456", "123", u"6", u"097" u"6" u"000" u"5" u"123456" u"000123"},
    // 1·2 + 3·3 = 11, remainder 0: digit 1.
    {"0101", "123456", "31", u"1", u"097" u"1" u"010" u"5" u"123456" u"000031"},
    // 6·2 = 12, remainder 1: digit 0.
    {"0101", "123456", "6", u"0", u"097" u"0" u"010" u"5" u"123456" u"000006"},
    // 9·2 + 1·3 = 21, remainder 10: digit 1.
    {"0101", "123456", "19", u"1", u"097" u"1" u"010" u"5" u"123456" u"000019"},
    // The agency's first three digits; a seven-character agreement keeps its first six.
    {"0123", "1234567", "999999", u"0", u"097" u"0" u"012" u"5" u"123456" u"999999"},
};

// The fixture's constructor runs before the parameter is applied, so each row starts from agency
// 0101 and agreement 123456 and then overrides both.
class NossoNumeroCredisis : public ExportsCredisis, public ::testing::WithParamInterface<ExemploNossoNumero> {};

// Agency and agreement are part of the twenty characters, so the beneficiary is registered again
// before the title is created. The digit depends on the six-digit number alone: two rows with the
// same number and other agencies would share it.
TEST_P(NossoNumeroCredisis, DigitAndTwentyCharacters) {
  const ExemploNossoNumero& e = GetParam();
  beneficiario.Agencia = e.agencia;
  beneficiario.Convenio = e.convenio;
  ASSERT_EQ(DefineCedente(), u"OK");
  Host::Titulo t = Completo();
  t.NossoNumero = e.nossoNumero;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // The row may give fewer digits, as "31" does; the title must already hold the six-digit form
  // 000031, because the digit and the barcode are built from it.
  EXPECT_EQ(Titulo(0).NossoNumero().size(), 6u);
  // The expected digit is checked against the separate calculation first and against the layout
  // next. A mistake in the table fails the first check, a mistake in the layout only the second.
  EXPECT_EQ(Digito(Titulo(0).NossoNumero()), e.digito);
  EXPECT_EQ(Credisis().CalcularDigitoVerificador(Titulo(0)), e.digito);
  EXPECT_EQ(teste::Campos(Texto(api::BOL_DadosUltimoTitulo()))[8], e.campo);
  const auto d = Dados(0);
  // The barcode's free field has 25 positions, so five zeros come before the twenty characters.
  // The amount is passed in cents, 123456 for 1,234.56, and the due date is the one set in
  // Completo.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"097", 123456, year{2024} / April / 10),
            std::u16string(u"00000") + e.campo);
}

// A TEST_P has no cases of its own; this line turns each entry of kExemplos into a test.
INSTANTIATE_TEST_SUITE_P(Exemplos, NossoNumeroCredisis, ::testing::ValuesIn(kExemplos));

TEST_F(ExportsCredisis, PrintedFieldsAndLimits) {
  ASSERT_EQ(NovoTitulo(Completo()), u"OK");
  auto d = Dados(0);
  // The printed account keeps the digits as registered, without the zeros that fill it in the
  // records.
  EXPECT_EQ(d[7], u"0101-5/12345-6");
  EXPECT_EQ(d[9], u"01");
  // The modality is changed after the title was registered, yet the same title then prints
  // "01/02". The field is therefore put together from the current beneficiary when it is read, not
  // fixed when the title is created.
  beneficiario.Modalidade = "02";
  ASSERT_EQ(DefineCedente(), u"OK");
  EXPECT_EQ(Dados(0)[9], u"01/02");
  EXPECT_EQ(Credisis().LocalPagamento(), u"Pagar preferencialmente nas agencias do CrediSIS");

  Host::Titulo longo = Completo();
  // Seven digits are one more than the layout takes. The title is refused at registration with the
  // limit in the message, and is not cut to six digits.
  longo.NossoNumero = "1234567";
  EXPECT_EQ(NovoTitulo(longo), u"Tamanho Máximo do Nosso Número é: 6");
}

// --- CNAB 240 remittance -------------------------------------------------------------------------

TEST_F(ExportsCredisis, Cnab240RemittanceWholeFile) {
  ASSERT_EQ(NovoTitulo(Completo()), u"OK");
  ASSERT_EQ(NovoTitulo(Simples()), u"OK");
  // The texts and the second discount are set on the title object. This has to come after
  // NovoTitulo, which creates the title, and before Gerar, which writes it.
  TZuvoTitulo& t0 = Titulo(0);
  t0.SetSeuNumero(u"SEU-1");
  t0.SetInstrucao1(u"Instrucao um");
  t0.SetInstrucao2(u"Instrucao dois");
  t0.SetTipoDesconto2(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  t0.SetDataDesconto2(EncodeDate(2024, 4, 6));
  // 500 cents is 5.00. Segment R writes it with four decimals, so the record shows 50000 in its
  // fifteen columns.
  t0.SetValorDesconto2(Currency::FromCents(500));
  const auto l = Gerar("CNAB240", 240);
  // One file header, one batch header, the segments P, Q and R of each of the two titles, one
  // batch trailer and one file trailer: 1 + 1 + 6 + 1 + 1 = 10.
  ASSERT_EQ(l.size(), 10u);

  // The same agreement has two shapes in the file: zero-filled to twenty columns in both headers,
  // and as its plain six digits inside the nosso número.
  const std::u16string conv = u"00000000000000123456";
  // Both strings follow the twenty-character rule: 097, the digit (6 for 000123, 0 for 000006),
  // 010 from agency 0101, 5, the agreement and the number.
  const std::u16string nn0 = u"09760105123456000123", nn1 = u"09700105123456000006";
  // Ranges are one-based and inclusive, as in a bank's layout table, and the record is compared
  // whole, so a stray character in a blank area fails too. The date 15032024 and the time 102030
  // are literals, so the test needs a clock held at that moment.
  EXPECT_EQ(l[0], Registro()(1, 3, u"097")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181")(33, 52, conv)(53, 57, u"00101").Brancos(58, 58)(
                      59, 70, u"000000012345")(71, 71, u"6").Brancos(72, 72).A(73, 102, u"EMPRESA TESTE LTDA")
                      .A(103, 132, u"097CENTRALCREDI").Brancos(133, 142)(143, 143, u"1")(144, 151, u"15032024")(
                          152, 157, u"102030")(158, 163, u"000007")(164, 166, u"101").Brancos(167, 222)(
                          223, 225, u"CSP").Brancos(226, 240).Texto());
  // The batch header gives the document fifteen columns, 19 to 33, where the file header has
  // fourteen. The agreement, agency and account therefore sit one column further right than in the
  // record above, which is easy to miss when copying an expectation.
  EXPECT_EQ(l[1], Registro()(1, 3, u"097")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"060").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181")(34, 53, conv)(
                      54, 58, u"00101").Brancos(59, 59)(60, 71, u"000000012345")(72, 72, u"6").Brancos(73, 73)
                      .A(74, 103, u"Empresa Teste Ltda").Brancos(104, 183)(184, 191, u"00000007")(
                          192, 199, u"15032024").Brancos(200, 240).Texto());
  // The document amount has two decimals, 123456, while interest and discount have four, 41000 for
  // 4.10 and 100000 for 10.00. The species NP is written as 12. Columns 221 to 223 hold the
  // protest code 1 and the days between 10 and 20 April, 10.
  EXPECT_EQ(l[2], Registro()(1, 3, u"097")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00001")(14, 14, u"P").Brancos(15, 15)(
                      16, 17, u"01")(18, 22, u"00101").Brancos(23, 23)(24, 35, u"000000012345")(36, 36, u"6")
                      .Brancos(37, 37)(38, 57, nn0)(58, 58, u"1")(59, 59, u"1").Brancos(60, 60)(61, 62, u"22")
                      .A(63, 77, u"NF-1001")(78, 85, u"10042024")(86, 100, u"000000000123456")(101, 105, u"00101")
                      .Brancos(106, 106)(107, 108, u"12")(109, 109, u"A")(110, 117, u"01032024")(118, 118, u"1")(
                          119, 126, u"11042024")(127, 141, u"000000000041000")(142, 142, u"1")(143, 150, u"05042024")(
                          151, 165, u"000000000100000").Brancos(166, 195).A(196, 220, u"SEU-1")(221, 221, u"1")(
                          222, 223, u"10").Brancos(224, 227)(228, 229, u"09").Brancos(230, 240).Texto());
  // The street and the house number share one forty-column field. The CEP is split, 69005 and 040,
  // and the CPF's eleven digits are filled with four zeros to fifteen.
  EXPECT_EQ(l[3], Registro()(1, 3, u"097")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00002")(14, 14, u"Q").Brancos(15, 15)(
                      16, 17, u"01")(18, 18, u"1")(19, 33, u"000012345678909").A(34, 73, u"Joao da Silva")
                      .A(74, 113, u"Rua das Flores 100 ").A(114, 128, u"Centro")(129, 133, u"69005")(134, 136, u"040")
                      .A(137, 151, u"Manaus")(152, 153, u"AM").Brancos(154, 209)(210, 212, u"097")
                      // C032, 9(20): the bank's nosso número whole (written as its last 17 characters and
                      // three blanks before).
                      (213, 232, nn0).Brancos(233, 240).Texto());
  // The second discount with four decimals, as every value or rate of these segments (the manual's
  // V(15), C023).
  EXPECT_EQ(l[4], Registro()(1, 3, u"097")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00003")(14, 14, u"R").Brancos(15, 15)(
                      16, 17, u"01")(18, 18, u"1")(19, 26, u"06042024")(27, 41, u"000000000050000")(42, 42, u"0")
                      .Zeros(43, 65)(66, 66, u"2")(67, 74, u"11042024")(75, 89, u"000000000020000").Brancos(90, 99)
                      .A(100, 139, u"Instrucao um").A(140, 179, u"Instrucao dois").Brancos(180, 240).Texto());
  // The plain title: no interest, discount, fine or protest.
  EXPECT_EQ(l[5].substr(0, 17), u"0970001300004P 01");
  // substr counts from 0 and the record from 1, so offset 37 is column 38, where the nosso número
  // starts in segment P.
  EXPECT_EQ(l[5].substr(37, 20), nn1);
  // DM is the bank's duplicata, 03 (written "DM" before, in a numeric field).
  EXPECT_EQ(l[5].substr(106, 2), u"03");
  // Columns 118 to 165 hold interest and then discount, each a one-digit code, an eight-digit date
  // and a fifteen-digit amount: 1 + 23 twice is 48. Without them the interest code is 3 and the
  // discount code 0.
  EXPECT_EQ(l[5].substr(117, 48), u"3" + Zeros(23) + u"0" + Zeros(23));
  // Columns 221 to 223: code 3 and zero days for a title without a protest date, where the first
  // title has 110.
  EXPECT_EQ(l[5].substr(220, 3), u"300");
  // The record number goes on through the batch and does not restart at each title: the first
  // title takes 1 to 3, the second 4 to 6.
  EXPECT_EQ(l[6].substr(8, 6), u"00005Q");
  EXPECT_EQ(l[7].substr(8, 6), u"00006R");
  // Without a discount or a fine their dates and amounts, D(8) and V(15), are zeros (blanks before).
  EXPECT_EQ(l[7].substr(17, 24), u"0" + Zeros(23));
  // The fine in segment R has the same shape as the discount: code 0 and 23 zeros for the date and
  // the amount.
  EXPECT_EQ(l[7].substr(65, 24), u"0" + Zeros(23));
  // The batch trailer counts its own header and itself: 6 segments + 2 = 8 records. It then gives
  // the 2 titles and their sum in cents, 123456 + 10000 = 133456.
  EXPECT_EQ(l[8], Registro()(1, 3, u"097")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000008")(
                      24, 29, u"000002")(30, 46, u"00000000000133456").Brancos(47, 240).Texto());
  // The file trailer counts one batch and all ten lines, itself included.
  EXPECT_EQ(l[9], Registro()(1, 3, u"097")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(
                      24, 29, u"000010").Brancos(30, 240).Texto());
  // The species code is the record's: the title keeps the host's.
  EXPECT_EQ(Titulo(0).EspecieDoc(), u"NP");
}

TEST_F(ExportsCredisis, Cnab240RemittanceRefusals) {
  ASSERT_EQ(NovoTitulo(Completo()), u"OK");
  // The host cannot choose this issuer; an INI could.
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoPreEmite);
  // The beneficiary's issuer is changed before the layout is defined, and the refusal below shows
  // that defining the layout does not reset it.
  Layout("CNAB240");
  EXPECT_EQ(GerarRemessa(1), u"CrediSIS: a emissão pré-emitida pelo banco não tem código na remessa CNAB 240");
  // A refusal must leave no file behind: a partly written remittance could be sent to the bank as
  // if it were whole.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));

  // An instruction the segment has no room for is refused whole, never cut to its 40 columns.
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  // The first title is dropped so that the next one becomes index 0, which the setters further
  // down rely on.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo longa = Completo();
  // 41 characters for columns 100 to 139, which hold 40: the shortest text that does not fit.
  longa.Instrucao1 = std::string(41, '1');
  ASSERT_EQ(NovoTitulo(longa), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Instrução 1: o valor " + FromUtf8(longa.Instrucao1) +
                                 u" não cabe nas posições 100 a 139 do registro (40 dígitos)");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
  // The refused title stays in the list, so the same one is corrected here and generated again.
  // The second text is exactly 40 characters long, the largest size that must be accepted.
  Titulo(0).SetInstrucao1(u"Instrucao um");
  Titulo(0).SetInstrucao2(std::u16string(40, u'2'));
  EXPECT_EQ(GerarRemessa(1), u"OK");
}

// --- CNAB 400 remittance -------------------------------------------------------------------------

TEST_F(ExportsCredisis, Cnab400RemittanceWholeFile) {
  ASSERT_EQ(NovoTitulo(Completo()), u"OK");
  ASSERT_EQ(NovoTitulo(Simples()), u"OK");
  const auto l = Gerar("CNAB400", 400);
  // Each title takes two records, type 1 with the charge and type 2 with the payer's address and
  // the interest, fine and discounts. With header and trailer that makes 1 + 2 times 2 + 1 = 6.
  ASSERT_EQ(l.size(), 6u);
  // The six-digit agreement goes in 41 to 46 and columns 130 to 136 stay blank; a seven-digit one
  // does the opposite, with zeros in 41 to 46. Dates in this family have a two-digit year, 150324.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 30, u"0101")(31, 31, u"5")(
                      32, 39, u"00012345")(40, 40, u"6")(41, 46, u"123456").A(47, 76, u"EMPRESA TESTE LTDA")
                      .A(77, 94, u"097CENTRALCREDI")(95, 100, u"150324")(101, 107, u"0000007").Brancos(108, 391)(
                          392, 394, u"001")(395, 400, u"000001").Texto());
  // The bank's manual (version 1.1, June 2017) gives 18-21 to the agency, 9(04): agency 0101
  // whole, not its first three digits and the agency digit (agency 0105 to the bank).
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 21, u"0101")(
                      22, 29, u"00012345")(30, 30, u"6").Brancos(31, 56)(57, 76, u"09760105123456000123")(
                      77, 78, u"01")(79, 84, u"010324").Brancos(85, 90)(91, 92, u"01")(93, 93, u"3")(94, 94, u"3")(
                      95, 96, u"12")(97, 97, u"2")(98, 99, u"10")(100, 101, u"01").Brancos(102, 110)
                      .A(111, 120, u"NF-1001")(121, 126, u"100424")(127, 139, u"0000000123456")(140, 145, u"100424")
                      .Brancos(146, 150)(151, 156, u"010324").Brancos(157, 157)(158, 159, u"01")(
                          160, 173, u"00012345678909").A(174, 210, u"JOAO DA SILVA").Brancos(211, 213)
                      // RM.D.25, 9(06): the house number zero-filled (blank-filled before).
                      .A(214, 238, u"JOAO DA SILVA").A(239, 273, u"RUA DAS FLORES")(274, 279, u"000100")
                      .A(280, 304, u"CENTRO").A(305, 329, u"MANAUS")(330, 331, u"AM")(332, 339, u"69005040")
                      .Brancos(340, 350).Brancos(351, 393).Brancos(394, 394)(395, 400, u"000002").Texto());
  // Protest in 97-101 (RM.D.14, RM.D.15, RM.D.36): calendar days "2", ten of them, through the
  // notary "01". The first discount at 329-341 with four decimals (the manual's VD(13)); interest
  // and fine from the day after the due date: "2" and no grace days.
  EXPECT_EQ(l[2], Registro()(1, 1, u"2")(2, 3, u"01")(4, 17, u"00012345678909")(18, 57, PadLeft(u"JOAO DA SILVA", 40))(
                      58, 92, PadLeft(u"RUA DAS FLORES", 35))(93, 98, u"000100").Brancos(99, 123)(
                      124, 148, Zeros(19) + u"CENTRO")(149, 173, Zeros(19) + u"MANAUS")(174, 175, u"AM")(
                      176, 183, u"69005040").Brancos(184, 284)(
                      285, 299, u"000000000041000")(300, 300, u"F")(301, 303, u"200")(
                      304, 318, u"000000000020000")(319, 319, u"P")(320, 322, u"200")
                      // The first discount: its date, its amount and "F" for an amount.
                      (323, 328, u"050424")(329, 341, u"0000000100000")(342, 342, u"F")
                      // No second or third discount: the numeric date and amount zeros, "I" (Isento).
                      .Zeros(343, 361)(362, 362, u"I").Zeros(363, 381)(382, 382, u"I").Brancos(383, 394)(
                      395, 400, u"000003").Texto());
  // The plain title has no discount: zeros and "I", where blanks stood in numeric fields.
  const std::u16string semDesconto = Zeros(19) + u"I";
  // Columns 323 to 394: three discounts of twenty characters each, six of date, thirteen of amount
  // and the letter, and then twelve blanks: 60 + 12 = 72.
  EXPECT_EQ(l[4].substr(322, 72), semDesconto + semDesconto + semDesconto + Brancos(12));
  // The plain title: neither protest nor negative listing ("03"); no interest nor fine ("I").
  EXPECT_EQ(l[3].substr(56, 20), u"09700105123456000006");
  // Columns 95 to 101: species 03 for DM, three blanks where the protest code and its days would
  // be, and 03 at the end. The first title has 12, 2, 10 and 01 in the same columns.
  EXPECT_EQ(l[3].substr(94, 7), u"03   03");
  EXPECT_EQ(l[3].substr(394, 6), u"000004");
  // Columns 185 to 283 are the message area, blank because neither title carries a message.
  EXPECT_EQ(l[4].substr(184, 99), Brancos(99));
  EXPECT_EQ(l[4].substr(284, 38), Zeros(15) + u"I200" + Zeros(15) + u"I200");
  EXPECT_EQ(l[4].substr(394, 6), u"000005");
  // The sequence number in the last six columns runs over all records, so the trailer's 6 is also
  // the number of lines in the file.
  EXPECT_EQ(l[5], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000006").Texto());
}

// RM.D.25 and RM.DO.6 hold the house number in six digits: one with anything else stays whole
// beside the street and the field says none, where "20A" went as "20A   " into a numeric field and
// the optional record dropped its letter.
TEST_F(ExportsCredisis, Cnab400HouseNumberWithALetterStaysWithTheStreet) {
  Host::Titulo t = Completo();
  t.SacadoNumero = "20A";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto l = Gerar("CNAB400", 400);
  // Columns 239 to 279: the street's 35 columns and the number's 6. Both are compared in one piece
  // so that the letter is shown to have moved into the street and not been lost.
  EXPECT_EQ(l[1].substr(238, 41), PadRight(u"RUA DAS FLORES 20A", 35) + u"000000");
  // The second record holds the same pair at columns 58 to 98, but with the street aligned to the
  // right, hence PadLeft and not PadRight.
  EXPECT_EQ(l[2].substr(57, 41), PadLeft(u"RUA DAS FLORES 20A", 35) + u"000000");
}

TEST_F(ExportsCredisis, Cnab400LongAgreement) {
  // Seven digits are what selects the long shape: the detail starts with 7 instead of 1 and the
  // header carries the agreement in 130 to 136.
  beneficiario.Convenio = "1234567";
  ASSERT_EQ(DefineCedente(), u"OK");
  ASSERT_EQ(NovoTitulo(Completo()), u"OK");
  const auto l = Gerar("CNAB400", 400);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 30, u"0101")(31, 31, u"5")(
                      32, 39, u"00012345")(40, 40, u"6")(41, 46, u"000000").A(47, 76, u"EMPRESA TESTE LTDA")
                      .A(77, 94, u"097CENTRALCREDI")(95, 100, u"150324")(101, 107, u"0000007").Brancos(108, 129)(
                          130, 136, u"1234567").Brancos(137, 391)(392, 394, u"001")(395, 400, u"000001").Texto());
  EXPECT_EQ(l[1].substr(0, 1), u"7");
  // The agreement inside the nosso número stays at its first six digits, 123456, so these twenty
  // characters and their digit are the same as with the short agreement.
  EXPECT_EQ(l[1].substr(56, 22), u"09760105123456000123" u"01");
  EXPECT_EQ(l[1].substr(394, 6), u"000002");
}

// The protest goes in 97-101 whatever the title's instructions say, and 185-283 carries the text the
// boleto prints (RM.DO.12), the message's first line.
TEST_F(ExportsCredisis, Cnab400ProtestAndMessage) {
  struct Caso {
    const char* protesto;
    const char* instrucao1;
    // The five characters expected in columns 97 to 101: one for the kind of days, two for their
    // number and two for the protest itself.
    const char16_t* campos;
  };
  // The due date is 10 April. A protest on 14 April gives 2, 04 and 01; one on 20 April gives 2,
  // 10 and 01; the zero date gives three blanks and 03. The instruction differs between rows with
  // the same result, which shows that it plays no part.
  const Caso casos[] = {
      {"30/12/1899", "", u"   03"}, {"14/04/2024", "", u"20401"}, {"14/04/2024", "06", u"20401"},
      {"20/04/2024", "03", u"21001"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.protesto) + "/" + c.instrucao1);
    // Each pass starts from an empty list. Without this the titles would pile up and the four-line
    // count and the fixed indexes below would fail from the second case on.
    ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    Host::Titulo t = Completo();
    t.DataProtesto = c.protesto;
    t.Instrucao1 = c.instrucao1;
    t.Mensagem = "NAO RECEBER APOS 30 DIAS";
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto l = Gerar("CNAB400", 400);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1].substr(96, 5), c.campos);
    // The message is 24 characters long, so the rest of the 99 columns must be blank.
    EXPECT_EQ(l[2].substr(184, 99), PadRight(u"NAO RECEBER APOS 30 DIAS", 99));
  }
}

TEST_F(ExportsCredisis, Cnab400RemittanceRefusals) {
  Host::Titulo t = Completo();
  t.Carteira = "A";
  // The wallet and the CEP are refused when the title is registered, before any layout is chosen
  // or file written, which is why this test does not generate a remittance.
  EXPECT_EQ(NovoTitulo(t),
            u"Carteira (pCarteira): o valor A tem letras e não pode ser gravado no código de barras, que só aceita "
            u"dígitos");
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo cep = Completo();
  // Nine digits, one more than a CEP has. The message quotes the value as the host gave it.
  cep.SacadoCEP = "690050401";
  EXPECT_EQ(NovoTitulo(cep), u"CEP do sacado (pSacadoCEP) \"690050401\" inválido: o CEP tem 8 dígitos (01310-100)");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
}

// --- CNAB 240 return -----------------------------------------------------------------------------

std::u16string Cabecalho240(const char16_t* banco = u"097", const char16_t* documento = u"11222333000181") {
  // Em places a text at a one-based column. Agency 0202 and account 54321 differ from the
  // fixture's 0101 and 12345 on purpose, so a test can tell whether the beneficiary was taken from
  // the file or kept.
  return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, u"2").Em(19, documento).Em(33, u"000123456")
      .Em(53, u"00202").Em(58, u"7").Em(59, u"000000054321").Em(71, u"8").Em(73, u"COOPERATIVA DO ARQUIVO")
      .Em(143, u"2").Em(144, u"20032024").Em(158, u"000042");
}

TEST_F(ExportsCredisis, Cnab240ReturnThroughTheExports) {
  // The occurrence code is in columns 16 and 17. The reasons from column 214 are two-character
  // slots, here 03, an empty one and 31; the empty one must be skipped and the one after it still
  // read.
  const std::u16string t1 = Linha(240).Em(1, u"0970001300001T 06").Em(38, u"09760105123456000123").Em(58, u"1")
      .Em(59, u"NF-1001").Em(74, u"10042024").Em(82, u"000000000123456").Em(106, u"SEU-1")
      .Em(199, u"000000000000250").Em(214, u"03  31");
  // Segment U belongs to the T before it and adds the amounts and dates to the same title. The
  // values are in cents and all different, so two fields swapped by the reader would show.
  const std::u16string u1 = Linha(240).Em(1, u"0970001300002U 06").Em(18, u"000000000000410")
      .Em(33, u"000000000001000").Em(48, u"000000000000500").Em(63, u"000000000000012").Em(78, u"000000000124016")
      .Em(108, u"000000000000033").Em(123, u"000000000000044").Em(138, u"11042024").Em(146, u"12042024");
  const std::u16string t2 = Linha(240).Em(1, u"0970001300003T 03").Em(38, u"09700105123456000006").Em(58, u"2")
      .Em(214, u"08");
  // A detail with a code the table does not know and little else filled. Columns 52 to 57 are the
  // last six of the twenty-character nosso número, the part the title keeps.
  const std::u16string t3 = Linha(240).Em(1, u"0970001300004T 77").Em(52, u"000031");
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // No trailer: the file is read up to its last detail.
  ASSERT_EQ(LerRetorno(Grava("r240.ret", {Cabecalho240(), t1, u1, t2, t3})), u"OK|3");
  // Three titles from four details: the U segment completes the first title and does not open
  // another.
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  TZuvoTitulo& a = Titulo(0);
  // Seu número comes back with its trailing blanks, 25 characters as in the file, so comparing it
  // with a trimmed text would fail.
  EXPECT_EQ(a.SeuNumero(), A(u"SEU-1", 25));
  // The file has a single digit, 1, in column 58; the title holds the two-character form.
  EXPECT_EQ(a.Carteira(), u"01");
  EXPECT_EQ(a.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(a.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(a.ValorMoraJuros(), Currency::FromCents(410));
  EXPECT_EQ(a.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(a.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(a.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(a.ValorRecebido(), Currency::FromCents(124016));
  EXPECT_EQ(a.ValorOutrasDespesas(), Currency::FromCents(33));
  EXPECT_EQ(a.ValorOutrosCreditos(), Currency::FromCents(44));
  EXPECT_EQ(a.DataOcorrencia(), EncodeDate(2024, 4, 11));
  EXPECT_EQ(a.DataCredito(), EncodeDate(2024, 4, 12));
  // C047-C: how a settlement (06) was paid.
  EXPECT_EQ(a.MotivoRejeicaoComando().Text(), u"03\r\n31\r\n");
  EXPECT_EQ(a.DescricaoMotivoRejeicaoComando().Text(),
            u"03-Liquidação no Guichê de Caixa\r\n31-Liquidação em banco correspondente\r\n");
  auto d = Dados(0);
  EXPECT_EQ(d[1], u"000123");
  EXPECT_EQ(d[2], u"NF-1001");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06 – Liquidação");
  EXPECT_EQ(d[12], u"06");
  // A blank document number takes the nosso número.
  d = Dados(1);
  EXPECT_EQ(d[2], u"000006");
  // The export names only a few kinds.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(d[11], u"03 – Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"Nosso numero invalido\r\n");
  // An unknown code keeps its own code.
  d = Dados(2);
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(Titulo(2).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(d[11], u"77-Outras Ocorrências");
  EXPECT_EQ(d[12], u"77");
  EXPECT_TRUE(Titulo(2).MotivoRejeicaoComando().Text().empty());
  // The beneficiary is not taken from the file.
  EXPECT_EQ(b.Cedente().Agencia(), u"0101");
}

TEST_F(ExportsCredisis, Cnab240ReturnTakesTheBeneficiaryAndRefusesOthers) {
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // A beneficiary with a CPF: the kind is set before the document is checked.
  std::u16string cpf = Cabecalho240(u"097", u"00012345678909");
  // Column 18 holds the kind of document; as a string index, which starts at 0, it is 17. The 1
  // replaces the 2 that the helper writes for a CNPJ.
  cpf[17] = u'1';
  // A header and a trailer with no detail between them are a valid file: the result is OK with
  // zero titles, and the beneficiary is still taken from the header.
  ASSERT_EQ(LerRetorno(Grava("cpf.ret", {cpf, Linha(240).Em(1, u"09799999")})), u"OK|0");
  TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  // The header has fourteen digits and a CPF eleven, so the leading zeros must be dropped.
  // OnlyNumber removes any punctuation from the stored value before the comparison.
  EXPECT_EQ(OnlyNumber(c.CNPJCPF()), u"12345678909");
  EXPECT_EQ(c.NomeCedente(), u"COOPERATIVA DO ARQUIVO");
  EXPECT_EQ(c.Convenio(), u"123456");
  // The five-column 00202 of the file becomes the four-digit agency, while the account below keeps
  // its twelve digits.
  EXPECT_EQ(c.Agencia(), u"0202");
  EXPECT_EQ(c.AgenciaDigito(), u"7");
  EXPECT_EQ(c.Conta(), u"000000054321");
  EXPECT_EQ(c.ContaDigito(), u"8");

  // This part depends on the one before it. The beneficiary now holds the CPF read from the first
  // file, so with the option off a header with the CNPJ belongs to somebody else and is refused.
  opcoes.LeCedenteRetorno = "False";
  opcoes.NomeArqRetorno = "outro.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(LerRetorno(Grava("outro.ret", {Cabecalho240(u"097", u"11222333000181")})),
            u"CNPJ\\CPF do arquivo inválido");
  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList linhas;
  // The layout is called directly with a header of bank 001, so that the answer comes from its own
  // check of the first three columns.
  linhas.Add(Cabecalho240(u"001"));
  EXPECT_EQ(Erro([&] { Credisis().LerRetorno240(linhas); }), u"outro.retnãoé um arquivo de retorno do CrediSIS");
}

// --- CNAB 400 returns ----------------------------------------------------------------------------

std::u16string Cabecalho400(const char16_t* banco = u"097") {
  // The header has a file number, 0000042 at 101, and a seven-digit agreement at 150. The short
  // and the long reading treat them differently, which the two tests that share this helper show.
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"0101").Em(30, u"1").Em(31, u"5").Em(32, u"00012345")
      .Em(40, u"6").Em(47, u"COOPERATIVA DO ARQUIVO").Em(77, banco).Em(95, u"200324").Em(101, u"0000042")
      .Em(150, u"7654321");
}

TEST_F(ExportsCredisis, Cnab400ReturnShortAgreement) {
  // Seu número 31-50, agreement and nosso número inside the bank's 20 characters, occurrence
  // 77-78, occurrence date 79-84, document 85-94, wallet 107-108, amounts, payer.
  const std::u16string d1 = Linha(400).Em(1, u"1").Em(31, u"SEU-CURTO").Em(57, u"09760105654321000123")
      .Em(77, u"02").Em(79, u"110424").Em(85, u"0000000099").Em(107, u"17").Em(147, u"100424")
      .Em(153, u"0000000123456").Em(166, u"0000000012").Em(176, u"120424").Em(182, u"0000250")
      .Em(228, u"0000000000500").Em(241, u"0000000001000").Em(254, u"0000000124016").Em(267, u"0000000000410")
      .Em(280, u"0000000000044").Em(338, u"01").Em(340, u"00012345678909").Em(354, u"JOAO DA SILVA");
  // A second type 1 detail with only the number, the operation and the wallet; its blank dates and
  // amounts must not stop the reading.
  const std::u16string d2 = Linha(400).Em(1, u"1").Em(71, u"000006").Em(77, u"06").Em(107, u"01");
  // A type 7 detail is not a title under a six-digit agreement. It is placed between the two valid
  // ones so that a reader that stopped at it, instead of passing over it, would return one title
  // and not two.
  const std::u16string d3 = Linha(400).Em(1, u"7").Em(71, u"000007").Em(77, u"06");
  ASSERT_EQ(LerRetorno(Grava("r400.ret", {Cabecalho400(), d1, d3, d2, Linha(400).Em(1, u"9")})), u"OK|2");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.NumeroArquivo(), 99);  // the short shape's file number is read from the first detail
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  TZuvoTitulo& a = Titulo(0);
  EXPECT_EQ(a.SeuNumero(), A(u"SEU-CURTO", 20));
  // The document comes from columns 85 to 94. It is the only 99 in the file, so the file number
  // checked above is not the 42 of the header.
  EXPECT_EQ(a.NumeroDocumento(), u"0000000099");
  EXPECT_EQ(a.Carteira(), u"17");
  EXPECT_EQ(a.NossoNumero(), u"000123");
  EXPECT_EQ(a.DataOcorrencia(), EncodeDate(2024, 4, 11));
  // In the short shape the occurrence date also fills the write-off date; in the long one the
  // write-off date stays at zero.
  EXPECT_EQ(a.DataBaixa(), EncodeDate(2024, 4, 11));
  EXPECT_EQ(a.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(a.ValorDocumento(), Currency::FromCents(123456));
  // The bank's 166-175 are its tariff, the collection expenses; its detail carries no IOF.
  EXPECT_EQ(a.ValorIOF(), Currency());
  EXPECT_EQ(a.DataCredito(), EncodeDate(2024, 4, 12));
  // The detail has 12 at column 166 and 250 at column 182, and the first of them is the expected
  // expense.
  EXPECT_EQ(a.ValorDespesaCobranca(), Currency::FromCents(12));
  EXPECT_EQ(a.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(a.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(a.ValorRecebido(), Currency::FromCents(124016));
  EXPECT_EQ(a.ValorMoraJuros(), Currency::FromCents(410));
  // The 44 cents at column 280 are expected in this field and in the other expenses too: in the
  // short shape one column group feeds both.
  EXPECT_EQ(a.ValorOutrosCreditos(), Currency::FromCents(44));
  EXPECT_EQ(a.ValorOutrasDespesas(), Currency::FromCents(44));
  EXPECT_EQ(a.Sacado().NomeSacado(), PadRight(u"JOAO DA SILVA", 40));
  EXPECT_EQ(a.Sacado().CNPJCPF(), u"00012345678909");
  EXPECT_EQ(a.Sacado().Pessoa(), TZuvoPessoa::pFisica);
  // The settlement code has one digit here, while its description has two; the long shape gives
  // "02" for the same settlement.
  EXPECT_EQ(a.CodigoLiquidacao(), u"2");
  EXPECT_EQ(a.CodigoLiquidacaoDescricao(), u"02-Liquidação");
  EXPECT_TRUE(a.MotivoRejeicaoComando().Text().empty());
  auto d = Dados(0);
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"02-Liquidação");
  // Operation 06 is a rejected inclusion: no payment, and no settlement code.
  d = Dados(1);
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"06-Inclusão do Boleto Rejeitado");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(Titulo(1).CodigoLiquidacao(), u"");
  EXPECT_EQ(Titulo(1).Carteira(), u"01");
  EXPECT_EQ(Credisis().TamanhoMaximoNossoNum(), 6);
  EXPECT_EQ(b.Cedente().Agencia(), u"0101");
}

// The operation codes of the bank's manual (its table of the detail's operation code), each read
// through the exports: the kind field 10 names, the bank's words and the code. Only 02 is a
// settlement; 06 is an inclusion the bank rejected. A code the table does not have keeps its own.
TEST_F(ExportsCredisis, Cnab400OperationCodesOfTheBanksManual) {
  struct Operacao {
    const char16_t* codigo;
    // The export names only some kinds and answers "0" for the others, so this column alone cannot
    // tell a write-off from a refusal. That is why the kind itself is checked as well.
    const char16_t* campo10;
    const char16_t* descricao;
    TZuvoTipoOcorrencia tipo;
  };
  const Operacao manual[] = {
      {u"01", u"toRetornoRegistroConfirmado", u"01-Inclusão de boleto Confirmada", toRetornoRegistroConfirmado},
      {u"02", u"toRetornoLiquidado", u"02-Liquidação", toRetornoLiquidado},
      {u"03", u"0", u"03-Baixa manual", toRetornoBaixaManualConfirmada},
      {u"04", u"0", u"04-Cancelamento do título", toRetornoBaixado},
      {u"05", u"0", u"05-Boleto Descontado na Cooperativa", toRetornoBaixaTransferenciaParaDesconto},
      {u"06", u"0", u"06-Inclusão do Boleto Rejeitado", toRetornoRegistroRecusado},
      {u"07", u"0", u"07-Confirmação da Alteração", toRetornoDadosAlterados},
      {u"08", u"0", u"08-Alteração Rejeitada", toRetornoAlteracaoDadosRejeitados},
      {u"09", u"0", u"09-Outras Ocorrências", toRetornoOutrasOcorrencias},
      {u"12", u"0", u"12-Outras Ocorrências", toRetornoOutrasOcorrencias},
  };
  // The file is built from the table, one detail for each row in the same order, so title i
  // answers to row i. The expected count, ten, is taken from the table's size and follows it when
  // rows are added.
  std::vector<std::u16string> arquivo{Cabecalho400()};
  for (const Operacao& o : manual)
    arquivo.push_back(Linha(400).Em(1, u"1").Em(71, u"000006").Em(77, o.codigo).Em(254, u"0000000012345"));
  arquivo.push_back(Linha(400).Em(1, u"9"));
  ASSERT_EQ(LerRetorno(Grava("operacoes.ret", arquivo)), u"OK|" + IntToStr(static_cast<int>(std::size(manual))));
  for (size_t i = 0; i < std::size(manual); ++i) {
    const Operacao& o = manual[i];
    const auto d = Dados(static_cast<int>(i));
    SCOPED_TRACE(ToUtf8(o.codigo));
    EXPECT_EQ(d[10], o.campo10);
    EXPECT_EQ(d[11], o.descricao);
    EXPECT_EQ(d[12], o.codigo);
    EXPECT_EQ(Titulo(static_cast<int>(i)).OcorrenciaOriginal().Tipo(), o.tipo);
    // The settlement flag must agree with the kind: true for operation 02 and false for the other
    // nine rows.
    EXPECT_EQ(Titulo(static_cast<int>(i)).OcorrenciaOriginal().Liquidacao(), o.tipo == toRetornoLiquidado);
  }
}

TEST_F(ExportsCredisis, Cnab400ReturnLongAgreement) {
  // The agreement registered before the reading decides the shape. With seven digits the
  // occurrence is read at 109 and not 77, and the file number comes from the header.
  beneficiario.Convenio = "7654321";
  ASSERT_EQ(DefineCedente(), u"OK");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Seu número is written with 26 characters for a field of 25, so its last one, the 5, falls in
  // column 56 and must not be read. The amounts all differ, so each can be traced back to its
  // column.
  const std::u16string d1 = Linha(400).Em(1, u"7").Em(31, u"SEU-LONGO-0000000000000025").Em(71, u"0000001234")
      .Em(87, u"08").Em(107, u"02").Em(109, u"07").Em(111, u"110424").Em(117, u"DOC-77").Em(147, u"100424")
      .Em(153, u"0000000123456").Em(176, u"120424").Em(182, u"0000250").Em(189, u"0000000000033")
      .Em(215, u"0000000000012").Em(228, u"0000000000500").Em(241, u"0000000001000").Em(254, u"0000000124016")
      .Em(267, u"0000000000410").Em(280, u"0000000000044");
  // A type 1 detail is read in the long shape too. Its credit date of six zeros must become no
  // date instead of an error.
  const std::u16string d2 = Linha(400).Em(1, u"1").Em(71, u"0000000006").Em(109, u"02").Em(176, u"000000");
  // Type 5 is not a title, so three details give two titles, and index 1 below is the record with
  // number 6.
  const std::u16string d3 = Linha(400).Em(1, u"5").Em(71, u"0000000007").Em(109, u"06");
  ASSERT_EQ(LerRetorno(Grava("r400.ret", {Cabecalho400(), d1, d3, d2})), u"OK|2");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.NumeroArquivo(), 42);
  TZuvoCedente& c = b.Cedente();
  EXPECT_EQ(c.NomeCedente(), u"COOPERATIVA DO ARQUIVO");
  EXPECT_EQ(c.AgenciaDigito(), u"5");
  // The header's eight digits are filled to twelve, the size this bank's account has in the
  // library.
  EXPECT_EQ(c.Conta(), u"000000012345");
  EXPECT_EQ(c.ContaDigito(), u"6");
  EXPECT_EQ(c.CodigoCedente(), u"7654321");
  EXPECT_EQ(c.Convenio(), u"7654321");
  TZuvoTitulo& a = Titulo(0);
  EXPECT_EQ(a.SeuNumero(), u"SEU-LONGO-000000000000002");
  EXPECT_EQ(a.NumeroDocumento(), u"DOC-77");
  // The ten digits of the file are filled to twenty in this shape, where the short one gives a
  // six-digit number.
  EXPECT_EQ(a.NossoNumero(), u"00000000000000001234");
  EXPECT_EQ(a.Carteira(), u"02");
  EXPECT_EQ(a.DataOcorrencia(), EncodeDate(2024, 4, 11));
  EXPECT_EQ(a.DataBaixa(), 0);
  EXPECT_EQ(a.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(a.ValorOutrasDespesas(), Currency::FromCents(33));
  EXPECT_EQ(a.ValorOutrosCreditos(), Currency::FromCents(44));
  EXPECT_EQ(a.ValorRecebido(), Currency::FromCents(124016));
  EXPECT_EQ(a.DataCredito(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(a.OcorrenciaOriginal().Tipo(), toRetornoDadosAlterados);
  // Reason 08 is kept although there is no text for it under this kind. The description gets an
  // empty line, so the two lists keep the same number of lines and can be read side by side.
  EXPECT_EQ(a.MotivoRejeicaoComando().Text(), u"08\r\n");
  EXPECT_EQ(a.DescricaoMotivoRejeicaoComando().Text(), u"\r\n");
  TZuvoTitulo& z = Titulo(1);
  EXPECT_EQ(z.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(z.CodigoLiquidacao(), u"02");
  EXPECT_EQ(z.CodigoLiquidacaoDescricao(), u"02-Liquidação");
  EXPECT_EQ(z.DataCredito(), 0);
  // Back to six digits once the file is read: new titles are numbered as before.
  EXPECT_EQ(Credisis().TamanhoMaximoNossoNum(), 6);
}

TEST_F(ExportsCredisis, Cnab400ReturnFailures) {
  opcoes.NomeArqRetorno = "outro.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList outro;
  outro.Add(Cabecalho400(u"001"));
  EXPECT_EQ(Erro([&] { Credisis().LerRetorno400(outro); }), u"outro.retnão é um arquivo de retorno do CrediSIS");
  // The reading must restore the six-digit limit on its failure path as well; a limit left changed
  // would alter how the next titles are numbered and checked.
  EXPECT_EQ(Credisis().TamanhoMaximoNossoNum(), 6);

  // Another beneficiary's account, in the long shape: the reading stops and the layout's own
  // nosso-número size is back.
  beneficiario.Convenio = "7654321";
  ASSERT_EQ(DefineCedente(), u"OK");
  std::u16string conta = Cabecalho400();
  // Index 31 is column 32, where the eight-digit account starts. Agency, digits and bank stay
  // right, so the account alone causes the refusal.
  conta.replace(31, 8, u"00099999");
  EXPECT_EQ(LerRetorno(Grava("conta.ret", {conta, Linha(400).Em(1, u"7").Em(71, u"0000000001")})),
            u"Agencia: 0101 \\ Conta: 00099999 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Credisis().TamanhoMaximoNossoNum(), 6);
}

// --- Code tables ---------------------------------------------------------------------------------

struct LinhaTipo {
  int codigo;
  TZuvoTipoOcorrencia tipo;
};

// The code alone is not enough to find the kind: 6 is a settlement in the CNAB 240 and a refused
// entry in the CNAB 400, and 3 is a refused entry in one and a manual write-off in the other. The
// layout must therefore be set before each table is walked.
TEST_F(ExportsCredisis, CodeToKindRowByRow) {
  // C044 whole; the codes the layout's older table had besides are other occurrences.
  const LinhaTipo c240[] = {
      {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
      {9, toRetornoBaixaAutomatica}, {64, toRetornoDadosAlterados}, {65, toRetornoBaixaTransferenciaParaDesconto},
      {66, toRetornoBaixado}, {67, toRetornoAlteracaoOutrosDadosRejeitada}, {4, toRetornoOutrasOcorrencias},
      {11, toRetornoOutrasOcorrencias}, {17, toRetornoOutrasOcorrencias}, {26, toRetornoOutrasOcorrencias},
      {28, toRetornoOutrasOcorrencias}, {50, toRetornoOutrasOcorrencias}, {7, toRetornoOutrasOcorrencias},
      {99, toRetornoOutrasOcorrencias},
  };
  // The operation codes of the bank's CNAB 400 manual, and codes it does not have.
  const LinhaTipo c400[] = {
      {1, toRetornoRegistroConfirmado}, {2, toRetornoLiquidado}, {3, toRetornoBaixaManualConfirmada},
      {4, toRetornoBaixado}, {5, toRetornoBaixaTransferenciaParaDesconto}, {6, toRetornoRegistroRecusado},
      {7, toRetornoDadosAlterados}, {8, toRetornoAlteracaoDadosRejeitados}, {9, toRetornoOutrasOcorrencias},
      {12, toRetornoOutrasOcorrencias}, {15, toRetornoOutrasOcorrencias}, {46, toRetornoOutrasOcorrencias},
  };
  Layout("CNAB240");
  for (const LinhaTipo& l : c240) EXPECT_EQ(Credisis().CodOcorrenciaToTipo(l.codigo), l.tipo) << "240: " << l.codigo;
  Layout("CNAB400");
  for (const LinhaTipo& l : c400) EXPECT_EQ(Credisis().CodOcorrenciaToTipo(l.codigo), l.tipo) << "400: " << l.codigo;
}

struct LinhaCodigo {
  TZuvoTipoOcorrencia tipo;
  // An empty code and an empty description are an expected result, not a gap in the table: they
  // are the answer for a kind that the chosen layout does not have.
  const char16_t* codigo;
  const char16_t* descricao;
};

// The reverse direction of the test above. Both values depend on the layout as well:
// toRetornoBaixado is 66 in the CNAB 240 and 04 in the CNAB 400, and the separators differ, a
// spaced dash in one and a plain hyphen in the other.
TEST_F(ExportsCredisis, KindToCodeAndDescriptionRowByRow) {
  const LinhaCodigo c240[] = {
      {toRetornoRegistroConfirmado, u"02", u"02 – Entrada confirmada"},
      {toRetornoRegistroRecusado, u"03", u"03 – Entrada Rejeitada"},
      {toRetornoLiquidado, u"06", u"06 – Liquidação"},
      {toRetornoBaixaAutomatica, u"09", u"09 – Baixa"},
      {toRetornoDadosAlterados, u"64", u"64 – Confirmação da Alteração"},
      {toRetornoBaixaTransferenciaParaDesconto, u"65", u"65 – Boleto Descontado na Cooperativa"},
      {toRetornoBaixado, u"66", u"66 – Cancelamento"},
      {toRetornoAlteracaoOutrosDadosRejeitada, u"67", u"67 – Alteração Rejeitada"},
      // A kind C044 does not have has no code and no text.
      {toRetornoTituloEmSer, u"", u""},
      {toRetornoDebitoTarifas, u"", u""},
      {toRetornoBaixaSolicitada, u"", u""},
  };
  const LinhaCodigo c400[] = {
      {toRetornoRegistroConfirmado, u"01", u"01-Inclusão de boleto Confirmada"},
      {toRetornoLiquidado, u"02", u"02-Liquidação"},
      {toRetornoBaixaManualConfirmada, u"03", u"03-Baixa manual"},
      {toRetornoBaixado, u"04", u"04-Cancelamento do título"},
      {toRetornoBaixaTransferenciaParaDesconto, u"05", u"05-Boleto Descontado na Cooperativa"},
      {toRetornoRegistroRecusado, u"06", u"06-Inclusão do Boleto Rejeitado"},
      {toRetornoDadosAlterados, u"07", u"07-Confirmação da Alteração"},
      {toRetornoAlteracaoDadosRejeitados, u"08", u"08-Alteração Rejeitada"},
      // A kind the bank's table does not have has no code and no text.
      {toRetornoLiquidadoEmCartorio, u"", u""},
  };
  Layout("CNAB240");
  for (const LinhaCodigo& l : c240) {
    SCOPED_TRACE(ToUtf8(EnumName(l.tipo)));
    EXPECT_EQ(Credisis().TipoOcorrenciaToCod(l.tipo), l.codigo);
    EXPECT_EQ(Credisis().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
  }
  Layout("CNAB400");
  for (const LinhaCodigo& l : c400) {
    SCOPED_TRACE(ToUtf8(EnumName(l.tipo)));
    EXPECT_EQ(Credisis().TipoOcorrenciaToCod(l.tipo), l.codigo);
    EXPECT_EQ(Credisis().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
  }
  // The CNAB 400 texts Banco da Amazônia's files, read in this bank's frame, still answer.
  const std::pair<int, const char16_t*> amazonia[] = {
      {7, u"07-Liquidação por Conta"}, {9, u"09-Baixa de Título"}, {3, u"03-Comando recusado"}};
  // This free function is a table apart from the member tested above: for 7 in the CNAB 400 it
  // answers a settlement by account, where the bank's own table has the confirmation of a change.
  for (const auto& [codigo, texto] : amazonia) EXPECT_EQ(credisis::DescricaoOcorrencia(false, codigo), texto);
  // A code without a text gives an empty string, in either family: 4 is missing from the CNAB 400
  // texts and 7 from the CNAB 240 ones.
  EXPECT_EQ(credisis::DescricaoOcorrencia(false, 4), u"");
  EXPECT_EQ(credisis::DescricaoOcorrencia(true, 7), u"");
}

TEST_F(ExportsCredisis, ReasonTexts) {
  // A reason has a meaning only together with the layout and the kind. Code 14 of an automatic
  // write-off is a sending to the notary in the CNAB 240 and a protest in the CNAB 400, so the
  // lookup needs all three values.
  struct Motivo {
    bool c240;
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  };
  // Texts are compared character by character, so accents, dash styles and the presence or lack of
  // a code prefix are part of the expectation. The refused-entry texts of the CNAB 240, for
  // instance, have no number in front.
  const Motivo motivos[] = {
      // CNAB 240: C047 B and C, the tariff and the way of an entry, a settlement, a write-off and a
      // cancellation.
      {true, toRetornoRegistroConfirmado, 21, u"21-Tarifa de Emissão de Boletos"},
      {true, toRetornoLiquidado, 3, u"03-Liquidação no Guichê de Caixa"},
      {true, toRetornoLiquidado, 6, u"06-Liquidação Por Meio Eletrônico (DDA)"},
      {true, toRetornoLiquidado, 8, u"08-Liquidação Em Cartório"},
      {true, toRetornoLiquidado, 22, u"22-Tarifa Liquidação Interna"},
      {true, toRetornoLiquidado, 23, u"23-Tarifa Liquidação Externa"},
      {true, toRetornoLiquidado, 31, u"31-Liquidação em banco correspondente"},
      {true, toRetornoLiquidado, 32, u"32-Liquidação Terminal de Autoatendimento"},
      {true, toRetornoLiquidado, 33, u"33-Liquidação na Internet (Home banking)"},
      {true, toRetornoLiquidado, 37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
      {true, toRetornoBaixaAutomatica, 9, u"09-Comandada Banco"},
      {true, toRetornoBaixaAutomatica, 10, u"10-Comandada Cliente por Arquivo"},
      {true, toRetornoBaixaAutomatica, 11, u"11-Comandada Cliente pelo Site"},
      {true, toRetornoBaixaAutomatica, 12, u"12-Decurso Prazo – Cliente"},
      {true, toRetornoBaixaAutomatica, 13, u"13-Decurso Prazo – Banco"},
      {true, toRetornoBaixaAutomatica, 14, u"14-Por Envio ao Cartório"},
      {true, toRetornoBaixaAutomatica, 24, u"24-Tarifa Baixa Manual"},
      {true, toRetornoBaixado, 9, u"09-Comandada Banco"},
      {true, toRetornoBaixado, 10, u"10-Comandada Cliente por Arquivo"},
      {true, toRetornoBaixado, 11, u"11-Comandada Cliente pelo Site"},
      {true, toRetornoBaixado, 12, u"12-Por Decurso Prazo – Cliente"},
      {true, toRetornoBaixado, 13, u"13-Por Decurso Prazo - Banco"},
      {true, toRetornoBaixado, 25, u"25-Tarifa Cancelamento"},
      // Another code of those kinds, or one of another kind, has no text; the channel list the layout
      // once took is not the bank's.
      {true, toRetornoLiquidado, 1, u""},
      {true, toRetornoLiquidado, 24, u""},
      {true, toRetornoBaixaAutomatica, 5, u""},
      {true, toRetornoBaixado, 14, u""},
      {true, toRetornoRegistroConfirmado, 0, u""},
      {true, toRetornoRegistroConfirmado, 16, u""},
      // Kinds the bank's CNAB 240 table has not: the texts the layout has kept for them.
      {true, toRetornoLiquidadoSemRegistro, 3, u"No proprio banco"},
      {true, toRetornoDebitoTarifas, 1, u"01-Tarifa de Extrato de Posição"},
      {true, toRetornoDebitoTarifas, 2, u"02-Tarifa de Manutenção de Título Vencido"},
      {true, toRetornoDebitoTarifas, 3, u"03-Tarifa de Sustação"},
      {true, toRetornoDebitoTarifas, 4, u"04-Tarifa de Protesto"},
      {true, toRetornoDebitoTarifas, 5, u"05-Tarifa de Outras Instruções"},
      {true, toRetornoDebitoTarifas, 6, u"06-Tarifa de Outras Ocorrências"},
      {true, toRetornoDebitoTarifas, 7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
      {true, toRetornoDebitoTarifas, 8, u"08-Custas de Protesto"},
      {true, toRetornoDebitoTarifas, 9, u"09-Custas de Sustação de Protesto"},
      {true, toRetornoDebitoTarifas, 10, u"10-Custas de Cartório Distribuidor"},
      {true, toRetornoDebitoTarifas, 11, u"11-Custas de Edital"},
      {true, toRetornoDebitoTarifas, 12, u"12-Tarifa Sobre Devolução de Título Vencido"},
      {true, toRetornoDebitoTarifas, 13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
      {true, toRetornoDebitoTarifas, 14, u"14-Tarifa Sobre Reapresentação Automática"},
      {true, toRetornoDebitoTarifas, 15, u"15-Tarifa Sobre Rateio de Crédito"},
      {true, toRetornoDebitoTarifas, 16, u"16-Tarifa Sobre Informações Via Fax"},
      {true, toRetornoDebitoTarifas, 17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
      {true, toRetornoDebitoTarifas, 18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
      {true, toRetornoDebitoTarifas, 19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
      {true, toRetornoDebitoTarifas, 20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      // 03's reasons, which C047-A leaves to the bank's system: the FEBRABAN ones.
      {true, toRetornoRegistroRecusado, 1, u"Codigo do banco invalido"},
      {true, toRetornoRegistroRecusado, 8, u"Nosso numero invalido"},
      {true, toRetornoRegistroRecusado, 9, u"Nosso numero duplicado"},
      {true, toRetornoRegistroRecusado, 10, u"Carteira invalida"},
      {true, toRetornoRegistroRecusado, 16, u"Data de vencimento invalida"},
      {true, toRetornoRegistroRecusado, 19,
       u"Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
      {true, toRetornoRegistroRecusado, 29, u"Valor do desconto maior ou igual ao valor do titulo "},
      {true, toRetornoRegistroRecusado, 48, u"CEP invalido"},
      {true, toRetornoRegistroRecusado, 63, u"Entrada para titulo ja cadastrado"},
      {true, toRetornoRegistroRecusado, 67,
       u"Dados para debito incompativel com a identificacao da emissao do bloqueto"},
      {true, toRetornoRegistroRecusado, 88, u"Arquivo em duplicidade"},
      {true, toRetornoRegistroRecusado, 99, u"Contrato inexistente"},
      {true, toRetornoRegistroRecusado, 68, u""},
      {true, toRetornoInstrucaoRejeitada, 1, u""},
      // CNAB 400: refused commands, liquidations, collection kind.
      {false, toRetornoComandoRecusado, 1, u"01-Identificação inválida"},
      {false, toRetornoComandoRecusado, 23, u"23-Faixa nosso número excedida"},
      {false, toRetornoComandoRecusado, 33, u"33-Nosso número já existente"},
      {false, toRetornoComandoRecusado, 45, u"45-Carteira"},
      {false, toRetornoComandoRecusado, 63, u"63-DV do nosso número inválido"},
      {false, toRetornoComandoRecusado, 66, u"66-Número do documento do sacado (CNPJ/CPF) inválido"},
      {false, toRetornoComandoRecusado, 67, u"66-Título/carne rejeitado"},
      {false, toRetornoComandoRecusado, 73, u"73–Numero do controle do participante inválido"},
      {false, toRetornoComandoRecusado, 77, u"77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
      {false, toRetornoComandoRecusado, 84, u"84-Título não localizado na existencia"},
      {false, toRetornoComandoRecusado, 99, u"99-Outros motivos"},
      {false, toRetornoComandoRecusado, 78, u""},
      {false, toRetornoLiquidado, 1, u"01-Liquidação normal"},
      {false, toRetornoLiquidadoEmCartorio, 2, u"02-Liquidação parcial"},
      {false, toRetornoLiquidadoPorConta, 3, u"03-Liquidação por saldo"},
      {false, toRetornoLiquidadoSaldoRestante, 4, u"04-Liquidação com cheque a compensar"},
      {false, toRetornoLiquidado, 5, u"05-Liquidação de título sem registro (carteira 7 tipo 4)"},
      {false, toRetornoLiquidadoSemRegistro, 7, u"07-Liquidação na apresentação"},
      {false, toRetornoLiquidado, 9, u"09-Liquidação em cartório"},
      {false, toRetornoLiquidado, 6, u""},
      {false, toRetornoTipoCobrancaAlterado, 0,
       u"00-Transferência de título de cobrança simples para descontada ou vice-versa"},
      {false, toRetornoTituloPagoEmCheque, 52, u"52-Reembolso de título vendor ou descontado"},
      {true, toRetornoTipoCobrancaAlterado, 0, u""},
      // Both families: write-offs (15 differs) and entries.
      {true, toRetornoBaixaSolicitada, 15, u"15-Título Excluído"},
      {false, toRetornoBaixaSolicitada, 15, u"15-Protestado"},
      {false, toRetornoBaixaAutomatica, 0, u"00-Solicitada pelo cliente"},
      {false, toRetornoBaixaAutomatica, 14, u"14-Protestado"},
      {false, toRetornoDebitoEmConta, 18, u"18-Por alteração de carteira"},
      {true, toRetornoDebitoEmConta, 19, u"19-Débito automático"},
      {false, toRetornoBaixaSolicitada, 31, u"31-Liquidado anteriormente"},
      {true, toRetornoBaixaSolicitada, 32, u"32-Habilitado em processo"},
      {false, toRetornoBaixaSolicitada, 33, u"33-Incobrável por nosso intermédio"},
      {true, toRetornoBaixaSolicitada, 34, u"34-Transferido para créditos em liquidação"},
      {false, toRetornoBaixaSolicitada, 46, u"46-Por alteração da variação"},
      {true, toRetornoBaixaSolicitada, 47, u"47-Por alteração da variação"},
      {false, toRetornoBaixaSolicitada, 51, u"51-Acerto"},
      {true, toRetornoBaixaSolicitada, 90, u"90-Baixa automática"},
      {false, toRetornoRegistroConfirmado, 0, u"00-Por meio magnético"},
      {false, toRetornoRegistroConfirmado, 11, u"11-Por via convencional"},
      {false, toRetornoRegistroConfirmado, 16, u"16-Por alteração do código do cedente"},
      {false, toRetornoRegistroConfirmado, 17, u"17-Por alteração da variação"},
      {false, toRetornoRegistroConfirmado, 18, u"18-Por alteração de carteira"},
      {false, toRetornoRegistroConfirmado, 1, u""},
  };
  // The layout is set again for each row because rows of the two families are mixed. The trace
  // shows the kind and the code, which GoogleTest prints beside a failed comparison.
  for (const Motivo& m : motivos) {
    SCOPED_TRACE(ToUtf8(EnumName(m.tipo)) + " " + std::to_string(m.codigo));
    Layout(m.c240 ? "CNAB240" : "CNAB400");
    EXPECT_EQ(Credisis().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto);
  }
}

// The beneficiary field (title data field 7) read a lettered account as 0, and the nosso número,
// which the barcode and both remittances carry, took a blank agency or digit as zeros. Every call
// refuses a blank, lettered or long agency, digit, account or agreement now.
class DadosDoCedenteCredisis : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteCredisis, BlankLetteredOrLongBeneficiaryDataAreRefusedEverywhere) {
  using B = Host::Beneficiario;
  // The base data must be valid for this bank before one field is changed, otherwise a refusal
  // could come from something else. The agreement is set to the six digits that the other tests
  // use.
  teste::Dados bom = teste::DadosBase();
  bom.cedente.Convenio = "123456";
  // Each row gives a label, the beneficiary field to change, the bad value and the field name
  // expected in the refusal. An agency digit X is among the refused values: the field takes only a
  // number.
  EsperaRecusas(TZuvoTipoCobranca::cobCrediSIS, bom,
                {{"account with a letter", &B::Conta, "12A45", u"Conta"},
                 {"account blank", &B::Conta, "", u"Conta"},
                 {"agency blank", &B::Agencia, "", u"Agência"},
                 {"agency digit blank", &B::AgenciaDigito, "", u"Dígito da agência"},
                 {"agency digit X", &B::AgenciaDigito, "X", u"Dígito da agência"},
                 {"agreement with a letter", &B::Convenio, "12A456", u"Convênio"}});
}

}  // namespace
}  // namespace tavro::teste_credisis
