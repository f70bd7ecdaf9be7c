// The return occurrences of Bradesco's layouts, typed from its manuals (ocorrencias.h). Athena's
// titles are collected through Bradesco and read with its tables.

#include "banks/ocorrencias.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoCobranca;
using enum Sentido;

// The notes after the words ("verificar motivo na posição 319 a 328", "sem motivo") say where the
// reasons are, not what the code means, and are left out.
const bool kOcorrencias = RegistraOcorrencias({
    {{cobBradesco, cobBancoAthenaBradesco, cobUnicredSC},
     TZuvoLayoutRemessa::c400,
     "bradesco-cnab400.txt, 109 a 110 - Identificações de Ocorrência (p. 45-46)",
     {
         {"02", Confirma, "Entrada Confirmada"},
         {"03", Rejeita, "Entrada Rejeitada"},
         {"06", Pago, "Liquidação normal"},
         {"09", Confirma, "Baixado Automat. via Arquivo"},
         {"10", Outra, "Baixado conforme instruções da Agência"},
         {"11", Outra, "Em Ser - Arquivo de Títulos pendentes"},
         {"12", Confirma, "Abatimento Concedido"},
         {"13", Confirma, "Abatimento Cancelado"},
         {"14", Confirma, "Vencimento Alterado"},
         {"15", Pago, "Liquidação em Cartório"},
         // The credit of a cheque not yet cleared: the manual's settlements (its note on the
         // credits of the day) are 06, 15 and 17.
         {"16", Outra, "Título Pago em Cheque – Vinculado"},
         {"17", Pago, "Liquidação após baixa ou Título não registrado"},
         {"18", Outra, "Acerto de Depositária"},
         {"19", Confirma, "Confirmação Receb. Inst. de Protesto"},
         {"20", Confirma, "Confirmação Recebimento Instrução Sustação de Protesto"},
         {"21", Confirma, "Acerto do Controle do Participante"},
         {"22", Outra, "Título Com Pagamento Cancelado"},
         {"23", Outra, "Entrada do Título em Cartório"},
         {"24", Rejeita, "Entrada rejeitada por CEP Irregular"},
         {"25", Confirma, "Confirmação Receb.Inst.de Protesto Falimentar"},
         {"27", Rejeita, "Baixa Rejeitada"},
         {"28", Outra, "Débito de tarifas/custas"},
         {"29", Outra, "Ocorrências do Pagador"},
         {"30", Rejeita, "Alteração de Outros Dados Rejeitados"},
         {"32", Rejeita, "Instrução Rejeitada"},
         {"33", Confirma, "Confirmação Pedido Alteração Outros Dados"},
         {"34", Outra, "Retirado de Cartório e Manutenção Carteira"},
         {"35", Outra, "Desagendamento do débito automático"},
         {"40", Outra, "Estorno de pagamento"},
         {"55", Outra, "Sustado judicial"},
         {"68", Confirma, "Acerto dos dados do rateio de Crédito"},
         {"69", Confirma, "Cancelamento dos dados do rateio"},
         {"73", Confirma, "Confirmação Receb. Pedido de Negativação"},
         {"74", Confirma, "Confir Pedido de Excl de Negat (com ou sem baixa)"},
     }},
    // The codes the manual marks "NÃO TRATADO PELO BANCO" are in its table all the same, and read
    // as it names them should the bank send them.
    {{cobBradesco, cobBancoAthenaBradesco, cobUnicredSC},
     TZuvoLayoutRemessa::c240,
     "bradesco-cnab240.txt, C044",
     {
         {"02", Confirma, "Entrada Confirmada"},
         {"03", Rejeita, "Entrada Rejeitada"},
         {"04", Outra, "Transferência de Carteira/Entrada"},
         {"05", Outra, "Transferência de Carteira/Baixa"},
         {"06", Pago, "Liquidação"},
         {"07", Confirma, "Confirmação do Recebimento da Instrução de Desconto"},
         {"08", Confirma, "Confirmação do Recebimento do Cancelamento do Desconto"},
         {"09", Outra, "Baixa"},
         {"11", Outra, "Títulos em Carteira (Em Ser)"},
         {"12", Confirma, "Confirmação Recebimento Instrução de Abatimento"},
         {"13", Confirma, "Confirmação Recebimento Instrução de Cancelamento Abatimento"},
         {"14", Confirma, "Confirmação Recebimento Instrução Alteração de Vencimento"},
         {"15", Outra, "Franco de Pagamento"},
         // "b/c" after the words points at FEBRABAN's notes.
         {"17", Pago, "Liquidação Após Baixa ou Liquidação Título Não Registrado"},
         {"19", Confirma, "Confirmação Recebimento Instrução de Protesto"},
         {"20", Confirma, "Confirmação Recebimento Instrução de Sustação de Protesto"},
         {"23", Outra, "Remessa a Cartório (Aponte em Cartório)"},
         {"24", Outra, "Retirada de Cartório e Manutenção em Carteira"},
         {"25", Outra, "Protestado e Baixado (Baixa por Ter Sido Protestado)"},
         {"26", Rejeita, "Instrução Rejeitada"},
         {"27", Confirma, "Confirmação do Pedido de Alteração de Outros Dados"},
         {"28", Outra, "Débito de Tarifas/Custas"},
         {"29", Outra, "Ocorrências do Pagador"},
         {"30", Rejeita, "Alteração de Dados Rejeitada"},
         {"33", Confirma, "Confirmação da Alteração dos Dados do Rateio de Crédito"},
         {"34", Confirma, "Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
         {"35", Confirma, "Confirmação do Desagendamento do Débito Automático"},
         {"36", Confirma, "Confirmação de envio de e-mail/SMS"},
         {"37", Rejeita, "Envio de e-mail/SMS rejeitado"},
         {"38", Confirma, "Confirmação de alteração do Prazo Limite de Recebimento"},
         {"39", Confirma, "Confirmação de Dispensa de Prazo Limite de Recebimento"},
         {"40", Confirma, "Confirmação da alteração do número do título dado pelo beneficiario"},
         {"41", Confirma, "Confirmação da alteração do número controle do Participante"},
         {"42", Confirma, "Confirmação da alteração dos dados do Pagador"},
         {"43", Confirma, "Confirmação da alteração dos dados do Sacador/Avalista"},
         {"44", Outra, "Título pago com cheque devolvido"},
         {"45", Outra, "Título pago com cheque compensado"},
         {"46", Confirma, "Instrução para cancelar protesto confirmada"},
         {"47", Confirma, "Instrução para protesto para fins falimentares confirmada"},
         {"48", Confirma, "Confirmação de instrução de transferência de carteira/modalidade de cobrança"},
         {"49", Outra, "Alteração de contrato de cobrança"},
         {"50", Outra, "Título pago com cheque pendente de liquidação"},
         {"51", Outra, "Título DDA reconhecido pelo pagador"},
         {"52", Outra, "Título DDA não reconhecido pelo pagador"},
         {"53", Rejeita, "Título DDA recusado pela CIP"},
         {"54", Confirma, "Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
     }},
});

}  // namespace
}  // namespace tavro::teste
