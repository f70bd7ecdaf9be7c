// Safra and Safra-Bradesco identity rules: the nosso número check digits, the printed fields and the
// barcode free fields. Check digits below are worked by hand.

#include <string>

#include "banks/safra_cenario.h"

namespace tavro::teste_safra {
namespace {

class SafraNossoNumero : public CenarioSafra {};

// Modulo 11, weights 2 to 9 from the right; remainder 0 gives 1 and remainder 1 gives 0.
// 0: sum 0, remainder 0. 6: 6x2 = 12, remainder 1. 1: 2, remainder 2. 5: 10, remainder 10.
// 3: 6, remainder 6. 123456789: 9x2 + 8x3 + 7x4 + 6x5 + 5x6 + 4x7 + 3x8 + 2x9 + 1x2 = 202,
// remainder 4.
TEST_F(SafraNossoNumero, DigitoVerificador) {
  const struct {
    const char16_t* nossoNumero;
    const char16_t* digito;
  } casos[] = {{u"0", u"1"}, {u"6", u"0"}, {u"1", u"9"}, {u"5", u"1"}, {u"3", u"5"}, {u"123456789", u"7"}};
  for (const auto& caso : casos) {
    TZuvoTitulo& t = Titulo(caso.nossoNumero);
    EXPECT_EQ(Safra().CalcularDigitoVerificador(t), caso.digito) << ToUtf8(caso.nossoNumero);
  }
}

TEST_F(SafraNossoNumero, CamposImpressosECampoLivre) {
  TZuvoTitulo& t = Titulo();
  EXPECT_EQ(Safra().MontarCampoNossoNumero(t), u"000000123");
  EXPECT_EQ(Safra().MontarCampoCodigoCedente(t), u"01234 / 012345678");
  // "7", agency, account, account digit, nosso número, "2".
  EXPECT_EQ(Safra().DefineCampoLivreCodigoBarras(t), u"7" u"01234" u"01234567" u"8" u"000000123" u"2");

  // Without an account digit the barcode and the printed field refuse, rather than carry a 0.
  Cedente().SetContaDigito(u"");
  const std::u16string semDigito =
      u"Dígito da conta: o valor não foi informado e não pode faltar no código de barras";
  EXPECT_EQ(Falha([&] { Safra().DefineCampoLivreCodigoBarras(t); }), semDigito);
  EXPECT_EQ(Falha([&] { Safra().MontarCampoCodigoCedente(t); }), semDigito);
  Cedente().SetContaDigito(u"8");

  // A zero value and a zero due date.
  t.SetValorDocumento(Currency());
  t.SetVencimento(0);
  const std::u16string codigo = boleto.Banco().MontarCodigoBarras(t);
  EXPECT_EQ(Col(codigo, 1, 4), u"4229");
  EXPECT_EQ(Col(codigo, 6, 19), u"0000" u"0000000000");
}

// What the barcode cannot carry is refused, never cut to its places.
TEST_F(SafraNossoNumero, CampoLivreRecusaOQueNaoCabe) {
  TZuvoTitulo& t = Titulo();
  Cedente().SetAgencia(u"123456-7");
  EXPECT_EQ(Falha([&] { Safra().DefineCampoLivreCodigoBarras(t); }),
            u"Agência: o valor 123456-7 não é só de dígitos e não pode ser gravado no código de barras");
  Cedente().SetAgencia(u"1234");
  Cedente().SetContaDigito(u"X");
  EXPECT_EQ(Falha([&] { Safra().DefineCampoLivreCodigoBarras(t); }),
            u"Dígito da conta: o valor X tem letras e não pode ser gravado no código de barras, que só aceita dígitos");
  Cedente().SetContaDigito(u"8");
  // A host that widened the nosso número gets a longer one refused rather than its last nine digits.
  boleto.Banco().SetTamanhoMaximoNossoNum(12);
  TZuvoTitulo& longo = Titulo(u"1234567890");
  EXPECT_EQ(Falha([&] { Safra().DefineCampoLivreCodigoBarras(longo); }),
            u"Nosso Número \"001234567890\" inválido para o Banco Safra: deve ter até 9 dígitos");
  EXPECT_EQ(Falha([&] { Safra().MontarCampoNossoNumero(longo); }),
            u"Nosso Número \"001234567890\" inválido para o Banco Safra: deve ter até 9 dígitos");
  // Leading zeros beyond the nine places are no digits of it.
  TZuvoTitulo& nove = Titulo(u"123456789");
  EXPECT_EQ(nove.NossoNumero(), u"000123456789");
  EXPECT_EQ(Safra().MontarCampoNossoNumero(nove), u"123456789");
}

class SafraBradescoNossoNumero : public CenarioSafra {
 protected:
  SafraBradescoNossoNumero() { Seleciona(TZuvoTipoCobranca::cobSafraBradesco); }
};

// Modulo 11 over wallet, two-digit year and nosso número, weights 2 to 7 from the right;
// remainder 1 gives P, remainder 0 gives 0. Wallet 09 and year 23 weigh 3x5 + 2x6 + 9x7 = 90.
// 0: 90, remainder 2. 5: 90 + 10 = 100, remainder 1. 13: 90 + 3x2 + 1x3 = 99, remainder 0.
// 1: 92, remainder 4.
TEST_F(SafraBradescoNossoNumero, DigitoVerificadorECampoImpresso) {
  const struct {
    const char16_t* nossoNumero;
    const char16_t* digito;
  } casos[] = {{u"0", u"9"}, {u"5", u"P"}, {u"13", u"0"}, {u"1", u"7"}};
  for (const auto& caso : casos) {
    TZuvoTitulo& t = Titulo(caso.nossoNumero);
    t.SetDataDocumento(EncodeDate(2023, 6, 30));
    EXPECT_EQ(SafraBradesco().CalcularDigitoVerificador(t), caso.digito) << ToUtf8(caso.nossoNumero);
  }
  TZuvoTitulo& t = Titulo(u"5");
  t.SetDataDocumento(EncodeDate(2023, 1, 2));
  EXPECT_EQ(SafraBradesco().MontarCampoNossoNumero(t), u"09/23 000000005-P");
  EXPECT_EQ(SafraBradesco().MontarCampoCodigoCedente(t), u"1234-5/1234567-8");
  // Agency, wallet, year, nosso número, account, "0".
  EXPECT_EQ(SafraBradesco().DefineCampoLivreCodigoBarras(t), u"1234" u"09" u"23" u"000000005" u"1234567" u"0");
}

TEST_F(SafraBradescoNossoNumero, SemAnoOuCarteiraNaoHaCodigoDeBarras) {
  TZuvoTitulo& t = Titulo(u"5");
  t.SetCarteira(u"AB1");
  EXPECT_EQ(Falha([&] { SafraBradesco().DefineCampoLivreCodigoBarras(t); }),
            u"Carteira (pCarteira) \"AB1\" inválida para o código de barras do Banco Safra (boleto Bradesco): deve ter 2 dígitos");
  t.SetCarteira(u"9");
  t.SetDataDocumento(0);
  const std::u16string semAno =
      u"Data do documento não informada: o Nosso Número do Banco Safra (boleto Bradesco) leva o ano de emissão";
  EXPECT_EQ(Falha([&] { SafraBradesco().DefineCampoLivreCodigoBarras(t); }), semAno);
  EXPECT_EQ(Falha([&] { SafraBradesco().MontarCampoNossoNumero(t); }), semAno);
}

}  // namespace
}  // namespace tavro::teste_safra
