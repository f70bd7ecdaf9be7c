// Banese as a host reaches it: BOL_Banco cannot choose it, so every test starts on another bank and
// reads a CNAB 400 return file of bank 047 with LeCedenteRetorno on, which selects the layout for
// the rest of the test. Nosso número, key and barcode against hand-computed values and the
// FEBRABAN checks; both remittance families compared whole; both return families read back
// through the exports; the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoBanese.h"
#include "banks/BancoBanestes.h"
#include "banks/inter_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "core/remessa_apoio.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_banese {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// Left-aligned text, filled with blanks to the right up to n columns. The return tests use it for
// fields the reader hands back at their full width: the payer's name comes back as 40 characters,
// not trimmed.
inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }
// Right-aligned text, blanks on the left. The batch header and segment Q of the CNAB 240 files
// compared below carry names and addresses this way, while the file header keeps the beneficiary's
// name left-aligned, so A and D cannot be swapped.
inline std::u16string D(std::u16string_view texto, int n) { return PadLeft(texto, n); }

// The header of a CNAB 400 return file of the bank.
std::u16string Cabecalho400(const char16_t* banco = u"047") {
  // Columns count from 1. The reader takes the bank from 77-79, the beneficiary's account from 27
  // on and the file date from 95 as ddmmyy, so 200324 is 20/03/2024. The bank is a parameter so
  // that a test can offer the same header under another number.
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000012345").Em(47, u"EMPRESA DO ARQUIVO")
      .Em(77, banco).Em(80, u"BANESE").Em(95, u"200324");
}

// Fixture with Banese selected and a beneficiary whose agency, account and digit are the ones
// behind the hand-computed keys. Changing 01, 12345 or 6 here invalidates the expected digits,
// keys and records of the whole suite.
class ExportsBanese : public teste_inter::ExportsBancoDigital {
 protected:
  // The order matters. The return file goes first, because it selects the bank and, with
  // LeCedenteRetorno on, also brings the file's own beneficiary. The option is then switched off
  // and handed over by DefineBoleto, and DefineCedente comes last so that the host's beneficiary
  // replaces what the file brought.
  ExportsBanese() {
    SelecionaPeloRetorno(Cabecalho400());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBanese);
    opcoes.LeCedenteRetorno = "False";
    EXPECT_EQ(DefineBoleto(), u"OK");
    beneficiario.Agencia = "01";
    beneficiario.AgenciaDigito = "0";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    beneficiario.Convenio = "123456";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // The cast is unchecked, so it holds only while cobBanese is the selected layout, which the
  // constructor expects before any test body runs. It gives the tests the methods no export
  // reaches, such as ASBACE and GerarRegistroTransacao240.
  TZuvoBancoBanese& Banese() { return static_cast<TZuvoBancoBanese&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, key, barcode and printed fields ------------------------------------------------

TEST_F(ExportsBanese, NossoNumeroKeyAndBarcodeThroughTheExports) {
  // The digit weighs agency 001 and the 8 digits from the right with 2 to 9, then 2 again. For
  // 12345: 5x2 + 4x3 + 3x4 + 2x5 + 1x6 = 50, plus 1x2 from the agency, is 52; 52 mod 11 is 8, and
  // 11 - 8 gives 3. Each row lands on a different remainder, so one exceptional rule cannot hide
  // behind another.
  struct Caso {
    const char* nossoNumero;
    const char16_t* impresso;  // 8 digits and the digit, by hand over "001" + the 8 digits
    const char16_t* chave;     // by hand
  } casos[] = {
      // The worked example: sum 52, remainder 8.
      {"12345", u"000123453", u"0100012345600012345304788"},
      // Remainder 2 over 00100000000.
      {"0", u"000000009", u"0100012345600000000904776"},
      // Remainder 1 and remainder 0 both give 0.
      {"5", u"000000050", u"0100012345600000005004757"},
      {"13", u"000000130", u"0100012345600000013004790"},
      // Remainder 10 gives 1.
      {"52", u"000000521", u"0100012345600000052104778"},
      // The key's remainder 1: its first digit rises from 7 to 8; and from 9 to 0.
      {"3", u"000000033", u"0100012345600000003304788"},
      {"89", u"000000890", u"0100012345600000089004706"},
  };
  // The key is agency 01, account and digit 000123456, nosso número and digit, bank 047 and two
  // check digits. For 12345 the first is modulus 10: the sum is 52, so 8. The second is modulus 11
  // with weights 2 to 7 over the 24 digits before it: the sum is 234, remainder 3, so 8. The key
  // ends in 88.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    // The export returns the last title added as separate fields, so it must be read inside the
    // loop, before the next title takes its place. The size is asserted first because the indexes
    // below would otherwise run past an error answer, which is then printed instead.
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The amount is given here in cents, 123456 for R$ 1.234,56, while the host's field above
    // takes four decimals, 12345600. The helper returns the 25-digit key it finds in the barcode,
    // which is then compared with the one computed by hand.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"047", 123456, 2024y / April / 10), c.chave);
    EXPECT_EQ(d[7], u"01/000123456");
    EXPECT_EQ(d[8], c.impresso);
  }
  // The printed key is the one of the last title calculated, 89, split into groups of four with
  // the 25th digit alone. Its first check digit came out as 9 with remainder 1 in the second, so
  // it went round to 0, and the second was worked out again as 6.
  EXPECT_EQ(Banese().ASBACE(), u"0100 0123 4560 0000 0890 0470 6");
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do Banese");

  // A ninth significant digit has no room in the digit nor in the records: no barcode.
  Host::Titulo longo;
  // The title itself is accepted, and the refusal only comes when its number has to be composed.
  // It is the eighth in the list, after the seven cases above, hence index 7 below.
  longo.NossoNumero = "123456789";
  ASSERT_EQ(NovoTitulo(longo), u"OK");
  EXPECT_FALSE(Texto(api::BOL_DadosUltimoTitulo()).starts_with(u"OK"));
  EXPECT_EQ(Erro([&] { Banese().MontarCampoNossoNumero(Titulo(7)); }),
            u"Nosso Número \"123456789\" tem mais dígitos do que os 8 aceitos pelo Banese");
  // The account has 8 digits in the key before its digit.
  Boleto().Cedente().SetConta(u"123456789");
  // Title 0 is used because its own number fits, so the only thing that can be refused here is the
  // account.
  EXPECT_EQ(Erro([&] { Banese().CalcularCampoASBACE(Titulo(0)); }),
            u"Conta: o valor 123456789 não cabe no código de barras (8 dígitos)");
  // The account goes back to a valid value before the digit is emptied. Otherwise the account's
  // refusal could answer for the digit's.
  Boleto().Cedente().SetConta(u"12345");
  Boleto().Cedente().SetContaDigito(u"");
  EXPECT_EQ(Erro([&] { Banese().CalcularCampoASBACE(Titulo(0)); }),
            u"Dígito da conta (pContaDigito) \"\" inválido: o Banese compõe o código de barras com a conta e um dígito");
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsBanese, Cnab400RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "banese400.rem";
  // Options changed in the test reach the component only through this call, so it has to come
  // before the remittance that depends on them.
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  // The second title fills the fields the first leaves empty, so the two details show both states
  // of each optional column. Amounts and percentages from the host carry four decimals: 2505000 is
  // R$ 250,50, 15000 is R$ 1,50 and 20000 is 2,00 %.
  Host::Titulo t;
  t.NossoNumero = "12345";
  t.NumeroDocumento = "NF-2";
  t.ValorDocumento = 2505000;
  t.Aceite = "atSim";
  t.ValorMoraJuros = 15000;
  t.PercentualMulta = 20000;
  t.DataProtesto = "15/03/2024";
  t.Mensagem = "Linha 1";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // The instruction and the beneficiary's own number are set on the component after the title is
  // added. The lower case in seu-2 is deliberate: the record must carry it in capitals.
  Titulo(1).OcorrenciaOriginal().SetTipo(toRemessaAlterarNumeroControle);
  Titulo(1).SetSeuNumero(u"seu-2");

  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "banese400.rem");
  ASSERT_EQ(l.size(), 4u);
  // The records are compared over all 400 columns, blanks and zeros included, so a field that
  // moves by one column fails even if its content is right.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 37, u"00000012345").Brancos(38, 46)
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"047").A(80, 87, u"BANESE").Brancos(88, 94)(
                      95, 100, u"150324").Brancos(101, 394)(395, 400, u"000001").Texto());
  // A title with no optional data. Columns 63-72 hold the 8 digits, the check digit and a closing
  // zero: for number 1 the sum is 1x2 + 1x2 = 4, so the digit is 7 and the field 0000000170.
  // Without a number of the beneficiary's own, 38-62 stays blank and does not repeat the document
  // number.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 28, u"00000012345")
                      .Brancos(29, 37).A(38, 62, u"")(63, 72, u"0000000170")(73, 73, u"0")(74, 82, u"000000000")
                      .Brancos(83, 88)(89, 90, u"00")(91, 92, u"00")(93, 93, u"0").Zeros(94, 107)(108, 108, u"9")(
                      109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100324")(127, 129, u"000")(
                      130, 139, u"0000010000")(140, 142, u"047")(143, 147, u"00501")(148, 149, u"01")(150, 150, u"N")(
                      151, 156, u"010324")(157, 160, u"0000")(161, 161, u"9").Zeros(162, 173)(174, 179, u"050324")
                      .Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                      .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A10").A(315, 326, u"CENTRO")(
                      327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP").Brancos(352, 391)(
                      392, 393, u"00")(394, 394, u"0")(395, 400, u"000002").Texto());
  // The same columns with data: 73 turns to 1 with the fine of 2,00 % beside it, 161 turns from 9
  // to 0 with the interest of R$ 1,50, and 109-110 carries 08 for the instruction set above. The
  // 05 that ends 157-160 is the days from the due date, 10/03, to the protest date, 15/03.
  EXPECT_EQ(l[2], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 28, u"00000012345")
                      .Brancos(29, 37).A(38, 62, u"SEU-2")(63, 72, u"0001234530")(73, 73, u"1")(74, 82, u"000000200")
                      .Brancos(83, 88)(89, 90, u"00")(91, 92, u"00")(93, 93, u"0").Zeros(94, 107)(108, 108, u"9")(
                      109, 110, u"08").A(111, 120, u"NF-2")(121, 126, u"100324")(127, 129, u"000")(
                      130, 139, u"0000025050")(140, 142, u"047")(143, 147, u"00501")(148, 149, u"01")(150, 150, u"A")(
                      151, 156, u"010324")(157, 160, u"P605")(161, 161, u"0")(162, 173, u"000000000150")(
                      174, 179, u"050324").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(
                      221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A10")
                      .A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP")
                      .A(352, 391, u"LINHA 1")(392, 393, u"00")(394, 394, u"0")(395, 400, u"000003").Texto());
  // The sequence number in 395-400 counts every line of the file, the header and this trailer
  // included, so two titles end at 4.
  EXPECT_EQ(l[3], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000004").Texto());
}

// No Banese manual is kept: the CNAB 400 detail's instructions are its Part's table; the CNAB 240
// segments, FEBRABAN's, C004 less the codes whose datum no segment the layout writes carries.
constexpr teste::LinhaInstrucao kInstrucoes[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaProtestoFinsFalimentares, 3, 0},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaConcederDesconto, 7, 0},
    {toRemessaCancelarDesconto, 8, 0},
    {toRemessaAlterarNumeroControle, 0, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaSustarProtestoBaixarTitulo, 10, 0},
    {toRemessaSustarProtestoManterCarteira, 11, 0},
    {toRemessaAlterarJurosMora, 12, 0},
    {toRemessaDispensarJuros, 13, 0},
    {toRemessaAlterarMulta, 14, 0},
    {toRemessaDispensarMulta, 15, 0},
    {toRemessaAlterarDesconto, 16, 0},
    {toRemessaNaoConcederDesconto, 17, 0},
    {toRemessaAlterarValorAbatimento, 18, 0},
    {toRemessaCancelarInstrucaoProtesto, 41, 18},
    {toRemessaDispensarPrazoLimiteRecebimento, 20, 0},
    {toRemessaCancelarInstrucaoProtestoBaixa, 0, 20},
    {toRemessaAlterarNumeroTituloBeneficiario, 21, 0},
    {toRemessaAlterarControleParticipante, 22, 0},
    {toRemessaAlterarDadosPagador, 23, 0},
    {toRemessaAlterarDadosSacadorAvalista, 24, 0},
    {toRemessaAlterarOutrosDados, 31, 0},
    {toRemessaOutrasOcorrencias, 0, 31},
    {toRemessaPedidoCancelamentoDadosRateioCredito, 34, 0},
    {toRemessaPedidoDesagendamentoDebietoAutom, 35, 0},
    {toRemessaAlterarEspecieTitulo, 42, 0},
    {toRemessaAlteracaoValorNominal, 47, 0},
};

// In the rows above the second column is the CNAB 240 code and the third the CNAB 400 one:
// toRemessaAlterarNumeroControle has 0 and 8, and the CNAB 400 file compared above writes it as
// 08. The two families disagree in places, as with 41 and 18 for cancelling a protest instruction,
// so a code must never be copied from one column to the other.
TEST_F(ExportsBanese, InstructionCodesOfBothFamilies) { teste::ConfereInstrucoesLinhaALinha(Boleto(), kInstrucoes); }

// --- CNAB 400 return ----------------------------------------------------------------------------

// A detail of the bank's CNAB 400 return, every field distinct.
std::u16string Detalhe400(const char16_t* ocorrencia, const char16_t* nosso, const char16_t* motivos) {
  // The amounts from 176 on are all different, from 2,50 up to 1.250,00, so a reader that takes a
  // neighbouring column gives a visibly wrong value. The digits at 319 are a decoy: they look like
  // reason codes but must not turn up among the reasons.
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(38, u"SEU-NUMERO-1").Em(63, nosso).Em(83, u"LQ")
      .Em(108, u"9").Em(109, ocorrencia).Em(111, u"180324").Em(117, u"DOC-000001").Em(147, u"100424")
      .Em(156, u"0000123456").Em(174, u"01").Em(176, u"0000000000250").Em(215, u"0000000000111")
      .Em(228, u"0000000000222").Em(241, u"0000000000333").Em(254, u"0000000125000").Em(267, u"0000000000444")
      .Em(280, u"0000000000555").Em(319, u"0102030405").Em(378, motivos);
}

// Reads one file with a payment, a refused entry and a code that means something only in the other
// family, then checks the fields both through the export and on the title. The fixture has already
// switched LeCedenteRetorno off, so here the header is compared with the beneficiary and not
// copied into it.
TEST_F(ExportsBanese, Cnab400ReturnThroughTheExports) {
  const auto arquivo = Grava("banese400.ret", {Cabecalho400(), Detalhe400(u"06", u"00012345", u"01    99"),
                                               Detalhe400(u"03", u"00000002", u"05"),
                                               // Only in CNAB 240 files: another occurrence here.
                                               Detalhe400(u"29", u"00000003", u"")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|3");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  // Without LeCedenteRetorno the beneficiary stays the host's.
  EXPECT_EQ(b.Cedente().NomeCedente(), u"Empresa Teste Ltda");

  // The exported amounts drop their trailing zeros: 1.250,00 comes out as 1250 and 2,50 as 2,5.
  // The nosso número has 9 positions although the file carries 8 digits, hence the extra zero in
  // front.
  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK", u"000012345", u"DOC-000001", u"1234,56", u"1250", u"", u"",
                                     u"01/000123456", u"000012345", u"09", u"toRetornoLiquidado", u"06-Liquidação",
                                     u"06", u"", u"3,33", u"18/03/2024", u"18/03/2024", u"2,5"};
  for (size_t i = 0; i < pago.size(); ++i) {
    // Fields 5 and 6 are left to the FEBRABAN check below, which recalculates them from the bank,
    // the amount and the due date instead of comparing a typed text.
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // The key equals the one expected for the same number in the first test, so a title read back
  // from the bank gives the same boleto as the one the host issued.
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"047", 123456, 2024y / April / 10),
            u"0100012345600012345304788");
  const TZuvoTitulo& t0 = Titulo(0);
  // The beneficiary's number keeps all 25 columns of its field, blanks included. Code that
  // compares it with a shorter text has to allow for that.
  EXPECT_EQ(t0.SeuNumero(), A(u"SEU-NUMERO-1", 25));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(t0.EspecieDoc(), u"DM");
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(111));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(222));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(444));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(555));
  // What the payer paid, both, not net of the costs.
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(125000));
  EXPECT_EQ(t0.CodigoLiquidacao(), u"LQ");
  // Four reasons at 378-385; 319-328 is not read.
  EXPECT_EQ(t0.MotivoRejeicaoComando().Text(), u"01\r\n00\r\n00\r\n99\r\n");
  // The reasons are read in pairs: "01    99" gives 01, two blank pairs stored as 00, and 99. Only
  // pairs that are filled in get a description, so the two lists have different lengths and cannot
  // be matched by index.
  EXPECT_EQ(t0.DescricaoMotivoRejeicaoComando().Text(), u"POR SALDO\r\n99 - Outros Motivos\r\n");

  EXPECT_EQ(Dados(1)[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"CODIGO DE MOVIMENTO INVALIDO\r\n");
  const auto sacado = Dados(2);
  // Code 29 has a meaning of its own only in CNAB 240. Here the type falls to the general one,
  // while the number from the file is kept beside it.
  EXPECT_EQ(sacado[11], u"29-Outras Ocorrências");
  EXPECT_EQ(sacado[12], u"29");

  // Another beneficiary's file is refused, and the titles stay.
  const auto outro = Grava("outro.ret", {Linha(400).Em(1, u"02RETORNO").Em(27, u"00000099999").Em(77, u"047"),
                                         Detalhe400(u"06", u"00012345", u"")});
  EXPECT_EQ(LerRetorno(outro), u"Agencia\\Conta do arquivo inválido");
  // The three titles of the previous file are still there, so the beneficiary is checked before
  // the list is emptied.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 3);

  // Another bank's file, as the reader words it.
  TStringList linhas;
  linhas.Add(Cabecalho400(u"021"));
  // The reader is called directly, without the export that would name the file, so the name is set
  // by hand: the message begins with it.
  Boleto().SetNomeArqRetorno(u"x.ret");
  EXPECT_EQ(Erro([&] { Banese().LerRetorno400(linhas); }), u"x.retnão é um arquivo de retorno do Banese");
}

// --- CNAB 240 remittance ----------------------------------------------------------------------------

TEST_F(ExportsBanese, Cnab240RemittanceWholeFile) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "banese240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  // The second title carries interest, discount, abatement, fine, protest and guarantor, against a
  // first one with none of them. The kind is given as np in lower case and must still be found in
  // the table as 12.
  Host::Titulo t;
  t.NossoNumero = "12345";
  t.NumeroDocumento = "NF-2";
  t.EspecieDoc = "np";
  t.ValorDocumento = 2505000;
  t.Aceite = "atSim";
  t.ValorMoraJuros = 15000;
  t.ValorDesconto = 10000;
  t.ValorAbatimento = 5000;
  t.PercentualMulta = 20000;
  // 30/12/1899 is the zero of the date type and stands for no date. The fine must still go with
  // one, which the segment R below shows.
  t.DataMulta = "30/12/1899";
  t.DataProtesto = "20/03/2024";
  t.TipoPessoa = "pJuridica";
  t.SacadoCNPJCPF = "11222333000181";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  TZuvoSacadoAvalista& avalista = Titulo(1).Sacado().SacadoAvalista();
  avalista.SetNomeAvalista(u"Avalista Um");
  // The document is set with its punctuation, and the segment must carry digits only, filled with
  // zeros to 15 positions.
  avalista.SetCNPJCPF(u"123.456.789-09");
  avalista.SetPessoa(TZuvoPessoa::pFisica);
  Titulo(1).SetSeuNumero(u"777");

  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "banese240.rem");
  ASSERT_EQ(l.size(), 10u);
  // The agreement number 123456 fills 33-52 with zeros in front, and the account goes without its
  // digit in 59-70, with the digit alone in 71. The file number, 5, is what was passed to
  // GerarRemessa.
  EXPECT_EQ(l[0], Registro()(1, 3, u"047")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181")(33, 52, u"00000000000000123456")(53, 57, u"00001")(58, 58, u"0")(
                      59, 70, u"000000012345")(71, 71, u"6").Brancos(72, 72).A(73, 102, u"Empresa Teste Ltda")
                      .A(103, 132, u"BANESE").Brancos(133, 142)(143, 143, u"1")(144, 151, u"15032024")(
                      152, 157, u"102030")(158, 163, u"000005")(164, 166, u"101")(167, 171, u"00000")
                      .Brancos(172, 191)(192, 211, D(u"REMESSA-PRODUCAO", 20)).Brancos(212, 240).Texto());
  EXPECT_EQ(l[1], Registro()(1, 3, u"047")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"060").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181")(
                      34, 53, u"00000000000000123456")(54, 58, u"00001")(59, 59, u"0")(60, 71, u"000000012345")(
                      72, 72, u"6").Brancos(73, 73)(74, 103, D(u"Empresa Teste Ltda", 30)).Brancos(104, 183)(
                      184, 191, u"00000005")(192, 199, u"15032024")(200, 207, u"00000000").Brancos(208, 240)
                      .Texto());
  // Opens any detail segment: bank, batch, type 3, the record's sequence, the segment letter and
  // instruction 01. It returns the record by value because the one it fills is local to the
  // lambda.
  auto abre = [](const char16_t* seq, const char16_t* letra) {
    Registro r;
    r(1, 3, u"047")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, letra).Brancos(15, 15)(16, 17, u"01");
    return r;
  };
  // Agency and account as segment P carries them. It takes a reference to the record it continues,
  // so the caller needs a named record such as p1: the temporary that abre returns cannot bind to
  // it.
  auto conta = [](Registro& r) -> Registro& {
    return r(18, 22, u"00001")(23, 23, u"0")(24, 35, u"000000012345")(36, 36, u"6").Brancos(37, 37);
  };
  // The first title: no interest, discount, protest, fine nor write-off ("2": no write-off term
  // the title does not ask).
  Registro p1 = abre(u"00001", u"P");
  // With no number of the beneficiary's own, 196-220 takes the document number, filled with zeros
  // on the left. The CNAB 400 detail leaves the same datum blank, so the two families must not be
  // made to share this step.
  EXPECT_EQ(l[2], conta(p1)(38, 57, u"00000000000000000001")(58, 62, u"11122").A(63, 77, u"NF-1")(
                      78, 85, u"10032024")(86, 100, u"000000000010000")(101, 105, u"00000").Brancos(106, 106)(
                      107, 108, u"02")(109, 109, u"N")(110, 117, u"01032024")(118, 118, u"3")(119, 126, u"00000000")
                      .Zeros(127, 141)(142, 142, u"0")(143, 150, u"00000000").Zeros(151, 165).Zeros(166, 180)
                      .Zeros(181, 195)(196, 220, u"000000000000000000000NF-1")(221, 221, u"3")(222, 223, u"00")(
                      224, 224, u"2")(225, 227, u"000")(228, 229, u"09").Zeros(230, 239)(240, 240, u"1").Texto());
  // A title without a guarantor has type 0, a zero document and a blank name in 154-209. The
  // street keeps a blank after the number, so the right-aligned address ends one column before its
  // field does.
  EXPECT_EQ(l[3], abre(u"00002", u"Q")(18, 18, u"1")(19, 33, u"000011144477735")(34, 73, D(u"Pagador Teste", 40))(
                      74, 113, D(u"Rua A 10 ", 40))(114, 128, D(u"Centro", 15))(129, 136, u"01310100")(
                      137, 151, D(u"Sao Paulo", 15))(152, 153, u"SP")(154, 154, u"0").Zeros(155, 169).Brancos(170, 209)(
                      210, 212, u"000").Zeros(213, 232).Brancos(233, 240).Texto());
  // Only the fine varies between the two segments R of this file: its code in 66, its date in
  // 67-74 and its value in 75-89. The second and third discounts stay at zero in both, and the
  // segment is written even when it carries nothing.
  auto r = [&](const char16_t* seq, const char16_t* multa, const char16_t* data, const char16_t* valor) {
    return abre(seq, u"R")(18, 18, u"0").Zeros(19, 26).Zeros(27, 41)(42, 42, u"0").Zeros(43, 50).Zeros(51, 65)(
        66, 66, multa)(67, 74, data)(75, 89, valor).Brancos(90, 99).Brancos(100, 139).Brancos(140, 179)
        .Brancos(180, 199).Zeros(200, 207)(208, 210, u"000")(211, 215, u"00000")(216, 216, u"0").Zeros(217, 228)
        .Brancos(229, 229).Brancos(230, 230)(231, 231, u"0").Brancos(232, 240).Texto();
  };
  EXPECT_EQ(l[4], r(u"00003", u"0", u"00000000", u"000000000000000"));
  Registro p2 = abre(u"00004", u"P");
  // Interest of 1,50 goes with code 1 from 11/03, the discount of 1,00 until 05/03 and the
  // abatement of 0,50 in 181-195. The protest is code 1 with 10 days, counted from the due date,
  // 10/03, to 20/03.
  EXPECT_EQ(l[5], conta(p2)(38, 57, u"00000000000000012345")(58, 62, u"11122").A(63, 77, u"NF-2")(
                      78, 85, u"10032024")(86, 100, u"000000000025050")(101, 105, u"00000").Brancos(106, 106)(
                      107, 108, u"12")(109, 109, u"A")(110, 117, u"01032024")(118, 118, u"1")(119, 126, u"11032024")(
                      127, 141, u"000000000000150")(142, 142, u"1")(143, 150, u"05032024")(
                      151, 165, u"000000000000100").Zeros(166, 180)(181, 195, u"000000000000050")(
                      196, 220, u"0000000000000000000000777")(221, 221, u"1")(222, 223, u"10")(224, 224, u"2")(
                      225, 227, u"000")(228, 229, u"09").Zeros(230, 239)(240, 240, u"1").Texto());
  EXPECT_EQ(l[6], abre(u"00005", u"Q")(18, 18, u"2")(19, 33, u"011222333000181")(34, 73, D(u"Pagador Teste", 40))(
                      74, 113, D(u"Rua A 10 ", 40))(114, 128, D(u"Centro", 15))(129, 136, u"01310100")(
                      137, 151, D(u"Sao Paulo", 15))(152, 153, u"SP")(154, 154, u"1")(155, 169, u"000012345678909")(
                      170, 209, D(u"Avalista Um", 40))(210, 212, u"000").Zeros(213, 232).Brancos(233, 240).Texto());
  // No fine date: the day after the due date.
  EXPECT_EQ(l[7], r(u"00006", u"2", u"11032024", u"000000000000200"));
  // The batch counts its own header and trailer: 1 + 2 titles x 3 segments + 1 = 8 records. The
  // title count is 2 and the total 100,00 + 250,50 = 350,50.
  EXPECT_EQ(l[8], Registro()(1, 3, u"047")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000008")(
                      24, 29, u"000002")(30, 46, u"00000000000035050")(47, 52, u"000000").Zeros(53, 69)(
                      70, 75, u"000000").Zeros(76, 92)(93, 98, u"000000").Zeros(99, 115).Brancos(116, 123)
                      .Brancos(124, 240).Texto());
  // The file trailer counts every line: the 8 of the batch plus the file header and itself, 10.
  EXPECT_EQ(l[9], Registro()(1, 3, u"047")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(
                      24, 29, u"000010")(30, 35, u"000000").Brancos(36, 240).Texto());

  // A second file starts again from its first title; in homologation the header says so.
  Boleto().ListadeBoletos().Delete(0);
  // Homologation is set on the component and not through the host's options, so the test also puts
  // it back on the component once the file is written.
  Boleto().SetHomologacao(true);
  ASSERT_EQ(GerarRemessa(6), u"OK");
  Boleto().SetHomologacao(false);
  const auto l2 = teste::LinhasCrLf(dir_ / "banese240.rem");
  // The second remittance has the same file name and replaces the first one: seven lines are two
  // headers, three segments and two trailers, with nothing left over from the ten before.
  ASSERT_EQ(l2.size(), 7u);
  EXPECT_EQ(l2[0].substr(191, 20), D(u"REMESSA-TESTE", 20));
  // Every segment its own record number, in sequence.
  EXPECT_EQ(l2[2].substr(8, 6) + l2[3].substr(8, 6) + l2[4].substr(8, 6), u"00001P" u"00002Q" u"00003R");
  EXPECT_EQ(l2[5].substr(17, 12), u"000005000001");
  EXPECT_EQ(l2[6].substr(23, 6), u"000007");
}

// Calls the segment writer directly on one bare title and changes a single datum at a time, so
// each expectation below depends on the values left by the steps above it. Moving a step changes
// what the next ones see.
TEST_F(ExportsBanese, Cnab240KindsOfDocumentAndInterest) {
  TZuvoTitulo& t = Boleto().CriarTituloNaLista();
  t.Sacado().SetCNPJCPF(u"11144477735");
  t.SetNossoNumero(u"1");
  t.SetVencimento(EncodeDate(2024, 4, 10));
  t.SetValorDocumento(Currency::FromCents(100));
  const struct {
    const char16_t* especie;
    const char16_t* codigo;
  } especies[] = {{u"CH", u"01"},  {u"dm", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"},
                  {u"DR", u"06"},  {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"},
                  {u"NCR", u"11"}, {u"NP", u"12"},  {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},
                  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"}, {u"ND", u"19"},  {u"AP", u"20"},
                  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},  {u"CPR", u"25"}};
  for (const auto& e : especies) {
    t.SetEspecieDoc(e.especie);
    // The writer returns the title's segments in one text with P first, so offset 106 is column
    // 107 of segment P.
    EXPECT_EQ(Banese().GerarRegistroTransacao240(t).substr(106, 2), e.codigo) << ToUtf8(e.especie);
  }
  // One the table does not hold is refused, where it was written as 99.
  t.SetEspecieDoc(u"BDP");
  EXPECT_TRUE(teste::MensagemDe([&] { Banese().GerarRegistroTransacao240(t); })
                  .starts_with(u"Espécie do documento (pEspecieDoc)"));
  // The kind goes back to one the table holds, since the refused one would stop every call that
  // follows.
  t.SetEspecieDoc(u"DM");
  // Interest: with an amount and no code "1"; the title's own code; none "3" and no date.
  t.SetValorMoraJuros(Currency::FromCents(100));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  // Offset 117 covers the interest code in column 118 and its date in 119-126, here code 1 from
  // 11/04/2024.
  EXPECT_EQ(Banese().GerarRegistroTransacao240(t).substr(117, 9), u"111042024");
  // Without its date, from the day after the due date: zeros would let the bank assume the due date.
  t.SetDataMoraJuros(0);
  EXPECT_EQ(Banese().GerarRegistroTransacao240(t).substr(117, 9), u"111042024");
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  // A code given on the title wins over the 1 that is otherwise derived from the amount, and the
  // date stays as it was.
  t.SetCodigoMora(u"2");
  EXPECT_EQ(Banese().GerarRegistroTransacao240(t).substr(117, 9), u"211042024");
  // A discount without a date runs to the due date; a write-off after the due date.
  t.SetValorDesconto(Currency::FromCents(500));
  // The write-off is sent as days after the due date: 25/04 less 10/04 is 15, so columns 224-227
  // hold code 1 and 015.
  t.SetDataBaixa(EncodeDate(2024, 4, 25));
  const std::u16string p = Banese().GerarRegistroTransacao240(t);
  EXPECT_EQ(p.substr(141, 9), u"110042024");
  EXPECT_EQ(p.substr(223, 4), u"1015");
}

// FEBRABAN's codes for the kinds the title gives: a monthly rate is "2" (C018), a percentage
// discount "2" (C021) with the second and third in segment R in the same unit, a protest in
// business days "2" (C026): never the code of another kind beside the same digits.
TEST_F(ExportsBanese, Cnab240KindsOfInterestDiscountAndProtest) {
  // Only what the segments need is filled in, with an amount of R$ 1.500,00 that makes the
  // conversion between percentage and fixed value at the end come out exact.
  TZuvoTitulo& t = Boleto().CriarTituloNaLista();
  t.Sacado().SetCNPJCPF(u"11144477735");
  t.SetNossoNumero(u"1");
  t.SetVencimento(EncodeDate(2024, 4, 10));
  t.SetValorDocumento(Currency::FromCents(150000));
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  t.SetValorMoraJuros(Currency::FromCents(200));
  t.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto(Currency::FromCents(543));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  t.SetTipoDesconto2(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto2(Currency::FromCents(250));
  t.SetDataDesconto2(EncodeDate(2024, 4, 7));
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  t.SetDiasDeProtesto(5);
  const std::u16string segmentos = Banese().GerarRegistroTransacao240(t);
  // The segments come joined by CR LF, so each takes 240 + 2 characters: P starts at 0, Q at 242
  // and R at 484.
  const std::u16string p = segmentos.substr(0, 240), r = segmentos.substr(2 * 242, 240);
  // For percentages the value field carries the rate with two decimals, not the amount it comes
  // to: 2,00 % a month is 200 and 5,43 % is 543. Only the code before each date tells the bank
  // which unit the digits are in.
  EXPECT_EQ(p.substr(117, 48), u"2" u"11042024" u"000000000000200" u"2" u"05042024" u"000000000000543");
  // Code 2 and 05 are five business days of protest. The 2 and 000 after them are the write-off,
  // which this title does not ask for.
  EXPECT_EQ(p.substr(220, 7), u"205" u"2000");
  EXPECT_EQ(r.substr(13, 1), u"R");
  EXPECT_EQ(r.substr(17, 48), u"2" u"07042024" u"000000000000250" u"0" u"00000000" + std::u16string(15, u'0'));
  // A second discount in the other unit goes as the one it comes to: 2,50 % of R$ 1.500,00.
  t.SetTipoDesconto2(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
  // R$ 37,50 over R$ 1.500,00 is 2,50 %, so segment R must be identical to the one before, with
  // code 2. Sending code 1 here would put two units in the same title.
  t.SetValorDesconto2(Currency::FromCents(3750));
  EXPECT_EQ(Banese().GerarRegistroTransacao240(t).substr(2 * 242 + 17, 24),
            u"2" u"07042024" u"000000000000250");
}

// --- CNAB 240 return ----------------------------------------------------------------------------

std::u16string Cabecalho240(const char16_t* banco = u"047") {
  // Account and digit are together from 59: 000000012345 up to 70 and 6 in 71. There is no date in
  // this line, so the dates the test expects can only come from the batch header.
  return Linha(240).Em(1, banco).Em(4, u"0000").Em(8, u"0").Em(53, u"00001").Em(59, u"0000000123456")
      .Em(73, u"EMPRESA DO ARQUIVO").Em(143, u"2").Em(158, u"000042");
}
std::u16string Lote240(const char16_t* documento = u"011222333000181") {
  // The beneficiary's document has 15 positions from 19, one more than a CNPJ, hence the zero in
  // front. The file date is at 192 and the credit date at 200.
  return Linha(240).Em(1, u"04700011T01").Em(18, u"2").Em(19, documento).Em(192, u"20032024").Em(200, u"21032024");
}
std::u16string SegmentoT(const char16_t* ocorrencia, const char16_t* nosso, const char16_t* seuNumero,
                         const char16_t* banco, const char16_t* canal) {
  // The nosso número in the field segment P fills, 38-57; no wallet travels.
  return Linha(240).Em(1, u"0470001300001T").Em(16, ocorrencia).Em(38, nosso)
      .Em(59, u"DOC-0000001XX").Em(74, u"10042024").Em(82, u"000000000123456").Em(97, banco).Em(100, u"12345")
      .Em(106, seuNumero).Em(149, u"PAGADOR DO ARQUIVO").Em(199, u"000000000000275").Em(214, canal);
}
// Every amount differs, so a swapped column shows. The one that is easiest to mistake is the
// payment: 78-92 is what the payer paid, 1.225,46, and 93-107 the net credit, 1.220,00.
std::u16string SegmentoU() {
  return Linha(240).Em(1, u"0470001300002U").Em(18, u"000000000000321").Em(33, u"000000000000540")
      .Em(48, u"000000000001000").Em(63, u"000000000000012").Em(78, u"000000000122546")
      .Em(93, u"000000000122000").Em(108, u"000000000000035").Em(123, u"000000000000007").Em(138, u"12042024")
      .Em(146, u"13042024");
}
// Carries one more reason for the title opened by the segment T before it, at 29-30.
std::u16string SegmentoW(const char16_t* ocorrencia, const char16_t* motivo) {
  return Linha(240).Em(1, u"0470001300003W").Em(16, ocorrencia).Em(29, motivo);
}

// Each segment T opens a title, and the U or W lines after it complete that title, so their order
// in the file is part of the data. The last T has nothing after it, not even a trailer, and must
// still be counted.
TEST_F(ExportsBanese, Cnab240ReturnThroughTheExports) {
  // The file's account and digit are checked against the beneficiary code.
  beneficiario.CodigoCedente = "123456";
  ASSERT_EQ(DefineCedente(), u"OK");
  const auto arquivo = Grava(
      "banese240.ret",
      {Cabecalho240(), Lote240(),
       SegmentoT(u"06", u"00000000000000012345", u"SEU-1", u"000", u"0301"), SegmentoU(),
       SegmentoT(u"03", u"00000000000000000002", u"0000", u"ABC", u"05"), SegmentoW(u"03", u"08"),
       SegmentoW(u"03", u"  "),
       // Only in CNAB 240 files: its own occurrence here. No trailer follows.
       SegmentoT(u"29", u"00000000000000000003", u"SEU-3", u"104", u"")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|3");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 21));

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Field 4 is what the payer paid (78-92), not the net amount credited (93-107).
  const std::u16string esperado[] = {u"OK", u"000012345", u"DOC-0000001", u"1234,56", u"1225,46", u"", u"",
                                     u"01/000123456", u"000012345", u"", u"toRetornoLiquidado", u"06-Liquidação",
                                     u"06", A(u"PAGADOR DO ARQUIVO", 40), u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"047", 123456, 2024y / April / 10),
            u"0100012345600012345304788");
  TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), u"SEU-1");
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t0.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(7));
  // Column 214 carries two codes for a payment: 03 is the channel and 01 the form, cash. In a
  // refused entry the same columns carry the reason, as the second title shows.
  EXPECT_EQ(t0.CodigoLiquidacao(), u"03");
  EXPECT_EQ(t0.CodigoLiquidacaoDescricao(), u"Agências CAIXA");
  EXPECT_EQ(t0.Liquidacao().FormaPagto(), u"Dinheiro");
  // Bank 000 in the file is taken as Banese itself, 47. A bank that is not a number, like ABC,
  // becomes -1 instead of failing the whole file.
  EXPECT_EQ(t0.Liquidacao().Banco(), 47);
  EXPECT_EQ(t0.Liquidacao().Agencia(), u"12345");

  // A blank "your number" takes the nosso número; the reason loses its leading zero.
  TZuvoTitulo& t1 = Titulo(1);
  // The field holds 0000, which counts as blank just as spaces would. The document number is
  // replaced too, although the segment had one.
  EXPECT_EQ(t1.SeuNumero(), u"000000002");
  EXPECT_EQ(t1.NumeroDocumento(), u"000000002");
  EXPECT_EQ(t1.Liquidacao().Banco(), -1);
  // The first reason comes from segment T and the other two from the segments W in file order. A
  // blank W is kept as 00 and, unlike the blank pairs of the CNAB 400, also receives a
  // description.
  EXPECT_EQ(t1.MotivoRejeicaoComando().Text(), u"5\r\n08\r\n00\r\n");
  EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando().Text(),
            u"CODIGO DE MOVIMENTO INVALIDO\r\nNOSSO NUMERO INVALIDO\r\n00 - Outros Motivos\r\n");

  EXPECT_EQ(Dados(2)[11], u"29-Ocorrência do Sacado");
  EXPECT_EQ(Titulo(2).Liquidacao().Banco(), 104);

  // The layout stays selected: the next remittance is the bank's. (The file's document numbers
  // are longer than the remittance's field, which refuses rather than cuts them.)
  // Nor do they carry the payer's document or the wallet, which a remittance needs.
  // A title read back carries the bank's answer; sent again, it goes as what the host asks now.
  for (const auto& titulo : Boleto().ListadeBoletos()) {
    titulo->OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
    // The number read, DOC-0000001, has 11 characters and columns 111-120 of the CNAB 400 detail
    // hold 10.
    titulo->SetNumeroDocumento(u"DOC-1");
    titulo->SetCarteira(u"1");
    titulo->Sacado().SetCNPJCPF(u"111.444.777-35");
    titulo->Sacado().SetUF(u"SE");
    titulo->Sacado().SetCEP(u"49010-000");
  }
  opcoes.NomeArqRemessa = "depois.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  // Bank and name in columns 77-87 are the CNAB 400 header: reading a CNAB 240 file does not tie
  // the next remittance to that family, which follows the host's options.
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "depois.rem")[0].substr(76, 11), u"047BANESE  ");
}

// Each file is wrong in one respect only, so every message shows which check stopped it: bank
// first, then document, then agency and account, and the nosso número once the titles are being
// read.
TEST_F(ExportsBanese, Cnab240ReturnRefusals) {
  beneficiario.CodigoCedente = "123456";
  ASSERT_EQ(DefineCedente(), u"OK");
  // Another bank, as the reader words it.
  TStringList linhas;
  linhas.Add(Cabecalho240(u"021"));
  Boleto().SetNomeArqRetorno(u"x.ret");
  // The direct call skips the export, so the family is set by hand to agree with the reader being
  // called.
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(Erro([&] { Banese().LerRetorno240(linhas); }), u"x.retnão é um arquivo de retorno do Banese");

  // Another beneficiary: document, then agency and account.
  const auto outroDoc = Grava("doc.ret", {Cabecalho240(), Lote240(u"099888777000166")});
  // The message shows the 14 digits of the document without the zero that fills the field.
  EXPECT_EQ(LerRetorno(outroDoc), u"CNPJ\\CPF: 99888777000166 do arquivo não corresponde aos dados do Cedente!");
  const auto outraConta =
      Grava("conta.ret", {Cabecalho240().substr(0, 58) + u"000000099999" + Cabecalho240().substr(70), Lote240()});
  EXPECT_EQ(LerRetorno(outraConta),
            u"Agencia: 00001 \\ Conta: 999996 do arquivo não correspondem aos dados do Cedente!");

  // More than 9 significant digits in the nosso número.
  const auto longo = Grava("longo.ret", {Cabecalho240(), Lote240(),
                                         SegmentoT(u"06", u"000001234567890", u"S", u"000", u"")});
  EXPECT_EQ(LerRetorno(longo),
            u"Arquivo de retorno \"" + FromUtf8(longo.string()) + u"\", linha 3: Tamanho Máximo do Nosso Número é: 9");
}

// --- Code tables ------------------------------------------------------------------------------------

TEST_F(ExportsBanese, OccurrenceTableFollowsTheRemittanceFamily) {
  // Rows the bank has in both families. Each is checked in three directions, from code to type,
  // back to code and to its text, so a new row must be unique both by code and by type.
  const struct {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
  } tabela[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira - Entrada"},
      {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferencia Carteira - Baixa"},
      {6, toRetornoLiquidado, u"06-Liquidação"},
      {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
      {8, toRetornoRecebimentoInstrucaoCancelarDesconto,
       u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
      {9, toRetornoBaixado, u"09-Baixa"},
      {11, toRetornoTituloEmSer, u"11-Título em Carteira(Em Ser)"},
      {12, toRetornoAbatimentoConcedido, u"12-Confirmação do Recebimento de Instruções de Abatimento"},
      {13, toRetornoAbatimentoCancelado,
       u"13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
      {14, toRetornoVencimentoAlterado, u"14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro,
       u"17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Recebimento de Instrução de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto,
       u"20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
      {21, toRetornoSegundaViaInstrumentoProtesto, u"21-Solicitação de Segunda Via de Instrumento de Protesto"},
      {22, toRetornoSegundaViaInstrumentoProtestoCartorio,
       u"22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
      {23, toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
      // The title leaves the notary and stays in the wallet: nothing is refused.
      {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
      {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
      {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
      {27, toRetornoDadosAlterados, u"27-Confirmação do Pedido de Alteração Outros Dados"},
      {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
      {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de Outros Dados Rejeitada"},
      {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
      {42, toRetornoRecebimentoInstrucaoAlterarDados, u"42-Confirmação da Alteração dos Dados do Sacado"},
      {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador Avalista"},
      {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Sacado"},
      {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido pelo Sacado"},
      {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado pela CIP"},
      // The protest instruction carried out, not yet the notary's protest.
      {98, toRetornoConfInstrucaoProtesto, u"98-Instrução de Protesto Processada"},
      {99, toRetornoRemessaRejeitada, u"99-Remessa Rejeitada"},
  };
  // The four the bank has only in its CNAB 240 files.
  const struct {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
  } so240[] = {
      {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrência do Sacado"},
      {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
      {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
      {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Confirmação do Cancelamento do Débito Automático Agendado"},
  };
  TZuvoBancoBanese& b = Banese();
  for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    // The family is state on the component that the code tables consult on each call, so it has to
    // be set before them. No file is read or written here.
    Boleto().SetLayoutRemessa(familia);
    const bool c240 = familia == TZuvoLayoutRemessa::c240;
    for (const auto& r : tabela) {
      SCOPED_TRACE(r.codigo);
      EXPECT_EQ(b.CodOcorrenciaToTipo(r.codigo), r.tipo);
      EXPECT_EQ(b.TipoOcorrenciaToCod(r.tipo), IntToStrZero(r.codigo, 2));
      EXPECT_EQ(b.TipoOcorrenciaToDescricao(r.tipo), r.descricao);
    }
    for (const auto& r : so240) {
      SCOPED_TRACE(r.codigo);
      EXPECT_EQ(b.CodOcorrenciaToTipo(r.codigo), c240 ? r.tipo : toRetornoOutrasOcorrencias);
      // A type the family does not have falls back to 02, the code of a confirmed entry. The
      // caller cannot tell that answer from a real 02, so the type must be checked before the code
      // is relied on.
      EXPECT_EQ(b.TipoOcorrenciaToCod(r.tipo), c240 ? IntToStrZero(r.codigo, 2) : u"02");
      EXPECT_EQ(b.TipoOcorrenciaToDescricao(r.tipo), c240 ? r.descricao : u"02-Entrada Confirmada");
    }
    // Numbers without a row in either family, including the gaps inside the table and not only its
    // ends.
    for (const int codigo : {0, 1, 10, 31, 97}) EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTarifaOcorrencias), u"02");
  }
}

TEST_F(ExportsBanese, ReasonsAreTheBanestesTextsWithinTheBanksRanges) {
  // The texts are shared with Banestes, but each occurrence admits only a range of them. A reason
  // that exists in the shared table and lies outside the range must not get its text.
  TZuvoBancoBanese& b = Banese();
  const struct {
    TZuvoTipoOcorrencia tipo;
    char16_t grupo;
    int de, ate;
  } grupos[] = {
      {toRetornoRegistroRecusado, u'A', 1, 68},
      {toRetornoEntradaRejeitadaCarne, u'A', 1, 68},
      // The refused instruction and change of data carry the entry's reasons.
      {toRetornoInstrucaoRejeitada, u'A', 1, 68},
      {toRetornoAlteracaoDadosRejeitados, u'A', 1, 68},
      {toRetornoBaixado, u'B', 9, 15},
      {toRetornoLiquidado, u'B', 1, 8},
      {toRetornoTarifaOcorrencias, u'C', 1, 20},
  };
  for (const auto& g : grupos) {
    const auto textos = TZuvoBancoBanestes::TabelaMotivos(g.grupo);
    // Goes through all two-digit codes, so both edges of each range are crossed: for a write-off 8
    // and 16 are refused and 9 and 15 accepted.
    for (int codigo = 0; codigo <= 99; ++codigo) {
      SCOPED_TRACE(codigo);
      const char16_t* texto = tavro::Texto(textos, codigo);
      const bool dentro = codigo >= g.de && codigo <= g.ate;
      // A missing text inside a range has to stop here, because building a string from a null
      // pointer in the next comparison would be undefined.
      ASSERT_TRUE(!dentro || texto != nullptr);
      EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(g.tipo, codigo),
                dentro ? std::u16string(texto) : IntToStrZero(codigo, 2) + u" - Outros Motivos");
    }
  }
  // Rows quoted by the bank's table, typed here.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 3), u"NO PROPRIO BANCO");
  // Reason 3 belongs to the same group B that gives the payment its text just above. Only the
  // range, 9 to 15 for a write-off, separates the two.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 3), u"03 - Outros Motivos");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), u"CODIGO DO BANCO INVALIDO");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 68), u"DEBITO AUTOMATICO AGENDADO");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoTarifaOcorrencias, 7), u"TARIFA DE ENVIO DE DUPLICATA AO SACADO");
  // Occurrences that admit no reasons give an empty text, not the "Outros Motivos" used for an
  // unknown reason.
  for (const TZuvoTipoOcorrencia tipo : {toRetornoRegistroConfirmado, toRetornoLiquidadoAposBaixaOuNaoRegistro,
                                         toRetornoDebitoTarifas, toRetornoOutrasOcorrencias, toRetornoRemessaRejeitada})
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, 3), u"");
}

// Only channels 2 to 8 have a text. The codes on both sides, 1 and 9, and the 0 of an empty field
// give an empty text and no error.
TEST_F(ExportsBanese, LiquidationChannels) {
  const struct {
    int codigo;
    const char16_t* texto;
  } canais[] = {{0, u""},
                {1, u""},
                {2, u"Casa Lotérica"},
                {3, u"Agências CAIXA"},
                {4, u"Compensação Eletrônica"},
                {5, u"Compensação Convencional"},
                {6, u"Internet Banking"},
                {7, u"Correspondente Bancário"},
                {8, u"Em Cartório"},
                {9, u""}};
  for (const auto& c : canais) EXPECT_EQ(TZuvoBancoBanese::CodigoLiquidacao_Descricao(c.codigo), c.texto) << c.codigo;
}

// --- Failures ---------------------------------------------------------------------------------------

TEST_F(ExportsBanese, RefusedRemittancesLeaveNoFile) {
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  // The title is accepted with nine digits and refused only when the remittance is written, which
  // is the moment at which a half-written file could be left behind.
  t.NossoNumero = "123456789";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Nosso Número \"123456789\" tem mais dígitos do que os 8 aceitos pelo Banese");
  EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));

  // A beneficiary of no person kind has no inscription code in the CNAB 240 headers.
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The title refused above is still in the list, yet the message is about the beneficiary: the
  // header is composed before any title is looked at.
  Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pOutras);
  EXPECT_EQ(GerarRemessa(1),
            u"Tipo de inscrição do cedente \"pOutras\" sem código no CNAB 240 do Banese: informe pFisica ou pJuridica");
  Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pJuridica);
  EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));
}

// A protest instruction goes with its days, which both families' records carry: without them it is
// refused where it enters, naming the columns, and the title is not added.
TEST_F(ExportsBanese, ProtestInstructionWithoutItsDaysIsRefusedWhereItEnters) {
  // The columns named are where each family puts the protest: four in the CNAB 400 detail, and the
  // code plus two digits of days in segment P. The instruction is tried in both because the
  // message has to name the family in use.
  for (const auto& [familia, colunas] : {std::pair{"CNAB400", u"157 a 160"}, std::pair{"CNAB240", u"221 a 223 do segmento P"}}) {
    opcoes.LayoutRemessa = familia;
    ASSERT_EQ(DefineBoleto(), u"OK");
    Host::Titulo t;
    t.OcorrenciaOriginal = "toRemessaProtestar";
    EXPECT_EQ(NovoTitulo(t), u"A instrução toRemessaProtestar leva ao Banese os dias de protesto (posições " +
                                 std::u16string(colunas) +
                                 u"), e o título não os tem: informe a data de protesto (pDataProtesto) ou os dias de "
                                 u"protesto (DiasDeProtesto)")
        << familia;
    // The count is checked in each round, so a title left behind by the first family would also
    // show up in the second.
    EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0) << familia;
  }
}

}  // namespace
}  // namespace tavro::teste_banese
