// BRB's bank key and its two check digits, the barcode and the printed fields, worked out by hand
// and checked against the independent FEBRABAN reading through the exports; the occurrence table
// row by row; the refusals of what the key cannot carry.

#include <chrono>

#include "banks/brb_cenario.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_brb {
namespace {

using enum TZuvoTipoOcorrencia;

struct ExemploDigitos {
  const char16_t* chave23;
  const char16_t* digitos;
};

// Computed by hand: first digit modulo 10 (weights 2, 1 from the right, products above 9 less
// 9); second modulo 11 (weights 2 to 7) over the key and the first digit.
const ExemploDigitos kDigitos[] = {
    // The worked examples: first digit 9, second 2; and remainder 1, the first digit 8 raised to 9.
    {u"00000100012341000055070", u"92"},
    {u"00000100012341000015070", u"98"},
    // Remainder 1 with first digit 9: it turns to 0 and the second is 11 - 5.
    {u"00000100012341000196070", u"06"},
};

TEST(BRBChave, CheckDigits) {
  CenarioBRB c;
  for (const ExemploDigitos& e : kDigitos) EXPECT_EQ(c.BRB().CalculaDigitosChaveASBACE(e.chave23), e.digitos) << ToUtf8(e.chave23);
}

struct ExemploChave {
  const char16_t* modalidade;
  const char16_t* nossoNumero;
  const char16_t* chave;
};

const ExemploChave kChaves[] = {
    // Agency 001, account 000123-4: the worked example.
    {u"1", u"55", u"0000010001234100005507092"},
    {u"1", u"000000000055", u"0000010001234100005507092"},
    {u" 1 ", u"15", u"0000010001234100001507098"},
    {u"2", u"55", u"0000010001234200005507089"},
    {u"1", u"196", u"0000010001234100019607006"},
    // The largest number the key holds.
    {u"1", u"999999", u"0000010001234199999907015"},
};

TEST(BRBChave, KeyAndPrintedNossoNumero) {
  for (const ExemploChave& e : kChaves) {
    SCOPED_TRACE(ToUtf8(e.chave));
    CenarioBRB c;
    c.Cedente().SetModalidade(e.modalidade);
    TZuvoTitulo& t = c.Titulo(e.nossoNumero);
    EXPECT_EQ(c.BRB().MontarChaveASBACE(t), e.chave);
    EXPECT_EQ(c.BRB().MontarCampoNossoNumero(t), std::u16string(e.chave).substr(13));
    EXPECT_EQ(c.boleto.Banco().MontarCodigoBarras(t).substr(19), e.chave);
  }
}

TEST(BRBChave, PrintedBeneficiaryCode) {
  CenarioBRB c;
  TZuvoTitulo& t = c.Titulo(u"55");
  EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), u"000-001.000.123-4");
  c.Cedente().SetConta(u"987654");
  EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), u"000-001.987.654-4");
  // A digit left blank is printed with neither it nor its dash, not as 0; a missing or lettered
  // account is refused, never printed as 0 or as its other digits.
  c.Cedente().SetContaDigito(u"");
  EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), u"000-001.987.654");
  const std::pair<const char16_t*, const char16_t*> recusas[] = {
      {u"", u"Conta: o valor não foi informado e não pode faltar no boleto"},
      {u"98A654", u"Conta: o valor 98A654 tem letras e não pode ser gravado no boleto, que só aceita dígitos"},
  };
  for (const auto& [conta, mensagem] : recusas) {
    c.Cedente().SetConta(conta);
    EXPECT_EQ(Mensagem([&] { c.boleto.Banco().MontarCampoCodigoCedente(t); }), mensagem);
  }
}

TEST(BRBChave, RefusesWhatTheKeyCannotCarry) {
  struct Caso {
    const char16_t* modalidade;
    const char16_t* agencia;
    const char16_t* digito;
    const char16_t* nossoNumero;
    const char16_t* mensagem;
  };
  const Caso casos[] = {
      {u"  ", u"001", u"4", u"55", u"Campo Modalidade não informado, impossivel continuar."},
      {u"A", u"001", u"4", u"55",
       u"Modalidade: o valor A tem letras e não pode ser gravado no código de barras, que só aceita dígitos"},
      // The key has one place for the modality: a second digit is not dropped.
      {u"12", u"001", u"4", u"55", u"Modalidade: o valor 12 não cabe no código de barras (1 dígitos)"},
      {u"1", u"001", u"X", u"55",
       u"Dígito da conta: o valor X tem letras e não pode ser gravado no código de barras, que só aceita dígitos"},
      {u"1", u"001", u"", u"55", u"Dígito da conta: o valor não foi informado e não pode faltar no código de barras"},
      {u"1", u"", u"4", u"55", u"Agência: o valor não foi informado e não pode faltar no código de barras"},
      // A number beyond six digits would lose digits and share its barcode with another title.
      {u"1", u"001", u"4", u"1234567",
       u"Nosso Número \"000001234567\" inválido para o BRB: a chave do código de barras tem 6 dígitos"},
      {u"1", u"001", u"45", u"55", u"Dígito da conta: o valor 45 não cabe no código de barras (1 dígitos)"},
      {u"1", u"1.234", u"4", u"55",
       u"Agência: o valor 1.234 não é só de dígitos e não pode ser gravado no código de barras"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(ToUtf8(k.mensagem));
    CenarioBRB c;
    c.Cedente().SetModalidade(k.modalidade);
    c.Cedente().SetAgencia(k.agencia);
    c.Cedente().SetContaDigito(k.digito);
    TZuvoTitulo& t = c.Titulo(k.nossoNumero);
    EXPECT_EQ(Mensagem([&] { c.boleto.Banco().MontarCodigoBarras(t); }), k.mensagem);
    EXPECT_EQ(Mensagem([&] { c.boleto.Banco().MontarCampoNossoNumero(t); }), k.mensagem);
  }
}

// Every code the bank lists, and codes it does not: those keep their own code.
TEST(BRBChave, OccurrenceCodeToKind) {
  CenarioBRB c;
  const struct {
    int codigo;
    TZuvoTipoOcorrencia tipo;
  } tabela[] = {
      {0, toRetornoBaixadoPorDevolucao},   {2, toRetornoRegistroConfirmado}, {5, toRetornoLiquidadoSemRegistro},
      {6, toRetornoLiquidado},             {9, toRetornoLiquidado},          {1, toRetornoOutrasOcorrencias},
      {3, toRetornoOutrasOcorrencias},     {10, toRetornoOutrasOcorrencias}, {99, toRetornoOutrasOcorrencias},
  };
  for (const auto& r : tabela) EXPECT_EQ(c.BRB().CodOcorrenciaToTipo(r.codigo), r.tipo) << r.codigo;
}

// --- Through the exports ------------------------------------------------------------------------

struct ExemploBarras {
  int64_t centavos;
  const char16_t* codigo;
};

// Due 10 April 2024 (factor 9682), nosso número 55; the general digit worked out by hand.
const ExemploBarras kBarras[] = {
    {100001, u"07091968200001000010000010001234100005507092"},  // remainder 0
    {100005, u"07091968200001000050000010001234100005507092"},  // remainder 1
    {100008, u"07091968200001000080000010001234100005507092"},  // remainder 10
    {100009, u"07099968200001000090000010001234100005507092"},  // remainder 2: 11 - 2
    {123456, u"07091968200001234560000010001234100005507092"},
};

TEST_F(ExportsBRB, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  using namespace std::chrono;
  for (const ExemploBarras& e : kBarras) {
    SCOPED_TRACE(ToUtf8(e.codigo));
    teste::Host::Titulo t;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.NossoNumero = "55";
    t.ValorDocumento = e.centavos * 100;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto campos = teste::Campos(teste::Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u);
    EXPECT_EQ(campos[5], e.codigo);
    EXPECT_EQ(teste::ConfereBoletoFebraban(campos[5], campos[6], u"070", e.centavos, year{2024} / April / 10),
              u"0000010001234100005507092");
    EXPECT_EQ(campos[7], u"000-001.000.123-4");
    EXPECT_EQ(campos[8], u"100005507092");
  }
}

// A host's title whose key cannot be built has no barcode: its data request answers why.
TEST_F(ExportsBRB, TitleWithoutModalityHasNoBarcode) {
  beneficiario.Modalidade = "";
  ASSERT_EQ(DefineCedente(), u"OK");
  ASSERT_EQ(NovoTitulo(teste::Host::Titulo{}), u"OK");
  const std::u16string resposta = teste::Resposta(api::BOL_DadosUltimoTitulo());
  EXPECT_FALSE(resposta.starts_with(u"OK")) << ToUtf8(resposta);
  EXPECT_FALSE(resposta.empty());
}

}  // namespace
}  // namespace tavro::teste_brb
