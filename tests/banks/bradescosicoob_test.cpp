// SICOOB boletos registered through Bradesco, as a host drives them: selected with BOL_Banco.
// The nosso-número block and digit against the worked example, barcode and line against the
// FEBRABAN checks, the CNAB 400 remittance compared whole, a return file typed column by column
// read back through the exports, and the code tables (with the three variants of the family's
// reason table) row by row.

#include <chrono>
#include <filesystem>
#include <set>
#include <utility>

#include "banks/BancoBradescoSICOOB.h"
#include "banks/MotivosFamiliaBradesco.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/dates.h"
#include "util/numbers.h"

namespace tavro::teste_bradescosicoob {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// Fixture for driving the layout as a host would: the constructor picks the bank through the
// export first and only then sends the beneficiary, so the account and agreement are taken in
// under this bank's rules. The tests then work through the exports, or reach past them to the live
// objects through Layout() and Titulo().
class ExportsBradescoSICOOB : public teste_inter::ExportsBancoDigital {
 protected:
  // A constructor cannot use ASSERT macros, so a failed export is recorded with EXPECT and the
  // test body still runs. The agreement "1" is what becomes "001" in the nosso-número block, and
  // "7654" becomes "0007654" in the remittance records.
  ExportsBradescoSICOOB() {
    EXPECT_EQ(Texto(api::BOL_Banco("cobBradescoSICOOB", "", "", 0, 0, 0)), u"OK");
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "0012345";
    beneficiario.ContaDigito = "6";
    beneficiario.Convenio = "1";
    beneficiario.CodigoCedente = "7654";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  TZuvoBancoBradescoSICOOB& Layout() {
    // The cast is unchecked: it holds only while cobBradescoSICOOB is the selected bank. A test
    // that selects another bank must select this one again before calling Layout().
    return static_cast<TZuvoBancoBradescoSICOOB&>(Boleto().Banco().BancoClass());
  }
  // Zero-based position in the list of titles, in the order they were added or read. The result is
  // a reference to the title the exports work on, so what is set on it shows up in the next
  // remittance.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsBradescoSICOOB, BlockDigitBarcodeAndPrintedFields) {
  // Money crosses the host interface as integers with four decimal places, so 12345600 is R$
  // 1.234,56 and the barcode check below expects 123456 cents.
  Host::Titulo t;
  t.DataDocumento = "10/03/2024";
  t.NossoNumero = "123";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  // The size is asserted before the later fields are indexed. On failure the first field is
  // printed, which helps to see what the export answered instead of a title.
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  // "9" + block: weighted sum 113, remainder 3, digit 8 (by hand).
  EXPECT_EQ(d[8], u"240010001238");
  // The block is the two-digit year of the document date, the agreement in three digits and the
  // title's number in six: "24" + "001" + "000123". The digit is a modulus 11 over "9" (the
  // wallet) and that block, with weights 2 to 7 repeating from the right: 3x2 + 2x3 + 1x4 + 1x2 +
  // 4x5 + 2x6 + 9x7 = 113, remainder 3, and 11 - 3 = 8.
  EXPECT_EQ(d[7], u"1234-5/0012345-6");
  // The barcode carries Bradesco's 237, while the remittance and return files carry 756. The text
  // compared is the 25-digit free field: agency, wallet in two digits, the block without its check
  // digit, the account in seven digits and a closing zero.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"237", 123456, 2024y / April / 10),
            u"1234" u"09" u"24001000123" u"0012345" u"0");

  TZuvoTitulo& titulo = Titulo(0);
  // An agreement of five characters keeps its first three; a remainder of 1 gives P.
  Boleto().Cedente().SetConvenio(u"12345");
  // FormataNossoNumero gives the eleven digits without the check digit; MontarCampoNossoNumero,
  // used below, adds it.
  EXPECT_EQ(Layout().FormataNossoNumero(titulo), u"24123000123");
  Boleto().Cedente().SetConvenio(u"1");
  titulo.SetNossoNumero(u"000007");  // "924001000007": sum 111, remainder 1
  // The three numbers from here on cover the edges of the modulus. Remainder 1 would give 11 - 1 =
  // 10, which does not fit one column, so the letter P stands for it; remainder 0 would give 11
  // and is written as 0; remainder 10 gives the ordinary digit 1.
  EXPECT_EQ(Layout().MontarCampoNossoNumero(titulo), u"24001000007P");
  titulo.SetNossoNumero(u"000001");  // sum 99, remainder 0
  EXPECT_EQ(Layout().MontarCampoNossoNumero(titulo), u"240010000010");
  titulo.SetNossoNumero(u"000006");  // sum 109, remainder 10
  EXPECT_EQ(Layout().MontarCampoNossoNumero(titulo), u"240010000061");
  // Without document date (a title read from a return file) there is no year to number it with:
  // the year 99 of day zero would make another title's number, and another barcode.
  titulo.SetDataDocumento(0);
  // The message is compared as well as the type, so the call sits in a try block; ADD_FAILURE
  // catches the case where no exception is raised at all.
  try {
    Layout().FormataNossoNumero(titulo);
    ADD_FAILURE() << "numbered without a year";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Data do documento não informada: o Nosso Número do Bradesco-SICOOB leva o ano dela");
  }

  // The FEBRABAN due-date factor has four digits and starts again at 1000 on 22/02/2025, so the
  // next day is 1001. A title with no due date gets "0000" rather than a factor counted from day
  // zero.
  EXPECT_EQ(Layout().CalcularFatorVencimento(EncodeDate(2025, 2, 22)), u"1000");
  EXPECT_EQ(Layout().CalcularFatorVencimento(EncodeDate(2025, 2, 23)), u"1001");
  EXPECT_EQ(Layout().CalcularFatorVencimento(0), u"0000");
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsBradescoSICOOB, Cnab400RemittanceWholeFile) {
  // Two titles that between them cover the empty and the filled state of the optional fields. The
  // first leaves interest, discount, protest, guarantor and messages unset, so the zeros and
  // blanks of its record are the expected defaults.
  Host::Titulo simples;
  simples.NossoNumero = "123";
  simples.DataDocumento = "10/05/2024";
  simples.Vencimento = "10/06/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/06/2024";
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "7";
  completo.Carteira = "9";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "OU";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  completo.DataMoraJuros = completo.DataMulta = "11/04/2024";
  // R$ 250,50 in four decimals; the record has two, so columns 127-139 end in 25050. The interest
  // 1500 becomes 15 cents, the discount 12300 becomes 123 and the rebate 5000 becomes 50.
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  // Fifteen days after the due date. In a registration or a protest order that would fill columns
  // 157-160, but this title is turned into a write-off below, so the field must come out as zeros.
  completo.DataProtesto = "25/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  completo.Mensagem = "Primeira linha da mensagem\nSegunda linha\nTerceira linha";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  // The kind of instruction, the second discount and the guarantor are set on the title object,
  // after the host's call has created it and before the remittance reads it.
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  t2.SetSeuNumero(u"SEU-2");
  t2.SetValorDescontoAntDia(Currency::FromCents(250));
  TZuvoSacadoAvalista& avalista = t2.Sacado().SacadoAvalista();
  avalista.SetCNPJCPF(u"123.456.789-09");
  avalista.SetPessoa(TZuvoPessoa::pFisica);
  avalista.SetNomeAvalista(u"Avalista Um");

  ASSERT_EQ(GerarRemessa(8), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "remessa.txt");
  // Header, two details, one message record for the second title and the trailer. The first title
  // has no message and so gets no message record, which is why there are five lines and not six.
  ASSERT_EQ(l.size(), 5u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);

  // The plain call is given text exactly as wide as its columns, while A takes text that may be
  // shorter than its field. The header holds the account in 13 digits, but the details below hold
  // the same account in 10. The 8 passed to GerarRemessa is the file number in columns 111-117.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 39, u"0000000012345")(
                      40, 46, u"0007654").A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"756").A(80, 94, u"BANCOOB")(
                      95, 100, u"150324").Brancos(101, 108)(109, 110, u"SX")(111, 117, u"0000008")
                      .Brancos(118, 394)(395, 400, u"000001").Texto());

  // 63-70 are zeros: the SICOOB's layout has no fine where Bradesco's record has it.
  auto abre = [](const char16_t* seuNumero, const char16_t* bloco, const char16_t* digito) {
    // Columns 1 to 82 are alike in both details except for the beneficiary's own reference, the
    // block and its digit, so the lambda takes just those three and each expectation continues
    // from column 83.
    Registro r;
    r(1, 1, u"1").Zeros(2, 20)(21, 30, u"0000012345")(31, 37, u"0007654").A(38, 62, seuNumero).Zeros(63, 70)(
        71, 81, bloco)(82, 82, digito);
    return r;
  };
  // The digit is again 8, as in the barcode test, though the document date differs: only its year
  // enters the block. The CPF is padded on the left to the 14 columns a CNPJ needs, and 219-220
  // says which it is, "01" for a person and "02" for a company.
  EXPECT_EQ(l[1], abre(u"", u"24001000123", u"8").Zeros(83, 92)(93, 93, u"2")(94, 94, u"N").Brancos(95, 108)(
                      109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100624")(127, 139, u"0000000010000")
                      .Zeros(140, 147)(148, 149, u"01")(150, 150, u"N")(151, 156, u"100524")(157, 160, u"0000")
                      .Zeros(161, 173).Zeros(174, 179).Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(
                      219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE")
                      .A(275, 314, u"RUA A 10 CENTRO SAO PAULO SP").Brancos(315, 326)(327, 334, u"01310100")
                      .Brancos(335, 335)(336, 349, u"00000000000000")(350, 351, u"01").Brancos(352, 394)(
                      395, 400, u"000002").Texto());
  // "924001000007" for the second title's digit: sum 111, remainder 1, the letter P (by hand). A
  // write-off asks no protest, though the title carries the one it was registered with.
  EXPECT_EQ(l[2], abre(u"SEU-2", u"24001000007", u"P")(83, 92, u"0000000250")(93, 93, u"2")(94, 94, u"N")
                      .Brancos(95, 108)(109, 110, u"02").A(111, 120, u"DOC-2")(121, 126, u"100424")(
                      127, 139, u"0000000025050").Zeros(140, 147)(148, 149, u"99")(150, 150, u"N")(
                      151, 156, u"020324")(157, 160, u"0000")(161, 173, u"0000000000015")(174, 179, u"050424")(
                      180, 192, u"0000000000123").Zeros(193, 205)(206, 218, u"0000000000050")(219, 220, u"02")(
                      221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA")
                      .A(275, 314, u"AV BRASIL 500 JARDIM RIO RJ").Brancos(315, 326)(
                      327, 334, u"20040020").Brancos(335, 335)(336, 349, u"00012345678909")(350, 351, u"01")
                      .A(352, 394, u"AVALISTA UM")(395, 400, u"000003").Texto());
  // The detail's "1ª Mensagem" is blanks: the message record carries the lines from the first.
  EXPECT_EQ(l[3], Registro()(1, 1, u"2").A(2, 81, u"PRIMEIRA LINHA DA MENSAGEM").A(82, 161, u"SEGUNDA LINHA")
                      .A(162, 241, u"TERCEIRA LINHA").Brancos(242, 321).Brancos(322, 366)(367, 369, u"009").Zeros(370, 394)(395, 400, u"000004")
                      .Texto());
  // The trailer carries nothing but its record type and the running number, which counts message
  // records as well as titles.
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());

  // A percentage fine has no column in this record, so the whole remittance is refused instead of
  // being written without it.
  Titulo(1).SetPercentualMulta(2);
  EXPECT_EQ(GerarRemessa(8), u"O Bradesco não recebe a multa no arquivo de remessa: o registro do título não tem campo "
                             u"para isso");
}

// Mostly calls GerarRegistroTransacao400 directly on a loose list, which gives single records
// without the header, the file or the checks GerarRemessa makes first. That is how it can use
// combinations a whole remittance would refuse.
TEST_F(ExportsBradescoSICOOB, RemittanceFieldRulesAndRefusals) {
  Host::Titulo t;
  t.NossoNumero = "";
  t.Instrucao1 = "5";
  t.Instrucao2 = "3";
  t.EspecieDoc = "DMI";
  // A kind the bank does not list, written as "DM" (its first letters) before.
  EXPECT_TRUE(NovoTitulo(t).starts_with(u"Espécie do documento (pEspecieDoc) \"DMI\" inválida"));
  // Lower case is accepted and becomes kind 03 in columns 148-149. Titulo(0) is this title, so the
  // refused "DMI" one must not have entered the list.
  t.EspecieDoc = "ns";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  TZuvoTitulo& titulo = Titulo(0);
  TStringList lista;

  // Bank issuing: issuer "1"; a payer of another kind; the wallet in the message record too.
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoReemite);
  titulo.Sacado().SetPessoa(TZuvoPessoa::pOutras);
  titulo.Mensagem().Add(u"um");
  titulo.Mensagem().Add(u"dois");
  // A wallet that is not a number is no wallet "000".
  titulo.SetCarteira(u"X");
  try {
    // The refusal names columns 367 to 369, which belong to the message record, so the two message
    // lines added above are needed to reach it.
    Layout().GerarRegistroTransacao400(titulo, lista);
    ADD_FAILURE() << "written with wallet X";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Carteira: o valor X tem letras e não pode ser gravado nas posições 367 a 369 do "
                           u"registro, que só aceitam dígitos");
  }
  // The failed call may have left the detail record behind. Both the indexes used below and the
  // running number in 395-400 depend on what the list already holds, so it starts empty again.
  lista.Clear();
  titulo.SetCarteira(u"9");
  Layout().GerarRegistroTransacao400(titulo, lista);
  // One detail and one message record for the single title.
  ASSERT_EQ(lista.Count(), 2);
  // An empty number is numbered as zero: the block ends in 000000 and the sum 97 leaves 9, so the
  // digit is 11 - 9 = 2.
  EXPECT_EQ(Cortado(lista[0], 71, 82), u"240010000002");  // "924001000000": sum 97
  EXPECT_EQ(Cortado(lista[0], 93, 93), u"1");
  EXPECT_EQ(Cortado(lista[0], 148, 149), u"03");
  // Without a protest date the host's two instructions fill the field, two digits each: "5" and
  // "3" become "0503".
  EXPECT_EQ(Cortado(lista[0], 157, 160), u"0503");
  EXPECT_EQ(Cortado(lista[0], 219, 220), u"00");
  EXPECT_EQ(Cortado(lista[1], 367, 369), u"009");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  // A remittance refuses the kind beside a CPF, before any record: set back.
  titulo.Sacado().SetPessoa(TZuvoPessoa::pFisica);

  // The wallet sent as "09" instead of "9". The list is not cleared here on purpose of the
  // numbering check: the new records land at 2 and 3 behind the earlier pair.
  titulo.SetCarteira(u"09");
  titulo.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
  Layout().GerarRegistroTransacao400(titulo, lista);
  // A change of other data with no protest date writes "9999", even though the title still has the
  // instructions 5 and 3 that gave "0503" in the registration.
  EXPECT_EQ(Cortado(lista[2], 157, 160), u"9999");
  // The running number is the count of records already in the list plus one, so the record at
  // index 3 is number 4. In a real file the header takes number 1.
  EXPECT_EQ(Cortado(lista[3], 395, 400), u"000004");

  // "06" and the days to the protest date beside a protest instruction or an "Alteração de Outros
  // Dados", which carries them as the registration did; none beside a write-off or the withdrawal
  // of the protest, whatever the title carries.
  titulo.SetDataProtesto(titulo.Vencimento() + 15);
  // The title is the same for all five kinds, with a protest date 15 days after the due date, so
  // the difference in the field comes from the kind alone. "0615" is the protest instruction 06
  // followed by the 15 days.
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> protestos[] = {
      {toRemessaProtestar, u"0615"},
      {toRemessaOutrasOcorrencias, u"0615"},
      {toRemessaBaixar, u"0000"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"0000"},
      {toRemessaSustarProtestoManterCarteira, u"0000"},
  };
  for (const auto& [tipo, campo] : protestos) {
    titulo.OcorrenciaOriginal().SetTipo(tipo);
    lista.Clear();
    // The list is emptied on each pass so that index 0 is the detail of the kind being tried.
    Layout().GerarRegistroTransacao400(titulo, lista);
    EXPECT_EQ(Cortado(lista[0], 157, 160), campo) << ToUtf8(EnumName(tipo));
  }
  // A protest instruction without the protest's days is refused naming them and their columns.
  titulo.SetDataProtesto(0);
  titulo.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  EXPECT_EQ(GerarRemessa(1), u"A instrução toRemessaProtestar leva ao Bradesco os dias de protesto (posições 157 a "
                             u"160), e o título não os tem: informe a data de protesto (pDataProtesto) ou os dias de "
                             u"protesto (DiasDeProtesto)");
  // The days are the difference between the protest date and the due date. At 100 they no longer
  // fit the two digits beside the "06"; the accepted range is 5 to 99.
  titulo.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
  titulo.SetDataProtesto(titulo.Vencimento() + 100);
  EXPECT_EQ(GerarRemessa(1), u"Protesto (100 dias corridos): o registro do Bradesco só recebe protesto de 5 a 99 dias "
                             u"corridos");
  titulo.SetDataProtesto(0);
  // Nine digits once the hyphen is dropped. The CEP field of the record has eight columns, so one
  // digit would be lost if it were written.
  titulo.Sacado().SetCEP(u"013101-000");
  EXPECT_EQ(GerarRemessa(1), u"CEP do sacado (pSacadoCEP) \"013101-000\" inválido: o CEP tem 8 dígitos (01310-100)");
  titulo.Sacado().SetCEP(u"01310-100");
  // The layout choice only takes effect when the options are sent again with DefineBoleto.
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Remessa CNAB 240 não disponível para o Bradesco-SICOOB: use CNAB 400");
  // No remittance succeeds in this test, so the missing file shows that a refusal leaves nothing
  // on disk.
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

// --- CNAB 400 return --------------------------------------------------------------------------------

std::u16string Cabecalho(const char16_t* banco = u"756") {
  // Columns are counted from 1. Agency and digit stand at 101-105, account and digit at 106-113.
  // With account 0012345 and digit 6, columns 109 to 113 read "23456", which is the number the
  // reader takes as the file's. The bank number is a parameter so that other tests can present a
  // foreign file.
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"Nome do Arquivo").Em(77, banco).Em(80, u"BANCOOB")
      .Em(95, u"140324").Em(101, u"1234").Em(105, u"5").Em(106, u"0012345").Em(113, u"6");
}

std::u16string Detalhe(const char16_t* ocorrencia, const char16_t* motivos) {
  // A detail with a different amount in each money column, 111, 222, 333 and so on in cents, so
  // that two swapped columns cannot go unnoticed. The document at column 4 is the beneficiary's
  // own; the reader compares it. Reasons start at 319 as pairs of digits, and the letter at 295
  // matters only to a protest confirmation.
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(38, u"SEU-NUMERO-1").Em(71, u"24001000123")
      .Em(108, u"9").Em(109, ocorrencia).Em(111, u"120324").Em(117, u"DOC-1").Em(147, u"100424")
      .Em(153, u"0000000012345").Em(176, u"0000000000111").Em(189, u"0000000000222").Em(215, u"0000000000333")
      .Em(228, u"0000000000444").Em(241, u"0000000000555").Em(254, u"0000000012000").Em(267, u"0000000000666")
      .Em(280, u"0000000000777").Em(295, u"A").Em(296, u"130324").Em(319, motivos);
}

TEST_F(ExportsBradescoSICOOB, Cnab400ReturnReadThroughTheExports) {
  // The record of type 4 between the details is passed over: five lines follow the header, but the
  // answer counts four titles, and the indexes below skip it too.
  const fs::path arquivo = Grava("sicoob.ret", {Cabecalho(), Detalhe(u"06", u"0000000000"),
                                                Linha(400).Em(1, u"4"), Detalhe(u"03", u"0048000000"),
                                                Detalhe(u"19", u"0000000000"), Detalhe(u"29", u"  ")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|4");
  EXPECT_EQ(Boleto().NumeroArquivo(), 23456);  // columns 109-113, inside the account
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 14));
  // Without LeCedenteRetorno the beneficiary stays the host's.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");

  const auto d = Dados(0);
  // Of the eleven digits at column 71 only the last six are the title's number; the year and the
  // agreement in front are dropped. The wallet "9" of column 108 is likewise brought to the two
  // digits "09".
  EXPECT_EQ(d[1], u"000123");
  EXPECT_EQ(d[2], u"DOC-1");  // fields are kept as the file has them
  EXPECT_EQ(d[3], u"123,45");
  EXPECT_EQ(d[4], u"120");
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
  // Payments have no reasons in this variant: "00" is described by the fallback.
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"00\r\n");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(), u"00 - Outros Motivos\r\n");

  // Pairs are read from the left: the leading "00" is kept, 48 follows and the zero pairs after it
  // add nothing. "Sem Motivo" is not a row of the table, since the rows test below finds none for
  // code 0 of a refused entry. Reason 48 exists for that kind in the Bic variant but not in this
  // one.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"00\r\n48\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"Sem Motivo\r\n48 - Outros Motivos\r\n");
  // For occurrence 19 the description comes from the letter at column 295, not from the reason
  // pairs.
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"A - Aceito\r\n");
  // Code 29 is no occurrence of this bank: it keeps its own code; blank reasons read as none.
  EXPECT_EQ(Dados(3)[11], u"29-Outras Ocorrências");
  EXPECT_EQ(Titulo(3).MotivoRejeicaoComando().Text(), u"00\r\n");

  // The layout stays selected for the next remittance.
  Host::Titulo novo;
  // Empties the titles read from the return so that the new remittance holds just the new one.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(novo), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  // Columns 77-79 of the header still show 756, so reading the file did not change the selected
  // bank.
  EXPECT_EQ(Cortado(teste::LinhasCrLf(dir_ / "remessa.txt")[0], 77, 79), u"756");
}

// An account entered under a bank of narrower accounts keeps that width when the host switches
// banks and sends the same account again: it is still the account the file pads with zeros.
TEST_F(ExportsBradescoSICOOB, AnAccountHeldWithoutLeadingZerosMatchesTheFile) {
  // The order matters: the account must first be taken in under Itaú and then sent again after the
  // switch. Going straight to the SICOOB layout, as the constructor does, would not produce the
  // narrower form.
  beneficiario.Conta = "12345";
  ASSERT_EQ(Texto(api::BOL_Banco("cobItau", "", "", 0, 0, 0)), u"OK");
  ASSERT_EQ(DefineCedente(), u"OK");
  ASSERT_EQ(Texto(api::BOL_Banco("cobBradescoSICOOB", "", "", 0, 0, 0)), u"OK");
  ASSERT_EQ(DefineCedente(), u"OK");
  opcoes.NomeArqRetorno = "sicoob.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(LerRetorno(Grava("sicoob.ret", {Cabecalho(), Detalhe(u"06", u"0000000000")})), u"OK|1");
  std::u16string outraConta = Cabecalho();
  // The string index 105 is column 106. The account 0912345 ends in the same five digits as 12345,
  // so a comparison that looked only at the tail, and not at the padding in front being zeros,
  // would wrongly accept it.
  outraConta.replace(105, 7, u"0912345");
  EXPECT_EQ(LerRetorno(Grava("conta.ret", {outraConta, Detalhe(u"06", u"0000000000")})),
            u"Agencia: 1234 \\ Conta: 0912345 do arquivo não correspondem aos dados do Cedente!");
}

// The refusals come from different stages: the bank number and the account are in the header,
// while the beneficiary's document is in the detail.
TEST_F(ExportsBradescoSICOOB, ReturnFilesTheReaderRefuses) {
  opcoes.NomeArqRetorno = "sicoob.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Bradesco's own number passes the driver (it is the layout's) but not the reader.
  const auto bradesco = Grava("bradesco.ret", {Cabecalho(u"237"), Detalhe(u"06", u"0000000000")});
  EXPECT_EQ(LerRetorno(bradesco), FromUtf8(bradesco.string()) + u"não é um arquivo de retorno do Bradesco");
  EXPECT_EQ(LerRetorno(Grava("itau.ret", {Cabecalho(u"341"), Detalhe(u"06", u"0000000000")})),
            u"Arquivo de retorno de banco diferente do Cedente");
  // Another beneficiary's agency, or document, while the file may not replace the beneficiary.
  std::u16string outraConta = Cabecalho();
  outraConta.replace(105, 7, u"0099999");
  EXPECT_EQ(LerRetorno(Grava("conta.ret", {outraConta, Detalhe(u"06", u"0000000000")})),
            u"Agencia: 1234 \\ Conta: 0099999 do arquivo não correspondem aos dados do Cedente!");
  std::u16string outroDocumento = Detalhe(u"06", u"0000000000");
  // Index 3 and length 14 cover columns 4 to 17, the document. The header is left as it should be,
  // so the refusal can only come from the detail.
  outroDocumento.replace(3, 14, u"99888777000106");
  EXPECT_EQ(LerRetorno(Grava("cnpj.ret", {Cabecalho(), outroDocumento})),
            u"CNPJ\\CPF: 99888777000106 do arquivo não corresponde aos dados do Cedente!");
  // A refused file must leave the beneficiary as the host defined it.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");
}

// --- Code tables ------------------------------------------------------------------------------------

// "Identificação da Ocorrência (109 a 110)" of SICOOB's manual, row by row: the code, its kind and
// the bank's words. The Bradesco family's 29 (payer's occurrences) and 99 are not SICOOB's; its 68
// and 69 (apportionment of the credit) are.
struct Ocorrencia {
  // One expected row. The description includes the two-digit code in front, as the layout returns
  // it.
  int codigo;
  TZuvoTipoOcorrencia tipo;
  const char16_t* descricao;
};

constexpr Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivos"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, u"16-Título Pago em Cheque - Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa ou Título não Registrado"},
    {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação de Recebimento Instrução de Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, u"22-Título com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas e Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção de Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do Débito Automático"},
    {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto do Dados de Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"},
};

// Walks all codes from 0 to 100 and not only the listed ones, so a row too many in the layout
// fails as surely as a missing one. Listed codes are checked in both directions, code to kind and
// kind to code, and unlisted ones must read as "other occurrences".
TEST_F(ExportsBradescoSICOOB, OccurrenceCodesRowByRow) {
  for (int codigo = 0; codigo <= 100; ++codigo) {
    const Ocorrencia* linha = nullptr;
    for (const Ocorrencia& o : kOcorrencias)
      if (o.codigo == codigo) linha = &o;
    SCOPED_TRACE(codigo);
    if (linha == nullptr) {
      EXPECT_EQ(Layout().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
      continue;
    }
    EXPECT_EQ(Layout().CodOcorrenciaToTipo(codigo), linha->tipo);
    EXPECT_EQ(Layout().TipoOcorrenciaToCod(linha->tipo), IntToStrZero(codigo, 2));
    EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(linha->tipo), linha->descricao);
  }
  // A kind without a row is named as the entry.
  EXPECT_EQ(Layout().TipoOcorrenciaToCod(toRetornoOcorrenciasDoSacado), u"02");
  EXPECT_EQ(Layout().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
  EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  // Remittance codes are a separate table from the return codes, with functions of their own.
  EXPECT_EQ(Layout().CodOcorrenciaToTipoRemessa(31), toRemessaOutrasOcorrencias);
  EXPECT_EQ(Layout().TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), u"18");
}

// The rows of each kind in the three variants, typed from the bank's table.
struct Linhas {
  // A kind and the full set of its reason codes in one variant. A kind with no entry in a table is
  // expected to have no rows there.
  TZuvoTipoOcorrencia tipo;
  std::set<int> codigos;
};

// Both ends are included. The extra codes come in by value, so the set that is filled and returned
// is the function's own copy. For the tariffs, 12 to 107 gives 96 codes and the seven extra ones
// make 103.
std::set<int> Intervalo(int de, int ate, std::set<int> mais = {}) {
  for (int i = de; i <= ate; ++i) mais.insert(i);
  return mais;
}

// Expected for both the Bic and the Uniprime variants, which have the same rows and differ only in
// some texts.
const Linhas kLinhasBic[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada,
     {1, 4, 5, 8, 15, 16, 17, 18, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 38, 39, 40, 42, 46, 48, 53, 54, 57, 58, 60,
      79, 80, 85, 88, 91}},
    {toRetornoBaixadoInstAgencia, {0, 14, 15, 16, 20}},
    {toRetornoBaixadoViaArquivo, {0, 10}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
    {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
                                33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86, 94}},
    {toRetornoDebitoTarifas, Intervalo(12, 107, {2, 3, 4, 5, 6, 8, 110})},
    {toRetornoDesagendamentoDebitoAutomatico, {81, 82, 83, 84}},
    {toRetornoEntradaRejeitaCEPIrregular, {48}},
    {toRetornoLiquidado, {0, 15, 42}},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, {0, 15}},
    {toRetornoLiquidadoEmCartorio, {0, 15}},
    {toRetornoOcorrenciasDoSacado, {78, 116}},
    {toRetornoRegistroConfirmado, {0,  1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48,
                                   50, 53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 86, 89, 90}},
    {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 13, 16, 18, 20, 21, 22, 24, 28, 38,
                                 44, 45, 46, 47, 48, 50, 63, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75}},
};

// Each code here is also in kLinhasBic under the same kind. The three kinds of payment and the
// payer's occurrences are absent, so their reasons get the fallback text.
const Linhas kLinhasBradescoSICOOB[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60, 85}},
    {toRetornoBaixadoInstAgencia, {0, 14, 15}},
    {toRetornoBaixadoViaArquivo, {10}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
    {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30,
                                31, 33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86}},
    {toRetornoDebitoTarifas, {3, 4, 8}},
    {toRetornoDesagendamentoDebitoAutomatico, {81, 82}},
    {toRetornoEntradaRejeitaCEPIrregular, {48}},
    {toRetornoRegistroConfirmado, {0,  17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50,
                                   53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 86}},
    {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 16, 18, 20, 21, 22,
                                 24, 38, 44, 50, 63, 68, 69, 70, 71, 72, 73, 74, 75}},
};

// Every kind with rows in some variant, and one with none.
constexpr TZuvoTipoOcorrencia kTipos[] = {
    toRetornoAlteracaoOutrosDadosRejeitada, toRetornoBaixadoInstAgencia, toRetornoBaixadoViaArquivo,
    toRetornoBaixaRejeitada, toRetornoComandoRecusado, toRetornoDebitoTarifas,
    toRetornoDesagendamentoDebitoAutomatico, toRetornoEntradaRejeitaCEPIrregular, toRetornoLiquidado,
    toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio, toRetornoOcorrenciasDoSacado,
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoOutrasOcorrencias,
};

// Compares one variant's function with its expected rows, for each kind in kTipos and each code
// from 0 to 130, which goes past the highest listed code, 116.
template <class F>
void ConfereLinhas(std::span<const Linhas> esperadas, size_t total, F descricao) {
  size_t contadas = 0;
  for (TZuvoTipoOcorrencia tipo : kTipos) {
    std::set<int> codigos;
    // A kind that is not in the expected table leaves the set empty, so any text found for it is a
    // failure.
    for (const Linhas& l : esperadas)
      if (l.tipo == tipo) codigos = l.codigos;
    for (int codigo = 0; codigo <= 130; ++codigo) {
      // The functions do not say whether a row exists, so it is inferred from the text: anything
      // other than the fallback counts as a row.
      const bool temLinha = descricao(tipo, codigo) != MotivoSemTexto(codigo);
      EXPECT_EQ(temLinha, codigos.contains(codigo)) << static_cast<int>(tipo) << " " << codigo;
      contadas += temLinha;
    }
  }
  // The total also guards the tables themselves: a kind with rows that was forgotten in kTipos
  // would never be compared above, but the count would come out short.
  EXPECT_EQ(contadas, total);
}

TEST(MotivosFamiliaBradesco, ThreeVariantsRowByRow) {
  ConfereLinhas(kLinhasBic, 267u, DescricaoMotivoFamiliaBradesco);
  ConfereLinhas(kLinhasBic, 267u, DescricaoMotivoUniprime);
  ConfereLinhas(kLinhasBradescoSICOOB, 125u, DescricaoMotivoBradescoSICOOB);

  // The texts the bank's table words its own way, in each variant.
  struct Texto {
    // Texts are held whole, since the code cannot be put in front by rule: reason 77 of a refused
    // write-off begins with "70-", reason 10 has "10=" and some refused entries have no code at
    // all. Correcting them here would break the match with the table.
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t *bic, *uniprime, *sicoob;
  } textos[] = {
      {toRetornoBaixadoInstAgencia, 0, u"00-Baixado conforme instrucoes na agencia", nullptr, u"00-Baixa Comandada"},
      {toRetornoBaixadoInstAgencia, 14, u"14-Titulo protestado", nullptr, nullptr},
      {toRetornoBaixadoInstAgencia, 16, u"16-Titulo baixado pelo banco por decurso de prazo", nullptr, u""},
      {toRetornoBaixadoInstAgencia, 20, u"20-Titulo baixado e transferido para desconto", nullptr, u""},
      {toRetornoBaixadoViaArquivo, 0, u"00-Ocorrencia aceita", nullptr, u""},
      {toRetornoBaixadoViaArquivo, 10, u"10=Baixa comandada pelo cliente", nullptr, nullptr},
      {toRetornoBaixaRejeitada, 7, u"07-Agencia\\Conta\\Digito invalidos", nullptr, nullptr},
      {toRetornoBaixaRejeitada, 42, u"42-Codigo para baixa/devolucao via Telebradesco invalido",
       u"42-Codigo para baixa/devolucao invalido", nullptr},
      {toRetornoBaixaRejeitada, 77, u"70-Transferencia para desconto nao permitido para a carteira", nullptr, nullptr},
      {toRetornoComandoRecusado, 28, u"28-Código de desconto via Telebradesco inválido",
       u"28-Código de desconto inválido", nullptr},
      {toRetornoComandoRecusado, 94, u"94-Título Penhorado – Instrução Não Liberada pela Agência", nullptr, u""},
      {toRetornoDebitoTarifas, 2, u"02-Tarifa de permanência título cadastrado", nullptr, u""},
      {toRetornoDebitoTarifas, 13, u"13-Tarifa titulo pago no Bradesco", u"13-Tarifa titulo pago no Uniprime", u""},
      {toRetornoDebitoTarifas, 110, u"110-Tarifa reg/pagto Bradesco Expresso", u"110-Tarifa reg/pagto Uniprime", u""},
      {toRetornoDesagendamentoDebitoAutomatico, 81, u"81-Tentativas esgotadas, baixado", nullptr, nullptr},
      {toRetornoDesagendamentoDebitoAutomatico, 82, u"82-Tentativas esgotadas, pendente", nullptr, nullptr},
      {toRetornoDesagendamentoDebitoAutomatico, 83, u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação",
       nullptr, u""},
      {toRetornoDesagendamentoDebitoAutomatico, 84, u"84-Cancelado pelo sacado e baixado, conforme negociação",
       nullptr, u""},
      {toRetornoEntradaRejeitaCEPIrregular, 48, u"48-CEP invalido", nullptr, nullptr},
      {toRetornoLiquidado, 0, u"00-Titulo pago com dinheiro", nullptr, u""},
      {toRetornoLiquidado, 15, u"15-Titulo pago com cheque", nullptr, u""},
      {toRetornoLiquidado, 42, u"42-Rateio nao efetuado", nullptr, u""},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00-Pago com dinheiro", nullptr, u""},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15-Pago com cheque", nullptr, u""},
      {toRetornoLiquidadoEmCartorio, 0, u"00-Pago com dinheiro", nullptr, u""},
      {toRetornoLiquidadoEmCartorio, 15, u"15-Pago com cheque", nullptr, u""},
      {toRetornoOcorrenciasDoSacado, 78, u"78-Sacado alega que faturamento e indevido", nullptr, u""},
      {toRetornoOcorrenciasDoSacado, 116, u"116-Sacado aceita/reconhece o faturamento", nullptr, u""},
      {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita", nullptr, nullptr},
      {toRetornoRegistroConfirmado, 4, u"04-Cod. movimentacao nao permitido p/ a carteira", nullptr, u""},
      {toRetornoRegistroRecusado, 2, u"02-Codigo do registro detalhe invalido", nullptr, nullptr},
      {toRetornoRegistroRecusado, 7, u"Agencia\\Conta\\Digito invalido", nullptr, nullptr},
      {toRetornoRegistroRecusado, 9, u"Nosso numero duplicado", nullptr, nullptr},
      {toRetornoRegistroRecusado, 74, u"Debito nao agendado - Conforme seu pedido titulo nao registrado", nullptr,
       nullptr},
  };
  // nullptr: the Bic text; empty: the fallback.
  for (const Texto& t : textos) {
    SCOPED_TRACE(t.codigo);
    // The null test must come before the first character is read.
    auto esperado = [&](const char16_t* v) {
      return v == nullptr ? std::u16string(t.bic) : *v == 0 ? MotivoSemTexto(t.codigo) : std::u16string(v);
    };
    EXPECT_EQ(DescricaoMotivoFamiliaBradesco(t.tipo, t.codigo), t.bic);
    EXPECT_EQ(DescricaoMotivoUniprime(t.tipo, t.codigo), esperado(t.uniprime));
    EXPECT_EQ(DescricaoMotivoBradescoSICOOB(t.tipo, t.codigo), esperado(t.sicoob));
  }
  // The fallback writes only two characters of the code, so 123 shows as "12" and 116 as "11". The
  // last case also shows that a row belongs to its kind: 116 has a text among the payer's
  // occurrences but none for a confirmed entry.
  EXPECT_EQ(MotivoSemTexto(7), u"07 - Outros Motivos");
  EXPECT_EQ(MotivoSemTexto(123), u"12 - Outros Motivos");
  EXPECT_EQ(DescricaoMotivoFamiliaBradesco(toRetornoRegistroConfirmado, 116), u"11 - Outros Motivos");
}

}  // namespace
}  // namespace tavro::teste_bradescosicoob
