// Caixa identity, nosso número and its digit, beneficiary code and its digit, barcode free field
// and the printed fields, against the worked examples and digits computed apart from the layout.

#include "banks/caixa_ambiente.h"
#include "support/febraban_digitos.h"
#include "util/numbers.h"

namespace tavro::teste_caixa {
namespace {

// Compared whole at each point where the layout refuses a wallet, so a change of its wording is
// followed here once.
const std::u16string kCarteiraInvalida = u"Carteira Inválida. Utilize \"RG\" ou \"SR\"";

using CaixaIdentidade = AmbienteCaixa;

TEST_F(CaixaIdentidade, ConstructorValues) {
  TZuvoBanco& b = boleto.Banco();
  EXPECT_EQ(b.Numero(), 104);
  EXPECT_EQ(b.Digito(), 0);
  EXPECT_EQ(b.Nome(), u"Caixa Economica Federal");
  EXPECT_EQ(b.TamanhoAgencia(), 5);
  EXPECT_EQ(b.TamanhoConta(), 10);
  EXPECT_EQ(b.TamanhoCarteira(), 2);
  EXPECT_EQ(b.TamanhoMaximoNossoNum(), 15);
  EXPECT_EQ(b.TamanhoNumeroDocumento(), 15);
  // Versions 50 and 30 are the starting state that the tables below build on: a row with this pair
  // stands for a host that chose no version.
  EXPECT_EQ(b.LayoutVersaoArquivo(), 50);
  EXPECT_EQ(b.LayoutVersaoLote(), 30);
  EXPECT_EQ(b.CodigosMoraAceitos(), u"123");
  EXPECT_EQ(b.CodigosGeracaoAceitos(), u"0123456789");
  EXPECT_EQ(b.NumeroCorrespondente(), 0);
  // One entry that holds three lines joined by CR LF, not three entries.
  ASSERT_EQ(b.OrientacoesBanco().Count(), 1);
  EXPECT_EQ(b.OrientacoesBanco().Strings(0),
            u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
            u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
            u"Ouvidoria: 0800 725 7474 - www.caixa.gov.br");
  EXPECT_EQ(b.LocalPagamento(), u"Preferencialmente nas Casas Lotéricas até o valor limite");

  TZuvoTitulo& t = Titulo(u"RG", u"1");
  EXPECT_EQ(Caixa().DefineAceiteImpressao(t), u"N");
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  EXPECT_EQ(Caixa().DefineAceiteImpressao(t), u"A");

  // The agency digit is not required; the other data are.
  Cedente().SetAgenciaDigito(u"");
  // Passes with the agency digit already empty, so the failure below can come only from the
  // account cleared after it.
  EXPECT_NO_THROW(boleto.ChecarDadosObrigatorios());
  Cedente().SetConta(u"");
  EXPECT_EQ(Falha([&] { boleto.ChecarDadosObrigatorios(); }), u"Conta do cedente (pConta) não informada");
}

// formatado is the two-digit modality followed by the number filled with zeros to 15, so 17
// digits; digito is the check digit over all 17.
struct CasoNossoNumero {
  const char16_t* carteira;
  TZuvoCarteiraEnvio envio;
  const char16_t* nossoNumero;
  const char16_t* formatado;
  const char16_t* digito;
};

using enum TZuvoCarteiraEnvio;

// The first four are the worked examples; the remainder 10 of the bank's sum gives 0.
const CasoNossoNumero kNossoNumero[] = {
    {u"RG", tceCedente, u"1", u"14000000000000001", u"4"},
    {u"RG", tceCedente, u"123456789012345", u"14123456789012345", u"8"},
    {u"RG", tceCedente, u"19", u"14000000000000019", u"7"},
    {u"SR", tceBanco, u"12345", u"21000000000012345", u"3"},
    {u"RG", tceCedente, u"9", u"14000000000000009", u"0"},
    {u"SR", tceCedente, u"8", u"24000000000000008", u"0"},
    {u"RG", tceBanco, u"777", u"11000000000000777", u"3"},
    {u"RG", tceBancoEmail, u"777", u"11000000000000777", u"3"},
    {u"SR", tceBancoEmail, u"000000000000042", u"21000000000000042", u"4"},
};

// Joins the shared bank environment to googletest's parameter interface, so that one test body
// runs over a table.
class CaixaNossoNumero : public AmbienteCaixa, public ::testing::WithParamInterface<CasoNossoNumero> {};

// The modality's first digit is 1 for RG and 2 for SR; the second is 4 for tceCedente and 1 for
// tceBanco and tceBancoEmail. The check digit of 14000000000000001, with weights 2 to 9 from the
// right: 1x2 + 4x9 + 1x2 = 40, remainder 7, and 11 - 7 = 4.
TEST_P(CaixaNossoNumero, ModalityNumberAndDigit) {
  const CasoNossoNumero& c = GetParam();
  TZuvoTitulo& t = Titulo(c.carteira, c.nossoNumero);
  // Set before anything is calculated, because the second digit of the modality depends on it.
  t.SetCarteiraEnvio(c.envio);
  EXPECT_EQ(Caixa().RetornaModalidade(t), std::u16string(c.formatado).substr(0, 2));
  EXPECT_EQ(Caixa().RetornaCodCarteira(c.carteira, t), StrToIntDef(std::u16string(c.formatado).substr(0, 2), -1));
  EXPECT_EQ(Caixa().FormataNossoNumero(t), c.formatado);
  EXPECT_EQ(Caixa().CalcularDigitoVerificador(t), c.digito);
  // Checks the table row itself with a sum made apart from the layout, so a mistyped expected
  // digit is not taken for an error of the layout.
  EXPECT_EQ(IntToStr(DigitoCaixa(c.formatado)), c.digito);
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), std::u16string(c.formatado) + u"-" + c.digito);
}

// Each row becomes a test of its own, so a failing row does not hide the others, and a new row
// needs no new code.
INSTANTIATE_TEST_SUITE_P(Exemplos, CaixaNossoNumero, ::testing::ValuesIn(kNossoNumero));

// definido is the code as the check digit takes it, impresso the agency, code and digit as
// printed. File version 107 with batch version 67 fills 123456 to 0123456; the zero in front
// changes neither the digit nor the print.
struct CasoCedente {
  const char16_t* codigo;
  int versaoArquivo, versaoLote;
  const char16_t* definido;
  const char16_t* digito;
  const char16_t* impresso;
};

// 012345 gives 5x2 + 4x3 + 3x4 + 2x5 + 1x6 = 50, remainder 6, digit 11 - 6 = 5. 123456 gives 77,
// remainder 0, and 100008 gives 23, remainder 1; their 11 and 10 are no single digit and become 0.
const CasoCedente kCedente[] = {
    {u"123456", 50, 30, u"123456", u"0", u"1234/123456-0"},
    // Zero-filled before its digit, printed as stored.
    {u"12345", 50, 30, u"012345", u"5", u"1234/12345-5"},
    // Remainder 10.
    {u"100008", 50, 30, u"100008", u"0", u"1234/100008-0"},
    {u"1234567", 7, 30, u"1234567", u"9", u"1234/1234567-9"},
    // Seven digits where the versions were left as they start: the 7-digit code's handling.
    {u"1234567", 50, 30, u"1234567", u"9", u"1234/1234567-9"},
    {u"123456", 107, 67, u"0123456", u"0", u"1234/123456-0"},
    // Version 107 needs batch version 67 for the 7-digit code.
    {u"123456", 107, 30, u"123456", u"0", u"1234/123456-0"},
};

class CaixaCodigoCedente : public AmbienteCaixa, public ::testing::WithParamInterface<CasoCedente> {};

TEST_P(CaixaCodigoCedente, CodeDigitAndPrintedField) {
  const CasoCedente& c = GetParam();
  Cedente().SetCodigoCedente(c.codigo);
  // The zero in front goes in print, where the agency is 1234.
  Cedente().SetAgencia(u"01234");
  Caixa().SetLayoutVersaoArquivo(c.versaoArquivo);
  Caixa().SetLayoutVersaoLote(c.versaoLote);
  TZuvoTitulo& t = Titulo(u"RG", u"1");
  EXPECT_EQ(Caixa().DefineCodigoCedente(Cedente()), c.definido);
  EXPECT_EQ(Caixa().CalcularDVCedente(t), c.digito);
  EXPECT_EQ(IntToStr(DigitoCaixa(c.definido)), c.digito);
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), c.impresso);
}

INSTANTIATE_TEST_SUITE_P(Exemplos, CaixaCodigoCedente, ::testing::ValuesIn(kCedente));

// campoLivre is the whole 25-digit block. The last row of the table shows the interleaving best:
// 6543219, 123, wallet 1, 456, issuer 1, 789012345, digit 1. A seven-digit code fills the
// beneficiary part alone and leaves no place for a digit of its own.
struct CasoCampoLivre {
  const char16_t* codigo;
  int versaoArquivo;
  const char16_t* carteira;
  TZuvoCarteiraEnvio envio;
  const char16_t* nossoNumero;
  const char16_t* campoLivre;
};

// The first two are the worked examples.
const CasoCampoLivre kCampoLivre[] = {
    {u"123456", 50, u"RG", tceCedente, u"1", u"1234560000100040000000013"},
    {u"1234567", 7, u"RG", tceCedente, u"1", u"1234567000100040000000014"},
    {u"1234567", 50, u"RG", tceCedente, u"1", u"1234567000100040000000014"},
    {u"12345", 50, u"SR", tceBanco, u"12345", u"0123455000200010000123453"},
    {u"654321", 50, u"RG", tceBanco, u"123456789012345", u"6543219123145617890123451"},
};

class CaixaCampoLivre : public AmbienteCaixa, public ::testing::WithParamInterface<CasoCampoLivre> {};

TEST_P(CaixaCampoLivre, InterleavedFreeFieldAndBarcode) {
  const CasoCampoLivre& c = GetParam();
  Cedente().SetCodigoCedente(c.codigo);
  // The batch version stays at its start value. The seven-digit rows expect the same field from
  // file versions 7 and 50.
  Caixa().SetLayoutVersaoArquivo(c.versaoArquivo);
  TZuvoTitulo& t = Titulo(c.carteira, c.nossoNumero);
  t.SetCarteiraEnvio(c.envio);
  const std::u16string campo = c.campoLivre;
  // Beneficiary part, nosso número digits 1-3, wallet digit, 4-6, issuer digit, 7-15, digit.
  EXPECT_EQ(campo[24] - u'0', DigitoCaixa(campo.substr(0, 24)));

  const std::u16string barras = boleto.Banco().MontarCodigoBarras(t);
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(barras.substr(0, 4), u"1049");
  // 10 April 2024 is 8682 days after 3 July 2000.
  EXPECT_EQ(barras.substr(5, 4), u"9682");
  // 1234,56 in cents, filled with zeros to ten digits.
  EXPECT_EQ(barras.substr(9, 10), u"0000123456");
  EXPECT_EQ(barras.substr(19), campo);
  EXPECT_EQ(barras[4] - u'0', teste::DigitoGeralFebraban(barras.substr(0, 4) + barras.substr(5)));
}

INSTANTIATE_TEST_SUITE_P(Exemplos, CaixaCampoLivre, ::testing::ValuesIn(kCampoLivre));

TEST_F(CaixaIdentidade, AnyWalletButRgOrSrIsRefused) {
  // rg and sr show that case counts, and 14 that a modality does not stand in for a wallet. Six
  // methods must refuse each value with the same text, whether the wallet comes from the title or
  // as an argument.
  for (const char16_t* carteira : {u"rg", u"sr", u"CS", u"", u"14"}) {
    TZuvoTitulo& t = Titulo(carteira, u"1");
    EXPECT_EQ(Falha([&] { Caixa().RetornaModalidade(t); }), kCarteiraInvalida) << ToUtf8(carteira);
    EXPECT_EQ(Falha([&] { Caixa().FormataNossoNumero(t); }), kCarteiraInvalida);
    EXPECT_EQ(Falha([&] { Caixa().CalcularDigitoVerificador(t); }), kCarteiraInvalida);
    EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }), kCarteiraInvalida);
    EXPECT_EQ(Falha([&] { boleto.Banco().MontarCampoNossoNumero(t); }), kCarteiraInvalida);
    EXPECT_EQ(Falha([&] { Caixa().RetornaCodCarteira(carteira, t); }), kCarteiraInvalida);
  }
}

TEST_F(CaixaIdentidade, ModalityOfAReturnFileGivesTheWallet) {
  EXPECT_EQ(Caixa().ConverteModalidadeEmCodCarteira(11), u"RG");
  EXPECT_EQ(Caixa().ConverteModalidadeEmCodCarteira(14), u"RG");
  EXPECT_EQ(Caixa().ConverteModalidadeEmCodCarteira(21), u"SR");
  EXPECT_EQ(Caixa().ConverteModalidadeEmCodCarteira(24), u"SR");
  // 12 and 22 have a known first digit and an unknown second, 41 the reverse; none falls back to a
  // wallet.
  for (int m : {0, 1, 12, 22, 41, 99})
    EXPECT_EQ(Falha([&] { Caixa().ConverteModalidadeEmCodCarteira(m); }),
              u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"")
        << m;
}

// Numbers that name a title or a beneficiary are refused rather than cut.
TEST_F(CaixaIdentidade, NumbersThatDoNotFitAreRefusedNotCut) {
  // A wider maximum from the host: the zeros in front go, a sixteenth digit does not.
  boleto.Banco().SetTamanhoMaximoNossoNum(17);
  // The number is filled to the maximum in force, now 17, so 42 is stored with 15 zeros in front
  // and the layout has to bring it down to 15 digits.
  TZuvoTitulo& largo = Titulo(u"RG", u"42");
  EXPECT_EQ(largo.NossoNumero(), u"00000000000000042");
  EXPECT_EQ(Caixa().FormataNossoNumero(largo), u"14000000000000042");
  // Sixteen digits are filled to seventeen in the same way, which is why the message quotes them
  // with a zero in front.
  largo.SetNossoNumero(u"1234567890123456");
  EXPECT_EQ(Falha([&] { Caixa().FormataNossoNumero(largo); }),
            u"Nosso Número \"01234567890123456\" inválido para a Caixa: deve ter até 15 dígitos");

  TZuvoTitulo& t = Titulo(u"RG", u"1");
  // Without versions of the host's own, codes of 7 digits are taken too (those the bank issues
  // since 2020): the message gives 7.
  for (const char16_t* codigo : {u"12345678", u"12345A", u"123.456"}) {
    // Too long, a letter, a separator. 123.456 would be a valid code if the dot were dropped, but
    // it is refused as it stands.
    Cedente().SetCodigoCedente(codigo);
    EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }),
              u"Código do cedente (pCodigoCedente) \"" + std::u16string(codigo) +
                  u"\" inválido para a Caixa: informe até 7 dígitos");
  }
  Cedente().SetCodigoCedente(u"");
  EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }), u"Código do cedente (pCodigoCedente) não informado");
  // Seven characters only through the zero in front: under versions 50 and 30 this is still the
  // six-digit code 123456.
  Cedente().SetCodigoCedente(u"0123456");
  EXPECT_EQ(Caixa().DefineCodigoCedente(Cedente()), u"123456");

  // Unlike 01234, this agency has no zero to drop, so its five digits cannot go into four
  // positions.
  Cedente().SetAgencia(u"12345");
  EXPECT_EQ(Falha([&] { boleto.Banco().MontarCampoCodigoCedente(t); }),
            u"Agência (pAgencia) \"12345\" inválida para a Caixa: deve ter até 4 dígitos");
}

}  // namespace
}  // namespace tavro::teste_caixa
