// Santander through the exported functions: barcodes and digitable lines checked against an
// independent FEBRABAN computation, remittance files of both families written by BOL_GerarRemessa
// and compared record by record with the bank's tables, and return files of both families read by
// BOL_LerRetorno and answered by BOL_DadosTitulo.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "api/library.h"
#include "banks/santander_cenario.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "support/host.h"
#include "util/numbers.h"

namespace tavro::teste_santander {
namespace {

namespace fs = std::filesystem;
using teste::Campos;
using teste::ConfereBoletoFebraban;
using teste::Host;

// Drives Santander the way a host program does, through the BOL_ functions, and compares the files
// and answers with expected columns. The fixture selects the bank, registers the beneficiary and
// options and makes a temporary directory; a test then changes options, adds titles and writes a
// remittance or reads a return file. Changes to the fixture's beneficiary or options count once
// Cedente() or Opcoes() sends them. The exports share one component inside the library, which
// Estado() reaches for values they do not carry, so the fixture clears it before and after.
// Answers arrive as pointers and are copied at once, null becoming empty text.
std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }

// Holds the host's side of the conversation as plain structs plus the pinned clock and regional
// settings. Their declaration order matters: members are built before the constructor's body runs,
// so the first export called already sees the fixed date and formats.
class SantanderExports : public ::testing::Test {
 protected:
  // Uses EXPECT because Google Test's ASSERT macros cannot be used in a constructor. A failed
  // setup therefore does not stop the test, and the first message reported is the one to look at.
  SantanderExports() {
    // The process id and the test's name keep parallel runs and sibling tests out of one another's
    // files.
    dir_ = fs::temp_directory_path() /
           ("tavro_santander_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left; remove_all accepts a
    // directory that does not exist.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    EXPECT_EQ(Texto(api::BOL_Banco("cobSantander", "", "", 0, 0, 0)), u"OK");
    // Titles live in the library, not in this object, so one left from an earlier test would turn
    // up in the next remittance and shift its record counts.
    EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    beneficiario.Conta = "00000123456";
    beneficiario.ContaDigito = "7";
    beneficiario.CodigoCedente = "1234567";
    beneficiario.Modalidade = "101";
    // Five digits on purpose: the records fill the field differently. The CNAB 240 headers expect
    // "000000000012345", the CNAB 400 detail "12345000000000000000", so a fill on the wrong side
    // shows.
    beneficiario.CodigoTransmissao = "12345";
    EXPECT_EQ(Cedente(), u"OK");
    // Remittances and return files share the directory, so the tests give plain file names and the
    // destructor removes everything together.
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    EXPECT_EQ(Opcoes(), u"OK");
  }
  // Puts back the component's state that outlives the test, as the next fixture sends nothing that
  // would reset it.
  ~SantanderExports() override {
    api::BOL_LimparBoletos();
    // BOL_Cedente has no argument for the PIX key. A key left here would add a Y segment to each
    // title of a later CNAB 240 file.
    Estado().Cedente().PIX() = {};
    Estado().SetLerNossoNumeroCompleto(false);
    fs::remove_all(dir_);
  }

  // What the host cannot reach through the exports, set on the library's own component.
  static TZuvoBoleto& Estado() { return *Initialize().Boleto; }

  // Passes the struct's fields by position. The arguments are all C strings, so two swapped ones
  // still compile; the order must follow the export's declaration. Returns "OK" or the text of the
  // refusal.
  std::u16string Cedente() {
    const Host::Beneficiario& c = beneficiario;
    return Texto(api::BOL_Cedente(c.Agencia.c_str(), c.AgenciaDigito.c_str(), c.Bairro.c_str(), c.CaracTitulo.c_str(),
                                  c.CEP.c_str(), c.Cidade.c_str(), c.CNPJCPF.c_str(), c.CodigoCedente.c_str(),
                                  c.CodigoTransmissao.c_str(), c.Complemento.c_str(), c.Conta.c_str(),
                                  c.ContaDigito.c_str(), c.Convenio.c_str(), c.Logradouro.c_str(),
                                  c.Modalidade.c_str(), c.Nome.c_str(), c.NumeroRes.c_str(),
                                  c.ResponEmissao.c_str(), c.Telefone.c_str(), c.TipoCarteira.c_str(),
                                  c.TipoInscricao.c_str(), c.UF.c_str()));
  }
  // Sends the complete set of options on each call, so a test changes one field of opcoes, calls
  // this again and the others go out as they were. Changing the struct alone has no effect on the
  // library.
  std::u16string Opcoes() {
    const Host::Opcoes& o = opcoes;
    return Texto(api::BOL_Boleto(o.DataArquivo.c_str(), o.DataCreditoLanc.c_str(), o.DirArqRemessa.c_str(),
                                 o.DirArqRetorno.c_str(), o.ImprimirMensagemPadrao.c_str(),
                                 o.LayoutRemessa.c_str(), o.LeCedenteRetorno.c_str(), o.NomeArqRemessa.c_str(),
                                 o.NomeArqRetorno.c_str(), o.DiretorioLogo.c_str(), o.NumeroArquivo));
  }
  // Amounts and the fine's percentage go as integers in ten-thousandths, after the strings:
  // 12345600 is 1234.56 and 20000 is 2 per cent. A title the export refuses comes back as its
  // message instead of "OK".
  std::u16string NovoTitulo(const Host::Titulo& t) {
    return Texto(api::BOL_NovoTitulo(
        t.DataDocumento.c_str(), t.Vencimento.c_str(), t.NumeroDocumento.c_str(), t.EspecieDoc.c_str(),
        t.Aceite.c_str(), t.DataProcessamento.c_str(), t.Carteira.c_str(), t.NossoNumero.c_str(),
        t.SacadoNome.c_str(), t.SacadoCNPJCPF.c_str(), t.SacadoLogradouro.c_str(), t.SacadoNumero.c_str(),
        t.SacadoBairro.c_str(), t.SacadoCidade.c_str(), t.SacadoUF.c_str(), t.SacadoCEP.c_str(),
        t.LocalPagamento.c_str(), t.DataMoraJuros.c_str(), t.DataDesconto.c_str(), t.DataAbatimento.c_str(),
        t.DataProtesto.c_str(), t.Mensagem.c_str(), t.OcorrenciaOriginal.c_str(), t.Instrucao1.c_str(),
        t.Instrucao2.c_str(), t.TipoPessoa.c_str(), t.DataMulta.c_str(), t.ValorDocumento, t.ValorMoraJuros,
        t.ValorDesconto, t.ValorAbatimento, t.PercentualMulta));
  }
  // Counts titles from 0 and splits the answer into its fields. Callers that index the result
  // should first check that it has the 18 fields expected of a title.
  std::vector<std::u16string> Dados(int i) { return Campos(Texto(api::BOL_DadosTitulo(i))); }

  // A title of 1234.56 due on 10 April 2024 with interest, discount, rebate, a 2 per cent fine
  // and three message lines, as the host enters it.
  static Host::Titulo TituloCompleto() {
    Host::Titulo t;
    t.DataDocumento = "15/03/2024";
    t.Vencimento = "10/04/2024";
    t.DataProcessamento = "15/03/2024";
    t.NumeroDocumento = "DOC-1";
    t.Aceite = "atSim";
    t.Carteira = "101";
    t.NossoNumero = "1234567";
    t.SacadoNome = "Maria da Silva";
    t.SacadoCNPJCPF = "123.456.789-09";
    t.SacadoLogradouro = "Rua das Flores";
    t.SacadoNumero = "100";
    // The first day on which interest is due, one after the due date. The CNAB 240 segment P is
    // expected to carry 10 April instead, as the bank counts from the day after the date in the
    // record.
    t.DataMoraJuros = "11/04/2024";
    t.DataDesconto = "05/04/2024";
    t.DataMulta = "11/04/2024";
    // The line breaks decide the records: in CNAB 240 the first two lines go to segment R and the
    // third to segment S.
    t.Mensagem = "Linha um\r\nLinha dois\r\nLinha tres";
    // In ten-thousandths, so the files, which hold cents, show these values divided by 100:
    // 123456, then 50 for interest, 1000 for the discount and 500 for the rebate.
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 5000;
    t.ValorDesconto = 100000;
    t.ValorAbatimento = 50000;
    t.PercentualMulta = 20000;
    return t;
  }

  // What the exports do not carry, on the last title entered.
  static void Completa(TZuvoTitulo& t) {
    // Lands in columns 196-220 of segment P and 38-62 of the CNAB 400 detail, apart from the
    // document number the host already gave.
    t.SetSeuNumero(u"SEU-1");
    t.Sacado().SetComplemento(u"Apto 1");
    TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetCNPJCPF(u"12.345.678/0001-95");
    a.SetNomeAvalista(u"Avalista SA");
    // A second discount of 3.00 until 1 April. CNAB 240 writes it in segment R; in CNAB 400 it
    // shares columns with the rebate, so a title that has both is refused there.
    t.SetTipoDesconto2(TZuvoTipoDesconto::tdValorFixoAteDataInformada);
    t.SetDataDesconto2(EncodeDate(2024, 4, 1));
    t.SetValorDesconto2(Currency::FromCents(300));
    // Gives the third discount a kind without date or value, to show that segment R still leaves
    // columns 42-65 blank.
    t.SetTipoDesconto3(TZuvoTipoDesconto::tdPercentualAteDataInformada);
    // Ten days after the due date: accepted in CNAB 240, which writes the number of days, but not
    // in CNAB 400.
    t.SetDataBaixa(EncodeDate(2024, 4, 20));
    t.SetDataAbatimento(EncodeDate(2024, 4, 1));
    t.RetornoWeb().DadosRet.SettxId(u"TX123");
  }

  // Splits at CR LF, the line ending the remittances are expected to have.
  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  // Writes a return file into the test's directory and gives its path. The stream closes when the
  // function returns, so the content is on disk before a caller hands the path to the library.
  fs::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const fs::path arquivo = dir_ / nome;
    // Binary mode stops Windows from turning the "\r\n" written below into "\r\r\n".
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  // Fixes the decimal comma and the day-first dates that the expected answers use, such as
  // "1234,56" and "13/04/2024", whatever the machine's own settings.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  // The headers carry this date, as 15032024 in CNAB 240 and 150324 in CNAB 400, so without it the
  // comparison would hold on one day alone.
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  // Created by the constructor and deleted with its contents by the destructor; tests should not
  // keep files elsewhere.
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------

TEST_F(SantanderExports, CodigoDeBarrasELinhaDigitavelConferemComAFebraban) {
  using namespace std::chrono;
  // The dates and amounts sit on limits. In FEBRABAN's scheme the due-date factor is 9999 on
  // 21/02/2025 and starts again at 1000 on the next day; the amounts include one cent and
  // 99,999,999.99, the largest that fits the barcode's ten digits.
  struct Caso {
    const char* carteira;
    // Its check digit is modulo 11 with weights 2 to 9 from the right. For 1234567 the sum is 112,
    // remainder 2, digit 11 - 2 = 9; for 14 the sum is 11, remainder 0, digit 0; for 123456789012
    // the sum is 272, remainder 8, digit 3.
    const char* nossoNumero;
    const char* vencimento;
    // The same day as the text before it, in a separate type, so the independent check does not
    // rely on the library's own date parsing.
    year_month_day data;
    int64_t valor;  // x10000
    // The 25 digits are 9, the beneficiary code 1234567, the title number in 12 digits with its
    // check digit, 0 and the wallet. The first case reads 9 1234567 0000012345679 0 101.
    const char16_t* campoLivre;
    const char16_t* impresso;
    const char16_t* carteiraImpressa;
  } casos[] = {
      {"101", "1234567", "10/04/2024", 2024y / April / 10, 12345600, u"9123456700000123456790101",
       u"000001234567 9", u"101"},
      {"5", "14", "21/02/2025", 2025y / February / 21, 100, u"9123456700000000001400101", u"000000000014 0",
       u"101"},
      {"101", "123456789012", "22/02/2025", 2025y / February / 22, 999999999900, u"9123456712345678901230101",
       u"123456789012 3", u"101"},
  };
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(Opcoes(), u"OK");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    // 30/12/1899 is day zero of Delphi-style dates and stands for no date here, so the titles
    // carry no interest, fine or discount.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    // Reads the title just added. The list is not cleared between cases, so an index would have to
    // grow with the loop.
    const auto campos = Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // ASSERT, since the lines below index up to field 9 and would read past the end of a shorter
    // answer.
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    // Turns ten-thousandths into cents, rounding half up: 12345600 gives 123456 and 100 gives 1.
    // The helper takes the barcode and the digitable line and answers the free field it found,
    // which is then compared with the expected 25 digits.
    EXPECT_EQ(ConfereBoletoFebraban(campos[5], campos[6], u"033", (c.valor + 50) / 100, c.data), c.campoLivre);
    EXPECT_EQ(campos[7], u"1234-5/1234567");
    EXPECT_EQ(campos[8], c.impresso);
    // Printing converted the older wallet numbers.
    EXPECT_EQ(campos[9], c.carteiraImpressa);
  }
}

// --- Remittance files -------------------------------------------------------------------------

TEST_F(SantanderExports, RemessaCnab240RegistroARegistro) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "santander240.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(NovoTitulo(TituloCompleto()), u"OK");
  // Must follow NovoTitulo, because it changes the title already in the library's list. The second
  // title is left without it and so has no guarantor, second discount or transaction id.
  Completa(Estado().ListadeBoletos()[0]);
  // Without a second discount, fine or message this title needs no segment R, which shows that the
  // segment is written on demand.
  Host::Titulo b = TituloCompleto();
  b.NossoNumero = "1234568";
  b.PercentualMulta = 0;
  b.Mensagem = "";
  ASSERT_EQ(NovoTitulo(b), u"OK");
  // Set before the file is written, as it is what adds the Y segments. The second title gets one
  // from the key alone, having no transaction id.
  Estado().Cedente().PIX() = {TZuvoPIXTipoChave::tchEmail, u"pix@empresa.com.br"};

  // The 7 is the file's number and reappears as "000007" in the file header and "00000007" in the
  // batch header.
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(7)), u"OK");
  const auto r = Linhas(dir_ / "santander240.rem");
  // File header, batch header, P Q R Y S, P Q Y S, batch trailer, file trailer.
  ASSERT_EQ(r.size(), 13u);

  // ConfereCampos wants the fields to run from column 1 to the given width without a gap, so the
  // blank stretches are listed too and a stray character in them fails.
  ConfereCampos(r[0],
                {{1, 3, u"033"},
                 {4, 7, u"0000"},
                 {8, 8, u"0"},
                 {9, 16, Brancos(8)},
                 {17, 17, u"2"},
                 {18, 32, u"011222333000181"},
                 // "N 015" (nota 3): the transmission code zero-filled.
                 {33, 47, u"000000000012345"},
                 {48, 72, Brancos(25)},
                 {73, 102, u"Empresa Teste Ltda" + Brancos(12)},
                 {103, 132, u"BANCO SANTANDER" + Brancos(15)},
                 {133, 142, Brancos(10)},
                 {143, 143, u"1"},
                 {144, 151, u"15032024"},
                 {152, 157, Brancos(6)},
                 {158, 163, u"000007"},
                 {164, 166, u"040"},
                 {167, 240, Brancos(74)}},
                240);
  ConfereCampos(r[1],
                {{1, 3, u"033"},
                 {4, 7, u"0001"},
                 {8, 8, u"1"},
                 {9, 9, u"R"},
                 {10, 11, u"01"},
                 {12, 13, u"  "},
                 {14, 16, u"030"},
                 {17, 17, u" "},
                 {18, 18, u"2"},
                 {19, 33, u"011222333000181"},
                 {34, 53, Brancos(20)},
                 {54, 68, u"000000000012345"},
                 {69, 73, Brancos(5)},
                 {74, 103, u"Empresa Teste Ltda" + Brancos(12)},
                 {104, 183, Brancos(80)},
                 {184, 191, u"00000007"},
                 {192, 199, u"15032024"},
                 {200, 240, Brancos(41)}},
                240);
  // Segment P gathers the conversions: the account 00000123456 shrinks to nine digits, the title
  // number gains its check digit 9, and amounts become cents, so 1234.56 is 000000000123456.
  ConfereCampos(r[2],
                {{1, 17, u"033" u"0001" u"3" u"00001" u"P" u" " u"01"},
                 {18, 21, u"1234"},
                 {22, 22, u"5"},
                 {23, 31, u"000123456"},
                 {32, 32, u"7"},
                 {33, 41, u"000123456"},
                 {42, 42, u"7"},
                 {43, 44, u"  "},
                 {45, 57, u"0000012345679"},
                 {58, 58, u"1"},
                 {59, 59, u"2"},
                 {60, 60, u"1"},
                 {61, 62, u"  "},
                 {63, 77, u"DOC-1" + Brancos(10)},
                 {78, 85, u"10042024"},
                 {86, 100, u"000000000123456"},
                 {101, 104, u"0000"},
                 {105, 105, u"0"},
                 {106, 106, u" "},
                 {107, 108, u"02"},
                 {109, 109, u"A"},
                 {110, 117, u"15032024"},
                 // Nota 22: the date of interest of code 1 is the due date; the bank charges from the
                 // day after it.
                 {118, 118, u"1"},
                 {119, 126, u"10042024"},
                 {127, 141, u"000000000000050"},
                 {142, 142, u"1"},
                 {143, 150, u"05042024"},
                 {151, 165, u"000000000001000"},
                 {166, 180, Zeros(15)},
                 {181, 195, u"000000000000500"},
                 {196, 220, u"SEU-1" + Brancos(20)},
                 // Written off 10 days after the due date: code 1, which asks for it.
                 {221, 224, u"0001"},
                 {225, 225, u"0"},
                 {226, 227, u"10"},
                 {228, 229, u"00"},
                 {230, 240, Brancos(11)}},
                240);
  // Street, number and complement are joined with blanks into one 40-column field, and the postal
  // code is split into five and three digits.
  ConfereCampos(r[3],
                {{1, 17, u"033" u"0001" u"3" u"00002" u"Q" u" " u"01"},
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
                 {210, 221, Zeros(12)},
                 {222, 240, Brancos(19)}},
                240);
  // The fine's 2 per cent is written with two decimals, as 200. The date before it is one day
  // earlier than the 11 April the host gave.
  ConfereCampos(r[4],
                {{1, 17, u"033" u"0001" u"3" u"00003" u"R" u" " u"01"},
                 {18, 18, u"1"},
                 {19, 26, u"01042024"},
                 {27, 41, u"000000000000300"},
                 // "042-065 Reservado (uso Banco)": the layout has no third discount.
                 {42, 65, Brancos(24)},
                 // Nota 33, "a incidência da multa, será após o dia informado": the day before
                 // its first day.
                 {66, 66, u"2"},
                 {67, 74, u"10042024"},
                 {75, 89, u"000000000000200"},
                 {90, 99, Brancos(10)},
                 {100, 139, u"Linha um" + Brancos(32)},
                 {140, 179, u"Linha dois" + Brancos(30)},
                 {180, 240, Brancos(61)}},
                240);
  ConfereCampos(r[5],
                {{1, 17, u"033" u"0001" u"3" u"00004" u"Y" u" " u"01"},
                 {18, 19, u"03"},
                 {20, 80, Brancos(61)},
                 {81, 81, u"4"},
                 {82, 158, u"pix@empresa.com.br" + Brancos(59)},
                 {159, 193, u"TX123" + Brancos(30)},
                 {194, 240, Brancos(47)}},
                240);
  ConfereCampos(r[6],
                {{1, 17, u"033" u"0001" u"3" u"00005" u"S" u" " u"01"},
                 {18, 18, u"2"},
                 {19, 58, u"Linha tres" + Brancos(30)},
                 {59, 218, Brancos(160)},
                 {219, 240, Brancos(22)}},
                240);
  // Columns 9-14 hold the record's number in the batch and its segment letter. The numbering goes
  // on from the first title's five segments instead of starting again.
  std::u16string segundo;
  for (size_t i = 7; i <= 10; ++i) segundo += Col(r[i], 9, 14) + u" ";
  EXPECT_EQ(segundo, u"00006P 00007Q 00008Y 00009S ");
  // The batch trailer counts its own header and trailer along with the nine segments, 1 + 9 + 1 =
  // 11; the file trailer below counts one batch and all 13 records.
  ConfereCampos(r[11], {{1, 8, u"03300015"}, {9, 17, Brancos(9)}, {18, 23, u"000011"}, {24, 240, Brancos(217)}},
                240);
  ConfereCampos(r[12],
                {{1, 8, u"03399999"}, {9, 17, Brancos(9)}, {18, 23, u"000001"}, {24, 29, u"000013"},
                 {30, 240, Brancos(211)}},
                240);
}

// A writer leaves the title as the host gave it: after a CNAB 240 file, whose segment P completes
// the instructions ("0" no protest, "2" no write-off), a CNAB 400 file of the same titles carries
// the host's empty instructions, not a request to write the title off ("02"); and a protest of the
// CNAB 400 file does not reach the next one as the host's instruction.
TEST_F(SantanderExports, UmaRemessaNaoMudaAsInstrucoesDaSeguinte) {
  // Completa is not applied to these titles: with its second discount next to the rebate, the CNAB
  // 400 files would be refused.
  Host::Titulo a = TituloCompleto();
  ASSERT_EQ(NovoTitulo(a), u"OK");
  Host::Titulo b = TituloCompleto();
  b.NossoNumero = "1234568";
  // Gives the second title a protest date, so the files have one title with an instruction and one
  // without.
  b.DataProtesto = "20/04/2024";
  ASSERT_EQ(NovoTitulo(b), u"OK");

  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "primeira.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(1)), u"OK");
  opcoes.LayoutRemessa = "CNAB400";
  opcoes.NomeArqRemessa = "segunda.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(2)), u"OK");
  // A third file in the same layout is needed to catch what the second one might leave behind;
  // comparing CNAB 400 after CNAB 240 would not show it.
  opcoes.NomeArqRemessa = "terceira.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(3)), u"OK");

  for (const char* nome : {"segunda.rem", "terceira.rem"}) {
    std::vector<std::u16string> detalhes;
    // Keeps the detail records, type 1, and skips the header, the type 2 message records and the
    // trailer.
    for (const auto& linha : Linhas(dir_ / nome))
      if (linha.starts_with(u"1")) detalhes.push_back(linha);
    ASSERT_EQ(detalhes.size(), 2u) << nome;
    // Offset 156 is column 157: two instructions of two digits each. "0000" means neither is
    // given, and "0600" in the next check is the protest, 06, with the second place unused.
    EXPECT_EQ(detalhes[0].substr(156, 4), u"0000") << nome;
    EXPECT_EQ(detalhes[1].substr(156, 4), u"0600") << nome;
  }
  // Looks at the titles themselves as well, since a later file could come out right even though a
  // writer had filled these in.
  EXPECT_EQ(Estado().ListadeBoletos()[0].Instrucao1(), u"");
  EXPECT_EQ(Estado().ListadeBoletos()[0].Instrucao2(), u"");
  EXPECT_EQ(Estado().ListadeBoletos()[1].Instrucao1(), u"");
}

// No layout is set here: the options' default is expected to give CNAB 400.
TEST_F(SantanderExports, RemessaCnab400RegistroARegistro) {
  opcoes.NomeArqRemessa = "santander400.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo a = TituloCompleto();
  a.DataProtesto = "20/04/2024";
  a.Mensagem = "Linha um";
  ASSERT_EQ(NovoTitulo(a), u"OK");
  // This reference into the library's list is last used before the second title is added.
  TZuvoTitulo& t0 = Estado().ListadeBoletos()[0];
  Completa(t0);
  // The bank's 2018 layout keeps 352-381 blank, carries either the abatement or the second
  // discount in 206-218 and no abatement date, and writes a title off only 15 or 30 days after the
  // due date: each of these is refused, not dropped.
  EXPECT_EQ(Texto(api::BOL_GerarRemessa(7)), u"O BANCO SANTANDER não recebe o sacador avalista no arquivo de remessa: "
                                             u"o registro do título não tem campo para isso");
  // The three refusals come one at a time, so each cause is removed before the next call. Here the
  // guarantor goes, which uncovers the rebate that stands next to the second discount.
  t0.Sacado().SacadoAvalista().SetNomeAvalista(u"");
  t0.Sacado().SacadoAvalista().SetCNPJCPF(u"");
  EXPECT_EQ(Texto(api::BOL_GerarRemessa(7)), u"O BANCO SANTANDER não recebe o abatimento junto do segundo desconto no "
                                             u"arquivo de remessa: o registro do título não tem campo para isso");
  t0.SetValorAbatimento(Currency());
  EXPECT_EQ(Texto(api::BOL_GerarRemessa(7)),
            u"O BANCO SANTANDER não recebe a baixa em 10 dias após o vencimento no arquivo de remessa: as instruções "
            u"do banco baixam o título 15 (02) ou 30 (03) dias após o vencimento");
  // Moves the write-off to 30 days after the due date, which the bank's instruction 03 can
  // express, and so clears the last refusal.
  t0.SetDataBaixa(t0.Vencimento() + 30);
  Host::Titulo b = TituloCompleto();
  b.NossoNumero = "1234568";
  b.ValorDocumento = 1000000;
  // Two lines give two type 2 records, unlike the first title's one. The file then has a header,
  // two records for the first title, three for the second and a trailer: the seven counted below,
  // since the trailer makes 1 + 2 + 3 + 1.
  b.Mensagem = "primeira\r\nsegunda";
  ASSERT_EQ(NovoTitulo(b), u"OK");

  ASSERT_EQ(Texto(api::BOL_GerarRemessa(7)), u"OK");
  const auto r = Linhas(dir_ / "santander400.rem");
  ASSERT_EQ(r.size(), 7u);

  ConfereCampos(r[0],
                {{1, 11, u"01REMESSA01"},
                 {12, 26, u"COBRANCA" + Brancos(7)},
                 {27, 46, u"00000000000000012345"},
                 {47, 76, u"EMPRESA TESTE LTDA" + Brancos(12)},
                 {77, 79, u"033"},
                 {80, 94, u"SANTANDER" + Brancos(6)},
                 {95, 100, u"150324"},
                 {101, 116, Zeros(16)},
                 {117, 391, Brancos(275)},
                 {392, 394, u"000"},
                 {395, 400, u"000001"}},
                400);
  // Texts are in capitals and amounts in cents. The fine's date stays at 11 April as the host gave
  // it, where CNAB 240 expects the day before, and 157-160 hold both instructions: protest 06,
  // then write-off 03.
  ConfereCampos(r[1],
                {{1, 1, u"1"},
                 {2, 3, u"02"},
                 {4, 17, u"11222333000181"},
                 {18, 37, u"12345000000000000000"},
                 {38, 62, u"SEU-1" + Brancos(20)},
                 {63, 69, u"1234567"},
                 {70, 70, u"9"},
                 {71, 76, u"010424"},
                 {77, 77, u" "},
                 {78, 78, u"4"},
                 {79, 82, u"0200"},
                 {83, 84, u"00"},
                 {85, 97, Zeros(13)},
                 {98, 101, Brancos(4)},
                 {102, 107, u"110424"},
                 {108, 108, u"5"},
                 {109, 110, u"01"},
                 {111, 120, u"DOC-1" + Brancos(5)},
                 {121, 126, u"100424"},
                 {127, 139, u"0000000123456"},
                 {140, 142, u"033"},
                 {143, 147, u"12345"},
                 {148, 149, u"01"},
                 {150, 150, u"N"},
                 {151, 156, u"150324"},
                 {157, 158, u"06"},
                 {159, 160, u"03"},  // written off 30 days after the due date
                 {161, 173, u"0000000000050"},
                 {174, 179, u"050424"},
                 {180, 192, u"0000000001000"},
                 {193, 205, Zeros(13)},
                 {206, 218, u"0000000000300"},  // the second discount, of 01/04/2024 (71-76)
                 {219, 220, u"01"},
                 {221, 234, u"00012345678909"},
                 {235, 274, u"MARIA DA SILVA" + Brancos(26)},
                 {275, 314, u"RUA DAS FLORES 100 APTO 1" + Brancos(15)},  // the complement after the street
                 {315, 326, u"CENTRO" + Brancos(6)},
                 {327, 334, u"01310100"},
                 {335, 349, u"SAO PAULO" + Brancos(6)},
                 {350, 351, u"SP"},
                 {352, 381, Brancos(30)},
                 {382, 383, u" I"},
                 {384, 384, u"6"},
                 {385, 385, u"7"},
                 {386, 391, Brancos(6)},
                 {392, 393, u"10"},
                 {394, 394, u" "},
                 {395, 400, u"000002"}},
                400);
  ConfereCampos(r[2],
                {{1, 1, u"2"},
                 {2, 17, Brancos(16)},
                 {18, 37, u"00000000000000012345"},
                 {38, 47, Brancos(10)},
                 {48, 49, u"01"},
                 {50, 99, u"LINHA UM" + Brancos(42)},
                 // The second and third messages of the record are not used: their sub-sequences, 9(002),
                 // zeros.
                 {100, 101, u"00"},
                 {102, 151, Brancos(50)},
                 {152, 153, u"00"},
                 {154, 382, Brancos(229)},
                 {383, 383, u"I"},
                 {384, 384, u"6"},
                 {385, 385, u"7"},
                 {386, 394, Brancos(9)},
                 {395, 400, u"000003"}},
                400);
  // Joins record type and sequence number, so "2000006" is a type 2 record numbered 000006. The
  // numbering runs through the whole file, across titles.
  std::u16string sequencia;
  for (size_t i = 3; i <= 5; ++i) sequencia += Col(r[i], 1, 1) + Col(r[i], 395, 400) + u" ";
  EXPECT_EQ(sequencia, u"1000004 2000005 2000006 ");
  EXPECT_EQ(Col(r[5], 50, 99), u"SEGUNDA" + Brancos(43));
  // The trailer counts every record and sums both titles: 1234.56 + 100.00.
  ConfereCampos(r[6],
                {{1, 1, u"9"}, {2, 7, u"000007"}, {8, 20, u"0000000133456"}, {21, 394, Zeros(374)},
                 {395, 400, u"000007"}},
                400);
}

// The trailer's total is one remittance's: neither a remittance stopped half-way nor the one
// before passes its titles on.
TEST_F(SantanderExports, TotalDoCnab400PertenceAUmaRemessa) {
  opcoes.NomeArqRemessa = "total.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo bom;
  bom.Carteira = "101";
  bom.NossoNumero = "2";
  bom.ValorDocumento = 1000000;
  ASSERT_EQ(NovoTitulo(bom), u"OK");
  Host::Titulo ruim = bom;
  ruim.NossoNumero = "3";
  ruim.ValorDocumento = 5000000;
  // Refused when it is added; a C++ host's title, set afterwards, is refused by the remittance.
  ruim.SacadoCEP = "01310-1000";
  // A refused title must not stay in the list; the corrected one added next is then the second.
  EXPECT_EQ(NovoTitulo(ruim), u"CEP do sacado (pSacadoCEP) \"01310-1000\" inválido: o CEP tem 8 dígitos (01310-100)");
  ruim.SacadoCEP = "01310-100";
  ASSERT_EQ(NovoTitulo(ruim), u"OK");
  TZuvoTitulo& ultimo = Initialize().Boleto->ListadeBoletos()[Initialize().Boleto->ListadeBoletos().Count() - 1];
  // Sets the bad postal code on the title directly, past the check made by BOL_NovoTitulo, so that
  // the failure comes while the remittance is being written, with a good title ahead of it.
  ultimo.Sacado().SetCEP(u"01310-1000");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Texto(api::BOL_GerarRemessa(1)),
            u"CEP do sacado (pSacadoCEP) \"01310-1000\" inválido: o CEP tem 8 dígitos (01310-100)");
  ::testing::internal::GetCapturedStderr();
  // A remittance that fails must leave no file behind, not even a partial one.
  EXPECT_FALSE(fs::exists(dir_ / "total.rem"));

  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(bom), u"OK");
  // Writes the same single title twice. The total has to be 10000 cents both times; 20000 on the
  // second pass would mean the first remittance's sum was carried over, and more than 10000 on the
  // first that the failed one left something.
  for (int vez = 0; vez < 2; ++vez) {
    ASSERT_EQ(Texto(api::BOL_GerarRemessa(2 + vez)), u"OK");
    const auto r = Linhas(dir_ / "total.rem");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(Col(r[2], 1, 20), u"9" u"000003" u"0000000010000") << vez;
  }
}

// --- Return files -----------------------------------------------------------------------------

TEST_F(SantanderExports, RetornoCnab240) {
  // Segments T and U form a pair for the first title, T with its identity and U with the amounts
  // paid. The second title has a T alone, so the reader must also accept a title without payment
  // data.
  const fs::path arquivo = Grava(
      "retorno240.ret",
      {Linha(240).Em(1, u"0330000" u"0").Em(17, u"2" u"0" u"11222333000181").Em(33, u"1234" u"5" u"000123456" u"7")
           .Em(53, u"001234567").Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2" u"20032024").Em(158, u"000042"),
       Linha(240).Em(1, u"0330001" u"1").Em(9, u"R"),
       Linha(240).Em(1, u"0330001" u"3" u"00001" u"T" u" " u"06").Em(41, u"0000012345679" u"5" u"DOC-1")
           .Em(70, u"10042024" u"000000000123456").Em(101, u"SEU-1").Em(128, u"1" u"0000" u"12345678909")
           .Em(144, u"Maria da Silva").Em(194, u"000000000000250").Em(209, u"04"),
       Linha(240).Em(1, u"0330001" u"3" u"00002" u"U").Em(33, u"000000000000020")
           .Em(78, u"000000000123556" u"000000000123000").Em(138, u"12042024" u"13042024"),
       Linha(240).Em(1, u"0330001" u"3" u"00003" u"T" u" " u"99").Em(41, u"0000012345680" u"5")
           .Em(70, u"20042024" u"000000000010000"),
       Linha(240).Em(1, u"0330001" u"5"), Linha(240).Em(1, u"0339999" u"9")});
  // The number after the bar is the count of titles read: two, although the file has three detail
  // segments.
  ASSERT_EQ(Texto(api::BOL_LerRetorno(arquivo.c_str())), u"OK|2");

  std::vector<std::u16string> d = Dados(0);
  ASSERT_EQ(d.size(), 18u);
  // The file's 0000012345679 ends in the check digit; the title keeps the twelve digits before it.
  EXPECT_EQ(d[1], u"000001234567");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"1234,56");
  // What the payer paid (78-92), not the net amount credited (93-107).
  EXPECT_EQ(d[4], u"1235,56");
  // The free field begins at position 20 of the barcode, hence the offset 19. The title read from
  // the file must give the same 25 digits as one entered by the host.
  EXPECT_EQ(d[5].substr(19), u"9123456700000123456790101");
  // The beneficiary's own code: without LeCedenteRetorno the file's is only compared.
  EXPECT_EQ(d[7], u"1234-5/1234567");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[13], u"Maria da Silva");
  EXPECT_EQ(d[14], u"0,2");
  // Segment U has two dates in a row, 12042024 and 13042024; this field must be the second.
  EXPECT_EQ(d[15], u"13/04/2024");
  // Zeros at the end are dropped: 250 cents read as "2,5", and the second title's 10000 as "100".
  EXPECT_EQ(d[17], u"2,5");

  d = Dados(1);
  EXPECT_EQ(d[1], u"000001234568");
  EXPECT_EQ(d[3], u"100");
  // The export names only a few kinds; the others answer "0", the code and description tell them.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"99-Outras Ocorrências");
  EXPECT_EQ(d[12], u"99");
}

TEST_F(SantanderExports, RetornoCnab400DoBanco353) {
  // The records carry 353 in the header and leave out what the reader is not tested on; Linha
  // fills the rest with blanks up to 400 columns.
  const std::vector<std::u16string> linhas = {
      Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA TESTE LTDA").Em(77, u"353" u"SANTANDER")
          .Em(95, u"200324").Em(109, u"001234567").Em(392, u"042" u"000001"),
      Linha(400).Em(1, u"1" u"02" u"11222333000181" u"1234" u"00012345").Em(38, u"SEU-1").Em(63, u"1234567")
          .Em(108, u"5" u"17" u"120424" u"DOC-1").Em(147, u"100424" u"0000000123456")
          .Em(254, u"0000000123000").Em(296, u"130424" u"MARIA DA SILVA").Em(384, u"6" u"7")
          .Em(395, u"000002"),
      Linha(400).Em(1, u"9").Em(395, u"000003")};
  const fs::path arquivo = Grava("retorno353.ret", linhas);

  // Bank 353 is Santander's other number: the component takes the file once it may switch banks.
  ::testing::internal::CaptureStderr();
  // Without LeCedenteRetorno the file is refused for its bank number. The same file is read again
  // after the option changes, so nothing but the option can explain the different result.
  EXPECT_EQ(Texto(api::BOL_LerRetorno(arquivo.c_str())), u"Arquivo de retorno de banco diferente do Cedente");
  ::testing::internal::GetCapturedStderr();
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_LerRetorno(arquivo.c_str())), u"OK|1");

  const std::vector<std::u16string> d = Dados(0);
  EXPECT_EQ(d[1], u"000001234567");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"1234,56");
  // Taken from columns 254-266, 0000000123000 in cents, which is less than the title's 1234,56.
  EXPECT_EQ(d[4], u"1230");
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"17-Liquidado em Cartório");
  EXPECT_EQ(d[12], u"17");
  // The name keeps its full field, 14 letters and 22 blanks, 36 columns in all, whereas the CNAB
  // 240 test expects it without the blanks.
  EXPECT_EQ(d[13], u"MARIA DA SILVA" + Brancos(22));
  // The record has a two-digit year, 130424, which must be read as 2024.
  EXPECT_EQ(d[15], u"13/04/2024");
  // The component stays on Santander.
  EXPECT_EQ(Estado().Banco().TipoCobranca(), TZuvoTipoCobranca::cobSantander);
}

}  // namespace
}  // namespace tavro::teste_santander
