// Banco Daycoval as a host reaches it: BOL_Banco cannot choose it, so every test starts on another
// bank and reads a CNAB 400 return file of bank 707 with LeCedenteRetorno on, which selects the
// layout for the rest of the test. Nosso número, barcode and line against the FEBRABAN checks;
// every remittance record compared whole; the return read back through the exports; the code
// tables row by row.

#include <chrono>
#include <filesystem>
#include <fstream>

#include "banks/BancoDaycoval.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_daycoval {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// The digit computed apart from the layout: modulo 10, weights 2, 1, 2... from the right, a
// product above 9 counting as the sum of its digits, 10 giving 0.
std::u16string Digito(std::u16string_view documento) {
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    const int produto = (documento[i] - u'0') * peso;
    soma += produto / 10 + produto % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return std::u16string(1, static_cast<char16_t>(u'0' + (10 - soma % 10) % 10));
}

std::u16string Cabecalho(const char16_t* banco, const char16_t* codigo = u"CED0001") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, codigo).Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(95, u"200324").Em(109, u"00042");
}

const char16_t kChave1[] = u"35240311222333000181550010000001231000001234";
const char16_t kChave2[] = u"35240311222333000181550010000001241000001235";

class ExportsDaycoval : public teste_inter::ExportsBancoDigitalCnab400 {
 protected:
  void Seleciona() {
    SelecionaPeloRetorno(Cabecalho(u"707"));
    ASSERT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobDaycoval);
    beneficiario.Agencia = "0001";
    beneficiario.AgenciaDigito = "9";
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "0";
    beneficiario.CodigoCedente = "CED0001";
    ASSERT_EQ(DefineCedente(), u"OK");
    // The operation is no argument of the exports; a host's INI sets it.
    Boleto().Cedente().SetOperacao(u"1234567");
  }
  ~ExportsDaycoval() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetOperacao({});
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    Boleto().SetPrefixArqRemessa({});
  }
  TZuvoBancoClass& Layout() { return Boleto().Banco().BancoClass(); }
  std::u16string Detalhe400(TZuvoTitulo& t) {
    TStringList remessa;
    Layout().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  }
  // A return detail with a distinct value in every field the reader takes.
  static Linha Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero) {
    Linha l(400);
    l.Em(1, u"1").Em(2, u"02").Em(4, u"11222333000181").Em(38, u"SEU-RETORNO-1").Em(63, nossoNumero)
        .Em(108, u"6").Em(109, ocorrencia).Em(111, u"120424").Em(117, u"DOC0000042").Em(147, u"100424")
        .Em(153, u"0000000123456").Em(176, u"0000000000275").Em(215, u"0000000000012").Em(228, u"0000000001000")
        .Em(241, u"0000000000540").Em(254, u"0000000122546").Em(267, u"0000000000321").Em(386, u"130424");
    return l;
  }
};

TEST_F(ExportsDaycoval, NossoNumeroBarcodeAndPrintedFields) {
  Seleciona();
  struct Caso {
    const char *nossoNumero, *carteira;
    const char16_t* documento;  // what the digit covers
    const char16_t* digito;     // by hand
  } casos[] = {
      {"123", "112", u"112" u"0000000123", u"3"},        // a wallet of the list: no agency
      {"123", "109", u"0001" u"109" u"0000000123", u"8"},  // any other: agency first
      {"6", "112", u"112" u"0000000006", u"0"},          // sum 10: ten gives 0
      {"1", "109", u"0001" u"109" u"0000000001", u"6"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Novo(c.nossoNumero, c.carteira, 12345600);
    const std::u16string carteira = FromUtf8(c.carteira);
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 10, u'0');
    EXPECT_EQ(Digito(c.documento), c.digito);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"707", 123456, 2024y / April / 10),
              u"0001" + carteira + u"1234567" + nosso + c.digito);
    EXPECT_EQ(d[7], u"0001-9/1234567-0");
    EXPECT_EQ(d[8], carteira + u"/" + nosso + u"-" + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagavel em toda rede bancaria");
  // An operation of other than seven digits would shorten or lengthen the barcode: refused.
  Boleto().Cedente().SetOperacao(u"123456789");
  EXPECT_FALSE(Texto(api::BOL_DadosUltimoTitulo()).starts_with(u"OK"));
}

TEST_F(ExportsDaycoval, RemittanceWholeFileAndItsName) {
  Seleciona();
  TZuvoTitulo& a = Novo("123", "112");
  a.SetSeuNumero(u"SEU-A");
  for (const char16_t* m : {u"Linha um", u"Linha dois", u"Linha tres", u"Linha quatro", u"Linha cinco"})
    a.Mensagem().Add(m);
  NFe(a, u"nf-1", 10000, kChave1);
  NFe(a, u"nf-2", 20050, kChave2);
  Host::Titulo b;
  b.NossoNumero = "2";
  b.Carteira = "112";
  b.NumeroDocumento = "";
  b.EspecieDoc = "rc";
  b.DataDocumento = "02/03/2024";
  b.Vencimento = "10/04/2024";
  b.DataMoraJuros = b.DataMulta = "11/04/2024";
  b.ValorDocumento = 2505000;
  b.ValorDesconto = 0;
  b.DataDesconto = "05/04/2024";
  // R$ 0,50 a day of interest and an abatement of R$ 5,00.
  b.ValorMoraJuros = 5000;
  b.ValorAbatimento = 50000;
  b.TipoPessoa = "pJuridica";
  b.SacadoNome = "Jose Avila";
  b.SacadoCNPJCPF = "11222333000181";
  b.SacadoLogradouro = "Av Brasil";
  b.SacadoNumero = "500";
  b.SacadoBairro = "Jardim";
  b.SacadoCidade = "Rio de Janeiro";
  b.SacadoUF = "RJ";
  b.SacadoCEP = "20040-200";
  ASSERT_EQ(NovoTitulo(b), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.SetSeuNumero(u"SEU-B");
  t2.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista SA");

  // Today's first two names are taken: the file gets the third.
  opcoes.NomeArqRemessa = "";
  ASSERT_EQ(DefineBoleto(), u"OK");
  std::ofstream(dir_ / "2HQ15031.txt").put('x');
  std::ofstream(dir_ / "2HQ15032.txt").put('x');
  ASSERT_EQ(GerarRemessa(7), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "2HQ15033.txt");
  ASSERT_EQ(l.size(), 7u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA").A(27, 46, u"CED0001")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"707").A(80, 94, u"BANCO DAYCOVAL")(
                      95, 100, u"150324").Brancos(101, 394)(395, 400, u"000001").Texto());
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, u"CED0001")
                      .A(38, 62, u"SEU-A")(63, 70, u"00000123").Brancos(71, 83).Brancos(84, 107)(108, 108, u"6")(
                      109, 110, u"01").A(111, 120, u"NF-1")(121, 126, u"100424")(127, 139, u"0000000010000")(
                      140, 142, u"707").Zeros(143, 147)(148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(
                      157, 158, u"00")(159, 160, u"00").Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192)
                      .Zeros(193, 205).Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                      .A(235, 264, u"PAGADOR TESTE").Brancos(265, 274).A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(
                      327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP").Brancos(352, 381)
                      .Brancos(382, 385).Brancos(386, 391)(392, 393, u"00")(394, 394, u"0")(395, 400, u"000002")
                      .Texto());
  // Four message lines at most.
  EXPECT_EQ(l[2], Registro()(1, 2, u"20").A(3, 71, u"LINHA UM").A(72, 140, u"LINHA DOIS").A(141, 209, u"LINHA TRES")
                      .A(210, 278, u"LINHA QUATRO").Brancos(279, 394)(395, 400, u"000003").Texto());
  // One invoice per record, as built.
  EXPECT_EQ(l[3], Registro()(1, 1, u"4").A(2, 16, u"nf-1")(17, 29, u"0000000010000")(30, 37, u"01032024")(
                      38, 81, kChave1).Brancos(82, 394)(395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"4").A(2, 16, u"nf-2")(17, 29, u"0000000020050")(30, 37, u"01032024")(
                      38, 81, kChave2).Brancos(82, 394)(395, 400, u"000005").Texto());
  EXPECT_EQ(l[5], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 37, u"CED0001")
                      .A(38, 62, u"SEU-B")(63, 70, u"00000002").Brancos(71, 83).Brancos(84, 107)(108, 108, u"6")(
                      109, 110, u"01").A(111, 120, u"SEU-B")(121, 126, u"100424")(127, 139, u"0000000025050")(
                      140, 142, u"707").Zeros(143, 147)(148, 149, u"05")(150, 150, u"N")(151, 156, u"020324")(
                      157, 158, u"00")(159, 160, u"00")(161, 173, u"0000000000050")(174, 179, u"000000")
                      .Zeros(180, 192).Zeros(193, 205)(206, 218, u"0000000000500")(219, 220, u"02")(221, 234, u"11222333000181")
                      .A(235, 264, u"JOSE AVILA").Brancos(265, 274).A(275, 314, u"AV BRASIL 500").A(315, 326, u"JARDIM")(
                      327, 334, u"20040200").A(335, 349, u"RIO DE JANEIRO")(350, 351, u"RJ")
                      .A(352, 381, u"AVALISTA SA").Brancos(382, 385).Brancos(386, 391)(392, 393, u"00")(
                      394, 394, u"0")(395, 400, u"000006").Texto());
  EXPECT_EQ(l[6], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000007").Texto());

  // Another prefix, and the layout still selected.
  Boleto().SetPrefixArqRemessa(u"ABC");
  ASSERT_EQ(GerarRemessa(8), u"OK");
  EXPECT_TRUE(fs::exists(dir_ / "ABC15031.txt"));
}

TEST_F(ExportsDaycoval, DetailRules) {
  Seleciona();
  TZuvoTitulo& t = Novo("1234567890", "112");
  struct Versao {
    int versao;
    const char16_t *carteira, *repetido;
  } versoes[] = {{0, u"6", u"             "}, {3, u"3", u"             "}, {4, u"4", u"00000" u"34567890"},
                 {6, u"6", u"             "}};
  for (const Versao& v : versoes) {
    Layout().SetLayoutVersaoLote(v.versao);
    const std::u16string linha = Detalhe400(t);
    EXPECT_EQ(linha.substr(62, 8), u"34567890");
    EXPECT_EQ(linha.substr(70, 13), v.repetido) << v.versao;
    EXPECT_EQ(linha.substr(107, 1), v.carteira) << v.versao;
  }
  struct Movimento {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } movimentos[] = {{toRemessaBaixar, u"02"},           {toRemessaConcederAbatimento, u"04"},
                    {toRemessaCancelarAbatimento, u"05"}, {toRemessaAlterarVencimento, u"06"},
                    {toRemessaProtestar, u"09"},        {toRemessaSustarProtesto, u"18"},
                    {toRemessaDispensarJuros, u"11"},   {toRemessaAlterarSeuNumero, u"08"},
                    {toRemessaAlterarUsoEmpresa, u"07"}, {toRemessaNaoProtestar, u"10"},
                    {toRemessaRegistrar, u"01"}};
  for (const Movimento& m : movimentos) {
    t.OcorrenciaOriginal().SetTipo(m.tipo);
    EXPECT_EQ(Detalhe400(t).substr(108, 2), m.codigo);
  }
  // A kind the table does not hold was written as an entry, "01": refused now.
  t.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorTitulo);
  EXPECT_THROW(Detalhe400(t), Exception);
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"DM", u"01"}, {u"rc", u"05"}, {u"Ds", u"12"}, {u"OU", u"99"}, {u"05", u"05"}};
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(Detalhe400(t).substr(147, 2), e.codigo) << ToUtf8(e.especie);
  }
  // The bank's list: any other kind was written as typed ("NP"), or refused when longer.
  for (const char16_t* especie : {u"NP", u"ch", u"REC"}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(Erro([&] { Detalhe400(t); }),
              u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                  u"\" inválida para o Banco Daycoval: as espécies do banco são DM (01), RC (05), DS (12) ou OU (99), "
                  u"pela sigla ou pelo código");
  }
  t.SetEspecieDoc(u"DM");
  struct Pessoa {
    TZuvoPessoa pessoa;
    const char16_t* codigo;
  } pessoas[] = {{TZuvoPessoa::pFisica, u"01"}, {TZuvoPessoa::pJuridica, u"02"}, {TZuvoPessoa::pOutras, u"03"}};
  for (const Pessoa& p : pessoas) {
    t.Sacado().SetPessoa(p.pessoa);
    EXPECT_EQ(Detalhe400(t).substr(218, 2), p.codigo);
  }
  // A postal code of more than eight digits is refused; no file is left behind.
  t.Sacado().SetCEP(u"123456789");
  EXPECT_NE(Erro([&] { Detalhe400(t); }), u"(no error)");
  opcoes.NomeArqRemessa = "falha.txt";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_NE(GerarRemessa(1), u"OK");
  EXPECT_FALSE(fs::exists(dir_ / "falha.txt"));
  // Without a message there is no message record.
  EXPECT_EQ(Layout().MontaInstrucoesCNAB400(t, 3), u"");
}

TEST_F(ExportsDaycoval, ReturnThroughTheExports) {
  Seleciona();
  Linha recusado = Detalhe(u"03", u"0000000043");
  recusado.Em(378, u"A1");
  const auto arquivo = Grava("daycoval.ret", {Cabecalho(u"707"), Detalhe(u"06", u"0000000042"), recusado,
                                              Detalhe(u"11", u"0000000044"), Linha(400).Em(1, u"9")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|3");
  TZuvoBoleto& bo = Boleto();
  EXPECT_EQ(bo.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(bo.NumeroArquivo(), 42);
  EXPECT_EQ(bo.Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(bo.Cedente().CNPJCPF(), u"11.222.333/0001-81");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK", u"0000000042", u"DOC0000042", u"1234,56", u"1225,46", u"", u"",
                                     u"0001-9/1234567-0", u"0000000042", u"006", u"toRetornoLiquidado",
                                     u"06 Liquidação Normal", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"707", 123456, 2024y / April / 10),
            u"0001" u"006" u"1234567" u"0000000042" + Digito(u"0001006" u"0000000042"));
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), PadRight(u"SEU-RETORNO-1", 25));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);
  // A letter motive is kept with the empty description the bank's table gives.
  EXPECT_EQ(Dados(1)[11], u"03 Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"A1\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"\r\n");
  // A code the bank's table does not know keeps its own code.
  EXPECT_EQ(Dados(2)[11], u"11-Outras Ocorrências");
  EXPECT_EQ(Dados(2)[12], u"11");

  // The layout stays selected: the next remittance is Daycoval's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Novo("9", "112");
  opcoes.NomeArqRemessa = "depois.txt";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(GerarRemessa(2), u"OK");
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "depois.txt")[0].substr(76, 3), u"707");
}

// The bank's return carries the wallet number at 83-85 (108 holds only the kind of wallet, 6)
// and the credit date at 296-301: a title sent on wallet 121 comes back on it, with the barcode
// issued and its credit date.
TEST_F(ExportsDaycoval, ReturnWalletAndCreditDate) {
  Seleciona();
  Novo("42", "121");
  const std::u16string emitido = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()))[5];
  ASSERT_FALSE(emitido.empty());
  Linha pago = Detalhe(u"06", u"0000000042");
  pago.Em(83, u"121").Em(296, u"150424").Em(386, u"      ");
  ASSERT_EQ(LerRetorno(Grava("carteira.ret", {Cabecalho(u"707"), pago})), u"OK|1");
  const auto d = Dados(0);
  EXPECT_EQ(d[9], u"121");
  EXPECT_EQ(d[15], u"15/04/2024");
  // The free field: agency, wallet, operation, nosso número and digit, as issued.
  EXPECT_EQ(d[5].substr(19), emitido.substr(19));
}

// The bank's files that carry no credit date at 296-301 nor at 386-391 give a settlement's at
// 111-116: a payment is never answered without the day it is credited. A code that is no
// settlement (02, the entry confirmed) gets no credit date from it.
TEST_F(ExportsDaycoval, SettlementCreditDateWhereTheFileCarriesOnlyTheOccurrenceDate) {
  Seleciona();
  Novo("42", "121");
  Linha pago = Detalhe(u"06", u"0000000042");
  pago.Em(296, u"000000").Em(386, u"      ");
  Linha entrada = Detalhe(u"02", u"0000000043");
  entrada.Em(296, u"000000").Em(386, u"      ");
  ASSERT_EQ(LerRetorno(Grava("sem_credito.ret", {Cabecalho(u"707"), pago, entrada})), u"OK|2");
  EXPECT_EQ(Dados(0)[10], u"toRetornoLiquidado");
  EXPECT_EQ(Dados(0)[15], u"12/04/2024");
  EXPECT_EQ(Dados(1)[15], u"30/12/1899");
}

TEST_F(ExportsDaycoval, ReturnRefusalsAndTheBeneficiaryCode) {
  Seleciona();
  opcoes.NomeArqRetorno = "outro.ret";
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Novo("1", "112");
  const auto zero = Grava("zero.ret", {Cabecalho(u"000"), Detalhe(u"06", u"0000000001")});
  EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + u" não é um arquivo de retorno do Banco Daycoval");
  EXPECT_EQ(LerRetorno(Grava("codigo.ret", {Cabecalho(u"707", u"CED0002"), Detalhe(u"06", u"0000000001")})),
            u"Código da Empresa do arquivo inválido.");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
  // The company's own code is accepted as the remittance writes it, blank-filled, and as the bank
  // may send it, zero-filled to 20.
  EXPECT_EQ(LerRetorno(Grava("eco.ret", {Cabecalho(u"707", u"CED0001"), Detalhe(u"06", u"0000000001")})), u"OK|1");
  EXPECT_EQ(LerRetorno(Grava("certo.ret", {Cabecalho(u"707", u"0000000000000CED0001"), Detalhe(u"06", u"0000000001")})),
            u"OK|1");
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"CED0001");
}

TEST_F(ExportsDaycoval, CodeTables) {
  Seleciona();
  const std::pair<int, TZuvoTipoOcorrencia> retorno[] = {
      {1, toRetornoEntradaConfirmadaNaCip},
      {2, toRetornoRegistroConfirmado},
      {3, toRetornoRegistroRecusado},
      {5, toRetornoAlteracaoSeuNumero},
      {22, toRetornoAlteracaoSeuNumero},
      {6, toRetornoLiquidado},
      {8, toRetornoLiquidadoEmCartorio},
      {9, toRetornoBaixaAutomatica},
      {10, toRetornoBaixaPorTerSidoLiquidado},
      {12, toRetornoAbatimentoConcedido},
      {13, toRetornoAbatimentoCancelado},
      {14, toRetornoVencimentoAlterado},
      {15, toRetornoBaixaRejeitada},
      {16, toRetornoInstrucaoRejeitada},
      {19, toRetornoRecebimentoInstrucaoProtestar},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto},
      {23, toRetornoEncaminhadoACartorio},
      {24, toRetornoRecebimentoInstrucaoNaoProtestar},
      {28, toRetornoDebitoTarifas},
      {40, toRetornoDebitoTarifas},
      {96, toRetornoDebitoTarifas},
      {97, toRetornoDebitoTarifas},
      {98, toRetornoDebitoTarifas},
      {99, toRetornoDebitoTarifas},
      {43, toRetornoProtestado},
  };
  for (int codigo = 0; codigo <= 100; ++codigo) {
    TZuvoTipoOcorrencia esperado = toRetornoOutrasOcorrencias;
    for (const auto& [c, tipo] : retorno)
      if (c == codigo) esperado = tipo;
    EXPECT_EQ(Layout().CodOcorrenciaToTipo(codigo), esperado) << codigo;
  }
  struct Descricao {
    TZuvoTipoOcorrencia tipo;
    const char16_t *codigo, *texto;
  } descricoes[] = {
      {toRetornoEntradaConfirmadaNaCip, u"01", u"01 Entrada Confirmada na CIP"},
      {toRetornoRegistroRecusado, u"03", u"03 Entrada Rejeitada"},
      {toRetornoAlteracaoSeuNumero, u"05", u"05 Campo Livre Alterado"},
      {toRetornoLiquidado, u"06", u"06 Liquidação Normal"},
      {toRetornoLiquidadoEmCartorio, u"08", u"08 Liquidação em Cartório"},
      {toRetornoBaixaAutomatica, u"09", u"09 Baixa Automática"},
      {toRetornoBaixaPorTerSidoLiquidado, u"10", u"10 Baixa pôr ter sido liquidado"},
      {toRetornoAbatimentoConcedido, u"12", u"12 Confirma Abatimento"},
      {toRetornoAbatimentoCancelado, u"13", u"13 Abatimento Cancelado"},
      {toRetornoVencimentoAlterado, u"14", u"14 Vencimento Alterado"},
      {toRetornoBaixaRejeitada, u"15", u"15 Baixa Rejeitada"},
      {toRetornoInstrucaoRejeitada, u"16", u"16 Instrução Rejeitada"},
      {toRetornoRecebimentoInstrucaoProtestar, u"19", u"19 Confirma Recebimento de Ordem de Protesto"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, u"20", u"20 Confirma Recebimento de Ordem de Sustação"},
      {toRetornoEncaminhadoACartorio, u"23", u"23 Título enviado para Cartório"},
      {toRetornoRecebimentoInstrucaoNaoProtestar, u"24", u"24 Confirma recebimento de ordem de não protestar"},
      {toRetornoDebitoTarifas, u"28", u"28 Débito de tarifas/custas – Correspondentes"},
      {toRetornoProtestado, u"43", u"43 Baixado por ter sido protestado"},
      {toRetornoRegistroConfirmado, u"02", u"02 Entrada Confirmada"},
      {toTipoOcorrenciaNenhum, u"02", u"02 Entrada Confirmada"},
      {toRetornoLiquidadoParcialmente, u"02", u"02 Entrada Confirmada"},
  };
  for (const Descricao& d : descricoes) {
    EXPECT_EQ(Layout().TipoOcorrenciaToCod(d.tipo), d.codigo) << ToUtf8(d.texto);
    EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(d.tipo), d.texto);
  }
  // A code read that is not its kind's own has its own words, which the table leaves out: those of
  // the AUTBANK return the bank's follows (rendimento-cnab400.txt, N 8).
  const std::pair<int, const char16_t*> proprios[] = {
      {22, u"22 Seu número alterado"},
      {40, u"40 Tarifa de Entrada (debitada na Liquidação)"},
      {96, u"96 Tarifa Sobre Instruções – Mês anterior"},
      {97, u"97 Tarifa Sobre Baixas – Mês Anterior"},
      {98, u"98 Tarifa Sobre Entradas – Mês Anterior"},
      {99, u"99 Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
      {5, u"05 Campo Livre Alterado"},
      {7, u""},
  };
  for (const auto& [codigo, texto] : proprios) EXPECT_EQ(Layout().DescricaoDoCodigo(codigo), texto) << codigo;
  // The movement codes are held to the Part's writer in instrucoes_digitais_test.cpp.
}

}  // namespace
}  // namespace tavro::teste_daycoval
