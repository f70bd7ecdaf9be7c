// Banco do Brasil for SICOOB: nosso número and its check digit, barcode and digitable line,
// printed fields and code tables, reached through the facade (no exported call selects it).

#include <chrono>

#include "banks/brasilsicoob_ambiente.h"
#include "banks/recusa_dado.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_bbsicoob {
namespace {

using enum TZuvoTipoOcorrencia;
using namespace std::chrono;

using BrasilSicoob = AmbienteBrasilSicoob;

// The result is 17 digits: the agreement filled with zeros on the left to ten, then the title's
// seven. Agreement 1234567 gives 0001234567, and with 0000089 after it the whole reads
// 00012345670000089. The check digit is not part of this text.
TEST_F(BrasilSicoob, NossoNumeroIsTheAgreementInTenDigitsAndTheTitlesSeven) {
  TZuvoTitulo& t = Titulo(u"0000089");
  EXPECT_EQ(Layout().FormataNossoNumero(t), u"00012345670000089");
  // Printed without its check digit.
  EXPECT_EQ(boleto.Banco().MontarCampoNossoNumero(t), u"00012345670000089");

  struct {
    const char16_t* convenio;
    const char16_t* esperado;  // formatted nosso número, or the message
  } casos[] = {
      {u"9876543210", u"98765432100000089"},
      {u"0001234567", u"00012345670000089"},
      // Zeros typed in front of ten digits are filling, not part of the agreement.
      {u"009876543210", u"98765432100000089"},
      {u"12345678901", u"Banco do Brasil: o convênio (pConvenio) \"12345678901\" tem 11 dígitos, mais de 10"},
      {u"12A4567", u"Banco do Brasil: o convênio (pConvenio) \"12A4567\" não é só de dígitos: pontos, traços e letras "
                   u"são recusados, não retirados"},
      {u"1.234.567", u"Banco do Brasil: o convênio (pConvenio) \"1.234.567\" não é só de dígitos: pontos, traços e "
                     u"letras são recusados, não retirados"},
      {u"", u"Banco do Brasil requer que o Convênio do Cedente seja informado."},
  };
  // The title is made once and only the agreement changes between rows, so the layout has to read
  // the beneficiary at the moment of formatting and not when the title is created.
  for (const auto& c : casos) {
    Cedente().SetConvenio(c.convenio);
    std::u16string r;
    // When formatting raises, r stays empty and falha holds the message; when it succeeds, falha
    // is empty and r holds the number. One expected column can therefore serve both outcomes.
    const std::u16string falha = Falha([&] { r = Layout().FormataNossoNumero(t); });
    EXPECT_EQ(falha.empty() ? r : falha, c.esperado) << NativeStringToAnsi(c.convenio);
  }
}

// The sum is taken modulo 11 over all 17 digits. The weights run from 9 down to 2 and then start
// again, so the title's seven digits take 9 to 3 and the last digit of the agreement takes 2.
// Remainders 0 and 10 both give the digit 0, and the others are the digit themselves.
TEST_F(BrasilSicoob, CheckDigitIsTheRemainderOfWeightsNineToTwoTenGivingZero) {
  // Agreement 0001234567: from the right, 7x2 6x9 5x8 4x7 3x6 2x5 1x4 = 168 before the title's
  // digits, which take the weights 9, 8, 7, ... from the right.
  struct {
    const char16_t* nossoNumero;
    const char16_t* digito;
  } casos[] = {
      {u"0000001", u"1"},  // 168 + 9 = 177, remainder 1
      {u"0000002", u"0"},  // 168 + 18 = 186, remainder 10 gives 0
      {u"0000007", u"0"},  // 168 + 63 = 231, remainder 0
      {u"0000008", u"9"},  // 168 + 72 = 240, remainder 9
      {u"0000089", u"5"},  // 168 + 81 + 64 = 313, remainder 5
      {u"0000003", u"8"},  // 168 + 27 = 195, remainder 8
  };
  // Each pass adds another title to the list under the same agreement, so the 168 it contributes
  // stays constant and only the title's digits move the remainder.
  for (const auto& c : casos) {
    TZuvoTitulo& t = Titulo(c.nossoNumero);
    EXPECT_EQ(boleto.Banco().CalcularDigitoVerificador(t), c.digito) << NativeStringToAnsi(c.nossoNumero);
  }
}

TEST_F(BrasilSicoob, BarcodeAndLinePassTheFebrabanCheckAndCarryTheNossoNumeroAndWallet) {
  // The free field has 25 positions: six zeros, the agreement in ten, the title's number in seven
  // and the wallet in two. Short values are filled with zeros on the left, so wallet 1 is carried
  // as 01 and a blank wallet as 00.
  struct {
    const char16_t* convenio;
    const char16_t* carteira;
    const char16_t* nossoNumero;
    // The amounts cover both ends of the ten positions the barcode has for them: 1 cent and
    // 9999999999 cents.
    int64_t centavos;
    // The due dates 21 and 22 February 2025 stand on either side of the point where the four-digit
    // due date factor reaches 9999 and starts again at 1000.
    year_month_day vencimento;
    const char16_t* campoLivre;
  } casos[] = {
      {u"1234567", u"17", u"89", 123456, 2024y / April / 10, u"000000" u"0001234567" u"0000089" u"17"},
      {u"9876543210", u"1", u"1234567", 1, 2025y / February / 22, u"000000" u"9876543210" u"1234567" u"01"},
      {u"1234567", u"", u"5", 9999999999, 2025y / February / 21, u"000000" u"0001234567" u"0000005" u"00"},
  };
  for (const auto& c : casos) {
    Cedente().SetConvenio(c.convenio);
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(c.carteira);
    t.SetNossoNumero(c.nossoNumero);
    t.SetVencimento(EncodeDate(static_cast<int>(c.vencimento.year()), static_cast<unsigned>(c.vencimento.month()),
                               static_cast<unsigned>(c.vencimento.day())));
    t.SetValorDocumento(Currency::FromCents(c.centavos));
    // The digitable line is built from the barcode just made, so the barcode must come first. The
    // check then receives both, with the expected bank, amount and date, and what it returns is
    // compared with the free field.
    const std::u16string codigo = boleto.Banco().MontarCodigoBarras(t);
    const std::u16string linha = boleto.Banco().MontarLinhaDigitavel(codigo, &t);
    // The boleto carries bank 001, not the correspondent.
    EXPECT_EQ(teste::ConfereBoletoFebraban(codigo, linha, u"001", c.centavos, c.vencimento), c.campoLivre);
  }
}

TEST_F(BrasilSicoob, BarcodeRefusesWhatItCannotCarry) {
  TZuvoTitulo& t = Titulo(u"89");
  t.SetCarteira(u"A1");
  EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }),
            u"Banco do Brasil: a carteira \"A1\" deve ter até 2 dígitos");
  // The valid wallet is put back first, so that the amount is the only thing left to refuse.
  t.SetCarteira(u"17");
  // 10000000000 cents has eleven digits, one more than the barcode's amount field holds. Only the
  // fact of a refusal is asserted here, not its wording.
  t.SetValorDocumento(Currency::FromCents(10000000000));
  EXPECT_NE(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }), u"");
  // A nosso número of a return file, 20 digits of which more than seven count.
  boleto.Banco().SetTamanhoMaximoNossoNum(20);
  // A small amount is restored, so that the refusal below can only come from the nosso número.
  t.SetValorDocumento(Currency::FromCents(100));
  t.SetNossoNumero(u"12345678");
  // The limit is raised to 20 only so that the setter takes eight digits, which it refuses at a
  // limit of 7. It goes back to 7 before the barcode is built, so the refusal comes from the
  // barcode and not from the setter.
  boleto.Banco().SetTamanhoMaximoNossoNum(7);
  EXPECT_EQ(Falha([&] { boleto.Banco().MontarCodigoBarras(t); }),
            u"Banco do Brasil: o nosso número \"00000000000012345678\" tem mais de 7 dígitos");
}

TEST_F(BrasilSicoob, BeneficiaryFieldWritesTheAccountInEightDigits) {
  TZuvoTitulo& t = Titulo(u"1");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234-5/12345678-9");
  // A shorter account is filled with zeros on the left: 345 prints as 00000345, while the agency
  // and both check digits stay as they were.
  Cedente().SetConta(u"345");
  EXPECT_EQ(boleto.Banco().MontarCampoCodigoCedente(t), u"1234-5/00000345-9");
  // An account that is no number is refused, not printed as zeros.
  Cedente().SetConta(u"ABC");
  EXPECT_THROW(boleto.Banco().MontarCampoCodigoCedente(t), Exception);
}

// --- Code tables -----------------------------------------------------------------------------

struct Ocorrencia {
  // Two digits with the leading zero kept, since it is compared as text with the code the bank
  // object returns; the test turns it into a number for the reverse lookup.
  const char16_t* codigo;
  TZuvoTipoOcorrencia tipo;
  // The whole text, including the code and hyphen in front of it.
  const char16_t* descricao;
};

// Each code and each kind stands in one row only. The test looks rows up in both directions, so a
// kind listed under two codes would make one of its rows fail.
constexpr Ocorrencia kOcorrencias[] = {
    {u"02", toRetornoRegistroConfirmado, u"02-Confirmação de Entrada de Título"},
    {u"03", toRetornoComandoRecusado, u"03-Comando recusado"},
    {u"05", toRetornoLiquidadoSemRegistro, u"05-Liquidado sem registro"},
    {u"06", toRetornoLiquidado, u"06-Liquidação Normal"},
    {u"07", toRetornoLiquidadoPorConta, u"07-Liquidação por Conta"},
    {u"09", toRetornoBaixado, u"09-Baixa de Título"},
    {u"10", toRetornoBaixaSolicitada, u"10-Baixa Solicitada"},
    {u"11", toRetornoTituloEmSer, u"11-Titulos em Ser"},
    {u"12", toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {u"13", toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {u"14", toRetornoVencimentoAlterado, u"14-Alteração de Vencimento do Titulo"},
    {u"15", toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {u"19", toRetornoRecebimentoInstrucaoProtestar,
     u"19-Confirmação de recebimento de instruções para protesto"},
    {u"20", toRetornoDebitoEmConta, u"20-Débito em Conta"},
    {u"21", toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"21-Alteração do Nome do Sacado"},
    {u"22", toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, u"22-Alteração do Endereço do Sacado"},
    {u"23", toRetornoEncaminhadoACartorio, u"23-Indicação de encaminhamento a cartório"},
    {u"24", toRetornoProtestoSustado, u"24-Sustar Protesto"},
    {u"25", toRetornoJurosDispensados, u"25-Dispensar Juros"},
    {u"28", toRetornoManutencaoTituloVencido, u"28-Manutenção de titulo vencido"},
    {u"31", toRetornoDescontoConcedido, u"31-Conceder desconto"},
    {u"32", toRetornoDescontoCancelado, u"32-Não conceder desconto"},
    {u"41", toRetornoAcertoControleParticipante,
     u"41-Alteração do número do controle do participante (25 posições)"},
    {u"46", toRetornoTituloPagoEmCheque, u"46-Título pago com cheque, aguardando compensação"},
    {u"72", toRetornoTipoCobrancaAlterado, u"72-Alteração de tipo de cobrança"},
    {u"96", toRetornoDespesasProtesto, u"96-Despesas de Protesto"},
    {u"97", toRetornoDespesasSustacaoProtesto, u"97-Despesas de Sustação de Protesto"},
    {u"98", toRetornoDebitoCustasAntecipadas, u"98-Débito de Custas Antecipadas"},
};

TEST_F(BrasilSicoob, OccurrenceTableRowByRow) {
  TZuvoBanco& b = boleto.Banco();
  for (const Ocorrencia& o : kOcorrencias) {
    const std::string caso = NativeStringToAnsi(o.codigo);
    EXPECT_EQ(b.TipoOcorrenciaToCod(o.tipo), o.codigo) << caso;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(o.tipo), o.descricao) << caso;
    // Every row reads back, 20, 32, 41, 46 and 72 too, which once only answered for a kind: a code
    // the table names is never another occurrence.
    EXPECT_EQ(b.CodOcorrenciaToTipo(StrToIntDef(o.codigo, -1)), o.tipo) << caso;
  }
  // A kind without a row is named as the entry; a code without a row is another occurrence.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoBaixaAutomatica), u"02");
  // The fallback does not round trip: a kind without a row is written as 02, and 02 reads back as
  // toRetornoRegistroConfirmado.
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), u"02-Confirmação de Entrada de Título");
  for (int codigo : {0, 1, 4, 8, 16, 99})
    EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
}

TEST_F(BrasilSicoob, MotiveTextsByOccurrence) {
  // A motive number means nothing without its occurrence: 1 is a normal settlement for
  // toRetornoLiquidado, an invalid bank code for toRetornoComandoRecusado, and has no text for
  // toRetornoBaixado. A pair without a row gives an empty text and raises nothing.
  struct {
    TZuvoTipoOcorrencia tipo;
    int motivo;
    const char16_t* texto;
  } casos[] = {
      {toRetornoBaixado, 0, u"00-Solicitada pelo cliente"},
      {toRetornoBaixado, 15, u"15-Protestado"},
      {toRetornoBaixado, 90, u"90-Baixa automática"},
      {toRetornoBaixaSolicitada, 0, u"00-Solicitada pelo cliente"},
      {toRetornoBaixaSolicitada, 15, u"15-Protestado"},
      {toRetornoBaixaSolicitada, 90, u"90-Baixa automática"},
      {toRetornoLiquidado, 1, u"01-Liquidação normal"},
      {toRetornoLiquidado, 9, u"09-Liquidação em cartório"},
      {toRetornoLiquidadoEmCartorio, 1, u"01-Liquidação normal"},
      {toRetornoLiquidadoEmCartorio, 9, u"09-Liquidação em cartório"},
      {toRetornoRegistroConfirmado, 0, u"00-Por meio magnético"},
      {toRetornoRegistroConfirmado, 11, u"11-Por via convencional"},
      {toRetornoRegistroConfirmado, 16, u"16-Por alteração do código do cedente"},
      {toRetornoRegistroConfirmado, 17, u"17-Por alteração da variação"},
      {toRetornoRegistroConfirmado, 18, u"18-Por alteração de carteira"},
      {toRetornoComandoRecusado, 1, u"01 – Código do banco inválido"},
      {toRetornoComandoRecusado, 8, u"08 – Nosso número inválido"},
      {toRetornoComandoRecusado, 14, u"14 - Identificação da distribuição do bloqueto inválida"},
      {toRetornoComandoRecusado, 19, u"19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
      {toRetornoComandoRecusado, 45, u"45 – Nome do Pagador não informado"},
      {toRetornoComandoRecusado, 88, u"88 – Arquivo em duplicidade"},
      {toRetornoComandoRecusado, 99, u"99 – Contrato inexistente"},
      // Combinations without a row.
      {toRetornoComandoRecusado, 70, u""},
      {toRetornoComandoRecusado, 0, u""},
      {toRetornoLiquidado, 0, u""},
      {toRetornoBaixado, 1, u""},
      {toRetornoLiquidadoPorConta, 1, u""},
      {toRetornoOutrasOcorrencias, 1, u""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.texto) << c.motivo;

  // Every motive of a refused command from 01 to 67, 88 and 99 has its text, headed by its code.
  for (int m = 0; m <= 100; ++m) {
    const std::u16string texto = boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, m);
    // The loop runs from 0 to 100, so it also covers the numbers just outside the listed ones: 0,
    // 68, 87, 89, 98 and 100 must all give an empty text.
    const bool listado = (m >= 1 && m <= 67) || m == 88 || m == 99;
    if (!listado) {
      EXPECT_EQ(texto, u"") << m;
      continue;
    }
    // The heading is the two-digit code and a spaced en dash, as in "08 – "; motive 14 alone has a
    // plain hyphen. The texts are compared exactly, so the two dashes are not interchangeable.
    const std::u16string cabeca = IntToStrZero(m, 2) + (m == 14 ? u" - " : u" – ");
    // Taking substr from position 0 is valid even on an empty text, so a missing motive fails the
    // comparison instead of throwing.
    EXPECT_EQ(texto.substr(0, cabeca.size()), cabeca) << m;
    // At least six characters must follow the heading, so a row holding just its code does not
    // pass.
    EXPECT_GT(texto.size(), cabeca.size() + 5) << m;
  }
}

// Unlike the return table, where an unknown code becomes another occurrence, a remittance code
// without a row reads as toRemessaRegistrar. Codes 3, 11 and 99 thus give the same kind as 1, and
// a caller cannot tell them apart by the result.
TEST_F(BrasilSicoob, RemittanceCodesToKinds) {
  struct {
    int codigo;
    TZuvoTipoOcorrencia tipo;
  } casos[] = {
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {7, toRemessaConcederDesconto},
      {8, toRemessaCancelarDesconto},
      {9, toRemessaProtestar},
      {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {31, toRemessaOutrasOcorrencias},
      {1, toRemessaRegistrar},
      {3, toRemessaRegistrar},
      {11, toRemessaRegistrar},
      {99, toRemessaRegistrar},
  };
  for (const auto& c : casos) EXPECT_EQ(boleto.Banco().CodOcorrenciaToTipoRemessa(c.codigo), c.tipo) << c.codigo;
  // The opposite direction gives text with its leading zero, "02", where the lookup above takes
  // the number 2.
  EXPECT_EQ(boleto.Banco().TipoOcorrenciaToCodRemessa(toRemessaBaixar), u"02");
}

// The beneficiary field (title data field 7) read a lettered account as 00000000.
class DadosDoCedenteBrasilSicoob : public teste::RecusaDoDado {};

// The two rows cover different ways for an account not to be a number: 12A45 has a letter between
// digits, and the blank one has no digits at all.
TEST_F(DadosDoCedenteBrasilSicoob, LetteredOrBlankAccountIsRefusedEverywhere) {
  using B = teste::Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.titulo.Carteira = "1";
  EsperaRecusas(TZuvoTipoCobranca::cobBancoDoBrasilSICOOB, bom,
                {{"account with a letter", &B::Conta, "12A45", u"Conta"},
                 {"account blank", &B::Conta, "", u"Conta"}});
}

}  // namespace
}  // namespace tavro::teste_bbsicoob
