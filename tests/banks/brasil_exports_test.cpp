// Banco do Brasil through the exported functions: barcodes and digitable lines checked against
// an independent FEBRABAN computation, remittance files of both families written by
// BOL_GerarRemessa, and return files of both families read by BOL_LerRetorno.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "api/library.h"
#include "banks/brasil_ambiente.h"
#include "core/registro.h"
#include "support/arquivos.h"
#include "support/host.h"
#include "util/numbers.h"

namespace tavro::teste_bb {
namespace {

namespace fs = std::filesystem;
using teste::Campos;
using teste::Host;

// A null answer becomes an empty text, so a comparison reports a mismatch instead of building a
// string from a null pointer. The result is a copy of its own and outlives whatever the export
// does next with its buffer.
std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }

// Editing beneficiario or opcoes changes nothing in the library: the new values count only after
// Cedente() or Opcoes() sends the whole struct again. The tests therefore repeat one order: edit,
// send, add titles or write a return file, call the export, read the answer. The bank,
// beneficiary, options and title list live in the library, not in the fixture, and outlast a
// single test, which is why the constructor sets them each time and the destructor empties the
// list.
class ExportsBrasil : public ::testing::Test {
 protected:
  ExportsBrasil() {
    // The test name keeps the tests of one run in separate folders.
    dir_ = fs::temp_directory_path() / ("tavro_bb_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The same folder name can come back in a later run, so files left by a run that stopped early
    // are removed first. Otherwise an old remittance could satisfy or break a check on whether a
    // file exists.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // EXPECT is used here because the fatal ASSERT macros return from the function and cannot be
    // used in a constructor. A failed setup is reported and the test body still runs.
    EXPECT_EQ(Texto(api::BOL_Banco("cobBancoDoBrasil", "", "", 0, 0, 0)), u"OK");
    // Titles of an earlier test in the same process would shift the indexes that BOL_DadosTitulo
    // takes.
    EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    beneficiario.Convenio = "1234567";
    beneficiario.Modalidade = "019";
    beneficiario.Conta = "12345678";
    beneficiario.ContaDigito = "9";
    EXPECT_EQ(Cedente(), u"OK");
    // Both folders point to the scratch folder, so a test gives only a file name and finds its
    // remittance under dir_.
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    EXPECT_EQ(Opcoes(), u"OK");
  }
  // The members are destroyed after this body, so the pinned clock and the regional settings still
  // hold while the list is emptied.
  ~ExportsBrasil() override {
    api::BOL_LimparBoletos();
    fs::remove_all(dir_);
  }

  // Sends all 22 fields at each call, changed or not. Each one is text and is told apart by its
  // position alone, so a swapped pair still compiles and shows up only as a wrong value in some
  // later check.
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
  // Sends the options as a whole. A layout or file name set earlier in a test stays in the struct
  // and goes out again until the test changes it.
  std::u16string Opcoes() {
    const Host::Opcoes& o = opcoes;
    return Texto(api::BOL_Boleto(o.DataArquivo.c_str(), o.DataCreditoLanc.c_str(), o.DirArqRemessa.c_str(),
                                 o.DirArqRetorno.c_str(), o.ImprimirMensagemPadrao.c_str(),
                                 o.LayoutRemessa.c_str(), o.LeCedenteRetorno.c_str(), o.NomeArqRemessa.c_str(),
                                 o.NomeArqRetorno.c_str(), o.DiretorioLogo.c_str(), o.NumeroArquivo));
  }
  // Adds one title and leaves the struct untouched, so a test can change a field or two and call
  // again for the next title. The amounts and the fine percentage are integers scaled by 10000:
  // 12345600 is 1234.56 and a PercentualMulta of 20000 is 2%.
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

  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  // Binary mode keeps the line ends as Text() gives them on every platform. The stream is closed
  // when the function returns, so the file is complete before BOL_LerRetorno opens it.
  fs::path Grava(const char* nome, const TStringList& linhas) {
    const fs::path arquivo = dir_ / nome;
    std::ofstream out(arquivo, std::ios::binary);
    out << NativeStringToAnsi(linhas.Text());
    return arquivo;
  }

  // Declared ahead of the other members, and so in force before the constructor body makes its
  // first call to the library.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------

// The due date a factor stands for, read in the cycle that holds the years of these tests.
TDateTime DataDoFator(int fator) {
  // Factor 1000 is 3 July 2000 and the four digits run out at 9999, 21 February 2025; the next day
  // starts again at 1000. Adding 9000 days moves a factor to the next cycle. Factor 9582 gives 1
  // January 2024 with no shift, while 1000 gives 3 July 2000, then 22 February 2025.
  TDateTime data = EncodeDate(2000, 7, 3) + (fator - 1000);
  while (data < EncodeDate(2020, 1, 1)) data += 9000;
  // For factors 1000 to 9999 the result lies between 1 January 2020 and August 2044. A test with a
  // due date outside that range would need another limit in the loop.
  return data;
}

// Each row fixes the free field and the printed number as literals, while the check digits come
// from the support functions, so the library is not compared with itself.
TEST_F(ExportsBrasil, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  // The rows cover the forms of the 25-digit free field. A 7-digit agreement gives six zeros,
  // agreement, ten-digit number and wallet. With 4 or 6 digits it is agreement, number filled to
  // 11 digits in all, agency, account and wallet. A 17-digit number with a 6-digit agreement gives
  // agreement, number and 21, not the wallet 16. The second and third due dates are the last day
  // of factor 9999 and the first of the new 1000, and the third amount, 99999999.99, fills all ten
  // amount digits.
  struct Caso {
    const char* convenio;
    const char* carteira;
    const char* nossoNumero;
    const char* vencimento;
    int64_t valor;  // x10000
    const char16_t* campoLivre;
    const char16_t* impresso;
  } casos[] = {
      {"1234567", "17", "8901234567", "01/01/2024", 1234500, u"0000001234567890123456717", u"12345678901234567"},
      {"1234", "11", "2", "21/02/2025", 10000, u"1234000000212341234567811", u"12340000002-X"},
      {"123456", "11", "1", "22/02/2025", 999999999900, u"1234560000112341234567811", u"12345600001-7"},
      {"123456", "16", "12345678901234567", "31/12/2030", 4200, u"1234561234567890123456721", u"12345678901234567"},
  };
  // The titles pile up in the list from row to row; BOL_DadosUltimoTitulo reads the one just
  // added, so nothing has to be cleared in between.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    beneficiario.Convenio = c.convenio;
    ASSERT_EQ(Cedente(), u"OK");
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    // One document date serves all rows because it comes before the earliest due date, 01/01/2024.
    t.DataDocumento = t.DataProcessamento = "01/12/2023";
    // 30/12/1899 is day zero of TDateTime, which stands for no date: these titles carry no
    // interest, fine or discount date.
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto campos = Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // The checks on sizes are fatal because the lines below index into the result; going on with a
    // short answer would read past its end.
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    const std::u16string& codigo = campos[5];
    const std::u16string& linha = campos[6];
    EXPECT_EQ(campos[8], c.impresso);

    // Fatal as well: substr throws when it starts beyond the end of the text.
    ASSERT_EQ(codigo.size(), 44u);
    ASSERT_EQ(OnlyNumber(codigo), codigo);
    EXPECT_EQ(codigo.substr(0, 4), u"0019");
    EXPECT_EQ(codigo.substr(19), c.campoLivre);
    // The general check digit is the fifth of the 44 and is computed over the other 43, so it is
    // cut out before the computation.
    EXPECT_EQ(codigo[4] - u'0', DigitoGeralFebraban(codigo.substr(0, 4) + codigo.substr(5)));

    // "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV"
    ASSERT_EQ(linha.size(), 54u);
    // The dots are checked by position because OnlyNumber drops them below, and a misplaced one
    // would go unnoticed there.
    EXPECT_EQ(linha[5], u'.');
    EXPECT_EQ(linha[17], u'.');
    EXPECT_EQ(linha[30], u'.');
    const std::u16string d = OnlyNumber(linha);
    ASSERT_EQ(d.size(), 47u);
    // Without the mask the 47 digits are: 0-8 and check digit 9, 10-19 and check digit 20, 21-30
    // and check digit 31, the general digit at 32, the factor at 33-36 and the amount at 37-46.
    // The first field has nine digits before its check digit, the other two have ten.
    EXPECT_EQ(d[9] - u'0', DigitoCampoFebraban(d.substr(0, 9)));
    EXPECT_EQ(d[20] - u'0', DigitoCampoFebraban(d.substr(10, 10)));
    EXPECT_EQ(d[31] - u'0', DigitoCampoFebraban(d.substr(21, 10)));
    // The line carries the whole barcode.
    EXPECT_EQ(d.substr(0, 4) + d.substr(32, 1) + d.substr(33, 14) + d.substr(4, 5) + d.substr(10, 10) +
                  d.substr(21, 10),
              codigo);
    // Amount and due date read back from the line.
    EXPECT_EQ(StrToInt64Def(d.substr(37, 10), -1), (c.valor + 50) / 100);
    // A factor that cannot be read becomes 0, which DataDoFator turns into a day in May 2022, the
    // due date of no row, so the comparison still fails.
    EXPECT_EQ(DataDoFator(static_cast<int>(StrToInt64Def(d.substr(33, 4), 0))), StrToDate(FromUtf8(c.vencimento)));
  }
}

// A refusal takes the place of "OK" in the answer, word for word, so these texts are part of what
// a host sees.
TEST_F(ExportsBrasil, RefusalsComeBackAsTheExportsAnswer) {
  beneficiario.Convenio = "";
  ASSERT_EQ(Cedente(), u"OK");
  Host::Titulo t;
  t.Carteira = "17";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(NovoTitulo(t), u"Banco do Brasil requer que o Convênio do Cedente seja informado.");
  // A blank wallet is named when it is set, before the nosso número asks for it ("Banco do Brasil
  // requer que a carteira seja informada antes do Nosso Número.", a C++ host's answer).
  t.Carteira = "";
  // The agreement is filled in again so that the blank wallet is the only reason left for refusing
  // the title.
  beneficiario.Convenio = "1234";
  ASSERT_EQ(Cedente(), u"OK");
  EXPECT_EQ(NovoTitulo(t), u"Carteira (pCarteira) não informada");
  ::testing::internal::GetCapturedStderr();
  // The refused titles did not stay in the list.
  EXPECT_NE(Campos(Texto(api::BOL_DadosTitulo(0)))[0], u"OK");
}

// --- Remittance files -------------------------------------------------------------------------

TEST_F(ExportsBrasil, Cnab240RemittanceThroughTheExport) {
  // The layout is named here; the CNAB 400 test below leaves it at the default of Host::Opcoes.
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "bb240.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo t;
  t.Carteira = "17";
  t.NossoNumero = "42";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // The second title is the first one with another number, document and amount. Its 100 is 0.01,
  // the smallest amount the file can hold.
  t.NossoNumero = "43";
  t.NumeroDocumento = "NF-2";
  t.ValorDocumento = 100;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(9)), u"OK");

  const auto l = Linhas(dir_ / "bb240.rem");
  // Ten lines: file header, batch header, segments P, Q and R for each of the two titles, batch
  // trailer and file trailer. The titles thus start at l[2] and l[5].
  ASSERT_EQ(l.size(), 10u);
  for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), 240u);
  // LerCampo takes 1-based positions with both ends included, as the bank's layouts number them,
  // while l is indexed from 0. The 9 given to BOL_GerarRemessa comes back as the file number in
  // 158-163.
  EXPECT_EQ(LerCampo(l[0], 1, 8) + LerCampo(l[0], 158, 163), u"00100000" u"000009");
  EXPECT_EQ(LerCampo(l[1], 1, 9), u"001" u"0001" u"1" u"R");
  // The titles, back from their segments P.
  EXPECT_EQ(LerCampo(l[2], 14, 14) + LerCampo(l[2], 38, 57), u"P" u"12345670000000042   ");
  // Three fields in one stretch: document number, 15 wide and filled with blanks, due date in
  // eight digits, and amount in 15 digits of cents, 1234.56 as 123456.
  EXPECT_EQ(LerCampo(l[2], 63, 100), u"NF-1" + std::u16string(11, u' ') + u"10042024" u"000000000123456");
  EXPECT_EQ(LerCampo(l[5], 14, 14) + LerCampo(l[5], 38, 57), u"P" u"12345670000000043   ");
  EXPECT_EQ(LerCampo(l[5], 86, 100), u"000000000000001");
  EXPECT_EQ(LerCampo(l[6], 14, 14) + LerCampo(l[7], 14, 14), u"QR");
  // The batch trailer counts its own lines with both ends included: six segments, header and
  // trailer make 8. The file trailer counts one batch and all 10 lines.
  EXPECT_EQ(LerCampo(l[8], 8, 8) + LerCampo(l[8], 18, 23), u"5" u"000008");
  EXPECT_EQ(LerCampo(l[9], 8, 8) + LerCampo(l[9], 18, 29), u"9" u"000001" u"000010");
}

// A title with a fine takes two records in this family, the detail and a record of type 5, so one
// title makes a file of four lines.
TEST_F(ExportsBrasil, Cnab400RemittanceThroughTheExport) {
  opcoes.NomeArqRemessa = "bb400.rem";
  ASSERT_EQ(Opcoes(), u"OK");
  Host::Titulo t;
  t.Carteira = "17";
  t.NossoNumero = "42";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = "11/04/2024";
  t.Instrucao1 = "06";
  t.DataProtesto = "20/04/2024";
  t.PercentualMulta = 20000;
  t.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(5)), u"OK");

  const auto l = Linhas(dir_ / "bb400.rem");
  ASSERT_EQ(l.size(), 4u);
  // Each line ends with its own sequence number, starting at 1 on the header, so a record added or
  // dropped moves all those after it.
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].size(), 400u);
    EXPECT_EQ(LerCampo(l[i], 395, 400), IntToStrZero(static_cast<int64_t>(i) + 1, 6));
  }
  EXPECT_EQ(LerCampo(l[0], 1, 11) + LerCampo(l[0], 101, 107) + LerCampo(l[0], 130, 136),
            u"01REMESSA01" u"0000005" u"1234567");
  EXPECT_EQ(LerCampo(l[1], 1, 1) + LerCampo(l[1], 64, 80), u"7" u"12345670000000042");
  // Wallet, command, document number in ten characters, due date in six digits and amount in 13.
  // The title sets no amount, so the 100.00 is the default of Host::Titulo and changes with it.
  EXPECT_EQ(LerCampo(l[1], 107, 139), u"17" u"01" u"NF-1      " u"100424" u"0000000010000");
  // Protest 10 calendar days after the due date with instruction 06.
  EXPECT_EQ(LerCampo(l[1], 157, 160) + LerCampo(l[1], 392, 393), u"0600" u"10");
  // The fine record: its start date in six digits, then the percentage in hundredths, so 2% is
  // 200.
  EXPECT_EQ(LerCampo(l[2], 1, 22), u"5" u"99" u"2" u"110424" u"000000000200");
  EXPECT_EQ(LerCampo(l[3], 1, 1), u"9");
}

// --- Return files -------------------------------------------------------------------------------

// A blank line of the family's width with fields put at their 1-based positions.
class Linha {
 public:
  explicit Linha(int largura) : texto_(static_cast<size_t>(largura), u' ') {}
  // Replaces as many characters as the field has, so the width holds as long as the field ends
  // inside the line: Em(33, u"001234567") fills 33 to 41. A field that runs over the end makes the
  // line longer. Of two fields that overlap, the later call wins.
  Linha& Em(int ini, std::u16string_view campo) {
    texto_.replace(static_cast<size_t>(ini - 1), campo.size(), campo);
    return *this;
  }
  // Lets a chain of Em calls go straight to TStringList::Add. The text is copied, so the temporary
  // line may go away.
  operator std::u16string() const { return texto_; }

 private:
  std::u16string texto_;
};

// The first title comes in two segments: T brings number, due date and face amount, U the paid
// amount and the dates. The second has a T and no U, and must still count as a title.
TEST_F(ExportsBrasil, Cnab240ReturnThroughTheExport) {
  TStringList arquivo;
  arquivo.Add(Linha(240).Em(1, u"00100000").Em(18, u"2").Em(19, u"11222333000181").Em(33, u"001234567")
                  .Em(53, u"01234").Em(58, u"5").Em(59, u"000012345678").Em(71, u"9")
                  .Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2").Em(144, u"20032024").Em(158, u"000042"));
  arquivo.Add(Linha(240).Em(1, u"00100011").Em(9, u"T"));
  arquivo.Add(Linha(240).Em(1, u"00100013").Em(9, u"00001T").Em(16, u"06").Em(38, u"12345670000000042")
                  .Em(58, u"1").Em(59, u"NF-1").Em(74, u"10042024").Em(82, u"000000000123456")
                  .Em(106, u"SEU-1").Em(214, u"03"));
  // Paid and credited amounts differ on purpose, 1234.56 and 1230.00, as do the two dates, so that
  // a field read from the wrong columns is noticed.
  arquivo.Add(Linha(240).Em(1, u"00100013").Em(9, u"00002U").Em(16, u"06").Em(78, u"000000000123456")
                  .Em(93, u"000000000123000").Em(138, u"12042024").Em(146, u"13042024"));
  arquivo.Add(Linha(240).Em(1, u"00100013").Em(9, u"00003T").Em(16, u"02").Em(38, u"12345670000000043")
                  .Em(58, u"1").Em(59, u"NF-2").Em(74, u"11042024").Em(82, u"000000000000100"));
  arquivo.Add(Linha(240).Em(1, u"00100015"));
  arquivo.Add(Linha(240).Em(1, u"00199999"));
  const fs::path nome = Grava("ret240.ret", arquivo);

  ::testing::internal::CaptureStderr();
  const std::u16string resposta = Texto(api::BOL_LerRetorno(nome.string().c_str()));
  // The capture ends before the fatal check; otherwise a failure would leave it open for the next
  // test. The captured text then explains the failure.
  const std::string erros = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(resposta, u"OK|2") << erros;

  const auto pago = Campos(Texto(api::BOL_DadosTitulo(0)));
  ASSERT_EQ(pago.size(), 18u);
  // The number comes back without the seven digits of the agreement in front: 12345670000000042
  // gives 0000000042.
  EXPECT_EQ(pago[1], u"0000000042");
  EXPECT_EQ(Trim(pago[2]), u"NF-1");
  EXPECT_EQ(pago[3], u"1234,56");
  // What the payer paid (78-92), not the net amount credited (93-107).
  EXPECT_EQ(pago[4], u"1234,56");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  // The CNAB 240 descriptions have an en dash between spaces, the CNAB 400 ones a plain hyphen
  // without spaces. The comparison is exact, so the two are not interchangeable.
  EXPECT_EQ(pago[11], u"06 – Liquidação");
  EXPECT_EQ(pago[12], u"06");
  // The credit date from 146-153 of segment U, not the 12/04/2024 in 138-145.
  EXPECT_EQ(pago[15], u"13/04/2024");

  const auto confirmado = Campos(Texto(api::BOL_DadosTitulo(1)));
  EXPECT_EQ(confirmado[1], u"0000000043");
  // One real is answered as "1": zero cents are left out, where 1234,56 keeps them.
  EXPECT_EQ(confirmado[3], u"1");
  EXPECT_EQ(confirmado[10], u"toRetornoRegistroConfirmado");
  EXPECT_EQ(confirmado[11], u"02 – Entrada confirmada");
}

TEST_F(ExportsBrasil, Cnab400ReturnThroughTheExport) {
  // With six digits the file follows the older form of the family: header type 0, details of type
  // 1 and 11-digit numbers made of the agreement and five more digits.
  beneficiario.Convenio = "123456";
  ASSERT_EQ(Cedente(), u"OK");
  auto detalhe = [](const char16_t* nossoNumero, const char16_t* carteira, const char16_t* ocorrencia,
                    const char16_t* valor, const char16_t* seq) -> std::u16string {
    // The same amount goes to 153-165 and 254-266, so the face amount and the paid amount checked
    // below are equal.
    return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"12345").Em(23, u"123456789")
        .Em(38, u"SEU-1").Em(63, nossoNumero).Em(81, u"00").Em(107, carteira).Em(109, ocorrencia)
        .Em(111, u"120424").Em(117, u"NF-1").Em(147, u"100424").Em(153, valor).Em(176, u"130424")
        .Em(254, valor).Em(395, seq);
  };
  TStringList arquivo;
  arquivo.Add(Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"12345").Em(32, u"123456789")
                  .Em(41, u"123456").Em(47, u"EMPRESA TESTE LTDA").Em(77, u"001BANCO DO BRASIL")
                  .Em(95, u"200324").Em(101, u"0000042").Em(395, u"000001"));
  arquivo.Add(detalhe(u"12345600042", u"18", u"06", u"0000000123456", u"000002"));
  arquivo.Add(detalhe(u"12345600043", u"11", u"02", u"0000000000100", u"000003"));
  arquivo.Add(Linha(400).Em(1, u"9").Em(395, u"000004"));
  const fs::path nome = Grava("ret400.ret", arquivo);

  ::testing::internal::CaptureStderr();
  const std::u16string resposta = Texto(api::BOL_LerRetorno(nome.string().c_str()));
  const std::string erros = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(resposta, u"OK|2") << erros;

  const auto pago = Campos(Texto(api::BOL_DadosTitulo(0)));
  ASSERT_EQ(pago.size(), 18u);
  // Under wallet 18 the agreement is taken off the number, 12345600042 giving 00042. Under wallet
  // 11 the second title keeps all eleven digits; the blank motive test shows the same for a paid
  // title, so the occurrence is not what decides.
  EXPECT_EQ(pago[1], u"00042");
  EXPECT_EQ(pago[3], u"1234,56");
  EXPECT_EQ(pago[4], u"1234,56");
  // No field of the detail holds 019: it is the Modalidade the fixture gave the beneficiary,
  // joined to the wallet read from the file.
  EXPECT_EQ(pago[9], u"18/019");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
  EXPECT_EQ(pago[15], u"13/04/2024");

  const auto confirmado = Campos(Texto(api::BOL_DadosTitulo(1)));
  EXPECT_EQ(confirmado[1], u"12345600043");
  EXPECT_EQ(confirmado[10], u"toRetornoRegistroConfirmado");
  EXPECT_EQ(confirmado[11], u"02-Confirmação de Entrada de Título");
}

// An agreement of more than 7 significant digits fits none of the bank's layouts: its fields would
// keep its first 7 digits, another agreement. The remittance refuses it, as the barcode does, and
// writes nothing. Zeros typed in front of 7 digits are only filling; an agreement of 7 characters
// with a leading zero is written as it is.
TEST_F(ExportsBrasil, AgreementOfMoreThanSevenDigitsIsRefusedBeforeAnythingIsWritten) {
  Host::Titulo t;
  t.Carteira = "17";
  t.NossoNumero = "42";
  // The title is added while the agreement is still the valid one of the fixture, so the refusals
  // that follow come from the remittance and the title data, not from adding it.
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // Nine characters with 8 digits that count: the zero in front is left out of the count, and the
  // message says 8.
  beneficiario.Convenio = "012345678";
  ASSERT_EQ(Cedente(), u"OK");
  for (const char* layout : {"CNAB400", "CNAB240"}) {
    opcoes.LayoutRemessa = layout;
    opcoes.NomeArqRemessa = "convenio.rem";
    ASSERT_EQ(Opcoes(), u"OK");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Texto(api::BOL_GerarRemessa(1)), u"Banco do Brasil: o convênio (pConvenio) \"012345678\" tem 8 dígitos, mais de 7")
        << layout;
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(dir_ / "convenio.rem")) << layout;
  }
  // The barcode of that title is refused alike: the title data answer why.
  EXPECT_EQ(Texto(api::BOL_DadosTitulo(0)), u"Banco do Brasil: o convênio (pConvenio) \"012345678\" tem 8 dígitos, mais de 7");

  // A masked agreement of seven digits: its dots are refused, not counted as digits nor dropped.
  beneficiario.Convenio = "1.474.166";
  ASSERT_EQ(Cedente(), u"OK");
  EXPECT_EQ(Texto(api::BOL_DadosTitulo(0)), u"Banco do Brasil: o convênio (pConvenio) \"1.474.166\" não é só de dígitos: "
                                            u"pontos, traços e letras são recusados, não retirados");

  beneficiario.Convenio = "0123456";
  ASSERT_EQ(Cedente(), u"OK");
  // The loop ended on CNAB240, so the layout has to be set back; the file name stays convenio.rem.
  opcoes.LayoutRemessa = "CNAB400";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(1)), u"OK");
  const auto l = Linhas(dir_ / "convenio.rem");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(LerCampo(l[0], 130, 136), u"0123456");
  // The leading zero belongs to the agreement here: the number is 0123456 followed by 0000000042,
  // 17 digits in all.
  EXPECT_EQ(LerCampo(l[1], 32, 38) + LerCampo(l[1], 64, 80), u"0123456" u"01234560000000042");

  // Agreement 1234567 typed with a zero in front: the same agreement in both families and in the
  // barcode (7-digit form: six zeros, agreement, ten-digit number, wallet).
  beneficiario.Convenio = "01234567";
  ASSERT_EQ(Cedente(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(1)), u"OK");
  const auto l400 = Linhas(dir_ / "convenio.rem");
  // The new agreement stands in the first line, so the second remittance replaced the earlier file
  // of that name instead of adding to it.
  EXPECT_EQ(LerCampo(l400[0], 130, 136), u"1234567");
  EXPECT_EQ(LerCampo(l400[1], 32, 38) + LerCampo(l400[1], 64, 80), u"1234567" u"12345670000000042");
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(Opcoes(), u"OK");
  ASSERT_EQ(Texto(api::BOL_GerarRemessa(1)), u"OK");
  // The CNAB 240 header has nine positions for the agreement, so the same seven digits get two
  // zeros in front.
  EXPECT_EQ(LerCampo(Linhas(dir_ / "convenio.rem")[0], 33, 41), u"001234567");
  EXPECT_EQ(Campos(Texto(api::BOL_DadosTitulo(0)))[5].substr(19), u"000000" u"1234567" u"0000000042" u"17");
}

// A payer with an alphanumeric CNPJ goes whole (upper-cased, zero-filled to the CNAB 240 field's
// 15); one whose check digits fail is refused, never sent as its digits.
TEST_F(ExportsBrasil, PayerAlphanumericCnpjGoesWhole) {
  Host::Titulo t;
  t.Carteira = "17";
  t.NossoNumero = "42";
  t.TipoPessoa = "pJuridica";
  t.SacadoCNPJCPF = "12abc34501de35";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const struct {
    // linha is an index from 0, ini and fim are positions from 1. Index 1 is the first detail of
    // CNAB 400; index 3 is segment Q of the first title in CNAB 240, after two headers and segment
    // P.
    const char* layout;
    int linha, ini, fim;
    const char16_t* esperado;
  } casos[] = {{"CNAB400", 1, 221, 234, u"12ABC34501DE35"}, {"CNAB240", 3, 19, 33, u"012ABC34501DE35"}};
  for (const auto& c : casos) {
    opcoes.LayoutRemessa = c.layout;
    opcoes.NomeArqRemessa = "letras.rem";
    ASSERT_EQ(Opcoes(), u"OK");
    ASSERT_EQ(Texto(api::BOL_GerarRemessa(1)), u"OK") << c.layout;
    EXPECT_EQ(LerCampo(Linhas(dir_ / "letras.rem")[static_cast<size_t>(c.linha)], c.ini, c.fim), c.esperado)
        << c.layout;
  }

  // One whose check digits fail is refused when it is added, and by every remittance when a C++
  // host sets it on the title.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  const std::u16string recusa =
      u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"12ABC34501DE36\" não é um CNPJ válido: seus dígitos verificadores "
      u"não conferem";
  // Only the last check digit differs from the valid number, 36 for 35, so nothing but the digit
  // check can refuse it.
  Host::Titulo errado = t;
  errado.SacadoCNPJCPF = "12ABC34501DE36";
  EXPECT_EQ(NovoTitulo(errado), recusa);
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // Sets the number on the title behind the exports, past the check that NovoTitulo makes. Index 0
  // is the right title only because the list was emptied and the refused one was not kept.
  Initialize().Boleto->ListadeBoletos()[0].Sacado().SetCNPJCPF(u"12ABC34501DE36");
  for (const char* layout : {"CNAB400", "CNAB240"}) {
    opcoes.LayoutRemessa = layout;
    // A name not used before: letras.rem is already in the folder and would make the check for an
    // absent file meaningless.
    opcoes.NomeArqRemessa = "recusada.rem";
    ASSERT_EQ(Opcoes(), u"OK");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Texto(api::BOL_GerarRemessa(1)), recusa);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(dir_ / "recusada.rem")) << layout;
  }
}

// A blank motive of the reader for agreements of up to 6 digits is no motive ("00"), not the end
// of the file; the detail after it is read, and so is the last one of a file without trailer.
TEST_F(ExportsBrasil, Cnab400BlankMotiveAndNoTrailer) {
  beneficiario.Convenio = "123456";
  ASSERT_EQ(Cedente(), u"OK");
  auto detalhe = [](const char16_t* nossoNumero, const char16_t* ocorrencia, const char16_t* motivo,
                    const char16_t* seq) -> std::u16string {
    return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"12345").Em(23, u"123456789")
        .Em(63, nossoNumero).Em(81, motivo).Em(107, u"11").Em(109, ocorrencia).Em(111, u"120424")
        .Em(147, u"100424").Em(153, u"0000000001000").Em(395, seq);
  };
  TStringList arquivo;
  arquivo.Add(Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"12345").Em(32, u"123456789")
                  .Em(41, u"123456").Em(77, u"001BANCO DO BRASIL").Em(95, u"200324").Em(395, u"000001"));
  // The blank motive comes first so that the detail after it shows whether reading went on.
  arquivo.Add(detalhe(u"12345600042", u"03", u"  ", u"000002"));
  arquivo.Add(detalhe(u"12345600043", u"06", u"01", u"000003"));
  const fs::path nome = Grava("motivo.ret", arquivo);

  ::testing::internal::CaptureStderr();
  const std::u16string resposta = Texto(api::BOL_LerRetorno(nome.string().c_str()));
  const std::string erros = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(resposta, u"OK|2") << erros;
  // The motive is not among the fields checked through the exports here, so it is read from the
  // title itself. The count of 2 checked above guarantees that index 0 exists.
  TZuvoTitulo& recusado = Initialize().Boleto->ListadeBoletos()[0];
  EXPECT_EQ(recusado.MotivoRejeicaoComando()[0], u"00");
  const auto pago = Campos(Texto(api::BOL_DadosTitulo(1)));
  EXPECT_EQ(pago[1], u"12345600043");
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
}

// An occurrence code the bank's table does not know keeps its own code through the exports.
TEST_F(ExportsBrasil, Cnab240UnknownCodeKeepsItsCode) {
  // The file is kept to a header and one segment T, with no batch lines, segment U or trailer, and
  // still gives one title.
  TStringList arquivo;
  arquivo.Add(Linha(240).Em(1, u"00100000").Em(18, u"2").Em(19, u"11222333000181").Em(33, u"001234567")
                  .Em(143, u"2").Em(144, u"20032024"));
  arquivo.Add(Linha(240).Em(1, u"00100013").Em(9, u"00001T").Em(16, u"77").Em(38, u"12345670000000042")
                  .Em(58, u"1").Em(74, u"10042024").Em(82, u"000000000123456"));
  const fs::path nome = Grava("codigo.ret", arquivo);
  ::testing::internal::CaptureStderr();
  const std::u16string resposta = Texto(api::BOL_LerRetorno(nome.string().c_str()));
  const std::string erros = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(resposta, u"OK|1") << erros;
  const auto d = Campos(Texto(api::BOL_DadosTitulo(0)));
  // The occurrence type has no name to give and comes back as "0", so a host can tell the case
  // only by the code in d[12] or the description, which starts with that code.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(d[11], u"77-Outras Ocorrências");
  EXPECT_EQ(d[12], u"77");
}

}  // namespace
}  // namespace tavro::teste_bb
