// Safra and Safra-Bradesco through the exported functions: barcodes and digitable lines checked
// against an independent FEBRABAN computation, remittance files written by BOL_GerarRemessa and
// compared record by record with the bank's tables, and return files read by BOL_LerRetorno and
// answered by BOL_DadosTitulo.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "api/library.h"
#include "banks/recusa_dado.h"
#include "banks/safra_cenario.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "support/febraban_boleto.h"
#include "support/host.h"
#include "util/numbers.h"

namespace tavro::teste_safra {
namespace {

namespace fs = std::filesystem;
using teste::Campos;
using teste::ConfereBoletoFebraban;
using teste::Host;
using teste::NovoTituloDireto;
using teste::Resposta;

// Each test starts with an empty title list, the Safra layout and a directory of its own. The
// exports work on the component that Estado() reaches, so a test may enter data through an export
// and then adjust or inspect the same title directly. The pinned clock and the regional settings
// are members, so they are in force before the constructor's body makes its first call and until
// the destructor's body has ended.
class SafraExports : public ::testing::Test {
 protected:
  // A constructor cannot hold ASSERT macros, which return from the function, so the checks here
  // are EXPECT and a failed setup still lets the test body run.
  SafraExports() {
    // The process id and the test's name keep the directories apart when several test processes
    // run at once.
    dir_ = fs::temp_directory_path() /
           ("tavro_safra_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A process id can come round again: files left by an earlier run would otherwise pass for
    // this test's output, and ContagemETotalDoCnab400PertencemAUmaRemessa checks that a file does
    // not exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The tests address titles by index from 0, so the list has to be empty before the first one
    // is entered.
    EXPECT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    Banco("cobBancoSafra");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    // This date comes back in the CNAB 240 batch header, columns 200-207, as 20032024.
    opcoes.DataCreditoLanc = "20/03/2024";
    EXPECT_EQ(Opcoes(), u"OK");
  }
  // The titles go as well as the files, so that nothing entered here stays in the component for
  // the next test of the process.
  ~SafraExports() override {
    api::BOL_LimparBoletos();
    fs::remove_all(dir_);
  }

  // Selects the layout with its beneficiary (see CenarioSafra::Seleciona).
  void Banco(const char* tipo) {
    // The layout goes in before the beneficiary, whose widths depend on it. A failed ASSERT leaves
    // only this function: the caller carries on.
    ASSERT_EQ(teste::DefineBancoDireto(tipo), u"OK");
    // Typed in the layout's own widths: the beneficiary keeps a text it already holds as it is.
    const bool bradesco = std::string(tipo) == "cobSafraBradesco";
    // Safra takes 5 digits of agency and 8 of account, Safra-Bradesco 4 and 7, hence the leading
    // zero in one form and not in the other.
    beneficiario.Agencia = bradesco ? "1234" : "01234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = bradesco ? "1234567" : "01234567";
    beneficiario.ContaDigito = "8";
    // Safra's 13 digits are agency 1234, account 01234567 and digit 8. The CNAB 240 headers fill
    // them with zeros on the left to 20 columns, while the Safra-Bradesco CNAB 400 header carries
    // its 14 digits as they stand.
    beneficiario.CodigoCedente = bradesco ? "12340123456708" : "1234012345678";
    ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  }

  // Returns the live component, not a copy: a change made through it is seen by the next export
  // called.
  static TZuvoBoleto& Estado() { return *Initialize().Boleto; }
  // Sends the whole option block. Changing a field of opcoes has no effect on the library until
  // this is called again.
  std::u16string Opcoes() { return teste::DefineBoletoDireto(opcoes); }
  // Splits the answer for title i, counted from 0, into its fields. A title gives 18 of them,
  // which the tests check before they index.
  std::vector<std::u16string> Dados(int i) { return Campos(Resposta(api::BOL_DadosTitulo(i))); }

  // A title of 1234.56 due on 10 April 2024 with interest, discount, rebate, a 2 per cent fine
  // and three message lines, as the host enters it.
  static Host::Titulo TituloCompleto() {
    // Amounts and rates are integers scaled by 10000: 12345600 is 1234.56, 5000 is 0.50 of
    // interest, 100000 is a discount of 10.00, 50000 an abatement of 5.00 and 20000 a fine of 2
    // per cent. The records carry two decimals, so the same interest appears there as 50 and the
    // fine as 200.
    Host::Titulo t;
    t.DataDocumento = "15/03/2024";
    t.Vencimento = "10/04/2024";
    t.DataProcessamento = "15/03/2024";
    t.NumeroDocumento = "DOC-1";
    t.Aceite = "atSim";
    t.Carteira = "1";
    t.NossoNumero = "123";
    t.SacadoNome = "Maria da Silva";
    // Entered with its punctuation, as a person types it; the records carry the digits alone,
    // filled with zeros to 14 columns in CNAB 400 and 15 in CNAB 240.
    t.SacadoCNPJCPF = "123.456.789-09";
    t.SacadoLogradouro = "Rua das Flores";
    t.SacadoNumero = "100";
    t.DataMoraJuros = "11/04/2024";
    t.DataDesconto = "05/04/2024";
    t.DataMulta = "11/04/2024";
    // One line more than segment R has room for: it takes the first two, at 100-139 and 140-179,
    // and the expected file holds no record with the third.
    t.Mensagem = "Linha um\r\nLinha dois\r\nLinha tres";
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 5000;
    t.ValorDesconto = 100000;
    t.ValorAbatimento = 50000;
    t.PercentualMulta = 20000;
    return t;
  }

  // What the exports do not carry, on a title entered.
  static void Completa(TZuvoTitulo& t) {
    // Set on the component after the title has entered. The tests look for it at 196-220 of
    // segment P, at 38-62 of Safra's CNAB 400 detail and at 111-120 of Safra-Bradesco's.
    t.SetSeuNumero(u"SEU-1");
    t.Sacado().SetComplemento(u"Apto 1");
    TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    // Segment Q carries this document as type 2 and 012345678000195, but the CNAB 400 details have
    // no column for it, which RecusaOQueODetalheNaoTem relies on.
    a.SetCNPJCPF(u"12.345.678/0001-95");
    a.SetNomeAvalista(u"Avalista SA");
    t.SetValorIOF(Currency::FromCents(30));
    // Ten days after the due date of 10 April, which segment P gives as code 1 and 010 at 224-227.
    t.SetDataBaixa(EncodeDate(2024, 4, 20));
  }

  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  // What `Completa` gives that the detail has no field for is refused, one datum after the other,
  // never dropped: the write-off date, the IOF (where `semIOF`) and the guarantor's document. The
  // title is left without them.
  void RecusaOQueODetalheNaoTem(TZuvoTitulo& t, bool semIOF) {
    // The ending is the same in the three refusals; only the datum named before it changes.
    const std::u16string fim = u" no arquivo de remessa: o registro do título não tem campo para isso";
    EXPECT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"O Banco Safra não recebe a data de baixa" + fim);
    // A zero date means none. Each refusal names one datum only, so the next one shows once this
    // is cleared: the order of these steps is the order in which the library checks.
    t.SetDataBaixa(0);
    // Safra's detail has the IOF at 193-205 and keeps the 0.30 given, so there the step is skipped
    // and the value stays on the title. Safra-Bradesco's refuses it and later shows zeros in those
    // columns.
    if (semIOF) {
      EXPECT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"O Banco Safra não recebe o valor do IOF" + fim);
      t.SetValorIOF(Currency());
    }
    EXPECT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"O Banco Safra não recebe o CNPJ/CPF do sacador avalista" + fim);
    // Only the document is cleared: the guarantor's name stays and is expected at 352-381 of the
    // detail.
    t.Sacado().SacadoAvalista().SetCNPJCPF(u"");
  }

  // Writes a return file in the ANSI code page, a record to a line. Binary mode leaves the CR LF
  // pairs as written on any platform, and the stream closes on return, so the file is complete
  // before an export opens it.
  fs::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const fs::path arquivo = dir_ / nome;
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  // Brazilian settings give the answers their decimal comma and the day-first dates, as in 1234,56
  // and 13/04/2024.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  // The headers carry this instant: 15032024 and 102030 in CNAB 240, 150324 in CNAB 400.
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------

TEST_F(SafraExports, CodigoDeBarrasELinhaDigitavelConferemComAFebraban) {
  using namespace std::chrono;
  // The rows sit on the edges of the barcode's fields. 21 February 2025 is the last day of the
  // due-date factor's first cycle, 9999, and the next day starts again at 1000. The amounts go
  // from one cent to 99,999,999.99, which fills the ten digits of the value field. Each expected
  // free field adds up to 25 digits: Safra's is 1+5+8+1+9+1, Safra-Bradesco's 4+2+2+9+7+1.
  struct Caso {
    const char* banco;
    const char* carteira;
    const char* nossoNumero;
    const char* vencimento;
    year_month_day data;
    int64_t valor;  // x10000
    const char16_t* numero;
    const char16_t* campoLivre;
    const char16_t* impresso;
    const char16_t* cedente;
  } casos[] = {
      {"cobBancoSafra", "1", "123", "10/04/2024", 2024y / April / 10, 12345600, u"422",
       u"7" u"01234" u"01234567" u"8" u"000000123" u"2", u"000000123", u"01234 / 012345678"},
      {"cobBancoSafra", "2", "987654321", "21/02/2025", 2025y / February / 21, 100, u"422",
       u"7" u"01234" u"01234567" u"8" u"987654321" u"2", u"987654321", u"01234 / 012345678"},
      // Bradesco's printed bank and barcode: agency, wallet, year of issue, nosso número, account.
      {"cobSafraBradesco", "09", "5", "22/02/2025", 2025y / February / 22, 999999999900, u"237",
       u"1234" u"09" u"24" u"000000005" u"1234567" u"0", u"09/24 000000005-5", u"1234-5/1234567-8"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    // Chosen again for each row, because the last one changes the layout and with it the
    // beneficiary's widths.
    Banco(c.banco);
    Host::Titulo t;
    t.DataDocumento = "15/03/2024";
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    // 30/12/1899 is day zero of a Delphi-style date count, so the title carries no interest, fine
    // or discount date.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(NovoTituloDireto(t), u"OK");
    // Asking for the last title rather than for an index keeps each row independent of how many
    // titles earlier rows entered.
    const auto campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u);
    // The helper answers the free field, compared here with the row's. The scaled amount is
    // rounded to cents on the way in: (12345600 + 50) / 100 is 123456, and (100 + 50) / 100 is 1.
    EXPECT_EQ(ConfereBoletoFebraban(campos[5], campos[6], c.numero, (c.valor + 50) / 100, c.data), c.campoLivre);
    EXPECT_EQ(campos[7], c.cedente);
    // Safra prints the nine digits alone; Safra-Bradesco puts wallet and year in front and a check
    // digit behind, as in 09/24 000000005-5.
    EXPECT_EQ(campos[8], c.impresso);
  }
}

// --- Remittance files -------------------------------------------------------------------------

TEST_F(SafraExports, RemessaCnab240RegistroARegistro) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "safra240.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo a = TituloCompleto();
  // Ten days after the due date: segment P is to show protest code 1 and 10 days at 221-223.
  a.DataProtesto = "20/04/2024";
  ASSERT_EQ(NovoTituloDireto(a), u"OK");
  // Only the first title is completed, so the second shows what the segments carry when the
  // optional data is absent. Nothing needs to be refused first, as in the CNAB 400 tests: segments
  // P and Q have columns for the write-off date, the IOF and the guarantor's document.
  Completa(Estado().ListadeBoletos()[0]);
  // The copy of the full title loses its fine and message here, and it has no protest date, but it
  // keeps the interest, discount and abatement.
  Host::Titulo b = TituloCompleto();
  b.NossoNumero = "124";
  b.ValorDocumento = 1000000;
  b.PercentualMulta = 0;
  b.Mensagem = "";
  ASSERT_EQ(NovoTituloDireto(b), u"OK");

  // The argument is the file's number, found again at 158-163 of the file header as 000007 and at
  // 184-191 of the batch header as 00000007.
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"OK");
  const auto r = Linhas(dir_ / "safra240.rem");
  // File header, batch header, P Q R twice, batch trailer, file trailer.
  ASSERT_EQ(r.size(), 10u);

  // The beneficiary's name is upper-cased here, although it is entered in mixed case; the payer's
  // name in segment Q keeps the case typed.
  ConfereCampos(r[0],
                {{1, 3, u"422"},
                 {4, 7, u"0000"},
                 {8, 8, u"0"},
                 {9, 17, Brancos(9)},
                 {18, 18, u"2"},
                 {19, 32, u"11222333000181"},
                 {33, 52, u"00000001234012345678"},
                 {53, 57, u"01234"},
                 {58, 58, u"5"},
                 {59, 70, u"000001234567"},
                 {71, 71, u"8"},
                 {72, 72, u" "},
                 {73, 102, u"EMPRESA TESTE LTDA" + Brancos(12)},
                 {103, 132, u"BANCO SAFRA S/A" + Brancos(15)},
                 {133, 142, Brancos(10)},
                 {143, 143, u"1"},
                 {144, 151, u"15032024"},
                 {152, 157, u"102030"},
                 {158, 163, u"000007"},
                 {164, 166, u"087"},
                 {167, 171, u"01600"},
                 {172, 240, Brancos(69)}},
                240);
  // The document has 15 columns here against 14 in the file header, so the code, agency and
  // account that follow all stand one column further right.
  ConfereCampos(r[1],
                {{1, 3, u"422"},
                 {4, 7, u"0001"},
                 {8, 8, u"1"},
                 {9, 9, u"R"},
                 {10, 11, u"01"},
                 {12, 13, u"  "},
                 {14, 16, u"045"},
                 {17, 17, u" "},
                 {18, 18, u"2"},
                 {19, 33, u"011222333000181"},
                 {34, 53, u"00000001234012345678"},
                 {54, 58, u"01234"},
                 {59, 59, u"5"},
                 {60, 71, u"000001234567"},
                 {72, 72, u"8"},
                 {73, 73, u" "},
                 {74, 103, u"EMPRESA TESTE LTDA" + Brancos(12)},
                 {104, 183, Brancos(80)},
                 {184, 191, u"00000007"},
                 {192, 199, u"15032024"},
                 {200, 207, u"20032024"},
                 {208, 240, Brancos(33)}},
                240);
  // The nosso número takes the first nine of its 20 columns and blanks fill the rest. The amounts
  // have 15 columns with two decimals: 123456 is the title's 1234.56, then come 50 of interest,
  // 1000 of discount, 30 of IOF and 500 of abatement.
  ConfereCampos(r[2],
                {{1, 3, u"422"},
                 {4, 7, u"0001"},
                 {8, 8, u"3"},
                 {9, 13, u"00001"},
                 {14, 14, u"P"},
                 {15, 15, u" "},
                 {16, 17, u"01"},
                 {18, 22, u"01234"},
                 {23, 23, u"5"},
                 {24, 35, u"000001234567"},
                 {36, 36, u"8"},
                 {37, 37, u" "},
                 {38, 57, u"000000123" + Brancos(11)},
                 {58, 58, u"1"},
                 {59, 59, u"2"},
                 {60, 60, u"1"},
                 {61, 61, u"1"},
                 {62, 62, u"2"},
                 {63, 77, u"DOC-1" + Brancos(10)},
                 {78, 85, u"10042024"},
                 {86, 100, u"000000000123456"},
                 {101, 105, u"01234"},
                 {106, 106, u" "},
                 {107, 108, u"02"},
                 {109, 109, u"A"},
                 {110, 117, u"15032024"},
                 {118, 118, u"1"},
                 {119, 126, u"11042024"},
                 {127, 141, u"000000000000050"},
                 // The discount and the write-off the host gave, each with the code that asks for it.
                 {142, 142, u"1"},
                 {143, 150, u"05042024"},
                 {151, 165, u"000000000001000"},
                 {166, 180, u"000000000000030"},
                 {181, 195, u"000000000000500"},
                 {196, 220, u"SEU-1" + Brancos(20)},
                 {221, 221, u"1"},
                 {222, 223, u"10"},
                 {224, 224, u"1"},
                 {225, 227, u"010"},
                 {228, 229, u"09"},
                 {230, 239, Zeros(10)},
                 {240, 240, u" "}},
                240);
  // Street, number and complement are joined with single spaces in one field of 40, and the CEP is
  // split into 01310 and 100. The nosso número is repeated at 213-232 after the bank's code.
  ConfereCampos(r[3],
                {{1, 3, u"422"},
                 {4, 7, u"0001"},
                 {8, 8, u"3"},
                 {9, 13, u"00002"},
                 {14, 14, u"Q"},
                 {15, 15, u" "},
                 {16, 17, u"01"},
                 {18, 18, u"1"},
                 {19, 33, u"000012345678909"},
                 {34, 73, u"Maria da Silva" + Brancos(26)},
                 {74, 113, u"Rua das Flores 100 Apto 1" + Brancos(15)},
                 {114, 128, u"Centro" + Brancos(9)},
                 {129, 133, u"01310"},
                 {134, 136, u"100"},
                 {137, 151, u"Sao Paulo" + Brancos(6)},
                 {152, 153, u"SP"},
                 {154, 154, u"2"},
                 {155, 169, u"012345678000195"},
                 {170, 209, u"Avalista SA" + Brancos(29)},
                 {210, 212, u"422"},
                 {213, 232, u"000000123" + Brancos(11)},
                 {233, 240, Brancos(8)}},
                240);
  // The fine is code 2 with its date and 200, that is 2.00 per cent. The two groups before it,
  // each a code, a date and an amount, are empty and hold zeros, not blanks.
  ConfereCampos(r[4],
                {{1, 3, u"422"},
                 {4, 7, u"0001"},
                 {8, 8, u"3"},
                 {9, 13, u"00003"},
                 {14, 14, u"R"},
                 {15, 15, u" "},
                 {16, 17, u"01"},
                 {18, 18, u"0"},
                 {19, 26, Zeros(8)},
                 {27, 41, Zeros(15)},
                 {42, 42, u"0"},
                 {43, 50, Zeros(8)},
                 {51, 65, Zeros(15)},
                 {66, 66, u"2"},
                 {67, 74, u"11042024"},
                 {75, 89, u"000000000000200"},
                 {90, 99, Brancos(10)},
                 {100, 139, u"Linha um" + Brancos(32)},
                 {140, 179, u"Linha dois" + Brancos(30)},
                 // FEBRABAN's numeric fields of the payer's occurrence and the debit: zeros.
                 {180, 199, Brancos(20)},
                 {200, 215, Zeros(16)},
                 {216, 216, u" "},
                 {217, 228, Zeros(12)},
                 {229, 230, Brancos(2)},
                 {231, 231, u"0"},
                 {232, 240, Brancos(9)}},
                240);
  // The protest instruction is the segment's: the title keeps the host's.
  EXPECT_EQ(Estado().ListadeBoletos()[0].Instrucao1(), u"");

  // The second title: no protest (instruction 3), no write-off (C028 numeric: 0), no fine, no message.
  EXPECT_EQ(Col(r[5], 9, 14) + Col(r[5], 38, 46) + Col(r[5], 221, 227), u"00004P" u"000000124" u"300" u"0" u"000");
  // The segment number runs on through the batch, 00001 to 00006 over both titles, instead of
  // starting again with each title.
  EXPECT_EQ(Col(r[6], 9, 14), u"00005Q");
  // Without a fine its code, date and rate are zeros, while the two message fields are blank.
  EXPECT_EQ(Col(r[7], 9, 14) + Col(r[7], 66, 89) + Col(r[7], 100, 179),
            u"00006R" u"0" + Zeros(8) + Zeros(15) + Brancos(80));

  // Six segments; two simple titles of 1234.56 and 100.00.
  ConfereCampos(r[8],
                {{1, 3, u"422"},
                 {4, 7, u"0001"},
                 {8, 8, u"5"},
                 {9, 17, Brancos(9)},
                 {18, 23, u"000008"},
                 {24, 29, u"000002"},
                 {30, 46, u"00000000000133456"},
                 {47, 52, Zeros(6)},
                 {53, 69, Zeros(17)},
                 {70, 75, Zeros(6)},
                 {76, 92, Zeros(17)},
                 {93, 98, Zeros(6)},
                 {99, 115, Zeros(17)},
                 {116, 240, Brancos(125)}},
                240);
  // One batch and ten records, counting the two file records. The batch trailer counts eight: the
  // six segments, the batch header and itself.
  ConfereCampos(r[9],
                {{1, 3, u"422"},
                 {4, 7, u"9999"},
                 {8, 8, u"9"},
                 {9, 17, Brancos(9)},
                 {18, 23, u"000001"},
                 {24, 29, u"000010"},
                 {30, 35, Zeros(6)},
                 {36, 240, Brancos(205)}},
                240);
}

TEST_F(SafraExports, RemessaCnab400RegistroARegistro) {
  opcoes.NomeArqRemessa = "safra400.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  // The fine alone: it takes the abatement's place, which the bank reads as the fine only with
  // instruction 16 in the first instruction, written for it. A protest date gives its days with
  // instruction 10 in the second.
  Host::Titulo a = TituloCompleto();
  a.ValorAbatimento = 0;
  // Five days after the due date, so the detail is to show 05 at 106-107 beside instruction 10 at
  // 159-160.
  a.DataProtesto = "15/04/2024";
  ASSERT_EQ(NovoTituloDireto(a), u"OK");
  TZuvoTitulo& t0 = Estado().ListadeBoletos()[0];
  Completa(t0);
  // Passes false because this detail has a column for the IOF. The three attempts fail before the
  // real one, and the file checked below still has just its four records.
  RecusaOQueODetalheNaoTem(t0, false);
  Host::Titulo b = TituloCompleto();
  b.NossoNumero = "124";
  b.ValorDocumento = 1000000;
  // All in lower case, to show that this layout writes the payer's name as entered;
  // Safra-Bradesco's detail upper-cases it.
  b.SacadoNome = "maria de souza";
  b.PercentualMulta = 0;
  ASSERT_EQ(NovoTituloDireto(b), u"OK");

  // The refused attempts used the number 7 too. The number written is the one passed in, so 007 is
  // expected whatever was tried before.
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"OK");
  const auto r = Linhas(dir_ / "safra400.rem");
  // Header, two details and trailer: a title takes one record here, against three segments in CNAB
  // 240.
  ASSERT_EQ(r.size(), 4u);

  // Agency, account and digit are written from their own fields at 27-40. The file number has
  // three columns at 392-394 and is repeated in each record, next to a record number that counts
  // from 000001.
  ConfereCampos(r[0],
                {{1, 11, u"01REMESSA01"},
                 {12, 26, u"COBRANCA" + Brancos(7)},
                 {27, 31, u"01234"},
                 {32, 39, u"01234567"},
                 {40, 40, u"8"},
                 {41, 46, Brancos(6)},
                 {47, 76, u"EMPRESA TESTE LTDA" + Brancos(12)},
                 {77, 79, u"422"},
                 {80, 94, u"BANCO SAFRA" + Brancos(4)},
                 {95, 100, u"150324"},
                 {101, 391, Brancos(291)},
                 {392, 394, u"007"},
                 {395, 400, u"000001"}},
                400);
  // The host's two references have separate places: SEU-1 at 38-62 and DOC-1 at 111-120. Columns
  // 206-218 hold the fine as 110424, 0200 and 000: date, rate with two decimals and filler.
  ConfereCampos(r[1],
                {{1, 1, u"1"},
                 {2, 3, u"02"},
                 {4, 17, u"11222333000181"},
                 {18, 22, u"01234"},
                 {23, 30, u"01234567"},
                 {31, 31, u"8"},
                 {32, 37, Brancos(6)},
                 {38, 62, u"SEU-1" + Brancos(20)},
                 {63, 71, u"000000123"},
                 // "Brancos": the bank charges interest from the day after the due date.
                 {72, 101, Brancos(30)},
                 {102, 102, u"0"},
                 {103, 104, u"00"},
                 {105, 105, u" "},
                 {106, 107, u"05"},
                 {108, 108, u"1"},
                 {109, 110, u"01"},
                 {111, 120, u"DOC-1" + Brancos(5)},
                 {121, 126, u"100424"},
                 {127, 139, u"0000000123456"},
                 {140, 142, u"422"},
                 {143, 147, u"00000"},
                 {148, 149, u"01"},
                 {150, 150, u"A"},
                 {151, 156, u"150324"},
                 {157, 158, u"16"},
                 {159, 160, u"10"},
                 {161, 173, u"0000000000050"},
                 {174, 179, u"050424"},
                 {180, 192, u"0000000001000"},
                 {193, 205, u"0000000000030"},
                 // Instruction 16 with a fine: its date, rate and three zeros take the abatement's place.
                 {206, 211, u"110424"},
                 {212, 215, u"0200"},
                 {216, 218, u"000"},
                 {219, 220, u"01"},
                 {221, 234, u"00012345678909"},
                 {235, 274, u"Maria da Silva" + Brancos(26)},
                 {275, 314, u"Rua das Flores 100 Apto 1" + Brancos(15)},  // the complement after the street
                 {315, 324, u"Centro" + Brancos(4)},
                 {325, 326, u"  "},
                 {327, 334, u"01310100"},
                 {335, 349, u"Sao Paulo" + Brancos(6)},
                 {350, 351, u"SP"},
                 {352, 381, u"Avalista SA" + Brancos(19)},
                 {382, 388, Brancos(7)},
                 {389, 391, u"422"},
                 {392, 394, u"007"},
                 {395, 400, u"000002"}},
                400);
  // The second detail: the abatement in its place, the payer's name as typed.
  EXPECT_EQ(Col(r[2], 63, 71), u"000000124");
  // With no protest date and no fine, the days and both instructions stay zero.
  EXPECT_EQ(Col(r[2], 106, 107) + Col(r[2], 157, 160), u"00" u"0000");
  // The same 13 columns that gave the first title's fine now read as one amount, 500, the
  // abatement of 5.00. Instruction 16 is what tells the two readings apart.
  EXPECT_EQ(Col(r[2], 206, 218), u"0000000000500");
  EXPECT_EQ(Col(r[2], 235, 274), u"maria de souza" + Brancos(26));
  EXPECT_EQ(Col(r[2], 392, 400), u"007" u"000003");
  // Two details; 1234.56 + 100.00.
  ConfereCampos(r[3],
                {{1, 1, u"9"},
                 {2, 368, Brancos(367)},
                 {369, 376, u"00000002"},
                 {377, 391, u"000000000133456"},
                 {392, 394, u"007"},
                 {395, 400, u"000004"}},
                400);
}

TEST_F(SafraExports, RemessaSafraBradescoRegistroARegistro) {
  // Replaces the fixture's default layout and sends the narrower agency and account; the options
  // are sent again below with this test's file name.
  Banco("cobSafraBradesco");
  opcoes.NomeArqRemessa = "safrabradesco.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo a = TituloCompleto();
  a.Carteira = "09";
  a.NossoNumero = "5";
  // Lower case is accepted: the detail shows the same kind code, 01 at 148-149, as Safra's does.
  a.EspecieDoc = "dm";
  a.DataProtesto = "15/04/2024";
  a.ValorAbatimento = 0;
  ASSERT_EQ(NovoTituloDireto(a), u"OK");
  TZuvoTitulo& t0 = Estado().ListadeBoletos()[0];
  Completa(t0);
  // Passes true: this detail has no place for the IOF, so it is refused as the other two data are,
  // then cleared. The messages name Banco Safra under this layout as well.
  RecusaOQueODetalheNaoTem(t0, true);
  Host::Titulo b = TituloCompleto();
  b.Carteira = "09";
  b.NossoNumero = "6";
  b.ValorDocumento = 1000000;
  b.PercentualMulta = 0;
  // 30.00 in the x10000 scale, expected as 3000 in the 13 columns of the abatement.
  b.ValorAbatimento = 300000;
  ASSERT_EQ(NovoTituloDireto(b), u"OK");

  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(7)), u"OK");
  const auto r = Linhas(dir_ / "safrabradesco.rem");
  ASSERT_EQ(r.size(), 4u);

  // The file is addressed to Safra, 422, although its titles are Bradesco's: the detail names 237
  // at 140-142.
  ConfereCampos(r[0],
                {{1, 11, u"01REMESSA01"},
                 {12, 26, u"COBRANCA" + Brancos(7)},
                 {27, 40, u"12340123456708"},
                 {41, 46, Brancos(6)},
                 {47, 76, u"EMPRESA TESTE LTDA" + Brancos(12)},
                 {77, 79, u"422"},
                 {80, 94, u"BANCO SAFRA" + Brancos(4)},
                 {95, 100, u"150324"},
                 {101, 391, Brancos(291)},
                 {392, 394, u"007"},
                 {395, 400, u"000001"}},
                400);
  // It differs from Safra's detail in several places: the 14-digit code stands at 18-31, columns
  // 32-62 are blank, SEU-1 takes the place of the document number at 111-120, and 143-147 hold
  // 12345, the agency with its digit, where Safra's has zeros.
  ConfereCampos(r[1],
                {{1, 1, u"1"},
                 {2, 3, u"02"},
                 {4, 17, u"11222333000181"},
                 {18, 31, u"12340123456708"},
                 {32, 62, Brancos(31)},
                 {63, 71, u"000000005"},
                 {72, 101, Brancos(30)},
                 {102, 102, u"0"},
                 {103, 104, u"00"},
                 {105, 105, u" "},
                 {106, 107, u"05"},
                 {108, 108, u"1"},
                 {109, 110, u"01"},
                 {111, 120, u"SEU-1" + Brancos(5)},
                 {121, 126, u"100424"},
                 {127, 139, u"0000000123456"},
                 {140, 142, u"237"},
                 {143, 147, u"12345"},
                 {148, 149, u"01"},
                 {150, 150, u"A"},
                 {151, 156, u"150324"},
                 // The file goes to Safra: the fine with 16, the protest days with 10.
                 {157, 158, u"16"},
                 {159, 160, u"10"},
                 {161, 173, u"0000000000050"},
                 {174, 179, u"050424"},
                 {180, 192, u"0000000001000"},
                 {193, 205, Zeros(13)},
                 {206, 211, u"110424"},
                 {212, 215, u"0200"},
                 {216, 218, u"000"},
                 {219, 220, u"01"},
                 {221, 234, u"00012345678909"},
                 {235, 274, u"MARIA DA SILVA" + Brancos(26)},
                 {275, 314, u"RUA DAS FLORES 100 APTO 1" + Brancos(15)},  // the complement after the street
                 {315, 324, u"CENTRO" + Brancos(4)},
                 {325, 326, u"  "},
                 {327, 334, u"01310100"},
                 {335, 349, u"SAO PAULO" + Brancos(6)},
                 {350, 351, u"SP"},
                 {352, 381, u"AVALISTA SA" + Brancos(19)},
                 {382, 388, Brancos(7)},
                 {389, 391, u"422"},
                 {392, 394, u"007"},
                 {395, 400, u"000002"}},
                400);
  // Without a fine the abatement has the whole of its place: R$ 30,00 is no longer refused.
  EXPECT_EQ(Col(r[2], 63, 71) + Col(r[2], 106, 107) + Col(r[2], 157, 160) + Col(r[2], 206, 218) +
                Col(r[2], 392, 400),
            u"000000006" u"00" u"0000" u"0000000003000" u"007000003");
  // The total adds the titles' face values, 123456 and 10000; the second one's abatement of 30.00
  // is not taken off.
  ConfereCampos(r[3],
                {{1, 1, u"9"},
                 {2, 368, Brancos(367)},
                 {369, 376, u"00000002"},
                 {377, 391, u"000000000133456"},
                 {392, 394, u"007"},
                 {395, 400, u"000004"}},
                400);
}

// The five-digit agency carries its check digit: a beneficiary without one writes its files.
TEST_F(SafraExports, RemessaSemDigitoDaAgencia) {
  beneficiario.AgenciaDigito = "";
  ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  Host::Titulo t;
  t.Carteira = "1";
  ASSERT_EQ(NovoTituloDireto(t), u"OK");
  // The same title is written in both families, the second file over the first. Only the answer is
  // checked, not the columns.
  for (const char* familia : {"CNAB400", "CNAB240"}) {
    opcoes.LayoutRemessa = familia;
    opcoes.NomeArqRemessa = "semdigito.rem";
    ASSERT_EQ(Opcoes(), u"OK");
    EXPECT_EQ(Resposta(api::BOL_GerarRemessa(1)), u"OK") << familia;
  }
}

// The count and total of a file are its own: neither a remittance stopped half-way nor the one
// before passes its titles on.
TEST_F(SafraExports, ContagemETotalDoCnab400PertencemAUmaRemessa) {
  // The scenario puts a good title of 100.00 before a bad one of 500.00, so the remittance has a
  // valid title to count before it fails. Anything carried over would show in the trailer of the
  // next file.
  opcoes.NomeArqRemessa = "total.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo bom;
  bom.Carteira = "1";
  bom.NossoNumero = "2";
  bom.ValorDocumento = 1000000;
  ASSERT_EQ(NovoTituloDireto(bom), u"OK");
  Host::Titulo ruim = bom;
  ruim.NossoNumero = "3";
  ruim.ValorDocumento = 5000000;
  // Refused when it is added; a C++ host's title, set afterwards, is refused by the remittance.
  ruim.SacadoCEP = "01310-1000";
  // The CEP has nine digits. The export refuses the title whole, so the corrected one entered
  // below is the second in the list, not the third.
  EXPECT_EQ(NovoTituloDireto(ruim), u"CEP do sacado (pSacadoCEP) \"01310-1000\" inválido: o CEP tem 8 dígitos (01310-100)");
  ruim.SacadoCEP = "01310-100";
  ASSERT_EQ(NovoTituloDireto(ruim), u"OK");
  // The title just accepted, taken from the end of the list. Setting its CEP directly passes by
  // the check made on entry, which leaves the remittance to find the error.
  TZuvoTitulo& ultimo = Initialize().Boleto->ListadeBoletos()[Initialize().Boleto->ListadeBoletos().Count() - 1];
  ultimo.Sacado().SetCEP(u"01310-1000");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Resposta(api::BOL_GerarRemessa(1)),
            u"CEP do sacado (pSacadoCEP) \"01310-1000\" inválido: o CEP tem 8 dígitos (01310-100)");
  ::testing::internal::GetCapturedStderr();
  // A refused remittance leaves no file behind, not even one with the header and the good title.
  EXPECT_FALSE(fs::exists(dir_ / "total.rem"));

  // Removes the bad title, then enters the good one alone, so that both files that follow have one
  // detail.
  ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTituloDireto(bom), u"OK");
  // The first round would show what the failed remittance left, the second what the first round
  // left: a total carried over would read 00000002 and 20000 in place of 00000001 and 10000.
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_EQ(Resposta(api::BOL_GerarRemessa(2 + vez)), u"OK");
    const auto r = Linhas(dir_ / "total.rem");
    ASSERT_EQ(r.size(), 3u);
    // The slice holds four fields: count (8), total (15), file number (3) and record number (6),
    // so the second round expects 003 where the first has 002.
    EXPECT_EQ(Col(r[2], 369, 400), u"00000001" u"000000000010000" + IntToStrZero(2 + vez, 3) + u"000003") << vez;
  }
}

// --- Return files -----------------------------------------------------------------------------

TEST_F(SafraExports, RetornoCnab240) {
  // Segment T opens a title and the U after it completes the same one, so three detail records
  // give two titles. The second T has no U and carries a code outside the bank's table. Amounts
  // have 15 columns with two decimals: 123556 is 1235.56.
  const fs::path arquivo = Grava(
      "retorno240.ret",
      {Linha(240).Em(1, u"4220000" u"0").Em(18, u"2" u"11222333000181" u"000001234").Em(53, u"01234" u"5")
           .Em(59, u"000001234567" u"8").Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2" u"20032024").Em(158, u"000042"),
       Linha(240).Em(1, u"4220001" u"1").Em(9, u"R"),
       Linha(240).Em(1, u"4220001" u"3" u"00001" u"T" u" " u"06").Em(38, u"000000123")
           .Em(58, u"1" u"DOC-1").Em(74, u"10042024" u"000000000123456").Em(106, u"SEU-1")
           .Em(199, u"000000000000250"),
       Linha(240).Em(1, u"4220001" u"3" u"00002" u"U").Em(18, u"000000000000010")
           .Em(78, u"000000000123556" u"000000000123000").Em(138, u"12042024" u"13042024"),
       Linha(240).Em(1, u"4220001" u"3" u"00003" u"T" u" " u"99").Em(38, u"000000124")
           .Em(74, u"20042024" u"000000000010000"),
       Linha(240).Em(1, u"4220001" u"5"), Linha(240).Em(1, u"4229999" u"9")});
  ASSERT_EQ(Resposta(api::BOL_LerRetorno(arquivo.c_str())), u"OK|2");

  std::vector<std::u16string> d = Dados(0);
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[1], u"000000123");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"1234,56");
  // What the payer paid (78-92), not the net amount credited (93-107).
  EXPECT_EQ(d[4], u"1235,56");
  // The first 19 digits of a barcode are bank, currency, check digit, due-date factor and value
  // (3+1+1+4+10). The free field after them shows that agency, account and nosso número were put
  // back together as at issue.
  EXPECT_EQ(d[5].substr(19), u"7" u"01234" u"01234567" u"8" u"000000123" u"2");
  EXPECT_EQ(d[9], u"1");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-LIQUIDAÇÃO NORMAL");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[14], u"0");
  // The credit date, at 146-153 of segment U, and not the 12/04/2024 of the occurrence just before
  // it.
  EXPECT_EQ(d[15], u"13/04/2024");
  // The 250 at column 199 of segment T, answered without the trailing zero, as the amounts of 1230
  // and 100 elsewhere are answered without decimals.
  EXPECT_EQ(d[17], u"2,5");
  EXPECT_EQ(Estado().ListadeBoletos()[0].ValorPago(), Currency::FromCents(123556));

  // This title had no segment U, yet it is listed with the number and value its segment T gave.
  d = Dados(1);
  EXPECT_EQ(d[1], u"000000124");
  EXPECT_EQ(d[3], u"100");
  // A code the bank's table does not know keeps its own code.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"99-Outras Ocorrências");
  EXPECT_EQ(d[12], u"99");
}

TEST_F(SafraExports, RetornoCnab400) {
  // One record holds here what segments T and U share in CNAB 240. From column 105 run the reason
  // 029, the wallet 1, the occurrence 03, its date and the document number; the amount paid is at
  // 254 and the credit date at 296.
  const fs::path arquivo = Grava(
      "retorno400.ret",
      {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"01234012345678").Em(47, u"EMPRESA TESTE LTDA")
           .Em(77, u"422" u"BANCO SAFRA").Em(95, u"200324").Em(392, u"042" u"000001"),
       Linha(400).Em(1, u"1" u"02" u"11222333000181" u"01234" u"01234567" u"8").Em(38, u"SEU-1")
           .Em(63, u"000000123").Em(105, u"029" u"1" u"03" u"120424" u"DOC-1")
           .Em(147, u"100424" u"0000000123456").Em(174, u"DM" u"0000000000250")
           .Em(254, u"0000000123000").Em(296, u"130424").Em(395, u"000002"),
       Linha(400).Em(1, u"9").Em(395, u"000003")});
  ASSERT_EQ(Resposta(api::BOL_LerRetorno(arquivo.c_str())), u"OK|1");

  const std::vector<std::u16string> d = Dados(0);
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[1], u"000000123");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1230");
  // Field 10 is 0 for this code too, though the bank's table knows it: fields 11 and 12 are the
  // ones that tell a rejected entry from an unknown code.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"03-ENTRADA REJEITADA");
  EXPECT_EQ(d[12], u"03");
  EXPECT_EQ(d[15], u"13/04/2024");
  EXPECT_EQ(d[17], u"2,5");
  const TZuvoTitulo& t = Estado().ListadeBoletos()[0];
  // The three digits of the reason are looked up in the bank's table and kept on the title as a
  // line of text.
  EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO/INCONSISTENTE"});
}

TEST_F(SafraExports, RetornoSafraBradesco) {
  Banco("cobSafraBradesco");
  // The lines are built first and written afterwards. Their detail leaves agency and account out
  // of 18-31, and the occurrence is a settlement, 06, in wallet 9, which is read back as 09.
  const std::vector<std::u16string> linhas = {
      Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"12340123456708").Em(47, u"EMPRESA TESTE LTDA")
          .Em(77, u"422" u"BANCO SAFRA").Em(95, u"200324").Em(392, u"042" u"000001"),
      Linha(400).Em(1, u"1" u"02" u"11222333000181").Em(38, u"SEU-1").Em(63, u"000000005")
          .Em(105, u"001" u"9" u"06" u"120424" u"DOC-1").Em(147, u"100424" u"0000000123456")
          .Em(254, u"0000000123000").Em(296, u"130424").Em(395, u"000002"),
      Linha(400).Em(1, u"9").Em(395, u"000003")};
  const fs::path arquivo = Grava("retornosb.ret", linhas);
  // The file names Safra, the layout's correspondent: the layout reads it as its own.
  ASSERT_EQ(Resposta(api::BOL_LerRetorno(arquivo.c_str())), u"OK|1");
  EXPECT_EQ(Estado().Banco().TipoCobranca(), TZuvoTipoCobranca::cobSafraBradesco);

  std::vector<std::u16string> d = Dados(0);
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[1], u"000000005");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1230");
  EXPECT_EQ(d[9], u"09");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidacao Normal");
  EXPECT_EQ(d[12], u"06");
  // The description and the reason come from this layout's own tables, worded differently from
  // Safra's for the same occurrence code 06.
  EXPECT_EQ(Lista(Estado().ListadeBoletos()[0].DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"001-Moeda Invalida"});

  // A host on another bank that lets the file name the bank gets Safra, the bank the file names.
  Banco("cobBradesco");
  // With this on, the bank in the file's header decides the layout; in the first reading, without
  // it, the layout chosen by the host stayed.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(Opcoes(), u"OK");
  // The same file is read a second time and the answer is still one title, not two.
  ASSERT_EQ(Resposta(api::BOL_LerRetorno(arquivo.c_str())), u"OK|1");
  EXPECT_EQ(Estado().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoSafra);
  d = Dados(0);
  // The same code 06 is now described in the words of Safra's table, which shows that the change
  // of layout came before the titles were read.
  EXPECT_EQ(d[11], u"06-LIQUIDAÇÃO NORMAL");
}

// The barcode took a blank account digit as 0, and an account's letters were dropped. Every call
// refuses a blank, lettered or long agency, account or digit now.
class DadosDoCedenteSafra : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteSafra, BlankLetteredOrLongAgencyAndAccountAreRefusedEverywhere) {
  using B = teste::Host::Beneficiario;
  // Good data to start from, so that a refusal can only come from the one field a row changes.
  teste::Dados bom = teste::DadosBase();
  // Each row gives a label, the beneficiary field as a member pointer, the bad text and the
  // Portuguese name of that field.
  EsperaRecusas(TZuvoTipoCobranca::cobBancoSafra, bom,
                {{"account digit blank", &B::ContaDigito, "", u"Dígito da conta"},
                 {"account digit X", &B::ContaDigito, "X", u"Dígito da conta"},
                 {"account with a letter", &B::Conta, "12A45", u"Conta"}});
}

// A protest instruction goes with its days, which the records of both layouts carry: without them it
// is refused where it enters, naming the columns, and the title is not added.
TEST_F(SafraExports, InstrucaoDeProtestoSemDiasRecusadaNaEntrada) {
  // The columns are those the remittance tests fill: 10 and 05 at 159-160 and 106-107 of the CNAB
  // 400 details, code 1 and 10 days at 221-223 of segment P.
  const struct {
    const char* banco;
    const char* familia;
    const char16_t* colunas;
  } casos[] = {
      {"cobBancoSafra", "CNAB400", u"159 a 160 e 106 a 107"},
      {"cobBancoSafra", "CNAB240", u"221 a 223 do segmento P"},
      {"cobSafraBradesco", "CNAB400", u"159 a 160 e 106 a 107"},
  };
  for (const auto& c : casos) {
    Banco(c.banco);
    // Sent in each round because the option outlives the case: the CNAB 240 of the second would
    // otherwise still apply to the third.
    opcoes.LayoutRemessa = c.familia;
    ASSERT_EQ(Opcoes(), u"OK");
    Host::Titulo t;
    // Each bank gets a wallet of its own layout, so that the missing days are what the title is
    // refused for.
    t.Carteira = std::string(c.banco) == "cobSafraBradesco" ? "09" : "1";
    t.OcorrenciaOriginal = "toRemessaProtestar";
    ::testing::internal::CaptureStderr();
    // The message names Banco Safra for both layouts, and it offers either remedy, a protest date
    // or a number of days.
    EXPECT_EQ(NovoTituloDireto(t), u"A instrução toRemessaProtestar leva ao Banco Safra os dias de protesto (posições " +
                                       std::u16string(c.colunas) +
                                       u"), e o título não os tem: informe a data de protesto (pDataProtesto) ou os "
                                       u"dias de protesto (DiasDeProtesto)")
        << c.banco << " " << c.familia;
    ::testing::internal::GetCapturedStderr();
    // No case adds a title, so the count is zero each time without clearing the list in between.
    EXPECT_EQ(Estado().ListadeBoletos().Count(), 0) << c.banco << " " << c.familia;
  }
}

}  // namespace
}  // namespace tavro::teste_safra
