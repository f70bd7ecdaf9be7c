// The return occurrences of the cooperatives' layouts, typed from their manuals (ocorrencias.h).

#include "banks/ocorrencias.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoCobranca;
using enum Sentido;

// Namespace-scope initialisation makes the call, so linking this file in is enough to register
// both tables, with no caller needed; the constant merely holds the result. One bank has two
// tables because a code belongs to its layout family: "24" is a plain notice in CNAB 240
// (withdrawn from the notary) but confirms an order in CNAB 400 ("Sustar Protesto"), and "15" and
// "16" stand in the CNAB 400 table alone. A code must therefore be changed in the table of its own
// family. Codes are two-character strings, so the leading zero is part of them: "6" would be a
// different key from "06".
const bool kOcorrencias = RegistraOcorrencias({
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c240,
     "ailos-cecred-cnab240.txt, C044",
     {
         {"02", Confirma, "Entrada Confirmada"},
         {"03", Rejeita, "Entrada Rejeitada"},
         {"06", Pago, "Liquidação"},
         {"07", Confirma, "Confirmação do Recebimento da Instrução de Desconto"},
         {"08", Confirma, "Confirmação do Recebimento do Cancelamento do Desconto"},
         {"09", Outra, "Baixa"},
         {"12", Confirma, "Confirmação Recebimento Instrução de Abatimento"},
         {"13", Confirma, "Confirmação Recebimento Instrução de Cancelamento Abatimento"},
         {"14", Confirma, "Confirmação Recebimento Instrução Alteração de Vencimento"},
         {"17", Pago, "Liquidação Após Baixa ou Liquidação Título Não Registrado"},
         {"19", Confirma, "Confirmação Recebimento Instrução de Protesto"},
         {"20", Confirma, "Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
         {"22", Outra, "Título Enviado ao Cartório"},
         {"23", Outra, "Remessa a Cartório (Aponte em Cartório)"},
         {"24", Outra, "Retirada de Cartório e Manutenção em Carteira"},
         {"25", Outra, "Protestado e Baixado (Baixa por Ter Sido Protestado)"},
         {"26", Rejeita, "Instrução Rejeitada"},
         {"27", Confirma, "Confirmação do Pedido de Alteração de Outros Dados"},
         {"28", Outra, "Débito de Tarifas/Custas"},
         {"36", Outra, "Confirmação de Envio de SMS"},
         {"37", Rejeita, "Envio de SMS rejeitado"},
         {"42", Confirma, "Confirmação da alteração dos dados do Sacado"},
         {"46", Confirma, "Instrução para cancelar protesto confirmada"},
         {"64", Outra, "Cancelamento de SMS"},
         {"76", Pago, "Liquidação de boleto cooperativa emite e expede"},
         {"77", Pago, "Liquidação de boleto após baixa ou não registrado cooperativa emite e expede"},
         {"89", Rejeita, "Rejeição cartorária"},
         {"91", Outra, "Título em aberto não enviado ao pagador"},
         {"92", Rejeita, "Inconsistência Negativação Serasa"},
         {"93", Confirma, "Inclusão Negativação via Serasa"},
         {"94", Confirma, "Exclusão Negativação Serasa"},
         {"98", Outra, "Excluir Protesto com carta de anuência"},
     }},
    {{cobBancoCECRED},
     TZuvoLayoutRemessa::c400,
     "the layout's own table of CNAB 400 return codes: no CNAB 400 manual of the bank is kept",
     {
         {"02", Confirma, "Confirmação de entrada de título"},
         {"03", Rejeita, "Comando recusado (Motivo indicado na posição 087/088)"},
         {"06", Pago, "Liquidação Normal"},
         {"07", Confirma, "Confirmação de recebimento da instrução de desconto"},
         {"09", Outra, "Baixa de Título"},
         {"12", Confirma, "Abatimento Concedido"},
         {"13", Confirma, "Abatimento Cancelado"},
         {"14", Confirma, "Alteração de Vencimento do título"},
         {"15", Pago, "Liquidação em Cartório"},
         {"16", Confirma, "Confirmação de alteração de juros de mora"},
         {"17", Pago, "Liquidação após Baixa ou Liquidação de título não registrado"},
         {"19", Confirma, "Confirmação de recebimento de instruções para protesto"},
         {"23", Outra, "Indicação de encaminhamento a cartório"},
         {"24", Confirma, "Sustar Protesto"},
         {"25", Outra, "Protestado e baixado"},
         {"26", Rejeita, "Instrução rejeitada"},
         {"28", Outra, "Débito de tarifas/custas"},
     }},
});

}  // namespace
}  // namespace tavro::teste
