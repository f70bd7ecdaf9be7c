// HSBC code tables compared row by row with the bank's tables typed here: return occurrences
// with their descriptions, remittance instructions and the reason table of the Bradesco family
// that HSBC carries (and Banco do Nordeste with it).

#include <map>
#include <set>
#include <vector>

#include "banks/MotivosFamiliaBradesco.h"
#include "banks/hsbc_cenario.h"
#include "util/numbers.h"

namespace tavro::teste_hsbc {
namespace {

using enum TZuvoTipoOcorrencia;

using HSBCTabelas = CenarioHSBC;

TEST_F(HSBCTabelas, OcorrenciasDeRetorno) {
  struct Ocorrencia {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
    int volta = 0;  // the code the kind answers when it is not the row's own
  } linhas[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      {6, toRetornoLiquidado, u"06-Liquidação normal"},
      {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
      {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"},
      {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos pendentes"},
      {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
      {16, toRetornoLiquidado, u"06-Liquidação normal", 6},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
      {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
      // Each of these two codes keeps its own event (see the closing note of the layout).
      {22, toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"},
      {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
      {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
      {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"},
      {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
      {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
      {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Sacado"},
      {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
      {31, toRetornoLiquidadoPorConta, u"31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
      {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
      {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
      {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
      {38, toRetornoLiquidadoSemRegistro, u"38-Liquidação de título não registrado - em dinheiro"},
      {99, toRetornoRegistroRecusado, u"03-Entrada Rejeitada", 3},
  };
  std::set<int> conhecidos;
  for (const Ocorrencia& o : linhas) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(o.codigo), o.tipo) << o.codigo;
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(o.tipo), IntToStrZero(o.volta ? o.volta : o.codigo, 2)) << o.codigo;
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(o.tipo), o.descricao) << o.codigo;
    conhecidos.insert(o.codigo);
  }
  for (int codigo = 0; codigo <= 120; ++codigo) {
    if (!conhecidos.contains(codigo)) {
      EXPECT_EQ(Banco().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
    }
  }

  // A kind no code reads answers its own code and text; every other kind answers 02.
  EXPECT_EQ(Banco().TipoOcorrenciaToCod(toRetornoTituloPagoEmCheque), u"16");
  EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(toRetornoTituloPagoEmCheque), u"16-Titulo Pago em Cheque - Vinculado");
  for (TZuvoTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRetornoBaixaSimples, toRemessaBaixar}) {
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo), u"02");
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(tipo), u"02-Entrada Confirmada");
  }
}

TEST_F(HSBCTabelas, InstrucoesDeRemessa) {
  const std::map<int, TZuvoTipoOcorrencia> linhas = {
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},
      {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {19, toRemessaCancelarInstrucaoProtesto},
      {31, toRemessaOutrasOcorrencias},
  };
  for (int codigo = 0; codigo <= 99; ++codigo) {
    const auto linha = linhas.find(codigo);
    const TZuvoTipoOcorrencia tipo = linha == linhas.end() ? toRemessaRegistrar : linha->second;
    EXPECT_EQ(Banco().CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
    if (linha != linhas.end()) {
      EXPECT_EQ(TZuvoBancoHSBC::CodigoRemessaDoTipo(tipo), IntToStrZero(codigo, 2)) << codigo;
    }
  }
  for (TZuvoTipoOcorrencia tipo : {toRemessaRegistrar, toRemessaConcederDesconto, toRetornoLiquidado})
    EXPECT_EQ(TZuvoBancoHSBC::CodigoRemessaDoTipo(tipo), u"01");
}

// The reason table: every kind with exactly its codes, the texts the bank's table quotes, and the
// fallback for every other code and kind.
TEST_F(HSBCTabelas, MotivosDaFamiliaBradesco) {
  std::vector<int> tarifas = {2, 3, 4, 5, 6, 8};
  for (int c = 12; c <= 107; ++c) tarifas.push_back(c);
  tarifas.push_back(110);
  const std::map<TZuvoTipoOcorrencia, std::vector<int>> codigos = {
      {toRetornoAlteracaoOutrosDadosRejeitada, {1,  4,  5,  8,  15, 16, 17, 18, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                                                34, 38, 39, 40, 42, 46, 48, 53, 54, 57, 58, 60, 79, 80, 85, 88, 91}},
      {toRetornoBaixadoInstAgencia, {0, 14, 15, 16, 20}},
      {toRetornoBaixadoViaArquivo, {0, 10}},
      {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
      {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
                                  33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86, 94}},
      {toRetornoDebitoTarifas, tarifas},
      {toRetornoDesagendamentoDebitoAutomatico, {81, 82, 83, 84}},
      {toRetornoEntradaRejeitaCEPIrregular, {48}},
      {toRetornoLiquidado, {0, 15, 42}},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, {0, 15}},
      {toRetornoLiquidadoEmCartorio, {0, 15}},
      {toRetornoOcorrenciasDoSacado, {78, 116}},
      {toRetornoRegistroConfirmado, {0,  1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48,
                                     50, 53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 86, 89, 90}},
      {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 13, 16, 18, 20, 21, 22, 24, 28, 38,
                                   44, 45, 46, 47, 48, 50, 63, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75}},
  };
  size_t linhas = 0;
  for (const auto& [tipo, lista] : codigos) {
    const std::set<int> proprios(lista.begin(), lista.end());
    linhas += proprios.size();
    for (int codigo = 0; codigo <= 120; ++codigo) {
      const std::u16string texto = Banco().CodMotivoRejeicaoToDescricao(tipo, codigo);
      EXPECT_EQ(texto == MotivoSemTexto(codigo), !proprios.contains(codigo)) << static_cast<int>(tipo) << " " << codigo;
    }
  }
  EXPECT_EQ(linhas, 267u);
  EXPECT_EQ(MotivosFamiliaBradesco().size(), 267u);

  struct Texto {
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  } textos[] = {
      {toRetornoBaixadoInstAgencia, 0, u"00-Baixado conforme instrucoes na agencia"},
      {toRetornoBaixadoInstAgencia, 14, u"14-Titulo protestado"},
      {toRetornoBaixadoInstAgencia, 15, u"15-Titulo excluido"},
      {toRetornoBaixadoInstAgencia, 16, u"16-Titulo baixado pelo banco por decurso de prazo"},
      {toRetornoBaixadoInstAgencia, 20, u"20-Titulo baixado e transferido para desconto"},
      {toRetornoBaixadoViaArquivo, 0, u"00-Ocorrencia aceita"},
      {toRetornoBaixadoViaArquivo, 10, u"10=Baixa comandada pelo cliente"},
      {toRetornoBaixaRejeitada, 4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
      {toRetornoBaixaRejeitada, 7, u"07-Agencia\\Conta\\Digito invalidos"},
      {toRetornoBaixaRejeitada, 8, u"08-Nosso numero invalido"},
      {toRetornoBaixaRejeitada, 10, u"10-Carteira invalida"},
      {toRetornoBaixaRejeitada, 15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
      {toRetornoBaixaRejeitada, 40, u"40-Titulo com ordem de protesto emitido"},
      {toRetornoBaixaRejeitada, 42, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
      {toRetornoBaixaRejeitada, 60, u"60-Movimento para titulo nao cadastrado"},
      {toRetornoBaixaRejeitada, 77, u"70-Transferencia para desconto nao permitido para a carteira"},
      {toRetornoBaixaRejeitada, 85, u"85-Titulo com pagamento vinculado"},
      {toRetornoDesagendamentoDebitoAutomatico, 81, u"81-Tentativas esgotadas, baixado"},
      {toRetornoDesagendamentoDebitoAutomatico, 82, u"82-Tentativas esgotadas, pendente"},
      {toRetornoDesagendamentoDebitoAutomatico, 83, u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
      {toRetornoDesagendamentoDebitoAutomatico, 84, u"84-Cancelado pelo sacado e baixado, conforme negociação"},
      {toRetornoEntradaRejeitaCEPIrregular, 48, u"48-CEP invalido"},
      {toRetornoLiquidado, 0, u"00-Titulo pago com dinheiro"},
      {toRetornoLiquidado, 15, u"15-Titulo pago com cheque"},
      {toRetornoLiquidado, 42, u"42-Rateio nao efetuado"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00-Pago com dinheiro"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15-Pago com cheque"},
      {toRetornoLiquidadoEmCartorio, 0, u"00-Pago com dinheiro"},
      {toRetornoLiquidadoEmCartorio, 15, u"15-Pago com cheque"},
      {toRetornoOcorrenciasDoSacado, 78, u"78-Sacado alega que faturamento e indevido"},
      {toRetornoOcorrenciasDoSacado, 116, u"116-Sacado aceita/reconhece o faturamento"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01-Código do Banco inválido"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 8, u"08-Nosso número inválido"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 91, u"91-E-mail sacado não recebido"},
      {toRetornoComandoRecusado, 2, u"02-Código do registro detalhe inválido"},
      {toRetornoComandoRecusado, 28, u"28-Código de desconto via Telebradesco inválido"},
      {toRetornoComandoRecusado, 94, u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {toRetornoDebitoTarifas, 2, u"02-Tarifa de permanência título cadastrado"},
      {toRetornoDebitoTarifas, 8, u"08-Custas de protesto"},
      {toRetornoDebitoTarifas, 13, u"13-Tarifa titulo pago no Bradesco"},
      {toRetornoDebitoTarifas, 110, u"110-Tarifa reg/pagto Bradesco Expresso"},
      {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
      {toRetornoRegistroConfirmado, 4, u"04-Cod. movimentacao nao permitido p/ a carteira"},
      {toRetornoRegistroConfirmado, 67, u"67-Débito automático agendado"},
      {toRetornoRegistroRecusado, 2, u"02-Codigo do registro detalhe invalido"},
      {toRetornoRegistroRecusado, 7, u"Agencia\\Conta\\Digito invalido"},
      {toRetornoRegistroRecusado, 9, u"Nosso numero duplicado"},
      {toRetornoRegistroRecusado, 74, u"Debito nao agendado - Conforme seu pedido titulo nao registrado"},
      {toRetornoRegistroRecusado, 75, u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
  };
  for (const Texto& t : textos)
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(t.tipo, t.codigo), t.texto) << static_cast<int>(t.tipo) << " " << t.codigo;

  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 7), u"07 - Outros Motivos");
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 123), u"12 - Outros Motivos");
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 116), u"11 - Outros Motivos");
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 0), u"00 - Outros Motivos");

  // Banco do Nordeste answers the same table.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoNordeste);
  for (const MotivoTipo& m : MotivosFamiliaBradesco())
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 7), u"07 - Outros Motivos");
}

}  // namespace
}  // namespace tavro::teste_hsbc
