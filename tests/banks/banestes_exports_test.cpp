// Banestes through the exported functions: barcodes and digitable lines checked the FEBRABAN way,
// remittance files of both families written by BOL_GerarRemessa and compared whole, line by line,
// and return files of both families read by BOL_LerRetorno and checked through BOL_DadosTitulo.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "banks/banestes_ambiente.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_banestes {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using teste::Campos;
using teste::Host;
using teste::Resposta;

// Fixture that drives the library as a host program would: a test edits the host-side structures,
// pushes them with the Define calls, adds titles, and then writes or reads files in a directory of
// its own. A change to beneficiario or opcoes has no effect until it is pushed again. The selected
// bank, the options and the list of titles live in the library and outlast a test, so the
// constructor sets them again and the destructor empties the list. Checks in the constructor are
// EXPECT because ASSERT cannot return from one.
class BanestesExports : public ::testing::Test {
 protected:
  BanestesExports() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep runs in parallel from sharing a directory. A directory
    // left by an earlier process with the same id is removed next, so a file found later was
    // written by this test.
    dir_ = fs::temp_directory_path() / ("tavro_banestes_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    EXPECT_EQ(teste::DefineBancoDireto("cobBanestes"), u"OK");
    // Titles are held by the library, not by the fixture: without this, one added earlier in the
    // same process would shift the indexes and enter the remittance.
    EXPECT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    beneficiario.Agencia = "123";
    beneficiario.AgenciaDigito = "";
    // Account and digit stay apart here because the layouts use them differently: CNAB 400 is
    // expected to join them as 00001234567, while the CNAB 240 records carry 000000123456 followed
    // by a 0.
    beneficiario.Conta = "123456";
    beneficiario.ContaDigito = "7";
    EXPECT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    EXPECT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  }
  ~BanestesExports() override {
    api::BOL_LimparBoletos();
    fs::remove_all(dir_);
  }

  // Two titles through the export: the defaults in wallet 11, and a second one in wallet 01 with
  // interest, fine, protest date, acceptance and a message.
  void DoisTitulos() {
    // What is not set here comes from the host defaults, which the expected records show: nosso
    // número 1, document NF-1, due on 10/03/2024, amount 100,00.
    Host::Titulo simples;
    simples.Carteira = "11";
    ASSERT_EQ(teste::NovoTituloDireto(simples), u"OK");
    Host::Titulo t;
    t.Carteira = "01";
    t.NossoNumero = "2";
    t.NumeroDocumento = "NF-2";
    t.Vencimento = "20/03/2024";
    t.DataMoraJuros = t.DataMulta = "21/03/2024";
    // Amounts and rates are integers in ten-thousandths: 2505000 is 250,50, the interest of 1500
    // is 0,15 and the fine of 20000 is 2 %. The files carry them with two decimals, as 25050, 15
    // and 200.
    t.ValorDocumento = 2505000;
    t.SacadoNome = "Joao Souza";
    t.EspecieDoc = "NP";
    t.Aceite = "atSim";
    t.ValorMoraJuros = 1500;
    t.PercentualMulta = 20000;
    // Five days after the due date of 20/03/2024. The host gives a date, and the CNAB 240 record
    // carries the difference, 05.
    t.DataProtesto = "25/03/2024";
    t.Mensagem = "Linha 1";
    // ASSERT leaves this helper, not the calling test. A title refused here also shows up as
    // missing records in the comparison.
    ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
  }

  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  void Confere(const std::vector<std::u16string>& linhas, const std::vector<std::u16string>& esperado,
               size_t largura) {
    // The counts must agree before the loop, which indexes both lists by the same i. Width and
    // content are checked apart, so a field of the wrong length is told from a wrong value, and
    // the index printed is the record's, from zero.
    ASSERT_EQ(linhas.size(), esperado.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
      EXPECT_EQ(linhas[i].size(), largura) << i;
      EXPECT_EQ(linhas[i], esperado[i]) << i;
    }
  }

  fs::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const fs::path arquivo = dir_ / nome;
    // Binary mode keeps the written CR LF as it is on every platform. The stream is closed when
    // the function returns, so the whole file is on disk before a test hands its path to the
    // reader.
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  std::u16string LerRetorno(const fs::path& arquivo) {
    ::testing::internal::CaptureStderr();
    // The answer is kept while stderr is captured and the captured text is then dropped. The
    // capture has to be closed before returning, since Google Test allows one stderr capture at a
    // time.
    const std::u16string resposta = Resposta(api::BOL_LerRetorno(arquivo.string().c_str()));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  static std::vector<std::u16string> Dados(int i) { return Campos(Resposta(api::BOL_DadosTitulo(i))); }

  // Members are built before the constructor body runs, so the regional settings and the clock are
  // already in place at the first library call. Keep both declared here, not set up in the body.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  // The fixed moment reaches the files: 15032024 and 102030 in the CNAB 240 file header, 150324 in
  // the CNAB 400 one.
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------

TEST_F(BanestesExports, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  // The amounts include both ends of the ten-digit barcode field: 100 is one cent and 999999999900
  // is 99.999.999,99. The date 22/02/2025 is the day the FEBRABAN due date factor restarts at 1000
  // after 9999. In the key, 00012345 is followed by the account 00000123456, the modality (4 when
  // none is given), the bank 021 and two check digits.
  const struct {
    const char* nossoNumero;
    const char* modalidade;
    const char* vencimento;
    year_month_day data;
    int64_t valor;  // x10000
    const char16_t* chave;
    const char16_t* impresso;
  } casos[] = {
      // The worked examples of the key, the last two with the first digit raised.
      {"12345", "", "10/04/2024", 2024y / April / 10, 12345600, u"0001234500000123456402175", u"00012345-52"},
      {"3", "", "22/02/2025", 2025y / February / 22, 999999999900, u"0000000300000123456402168", u"00000003-53"},
      {"9", "", "01/01/2030", 2030y / January / 1, 100, u"0000000900000123456402106", u"00000009-49"},
      {"12345", "7", "10/04/2024", 2024y / April / 10, 10000, u"0001234500000123456702144", u"00012345-52"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    // Set in each case, the empty ones too, so that the modality of one case does not stay for the
    // next. It is pushed before the title is added and its barcode asked for.
    beneficiario.Modalidade = c.modalidade;
    ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    Host::Titulo t;
    t.Carteira = "11";
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    // Day zero of the date type stands for no date, so the defaults for interest, fine and
    // discount play no part and each case depends on its own due date.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
    // Titles pile up over the loop, so the last one is asked for instead of an index.
    const auto campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    // Field 5 is the barcode and field 6 the digitable line. Adding 50 before dividing by 100
    // rounds ten-thousandths to cents: 12345600 gives 123456. The helper answers the free field,
    // compared here with the expected key.
    EXPECT_EQ(teste::ConfereBoletoFebraban(campos[5], campos[6], u"021", (c.valor + 50) / 100, c.data), c.chave);
    EXPECT_EQ(campos[7], u"123/00000123456");
    // For 12345 the first digit comes from 5x2 + 4x3 + 3x4 + 2x5 + 1x6 = 50, remainder 6 by 11, so
    // 5. With it appended the sum is 75, remainder 9, so 2: the printed suffix is 52.
    EXPECT_EQ(campos[8], c.impresso);
  }
}

// A key that cannot be formed is never answered wrong: the host's title answers why.
TEST_F(BanestesExports, AKeyThatCannotBeFormedGivesNoBarcode) {
  beneficiario.Conta = "12345-6";
  ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  Host::Titulo t;
  t.Carteira = "11";
  // Adding the title still answers OK. The account is checked when the key is formed, so the
  // message comes in place of the fields when the title's data are asked for.
  ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
  EXPECT_EQ(Resposta(api::BOL_DadosUltimoTitulo()),
            u"Conta: o valor 12345-6 não é só de dígitos e não pode ser gravado no código de barras");
}

// --- Remittance files -------------------------------------------------------------------------

std::u16string Abertura(const char16_t* sequencia, char16_t letra) {
  // The 17 positions that open each segment: bank, batch, record type 3, sequence in the batch,
  // segment letter, a blank and movement 01. The sequence runs on from one title to the next, so
  // the second title starts at 00005.
  return std::u16string(u"021" u"0001" u"3") + sequencia + letra + u" " u"01";
}

TEST_F(BanestesExports, Cnab240RemittanceWholeFile) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "banestes240.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  DoisTitulos();
  // The 7 is the file number, expected as 000007 in the file header and 00000007 in the batch
  // header.
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"OK");

  const std::u16string conta = u"00000" u" " u"000000123456" u"0" u" ";
  // The street with its number; no guarantor: kind 0.
  const std::u16string endereco = A(u"Rua A 10", 40) + A(u"Centro", 15) + u"01310100" + A(u"Sao Paulo", 15) +
                                  u"SP" + u"0" + Zeros(15) + Brancos(40) + u"000" + Brancos(6) + u"00" u"00" +
                                  Brancos(18);
  // Positions 180 to 240 of segment R, the same for both titles because neither fills them.
  const std::u16string fimR = Brancos(20) + Zeros(8) + u"000" u"00000" u" " + Zeros(12) + u"000" + Brancos(9);
  // Twelve records: two headers, four segments for each title and two trailers. The batch trailer
  // counts 10, leaving out the file header and trailer, and the file trailer counts 12. The total
  // 35050 is 100,00 plus 250,50.
  Confere(Linhas(dir_ / "banestes240.rem"),
          {
              u"021" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" + Brancos(20) + u"00000" u" " +
                  u"000000123456" u"0" u"0" + A(u"Empresa Teste Ltda", 30) + A(u"BANESTES", 30) + Brancos(10) +
                  u"1" u"15032024" u"102030" u"000007" u"040" u"00000" u"REMESSA" + Brancos(62),
              u"021" u"0001" u"1" u"R" u"01" u"  " u"040" u" " u"2" u"011222333000181" + Brancos(20) + u"00000" +
                  u" " u"000000123456" u"0" u" " + A(u"Empresa Teste Ltda", 30) + Brancos(80) + u"00000007" +
                  u"15032024" u"00000000" + Brancos(33),
              // Wallet 11 is written as 1.
              Abertura(u"00001", u'P') + conta + u"0000000191" + Brancos(10) + u"1" u"1" u" " u"2" u"2" +
                  A(u"NF-1", 15) + u"10032024" u"000000000010000" u"00000" u"0" u"02" u"N" u"01032024" + u"3" +
                  u"11032024" + Zeros(15) + u"0" + Zeros(8) + Zeros(15) + Zeros(15) + Zeros(15) + Brancos(25) +
                  u"3" u"00" u"2" u"000" u"09" + Zeros(10) + u" ",
              Abertura(u"00002", u'Q') + u"1" u"000011144477735" + A(u"Pagador Teste", 40) + endereco,
              // No fine: code 0, and no date.
              Abertura(u"00003", u'R') + u"0" + Zeros(23) + u"0" + Zeros(23) + u"0" + Zeros(8) + Zeros(15) +
                  Brancos(10) + Brancos(80) + fimR,
              Abertura(u"00004", u'S') + u"3" + Brancos(200) + Brancos(22),
              // Wallet 01 is written as 1; the protest date gives 5 days.
              Abertura(u"00005", u'P') + conta + u"0000000272" + Brancos(10) + u"1" u"1" u" " u"2" u"2" +
                  A(u"NF-2", 15) + u"20032024" u"000000000025050" u"00000" u"0" u"12" u"A" u"01032024" + u"1" +
                  u"21032024" u"000000000000015" + u"0" + Zeros(8) + Zeros(15) + Zeros(15) + Zeros(15) +
                  Brancos(25) + u"1" u"05" u"2" u"000" u"09" + Zeros(10) + u" ",
              Abertura(u"00006", u'Q') + u"1" u"000011144477735" + A(u"Joao Souza", 40) + endereco,
              Abertura(u"00007", u'R') + u"0" + Zeros(23) + u"0" + Zeros(23) + u"2" u"21032024" +
                  u"000000000000200" + Brancos(10) + A(u"Linha 1", 40) + Brancos(40) + fimR,
              Abertura(u"00008", u'S') + u"3" + A(u"Linha 1", 40) + Brancos(160) + Brancos(22),
              // Both titles are of simple collection (wallets 11 and 01).
              u"021" u"0001" u"5" + Brancos(9) + u"000010" + u"000002" u"00000000000035050" + u"000" u"000000" +
                  Zeros(17) + u"000" + u"000000" + Zeros(17) + u"000" + u"000000" + Zeros(17) + u"000" +
                  Brancos(113),
              u"021" u"9999" u"9" + Brancos(9) + u"000001" u"000012" u"000000" + Brancos(205),
          },
          240);
}

TEST_F(BanestesExports, Cnab400RemittanceWholeFile) {
  // LayoutRemessa is left at its default, which yields the 400-position file.
  opcoes.NomeArqRemessa = "banestes400.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  DoisTitulos();
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(5)), u"OK");

  // These 62 positions open both title records, so the nosso número with its two check digits
  // starts at 63, the position the return records below use as well.
  const std::u16string cedente = u"1" u"02" u"11222333000181" u"00001234567" + Brancos(9) + Brancos(25);
  // This layout is expected in upper case, with the house number directly after the street and the
  // district in 12 positions, where CNAB 240 gives it 15.
  const std::u16string pagador =
      A(u"RUA A10", 40) + A(u"CENTRO", 12) + u"01310100" + A(u"SAO PAULO", 15) + u"SP";
  Confere(Linhas(dir_ / "banestes400.rem"),
          {
              u"01REMESSA01" + A(u"COBRANCA", 15) + u"00001234567" + Brancos(9) + A(u"EMPRESA TESTE LTDA", 30) +
                  u"021" u"BANESTES" + Brancos(7) + u"150324" + Brancos(294) + u"000001",
              cedente + u"0000000191" u"0" u"000000000" + Brancos(6) + u"00" u"00" u"0" + Zeros(14) + u"1" u"01" +
                  A(u"NF-1", 10) + u"100324" u"000" u"0000010000" u"021" u"00501" u"01" u"N" u"010324" u"0000" +
                  u"0" + Zeros(12) + u"050324" + Zeros(13) + Zeros(13) + Zeros(13) + u"01" u"00011144477735" +
                  A(u"PAGADOR TESTE", 40) + pagador + Brancos(40) + u"00" u"0" u"000002",
              cedente + u"0000000272" u"1" u"000000200" + Brancos(6) + u"00" u"00" u"0" + Zeros(14) + u"1" u"01" +
                  // Anexo VII: NP printed by the beneficiary.
                  A(u"NF-2", 10) + u"200324" u"000" u"0000025050" u"021" u"00501" u"02" u"A" u"010324" u"P605" +
                  u"0" u"000000000015" u"050324" + Zeros(13) + Zeros(13) + Zeros(13) + u"01" u"00011144477735" +
                  A(u"JOAO SOUZA", 40) + pagador + A(u"LINHA 1", 40) + u"00" u"0" u"000003",
              u"9" + Brancos(393) + u"000004",
          },
          400);
}

TEST_F(BanestesExports, ARefusedRemittanceLeavesNoFile) {
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  Host::Titulo t;
  t.Carteira = "11";
  // Thirty characters, too long for the record. The title itself is accepted, and the refusal
  // comes when the remittance is generated.
  t.NumeroDocumento = "NF-123456789012345678901234567";
  ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(Resposta(api::BOL_GerarRemessa(1)).starts_with(u"Número do documento: o valor NF-1234"));
  ::testing::internal::GetCapturedStderr();
  // The directory was empty at the start, so this shows that the refusal leaves not even a partly
  // written file.
  EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));
}

// --- Return files -------------------------------------------------------------------------------

TEST_F(BanestesExports, Cnab240ReturnThroughTheExport) {
  // Em places text at a position counted from 1. The first title has segments T and U, the second
  // just a T, which must still count as a title with no payment data.
  const fs::path arquivo = Grava(
      "ret240.ret",
      {Linha(240).Em(1, u"02100000").Em(18, u"2").Em(19, u"11222333000181").Em(59, u"000000123456")
           .Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2").Em(144, u"20032024"),
       Linha(240).Em(1, u"02100011T01"),
       Linha(240).Em(1, u"02100013").Em(9, u"00001T").Em(16, u"06").Em(38, u"00012345").Em(58, u"1")
           .Em(59, u"NF-42").Em(74, u"10042024").Em(82, u"000000000123456").Em(133, u"1")
           .Em(134, u"000012345678909").Em(149, u"MARIA DA SILVA").Em(199, u"000000000000275"),
       Linha(240).Em(1, u"02100013").Em(9, u"00002U").Em(16, u"06").Em(33, u"000000000000202")
           .Em(78, u"000000000123000").Em(93, u"000000000122725").Em(138, u"12042024"),
       Linha(240).Em(1, u"02100013").Em(9, u"00003T").Em(16, u"31").Em(38, u"00000007").Em(58, u"1")
           .Em(59, u"NF-43").Em(74, u"11042024").Em(82, u"000000000000100").Em(149, u"JOAO SOUZA"),
       Linha(240).Em(1, u"02100015"), Linha(240).Em(1, u"02199999")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Amounts come back without trailing zeros: 123000 cents read as 1230 and 275 as 2,75. The
  // 122725 also in segment U is the payment less that 2,75, so mixing up the two columns would
  // show.
  const std::u16string esperado[] = {u"OK",
                                     u"00012345",
                                     u"NF-42",
                                     u"1234,56",
                                     // What the payer paid (78-92), not the net credit (93-107).
                                     u"1230",
                                     u"",
                                     u"",
                                     u"123/00000123456",
                                     u"00012345",
                                     u"01",
                                     u"toRetornoLiquidado",
                                     u"06-Liquidação",
                                     u"06",
                                     A(u"MARIA DA SILVA", 40),
                                     u"2,02",
                                     u"30/12/1899",
                                     u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    // Barcode and digitable line are left out of the table. The part of the barcode after its
    // first 19 positions, the 25-digit key, is compared below.
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // A title read back has its own barcode.
  EXPECT_EQ(pago[5].substr(19), u"0001234500000123456402175");

  const auto outro = Dados(1);
  EXPECT_EQ(outro[1], u"00000007");
  EXPECT_EQ(outro[9], u"01");
  // The export names only a few kinds; the others answer "0".
  EXPECT_EQ(outro[10], u"0");
  EXPECT_EQ(outro[11], u"31-Outras Ocorrências");
  EXPECT_EQ(outro[12], u"31");
}

// Shared by two tests, which write it to disk themselves. The first title gives its nosso número
// with the check digits, 0001234552, and the second without them, 00000007; both must come back as
// eight digits.
const std::vector<std::u16string> kRetorno400 = {
    Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000123456").Em(47, u"EMPRESA TESTE LTDA")
        .Em(77, u"021BANESTES").Em(95, u"200324"),
    Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(38, u"SEU-1").Em(63, u"0001234552").Em(108, u"3")
        .Em(109, u"06").Em(111, u"180324").Em(117, u"NF-1").Em(147, u"100424").Em(156, u"0000123456")
        .Em(176, u"0000000000275").Em(241, u"0000000001000").Em(254, u"0000000123000"),
    Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(63, u"00000007").Em(108, u"1").Em(109, u"03")
        .Em(117, u"NF-2").Em(319, u"01"),
    Linha(400).Em(1, u"9"),
};

TEST_F(BanestesExports, Cnab400ReturnThroughTheExport) {
  ASSERT_EQ(LerRetorno(Grava("ret400.ret", kRetorno400)), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[1], u"00012345");
  EXPECT_EQ(pago[2], u"NF-1");
  EXPECT_EQ(pago[3], u"1234,56");
  // What the payer paid, the bank's tariff (2,75) not taken from it.
  EXPECT_EQ(pago[4], u"1230");
  EXPECT_EQ(pago[5].substr(19), u"0001234500000123456402175");
  // The single 3 at position 108 comes back as a two-digit wallet.
  EXPECT_EQ(pago[9], u"03");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação");
  EXPECT_EQ(pago[14], u"10");
  // From 180324 at position 111, the only date that record has besides the due date.
  EXPECT_EQ(pago[15], u"18/03/2024");
  EXPECT_EQ(pago[16], u"18/03/2024");
  EXPECT_EQ(pago[17], u"2,75");

  const auto recusado = Dados(1);
  EXPECT_EQ(recusado[1], u"00000007");
  EXPECT_EQ(recusado[10], u"0");
  EXPECT_EQ(recusado[11], u"03-Entrada rejeitada");
  EXPECT_EQ(recusado[12], u"03");
}

// A file of this bank read while another bank is selected switches the layout when the host
// lets the file tell the beneficiary; otherwise it is refused.
TEST_F(BanestesExports, AReturnFileOfThisBankUnderAnotherBank) {
  // Replaces the bank chosen by the fixture. The next test is not affected, since its constructor
  // selects Banestes again.
  ASSERT_EQ(teste::DefineBancoDireto("cobBradesco"), u"OK");
  const fs::path arquivo = Grava("ret400.ret", kRetorno400);
  EXPECT_EQ(LerRetorno(arquivo), u"Arquivo de retorno de banco diferente do Cedente");

  // The flag is text and takes effect with the call below. Reading the same file again then shows
  // that the flag alone makes the difference.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");
  EXPECT_EQ(Dados(0)[11], u"06-Liquidação");
  // A barcode starts with the bank number, so 021 shows that the titles now belong to Banestes and
  // not to the bank selected above.
  EXPECT_EQ(Dados(0)[5].substr(0, 3), u"021");
}

}  // namespace
}  // namespace tavro::teste_banestes
