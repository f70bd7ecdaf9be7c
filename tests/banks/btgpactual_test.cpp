// Banco BTG Pactual as a host reaches it: BOL_Banco cannot choose it, so every test starts on
// another bank and reads a CNAB 240 return file of bank 208 with LeCedenteRetorno on, which selects
// the layout for the rest of the test. Nosso número, barcode and line against the FEBRABAN checks;
// the CNAB 240 remittance compared whole; the return read back through the exports; the CNAB 400
// refusals; the code tables row by row.

#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "banks/BancoBTGPactual.h"
#include "banks/inter_cenario.h"
#include "core/remessa_apoio.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_btg {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// The tests use this where the expected value still has its trailing blanks: SEU-42 comes back
// from the return file as the whole 25-column field, so the blanks are part of the value compared.
inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// The bank's nosso-número digit computed apart from the layout: weights 2 to 7 from the right over
// wallet and nosso número, modulo 11; remainder 1 gives "P", 0 gives "0".
char16_t DigitoBTG(std::u16string_view documento) {
  int soma = 0, peso = 2;
  // The index is tested before it is decremented, so position 0 is still summed and an empty
  // string skips the loop. The sum is then 0, which gives "0".
  for (size_t i = documento.size(); i-- > 0;) {
    soma += (documento[i] - u'0') * peso;
    // The weights run 2, 3, 4, 5, 6, 7 and start again at 2. For wallet 01 and number 00000000008
    // the 8 is multiplied by 2 and the wallet's 1, twelfth from the right, by 7: 16 + 7 = 23.
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // 11 minus the remainder fits one digit for remainders 2 to 10, giving 9 down to 1. Remainder 1
  // would give 10 and 0 would give 11, so those two have fixed characters. The sum 23 above leaves
  // 1 and prints "P"; a sum of 79 leaves 2 and prints "9".
  return resto == 1 ? u'P' : resto == 0 ? u'0' : static_cast<char16_t>(u'0' + 11 - resto);
}

// The bank and the document are parameters because the refusal tests change one of them at a time.
// The defaults agree with the beneficiary under test, while the company name differs from the one
// the host sets, so a test can tell whether the beneficiary was taken from the file.
std::u16string Cabecalho240(const char16_t* banco = u"208", const char16_t* documento = u"11222333000181") {
  // Column 143 holds "2" in a return, where the remittance header has "1". The date in 144-151 and
  // the number in 158-163 are read back later as the file's date, 20/03/2024, and its number, 42.
  return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, u"2").Em(19, documento).Em(33, u"2080208")
      .Em(53, u"01234").Em(58, u"5").Em(59, u"000001234567").Em(71, u"8").Em(73, u"EMPRESA DO ARQUIVO")
      .Em(103, u"BANCO BTG PACTUAL S.A.").Em(143, u"2").Em(144, u"20032024").Em(152, u"091500")
      .Em(158, u"000042");
}

class ExportsBTG : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsBTG() {
    // The option stays on for later DefineBoleto calls in the same test. A test that needs the
    // file checked against the beneficiary, and not taken from it, has to set it to "False" and
    // call DefineBoleto again.
    opcoes.LeCedenteRetorno = "True";
    EXPECT_EQ(DefineBoleto(), u"OK");
    // A file of one header is enough to select the bank. It has no detail records, hence the count
    // of 0, and the test starts with an empty list of titles.
    EXPECT_EQ(LerRetorno(Grava("selecao.ret", {Cabecalho240()})), u"OK|0");
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBTGPactual);
    // The bank first: the beneficiary's setters fill agency and account to its sizes.
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "8";
    beneficiario.Convenio = "2080208";
    // The return header has no field from which this code comes back. The printed "1234/998877"
    // therefore still shows 998877 after a file has replaced the rest of the beneficiary.
    beneficiario.CodigoCedente = "998877";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // The component outlives the test: what the exports cannot set is put back.
  ~ExportsBTG() override {
    Boleto().Cedente().SetIdentDistribuicao(TZuvoIdentDistribuicao::tbClienteDistribui);
    Boleto().Cedente().SetDigitoVerificadorAgenciaConta(digitoAgenciaConta_);
  }
  // Member initialisers run after the base constructor and before this class's constructor body.
  // The value saved is therefore the one from before the return file is read, which is what the
  // destructor has to put back.
  const std::u16string digitoAgenciaConta_ = Boleto().Cedente().DigitoVerificadorAgenciaConta();
  // The cast is not checked at run time. It holds only while the bank selected by the constructor
  // stays selected, so a test must not switch banks before calling this.
  TZuvoBancoBTGPactual& BTG() { return static_cast<TZuvoBancoBTGPactual&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsBTG, NossoNumeroDigitBarcodeAndPrintedFields) {
  struct Caso {
    // Wallet and number are typed as a host may send them, short or already padded. "1" and "01"
    // must end up as the same wallet, which the last case covers.
    const char *carteira, *nossoNumero;
    const char16_t* impresso;  // digit by hand
  } casos[] = {
      {"1", "2", u"001/00000000002-0"},   // weighted sum 11: remainder 0
      {"1", "8", u"001/00000000008-P"},   // sum 23: remainder 1
      {"1", "1", u"001/00000000001-2"},   // sum 9
      {"9", "123", u"009/00000000123-9"},  // sum 79
      {"01", "7", u"001/00000000007-1"},  // remainder 10
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    // Amounts pass through the exports in ten-thousandths of a real: 12345600 is R$ 1.234,56,
    // which the barcode check below expects as 123456 cents. A value typed in cents here would
    // come out a hundred times too small.
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 11, u'0');
    // The free field takes the wallet in two digits and the printed number shows it in three. The
    // check digit is the same for both, since a leading zero adds nothing to the weighted sum.
    const std::u16string carteira = PadLeft(FromUtf8(c.carteira), 2, u'0');
    // This compares the digit worked by hand with the one computed above, without calling the
    // layout. A mistake in the table of cases shows up here, apart from a mistake in the layout,
    // which shows up in the last comparison of the loop.
    EXPECT_EQ(std::u16string(c.impresso).back(), DigitoBTG(carteira + nosso));
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The helper returns the free field, 25 digits: agency 4, wallet 2, nosso número 11, account 7
    // and a closing zero. For the first case that is 1234, 01, 00000000002, 1234567, 0.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"208", 123456, 2024y / April / 10),
              u"1234" + carteira + nosso + u"1234567" u"0");
    EXPECT_EQ(d[7], u"1234/998877");
    EXPECT_EQ(d[8], c.impresso);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do BTG Pactual");

  // A part of the free field of another width is refused: the barcode would come out of length.
  TZuvoTitulo& t = Titulo(0);
  // "-1" has the two characters the field allows, so a check of length alone would let it into the
  // barcode. The values for agency and account below are chosen the same way: "12-3" has four
  // characters and "12345-6" has seven.
  t.SetCarteira(u"-1");
  EXPECT_EQ(Erro([&] { BTG().MontarCodigoBarras(t); }),
            u"Carteira -1 inválida para o código de barras do BTG Pactual: até 2 dígitos");
  t.SetCarteira(u"A");
  EXPECT_EQ(Erro([&] { BTG().MontarCampoNossoNumero(t); }),
            u"Carteira (pCarteira) \"A\" inválida para o BTG Pactual: a carteira é um número");
  // Each part is put back to a good value before the next one is spoiled. Otherwise the message
  // could come from the earlier fault and the test would not show which check answered.
  t.SetCarteira(u"1");
  Boleto().Cedente().SetAgencia(u"12-3");
  EXPECT_EQ(Erro([&] { BTG().MontarCodigoBarras(t); }),
            u"Agência 12-3 inválida para o código de barras do BTG Pactual: deve ter 4 dígitos");
  Boleto().Cedente().SetAgencia(u"1234");
  Boleto().Cedente().SetConta(u"12345-6");
  EXPECT_EQ(Erro([&] { BTG().MontarCodigoBarras(t); }),
            u"Conta 12345-6 inválida para o código de barras do BTG Pactual: deve ter 7 dígitos");
  // The agency and account digits are not required.
  Boleto().Cedente().SetConta(u"1234567");
  Boleto().Cedente().SetAgenciaDigito(u"");
  Boleto().Cedente().SetContaDigito(u"");
  EXPECT_NO_THROW(BTG().EhObrigatorioAgenciaDV());
  EXPECT_NO_THROW(BTG().EhObrigatorioContaDV());
}

// --- CNAB 240 remittance ----------------------------------------------------------------------------

auto Abre(const char16_t* seq, const char16_t* letra, const char16_t* movimento) {
  // Builds the first 17 columns that the detail segments share: bank, lot 0001, record type 3,
  // sequence within the lot, segment letter and movement code. The caller continues from column
  // 18, where the segments start to differ.
  Registro r;
  r(1, 3, u"208")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, letra).Brancos(15, 15)(16, 17, movimento);
  return r;
}

TEST_F(ExportsBTG, Cnab240RemittanceWholeFile) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "btg.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Only the dates differ from the helper's defaults. This title has no fine, no message and no
  // further discount, so it must produce the two segments P and Q and nothing else.
  Host::Titulo simples;
  simples.Vencimento = "10/04/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "2";
  completo.Carteira = "1";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "NP";
  completo.Aceite = "atSim";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  // Ten-thousandths again: 2505000 is R$ 250,50 and is written as 25050 cents. In the same way the
  // interest of 1500 becomes 15, the discount of 12300 becomes 123, the rebate of 5000 becomes 50
  // and the 2 % fine, 20000, becomes 200.
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  // Ten days after the due date of 10/04/2024. Segment P carries the count and not the date, as
  // code 1 and "10" in columns 221-223; the write-off date set further down gives code 1 and "010"
  // in 224-227.
  completo.DataProtesto = "20/04/2024";
  completo.PercentualMulta = 20000;
  completo.DataMulta = "12/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  // Without a house number the address is written with no comma after the street, "Av Brasil",
  // where the first title gives "Rua A, 10".
  completo.SacadoNumero = "";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio de Janeiro";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  // From here on the title is completed directly on the component. Each value is meant to be
  // visible in the file: this one turns column 58 of segment P from "1" into "4".
  t2.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada);
  t2.SetCodigoMora(u"1");
  t2.SetValorIOF(Currency::FromCents(77));
  t2.SetDataBaixa(EncodeDate(2024, 4, 20));
  t2.Sacado().SacadoAvalista().SetCNPJCPF(u"123.456.789-09");
  t2.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pFisica);
  t2.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Um");
  // Three lines are needed to bring out segment S, because segment R takes the first two. The list
  // is cleared first so that no earlier line shifts them.
  t2.Mensagem().Clear();
  t2.Mensagem().Add(u"Primeira linha");
  t2.Mensagem().Add(u"Segunda linha");
  t2.Mensagem().Add(u"Terceira linha");
  // A message on the first title would add an R segment to it and move every line index used
  // below, so the test stops here if there is one.
  ASSERT_EQ(Titulo(0).Mensagem().Count(), 0);
  Boleto().Cedente().SetIdentDistribuicao(TZuvoIdentDistribuicao::tbBancoDistribui);
  // This digit appears in the lot header alone, in column 73. The file header and segment P have a
  // column after the account digit too, and both are expected blank.
  Boleto().Cedente().SetDigitoVerificadorAgenciaConta(u"9");

  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "btg.rem");
  // Two file records, two lot records, two segments for the first title and four for the second.
  // The lines are indexed one by one from here on, so a wrong count must stop the test.
  ASSERT_EQ(l.size(), 10u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 240u);

  // The date and time are literals, so this holds only with the clock fixed at 15/03/2024
  // 10:20:30. The argument of GerarRemessa is the file number in columns 158-163. Agency and
  // account are zero-filled to 5 and 12 digits, wider than the 4 and 7 the barcode uses.
  EXPECT_EQ(l[0], Registro()(1, 3, u"208")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181").A(33, 52, u"2080208")(53, 57, u"01234")(58, 58, u"5")(
                      59, 70, u"000001234567")(71, 71, u"8").Brancos(72, 72).A(73, 102, u"Empresa Teste Ltda")
                      .A(103, 132, u"BANCO BTG PACTUAL S.A.").Brancos(133, 142)(143, 143, u"1")(
                      144, 151, u"15032024")(152, 157, u"102030")(158, 163, u"000005")(164, 166, u"103")(
                      167, 171, u"01600").Brancos(172, 240).Texto());
  // The document takes 15 digits here and 14 in the file header, which moves the columns after it
  // by one. The number of the remittance is not repeated: columns 184-191 stay zero.
  EXPECT_EQ(l[1], Registro()(1, 3, u"208")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"060").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181").A(34, 53, u"2080208")(
                      54, 58, u"01234")(59, 59, u"5")(60, 71, u"000001234567")(72, 72, u"8")(73, 73, u"9")
                      .A(74, 103, u"Empresa Teste Ltda").Brancos(104, 183).Zeros(184, 191)(192, 199, u"15032024")
                      .Zeros(200, 207).Brancos(208, 240).Texto());

  // The first title: P and Q only.
  EXPECT_EQ(l[2], Abre(u"00001", u"P", u"01")(18, 22, u"01234").Brancos(23, 23)(24, 35, u"000001234567")(
                      36, 36, u"8").Brancos(37, 37).A(38, 57, u"00000000001")(58, 58, u"1")(59, 59, u"2")(
                      60, 60, u"1")(61, 61, u"2")(62, 62, u"1").A(63, 77, u"NF-1")(78, 85, u"10042024")(
                      86, 100, u"000000000010000").Zeros(101, 105).Brancos(106, 106)(107, 108, u"02")(109, 109, u"N")(
                      110, 117, u"01032024")(118, 118, u"3")(119, 126, u"00000000").Zeros(127, 141)(142, 142, u"0")(
                      143, 150, u"00000000").Zeros(151, 165).Zeros(166, 180).Zeros(181, 195).A(196, 220, u"NF-1")(
                      221, 221, u"3")(222, 223, u"00")(224, 224, u"2").Zeros(225, 227)(228, 229, u"09")
                      .Zeros(230, 239).Brancos(240, 240).Texto());
  // The postcode is split over two fields, five digits and three. With no guarantor the person
  // code is "0", the document is zeros and the name is blank.
  EXPECT_EQ(l[3], Abre(u"00002", u"Q", u"01")(18, 18, u"1")(19, 33, u"000011144477735").A(34, 73, u"Pagador Teste")
                      .A(74, 113, u"Rua A, 10").A(114, 128, u"Centro")(129, 133, u"01310")(134, 136, u"100")
                      .A(137, 151, u"Sao Paulo")(152, 153, u"SP")(154, 154, u"0").Zeros(155, 169).Brancos(170, 209)(
                      210, 212, u"000").Zeros(213, 232).Brancos(233, 240).Texto());

  // The second title: every optional field, P, Q, R and S; the sequence runs on across titles.
  EXPECT_EQ(l[4], Abre(u"00003", u"P", u"01")(18, 22, u"01234").Brancos(23, 23)(24, 35, u"000001234567")(
                      36, 36, u"8").Brancos(37, 37).A(38, 57, u"00000000002")(58, 58, u"4")(59, 59, u"2")(
                      60, 60, u"1")(61, 61, u"2")(62, 62, u"1").A(63, 77, u"DOC-2")(78, 85, u"10042024")(
                      86, 100, u"000000000025050").Zeros(101, 105).Brancos(106, 106)(107, 108, u"12")(109, 109, u"A")(
                      110, 117, u"02032024")(118, 118, u"1")(119, 126, u"11042024")(127, 141, u"000000000000015")(
                      142, 142, u"1")(143, 150, u"05042024")(151, 165, u"000000000000123")(
                      166, 180, u"000000000000077")(181, 195, u"000000000000050").A(196, 220, u"DOC-2")(
                      221, 221, u"1")(222, 223, u"10")(224, 224, u"1")(225, 227, u"010")(228, 229, u"09")
                      .Zeros(230, 239).Brancos(240, 240).Texto());
  // The guarantor's document arrives with punctuation and is written as digits alone, zero-filled
  // to 15. Its person code, "1", is independent of the payer's "2" in column 18.
  EXPECT_EQ(l[5], Abre(u"00004", u"Q", u"01")(18, 18, u"2")(19, 33, u"011222333000181")
                      .A(34, 73, u"Empresa Pagadora").A(74, 113, u"Av Brasil").A(114, 128, u"Jardim")(
                      129, 133, u"20040")(134, 136, u"020").A(137, 151, u"Rio de Janeiro")(152, 153, u"RJ")(
                      154, 154, u"1")(155, 169, u"000012345678909").A(170, 209, u"Avalista Um")(210, 212, u"000")
                      .Zeros(213, 232).Brancos(233, 240).Texto());
  // The fine is what this title needs the segment for as much as its messages: code 2, a
  // percentage, with 2 % written as 200. The fields for a second and third discount come first and
  // are zero because the title has one discount.
  EXPECT_EQ(l[6], Abre(u"00005", u"R", u"01")(18, 18, u"0").Zeros(19, 26).Zeros(27, 41)(42, 42, u"0").Zeros(43, 50)
                      .Zeros(51, 65)(66, 66, u"2")(67, 74, u"12042024")(75, 89, u"000000000000200").Brancos(90, 99)
                      .A(100, 139, u"Primeira linha").A(140, 179, u"Segunda linha").Brancos(180, 199)
                      // The debit data, numbers of none: C038, the bank, agency and account, C039.
                      .Zeros(200, 207).Zeros(208, 210).Zeros(211, 215).Brancos(216, 216).Zeros(217, 228)
                      .Brancos(229, 230)(231, 231, u"0").Brancos(232, 240).Texto());
  // Message lines go on in slots of 40 columns from column 19. There are five slots up to column
  // 218, of which this title fills one.
  EXPECT_EQ(l[7], Abre(u"00006", u"S", u"01")(18, 18, u"2").A(19, 58, u"Terceira linha").Brancos(59, 218)
                      .Brancos(219, 240).Texto());

  // Six segments plus the lot's header and trailer; the file adds its own two.
  EXPECT_EQ(l[8], Registro()(1, 3, u"208")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000008")(
                      24, 29, u"000002")(30, 46, u"00000000000035050").Zeros(47, 115).Brancos(116, 123)
                      .Brancos(124, 240).Texto());
  // The count of 10 covers every line in the file, both file records included, and there is one
  // lot.
  EXPECT_EQ(l[9], Registro()(1, 3, u"208")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(
                      24, 29, u"000010")(30, 35, u"000000").Brancos(36, 240).Texto());

  // A second run starts the sequence and the total again.
  ASSERT_EQ(GerarRemessa(6), u"OK");
  const auto l2 = teste::LinhasCrLf(dir_ / "btg.rem");
  EXPECT_EQ(l2[2].substr(8, 5), u"00001");
  // Offset 17 is column 18: eight lot records, two titles and their total, R$ 100,00 plus R$
  // 250,50, or 35050 cents. Counters left over from the first run would double these figures.
  EXPECT_EQ(l2[8].substr(17, 29), u"000008000002" u"00000000000035050");
}

TEST_F(ExportsBTG, Cnab240FieldRules) {
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  Host::Titulo h;
  // The periods for protest and write-off in this test are counted from this date, so changing it
  // changes the expected days and the dates chosen for the limits below.
  h.Vencimento = "10/04/2024";
  h.DataMoraJuros = h.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  TZuvoTitulo& t = Titulo(0);
  // Writes the title again from its present state and splits the result into segments. Index 0 is
  // P, 1 is Q, and R and S follow when the title needs them. Changes made to the title carry over
  // from one step to the next, so each step has to undo what would disturb the following one.
  auto segmentos = [&] {
    // Without this reset the sequence numbers would go on from the previous call, since the lot's
    // counter belongs to the bank object and not to the title.
    BTG().SetQtdRegsLote(0);
    const std::u16string texto = BTG().GerarRegistroTransacao240(t);
    std::vector<std::u16string> linhas;
    for (size_t ini = 0;;) {
      const size_t fim = texto.find(u"\r\n", ini);
      // The separator stands between segments. The last piece has none after it and is taken to
      // the end of the text; a trailing separator would add an empty piece and break the counts
      // checked below.
      linhas.push_back(texto.substr(ini, fim == std::u16string::npos ? std::u16string::npos : fim - ini));
      if (fim == std::u16string::npos) break;
      ini = fim + 2;
    }
    return linhas;
  };

  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"dm", u"02"}, {u"CH", u"01"}, {u"CPR", u"25"}, {u"WAA", u"26"}, {u"CC", u"31"},
                  {u"CCC", u"31"}, {u"BDP", u"32"}, {u"BDA", u"33"}, {u"OU", u"99"}, {u" DM", u"02"},
                  {u"33", u"33"}, {u"99", u"99"}};
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    // Offsets in substr start at 0, so 106 is column 107. The cases cover lower case, a leading
    // blank, two names that share code 31, and a code given in place of the name.
    EXPECT_EQ(segmentos()[0].substr(106, 2), e.codigo) << ToUtf8(e.especie);
  }
  // Written as 99 ("others"), a kind the table does not hold became another one: refused.
  for (const char16_t* especie : {u"XYZ", u"34", u""}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(teste::MensagemDe([&] { segmentos(); }).starts_with(u"Espécie do documento (pEspecieDoc)"))
        << ToUtf8(especie);
  }
  // The rejected kind would make every later call of the helper fail, so a valid one is put back.
  t.SetEspecieDoc(u"DM");

  // Movement codes of the remittance kinds.
  struct Movimento {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } movimentos[] = {{toRemessaBaixar, u"02"},           {toRemessaConcederAbatimento, u"04"},
                    {toRemessaConcederDesconto, u"07"}, {toRemessaAlterarVencimento, u"06"},
                    {toRemessaProtestar, u"09"},        {toRemessaSustarProtesto, u"11"},
                    {toRemessaRegistrar, u"01"},        {toRemessaCancelarAbatimento, u"05"}};
  for (const Movimento& m : movimentos) {
    t.OcorrenciaOriginal().SetTipo(m.tipo);
    // The movement code is repeated in columns 16-17 of each segment of the title, so every line
    // is checked and not just P.
    for (const auto& linha : segmentos()) EXPECT_EQ(linha.substr(15, 2), m.codigo) << ToUtf8(EnumName(m.tipo));
  }

  // Protest: 10 days after the due date; on the due date, none; beside a write-off, none whatever
  // the title was registered with. Write-off days only with movement 01, and C028's "1" beside them
  // (C029 "000" and "2" without).
  t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  t.SetDataProtesto(EncodeDate(2024, 4, 20));
  t.SetDataLimitePagto(EncodeDate(2024, 5, 10));
  // The seven characters are protest code, two digits of days, write-off code and three digits of
  // days. "3002000" reads as no protest and no write-off period, although the title holds dates
  // for both.
  EXPECT_EQ(segmentos()[0].substr(220, 7), u"3002000");
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  // A protest instruction keeps its 10 days but drops the write-off period, as that period travels
  // with the registration alone.
  EXPECT_EQ(segmentos()[0].substr(220, 7), u"1102000");
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  // From 10/04 to 10/05 is 30 days, hence "1" and "030". This is the one movement here that sends
  // both periods.
  EXPECT_EQ(segmentos()[0].substr(220, 7), u"110" u"1" u"030");
  t.SetDataProtesto(EncodeDate(2024, 4, 10));
  // Zero days after the due date counts as no protest, code 3 with "00", and the write-off code
  // next to it stays "1".
  EXPECT_EQ(segmentos()[0].substr(220, 4), u"3001");
  // Cut to two digits, 120 days would read 12 at the bank.
  t.SetDataProtesto(EncodeDate(2024, 8, 8));
  EXPECT_EQ(Erro(segmentos), u"Protesto em 120 dias após o vencimento: o BTG Pactual aceita no máximo 99 dias");
  // The protest date is cleared because its error would otherwise be raised again and hide the
  // limit on the write-off days.
  t.SetDataProtesto(0);
  // 1001 days after the due date, just past what a three-digit field can hold.
  t.SetDataLimitePagto(EncodeDate(2027, 1, 6));
  EXPECT_EQ(Erro(segmentos), u"Baixa em 1001 dias após o vencimento: o BTG Pactual aceita no máximo 999 dias");
  t.SetDataLimitePagto(0);

  // A discount without a date runs to the due date (code 3 would be a discount per day of
  // anticipation); a percentage up to a date is code 2.
  t.SetValorDesconto(Currency::FromCents(100));
  t.SetDataDesconto(0);
  EXPECT_EQ(segmentos()[0].substr(141, 9), u"110042024");
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  EXPECT_EQ(segmentos()[0].substr(141, 9), u"205042024");

  // One message line and no fine: P, Q and R; longer lines are cut to 40, an eighth line dropped.
  t.Mensagem().Clear();
  t.Mensagem().Add(u"Linha 1");
  auto l = segmentos();
  ASSERT_EQ(l.size(), 3u);
  // The title does have a fine date, 11/04/2024, but with no fine amount the code, date and value
  // are all zeros.
  EXPECT_EQ(l[2].substr(65, 24), u"0" u"00000000" u"000000000000000");
  EXPECT_EQ(l[2].substr(99, 80), PadRight(u"Linha 1", 80));
  t.Mensagem().Clear();
  // Each text is 51 characters long, so the cut at 40 is exercised. Eight lines are one more than
  // fit: two in segment R and five in S.
  for (int i = 1; i <= 8; ++i) t.Mensagem().Add(u"Mensagem " + IntToStr(i) + u" " + std::u16string(40, u'x'));
  l = segmentos();
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[2].substr(99, 40), (u"Mensagem 1 " + std::u16string(40, u'x')).substr(0, 40));
  EXPECT_EQ(l[3].substr(178, 40), (u"Mensagem 7 " + std::u16string(40, u'x')).substr(0, 40));
  EXPECT_EQ(l[3].find(u"Mensagem 8"), std::u16string::npos);
  EXPECT_EQ(BTG().MontaInstrucoesCNAB240(t, 2).size(), 200u);
  t.Mensagem().Clear();
  // An empty list gives two blank lines of 40, not the five blank slots the previous length might
  // suggest.
  EXPECT_EQ(BTG().MontaInstrucoesCNAB240(t, 2), std::u16string(80, u' '));
  // A fixed fine is code 1 and its amount in cents.
  t.SetPercentualMulta(12.5);
  t.SetMultaValorFixo(true);
  l = segmentos();
  ASSERT_EQ(l.size(), 3u);
  // A fixed fine of 12.5 is R$ 12,50, written as 1250 cents. With the messages cleared, the fine
  // alone is enough to bring out segment R.
  EXPECT_EQ(l[2].substr(65, 24), u"1" u"11042024" u"000000000001250");

  // The second and third discounts go in segment R in the unit of the first (C021), 3 %: a second
  // one of R$ 1,00 on R$ 100,00 goes as the 1 % it comes to, a third of 0,50 % as it is.
  t.SetPercentualMulta(0);
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  // The same setter holds amounts and percentages: with the percentage kind, 300 cents stand for 3
  // %. It is written with two decimal places, as 300.
  t.SetValorDesconto(Currency::FromCents(300));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.SetValorDesconto2(Currency::FromCents(100));
  t.SetDataDesconto2(EncodeDate(2024, 4, 5));
  t.SetTipoDesconto3(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto3(Currency::FromCents(50));
  t.SetDataDesconto3(EncodeDate(2024, 4, 8));
  l = segmentos();
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(141, 24), u"2" u"01042024" u"000000000000300");
  // Two groups of code, date and value, one for each further discount, in columns 18-65. No fine
  // and no message remain, so the discounts are what produces the segment here.
  EXPECT_EQ(l[2].substr(17, 48), u"2" u"05042024" u"000000000000100" u"2" u"08042024" u"000000000000050");
}

// The exports cannot set the interest code: an interest amount and date go with the code their
// kind implies in the FEBRABAN table ("1" an amount a day), never beside a blank code.
TEST_F(ExportsBTG, InterestThroughTheExportsCarriesItsCode) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "juros.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo h;
  h.Vencimento = "10/04/2024";
  h.DataMulta = "11/04/2024";
  h.ValorMoraJuros = 3300;
  h.DataMoraJuros = "11/04/2024";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  h.ValorMoraJuros = 0;
  ASSERT_EQ(NovoTitulo(h), u"OK");
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "juros.rem");
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(Cortado(l[2], 118, 141), u"1" u"11042024" u"000000000000033");
  // Without interest, C018's "3" (isento), never a blank code the translation does not list.
  EXPECT_EQ(Cortado(l[4], 118, 141), u"3" u"00000000" u"000000000000000");
  // The code is worked out while the file is written and the title is left as it was, so a later
  // change of its interest is not tied to a stored code.
  EXPECT_EQ(Titulo(0).CodigoMora(), u"");
}

TEST_F(ExportsBTG, Cnab400IsRefused) {
  opcoes.NomeArqRemessa = "r400.rem";
  opcoes.NomeArqRetorno = "r400.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  const std::u16string recusa = u"Não permitido para o layout CNAB400 deste banco.";
  EXPECT_EQ(GerarRemessa(1), recusa);
  EXPECT_FALSE(fs::exists(dir_ / "r400.rem"));
  const auto cnab400 = Grava("r400.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"208"),
                                          Linha(400).Em(1, u"1").Em(109, u"06")});
  // The constructor read a 240-column file under the same remittance layout, so the family of a
  // return is taken from the file. The refusal comes before the list is touched: the title entered
  // above is still the only one.
  EXPECT_EQ(LerRetorno(cnab400), recusa);
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
}

// --- Return files ---------------------------------------------------------------------------------

std::u16string SegmentoT(const char16_t* sequencia, const char16_t* ocorrencia, const char16_t* nossoNumero,
                         const char16_t* motivos) {
  return Linha(240).Em(1, u"2080001300").Em(9, sequencia).Em(14, u"T").Em(16, ocorrencia).Em(18, u"01234")
      // The nosso número from the first column of the field segment P fills; no wallet travels.
      .Em(38, nossoNumero).Em(58, u"2").Em(59, u"DOC-42").Em(74, u"10042024")
      .Em(82, u"000000000123456").Em(106, u"SEU-42").Em(199, u"000000000000275").Em(214, motivos);
}

std::u16string SegmentoU(const char16_t* sequencia, const char16_t* ocorrido = u"12042024") {
  // Columns 16-17 hold "06" whatever the T segment says, and the titles still take T's code. The
  // amount in 93-107 and the date in 138-145 match no expected value, so a reader that took a
  // neighbouring column would be caught.
  return Linha(240).Em(1, u"2080001300").Em(9, sequencia).Em(14, u"U").Em(16, u"06").Em(18, u"000000000000321")
      .Em(33, u"000000000000540").Em(48, u"000000000001000").Em(63, u"000000000000012").Em(78, u"000000000122546")
      .Em(93, u"000000000999999").Em(108, u"000000000000035").Em(123, u"000000000000007").Em(138, u"01012023")
      .Em(146, u"13042024").Em(158, ocorrido);
}

TEST_F(ExportsBTG, Cnab240ReturnThroughTheExports) {
  const auto arquivo =
      Grava("btg.ret", {Cabecalho240(), Linha(240).Em(1, u"20800011R01"),
                        SegmentoT(u"00001", u"06", u"00000000042", u"01  040033"), SegmentoU(u"00002"),
                        SegmentoT(u"00003", u"03", u"00000000043", u"0863A59000"), SegmentoU(u"00004"),
                        SegmentoT(u"00005", u"99", u"00000000044", u"08"), SegmentoU(u"00006"),
                        SegmentoT(u"00007", u"00", u"00000000045", u""), SegmentoU(u"00008"),
                        SegmentoT(u"00009", u"28", u"00000000046", u"03"), SegmentoU(u"00010", u"00000000"),
                        // No trailer follows: the last detail is read all the same.
                        SegmentoT(u"00011", u"06", u"00000000047", u"16")});
  // Five pairs of T and U, then a T alone, make six titles. A title is counted from its T segment,
  // so the missing U does not lose the last one.
  ASSERT_EQ(LerRetorno(arquivo), u"OK|6");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.NumeroArquivo(), 42);
  const TZuvoCedente& c = b.Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.Convenio(), u"2080208");
  // The header has "01234" and "000001234567"; they come back cut to the bank's own sizes, four
  // and seven digits.
  EXPECT_EQ(c.Agencia(), u"1234");
  EXPECT_EQ(c.AgenciaDigito(), u"5");
  EXPECT_EQ(c.Conta(), u"1234567");
  EXPECT_EQ(c.ContaDigito(), u"8");
  EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBTGPactual);

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK", u"00000000042", u"DOC-42", u"1234,56", u"1225,46", u"", u"",
                                     u"1234/998877", u"00000000042", u"", u"toRetornoLiquidado", u"06-Liquidação", u"06", u"",
                                     u"5,4", u"13/04/2024", u"30/12/1899", u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    // The barcode and the line are left out of the loop and the barcode is checked after it. The
    // last two dates differ on purpose: the credit date comes from the file, while "30/12/1899" is
    // how a date of zero prints.
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // Without a wallet the title has no barcode rather than another title's.
  EXPECT_EQ(pago[5], u"");
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), A(u"SEU-42", 25));
  EXPECT_EQ(t0.CaracTitulo(), TZuvoCaracTitulo::tcVinculada);
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(7));
  // The ten motive columns "01  040033" are read in pairs: 01, blank, 04, 00, 33. Blank and "00"
  // pairs are skipped without ending the list, so the codes after them still count.
  EXPECT_EQ(t0.MotivoRejeicaoComando().Text(), u"01\r\n04\r\n33\r\n");
  EXPECT_EQ(t0.DescricaoMotivoRejeicaoComando().Text(),
            u"01-Por Saldo\r\n04-Compensação Eletrônica\r\n33-Liquidação na Internet (Home banking)\r\n");

  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // C047's codes of a letter and a digit read as they are written, with the manual's words.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"08\r\n63\r\nA5\r\n90\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"08-Nosso Número Inválido\r\n63-Entrada para Título já Cadastrado\r\nA5-Registro Rejeitado – Título já "
            u"Liquidado\r\n90-e-mail devolvido - caixa postal cheia\r\n");

  // A code the table does not know keeps its own code.
  const auto desconhecido = Dados(2);
  EXPECT_EQ(Titulo(2).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecido[11], u"99-Outras Ocorrências");
  EXPECT_EQ(desconhecido[12], u"99");
  // A motive without a text adds an empty line, not nothing, which keeps the descriptions in step
  // with the list of codes.
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"\r\n");

  // A code that stands for no occurrence is one the table does not know: it keeps its own code,
  // and is described as such.
  EXPECT_EQ(Titulo(3).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Dados(3)[11], u"00-Outras Ocorrências");
  EXPECT_EQ(Dados(3)[12], u"00");
  EXPECT_EQ(Titulo(3).MotivoRejeicaoComando().Count(), 0);

  EXPECT_EQ(Dados(4)[12], u"28");
  // The same motive 03 means cash at the counter for a settlement and a fee here: the text depends
  // on the occurrence as well as on the code.
  EXPECT_EQ(Titulo(4).DescricaoMotivoRejeicaoComando().Text(), u"03-Tarifa de Sustação\r\n");
  EXPECT_EQ(Titulo(4).DataOcorrencia(), 0);

  EXPECT_EQ(Titulo(5).MotivoRejeicaoComando().Text(), u"16\r\n");
  EXPECT_EQ(Titulo(5).DescricaoMotivoRejeicaoComando().Text(), u"\r\n");

  // The layout stays selected: the next remittance is the bank's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  // The titles read from the file are dropped first, as they have no wallet and could not be sent.
  // A new one shows that the bank itself is still selected.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "remessa.txt")[0].substr(0, 3), u"208");
}

TEST_F(ExportsBTG, ReturnFilesTheLayoutRefuses) {
  opcoes.NomeArqRetorno = "btg.ret";
  // With the option on, the beneficiary would be taken from the file and the CNPJ of another
  // company could not be refused.
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");

  const std::u16string mensagem = u"não é um arquivo de retorno do BTG Pactual";
  // Bank "000" gets as far as the layout's own check, whose message starts with the file's name.
  // Bank "033" is stopped earlier by the component with another message, so the layout's check is
  // called directly for it.
  const auto zero = Grava("zero.ret", {Cabecalho240(u"000")});
  EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + mensagem);
  TStringList outro;
  outro.Add(Cabecalho240(u"033"));
  EXPECT_EQ(Erro([&] { BTG().LerRetorno240(outro); }), u"btg.ret" + mensagem);
  EXPECT_EQ(LerRetorno(Grava("outro.ret", {Cabecalho240(u"033")})), u"Arquivo de retorno de banco diferente do Cedente");
  EXPECT_EQ(LerRetorno(Grava("cnpj.ret", {Cabecalho240(u"208", u"99888777000106")})),
            u"CNPJ\\CPF: 99888777000106 do arquivo não corresponde aos dados do Cedente!");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");
}

// --- Code tables ----------------------------------------------------------------------------------

TEST_F(ExportsBTG, OccurrenceCodesRowByRow) {
  TZuvoBancoBTGPactual& b = BTG();
  struct Linha2 {
    int codigo;
    TZuvoTipoOcorrencia tipo;
  } tabela[] = {
      {2, toRetornoRegistroConfirmado},
      {3, toRetornoRegistroRecusado},
      {4, toRetornoTransferenciaCarteiraEntrada},
      {5, toRetornoTransferenciaCarteiraBaixa},
      {6, toRetornoLiquidado},
      {7, toRetornoRecebimentoInstrucaoConcederDesconto},
      {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
      {9, toRetornoBaixaAutomatica},
      {11, toRetornoTituloEmSer},
      {12, toRetornoAbatimentoConcedido},
      {13, toRetornoAbatimentoCancelado},
      {14, toRetornoVencimentoAlterado},
      {15, toRetornoBaixadoFrancoPagamento},
      {17, toRetornoLiquidadoSemRegistro},
      {19, toRetornoRecebimentoInstrucaoProtestar},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto},
      {23, toRetornoEntradaEmCartorio},
      {24, toRetornoRetiradoDeCartorio},
      {25, toRetornoBaixaPorProtesto},
      {26, toRetornoInstrucaoRejeitada},
      {27, toRetornoAlteracaoUsoCedente},
      {28, toRetornoDebitoTarifas},
      {29, toRetornoOcorrenciasDoSacado},
      {30, toRetornoAlteracaoDadosRejeitados},
      {33, toRetornoAcertoDadosRateioCredito},
      {34, toRetornoCancelamentoDadosRateio},
      {35, toRetornoDesagendamentoDebitoAutomatico},
      {36, toRetornoConfirmacaoEmailSMS},
      {37, toRetornoEmailSMSRejeitado},
      {38, toRetornoAlterarPrazoLimiteRecebimento},
      {39, toRetornoDispensarPrazoLimiteRecebimento},
      {40, toRetornoAlteracaoSeuNumero},
      {41, toRetornoAcertoControleParticipante},
      {42, toRetornoDadosAlterados},
      {43, toRetornoAlterarSacadorAvalista},
      {44, toRetornoChequeDevolvido},
      {45, toRetornoChequeCompensado},
      {46, toRetornoProtestoSustado},
      {47, toRetornoProtestoImediatoFalencia},
      {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
      {49, toRetornoTipoCobrancaAlterado},
      {50, toRetornoChequePendenteCompensacao},
      {51, toRetornoTituloDDAReconhecidoPagador},
      {52, toRetornoTituloDDANaoReconhecidoPagador},
      {53, toRetornoTituloDDARecusadoCIP},
      {54, toRetornoBaixaTituloNegativadoSemProtesto},
      {55, toRetornoConfirmacaoPedidoDispensaMulta},
      {56, toRetornoConfirmacaoPedidoCobrancaMulta},
      {57, toRetornoRecebimentoInstrucaoAlterarJuros},
      {58, toRetornoAlterarDataDesconto},
      {59, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
      {60, toRetornoRecebimentoInstrucaoDispensarJuros},
      {61, toRetornoConfirmacaoAlteracaoValorNominal},
      {63, toRetornoTituloSustadoJudicialmente},
      {64, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
      {65, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
  };
  // Every code is described in the words of the FEBRABAN layout the bank follows, after its code.
  for (const Linha2& l : tabela) {
    EXPECT_EQ(b.CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
    // The table is tested in both directions, which works because no code and no occurrence
    // appears twice in it. A new row that repeats an occurrence would fail here, since one
    // occurrence can answer one code only.
    EXPECT_EQ(b.TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2)) << l.codigo;
    EXPECT_TRUE(b.TipoOcorrenciaToDescricao(l.tipo).starts_with(IntToStrZero(l.codigo, 2) + u"-")) << l.codigo;
  }
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06-Liquidação");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidadoSemRegistro),
            u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoChequePendenteCompensacao),
            u"50-Título pago com cheque pendente de liquidação");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloSustadoJudicialmente), u"63-Título Sustado Judicialmente");
  // 62 is no code of the bank's translator (C044), where the layout's own table read it as 63.
  for (int codigo : {1, 10, 16, 18, 21, 22, 31, 32, 62, 66, 99})
    EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
  // Zero and negative codes give the empty occurrence, unlike unknown positive ones. The return
  // reader then turns a "00" in the file into "other occurrences", as the return test expects.
  EXPECT_EQ(b.CodOcorrenciaToTipo(0), toTipoOcorrenciaNenhum);
  EXPECT_EQ(b.CodOcorrenciaToTipo(-1), toTipoOcorrenciaNenhum);
  // The general occurrence has no code of its own, which is why a title read with an unknown code
  // has to keep the code from the file.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"");
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRemessaRegistrar), u"");
}

TEST_F(ExportsBTG, MotiveTexts) {
  TZuvoBancoBTGPactual& b = BTG();
  // One table serves the three occurrences looped over below. The last two rows, 16 and 38, lie
  // just outside its two runs of codes and must give an empty text.
  const std::pair<int, const char16_t*> liquidacao[] = {
      {1, u"01-Por Saldo"},
      {2, u"02-Por Conta"},
      {3, u"03-Liquidação no Guichê de Caixa em Dinheiro"},
      {4, u"04-Compensação Eletrônica"},
      {5, u"05-Compensação Convencional"},
      {6, u"06-Por Meio Eletrônico"},
      {7, u"07-Após Feriado Local"},
      {8, u"08-Em Cartório"},
      {9, u"09-Comandada Banco"},
      {10, u"10-Comandada Cliente Arquivo"},
      {11, u"11-Comandada Cliente On-line"},
      {12, u"12-Decurso Prazo - Cliente"},
      {13, u"13-Decurso Prazo - Banco"},
      {14, u"14-Protestado"},
      {15, u"15-Título Excluído"},
      {30, u"30-Liquidação no Guichê de Caixa em Cheque"},
      {31, u"31-Liquidação em banco correspondente"},
      {32, u"32-Liquidação Terminal de Auto-Atendimento"},
      {33, u"33-Liquidação na Internet (Home banking)"},
      {34, u"34-Liquidado Office Banking"},
      {35, u"35-Liquidado Correspondente em Dinheiro"},
      {36, u"36-Liquidado Correspondente em Cheque"},
      {37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
      {16, u""},
      {38, u""},
  };
  for (const auto tipo : {toRetornoBaixaAutomatica, toRetornoLiquidado, toRetornoLiquidadoSemRegistro})
    for (const auto& [codigo, texto] : liquidacao)
      EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, codigo), texto) << ToUtf8(EnumName(tipo)) << " " << codigo;

  // These numbers overlap those of the settlements with other meanings; 21 is the first one past
  // the end.
  const std::pair<int, const char16_t*> tarifas[] = {
      {1, u"01-Tarifa de Extrato de Posição"},
      {2, u"02-Tarifa de Manutenção de Título Vencido"},
      {3, u"03-Tarifa de Sustação"},
      {4, u"04-Tarifa de Protesto"},
      {5, u"05-Tarifa de Outras Instruções"},
      {6, u"06-Tarifa de Outras Ocorrências"},
      {7, u"07-Tarifa de Envio de Duplicata ao Pagador"},
      {8, u"08-Custas de Protesto"},
      {9, u"09-Custas de Sustação de Protesto"},
      {10, u"10-Custas de Cartório Distribuidor"},
      {11, u"11-Custas de Edital"},
      {12, u"12-Tarifa Sobre Devolução de Título Vencido"},
      {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
      {14, u"14-Tarifa Sobre Reapresentação Automática"},
      {15, u"15-Tarifa Sobre Rateio de Crédito"},
      {16, u"16-Tarifa Sobre Informações Via Fax"},
      {17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
      {18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
      {19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
      {20, u"20-Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
      {21, u""},
  };
  for (const auto& [codigo, texto] : tarifas)
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, codigo), texto) << codigo;

  // The rejection motives: a text for every code C047-A lists, in the manual's words (its 87 to 90,
  // which the layout's own table ran together).
  const std::pair<int, const char16_t*> rejeicao[] = {
      {1, u"01-Código do Banco Inválido"},
      {8, u"08-Nosso Número Inválido"},
      {9, u"09-Nosso Número Duplicado"},
      {60, u"60-Movimento para Título Não Cadastrado"},
      {63, u"63-Entrada para Título já Cadastrado"},
      {86, u"86-Seu Número Inválido"},
      {13, u"13-Identificação da Emissão do Boleto de Pagamento Inválida"},
      {87, u"87-e-mail/SMS enviado"},
      {89, u"89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
      {90, u"90-e-mail devolvido - caixa postal cheia"},
      {99, u"99-Rejeição da alteração do número do título dado pelo Beneficiário"},
      {0, u"XX-Outros motivos"},
      {100, u"XX-Outros motivos"},
  };
  for (const auto tipo : {toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
                          toRetornoRegistroRecusado}) {
    for (const auto& [codigo, texto] : rejeicao)
      EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, codigo), texto) << ToUtf8(EnumName(tipo)) << " " << codigo;
    // A sweep over every two-digit code, so that one missing from the table cannot slip past the
    // samples above. The prefix takes three characters, so a length over 4 asks for at least two
    // characters of text.
    for (int codigo = 1; codigo <= 99; ++codigo) {
      const std::u16string texto = b.CodMotivoRejeicaoToDescricao(tipo, codigo);
      EXPECT_EQ(texto.substr(0, 3), IntToStrZero(codigo, 2) + u"-") << codigo;
      EXPECT_GT(texto.size(), 4u) << codigo;
    }
  }
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 90), u"");
  // An occurrence without motives of its own answers an empty text even for a code the other
  // tables know.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 1), u"");
  // Read as text, a number is the same motive; the codes of a letter and a digit have their words.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(toRetornoInstrucaoRejeitada, u"08"), u"08-Nosso Número Inválido");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"A1"),
            u"A1-Rejeição da alteração do número controle do participante");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(toRetornoAlteracaoDadosRejeitados, u"B5"),
            u"B5-Valor Mínimo/Percentual Inválido");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"C1"), u"XX-Outros motivos");
  // The fallback "XX-Outros motivos" belongs to the rejection occurrences. For a settlement, a
  // code of a letter and a digit has no text at all.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(toRetornoLiquidado, u"A1"), u"");
}

}  // namespace
}  // namespace tavro::teste_btg
