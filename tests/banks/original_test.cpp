// Banco Original, Banco Industrial do Brasil and Banco Fibra as a host reaches them: BOL_Banco
// cannot choose them, so every test starts on another bank and reads a CNAB 400 return file of the
// bank with LeCedenteRetorno on, which selects the layout for the rest of the test. Nosso número,
// barcode and line against the FEBRABAN checks; every remittance record compared whole; the
// returns read back through the exports; the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoFibra.h"
#include "banks/BancoIndustrialBrasil.h"
#include "banks/BancoOriginal.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_original {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// The parentheses pick the constructor that repeats one character; braces would be read as a list
// of characters. The count is cast to size_t, so a negative n would ask for a huge string and
// throw instead of giving an empty one.
inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
// Serves as the thirteen-column amount of an absent fine: code "0", these zeros and days "00" make
// up the sixteen columns 90 to 105 of a detail.
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// The banks' nosso-número digit computed apart from the layouts: modulo 10 with weights 2, 1, 2...
// from the right, a product above 9 counting as the sum of its digits, 10 giving 0; a character
// that is no digit counts 0.
std::u16string Digito(std::u16string_view documento) {
  // Worked on "0001110" + "0000000123": from the right 3x2, 2x1 and 1x2 give 6 + 2 + 2, the wallet
  // and agency add 1x1, 1x2 and 1x1, that is 4 more, and the sum 14 gives 10 - 4 = 6. The weight
  // starts at 2 on the last character, so the padding of the input matters only through the place
  // of its digits; leading zeros change nothing.
  int soma = 0, peso = 2;
  // The index is unsigned, so it is tested before it is decremented; a loop on i >= 0 would not
  // end. An empty input skips the loop and gives digit 0.
  for (size_t i = documento.size(); i-- > 0;) {
    // Lets a wallet held as a letter go through the same sum: the letter adds nothing but still
    // takes its turn in the weights.
    const int valor = documento[i] >= u'0' && documento[i] <= u'9' ? documento[i] - u'0' : 0;
    const int produto = valor * peso;
    // The largest product is 9 x 2 = 18, so one division and one remainder add up its digits (1 +
    // 8 = 9), and a one-digit product is left as it is.
    soma += produto / 10 + produto % 10;
    peso = peso == 2 ? 1 : 2;
  }
  // The outer remainder turns the 10 that comes from a sum ending in 0 into digit 0; without it
  // the character after '9' would be written.
  return std::u16string(1, static_cast<char16_t>(u'0' + (10 - soma % 10) % 10));
}

// Columns are counted from 1, as in the banks' manuals. The bank's number at 77 is what picks the
// layout, and 95 holds the file date as day, month and two-digit year, here 20/03/2024. The
// beneficiary code at 27 is the one Seleciona later gives the component, so a file with this
// header also passes the beneficiary check made when LeCedenteRetorno is off.
std::u16string Cabecalho(const char16_t* banco) {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"CED0001").Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(95, u"200324");
}

// Both keys have 44 digits, the exact width of their places in the invoice record (38 to 81, 118
// to 161, 198 to 241). They differ in the invoice number and in the last digits, so a key written
// in the wrong place shows up in the comparison.
const char16_t kChave1[] = u"35240311222333000181550010000001231000001234";
const char16_t kChave2[] = u"35240311222333000181550010000001241000001235";

// Every test calls Seleciona first, then adds titles with Novo or NovoTitulo, and goes out through
// Remessa or back in through LerRetorno. The component behind Boleto() is shared between tests, so
// whatever a test changes on the beneficiary beyond the exports' own fields has to be put back in
// the destructor.
class ExportsOriginal : public teste_inter::ExportsBancoDigitalCnab400 {
 protected:
  // The order matters: reading the return file chooses the layout and may also overwrite the
  // beneficiary, so the exports set the beneficiary afterwards, and the operation comes last. The
  // method returns void because ASSERT_ macros need that, and a failing one leaves this helper,
  // not the test that called it.
  void Seleciona(const char16_t* banco, TZuvoTipoCobranca tipo) {
    SelecionaPeloRetorno(Cabecalho(banco));
    // The tests cast Layout() to the bank's own class without a check, so the cast rests on this
    // comparison having held.
    ASSERT_EQ(Boleto().Banco().TipoCobranca(), tipo);
    beneficiario.Agencia = "0001";
    beneficiario.AgenciaDigito = "9";
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "0";
    // The same code that Cabecalho and Detalhe write, so files built by them belong to this
    // beneficiary.
    beneficiario.CodigoCedente = "CED0001";
    ASSERT_EQ(DefineCedente(), u"OK");
    // The operation is no argument of the exports; a host's INI sets it.
    Boleto().Cedente().SetOperacao(u"1234567");
  }
  // Undoes what the tests leave on the shared beneficiary: the operation from Seleciona or from a
  // return file, the natural person that the Fibra return sets from its details, and the issuer
  // that the Original detail test cycles through. A new test that changes another beneficiary
  // setting directly needs its reset here.
  ~ExportsOriginal() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetOperacao({});
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  }
  // Asks the component at the moment of the call, so after another Seleciona in the same test it
  // answers with the new bank's layout.
  TZuvoBancoClass& Layout() { return Boleto().Banco().BancoClass(); }
  // A return detail of the banks' common frame with a distinct value in every field.
  static Linha Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero) {
    // Amounts are thirteen columns in cents: 153 holds 123456, the title's 1234,56, and 254 holds
    // 122546, the 1225,46 paid. Because no two amounts are equal, a reader that takes the
    // neighbouring column cannot pass by accident. Dates are six digits, with the occurrence at
    // 111, the due date at 147 and the credit at 386 on three different days.
    Linha l(400);
    l.Em(1, u"1").Em(2, u"02").Em(4, u"11222333000181").Em(18, u"CED0001").Em(38, u"DOC-RETORNO-1")
        .Em(63, nossoNumero).Em(83, u"110").Em(108, u"2").Em(109, ocorrencia).Em(111, u"120424")
        .Em(117, u"SEU0000042").Em(147, u"100424").Em(153, u"0000000123456").Em(174, u"12")
        .Em(176, u"0000000000275").Em(215, u"0000000000012").Em(228, u"0000000001000").Em(241, u"0000000000540")
        .Em(254, u"0000000122546").Em(267, u"0000000000321").Em(386, u"130424");
    // Returned by value as a Linha, not as text, so a test can overwrite columns with further Em
    // calls before the line goes into a file.
    return l;
  }
};

// --- Original -----------------------------------------------------------------------------------

TEST_F(ExportsOriginal, OriginalNossoNumeroBarcodeAndPrintedFields) {
  // The expected free field is 25 characters: agency (4), wallet (3), operation (7), nosso número
  // (10) and its digit (1). The cases are chosen so that the fixed part "0001110" always adds 4 to
  // the sum and only the last digit of the number varies.
  Seleciona(u"212", TZuvoTipoCobranca::cobBancoOriginal);
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;  // by hand
  } casos[] = {
      {"123", u"6"},  // the worked example
      {"3", u"0"},    // sum 10: ten gives 0
      {"5", u"5"},    // 5 x 2 = 10 counts as 1
      {"6", u"3"},    // 12 counts as 3
  };
  // Titles pile up over the loop; this does no harm because the export that is read answers for
  // the last one added.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    // Amounts pass through the exports with four implied decimals: 12345600 is 1234,56, which the
    // barcode check then expects as 123456 cents.
    Novo(c.nossoNumero, "110", 12345600);
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 10, u'0');
    // Holds the independent computation against the digit worked out by hand before either is used
    // on the layout, so a slip in Digito is not mistaken for a fault in the barcode.
    EXPECT_EQ(Digito(u"0001110" + nosso), c.digito);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // A refused call gives fewer fields, with the message in the first one, so that field is
    // printed on failure. The ASSERT also guards the indexes used below.
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"212", 123456, 2024y / April / 10),
              u"0001" u"110" u"1234567" + nosso + c.digito);
    // Agency and its digit are run together ("0001" and "9"), then the beneficiary code; the
    // account does not appear.
    EXPECT_EQ(d[7], u"00019/CED0001");
    EXPECT_EQ(d[8], u"00019/110/" + nosso + u"-" + c.digito);
  }
  auto& original = static_cast<TZuvoBancoOriginal&>(Layout());
  // The agreement is built from "090", the agency "0001", its digit "9" and the operation
  // "1234567", fifteen characters in all. The remittance test expects the same text in the header
  // and in each detail.
  EXPECT_EQ(original.MontarConvenio(18), u"090000191234567");
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagavel em qualquer banco até o vencimento.");
  // Zero counts as not given: the number is stored filled with zeros, so a check for an empty
  // string alone would let this title through.
  Titulo(0).SetNossoNumero(u"0");
  EXPECT_EQ(Erro([&] { original.MontarCodigoBarras(Titulo(0)); }), u"Banco ORIGINAL:: Nosso Número não Informado");
  // A part that does not fit its place in the barcode is refused, not cut.
  Titulo(0).SetNossoNumero(u"1");
  Titulo(0).SetCarteira(u"D");
  // Erro gives "(no error)" when the call does not throw, so this line asks for a refusal without
  // fixing its words.
  EXPECT_NE(Erro([&] { original.MontarCodigoBarras(Titulo(0)); }), u"(no error)");
}

TEST_F(ExportsOriginal, OriginalRemittanceWholeFile) {
  // Two titles cover the two ends of the layout: the first leaves nearly everything at its
  // default, the second fills discount, rebate, interest, fine and protest. Comparing whole
  // records catches a value in the wrong column as well as a wrong value.
  Seleciona(u"212", TZuvoTipoCobranca::cobBancoOriginal);
  // No SeuNumero, which no export sets: the host's document number takes its place.
  TZuvoTitulo& a = Novo("1", "110");
  // Two lines share one type 20 record, the first at 3 to 71 and the second at 72 to 140, 69
  // columns each. They are written in capitals without accents.
  a.Informativo().Add(u"Informação um");
  a.Informativo().Add(u"linha dois");
  Host::Titulo b;
  b.NossoNumero = "2";
  b.Carteira = "110";
  b.EspecieDoc = "AP";
  b.Aceite = "atSim";
  b.DataDocumento = "02/03/2024";
  b.Vencimento = "10/04/2024";
  b.DataMoraJuros = "11/04/2024";
  // With the exports' four decimals this is 250,50, written as 25050 cents. The other amounts
  // scale alike: interest 1500 gives 15 cents, discount 50000 gives 500 and rebate 20000 gives
  // 200.
  b.ValorDocumento = 2505000;
  b.ValorMoraJuros = 1500;
  b.ValorDesconto = 50000;
  b.DataDesconto = "05/04/2024";
  b.ValorAbatimento = 20000;
  // Five days after the due date. The record carries the distance, not the date: "05" at 392 to
  // 393, and the instruction at 157 turns from "10" to "00".
  b.DataProtesto = "15/04/2024";
  // A 2% fine from two days after the due date.
  b.PercentualMulta = 20000;
  b.DataMulta = "12/04/2024";
  b.TipoPessoa = "pJuridica";
  // The exports take ANSI text, so the accented literal is converted on the way in; the record
  // then shows JOSE AVILA.
  b.SacadoNome = Host::Ansi("José Ávila");
  b.SacadoCNPJCPF = "11222333000181";
  b.SacadoLogradouro = "Av Brasil";
  b.SacadoNumero = "500";
  b.SacadoBairro = "Jardim";
  b.SacadoCidade = "Rio de Janeiro";
  b.SacadoUF = "RJ";
  b.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(b), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  // Longer than one of its two places: the 25 columns at 38 hold it whole, while the ten columns
  // at 111 keep just "SEU-NUMERO".
  t2.SetSeuNumero(u"SEU-NUMERO-DOIS-LONGO");
  t2.Sacado().SetComplemento(u"Sala 2");
  // Without informative lines, the title's message lines fill the type 20 record.
  t2.Mensagem().Add(u"Mensagem");

  const auto l = Remessa("original.rem");
  // Header, then a detail and a type 20 record for each title, then the trailer. The count is
  // asserted first because the lines are indexed below.
  ASSERT_EQ(l.size(), 6u);
  const std::u16string convenio = u"090000191234567";
  // The expected record is spelled out from column 1 to column 400 without a gap, so a stray
  // character in a filler fails too. Text fields are given short and filled with blanks; the
  // others are given at full width.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA").A(27, 46, convenio)
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"212").A(80, 94, u"BANCO ORIGINAL")(
                      95, 100, u"150324").Brancos(101, 394)(395, 400, u"000001").Texto());
  // Defaults of a bare title: no fine is "0" with a zero amount and days "00", no protest is "10"
  // at 157, and a missing discount date is six zeros. The nosso número digit is 4: the number adds
  // 2 to the fixed 4, and 10 - 6 = 4.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, convenio)
                      .A(38, 62, u"NF-1")(63, 72, u"0000000001")(73, 73, u"4").Brancos(74, 89)(90, 90, u"0")
                      .Zeros(91, 103)(104, 105, u"00").Brancos(106, 107)(108, 108, u"D")(109, 110, u"01")
                      .A(111, 120, u"NF-1")(121, 126, u"100424")(127, 139, u"0000000010000")(140, 142, u"212")(
                      143, 146, u"0000")(147, 147, u"0")(148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(
                      157, 158, u"10")(159, 160, u"00").Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192)
                      .Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                      .A(235, 264, u"PAGADOR TESTE").Brancos(265, 274).A(275, 314, u"RUA A 10")
                      .A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO").A(350, 351, u"SP")
                      .Brancos(352, 391)(392, 393, u"00")(394, 394, u"0")(395, 400, u"000002").Texto());
  EXPECT_EQ(l[2], Registro()(1, 2, u"20").A(3, 71, u"INFORMACAO UM").A(72, 140, u"LINHA DOIS").Brancos(141, 394)(
                      395, 400, u"000003").Texto());
  // The fine stands as code "2", "0000000000200" and "02": 2% with two decimals, from two days
  // after the due date. Industrial and Fibra write the same rate with four decimals, so this
  // expectation cannot be copied to them.
  EXPECT_EQ(l[3], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, convenio)
                      .A(38, 62, u"SEU-NUMERO-DOIS-LONGO")(63, 72, u"0000000002")(73, 73, u"2").Brancos(74, 89)(
                      90, 90, u"2")(91, 103, u"0000000000200")(104, 105, u"02").Brancos(106, 107)(108, 108, u"D")(
                      109, 110, u"01").A(111, 120, u"SEU-NUMERO")(121, 126, u"100424")(127, 139, u"0000000025050")(
                      140, 142, u"212")(143, 146, u"0000")(147, 147, u"0")(148, 149, u"08")(150, 150, u"A")(
                      151, 156, u"020324")(157, 158, u"00")(159, 160, u"00")(161, 173, u"0000000000015")(
                      174, 179, u"050424")(180, 192, u"0000000000500").Zeros(193, 205)(206, 218, u"0000000000200")(
                      219, 220, u"02")(221, 234, u"11222333000181").A(235, 264, u"JOSE AVILA").Brancos(265, 274)
                      .A(275, 314, u"AV BRASIL 500 SALA 2").A(315, 326, u"JARDIM")(327, 334, u"20040020")
                      .A(335, 349, u"RIO DE JANEIRO").A(350, 351, u"RJ").Brancos(352, 391)(392, 393, u"05")(
                      394, 394, u"0")(395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 2, u"20").A(3, 71, u"MENSAGEM").Brancos(72, 394)(395, 400, u"000005").Texto());
  // Records are numbered through the whole file, messages included, so the trailer's number equals
  // the count of lines.
  EXPECT_EQ(l[5], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000006").Texto());
}

TEST_F(ExportsOriginal, OriginalDetailRulesAndRefusals) {
  Seleciona(u"212", TZuvoTipoCobranca::cobBancoOriginal);
  TZuvoTitulo& t = Novo("1", "110");
  // Renders one detail straight from the layout into a new list, so the first entry belongs to
  // this call and the title can be altered between calls. The substr offsets below count from 0:
  // column 108 is substr(107, 1).
  auto linha = [&] {
    TStringList remessa;
    Layout().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  };
  struct Emissao {
    TZuvoResponEmissao emissao;
    const char16_t* codigo;
  } emissoes[] = {{TZuvoResponEmissao::tbCliEmite, u"D"}, {TZuvoResponEmissao::tbBancoNaoReemite, u"D"},
                  {TZuvoResponEmissao::tbBancoPreEmite, u"D"}, {TZuvoResponEmissao::tbBancoEmite, u"1"},
                  {TZuvoResponEmissao::tbBancoReemite, u"1"}};
  // Column 108 says who issues the boleto: "1" when the bank issues or reissues it, "D" in the
  // three other cases.
  for (const Emissao& e : emissoes) {
    Boleto().Cedente().SetResponEmissao(e.emissao);
    EXPECT_EQ(linha().substr(107, 1), e.codigo);
  }
  // Fine code, amount and indicator: a fixed fine is code 1 with its amount; no fine, code 0.
  t.SetMultaValorFixo(true);
  // Setting the fixed-amount flag alone makes no fine: with the value at zero the code remains "0"
  // and the days "00".
  EXPECT_EQ(linha().substr(89, 16), u"0" + Zeros(13) + u"00");
  // Under the fixed-amount flag the "percentage" is money: 10 becomes 1000 cents after code "1".
  // The days are "01" though no fine date was given.
  t.SetPercentualMulta(10);
  EXPECT_EQ(linha().substr(89, 16), u"10000000001000" u"01");
  // The fine runs from the host's fine date, the day after the due date when it gives none or one
  // on the due date or before (a payment on the due date is on time); a date more than 99 days on
  // is refused naming it and its columns.
  t.SetDataMulta(t.Vencimento() + 5);
  // Date arithmetic is in days, so the due date plus 5 gives "05" in the two columns.
  EXPECT_EQ(linha().substr(103, 2), u"05");
  t.SetDataMulta(0);
  EXPECT_EQ(linha().substr(103, 2), u"01");
  t.SetDataMulta(t.Vencimento());
  EXPECT_EQ(linha().substr(103, 2), u"01");
  t.SetDataMulta(t.Vencimento() - 3);
  EXPECT_EQ(linha().substr(103, 2), u"01");
  // The due date 10/04 plus 100 days is 19/07/2024, the date quoted in the message; it is one day
  // past what two columns can hold.
  t.SetDataMulta(t.Vencimento() + 100);
  EXPECT_EQ(Erro(linha), u"Data da multa (pDataMulta) 19/07/2024 inválida: o registro leva nas posições 104 a 105 os "
                         u"dias após o vencimento (100), de 1 a 99");
  // Back to a date the record can carry; the refusal just tested would otherwise answer every
  // later call of linha.
  t.SetDataMulta(t.Vencimento() + 1);
  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RC", u"05"},
                  {u"AP", u"08"}, {u"DS", u"12"}, {u"OU", u"99"}, {u"dm", u"01"}, {u"08", u"08"}};
  // The last two rows cover the ways of typing: an abbreviation in small letters, and the bank's
  // own code in place of the abbreviation.
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(linha().substr(147, 2), e.codigo) << ToUtf8(e.especie);
  }
  // Written as 99 ("others") before; "others" is asked for by name.
  t.SetEspecieDoc(u"XYZ");
  EXPECT_TRUE(Erro(linha).starts_with(u"Espécie do documento (pEspecieDoc) \"XYZ\" inválida para o ORIGINAL"));
  // A valid kind again, so the next refusal can come from the protest days alone. The resets
  // further down do the same for the checks after them.
  t.SetEspecieDoc(u"DM");
  // Protest days that do not fit the field are refused, never cut.
  t.SetDiasDeProtesto(120);
  EXPECT_EQ(Erro(linha), u"Dias de protesto: o valor 120 não cabe nas posições 392 a 393 do registro (2 dígitos)");
  t.SetDiasDeProtesto(0);
  // Its movement field registers titles only: a write-off is refused, not sent as an entry.
  t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  EXPECT_EQ(Erro(linha), u"O ORIGINAL não recebe a instrução toRemessaBaixar no arquivo de remessa CNAB 400: as "
                         u"instruções do banco são toRemessaRegistrar (01)");
  // Nor is a CNAB 240 remittance written without its titles; no file is left behind.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  // The family is chosen in the options, which reach the component through DefineBoleto; setting
  // the field alone would change nothing. The title is back to a plain registration, so the
  // refusal is due to the layout family.
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "original240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"O ORIGINAL não tem registros de título no CNAB 240: gere a remessa em CNAB 400");
  EXPECT_FALSE(fs::exists(dir_ / "original240.rem"));
}

TEST_F(ExportsOriginal, OriginalReturnThroughTheExports) {
  // Four details, each with its own job: a paid title, a rejected one with reason codes, one with
  // an occurrence the table does not know, and a rejected write-off.
  Seleciona(u"212", TZuvoTipoCobranca::cobBancoOriginal);
  Linha recusado = Detalhe(u"03", u"0000000043");
  // From 378 on, reasons are read in pairs of columns: "03", blank, "JI". The blank pair in the
  // middle must be skipped without ending the reading, and the unknown letter at 108 must not
  // change the title.
  recusado.Em(108, u"X").Em(174, u"99").Em(378, u"03  JI");
  Linha desconhecido = Detalhe(u"11", u"0000000044");
  desconhecido.Em(174, u"07");
  Linha baixa = Detalhe(u"15", u"0000000045");
  // The pairs are "05", "00" and "07"; the zero pair stands for no reason and must not reach the
  // host.
  baixa.Em(378, u"050007");
  // The first detail carries the operation at 26, which is where it falls in an agreement field
  // starting at 18 after "090", the agency and its digit. The other details leave those columns
  // blank, and the operation read from the first one has to survive them.
  const auto arquivo = Grava("original.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA DO ARQUIVO")
                                                  .Em(77, u"212").Em(95, u"200324"),
                                              Detalhe(u"06", u"0000000042").Em(26, u"000007654321"), recusado,
                                              desconhecido, baixa});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|4");
  TZuvoBoleto& bo = Boleto();
  EXPECT_EQ(bo.DataArquivo(), EncodeDate(2024, 3, 20));
  // The name comes from the header, the document and the person type from the details, with the
  // document reformatted with its punctuation.
  EXPECT_EQ(bo.Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(bo.Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(bo.Cedente().Operacao(), u"000007654321");
  EXPECT_EQ(bo.Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Amounts come out without trailing zeros, so 540 cents read "5,4". A date that the file does
  // not bring is day zero of the component's calendar, 30/12/1899.
  const std::u16string esperado[] = {u"OK", u"0000000042", u"DOC-RETORNO-1", u"1234,56", u"1225,46",
                                     u"", u"", u"00019/CED0001", u"0000000042", u"", u"toRetornoLiquidado",
                                     u"06-Liquidação Normal", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    // Fields 5 and 6 are the barcode and its line, checked below by their content. Field 9 is left
    // out of this comparison; the wallet is checked on the title itself.
    if (i == 5 || i == 6 || i == 9) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // The operation in the free field is the file's, cut to its last seven digits: "000007654321"
  // gives "7654321", no longer the "1234567" set by Seleciona. The barcode of a title read back
  // depends on the beneficiary that was read with it.
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"212", 123456, 2024y / April / 10),
            u"0001110" u"7654321" u"0000000042" + Digito(u"0001110" u"0000000042"));
  const TZuvoTitulo& t0 = Titulo(0);
  // This layout takes the title's SeuNumero from column 117 and the document number from column
  // 38. Industrial and Fibra do it the other way round.
  EXPECT_EQ(t0.SeuNumero(), u"SEU0000042");
  EXPECT_EQ(t0.Carteira(), u"110");
  EXPECT_EQ(t0.CaracTitulo(), TZuvoCaracTitulo::tcVinculada);
  EXPECT_EQ(t0.EspecieDoc(), u"DS");
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  // The file does hold 12 cents at 215, yet the title's IOF stays at zero in this layout; the
  // Industrial and Fibra tests read the same columns as IOF.
  EXPECT_EQ(t0.ValorIOF(), Currency());
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);

  // A blank motive is none; an unreadable characteristic keeps the title's own.
  EXPECT_EQ(Dados(1)[11], u"03–Entrada Rejeitada");
  EXPECT_EQ(Dados(1)[12], u"03");
  EXPECT_EQ(Titulo(1).CaracTitulo(), TZuvoCaracTitulo::tcSimples);
  EXPECT_EQ(Titulo(1).EspecieDoc(), u"Outros");
  // The list's text ends each entry with a line break, so this shows exactly two reasons and no
  // empty one between them.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"03\r\nJI\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"03 - CEP inválido – Não temos cobrador – Cobrador não Localizado\r\n"
            u"JI - Espécie de Documento incompatível para produto de Cartão de Crédito\r\n");
  // A code the bank's table does not know keeps its own code.
  EXPECT_EQ(Dados(2)[10], u"0");
  EXPECT_EQ(Dados(2)[11], u"11-Outras Ocorrências");
  EXPECT_EQ(Dados(2)[12], u"11");
  EXPECT_EQ(Titulo(2).EspecieDoc(), u"DM");
  EXPECT_EQ(Titulo(3).MotivoRejeicaoComando().Text(), u"05\r\n07\r\n");
  EXPECT_EQ(Titulo(3).DescricaoMotivoRejeicaoComando().Text(),
            u"05 - Solicitação de baixa para título já baixado ou liquidado\r\n07 - Outros motivos\r\n");

  // The layout stays selected: the next remittance is the bank's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Novo("9", "110");
  EXPECT_EQ(Remessa("depois.rem")[0].substr(76, 3), u"212");
}

TEST_F(ExportsOriginal, ReturnFilesOfAnotherBankAreRefused) {
  struct Caso {
    const char16_t* banco;
    TZuvoTipoCobranca tipo;
    const char16_t* nome;
  } casos[] = {{u"212", TZuvoTipoCobranca::cobBancoOriginal, u"ORIGINAL"},
               {u"604", TZuvoTipoCobranca::cobBancoIndustrialBrasil, u"BCO INDUSTRIAL"},
               {u"224", TZuvoTipoCobranca::cobBancoFibra, u"FIBRA"}};
  // The layout changes inside one test, once per bank, which works because Seleciona sets
  // everything again on each pass.
  for (const Caso& c : casos) {
    SCOPED_TRACE(ToUtf8(c.nome));
    Seleciona(c.banco, c.tipo);
    // Options are set after Seleciona, since choosing the layout needs LeCedenteRetorno on while
    // the refusal is tested with it off.
    opcoes.NomeArqRetorno = "outro.ret";
    opcoes.LeCedenteRetorno = "False";
    ASSERT_EQ(DefineBoleto(), u"OK");
    // One title is already in the list before the bad file is read, so the count below proves that
    // the refusal neither adds nor clears titles.
    Novo("1", "110");
    // A file naming no bank passes the driver; the reader refuses it, as it refuses another bank's.
    const auto zero = Grava("zero.ret", {Cabecalho(u"000"), Detalhe(u"06", u"0000000001")});
    // The expected message begins with the full path, with no blank between the path and the
    // words.
    EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + u"não é um arquivo de retorno do " + c.nome);
    EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
    // Empties the list for the next bank; otherwise the count of 1 would fail on the second pass.
    ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  }
}

TEST_F(ExportsOriginal, OriginalCodeTables) {
  Seleciona(u"212", TZuvoTipoCobranca::cobBancoOriginal);
  // This local Linha hides the record builder of the same name for the rest of the test.
  struct Linha {
    int codigo;
    TZuvoTipoOcorrencia tipo;
  } tabela[] = {
      {1, toRetornoEntradaConfirmadaNaCip},
      {2, toRetornoRegistroConfirmado},
      {3, toRetornoRegistroRecusado},
      {5, toRetornoDadosAlterados},
      {6, toRetornoLiquidado},
      {8, toRetornoLiquidadoEmCartorio},
      {9, toRetornoBaixaAutomatica},
      {10, toRetornoBaixaPorTerSidoLiquidado},
      {12, toRetornoAbatimentoConcedido},
      {13, toRetornoAbatimentoCancelado},
      {14, toRetornoVencimentoAlterado},
      {15, toRetornoBaixaRejeitada},
      {16, toRetornoInstrucaoRejeitada},
      // The bank's texts confirm the orders: read as rejected or pending, the host would take them
      // for failed.
      {19, toRetornoRecebimentoInstrucaoProtestar},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto},
      {22, toRetornoAlteracaoSeuNumero},
      {23, toRetornoEncaminhadoACartorio},
      {24, toRetornoRecebimentoInstrucaoNaoProtestar},
      {40, toRetornoDebitoTarifas},
      {43, toRetornoBaixaPorProtesto},
      {96, toRetornoDebitoMensalTarifasOutrasInstrucoes},
      {97, toRetornoDebitoMensalTarifasOutrasInstrucoes},
      {98, toRetornoDebitoMensalTarifasOutrasInstrucoes},
      {99, toRetornoDebitoMensalTarifasSustacaoProtestos},
  };
  // Runs over the whole range, not just the rows, so a code mapped by mistake fails as well: 4, 11
  // and 100 have no row and must answer toRetornoOutrasOcorrencias.
  for (int codigo = 0; codigo <= 100; ++codigo) {
    TZuvoTipoOcorrencia esperado = toRetornoOutrasOcorrencias;
    for (const Linha& l : tabela)
      if (l.codigo == codigo) esperado = l.tipo;
    EXPECT_EQ(Layout().CodOcorrenciaToTipo(codigo), esperado) << codigo;
  }
  // Looked up by kind, not by code. Codes 96, 97 and 98 share one kind, so its text has to name
  // all three. The last row is a kind outside the table and gets the general words. Some texts use
  // a hyphen and others a dash after the code; the comparison is exact.
  struct Descricao {
    TZuvoTipoOcorrencia tipo;
    const char16_t* texto;
  } descricoes[] = {
      {toRetornoEntradaConfirmadaNaCip, u"01-Confirma Entrada Título na CIP"},
      {toRetornoRegistroConfirmado, u"02–Entrada Confirmada"},
      {toRetornoRegistroRecusado, u"03–Entrada Rejeitada"},
      {toRetornoDadosAlterados, u"05-Campo Livre Alterado"},
      {toRetornoLiquidado, u"06-Liquidação Normal"},
      {toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
      {toRetornoBaixaAutomatica, u"09-Baixa Automática"},
      {toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido liquidado"},
      {toRetornoAbatimentoConcedido, u"12-Confirma Abatimento"},
      {toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {toRetornoBaixaRejeitada, u"15-Baixa Rejeitada"},
      // The table's "Rejeitadas" is a slip: the AUTBANK return the bank's follows words it so.
      {toRetornoInstrucaoRejeitada, u"16-Instrução Rejeitada"},
      {toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma Recebimento de Ordem de Protesto"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma Recebimento de Ordem de Sustação"},
      {toRetornoAlteracaoSeuNumero, u"22-Seu número alterado"},
      {toRetornoEncaminhadoACartorio, u"23-Título enviado para cartório"},
      {toRetornoRecebimentoInstrucaoNaoProtestar, u"24-Confirma recebimento de ordem de não protestar"},
      {toRetornoDebitoTarifas, u"40-Tarifa de Entrada (debitada na Liquidação)"},
      {toRetornoBaixaPorProtesto, u"43-Baixado por ter sido protestado"},
      {toRetornoDebitoMensalTarifasOutrasInstrucoes, u"96, 97 e 98-Tarifas - Mês Anterior"},
      {toRetornoDebitoMensalTarifasSustacaoProtestos,
       u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
      {toRetornoLiquidadoParcialmente, u"Outras ocorrências"},
  };
  for (const Descricao& d : descricoes) EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(d.tipo), d.texto);
  // A code read describes itself: the monthly tariffs the table words as one row, each under its
  // own code.
  EXPECT_EQ(Layout().DescricaoDoCodigo(97), u"97-Tarifas - Mês Anterior");
  EXPECT_EQ(Layout().DescricaoDoCodigo(20), u"20-Confirma Recebimento de Ordem de Sustação");
  // A code outside the table has no text of its own, whereas the lookup by kind falls back to
  // "Outras ocorrências".
  EXPECT_EQ(Layout().DescricaoDoCodigo(21), u"");

  // The same code reads differently by occurrence: "20" is a missing free field for a rejected
  // instruction and a non-numeric IOF for a rejected entry. A one-digit "6" is filled to "06"
  // first, a code missing from its table gets "Outros motivos", and an occurrence without reasons,
  // such as a payment, gives an empty text.
  struct Motivo {
    TZuvoTipoOcorrencia tipo;
    const char16_t *codigo, *texto;
  } motivos[] = {
      {toRetornoBaixaRejeitada, u"05", u"05 - Solicitação de baixa para título já baixado ou liquidado"},
      {toRetornoBaixaRejeitada, u"6", u"06 - Solicitação de baixa para título não registrado no sistema"},
      {toRetornoBaixaRejeitada, u"08", u"08 - Solicitação de baixa para título em float"},
      {toRetornoBaixaRejeitada, u"04", u"04 - Outros motivos"},
      {toRetornoInstrucaoRejeitada, u"04", u"04 - Data de vencimento não numérica ou inválida"},
      {toRetornoInstrucaoRejeitada, u"20", u"20 - Campo livre não informado"},
      {toRetornoInstrucaoRejeitada, u"AA", u"AA - Serviço de cobrança inválido"},
      {toRetornoInstrucaoRejeitada, u"JT", u"JT - Título possui Agenda de Protesto/Devolução"},
      {toRetornoRegistroRecusado, u"03", u"03 - CEP inválido – Não temos cobrador – Cobrador não Localizado"},
      {toRetornoRegistroRecusado, u"20", u"20 - Valor de IOF não numérico"},
      {toRetornoRegistroRecusado, u"AA", u"AA - Serviço de cobrança inválido"},
      {toRetornoRegistroRecusado, u"JI", u"JI - Espécie de Documento incompatível para produto de Cartão de Crédito"},
      {toRetornoRegistroRecusado, u"ZZ", u"ZZ - Outros motivos"},
      {toRetornoLiquidado, u"03", u""},
  };
  for (const Motivo& m : motivos)
    EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricaoTexto(m.tipo, m.codigo), m.texto) << ToUtf8(m.codigo);
}

// --- Industrial do Brasil -----------------------------------------------------------------------

TEST_F(ExportsOriginal, IndustrialBarcodeWalletsAndPrintedFields) {
  Seleciona(u"604", TZuvoTipoCobranca::cobBancoIndustrialBrasil);
  Novo("123", "121", 12345600);
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  // For wallet 121 and number 123 the sum is 10 from the number and 7 from "0001121", so 17 gives
  // digit 3, where wallet 110 gave 6.
  const std::u16string digito = Digito(u"0001121" u"0000000123");
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"604", 123456, 2024y / April / 10),
            u"0001121" u"1234567" u"0000000123" + digito);
  EXPECT_EQ(d[7], u"00019/CED0001");
  EXPECT_EQ(d[8], u"00019/121/0000000123-" + digito);
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagavel em qualquer banco até o vencimento.");

  auto& industrial = static_cast<TZuvoBancoIndustrialBrasil&>(Layout());
  TZuvoTitulo& t = Titulo(0);
  // "D" and 4 are wallet 110 (code 4), 6 is 121 (code 6), whether typed or held zero-filled:
  // barcode, detail and printed number give one answer.
  struct Carteira {
    const char16_t *carteira, *livre, *detalhe;
  } carteiras[] = {
      {u"121", u"121", u"6"}, {u"110", u"110", u"4"}, {u"D", u"110", u"4"}, {u"4", u"110", u"4"}, {u"6", u"121", u"6"},
  };
  // One title is reused for each way of typing the wallet. Three results must agree on it: the
  // three digits in the free field after the agency, the one-character code at column 108, and the
  // printed number, which must not be refused.
  for (const Carteira& c : carteiras) {
    SCOPED_TRACE(ToUtf8(c.carteira));
    t.SetCarteira(c.carteira);
    const std::u16string livre = industrial.DefineCampoLivreCodigoBarras(t);
    // Zero-based, so this is the fifth to seventh character, right after the four of the agency.
    EXPECT_EQ(livre.substr(4, 3), c.livre);
    // The digit is the one over the wallet as held.
    EXPECT_EQ(livre.substr(24), Digito(u"0001" + t.Carteira() + u"0000000123"));
    // A new list per pass; a shared one would keep answering with the first wallet's record.
    TStringList remessa;
    industrial.GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa[0].substr(107, 1), c.detalhe);
    EXPECT_NO_THROW(industrial.MontarCampoNossoNumero(t));
  }
  // Any other wallet is refused alike; the detail used to register it as code 0.
  for (const char16_t* carteira : {u"999", u"X", u"1"}) {
    SCOPED_TRACE(ToUtf8(carteira));
    t.SetCarteira(carteira);
    // The message is built from t.Carteira(), the wallet as the title holds it, which can differ
    // from what was typed: a single character comes back filled with zeros.
    const std::u16string invalida =
        u"Carteira (pCarteira) \"" + t.Carteira() + u"\" inválida para o BCO INDUSTRIAL: utilize 121 ou 110";
    EXPECT_EQ(Erro([&] { industrial.DefineCampoLivreCodigoBarras(t); }), invalida);
    EXPECT_EQ(Erro([&] { industrial.MontarCampoNossoNumero(t); }), invalida);
    TStringList remessa;
    // The detail is generated here as well as the barcode, so a wallet refused in print cannot
    // still be registered with the bank.
    EXPECT_EQ(Erro([&] { industrial.GerarRegistroTransacao400(t, remessa); }), invalida);
  }
  // Unlike the Original layout, a title without nosso número still gets its barcode.
  t.SetCarteira(u"110");
  t.SetNossoNumero(u"0");
  // The size alone is checked: 44 is the length of a complete FEBRABAN barcode, so a zero number
  // is written as zeros and shortens nothing.
  EXPECT_EQ(industrial.MontarCodigoBarras(t).size(), 44u);
}

TEST_F(ExportsOriginal, IndustrialRemittanceWholeFile) {
  Seleciona(u"604", TZuvoTipoCobranca::cobBancoIndustrialBrasil);
  // 1500000 with the exports' four decimals is 150,00, seen as 15000 cents in the record. The
  // fixed fine of 2 set below goes straight to the title and is two reais, 200 cents.
  TZuvoTitulo& a = Novo("1", "110", 1500000);
  a.SetSeuNumero(u"SEU-A");
  a.SetMultaValorFixo(true);
  a.SetPercentualMulta(2);
  Host::Titulo b;
  b.NossoNumero = "2";
  b.Carteira = "121";
  b.NumeroDocumento = "NF-2";
  b.EspecieDoc = "CC";
  b.Vencimento = "10/04/2024";
  b.DataMoraJuros = "11/04/2024";
  b.ValorDocumento = 2505000;
  // A 2% fine from three days after the due date.
  b.PercentualMulta = 20000;
  b.DataMulta = "13/04/2024";
  b.TipoPessoa = "pJuridica";
  b.SacadoNome = "Empresa Pagadora";
  b.SacadoCNPJCPF = "11222333000181";
  ASSERT_EQ(NovoTitulo(b), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.SetSeuNumero(u"SEU-B");
  // A write-off, so this title also shows "02" in the movement columns while its guarantor and
  // invoices are still written after it.
  t2.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  // The guarantor shows in three places: its document replaces the beneficiary's at 2 to 17 of the
  // detail (type "04"), its name goes to 352 to 381, and a type 5 record brings its address.
  TZuvoSacadoAvalista& av = t2.Sacado().SacadoAvalista();
  av.SetPessoa(TZuvoPessoa::pJuridica);
  av.SetCNPJCPF(u"12.345.678/0001-95");
  av.SetNomeAvalista(u"Avalista Ltda");
  av.SetLogradouro(u"Rua São João");
  av.SetNumero(u"20");
  av.SetBairro(u"Vila");
  av.SetCEP(u"12345-678");
  av.SetCidade(u"Campinas");
  av.SetUF(u"SP");
  // Invoice values are already in cents, unlike the amounts that go through the exports. Four
  // invoices are one more than a type 4 record holds, which forces a second record.
  NFe(t2, u"nf-a1", 10000, kChave1);
  NFe(t2, u"NF-A2", 20050, kChave2);
  NFe(t2, u"NF-A3", 1, kChave1);
  NFe(t2, u"NF-A4", 99999, kChave2);

  const auto l = Remessa("industrial.rem");
  // Header, two details, the guarantor's record, two invoice records and the trailer. The extra
  // records follow the second title, the one they belong to.
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA").A(27, 46, u"CED0001")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"604").A(80, 94, u"BCO INDUSTRIAL")(
                      95, 100, u"150324").Brancos(101, 394)(395, 400, u"000001").Texto());
  // Fills columns 1 to 37 and hands the unfinished record back by value; each comparison goes on
  // from column 38. The inscription is a parameter because a guarantor changes it.
  auto detalhe = [](const char16_t* inscricao, const char16_t* numero) {
    Registro r;
    r(1, 1, u"1")(2, 3, inscricao)(4, 17, numero).A(18, 37, u"CED0001");
    return r;
  };
  // Fine of a fixed amount: 2 per cent of 150.00 in cents.
  EXPECT_EQ(l[1], detalhe(u"02", u"11222333000181").A(38, 62, u"SEU-A")(63, 72, u"0000000001")(73, 73, u"4")
                      .Brancos(74, 89)(90, 90, u"1")(91, 103, u"0000000000200")(104, 105, u"01").Brancos(106, 107)(
                      108, 108, u"4")(109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100424")(
                      127, 139, u"0000000015000")(140, 142, u"604")(143, 146, u"0000")(147, 147, u"0")(
                      148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 158, u"10")(159, 160, u"00")
                      .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(
                      219, 220, u"01")(221, 234, u"00011144477735").A(235, 264, u"PAGADOR TESTE").Brancos(265, 274)
                      .A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100")
                      .A(335, 349, u"SAO PAULO").A(350, 351, u"SP").Brancos(352, 391)(392, 393, u"00")(
                      394, 394, u"0")(395, 400, u"000002").Texto());
  // The guarantor takes the inscription; its name is right-aligned; the rate has four decimals.
  EXPECT_EQ(l[2], detalhe(u"04", u"12345678000195").A(38, 62, u"SEU-B")(63, 72, u"0000000002")(
                      73, 73, Digito(u"0001121" u"0000000002")).Brancos(74, 89)(90, 90, u"2")(
                      91, 103, u"0000000020000")(104, 105, u"03").Brancos(106, 107)(108, 108, u"6")(109, 110, u"02")
                      .A(111, 120, u"NF-2")(121, 126, u"100424")(127, 139, u"0000000025050")(140, 142, u"604")(
                      143, 146, u"0000")(147, 147, u"0")(148, 149, u"31")(150, 150, u"N")(151, 156, u"010324")(
                      157, 158, u"10")(159, 160, u"00").Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192)
                      .Zeros(193, 205).Zeros(206, 218)(219, 220, u"02")(221, 234, u"11222333000181")
                      .A(235, 264, u"EMPRESA PAGADORA").Brancos(265, 274).A(275, 314, u"RUA A 10")
                      .A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO").A(350, 351, u"SP")(
                      352, 381, PadLeft(u"AVALISTA LTDA", 30)).Brancos(382, 391)(392, 393, u"00")(394, 394, u"0")(
                      395, 400, u"000003").Texto());
  // The guarantor's number and street share one field, and the CEP loses its hyphen. The sequence
  // number runs on from the detail instead of starting anew for the title.
  EXPECT_EQ(l[3], Registro()(1, 1, u"5").Brancos(2, 121)(122, 123, u"04")(124, 137, u"12345678000195")
                      .A(138, 177, u"RUA SAO JOAO 20").A(178, 189, u"VILA")(190, 197, u"12345678")
                      .A(198, 212, u"CAMPINAS").A(213, 214, u"SP").Brancos(215, 394)(395, 400, u"000004").Texto());
  // Invoice records keep the case of their numbers.
  EXPECT_EQ(l[4], Registro()(1, 1, u"4").A(2, 16, u"nf-a1")(17, 29, u"0000000010000")(30, 37, u"01032024")(
                      38, 81, kChave1).A(82, 96, u"NF-A2")(97, 109, u"0000000020050")(110, 117, u"01032024")(
                      118, 161, kChave2).A(162, 176, u"NF-A3")(177, 189, u"0000000000001")(190, 197, u"01032024")(
                      198, 241, kChave1).Brancos(242, 394)(395, 400, u"000005").Texto());
  // With one invoice left, the two free places keep the shape of their columns: blanks where the
  // number goes, zeros for value, date and key (97 to 161 and 177 to 241).
  EXPECT_EQ(l[5], Registro()(1, 1, u"4").A(2, 16, u"NF-A4")(17, 29, u"0000000099999")(30, 37, u"01032024")(
                      38, 81, kChave2).Brancos(82, 96).Zeros(97, 161).Brancos(162, 176).Zeros(177, 241)
                      .Brancos(242, 394)(395, 400, u"000006").Texto());
  EXPECT_EQ(l[6], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000007").Texto());
}

TEST_F(ExportsOriginal, IndustrialDetailRules) {
  Seleciona(u"604", TZuvoTipoCobranca::cobBancoIndustrialBrasil);
  TZuvoTitulo& t = Novo("1", "110");
  auto linha = [&] {
    TStringList remessa;
    Layout().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  };
  struct Instrucao {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } instrucoes[] = {
      {toRemessaRegistrar, u"01"},          {toRemessaBaixar, u"02"},          {toRemessaConcederAbatimento, u"04"},
      {toRemessaCancelarAbatimento, u"05"}, {toRemessaAlterarVencimento, u"06"}, {toRemessaProtestar, u"09"},
      {toRemessaSustarProtesto, u"18"},     {toRemessaNaoProtestar, u"10"},      {toRemessaAlterarValorTitulo, u"47"},
  };
  // The same title is sent with each instruction in turn, and columns 109 to 110 must change with
  // it. To support a new instruction, add its row here with the bank's code.
  for (const Instrucao& i : instrucoes) {
    t.OcorrenciaOriginal().SetTipo(i.tipo);
    EXPECT_EQ(linha().substr(108, 2), i.codigo);
  }
  // A kind the table does not hold was written as an entry, "01": refused now.
  t.OcorrenciaOriginal().SetTipo(toRemessaCancelarDesconto);
  EXPECT_THROW(linha(), Exception);
  // Needed before the kinds are tried: with the unknown instruction still set, linha would throw
  // for that reason and not for the kind.
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"CHQ", u"03"}, {u"LC", u"04"}, {u"RC", u"05"},
                  {u"AS", u"08"}, {u"DS", u"12"}, {u"CC", u"31"}, {u"OUT", u"99"}, {u"31", u"31"}};
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(linha().substr(147, 2), e.codigo) << ToUtf8(e.especie);
  }
  // A kind without a code of the bank: written as typed ("ND"), or, of another width, making the
  // record 401 long.
  for (const char16_t* especie : {u"ND", u"DMI"}) {
    t.SetEspecieDoc(especie);
    // A two-letter and a three-letter kind get the same message, which lists the accepted ones;
    // the kind is quoted as the host typed it.
    EXPECT_EQ(Erro(linha), u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                               u"\" inválida para o BCO INDUSTRIAL: as espécies do banco são DM (01), NP (02), CHQ (03), "
                               u"LC (04), RC (05), AS (08), DS (12), CC (31) ou OUT (99), pela sigla ou pelo código");
  }
}

TEST_F(ExportsOriginal, IndustrialReturnThroughTheExports) {
  Seleciona(u"604", TZuvoTipoCobranca::cobBancoIndustrialBrasil);
  Linha recusado = Detalhe(u"03", u"0000000043");
  // "99" is the code for others and comes back as "OUT" here, where Original gives "Outros". Of
  // the three reason pairs only "AA" counts, the two "00" pairs being empty.
  recusado.Em(174, u"99").Em(378, u"AA0000");
  // This file ends with a type 9 trailer, which must not be counted as a title: two details give
  // "OK|2".
  const auto arquivo = Grava("industrial.ret", {Cabecalho(u"604"), Detalhe(u"06", u"0000000042"), recusado,
                                                Linha(400).Em(1, u"9")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");
  TZuvoBoleto& bo = Boleto();
  EXPECT_EQ(bo.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(bo.Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(bo.Cedente().CodigoCedente(), u"CED0001");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[1], u"0000000042");
  // The document number comes from column 117 here, and column 38 goes to SeuNumero, with the
  // trailing blanks of its 25 columns kept.
  EXPECT_EQ(pago[2], u"SEU0000042");
  EXPECT_EQ(pago[3], u"1234,56");
  EXPECT_EQ(pago[4], u"1225,46");
  // This return brings no operation, so the barcode is rebuilt with the "1234567" that Seleciona
  // set. Wallet 110 comes from the detail and the digit is computed anew.
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"604", 123456, 2024y / April / 10),
            u"0001110" u"1234567" u"0000000042" + Digito(u"0001110" u"0000000042"));
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
  // The bank's code reaches the host as sent.
  EXPECT_EQ(pago[12], u"06");
  EXPECT_EQ(Dados(1)[12], u"03");
  EXPECT_EQ(pago[14], u"5,4");
  EXPECT_EQ(pago[15], u"13/04/2024");
  EXPECT_EQ(pago[17], u"2,75");
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), PadRight(u"DOC-RETORNO-1", 25));
  EXPECT_EQ(t0.CaracTitulo(), TZuvoCaracTitulo::tcVinculada);
  EXPECT_EQ(t0.EspecieDoc(), u"DS");
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(Titulo(1).EspecieDoc(), u"OUT");
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"AA\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"AA - Serviço de cobrança inválido\r\n");

  // Read without LeCedenteRetorno, the file must name the component's beneficiary code, blanks
  // around it apart; a refused file leaves the titles alone.
  opcoes.LeCedenteRetorno = "False";
  opcoes.NomeArqRetorno = "industrial.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // Blanks are put on both sides so that the comparison succeeds just when the two codes are
  // trimmed.
  Boleto().Cedente().SetCodigoCedente(u" CED0001 ");
  EXPECT_EQ(LerRetorno(arquivo), u"OK|2");
  Boleto().Cedente().SetCodigoCedente(u"CED0002");
  // The message quotes the file's code with the blanks that fill its twenty columns, so the gap in
  // the expected text is part of the result.
  EXPECT_EQ(LerRetorno(arquivo),
            u"O Código de cedente do arquivo CED0001              não é o mesmo do componente CED0002.");
  // Still the two titles of the reading before: the beneficiary is checked before the list is
  // touched.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 2);
}

// --- Fibra --------------------------------------------------------------------------------------

TEST_F(ExportsOriginal, FibraNumberingBarcodeAndPrintedFields) {
  Seleciona(u"224", TZuvoTipoCobranca::cobBancoFibra);
  // The layout sets the account at nine digits, so "1234567" is filled with two zeros, and the
  // printed field below shows it that way.
  EXPECT_EQ(Boleto().Cedente().Conta(), u"001234567");
  Novo("123", "110", 12345600);
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  // The worked example: agency 0001, wallet 110, nosso número 123 give 6.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"224", 123456, 2024y / April / 10),
            u"0001110" u"1234567" u"0000000123" u"6");
  // Agency and account without their check digits, where Original and Industrial print the agency
  // with its digit and the beneficiary code.
  EXPECT_EQ(d[7], u"0001/001234567");
  EXPECT_EQ(d[8], u"110/0000000123-6");
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagavel em toda rede bancaria");
  EXPECT_EQ(Boleto().Banco().BancoClass().OrientacoesBanco().Text(),
            u"TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO.\r\n");

  auto& fibra = static_cast<TZuvoBancoFibra&>(Layout());
  TZuvoTitulo& t = Titulo(0);
  struct Carteira {
    const char16_t *carteira, *numero, *remessa;
  } carteiras[] = {{u"110", u"110", u"D"}, {u"121", u"121", u"6"}, {u"D", u"110", u"D"}};
  // The wallet takes two forms: three digits in the barcode and one character in the remittance.
  // Typing "D" is the same as 110, while 121 goes out as "6".
  for (const Carteira& c : carteiras) {
    SCOPED_TRACE(ToUtf8(c.carteira));
    t.SetCarteira(c.carteira);
    EXPECT_EQ(fibra.DefineCampoLivreCodigoBarras(t).substr(4, 3), c.numero);
    EXPECT_EQ(fibra.DefineCarteiraRemessa(t), c.remessa);
  }
  // Any other wallet ("6" is held as "006", which this bank does not translate) is refused by the
  // barcode and the detail alike, never cut to one character; the refusal quotes what was typed.
  for (const char16_t* carteira : {u"6", u"999", u"X"}) {
    // Tried after valid wallets on the same title, so a result left over from the pass before
    // would show up as a missing refusal.
    t.SetCarteira(carteira);
    const std::u16string invalida =
        u"Carteira (pCarteira) \"" + std::u16string(carteira) + u"\" inválida para o FIBRA: use 110 ou 121";
    EXPECT_EQ(Erro([&] { fibra.DefineCampoLivreCodigoBarras(t); }), invalida);
    TStringList remessa;
    EXPECT_EQ(Erro([&] { fibra.GerarRegistroTransacao400(t, remessa); }), invalida);
  }
  // The base digit, modulo 11, stays for callers of the base interface.
  t.SetCarteira(u"110");
  EXPECT_EQ(fibra.DigitoNossoNumero(t), u"6");
  // No agency or account digit is required.
  EXPECT_NO_THROW(fibra.EhObrigatorioAgenciaDV());
  EXPECT_NO_THROW(fibra.EhObrigatorioContaDV());
}

TEST_F(ExportsOriginal, FibraRemittanceWholeFile) {
  Seleciona(u"224", TZuvoTipoCobranca::cobBancoFibra);
  // A 2% fine from three days after the due date and a protest five days after it, as the host
  // gives them.
  Host::Titulo ta;
  // The first title brings a fine, a protest, a message, a guarantor and two invoices, to fix the
  // order of the records that can follow a detail. The second has none of them and is a write-off.
  ta.NossoNumero = "1";
  ta.Carteira = "110";
  ta.EspecieDoc = "rec";
  ta.Vencimento = "10/04/2024";
  ta.DataMoraJuros = "11/04/2024";
  ta.PercentualMulta = 20000;
  ta.DataMulta = "13/04/2024";
  ta.DataProtesto = "15/04/2024";
  // The accent is there on purpose: this layout raises the message to capitals but leaves the
  // accented letter alone, giving "MENSAGEM úNICA", where Original writes plain letters.
  ta.Mensagem = Host::Ansi("Mensagem única");
  ASSERT_EQ(NovoTitulo(ta), u"OK");
  TZuvoTitulo& a = Titulo(0);
  a.SetSeuNumero(u"SEU-A");
  TZuvoSacadoAvalista& av = a.Sacado().SacadoAvalista();
  av.SetPessoa(TZuvoPessoa::pFisica);
  // A CPF has eleven digits and its place fourteen, so it is written without punctuation and with
  // three zeros in front: "00012345678909".
  av.SetCNPJCPF(u"123.456.789-09");
  av.SetNomeAvalista(u"Avalista Um");
  av.SetLogradouro(u"Rua C");
  av.SetNumero(u"5");
  av.SetBairro(u"Bairro");
  av.SetCEP(u"12345-678");
  av.SetCidade(u"Campinas");
  av.SetUF(u"SP");
  NFe(a, u"NF-1", 10000, kChave1);
  NFe(a, u"NF-2", 20000, kChave2);
  // No SeuNumero: the host's document number takes its place.
  TZuvoTitulo& b = Novo("2", "121");
  b.OcorrenciaOriginal().SetTipo(toRemessaBaixar);

  const auto l = Remessa("fibra.rem");
  // Header, the first title's detail with its guarantor, message and invoice records, the second
  // title's detail, and the trailer.
  ASSERT_EQ(l.size(), 7u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA").A(27, 46, u"CED0001")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"224").A(80, 94, u"FIBRA")(95, 100, u"150324")
                      .Brancos(101, 394)(395, 400, u"000001").Texto());
  // Gives the common part of a detail up to column 147; the test fills 148 to 218 and pagador
  // finishes from 219. Number and digit are passed together as the eleven columns 63 to 73, and
  // the fine as one block for 90 to 105.
  auto detalhe = [](std::u16string_view nossoNumero, std::u16string_view multa, const char16_t* carteira,
                    const char16_t* instrucao, const char16_t* seuNumero) {
    Registro r;
    r(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, u"CED0001").A(38, 62, u"NF-1")(
        63, 73, nossoNumero).Zeros(74, 86).Brancos(87, 89)(90, 105, multa).Brancos(106, 107)(108, 108, carteira)(
        109, 110, instrucao).A(111, 120, seuNumero)(121, 126, u"100424")(127, 139, u"0000000010000")(
        140, 142, u"224")(143, 146, u"0000")(147, 147, u"0");
    return r;
  };
  // Completes the record it is given by reference and returns the text, so it has to be the last
  // step. An empty avalista leaves 352 to 381 blank.
  auto pagador = [](Registro& r, const char16_t* avalista, const char16_t* diasProtesto, const char16_t* seq) {
    r(219, 220, u"01")(221, 234, u"00011144477735").A(235, 264, u"PAGADOR TESTE").Brancos(265, 274)
        .A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO")
        .A(350, 351, u"SP").A(352, 381, avalista).Brancos(382, 391)(392, 393, diasProtesto)(394, 394, u"0")(
        395, 400, seq);
    return r.Texto();
  };
  // The rate with four decimals under code 2; protest "09" with its days at 392-393.
  Registro primeiro = detalhe(u"00000000014", u"2" u"0000000020000" u"03", u"D", u"01", u"SEU-A");
  // "09" and "00" at 157 to 160 say that there is a protest; the number of days is passed to
  // pagador for columns 392 to 393.
  primeiro(148, 149, u"05")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"0900").Zeros(161, 173)(
      174, 179, u"000000").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218);
  // The guarantor's name starts at the left of its field, where Industrial aligns it to the right.
  // The detail keeps the beneficiary's own document at 2 to 17.
  EXPECT_EQ(l[1], pagador(primeiro, u"AVALISTA UM", u"05", u"000002"));
  // The guarantor's record right after the detail, then the messages (4.1). The guarantor's CEP as
  // digits, its texts with their accents.
  EXPECT_EQ(l[2], Registro()(1, 1, u"5").Brancos(2, 121)(122, 123, u"01")(124, 137, u"00012345678909")
                      .A(138, 177, u"RUA C 5").A(178, 189, u"BAIRRO")(190, 197, u"12345678").A(198, 212, u"CAMPINAS")
                      .A(213, 214, u"SP").Brancos(215, 394)(395, 400, u"000003").Texto());
  EXPECT_EQ(l[3], Registro()(1, 2, u"20").A(3, 71, u"MENSAGEM úNICA").Brancos(72, 394)(395, 400, u"000004").Texto());
  // Two invoices share one record; the third place has a blank number and zeros for value, date
  // and key.
  EXPECT_EQ(l[4], Registro()(1, 1, u"4").A(2, 16, u"NF-1")(17, 29, u"0000000010000")(30, 37, u"01032024")(
                      38, 81, kChave1).A(82, 96, u"NF-2")(97, 109, u"0000000020000")(110, 117, u"01032024")(
                      118, 161, kChave2).Brancos(162, 176).Zeros(177, 241).Brancos(242, 394)(395, 400, u"000005")
                      .Texto());
  // Never protest: "10".
  Registro segundo = detalhe(u"0000000002" + Digito(u"0001121" u"0000000002"), u"0" + Zeros(13) + u"00", u"6", u"02", u"NF-1");
  segundo(148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"1000").Zeros(161, 173)(
      174, 179, u"000000").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218);
  // The fine block before it is the empty one ("0", zeros, "00"), and the days of protest are "00"
  // to match the "10" instruction.
  EXPECT_EQ(l[5], pagador(segundo, u"", u"00", u"000006"));
  EXPECT_EQ(l[6], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000007").Texto());

  // A CNAB 240 remittance is refused at its header and leaves no file.
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "fibra240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Não implementado CNAB240");
  EXPECT_FALSE(fs::exists(dir_ / "fibra240.rem"));
}

TEST_F(ExportsOriginal, FibraDetailRules) {
  Seleciona(u"224", TZuvoTipoCobranca::cobBancoFibra);
  TZuvoTitulo& t = Novo("1", "110");
  auto& fibra = static_cast<TZuvoBancoFibra&>(Layout());
  // Generates the detail anew on each call, so every expectation sees the title as it stands at
  // that point.
  auto linha = [&] {
    TStringList remessa;
    fibra.GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  };
  // A rate goes under "2" with four decimals, an amount under "1" in cents.
  t.SetPercentualMulta(2.5);
  // 2.5 per cent with four decimals is 25000. Two lines below, the same 2.5 under the fixed-amount
  // flag is 250 cents, so the code in front decides how the number is to be read.
  EXPECT_EQ(linha().substr(89, 16), u"2" u"0000000025000" u"01");
  t.SetMultaValorFixo(true);
  EXPECT_EQ(linha().substr(89, 16), u"1" u"0000000000250" u"01");
  t.SetPercentualMulta(0);
  // The flag for a fixed amount is still on; a zero value wins over it and clears code, amount and
  // days together.
  EXPECT_EQ(linha().substr(89, 16), u"0" + Zeros(13) + u"00");
  // Protest "09" with its days, from the title's days or its protest date; "10" without.
  t.SetDiasDeProtesto(7);
  // Joins columns 157 to 160 with 392 to 393, because instruction and days must change together:
  // "09" with days "00" would order a protest without a term.
  EXPECT_EQ(linha().substr(156, 4) + linha().substr(391, 2), u"0900" u"07");
  // Cleared first, so that the 30 expected next can come only from the protest date, counted from
  // the due date.
  t.SetDiasDeProtesto(0);
  t.SetDataProtesto(t.Vencimento() + 30);
  EXPECT_EQ(linha().substr(156, 4) + linha().substr(391, 2), u"0900" u"30");
  t.SetDataProtesto(0);
  EXPECT_EQ(linha().substr(156, 4) + linha().substr(391, 2), u"1000" u"00");
  // The host's document number where it gives no SeuNumero, SeuNumero where it does.
  EXPECT_EQ(linha().substr(110, 10), PadRight(u"NF-1", 10));
  t.SetSeuNumero(u"SEU-1");
  EXPECT_EQ(linha().substr(110, 10), PadRight(u"SEU-1", 10));
  // A discount date this far back is treated as no date at all and written as six zeros.
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  EXPECT_EQ(linha().substr(173, 6), u"000000");
  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"DM", u"01"}, {u"np", u"02"}, {u"CQ", u"03"}, {u"LC", u"04"}, {u"Rec", u"05"},
                  {u"AS", u"08"}, {u"DS", u"12"}, {u"CC", u"31"}, {u"OUT", u"99"}, {u"31", u"31"}};
  // Small and mixed letters are accepted, and so is the code itself ("31"). The abbreviations are
  // this bank's: a cheque is "CQ" here, "CHQ" in Industrial and "CH" in Original.
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(linha().substr(147, 2), e.codigo) << ToUtf8(e.especie);
  }
  t.SetEspecieDoc(u"ND");
  EXPECT_TRUE(Erro(linha).starts_with(u"Espécie do documento (pEspecieDoc) \"ND\" inválida para o FIBRA"));
  t.SetEspecieDoc(u"DM");
  // The movement codes, N° 4 whole, are held to the manual with the other layouts' in
  // instrucoes_digitais_test.cpp.
}

TEST_F(ExportsOriginal, FibraReturnThroughTheExports) {
  Seleciona(u"224", TZuvoTipoCobranca::cobBancoFibra);
  // As the bank writes its details: the occurrence at 109-110 with 86-94 blank, the error codes
  // at 378-385, amounts from 241 on.
  auto detalhe = [](const char16_t* ocorrencia, const char16_t* nossoNumero) {
    // Differs from the shared Detalhe in the person (type 01 with a CPF), the wallet 121, the
    // collecting bank and agency at 166 and 169, and a kind written in letters.
    Linha l(400);
    l.Em(1, u"1").Em(2, u"01").Em(4, u"00012345678909").Em(18, u"CED0001").Em(38, u"SEU-RETORNO-1")
        .Em(63, nossoNumero).Em(83, u"121").Em(109, ocorrencia).Em(111, u"120424").Em(117, u"DOC0000042")
        .Em(147, u"100424").Em(153, u"0000000123456").Em(166, u"341").Em(169, u"4321").Em(174, u"DS")
        .Em(176, u"0000000000275").Em(215, u"0000000000012").Em(228, u"0000000001000").Em(241, u"0000000000540")
        .Em(254, u"0000000122546").Em(267, u"0000000000321").Em(386, u"130424");
    return l;
  };
  Linha recusado = detalhe(u"03", u"0000000043");
  // Four pairs this time, up to column 385: "03", "14", blank and "ZU". The last one after the gap
  // proves that all eight columns are read.
  recusado.Em(378, u"0314  ZU");
  Linha baixa = detalhe(u"09", u"0000000046");
  // Zeros in every pair must leave the title without reasons, as checked at the end on the fifth
  // title.
  baixa.Em(378, u"00000000");
  const auto arquivo = Grava("fibra.ret", {Cabecalho(u"224"), detalhe(u"06", u"0000000042"), recusado,
                                           detalhe(u"01", u"0000000044"), detalhe(u"02", u"0000000045"), baixa});
  // Checks the test's own data: with something written in 86 to 94, the readings below would no
  // longer show that the occurrence is taken from 109.
  ASSERT_EQ(Cortado(detalhe(u"06", u"1"), 86, 94), Brancos(9));
  ASSERT_EQ(LerRetorno(arquivo), u"OK|5");
  TZuvoBoleto& bo = Boleto();
  TZuvoCedente& c = bo.Cedente();
  EXPECT_EQ(bo.DataArquivo(), EncodeDate(2024, 3, 20));
  // The bank's file names the beneficiary by its company code (header and details' 18-37), its
  // name and its document; it carries no agency or account, which stay as they were.
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.CodigoCedente(), u"CED0001");
  EXPECT_EQ(c.Agencia(), u"0001");
  EXPECT_EQ(c.Conta(), u"001234567");
  // Comes from the "01" at column 2 of the details, replacing the legal person the component had;
  // the fixture's destructor sets that back.
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[1], u"0000000042");
  EXPECT_EQ(pago[2], u"DOC0000042");
  EXPECT_EQ(pago[3], u"1234,56");
  EXPECT_EQ(pago[4], u"1225,46");
  // The wallet is the file's 121 and the operation is the one set by Seleciona, since this return
  // has no column for it.
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"224", 123456, 2024y / April / 10),
            u"0001121" u"1234567" u"0000000042" + Digito(u"0001121" u"0000000042"));
  EXPECT_EQ(pago[7], u"0001/001234567");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
  EXPECT_EQ(pago[12], u"06");
  EXPECT_EQ(pago[14], u"5,4");
  EXPECT_EQ(pago[15], u"13/04/2024");
  EXPECT_EQ(pago[17], u"2,75");
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), PadRight(u"SEU-RETORNO-1", 25));
  EXPECT_EQ(t0.Carteira(), u"121");
  // The file says "DS" and the title holds the bank's code "12"; the layout translates on reading,
  // in the opposite sense to Original, which turns 12 into "DS".
  EXPECT_EQ(t0.EspecieDoc(), u"12");
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(122546));
  // Bank and agency that received the payment are kept with the settlement: the bank as a number,
  // the agency as text.
  EXPECT_EQ(Titulo(0).Liquidacao().Banco(), 341);
  EXPECT_EQ(Titulo(0).Liquidacao().Agencia(), u"4321");

  EXPECT_EQ(t0.ValorDesconto(), Currency::FromCents(540));
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);

  // Every error code reaches the host with the manual's words (2.3.1); blanks and "00" are none.
  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(Dados(1)[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(Dados(1)[12], u"03");
  // Three entries out of four pairs, in the order of the file. The descriptions below must have
  // the same count and order, since the host matches them by position.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"03\r\n14\r\nZU\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado\r\n14-Registro em duplicidade\r\n"
            u"ZU-Chave de Acesso NF inválida\r\n");
  EXPECT_EQ(Titulo(2).OcorrenciaOriginal().Tipo(), toRetornoEntradaConfirmadaNaCip);
  EXPECT_EQ(Dados(2)[11], u"01-Confirma Entrada Título na CIP");
  EXPECT_EQ(Dados(3)[10], u"toRetornoRegistroConfirmado");
  EXPECT_EQ(Titulo(4).OcorrenciaOriginal().Tipo(), toRetornoBaixaAutomatica);
  EXPECT_EQ(Dados(4)[11], u"09-Baixa Automática");
  EXPECT_EQ(Titulo(4).MotivoRejeicaoComando().Count(), 0);

  // Read without LeCedenteRetorno, the file's agreement code must be the beneficiary's.
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // c refers to the component's own beneficiary, so the change takes effect without going through
  // the exports again.
  c.SetCodigoCedente(u"OUTRO");
  EXPECT_EQ(LerRetorno(arquivo), u"Convênio: CED0001 do arquivo não correspondem aos dados do Cedente!");
  // The five titles of the first reading remain: a refused file does not clear the list.
  EXPECT_EQ(bo.ListadeBoletos().Count(), 5);
  c.SetCodigoCedente(u"CED0001");
  EXPECT_EQ(LerRetorno(arquivo), u"OK|5");
  // A header that zero-fills the code to its twenty columns names the same beneficiary.
  std::u16string zeros = Cabecalho(u"224");
  // Offset 26 is column 27, and the new text has exactly the twenty characters it replaces;
  // another length would shift the bank's number and the date.
  zeros.replace(26, 20, u"0000000000000CED0001");
  EXPECT_EQ(LerRetorno(Grava("zeros.ret", {zeros, detalhe(u"06", u"0000000042")})), u"OK|1");
  // The wallet is the title's whichever beneficiary is kept: the barcode the host issued.
  EXPECT_EQ(Dados(0)[9], u"121");
  EXPECT_EQ(teste::ConfereBoletoFebraban(Dados(0)[5], Dados(0)[6], u"224", 123456, 2024y / April / 10),
            u"0001121" u"1234567" u"0000000042" + Digito(u"0001121" u"0000000042"));
}

TEST_F(ExportsOriginal, FibraCodeTables) {
  Seleciona(u"224", TZuvoTipoCobranca::cobBancoFibra);
  // N° 8 of the bank's manual, where the layout's own table was C6's: the manual decides. Several
  // codes are one kind (the tariffs), each described by its own words.
  struct Linha {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* texto;
  } tabela[] = {
      {1, toRetornoEntradaConfirmadaNaCip, u"01-Confirma Entrada Título na CIP"},
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {5, toRetornoAlteracaoUsoCedente, u"05-Campo Livre Alterado"},
      {6, toRetornoLiquidado, u"06-Liquidação Normal"},
      {8, toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
      {9, toRetornoBaixaAutomatica, u"09-Baixa Automática"},
      {10, toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido liquidado"},
      {12, toRetornoAbatimentoConcedido, u"12-Confirma Abatimento"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {15, toRetornoBaixaRejeitada, u"15-Baixa Rejeitada"},
      {16, toRetornoInstrucaoRejeitada, u"16-Instrução Rejeitada"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma Recebimento de Ordem de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma Recebimento de Ordem de Sustação"},
      {22, toRetornoAlteracaoSeuNumero, u"22-Seu número alterado"},
      {23, toRetornoEncaminhadoACartorio, u"23-Título enviado para cartório"},
      {24, toRetornoRecebimentoInstrucaoNaoProtestar, u"24-Confirma recebimento de ordem de não protestar"},
      {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas – Correspondentes"},
      {40, toRetornoDebitoTarifas, u"40-Tarifa de Entrada (debitada na Liquidação)"},
      {43, toRetornoBaixaPorProtesto, u"43-Baixado por ter sido protestado"},
      {96, toRetornoDebitoTarifas, u"96-Tarifa Sobre Instruções – Mês anterior"},
      {97, toRetornoDebitoTarifas, u"97-Tarifa Sobre Baixas – Mês Anterior"},
      {98, toRetornoDebitoTarifas, u"98-Tarifa Sobre Entradas – Mês Anterior"},
      {99, toRetornoDebitoTarifas, u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
  };
  // Kind and text are swept together over 0 to 100. Both start fresh on each pass, so a code
  // without a row must give toRetornoOutrasOcorrencias and an empty text, with nothing carried
  // over from the code before.
  for (int codigo = 0; codigo <= 100; ++codigo) {
    TZuvoTipoOcorrencia esperado = toRetornoOutrasOcorrencias;
    std::u16string texto;
    for (const Linha& l : tabela)
      if (l.codigo == codigo) esperado = l.tipo, texto = l.texto;
    EXPECT_EQ(Layout().CodOcorrenciaToTipo(codigo), esperado) << codigo;
    EXPECT_EQ(Layout().DescricaoDoCodigo(codigo), texto) << codigo;
  }
  // A kind answers the first of its codes, and is described by it.
  for (const Linha& l : tabela) {
    // Six rows (28, 40, 96, 97, 98 and 99) share the tariff kind, and going back from kind to code
    // can give just one: the first in the table, 28. Reordering the layout's table would change
    // that answer.
    const int codigo = l.tipo == toRetornoDebitoTarifas ? 28 : l.codigo;
    EXPECT_EQ(Layout().TipoOcorrenciaToCod(l.tipo), IntToStrZero(codigo, 2)) << l.codigo;
    EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(l.tipo), Layout().DescricaoDoCodigo(codigo)) << l.codigo;
  }
  // A kind the bank never sends has none.
  EXPECT_EQ(Layout().TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), u"");
  EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), u"");

  // 2.3: the words of an error code follow the occurrence it came with.
  struct Erro {
    // The local type takes the name of the Erro helper, so the helper cannot be called by that
    // name below this point in the test.
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
    const char16_t* texto;
  } erros[] = {
      {toRetornoRegistroRecusado, u"20", u"20-Valor de IOF não numérico"},
      {toRetornoInstrucaoRejeitada, u"20", u"20-Campo livre não informado"},
      {toRetornoBaixaRejeitada, u"08", u"08-Solicitação de baixa para título em float"},
      {toRetornoInstrucaoRejeitada, u"AY", u"AY-Título deve estar em aberto e vencido para acatar protesto"},
      {toRetornoBaixaRejeitada, u"20", u"20 - Outros Motivos"},
      {toRetornoLiquidado, u"03", u"03 - Outros Motivos"},
  };
  // The form shows where a text came from: a listed reason reads "20-Campo livre", an unlisted one
  // "20 - Outros Motivos", with blanks around the hyphen. A payment, which has no reasons, gets
  // the fallback too, where Original answers with an empty text.
  for (const Erro& e : erros)
    EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricaoTexto(e.tipo, e.codigo), e.texto) << ToUtf8(e.codigo);
}

}  // namespace
}  // namespace tavro::teste_original
