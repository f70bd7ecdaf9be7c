// Banco Cecred: the nosso número and its digit, the barcode and the digitable line through the
// exports, the printed fields and the required data.

#include "banks/cecred_cenario.h"
#include "banks/recusa_dado.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_cecred {
namespace {

using namespace std::chrono;

struct ExemploNossoNumero {
  const char* conta;
  const char* digito;
  const char* nossoNumero;
  const char16_t* formatado;
  const char16_t* dv;  // weights 9 to 2 from the right, the remainder itself, 10 written "1"
};

// Digits worked by hand: 0·0+0·2+1·3+2·4+3·5+4·6+5·7+6·8 + 0·9 ... +1·7+2·8+3·9 = 183, 183 mod 11 = 7.
constexpr ExemploNossoNumero kExemplos[] = {
    {"12345", "6", "123", u"00123456000000123", u"7"},
    {"12345", "6", "1", u"00123456000000001", u"1"},  // remainder 10
    {"12345", "6", "6", u"00123456000000006", u"0"},  // remainder 0
    {"12345", "6", "999999999", u"00123456999999999", u"5"},
};

class NossoNumeroCecred : public ExportsCecred, public ::testing::WithParamInterface<ExemploNossoNumero> {};

TEST_P(NossoNumeroCecred, FormatsAndDigit) {
  const ExemploNossoNumero& e = GetParam();
  beneficiario.Conta = e.conta;
  beneficiario.ContaDigito = e.digito;
  ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  Host::Titulo t = Base();
  t.NossoNumero = e.nossoNumero;
  ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
  TZuvoTitulo& titulo = Titulo(0);
  EXPECT_EQ(titulo.NossoNumero().size(), 17u);
  EXPECT_EQ(Cecred().FormataNossoNumero(titulo), e.formatado);
  EXPECT_EQ(Cecred().MontarCampoNossoNumero(titulo), e.formatado);
  EXPECT_EQ(Cecred().CalcularDigitoVerificador(titulo), e.dv);
  // The last title's printed nosso número carries no digit.
  EXPECT_EQ(teste::Campos(Texto(api::BOL_DadosUltimoTitulo()))[8], e.formatado);
}

INSTANTIATE_TEST_SUITE_P(Exemplos, NossoNumeroCecred, ::testing::ValuesIn(kExemplos));

TEST_F(ExportsCecred, BarcodeAndLinePassTheFebrabanCheck) {
  ASSERT_EQ(teste::NovoTituloDireto(Base()), u"OK");
  const auto d = Dados(0);
  ASSERT_GE(d.size(), 10u);
  const std::u16string livre =
      teste::ConfereBoletoFebraban(d[5], d[6], u"085", 123456, year{2024} / April / 10);
  // Agreement (6), account with digit (8), nosso número (9), wallet (2).
  EXPECT_EQ(livre, u"123456" u"00123456" u"000000123" u"01");
  EXPECT_EQ(d[7], u"0101-5/12345-6");
  EXPECT_EQ(d[9], u"01");
  EXPECT_EQ(Cecred().LocalPagamento(), u"Pagar preferencialmente nas cooperativas do Sistema Ailos.");
}

// The agreement names the beneficiary in the barcode: zeros in its place would make a boleto the
// bank pays to no one, so the title's data answer the missing agreement.
TEST_F(ExportsCecred, BarcodeWithoutAgreementIsRefused) {
  beneficiario.Convenio = "";
  ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(Simples()), u"OK");
  const auto d = Dados(0);
  ASSERT_FALSE(d.empty());
  EXPECT_EQ(d[0], u"Convênio do cedente (pConvenio) não informado");
}

// Numbers that do not fit the bank's nosso número or the barcode are refused, not cut.
TEST_F(ExportsCecred, NumbersThatDoNotFitAreRefused) {
  Host::Titulo t = Base();
  t.NossoNumero = "3000000000";
  ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
  TZuvoTitulo& titulo = Titulo(0);
  EXPECT_THROW(Cecred().FormataNossoNumero(titulo), Exception);
  EXPECT_THROW(Cecred().MontarCodigoBarras(titulo), Exception);
  // No barcode rather than one with another number: the host's title answers why.
  EXPECT_FALSE(Dados(0)[0].starts_with(u"OK"));

  Titulo(0).SetNossoNumero(u"1");
  Boleto().Cedente().SetConvenio(u"1234567");
  try {
    Cecred().MontarCodigoBarras(Titulo(0));
    ADD_FAILURE() << "agreement of 7 digits accepted";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Convênio: o valor 1234567 não cabe no código de barras (6 dígitos)");
  }
}

TEST_F(ExportsCecred, NossoNumeroLimitsAndRequiredAccount) {
  Host::Titulo t = Base();
  t.NossoNumero = "123456789012345678";
  EXPECT_EQ(teste::NovoTituloDireto(t), u"Tamanho Máximo do Nosso Número é: 17");
  beneficiario.Conta = "";
  ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  t.NossoNumero = "1";
  EXPECT_EQ(teste::NovoTituloDireto(t), u"Banco Cecred requer que a Conta seja informada.");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);
}

// The required data do not ask for the account digit, but the nosso número carries it: a title
// without it is refused by the number, which names it, rather than numbered in the account alone.
TEST_F(ExportsCecred, AccountDigitIsAskedByTheNossoNumero) {
  beneficiario.ContaDigito = "";
  ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(Simples()), u"OK");
  EXPECT_NO_THROW(Cecred().EhObrigatorioContaDV());
  EXPECT_EQ(GerarRemessa(1), u"Dígito da conta: o valor não foi informado e não pode faltar no nosso número");
}

TEST_F(ExportsCecred, ProtestCode) {
  using enum TZuvoCodigoNegativacao;
  ASSERT_EQ(teste::NovoTituloDireto(Simples()), u"OK");
  TZuvoTitulo& t = Titulo(0);
  const std::pair<TZuvoCodigoNegativacao, const char16_t*> casos[] = {
      {cnProtestarCorrido, u"1"}, {cnProtestarUteis, u"1"}, {cnNegativar, u"2"},     {cnNenhum, u"3"},
      {cnNaoProtestar, u"3"},     {cnNaoNegativar, u"3"},   {cnCancelamento, u"3"},
  };
  for (const auto& [codigo, esperado] : casos) {
    t.SetCodigoNegativacao(codigo);
    EXPECT_EQ(Cecred().DefineCodigoProtesto(t), esperado) << static_cast<int>(codigo);
  }
}

// The bank's nosso número starts with the account and its digit: "12A45" printed the number of
// account 1245 and the beneficiary field "0101-5/0-6", and a blank digit numbered the title in
// account 2315 (00231560000000001 for 02315602000000001) while both remittances answered OK. Every
// call refuses now.
class DadosDoCedenteCecred : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteCecred, BlankLetteredOrLongAccountAndAgreementAreRefusedEverywhere) {
  using B = teste::Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.cedente.Agencia = "0101";
  bom.cedente.Conta = "23156";
  bom.cedente.ContaDigito = "0";
  bom.cedente.Convenio = "123456";
  bom.titulo.Carteira = "1";
  EsperaRecusas(TZuvoTipoCobranca::cobBancoCECRED, bom,
                {{"account with a letter", &B::Conta, "12A45", u"Conta"},
                 {"account digit blank", &B::ContaDigito, "", u"Dígito da conta"},
                 {"account digit X", &B::ContaDigito, "X", u"Dígito da conta"},
                 {"agreement with a letter", &B::Convenio, "12A456", u"Convênio"},
                 {"agreement of seven digits", &B::Convenio, "1234567", u"Convênio"}});
}

}  // namespace
}  // namespace tavro::teste_cecred
