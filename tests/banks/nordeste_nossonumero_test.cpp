// Banco do Nordeste numbers: the nosso-número digit (modulo 11 from the right, weights 2 to 8,
// remainders 0 and 1 giving 0, computed by hand), the operation type of each wallet, the printed
// fields and the barcode's free field with what it refuses.

#include "banks/nordeste_cenario.h"

namespace tavro::teste_nordeste {
namespace {

using NordesteNossoNumero = CenarioNordeste;

TEST_F(NordesteNossoNumero, DigitoDoNossoNumero) {
  struct Caso {
    const char16_t *nossoNumero, *impresso;
  } casos[] = {
      {u"12345", u"0012345-5"},    // sum 50, remainder 6
      {u"9876543", u"9876543-4"},  // sum 238, remainder 7
      {u"6", u"0000006-0"},        // sum 12, remainder 1
      {u"14", u"0000014-0"},       // sum 11, remainder 0
      {u"5", u"0000005-1"},        // sum 10, remainder 10
  };
  for (const Caso& c : casos) EXPECT_EQ(Banco().MontarCampoNossoNumero(Titulo(u"1", c.nossoNumero)), c.impresso);
  EXPECT_EQ(Falha([&] { Titulo(u"1", u"12345678"); }), u"Tamanho Máximo do Nosso Número é: 7");
}

TEST_F(NordesteNossoNumero, TipoDeOperacaoDaCarteira) {
  struct Caso {
    const char16_t *carteira, *operacao;
  } casos[] = {
      {u"01", u"21"}, {u"02", u"41"}, {u"04", u"21"}, {u"05", u"41"}, {u"06", u"31"},
      {u"I", u"51"},  {u"03", u"03"}, {u"1", u"1"},   {u"i", u"i"},   {u"", u""},
  };
  for (const Caso& c : casos) EXPECT_EQ(TZuvoBancoNordeste::CarteiraToTipoOperacao(c.carteira), c.operacao) << ToUtf8(c.carteira);

  // Through the title model a numeric wallet takes two digits.
  TZuvoTitulo& t = Titulo(u"1", u"12345");
  EXPECT_EQ(t.Carteira(), u"01");
  EXPECT_EQ(Banco().MontarCampoCarteira(t), u"21");
  EXPECT_EQ(Banco().MontarCampoCodigoCedente(t), u"1234 / 1234567-8");
}

TEST_F(NordesteNossoNumero, CampoLivre) {
  // Agency, account, account digit, nosso número, its digit, operation type and 000.
  struct Caso {
    const char16_t *carteira, *digitoConta, *campo;
  } casos[] = {
      {u"1", u"8", u"1234" u"1234567" u"8" u"0012345" u"5" u"21" u"000"},
      {u"I", u"8", u"1234" u"1234567" u"8" u"0012345" u"5" u"51" u"000"},
      {u"03", u"8", u"1234" u"1234567" u"8" u"0012345" u"5" u"03" u"000"},
      {u"6", u"0", u"1234" u"1234567" u"0" u"0012345" u"5" u"31" u"000"},
  };
  for (const Caso& c : casos) {
    Cedente().SetContaDigito(c.digitoConta);
    EXPECT_EQ(Nordeste().DefineCampoLivreCodigoBarras(Titulo(c.carteira, u"12345")), c.campo) << ToUtf8(c.carteira);
  }
  // A missing account digit is refused, not carried as 0.
  Cedente().SetContaDigito(u"");
  EXPECT_EQ(Falha([&] { Nordeste().DefineCampoLivreCodigoBarras(Titulo(u"1", u"12345")); }),
            u"Dígito da conta: o valor não foi informado e não pode faltar no código de barras");
}

TEST_F(NordesteNossoNumero, CodigoDeBarrasRecusaOQueNaoEDigito) {
  TZuvoTitulo& t = Titulo(u"1", u"12345");
  // The bank's account digit may be X, which no barcode can carry.
  Cedente().SetContaDigito(u"X");
  EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(t); }),
            u"Dígito da conta: o valor X tem letras e não pode ser gravado no código de barras, que só aceita dígitos");
  Cedente().SetContaDigito(u"89");
  EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(t); }),
            u"Dígito da conta: o valor 89 não cabe no código de barras (1 dígitos)");
  Cedente().SetContaDigito(u"8");

  for (const char16_t* carteira : {u"ABC", u"", u"I1"}) {
    t.SetCarteira(carteira);
    EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(t); }),
              u"Carteira (pCarteira) \"" + std::u16string(carteira) +
                  u"\" inválida para o código de barras do Banco do Nordeste: informe 1, 2, 4, 5, 6, I ou uma "
                  u"carteira de 2 dígitos");
  }

  // A maximum widened by the host does not shift the free field: a longer number is refused.
  t.SetCarteira(u"01");
  Banco().SetTamanhoMaximoNossoNum(9);
  t.SetNossoNumero(u"123456789");
  EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(t); }),
            u"Nosso Número: o valor 123456789 não cabe no código de barras (7 dígitos)");
}

}  // namespace
}  // namespace tavro::teste_nordeste
