// Banco Pine as a host reaches it: BOL_Banco cannot choose it, so every test starts on another bank
// and reads a CNAB 400 return file of bank 643 with LeCedenteRetorno on, which selects the layout
// for the rest of the test. The Pine-Bradesco layout, which no export reaches (its return files
// carry Pine's number, which selects Pine), is selected on the facade and then driven through the
// same exports. Nosso número, barcode and line against the FEBRABAN checks; every remittance record
// compared whole; the returns read back through the exports; the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoPine.h"
#include "banks/BancoPineBradesco.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_pine {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// The count must not be negative: the cast to size_t would turn -1 into an enormous length and the
// string constructor would throw.
inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// Pine's digit computed apart from the layout: modulo 10, weights 2, 1, 2... from the right, a
// product above 9 counting as the sum of its digits, 10 giving 0.
std::u16string Digito(std::u16string_view documento) {
  // Worked for 0001110 followed by 0000000123, from the right: 3 x 2, 2 x 1 and 1 x 2 give 10, the
  // zeros nothing, and the wallet's three ones, at weights 1, 2 and 1, add 4. The sum is 14,
  // remainder 4, digit 6.
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    const int produto = (documento[i] - u'0') * peso;
    // With a weight of 2 the largest product is 18, which counts as 1 + 8 = 9; products below 10
    // pass through unchanged because the division gives 0.
    soma += produto / 10 + produto % 10;
    peso = peso == 2 ? 1 : 2;
  }
  // The outer remainder matters only when the sum is a multiple of ten: 10 - 0 is 10, which has to
  // become the character 0 and not the one after 9.
  return std::u16string(1, static_cast<char16_t>(u'0' + (10 - soma % 10) % 10));
}

// Bradesco's digit apart from the layout: modulo 11, weights 2 to 7 from the right, remainder 0
// gives 0 and remainder 1 the letter P.
std::u16string DigitoBradesco(std::u16string_view documento) {
  // Worked for wallet 19 and number 00000000002: the final 2 x 2 gives 4, the weights run 2 to 7
  // and start again, so the wallet's 9 meets weight 7 (63) and its 1 meets weight 2. The sum is
  // 69, remainder 3, digit 11 - 3 = 8.
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    soma += (documento[i] - u'0') * peso;
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainder 1 would need the two-character value 10, hence the letter; remainder 0 would give
  // 11. The remainders 2 to 10 are left for the subtraction and yield 9 down to 1.
  return resto == 1 ? u"P" : resto == 0 ? u"0" : std::u16string(1, static_cast<char16_t>(u'0' + 11 - resto));
}

// A return header whose defaults agree with the beneficiary set up by the fixture, so it passes
// the reader's comparison when the file's beneficiary is not adopted. The bank number at 77
// decides which layout is selected or whether the file is refused; date and file number are read
// back as 20/03/2024 and 42.
std::u16string Cabecalho(const char16_t* banco, const char16_t* codigo = u"CED0001") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, codigo).Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(95, u"200324").Em(109, u"00042");
}

// Four keys of 44 characters, the exact width of an invoice slot's key columns (38-81, 118-161,
// 198-241). They differ from one another, so a key written into the wrong slot shows up, and four
// of them overflow the three slots of one record.
const char16_t kChave1[] = u"35240311222333000181550010000001231000001234";
const char16_t kChave2[] = u"35240311222333000181550010000001241000001235";
const char16_t kChave3[] = u"35240311222333000181550010000001251000001236";
const char16_t kChave4[] = u"35240311222333000181550010000001261000001237";

// Fixture for both layouts. A test starts with Seleciona or SelecionaPineBradesco, since Layout()
// and the helpers built on it rely on the selected bank class. Titles are then created and files
// written or read through the exports, while fields that the exports do not offer are set on the
// same object through Boleto().
class ExportsPine : public teste_inter::ExportsBancoDigitalCnab400 {
 protected:
  // The order counts: reading the return file selects the layout but also takes the beneficiary
  // from its header, so the host's own data is sent again afterwards. Without that last step the
  // remittance header would carry the name from the file and not EMPRESA TESTE LTDA.
  void Seleciona() {
    SelecionaPeloRetorno(Cabecalho(u"643"));
    ASSERT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoPine);
    Beneficiario();
  }
  // No export selects the Pine-Bradesco layout: the facade does, as a host's INI would.
  void SelecionaPineBradesco() {
    // The option goes through DefineBoleto like any host setting. With it on, a later return file
    // may bring its own beneficiary; tests that need the beneficiary compared and refused switch
    // it to False themselves.
    Boleto().Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoPineBradesco);
    opcoes.LeCedenteRetorno = "True";
    ASSERT_EQ(DefineBoleto(), u"OK");
    Beneficiario();
  }
  // These values come back in the expectations: agency 0001 opens both free fields, account 123456
  // becomes 0123456 in the Pine-Bradesco barcode, and the code CED0001 is printed as 0001/CED0001
  // and matched against return headers. Changing one means changing those strings too.
  void Beneficiario() {
    beneficiario.Agencia = "0001";
    beneficiario.AgenciaDigito = "9";
    beneficiario.Conta = "123456";
    beneficiario.ContaDigito = "0";
    beneficiario.CodigoCedente = "CED0001";
    ASSERT_EQ(DefineCedente(), u"OK");
    // The operation is no argument of the exports; a host's INI sets it.
    Boleto().Cedente().SetOperacao(u"1234567");
  }
  // Puts back the beneficiary settings that tests change on the facade or through a return file,
  // so they do not carry over into the next test. Being in the destructor, it also runs when an
  // ASSERT has ended the test early.
  ~ExportsPine() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetOperacao({});
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  }
  // The cast is not checked at run time, so it holds only while one of the two Pine layouts is
  // selected. The reference is fetched anew on each call, which keeps it right after a change of
  // layout.
  TZuvoBancoPine& Layout() { return static_cast<TZuvoBancoPine&>(Boleto().Banco().BancoClass()); }
  // The detail line of the title in a one-title remittance written by the layout.
  std::u16string Detalhe400(TZuvoTitulo& t) {
    // Only the first record is returned; message, invoice or guarantor records that the same call
    // appends are dropped, so tests that count them call the layout themselves. A refusal arrives
    // as an exception, which the tests catch with Erro.
    TStringList remessa;
    Layout().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  }
  // A return detail with a distinct value in every field Pine reads.
  static Linha Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero) {
    // Amounts are in cents with leading zeros and dates are ddmmyy: 0000000123456 at 153 is
    // 1.234,56 and 130424 at 386 is the credit date. Callers overwrite single columns with Em.
    // Rejection motives start at 378, two characters each, so a fifth one lands on 386, inside the
    // credit date.
    Linha l(400);
    l.Em(1, u"1").Em(2, u"02").Em(4, u"11222333000181").Em(38, u"DOC-RETORNO-1").Em(63, nossoNumero)
        .Em(83, u"110").Em(95, u"00000000077").Em(108, u"2").Em(109, ocorrencia).Em(111, u"120424")
        .Em(117, u"SEU0000042").Em(147, u"100424").Em(153, u"0000000123456").Em(174, u"31")
        .Em(228, u"0000000001000").Em(241, u"0000000000540").Em(254, u"0000000122546").Em(267, u"0000000000321")
        .Em(386, u"130424");
    return l;
  }
};

// --- Numbering, barcode and printed fields -------------------------------------------------------

TEST_F(ExportsPine, NossoNumeroBarcodeAndPrintedFields) {
  // Each case is checked twice: the digit worked by hand against the independent function above,
  // then the layout's barcode and printed number against that digit. An error shared by layout and
  // helper would still meet the hand value.
  Seleciona();
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;  // by hand, over agency 0001, wallet 110 and the ten digits
  } casos[] = {
      {"123", u"6"},
      {"3", u"0"},  // sum 10: ten gives 0
      {"5", u"5"},  // 5 x 2 = 10 counts as 1
      {"6", u"3"},  // 12 counts as 3
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    // Amounts handed to the exports carry four decimals: 12345600 stands for 1.234,56, which the
    // barcode check below expects as 123456 cents.
    Novo(c.nossoNumero, "110", 12345600);
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 10, u'0');
    EXPECT_EQ(Digito(u"0001110" + nosso), c.digito);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // The size is asserted before any index is used; when the export fails, the first field is
    // what the failure message shows.
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The check returns the 25-digit free field: agency (4), wallet (3), operation (7), number
    // (10) and digit (1). Fields 5 and 6 are the barcode and its typed line, which have to agree
    // with each other.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"643", 123456, 2024y / April / 10),
              u"0001" u"110" u"1234567" + nosso + c.digito);
    EXPECT_EQ(d[7], u"0001/CED0001");
    EXPECT_EQ(d[8], nosso + u"-" + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(),
            u"Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL");
  // The rightmost seven digits of a longer operation go into the barcode.
  Boleto().Cedente().SetOperacao(u"991234567");
  // The free field starts at index 19 of the 44-digit barcode; agency and wallet take seven
  // places, so the operation starts at 26. Keeping the leftmost digits of 991234567 instead would
  // give 9912345.
  EXPECT_EQ(Layout().MontarCodigoBarras(Titulo(0)).substr(26, 7), u"1234567");
  // A wallet that is no number is refused, not read as zeros.
  Titulo(0).SetCarteira(u"D");
  EXPECT_NE(Erro([&] { Layout().MontarCodigoBarras(Titulo(0)); }), u"(no error)");
}

// --- Remittance -------------------------------------------------------------------------------------

TEST_F(ExportsPine, RemittanceWholeFile) {
  // Two titles chosen to differ in nearly every optional field: the first has instruction 94,
  // several messages and four invoices but no guarantor, the second has amounts, dates, one
  // message and a guarantor. Comparing whole records also catches a field that spills into its
  // neighbour.
  Seleciona();
  Host::Titulo ha;
  ha.NossoNumero = "123";
  ha.Carteira = "110";
  ha.Vencimento = "10/04/2024";
  // One day after the due date, yet the expected record has fine kind 0 and 00 days: with no fine
  // on the title, the date alone writes nothing.
  ha.DataMoraJuros = ha.DataMulta = "11/04/2024";
  ha.Instrucao1 = "94";
  ASSERT_EQ(NovoTitulo(ha), u"OK");
  TZuvoTitulo& a = Titulo(0);
  // Differs from the document number on purpose: 38-62 must show NF-1 and 111-120 SEU-A, so
  // swapping the two sources would be noticed.
  a.SetSeuNumero(u"SEU-A");
  a.Mensagem().Add(u"Primeira linha");
  a.Mensagem().Add(u"Segunda linha");
  a.Mensagem().Add(u"Terceira");
  // One invoice record holds three slots, so the fourth invoice forces a second record.
  NFe(a, u"nf-1", 10000, kChave1);
  NFe(a, u"nf-2", 20050, kChave2);
  NFe(a, u"nf-3", 30000, kChave3);
  NFe(a, u"nf-4", 40099, kChave4);

  Host::Titulo b;
  b.NossoNumero = "2";
  b.Carteira = "110";
  b.NumeroDocumento = "NF-2";
  b.EspecieDoc = "NP";
  b.Aceite = "atSim";
  b.DataDocumento = "02/03/2024";
  b.Vencimento = "10/04/2024";
  b.DataMoraJuros = "11/04/2024";
  // Four decimals again: 2505000 is 250,50 and is written as 25050 cents. Likewise the interest of
  // 1500 is 0,15, the discount of 50000 is 5,00 and the rebate of 20000 is 2,00.
  b.ValorDocumento = 2505000;
  b.ValorMoraJuros = 1500;
  b.ValorDesconto = 50000;
  b.DataDesconto = "05/04/2024";
  b.ValorAbatimento = 20000;
  // The record carries days, not this date: five days after the due date of 10/04 gives 05 at
  // 392-393. The fine date of 13/04 becomes 03 at 104-105 in the same way.
  b.DataProtesto = "15/04/2024";
  // A rate of 2,5 per cent. Unlike the amounts it keeps its four decimals in the record, so 91-103
  // reads 0000000025000.
  b.PercentualMulta = 25000;
  b.DataMulta = "13/04/2024";
  b.Instrucao2 = "5";
  b.Mensagem = "Pague em dia";
  b.TipoPessoa = "pJuridica";
  b.SacadoNome = "Jose Avila";
  b.SacadoCNPJCPF = "11222333000181";
  b.SacadoLogradouro = "Av Brasil";
  b.SacadoNumero = "500";
  b.SacadoBairro = "Jardim";
  b.SacadoCidade = "Rio de Janeiro";
  b.SacadoUF = "RJ";
  b.SacadoCEP = "20040-200";
  ASSERT_EQ(NovoTitulo(b), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  // The complement joins street and number in the single address field, giving AV BRASIL 500 SALA
  // 2 at 275-314.
  t2.Sacado().SetComplemento(u"Sala 2");
  t2.SetValorIOF(Currency::FromCents(12));
  // The guarantor on the title without instruction 94, which would take its columns.
  TZuvoSacadoAvalista& av = t2.Sacado().SacadoAvalista();
  av.SetNomeAvalista(u"Avalista SA");
  av.SetPessoa(TZuvoPessoa::pJuridica);
  // Given with punctuation, while the guarantor record takes the fourteen digits alone.
  av.SetCNPJCPF(u"11.444.777/0001-61");
  av.SetLogradouro(u"Rua B");
  av.SetNumero(u"20");
  av.SetBairro(u"Vila");
  av.SetCEP(u"02020-000");
  av.SetCidade(u"Campinas");
  av.SetUF(u"SP");

  const auto l = Remessa("pine.rem");
  // Header, then detail, message and two invoice records for the first title, detail, message and
  // guarantor record for the second, and the trailer. The count is asserted first because the
  // comparisons below index up to l[8].
  ASSERT_EQ(l.size(), 9u);
  // Columns are counted from 1 and include both ends, as in a bank's layout table. A plain call
  // gives text of the exact width, while A fills a shorter text with blanks up to its last column.
  // Positions 395-400 hold the running record number, which continues across titles.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA").A(27, 46, u"CED0001")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"643").A(80, 94, u"BANCO PINE")(95, 100, u"150324")
                      .Brancos(101, 394)(395, 400, u"000001").Texto());
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, u"CED0001")
                      .A(38, 62, u"NF-1")(63, 89, u"0000000123" u"6" + Brancos(16))(90, 90, u"0").Zeros(91, 103)(
                      104, 105, u"00").Brancos(106, 107)(108, 108, u"D")(109, 110, u"01").A(111, 120, u"SEU-A")(
                      121, 126, u"100424")(127, 139, u"0000000010000")(140, 142, u"643").Zeros(143, 147)(
                      148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 158, u"94")(159, 160, u"00")
                      .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(
                      219, 220, u"01")(221, 234, u"00011144477735").A(235, 264, u"PAGADOR TESTE").Brancos(265, 274)
                      .A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO")(
                      350, 351, u"SP").A(352, 391, u"PRIMEIRA LINHA")(392, 393, u"00")(394, 394, u"0")(
                      395, 400, u"000002").Texto());
  // Instruction 94 took the first line: the message record starts at the second.
  EXPECT_EQ(l[2], Registro()(1, 2, u"20").A(3, 71, u"SEGUNDA LINHA").A(72, 140, u"TERCEIRA").Brancos(141, 209)
                      .Brancos(210, 278).Brancos(279, 347).Brancos(348, 394)(395, 400, u"000003").Texto());
  // Invoice records keep the invoice numbers' case; the last one completes its empty slots.
  EXPECT_EQ(l[3], Registro()(1, 1, u"4").A(2, 16, u"nf-1")(17, 29, u"0000000010000")(30, 37, u"01032024")(
                      38, 81, kChave1).A(82, 96, u"nf-2")(97, 109, u"0000000020050")(110, 117, u"01032024")(
                      118, 161, kChave2).A(162, 176, u"nf-3")(177, 189, u"0000000030000")(190, 197, u"01032024")(
                      198, 241, kChave3).Brancos(242, 394)(395, 400, u"000004").Texto());
  // An unused slot is not blank throughout: its invoice number is spaces, but amount, date and key
  // are zeros, 13 + 8 + 44 = 65 characters in 97-161 and again in 177-241.
  EXPECT_EQ(l[4], Registro()(1, 1, u"4").A(2, 16, u"nf-4")(17, 29, u"0000000040099")(30, 37, u"01032024")(
                      38, 81, kChave4).Brancos(82, 96).Zeros(97, 161).Brancos(162, 176).Zeros(177, 241)
                      .Brancos(242, 394)(395, 400, u"000005").Texto());
  // The digit after 0000000002 is 2: the number gives 2 x 2 = 4, the wallet 4 more, and 10 - 8 =
  // 2. Without instruction 94 the columns 352-391 keep the guarantor's name.
  EXPECT_EQ(l[5], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, u"CED0001")
                      .A(38, 62, u"NF-2")(63, 89, u"0000000002" u"2" + Brancos(16))(90, 90, u"2")(
                      91, 103, u"0000000025000")(104, 105, u"03").Brancos(106, 107)(108, 108, u"D")(109, 110, u"01")
                      .A(111, 120, u"NF-2")(121, 126, u"100424")(127, 139, u"0000000025050")(140, 142, u"643")
                      .Zeros(143, 147)(148, 149, u"02")(150, 150, u"A")(151, 156, u"020324")(157, 158, u"00")(
                      159, 160, u"05")(161, 173, u"0000000000015")(174, 179, u"050424")(180, 192, u"0000000000500")(
                      193, 205, u"0000000000012")(206, 218, u"0000000000200")(219, 220, u"02")(
                      221, 234, u"11222333000181").A(235, 264, u"JOSE AVILA").Brancos(265, 274)
                      .A(275, 314, u"AV BRASIL 500 SALA 2").A(315, 326, u"JARDIM")(327, 334, u"20040200")
                      .A(335, 349, u"RIO DE JANEIRO")(350, 351, u"RJ").A(352, 391, u"AVALISTA SA")(
                      392, 393, u"05")(394, 394, u"0")(395, 400, u"000006").Texto());
  // Even a single message line needs its own record here, since the guarantor's name occupies the
  // columns that instruction 94 would have used.
  EXPECT_EQ(l[6], Registro()(1, 2, u"20").A(3, 71, u"PAGUE EM DIA").Brancos(72, 347).Brancos(348, 394)(
                      395, 400, u"000007").Texto());
  // The guarantor's document and address in a record of their own.
  EXPECT_EQ(l[7], Registro()(1, 1, u"5").Brancos(2, 121)(122, 123, u"02")(124, 137, u"11444777000161")
                      .A(138, 177, u"RUA B 20").A(178, 189, u"VILA")(190, 197, u"02020000").A(198, 212, u"CAMPINAS")(
                      213, 214, u"SP").Brancos(215, 394)(395, 400, u"000008").Texto());
  EXPECT_EQ(l[8], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000009").Texto());

  // The layout stays selected for the next remittance too.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Novo("9", "110");
  // String index 76 is column 77: the bank number followed by its name padded to fifteen columns.
  EXPECT_EQ(Remessa("depois.rem")[0].substr(76, 18), u"643BANCO PINE     ");
}

TEST_F(ExportsPine, DetailRules) {
  // One title is changed step by step, so the order of the blocks matters: each leaves behind a
  // title the next one can write. A refused kind, postal code or instruction left in place would
  // make the following checks fail with the wrong message.
  Seleciona();
  TZuvoTitulo& t = Novo("123", "110");
  struct Emissao {
    TZuvoResponEmissao emissao;
    const char16_t* carteira;
    std::u16string nosso;
  } emissoes[] = {{TZuvoResponEmissao::tbCliEmite, u"D", u"0000000123" u"6"},
                  {TZuvoResponEmissao::tbBancoEmite, u"1", Zeros(11)},
                  {TZuvoResponEmissao::tbBancoReemite, u"1", Zeros(11)},
                  {TZuvoResponEmissao::tbBancoNaoReemite, u"1", Zeros(11)}};
  for (const Emissao& e : emissoes) {
    // The setting belongs to the beneficiary and applies to the titles written afterwards. When
    // the bank numbers the title, number and digit together become eleven zeros and the wallet
    // code changes from D to 1. The last case stays set for the rest of the test, which does not
    // look at those columns again.
    Boleto().Cedente().SetResponEmissao(e.emissao);
    const std::u16string linha = Detalhe400(t);
    EXPECT_EQ(linha.substr(62, 27), e.nosso + Brancos(16));
    EXPECT_EQ(linha.substr(107, 1), e.carteira);
  }
  // Fine: a fixed amount in cents, a rate with four decimals, the days after the due date. The title
  // says which it is, by MultaValorFixo or by CodigoMulta alike (one field).
  t.SetPercentualMulta(12.34);
  // Makes 12,34 an amount and no longer a rate, so it is written as 1234 cents. The slice starting
  // at index 89 covers kind (1), value (13) and days (2); the 13th less the 10th of April gives
  // 03.
  t.SetCodigoMulta(TZuvoCodigoMulta::cmValorFixo);
  t.SetDataMulta(EncodeDate(2024, 4, 13));
  EXPECT_EQ(Detalhe400(t).substr(89, 16), u"1" u"0000000001234" u"03");
  // Turns the fine back into a rate, otherwise 2,5 would be written as 250 cents. The date set to
  // 0 means that none was given.
  t.SetMultaValorFixo(false);
  t.SetPercentualMulta(2.5);
  t.SetDataMulta(0);
  // Without a date of its own, from the day after the due date.
  EXPECT_EQ(Detalhe400(t).substr(89, 16), u"2" u"0000000025000" u"01");

  // The layout's table of 109-110 (no manual of the bank is kept), each code read back as its kind.
  struct Movimento {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } movimentos[] = {{toRemessaBaixar, u"02"},          {toRemessaConcederAbatimento, u"04"},
                    {toRemessaCancelarAbatimento, u"05"}, {toRemessaAlterarVencimento, u"06"},
                    {toRemessaProtestar, u"09"},       {toRemessaSustarProtesto, u"18"},
                    {toRemessaNaoProtestar, u"10"},    {toRemessaAlterarValorTitulo, u"47"},
                    {toRemessaRegistrar, u"01"}};
  // Each code is checked in both directions, so a table corrected on one side only is caught.
  // Registration comes last in the list.
  for (const Movimento& m : movimentos) {
    t.OcorrenciaOriginal().SetTipo(m.tipo);
    EXPECT_EQ(Detalhe400(t).substr(108, 2), m.codigo);
    EXPECT_EQ(Layout().CodOcorrenciaToTipoRemessa(StrToIntDef(m.codigo, 0)), m.tipo);
  }
  // An instruction the bank has no code for is refused, where it went as a new registration.
  t.OcorrenciaOriginal().SetTipo(toRemessaCancelarInstrucaoProtesto);
  // Only the beginning of the message is compared; the list of accepted instructions that follows
  // may grow without touching this test.
  EXPECT_TRUE(Erro([&] { Detalhe400(t); })
                  .starts_with(u"O Pine não recebe a instrução toRemessaCancelarInstrucaoProtesto no arquivo de "
                               u"remessa CNAB 400: as instruções do banco são toRemessaRegistrar (01), "
                               u"toRemessaBaixar (02)"));
  // The refused instruction has to be replaced first, or each detail written below would throw
  // before reaching its document kind.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  // The last three rows cover how the text is read: surrounding blanks are ignored, lower case is
  // accepted, and a value that already is one of the bank's codes, such as 31, passes as it
  // stands.
  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RE", u"05"}, {u"AS", u"08"},
                  {u"DS", u"12"}, {u"CD", u"31"}, {u"OU", u"99"}, {u" DS ", u"12"}, {u"dm", u"01"}, {u"31", u"31"}};
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(Detalhe400(t).substr(147, 2), e.codigo) << ToUtf8(e.especie);
  }
  // A kind the bank does not list was written as typed, or shifted the record when longer.
  for (const char16_t* especie : {u"RC", u"REC"}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Erro([&] { Detalhe400(t); })
                    .starts_with(u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                                 u"\" inválida para o Pine: as espécies do banco são DM (01)"));
  }
  t.SetEspecieDoc(u"DM");
  // Instruction 94 with a single message line: the line goes to the guarantor columns and no
  // message record follows; without 94 that line makes the message record.
  t.Mensagem().SetText(u"Linha unica");
  // The whole-file test gives 94 as the first instruction; here it is the second, so both places
  // are seen to trigger the rule.
  t.SetInstrucao2(u"94");
  TStringList remessa;
  // Called directly rather than through Detalhe400, because the number of records is what is being
  // tested.
  Layout().GerarRegistroTransacao400(t, remessa);
  ASSERT_EQ(remessa.Count(), 1);
  EXPECT_EQ(remessa[0].substr(351, 40), PadRight(u"LINHA UNICA", 40));
  t.SetInstrucao2(u"");
  // The layout appends to the list it is given, so without clearing it the count below would
  // include the record from the previous call.
  remessa.Clear();
  Layout().GerarRegistroTransacao400(t, remessa);
  ASSERT_EQ(remessa.Count(), 2);
  EXPECT_EQ(remessa[0].substr(351, 40), Brancos(40));
  EXPECT_EQ(remessa[1].substr(0, 15), u"20LINHA UNICA  ");
  // A postal code, protest term or fine term that does not fit is refused, never cut.
  t.Sacado().SetCEP(u"123456789");
  EXPECT_EQ(Erro([&] { Detalhe400(t); }),
            u"CEP do sacado: o valor 123456789 não cabe nas posições 327 a 334 do registro (8 dígitos)");
  t.Sacado().SetCEP(u"01310-100");
  // 392-393 count calendar days: five business days are refused, where they went as the seven
  // calendar days weekends alone make of them (one short across a holiday).
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  t.SetDiasDeProtesto(5);
  EXPECT_EQ(Erro([&] { Detalhe400(t); }),
            u"Protesto (5 dias úteis): o registro do Pine só recebe protesto em dias corridos (posições 392 a 393)");
  // Calendar days have to be back before the next check, otherwise the refusal of business days
  // would come first and hide the one about width.
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diCorridos);
  // From the due date of 10 April to 1 August there are 20 + 31 + 30 + 31 + 1 = 113 days, three
  // digits for a field of two.
  t.SetDataProtesto(EncodeDate(2024, 8, 1));
  EXPECT_EQ(Erro([&] { Detalhe400(t); }),
            u"Dias de protesto: o valor 113 não cabe nas posições 392 a 393 do registro (2 dígitos)");
  // A failing title leaves no file behind.
  opcoes.NomeArqRemessa = "falha.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Dias de protesto: o valor 113 não cabe nas posições 392 a 393 do registro (2 dígitos)");
  EXPECT_FALSE(fs::exists(dir_ / "falha.rem"));
}

// --- Return -----------------------------------------------------------------------------------------

TEST_F(ExportsPine, ReturnThroughTheExports) {
  Seleciona();
  Linha recusado = Detalhe(u"03", u"0000000043");
  // Read in pairs from 378: 05, 00, AB, blank and 14. The fifth pair overwrites the credit date,
  // leaving "14" and four blanks there, which is why this title must end up with no credit date.
  recusado.Em(108, u"X").Em(174, u"99").Em(378, u"0500AB  14    ");
  Linha desconhecido = Detalhe(u"05", u"0000000044");
  // Code 05 is missing from the occurrence table. Its motive 07 is filled in on purpose, to show
  // that it is not collected for such an occurrence, and the credit date of zeros must be read as
  // none.
  desconhecido.Em(174, u"05").Em(378, u"07").Em(386, u"000000");
  Linha baixa = Detalhe(u"15", u"0000000045");
  // Motive 07 has no text for a refused write-off, so this detail reaches the fallback
  // description. Its credit date is blank where the previous detail has zeros.
  baixa.Em(378, u"07").Em(386, u"      ");
  // No trailer: the file is read to its last detail.
  const auto arquivo = Grava("pine.ret", {Cabecalho(u"643"), Detalhe(u"06", u"0000000042"), recusado,
                                          desconhecido, baixa});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|4");
  TZuvoBoleto& bo = Boleto();
  EXPECT_EQ(bo.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(bo.NumeroArquivo(), 42);
  EXPECT_EQ(bo.Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(bo.Cedente().CodigoCedente(), u"CED0001");
  EXPECT_EQ(bo.Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(bo.Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Field 4 is 254-266 alone: the bank's amount received already holds the interest (267-279).
  const std::u16string esperado[] = {u"OK", u"0000000042", u"DOC-RETORNO-1", u"1234,56", u"1225,46",
                                     u"", u"", u"0001/CED0001", u"0000000042", u"110", u"toRetornoLiquidado",
                                     u"Liquidação Normal", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899", u"0"};
  for (size_t i = 0; i < pago.size(); ++i) {
    // Barcode and typed line are not compared as literals; the FEBRABAN check below verifies them
    // together and returns the free field.
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // The operation 1234567 is not in the return file. It is the beneficiary's, set during
  // selection, so the barcode of a title read from a file still depends on that setup.
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"643", 123456, 2024y / April / 10),
            u"0001110" u"1234567" u"0000000042" + Digito(u"0001110" u"0000000042"));
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), u"SEU0000042");
  EXPECT_EQ(t0.CaracTitulo(), TZuvoCaracTitulo::tcVinculada);
  EXPECT_EQ(t0.EspecieDoc(), u"CD");
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  // The detail does carry 00000000077 in the correspondent columns, but plain Pine leaves the
  // field empty; the Pine-Bradesco return test expects the same columns to be read.
  EXPECT_EQ(t0.NossoNumeroCorrespondente(), u"");
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);

  // Blank, zero and letter motives are skipped; the fifth shares its columns with the credit date.
  EXPECT_EQ(Dados(1)[11], u"Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).CaracTitulo(), TZuvoCaracTitulo::tcDireta);
  EXPECT_EQ(Titulo(1).EspecieDoc(), u"OU");
  EXPECT_EQ(Titulo(1).DataCredito(), 0);
  // Of the five pairs 05, 00, AB, blank and 14, two remain, in file order. Codes and descriptions
  // sit in parallel lists, one line for each motive.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"05\r\n14\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"05-Data de Vencimento inválida ou fora do prazo mínimo s\r\n14-Registro em duplicidade\r\n");
  // A code the bank's table does not know keeps its own code; it reads no motives.
  EXPECT_EQ(Dados(2)[11], u"05-Outras Ocorrências");
  EXPECT_EQ(Dados(2)[12], u"05");
  EXPECT_EQ(Titulo(2).EspecieDoc(), u"RE");
  EXPECT_EQ(Titulo(2).DataCredito(), 0);
  EXPECT_EQ(Titulo(2).MotivoRejeicaoComando().Count(), 0);
  EXPECT_EQ(Titulo(3).MotivoRejeicaoComando().Text(), u"07\r\n");
  EXPECT_EQ(Titulo(3).DescricaoMotivoRejeicaoComando().Text(), u"07 - Outros Motivos\r\n");

  // The layout stays selected: the next remittance is Pine's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Novo("9", "110");
  EXPECT_EQ(Remessa("depois.rem")[0].substr(76, 3), u"643");
}

// The shape of the bank's own file: a settlement of 39.114,90 whose 254-266 holds 40.614,28, the
// 1.499,38 of interest at 267-279 included. The host is answered what the bank received.
TEST_F(ExportsPine, AmountReceivedIsWhatTheBankReceived) {
  Seleciona();
  Linha pago = Detalhe(u"06", u"0000000042");
  // 39.114,90 + 1.499,38 = 40.614,28, so the interest is already inside the received amount.
  // Adding it again would answer 42.113,66.
  pago.Em(153, u"0000003911490").Em(254, u"0000004061428").Em(267, u"0000000149938");
  ASSERT_EQ(LerRetorno(Grava("pine-juros.ret", {Cabecalho(u"643"), pago})), u"OK|1");
  EXPECT_EQ(Dados(0)[3], u"39114,9");
  EXPECT_EQ(Dados(0)[4], u"40614,28");
  EXPECT_EQ(Titulo(0).ValorPago(), Currency::FromCents(4061428));
  EXPECT_EQ(Titulo(0).ValorMoraJuros(), Currency::FromCents(149938));
}

TEST_F(ExportsPine, ReturnRefusals) {
  Seleciona();
  opcoes.NomeArqRetorno = "outro.ret";
  // With the option off, the reader compares the file's beneficiary with the host's instead of
  // adopting it; the refusals of code and CNPJ below depend on this.
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // One title waits in the list before any file is read, so the count after each refusal shows
  // whether the reader emptied or extended the list.
  Novo("1", "110");
  struct Caso {
    const char* nome;
    std::vector<std::u16string> linhas;
    const char16_t* mensagem;
  } casos[] = {
      // A file naming no bank passes the driver; the reader refuses it.
      {"zero.ret", {Cabecalho(u"000"), Detalhe(u"06", u"0000000001")}, u"não é um arquivo de retorno do Banco Pine"},
      {"codigo.ret", {Cabecalho(u"643", u"OUTRA"), Detalhe(u"06", u"0000000001")},
       u"Código da Empresa do arquivo inválido OUTRA c:CED0001"},
      {"cnpj.ret", {Cabecalho(u"643"), Detalhe(u"06", u"0000000001").Em(4, u"11444777000161")},
       u"CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto arquivo = Grava(c.nome, c.linhas);
    // The reader's refusal names the file the host gave.
    const std::u16string nome = std::u16string(c.mensagem).starts_with(u"não") ? FromUtf8(arquivo.string()) : u"";
    EXPECT_EQ(LerRetorno(arquivo), nome + c.mensagem);
    // The titles the host has not sent yet stay where they were.
    EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
  }
  // The refused file named OUTRA, which must not have replaced the host's own code.
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"CED0001");
  // A header that zero-fills the code to its twenty columns names the same beneficiary.
  EXPECT_EQ(LerRetorno(Grava("zeros.ret", {Cabecalho(u"643", u"0000000000000CED0001"), Detalhe(u"06", u"0000000001")})),
            u"OK|1");
}

// --- Code tables ------------------------------------------------------------------------------------

TEST_F(ExportsPine, CodeTables) {
  Seleciona();
  // This local type hides the record builder of the same name for the rest of the test; here a
  // Linha is one row of the occurrence table.
  struct Linha {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    // Kept apart from the file's code because the way back is not one to one: codes 1 and 2 both
    // mean a confirmed registration, and that type answers 02.
    const char16_t* codigoDoTipo;
    const char16_t* descricao;
  } tabela[] = {
      {1, toRetornoRegistroConfirmado, u"02", u"Entrada Confirmada"},
      {2, toRetornoRegistroConfirmado, u"02", u"Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03", u"Entrada Rejeitada"},
      {6, toRetornoLiquidado, u"06", u"Liquidação Normal"},
      {8, toRetornoLiquidadoEmCartorio, u"08", u"Liquidação em Cartório"},
      {9, toRetornoBaixaAutomatica, u"09", u"Baixa Automática"},
      {10, toRetornoBaixaPorTerSidoLiquidado, u"10", u"Baixa por ter sido liquidado"},
      {12, toRetornoAbatimentoConcedido, u"12", u"Confirma Abatimento"},
      {13, toRetornoAbatimentoCancelado, u"13", u"Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14", u"Vencimento Alterado"},
      {15, toRetornoBaixaRejeitada, u"15", u"Baixa Rejeitada"},
      {16, toRetornoInstrucaoRejeitada, u"16", u"Instrução Rejeitada"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19", u"Confirma Recebimento de Ordem de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20", u"Confirma Recebimento de Ordem de Sustação"},
      {22, toRetornoAlteracaoSeuNumero, u"22", u"Seu número alterado"},
      {23, toRetornoEncaminhadoACartorio, u"23", u"Título enviado para cartório"},
      {24, toRetornoRecebimentoInstrucaoNaoProtestar, u"24", u"Confirma recebimento de ordem de não protestar"},
      {28, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, u"28", u"Débito de Tarifas/Custas – Correspondentes"},
      {40, toRetornoTarifaDeRelacaoDasLiquidacoes, u"40", u"Tarifa de Entrada (debitada na Liquidação)"},
      {43, toRetornoBaixaPorProtesto, u"43", u"Baixado por ter sido protestado"},
      {96, toRetornoTarifaInstrucao, u"96", u"Tarifa Sobre Instruções – Mês anterior"},
      {97, toRetornoTarifaMensalBaixasCarteira, u"97", u"Tarifa Sobre Baixas – Mês Anterior"},
  };
  // Runs over the gaps as well: a code without a row, such as 5 or 100, must give the catch-all
  // type and not that of a neighbouring row.
  for (int codigo = 0; codigo <= 100; ++codigo) {
    TZuvoTipoOcorrencia esperado = toRetornoOutrasOcorrencias;
    for (const Linha& l : tabela)
      if (l.codigo == codigo) esperado = l.tipo;
    EXPECT_EQ(Layout().CodOcorrenciaToTipo(codigo), esperado) << codigo;
  }
  for (const Linha& l : tabela) {
    EXPECT_EQ(Layout().TipoOcorrenciaToCod(l.tipo), l.codigoDoTipo) << l.codigo;
    EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(l.tipo), l.descricao) << l.codigo;
  }
  // Types without a return code, among them a remittance instruction and the catch-all itself,
  // answer with empty texts rather than an error.
  for (TZuvoTipoOcorrencia semCodigo : {toRemessaRegistrar, toRetornoOutrasOcorrencias, toTipoOcorrenciaNenhum}) {
    EXPECT_EQ(Layout().TipoOcorrenciaToCod(semCodigo), u"");
    EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(semCodigo), u"");
  }

  // The same code can mean different things by occurrence: 05 is a title already written off or
  // settled when a write-off is refused, but an invalid due date when an entry is. The texts are
  // compared exactly, so trailing blanks and final full stops belong to the expectation.
  struct Motivo {
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  } motivos[] = {
      {toRetornoBaixaRejeitada, 5, u"05-Solicitação de baixa para título já baixado ou liquidado"},
      {toRetornoBaixaRejeitada, 6, u"06-Solicitação de baixa para título não registrado no sistema"},
      {toRetornoBaixaRejeitada, 8, u"08-Solicitação de baixa para título em float"},
      {toRetornoInstrucaoRejeitada, 4, u"04-Data de vencimento não numérica ou inválida"},
      {toRetornoInstrucaoRejeitada, 5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
      {toRetornoInstrucaoRejeitada, 14, u"14-Registro em duplicidade"},
      {toRetornoInstrucaoRejeitada, 19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
      {toRetornoInstrucaoRejeitada, 20, u"20-Campo livre não informado"},
      {toRetornoInstrucaoRejeitada, 21, u"21-Título não registrado no sistema"},
      {toRetornoInstrucaoRejeitada, 22, u"22-Título baixado ou liquidado"},
      {toRetornoInstrucaoRejeitada, 26, u"26-Espécie de documento inválida "},
      {toRetornoInstrucaoRejeitada, 27, u"27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
      {toRetornoInstrucaoRejeitada, 28, u"28-Título tem instrução de cartório ativa"},
      {toRetornoInstrucaoRejeitada, 29, u"29-Título não tem instrução de carteira ativa"},
      {toRetornoInstrucaoRejeitada, 36, u"36-Valor de permanência (mora) não numérico"},
      {toRetornoInstrucaoRejeitada, 37, u"37-Título Descontado – Instrução não permitida para a carteira"},
      {toRetornoInstrucaoRejeitada, 38,
       u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
      {toRetornoInstrucaoRejeitada, 39, u"39-Título em cartório"},
      {toRetornoInstrucaoRejeitada, 40, u"40-Instrução recusada – Reprovado no Represamento para Análise"},
      {toRetornoInstrucaoRejeitada, 44, u"44-Título zerado ou em branco; ou não numérico na remessa"},
      {toRetornoInstrucaoRejeitada, 51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
      {toRetornoInstrucaoRejeitada, 53, u"53-Prazo de vencimento do título excede ao da contratação"},
      {toRetornoInstrucaoRejeitada, 57,
       u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
       u"protesto inválido."},
      {toRetornoInstrucaoRejeitada, 99, u"99-Ocorrência desconhecida na remessa."},
      {toRetornoRegistroRecusado, 3, u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
      {toRetornoRegistroRecusado, 4, u"04-Sigla do Estado inválida "},
      {toRetornoRegistroRecusado, 5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
      {toRetornoRegistroRecusado, 6, u"06-Código do Banco inválido "},
      {toRetornoRegistroRecusado, 8, u"08-Nome do sacado não informado "},
      {toRetornoRegistroRecusado, 10, u"10-Logradouro não informado"},
      {toRetornoRegistroRecusado, 14, u"14-Registro em duplicidade"},
      {toRetornoRegistroRecusado, 19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
      {toRetornoRegistroRecusado, 20, u"20-Valor de IOF não numérico"},
      {toRetornoRegistroRecusado, 21, u"21-Movimento para título não cadastrado no sistema "},
      {toRetornoRegistroRecusado, 22, u"22-Valor de desconto + abatimento maior que o valor do título "},
      {toRetornoRegistroRecusado, 25, u"25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
      {toRetornoRegistroRecusado, 26, u"26-Espécie de documento inválida "},
      {toRetornoRegistroRecusado, 27, u"27-Data de emissão do título inválida"},
      {toRetornoRegistroRecusado, 28, u"28-Seu número não informado"},
      {toRetornoRegistroRecusado, 29, u"29-CEP é igual a espaço ou zeros; ou não numérico"},
      {toRetornoRegistroRecusado, 30, u"30-Valor do título não numérico ou inválido "},
      {toRetornoRegistroRecusado, 36, u"36-Valor de permanência (mora) não numérico"},
      {toRetornoRegistroRecusado, 37,
       u"37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título "},
      {toRetornoRegistroRecusado, 38, u"38-Valor de desconto/abatimento não numérico ou inválido"},
      {toRetornoRegistroRecusado, 39, u"39-Valor de abatimento não numérico"},
      {toRetornoRegistroRecusado, 42, u"42-Título já existente em nossos registros. Nosso número não aceito "},
      {toRetornoRegistroRecusado, 43, u"43-Título enviado em duplicidade nesse movimento "},
      {toRetornoRegistroRecusado, 44, u"44-Título zerado ou em branco; ou não numérico na remessa "},
      {toRetornoRegistroRecusado, 46, u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
      {toRetornoRegistroRecusado, 51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
      {toRetornoRegistroRecusado, 52, u"52-Sacador/Avalista não informado"},
      {toRetornoRegistroRecusado, 53, u"53-Prazo de vencimento do título excede ao da contratação"},
      {toRetornoRegistroRecusado, 54, u"54-Banco informado não é nosso correspondente 140-142"},
      {toRetornoRegistroRecusado, 55,
       u"55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
      {toRetornoRegistroRecusado, 56, u"56-Nosso número no correspondente não foi informado"},
      {toRetornoRegistroRecusado, 57,
       u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
       u"protesto inválido"},
      {toRetornoRegistroRecusado, 58, u"58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
      {toRetornoRegistroRecusado, 60, u"60-CNPJ/CPF do sacado inválido – título recusado"},
      {toRetornoRegistroRecusado, 87, u"87-Excede Prazo máximo entre emissão e vencimento"},
  };
  // The settlement type has no row in the table, so each of its hundred codes must give the
  // fallback; for the other three types the loop checks both the listed codes and the gaps between
  // them.
  for (TZuvoTipoOcorrencia tipo : {toRetornoBaixaRejeitada, toRetornoInstrucaoRejeitada, toRetornoRegistroRecusado,
                                   toRetornoLiquidado}) {
    for (int codigo = 0; codigo <= 99; ++codigo) {
      // The fallback has blanks around its hyphen and the listed texts have none, so 07 - Outros
      // Motivos cannot be mistaken for a table entry.
      std::u16string esperado = IntToStrZero(codigo, 2) + u" - Outros Motivos";
      for (const Motivo& m : motivos)
        if (m.tipo == tipo && m.codigo == codigo) esperado = m.texto;
      EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricao(tipo, codigo), esperado) << codigo;
    }
  }
}

// --- Pine-Bradesco ----------------------------------------------------------------------------------

TEST_F(ExportsPine, PineBradescoNumberingBarcodeAndPrintedFields) {
  SelecionaPineBradesco();
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso");
  struct Caso {
    const char* carteira;
    const char* nossoNumero;
    const char16_t* digito;  // by hand
  } casos[] = {
      {"19", "2", u"8"},  // Bradesco's worked example
      {"09", "2", u"P"},  // remainder 1
      {"09", "7", u"0"},  // remainder 0
      {"09", "3", u"8"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Novo(c.nossoNumero, c.carteira, 12345600);
    const std::u16string carteira = FromUtf8(c.carteira);
    // Eleven digits here against ten in plain Pine, and the check digit is worked over the
    // two-digit wallet and the number, without the agency.
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 11, u'0');
    EXPECT_EQ(DigitoBradesco(carteira + nosso), c.digito);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The barcode carries 237 although the files carry 643. The free field is agency (4), wallet
    // (2), number (11), account filled to seven digits and a closing zero, 25 in all and without
    // the check digit.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"237", 123456, 2024y / April / 10),
              u"0001" + carteira + nosso + u"0123456" u"0");
    EXPECT_EQ(d[7], u"0001-9/123456-0");
    EXPECT_EQ(d[8], carteira + u"/" + nosso + u"-" + c.digito);
  }
}

TEST_F(ExportsPine, PineBradescoRemittance) {
  SelecionaPineBradesco();
  // This reference is used again after a second title has been created, so it relies on the list
  // not moving its titles when it grows.
  TZuvoTitulo& a = Novo("2", "09");
  // The guarantor has only a name: it must appear at 352-391 of the detail, and the five-record
  // count below shows that no record of type 5 follows it.
  a.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista SA");
  NFe(a, u"nf-1", 10000, kChave1);
  Novo("3", "09");
  const auto l = Remessa("pinebradesco.rem");
  // Pine's header, no guarantor record: detail, invoices, detail, trailer.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0].substr(76, 18), u"643BANCO PINE     ");
  // Columns 63-89 leave Pine's own number as eleven zeros, then a zero, the eleven-digit number,
  // its digit P and three blanks, 27 in all. The correspondent at 140-142 is 237 and the wallet
  // code is 4 where plain Pine writes D.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, u"CED0001")
                      .A(38, 62, u"NF-1")(63, 89, Zeros(11) + u"0" u"00000000002" u"P" + Brancos(3))(90, 90, u"0")
                      .Zeros(91, 103)(104, 105, u"00").Brancos(106, 107)(108, 108, u"4")(109, 110, u"01")
                      .A(111, 120, u"NF-1")(121, 126, u"100424")(127, 139, u"0000000010000")(140, 142, u"237")
                      .Zeros(143, 147)(148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 158, u"00")(
                      159, 160, u"00").Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 205)
                      .Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735").A(235, 264, u"PAGADOR TESTE")
                      .Brancos(265, 274).A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100")
                      .A(335, 349, u"SAO PAULO")(350, 351, u"SP").A(352, 391, u"AVALISTA SA")(392, 393, u"00")(
                      394, 394, u"0")(395, 400, u"000002").Texto());
  EXPECT_EQ(l[2].substr(0, 5), u"4nf-1");
  // The second title shows the ordinary digit: 3 x 2 plus the wallet's 9 x 7 is 69, remainder 3,
  // digit 8.
  EXPECT_EQ(l[3].substr(62, 27), Zeros(11) + u"0" u"00000000003" u"8" + Brancos(3));
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());
  // A title the bank numbers: zeros and wallet code 7.
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  const std::u16string linha = Detalhe400(a);
  // Twenty-four zeros replace both numbers and the digit, which is no letter P or zero worked over
  // an empty number; the three closing blanks stay.
  EXPECT_EQ(linha.substr(62, 27), Zeros(24) + Brancos(3));
  EXPECT_EQ(linha.substr(107, 1), u"7");
}

TEST_F(ExportsPine, PineBradescoReturn) {
  SelecionaPineBradesco();
  // Pine's files: 643 in the header, Bradesco's number in the correspondent columns.
  const auto arquivo = Grava("pinebradesco.ret", {Cabecalho(u"643"), Detalhe(u"06", u"0000000042")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|1");
  // A header with 643 read while this layout is selected must not switch the selection to plain
  // Pine, or the correspondent number below would be lost.
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoPineBradesco);
  // The file has ten digits at 63; the title holds them filled to the eleven of this layout. The
  // correspondent's number at 95 already has eleven and is stored unchanged.
  EXPECT_EQ(Titulo(0).NossoNumero(), u"00000000042");
  EXPECT_EQ(Titulo(0).NossoNumeroCorrespondente(), u"00000000077");
  EXPECT_EQ(Dados(0)[11], u"Liquidação Normal");
  // A file with Bradesco's number passes the driver and is refused by Pine's reader.
  opcoes.NomeArqRetorno = "bradesco.ret";
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto bradesco = Grava("bradesco.ret", {Cabecalho(u"237"), Detalhe(u"06", u"0000000042")});
  // The refusal is the one plain Pine gives, bank name included, because the reader expects Pine's
  // number in the header whichever of the two layouts is selected.
  EXPECT_EQ(LerRetorno(bradesco), FromUtf8(bradesco.string()) + u"não é um arquivo de retorno do Banco Pine");
  // The title counted is the one from the accepted file above; the refused file neither removes it
  // nor adds its own.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
}

}  // namespace
}  // namespace tavro::teste_pine
