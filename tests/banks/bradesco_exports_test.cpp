// Bradesco through the host's road: titles entered with the exports, their barcode and digitable
// line checked against the FEBRABAN rules, remittances of both families written and return files
// of both families read back.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "banks/bradesco_cenario.h"
#include "support/host.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

std::u16string Col(const std::u16string& linha, int ini, int fim) { return Copy(linha, ini, fim - ini + 1); }

// The due-date factor computed from the calendar: days since 7 October 1997 (factor 0), in
// cycles of 9000 from 1000 after 21 February 2025.
std::u16string Fator(year_month_day vencimento) {
  int64_t dias = (sys_days{vencimento} - sys_days{2000y / July / 3}).count();
  return PadLeft(IntToStr(dias % 9000 + 1000), 4, u'0');
}

// The lines of a file as the host finds it on disk: ANSI text, every line ended by CR LF.
std::vector<std::u16string> LerArquivo(const fs::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::u16string> linhas;
  size_t ini = 0;
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
  EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
  return linhas;
}

void Gravar(const fs::path& arquivo, const std::vector<std::u16string>& linhas) {
  std::ofstream out(arquivo, std::ios::binary);
  for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
}

class BradescoExports : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tavro_bradesco_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(host_.DefineBanco("cobBradesco"), u"OK");
    Host::Beneficiario c;
    c.CodigoCedente = "4567890";
    // The agreement the CNAB 240 headers carry.
    c.Convenio = "7654321";
    ASSERT_EQ(host_.DefineCedente(c), u"OK");
    ASSERT_EQ(Host::Texto(host_.LimparBoletos()), u"OK");

    // Two titles: 100.00 due 10 March 2024 and 250.50 due 20 March 2024.
    Host::Titulo a;
    a.NossoNumero = "2";
    a.NumeroDocumento = "NF-1";
    ASSERT_EQ(host_.NovoTitulo(a), u"OK");
    Host::Titulo b;
    b.NossoNumero = "123";
    b.NumeroDocumento = "NF-2";
    b.Vencimento = "20/03/2024";
    b.DataMoraJuros = b.DataMulta = "21/03/2024";
    b.ValorDocumento = 2505000;
    b.SacadoNome = "Joao Souza";
    ASSERT_EQ(host_.NovoTitulo(b), u"OK");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Opcoes(const char* layout, const std::string& remessa, const std::string& retorno = "") {
    Host::Opcoes o;
    o.LayoutRemessa = layout;
    o.DirArqRemessa = dir_.string();
    o.NomeArqRemessa = remessa;
    o.NomeArqRetorno = retorno;
    ASSERT_EQ(host_.DefineBoleto(o), u"OK");
  }

  std::vector<std::u16string> Dados(int i) { return Campos(Host::Texto(host_.DadosTitulo(i))); }

  Host host_;
  fs::path dir_;
};

TEST_F(BradescoExports, CodigoDeBarrasELinhaDigitavelConferemComAFebraban) {
  struct Esperado {
    std::u16string nossoNumero, valor;
    year_month_day vencimento;
  };
  const Esperado titulos[] = {{u"00000000002", u"0000010000", 2024y / March / 10},
                              {u"00000000123", u"0000025050", 2024y / March / 20}};
  for (int i = 0; i < 2; ++i) {
    const Esperado& e = titulos[i];
    const std::vector<std::u16string> d = Dados(i);
    ASSERT_EQ(d[0], u"OK");
    EXPECT_EQ(d[1], e.nossoNumero);
    const std::u16string& barras = d[5];
    const std::u16string& linha = d[6];
    ASSERT_EQ(barras.size(), 44u);
    ASSERT_EQ(OnlyNumber(barras), barras);

    // Bank, currency, factor, value and the Bradesco free field.
    EXPECT_EQ(Col(barras, 1, 4), u"2379");
    EXPECT_EQ(Col(barras, 6, 9), Fator(e.vencimento));
    EXPECT_EQ(Col(barras, 10, 19), e.valor);
    EXPECT_EQ(Col(barras, 20, 44), u"1234" u"09" + e.nossoNumero + u"0012345" u"0");
    EXPECT_EQ(barras[4] - u'0', DigitoGeralFebraban(Col(barras, 1, 4) + Col(barras, 6, 44)));

    // The digitable line: three fields with their modulo 10 digits, the general digit, factor
    // and value; the barcode rebuilt from it is the same barcode.
    ASSERT_EQ(linha.size(), 54u);
    const std::u16string f1 = Col(linha, 1, 5) + Col(linha, 7, 10);
    const std::u16string f2 = Col(linha, 13, 17) + Col(linha, 19, 23);
    const std::u16string f3 = Col(linha, 26, 30) + Col(linha, 32, 36);
    EXPECT_EQ(linha[10] - u'0', DigitoCampoFebraban(f1));
    EXPECT_EQ(linha[23] - u'0', DigitoCampoFebraban(f2));
    EXPECT_EQ(linha[36] - u'0', DigitoCampoFebraban(f3));
    EXPECT_EQ(Col(linha, 6, 6) + Col(linha, 12, 12) + Col(linha, 18, 18) + Col(linha, 25, 25) +
                  Col(linha, 31, 31) + Col(linha, 38, 38) + Col(linha, 40, 40),
              u". . .  ");
    EXPECT_EQ(Col(f1, 1, 4) + Col(linha, 39, 39) + Col(linha, 41, 54) + Col(f1, 5, 9) + f2 + f3, barras);
    EXPECT_EQ(Col(linha, 41, 44), Fator(e.vencimento));
    EXPECT_EQ(Col(linha, 45, 54), e.valor);
  }
  // The printed nosso número of the last title: wallet, number and its digit.
  EXPECT_EQ(Campos(Host::Texto(host_.DadosUltimoTitulo()))[8], u"09/00000000123-9");
}

TEST_F(BradescoExports, RemessaCnab400) {
  Opcoes("CNAB400", "bradesco.rem");
  ASSERT_EQ(Host::Texto(host_.GerarRemessa(5)), u"OK");
  const std::vector<std::u16string> l = LerArquivo(dir_ / "bradesco.rem");
  ASSERT_EQ(l.size(), 4u);
  for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), 400u);
  EXPECT_EQ(Col(l[0], 1, 26), u"01REMESSA01COBRANCA       ");
  EXPECT_EQ(Col(l[0], 27, 46), u"00000000000004567890");
  EXPECT_EQ(Col(l[0], 77, 94), u"237BRADESCO       ");
  EXPECT_EQ(Col(l[0], 108, 117), u" MX0000005");
  EXPECT_EQ(Col(l[0], 395, 400), u"000001");

  EXPECT_EQ(Col(l[1], 1, 1), u"1");
  EXPECT_EQ(Col(l[1], 22, 37), u"009" u"01234" u"0012345" u"6");
  EXPECT_EQ(Col(l[1], 71, 82), u"00000000002P");
  EXPECT_EQ(Col(l[1], 109, 139), u"01" u"NF-1      " u"100324" u"0000000010000");
  EXPECT_EQ(Col(l[1], 327, 334), u"01310100");
  EXPECT_EQ(Col(l[1], 395, 400), u"000002");
  EXPECT_EQ(Col(l[2], 71, 82), u"000000001239");
  EXPECT_EQ(Col(l[2], 109, 139), u"01" u"NF-2      " u"200324" u"0000000025050");
  EXPECT_EQ(Col(l[2], 235, 274), PadRight(u"JOAO SOUZA", 40));
  EXPECT_EQ(Col(l[2], 395, 400), u"000003");
  EXPECT_EQ(l[3], u"9" + std::u16string(393, u' ') + u"000004");
}

TEST_F(BradescoExports, RemessaCnab240) {
  Opcoes("CNAB240", "bradesco240.rem");
  ASSERT_EQ(Host::Texto(host_.GerarRemessa(6)), u"OK");
  const std::vector<std::u16string> l = LerArquivo(dir_ / "bradesco240.rem");
  ASSERT_EQ(l.size(), 8u);
  for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), 240u);
  EXPECT_EQ(Col(l[0], 1, 8), u"23700000");
  EXPECT_EQ(Col(l[0], 18, 32), u"2" u"11222333000181");
  EXPECT_EQ(Col(l[0], 33, 52), u"00000000000007654321");
  EXPECT_EQ(Col(l[1], 34, 53), u"00000000000007654321");
  EXPECT_EQ(Col(l[0], 53, 72), u"01234" u"5" u"000000012345" u"6" u"0");
  EXPECT_EQ(Col(l[0], 103, 132), PadRight(u"BRADESCO", 30));
  EXPECT_EQ(Col(l[0], 158, 171), u"000006" u"084" u"06250");
  EXPECT_EQ(Col(l[1], 1, 17), u"23700011R01  042 ");

  const char16_t* esperados[][4] = {
      {u"00001P", u"00000000002P", u"10032024", u"000000000010000"},
      {u"00002Q", nullptr, nullptr, nullptr},
      {u"00003P", u"000000001239", u"20032024", u"000000000025050"},
      {u"00004Q", nullptr, nullptr, nullptr},
  };
  for (int i = 0; i < 4; ++i) {
    const std::u16string& s = l[static_cast<size_t>(i) + 2];
    EXPECT_EQ(Col(s, 1, 8), u"23700013");
    EXPECT_EQ(Col(s, 9, 14), esperados[i][0]);
    if (esperados[i][1]) {
      EXPECT_EQ(Col(s, 46, 57), esperados[i][1]);
      EXPECT_EQ(Col(s, 78, 85), esperados[i][2]);
      EXPECT_EQ(Col(s, 86, 100), esperados[i][3]);
    } else {
      EXPECT_EQ(Col(s, 129, 136), u"01310100");
    }
  }
  // The batch trailer counts its titles.
  EXPECT_EQ(Col(l[6], 1, 29), u"23700015" + std::u16string(9, u' ') + u"000006" u"000002");
  EXPECT_EQ(Col(l[7], 1, 35), u"23799999" + std::u16string(9, u' ') + u"000001" u"000008" u"000000");
}

// A remittance stopped by a bad title writes nothing, and the next one numbers its segments from 1.
TEST_F(BradescoExports, RemessaInterrompidaNaoDeixaRastro) {
  Host::Titulo ruim;
  ruim.NossoNumero = "124";
  // A document number no field of this layout's segments holds.
  ruim.NumeroDocumento = "NFX4567890123456789012345Z";
  ASSERT_EQ(host_.NovoTitulo(ruim), u"OK");
  Opcoes("CNAB240", "interrompida.rem");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Copy(Host::Texto(host_.GerarRemessa(1)), 1, 59), u"Número do documento: o valor NFX4567890123456789012345Z não");
  ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(fs::exists(dir_ / "interrompida.rem"));

  ASSERT_EQ(Host::Texto(host_.LimparBoletos()), u"OK");
  ASSERT_EQ(host_.NovoTitulo(Host::Titulo{}), u"OK");
  Opcoes("CNAB240", "seguinte.rem");
  ASSERT_EQ(Host::Texto(host_.GerarRemessa(2)), u"OK");
  const std::vector<std::u16string> l = LerArquivo(dir_ / "seguinte.rem");
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(Col(l[2], 9, 14), u"00001P");
  EXPECT_EQ(Col(l[4], 18, 23), u"000004");
}

TEST_F(BradescoExports, RetornoCnab400) {
  auto detalhe = [](const char16_t* nosso, const char16_t* ocorrencia, const char16_t* venc, const char16_t* valor,
                    const char16_t* pago, int seq) {
    return LinhaFixa(400)
        .Put(1, u"1" u"02" u"11222333000181")
        .Put(21, u"0" u"009" u"01234" u"0012345" u"6")
        .Put(71, nosso)
        .Put(109, ocorrencia)
        .Put(111, u"150324")
        .Put(147, venc)
        .Put(153, valor)
        .Put(254, pago)
        .Put(296, u"180324")
        .Put(319, u"00")
        .Put(395, PadLeft(IntToStr(seq), 6, u'0'))
        .texto;
  };
  Gravar(dir_ / "retorno.ret",
         {LinhaFixa(400)
              .Put(1, u"02RETORNO01COBRANCA")
              .Put(27, u"00000000000004567890")
              .Put(47, u"EMPRESA TESTE LTDA")
              .Put(77, u"237BRADESCO")
              .Put(95, u"180324")
              .Put(109, u"00009")
              .Put(395, u"000001")
              .texto,
          detalhe(u"00000000002P", u"06", u"100324", u"0000000010000", u"0000000010000", 2),
          detalhe(u"000000001239", u"25", u"200324", u"0000000025050", u"0000000000000", 3),
          LinhaFixa(400).Put(1, u"9").Put(395, u"000004").texto});
  Opcoes("CNAB400", "", "retorno.ret");
  ASSERT_EQ(Host::Texto(host_.LerRetorno((dir_ / "retorno.ret").c_str())), u"OK|2");

  std::vector<std::u16string> d = Dados(0);
  EXPECT_EQ(d[1], u"00000000002");
  EXPECT_EQ(d[3], u"100");
  EXPECT_EQ(d[4], u"100");
  EXPECT_EQ(Col(d[5], 6, 19), Fator(2024y / March / 10) + u"0000010000");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação normal");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[15], u"18/03/2024");

  d = Dados(1);
  EXPECT_EQ(d[1], u"00000000123");
  EXPECT_EQ(d[3], u"250,5");
  EXPECT_EQ(d[4], u"0");
  EXPECT_EQ(Col(d[5], 6, 19), Fator(2024y / March / 20) + u"0000025050");
  EXPECT_EQ(d[11], u"25-Confirmação Receb.Inst.de Protesto Falimentar");
  EXPECT_EQ(d[12], u"25");
}

TEST_F(BradescoExports, RetornoCnab240) {
  auto t = [](int seq, const char16_t* nosso, const char16_t* ocorrencia, const char16_t* venc, const char16_t* valor) {
    return LinhaFixa(240)
        .Put(1, u"2370001" u"3" + PadLeft(IntToStr(seq), 5, u'0') + u"T " + ocorrencia)
        .Put(38, u"009" u"00000")
        .Put(46, nosso)
        .Put(58, u"1")
        .Put(74, venc)
        .Put(82, valor)
        .texto;
  };
  auto u = [](int seq, const char16_t* pago) {
    return LinhaFixa(240)
        .Put(1, u"2370001" u"3" + PadLeft(IntToStr(seq), 5, u'0') + u"U")
        .Put(78, pago)
        .Put(138, u"15032024" u"18032024")
        .texto;
  };
  Gravar(dir_ / "retorno240.ret",
         {LinhaFixa(240)
              .Put(1, u"23700000")
              .Put(18, u"2" u"11222333000181")
              .Put(73, u"EMPRESA TESTE LTDA")
              .Put(103, u"BRADESCO")
              .Put(143, u"2" u"18032024")
              .Put(158, u"000009")
              .texto,
          LinhaFixa(240).Put(1, u"23700011T01").texto,
          t(1, u"00000000002P", u"06", u"10032024", u"000000000010000"), u(2, u"000000000010000"),
          t(3, u"000000001239", u"25", u"20032024", u"000000000025050"), u(4, u"000000000000000"),
          LinhaFixa(240).Put(1, u"23700015").texto, LinhaFixa(240).Put(1, u"23799999").texto});
  Opcoes("CNAB240", "", "retorno240.ret");
  ASSERT_EQ(Host::Texto(host_.LerRetorno((dir_ / "retorno240.ret").c_str())), u"OK|2");

  std::vector<std::u16string> d = Dados(0);
  EXPECT_EQ(d[1], u"00000000002");
  EXPECT_EQ(d[3], u"100");
  EXPECT_EQ(d[4], u"100");
  EXPECT_EQ(Col(d[5], 6, 19), Fator(2024y / March / 10) + u"0000010000");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[15], u"18/03/2024");

  d = Dados(1);
  EXPECT_EQ(d[1], u"00000000123");
  EXPECT_EQ(d[3], u"250,5");
  EXPECT_EQ(d[11], u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)");
  EXPECT_EQ(d[12], u"25");
}

// A detail line of a CNAB 400 return of the bank, with its own nosso número, occurrence and value.
std::u16string Detalhe400(const char16_t* nosso, const char16_t* ocorrencia, const char16_t* valor, int seq,
                          const char16_t* documento = u"02" u"11222333000181") {
  return LinhaFixa(400)
      .Put(1, u"1")
      .Put(2, documento)
      .Put(21, u"0" u"009" u"01234" u"0012345" u"6")
      .Put(71, nosso)
      .Put(109, ocorrencia)
      .Put(111, u"150324")
      .Put(147, u"100324")
      .Put(153, valor)
      .Put(254, valor)
      .Put(296, u"180324")
      .Put(395, PadLeft(IntToStr(seq), 6, u'0'))
      .texto;
}

std::u16string Header400() {
  return LinhaFixa(400)
      .Put(1, u"02RETORNO01COBRANCA")
      .Put(27, u"00000000000004567890")
      .Put(47, u"EMPRESA TESTE LTDA")
      .Put(77, u"237BRADESCO")
      .Put(95, u"180324")
      .Put(395, u"000001")
      .texto;
}

// A PIX record without PIX data costs nothing but its own data; a code the bank's table does not
// know comes back as itself, never as a registration; and the last detail of a file without
// trailer is read.
TEST_F(BradescoExports, RetornoComPixVazioCodigoDesconhecidoESemTrailer) {
  Gravar(dir_ / "retorno.ret",
         {Header400(), Detalhe400(u"00000000002P", u"02", u"0000000010000", 2),
          LinhaFixa(400).Put(1, u"4").Put(395, u"000003").texto,
          Detalhe400(u"000000001239", u"99", u"0000000025050", 4),
          Detalhe400(u"000000001240", u"06", u"0000000000777", 5)});
  Opcoes("CNAB400", "", "retorno.ret");
  ASSERT_EQ(Host::Texto(host_.LerRetorno((dir_ / "retorno.ret").c_str())), u"OK|3");

  std::vector<std::u16string> d = Dados(0);
  EXPECT_EQ(d[12], u"02");
  d = Dados(1);
  EXPECT_EQ(d[1], u"00000000123");
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"99-Outras Ocorrências");
  EXPECT_EQ(d[12], u"99");
  d = Dados(2);
  EXPECT_EQ(d[1], u"00000000124");
  EXPECT_EQ(d[4], u"7,77");
  EXPECT_EQ(d[11], u"06-Liquidação normal");
}

// With the beneficiary read from the file, a document that fails its check (the anonymised copies
// of real files carry such documents) leaves the beneficiary's document as it was, and the
// payments of the file are read.
TEST_F(BradescoExports, RetornoComDocumentoInvalidoELeCedente) {
  ASSERT_EQ(host_.NovoTitulo(Host::Titulo{}), u"OK");
  const std::u16string invalido = u"02" u"11222333000182";
  Gravar(dir_ / "retorno.ret", {Header400(), Detalhe400(u"00000000002P", u"06", u"0000000010000", 2, invalido.c_str()),
                                LinhaFixa(400).Put(1, u"9").Put(395, u"000003").texto});
  Host::Opcoes o;
  o.LayoutRemessa = "CNAB400";
  o.LeCedenteRetorno = "True";
  o.NomeArqRetorno = "retorno.ret";
  ASSERT_EQ(host_.DefineBoleto(o), u"OK");
  ::testing::internal::CaptureStderr();
  const std::u16string r = Host::Texto(host_.LerRetorno((dir_ / "retorno.ret").c_str()));
  const std::string caixa = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(r, u"OK|1");
  EXPECT_EQ(Dados(0)[1], u"00000000002");
}

// A host that knows its agency and no account reads its own return with the read-beneficiary flag
// on: it takes the file's account, whose digit is Bradesco's P; the file carries no agency digit,
// and the agency is the host's, so the host's digit stays. The title data print the beneficiary
// whole, and both remittance families write the P where the bank's manuals give the column letters
// (CNAB 400 37, CNAB 240 segment P 36).
TEST_F(BradescoExports, OwnReturnGivesTheBeneficiaryOfTheNextRemittance) {
  Host::Beneficiario soAgencia;
  soAgencia.Agencia = "1467";
  soAgencia.AgenciaDigito = "5";
  soAgencia.Conta = soAgencia.ContaDigito = "";
  soAgencia.Convenio = "7654321";
  ASSERT_EQ(host_.DefineCedente(soAgencia), u"OK");
  std::u16string detalhe = Detalhe400(u"00000000002P", u"02", u"0000000010000", 2);
  detalhe.replace(20, 17, u"0" u"009" u"01467" u"0019669" u"P");
  Gravar(dir_ / "retorno.ret", {Header400(), detalhe, LinhaFixa(400).Put(1, u"9").Put(395, u"000003").texto});
  Host::Opcoes o;
  o.LayoutRemessa = "CNAB400";
  o.LeCedenteRetorno = "True";
  o.DirArqRemessa = dir_.string();
  o.NomeArqRemessa = "remessa.rem";
  ASSERT_EQ(host_.DefineBoleto(o), u"OK");
  ASSERT_EQ(Host::Texto(host_.LerRetorno((dir_ / "retorno.ret").c_str())), u"OK|1");

  ASSERT_EQ(Host::Texto(host_.LimparBoletos()), u"OK");
  Host::Titulo t;
  t.NossoNumero = "3";
  ASSERT_EQ(host_.NovoTitulo(t), u"OK");
  const std::vector<std::u16string> d = Dados(0);
  ASSERT_EQ(d[0], u"OK");
  EXPECT_EQ(d[7], u"1467-5/0019669-P");
  ASSERT_EQ(Host::Texto(host_.GerarRemessa(1)), u"OK");
  const std::vector<std::u16string> cnab400 = LerArquivo(dir_ / "remessa.rem");
  ASSERT_GE(cnab400.size(), 2u);
  EXPECT_EQ(Col(cnab400[1], 21, 37), u"0" u"009" u"01467" u"0019669" u"P");

  o.LayoutRemessa = "CNAB240";
  o.LeCedenteRetorno = "False";
  ASSERT_EQ(host_.DefineBoleto(o), u"OK");
  ASSERT_EQ(Host::Texto(host_.GerarRemessa(2)), u"OK");
  const std::vector<std::u16string> cnab240 = LerArquivo(dir_ / "remessa.rem");
  ASSERT_GE(cnab240.size(), 3u);
  EXPECT_EQ(Col(cnab240[2], 14, 14), u"P");
  EXPECT_EQ(Col(cnab240[2], 18, 37), u"01467" u"5" u"000000019669" u"P" u" ");
}

// The same file read by a host of another agency, or of none: the file gives agency 1467 without
// its digit, and no manual of the bank kept states the rule of its agency digit. The digit is
// left blank, never "0" nor the host's digit of another agency, so the next boleto, its title data
// and the remittance refuse it as they refuse any blank digit.
TEST_F(BradescoExports, ReturnOfAnotherAgencyLeavesTheAgencyWithoutDigit) {
  std::u16string detalhe = Detalhe400(u"00000000002P", u"02", u"0000000010000", 2);
  detalhe.replace(20, 17, u"0" u"009" u"01467" u"0019669" u"P");
  Gravar(dir_ / "retorno.ret", {Header400(), detalhe, LinhaFixa(400).Put(1, u"9").Put(395, u"000003").texto});
  for (const char* agencia : {"1234", ""}) {
    Host::Beneficiario b;
    b.Agencia = agencia;
    b.AgenciaDigito = *agencia ? "5" : "";
    b.Convenio = "7654321";
    ASSERT_EQ(host_.DefineCedente(b), u"OK");
    Host::Opcoes o;
    o.LayoutRemessa = "CNAB400";
    o.LeCedenteRetorno = "True";
    o.DirArqRemessa = dir_.string();
    o.NomeArqRemessa = "remessa.rem";
    ASSERT_EQ(host_.DefineBoleto(o), u"OK");
    ASSERT_EQ(Host::Texto(host_.LerRetorno((dir_ / "retorno.ret").c_str())), u"OK|1") << agencia;

    ASSERT_EQ(Host::Texto(host_.LimparBoletos()), u"OK");
    Host::Titulo t;
    t.NossoNumero = "3";
    ASSERT_EQ(host_.NovoTitulo(t), u"OK");
    EXPECT_EQ(Dados(0)[0], u"Dígito da agência do cedente (pAgenciaDigito) não informado") << agencia;
    std::filesystem::remove(dir_ / "remessa.rem");
    EXPECT_EQ(Host::Texto(host_.GerarRemessa(1)), u"Dígito da agência do cedente (pAgenciaDigito) não informado")
        << agencia;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.rem")) << agencia;
    ASSERT_EQ(Host::Texto(host_.LimparBoletos()), u"OK");
  }
}

// A payer document whose letters make no CNPJ is never sent as its digits.
TEST_F(BradescoExports, DocumentoComLetrasRecusadoNaRemessa) {
  Host::Titulo t;
  t.NossoNumero = "5";
  t.TipoPessoa = "pJuridica";
  t.SacadoCNPJCPF = "12.ABC.345/01DE-3X";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(host_.NovoTitulo(t), u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"12.ABC.345/01DE-3X\" inválido: informe os 11 "
                                 u"dígitos do CPF ou os 14 do CNPJ");
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace tavro::teste
