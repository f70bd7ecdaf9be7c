#include "banks/BancoBradesco.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "banks/OcorrenciasFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/textos_titulo.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;
using namespace std::string_view_literals;

namespace {



// --- Occurrence codes -------------------------------------------------------------------------

// "109 a 110 - Identificações de Ocorrência" of the CNAB 400 return, whole, in the manual's words.
constexpr CodigoTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoTituloPagoEmCheque},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoTituloPagamentoCancelado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {25, toRetornoProtestoImediatoFalencia},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {40, toRetornoEstornoPagamento},
    {55, toRetornoTituloSustadoJudicialmente},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
    {74, toRetornoConfirmacaoPedidoExclNegativacao},
};

constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação normal"},
    {9, u"09-Baixado Automat. via Arquivo"},
    {10, u"10-Baixado conforme instruções da Agência"},
    {11, u"11-Em Ser - Arquivo de Títulos pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Título Pago em Cheque – Vinculado"},
    {17, u"17-Liquidação após baixa ou Título não registrado"},
    {18, u"18-Acerto de Depositária"},
    {19, u"19-Confirmação Receb. Inst. de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, u"21-Acerto do Controle do Participante"},
    {22, u"22-Título Com Pagamento Cancelado"},
    {23, u"23-Entrada do Título em Cartório"},
    {24, u"24-Entrada rejeitada por CEP Irregular"},
    {25, u"25-Confirmação Receb.Inst.de Protesto Falimentar"},
    {27, u"27-Baixa Rejeitada"},
    {28, u"28-Débito de tarifas/custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, u"35-Desagendamento do débito automático"},
    {40, u"40-Estorno de pagamento"},
    {55, u"55-Sustado judicial"},
    {68, u"68-Acerto dos dados do rateio de Crédito"},
    {69, u"69-Cancelamento dos dados do rateio"},
    {73, u"73-Confirmação Receb. Pedido de Negativação"},
    {74, u"74-Confir Pedido de Excl de Negat (com ou sem baixa)"},
};

// C044 of the CNAB 240 manual, whole: the codes it marks "NÃO TRATADO PELO BANCO" read as it names
// them should the bank send them. 46 before 20: the withdrawal of the protest answers 46, and 20,
// the same kind, reads with its own words. 48 confirms the instruction (toRemessaTransferenciaCarteira
// here would make the return a remittance's instruction).
constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixadoViaArquivo},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
};

constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixa"},
    {11, u"11-Títulos em Carteira (Em Ser)"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15-Franco de Pagamento"},
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação de Protesto"},
    {23, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {33, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, u"35-Confirmação do Desagendamento do Débito Automático"},
    {36, u"36-Confirmação de envio de e-mail/SMS"},
    {37, u"37-Envio de e-mail/SMS rejeitado"},
    {38, u"38-Confirmação de alteração do Prazo Limite de Recebimento"},
    {39, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, u"40-Confirmação da alteração do número do título dado pelo beneficiario"},
    {41, u"41-Confirmação da alteração do número controle do Participante"},
    {42, u"42-Confirmação da alteração dos dados do Pagador"},
    {43, u"43-Confirmação da alteração dos dados do Sacador/Avalista"},
    {44, u"44-Título pago com cheque devolvido"},
    {45, u"45-Título pago com cheque compensado"},
    {46, u"46-Instrução para cancelar protesto confirmada"},
    {47, u"47-Instrução para protesto para fins falimentares confirmada"},
    {48, u"48-Confirmação de instrução de transferência de carteira/modalidade de cobrança"},
    {49, u"49-Alteração de contrato de cobrança"},
    {50, u"50-Título pago com cheque pendente de liquidação"},
    {51, u"51-Título DDA reconhecido pelo pagador"},
    {52, u"52-Título DDA não reconhecido pelo pagador"},
    {53, u"53-Título DDA recusado pela CIP"},
    {54, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// --- Motive descriptions ------------------------------------------------------------------------

// "319 a 328 - Motivos para os Códigos de Ocorrência" of the CNAB 400 return, whole, by the kind
// of each occurrence, without the manual's marks of its revisions ("(NOVO)", "(ALTERADO)"). Codes
// of three digits are the manual's, though the field holds two.
constexpr MotivoTipo kMotivos400[] = {
    {toRetornoRegistroConfirmado, 0, u"00-Ocorrência aceita"},
    {toRetornoRegistroConfirmado, 1, u"01-Código do Banco inválido"},
    {toRetornoRegistroConfirmado, 4, u"04-Código do movimento não permitido para a carteira"},
    {toRetornoRegistroConfirmado, 15, u"15-Características da cobrança incompatíveis"},
    {toRetornoRegistroConfirmado, 17, u"17-Data de vencimento anterior a data de emissão"},
    {toRetornoRegistroConfirmado, 21, u"21-Espécie do Título inválido"},
    {toRetornoRegistroConfirmado, 24, u"24-Data da emissão inválida"},
    {toRetornoRegistroConfirmado, 27, u"27-Valor/taxa de juros mora inválido"},
    {toRetornoRegistroConfirmado, 38, u"38-Prazo para protesto/ Negativação inválido"},
    {toRetornoRegistroConfirmado, 39, u"39-Pedido para protesto/ Negativação não permitido para o título"},
    {toRetornoRegistroConfirmado, 43, u"43-Prazo para baixa e devolução inválido"},
    {toRetornoRegistroConfirmado, 45, u"45-Nome do Pagador inválido"},
    {toRetornoRegistroConfirmado, 46, u"46-Tipo/num. de inscrição do Pagador inválidos"},
    {toRetornoRegistroConfirmado, 47, u"47-Endereço do Pagador não informado"},
    {toRetornoRegistroConfirmado, 48, u"48-CEP Inválido"},
    {toRetornoRegistroConfirmado, 50, u"50-CEP referente a Banco correspondente"},
    {toRetornoRegistroConfirmado, 53, u"53-Nº de inscrição do Pagador/avalista inválidos (CPF/CNPJ)"},
    {toRetornoRegistroConfirmado, 54, u"54-Pagadorr/avalista não informado"},
    {toRetornoRegistroConfirmado, 67, u"67-Débito automático agendado"},
    {toRetornoRegistroConfirmado, 68, u"68-Débito não agendado - erro nos dados de remessa"},
    {toRetornoRegistroConfirmado, 69, u"69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {toRetornoRegistroConfirmado, 70, u"70-Débito não agendado - Beneficiário não autorizado pelo Pagador"},
    {toRetornoRegistroConfirmado, 71, u"71-Débito não agendado - Beneficiário não participa da modalidade de déb.automático"},
    {toRetornoRegistroConfirmado, 72, u"72-Débito não agendado - Código de moeda diferente de R$"},
    {toRetornoRegistroConfirmado, 73, u"73-Débito não agendado - Data de vencimento inválida/vencida"},
    {toRetornoRegistroConfirmado, 75, u"75-Débito não agendado - Tipo do número de inscrição do pagador debitado inválido"},
    {toRetornoRegistroConfirmado, 76, u"76-Pagador Eletrônico DDA"},
    {toRetornoRegistroConfirmado, 86, u"86-Seu número do documento inválido"},
    {toRetornoRegistroConfirmado, 89, u"89-Email Pagador não enviado – título com débito automático"},
    {toRetornoRegistroConfirmado, 90, u"90-Email pagador não enviado – título de cobrança sem registro"},

    {toRetornoRegistroRecusado, 2, u"02-Código do registro detalhe inválido"},
    {toRetornoRegistroRecusado, 3, u"03-Código da ocorrência inválida"},
    {toRetornoRegistroRecusado, 4, u"04-Código de ocorrência não permitida para a carteira"},
    {toRetornoRegistroRecusado, 5, u"05-Código de ocorrência não numérico"},
    {toRetornoRegistroRecusado, 7, u"07-Agência/conta/Digito - |Inválido"},
    {toRetornoRegistroRecusado, 8, u"08-Nosso número inválido"},
    {toRetornoRegistroRecusado, 9, u"09-Nosso número duplicado"},
    {toRetornoRegistroRecusado, 10, u"10-Carteira inválida"},
    {toRetornoRegistroRecusado, 13, u"13-Identificação da emissão do bloqueto inválida"},
    {toRetornoRegistroRecusado, 16, u"16-Data de vencimento inválida"},
    {toRetornoRegistroRecusado, 18, u"18-Vencimento fora do prazo de operação"},
    {toRetornoRegistroRecusado, 20, u"20-Valor do Título inválido"},
    {toRetornoRegistroRecusado, 21, u"21-Espécie do Título inválida"},
    {toRetornoRegistroRecusado, 22, u"22-Espécie não permitida para a carteira"},
    {toRetornoRegistroRecusado, 24, u"24-Data de emissão inválida"},
    {toRetornoRegistroRecusado, 28, u"28-Código do desconto inválido"},
    {toRetornoRegistroRecusado, 38, u"38-Prazo para protesto/ Negativação inválido"},
    {toRetornoRegistroRecusado, 44, u"44-Agência Beneficiário não prevista"},
    {toRetornoRegistroRecusado, 45, u"45-Nome do pagador não informado"},
    {toRetornoRegistroRecusado, 46, u"46-Tipo/número de inscrição do pagador inválidos"},
    {toRetornoRegistroRecusado, 47, u"47-Endereço do pagador não informado"},
    {toRetornoRegistroRecusado, 48, u"48-CEP Inválido"},
    {toRetornoRegistroRecusado, 50, u"50-CEP irregular - Banco Correspondente"},
    {toRetornoRegistroRecusado, 63, u"63-Entrada para Título já cadastrado"},
    {toRetornoRegistroRecusado, 65, u"65-Limite excedido"},
    {toRetornoRegistroRecusado, 66, u"66-Número autorização inexistente"},
    {toRetornoRegistroRecusado, 68, u"68-Débito não agendado - erro nos dados de remessa"},
    {toRetornoRegistroRecusado, 69, u"69-Débito não agendado - Pagador não consta no cadastro de autorizante"},
    {toRetornoRegistroRecusado, 70, u"70-Débito não agendado - Beneficiário não autorizado pelo Pagador"},
    {toRetornoRegistroRecusado, 71, u"71-Débito não agendado - Beneficiário não participa do débito Automático"},
    {toRetornoRegistroRecusado, 72, u"72-Débito não agendado - Código de moeda diferente de R$"},
    {toRetornoRegistroRecusado, 73, u"73-Débito não agendado - Data de vencimento inválida"},
    {toRetornoRegistroRecusado, 74, u"74-Débito não agendado - Conforme seu pedido, Título não registrado"},
    {toRetornoRegistroRecusado, 75, u"75-Débito não agendado – Tipo de número de inscrição do debitado inválido"},

    {toRetornoLiquidado, 0, u"00-Título pago com dinheiro"},
    {toRetornoLiquidado, 15, u"15-Título pago com cheque"},
    {toRetornoLiquidado, 18, u"18-Pagamento Parcial"},
    {toRetornoLiquidado, 42, u"42-Rateio não efetuado, cód. Calculo 2 (VLR. Registro) e v"},

    {toRetornoBaixadoViaArquivo, 0, u"00-Ocorrência Aceita"},
    {toRetornoBaixadoViaArquivo, 10, u"10-Baixa Comandada pelo cliente"},

    {toRetornoBaixadoInstAgencia, 0, u"00-Baixado Conforme Instruções da Agência"},
    {toRetornoBaixadoInstAgencia, 14, u"14-Título Protestado"},
    {toRetornoBaixadoInstAgencia, 15, u"15-Título excluído"},
    {toRetornoBaixadoInstAgencia, 16, u"16-Título Baixado pelo Banco por decurso Prazo"},
    {toRetornoBaixadoInstAgencia, 17, u"17-Titulo Baixado Transferido Carteira"},
    {toRetornoBaixadoInstAgencia, 20, u"20-Titulo Baixado e Transferido para Desconto"},

    {toRetornoLiquidadoEmCartorio, 0, u"00-Título pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, u"15-Título pago com cheque"},

    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00-Título pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15-Título pago com cheque"},

    {toRetornoEntradaRejeitaCEPIrregular, 48, u"48-CEP inválido"},

    {toRetornoBaixaRejeitada, 4, u"04-Código de ocorrência não permitido para a carteira"},
    {toRetornoBaixaRejeitada, 7, u"07-Agência/Conta/dígito inválidos"},
    {toRetornoBaixaRejeitada, 8, u"08-Nosso número inválido"},
    {toRetornoBaixaRejeitada, 10, u"10-Carteira inválida"},
    {toRetornoBaixaRejeitada, 15, u"15-Carteira/Agência/Conta/nosso número inválidos"},
    {toRetornoBaixaRejeitada, 40, u"40-Título com ordem de protesto emitido"},
    {toRetornoBaixaRejeitada, 42, u"42-Código para baixa/devolução via Tele Bradesco inválido"},
    {toRetornoBaixaRejeitada, 60, u"60-Movimento para Título não cadastrado"},
    {toRetornoBaixaRejeitada, 77, u"77-Transferência para desconto não permitido para a carteira"},
    {toRetornoBaixaRejeitada, 85, u"85-Título com pagamento vinculado"},

    {toRetornoDebitoTarifas, 2, u"02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, 3, u"03-Tarifa de sustação/Excl Negativação"},
    {toRetornoDebitoTarifas, 4, u"04-Tarifa de protesto/Incl Negativação"},
    {toRetornoDebitoTarifas, 5, u"05-Tarifa de outras instruções"},
    {toRetornoDebitoTarifas, 6, u"06-Tarifa de outras ocorrências"},
    {toRetornoDebitoTarifas, 8, u"08-Custas de protesto"},
    {toRetornoDebitoTarifas, 12, u"12-Tarifa de registro"},
    {toRetornoDebitoTarifas, 13, u"13-Tarifa título pago no Bradesco"},
    {toRetornoDebitoTarifas, 14, u"14-Tarifa título pago compensação"},
    {toRetornoDebitoTarifas, 15, u"15-Tarifa título baixado não pago"},
    {toRetornoDebitoTarifas, 16, u"16-Tarifa alteração de vencimento"},
    {toRetornoDebitoTarifas, 17, u"17-Tarifa concessão abatimento"},
    {toRetornoDebitoTarifas, 18, u"18-Tarifa cancelamento de abatimento"},
    {toRetornoDebitoTarifas, 19, u"19-Tarifa concessão desconto"},
    {toRetornoDebitoTarifas, 20, u"20-Tarifa cancelamento desconto"},
    {toRetornoDebitoTarifas, 21, u"21-Tarifa título pago cics"},
    {toRetornoDebitoTarifas, 22, u"22-Tarifa título pago Internet"},
    {toRetornoDebitoTarifas, 23, u"23-Tarifa título pago term. gerencial serviços"},
    {toRetornoDebitoTarifas, 24, u"24-Tarifa título pago Pág-Contas"},
    {toRetornoDebitoTarifas, 25, u"25-Tarifa título pago Fone Fácil"},
    {toRetornoDebitoTarifas, 26, u"26-Tarifa título Déb. Postagem"},
    {toRetornoDebitoTarifas, 27, u"27-Tarifa impressão de títulos pendentes"},
    {toRetornoDebitoTarifas, 28, u"28-Tarifa título pago BDN"},
    {toRetornoDebitoTarifas, 29, u"29-Tarifa título pago Term. Multi Função"},
    {toRetornoDebitoTarifas, 30, u"30-Impressão de títulos baixados"},
    {toRetornoDebitoTarifas, 31, u"31-Impressão de títulos pagos"},
    {toRetornoDebitoTarifas, 32, u"32-Tarifa título pago Pagfor"},
    {toRetornoDebitoTarifas, 33, u"33-Tarifa reg/pgto – guichê caixa"},
    {toRetornoDebitoTarifas, 34, u"34-Tarifa título pago retaguarda"},
    {toRetornoDebitoTarifas, 35, u"35-Tarifa título pago Subcentro"},
    {toRetornoDebitoTarifas, 36, u"36-Tarifa título pago Cartão de Crédito"},
    {toRetornoDebitoTarifas, 37, u"37-Tarifa título pago Comp Eletrônica"},
    {toRetornoDebitoTarifas, 38, u"38-Tarifa título Baix. Pg. Cartório"},
    {toRetornoDebitoTarifas, 39, u"39-Tarifa título baixado acerto BCO"},
    {toRetornoDebitoTarifas, 40, u"40-Baixa registro em duplicidade"},
    {toRetornoDebitoTarifas, 41, u"41-Tarifa título baixado decurso prazo"},
    {toRetornoDebitoTarifas, 42, u"42-Tarifa título baixado Judicialmente"},
    {toRetornoDebitoTarifas, 43, u"43-Tarifa título baixado via remessa"},
    {toRetornoDebitoTarifas, 44, u"44-Tarifa título baixado rastreamento"},
    {toRetornoDebitoTarifas, 45, u"45-Tarifa título baixado conf. Pedido"},
    {toRetornoDebitoTarifas, 46, u"46-Tarifa título baixado protestado"},
    {toRetornoDebitoTarifas, 47, u"47-Tarifa título baixado p/ devolução"},
    {toRetornoDebitoTarifas, 48, u"48-Tarifa título baixado franco pagto"},
    {toRetornoDebitoTarifas, 49, u"49-Tarifa título baixado SUST/RET/CARTÓRIO"},
    {toRetornoDebitoTarifas, 50, u"50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
    {toRetornoDebitoTarifas, 51, u"51-Tarifa título transferido desconto"},
    {toRetornoDebitoTarifas, 52, u"52-Cobrado baixa manual"},
    {toRetornoDebitoTarifas, 53, u"53-Baixa por acerto cliente"},
    {toRetornoDebitoTarifas, 54, u"54-Tarifa baixa por contabilidade"},
    {toRetornoDebitoTarifas, 55, u"55-Tr. tentativa cons deb aut"},
    {toRetornoDebitoTarifas, 56, u"56-Tr. credito online"},
    {toRetornoDebitoTarifas, 57, u"57-Tarifa reg/pagto Bradesco Expresso"},
    {toRetornoDebitoTarifas, 58, u"58-Tarifa emissão Papeleta"},
    {toRetornoDebitoTarifas, 59, u"59-Tarifa fornec papeleta semi preenchida"},
    {toRetornoDebitoTarifas, 60, u"60-Acondicionador de papeletas (RPB)S"},
    {toRetornoDebitoTarifas, 61, u"61-Acond. De papelatas (RPB)s PERSONAL"},
    {toRetornoDebitoTarifas, 62, u"62-Papeleta formulário branco"},
    {toRetornoDebitoTarifas, 63, u"63-Formulário A4 serrilhado"},
    {toRetornoDebitoTarifas, 64, u"64-Fornecimento de softwares transmiss"},
    {toRetornoDebitoTarifas, 65, u"65-Fornecimento de softwares consulta"},
    {toRetornoDebitoTarifas, 66, u"66-Fornecimento Micro Completo"},
    {toRetornoDebitoTarifas, 67, u"67-Fornecimento MODEN"},
    {toRetornoDebitoTarifas, 68, u"68-Fornecimento de máquina FAX"},
    {toRetornoDebitoTarifas, 69, u"69-Fornecimento de máquinas óticas"},
    {toRetornoDebitoTarifas, 70, u"70-Fornecimento de Impressoras"},
    {toRetornoDebitoTarifas, 71, u"71-Reativação de título"},
    {toRetornoDebitoTarifas, 72, u"72-Alteração de produto negociado"},
    {toRetornoDebitoTarifas, 73, u"73-Tarifa emissão de contra recibo"},
    {toRetornoDebitoTarifas, 74, u"74-Tarifa emissão 2ª via papeleta"},
    {toRetornoDebitoTarifas, 75, u"75-Tarifa regravação arquivo retorno"},
    {toRetornoDebitoTarifas, 76, u"76-Arq. Títulos a vencer mensal"},
    {toRetornoDebitoTarifas, 77, u"77-Listagem auxiliar de crédito"},
    {toRetornoDebitoTarifas, 78, u"78-Tarifa cadastro cartela instrução permanente"},
    {toRetornoDebitoTarifas, 79, u"79-Canalização de Crédito"},
    {toRetornoDebitoTarifas, 80, u"80-Cadastro de Mensagem Fixa"},
    {toRetornoDebitoTarifas, 81, u"81-Tarifa reapresentação automática título"},
    {toRetornoDebitoTarifas, 82, u"82-Tarifa registro título déb. Automático"},
    {toRetornoDebitoTarifas, 83, u"83-Tarifa Rateio de Crédito"},
    {toRetornoDebitoTarifas, 84, u"84-Emissão papeleta sem valor"},
    {toRetornoDebitoTarifas, 85, u"85-Sem uso"},
    {toRetornoDebitoTarifas, 86, u"86-Cadastro de reembolso de diferença"},
    {toRetornoDebitoTarifas, 87, u"87-Relatório fluxo de pagto"},
    {toRetornoDebitoTarifas, 88, u"88-Emissão Extrato mov. Carteira"},
    {toRetornoDebitoTarifas, 89, u"89-Mensagem campo local de pagto"},
    {toRetornoDebitoTarifas, 90, u"90-Cadastro Concessionária serv. Publ."},
    {toRetornoDebitoTarifas, 91, u"91-Classif. Extrato Conta Corrente"},
    {toRetornoDebitoTarifas, 92, u"92-Contabilidade especial"},
    {toRetornoDebitoTarifas, 93, u"93-Realimentação pagto"},
    {toRetornoDebitoTarifas, 94, u"94-Repasse de Créditos"},
    {toRetornoDebitoTarifas, 96, u"96-Tarifa reg. Pagto outras mídias"},
    {toRetornoDebitoTarifas, 97, u"97-Tarifa Reg/Pagto – Net Empresa"},
    {toRetornoDebitoTarifas, 98, u"98-Tarifa título pago vencido"},
    {toRetornoDebitoTarifas, 99, u"99-TR Tít. Baixado por decurso prazo"},
    {toRetornoDebitoTarifas, 100, u"100-Arquivo Retorno Antecipado"},
    {toRetornoDebitoTarifas, 101, u"101-Arq retorno Hora/Hora"},
    {toRetornoDebitoTarifas, 102, u"102-TR. Agendamento Déb Aut"},
    {toRetornoDebitoTarifas, 105, u"105-TR. Agendamento rat. Crédito"},
    {toRetornoDebitoTarifas, 106, u"106-TR Emissão aviso rateio"},
    {toRetornoDebitoTarifas, 107, u"107-Extrato de protesto"},

    {toRetornoOcorrenciasDoSacado, 78, u"78-Pagador alega que faturamento e indevido"},
    {toRetornoOcorrenciasDoSacado, 95, u"95-Pagador aceita/reconhece o faturamento"},

    {toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01-Código do Banco inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 4, u"04-Código de ocorrência não permitido para a carteira"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 5, u"05-Código da ocorrência não numérico"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 8, u"08-Nosso número inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 15, u"15-Característica da cobrança incompatível"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 16, u"16-Data de vencimento inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 17, u"17-Data de vencimento anterior a data de emissão"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 18, u"18-Vencimento fora do prazo de operação"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 24, u"24-Data de emissão Inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 26, u"26-Código de juros de mora inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 27, u"27-Valor/taxa de juros de mora inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 28, u"28-Código de desconto inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 29, u"29-Valor do desconto maior/igual ao valor do Título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 30, u"30-Desconto a conceder não confere"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 31, u"31-Concessão de desconto já existente ( Desconto anterior )"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 32, u"32-Valor do IOF inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 33, u"33-Valor do abatimento inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 34, u"34-Valor do abatimento maior/igual ao valor do Título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 38, u"38-Prazo para protesto/ Negativação inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 39, u"39-Pedido para protesto/ Negativação não permitido para o título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 40, u"40-Título com ordem/pedido de protesto/Negativação emitido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 42, u"42-Código para baixa/devolução inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 46, u"46-Tipo/número de inscrição do pagador inválidos"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 48, u"48-Cep Inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 53, u"53-Tipo/Número de inscrição do pagador/avalista inválidos"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 54, u"54-Pagadorr/avalista não informado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 57, u"57-Código da multa inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 58, u"58-Data da multa inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 60, u"60-Movimento para Título não cadastrado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 79, u"79-Data de Juros de mora Inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 80, u"80-Data do desconto inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85-Título com Pagamento Vinculado."},
    {toRetornoAlteracaoOutrosDadosRejeitada, 88, u"88-E-mail Pagador não lido no prazo 5 dias"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 91, u"91-E-mail pagador não recebido"},

    {toRetornoComandoRecusado, 1, u"01-Código do Banco inválido"},
    {toRetornoComandoRecusado, 2, u"02-Código do registro detalhe inválido"},
    {toRetornoComandoRecusado, 4, u"04-Código de ocorrência não permitido para a carteira"},
    {toRetornoComandoRecusado, 5, u"05-Código de ocorrência não numérico"},
    {toRetornoComandoRecusado, 7, u"07-Agência/Conta/dígito inválidos"},
    {toRetornoComandoRecusado, 8, u"08-Nosso número inválido"},
    {toRetornoComandoRecusado, 10, u"10-Carteira inválida"},
    {toRetornoComandoRecusado, 15, u"15-Características da cobrança incompatíveis"},
    {toRetornoComandoRecusado, 16, u"16-Data de vencimento inválida"},
    {toRetornoComandoRecusado, 17, u"17-Data de vencimento anterior a data de emissão"},
    {toRetornoComandoRecusado, 18, u"18-Vencimento fora do prazo de operação"},
    {toRetornoComandoRecusado, 20, u"20-Valor do título inválido"},
    {toRetornoComandoRecusado, 21, u"21-Espécie do Título inválida"},
    {toRetornoComandoRecusado, 22, u"22-Espécie não permitida para a carteira"},
    {toRetornoComandoRecusado, 24, u"24-Data de emissão inválida"},
    {toRetornoComandoRecusado, 28, u"28-Código de desconto via Telebradesco inválido"},
    {toRetornoComandoRecusado, 29, u"29-Valor do desconto maior/igual ao valor do Título"},
    {toRetornoComandoRecusado, 30, u"30-Desconto a conceder não confere"},
    {toRetornoComandoRecusado, 31, u"31-Concessão de desconto - Já existe desconto anterior"},
    {toRetornoComandoRecusado, 33, u"33-Valor do abatimento inválido"},
    {toRetornoComandoRecusado, 34, u"34-Valor do abatimento maior/igual ao valor do Título"},
    {toRetornoComandoRecusado, 36, u"36-Concessão abatimento - Já existe abatimento anterior"},
    {toRetornoComandoRecusado, 38, u"38-Prazo para protesto/ Negativação inválido"},
    {toRetornoComandoRecusado, 39, u"39-Pedido para protesto/ Negativação não permitido para o título"},
    {toRetornoComandoRecusado, 40, u"40-Título com ordem/pedido de protesto/Negativação emitido"},
    {toRetornoComandoRecusado, 41, u"41-Pedido de sustação/excl p/ Título sem instrução de protesto/Negativação"},
    {toRetornoComandoRecusado, 42, u"42-Código para baixa/devolução inválido"},
    {toRetornoComandoRecusado, 45, u"45-Nome do Pagador não informado"},
    {toRetornoComandoRecusado, 46, u"46-Tipo/número de inscrição do Pagador inválidos"},
    {toRetornoComandoRecusado, 47, u"47-Endereço do Pagador não informado"},
    {toRetornoComandoRecusado, 48, u"48-CEP Inválido"},
    {toRetornoComandoRecusado, 50, u"50-CEP referente a um Banco correspondente"},
    {toRetornoComandoRecusado, 53, u"53-Tipo de inscrição do pagador avalista inválidos"},
    {toRetornoComandoRecusado, 60, u"60-Movimento para Título não cadastrado"},
    {toRetornoComandoRecusado, 85, u"85-Título com pagamento vinculado"},
    {toRetornoComandoRecusado, 86, u"86-Seu número inválido"},
    {toRetornoComandoRecusado, 94, u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {toRetornoComandoRecusado, 97, u"97-Instrução não permitida título negativado"},
    {toRetornoComandoRecusado, 98, u"98-Inclusão Bloqueada face a determinação Judicial"},
    {toRetornoComandoRecusado, 99, u"99-Telefone beneficiário não informado / inconsistente"},

    {toRetornoDesagendamentoDebitoAutomatico, 81, u"81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, u"82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, 83, u"83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, 84, u"84-Cancelado pelo pagador e baixado, conforme negociação"},
};

// C047 of the CNAB 240 return: A the rejections of 02, 03, 26 and 30, B the tariffs of 28, C how
// 06, 09 and 17 were settled or written off. The letter codes of A (A1 to A4) the bank marks "NÃO
// TRATADO PELO BANCO", and the segment's reader takes its reasons as numbers.
constexpr CodigoTexto kMotivos240Rejeicoes[] = {
    {1, u"01-Código do Banco Inválido"},
    {2, u"02-Código do Registro Detalhe Inválido"},
    {3, u"03-Código do Segmento Inválido"},
    {4, u"04-Código de Movimento Não Permitido para Carteira"},
    {5, u"05-Código de Movimento Inválido"},
    {6, u"06-Tipo/Número de Inscrição do Beneficiario Inválidos"},
    {7, u"07-Agência/Conta/DV Inválido"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira Inválida"},
    {11, u"11-Forma de Cadastramento do Título Inválido"},
    {12, u"12-Tipo de Documento Inválido"},
    {13, u"13-Identificação da Emissão do Bloqueto Inválida"},
    {14, u"14-Identificação da Distribuição do Bloqueto Inválida"},
    {15, u"15-Características da Cobrança Incompatíveis"},
    {16, u"16-Data de Vencimento Inválida"},
    {17, u"17-Data de Vencimento Anterior a Data de Emissão"},
    {18, u"18-Vencimento Fora do Prazo da Operação (Indicador registro de títulos vencidos há mais de 59 dias)"},
    {19, u"19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, u"20-Valor do Título Inválido"},
    {21, u"21-Espécie do Título Inválida"},
    {22, u"22-Espécie do Título Não Permitida para a Carteira"},
    {23, u"23-Aceite Inválido"},
    {24, u"24-Data da Emissão Inválida"},
    {25, u"25-Data da Emissão Posterior a Data de Entrada"},
    {26, u"26-Código de Juros de Mora Inválido"},
    {27, u"27-Valor/Taxa de Juros de Mora Inválido"},
    {28, u"28-Código do Desconto Inválido"},
    {29, u"29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"30-Desconto a Conceder Não Confere"},
    {31, u"31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"32-Valor do IOF Inválido"},
    {33, u"33-Valor do Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"35-Valor a Conceder Não Confere"},
    {36, u"36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, u"42-Código para Baixa/Devolução Inválido"},
    {43, u"43-Prazo para Baixa/Devolução Inválido"},
    {44, u"44-Código da Moeda Inválido"},
    {45, u"45-Nome do Pagador Não Informado"},
    {46, u"46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, u"47-Endereço do Pagador Não Informado"},
    {48, u"48-CEP Inválido"},
    {49, u"49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, u"50-CEP Referente a um Banco Correspondente"},
    {51, u"51-CEP incompatível com a Unidade da Federação"},
    {52, u"52-Unidade da Federação Inválida"},
    {53, u"53-Tipo/Número de Inscrição do Pagadorr/Avalista Inválidos"},
    {54, u"54-Pagadorr/Avalista Não Informado"},
    {55, u"55-Nosso número no Banco Correspondente Não Informado"},
    {56, u"56-Código do Banco Correspondente Não Informado"},
    {57, u"57-Código da Multa Inválido"},
    {58, u"58-Data da Multa Inválida"},
    {59, u"59-Valor/Percentual da Multa Inválido"},
    {60, u"60-Movimento para Título Não Cadastrado"},
    {61, u"61-Alteração da Agência Cobradora/DV Inválida"},
    {62, u"62-Tipo de Impressão Inválido"},
    {63, u"63-Entrada para Título já Cadastrado"},
    {64, u"64-Número da Linha Inválido"},
    {65, u"65-Código do Banco para Débito Inválido"},
    {66, u"66-Agência/Conta/DV para Débito Inválido"},
    {67, u"67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {68, u"68-Débito Automático Agendado"},
    {69, u"69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, u"70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, u"71-Débito Não Agendado - Beneficiario Não Autorizado pelo Pagador"},
    {72, u"72-Débito Não Agendado - Beneficiario Não Participa da Modalidade Débito Automático"},
    {73, u"73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, u"74-Débito Não Agendado - Data Vencimento Inválida"},
    {75, u"75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, u"76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, u"77-Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, u"78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, u"79-Data Juros de Mora Inválido"},
    {80, u"80-Data do Desconto Inválida"},
    {81, u"81-Tentativas de Débito Esgotadas - Baixado"},
    {82, u"82-Tentativas de Débito Esgotadas - Pendente"},
    {83, u"83-Limite Excedido"},
    {84, u"84-Número Autorização Inexistente"},
    {85, u"85-Título com Pagamento Vinculado"},
    {86, u"86-Seu Número Inválido"},
    {87, u"87-e-mail/SMS enviado"},
    {88, u"88-e-mail Lido"},
    {89, u"89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, u"90-e-mail devolvido - caixa postal cheia"},
    {91, u"91-e-mail/número do celular do pagador não informado"},
    {92, u"92-Pagador optante por Bloqueto Eletrônico - e-mail não enviado"},
    {93, u"93-Código para emissão de bloqueto não permite envio de e-mail"},
    {94, u"94-Código da Carteira inválido para envio e-mail"},
    {95, u"95-Contrato não permite o envio de e-mail"},
    {96, u"96-Número de contrato inválido"},
    {97, u"97-Rejeição da alteração do prazo limite de recebimento"},
    {98, u"98-Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"99-Rejeição da alteração do número do título dado pelo beneficiario"},
};

constexpr CodigoTexto kMotivos240Tarifas[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Pagador"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
    {12, u"12-Tarifa Sobre Devolução de Título Vencido"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Tarifa Sobre Rateio de Crédito"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};

constexpr CodigoTexto kMotivos240Liquidacao[] = {
    {1, u"01-Por Saldo"},
    {2, u"02-Por Conta"},
    {3, u"03-Liquidação no Guichê de Caixa em Dinheiro"},
    {4, u"04-Compensação Eletrônica"},
    {5, u"05-Compensação Convencional"},
    {6, u"06-Por Meio Eletrônico"},
    {7, u"07-Após Feriado Local"},
    {8, u"08-Em Cartório"},
    {30, u"30-Liquidação no Guichê de Caixa em Cheque"},
    {31, u"31-Liquidação em banco correspondente"},
    {32, u"32-Liquidação Terminal de Auto-Atendimento"},
    {33, u"33-Liquidação na Internet (Home banking)"},
    {34, u"34-Liquidado Office Banking"},
    {35, u"35-Liquidado Correspondente em Dinheiro"},
    {36, u"36-Liquidado Correspondente em Cheque"},
    {37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
    {9, u"09-Comandada Banco"},
    {10, u"10-Comandada Cliente Arquivo"},
    {11, u"11-Comandada Cliente On-line"},
    {12, u"12-Decurso Prazo - Cliente"},
    {13, u"13-Decurso Prazo - Banco"},
    {14, u"14-Protestado"},
    {15, u"15-Título Excluído"},
};

// The PIX results of a registration, reported with letter codes.
constexpr CodigoTexto kMotivosPix[] = {
    {1, u"P1-Registrado com QR CODE PIX"},
    {2, u"P2-Registrado sem QR CODE PIX"},
    {3, u"P3-Chave Pix Inválida"},
    {4, u"P4-Chave Pix sem Cadastro no DICT"},
    {5, u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {6, u"P6-Identificador (TXID) em Duplicidade"},
    {7, u"P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {8, u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
};

// --- Record field helpers -----------------------------------------------------------------------

// Street with number, a blank and complement, as much of them as the field takes: every field it
// fills is 40 wide, and the units past them would only be cut off. In a value of its own, which a
// record field takes as it is, instead of a string grown for the complement.
struct Endereco40 {
  char16_t unidades[40];
  size_t tamanho = 0;
  void Acrescenta(std::u16string_view texto) {
    const size_t n = std::min(texto.size(), std::size(unidades) - tamanho);
    std::copy(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(n), unidades + tamanho);
    tamanho += n;
  }
  operator std::u16string_view() const { return {unidades, tamanho}; }
};

Endereco40 EnderecoSacado(const TZuvoTitulo& t) {
  TextosLidos texto(t);
  Endereco40 endereco;
  const std::u16string_view numero = texto(TZuvoCampoTexto::Numero);
  endereco.Acrescenta(TZuvoBancoClass::LogradouroQueCabe(texto(TZuvoCampoTexto::Logradouro), u" ", numero, 40));
  endereco.Acrescenta(u" ");
  endereco.Acrescenta(numero);
  endereco.Acrescenta(u" ");
  endereco.Acrescenta(texto(TZuvoCampoTexto::Complemento));
  return endereco;
}


// A code the host typed, upper-cased as the detail prints it, where it fits the field's `N` units;
// a longer one goes as typed, for the writer to refuse in the words the host typed it. A view of
// its own units: made for one field, never copied.
template <size_t N>
class CodigoMaiusculo {
 public:
  explicit CodigoMaiusculo(std::u16string_view codigo) : fTexto(codigo) {
    if (codigo.size() > N) return;
    for (size_t i = 0; i < codigo.size(); ++i) {
      fUnidades[i] = MaiusculaAscii(codigo[i]);
    }
    fTexto = {fUnidades, codigo.size()};
  }
  CodigoMaiusculo(const CodigoMaiusculo&) = delete;
  CodigoMaiusculo& operator=(const CodigoMaiusculo&) = delete;
  operator std::u16string_view() const { return fTexto; }

 private:
  char16_t fUnidades[N];
  std::u16string_view fTexto;
};

int64_t Dias(TDateTime de, TDateTime ate) {
  return static_cast<int64_t>(ate) - static_cast<int64_t>(de);
}

// `texto` (its units, or the code page's bytes of a title's text where it lies) as exactly `n`
// digits, copied to `destino`.
template <class Texto>
bool DigitosExatos(const Texto& texto, size_t n, char16_t* destino) {
  if (texto.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<char16_t>(texto[i]);
    if (c < u'0' || c > u'9') return false;
    destino[i] = c;
  }
  return true;
}

// The same for the code page's bytes where a title holds its text, as every barcode's nosso número
// is read: found digits eight bytes a word, the last word overlapping the one before it where the
// length is no multiple of eight, then widened at once. A text shorter than a word goes one by one.
bool DigitosExatos(std::string_view texto, size_t n, char16_t* destino) {
  if (n < 8) return DigitosExatos<std::string_view>(texto, n, destino);
  if (texto.size() != n) return false;
  for (size_t i = 0; i + 8 < n; i += 8)
    if (!detail::OitoDigitos(texto.data() + i)) return false;
  return detail::OitoDigitos(texto.data() + n - 8) &&
         detail::AlargaAscii(reinterpret_cast<const unsigned char*>(texto.data()), n, destino);
}

// Bradesco's free field, agency, wallet, nosso número, account and a zero, written into `campo`;
// false where the wallet and the nosso número are not 2 and 11 digits.
template <class Texto>
bool CampoLivreDigitos(std::u16string_view agenciaConta, const Texto& Carteira, const Texto& NossoNumero,
                       char16_t (&campo)[25]) {
  if (!DigitosExatos(Carteira, 2, campo + 4) || !DigitosExatos(NossoNumero, 11, campo + 6)) return false;
  std::copy_n(agenciaConta.data(), 4, campo);
  std::copy_n(agenciaConta.data() + 4, 7, campo + 17);
  campo[24] = u'0';
  return true;
}

using bradesco::CEPSacado;
using bradesco::Centesimos;

}  // namespace

namespace bradesco {

const TabelasOcorrencia& Ocorrencias() { return kOcorrencias; }

std::u16string DigitoModulo11P(const TZuvoCalcDigito& modulo) {
  if (modulo.ModuloFinal() == 1) return u"P";
  // Every formula of the calculator leaves a digit from 0 to 9.
  return std::u16string(1, static_cast<char16_t>(u'0' + modulo.DigitoFinal()));
}

std::u16string DigitoNossoNumero(TZuvoCalcDigito& modulo, std::u16string_view documento) {
  modulo.CalculoPadrao();
  modulo.SetMultiplicadorFinal(7);
  modulo.SetDocumento(documento);
  modulo.Calcular();
  return DigitoModulo11P(modulo);
}

std::u16string DigitoNossoNumero(TZuvoCalcDigito& modulo, std::u16string_view carteira, std::u16string_view nosso) {
  // Joined in units of its own, where every wallet and nosso número the bank takes fit.
  char16_t unidades[32];
  const size_t n = carteira.size() + nosso.size();
  if (n > std::size(unidades)) return DigitoNossoNumero(modulo, std::u16string(carteira) + std::u16string(nosso));
  std::copy(carteira.begin(), carteira.end(), unidades);
  std::copy(nosso.begin(), nosso.end(), unidades + carteira.size());
  return DigitoNossoNumero(modulo, std::u16string_view(unidades, n));
}

std::u16string_view AgenciaContaCampoLivre(const TZuvoCedente& Cedente) {
  // The same for every title of a beneficiary: kept for the beneficiary's content as it is (its
  // serial changes with any write, and no two contents share one), and asked again after a change.
  // Plain units, every one set from the start, which the thread's storage holds with nothing to
  // set up or tear down (nor a first use to mark); the kept answer is returned where it is found,
  // so that the storage is looked up once a call.
  thread_local struct {
    uint64_t serial = 0;
    char16_t texto[11] = {};
  } ultimo;
  auto& u = ultimo;
  if (u.serial == Cedente.Serial()) return {u.texto, std::size(u.texto)};
  TRegistro r = TRegistro::Parte(11, TRegistro::kCodigoDeBarras);
  r.NObrigatorio(1, 4, Cedente.Agencia(), u"Agência").NObrigatorio(5, 11, Cedente.Conta(), u"Conta");
  const std::u16string texto = std::move(r).Texto();
  std::copy_n(texto.data(), std::size(u.texto), u.texto);
  u.serial = Cedente.Serial();
  return {u.texto, std::size(u.texto)};
}

std::u16string CampoLivre(const TZuvoCedente& Cedente, std::u16string_view Carteira, std::u16string_view NossoNumero,
                          std::u16string_view Banco) {
  char16_t campo[25];
  // A wallet or nosso número of another size would shift every digit after it and print a
  // barcode that pays someone else, or nothing.
  if (!CampoLivreDigitos(AgenciaContaCampoLivre(Cedente), Carteira, NossoNumero, campo))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" e Nosso Número (pNossoNumero) \"%s\" inválidos para o código de barras do "
                           u"%s: devem ter 2 e 11 dígitos",
                           {Carteira, NossoNumero, Banco}));
  return std::u16string(campo, std::size(campo));
}

// Punctuation dropped, a lost leading zero put back; cutting a longer code would send the title
// elsewhere.
std::u16string CEPSacado(const TZuvoSacado& Sacado) {
  const DigitosCEP cep = CEPSacado(Sacado.CEP());
  return std::u16string(cep);
}

DigitosCEP CEPSacado(std::u16string_view cep) {
  // Typed as the post office prints it, as nearly every one is: its two groups side by side, where
  // both are digits alone; any other goes the general way.
  if (cep.size() == 9 && cep[5] == u'-') {
    DigitosCEP digitos;
    std::copy_n(cep.data(), 5, digitos.unidades);
    std::copy_n(cep.data() + 6, 3, digitos.unidades + 5);
    if (SoAlgarismos(digitos)) return digitos;
  }
  // The digits in one pass, then eight places with the digits at their right.
  char16_t lidos[8];
  size_t n = 0;
  for (const char16_t c : cep) {
    if (c < u'0' || c > u'9') continue;
    if (n == std::size(lidos)) throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {cep}));
    lidos[n++] = c;
  }
  DigitosCEP digitos;
  std::fill(std::begin(digitos.unidades), std::end(digitos.unidades) - n, u'0');
  std::copy(lidos, lidos + n, std::end(digitos.unidades) - n);
  return digitos;
}

bool TemAvalista(const TZuvoTitulo& ZuvoTitulo) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  // Nearly every title has none: a guarantor never written holds no text to look at.
  if (a.Vazio()) return false;
  return !TrimView(a.NomeAvalista()).empty() || !TrimView(a.CNPJCPF()).empty();
}

void SacadorAvalista400(TRegistro& r, const TZuvoTitulo& ZuvoTitulo) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  r.DocumentoSeHouver(335, 349, a.CNPJCPF(), u"CNPJ/CPF do sacador avalista").Brancos(350, 351).A(352, 394, a.NomeAvalista());
}

std::u16string RegistroAvalista400(const TZuvoTitulo& ZuvoTitulo, int Sequencia,
                                   const std::function<void(TRegistro&)>& final) {
  const TZuvoSacadoAvalista& a = ZuvoTitulo.Sacado().SacadoAvalista();
  if (a.Vazio()) return {};
  if (TrimView(a.Logradouro()).empty() && TrimView(a.Numero()).empty() && TrimView(a.CEP()).empty() &&
      TrimView(a.Cidade()).empty() && TrimView(a.UF()).empty())
    return {};
  TRegistro r(400);
  r.L(1, 1, u"7")
      .A(2, 46, TZuvoBancoClass::LogradouroComNumero(a.Logradouro(), u" ", a.Numero(), 45))
      .NDigitos(47, 54, a.CEP(), u"CEP do sacador avalista")
      .A(55, 74, a.Cidade())
      .A(75, 76, a.UF())
      .Brancos(77, 366);
  final(r);
  r.N(395, 400, Sequencia, u"Sequência do registro");
  return UpperCase(std::move(r).Texto());
}

std::u16string DiasProtesto(TZuvoTitulo& ZuvoTitulo) {
  const int64_t dias = static_cast<int64_t>(ZuvoTitulo.DataProtesto()) - static_cast<int64_t>(ZuvoTitulo.Vencimento());
  if (dias < 0 || dias > 99)
    throw Exception(Format(u"Prazo de protesto de %s dias inválido: deve ser de até 99 dias", {IntToStr(dias)}));
  return IntToStrZero(dias, 2);
}

std::u16string InstrucoesProtesto400(TZuvoBancoClass& Banco, TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const int protesto = DiasProtestoRemessa(t);
  const int baixa = DiasBaixaRemessa(t);
  ExigeProtestoOuBaixa(t, Banco.Nome(), u"posições 157 a 160"sv);
  // "Indicar o número de dias a protestar (mínimo 5 dias)"; the manual counts no business days.
  ExigePrazoAceito(u"Protesto"sv, t.TipoDiasProtesto(), protesto,
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos && protesto >= 5 && protesto <= 99,
                   Banco.Nome(), u"protesto de 5 a 99 dias corridos"sv);
  if (baixa > 0 && Trim(t.Instrucao2()).find_first_not_of(u'0') == std::u16string::npos) {
    if (baixa > 99)
      throw Exception(Format(u"Baixa em %d dias após o vencimento: a instrução comporta no máximo 99 dias", {baixa}));
    // "Decurso de prazo", with its days.
    return u"18" + IntToStrZero(baixa, 2);
  }
  // A protest the title carried and that is not asked now (a write-off, a withdrawal of the
  // protest, "do not protest"): the base would write the registration's date, and the record would
  // ask the protest beside the instruction that forbids it. "Não havendo interesse, preencher com
  // Zeros."
  if (protesto == 0 && t.DataProtesto() > t.Vencimento()) return u"0000";
  return Banco.TZuvoBancoClass::InstrucoesProtesto(t);
}

std::u16string RegistroMensagens400(const TZuvoTitulo& ZuvoTitulo, int Sequencia,
                                    const std::function<void(TRegistro&)>& final, int Primeira, bool Sempre) {
  const TStringList& m = ZuvoTitulo.Mensagem();
  if (m.Count() <= Primeira && !Sempre) return {};
  auto linha = [&m, Primeira](int i) { return i + Primeira < m.Count() ? m[i + Primeira] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 1, u"2").A(2, 81, linha(0)).A(82, 161, linha(1)).A(162, 241, linha(2)).A(242, 321, linha(3));
  final(r);
  r.N(395, 400, Sequencia, u"Sequência do registro");
  return std::move(r).Texto();
}

}  // namespace bradesco

TZuvoBancoBradesco::TZuvoBancoBradesco(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 2;
  fpNome = u"BRADESCO";
  fpNumero = 237;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
  fpDensidadeGravacao = u"06250";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"MX";
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoBradesco::ConverterDigitoModuloFinal() {
  // Bradesco writes the letter P where modulo 11 leaves remainder 1.
  return bradesco::DigitoModulo11P(*fpModulo);
}

std::u16string TZuvoBancoBradesco::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // Read where the title holds them, as the code page's bytes: every boleto and every title's data
  // asks this. A text kept in other units has no bytes there, and goes the shared way.
  const TTextoCompacto carteira = ZuvoTitulo.Texto(TZuvoCampoTexto::Carteira);
  const TTextoCompacto nosso = ZuvoTitulo.Texto(TZuvoCampoTexto::NossoNumero);
  char16_t campo[25];
  if (CampoLivreDigitos(bradesco::AgenciaContaCampoLivre(Cedente()), carteira.Bytes(), nosso.Bytes(), campo)) {
    // In a block the base has kept: it gives the field back once the barcode holds it.
    std::u16string texto = TextoParaMontar();
    texto.assign(campo, std::size(campo));
    return texto;
  }
  // Refused in the shared field's words.
  return bradesco::CampoLivre(Cedente(), carteira.str(), nosso.str());
}

void TZuvoBancoBradesco::ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                                      TZuvoTitulo& ZuvoTitulo) {
  TextosLidos texto(ZuvoTitulo);
  std::u16string zeros;
  ANossoNumero = NossoNumeroDoRegistro(ZuvoTitulo, texto, texto(TZuvoCampoTexto::Carteira), ADigVerificador, zeros);
}

std::u16string_view TZuvoBancoBradesco::NossoNumeroDoRegistro(TZuvoTitulo& ZuvoTitulo, TextosLidos& texto,
                                                              std::u16string_view carteira, std::u16string& digito,
                                                              std::u16string& zeros) {
  const std::u16string_view nosso = texto(TZuvoCampoTexto::NossoNumero);
  // The bank numbers its titles unless the title already carries a number of its own; a number of
  // zeros alone is none. Looked at only where the bank numbers them.
  const auto semNumero = [&] {
    return nosso.empty() || (static_cast<int64_t>(nosso.size()) == ZuvoBanco()->TamanhoMaximoNossoNum() &&
                             nosso.find_first_not_of(u'0') == std::u16string::npos);
  };
  // The digit is given once, its string made where it is known.
  if (Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite && semNumero()) {
    digito.assign(1, u'0');
    zeros = PadLeft(u"", CalcularTamMaximoNossoNumero(ZuvoTitulo.Carteira(), std::u16string(nosso), {}), u'0');
    return zeros;
  }
  // The digit CalcularDigitoVerificador gives (no layout of the family states another), over the
  // texts already read instead of the title's read again and joined in a string.
  if (nosso.empty())
    digito.assign(1, u'0');
  else
    digito = bradesco::DigitoNossoNumero(*fpModulo, carteira, nosso);
  return nosso;
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBradesco::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBradesco::GerarLinhaRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  TextosLidos texto(t);
  const std::u16string_view carteira = texto(TZuvoCampoTexto::Carteira);
  std::u16string digito, zeros;
  const std::u16string_view nossoNumero = NossoNumeroDoRegistro(t, texto, carteira, digito, zeros);
  // The bank takes interest as an amount a day and the discount as an amount up to a date: a rate
  // or a percentage goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  static const TDateTime k2000 = EncodeDate(2000, 1, 1);
  const TDateTime descontoOuVencimento = DataDescontoOuVencimento(t);
  const TDateTime dataDesconto = descontoOuVencimento >= k2000 ? descontoOuVencimento : 0;
  // The bank reads 335-394 as the guarantor or as the first message line, never both: with a
  // guarantor the lines go to the message record, from the first on.
  const bool avalista = bradesco::TemAvalista(t);
  // Read through the const title: asking the list to write would make it, and mark the title changed.
  const TStringList& linhas = std::as_const(t).Mensagem();
  const std::u16string_view mensagem = avalista || linhas.Count() == 0 ? std::u16string_view() : linhas[0];

  // Upper-cased field by field, where a text the host typed is written (the codes made of one are
  // digits, or refused): the rest of the line is digits and blanks, which one pass over the whole
  // line would only read.
  TRegistro r(400);
  r.L(1, 1, u"1"sv)
      .Zeros(2, 20)
      .L(21, 21, u"0"sv)
      .NCodigo(22, 24, carteira, u"Carteira"sv)
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência"sv)
      .NAgenciaConta(30, 36, c.Conta(), u"Conta"sv)
      .CodigoObrigatorio(37, 37, CodigoMaiusculo<1>(TrimView(c.ContaDigito())), u"Dígito da conta"sv)
      .U(38, 62, texto(TZuvoCampoTexto::SeuNumero))
      .L(63, 65, u"000"sv)
      .L(66, 66, t.PercentualMulta() > 0 ? u"2"sv : u"0"sv)
      .N(67, 70, MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome), u"Percentual de multa"sv)
      .NDigitos(71, 81, nossoNumero, u"Nosso Número"sv)
      .A(82, 82, digito)
      .Valor(83, 92, t.ValorDescontoAntDia(), u"Valor do desconto por dia de antecipação"sv)
      .A(93, 93, DefineTipoBoleto(t))
      .Brancos(94, 94)
      .Brancos(95, 104)
      .Brancos(105, 105)
      .L(106, 106, u"2"sv)
      .Brancos(107, 108)
      .N(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, CodigoMaiusculo<10>(TrimRightView(texto(TZuvoCampoTexto::NumeroDocumento))), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy"sv)
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento"sv)
      .Zeros(140, 147)
      .U(148, 149, DefineEspecieDoc(t))
      .L(150, 150, u"N"sv)
      .Data(151, 156, t.DataDocumento(), u"ddmmyy"sv)
      .A(157, 160, InstrucoesProtesto(t))
      .N(161, 173, juros.digitos, u"Valor de juros de mora"sv)
      .Data(174, 179, dataDesconto, u"ddmmyy"sv)
      .N(180, 192, desconto.digitos, u"Valor do desconto"sv)
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF"sv)
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento"sv)
      .N(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, texto(TZuvoCampoTexto::CNPJCPF), u"CNPJ/CPF do sacado"sv)
      .U(235, 274, texto(TZuvoCampoTexto::NomeSacado))
      .U(275, 314, EnderecoSacado(t))
      .U(315, 326, s.Mensagem())
      .N(327, 334, CEPSacado(texto(TZuvoCampoTexto::CEP)));
  if (avalista)
    bradesco::SacadorAvalista400(r, t);
  else
    r.U(335, 394, mensagem);
  r.N(395, 400, aRemessa.Count() + 1);
  // The guarantor's fields are written as typed, by the writer its other records share: that line
  // is upper-cased whole.
  return avalista ? UpperCase(std::move(r).Texto()) : std::move(r).Texto();
}

namespace {

// The columns of an instruction after the registration, apart: a registration, as nearly every
// title is, takes the family's answer at once.
[[gnu::noinline]] std::u16string InstrucoesProtestoDoMovimento(TZuvoBancoClass& banco, TZuvoTitulo& ZuvoTitulo) {
  std::u16string instrucoes = bradesco::InstrucoesProtesto400(banco, ZuvoTitulo);
  if (instrucoes != u"9999") return instrucoes;
  // The base's answer to every other code 31: the manual sends an "Alteração de outros dados"
  // "com as mesmas informações enviadas no registro do título", so a change of the guarantor, say,
  // never cancels the protest the registration asked for.
  return TRegistro(4, 157)
      .NCodigo(157, 158, ZuvoTitulo.Instrucao1(), u"Instrução 1")
      .NCodigo(159, 160, ZuvoTitulo.Instrucao2(), u"Instrução 2")
      .Texto();
}

}  // namespace

std::u16string TZuvoBancoBradesco::InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) {
  // "Cancelamento da Instrução Automática de Protesto/Negativação": code 31 with 9999.
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  if (tipo == toRemessaNaoProtestar) return u"9999";
  // The base answers "9999" for code 31 alone, never for a registration.
  if (tipo == toRemessaRegistrar) return bradesco::InstrucoesProtesto400(*this, ZuvoTitulo);
  return InstrucoesProtestoDoMovimento(*this, ZuvoTitulo);
}

std::u16string TZuvoBancoBradesco::DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  const TDateTime data = PrimeiroDiaAposVencimento(DataJurosRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento());
  return data > 0 ? FormatarDataRegistro(data, AFormat) : TZuvoBancoClass::DefineDataMoraJuros(ZuvoTitulo, AFormat);
}

std::u16string TZuvoBancoBradesco::DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  // G074 "Na ausência, será considerada a data de vencimento": the day after it is written.
  const TDateTime data = PrimeiroDiaAposVencimento(DataMultaRemessa(ZuvoTitulo), ZuvoTitulo.Vencimento());
  return data > 0 ? FormatarDataRegistro(data, AFormat) : TZuvoBancoClass::DefineDataMulta(ZuvoTitulo, AFormat);
}

std::u16string TZuvoBancoBradesco::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  TZuvoTitulo& t = ZuvoTitulo;
  using enum TZuvoTipoDesconto;
  const DescontoRegistro desconto2 = DescontoRemessa(t, 2, {tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto3 = DescontoRemessa(t, 3, {tdValorFixoAteDataInformada}, 2, fpNome);
  // The record also carries the second and third discounts: a title with them has it, messages
  // or not.
  const bool descontos = desconto2.digitos > 0 || desconto3.digitos > 0;
  // The detail carries the first line unless the guarantor takes its field; the record has room
  // for four more, so with a guarantor a fifth is printed only, as every line a record cannot carry.
  const bool avalista = bradesco::TemAvalista(t);
  const int primeira = avalista ? 0 : 1;
  if (std::as_const(t).Mensagem().Count() <= primeira && !descontos) return {};
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
  return bradesco::RegistroMensagens400(t, nRegistro + 1, [&](TRegistro& r) {
    r.Data(322, 327, desconto2.data, u"ddmmyy")
        .N(328, 340, desconto2.digitos, u"Valor do segundo desconto")
        .Data(341, 346, desconto3.data, u"ddmmyy")
        .N(347, 359, desconto3.digitos, u"Valor do terceiro desconto")
        .Brancos(360, 366);
    IdentificacaoTitulo400(r, t, nossoNumero, digito);
  }, primeira, descontos);
}

void TZuvoBancoBradesco::IdentificacaoTitulo400(TRegistro& r, const TZuvoTitulo& t, const std::u16string& nossoNumero,
                                                const std::u16string& digito) {
  const TZuvoCedente& c = Cedente();
  r.NCodigo(367, 369, t.Carteira(), u"Carteira")
      .NAgenciaConta(370, 374, c.Agencia(), u"Agência")
      .NAgenciaConta(375, 381, c.Conta(), u"Conta")
      .CodigoObrigatorio(382, 382, c.ContaDigito(), u"Dígito da conta")
      .NDigitos(383, 393, nossoNumero, u"Nosso Número")
      .A(394, 394, digito);
}

void TZuvoBancoBradesco::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  aRemessa.Add(GerarLinhaRegistroTransacao400(ZuvoTitulo, aRemessa));
  std::u16string mensagens = MontaInstrucoesCNAB400(ZuvoTitulo, aRemessa.Count());
  if (!mensagens.empty()) aRemessa.Add(UpperCase(std::move(mensagens)));
  // The nosso número again only for a guarantor's record, which repeats it.
  const std::u16string avalista = bradesco::RegistroAvalista400(ZuvoTitulo, aRemessa.Count() + 1, [&](TRegistro& r) {
    std::u16string nossoNumero, digito;
    ValidaNossoNumeroResponsavel(nossoNumero, digito, ZuvoTitulo);
    IdentificacaoTitulo400(r, ZuvoTitulo, nossoNumero, digito);
  });
  if (!avalista.empty()) aRemessa.Add(avalista);
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBradesco::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  // Interest as an amount a day or a monthly rate (C018); another kind as the one of them it comes
  // to exactly. A code of the host's own goes with the amount as the host gave it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::u16string codigoJuros = CodigoJurosFebraban(t, juros);
  // C021: the three discounts in one unit, "ao se optar por valor, os três descontos devem ser
  // expressos em valores"; each goes with the code of its kind.
  const auto [desconto1, desconto2, desconto3] = DescontosFebraban(t, 2, fpNome);
  const TStringList& mensagens = std::as_const(t).Mensagem();
  auto mensagem = [&mensagens](int i) { return i < mensagens.Count() ? mensagens[i] : std::u16string(); };
  const bool segmentoR = desconto2.tipo != tdNaoConcederDesconto || desconto3.tipo != tdNaoConcederDesconto ||
                         t.PercentualMulta() > 0 || !Trim(mensagem(0) + mensagem(1)).empty();
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string responsavel = DefineResponsEmissao();
  // C026 and C027 as the instruction asks them: none beside a write-off or a withdrawal of the
  // protest, whatever the registration carried.
  const int diasProtesto = DiasProtestoRemessa(t);
  const bool baixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
  const std::u16string cep = CEPSacado(s);
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);

  // Every segment opens the same way; the counter numbers them across the whole batch.
  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero).L(4, 7, u"0001").L(8, 8, u"3").N(9, 13, ++fpQtdRegsLote).L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15).N(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u'P');
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .CodigoObrigatorio(23, 23, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .CodigoObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37)
      .NCodigo(38, 40, t.Carteira(), u"Carteira")
      .Zeros(41, 45)
      .NDigitos(46, 56, t.NossoNumero(), u"Nosso Número")
      .N(57, 57, CalcularDigitoVerificador(t))
      .N(58, 58, DefineCaracTitulo(t))
      .L(59, 59, u"1")
      .L(60, 60, u"1")
      .N(61, 61, responsavel)
      .N(62, 62, responsavel)
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .Zeros(101, 105)
      .L(106, 106, u"0")
      .A(107, 108, DefineEspecieDoc(t))
      .A(109, 109, DefineAceite(t))
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .N(118, 118, codigoJuros)
      .N(119, 126, DefineDataMoraJuros(t, u"ddmmyyyy"))
      .N(127, 141, t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven(),
         u"Valor de juros de mora")
      .N(142, 142, CodigoDescontoFebraban(desconto1))
      .Data(143, 150, desconto1.data, u"ddmmyyyy")
      .N(151, 165, desconto1.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .Codigo(196, 220, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .N(221, 221, CodigoProtestoFebraban(t))
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .L(224, 224, baixa ? u"1" : u"2")
      .N(225, 227, baixa ? Dias(t.Vencimento(), t.DataBaixa()) : 0)
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(u'Q');
  q.L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, EnderecoSacado(t))
      .A(114, 128, s.Bairro())
      .N(129, 133, Copy(cep, 1, 5))
      .A(134, 136, Copy(cep, 6, 3))
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, Trim(avalista.CNPJCPF()).empty() ? u"0" : avalista.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 232)
      .Brancos(233, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto();
  if (!segmentoR) return texto;

  TRegistro r = segmento(u'R');
  DescontosEMultaSegmentoR(r, t, desconto2, desconto3, multa);
  r.Brancos(90, 99)
      // C037: Mensagem 3 and 4, printed in the boleto's instructions.
      .A(100, 139, mensagem(0))
      .A(140, 179, mensagem(1))
      .Brancos(180, 199)
      .Zeros(200, 207)
      .Zeros(208, 210)
      .Zeros(211, 215)
      .Brancos(216, 216)
      .Zeros(217, 228)
      .Brancos(229, 229)
      .Brancos(230, 230)
      .L(231, 231, u"3")
      .Brancos(232, 240);
  return texto + u"\r\n" + r.Texto();
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoBradesco::LerRetorno400Transacao4(TZuvoTitulo& ZuvoTitulo, const std::u16string& ALinha) {
  TZuvoBancoClass::LerRetorno400Transacao4(ZuvoTitulo, ALinha);
  // The bank's layout of this record puts the QR code's URL and the transaction id one after the
  // other (as a real return file of the bank confirms). Blanks that fill a field are no part of it.
  const std::u16string url = Trim(LerCampo(ALinha, 29, 105));
  const std::u16string txId = Trim(LerCampo(ALinha, 106, 140));
  // A title without PIX charge: the record carries no PIX data, and the title keeps none.
  if (url.empty() || txId.empty()) return;
  ZuvoTitulo.QrCode().PIXQRCodeDinamico(url, txId, ZuvoTitulo);
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBradesco::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(C240(), CodOcorrencia);
}

std::u16string TZuvoBancoBradesco::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(C240(), TipoOcorrencia);
}

std::u16string TZuvoBancoBradesco::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(C240(), TipoOcorrencia);
}

std::u16string TZuvoBancoBradesco::DescricaoDoCodigo(int codigo) { return kOcorrencias.Descricao(C240(), codigo); }

std::u16string TZuvoBancoBradesco::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // The CNAB 400 reader asks the text form, which answers every code.
  if (!C240()) return {};
  std::span<const CodigoTexto> grupo;
  switch (TipoOcorrencia) {
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
    case toRetornoComandoRecusado:
    case toRetornoAlteracaoOutrosDadosRejeitada: grupo = kMotivos240Rejeicoes; break;
    case toRetornoDebitoTarifas: grupo = kMotivos240Tarifas; break;
    case toRetornoLiquidado:
    case toRetornoBaixadoViaArquivo:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: grupo = kMotivos240Liquidacao; break;
    default: break;
  }
  if (const char16_t* texto = Texto(grupo, CodMotivo)) return ZuvoStr(texto);
  return IntToStrZero(CodMotivo, 2) + ZuvoStr(u" - Outros Motivos");
}

std::u16string TZuvoBancoBradesco::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                    const std::u16string& CodMotivo) {
  if (TipoOcorrencia == toRetornoRegistroConfirmado && CodMotivo.size() == 2 && CodMotivo[0] == u'P') {
    if (const char16_t* texto = Texto(kMotivosPix, StrToIntDef(CodMotivo.substr(1), 0))) return ZuvoStr(texto);
  }
  // The segments' reasons are C047's, asked in their integer form.
  if (C240()) return {};
  if (const char16_t* texto = Texto(kMotivos400, TipoOcorrencia, StrToIntDef(CodMotivo, 999))) return ZuvoStr(texto);
  return CodMotivo + ZuvoStr(u" - Outros Motivos");
}

bool TZuvoBancoBradesco::C240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

namespace {

// The CNAB 400 "Espécie de Título" whole, with the abbreviations of the manual's note on the kind
// of document (CC for 31, Cartão de Crédito, which it names apart).
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"},  {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"},  {u"REC", u"05"}, {u"LC", u"10"},
    {u"ND", u"11"},  {u"DS", u"12"}, {u"CC", u"31"}, {u"BDP", u"32"}, {u"OU", u"99"},
};

// C015 as the CNAB 240 manual keeps it: FEBRABAN's 01 to 30 and 99, with FEBRABAN's abbreviations
// where the manual gives none.
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
    {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
    {u"CPR", u"25"}, {u"WR", u"26"},  {u"DAE", u"27"}, {u"DAM", u"28"}, {u"DAU", u"29"}, {u"EC", u"30"},
    {u"OU", u"99"},
};

}  // namespace

TZuvoEspeciesDoc TZuvoBancoBradesco::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoInstrucoesRemessa TZuvoBancoBradesco::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  return ocorrenciasbradesco::InstrucoesRemessa(familia == TZuvoLayoutRemessa::c240, true);
}

std::u16string_view TZuvoBancoBradesco::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"157 a 160";
}

}  // namespace tavro
