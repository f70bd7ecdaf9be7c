// Banco Mercantil nosso número: its format and check digit over every remainder the digit treats
// apart, the modality rule, the free field of the barcode, the printed fields and the refusal of
// parts that would not fit their places.

#include "banks/mercantil_ambiente.h"

namespace tavro::teste_mercantil {
namespace {

struct CasoNossoNumero {
  const char* caso;
  const char16_t* agencia;
  const char16_t* modalidade;
  const char16_t* carteira;
  const char16_t* nossoNumero;
  const char16_t* formatado;  // agency, modality, wallet, number, digit
};

// Sums by hand, weights 2 to 9 from the right over the first 14 digits.
const CasoNossoNumero kCasos[] = {
    // 00012206000123: 3x2 + 2x3 + 1x4 + 6x8 + 2x2 + 2x3 + 1x4 = 78, remainder 1: digit 0.
    {"the worked example", u"0001", u"22", u"06", u"123", u"000122060001230"},
    // 12342209000014: 143, remainder 0: digit 0.
    {"remainder 0", u"1234", u"", u"09", u"14", u"123422090000140"},
    // 12342209000001: 1x2 + 9x8 + 2x2 + 2x3 + 4x4 + 3x5 + 2x6 + 1x7 = 134, remainder 2: digit 9.
    {"remainder 2", u"1234", u"", u"09", u"1", u"123422090000019"},
    // 136, remainder 4: digit 7.
    {"remainder 4", u"1234", u"", u"09", u"2", u"123422090000027"},
    // 142, remainder 10: digit 1.
    {"remainder 10", u"1234", u"", u"09", u"5", u"123422090000051"},
    // 131, remainder 10: digit 1.
    {"a modality of two characters is kept", u"1234", u"12", u"09", u"1", u"123412090000011"},
    {"blanks around it do not count", u"1234", u" 12 ", u"09", u"1", u"123412090000011"},
    // 12340509000001: 1x2 + 9x8 + 5x2 + 4x4 + 3x5 + 2x6 + 1x7 = 134, remainder 2: digit 9.
    {"one digit is that modality, zero-filled", u"1234", u"5", u"09", u"1", u"123405090000019"},
};

class MercantilNossoNumero : public AmbienteMercantil, public ::testing::WithParamInterface<CasoNossoNumero> {};

TEST_P(MercantilNossoNumero, FormatDigitAndPrintedField) {
  const CasoNossoNumero& c = GetParam();
  Cedente().SetAgencia(c.agencia);
  Cedente().SetModalidade(c.modalidade);
  TZuvoTitulo& t = Titulo(c.nossoNumero);
  t.SetCarteira(c.carteira);
  const std::u16string formatado = c.formatado;
  ASSERT_EQ(DigitoMercantil(formatado.substr(0, 14)), formatado[14] - u'0') << "the table's own digit";

  EXPECT_EQ(Mercantil().FormataNossoNumero(t), formatado);
  EXPECT_EQ(Mercantil().CalcularDigitoVerificador(t), formatado.substr(14));
  // The printed nosso número leaves the agency to its own box.
  EXPECT_EQ(Mercantil().MontarCampoNossoNumero(t), formatado.substr(4));
  EXPECT_EQ(Mercantil().DefineCampoLivreCodigoBarras(t), formatado + u"123456789" u"0");
}

INSTANTIATE_TEST_SUITE_P(Exemplos, MercantilNossoNumero, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

using MercantilCampos = AmbienteMercantil;

// An agency kept in fewer digits (entered while a bank of two-digit agencies was selected) is
// the same agency: it takes zeros on the left, in the number and in the digit alike, so the
// digit always belongs to the number the boleto shows.
TEST_F(MercantilCampos, AShortAgencyIsZeroFilledOnTheLeftInNumberAndDigit) {
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBanese);
  Cedente().SetAgencia(u"12");
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoMercantil);
  ASSERT_EQ(Cedente().Agencia(), u"12");
  TZuvoTitulo& t = Titulo(u"1");
  // 00122209000001: 97, remainder 9: digit 2.
  EXPECT_EQ(Mercantil().FormataNossoNumero(t), u"001222090000012");
  EXPECT_EQ(Mercantil().CalcularDigitoVerificador(t), u"2");
}

// A nosso número of fewer digits (the host set a smaller maximum) is the same number with zeros
// on the left; up to six significant digits fit whatever the maximum.
TEST_F(MercantilCampos, TheNumberTakesZerosOnTheLeftWhateverTheMaximumSize) {
  boleto.Banco().SetTamanhoMaximoNossoNum(4);
  TZuvoTitulo& curto = Titulo(u"123");
  ASSERT_EQ(curto.NossoNumero(), u"0123");
  curto.SetCarteira(u"06");
  Cedente().SetAgencia(u"0001");
  EXPECT_EQ(Mercantil().FormataNossoNumero(curto), u"000122060001230");

  boleto.Banco().SetTamanhoMaximoNossoNum(8);
  TZuvoTitulo& longo = Titulo(u"123456");
  ASSERT_EQ(longo.NossoNumero(), u"00123456");
  EXPECT_EQ(Mercantil().FormataNossoNumero(longo).substr(8, 6), u"123456");
}

TEST_F(MercantilCampos, TheLastDigitOfTheFreeFieldTellsADiscount) {
  TZuvoTitulo& t = Titulo(u"1");
  EXPECT_EQ(Mercantil().DefineCampoLivreCodigoBarras(t).back(), u'0');
  t.SetValorDesconto(Currency::FromCents(1));
  EXPECT_EQ(Mercantil().DefineCampoLivreCodigoBarras(t).back(), u'2');
}

// The beneficiary code is a number: zeros on the left, as the remittance detail writes it, so
// barcode and record name the same beneficiary.
TEST_F(MercantilCampos, BeneficiaryCodeInTheFreeField) {
  TZuvoTitulo& t = Titulo(u"1");
  struct {
    const char16_t* codigo;
    const char16_t* campo;
  } casos[] = {
      {u"123456789", u"123456789"}, {u"12345", u"000012345"}};
  for (const auto& c : casos) {
    Cedente().SetCodigoCedente(c.codigo);
    EXPECT_EQ(Mercantil().DefineCampoLivreCodigoBarras(t), u"123422090000019" + std::u16string(c.campo) + u"0")
        << ToUtf8(c.codigo);
  }
  // A blank code is no code of zeros, and a punctuated one is not its digits.
  const std::pair<const char16_t*, const char16_t*> recusas[] = {
      {u"", u"Código do cedente: o valor não foi informado e não pode faltar no código de barras"},
      {u"1234.567-8", u"Código do cedente: o valor 1234.567-8 não é só de dígitos e não pode ser gravado no código de "
                      u"barras"}};
  for (const auto& [codigo, mensagem] : recusas) {
    Cedente().SetCodigoCedente(codigo);
    EXPECT_EQ(Falha([&] { Mercantil().DefineCampoLivreCodigoBarras(t); }), mensagem);
  }
}

TEST_F(MercantilCampos, PrintedBeneficiaryFieldAndWallet) {
  TZuvoTitulo& t = Titulo(u"1");
  EXPECT_EQ(Mercantil().MontarCampoCodigoCedente(t), u"1234-5/123456789");
  Cedente().SetAgenciaDigito(u"");
  Cedente().SetCodigoCedente(u"00042");
  EXPECT_EQ(Mercantil().MontarCampoCodigoCedente(t), u"1234/00042");
  EXPECT_EQ(Mercantil().MontarCampoCarteira(t), u"09");
}

// A part that does not fit its place would shift every digit after it, or name another agency,
// number or beneficiary: it is refused wherever the nosso número or the barcode is built.
TEST_F(MercantilCampos, PartsThatDoNotFitAreRefused) {
  struct {
    const char* caso;
    const char16_t* agencia;
    const char16_t* modalidade;
    const char16_t* carteira;
    int tamanhoMaximo;
    const char16_t* nossoNumero;
    const char16_t* codigo;
    const char16_t* mensagem;
  } casos[] = {
      {"wallet with letters", u"1234", u"", u"AB", 6, u"1", u"1",
       u"Carteira (pCarteira) \"AB\" inválida para o Banco Mercantil: deve ter 2 dígitos"},
      {"no wallet", u"1234", u"", u"", 6, u"1", u"1",
       u"Carteira (pCarteira) \"\" inválida para o Banco Mercantil: deve ter 2 dígitos"},
      {"wallet 0", u"1234", u"", u"0", 6, u"1", u"1",
       u"Carteira (pCarteira) \"0\" inválida para o Banco Mercantil: deve ter 2 dígitos"},
      {"modality with letters", u"1234", u"AB", u"09", 6, u"1", u"1",
       u"Modalidade (pModalidade) \"AB\" inválida para o Banco Mercantil: deve ter 2 dígitos"},
      // A longer one is refused, no longer taken for the default 22.
      {"modality of three digits", u"1234", u"123", u"09", 6, u"1", u"1",
       u"Modalidade (pModalidade) \"123\" inválida para o Banco Mercantil: deve ter 2 dígitos"},
      {"seven digits", u"1234", u"", u"09", 8, u"1234567", u"1",
       u"Nosso Número \"01234567\" inválido para o Banco Mercantil: deve ter até 6 dígitos"},
      {"agency with letters", u"12A4", u"", u"09", 6, u"1", u"1",
       u"Agência: o valor 12A4 tem letras e não pode ser gravado no código de barras, que só aceita dígitos"},
      {"agency with its digit", u"1234-5", u"", u"09", 6, u"1", u"1",
       u"Agência: o valor 1234-5 não é só de dígitos e não pode ser gravado no código de barras"},
      {"code of ten digits", u"1234", u"", u"09", 6, u"1", u"1234567890",
       u"Código do cedente: o valor 1234567890 não cabe no código de barras (9 dígitos)"},
      {"code with letters", u"1234", u"", u"09", 6, u"1", u"12345678A",
       u"Código do cedente: o valor 12345678A tem letras e não pode ser gravado no código de barras, que só aceita "
       u"dígitos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    boleto.ListadeBoletos().Clear();
    Cedente().SetAgencia(c.agencia);
    Cedente().SetModalidade(c.modalidade);
    Cedente().SetCodigoCedente(c.codigo);
    boleto.Banco().SetTamanhoMaximoNossoNum(c.tamanhoMaximo);
    TZuvoTitulo& t = Titulo(c.nossoNumero);
    t.SetCarteira(c.carteira);
    EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }), c.mensagem);
    EXPECT_EQ(Falha([&] { Remessa400(); }), c.mensagem);
  }
}

}  // namespace
}  // namespace tavro::teste_mercantil
