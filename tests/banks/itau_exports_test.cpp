// Itau through the host's road, the library loaded as a host loads it: titles entered with the
// exports, their barcode and digitable line checked against the FEBRABAN rules, and return files
// of both families read back with BOL_LerRetorno and BOL_DadosTitulo.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "banks/itau_ambiente.h"
#include "support/febraban_digitos.h"
#include "support/host.h"

namespace tavro::teste_itau {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using teste::Campos;
using teste::DigitoCampoFebraban;
using teste::DigitoGeralFebraban;
using teste::Host;

// The due-date factor computed from the calendar: days since 3 July 2000 plus 1000, in cycles of
// 9000.
std::u16string Fator(year_month_day vencimento) {
  // Taking the difference of two sys_days counts real calendar days: 10 April 2024 is 8682 days
  // after the base, so its factor is 9682. A date before 3 July 2000 would give a negative
  // remainder and a factor below 1000.
  const int64_t dias = (sys_days{vencimento} - sys_days{2000y / July / 3}).count();
  // The remainder makes the factor wrap instead of growing to five digits: 21 February 2025 is day
  // 8999 and gives 9999, and the next day starts again at 1000.
  return PadLeft(IntToStr(dias % 9000 + 1000), 4, u'0');
}

// Binary mode writes the CR LF pair exactly as given, and the last line gets one too.
void Gravar(const fs::path& arquivo, const std::vector<std::u16string>& linhas) {
  std::ofstream out(arquivo, std::ios::binary);
  for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
}

// Each test starts with an empty directory of its own, Itau selected, the beneficiary defined and
// no titles, all set through host_.
class ItauExports : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests running at the same time out of each other's
    // files.
    dir_ = fs::temp_directory_path() / ("tavro_itau_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Leftovers would do harm, because the CNAB 240 protest test reads whatever files it finds in
    // the directory.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The bank goes first because the account setter depends on the selected bank: Bradesco, for
    // one, pads the account with zeros to seven digits.
    ASSERT_EQ(host_.DefineBanco("cobItau"), u"OK");
    Host::Beneficiario c;
    c.Agencia = "0057";
    c.AgenciaDigito = "";
    c.Conta = "12345";
    c.ContaDigito = "8";
    ASSERT_EQ(host_.DefineCedente(c), u"OK");
    // An empty list makes index 0 the first title that the test itself enters or reads.
    ASSERT_EQ(Host::Texto(host_.LimparBoletos()), u"OK");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Remittance files go to the test's own directory; retorno stays empty when the test reads no
  // return file. The ASSERT inside requires a helper that returns void.
  void Opcoes(const char* layout, const std::string& retorno) {
    Host::Opcoes o;
    o.LayoutRemessa = layout;
    o.DirArqRemessa = dir_.string();
    o.NomeArqRetorno = retorno;
    ASSERT_EQ(host_.DefineBoleto(o), u"OK");
  }

  // Splits the answer for the title at a zero-based index. Field 0 is the status, so the title's
  // data start at field 1.
  std::vector<std::u16string> Dados(int i) { return Campos(Host::Texto(host_.DadosTitulo(i))); }

  Host host_;
  fs::path dir_;
};

TEST_F(ItauExports, CodigoDeBarrasELinhaDigitavelConferemComAFebraban) {
  Host::Titulo a;
  a.Carteira = "109";
  a.NossoNumero = "12345678";
  a.Vencimento = "10/04/2024";
  a.DataMoraJuros = a.DataMulta = "11/04/2024";
  // The export takes amounts in ten-thousandths: 12345600 is 1234.56, which the barcode holds in
  // cents as 0000123456.
  a.ValorDocumento = 12345600;
  ASSERT_EQ(host_.NovoTitulo(a), u"OK");
  Host::Titulo b;
  b.Carteira = "104";
  b.NossoNumero = "1";
  b.Vencimento = "20/03/2024";
  b.DataMoraJuros = b.DataMulta = "21/03/2024";
  b.ValorDocumento = 2505000;
  ASSERT_EQ(host_.NovoTitulo(b), u"OK");

  struct Esperado {
    std::u16string nossoNumero, campoLivre, valor;
    year_month_day vencimento;
  };
  // Free fields: wallet, nosso número, its digit (worked by hand in the nosso número tests),
  // agency, account, account digit, 000.
  const Esperado titulos[] = {
      {u"12345678", u"109" u"12345678" u"0" u"0057" u"12345" u"8" u"000", u"0000123456", 2024y / April / 10},
      {u"00000001", u"104" u"00000001" u"8" u"0057" u"12345" u"8" u"000", u"0000025050", 2024y / March / 20},
  };
  for (int i = 0; i < 2; ++i) {
    const Esperado& e = titulos[i];
    const std::vector<std::u16string> d = Dados(i);
    // A refused request may not have the later fields, so the test must stop here before indexing
    // them.
    ASSERT_EQ(d[0], u"OK");
    EXPECT_EQ(d[1], e.nossoNumero);
    const std::u16string& barras = d[5];
    const std::u16string& linha = d[6];
    ASSERT_EQ(barras.size(), 44u);
    // Only digits may follow, since the checks below turn characters into numbers by subtracting
    // the character zero.
    ASSERT_EQ(OnlyNumber(barras), barras);
    EXPECT_EQ(Col(barras, 1, 4), u"3419");
    EXPECT_EQ(Col(barras, 6, 9), Fator(e.vencimento));
    EXPECT_EQ(Col(barras, 10, 19), e.valor);
    EXPECT_EQ(Col(barras, 20, 44), e.campoLivre);
    // Position 5 is the general digit itself, so it is left out of the string it is computed from.
    EXPECT_EQ(barras[4] - u'0', DigitoGeralFebraban(Col(barras, 1, 4) + Col(barras, 6, 44)));

    // Three fields with their modulo 10 digits, the general digit, factor and value; the barcode
    // rebuilt from the line is the same barcode.
    ASSERT_EQ(linha.size(), 54u);
    // Columns 6, 18 and 31 hold the separators inside the fields, and 11, 24 and 37 their check
    // digits, all skipped here. For the first title the fields are 341910912, 3456780005 and
    // 7123458000.
    const std::u16string f1 = Col(linha, 1, 5) + Col(linha, 7, 10);
    const std::u16string f2 = Col(linha, 13, 17) + Col(linha, 19, 23);
    const std::u16string f3 = Col(linha, 26, 30) + Col(linha, 32, 36);
    EXPECT_EQ(linha[10] - u'0', DigitoCampoFebraban(f1));
    EXPECT_EQ(linha[23] - u'0', DigitoCampoFebraban(f2));
    EXPECT_EQ(linha[36] - u'0', DigitoCampoFebraban(f3));
    // Barcode order differs from line order: bank and currency, general digit, factor and value,
    // then the free field, whose first five digits end field 1 and whose other twenty are fields 2
    // and 3.
    EXPECT_EQ(Col(f1, 1, 4) + Col(linha, 39, 39) + Col(linha, 41, 54) + Col(f1, 5, 9) + f2 + f3, barras);
    EXPECT_EQ(Col(linha, 41, 44), Fator(e.vencimento));
    EXPECT_EQ(Col(linha, 45, 54), e.valor);
    EXPECT_EQ(d[7], u"0057/12345-8");
  }
  // Title b was entered last, so its wallet and its computed digit 8 must come back, not those of
  // title a.
  const std::vector<std::u16string> ultimo = Campos(Host::Texto(host_.DadosUltimoTitulo()));
  EXPECT_EQ(ultimo[8], u"104/00000001-8");
  EXPECT_EQ(ultimo[9], u"104");
}

// A barcode that cannot be built is never answered wrong: the title's data come back with the
// barcode and the digitable line empty.
TEST_F(ItauExports, ContaComDigitoXNaoDaCodigoDeBarras) {
  // This replaces the beneficiary from SetUp, and only the account digit differs.
  Host::Beneficiario c;
  c.Agencia = "0057";
  c.Conta = "12345";
  c.ContaDigito = "X";
  ASSERT_EQ(host_.DefineCedente(c), u"OK");
  Host::Titulo a;
  a.Carteira = "109";
  ASSERT_EQ(host_.NovoTitulo(a), u"OK");
  // The host's own title without a barcode: the data request answers why, not "OK".
  const std::u16string resposta = Host::Texto(host_.DadosTitulo(0));
  EXPECT_FALSE(resposta.starts_with(u"OK")) << ToUtf8(resposta);
  // The answer must also quote the offending digit, so that the host can tell which value to
  // correct.
  EXPECT_NE(resposta.find(u"X"), std::u16string::npos) << ToUtf8(resposta);
}

// The exports cannot set the protest code: a protest date five days after the due date asks for
// protest in calendar days ("1" and "05"), as the CNAB 400 detail of the same title does, never
// "no instruction" beside the days.
TEST_F(ItauExports, DataDeProtestoPedeProtestoNoCnab240) {
  Opcoes("CNAB240", "");
  Host::Titulo a;
  a.Carteira = "109";
  a.Vencimento = "10/03/2024";
  a.DataMoraJuros = a.DataMulta = "11/03/2024";
  a.DataProtesto = "15/03/2024";
  ASSERT_EQ(host_.NovoTitulo(a), u"OK");
  ASSERT_EQ(Host::Texto(host_.GerarRemessa(1)), u"OK");
  std::vector<std::u16string> linhas;
  // The test does not depend on the file's name: the directory was empty before, so what is found
  // there is the remittance.
  for (const auto& e : fs::directory_iterator(dir_)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Splits on CR LF and relies on every record ending with it, as the next one starts two bytes
    // past the end found.
    for (size_t ini = 0; ini < bytes.size();) {
      const size_t fim = bytes.find("\r\n", ini);
      linhas.push_back(FromUtf8(bytes.substr(ini, fim - ini)));
      ini = fim + 2;
    }
  }
  ASSERT_GE(linhas.size(), 3u);
  // Records 0 and 1 are the file and batch headers, so the first title's segment P is record 2.
  // substr counts from 0: offset 13 is column 14, and 220 to 222 are columns 221 to 223.
  EXPECT_EQ(linhas[2].substr(13, 1), u"P");
  EXPECT_EQ(linhas[2].substr(220, 3), u"105");
}

TEST_F(ItauExports, RetornoCnab400) {
  // Builds one detail record; columns not set here stay blank. Amounts are in cents, so
  // 0000000123397 is read back as 1233,97.
  auto detalhe = [](const char16_t* nosso, const char16_t* ocorrencia, const char16_t* valor, const char16_t* pago,
                    const char16_t* credito, int seq) -> std::u16string {
    return Linha(400)
        .Em(1, u"1" u"02" u"11222333000181" u"0057" u"00" u"12345" u"8")
        .Em(63, nosso)
        .Em(83, u"109")
        .Em(109, ocorrencia)
        .Em(111, u"120424")
        .Em(117, u"DOC-RET")
        .Em(147, u"100424")
        .Em(153, valor)
        .Em(176, u"0000000000250")
        .Em(241, u"0000000001000")
        .Em(254, pago)
        .Em(296, credito)
        .Em(325, u"MARIA DA SILVA")
        .Em(395, PadLeft(IntToStr(seq), 6, u'0'));
  };
  Gravar(dir_ / "itau.ret",
         {Linha(400)
              .Em(1, u"02RETORNO01COBRANCA")
              .Em(27, u"0057" u"00" u"12345" u"8")
              .Em(47, u"EMPRESA TESTE LTDA")
              .Em(77, u"341" u"BANCO ITAU SA")
              .Em(95, u"200324")
              .Em(395, u"000001"),
          detalhe(u"12345678", u"06", u"0000000123456", u"0000000123397", u"150424", 2),
          detalhe(u"00000001", u"03", u"0000000025050", u"0000000000000", u"000000", 3),
          Linha(400).Em(1, u"9201341").Em(395, u"000004")});
  Opcoes("CNAB400", "itau.ret");
  // The count covers the two details only, not the header or the trailer.
  ASSERT_EQ(Host::Texto(host_.LerRetorno((dir_ / "itau.ret").c_str())), u"OK|2");

  std::vector<std::u16string> d = Dados(0);
  EXPECT_EQ(d[1], u"12345678");
  EXPECT_EQ(d[2], u"DOC-RET");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1233,97");
  // The record carries no nosso número digit, so the 0 after 12345678 is computed while the
  // barcode is built.
  EXPECT_EQ(Col(d[5], 20, 44), u"1091234567800057123458000");
  EXPECT_EQ(d[9], u"109");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  EXPECT_EQ(d[12], u"06");
  // The payer's name comes back with the full 30 columns of its field, trailing blanks included.
  EXPECT_EQ(d[13], PadRight(u"MARIA DA SILVA", 30));
  EXPECT_EQ(d[14], u"10");
  // Credit date, from column 296; the next check is the occurrence date, from column 111.
  EXPECT_EQ(d[15], u"15/04/2024");
  EXPECT_EQ(d[16], u"12/04/2024");
  EXPECT_EQ(d[17], u"2,5");

  d = Dados(1);
  EXPECT_EQ(d[1], u"00000001");
  EXPECT_EQ(d[3], u"250,5");
  // The export names only a few kinds; the others answer 0, the code and description tell them.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(d[12], u"03");
  // The credit date of zeros is read as date zero, which prints as 30/12/1899.
  EXPECT_EQ(d[15], u"30/12/1899");
}

TEST_F(ItauExports, RetornoCnab240) {
  // Segment T carries the title's identity, due date, face value and the 2.50 at column 199. The
  // segment U that follows completes the same title with the amount paid, the 10.00 at column 33
  // and the two dates.
  auto t = [](int seq, const char16_t* nosso, const char16_t* ocorrencia, const char16_t* valor) -> std::u16string {
    return Linha(240)
        .Em(1, u"341" u"0001" u"3" + PadLeft(IntToStr(seq), 5, u'0') + u"T " + ocorrencia)
        .Em(38, u"109")
        .Em(41, nosso)
        .Em(58, u"1")
        .Em(59, u"DOC-RET")
        .Em(74, u"10042024")
        .Em(82, valor)
        .Em(199, u"000000000000250");
  };
  auto u = [](int seq, const char16_t* pago) -> std::u16string {
    return Linha(240)
        .Em(1, u"341" u"0001" u"3" + PadLeft(IntToStr(seq), 5, u'0') + u"U")
        .Em(33, u"000000000001000")
        .Em(78, pago)
        .Em(138, u"12042024" u"15042024");
  };
  Gravar(dir_ / "itau240.ret",
         {Linha(240)
              .Em(1, u"341" u"0000" u"0")
              .Em(18, u"2" u"11222333000181")
              .Em(53, u"00057" u" " u"000000012345" u" " u"8")
              .Em(73, u"EMPRESA TESTE LTDA")
              .Em(103, u"BANCO ITAU SA")
              .Em(143, u"2" u"20032024"),
          Linha(240).Em(1, u"341" u"0001" u"1" u"T"),
          t(1, u"12345678", u"06", u"000000000123456"), u(2, u"000000000123397"),
          t(3, u"00000001", u"94", u"000000000025050"), u(4, u"000000000000000"),
          Linha(240).Em(1, u"341" u"0001" u"5"), Linha(240).Em(1, u"341" u"9999" u"9")});
  Opcoes("CNAB240", "itau240.ret");
  // Four segments make two titles, because each T and U pair is read as one.
  ASSERT_EQ(Host::Texto(host_.LerRetorno((dir_ / "itau240.ret").c_str())), u"OK|2");

  std::vector<std::u16string> d = Dados(0);
  EXPECT_EQ(d[1], u"12345678");
  EXPECT_EQ(d[2], u"DOC-RET");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1233,97");
  EXPECT_EQ(d[9], u"109");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[14], u"10");
  EXPECT_EQ(d[15], u"15/04/2024");
  EXPECT_EQ(d[17], u"2,5");

  d = Dados(1);
  EXPECT_EQ(d[1], u"00000001");
  // Code 94 is not among the CNAB 400 cases above; its description must come back with the accents
  // intact.
  EXPECT_EQ(d[11], u"94-Confirma Recebimento de Instrução de não Negativar");
  EXPECT_EQ(d[12], u"94");
}

}  // namespace
}  // namespace tavro::teste_itau
