// Banestes nosso número check digits, the ASBACE key that is the barcode's free field, the
// printed fields and the required beneficiary data, against worked examples and digits computed
// by hand.

#include "banks/banestes_ambiente.h"
#include "support/febraban_digitos.h"

namespace tavro::teste_banestes {
namespace {

using BanestesNossoNumero = AmbienteBanestes;

// Modulo 11 with weights 2 to 13 from the right; a remainder of 0 or 1 gives 0. The second digit
// is taken over the nosso número followed by the first.
TEST_F(BanestesNossoNumero, TwoCheckDigitsAndThePrintedNossoNumero) {
  const struct {
    const char16_t* nossoNumero;
    const char16_t* digitos;
  } casos[] = {
      {u"12345", u"52"},     // the worked example
      {u"14", u"06"},        // first sum 11: remainder 0
      {u"6", u"04"},         // first sum 12: remainder 1
      {u"19", u"10"},        // second sum 33: remainder 0
      {u"18", u"30"},        // second sum 34: remainder 1
      {u"87654321", u"26"},  // every weight of the first digit
      {u"0", u"00"},
  };
  for (const auto& c : casos) {
    TZuvoTitulo& t = Titulo(u"11", c.nossoNumero);
    EXPECT_EQ(Banestes().CalcularDigitoVerificador(t), c.digitos) << ToUtf8(c.nossoNumero);
    EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), t.NossoNumero() + u"-" + c.digitos);
  }
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(Titulo(u"11", u"12345")), u"00012345-52");
}

// Nosso número, account, modality and bank number, a modulo 10 digit with weights 2 and 1 from
// the left and a modulo 11 digit with weights 7 to 2 from the left; remainder 1 of the second
// raises the first by one.
TEST_F(BanestesNossoNumero, AsbaceKey) {
  const struct {
    const char16_t* nossoNumero;
    const char16_t* conta;
    const char16_t* modalidade;
    const char16_t* chave;
  } casos[] = {
      // The worked examples: no adjustment, the first digit raised from 5 to 6, and from 9 to 0.
      {u"12345", u"00000123456", u"", u"0001234500000123456402175"},
      {u"00000003", u"00000123456", u"", u"0000000300000123456402168"},
      {u"9", u"00000123456", u"", u"0000000900000123456402106"},
      // An account typed without its zeros is zero-filled by the beneficiary; a modality given
      // takes the place of the 4.
      {u"12345", u"123456", u"7", u"0001234500000123456702144"},
      {u"12345678", u"98765432109", u"", u"1234567898765432109402165"},
  };
  for (const auto& c : casos) {
    Cedente().SetConta(c.conta);
    Cedente().SetModalidade(c.modalidade);
    TZuvoTitulo& t = Titulo(u"11", c.nossoNumero);
    EXPECT_EQ(Banestes().CalcularCampoASBACE(t), c.chave) << ToUtf8(c.nossoNumero);
    EXPECT_EQ(TZuvoBancoBanestes::ChaveASBACE(std::u16string_view(c.chave).substr(0, 23)), c.chave);
  }
}

TEST_F(BanestesNossoNumero, BarcodeCarriesTheKeyAndKeepsItForReading) {
  // Before any barcode the key is empty: six blanks between empty groups.
  EXPECT_EQ(Banestes().ASBACE(), Brancos(6));

  TZuvoTitulo& t = Titulo();
  const std::u16string codigo = boleto.Banco().MontarCodigoBarras(t);
  // 10 April 2024 is day 8682 after 3 July 2000: factor 9682.
  EXPECT_EQ(codigo.substr(0, 4), u"0219");
  EXPECT_EQ(codigo.substr(5), u"9682" u"0000123456" u"0001234500000123456402175");
  EXPECT_EQ(codigo[4] - u'0', teste::DigitoGeralFebraban(codigo.substr(0, 4) + codigo.substr(5)));
  EXPECT_EQ(Banestes().ASBACE(), u"0001 2345 0000 0123 4564 0217 5");

  Banestes().SetASBACE(u"123456789");
  EXPECT_EQ(Banestes().ASBACE(), u"1234 5678 9    ");
}

TEST_F(BanestesNossoNumero, KeyMaterialThatIsNotDigitsOrDoesNotFitIsRefused) {
  TZuvoTitulo& t = Titulo();
  auto chave = [&] { return Falha([&] { Banestes().CalcularCampoASBACE(t); }); };

  // A character that is not a digit is refused naming the datum, never dropped into another account.
  Cedente().SetConta(u"12345-6");
  EXPECT_EQ(chave(), u"Conta: o valor 12345-6 não é só de dígitos e não pode ser gravado no código de barras");
  Cedente().SetConta(u"123456");
  Cedente().SetModalidade(u"A");
  const std::u16string letra = u"Modalidade: o valor A tem letras e não pode ser gravado no código de barras, que só "
                               u"aceita dígitos";
  EXPECT_EQ(chave(), letra);
  // The barcode, and so the title's data, fail with it.
  EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }), letra);

  // Zeros in front may go; a significant digit is never dropped to make the material fit.
  Cedente().SetModalidade(u"07");
  EXPECT_EQ(Banestes().CalcularCampoASBACE(t), u"0001234500000123456702144");
  Cedente().SetModalidade(u"17");
  EXPECT_EQ(chave(), u"Modalidade: o valor 17 não cabe no código de barras (1 dígitos)");
  Cedente().SetModalidade(u"");
  // An account longer than the bank's is refused already by the beneficiary.
  EXPECT_EQ(Falha([&] { Cedente().SetConta(u"123456789012"); }),
            u"Conta (pConta) \"123456789012\" tem mais dígitos do que os 11 aceitos pelo banco");
  Cedente().SetConta(u"");
  EXPECT_EQ(chave(), u"Conta: o valor não foi informado e não pode faltar no código de barras");
  Cedente().SetConta(u"123456");
  // A host that widened the nosso número past the bank's 8 digits.
  boleto.Banco().SetTamanhoMaximoNossoNum(10);
  t.SetNossoNumero(u"123456789");
  EXPECT_EQ(chave(), u"Nosso Número \"0123456789\" tem mais dígitos do que os 8 aceitos pelo Banestes");

  EXPECT_EQ(Falha([] { TZuvoBancoBanestes::ChaveASBACE(u"0001234500000123456402"); }),
            u"Chave ASBACE: o material \"0001234500000123456402\" tem 22 dígitos, e não os 23 da chave");
}

TEST_F(BanestesNossoNumero, PrintedBeneficiaryAndRequiredData) {
  TZuvoTitulo& t = Titulo();
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"123/00000123456");

  // Neither check digit is required; agency, account and name are.
  Cedente().SetAgenciaDigito(u"");
  Cedente().SetContaDigito(u"");
  EXPECT_EQ(Falha([&] { boleto.ChecarDadosObrigatorios(); }), u"");
  Cedente().SetAgencia(u"");
  EXPECT_EQ(Falha([&] { boleto.ChecarDadosObrigatorios(); }), u"Agência do cedente (pAgencia) não informada");
  Cedente().SetConta(u"");
  EXPECT_EQ(Falha([&] { boleto.ChecarDadosObrigatorios(); }), u"Conta do cedente (pConta) não informada");
  Cedente().SetNomeCedente(u"");
  EXPECT_EQ(Falha([&] { boleto.ChecarDadosObrigatorios(); }), u"Nome do cedente (pNome) não informado");
}

}  // namespace
}  // namespace tavro::teste_banestes
