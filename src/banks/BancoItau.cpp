/*
 * Writes the CNAB 400 and CNAB 240 remittances of bank 341, builds the nosso número and barcode
 * free field, and reads the returns. Constant tables tie the component's occurrence kinds to the
 * bank's codes and words; the code lookups choose by the boleto's LayoutRemessa at the moment of
 * the call, so the layout must be set first. A title's charges and terms pass through file-local
 * helpers that throw where the record could not say what the title promises. CNAB 400 lines are
 * numbered by the lines already in the list and CNAB 240 segments by fpQtdRegsLote, so titles go
 * in file order after the header.
 */
#include "banks/BancoItau.h"

#include <algorithm>
#include <span>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/remessa_regras.h"
#include "core/registro.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

// Nota 17 of the CNAB 400 manual (2021): the codes of this family only. 71 and 76 are the 2016
// manual's, which the 2021 one no longer lists; a bank that still sends them is read as before.
constexpr CodigoTipo kRetorno400[] = {
    {7, toRetornoLiquidadoParcialmente},
    {59, toRetornoBaixaCreditoCCAtravesSispag},
    {64, toRetornoEntradaConfirmadaRateioCredito},
    {65, toRetornoChequePendenteCompensacao},
    {69, toRetornoChequeDevolvido},
    {71, toRetornoEntradaRegistradaAguardandoAvaliacao},
    {72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp},
    {73, toRetornoConfirmacaoEntradaCobrancaSimples},
    {76, toRetornoChequeCompensado},
    {81, toRetornoConfExclusaoNegativacao},
};

// Codes of both families, looked up after the family's own rows: nota 22 of the CNAB 240 manual
// whole, every one of them in nota 17 of the CNAB 400's.
constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoAlteracaoDadosNovaEntrada},
    {5, toRetornoAlteracaoDadosBaixa},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {17, toRetornoAlteracaoDadosRejeitados},
    {18, toRetornoCobrancaContratual},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoAlegacaoDoSacado},
    {26, toRetornoTarifaAvisoCobranca},
    {27, toRetornoTarifaExtratoPosicao},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {30, toRetornoDebitoTarifas},
    {32, toRetornoBaixaPorProtesto},
    {33, toRetornoCustasProtesto},
    {34, toRetornoCustasSustacao},
    {35, toRetornoCustasCartorioDistribuidor},
    {36, toRetornoCustasEdital},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata},
    {38, toRetornoTarifaInstrucao},
    {39, toRetornoTarifaOcorrencias},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias},
    {45, toRetornoDebitoMensalTarifasProtestos},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos},
    {47, toRetornoBaixaTransferenciaParaDesconto},
    {48, toRetornoCustasSustacaoJudicial},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, toRetornoTarifaMensalBaixasCarteira},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {54, toRetornoTarifaMensalLiquidacoesCarteira},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira},
    {56, toRetornoCustasIrregularidade},
    {57, toRetornoInstrucaoCancelada},
    {60, toRetornoEntradaRejeitadaCarne},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos},
    {63, toRetornoTituloSustadoJudicialmente},
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa},
    {79, toRetornoNegativacaoExpressaInformacional},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao},
    {94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar},
};

// The two manuals word the codes they share differently: each family reads its own. 59 and 72 keep
// the 2016 manual's words, which say how the title was paid (the 2021 manual drops "através do
// Sispag"). 84 and 95 name none of the component's kinds and read as other occurrences, with these
// words; 95, "Baixa Operacional", is a title on its way to being paid, not the payment.
constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Entrada Confirmada com Possibilidade de Mensagem"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Alteração de Dados - Nova Entrada"},
    {5, u"05-Alteração de Dados - Baixa"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação Parcial – Cobrança Inteligente (B2B)"},
    {8, u"08-Liquidação em Cartório"},
    {9, u"09-Baixa Simples"},
    {10, u"10-Baixa por ter sido Liquidado (Envio de Ocorrência 34 na Remessa ou Liquidação de Boleto por Pix)"},
    {11, u"11-Em Ser (Só no Retorno Mensal)"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixas Rejeitadas"},
    {16, u"16-Instruções Rejeitadas"},
    {17, u"17-Alteração de Dados Rejeitados"},
    {18, u"18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, u"19-Confirma Recebimento de Instrução de Protesto"},
    {20, u"20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, u"21-Confirma Recebimento de Instrução de não Protestar"},
    {23, u"23-Título Enviado A Cartório/Tarifa"},
    {24, u"24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {25, u"25-Alegações do Pagador"},
    {26, u"26-Tarifa de Aviso de Cobrança"},
    {27, u"27-Tarifa de Extrato Posição (B40X)"},
    {28, u"28-Tarifa de Relação das Liquidações"},
    {29, u"29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, u"30-Débito Mensal de Tarifas (para Entradas e Baixas)"},
    {32, u"32-Baixa por ter sido Protestado"},
    {33, u"33-Custas de Protesto"},
    {34, u"34-Custas de Sustação"},
    {35, u"35-Custas de Cartório Distribuidor"},
    {36, u"36-Custas de Edital"},
    {37, u"37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, u"38-Tarifa de Instrução"},
    {39, u"39-Tarifa de Ocorrências"},
    {40, u"40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, u"41-Débito Mensal de Tarifas – Extrato de Posição (B4EP/B4OX)"},
    {42, u"42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, u"43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, u"44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, u"45-Débito Mensal de Tarifas - Protesto"},
    {46, u"46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, u"47-Baixa com Transferência para Desconto"},
    {48, u"48-Custas de Sustação Judicial"},
    {51, u"51-Tarifa Mensal Ref a Entradas Bancos Correspondentes na Carteira"},
    {52, u"52-Tarifa Mensal Baixas na Carteira"},
    {53, u"53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, u"54-Tarifa Mensal de Liquidações na Carteira"},
    {55, u"55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, u"56-Custas de Irregularidade"},
    {57, u"57-Instrução Cancelada"},
    {59, u"59-Baixa Por Crédito em C/C Através do Sispag"},
    {60, u"60-Entrada Rejeitada Carnê"},
    {61, u"61-Tarifa Emissão Aviso de Movimentação de Títulos (2154)"},
    {62, u"62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos (2154)"},
    {63, u"63-Título Sustado Judicialmente"},
    {64, u"64-Entrada Confirmada com Rateio de Crédito"},
    {65, u"65-Pagamento com Cheque – Aguardando Compensação"},
    {69, u"69-Cheque Devolvido"},
    {71, u"71-Entrada Registrada, Aguardando Avaliação"},
    {72, u"72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {73, u"73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {74, u"74-Instrução de Negativação Expressa Rejeitada"},
    {75, u"75-Confirma o Recebimento de Instrução de Entrada em Negativação Expressa"},
    {76, u"76-Cheque Compensado"},
    {77, u"77-Confirma o Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, u"78-Confirma o Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {79, u"79-Negativação Expressa Informacional"},
    {80, u"80-Confirma de Entrada em Negativação Expressa / Tarifa"},
    {81, u"81-Confirma Exclusão de Entrada em Negativação Expressa / Tarifa"},
    {82, u"82-Confirma o Cancelamento em Negativação Expressa / Tarifa"},
    {83, u"83-Confirma Exclusão de Entrada em Negativação Expressa por Liquidação / Tarifa"},
    {84, u"84-Tarifa Mensal de Entrada em Negativação Expressa"},
    {85, u"85-Tarifa Pacote Cobrança Ativa Eletrônica"},
    {86, u"86-Tarifa E-mail Cobrança Ativa Eletrônica"},
    {87, u"87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, u"88-Tarifa Mensal Pacote Cobrança Ativa Eletrônica"},
    {89, u"89-Tarifa Mensal E-mail Cobrança Ativa Eletrônica"},
    {90, u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, u"91-Tarifa Mensal de Exclusão de Entrada em Negativação Expressa"},
    {92, u"92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, u"93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
    {94, u"94-Confirma Recebimento de Instrução de não Negativar"},
    {95, u"95-Baixa Operacional"},
};

// Holds one row for each code of kRetornoComum and no other, so a code added there needs its words
// here as well as in kDescricao400. The same number may be worded more narrowly than in the CNAB
// 400: 24 is only "Sustada" here, while the other family reads it as rejected, withdrawn or
// pending.
constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {5, u"05-Alteração de Dados - Baixa"},
    {6, u"06-Liquidação Normal"},
    {8, u"08-Liquidação em Cartório"},
    {9, u"09-Baixa Simples"},
    {10, u"10-Baixa por ter sido Liquidado"},
    {11, u"11-Em Ser (Só no Retorno Mensal)"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixas Rejeitadas"},
    {16, u"16-Instruções Rejeitadas"},
    {17, u"17-Alteração/Exclusão de Dados Rejeitada"},
    {18, u"18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {19, u"19-Confirmação Recebimento de Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {21, u"21-Confirmação Recebimento de Instrução de Não Protestar"},
    {23, u"23-Protesto Enviado a Cartório/Tarifa"},
    {24, u"24-Instrução de Protesto Sustada"},
    {25, u"25-Alegações do Pagador"},
    {26, u"26-Tarifa de Aviso de Cobrança"},
    {27, u"27-Tarifa de Extrato Posição (B40X)"},
    {28, u"28-Tarifa de Relação das Liquidações"},
    {29, u"29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, u"30-Débito Mensal de Tarifas (para Entradas e Baixas)"},
    {32, u"32-Baixa por ter sido Protestado"},
    {33, u"33-Custas de Protesto"},
    {34, u"34-Custas de Sustação"},
    {35, u"35-Custas de Cartório Distribuidor"},
    {36, u"36-Custas de Edital"},
    {37, u"37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {38, u"38-Tarifa de Instrução"},
    {39, u"39-Tarifa de Ocorrências"},
    {40, u"40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {41, u"41-Débito Mensal de Tarifas – Extrato de Posição (B4EP/B4OX)"},
    {42, u"42-Débito Mensal de Tarifas - Outras Instruções"},
    {43, u"43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {44, u"44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {45, u"45-Débito Mensal de Tarifas - Protesto"},
    {46, u"46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {47, u"47-Baixa com Transferência para Desconto"},
    {48, u"48-Custas de Sustação Judicial"},
    {51, u"51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {52, u"52-Tarifa Mensal Baixas na Carteira"},
    {53, u"53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {54, u"54-Tarifa Mensal de Liquidações na Carteira"},
    {55, u"55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {56, u"56-Custas de Irregularidade"},
    {57, u"57-Instrução Cancelada"},
    {60, u"60-Entrada Rejeitada Carnê"},
    {61, u"61-Tarifa Emissão Aviso de Movimentação de Títulos (2154)"},
    {62, u"62-Débito Mensal de Tarifa – Aviso de Movimentação de Títulos (2154)"},
    {63, u"63-Título Sustado Judicialmente"},
    {74, u"74-Instrução de Negativação Expressa Rejeitada"},
    {75, u"75-Confirma o Recebimento de Instrução de Entrada em Negativação Expressa"},
    {77, u"77-Confirma o Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {78, u"78-Confirma o Recebimento de Instrução de Cancelamento da Negativação Expressa"},
    {79, u"79-Negativação Expressa Informacional"},
    {80, u"80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {82, u"82-Confirmação o Cancelamento de Negativação Expressa - Tarifa"},
    {83, u"83-Confirmação da Exclusão/Cancelamento da Negativação Expressa por Liquidação - Tarifa"},
    {85, u"85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {86, u"86-Tarifa Email Cobrança Ativa Eletrônica"},
    {87, u"87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, u"88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {89, u"89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {90, u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, u"91-Tarifa Mensal de Exclusão de Entrada em Negativação Expressa"},
    {92, u"92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {93, u"93-Tarifa Mensal de Exclusão/Cancelamento de Negativação Expressa por Liquidação"},
    {94, u"94-Confirma Recebimento de Instrução de não Negativar"},
};

// The members are filled by position: the CNAB 240's own rows come first and are empty, because
// kRetornoComum already holds that family's whole list. The two description tables have the same
// element type, so swapping them would still compile and give each family the other's words.
constexpr TabelasOcorrencia kOcorrencias{{}, kRetorno400, kRetornoComum, kDescricao240, kDescricao400, {}};

// --- Remittance codes ---------------------------------------------------------------------------

// "Código de ocorrência (arquivo remessa)" of the CNAB 400 manual (note 6), each code under the
// kinds that name it. A write-off "susta automaticamente o protesto / negativação", so 02 also
// stands for the kinds that withdraw them and write the title off; 18 "deve ser utilizada também
// quando se deseja cancelar uma instrução de protesto"; 31 carries "a alteração do valor do título"
// and of the discount. 35 and 38 carry the code of the instruction cancelled or of the payer's
// allegation (34-37, note 27), which no field of a title holds: they are refused naming it. 67 "não
// negativar" and 69 "cancelar negativação" are named by no kind of the component.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaSustarProtestoBaixarTitulo, u"02"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"02"},
    {toRemessaExcluirNegativacaoBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaAlterarUsoEmpresa, u"07"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaProtestoFinsFalimentares, u"11"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaSustarProtestoManterCarteira, u"18"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaOutrasAlteracoes, u"31"},
    {toRemessaAlterarValorTitulo, u"31"},
    {toRemessaAlteracaoValorNominal, u"31"},
    {toRemessaAlterarDesconto, u"31"},
    {toRemessaBaixaporPagtoDiretoCedente, u"34"},
    {toRemessaCancelarInstrucao, u"35"},
    {toRemessaProtestarUrgente, u"36"},
    {toRemessaAlterarVencimentoSustarProtesto, u"37"},
    {toRemessaAlterarVencSustarProtesto, u"37"},
    {toRemessaCedenteDiscordaSacado, u"38"},
    {toRemessaRecusaAlegacaoPagador, u"38"},
    {toRemessaRecusaAlegacaoSacado, u"38"},
    {toRemessaCedenteSolicitaDispensaJuros, u"47"},
    {toRemessaDispensarJuros, u"47"},
    {toRemessaAlterarMulta, u"49"},
    {toRemessaPedidoNegativacao, u"66"},
    {toRemessaNegativacaoSemProtesto, u"66"},
    {toRemessaExcluirNegativacaoManterEmCarteira, u"68"},
    {toRemessaHibrido, u"71"},
};

// The CNAB 240 manual's table (note 4), read as the CNAB 400 one; it adds 41 "EXCLUSÃO DE SACADOR
// AVALISTA" and has no 07, 08, 11, 34, 35, 36, 37, 47 nor 71. Its 38 carries the allegation's code
// in segment R (note E), refused as in the CNAB 400.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaSustarProtestoBaixarTitulo, u"02"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"02"},
    {toRemessaExcluirNegativacaoBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaSustarProtestoManterCarteira, u"18"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaOutrasAlteracoes, u"31"},
    {toRemessaAlterarValorTitulo, u"31"},
    {toRemessaAlteracaoValorNominal, u"31"},
    {toRemessaAlterarDesconto, u"31"},
    {toRemessaCedenteDiscordaSacado, u"38"},
    {toRemessaRecusaAlegacaoPagador, u"38"},
    {toRemessaRecusaAlegacaoSacado, u"38"},
    {toRemessaExcluirSacadorAvalista, u"41"},
    {toRemessaAlterarMulta, u"49"},
    {toRemessaPedidoNegativacao, u"66"},
    {toRemessaNegativacaoSemProtesto, u"66"},
    {toRemessaExcluirNegativacaoManterEmCarteira, u"68"},
};

// --- Document kinds -----------------------------------------------------------------------------

// "Espécie": the manuals give names only; the abbreviations are the ones hosts have typed for each
// family, DV ("diversos") for 99 as the return reads it. 18 "BOLETO PROPOSTA" is in the CNAB 400
// manual; the CNAB 240 one kept (2014) predates it, and the kind is kept there as it was written.
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"ME", u"04"},  {u"RC", u"05"},
    {u"CTR", u"06"}, {u"CSG", u"07"}, {u"DS", u"08"}, {u"LC", u"09"}, {u"ND", u"13"},
    {u"DD", u"15"}, {u"EC", u"16"}, {u"CPS", u"17"}, {u"BDP", u"18"}, {u"DV", u"99"},
};

// The codes are the same as in kEspecies240; only three abbreviations differ: 06 is CT here and
// CTR there, 07 is CS and CSG, 17 is PS and CPS. A title typed for one family may therefore not be
// found under the other.
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"ME", u"04"}, {u"RC", u"05"},
    {u"CT", u"06"}, {u"CS", u"07"}, {u"DS", u"08"}, {u"LC", u"09"}, {u"ND", u"13"},
    {u"DD", u"15"}, {u"EC", u"16"}, {u"PS", u"17"}, {u"BDP", u"18"}, {u"DV", u"99"},
};

// The way back from kEspecies400: the abbreviations of rows 1 to 18 are spelled as in that table,
// so a kind read from a return can be written again in a CNAB 400 remittance. 99 has no row,
// because ConverteEspecieDoc gives DV for a code it does not find here.
constexpr CodigoTexto kEspeciesRetorno[] = {
    {0, u"99"}, {1, u"DM"},  {2, u"NP"},  {3, u"NS"},  {4, u"ME"},  {5, u"RC"},  {6, u"CT"},  {7, u"CS"},
    {8, u"DS"}, {9, u"LC"}, {13, u"ND"}, {15, u"DD"}, {16, u"EC"}, {17, u"PS"}, {18, u"BDP"},
};

// --- Settlement channels ------------------------------------------------------------------------

struct LiquidacaoTexto {
  // Two characters in capitals: CodigoLiquidacao_Descricao puts the return's code in capitals and
  // then asks for an exact match, so a row in small letters would never be found.
  const char16_t* codigo;
  // Goes through ZuvoStr when it is returned, like the reason texts, so it is kept here as plain
  // UTF-16.
  const char16_t* texto;
};

// Keyed by text and not by number like the other tables, since codes such as B0, Q0 or AA mix
// letters and digits. The codes are distinct, so the order of the rows does not change what a
// lookup finds.
constexpr LiquidacaoTexto kLiquidacoes[] = {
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
};

// --- Reason texts -------------------------------------------------------------------------------

// Rows of one occurrence kind; the rejected-entry kinds of ordinary titles and of carnês share
// one group (the carnê kind is looked up under toRetornoRegistroRecusado).
constexpr MotivoTipo kMotivos[] = {
    {toRetornoAlegacaoDoSacado, 1313, u"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {toRetornoAlegacaoDoSacado, 1321, u"SOLICITA A DISPENSA DOS JUROS DE MORA"},
    {toRetornoAlegacaoDoSacado, 1339, u"NÃO RECEBEU A MERCADORIA"},
    {toRetornoAlegacaoDoSacado, 1347, u"A MERCADORIA CHEGOU ATRASADA"},
    {toRetornoAlegacaoDoSacado, 1354, u"A MERCADORIA CHEGOU AVARIADA"},
    {toRetornoAlegacaoDoSacado, 1362, u"A MERCADORIA CHEGOU INCOMPLETA"},
    {toRetornoAlegacaoDoSacado, 1370, u"A MERCADORIA NÃO CONFERE COM O PEDIDO"},
    {toRetornoAlegacaoDoSacado, 1388, u"A MERCADORIA ESTÁ À DISPOSIÇÃO"},
    {toRetornoAlegacaoDoSacado, 1396, u"DEVOLVEU A MERCADORIA"},
    {toRetornoAlegacaoDoSacado, 1404, u"NÃO RECEBEU A FATURA"},
    {toRetornoAlegacaoDoSacado, 1412, u"A FATURA ESTÁ EM DESACORDO COM A NOTA FISCAL"},
    {toRetornoAlegacaoDoSacado, 1420, u"O PEDIDO DE COMPRA FOI CANCELADO"},
    {toRetornoAlegacaoDoSacado, 1438, u"A DUPLICATA FOI CANCELADA"},
    {toRetornoAlegacaoDoSacado, 1446, u"QUE NADA DEVE OU COMPROU"},
    {toRetornoAlegacaoDoSacado, 1453, u"QUE MANTÉM ENTENDIMENTOS COM O SACADOR"},
    {toRetornoAlegacaoDoSacado, 1461, u"QUE PAGARÁ O TÍTULO EM:"},
    {toRetornoAlegacaoDoSacado, 1479, u"QUE PAGOU O TÍTULO DIRETAMENTE AO BENEFICIÁRIO EM:"},
    {toRetornoAlegacaoDoSacado, 1487, u"QUE PAGARÁ O TÍTULO DIRETAMENTE AO BENEFICIÁRIO EM:"},
    {toRetornoAlegacaoDoSacado, 1495, u"QUE O VENCIMENTO CORRETO É:"},
    {toRetornoAlegacaoDoSacado, 1503, u"QUE TEM DESCONTO OU ABATIMENTO DE:"},
    {toRetornoAlegacaoDoSacado, 1719, u"PAGADOR NÃO FOI LOCALIZADO; CONFIRMAR ENDEREÇO"},
    {toRetornoAlegacaoDoSacado, 1727, u"PAGADOR ESTÁ EM REGIME DE CONCORDATA"},
    {toRetornoAlegacaoDoSacado, 1735, u"PAGADOR ESTÁ EM REGIME DE FALÊNCIA"},
    {toRetornoAlegacaoDoSacado, 1750, u"PAGADOR SE RECUSA A PAGAR JUROS BANCÁRIOS"},
    {toRetornoAlegacaoDoSacado, 1768, u"PAGADOR SE RECUSA A PAGAR COMISSÃO DE PERMANÊNCIA"},
    {toRetornoAlegacaoDoSacado, 1776, u"NÃO FOI POSSÍVEL A ENTREGA DO BOLETO AO PAGADOR"},
    {toRetornoAlegacaoDoSacado, 1784, u"BOLETO NÃO ENTREGUE, MUDOU-SE/DESCONHECIDO"},
    {toRetornoAlegacaoDoSacado, 1792, u"BOLETO NÃO ENTREGUE, CEP ERRADO/INCOMPLETO"},
    {toRetornoAlegacaoDoSacado, 1800, u"BOLETO NÃO ENTREGUE, NÚMERO NÃO EXISTE/ENDEREÇO INCOMPLETO"},
    {toRetornoAlegacaoDoSacado, 1818, u"BOLETO NÃO RETIRADO PELO PAGADOR. REENVIADO PELO CORREIO"},
    {toRetornoAlegacaoDoSacado, 1826, u"ENDEREÇO DE E-MAIL INVÁLIDO. BOLETO ENVIADO PELO CORREIO"},
    {toRetornoAlegacaoDoSacado, 1834, u"BOLETO DDA, DÍVIDA RECONHECIDA PELO PAGADOR"},
    {toRetornoAlegacaoDoSacado, 1842, u"BOLETO DDA, DÍVIDA NÃO RECONHECIDA PELO PAGADOR"},

    {toRetornoAlteracaoDadosRejeitados, 2, u"AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {toRetornoAlteracaoDadosRejeitados, 4, u"SIGLA DO ESTADO INVÁLIDA"},
    {toRetornoAlteracaoDadosRejeitados, 5, u"DATA DE VENCIMENTO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {toRetornoAlteracaoDadosRejeitados, 6, u"VALOR DO TÍTULO COM OUTRA ALTERAÇÃO SIMULTÂNEA"},
    {toRetornoAlteracaoDadosRejeitados, 8, u"NOME DO PAGADOR COM O MESMO CONTEÚDO"},
    {toRetornoAlteracaoDadosRejeitados, 9, u"AGÊNCIA/CONTA INCORRETA"},
    {toRetornoAlteracaoDadosRejeitados, 11, u"CEP INVÁLIDO"},
    {toRetornoAlteracaoDadosRejeitados, 12, u"NÚMERO DE INSCRIÇÃO INVÁLIDO DO SACADOR/AVALISTA"},
    {toRetornoAlteracaoDadosRejeitados, 13, u"SEU NÚMERO COM O MESMO CONTEÚDO"},
    {toRetornoAlteracaoDadosRejeitados, 16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADA"},
    {toRetornoAlteracaoDadosRejeitados, 20, u"ESPÉCIE INVÁLIDA"},
    {toRetornoAlteracaoDadosRejeitados, 21, u"AGÊNCIA COBRADORA NÃO CONSTA NO CADASTRO DE DEPOSITÁRIA OU EM ENCERRAMENTO"},
    {toRetornoAlteracaoDadosRejeitados, 23, u"DATA DE EMISSÃO DO TÍTULO INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {toRetornoAlteracaoDadosRejeitados, 41, u"CAMPO NÃO PERMITIDO PARA A CARTEIRA"},
    {toRetornoAlteracaoDadosRejeitados, 42, u"ALTERAÇÃO DO VALOR NÃO PERMITIDA PARA A CARTEIRA"},
    {toRetornoAlteracaoDadosRejeitados, 43, u"PRAZO PARA BAIXA E DEVOLUÇÃO INVÁLIDO"},
    {toRetornoAlteracaoDadosRejeitados, 53, u"INSTRUÇÃO COM O MESMO CONTEÚDO"},
    {toRetornoAlteracaoDadosRejeitados, 54, u"DATA DE VENCIMENTO PARA BANCOS CORRESPONDENTES INFERIOR AO ACEITO PELO BANCO"},
    {toRetornoAlteracaoDadosRejeitados, 55, u"ALTERAÇÕES IGUAIS PARA O MESMO CONTROLE (AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO)"},
    {toRetornoAlteracaoDadosRejeitados, 56, u"CNPJ/CPF INVÁLIDO NÃO NUMÉRICO OU ZERADO"},
    {toRetornoAlteracaoDadosRejeitados, 57, u"PRAZO DE VENCIMENTO INFERIOR A 15 DIAS"},
    {toRetornoAlteracaoDadosRejeitados, 60, u"VALOR DE IOF - ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE N.S. - MOEDA VARIÁVEL"},
    {toRetornoAlteracaoDadosRejeitados, 61, u"TÍTULO JÁ BAIXADO OU LIQUIDADO OU NÃO EXISTE TÍTULO CORRESPONDENTE NO SISTEMA"},
    {toRetornoAlteracaoDadosRejeitados, 66, u"ALTERAÇÃO NÃO PERMITIDA PARA CARTEIRAS DE NOTAS DE SEGUROS - MOEDA VARIÁVEL"},
    {toRetornoAlteracaoDadosRejeitados, 67, u"NOME INVÁLIDO DO SACADOR/AVALISTA"},
    {toRetornoAlteracaoDadosRejeitados, 72, u"ENDEREÇO INVÁLIDO - SACADOR/AVALISTA"},
    {toRetornoAlteracaoDadosRejeitados, 73, u"BAIRRO INVÁLIDO - SACADOR/AVALISTA"},
    {toRetornoAlteracaoDadosRejeitados, 74, u"CIDADE INVÁLIDA - SACADOR/AVALISTA"},
    {toRetornoAlteracaoDadosRejeitados, 75, u"SIGLA DO ESTADO INVÁLIDA - SACADOR/AVALISTA"},
    {toRetornoAlteracaoDadosRejeitados, 76, u"CEP INVÁLIDO - SACADOR/AVALISTA"},
    {toRetornoAlteracaoDadosRejeitados, 81, u"ALTERAÇÃO BLOQUEADA - TÍTULO COM NEGATIVAÇÃO EXPRESSA/PROTESTO"},
    {toRetornoAlteracaoDadosRejeitados, 87, u"ALTERAÇÃO BLOQUEADA - TÍTULO COM RATEIO DE CRÉDITO"},

    {toRetornoBaixaRejeitada, 1, u"CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {toRetornoBaixaRejeitada, 4, u"NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {toRetornoBaixaRejeitada, 5, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {toRetornoBaixaRejeitada, 6, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {toRetornoBaixaRejeitada, 7, u"COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {toRetornoBaixaRejeitada, 8, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {toRetornoBaixaRejeitada, 10, u"VALOR DO TITULO FAZ PARTE DE GARANTIA DE EMPRESTIMO"},
    {toRetornoBaixaRejeitada, 11, u"PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},

    {toRetornoChequeDevolvido, 11, u"CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO"},
    {toRetornoChequeDevolvido, 12, u"CHEQUE SEM FUNDOS - SEGUNDA APRESENTAÇÃO"},
    {toRetornoChequeDevolvido, 13, u"CONTA ENCERRADA"},
    {toRetornoChequeDevolvido, 14, u"PRÁTICA ESPÚRIA"},
    {toRetornoChequeDevolvido, 20, u"FOLHA DE CHEQUE CANCELADA POR SOLICITAÇÃO DO CORRENTISTA"},
    {toRetornoChequeDevolvido, 21, u"CONTRA-ORDEM OU REVOGAÇÃO OU OPOSIÇÃO AO PAGAMENTO PELO EMITENTE OU PORTADOR"},
    {toRetornoChequeDevolvido, 22, u"DIVERGÊNCIA OU INSUFICIÊNCIA DE ASSINATURA"},
    {toRetornoChequeDevolvido, 23, u"CHEQUE DE ÓRGÃO DA ADMINISTRAÇÃO PÚBLICA SEM ENDOSSO OU COM ENDOSSO IRREGULAR"},
    {toRetornoChequeDevolvido, 24, u"BLOQUEIO JUDICIAL OU DETERMINAÇÃO DO BANCO CENTRAL DO BRASIL"},
    {toRetornoChequeDevolvido, 25, u"CANCELAMENTO DE TALONÁRIO PELO BANCO SACADO"},
    {toRetornoChequeDevolvido, 28, u"CONTRA-ORDEM OU OPOSIÇÃO AO PAGAMENTO MOTIVADA POR FURTO OU ROUBO"},
    {toRetornoChequeDevolvido, 29, u"CHEQUE BLOQUEADO POR FALTA DE CONFIRMAÇÃO DO RECEBIMENTO DO TALONÁRIO"},
    {toRetornoChequeDevolvido, 30, u"FURTO OU ROUBO DE MALOTES"},
    {toRetornoChequeDevolvido, 31, u"ERRO FORMAL DE PREENCHIMENTO"},
    {toRetornoChequeDevolvido, 32, u"AUSÊNCIA OU IRREGULARIDADE NA APLICAÇÃO DO CARIMBO DE COMPENSAÇÃO"},
    {toRetornoChequeDevolvido, 33, u"DIVERGÊNCIA DE ENDOSSO"},
    {toRetornoChequeDevolvido, 34, u"CHEQUE APRESENTADO POR BANCO QUE NÃO O INDICADO NO CRUZAMENTO EM PRETO"},
    {toRetornoChequeDevolvido, 35, u"CHEQUE FRAUDADO, EMITIDO SEM CONTROLE DO BANCO OU COM PRAÇA SACADA ADULTERADA"},
    {toRetornoChequeDevolvido, 36, u"CHEQUE EMITIDO COM MAIS DE UM ENDOSSO"},
    {toRetornoChequeDevolvido, 40, u"MOEDA INVÁLIDA"},
    {toRetornoChequeDevolvido, 41, u"CHEQUE APRESENTADO A BANCO QUE NÃO O SACADO"},
    {toRetornoChequeDevolvido, 42, u"CHEQUE NÃO COMPENSÁVEL NA SESSÃO OU SISTEMA EM QUE FOI APRESENTADO"},
    {toRetornoChequeDevolvido, 43, u"CHEQUE DEVOLVIDO ANTERIORMENTE, NÃO PASSÍVEL DE REAPRESENTAÇÃO"},
    {toRetornoChequeDevolvido, 44, u"CHEQUE PRESCRITO"},
    {toRetornoChequeDevolvido, 45, u"CHEQUE EMITIDO POR ENTIDADE OBRIGADA A EMITIR ORDEM BANCÁRIA"},
    {toRetornoChequeDevolvido, 48, u"CHEQUE DE VALOR SUPERIOR AO PERMITIDO SEM IDENTIFICAÇÃO DO BENEFICIÁRIO"},
    {toRetornoChequeDevolvido, 49, u"REMESSA NULA, REAPRESENTAÇÃO DE CHEQUE DEVOLVIDO"},

    {toRetornoCobrancaContratual, 16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {toRetornoCobrancaContratual, 40, u"NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {toRetornoCobrancaContratual, 41, u"AUTOMATICAMENTE REJEITADA"},
    {toRetornoCobrancaContratual, 42, u"CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},

    {toRetornoRegistroRecusado, 3, u"AG. COBRADORA - NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP SEM ATENDIMENTO DE PROTESTO"},
    {toRetornoRegistroRecusado, 4, u"ESTADO -SIGLA DO ESTADO INVÁLIDA"},
    {toRetornoRegistroRecusado, 5, u"DATA VENCIMENTO - PRAZO DA OPERAÇÃO MENOR QUE O MÍNIMO OU MAIOR QUE O MÁXIMO"},
    {toRetornoRegistroRecusado, 7, u"VALOR DO TÍTULO - VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {toRetornoRegistroRecusado, 8, u"NOME DO PAGADOR - NÃO INFORMADO OU DESLOCADO"},
    {toRetornoRegistroRecusado, 9, u"AGÊNCIA/CONTA - AGÊNCIA ENCERRADA"},
    {toRetornoRegistroRecusado, 10, u"LOGRADOURO - NÃO INFORMADO OU DESLOCADO"},
    {toRetornoRegistroRecusado, 11, u"CEP - CEP NÃO NUMÉRICO OU CEP INVÁLIDO"},
    {toRetornoRegistroRecusado, 12, u"SACADOR/AVALISTA - NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {toRetornoRegistroRecusado, 13, u"ESTADO/CEP - CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {toRetornoRegistroRecusado, 14, u"NOSSO NÚMERO - NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {toRetornoRegistroRecusado, 15, u"NOSSO NÚMERO - NOSSO NÚMERO EM DUPLICIDADE NO MESMO MOVIMENTO"},
    {toRetornoRegistroRecusado, 18, u"DATA DE ENTRADA - DATA DE ENTRADA INVÁLIDA PARA OPERAR COM ESTA CARTEIRA"},
    {toRetornoRegistroRecusado, 19, u"OCORRÊNCIA - OCORRÊNCIA INVÁLIDA"},
    {toRetornoRegistroRecusado, 21, u"AG. COBRADORA - CARTEIRA NÃO ACEITA DEPOSITÁRIA CORRESPONDENTE OU AGÊNCIA NÃO CADASTRADA"},
    {toRetornoRegistroRecusado, 22, u"CARTEIRA - CARTEIRA NÃO PERMITIDA (NECESSÁRIO CADASTRAR FAIXA LIVRE)"},
    {toRetornoRegistroRecusado, 26, u"AGÊNCIA/CONTA - AGÊNCIA/CONTA NÃO LIBERADA PARA OPERAR COM COBRANÇA"},
    {toRetornoRegistroRecusado, 27, u"CNPJ INAPTO - CNPJ DO BENEFICIÁRIO INAPTO"},
    {toRetornoRegistroRecusado, 29, u"CÓDIGO EMPRESA - CATEGORIA DA CONTA INVÁLIDA"},
    {toRetornoRegistroRecusado, 30, u"ENTRADA BLOQUEADA - ENTRADAS BLOQUEADAS, CONTA SUSPENSA EM COBRANÇA"},
    {toRetornoRegistroRecusado, 31, u"AGÊNCIA/CONTA - CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {toRetornoRegistroRecusado, 35, u"VALOR DO IOF - IOF MAIOR QUE 5%"},
    {toRetornoRegistroRecusado, 36, u"QTDADE DE MOEDA - QUANTIDADE DE MOEDA INCOMPATÍVEL COM VALOR DO TÍTULO"},
    {toRetornoRegistroRecusado, 37, u"CNPJ/CPF DO PAGADOR - NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {toRetornoRegistroRecusado, 42, u"NOSSO NÚMERO - NOSSO NÚMERO FORA DE FAIXA"},
    {toRetornoRegistroRecusado, 52, u"AG. COBRADORA - EMPRESA NÃO ACEITA BANCO CORRESPONDENTE"},
    {toRetornoRegistroRecusado, 53, u"AG. COBRADORA - EMPRESA NÃO ACEITA BANCO CORRESPONDENTE - COBRANÇA MENSAGEM"},
    {toRetornoRegistroRecusado, 54, u"DATA DE VENCIMENTO - BANCO CORRESPONDENTE - TÍTULO COM VENCIMENTO INFERIOR A 15 DIAS"},
    {toRetornoRegistroRecusado, 55, u"DEP/BCO CORRESP - CEP NÃO PERTENCE À DEPOSITÁRIA INFORMADA"},
    {toRetornoRegistroRecusado, 56, u"DT VENC/BCO CORRESP - VENCIMENTO SUPERIOR A 180 DIAS DA DATA DE ENTRADA"},
    {toRetornoRegistroRecusado, 57, u"DATA DE VENCIMENTO - CEP SÓ DEPOSITÁRIA BCO DO BRASIL COM VENCIMENTO INFERIOR A 8 DIAS"},
    {toRetornoRegistroRecusado, 60, u"ABATIMENTO - VALOR DO ABATIMENTO INVÁLIDO"},
    {toRetornoRegistroRecusado, 61, u"JUROS DE MORA - JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {toRetornoRegistroRecusado, 62, u"DESCONTO - VALOR DO DESCONTO MAIOR QUE VALOR DO TÍTULO"},
    {toRetornoRegistroRecusado, 63, u"DESCONTO DE ANTECIPAÇÃO - VALOR DA IMPORTÂNCIA POR DIA DE DESCONTO NÃO PERMITIDO"},
    {toRetornoRegistroRecusado, 64, u"DATA DE EMISSÃO - DATA DE EMISSÃO DO TÍTULO INVÁLIDA"},
    {toRetornoRegistroRecusado, 65, u"TAXA FINANCIAMENTO - TAXA INVÁLIDA (VENDOR)"},
    {toRetornoRegistroRecusado, 66, u"DATA DE VENCIMENTO - INVÁLIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {toRetornoRegistroRecusado, 67, u"VALOR/QUANTIDADE - VALOR DO TÍTULO/QUANTIDADE DE MOEDA INVÁLIDO"},
    {toRetornoRegistroRecusado, 68, u"CARTEIRA - CARTEIRA INVÁLIDA OU NÃO CADASTRADA NO INTERCÂMBIO DA COBRANÇA"},
    {toRetornoRegistroRecusado, 69, u"CARTEIRA - CARTEIRA INVÁLIDA PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {toRetornoRegistroRecusado, 70, u"AGÊNCIA/CONTA - BENEFICIÁRIO NÃO CADASTRADO PARA FAZER RATEIO DE CRÉDITO"},
    {toRetornoRegistroRecusado, 78, u"AGÊNCIA/CONTA - DUPLICIDADE DE AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO DE CRÉDITO"},
    {toRetornoRegistroRecusado, 80, u"AGÊNCIA/CONTA - QUANTIDADE DE CONTAS BENEFICIÁRIAS DO RATEIO MAIOR DO QUE O PERMITIDO"},
    {toRetornoRegistroRecusado, 81, u"AGÊNCIA/CONTA - CONTA PARA RATEIO DE CRÉDITO INVÁLIDA / NÃO PERTENCE AO ITAÚ"},
    {toRetornoRegistroRecusado, 82, u"DESCONTO/ABATIMENTO - NÃO PERMITIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {toRetornoRegistroRecusado, 83, u"VALOR DO TÍTULO - MENOR QUE A SOMA DOS VALORES ESTIPULADOS PARA RATEIO"},
    {toRetornoRegistroRecusado, 84, u"AGÊNCIA/CONTA - AGÊNCIA/CONTA BENEFICIÁRIA DO RATEIO É A CENTRALIZADORA DE CRÉDITO"},
    {toRetornoRegistroRecusado, 85, u"AGÊNCIA/CONTA - AGÊNCIA/CONTA DO BENEFICIÁRIO É CONTRATUAL / RATEIO NÃO PERMITIDO"},
    {toRetornoRegistroRecusado, 86, u"TIPO DE VALOR - CÓDIGO DO TIPO DE VALOR INVÁLIDO PARA TÍTULOS COM RATEIO DE CRÉDITO"},
    {toRetornoRegistroRecusado, 87, u"AGÊNCIA/CONTA - REGISTRO TIPO 4 SEM INFORMAÇÃO DE AGÊNCIAS/CONTAS BENEFICIÁRIAS"},
    {toRetornoRegistroRecusado, 90, u"NRO DA LINHA - COBRANÇA MENSAGEM - NÚMERO DA LINHA DA MENSAGEM INVÁLIDO"},
    {toRetornoRegistroRecusado, 91, u"DAC - DAC AGÊNCIA/CONTA CORRENTE INVÁLIDO"},
    {toRetornoRegistroRecusado, 92, u"DAC - DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
    {toRetornoRegistroRecusado, 93, u"ESTADO - SIGLA ESTADO INVÁLIDA"},
    {toRetornoRegistroRecusado, 94, u"ESTADO - SIGLA ESTADO INCOMPATÍVEL COM CEP DO PAGADOR"},
    {toRetornoRegistroRecusado, 95, u"CEP - CEP DO PAGADOR NÃO NUMÉRICO OU INVÁLIDO"},
    {toRetornoRegistroRecusado, 96, u"ENDEREÇO - ENDEREÇO/NOME/CIDADE DO PAGADOR INVÁLIDO"},
    {toRetornoRegistroRecusado, 97, u"SEM MENSAGEM - COBRANÇA MENSAGEM SEM MENSAGEM, PORÉM COM REGISTRO DE MENSAGEM"},
    {toRetornoRegistroRecusado, 98, u"FLASH INVÁLIDO - REGISTRO MENSAGEM SEM FLASH CADASTRADO OU FLASH DIFERENTE DO CADASTRADO"},
    {toRetornoRegistroRecusado, 99, u"FLASH INVÁLIDO - CONTA DE COBRANÇA COM FLASH CADASTRADO E SEM REGISTRO DE MENSAGEM"},

    {toRetornoInstrucaoCancelada, 1156, u"NÃO PROTESTAR"},
    {toRetornoInstrucaoCancelada, 2261, u"DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},

    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6007, u"INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6015, u"ENDEREÇO DO PAGADOR INCOMPLETO OU INVÁLIDO"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6023, u"CNPJ/CPF DO PAGADOR INVÁLIDO"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6031, u"VALOR DO TÍTULO ABAIXO DO MÍNIMO PARA NEGATIVAÇÃO"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6163, u"PRAZO PARA NEGATIVAÇÃO INVÁLIDO"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6171, u"TÍTULO VENCIDO HÁ MAIS DE CINCO ANOS"},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, 6379, u"NEGATIVAÇÃO NÃO PERMITIDA PARA A CARTEIRA"},

    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 1610, u"DOCUMENTAÇÃO SOLICITADA AO BENEFICIÁRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3103, u"INSUFICIÊNCIA DE DADOS NO MODELO 4006"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3111, u"SUSTAÇÃO SOLICITADA AG. BENEFICIÁRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3129, u"TÍTULO NÃO ENVIADO A CARTÓRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3137, u"AGUARDAR UM DIA ÚTIL APÓS O VENCIMENTO PARA PROTESTAR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3145, u"DM/DMI SEM COMPROVANTE AUTENTICADO OU DECLARAÇÃO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3152, u"FALTA CONTRATO DE SERVIÇO (AG. BENEFICIÁRIO: ENVIAR)"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3160, u"NOME DO PAGADOR INCOMPLETO/INCORRETO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3178, u"NOME DO BENEFICIÁRIO INCOMPLETO/INCORRETO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3186, u"NOME DO SACADOR INCOMPLETO/INCORRETO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3194, u"ENDEREÇO DO PAGADOR INSUFICIENTE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3202, u"CNPJ/CPF DO PAGADOR INVÁLIDO/INCORRETO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3210, u"CNPJ/CPF INCOMPATÍVEL COM O NOME DO PAGADOR/SACADOR/AVALISTA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3228, u"CNPJ/CPF DO PAGADOR INCOMPATÍVEL COM O TIPO DE DOCUMENTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3236, u"CNPJ/CPF DO SACADOR INCOMPATÍVEL COM A ESPÉCIE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3244, u"TÍTULO ACEITO SEM A ASSINATURA DO PAGADOR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3251, u"TÍTULO ACEITO RASURADO OU RASGADO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3269, u"TÍTULO ACEITO - FALTA TÍTULO (AG. BENEFICIÁRIO: ENVIAR)"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3277, u"CEP INCORRETO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3285, u"PRAÇA DE PAGAMENTO INCOMPATÍVEL COM O ENDEREÇO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3293, u"FALTA NÚMERO DO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3301, u"TÍTULO SEM ENDOSSO DO BENEFICIÁRIO OU IRREGULAR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3319, u"FALTA DATA DE EMISSÃO DO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3327, u"TÍTULO ACEITO: VALOR POR EXTENSO DIFERENTE DO NUMÉRICO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3335, u"DATA DE EMISSÃO POSTERIOR AO VENCIMENTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3343, u"ESPÉCIE INVÁLIDA PARA PROTESTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3350, u"CEP DO PAGADOR INCOMPATÍVEL COM A PRAÇA DE PROTESTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3368, u"FALTA ESPÉCIE DO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3376, u"SALDO MAIOR QUE O VALOR DO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3384, u"TIPO DE ENDOSSO INVÁLIDO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3392, u"DEVOLVIDO POR ORDEM JUDICIAL"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3400, u"DADOS DO TÍTULO NÃO CONFEREM COM O ARQUIVO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3418, u"PAGADOR E SACADOR/AVALISTA SÃO A MESMA PESSOA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3426, u"CORRIGIR A ESPÉCIE DO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3434, u"DATA DO VENCIMENTO RASURADA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3442, u"VENCIMENTO - EXTENSO NÃO CONFERE COM O NÚMERO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3459, u"FALTA DATA DE VENCIMENTO NO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3467, u"COMPROVANTE ILEGÍVEL PARA CONFERÊNCIA E MICROFILMAGEM"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3475, u"NOME SOLICITADO NÃO CONFERE COM EMITENTE OU PAGADOR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3483, u"CONFIRMAR SE SÃO DOIS EMITENTES; SE SIM, INDICAR OS DADOS DOS DOIS"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3491, u"ENDEREÇO DO PAGADOR IGUAL AO DO SACADOR OU DO PORTADOR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3509, u"ENDEREÇO DO APRESENTANTE INCOMPLETO OU NÃO INFORMADO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3517, u"RUA/NÚMERO INEXISTENTE NO ENDEREÇO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3525, u"INFORMAR A QUALIDADE DO ENDOSSO (M OU T)"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3533, u"FALTA ENDOSSO DO FAVORECIDO PARA O APRESENTANTE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3541, u"DATA DA EMISSÃO RASURADA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3558, u"PROTESTO DE CHEQUE PROIBIDO - MOTIVO 20/25/28/30 OU 35"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3566, u"FALTA ASSINATURA DO EMITENTE NO CHEQUE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3574, u"ENDEREÇO DO EMITENTE NO CHEQUE IGUAL AO DO BANCO SACADO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3582, u"FALTA O MOTIVO DA DEVOLUÇÃO NO CHEQUE OU MOTIVO ILEGÍVEL"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3590, u"FALTA ASSINATURA DO SACADOR NO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3608, u"NOME DO APRESENTANTE NÃO INFORMADO/INCOMPLETO/INCORRETO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3616, u"ERRO DE PREENCHIMENTO DO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3624, u"TÍTULO COM DIREITO DE REGRESSO VENCIDO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3632, u"TÍTULO APRESENTADO EM DUPLICIDADE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3640, u"TÍTULO JÁ PROTESTADO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3657, u"LETRA DE CÂMBIO VENCIDA - FALTA ACEITE DO PAGADOR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3665, u"TÍTULO - FALTA TRADUÇÃO POR TRADUTOR PÚBLICO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3673, u"FALTA DECLARAÇÃO DE SALDO ASSINADA NO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3681, u"CONTRATO DE CÂMBIO - FALTA CONTA GRÁFICA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3699, u"AUSÊNCIA DO DOCUMENTO FÍSICO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3707, u"PAGADOR FALECIDO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3715, u"PAGADOR APRESENTOU QUITAÇÃO DO TÍTULO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3723, u"TÍTULO DE OUTRA JURISDIÇÃO TERRITORIAL"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3731, u"TÍTULO COM EMISSÃO ANTERIOR À CONCORDATA DO PAGADOR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3749, u"PAGADOR CONSTA NA LISTA DE FALÊNCIA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3756, u"APRESENTANTE NÃO ACEITA PUBLICAÇÃO DE EDITAL"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3764, u"DADOS DO SACADOR EM BRANCO OU INVÁLIDOS"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3772, u"TÍTULO SEM AUTORIZAÇÃO PARA PROTESTO POR EDITAL"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3780, u"VALOR DIVERGENTE ENTRE TÍTULO E COMPROVANTE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3798, u"CONDOMÍNIO NÃO PODE SER PROTESTADO PARA FINS FALIMENTARES"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3806, u"VEDADA A INTIMAÇÃO POR EDITAL PARA PROTESTO FALIMENTAR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3814, u"DADOS DO BENEFICIÁRIO EM BRANCO OU INVÁLIDOS"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3822, u"TÍTULO SUSTADO JUDICIALMENTE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3830, u"TÍTULO PAGO EM CARTÓRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3848, u"TÍTULO RETIRADO DE CARTÓRIO A PEDIDO DO BENEFICIÁRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3855, u"PROTESTO SUSTADO A PEDIDO DO PAGADOR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3863, u"PROTESTO PENDENTE - AGUARDANDO DOCUMENTAÇÃO DO BENEFICIÁRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3871, u"PROTESTO PENDENTE - CARTÓRIO SEM ATENDIMENTO NO MOMENTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3889, u"PROTESTO PENDENTE - PRAÇA SEM CARTÓRIO CONVENIADO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3897, u"PROTESTO PARA FINS FALIMENTARES NÃO PERMITIDO PARA A ESPÉCIE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3905, u"TÍTULO VENCIDO HÁ MAIS TEMPO DO QUE O PRAZO ACEITO PARA PROTESTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3913, u"VALOR DO TÍTULO INFERIOR AO MÍNIMO ACEITO PARA PROTESTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3921, u"PAGADOR COM ENDEREÇO NO EXTERIOR"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3939, u"PAGADOR NÃO LOCALIZADO PELO CARTÓRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3947, u"INTIMAÇÃO DO PAGADOR NÃO REALIZADA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3954, u"CUSTAS DO CARTÓRIO NÃO PAGAS PELO APRESENTANTE"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3962, u"TÍTULO DEVOLVIDO PELO CARTÓRIO SEM PROTESTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3970, u"DESISTÊNCIA DO PROTESTO PELO BENEFICIÁRIO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3988, u"OUTROS MOTIVOS DE DEVOLUÇÃO DO CARTÓRIO"},

    {toRetornoInstrucaoRejeitada, 1, u"INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {toRetornoInstrucaoRejeitada, 3, u"CONTA NÃO TEM PERMISSÃO PARA PROTESTAR (CONTATE SEU GERENTE)"},
    {toRetornoInstrucaoRejeitada, 6, u"NOSSO NÚMERO IGUAL A ZEROS"},
    {toRetornoInstrucaoRejeitada, 9, u"CNPJ/CPF DO SACADOR/AVALISTA INVÁLIDO"},
    {toRetornoInstrucaoRejeitada, 10, u"VALOR DO ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {toRetornoInstrucaoRejeitada, 11, u"SEGUNDA INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {toRetornoInstrucaoRejeitada, 14, u"REGISTRO EM DUPLICIDADE"},
    {toRetornoInstrucaoRejeitada, 15, u"CNPJ/CPF INFORMADO SEM NOME DO SACADOR/AVALISTA"},
    {toRetornoInstrucaoRejeitada, 19, u"VALOR DO ABATIMENTO MAIOR QUE 90% DO VALOR DO TÍTULO"},
    {toRetornoInstrucaoRejeitada, 20, u"EXISTE SUSTAÇÃO DE PROTESTO PENDENTE PARA O TÍTULO"},
    {toRetornoInstrucaoRejeitada, 21, u"TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {toRetornoInstrucaoRejeitada, 22, u"TÍTULO BAIXADO OU LIQUIDADO"},
    {toRetornoInstrucaoRejeitada, 23, u"INSTRUÇÃO NÃO ACEITA"},
    {toRetornoInstrucaoRejeitada, 24, u"INSTRUÇÃO INCOMPATÍVEL - EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {toRetornoInstrucaoRejeitada, 25, u"INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE PROTESTO PARA O TÍTULO"},
    {toRetornoInstrucaoRejeitada, 26, u"INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO PAGADOR"},
    {toRetornoInstrucaoRejeitada, 27, u"INSTRUÇÃO NÃO ACEITA PARA A CARTEIRA"},
    {toRetornoInstrucaoRejeitada, 28, u"INSTRUÇÃO INDEVIDA - TÍTULO SEM ABATIMENTO"},
    {toRetornoInstrucaoRejeitada, 29, u"INSTRUÇÃO INDEVIDA - TÍTULO SEM DESCONTO"},
    {toRetornoInstrucaoRejeitada, 30, u"INSTRUÇÃO NÃO ACEITA - TÍTULO EM CARTÓRIO"},
    {toRetornoInstrucaoRejeitada, 31, u"INSTRUÇÃO NÃO ACEITA - TÍTULO EM PROCESSO DE PROTESTO"},
    {toRetornoInstrucaoRejeitada, 32, u"INSTRUÇÃO NÃO ACEITA - DATA DE VENCIMENTO IGUAL À ANTERIOR"},
    {toRetornoInstrucaoRejeitada, 33, u"VALOR DO DESCONTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {toRetornoInstrucaoRejeitada, 34, u"INSTRUÇÃO NÃO ACEITA - TÍTULO EM FLOATING"},
    {toRetornoInstrucaoRejeitada, 35, u"INSTRUÇÃO NÃO ACEITA - TÍTULO DE COBRANÇA CONTRATUAL"},
    {toRetornoInstrucaoRejeitada, 36, u"PRAZO PARA PROTESTO INVÁLIDO"},
    {toRetornoInstrucaoRejeitada, 37, u"PRAZO PARA NEGATIVAÇÃO EXPRESSA INVÁLIDO"},
    {toRetornoInstrucaoRejeitada, 38, u"INSTRUÇÃO NÃO ACEITA - TÍTULO PAGO ATRAVÉS DO SISPAG"},
    {toRetornoInstrucaoRejeitada, 40, u"INSTRUÇÃO NÃO ACEITA - TÍTULO COM RATEIO DE CRÉDITO"},
    {toRetornoInstrucaoRejeitada, 41, u"INSTRUÇÃO NÃO ACEITA - TÍTULO COM ALEGAÇÃO DO PAGADOR PENDENTE"},
    {toRetornoInstrucaoRejeitada, 42, u"DATA DE VENCIMENTO INVÁLIDA"},
    {toRetornoInstrucaoRejeitada, 43, u"DATA DE VENCIMENTO ANTERIOR À DATA DE EMISSÃO"},
    {toRetornoInstrucaoRejeitada, 45, u"SEU NÚMERO INVÁLIDO OU COM O MESMO CONTEÚDO"},
    {toRetornoInstrucaoRejeitada, 47, u"INSTRUÇÃO NÃO ACEITA - DISPENSA DE JUROS JÁ CONCEDIDA"},
    {toRetornoInstrucaoRejeitada, 48, u"INSTRUÇÃO NÃO ACEITA - TÍTULO EM NEGATIVAÇÃO EXPRESSA"},
    {toRetornoInstrucaoRejeitada, 49, u"INSTRUÇÃO NÃO ACEITA - PRAZO PARA PROTESTO EXCEDIDO"},
    {toRetornoInstrucaoRejeitada, 50, u"INSTRUÇÃO NÃO ACEITA - CANCELAMENTO DE PROTESTO NÃO PERMITIDO"},
    {toRetornoInstrucaoRejeitada, 51, u"INSTRUÇÃO NÃO ACEITA - TÍTULO COM PAGAMENTO AGENDADO"},

    {toRetornoNegativacaoExpressaInformacional, 6049, u"NEGATIVAÇÃO EXPRESSA EFETUADA"},
    {toRetornoNegativacaoExpressaInformacional, 6056, u"NEGATIVAÇÃO EXPRESSA NÃO EFETUADA - ENDEREÇO DO PAGADOR INCOMPLETO"},
    {toRetornoNegativacaoExpressaInformacional, 6064, u"COMUNICADO AO PAGADOR ENVIADO PELO ÓRGÃO DE PROTEÇÃO AO CRÉDITO"},
    {toRetornoNegativacaoExpressaInformacional, 6072, u"COMUNICADO AO PAGADOR DEVOLVIDO PELOS CORREIOS"},
    {toRetornoNegativacaoExpressaInformacional, 6080, u"PRAZO DE COMUNICAÇÃO AO PAGADOR ENCERRADO"},
    {toRetornoNegativacaoExpressaInformacional, 6098, u"INCLUSÃO NÃO EFETUADA - TÍTULO PAGO"},
    {toRetornoNegativacaoExpressaInformacional, 6106, u"INCLUSÃO NÃO EFETUADA - TÍTULO BAIXADO"},
    {toRetornoNegativacaoExpressaInformacional, 6114, u"INCLUSÃO NÃO EFETUADA - CNPJ/CPF DO PAGADOR INVÁLIDO"},
    {toRetornoNegativacaoExpressaInformacional, 6122, u"INCLUSÃO NÃO EFETUADA - DETERMINAÇÃO JUDICIAL"},
    {toRetornoNegativacaoExpressaInformacional, 6130, u"INCLUSÃO NÃO EFETUADA - DÍVIDA CONTESTADA PELO PAGADOR"},
    {toRetornoNegativacaoExpressaInformacional, 6148, u"INCLUSÃO NÃO EFETUADA - VALOR ABAIXO DO MÍNIMO"},
    {toRetornoNegativacaoExpressaInformacional, 6155, u"INCLUSÃO NÃO EFETUADA - PRAZO DE VENCIMENTO EXCEDIDO"},
    {toRetornoNegativacaoExpressaInformacional, 6478, u"EXCLUSÃO EFETUADA POR LIQUIDAÇÃO DO TÍTULO"},
    {toRetornoNegativacaoExpressaInformacional, 6486, u"EXCLUSÃO EFETUADA POR BAIXA DO TÍTULO"},
    {toRetornoNegativacaoExpressaInformacional, 6494, u"EXCLUSÃO EFETUADA A PEDIDO DO BENEFICIÁRIO"},
    {toRetornoNegativacaoExpressaInformacional, 6502, u"EXCLUSÃO EFETUADA POR DETERMINAÇÃO JUDICIAL"},
    {toRetornoNegativacaoExpressaInformacional, 6510, u"EXCLUSÃO EFETUADA PELO ÓRGÃO DE PROTEÇÃO AO CRÉDITO"},
    {toRetornoNegativacaoExpressaInformacional, 6528, u"EXCLUSÃO EFETUADA POR DECURSO DE PRAZO"},
    {toRetornoNegativacaoExpressaInformacional, 6536, u"EXCLUSÃO NÃO EFETUADA - REGISTRO NÃO ENCONTRADO"},
    {toRetornoNegativacaoExpressaInformacional, 6544, u"EXCLUSÃO NÃO EFETUADA - REGISTRO SUSPENSO"},
    {toRetornoNegativacaoExpressaInformacional, 6551, u"CANCELAMENTO EFETUADO A PEDIDO DO BENEFICIÁRIO"},
    {toRetornoNegativacaoExpressaInformacional, 6569, u"CANCELAMENTO NÃO EFETUADO - NEGATIVAÇÃO JÁ REALIZADA"},
    {toRetornoNegativacaoExpressaInformacional, 6577, u"REGISTRO SUSPENSO POR DETERMINAÇÃO JUDICIAL"},
    {toRetornoNegativacaoExpressaInformacional, 6585, u"REGISTRO REATIVADO APÓS SUSPENSÃO"},
    {toRetornoNegativacaoExpressaInformacional, 6593, u"ALTERAÇÃO DO VALOR DA NEGATIVAÇÃO EFETUADA"},
    {toRetornoNegativacaoExpressaInformacional, 6601, u"ALTERAÇÃO DO VALOR DA NEGATIVAÇÃO NÃO EFETUADA"},
    {toRetornoNegativacaoExpressaInformacional, 6618, u"ENDEREÇO DO PAGADOR ATUALIZADO PELO ÓRGÃO DE PROTEÇÃO AO CRÉDITO"},
    {toRetornoNegativacaoExpressaInformacional, 6627, u"PAGADOR COM RECLAMAÇÃO REGISTRADA NO ÓRGÃO DE PROTEÇÃO AO CRÉDITO"},
    {toRetornoNegativacaoExpressaInformacional, 6635, u"PAGADOR FALECIDO - NEGATIVAÇÃO CANCELADA"},
    {toRetornoNegativacaoExpressaInformacional, 6643, u"NEGATIVAÇÃO EXPRESSA INFORMACIONAL - OUTROS EVENTOS"},

    {toRetornoRegistroConfirmado, 1, u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {toRetornoRegistroConfirmado, 2,
     u"ESTADO COM DETERMINAÇÃO LEGAL QUE IMPEDE A INSCRIÇÃO DE INADIMPLENTES NOS CADASTROS DE PROTEÇÃO AO CRÉDITO"},
    {toRetornoRegistroConfirmado, 3,
     u"BOLETO NÃO LIQUIDADO NO DESCONTO DE DUPLICATAS E TRANSFERIDO PARA COBRANÇA SIMPLES"},
};

// Wallets whose nosso número digit is computed over the wallet and the number only.
constexpr const char16_t* kCarteirasDigitoCurto[] = {
    u"116", u"117", u"119", u"134", u"135", u"136", u"104", u"147", u"105",
    u"112", u"212", u"166", u"113", u"126", u"131", u"145", u"150", u"168",
};

// Wallets written with the "61" detail and its "62" message record.
constexpr const char16_t* kCarteiras61[] = {u"102", u"103", u"107", u"172", u"173", u"196"};

// The movements a CNAB 240 segment R follows: "ocorrência 01 (Entrada) ou ocorrência 31 (Alteração
// de Outros Dados)" and 49 for the fine (note B). The manual's 38 would take it too, for the
// allegation's code (note E), but is refused before.
constexpr const char16_t* kCodigosSegmentoR[] = {u"01", u"31", u"49"};

// The movements that carry a protest's or a negative listing's term: the entries and the change of
// other data, as the title gives it; a protest (09, 11, 36) or a negative listing (66) asked by its
// own code (note C). Any other carries none ("os demais campos devem ser preenchidos com zeros").
constexpr const char16_t* kMovimentosComPrazo[] = {u"01", u"71", u"31", u"09", u"11", u"36", u"66"};

// The movements the fine's record (type 2) may follow.
constexpr const char16_t* kMovimentosDaMulta[] = {u"01", u"49", u"71"};

// The movements that ask a protest, or a negative listing, by their code alone.
constexpr const char16_t* kPedemProtesto[] = {u"09", u"11", u"36"};

// Tells whether a code is in one of the lists above. N is deduced from the array, so a list can
// gain or lose a row without a count to keep. The match is exact: "1" or " 01" does not find "01",
// so a caller with typed text has to trim it first.
template <std::size_t N>
bool EhUmDe(const std::u16string& valor, const char16_t* const (&lista)[N]) {
  // The left side is a std::u16string, so this compares the characters; two bare char16_t pointers
  // would compare addresses.
  return std::any_of(std::begin(lista), std::end(lista), [&](const char16_t* v) { return valor == v; });
}

}  // namespace

namespace itau {

// Kept outside the unnamed namespace, which is closed and reopened around it, so that it can be
// called from other units. The wallet is compared as given: "112" is found, while one with a space
// around it is not and would be treated as a wallet whose digit covers agency and account.
bool CarteiraDigitoCurto(const std::u16string& Carteira) { return EhUmDe(Carteira, kCarteirasDigitoCurto); }

}  // namespace itau

namespace {

// Asked again at each lookup rather than stored, so a change of the boleto's layout takes effect
// at once on return columns and code tables. Whatever is not c240 counts as CNAB 400.
bool Cnab240(const TZuvoBancoClass& banco) {
  return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
}

// The wallet of a record, right-aligned in its three columns; a longer one would lose digits.
std::u16string Carteira3(const TZuvoTitulo& t, const std::u16string& banco) {
  // Trimmed before it is measured, so " 109 " passes as 109, while "1090" is refused. A wallet
  // shorter than three characters comes back as it is; aligning it on the right is left to the
  // Direita field of the record.
  const std::u16string carteira = Trim(t.Carteira());
  // The limit is the width of the wallet's columns: 84-86 and 15-17 in the CNAB 400 details, 38-40
  // in segment P. The message shows the wallet as the host typed it, not the trimmed text that was
  // measured.
  if (carteira.size() > 3)
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: deve ter até 3 dígitos", {t.CarteiraDigitada(), banco}));
  return carteira;
}

// A postal code as its eight digits, punctuation dropped. Every digit counts, leading zeros
// included: a longer code is refused, since any cut of it is another address.
std::u16string CEP8(const std::u16string& cep, const char16_t* nome) {
  // For example, "01310-100" becomes 01310100, and "1310-100", typed without its leading zero,
  // gives the same eight digits. A blank code has no digits and comes out as 00000000, so a
  // missing address does not stop the record.
  const std::u16string digitos = OnlyNumber(cep);
  if (digitos.size() > 8) throw Exception(Format(u"%s \"%s\" inválido: tem mais de 8 dígitos", {nome, cep}));
  return PadLeft(digitos, 8, u'0');
}

// A two-digit instruction code typed by the host: blank reads 00; anything longer or with
// letters would reach the bank as another instruction.
std::u16string Instrucao2(const std::u16string& instrucao, const char16_t* nome) {
  // For example, " 9 " becomes 09 and a blank becomes 00, which the CNAB 400 detail then treats as
  // a free place. "123" and "A1" are refused.
  const std::u16string codigo = Trim(instrucao);
  // The blank is let through before StrIsNumber is asked, because an instruction left out is
  // allowed and must not depend on how that test answers for an empty text.
  if (codigo.size() > 2 || (!codigo.empty() && !StrIsNumber(codigo)))
    throw Exception(Format(u"%s \"%s\" inválida: deve ter até 2 dígitos", {nome, instrucao}));
  return PadLeft(codigo, 2, u'0');
}

// Whole days a protest, negative listing or write-off comes after the due date; 0 when its date
// is not set or not after the due date.
int64_t DiasAposVencimento(TDateTime data, TDateTime vencimento) {
  // For a title due on the 10th, a date on the 15th gives 5, while one on the 10th, on the 5th or
  // not set gives 0. The comparison comes before the count so that an earlier date never turns
  // into a term. Here it serves the write-off days of segment P.
  return data > 0 && data > vencimento ? DaysBetween(data, vencimento) : 0;
}

// Interest, "valor de mora por dia de atraso", and the three discounts, amounts up to their dates,
// as both families take them: a rate or a percentage goes as the amount it comes to, or is
// refused naming it.
struct Encargos {
  // Interest for one day of delay; its digitos go as they are to 161-173 of the CNAB 400 detail
  // and to 127-141 of segment P.
  JurosRegistro juros;
  // The first, second and third discounts at 0, 1 and 2. A place whose digitos are 0 stands for a
  // discount the record does not grant; the CNAB 400 writer tests the second and third that way to
  // choose the layout of its last columns.
  DescontoRegistro descontos[3];
};

// Works out a title's charges for either family, or throws. The discount dates are checked before
// any amount is converted, and nothing is written to the title, so both writers can call it before
// they build a record.
Encargos EncargosDoTitulo(const TZuvoTitulo& t, std::u16string_view banco) {
  // Note 13: for a discount dated after the due date "o sistema irá considerar a data de desconto a
  // mesma data de vencimento", while the boleto would promise it to the later day.
  const TDateTime datas[] = {t.DataDesconto(), t.DataDesconto2(), t.DataDesconto3()};
  // The amounts stand beside their dates and names under the same index, so the three arrays must
  // keep the same order for the message to name the right field.
  const Currency valores[] = {t.ValorDesconto(), t.ValorDesconto2(), t.ValorDesconto3()};
  // The names are the ones the host knows the fields by; they appear only in the message, to show
  // which of the three dates to correct.
  const char16_t* nomes[] = {u"pDataDesconto", u"DataDesconto2", u"DataDesconto3"};
  // A date left on a discount without an amount does not refuse the title. Both dates are cut to
  // the day first: for a title due on 10/05, a discount until 10/05 at 18:00 passes and one until
  // 11/05 is refused.
  for (int n = 0; n < 3; ++n)
    if (valores[n] > Currency() && DateOf(datas[n]) > DateOf(t.Vencimento()))
      throw EEncargoRecusado(Format(u"Data do desconto (%s) %s depois do vencimento %s: o %s concede o desconto até o "
                                    u"vencimento, e o boleto o daria até mais tarde",
                                    {std::u16string(nomes[n]), FormatDateTime(u"dd/mm/yyyy", datas[n]),
                                     FormatDateTime(u"dd/mm/yyyy", t.Vencimento()), std::u16string(banco)}));
  // Interest accepts the unit of a value per day and no other, because the records have no column
  // that would tell the bank another unit. The empty braces leave the discounts to the loop below.
  Encargos e{JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, banco), {}};
  // DescontoRemessa counts the discounts from 1 and the array from 0, hence n - 1. The single
  // accepted kind is a fixed amount up to a date, the one the records can state.
  for (int n = 1; n <= 3; ++n)
    e.descontos[n - 1] = DescontoRemessa(t, n, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, banco);
  return e;
}

// The first day the fine is charged: the title's date, or the day after the due date for one on
// or before it, or none (a payment on the due date is on time); 0 without a fine.
TDateTime PrimeiroDiaDaMulta(const TZuvoTitulo& t) {
  // DataMultaRemessa settles which date of the title counts; a result that is not above zero means
  // there is no fine, and both writers would then have no day to write.
  const TDateTime data = DataMultaRemessa(t);
  if (!(data > 0)) return 0;
  // For a title due on 10/05, a fine dated 08/05 or 10/05 starts on 11/05, and one dated 15/05
  // starts on 15/05. Both dates are cut to the day, so an hour stored in either cannot push the
  // start forward.
  return std::max(DateOf(data), IncDay(DateOf(t.Vencimento()), 1));
}

// The days after the due date the protest and the negative listing of a record stand at, beside
// its movement: none where the movement carries no term, none for one the host forbade
// (cnNaoProtestar, cnNaoNegativar) or the movement withdraws.
struct Prazos {
  // 0 means the record asks no protest by a term of the title; a movement that asks one by its own
  // code may still get kPrazoPadrao from the caller.
  int64_t protesto = 0;
  // May be above zero together with protesto. The pair is not refused here but by the two callers,
  // since each family explains the conflict by its own columns.
  int64_t negativacao = 0;
};

// Gives the terms the title asks for, filtered by what the movement may carry. For instance,
// movement 06, a new due date, returns 0 and 0 even for a title that has protest days, so changing
// the due date never asks for a protest as well.
Prazos PrazosDoMovimento(const TZuvoTitulo& t, const std::u16string& movimento) {
  if (!EhUmDe(movimento, kMovimentosComPrazo)) return {};
  // Tested here, while the ban on protest is left to DiasProtestoRemessa. Without it, listing days
  // still stored in the title would ask for what the host has forbidden.
  const bool semNegativacao = t.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNaoNegativar;
  // The values fill the fields by position, protest first and negative listing second; both are
  // plain integers, so an exchange would go unnoticed.
  return {DiasProtestoRemessa(t), semNegativacao ? 0 : DiasNegativacaoRemessa(t)};
}

// Note C (both manuals): a protest asked with "'00' no campo prazo" starts "02 dias (corridos) após
// o vencimento". A protest movement without the title's days writes that term, so that the record
// says what the bank will do.
constexpr int64_t kPrazoPadrao = 2;

// The CNAB 400 instruction that asks the record's protest or negative listing (the older manual's
// "34"/"35 PROTESTAR APÓS XX DIAS CORRIDOS/ÚTEIS", "66 ENTRADA EM NEGATIVAÇÃO EXPRESSA") and its
// days at 392-393; empty and 0 where the record asks none.
struct PrazoDoRegistro {
  // Goes into one of the two instruction places, 157-158 or 159-160. InstrucoesProtesto also
  // reports it, so that the host sees the code the file will carry.
  std::u16string instrucao;
  // Only means something beside instrucao. The writer copies it first, because a write-off by
  // instruction 92 may need the same two columns.
  int64_t dias = 0;
};

// Chooses the instruction in order: the title's protest days, then its negative listing days, then
// the default term of a movement that asks a protest by itself. Five calendar days with movement
// 01 give 34 and 5, five business days 35 and 5; movement 09 without days gives 34 and 2, and
// movement 06 gives nothing.
PrazoDoRegistro Prazo400(const TZuvoTitulo& t, const std::u16string& movimento, const std::u16string& banco) {
  const Prazos prazos = PrazosDoMovimento(t, movimento);
  // Note A: "não sendo possível informar ... as instruções de protesto e de negativação
  // simultaneamente para o mesmo título".
  if (prazos.protesto > 0 && prazos.negativacao > 0)
    throw EEncargoRecusado(Format(u"O %s não recebe a negativação junto do protesto: a nota 11 do banco não admite as duas "
                                   u"instruções no mesmo título",
                                   {banco}));
  // The kind of days is told by the code alone, 35 for business days and 34 otherwise, as columns
  // 392-393 hold just the number.
  if (prazos.protesto > 0)
    return {t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis ? u"35" : u"34", prazos.protesto};
  // There is no second code for business days here; RecusaNegativacaoEmDiasUteis is what keeps
  // them from being sent as calendar days.
  if (prazos.negativacao > 0) return {u"66", prazos.negativacao};
  // Reached only when the title gives no term. Movements 01, 31 and 71 are not in this list, so an
  // entry without days asks for no protest, while 09, 11 and 36 get the default.
  if (EhUmDe(movimento, kPedemProtesto)) return {u"34", kPrazoPadrao};
  return {};
}

// Both families count a negative listing's days in calendar days only ("dois dias corridos" when
// none is given); the library knows no bank holidays to convert business days with.
void RecusaNegativacaoEmDiasUteis(const TZuvoTitulo& t, std::u16string_view banco) {
  // Returns at once for the calendar days both families accept, so the rest of the function deals
  // only with a title set to business days.
  if (t.TipoDiasNegativacao() != TZuvoTipoDiasIntrucao::diUteis) return;
  // The day count typed in the title wins; without one, the business days from the due date to the
  // listing date are counted; with neither, or with a listing date not after the due date, the
  // number is 0. The number is handed on so that ExigePrazoAceito can judge a term that is in fact
  // asked for.
  const int dias = t.DiasDeNegativacao() > 0 ? t.DiasDeNegativacao()
                   : t.DataNegativacao() > t.Vencimento()
                       ? WorkingDaysBetween(DateOf(t.Vencimento()), DateOf(t.DataNegativacao()))
                       : 0;
  // Gets no conversion to calendar days: the number goes with its own unit, and the last text
  // tells the host which form of the term the bank takes.
  ExigePrazoAceito(u"Negativação", TZuvoTipoDiasIntrucao::diUteis, dias, false, banco, u"negativação em dias corridos");
}

}  // namespace

// Sets the bank's constants in fields of the base class, which the methods below and the base
// read. The widths given here must agree with the literal widths used by NossoNumero8,
// AgenciaConta and the records: changing one side alone would let a value through that the record
// cannot hold.
TZuvoBancoItau::TZuvoBancoItau(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  // Besides being written in the records, it is what LerRetorno400 compares with columns 77-79 to
  // recognise one of its files.
  fpNumero = 341;
  fpDigito = 7;
  // Written to columns 80-94 of the CNAB 400 header, fifteen places, and used in the refusal
  // messages.
  fpNome = u"BANCO ITAU SA";
  // NossoNumero8 applies the same limit, after dropping leading zeros.
  fpTamanhoMaximoNossoNum = 8;
  // Four for the agency and five for the account on the next line; AgenciaConta repeats both
  // numbers when it builds the digits for the check digit and the barcode.
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  // Three places for the wallet in the records of both families and in the free field of the
  // barcode.
  fpTamanhoCarteira = 3;
  fpCarteiraSoDigitos = true;
  // Ten places, the width of columns 111-120 in the CNAB 400 detail and 63-72 in segment P.
  fpTamanhoNumeroDocumento = 10;
  fpLayoutVersaoArquivo = 40;
  // Version of the batch layout, written as 030 in columns 14-16 by GerarRegistroHeader240.
  fpLayoutVersaoLote = 30;
  fpDensidadeGravacao = u"0";
  // Weights 2, 1, 2, 1... from the right, for the modulo-10 nosso número digit.
  fpModuloMultiplicadorInicial = 1;
  // With 1 and 2 as the ends of the cycle and 2 as the current weight, the last digit of the nosso
  // número is the first one multiplied, by 2. Starting from 1 would change the check digit of
  // nearly all titles, and with it barcodes and records.
  fpModuloMultiplicadorFinal = 2;
  fpModuloMultiplicadorAtual = 2;
  fpCodigosMoraAceitos = u"1235";
  // Segments already written in the batch. GerarRegistroTransacao240 numbers a title's first
  // segment with this value plus one, so it has to start from zero for the batch to start at 1.
  fpQtdRegsLote = 0;
  // Counts titles, not segments: an entry that takes three segments adds one here and three to
  // fpQtdRegsLote.
  fpQtdRegsCobranca = 0;
  // Running sum of the titles' document values, increased in the same place as the two counters so
  // that the three always describe the same set of titles.
  fpVlrRegsCobranca = Currency();
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoItau::NossoNumero8(TZuvoTitulo& ZuvoTitulo) {
  // Punctuation goes first, so "1234.567-8" is read as 12345678. Columns, barcode and check digit
  // all take the number from this method, which keeps the three in agreement.
  std::u16string digitos = OnlyNumber(ZuvoTitulo.NossoNumero());
  // Leading zeros go before the length is measured: "000012345678" is accepted as eight digits and
  // "123456789" is refused. For a text of zeros only, or an empty one, find_first_not_of returns
  // npos, and std::min turns that into erasing the whole text.
  digitos.erase(0, std::min(digitos.find_first_not_of(u'0'), digitos.size()));
  if (digitos.size() > 8)
    throw Exception(Format(u"Nosso Número \"%s\" inválido para o %s: deve ter até 8 dígitos",
                           {ZuvoTitulo.NossoNumero(), fpNome}));
  // A shorter number is filled on the left: 1234567 becomes 01234567. A blank or zero number
  // becomes 00000000 and is not refused here.
  return PadLeft(digitos, 8, u'0');
}

// Gives the account's check digit for the records, refusing more than one character, since a
// longer text would spill over its single column. A blank is accepted and returned blank; whoever
// needs a digit in that place has to pad it or test for it.
std::u16string TZuvoBancoItau::DigitoConta() {
  const std::u16string& digito = Cedente().ContaDigito();
  if (digito.size() > 1)
    throw Exception(Format(u"Dígito da conta (pContaDigito) \"%s\" inválido para o %s: deve ter 1 dígito", {digito, fpNome}));
  return digito;
}

// Fills both output parameters with the digits that enter the check digit and the barcode. There
// each part counts by its place, so they come in fixed widths of 4 and 5, unlike the printed
// field, which shows them as typed.
void TZuvoBancoItau::AgenciaConta(std::u16string& agencia, std::u16string& conta) {
  const TZuvoCedente& c = Cedente();
  agencia = NumeroObrigatorio(c.Agencia(), 4, u"Agência");
  conta = NumeroObrigatorio(c.Conta(), 5, u"Conta");
}

// Returns the digits the check digit is computed over, and sets up the formula on the way. Agency
// 1234, account 56789, wallet 109 and number 1234567 give 12345678910901234567, twenty digits;
// wallet 112 with the same number gives 11201234567, without agency and account.
std::u16string TZuvoBancoItau::DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) {
  // fpModulo belongs to the object and keeps its formula between calls, so modulo 10 is chosen
  // again each time instead of trusting what the last calculation left.
  fpModulo->SetFormulaDigito(frModulo10);
  const std::u16string nossoNumero = NossoNumero8(ZuvoTitulo);
  // These wallets number their titles apart from the account: the digit ignores agency and account.
  if (itau::CarteiraDigitoCurto(ZuvoTitulo.Carteira())) return ZuvoTitulo.Carteira() + nossoNumero;
  // Agency and account in their own widths, so each digit takes the weight of its place.
  std::u16string agencia, conta;
  // Called only for the wallets that need them, so a short-digit wallet can have its digit
  // computed without this check of agency and account.
  AgenciaConta(agencia, conta);
  return agencia + conta + ZuvoTitulo.Carteira() + nossoNumero;
}

// Builds the 25 digits of the free field: wallet 3, nosso número 8, its digit 1, agency 4, account
// 5, account digit 1 and three zeros. With D for the computed digit, wallet 109, number 1234567,
// agency 1234 and account 56789-0 give 10901234567D1234567890000.
std::u16string TZuvoBancoItau::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // Not trimmed here, unlike in Carteira3: a wallet with a space or with fewer than three digits
  // is refused, because a barcode has no blank to fill the place.
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  const std::u16string nossoNumero = NossoNumero8(ZuvoTitulo);
  // Each part has its place in the free field: a part of another size would shift every digit
  // after it and the barcode would pay another account, or nothing.
  if (carteira.size() != 3 || !StrIsNumber(carteira))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o código de barras do %s: deve ter 3 dígitos",
                           {carteira, fpNome}));
  std::u16string agencia, conta;
  AgenciaConta(agencia, conta);
  // Read straight from the beneficiary and not through DigitoConta, which lets a blank or a letter
  // pass. A record can carry a blank in that column, but the barcode cannot.
  const std::u16string& digito = Cedente().ContaDigito();
  if (digito.size() != 1 || !StrIsNumber(digito))
    throw Exception(Format(u"Dígito da conta (pContaDigito) \"%s\" inválido para o código de barras do %s: deve ser um dígito",
                           {digito, fpNome}));
  // The three closing zeros are part of the fixed layout. CalcularDigitoVerificador is given the
  // same title, so the digit belongs to the number beside it.
  return carteira + nossoNumero + CalcularDigitoVerificador(ZuvoTitulo) + agencia + conta + digito + u"000";
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoItau::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Traced for wallet 109 and number 1234567: the text starts as 10901234567, becomes
  // 109/01234567, then 109/01234567-, and the computed digit closes it.
  std::u16string campo = ZuvoTitulo.Carteira() + NossoNumero8(ZuvoTitulo);
  // The separators go to fixed places (4th and 13th character), whatever the wallet's length.
  campo.insert(std::min<size_t>(3, campo.size()), u"/");
  // Position 12 already counts the slash inserted before. The limit by size matters for a wallet
  // shorter than three characters, where the text ends before that place and insert would throw;
  // the dash then goes to the end. The first limit never acts, since the number alone has eight
  // digits.
  campo.insert(std::min<size_t>(12, campo.size()), u"-");
  return campo + CalcularDigitoVerificador(ZuvoTitulo);
}

// Prints agency, slash, and account with its digit. The values are shown as the beneficiary holds
// them, without the padding or the refusals of AgenciaConta, so this text is for reading and not
// for building a record.
std::u16string TZuvoBancoItau::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return c.Agencia() + u"/" + ComDigito(c.Conta(), c.ContaDigito());
}

// Left empty on purpose of the layout: the agency's digit has no column with content here,
// DefineCampoDigitoAgencia writes a blank, so a beneficiary without that digit is accepted.
void TZuvoBancoItau::EhObrigatorioAgenciaDV() {}

// --- Field rules shared by both families ------------------------------------------------------

std::u16string TZuvoBancoItau::DefineTipoSacado(TZuvoTitulo& ZuvoTitulo) {
  // One character, because segment Q writes it into the single column 18; the CNAB 400 details
  // take it through a numeric field of two columns, where 1 becomes 01.
  switch (ZuvoTitulo.Sacado().Pessoa()) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    // A payer whose kind is neither a person nor a company goes as 9 and does not stop the title
    // at this point.
    default: return u"9";
  }
}

// Gives the table in which the title's document kind is looked up. CodigoEspecieDoc then finds the
// same number for both families where the abbreviation differs: CT and CTR are both 06. A family
// other than c240 gets the CNAB 400 table.
TZuvoEspeciesDoc TZuvoBancoItau::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

// itau-cnab240 note 8 and itau-cnab400-older note 8: "todo boleto deve possuir o valor expresso, não
// sendo permitido valor em branco ou zerado", whatever its kind; the CNAB 240's note 9 leaves zeros
// to wallet 173, whose boleto then shows no value.
bool TZuvoBancoItau::AceitaValorZero(const TZuvoTitulo& ZuvoTitulo, const TZuvoEspecieDoc&,
                                     TZuvoLayoutRemessa familia) const {
  // The wallet is trimmed so that a typed space does not turn the exception off. In the CNAB 400
  // the answer is false for that wallet too.
  return familia == TZuvoLayoutRemessa::c240 && Trim(ZuvoTitulo.Carteira()) == u"173";
}

// Gives the movement codes of a family. The tables are not the same size:
// toRemessaAlterarSeuNumero is 08 in the CNAB 400 and has no row in the CNAB 240, so an
// instruction valid for one family may have no code in the other.
TZuvoInstrucoesRemessa TZuvoBancoItau::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

// Checks an instruction before it is sent and changes nothing. In turn it refuses a wallet whose
// detail has no place for the movement, a movement that a Boleto Proposta does not admit, and the
// two codes that need data no title holds. Whatever passes the three tests returns silently.
void TZuvoBancoItau::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  // Looked up for the family passed in, which need not be the layout the boleto holds at the
  // moment. It comes before the three tests because two of them work on the code and not on the
  // kind: several kinds share one code.
  const std::u16string codigo = CodigoInstrucaoRemessa(tipo, familia);
  // The "61" detail of the wallets without registration has no code of occurrence.
  if (familia == TZuvoLayoutRemessa::c400 && EhUmDe(Trim(ZuvoTitulo.Carteira()), kCarteiras61))
    throw Exception(Format(u"O %s não recebe a instrução %s na carteira %s: o registro 61 das carteiras sem "
                           u"registro não tem código de ocorrência",
                           {fpNome, EnumName(tipo), ZuvoTitulo.Carteira()}));
  // Note 10: "Boleto Proposta permite somente arquivo remessa com ocorrências de entrada (01), baixa
  // (02 ou 34), concessão de abatimento (04), ou alteração da data de vencimento (06) ou do valor do
  // título ou do valor do desconto (31)".
  if (familia == TZuvoLayoutRemessa::c400 && CodigoEspecieDoc(ZuvoTitulo, familia) == u"18") {
    // The list holds what may follow the entry, so 01 is left out of it and of the message. A fine
    // change, 49, or a protest, 09, is refused for this kind.
    if (codigo != u"02" && codigo != u"34" && codigo != u"04" && codigo != u"06" && codigo != u"31")
      throw Exception(Format(u"O %s não recebe a instrução %s (%s) para um Boleto Proposta (pEspecieDoc \"%s\"): a "
                             u"espécie só admite as ocorrências 02, 34, 04, 06 e 31",
                             {fpNome, EnumName(tipo), codigo, ZuvoTitulo.EspecieDoc()}));
  }
  // Note 27: 35 and 38 carry the code of the instruction cancelled ("1156 – Não Protestar ou 2261 –
  // Dispensar juros") or of the payer's allegation (note 20, table 6), the CNAB 240's 38 in segment
  // R (note E). No field of a title holds either; the title's own instructions are its registration's,
  // two digits the bank reads as other codes.
  if (codigo == u"35" || codigo == u"38") {
    // Used only to tell the host where the missing code would go. Code 35 has no row in the CNAB
    // 240 table, so in that family only 38 comes this far.
    const bool c240 = familia == TZuvoLayoutRemessa::c240;
    // Thrown for any title with these codes, whatever it contains. The detail written below keeps
    // 34-37 at zeros and segment R keeps 200-207 at zeros, so letting the code pass would send the
    // movement without what it refers to.
    throw Exception(Format(u"A instrução %s leva ao %s %s (%s), e nenhum campo do título o informa",
                           {EnumName(tipo), fpNome,
                            std::u16string(codigo == u"35" ? u"o código da instrução que cancela"
                                                           : u"o código da alegação do pagador que recusa"),
                            std::u16string(c240 ? u"segmento R, posições 200 a 207" : u"posições 34 a 37")}));
  }
}

// A protest asked without days is accepted in both families because the writers fill the gap
// themselves: Prazo400 and GerarRegistroTransacao240 put kPrazoPadrao, two calendar days. If those
// defaults went away, this answer would have to change with them.
bool TZuvoBancoItau::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa) const { return true; }

// Reports the instruction code the CNAB 400 detail will carry, by running the same Prazo400, so
// the two cannot disagree. Despite the name it can answer 66, a negative listing, as well as 34 or
// 35; it is empty when nothing is asked and throws when the title asks both.
std::u16string TZuvoBancoItau::InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) {
  return Prazo400(ZuvoTitulo, TipoOcorrenciaToCodRemessa(ZuvoTitulo.OcorrenciaOriginal().Tipo()), fpNome).instrucao;
}

// The agreement's columns are filled with blanks in whatever width is asked; this layout
// identifies the beneficiary by agency and account.
std::u16string TZuvoBancoItau::DefineCampoConvenio(int ATam) { return Space(ATam); }

// One blank, not an empty text, so that the column keeps its place.
std::u16string TZuvoBancoItau::DefineCampoDigitoAgencia() { return u" "; }

// Blank because the account's digit stands in the following column, supplied by
// DefineCampoDigitoAgenciaConta. LerRetorno240 depends on the same arrangement when it takes the
// digit from column 72.
std::u16string TZuvoBancoItau::DefineCampoDigitoConta() { return u" "; }

// Always yields one character: a beneficiary without an account digit gives 0, and a longer digit
// is refused by DigitoConta.
std::u16string TZuvoBancoItau::DefineCampoDigitoAgenciaConta() { return PadLeft(DigitoConta(), 1, u'0'); }

// 54 blanks, three zeros and 12 blanks make 69 columns; a change to one part has to be made up in
// another, or what is joined to this text moves.
std::u16string TZuvoBancoItau::DefinePosicaoUsoExclusivo() { return Space(54) + u"000" + Space(12); }

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoItau::GerarRegistroHeader400(int, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  // The remittance number handed to this method is not used, since no column of this header holds
  // one. Positions start at 1 and include both ends; they run without a gap from 1 to 400, so a
  // wider field means moving its neighbours.
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NAgenciaConta(27, 30, c.Agencia(), u"Agência")
      .L(31, 32, u"00")
      .NAgenciaConta(33, 37, c.Conta(), u"Conta")
      .N(38, 38, DigitoConta())
      .Brancos(39, 46)
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumero, u"Número do banco")
      .A(80, 94, fpNome)
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  // The whole line is put in capitals at the end, which covers the beneficiary's name too. Its
  // sequence is fixed at 000001, so this has to be the first line of the list: the records that
  // follow take the list's count plus one.
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// Appends a title's CNAB 400 lines. Codes, charges, instructions and days are settled first; then
// the wallet decides between the 61 detail with its optional 62 message, and the type 1 detail
// with its optional fine (2) and e-mail or guarantor (5) records. A Pix record (3) may close the
// group. Each line takes its sequence from the list's count when it is built, so building two
// before adding one would repeat a number.
void TZuvoBancoItau::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  // Worked out first because most later choices hang on it: whether instructions are read, whether
  // interest is left out, and which extra records may follow.
  const std::u16string ocorrencia = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string aceite = DefineAceite(t);
  // The two-digit code, not the abbreviation. Apart from being written, it is compared with 18
  // further down to keep record 5 away from a Boleto Proposta.
  const std::u16string especie = DefineEspecieDoc(t);
  // Text for the first discount's date only; the dates of the second and third come with their
  // amounts from EncargosDoTitulo.
  const std::u16string dataDesconto = DefineDataDesconto(t, u"ddmmyy");
  const std::u16string tipoInscricao = DefineTipoInscricao();
  const std::u16string tipoSacado = DefineTipoSacado(t);
  const std::u16string tipoAvalista = DefineTipoSacadoAvalista(t);
  // The detail has two instruction places, 157-158 and 159-160, so a title with a third
  // instruction is refused here instead of losing it.
  RecusaSemCampos(t, fpNome, {.instrucao3 = true});
  // Notes 12 and 13.
  const Encargos encargos = EncargosDoTitulo(t, fpNome);
  const JurosRegistro& juros = encargos.juros;
  // Names for the three places of encargos. They are references, so encargos has to live,
  // unchanged, until the records are built.
  const DescontoRegistro &desconto = encargos.descontos[0], &desconto2 = encargos.descontos[1],
                         &desconto3 = encargos.descontos[2];

  // The instructions the record carries: the host's, and in the free ones the codes the title's
  // protest, negative listing and write-off ask for; the title keeps its own (stored, a code would
  // stand for a protest the host may withdraw before the next file). Their days share 392-393.
  // An instruction after registration leaves them zero ("os demais campos devem ser preenchidos
  // com zeros"), so that they never ask the bank for what its code does not; a protest or a
  // negative listing asked by its code keeps the term it reads there (note C).
  const bool registro = ocorrencia == u"01" || ocorrencia == u"71" || ocorrencia == u"31";
  // For a movement that does not carry instructions the host's text is not even read, so a wrongly
  // typed one cannot refuse, say, a change of due date. 00 also marks the place as free for the
  // codes added below.
  std::u16string instrucao1 = registro ? Instrucao2(t.Instrucao1(), u"Instrução 1") : u"00";
  std::u16string instrucao2 = registro ? Instrucao2(t.Instrucao2(), u"Instrução 2") : u"00";
  // Puts a code in the first free place. With 10 typed by the host and a protest asking for 34,
  // columns 157-160 read 1034. With both places taken, the title is refused naming valor, rather
  // than dropping one of the instructions.
  auto instrucao = [&](const std::u16string& codigo, std::u16string_view valor) {
    // A code the host typed is not repeated, and this is asked before looking for room, so it also
    // holds when both places are taken.
    if (instrucao1 == codigo || instrucao2 == codigo) return;
    if (instrucao1 == u"00")
      instrucao1 = codigo;
    else if (instrucao2 == u"00")
      instrucao2 = codigo;
    else
      RecusaSemCampo(fpNome, std::u16string(valor) + u" com as duas instruções do título ocupadas");
  };
  RecusaNegativacaoEmDiasUteis(t, fpNome);
  // Note 16's second and third discounts go with the entries and the change of other data, which
  // carry the title's charges; another movement asks nothing of them.
  const bool descontos = registro && (desconto2.digitos > 0 || desconto3.digitos > 0);
  // "47 BENEFICIÁRIO SOLICITA DISPENSA DE JUROS": the record asks no interest beside it.
  const bool dispensaJuros = ocorrencia == u"47";
  // The same call InstrucoesProtesto makes. It is empty for a movement without a term, and the
  // code and days below then stay at zero.
  const PrazoDoRegistro prazo = Prazo400(t, ocorrencia, fpNome);
  // A copy, because a write-off without an instruction of its own may take these two columns when
  // nothing else uses them.
  int64_t diasPrazo = prazo.dias;
  // The label that goes with the days to field 392-393; it has to change whenever diasPrazo
  // changes its meaning, so that the host is told of the right term.
  std::u16string nomeDias = u"Dias de protesto";
  // This runs for movement 09 as well, whose two places are both 00: the protest instruction then
  // takes 157-158 beside the movement's own code. The second argument is the wording used if there
  // is no room.
  if (!prazo.instrucao.empty()) instrucao(prazo.instrucao, prazo.instrucao == u"66" ? u"a negativação" : u"o protesto");
  // A write-off goes as the instruction of its own term ("07 DEVOLVER APÓS 15 DIAS DO
  // VENCIMENTO"...), or as "92 DEVOLVER APÓS XX DIAS" with its days in 392-393, which a protest or
  // a negative listing takes first.
  if (const int diasBaixa = registro ? DiasBaixaRemessa(t) : 0; diasBaixa > 0) {
    // The terms that have an instruction of their own. Such a code needs no days in 392-393, which
    // is why a write-off after 30 days can go beside a protest and one after 12 days cannot.
    static constexpr struct {
      // The match is exact; 14 days do not become 15.
      int dias;
      // The codes do not rise with the days, for example 25 days is 11 and 30 days is 03, so they
      // cannot be computed and have to be looked up.
      const char16_t* codigo;
    } kPrazos[] = {{5, u"02"},  {10, u"06"}, {15, u"07"}, {20, u"08"}, {25, u"11"},  {30, u"03"}, {35, u"12"},
                   {40, u"13"}, {45, u"14"}, {50, u"15"}, {55, u"16"}, {60, u"17"},  {90, u"18"}, {365, u"58"}};
    // Inside this block prazo is a pointer into the table and hides the PrazoDoRegistro of the
    // same name outside. The pointer equals the end of the array when the term has no code of its
    // own.
    const auto* prazo = std::find_if(std::begin(kPrazos), std::end(kPrazos), [&](const auto& p) { return p.dias == diasBaixa; });
    // For example, a protest after 5 days and a write-off after 30 give instructions 34 and 03
    // with 05 in 392-393.
    if (prazo != std::end(kPrazos)) {
      instrucao(prazo->codigo, u"a data de baixa");
    } else {
      // diasPrazo is above zero here only if a protest or a negative listing has already taken the
      // two columns. Writing the write-off's days over them would move the date of the protest.
      if (diasPrazo > 0)
        throw Exception(Format(u"O %s não recebe a baixa em %d dias junto do protesto ou da negativação: os dias dos "
                               u"dois vão nas posições 392 a 393, e a baixa só tem instrução própria em 5, 10, 15, 20, "
                               u"25, 30, 35, 40, 45, 50, 55, 60, 90 ou 365 dias",
                               {fpNome, diasBaixa}));
      // Placed before the days are set, so a title with both instruction places occupied is
      // refused at this point. For 12 days the record ends up with 92 among its instructions and
      // 12 in 392-393.
      instrucao(u"92", u"a data de baixa");
      diasPrazo = diasBaixa;
      nomeDias = u"Dias para baixa";
    }
  }
  // Note 16: the second and third discounts take 352-391 (the guarantor's name and the date of
  // interest) and leave 392-394 blank.
  if (descontos) {
    const TZuvoSacadoAvalista& a = avalista;
    // A name or a document alone is enough to refuse, since either shows that the title has a
    // guarantor the bank would not receive.
    if (!Trim(a.NomeAvalista()).empty() || !Trim(a.CNPJCPF()).empty())
      throw EEncargoRecusado(Format(u"O %s não recebe o sacador avalista junto do segundo ou terceiro desconto: os "
                                    u"descontos ocupam o campo do avalista (posições 352 a 391, nota 16)",
                                    {fpNome}));
    // The interest date usually goes in 386-391, which now falls inside the third discount's
    // amount. With no column to state another day, interest has to start on the day after the due
    // date.
    ExigeJurosDoDiaSeguinte(t, fpNome);
    // Catches a protest, a negative listing and a write-off by 92. A write-off with its own
    // instruction leaves diasPrazo at zero and can still go beside the discounts.
    if (diasPrazo > 0)
      throw EEncargoRecusado(Format(u"O %s não recebe o protesto, a negativação ou a baixa em %d dias junto do "
                                    u"segundo ou terceiro desconto: os descontos deixam em branco os dias das "
                                    u"posições 392 a 393 (nota 16)",
                                    {fpNome, static_cast<int>(diasPrazo)}));
  }
  // The e-mail and the guarantor's document go in record 5, which "não poderá ser utilizado para
  // Boleto Pix".
  if (ocorrencia == u"71" && (!s.Email().empty() || !avalista.CNPJCPF().empty()))
    throw Exception(Format(u"O %s não recebe o e-mail do sacado nem o CNPJ/CPF do sacador avalista (registro 5) com "
                           u"a entrada de Boleto Pix (toRemessaHibrido, 71): retire-os ou registre o título com "
                           u"toRemessaRegistrar",
                           {fpNome}));
  // Wallet, number and account digit are checked before the first record is added, so a title
  // refused for one of them leaves the list as it was.
  const std::u16string carteira = Carteira3(t, fpNome);
  const std::u16string nossoNumero = NossoNumero8(t);
  const std::u16string digitoConta = DigitoConta();

  // The trimmed wallet is compared, as ValidarDadosInstrucao also does, so both choose the same
  // wallets.
  if (EhUmDe(carteira, kCarteiras61)) {
    // This record has no instruction nor days for a write-off.
    RecusaSemCampos(t, fpNome, {.baixa = true});
    // This detail has no column for the movement's code; that is why ValidarDadosInstrucao turns
    // down later instructions for these wallets. It also places wallet, number and payer
    // differently from type 1, so the two layouts share no positions to copy from one another.
    TRegistro r(400);
    r.L(1, 2, u"61")
        .NAgenciaConta(3, 6, c.Agencia(), u"Agência")
        .L(7, 8, u"00")
        .NAgenciaConta(9, 13, c.Conta(), u"Conta")
        .A(14, 14, digitoConta)
        .Direita(15, 17, carteira)
        .N(18, 25, nossoNumero)
        .A(26, 26, CalcularDigitoVerificador(t))
        .L(27, 27, u"0")
        .A(28, 31, u"R$")
        .Valor(32, 44, t.ValorDocumento(), u"Valor do documento")
        .A(45, 54, t.SeuNumero())
        .Data(55, 60, t.Vencimento(), u"ddmmyy")
        .N(61, 62, especie)
        .A(63, 63, aceite)
        .Data(64, 69, t.DataDocumento(), u"ddmmyy")
        .N(70, 71, tipoSacado)
        .Documento(72, 86, s.CNPJCPF(), u"CNPJ/CPF do sacado")
        .A(87, 116, s.NomeSacado())
        .Brancos(117, 125)
        .A(126, 165, EnderecoEmQuarenta(s))
        .A(166, 177, s.Bairro())
        .N(178, 185, CEP8(s.CEP(), u"CEP do sacado"))
        .A(186, 200, s.Cidade())
        .A(201, 202, s.UF())
        .A(203, 232, avalista.NomeAvalista())
        .Brancos(233, 236)
        .A(237, 291, TiraAcentos(t.LocalPagamento()))
        .Brancos(292, 346)
        .L(347, 348, u"01")
        // Digits zero-filled on the left like every number of the record: zeros on the right
        // would make the document another one.
        .DocumentoSeHouver(349, 363, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
        .Brancos(364, 394)
        .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
    aRemessa.Add(UpperCase(std::move(r).Texto()));
    // The count is taken after the 61 line was added. If that line is the second of the file, the
    // count is 2 and the message numbers itself 000003.
    const std::u16string mensagem = MontaInstrucoesCNAB400(t, aRemessa.Count());
    // A title without messages yields an empty text, and adding it would put a blank line in the
    // file and shift the sequence of the next records.
    if (!mensagem.empty()) aRemessa.Add(UpperCase(mensagem));
  } else {
    // The registered wallets' detail, built up to column 351 here; what follows depends on the
    // discounts. Columns 38-62 carry SeuNumero, which LerRetorno400 reads back from the same
    // columns, so a host can use it to match a return with its title.
    TRegistro r(400);
    // With movement 47 the interest at 161-173 goes as zero even when the title has interest, and
    // the interest date further on is left at zero too. Columns 34-37 stay at zeros, as the
    // movements that would fill them are refused beforehand.
    r.L(1, 1, u"1")
        .N(2, 3, tipoInscricao)
        .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
        .NAgenciaConta(18, 21, c.Agencia(), u"Agência")
        .L(22, 23, u"00")
        .NAgenciaConta(24, 28, c.Conta(), u"Conta")
        .A(29, 29, digitoConta)
        .Brancos(30, 33)
        .L(34, 37, u"0000")
        .A(38, 62, t.SeuNumero())
        .N(63, 70, nossoNumero)
        .Zeros(71, 83)
        .Direita(84, 86, carteira)
        .Brancos(87, 107)
        .L(108, 108, u"I")
        .L(109, 110, ocorrencia)
        .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
        .Data(121, 126, t.Vencimento(), u"ddmmyy")
        .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
        .N(140, 142, fpNumero, u"Número do banco")
        .Zeros(143, 147)
        .N(148, 149, especie)
        .A(150, 150, aceite)
        .Data(151, 156, t.DataDocumento(), u"ddmmyy")
        .N(157, 158, instrucao1)
        .N(159, 160, instrucao2)
        .N(161, 173, dispensaJuros ? 0 : juros.digitos, u"Valor de juros de mora")
        .N(174, 179, dataDesconto)
        .N(180, 192, desconto.digitos, u"Valor do desconto")
        .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
        .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
        .N(219, 220, tipoSacado)
        .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
        .A(235, 264, s.NomeSacado())
        .Brancos(265, 274)
        .A(275, 314, EnderecoEmQuarenta(s))
        .A(315, 326, s.Bairro())
        .N(327, 334, CEP8(s.CEP(), u"CEP do sacado"))
        .A(335, 349, s.Cidade())
        .A(350, 351, s.UF());
    // Two layouts for the same columns. Both end at 393, because the code after them goes on at
    // 394 for either. In the second, a guarantor's name alone fits here without a record 5.
    if (descontos)
      r.Brancos(352, 353)
          .Data(354, 359, desconto2.data, u"ddmmyy")
          .N(360, 372, desconto2.digitos, u"Valor do desconto 2")
          .Data(373, 378, desconto3.data, u"ddmmyy")
          .N(379, 391, desconto3.digitos, u"Valor do desconto 3")
          .Brancos(392, 393);
    else
      r.A(352, 381, avalista.NomeAvalista())
          .Brancos(382, 385)
          .Data(386, 391, dispensaJuros ? TDateTime(0) : PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()),
                u"ddmmyy")
          .N(392, 393, diasPrazo, nomeDias);
    // The sequence is the list's count plus one while this line is still outside the list: after
    // the header alone the count is 1 and the detail becomes 000002.
    r.Brancos(394, 394).N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
    aRemessa.Add(UpperCase(std::move(r).Texto()));

    // The fine's record follows "ocorrência 01 - Entrada ou 49 - Alteração de Dados Extras" only
    // ("qualquer outra ocorrência ... será considerada erro"), and the entry of a Boleto Pix, which
    // "será permitida para os boletos com encargos".
    if (t.PercentualMulta() > 0 && EhUmDe(ocorrencia, kMovimentosDaMulta)) {
      // A record of its own, made only after the detail was added, so that it takes the next
      // number: detail 000002, fine 000003.
      TRegistro multa(400);
      // For a title due on 10/05 with a fine dated 15/05, the first day charged is 15/05 and 14/05
      // is written. With a fine dated on or before the due date, the first day is 11/05 and 10/05
      // is written, so the date never falls before the due date. Column 2 tells an amount, 1, from
      // a percentage, 2.
      multa.L(1, 1, u"2")
          .L(2, 2, t.MultaValorFixo() ? u"1" : u"2")
          // Note 36: "A Multa passa a incidir após a data informada neste campo", which "deve ser
          // maior ou igual à data de vencimento": the day before the first day charged.
          .Data(3, 10, IncDay(PrimeiroDiaDaMulta(t), -1), u"ddmmyyyy")
          .N(11, 23, MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome), u"Multa")
          .Brancos(24, 394)
          .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
      aRemessa.Add(UpperCase(std::move(multa).Texto()));
    }

    // Either one is enough to need record 5. The guarantor's name alone is not, as it already
    // stands in 352-381 of the detail.
    if (!s.Email().empty() || !avalista.CNPJCPF().empty()) {
      // Note 10: the "Boleto Proposta" "não aceita os Tipos de Registros 5".
      if (especie == u"18")
        throw Exception(Format(u"O %s não recebe o e-mail do sacado nem o CNPJ/CPF do sacador avalista (registro 5) "
                               u"de um Boleto Proposta (pEspecieDoc \"%s\")",
                               {fpNome, t.EspecieDoc()}));
      TRegistro r5(400);
      // When only the e-mail is present the guarantor's fields are still written, from a guarantor
      // without data; CEP8 turns the missing postal code into 00000000.
      r5.L(1, 1, u"5")
          .A(2, 121, s.Email())
          .N(122, 123, tipoAvalista)
          .DocumentoSeHouver(124, 137, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
          .A(138, 177, EnderecoEmQuarenta(avalista))
          .A(178, 189, avalista.Bairro())
          .N(190, 197, CEP8(avalista.CEP(), u"CEP do sacador avalista"))
          .A(198, 212, avalista.Cidade())
          .A(213, 214, avalista.UF())
          .Brancos(215, 394)
          .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
      aRemessa.Add(UpperCase(std::move(r5).Texto()));
    }
  }

  // The Pix record follows only "ocorrência 71 – Entrada Boleto Pix" ("qualquer outra ocorrência
  // ... será considerada erro"): a plain entry registers the boleto without the Pix.
  const TZuvoBoletoChavePIX& pix = c.PIX();
  // Both conditions are needed: without a key, the Pix entry goes without this record, and a key
  // registered for the beneficiary does not turn an ordinary entry into a Pix one.
  if (!pix.Chave.empty() && ocorrencia == u"71") {
    TRegistro r3(400);
    // The key belongs to the beneficiary and repeats from title to title; the txId is what ties
    // the record to this one.
    r3.L(1, 1, u"3")
        .A(2, 78, pix.Chave)
        .A(79, 142, t.QrCode().txId())
        .Brancos(143, 394)
        .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
    aRemessa.Add(UpperCase(std::move(r3).Texto()));
  }
}

// Builds the 62 record with up to five message lines of 69 columns each. nRegistro is the number
// of lines already in the list, not this record's own number, which is one more. The text comes
// back as typed; the caller puts it in capitals and adds it.
std::u16string TZuvoBancoItau::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  const TStringList& m = ZuvoTitulo.Mensagem();
  // The empty result tells the caller to add no record at all.
  if (m.Count() == 0) return {};
  // Gives an empty text for a line the title does not have, so that a title with two messages
  // leaves the other three fields blank instead of reading past the list.
  auto linha = [&m](int i) { return i < m.Count() ? m[i] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 2, u"62")
      .A(3, 71, linha(0))
      .A(72, 140, linha(1))
      .A(141, 209, linha(2))
      .A(210, 278, linha(3))
      .A(279, 347, linha(4))
      .Brancos(348, 394)
      .N(395, 400, int64_t{nRegistro} + 1, u"Sequência do registro");
  return std::move(r).Texto();
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoItau::GerarRegistroHeader240(int NumeroRemessa) {
  // The base returns the file header and a batch header joined by a line break. Only the first is
  // kept; the second is built here in the bank's own layout.
  const std::u16string cabecalhos = TZuvoBancoClass::GerarRegistroHeader240(NumeroRemessa);
  const TZuvoCedente& c = Cedente();
  TRegistro lote(240);
  // Batch number 0001 is repeated in columns 4-7 of each segment by GerarRegistroTransacao240, so
  // the two have to change together. The remittance number at 184-191 is the one passed to the
  // base, which keeps both headers of a file in agreement.
  lote.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Zeros(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Brancos(34, 53)
      .L(54, 54, u"0")
      .NAgenciaConta(55, 58, c.Agencia(), u"Agência")
      .Brancos(59, 59)
      .Zeros(60, 66)
      .NAgenciaConta(67, 71, c.Conta(), u"Conta")
      .Brancos(72, 72)
      .N(73, 73, DigitoConta(), u"Dígito da conta")
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, Date(), u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);
  // Takes the text up to the first line break and puts the new batch header after it. If the base
  // gave a single line, find returns npos and substr keeps that line whole. No line break is left
  // at the end.
  return cabecalhos.substr(0, cabecalhos.find(u"\r\n")) + u"\r\n" + std::move(lote).Texto();
}

// Returns a title's segments as one text, P and Q and, for some movements, R, joined by line
// breaks with none at the end. The counters grow only after the segments are built, so a title
// refused on the way leaves no gap in the batch's numbering and no value in its total.
std::u16string TZuvoBancoItau::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  // Everything that can refuse the title is worked out before the counters move.
  RecusaSemCampos(t, fpNome, {.instrucao3 = true});
  // The bank's segments keep 118, 142 and R 18 and 42 as fillers ("zeros, complemento de
  // registro"): 127-141 is always the interest of one day (note 13) and the discounts are amounts
  // up to their dates (note 14).
  const Encargos encargos = EncargosDoTitulo(t, fpNome);
  const JurosRegistro& juros = encargos.juros;
  const DescontoRegistro &desconto = encargos.descontos[0], &desconto2 = encargos.descontos[1],
                         &desconto3 = encargos.descontos[2];
  // Needed here as well as in the CNAB 400, since segment P has a single code for the negative
  // listing and no way to say business days.
  RecusaNegativacaoEmDiasUteis(t, fpNome);
  // Kept in a member and replaced for each title; the segment opening below and the tests on the
  // movement read it, so it must be set before any of them runs.
  fTipoOcorrenciaRemessa = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string especie = DefineEspecieDoc(t);
  const std::u16string aceite = DefineAceite(t);
  const std::u16string dataDesconto = DefineDataDesconto(t, u"ddmmyyyy");
  const std::u16string tipoSacado = DefineTipoSacado(t);
  // "41 EXCLUSÃO DE SACADOR AVALISTA": the record names no guarantor beside it.
  const bool semAvalista = fTipoOcorrenciaRemessa == u"41";
  // Type 0 goes with the blank name and document written in segment Q. The title itself keeps its
  // guarantor; only this record leaves it out.
  const std::u16string tipoAvalista = semAvalista ? u"0" : DefineTipoSacadoAvalista(t);
  // An instruction after registration leaves the protest and write-off fields zero ("os demais
  // campos devem ser preenchidos com zeros"), so that they never ask what its code does not; a
  // protest or a negative listing asked by its code keeps the term it reads there (note C).
  const bool registro = fTipoOcorrenciaRemessa == u"01" || fTipoOcorrenciaRemessa == u"31";
  // The same filter as in the CNAB 400, so a given movement carries a term in both families or in
  // neither.
  const Prazos prazos = PrazosDoMovimento(t, fTipoOcorrenciaRemessa);
  // Note 18: one code and one term for the protest or the negative listing.
  if (prazos.protesto > 0 && prazos.negativacao > 0)
    throw EEncargoRecusado(Format(u"O %s não recebe a negativação junto do protesto: as posições 221 a 223 do segmento P "
                                   u"pedem um ou outro (nota 18)",
                                   {fpNome}));
  // Code 0 with 0 days is what a movement outside the list below sends, for instance a rebate or a
  // new due date, whatever protest the title holds.
  std::u16string codigoProtesto = u"0";
  int64_t diasProtesto = 0;
  // The title's own code is taken even if no term follows. A title that forbids protest has zero
  // protest days, so its code 3 goes with 00 and columns 221-223 read 300.
  if (EhUmDe(fTipoOcorrenciaRemessa, kMovimentosComPrazo)) {
    // The title's own code ("3 – Não protestar", "8 – Não Negativar"...); days of protest beside
    // "no instruction" ask for the protest in the title's kind of days, since the exports cannot
    // set the code.
    codigoProtesto = DefineCodigoProtesto(t);
    if (prazos.protesto > 0) {
      // A code that already asks a protest, 1 or 2, is kept; any other is replaced by the one for
      // the title's kind of days, since a term beside a code that asks nothing would have no
      // effect.
      if (codigoProtesto != u"1" && codigoProtesto != u"2") codigoProtesto = DefineTipoDiasProtesto(t);
      diasProtesto = prazos.protesto;
    } else if (prazos.negativacao > 0) {
      // Replaces whatever code the title had: ten days of negative listing make columns 221-223
      // read 710.
      codigoProtesto = u"7";
      diasProtesto = prazos.negativacao;
    } else if (EhUmDe(fTipoOcorrenciaRemessa, kPedemProtesto)) {
      // A protest movement without days: columns 221-223 read 102, the same two calendar days that
      // Prazo400 gives by instruction 34.
      codigoProtesto = u"1";
      diasProtesto = kPrazoPadrao;
    }
  }
  // Only an entry or a change of other data carries it. A title due on 01/03 with its write-off on
  // 31/03 gives 30, so 224-226 read 130; without a later date they read 000.
  const int64_t diasBaixa = registro ? DiasAposVencimento(t.DataBaixa(), t.Vencimento()) : 0;
  // Depends on the movement alone: an entry gets its segment R even when it has no second
  // discount, fine or message, with those fields at zero or blank.
  const bool segmentoR = EhUmDe(fTipoOcorrenciaRemessa, kCodigosSegmentoR);

  // Every segment opens the same way; `numero` is its place in the batch.
  auto segmento = [&](int64_t numero, const char16_t* letra) {
    // Returns a record with columns 1 to 17 filled, and the caller goes on from 18. It is returned
    // by value, so each segment has its own record.
    TRegistro r(240);
    r.N(1, 3, fpNumero, u"Número do banco")
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, numero, u"Número do registro no lote")
        .L(14, 14, letra)
        .Brancos(15, 15)
        .L(16, 17, fTipoOcorrenciaRemessa);
    return r;
  };

  // The first title of a batch gets P 1, Q 2 and R 3, after which the counter stands at 3 and the
  // next title starts at 4. The counter is read here and changed only at the end.
  const int64_t numeroP = int64_t{fpQtdRegsLote} + 1;
  TRegistro p = segmento(numeroP, u"P");
  // The account's digit goes in 37 with 36 left blank, the same arrangement as in the headers.
  // Columns 38-49 hold wallet, nosso número and its digit, and the return is read from the same
  // starts, 38 and 41.
  p.L(18, 18, u"0")
      .NAgenciaConta(19, 22, c.Agencia(), u"Agência")
      .Brancos(23, 23)
      .Zeros(24, 30)
      .NAgenciaConta(31, 35, c.Conta(), u"Conta")
      .Brancos(36, 36)
      .A(37, 37, DigitoConta())
      .Direita(38, 40, Carteira3(t, fpNome))
      .N(41, 48, NossoNumero8(t))
      .A(49, 49, CalcularDigitoVerificador(t))
      .Brancos(50, 57)
      .Zeros(58, 62)
      .Codigo(63, 72, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Brancos(73, 77)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .Zeros(101, 105)
      .L(106, 106, u"0")
      .A(107, 108, especie)
      .A(109, 109, aceite)
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .Zeros(118, 118)
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, juros.digitos, u"Valor de juros de mora")
      .Zeros(142, 142)
      .N(143, 150, dataDesconto)
      .N(151, 165, desconto.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .A(196, 220, t.SeuNumero())
      .L(221, 221, codigoProtesto)
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .L(224, 224, diasBaixa > 0 ? u"1" : u"0")
      .N(225, 226, diasBaixa, u"Dias para baixa")
      .Zeros(227, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(numeroP + 1, u"Q");
  // For movement 41 the guarantor's document and name are replaced by empty texts to agree with
  // type 0 in 154; the payer's data go as for any other movement.
  q.L(18, 18, tipoSacado)
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 63, s.NomeSacado())
      .Brancos(64, 73)
      .A(74, 113, EnderecoEmQuarenta(s))
      .A(114, 128, s.Bairro())
      .N(129, 136, CEP8(s.CEP(), u"CEP do sacado"))
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, tipoAvalista)
      .DocumentoSeHouver(155, 169, semAvalista ? u"" : avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 199, semAvalista ? u"" : avalista.NomeAvalista())
      .Brancos(200, 209)
      .L(210, 212, u"000")
      .Brancos(213, 240);

  std::u16string texto = std::move(p).Texto() + u"\r\n" + std::move(q).Texto();
  // Counts P and Q, already in the text; it grows only together with segment R, so that the
  // counter matches the lines returned.
  int64_t segmentos = 2;

  if (segmentoR) {
    // One test governs the fine's type, date and amount, so that the three are either all filled
    // or all zero.
    const bool multa = t.PercentualMulta() > 0;
    // Two after segment P, since Q always stands between them.
    TRegistro r = segmento(numeroP + 2, u"R");
    // Only the first message line of the title goes in 100-139. The second and third discounts
    // have their own places here, so they do not compete with the guarantor as they do in the CNAB
    // 400 detail.
    r.L(18, 18, u"0")
        .Data(19, 26, desconto2.data, u"ddmmyyyy")
        .N(27, 41, desconto2.digitos, u"Valor do desconto 2")
        .L(42, 42, u"0")
        .Data(43, 50, desconto3.data, u"ddmmyyyy")
        .N(51, 65, desconto3.digitos, u"Valor do desconto 3")
        .L(66, 66, multa ? (t.MultaValorFixo() ? u"1" : u"2") : u"0")
        // Note 31: "data que passa incidir a cobrança da Multa", on or after the due date.
        .Data(67, 74, multa ? PrimeiroDiaDaMulta(t) : 0, u"ddmmyyyy")
        .N(75, 89, multa ? MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome) : 0, u"Multa")
        .Brancos(90, 99)
        // Note 21: "Informação ao pagador", printed at the foot of the boleto's instructions.
        .A(100, 139, t.Mensagem().Count() > 0 ? t.Mensagem()[0] : std::u16string())
        .Brancos(140, 199)
        .Zeros(200, 207)
        .Zeros(208, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .L(231, 231, u"0")
        .Brancos(232, 240);
    texto += u"\r\n" + std::move(r).Texto();
    ++segmentos;
  }

  // From here on nothing can refuse the title. An entry adds 1 title, 3 segments and its document
  // value; a movement without segment R adds 2 segments.
  fpQtdRegsCobranca += 1;
  fpQtdRegsLote += static_cast<int>(segmentos);
  fpVlrRegsCobranca += t.ValorDocumento();
  return texto;
}

// --- Return reading -----------------------------------------------------------------------------

int TZuvoBancoItau::DefinePosicaoNossoNumeroRetorno() { return Cnab240(*this) ? 41 : 63; }

// The wallet starts one column earlier in the CNAB 400 return, 83, than in the remittance detail,
// 84. LerRetorno400 uses the same 83 in its own reads, so a change has to reach both.
int TZuvoBancoItau::DefinePosicaoCarteiraRetorno() { return Cnab240(*this) ? 38 : 83; }

namespace {

// Adds one reason of a CNAB 400 detail. Zeros or blanks mean no reason; a code that is not a
// number is still the bank's reason and is kept.
void AdicionaMotivo(TZuvoBancoItau& banco, TZuvoTitulo& titulo, const std::u16string& codigo) {
  // The trimmed text is for deciding and describing; the code is stored as the file brought it.
  const std::u16string aparado = Trim(codigo);
  if (aparado.empty()) return;
  int64_t numero;
  std::u16string descricao;
  // The range is checked before the cast, so the number fits the int that the reason lookup takes.
  if (TryStrToInt64(aparado, numero) && numero >= 0 && numero <= INT32_MAX) {
    // Unused reason places come as zeros, 00 or 0000, and would otherwise fill the lists with
    // reasons the bank did not give.
    if (numero == 0) return;
    descricao = banco.CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal().Tipo(), static_cast<int>(numero));
  } else {
    // A code such as "A5" is described as "A5 - Outros Motivos"; dropping it would make the title
    // look as if it had no reason.
    descricao = aparado + ZuvoStr(u" - Outros Motivos");
  }
  // Both lists grow together, one entry each, so that the same index gives a code and its
  // description.
  titulo.MotivoRejeicaoComando().Add(codigo);
  titulo.DescricaoMotivoRejeicaoComando().Add(descricao);
}

// Zeros in the date columns mean there is no date. They are tested as a number first and give 0,
// and the caller then leaves the title's field alone instead of having six zeros parsed as a date.
TDateTime DataSeNaoZero(const std::u16string& linha, int ini, int fim) {
  return LerInteiro(linha, ini, fim) != 0 ? LerData(linha, ini, fim, u"ddmmyy") : 0;
}

}  // namespace

// Reads a CNAB 400 return into the boleto. The bank is checked first, then the header and the
// beneficiary; the list of titles is replaced only after that, with one title per type 1 line. It
// needs at least the header line, which is read without asking for the count.
void TZuvoBancoItau::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  // A layout that collects for another bank takes that bank's files too.
  const int64_t banco = LerInteiro(cabecalho, 77, 79, -1);
  // -1 stands for columns that hold no number and matches no bank. The test for a correspondent of
  // 0 is needed because 0 means there is none: without it a file with 000 in these columns would
  // be taken as the correspondent's.
  if (banco != fpNumero && (fpNumeroCorrespondente == 0 || banco != fpNumeroCorrespondente))
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  // Name, agency and account are only collected here; they reach the beneficiary further down, if
  // the host asked for that.
  const std::u16string nomeCedente = Trim(LerCampo(cabecalho, 47, 76));
  const std::u16string agencia = Trim(LerCampo(cabecalho, 27, 30));
  const std::u16string conta = Trim(LerCampo(cabecalho, 33, 37));
  const std::u16string digitoConta = LerCampo(cabecalho, 38, 38);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 109, 113, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));
  boleto.SetDataCreditoLanc(LerData(cabecalho, 114, 119, u"ddmmyy"));

  // The beneficiary's document travels in the details; a file without any (a day without
  // movement) has none to check or to take.
  int64_t tipoInscricao = 0;
  std::u16string documento;
  // Only the first line after the header is looked at, and only if it is a type 1 detail;
  // otherwise type and document stay empty and the validation goes on without them.
  if (ARetorno.Count() > 1 && Copy(ARetorno[1], 1, 1) == u"1") {
    const std::u16string& primeiro = ARetorno[1];
    tipoInscricao = LerInteiro(primeiro, 2, 3, 0);
    // The 14 columns hold a CNPJ in full. A CPF has 11 digits, so its first three columns are
    // filling, and reading from 7 leaves them out.
    documento = Trim(tipoInscricao == 1 ? LerCampo(primeiro, 7, 17) : LerCampo(primeiro, 4, 17));
  }

  // Runs before the beneficiary or the list of titles is touched, so a file refused here leaves
  // both as they were.
  ValidarDadosRetorno(agencia, conta, documento, false);

  // Changed on a copy and replaced whole: a document the validator refuses leaves the
  // beneficiary exactly as it was.
  TZuvoCedente cedente = Cedente();
  if (!documento.empty()) {
    // Type 1 is a person; any other value is taken as a company. It is set before the document,
    // which is checked on the next line against the same copy.
    cedente.SetTipoInscricao(tipoInscricao == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
  }
  cedente.SetNomeCedente(nomeCedente);
  cedente.SetAgencia(agencia);
  cedente.SetConta(conta);
  cedente.SetContaDigito(digitoConta);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  // Cleared only once the file has passed the checks, so a refused file does not cost the host the
  // titles it had.
  boleto.ListadeBoletos().Clear();

  using enum TZuvoTipoOcorrencia;
  // The title of the last type 1 line. It stays null until the first one, so a Pix line that comes
  // before any title is skipped.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    // Must come before the first character is looked at; a blank line at the end of the file is
    // common and has none.
    if (linha.empty()) continue;
    if (linha[0] == u'3') {
      // Belongs to the detail just above it. The text is trimmed because the field fills the rest
      // of its 390 columns with blanks.
      if (titulo != nullptr) titulo->QrCode().Setemv(Trim(LerCampo(linha, 2, 391)));
      continue;
    }
    // Other kinds of line, the trailer among them, create no title and leave the current one in
    // place for a Pix line that may follow.
    if (linha[0] != u'1') continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    // Remembered for a type 3 line, which does not say which title it belongs to.
    titulo = &t;
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    t.SetCarteira(LerCampo(linha, 83, 85));
    // Has to come before the reasons: the occurrence kind decides which columns hold them and
    // under which group they are looked up.
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    t.Sacado().SetNomeSacado(LerCampo(linha, 325, 354));

    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    // These kinds, codes 25, 57 and 24, bring one reason of four digits at 302-305, such as 1313
    // or 1156. The others bring pairs of two digits at 378-385.
    if (tipo == toRetornoAlegacaoDoSacado || tipo == toRetornoInstrucaoCancelada ||
        tipo == toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) {
      AdicionaMotivo(*this, t, LerCampo(linha, 302, 305));
    } else {
      // Four pairs, starting at 378, 380, 382 and 384. With 03050000 there, reasons 3 and 5 are
      // added and the two pairs of zeros are skipped.
      for (int ini = 378; ini <= 384; ini += 2) AdicionaMotivo(*this, t, LerCampo(linha, ini, ini + 1));
    }

    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    // Columns that hold no number count as 0, which has its own row in the table; a code without a
    // row becomes DV.
    t.SetEspecieDoc(ConverteEspecieDoc(static_cast<int>(LerInteiro(linha, 174, 175, 0))));
    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetNossoNumero(LerCampo(linha, 63, 70));
    t.SetCarteira(LerCampo(linha, 83, 85));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetCodigoLiquidacao(LerCampo(linha, 393, 394));
    // Uses the code set on the line before, so the two lines cannot change places.
    t.SetCodigoLiquidacaoDescricao(CodigoLiquidacao_Descricao(t.CodigoLiquidacao()));
    // -1 tells columns without a number apart from a bank code that was really read.
    t.Liquidacao().SetBanco(static_cast<int>(LerInteiro(linha, 166, 168, -1)));
    t.Liquidacao().SetAgencia(LerCampo(linha, 169, 172));
    t.Liquidacao().SetOrigem(u"");
    // A detail without a credit date, usual for an occurrence that is not a payment, leaves the
    // title's field untouched.
    if (const TDateTime credito = DataSeNaoZero(linha, 296, 301); credito != 0) t.SetDataCredito(credito);
    // Taken from 111-116, the columns that also gave the occurrence date, and skipped when they
    // are zero.
    if (const TDateTime baixa = DataSeNaoZero(linha, 111, 116); baixa != 0) t.SetDataBaixa(baixa);
  }
}

// Lets the base read the whole file and then corrects the beneficiary's account digit. The base
// must run first: it fills the beneficiary itself and would overwrite a digit set before it.
void TZuvoBancoItau::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBancoClass::LerRetorno240(ARetorno);
  // The bank's header leaves the base's account-digit column blank and puts the digit in the
  // next one; taking the blank would leave the beneficiary without its digit, and every later
  // barcode and remittance without the account's check.
  if (ZuvoBoleto().LeCedenteRetorno()) Cedente().SetContaDigito(Trim(LerCampo(ARetorno[0], 72, 72)));
}

// Reads the reasons and the settlement channel from a CNAB 240 line; for the CNAB 400 it hands
// over to the base, since LerRetorno400 reads those columns itself. It expects the occurrence to
// be set in the title, because the reason texts depend on it.
void TZuvoBancoItau::DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo) {
  if (!Cnab240(*this)) {
    TZuvoBancoClass::DefineRejeicaoComplementoRetorno(ALinha, Titulo);
    return;
  }
  const TZuvoTipoOcorrencia tipo = Titulo.OcorrenciaOriginal().Tipo();
  // Four codes of two columns each, 214-221; for example 03420000 gives reasons 3 and 42.
  for (int ini = 214; ini <= 220; ini += 2) {
    const std::u16string codigo = LerCampo(ALinha, ini, ini + 1);
    const std::u16string aparado = Trim(codigo);
    // Blank and 00 both mean an unused place; they are skipped so that the two lists hold only
    // reasons the bank gave.
    if (aparado.empty() || aparado == u"00") continue;
    Titulo.MotivoRejeicaoComando().Add(codigo);
    // Code and text are added together to keep the lists in step. A code with letters counts as 0
    // for the lookup, while the list of codes still holds it as received.
    Titulo.DescricaoMotivoRejeicaoComando().Add(
        CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(codigo, 1, 2, 0))));
  }
  // As the CNAB 400 detail carries it at its end.
  Titulo.SetCodigoLiquidacao(LerCampo(ALinha, 222, 223));
  Titulo.SetCodigoLiquidacaoDescricao(CodigoLiquidacao_Descricao(Titulo.CodigoLiquidacao()));
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoItau::CodOcorrenciaToTipo(int CodOcorrencia) {
  // The family decides which rows are searched: 59 has a kind in the CNAB 400 and none in the CNAB
  // 240, whose own list is empty.
  return kOcorrencias.Tipo(Cnab240(*this), CodOcorrencia);
}

// The opposite of CodOcorrenciaToTipo, under the same family, so a kind read from a file gives
// back that file's code.
std::u16string TZuvoBancoItau::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(Cnab240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoItau::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  // Goes from kind to code and from code to words, because the description tables are keyed by
  // code. A kind without a code in this family is looked up as 0, for which neither description
  // table has a row.
  return kOcorrencias.Descricao(Cnab240(*this), StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

// Takes the code and not the kind, so that 84 and 95 of the CNAB 400, which no kind names, still
// get their own words.
std::u16string TZuvoBancoItau::DescricaoDoCodigo(int codigo) { return kOcorrencias.Descricao(Cnab240(*this), codigo); }

// Describes a reason within its occurrence, since the same number means different things: 41 is a
// field the wallet does not allow for a refused change and an automatic rejection in contractual
// collection. Without a row, 7 under a refused change becomes "07 - Outros Motivos" and 1234
// becomes "1234 - Outros Motivos".
std::u16string TZuvoBancoItau::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // kMotivos has no rows under the carnê kind, so without this exchange its reasons would all come
  // out as other reasons.
  const TZuvoTipoOcorrencia grupo =
      TipoOcorrencia == toRetornoEntradaRejeitadaCarne ? toRetornoRegistroRecusado : TipoOcorrencia;
  if (const char16_t* texto = Texto(kMotivos, grupo, CodMotivo)) return ZuvoStr(texto);
  // At least two digits; a longer code in full.
  const std::u16string codigo = IntToStr(CodMotivo);
  return PadLeft(codigo, std::max(2, static_cast<int>(codigo.size())), u'0') + ZuvoStr(u" - Outros Motivos");
}

// Accepts the code in any case and with blanks around it: "bl " finds BL and gives "ITAÚ
// BANKLINE". A blank or unlisted code gives an empty description, not an error, and the title
// keeps the code itself.
std::u16string TZuvoBancoItau::CodigoLiquidacao_Descricao(const std::u16string& CodLiquidacao) {
  const std::u16string codigo = UpperCase(Trim(CodLiquidacao));
  for (const LiquidacaoTexto& l : kLiquidacoes)
    if (codigo == l.codigo) return ZuvoStr(l.texto);
  return {};
}

// Turns the return's number into the abbreviation of the CNAB 400 table: 6 becomes CT. 99 and any
// number without a row become DV, so a kind the bank adds later is still read.
std::u16string TZuvoBancoItau::ConverteEspecieDoc(int CodEspecie) {
  const char16_t* especie = Texto(kEspeciesRetorno, CodEspecie);
  return especie ? especie : u"DV";
}

}  // namespace tavro
