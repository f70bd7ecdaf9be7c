// Banco Sofisa through Itau. No export reaches this layout (BOL_Banco cannot choose it and a return
// file of bank 637 selects Sofisa-Santander), so each test selects it on the component behind the
// exports, as a host's INI would, and drives everything else through the exports: Itau boletos
// under the FEBRABAN checks, Sofisa's 444-character remittance compared whole, Itau's reader with
// Sofisa's occurrence table, and both tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoSofisaItau.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_sofisa_itau {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// Itau's nosso-número digit apart from the layout: modulo 10, weights 2, 1, 2... from the right,
// a product above 9 counting as the sum of its digits, 10 giving 0.
int DigitoItau(std::u16string_view documento) {
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    const int produto = (documento[i] - u'0') * peso;
    soma += produto / 10 + produto % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

constexpr const char16_t* kChave1 = u"35240311222333000181550010000001231000001234";
constexpr const char16_t* kChave2 = u"35240311222333000181550010000009991000009999";

class ExportsSofisaItau : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsSofisaItau() {
    Boleto().Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoSofisaItau);
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    beneficiario.CodigoCedente = "";
    beneficiario.CodigoTransmissao = "77770000012345678901";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  ~ExportsSofisaItau() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetConta({});
    c.SetCodigoTransmissao({});
    Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  }
  TZuvoBancoSofisaItau& Sofisa() { return static_cast<TZuvoBancoSofisaItau&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  static void Nota(TZuvoTitulo& t, const char16_t* chave) {
    auto nfe = std::make_unique<TZuvoDadosNFe>();
    nfe->SetChaveNFe(chave);
    t.ListaDadosNFe().Add(std::move(nfe));
  }
};

TEST_F(ExportsSofisaItau, ItauBoletoWithSofisasName) {
  Host::Titulo t;
  t.Carteira = "109";
  t.NossoNumero = "12345678";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  // Agency, account, wallet and nosso número: weighted sum 86, digit 4.
  EXPECT_EQ(DigitoItau(u"1234" u"12345" u"109" u"12345678"), 4);
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"341", 123456, 2024y / April / 10),
            u"109" u"12345678" u"4" u"1234" u"12345" u"6" u"000");
  EXPECT_EQ(d[7], u"1234/12345-6");
  EXPECT_EQ(d[8], u"109/12345678-4");
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagar preferencialmente nas agencias do BANCO SOFISA SA");
}

TEST_F(ExportsSofisaItau, RemittanceWholeFile) {
  Host::Titulo primeiro;
  primeiro.Carteira = "109";
  primeiro.NossoNumero = "12345678";
  ASSERT_EQ(NovoTitulo(primeiro), u"OK");
  Host::Titulo segundo;
  segundo.Carteira = "109";
  segundo.NossoNumero = "42";
  segundo.NumeroDocumento = "DOC-2";
  segundo.EspecieDoc = "DS";
  segundo.Vencimento = "10/04/2024";
  segundo.DataMoraJuros = "11/04/2024";
  segundo.ValorDocumento = 2505000;
  segundo.ValorMoraJuros = 1500;
  segundo.DataProtesto = "15/04/2024";
  segundo.Instrucao1 = "09";
  segundo.PercentualMulta = 25000;
  segundo.DataMulta = "13/04/2024";
  segundo.TipoPessoa = "pJuridica";
  segundo.SacadoNome = "Empresa Pagadora";
  segundo.SacadoCNPJCPF = "11222333000181";
  segundo.Mensagem = "Primeira\r\nSegunda";
  ASSERT_EQ(NovoTitulo(segundo), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  // "Não protestar": the record asks no protest, whatever instructions and protest date the title
  // still carries.
  t2.OcorrenciaOriginal().SetTipo(toRemessaNaoProtestar);
  t2.SetSeuNumero(u"SEU-2");
  // The detail has room for one invoice's key.
  Nota(t2, kChave1);
  ASSERT_EQ(GerarRemessa(3), u"OK");

  const auto l = teste::LinhasCrLf(dir_ / "remessa.txt");
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"77770000012345678901")
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"637").A(80, 94, u"BANCO SOFISA SA")(
                      95, 100, u"150324").Brancos(101, 394)(395, 400, u"000001").Texto());
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 37, u"77770000012345678901")
                      .Brancos(38, 62).Zeros(63, 73)(74, 86, u"0000012345678").Brancos(87, 89)(90, 90, u"0")
                      .Zeros(91, 103)(104, 105, u"00").Brancos(106, 107)(108, 108, u"4")(109, 110, u"01")
                      .A(111, 120, u"NF-1")(121, 126, u"100324")(127, 139, u"0000000010000")(140, 142, u"341")
                      .Zeros(143, 147)(148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000")
                      .Zeros(161, 173)(174, 179, u"050324").Zeros(180, 218)(219, 220, u"01")(
                      221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10")
                      .A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP")
                      .A(352, 381, u"PAGADOR TESTE").Brancos(382, 391)(392, 393, u"00")(394, 394, u"0")(
                      395, 400, u"000002").Zeros(401, 444).Texto());
  EXPECT_EQ(l[2], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 37, u"77770000012345678901")
                      .A(38, 62, u"SEU-2").Zeros(63, 73)(74, 86, u"0000000000042").Brancos(87, 89)(90, 90, u"2")(
                      91, 103, u"0000000025000")(104, 105, u"03").Brancos(106, 107)(108, 108, u"4")(
                      109, 110, u"10").A(111, 120, u"DOC-2")(121, 126, u"100424")(127, 139, u"0000000025050")(
                      140, 142, u"341").Zeros(143, 147)(148, 149, u"12")(150, 150, u"N")(151, 156, u"010324")(
                      157, 160, u"0000")(161, 173, u"0000000000015")(174, 179, u"050324").Zeros(180, 218)(
                      219, 220, u"02")(221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA")
                      .A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100")
                      .A(335, 349, u"SAO PAULO")(350, 351, u"SP").A(352, 381, u"EMPRESA PAGADORA")
                      .Brancos(382, 391)(392, 393, u"00")(394, 394, u"0")(395, 400, u"000003")(401, 444, kChave1)
                      .Texto());
  EXPECT_EQ(l[3], Registro()(1, 2, u"20").A(3, 71, u"PRIMEIRA").A(72, 140, u"SEGUNDA").Brancos(141, 394)(
                      395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());
  // The protest instruction is the record's: the title keeps the host's.
  EXPECT_EQ(t2.Instrucao2(), u"");

  // A second invoice has no room: the title is refused, never written without it.
  fs::remove(dir_ / "remessa.txt");
  Nota(t2, kChave2);
  EXPECT_EQ(GerarRemessa(9),
            u"O BANCO SOFISA SA recebe uma nota fiscal por título no arquivo de remessa, e o título tem 2: o "
            u"registro não tem campo para as outras");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
  t2.ListaDadosNFe().Clear();

  // A key that does not fit is refused, never cut.
  fs::remove(dir_ / "remessa.txt");
  Titulo(0).ListaDadosNFe().Clear();
  Nota(Titulo(0), u"353240311222333000181550010000001231000001234");
  EXPECT_EQ(GerarRemessa(4),
            u"Chave da NF-e: o valor 353240311222333000181550010000001231000001234 não cabe nas posições 401 a 444 "
            u"do registro (44 dígitos)");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

TEST_F(ExportsSofisaItau, OnlyWallet109AndNoCnab240) {
  // A blank wallet is refused when the title is added, as every layout that carries the wallet as
  // a number refuses it.
  Host::Titulo vazia;
  vazia.Carteira = "";
  EXPECT_EQ(NovoTitulo(vazia), u"Carteira (pCarteira) não informada");
  // Another wallet is refused when the title is added too: the barcode and the remittance refuse it.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo t112;
  t112.Carteira = "112";
  EXPECT_EQ(NovoTitulo(t112), u"Carteira (pCarteira) não permitida, aceita por enquanto apenas carteira 109(Código 4).");
  t112.Carteira = "109";
  ASSERT_EQ(NovoTitulo(t112), u"OK");
  // The kinds of document of the Sofisa table; what it lacks (written as stored before) is refused.
  TZuvoTitulo& t = Titulo(0);
  auto linha = [&] {
    TStringList remessa;
    Sofisa().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  };
  for (const auto& [especie, codigo] :
       {std::pair{u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RC", u"05"}, {u"AP", u"08"},
        {u"DS", u"12"}, {u"99", u"99"}, {u"ap", u"08"}, {u"05", u"05"}}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(linha().substr(147, 2), codigo) << ToUtf8(especie);
  }
  for (const char16_t* especie : {u"NS", u"A", u"DMI"}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Erro(linha).starts_with(u"Espécie do documento (pEspecieDoc)")) << ToUtf8(especie);
  }
  t.SetEspecieDoc(u"DM");
  EXPECT_EQ(linha().size(), 444u);

  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(2), u"Não permitido para o layout deste banco.");
  EXPECT_FALSE(fs::exists(dir_ / "remessa.txt"));
}

// A protest instruction goes with its days at 392-393 beside instruction 06; no manual of Sofisa's
// gives the days of one asked without them (Itaú's default is Itaú's records'), so it is refused
// where the title enters, naming the protest date and the columns.
TEST_F(ExportsSofisaItau, ProtestoSemDiasRecusado) {
  Host::Titulo t;
  t.Carteira = "109";
  t.OcorrenciaOriginal = "toRemessaProtestar";
  EXPECT_EQ(NovoTitulo(t), u"A instrução toRemessaProtestar leva ao BANCO SOFISA SA os dias de protesto (posições 392 "
                           u"a 393), e o título não os tem: informe a data de protesto (pDataProtesto) ou os dias de "
                           u"protesto (DiasDeProtesto)");
  t.DataProtesto = "15/03/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  TStringList remessa;
  Sofisa().GerarRegistroTransacao400(Titulo(0), remessa);
  EXPECT_EQ(remessa[0].substr(108, 2) + remessa[0].substr(156, 4) + remessa[0].substr(391, 2), u"09" u"0600" u"05");
}

// --- Return file --------------------------------------------------------------------------------------

std::u16string Cabecalho(const char16_t* banco) {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"1234").Em(31, u"00").Em(33, u"12345").Em(38, u"6")
      .Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco).Em(95, u"200324").Em(109, u"00042").Em(114, u"210324");
}

std::u16string Detalhe(const char16_t* ocorrencia, const char16_t* motivos = u"00000000") {
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(18, u"SOFISA-CODIGO-42").Em(38, u"SEU-42")
      .Em(63, u"00000042").Em(83, u"109").Em(109, ocorrencia).Em(111, u"120424").Em(117, u"DOC-42")
      .Em(147, u"100424").Em(153, u"0000000123456").Em(174, u"01").Em(254, u"0000000122546")
      .Em(325, u"NOME DO PAGADOR").Em(378, motivos);
}

TEST_F(ExportsSofisaItau, ReturnThroughTheExports) {
  // Sofisa's number and Itau's are both the layout's. The code in the details is the file's
  // beneficiary: the host's stays unless the host asked for the file's.
  Boleto().Cedente().SetCodigoCedente(u"CODIGO-DO-HOST");
  for (const char16_t* banco : {u"637", u"341"}) {
    ASSERT_EQ(LerRetorno(Grava("sofisa.ret", {Cabecalho(banco), Detalhe(u"06"), Detalhe(u"03", u"03040000"),
                                              Detalhe(u"40"), Detalhe(u"77")})),
              u"OK|4");
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoSofisaItau);
    EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"CODIGO-DO-HOST");
    const auto pago = Dados(0);
    ASSERT_EQ(pago.size(), 18u);
    EXPECT_EQ(pago[1], u"00000042");
    EXPECT_EQ(pago[3], u"1234,56");
    EXPECT_EQ(pago[4], u"1225,46");
    EXPECT_EQ(pago[10], u"toRetornoLiquidado");
    EXPECT_EQ(pago[11], u"06-Liquidação Normal");
    EXPECT_EQ(Titulo(0).SeuNumero(), A(u"SEU-42", 25));
    // Itau's reasons at 378-385, described by Itau's table.
    EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"03\r\n04\r\n");
    EXPECT_EQ(Dados(1)[11], u"03-Entrada Rejeitada");
    // Sofisa's code 40 is Itau's 28, described by Sofisa's own text for 40; the host is told the
    // code sent.
    EXPECT_EQ(Titulo(2).OcorrenciaOriginal().Tipo(), toRetornoTarifaDeRelacaoDasLiquidacoes);
    EXPECT_EQ(Dados(2)[11], u"40-Tarifa de Entrada (debitada na Liquidação)");
    EXPECT_EQ(Dados(2)[12], u"40");
    EXPECT_EQ(Dados(3)[11], u"77-Outras Ocorrências");
  }
  Boleto().SetLeCedenteRetorno(true);
  ASSERT_EQ(LerRetorno(Grava("sofisa.ret", {Cabecalho(u"637"), Detalhe(u"06")})), u"OK|1");
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"SOFISA-CODIGO-42");
  Boleto().SetLeCedenteRetorno(false);
  // Another bank's file: the driver refuses it, the reader in its own words; the beneficiary stays.
  Boleto().Cedente().SetCodigoCedente(u"ANTES");
  EXPECT_EQ(LerRetorno(Grava("outro.ret", {Cabecalho(u"033"), Detalhe(u"06")})),
            u"Arquivo de retorno de banco diferente do Cedente");
  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList outro;
  outro.Add(Cabecalho(u"033"));
  outro.Add(Detalhe(u"06"));
  EXPECT_EQ(Erro([&] { Sofisa().LerRetorno400(outro); }), u"outro.retnão é um arquivo de retorno do BANCO SOFISA SA");
  // A file of the header alone reads no title and leaves the code as it was.
  TStringList sozinho;
  sozinho.Add(Cabecalho(u"637"));
  Sofisa().LerRetorno400(sozinho);
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"ANTES");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);
}

TEST_F(ExportsSofisaItau, OccurrenceTablesRowByRow) {
  TZuvoBancoSofisaItau& b = Sofisa();
  const std::pair<int, TZuvoTipoOcorrencia> retorno[] = {
      {1, toRetornoEntradaConfirmadaNaCip},
      {2, toRetornoRegistroConfirmado},
      {3, toRetornoRegistroRecusado},
      {5, toRetornoDadosAlterados},
      {22, toRetornoDadosAlterados},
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
      {40, toRetornoTarifaDeRelacaoDasLiquidacoes},
      {43, toRetornoBaixaPorProtesto},
      {96, toRetornoDebitoMensalTarifasOutrasInstrucoes},
      {97, toRetornoTarifaMensalBaixasCarteira},
      {98, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
      {99, toRetornoDebitoMensalTarifasSustacaoProtestos},
  };
  for (const auto& [codigo, tipo] : retorno) EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), tipo) << codigo;
  for (int codigo : {0, 4, 7, 11, 17, 21, 25, 44, 95}) EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);

  // Descriptions go through Itau's code of the kind.
  const std::pair<TZuvoTipoOcorrencia, const char16_t*> descricoes[] = {
      {toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {toRetornoAlteracaoDadosBaixa, u"05-Campo Livre Alterado"},
      {toRetornoLiquidado, u"06-Liquidação Normal"},
      {toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
      {toRetornoBaixaSimples, u"09-Baixa Automática"},
      {toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido liquidado"},
      {toRetornoAbatimentoConcedido, u"12-Confirma Abatimento"},
      {toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {toRetornoBaixaRejeitada, u"15-Baixa Rejeitada"},
      {toRetornoInstrucaoRejeitada, u"16-Instrução Rejeitada"},
      {toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma Recebimento de Ordem de Protesto"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma Recebimento de Ordem de Sustação"},
      {toRetornoEncaminhadoACartorio, u"23-Título enviado para cartório"},
      {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24-Confirma recebimento de ordem de não protestar"},
      {toRetornoTarifaDeRelacaoDasLiquidacoes, u"28-Débito de Tarifas/Custas – Correspondentes"},
      {toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, u"40-Tarifa de Entrada (debitada na Liquidação)"},
      {toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, u"43-Baixado por ter sido protestado"},
      // Itau's codes 30 and 32 have no Sofisa text.
      {toRetornoDebitoTarifas, u""},
      {toRetornoBaixaPorProtesto, u""},
  };
  for (const auto& [tipo, texto] : descricoes) EXPECT_EQ(b.TipoOcorrenciaToDescricao(tipo), texto) << ToUtf8(EnumName(tipo));
  // A code the title keeps, its kind answering another, by its own words.
  EXPECT_EQ(b.DescricaoDoCodigo(1), u"01-Confirma Entrada Título na CIP");
  EXPECT_EQ(b.DescricaoDoCodigo(22), u"22-Seu número alterado");
  EXPECT_EQ(b.DescricaoDoCodigo(96), u"96-Tarifa Sobre Instruções – Mês anterior");

  // A CNAB 240 return read here is Itau's, bank 341: Itau's codes and words.
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(b.CodOcorrenciaToTipo(1), toRetornoOutrasOcorrencias);
  EXPECT_EQ(b.CodOcorrenciaToTipo(24), toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente);
  EXPECT_EQ(b.CodOcorrenciaToTipo(94), toRetornoConfirmaRecebimentoInstrucaoNaoNegativar);
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente),
            u"24-Instrução de Protesto Sustada");
  EXPECT_EQ(b.DescricaoDoCodigo(96), u"");
}

}  // namespace
}  // namespace tavro::teste_sofisa_itau
