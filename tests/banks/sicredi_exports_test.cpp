// Sicredi through the exports: barcodes and digitable lines against the independent FEBRABAN
// checks, and return files of both families read back with BOL_LerRetorno and BOL_DadosTitulo.

#include "banks/recusa_dado.h"
#include "banks/sicredi_cenario.h"
#include "util/numbers.h"

namespace tavro::teste_sicredi {
namespace {

using teste::Host;

// The due date a factor stands for, read in the cycle that holds the years of these tests.
TDateTime DataDoFator(int fator) {
  TDateTime data = EncodeDate(2000, 7, 3) + (fator - 1000);
  while (data < EncodeDate(2020, 1, 1)) data += 9000;
  return data;
}

struct ExemploBarras {
  const char* modalidade;
  const char* documento;
  const char* nossoNumero;
  const char* vencimento;
  int64_t valor;  // x10000
  const char16_t* impresso;
  const char16_t* codigo;
};

// Free field: modality, "1", yyGNNNNND, agency 0100, post 02, beneficiary 12345, "1", "0" and
// its digit, modulo 11 over those 24 characters.
const ExemploBarras kBarras[] = {
    // Free-field remainder 0, general digit 9.
    {"", "01/03/2024", "12", "10/03/2024", 10000000, u"24/200012-5", u"74899965100001000001124200012501000212345100"},
    // The general digit computes as 11 and as 10: both are written 1.
    {"", "01/03/2024", "12", "10/03/2024", 10000300, u"24/200012-5", u"74891965100001000031124200012501000212345100"},
    {"1", "01/03/2024", "12", "10/03/2024", 10009600, u"24/200012-5", u"74891965100001000961124200012501000212345100"},
    // Modality "3 " puts 3 at position 20; free-field remainder 1.
    {"3 ", "01/03/2024", "5", "10/03/2024", 10000000, u"24/200005-2", u"74894965100001000003124200005201000212345100"},
    // A year later, past the factor's new cycle; free-field remainder 10 gives digit 1.
    {"1", "15/01/2025", "54321", "01/03/2025", 123456700, u"25/254321-0",
     u"74894100700012345671125254321001000212345101"},
};

TEST_F(ExportsSicredi, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  for (const ExemploBarras& e : kBarras) {
    SCOPED_TRACE(ToUtf8(e.codigo));
    beneficiario.Modalidade = e.modalidade;
    ASSERT_EQ(DefineCedente(), u"OK");
    Host::Titulo t;
    t.DataDocumento = e.documento;
    t.NossoNumero = e.nossoNumero;
    t.Vencimento = e.vencimento;
    t.DataMoraJuros = t.DataMulta = t.DataDesconto = "30/12/1899";
    t.ValorDocumento = e.valor;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const auto campos = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(campos.size(), 18u);
    const std::u16string& codigo = campos[5];
    const std::u16string& linha = campos[6];
    EXPECT_EQ(campos[7], u"0100.02.12345");
    EXPECT_EQ(campos[8], e.impresso);
    EXPECT_EQ(codigo, e.codigo);

    ASSERT_EQ(codigo.size(), 44u);
    EXPECT_EQ(codigo.substr(0, 4), u"7489");
    EXPECT_EQ(codigo[4] - u'0', DigitoGeralFebraban(codigo.substr(0, 4) + codigo.substr(5)));
    ASSERT_EQ(linha.size(), 54u);
    const std::u16string d = OnlyNumber(linha);
    ASSERT_EQ(d.size(), 47u);
    EXPECT_EQ(d[9] - u'0', DigitoCampoFebraban(d.substr(0, 9)));
    EXPECT_EQ(d[20] - u'0', DigitoCampoFebraban(d.substr(10, 10)));
    EXPECT_EQ(d[31] - u'0', DigitoCampoFebraban(d.substr(21, 10)));
    EXPECT_EQ(d.substr(0, 4) + d.substr(32, 1) + d.substr(33, 14) + d.substr(4, 5) + d.substr(10, 10) +
                  d.substr(21, 10),
              codigo);
    EXPECT_EQ(StrToInt64Def(d.substr(37, 10), -1), e.valor / 100);
    EXPECT_EQ(DataDoFator(static_cast<int>(StrToInt64Def(d.substr(33, 4), 0))), StrToDate(FromUtf8(e.vencimento)));
  }
}

// The bank numbers such a title: until it does, the data request answers why it has no barcode.
TEST_F(ExportsSicredi, BankIssuedTitleWithoutNumberHasNoBarcodeYet) {
  beneficiario.ResponEmissao = "tbBancoEmite";
  ASSERT_EQ(DefineCedente(), u"OK");
  Host::Titulo t;
  t.NossoNumero = "";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  EXPECT_EQ(Texto(api::BOL_DadosUltimoTitulo()),
            u"Título emitido pelo banco ainda sem Nosso Número: o código de barras do Sicredi só pode ser montado "
            u"com o número dado pelo banco");
}

// --- Return files -------------------------------------------------------------------------------

TEST_F(ExportsSicredi, Cnab400ReturnThroughTheExports) {
  const auto arquivo = Grava(
      "ret400.ret",
      {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"12345").Em(32, u"11222333000181").Em(77, u"748SICREDI")
           .Em(95, u"20240320").Em(111, u"0000042").Em(395, u"000001"),
       Linha(400).Em(1, u"1").Em(14, u"A").Em(48, u"242000125").Em(109, u"06").Em(111, u"200324")
           .Em(117, u"NF-1001").Em(147, u"100424").Em(153, u"0000000123456").Em(176, u"0000000000190")
           .Em(241, u"0000000001000").Em(254, u"0000000122900").Em(329, u"20240322").Em(395, u"000002"),
       Linha(400).Em(1, u"1").Em(14, u"C").Em(48, u"242000133").Em(109, u"10").Em(117, u"NF-1002")
           .Em(153, u"0000000000500").Em(395, u"000003"),
       Linha(400).Em(1, u"9").Em(395, u"000004")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[0], u"OK");
  EXPECT_EQ(pago[1], u"242000125");
  EXPECT_EQ(pago[2], u"NF-1001");
  EXPECT_EQ(pago[3], u"1234,56");
  EXPECT_EQ(pago[4], u"1229");
  EXPECT_EQ(pago[9], u"A");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
  EXPECT_EQ(pago[12], u"06");
  EXPECT_EQ(pago[14], u"10");
  EXPECT_EQ(pago[15], u"22/03/2024");
  EXPECT_EQ(pago[17], u"1,9");

  const auto baixado = Dados(1);
  EXPECT_EQ(baixado[1], u"242000133");
  // The export names only a few kinds; the others answer "0".
  EXPECT_EQ(baixado[10], u"0");
  EXPECT_EQ(baixado[11], u"10-Baixado Conforme Instruções da Cooperativa de Crédito");
  EXPECT_EQ(baixado[12], u"10");
}

TEST_F(ExportsSicredi, Cnab240ReturnThroughTheExports) {
  const auto arquivo = Grava(
      "ret240.ret",
      {Linha(240).Em(1, u"74800000").Em(18, u"2").Em(19, u"11222333000181").Em(33, u"12345").Em(54, u"0100")
           .Em(58, u"2").Em(59, u"000000012345").Em(71, u"6").Em(73, u"EMPRESA TESTE LTDA").Em(143, u"2")
           .Em(144, u"20032024").Em(158, u"000042"),
       Linha(240).Em(1, u"74800011").Em(9, u"T"),
       Linha(240).Em(1, u"74800013").Em(9, u"00001T").Em(16, u"06").Em(38, u"242000125").Em(58, u"1")
           .Em(59, u"NF-1001").Em(74, u"10042024").Em(82, u"000000000123456").Em(133, u"1")
           .Em(134, u"000012345678909").Em(149, u"JOSE DA SILVA").Em(199, u"000000000000190"),
       Linha(240).Em(1, u"74800013").Em(9, u"00002U").Em(33, u"000000000001000").Em(78, u"000000000123100")
           .Em(93, u"000000000122900")
           .Em(138, u"20032024").Em(146, u"22032024"),
       Linha(240).Em(1, u"74800013").Em(9, u"00003T").Em(16, u"09").Em(38, u"242000133").Em(58, u"1")
           .Em(59, u"NF-1002").Em(82, u"000000000000500").Em(133, u"2").Em(134, u"011222333000181")
           .Em(149, u"EMPRESA PAGADORA"),
       Linha(240).Em(1, u"74800013").Em(9, u"00004U").Em(138, u"21032024"),
       Linha(240).Em(1, u"74800015"), Linha(240).Em(1, u"74899999")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Without the whole number the reader leaves the check digit out.
  EXPECT_EQ(pago[1], u"024200012");
  EXPECT_EQ(pago[2], u"NF-1001");
  EXPECT_EQ(pago[3], u"1234,56");
  // What the payer paid (78-92), not the net amount credited (93-107).
  EXPECT_EQ(pago[4], u"1231");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação");
  EXPECT_EQ(pago[13], u"JOSE DA SILVA");
  EXPECT_EQ(pago[14], u"10");
  EXPECT_EQ(pago[15], u"22/03/2024");
  EXPECT_EQ(pago[17], u"1,9");

  // A write-off answers the code and words of C044, whoever asked for it.
  const auto baixado = Dados(1);
  EXPECT_EQ(baixado[10], u"0");
  EXPECT_EQ(baixado[11], u"09-Baixa");
  EXPECT_EQ(baixado[12], u"09");
  EXPECT_EQ(baixado[13], u"EMPRESA PAGADORA");
  // A write-off credits nothing: no credit date, though its own is blank.
  EXPECT_EQ(baixado[15], u"30/12/1899");
}

TEST_F(ExportsSicredi, AFileOfNoBankIsRefusedByTheLayout) {
  // The driver lets a file of bank 000 through (no correspondent); the layout refuses it.
  opcoes.NomeArqRetorno = "ret000.ret";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto cnab400 = Grava("ret000.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"000")});
  EXPECT_EQ(LerRetorno(cnab400), FromUtf8(cnab400.string()) + u"não é um arquivo de retorno do Sicredi");
  const auto cnab240 = Grava("ret000.ret", {Linha(240).Em(1, u"00000000").Em(143, u"2")});
  EXPECT_EQ(LerRetorno(cnab240), u"\"" + FromUtf8(cnab240.string()) + u"\" não é um arquivo de retorno do(a) SICREDI");
  // Another bank's file stops at the driver unless the beneficiary is read from the file.
  const auto bradesco = Grava("ret237.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"237")});
  EXPECT_EQ(LerRetorno(bradesco), u"Arquivo de retorno de banco diferente do Cedente");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobSicred);
}

// The agency, its post and the beneficiary code enter the barcode and the nosso número's digit: a
// blank agency was 0000 and a blank post 00. Every call refuses now.
class DadosDoCedenteSicredi : public teste::RecusaDoDado {};

TEST_F(DadosDoCedenteSicredi, BlankLetteredOrLongBeneficiaryDataAreRefusedEverywhere) {
  using B = teste::Host::Beneficiario;
  teste::Dados bom = teste::DadosBase();
  bom.cedente.AgenciaDigito = "02";
  bom.cedente.CodigoCedente = "12345";
  bom.cedente.Modalidade = "";
  bom.titulo.Carteira = "1";
  EsperaRecusas(TZuvoTipoCobranca::cobSicred, bom,
                {{"agency blank", &B::Agencia, "", u"Agência"},
                 {"post blank", &B::AgenciaDigito, "", u"Dígito da agência"},
                 {"post of three digits", &B::AgenciaDigito, "123", u"Dígito da agência"},
                 {"code blank", &B::CodigoCedente, "", u"Código"},
                 {"modality of two digits", &B::Modalidade, "13", u"Modalidade"},
                 {"modality with a letter", &B::Modalidade, "A", u"Modalidade"}});
}

}  // namespace
}  // namespace tavro::teste_sicredi
