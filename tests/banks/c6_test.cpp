// C6 Bank as a host reaches it: BOL_Banco cannot choose it, so every test starts on another bank and
// reads a CNAB 400 return file of bank 336 with LeCedenteRetorno on, which selects the layout for
// the rest of the test. Nosso número, barcode and line against the FEBRABAN checks; the remittance
// compared whole; the return read back through the exports; the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoC6.h"
#include "banks/c6_tabelas.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_c6 {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// The bank's nosso-número digit computed apart from the layout: weights 2 to 7 from the right over
// wallet and nosso número, modulo 11; remainder 0 gives 0, 1 gives "P", any other 11 minus it.
std::u16string DigitoC6(std::u16string_view documento) {
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    soma += (documento[i] - u'0') * peso;
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto == 0 ? u"0" : resto == 1 ? u"P" : std::u16string(1, static_cast<char16_t>(u'0' + 11 - resto));
}

std::u16string Cabecalho(const char16_t* banco = u"336") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco).Em(95, u"200324");
}

class ExportsC6 : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsC6() {
    SelecionaPeloRetorno(Cabecalho());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoC6);
    beneficiario.Agencia = "0001";
    beneficiario.CodigoCedente = "123456";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // The component outlives the test: what the layout's sizes or the files left in the beneficiary
  // goes back, so the next test's account is filled to its own bank's size.
  ~ExportsC6() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetConta({});
    c.SetModalidade({});
  }
  TZuvoBancoC6& C6() { return static_cast<TZuvoBancoC6&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsC6, NossoNumeroDigitBarcodeAndPrintedFields) {
  struct Caso {
    const char *carteira, *nossoNumero;
    const char16_t* digito;  // by hand
  } casos[] = {
      {"01", "1", u"3"},  // weighted sum 8
      {"01", "3", u"P"},  // sum 12, remainder 1
      {"01", "8", u"0"},  // sum 22, remainder 0
      {"09", "1", u"P"},  // sum 56
      {"12", "4567", u"8"},  // sum 91, remainder 3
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
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 10, u'0');
    const std::u16string carteira = FromUtf8(c.carteira);
    EXPECT_EQ(DigitoC6(carteira + nosso), c.digito);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"336", 123456, 2024y / April / 10),
              u"000000123456" + nosso + carteira + u"4");
    EXPECT_EQ(d[7], u"0001/123456");
    EXPECT_EQ(d[8], u"0" + carteira + nosso + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do C6BANK");

  // Only a beneficiary who prints the boleto himself ends the free field with 4.
  for (const auto r : {TZuvoResponEmissao::tbBancoEmite, TZuvoResponEmissao::tbBancoReemite,
                       TZuvoResponEmissao::tbBancoNaoReemite, TZuvoResponEmissao::tbBancoPreEmite}) {
    Boleto().Cedente().SetResponEmissao(r);
    EXPECT_EQ(C6().DefineCampoLivreCodigoBarras(Titulo(0)).substr(24), u"3");
  }
  // A beneficiary code of more than twelve digits is refused, never cut, and the title has no barcode.
  Boleto().Cedente().SetCodigoCedente(u"1234567890123");
  EXPECT_EQ(Erro([&] { C6().DefineCampoLivreCodigoBarras(Titulo(0)); }),
            u"Código do cedente: o valor 1234567890123 não cabe no código de barras (12 dígitos)");
  EXPECT_EQ(Dados(0)[0],
            u"Código do cedente: o valor 1234567890123 não cabe no código de barras (12 dígitos)");
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsC6, RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "c6.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  Host::Titulo completo;
  completo.Carteira = "01";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "NP";
  completo.Aceite = "atSim";
  completo.Vencimento = "10/04/2024";
  completo.ValorDocumento = 2505000;
  completo.ValorMoraJuros = 1500;
  completo.DataMoraJuros = "11/04/2024";
  completo.ValorDesconto = 12300;
  completo.DataDesconto = "05/04/2024";
  completo.ValorAbatimento = 5000;
  completo.DataProtesto = "15/04/2024";
  completo.PercentualMulta = 20000;
  // A day apart from the interest date, so that the two columns cannot be swapped unseen.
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
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  t2.SetSeuNumero(u"SEU-2");
  t2.Sacado().SetComplemento(u"Sala 2");
  t2.Mensagem().Add(u"Primeira linha");
  t2.Mensagem().Add(u"Segunda linha");
  t2.Mensagem().Add(u"Terceira linha");
  ASSERT_EQ(GerarRemessa(7), u"OK");

  const auto l = teste::LinhasCrLf(dir_ / "c6.rem");
  ASSERT_EQ(l.size(), 5u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01")(12, 19, u"COBRANCA").Brancos(20, 26)(27, 38, u"000000123456")
                      .Brancos(39, 46).A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"336").Brancos(80, 94)(
                      95, 100, u"150324").Brancos(101, 108)(109, 120, u"000000012345").Brancos(121, 386)(
                      387, 394, u"00000007")(395, 400, u"000001").Texto());
  // The first title as the host enters it: wallet 09, nosso número 1 (digit P), no protest nor fine.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 29, u"12345").Brancos(30, 37)
                      .A(38, 62, u"NF-1")(63, 63, u"0")(64, 73, u"0000000001")(74, 74, u"P").Brancos(75, 82)(
                      83, 85, u"336").Brancos(86, 106)(107, 108, u"09")(109, 110, u"01").Brancos(111, 120)(
                      121, 126, u"100324")(127, 139, u"0000000010000").Brancos(140, 147)(148, 149, u"01")(
                      150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000").Zeros(161, 173)(174, 179, u"000000")
                      .Zeros(180, 192).Zeros(193, 198).Brancos(199, 205).Zeros(206, 218)(219, 220, u"01")(
                      221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10")
                      .A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP")
                      .Brancos(352, 381)(382, 382, u"0")(383, 384, u"00").Brancos(385, 385)(386, 391, u"000000")(
                      392, 393, u"00").Brancos(394, 394)(395, 400, u"000002").Texto());
  EXPECT_EQ(l[2], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 29, u"12345").Brancos(30, 37)
                      .A(38, 62, u"DOC-2")(63, 63, u"0")(64, 73, u"0000000001")(74, 74, u"3").Brancos(75, 82)(
                      83, 85, u"336").Brancos(86, 106)(107, 108, u"01")(109, 110, u"09").A(111, 120, u"SEU-2")(
                      121, 126, u"100424")(127, 139, u"0000000025050").Brancos(140, 147)(148, 149, u"02")(
                      150, 150, u"N")(151, 156, u"010324")(157, 160, u"0605")(161, 173, u"0000000000015")(
                      174, 179, u"050424")(180, 192, u"0000000000123")(193, 198, u"120424").Brancos(199, 205)(
                      206, 218, u"0000000000050")(219, 220, u"02")(221, 234, u"11222333000181")
                      .A(235, 274, u"EMPRESA PAGADORA").A(275, 314, u"AV BRASIL 500 SALA 2").A(315, 326, u"JARDIM")(
                      327, 334, u"20040020").A(335, 349, u"RIO DE JANEIRO")(350, 351, u"RJ").Brancos(352, 381)(
                      382, 382, u"2")(383, 384, u"02").Brancos(385, 385)(386, 391, u"110424")(392, 393, u"05")
                      .Brancos(394, 394)(395, 400, u"000003").Texto());
  // Lines 2 and 3 of the message; the first is the boleto's only.
  EXPECT_EQ(l[3], Registro()(1, 1, u"2").A(2, 81, u"PRIMEIRA LINHA").A(82, 161, u"SEGUNDA LINHA").A(162, 241, u"TERCEIRA LINHA")
                      .Brancos(242, 321).Brancos(322, 365).A(366, 375, u"SEU-2")(376, 381, u"100424")(
                      382, 394, u"0000000025050")(395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());

  // The bank's second kind of account: the beneficiary code in place of the account.
  beneficiario.Modalidade = "2";
  ASSERT_EQ(DefineCedente(), u"OK");
  ASSERT_EQ(GerarRemessa(8), u"OK");
  const auto m = teste::LinhasCrLf(dir_ / "c6.rem");
  EXPECT_EQ(m[0].substr(108, 12), u"000000000000");
  EXPECT_EQ(m[1].substr(17, 12), u"000000123456");
}

TEST_F(ExportsC6, DetailFieldRules) {
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  TZuvoTitulo& t = Titulo(0);
  auto linha = [&] {
    TStringList remessa;
    C6().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  };
  // The fine: a rate, or an amount as its share of the document value, in whole per cent.
  struct Multa {
    double percentual;
    bool fixo;
    int64_t valor;  // cents
    const char16_t* campo;
  } multas[] = {
      {10, true, 20000, u"205"}, {2, false, 10000, u"202"}, {12, false, 10000, u"212"}, {0, false, 10000, u"000"},
  };
  for (const Multa& m : multas) {
    t.SetPercentualMulta(m.percentual);
    t.SetMultaValorFixo(m.fixo);
    t.SetValorDocumento(Currency::FromCents(m.valor));
    EXPECT_EQ(linha().substr(381, 3), m.campo) << m.percentual;
  }
  // A rate the field cannot carry whole is refused, not sent as another fine: 2.5% directly, and
  // 10.00 on 300.00 (3.33%); so is an amount on a title of no value, of which it is no rate.
  t.SetPercentualMulta(10);
  t.SetMultaValorFixo(true);
  t.SetValorDocumento(Currency::FromCents(30000));
  EXPECT_EQ(Erro(linha), u"Multa de R$ 10,00 inválida para o C6BANK: o banco recebe a multa como percentual do valor "
                         u"do título com percentuais inteiros, sem casas decimais, e 3,00 % de R$ 300,00 são R$ 9,00");
  t.SetValorDocumento(Currency());
  EXPECT_EQ(Erro(linha), u"O C6BANK recebe a multa como percentual do valor do título, e o título não tem valor");
  t.SetMultaValorFixo(false);
  t.SetValorDocumento(Currency::FromCents(10000));
  t.SetPercentualMulta(0);

  // Dates before 2000 and none are zeros.
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  t.SetDataMulta(0);
  t.SetDataMoraJuros(EncodeDate(1999, 1, 1));
  const std::u16string l = linha();
  EXPECT_EQ(l.substr(173, 6), u"000000");
  EXPECT_EQ(l.substr(192, 6), u"000000");
  EXPECT_EQ(l.substr(385, 6), u"000000");

  // The kinds of document of the CNAB 400 table, by abbreviation or code; one the table lacks is
  // refused (of two characters it was written as typed, a longer one pushed every later field).
  for (const auto& [especie, codigo] : {std::pair{u"DM", u"01"}, {u"NS", u"03"}, {u"REC", u"05"}, {u"BDP", u"32"},
                                        {u"OU", u"99"}, {u"12", u"12"}}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(linha().substr(147, 2), codigo);
  }
  for (const char16_t* especie : {u"XY", u"DMI"}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Erro(linha).starts_with(u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                                        u"\" inválida para o C6BANK"));
  }
  t.SetEspecieDoc(u"DM");
  // A postal code with letters, or of more digits, is refused rather than cut.
  t.Sacado().SetCEP(u"123456789");
  EXPECT_EQ(Erro(linha), u"CEP do sacado: o valor 123456789 não cabe nas posições 327 a 334 do registro (8 dígitos)");
  // More protest days than the field holds.
  t.Sacado().SetCEP(u"01310-100");
  t.SetDataProtesto(IncDay(t.Vencimento(), 120));
  EXPECT_NE(Erro(linha).find(u"99 dias"), std::u16string::npos);
}

// --- Return file --------------------------------------------------------------------------------------

// A detail line with a distinct value in every field the reader takes.
std::u16string Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos = u"000000") {
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"123456").Em(38, u"DOC-42").Em(63, u"0").Em(64, nossoNumero)
      .Em(107, u"12").Em(109, ocorrencia).Em(111, u"120424").Em(117, u"SEU-42").Em(147, u"100424")
      .Em(153, u"0000000123456").Em(174, u"02").Em(176, u"0000000000275").Em(228, u"0000000001000")
      .Em(241, u"0000000000540").Em(254, u"0000000122546").Em(267, u"0000000000321").Em(378, motivos)
      .Em(386, u"130424");
}

TEST_F(ExportsC6, AFineOfAFractionOfAPerCentIsRefused) {
  // The record carries the fine in whole per cents: a 2.5% fine is refused, never sent as 2%, and
  // no file is left behind.
  // It is refused where it enters, with the remittance's words: the boleto would state a fine the
  // bank does not register.
  Host::Titulo t;
  t.PercentualMulta = 25000;
  EXPECT_EQ(NovoTitulo(t), u"Percentual de multa 2,50 inválido para o C6BANK: o banco recebe a multa com "
                           u"percentuais inteiros, sem casas decimais");
  opcoes.NomeArqRemessa = "multa.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Lista de Boletos está vazia");
  EXPECT_FALSE(fs::exists(dir_ / "multa.rem"));
}

TEST_F(ExportsC6, ReturnThroughTheExports) {
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto arquivo = Grava("c6.ret", {Cabecalho(), Detalhe(u"06", u"0000000042"),
                                        Linha(400).Em(1, u"2MENSAGEM"),
                                        // Rejected: "00" adds nothing, two blanks are a motive.
                                        Detalhe(u"03", u"0000000043", u"A1  00"),
                                        // A code the bank's table does not know keeps its own.
                                        Detalhe(u"11", u"0000000044"),
                                        // No trailer follows: the last detail is read all the same.
                                        Detalhe(u"16", u"0000000045", u"0102  ")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|4");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.Cedente().NomeCedente(), u"Empresa Teste Ltda");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK", u"0000000042", u"DOC-42", u"1234,56", u"1225,46", u"", u"",
                                     u"0001/123456", u"0000000042", u"12", u"toRetornoLiquidado",
                                     u"06-Liquidação Normal", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"336", 123456, 2024y / April / 10),
            u"000000123456" u"0000000042" u"12" u"4");
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), A(u"SEU-42", 10));
  EXPECT_EQ(t0.EspecieDoc(), u"NP");
  EXPECT_EQ(t0.CaracTitulo(), TZuvoCaracTitulo::tcVinculada);
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);

  EXPECT_EQ(Dados(1)[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"A1\r\n  \r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"\r\n\r\n");

  const auto outro = Dados(2);
  EXPECT_EQ(outro[10], u"0");  // the exports name only a few kinds
  EXPECT_EQ(outro[11], u"11-Outras Ocorrências");
  EXPECT_EQ(outro[12], u"11");
  EXPECT_EQ(Titulo(3).MotivoRejeicaoComando().Text(), u"01\r\n02\r\n  \r\n");

  // The layout stays selected: the next remittance is the bank's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  EXPECT_EQ(teste::LinhasCrLf(dir_ / "remessa.txt")[0].substr(76, 3), u"336");
}

TEST_F(ExportsC6, ReturnFilesTheReaderRefuses) {
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");

  // A file naming no bank passes the driver; the reader refuses it, as it refuses another bank's.
  const std::u16string resposta = LerRetorno(Grava("zero.ret", {Cabecalho(u"000"), Detalhe(u"06", u"1")}));
  EXPECT_TRUE(resposta.ends_with(u"não é um arquivo de retorno do C6BANK")) << ToUtf8(resposta);
  Boleto().SetNomeArqRetorno(u"c6.ret");
  TStringList outro;
  outro.Add(Cabecalho(u"341"));
  outro.Add(Detalhe(u"06", u"1"));
  EXPECT_EQ(Erro([&] { C6().LerRetorno400(outro); }), u"c6.retnão é um arquivo de retorno do C6BANK");

  EXPECT_EQ(LerRetorno(Grava("codigo.ret", {Cabecalho(), Linha(400).Em(1, u"102").Em(18, u"999")})),
            u"O Código de cedente do arquivo 999                  não é o mesmo do componente 123456.");
  // None of these touched the titles the host has not yet sent.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);

  // With LeCedenteRetorno the file's beneficiary replaces the component's; its document is
  // validated as the kind the file names, here a person's.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(LerRetorno(Grava("cpf.ret", {Cabecalho(), Linha(400).Em(1, u"101").Em(4, u"00012345678909")
                                                          .Em(18, u"654321")})),
            u"OK|1");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(c.CodigoCedente(), u"654321");
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  // An invalid document leaves the beneficiary's document and person kind as they were; the file
  // is read.
  const auto invalido = Grava("invalido.ret", {Cabecalho(), Linha(400).Em(1, u"102").Em(4, u"11222333000199")});
  EXPECT_EQ(LerRetorno(invalido), u"OK|1");
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
}

// --- Code tables ----------------------------------------------------------------------------------

TEST_F(ExportsC6, OccurrenceCodesRowByRow) {
  TZuvoBancoC6& b = C6();
  for (const Ocorrencia& o : kOcorrencias) {
    SCOPED_TRACE(o.codigo);
    EXPECT_EQ(b.CodOcorrenciaToTipo(o.codigo), o.tipo);
    EXPECT_EQ(b.TipoOcorrenciaToCod(o.tipo), IntToStrZero(o.codigo, 2));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(o.tipo), o.descricao);
  }
  for (int codigo : {0, 1, 11, 18, 72, 100}) EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
  // A kind the table lacks answers the entry's code, and its description.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoBaixaAutomatica), u"02");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRemessaRegistrar), u"02-Entrada Confirmada");
}

TEST_F(ExportsC6, RemittanceCodesRowByRow) {
  TZuvoBancoC6& b = C6();
  const std::pair<TZuvoTipoOcorrencia, int> tabela[] = {
      {toRemessaBaixar, 2},
      {toRemessaConcederAbatimento, 4},
      {toRemessaCancelarAbatimento, 5},
      {toRemessaAlterarVencimento, 6},
      {toRemessaAlterarUsoEmpresa, 7},
      {toRemessaProtestar, 9},
      {toRemessaNaoProtestar, 10},
      {toRemessaCancelarInstrucaoProtestoBaixa, 18},
      {toRemessaCancelarInstrucaoProtesto, 19},
      {toRemessaOutrasOcorrencias, 31},
      {toRemessaBaixaporPagtoDiretoCedente, 34},
      {toRemessaOutrasAlteracoes, 90},
  };
  for (const auto& [tipo, codigo] : tabela) {
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(tipo), IntToStrZero(codigo, 2)) << codigo;
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
  }
  EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaRegistrar), u"01");
  // A kind without a row is refused, not sent as an entry.
  EXPECT_THROW(b.TipoOcorrenciaToCodRemessa(toRemessaConcederDesconto), Exception);
  EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
  EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
}

TEST_F(ExportsC6, MotiveTexts) {
  TZuvoBancoC6& b = C6();
  struct Caso {
    TZuvoTipoOcorrencia tipo;
    int motivo;
    const char16_t* texto;
  } casos[] = {
      {toRetornoAlegacaoDoSacado, 9238, u"9238-Pagador Rejeita Boleto"},
      {toRetornoAlegacaoDoSacado, 9239, u"9239-Pagador Aceita Boleto"},
      {toRetornoBaixaPorProtesto, 9203, u"9203-Baixa protestado"},
      {toRetornoBaixaSimples, 9202, u"9202-Baixa decurso prazo - banco"},
      {toRetornoLiquidado, 9105, u"9105-Crédito retido"},
      {toRetornoLiquidadoParcialmente, 9105, u"9105-Crédito retido"},
      {toRetornoLiquidado, 9210, u"9210-Liquidação em cheque"},
      {toRetornoLiquidado, 9216, u"9216-Liquidação no guichê de caixa em dinheiro"},
      {toRetornoRegistroRecusado, 9000, u"9000-Data vencimento menor que o prazo de aceitação do título"},
      {toRetornoRegistroRecusado, 9090, u"9090-Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
      {toRetornoRegistroRecusado, 9236, u"9236-Recusado - Outros Motivos"},
      {toRetornoRegistroRecusado, 9999, u"9999-Cep do sacado inválido"},
      {toRetornoAlteracaoDadosRejeitados, 9253,
       u"9253-Quantidade de pagamento parcial inválido, somente é permitido um valor maior ou igual a quantidade "
       u"de pagamentos já recebido"},
      // 9052 reads differently in the kinds' lists and in the general one.
      {toRetornoRegistroRecusado, 9052, u"9052-Data de desconto 2 inválida"},
      {toRetornoAlteracaoDadosRejeitados, 9052, u"9052-Data de desconto 2 inválida"},
      {toRetornoLiquidado, 9052, u"9052-Data de desconto inválida"},
      // Not in the kind's list: the general list, then the code itself.
      {toRetornoRegistroRecusado, 9024, u"9024-Identificação do título inválida"},
      {toRetornoLiquidado, 9059, u"9059-Código de ocorrência inválida ou inexistente"},
      {toRetornoTituloEmSer, 9224, u"9224-Carteira do Tipo G não pode inserir titulos"},
      {toRetornoLiquidadoParcialmente, 9210, u"9210 - Outros Motivos"},
      {toRetornoLiquidado, 0, u"0000 - Outros Motivos"},
      {toRetornoBaixaSimples, 9203, u"9203 - Outros Motivos"},
      {toRetornoBaixadoViaArquivo, 0, u"0000-Baixa comandada cliente arquivo"},
      {toRetornoBaixadoViaArquivo, 9024, u"9024-Identificação do título inválida"},
      {toRetornoTituloSustadoJudicialmente, 0, u"0000-Título sustado judicialmente"},
      {toRetornoTituloSustadoJudicialmente, 5, u"0005 - Outros Motivos"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.texto) << ToUtf8(EnumName(c.tipo)) << " " << c.motivo;
  // Every key of the kinds' lists and of the general list has a text of its own code.
  for (int motivo = 9000; motivo <= 9999; ++motivo) {
    const std::u16string texto = b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, motivo);
    if (!texto.ends_with(u" - Outros Motivos")) {
      EXPECT_TRUE(texto.starts_with(IntToStr(motivo) + u"-")) << motivo;
    }
  }
  // The reader describes its motives through the text form, which has no texts.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"01"), u"");
}

}  // namespace
}  // namespace tavro::teste_c6
