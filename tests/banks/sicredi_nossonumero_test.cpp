// Sicredi nosso número: year, generation byte and check digit, the printed fields, the payment
// place and the refusals of the barcode. Barcodes themselves are checked through the exports.

#include "banks/sicredi_cenario.h"

namespace tavro::teste_sicredi {
namespace {

struct ExemploNossoNumero {
  int ano;
  const char16_t* geracao;
  const char16_t* nossoNumero;
  const char16_t* impresso;
};

// Digits agency 0100, post 02, code 12345, year, generation byte and number, weights 2 to 9 from
// the right. 0100 02 12345 24 2 00012: sum 138 = 12 x 11 + 6, digit 11 - 6 = 5.
const ExemploNossoNumero kExemplos[] = {
    {2024, u"2", u"00012", u"24/200012-5"},
    // Sum 143 = 13 x 11: remainder 0 gives 0.
    {2024, u"2", u"00006", u"24/200006-0"},
    // Sum 133 = 12 x 11 + 1: remainder 1 gives 0 as well.
    {2024, u"2", u"00001", u"24/200001-0"},
    // The generation byte counts: sum 145, remainder 2, digit 9.
    {2024, u"3", u"00012", u"24/300012-9"},
    // And the year: 0100 02 12345 25 2 54321, sum 209 = 19 x 11.
    {2025, u"2", u"54321", u"25/254321-0"},
};

class NossoNumeroSicredi : public ::testing::TestWithParam<ExemploNossoNumero> {};

TEST_P(NossoNumeroSicredi, PrintedWithYearGenerationAndCheckDigit) {
  CenarioSicredi c;
  const ExemploNossoNumero& e = GetParam();
  TZuvoTitulo& t = c.Titulo(e.nossoNumero);
  t.SetDataDocumento(EncodeDate(e.ano, 6, 30));
  t.SetCodigoGeracao(e.geracao);
  EXPECT_EQ(c.Sicredi().MontarCampoNossoNumero(t), e.impresso);
  EXPECT_EQ(c.Sicredi().CalcularDigitoVerificador(t), std::u16string(1, e.impresso[10]));
}

INSTANTIATE_TEST_SUITE_P(Exemplos, NossoNumeroSicredi, ::testing::ValuesIn(kExemplos));

TEST(SicrediNossoNumero, TitlesStartWithGenerationTwoAndRefuseOtherCodes) {
  CenarioSicredi c;
  TZuvoTitulo& t = c.Titulo(u"12");
  EXPECT_EQ(t.NossoNumero(), u"00012");
  EXPECT_EQ(t.CodigoGeracao(), u"2");
  for (const char16_t* codigo : {u"1", u"0", u"A", u"23", u"34"}) {
    try {
      t.SetCodigoGeracao(codigo);
      ADD_FAILURE() << "generation code accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Código de Geração Inválido!");
    }
  }
  // Two codes together would have gone out as the first one alone.
  for (const char16_t* codigo : {u"C", u"AB", u"12"}) {
    try {
      t.SetCodigoMora(codigo);
      ADD_FAILURE() << "interest code accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Código de Mora/Juros informado não é permitido para este banco!");
    }
  }
  for (const char16_t* codigo : {u"A", u"B", u"0", u"1", u"2", u"3"}) EXPECT_NO_THROW(t.SetCodigoMora(codigo));
  try {
    t.SetNossoNumero(u"123456");
    ADD_FAILURE() << "six digits accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 5");
  }
}

TEST(SicrediNossoNumero, OnlyTheLastFiveCharactersCount) {
  CenarioSicredi c;
  c.boleto.Banco().SetTamanhoMaximoNossoNum(9);
  TZuvoTitulo& t = c.Titulo(u"12");
  EXPECT_EQ(t.NossoNumero(), u"000000012");
  EXPECT_EQ(c.Sicredi().MontarCampoNossoNumero(t), u"24/200012-5");
}

TEST(SicrediNossoNumero, BankIssuedTitleHasNothingToPrintUntilTheBankNumbersIt) {
  CenarioSicredi c;
  c.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  TZuvoTitulo& t = c.Titulo(u"");
  EXPECT_EQ(t.NossoNumero(), u"00000");
  EXPECT_EQ(c.Sicredi().MontarCampoNossoNumero(t), u"");
  // A barcode nine digits short would pay nothing, or something else.
  try {
    c.boleto.Banco().MontarCodigoBarras(t);
    ADD_FAILURE() << "barcode built without a nosso número";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Título emitido pelo banco ainda sem Nosso Número: o código de barras do Sicredi só pode "
                           u"ser montado com o número dado pelo banco");
  }
  // Once numbered by the bank, the title prints like any other.
  t.SetNossoNumero(u"12");
  EXPECT_EQ(c.Sicredi().MontarCampoNossoNumero(t), u"24/200012-5");
  // The beneficiary who numbers titles himself prints even a zero number: sum 131, remainder 10.
  c.Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  t.SetNossoNumero(u"0");
  EXPECT_EQ(c.Sicredi().MontarCampoNossoNumero(t), u"24/200000-1");
}

TEST(SicrediNossoNumero, BeneficiaryFieldAndPaymentPlace) {
  CenarioSicredi c;
  TZuvoTitulo& t = c.Titulo(u"12");
  EXPECT_EQ(c.Sicredi().MontarCampoCodigoCedente(t), u"0100.02.12345");
  c.Cedente().SetAgenciaDigito(u"7");
  c.Cedente().SetCodigoCedente(u"345");
  EXPECT_EQ(c.Sicredi().MontarCampoCodigoCedente(t), u"0100.07.00345");
  EXPECT_EQ(c.boleto.Banco().LocalPagamento(), u"Pagável preferencialmente nas cooperativas de crédito do Sicredi");
  EXPECT_EQ(c.Titulo(u"1").LocalPagamento(), u"Pagável preferencialmente nas cooperativas de crédito do Sicredi");
}

// Cut to its width, a beneficiary number would credit someone else: the barcode is refused.
TEST(SicrediNossoNumero, BeneficiaryNumbersThatDoNotFitAreRefused) {
  struct Caso {
    const char16_t* posto;
    const char16_t* codigo;
    const char16_t* modalidade;
    const char16_t* mensagem;
  } casos[] = {
      {u"02", u"123456", u"1", u"Código do beneficiário: o valor 123456 não cabe no código de barras (5 dígitos)"},
      {u"02", u"12A45", u"1",
       u"Código do beneficiário: o valor 12A45 tem letras e não pode ser gravado no código de barras, que só aceita "
       u"dígitos"},
      {u"02", u"", u"1", u"Código do beneficiário: o valor não foi informado e não pode faltar no código de barras"},
      {u"123", u"12345", u"1", u"Dígito da agência (posto): o valor 123 não cabe no código de barras (2 dígitos)"},
      {u"", u"12345", u"1",
       u"Dígito da agência (posto): o valor não foi informado e não pode faltar no código de barras"},
      {u"02", u"12345", u"A",
       u"Modalidade: o valor A tem letras e não pode ser gravado no código de barras, que só aceita dígitos"},
      {u"02", u"12345", u"13", u"Modalidade: o valor 13 não cabe no código de barras (1 dígitos)"},
  };
  for (const Caso& k : casos) {
    CenarioSicredi c;
    c.Cedente().SetAgenciaDigito(k.posto);
    c.Cedente().SetCodigoCedente(k.codigo);
    c.Cedente().SetModalidade(k.modalidade);
    TZuvoTitulo& t = c.Titulo(u"12");
    try {
      c.boleto.Banco().MontarCodigoBarras(t);
      ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), k.mensagem);
    }
  }
  // Zeros on the left are no digits of the number.
  CenarioSicredi c;
  c.Cedente().SetCodigoCedente(u"0012345");
  c.Cedente().SetAgenciaDigito(u"002");
  EXPECT_EQ(c.Sicredi().MontarCampoCodigoCedente(c.Titulo(u"12")), u"0100.02.12345");
}

}  // namespace
}  // namespace tavro::teste_sicredi
