// Banco ABC Brasil as a host reaches it: BOL_Banco cannot choose it, so every test starts on
// another bank and reads a CNAB 240 return file of bank 246 with LeCedenteRetorno on, which selects
// the layout for the rest of the test. Nosso número, barcode and line against the FEBRABAN checks;
// both remittance families compared whole; the CNAB 240 return read back through the exports; the
// CNAB 400 return refused; the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoABCBrasil.h"
#include "banks/inter_cenario.h"
#include "banks/recusa_dado.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_abc {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// The beneficiary's name read from a CNAB 240 return header is held with its filling blanks, so an
// expected value has to be filled to the field's width before it compares equal: 30 places for the
// name at 103 minus 73.
inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }
inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// The bank's nosso-número digit computed apart from the layout: modulo 10 with weights 2, 1, 2...
// from the right, a product above 9 counting as the sum of its digits, 10 giving 0.
int DigitoABC(std::u16string_view documento) {
  // Only the sum and the alternating weight are carried through the loop. For agency 1234,
  // modality 121 and number 0000000001 the products from the right are 2, nine zeros, 2, 2, 2, 4,
  // 6, 2 and 2, which add up to 22, and the digit is 8.
  int soma = 0, peso = 2;
  // Testing the index before decrementing it lets an unsigned counter reach position 0 without
  // wrapping round. An empty text skips the loop, keeps the sum at 0 and gives digit 0.
  for (size_t i = documento.size(); i-- > 0;) {
    // The characters are taken as digits without a check, so the caller must pass digits alone; a
    // letter would enter the sum as a meaningless number.
    const int produto = (documento[i] - u'0') * peso;
    // With a weight of 2 the largest product is 18, so dividing by ten and taking the remainder
    // gives both digits: 5 x 2 = 10 adds 1, not 10. A product below ten adds itself.
    soma += produto / 10 + produto % 10;
    peso = peso == 2 ? 1 : 2;
  }
  // The outer remainder matters when the sum is a multiple of ten: for 20 the subtraction gives
  // 10, which is no digit, and becomes 0. A sum of 21 gives 9.
  return (10 - soma % 10) % 10;
}

// The header of a CNAB 240 return file of the bank.
std::u16string Cabecalho240(const char16_t* banco = u"246", const char16_t* inscricao = u"2",
                            const char16_t* documento = u"11222333000181") {
  // The text at 4 covers both the batch number 0000 and the record type 0 at 8, which marks the
  // file header. The 2 at 143 sits where a remittance carries 1. The date at 144 and the number at
  // 158 are read back later as 20/03/2024 and 42. The default document is the one the tests'
  // beneficiary has, so a test changes one argument to get a file of another bank or another
  // beneficiary.
  return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, inscricao).Em(19, documento).Em(33, u"7654321")
      .Em(73, u"EMPRESA DO ARQUIVO").Em(103, u"BANCO ABC BRASIL").Em(143, u"2").Em(144, u"20032024")
      .Em(152, u"091500").Em(158, u"000042");
}

// Puts the library in the state these tests need, in a fixed order: options, bank, beneficiary,
// operation. Tests then change the host structs and send them again through the Define calls, or
// reach the component directly for what the exports do not offer. Both ways act on the same
// library state, so a direct change is seen by the next export call.
class ExportsABC : public teste_inter::ExportsBancoDigital {
 protected:
  // Expectations rather than assertions, since GoogleTest's fatal assertions return from the
  // function and cannot be used in a constructor. A failed step is reported, but the steps after
  // it still run.
  ExportsABC() {
    // The option has to reach the library through DefineBoleto before the file is read, because
    // the reading of the header is what selects the bank.
    opcoes.LeCedenteRetorno = "True";
    EXPECT_EQ(DefineBoleto(), u"OK");
    // A header with no detail behind it is a complete reading with no titles, hence the count 0
    // after the OK.
    EXPECT_EQ(LerRetorno(Grava("selecao.ret", {Cabecalho240()})), u"OK|0");
    // ABC() casts without a check, so this is the place where a failed selection shows under its
    // own name instead of as odd behaviour further on.
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoABCBrasil);
    // The bank first: the beneficiary's setters fill agency and account to its sizes.
    beneficiario.Agencia = "1234";
    // Agency digit, account and account digit appear together in the printed field as
    // 1234-5/12345-6. The agency digit enters neither the barcode nor the sum of the nosso
    // número's digit.
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    // The modality follows the agency both in the barcode's free field and in the digits the nosso
    // número's check digit is computed from, so changing it here changes the expected digits
    // throughout.
    beneficiario.Modalidade = "121";
    // The CNAB 240 headers carry this value in both of the twenty-place fields before the
    // company's name, and segment P carries it again at 18 to 37.
    beneficiario.Convenio = "7654321";
    // The CNAB 400 records use this code, filled in two ways: zeros on the left in the file header
    // at 27 to 46, zeros on the right in the detail and message records at 18 to 37.
    beneficiario.CodigoTransmissao = "12345678";
    EXPECT_EQ(DefineCedente(), u"OK");
    // The operation is no argument of the exports; a host's INI sets it.
    Boleto().Cedente().SetOperacao(u"1234567");
  }
  // The beneficiary belongs to the library and outlives the fixture. An operation or a person kind
  // left behind would reach whatever test runs next in the same process, on this bank or another
  // one.
  ~ExportsABC() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetOperacao({});
    c.SetTipoCarteira(TZuvoTipoCarteira::tctSimples);
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
  }
  // The cast is unchecked: it holds only while this bank is the selected one, which the
  // constructor verifies by the collection kind. Do not call it after a test has chosen another
  // bank.
  TZuvoBancoABCBrasil& ABC() { return static_cast<TZuvoBancoABCBrasil&>(Boleto().Banco().BancoClass()); }
  // Positions count from 0, so the second title a test sends is Titulo(1). The result refers to
  // the title in the library's list; take it again after the list is cleared or a return file is
  // read.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  // Changes the layout family in the component without a DefineBoleto call. The code tables
  // consult it at the time of each lookup, so switching it is enough to make the same code read as
  // another kind.
  void Familia(TZuvoLayoutRemessa f) { Boleto().SetLayoutRemessa(f); }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsABC, NossoNumeroDigitBarcodeAndPrintedFields) {
  // The expected digit is kept as text because it is joined to the barcode's free field and to the
  // printed nosso número; only the comparison with DigitoABC turns it into a number.
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;  // by hand
  } casos[] = {
      {"0000000001", u"8"},  // the worked example: weighted sum 22
      {"0000000000", u"0"},  // sum 20: ten gives 0
      {"0000000005", u"9"},  // 5 x 2 = 10 counts as 1
      {"0000000012", u"5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.NossoNumero = c.nossoNumero;
    // The due date set here is the one the barcode check receives as a calendar date further down;
    // the two must be changed together.
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    // The exports take money in ten-thousandths, the barcode check in cents: 12345600 is 1234,56
    // and becomes 123456.
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const std::u16string nosso = FromUtf8(c.nossoNumero);
    // Compares the digit worked by hand with the independent computation first. If this line
    // passes and the barcode fails, the fault lies in the layout and not in the expectation.
    EXPECT_EQ(DigitoABC(u"1234121" + nosso), c.digito[0] - u'0');
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // An assertion, because a refused title answers with its message alone and the fields indexed
    // below would not exist. The message shown is the first field.
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The check takes barcode, typed line, bank, cents and due date, and gives back the free
    // field. Its 25 digits are 4 of agency, 3 of modality, 7 of operation, 10 of nosso número and
    // the check digit.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"246", 123456, 2024y / April / 10),
              u"1234" u"121" u"1234567" + nosso + c.digito);
    EXPECT_EQ(d[7], u"1234-5/12345-6");
    // The printed form joins modality, nosso número and digit, so the first case reads
    // 121/0000000001-8.
    EXPECT_EQ(d[8], u"121/" + nosso + u"-" + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso");

  // A barcode has 44 digits or none: a modality of two characters is the same number in the field's
  // three places, one of four is refused rather than moving the operation and the nosso número.
  Boleto().Cedente().SetModalidade(u"12");
  // The free field starts after the first 19 digits of the barcode, and the 14 digits compared are
  // agency, modality and operation. With modality 12 the field reads 012, which leaves the
  // operation in its own place.
  EXPECT_EQ(ABC().MontarCodigoBarras(Titulo(0)).substr(19, 14), u"1234" u"012" u"1234567");
  Boleto().Cedente().SetModalidade(u"1234");
  // Calls the layout directly so that the refusal is compared as it is raised, without the export
  // that would turn it into an answer.
  EXPECT_EQ(Erro([&] { ABC().MontarCodigoBarras(Titulo(0)); }),
            u"Modalidade: o valor 1234 não cabe no código de barras (3 dígitos)");
}

// --- CNAB 240 remittance ----------------------------------------------------------------------------

TEST_F(ExportsABC, Cnab240RemittanceWholeFile) {
  // The family and the file name are options of the library, not arguments of the remittance call,
  // so DefineBoleto has to run before GerarRemessa.
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "abc240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Leaves the optional values at the host's defaults, to show what the records hold when there is
  // no interest, discount, protest or fine: zeros in dates and amounts, not blanks.
  Host::Titulo simples;
  simples.Vencimento = "10/04/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "2";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  // Ten-thousandths again, written in cents by the records: 2505000 is 250,50 and appears as
  // 25050. In the same way the interest 1500 becomes 15, the discount 12300 becomes 123 and the
  // rebate 5000 becomes 50.
  completo.ValorDocumento = 2505000;
  completo.Aceite = "atSim";
  completo.ValorMoraJuros = 1500;
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  // The record carries days, not this date: from 10/04 to 15/04 gives 05 at 222 to 223 of segment
  // P, together with protest code 1 at 221.
  completo.DataProtesto = "15/04/2024";
  // The blanks are part of the case. The record must carry the trimmed 1 at 224, while the title
  // must still hold the text with its blanks after the file is written.
  completo.Instrucao2 = " 1 ";
  // Ten-thousandths of a percentage point: 20000 is 2,00 percent, and segment R writes it with two
  // decimals as 200.
  completo.PercentualMulta = 20000;
  completo.DataMulta = "11/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio de Janeiro";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  // The title was created by the export and is now completed through the component. Position 1 is
  // the second title sent, and the changes must come before GerarRemessa, which reads the list.
  TZuvoTitulo& t2 = Titulo(1);
  // The remittance instruction gives the movement code at 16 to 17. It becomes 09 in all five
  // segments of this title, while the first title keeps 01.
  t2.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  // Changes the code at 58 of segment P from 1 to 4 and also moves the title to another group of
  // totals in the batch trailer.
  t2.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada);
  // Ten days after the due date of 10/04. Segment P carries the code 1 at 224 and the distance 010
  // at 225 to 227, not the date.
  t2.SetDataBaixa(EncodeDate(2024, 4, 20));
  // Segment Q appends the complement straight after the house number, with no blank between them:
  // Av Brasil 500Sala 2.
  t2.Sacado().SetComplemento(u"Sala 2");
  // The punctuation is dropped in the record, where the digits are filled with zeros to 15 places:
  // 000012345678909.
  t2.Sacado().SacadoAvalista().SetCNPJCPF(u"123.456.789-09");
  t2.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pFisica);
  t2.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Um");
  // Three lines on purpose, one more than segment S has places for in this family.
  t2.Mensagem().Add(u"Primeira linha");
  t2.Mensagem().Add(u"Segunda linha");
  t2.Mensagem().Add(u"Terceira linha");
  // An invoice in the title's list adds a segment Y, so this title takes five detail records and
  // the first one four.
  TZuvoDadosNFe& nota = t2.CriarNFeNaLista();
  nota.SetNumNFe(u"NF123");
  nota.SetValorNFe(Currency::FromCents(25050));
  nota.SetEmissaoNFe(EncodeDate(2024, 3, 1));
  nota.SetChaveNFe(u"35240311222333000181550010000001231000001234");
  // Both values are read back at the end of the test, to show that writing the file did not
  // replace them with the codes the records need.
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  Boleto().Cedente().SetTipoDocumento(TZuvoTipoDocumento::Tradicional);

  // The argument is the remittance number. The file header carries it with six digits at 158 to
  // 163 and the batch header with eight at 184 to 191.
  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "abc240.rem");
  // Two headers, four segments of the first title, five of the second and two trailers make 13.
  // Asserted, because the lines are indexed one by one below.
  ASSERT_EQ(l.size(), 13u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 240u);

  // Each field is given by its first and last position, counted from 1. The expected date
  // 15/03/2024 and time 10:20:30 are constants, so this comparison depends on the library seeing
  // that same moment when it writes the file.
  const std::u16string arquivo = Registro()(1, 3, u"246")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
      19, 32, u"11222333000181").A(33, 52, u"7654321").A(53, 72, u"7654321").A(73, 102, u"EMPRESA TESTE LTDA")
      .A(103, 132, u"BANCO ABC BRASIL").Brancos(133, 142)(143, 143, u"1")(144, 151, u"15032024")(
      152, 157, u"102030")(158, 163, u"000005")(164, 166, u"040")(167, 171, u"00000").Brancos(172, 240).Texto();
  // The beneficiary's document takes 15 places here against 14 in the file header, which pushes
  // the fields after it one place to the right: the agreement starts at 34 instead of 33.
  const std::u16string lote = Registro()(1, 3, u"246")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01")
      .Brancos(12, 13)(14, 16, u"030").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181")
      .A(34, 53, u"7654321").A(54, 73, u"7654321").A(74, 103, u"EMPRESA TESTE LTDA").Brancos(104, 183)(
      184, 191, u"00000005")(192, 199, u"15032024")(200, 207, u"00000000").Brancos(208, 240).Texto();
  EXPECT_EQ(l[0], arquivo);
  EXPECT_EQ(l[1], lote);

  // Writes the part the detail segments share and hands back the record for the caller to
  // complete. The sequence runs on through the batch and does not restart with each title: 00001
  // to 00004 for the first, 00005 to 00009 for the second.
  auto abre = [](const char16_t* seq, const char16_t* letra, const char16_t* movimento) {
    Registro r;
    r(1, 3, u"246")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, letra).Brancos(15, 15)(16, 17, movimento);
    return r;
  };
  // The first title: no interest, discount, protest, fine nor message.
  EXPECT_EQ(l[2], abre(u"00001", u"P", u"01").A(18, 37, u"7654321")(38, 38, u"5")(39, 41, u"000")(42, 43, u"00")(
                      44, 46, u"121")(47, 56, u"0000000001")(57, 57, u"8")(58, 58, u"1")(59, 59, u"1")(60, 60, u"2")(
                      61, 61, u"2")(62, 62, u"2")(63, 77, u"NF-1           ")(78, 85, u"10042024")(86, 100, u"000000000010000")(
                      101, 105, u"00000")(106, 106, u"0")(107, 108, u"02")(109, 109, u"N")(110, 117, u"01032024")(
                      118, 118, u"3")(119, 126, u"00000000").Zeros(127, 141)(142, 142, u"0")(143, 150, u"00000000")
                      .Zeros(151, 165).Zeros(166, 180).Zeros(181, 195).A(196, 220, u"00000000018")(221, 221, u"3")(
                      222, 223, u"00")(224, 224, u"2")(225, 227, u"000")(228, 229, u"09").Zeros(230, 239)
                      .Brancos(240, 240).Texto());
  // The payer's document fills 15 places and the postcode is split into 01310 and 100. Without a
  // guarantor the kind at 154 is 0 and the document is zeros, but the name stays blank.
  EXPECT_EQ(l[3], abre(u"00002", u"Q", u"01")(18, 18, u"1")(19, 33, u"000011144477735").A(34, 73, u"Pagador Teste")
                      .A(74, 113, u"Rua A 10").A(114, 128, u"Centro")(129, 133, u"01310")(134, 136, u"100")
                      .A(137, 151, u"Sao Paulo")(152, 153, u"SP")(154, 154, u"0").Zeros(155, 169).Brancos(170, 209)(
                      210, 212, u"000").Brancos(213, 232).Brancos(233, 240).Texto());
  // Segment R is written even when there is no further discount and no fine. The three groups at
  // 18, 42 and 66 then hold code 0 with a date and an amount of zeros.
  EXPECT_EQ(l[4], abre(u"00003", u"R", u"01")(18, 18, u"0").Zeros(19, 26).Zeros(27, 41)(42, 42, u"0").Zeros(43, 50)
                      .Zeros(51, 65)(66, 66, u"0").Zeros(67, 74).Zeros(75, 89).Brancos(90, 240).Texto());
  // A title without messages still gets its segment S, all blanks.
  EXPECT_EQ(l[5], abre(u"00004", u"S", u"01")(18, 18, u"1")(19, 20, u"01").Brancos(21, 160)(161, 162, u"01")
                      .Brancos(163, 240).Texto());

  // The second title: every optional field, five segments.
  EXPECT_EQ(l[6], abre(u"00005", u"P", u"09").A(18, 37, u"7654321")(38, 38, u"5")(39, 41, u"000")(42, 43, u"00")(
                      44, 46, u"121")(47, 56, u"0000000002")(57, 57, u"6")(58, 58, u"4")(59, 59, u"1")(60, 60, u"2")(
                      61, 61, u"2")(62, 62, u"2")(63, 77, u"NF-1           ")(78, 85, u"10042024")(
                      86, 100, u"000000000025050")(101, 105, u"00000")(106, 106, u"0")(107, 108, u"02")(
                      109, 109, u"S")(110, 117, u"02032024")(118, 118, u"1")(119, 126, u"11042024")(
                      127, 141, u"000000000000015")(142, 142, u"1")(143, 150, u"05042024")(
                      151, 165, u"000000000000123").Zeros(166, 180)(181, 195, u"000000000000050")
                      .A(196, 220, u"00000000026")(221, 221, u"1")(222, 223, u"05")(224, 224, u"1")(
                      225, 227, u"010")(228, 229, u"09").Zeros(230, 239).Brancos(240, 240).Texto());
  // The payer is a company here, so the kind is 2 and the 14 digits of its document gain one zero
  // on the left. The guarantor, a person, has kind 1 at 154.
  EXPECT_EQ(l[7], abre(u"00006", u"Q", u"09")(18, 18, u"2")(19, 33, u"011222333000181")
                      .A(34, 73, u"Empresa Pagadora").A(74, 113, u"Av Brasil 500Sala 2").A(114, 128, u"Jardim")(
                      129, 133, u"20040")(134, 136, u"020").A(137, 151, u"Rio de Janeiro")(152, 153, u"RJ")(
                      154, 154, u"1")(155, 169, u"000012345678909").A(170, 209, u"Avalista Um")(210, 212, u"000")
                      .Brancos(213, 240).Texto());
  // Code 2 at 66 marks the fine as a percentage, so the 200 at the end means 2,00 percent and not
  // an amount.
  EXPECT_EQ(l[8], abre(u"00007", u"R", u"09")(18, 18, u"0").Zeros(19, 26).Zeros(27, 41)(42, 42, u"0").Zeros(43, 50)
                      .Zeros(51, 65)(66, 66, u"2")(67, 74, u"11042024")(75, 89, u"000000000000200").Brancos(90, 240)
                      .Texto());
  // Two message lines of 70; the third is not written.
  EXPECT_EQ(l[9], abre(u"00008", u"S", u"09")(18, 18, u"1")(19, 20, u"01").A(21, 90, u"Primeira linha")
                      .A(91, 160, u"Segunda linha")(161, 162, u"01").Brancos(163, 240).Texto());
  // One invoice: the second one's place holds blanks and zeros.
  EXPECT_EQ(l[10], abre(u"00009", u"Y", u"09")(18, 19, u"52").A(20, 34, u"NF123")(35, 49, u"000000000025050")(
                       50, 57, u"01032024")(58, 101, u"35240311222333000181550010000001231000001234")
                       .Brancos(102, 116).Zeros(117, 183).Brancos(184, 240).Texto());

  // The 11 at 18 to 23 counts the batch's own header and trailer with the nine details. Each title
  // is counted and totalled in the group of its kind: the first gives 1 and 100,00 in the first
  // group, the discounted one gives 1 and 250,50 in the last.
  EXPECT_EQ(l[11], Registro()(1, 3, u"246")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000011")(
                       24, 29, u"000001")(30, 46, u"00000000000010000").Zeros(47, 52).Zeros(53, 69).Zeros(70, 75)
                       .Zeros(76, 92)(93, 98, u"000001")(99, 115, u"00000000000025050").Brancos(116, 240).Texto());
  // The file trailer counts one batch and all 13 records, its own line included.
  EXPECT_EQ(l[12], Registro()(1, 3, u"246")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(
                       24, 29, u"000013")(30, 35, u"000000").Brancos(36, 240).Texto());

  // The codes the records carry stay in the records: the titles and the beneficiary keep what the
  // host gave.
  EXPECT_EQ(Titulo(0).Instrucao1(), u"");
  EXPECT_EQ(Titulo(0).Instrucao2(), u"");
  // Compared with its blanks: the trimming done for position 224 works on a copy of the text.
  EXPECT_EQ(t2.Instrucao2(), u" 1 ");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoDocumento(), TZuvoTipoDocumento::Tradicional);
  EXPECT_EQ(c.ResponEmissao(), TZuvoResponEmissao::tbBancoEmite);

  // A second run starts its counts again.
  ASSERT_EQ(GerarRemessa(6), u"OK");
  // Index 12 is the file trailer, and the 12 characters are positions 18 to 29: one batch and 13
  // records. Counters left from the first run would show larger numbers here.
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "abc240.rem")[12].substr(17, 12), u"000001000013");
}

// A refused remittance has to tell the host which argument and which position are wrong, and must
// leave no file that could be sent by mistake.
TEST_F(ExportsABC, Cnab240RemittanceRefusals) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.DataProtesto = "15/04/2024";
  // Instructions and protest date vary together because the checks depend on each other: in the
  // second row the first instruction is valid once trimmed, so the refusal has to come from the
  // second one.
  struct Caso {
    const char *instrucao1, *instrucao2, *protesto;
    const char16_t* mensagem;
  } casos[] = {
      {"7", "", "15/04/2024",
       u"Código de protesto informado incorretamente! Instrução 1 (pInstrucao1) \"7\" no segmento P, posição 221: use "
       u"0, 1, 2, 3 ou 9"},
      {" 2 ", "5", "15/04/2024",
       u"Código de Baixa/Devolução informado incorretamente! Instrução 2 (pInstrucao2) \"5\" no segmento P, posição "
       u"224: use 1, 2 ou 3"},
      // 120 days do not fit the two digits of the field: cut, they would read 12.
      {"", "", "08/08/2024", u"Dias de protesto: o valor 120 não cabe nas posições 222 a 223 do registro (2 dígitos)"},
  };
  // The same host title serves all rows, so each pass sets all three fields again and no value of
  // the previous row is carried over.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.instrucao1);
    // Without this the refused title of the previous row would still be in the list and be refused
    // first, with the previous message.
    ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    t.Instrucao1 = c.instrucao1;
    t.Instrucao2 = c.instrucao2;
    t.DataProtesto = c.protesto;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const std::u16string resposta = GerarRemessa(1);
    // Looks for the message inside the answer, so text around it does not fail the case; the whole
    // answer is printed when it is missing.
    EXPECT_NE(resposta.find(c.mensagem), std::u16string::npos) << ToUtf8(resposta);
    // Checked in each pass, so a row that wrongly writes the file is caught in its own pass and
    // not in the next one.
    EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));
  }

  // A protest instruction of its own is kept once trimmed; a fixed fine goes as its amount, code 1
  // of G073.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  // Blanks around a valid code: the record must carry 2 where a bare protest date would give 1.
  t.Instrucao1 = " 2 ";
  t.Instrucao2 = "";
  t.DataProtesto = "15/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  // Index 2 is segment P, and the seven characters are positions 221 to 227: protest code 2, five
  // days, write-off code 2 and 000 days.
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "recusada.rem")[2].substr(220, 7), u"2052000");
  // Set on the title itself with the number 2, not in ten-thousandths. As a fixed amount it means
  // 2,00 and is written as 200 in cents.
  Titulo(0).SetPercentualMulta(2);
  Titulo(0).SetMultaValorFixo(true);
  ASSERT_EQ(GerarRemessa(2), u"OK");
  // Index 4 is segment R, after the two headers and segments P and Q. The next line confirms the
  // letter before any position in the record is trusted.
  const std::u16string r = teste::LinhasCrLf(dir_ / "recusada.rem")[4];
  EXPECT_EQ(r.substr(13, 1), u"R");
  // Joins the fine's code at 66 with its amount at 75 to 89, leaving out the date between them.
  // The digits 200 are those of a two percent fine, so the code alone tells the two apart.
  EXPECT_EQ(r.substr(65, 1) + r.substr(74, 15), u"1" u"000000000000200");

  // Segment P carries one number of the host's: the document's, or the title's own when there is
  // no document number. Both, and different, one of them would be lost.
  Titulo(0).SetMultaValorFixo(false);
  // The title already has the default document number NF-1, so this second, different number has
  // no place in the record.
  Titulo(0).SetSeuNumero(u"SEU-1");
  EXPECT_EQ(GerarRemessa(3), u"O ABC Brasil não recebe o seu número ao lado do número do documento no arquivo de "
                             u"remessa: o registro do título não tem campo para isso");

  // A guarantor's document without its kind: C005 at 154 of segment Q is a number, which a blank
  // is not.
  Titulo(0).SetSeuNumero(u"");
  // The title's own number has to be emptied first; otherwise the refusal just tested would answer
  // again and the guarantor would not be what decides.
  Titulo(0).Sacado().SacadoAvalista().SetCNPJCPF(u"123.456.789-09");
  // A document with the kind set to none is the conflicting pair: the digits can be written at
  // 155, but there is no number for 154.
  Titulo(0).Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pNenhum);
  EXPECT_EQ(GerarRemessa(4), u"Tipo de pessoa do avalista sem código no CNAB 240 do ABC Brasil (segmento Q, posição "
                             u"154): informe pFisica, pJuridica ou pOutras");
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsABC, Cnab400RemittanceWholeFile) {
  // LayoutRemessa is not set here: the host's default is what gives the 400-character lines
  // checked below.
  opcoes.NomeArqRemessa = "abc400.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo simples;
  simples.Vencimento = "10/04/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "2";
  // This wallet has a special case: it becomes code 5 at 108 and makes the collecting agency 12345
  // appear at 143 to 147, which is zeros for the other title.
  completo.Carteira = "101";
  completo.NumeroDocumento = "NF-2";
  // The kind of document becomes 02 at 148 to 149, while the default of the first title becomes
  // 01.
  completo.EspecieDoc = "NP";
  completo.Vencimento = "10/04/2024";
  completo.DataMulta = "11/04/2024";
  completo.ValorDocumento = 2505000;
  completo.ValorAbatimento = 5000;
  completo.ValorMoraJuros = 1500;
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  // Five days after the due date. The count goes to 392 to 393, away from the instruction codes at
  // 157 to 160.
  completo.DataProtesto = "15/04/2024";
  // Fills the first instruction, so the 06 that the protest date brings has to go to the second
  // place. With the first one empty it would go there instead.
  completo.Instrucao1 = "01";
  // Two percent, written as 0200 at 79 to 82 with the code 4 before it; a title without a fine has
  // 0 and zeros there.
  completo.PercentualMulta = 20000;
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio de Janeiro";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  // An instruction with the protest it keeps: the movement code beside the protest's 06.
  t2.OcorrenciaOriginal().SetTipo(toRemessaAlterarVencimento);
  // The rebate's date is written at 71 to 76 as 060424. The first title, without one, has zeros in
  // its place.
  t2.SetDataAbatimento(EncodeDate(2024, 4, 6));
  // In this family each message gets a record of its own, so the third line is written too, unlike
  // in the CNAB 240 file.
  t2.Mensagem().Add(u"Primeira linha");
  t2.Mensagem().Add(u"Segunda linha");
  t2.Mensagem().Add(u"Terceira linha");
  ASSERT_EQ(GerarRemessa(3), u"OK");

  const auto l = teste::LinhasCrLf(dir_ / "abc400.rem");
  // One header, two titles, three message records and one trailer. The messages belong to the
  // second title and follow it directly.
  ASSERT_EQ(l.size(), 7u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
  // The header names bank 033, as do the details at 140 to 142, while the CNAB 240 file of the
  // same bank carries 246. Texts are in capitals in this family: the beneficiary was given as
  // Empresa Teste Ltda.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000012345678")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"033").A(80, 94, u"SANTANDER")(95, 100, u"150324")
                      .Zeros(101, 116).Brancos(117, 391)(392, 394, u"000")(395, 400, u"000001").Texto());

  auto detalhe = [](Registro r) { return r.Texto(); };
  // The nosso número has seven places here, but the digit 8 at 70 is still the one computed over
  // all ten. Optional values are zeros, and the record number at the end is 2 because the header
  // was 1.
  EXPECT_EQ(l[1], detalhe(Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 37, u"12345678000000000000")
                              .Brancos(38, 62)(63, 69, u"0000001")(70, 70, u"8")(71, 76, u"000000").Brancos(77, 77)(
                              78, 78, u"0")(79, 82, u"0000")(83, 84, u"00").Zeros(85, 97).Brancos(98, 101)(
                              102, 107, u"000000")(108, 108, u"9")(109, 110, u"01").A(111, 120, u"NF-1")(
                              121, 126, u"100424")(127, 139, u"0000000010000")(140, 142, u"033")(143, 147, u"00000")(
                              148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 158, u"00")(159, 160, u"00")
                              .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(
                              219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE")
                              .A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100")
                              .A(335, 349, u"SAO PAULO")(350, 351, u"SP").Brancos(352, 381)(382, 383, u" I")(
                              384, 384, u"5")(385, 385, u"6").Brancos(386, 391)(392, 393, u"00").Brancos(394, 394)(
                              395, 400, u"000002")));
  // Wallet 101 is code 5 with the collecting agency; the protest instruction 06 goes second.
  EXPECT_EQ(l[2], detalhe(Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 37, u"12345678000000000000")
                              .Brancos(38, 62)(63, 69, u"0000002")(70, 70, u"6")(71, 76, u"060424").Brancos(77, 77)(
                              78, 78, u"4")(79, 82, u"0200")(83, 84, u"00").Zeros(85, 97).Brancos(98, 101)(
                              102, 107, u"110424")(108, 108, u"5")(109, 110, u"06").A(111, 120, u"NF-2")(
                              121, 126, u"100424")(127, 139, u"0000000025050")(140, 142, u"033")(143, 147, u"12345")(
                              148, 149, u"02")(150, 150, u"N")(151, 156, u"010324")(157, 158, u"01")(159, 160, u"06")(
                              161, 173, u"0000000000015")(174, 179, u"050424")(180, 192, u"0000000000123")
                              .Zeros(193, 205)(206, 218, u"0000000000050")(219, 220, u"02")(221, 234, u"11222333000181")
                              .A(235, 274, u"EMPRESA PAGADORA").A(275, 314, u"AV BRASIL 500").A(315, 326, u"JARDIM")(
                              327, 334, u"20040020").A(335, 349, u"RIO DE JANEIRO")(350, 351, u"RJ").Brancos(352, 381)(
                              382, 383, u" I")(384, 384, u"5")(385, 385, u"6").Brancos(386, 391)(392, 393, u"05")
                              .Brancos(394, 394)(395, 400, u"000003")));
  // Given to the title in mixed case and expected in capitals, like the other texts of the record.
  const char16_t* mensagens[] = {u"PRIMEIRA LINHA", u"SEGUNDA LINHA", u"TERCEIRA LINHA"};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(l[3 + i], detalhe(Registro()(1, 1, u"2").Brancos(2, 17)(18, 37, u"12345678000000000000").Brancos(38, 47)(
                                    48, 49, u"01").A(50, 99, mensagens[i]).Brancos(100, 382)(383, 383, u"I")(
                                    384, 384, u"5")(385, 385, u"6").Brancos(386, 394)(
                                    395, 400, IntToStrZero(4 + i, 6))))
        << i;
  // The count of 7 includes the trailer itself, and the total is the sum of both titles in cents:
  // 10000 + 25050 = 35050.
  EXPECT_EQ(l[6], Registro()(1, 1, u"9")(2, 7, u"000007")(8, 20, u"0000000035050").Zeros(21, 394)(395, 400, u"000007")
                      .Texto());
  // The protest instruction is the record's: the title keeps the host's.
  EXPECT_EQ(t2.Instrucao2(), u"");
}

// Most rules are tried on the transaction record alone, built anew after each change to one title.
// The tests that need the host's answer or the absence of a file go through the exports.
TEST_F(ExportsABC, Cnab400FieldRules) {
  Host::Titulo t;
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  TZuvoTitulo& titulo = Titulo(0);
  // The record is produced by a direct call, so the family is set by hand; no DefineBoleto has
  // chosen it in this test so far.
  Familia(TZuvoLayoutRemessa::c400);
  // Builds into a list of its own at each call and gives back the first record, so it shows the
  // title as it stands at that moment and nothing is left over from an earlier call. A refusal
  // passes through it to Erro.
  auto linha = [&] {
    TStringList remessa;
    ABC().GerarRegistroTransacao400(titulo, remessa);
    return remessa[0];
  };
  // The three expected characters are the wallet code at 108 and the movement 01 at 109 to 110, so
  // 401 means code 4 with an entry instruction.
  struct Caso {
    const char16_t *carteira, *instrucao1, *esperado108a110, *agencia;
  } carteiras[] = {
      {u"102", u"", u"401", u"00000"},
      {u"201", u"", u"601", u"00000"},
      {u"101", u"", u"501", u"12345"},
  };
  for (const Caso& c : carteiras) {
    titulo.SetCarteira(c.carteira);
    const std::u16string l = linha();
    EXPECT_EQ(l.substr(107, 3), c.esperado108a110) << ToUtf8(c.carteira);
    // Wallet 101 alone of the three names the collecting agency; for the others the field must
    // stay 00000.
    EXPECT_EQ(l.substr(142, 5), c.agencia) << ToUtf8(c.carteira);
  }
  // The record has seven places for the nosso número, whose check digit at 70 is the one of all ten:
  // one of eight significant digits would name another title there. Refused, through the exports too.
  titulo.SetNossoNumero(u"9999999");
  // The largest number the seven places can hold is still accepted and written whole.
  EXPECT_EQ(linha().substr(62, 7), u"9999999");
  // One more than that limit. The title holds it filled to ten digits, which is how the message
  // shows it: 0010000000.
  titulo.SetNossoNumero(u"10000000");
  EXPECT_EQ(Erro(linha), u"Nosso Número: o valor 0010000000 não cabe nas posições 63 a 69 do registro (7 dígitos)");
  opcoes.LayoutRemessa = "CNAB400";
  opcoes.NomeArqRemessa = "longo.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The title changed above is still in the library's list, so the export meets the same refusal
  // and answers with the same words.
  EXPECT_EQ(GerarRemessa(1), u"Nosso Número: o valor 0010000000 não cabe nas posições 63 a 69 do registro (7 dígitos)");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "longo.rem"));
  // Back to a number that fits; otherwise the refusal of the nosso número would hide the one of
  // the wallet.
  titulo.SetNossoNumero(u"1");
  // A wallet code of more digits than the field is refused, not cut.
  titulo.SetCarteira(u"109");
  // 109 is not one of the special wallets, so it has to fit in the single place as it stands.
  // Cutting it would leave the code of another wallet.
  EXPECT_EQ(Erro(linha), u"Carteira: o valor 109 não cabe nas posições 108 a 108 do registro (1 dígitos)");

  // The leading zero does not count: 09 is the number 9 and fits in the one place where 109 did
  // not.
  titulo.SetCarteira(u"09");
  titulo.SetInstrucao1(u"6");
  // Positions 157 to 160 hold both instructions. A single character is filled with a zero on the
  // right, so 6 becomes 60, and the empty second one gives 00.
  EXPECT_EQ(linha().substr(156, 4), u"6000");
  // A protest date with an empty first instruction puts 06 there.
  titulo.SetInstrucao1(u"");
  // The first instruction was emptied on the line before. The order matters, because a filled one
  // would send the 06 to the second place.
  titulo.SetDataProtesto(EncodeDate(2024, 4, 20));
  EXPECT_EQ(linha().substr(156, 4), u"0600");
  // The days of protest at 392 to 393, from the due date 10/04 to 20/04.
  EXPECT_EQ(linha().substr(391, 2), u"10");

  // A beneficiary CPF gives kind 01 and the guarantor's name.
  beneficiario.TipoInscricao = "pFisica";
  beneficiario.CNPJCPF = "123.456.789-09";
  // Sends the whole beneficiary again, not only the two fields changed, so the values from the
  // constructor stay in force.
  ASSERT_EQ(DefineCedente(), u"OK");
  titulo.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista");
  const std::u16string l = linha();
  // Positions 2 to 17: the kind 01 and then the eleven digits of the document, without punctuation
  // and filled with zeros to 14.
  EXPECT_EQ(l.substr(1, 16), u"0100012345678909");
  // The guarantor's name takes the 30 places from 352, in capitals and filled with blanks.
  EXPECT_EQ(l.substr(351, 30), A(u"AVALISTA", 30));
}

// --- Return files ---------------------------------------------------------------------------------

std::u16string SegmentoT(const char16_t* sequencia, const char16_t* ocorrencia, const char16_t* nossoNumero,
                         const char16_t* motivos) {
  // The first text ends two places into the sequence number, which then overwrites them at 9. The
  // digit 7 at 57 is the same for all titles and not the computed one, so a reader that copied it
  // into the barcode would fail the check. The five motives of two characters start at 214.
  return Linha(240).Em(1, u"2460001300").Em(9, sequencia).Em(14, u"T").Em(16, ocorrencia).Em(47, nossoNumero)
      .Em(57, u"7").Em(58, u"1").Em(59, u"DOC-42").Em(74, u"10042024").Em(82, u"000000000123456").Em(133, u"1")
      .Em(134, u"000011144477735").Em(149, u"PAGADOR UM").Em(199, u"000000000000275").Em(214, motivos);
}

std::u16string SegmentoU(const char16_t* sequencia) {
  // Each amount is different, so a value read from the wrong position cannot pass for another. The
  // 9999,99 at 93 belongs to none of the values expected later. The occurrence 06 is fixed here,
  // even where the segment follows a title with another occurrence.
  return Linha(240).Em(1, u"2460001300").Em(9, sequencia).Em(14, u"U").Em(16, u"06").Em(18, u"000000000000321")
      .Em(33, u"000000000000540").Em(48, u"000000000001000").Em(63, u"000000000000012").Em(78, u"000000000122546")
      .Em(93, u"000000000999999").Em(108, u"000000000000035").Em(123, u"000000000000007").Em(138, u"12042024")
      .Em(146, u"13042024");
}

TEST_F(ExportsABC, Cnab240ReturnThroughTheExports) {
  // Two of the six titles have a segment U, the first and the last; the others are followed
  // directly by the next segment T. A reader must therefore close a title on the next T or at the
  // end of the lines, not on a U.
  const auto arquivo = Grava(
      "abc.ret",
      {Cabecalho240(), Linha(240).Em(1, u"24600011R01"),
       // A segment U before any segment T belongs to no title.
       SegmentoU(u"00000"),
       SegmentoT(u"00001", u"06", u"0000000042", u"01  000499"), SegmentoU(u"00002"),
       SegmentoT(u"00003", u"03", u"0000000043", u"A108AD"),
       // Codes of the bank's table with no code to answer back, and one it does not know.
       SegmentoT(u"00004", u"10", u"0000000044", u"08"),
       SegmentoT(u"00005", u"18", u"0000000045", u"0000000000"),
       SegmentoT(u"00006", u"53", u"0000000046", u"ABCD1234"),
       SegmentoT(u"00007", u"28", u"0000000047", u"03"),
       // No trailer follows: the last detail is read all the same.
       SegmentoU(u"00008")});
  // Six segments T make six titles. The stray segment U at the start adds none.
  ASSERT_EQ(LerRetorno(arquivo), u"OK|6");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.NumeroArquivo(), 42);
  // With LeCedenteRetorno on, the header's name replaces the one the constructor gave, and it
  // keeps the blanks of its 30 places.
  EXPECT_EQ(b.Cedente().NomeCedente(), A(u"EMPRESA DO ARQUIVO", 30));
  // The header has the 14 digits bare; the beneficiary holds them with punctuation.
  EXPECT_EQ(b.Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoABCBrasil);

  const auto pago = Dados(0);
  // Guards the loop below, which walks the answer's fields and indexes an array of 18 expected
  // texts by the same number.
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK", u"0000000042", u"DOC-42", u"1234,56", u"1225,46", u"", u"",
                                     u"1234-5/12345-6", u"0000000042", u"001", u"toRetornoLiquidado",
                                     u"06-Liquidação", u"06", u"PAGADOR UM", u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    // Barcode and typed line are left out here and checked by their rules after the loop, which
    // also takes them apart to find the free field.
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // Agency, modality and operation come from the beneficiary set in the constructor, for the
  // header used here carries none of them. The final 2 is computed: 1234121 gives 20, number 42
  // adds 4 and 4, and 28 leads to 2.
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"246", 123456, 2024y / April / 10),
            u"1234121" u"1234567" u"0000000042" u"2");
  const TZuvoTitulo& t0 = Titulo(0);
  // Both the title's own number and the document number come from the field at 59. This one keeps
  // the blanks of its 15 places, while the answer above gives DOC-42 without them.
  EXPECT_EQ(t0.SeuNumero(), u"DOC-42         ");
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  // The occurrence date comes from segment U at 138. The credit date, at 146, is the day after,
  // which keeps the two from being confused.
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t0.ValorOutrasDespesas(), Currency::FromCents(35));
  // Expenses and credits are neighbours in segment U and differ in value, 35 and 7 cents, so an
  // exchange of the two would show.
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(t0.Sacado().Pessoa(), TZuvoPessoa::pFisica);
  // The payer's document stays as the 15 digits of the file, with neither the filling removed nor
  // punctuation added.
  EXPECT_EQ(t0.Sacado().CNPJCPF(), u"000011144477735");
  // Blank and "00" motives are skipped; a motive the table lacks has no text.
  EXPECT_EQ(t0.MotivoRejeicaoComando().Text(), u"01\r\n04\r\n99\r\n");
  // The descriptions keep one line for each motive, even an empty one, so that a line here belongs
  // to the line of the same position among the motives. For 99 the line is empty.
  EXPECT_EQ(t0.DescricaoMotivoRejeicaoComando().Text(), u"Por Saldo\r\nCompensação Eletrônica\r\n\r\n");

  const auto recusado = Dados(1);
  EXPECT_EQ(recusado[11], u"03-Entrada Rejeitada");
  // The field A108AD holds three motives of two characters. A1 has no text, but must still keep
  // its line so that the next two stay paired.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"A1\r\n08\r\nAD\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"\r\nNOSSO NÚMERO INVÁLIDO/DV INVÁLIDO\r\nTÍTULO PAGO OU BAIXADO OU PROTESTADO\r\n");

  // The write-off as instructed keeps its kind, its code and the bank's words.
  const auto baixado = Dados(2);
  EXPECT_EQ(Titulo(2).OcorrenciaOriginal().Tipo(), toRetornoBaixadoInstAgencia);
  // This kind has no name to answer in the field, which gives 0. The code and the description
  // after it still identify the occurrence.
  EXPECT_EQ(baixado[10], u"0");
  EXPECT_EQ(baixado[11], u"10-Tít.Baix.Conf.Instrução");
  EXPECT_EQ(baixado[12], u"10");
  // The occurrence 10 has no motives of its own in the tables, so the motive is answered by its
  // code and a general text rather than by an empty line.
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"08 - Outros Motivos\r\n");

  const auto desconhecido = Dados(3);
  EXPECT_EQ(desconhecido[11], u"18-Outras Ocorrências");
  // 18 reads as the general kind, and the code tables expect that kind to have no code to give
  // back. The title must therefore answer the code found in the file.
  EXPECT_EQ(desconhecido[12], u"18");
  // The field has ten zeros, which are five motives 00, and all of them are skipped.
  EXPECT_EQ(Titulo(3).MotivoRejeicaoComando().Count(), 0);

  const auto dda = Dados(4);
  EXPECT_EQ(dda[11], u"53-Título DDA recusado pela CIP");
  // For this occurrence the motive is one text of the whole field, not pairs of characters:
  // splitting ABCD1234 would give four motives.
  EXPECT_EQ(Titulo(4).MotivoRejeicaoComando().Text(), u"ABCD1234\r\n");
  EXPECT_EQ(Titulo(4).DescricaoMotivoRejeicaoComando().Text(), u"ABCD1234\r\n");

  EXPECT_EQ(Dados(5)[11], u"28-Débito de Tarifas/Custas");
  // Motive 03 is read by the table of charges because the occurrence is 28; under a rejected entry
  // the same 03 speaks of the segment's code.
  EXPECT_EQ(Titulo(5).DescricaoMotivoRejeicaoComando().Text(), u"Tarifa de Sustação\r\n");
  // The last segment U has no trailer behind it. The title keeps occurrence 28 although that
  // segment says 06, so the occurrence is the one of segment T.
  EXPECT_EQ(Titulo(5).ValorPago(), Currency::FromCents(122546));

  // The layout stays selected: the next remittance is the bank's.
  Host::Titulo t;
  // The six titles read would otherwise go into the next remittance with the new one.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(t), u"OK");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  // The first three characters of the file header are the bank's number, which shows that no other
  // bank was selected meanwhile.
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "remessa.txt")[0].substr(0, 3), u"246");
}

TEST_F(ExportsABC, ReturnFilesTheLayoutRefuses) {
  // Used by the C++ call below, which receives lines and no file name; the exports show the name
  // the host passed instead.
  opcoes.NomeArqRetorno = "abc.ret";
  // With the option off a file selects no bank and replaces no beneficiary, so one whose document
  // differs has to be refused.
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  // A title waiting to be sent, whose presence is checked after all the refusals.
  ASSERT_EQ(NovoTitulo(t), u"OK");

  // A file naming no bank passes the driver; the reader refuses it, as it refuses another bank's.
  // Through the exports the message names the file the host gave, in C++ NomeArqRetorno.
  const std::u16string mensagem = u" não é um arquivo de retorno do banco\r\nBanco ABC Brasil";
  // 000 names no bank, so no other layout can be picked for it and the reading reaches this bank's
  // own check.
  const auto zero = Grava("zero.ret", {Cabecalho240(u"000")});
  EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + mensagem);
  TStringList outro;
  outro.Add(Cabecalho240(u"033"));
  Familia(TZuvoLayoutRemessa::c240);
  // Bank 033 is given straight to the reader because through the export the file would not get as
  // far as this layout's check.
  EXPECT_EQ(Erro([&] { ABC().LerRetorno240(outro); }), u"abc.ret" + mensagem);

  // The header is this bank's in all respects except the document, so the beneficiary check alone
  // can refuse it.
  EXPECT_EQ(LerRetorno(Grava("cnpj.ret", {Cabecalho240(u"246", u"2", u"99888777000106")})),
            u"CNPJ\\CPF do arquivo inválido");

  // Reading nothing would answer success while the file may hold payments.
  const auto cnab400 = Grava("r400.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"246"), Linha(400)
                                              .Em(1, u"1").Em(109, u"06")});
  // The refusal also tells the host what to use instead. The file has the bank's number at 77, so
  // it is recognised as this bank's and refused for its family.
  EXPECT_EQ(LerRetorno(cnab400), u"O retorno CNAB 400 do banco ABC Brasil não é lido: use o arquivo de retorno CNAB 240");
  // None of these touched the titles the host has not yet sent, nor the beneficiary.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
  // Still the name given by the constructor, not the one in the files' headers.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");

  // A beneficiary CPF is written with 14 digits and held with 11: the file is its own.
  beneficiario.TipoInscricao = "pFisica";
  beneficiario.CNPJCPF = "123.456.789-09";
  ASSERT_EQ(DefineCedente(), u"OK");
  // Compared by its digits, the header's 00012345678909 is the beneficiary's 123.456.789-09: the
  // three zeros only fill the field.
  EXPECT_EQ(LerRetorno(Grava("cpf.ret", {Cabecalho240(u"246", u"1", u"00012345678909")})), u"OK|0");
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Boleto().Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
}

// --- Code tables ----------------------------------------------------------------------------------

TEST_F(ExportsABC, OccurrenceCodesRowByRow) {
  // One reference serves both families: the layout object stays the same and only the component's
  // family is changed between lookups.
  TZuvoBancoABCBrasil& b = ABC();
  // The families agree on most codes. They part on 17, 24, 25 and 26, on the DDA codes 35 to 37,
  // and on 51 and 52; a change to one family's table must leave the other column as it is.
  struct Linha3 {
    int codigo;
    TZuvoTipoOcorrencia c240, c400;
  } tabela[] = {
      {1, toRetornoTituloNaoExiste, toRetornoTituloNaoExiste},
      {2, toRetornoRegistroConfirmado, toRetornoRegistroConfirmado},
      {3, toRetornoRegistroRecusado, toRetornoRegistroRecusado},
      {4, toRetornoTransferenciaCarteiraEntrada, toRetornoTransferenciaCarteiraEntrada},
      {5, toRetornoTransferenciaCarteiraBaixa, toRetornoTransferenciaCarteiraBaixa},
      {6, toRetornoLiquidado, toRetornoLiquidado},
      {7, toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoRecebimentoInstrucaoConcederDesconto},
      {8, toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoRecebimentoInstrucaoCancelarDesconto},
      {9, toRetornoBaixaAutomatica, toRetornoBaixaAutomatica},
      {10, toRetornoBaixadoInstAgencia, toRetornoBaixadoInstAgencia},
      {11, toRetornoTituloEmSer, toRetornoTituloEmSer},
      {12, toRetornoAbatimentoConcedido, toRetornoAbatimentoConcedido},
      {13, toRetornoAbatimentoCancelado, toRetornoAbatimentoCancelado},
      {14, toRetornoVencimentoAlterado, toRetornoVencimentoAlterado},
      {15, toRetornoProtestado, toRetornoProtestado},
      {16, toRetornoTituloJaBaixado, toRetornoTituloJaBaixado},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio},
      {19, toRetornoRecebimentoInstrucaoProtestar, toRetornoRecebimentoInstrucaoProtestar},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoRecebimentoInstrucaoSustarProtesto},
      {21, toRetornoEncaminhadoACartorio, toRetornoEncaminhadoACartorio},
      {22, toRetornoRetiradoDeCartorio, toRetornoRetiradoDeCartorio},
      {23, toRetornoEntradaEmCartorio, toRetornoEntradaEmCartorio},
      {24, toRetornoRetiradoDeCartorio, toRetornoCustasCartorio},
      {25, toRetornoBaixaPorProtesto, toRetornoRecebimentoInstrucaoProtestar},
      {26, toRetornoInstrucaoRejeitada, toRetornoRecebimentoInstrucaoSustarProtesto},
      {27, toRetornoAlteracaoUsoCedente, toRetornoAlteracaoUsoCedente},
      {28, toRetornoDebitoTarifas, toRetornoDebitoTarifas},
      {29, toRetornoOcorrenciasDoSacado, toRetornoOcorrenciasDoSacado},
      {30, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDadosRejeitados},
      {35, toRetornoTituloDDAReconhecidoPagador, toRetornoOutrasOcorrencias},
      {36, toRetornoTituloDDANaoReconhecidoPagador, toRetornoOutrasOcorrencias},
      {37, toRetornoTituloDDARecusadoCIP, toRetornoOutrasOcorrencias},
      {51, toRetornoOutrasOcorrencias, toRetornoTituloDDAReconhecidoPagador},
      {52, toRetornoOutrasOcorrencias, toRetornoTituloDDANaoReconhecidoPagador},
      {53, toRetornoTituloDDARecusadoCIP, toRetornoTituloDDARecusadoCIP},
      // The table names the instructions confirmed; a title read is an answer, never an
      // instruction to send.
      {94, toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoRecebimentoInstrucaoAlterarVencimento},
      {96, toRetornoAlteracaoSeuNumero, toRetornoAlteracaoSeuNumero},
      {98, toRetornoConfirmacaoAlteracaoJurosMora, toRetornoConfirmacaoAlteracaoJurosMora},
      {0, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
      {18, toRetornoOutrasOcorrencias, toRetornoOutrasOcorrencias},
  };
  // Each code is looked up in both families in turn, which also shows that the answer follows the
  // family set last and is not remembered.
  for (const Linha3& l : tabela) {
    Familia(TZuvoLayoutRemessa::c240);
    EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.c240) << l.codigo;
    Familia(TZuvoLayoutRemessa::c400);
    EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.c400) << l.codigo;
  }

  // The way back, with its description. Kinds answer their own code in each family; every kind a
  // code reads as has one, so a title read keeps its kind and words.
  struct Volta {
    TZuvoTipoOcorrencia tipo;
    const char16_t *c240, *c400;
  } volta[] = {
      {toRetornoTituloNaoExiste, u"01", u"01"},
      {toRetornoRegistroConfirmado, u"02", u"02"},
      {toRetornoRegistroRecusado, u"03", u"03"},
      {toRetornoTransferenciaCarteiraEntrada, u"04", u"04"},
      {toRetornoTransferenciaCarteiraBaixa, u"05", u"05"},
      {toRetornoLiquidado, u"06", u"06"},
      {toRetornoRecebimentoInstrucaoConcederDesconto, u"07", u"07"},
      {toRetornoRecebimentoInstrucaoCancelarDesconto, u"08", u"08"},
      {toRetornoBaixaAutomatica, u"09", u"09"},
      {toRetornoTituloEmSer, u"11", u"11"},
      {toRetornoAbatimentoConcedido, u"12", u"12"},
      {toRetornoAbatimentoCancelado, u"13", u"13"},
      {toRetornoVencimentoAlterado, u"14", u"14"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17", nullptr},
      {toRetornoLiquidadoEmCartorio, nullptr, u"17"},
      {toRetornoRecebimentoInstrucaoProtestar, u"19", u"25"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, u"20", u"26"},
      {toRetornoEntradaEmCartorio, u"23", u"23"},
      {toRetornoRetiradoDeCartorio, u"24", u"22"},
      {toRetornoCustasCartorio, nullptr, u"24"},
      {toRetornoBaixaPorProtesto, u"25", nullptr},
      {toRetornoInstrucaoRejeitada, u"26", nullptr},
      {toRetornoAlteracaoUsoCedente, u"27", u"27"},
      {toRetornoDebitoTarifas, u"28", u"28"},
      {toRetornoOcorrenciasDoSacado, u"29", u"29"},
      {toRetornoAlteracaoDadosRejeitados, u"30", u"30"},
      {toRetornoTituloDDARecusadoCIP, u"53", u"53"},
      {toRetornoRecebimentoInstrucaoAlterarVencimento, u"94", u"94"},
      {toRetornoAlteracaoSeuNumero, u"96", u"96"},
      {toRetornoConfirmacaoAlteracaoJurosMora, u"98", u"98"},
      {toRetornoBaixadoInstAgencia, u"10", u"10"},
      {toRetornoProtestado, u"15", u"15"},
      {toRetornoTituloJaBaixado, u"16", u"16"},
      {toRetornoEncaminhadoACartorio, u"21", u"21"},
      {toRetornoTituloDDAReconhecidoPagador, u"35", u"51"},
      {toRetornoTituloDDANaoReconhecidoPagador, u"36", u"52"},
      {toRetornoOutrasOcorrencias, nullptr, nullptr},
  };
  const std::u16string recusa = u"Tipo de Ocorrência de Retorno não suportada!";
  for (const Volta& v : volta) {
    // Each kind is tried in both families, so a code present in one and absent in the other checks
    // both branches below.
    for (const auto familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
      Familia(familia);
      const char16_t* codigo = familia == TZuvoLayoutRemessa::c240 ? v.c240 : v.c400;
      SCOPED_TRACE(ToUtf8(EnumName(v.tipo)) + (familia == TZuvoLayoutRemessa::c240 ? " 240" : " 400"));
      if (codigo) {
        EXPECT_EQ(b.TipoOcorrenciaToCod(v.tipo), codigo);
        // The description starts with the two digits of the code and a dash; comparing three
        // characters keeps the two lookups in step without repeating the words, which have their
        // own test.
        EXPECT_EQ(b.TipoOcorrenciaToDescricao(v.tipo).substr(0, 3), std::u16string(codigo) + u"-");
      } else {
        // A kind without a code is refused by all three lookups with the same message, so no
        // caller gets an empty code for a return occurrence.
        EXPECT_EQ(Erro([&] { b.TipoOcorrenciaToCod(v.tipo); }), recusa);
        EXPECT_EQ(Erro([&] { b.TipoOcorrenciaToDescricao(v.tipo); }), recusa);
        EXPECT_EQ(Erro([&] { b.CodMotivoRejeicaoToDescricaoTexto(v.tipo, u"01"); }), recusa);
      }
    }
  }
}

TEST_F(ExportsABC, DescriptionsRowByRow) {
  TZuvoBancoABCBrasil& b = ABC();
  // Each row carries its family, because the words depend on it: the protest instruction is 19
  // with one text in CNAB 240 and 25 with another in CNAB 400.
  struct Linha2 {
    TZuvoTipoOcorrencia tipo;
    TZuvoLayoutRemessa familia;
    const char16_t* texto;
  } tabela[] = {
      {toRetornoTituloNaoExiste, TZuvoLayoutRemessa::c240, u"01-Título Não Existe"},
      {toRetornoRegistroConfirmado, TZuvoLayoutRemessa::c240, u"02-Entrada Confirmada"},
      {toRetornoRegistroRecusado, TZuvoLayoutRemessa::c240, u"03-Entrada Rejeitada"},
      {toRetornoTransferenciaCarteiraEntrada, TZuvoLayoutRemessa::c240, u"04-Transferência de Carteira/Entrada"},
      {toRetornoTransferenciaCarteiraBaixa, TZuvoLayoutRemessa::c240, u"05-Transferência de Carteira/Baixa"},
      {toRetornoLiquidado, TZuvoLayoutRemessa::c240, u"06-Liquidação"},
      {toRetornoRecebimentoInstrucaoConcederDesconto, TZuvoLayoutRemessa::c240,
       u"07-Confirmação do Recebimento da Instrução de Desconto"},
      {toRetornoRecebimentoInstrucaoCancelarDesconto, TZuvoLayoutRemessa::c240,
       u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
      {toRetornoBaixaAutomatica, TZuvoLayoutRemessa::c240, u"09-Baixa"},
      {toRetornoTituloEmSer, TZuvoLayoutRemessa::c240, u"11-Títulos em Carteira (Em Ser)"},
      {toRetornoAbatimentoConcedido, TZuvoLayoutRemessa::c240, u"12-Confirmação Recebimento Instrução de Abatimento"},
      {toRetornoAbatimentoCancelado, TZuvoLayoutRemessa::c240,
       u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
      {toRetornoVencimentoAlterado, TZuvoLayoutRemessa::c240,
       u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, TZuvoLayoutRemessa::c240,
       u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
      {toRetornoRecebimentoInstrucaoProtestar, TZuvoLayoutRemessa::c240,
       u"19-Confirmação Recebimento Instrução de Protesto"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, TZuvoLayoutRemessa::c240,
       u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
      {toRetornoEntradaEmCartorio, TZuvoLayoutRemessa::c240, u"23-Remessa a Cartório (Aponte em Cartório)"},
      {toRetornoRetiradoDeCartorio, TZuvoLayoutRemessa::c240, u"24-Retirada de Cartório e Manutenção em Carteira"},
      {toRetornoBaixaPorProtesto, TZuvoLayoutRemessa::c240,
       u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
      {toRetornoInstrucaoRejeitada, TZuvoLayoutRemessa::c240, u"26-Instrução Rejeitada"},
      {toRetornoAlteracaoUsoCedente, TZuvoLayoutRemessa::c240, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
      {toRetornoDebitoTarifas, TZuvoLayoutRemessa::c240, u"28-Débito de Tarifas/Custas"},
      {toRetornoOcorrenciasDoSacado, TZuvoLayoutRemessa::c240, u"29-Ocorrências do Sacado"},
      {toRetornoAlteracaoDadosRejeitados, TZuvoLayoutRemessa::c240, u"30-Alteração de Dados Rejeitada"},
      {toRetornoTituloDDARecusadoCIP, TZuvoLayoutRemessa::c240, u"53-Título DDA recusado pela CIP"},
      {toRetornoRecebimentoInstrucaoAlterarVencimento, TZuvoLayoutRemessa::c240,
       u"94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
      {toRetornoAlteracaoSeuNumero, TZuvoLayoutRemessa::c240,
       u"96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
      {toRetornoConfirmacaoAlteracaoJurosMora, TZuvoLayoutRemessa::c240,
       u"98-Confirma Recebimento de Instrução de Alteração de Mora"},
      // The codes the table reads as kinds it gives no words, worded as Santander's table, whose
      // shape the bank's files follow, and the DDA codes.
      {toRetornoBaixadoInstAgencia, TZuvoLayoutRemessa::c240, u"10-Tít.Baix.Conf.Instrução"},
      {toRetornoProtestado, TZuvoLayoutRemessa::c240, u"15-Confirmação de Protesto"},
      {toRetornoTituloJaBaixado, TZuvoLayoutRemessa::c240, u"16-Tít.Já Baixado/Liquidado"},
      {toRetornoEncaminhadoACartorio, TZuvoLayoutRemessa::c240, u"21-Tít. Enviado a Cartório"},
      {toRetornoTituloDDAReconhecidoPagador, TZuvoLayoutRemessa::c240, u"35-Título DDA Reconhecido pelo Pagador"},
      {toRetornoTituloDDANaoReconhecidoPagador, TZuvoLayoutRemessa::c240,
       u"36-Título DDA Não Reconhecido pelo Pagador"},
      {toRetornoRetiradoDeCartorio, TZuvoLayoutRemessa::c400, u"22-Tít. Retirado de Cartório"},
      // The family chooses the code, and the code its text in that family: the CNAB 400 files give
      // 17, 24, 25 and 26 the meanings of Santander's table, whose shape they follow.
      {toRetornoRecebimentoInstrucaoProtestar, TZuvoLayoutRemessa::c400, u"25-Protestar Título"},
      {toRetornoCustasCartorio, TZuvoLayoutRemessa::c400, u"24-Custas de Cartório"},
      {toRetornoLiquidadoEmCartorio, TZuvoLayoutRemessa::c400, u"17-Liquidado em Cartório"},
  };
  for (const Linha2& l : tabela) {
    // The rows mix both families, so it has to be set for each row; otherwise a row would be
    // judged by the family of the one before.
    Familia(l.familia);
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(l.tipo), l.texto) << ToUtf8(EnumName(l.tipo));
  }
}

TEST_F(ExportsABC, MotiveTexts) {
  TZuvoBancoABCBrasil& b = ABC();
  // All rows belong to this family, so it is set once, before the loop.
  Familia(TZuvoLayoutRemessa::c240);
  // A motive has a meaning only together with its occurrence: 01 is an invalid bank for a rejected
  // entry, a charge for a statement under 28 and a payment in full under 06. A motive missing from
  // an existing table gives an empty text, as 77 does, while an occurrence without a table gives
  // the general one, as AB does.
  struct Caso {
    TZuvoTipoOcorrencia tipo;
    const char16_t *motivo, *texto;
  } casos[] = {
      {toRetornoRegistroRecusado, u"01", u"BANCO INVÁLIDO"},
      {toRetornoRegistroRecusado, u"03", u"CÓDIGO DO SEGMENTO INVÁLIDO"},
      {toRetornoRegistroConfirmado, u"07", u"AGÊNCIA/CONTA/DV INVÁLIDO"},
      {toRetornoInstrucaoRejeitada, u"08", u"NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
      {toRetornoAlteracaoDadosRejeitados, u"09", u"NOSSO NÚMERO DUPLICADO"},
      {toRetornoRegistroRecusado, u"12", u"TIPO DE DOCUMENTO INVÁLIDO"},
      {toRetornoRegistroRecusado, u"13", u"IDENTIFICAÇÃO DA EMISSÃO DO BLOQUETO INVÁLIDA"},
      {toRetornoRegistroRecusado, u"14", u"IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BLOQUETO INVÁLIDA"},
      {toRetornoRegistroRecusado, u"21", u"ESPÉCIE DO TÍTULO INVÁLIDA"},
      {toRetornoRegistroRecusado, u"37", u"CÓDIGO PARA PROTESTO INVÁLIDO"},
      {toRetornoRegistroRecusado, u"42", u"CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
      {toRetornoRegistroRecusado, u"76", u"DÉBITO NÃO AGEND., TIPO/NUM. INSCR. DEBITADO INVÁL"},
      {toRetornoRegistroRecusado, u"78", u"DATA INF. OU IGUAL AO VENC. PARA DÉBITO AUTOMATICO"},
      {toRetornoRegistroRecusado, u"AD", u"TÍTULO PAGO OU BAIXADO OU PROTESTADO"},
      {toRetornoRegistroRecusado, u"CT", u"TÍTULO JÁ BAIXADO"},
      {toRetornoRegistroRecusado, u"HD", u"TÍTULO COM ACEITE"},
      {toRetornoRegistroConfirmado, u"77", u""},
      {toRetornoRegistroRecusado, u"8", u""},  // compared exactly, as text
      {toRetornoTituloEmSer, u"AB", u"AB - Outros Motivos"},
      {toRetornoDebitoTarifas, u"01", u"Tarifa de Extrato de Posição"},
      {toRetornoDebitoTarifas, u"02", u"Tarifa de Manutenção de Título Vencido"},
      {toRetornoDebitoTarifas, u"03", u"Tarifa de Sustação"},
      {toRetornoDebitoTarifas, u"04", u"Tarifa de Protesto"},
      {toRetornoDebitoTarifas, u"05", u"Tarifa de Outras Instruções"},
      {toRetornoDebitoTarifas, u"06", u"Tarifa de Outras Ocorrências"},
      {toRetornoDebitoTarifas, u"07", u"Tarifa de Envio de Duplicata ao Sacado"},
      {toRetornoDebitoTarifas, u"08", u"Custas de Protesto"},
      {toRetornoDebitoTarifas, u"09", u"Custas de Sustação de Protesto"},
      {toRetornoDebitoTarifas, u"10", u"Custas de Cartório Distribuidor"},
      {toRetornoDebitoTarifas, u"11", u"Custas de Edital"},
      {toRetornoDebitoTarifas, u"12", u"Tarifa Sobre Devolução de Título Vencido"},
      {toRetornoDebitoTarifas, u"13", u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
      {toRetornoDebitoTarifas, u"14", u""},
      {toRetornoDebitoTarifas, u"16", u"Tarifa Sobre Informações Via Fax"},
      {toRetornoDebitoTarifas, u"17", u"Tarifa Sobre Prorrogação de Vencimento"},
      {toRetornoDebitoTarifas, u"18", u"Tarifa Sobre Alteração de Abatimento/Desconto"},
      {toRetornoDebitoTarifas, u"19", u"Tarifa Sobre Arquivo mensal (Em Ser)"},
      {toRetornoDebitoTarifas, u"20", u"Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      {toRetornoDebitoTarifas, u"96", u"Tarifa Sobre Instruções – Mês anterior"},
      {toRetornoDebitoTarifas, u"97", u"Tarifa Sobre Baixas – Mês anterior"},
      {toRetornoDebitoTarifas, u"98", u"Tarifa Sobre Entradas – Mês anterior"},
      {toRetornoDebitoTarifas, u"99", u"Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
      {toRetornoLiquidado, u"01", u"Por Saldo"},
      {toRetornoLiquidado, u"02", u"Por Conta"},
      {toRetornoLiquidado, u"03", u"No Próprio Banco"},
      {toRetornoLiquidado, u"04", u"Compensação Eletrônica"},
      {toRetornoLiquidado, u"05", u"Compensação Convencional"},
      {toRetornoLiquidado, u"06", u"Por Meio Eletrônico"},
      {toRetornoLiquidado, u"07", u"Após Feriado Local"},
      {toRetornoBaixaAutomatica, u"08", u"Em Cartório"},
      {toRetornoBaixaAutomatica, u"09", u"Comandada Banco"},
      {toRetornoBaixaAutomatica, u"10", u"Comandada Cliente Arquivo"},
      {toRetornoBaixaAutomatica, u"11", u"Comandada Cliente On-line"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"12", u"Decurso Prazo - Cliente"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"13", u"Decurso Prazo - Banco"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"14", u"Protestado"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"15", u"Título Excluído"},
      {toRetornoLiquidado, u"16", u""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(c.tipo, c.motivo), c.texto)
        << ToUtf8(EnumName(c.tipo)) << " " << ToUtf8(c.motivo);
  // The facade's own lookup takes the integer form, which has no texts for this bank.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), u"");
}

// Only return occurrences are refused: a title just entered holds a remittance instruction, and its
// data must still be answered.
TEST_F(ExportsABC, ARemittanceInstructionHasNoCodeAndIsNotRefused) {
  // A remittance instruction answers empty texts here, whereas a return kind without a code raises
  // an error.
  TZuvoBancoABCBrasil& b = ABC();
  for (const auto familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    Familia(familia);
    // The registration instruction is what a new title holds, so raising an error here would make
    // its data impossible to answer.
    EXPECT_EQ(b.TipoOcorrenciaToCod(toRemessaRegistrar), u"");
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRemessaBaixar), u"");
  }
  // Goes through the exports with a title left at its defaults, the plain case of a host that
  // enters a title and asks for its data at once.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u);
  // The field of the kind's name answers 0, as it does for other kinds without a name, and the two
  // after it are empty. The fields keep their places.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"");
  EXPECT_EQ(d[12], u"");
}

// The modality enters the barcode and the nosso número's digit, which both remittances carry: left
// blank it was 000 in the barcode and changed the digit, and "ABC" was refused by the barcode and the
// CNAB 240 file while the CNAB 400 file was written. One answer everywhere now.
class DadosDoCedenteABC : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteABC, BlankLetteredOrLongModalityIsRefusedEverywhere) {
  using B = Host::Beneficiario;
  // The common data are valid except for what this bank needs in addition. The modality must be
  // set, or every case below would be refused for the blank modality.
  teste::Dados bom = teste::DadosBase();
  bom.cedente.Modalidade = "121";
  // Each row changes one field of the valid beneficiary, chosen by a pointer to member, and gives
  // the label and the field name the refusal is expected to mention. The agency is included
  // because, like the modality, it enters the barcode and the digit of the nosso número.
  EsperaRecusas(TZuvoTipoCobranca::cobBancoABCBrasil, bom,
                {{"modality blank", &B::Modalidade, "", u"Modalidade"},
                 {"modality of letters", &B::Modalidade, "ABC", u"Modalidade"},
                 {"modality with punctuation", &B::Modalidade, "1-2", u"Modalidade"},
                 {"modality of four digits", &B::Modalidade, "1234", u"Modalidade"},
                 {"agency blank", &B::Agencia, "", u"Agência"}});
}

}  // namespace
}  // namespace tavro::teste_abc
