// Bradesco: nosso número and its digit, the barcode free field and the printed nosso número.

#include <gtest/gtest.h>

#include <string>

#include "banks/bradesco_cenario.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

struct DigitoCaso {
  const char16_t* nossoNumero;
  const char16_t* digito;
  const char* porque;
};

// Wallet 09: the weights 2..7 from the right give the 9 in front weight 7 (63).
const DigitoCaso kDigitos[] = {
    {u"00000000001", u"1", "remainder 10: 11 - 10"},
    {u"00000000002", u"P", "remainder 1 is written P"},
    {u"00000000007", u"0", "remainder 0"},
    {u"00000000010", u"0", "remainder 0 again, weight 3 on the 1"},
    {u"00000000123", u"9", "79 mod 11 = 2"},
};

// The printed digit and the remittance's, which the record calculates over the texts it has read.
TEST(BradescoNossoNumero, DigitoModulo11ComPesosAte7EP) {
  CenarioBradesco c;
  for (const DigitoCaso& caso : kDigitos) {
    TZuvoTitulo& t = c.Titulo(caso.nossoNumero);
    EXPECT_EQ(c.boleto.Banco().CalcularDigitoVerificador(t), caso.digito) << caso.porque;
    std::u16string nosso, digito;
    c.Banco().ValidaNossoNumeroResponsavel(nosso, digito, t);
    EXPECT_EQ(digito, caso.digito) << caso.porque;
  }
  // Texts too long to be joined in the units the digit has of its own: the same digit still.
  TZuvoCalcDigito modulo;
  EXPECT_EQ(bradesco::DigitoNossoNumero(modulo, u"09", std::u16string(40, u'0') + u"2"), u"P");
  EXPECT_EQ(bradesco::DigitoNossoNumero(modulo, std::u16string(40, u'0') + u"09", u"00000000123"), u"9");
}

TEST(BradescoNossoNumero, CampoImpressoCarteiraNossoNumeroDigito) {
  CenarioBradesco c;
  EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(c.Titulo(u"2")), u"09/00000000002-P");
  EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(c.Titulo(u"123")), u"09/00000000123-9");
}

TEST(BradescoNossoNumero, ResponsavelPelaNumeracao) {
  struct Caso {
    TZuvoResponEmissao respon;
    const char16_t* nossoNumero;  // nullptr: never set
    const char16_t* esperado;
    const char16_t* digito;
  };
  using enum TZuvoResponEmissao;
  const Caso casos[] = {
      {tbBancoEmite, nullptr, u"00000000000", u"0"},
      {tbBancoEmite, u"0", u"00000000000", u"0"},
      {tbBancoEmite, u"2", u"00000000002", u"P"},
      {tbCliEmite, u"2", u"00000000002", u"P"},
      {tbCliEmite, nullptr, u"", u"0"},
  };
  for (const Caso& caso : casos) {
    CenarioBradesco c;
    c.boleto.Cedente().SetResponEmissao(caso.respon);
    TZuvoTitulo& t = c.boleto.CriarTituloNaLista();
    t.SetCarteira(u"09");
    if (caso.nossoNumero) t.SetNossoNumero(caso.nossoNumero);
    std::u16string nosso = u"x", digito = u"x";
    c.Banco().ValidaNossoNumeroResponsavel(nosso, digito, t);
    EXPECT_EQ(nosso, caso.esperado);
    EXPECT_EQ(digito, caso.digito);
  }
}

TEST(BradescoCodigoBarras, CampoLivreAgenciaCarteiraNossoNumeroConta) {
  CenarioBradesco c;
  TZuvoTitulo& t = c.Titulo(u"2");
  EXPECT_EQ(c.Banco().DefineCampoLivreCodigoBarras(t), u"1234" u"09" u"00000000002" u"0012345" u"0");
  // Every digit of the nosso número in its own place, also those of its last three.
  EXPECT_EQ(c.Banco().DefineCampoLivreCodigoBarras(c.Titulo(u"98765432109")),
            u"1234" u"09" u"98765432109" u"0012345" u"0");

  // The agency typed with its digit is refused: its digits alone, cut to four, would be another
  // agency.
  c.boleto.Cedente().SetAgencia(u"1234-5");
  try {
    c.Banco().DefineCampoLivreCodigoBarras(t);
    ADD_FAILURE() << "agency 1234-5 taken";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Agência: o valor 1234-5 não é só de dígitos e não pode ser gravado no código de barras");
  }
  // The agency and account of the field follow the beneficiary as it is now, also when a copy puts
  // an earlier one back.
  const TZuvoCedente anterior = c.boleto.Cedente();
  c.boleto.Cedente().SetAgencia(u"4321");
  c.boleto.Cedente().SetConta(u"7654321");
  EXPECT_EQ(c.Banco().DefineCampoLivreCodigoBarras(t), u"4321" u"09" u"00000000002" u"7654321" u"0");
  c.boleto.Cedente() = anterior;
  c.boleto.Cedente().SetAgencia(u"1234");
  EXPECT_EQ(c.Banco().DefineCampoLivreCodigoBarras(t), u"1234" u"09" u"00000000002" u"0012345" u"0");
}

TEST(BradescoCodigoBarras, CodigoCompletoConfereComARegraFebraban) {
  CenarioBradesco c;
  TZuvoTitulo& t = c.Titulo(u"2");
  const std::u16string barras = c.boleto.Banco().MontarCodigoBarras(t);
  // Bank, currency, factor of 1 January 2024, 123.45 in cents, free field.
  const std::u16string corpo = u"2379" u"9582" u"0000012345" u"1234090000000000200123450";
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(Copy(barras, 1, 4) + Copy(barras, 6, 39), corpo);
  EXPECT_EQ(barras[4] - u'0', DigitoGeralFebraban(corpo));
}

TEST(BradescoCodigoBarras, CarteiraOuNossoNumeroForaDoTamanhoRecusados) {
  // A wallet the title setter keeps as typed (not a number) or empty would shift the free field.
  for (const char16_t* carteira : {u"AB", u"", u"0"}) {
    CenarioBradesco c;
    TZuvoTitulo& t = c.Titulo(u"2");
    t.SetCarteira(carteira);
    EXPECT_THROW(c.boleto.Banco().MontarCodigoBarras(t), Exception) << ToUtf8(carteira);
  }
  // The refusal quotes the wallet as the title holds it, also one kept in units the code page
  // lacks (a full-width nine).
  for (const std::u16string carteira : {u"AB", u"0\uFF19"}) {
    CenarioBradesco c;
    TZuvoTitulo& t = c.Titulo(u"2");
    t.SetCarteira(carteira);
    try {
      c.Banco().DefineCampoLivreCodigoBarras(t);
      ADD_FAILURE() << "wallet " << ToUtf8(carteira) << " taken";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"Carteira (pCarteira) \"" + carteira +
                                 u"\" e Nosso Número (pNossoNumero) \"00000000002\" inválidos para o código de barras do BRADESCO: "
                                 u"devem ter 2 e 11 dígitos");
    }
  }
  // The host may raise the maximum nosso número size; twelve digits do not fit the field.
  CenarioBradesco c;
  c.boleto.Banco().SetTamanhoMaximoNossoNum(12);
  TZuvoTitulo& t = c.Titulo(u"2");
  try {
    c.boleto.Banco().MontarCodigoBarras(t);
    FAIL() << "barcode of a 12-digit nosso número";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Carteira (pCarteira) \"09\" e Nosso Número (pNossoNumero) \"000000000002\" inválidos para o código de barras do BRADESCO: "
              u"devem ter 2 e 11 dígitos");
  }
}

}  // namespace
}  // namespace tavro::teste
