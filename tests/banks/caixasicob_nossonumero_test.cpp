// Caixa SICOB identity, nosso número forms and their digit, beneficiary digits, wallet codes,
// barcode free field and printed fields, against the worked examples and digits computed apart
// from the layout.

#include <chrono>

#include "banks/caixasicob_ambiente.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_sicob {
namespace {

using enum TZuvoTipoCarteira;

using SicobIdentidade = AmbienteSicob;

TEST_F(SicobIdentidade, ConstructorValues) {
  TZuvoBanco& b = boleto.Banco();
  EXPECT_EQ(b.Numero(), 104);
  EXPECT_EQ(b.Digito(), 0);
  EXPECT_EQ(b.Nome(), u"Caixa Economica Federal");
  EXPECT_EQ(b.TamanhoAgencia(), 5);
  EXPECT_EQ(b.TamanhoConta(), 8);
  EXPECT_EQ(b.TamanhoCarteira(), 0);
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 0);
  EXPECT_EQ(b.NumeroCorrespondente(), 0);
  ASSERT_EQ(b.OrientacoesBanco().Count(), 1);
  EXPECT_EQ(b.OrientacoesBanco().Strings(0),
            u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
            u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
            u"Ouvidoria: 0800 725 7474\r\n"
            u"   www.caixa.gov.br    ");
  EXPECT_EQ(b.LocalPagamento(), u"Preferencialmente nas Casas Lotéricas até o valor limite");
  // The stored agency and account are zero-filled to the bank's sizes; the letter wallets stay.
  EXPECT_EQ(Cedente().Agencia(), u"01234");
  EXPECT_EQ(Cedente().Conta(), u"00012345");
  EXPECT_EQ(Titulo(u"SR", u"1").Carteira(), u"SR");
  EXPECT_EQ(Titulo(u"14", u"1").Carteira(), u"");

  // The agency digit is never required; the other data are.
  Cedente().SetAgenciaDigito(u"");
  EXPECT_NO_THROW(boleto.ChecarDadosObrigatorios());
  Cedente().SetContaDigito(u"");
  EXPECT_EQ(Falha([&] { boleto.ChecarDadosObrigatorios(); }), u"Dígito da conta do cedente (pContaDigito) não informado");
}

TEST_F(SicobIdentidade, MaximumSizeOfTheNossoNumero) {
  const struct {
    const char16_t* carteira;
    const char16_t* convenio;
    int tamanho;
  } casos[] = {
      {u"SR", u"870123", 15}, {u"SR", u"870", 15},   {u"CS", u"870123", 10}, {u"CR", u"870123", 10},
      {u"sr", u"870123", 10}, {u"SR", u"87", 10},    {u"SR", u"871000", 10}, {u"SR", u"", 10},
      {u"SR", u"0870", 10},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Sicob().CalcularTamMaximoNossoNumero(c.carteira, u"123", c.convenio), c.tamanho)
        << ToUtf8(c.carteira) << " " << ToUtf8(c.convenio);
  // An agreement with letters names no operation: refused, never read as operation 0.
  EXPECT_EQ(Falha([&] { Sicob().CalcularTamMaximoNossoNumero(u"SR", u"123", u"87A"); }),
            u"Convênio: o valor 87A tem letras e não pode ser gravado no código de barras, que só aceita dígitos");

  // The title refuses a longer number and zero-fills a shorter one to the maximum.
  Cedente().SetConvenio(u"870123");
  EXPECT_EQ(Titulo(u"SR", u"123456789012345").NossoNumero(), u"123456789012345");
  EXPECT_EQ(Falha([&] { Titulo(u"CS", u"12345678901"); }), u"Tamanho Máximo do Nosso Número é: 10");
}

struct CasoNossoNumero {
  const char16_t* carteira;
  const char16_t* convenio;
  TZuvoTipoCarteira tipoCarteira;
  const char16_t* nossoNumero;
  const char16_t* forma;
  int digito;
};

// The first seven are the worked examples; the remainders 10 and 0 of the bank's sum both give 0.
const CasoNossoNumero kNossoNumero[] = {
    {u"CS", u"", tctSimples, u"12345", u"0000012345", 5},
    {u"CR", u"", tctSimples, u"12345", u"9000012345", 0},
    {u"DE", u"", tctSimples, u"12345", u"9000012345", 0},
    {u"SR", u"", tctSimples, u"12345", u"8200012345", 0},
    {u"SR", u"870123", tctEletronica, u"12345", u"800000000012345", 7},
    {u"SR", u"870123", tctSimples, u"12345", u"8200012345", 0},
    {u"CS", u"870123", tctEletronica, u"12345", u"0000012345", 5},
    {u"XY", u"", tctSimples, u"12345", u"9000012345", 0},
    {u"", u"", tctSimples, u"1", u"9000000001", 4},
    {u"CS", u"", tctSimples, u"1", u"0000000001", 9},
    {u"SR", u"", tctEletronica, u"98765432", u"8298765432", 7},
    {u"CS", u"", tctSimples, u"9876543210", u"9876543210", 3},
};

class SicobNossoNumero : public AmbienteSicob, public ::testing::WithParamInterface<CasoNossoNumero> {};

TEST_P(SicobNossoNumero, FormDigitAndPrintedField) {
  const CasoNossoNumero& c = GetParam();
  Cedente().SetConvenio(c.convenio);
  Cedente().SetTipoCarteira(c.tipoCarteira);
  TZuvoTitulo& t = Titulo(c.carteira, c.nossoNumero);
  EXPECT_EQ(Sicob().FormataNossoNumero(t), c.forma);
  EXPECT_EQ(DigitoNossoNumero(c.forma), c.digito);
  EXPECT_EQ(Sicob().CalcularDigitoVerificador(t), IntToStr(c.digito));
  EXPECT_EQ(Sicob().MontarCampoNossoNumero(t), std::u16string(c.forma) + u"-" + IntToStr(c.digito));
}

INSTANTIATE_TEST_SUITE_P(Exemplos, SicobNossoNumero, ::testing::ValuesIn(kNossoNumero));

TEST_F(SicobIdentidade, ANumberShorterThanItsFormIsZeroFilledNotBlankFilled) {
  // Stored with ten digits before the wallet became the electronic "SR": blanks in its form would
  // go into the barcode and change the digit.
  TZuvoTitulo& t = Titulo(u"CS", u"12345");
  Cedente().SetConvenio(u"870123");
  Cedente().SetTipoCarteira(tctEletronica);
  t.SetCarteira(u"SR");
  ASSERT_EQ(t.NossoNumero(), u"0000012345");
  EXPECT_EQ(Sicob().FormataNossoNumero(t), u"800000000012345");
  EXPECT_EQ(Sicob().CalcularDigitoVerificador(t), u"7");
  // A title without a nosso número.
  TZuvoTitulo& semNumero = boleto.CriarTituloNaLista();
  semNumero.SetCarteira(u"SR");
  Cedente().SetConvenio(u"");
  EXPECT_EQ(Sicob().FormataNossoNumero(semNumero), u"8200000000");
}

TEST_F(SicobIdentidade, TheWalletsMarkReplacesOnlyZerosOrItself) {
  const struct {
    const char16_t* carteira;
    TZuvoTipoCarteira tipoCarteira;
    const char16_t* nossoNumero;
    const char16_t* forma;  // or the refusal
  } casos[] = {
      // Given in the printed form, the number keeps it.
      {u"SR", tctSimples, u"8212345678", u"8212345678"},
      {u"CR", tctSimples, u"9000012345", u"9000012345"},
      {u"DE", tctSimples, u"0912345678", u"9912345678"},
      {u"SR", tctEletronica, u"812345678901234", u"812345678901234"},
      // A sequence longer than the form would lose digits and take another title's number.
      {u"SR", tctSimples, u"123456789",
       u"Nosso Número \"0123456789\" inválido para a carteira \"SR\" da Caixa (SICOB): informe até 8 dígitos"},
      {u"SR", tctSimples, u"9212345678",
       u"Nosso Número \"9212345678\" inválido para a carteira \"SR\" da Caixa (SICOB): informe até 8 dígitos"},
      {u"CR", tctSimples, u"1000012345",
       u"Nosso Número \"1000012345\" inválido para a carteira \"CR\" da Caixa (SICOB): informe até 9 dígitos"},
      {u"SR", tctEletronica, u"912345678901234",
       u"Nosso Número \"912345678901234\" inválido para a carteira \"SR\" da Caixa (SICOB): informe até 14 dígitos"},
  };
  for (const auto& c : casos) {
    // Operation 870 only for the electronic form: the others keep ten digits.
    Cedente().SetConvenio(c.tipoCarteira == tctEletronica ? u"870123" : u"");
    Cedente().SetTipoCarteira(c.tipoCarteira);
    TZuvoTitulo& t = Titulo(c.carteira, c.nossoNumero);
    const std::u16string falha = Falha([&] { Sicob().FormataNossoNumero(t); });
    EXPECT_EQ(falha.empty() ? Sicob().FormataNossoNumero(t) : falha, c.forma) << ToUtf8(c.nossoNumero);
  }
}

TEST_F(SicobIdentidade, WalletCodes) {
  const std::pair<const char16_t*, int> casos[] = {{u"CS", 11}, {u"CR", 12}, {u"SR", 14}, {u"DE", 41},
                                                   {u"sr", 11}, {u"", 11},   {u"XX", 11}};
  for (const auto& [carteira, codigo] : casos)
    EXPECT_EQ(Sicob().RetornaCodCarteira(carteira), codigo) << ToUtf8(carteira);
}

TEST_F(SicobIdentidade, BeneficiaryDigitsAndPrintedField) {
  TZuvoTitulo& t = Titulo(u"CS", u"1");
  // Agency 01234 and code 87000012345, the worked example.
  EXPECT_EQ(Sicob().CalcularDVCedente(t, true), u"2");
  EXPECT_EQ(DigitoCedente(u"123487000012345"), 2);
  EXPECT_EQ(Sicob().CalcularDVCedente(t, false), u"5");
  EXPECT_EQ(DigitoCedente(u"00012345"), 5);
  EXPECT_EQ(Sicob().MontarCampoCodigoCedente(t), u"1234.870.00012345-2");
  // The header form puts four zeros fewer between agency and code.
  EXPECT_EQ(Sicob().CalcularDVAgCD(true), u"8");
  EXPECT_EQ(DigitoCedente(u"0123400012345"), 8);
  EXPECT_EQ(Sicob().CalcularDVAgCD(false), u"1");
  EXPECT_EQ(DigitoCedente(u"01234000000012345"), 1);
  Cedente().SetCodigoCedente(u"00012345");
  EXPECT_EQ(Sicob().CalcularDVAgCD(true), u"8");
  EXPECT_EQ(Sicob().CalcularDVAgCD(false), u"1");

  // Remainders 0 and 1 give 0.
  Cedente().SetCodigoCedente(u"87000000000");
  EXPECT_EQ(Sicob().CalcularDVCedente(t, false), u"0");
  Cedente().SetCodigoCedente(u"87000000006");
  EXPECT_EQ(DigitoCedente(u"00000006"), 0);
  EXPECT_EQ(Sicob().CalcularDVCedente(t, false), u"0");
  EXPECT_EQ(DigitoCedente(u"123487000000006"), 7);
  EXPECT_EQ(Sicob().MontarCampoCodigoCedente(t), u"1234.870.00000006-7");
  // A code of eight characters has no operation in front.
  Cedente().SetCodigoCedente(u"12345678");
  EXPECT_EQ(Sicob().MontarCampoCodigoCedente(t), u"1234..12345678-1");
}

TEST_F(SicobIdentidade, BarcodeFreeField) {
  TZuvoTitulo& t = Titulo(u"CS", u"12345");
  EXPECT_EQ(Sicob().DefineCampoLivreCodigoBarras(t), u"0000012345" u"1234" u"87000012345");
  Cedente().SetConvenio(u"870123");
  Cedente().SetTipoCarteira(tctEletronica);
  TZuvoTitulo& eletronico = Titulo(u"SR", u"12345");
  EXPECT_EQ(Sicob().DefineCampoLivreCodigoBarras(eletronico), u"12345" u"1234" u"87" u"00000000012345");
  // The exports cannot give a beneficiary this wallet kind: its barcode is read here.
  {
    using namespace std::chrono;
    const std::u16string codigo = Sicob().MontarCodigoBarras(eletronico);
    EXPECT_EQ(teste::ConfereBoletoFebraban(codigo, Sicob().MontarLinhaDigitavel(codigo, &eletronico), u"104", 123456,
                                           2024y / April / 10),
              u"12345" u"1234" u"87" u"00000000012345");
  }
  // A shorter code is zero-filled to eleven.
  Cedente().SetCodigoCedente(u"12345678");
  EXPECT_EQ(Sicob().DefineCampoLivreCodigoBarras(t), u"0000012345" u"1234" u"00012345678");

  // Due on 10 April 2024: factor 9682.
  const std::u16string codigo = Sicob().MontarCodigoBarras(t);
  EXPECT_EQ(codigo, u"1049" + codigo.substr(4, 1) + u"9682" u"0000123456" u"0000012345123400012345678");
}

TEST_F(SicobIdentidade, BeneficiaryDataTheBarcodeCannotCarryAreRefusedNotCut) {
  TZuvoTitulo& t = Titulo(u"CS", u"12345");
  const struct {
    const char16_t* agencia;
    const char16_t* codigo;
    const char16_t* mensagem;
  } casos[] = {
      {u"51234", u"87000012345", u"Agência (pAgencia) \"51234\" inválida para a Caixa (SICOB): deve ter até 4 dígitos"},
      {u"12-3", u"87000012345", u"Agência (pAgencia) \"12-3\" inválida: informe apenas dígitos"},
      {u"1234", u"870000123456", u"Código do cedente (pCodigoCedente) \"870000123456\" inválido para a Caixa (SICOB): informe até 11 "
                                 u"dígitos"},
      {u"1234", u"870.00012345", u"Código do cedente (pCodigoCedente) \"870.00012345\" inválido para a Caixa (SICOB): informe até 11 "
                                 u"dígitos"},
  };
  for (const auto& c : casos) {
    Cedente().SetAgencia(c.agencia);
    Cedente().SetCodigoCedente(c.codigo);
    EXPECT_EQ(Falha([&] { Sicob().MontarCodigoBarras(t); }), c.mensagem);
    EXPECT_EQ(Falha([&] { Sicob().MontarCampoCodigoCedente(t); }), c.mensagem);
  }
}

}  // namespace
}  // namespace tavro::teste_sicob
