// Banco do Brasil return files of both families, built column by column in the test, and the
// bank's code tables.

#include <algorithm>
#include <cstdint>

#include "banks/brasil_ambiente.h"
#include "util/numbers.h"

namespace tavro::teste_bb {
namespace {

using enum TZuvoTipoOcorrencia;

// A blank line of the family's width with fields put at their 1-based positions.
class Linha {
 public:
  // The whole width starts as blanks, so a column no test sets reaches the reader as a space, and
  // a line keeps its exact 240 or 400 characters as long as the fields stay inside it.
  explicit Linha(int largura) : texto_(static_cast<size_t>(largura), u' ') {}
  // Overwrites in place from index ini - 1: Em(4, u"0001") replaces indexes 3 to 6. Where fields
  // overlap the later call wins, and an empty field changes nothing. A field running past the end
  // would lengthen the line, and a start beyond the end throws std::out_of_range, so positions and
  // lengths have to match the layout.
  Linha& Em(int ini, std::u16string_view campo) {
    texto_.replace(static_cast<size_t>(ini - 1), campo.size(), campo);
    return *this;
  }
  // Implicit on purpose of use: a chain of Em calls can be returned from the builders, or passed
  // to TStringList::Add and Arquivo400, without naming the conversion. The text is copied out, so
  // the temporary Linha may die afterwards.
  operator std::u16string() const { return texto_; }

 private:
  std::u16string texto_;
};

// The tests here add no title of their own before reading, so index 0 of the list is the title of
// the first detail that opens one.
class Retorno : public AmbienteBrasil {
 protected:
  TZuvoTitulo& Lido(int i) { return boleto.ListadeBoletos()[i]; }
};

// --- CNAB 240 ---------------------------------------------------------------------------------

std::u16string Header240(const char16_t* banco = u"001") {
  // Dates are ddmmyyyy, and the agreement and branch are padded with zeros on the left: the reader
  // has to turn 001234567 into 1234567 and 01234 into 1234. The bank code is a parameter so that a
  // test can present a file of another bank.
  return Linha(240)
      .Em(1, banco).Em(4, u"0000").Em(8, u"0").Em(18, u"2").Em(19, u"11222333000181")
      .Em(33, u"001234567").Em(42, u"0014").Em(46, u"17").Em(48, u"019")
      .Em(53, u"01234").Em(58, u"5").Em(59, u"000012345678").Em(71, u"9")
      .Em(73, u"EMPRESA DO ARQUIVO").Em(103, u"BANCO DO BRASIL").Em(143, u"2")
      .Em(144, u"20032024").Em(152, u"101010").Em(158, u"000042");
}

// Amounts are in cents with no separator: 000000000123456 is 1234,56. The number takes the 20
// columns 38-57, so callers pad it with blanks, as in 17 digits plus 3. The motives start at 214
// and are read in pairs of characters.
std::u16string SegmentoT(const char16_t* seq, const char16_t* ocorrencia, const char16_t* nossoNumero,
                         const char16_t* motivos) {
  return Linha(240)
      .Em(1, u"001").Em(4, u"0001").Em(8, u"3").Em(9, seq).Em(14, u"T").Em(16, ocorrencia)
      .Em(18, u"01234").Em(23, u"5").Em(24, u"000012345678").Em(36, u"9")
      .Em(38, nossoNumero).Em(58, u"1").Em(59, u"DOC-1").Em(74, u"10042024").Em(82, u"000000000123456")
      .Em(106, u"SEU-1").Em(199, u"000000000000250").Em(214, motivos);
}

// Eight amounts of 15 columns each run from 18 to 137, then two dates. Every amount is different,
// so a reader that swaps two columns or is off by one field fails on the title it fills.
std::u16string SegmentoU(const char16_t* seq, const char16_t* ocorrencia) {
  return Linha(240)
      .Em(1, u"001").Em(4, u"0001").Em(8, u"3").Em(9, seq).Em(14, u"U").Em(16, ocorrencia)
      .Em(18, u"000000000000100").Em(33, u"000000000000200").Em(48, u"000000000000300")
      .Em(63, u"000000000000400").Em(78, u"000000000123556").Em(93, u"000000000123000")
      .Em(108, u"000000000000500").Em(123, u"000000000000600").Em(138, u"12042024").Em(146, u"13042024");
}

// Column 8 tells the records apart: 1 opens the lot, 3 is a detail, 5 closes the lot and 9 closes
// the file. An empty list of details still gives the four framing lines. The bank given goes into
// the file header alone; the lot header and the trailers stay with 001.
TStringList Arquivo240(std::initializer_list<std::u16string> detalhes, const char16_t* banco = u"001") {
  TStringList l;
  l.Add(Header240(banco));
  l.Add(Linha(240).Em(1, u"001").Em(4, u"0001").Em(8, u"1").Em(9, u"T"));
  for (const std::u16string& d : detalhes) l.Add(d);
  l.Add(Linha(240).Em(1, u"001").Em(4, u"0001").Em(8, u"5"));
  l.Add(Linha(240).Em(1, u"001").Em(4, u"9999").Em(8, u"9"));
  return l;
}

TEST_F(Retorno, Cnab240SettlementAndRejection) {
  // The family has to be chosen before reading codes, because the same number can mean different
  // things in each: 17 is a settlement in CNAB 240 and unknown in CNAB 400.
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  TStringList arquivo = Arquivo240({
      // A U segment before any T belongs to no title.
      SegmentoU(u"00001", u"06"),
      SegmentoT(u"00002", u"06", u"12345670000000042   ", u"01"),
      SegmentoU(u"00003", u"06"),
      SegmentoT(u"00004", u"03", u"12345670000000043   ", u"A500  08  "),
  });
  BB().LerRetorno240(arquivo);

  // The file number and date come from the header, columns 158-163 and 144-151, not from any
  // detail.
  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);

  TZuvoTitulo& pago = Lido(0);
  // The field holds agreement and sequence together: 12345670000000042 loses the 7 digits of
  // 1234567 and leaves the 10 digits 0000000042.
  EXPECT_EQ(pago.NossoNumero(), u"0000000042");
  // Text fields come back with their blanks: 25 columns here and 15 for the document number below.
  // Code comparing them with the host's own values has to allow for the padding.
  EXPECT_EQ(pago.SeuNumero(), u"SEU-1" + std::u16string(20, u' '));
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-1" + std::u16string(10, u' '));
  // The wallet the file header carries, not FEBRABAN's kind of collection at T 58.
  EXPECT_EQ(pago.Carteira(), u"17");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06 – Liquidação");
  ASSERT_EQ(pago.MotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando()[0], u"01-Por saldo");
  // This is the occurrence code of columns 16-17, not the motive, which is 01 in this title.
  EXPECT_EQ(pago.CodigoLiquidacao(), u"06");
  // From here on the values come from the U segment, which is matched to its title by following
  // the T segment, not by any key of its own.
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(100));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(200));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(300));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(400));
  // What the payer paid, both; 93-107 (1230,00) is the net amount credited.
  EXPECT_EQ(pago.ValorPago(), Currency::FromCents(123556));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123556));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(500));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(600));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));

  // "A5" is the bank's letter motive; "00" is kept with its (empty) description.
  TZuvoTitulo& recusado = Lido(1);
  // This T has no U after it and still makes a title; the amounts and dates of a U are not needed
  // for one to exist.
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // Five pairs come out of "A500  08  ": A5, 00, blank, 08, blank. The blank ones are skipped
  // rather than ending the list, so 08 is still found after a gap and three remain.
  ASSERT_EQ(recusado.MotivoRejeicaoComando().Count(), 3);
  EXPECT_EQ(recusado.MotivoRejeicaoComando()[0], u"A5");
  // The text is the one number 105 gives in MotiveDescriptions: the letter form A5 shares an entry
  // with 100 + 5.
  EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando()[0], u"Registro Rejeitado – Título já Liquidado");
  EXPECT_EQ(recusado.MotivoRejeicaoComando()[1], u"00");
  EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando()[1], u"");
  EXPECT_EQ(recusado.DescricaoMotivoRejeicaoComando()[2], u"08-Nosso Número Inválido");
  // Reading must leave the bank's number length as it was, since the same object goes on to write
  // other titles.
  EXPECT_EQ(BB().TamanhoMaximoNossoNum(), 10);
}

TEST_F(Retorno, Cnab240SeventeenDigitNumberReadsBackWhole) {
  // Both numbers below start with this agreement, so the prefix alone cannot tell them apart; the
  // 17 filled digits mark the free form, while the other has 11 digits and then blanks.
  Cedente().SetConvenio(u"123456");
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  TStringList arquivo = Arquivo240({
      SegmentoT(u"00001", u"02", u"12345678901234567   ", u"00"),
      SegmentoT(u"00002", u"02", u"12345600042         ", u"11"),
  });
  BB().LerRetorno240(arquivo);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  TZuvoTitulo& livre = Lido(0);
  EXPECT_EQ(livre.NossoNumero(), u"12345678901234567");
  // It stays the free form afterwards: no digit, and its barcode carries it whole.
  EXPECT_EQ(BB().MontarCampoNossoNumero(livre), u"12345678901234567");
  // Index 19 is where the free field of a 44-digit barcode starts. Its 25 digits are filled
  // exactly: 6 of the agreement, 17 of the number and 2 more. A number shortened on reading would
  // break that sum.
  EXPECT_EQ(BB().MontarCodigoBarras(livre).substr(19), u"123456" u"12345678901234567" u"21");
  // The header's wallet 17: a six-digit agreement's own number has five digits.
  EXPECT_EQ(Lido(1).NossoNumero(), u"00042");
  EXPECT_EQ(Lido(0).DescricaoMotivoRejeicaoComando()[0], u"00-Por meio magnético");
  EXPECT_EQ(Lido(1).DescricaoMotivoRejeicaoComando()[0], u"11-Por via convencional");
}

TEST_F(Retorno, Cnab240RefusesAnotherBanksFileAndCanTakeTheBeneficiary) {
  boleto.SetNomeArqRetorno(u"ret.txt");
  TStringList outro = Arquivo240({}, u"237");
  try {
    BB().LerRetorno240(outro);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"ret.txtnão é um arquivo de retorno do Banco do Brasil");
  }

  // Without this flag the host's data would be expected to stand. The values set next are
  // deliberately different from the header's, so that the checks can pass by overwriting alone.
  boleto.SetLeCedenteRetorno(true);
  Cedente().SetConvenio(u"99");
  Cedente().SetAgencia(u"9999");
  TStringList arquivo = Arquivo240({});
  BB().LerRetorno240(arquivo);
  // Leading zeros are treated field by field: the agreement drops them (001234567 to 1234567) and
  // so does the branch (01234 to 1234), while the account keeps its full 12 columns.
  EXPECT_EQ(Cedente().Convenio(), u"1234567");
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(Cedente().Agencia(), u"1234");
  EXPECT_EQ(Cedente().Conta(), u"000012345678");
  EXPECT_EQ(Cedente().ContaDigito(), u"9");
}

// --- CNAB 400 ---------------------------------------------------------------------------------

std::u16string Header400(const char16_t* convenio6, const char16_t* convenio7 = u"") {
  // The agreement has two places: 41-46 for up to six digits and 150-156 for seven. With the
  // default empty text the second stays blank. The date has a two-digit year here, against four in
  // the CNAB 240 header.
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA").Em(27, u"1234").Em(31, u"5").Em(32, u"12345678").Em(40, u"9")
      .Em(41, convenio6).Em(47, u"EMPRESA DO ARQUIVO").Em(77, u"001BANCO DO BRASIL").Em(95, u"200324")
      .Em(101, u"0000042").Em(150, convenio7).Em(395, u"000001");
}

// The defaults describe a settled title of wallet 18 under a six-digit agreement, and each test
// names just what differs. Designated initializers must follow the order of declaration, so
// reordering these fields breaks the tests that use them.
struct Detalhe400 {
  bool sete = false;  // the layout of 7-digit agreements
  // Independent of the layout flag: a line of type 1 can also use the seven-digit columns, and one
  // test below relies on it.
  const char16_t* tipo = u"1";
  const char16_t* nossoNumero = u"12345600042";  // 63-73 (type 1) or 64-80 (type 7)
  const char16_t* motivo = u"00";                // 81-82 (type 1) or 87-88 (type 7)
  const char16_t* carteira = u"18";
  const char16_t* ocorrencia = u"06";
};

// Three fields move with the layout: the title's own number starts at 38 or 39, the bank's number
// at 63 or 64, the motive at 81 or 87. From 107 on both layouts share their columns. Amounts are
// in cents, 13 digits wide except the 7 of the collection cost at 182.
std::u16string Detalhe(const Detalhe400& d) {
  const bool sete = d.sete;
  return Linha(400)
      .Em(1, d.tipo).Em(2, u"02").Em(4, u"11222333000181").Em(18, u"1234").Em(22, u"5").Em(23, u"12345678")
      .Em(31, u"9").Em(sete ? 39 : 38, u"SEU-1").Em(sete ? 64 : 63, d.nossoNumero).Em(sete ? 87 : 81, d.motivo)
      .Em(107, d.carteira).Em(109, d.ocorrencia).Em(111, u"120424").Em(117, u"DOC-1").Em(147, u"100424")
      .Em(153, u"0000000123456").Em(176, u"130424").Em(182, u"0000250").Em(189, u"0000000000500")
      .Em(215, u"0000000000400").Em(228, u"0000000000300").Em(241, u"0000000000200")
      .Em(254, u"0000000123000").Em(267, u"0000000000100").Em(280, u"0000000000600").Em(395, u"000002");
}

// Unlike CNAB 240 there are no lots, just header, details and trailer. The header arrives ready
// made, so a test can pass a line that Header400 would not build.
TStringList Arquivo400(const std::u16string& header, std::initializer_list<Detalhe400> detalhes) {
  TStringList l;
  l.Add(header);
  for (const Detalhe400& d : detalhes) l.Add(Detalhe(d));
  l.Add(Linha(400).Em(1, u"9"));
  return l;
}

TEST_F(Retorno, Cnab400SixDigitAgreement) {
  Cedente().SetConvenio(u"123456");
  // One file mixes four cases, each changing a field or two: a settlement, an entry in another
  // wallet, a refusal with its motive and a changed payer name. The wallet is taken from each
  // detail, so the length of the number can change from one line to the next.
  TStringList arquivo = Arquivo400(Header400(u"123456"), {
      {.motivo = u"01"},
      {.nossoNumero = u"12345600043", .carteira = u"11", .ocorrencia = u"02"},
      {.motivo = u"80", .ocorrencia = u"03"},
      {.ocorrencia = u"21"},
  });
  BB().LerRetorno400(arquivo);
  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);

  TZuvoTitulo& pago = Lido(0);
  EXPECT_EQ(pago.SeuNumero(), u"SEU-1" + std::u16string(20, u' '));
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-1     ");
  EXPECT_EQ(pago.Carteira(), u"18");
  // Wallet 18 takes the 5-digit sequence.
  EXPECT_EQ(pago.NossoNumero(), u"00042");
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  // This reader gives the occurrence code without its leading zero, while the CNAB 240 and
  // seven-digit readers give two digits, such as 06 and 05. Code comparing these values has to
  // accept both forms.
  EXPECT_EQ(pago.CodigoLiquidacao(), u"6");
  EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), u"06-Liquidação Normal");
  EXPECT_EQ(pago.DescricaoMotivoRejeicaoComando()[0], u"01-Liquidação normal");
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(500));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(400));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(300));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(200));
  // Here the received amount is the one of columns 254-266, 1230,00. In CNAB 240 the same property
  // carries what the payer paid, so the two families cannot be compared directly.
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(100));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(600));

  // Wallet 11 allows 11 digits: the bank's full number.
  EXPECT_EQ(Lido(1).NossoNumero(), u"12345600043");
  EXPECT_EQ(Lido(1).OcorrenciaOriginal().Descricao(), u"02-Confirmação de Entrada de Título");
  EXPECT_EQ(Lido(2).DescricaoMotivoRejeicaoComando()[0], u"80-Nosso número inválido");
  EXPECT_EQ(Lido(3).OcorrenciaOriginal().Tipo(), toRetornoRecebimentoInstrucaoAlterarNomeSacado);
  // Sequences of 5 and 11 digits were both handled above, yet the length reported afterwards is
  // still 10: what one detail needs must not stay behind in the bank object.
  EXPECT_EQ(BB().TamanhoMaximoNossoNum(), 10);
}

TEST_F(Retorno, Cnab400FourDigitAgreementKeepsTheWholeSequence) {
  // Agreement (4) and sequence (7) share columns 63-73.
  Cedente().SetConvenio(u"1234");
  TStringList arquivo = Arquivo400(Header400(u"001234"), {{.nossoNumero = u"12341234567", .carteira = u"17"}});
  BB().LerRetorno400(arquivo);
  // Four digits of agreement leave seven: 1234 and then 1234567. Taking five digits, as for a
  // six-digit agreement, would leave 34567 and point to another title.
  EXPECT_EQ(Lido(0).NossoNumero(), u"1234567");
}

TEST_F(Retorno, Cnab400NonNumericMotiveStopsTheSixDigitReader) {
  Cedente().SetConvenio(u"123456");
  // In the six-digit layout the motive is converted to a number, so letters raise an error that
  // names the columns and leaves the reader. The seven-digit layout keeps such a code as text
  // instead, as the next test shows.
  TStringList arquivo = Arquivo400(Header400(u"123456"), {{.motivo = u"AB", .ocorrencia = u"03"}});
  try {
    BB().LerRetorno400(arquivo);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Posições 81 a 82: 'AB' is not a valid integer value");
  }
}

TEST_F(Retorno, Cnab400SevenDigitAgreementFromTheHeader) {
  // The beneficiary starts with a six-digit agreement and the header brings a seven-digit one in
  // 150-156, with zeros in 41-46. The details are in the seven-digit columns, so the header's
  // agreement has to decide how they are read; the old one would look for every number one column
  // too early.
  boleto.SetLeCedenteRetorno(true);
  Cedente().SetConvenio(u"123456");
  TStringList arquivo = Arquivo400(Header400(u"000000", u"1234567"), {
      {.sete = true, .tipo = u"7", .nossoNumero = u"12345670000000042", .motivo = u"09", .carteira = u"17",
       .ocorrencia = u"05"},
      {.sete = true, .tipo = u"1", .nossoNumero = u"12345670000000043", .motivo = u"XY", .carteira = u"17",
       .ocorrencia = u"02"},
  });
  BB().LerRetorno400(arquivo);
  // The header carries the agreement; the beneficiary code, which no record carries, stays.
  EXPECT_EQ(Cedente().Convenio(), u"1234567");
  EXPECT_EQ(Cedente().CodigoCedente(), u"");
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(Lido(0).NossoNumero(), u"0000000042");
  // Two digits, taken from the occurrence 05 and not from the motive 09 beside it.
  EXPECT_EQ(Lido(0).CodigoLiquidacao(), u"05");
  EXPECT_EQ(Lido(0).OcorrenciaOriginal().Tipo(), toRetornoLiquidadoSemRegistro);
  EXPECT_EQ(Lido(0).DescricaoMotivoRejeicaoComando()[0], u"09-Liquidação em cartório");
  // Type "1" lines are read as well; a motive that is not a number keeps its code, without the
  // words of any other.
  EXPECT_EQ(Lido(1).SeuNumero(), u"SEU-1" + std::u16string(20, u' '));
  EXPECT_EQ(Lido(1).NossoNumero(), u"0000000043");
  EXPECT_EQ(Lido(1).MotivoRejeicaoComando()[0], u"XY");
  EXPECT_EQ(Lido(1).DescricaoMotivoRejeicaoComando()[0], u"");
}

TEST_F(Retorno, Cnab400RefusesAnotherBanksFile) {
  boleto.SetNomeArqRetorno(u"C:\\ret\\cb.ret");
  Cedente().SetConvenio(u"123456");
  // A header with nothing but the record start and the bank number at 77, enough for the reader to
  // recognise a return file of another bank and stop.
  TStringList arquivo = Arquivo400(Linha(400).Em(1, u"02RETORNO").Em(77, u"237"), {});
  try {
    BB().LerRetorno400(arquivo);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"C:\\ret\\cb.retnão é um arquivo de retorno do Banco do Brasil");
  }
}

// --- Untrusted input ----------------------------------------------------------------------------

// Cut or scrambled lines end in a clear error or in titles, never in undefined behaviour.
TEST_F(Retorno, DamagedFilesFailCleanly) {
  Cedente().SetConvenio(u"123456");
  const TStringList bom240 = Arquivo240({SegmentoT(u"00001", u"06", u"12345678901234567   ", u"A1"),
                                         SegmentoU(u"00002", u"06")});
  const TStringList bom400 = Arquivo400(Header400(u"123456"), {{.motivo = u"01"}, {.ocorrencia = u"03"}});
  // A fixed seed makes every run damage the same positions with the same characters, so a failure
  // can be reproduced.
  uint32_t semente = 12345;
  auto aleatorio = [&semente] {
    // Unsigned arithmetic wraps modulo 2^32, which is defined. The upper half is returned because
    // the low bits of such a generator repeat after short cycles.
    semente = semente * 1103515245u + 12345u;
    return semente >> 16;
  };
  for (const TStringList* bom : {&bom240, &bom400}) {
    boleto.SetLayoutRemessa(bom == &bom240 ? TZuvoLayoutRemessa::c240 : TZuvoLayoutRemessa::c400);
    // Each line is damaged in turn, on a fresh copy, so a failure comes from one bad line among
    // good ones. With 6 and 4 lines and 12 variants that makes 120 files.
    for (int linha = 0; linha < bom->Count(); ++linha) {
      for (int variante = 0; variante < 12; ++variante) {
        TStringList arquivo = *bom;
        std::u16string& l = arquivo[linha];
        if (variante < 6) {
          // Variants 0 to 5 keep 0, 47, 94, 141, 188 and 235 characters, which covers an empty
          // line, cuts inside fields and, for CNAB 240, a line just 5 characters short.
          l = l.substr(0, std::min(l.size(), static_cast<size_t>(variante * 47)));
        } else {
          // Twenty draws put printable ASCII, codes 32 to 126, at random positions, so letters
          // land where digits are expected while the length stays right. The remainder needs a
          // non-empty line, which the fresh copy provides.
          for (int k = 0; k < 20; ++k) l[aleatorio() % l.size()] = static_cast<char16_t>(u' ' + aleatorio() % 95);
        }
        // Both outcomes pass, titles or an Exception. Anything else thrown, such as
        // std::out_of_range from a cut line, is not caught here and fails the test.
        try {
          if (bom == &bom240)
            BB().LerRetorno240(arquivo);
          else
            BB().LerRetorno400(arquivo);
        } catch (const Exception&) {
        }
      }
    }
  }
  // With no line at all there is no header to check, and both readers must refuse rather than
  // report an empty file as read.
  TStringList vazio;
  EXPECT_THROW(BB().LerRetorno240(vazio), Exception);
  EXPECT_THROW(BB().LerRetorno400(vazio), Exception);
}

// --- Code tables ------------------------------------------------------------------------------

TEST_F(AmbienteBrasil, EveryReturnCodeOfEitherFamilyComesBackFromItsKind) {
  for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    boleto.SetLayoutRemessa(familia);
    // Going from code to kind and back must return the same code, which also proves that no two
    // known codes of a family share a kind: in CNAB 400, 5 gives toRetornoLiquidadoSemRegistro and
    // that gives 05 again.
    for (int codigo = 1; codigo <= 99; ++codigo) {
      const TZuvoTipoOcorrencia tipo = BB().CodOcorrenciaToTipo(codigo);
      // Unknown codes all fall into this kind, so the original number is lost and the way back
      // cannot be checked.
      if (tipo == toRetornoOutrasOcorrencias) continue;
      EXPECT_EQ(BB().TipoOcorrenciaToCod(tipo), IntToStrZero(codigo, 2)) << codigo;
      // The descriptions start with their own two-digit code, so a text attached to the wrong row
      // shows up here.
      EXPECT_EQ(Copy(BB().TipoOcorrenciaToDescricao(tipo), 1, 2), IntToStrZero(codigo, 2)) << codigo;
    }
  }
}

TEST_F(AmbienteBrasil, CodesThatDifferBetweenTheFamilies) {
  struct {
    TZuvoLayoutRemessa familia;
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
  } casos[] = {
      {TZuvoLayoutRemessa::c240, 17, toRetornoLiquidadoSemRegistro,
       u"17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {TZuvoLayoutRemessa::c400, 5, toRetornoLiquidadoSemRegistro, u"05-Liquidado sem registro"},
      {TZuvoLayoutRemessa::c240, 23, toRetornoEntradaEmCartorio, u"23 – Remessa a Cartório (Aponte em Cartório)"},
      {TZuvoLayoutRemessa::c400, 23, toRetornoEncaminhadoACartorio, u"23-Indicação de encaminhamento a cartório"},
      {TZuvoLayoutRemessa::c400, 21, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"21-Alteração do Nome do Sacado"},
      {TZuvoLayoutRemessa::c400, 46, toRetornoChequePendenteCompensacao,
       u"46-Título pago com cheque, aguardando compensação"},
      {TZuvoLayoutRemessa::c400, 42, toRetornoDadosAlterados, u"42-Alteração do número do documento do sacado (CNPJ/CPF)"},
      // Neither manual lists a negative listing, nor the CNAB 400 one a 17.
      {TZuvoLayoutRemessa::c240, 85, toRetornoOutrasOcorrencias, u"02 – Entrada confirmada"},
      {TZuvoLayoutRemessa::c400, 17, toRetornoOutrasOcorrencias, u"02-Confirmação de Entrada de Título"},
      {TZuvoLayoutRemessa::c400, 99, toRetornoOutrasOcorrencias, u"02-Confirmação de Entrada de Título"},
  };
  // The description is looked up by kind, not by number. An unknown code such as 85 therefore
  // comes out with the text of 02, and a caller who needs the real number has to keep it.
  for (const auto& c : casos) {
    boleto.SetLayoutRemessa(c.familia);
    EXPECT_EQ(BB().CodOcorrenciaToTipo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(BB().TipoOcorrenciaToDescricao(c.tipo), c.descricao) << c.codigo;
  }
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  // Several kinds may be written with one code though reading gives back just one: 21 is read as
  // toRetornoRecebimentoInstrucaoAlterarNomeSacado, yet toRetornoNomeSacadoAlterado is also
  // written as 21. The same holds for 46.
  EXPECT_EQ(BB().TipoOcorrenciaToCod(toRetornoNomeSacadoAlterado), u"21");
  EXPECT_EQ(BB().TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), u"46");
  // This kind yields 02, the code of a confirmed entry, so a 02 obtained from a kind does not
  // prove that the entry was confirmed.
  EXPECT_EQ(BB().TipoOcorrenciaToCod(toRetornoRetiradoDeCartorio), u"02");
}

TEST_F(AmbienteBrasil, MotiveDescriptions) {
  // A motive has no meaning alone: family and kind choose the table. Motive 1 is "Por saldo" for a
  // CNAB 240 settlement, an invalid bank code for a refusal there, and "Liquidação normal" for a
  // CNAB 400 settlement.
  struct {
    TZuvoLayoutRemessa familia;
    TZuvoTipoOcorrencia tipo;
    // Values above 100 stand for the letter motives, 105 for A5. A number the table lacks gives,
    // depending on the kind, an empty text or "Outros Motivos" after the number, so callers have
    // to handle both.
    int motivo;
    const char16_t* descricao;
  } casos[] = {
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 105, u"Registro Rejeitado – Título já Liquidado"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 1, u"01-Código do Banco Inválido"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 88, u"88-e-mail Lido"},
      {TZuvoLayoutRemessa::c240, toRetornoLiquidado, 13, u"13-Decurso prazo - banco"},
      {TZuvoLayoutRemessa::c240, toRetornoLiquidado, 50, u""},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroConfirmado, 50, u"50 - Outros Motivos"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroConfirmado, 0, u"00-Por meio magnético"},
      // The second table wins where it knows the motive.
      {TZuvoLayoutRemessa::c240, toRetornoBaixaAutomatica, 14, u"14-Protestado"},
      {TZuvoLayoutRemessa::c240, toRetornoBaixaAutomatica, 1, u"01-Por saldo"},
      {TZuvoLayoutRemessa::c240, toRetornoBaixaSolicitada, 90, u"90-Baixa automática"},
      {TZuvoLayoutRemessa::c240, toRetornoBaixaSolicitada, 5, u"05 - Outros Motivos"},
      {TZuvoLayoutRemessa::c240, toRetornoExclusaoNegativacao, 15, u"09-Exclusão negativação recusada - motivos diversos"},
      {TZuvoLayoutRemessa::c240, toRetornoInclusaoNegativacao, 1, u"01-Negativação aceita no BB"},
      {TZuvoLayoutRemessa::c240, toRetornoDebitoTarifas, 20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidado, 5, u"05-Liquidação de título sem registro (carteira 7 tipo 4)"},
      {TZuvoLayoutRemessa::c400, toRetornoComandoRecusado, 99, u"99-Outros motivos"},
      {TZuvoLayoutRemessa::c400, toRetornoComandoRecusado, 78, u""},
      {TZuvoLayoutRemessa::c400, toRetornoTituloPagoEmCheque, 52, u"52-Reembolso de título vendor ou descontado"},
      {TZuvoLayoutRemessa::c400, toRetornoBaixaSolicitada, 14, u""},
      {TZuvoLayoutRemessa::c400, toRetornoVencimentoAlterado, 14, u"14 - Outros Motivos"},
      // The remaining rows the bank's manual quotes.
      {TZuvoLayoutRemessa::c240, toRetornoLiquidado, 1, u"01-Por saldo"},
      {TZuvoLayoutRemessa::c240, toRetornoLiquidado, 30, u"30-Liquidação no Guichê de Caixa em cheque"},
      {TZuvoLayoutRemessa::c240, toRetornoLiquidadoSemRegistro, 99, u"99-Liquidado por agendamento"},
      {TZuvoLayoutRemessa::c240, toRetornoConfirmacaoPedidoExclNegativacao, 1, u"01-Exclusão cancelada"},
      {TZuvoLayoutRemessa::c240, toRetornoConfirmacaoRecebPedidoNegativacao, 15,
       u"15-Negativação recusada - motivos diversos"},
      {TZuvoLayoutRemessa::c240, toRetornoDebitoTarifas, 1, u"01-Tarifa de Extrato de Posição"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 99,
       u"99-Rejeição da alteração do número do título dado pelo Beneficiário"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 101, u"Rejeição da alteração do número controle do participante"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 102, u"Rejeição da alteração dos dados do Pagador"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 103, u"Rejeição da alteração dos dados do Sacador/avalista"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 104, u"Pagador DDA"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 106, u"Código do Convenente Inválido ou Encerrado"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 107, u"Título já se encontra na situação Pretendida"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 108, u"Valor do Abatimento inválido para cancelamento"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroRecusado, 109, u"Não autoriza pagamento parcial"},
      {TZuvoLayoutRemessa::c240, toRetornoDebitoEmConta, 0, u"00-Solicitada pelo cliente"},
      {TZuvoLayoutRemessa::c240, toRetornoBaixaSolicitada, 15, u"15-Título Excluído"},
      {TZuvoLayoutRemessa::c240, toRetornoRegistroConfirmado, 11, u"11-Por via convencional"},
      {TZuvoLayoutRemessa::c400, toRetornoLiquidadoPorConta, 1, u"01-Liquidação normal"},
      {TZuvoLayoutRemessa::c400, toRetornoChequePendenteCompensacao, 9, u"09-Liquidação em cartório"},
      {TZuvoLayoutRemessa::c400, toRetornoComandoRecusado, 1, u"01-Identificação inválida"},
      {TZuvoLayoutRemessa::c400, toRetornoComandoRecusado, 80, u"80-Nosso número inválido"},
      {TZuvoLayoutRemessa::c400, toRetornoTipoCobrancaAlterado, 0,
       u"00-Transferência de título de cobrança simples para descontada ou vice-versa"},
  };
  for (const auto& c : casos) {
    boleto.SetLayoutRemessa(c.familia);
    EXPECT_EQ(BB().CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.descricao) << c.motivo;
  }
}

TEST_F(AmbienteBrasil, RemittanceCodes) {
  // Reading is not one to one: 99 gives toRemessaRegistrar just as 1 does, so a caller cannot tell
  // an unlisted command from a real registration by the kind.
  const std::pair<int, TZuvoTipoOcorrencia> casos[] = {
      {2, toRemessaBaixar},          {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento}, {6, toRemessaAlterarVencimento},
      {7, toRemessaAlterarControleParticipante}, {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},       {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaDispensarJuros}, {12, toRemessaAlterarNomeEnderecoSacado},
      {31, toRemessaOutrasOcorrencias}, {32, toRemessaCancelarDesconto},
      {40, toRemessaAlterarModalidade}, {1, toRemessaRegistrar}, {99, toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : casos) EXPECT_EQ(BB().CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
  // The way back pads to two digits, 2 to 02, the width of the command field in the record.
  EXPECT_EQ(BB().TipoOcorrenciaToCodRemessa(toRemessaBaixar), u"02");
}

}  // namespace
}  // namespace tavro::teste_bb
