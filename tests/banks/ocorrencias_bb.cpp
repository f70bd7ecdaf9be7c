// The return occurrences of Banco do Brasil's layouts, typed from its manuals (ocorrencias.h): the
// bank's own kinds, the API and web-service kinds and Pense Bank, which read its files with its
// tables.

#include "banks/ocorrencias.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoCobranca;
using enum Sentido;

const std::vector<TZuvoTipoCobranca> kBancos = {cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS,
                                                cobPenseBankAPI};

const bool kOcorrencias = RegistraOcorrencias({
    // Where a row's name carries a note on which titles get it or where its reason lies (03's
    // "Motivo indicado na posição 087/088", which the file of agreements up to six digits carries at
    // 81-82; 05's "carteira 17-tipo4"; 11's "constará somente do arquivo de existência"; 72's
    // "específico para títulos das carteiras 11 e 17"), the words are the name without the note.
    {kBancos,
     TZuvoLayoutRemessa::c400,
     "bb-cnab400-cbr643.txt, nota 07 (Comando)",
     {
         {"02", Confirma, "Confirmação de Entrada de Título"},
         {"03", Rejeita, "Comando recusado"},
         {"05", Pago, "Liquidado sem registro"},
         {"06", Pago, "Liquidação Normal"},
         {"07", Pago, "Liquidação por Conta/Parcial"},
         {"08", Pago, "Liquidação por Saldo"},
         {"09", Outra, "Baixa de Titulo"},
         {"10", Confirma, "Baixa Solicitada"},
         {"11", Outra, "Títulos em Ser"},
         {"12", Confirma, "Abatimento Concedido"},
         {"13", Confirma, "Abatimento Cancelado"},
         {"14", Confirma, "Alteração de Vencimento do título"},
         {"15", Pago, "Liquidação em Cartório"},
         {"16", Confirma, "Confirmação de alteração de juros de mora"},
         {"19", Confirma, "Confirmação de recebimento de instruções para protesto"},
         {"20", Outra, "Débito em Conta"},
         {"21", Confirma, "Alteração do Nome do Sacado"},
         {"22", Confirma, "Alteração do Endereço do Sacado"},
         {"23", Outra, "Indicação de encaminhamento a cartório"},
         {"24", Confirma, "Sustar Protesto"},
         {"25", Confirma, "Dispensar Juros de mora"},
         {"26", Confirma, "Alteração do número do título dado pelo Cedente (Seu número) – 10 e 15 posições"},
         {"28", Outra, "Manutenção de titulo vencido"},
         {"31", Confirma, "Conceder desconto"},
         {"32", Confirma, "Não conceder desconto"},
         {"33", Confirma, "Retificar desconto"},
         {"34", Confirma, "Alterar data para desconto"},
         {"35", Confirma, "Cobrar Multa"},
         {"36", Confirma, "Dispensar Multa"},
         {"37", Confirma, "Dispensar Indexador"},
         {"38", Confirma, "Dispensar prazo limite para recebimento"},
         {"39", Confirma, "Alterar prazo limite para recebimento"},
         {"41", Confirma, "Alteração do número do controle do participante (25 posições)"},
         {"42", Outra, "Alteração do número do documento do sacado (CNPJ/CPF)"},
         {"44", Outra, "Título pago com cheque devolvido"},
         // Paid with a cheque not yet cleared: note 10 gives it no credit date, and a cheque
         // returned comes back as 44.
         {"46", Outra, "Título pago com cheque, aguardando compensação"},
         {"72", Outra, "Alteração de tipo de cobrança"},
         // The confirmation of the parameter of partial payment, which no kind of the component
         // names: an occurrence with the bank's words.
         {"73", Outra, "Confirmação de Instrução de Parâmetro de Pagamento Parcial"},
         {"96", Outra, "Despesas de Protesto"},
         {"97", Outra, "Despesas de Sustação de Protesto"},
         {"98", Outra, "Débito de Custas Antecipadas"},
     }},
    {kBancos,
     TZuvoLayoutRemessa::c240,
     "bb-cnab240-2017.txt, 07.3T (códigos de movimento de retorno informados pelo Banco do Brasil)",
     {
         {"02", Confirma, "Entrada confirmada"},
         {"03", Rejeita, "Entrada Rejeitada"},
         {"04", Outra, "Transferência de Carteira/Entrada"},
         {"05", Outra, "Transferência de Carteira/Baixa"},
         {"06", Pago, "Liquidação"},
         {"09", Outra, "Baixa"},
         {"11", Outra, "Títulos em Carteira (em ser)"},
         {"12", Confirma, "Confirmação Recebimento Instrução de Abatimento"},
         {"13", Confirma, "Confirmação Recebimento Instrução de Cancelamento Abatimento"},
         {"14", Confirma, "Confirmação Recebimento Instrução Alteração de Vencimento"},
         {"15", Outra, "Franco de Pagamento"},
         {"17", Pago, "Liquidação Após Baixa ou Liquidação Título Não Registrado"},
         {"19", Confirma, "Confirmação Recebimento Instrução de Protesto"},
         {"20", Confirma, "Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
         {"23", Outra, "Remessa a Cartório (Aponte em Cartório)"},
         {"24", Outra, "Retirada de Cartório e Manutenção em Carteira"},
         {"25", Outra, "Protestado e Baixado (Baixa por ter sido Protestado)"},
         {"26", Rejeita, "Instrução Rejeitada"},
         {"27", Confirma, "Confirmação do Pedido de Alteração de Outros Dados"},
         {"28", Outra, "Débito de Tarifas/Custas"},
         {"29", Outra, "Ocorrências do Sacado"},
         {"30", Rejeita, "Alteração de Dados Rejeitada"},
         {"44", Outra, "Título pago com cheque devolvido"},
         // Paid with a cheque not yet cleared (FEBRABAN's 45 would be the cheque cleared).
         {"50", Outra, "Título pago com cheque pendente de compensação"},
     }},
});

}  // namespace
}  // namespace tavro::teste
