// Itau code tables compared row by row with the bank's tables: return occurrences of both
// families, their descriptions, reasons, remittance codes, settlement channels and document kinds.

#include <set>

#include "banks/itau_ambiente.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"

namespace tavro::teste_itau {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

enum Familia { kAmbas, k400, k240 };

struct OcorrenciaLinha {
  int codigo;
  Familia familia;
  TZuvoTipoOcorrencia tipo;
  const char16_t* descricao;
};

const OcorrenciaLinha kOcorrencias[] = {
    {2, kAmbas, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, kAmbas, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, kAmbas, toRetornoAlteracaoDadosNovaEntrada,
      u"04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, kAmbas, toRetornoAlteracaoDadosBaixa, u"05-Alteração de Dados - Baixa"},
    {6, kAmbas, toRetornoLiquidado, u"06-Liquidação Normal"},
    {7, k400, toRetornoLiquidadoParcialmente, u"07-Liquidação Parcial – Cobrança Inteligente"},
    {8, kAmbas, toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
    {9, kAmbas, toRetornoBaixaSimples, u"09-Baixa Simples"},
    {10, kAmbas, toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido Liquidado"},
    {11, kAmbas, toRetornoTituloEmSer, u"11-Em Ser"},
    {12, kAmbas, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, kAmbas, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, kAmbas, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, kAmbas, toRetornoBaixaRejeitada, u"15-Baixas Rejeitadas"},
    {16, kAmbas, toRetornoInstrucaoRejeitada, u"16-Instruções Rejeitadas"},
    {17, kAmbas, toRetornoAlteracaoDadosRejeitados, u"17-Alteração/Exclusão de Dados Rejeitados"},
    {18, kAmbas, toRetornoCobrancaContratual, u"18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, kAmbas, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma Recebimento de Instrução de Protesto"},
    {20, kAmbas, toRetornoRecebimentoInstrucaoSustarProtesto,
      u"20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, kAmbas, toRetornoRecebimentoInstrucaoNaoProtestar, u"21-Confirma Recebimento de Instrução de não Protestar"},
    {23, kAmbas, toRetornoEncaminhadoACartorio, u"23-Título Enviado A Cartório/Tarifa"},
    {24, kAmbas, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
      u"24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, kAmbas, toRetornoAlegacaoDoSacado, u"25-Alegações do Pagador"},
    {26, kAmbas, toRetornoTarifaAvisoCobranca, u"26-Tarifa de Aviso de Cobrança"},
    {27, kAmbas, toRetornoTarifaExtratoPosicao, u"27-Tarifa de Extrato Posição"},
    {28, kAmbas, toRetornoTarifaDeRelacaoDasLiquidacoes, u"28-Tarifa de Relação das Liquidações"},
    {29, kAmbas, toRetornoTarifaDeManutencaoDeTitulosVencidos, u"29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, kAmbas, toRetornoDebitoTarifas, u"30-Débito Mensal de Tarifas"},
    {32, kAmbas, toRetornoBaixaPorProtesto, u"32-Baixa por ter sido Protestado"},
    {33, kAmbas, toRetornoCustasProtesto, u"33-Custas de Protesto"},
    {34, kAmbas, toRetornoCustasSustacao, u"34-Custas de Sustação"},
    {35, kAmbas, toRetornoCustasCartorioDistribuidor, u"35-Custas de Cartório Distribuidor"},
    {36, kAmbas, toRetornoCustasEdital, u"36-Custas de Edital"},
    {37, kAmbas, toRetornoTarifaEmissaoBoletoEnvioDuplicata,
      u"37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, kAmbas, toRetornoTarifaInstrucao, u"38-Tarifa de Instrução"},
    {39, kAmbas, toRetornoTarifaOcorrencias, u"39-Tarifa de Ocorrências"},
    {40, kAmbas, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata,
      u"40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, kAmbas, toRetornoDebitoMensalTarifasExtradoPosicao, u"41-Débito Mensal de Tarifas - Extrato de Posição"},
    {42, kAmbas, toRetornoDebitoMensalTarifasOutrasInstrucoes, u"42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, kAmbas, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos,
      u"43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, kAmbas, toRetornoDebitoMensalTarifasOutrasOcorrencias, u"44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, kAmbas, toRetornoDebitoMensalTarifasProtestos, u"45-Débito Mensal de Tarifas - Protesto"},
    {46, kAmbas, toRetornoDebitoMensalTarifasSustacaoProtestos,
      u"46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, kAmbas, toRetornoBaixaTransferenciaParaDesconto, u"47-Baixa com Transferência para Desconto"},
    {48, kAmbas, toRetornoCustasSustacaoJudicial, u"48-Custas de Sustação Judicial"},
    {51, kAmbas, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
      u"51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, kAmbas, toRetornoTarifaMensalBaixasCarteira, u"52-Tarifa Mensal Baixas na Carteira"},
    {53, kAmbas, toRetornoTarifaMensalBaixasBancosCorrespCarteira,
      u"53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, kAmbas, toRetornoTarifaMensalLiquidacoesCarteira, u"54-Tarifa Mensal de Liquidações na Carteira"},
    {55, kAmbas, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira,
      u"55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, kAmbas, toRetornoCustasIrregularidade, u"56-Custas de Irregularidade"},
    {57, kAmbas, toRetornoInstrucaoCancelada, u"57-Instrução Cancelada"},
    {59, k400, toRetornoBaixaCreditoCCAtravesSispag, u"59-Baixa Por Crédito em C/C Através do Sispag"},
    {60, kAmbas, toRetornoEntradaRejeitadaCarne, u"60-Entrada Rejeitada Carnê"},
    {61, kAmbas, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos,
      u"61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {62, kAmbas, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos,
      u"62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {63, kAmbas, toRetornoTituloSustadoJudicialmente, u"63-Título Sustado Judicialmente"},
    {64, k400, toRetornoEntradaConfirmadaRateioCredito, u"64-Entrada Confirmada com Rateio de Crédito"},
    {65, k400, toRetornoChequePendenteCompensacao, u"65-Pagamento com Cheque – Aguardando Compensação"},
    {69, k400, toRetornoChequeDevolvido, u"69-Cheque Devolvido"},
    {71, k400, toRetornoEntradaRegistradaAguardandoAvaliacao, u"71-Entrada Registrada Aguardando Avaliação"},
    {72, k400, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp,
      u"72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {73, k400, toRetornoConfirmacaoEntradaCobrancaSimples,
      u"73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {74, kAmbas, toRetornoInstrucaoNegativacaoExpressaRejeitada, u"74-Instrução de Negativação Expressa Rejeitada"},
    {75, kAmbas, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa,
      u"75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    {76, k400, toRetornoChequeCompensado, u"76-Cheque Compensado"},
    {77, kAmbas, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa,
      u"77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, kAmbas, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa,
      u"78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, kAmbas, toRetornoNegativacaoExpressaInformacional, u"79-Negativação Expressa Informacional"},
    {80, kAmbas, toRetornoConfEntradaNegativacaoExpressaTarifa,
      u"80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, kAmbas, toRetornoConfCancelamentoNegativacaoExpressaTarifa,
      u"82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {83, kAmbas, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa,
      u"83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {85, kAmbas, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica,
      u"85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, kAmbas, toRetornoTarifaEmailCobrancaAtivaEletronica, u"86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, kAmbas, toRetornoTarifaSMSCobrancaAtivaEletronica, u"87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, kAmbas, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
      u"88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, kAmbas, toRetornoTarifaMensalEmailCobrancaAtivaEletronica,
      u"89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, kAmbas, toRetornoTarifaMensalSMSCobrancaAtivaEletronica, u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, kAmbas, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa,
      u"91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {92, kAmbas, toRetornoTarifaMensalCancelamentoNegativacaoExpressa,
      u"92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, kAmbas, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao,
      u"93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
    {94, k240, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar,
      u"94-Confirma Recebimento de Instrução de não Negativar"},
};

using ItauTabelas = AmbienteItau;

// Code to kind, kind back to code and kind to description, in each family; a code of the other
// family's rows, or of no row at all, is another occurrence.
TEST_F(ItauTabelas, OcorrenciasDeRetornoLinhaALinha) {
  for (TZuvoLayoutRemessa layout : {c240, c400}) {
    boleto.SetLayoutRemessa(layout);
    std::set<int> conhecidos;
    for (const OcorrenciaLinha& l : kOcorrencias) {
      const bool nesta = l.familia == kAmbas || (l.familia == k400) == (layout == c400);
      if (!nesta) continue;
      conhecidos.insert(l.codigo);
      EXPECT_EQ(Itau().CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
      EXPECT_EQ(Itau().TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2)) << l.codigo;
      EXPECT_EQ(Itau().TipoOcorrenciaToDescricao(l.tipo), l.descricao) << l.codigo;
    }
    for (int codigo = 0; codigo <= 100; ++codigo)
      if (!conhecidos.count(codigo)) {
        EXPECT_EQ(Itau().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
      }
  }
}

// A kind without a row answers 02, and the description of 02.
TEST_F(ItauTabelas, TipoSemLinha) {
  for (TZuvoLayoutRemessa layout : {c240, c400}) {
    boleto.SetLayoutRemessa(layout);
    EXPECT_EQ(Itau().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(Itau().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  }
  boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(Itau().TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), u"02");
  boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(Itau().TipoOcorrenciaToCod(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar), u"02");
}

struct GrupoMotivos {
  TZuvoTipoOcorrencia tipo;
  std::set<int> codigos;
};

const GrupoMotivos kGrupos[] = {
    {toRetornoAlegacaoDoSacado, {1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412, 1420, 1438,
      1446, 1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727, 1735, 1750, 1768, 1776, 1784, 1792, 1800, 1818, 1826,
      1834, 1842}},
    {toRetornoAlteracaoDadosRejeitados, {2, 4, 5, 6, 8, 9, 11, 12, 13, 16, 20, 21, 23, 41, 42, 43, 53, 54, 55, 56,
      57, 60, 61, 66, 67, 72, 73, 74, 75, 76, 81, 87}},
    {toRetornoBaixaRejeitada, {1, 4, 5, 6, 7, 8, 10, 11}},
    {toRetornoChequeDevolvido, {11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31, 32, 33, 34, 35, 36, 40, 41,
      42, 43, 44, 45, 48, 49}},
    {toRetornoCobrancaContratual, {16, 40, 41, 42}},
    {toRetornoEntradaRejeitadaCarne, {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 21, 22, 26, 27, 29, 30, 31,
      35, 36, 37, 42, 52, 53, 54, 55, 56, 57, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 78, 80, 81, 82, 83, 84,
      85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
    {toRetornoRegistroRecusado, {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 21, 22, 26, 27, 29, 30, 31, 35,
      36, 37, 42, 52, 53, 54, 55, 56, 57, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 78, 80, 81, 82, 83, 84, 85,
      86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99}},
    {toRetornoInstrucaoCancelada, {1156, 2261}},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, {6007, 6015, 6023, 6031, 6163, 6171, 6379}},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, {1610, 3103, 3111, 3129, 3137, 3145, 3152, 3160, 3178,
      3186, 3194, 3202, 3210, 3228, 3236, 3244, 3251, 3269, 3277, 3285, 3293, 3301, 3319, 3327, 3335, 3343, 3350,
      3368, 3376, 3384, 3392, 3400, 3418, 3426, 3434, 3442, 3459, 3467, 3475, 3483, 3491, 3509, 3517, 3525, 3533,
      3541, 3558, 3566, 3574, 3582, 3590, 3608, 3616, 3624, 3632, 3640, 3657, 3665, 3673, 3681, 3699, 3707, 3715,
      3723, 3731, 3749, 3756, 3764, 3772, 3780, 3798, 3806, 3814, 3822, 3830, 3848, 3855, 3863, 3871, 3889, 3897,
      3905, 3913, 3921, 3939, 3947, 3954, 3962, 3970, 3988}},
    {toRetornoInstrucaoRejeitada, {1, 3, 6, 9, 10, 11, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
      32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 45, 47, 48, 49, 50, 51}},
    {toRetornoNegativacaoExpressaInformacional, {6049, 6056, 6064, 6072, 6080, 6098, 6106, 6114, 6122, 6130, 6148,
      6155, 6478, 6486, 6494, 6502, 6510, 6528, 6536, 6544, 6551, 6569, 6577, 6585, 6593, 6601, 6618, 6627, 6635,
      6643}},
    {toRetornoRegistroConfirmado, {1, 2, 3}},
};

// The text of a reason the bank's table does not list: the code in at least two digits.
std::u16string Outros(int codigo) {
  return (codigo < 10 ? u"0" : u"") + IntToStr(codigo) + u" - Outros Motivos";
}

// Every reason code listed for a kind has a text, and no other code of that kind has one.
TEST_F(ItauTabelas, MotivosPorGrupo) {
  for (const GrupoMotivos& g : kGrupos) {
    for (int codigo = 0; codigo <= 9999; ++codigo) {
      const std::u16string texto = Itau().CodMotivoRejeicaoToDescricao(g.tipo, codigo);
      if (g.codigos.count(codigo)) {
        EXPECT_NE(texto, Outros(codigo)) << ToUtf8(EnumName(g.tipo)) << " " << codigo;
      } else {
        EXPECT_EQ(texto, Outros(codigo)) << ToUtf8(EnumName(g.tipo)) << " " << codigo;
      }
    }
  }
}

struct MotivoTexto {
  TZuvoTipoOcorrencia tipo;
  int codigo;
  const char16_t* texto;
};

// The rows the bank's tables quote word for word.
const MotivoTexto kTextos[] = {
    {toRetornoBaixaRejeitada, 1, u"CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {toRetornoBaixaRejeitada, 4, u"NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {toRetornoBaixaRejeitada, 5, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {toRetornoBaixaRejeitada, 6, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {toRetornoBaixaRejeitada, 7, u"COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {toRetornoBaixaRejeitada, 8, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {toRetornoBaixaRejeitada, 10, u"VALOR DO TITULO FAZ PARTE DE GARANTIA DE EMPRESTIMO"},
    {toRetornoBaixaRejeitada, 11, u"PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},
    {toRetornoCobrancaContratual, 16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {toRetornoCobrancaContratual, 40, u"NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {toRetornoCobrancaContratual, 41, u"AUTOMATICAMENTE REJEITADA"},
    {toRetornoCobrancaContratual, 42, u"CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
    {toRetornoInstrucaoCancelada, 1156, u"NÃO PROTESTAR"},
    {toRetornoInstrucaoCancelada, 2261, u"DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
    {toRetornoRegistroConfirmado, 1, u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {toRetornoRegistroConfirmado, 3,
     u"BOLETO NÃO LIQUIDADO NO DESCONTO DE DUPLICATAS E TRANSFERIDO PARA COBRANÇA SIMPLES"},
    {toRetornoAlegacaoDoSacado, 1313, u"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {toRetornoAlegacaoDoSacado, 1339, u"NÃO RECEBEU A MERCADORIA"},
    {toRetornoInstrucaoRejeitada, 1, u"INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {toRetornoInstrucaoRejeitada, 6, u"NOSSO NÚMERO IGUAL A ZEROS"},
    {toRetornoRegistroRecusado, 4, u"ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {toRetornoEntradaRejeitadaCarne, 4, u"ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6007, u"INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
};

TEST_F(ItauTabelas, MotivosCitadosETextoDosOutros) {
  for (const MotivoTexto& m : kTextos)
    EXPECT_EQ(Itau().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;
  // A kind without a group; the code in at least two digits, a longer one in full.
  EXPECT_EQ(Itau().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), u"05 - Outros Motivos");
  EXPECT_EQ(Itau().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 1313), u"1313 - Outros Motivos");
  EXPECT_EQ(Itau().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 2), u"02 - Outros Motivos");
}

// The movement tables of the manuals, kind by kind ("código de ocorrência (arquivo remessa)", note 6
// of the CNAB 400 manual and note 4 of the CNAB 240 one); 0: the family has no code for the kind.
// A code stands for its first kind when read back.
const teste::LinhaInstrucao kRemessa[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaSustarProtestoBaixarTitulo, 2, 2},
    {toRemessaCancelarInstrucaoProtestoBaixa, 2, 2},
    {toRemessaExcluirNegativacaoBaixar, 2, 2},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaProrrogarVencimento, 6, 6},
    {toRemessaAlterarUsoEmpresa, 0, 7},
    {toRemessaAlterarControleParticipante, 0, 7},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaNaoProtestar, 10, 10},
    {toRemessaProtestoFinsFalimentares, 0, 11},
    {toRemessaSustarProtesto, 18, 18},
    {toRemessaCancelarInstrucaoProtesto, 18, 18},
    {toRemessaSustarProtestoManterCarteira, 18, 18},
    {toRemessaAlterarOutrosDados, 31, 31},
    {toRemessaOutrasAlteracoes, 31, 31},
    {toRemessaAlterarValorTitulo, 31, 31},
    {toRemessaAlteracaoValorNominal, 31, 31},
    {toRemessaAlterarDesconto, 31, 31},
    {toRemessaBaixaporPagtoDiretoCedente, 0, 34},
    {toRemessaAlterarVencimentoSustarProtesto, 0, 37},
    {toRemessaAlterarVencSustarProtesto, 0, 37},
    {toRemessaExcluirSacadorAvalista, 41, 0},
    {toRemessaCedenteSolicitaDispensaJuros, 0, 47},
    {toRemessaDispensarJuros, 0, 47},
    {toRemessaAlterarMulta, 49, 49},
    {toRemessaPedidoNegativacao, 66, 66},
    {toRemessaNegativacaoSemProtesto, 66, 66},
    {toRemessaExcluirNegativacaoManterEmCarteira, 68, 68},
    {toRemessaHibrido, 0, 71},
};

// Every kind of the enumeration, in both families, gives the code of its row, or is refused naming
// it and the bank (35, 36, 38, 67 and 69 among them: no kind of the component sends them); every
// code of 0-99 gives the first kind of its row, toRemessaRegistrar without one.
TEST_F(ItauTabelas, CodigosDeRemessaLinhaALinha) { teste::ConfereInstrucoesLinhaALinha(boleto, kRemessa); }

TEST_F(ItauTabelas, CanalDeLiquidacao) {
  const std::pair<const char16_t*, const char16_t*> linhas[] = {
      {u"AA", u"CAIXA ELETRÔNICO BANCO ITAÚ"},
      {u"AC", u"PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
      {u"AO", u"ACERTO ONLINE"},
      {u"BC", u"BANCOS CORRESPONDENTES"},
      {u"BF", u"ITAÚ BANKFONE"},
      {u"BL", u"ITAÚ BANKLINE"},
      {u"B0", u"OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
      {u"B1", u"OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
      {u"B2", u"OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
      {u"B3", u"OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
      {u"B4", u"OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
      {u"B5", u"OUTROS BANCOS – CORRESPONDENTE"},
      {u"B6", u"OUTROS BANCOS – TELEFONE"},
      {u"B7", u"OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
      {u"CC", u"AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
      {u"CI", u"CORRESPONDENTE ITAÚ"},
      {u"CK", u"SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
      {u"CP", u"AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
      {u"DG", u"AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
      {u"LC", u"PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
      {u"EA", u"TERMINAL DE CAIXA"},
      {u"Q0", u"AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
      {u"RA", u"DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
      {u"ST", u"PAGAMENTO VIA SELTEC"},
      // Case and blanks around the code are ignored; an unknown code has no text.
      {u"aa", u"CAIXA ELETRÔNICO BANCO ITAÚ"},
      {u" bl ", u"ITAÚ BANKLINE"},
      {u"ZZ", u""},
      {u"", u""},
  };
  for (const auto& [codigo, texto] : linhas) EXPECT_EQ(Itau().CodigoLiquidacao_Descricao(codigo), texto) << ToUtf8(codigo);
}

TEST_F(ItauTabelas, EspecieDoRetorno) {
  const std::pair<int, const char16_t*> linhas[] = {
      {0, u"99"}, {1, u"DM"},  {2, u"NP"},  {3, u"NS"},  {4, u"ME"},  {5, u"RC"},  {6, u"CT"},  {7, u"CS"},
      {8, u"DS"}, {9, u"LC"}, {13, u"ND"}, {15, u"DD"}, {16, u"EC"}, {17, u"PS"}, {18, u"BDP"}, {99, u"DV"},
      {10, u"DV"}, {-1, u"DV"},
  };
  for (const auto& [codigo, especie] : linhas) EXPECT_EQ(Itau().ConverteEspecieDoc(codigo), especie) << codigo;
}

}  // namespace
}  // namespace tavro::teste_itau
