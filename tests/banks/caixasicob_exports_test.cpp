// Caixa SICOB through the exported functions: barcodes and digitable lines read the FEBRABAN way,
// remittance files of both families written by BOL_GerarRemessa and compared whole, line by
// line, and return files of both families read by BOL_LerRetorno and checked through
// BOL_DadosTitulo.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "banks/caixasicob_ambiente.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_sicob {
namespace {

namespace fs = std::filesystem;
using teste::Campos;
using teste::Host;
using teste::Resposta;

// Plays the host of the exports: a test fills the structs of bank options, beneficiary and titles,
// sends them, and then reads back either an answer split into fields or a file in its own
// directory. The structs are only local copies, so a change to `opcoes` or `beneficiario` counts
// only after the matching Define call is made again. Titles and settings live behind the exports
// rather than in the fixture, so the list is emptied on the way in and on the way out. The
// remittance tests compare whole lines, while the return tests write a synthetic file, have it
// read and query the resulting titles by index.
class SicobExports : public ::testing::Test {
 protected:
  SicobExports() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep apart the files of tests that run at the same time in
    // several processes; remove_all then clears what an interrupted run with the same id may have
    // left.
    dir_ = fs::temp_directory_path() / ("tavro_sicob_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // EXPECT and not ASSERT in this body: a fatal assertion returns from the function with a void
    // expression, which a constructor does not allow.
    EXPECT_EQ(teste::DefineBancoDireto("cobCaixaSicob"), u"OK");
    EXPECT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    beneficiario.CodigoCedente = "87000012345";
    EXPECT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    EXPECT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  }
  ~SicobExports() override {
    api::BOL_LimparBoletos();
    fs::remove_all(dir_);
  }

  // Two titles through the export: wallet "CS" with nothing optional; wallet "SR" with interest,
  // fine and discount, protest after ten days, acceptance, a company payer and a message.
  void DoisTitulos() {
    // Everything not set here keeps the defaults of Host::Titulo, which the expected remittance
    // lines show: document NF-1, due 10 March 2024, 100.00, payer "Pagador Teste".
    Host::Titulo cs;
    cs.Carteira = "CS";
    cs.NossoNumero = "12345";
    ASSERT_EQ(teste::NovoTituloDireto(cs), u"OK");
    Host::Titulo sr;
    sr.Carteira = "SR";
    sr.NossoNumero = "2";
    sr.NumeroDocumento = "NF-2";
    sr.Vencimento = "20/03/2024";
    // Amounts and percentages go in times 10000: 2505000 is 250.50, the interest of 1500 is 0.15,
    // the fine of 20000 is 2 percent and the discount of 10000 is 1.00. The files carry cents, so
    // the same title shows there as 25050, 15 and 100.
    sr.ValorDocumento = 2505000;
    sr.SacadoNome = "Joao Souza";
    sr.SacadoCNPJCPF = "11.222.333/0001-81";
    sr.TipoPessoa = "pJuridica";
    sr.SacadoCEP = "70000-100";
    sr.EspecieDoc = "NP";
    sr.Aceite = "atSim";
    sr.ValorMoraJuros = 1500;
    // 30/12/1899 is day zero of the date type, so it stands for no date given. Interest and fine
    // then start on the day after the due date: due on 20 March, the remittance lines expect 21
    // March.
    sr.DataMoraJuros = "30/12/1899";
    sr.PercentualMulta = 20000;
    sr.DataMulta = "30/12/1899";
    sr.ValorDesconto = 10000;
    sr.DataDesconto = "15/03/2024";
    // Protest is given as a date but written as days after the due date: 20 to 30 March makes the
    // "10" in both remittance families.
    sr.DataProtesto = "30/03/2024";
    sr.Instrucao1 = "06";
    sr.Mensagem = "Linha 1";
    ASSERT_EQ(teste::NovoTituloDireto(sr), u"OK");
  }

  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  // Writes the text in the ANSI code page with CR LF after each line, in binary mode so that no
  // line end is translated. The stream closes when the function returns, so the file is complete
  // before a caller has it read.
  fs::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const fs::path arquivo = dir_ / nome;
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  // Export calls that fail show a message box; its text goes to the standard error here.
  template <class F>
  static std::u16string Silencioso(F&& chamada) {
    ::testing::internal::CaptureStderr();
    // The answer is taken while the capture is still open; ending the capture afterwards discards
    // the text, so a test sees a refusal only through the returned string.
    const std::u16string resposta = chamada();
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  // Gives "OK|" and the number of titles read, or the refusal message. It runs silenced because
  // one caller expects a refusal.
  std::u16string LerRetorno(const fs::path& arquivo) {
    return Silencioso([&] { return Resposta(api::BOL_LerRetorno(arquivo.string().c_str())); });
  }

  // The index counts from 0 in the order of the titles in the file. The answer has 18 fields, of
  // which the first is the status and 5 and 6 are the barcode and the digitable line.
  static std::vector<std::u16string> Dados(int i) { return Campos(Resposta(api::BOL_DadosTitulo(i))); }

  static void ConfereLinhas(const std::vector<std::u16string>& l, const std::vector<std::u16string>& esperado,
                            size_t largura) {
    // A different number of lines stops here, before the loop could index past the shorter list. A
    // fatal assertion leaves only this helper, not the test that called it.
    ASSERT_EQ(l.size(), esperado.size());
    for (size_t i = 0; i < l.size(); ++i) {
      // The width is checked apart from the text, so that an expected line typed with a wrong
      // width fails too, even when the file has the same mistake.
      EXPECT_EQ(l[i].size(), largura) << i;
      EXPECT_EQ(l[i], esperado[i]) << i;
    }
  }

  // These two are built before the constructor body runs and destroyed after the destructor body,
  // so every export call of a test sees Brazilian formats and the clock at 15 March 2024 10:20:30,
  // the date and time the file headers expect.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------------

TEST_F(SicobExports, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  using namespace std::chrono;
  // The last two due dates sit on either side of the FEBRABAN due-date factor's restart: 21
  // February 2025 has factor 9999 and 22 February 2025 goes back to 1000. The values run from 1.23
  // to 99,999,999.99, the largest that fits the ten digits of the barcode.
  const struct {
    const char* carteira;
    const char* convenio;
    const char* tipoCarteira;
    const char* vencimento;
    year_month_day data;
    int64_t valor;  // x10000
    const char16_t* campoLivre;
    const char16_t* impresso;
  } casos[] = {
      // The worked example of the free field, and the forms of the other wallets. The electronic
      // form of operation 870 needs a wallet kind the export does not take.
      {"CS", "", "tctSimples", "10/03/2024", 2024y / March / 10, 1000000, u"0000012345" u"1234" u"87000012345",
       u"0000012345-5"},
      {"SR", "", "tctSimples", "10/03/2024", 2024y / March / 10, 1000000, u"8200012345" u"1234" u"87000012345",
       u"8200012345-0"},
      {"CR", "", "tctSimples", "21/02/2025", 2025y / February / 21, 12300, u"9000012345" u"1234" u"87000012345",
       u"9000012345-0"},
      {"SR", "", "tctRegistrada", "22/02/2025", 2025y / February / 22, 999999999900,
       u"8200012345" u"1234" u"87000012345", u"8200012345-0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.carteira) + " " + c.convenio);
    beneficiario.Convenio = c.convenio;
    beneficiario.TipoCarteira = c.tipoCarteira;
    // The beneficiary is sent again for each row, since the agreement and wallet kind of the row
    // reach the component only this way.
    ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = "12345";
    t.Vencimento = c.vencimento;
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
    // Titles pile up in the list from row to row, so the last one is read rather than a fixed
    // index.
    const auto campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    // The helper returns the free field, 25 digits: number (10), agency (4) and beneficiary code
    // (11). The value is rounded from ten-thousandths to cents, as in (1000000 + 50) / 100 =
    // 10000.
    EXPECT_EQ(teste::ConfereBoletoFebraban(campos[5], campos[6], u"104", (c.valor + 50) / 100, c.data),
              c.campoLivre);
    // The final 2 is the check digit over agency and code, 123487000012345: weights 2 to 9 from
    // the right give 163, the remainder by 11 is 9, and 11 - 9 = 2.
    EXPECT_EQ(campos[7], u"1234.870.00012345-2");
    // The printed digit uses weights 9 down to 2 from the right: 0000012345 sums to 115, remainder
    // 5. For 8200012345 the sum is 197, remainder 10, which is printed as 0.
    EXPECT_EQ(campos[8], c.impresso);
    EXPECT_EQ(campos[9], FromUtf8(c.carteira));
  }
}

// --- Remittance files ---------------------------------------------------------------------------------

std::u16string Abertura(const char16_t* sequencia, char16_t letra) {
  // Columns 1 to 17 of a detail segment: bank, lot, record type 3, five-digit sequence, segment
  // letter, a blank and the movement code 01. The sequence runs on through both titles, from 00001
  // to 00006, without restarting.
  return std::u16string(u"104" u"0001" u"3") + sequencia + letra + u" " u"01";
}

// The trailers prove the counting: the lot has 8 records (its header, six segments, its own
// trailer) and 2 titles worth 100.00 + 250.50 = 350.50, and the file has 10 records with its
// header and trailer. The 7 passed to the export returns in both headers.
TEST_F(SicobExports, Cnab240RemittanceWholeFile) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "sicob240.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  DoisTitulos();
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"OK");

  // The 70 columns that the file header and the lot header share. They start one column later in
  // the lot header, whose registration number has 15 digits instead of 14.
  const std::u16string beneficiario = u"1234" u"87000012345" u"2" + Brancos(4) + u"01234" u"5" u"000000012345" +
                                      u"5" u"8" + A(u"Empresa Teste Ltda", 30);
  const std::u16string conta = u"01234" u"5" u"000000012345" u"5" u"1" + Brancos(9);
  // Without a guarantor the guarantor's kind is still that of a person.
  const std::u16string endereco = A(u"Rua A 10 ", 40) + A(u"Centro", 15);
  // The end of segment Q from the payer's state onwards, 89 columns, the same for both titles.
  const std::u16string semAvalista = u"SP" u"1" + Zeros(15) + Brancos(40) + Brancos(31);
  ConfereLinhas(
      Linhas(dir_ / "sicob240.rem"),
      {
          u"104" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" + beneficiario +
              A(u"CAIXA ECONOMICA FEDERAL", 40) + u"1" u"15032024" u"102030" u"000007" u"030" u"00000" + Brancos(20) +
              A(u"REMESSA-PRODUCAO", 20) + Brancos(29),
          u"104" u"0001" u"1" u"R" u"01" u"00" u"020" u" " u"2" u"011222333000181" + beneficiario + Brancos(80) +
              u"00000007" u"15032024" u"00000000" + Brancos(33),
          Abertura(u"00001", u'P') + conta + u"00000123455" u"1" u"1" u"2" u"22" + A(u"NF-1", 11) + Brancos(4) +
              u"10032024" u"000000000010000" u"00000" u"0" u"02" u"N" u"01032024" + u"0" + Zeros(8) + Zeros(15) +
              u"0" + Zeros(8) + Zeros(15) + Zeros(15) + Zeros(15) + A(u"NF-1", 25) + u"3" u"00" u"1" u"099" u"09" +
              Brancos(11),
          Abertura(u"00002", u'Q') + u"1" u"000011144477735" + A(u"Pagador Teste", 40) + endereco + u"01310100" +
              A(u"Sao Paulo", 15) + semAvalista,
          Abertura(u"00003", u'R') + Brancos(48) + u"0" + Zeros(8) + Zeros(15) + Brancos(151),
          Abertura(u"00004", u'P') + conta + u"82000000021" u"1" u"1" u"2" u"22" + A(u"NF-2", 11) + Brancos(4) +
              u"20032024" u"000000000025050" u"00000" u"0" u"12" u"A" u"01032024" + u"1" u"21032024" +
              u"000000000000015" + u"1" u"15032024" u"000000000000100" + Zeros(15) + Zeros(15) + A(u"NF-2", 25) +
              u"1" u"10" u"2" u"000" u"09" + Brancos(11),
          Abertura(u"00005", u'Q') + u"2" u"011222333000181" + A(u"Joao Souza", 40) + endereco + u"70000100" +
              A(u"Sao Paulo", 15) + semAvalista,
          Abertura(u"00006", u'R') + Brancos(48) + u"2" u"21032024" u"000000000000200" + Brancos(151),
          u"104" u"0001" u"5" + Brancos(9) + u"000008" + u"000002" u"00000000000035050" + Brancos(23) + Zeros(6) + Zeros(17) +
              Brancos(148),
          u"104" u"9999" u"9" + Brancos(9) + u"000001" u"000010" + Brancos(211),
      },
      240);
}

// No family is chosen here, so the default of the options gives CNAB 400. Text is in capitals, the
// address has a comma, and each line ends in its own number counted from the header. The fine goes
// as an amount, not a percentage: 2 percent of 250.50 is 5.01, written 0000000501.
TEST_F(SicobExports, Cnab400RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "sicob400.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  DoisTitulos();
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(5)), u"OK");

  // Columns 2 to 62 of a detail, the same for both titles; the title's number follows at column
  // 63.
  const std::u16string cedente = u"02" u"11222333000181" u"1234870000123452" + Brancos(2) + u"00" + Brancos(25);
  const std::u16string endereco = A(u"RUA A, 10", 40) + A(u"CENTRO", 12);
  ConfereLinhas(
      Linhas(dir_ / "sicob400.rem"),
      {
          u"01REMESSA01" + A(u"COBRANCA", 15) + u"1234870000123452" + Brancos(4) + A(u"EMPRESA TESTE LTDA", 30) +
              u"104" + A(u"C ECON FEDERAL", 15) + u"150324" + Brancos(289) + u"00005" u"000001",
          // Wallet "CS": the number the boleto and the CNAB 240 carry; no protest: instruction 07.
          u"1" + cedente + u"0000012345" u"5" + Brancos(3) + Brancos(30) + u"11" u"01" + A(u"NF-1", 10) +
              u"100324" u"0000000010000" u"104" u"00000" u"01" u"N" u"010324" u"07" u"00" + Zeros(13) + u"000000" +
              Zeros(13) + Zeros(13) + Zeros(13) + u"01" u"00011144477735" + A(u"PAGADOR TESTE", 40) + endereco +
              u"01310100" + A(u"SAO PAULO", 15) + u"SP" u"000000" u"0000000000" + A(u"PAGADOR TESTE", 22) +
              u"00" u"00" u"1" u"000002",
          u"1" + cedente + u"8200000002" u"1" + Brancos(3) + A(u"LINHA 1", 30) + u"14" u"01" + A(u"NF-2", 10) +
              u"200324" u"0000000025050" u"104" u"00000" u"02" u"A" u"010324" u"06" u"00" u"0000000000015" u"150324" +
              u"0000000000100" + Zeros(13) + Zeros(13) + u"02" u"11222333000181" + A(u"JOAO SOUZA", 40) + endereco +
              u"70000100" + A(u"SAO PAULO", 15) + u"SP" u"210324" u"0000000501" + A(u"JOAO SOUZA", 22) +
              u"00" u"10" u"1" u"000003",
          u"9" + Brancos(393) + u"000004",
      },
      400);
}

// A protest the CNAB 240 record does not take is refused by BOL_NovoTitulo with the record's words
// once that family is chosen; a title added while CNAB 400 was, which takes it, is refused by the
// CNAB 240 remittance, which leaves no file.
TEST_F(SicobExports, ARefusedRemittanceLeavesNoFile) {
  const std::u16string recusa =
      u"Protesto (100 dias corridos): o registro do Caixa Economica Federal só recebe protesto do 2º ao 5º dia "
      u"útil, ou de 6 a 90 dias corridos";
  Host::Titulo tarde;
  tarde.Carteira = "CS";
  // 100 days after the default due date of 10 March 2024, beyond the 90 that the CNAB 240 record
  // takes.
  tarde.DataProtesto = "18/06/2024";
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  // Two valid titles come first, so the missing file at the end shows that one refused title stops
  // the whole remittance, not just its own lines.
  DoisTitulos();
  EXPECT_EQ(Silencioso([&] { return teste::NovoTituloDireto(tarde); }), recusa);
  opcoes.LayoutRemessa = "CNAB400";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(tarde), u"OK");
  // Going back to CNAB 240 answers OK although the list now holds a title that family refuses:
  // changing the option does not check the titles again, generating the remittance does.
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  EXPECT_EQ(Silencioso([] { return Resposta(api::BOL_GerarRemessa(1)); }), recusa);
  EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));
}

// --- Return files ---------------------------------------------------------------------------------------

TEST_F(SicobExports, Cnab240ReturnThroughTheExport) {
  // Four titles for four T segments: the U that comes before the first T has nothing to belong to
  // and adds none.
  ASSERT_EQ(LerRetorno(Grava("ret240.ret", Retorno240())), u"OK|4");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Entries 5 and 6 only keep the positions aligned; the loop skips them and they are checked
  // below. Field 15 is the date at column 146 of segment U, not its neighbours of 21 and 23 March,
  // and field 17 is the tariff of segment T, 350 cents.
  const std::u16string esperado[] = {u"OK",
                                     u"8200000002",
                                     u"NF-2",
                                     u"250,5",
                                     u"252,15",
                                     u"",
                                     u"",
                                     u"1234.870.00012345-2",
                                     u"8200000002",
                                     u"",
                                     u"toRetornoLiquidado",
                                     u"06-Liquidação",
                                     u"06",
                                     u"",
                                     u"1",
                                     u"22/03/2024",
                                     u"30/12/1899",
                                     u"3,5"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // The file names no wallet: the title's number, in the form of wallet "SR", makes no barcode.
  EXPECT_EQ(pago[5], u"");
  EXPECT_EQ(pago[6], u"");
  // The free field starts at index 19 of the barcode. The file gave this title the number
  // 0000012345, yet the barcode opens with 9000012345, the form that wallet "CR" has in the
  // barcode test.
  EXPECT_EQ(Dados(1)[5].substr(19, 10), u"9000012345");

  EXPECT_EQ(Dados(1)[11], u"02-Entrada Confirmada");
  EXPECT_EQ(Dados(1)[10], u"toRetornoRegistroConfirmado");
  EXPECT_EQ(Dados(2)[11], u"03-Entrada Rejeitada");
  const auto desconhecido = Dados(3);
  // An occurrence code the layout does not know gets type "0" and the general description, but the
  // code itself is kept.
  EXPECT_EQ(desconhecido[10], u"0");
  EXPECT_EQ(desconhecido[11], u"99-Outras Ocorrências");
  EXPECT_EQ(desconhecido[12], u"99");
}

TEST_F(SicobExports, Cnab400ReturnThroughTheExport) {
  const fs::path arquivo = Grava("ret400.ret", Retorno400());
  // Five titles for the five details, including the one that starts with 7; the line of type 4 and
  // the trailer add none.
  ASSERT_EQ(LerRetorno(arquivo), u"OK|5");

  const auto baixa = Dados(0);
  ASSERT_EQ(baixa.size(), 18u);
  // The file has 82000000021 at column 63: the last digit is the check digit and is left out of
  // the title's number.
  EXPECT_EQ(baixa[1], u"8200000002");
  EXPECT_EQ(baixa[2], u"NF-2");
  EXPECT_EQ(baixa[3], u"250,5");
  EXPECT_EQ(baixa[4], u"252,15");
  // The beneficiary keeps its own code: the host did not ask for the file's.
  EXPECT_EQ(baixa[7], u"1234.870.00012345-2");
  EXPECT_EQ(baixa[8], u"8200000002");
  // Unlike the CNAB 240 return, this record names the wallet: 14 becomes "SR" and 11 becomes "CS",
  // the same codes the remittance writes.
  EXPECT_EQ(baixa[9], u"SR");
  EXPECT_EQ(baixa[10], u"0");
  // Type "0" does not mean an unknown code here, since the description is the specific one for 02.
  EXPECT_EQ(baixa[11], u"02-Baixa Confirmada");
  EXPECT_EQ(baixa[12], u"02");
  EXPECT_EQ(baixa[14], u"1");
  // Taken from column 294; the 22 March at column 176 of the same record must not show up.
  EXPECT_EQ(baixa[15], u"23/03/2024");
  EXPECT_EQ(baixa[17], u"3,5");
  // The title's own barcode, in the form of its wallet.
  EXPECT_EQ(baixa[5].substr(19), u"8200000002" u"1234" u"87000012345");

  const auto liquidado = Dados(1);
  EXPECT_EQ(liquidado[9], u"CS");
  EXPECT_EQ(liquidado[10], u"toRetornoLiquidado");
  EXPECT_EQ(liquidado[11], u"21-Liquidação");
  // Paid without tariff, and credited all the same.
  EXPECT_EQ(liquidado[15], u"23/03/2024");
  EXPECT_EQ(Dados(4)[11], u"44-Outras Ocorrências");

  // A file of another bank is refused while the host keeps its beneficiary.
  std::vector<std::u16string> outroBanco = Retorno400();
  // Index 76 is column 77, the bank code of the header. Three characters replace three, so the
  // line keeps its 400 columns and only the bank differs.
  outroBanco[0].replace(76, 3, u"237");
  EXPECT_EQ(LerRetorno(Grava("ret237.ret", outroBanco)), u"Arquivo de retorno de banco diferente do Cedente");
}

TEST_F(SicobExports, Cnab400ReturnWithoutTheFlagChangesNoBeneficiaryData) {
  // What the host issues before reading its bank's file...
  Host::Titulo cs;
  cs.Carteira = "CS";
  cs.NossoNumero = "12345";
  cs.Vencimento = "10/03/2024";
  cs.DataMoraJuros = cs.DataMulta = "11/03/2024";
  ASSERT_EQ(teste::NovoTituloDireto(cs), u"OK");
  const auto antes = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(antes.size(), 18u);
  EXPECT_EQ(antes[5].substr(19), u"0000012345" u"1234" u"87000012345");
  EXPECT_EQ(antes[7], u"1234.870.00012345-2");

  // ...it issues after: the file's header names another code and beneficiary name.
  ASSERT_EQ(LerRetorno(Grava("ret400.ret", Retorno400())), u"OK|5");
  // Drops the five titles read from the file, so the title issued again is alone in the list and
  // in the remittance that follows.
  ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(cs), u"OK");
  const auto depois = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(depois.size(), 18u);
  // Barcode, digitable line and printed beneficiary code, the three fields that would move if the
  // header's data had been taken over.
  for (size_t i : {5u, 6u, 7u}) EXPECT_EQ(depois[i], antes[i]) << i;

  // The next remittance names the host's beneficiary, not the file's.
  opcoes.NomeArqRemessa = "depois.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(2)), u"OK");
  const auto l = Linhas(dir_ / "depois.rem");
  ASSERT_FALSE(l.empty());
  // Columns 27 to 76 of the header: 16 of agency and code, 4 blanks and 30 of name. The return
  // file has "EMPRESA DO ARQUIVO LTDA" as the name, so a takeover would show here.
  EXPECT_EQ(l[0].substr(26, 50), u"1234870000123452" + Brancos(4) + A(u"EMPRESA TESTE LTDA", 30));
}

}  // namespace
}  // namespace tavro::teste_sicob
