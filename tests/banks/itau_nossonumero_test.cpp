// Itau: the nosso número and its modulo 10 digit, the barcode free field and the printed fields.

#include "banks/itau_ambiente.h"
#include "core/remessa_apoio.h"
#include "support/febraban_digitos.h"

namespace tavro::teste_itau {
namespace {

using teste::DigitoCampoFebraban;
using teste::DigitoGeralFebraban;
using teste::MensagemDe;

struct DigitoCaso {
  const char16_t* carteira;
  const char16_t* nossoNumero;
  const char16_t* digito;
  const char* conta;  // the sum worked by hand: weights 2, 1, 2... from the right, 2-digit products by their digits
};

// In the long string agency 0057 weighs 10 and account 12345 weighs 21.
const DigitoCaso kDigitos[] = {
    {u"109", u"12345678", u"0", "00571234510912345678: 10 + 21 + 11 + 38 = 80, remainder 0 gives 0"},
    {u"104", u"12345678", u"2", "10412345678: 10 + 38 = 48"},
    {u"109", u"1", u"6", "10 + 21 + 11 + 2 = 44"},
    {u"109", u"5", u"7", "42 + (10 -> 1) = 43"},
    {u"109", u"9", u"9", "42 + (18 -> 9) = 51"},
    {u"109", u"4", u"0", "42 + 8 = 50"},
    {u"109", u"123", u"8", "42 + 6 + 2 + 2 = 52"},
    {u"104", u"1", u"8", "10400000001: 10 + 2 = 12"},
    {u"104", u"123", u"0", "10400000123: 10 + 10 = 20"},
    {u"168", u"1", u"3", "last wallet of the short list, 16800000001: (16 -> 7) + 6 + 2 + 2 = 17"},
    {u"110", u"1", u"4", "not in the list, 00571234511000000001: 10 + 21 + 3 + 2 = 36"},
    {u"ABC", u"1", u"7", "a wallet that is no number takes the long string; letters weigh 0: 31 + 2 = 33"},
};

using ItauNossoNumero = AmbienteItau;

TEST_F(ItauNossoNumero, DigitoDoNossoNumeroModulo10) {
  for (const DigitoCaso& caso : kDigitos) {
    TZuvoTitulo& t = Titulo(caso.carteira, caso.nossoNumero);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), caso.digito) << caso.conta;
  }
}

// Every wallet of the bank's short list computes the digit over wallet and number alone; its
// neighbours outside the list over agency, account, wallet and number. The digit is checked against
// the FEBRABAN modulo 10 of the string the bank names, so one wallet dropped from the list fails.
TEST_F(ItauNossoNumero, TodasAsCarteirasDeDigitoCurto) {
  const char16_t* curtas[] = {u"116", u"117", u"119", u"134", u"135", u"136", u"104", u"147", u"105",
                              u"112", u"212", u"166", u"113", u"126", u"131", u"145", u"150", u"168"};
  for (const char16_t* carteira : curtas) {
    TZuvoTitulo& t = Titulo(carteira, u"1");
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t),
              IntToStr(DigitoCampoFebraban(std::u16string(carteira) + u"00000001")))
        << ToUtf8(carteira);
  }
  for (const char16_t* carteira : {u"109", u"118", u"114", u"211", u"213", u"167", u"169", u"146"}) {
    TZuvoTitulo& t = Titulo(carteira, u"1");
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t),
              IntToStr(DigitoCampoFebraban(u"005712345" + std::u16string(carteira) + u"00000001")))
        << ToUtf8(carteira);
  }
}

TEST_F(ItauNossoNumero, CamposImpressos) {
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(Titulo(u"109", u"12345678")), u"109/12345678-0");
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(Titulo(u"109", u"123")), u"109/00000123-8");
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(Titulo(u"104", u"1")), u"104/00000001-8");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(Titulo(u"109", u"1")), u"0057/12345-8");
  // A wallet of other length keeps the separators where they stand.
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(Titulo(u"ABCD", u"1")), u"ABC/D0000000-1" u"5");
}

TEST_F(ItauNossoNumero, CampoLivreCarteiraNossoNumeroDigitoAgenciaConta) {
  TZuvoTitulo& t = Titulo(u"109", u"12345678");
  EXPECT_EQ(Itau().DefineCampoLivreCodigoBarras(t), u"109" u"12345678" u"0" u"0057" u"12345" u"8" u"000");
}

TEST_F(ItauNossoNumero, CodigoDeBarrasConfereComAFebraban) {
  TZuvoTitulo& t = Titulo(u"109", u"12345678");
  const std::u16string barras = boleto.Banco().MontarCodigoBarras(t);
  // 10 April 2024 is 317 days before 21 February 2025, the day of factor 9999; 1234.56 in cents.
  const std::u16string corpo = u"3419" u"9682" u"0000123456" u"1091234567800057123458000";
  ASSERT_EQ(barras.size(), 44u);
  EXPECT_EQ(Col(barras, 1, 4) + Col(barras, 6, 44), corpo);
  EXPECT_EQ(barras[4] - u'0', DigitoGeralFebraban(corpo));
}

// A free field of another length would shift every digit after the odd part: the barcode and
// the digitable line would pay another account, or nothing.
TEST_F(ItauNossoNumero, CampoLivreForaDoTamanhoRecusado) {
  struct Caso {
    const char* caso;
    const char16_t* carteira;
    const char16_t* contaDigito;
    const char16_t* mensagem;
  };
  const Caso casos[] = {
      {"account digit X is no digit", u"109", u"X",
       u"Dígito da conta (pContaDigito) \"X\" inválido para o código de barras do BANCO ITAU SA: deve ser um dígito"},
      {"two-character account digit", u"109", u"81",
       u"Dígito da conta (pContaDigito) \"81\" inválido para o código de barras do BANCO ITAU SA: deve ser um dígito"},
      {"wallet that is no number", u"AB", u"8",
       u"Carteira (pCarteira) \"AB\" inválida para o código de barras do BANCO ITAU SA: deve ter 3 dígitos"},
  };
  for (const Caso& caso : casos) {
    Cedente().SetContaDigito(caso.contaDigito);
    TZuvoTitulo& t = Titulo(caso.carteira, u"1");
    EXPECT_EQ(MensagemDe([&] { boleto.Banco().MontarCodigoBarras(t); }), caso.mensagem) << caso.caso;
  }

  // An agency the setter keeps as typed (it is no plain number) is refused, not stripped of its
  // punctuation; the nosso número digit cannot be computed either.
  Cedente().SetContaDigito(u"8");
  Cedente().SetAgencia(u"1234-5");
  TZuvoTitulo& t = Titulo(u"109", u"1");
  const std::u16string mensagem =
      u"Agência: o valor 1234-5 não é só de dígitos e não pode ser gravado no código de barras";
  EXPECT_EQ(MensagemDe([&] { boleto.Banco().MontarCodigoBarras(t); }), mensagem);
  EXPECT_EQ(MensagemDe([&] { boleto.Banco().CalcularDigitoVerificador(t); }), mensagem);
}

// An agency or account stored with other widths (typed with leading zeros, or kept from a bank of
// longer accounts) counts by its digits: leading zeros go, each digit keeps its place.
TEST_F(ItauNossoNumero, AgenciaEContaPelosDigitos) {
  Cedente().SetAgencia(u"057");
  TZuvoTitulo& t = Titulo(u"109", u"12345678");
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  Cedente().SetConta(u"012345");  // Bradesco zero-fills it to seven digits
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  ASSERT_EQ(Cedente().Conta(), u"0012345");
  EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), u"0");
  EXPECT_EQ(Itau().DefineCampoLivreCodigoBarras(t), u"1091234567800057123458000");
}

// The host may raise the nosso número size; only leading zeros may then be dropped.
TEST_F(ItauNossoNumero, NossoNumeroAlemDeOitoDigitos) {
  boleto.Banco().SetTamanhoMaximoNossoNum(10);
  TZuvoTitulo& zeros = Titulo(u"109", u"12345678");
  EXPECT_EQ(zeros.NossoNumero(), u"0012345678");
  EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(zeros), u"0");
  EXPECT_EQ(Itau().DefineCampoLivreCodigoBarras(zeros), u"1091234567800057123458000");

  TZuvoTitulo& longo = Titulo(u"109", u"123456789");
  const std::u16string mensagem = u"Nosso Número \"0123456789\" inválido para o BANCO ITAU SA: deve ter até 8 dígitos";
  EXPECT_EQ(MensagemDe([&] { boleto.Banco().MontarCodigoBarras(longo); }), mensagem);
  EXPECT_EQ(MensagemDe([&] { boleto.Banco().MontarCampoNossoNumero(longo); }), mensagem);

  // Within the bank's own size the title's setter refuses a longer number.
  boleto.Banco().SetTamanhoMaximoNossoNum(8);
  TZuvoTitulo& novo = boleto.CriarTituloNaLista();
  EXPECT_EQ(MensagemDe([&] { novo.SetNossoNumero(u"123456789"); }), u"Tamanho Máximo do Nosso Número é: 8");
}

TEST_F(ItauNossoNumero, DadosObrigatoriosDoCedenteSemDigitoDaAgencia) {
  Cedente().SetAgenciaDigito(u"");
  EXPECT_NO_THROW(boleto.ChecarDadosObrigatorios());
  Cedente().SetContaDigito(u"");
  EXPECT_EQ(MensagemDe([&] { boleto.ChecarDadosObrigatorios(); }), u"Dígito da conta do cedente (pContaDigito) não informado");
}

}  // namespace
}  // namespace tavro::teste_itau
