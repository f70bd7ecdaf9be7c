// Uniprime as a host reaches it: BOL_Banco cannot choose it, so every test starts on another bank
// and reads a CNAB 400 return file of bank 099 with LeCedenteRetorno on, which selects the layout
// for the rest of the test. Nosso-número digit and barcode against hand-computed values and the
// FEBRABAN checks; the CNAB 400 remittance compared whole; both return families read back through
// the exports; both sets of return codes row by row.

#include <chrono>
#include <filesystem>
#include <map>
#include <span>

#include "banks/Uniprime.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_uniprime {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// Positions are 1-based as in a layout manual, so later tests that patch this string use one less:
// the credit date at 380 is replaced at index 379. The company code at 27-46 is the fixture's
// "7654" zero-filled to 20 digits; a different number there makes the reader refuse the file.
// Dates are two digits each of day, month and year.
std::u16string Cabecalho400(const char16_t* banco = u"099") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000007654").Em(47, u"EMPRESA DO ARQUIVO")
      .Em(77, banco).Em(80, u"UNIPRIME").Em(95, u"140324").Em(109, u"00042").Em(380, u"150324");
}

// A detail with a distinct value in every field the reader takes.
std::u16string Detalhe400(const char16_t* ocorrencia, const char16_t* motivos,
                          const char16_t* nossoNumero = u"00000000123") {
  // Agency 1234, account 0012345 and digit 6 repeat the fixture's beneficiary, because the reader
  // compares them and refuses a mismatch. Amounts are 13 digits in cents, so 0000000012345 reads
  // as 123,45. The repeated digits 111 to 777 show which field an amount came from: a reader that
  // swaps 228 and 215 would put 3,33 where 4,44 is expected.
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"009").Em(26, u"1234").Em(30, u"0012345")
      .Em(37, u"6").Em(38, u"SEU-NUMERO-1").Em(71, nossoNumero).Em(109, ocorrencia).Em(111, u"120324")
      .Em(117, u"DOC-1").Em(147, u"100424").Em(153, u"0000000012345").Em(176, u"0000000000111")
      .Em(189, u"0000000000222").Em(215, u"0000000000333").Em(228, u"0000000000444").Em(241, u"0000000000555")
      .Em(254, u"0000000012000").Em(267, u"0000000000666").Em(280, u"0000000000777").Em(295, u"A")
      .Em(296, u"130324").Em(319, motivos);
}

// Default document 11222333000181 has to be the beneficiary's own, since the CNAB 240 reader
// checks it. The "2" at 18 goes with a CNPJ; the test that sends a CPF changes it to "1". Unlike
// the CNAB 400 header, dates here carry a four-digit year.
std::u16string Cabecalho240(const char16_t* banco = u"099", const char16_t* documento = u"11222333000181") {
  return Linha(240).Em(1, banco).Em(4, u"0000").Em(8, u"0").Em(18, u"2").Em(19, documento).Em(33, u"CONVENIO-77")
      .Em(73, u"EMPRESA DO ARQUIVO").Em(143, u"2").Em(144, u"14032024").Em(158, u"000042");
}

// Segment T opens a title: identification, due date, face value, tariff and reasons. Amounts have
// 15 digits in cents. Everything about the payment comes from the segment U that follows, so a T
// without its U leaves the amount received at zero.
std::u16string SegmentoT(const char16_t* ocorrencia, const char16_t* motivos, const char16_t* vencimento = u"10042024") {
  return Linha(240).Em(1, u"099").Em(8, u"3").Em(14, u"T").Em(16, ocorrencia).Em(38, u"12345678901").Em(58, u"1")
      .Em(59, u"DOC-240").Em(74, vencimento).Em(82, u"000000000012345").Em(106, u"SEU-240")
      .Em(199, u"000000000000111").Em(214, motivos);
}

// Carries the same amounts as the CNAB 400 detail, at other positions and in another order, so
// that both families must give the same title: 12000 received, 666 interest, 555 discount, 444
// rebate, 333 IOF, 222 other expenses and 777 other credits. 138 is the occurrence date and 146
// the credit date.
std::u16string SegmentoU(const char16_t* segmento = u"U") {
  return Linha(240).Em(1, u"099").Em(8, u"3").Em(14, segmento).Em(18, u"000000000000666").Em(33, u"000000000000555")
      .Em(48, u"000000000000444").Em(63, u"000000000000333").Em(78, u"000000000012000").Em(108, u"000000000000222")
      .Em(123, u"000000000000777").Em(138, u"12032024").Em(146, u"13032024");
}

// Holds the state every test starts from: the Uniprime layout selected, reading of the beneficiary
// from the file switched off again, and a beneficiary whose agency, account and code agree with
// the record builders above.
class ExportsUniprime : public teste_inter::ExportsBancoDigital {
 protected:
  // EXPECT and not ASSERT, because the fatal macros return from the function and cannot be used in
  // a constructor. A failed setup is therefore reported while the test body still runs.
  ExportsUniprime() {
    // Must come first: the selection happens while this header is read. The option is turned off
    // right afterwards, so that later return files are checked against the beneficiary instead of
    // replacing it.
    SelecionaPeloRetorno(Cabecalho400());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobUniprime);
    opcoes.LeCedenteRetorno = "False";
    EXPECT_EQ(DefineBoleto(), u"OK");
    // These values are tied to the builders: 1234, 0012345 and 6 stand at 26-37 of the CNAB 400
    // detail, and 7654 in the header. Changing one side alone makes the return tests fail with a
    // mismatch message.
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "0012345";
    beneficiario.ContaDigito = "6";
    beneficiario.CodigoCedente = "7654";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // Gives direct access to the layout, past the checks the exports and the driver make first. The
  // cast is not checked at run time, so it is valid only while Uniprime is the selected bank,
  // which the constructor establishes.
  TZuvoUniprime& Layout() { return static_cast<TZuvoUniprime&>(Boleto().Banco().BancoClass()); }
  // Returns a reference into the live list, zero-based in the order titles were added or read, so
  // changes made through it reach the next remittance.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Identity, nosso número, barcode and printed fields -------------------------------------------

TEST_F(ExportsUniprime, DigitBarcodeAndPrintedFieldsThroughTheExports) {
  EXPECT_EQ(Boleto().Banco().Numero(), 99);
  EXPECT_EQ(Boleto().Banco().Digito(), 10);
  EXPECT_EQ(Boleto().Banco().Nome(), u"Uniprime");
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 11);
  // The digit is 11 minus the remainder of the sum divided by 11, with two exceptions: remainder 1
  // would give 10 and prints P, and remainder 0 prints 0. Weights run from the right, so the 9 of
  // "09" gets weight 7 and adds 63. For "2" the sum is 63 + 2 x 2 = 67, remainder 1, P; for "3" it
  // is 63 + 3 x 2 = 69, remainder 3, digit 8.
  struct Caso {
    const char* nossoNumero;
    const char16_t* impresso;  // digit by hand over "09" + the eleven digits, weights 2 to 7
  } casos[] = {
      {"2", u"09/00000000002-P"},   // the worked example: sum 67, remainder 1
      {"1", u"09/00000000001-1"},   // sum 65, remainder 10
      {"10", u"09/00000000010-0"},  // sum 66, remainder 0
      {"3", u"09/00000000003-8"},   // sum 69, remainder 3
  };
  // Titles pile up over the loop and the export reads the last one, so each pass sees its own. The
  // checks after the loop rely on this: title 0 is the "2" case and title 1 the "1" case.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    // Host amounts are integers with four decimals: 12345600 is R$ 1.234,56, which the barcode
    // check below receives as 123456 cents.
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // Stops here on a refusal, since the fields indexed below would not exist. The first field is
    // printed because it starts with OK on success and says why otherwise.
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // Skips the "09/" prefix; the eleven digits are then cut off before the hyphen, as the free
    // field has no room for the check digit.
    const std::u16string nossoNumero = c.impresso + 3;
    // The expected text is the 25-digit free field: agency (4), wallet (2), nosso número (11),
    // account (7) and a fixed 0. Agency and account go in without their digits, which appear only
    // in the printed form below.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"099", 123456, 2024y / April / 10),
              u"1234" u"09" + nossoNumero.substr(0, 11) + u"0012345" u"0");
    EXPECT_EQ(d[7], u"1234-5/0012345-6");
    EXPECT_EQ(d[8], c.impresso);
  }
  // Without a wallet the free field would be two digits short: no barcode rather than a shifted
  // one, and the host's title answers why.
  Titulo(0).SetCarteira(u"");
  // The failure stays with the title that lacks the wallet: title 1 still answers with a barcode
  // of bank 099.
  EXPECT_FALSE(Dados(0)[0].starts_with(u"OK"));
  EXPECT_EQ(Dados(1)[5].substr(0, 3), u"099");
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsUniprime, Cnab400RemittanceWholeFile) {
  // The first title keeps the host defaults and shows the empty form of the optional fields; the
  // second fills them. Having both in one file also fixes the record sequence across titles.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "2";
  completo.Carteira = "9";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "REC";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  completo.DataMoraJuros = completo.DataMulta = "11/04/2024";
  // All these figures have four decimals, the percentage included: 2505000 is 250,50, 1500 is
  // 0,15, 12300 is 1,23, 5000 is 0,50, and 25000 is a fine of 2,5 %.
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  // Fifteen days after the due date of 10/04; the record carries that count of days and not the
  // date.
  completo.DataProtesto = "25/04/2024";
  completo.PercentualMulta = 25000;
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  // One line fits in the detail itself and the other two need a record of type 2. The first title
  // has no message and gets no such record.
  completo.Mensagem = "Primeira linha da mensagem\nSegunda linha\nTerceira linha";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  // Set directly on the title after the export has created it. The kind chosen here makes the
  // record an instruction, code 20 at 109-110, instead of the registration 01 of the first title.
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorTitulo);
  t2.SetSeuNumero(u"seu-2");
  t2.SetValorDescontoAntDia(Currency::FromCents(250));
  t2.SetValorIOF(Currency::FromCents(33));
  t2.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBancoEmail);

  // The argument is the file number, expected as 0000008 at 111-117 of the header.
  ASSERT_EQ(GerarRemessa(8), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "remessa.txt");
  // Five records: header, first detail, second detail, its message record and trailer. The lines
  // below are indexed, so a wrong count has to stop the test.
  ASSERT_EQ(l.size(), 5u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);

  // The ranges follow one another from 1 to 400 without a gap, so the comparison covers blanks and
  // zero filling too. When a field moves, its neighbours must be adjusted so that the ranges still
  // join.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000000007654")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"099").A(80, 94, u"UNIPRIME")(95, 100, u"150324")
                      .Brancos(101, 108)(109, 110, u"MX")(111, 117, u"0000008").Brancos(118, 394)(
                      395, 400, u"000001").Texto());

  // Builds positions 1 to 37, which both details share. The four-digit agency is zero-filled to
  // the five positions 25-29, and the wallet to three.
  auto abre = [](const char16_t* carteira) {
    Registro r;
    r(1, 1, u"1").Brancos(2, 20)(21, 21, u"0")(22, 24, carteira)(25, 29, u"01234")(30, 36, u"0012345")(37, 37, u"6");
    return r;
  };
  // "0900000000001": sum 65, remainder 10, digit 1 (by hand).
  EXPECT_EQ(l[1], abre(u"009").Brancos(38, 62)(63, 65, u"000")(66, 66, u"0")(67, 70, u"0000")(71, 81, u"00000000001")(
                      82, 82, u"1").Zeros(83, 92)(93, 93, u"2").Brancos(94, 94).Brancos(95, 104).Brancos(105, 105)(
                      106, 106, u"2").Brancos(107, 108)(109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100324")(
                      127, 139, u"0000000010000").Zeros(140, 147)(148, 149, u"01")(150, 150, u"N")(
                      151, 156, u"010324")(157, 160, u"0000").Zeros(161, 173)(174, 179, u"050324").Zeros(180, 192)
                      .Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                      .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10 CENTRO SAO PAULO SP").Brancos(315, 326)(
                      327, 334, u"01310100").Brancos(335, 394)(395, 400, u"000002").Texto());
  // The fine is 2 followed by 0250, that is 2,50 %. At 157-160, 0615 is instruction 06 with 15
  // days, counted from the due date 10/04 to the protest date 25/04. 83-92 holds the early-payment
  // discount of 2,50 per day. Text is upper-cased, and the CEP loses its hyphen.
  EXPECT_EQ(l[2], abre(u"009").A(38, 62, u"SEU-2")(63, 65, u"000")(66, 66, u"2")(67, 70, u"0250")(
                      71, 81, u"00000000002")(82, 82, u"P")(83, 92, u"0000000250")(93, 93, u"1").Brancos(94, 94)
                      .Brancos(95, 104).Brancos(105, 105)(106, 106, u"2").Brancos(107, 108)(109, 110, u"20")
                      .A(111, 120, u"DOC-2")(121, 126, u"100424")(127, 139, u"0000000025050").Zeros(140, 147)(
                      148, 149, u"05")(150, 150, u"N")(151, 156, u"020324")(157, 160, u"0615")(
                      161, 173, u"0000000000015")(174, 179, u"050424")(180, 192, u"0000000000123")(
                      193, 205, u"0000000000033")(206, 218, u"0000000000050")(219, 220, u"02")(
                      221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA")
                      .A(275, 314, u"AV BRASIL 500 JARDIM RIO RJ").Brancos(315, 326)(327, 334, u"20040020")
                      .A(335, 394, u"PRIMEIRA LINHA DA MENSAGEM")(395, 400, u"000003").Texto());
  // The message record repeats wallet, agency, account, nosso número and digit at 367-394, which
  // ties it to the detail before it. It has its own sequence number, so the trailer becomes 5 and
  // not 4.
  EXPECT_EQ(l[3], Registro()(1, 1, u"2").A(2, 81, u"SEGUNDA LINHA").A(82, 161, u"TERCEIRA LINHA").Brancos(162, 241)
                      .Brancos(242, 321).Zeros(322, 359).Brancos(360, 366)(367, 369, u"009")(370, 374, u"01234")(
                      375, 381, u"0012345")(382, 382, u"6")(383, 393, u"00000000002")(394, 394, u"P")(
                      395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());
}

TEST_F(ExportsUniprime, RemittanceFieldRulesAndRefusals) {
  Host::Titulo t;
  t.NossoNumero = "0";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  TZuvoTitulo& titulo = Titulo(0);
  TStringList lista;
  // Writes one detail straight from the layout, so field rules can be tried without the checks a
  // whole remittance makes first. The list is cleared on each call; without that, index 0 would
  // keep returning the first record ever written.
  auto detalhe = [&]() {
    lista.Clear();
    Layout().GerarRegistroTransacao400(titulo, lista);
    return lista[0];
  };

  // The bank numbers the titles it issues: zeros and digit 0; reissuing keeps the digit
  // ("0900000000000": sum 63, remainder 8).
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  // The title's number is 0, so the eleven digits are zeros in both cases and only position 82
  // tells them apart: 0 when the bank numbers the title, and the computed 11 - 8 = 3 when it
  // reissues.
  EXPECT_EQ(Cortado(detalhe(), 71, 82), u"000000000000");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoReemite);
  EXPECT_EQ(Cortado(detalhe(), 71, 82), u"000000000003");
  // Back to issue by the client, so that the checks below run on ordinary numbering.
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);

  // An agency typed with its digit run together is refused, not written as another agency.
  Boleto().Cedente().SetAgencia(u"0012-3");
  // ADD_FAILURE is reached only if the call returns, so a writer that silently accepts the agency
  // fails the test as surely as one with a different message.
  try {
    detalhe();
    ADD_FAILURE() << "agency 0012-3 written";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Agência: o valor 0012-3 não é só de dígitos e não pode ser gravado nas posições 25 a 29 do registro");
  }
  // Needed before the next call of the lambda, which would otherwise stop at the agency again.
  Boleto().Cedente().SetAgencia(u"1234");

  // "Outros", "outros" and the code "99" itself all lead to 99, while other unknown text such as
  // "OU" is refused below.
  for (const auto& [especie, codigo] : std::map<std::u16string, std::u16string>{
           {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"REC", u"05"}, {u"LC", u"10"},
           {u"ND", u"11"}, {u"DS", u"12"}, {u"Outros", u"99"}, {u"outros", u"99"}, {u"99", u"99"}}) {
    titulo.SetEspecieDoc(especie);
    EXPECT_EQ(Cortado(detalhe(), 148, 149), codigo) << ToUtf8(especie);
  }
  // Written as typed before.
  titulo.SetEspecieDoc(u"OU");
  // Erro runs the callable and gives back the message of the exception it throws. Only the start
  // is compared, which names the field and the value the host typed.
  EXPECT_TRUE(Erro(detalhe).starts_with(u"Espécie do documento (pEspecieDoc) \"OU\""));
  titulo.SetEspecieDoc(u"DM");

  // Every instruction kind the writer knows; one it does not is refused, never sent as a registration.
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> instrucoes[] = {
      {toRemessaBaixar, u"02"}, {toRemessaProtestoFinsFalimentares, u"03"}, {toRemessaConcederAbatimento, u"04"},
      {toRemessaCancelarAbatimento, u"05"}, {toRemessaAlterarVencimento, u"06"},
      {toRemessaAlterarControleParticipante, u"07"}, {toRemessaAlterarNumeroControle, u"08"},
      {toRemessaProtestar, u"09"}, {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
      {toRemessaCancelarInstrucaoProtesto, u"19"}, {toRemessaAlterarValorTitulo, u"20"},
      {toRemessaTransferenciaCarteira, u"23"}, {toRemessaDevTransferenciaCarteira, u"24"},
      {toRemessaOutrasOcorrencias, u"31"}, {toRemessaRegistrar, u"01"}};
  // The same title is rewritten for each row, so nothing but the kind changes between records.
  for (const auto& [tipo, codigo] : instrucoes) {
    titulo.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(Cortado(detalhe(), 109, 110), codigo) << static_cast<int>(tipo);
  }
  // Code 68 is known when a remittance code is read (see the map in the last test), but the writer
  // has no entry for this kind. Falling back to 01 would register a title the host meant to
  // change.
  titulo.OcorrenciaOriginal().SetTipo(toRemessaAcertarRateioCredito);
  EXPECT_TRUE(Erro(detalhe).starts_with(u"O Uniprime não recebe a instrução toRemessaAcertarRateioCredito no arquivo "
                                        u"de remessa CNAB 400"))
      << ToUtf8(Erro(detalhe));
  // Instruction 31 without protest date asks for no protest.
  titulo.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
  // A plain registration without protest date leaves 0000 here, as in the whole-file test; this
  // kind must say 9999.
  EXPECT_EQ(Cortado(detalhe(), 157, 160), u"9999");
  // Restored so that the remittances attempted further down are about their own refusal and not
  // about this instruction.
  titulo.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);

  titulo.Sacado().SetPessoa(TZuvoPessoa::pOutras);
  EXPECT_EQ(Cortado(detalhe(), 219, 220), u"99");
  // A remittance refuses that kind beside a CPF, before any record: set back.
  titulo.Sacado().SetPessoa(TZuvoPessoa::pFisica);
  titulo.SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBanco);
  // tceBanco gives the same 1 as tceBancoEmail in the whole-file test.
  EXPECT_EQ(Cortado(detalhe(), 93, 93), u"1");

  // A fixed fine goes as its share of the value: R$ 5,00 of R$ 100,00 is 5 %.
  titulo.SetPercentualMulta(5);
  titulo.SetMultaValorFixo(true);
  // Position 66 is 2 for a percentage, and 67-70 hold it with two decimals: 5,00 / 100,00 = 5 %,
  // written 0500. The fixed amount itself does not appear in the record.
  EXPECT_EQ(Cortado(detalhe(), 66, 70), u"20500");
  titulo.SetMultaValorFixo(false);
  // A fine of 100 % does not fit the field: refused, not cut to 10 %.
  titulo.SetPercentualMulta(100);
  // From here the whole remittance is generated, because the refusal has to reach the host as the
  // answer of the export. With two decimals 100 % is 10000, five digits for four positions.
  EXPECT_EQ(GerarRemessa(1), u"Percentual de multa: o valor 10000 não cabe nas posições 67 a 70 do registro (4 dígitos)");
  titulo.SetPercentualMulta(0);

  // The record has a single position, 37, for the account digit.
  Boleto().Cedente().SetContaDigito(u"12");
  EXPECT_EQ(GerarRemessa(1), u"Dígito da conta (pContaDigito) \"12\" inválido: o Uniprime aceita um caractere");
  Boleto().Cedente().SetContaDigito(u"6");
  // Nine digits once the hyphen is dropped, one more than the field 327-334 takes.
  titulo.Sacado().SetCEP(u"013101-000");
  EXPECT_EQ(GerarRemessa(1), u"CEP do sacado (pSacadoCEP) \"013101-000\" inválido: o CEP tem 8 dígitos (01310-100)");
  titulo.Sacado().SetCEP(u"01310-100");
  // Kept for last: with this option in force every remittance of the layout would be refused,
  // whatever the title holds. DefineBoleto is what applies the changed option.
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Remessa CNAB 240 não disponível para o Uniprime: use CNAB 400");
  // Covers the four refused remittances above together: none of them left a file behind, not even
  // a partial one.
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

// --- CNAB 400 return --------------------------------------------------------------------------------

TEST_F(ExportsUniprime, Cnab400ReturnReadThroughTheExports) {
  // Seven details and no trailer, so the answer OK|7 counts details and does not depend on a
  // closing record. Titles 0 to 6 below follow this order.
  const fs::path arquivo =
      Grava("uniprime.ret", {Cabecalho400(), Detalhe400(u"06", u"0000000000"), Detalhe400(u"15", u"1500000000"),
                             Detalhe400(u"03", u"0048000000"), Detalhe400(u"28", u"1300000000"),
                             Detalhe400(u"19", u"0000000000"), Detalhe400(u"99", u"  "),
                             Detalhe400(u"10", u"          ", u"12345678901")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|7");
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 14));
  EXPECT_EQ(Boleto().DataCreditoLanc(), EncodeDate(2024, 3, 15));
  // The file says EMPRESA DO ARQUIVO; the host's name stays because LeCedenteRetorno is off.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");

  const auto d = Dados(0);
  EXPECT_EQ(d[1], u"00000000123");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"123,45");
  EXPECT_EQ(d[4], u"120");
  // The wallet is written with three digits in the file, 009, and answered with two.
  EXPECT_EQ(d[9], u"09");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[14], u"5,55");
  EXPECT_EQ(d[15], u"13/03/2024");
  EXPECT_EQ(d[17], u"1,11");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(Trim(t.SeuNumero()), u"SEU-NUMERO-1");
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(222));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(333));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(444));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(666));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(777));
  // Reasons are read in pairs. A 00 counts only as the first pair, so ten zeros give one reason
  // and not five, and 0048000000 gives 00 and 48.
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"00\r\n");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(), u"00-Titulo pago com dinheiro\r\n");

  // The CNAB 400 set: 15 is a payment at the notary's.
  EXPECT_EQ(Dados(1)[11], u"15-Liquidação em Cartório");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"15-Pago com cheque\r\n");
  EXPECT_EQ(Titulo(2).MotivoRejeicaoComando().Text(), u"00\r\n48\r\n");
  // The text of a reason depends on the occurrence: 00 is "Titulo pago com dinheiro" under code 06
  // and "Sem Motivo" under code 03. Looking a reason up without its occurrence would describe it
  // wrongly.
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"Sem Motivo\r\nCEP invalido\r\n");
  // Uniprime's own wording of a tariff.
  EXPECT_EQ(Titulo(3).DescricaoMotivoRejeicaoComando().Text(), u"13-Tarifa titulo pago no Uniprime\r\n");
  // For code 19 the answer comes from the letter at position 295, not from the pairs at 319, which
  // are all zeros in this detail.
  EXPECT_EQ(Titulo(4).DescricaoMotivoRejeicaoComando().Text(), u"A - Aceito\r\n");
  // A code outside the table keeps the number the bank sent, in both the text and the code field,
  // so the host can still look it up.
  EXPECT_EQ(Dados(5)[11], u"99-Outras Ocorrências");
  EXPECT_EQ(Dados(5)[12], u"99");
  // The exports name only a few kinds: this one is read from the title.
  EXPECT_EQ(Titulo(6).OcorrenciaOriginal().Tipo(), toRetornoBaixadoInstAgencia);
  EXPECT_EQ(Dados(6)[11], u"10-Baixado Conforme Instruções da Agência");
  EXPECT_EQ(Dados(6)[1], u"12345678901");

  // The layout stays selected for the next remittance.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  EXPECT_EQ(Cortado(teste::LinhasCrLf(dir_ / "remessa.txt")[0], 77, 94), u"099UNIPRIME       ");
}

TEST_F(ExportsUniprime, Cnab400ReturnTakesTheBeneficiaryWhenAllowed) {
  // The option takes effect through DefineBoleto; setting the field alone changes nothing in the
  // library.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // A person's CPF at 7-17, another agency and account, zero dates.
  std::u16string cabecalho = Cabecalho400();
  cabecalho.replace(379, 6, u"000000");
  const std::u16string detalhe = Linha(400).Em(1, u"111").Em(4, u"00011144477735").Em(22, u"009").Em(26, u"4321")
                                     .Em(30, u"7654321").Em(37, u"X").Em(71, u"00000000001").Em(109, u"02");
  // A date planted beforehand: without it the check for 0 at the end would also pass if the reader
  // ignored the field.
  Boleto().SetDataCreditoLanc(EncodeDate(2020, 1, 1));
  // The trailer is in this file and is not counted as a title.
  ASSERT_EQ(LerRetorno(Grava("cedente.ret", {cabecalho, detalhe, Linha(400).Em(1, u"9")})), u"OK|1");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  // Taken from the last eleven of the fourteen positions and formatted as a CPF; the leading zeros
  // would spoil it if it were read as a CNPJ.
  EXPECT_EQ(c.CNPJCPF(), u"111.444.777-35");
  // The beneficiary's own code, zero-filled in the file: the host's form stays. The file carries
  // no agency digit: the beneficiary's belonged to its own agency, and another one has none.
  EXPECT_EQ(c.CodigoCedente(), u"7654");
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.Agencia(), u"4321");
  EXPECT_EQ(c.AgenciaDigito(), u"");
  EXPECT_EQ(c.Conta(), u"7654321");
  EXPECT_EQ(c.ContaDigito(), u"X");
  // Zeros read as no date, not as the previous file's.
  EXPECT_EQ(Boleto().DataCreditoLanc(), 0);
}

TEST_F(ExportsUniprime, Cnab400ReturnsTheReaderRefuses) {
  // The reader puts the configured file name at the start of its message, so it is set here
  // although the lines it reads come from a list.
  opcoes.NomeArqRetorno = "uni.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Through the export the bank is compared before the layout's reader is called, hence a
  // different message from the direct call below.
  EXPECT_EQ(LerRetorno(Grava("itau.ret", {Cabecalho400(u"341"), Detalhe400(u"06", u"00")})),
            u"Arquivo de retorno de banco diferente do Cedente");
  // The driver lets only 099 through; the reader's own check, through the facade.
  TStringList linhas;
  linhas.Add(Cabecalho400(u"237"));
  linhas.Add(Detalhe400(u"06", u"00"));
  EXPECT_EQ(Erro([&] { Layout().LerRetorno400(linhas); }), u"uni.retnão é um arquivo de retorno do Uniprime");

  // Index 26 is position 27, the start of the company code. Everything else still agrees, so this
  // check alone can refuse the file.
  std::u16string outraEmpresa = Cabecalho400();
  outraEmpresa.replace(26, 20, u"00000000000000001111");
  EXPECT_EQ(LerRetorno(Grava("empresa.ret", {outraEmpresa, Detalhe400(u"06", u"00")})),
            u"Código da Empresa do arquivo inválido");
  // Index 29 is position 30, the account. The header is good here, which shows that the details
  // are compared as well.
  std::u16string outraConta = Detalhe400(u"06", u"00");
  outraConta.replace(29, 7, u"0099999");
  EXPECT_EQ(LerRetorno(Grava("conta.ret", {Cabecalho400(), outraConta})),
            u"Agencia: 1234 \\ Conta: 0099999 do arquivo não correspondem aos dados do Cedente!");
  // A refused file must not leave its account in the beneficiary.
  EXPECT_EQ(Boleto().Cedente().Conta(), u"0012345");
}

// --- CNAB 240 return --------------------------------------------------------------------------------

TEST_F(ExportsUniprime, Cnab240ReturnReadThroughTheExports) {
  // The order is the test. A segment U before any T has no title to fill and must be ignored;
  // codes 15, 10 and 48 come without a U; the Y near the end has nines where a U has the amount
  // received. Titles 0 to 5 are the segments T with codes 06, 15, 20, 10, 48 and 03.
  const fs::path arquivo = Grava(
      "uniprime240.ret",
      {Cabecalho240(), Linha(240).Em(1, u"099").Em(8, u"1"), SegmentoU(), SegmentoT(u"06", u"00        "),
       SegmentoU(), SegmentoT(u"15", u"          ", u"00000000"), SegmentoT(u"20", u"  "), SegmentoU(),
       SegmentoT(u"10", u""), SegmentoT(u"48", u""), SegmentoT(u"03", u"  48"), SegmentoU(),
       Linha(240).Em(1, u"099").Em(8, u"3").Em(14, u"Y").Em(78, u"999999999999999"),
       Linha(240).Em(1, u"099").Em(8, u"5"), Linha(240).Em(1, u"099").Em(8, u"9")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|6");
  // The family is taken from the file: the fixture had started on CNAB 400. The return codes below
  // are interpreted by the set this value selects.
  EXPECT_EQ(Boleto().LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 14));

  const auto d = Dados(0);
  EXPECT_EQ(d[1], u"12345678901");
  EXPECT_EQ(d[2], u"DOC-240");
  EXPECT_EQ(d[3], u"123,45");
  EXPECT_EQ(d[4], u"120");
  // 58 is the kind of collection ("1", simple), not the wallet: the return carries no wallet, and
  // the title answers none rather than wallet "01" and another title's barcode.
  EXPECT_EQ(Titulo(0).Carteira(), u"");
  EXPECT_EQ(d[5], u"");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  EXPECT_EQ(d[14], u"5,55");
  EXPECT_EQ(d[15], u"13/03/2024");
  EXPECT_EQ(d[17], u"1,11");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(Trim(t.SeuNumero()), u"SEU-240");
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(333));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(444));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(666));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(222));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(777));
  // "00" is a reason here; blanks are none.
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"00\r\n");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(), u"00-Titulo pago com dinheiro\r\n");

  // The CNAB 240 set: 15 is a write-off free of payment; a zero due date is no date.
  EXPECT_EQ(Dados(1)[11], u"15-Franco de Pagamento");
  EXPECT_EQ(Titulo(1).Vencimento(), 0);
  // Ten blanks give no reason at all, not five empty ones.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Count(), 0);
  // The next record after this T is another T, so no payment data belongs to it. A total left over
  // from title 0 would show up here as 120.
  EXPECT_EQ(Titulo(1).ValorRecebido(), Currency());
  // Code 20 reads as the kind whose own code is 46: the host is told the code the bank sent.
  EXPECT_EQ(Dados(2)[12], u"20");
  EXPECT_EQ(Dados(2)[11], u"20-Instrução para Cancelar Protesto Confirmada");
  // Code 10 exists in the CNAB 400 set only, as a write-off by the agency. Here it must come out
  // as unknown and not borrow that meaning.
  EXPECT_EQ(Dados(3)[11], u"10-Outras Ocorrências");
  EXPECT_EQ(Titulo(4).OcorrenciaOriginal().Tipo(), toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca);
  EXPECT_EQ(Dados(4)[12], u"48");
  // The first pair is blank and the reason stands in the second, so reading must go on past a
  // blank pair.
  EXPECT_EQ(Titulo(5).MotivoRejeicaoComando().Text(), u"48\r\n");
  EXPECT_EQ(Titulo(5).DescricaoMotivoRejeicaoComando().Text(), u"CEP invalido\r\n");
  // The segment Y after the last U leaves the amount received alone.
  EXPECT_EQ(Dados(5)[4], u"120");

  // A CNAB 400 file read next by the same layout keeps eleven-digit nosso números.
  ASSERT_EQ(LerRetorno(Grava("depois.ret", {Cabecalho400(), Detalhe400(u"06", u"00", u"98765432109")})), u"OK|1");
  EXPECT_EQ(Dados(0)[1], u"98765432109");
  EXPECT_EQ(Dados(0)[11], u"06-Liquidação Normal");
}

TEST_F(ExportsUniprime, Cnab240ReturnBeneficiaryAndRefusals) {
  opcoes.NomeArqRetorno = "uni.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Bank and structure are right, and only the document differs from the beneficiary's, so the
  // refusal comes from that comparison.
  EXPECT_EQ(LerRetorno(Grava("outro.ret", {Cabecalho240(u"099", u"99888777000106"), SegmentoT(u"06", u"")})),
            u"CNPJ\\CPF do arquivo inválido");
  TStringList linhas;
  linhas.Add(Cabecalho240(u"237"));
  // Called on the layout directly, because through the export another bank is stopped earlier.
  EXPECT_EQ(Erro([&] { Layout().LerRetorno240(linhas); }), u"uni.retnãoé um arquivo de retorno do Uniprime");
  // Both refused headers carried another name; neither may have reached the beneficiary.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");

  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  std::u16string cabecalho = Cabecalho240(u"099", u"00011144477735");
  // Index 17 is position 18, the kind of document. It has to agree with the CPF placed at 19-32
  // for the reader to format it as one.
  cabecalho.replace(17, 1, u"1");
  ASSERT_EQ(LerRetorno(Grava("cedente.ret", {cabecalho, SegmentoT(u"02", u""), SegmentoU()})), u"OK|1");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"111.444.777-35");
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.Convenio(), u"CONVENIO-77");
  // Agency and account are not in this header: they stay.
  EXPECT_EQ(c.Agencia(), u"1234");
  EXPECT_EQ(c.Conta(), u"0012345");
}

// --- Code tables ------------------------------------------------------------------------------------

struct Ocorrencia {
  // Each row is checked in three directions: code to kind, kind to code and kind to text. A kind
  // may therefore appear only once per table, since the way back gives a single code.
  int codigo;
  TZuvoTipoOcorrencia tipo;
  // Includes the code in front, as the library returns it, so a text that drifts to another code
  // is caught as well.
  const char16_t* descricao;
};

// Codes missing here, such as 4 or 26, are asserted too: they must read as
// toRetornoOutrasOcorrencias. A code added to the library needs its row here, or the test fails at
// that number.
const Ocorrencia kRetorno400[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
    {40, toRetornoEstornoPagamento, u"40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, u"55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};

// The same number often means something else in this family: 27 is a refused write-off in CNAB 400
// and a confirmed change of data here. Kinds move as well, as toRetornoComandoRecusado does from
// 32 to 26. Code 20 has no row, because its kind already belongs to 46.
const Ocorrencia kRetorno240[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, u"26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
    {36, toRetornoConfirmacaoEmailSMS, u"36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, u"37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante, u"41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, toRetornoChequeDevolvido, u"44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, u"45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto, u"46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia, u"47-Instrução para Protesto para Fins Falimentares Confirmada"},
    // The confirmation of the instruction, where the table had the remittance's own kind.
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
     u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, u"49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, u"50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação"},
};

TEST_F(ExportsUniprime, ReturnCodeSetsRowByRow) {
  auto confere = [&](TZuvoLayoutRemessa familia, std::span<const Ocorrencia> linhas) {
    SCOPED_TRACE(familia == TZuvoLayoutRemessa::c240 ? "CNAB 240" : "CNAB 400");
    // This is the switch between the two sets: the layout object is the same and answers by the
    // family of the current file or remittance.
    Boleto().SetLayoutRemessa(familia);
    std::map<int, const Ocorrencia*> porCodigo;
    for (const Ocorrencia& o : linhas) porCodigo[o.codigo] = &o;
    // Runs through every number from 0 to 100 and not just the rows, so a code recognised by
    // mistake is found as well as a missing one.
    for (int codigo = 0; codigo <= 100; ++codigo) {
      const auto achado = porCodigo.find(codigo);
      const TZuvoTipoOcorrencia tipo = Layout().CodOcorrenciaToTipo(codigo);
      if (achado == porCodigo.end()) {
        // Code 20 of the CNAB 240 set reads as the protest cancelled, answered by its code 46.
        if (familia == TZuvoLayoutRemessa::c240 && codigo == 20)
          EXPECT_EQ(tipo, toRetornoRecebimentoInstrucaoSustarProtesto);
        else
          EXPECT_EQ(tipo, toRetornoOutrasOcorrencias) << codigo;
        // No check of the way back for unknown codes: they all share one kind, which cannot lead
        // back to the number received.
        continue;
      }
      EXPECT_EQ(tipo, achado->second->tipo) << codigo;
      // Written with two digits, so code 2 must come back as 02.
      EXPECT_EQ(Layout().TipoOcorrenciaToCod(tipo), IntToStrZero(codigo, 2));
      EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(tipo), achado->second->descricao);
    }
    // A kind outside the set falls back to 02 on the way back, in both families. A title's own
    // text for an unknown code therefore has to be built from the code received, as with 99-Outras
    // Ocorrências in the return tests.
    EXPECT_EQ(Layout().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
    EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(toRetornoBaixado), u"02-Entrada Confirmada");
  };
  confere(TZuvoLayoutRemessa::c400, kRetorno400);
  confere(TZuvoLayoutRemessa::c240, kRetorno240);
  // The loops left CNAB 240 selected; the checks below start again from the family of the
  // remittance.
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c400);

  // Reads a remittance code back to its kind, and is not the mirror of the writer's list: 22, 68
  // and 69 appear here and not among the instructions written above. Codes without a row give
  // toRemessaRegistrar, so 1 needs none.
  const std::map<int, TZuvoTipoOcorrencia> remessa = {
      {2, toRemessaBaixar},
      {3, toRemessaProtestoFinsFalimentares},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {7, toRemessaAlterarControleParticipante},
      {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},
      {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {19, toRemessaCancelarInstrucaoProtesto},
      {22, toRemessaTransfCessaoCreditoIDProd10},
      {23, toRemessaTransferenciaCarteira},
      {24, toRemessaDevTransferenciaCarteira},
      {31, toRemessaOutrasOcorrencias},
      {68, toRemessaAcertarRateioCredito},
      {69, toRemessaCancelarRateioCredito},
  };
  for (int codigo = 0; codigo <= 100; ++codigo) {
    const auto achado = remessa.find(codigo);
    EXPECT_EQ(Layout().CodOcorrenciaToTipoRemessa(codigo), achado == remessa.end() ? toRemessaRegistrar : achado->second)
        << codigo;
  }
  // The reasons are the family's Uniprime variant in both families (typed row by row in the
  // Bradesco-SICOOB tests).
  EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 110), u"110-Tarifa reg/pagto Uniprime");
  // An unlisted reason still yields a text with its number, here 99.
  EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 99), u"99 - Outros Motivos");
}

}  // namespace
}  // namespace tavro::teste_uniprime
