// Banco Sofisa through Santander as a host reaches it: BOL_Banco cannot choose it, so every test
// starts on another bank and reads a CNAB 400 return file of bank 637 with LeCedenteRetorno on,
// which selects the layout for the rest of the test. Nosso número, barcode and line against the
// FEBRABAN checks; the wallet the printed nosso número rewrites; the remittance compared whole; the
// return read back through the exports; the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoSantander.h"
#include "banks/BancoSofisaSantander.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_sofisa_santander {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// The nosso-número digit computed apart from the layout: weights 2 to 9 from the right, modulo 11;
// remainders 0 and 1 give 0, any other 11 minus it.
std::u16string DigitoSofisa(std::u16string_view nossoNumero) {
  int soma = 0, peso = 2;
  for (size_t i = nossoNumero.size(); i-- > 0;) {
    soma += (nossoNumero[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return std::u16string(1, static_cast<char16_t>(u'0' + (resto < 2 ? 0 : 11 - resto)));
}

std::u16string Cabecalho(const char16_t* banco = u"637") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco).Em(95, u"200324");
}

class ExportsSofisa : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsSofisa() {
    SelecionaPeloRetorno(Cabecalho());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoSofisaSantander);
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "123456";
    beneficiario.ContaDigito = "7";
    beneficiario.CodigoCedente = "1234567";
    beneficiario.CodigoTransmissao = "12345678901234567890";
    beneficiario.Modalidade = "101";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // The component outlives the test: what the layout's sizes or the files left in the beneficiary
  // goes back, so the next test's account is filled to its own bank's size.
  ~ExportsSofisa() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetConta({});
    c.SetModalidade({});
    c.SetCodigoTransmissao({});
    Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  }
  TZuvoBancoSofisaSantander& Sofisa() {
    return static_cast<TZuvoBancoSofisaSantander&>(Boleto().Banco().BancoClass());
  }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsSofisa, NossoNumeroDigitBarcodeAndPrintedFields) {
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;  // by hand
  } casos[] = {
      {"1", u"9"},             // sum 2
      {"5", u"1"},             // sum 10
      {"6", u"0"},             // sum 12, remainder 1
      {"31", u"0"},            // sum 11, remainder 0
      {"123456789012", u"3"},  // sum 272, remainder 8
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = "7";
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 12, u'0');
    EXPECT_EQ(DigitoSofisa(nosso), c.digito);
    // The last title's data carry the printed nosso número.
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // Santander's number opens the barcode; the free field: 9, the beneficiary code, nosso número
    // and digit, 0 and the modality.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"033", 123456, 2024y / April / 10),
              u"9" u"1234567" + nosso + c.digito + u"0" u"101");
    EXPECT_EQ(d[7], u"1234-5/1234567");
    EXPECT_EQ(d[8], nosso + u" " + c.digito);
    EXPECT_EQ(d[9], u"0007");
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do Banco Sofisa");

  // The agency digit is required, by the print as by the title data, whose fields it prints.
  Boleto().Cedente().SetAgenciaDigito(u"");
  EXPECT_EQ(Dados(0)[0], u"Dígito da agência do cedente (pAgenciaDigito) não informado");
  Boleto().Cedente().SetAgenciaDigito(u"5");
  // A beneficiary code or modality that does not fit is refused, never cut: no barcode.
  Boleto().Cedente().SetCodigoCedente(u"12345678");
  EXPECT_EQ(Erro([&] { Sofisa().DefineCampoLivreCodigoBarras(Titulo(0)); }),
            u"Código do cedente: o valor 12345678 não cabe no código de barras (7 dígitos)");
  EXPECT_EQ(Dados(0)[0], u"Código do cedente: o valor 12345678 não cabe no código de barras (7 dígitos)");
  Boleto().Cedente().SetCodigoCedente(u"1234567");
  Boleto().Cedente().SetModalidade(u"1010");
  EXPECT_FALSE(Dados(0)[0].starts_with(u"OK"));
}

// Printing the nosso número rewrites wallets 4, 5 and 6 in the title; the remittance maps them
// back, and wallet 5 is collected at the beneficiary's agency.
TEST_F(ExportsSofisa, PrintedNossoNumeroRewritesTheWallet) {
  const std::pair<const char*, const char16_t*> carteiras[] = {
      {"4", u"0101"}, {"5", u"0102"}, {"6", u"0201"}, {"7", u"0007"}, {"101", u"0101"}};
  for (const auto& [carteira, reescrita] : carteiras) {
    Host::Titulo t;
    t.Carteira = carteira;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const int i = Boleto().ListadeBoletos().Count() - 1;
    // Only the position's data leave the wallet alone: they carry the nosso número as held.
    EXPECT_EQ(Dados(i)[9], Titulo(i).Carteira()) << carteira;
    EXPECT_EQ(teste::Campos(Texto(api::BOL_DadosUltimoTitulo()))[9], reescrita) << carteira;
    EXPECT_EQ(Titulo(i).Carteira(), reescrita) << carteira;
  }
  ASSERT_EQ(GerarRemessa(1), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "remessa.txt");
  ASSERT_EQ(l.size(), 7u);
  const std::pair<const char16_t*, const char16_t*> esperado[] = {
      {u"4", u"00000"}, {u"5", u"12345"}, {u"6", u"00000"}, {u"7", u"00000"}, {u"4", u"00000"}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(l[i + 1].substr(107, 1), esperado[i].first) << i;
    EXPECT_EQ(l[i + 1].substr(142, 5), esperado[i].second) << i;
  }
  // A wallet of two digits has no place in the record: refused, no file left behind.
  fs::remove(dir_ / "remessa.txt");
  Titulo(3).SetCarteira(u"12");
  EXPECT_EQ(GerarRemessa(2),
            u"Carteira (pCarteira) \"12\" inválida para o CNAB 400 do Banco Sofisa: o código da carteira tem 1 dígito");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsSofisa, RemittanceWholeFile) {
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  Host::Titulo completo;
  completo.Carteira = "4";
  completo.NossoNumero = "123456789012";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "NP";
  completo.Vencimento = "10/04/2024";
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  completo.DataProtesto = "15/04/2024";
  completo.PercentualMulta = 20000;
  completo.DataMulta = "12/04/2024";
  completo.TipoPessoa = "pJuridica";
  completo.SacadoNome = "Empresa Pagadora";
  completo.SacadoCNPJCPF = "11222333000181";
  completo.SacadoLogradouro = "Av Brasil";
  completo.SacadoNumero = "500";
  completo.SacadoBairro = "Jardim";
  completo.SacadoCidade = "Rio de Janeiro";
  completo.SacadoUF = "RJ";
  completo.SacadoCEP = "20040-020";
  completo.Mensagem = "Linha 1\r\nLinha 2\r\nLinha 3\r\nLinha 4\r\nLinha 5\r\nLinha 6\r\nLinha 7";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  t2.SetSeuNumero(u"SEU-2");
  t2.SetValorIOF(Currency::FromCents(33));
  // A third title with one message line: the numbering runs on after the type 2 records.
  Host::Titulo terceiro;
  terceiro.Carteira = "7";
  terceiro.NossoNumero = "31";
  terceiro.Mensagem = "Unica";
  ASSERT_EQ(NovoTitulo(terceiro), u"OK");
  ASSERT_EQ(GerarRemessa(7), u"OK");

  const auto l = teste::LinhasCrLf(dir_ / "remessa.txt");
  ASSERT_EQ(l.size(), 7u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"12345678901234567890")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"637").A(80, 94, u"BANCO SOFISA SA")(
                      95, 100, u"150324").Brancos(101, 394)(395, 400, u"000001").Texto());
  // The first title as the host enters it: wallet 09 read as 9, nosso número 1 (digit 9), no
  // protest nor fine amount; the fine date one day after the due date.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 37, u"12345678901234567890")
                      .Brancos(38, 62).Zeros(63, 73)(74, 86, u"0000000000019").Brancos(87, 89)(90, 90, u"0")
                      .Zeros(91, 103)(104, 105, u"00").Brancos(106, 107)(108, 108, u"9")(109, 110, u"01")
                      .A(111, 120, u"NF-1")(121, 126, u"100324")(127, 139, u"0000000010000")(140, 142, u"033")
                      .Zeros(143, 147)(148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000")
                      .Zeros(161, 173)(174, 179, u"050324").Zeros(180, 218)(219, 220, u"01")(
                      221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10")
                      .A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP")
                      .A(352, 381, u"PAGADOR TESTE").Brancos(382, 391)(392, 393, u"00")(394, 394, u"0")(
                      395, 400, u"000002").Texto());
  EXPECT_EQ(l[2], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 37, u"12345678901234567890")
                      .A(38, 62, u"SEU-2").Zeros(63, 73)(74, 86, u"1234567890123").Brancos(87, 89)(90, 90, u"2")(
                      91, 103, u"0000000020000")(104, 105, u"02").Brancos(106, 107)(108, 108, u"4")(
                      109, 110, u"09").A(111, 120, u"DOC-2")(121, 126, u"100424")(127, 139, u"0000000025050")(
                      140, 142, u"033").Zeros(143, 147)(148, 149, u"02")(150, 150, u"N")(151, 156, u"010324")(
                      157, 160, u"0600")(161, 173, u"0000000000015")(174, 179, u"050424")(
                      180, 192, u"0000000000123")(193, 205, u"0000000000033")(206, 218, u"0000000000050")(
                      219, 220, u"02")(221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA")
                      .A(275, 314, u"AV BRASIL 500").A(315, 326, u"JARDIM")(327, 334, u"20040020")
                      .A(335, 349, u"RIO DE JANEIRO")(350, 351, u"RJ").A(352, 381, u"EMPRESA PAGADORA")
                      .Brancos(382, 391)(392, 393, u"05")(394, 394, u"0")(395, 400, u"000003").Texto());
  // The first five message lines; the sixth and seventh are not sent.
  EXPECT_EQ(l[3], Registro()(1, 2, u"20").A(3, 71, u"LINHA 1").A(72, 140, u"LINHA 2").A(141, 209, u"LINHA 3")
                      .A(210, 278, u"LINHA 4").A(279, 347, u"LINHA 5").Brancos(348, 394)(395, 400, u"000004")
                      .Texto());
  EXPECT_EQ(l[4].substr(0, 1) + l[4].substr(394), u"1000005");
  EXPECT_EQ(l[4].substr(73, 13), u"0000000000310");
  EXPECT_EQ(l[5], Registro()(1, 2, u"20").A(3, 71, u"UNICA").Brancos(72, 394)(395, 400, u"000006").Texto());
  EXPECT_EQ(l[6], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000007").Texto());
  // The protest asked for goes as instruction 06 in the record; the title keeps the host's.
  EXPECT_EQ(t2.Instrucao1(), u"");
}

TEST_F(ExportsSofisa, DetailFieldRules) {
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  TZuvoTitulo& t = Titulo(0);
  auto linha = [&] {
    TStringList remessa;
    Sofisa().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  };
  // The fine: an amount in cents when fixed (code 1), a rate with four decimals otherwise (code 2).
  t.SetPercentualMulta(15.5);
  t.SetMultaValorFixo(true);
  EXPECT_EQ(linha().substr(89, 14), u"10000000001550");
  t.SetMultaValorFixo(false);
  t.SetPercentualMulta(2);
  EXPECT_EQ(linha().substr(89, 14), u"20000000020000");
  // A discount date before 2000 (or none) writes zeros, even with a discount.
  t.SetValorDesconto(Currency::FromCents(100));
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  EXPECT_EQ(linha().substr(173, 19), u"0000000000000000100");

  // The protest rule: instruction 06 goes to the first free place, never twice.
  t.SetDataProtesto(IncDay(t.Vencimento(), 5));
  t.SetInstrucao1(u"09");
  EXPECT_EQ(linha().substr(156, 4), u"0906");
  EXPECT_EQ(t.Instrucao2(), u"");
  t.SetInstrucao1(u"");
  t.SetInstrucao2(u"06");
  EXPECT_EQ(linha().substr(156, 4), u"0006");
  EXPECT_EQ(t.Instrucao1(), u"");
  EXPECT_EQ(linha().substr(391, 2), u"05");
  // A term beyond the field is refused.
  t.SetInstrucao2(u"");
  t.SetDataProtesto(IncDay(t.Vencimento(), 120));
  EXPECT_EQ(Erro(linha), u"Prazo de protesto de 120 dias inválido: deve ser de até 99 dias");
  EXPECT_EQ(t.Instrucao1(), u"");
  // A protest the host forbade (cnNaoProtestar) asks no "06" beside its date.
  t.SetDataProtesto(IncDay(t.Vencimento(), 5));
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNaoProtestar);
  EXPECT_EQ(linha().substr(156, 4) + linha().substr(391, 2), u"0000" u"00");
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNenhum);
  t.SetDataProtesto(0);

  // The kinds of document; what the table lacks, written as stored before, is refused.
  for (const auto& [especie, codigo] :
       {std::pair{u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DS", u"06"}, {u"LC", u"07"},
        {u"BDP", u"08"}, {u"BCC", u"19"}, {u"bcc", u"19"}, {u"19", u"19"}}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(linha().substr(147, 2), codigo) << ToUtf8(especie);
  }
  for (const char16_t* especie : {u"XY", u"A", u"DMI"}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Erro(linha).starts_with(u"Espécie do documento (pEspecieDoc)")) << ToUtf8(especie);
  }
  t.SetEspecieDoc(u"DM");
  // The movement codes.
  for (const auto& [tipo, codigo] :
       {std::pair{toRemessaBaixar, u"02"}, {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
        {toRemessaAlterarVencimento, u"06"}, {toRemessaProtestar, u"09"}, {toRemessaNaoProtestar, u"10"},
        {toRemessaCancelarInstrucaoProtesto, u"18"}, {toRemessaRegistrar, u"01"}}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(linha().substr(108, 2), codigo) << ToUtf8(codigo);
  }
  // An instruction the table does not hold is refused, never sent as a registration.
  t.OcorrenciaOriginal().SetTipo(toRemessaAlterarNumeroControle);
  EXPECT_TRUE(Erro(linha).starts_with(u"O Banco Sofisa não recebe a instrução toRemessaAlterarNumeroControle"))
      << ToUtf8(Erro(linha));
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  // The payer kinds.
  for (const auto& [pessoa, codigo] :
       {std::pair{TZuvoPessoa::pFisica, u"01"}, {TZuvoPessoa::pJuridica, u"02"}, {TZuvoPessoa::pOutras, u"99"}}) {
    t.Sacado().SetPessoa(pessoa);
    EXPECT_EQ(linha().substr(218, 2), codigo);
  }
  // Numbers that carry meaning are refused rather than cut.
  t.Sacado().SetCEP(u"123456789");
  EXPECT_EQ(Erro(linha), u"CEP do sacado \"123456789\" inválido: tem mais de 8 dígitos");
  t.Sacado().SetCEP(u"01310-100");
  t.SetInstrucao1(u"123");
  EXPECT_EQ(Erro(linha), u"Instrução 1 \"123\" inválido: deve ter até 2 caracteres");
}

TEST_F(ExportsSofisa, NoCnab240Remittance) {
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Não permitido para o layout deste banco.");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

// --- Return file --------------------------------------------------------------------------------------

// A detail line with a distinct value in every field the reader takes.
std::u16string Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos = u"00") {
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"1234").Em(22, u"00012345").Em(38, u"SEU-42")
      .Em(95, nossoNumero).Em(108, u"5").Em(109, ocorrencia).Em(111, u"120424").Em(117, u"DOC-42").Em(135, motivos)
      .Em(147, u"100424").Em(153, u"0000000123456").Em(174, u"02").Em(176, u"0000000000275")
      .Em(189, u"0000000000110").Em(202, u"0000000000150").Em(215, u"0000000000033").Em(228, u"0000000001000")
      .Em(241, u"0000000000540").Em(254, u"0000000122546").Em(267, u"0000000000050").Em(280, u"0000000000077")
      .Em(294, u"A").Em(296, u"130424").Em(302, u"NOME DO PAGADOR").Em(384, u"67");
}

TEST_F(ExportsSofisa, ReturnThroughTheExports) {
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto arquivo =
      Grava("sofisa.ret", {Cabecalho(), Detalhe(u"06", u"000000000042"),
                           // Rejected: blank motives are skipped, the others kept as they are.
                           Detalhe(u"03", u"000000000043", u"01001   003"),
                           // No motive count: nothing read from the motive fields.
                           Detalhe(u"03", u"000000000044", u"00001002003"),
                           // A code the bank's table does not know keeps its own.
                           Detalhe(u"99", u"000000000045"),
                           // No trailer follows: the last detail is read all the same.
                           Detalhe(u"25", u"000000000046")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|5");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 20));
  // Without LeCedenteRetorno the file is only compared: the beneficiary stays the host's.
  const TZuvoCedente& c = b.Cedente();
  EXPECT_EQ(c.NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(c.Conta(), u"0000123456");
  EXPECT_EQ(c.ContaDigito(), u"7");
  EXPECT_EQ(c.AgenciaDigito(), u"5");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // The bank's wallet code 5 at 108 is the wallet 0102 the title was issued with.
  const std::u16string esperado[] = {u"OK", u"000000000042", u"DOC-42", u"1234,56", u"1225,46", u"", u"",
                                     u"1234-5/1234567", u"000000000042", u"0102", u"toRetornoLiquidado",
                                     u"06-Liquidação", u"06", A(u"NOME DO PAGADOR", 36), u"5,4", u"13/04/2024",
                                     u"30/12/1899", u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"033", 123456, 2024y / April / 10),
            u"9" u"1234567" u"000000000042" u"6" u"0" u"101");
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), A(u"SEU-42", 25));
  EXPECT_EQ(t0.EspecieDoc(), u"NP");
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.ValorOutrasDespesas(), Currency::FromCents(110));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(200));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(33));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(77));
  EXPECT_EQ(t0.Aceite(), TZuvoAceiteTitulo::atSim);
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);

  EXPECT_EQ(Dados(1)[11], u"03-Entrada Título Rejeitada");
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"001\r\n003\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"001-NOSSO NUMERO NAO NUMERICO\r\n003-DATA VENCIMENTO NAO NUMERICA\r\n");
  EXPECT_EQ(Titulo(2).MotivoRejeicaoComando().Count(), 0);

  const auto outro = Dados(3);
  EXPECT_EQ(outro[11], u"99-Outras Ocorrências");
  EXPECT_EQ(outro[12], u"99");
  EXPECT_EQ(Titulo(4).OcorrenciaOriginal().Tipo(), toRetornoRecebimentoInstrucaoProtestar);
  EXPECT_EQ(Dados(4)[11], u"25-Protestar Título");
  // Printed, the wallet read as 5 becomes 102.
  EXPECT_EQ(teste::Campos(Texto(api::BOL_DadosUltimoTitulo()))[8], u"000000000046 9");  // weighted sum 24
  EXPECT_EQ(Titulo(4).Carteira(), u"0102");

  // The layout stays selected: the next remittance is the bank's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "remessa.txt")[0].substr(76, 18), u"637BANCO SOFISA SA");
}

TEST_F(ExportsSofisa, ReturnFilesTheReaderRefusesOrTakes) {
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");

  // Santander's own number is the layout's: read like Sofisa's.
  EXPECT_EQ(LerRetorno(Grava("033.ret", {Cabecalho(u"033"), Detalhe(u"02", u"1")})), u"OK|1");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  // Another bank's file: the driver refuses it, and the reader in its own words.
  EXPECT_EQ(LerRetorno(Grava("341.ret", {Cabecalho(u"341"), Detalhe(u"06", u"1")})),
            u"Arquivo de retorno de banco diferente do Cedente");
  Boleto().SetNomeArqRetorno(u"sofisa.ret");
  TStringList outro;
  outro.Add(Cabecalho(u"341"));
  outro.Add(Detalhe(u"06", u"1"));
  EXPECT_EQ(Erro([&] { Sofisa().LerRetorno400(outro); }), u"sofisa.retnão é um arquivo de retorno do Banco Sofisa");
  // Another beneficiary's account.
  EXPECT_EQ(LerRetorno(Grava("conta.ret", {Cabecalho(), Linha(400).Em(1, u"102").Em(4, u"11222333000181")
                                                            .Em(18, u"1234").Em(22, u"00099999").Em(384, u"9")})),
            u"Agencia: 1234 \\ Conta: 0000999999 do arquivo não correspondem aos dados do Cedente!");
  // None of the refused files touched the titles: the one read and the one added after it.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 2);

  // With LeCedenteRetorno the file's beneficiary replaces the component's; its document is
  // validated as the kind the file names, here a person's.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(LerRetorno(Grava("cpf.ret", {Cabecalho(), Linha(400).Em(1, u"101").Em(4, u"00012345678909")
                                                          .Em(18, u"4321").Em(22, u"00000987").Em(384, u"65")})),
            u"OK|1");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(c.Agencia(), u"4321");
  EXPECT_EQ(c.Conta(), u"0000009876");
  EXPECT_EQ(c.ContaDigito(), u"5");
  // An invalid document leaves the beneficiary's document and person kind as they were; the file
  // is read.
  const auto invalido = Grava("invalido.ret", {Cabecalho(), Linha(400).Em(1, u"102").Em(4, u"11222333000199")});
  EXPECT_EQ(LerRetorno(invalido), u"OK|1");
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
}

// A CNAB 240 return file is the base reader's, with this layout's codes and motives.
TEST_F(ExportsSofisa, Cnab240ReturnThroughTheExports) {
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const std::u16string cabecalho = Linha(240).Em(1, u"03300000").Em(18, u"2").Em(19, u"11222333000181")
      .Em(73, u"EMPRESA DO ARQUIVO").Em(143, u"2").Em(144, u"20032024").Em(158, u"000042");
  auto t = [](const char16_t* ocorrencia, const char16_t* motivos) {
    return std::u16string(Linha(240).Em(1, u"0330001300001T").Em(16, ocorrencia).Em(39, u"0101")
                              .Em(46, u"000000000042").Em(58, u"1").Em(74, u"10042024").Em(82, u"000000000123456")
                              .Em(214, motivos));
  };
  const std::u16string u =
      Linha(240).Em(1, u"0330001300002U").Em(78, u"000000000122546").Em(138, u"12042024").Em(146, u"13042024");
  ASSERT_EQ(LerRetorno(Grava("sofisa240.ret", {cabecalho, t(u"03", u"0809"), u, t(u"25", u"00"), u,
                                               t(u"06", u"04"), u, Linha(240).Em(1, u"03399999")})),
            u"OK|3");
  EXPECT_EQ(Titulo(0).MotivoRejeicaoComando().Text(), u"08\r\n09\r\n");
  EXPECT_EQ(Titulo(0).DescricaoMotivoRejeicaoComando().Text(), u"Nosso numero invalido\r\nNosso numero duplicado\r\n");
  EXPECT_EQ(Dados(1)[11], u"25-Protestado e Baixado (Baixa por ter sido Protestado)");
  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoBaixaPorProtesto);
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"04-Compensação eletrônica\r\n");
  EXPECT_EQ(Dados(2)[4], u"1225,46");
}

// --- Code tables ----------------------------------------------------------------------------------

// The returns are Santander's: every code, kind and reason reads as Santander reads it, in each
// family (santander_tabelas_test.cpp holds those tables to the bank's manuals).
TEST_F(ExportsSofisa, OccurrenceCodesAreSantanders) {
  TZuvoBancoSofisaSantander& b = Sofisa();
  for (const bool c240 : {true, false}) {
    SCOPED_TRACE(c240 ? "c240" : "c400");
    Boleto().SetLayoutRemessa(c240 ? TZuvoLayoutRemessa::c240 : TZuvoLayoutRemessa::c400);
    for (int codigo = 0; codigo <= 100; ++codigo) {
      const TZuvoTipoOcorrencia tipo = santander::TipoDoCodigo(c240, codigo);
      EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), tipo) << codigo;
      EXPECT_EQ(b.TipoOcorrenciaToCod(tipo), santander::CodigoDoTipo(c240, tipo)) << codigo;
      EXPECT_EQ(b.DescricaoDoCodigo(codigo), santander::DescricaoDoCodigo(c240, codigo)) << codigo;
      for (int motivo : {0, 1, 9, 13, 59, 93, 199, 262})
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, motivo), santander::Motivo(c240, tipo, motivo)) << codigo;
    }
  }
  // The DDA events, numbered apart in each family.
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloDDARecusadoCIP), u"53-Título DDA Recusado Pela CIP");
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloDDARecusadoCIP), u"37-Título DDA Recusado pela CIP");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Título Confirmada");
}

TEST_F(ExportsSofisa, RemittanceCodesRowByRow) {
  TZuvoBancoSofisaSantander& b = Sofisa();
  // The codes the detail writes, read back; 07, 08 and 98 are never written.
  const std::pair<int, TZuvoTipoOcorrencia> tabela[] = {
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {9, toRemessaProtestar},
      {10, toRemessaNaoProtestar},
      {18, toRemessaCancelarInstrucaoProtesto},
  };
  for (const auto& [codigo, tipo] : tabela) EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
  for (int codigo : {0, 1, 3, 7, 8, 19, 98, 99}) EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), toRemessaRegistrar);
}

}  // namespace
}  // namespace tavro::teste_sofisa_santander
