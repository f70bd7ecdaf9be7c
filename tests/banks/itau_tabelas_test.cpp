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

// The manuals word one code differently in each family: nota 17 of the CNAB 400 manual (2021; 71
// and 76 from the 2016 one) and nota 22 of the CNAB 240 manual. nullptr: the family has no such
// code. 84 and 95 name none of the component's kinds: other occurrences with the bank's words.
struct OcorrenciaLinha {
  // Kept as a number; the two-digit text of a file is made in the test, 2 becoming 02.
  int codigo;
  // The kind leads back to one code except for toRetornoOutrasOcorrencias, which rows 84 and 95
  // share.
  TZuvoTipoOcorrencia tipo;
  // Filled in every row, as no code of the table belongs to CNAB 240 alone. The text includes the
  // code and its hyphen, because the whole string is compared.
  const char16_t* descricao400;
  // nullptr in twelve rows: 7, 59, 64, 65, 69, 71, 72, 73, 76, 81, 84 and 95. Where both families
  // have a text, the differences can be as small as a dash: row 62 has a hyphen in CNAB 400 and an
  // en dash here, and the comparison is exact.
  const char16_t* descricao240;
};

// The rows follow the codes, though no check depends on their order. The gaps count as much as the
// rows: 1, 22, 31, 49, 50, 58, 66 to 68 and 70 are missing, and the test expects the component not
// to know them in either family. A code added to the component therefore needs its row here as
// well, or the second loop of the test below fails.
const OcorrenciaLinha kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado,
     u"02-Entrada Confirmada com Possibilidade de Mensagem",
     u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada", u"03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada,
     u"04-Alteração de Dados - Nova Entrada",
     u"04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, toRetornoAlteracaoDadosBaixa, u"05-Alteração de Dados - Baixa", u"05-Alteração de Dados - Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal", u"06-Liquidação Normal"},
    {7, toRetornoLiquidadoParcialmente, u"07-Liquidação Parcial – Cobrança Inteligente (B2B)", nullptr},
    {8, toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório", u"08-Liquidação em Cartório"},
    {9, toRetornoBaixaSimples, u"09-Baixa Simples", u"09-Baixa Simples"},
    {10, toRetornoBaixaPorTerSidoLiquidado,
     u"10-Baixa por ter sido Liquidado (Envio de Ocorrência 34 na Remessa ou Liquidação de Boleto por Pix)",
     u"10-Baixa por ter sido Liquidado"},
    {11, toRetornoTituloEmSer, u"11-Em Ser (Só no Retorno Mensal)", u"11-Em Ser (Só no Retorno Mensal)"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido", u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado", u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado", u"14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, u"15-Baixas Rejeitadas", u"15-Baixas Rejeitadas"},
    {16, toRetornoInstrucaoRejeitada, u"16-Instruções Rejeitadas", u"16-Instruções Rejeitadas"},
    {17, toRetornoAlteracaoDadosRejeitados,
     u"17-Alteração de Dados Rejeitados",
     u"17-Alteração/Exclusão de Dados Rejeitada"},
    {18, toRetornoCobrancaContratual,
     u"18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes",
     u"18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, toRetornoRecebimentoInstrucaoProtestar,
     u"19-Confirma Recebimento de Instrução de Protesto",
     u"19-Confirmação Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa",
     u"20-Confirmação Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar,
     u"21-Confirma Recebimento de Instrução de não Protestar",
     u"21-Confirmação Recebimento de Instrução de Não Protestar"},
    {23, toRetornoEncaminhadoACartorio,
     u"23-Título Enviado A Cartório/Tarifa",
     u"23-Protesto Enviado a Cartório/Tarifa"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
     u"24-Instrução de Protesto Rejeitada / Sustada / Pendente",
     u"24-Instrução de Protesto Sustada"},
    {25, toRetornoAlegacaoDoSacado, u"25-Alegações do Pagador", u"25-Alegações do Pagador"},
    {26, toRetornoTarifaAvisoCobranca, u"26-Tarifa de Aviso de Cobrança", u"26-Tarifa de Aviso de Cobrança"},
    {27, toRetornoTarifaExtratoPosicao,
     u"27-Tarifa de Extrato Posição (B40X)",
     u"27-Tarifa de Extrato Posição (B40X)"},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes,
     u"28-Tarifa de Relação das Liquidações",
     u"28-Tarifa de Relação das Liquidações"},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos,
     u"29-Tarifa de Manutenção de Títulos Vencidos",
     u"29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, toRetornoDebitoTarifas,
     u"30-Débito Mensal de Tarifas (para Entradas e Baixas)",
     u"30-Débito Mensal de Tarifas (para Entradas e Baixas)"},
    {32, toRetornoBaixaPorProtesto, u"32-Baixa por ter sido Protestado", u"32-Baixa por ter sido Protestado"},
    {33, toRetornoCustasProtesto, u"33-Custas de Protesto", u"33-Custas de Protesto"},
    {34, toRetornoCustasSustacao, u"34-Custas de Sustação", u"34-Custas de Sustação"},
    {35, toRetornoCustasCartorioDistribuidor,
     u"35-Custas de Cartório Distribuidor",
     u"35-Custas de Cartório Distribuidor"},
    {36, toRetornoCustasEdital, u"36-Custas de Edital", u"36-Custas de Edital"},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata,
     u"37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata",
     u"37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, toRetornoTarifaInstrucao, u"38-Tarifa de Instrução", u"38-Tarifa de Instrução"},
    {39, toRetornoTarifaOcorrencias, u"39-Tarifa de Ocorrências", u"39-Tarifa de Ocorrências"},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata,
     u"40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata",
     u"40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao,
     u"41-Débito Mensal de Tarifas – Extrato de Posição (B4EP/B4OX)",
     u"41-Débito Mensal de Tarifas – Extrato de Posição (B4EP/B4OX)"},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes,
     u"42-Débito Mensal de Tarifas - Outras Instruções",
     u"42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos,
     u"43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos",
     u"43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias,
     u"44-Débito Mensal de Tarifas - Outras Ocorrências",
     u"44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, toRetornoDebitoMensalTarifasProtestos,
     u"45-Débito Mensal de Tarifas - Protesto",
     u"45-Débito Mensal de Tarifas - Protesto"},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos,
     u"46-Débito Mensal de Tarifas - Sustação de Protesto",
     u"46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, toRetornoBaixaTransferenciaParaDesconto,
     u"47-Baixa com Transferência para Desconto",
     u"47-Baixa com Transferência para Desconto"},
    {48, toRetornoCustasSustacaoJudicial, u"48-Custas de Sustação Judicial", u"48-Custas de Sustação Judicial"},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
     u"51-Tarifa Mensal Ref a Entradas Bancos Correspondentes na Carteira",
     u"51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, toRetornoTarifaMensalBaixasCarteira,
     u"52-Tarifa Mensal Baixas na Carteira",
     u"52-Tarifa Mensal Baixas na Carteira"},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira,
     u"53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira",
     u"53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, toRetornoTarifaMensalLiquidacoesCarteira,
     u"54-Tarifa Mensal de Liquidações na Carteira",
     u"54-Tarifa Mensal de Liquidações na Carteira"},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira,
     u"55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira",
     u"55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, toRetornoCustasIrregularidade, u"56-Custas de Irregularidade", u"56-Custas de Irregularidade"},
    {57, toRetornoInstrucaoCancelada, u"57-Instrução Cancelada", u"57-Instrução Cancelada"},
    {59, toRetornoBaixaCreditoCCAtravesSispag, u"59-Baixa Por Crédito em C/C Através do Sispag", nullptr},
    {60, toRetornoEntradaRejeitadaCarne, u"60-Entrada Rejeitada Carnê", u"60-Entrada Rejeitada Carnê"},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos,
     u"61-Tarifa Emissão Aviso de Movimentação de Títulos (2154)",
     u"61-Tarifa Emissão Aviso de Movimentação de Títulos (2154)"},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos,
     u"62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos (2154)",
     u"62-Débito Mensal de Tarifa – Aviso de Movimentação de Títulos (2154)"},
    {63, toRetornoTituloSustadoJudicialmente, u"63-Título Sustado Judicialmente", u"63-Título Sustado Judicialmente"},
    {64, toRetornoEntradaConfirmadaRateioCredito, u"64-Entrada Confirmada com Rateio de Crédito", nullptr},
    {65, toRetornoChequePendenteCompensacao, u"65-Pagamento com Cheque – Aguardando Compensação", nullptr},
    {69, toRetornoChequeDevolvido, u"69-Cheque Devolvido", nullptr},
    {71, toRetornoEntradaRegistradaAguardandoAvaliacao, u"71-Entrada Registrada, Aguardando Avaliação", nullptr},
    {72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp,
     u"72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente",
     nullptr},
    {73, toRetornoConfirmacaoEntradaCobrancaSimples,
     u"73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual",
     nullptr},
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada,
     u"74-Instrução de Negativação Expressa Rejeitada",
     u"74-Instrução de Negativação Expressa Rejeitada"},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa,
     u"75-Confirma o Recebimento de Instrução de Entrada em Negativação Expressa",
     u"75-Confirma o Recebimento de Instrução de Entrada em Negativação Expressa"},
    {76, toRetornoChequeCompensado, u"76-Cheque Compensado", nullptr},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa,
     u"77-Confirma o Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa",
     u"77-Confirma o Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa,
     u"78-Confirma o Recebimento de Instrução de Cancelamento de Negativação Expressa",
     u"78-Confirma o Recebimento de Instrução de Cancelamento da Negativação Expressa"},
    {79, toRetornoNegativacaoExpressaInformacional,
     u"79-Negativação Expressa Informacional",
     u"79-Negativação Expressa Informacional"},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa,
     u"80-Confirma de Entrada em Negativação Expressa / Tarifa",
     u"80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {81, toRetornoConfExclusaoNegativacao,
     u"81-Confirma Exclusão de Entrada em Negativação Expressa / Tarifa",
     nullptr},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa,
     u"82-Confirma o Cancelamento em Negativação Expressa / Tarifa",
     u"82-Confirmação o Cancelamento de Negativação Expressa - Tarifa"},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa,
     u"83-Confirma Exclusão de Entrada em Negativação Expressa por Liquidação / Tarifa",
     u"83-Confirmação da Exclusão/Cancelamento da Negativação Expressa por Liquidação - Tarifa"},
    {84, toRetornoOutrasOcorrencias, u"84-Tarifa Mensal de Entrada em Negativação Expressa", nullptr},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica,
     u"85-Tarifa Pacote Cobrança Ativa Eletrônica",
     u"85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica,
     u"86-Tarifa E-mail Cobrança Ativa Eletrônica",
     u"86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica,
     u"87-Tarifa SMS Cobrança Ativa Eletrônica",
     u"87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
     u"88-Tarifa Mensal Pacote Cobrança Ativa Eletrônica",
     u"88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica,
     u"89-Tarifa Mensal E-mail Cobrança Ativa Eletrônica",
     u"89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica,
     u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica",
     u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa,
     u"91-Tarifa Mensal de Exclusão de Entrada em Negativação Expressa",
     u"91-Tarifa Mensal de Exclusão de Entrada em Negativação Expressa"},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa,
     u"92-Tarifa Mensal de Cancelamento de Negativação Expressa",
     u"92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao,
     u"93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação",
     u"93-Tarifa Mensal de Exclusão/Cancelamento de Negativação Expressa por Liquidação"},
    {94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar,
     u"94-Confirma Recebimento de Instrução de não Negativar",
     u"94-Confirma Recebimento de Instrução de não Negativar"},
    {95, toRetornoOutrasOcorrencias, u"95-Baixa Operacional", nullptr},
};

using ItauTabelas = AmbienteItau;

// Code to kind, kind back to code and kind to description, in each family; a code of the other
// family's rows, or of no row at all, is another occurrence. A code of no kind of the component is
// told by its own words.
TEST_F(ItauTabelas, OcorrenciasDeRetornoLinhaALinha) {
  // The lookups take no layout argument and answer for the one set in the boleto, so it is set
  // before them and the whole check runs once for each family.
  for (TZuvoLayoutRemessa layout : {c240, c400}) {
    boleto.SetLayoutRemessa(layout);
    // Codes that have a row in the current family. It is emptied for each family because the
    // answer differs: 59 is known in CNAB 400 and unknown in CNAB 240.
    std::set<int> conhecidos;
    for (const OcorrenciaLinha& l : kOcorrencias) {
      const char16_t* descricao = layout == c400 ? l.descricao400 : l.descricao240;
      // Leaving before the insert is what sends the code to the second loop. In CNAB 240, code 7
      // is not noted as known, so there it must answer as another occurrence with no text.
      if (descricao == nullptr) continue;
      conhecidos.insert(l.codigo);
      // This also holds for 84 and 95, where the kind says nothing of the code and only the
      // description in the next check tells them apart.
      EXPECT_EQ(Itau().CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
      EXPECT_EQ(Itau().DescricaoDoCodigo(l.codigo), descricao) << l.codigo;
      // The way back makes no sense for 84 and 95: their common kind has no code of its own and
      // answers 02, so the checks below would expect 84 and get 02.
      if (l.tipo == toRetornoOutrasOcorrencias) continue;
      // The code comes back as text of two digits, ready for a file: kind toRetornoLiquidado gives
      // 06, not 6.
      EXPECT_EQ(Itau().TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2)) << l.codigo;
      // By kind and by code the text must be the same. These are two separate calls, so a wording
      // changed for one of them alone shows here.
      EXPECT_EQ(Itau().TipoOcorrenciaToDescricao(l.tipo), descricao) << l.codigo;
    }
    // The range starts at 0, which no row uses, and ends at 100, one more than two digits can
    // write, so both edges of the table are tried along with its gaps.
    for (int codigo = 0; codigo <= 100; ++codigo)
      if (!conhecidos.count(codigo)) {
        EXPECT_EQ(Itau().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
        // The component gives an empty text here, not a general one. The words seen when a file is
        // read, such as 07-Outras Ocorrências in CNAB 240, are therefore put together outside this
        // call.
        EXPECT_EQ(Itau().DescricaoDoCodigo(codigo), u"") << codigo;
      }
  }
}

// A kind without a row answers 02, and the description of 02.
TEST_F(ItauTabelas, TipoSemLinha) {
  // The layout is set by hand in both halves because code 02 has a different description in each
  // family, which is how the test sees that the fallback follows the layout.
  boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(Itau().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
  EXPECT_EQ(Itau().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  // This kind has a row in CNAB 400, where it answers 07. In CNAB 240 it has none and falls back
  // to 02 like a kind without any row.
  EXPECT_EQ(Itau().TipoOcorrenciaToCod(toRetornoLiquidadoParcialmente), u"02");
  boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(Itau().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
  EXPECT_EQ(Itau().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias),
            u"02-Entrada Confirmada com Possibilidade de Mensagem");
}

// The reason codes that have a text of their own under one kind of occurrence. The kind is part of
// the key, because the same number changes meaning with it: 4 is a duplicated number under
// toRetornoBaixaRejeitada and an invalid state under toRetornoRegistroRecusado.
struct GrupoMotivos {
  TZuvoTipoOcorrencia tipo;
  // A set, as only membership is asked, once for every code from 0 to 9999.
  std::set<int> codigos;
};

// Two sizes of code live here. Payer allegations, cancelled instructions, protest and the two
// groups of negativação use four digits, the others at most two. toRetornoEntradaRejeitadaCarne
// and toRetornoRegistroRecusado list the same codes, each typed in full, so a change to one is not
// carried to the other. Kinds left out of the table are not visited by the group test;
// toRetornoLiquidado is tried on its own further down.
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
  // Only codes below ten need the extra zero: 0 gives 00, 5 gives 05, and 1313 stays as it is.
  // This builds the expected text apart from the component, so the two must agree to the letter,
  // blanks around the hyphen included.
  return (codigo < 10 ? u"0" : u"") + IntToStr(codigo) + u" - Outros Motivos";
}

// Every reason code listed for a kind has a text, and no other code of that kind has one.
TEST_F(ItauTabelas, MotivosPorGrupo) {
  // No layout is set in this test: the lookup is given the kind and the code, and the same lists
  // are expected without regard to the family.
  for (const GrupoMotivos& g : kGrupos) {
    // Four columns can write no more than 9999, so the loop covers all that the widest reason
    // field can hold, zero included. With thirteen groups that makes 130000 lookups.
    for (int codigo = 0; codigo <= 9999; ++codigo) {
      const std::u16string texto = Itau().CodMotivoRejeicaoToDescricao(g.tipo, codigo);
      if (g.codigos.count(codigo)) {
        // Here it is enough that the text is not the general one; the exact words of selected rows
        // are compared in MotivosCitadosETextoDosOutros.
        EXPECT_NE(texto, Outros(codigo)) << ToUtf8(EnumName(g.tipo)) << " " << codigo;
      } else {
        // This side catches a code that has slipped into the wrong group: 1339 has a text under
        // toRetornoAlegacaoDoSacado and must answer 1339 - Outros Motivos under any other kind of
        // the table.
        EXPECT_EQ(texto, Outros(codigo)) << ToUtf8(EnumName(g.tipo)) << " " << codigo;
      }
    }
  }
}

// One reason with its exact words. It adds to kGrupos, which says which codes have a text but not
// what the text is.
struct MotivoTexto {
  TZuvoTipoOcorrencia tipo;
  // Means something only together with the kind: code 1 appears below under three kinds, with
  // three different texts.
  int codigo;
  // Compared whole, so accents, capitals and the bank's own spacing count, as in ESTADO -SIGLA
  // with its single blank.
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

// The first part compares quoted texts, the second the general text in the two ways a code can
// miss: a kind that has no group at all, and a kind whose group does not list the code.
TEST_F(ItauTabelas, MotivosCitadosETextoDosOutros) {
  for (const MotivoTexto& m : kTextos)
    EXPECT_EQ(Itau().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;
  // A kind without a group; the code in at least two digits, a longer one in full.
  EXPECT_EQ(Itau().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), u"05 - Outros Motivos");
  // 1313 does have a text, but only as a payer's allegation. Under a settlement it must not be
  // found, which shows that the kind is looked at before the code.
  EXPECT_EQ(Itau().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 1313), u"1313 - Outros Motivos");
  // This kind has a group, and 2 is not in it. The return test of CNAB 400 sees the same text when
  // a refused entry brings reason 02.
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
    {toRemessaCancelarInstrucao, 0, 35},
    {toRemessaProtestarUrgente, 0, 36},
    {toRemessaAlterarVencimentoSustarProtesto, 0, 37},
    {toRemessaAlterarVencSustarProtesto, 0, 37},
    {toRemessaCedenteDiscordaSacado, 38, 38},
    {toRemessaRecusaAlegacaoPagador, 38, 38},
    {toRemessaRecusaAlegacaoSacado, 38, 38},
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
// it and the bank; 67 and 69 have no kind of the component. Every code of 0-99 gives the first kind
// of its row, toRemessaRegistrar without one.
TEST_F(ItauTabelas, CodigosDeRemessaLinhaALinha) { teste::ConfereInstrucoesLinhaALinha(boleto, kRemessa); }

// Settlement codes are text and not numbers, so they are looked up by their two characters. No
// layout is set, as one table is expected to serve both families.
TEST_F(ItauTabelas, CanalDeLiquidacao) {
  // Letter and digit must be kept apart in these codes: AO ends in the letter O, while B0 and Q0
  // end in the digit zero. The last four pairs are not rows of the bank's table but inputs around
  // it: lower case, blanks on both sides, an unknown code and an empty one. The empty code matters
  // because not every return line brings a settlement channel.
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
  // The code is printed with a failure, since the loop would otherwise not tell which pair went
  // wrong.
  for (const auto& [codigo, texto] : linhas) EXPECT_EQ(Itau().CodigoLiquidacao_Descricao(codigo), texto) << ToUtf8(codigo);
}

// Turns the numeric document kind of a return line into the component's abbreviation. The return
// test sees it at work: 02 at column 174 comes back as NP.
TEST_F(ItauTabelas, EspecieDoRetorno) {
  // Zero has an answer of its own, the text 99, and does not fall in with the unknown codes, which
  // give DV. The number 99 gives DV too, so the text 99 and the number 99 must not be mixed up.
  // The final pairs try the fallback with a code inside a gap of the table, 10, and with a
  // negative one, -1, which must not be used as a position in a list.
  const std::pair<int, const char16_t*> linhas[] = {
      {0, u"99"}, {1, u"DM"},  {2, u"NP"},  {3, u"NS"},  {4, u"ME"},  {5, u"RC"},  {6, u"CT"},  {7, u"CS"},
      {8, u"DS"}, {9, u"LC"}, {13, u"ND"}, {15, u"DD"}, {16, u"EC"}, {17, u"PS"}, {18, u"BDP"}, {99, u"DV"},
      {10, u"DV"}, {-1, u"DV"},
  };
  // The parameter is an int, so the two digits of the file lose their leading zero before the
  // lookup: 02 is asked for as 2.
  for (const auto& [codigo, especie] : linhas) EXPECT_EQ(Itau().ConverteEspecieDoc(codigo), especie) << codigo;
}

}  // namespace
}  // namespace tavro::teste_itau
