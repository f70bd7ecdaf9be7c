// Banco do Brasil: maximum nosso número size by agreement and wallet, the formatted nosso
// número with its modulo 11 digit ("X" for 10), the printed fields and the barcode free field.

#include "banks/brasil_ambiente.h"

namespace tavro::teste_bb {
namespace {

struct CasoNossoNumero {
  const char16_t* convenio;
  const char16_t* carteira;
  const char16_t* nossoNumero;
  int maximo;
  const char16_t* formatado;
  const char16_t* digito;
  const char16_t* impresso;
};

// Digits worked by hand: weights 9, 8, ..., 2 from the right over the formatted number, the
// remainder of 11 is the digit.
const CasoNossoNumero kCasos[] = {
    // 1+8+27+16+7 = 67, remainder 1.
    {u"1234", u"11", u"1", 7, u"12340000001", u"1", u"12340000001-1"},
    // 18+8+27+16+7 = 76, remainder 10.
    {u"1234", u"11", u"2", 7, u"12340000002", u"X", u"12340000002-X"},
    // 9+24+15+8+27+16+7 = 106, remainder 7.
    {u"123456", u"11", u"1", 11, u"12345600001", u"7", u"12345600001-7"},
    // 6-digit agreement, wallet 18, short number: the 5-digit sequence.
    {u"123456", u"18", u"12345", 5, u"12345612345", u"", u""},
    // 5-digit agreement: zero-filled to 6, sequence of 5.
    {u"12345", u"17", u"42", 5, u"01234500042", u"", u""},
    // 7-digit agreement: no digit printed.
    {u"1234567", u"17", u"1", 10, u"12345670000000001", u"", u"12345670000000001"},
    // Free 17-digit form of a 6-digit agreement with wallet 16: the number itself, no digit.
    {u"123456", u"16", u"12345678901234567", 17, u"12345678901234567", u"", u"12345678901234567"},
    {u"123456", u"18", u"98765432109876543", 17, u"98765432109876543", u"", u"98765432109876543"},
    // The 17-digit number of a 7-digit agreement begins with the agreement.
    {u"1234567", u"18", u"12345670000000042", 17, u"12345670000000042", u"", u"12345670000000042"},
};

class NossoNumero : public AmbienteBrasil, public ::testing::WithParamInterface<CasoNossoNumero> {};

TEST_P(NossoNumero, FormatsByAgreementWithTheBanksDigit) {
  const CasoNossoNumero& caso = GetParam();
  Cedente().SetConvenio(caso.convenio);
  TZuvoTitulo& t = Titulo(caso.carteira, caso.nossoNumero);
  EXPECT_EQ(BB().CalcularTamMaximoNossoNumero(t.Carteira(), caso.nossoNumero, {}), caso.maximo);
  EXPECT_EQ(t.NossoNumero().size(), static_cast<size_t>(caso.maximo));
  EXPECT_EQ(BB().FormataNossoNumero(t), caso.formatado);
  if (*caso.digito) {
    EXPECT_EQ(BB().CalcularDigitoVerificador(t), caso.digito);
  }
  if (*caso.impresso) {
    EXPECT_EQ(BB().MontarCampoNossoNumero(t), caso.impresso);
  }
}

INSTANTIATE_TEST_SUITE_P(ExemplosTrabalhados, NossoNumero, ::testing::ValuesIn(kCasos));

TEST_F(AmbienteBrasil, MaximumSizeTurnsOnAgreementWalletAndLength) {
  struct Caso {
    const char16_t* convenio;
    const char16_t* carteira;
    const char16_t* nossoNumero;
    int maximo;
  } casos[] = {
      {u"1", u"11", u"1", 7},          {u"1234", u"18", u"123456789012", 7},
      {u"12345", u"11", u"1", 5},      {u"123456", u"12", u"1", 5},
      {u"123456", u"15", u"1", 5},     {u"123456", u"17", u"1", 5},
      {u"123456", u"16", u"1", 11},    {u"123456", u"31", u"1", 11},
      {u"123456", u"11", u"123456789012", 11},
      {u"1234567", u"17", u"12345678901", 17},
      {u"1234567", u"11", u"12345678901", 10},
      {u"1234567", u"17", u"1", 10},   {u"12345678", u"17", u"1", 10},
      // The agreement is measured trimmed.
      {u" 123456 ", u"16", u"12345678901", 17},
  };
  for (const Caso& c : casos) {
    Cedente().SetConvenio(c.convenio);
    EXPECT_EQ(BB().CalcularTamMaximoNossoNumero(c.carteira, c.nossoNumero, u"999"), c.maximo)
        << ToUtf8(c.convenio) << " " << ToUtf8(c.carteira) << " " << ToUtf8(c.nossoNumero);
  }
}

TEST_F(AmbienteBrasil, RefusesWithoutAgreementOrWalletAndOverlongNumbers) {
  TZuvoTitulo& t = Titulo(u"17", u"");
  Cedente().SetConvenio(u"");
  try {
    t.SetNossoNumero(u"1");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Banco do Brasil requer que o Convênio do Cedente seja informado.");
  }
  Cedente().SetConvenio(u"1234567");
  TZuvoTitulo& semCarteira = boleto.CriarTituloNaLista();
  try {
    semCarteira.SetNossoNumero(u"1");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Banco do Brasil requer que a carteira seja informada antes do Nosso Número.");
  }
  // The barcode asks the maximum first, so it refuses the same way.
  try {
    BB().MontarCodigoBarras(semCarteira);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Banco do Brasil requer que a carteira seja informada antes do Nosso Número.");
  }
  Cedente().SetConvenio(u"123456");
  t.SetCarteira(u"18");
  try {
    t.SetNossoNumero(u"123456");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tamanho Máximo do Nosso Número é: 5");
  }
}

TEST_F(AmbienteBrasil, SixDigitAgreementKeepsTheSignificantSequence) {
  // An 11-digit number is the bank's full number (agreement and sequence) or a zero-filled
  // sequence; in both the 5-digit sequence is what goes after the agreement.
  Cedente().SetConvenio(u"123456");
  EXPECT_EQ(BB().FormataNossoNumero(Titulo(u"11", u"12345600042")), u"12345600042");
  EXPECT_EQ(BB().FormataNossoNumero(Titulo(u"11", u"00000000042")), u"12345600042");
  // Digits that belong to neither would be lost: refused instead of cut.
  TZuvoTitulo& t = Titulo(u"11", u"654321");
  EXPECT_THROW(BB().FormataNossoNumero(t), Exception);
  EXPECT_THROW(BB().MontarCodigoBarras(t), Exception);
}

TEST_F(AmbienteBrasil, AgreementOfAnotherLengthGivesNoBarcode) {
  // Eight digits: the free field would not have 25 digits; a barcode no bank reads is refused.
  Cedente().SetConvenio(u"12345678");
  EXPECT_THROW(BB().MontarCodigoBarras(Titulo(u"17", u"1")), Exception);
}

TEST_F(AmbienteBrasil, SevenDigitAgreementNumberMustBelongToTheAgreement) {
  Cedente().SetConvenio(u"1234567");
  EXPECT_THROW(BB().FormataNossoNumero(Titulo(u"17", u"76543210000000042")), Exception);
}

TEST_F(AmbienteBrasil, ApiKindPrefixesZerosAndDropsThemFromTheBarcode) {
  Cedente().SetConvenio(u"1234567");
  TZuvoTitulo& t = Titulo(u"17", u"1");
  const std::u16string codigo = BB().MontarCodigoBarras(t);
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoBrasilAPI);
  EXPECT_EQ(BB().FormataNossoNumero(t), u"00012345670000000001");
  EXPECT_EQ(BB().MontarCodigoBarras(t), codigo);
  // Leading zeros do not change the digit.
  Cedente().SetConvenio(u"1234");
  EXPECT_EQ(BB().CalcularDigitoVerificador(Titulo(u"11", u"2")), u"X");
}

TEST_F(AmbienteBrasil, FreeFieldOfEachAgreementSize) {
  struct Caso {
    const char16_t* convenio;
    const char16_t* carteira;
    const char16_t* nossoNumero;
    const char16_t* campoLivre;
  } casos[] = {
      // Agreement and nosso número (11), agency (4), account (8), wallet.
      {u"1234", u"11", u"123", u"1234000012312340001234511"},
      {u"123456", u"11", u"7", u"1234560000712340001234511"},
      // "000000", agreement and nosso número (17), wallet.
      {u"1234567", u"17", u"8901234567", u"0000001234567890123456717"},
      // Agreement, the free 17 digits, "21".
      {u"123456", u"16", u"12345678901234567", u"1234561234567890123456721"},
  };
  Cedente().SetConta(u"12345");
  for (const Caso& c : casos) {
    Cedente().SetConvenio(c.convenio);
    TZuvoTitulo& t = Titulo(c.carteira, c.nossoNumero);
    const std::u16string codigo = BB().MontarCodigoBarras(t);
    ASSERT_EQ(codigo.size(), 44u) << ToUtf8(codigo);
    EXPECT_EQ(codigo.substr(19), c.campoLivre);
    EXPECT_EQ(codigo[4] - u'0', DigitoGeralFebraban(codigo.substr(0, 4) + codigo.substr(5)));
  }
}

TEST_F(AmbienteBrasil, BarcodeAndDigitableLineOfTheReferenceTitle) {
  // The reference title: bank 1, due 1 January 2024, 123.45, free field 0000001234567890123456717.
  Cedente().SetConvenio(u"1234567");
  TZuvoTitulo& t = Titulo(u"17", u"8901234567");
  t.SetVencimento(EncodeDate(2024, 1, 1));
  t.SetValorDocumento(Currency::FromCents(12345));
  const std::u16string codigo = BB().MontarCodigoBarras(t);
  EXPECT_EQ(codigo, u"00196958200000123450000001234567890123456717");
  EXPECT_EQ(BB().MontarLinhaDigitavel(codigo, &t), u"00190.00009 01234.567897 01234.567178 6 95820000012345");
}

TEST_F(AmbienteBrasil, PrintedBeneficiaryAndWallet) {
  TZuvoTitulo& t = Titulo(u"17", u"1");
  EXPECT_EQ(BB().MontarCampoCodigoCedente(t), u"1234-5/12345678-9");
  EXPECT_EQ(BB().MontarCampoCarteira(t), u"17/019");
  Cedente().SetModalidade(u"");
  EXPECT_EQ(BB().MontarCampoCarteira(t), u"17");
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoBrasilAPI);
  EXPECT_EQ(BB().MontarCampoCodigoCedente(t), u"1234/12345678");
}

TEST_F(AmbienteBrasil, AgencyAndAccountDigitsAreNotRequiredForTheApiKind) {
  Cedente().SetAgenciaDigito(u"");
  Cedente().SetContaDigito(u"");
  EXPECT_THROW(BB().EhObrigatorioAgenciaDV(), Exception);
  EXPECT_THROW(BB().EhObrigatorioContaDV(), Exception);
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoBrasilAPI);
  EXPECT_NO_THROW(BB().EhObrigatorioAgenciaDV());
  EXPECT_NO_THROW(BB().EhObrigatorioContaDV());
}

}  // namespace
}  // namespace tavro::teste_bb
