// Banrisul through the exported functions: barcodes and digitable lines checked against an
// independent FEBRABAN computation, remittance files of both families written by
// BOL_GerarRemessa and compared line by line, and return files of both families read by
// BOL_LerRetorno and read back with BOL_DadosTitulo.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "api/library.h"
#include "banks/banrisul_ambiente.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "support/febraban_boleto.h"
#include "support/host.h"
#include "util/numbers.h"

namespace tavro::teste_banrisul {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using teste::Campos;
using teste::ConfereBoletoFebraban;
using teste::DigitoGeralFebraban;
using teste::Host;

// Turns the pointer an export returns into a string the test owns, so that it can be compared by
// content and kept across later calls.
std::u16string Texto(const char16_t* r) { return teste::Resposta(r); }

// Gives each test its own directory and a component cleared of earlier titles. Tests change the
// beneficiario and opcoes structures and then send them whole; nothing changed in them reaches the
// component before that.
class ExportsBanrisul : public ::testing::Test {
 protected:
  ExportsBanrisul() {
    // The test's name keeps the directories of different tests apart, so a file one test writes is
    // not seen by another.
    dir_ = fs::temp_directory_path() /
           ("tavro_banrisul_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Comes before the creation, to drop what an interrupted run may have left. An old file would
    // spoil the check that a refused remittance writes none.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The component lives as long as the process: a fresh layout object for every test.
    EXPECT_EQ(teste::DefineBancoDireto("cobNenhum"), u"OK");
    EXPECT_EQ(teste::DefineBancoDireto("cobBanrisul"), u"OK");
    // The titles live in the process-wide component, so those of an earlier test would otherwise
    // enter this test's remittance and shift its lines and totals.
    EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    // These values come back in the expected lines: the agreement 7654321 is padded to
    // "0000007654321" in the CNAB 240 headers, and the nine digits of the beneficiary code follow
    // the agency in CNAB 400. A change here must be carried into those lines.
    beneficiario.Agencia = "0100";
    beneficiario.CodigoCedente = "123456789";
    beneficiario.Convenio = "7654321";
    EXPECT_EQ(Cedente(), u"OK");
    // Both directions use the temporary directory. Tests then set only the file name, and the
    // remittance is looked for under dir_.
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    EXPECT_EQ(Opcoes(), u"OK");
  }
  ~ExportsBanrisul() override {
    api::BOL_LimparBoletos();
    fs::remove_all(dir_);
  }

  std::u16string Cedente() { return teste::DefineCedenteDireto(beneficiario); }
  // Sends the whole structure, so fields set by an earlier call go out again. A test that sets a
  // file name or layout must call it before generating or reading.
  std::u16string Opcoes() { return teste::DefineBoletoDireto(opcoes); }
  // Returns "OK", or the reason when the title is refused on entry, as the fine of 2.55% shows
  // below.
  static std::u16string NovoTitulo(const Host::Titulo& t) { return teste::NovoTituloDireto(t); }
  // A title due on 10 April 2024, dated 15 March 2024.
  static Host::Titulo TituloDeAbril(const char* nossoNumero, const char* documento, int64_t valor) {
    // Fields not set here keep the defaults of Host::Titulo, among them the payer that the
    // expected remittance lines spell out.
    Host::Titulo t;
    t.NossoNumero = nossoNumero;
    t.NumeroDocumento = documento;
    // Scaled by 10000: 12345600 is 1234.56, which the files write in cents as 123456.
    t.ValorDocumento = valor;
    t.Vencimento = "10/04/2024";
    // One day after the due date. A test that moves Vencimento has to move or clear these two as
    // well, because they do not follow it.
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.DataDocumento = "15/03/2024";
    t.DataProcessamento = "15/03/2024";
    return t;
  }

  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  fs::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const fs::path arquivo = dir_ / nome;
    // Binary mode keeps the written "\r\n" as it is; in text mode Windows would add a second
    // carriage return.
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  std::u16string LerRetorno(const fs::path& arquivo) {
    // Only the name, since DirArqRetorno already holds the directory; the export below gets the
    // full path. Name and path must point to the same file.
    opcoes.NomeArqRetorno = arquivo.filename().string();
    EXPECT_EQ(Opcoes(), u"OK");
    ::testing::internal::CaptureStderr();
    // On success the answer is "OK|" and the number of titles read. It is kept in a variable so
    // that the capture of stderr is closed before returning.
    const std::u16string resposta = Texto(api::BOL_LerRetorno(arquivo.string().c_str()));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  // This and the clock are members, so they are in place before the constructor's body calls the
  // first export. The dates and times in the files, such as 15032024 and 102030, come from that
  // fixed clock.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------

TEST_F(ExportsBanrisul, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  // The expected values are written out, while the barcode's check digits are worked out again by
  // the helper. The third amount, 99999999.99, fills all ten digits of the value field.
  struct Caso {
    const char* nossoNumero;
    const char* vencimento;
    year_month_day data;
    int64_t valor;  // x10000
    // The 25 free digits: 21, the agency 0100, the first seven digits of the beneficiary code, the
    // number padded to eight, 40 and two last digits. For number 1 that is 21 0100 1234567
    // 00000001 40 21.
    const char16_t* campoLivre;
    // The number padded to eight digits, a point and its two check digits: 1 prints as
    // 00000001.83. The same pair, without the point, follows the number in the remittances.
    const char16_t* impresso;
  } casos[] = {
      {"1", "10/04/2024", 2024y / April / 10, 12345600, u"2101001234567000000014021", u"00000001.83"},
      // The first day of the factor's second cycle; one cent.
      {"16", "22/02/2025", 2025y / February / 22, 100, u"2101001234567000000164007", u"00000016.78"},
      {"12345678", "31/12/2030", 2030y / December / 31, 999999999900, u"2101001234567123456784060",
       u"12345678.25"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t = TituloDeAbril(c.nossoNumero, "NF-1", c.valor);
    t.Vencimento = c.vencimento;
    // 30/12/1899 stands for no date. The helper's 11/04/2024 would otherwise lie before the due
    // dates of 2025 and 2030.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto campos = Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // Stops the test here if the answer is short, since the fields are read by index below: 5 is
    // the barcode, 6 the digitable line.
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    // The agency with its digit, then the nine digits of the beneficiary code split as six, one
    // and two.
    EXPECT_EQ(campos[7], u"0100-5/123456.7.89");
    EXPECT_EQ(campos[8], c.impresso);
    // The helper checks barcode and line against bank, amount and due date and gives back the free
    // digits for comparison. It takes cents, hence the division: 12345600 becomes 123456.
    EXPECT_EQ(ConfereBoletoFebraban(campos[5], campos[6], u"041", c.valor / 100, c.data), c.campoLivre);
  }

  // No due date: factor 0000, and the general digit computed over it.
  Host::Titulo t = TituloDeAbril("1", "NF-1", 12345600);
  t.Vencimento = "30/12/1899";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const std::u16string codigo = Campos(Texto(api::BOL_DadosUltimoTitulo()))[5];
  ASSERT_EQ(codigo.size(), 44u);
  // Four digits of due date factor and ten of amount, which follow the general digit at index 4.
  // The amount stays although the date is missing.
  EXPECT_EQ(codigo.substr(5, 14), u"0000" u"0000123456");
  // The general digit is left out of its own computation: the first 4 digits and the 39 after it
  // make the 43 it is worked out from.
  EXPECT_EQ(codigo[4] - u'0', DigitoGeralFebraban(codigo.substr(0, 4) + codigo.substr(5)));
}

// --- Remittance files -------------------------------------------------------------------------

TEST_F(ExportsBanrisul, Cnab240RemittanceLineByLine) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "banrisul240.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  // With interest from the day after the due date and a fine of 2%.
  Host::Titulo a = TituloDeAbril("1", "NF-1", 12345600);
  a.DataMoraJuros = "11/04/2024";
  // 0.50 in units of 1/10000, written in cents as 50 in segment P. The fine below it, 20000, is 2%
  // and goes out as 20, with one decimal.
  a.ValorMoraJuros = 5000;
  a.PercentualMulta = 20000;
  a.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(a), u"OK");
  // Accepted, of a company, protest 5 days after the due date, return code 2.
  Host::Titulo b = TituloDeAbril("2", "NF-2", 1000000);
  // The due date moves by ten days, so the fine's date moves with it to stay on the day after. The
  // interest date is cleared, which leaves the interest code, date and amount as 24 zeros in
  // segment P.
  b.Vencimento = "20/04/2024";
  b.DataMulta = "21/04/2024";
  b.DataMoraJuros = "30/12/1899";
  b.Aceite = "atSim";
  b.TipoPessoa = "pJuridica";
  b.SacadoCNPJCPF = "11.444.777/0001-61";
  // Five days after the due date of 20/04. In segment P this gives "105", the protest code 1 and
  // 05 days, where the title without protest has "300". The "2" of Instrucao2 comes right after
  // it.
  b.DataProtesto = "25/04/2024";
  b.Instrucao2 = "2";
  ASSERT_EQ(NovoTitulo(b), u"OK");
  // The 9 is the number of the remittance: it returns as 000009 in the file header and 00000009 in
  // the batch header.
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(9)), u"OK");

  const auto l = Linhas(dir_ / "banrisul240.rem");
  // Two headers, segments P, Q and R of the first title, P and Q of the second, and two trailers.
  // The second title has no fine and so gets no segment R.
  ASSERT_EQ(l.size(), 9u);
  EXPECT_EQ(l[0], u"041" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" u"0000007654321" + Zeros(7) +
                      u"0" u"0100" u"5" u"000000012345" u"6" u" " u"Empresa Teste Ltda" + Brancos(12) +
                      u"BANRISUL" + Brancos(22) + Brancos(10) + u"1" u"15032024" u"102030" u"000009" u"040" u"00000" +
                      Brancos(54) + u"000" + Brancos(12));
  EXPECT_EQ(l[1], u"041" u"0001" u"1" u"R" u"01" u"00" u"020" u" " u"2" u"011222333000181" u"0000007654321" +
                      Zeros(7) + u"00100" u"5" u"000000012345" u"6" u" " + Brancos(12) + u"Empresa Teste Ltda" +
                      Brancos(80) + u"00000009" u"15032024" u"00000000" + Brancos(33));
  // The record number after 04100013 runs through the whole batch and does not restart at the next
  // title, which begins at 00004. The bank's number is 00000001 with its check digits 83.
  EXPECT_EQ(l[2], u"04100013" u"00001" u"P" u" " u"01" u"00100" u"5" u"000000012345" u"6" u" " u"0000000183" +
                      Zeros(10) + u"1" u"1" u"0" u"2" u"0" u"NF-1" + Brancos(11) + u"10042024" u"000000000123456" +
                      u"00000" u"0" u"02" u"N" u"15032024" u"1" u"11042024" u"000000000000050" u"0" + Zeros(8) +
                      Zeros(15) + Zeros(15) + Zeros(15) + u"NF-1" + Brancos(21) + u"300" u" " + Brancos(3) + u"09" +
                      Zeros(10) + u" ");
  EXPECT_EQ(l[3], u"04100013" u"00002" u"Q " u"01" u"1" u"000011144477735" u"Pagador Teste" + Brancos(27) +
                      u"Rua A 10 " + Brancos(31) + u"Centro" + Brancos(9) + u"01310100" u"Sao Paulo" + Brancos(6) +
                      u"SP" + Zeros(16) + Brancos(40) + u"000" + Brancos(28));
  EXPECT_EQ(l[4], u"04100013" u"00003" u"R" u" " u"01" u"0" + Zeros(8) + Zeros(15) + u"0" + Zeros(8) + Zeros(15) +
                      u"3" u"11042024" u"000000000000020" + Brancos(90) + u"000" u"0000" + Zeros(13) + Zeros(8) +
                      Brancos(33));
  EXPECT_EQ(l[5], u"04100013" u"00004" u"P" u" " u"01" u"00100" u"5" u"000000012345" u"6" u" " u"0000000264" +
                      Zeros(10) + u"1" u"1" u"0" u"2" u"0" u"NF-2" + Brancos(11) + u"20042024" u"000000000010000" +
                      u"00000" u"0" u"02" u"A" u"15032024" + Zeros(24) + u"0" + Zeros(8) + Zeros(15) + Zeros(15) +
                      Zeros(15) + u"NF-2" + Brancos(21) + u"105" u"2" + Brancos(3) + u"09" + Zeros(10) + u" ");
  EXPECT_EQ(l[6], u"04100013" u"00005" u"Q " u"01" u"2" u"011444777000161" u"Pagador Teste" + Brancos(27) +
                      u"Rua A 10 " + Brancos(31) + u"Centro" + Brancos(9) + u"01310100" u"Sao Paulo" + Brancos(6) +
                      u"SP" + Zeros(16) + Brancos(40) + u"000" + Brancos(28));
  // Seven records in the batch, two titles of 1334.56 in all; nine in the file.
  EXPECT_EQ(l[7], u"04100015" + Brancos(9) + u"000007" u"000002" u"00000000000133456" + Zeros(77) + Brancos(117));
  // One batch and nine records, which here include the file's own header and trailer, unlike the
  // batch count above.
  EXPECT_EQ(l[8], u"04199999" + Brancos(9) + u"000001" u"000009" u"000000" + Brancos(205));
}

// No layout is set, so the default of the options applies, which is expected to be CNAB 400. Each
// title takes one record here, so three titles with header and trailer make five lines.
TEST_F(ExportsBanrisul, Cnab400RemittanceLineByLine) {
  opcoes.NomeArqRemessa = "banrisul400.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(NovoTitulo(TituloDeAbril("1", "NF-1", 1000000)), u"OK");
  ASSERT_EQ(NovoTitulo(TituloDeAbril("2", "NF-2", 2005000)), u"OK");
  ASSERT_EQ(NovoTitulo(TituloDeAbril("3", "NF-3", 1000)), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(4)), u"OK");

  const auto l = Linhas(dir_ / "banrisul400.rem");
  ASSERT_EQ(l.size(), 5u);
  // The names are in capitals in this family, while CNAB 240 keeps them as typed. The remittance
  // number 4 is not in the expected header; the 000001 at its end is the record's sequence.
  EXPECT_EQ(l[0], u"01REMESSA" + Brancos(17) + u"0100123456789" + Brancos(7) + u"EMPRESA TESTE LTDA" + Brancos(12) +
                      u"041BANRISUL" + Brancos(7) + u"150324" + Brancos(294) + u"000001");
  const struct {
    const char16_t* nossoNumero;
    const char16_t* documento;
    const char16_t* valor;
  } detalhes[] = {
      {u"00000001" u"83", u"NF-1", u"0000000010000"},
      {u"00000002" u"64", u"NF-2", u"0000000020050"},
      {u"00000003" u"45", u"NF-3", u"0000000000010"},
  };
  // Everything but number, document and amount is the same for the three titles. The header is
  // record 1, so the first detail ends in 000002, hence i + 2.
  for (size_t i = 0; i < 3; ++i) {
    const auto& d = detalhes[i];
    // The discount date goes even without a discount; interest from before the due date has no days.
    EXPECT_EQ(l[i + 1], u"1" + Brancos(16) + u"0100123456789" + Brancos(7) + Brancos(25) + d.nossoNumero +
                            Brancos(32) + Brancos(3) + u"1" u"01" + d.documento + Brancos(6) + u"100424" + d.valor +
                            u"041" + Brancos(5) + u"08" u"N" u"150324" u"23" u"  " u"0" + Brancos(12) + u"050324" +
                            Brancos(13) + Brancos(13) + Brancos(13) + u"01" u"00011144477735" u"PAGADOR TESTE" +
                            Brancos(22) + Brancos(5) + u"RUA A 10 " + Brancos(31) + Brancos(7) + Brancos(3) +
                            u"00" u"01310100" u"SAO PAULO" + Brancos(6) + u"SP" + Brancos(18) + Brancos(2) +
                            Brancos(23) + IntToStrZero(static_cast<int64_t>(i) + 2, 6));
  }
  // 100.00 + 200.50 + 0.10
  EXPECT_EQ(l[4], u"9" + Brancos(26) + u"0000000030060" + Brancos(354) + u"000005");
}

// What the exports give (an amount without its date, a fine with its own date) reaches the bank
// with the code and date the bank's manual reads for it, in both families.
TEST_F(ExportsBanrisul, CodesFollowTheTitlesInterestDiscountAndFine) {
  Host::Titulo t = TituloDeAbril("1", "NF-1", 1000000);
  t.DataMoraJuros = "30/12/1899";
  t.ValorMoraJuros = 5000;
  t.DataDesconto = "30/12/1899";
  // A discount of 5.00 and, above, interest of 0.50, both without a date. The bank layout has to
  // supply one: the day after the due date for interest, the due date itself for the discount.
  t.ValorDesconto = 50000;
  t.PercentualMulta = 20000;
  t.DataMulta = "20/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");

  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "codigos240.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(1)), u"OK");
  auto l = Linhas(dir_ / "codigos240.rem");
  ASSERT_EQ(l.size(), 7u);
  // Interest from the day after the due date, a fixed discount up to the due date, 2.0% written 20.
  EXPECT_EQ(l[2].substr(117, 48), u"1" u"11042024" u"000000000000050" u"1" u"10042024" u"000000000000500");
  // Offset 65 counts from zero, so this is column 66 of segment R: the fine's code, its date and
  // the rate. The fine keeps its own date, 20/04, and not the day after the due date.
  EXPECT_EQ(l[4].substr(65, 24), u"3" u"20042024" u"000000000000020");

  // The title stays in the component after the first file, so the second one is written from the
  // same data and only the layout differs.
  opcoes.LayoutRemessa = "CNAB400";
  opcoes.NomeArqRemessa = "codigos400.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(2)), u"OK");
  l = Linhas(dir_ / "codigos400.rem");
  ASSERT_EQ(l.size(), 3u);
  // The discount's date is the due date; the fine on 20/04 is charged "após 09 dias do vencimento"
  // (00 would be the day after the due date).
  EXPECT_EQ(l[1].substr(173, 19), u"100424" u"0000000000500");
  // The rate 2.0 as 020, then the days: the day after the due date, 11/04, counts as 00, so 20/04
  // counts as 09.
  EXPECT_EQ(l[1].substr(321, 5), u"020" u"09");

  // A rate of two decimals is refused in both, where the title enters: rounded, it would charge
  // another fine than the boleto states.
  api::BOL_LimparBoletos();
  // 2.55% needs two decimals. The title is refused as it enters, with the same message in both
  // layouts, so no remittance is generated in this part.
  t.PercentualMulta = 25500;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(NovoTitulo(t), u"Percentual de multa 2,55 inválido para o Banrisul: o banco recebe a multa com uma casa decimal");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(Opcoes(), u"OK");
  EXPECT_EQ(NovoTitulo(t), u"Percentual de multa 2,55 inválido para o Banrisul: o banco recebe a multa com uma casa decimal");
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(api::BOL_LimparBoletos(), std::u16string(u"OK"));
}

TEST_F(ExportsBanrisul, ARefusedTitleLeavesNoFile) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo t = TituloDeAbril("1", "NF-1", 1000000);
  // This code is accepted when the title enters and refused only when the remittance is generated,
  // so the failure comes after the writing has been asked for.
  t.Instrucao2 = "5";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Texto(api::BOL_GerarRemessa(1)), u"Código de Baixa/Devolução informado incorretamente!");
  ::testing::internal::GetCapturedStderr();
  // Not even a partial file may stay. The check means something because the fixture starts from an
  // empty directory.
  EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));
}

// --- Return files -------------------------------------------------------------------------------

TEST_F(ExportsBanrisul, Cnab240ReturnReadBack) {
  // Two titles, each a segment T with its identity and amounts and a segment U with what was paid;
  // the pair must stay together and in this order. Em counts columns from 1, as the bank's manuals
  // do.
  const fs::path arquivo = Grava(
      "banrisul240.ret",
      {Linha(240).Em(1, u"04100000").Em(18, u"2").Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2").Em(144, u"20032024")
           .Em(158, u"000042"),
       Linha(240).Em(1, u"04100011T01").Em(18, u"2").Em(19, u"011222333000181").Em(34, u"0000007654321")
           .Em(54, u"00100").Em(59, u"5").Em(60, u"000000012345").Em(72, u"6"),
       Linha(240).Em(1, u"0410001300001T 06").Em(38, u"0000000183").Em(58, u"1").Em(59, u"DOC-1")
           .Em(74, u"10042024").Em(82, u"000000000123456").Em(106, u"SEU-1").Em(133, u"1").Em(138, u"12345678909")
           .Em(149, u"PAGADOR UM").Em(199, u"000000000000250"),
       Linha(240).Em(1, u"0410001300002U 06").Em(33, u"000000000000222").Em(78, u"000000000123650")
           .Em(93, u"000000000123400")
           .Em(138, u"12042024").Em(146, u"13042024"),
       Linha(240).Em(1, u"0410001300003T AB").Em(38, u"0000001678").Em(59, u"DOC-2").Em(74, u"11042024")
           .Em(82, u"000000000000100").Em(133, u"2").Em(135, u"11444777000161").Em(149, u"PAGADOR DOIS"),
       Linha(240).Em(1, u"0410001300004U AB"), Linha(240).Em(1, u"04100015"), Linha(240).Em(1, u"04199999")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");

  const auto pago = Campos(Texto(api::BOL_DadosTitulo(0)));
  ASSERT_EQ(pago.size(), 18u);
  // The file has ten digits, 0000000183; the last two are check digits and are dropped, which
  // leaves the eight of the title.
  EXPECT_EQ(pago[1], u"00000001");
  EXPECT_EQ(pago[2], u"DOC-1");
  EXPECT_EQ(pago[3], u"1234,56");
  // What the payer paid (78-92), not the net amount credited (93-107).
  EXPECT_EQ(pago[4], u"1236,5");
  // The barcode from index 19 is its free part, the same 25 digits the first test expects for
  // number 1: the title read back leads to the same boleto.
  EXPECT_EQ(pago[5].substr(19), u"2101001234567000000014021");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  // The dash here is the longer one, not a hyphen, and the comparison is exact.
  EXPECT_EQ(pago[11], u"06–Liquidação");
  EXPECT_EQ(pago[12], u"06");
  EXPECT_EQ(pago[13], u"PAGADOR UM");
  EXPECT_EQ(pago[14], u"2,22");
  // The credit date from column 146 of segment U, not the 12/04/2024 of the occurrence at column
  // 138.
  EXPECT_EQ(pago[15], u"13/04/2024");
  EXPECT_EQ(pago[17], u"2,5");

  const auto transito = Campos(Texto(api::BOL_DadosTitulo(1)));
  EXPECT_EQ(transito[1], u"00000016");
  EXPECT_EQ(transito[3], u"1");
  // The export names only a few kinds; the description and code tell this one.
  EXPECT_EQ(transito[10], u"0");
  EXPECT_EQ(transito[11], u"AB – Cobrança a Creditar (em trânsito)*");
  // The code as the bank sent it, not a number standing for it.
  EXPECT_EQ(transito[12], u"AB");
  EXPECT_EQ(transito[13], u"PAGADOR DOIS");
}

TEST_F(ExportsBanrisul, Cnab400ReturnReadBack) {
  // Builds one detail record. The amount goes in twice, as the title's value at column 153 and as
  // the amount paid at column 254, which is why fields 3 and 4 of the answer are equal here,
  // unlike in the CNAB 240 test.
  auto detalhe = [](const char16_t* nossoNumero, const char16_t* ocorrencia, const char16_t* valor,
                    const char16_t* seq) -> std::u16string {
    return Linha(400).Em(1, u"1").Em(38, u"SEU-1").Em(63, nossoNumero).Em(109, ocorrencia).Em(111, u"120424")
        .Em(117, u"DOC-1").Em(147, u"100424").Em(153, valor).Em(176, u"0000000000250").Em(241, u"0000000000222")
        .Em(254, valor).Em(296, u"130424").Em(395, seq);
  };
  const fs::path arquivo =
      Grava("banrisul400.ret",
            {Linha(400).Em(1, u"02RETORNO").Em(27, u"0100123456789").Em(47, u"EMPRESA TESTE LTDA")
                 .Em(77, u"041BANRISUL").Em(95, u"200324").Em(386, u"000000042").Em(395, u"000001"),
             detalhe(u"0000000183", u"06", u"0000000123456", u"000002"),
             detalhe(u"0000001678", u"02", u"0000000000100", u"000003"), Linha(400).Em(1, u"9").Em(395, u"000004")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");

  const auto pago = Campos(Texto(api::BOL_DadosTitulo(0)));
  ASSERT_EQ(pago.size(), 18u);
  // The bank's ten digits; the barcode takes the number without its check digits.
  EXPECT_EQ(pago[1], u"0000000183");
  EXPECT_EQ(pago[2], u"DOC-1");
  EXPECT_EQ(pago[3], u"1234,56");
  EXPECT_EQ(pago[4], u"1234,56");
  // The same free digits as for the eight-digit number: had the check digits 83 been taken as part
  // of the number, this would differ.
  EXPECT_EQ(pago[5].substr(19), u"2101001234567000000014021");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
  EXPECT_EQ(pago[12], u"06");
  // The interest from column 241. The other amount, 2.50 from column 176, comes back in field 17
  // without its last zero.
  EXPECT_EQ(pago[14], u"2,22");
  EXPECT_EQ(pago[15], u"13/04/2024");
  EXPECT_EQ(pago[17], u"2,5");

  const auto confirmado = Campos(Texto(api::BOL_DadosTitulo(1)));
  EXPECT_EQ(confirmado[1], u"0000001678");
  EXPECT_EQ(confirmado[10], u"toRetornoRegistroConfirmado");
  // This description has the longer dash while 06 above has a hyphen, so the two texts of one
  // family cannot share a pattern.
  EXPECT_EQ(confirmado[11], u"02–Confirmação de entrada");

  // Titles the host adds afterwards keep the bank's 8 digits.
  ASSERT_EQ(NovoTitulo(TituloDeAbril("123", "NF-9", 1000000)), u"OK");
  // The titles just read keep ten digits, yet this one is padded to eight: reading a return must
  // not change the length used for new titles.
  EXPECT_EQ(Campos(Texto(api::BOL_DadosUltimoTitulo()))[1], u"00000123");
}

}  // namespace
}  // namespace tavro::teste_banrisul
