#include "banks/BancoSicredi.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Return occurrences ---------------------------------------------------------------------------

// The manuals' tables, C044 of the CNAB 240 manual and "6.2 De ocorrências para a cobrança" of the
// CNAB 400 one, whole. Codes whose kind differs between the two families; the common rows come
// after them.
constexpr CodigoTipo kRetorno240[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    // Any write-off, whoever asked for it: its reasons (C047-C) say who.
    {9, toRetornoBaixado},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {36, toRetornoBaixaRejeitada},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
};

constexpr CodigoTipo kRetorno400[] = {
    {10, toRetornoBaixadoInstAgencia},
    {15, toRetornoLiquidadoEmCartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {29, toRetornoRejeicaoSacado},
    {32, toRetornoInstrucaoRejeitada},
    {33, toRetornoAlteracaoDadosNovaEntrada},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoAceiteSacado},
};

// Read in both directions: the first row of a code gives its kind, the first row of a kind its
// code. Code 9 stands for two kinds; a CNAB 400 file gives the write-off by file.
constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEntradaEmCartorio},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {78, toRetornoConfRecPedidoNegativacao},
    {79, toRetornoConfRecPedidoExclusaoNegativacao},
    {80, toRetornoConfEntradaNegativacao},
    {81, toRetornoEntradaNegativacaoRejeitada},
    {82, toRetornoConfExclusaoNegativacao},
    {83, toRetornoExclusaoNegativacaoRejeitada},
    {84, toRetornoExcusaoNegativacaoOutrosMotivos},
    {85, toRetornoOcorrenciaInfOutrosMotivos},
};

// Each manual's words; the two share only those of the entry and of the negative listing.
constexpr CodigoTexto kDescricao240[] = {
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do desconto"},
    {9, u"09-Baixa"},
    {12, u"12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, u"17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, u"19-Confirmação do Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas Custas"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {36, u"36-Baixa Rejeitada"},
    {51, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, u"52-Título DDA não Reconhecido pelo Pagador"},
};

constexpr CodigoTexto kDescricao400[] = {
    {6, u"06-Liquidação Normal"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {10, u"10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidação em Cartório"},
    {17, u"17-Liquidação após Baixa"},
    {19, u"19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, u"20-Confirmação de Recebimento de Instrução de Sustação de Protesto"},
    {23, u"23-Entrada de Título em Cartório"},
    {24, u"24-Entrada Rejeitada por CEP Irregular"},
    {27, u"27-Baixa Rejeitada"},
    {28, u"28-Tarifa"},
    {29, u"29-Rejeição do Pagador"},
    {30, u"30-Alteração Rejeitada"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção em Carteira"},
    {35, u"35-Aceite do Pagador"},
};

constexpr CodigoTexto kDescricaoComum[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {78, u"78-Confirmação de Recebimento de Pedido de Negativação"},
    {79, u"79-Confirmação de Recebimento de Pedido de Exclusão de Negativação"},
    {80, u"80-Confirmação de Entrada de Negativação"},
    {81, u"81-Entrada de Negativação Rejeitada"},
    {82, u"82-Confirmação de Exclusão de Negativação"},
    {83, u"83-Exclusão de Negativação Rejeitada"},
    {84, u"84-Exclusão de Negativação por Outros Motivos"},
    {85, u"85-Ocorrência Informacional por Outros Motivos"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, kRetornoComum,
                                       kDescricao240, kDescricao400, kDescricaoComum};

// --- Remittance codes -----------------------------------------------------------------------------

// "6.1 De instruções para cobrança" and the detail's 109-110, whole. A code read back gives its
// first kind, the one earlier versions wrote it as; the kinds after it name the same request in
// the manual's words.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaSustarProtestoBaixarTitulo, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaSustarProtestoManterCarteira, u"19"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaNegativacaoSerasa, u"45"},
    {toRemessaPedidoNegativacao, u"45"},
    {toRemessaNegativacaoSemProtesto, u"45"},
    {toRemessaExcluirNegativacaoSerasa, u"75"},
    {toRemessaExcluirNegativacaoManterEmCarteira, u"75"},
    {toRemessaExcluirNegativacaoSerasaBaixar, u"76"},
    {toRemessaExcluirNegativacaoBaixar, u"76"},
};

// 07.3P "Código de movimento remessa", whole, in the same way.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaAlterarJurosMora, u"12"},
    {toRemessaDispensarJuros, u"13"},
    {toRemessaAlterarDesconto, u"16"},
    {toRemessaNaoConcederDesconto, u"17"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaNegativacaoSerasa, u"45"},
    {toRemessaNegativacaoSemProtesto, u"45"},
    {toRemessaPedidoNegativacao, u"45"},
    {toRemessaExcluirNegativacaoSerasa, u"75"},
    {toRemessaExcluirNegativacaoManterEmCarteira, u"75"},
    {toRemessaExcluirNegativacaoSerasaBaixar, u"76"},
    {toRemessaExcluirNegativacaoBaixar, u"76"},
};

// --- Document kinds -------------------------------------------------------------------------------

// Sicredi's kinds, as its manuals list them for both families, so that a kind gets one answer in
// either: the rural promissory note is NR in the one list and NPR in the other, the "boleto
// proposta" is O and 32, "outros" K and 99. Its duplicata is by indication (DMI): the DM hosts
// type for a duplicata is that kind, as the CNAB 400 rule has always written it.
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DMI", u"A"}, {u"DM", u"A"}, {u"DR", u"B"}, {u"NP", u"C"},  {u"NR", u"D"}, {u"NPR", u"D"}, {u"NS", u"E"},
    {u"RC", u"G"},  {u"LC", u"H"}, {u"ND", u"I"}, {u"DSI", u"J"}, {u"OS", u"K"}, {u"BP", u"O"},
};

constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"DMI", u"03"}, {u"DM", u"03"}, {u"DSI", u"05"}, {u"DR", u"06"}, {u"LC", u"07"}, {u"NP", u"12"}, {u"NPR", u"13"},
    {u"NR", u"13"},  {u"NS", u"16"}, {u"RC", u"17"},  {u"ND", u"19"}, {u"BP", u"32"}, {u"OS", u"99"},
};

// The letter a return file gives for the kind, back to the kind; empty for a letter the bank
// does not list, which leaves the title's own kind.
std::u16string_view EspecieRetorno(std::u16string_view letra) {
  if (letra.empty()) return u"OS";
  for (const TZuvoEspecieDoc& e : kEspecies400)
    if (e.codigo == letra) return e.sigla;
  return {};
}

// --- Reasons --------------------------------------------------------------------------------------

constexpr MotivoSigla kMotivos240[] = {
    // Rejections and confirmations: one list for the four kinds, under the first of them.
    {toRetornoRegistroRecusado, u"01", u"01 - Código do banco inválido"},
    {toRetornoRegistroRecusado, u"02", u"02 - Código do registro detalhe inválido"},
    {toRetornoRegistroRecusado, u"03", u"03 - Código do segmento inválido"},
    {toRetornoRegistroRecusado, u"04", u"04 - Código de movimento não permitido para a carteira"},
    {toRetornoRegistroRecusado, u"05", u"05 - Código de movimento inválido"},
    {toRetornoRegistroRecusado, u"06", u"06 - Tipo/número de inscrição do beneficiário inválidos"},
    {toRetornoRegistroRecusado, u"07", u"07 - Agência/conta/DV inválidos"},
    {toRetornoRegistroRecusado, u"08", u"08 - Nosso número inválido"},
    {toRetornoRegistroRecusado, u"09", u"09 - Nosso número duplicado"},
    {toRetornoRegistroRecusado, u"10", u"10 - Carteira inválida"},
    {toRetornoRegistroRecusado, u"11", u"11 - Forma de cadastramento do título inválida"},
    {toRetornoRegistroRecusado, u"12", u"12 - Tipo de documento inválido"},
    {toRetornoRegistroRecusado, u"13", u"13 - Identificação da emissão do boleto inválida"},
    {toRetornoRegistroRecusado, u"14", u"14 - Identificação da distribuição do boleto inválida"},
    {toRetornoRegistroRecusado, u"15", u"15 - Características da cobrança incompatíveis"},
    {toRetornoRegistroRecusado, u"16", u"16 - Data de vencimento inválida"},
    {toRetornoRegistroRecusado, u"17", u"17 - Data de vencimento anterior à data de emissão"},
    {toRetornoRegistroRecusado, u"18", u"18 - Vencimento fora do prazo de operação"},
    {toRetornoRegistroRecusado, u"19",
     u"19 - Título a cargo de banco correspondente com vencimento inferior ao prazo"},
    {toRetornoRegistroRecusado, u"20", u"20 - Valor do título inválido"},
    {toRetornoRegistroRecusado, u"21", u"21 - Espécie do título inválida"},
    {toRetornoRegistroRecusado, u"22", u"22 - Espécie do título não permitida para a carteira"},
    {toRetornoRegistroRecusado, u"23", u"23 - Aceite inválido"},
    {toRetornoRegistroRecusado, u"24", u"24 - Data da emissão inválida"},
    {toRetornoRegistroRecusado, u"25", u"25 - Data da emissão posterior à data de entrada"},
    {toRetornoRegistroRecusado, u"26", u"26 - Código de juros de mora inválido"},
    {toRetornoRegistroRecusado, u"27", u"27 - Valor/taxa de juros de mora inválido"},
    {toRetornoRegistroRecusado, u"28", u"28 - Código do desconto inválido"},
    {toRetornoRegistroRecusado, u"29", u"29 - Valor do desconto maior ou igual ao valor do título"},
    {toRetornoRegistroRecusado, u"30", u"30 - Desconto a conceder não confere"},
    {toRetornoRegistroRecusado, u"31", u"31 - Concessão de desconto: já existe desconto anterior"},
    {toRetornoRegistroRecusado, u"32", u"32 - Valor do IOF inválido"},
    {toRetornoRegistroRecusado, u"33", u"33 - Valor do abatimento inválido"},
    {toRetornoRegistroRecusado, u"34", u"34 - Valor do abatimento maior ou igual ao valor do título"},
    {toRetornoRegistroRecusado, u"35", u"35 - Abatimento a conceder não confere"},
    {toRetornoRegistroRecusado, u"36", u"36 - Concessão de abatimento: já existe abatimento anterior"},
    {toRetornoRegistroRecusado, u"37", u"37 - Código para protesto inválido"},
    {toRetornoRegistroRecusado, u"38", u"38 - Prazo para protesto inválido"},
    {toRetornoRegistroRecusado, u"39", u"39 - Pedido de protesto não permitido para o título"},
    {toRetornoRegistroRecusado, u"40", u"40 - Título com ordem de protesto emitida"},
    {toRetornoRegistroRecusado, u"41", u"41 - Pedido de cancelamento/sustação para título sem instrução de protesto"},
    {toRetornoRegistroRecusado, u"42", u"42 - Código para baixa/devolução inválido"},
    {toRetornoRegistroRecusado, u"43", u"43 - Prazo para baixa/devolução inválido"},
    {toRetornoRegistroRecusado, u"44", u"44 - Código da moeda inválido"},
    {toRetornoRegistroRecusado, u"45", u"45 - Nome do pagador não informado"},
    {toRetornoRegistroRecusado, u"46", u"46 - Tipo/número de inscrição do pagador inválidos"},
    {toRetornoRegistroRecusado, u"47", u"47 - Endereço do pagador não informado"},
    {toRetornoRegistroRecusado, u"48", u"48 - CEP inválido"},
    {toRetornoRegistroRecusado, u"49", u"49 - CEP sem praça de cobrança"},
    {toRetornoRegistroRecusado, u"50", u"50 - CEP referente a um banco correspondente"},
    {toRetornoRegistroRecusado, u"51", u"51 - CEP incompatível com a unidade da federação"},
    {toRetornoRegistroRecusado, u"52", u"52 - Unidade da federação inválida"},
    {toRetornoRegistroRecusado, u"53", u"53 - Tipo/número de inscrição do sacador/avalista inválidos"},
    {toRetornoRegistroRecusado, u"54", u"54 - Sacador/avalista não informado"},
    {toRetornoRegistroRecusado, u"55", u"55 - Nosso número no banco correspondente não informado"},
    {toRetornoRegistroRecusado, u"56", u"56 - Código do banco correspondente não informado"},
    {toRetornoRegistroRecusado, u"57", u"57 - Código da multa inválido"},
    {toRetornoRegistroRecusado, u"58", u"58 - Data da multa inválida"},
    {toRetornoRegistroRecusado, u"59", u"59 - Valor/percentual da multa inválido"},
    {toRetornoRegistroRecusado, u"60", u"60 - Movimento para título não cadastrado"},
    {toRetornoRegistroRecusado, u"61", u"61 - Alteração da agência cobradora inválida"},
    {toRetornoRegistroRecusado, u"62", u"62 - Tipo de impressão inválido"},
    {toRetornoRegistroRecusado, u"63", u"63 - Entrada para título já cadastrado"},
    {toRetornoRegistroRecusado, u"64", u"64 - Número da linha inválido"},
    {toRetornoRegistroRecusado, u"79", u"79 - Data de juros de mora inválida"},
    {toRetornoRegistroRecusado, u"80", u"80 - Data do desconto inválida"},
    {toRetornoRegistroRecusado, u"84", u"84 - Quantidade de pagamentos parciais inválida"},
    {toRetornoRegistroRecusado, u"85", u"85 - Título com pagamento vinculado"},
    {toRetornoRegistroRecusado, u"86", u"86 - Seu número inválido"},
    {toRetornoRegistroRecusado, u"87", u"87 - E-mail/SMS enviado"},
    {toRetornoRegistroRecusado, u"88", u"88 - E-mail lido"},
    {toRetornoRegistroRecusado, u"89", u"89 - E-mail/SMS devolvido: endereço ou número do celular incorreto"},
    {toRetornoRegistroRecusado, u"90", u"90 - E-mail devolvido: caixa postal cheia"},
    {toRetornoRegistroRecusado, u"91", u"91 - E-mail/celular do pagador não informado"},
    {toRetornoRegistroRecusado, u"92", u"92 - Pagador optante por boleto eletrônico: e-mail não enviado"},
    {toRetornoRegistroRecusado, u"93", u"93 - Código de emissão do boleto não permite envio de e-mail"},
    {toRetornoRegistroRecusado, u"94", u"94 - Carteira inválida para envio de e-mail"},
    {toRetornoRegistroRecusado, u"95", u"95 - Contrato não permite o envio de e-mail"},
    {toRetornoRegistroRecusado, u"96", u"96 - Número de contrato inválido"},
    {toRetornoRegistroRecusado, u"97", u"97 - Alteração do prazo limite de recebimento rejeitada"},
    {toRetornoRegistroRecusado, u"98", u"98 - Dispensa do prazo limite de recebimento rejeitada"},
    {toRetornoRegistroRecusado, u"99", u"99 - Alteração do número do título dado pelo beneficiário rejeitada"},
    {toRetornoRegistroRecusado, u"A1", u"A1 - Alteração do número de controle do participante rejeitada"},
    {toRetornoRegistroRecusado, u"A2", u"A2 - Alteração dos dados do pagador rejeitada"},
    {toRetornoRegistroRecusado, u"A3", u"A3 - Alteração dos dados do sacador/avalista rejeitada"},
    {toRetornoRegistroRecusado, u"A4", u"A4 - Pagador DDA"},
    {toRetornoRegistroRecusado, u"A5", u"A5 - Registro rejeitado: título já liquidado"},
    {toRetornoRegistroRecusado, u"A6", u"A6 - Código do convenente inválido ou encerrado"},
    {toRetornoRegistroRecusado, u"A7", u"A7 - Título já se encontra na situação pretendida"},
    {toRetornoRegistroRecusado, u"A8", u"A8 - Valor do abatimento inválido para cancelamento"},
    {toRetornoRegistroRecusado, u"P1", u"P1 -  Confirmado COM QrCode"},
    {toRetornoRegistroRecusado, u"P2", u"P2 -  Confirmado SEM QrCode"},
    {toRetornoRegistroRecusado, u"P3", u"P3 -  Chave Inválida"},
    {toRetornoRegistroRecusado, u"P6", u"P6 -  txid em duplicidade/invalido"},
    // Settlements and write-offs, under the settlement kind.
    {toRetornoLiquidado, u"01", u"01 - Por saldo"},
    {toRetornoLiquidado, u"02", u"02 - Por conta"},
    {toRetornoLiquidado, u"03", u"03 - Liquidação no guichê de caixa em dinheiro"},
    {toRetornoLiquidado, u"04", u"04 - Compensação eletrônica"},
    {toRetornoLiquidado, u"05", u"05 - Compensação convencional"},
    {toRetornoLiquidado, u"06", u"06 - Por meio eletrônico"},
    {toRetornoLiquidado, u"07", u"07 - Após feriado local"},
    {toRetornoLiquidado, u"08", u"08 - Em cartório"},
    {toRetornoLiquidado, u"30", u"30 - Liquidação no guichê de caixa em cheque"},
    {toRetornoLiquidado, u"31", u"31 - Liquidação em banco correspondente"},
    {toRetornoLiquidado, u"61", u"61 - Liquidação PIX "},
    // What only a write-off tells.
    {toRetornoBaixado, u"09", u"09 - Comandada banco"},
    {toRetornoBaixado, u"10", u"10 - Comandada cliente por arquivo"},
    {toRetornoBaixado, u"11", u"11 - Comandada cliente on-line"},
    {toRetornoBaixado, u"12", u"12 - Decurso de prazo: cliente"},
    {toRetornoBaixado, u"13", u"13 - Decurso de prazo: banco"},
    {toRetornoBaixado, u"14", u"14 - Protestado"},
    {toRetornoBaixado, u"15", u"15 - Título excluído"},
    // Tariffs and costs.
    {toRetornoDebitoTarifas, u"01", u"01 - Tarifa de extrato de posição"},
    {toRetornoDebitoTarifas, u"02", u"02 - Tarifa de manutenção de título vencido"},
    {toRetornoDebitoTarifas, u"03", u"03 - Tarifa de sustação"},
    {toRetornoDebitoTarifas, u"04", u"04 - Tarifa de protesto"},
    {toRetornoDebitoTarifas, u"05", u"05 - Tarifa de outras instruções"},
    {toRetornoDebitoTarifas, u"06", u"06 - Tarifa de outras ocorrências"},
    {toRetornoDebitoTarifas, u"08", u"08 - Custas de protesto"},
    {toRetornoDebitoTarifas, u"09", u"09 - Custas de sustação de protesto"},
    {toRetornoDebitoTarifas, u"10", u"10 - Custas de cartório distribuidor"},
    {toRetornoDebitoTarifas, u"11", u"11 - Custas de edital"},
    {toRetornoDebitoTarifas, u"12", u"12 - Tarifa sobre devolução de título vencido"},
    {toRetornoDebitoTarifas, u"13", u"13 - Tarifa sobre registro cobrada na baixa/liquidação"},
    {toRetornoDebitoTarifas, u"17", u"17 - Tarifa sobre prorrogação de vencimento"},
    {toRetornoDebitoTarifas, u"18", u"18 - Tarifa sobre alteração de abatimento/desconto"},
    {toRetornoDebitoTarifas, u"19", u"19 - Tarifa sobre arquivo mensal (em ser)"},
    {toRetornoDebitoTarifas, u"20", u"20 - Tarifa sobre emissão de boleto pré-emitido pelo banco"},
    {toRetornoDebitoTarifas, u"S4", u"S4 - Tarifa de Inclusão Negativação"},
    {toRetornoDebitoTarifas, u"S5", u"S5 - Tarifa de Exclusão Negativação"},
};

constexpr MotivoSigla kMotivos400[] = {
    {toRetornoAbatimentoCancelado, u"00", u"00-Ocorrência aceita, abatimento cancelado"},
    {toRetornoAbatimentoConcedido, u"00", u"00-Ocorrência aceita, abatimento concedido"},
    {toRetornoAlteracaoDadosNovaEntrada, u"H4", u"H4-Alteração de Carteira"},
    {toRetornoAlteracaoDadosRejeitados, u"C5", u"C5-Título rejeitado pela centralizadora"},
    {toRetornoAlteracaoDadosRejeitados, u"C6", u"C6-Título já liquidado"},
    {toRetornoAlteracaoDadosRejeitados, u"C7", u"C7-Título já baixado"},
    {toRetornoAlteracaoDadosRejeitados, u"01", u"01-Código do banco inválido"},
    {toRetornoAlteracaoDadosRejeitados, u"05", u"05-Código de ocorrência não numérico"},
    {toRetornoAlteracaoDadosRejeitados, u"08", u"08-Nosso número inválido"},
    {toRetornoAlteracaoDadosRejeitados, u"15", u"15-Cooperativa/carteira/agência/conta/nosso número inválidos"},
    {toRetornoAlteracaoDadosRejeitados, u"28", u"28-Código do desconto inválido"},
    {toRetornoAlteracaoDadosRejeitados, u"29", u"29-Valor do desconto maior ou igual ao valor do título"},
    {toRetornoAlteracaoDadosRejeitados, u"33", u"33-Valor do abatimento inválido"},
    {toRetornoAlteracaoDadosRejeitados, u"34", u"34-Valor do abatimento maior ou igual ao valor do título"},
    {toRetornoAlteracaoDadosRejeitados, u"38", u"38-Prazo para protesto inválido"},
    {toRetornoAlteracaoDadosRejeitados, u"39", u"39-Pedido de protesto não permitido para o título"},
    {toRetornoAlteracaoDadosRejeitados, u"40", u"40-Título com ordem de protesto emitida"},
    {toRetornoAlteracaoDadosRejeitados, u"60", u"60-Movimento para título não cadastrado"},
    {toRetornoBaixadoInstAgencia, u"00", u"00-Ocorrência aceita, baixado cfe. instruções na agência"},
    {toRetornoBaixadoInstAgencia, u"14", u"14-Titulo protestado"},
    {toRetornoBaixadoViaArquivo, u"00", u"00-Ocorrência aceita, baixado automaticamente via arquivo"},
    {toRetornoBaixaRejeitada, u"A1", u"A1-Praça do sacado não cadastrada"},
    {toRetornoBaixaRejeitada, u"C6", u"C6-Título já liquidado"},
    {toRetornoBaixaRejeitada, u"C5", u"C5-Título rejeitado pela centralizadora"},
    {toRetornoBaixaRejeitada, u"C7", u"C7-Título já baixado"},
    {toRetornoBaixaRejeitada, u"00", u"00-Ocorrência aceita, baixa rejeitada"},
    {toRetornoBaixaRejeitada, u"07", u"07-Cooperativa/agência/conta/dígito inválidos"},
    {toRetornoBaixaRejeitada, u"08", u"08-Nosso número inválido"},
    {toRetornoBaixaRejeitada, u"10", u"10-Carteira inválida"},
    {toRetornoBaixaRejeitada, u"15", u"15-Cooperativa/carteira/agência/conta/nosso número inválidos"},
    {toRetornoBaixaRejeitada, u"40", u"40-Título com ordem de protesto emitida"},
    {toRetornoBaixaRejeitada, u"60", u"60-Movimento para título não cadastrado"},
    {toRetornoDebitoTarifas, u"A9", u"A9-Tarifa de manutenção de título vencido"},
    {toRetornoDebitoTarifas, u"B1", u"B1-Tarifa de baixa da carteira"},
    {toRetornoDebitoTarifas, u"B2", u"B2-Tarifa de instruções"},
    {toRetornoDebitoTarifas, u"B3", u"B3-Tarifa de registro de entrada do título"},
    {toRetornoDebitoTarifas, u"E1", u"E1-Tarifa de outras ocorrências"},
    {toRetornoDebitoTarifas, u"F5", u"F5-Tarifa de entrada na rede SICREDI"},
    {toRetornoDebitoTarifas, u"S4", u"S4-Tarifa de inclusão negativação"},
    {toRetornoDebitoTarifas, u"S5", u"S5-Tarifa de exclusão negativação"},
    {toRetornoDebitoTarifas, u"03", u"03-Tarifa de sustação"},
    {toRetornoDebitoTarifas, u"04", u"04-Tarifa de protesto"},
    {toRetornoDebitoTarifas, u"08", u"08-Custas de protesto"},
    {toRetornoEntradaEmCartorio, u"G2", u"G2-Título aceito: sem a assinatura do sacado"},
    {toRetornoEntradaEmCartorio, u"G3", u"G3-Título aceito: rasurado ou rasgado"},
    {toRetornoEntradaEmCartorio, u"G4", u"G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {toRetornoEntradaEmCartorio, u"G6", u"G6-Título aceito: sem endosso ou cedente irregular"},
    {toRetornoEntradaEmCartorio, u"G7", u"G7-Título aceito: valor por extenso diferente do valor numérico"},
    {toRetornoEntradaRejeitaCEPIrregular, u"48", u"48-CEP irregular"},
    {toRetornoInstrucaoRejeitada, u"A1", u"A1-Praça do sacado não cadastrada"},
    {toRetornoInstrucaoRejeitada, u"A2", u"A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {toRetornoInstrucaoRejeitada, u"A4", u"A4-Cedente não cadastrado ou com CNPJ/CPF inválido"},
    {toRetornoInstrucaoRejeitada, u"A5", u"A5-Sacado não cadastrado"},
    {toRetornoInstrucaoRejeitada, u"A6", u"A6-Data da instrução/ocorrência inválida"},
    {toRetornoInstrucaoRejeitada, u"B4", u"B4-Tipo de moeda inválido"},
    {toRetornoInstrucaoRejeitada, u"B5", u"B5-Tipo de desconto/juros inválido"},
    {toRetornoInstrucaoRejeitada, u"B6", u"B6-Mensagem padrão não cadastrada"},
    {toRetornoInstrucaoRejeitada, u"B7", u"B7-Seu número inválido"},
    {toRetornoInstrucaoRejeitada, u"B8", u"B8-Percentual de multa inválido"},
    {toRetornoInstrucaoRejeitada, u"B9", u"B9-Valor ou percentual de juros inválido"},
    {toRetornoInstrucaoRejeitada, u"C4", u"C4-Título ainda não confirmado pela centralizadora"},
    {toRetornoInstrucaoRejeitada, u"C5", u"C5-Título rejeitado pela centralizadora"},
    {toRetornoInstrucaoRejeitada, u"C6", u"C6-Título já liquidado"},
    {toRetornoInstrucaoRejeitada, u"C7", u"C7-Título já baixado"},
    {toRetornoInstrucaoRejeitada, u"D2", u"D2-Espécie de documento não permite protesto"},
    {toRetornoInstrucaoRejeitada, u"F3", u"F3-Instrução inválida para título caucionado/descontado"},
    {toRetornoInstrucaoRejeitada, u"F7", u"F7-Falta de comprovante de prestação de serviço"},
    {toRetornoInstrucaoRejeitada, u"F8", u"F8-Nome do cedente incompleto/incorreto"},
    {toRetornoInstrucaoRejeitada, u"F9", u"F9-CNPJ/CPF incompatível com o nome do sacado/sacador avalista"},
    {toRetornoInstrucaoRejeitada, u"G1", u"G1-CNPJ/CPF do sacado incompatível com a espécie"},
    {toRetornoInstrucaoRejeitada, u"G5", u"G5-Praça de pagamento incompatível com o endereço"},
    {toRetornoInstrucaoRejeitada, u"G8", u"G8-Saldo maior que o valor do título"},
    {toRetornoInstrucaoRejeitada, u"G9", u"G9-Tipo de endosso inválido"},
    {toRetornoInstrucaoRejeitada, u"H1", u"H1-Nome do sacado incompleto/incorreto"},
    {toRetornoInstrucaoRejeitada, u"L3", u"L3-Apresentante não aceita publicação de edital"},
    {toRetornoInstrucaoRejeitada, u"L4", u"L4-Dados do sacado em branco ou inválidos"},
    {toRetornoInstrucaoRejeitada, u"J8", u"J8-Erro de preenchimento do título"},
    {toRetornoInstrucaoRejeitada, u"I9",
     u"I9-Confirmar se são dois emitentes e, se forem, indicar os dados dos dois"},
    {toRetornoInstrucaoRejeitada, u"K9", u"K9-Título de outra jurisdição territorial"},
    {toRetornoInstrucaoRejeitada, u"A3",
     u"A3-Cooperativa/agência depositária divergente: atualiza o cadastro de praças da Coop./agência beneficiária"},
    {toRetornoInstrucaoRejeitada, u"C8", u"C8-Existe a mesma instrução pendente de confirmação para este título"},
    {toRetornoInstrucaoRejeitada, u"C9",
     u"C9-Instrução prévia de concessão de abatimento inexistente ou não confirmada"},
    {toRetornoInstrucaoRejeitada, u"J3", u"J3-Rua/número inexistente no endereço"},
    {toRetornoInstrucaoRejeitada, u"D1", u"D1-Título dentro do prazo de vencimento (em dia)"},
    {toRetornoInstrucaoRejeitada, u"K1", u"K1-Título apresentado em duplicidade"},
    {toRetornoInstrucaoRejeitada, u"G4",
     u"G4-Título aceito: Falta título (cooperativa/ag. beneficiária deverá enviá-lo)"},
    {toRetornoInstrucaoRejeitada, u"L6", u"L6-Reconhecimento da dívida pelo sacado"},
    {toRetornoInstrucaoRejeitada, u"01", u"01-Código do banco inválido"},
    {toRetornoInstrucaoRejeitada, u"02", u"02-Código do registro detalhe inválido"},
    {toRetornoInstrucaoRejeitada, u"03", u"03-Código da ocorrência inválido"},
    {toRetornoInstrucaoRejeitada, u"04", u"04-Código de ocorrência não permitida para a carteira"},
    {toRetornoInstrucaoRejeitada, u"05", u"05-Código de ocorrência não numérico"},
    {toRetornoInstrucaoRejeitada, u"07", u"07-Cooperativa/agência/conta/dígito inválidos"},
    {toRetornoInstrucaoRejeitada, u"08", u"08-Nosso número inválido"},
    {toRetornoInstrucaoRejeitada, u"10", u"10-Carteira inválida"},
    {toRetornoInstrucaoRejeitada, u"15", u"15-Cooperativa/carteira/agência/conta/nosso número inválidos"},
    {toRetornoInstrucaoRejeitada, u"16", u"16-Data de vencimento inválida"},
    {toRetornoInstrucaoRejeitada, u"17", u"17-Data de vencimento anterior à data de emissão"},
    {toRetornoInstrucaoRejeitada, u"21", u"21-Espécie do título inválida"},
    {toRetornoInstrucaoRejeitada, u"22", u"22-Espécie não permitida para a carteira"},
    {toRetornoInstrucaoRejeitada, u"24", u"24-Data de emissão inválida"},
    {toRetornoInstrucaoRejeitada, u"29", u"29-Valor do desconto maior ou igual ao valor do título"},
    {toRetornoInstrucaoRejeitada, u"31", u"31-Concessão de desconto: existe desconto anterior"},
    {toRetornoInstrucaoRejeitada, u"33", u"33-Valor do abatimento inválido"},
    {toRetornoInstrucaoRejeitada, u"34", u"34-Valor do abatimento maior ou igual ao valor do título"},
    {toRetornoInstrucaoRejeitada, u"36", u"36-Concessão de abatimento: existe abatimento anterior"},
    {toRetornoInstrucaoRejeitada, u"38", u"38-Prazo para protesto inválido"},
    {toRetornoInstrucaoRejeitada, u"39", u"39-Pedido de protesto não permitido para o título"},
    {toRetornoInstrucaoRejeitada, u"40", u"40-Título com ordem de protesto emitida"},
    {toRetornoInstrucaoRejeitada, u"41", u"41-Pedido de cancelamento/sustação sem instrução de protesto"},
    {toRetornoInstrucaoRejeitada, u"45", u"45-Nome do sacado inválido"},
    {toRetornoInstrucaoRejeitada, u"46", u"46-Tipo/número de inscrição do sacado inválidos"},
    {toRetornoInstrucaoRejeitada, u"47", u"47-Endereço do sacado não informado"},
    {toRetornoInstrucaoRejeitada, u"60", u"60-Movimento para título não cadastrado"},
    {toRetornoLiquidado, u"A8", u"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {toRetornoLiquidado, u"C7", u"C7-Título já baixado"},
    {toRetornoLiquidado, u"H5",
     u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
    {toRetornoLiquidado, u"H6",
     u"H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
    {toRetornoLiquidado, u"H8", u"H8-Recebimento de liquidação fora da rede Sicredi - contingência via compensação"},
    {toRetornoLiquidado, u"X1", u"X1-Regularização centralizadora - rede Sicredi"},
    {toRetornoLiquidado, u"X2", u"X2-Regularização centralizadora - compensação"},
    {toRetornoLiquidado, u"X3", u"X3-Regularização centralizadora - banco correspondente"},
    {toRetornoLiquidado, u"X4", u"X4-Regularização centralizadora - VLB Inferior - via compensação"},
    {toRetornoLiquidado, u"X5", u"X5-Regularização centralizadora - VLB Superior - via compensação"},
    {toRetornoLiquidado, u"X0", u"X0-Pago com cheque"},
    {toRetornoLiquidado, u"X6", u"X6-Pago com cheque - bloqueado 24 horas"},
    {toRetornoLiquidado, u"X7", u"X7-Pago com cheque - bloqueado 48 horas"},
    {toRetornoLiquidado, u"X8", u"X8-Pago com cheque - bloqueado 72 horas"},
    {toRetornoLiquidado, u"X9", u"X9-Pago com cheque - bloqueado 96 horas"},
    {toRetornoLiquidado, u"XA", u"XA-Pago com cheque - bloqueado 120 horas"},
    {toRetornoLiquidado, u"XB", u"XB-Pago com cheque - bloqueado 144 horas"},
    {toRetornoLiquidado, u"C6", u"C6-Título já Liquidado"},
    {toRetornoLiquidado, u"00", u"00-Ocorrência aceita, liquidação normal"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"A8",
     u"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"C6", u"C6-Título já liquidado"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"H5",
     u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - via compensação"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"H6",
     u"H6-Recebimento de liquidação fora da rede Sicredi - VLB Superior - Via compensação"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"H8",
     u"H8-Recebimento de liquidação fora da rede Sicredi - contingência via compensação"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"C7", u"C7-Título já baixado"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"00", u"00-Ocorrência aceita, liquidação após baixa"},
    {toRetornoLiquidadoEmCartorio, u"00", u"00-Ocorrência aceita, liquidação em cartório"},
    {toRetornoOcorrenciasDoSacado, u"M2", u"M2-Não reconhecimento da dívida pelo sacado"},
    {toRetornoRecebimentoInstrucaoProtestar, u"A", u"A-Aceito"},
    {toRetornoRecebimentoInstrucaoProtestar, u"D", u"D-Desprezado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, u"00", u"00-Ocorrência aceita, sustação de protesto"},
    {toRetornoRegistroConfirmado, u"00", u"00-Ocorrência aceita, entrada confirmada"},
    {toRetornoRegistroRecusado, u"A1", u"A1-Praça do sacado não cadastrada"},
    {toRetornoRegistroRecusado, u"A2", u"A2-Tipo de cobrança do título divergente com a praça do sacado"},
    {toRetornoRegistroRecusado, u"A3",
     u"A3-Agência depositária divergente: atualiza o cadastro de praças da agência cedente"},
    {toRetornoRegistroRecusado, u"A4", u"A4-Cedente não cadastrado ou com CNPJ/CPF inválido"},
    {toRetornoRegistroRecusado, u"B4", u"B4-Tipo de moeda inválido"},
    {toRetornoRegistroRecusado, u"B5", u"B5-Tipo de desconto/juros inválido"},
    {toRetornoRegistroRecusado, u"B6", u"B6-Mensagem padrão não cadastrada"},
    {toRetornoRegistroRecusado, u"B7", u"B7-Seu número inválido"},
    {toRetornoRegistroRecusado, u"B8", u"B8-Percentual de multa inválido"},
    {toRetornoRegistroRecusado, u"B9", u"B9-Valor ou percentual de juros inválido"},
    {toRetornoRegistroRecusado, u"C5", u"C5-Título rejeitado pela centralizadora"},
    {toRetornoRegistroRecusado, u"C6", u"C6-Título já liquidado"},
    {toRetornoRegistroRecusado, u"D5", u"D5-Quantidade inválida no pedido de boletos pré-impressos"},
    {toRetornoRegistroRecusado, u"D7", u"D7-Cidade ou estado do sacado não informado"},
    {toRetornoRegistroRecusado, u"F6", u"F6-Nosso número/parcela fora de sequência ou total de parcelas inválido"},
    {toRetornoRegistroRecusado, u"H7", u"H7-Espécie de documento necessita cedente ou avalista pessoa jurídica"},
    {toRetornoRegistroRecusado, u"H9", u"H9-Dados do título não conferem com o arquivo"},
    {toRetornoRegistroRecusado, u"I1", u"I1-Sacado e sacador avalista são a mesma pessoa"},
    {toRetornoRegistroRecusado, u"I2", u"I2-Aguardar um dia útil após o vencimento para protestar"},
    {toRetornoRegistroRecusado, u"I3", u"I3-Data do vencimento rasurada"},
    {toRetornoRegistroRecusado, u"I4", u"I4-Vencimento por extenso não confere com o numérico"},
    {toRetornoRegistroRecusado, u"I5", u"I5-Falta data de vencimento no título"},
    {toRetornoRegistroRecusado, u"I6", u"I6-DM/DMI sem comprovante autenticado ou declaração"},
    {toRetornoRegistroRecusado, u"I7", u"I7-Comprovante ilegível para conferência e microfilmagem"},
    {toRetornoRegistroRecusado, u"I8", u"I8-Nome solicitado não confere com o emitente ou o sacado"},
    {toRetornoRegistroRecusado, u"I9", u"I9-Confirmar se são dois emitentes e, se forem, indicar os dados dos dois"},
    {toRetornoRegistroRecusado, u"J1", u"J1-Endereço do sacado igual ao do sacador ou do portador"},
    {toRetornoRegistroRecusado, u"J2", u"J2-Endereço do apresentante incompleto ou não informado"},
    {toRetornoRegistroRecusado, u"J3", u"J3-Rua/número inexistente no endereço"},
    {toRetornoRegistroRecusado, u"J4", u"J4-Falta endosso do favorecido para o apresentante"},
    {toRetornoRegistroRecusado, u"J5", u"J5-Data da emissão rasurada"},
    {toRetornoRegistroRecusado, u"J6", u"J6-Falta assinatura do sacado no título"},
    {toRetornoRegistroRecusado, u"J7", u"J7-Nome do apresentante não informado/incompleto/incorreto"},
    {toRetornoRegistroRecusado, u"J8", u"J8-Erro de preenchimento do título"},
    {toRetornoRegistroRecusado, u"J9", u"J9-Título com direito de regresso vencido"},
    {toRetornoRegistroRecusado, u"K1", u"K1-Título apresentado em duplicidade"},
    {toRetornoRegistroRecusado, u"K2", u"K2-Título já protestado"},
    {toRetornoRegistroRecusado, u"K3", u"K3-Letra de câmbio vencida: falta aceite do sacado"},
    {toRetornoRegistroRecusado, u"K4", u"K4-Falta declaração de saldo assinada no título"},
    {toRetornoRegistroRecusado, u"K5", u"K5-Contrato de câmbio: falta conta gráfica"},
    {toRetornoRegistroRecusado, u"K6", u"K6-Ausência do documento físico"},
    {toRetornoRegistroRecusado, u"K7", u"K7-Sacado falecido"},
    {toRetornoRegistroRecusado, u"K8", u"K8-Sacado apresentou quitação do título"},
    {toRetornoRegistroRecusado, u"K9", u"K9-Título de outra jurisdição territorial"},
    {toRetornoRegistroRecusado, u"L1", u"L1-Título com emissão anterior à concordata do sacado"},
    {toRetornoRegistroRecusado, u"L2", u"L2-Sacado consta na lista de falência"},
    {toRetornoRegistroRecusado, u"L3", u"L3-Apresentante não aceita publicação de edital"},
    {toRetornoRegistroRecusado, u"L4", u"L4-Dados do sacado em branco ou inválidos"},
    {toRetornoRegistroRecusado, u"C1", u"C1-Data limite para concessão de desconto inválida"},
    {toRetornoRegistroRecusado, u"C2", u"C2-Aceite do título inválido"},
    {toRetornoRegistroRecusado, u"C3", u"C3-Campo alterado na instrução de alteração de outros dados inválido"},
    {toRetornoRegistroRecusado, u"C4", u"C4-Título ainda não confirmado pela centralizadora"},
    {toRetornoRegistroRecusado, u"C7", u"C7-Título já baixado"},
    {toRetornoRegistroRecusado, u"C8", u"C8-Existe a mesma instrução pendente de confirmação para este título"},
    {toRetornoRegistroRecusado, u"C9",
     u"C9-Instrução prévia de concessão de abatimento inexistente ou não confirmada"},
    {toRetornoRegistroRecusado, u"A6", u"A6-Data da instrução/ocorrência inválida"},
    {toRetornoRegistroRecusado, u"L7", u"L7-Não reconhecimento da dívida pelo sacado"},
    {toRetornoRegistroRecusado, u"D9", u"D9-Registro de mensagem para título não cadastrado"},
    {toRetornoRegistroRecusado, u"02", u"02-Código do registro detalhe inválido"},
    {toRetornoRegistroRecusado, u"03", u"03-Código da ocorrência inválido"},
    {toRetornoRegistroRecusado, u"04", u"04-Código de ocorrência não permitida para a carteira"},
    {toRetornoRegistroRecusado, u"05", u"05-Código de ocorrência não numérico"},
    {toRetornoRegistroRecusado, u"08", u"08-Nosso número inválido"},
    {toRetornoRegistroRecusado, u"09", u"09-Nosso número duplicado"},
    {toRetornoRegistroRecusado, u"10", u"10-Carteira inválida"},
    {toRetornoRegistroRecusado, u"16", u"16-Data de vencimento inválida"},
    {toRetornoRegistroRecusado, u"18", u"18-Vencimento fora do prazo de operação"},
    {toRetornoRegistroRecusado, u"20", u"20-Valor do título inválido"},
    {toRetornoRegistroRecusado, u"21", u"21-Espécie do título inválida"},
    {toRetornoRegistroRecusado, u"22", u"22-Espécie não permitida para a carteira"},
    {toRetornoRegistroRecusado, u"24", u"24-Data de emissão inválida"},
    {toRetornoRegistroRecusado, u"38", u"38-Prazo para protesto inválido"},
    {toRetornoRegistroRecusado, u"44", u"44-Cooperativa de crédito/agência cedente não prevista"},
    {toRetornoRegistroRecusado, u"45", u"45-Nome do sacado inválido"},
    {toRetornoRegistroRecusado, u"46", u"46-Tipo/número de inscrição do sacado inválidos"},
    {toRetornoRegistroRecusado, u"47", u"47-Endereço do sacado não informado"},
    {toRetornoRegistroRecusado, u"48", u"48-CEP irregular"},
    {toRetornoRegistroRecusado, u"49", u"49-Número de inscrição do sacado/avalista inválido"},
    {toRetornoRegistroRecusado, u"50", u"50-Sacado/avalista não informado"},
    {toRetornoRegistroRecusado, u"63", u"63-Entrada para título já cadastrado"},
    {toRetornoVencimentoAlterado, u"00", u"00-Ocorrência aceita, vencimento alterado"},
    {toRetornoEntradaNegativacaoRejeitada, u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."},
    {toRetornoExclusaoNegativacaoRejeitada, u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N1", u"N1-Decurso de Prazo"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N2", u"N2-Determinação Judicial"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N3", u"N3-Solicitação de Empresa Conveniada"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N4", u"N4-Devolução de Comunicado pelos Correios"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N5", u"N5-Diversos"},
    {toRetornoOcorrenciaInfOutrosMotivos, u"N4", u"N4-Devolução de Comunicado pelos Correios"},
    {toRetornoOcorrenciaInfOutrosMotivos, u"N5", u"N5-Diversos"},
    {toRetornoIntensaoPagamento, u"H5",
     u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação"},
};

// The reason code as the tables key it: a number by its value ("5" is "05"), anything else as
// the file gives it.
std::u16string ChaveMotivo(const std::u16string& codigo) {
  int64_t n;
  if (TryStrToInt64(codigo, n) && n >= 0 && n <= 99) return IntToStrZero(n, 2);
  return codigo;
}

// The code as the fallback texts show it: zero-filled to two characters, a longer one keeps its
// first two.
std::u16string CodigoPreenchido(const std::u16string& codigo) {
  return codigo.size() >= 2 ? codigo.substr(0, 2) : PadLeft(codigo, 2, u'0');
}

std::u16string Motivo240(TZuvoTipoOcorrencia tipo, const std::u16string& codigo) {
  const std::u16string chave = ChaveMotivo(codigo);
  const std::u16string outros = CodigoPreenchido(codigo) + u" - Outros motivos";
  const char16_t* texto = nullptr;
  switch (tipo) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: {
      if ((texto = Texto(kMotivos240, toRetornoRegistroRecusado, chave))) return texto;
      // A letter code the list does not know is not described at all.
      int64_t n;
      return TryStrToInt64(codigo, n) ? outros : std::u16string();
    }
    case toRetornoBaixado:
      if ((texto = Texto(kMotivos240, toRetornoBaixado, chave))) return texto;
      [[fallthrough]];
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
      if ((texto = Texto(kMotivos240, toRetornoLiquidado, chave))) return texto;
      return outros;
    case toRetornoDebitoTarifas:
      if ((texto = Texto(kMotivos240, toRetornoDebitoTarifas, chave))) return texto;
      return outros;
    default:
      return outros;
  }
}

std::u16string Motivo400(TZuvoTipoOcorrencia tipo, const std::u16string& codigo) {
  if (const char16_t* texto = Texto(kMotivos400, tipo, ChaveMotivo(codigo))) return texto;
  const std::u16string preenchido = CodigoPreenchido(codigo);
  if (tipo == toRetornoEntradaNegativacaoRejeitada || tipo == toRetornoExclusaoNegativacaoRejeitada)
    return preenchido + u" - Motivos não identificados";
  // A kind the bank lists reasons for calls the others "other reasons"; for any other kind the
  // bank gives no reasons the layout could name.
  for (const MotivoSigla& m : kMotivos400)
    if (m.tipo == tipo) return preenchido + u" - Outros Motivos";
  return preenchido + u" - Motivos não identificados";
}

// --- Numbers of the beneficiary and the title -----------------------------------------------------

// A number the nosso número, its check digit and the barcode carry in exactly `tam` digits
// (agency, its two-digit post, beneficiary code): zero-filled on the left. A blank one, a letter or
// a significant digit beyond the field is refused: the bank would credit another beneficiary.
std::u16string Numero(std::u16string_view texto, int tam, std::u16string_view nome) {
  TRegistro numero = TRegistro::Parte(tam, TRegistro::kCodigoDeBarras);
  return std::move(numero.NObrigatorio(1, tam, texto, nome)).Texto();
}

std::u16string Agencia(const TZuvoCedente& c) { return Numero(c.Agencia(), 4, u"Agência"); }
std::u16string Posto(const TZuvoCedente& c) { return Numero(c.AgenciaDigito(), 2, u"Dígito da agência (posto)"); }
std::u16string CodigoBeneficiario(const TZuvoCedente& c) {
  return Numero(c.CodigoCedente(), 5, u"Código do beneficiário");
}
// The kind of collection the barcode opens with: the modality's one digit, the bank's own "1" when
// the host gives none; one with anything but a digit, or longer, is refused.
std::u16string TipoCobranca(const TZuvoCedente& c) {
  const std::u16string modalidade = Trim(c.Modalidade());
  return modalidade.empty() ? u"1" : Numero(modalidade, 1, u"Modalidade");
}

// The last five characters of the nosso número: the host numbers titles with five digits.
std::u16string UltimosCinco(const std::u16string& nossoNumero) {
  return nossoNumero.size() > 5 ? nossoNumero.substr(nossoNumero.size() - 5) : nossoNumero;
}

std::u16string Ano(TDateTime data) { return IntToStrZero(YearOf(data) % 100, 2); }

// The year, generation byte and five-digit number that a title's nosso número stands for. The host
// gives the five digits, issued in the year of the document date with the title's byte. A title
// read from a return holds the number in the bank's form, year and byte in front of the five
// digits (and the check digit after them when the reader takes it): those are the title's, since
// the return carries no document date to take the year from, and without them the title read
// back would print and pay as another.
struct PartesNossoNumero {
  std::u16string ano, geracao, numero;
};
PartesNossoNumero Partes(const TZuvoTitulo& t) {
  const std::u16string digitos = OnlyNumber(t.NossoNumero());
  const size_t inicio = std::min(digitos.find_first_not_of(u'0'), digitos.size());
  const size_t significativos = digitos.size() - inicio;
  if (significativos <= 5 || significativos > 9)
    return {Ano(t.DataDocumento()), t.CodigoGeracao(), UltimosCinco(t.NossoNumero())};
  std::u16string forma = PadLeft(digitos.substr(inicio), 8, u'0');
  if (forma.size() == 9) forma.pop_back();
  return {forma.substr(0, 2), forma.substr(2, 1), forma.substr(3)};
}

// The digits of a document (CNPJ/CPF, CEP) typed with or without its punctuation. A document with
// letters (an alphanumeric CNPJ) is refused: reduced to its digits it would name someone else.
std::u16string DigitosDocumento(std::u16string_view documento, std::u16string_view nome) {
  for (char16_t ch : documento)
    if (!((ch >= u'0' && ch <= u'9') || ch == u'.' || ch == u'-' || ch == u'/' || ch == u' '))
      throw Exception(Format(u"%s \"%s\" inválido: só dígitos e pontuação são aceitos", {nome, documento}));
  return OnlyNumber(documento);
}

// The postal code's eight digits, a lost leading zero put back; empty when none is given. More
// digits are refused, since cutting them would send the title elsewhere.
std::u16string CEP(std::u16string_view cep, std::u16string_view nome) {
  const std::u16string digitos = DigitosDocumento(cep, nome);
  if (digitos.empty()) return {};
  if (digitos.size() > 8) throw Exception(Format(u"%s \"%s\" inválido: tem mais de 8 dígitos", {nome, cep}));
  return PadLeft(digitos, 8, u'0');
}

// A CNPJ/CPF as the records carry it: a valid alphanumeric CNPJ's 14 characters, any other document
// as DigitosDocumento takes it.
std::u16string CaracteresDocumento(std::u16string_view documento, std::u16string_view nome) {
  return CNPJAlfanumericoValido(documento) ? CNPJAlfanumerico(documento) : DigitosDocumento(documento, nome);
}

// A document in a field the bank fills with blanks on the right: a longer one is refused.
std::u16string DocumentoEmBrancos(std::u16string_view documento, int tam, std::u16string_view nome) {
  std::u16string digitos = CaracteresDocumento(documento, nome);
  while (digitos.size() > static_cast<size_t>(tam) && digitos.front() == u'0') digitos.erase(0, 1);
  if (digitos.size() > static_cast<size_t>(tam))
    throw Exception(Format(u"%s \"%s\" inválido: tem mais de %d dígitos", {nome, documento, tam}));
  return digitos;
}

// Identifiers the bank keeps as given (PIX key, transaction id): one that does not fit its field
// is refused, since a cut one names another key or charge.
std::u16string Identificador(const std::u16string& texto, int tam, std::u16string_view nome) {
  if (static_cast<int>(texto.size()) > tam)
    throw Exception(Format(u"%s \"%s\" não cabe nas %d posições do registro do Sicredi", {nome, texto, tam}));
  return texto;
}

// A one-character check digit of the beneficiary's account.
std::u16string DigitoConta(const std::u16string& digito) {
  if (digito.size() > 1)
    throw Exception(Format(u"Dígito da conta (pContaDigito) \"%s\" inválido para o Sicredi: deve ter um caractere", {digito}));
  return digito;
}

bool TemPix(const TZuvoCedente& c) { return !Trim(c.PIX().Chave).empty(); }

// Sicredi takes the fine as a percentage with two decimals; a fixed amount goes as the rate it
// comes to, where that rate gives the same amount back.
int64_t MultaCentesimos(const TZuvoTitulo& t, std::u16string_view banco) {
  return MultaRemessa(t, UnidadeMulta::Taxa, 2, banco);
}

// Protest and negative listing go as days after the due date, which the bank counts as business
// days when they are 3 or 4 and as calendar days above 4: any other term would reach it as another
// one.
bool PrazoAceito(TZuvoTipoDiasIntrucao tipo, int dias) {
  return tipo == TZuvoTipoDiasIntrucao::diUteis ? dias == 3 || dias == 4 : dias >= 5 && dias <= 99;
}

void ExigeProtestoAceito(const TZuvoTitulo& t, int dias, std::u16string_view banco) {
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), dias, PrazoAceito(t.TipoDiasProtesto(), dias), banco,
                   u"protesto no 3º ou 4º dia útil, ou de 5 a 99 dias corridos");
}

void ExigeNegativacaoAceita(const TZuvoTitulo& t, int dias, std::u16string_view banco) {
  ExigePrazoAceito(u"Negativação", t.TipoDiasNegativacao(), dias, PrazoAceito(t.TipoDiasNegativacao(), dias), banco,
                   u"negativação no 3º ou 4º dia útil, ou de 5 a 99 dias corridos");
}

// The date field that the bank reads as "no date" before 2000.
TDateTime DataDesde2000(TDateTime data) { return data >= EncodeDate(2000, 1, 1) ? data : 0; }

std::u16string SemAcentos(std::u16string_view texto) { return TiraAcentos(texto); }

// Restores a value of the layout when a reader leaves, whatever way it leaves.
class Restaura {
 public:
  explicit Restaura(int& campo) : campo_(campo), valor_(campo) {}
  ~Restaura() { campo_ = valor_; }
  Restaura(const Restaura&) = delete;
  Restaura& operator=(const Restaura&) = delete;

 private:
  int& campo_;
  int valor_;
};

void AdicionaMotivo(TZuvoTitulo& t, const std::u16string& codigo, const std::u16string& descricao) {
  t.MotivoRejeicaoComando().Add(codigo);
  t.DescricaoMotivoRejeicaoComando().Add(descricao);
}

}  // namespace

TZuvoEspeciesDoc TZuvoBancoSicredi::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoBancoSicredi::TZuvoBancoSicredi(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 748;
  // Held as 10: the bank's check digit is X.
  fpDigito = 10;
  fpNome = u"Sicredi";
  fpTamanhoMaximoNossoNum = 5;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 1;
  fpCodigosMoraAceitos = u"AB0123";
  fpCodigosGeracaoAceitos = u"23456789";
  fpLayoutVersaoArquivo = 81;
  fpLayoutVersaoLote = 40;
}

std::u16string TZuvoBancoSicredi::GetLocalPagamento() {
  return Format(ZuvoStr(u"Pagável preferencialmente nas cooperativas de crédito do %s"), {fpNome});
}

// --- Nosso número and barcode -------------------------------------------------------------------

std::u16string TZuvoBancoSicredi::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The digit covers the beneficiary (agency, post, code) as well as the year, the generation
  // byte and the host's number.
  const TZuvoCedente& c = Cedente();
  fpModulo->CalculoPadrao();
  const PartesNossoNumero n = Partes(ZuvoTitulo);
  fpModulo->SetDocumento(Agencia(c) + Posto(c) + CodigoBeneficiario(c) + n.ano + n.geracao + n.numero);
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

std::u16string TZuvoBancoSicredi::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  const std::u16string nossoNumero = OnlyNumber(MontarCampoNossoNumero(ZuvoTitulo));
  // Without its number the free field would come out nine digits short: a barcode that pays
  // nothing, or something else.
  if (nossoNumero.empty())
    throw Exception(ZuvoStr(u"Título emitido pelo banco ainda sem Nosso Número: o código de barras do Sicredi só "
                            u"pode ser montado com o número dado pelo banco"));
  const std::u16string tipo = TipoCobranca(c);

  const std::u16string campo =
      tipo + u"1" + nossoNumero + Agencia(c) + Posto(c) + CodigoBeneficiario(c) + u"1" + u"0";
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(campo);
  fpModulo->Calcular();
  return campo + IntToStr(fpModulo->DigitoFinal());
}

// The records carry the agency, its post and the code only inside the nosso número's digit (none
// while the bank has not numbered the title), and not the modality's digit.
void TZuvoBancoSicredi::EhObrigatorioDadosCodigoBarras() {
  const TZuvoCedente& c = Cedente();
  Agencia(c);
  Posto(c);
  CodigoBeneficiario(c);
  TipoCobranca(c);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoSicredi::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string nossoNumero = Trim(ZuvoTitulo.NossoNumero());
  // The bank numbers its own titles: until it does, there is nothing to print.
  if (Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite &&
      nossoNumero.find_first_not_of(u'0') == std::u16string::npos)
    return {};
  const PartesNossoNumero n = Partes(ZuvoTitulo);
  return n.ano + u"/" + n.geracao + n.numero + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoSicredi::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return c.Agencia() + u"." + Posto(c) + u"." + CodigoBeneficiario(c);
}

std::u16string TZuvoBancoSicredi::NossoNumeroRemessa(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& nossoNumero = ZuvoTitulo.NossoNumero();
  if (nossoNumero.size() > 5 && nossoNumero.find_first_not_of(u'0') < nossoNumero.size() - 5)
    throw Exception(Format(u"Nosso Número \"%s\" inválido para o Sicredi: o número do título tem 5 dígitos",
                           {nossoNumero}));
  return OnlyNumber(MontarCampoNossoNumero(ZuvoTitulo));
}

// --- Record field rules -------------------------------------------------------------------------

std::u16string TZuvoBancoSicredi::DefineDataDesconto(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  using enum TZuvoTipoDesconto;
  const TZuvoTipoDesconto tipo = ZuvoTitulo.TipoDesconto();
  // A discount given without its kind is one up to its date, as the code beside it says.
  if (ZuvoTitulo.ValorDesconto() > Currency() &&
      (tipo == tdNaoConcederDesconto || tipo == tdValorFixoAteDataInformada || tipo == tdPercentualAteDataInformada))
    return FormatarDataRegistro(DataDescontoRemessa(ZuvoTitulo), AFormat);
  return std::u16string(AFormat.size(), u'0');
}

std::u16string TZuvoBancoSicredi::TipoDescontoToString(TZuvoTipoDesconto AValue) {
  using enum TZuvoTipoDesconto;
  std::u16string texto = TZuvoBancoClass::TipoDescontoToString(AValue);
  // The CNAB 400 detail tells only whether the discount is an amount (A) or a percentage (B).
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c400)
    texto = DescontoPercentual(AValue) ? u"B" : u"A";
  return texto;
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoSicredi::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .N(27, 31, CodigoBeneficiario(c))
      .Documento(32, 45, CaracteresDocumento(c.CNPJCPF(), u"CNPJ/CPF do cedente"), u"CNPJ/CPF do cedente")
      .Brancos(46, 76)
      .L(77, 79, u"748")
      .A(80, 94, u"SICREDI")
      .Data(95, 102, Date(), u"yyyymmdd")
      .Brancos(103, 110)
      .N(111, 117, NumeroRemessa, u"Número da remessa")
      .Brancos(118, 390)
      .L(391, 394, u"2.00")
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoSicredi::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  const std::u16string nossoNumero = NossoNumeroRemessa(t);
  const std::u16string documento =
      NumeroDocumentoQueCabe(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero(), 111, 120);
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  const std::u16string ocorrencia = CodigoInstrucaoRemessa(tipo, TZuvoLayoutRemessa::c400);
  // "Campo alterado, quando instrução 31".
  const std::u16string complemento =
      ocorrencia == u"31" ? CompOcorrenciaOutrosDadosToCodigo(t.OcorrenciaOriginal().ComplementoOutrosDados())
                          : std::u16string();
  const bool emissaoCedente =
      c.ResponEmissao() == TZuvoResponEmissao::tbCliEmite && t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente;
  // The modality decides between the bank's two record variants, "A" and "C".
  const bool variaA = StrToIntDef(Trim(c.Modalidade()), 1) == 1;
  const std::u16string modalidade = variaA ? u"A" : u"C";
  const bool carne = t.TipoImpressao() == TZuvoTipoImpressao::tipCarne;
  const std::u16string postagem = t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceBanco ? u"S" : u"N";
  // Protest and negative listing need at least three days after the due date. The "C" variant has
  // no field for a protest or an abatement, and a protest sooner than the bank takes would leave
  // the record without it: either way the bank would register the title without what the host
  // asked for, so the remittance is refused naming it. A write-off or the withdrawal of the
  // protest asks none, whatever the title carried when it was registered.
  const int diasProtesto = DiasProtestoRemessa(t);
  const bool protesto = diasProtesto > 0;
  const bool semProtesto = InstrucaoSemProtesto(tipo);
  if (!variaA && t.DataProtesto() > 0 && !semProtesto)
    RecusaEncargoSemCampo(fpNome, Format(u"o protesto na modalidade %s", {Trim(c.Modalidade())}));
  if (!variaA && t.ValorAbatimento() > Currency())
    RecusaEncargoSemCampo(fpNome, Format(u"o abatimento na modalidade %s", {Trim(c.Modalidade())}));
  if (t.DataProtesto() > 0 && !protesto && !semProtesto)
    throw Exception(Format(u"O %s não recebe o protesto em %s no arquivo de remessa: o banco protesta a partir de 3 "
                           u"dias após o vencimento (%s)",
                           {fpNome, FormatarDataRegistro(DateOf(t.DataProtesto()), u"dd/mm/yyyy"),
                            FormatarDataRegistro(DateOf(t.Vencimento()), u"dd/mm/yyyy")}));
  ExigeProtestoAceito(t, diasProtesto, fpNome);
  const int diasNegativacao = DiasNegativacaoRemessa(t);
  const bool negativacao = diasNegativacao > 0;
  // A negative listing the record cannot carry (the "C" variant, a date sooner than the bank takes,
  // none at all) is refused, never dropped.
  if (!negativacao || !variaA) RecusaSemCampos(t, fpNome, {.negativacao = true});
  ExigeNegativacaoAceita(t, diasNegativacao, fpNome);
  // "75 - Excluir negativação" asks none beside it, as segment P's code "9" does in CNAB 240.
  const bool excluiNegativacao = ocorrencia == u"75" || ocorrencia == u"76";
  RecusaSemCampos(t, fpNome, {.baixa = true, .iof = true, .instrucao3 = true});
  const std::u16string documentoSacado = CaracteresDocumento(s.CNPJCPF(), u"CNPJ/CPF do sacado");
  const std::u16string documentoAvalista = CaracteresDocumento(avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista");
  // "Valor/% de juros por dia de atraso": an amount ("A") or a rate ("B") a day; another kind goes
  // as the one it comes to exactly, or is refused naming it. A code of the host's own ("A" or "B")
  // goes with the amount as the host gave it. The title keeps its own code, so that the other
  // family and the printed boleto still see it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaDiaria}, 2, fpNome);
  const std::u16string codigoDoHost = Trim(t.CodigoMora());
  const bool codigoProprio = codigoDoHost == u"A" || codigoDoHost == u"B";
  const std::u16string codigoMora = codigoProprio                                ? codigoDoHost
                                    : juros.unidade == UnidadeJuros::TaxaDiaria ? u"B"
                                                                                : u"A";
  // "Tipo de desconto" is the unit of the three discounts, "A" an amount and "B" a percentage up to
  // their dates; the second and third go in the first one's unit, converted where they come to an
  // exact figure in it, and only beside a first ("O registro 7 com os descontos 2 e 3 será gerado
  // somente quando já cadastrado o desconto 1").
  const auto [desconto1, desconto2, desconto3] =
      DescontosNaUnidadeDoPrimeiro(t, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  if (desconto1.tipo == tdNaoConcederDesconto && (desconto2.digitos > 0 || desconto3.digitos > 0))
    throw EEncargoRecusado(Format(u"O %s recebe o segundo e o terceiro descontos só junto do primeiro", {fpNome}));
  // The one-letter kind goes into the record only; the title keeps its kind, so that a second
  // remittance of the same titles still finds it.
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);

  std::vector<std::u16string> linhas;
  auto sequencia = [&] { return int64_t{aRemessa.Count()} + static_cast<int64_t>(linhas.size()) + 1; };
  auto adiciona = [&](TRegistro& r) {
    r.N(395, 400, sequencia(), u"Sequência do registro");
    linhas.push_back(UpperCase(r.Texto()));
  };

  TRegistro d(400);
  d.L(1, 1, u"1")
      .L(2, 2, modalidade)
      .A(3, 3, variaA ? u"A" : u"")
      .L(4, 4, carne ? u"B" : u"A")
      .Brancos(5, 5)
      .A(6, 6, TemPix(c) ? u"H" : u"")
      .Brancos(7, 16)
      .L(17, 17, u"A")
      .L(18, 18, desconto1.tipo == tdPercentualAteDataInformada ? u"B" : u"A")
      .L(19, 19, codigoMora)
      .Brancos(20, 47)
      .NDigitos(48, 56, nossoNumero, u"Nosso Número");
  if (variaA)
    d.Brancos(57, 62)
        .Data(63, 70, Date(), u"yyyymmdd")
        .A(71, 71, complemento)
        .L(72, 72, postagem)
        .Brancos(73, 73)
        .L(74, 74, emissaoCedente ? u"B" : u"A");
  else
    d.Brancos(57, 57).L(58, 58, u"B").Brancos(59, 71).L(72, 72, postagem).Brancos(73, 74);
  if (carne && t.Parcela() > 0)
    d.N(75, 76, t.Parcela(), u"Parcela");
  else
    d.Brancos(75, 76);
  if (carne && t.TotalParcelas() > 0)
    d.N(77, 78, t.TotalParcelas(), u"Total de parcelas");
  else
    d.Brancos(77, 78);
  d.Brancos(79, 82)
      .Valor(83, 92, t.ValorDescontoAntDia(), u"Desconto por dia de antecipação")
      .N(93, 96, MultaCentesimos(t, fpNome), u"Percentual de multa")
      .Brancos(97, 108)
      .L(109, 110, ocorrencia)
      .A(111, 120, documento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Brancos(140, 148)
      .L(149, 149, especie)
      .A(150, 150, variaA ? (t.Aceite() == TZuvoAceiteTitulo::atSim ? u"S" : u"N") : u"")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy");
  if (variaA)
    d.L(157, 158, protesto ? u"06" : u"00").N(159, 160, diasProtesto, u"Dias para protesto");
  else
    d.Brancos(157, 160);
  if (codigoProprio)
    d.Valor(161, 173, t.ValorMoraJuros(), u"Valor de juros de mora");
  else
    d.N(161, 173, juros.digitos, u"Valor de juros de mora");
  d.Data(174, 179, DataDesde2000(desconto1.data), u"ddmmyy").N(180, 192, desconto1.digitos, u"Valor do desconto");
  if (variaA)
    d.L(193, 194, negativacao && !excluiNegativacao ? u"06" : u"00")
        .N(195, 196, excluiNegativacao ? 0 : diasNegativacao, u"Dias para negativação")
        .Zeros(197, 205)
        .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento");
  else
    d.Brancos(193, 196).Zeros(197, 205).Zeros(206, 218);
  d.L(219, 219, documentoSacado.size() > 11 ? u"2" : u"1")
      .A(220, 220, variaA ? u"0" : u"")
      .Documento(221, 234, documentoSacado, u"CNPJ/CPF do sacado")
      .A(235, 274, SemAcentos(s.NomeSacado()));
  std::u16string rua = LogradouroComNumero(s.Logradouro(), u",", s.Numero(), 40);
  if (!Trim(s.Complemento()).empty()) rua += u"," + Trim(s.Complemento());
  if (variaA)
    d.A(275, 314, SemAcentos(rua + u"," + s.Bairro() + u"," + s.Cidade() + u"," + s.UF()));
  else
    d.A(275, 314, SemAcentos(rua + u"," + s.Bairro()));
  d.L(315, 319, u"00000").L(320, 325, u"000000").Brancos(326, 326).A(327, 334, CEP(s.CEP(), u"CEP do sacado"));
  if (variaA)
    d.L(335, 339, u"00000")
        .A(340, 353, DocumentoEmBrancos(avalista.CNPJCPF(), 14, u"CNPJ/CPF do sacador avalista"))
        .A(354, 394, SemAcentos(avalista.NomeAvalista()));
  else
    d.A(335, 359, SemAcentos(s.Cidade())).A(360, 361, s.UF()).L(362, 366, u"00000").Brancos(367, 394);
  adiciona(d);

  // Messages.
  const TStringList& mensagem = t.Mensagem();
  if (mensagem.Count() > 0 && tipo != toRemessaBaixar) {
    auto linha = [&mensagem](int i) { return i < mensagem.Count() ? mensagem[i] : std::u16string(); };
    TRegistro r(400);
    r.L(1, 1, u"2")
        .Brancos(2, 12)
        .NDigitos(13, 21, nossoNumero, u"Nosso Número")
        .A(22, 101, linha(0))
        .A(102, 181, linha(1))
        .A(182, 261, linha(2))
        .A(262, 341, linha(3))
        .A(342, 351, documento)
        .Brancos(352, 394);
    adiciona(r);
  }

  // Informative text: four lines to a record, two records at most.
  const TStringList& informativo = std::as_const(t).Informativo();
  for (int primeira = 0; primeira < informativo.Count() && primeira < 8; primeira += 4) {
    auto linha = [&informativo](int i) { return i < informativo.Count() ? informativo[i] : std::u16string(); };
    TRegistro r(400);
    r.L(1, 2, u"5E").N(3, 7, CodigoBeneficiario(c));
    if (variaA)
      r.A(8, 17, documento);
    else
      r.NDigitos(8, 17, nossoNumero, u"Nosso Número");
    r.Brancos(18, 18).L(19, 19, primeira == 0 ? modalidade : u"A");
    int ini = 20;
    for (int i = primeira; i < primeira + 4; ++i, ini += 82) r.N(ini, ini + 1, i + 1).A(ini + 2, ini + 81, linha(i));
    r.Brancos(348, 394);
    adiciona(r);
  }

  // Guarantor, only with every part of the address.
  const bool avalistaCompleto = !Trim(avalista.NomeAvalista()).empty() && !Trim(avalista.CNPJCPF()).empty() &&
                                !Trim(avalista.Logradouro()).empty() && !Trim(avalista.CEP()).empty() &&
                                !Trim(avalista.UF()).empty() && !Trim(avalista.Cidade()).empty();
  if (avalistaCompleto) {
    TRegistro r(400);
    r.L(1, 1, u"6")
        .Direita(2, 16, nossoNumero)
        .A(17, 26, documento)
        .L(27, 31, u"00000")
        .DocumentoSeHouver(32, 45, documentoAvalista, u"CNPJ/CPF do sacador avalista")
        .A(46, 86, SemAcentos(avalista.NomeAvalista()))
        .A(87, 131,
           SemAcentos(avalista.Logradouro() + u"," + avalista.Numero() + u"," + avalista.Bairro() + u"," +
                      avalista.Complemento()))
        .A(132, 151, SemAcentos(avalista.Cidade()))
        // Digits only: "01310-100" typed with its hyphen would lose its last digit.
        .A(152, 159, CEP(avalista.CEP(), u"CEP do sacador avalista"))
        .A(160, 161, avalista.UF())
        .Brancos(162, 394);
    adiciona(r);
  }

  // Second and third discounts.
  if (desconto2.digitos > 0 || desconto3.digitos > 0) {
    TRegistro r(400);
    r.L(1, 1, u"7")
        .Direita(2, 16, nossoNumero)
        .A(17, 26, documento)
        .Documento(27, 40, documentoSacado, u"CNPJ/CPF do sacado")
        .DocumentoSeHouver(41, 54, documentoAvalista, u"CNPJ/CPF do sacador avalista")
        .Data(55, 60, DataDesde2000(desconto2.data), u"ddmmyy")
        .N(61, 73, desconto2.digitos, u"Valor do segundo desconto")
        .Data(74, 79, DataDesde2000(desconto3.data), u"ddmmyy")
        .N(80, 92, desconto3.digitos, u"Valor do terceiro desconto")
        .Brancos(93, 394);
    adiciona(r);
  }

  // PIX of the hybrid boleto.
  if (TemPix(c)) {
    TRegistro r(400);
    r.L(1, 1, u"8")
        .A(2, 16, nossoNumero)
        .Brancos(17, 17)
        .L(18, 18, u"H")
        .Brancos(19, 30)
        .A(31, 40, documento)
        .Direita(41, 75, Identificador(t.QrCode().txId(), 35, u"TXID do PIX"))
        .Brancos(76, 394);
    adiciona(r);
  }

  for (std::u16string& linha : linhas) aRemessa.Add(std::move(linha));
}

void TZuvoBancoSicredi::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 5, u"91748")
      .N(6, 10, CodigoBeneficiario(Cedente()))
      .Brancos(11, 394)
      .N(395, 400, int64_t{ARemessa.Count()} + 1, u"Sequência do registro");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// --- File name ----------------------------------------------------------------------------------

std::u16string TZuvoBancoSicredi::CalcularNomeArquivoRemessa() {
  const TZuvoBoleto& boleto = ZuvoBoleto();
  if (!boleto.NomeArqRemessa().empty()) return boleto.DirArqRemessa() + u"/" + boleto.NomeArqRemessa();

  // The bank names the file after the beneficiary, the month (one character) and the day; the
  // extension counts the files of the day.
  const TDateTime hoje = Date();
  int ano, mes, dia;
  DecodeDate(hoje, ano, mes, dia);
  const std::u16string codigoMes = mes <= 9 ? IntToStr(mes) : mes == 10 ? u"O" : mes == 11 ? u"N" : u"D";
  const std::u16string fixo =
      boleto.DirArqRemessa() + u"/" + Copy(Cedente().CodigoCedente(), 1, 5) + codigoMes + IntToStrZero(dia, 2);
  if (!FilesExists(fixo + u".crm")) return fixo + u".crm";
  for (const char16_t* contador : {u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"0"}) {
    std::u16string nome = fixo + u".rm" + contador;
    if (!FilesExists(nome)) return nome;
  }
  throw Exception(ZuvoStr(u"Número máximo de 10 arquivos de remessa alcançado"));
}

// --- CNAB 240 -----------------------------------------------------------------------------------

namespace {

std::u16string TipoInscricao(TZuvoPessoa pessoa) {
  switch (pessoa) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    default: return u"9";
  }
}

}  // namespace

std::u16string TZuvoBancoSicredi::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string inscricao = TipoInscricao(c.TipoInscricao());
  const std::u16string documento = CaracteresDocumento(c.CNPJCPF(), u"CNPJ/CPF do cedente");
  const std::u16string digitoConta = DigitoConta(c.ContaDigito());
  const std::u16string digitoAgenciaConta = Trim(c.DigitoVerificadorAgenciaConta());
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.L(1, 8, u"74800000")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, documento, u"CNPJ/CPF do cedente")
      .Brancos(33, 52)
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .Brancos(58, 58)
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .L(71, 71, digitoConta.empty() ? u"0" : digitoConta)
      .A(72, 72, Identificador(digitoAgenciaConta, 1, u"Dígito da agência/conta"))
      .A(73, 102, c.NomeCedente())
      .A(103, 132, u"SICREDI")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do layout do arquivo")
      .L(167, 171, u"01600")
      .Brancos(172, 240);

  TRegistro lote(240);
  lote.L(1, 3, u"748")
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, documento, u"CNPJ/CPF do cedente")
      .Brancos(34, 53)
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .Brancos(59, 59)
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .A(72, 72, digitoConta)
      .A(73, 73, digitoAgenciaConta)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, DateOf(agora), u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);

  return UpperCase(arquivo.Texto() + u"\r\n" + lote.Texto());
}

std::u16string TZuvoBancoSicredi::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoResponEmissao;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  const bool pix = TemPix(c);

  std::u16string tipoBoleto;
  switch (c.ResponEmissao()) {
    case tbCliEmite: tipoBoleto = u"22"; break;
    case tbBancoEmite: tipoBoleto = u"11"; break;
    case tbBancoReemite: tipoBoleto = u"41"; break;
    case tbBancoNaoReemite: tipoBoleto = u"52"; break;
    default:
      // The bank has no code for boletos it pre-issues.
      throw Exception(ZuvoStr(u"Emissão pré-impressa pelo banco (tbBancoPreEmite) não é aceita na remessa CNAB 240 "
                              u"do Sicredi"));
  }

  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);
  // Protest wins over negative listing, which then is refused below; cancelling a listing changes
  // only the code. Both take the same days, business days when 3 or 4 (37.3P).
  std::u16string codigoProtesto = u"3";
  int64_t diasProtesto = DiasProtestoRemessa(t);
  if (diasProtesto > 0) {
    ExigeProtestoAceito(t, static_cast<int>(diasProtesto), fpNome);
    codigoProtesto = u"1";
  } else if (const int negativacao = DiasNegativacaoRemessa(t); negativacao > 0) {
    ExigeNegativacaoAceita(t, negativacao, fpNome);
    codigoProtesto = u"8";
    diasProtesto = negativacao;
  }
  // "9" cancels the automatic protest or negative listing: no term beside it.
  if (movimento == u"75" || movimento == u"76") {
    codigoProtesto = u"9";
    diasProtesto = 0;
  }

  // 27.3P: an amount a day ("1") or a monthly rate ("2"); another kind as the one it comes to
  // exactly. A code of the host's own goes with the amount as the host gave it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const bool comJuros = t.ValorMoraJuros() > Currency();
  const std::u16string codigoMora = CodigoJurosFebraban(t, juros);
  // The letters the title may carry are the CNAB 400's codes ("A" an amount, "B" a rate a day):
  // C018 numbers its own.
  if (codigoMora.find_first_not_of(u"0123456789") != std::u16string::npos)
    throw Exception(Format(u"Código de mora (CodigoMora) \"%s\" é do CNAB 400 do %s: o segmento P (posição 118) leva "
                           u"1 (valor por dia), 2 (taxa mensal) ou 3 (isento)",
                           {codigoMora, fpNome}));
  // The three discounts with their codes: "3" (an amount a calendar day early) only alone, for it
  // stands for the three; without a discount, "um dos códigos acima e o campo de valor de desconto
  // zerado".
  using enum TZuvoTipoDesconto;
  const DescontoRegistro desconto1 = DescontoRemessa(
      t, 1, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada, tdValorAntecipacaoDiaCorrido}, 2, fpNome);
  const DescontoRegistro desconto2 =
      DescontoRemessa(t, 2, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto3 =
      DescontoRemessa(t, 3, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  if (desconto1.tipo == tdValorAntecipacaoDiaCorrido && (desconto2.digitos > 0 || desconto3.digitos > 0))
    throw EEncargoRecusado(Format(u"O %s não recebe o segundo e o terceiro descontos junto de um desconto por dia corrido de "
                           u"antecipação: o código 3 vale pelos três",
                           {fpNome}));
  auto codigoDesconto = [](const DescontoRegistro& d) {
    return d.tipo == tdNaoConcederDesconto ? std::u16string(u"1") : CodigoDescontoFebraban(d);
  };
  // "Para o Sicredi a data de cobrança da multa sempre será a data do vencimento".
  ExigeMultaDoDiaSeguinte(t, fpNome);

  std::u16string endereco = s.Logradouro();
  if (!s.Numero().empty()) endereco = LogradouroComNumero(endereco, u", ", s.Numero(), 40);
  if (!Trim(s.Complemento()).empty()) endereco = Trim(endereco) + u" " + Trim(s.Complemento());
  const std::u16string cep = CEP(s.CEP(), u"CEP do sacado");
  // The bank's manual has every title written off 60 days after it falls due ("Utilizar sempre,
  // nesse campo, 60 dias"): another write-off date would not be the bank's.
  ExigeBaixaNoPrazoDoBanco(t, fpNome, 60);
  RecusaSemCampos(t, fpNome, {.instrucao3 = true});
  // A negative listing goes when protest does not take the field, from three days on.
  if (codigoProtesto == u"1" && DiasNegativacaoRemessa(t) > 0)
    throw EEncargoRecusado(Format(u"O %s não recebe a negativação junto do protesto: o segmento P (posições 221 a 223) leva "
                           u"um ou outro",
                           {fpNome}));
  if (!(codigoProtesto == u"8" || codigoProtesto == u"9")) RecusaSemCampos(t, fpNome, {.negativacao = true});
  const std::u16string cepCompleto = cep.empty() ? u"00000000" : cep;
  auto pessoa = [](TZuvoPessoa p, const char16_t* outra) {
    return p == TZuvoPessoa::pFisica ? u"1" : p == TZuvoPessoa::pJuridica ? u"2" : outra;
  };

  fpQtdRegsCobranca = pix ? 4 : 3;
  // Every segment opens the same way; the counter numbers them across the whole batch.
  auto segmento = [&](char16_t letra, std::u16string_view codigoMovimento) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++fpQtdRegsLote, u"Sequência do registro no lote")
        .L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15)
        .L(16, 17, codigoMovimento);
    return r;
  };

  TRegistro p = segmento(u'P', movimento);
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .Brancos(23, 23)
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .A(36, 36, DigitoConta(c.ContaDigito()))
      .Brancos(37, 37)
      .L(38, 57, PadRight(NossoNumeroRemessa(t), 20, u'0'))
      .L(58, 58, u"1")
      .L(59, 59, u"1")
      .L(60, 60, DefineTipoDocumento())
      .L(61, 62, tipoBoleto)
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 105, u"00000")
      .Brancos(106, 106)
      .L(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .A(118, 118, codigoMora)
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, !comJuros ? 0 : t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven(),
         u"Valor de juros de mora")
      .L(142, 142, codigoDesconto(desconto1))
      .Data(143, 150, desconto1.tipo == tdValorAntecipacaoDiaCorrido ? 0 : desconto1.data, u"ddmmyyyy")
      .N(151, 165, desconto1.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .A(196, 220, t.SeuNumero())
      .L(221, 221, codigoProtesto)
      .N(222, 223, diasProtesto, u"Dias para protesto/negativação")
      .L(224, 224, u"1")
      .L(225, 227, u"060")
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(u'Q', movimento);
  q.L(18, 18, pessoa(s.Pessoa(), u"9"))
      .Documento(19, 33, CaracteresDocumento(s.CNPJCPF(), u"CNPJ/CPF do sacado"), u"CNPJ/CPF do sacado")
      .A(34, 73, SemAcentos(s.NomeSacado()))
      .A(74, 113, Trim(endereco))
      .A(114, 128, SemAcentos(s.Bairro()))
      .N(129, 133, cepCompleto.substr(0, 5))
      .N(134, 136, cepCompleto.substr(5, 3))
      .A(137, 151, SemAcentos(s.Cidade()))
      .Direita(152, 153, s.UF())
      .L(154, 154, pessoa(avalista.Pessoa(), u"0"))
      .DocumentoSeHouver(155, 169, CaracteresDocumento(avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista"),
                u"CNPJ/CPF do sacador avalista")
      .A(170, 209, SemAcentos(avalista.NomeAvalista()))
      .L(210, 212, u"000")
      .Brancos(213, 240);

  auto linhaMensagem = [&t](int i) {
    return i < t.Mensagem().Count() ? Copy(t.Mensagem()[i], 1, 40) : std::u16string();
  };
  TRegistro r = segmento(u'R', movimento);
  DescontosSegmentoR(r, desconto2, desconto3, codigoDesconto);
  r.L(66, 66, t.PercentualMulta() > 0 ? u"2" : u"0")
      .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(75, 89, MultaCentesimos(t, fpNome), u"Percentual de multa")
      .Brancos(90, 99)
      .A(100, 139, linhaMensagem(0))
      .A(140, 179, linhaMensagem(1))
      .Brancos(180, 199)
      .Zeros(200, 207)
      .L(208, 210, u"000")
      .L(211, 215, u"00000")
      .Brancos(216, 216)
      .Zeros(217, 228)
      .Brancos(229, 230)
      .L(231, 231, u"0")
      .Brancos(232, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
  if (!pix) return UpperCase(texto);

  // With PIX the segments keep their letters as typed: key and transaction id are case-sensitive.
  TRegistro y = segmento(u'Y', u"01");
  y.L(18, 19, u"04")
      .Brancos(20, 81)
      .A(82, 158, Identificador(c.PIX().Chave, 77, u"Chave PIX"))
      .A(159, 193, Identificador(t.QrCode().txId(), 35, u"TXID do PIX"))
      .Brancos(194, 240);
  return texto + u"\r\n" + y.Texto();
}

std::u16string TZuvoBancoSicredi::GerarRegistroTrailler240(TStringList&) {
  // The batch ends here whatever happens: the next remittance must not inherit these counts.
  struct ZeraContadores {
    TZuvoBancoSicredi& b;
    ~ZeraContadores() {
      b.fpQtdRegsLote = 0;
      b.fpQtdRegsCobranca = 0;
    }
  } zera{*this};

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, int64_t{fpQtdRegsLote} + 2, u"Quantidade de registros do lote")
      .N(24, 29, fpQtdRegsCobranca, u"Títulos do lote")
      .Valor(30, 46, fpVlrRegsCobranca, u"Valor dos títulos do lote")
      .Zeros(47, 115)
      .Brancos(116, 240);

  TRegistro arquivo(240);
  arquivo.L(1, 3, u"748")
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, int64_t{fpQtdRegsLote} + 4, u"Quantidade de registros do arquivo")
      .L(30, 35, u"000000")
      .Brancos(36, 240);

  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- Return reading -----------------------------------------------------------------------------

namespace {

// The same beneficiary code whatever zeros fill it on the left.
bool MesmoCodigo(const std::u16string& arquivo, const std::u16string& cedente) {
  auto semZeros = [](const std::u16string& t) {
    const size_t i = t.find_first_not_of(u'0');
    return i == std::u16string::npos ? std::u16string() : t.substr(i);
  };
  return semZeros(arquivo) == semZeros(OnlyNumber(cedente));
}

}  // namespace

void TZuvoBancoSicredi::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  // Whatever way the reading ends, titles typed by the host are numbered with the usual size
  // again: a larger one left behind would accept and pad their numbers wrongly.
  Restaura tamanho(fpTamanhoMaximoNossoNum);
  fpTamanhoMaximoNossoNum = 20;

  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string codigo = Trim(LerCampo(cabecalho, 27, 31));
  const std::u16string documento = Trim(LerCampo(cabecalho, 32, 45));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 111, 117, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 102, u"yyyymmdd", 0));

  const bool leCedente = boleto.LeCedenteRetorno();
  if (!leCedente && !MesmoCodigo(codigo, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Agencia\\Conta do arquivo inválido"));

  // Changed on a copy and replaced whole: a document that fails its validation stops the reading
  // with the beneficiary as it was.
  TZuvoCedente cedente = Cedente();
  if (leCedente) {
    // The header names the beneficiary by its code and document only.
    cedente.SetNomeCedente({});
    cedente.SetAgencia({});
    cedente.SetAgenciaDigito({});
    cedente.SetConta({});
    cedente.SetContaDigito({});
  }
  // Without a document in the file the beneficiary keeps its own, and the kind that goes with it.
  if (Copy(documento, 1, 10) != u"0000000000") {
    std::u16string inscricao = documento;
    TZuvoPessoa pessoa = TZuvoPessoa::pJuridica;
    if (!ValidarCNPJ(inscricao).empty()) {
      inscricao = Copy(inscricao, 4, 11);
      pessoa = TZuvoPessoa::pFisica;
    }
    cedente.SetTipoInscricao(pessoa);
    DefineCNPJCPFCedenteRetorno(cedente, inscricao);
  }
  cedente.SetCodigoCedente(codigo);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  fpTamanhoMaximoNossoNum = 9;

  // Every line after the header is looked at: a file without its trailer loses no detail.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    const std::u16string registro = LerCampo(linha, 1, 1);
    if (registro == u"8") {
      // PIX of the title before it; one before any title has none to belong to.
      if (titulo == nullptr) continue;
      TZuvoBoletoPIXQRCode qr;
      // The fields are filled with blanks, which are no part of the payload, the id or the URL.
      qr.Setemv(Trim(LerCampo(linha, 135, 390)));
      qr.SettxId(Trim(LerCampo(linha, 21, 55)));
      qr.Seturl(Trim(LerCampo(linha, 57, 133)));
      titulo->SetQrCode(qr);
      continue;
    }
    if (registro != u"1") continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    titulo = &t;
    t.SetCarteira(LerCampo(linha, 14, 14));
    // Wallets 1 and A give the whole nosso número and the title's details.
    const bool completa = t.Carteira() == u"1" || t.Carteira() == u"A";
    t.SetNossoNumero(completa ? LerCampo(linha, 48, 62) : LerCampo(linha, 48, 56));
    if (completa) {
      t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
      if (const std::u16string_view especie = EspecieRetorno(Trim(LerCampo(linha, 175, 175))); !especie.empty())
        t.SetEspecieDoc(std::u16string(especie));
      t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
      t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    }
    t.SetSeuNumero(LerCampo(linha, 117, 126));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    if (LerInteiro(linha, 329, 336) != 0) t.SetDataCredito(LerData(linha, 329, 336, u"yyyymmdd"));

    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));

    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    if (LerInteiro(linha, 109, 110, 0) == 19) {
      // The answer to a protest request: accepted or disregarded.
      const std::u16string resposta = LerCampo(linha, 295, 295);
      AdicionaMotivo(t, resposta, resposta == u"A" ? u"A - Aceito" : u"D - Desprezado");
      continue;
    }
    for (int n = 0; n < (completa ? 5 : 1); ++n) {
      std::u16string motivo = LerCampo(linha, 319 + 2 * n, 320 + 2 * n);
      const std::u16string aparado = Trim(motivo);
      if (n == 0) {
        // The first reason always goes, a blank one as "no reason".
        if (aparado.empty()) motivo = u"00";
      } else if (aparado.empty() || aparado == u"00") {
        continue;
      }
      AdicionaMotivo(t, motivo, CodMotivoRejeicaoToDescricaoTexto(tipo, motivo));
    }
  }
}

void TZuvoBancoSicredi::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  Restaura tamanho(fpTamanhoMaximoNossoNum);

  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(u"\"" + boleto.NomeArqRetorno() + u"\" não é um arquivo de retorno do(a) " +
                            UpperCase(fpNome)));

  const bool juridica = Cedente().TipoInscricao() == TZuvoPessoa::pJuridica;
  const std::u16string nome = Trim(LerCampo(cabecalho, 73, 102));
  const std::u16string documento = LerCampo(cabecalho, juridica ? 19 : 22, 32);
  const std::u16string codigo = LerCampo(cabecalho, 33, 37);
  const std::u16string agencia = LerCampo(cabecalho, 54, 57);
  const std::u16string agenciaDigito = LerCampo(cabecalho, 58, 58);
  const std::u16string conta = LerCampo(cabecalho, 59, 70);
  const std::u16string contaDigito = LerCampo(cabecalho, 71, 71);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 158, 163, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 144, 151, u"ddmmyyyy", 0));
  if (ARetorno.Count() > 1) {
    const std::u16string& lote = ARetorno[1];
    const std::u16string credito = LerCampo(lote, 200, 201);
    if (!Trim(credito).empty() && credito != u"00") boleto.SetDataCreditoLanc(LerData(lote, 200, 207, u"ddmmyyyy"));
  }

  ValidarDadosRetorno(agencia, codigo, {}, true);

  // The kind of inscription stays: the document was read by it, and the header does not change it.
  TZuvoCedente cedente = Cedente();
  cedente.SetNomeCedente(nome);
  if (Copy(documento, 1, 10) != u"0000000000") DefineCNPJCPFCedenteRetorno(cedente, documento);
  cedente.SetCodigoCedente(codigo);
  cedente.SetAgencia(agencia);
  cedente.SetAgenciaDigito(agenciaDigito);
  cedente.SetConta(conta);
  cedente.SetContaDigito(contaDigito);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  fpTamanhoMaximoNossoNum = 9;
  const bool nossoNumeroCompleto = boleto.LerNossoNumeroCompleto();

  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 14, 14) != u"T") continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    TZuvoSacado& s = t.Sacado();
    const std::u16string pessoa = LerCampo(linha, 133, 133);
    s.SetPessoa(pessoa == u"1" ? TZuvoPessoa::pFisica : pessoa == u"2" ? TZuvoPessoa::pJuridica : TZuvoPessoa::pOutras);
    s.SetCNPJCPF(LerCampo(linha, s.Pessoa() == TZuvoPessoa::pFisica ? 138 : s.Pessoa() == TZuvoPessoa::pJuridica ? 135 : 134,
                          148));
    s.SetNomeSacado(Trim(LerCampo(linha, 149, 188)));
    t.SetNumeroDocumento(Trim(LerCampo(linha, 59, 73)));
    t.SetSeuNumero(Trim(LerCampo(linha, 106, 130)));
    t.SetCarteira(LerCampo(linha, 58, 58));
    // Without the whole number the check digit at 46 is left out.
    t.SetNossoNumero(Trim(LerCampo(linha, 38, nossoNumeroCompleto ? 46 : 45)));
    t.SetVencimento(LerData(linha, 74, 81, u"ddmmyyyy"));
    t.SetValorDocumento(LerValor(linha, 82, 96));
    t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    for (int ini = 214; ini <= 222; ini += 2) {
      const std::u16string motivo = LerCampo(linha, ini, ini + 1);
      if (!Trim(motivo).empty()) AdicionaMotivo(t, motivo, CodMotivoRejeicaoToDescricaoTexto(tipo, motivo));
    }

    // Its segment U follows it, and a segment Y may follow that; a file that ends early leaves
    // the title with what it has.
    if (i + 1 >= ARetorno.Count() || LerCampo(ARetorno[i + 1], 14, 14) != u"U") continue;
    const std::u16string& u = ARetorno[i + 1];
    t.SetValorMoraJuros(LerValor(u, 18, 32));
    t.SetValorDesconto(LerValor(u, 33, 47));
    t.SetValorAbatimento(LerValor(u, 48, 62));
    t.SetValorIOF(LerValor(u, 63, 77));
    t.SetValorPago(LerValor(u, 78, 92));
    // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
    t.SetValorRecebido(LerValor(u, 78, 92));
    t.SetValorOutrasDespesas(LerValor(u, 108, 122));
    t.SetValorOutrosCreditos(LerValor(u, 123, 137));
    t.SetDataOcorrencia(LerData(u, 138, 145, u"ddmmyyyy"));
    // A blank credit date is the occurrence's own only for a settlement: a title rejected or
    // confirmed was credited nothing, and a host takes a credit date for a payment.
    if (!Trim(LerCampo(u, 146, 147)).empty())
      t.SetDataCredito(LerData(u, 146, 153, u"ddmmyyyy"));
    else if (tipo == toRetornoLiquidado || tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro ||
             tipo == toRetornoLiquidadoEmCartorio)
      t.SetDataCredito(t.DataOcorrencia());

    if (i + 2 >= ARetorno.Count() || LerCampo(ARetorno[i + 2], 14, 14) != u"Y") continue;
    const std::u16string& y = ARetorno[i + 2];
    const std::u16string url = Trim(LerCampo(y, 82, 158));
    const std::u16string txId = Trim(LerCampo(y, 159, 193));
    if (url.empty() || txId.empty()) continue;
    try {
      t.QrCode().PIXQRCodeDinamico(url, txId, t);
    } catch (const Exception&) {
      // An optional record that cannot be read leaves the title without its PIX data.
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoSicredi::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, CodOcorrencia);
}

std::u16string TZuvoBancoSicredi::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, TipoOcorrencia);
}

std::u16string TZuvoBancoSicredi::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoSicredi::DescricaoDoCodigo(int codigo) {
  return kOcorrencias.Descricao(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, codigo);
}

std::u16string TZuvoBancoSicredi::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                   const std::u16string& CodMotivo) {
  return ZuvoStr(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240 ? Motivo240(TipoOcorrencia, CodMotivo)
                                                                          : Motivo400(TipoOcorrencia, CodMotivo));
}

std::u16string TZuvoBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TZuvoComplementoOcorrenciaOutrosDados CompOcorrencia) {
  using enum TZuvoComplementoOcorrenciaOutrosDados;
  switch (CompOcorrencia) {
    case TCompDesconto: return u"A";
    case TCompJurosDia: return u"B";
    case TCompDescontoDiasAntecipacao: return u"C";
    case TCompDataLimiteDesconto: return u"D";
    case TCompCancelaProtestoAutomatico: return u"E";
    case TCompCarteiraCobranca: return u"F";
    case TCompCancelaNegativacaoAutomatica: return u"G";
    default: return u" ";
  }
}

std::u16string TZuvoBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(
    TZuvoComplementoOcorrenciaOutrosDados CompOcorrencia) {
  using enum TZuvoComplementoOcorrenciaOutrosDados;
  switch (CompOcorrencia) {
    case TCompDesconto: return ZuvoStr(u"Desconto");
    case TCompJurosDia: return ZuvoStr(u"Juros por dia");
    case TCompDescontoDiasAntecipacao: return ZuvoStr(u"Desconto por dia de antecipação ");
    case TCompDataLimiteDesconto: return ZuvoStr(u"Data limite para concessão de desconto");
    case TCompCancelaProtestoAutomatico: return ZuvoStr(u"Cancelamento de protesto automático ");
    case TCompCarteiraCobranca: return ZuvoStr(u"Carteira de cobrança");
    case TCompCancelaNegativacaoAutomatica: return ZuvoStr(u"Cancelamento de negativação automática");
    default: return {};
  }
}

TZuvoInstrucoesRemessa TZuvoBancoSicredi::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

std::u16string_view TZuvoBancoSicredi::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223" : u"157 a 160";
}

}  // namespace tavro
