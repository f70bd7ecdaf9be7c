// Caixa through the exported functions: barcodes and digitable lines checked against an
// independent FEBRABAN computation, remittance files of both families written by
// BOL_GerarRemessa and compared whole, line by line, and return files of both families read by
// BOL_LerRetorno and checked through BOL_DadosTitulo.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "banks/caixa_ambiente.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "support/febraban_digitos.h"
#include "util/numbers.h"

namespace tavro::teste_caixa {
namespace {

namespace fs = std::filesystem;
using teste::Campos;
using teste::Host;
using teste::Resposta;

// Fills a text field with blanks up to its n positions, so that the concatenated expected lines
// come out at exactly 240 or 400 characters.
std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// Googletest builds a new fixture for each test, but the exported functions take no handle: bank,
// beneficiary, options and title list are kept behind them. The constructor therefore sets all
// four again, and a test that changes a member of beneficiario or opcoes must send the whole
// struct once more before the change counts.
class CaixaExports : public ::testing::Test {
 protected:
  CaixaExports() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id and test name keep parallel runs out of each other's directories. remove_all then
    // clears what an earlier run with the same pair may have left, which a test could otherwise
    // read as its own output.
    dir_ = fs::temp_directory_path() / ("tavro_caixa_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // EXPECT and not ASSERT, because the fatal macros return from the function and do not compile
    // in a constructor. A failure here is recorded and the test body still runs.
    EXPECT_EQ(teste::DefineBancoDireto("cobCaixaEconomica"), u"OK");
    EXPECT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    // Six digits, so a check digit follows the code: 6x2 + 5x3 + 4x4 + 3x5 + 2x6 + 1x7 = 77, a
    // multiple of 11, gives 0. Hence 1234560 in the CNAB 240 records and 1234/123456-0 in print.
    beneficiario.CodigoCedente = "123456";
    EXPECT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    EXPECT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  }
  // Empties the list as well as the directory, since the titles would otherwise stay in the
  // exports after the fixture is gone.
  ~CaixaExports() override {
    api::BOL_LimparBoletos();
    fs::remove_all(dir_);
  }

  // Two titles through the export: wallet RG with nothing optional, wallet SR with interest,
  // fine, acceptance and a message.
  void DoisTitulos() {
    // What is not set keeps the host's defaults, and the expected files rely on them: number 1,
    // document NF-1, due 10/03/2024, amount 100,00. A failed ASSERT leaves only this helper, not
    // the test that called it.
    Host::Titulo rg;
    rg.Carteira = "RG";
    ASSERT_EQ(teste::NovoTituloDireto(rg), u"OK");
    Host::Titulo sr;
    sr.Carteira = "SR";
    sr.NossoNumero = "2";
    sr.NumeroDocumento = "NF-2";
    sr.Vencimento = "20/03/2024";
    // The day after the due date; it comes out as 21032024 in CNAB 240 and as 210324 in CNAB 400.
    sr.DataMoraJuros = sr.DataMulta = "21/03/2024";
    // Amounts and rates cross the export as integers times 10000: 2505000 is 250,50, the 1500 of
    // interest is 0,15 and the 20000 of the fine is 2 per cent.
    sr.ValorDocumento = 2505000;
    sr.SacadoNome = "Joao Souza";
    sr.EspecieDoc = "NP";
    sr.Aceite = "atSim";
    sr.ValorMoraJuros = 1500;
    sr.PercentualMulta = 20000;
    sr.Mensagem = "Linha 1";
    ASSERT_EQ(teste::NovoTituloDireto(sr), u"OK");
  }

  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  fs::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const fs::path arquivo = dir_ / nome;
    // Binary mode keeps the CR LF exactly as written on any platform. The stream closes when the
    // function returns, before the reader opens the path.
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  std::u16string LerRetorno(const fs::path& arquivo) {
    ::testing::internal::CaptureStderr();
    // Whatever the reading prints to stderr is captured around the call and dropped. The path
    // string is a temporary that lives until the end of this statement, long enough for the call.
    const std::u16string resposta = Resposta(api::BOL_LerRetorno(arquivo.string().c_str()));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  // Index i counts from 0. The answer's fields are 0 status, 1 nosso número, 2 document, 3 amount,
  // 4 amount paid, 5 barcode, 6 digitable line, 7 agency and beneficiary, 8 printed number, 9
  // wallet, 10 occurrence, 11 its description, 12 its code, 13 payer and 15 credit date. For an
  // index outside the list the answer is an error text instead.
  static std::vector<std::u16string> Dados(int i) { return Campos(Resposta(api::BOL_DadosTitulo(i))); }

  // Members are built in this order before the constructor body runs, so its exported calls
  // already see the Brazilian formats and the fixed clock. Both stay in force until the destructor
  // body is done.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  // The remittance files carry this moment: 15032024 and 102030 in the CNAB 240 header, 150324 in
  // the CNAB 400 one.
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------

// The due date a factor stands for, read in the cycle that holds the years of these tests.
TDateTime DataDoFator(int fator) {
  // Factor 1000 is 3 July 2000, and after 9999 the count starts again at 1000, so a factor comes
  // back every 9000 days. 9651 gives 10 March 2024 at once; 1007 first gives 10 July 2000, and one
  // step of 9000 days brings it to 1 March 2025.
  TDateTime data = EncodeDate(2000, 7, 3) + (fator - 1000);
  while (data < EncodeDate(2020, 1, 1)) data += 9000;
  return data;
}

TEST_F(CaixaExports, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  // Each row pairs what the host sends with the free field and the printed number expected. The
  // second row tests the edges: 999999999900 is 99.999.999,99, the most that ten barcode digits
  // hold, and 1 March 2025 lies past the restart of the due date factor.
  struct Caso {
    const char* respon;
    const char* carteira;
    const char* nossoNumero;
    const char* vencimento;
    int64_t valor;  // x10000
    const char16_t* campoLivre;
    const char16_t* impresso;
  } casos[] = {
      // The worked example of the free field.
      {"tbCliEmite", "RG", "1", "10/03/2024", 1000000, u"1234560000100040000000013", u"14000000000000001-4"},
      {"tbBancoEmite", "SR", "12345", "01/03/2025", 999999999900, u"1234560000200010000123451",
       u"21000000000012345-3"},
      {"tbCliEmite", "SR", "2", "20/03/2024", 2505000, u"1234560000200040000000025", u"24000000000000002-0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    // Who issues the slip belongs to the beneficiary, so the struct is sent again before the title
    // is added. It decides the second digit of the modality: 4 for tbCliEmite, 1 for tbBancoEmite.
    beneficiario.ResponEmissao = c.respon;
    ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    // 30/12/1899 is day zero of TDateTime and stands for no date, so no interest, fine or discount
    // date has to fit the due date of the row.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
    // Titles pile up in the list from row to row, so the last one is asked for and not index 0.
    const auto campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    const std::u16string& codigo = campos[5];
    const std::u16string& linha = campos[6];
    EXPECT_EQ(campos[7], u"1234/123456-0");
    EXPECT_EQ(campos[8], c.impresso);
    EXPECT_EQ(campos[9], FromUtf8(c.carteira));

    // This check and the next are fatal because the substr calls and the digit arithmetic below
    // need 44 characters, all of them digits.
    ASSERT_EQ(codigo.size(), 44u);
    ASSERT_EQ(OnlyNumber(codigo), codigo);
    EXPECT_EQ(codigo.substr(0, 4), u"1049");
    // The last 25 digits. In the first row they are 1234560 for the beneficiary with its digit,
    // 000, wallet 1, 000, issuer 4, 000000001 and the check digit 3.
    EXPECT_EQ(codigo.substr(19), c.campoLivre);
    // The fifth digit checks the other 43, so it is taken out before the independent sum is made.
    EXPECT_EQ(codigo[4] - u'0', teste::DigitoGeralFebraban(codigo.substr(0, 4) + codigo.substr(5)));

    // "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV"
    ASSERT_EQ(linha.size(), 54u);
    // The first three fields have a dot after their fifth digit; with the blanks between fields,
    // the dots fall at 5, 17 and 30.
    EXPECT_EQ(linha[5], u'.');
    EXPECT_EQ(linha[17], u'.');
    EXPECT_EQ(linha[30], u'.');
    // Without dots and blanks the parts sit at fixed offsets: fields of 10, 11 and 11 digits at 0,
    // 10 and 21, the general digit at 32, the due date factor at 33 and the amount at 37.
    const std::u16string d = OnlyNumber(linha);
    ASSERT_EQ(d.size(), 47u);
    // The last digit of a field covers that field alone: nine digits here, ten in the next two.
    EXPECT_EQ(d[9] - u'0', teste::DigitoCampoFebraban(d.substr(0, 9)));
    EXPECT_EQ(d[20] - u'0', teste::DigitoCampoFebraban(d.substr(10, 10)));
    EXPECT_EQ(d[31] - u'0', teste::DigitoCampoFebraban(d.substr(21, 10)));
    // The line carries the whole barcode; amount and due date read back from it.
    EXPECT_EQ(d.substr(0, 4) + d.substr(32, 1) + d.substr(33, 14) + d.substr(4, 5) + d.substr(10, 10) +
                  d.substr(21, 10),
              codigo);
    // Turns the value times 10000 into cents, rounding half up: (2505000 + 50) / 100 = 25050. The
    // default -1 equals no amount in the table, so an unreadable field fails.
    EXPECT_EQ(StrToInt64Def(d.substr(37, 10), -1), (c.valor + 50) / 100);
    EXPECT_EQ(DataDoFator(static_cast<int>(StrToInt64Def(d.substr(33, 4), 0))), StrToDate(FromUtf8(c.vencimento)));
  }
}

TEST_F(CaixaExports, AWalletOtherThanRgOrSrIsRefusedWhereverTheTitleIsUsed) {
  Host::Titulo t;
  t.Carteira = "CS";
  // Refused when the title is added, in both families (the barcode, the title's data and every
  // remittance would refuse it), and the list stays as it was.
  for (const char* layout : {"CNAB240", "CNAB400"}) {
    opcoes.LayoutRemessa = layout;
    ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(teste::NovoTituloDireto(t),
              u"Carteira (pCarteira) \"CS\" inválida para o Caixa Economica Federal: as carteiras do banco são RG "
              u"ou SR")
        << layout;
    ::testing::internal::GetCapturedStderr();
    // The fixture starts with an empty list, so index 0 is out of bounds only if the refused title
    // was not kept. Checking in each round also keeps a leftover of the first from reaching the
    // second.
    EXPECT_EQ(Resposta(api::BOL_DadosTitulo(0)), u"List index out of bounds (0)") << layout;
  }
}

// --- Remittance files -------------------------------------------------------------------------

std::u16string Abertura(const char16_t* sequencia, char16_t letra) {
  // Seventeen characters: bank, batch, record type 3, the five-digit sequence, the segment letter,
  // a blank and movement 01, the entry of a title. The sequence runs on through both titles and
  // does not restart at the second.
  return std::u16string(u"104" u"0001" u"3") + sequencia + letra + u" " u"01";
}

// Neither title has a write-off date nor goes to protest: P 224-227 asks the write-off 99 days after
// the due date ("1", "099"), the bank's default, which leaves a late payer time to pay ("2", no
// write-off, is for a title that goes to protest; "1" with no days would write it off at once).
TEST_F(CaixaExports, Cnab240RemittanceWholeFile) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "caixa240.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  DoisTitulos();
  // The argument is the sequence number of the remittance: 000007 in the file header, 00000007 in
  // the batch header.
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"OK");

  const auto l = Linhas(dir_ / "caixa240.rem");
  // Positions 74 to 240 of segment Q, after the payer's name, which is all that differs between
  // the two payers. There is no guarantor, so its type and document go as zeros and its name as
  // blanks.
  const std::u16string pagador = A(u"Rua A 10 ", 40) + A(u"Centro", 15) + u"01310100" + A(u"Sao Paulo", 15) + u"SP" +
                                 u"0" + Zeros(15) + Brancos(40) + Brancos(3) + Brancos(20) + Brancos(8);
  // File header, batch header, P Q R, P Q R S, batch trailer, file trailer; only the SR title has
  // a message, hence the single segment S. The batch trailer counts seven segments plus its own
  // header and trailer, 9, and two titles worth 100,00 + 250,50 = 350,50. The file trailer counts
  // one batch and all 11 records.
  const std::vector<std::u16string> esperado = {
      u"104" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" + Zeros(20) + u"01234" u"5" u"1234560" + Zeros(6) +
          u"0" + A(u"Empresa Teste Ltda", 30) + A(u"CAIXA ECONOMICA FEDERAL", 30) + Brancos(10) + u"1" +
          u"15032024" u"102030" u"000007" u"050" u"00000" + Brancos(20) + A(u"REMESSA-PRODUCAO", 20) + Brancos(4) +
          Brancos(25),
      u"104" u"0001" u"1" u"R" u"01" u"00" u"030" u" " u"2" u"011222333000181" u"1234560" + Zeros(13) +
          u"01234" u"5" u"123456" + Zeros(7) + u"0" + A(u"Empresa Teste Ltda", 30) + Brancos(40) + Brancos(40) +
          u"00000007" u"15032024" + Zeros(8) + Brancos(33),
      Abertura(u"00001", u'P') + u"01234" u"5" u"1234560" + Zeros(10) + u"14" u"000000000000001" u"1" u"1" u"2" u"20" +
          A(u"NF-1", 11) + Brancos(4) + u"10032024" u"000000000010000" u"00000" u"0" u"02" u"N" u"01032024" + u"3" +
          Zeros(8) + Zeros(15) + u"0" + Zeros(8) + Zeros(15) + Zeros(15) + Zeros(15) + A(u"NF-1", 25) +
          u"3" u"00" u"1" u"099" u"09" + Zeros(10) + u" ",
      Abertura(u"00002", u'Q') + u"1" u"000011144477735" + A(u"Pagador Teste", 40) + pagador,
      Abertura(u"00003", u'R') + u"0" + Zeros(23) + u"0" + Zeros(23) + u"0" + Zeros(8) + Zeros(15) + Brancos(10) +
          Brancos(80) + Brancos(50) + Brancos(11),
      Abertura(u"00004", u'P') + u"01234" u"5" u"1234560" + Zeros(10) + u"24" u"000000000000002" u"1" u"1" u"2" u"20" +
          A(u"NF-2", 11) + Brancos(4) + u"20032024" u"000000000025050" u"00000" u"0" u"12" u"A" u"01032024" +
          u"1" u"21032024" u"000000000000015" + u"0" + Zeros(8) + Zeros(15) + Zeros(15) + Zeros(15) +
          A(u"NF-2", 25) + u"3" u"00" u"1" u"099" u"09" + Zeros(10) + u" ",
      Abertura(u"00005", u'Q') + u"1" u"000011144477735" + A(u"Joao Souza", 40) + pagador,
      Abertura(u"00006", u'R') + u"0" + Zeros(23) + u"0" + Zeros(23) + u"2" u"21032024" u"000000000000200" +
          Brancos(10) + Brancos(80) + Brancos(50) + Brancos(11),
      Abertura(u"00007", u'S') + u"2" u"00" + A(u"Linha 1", 140) + u"00" + Brancos(78),
      u"104" u"0001" u"5" + Brancos(9) + u"000009" u"000002" u"00000000000035050" + Zeros(6) + Zeros(17) +
          Zeros(6) + Zeros(17) + Brancos(31) + Brancos(117),
      u"104" u"9999" u"9" + Brancos(9) + u"000001" u"000011" + Brancos(6) + Brancos(205),
  };
  // Fatal, because the loop uses one index for both lists; a record too many or too few stops the
  // test here.
  ASSERT_EQ(l.size(), esperado.size());
  for (size_t i = 0; i < l.size(); ++i) {
    // Length is checked apart from content, so a field of the wrong width can be told from a wrong
    // value. The index printed names the record.
    EXPECT_EQ(l[i].size(), 240u) << i;
    EXPECT_EQ(l[i], esperado[i]) << i;
  }
}

TEST_F(CaixaExports, Cnab400RemittanceWholeFile) {
  // LayoutRemessa is left at the host's default, which gives CNAB 400.
  opcoes.NomeArqRemessa = "caixa400.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  DoisTitulos();
  // The 5 comes out as 00005 in the header, just before its record number.
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(5)), u"OK");

  const auto l = Linhas(dir_ / "caixa400.rem");
  // Document type 02 and the CNPJ, positions 2 to 17 of the title and message records.
  const std::u16string cedente = u"02" u"11222333000181";
  // Text is in upper case in this family. The address keeps its comma, which CNAB 240 drops, and
  // the district has 12 positions instead of 15.
  const std::u16string pagador =
      A(u"RUA A, 10", 40) + A(u"CENTRO", 12) + u"01310100" + A(u"SAO PAULO", 15) + u"SP";
  // Header, first title, second title with its message record right behind it, trailer; the last
  // six digits number them 000001 to 000005. The fine is an amount here and not a rate: 2 per cent
  // of 250,50 is 5,01, written 0000000501. Species codes differ between the families too: NP is 02
  // here and 12 in CNAB 240.
  const std::vector<std::u16string> esperado = {
      u"01REMESSA01" + A(u"COBRANCA", 15) + u"1234" + A(u"123456", 7) + Brancos(9) + A(u"EMPRESA TESTE LTDA", 30) +
          u"104" + A(u"C ECON FEDERAL", 15) + u"150324" + Brancos(3) + Brancos(286) + u"00005" u"000001",
      u"1" + cedente + u"1234" u"123456" u"20" u"00" + Brancos(25) + u"14" u"000000000000001" + Brancos(4) +
          u"000000" u"0" + Brancos(22) + u"01" u"01" + A(u"NF-1", 10) + u"100324" u"0000000010000" u"104" u"00000" +
          u"01" u"N" u"010324" u"02" u"00" + Zeros(13) + u"000000" + Zeros(13) + Zeros(13) + Zeros(13) + u"01" +
          u"00011144477735" + A(u"PAGADOR TESTE", 40) + pagador + u"000000" u"0000000000" + Brancos(22) +
          u"00" u"99" u"1" u"000002",
      u"1" + cedente + u"1234" u"123456" u"20" u"00" + Brancos(25) + u"24" u"000000000000002" + Brancos(4) +
          u"210324" u"0" + Brancos(22) + u"01" u"01" + A(u"NF-2", 10) + u"200324" u"0000000025050" u"104" u"00000" +
          u"02" u"A" u"010324" u"02" u"00" u"0000000000015" u"000000" + Zeros(13) + Zeros(13) + Zeros(13) + u"01" +
          u"00011144477735" + A(u"JOAO SOUZA", 40) + pagador + u"210324" u"0000000501" + Brancos(22) +
          u"00" u"99" u"1" u"000003",
      u"2" + cedente + u"1234" + A(u"123456", 7) + Brancos(3) + Brancos(25) + u"24" u"000000000000002" + Brancos(33) +
          u"01" u"01" + Brancos(29) + u"104" + A(u"LINHA 1", 40) + Brancos(200) + Brancos(12) + u"000004",
      u"9" + Brancos(393) + u"000005",
  };
  ASSERT_EQ(l.size(), esperado.size());
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].size(), 400u) << i;
    EXPECT_EQ(l[i], esperado[i]) << i;
  }
}

// --- Return files -------------------------------------------------------------------------------

TEST_F(CaixaExports, Cnab240ReturnThroughTheExport) {
  // Em writes a text at a position counted from 1. A segment T opens a title and the U behind it
  // adds the payment; the last T has no U and still counts as a title, so three segments give two.
  // The options are at the default that writes CNAB 400, yet this file is read: the reader does
  // not go by LayoutRemessa.
  const fs::path arquivo = Grava(
      "ret240.ret",
      {Linha(240).Em(1, u"10400000").Em(18, u"2").Em(19, u"11222333000181").Em(53, u"01234").Em(59, u"123456")
           .Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2").Em(158, u"000042").Em(164, u"050"),
       Linha(240).Em(1, u"10400011R01").Em(18, u"2").Em(19, u"011222333000181").Em(192, u"20032024"),
       Linha(240).Em(1, u"10400013").Em(9, u"00001T").Em(16, u"06").Em(40, u"24").Em(42, u"000000000000042")
           .Em(59, u"NF-42").Em(74, u"10042024").Em(82, u"000000000123456").Em(133, u"1")
           .Em(149, u"MARIA DA SILVA").Em(199, u"000000000000275").Em(214, u"03"),
       Linha(240).Em(1, u"10400013").Em(9, u"00002U").Em(16, u"06").Em(33, u"000000000000202")
           .Em(78, u"000000000123275").Em(93, u"000000000123000").Em(138, u"12042024").Em(146, u"13042024"),
       Linha(240).Em(1, u"10400013").Em(9, u"00003T").Em(16, u"02").Em(40, u"14").Em(42, u"000000000000043")
           .Em(59, u"NF-43").Em(74, u"11042024").Em(82, u"000000000000100").Em(149, u"JOAO SOUZA"),
       Linha(240).Em(1, u"10400015"), Linha(240).Em(1, u"10499999")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // In the order of the answer; 5 and 6 are left empty here and skipped by the loop. 14 is the 202
  // at position 33 of segment U and 17 the 275 at position 199 of segment T, both in cents. The
  // printed number, 8, is the plain 15 digits, without the modality and check digit that a title
  // added by the host shows.
  const std::u16string esperado[] = {u"OK",
                                     u"000000000000042",
                                     u"NF-42",
                                     u"1234,56",
                                     // What the payer paid (78-92), not the net amount credited (93-107).
                                     u"1232,75",
                                     u"",
                                     u"",
                                     u"1234/123456-0",
                                     u"000000000000042",
                                     u"SR",
                                     u"toRetornoLiquidado",
                                     u"06-Liquidação",
                                     u"06",
                                     PadRight(u"MARIA DA SILVA", 40),
                                     u"2,02",
                                     u"13/04/2024",
                                     u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // A title read back has its own barcode, of its wallet and number.
  EXPECT_EQ(pago[5].substr(19), u"1234560000200040000000424");
  // Bank 104, currency 9 and the first digit of the free field, the 1 that opens the beneficiary
  // code.
  EXPECT_EQ(LerCampo(pago[6], 1, 5), u"10491");

  const auto confirmado = Dados(1);
  EXPECT_EQ(confirmado[1], u"000000000000043");
  // The wallet comes from the modality at position 40: 14 gives RG here, as 24 gave SR for the
  // first title.
  EXPECT_EQ(confirmado[9], u"RG");
  EXPECT_EQ(confirmado[10], u"toRetornoRegistroConfirmado");
  EXPECT_EQ(confirmado[11], u"02-Entrada Confirmada");
  EXPECT_EQ(confirmado[13], PadRight(u"JOAO SOUZA", 40));
}

// The settlements of the bank's manual other than 06: 17 (after the write-off) and 46 (on-line)
// are each described, and each answers what the payer paid and the credit date.
TEST_F(CaixaExports, Cnab240SettlementsAfterTheWriteOffAndOnLine) {
  // A vector, so that the loop can add a pair of segments for each settlement code between the
  // headers and the trailers.
  std::vector<std::u16string> linhas = {
      Linha(240).Em(1, u"10400000").Em(18, u"2").Em(19, u"11222333000181").Em(53, u"01234").Em(59, u"123456")
          .Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2").Em(158, u"000042").Em(164, u"050"),
      Linha(240).Em(1, u"10400011R01").Em(18, u"2").Em(19, u"011222333000181").Em(192, u"20032024")};
  int registro = 1;
  for (const char16_t* codigo : {u"17", u"46"}) {
    // registro numbers the segments through both rounds: 00001T, 00002U, 00003T, 00004U.
    linhas.push_back(Linha(240).Em(1, u"10400013").Em(9, IntToStrZero(registro++, 5) + u"T").Em(16, codigo)
                         .Em(40, u"24").Em(42, u"000000000000042").Em(59, u"NF-42").Em(74, u"10042024")
                         .Em(82, u"000000000123456"));
    // The amount paid at 78 is 1234,56 and the net credit at 93 is 1230,00, so taking the wrong
    // field fails the check below.
    linhas.push_back(Linha(240).Em(1, u"10400013").Em(9, IntToStrZero(registro++, 5) + u"U").Em(16, codigo)
                         .Em(78, u"000000000123456").Em(93, u"000000000123000").Em(138, u"12042024")
                         .Em(146, u"13042024"));
  }
  linhas.push_back(Linha(240).Em(1, u"10400015"));
  linhas.push_back(Linha(240).Em(1, u"10499999"));
  // Both pairs carry the same nosso número, yet two titles are counted: equal numbers are not
  // merged.
  ASSERT_EQ(LerRetorno(Grava("liquidacoes.ret", linhas)), u"OK|2");
  // Each text starts with its code, so its first two characters also serve as the expected code
  // field.
  const std::u16string texto[] = {u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado",
                                  u"46-Liquidação On-line"};
  for (int i = 0; i < 2; ++i) {
    const auto d = Dados(i);
    EXPECT_EQ(d[11], texto[i]);
    EXPECT_EQ(d[12], texto[i].substr(0, 2));
    EXPECT_EQ(d[4], u"1234,56");
    EXPECT_EQ(d[15], u"13/04/2024");
  }
}

std::u16string Detalhe400(const char16_t* tipo, const char16_t* modalidade, const char16_t* nossoNumero,
                          const char16_t* ocorrencia, const char16_t* motivo, const char16_t* valor,
                          const char16_t* seq) {
  // valor goes to 153, the title's amount, and to 254, the amount paid, so fields 3 and 4 of the
  // answer agree. SEU-1 at 32 and NF-1 at 117 differ, which shows that the document number is read
  // from 117.
  return Linha(400).Em(1, tipo).Em(2, u"02").Em(4, u"11222333000181").Em(18, u"1234123456").Em(32, u"SEU-1")
      .Em(57, modalidade).Em(59, nossoNumero).Em(80, motivo).Em(109, ocorrencia).Em(111, u"120424")
      .Em(117, u"NF-1").Em(147, u"100424").Em(153, valor).Em(254, valor).Em(294, u"130424").Em(395, seq);
}

// Shared by two tests; Grava's vector parameter is built from it at each call. The details have
// record types 1 and 7, and both must be read as titles.
const std::initializer_list<std::u16string> kRetorno400 = {
    Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"1234").Em(31, u"123456").Em(47, u"EMPRESA TESTE LTDA")
        .Em(77, u"104C ECON FEDERAL").Em(95, u"200324").Em(390, u"00042").Em(395, u"000001"),
    Detalhe400(u"1", u"24", u"000000000000042", u"21", u"  ", u"0000000123456", u"000002"),
    Detalhe400(u"7", u"14", u"000000000000043", u"99", u"25", u"0000000000100", u"000003"),
    Linha(400).Em(1, u"9").Em(395, u"000004"),
};

TEST_F(CaixaExports, Cnab400ReturnThroughTheExport) {
  ASSERT_EQ(LerRetorno(Grava("ret400.ret", kRetorno400)), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[1], u"000000000000042");
  EXPECT_EQ(pago[2], u"NF-1");
  EXPECT_EQ(pago[3], u"1234,56");
  EXPECT_EQ(pago[4], u"1234,56");
  EXPECT_EQ(pago[9], u"SR");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"21-Liquidação");
  EXPECT_EQ(pago[12], u"21");
  EXPECT_EQ(pago[15], u"13/04/2024");

  const auto recusado = Dados(1);
  EXPECT_EQ(recusado[1], u"000000000000043");
  EXPECT_EQ(recusado[9], u"RG");
  // For the rejection this field answers 0 and not the name of an occurrence; the description and
  // the code tell what happened.
  EXPECT_EQ(recusado[10], u"0");
  EXPECT_EQ(recusado[11], u"99-Rejeição do Título");
  EXPECT_EQ(recusado[12], u"99");
}

// A file of this bank read while another bank is selected switches the layout when the host
// lets the file tell the beneficiary; otherwise it is refused.
TEST_F(CaixaExports, AReturnFileOfThisBankUnderAnotherBank) {
  // Overrides the bank selected by the fixture's constructor; the next fixture selects Caixa
  // again.
  ASSERT_EQ(teste::DefineBancoDireto("cobBradesco"), u"OK");
  const fs::path arquivo = Grava("ret400.ret", kRetorno400);
  // LeCedenteRetorno still has its default here, and with it a file of bank 104 is not accepted
  // under another bank.
  EXPECT_EQ(LerRetorno(arquivo), u"Arquivo de retorno de banco diferente do Cedente");

  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");
  const auto pago = Dados(0);
  EXPECT_EQ(pago[5].substr(0, 3), u"104");
  EXPECT_EQ(pago[7], u"1234/123456-0");
  EXPECT_EQ(pago[11], u"21-Liquidação");
  // The layout stays selected.
  EXPECT_EQ(LerRetorno(arquivo), u"OK|2");
  EXPECT_EQ(Dados(1)[11], u"99-Rejeição do Título");
}

}  // namespace
}  // namespace tavro::teste_caixa
