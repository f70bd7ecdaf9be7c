// SICOOB nosso número digit, barcode free field, printed fields and the refusals of data that
// would not fit the barcode; the barcode and digitable line through the exports against the
// independent FEBRABAN checks.

#include <chrono>

#include "banks/sicoob_cenario.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_sicoob {
namespace {

using namespace std::chrono;
using teste::ConfereBoletoFebraban;

// --- Nosso número digit ------------------------------------------------------------------------

struct DigitoCaso {
  // The 21 digits are agency, code and number after zero-filling, and the four weights repeat from
  // the left: 3069 alone gives 9 + 0 + 54 + 63 = 126 of the first row's 236.
  const char* caso;
  const char16_t* agencia;
  const char16_t* codigo;
  const char16_t* nossoNumero;
  // The digit is 11 less the remainder of the sum by 11: 236 leaves 5, so 6. A result of 10 or 11
  // has no single digit and is written 0.
  const char16_t* digito;
};

// Sums worked by hand over agency (4), code (10) and number (7) with the weights 3, 1, 9, 7.
const DigitoCaso kDigitos[] = {
    {"306900001234560000025: sum 236, remainder 5", u"3069", u"123456", u"25", u"6"},
    {"000100000000010000001: sum 11, remainder 0 gives 11, written 0", u"0001", u"1", u"1", u"0"},
    {"000100000000000000000: sum 7", u"0001", u"0", u"0", u"4"},
    {"000000000000000000004: sum 12, remainder 1 gives 10, written 0", u"0000", u"0", u"4", u"0"},
    {"306900012345670000002: sum 244, remainder 2", u"3069", u"1234567", u"2", u"9"},
    {"a code of 12 characters whose first two are zeros", u"3069", u"000001234567", u"2", u"9"},
};

class DigitoSicoob : public AmbienteSicoob, public ::testing::WithParamInterface<DigitoCaso> {};

TEST_P(DigitoSicoob, WorkedExamples) {
  const DigitoCaso& c = GetParam();
  Cedente().SetAgencia(c.agencia);
  Cedente().SetCodigoCedente(c.codigo);
  TZuvoTitulo& t = Titulo(c.nossoNumero);
  EXPECT_EQ(Sicoob().CalcularDigitoVerificador(t), c.digito);
  // The number is read back from the title because the title holds it zero-filled: 25 is printed
  // as 0000025.
  EXPECT_EQ(Sicoob().MontarCampoNossoNumero(t), t.NossoNumero() + u"-" + c.digito);
}

INSTANTIATE_TEST_SUITE_P(Sicoob, DigitoSicoob, ::testing::ValuesIn(kDigitos));

TEST_F(AmbienteSicoob, PrintedFields) {
  TZuvoTitulo& t = Titulo(u"25");
  EXPECT_EQ(Sicoob().MontarCampoNossoNumero(t), u"0000025-6");
  Cedente().SetCodigoCedente(u"1234567");
  // The code's last character is printed as its digit, so 1234567 becomes 123456-7.
  EXPECT_EQ(Sicoob().MontarCampoCodigoCedente(t), u"3069/123456-7");
  Cedente().SetCodigoCedente(u"");
  // An empty code is not zero-filled: both sides of the hyphen stay empty and the call still
  // succeeds.
  EXPECT_EQ(Sicoob().MontarCampoCodigoCedente(t), u"3069/-");
}

// --- Barcode -------------------------------------------------------------------------------------

struct CampoLivreCaso {
  const char16_t* carteira;
  // 0 and 1 both go out as 001, so a title without installments gets the same barcode as a first
  // installment.
  int parcela;
  // 25 digits: 1 + 4 + 2 + 7 + 8 + 3. The literals are split at the same places as the fields, so
  // a mismatch is easy to locate.
  const char16_t* campoLivre;
};

TEST_F(AmbienteSicoob, FreeFieldAndBarcode) {
  const CampoLivreCaso casos[] = {
      // wallet, agency, modality, code, nosso número with its digit, installment
      {u"1", 0, u"1" u"3069" u"01" u"0123456" u"00000256" u"001"},
      {u"1", 1, u"1" u"3069" u"01" u"0123456" u"00000256" u"001"},
      {u"1", 12, u"1" u"3069" u"01" u"0123456" u"00000256" u"012"},
      {u"3", 999, u"3" u"3069" u"01" u"0123456" u"00000256" u"999"},
  };
  for (const CampoLivreCaso& c : casos) {
    TZuvoTitulo& t = Titulo(u"25", c.carteira);
    t.SetParcela(c.parcela);
    const std::u16string barras = Sicoob().MontarCodigoBarras(t);
    const std::u16string linha = Sicoob().MontarLinhaDigitavel(barras, &t);
    // The check is given the bank, the amount in cents (1,234.56) and the due date of the
    // fixture's title, and returns the free field it found in the barcode.
    EXPECT_EQ(ConfereBoletoFebraban(barras, linha, u"756", 123456, 2024y / April / 10), c.campoLivre) << c.parcela;
  }
}

struct RecusaCaso {
  const char* caso;
  // Spoils one value of otherwise valid data. The lambdas capture nothing, which lets them convert
  // to this plain function pointer.
  void (*prepara)(TZuvoCedente&, TZuvoTitulo&);
  const char16_t* mensagem;
};

const RecusaCaso kRecusas[] = {
    {"wallet 2", [](TZuvoCedente&, TZuvoTitulo& t) { t.SetCarteira(u"2"); },
     u"Carteira Inválida. Utilize \"1\" ou \"3\"."},
    {"empty wallet", [](TZuvoCedente&, TZuvoTitulo& t) { t.SetCarteira(u""); },
     u"Carteira Inválida. Utilize \"1\" ou \"3\"."},
    {"wallet 0", [](TZuvoCedente&, TZuvoTitulo& t) { t.SetCarteira(u"0"); },
     u"Carteira Inválida. Utilize \"1\" ou \"3\"."},
    // The free field has room for 7 characters of the code; the eighth is never dropped.
    {"code of 8 digits", [](TZuvoCedente& c, TZuvoTitulo&) { c.SetCodigoCedente(u"12345678"); },
     u"Código do cedente: o valor 12345678 não cabe no código de barras (7 dígitos)"},
    {"agency typed with its digit", [](TZuvoCedente& c, TZuvoTitulo&) { c.SetAgencia(u"3069-1"); },
     u"Agência: o valor 3069-1 não é só de dígitos e não pode ser gravado no código de barras"},
    {"letter in the code", [](TZuvoCedente& c, TZuvoTitulo&) { c.SetCodigoCedente(u"12A456"); },
     u"Código do cedente: o valor 12A456 tem letras e não pode ser gravado no código de barras, que só aceita "
     u"dígitos"},
    {"letter in the modality", [](TZuvoCedente& c, TZuvoTitulo&) { c.SetModalidade(u"A1"); },
     u"Modalidade: o valor A1 tem letras e não pode ser gravado no código de barras, que só aceita dígitos"},
    {"installment 1000", [](TZuvoCedente&, TZuvoTitulo& t) { t.SetParcela(1000); },
     u"Parcela \"1000\" não cabe nas 3 posições do SICOOB"},
};

TEST_F(AmbienteSicoob, BarcodeRefusesWhatItCannotCarry) {
  for (const RecusaCaso& caso : kRecusas) {
    SCOPED_TRACE(caso.caso);
    // The beneficiary outlives each turn of the loop, so its three fields are put back first.
    // Otherwise the agency 3069-1 of one case would still be there in the next, which could then
    // fail with the wrong message.
    Cedente().SetCodigoCedente(u"123456");
    Cedente().SetAgencia(u"3069");
    Cedente().SetModalidade(u"01");
    TZuvoTitulo& t = Titulo(u"25");
    caso.prepara(Cedente(), t);
    try {
      Sicoob().MontarCodigoBarras(t);
      // Reached when the call did not throw. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), caso.mensagem);
    }
  }
}

// The digit weighs agency and code as stored: what does not fit is refused, not cut.
TEST_F(AmbienteSicoob, DigitRefusesWhatDoesNotFit) {
  // The digit has room for 10 characters of code where the barcode has 7. Eleven significant
  // digits are too many, while the 12 characters of 000001234567 pass in the table above because
  // the excess is zeros.
  const std::pair<const char16_t*, const char16_t*> casos[] = {
      {u"3069-1", u"123456"},
      {u"3069", u"12345678901"},
  };
  const char16_t* mensagens[] = {
      u"Agência: o valor 3069-1 não é só de dígitos e não pode ser gravado no nosso número",
      u"Código do cedente: o valor 12345678901 não cabe no nosso número (10 dígitos)"};
  // Cases and messages are paired by index, so a new case needs an entry in both arrays and a
  // higher bound here.
  for (int i = 0; i < 2; ++i) {
    Cedente().SetAgencia(casos[i].first);
    Cedente().SetCodigoCedente(casos[i].second);
    TZuvoTitulo& t = Titulo(u"25");
    try {
      Sicoob().CalcularDigitoVerificador(t);
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), mensagens[i]);
    }
  }
}

// --- Through the exports -------------------------------------------------------------------------

TEST_F(ExportsSicoob, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  struct Caso {
    const char* carteira;
    const char* nossoNumero;
    const char* vencimento;
    // The same day as the text in vencimento, typed again so that the check does not depend on the
    // program's own date parsing.
    year_month_day data;
    int64_t centavos;
    const char16_t* campoLivre;
    const char16_t* impresso;
  } casos[] = {
      {"1", "25", "10/04/2024", 2024y / April / 10, 123456, u"1306901012345600000256001", u"0000025-6"},
      // Sum 210, remainder 1: digit 0. The last day of the first factor cycle.
      {"3", "1", "21/02/2025", 2025y / February / 21, 100, u"3306901012345600000010001", u"0000001-0"},
      // Sum 558, remainder 8: digit 3. The first day of the second cycle, the largest amount.
      {"1", "9999999", "22/02/2025", 2025y / February / 22, 9999999999, u"1306901012345699999993001", u"9999999-3"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    // Day zero of Delphi-style dates: the title carries no real date for interest, fine or
    // discount while the due date changes from case to case.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    // The host's amounts are in ten-thousandths: 123456 cents go as 12345600. The largest case
    // needs 64 bits.
    t.ValorDocumento = c.centavos * 100;
    // Stops the test if the title was refused, since the data read next would not be that of this
    // case.
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto campos = Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // Checked before any indexing, as the fields below are taken by position.
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    EXPECT_EQ(ConfereBoletoFebraban(campos[5], campos[6], u"756", c.centavos, c.data), c.campoLivre);
    // The beneficiary's code is 123456 here, and its last character is again printed as the digit.
    EXPECT_EQ(campos[7], u"3069/12345-6");
    EXPECT_EQ(campos[8], c.impresso);
    EXPECT_EQ(campos[9], FromUtf8(c.carteira));
  }
}

// A wallet the barcode and the remittance refuse is refused when the title is added.
TEST_F(ExportsSicoob, ATitleOfAnotherWalletHasNoBarcode) {
  Host::Titulo t;
  t.Carteira = "2";
  // This is the message given on adding a title, which names the parameter and the value; the
  // barcode's own refusal is worded differently.
  EXPECT_EQ(NovoTitulo(t), u"Carteira (pCarteira) \"2\" inválida para o SICOOB: as carteiras do banco são 1 ou 3");
  // Index 0 is already out of bounds, which shows that the refused title was not left in the list.
  EXPECT_EQ(Dados(0)[0], u"List index out of bounds (0)");
}

}  // namespace
}  // namespace tavro::teste_sicoob
