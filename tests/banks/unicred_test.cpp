// UNICRED (bank 091) and UNICRED DO BRASIL (bank 136) as a host reaches them: BOL_Banco cannot
// choose them, so each test starts on another bank and reads a return file of the bank with
// LeCedenteRetorno on, which selects the layout for the rest of the test. Unicred SC (Bradesco,
// 237) is reached by no export and is tested through the facade.

#include <chrono>
#include <filesystem>
#include <span>
#include <utility>

#include "banks/BancoUnicredES.h"
#include "banks/BancoUnicredRS.h"
#include "banks/BancoUnicredSC.h"
#include "banks/inter_cenario.h"
#include "core/remessa_apoio.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_unicred {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;

// Takes a count of characters, unlike the member of the same name on Registro, which takes a first
// and a last column. Brancos(9) here is nine spaces, while Registro's Brancos(9, 17) blanks
// columns 9 to 17. The count is cast to size_t, so it must not be negative.
inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// The nosso-número digit computed apart from the layouts: modulo 11, weights 2 up to `pesoMaximo`
// from the right; remainders 0 and 1 give 0, any other 11 minus the remainder.
int DigitoModulo11(std::u16string_view documento, int pesoMaximo, int* resto = nullptr) {
  // Works from the last character to the first, so the length of the text matters through the
  // weight its leading digits reach. For "090000001234" with a top weight of 7, the 4, 3, 2 and 1
  // give 8 + 9 + 8 + 5 = 30. The 9, eleventh from the right, meets weight 6 after the weights have
  // wrapped once and adds 54. The sum is 84, the remainder 7 and the digit 4. Characters must be
  // digits, as each is turned into a number by subtracting '0'.
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    soma += (documento[i] - u'0') * peso;
    // The weight returns to 2, not to 1 or 0, once the top weight has been used. With 7 as the top
    // the cycle is 2 to 7, six positions long; with 9 it is 2 to 9, eight positions long. The
    // tests pass 7 for RS and SC and 9 for ES.
    peso = peso == pesoMaximo ? 2 : peso + 1;
  }
  // The remainder is handed back before it is turned into a digit. Remainders 0 and 1 both end as
  // digit 0, so a test that looked at the digit alone could not tell which of the two cases it had
  // reached.
  if (resto) *resto = soma % 11;
  return soma % 11 < 2 ? 0 : 11 - soma % 11;
}

// Shared ground of the fixtures below. A test changes the fields of `beneficiario` and `opcoes`,
// hands them over with DefineCedente and DefineBoleto, adds titles with NovoTitulo, and then
// writes or reads a file. A field changed without calling its Define function again does not reach
// the component. Titulo and Familia go round the exports to the facade, for settings the exports
// do not offer.
class ExportsUnicred : public teste_inter::ExportsBancoDigital {
 protected:
  // Selects the layout through a CNAB 400 return header naming `banco`, then sets the
  // beneficiary of the tests (agency 1234-5, account 12345-6, agreement 1234567).
  void Seleciona(const char16_t* banco, TZuvoTipoCobranca esperado) {
    // The header carries just what the selection needs: the record identification from column 1
    // and the three-digit bank number at column 77. Em takes a starting column counted from 1, and
    // Linha(400) gives the width of the record.
    SelecionaPeloRetorno(Linha(400).Em(1, u"02RETORNO01").Em(77, banco));
    // A failed ASSERT leaves this helper but not the constructor that called it, so the test body
    // would still run. Checking the layout here makes the first failure reported name the real
    // cause, before column comparisons fail against another layout.
    ASSERT_EQ(Boleto().Banco().TipoCobranca(), esperado);
    // Fixtures that need a company code set one after this and call DefineCedente again. The RS
    // tests of CNAB 400 do so in their bodies, and the ES and SC fixtures in their constructors.
    beneficiario.CodigoCedente = "";
    // The agreement UNICRED RS's CNAB 240 headers carry.
    beneficiario.Convenio = "1234567";
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    // The selecting file has no detail, so it leaves the account the previous layout zero-filled to
    // its width; the account setter keeps a value it already holds, so it is cleared first.
    Boleto().Cedente().SetConta(u"");
    ASSERT_EQ(DefineCedente(), u"OK");
  }
  // Undoes a test that set the lot version to 944: the ES layout goes back to 44 and the others to
  // 0. The layout is asked for at destruction time because it is the one in force that decides
  // which value belongs there.
  ~ExportsUnicred() override {
    Boleto().Banco().SetLayoutVersaoLote(Boleto().Banco().TipoCobranca() == TZuvoTipoCobranca::cobUnicredES ? 44 : 0);
  }
  // Indexes the component's list from 0, in the order the titles were added or read. The result is
  // a reference, so a setter called on it changes the title that the next GerarRemessa will write.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  // Changes the record family directly on the component, leaving `opcoes.LayoutRemessa` as it was.
  // Tests that generate files go through `opcoes` and DefineBoleto instead; this shortcut serves
  // table lookups and direct calls of the readers.
  void Familia(TZuvoLayoutRemessa f) { Boleto().SetLayoutRemessa(f); }
  // A title of the tests: wallet, nosso número, due 10/04/2024, 1234.56.
  Host::Titulo Base(const char* carteira, const char* nosso) {
    // Amounts in Host::Titulo are integers in ten-thousandths: 12345600 is 1234.56, an interest of
    // 1500 is 0.15, and a percentage of 20000 is 2. The facade's Currency::FromCents counts in
    // hundredths, so the same 1234.56 is 123456 there. Mixing the two scales puts a value out by a
    // factor of 100.
    Host::Titulo t;
    t.Carteira = carteira;
    t.NossoNumero = nosso;
    t.Vencimento = "10/04/2024";
    // Interest and fine both start on 11 April, the day after the due date. The protest days the
    // remittance tests expect are counted from the due date of 10 April, not from this one.
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    return t;
  }
};

// --- Unicred RS: numbering and barcode ------------------------------------------------------------

class UnicredRS : public ExportsUnicred {
 protected:
  UnicredRS() { Seleciona(u"091", TZuvoTipoCobranca::cobUnicredRS); }
  // The cast is unchecked, so it holds just while the RS layout is the selected one. Calling it
  // after another layout has been chosen would treat an object of a different class as this one.
  TZuvoBancoUnicredRS& RS() { return static_cast<TZuvoBancoUnicredRS&>(Boleto().Banco().BancoClass()); }
};

// Checks one digit three ways: the value worked out by hand in the table, the independent
// DigitoModulo11, and what the layout prints in the barcode and in the nosso número. A mistake
// shared by the layout and the helper would still disagree with the hand-made column.
TEST_F(UnicredRS, NossoNumeroDigitBarcodeAndPrintedFields) {
  // The rows cover the remainders where the rule changes: 0 and 1, which both give digit 0, then 2
  // and 10, the two ends of the subtracted range, giving 9 and 1, and 7 as an ordinary case. The
  // wallet takes part in the sum, which is why nosso número 0 still gives digit 1 under wallet
  // 109.
  struct Caso {
    const char* carteira;
    const char* nosso;
    int resto;  // by hand
    const char16_t* digito;
  } casos[] = {
      {"109", "0000001234", 7, u"4"},  // the worked example: "09" + nosso, weighted sum 84
      {"109", "0000000000", 10, u"1"},  // 9 x 6 = 54
      {"1", "0000000009", 2, u"9"},     // wallet 001: "01" + nosso, 6 + 18 = 24
      {"109", "0000000001", 1, u"0"},   // 54 + 2 = 56
      {"109", "0000000006", 0, u"0"},   // 54 + 12 = 66
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nosso);
    // Titles pile up in the list from one row to the next. That does no harm here, because
    // BOL_DadosUltimoTitulo reports the last one added, which is the row being checked.
    ASSERT_EQ(NovoTitulo(Base(c.carteira, c.nosso)), u"OK");
    const std::u16string nosso = FromUtf8(c.nosso);
    // Pads the wallet to three digits and keeps the last two: "109" becomes "09", and "1" becomes
    // "001" and then "01". Copy counts from 1, so (2, 2) means two characters starting at the
    // second.
    const std::u16string carteira = Copy(PadLeft(FromUtf8(c.carteira), 3, u'0'), 2, 2);
    // Starts at a value no remainder can have, so a helper that failed to fill it in could not
    // match a row by chance.
    int resto = -1;
    EXPECT_EQ(DigitoModulo11(carteira + nosso, 7, &resto), c.digito[0] - u'0');
    EXPECT_EQ(resto, c.resto);
    // A good answer has 18 fields. On any other count the assertion prints field 0 and stops the
    // test, since the indexes used below would not be meaningful.
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // Field 5 is the barcode and field 6 its typeable line. The checker returns the 25 free
    // digits: agency in 4, account and its digit in 10 ("0000123456"), nosso número in 10 and its
    // check digit in 1. The wallet is absent from them although it went into the digit.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"091", 123456, 2024y / April / 10),
              u"1234" u"0000123456" + nosso + c.digito);
    // The printed account is filled to seven digits, while the barcode gives account and digit ten
    // places together. The two widths are separate rules of this layout; the ES layout prints the
    // account with ten.
    EXPECT_EQ(d[7], u"1234-5/0012345-6");
    EXPECT_EQ(d[8], carteira + u"/" + nosso + u"-" + c.digito);
  }
}


// --- Unicred RS: CNAB 400 remittance -------------------------------------------------------------

TEST_F(UnicredRS, Cnab400RemittanceWholeFile) {
  // The fixture sent the beneficiary with another company code, so this one needs a second
  // DefineCedente. It comes out in header columns 27 to 46, filled with zeros on the left to
  // twenty digits.
  beneficiario.CodigoCedente = "9876";
  ASSERT_EQ(DefineCedente(), u"OK");
  opcoes.NomeArqRemessa = "unicred400.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // A three-digit wallet fits here because the CNAB 400 detail has columns 22 to 24 for it. The
  // CNAB 240 tests use two digits instead.
  Host::Titulo t1 = Base("109", "1234");
  // An interest of 0.15, so columns 161 to 173 end in 15 when the record counts in cents.
  t1.ValorMoraJuros = 1500;
  // 30/12/1899 is day zero of Delphi-style dates, and stands for having no date. The record then
  // shows zeros in 174 to 179 rather than a date in 1899.
  t1.DataDesconto = "30/12/1899";
  // 100000 ten-thousandths are 10.00, which columns 206 to 218 show as 1000 cents.
  t1.ValorAbatimento = 100000;
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  Titulo(0).SetSeuNumero(u"seu numero 1");
  // The record takes a discount by the day only, a kind no export gives: set through the facade.
  Titulo(0).SetTipoDesconto(TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido);
  Titulo(0).SetValorDesconto(Currency::FromCents(2500));
  // Three lines separated by CR LF make the layout add a second record for this title. The accent
  // is there on purpose: the expected text is "LINHA TRES", in capitals and without it.
  Titulo(0).Mensagem().SetText(u"Linha um\r\nLinha dois\r\nLinha três");
  // Nosso número 6 under wallet 109 is the remainder 0 case, so the file shows a check digit of 0
  // beside a real number. This title has no message either, which tests that no type 2 record is
  // written for it.
  Host::Titulo t2 = Base("109", "6");
  t2.DataProtesto = "20/04/2024";
  t2.DataDesconto = "30/12/1899";
  // A company as payer covers the other document form: columns 219 to 220 become "02" and the
  // fourteen digits fill 221 to 234. The first title is a person, "01", with the eleven digits
  // filled to fourteen by zeros.
  t2.TipoPessoa = "pJuridica";
  t2.SacadoCNPJCPF = "11222333000181";
  ASSERT_EQ(NovoTitulo(t2), u"OK");

  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "unicred400.rem");
  // Five lines: header, first title, its message record, second title, trailer. The sequence
  // number in columns 395 to 400 counts lines and not titles, so the second title is 000004.
  ASSERT_EQ(l.size(), 5u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
  // A Registro is built from inclusive columns counted from 1. A plain call places the text
  // exactly, and A takes a text shorter than its field, the rest being blank. The date 150324 and
  // the remittance number 7 given to GerarRemessa appear here, so the comparison needs the
  // fixture's date to be 15 March 2024.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000000009876")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"091").A(80, 94, u"UNICRED")(95, 100, u"150324")
                      .Brancos(101, 107)(108, 110, u"113")(111, 117, u"0000007").Brancos(118, 394)(395, 400, u"000001")
                      .Texto());
  // Columns 1 to 37 are the same for both titles. The run at 25 to 37 packs a zero, the agency in
  // four digits, the account in seven and its digit: 0, 1234, 0012345, 6. The account also stands
  // at 8 to 19 in twelve digits, so a change of account width has to be made in both places.
  auto detalhe = [] {
    Registro r;
    r(1, 1, u"1")(2, 6, u"01234")(7, 7, u"5")(8, 19, u"000000012345")(20, 20, u"6")(21, 21, u"0")(22, 24, u"109")(
        25, 37, u"0123400123456");
    return r;
  };
  // The discount of R$ 25,00 a day paid early at 83-92 ("Desconto Bonificação por dia"); 174-192
  // zeros.
  EXPECT_EQ(l[1], detalhe().A(38, 62, u"SEU NUMERO 1")(63, 65, u"091")(66, 67, u"00")(
                      68, 82, u"000000000012344")(83, 92, u"0000002500")(93, 93, u"0").Brancos(94, 105)(106, 106, u"0")
                      .Brancos(107, 108)(109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100424")(
                      127, 139, u"0000000123456").Zeros(140, 150)(151, 156, u"010324")(157, 160, u"0000")(
                      161, 173, u"0000000000015").Zeros(174, 192)(
                      193, 202, u"0000001234")(203, 203, u"4")(204, 205, u"00")(206, 218, u"0000000001000")(
                      219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE")
                      .A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 354, u"SAO PAULO")(
                      355, 356, u"SP").Brancos(357, 394)(395, 400, u"000002").Texto());
  // Each message takes 80 columns, and the fourth slot, 242 to 321, stays blank because there are
  // three lines. The record repeats wallet, agency, account and nosso número to tie itself to the
  // title above. The number is eleven digits wide here, against ten in the detail.
  EXPECT_EQ(l[2], Registro()(1, 1, u"2").A(2, 81, u"LINHA UM").A(82, 161, u"LINHA DOIS").A(162, 241, u"LINHA TRES").Brancos(242, 321)
                      .Zeros(322, 327).Zeros(328, 340).Zeros(341, 346).Zeros(347, 359).Brancos(360, 366)(
                      367, 369, u"109")(370, 374, u"01234")(375, 381, u"0012345")(382, 382, u"6")(
                      383, 393, u"00000001234")(394, 394, u"4")(395, 400, u"000003").Texto());
  // Protest 10 days after the due date with no instruction: "06" and the days.
  EXPECT_EQ(l[3], detalhe().Brancos(38, 62)(63, 65, u"091")(66, 67, u"00")(
                      68, 82, u"000000000000060")(83, 92, u"0000000000")(93, 93, u"0").Brancos(94, 105)(106, 106, u"0")
                      .Brancos(107, 108)(109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100424")(
                      127, 139, u"0000000123456").Zeros(140, 150)(151, 156, u"010324")(157, 160, u"0610")
                      .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192)(193, 202, u"0000000006")(203, 203, u"0")(
                      204, 205, u"00").Zeros(206, 218)(219, 220, u"02")(221, 234, u"11222333000181")
                      .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(
                      327, 334, u"01310100").A(335, 354, u"SAO PAULO")(355, 356, u"SP").Brancos(357, 394)(
                      395, 400, u"000004").Texto());
  // The trailer carries no totals, just its type and its own sequence number. That number equals
  // the count of lines in the file, five.
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());

  // 180-192 "será tratado como abatimento enviado na entrada do título": a discount up to a date
  // is refused rather than registered as a rebate.
  Titulo(0).SetTipoDesconto(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  // A refusal comes back as the text returned by GerarRemessa in place of "OK". The amount and the
  // other fields of the title are unchanged since the first file, so the kind of discount alone
  // causes it.
  EXPECT_EQ(GerarRemessa(8), u"Desconto (valor fixo até a data): o registro do UNICRED só recebe valor por dia corrido "
                             u"de antecipação com 2 casas decimais");
}


// --- Unicred RS: CNAB 240 remittance -------------------------------------------------------------

TEST_F(UnicredRS, Cnab240RemittanceWholeFile) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "unicred240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // A wallet of the bank's two digits: segment P has no room for a third.
  Host::Titulo t1 = Base("09", "1234");
  // In order, these are an interest of 0.15 and a discount of 25.00 valid until 5 April. In
  // segment P they come out as 15 cents at 127 to 141 and 2500 cents at 151 to 165, next to the
  // date at 143 to 150.
  t1.ValorMoraJuros = 1500;
  t1.ValorDesconto = 250000;
  t1.DataDesconto = "05/04/2024";
  t1.PercentualMulta = 20000;  // 2 %
  t1.Aceite = "atSim";
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  TZuvoTitulo& a = Titulo(0);
  // Lowers the first title to 150.00 so that the two titles differ in value. The lot total can
  // then be seen to add both: 15000 + 123456 = 138456 cents.
  a.SetValorDocumento(Currency::FromCents(15000));
  a.SetCodigoMulta(TZuvoCodigoMulta::cmValorFixo);  // "1": the fine is the amount R$ 2,00
  a.SetCodigoDesconto(TZuvoCodigoDesconto::cdValorFixo);
  // Working days make the count differ from the calendar. From Wednesday 10 April to Wednesday 17
  // April there are seven days, but 11, 12, 15, 16 and 17 are the working ones. The file must say
  // code "2" and "05".
  a.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  a.SetDataProtesto(EncodeDate(2024, 4, 17));  // 5 working days
  // The complement is joined to the street and number in segment Q, giving "Rua A 10 Ap 2" at 74
  // to 113.
  a.Sacado().SetComplemento(u"Ap 2");
  // Given with dots and a dash, the document is written as bare digits filled to fifteen, with "1"
  // for a person in column 154. Without a guarantor, columns 154 to 169 would have nothing to
  // carry.
  a.Sacado().SacadoAvalista().SetCNPJCPF(u"123.456.789-09");
  a.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Um");
  ASSERT_EQ(NovoTitulo(Base("09", "6")), u"OK");
  Titulo(1).SetCodigoMoraJuros(TZuvoCodigoJuros::cjIsento);

  ASSERT_EQ(GerarRemessa(3), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "unicred240.rem");
  // Nine lines: file header, lot header, segments P, Q and R of the first title, P and Q of the
  // second, lot trailer and file trailer. The second title has no fine and so no segment R.
  ASSERT_EQ(l.size(), 9u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 240u);
  // BOL_Cedente gives the agency/account digit "0".
  EXPECT_EQ(l[0], Registro()(1, 3, u"091")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181")(33, 52, u"00000000000001234567")(53, 57, u"01234")(58, 58, u"5")(59, 70, u"000000012345")(
                      71, 71, u"6")(72, 72, u"0").A(73, 102, u"Empresa Teste Ltda").A(103, 132, u"UNICRED")
                      .Brancos(133, 142)(143, 143, u"1")(144, 151, u"15032024")(152, 157, u"102030")(
                      158, 163, u"000003")(164, 166, u"000")(167, 171, u"00000")(172, 174, u"113").Brancos(175, 191)
                      .A(192, 211, u"REMESSA-PRODUCAO").Brancos(212, 240).Texto());
  // The lot header repeats the file header's beneficiary one column further right, and its
  // document field has fifteen digits instead of fourteen. The remittance number 3 is written in
  // eight digits at 184 to 191, against six in the file header.
  EXPECT_EQ(l[1], Registro()(1, 3, u"091")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"000").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181")(34, 53, u"00000000000001234567")(
                      54, 58, u"01234")(59, 59, u"5")(60, 71, u"000000012345")(72, 72, u"6")(73, 73, u"0")
                      .A(74, 103, u"Empresa Teste Ltda").Brancos(104, 183)(184, 191, u"00000003")(
                      192, 199, u"15032024").Zeros(200, 207).Brancos(208, 240).Texto());
  // Builds the 17 columns that open the segments of both titles: bank, lot 0001, record type 3,
  // the running number, the segment letter and movement 01. The number counts segments within the
  // lot, so the caller passes it as it must appear.
  auto abre = [](const char16_t* seq, const char16_t* segmento) {
    Registro r;
    r(1, 3, u"091")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, segmento).Brancos(15, 15)(16, 17, u"01");
    return r;
  };
  // Adds what the P segments of the two titles share, up to column 85, where the due date ends.
  // The nosso número is passed with its check digit attached, eleven characters in all:
  // "00000012344" is 1234 and digit 4.
  auto p = [&](const char16_t* seq, const char16_t* nosso) {
    Registro r = abre(seq, u"P");
    r(18, 22, u"01234")(23, 23, u"5")(24, 35, u"000000012345")(36, 36, u"6")(37, 37, u"0")(38, 48, nosso)
        .Brancos(49, 56)(57, 58, u"09").Brancos(59, 62).A(63, 77, u"NF-1")(78, 85, u"10042024");
    return r;
  };
  // The options set above meet here: acceptance "A" at 109, a daily interest amount under code "1"
  // at 118, the fixed discount under "1" at 142, and protest "2" with "05" at 221 to 223. Changing
  // the order of the setters should not alter this line, but dropping one changes its own columns.
  EXPECT_EQ(l[2], p(u"00001", u"00000012344")(86, 100, u"000000000015000").Brancos(101, 106)(107, 107, u"N")
                      .Brancos(108, 108)(109, 109, u"A")(110, 117, u"01032024")(118, 118, u"1").Brancos(119, 126)(
                      127, 141, u"000000000000015")(142, 142, u"1")(143, 150, u"05042024")(151, 165, u"000000000002500")
                      .Brancos(166, 180).Zeros(181, 195).Brancos(196, 220)(221, 221, u"2")(222, 223, u"05")
                      .Brancos(224, 227)(228, 229, u"09").Zeros(230, 239).Brancos(240, 240).Texto());
  // The payer's address, district and city are cut into fields of fixed width, and the guarantor
  // follows in the same segment from column 154. No separate record is written for the guarantor.
  EXPECT_EQ(l[3], abre(u"00002", u"Q")(18, 18, u"1")(19, 33, u"000011144477735").A(34, 73, u"Pagador Teste")
                      .A(74, 113, u"Rua A 10 Ap 2").A(114, 128, u"Centro")(129, 136, u"01310100").A(137, 151, u"Sao Paulo")(
                      152, 153, u"SP")(154, 154, u"1")(155, 169, u"000012345678909").A(170, 209, u"Avalista Um")
                      .Brancos(210, 240).Texto());
  // P 119-126 and R 67-74 are the manual's fillers: interest and fine from the day after the due date.
  EXPECT_EQ(l[4], abre(u"00003", u"R").Brancos(18, 65)(66, 66, u"1").Brancos(67, 74)(75, 89, u"000000000000200")
                      .Brancos(90, 240).Texto());
  // No fine: no segment R, and the next title still starts at 3 x 1 + 1.
  EXPECT_EQ(l[5], p(u"00004", u"00000000060")(86, 100, u"000000000123456").Brancos(101, 106)(107, 107, u"N")
                      .Brancos(108, 108)(109, 109, u"N")(110, 117, u"01032024")(118, 118, u"5").Brancos(119, 126)
                      .Zeros(127, 141)(142, 142, u"0")(143, 150, u"00000000").Zeros(151, 165).Brancos(166, 180)
                      .Zeros(181, 195).Brancos(196, 220)(221, 221, u"3")(222, 223, u"00").Brancos(224, 227)(
                      228, 229, u"09").Zeros(230, 239).Brancos(240, 240).Texto());
  // The records written, counted: five segments of two titles of 150.00 and 1234.56.
  EXPECT_EQ(Cortado(l[7], 1, 46), u"0910001" u"5" + Brancos(9) + u"000007" u"000002" u"00000000000138456");
  // The file trailer counts one lot and the nine lines of the file, itself included. Adding a
  // segment to a title must therefore move this number and the lot count together.
  EXPECT_EQ(Cortado(l[8], 1, 29), u"0919999" u"9" + Brancos(9) + u"000001" u"000009");
}

// Titles without a fine have no segment R: the numbers run on without a gap and both trailers
// count the lines that are in the file.
TEST_F(UnicredRS, Cnab240TitlesWithoutFineNumberedAndCountedAsWritten) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "semmulta.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Base("09", "1")), u"OK");
  ASSERT_EQ(NovoTitulo(Base("09", "2")), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "semmulta.rem");
  // Without segments R the file has eight lines: two headers, P and Q for each of the two titles,
  // and two trailers.
  ASSERT_EQ(l.size(), 8u);
  // Columns 9 to 14 are the running number and the segment letter, so one short cut checks both
  // the order of the segments and that no number is skipped.
  EXPECT_EQ(Cortado(l[2], 9, 14), u"00001P");
  EXPECT_EQ(Cortado(l[3], 9, 14), u"00002Q");
  EXPECT_EQ(Cortado(l[4], 9, 14), u"00003P");
  EXPECT_EQ(Cortado(l[5], 9, 14), u"00004Q");
  // Four segments and the lot's two outer records make six. The total is twice 123456 cents,
  // 246912.
  EXPECT_EQ(Cortado(l[6], 18, 46), u"000006" u"000002" u"00000000000246912");
  EXPECT_EQ(Cortado(l[7], 18, 29), u"000001" u"000008");
}

// C004's 40, "Alteração de Carteira": the movement and the wallet the title moves to (C006, 57-58),
// in the same segment P a registration writes.
TEST_F(UnicredRS, Cnab240WalletChangeCarriesTheWallet) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "carteira.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Base("21", "1")), u"OK");
  // The movement is changed after the title has been added with the default one. The file takes it
  // at the moment of generation, so one title can be sent again with another instruction.
  Titulo(0).OcorrenciaOriginal().SetTipo(toRemessaTransferenciaCarteira);
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "carteira.rem");
  // The cut holds the segment letter, the blank column 15 and the two digits of the movement.
  // Segment Q is checked as well because the movement must agree across the segments of one title.
  EXPECT_EQ(Cortado(l[2], 14, 17), u"P 40");
  EXPECT_EQ(Cortado(l[2], 57, 58), u"21");
  EXPECT_EQ(Cortado(l[3], 14, 17), u"Q 40");
}

// The same segment P, and the CNAB 400 detail's 157-160 ("06" and the days, or zeros): no protest
// beside a write-off or the withdrawal of a protest of a title registered with one.
TEST_F(UnicredRS, ProtestFieldsBesideEachInstruction) {
  // One test writes both families, and the CNAB 400 header needs the company code that the fixture
  // did not set. It is sent once, before the loop.
  beneficiario.CodigoCedente = "9876";
  ASSERT_EQ(DefineCedente(), u"OK");
  Host::Titulo protesto = Base("09", "1");
  protesto.DataProtesto = "20/04/2024";
  ASSERT_EQ(NovoTitulo(protesto), u"OK");
  TZuvoTitulo& t = Titulo(0);
  const struct {
    const char* familia;
    int linha, ini, fim;
    const char16_t *protesta, *nao;
  } familias[] = {{"CNAB240", 2, 221, 223, u"110", u"300"}, {"CNAB400", 1, 157, 160, u"0610", u"0000"}};
  for (const auto& f : familias) {
    opcoes.LayoutRemessa = f.familia;
    opcoes.NomeArqRemessa = "instrucao.rem";
    ASSERT_EQ(DefineBoleto(), u"OK");
    // Sets the movement, writes the file anew under the same name and cuts out the protest
    // columns. The check inside is an EXPECT because this lambda returns a value, and a Google
    // Test ASSERT can be used just where nothing is returned.
    const auto protestoDe = [&](TZuvoTipoOcorrencia tipo) {
      t.OcorrenciaOriginal().SetTipo(tipo);
      EXPECT_EQ(GerarRemessa(1), u"OK") << ToUtf8(EnumName(tipo));
      return Cortado(teste::LinhasCrLf(dir_ / "instrucao.rem")[static_cast<size_t>(f.linha)], f.ini, f.fim);
    };
    EXPECT_EQ(protestoDe(toRemessaProtestar), f.protesta) << f.familia;
    // These movements run after the protest one on the same title, whose protest date is still
    // set. The zeros must therefore come from the instruction and not from a missing date.
    for (const TZuvoTipoOcorrencia tipo :
         {toRemessaBaixar, toRemessaCancelarInstrucaoProtestoBaixa, toRemessaCancelarInstrucaoProtesto})
      EXPECT_EQ(protestoDe(tipo), f.nao) << f.familia << " " << ToUtf8(EnumName(tipo));
  }
}

// --- Unicred RS: return files ----------------------------------------------------------------------

TEST_F(UnicredRS, Cnab400ReturnReadThroughExports) {
  const std::u16string cabecalho = Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000009876")
                                       .Em(47, u"EMPRESA DO ARQUIVO").Em(77, u"091UNICRED").Em(95, u"140324")
                                       .Em(109, u"00042");
  // The amount fields hold different numbers, from 10 to 50 cents among the small ones, so reading
  // a neighbouring column would show up as a wrong value. The tariff is at 176, the abatement at
  // 228, the discount at 241, the amount paid at 254 and the interest at 267, in cents.
  const std::u16string detalhe = Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"109").Em(26, u"4321")
      .Em(30, u"000000054321").Em(42, u"7").Em(43, u"SEU-NUMERO-20").Em(71, u"0000001234").Em(109, u"06")
      .Em(111, u"120324").Em(117, u"DOC-000001").Em(147, u"100424").Em(153, u"0000000123456").Em(166, u"748")
      .Em(169, u"0101").Em(176, u"0000000000250").Em(189, u"0000000000100").Em(215, u"0000000000010")
      .Em(228, u"0000000000020").Em(241, u"0000000000030").Em(254, u"0000000123400").Em(267, u"0000000000040")
      .Em(280, u"0000000000050").Em(296, u"150324").Em(319, u"15");
  // A refused entry whose reason columns are blank. It checks that the reader copes with a detail
  // that fills few of its fields and still counts it as a title.
  const std::u16string recusado = Linha(400).Em(1, u"1").Em(22, u"109").Em(71, u"0000000006").Em(109, u"03")
                                      .Em(319, u"  ");
  const std::u16string desconhecido = Linha(400).Em(1, u"1").Em(22, u"109").Em(71, u"0000000007").Em(109, u"77");
  // The answer gives the number of titles read: three details, with the header not counted.
  ASSERT_EQ(LerRetorno(Grava("unicred.ret", {cabecalho, detalhe, recusado, desconhecido})), u"OK|3");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  // The beneficiary now comes from the file, since the fixture reads returns with LeCedenteRetorno
  // on. The account arrives in twelve digits and is kept in the layout's seven, "0054321", which
  // is the width the barcode and the printed form rely on.
  EXPECT_EQ(c.Agencia(), u"4321");
  EXPECT_EQ(c.Conta(), u"0054321");
  EXPECT_EQ(c.ContaDigito(), u"7");
  EXPECT_EQ(c.CodigoCedente(), u"00000000000000009876");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobUnicredRS);

  const auto d = Dados(0);
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(d[1], u"0000001234");
  EXPECT_EQ(d[2], u"DOC-000001");
  EXPECT_EQ(d[3], u"1234,56");
  // Amounts come back with a decimal comma and without trailing zeros: 123400 cents are "1234", 30
  // cents are "0,3" and 250 cents are "2,5". A host that expects two decimals has to add them
  // itself.
  EXPECT_EQ(d[4], u"1234");
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[14], u"0,3");
  EXPECT_EQ(d[15], u"15/03/2024");
  EXPECT_EQ(d[17], u"2,5");
  // From here the title is read through the facade, which shows fields such as the receiving bank
  // and the reasons with their descriptions. The two-digit code at column 319 becomes both an
  // entry of the reason list and, at the same index, its description.
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(t.Carteira(), u"109");
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.Liquidacao().Banco(), 748);
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(20));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(40));
  EXPECT_EQ(t.MotivoRejeicaoComando()[0], u"15");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], u"15-Titulo pago com cheque");

  EXPECT_EQ(Dados(1)[11], u"03-Entrada Rejeitada");
  // A code the table does not know keeps its own code.
  const auto d3 = Dados(2);
  EXPECT_EQ(d3[11], u"77-Outras Ocorrências");
  EXPECT_EQ(d3[12], u"77");

  // A file naming no bank passes the driver and the reader refuses it, as it refuses another bank's.
  opcoes.NomeArqRetorno = "unicred.ret";
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const std::u16string mensagem = u"não é um arquivo de retorno do UNICRED";
  // The number "000" belongs to no bank, so nothing in the file can select another layout and the
  // refusal comes from the reader of the current one.
  const auto zero = Grava("zero.ret", {Linha(400).Em(1, u"02RETORNO01").Em(77, u"000"), detalhe});
  EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + mensagem);
  // Calls the reader with lines held in memory, going past the step that looks at the bank number
  // to choose a layout. The file of bank 136 thus meets the RS reader itself, which has to refuse
  // it.
  TStringList outro;
  outro.Add(Linha(400).Em(1, u"02RETORNO01").Em(77, u"136"));
  outro.Add(detalhe);
  Familia(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(Erro([&] { RS().LerRetorno400(outro); }), u"unicred.ret" + mensagem);
  // Neither refusal changes the selected layout, so the host can go on to read a proper file
  // without choosing the bank again.
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobUnicredRS);
}

// A reason's description is the tables' for the family the component writes when it reads: one
// file read under CNAB 400, CNAB 240 and CNAB 400 again describes its reasons as the layout does at
// each read (the first reason, zero, is described under CNAB 400 only), however often they were
// described before.
TEST_F(UnicredRS, AReturnsReasonsAreDescribedAsTheTablesOfEachReadSay) {
  TStringList arquivo;
  arquivo.Add(Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"091UNICRED"));
  // Column 319 holds "0015", two reasons of two digits each. The reader splits the field in pairs,
  // 00 and 15, which is why two descriptions are expected.
  arquivo.Add(Linha(400).Em(1, u"1").Em(22, u"109").Em(71, u"0000001234").Em(109, u"06").Em(319, u"0015"));
  // CNAB 400 appears at both ends on purpose. If descriptions were remembered from an earlier
  // read, the second or the third pass would show the words of the wrong family.
  for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    Familia(familia);
    // Emptied before each read so that index 0 is the title just read and not one left by the
    // previous pass.
    Boleto().ListadeBoletos().Clear();
    RS().LerRetorno400(arquivo);
    ASSERT_EQ(Boleto().ListadeBoletos().Count(), 1);
    // std::as_const makes the call use the const accessor, so the test looks at the list without
    // asking for a version that could be changed.
    const TStringList& descricoes = std::as_const(Titulo(0)).DescricaoMotivoRejeicaoComando();
    ASSERT_EQ(descricoes.Count(), 2) << ToUtf8(EnumName(familia));
    // Expected texts come from the same lookup the layout offers, so these checks prove agreement
    // and not wording. The literal text after the loop ties the CNAB 400 case down to actual
    // words.
    EXPECT_EQ(descricoes[0], RS().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 0)) << ToUtf8(EnumName(familia));
    EXPECT_EQ(descricoes[1], RS().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 15)) << ToUtf8(EnumName(familia));
  }
  Familia(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(std::as_const(Titulo(0)).DescricaoMotivoRejeicaoComando()[0], u"00-Titulo pago com dinheiro");
}

TEST_F(UnicredRS, Cnab240ReturnReadThroughExports) {
  // Column 143 packs four values: the type digit 2 of a return, the date 14032024, the time 091500
  // and the file number 000042. The agency and its digit stand together at 53, and the account in
  // twelve digits at 59.
  const std::u16string cabecalho = Linha(240).Em(1, u"09100000").Em(18, u"211222333000181").Em(53, u"012345")
                                       .Em(59, u"000000054321").Em(71, u"7").Em(73, u"EMPRESA DO ARQUIVO")
                                       .Em(143, u"214032024091500000042");
  // Segment T identifies the title: nosso número with its digit at 38, wallet and document number
  // from 57, due date and value from 74, the host's own number at 106, the tariff at 199 and the
  // reasons at 214.
  const std::u16string t = Linha(240).Em(1, u"0910001300001T 06").Em(38, u"00000012345")
      .Em(57, u"09DOC-00000000001").Em(74, u"10042024000000000123456").Em(106, u"SEU-NUMERO-TITULO-0000001").Em(199, u"000000000000250")
      .Em(214, u"0815");
  // Segment U completes the title opened by the T before it. Its amounts are fields of fifteen
  // digits: 40 cents of interest at 18, 30 of discount at 33, 20 of abatement at 48 and the
  // 1234.00 paid at 78. The dates of the occurrence and of the credit follow at 138.
  const std::u16string u = Linha(240).Em(1, u"0910001300002U 06").Em(18, u"000000000000040000000000000030")
      .Em(48, u"000000000000020000000000000010000000000123400").Em(138, u"1203202415032024");
  const std::u16string recusa = Linha(240).Em(1, u"0910001300003T 03").Em(38, u"00000000060")
      .Em(214, u"0800");
  // Five lines give two titles: T and U together make the first, and the refusal's T makes the
  // second without a U. The order matters, since a U carries no nosso número in this test to find
  // its title by.
  ASSERT_EQ(LerRetorno(Grava("unicred240.ret", {cabecalho, Linha(240).Em(1, u"09100011"), t, u, recusa})), u"OK|2");
  EXPECT_EQ(Boleto().Cedente().Conta(), u"0054321");
  const auto d = Dados(0);
  // The eleven digits in the file are ten of number and one of check digit, so "00000012345" is
  // reported as "0000001234".
  EXPECT_EQ(d[1], u"0000001234");
  EXPECT_EQ(d[2], u"DOC-00000000001");
  EXPECT_EQ(d[4], u"1234");
  EXPECT_EQ(d[11], u"06-Liquidação");
  EXPECT_EQ(d[14], u"0,3");
  EXPECT_EQ(d[15], u"15/03/2024");
  EXPECT_EQ(d[17], u"2,5");
  // The file's two-digit wallet "09" is filled to three. Code that compares wallets after a CNAB
  // 240 return must expect "009", not "09".
  EXPECT_EQ(Titulo(0).Carteira(), u"009");
  EXPECT_EQ(Titulo(0).SeuNumero(), u"SEU-NUMERO-TITULO-0000001");
  EXPECT_EQ(Titulo(0).DataOcorrencia(), EncodeDate(2024, 3, 12));
  const TZuvoTitulo& r = Titulo(1);
  // "0800" holds one reason, not two: the pair 00 after 08 does not become an entry of the list.
  ASSERT_EQ(r.MotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(r.MotivoRejeicaoComando()[0], u"08");
  EXPECT_EQ(r.DescricaoMotivoRejeicaoComando()[0], u"08-Nosso Número Inválido");

  opcoes.NomeArqRetorno = "unicred240.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  TStringList outro;
  // Three characters are enough for the refusal, so the bank number at the start of the first line
  // is looked at before the other fields matter.
  outro.Add(Linha(240).Em(1, u"136"));
  outro.Add(t);
  EXPECT_EQ(Erro([&] { RS().LerRetorno240(outro); }), u"unicred240.retnão é um arquivo de retorno do UNICRED");
}

// --- Unicred RS: code tables -----------------------------------------------------------------------

// The bank's manual gives each family its table of return codes: C044 in CNAB 240, the detail's
// "Identificação da Ocorrência" in CNAB 400 (21 confirms the instruction not to protest).
TEST_F(UnicredRS, OccurrenceAndRemittanceCodesRowByRow) {
  TZuvoBancoUnicredRS& b = RS();
  struct Linha3 {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* texto;
  };
  // One code can mean different things in the two families. Code 27 here confirms a change of
  // data, while in the CNAB 400 table it is a rejected write-off. A rejected instruction is 26
  // here and 32 there. A row must therefore be changed in the table of its own family.
  const Linha3 tabela240[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {6, toRetornoLiquidado, u"06-Liquidação"},
      {9, toRetornoBaixado, u"09-Baixa"},
      {12, toRetornoAbatimentoConcedido, u"12-Confirmação Recebimento Instrução de Abatimento"},
      {13, toRetornoAbatimentoCancelado, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
      {14, toRetornoVencimentoAlterado, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto,
       u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
      {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
      {27, toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
      {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
      {41, toRetornoAcertoControleParticipante, u"41-Confirmação da alteração do número controle do Participante"},
      {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da alteração dos dados do Sacado"},
  };
  const Linha3 tabela400[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {6, toRetornoLiquidado, u"06-Liquidação Normal"},
      {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
      {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"},
      {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {21, toRetornoRecebimentoInstrucaoNaoProtestar, u"21-Confirma Recebimento de Instrução de Não Protestar"},
      {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"},
      {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
      {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
      {32, toRetornoInstrucaoRejeitada, u"32-Instrução Rejeitada"},
      {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
  };
  // Checks a row in four directions: code to kind, kind to code, kind to words and code to words.
  // The lookups depend on the family in force, so Familia has to be called first with the one that
  // matches the table passed.
  const auto confere = [&](std::span<const Linha3> tabela) {
    for (const Linha3& l : tabela) {
      EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
      EXPECT_EQ(b.TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2));
      EXPECT_EQ(b.TipoOcorrenciaToDescricao(l.tipo), l.texto);
      EXPECT_EQ(b.DescricaoDoCodigo(l.codigo), l.texto);
    }
    // A code missing from both tables reads as "other occurrences". A kind missing from both is
    // turned into code "02", so going from an unlisted kind to a code and back does not return the
    // same kind.
    EXPECT_EQ(b.CodOcorrenciaToTipo(1), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoDoCodigo(1), u"");
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoProtestado), u"02");
  };
  Familia(TZuvoLayoutRemessa::c240);
  confere(tabela240);
  // Codes of the CNAB 400 table alone are other occurrences in CNAB 240, and the other way round.
  EXPECT_EQ(b.CodOcorrenciaToTipo(10), toRetornoOutrasOcorrencias);
  EXPECT_EQ(b.CodOcorrenciaToTipo(32), toRetornoOutrasOcorrencias);
  Familia(TZuvoLayoutRemessa::c400);
  confere(tabela400);
  EXPECT_EQ(b.CodOcorrenciaToTipo(26), toRetornoOutrasOcorrencias);
  EXPECT_EQ(b.CodOcorrenciaToTipo(41), toRetornoOutrasOcorrencias);

  // Movement codes read back: CNAB 240 C004 of Unicred do Brasil's remittance, CNAB 400 the
  // "Identificação ocorrência" of the Unicred's; a code the family's table has not is a registration.
  const std::pair<int, TZuvoTipoOcorrencia> volta240[] = {
      {1, toRemessaRegistrar}, {2, toRemessaBaixar}, {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento}, {6, toRemessaAlterarVencimento}, {9, toRemessaProtestar},
      {11, toRemessaSustarProtestoManterCarteira}, {22, toRemessaAlterarSeuNumero},
      {23, toRemessaAlterarDadosPagador}, {25, toRemessaSustarProtestoBaixarTitulo},
      {26, toRemessaProtestoAutomatico}, {40, toRemessaTransferenciaCarteira}, {10, toRemessaRegistrar},
      {18, toRemessaRegistrar}, {41, toRemessaRegistrar},
  };
  const std::pair<int, TZuvoTipoOcorrencia> volta400[] = {
      {1, toRemessaRegistrar}, {2, toRemessaBaixar}, {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento}, {6, toRemessaAlterarVencimento}, {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar}, {10, toRemessaNaoProtestar}, {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {19, toRemessaCancelarInstrucaoProtesto}, {31, toRemessaOutrasOcorrencias}, {3, toRemessaRegistrar},
      {45, toRemessaRegistrar},
  };
  Familia(TZuvoLayoutRemessa::c240);
  for (const auto& [codigo, tipo] : volta240) EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
  Familia(TZuvoLayoutRemessa::c400);
  for (const auto& [codigo, tipo] : volta400) EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
}

// The same reason number is explained by the occurrence it comes with. In CNAB 400, reason 0 is
// money received for a settlement, an invalid postcode for code 24 and a commanded write-off for
// code 10. A number the table lacks is mostly given as the number and "Outros Motivos".
TEST_F(UnicredRS, MotiveTexts) {
  TZuvoBancoUnicredRS& b = RS();
  struct Caso {
    TZuvoLayoutRemessa familia;
    TZuvoTipoOcorrencia tipo;
    int motivo;
    const char16_t* texto;
  } casos[] = {
      {TZuvoLayoutRemessa::c240, toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroConfirmado, 7, u"07 - Outros Motivos"},
      // C047 of the bank's manual, for the entries, instructions and changes rejected (03, 26, 30).
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 3, u"03-Código do Segmento Inválido"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 27, u"27-Valor/ Taxa de Juros de Mora Inválido"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 45, u"45-Nome do Sacado Não Informado"},
      {TZuvoLayoutRemessa::c240, toRetornoInstrucaoRejeitada, 41,
       u"41-Pedido de Cancelamento /Sustação para Títulos sem Instrução de Protesto"},
      {TZuvoLayoutRemessa::c240, toRetornoAlteracaoOutrosDadosRejeitada, 80, u"80-Data do Desconto Inválida"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 1, u"01 - Outros Motivos"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 86, u"86 - Outros Motivos"},
      {TZuvoLayoutRemessa::c240, toRetornoLiquidado, 0, u""},
      {TZuvoLayoutRemessa::c400, toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01-Código do Banco inválido"},
      {TZuvoLayoutRemessa::c400, toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85-Título com Pagamento Vinculado."},
      {TZuvoLayoutRemessa::c400, toRetornoBaixadoInstAgencia, 0, u"00-Baixa Comandada"},
      {TZuvoLayoutRemessa::c400, toRetornoBaixadoViaArquivo, 0, u"00-Ocorrencia aceita"},
      {TZuvoLayoutRemessa::c400, toRetornoBaixadoViaArquivo, 10, u"10=Baixa comandada pelo cliente"},
      {TZuvoLayoutRemessa::c400, toRetornoBaixaRejeitada, 7, u"07-Agencia\\Conta\\Digito invalidos"},
      {TZuvoLayoutRemessa::c400, toRetornoBaixaRejeitada, 15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
      {TZuvoLayoutRemessa::c400, toRetornoDesagendamentoDebitoAutomatico, 0, u"00 - Outros Motivos"},
      {TZuvoLayoutRemessa::c400, toRetornoEntradaRejeitaCEPIrregular, 0, u"00-CEP invalido"},
      {TZuvoLayoutRemessa::c400, toRetornoInstrucaoRejeitada, 5, u"05-Código de ocorrência não numérico"},
      {TZuvoLayoutRemessa::c400, toRetornoInstrucaoRejeitada, 86, u"86-Seu número inválido"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidado, 0, u"00-Titulo pago com dinheiro"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidado, 15, u"15-Titulo pago com cheque"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidado, 42, u"42-Rateio nao efetuado"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidadoEmCartorio, 0, u"00-Pago com dinheiro"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidadoEmCartorio, 15, u"15-Pago com cheque"},
      {TZuvoLayoutRemessa::c400, toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
      {TZuvoLayoutRemessa::c400, toRetornoRegistroRecusado, 3, u"03-Codigo da Ocorrencia Invalida"},
      {TZuvoLayoutRemessa::c400, toRetornoRegistroRecusado, 44, u"44-Agencia cedente nao prevista"},
      {TZuvoLayoutRemessa::c400, toRetornoRegistroRecusado, 99, u"99-Outros"},
      {TZuvoLayoutRemessa::c400, toRetornoInstrucaoRejeitada, 36,
       u"36-Concessão abatimento - Já existe abatimento anterior"},
      {TZuvoLayoutRemessa::c400, toRetornoProtestado, 3, u"03 - Outros Motivos"},
  };
  for (const Caso& c : casos) {
    // The family is set for each row because the rows mix both, and the lookup has no parameter
    // for it. Moving this out of the loop would test the CNAB 240 rows against the wrong tables.
    Familia(c.familia);
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.texto) << ToUtf8(EnumName(c.tipo)) << c.motivo;
  }
}


// --- Unicred ES ------------------------------------------------------------------------------------

class UnicredES : public ExportsUnicred {
 protected:
  // Seleciona has already sent the beneficiary once, so the company code set here needs its own
  // DefineCedente. The check is an EXPECT, since a Google Test ASSERT returns from the function
  // and cannot be used in a constructor.
  UnicredES() {
    Seleciona(u"136", TZuvoTipoCobranca::cobUnicredES);
    beneficiario.CodigoCedente = "9876";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // Puts the state back after the CNAB 240 test that changes it to SC, because the state alters
  // how the document number is written. It runs before the destructor of the base class, which
  // resets the lot version.
  ~UnicredES() override { Boleto().Cedente().SetUF(u"SP"); }
  TZuvoBancoUnicredES& ES() { return static_cast<TZuvoBancoUnicredES&>(Boleto().Banco().BancoClass()); }
};

// Here the digit covers the ten digits of the nosso número alone, with weights up to 9; the wallet
// takes no part. That is why 0 gives digit 0 in this layout and digit 1 in the RS one.
TEST_F(UnicredES, NossoNumeroDigitBarcodeAndPrintedFields) {
  struct Caso {
    const char* nosso;
    int resto;
    const char16_t* digito;
  } casos[] = {
      {"0000001234", 8, u"3"},  // the worked example: 8 + 9 + 8 + 5 = 30
      {"0000000000", 0, u"0"},
      {"0000000005", 10, u"1"},
      {"0000000006", 1, u"0"},  // 12
      {"0000000011", 5, u"6"},  // 2 + 3
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nosso);
    ASSERT_EQ(NovoTitulo(Base("09", c.nosso)), u"OK");
    const std::u16string nosso = FromUtf8(c.nosso);
    int resto = -1;
    EXPECT_EQ(DigitoModulo11(nosso, 9, &resto), c.digito[0] - u'0');
    EXPECT_EQ(resto, c.resto);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The free digits have the same form as in the RS layout: agency, account and digit in ten
    // places, number and check digit. The printed fields differ, with a ten-digit account and a
    // nosso número shown without its wallet.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"136", 123456, 2024y / April / 10),
              u"1234" u"0000123456" + nosso + c.digito);
    EXPECT_EQ(d[7], u"1234-5/0000012345-6");
    EXPECT_EQ(d[8], nosso + u"-" + c.digito);
  }
  // Eleven digits against a limit of ten are refused when the title is added, before a file or a
  // barcode is asked for. The return readers have to work round this limit, as the tests further
  // down show.
  EXPECT_EQ(NovoTitulo(Base("09", "12345678901")), u"Tamanho Máximo do Nosso Número é: 10");
}

TEST_F(UnicredES, Cnab400RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "es400.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t1 = Base("09", "1234");
  // A round value of 1000.00 makes the two readings of the fine easy to tell apart: 2 per cent
  // would be 20.00, while a fixed 2.00 appears as 200 cents.
  t1.ValorDocumento = 10000000;
  t1.PercentualMulta = 20000;
  t1.ValorMoraJuros = 1500;
  // No abatement on entry: the record carries one only under the abatement instruction.
  t1.ValorAbatimento = 0;
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  TZuvoTitulo& a = Titulo(0);
  a.SetMultaValorFixo(true);
  // A monthly rate is written as code "2" in column 105 of this record. The title must have an
  // interest amount for it, since without one the code becomes "5", as in the second title.
  a.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  a.SetCodigoDesconto(TZuvoCodigoDesconto::cdValorFixo);
  a.SetDataDesconto(EncodeDate(2024, 4, 5));
  a.SetValorDesconto(Currency::FromCents(150));
  // Protest is given here as a number of days rather than as a date. Column 158 then holds "1" and
  // 159 to 160 hold "05".
  a.SetDiasDeProtesto(5);
  a.SetSeuNumero(u"seu numero es");
  Host::Titulo t2 = Base("09", "6");
  t2.PercentualMulta = 20000;
  t2.ValorAbatimento = 100000;
  t2.DataDesconto = "30/12/1899";
  // The record carries an abatement only under its instruction: a title that enters with one is
  // refused when it is added.
  EXPECT_EQ(NovoTitulo(t2), u"O UNICRED DO BRASIL não recebe o abatimento fora da instrução de abatimento no arquivo "
                            u"de remessa: o registro do título não tem campo para isso");
  // The same title, abatement included, is accepted once its movement is the one that grants an
  // abatement. The refusal above left nothing in the list, so this title takes index 1.
  t2.OcorrenciaOriginal = "toRemessaConcederAbatimento";
  ASSERT_EQ(NovoTitulo(t2), u"OK");
  Titulo(1).SetCodigoMulta(TZuvoCodigoMulta::cmPercentual);

  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "es400.rem");
  ASSERT_EQ(l.size(), 4u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
  // The bank's name has fifteen columns, 80 to 94, so "UNICRED DO BRASIL" is cut to "UNICRED DO
  // BRAS". The return file's header carries the same cut form.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000000009876")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"136")(80, 94, u"UNICRED DO BRAS")(95, 100, u"150324")
                      .Brancos(101, 107)(108, 110, u"000")(111, 117, u"0000007").Brancos(118, 394)(395, 400, u"000001")
                      .Texto());
  auto abre = [] {
    Registro r;
    r(1, 1, u"1")(2, 6, u"01234")(7, 7, u"5")(8, 19, u"000000012345")(20, 20, u"6")(21, 21, u"0")(22, 24, u"009")
        .Zeros(25, 37);
    return r;
  };
  // Fills the payer's part, from column 219 to the end, in the record it receives, and returns the
  // finished text. It changes the Registro passed in, so each title needs a fresh one from abre.
  auto fim = [](Registro& r, const char16_t* tipo, const char16_t* documento, const char16_t* seq) {
    r(219, 220, tipo)(221, 234, documento).A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(
        327, 334, u"01310100").A(335, 354, u"SAO PAULO")(355, 356, u"SP").Brancos(357, 394)(395, 400, seq);
    return r.Texto();
  };
  // The fixed-value flag makes the fine code "1": 2 % of 1000.00.
  Registro r1 = abre();
  r1.A(38, 62, u"SEU NUMERO ES")(63, 65, u"136")(66, 67, u"00").Brancos(68, 92)(93, 93, u"0")(94, 94, u"1")(
        // A fixed fine of 2,00 is 2,00, not 2 per cent of the value; the document number is the
        // host's key for the return.
        95, 104, u"0000000200")(105, 105, u"2")(106, 106, u"N").Brancos(107, 108)(109, 110, u"01")(
        111, 120, u"NF-1      ")(121, 126, u"100424")(127, 139, u"0000000100000")(140, 142, u"000")(
        143, 147, u"00000")(148, 149, u"00")(150, 150, u"1")(151, 156, u"010324")(157, 157, u"0")(158, 158, u"1")(
        159, 160, u"05")(161, 173, u"0000000000015")(174, 179, u"050424")(180, 192, u"0000000000150")(
        193, 203, u"00000012343")(204, 205, u"00").Zeros(206, 218);
  EXPECT_EQ(l[1], fim(r1, u"01", u"00011144477735", u"000002"));
  // The fine's code is the other face of MultaValorFixo, and the writer leaves both as they were.
  EXPECT_EQ(Titulo(0).CodigoMulta(), TZuvoCodigoMulta::cmValorFixo);
  EXPECT_TRUE(Titulo(0).MultaValorFixo());
  // Instruction "04" carries the rebate; no interest amount: exempt.
  Registro r2 = abre();
  // Both titles show 200 at 95 to 104, but column 94 tells them apart: "1" is an amount of 2.00
  // and "2" a rate of 2.00 per cent. The abatement of 10.00 appears at 206 to 218 under movement
  // "04", and having no protest writes "3" and "00".
  r2.Brancos(38, 62)(63, 65, u"136")(66, 67, u"00").Brancos(68, 92)(93, 93, u"0")(94, 94, u"2")(
        95, 104, u"0000000200")(105, 105, u"5")(106, 106, u"N").Brancos(107, 108)(109, 110, u"04")(111, 120, u"NF-1      ")(
        121, 126, u"100424")(127, 139, u"0000000123456")(140, 142, u"000")(143, 147, u"00000")(148, 149, u"00")(
        150, 150, u"0")(151, 156, u"010324")(157, 157, u"0")(158, 158, u"3")(159, 160, u"00").Zeros(161, 173)(
        174, 179, u"000000").Zeros(180, 192)(193, 203, u"00000000060")(204, 205, u"00")(206, 218, u"0000000001000");
  EXPECT_EQ(l[2], fim(r2, u"01", u"00011144477735", u"000003"));
  EXPECT_EQ(l[3], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000004").Texto());

  // With the lot version 944 the header names the bank "UNICRED", and the name comes back.
  Boleto().Banco().SetLayoutVersaoLote(944);
  // The file is written again because the name in the header depends on the lot version at the
  // moment of generation. The last check makes sure the shorter name was not left on the layout
  // object afterwards.
  ASSERT_EQ(GerarRemessa(8), u"OK");
  EXPECT_EQ(Cortado(teste::LinhasCrLf(dir_ / "es400.rem")[0], 77, 94), u"136UNICRED        ");
  EXPECT_EQ(Boleto().Banco().BancoClass().Nome(), u"UNICRED DO BRASIL");

  // The record's one discount is a fixed amount up to a date (code 1): a discount for each day paid
  // early has no code, and written there it would reach the bank as a fixed one.
  Titulo(0).SetValorDesconto(Currency());
  Titulo(0).SetValorDescontoAntDia(Currency::FromCents(150));
  EXPECT_EQ(GerarRemessa(9), u"O UNICRED DO BRASIL não recebe o desconto por dia de antecipação no arquivo de remessa: "
                             u"o registro do título não tem campo para isso");
}

TEST_F(UnicredES, Cnab240RemittanceWholeFile) {
  // The state changes the form of the document number in segment P, so it has to be sent before
  // the file is generated. The fixture's destructor sets it back to SP.
  beneficiario.UF = "SC";
  ASSERT_EQ(DefineCedente(), u"OK");
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "es240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t1 = Base("09", "1234");
  // Exactly ten characters, the number this state's form keeps. In the field of fifteen at 63 to
  // 77 they are preceded by five spaces.
  t1.NumeroDocumento = "DOCUMENTO-";
  t1.PercentualMulta = 20000;
  t1.ValorMoraJuros = 1500;
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  Titulo(0).SetCodigoMulta(TZuvoCodigoMulta::cmPercentual);
  Titulo(0).SetCodigoMoraJuros(TZuvoCodigoJuros::cjIsento);
  // Protest in working days is chosen through the protest code, with the number of days given
  // apart. The pair gives "2" and "05" at 221 to 223, and the second title's "do not protest"
  // gives "300".
  Titulo(0).SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarUteis);
  Titulo(0).SetDiasDeProtesto(5);
  ASSERT_EQ(NovoTitulo(Base("09", "6")), u"OK");
  Titulo(1).SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNaoProtestar);

  ASSERT_EQ(GerarRemessa(3), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "es240.rem");
  ASSERT_EQ(l.size(), 9u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 240u);
  // Unlike the RS header, this one leaves columns 33 to 52 blank and puts the company code, filled
  // to fourteen digits, at 59 to 72. The two layouts must not share this part of the record.
  EXPECT_EQ(l[0], Registro()(1, 3, u"136")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181").Brancos(33, 52)(53, 57, u"01234")(58, 58, u"5")(59, 72, u"00000000009876")
                      .A(73, 102, u"Empresa Teste Ltda").A(103, 132, u"UNICRED DO BRASIL").Brancos(133, 142)(143, 143, u"1")(
                      144, 151, u"15032024")(152, 157, u"102030")(158, 163, u"000003")(164, 166, u"085")(
                      167, 171, u"00000")(172, 174, u"000")(175, 191, u"REMESSA-PRODUCAO ").Brancos(192, 240).Texto());
  // The account returns in the lot header, thirteen digits at 60 to 72, although the file header
  // has the company code in the corresponding place.
  EXPECT_EQ(l[1], Registro()(1, 3, u"136")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"044").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181").Brancos(34, 53)(
                      54, 58, u"01234")(59, 59, u"5")(60, 72, u"0000000012345")(73, 73, u"6")
                      .A(74, 103, u"Empresa Teste Ltda").Brancos(104, 183)(184, 191, u"00000003")(192, 199, u"15032024")(
                      200, 207, u"00000000")(208, 209, u"00").Brancos(210, 240).Texto());
  auto abre = [](const char16_t* seq, const char16_t* segmento) {
    Registro r;
    r(1, 3, u"136")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, segmento).Brancos(15, 15)(16, 17, u"01");
    return r;
  };
  // A beneficiary in SC sends the first ten characters of the document, right-aligned. The
  // interest of R$ 0,15 goes as an amount a day (code "1") though the title keeps the kind
  // "isento": code "5" would drop an amount the boleto charges.
  EXPECT_EQ(l[2], abre(u"00001", u"P")(18, 22, u"01234")(23, 23, u"5")(24, 35, u"000000012345")(36, 36, u"6")(
                      37, 37, u"0")(38, 48, u"00000012343").Brancos(49, 56)(57, 58, u"09").Brancos(59, 62)(
                      63, 77, u"     DOCUMENTO-")(78, 85, u"10042024")(86, 100, u"000000000123456").Brancos(101, 106)(
                      107, 107, u"N").Brancos(108, 108)(109, 109, u"N")(110, 117, u"01032024")(118, 118, u"1")
                      .Brancos(119, 126)(127, 141, u"000000000000015")(142, 142, u"0")(143, 150, u"00000000")
                      .Zeros(151, 165).Brancos(166, 180).Zeros(181, 195).Brancos(196, 220)(221, 221, u"2")(222, 223, u"05")
                      .Brancos(224, 227)(228, 229, u"09").Zeros(230, 239).Brancos(240, 240).Texto());
  // Aligning the document number for the record must not alter the title, because the host still
  // reads that number from it after the file has been made.
  EXPECT_EQ(Titulo(0).NumeroDocumento(), u"DOCUMENTO-");
  // With no guarantor, column 154 is "0" and its document is zeros rather than blanks, while the
  // name is blank with the rest of the line.
  EXPECT_EQ(l[3], abre(u"00002", u"Q")(18, 18, u"1")(19, 33, u"000011144477735").A(34, 73, u"Pagador Teste")
                      .A(74, 113, u"Rua A 10 ").A(114, 128, u"Centro")(129, 136, u"01310100").A(137, 151, u"Sao Paulo")(
                      152, 153, u"SP")(154, 154, u"0").Zeros(155, 169).Brancos(170, 240).Texto());
  // Code "2" makes the 200 at 75 to 89 a rate of 2.00 per cent. The RS test writes the same digits
  // under "1" for an amount.
  EXPECT_EQ(l[4], abre(u"00003", u"R").Brancos(18, 65)(66, 66, u"2").Brancos(67, 74)(75, 89, u"000000000000200")
                      .Brancos(90, 240).Texto());
  EXPECT_EQ(Cortado(l[5], 1, 14), u"1360001300004P");
  EXPECT_EQ(Cortado(l[5], 221, 223), u"300");
  EXPECT_EQ(Cortado(l[6], 1, 14), u"1360001300005Q");
  // Five segments and the lot's two outer records make seven. Both titles keep the value of
  // 1234.56, so the total is 246912 cents.
  EXPECT_EQ(Cortado(l[7], 18, 46), u"000007" u"000002" u"00000000000246912");
  EXPECT_EQ(Cortado(l[8], 18, 29), u"000001" u"000009");

  // The lot version 944 still writes 044 in the lot header, and names the bank UNICRED.
  Boleto().Banco().SetLayoutVersaoLote(944);
  ASSERT_EQ(GerarRemessa(4), u"OK");
  const auto l2 = teste::LinhasCrLf(dir_ / "es240.rem");
  EXPECT_EQ(Cortado(l2[0], 103, 132), PadRight(u"UNICRED", 30));
  EXPECT_EQ(Cortado(l2[1], 14, 16), u"044");
}

// The bank takes protest codes 1, 2 and 3 and rejects "0". Through the exports, which cannot set
// the code, a protest date asks for protest in calendar days and no protest is "do not protest";
// a title without a fine leaves no gap in the numbers.
TEST_F(UnicredES, Cnab240ProtestCodeFollowsTheProtestDate) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "protesto.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo protesto = Base("09", "1");
  // Five calendar days after the due date of 10 April, so segment P must show code "1" and "05".
  // The second title has no protest date and must show "3" and "00".
  protesto.DataProtesto = "15/04/2024";
  ASSERT_EQ(NovoTitulo(protesto), u"OK");
  ASSERT_EQ(NovoTitulo(Base("09", "2")), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "protesto.rem");
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Cortado(l[2], 9, 14), u"00001P");
  EXPECT_EQ(Cortado(l[2], 221, 223), u"105");
  EXPECT_EQ(Cortado(l[4], 9, 14), u"00003P");
  EXPECT_EQ(Cortado(l[4], 221, 223), u"300");
  EXPECT_EQ(Cortado(l[6], 18, 29), u"000006" u"000002");
}

// C026 and C027 of both families (segment P 221-223, the CNAB 400 detail's 158-160): "Se preenchido
// código 3, número de dias para protesto deve ser zeros. Caso contrário ... maior que zeros". A
// title registered with its protest and sent again to be written off or to stop the protest asks
// for none (it asked "protest in 5 days" beside the write-off); a protest instruction carries the
// days, or is refused naming the protest date (it was "3" "00" beside "09").
TEST_F(UnicredES, ProtestFieldsBesideEachInstruction) {
  Host::Titulo protesto = Base("09", "1");
  protesto.DataProtesto = "15/04/2024";
  ASSERT_EQ(NovoTitulo(protesto), u"OK");
  TZuvoTitulo& t = Titulo(0);
  // Each row gives the line, counted from 0, and the first of three columns: the protest code and
  // two digits of days. The two families share the expected texts "105" and "300", so one pair of
  // loops serves both.
  const struct {
    TZuvoLayoutRemessa familia;
    int linha, ini;
  } familias[] = {{TZuvoLayoutRemessa::c240, 2, 221}, {TZuvoLayoutRemessa::c400, 1, 158}};
  for (const auto& f : familias) {
    opcoes.LayoutRemessa = f.familia == TZuvoLayoutRemessa::c240 ? "CNAB240" : "CNAB400";
    opcoes.NomeArqRemessa = "instrucao.rem";
    ASSERT_EQ(DefineBoleto(), u"OK");
    const auto protestoDe = [&] {
      EXPECT_EQ(GerarRemessa(1), u"OK");
      return Cortado(teste::LinhasCrLf(dir_ / "instrucao.rem")[static_cast<size_t>(f.linha)], f.ini, f.ini + 2);
    };
    // The plain registration belongs in this group, unlike the write-off and stop movements of the
    // next loop. The title keeps its protest date, and the movement alone decides whether the days
    // are written.
    for (const TZuvoTipoOcorrencia tipo : {toRemessaRegistrar, toRemessaProtestar, toRemessaProtestoAutomatico}) {
      t.OcorrenciaOriginal().SetTipo(tipo);
      EXPECT_EQ(protestoDe(), u"105") << ToUtf8(EnumName(tipo));
    }
    for (const TZuvoTipoOcorrencia tipo : {toRemessaBaixar, toRemessaSustarProtestoManterCarteira,
                                           toRemessaSustarProtestoBaixarTitulo, toRemessaCancelarInstrucaoProtesto}) {
      t.OcorrenciaOriginal().SetTipo(tipo);
      EXPECT_EQ(protestoDe(), u"300") << ToUtf8(EnumName(tipo));
    }
    // Day zero removes the protest date, leaving a protest instruction with no days to send. The
    // refusal names the positions of the family in use, which is why the expected text is put
    // together from the row.
    t.SetDataProtesto(0);
    t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
    EXPECT_EQ(GerarRemessa(1), std::u16string(u"A instrução toRemessaProtestar leva ao UNICRED DO BRASIL os dias de "
                                              u"protesto (posições ") +
                                   (f.familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"158 a 160") +
                                   u"), e o título não os tem: informe a data de protesto (pDataProtesto) ou os dias "
                                   u"de protesto (DiasDeProtesto)");
    // The host's protest code without days would ask a protest in none.
    t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
    // Reaches the same lack of days by another road: the movement is a plain registration and it
    // is the title's own code that asks for protest.
    t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnProtestarCorrido);
    // Just the opening of the message is compared, as the positions named after it depend on the
    // family. The second call inside the output part runs when the check fails, to show the whole
    // text.
    EXPECT_TRUE(GerarRemessa(1).starts_with(u"O UNICRED DO BRASIL protesta nos dias após o vencimento das posições "))
        << ToUtf8(GerarRemessa(1));
    // Puts the code and the date back, since the next pass of the loop uses the same title and
    // expects it to have its five days again.
    t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNenhum);
    t.SetDataProtesto(EncodeDate(2024, 4, 15));
  }
}

TEST_F(UnicredES, Cnab400ReturnReadThroughExportsAndSizeRestored) {
  const std::u16string cabecalho = Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA DO ARQUIVO")
                                       .Em(77, u"136UNICRED DO BRAS").Em(95, u"140324").Em(101, u"0000042")
                                       .Em(108, u"00000000009876");
  // The detail places the beneficiary differently from the RS file: agency at 18, an eight-digit
  // account at 23 and its digit at 31. The nosso número has seventeen digits at 46, the credit
  // date is at 176 and the tariff has seven digits at 182.
  const std::u16string detalhe = Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"4321").Em(23, u"00054321")
      .Em(31, u"7").Em(46, u"12345678901234567").Em(109, u"06").Em(111, u"120324").Em(117, u"DOC-000001")
      .Em(147, u"100424").Em(153, u"0000000123456").Em(166, u"748").Em(169, u"0101").Em(176, u"150324")
      .Em(182, u"0000250").Em(228, u"0000000000020").Em(241, u"0000000000030").Em(254, u"0000000123400")
      .Em(267, u"0000000000040").Em(280, u"SEU-NUMERO-DO-TITULO-00001").Em(306, u"0000000123300")
      .Em(319, u"C10     09");
  ASSERT_EQ(LerRetorno(Grava("es.ret", {cabecalho, detalhe, Linha(400).Em(1, u"9")})), u"OK|1");
  // The title keeps the seventeen digits of the file, yet the limit is ten again once the read has
  // ended. A larger limit left behind would let the next NovoTitulo accept numbers that do not fit
  // the barcode.
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 10);
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  // The beneficiary's own code, zero-filled in the file: the host's form stays.
  EXPECT_EQ(c.CodigoCedente(), u"9876");
  EXPECT_EQ(c.Agencia(), u"4321");
  EXPECT_EQ(c.Conta(), u"0000054321");
  EXPECT_EQ(c.ContaDigito(), u"7");
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  const auto d = Dados(0);
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(d[1], u"12345678901234567");
  EXPECT_EQ(d[2], u"DOC-000001");
  EXPECT_EQ(d[3], u"1234,56");
  // What the payer paid (254-266), not the net amount after the tariff (306-318).
  EXPECT_EQ(d[4], u"1234");
  EXPECT_EQ(d[5], u"");  // a nosso número of the file's width gives no barcode
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  EXPECT_EQ(d[14], u"0,3");
  EXPECT_EQ(d[15], u"15/03/2024");
  EXPECT_EQ(d[17], u"2,5");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(t.SeuNumero(), u"SEU-NUMERO-DO-TITULO-00001");
  EXPECT_EQ(t.ValorPago(), Currency::FromCents(123400));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(40));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(20));
  EXPECT_EQ(t.Liquidacao().Banco(), 748);
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  // "Complemento do Movimento" (319-326) is one code, the letter codes of three characters whole;
  // 327-328 name the instruction answered.
  ASSERT_EQ(t.MotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(t.MotivoRejeicaoComando()[0], u"C10");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], u"C10 - Protesto: Título precisa estar em Aberto");
  {
    // Each row pairs the eight columns of the field with the code and the words expected. They
    // cover three digits, an empty field, which reads as "00", two digits, and letter codes. In
    // the "x9" row the code is kept as it stands in the file.
    const std::pair<const char16_t*, std::pair<const char16_t*, const char16_t*>> complementos[] = {
        {u"101     ", {u"101", u"101 - Data da apresentação inferior à data de vencimento"}},
        {u"        ", {u"00", u"00 - Sem Complemento a informar"}},
        {u"49      ", {u"49", u"49 - Titulo em processo de Protesto, não pode ser baixado por Decurso de Prazo"}},
        {u"PX      ", {u"PX", u"PX - Não foi possível registrar o título com QR Code, por favor, tente novamente"}},
        {u"E9      ", {u"E9", u"E9 – Beneficiário não autorizado a enviar títulos para protesto"}},
        {u"x9      ", {u"x9", u""}},
    };
    // Starts with the same header, so the bank and company checks pass, and gains one detail for
    // each row. The title at index i then belongs to row i.
    std::vector<std::u16string> arquivo{cabecalho};
    for (const auto& [campo, lido] : complementos)
      arquivo.push_back(Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"4321").Em(23, u"00054321")
                            .Em(31, u"7").Em(46, u"00000000000001234").Em(109, u"03").Em(319, campo).Em(327, u"09"));
    ASSERT_EQ(LerRetorno(Grava("complementos.ret", arquivo)),
              u"OK|" + IntToStr(static_cast<int>(std::size(complementos))));
    for (size_t i = 0; i < std::size(complementos); ++i) {
      const TZuvoTitulo& lido = Titulo(static_cast<int>(i));
      ASSERT_EQ(lido.MotivoRejeicaoComando().Count(), 1) << i;
      EXPECT_EQ(lido.MotivoRejeicaoComando()[0], complementos[i].second.first);
      EXPECT_EQ(lido.DescricaoMotivoRejeicaoComando()[0], complementos[i].second.second);
    }
  }

  // Failures leave the maximum at ten: another bank's file, and a wrong company code.
  opcoes.NomeArqRetorno = "es.ret";
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  TStringList outro;
  outro.Add(Linha(400).Em(77, u"091"));
  outro.Add(detalhe);
  Familia(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(Erro([&] { ES().LerRetorno400(outro); }), u"es.retnão é um arquivo de retorno do UNICRED DO BRASIL");
  // The file says 9876 and the component now says 1111, so the read is refused as belonging to
  // another company. The limit is checked again afterwards, because this failure leaves the reader
  // by a different path from the bank check.
  Boleto().Cedente().SetCodigoCedente(u"1111");
  EXPECT_EQ(LerRetorno(Grava("codigo.ret", {cabecalho, detalhe})), u"Código da Empresa do arquivo inválido");
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 10);
}

TEST_F(UnicredES, Cnab240ReturnReadThroughExports) {
  const std::u16string cabecalho = Linha(240).Em(1, u"13600000").Em(18, u"1").Em(22, u"11144477735")
                                       .Em(53, u"012345").Em(59, u"00000000001234").Em(73, u"EMPRESA DO ARQUIVO")
                                       .Em(143, u"214032024091500000042");
  // The nosso número comes with its digit, "0012345678" and "0". The complement is written with a
  // space in front of "E10", and the code is expected without it. This line leaves the area for
  // the host's own number blank, and the document number is then found in both fields.
  const std::u16string t = Linha(240).Em(1, u"1360001300001T 03").Em(38, u"00123456780")
      .Em(57, u"09DOC-00000000001").Em(74, u"10042024000000000123456").Em(199, u"000000000000250").Em(214, u" E10    ");
  const std::u16string u = Linha(240).Em(1, u"1360001300002U 03").Em(18, u"000000000000040000000000000030")
      .Em(138, u"1203202415032024");
  ASSERT_EQ(LerRetorno(Grava("es240.ret", {cabecalho, t, u})), u"OK|1");
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 10);
  // The file's company code differs from the host's 9876 and replaces it, with its zeros, as the
  // beneficiary is being read from the file. The eleven digits of the document are stored with
  // their punctuation.
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"00000000001234");
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), u"111.444.777-35");
  const auto d = Dados(0);
  EXPECT_EQ(d[1], u"0012345678");
  EXPECT_EQ(d[2], u"DOC-00000000001");
  EXPECT_EQ(d[11], u"03-Instrução Rejeitada");
  EXPECT_EQ(d[15], u"15/03/2024");
  const TZuvoTitulo& ti = Titulo(0);
  EXPECT_EQ(ti.Carteira(), u"09");
  EXPECT_EQ(ti.SeuNumero(), u"DOC-00000000001");
  ASSERT_EQ(ti.MotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(ti.MotivoRejeicaoComando()[0], u"E10");
  EXPECT_EQ(ti.DescricaoMotivoRejeicaoComando()[0].substr(0, 6), u"E10 – ");

  // Another bank's file: refused, and the size is ten again.
  opcoes.NomeArqRetorno = "es240.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  TStringList outro;
  outro.Add(Linha(240).Em(1, u"091"));
  Familia(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(Erro([&] { ES().LerRetorno240(outro); }), u"es240.retnão é um arquivo de retorno do UNICRED DO BRASIL");
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 10);
  // A failure in the middle of the titles (a characteristic code that is not a number).
  TStringList falha;
  falha.Add(cabecalho);
  falha.Add(t);
  falha.Add(Linha(240).Em(1, u"1360001300003T 06").Em(39, u"09").Em(58, u"X"));
  EXPECT_EQ(Erro([&] { ES().LerRetorno240(falha); }), u"Posições 58 a 58: 'X' is not a valid integer value");
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 10);
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 2);
}

// Here one table serves both families, while the RS layout has one for each. The loop sets the
// family and repeats the same rows to prove that it makes no difference to the occurrences.
TEST_F(UnicredES, CodeTablesRowByRow) {
  TZuvoBancoUnicredES& b = ES();
  struct Linha3 {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* texto;
  } tabela[] = {
      {1, toRetornoLiquidadoEmCartorio, u"01-Pago (Título protestado pago em cartório)"},
      {2, toRetornoRegistroConfirmado, u"02-Instrução Confirmada"},
      {3, toRetornoInstrucaoRejeitada, u"03-Instrução Rejeitada"},
      {4, toRetornoSustadoJudicial, u"04-Sustado Judicial (Título protestado sustado judicialmente)"},
      {6, toRetornoLiquidado, u"06-Liquidação Normal"},
      {7, toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor,
       u"07-Liquidação em Condicional (Título liquidado em cartório com cheque do próprio devedor)"},
      {8, toRetornoProtestoSustadoDefinitivo, u"08-Sustado Definitivo (Título protestado sustado judicialmente)"},
      {9, toRetornoLiquidadoTituloDescontado, u"09-Liquidação de Título Descontado"},
      {10, toRetornoProtestado, u"10-Protesto solicitado"},
      {11, toRetornoProtestadoEmCartorio, u"11-Protesto Em cartório"},
      {12, toRetornoSustacaoSolicitada, u"12-Sustação solicitada"},
      {13, toRetornoTituloDescontado,
       u"13-Títulos Descontado (título utilizado como garantia em operação de desconto)"},
      {14, toRetornoTituloDescontavel,
       u"14-Títulos Descontável (título com desistência de garantia em operação de desconto)"},
  };
  // The manual's words in both families; the Unicred's words of a code are not these files'.
  for (const auto familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    Familia(familia);
    for (const Linha3& l : tabela) {
      EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
      EXPECT_EQ(b.TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2));
      EXPECT_EQ(b.TipoOcorrenciaToDescricao(l.tipo), l.texto);
      EXPECT_EQ(b.DescricaoDoCodigo(l.codigo), l.texto);
    }
    EXPECT_EQ(b.CodOcorrenciaToTipo(5), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.DescricaoDoCodigo(5), u"");
    EXPECT_EQ(b.DescricaoDoCodigo(33), u"");
    // The kind for unknown codes has no row, and its words fall back to those of code 02. Code 5
    // therefore reads as "other occurrences", but asking for the words of that kind gives
    // "02-Instrução Confirmada". The words of a code should be looked up by the code.
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Instrução Confirmada");
  }

  // CNAB 400 "Identificação da Ocorrência" read back; the CNAB 240 segments are the Unicred's.
  const std::pair<int, TZuvoTipoOcorrencia> volta[] = {
      {1, toRemessaRegistrar}, {2, toRemessaBaixar}, {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento}, {6, toRemessaAlterarVencimento}, {9, toRemessaProtestar},
      {11, toRemessaSustarProtestoManterCarteira}, {22, toRemessaAlterarSeuNumero}, {23, toRemessaAlterarDadosPagador},
      {25, toRemessaSustarProtestoBaixarTitulo}, {26, toRemessaProtestoAutomatico}, {40, toRemessaAlterarStatusDesconto},
      {3, toRemessaRegistrar}, {8, toRemessaRegistrar},
  };
  Familia(TZuvoLayoutRemessa::c400);
  for (const auto& [codigo, tipo] : volta) EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;

  const std::pair<int, const char16_t*> motivos[] = {
      {0, u"00 – Sem Tipo de Instrução Origem a informar"}, {1, u"01 - Remessa"}, {2, u"02 - Pedido de Baixa"},
      {4, u"04 - Concessão de Abatimento"}, {5, u"05 - Cancelamento de Abatimento"},
      {6, u"06 - Alteração de vencimento"}, {8, u"08 - Alteração de Seu Número"}, {9, u"09 – Protestar"},
      {10, u"10 - Baixa por Decurso de Prazo – Solicitação CIP"}, {11, u"11 - Sustar Protesto e Manter em Carteira"},
      {25, u"25 - Sustar Protesto e Baixar Título"}, {26, u"26 – Protesto automático"},
      {31, u"31 - Alteração de outros dados (Alteração de dados do pagador)"}, {40, u"40 - Alteração de Carteira"},
      {3, u"XX – Evento Não Mapeado"},
  };
  // Asked under two different occurrences, the text stays the same: in this layout the reason
  // number names the instruction being answered, without regard to the result. A number that is
  // not listed gives the "XX" text.
  for (const auto& [motivo, texto] : motivos) {
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, motivo), texto) << motivo;
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, motivo), texto) << motivo;
  }

  // Codes are texts, not numbers, as letters are part of many of them. A single digit is filled to
  // two, so "1" and "01" give the same words, but "e10" does not give those of "E10". The family
  // is still CNAB 400 from the lookups above, which the rows for 49 and PX need.
  const std::pair<const char16_t*, const char16_t*> complementos[] = {
      {u"00", u"00 - Sem Complemento a informar"},
      {u"0", u""},
      {u"000", u""},
      {u"02", u""},
      {u"1", u"01 - Código do Banco Inválido"},
      {u"01", u"01 - Código do Banco Inválido"},
      {u"08", u"08 - Nosso Número Inválido"},
      {u"15", u"15 - Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
      {u"27", u"27 – Valor de juros inválido"},
      {u"37", u"37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
      {u"63", u"63 - Entrada para Título já cadastrado"},
      {u"86", u"86 - Seu Número Inválido"},
      {u"101", u"101 - Data da apresentação inferior à data de vencimento"},
      {u"170", u"170 - Dados do Cedente em branco ou inválido"},
      {u"A5", u"A5 - Título Liquidado"},
      {u"C0", u"C0 – Sistema Intermitente – Entre em contato com sua Cooperativa"},
      {u"C10", u"C10 - Protesto: Título precisa estar em Aberto"},
      {u"D0", u"D0 – Beneficiário não autorizado a operar com produto Desconto"},
      {u"E10", u"E10 – Instrução \"09 – Protestar\", usada erroneamente para título a vencer ou ainda dentro do "
               u"período de Carência de \"1 dia\" do vencimento, referente a liquidação por Compensação"},
      {u"e10", u""},
      {u"E23", u"E23 – Quantidade de pagamentos parciais, deve ser 99"},
      {u"E25", u"E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
      {u"", u""},
      // The manual's words where the layout once had FEBRABAN's, and the rows it lacked.
      {u"30", u"30 - Alteração de Dados Rejeitada"},
      {u"38", u"38 - Prazo para Protesto Inválido; (Protesto via SGR, não é CRA)"},
      {u"46", u"46 - Número de Inscrição do Pagador Inválido"},
      {u"136", u"136 - Nome solicitado não confere com emitente ou sacado"},
      {u"169", u"169 - Vedada a intimação por edital para protesto falimentar"},
      {u"E11", u"E11 - Instrução \"26 – Protesto Automático\", usada erroneamente para título vencido"},
      {u"I0", u"I0 - Título possui baixa operacional ativa na cip"},
      {u"C2", u""},
      {u"49", u"49 - Titulo em processo de Protesto, não pode ser baixado por Decurso de Prazo"},
      {u"PX", u"PX - Não foi possível registrar o título com QR Code, por favor, tente novamente"},
  };
  for (const auto& [codigo, texto] : complementos) EXPECT_EQ(b.CodComplementoMovimento(codigo), texto) << ToUtf8(codigo);
  // Only the CNAB 400 return lists these two.
  Familia(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(b.CodComplementoMovimento(u"49"), u"");
  EXPECT_EQ(b.CodComplementoMovimento(u"PX"), u"");
  EXPECT_EQ(b.CodComplementoMovimento(u"I0"), u"I0 - Título possui baixa operacional ativa na cip");

  // The code depends on the amount as well as on the kind. A monthly rate with no amount becomes
  // "5", exempt, whereas the CNAB 400 file above wrote "2" for one with an amount.
  EXPECT_EQ(b.CodJurosToStr(TZuvoCodigoJuros::cjTaxaMensal, Currency()), u"5");
  EXPECT_EQ(b.CodJurosToStr(TZuvoCodigoJuros::cjValorMensal, Currency::FromCents(1)), u"3");
  EXPECT_EQ(b.CodJurosToStr(TZuvoCodigoJuros::cjTaxaDiaria, Currency::FromCents(1)), u"4");
  EXPECT_EQ(b.CodJurosToStr(TZuvoCodigoJuros::cjIsento, Currency::FromCents(1)), u"5");
  EXPECT_EQ(b.CodDescontoToStr(TZuvoCodigoDesconto::cdPercentual), u"0");
  EXPECT_EQ(b.CodMultaToStr(TZuvoCodigoMulta::cmIsento), u"3");
}

// --- Unicred SC: through the facade only -----------------------------------------------------------

TEST(UnicredSC, BarcodeDocumentKindsAndCnab400Detail) {
  // The scenario comes ready with a beneficiary and payer of its own, so the layout is changed
  // first and the beneficiary's fields are replaced after it. The cast to the SC class below is
  // valid because of that order.
  teste_sicredi::CenarioSicredi c;
  c.boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUnicredSC);
  TZuvoCedente& ced = c.Cedente();
  ced.SetAgencia(u"1234");
  ced.SetAgenciaDigito(u"5");
  ced.SetConta(u"0012345");
  ced.SetContaDigito(u"6");
  ced.SetCodigoCedente(u"9876");
  auto& sc = static_cast<TZuvoBancoUnicredSC&>(c.boleto.Banco().BancoClass());
  TZuvoTitulo& t = c.Titulo(u"123");
  t.SetCarteira(u"9");
  t.SetNossoNumero(u"123");
  // The setter fills the number to the eleven digits of this layout, so the later steps can rely
  // on the full width.
  EXPECT_EQ(t.NossoNumero(), u"00000000123");
  // The Part's worked example.
  EXPECT_EQ(sc.DefineCampoLivreCodigoBarras(t), u"1234090000000012300123450");
  // "09" + nosso: 3x2 + 2x3 + 1x4 + 9x7 = 79, remainder 2, digit 9.
  EXPECT_EQ(DigitoModulo11(u"09" u"00000000123", 7), 9);
  EXPECT_EQ(sc.MontarCampoNossoNumero(t), u"09/00000000123-9");
  const std::u16string codigo = sc.MontarCodigoBarras(t);
  const std::u16string linha = sc.MontarLinhaDigitavel(codigo, &t);
  // The barcode carries bank 237, since titles of this layout are collected by that bank.
  EXPECT_EQ(teste::ConfereBoletoFebraban(codigo, linha, u"237", 123456, 2024y / April / 10),
            u"1234090000000012300123450");

  // Spaces around a kind are ignored, as " NP " shows, and a text that is already a listed number,
  // "12", passes through unchanged.
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"DM", u"01"}, {u" NP ", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"REC", u"05"}, {u"LC", u"10"},
      {u"ND", u"11"}, {u"DS", u"12"}, {u"OU", u"99"}, {u"12", u"12"},
  };
  for (const auto& [especie, codigoEspecie] : especies) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(sc.DefineEspecieDoc(t), codigoEspecie);
  }

  c.boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  t.SetEspecieDoc(u"DM");
  t.SetSeuNumero(u"seu sc");
  // 2.5 per cent is written as "2" in column 66, saying that there is a fine, and 0250 at 67 to
  // 70, a rate with two decimals.
  t.SetPercentualMulta(2.5);
  t.SetValorIOF(Currency::FromCents(77));
  // The first line goes into the detail itself, columns 315 to 326, and the other two into the
  // type 2 record. With a single line there would be nothing left for that second record.
  t.Mensagem().SetText(u"Primeira\r\nSegunda\r\nTerceira");
  TStringList remessa;
  // Stands in for a header. The sequence numbers follow from the lines already in the list, so the
  // detail is 000002 and its message record 000003.
  remessa.Add(u"HEADER");
  sc.GerarRegistroTransacao400(t, remessa);
  ASSERT_EQ(remessa.Count(), 3);
  EXPECT_EQ(remessa[1], Registro()(1, 1, u"1").Zeros(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 25, u"0")(
                            26, 29, u"1234")(30, 36, u"0012345")(37, 37, u"6").A(38, 62, u"SEU SC")(63, 65, u"000")(
                            66, 66, u"2")(67, 70, u"0250")(71, 81, u"00000000123")(82, 82, u"9")(83, 92, u"0000000000")(
                            93, 93, u"2").Brancos(94, 105)(106, 106, u"2").Brancos(107, 108)(109, 110, u"01")
                            .A(111, 120, u"NF-1001")(121, 126, u"100424")(127, 139, u"0000000123456")(140, 142, u"000")(
                            143, 147, u"00000")(148, 149, u"01")(150, 150, u"N")(151, 156, u"150124")(157, 160, u"0000")
                            .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192)(193, 205, u"0000000000077")
                            .Zeros(206, 218)(219, 220, u"01")(221, 234, u"00012345678909")
                            .A(235, 274, u"JOSé DA SILVA").A(275, 314, u"RUA DAS FLORES 100").A(315, 326, u"PRIMEIRA")(
                            327, 334, u"90010150").A(335, 354, u"CENTRO").A(355, 392, u"CANOAS")(393, 394, u"RS")(
                            395, 400, u"000002").Texto());
  EXPECT_EQ(remessa[2], Registro()(1, 1, u"2").A(2, 81, u"SEGUNDA").A(82, 161, u"TERCEIRA").Brancos(162, 321)
                            .Zeros(322, 359).Brancos(360, 366)(367, 369, u"009")(370, 374, u"01234")(375, 381, u"0012345")(
                            382, 382, u"6")(383, 393, u"00000000123")(394, 394, u"9")(395, 400, u"000003").Texto());

  // A kind the bank does not list is refused naming it, not written as typed.
  t.SetEspecieDoc(u"DMI");
  EXPECT_TRUE(teste::MensagemDe([&] { sc.GerarRegistroTransacao400(t, remessa); })
                  .starts_with(u"Espécie do documento (pEspecieDoc) \"DMI\""));
  // The count stays at three, so the refusal happens before a line is added and the caller's list
  // is not left with half a title.
  EXPECT_EQ(remessa.Count(), 3);
  // The bank numbers the title itself: zeros.
  t.SetEspecieDoc(u"DM");
  ced.SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  sc.GerarRegistroTransacao400(t, remessa);
  // substr counts from 0, so (70, 12) is columns 71 to 82: eleven digits of nosso número and its
  // check digit. The digit must be zero too, or it would belong to a number the file does not
  // give.
  EXPECT_EQ(remessa[3].substr(70, 12), u"000000000000");
}

// Unicred SC's return files are Bradesco's (bank 237): every code of either family reads as
// Bradesco's layout reads it, kind, words and code, never with the Unicred's table (whose 21 is the
// instruction not to protest, Bradesco's the participant's control number).
TEST(UnicredSC, ReadsEveryCodeAsBradescoDoes) {
  for (const auto familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
    // Two separate components are compared side by side, so neither layout's state can affect the
    // other. Both must be set to the same family, as the tables depend on it.
    TZuvoBoleto sc, bradesco;
    sc.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUnicredSC);
    bradesco.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    sc.SetLayoutRemessa(familia);
    bradesco.SetLayoutRemessa(familia);
    TZuvoTitulo& a = sc.CriarTituloNaLista();
    TZuvoTitulo& b = bradesco.CriarTituloNaLista();
    // Runs through the hundred two-digit codes, listed or not, so a code added to one layout and
    // not to the other would be noticed. The same two titles are used throughout, each call
    // replacing the occurrence set by the one before.
    for (int n = 0; n <= 99; ++n) {
      const std::u16string codigo = IntToStrZero(n, 2);
      SCOPED_TRACE(ToUtf8(EnumName(familia)) + " " + ToUtf8(codigo));
      sc.Banco().BancoClass().DefineOcorrenciaRetorno(a, codigo);
      bradesco.Banco().BancoClass().DefineOcorrenciaRetorno(b, codigo);
      EXPECT_EQ(a.OcorrenciaOriginal().Tipo(), b.OcorrenciaOriginal().Tipo());
      EXPECT_EQ(a.OcorrenciaOriginal().Descricao(), b.OcorrenciaOriginal().Descricao());
      // The title keeps the code as it came from the file even when the tables do not know it, so
      // a host can still show the bank's number.
      EXPECT_EQ(a.OcorrenciaOriginal().CodigoBanco(), codigo);
    }
  }
}

// Unicred SC selected through the facade, as no export selects it; everything else as a host does
// it, through the exports. The beneficiary: agency 1234-5, account 1234567-8, code 4567.
class ExportsUnicredSC : public ExportsUnicred {
 protected:
  // The layout is set first and the beneficiary sent after it, so that the account is handled at
  // this layout's width. Seven digits, 1234567, fill that width exactly, so a digit lost or added
  // on the way would be visible.
  ExportsUnicredSC() {
    Boleto().Banco().SetTipoCobranca(TZuvoTipoCobranca::cobUnicredSC);
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "8";
    beneficiario.CodigoCedente = "4567";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  TZuvoBancoUnicredSC& SC() { return static_cast<TZuvoBancoUnicredSC&>(Boleto().Banco().BancoClass()); }

  // A return file as Bradesco writes it: the detail's 21-37 hold zero, wallet, agency, account
  // and its digit; the participant's control number follows at 38.
  static std::u16string Cabecalho() {
    return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000004567").Em(47, u"EMPRESA DO ARQUIVO")
        .Em(77, u"237BRADESCO").Em(95, u"200324").Em(109, u"00042");
  }
  // The account and its digit are parameters, so a test can write the beneficiary's own file,
  // another account's or a malformed one with the other columns unchanged. The account has the
  // seven columns 30 to 36 and must have that length to keep clear of the digit at 37.
  static std::u16string Detalhe(const char16_t* conta, const char16_t* digito) {
    return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(21, u"0009").Em(25, u"01234").Em(30, conta)
        .Em(37, digito).Em(38, u"SEU1-CONTROLE").Em(71, u"00000000123").Em(82, u"9").Em(109, u"06")
        .Em(111, u"120424").Em(117, u"DOC-77").Em(147, u"100424").Em(153, u"0000000123456")
        .Em(254, u"0000000123456");
  }
};

TEST_F(ExportsUnicredSC, ReturnAccountReadAtBradescosWidth) {
  const std::vector<std::u16string> proprio = {Cabecalho(), Detalhe(u"1234567", u"8"), Linha(400).Em(1, u"9")};
  // The beneficiary's own file is accepted without reading the beneficiary from it.
  ASSERT_EQ(LerRetorno(Grava("proprio.ret", proprio)), u"OK|1");
  // The number 237 in the header could also stand for the bank's own layout. The read must keep
  // the SC layout that was selected, or the titles added next would be numbered and written by
  // other rules.
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobUnicredSC);
  EXPECT_EQ(Dados(0)[1], u"00000000123");
  EXPECT_EQ(Boleto().Cedente().Conta(), u"1234567");

  // Read from the file, the account is the file's seven digits and the digit after them; the next
  // title's barcode carries that account.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(LerRetorno(Grava("outro.ret", {Cabecalho(), Detalhe(u"7654321", u"0")})), u"OK|1");
  EXPECT_EQ(Boleto().Cedente().Conta(), u"7654321");
  EXPECT_EQ(Boleto().Cedente().ContaDigito(), u"0");
  // Removes the title that came from the return, so the one added next is the only one in the
  // list. The account read from the file stays with the beneficiary.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(Base("9", "123")), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  // Wallet "9" is filled to "09", and the account is the new 7654321. The last 0 closes the free
  // digits of this layout and is not the account's digit, as the test for wallet 19 shows with an
  // account whose digit is 8.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"237", 123456, 2024y / April / 10),
            u"1234" u"09" u"00000000123" u"7654321" u"0");

  // Letters where the account belongs are refused, and the beneficiary keeps its account.
  opcoes.NomeArqRetorno = "letras.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto letras = Grava("letras.ret", {Cabecalho(), Detalhe(u"76A4321", u"0")});
  EXPECT_EQ(LerRetorno(letras), u"Arquivo de retorno \"" + FromUtf8(letras.string()) +
                                    u"\", linha 2: Conta do cedente \"76A4321\" não é numérica");
  EXPECT_EQ(Boleto().Cedente().Conta(), u"7654321");
  // The refused file leaves the list as it was, with the title added before the read.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
}

TEST_F(ExportsUnicredSC, TheWalletWrittenIsTheTitles) {
  opcoes.NomeArqRemessa = "sc.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Base("19", "12345")), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"237", 123456, 2024y / April / 10),
            u"1234" u"19" u"00000012345" u"1234567" u"0");
  ASSERT_EQ(GerarRemessa(3), u"OK");
  const auto l = Linhas(dir_ / "sc.rem");
  ASSERT_EQ(l.size(), 3u);
  // The remittance registers the wallet the barcode carries.
  EXPECT_EQ(Cortado(l[1], 21, 37), u"0" u"019" u"0" u"1234" u"1234567" u"8");
  // The type 1 record's digit is computed over the same wallet: "19" + nosso número.
  EXPECT_EQ(Cortado(l[1], 82, 82), IntToStr(DigitoModulo11(u"19" u"00000012345", 7)));

  // A wallet the barcode's two digits cannot carry, or with letters, is refused in both.
  TZuvoTitulo& t = Titulo(0);
  // The setter takes the wallet without complaint; it is the making of the barcode that refuses
  // it. Cutting "109" to two digits would yield a valid barcode for another wallet, so the layout
  // reports it instead.
  t.SetCarteira(u"109");
  EXPECT_EQ(Erro([&] { SC().MontarCodigoBarras(t); }),
            u"Carteira (pCarteira) \"109\" inválida para o código de barras do UNICRED SC (BRADESCO): informe até 2 "
            u"dígitos");
  t.SetCarteira(u"1A");
  EXPECT_EQ(Erro([&] { SC().MontarCodigoBarras(t); }),
            u"Carteira (pCarteira) \"1A\" inválida para o código de barras do UNICRED SC (BRADESCO): informe até 2 "
            u"dígitos");
  opcoes.NomeArqRemessa = "letras.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The title still has wallet "1A" from the step above. The refusal must also leave no file
  // behind, since a host that looked in the folder could send an incomplete remittance to the
  // bank.
  EXPECT_NE(GerarRemessa(4), u"OK");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "letras.rem"));
}

}  // namespace
}  // namespace tavro::teste_unicred
