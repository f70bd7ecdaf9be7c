// HSBC numbers: the nosso-número size of each wallet, the Julian date, the CSB number with the
// agreement and its digit, the CNR suffix, the printed beneficiary code and the barcode's free
// field of both wallets. Check digits computed by hand (modulo 11 from the right, weights 2 to 7
// for CSB and 2 to 9 for CNR, remainders 0 and 1 giving 0).

#include <chrono>

#include "banks/hsbc_cenario.h"
#include "banks/recusa_dado.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_hsbc {
namespace {

using HSBCNossoNumero = CenarioHSBC;

TEST_F(HSBCNossoNumero, TamanhoDependeDaCarteira) {
  struct Caso {
    const char16_t* carteira;
    int tamanho;
  } casos[] = {
      {u"CSB", 5}, {u" CSB ", 5}, {u"CNR", 13}, {u"2", 13}, {u"001", 5}, {u"01", 5}, {u"XYZ", 13},
  };
  for (const Caso& c : casos) EXPECT_EQ(Banco().CalcularTamMaximoNossoNumero(c.carteira, u"1"), c.tamanho) << ToUtf8(c.carteira);

  const std::u16string semCarteira = u"Banco HSBC requer que a carteira seja informada antes do Nosso Número.";
  EXPECT_EQ(Falha([&] { Banco().CalcularTamMaximoNossoNumero(u"", u"1"); }), semCarteira);
  EXPECT_EQ(Falha([&] { Banco().CalcularTamMaximoNossoNumero(u"   ", u"1"); }), semCarteira);
  EXPECT_EQ(Falha([&] { Titulo(u"", u"678"); }), semCarteira);

  // A CSB title does not hold the next title of the other wallet to five digits.
  EXPECT_EQ(Titulo(u"CSB", u"678").NossoNumero(), u"00678");
  EXPECT_EQ(Titulo(u"CNR", u"1234567890123").NossoNumero(), u"1234567890123");
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum(), 13);
  EXPECT_EQ(Falha([&] { Titulo(u"CSB", u"123456"); }), u"Tamanho Máximo do Nosso Número é: 5");
}

TEST_F(HSBCNossoNumero, DataJuliana) {
  struct Caso {
    int ano, mes, dia;
    const char16_t* juliana;
  } casos[] = {
      {2024, 12, 31, u"3664"}, {2025, 2, 1, u"0325"}, {2023, 12, 31, u"3653"},
      {2020, 1, 1, u"0010"},   {2025, 2, 21, u"0525"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TZuvoBancoHSBC::DataToJuliano(EncodeDate(c.ano, c.mes, c.dia)), c.juliana) << ToUtf8(c.juliana);
  EXPECT_EQ(TZuvoBancoHSBC::DataToJuliano(0), u"0000");
}

TEST_F(HSBCNossoNumero, CsbComConvenio) {
  struct Caso {
    const char16_t *convenio, *nossoNumero, *impresso;
  } casos[] = {
      {u"12345", u"678", u"12345006786"},  // 1234500678: sum 126, remainder 5
      {u"12345", u"6", u"12345000060"},    // 1234500006: sum 77, remainder 0
      {u"12345", u"1", u"12345000010"},    // 1234500001: sum 67, remainder 1
      {u" 123 ", u"678", u"00123006780"},  // trimmed and zero-filled: 0012300678, sum 89, remainder 1
  };
  for (const Caso& c : casos) {
    Cedente().SetConvenio(c.convenio);
    TZuvoTitulo& t = Titulo(u"CSB", c.nossoNumero);
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), c.impresso) << ToUtf8(c.convenio) << " " << ToUtf8(c.nossoNumero);
  }

  // A number set under another wallet keeps its last ten digits as the base, without agreement:
  // 0000012345, sum 50, remainder 6.
  TZuvoTitulo& longo = Titulo(u"CNR", u"12345");
  longo.SetCarteira(u"CSB");
  EXPECT_EQ(Banco().MontarCampoNossoNumero(longo), u"00000123455");

  // A longer, lettered or missing agreement is refused rather than cut, stripped or zeros.
  Cedente().SetConvenio(u"123456");
  TZuvoTitulo& t = Titulo(u"CSB", u"678");
  EXPECT_EQ(Falha([&] { Banco().MontarCampoNossoNumero(t); }),
            u"Convênio: o valor 123456 não cabe no nosso número (5 dígitos)");
  Cedente().SetConvenio(u"12A45");
  EXPECT_EQ(Falha([&] { Banco().MontarCampoNossoNumero(t); }),
            u"Convênio: o valor 12A45 tem letras e não pode ser gravado no nosso número, que só aceita dígitos");
  Cedente().SetConvenio(u"");
  EXPECT_EQ(Falha([&] { Banco().MontarCampoNossoNumero(t); }),
            u"Convênio: o valor não foi informado e não pode faltar no nosso número");
}

TEST_F(HSBCNossoNumero, SufixoCnr) {
  struct Caso {
    const char16_t *nossoNumero, *codigo;
    int ano, mes, dia;
    const char16_t* impresso;
  } casos[] = {
      // The worked example: D1 5; 1234554 + 1234567 + 311224 = 2780345, D2 7.
      {u"12345", u"1234567", 2024, 12, 31, u"0000000012345-547"},
      // Another due date or code changes the last digit only.
      {u"12345", u"1234567", 2024, 12, 30, u"0000000012345-542"},
      {u"12345", u"1234568", 2024, 12, 31, u"0000000012345-545"},
      // D1 from remainder 0 (sum 44), D2 from remainder 5 over 2779995.
      {u"12342", u"1234567", 2024, 12, 31, u"0000000012342-046"},
      // D1 and D2 from remainder 0.
      {u"12373", u"1234567", 2024, 12, 31, u"0000000012373-040"},
      // D1 from remainder 1, D2 from remainder 0.
      {u"12396", u"1234567", 2024, 12, 31, u"0000000012396-040"},
      // D2 from remainder 10 (sum 186).
      {u"12387", u"1234567", 2024, 12, 31, u"0000000012387-041"},
  };
  for (const Caso& c : casos) {
    Cedente().SetCodigoCedente(c.codigo);
    TZuvoTitulo& t = Titulo(u"CNR", c.nossoNumero);
    t.SetVencimento(EncodeDate(c.ano, c.mes, c.dia));
    EXPECT_EQ(Banco().MontarCampoNossoNumero(t), c.impresso) << ToUtf8(c.nossoNumero);
  }

  // Any wallet but CSB prints the CNR way.
  Cedente().SetCodigoCedente(u"1234567");
  TZuvoTitulo& outra = Titulo(u"2", u"12345");
  outra.SetVencimento(EncodeDate(2024, 12, 31));
  EXPECT_EQ(outra.Carteira(), u"002");
  EXPECT_EQ(Banco().MontarCampoNossoNumero(outra), u"0000000012345-547");

  // The code must be given, in digits.
  Cedente().SetCodigoCedente(u"");
  EXPECT_EQ(Falha([&] { Banco().MontarCampoNossoNumero(outra); }),
            u"Código do cedente: o valor não foi informado e não pode faltar no nosso número");
  Cedente().SetCodigoCedente(u"12A4");
  EXPECT_EQ(Falha([&] { Banco().MontarCampoNossoNumero(outra); }),
            u"Código do cedente: o valor 12A4 tem letras e não pode ser gravado no nosso número, que só aceita dígitos");
}

TEST_F(HSBCNossoNumero, CodigoDoCedenteImpresso) {
  EXPECT_EQ(Banco().MontarCampoCodigoCedente(Titulo(u"CSB", u"678")), u"1234-1234567");
  EXPECT_EQ(Banco().MontarCampoCodigoCedente(Titulo(u"CNR", u"678")), u"1234567");
  EXPECT_EQ(Banco().MontarCampoCarteira(Titulo(u"CNR", u"678")), u"CNR");
}

// The free field of each wallet: CSB printed number, agency, account, account digit, "00" and
// type 1; CNR code, thirteen-digit number, Julian date and type 2.
TEST_F(HSBCNossoNumero, CampoLivreDeCadaCarteira) {
  TZuvoTitulo& csb = Titulo(u"CSB", u"678");
  EXPECT_EQ(HSBC().DefineCampoLivreCodigoBarras(csb), u"12345006786" u"1234" u"12345" u"67" u"00" u"1");

  TZuvoTitulo& cnr = Titulo(u"CNR", u"12345");
  cnr.SetVencimento(EncodeDate(2024, 12, 31));
  EXPECT_EQ(HSBC().DefineCampoLivreCodigoBarras(cnr), u"1234567" u"0000000012345" u"3664" u"2");
  cnr.SetVencimento(0);
  EXPECT_EQ(HSBC().DefineCampoLivreCodigoBarras(cnr), u"1234567" u"0000000012345" u"0000" u"2");

  // A digit of one character and a shorter code are zero-filled.
  Cedente().SetContaDigito(u"7");
  Cedente().SetCodigoCedente(u" 98765 ");
  EXPECT_EQ(HSBC().DefineCampoLivreCodigoBarras(csb), u"12345006786" u"1234" u"12345" u"07" u"00" u"1");
  EXPECT_EQ(HSBC().DefineCampoLivreCodigoBarras(cnr), u"0098765" u"0000000012345" u"0000" u"2");
}

TEST_F(HSBCNossoNumero, CodigoDeBarrasRecusaCarteiraEDadosQueNaoCabem) {
  // A number is compared without its zeros ("001", the host's "1" through the title model, is
  // CSB); any other wallet is refused.
  // One line: the Part's two lines (52 characters with their CR LF) broke the host's one-line
  // message box and log.
  const std::u16string invalida = u"Carteira Inválida. Utilize \"CSB\", \"CNR\", \"1\" ou \"2\"";
  for (const char16_t* carteira : {u"XYZ", u"3", u"000", u"12", u" CSB"}) {
    TZuvoTitulo& t = Titulo(carteira, u"678");
    EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(t); }), invalida) << ToUtf8(carteira);
  }

  TZuvoTitulo& csb = Titulo(u"CSB", u"678");
  Cedente().SetContaDigito(u"123");
  EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(csb); }),
            u"Dígito da conta: o valor 123 não cabe no código de barras (2 dígitos)");
  Cedente().SetContaDigito(u"X");
  EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(csb); }),
            u"Dígito da conta: o valor X tem letras e não pode ser gravado no código de barras, que só aceita dígitos");

  TZuvoTitulo& cnr = Titulo(u"CNR", u"12345");
  Cedente().SetCodigoCedente(u"12345678");
  EXPECT_EQ(Falha([&] { Banco().MontarCodigoBarras(cnr); }),
            u"Código do cedente: o valor 12345678 não cabe no código de barras (7 dígitos)");
}

// Both wallets through the exports, the barcode and line read back the FEBRABAN way.
using HSBCCodigoDeBarrasExports = ExportsHSBC;

TEST_F(HSBCCodigoDeBarrasExports, CodigoDeBarrasELinhaDigitavel) {
  using namespace std::chrono;
  struct Caso {
    const char *carteira, *nossoNumero, *vencimento;
    year_month_day data;
    int64_t valor;  // x10000
    const char16_t *campoLivre, *codigoCedente, *impresso;
  } casos[] = {
      {"CSB", "678", "31/12/2024", 2024y / December / 31, 12345600, u"1234500678612341234567001", u"1234-1234567",
       u"12345006786"},
      {"CNR", "12345", "31/12/2024", 2024y / December / 31, 12345600, u"1234567000000001234536642", u"1234567",
       u"0000000012345-547"},
      {"CNR", "9", "21/02/2025", 2025y / February / 21, 100, u"1234567000000000000905252", u"1234567",
       u"0000000000009-449"},
      {"CSB", "6", "22/02/2025", 2025y / February / 22, 999999999900, u"1234500006012341234567001",
       u"1234-1234567", u"12345000060"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    teste::Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto d = DadosUltimo();
    ASSERT_EQ(d.size(), 18u);
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"399", (c.valor + 50) / 100, c.data), c.campoLivre);
    EXPECT_EQ(d[7], c.codigoCedente);
    EXPECT_EQ(d[8], c.impresso);
    EXPECT_EQ(d[9], std::u16string(c.carteira, c.carteira + 3));
  }

  // A wallet typed as its number becomes "001" in the title and is CSB, barcode and all, as the
  // bank's message offers it.
  teste::Host::Titulo t;
  t.Carteira = "1";
  t.NossoNumero = "12345";
  t.Vencimento = "31/12/2024";
  t.DataMoraJuros = t.DataMulta = "01/01/2025";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = DadosUltimo();
  ASSERT_EQ(d.size(), 18u);
  const TListadeBoletos& titulos = Initialize().Boleto->ListadeBoletos();
  EXPECT_EQ(titulos[titulos.Count() - 1].Carteira(), u"001");
  t.Carteira = "CSB";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto csb = DadosUltimo();
  ASSERT_EQ(csb.size(), 18u);
  EXPECT_EQ(d[5], csb[5]);
  EXPECT_EQ(d[8], csb[8]);
}

// CNR's barcode took a blank beneficiary code as 0000000, and CNR has no remittance to refuse it;
// CSB's took a blank agency, account or digit as zeros, and a longer account was registered. Every
// call refuses now.
class DadosDoCedenteHSBC : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteHSBC, BlankLetteredOrLongBeneficiaryDataAreRefusedEverywhere) {
  using B = teste::Host::Beneficiario;
  teste::Dados cnr = teste::DadosBase();
  cnr.titulo.Carteira = "CNR";
  EsperaRecusas(TZuvoTipoCobranca::cobHSBC, cnr,
                {{"CNR code blank", &B::CodigoCedente, "", u"Código do cedente"},
                 {"CNR code with punctuation", &B::CodigoCedente, "123-4567", u"Código do cedente"}});
  teste::Dados csb = teste::DadosBase();
  csb.cedente.Convenio = "12345";
  csb.titulo.Carteira = "CSB";
  EsperaRecusas(TZuvoTipoCobranca::cobHSBC, csb,
                {{"CSB agency blank", &B::Agencia, "", u"Agência"},
                 {"CSB account blank", &B::Conta, "", u"Conta"},
                 {"CSB account with a letter", &B::Conta, "12A45", u"Conta"},
                 {"CSB account digit blank", &B::ContaDigito, "", u"Dígito da conta"},
                 {"CSB agreement with punctuation", &B::Convenio, "12.345", u"Convênio"}});
}

}  // namespace
}  // namespace tavro::teste_hsbc
