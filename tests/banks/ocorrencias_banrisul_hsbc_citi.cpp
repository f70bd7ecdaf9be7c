// The return occurrences of Banrisul's, HSBC's and Citibank's layouts, typed from their manuals
// (ocorrencias.h).

#include "banks/ocorrencias.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoCobranca;
using enum Sentido;

const bool kOcorrencias = RegistraOcorrencias({
    // The letter codes of the same table, AA "Devolução, Liquidado Anteriormente (CCB)", AB
    // "Cobrança a Creditar (em trânsito)" and AC "Situação do Título – Cartório", are no number: the
    // layout's own reader gives them their kinds and words (banrisul_retorno_test.cpp), which a code
    // read apart from a file, as this table is read, does not reach.
    {{cobBanrisul},
     TZuvoLayoutRemessa::c240,
     "banrisul-cnab240.txt, 07.3T",
     {
         {"02", Confirma, "Entrada Confirmada"},
         {"03", Rejeita, "Entrada Rejeitada"},
         {"04", Outra, "Reembolso e Transf. (Desconto-Vendor) ou Transf. de Carteira (Garantia)"},
         {"05", Outra, "Reembolso e Devolução Desconto e Vendor"},
         {"06", Pago, "Liquidação"},
         {"09", Outra, "Baixa"},
         {"11", Outra, "Título em carteira (em ser)"},
         {"12", Confirma, "Confirmação recebimento instrução abatimento"},
         {"13", Confirma, "Confirmação recebimento instrução de cancelamento abatimento"},
         {"14", Confirma, "Confirmação instrução alteração de vencimento"},
         {"15", Confirma, "Confirmação de Protesto Imediato por Falência"},
         {"17", Pago, "Liquidação após baixa ou liquidação título não registrado"},
         {"19", Confirma, "Confirmação Recebimento Instrução Protesto"},
         {"20", Confirma, "Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
         {"23", Outra, "Remessa a Cartório (aponte em cartório)"},
         {"24", Outra, "Reservado"},
         {"25", Outra, "Protestado e baixado (baixa por ter sido protestado)"},
         {"26", Rejeita, "Instrução Rejeitada"},
         {"27", Confirma, "Confirmação do pedido de alteração de outros dados"},
         {"28", Outra, "Débito de tarifas/custo"},
         {"30", Rejeita, "Alteração de Dados rejeitado"},
     }},
    // 04 "Baixa de título liquidado por edital" is a settlement as the table words it; the manual's
    // record of changes names the same code "Baixa de Título Protestado Por Edital".
    {{cobBanrisul},
     TZuvoLayoutRemessa::c400,
     "banrisul-cnab400.txt, 3.2, 109-110 CÓDIGO DE OCORRÊNCIA",
     {
         {"02", Confirma, "Confirmação de entrada"},
         {"03", Rejeita, "Entrada rejeitada"},
         {"04", Pago, "Baixa de título liquidado por edital"},
         {"06", Pago, "Liquidação normal"},
         {"07", Pago, "Liquidação parcial"},
         {"08", Pago, "Baixa por pagamento, liquidação pelo saldo"},
         {"09", Outra, "Devolução automática"},
         {"10", Confirma, "Baixado conforme instruções"},
         {"11", Outra, "Arquivo levantamento"},
         {"12", Confirma, "Concessão de abatimento"},
         {"13", Confirma, "Cancelamento de abatimento"},
         {"14", Confirma, "Vencimento alterado"},
         {"15", Pago, "Pagamento em cartório"},
         {"16", Confirma, "Alteração de dados"},
         {"18", Confirma, "Alteração de instruções"},
         {"19", Confirma, "Confirmação de instrução protesto"},
         {"20", Confirma, "Confirmação de instrução para sustar protesto"},
         {"21", Outra, "Aguardando autorização para protesto por edital"},
         {"22", Outra, "Protesto sustado por alteração de vencimento e prazo de cartório"},
         {"23", Outra, "Confirmação da entrada em cartório"},
         {"25", Outra, "Devolução, liquidado anteriormente"},
         {"26", Outra, "Devolvido pelo cartório – erro de informação"},
         // A payment still in transit, reported only to those who ask for it.
         {"30", Outra, "cobrança a creditar (liquidação em trânsito)"},
         {"31", Outra, "Título em trânsito pago em cartório"},
         {"32", Confirma, "Reembolso e transferência Desconto e Vendor ou carteira em garantia"},
         {"33", Confirma, "Reembolso e devolução Desconto e Vendor"},
         {"34", Outra, "Reembolso não efetuado por falta de saldo"},
         {"40", Outra, "Baixa de títulos protestados"},
         {"41", Outra, "Despesa de aponte"},
         {"42", Confirma, "Alteração de título"},
         {"43", Outra, "Relação de títulos"},
         {"44", Outra, "Manutenção mensal"},
         {"45", Outra, "Sustação de cartório e envio de título a cartório"},
         {"46", Outra, "Fornecimento de formulário pré-impresso"},
         {"47", Confirma, "Confirmação de entrada – Pagador DDA"},
         {"68", Confirma, "Acerto dos dados do rateio de crédito"},
         {"69", Confirma, "Cancelamento dos dados do rateio"},
     }},
    // 17 and 49 without the blanks the manual leaves for a date and a protocol, 69 without its
    // pointer to columns 176-188. 16 and 36 read "Liquidação - baixado/devolvido em data anterior"
    // in the manual, a payment of a title written off or returned before: worded as the payment
    // after the write-off, since a title "devolvido" reads as one not paid.
    {{cobHSBC},
     TZuvoLayoutRemessa::c400,
     "hsbc-cnab400.txt, nota 13",
     {
         {"02", Confirma, "Entrada confirmada"},
         {"03", Rejeita, "Entrada rejeitada ou Instrução rejeitada"},
         {"06", Pago, "Liquidação normal em dinheiro"},
         {"07", Pago, "Liquidação por conta em dinheiro"},
         {"09", Outra, "Baixa automática"},
         {"10", Confirma, "Baixado conforme instruções"},
         {"11", Outra, "Títulos em ser (Conciliação Mensal)"},
         {"12", Confirma, "Abatimento concedido"},
         {"13", Confirma, "Abatimento cancelado"},
         {"14", Confirma, "Vencimento prorrogado"},
         {"15", Pago, "Liquidação em cartório em dinheiro"},
         {"16", Pago, "Liquidação após baixa, em dinheiro"},
         {"17", Outra, "Entregue em cartório"},
         {"18", Outra, "Instrução automática de protesto/serasa"},
         {"21", Confirma, "Instrução de alteração de mora"},
         {"22", Confirma, "Instrução de protesto/serasa processada/re-emitida"},
         {"23", Confirma, "Cancelamento de protesto/serasa processado"},
         {"27", Confirma, "Número do cedente ou controle do participante alterado"},
         {"31", Pago, "Liquidação normal em cheque/compensação/banco correspondente"},
         {"32", Pago, "Liquidação em cartório em cheque"},
         {"33", Pago, "Liquidação por conta em cheque"},
         {"36", Pago, "Liquidação após baixa, em cheque"},
         {"37", Outra, "Baixa de título protestado"},
         {"38", Pago, "Liquidação de título não registrado - em dinheiro (Cobrança Expressa ou Cobrança Diretiva)"},
         {"39", Pago, "Liquidação de título não registrado - em cheque (Cobrança Expressa ou Cobrança Diretiva)"},
         {"49", Confirma, "Vencimento alterado"},
         {"51", Outra, "Título DDA aceito pelo sacado"},
         {"52", Outra, "Título DDA não reconhecido pelo sacado"},
         {"69", Outra, "Despesas/custas de cartório"},
         {"70", Outra, "Ressarcimento sobre títulos"},
         {"71", Rejeita, "Ocorrência/Instrução não permitida para título em garantia de operação"},
         {"72", Confirma, "Concessão de Desconto Aceito"},
         {"73", Confirma, "Cancelamento Condição de Desconto Fixo Aceito"},
         {"74", Confirma, "Cancelamento de Desconto Diário Aceito"},
     }},
    // One reader takes the returns of both wallets: the registered collection's table, and the
    // unregistered one's 07 and 08, codes the other does not use (its 06 is the same settlement).
    {{cobHSBC},
     TZuvoLayoutRemessa::c240,
     "hsbc-cnab240-cob.txt, nota 40; 07 and 08 of hsbc-cnab240-cnr.txt, nota 40",
     {
         {"02", Confirma, "Entrada confirmada"},
         {"03", Rejeita, "Entrada rejeitada"},
         {"04", Outra, "Transferência de Carteira/Entrada"},
         {"06", Pago, "Liquidação"},
         {"07", Confirma, "Emissão Confirmada"},
         {"08", Rejeita, "Parcela Rejeitada"},
         {"09", Outra, "Baixa"},
         {"10", Outra, "Reembolso"},
         {"11", Outra, "Conciliação Mensal (Títulos em Ser)"},
         {"12", Confirma, "Confirmação recebimento instrução de abatimento"},
         {"13", Confirma, "Confirmação recebimento instrução de cancelamento abatimento"},
         {"14", Confirma, "Confirmação recebimento instrução alteração de vencimento"},
         {"17", Pago, "Liquidação após baixa ou liquidação título não registrado"},
         {"19", Confirma, "Confirmação recebimento instrução de protesto"},
         {"20", Confirma, "Confirmação recebimento instrução de sustação/cancelamento de protesto"},
         {"23", Outra, "Remessa a cartório (aponte em cartório)"},
         {"25", Outra, "Protestado e baixado (baixa por ter sido protestado)"},
         {"26", Rejeita, "Instrução rejeitada"},
         {"27", Confirma, "Alteração de Instrução pelo Cedente"},
         {"28", Outra, "Despesas de cartório"},
         {"30", Rejeita, "Alteração de dados rejeitada"},
         {"31", Rejeita, "Transferência de Carteira Rejeitada"},
         {"51", Outra, "Título DDA aceito pelo sacado"},
         {"52", Outra, "Título DDA não reconhecido pelo sacado"},
     }},
    // The registered collection's table, each code's words up to the explanation the manual gives
    // after them, and the unregistered collection's 01 (its 03 and 06 are the same codes).
    {{cobCitiBank},
     TZuvoLayoutRemessa::c400,
     "citibank-cnab400.txt, Registro Retorno – DETALHE, Código de Ocorrência 109/110 (Cobrança Com Registro; 01 of "
     "Cobrança Sem Registro)",
     {
         {"01", Confirma, "Transação aceita"},
         {"02", Confirma, "Entrada confirmada"},
         {"03", Rejeita, "Transação rejeitada"},
         {"06", Pago, "Liquidação/pagamento"},
         {"07", Confirma, "Desconto Concedido"},
         {"10", Outra, "Baixa"},
         {"11", Outra, "Em ser (a vencer)"},
         {"12", Confirma, "Abatimento concedido"},
         {"14", Confirma, "Vencimento alterado"},
         {"15", Pago, "Pago em cartório"},
         {"17", Pago, "Liquidação após baixa / Liquidação de Título não registrado"},
         {"18", Outra, "Devolução por Decurso de Prazo"},
         {"19", Confirma, "Confirmação recebimento da instrução de protesto"},
         {"20", Confirma, "Confirmação recebimento da instrução de sustação/cancelamento de protesto"},
         {"21", Confirma, "Confirmação de Pedido de Exclusão da Serasa"},
         {"22", Confirma, "Título enviado para negativação"},
         {"23", Outra, "Título enviado a cartório"},
         {"26", Rejeita, "Instrução Rejeitada"},
         {"29", Outra, "Alegação do Sacado"},
         {"31", Outra, "Título negativado na Serasa"},
         {"34", Outra, "Título retirado de cartório"},
         {"51", Outra, "Custa de distribuição"},
         {"52", Outra, "Custa de sustação"},
         {"53", Outra, "Custa de protesto"},
         {"90", Outra, "Movimentação CIP"},
     }},
});

const bool kSemTabela = RegistraSemTabela({
    {cobCitiBank, TZuvoLayoutRemessa::c240,
     "no table of its collection returns is kept: citibank-cnab240.txt is the bank's payments layout (CitiDirect, "
     "segments A, B and J), whose G059 answers payments at 231-240, not the movement of a collection segment T; "
     "the layout reads 06, the settlement, alone"},
});

}  // namespace
}  // namespace tavro::teste
