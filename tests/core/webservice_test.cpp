// Web-service settings: the text conversions banks' services use, the settings' own rules, and
// sending, which no bank's sender backs here.
#include <gtest/gtest.h>

#include <string>

#include "core/boleto.h"
#include "core/boletoconversao.h"
#include "core/remessa_apoio.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

TEST(BoletoConversao, TextsAndValuesBothWays) {
  bool achou = false;
  struct Operacao {
    const char16_t* texto;
    TOperacao valor;
  } operacoes[] = {{u"INCLUI_BOLETO", TOperacao::tpInclui},     {u"ALTERA_BOLETO", TOperacao::tpAltera},
                   {u"BAIXA_BOLETO", TOperacao::tpBaixa},       {u"CONSULTA_BOLETO", TOperacao::tpConsulta},
                   {u"GERA_TICKET", TOperacao::tpTicket}};
  for (const Operacao& o : operacoes) {
    EXPECT_EQ(StrToTipoOperacao(LowerCase(o.texto), achou), o.valor);
    EXPECT_TRUE(achou);
    EXPECT_EQ(TipoOperacaoToStr(o.valor), o.texto);
  }
  EXPECT_EQ(TipoOperacaoToStr(TOperacao::tpPIXCriar), u"");

  struct Juros {
    const char16_t* texto;
    TZuvoCodigoJuros valor;
  } juros[] = {{u"VALOR_POR_DIA", TZuvoCodigoJuros::cjValorDia}, {u"TAXA_MENSAL", TZuvoCodigoJuros::cjTaxaMensal},
               {u"ISENTO", TZuvoCodigoJuros::cjIsento},          {u"VALOR_MENSAL", TZuvoCodigoJuros::cjValorMensal},
               {u"TAXA_DIARIA", TZuvoCodigoJuros::cjTaxaDiaria}};
  for (const Juros& j : juros) {
    EXPECT_EQ(StrToTipoJuros(j.texto, achou), j.valor);
    EXPECT_TRUE(achou);
    EXPECT_EQ(TipoJurosToStr(j.valor), j.texto);
  }
  EXPECT_EQ(StrToTipoJuros(u"taxa_mensal", achou), TZuvoCodigoJuros::cjTaxaMensal);
  EXPECT_TRUE(achou);
  EXPECT_EQ(StrToTipoJuros(u"JUROS", achou), TZuvoCodigoJuros::cjValorDia);
  EXPECT_FALSE(achou);

  struct Negativacao {
    const char16_t* texto;
    TZuvoCodigoNegativacao valor;
  } negativacoes[] = {{u"NENHUM", TZuvoCodigoNegativacao::cnNenhum},
                      {u"PROTESTAR", TZuvoCodigoNegativacao::cnProtestarCorrido},
                      {u"PROTESTAR_UTEIS", TZuvoCodigoNegativacao::cnProtestarUteis},
                      {u"DEVOLVER", TZuvoCodigoNegativacao::cnNaoProtestar},
                      {u"NEGATIVAR", TZuvoCodigoNegativacao::cnNegativar},
                      {u"NAO_NEGATIVAR", TZuvoCodigoNegativacao::cnNaoNegativar}};
  for (const Negativacao& n : negativacoes) {
    EXPECT_EQ(StrToTipoNegativacao(n.texto, achou), n.valor);
    EXPECT_TRUE(achou);
  }
  EXPECT_EQ(StrToTipoNegativacao(u"CANCELAR", achou), TZuvoCodigoNegativacao::cnNenhum);
  EXPECT_FALSE(achou);

  struct Pagamento {
    const char16_t* texto;
    TTipo_Pagamento valor;
  } pagamentos[] = {
      {u"ACEITA_QUALQUER_VALOR", TTipo_Pagamento::tpAceita_Qualquer_Valor},
      {u"ACEITA_VALORES_ENTRE_MINIMO_MAXIMO", TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo},
      {u"NAO_ACEITA_VALOR_DIVERGENTE", TTipo_Pagamento::tpNao_Aceita_Valor_Divergente},
      {u"SOMENTE_VALOR_MINIMO", TTipo_Pagamento::tpSomente_Valor_Minimo}};
  for (const Pagamento& p : pagamentos) {
    EXPECT_EQ(StrToTipoPagamento(p.texto, achou), p.valor);
    EXPECT_TRUE(achou);
    EXPECT_EQ(TipoPagamentoToStr(p.valor), p.texto);
  }

  EXPECT_EQ(StrToAceite(u"s", achou), TZuvoAceiteTitulo::atSim);
  EXPECT_TRUE(achou);
  EXPECT_EQ(StrToAceite(u"N", achou), TZuvoAceiteTitulo::atNao);
  EXPECT_EQ(StrToAceite(u"X", achou), TZuvoAceiteTitulo::atSim);
  EXPECT_FALSE(achou);
  EXPECT_EQ(AceiteToStr(TZuvoAceiteTitulo::atSim), u"S");
  EXPECT_EQ(AceiteToStr(TZuvoAceiteTitulo::atNao), u"N");

  const std::u16string metodos[] = {u"POST", u"GET", u"PATCH", u"PUT", u"DELETE"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(MetodoHTTPToStr(static_cast<TMetodoHTTP>(i)), metodos[i]);
}

TEST(WebService, SettingsKeepTheirRules) {
  TZuvoWebService ws;
  EXPECT_EQ(ws.Ambiente(), TZuvoAmbiente::taHomologacao);
  EXPECT_EQ(ws.Operacao(), TOperacao::tpInclui);
  EXPECT_EQ(ws.VersaoDF(), u"1.2");
  ws.SetArquivoCRT(u"cert.crt");
  ws.SetArquivoKEY(u"chave.key");
  ws.SetCertificado("-----BEGIN CERTIFICATE-----");
  EXPECT_EQ(ws.ArquivoCRT(), u"");
  EXPECT_EQ(ws.ArquivoKEY(), u"chave.key");
  ws.SetChavePrivada("-----BEGIN PRIVATE KEY-----");
  EXPECT_EQ(ws.ArquivoKEY(), u"");
  EXPECT_EQ(ws.Certificado(), "-----BEGIN CERTIFICATE-----");

  TZuvoBoletoWSFiltroConsulta& f = ws.Filtro();
  f.SetContaCaucao(1);
  f.SetCnpjCpfPagador(u"123");
  f.SetIndicadorSituacaoBoleto(TZuvoIndicadorSituacaoBoleto::isbBaixado);
  f.SetCodigoEstadoTituloCobranca(6);
  f.SetBoletoVencido(TZuvoIndicadorBoletoVencido::ibvSim);
  f.SetIndiceContinuidade(300);
  f.SetModalidadeCobranca(4);
  f.SetCarteira(17);
  f.SetCarteiraVariacao(19);
  f.DataVencimento().SetDataInicio(45000);
  f.DataRegistro().SetDataFinal(45001);
  f.DataMovimento().SetDataInicio(45002);
  f.Clear();
  EXPECT_EQ(f.ContaCaucao(), 0);
  EXPECT_EQ(f.CnpjCpfPagador(), u"");
  EXPECT_EQ(f.IndicadorSituacaoBoleto(), TZuvoIndicadorSituacaoBoleto::isbNenhum);
  EXPECT_EQ(f.CodigoEstadoTituloCobranca(), 0);
  EXPECT_EQ(f.BoletoVencido(), TZuvoIndicadorBoletoVencido::ibvNenhum);
  EXPECT_EQ(f.IndiceContinuidade(), 0);
  EXPECT_EQ(f.ModalidadeCobranca(), 0);
  EXPECT_EQ(f.Carteira(), 0);
  EXPECT_EQ(f.CarteiraVariacao(), 19);
  EXPECT_EQ(f.DataVencimento().DataInicio(), 0);
  EXPECT_EQ(f.DataRegistro().DataFinal(), 0);
  EXPECT_EQ(f.DataMovimento().DataInicio(), 0);

  TZuvoArquivos origem, destino;
  origem.SetLogRegistro(true);
  origem.SetPathGravarRegistro(u"/tmp/log");
  origem.SetOnGravarLog([](const std::u16string&) {});
  destino.Assign(origem);
  EXPECT_TRUE(destino.LogRegistro());
  EXPECT_EQ(destino.PathGravarRegistro(), u"/tmp/log");
  EXPECT_FALSE(destino.OnGravarLog());
}

TEST(WebService, SendingNeedsTitlesOrAQueryAndHasNoSender) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoCedente& c = boleto.Cedente();
  c.SetNome(u"Empresa");
  c.SetAgencia(u"1234");
  c.SetAgenciaDigito(u"5");
  c.SetConta(u"12345");
  c.SetContaDigito(u"6");
  boleto.CriarRetornoWebNaLista();
  EXPECT_EQ(MensagemDe([&] { boleto.EnviarBoleto(); }), u"Lista de Boletos está vazia");
  EXPECT_EQ(boleto.ListaConsultaRetornoWeb().Count(), 1);

  boleto.Configuracoes().WebService().SetOperacao(TOperacao::tpConsulta);
  EXPECT_EQ(MensagemDe([&] { boleto.Enviar(); }), u"Erro: Método Enviar não implementado no ZuvoBoleto!");
  EXPECT_EQ(boleto.ListaConsultaRetornoWeb().Count(), 0);

  // Required beneficiary data are checked before anything is sent.
  boleto.Configuracoes().WebService().SetOperacao(TOperacao::tpInclui);
  boleto.CriarTituloNaLista();
  c.SetNome(u"");
  EXPECT_EQ(MensagemDe([&] { boleto.Enviar(); }), u"Nome do cedente (pNome) não informado");

  boleto.CriarTituloNaLista();
  EXPECT_EQ(boleto.TotalListaRetornoWeb(), 2);
  boleto.ListadeBoletos()[1].RetornoWeb().DadosRet.Setemv(u"EMV");
  EXPECT_EQ(boleto.GetListaRetornoWeb(1).DadosRet.emv(), u"EMV");
}

}  // namespace
