// Banrisul: the ASBACE key in the barcode's free field, the barcode, the printed nosso número and
// beneficiary code, and the beneficiary data the bank requires.

#include "banks/banrisul_ambiente.h"
#include "core/titulo.h"

namespace tavro::teste_banrisul {
namespace {

using teste::DigitoGeralFebraban;

class NossoNumeroBanrisul : public AmbienteBanrisul {};

TEST_F(NossoNumeroBanrisul, PrintedNossoNumeroCarriesTheKeysTwoDigits) {
  struct {
    const char16_t* nossoNumero;
    const char16_t* impresso;
  } casos[] = {
      {u"1", u"00000001.83"},
      // Remainder 0 gives the second digit 0.
      {u"10", u"00000010.90"},
      // Remainder 1: the first digit goes from 6 to 7.
      {u"16", u"00000016.78"},
      {u"12345678", u"12345678.25"},
  };
  for (const auto& c : casos) {
    TZuvoTitulo& t = Titulo(c.nossoNumero);
    EXPECT_EQ(Banrisul().MontarCampoNossoNumero(t), c.impresso);
  }
  EXPECT_EQ(Banrisul().CalculaDigitosChaveASBACE(u"00000016"), u"78");
}

TEST_F(NossoNumeroBanrisul, FreeFieldIsTheAsbaceKey) {
  struct {
    TZuvoResponEmissao respon;
    const char16_t* codigo;
    const char16_t* campoLivre;
  } casos[] = {
      // The beneficiary issues: "2"; the key's 23 digits close with 21.
      {TZuvoResponEmissao::tbCliEmite, u"1234567", u"2101001234567000000014021"},
      // A code of 9 digits keeps its first 7: the last two are its own check digits.
      {TZuvoResponEmissao::tbCliEmite, u"123456789", u"2101001234567000000014021"},
      // The bank issues: "1"; the first digit 4 (sum 36), the second 4 (172 mod 11 = 7).
      {TZuvoResponEmissao::tbBancoEmite, u"1234567", u"1101001234567000000014044"},
      {TZuvoResponEmissao::tbBancoReemite, u"1234567", u"1101001234567000000014044"},
  };
  for (const auto& c : casos) {
    Cedente().SetResponEmissao(c.respon);
    Cedente().SetCodigoCedente(c.codigo);
    TZuvoTitulo& t = Titulo(u"1");
    EXPECT_EQ(Banrisul().DefineCampoLivreCodigoBarras(t), c.campoLivre) << ToUtf8(c.codigo);
  }
  // Punctuation, or a tenth digit, would make the key of another code: refused, never stripped or cut.
  TZuvoTitulo& t = Titulo(u"1");
  Cedente().SetCodigoCedente(u"123-4567");
  EXPECT_EQ(MensagemDe([&] { Banrisul().DefineCampoLivreCodigoBarras(t); }),
            u"Código do cedente: o valor 123-4567 não é só de dígitos e não pode ser gravado no código de barras");
  Cedente().SetCodigoCedente(u"1234567890");
  EXPECT_EQ(MensagemDe([&] { Banrisul().DefineCampoLivreCodigoBarras(t); }),
            u"Código do cedente: o valor 1234567890 não cabe no código de barras (9 dígitos)");
}

TEST_F(NossoNumeroBanrisul, NewerLayoutsTakeTheCodeAfterTheAgencyOfA13CharacterCode) {
  Banrisul().SetLayoutVersaoArquivo(103);
  Cedente().SetCodigoCedente(u"0100123456789");
  TZuvoTitulo& t = Titulo(u"1");
  EXPECT_EQ(Banrisul().DefineCampoLivreCodigoBarras(t), u"2101001234567000000014021");
  EXPECT_EQ(Banrisul().MontarCampoCodigoCedente(t), u"0100123456789");
  // Any other code: agency and code as typed, in both the key and the printed field.
  Cedente().SetCodigoCedente(u"987654321");
  EXPECT_EQ(Banrisul().MontarCampoCodigoCedente(t), u"0100987654321");
  EXPECT_EQ(Banrisul().DefineCampoLivreCodigoBarras(t).substr(0, 13), u"2101009876543");
}

TEST_F(NossoNumeroBanrisul, BarcodeAssemblesTheKeyWithTheGeneralDigit) {
  TZuvoTitulo& t = Titulo(u"1");
  const std::u16string barras = Banrisul().MontarCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  // 10 April 2024 is 9682 days into the factor's count (1000 on 3 July 2000).
  EXPECT_EQ(barras.substr(0, 4) + barras.substr(5), u"0419" u"9682" u"0000123456" u"2101001234567000000014021");
  EXPECT_EQ(barras[4] - u'0', DigitoGeralFebraban(barras.substr(0, 4) + barras.substr(5)));

  // No due date: factor 0000, and the general digit computed over it.
  t.SetVencimento(0);
  const std::u16string semVencimento = Banrisul().MontarCodigoBarras(t);
  EXPECT_EQ(semVencimento.substr(5, 4), u"0000");
  EXPECT_EQ(semVencimento[4] - u'0', DigitoGeralFebraban(semVencimento.substr(0, 4) + semVencimento.substr(5)));
}

TEST_F(NossoNumeroBanrisul, PrintedBeneficiaryCode) {
  TZuvoTitulo& t = Titulo(u"1");
  EXPECT_EQ(Banrisul().MontarCampoCodigoCedente(t), u"0100-5/123456.7.89");
  Cedente().SetAgenciaDigito(u"");
  EXPECT_EQ(Banrisul().MontarCampoCodigoCedente(t), u"0100/123456.7.89");
}

// Titles read from a CNAB 400 return hold 10 digits, the last two the number's own check digits;
// a host may allow 10 digits too. Only leading zeros or those check digits may go, nothing else.
TEST_F(NossoNumeroBanrisul, TenDigitNossoNumeroIsNeverCut) {
  Banrisul().SetTamanhoMaximoNossoNum(10);
  TZuvoTitulo& comDigitos = Titulo(u"183");
  EXPECT_EQ(comDigitos.NossoNumero(), u"0000000183");
  EXPECT_EQ(Banrisul().DefineCampoLivreCodigoBarras(comDigitos), u"2101001234567000000014021");
  EXPECT_EQ(Banrisul().MontarCampoNossoNumero(comDigitos), u"00000001.83");

  // 23 are not the digits of 00000001 (83): the number 123.
  TZuvoTitulo& t = Titulo(u"123");
  EXPECT_EQ(Banrisul().MontarCampoNossoNumero(t), u"00000123.00");

  // 89 are not the digits of 01234567 (42): nine digits, which the key has no room for.
  TZuvoTitulo& longo = Titulo(u"123456789");
  const std::u16string recusa = u"Nosso Número \"0123456789\" inválido para o Banrisul: tem mais de 8 dígitos";
  EXPECT_EQ(MensagemDe([&] { Banrisul().MontarCodigoBarras(longo); }), recusa);
  EXPECT_EQ(MensagemDe([&] { Banrisul().MontarCampoNossoNumero(longo); }), recusa);
}

TEST_F(NossoNumeroBanrisul, AnAgencyThatIsNotDigitsStopsTheKey) {
  Cedente().SetAgencia(u"01A0");
  TZuvoTitulo& t = Titulo(u"1");
  EXPECT_EQ(MensagemDe([&] { Banrisul().MontarCodigoBarras(t); }),
            u"Agência (pAgencia) \"01A0\" inválida para o Banrisul: deve ter só dígitos");
  // An agency written with its digit is refused too: its first four characters would be the key
  // of an agency the host never typed alone.
  Cedente().SetAgencia(u"0100-5");
  EXPECT_EQ(MensagemDe([&] { Banrisul().DefineCampoLivreCodigoBarras(t); }),
            u"Agência (pAgencia) \"0100-5\" inválida para o Banrisul: deve ter só dígitos");
  Cedente().SetAgencia(u" ");
  EXPECT_EQ(MensagemDe([&] { Banrisul().DefineCampoLivreCodigoBarras(t); }), u"Agência do cedente (pAgencia) não informada");
}

TEST_F(NossoNumeroBanrisul, RequiredDataLeavesTheAgencyDigitOptional) {
  Cedente().SetAgenciaDigito(u"");
  EXPECT_EQ(MensagemDe([&] { boleto.ChecarDadosObrigatorios(); }), u"");
  Cedente().SetContaDigito(u"");
  EXPECT_EQ(MensagemDe([&] { boleto.ChecarDadosObrigatorios(); }), u"Dígito da conta do cedente (pContaDigito) não informado");
}

// "0" or "1", one at a time: "01" names two codes, and column 161 holds one.
TEST_F(NossoNumeroBanrisul, InterestCodesAreOneOf01) {
  TZuvoTitulo& t = Titulo(u"1");
  for (const char16_t* aceito : {u"0", u"1"}) EXPECT_EQ(MensagemDe([&] { t.SetCodigoMora(aceito); }), u"");
  for (const char16_t* recusado : {u"2", u"10", u"01"})
    EXPECT_EQ(MensagemDe([&] { t.SetCodigoMora(recusado); }),
              u"Código de Mora/Juros informado não é permitido para este banco!");
}

}  // namespace
}  // namespace tavro::teste_banrisul
