// Banco Alfa as a host reaches it: BOL_Banco cannot choose it, so every test starts on another
// bank and reads a CNAB 400 return file of bank 025 with LeCedenteRetorno on, which selects the
// layout for the rest of the test. Nosso número and digit, barcode and line against the FEBRABAN
// checks; the CNAB 400 remittance compared whole; both return families read back through the
// exports, with the agency size put back after every read; the code tables row by row.

#include <algorithm>
#include <utility>
#include <chrono>
#include <vector>
#include <filesystem>

#include "banks/BancoAlfa.h"
#include "banks/inter_cenario.h"
#include "banks/recusa_dado.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_alfa {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// The bank's nosso-número digit computed apart from the layout: modulo 11 with weights 2 to 7
// from the right; remainders 0 and 1 give 0.
int DigitoAlfa(std::u16string_view documento) {
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    soma += (documento[i] - u'0') * peso;
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto <= 1 ? 0 : 11 - resto;
}

// The header of a CNAB 400 return file of the bank.
std::u16string Cabecalho400(const char16_t* banco = u"025") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000004567").Em(47, u"EMPRESA DO ARQUIVO")
      .Em(77, banco).Em(80, u"BANCO ALFA S.A.").Em(95, u"200324").Em(109, u"00042").Em(380, u"210324");
}

class ExportsAlfa : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsAlfa() {
    SelecionaPeloRetorno(Cabecalho400());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoAlfa);
    opcoes.LeCedenteRetorno = "False";
    EXPECT_EQ(DefineBoleto(), u"OK");
    // The bank first: the beneficiary's setters fill agency and account to its sizes.
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "0";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    beneficiario.CodigoCedente = "4567";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  ~ExportsAlfa() override {
    Boleto().Cedente().SetOperacao({});
    Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  }
  TZuvoBancoAlfa& Alfa() { return static_cast<TZuvoBancoAlfa&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsAlfa, NossoNumeroDigitBarcodeAndPrintedFields) {
  struct Caso {
    const char* carteira;
    const char* nossoNumero;
    const char16_t* entrada;  // what the digit is computed over
    const char16_t* digito;   // by hand
  } casos[] = {
      {"11", "12345", u"0000000012345", u"5"},  // the worked example: sum 50, remainder 6
      {"09", "12345", u"0900000012345", u"8"},  // the wallet counts: sum 113, remainder 3
      {"21", "6", u"0000000000006", u"0"},      // remainder 1
      {"31", "0", u"0000000000000", u"0"},      // remainder 0
      {"41", "5", u"0000000000005", u"1"},      // remainder 10
      {"12", "1", u"1200000000001", u"4"},      // wallet 12 is not replaced: sum 18, remainder 7
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    EXPECT_EQ(DigitoAlfa(c.entrada), c.digito[0] - u'0');
    TZuvoTitulo& titulo = Titulo(Boleto().ListadeBoletos().Count() - 1);
    EXPECT_EQ(Alfa().DefineNumeroDocumentoModulo(titulo), c.entrada);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 10, u'0');
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"025", 123456, 2024y / April / 10),
              u"1234" + FromUtf8(c.carteira) + nosso + c.digito + u"0123456" + u"0");
    EXPECT_EQ(d[7], u"1234/00123456");
    EXPECT_EQ(d[8], nosso + u"-" + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagável em qualquer Banco, mesmo após o vencimento.");
}

TEST_F(ExportsAlfa, NumbersTooLongForTheBarcodeAreRefusedNotCut) {
  // Above the 32-bit range but within 10 digits: written whole.
  Host::Titulo t;
  t.NossoNumero = "2147483648";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const int digito = DigitoAlfa(u"0902147483648");
  auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"025", 10000, 2024y / April / 10),
            u"1234" u"09" u"2147483648" + IntToStr(digito) + u"0123456" u"0");
  EXPECT_EQ(d[8], u"2147483648-" + IntToStr(digito));

  // Eleven significant digits do not fit the free field's ten: no barcode, the number printed whole.
  t.NossoNumero = "12345678901";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  EXPECT_EQ(Texto(api::BOL_DadosUltimoTitulo()),
            u"Nosso número: o valor 12345678901 não cabe no código de barras (10 dígitos)");
  EXPECT_EQ(Alfa().MontarCampoNossoNumero(Titulo(1)), u"12345678901-" + IntToStr(DigitoAlfa(u"0912345678901")));
  t.NossoNumero = "123456789012";
  EXPECT_EQ(NovoTitulo(t), u"Tamanho Máximo do Nosso Número é: 11");

  // An agency of five significant digits fits the records but not the barcode's four.
  Boleto().Cedente().SetAgencia(u"12345");
  EXPECT_EQ(Erro([&] { Alfa().MontarCodigoBarras(Titulo(0)); }),
            u"Agência: o valor 12345 não cabe no código de barras (4 dígitos)");
  EXPECT_EQ(Alfa().MontarCampoCodigoCedente(Titulo(0)), u"12345/00123456");
}

TEST_F(ExportsAlfa, FineAndInterestDateTheRecordCannotCarryAreRefused) {
  opcoes.NomeArqRemessa = "multa.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // A 2% fine from a date: the detail has no field for either. Refused where the title enters, as
  // the remittance would refuse it, and the list stays as it was.
  Host::Titulo multa;
  multa.Vencimento = "10/04/2024";
  multa.DataMoraJuros = "11/04/2024";
  multa.PercentualMulta = 20000;
  multa.DataMulta = "11/04/2024";
  EXPECT_EQ(NovoTitulo(multa), u"O BANCO ALFA S.A. não recebe multa no arquivo de remessa: o registro do título não "
                               u"tem campo para a multa nem para a sua data");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);

  // Interest from a date: the detail carries the amount per day only.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo juros;
  juros.Vencimento = "10/04/2024";
  juros.DataMulta = "11/04/2024";
  juros.ValorMoraJuros = 1500;
  juros.DataMoraJuros = "20/04/2024";
  const std::u16string semData =
      u"O BANCO ALFA S.A. não recebe a data dos juros de mora no arquivo de remessa (juros a partir de %s): o "
      u"banco cobra os juros a partir do dia seguinte ao vencimento";
  EXPECT_EQ(NovoTitulo(juros), Format(semData, {u"20/04/2024"}));
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);
  // The same date set through the facade: the remittance refuses it in the same words.
  juros.DataMoraJuros = "11/04/2024";
  ASSERT_EQ(NovoTitulo(juros), u"OK");
  Titulo(0).SetDataMoraJuros(EncodeDate(2024, 4, 20));
  EXPECT_EQ(GerarRemessa(2), Format(semData, {u"20/04/2024"}));
  EXPECT_FALSE(fs::exists(dir_ / "multa.rem"));
  // A date on the due date asks for what the bank applies: interest runs once the title is overdue.
  Titulo(0).SetDataMoraJuros(EncodeDate(2024, 4, 10));
  EXPECT_EQ(GerarRemessa(2), u"OK");

  // Interest without a date, or from the day after the due date, is what the record carries.
  for (const char* data : {"30/12/1899", "11/04/2024"}) {
    SCOPED_TRACE(data);
    ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    juros.DataMoraJuros = data;
    ASSERT_EQ(NovoTitulo(juros), u"OK");
    ASSERT_EQ(GerarRemessa(3), u"OK");
    const auto l = teste::LinhasCrLf(dir_ / "multa.rem");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(Cortado(l[1], 161, 173), u"0000000000015");
  }
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsAlfa, Cnab400RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "alfa400.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo simples;
  simples.Vencimento = "10/04/2024";
  simples.DataMoraJuros = simples.DataMulta = "11/04/2024";
  simples.Mensagem = Host::Ansi("Uma linha só");
  ASSERT_EQ(NovoTitulo(simples), u"OK");
  Host::Titulo completo;
  completo.Carteira = "11";
  completo.NossoNumero = "12345";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "NP";
  completo.Aceite = "atSim";
  completo.DataDocumento = "02/03/2024";
  completo.Vencimento = "10/04/2024";
  completo.DataMulta = "11/04/2024";
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  // From the day after the due date: what the record's amount per day means.
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  completo.DataProtesto = "15/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaAlterarVencimento);
  t2.SetSeuNumero(u"seu-2");
  t2.SetValorDescontoAntDia(Currency::FromCents(250));
  t2.SetValorIOF(Currency::FromCents(99));
  t2.Sacado().SetComplemento(u"Sala 2");
  t2.Sacado().SacadoAvalista().SetCNPJCPF(u"123.456.789-09");
  t2.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista Um");
  t2.Mensagem().Clear();
  t2.Mensagem().Add(u"Primeira linha");
  t2.Mensagem().Add(u"Segunda linha ação");
  Boleto().Cedente().SetOperacao(u"op123");

  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "alfa400.rem");
  ASSERT_EQ(l.size(), 6u);

  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000000004567")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"025")(80, 94, u"BANCO ALFA S.A.")(
                      95, 100, u"150324").Brancos(101, 107)(108, 110, u" 32")(111, 117, u"0000007")
                      .Brancos(118, 394)(395, 400, u"000001").Texto());

  EXPECT_EQ(l[1], Registro()(1, 1, u"1").Brancos(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 29, u"01234")(
                      30, 36, u"0012345")(37, 37, u"6").A(38, 62, u"")(63, 65, u"025")(66, 70, u"00000")(
                      71, 81, u"00000000001")(82, 82, u"1")(83, 92, u"0000000000")(93, 93, u"2").Brancos(94, 94)
                      .A(95, 104, u"OP123").Brancos(105, 108)(109, 110, u"01").A(111, 120, u"NF-1")(
                      121, 126, u"100424")(127, 139, u"0000000010000")(140, 142, u"000")(143, 147, u"00000")(
                      148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000")
                      .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(
                      219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE")
                      .A(275, 314, u"RUA A 10").Brancos(315, 326)(327, 334, u"01310100").Zeros(335, 349)
                      .Brancos(350, 351).Brancos(352, 394)(395, 400, u"000002").Texto());

  // The detail has no field for a message line: the type 2 record carries them, the first line
  // first, also when the title has only one.
  EXPECT_EQ(l[2], Registro()(1, 1, u"2").A(2, 81, u"UMA LINHA SO").Brancos(82, 161).Brancos(162, 241)
                      .Brancos(242, 321).Brancos(322, 366)(367, 369, u"009")(370, 374, u"01234")(
                      375, 381, u"0012345")(382, 382, u"6")(383, 393, u"00000000001")(394, 394, u"1")(
                      395, 400, u"000003").Texto());

  EXPECT_EQ(l[3], Registro()(1, 1, u"1").Brancos(2, 20)(21, 21, u"0")(22, 24, u"011")(25, 29, u"01234")(
                      30, 36, u"0012345")(37, 37, u"6").A(38, 62, u"SEU-2")(63, 65, u"025")(66, 70, u"00000")(
                      71, 81, u"00000012345")(82, 82, u"5")(83, 92, u"0000000250")(93, 93, u"2").Brancos(94, 94)
                      .A(95, 104, u"OP123").Brancos(105, 108)(109, 110, u"06").A(111, 120, u"DOC-2")(
                      121, 126, u"100424")(127, 139, u"0000000025050")(140, 142, u"000")(143, 147, u"00000")(
                      148, 149, u"02")(150, 150, u"A")(151, 156, u"020324")(157, 160, u"0605")(
                      161, 173, u"0000000000015")(174, 179, u"050424")(180, 192, u"0000000000123")(
                      193, 205, u"0000000000099")(206, 218, u"0000000000050")(219, 220, u"02")(
                      221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA")
                      .A(275, 314, u"AV BRASIL 500 SALA 2").Brancos(315, 326)(327, 334, u"20040020")(
                      335, 349, u"000012345678909").Brancos(350, 351).A(352, 394, u"AVALISTA UM")(
                      395, 400, u"000004").Texto());

  EXPECT_EQ(l[4], Registro()(1, 1, u"2").A(2, 81, u"PRIMEIRA LINHA").A(82, 161, u"SEGUNDA LINHA ACAO")
                      .Brancos(162, 241).Brancos(242, 321).Brancos(322, 366)(367, 369, u"011")(370, 374, u"01234")(
                      375, 381, u"0012345")(382, 382, u"6")(383, 393, u"00000012345")(394, 394, u"5")(
                      395, 400, u"000005").Texto());

  EXPECT_EQ(l[5], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000006").Texto());

  // An instruction that withdraws the protest asks none at 157-160, whatever protest the title was
  // registered with; nor does a write-off.
  for (const auto& [tipo, codigo] : {std::pair{toRemessaSustarProtestoManterCarteira, u"19"},
                                     std::pair{toRemessaBaixar, u"02"}}) {
    t2.OcorrenciaOriginal().SetTipo(tipo);
    ASSERT_EQ(GerarRemessa(8), u"OK");
    const auto m = teste::LinhasCrLf(dir_ / "alfa400.rem");
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[3].substr(108, 2) + m[3].substr(156, 4), std::u16string(codigo) + u"0000");
  }
}

TEST_F(ExportsAlfa, BankIssuedTitlesCarryZerosAndCnab240IsRefused) {
  opcoes.NomeArqRemessa = "banco.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t;
  t.NossoNumero = "12345";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  Titulo(0).SetCarteiraEnvio(TZuvoCarteiraEnvio::tceBanco);
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "banco.rem");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(teste_inter::ExportsBancoDigital::Cortado(l[1], 71, 93), u"000000000000" u"0000000000" u"1");

  // The bank has no CNAB 240 title records: refused, and no file is left.
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "alfa240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(2),
            u"O BANCO ALFA S.A. não tem registros de título no CNAB 240: gere a remessa em CNAB 400");
  EXPECT_FALSE(fs::exists(dir_ / "alfa240.rem"));

  // Required data: the base checks, in their order.
  opcoes.LayoutRemessa = "CNAB400";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Boleto().Cedente().SetContaDigito({});
  EXPECT_EQ(GerarRemessa(3), u"Dígito da conta do cedente (pContaDigito) não informado");
  EXPECT_FALSE(fs::exists(dir_ / "alfa240.rem"));
}

// --- Returns ------------------------------------------------------------------------------------------

// A detail of the CNAB 400 return with a distinct value in every field the reader takes.
std::u16string Detalhe400(const char16_t* nossoNumero, const char16_t* ocorrencia, const char16_t* motivos) {
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"009").Em(26, u"1234").Em(30, u"0012345")
      .Em(37, u"6").Em(38, u"SEU-NUMERO-1").Em(71, nossoNumero).Em(109, ocorrencia).Em(111, u"120424")
      .Em(117, u"DOC-77").Em(147, u"100424").Em(153, u"0000000123456").Em(166, u"237").Em(169, u"4321")
      .Em(176, u"0000000000275").Em(189, u"0000000000035").Em(215, u"0000000000012")
      .Em(228, u"0000000001000").Em(241, u"0000000000540").Em(254, u"0000000122546")
      .Em(267, u"0000000000321").Em(280, u"0000000000007").Em(296, u"150424").Em(319, motivos);
}

TEST_F(ExportsAlfa, Cnab400ReturnThroughTheExportsKeepsTheAgencySize) {
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto arquivo =
      Grava("alfa.ret", {Cabecalho400(), Detalhe400(u"00000012345", u"06", u"15"),
                         Detalhe400(u"00000012346", u"03", u"0709  "), Detalhe400(u"00000012347", u"99", u"01"),
                         // No trailer follows: the last detail is read all the same.
                         Detalhe400(u"00000012348", u"24", u"48")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|4");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoAlfa);
  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 21));
  // The layout read 4 digits of agency and is back at 5. The file names the beneficiary's own
  // agency, account and code, zero-filled to its columns: they stay as the host has them.
  EXPECT_EQ(b.Cedente().Agencia(), u"01234");
  EXPECT_EQ(b.Banco().TamanhoAgencia(), 5);
  EXPECT_EQ(b.Cedente().Conta(), u"12345");
  EXPECT_EQ(b.Cedente().ContaDigito(), u"6");
  EXPECT_EQ(b.Cedente().CodigoCedente(), u"4567");
  EXPECT_EQ(b.Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK", u"00000012345", u"DOC-77", u"1234,56", u"1225,46", u"", u"",
                                     u"1234/00123456", u"00000012345", u"09", u"toRetornoLiquidado",
                                     u"06-Liquidação normal", u"06", u"", u"5,4", u"15/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  // A title read back gets its barcode, with the beneficiary's account as the file gave it.
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"025", 123456, 2024y / April / 10),
            u"1234" u"09" u"0000012345" u"8" u"0123456" u"0");
  TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), PadRight(u"SEU-NUMERO-1", 25));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t0.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(t0.Liquidacao().Banco(), 237);
  EXPECT_EQ(t0.Liquidacao().Agencia(), u"4321");
  EXPECT_EQ(t0.MotivoRejeicaoComando().Text(), u"15\r\n");
  EXPECT_EQ(t0.DescricaoMotivoRejeicaoComando().Text(), u"15- Titulo pago com cheque\r\n");

  EXPECT_EQ(Dados(1)[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"07\r\n09\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"07– Agência/conta/Digito - |Inválido\r\n09– Nosso numero duplicado\r\n");

  // A code the bank's table does not know keeps its own code.
  const auto desconhecido = Dados(2);
  EXPECT_EQ(Titulo(2).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecido[11], u"99-Outras Ocorrências");
  EXPECT_EQ(desconhecido[12], u"99");
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"01 - Outros Motivos\r\n");
  EXPECT_EQ(Titulo(3).DescricaoMotivoRejeicaoComando().Text(), u"48- CEP invalido\r\n");

  // The layout stays selected: the next title's barcode is the bank's, with the agency of the file.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo t;
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"025", 10000, 2024y / April / 10),
            u"1234" u"09" u"0000000001" u"1" u"0123456" u"0");
}

// The return carries the agency in the last 4 of the 5 columns the remittance writes: a fifth digit
// in front is an agency of 5 digits, which read as 4 would be another agency, made the
// beneficiary's with LeCedenteRetorno and refused as not the beneficiary's without it.
TEST_F(ExportsAlfa, Cnab400ReturnRefusesAFiveDigitAgencyRatherThanCutIt) {
  std::u16string detalhe = Detalhe400(u"00000012345", u"06", u"00");
  detalhe.replace(24, 5, u"91234");
  const auto arquivo = Grava("agencia5.ret", {Cabecalho400(), detalhe});
  const std::u16string recusa = u"Arquivo de retorno \"" + FromUtf8(arquivo.string()) +
                                u"\", linha 2: Agência 91234 do arquivo não cabe nos 4 dígitos da agência do BANCO ALFA S.A.";
  for (const char* leCedente : {"True", "False"}) {
    SCOPED_TRACE(leCedente);
    opcoes.LeCedenteRetorno = leCedente;
    ASSERT_EQ(DefineBoleto(), u"OK");
    EXPECT_EQ(LerRetorno(arquivo), recusa);
    EXPECT_EQ(Boleto().Cedente().Agencia(), u"01234");
    EXPECT_EQ(Boleto().Banco().TamanhoAgencia(), 5);
  }
  // The same agency with its leading zero is the beneficiary's own.
  detalhe.replace(24, 1, u"0");
  ASSERT_EQ(LerRetorno(Grava("agencia4.ret", {Cabecalho400(), detalhe})), u"OK|1");
  EXPECT_EQ(Boleto().Cedente().Agencia(), u"01234");
}

TEST_F(ExportsAlfa, AccountsTheBarcodeCannotCarryAreRefusedSayingWhichFit) {
  // Account and digit share seven digits: six significant digits and the digit fit.
  beneficiario.Conta = "123456";
  beneficiario.ContaDigito = "7";
  ASSERT_EQ(DefineCedente(), u"OK");
  Host::Titulo t;
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"025", 10000, 2024y / April / 10),
            u"1234" u"09" u"0000000001" u"1" u"1234567" u"0");

  // An account of the layout's full seven digits has no barcode; the message says how many fit.
  const std::u16string semCodigo = u"Conta: o valor 1234567 não cabe no código de barras (6 dígitos)";
  beneficiario.Conta = "1234567";
  beneficiario.ContaDigito = "8";
  ASSERT_EQ(DefineCedente(), u"OK");
  EXPECT_EQ(Erro([&] { Alfa().MontarCodigoBarras(Titulo(0)); }), semCodigo);
  // Leading zeros are no digits of the account.
  beneficiario.Conta = "0123456";
  ASSERT_EQ(DefineCedente(), u"OK");
  EXPECT_EQ(Alfa().MontarCodigoBarras(Titulo(0)).substr(36, 8), u"1234568" u"0");

  // Titles read from a return file of such an account get none either; the read itself goes on.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  std::u16string detalhe = Detalhe400(u"00000012345", u"06", u"00");
  detalhe.replace(29, 8, u"12345678");
  ASSERT_EQ(LerRetorno(Grava("conta7.ret", {Cabecalho400(), detalhe})), u"OK|1");
  EXPECT_EQ(Boleto().Cedente().Conta(), u"1234567");
  EXPECT_EQ(Dados(0)[5], u"");
  EXPECT_EQ(Erro([&] { Alfa().MontarCodigoBarras(Titulo(0)); }), semCodigo);
}

TEST_F(ExportsAlfa, FailedReadsPutTheAgencySizeBack) {
  // Another bank's file through the layout's own reader: its message, and the agency size is 5.
  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList linhas;
  linhas.Add(Cabecalho400(u"341"));
  linhas.Add(Detalhe400(u"00000000001", u"02", u"00"));
  EXPECT_EQ(Erro([&] { Alfa().LerRetorno400(linhas); }), u"outro.retnão é um arquivo de retorno do BANCO ALFA S.A.");
  EXPECT_EQ(Alfa().TamanhoAgencia(), 5);

  // Through the exports: a company code that is not the beneficiary's stops the read.
  const auto alheio = Grava("empresa.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000009999")
                                                .Em(77, u"025"),
                                            Detalhe400(u"00000000001", u"02", u"00")});
  EXPECT_EQ(LerRetorno(alheio), u"Código da Empresa do arquivo inválido");
  EXPECT_EQ(Boleto().Banco().TamanhoAgencia(), 5);
  // A file of one line has no detail, and no title: the read leaves the size as it was too.
  EXPECT_EQ(LerRetorno(Grava("curto.ret", {Cabecalho400()})), u"OK|0");
  EXPECT_EQ(Boleto().Banco().TamanhoAgencia(), 5);
  // The remittance sees the layout's own size.
  Boleto().Cedente().SetAgencia(u"123");
  EXPECT_EQ(Boleto().Cedente().Agencia(), u"00123");

  // Another bank's file through the exports, without LeCedenteRetorno.
  EXPECT_EQ(LerRetorno(Grava("itau.ret", {Cabecalho400(u"341"), Detalhe400(u"00000000001", u"02", u"00")})),
            u"Arquivo de retorno de banco diferente do Cedente");
}

TEST_F(ExportsAlfa, Cnab240ReturnThroughTheDefaultReader) {
  const auto arquivo = Grava(
      "alfa240.ret",
      {Linha(240).Em(1, u"02500000").Em(18, u"2").Em(19, u"11222333000181").Em(73, u"EMPRESA DO ARQUIVO")
           .Em(143, u"2").Em(144, u"20032024").Em(158, u"000042"),
       Linha(240).Em(1, u"02500011T01"),
       Linha(240).Em(1, u"0250001300001T 30").Em(39, u"09").Em(46, u"00000012345").Em(58, u"1")
           .Em(59, u"DOC-240").Em(74, u"10042024").Em(82, u"000000000123456").Em(106, u"SEU-240")
           .Em(199, u"000000000000275").Em(214, u"0104"),
       Linha(240).Em(1, u"0250001300002U 30").Em(18, u"000000000000321").Em(78, u"000000000122546")
           .Em(138, u"12042024").Em(146, u"13042024")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|1");
  const auto d = Dados(0);
  EXPECT_EQ(d[1], u"00000012345");
  EXPECT_EQ(Titulo(0).OcorrenciaOriginal().Tipo(), toRetornoAlteracaoOutrosDadosRejeitada);
  EXPECT_EQ(d[11], u"30-Alteração de Outros Dados Rejeitados");
  EXPECT_EQ(Titulo(0).SeuNumero(), PadRight(u"SEU-240", 25));
  EXPECT_EQ(Titulo(0).NumeroDocumento(), u"DOC-240");
  EXPECT_EQ(Titulo(0).Carteira(), u"09");
  EXPECT_EQ(Titulo(0).ValorRecebido(), Currency::FromCents(122546));
  EXPECT_EQ(Titulo(0).DataCredito(), EncodeDate(2024, 4, 13));
  // The motives are described by the layout's own table.
  EXPECT_EQ(Titulo(0).DescricaoMotivoRejeicaoComando().Text(),
            u"01- Código do Banco inválido\r\n04- Código de ocorrência não permitido para a carteira\r\n");
  EXPECT_EQ(Boleto().Banco().TamanhoAgencia(), 5);
}

// --- Code tables ----------------------------------------------------------------------------------------

TEST(AlfaTabelas, OccurrenceCodesKindsAndDescriptionsRowByRow) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoAlfa);
  TZuvoBancoClass& alfa = boleto.Banco().BancoClass();
  struct Linha {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
  } tabela[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {6, toRetornoLiquidado, u"06-Liquidação normal"},
      {7, toRetornoLiquidadoPorConta, u"07-Liquidação por conta"},
      {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
      {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"},
      {11, toRetornoTituloEmSer, u"11-Em Ser – Arquivo de títulos pendentes"},
      {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
      {16, toRetornoTituloPagoEmCheque, u"16-Título Pago em Cheque – Vinculado"},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
      {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto,
       u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
      {22, toRetornoTituloPagamentoCancelado, u"22-Título Com Pagamento Cancelado"},
      {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
      {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"},
      {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
      {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
      {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
      {32, toRetornoInstrucaoRejeitada, u"32-Instrução Rejeitada"},
      {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
      {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
      {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
      {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto dos dados do rateio de Crédito"},
      {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos dados do rateio"},
  };
  for (const Linha& l : tabela) {
    SCOPED_TRACE(l.codigo);
    EXPECT_EQ(alfa.CodOcorrenciaToTipo(l.codigo), l.tipo);
    EXPECT_EQ(alfa.TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2));
    EXPECT_EQ(alfa.TipoOcorrenciaToDescricao(l.tipo), l.descricao);
  }
  EXPECT_EQ(alfa.CodOcorrenciaToTipo(1), toRetornoOutrasOcorrencias);
  EXPECT_EQ(alfa.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
  EXPECT_EQ(alfa.TipoOcorrenciaToCod(toRetornoProtestado), u"02");
  EXPECT_EQ(alfa.TipoOcorrenciaToDescricao(toRetornoProtestado), u"02-Entrada Confirmada");
}

TEST(AlfaTabelas, RemittanceCodesRowByRow) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoAlfa);
  TZuvoBancoClass& alfa = boleto.Banco().BancoClass();
  // The layout's table of 109-110 (no manual of the bank is kept), a code read back as its first
  // kind.
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> tabela[] = {
      {toRemessaRegistrar, u"01"},
      {toRemessaBaixar, u"02"},
      {toRemessaConcederAbatimento, u"04"},
      {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"},
      {toRemessaAlterarExclusivoCliente, u"07"},
      {toRemessaAlterarNumeroTituloBeneficiario, u"08"},
      {toRemessaProtestar, u"09"},
      {toRemessaNaoProtestar, u"10"},
      {toRemessaSustarProtestoBaixarTitulo, u"18"},
      {toRemessaSustarProtestoManterCarteira, u"19"},
      {toRemessaAlterarOutrosDados, u"31"},
  };
  for (const auto& [tipo, codigo] : tabela) {
    SCOPED_TRACE(ToUtf8(codigo));
    EXPECT_EQ(alfa.TipoOcorrenciaToCodRemessa(tipo), codigo);
    EXPECT_EQ(alfa.CodOcorrenciaToTipoRemessa(StrToIntDef(codigo, 0)), tipo);
  }
  // The kinds of the component that name the same instructions.
  EXPECT_EQ(alfa.TipoOcorrenciaToCodRemessa(toRemessaAlterarSeuNumero), u"08");
  EXPECT_EQ(alfa.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), u"18");
  EXPECT_EQ(alfa.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtesto), u"19");
  EXPECT_EQ(alfa.TipoOcorrenciaToCodRemessa(toRemessaOutrasOcorrencias), u"31");
  EXPECT_EQ(alfa.CodOcorrenciaToTipoRemessa(99), toRemessaRegistrar);
  // An instruction the bank has no code for is refused, where it went as a new registration.
  try {
    alfa.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto);
    ADD_FAILURE() << "toRemessaConcederDesconto escrita";
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().starts_with(
        u"O BANCO ALFA S.A. não recebe a instrução toRemessaConcederDesconto no arquivo de remessa CNAB 400"))
        << ToUtf8(e.Message());
  }

  struct Especie {
    const char16_t* especie;
    const char16_t* codigo;
  } especies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"RC", u"03"}, {u"NS", u"04"}, {u"CH", u"05"},
                  {u"OU", u"99"}, {u" DM ", u"01"}, {u"ns", u"04"}, {u"03", u"03"}, {u"99", u"99"}};
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(alfa.DefineEspecieDoc(t), e.codigo) << ToUtf8(e.especie);
  }
  // A kind the bank does not list is refused, where it was written as 99.
  for (const char16_t* especie : {u"DS", u"", u"98"}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(
        teste::MensagemDe([&] { alfa.DefineEspecieDoc(t); }).starts_with(u"Espécie do documento (pEspecieDoc)"))
        << ToUtf8(especie);
  }
}

TEST(AlfaTabelas, MotiveTextsOfTheTellingRowsAndTheGroups) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoAlfa);
  TZuvoBanco& banco = boleto.Banco();
  const MotivoTipo telling[] = {
      {toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01- Código do Banco inválido"},
      {toRetornoBaixadoInstAgencia, 0, u"00- Baixado conforme instrucoes na agencia"},
      {toRetornoBaixadoViaArquivo, 10, u"10- Baixa comandada pelo cliente"},
      {toRetornoDebitoTarifas, 3, u"03- Tarifa de sustação"},
      {toRetornoDebitoTarifas, 4, u"04- Tarifa de protesto"},
      {toRetornoDebitoTarifas, 8, u"08- Custas de protesto"},
      {toRetornoDesagendamentoDebitoAutomatico, 81, u"81- Tentativas esgotadas, baixado"},
      {toRetornoDesagendamentoDebitoAutomatico, 82, u"82- Tentativas esgotadas, pendente"},
      {toRetornoEntradaRejeitaCEPIrregular, 48, u"48- CEP invalido"},
      {toRetornoLiquidado, 0, u"00- Titulo pago com dinheiro"},
      {toRetornoLiquidado, 15, u"15- Titulo pago com cheque"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00- Pago com dinheiro"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15- Pago com cheque"},
      {toRetornoLiquidadoEmCartorio, 0, u"00- Pago com dinheiro"},
      {toRetornoLiquidadoEmCartorio, 15, u"15- Pago com cheque"},
      {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
      {toRetornoRegistroRecusado, 7, u"07– Agência/conta/Digito - |Inválido"},
  };
  for (const MotivoTipo& m : telling) {
    SCOPED_TRACE(m.codigo);
    EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto);
  }

  // Every key of every group has a text that starts with its code in the group's style; any
  // other motive, and any motive of a kind without a group, is "NN - Outros Motivos".
  struct Grupo {
    TZuvoTipoOcorrencia tipo;
    std::u16string_view separador;
    std::vector<int> chaves;
  } grupos[] = {
      {toRetornoAlteracaoOutrosDadosRejeitada, u"- ",
       {1, 4, 5, 8, 15, 16, 17, 18, 24, 29, 30, 31, 33, 34, 38, 39, 40, 42, 60, 85}},
      {toRetornoBaixadoInstAgencia, u"- ", {0, 14, 15, 16, 20}},
      {toRetornoBaixadoViaArquivo, u"- ", {10}},
      {toRetornoBaixaRejeitada, u"- ", {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
      {toRetornoDebitoTarifas, u"- ", {3, 4, 8}},
      {toRetornoDesagendamentoDebitoAutomatico, u"- ", {81, 82}},
      {toRetornoEntradaRejeitaCEPIrregular, u"- ", {48}},
      {toRetornoInstrucaoRejeitada, u"- ", {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
                                            33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 77, 85, 86}},
      {toRetornoLiquidado, u"- ", {0, 15}},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"- ", {0, 15}},
      {toRetornoLiquidadoEmCartorio, u"- ", {0, 15}},
      {toRetornoRegistroConfirmado, u"-", {0,  1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48, 50,
                                           53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 76, 86, 89, 90}},
      {toRetornoRegistroRecusado, u"– ", {2,  3,  4,  5,  7,  8,  9,  10, 16, 18, 20, 21, 22, 24,
                                          38, 44, 50, 63, 65, 68, 69, 70, 71, 72, 73, 74, 75}},
  };
  for (const Grupo& g : grupos) {
    for (int motivo = 0; motivo < 100; ++motivo) {
      SCOPED_TRACE(motivo);
      const std::u16string texto = banco.CodMotivoRejeicaoToDescricao(g.tipo, motivo);
      const std::u16string prefixo = IntToStrZero(motivo, 2);
      if (std::find(g.chaves.begin(), g.chaves.end(), motivo) != g.chaves.end()) {
        EXPECT_EQ(texto.substr(0, 2 + g.separador.size()), prefixo + std::u16string(g.separador));
        EXPECT_GT(texto.size(), 2 + g.separador.size() + 3);
      } else {
        EXPECT_EQ(texto, prefixo + u" - Outros Motivos");
      }
    }
  }
  EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoProtestado, 0), u"00 - Outros Motivos");
  EXPECT_EQ(banco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 99), u"99 - Outros Motivos");
}

// Account and digit share the free field's seven digits: a blank digit gave a barcode naming account
// 0123456, and an agency or account the records hold but the barcode cannot was registered all the
// same. Every call refuses now.
class DadosDoCedenteAlfa : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteAlfa, BlankLetteredOrLongAgencyAndAccountAreRefusedEverywhere) {
  using B = Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.cedente.Conta = "123456";
  bom.cedente.ContaDigito = "7";
  bom.titulo.Carteira = "09";
  EsperaRecusas(TZuvoTipoCobranca::cobBancoAlfa, bom,
                {{"account digit blank", &B::ContaDigito, "", u"Dígito da conta"},
                 {"account digit X", &B::ContaDigito, "X", u"Dígito da conta"},
                 {"account with a letter", &B::Conta, "12A456", u"Conta"},
                 {"account of seven digits", &B::Conta, "1234567", u"Conta"},
                 {"agency with punctuation", &B::Agencia, "12-34", u"Agência"},
                 {"agency of five digits", &B::Agencia, "12345", u"Agência"}});
}

}  // namespace
}  // namespace tavro::teste_alfa
