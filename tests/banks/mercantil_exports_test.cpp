// Banco Mercantil through the exported functions: barcodes and digitable lines under the
// independent FEBRABAN reading, the CNAB 400 remittance written by BOL_GerarRemessa and compared
// whole, the CNAB 240 remittance refused, and return files of both families read by
// BOL_LerRetorno with the base readers and checked through BOL_DadosTitulo.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "banks/mercantil_ambiente.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_mercantil {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using teste::Campos;
using teste::Host;
using teste::Resposta;

class MercantilExports : public ::testing::Test {
 protected:
  MercantilExports() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("tavro_mercantil_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    EXPECT_EQ(teste::DefineBancoDireto("cobBancoMercantil"), u"OK");
    EXPECT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    // An account equal to the one the component holds is kept as it is, padded for the bank
    // selected then: clearing it first pads it for this bank, whatever ran before in the process.
    Host::Beneficiario semConta;
    semConta.Conta = "";
    EXPECT_EQ(teste::DefineCedenteDireto(semConta), u"OK");
    beneficiario.CodigoCedente = "123456789";
    EXPECT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    EXPECT_EQ(Initialize().Boleto->Cedente().Conta(), u"0000012345");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    opcoes.NomeArqRetorno = "mercantil.ret";
    EXPECT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  }
  ~MercantilExports() override {
    api::BOL_LimparBoletos();
    fs::remove_all(dir_);
  }

  static std::vector<std::u16string> Linhas(const fs::path& arquivo) { return teste::LinhasCrLf(arquivo); }

  fs::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const fs::path arquivo = dir_ / nome;
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  // A failing export also writes its message to standard error (the message box).
  template <class F>
  static std::u16string Silencioso(F&& chamada) {
    ::testing::internal::CaptureStderr();
    const std::u16string resposta = Resposta(chamada());
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  std::u16string LerRetorno(const fs::path& arquivo) {
    return Silencioso([&] { return api::BOL_LerRetorno(arquivo.string().c_str()); });
  }

  static std::vector<std::u16string> Dados(int i) { return Campos(Resposta(api::BOL_DadosTitulo(i))); }
  static TZuvoTitulo& Lido(int i) { return Initialize().Boleto->ListadeBoletos()[i]; }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  fs::path dir_;
};

// --- Barcode and digitable line ---------------------------------------------------------------

TEST_F(MercantilExports, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  struct Caso {
    const char* modalidade;
    const char* nossoNumero;
    const char* vencimento;
    year_month_day data;
    int64_t valor;     // x10000
    int64_t desconto;  // x10000
    int64_t centavos;
    const char16_t* campoLivre;
    const char16_t* impresso;
  } casos[] = {
      {"", "1", "10/03/2024", 2024y / March / 10, 1000000, 0, 10000, u"123422090000019" u"123456789" u"0",
       u"22090000019"},
      // The last day of a factor cycle, a modality of its own.
      {"12", "14", "21/02/2025", 2025y / February / 21, 12300, 0, 123, u"123412090000143" u"123456789" u"0",
       u"12090000143"},
      // The factor starts again at 1000, the largest value a barcode holds, and a discount.
      {"", "5", "22/02/2025", 2025y / February / 22, 999999999900, 50000, 9999999999,
       u"123422090000051" u"123456789" u"2", u"22090000051"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    beneficiario.Modalidade = c.modalidade;
    ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    Host::Titulo t;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = c.vencimento;
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = c.valor;
    t.ValorDesconto = c.desconto;
    ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
    const auto campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u);
    ASSERT_EQ(campos[0], u"OK");
    EXPECT_EQ(teste::ConfereBoletoFebraban(campos[5], campos[6], u"389", c.centavos, c.data), c.campoLivre);
    EXPECT_EQ(DigitoMercantil(std::u16string(c.campoLivre).substr(0, 14)), c.campoLivre[14] - u'0');
    EXPECT_EQ(campos[7], u"1234-5/123456789");
    EXPECT_EQ(campos[8], c.impresso);
    EXPECT_EQ(campos[9], u"09");
  }
}

// --- Remittance files -------------------------------------------------------------------------

TEST_F(MercantilExports, Cnab400RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "mercantil400.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  Host::Titulo simples;
  ASSERT_EQ(teste::NovoTituloDireto(simples), u"OK");
  Host::Titulo completo;
  completo.NossoNumero = "2";
  completo.NumeroDocumento = "NF-2";
  completo.Vencimento = "20/03/2024";
  completo.DataMoraJuros = completo.DataMulta = "21/03/2024";
  completo.ValorDocumento = 2505000;
  completo.SacadoNome = "Joao Souza";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.Aceite = "atSim";
  completo.ValorMoraJuros = 1500;
  completo.ValorDesconto = 12300;
  completo.PercentualMulta = 20000;
  completo.Instrucao1 = "06";
  completo.Instrucao2 = "3";
  ASSERT_EQ(teste::NovoTituloDireto(completo), u"OK");
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(5)), u"OK");

  const auto l = Linhas(dir_ / "mercantil400.rem");
  const std::u16string cedente = u"011222333000181";
  const std::u16string pagador = A(u"RUA A10", 40) + A(u"CENTRO", 12) + u"01310100" + A(u"SAO PAULO", 15) + u"SP" +
                                 Brancos(30) + Brancos(12) + u"1";
  const std::vector<std::u16string> esperado = {
      u"01REMESSA01" + A(u"COBRANCA", 15) + u"1234" + cedente + u" " + A(u"EMPRESA TESTE LTDA", 30) + u"389" +
          A(u"BANCO MERCANTIL", 15) + u"150324" + Brancos(281) + u"01600   " + u"00005" + u"000001",
      u"1" u"000" + Zeros(13) + u"000000" + Brancos(5) + u"123456789" + Zeros(25) + u"123422090000019" + Brancos(5) +
          cedente + u"0000010000" + u"1" + u"01" + A(u"NF-1", 10) + u"100324" + u"0000000010000" + u"389" +
          u"00000" + u"01" + u"N" + u"010324" + u"00" + u"00" + Zeros(13) + u"050324" + Zeros(13) + Zeros(13) +
          Zeros(13) + u"01" + u"00011144477735" + A(u"PAGADOR TESTE", 40) + pagador + u"000002",
      // The fine from the date the host gave it.
      u"1" u"092" u"0000000000200" u"210324" + Brancos(5) + u"123456789" + Zeros(25) + u"123422090000027" +
          Brancos(5) + cedente + u"0000025050" + u"1" + u"01" + A(u"NF-2", 10) + u"200324" + u"0000000025050" +
          u"389" + u"00000" + u"01" + u"S" + u"010324" + u"06" + u"03" + u"0000000000015" + u"050324" +
          u"0000000000123" + Zeros(13) + Zeros(13) + u"02" + u"11222333000181" + A(u"JOAO SOUZA", 40) + pagador +
          u"000003",
      u"9" + Brancos(393) + u"000004",
  };
  ASSERT_EQ(l.size(), esperado.size());
  for (size_t i = 0; i < l.size(); ++i) {
    EXPECT_EQ(l[i].size(), 400u) << i;
    EXPECT_EQ(l[i], esperado[i]) << i;
  }
}

TEST_F(MercantilExports, ARemittanceWithoutANameTakesTheDefaultName) {
  ASSERT_EQ(teste::NovoTituloDireto(Host::Titulo{}), u"OK");
  ASSERT_EQ(Resposta(api::BOL_GerarRemessa(1)), u"OK");
  EXPECT_EQ(Linhas(dir_ / "cb150301.rem").size(), 3u);
}

// The layout writes no CNAB 240 record for a title: a file of headers and trailers alone would
// answer success while no title reaches the bank, so the remittance is refused and no file is left.
TEST_F(MercantilExports, Cnab240RemittanceIsRefused) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "mercantil240.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(Host::Titulo{}), u"OK");
  EXPECT_EQ(Silencioso([] { return api::BOL_GerarRemessa(1); }),
            u"O Banco Mercantil não tem registros de título no CNAB 240: gere a remessa em CNAB 400");
  EXPECT_FALSE(fs::exists(dir_ / "mercantil240.rem"));
}

// A title the layout cannot encode still answers its other data; no remittance file is left by a
// refusal, nor by missing beneficiary data.
TEST_F(MercantilExports, RefusalsLeaveNoFile) {
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  Host::Titulo t;
  t.Carteira = "AB";
  // Refused when it is added: the barcode and the remittance would refuse it.
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(teste::NovoTituloDireto(t),
            u"Carteira (pCarteira): o valor AB tem letras e não pode ser gravado no código de barras, que só aceita "
            u"dígitos");
  ::testing::internal::GetCapturedStderr();

  ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(teste::NovoTituloDireto(Host::Titulo{}), u"OK");
  beneficiario.AgenciaDigito = "";
  ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  EXPECT_EQ(Silencioso([] { return api::BOL_GerarRemessa(1); }), u"Dígito da agência do cedente (pAgenciaDigito) não informado");
  EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));
}

// --- Return files -------------------------------------------------------------------------------

// With this layout's account of ten characters, the base reader takes the account from columns
// 30-39 and its digit from 40, while the seu número runs from 38: both read the same columns.
std::u16string Detalhe400(const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos,
                          const char16_t* sequencia) {
  return Linha(400)
      .Em(1, u"1").Em(2, u"02").Em(4, u"11222333000181").Em(22, u"009").Em(26, u"1234").Em(30, u"0000012345")
      .Em(40, u"6").Em(41, u"SEU-42").Em(71, nossoNumero).Em(109, ocorrencia).Em(111, u"120424").Em(117, u"NF-42")
      .Em(147, u"100424").Em(153, u"0000000123456").Em(166, u"341").Em(169, u"0555").Em(176, u"0000000000275")
      .Em(189, u"0000000000035").Em(215, u"0000000000012").Em(228, u"0000000001000").Em(241, u"0000000000540")
      .Em(254, u"0000000122546").Em(267, u"0000000000321").Em(280, u"0000000000007").Em(296, u"130424")
      .Em(319, motivos).Em(395, sequencia);
}

std::vector<std::u16string> Retorno400(const char16_t* banco, const char16_t* codigoEmpresa = u"00000000000123456789") {
  return {
      Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, codigoEmpresa).Em(47, u"EMPRESA TESTE LTDA").Em(77, banco)
          .Em(80, u"BANCO MERCANTIL").Em(95, u"200324").Em(109, u"00042").Em(380, u"210324").Em(395, u"000001"),
      Detalhe400(u"06", u"000042", u"  ", u"000002"),
      Detalhe400(u"02", u"000043", u"0312", u"000003"),
      Detalhe400(u"  ", u"000044", u"", u"000004"),
      Linha(400).Em(1, u"9").Em(395, u"000005"),
  };
}

TEST_F(MercantilExports, Cnab400ReturnThroughTheExport) {
  ASSERT_EQ(LerRetorno(Grava("ret400.ret", Retorno400(u"389"))), u"OK|3");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {
      u"OK", u"000042", u"NF-42", u"1234,56", u"1225,46",
      // The title read back has the barcode of its number, wallet and discount.
      u"", u"", u"1234-5/123456789", u"000042", u"09",
      // The bank's layout names 06 a settlement; its other codes are kept as they came.
      u"toRetornoLiquidado", u"06-Liquidação", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899", u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(pago[5].substr(0, 4), u"3899");
  EXPECT_EQ(pago[5].substr(19), u"123422090000426" u"123456789" u"2");
  EXPECT_EQ(LerCampo(pago[6], 1, 5), u"38991");

  // The fields BOL_DadosTitulo does not answer, from the component behind the exports.
  TZuvoTitulo& t = Lido(0);
  EXPECT_EQ(t.SeuNumero(), PadRight(u"456SEU-42", 25));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(t.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t.Liquidacao().Banco(), 341);
  EXPECT_EQ(t.Liquidacao().Agencia(), u"0555");
  // A payment's first motive is always kept; this layout has no motive texts.
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"00\r\n");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(), u"\r\n");
  TZuvoBoleto& b = *Initialize().Boleto;
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 21));

  const auto confirmado = Dados(1);
  EXPECT_EQ(confirmado[1], u"000043");
  EXPECT_EQ(confirmado[11], u"02-Outras Ocorrências");
  EXPECT_EQ(confirmado[12], u"02");
  EXPECT_EQ(Lido(1).MotivoRejeicaoComando().Text(), u"03\r\n12\r\n");

  // A blank code tells nothing: no code, no description, and reading goes on.
  const auto semCodigo = Dados(2);
  EXPECT_EQ(semCodigo[1], u"000044");
  EXPECT_EQ(semCodigo[11], u"");
  EXPECT_EQ(semCodigo[12], u"");
  EXPECT_EQ(Lido(2).MotivoRejeicaoComando().Text(), u"00\r\n");
  EXPECT_EQ(Lido(2).DescricaoMotivoRejeicaoComando().Text(), u"Sem Motivo\r\n");
}

std::vector<std::u16string> Retorno240(const char16_t* banco) {
  auto segmento = [banco](const char16_t* sequencia, const char16_t* letra) {
    return Linha(240).Em(1, banco).Em(4, u"00013").Em(9, sequencia).Em(14, letra);
  };
  return {
      Linha(240).Em(1, banco).Em(4, u"00000").Em(18, u"2").Em(19, u"11222333000181").Em(33, u"CONV-1")
          .Em(53, u"01234").Em(58, u"5").Em(59, u"000000012345").Em(71, u"6").Em(73, u"EMPRESA TESTE LTDA")
          .Em(143, u"2").Em(144, u"20032024").Em(158, u"000042"),
      Linha(240).Em(1, banco).Em(4, u"00011R01"),
      segmento(u"00001", u"T").Em(16, u"06").Em(39, u"09").Em(46, u"000042").Em(58, u"2").Em(59, u"NF-42")
          .Em(74, u"10042024").Em(82, u"000000000123456").Em(106, u"SEU-42").Em(199, u"000000000000275")
          .Em(214, u"03  00A112"),
      segmento(u"00002", u"U").Em(16, u"06").Em(18, u"000000000000321").Em(33, u"000000000000540")
          .Em(48, u"000000000001000").Em(63, u"000000000000012").Em(78, u"000000000122546")
          .Em(108, u"000000000000035").Em(123, u"000000000000007").Em(138, u"12042024").Em(146, u"13042024"),
      segmento(u"00003", u"T").Em(16, u"02").Em(39, u"09").Em(46, u"000043").Em(58, u"1").Em(59, u"NF-43")
          .Em(74, u"11042024").Em(82, u"000000000000100"),
      segmento(u"00004", u"U").Em(16, u"02").Em(138, u"00000000").Em(146, u"00000000"),
      Linha(240).Em(1, banco).Em(4, u"00015"),
      Linha(240).Em(1, banco).Em(4, u"99999"),
  };
}

TEST_F(MercantilExports, Cnab240ReturnThroughTheExport) {
  ASSERT_EQ(LerRetorno(Grava("ret240.ret", Retorno240(u"389"))), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK",
                                     u"000042",
                                     u"NF-42",
                                     u"1234,56",
                                     u"1225,46",
                                     u"",
                                     u"",
                                     u"1234-5/123456789",
                                     u"000042",
                                     u"09",
                                     u"toRetornoLiquidado",
                                     u"06-Liquidação",
                                     u"06",
                                     u"",
                                     u"5,4",
                                     u"13/04/2024",
                                     u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(pago[5].substr(19), u"123422090000426" u"123456789" u"2");

  const TZuvoTitulo& t = Lido(0);
  EXPECT_EQ(t.SeuNumero(), PadRight(u"SEU-42", 25));
  EXPECT_EQ(t.CaracTitulo(), TZuvoCaracTitulo::tcVinculada);
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(7));
  // Blank and zero motives are skipped; a motive with a letter is kept.
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"03\r\nA1\r\n12\r\n");
  TZuvoBoleto& b = *Initialize().Boleto;
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));

  const auto confirmado = Dados(1);
  EXPECT_EQ(confirmado[1], u"000043");
  EXPECT_EQ(confirmado[3], u"1");
  EXPECT_EQ(confirmado[11], u"02-Outras Ocorrências");
  EXPECT_EQ(confirmado[12], u"02");
  EXPECT_EQ(Lido(1).CaracTitulo(), TZuvoCaracTitulo::tcSimples);
  EXPECT_EQ(Lido(1).DataOcorrencia(), 0);
}

TEST_F(MercantilExports, ReturnFilesOfAnotherBankOrBeneficiary) {
  EXPECT_EQ(LerRetorno(Grava("outro.ret", Retorno400(u"237"))), u"Arquivo de retorno de banco diferente do Cedente");
  // A file naming no bank passes the driver; the layout's reader refuses it.
  for (const auto& zero : {Grava("zero400.ret", Retorno400(u"000")), Grava("zero240.ret", Retorno240(u"000"))})
    EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + u"não é um arquivo de retorno do Banco Mercantil");
  EXPECT_EQ(LerRetorno(Grava("empresa.ret", Retorno400(u"389", u"00000000000987654321"))),
            u"Código da Empresa do arquivo inválido");
  EXPECT_EQ(Resposta(api::BOL_DadosUltimoTitulo()), u"List index out of bounds (-1)");
}

// A host with another bank selected reads this bank's file when the file may tell the
// beneficiary: the layout switches and stays.
TEST_F(MercantilExports, AReturnFileSwitchesToThisLayout) {
  ASSERT_EQ(teste::DefineBancoDireto("cobBradesco"), u"OK");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  const fs::path arquivo = Grava("ret400.ret", Retorno400(u"389"));
  ASSERT_EQ(LerRetorno(arquivo), u"OK|3");
  EXPECT_EQ(Dados(0)[11], u"06-Liquidação");
  EXPECT_EQ(Dados(0)[5].substr(0, 3), u"389");
  EXPECT_EQ(Initialize().Boleto->Banco().Nome(), u"Banco Mercantil");
  EXPECT_EQ(LerRetorno(arquivo), u"OK|3");
}

}  // namespace
}  // namespace tavro::teste_mercantil
