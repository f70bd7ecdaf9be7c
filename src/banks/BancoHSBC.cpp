#include "banks/BancoHSBC.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "banks/MotivosFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

// The CNAB 240 return's "códigos de movimento para retorno" (note 40 of the CNAB 240 manual of the
// registered collection), with the unregistered collection's 07 and 08 (note 40 of its manual),
// codes the other does not use: the issue of an instalment confirmed and its rejection, read as the
// entry's and each with its own text. 10 "Reembolso" has no kind of its own and keeps its code.
constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {6, toRetornoLiquidado},
    {7, toRetornoRegistroConfirmado},
    {8, toRetornoRegistroRecusado},
    {9, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoInstrucao},
    {28, toRetornoDespesasProtesto},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {31, toRetornoComandoRecusado},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
};

constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada confirmada"},
    {3, u"03-Entrada rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {6, u"06-Liquidação"},
    {7, u"07-Emissão Confirmada"},
    {8, u"08-Parcela Rejeitada"},
    {9, u"09-Baixa"},
    {10, u"10-Reembolso"},
    {11, u"11-Conciliação Mensal (Títulos em Ser)"},
    {12, u"12-Confirmação recebimento instrução de abatimento"},
    {13, u"13-Confirmação recebimento instrução de cancelamento abatimento"},
    {14, u"14-Confirmação recebimento instrução alteração de vencimento"},
    {17, u"17-Liquidação após baixa ou liquidação título não registrado"},
    {19, u"19-Confirmação recebimento instrução de protesto"},
    {20, u"20-Confirmação recebimento instrução de sustação/cancelamento de protesto"},
    {23, u"23-Remessa a cartório (aponte em cartório)"},
    {25, u"25-Protestado e baixado (baixa por ter sido protestado)"},
    {26, u"26-Instrução rejeitada"},
    {27, u"27-Alteração de Instrução pelo Cedente"},
    {28, u"28-Despesas de cartório"},
    {30, u"30-Alteração de dados rejeitada"},
    {31, u"31-Transferência de Carteira Rejeitada"},
    {51, u"51-Título DDA aceito pelo sacado"},
    {52, u"52-Título DDA não reconhecido pelo sacado"},
};

// The CNAB 400 return's occurrences (note 13 of the CNAB 400 manual): a payment in cheque reads as
// the one in cash of the same channel, a change of due date as the prorogation, each keeping its
// code and text. 03 is the rejection of an entry and of an instruction alike; 70 "Ressarcimento
// sobre títulos" has no kind of its own and keeps its code.
constexpr CodigoTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {17, toRetornoEntradaEmCartorio},
    {18, toRetornoConfInstrucaoProtesto},
    {21, toRetornoRecebimentoInstrucaoAlterarJuros},
    {22, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoRecebimentoInstrucaoSustarProtesto},
    {27, toRetornoAcertoControleParticipante},
    {31, toRetornoLiquidado},
    {32, toRetornoLiquidadoEmCartorio},
    {33, toRetornoLiquidadoPorConta},
    {36, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {37, toRetornoBaixaPorProtesto},
    {38, toRetornoLiquidadoSemRegistro},
    {39, toRetornoLiquidadoSemRegistro},
    {49, toRetornoVencimentoAlterado},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {69, toRetornoCustasProtesto},
    {71, toRetornoComandoRecusado},
    {72, toRetornoDescontoConcedido},
    {73, toRetornoDescontoCancelado},
    {74, toRetornoDescontoCancelado},
};

constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Entrada confirmada"},
    {3, u"03-Entrada rejeitada ou Instrução rejeitada"},
    {6, u"06-Liquidação normal em dinheiro"},
    {7, u"07-Liquidação por conta em dinheiro"},
    {9, u"09-Baixa automática"},
    {10, u"10-Baixado conforme instruções"},
    {11, u"11-Títulos em ser (Conciliação Mensal)"},
    {12, u"12-Abatimento concedido"},
    {13, u"13-Abatimento cancelado"},
    {14, u"14-Vencimento prorrogado"},
    {15, u"15-Liquidação em cartório em dinheiro"},
    // "Liquidação - baixado/devolvido em data anterior": a payment of a title written off or returned
    // before, worded as the payment after the write-off, since "devolvido" reads as a title unpaid.
    {16, u"16-Liquidação após baixa, em dinheiro"},
    {17, u"17-Entregue em cartório"},
    {18, u"18-Instrução automática de protesto/serasa"},
    {21, u"21-Instrução de alteração de mora"},
    {22, u"22-Instrução de protesto/serasa processada/re-emitida"},
    {23, u"23-Cancelamento de protesto/serasa processado"},
    {27, u"27-Número do cedente ou controle do participante alterado"},
    {31, u"31-Liquidação normal em cheque/compensação/banco correspondente"},
    {32, u"32-Liquidação em cartório em cheque"},
    {33, u"33-Liquidação por conta em cheque"},
    {36, u"36-Liquidação após baixa, em cheque"},
    {37, u"37-Baixa de título protestado"},
    {38, u"38-Liquidação de título não registrado - em dinheiro (Cobrança Expressa ou Cobrança Diretiva)"},
    {39, u"39-Liquidação de título não registrado - em cheque (Cobrança Expressa ou Cobrança Diretiva)"},
    {49, u"49-Vencimento alterado"},
    {51, u"51-Título DDA aceito pelo sacado"},
    {52, u"52-Título DDA não reconhecido pelo sacado"},
    {69, u"69-Despesas/custas de cartório"},
    {70, u"70-Ressarcimento sobre títulos"},
    {71, u"71-Ocorrência/Instrução não permitida para título em garantia de operação"},
    {72, u"72-Concessão de Desconto Aceito"},
    {73, u"73-Cancelamento Condição de Desconto Fixo Aceito"},
    {74, u"74-Cancelamento de Desconto Diário Aceito"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// Note 14, the rejection codes of a CNAB 400 return's 03, in its "Complemento da Ocorrência".
constexpr CodigoTexto kRejeicao400[] = {
    {1, u"01-Valor do desconto não informado/inválido"},
    {2, u"02-Inexistência de agência do HSBC na praça do sacado"},
    {3, u"03-CEP do sacado incorreto ou inválido"},
    {4, u"04-Cadastro do cedente não aceita banco correspondente"},
    {5, u"05-Tipo de moeda inválido"},
    {6, u"06-Prazo de protesto/serasa indefinido (não informado)/inválido ou prazo de protesto/serasa inferior ao "
        u"tempo decorrido da data de vencimento em relação ao envio da instrução de alteração de prazo"},
    {7, u"07-Data do vencimento inválida"},
    {8, u"08-Nosso número (número bancário) utilizado não possui vinculação com a conta cobrança"},
    {9, u"09-Taxa mensal de mora acima do permitido (170%)"},
    {10, u"10-Taxa de multa acima do permitido (10% ao mês)"},
    {11, u"11-Data limite de desconto inválida"},
    {12, u"12-CEP Inválido/Inexistência de Ag HSBC"},
    {13, u"13-Valor/Taxa de multa inválida"},
    {14, u"14-Valor diário da multa não informado"},
    {15, u"15-Quantidade de dias após vencimento para incidência da multa não informada"},
    {16, u"16-Outras irregularidades"},
    {17, u"17-Data de início da multa inválida"},
    {18, u"18-Nosso número (número bancário) já existente para outro título"},
    {19, u"19-Valor do título inválido"},
    {20, u"20-Ausência CEP/Endereço/CNPJ ou Sacador Avalista"},
    {21, u"21-Título sem borderô"},
    {22, u"22-Número da conta do cedente não cadastrado"},
    {23, u"23-Instrução não permitida para título em garantia de operação"},
    {24, u"24-Condição de desconto não permitida para titulo em garantia de Operação"},
    {25, u"25-Utilizada mais de uma instrução de multa"},
    {26, u"26-Ausência do endereço do sacado"},
    {27, u"27-CEP inválido do sacado"},
    {28, u"28-Ausência do CPF/CNPJ do sacado em título com instrução de protesto"},
    {29, u"29-Agência cedente informada inválida"},
    {30, u"30-Número da conta do cedente inválido"},
    {31, u"31-Contrato garantia não cadastrado/inválido"},
    {32, u"32-Tipo de carteira inválido"},
    {33, u"33-Conta corrente do cedente não compatível com o órgão do contratante"},
    {34, u"34-Faixa de aplicação não cadastrada/inválida"},
    {35, u"35-Nosso número (número bancário) inválido"},
    {36, u"36-Data de emissão do título inválida"},
    {37, u"37-Valor do título acima de R$ 5.000.000,00 (Cinco milhões de reais)"},
    {38, u"38-Data de desconto menor que data da emissão"},
    {39, u"39-Espécie inválida"},
    {40, u"40-Ausência no nome do sacador avalista"},
    {41, u"41-Data de início de multa menor que data de emissão"},
    {42, u"42-Quantidade de moeda variável inválida"},
    {43, u"43-Controle do participante inválido"},
    {44, u"44-Nosso número (número bancário) duplicado no mesmo movimento"},
    {45, u"45-Título não aceito para compor a carteira de garantias"},
    {50, u"50-Título liquidado"},
    {51, u"51-Data de emissão da ocorrência inválida"},
    {52, u"52-Nosso número (número bancário) duplicado"},
    {53, u"53-Código de ocorrência comandada inválido"},
    {54, u"54-Valor do desconto concedido inválido"},
    {55, u"55-Data de prorrogação de vencimento não informada"},
    {56, u"56-Outras irregularidades"},
    {57, u"57-Ocorrência não permitida para título em garantia de operações"},
    {58, u"58-Nosso número (número bancário) comandado na instrução/ocorrência não possui vinculação com a conta "
         u"cobrança"},
    {59, u"59-Nosso número (número bancário) comandado na baixa não possui vinculação com a conta cobrança"},
    {60, u"60-Valor do desconto igual ou maior que o valor do título"},
    {61, u"61-Titulo com valor em moeda variável não permite condição de desconto"},
    {62, u"62-Data do desconto informada não coincide com o registro do título"},
    {63, u"63-Titulo não possui condição de desconto diário"},
    {64, u"64-Título baixado"},
    {65, u"65-Título devolvido"},
    {66, u"66-Valor do título não confere com o registrado"},
    {67, u"67-Nosso número (número bancário) não informado"},
    {68, u"68-Nosso número (número bancário) inválido"},
    {69, u"69-Concessão de abatimento não é permitida para moeda diferente de Real"},
    {70, u"70-Valor do abatimento concedido inválido"},
    {71, u"71-Cancelamento comandado sobre título sem abatimento"},
    {72, u"72-Concessão de desconto não é permitida para moeda diferente de real"},
    {73, u"73-Valor do desconto não informado"},
    {74, u"74-Cancelamento comandado sobre título sem desconto"},
    {75, u"75-Data de vencimento alterado inválida"},
    {76, u"76-Data de prorrogação de vencimento inválida"},
    {77, u"77-Data da instrução inválida"},
    {78, u"78-Protesto/Serasa comandado em duplicidade no mesmo dia"},
    {79, u"79-Título não possui instrução de protesto/serasa ou está com entrada já confirmada em cartório"},
    {80, u"80-Título não possui condição de desconto"},
    {81, u"81-Título não possui instrução de abatimento"},
    {82, u"82-Valor de juros inválido"},
    {83, u"83-Nosso número (número bancário) inexistente"},
    {84, u"84-Baixa/liquidação por órgão não autorizado"},
    {85, u"85-Instrução de protesto/serasa recusada/inválida"},
    {86, u"86-Instrução não permitida para banco correspondente"},
    {87, u"87-Valor da instrução inválido"},
    {88, u"88-Instrução inválida para tipo de carteira"},
    {89, u"89-Valor do desconto informado não coincide com o registro do título"},
};

// Note 42 of the CNAB 240 manual of the registered collection. 42-A, the rejections of 03, 26, 30
// and 31.
constexpr CodigoTexto kRejeicao240[] = {
    {1, u"01-Código do banco inválido"},
    {2, u"02-Código do registro detalhe inválido"},
    {3, u"03-Código do segmento inválido"},
    {4, u"04-Código do movimento não permitido para carteira"},
    {5, u"05-Código de movimento inválido"},
    {6, u"06-Tipo/número de inscrição do beneficiário inválidos"},
    {7, u"07-Código de Convênio inválido ou não Cadastrado"},
    {8, u"08-Nosso número inválido"},
    {9, u"09-Nosso número duplicado"},
    {10, u"10-Carteira inválida"},
    {11, u"11-Forma de cadastramento do título inválido"},
    {12, u"12-Tipo de documento inválido"},
    {13, u"13-Identificação da emissão do Boleto inválida"},
    {14, u"14-Identificação da distribuição do Boleto inválida"},
    {15, u"15-Características da cobrança incompatíveis"},
    {16, u"16-Data de vencimento inválida"},
    {20, u"20-Valor do título inválido"},
    {21, u"21-Espécie do título inválida"},
    {23, u"23-Aceite inválido"},
    {24, u"24-Data da emissão inválida"},
    {26, u"26-Código de juros de mora inválido"},
    {27, u"27-Valor/Taxa de juros de mora inválido"},
    {28, u"28-Código do desconto inválido"},
    {30, u"30-Desconto a conceder não confere"},
    {33, u"33-Valor do abatimento inválido"},
    {34, u"34-Número sequencial inválido"},
    {35, u"35-Abatimento a conceder não confere"},
    {37, u"37-Código para protesto inválido"},
    {38, u"38-Prazo para protesto inválido"},
    {42, u"42-Código para baixa/devolução inválido"},
    {43, u"43-Prazo para baixa/devolução inválido"},
    {44, u"44-Código da moeda inválido"},
    {45, u"45-Nome do sacado não informado"},
    {46, u"46-Tipo/número de inscrição do sacado inválido"},
    {47, u"47-Endereço do sacado não informado"},
    {48, u"48-CEP inválido"},
    {49, u"49-CEP sem praça de cobrança (não localizado)"},
    {50, u"50-CEP referente a um Banco Correspondente"},
    {52, u"52-Unidade da federação inválida"},
    {53, u"53-Controle do participante inválido"},
    {55, u"55-Código documento ou lojista ou filial de entrega inválido"},
    {57, u"57-Código da multa inválido"},
    {58, u"58-Data da multa inválida"},
    {59, u"59-Valor/Percentual da multa inválido"},
    {60, u"60-Contrato Limite Desconto inválido / inexistente"},
    {61, u"61-Valor da proposta abaixo do valor mínimo para operações de desconto"},
    {62, u"62-Tipo de Impressão inválido"},
    {63, u"63-Entrada para título já cadastrado"},
    {64, u"64-Número de parcelas incompatíveis"},
    {65, u"65-Existe parcela com erro no carnê"},
    {66, u"66-Contrato de Limite Desconto Inoperante"},
    {67, u"67-Limite Insuficiente"},
    {68, u"68-Nosso número não encontrado para reemissão"},
    {69, u"69-Cliente não opera com desconto de duplicatas"},
    {70, u"70-Arquivo não HSBC ou lote duplicado ou sequência de registro invalida não acrescida de 1"},
    {71, u"71-Contrato Limite em processo de renovação"},
    {72, u"72-Erro no código convênio"},
    {73, u"73-Rejeitado pela análise de crédito"},
    {74, u"74-Vencimento fora dos limites aprovados"},
    {75, u"75-Cliente possui outra operação em andamento"},
    {76, u"76-Erro somatório de registros do Lote"},
    {77, u"77-Sequência de registro inválida não acrescida de 1"},
    {78, u"78-Erro no somatório de lotes do arquivo"},
    {79, u"79-Erro na quantidade de registros do arquivo"},
    {80, u"80-Sem registros trailer/lote/arquivo"},
    {81, u"81-Títulos abaixo dos parâmetros de valores do HSBC para Desconto"},
    {82, u"82-Cancelamento da operação pelo cliente"},
    {83, u"83-Recusado pela regra de análise"},
    {84, u"84-Não Aceito Desconto – Enviado Carteira Simples"},
    {85, u"85-Registro predecessor não encontrado"},
    {86, u"86-Alteração “seu número” e uso empresa não informado"},
    {87, u"87-Ação Gerencial"},
    {88, u"88-Arquivo fora do padrão registrado no Banco"},
    {89, u"89-Contrato Inoperante para Meios Eletrônicos"},
    {90, u"90-Registro protocolo IED não encontrado ou registro lote não informado"},
    {91, u"91-Situação do título não permitida para desconto"},
    {92, u"92-Título reservado para outra operação"},
    {93, u"93-Horário indisponível para operação de desconto"},
    {94, u"94-Título já utilizado em outra operação"},
    {95, u"95-Data de geração do arquivo diferente da data processamento"},
    {96, u"96-Operação não confirmada pelo cliente no Connect Bank"},
    {99, u"99-Outras Irregularidades"},
};

// 42-B, the costs of 28.
constexpr CodigoTexto kCustas240[] = {
    {8, u"08-Custas de protesto"},
};

// 42-C, how 06, 09 and 17 were paid or written off.
constexpr CodigoTexto kLiquidacaoBaixa240[] = {
    {2, u"02-Por conta"},
    {3, u"03-No próprio banco"},
    {4, u"04-Compensação"},
    {8, u"08-Em cartório"},
    {9, u"09-Comandada banco"},
    {10, u"10-Comandada cliente arquivo"},
    {13, u"13-Decurso prazo - banco"},
};

// 42-D, the tariff of 02 (42-E, the payer in DDA, is the letters A4).
constexpr CodigoTexto kTarifaEntrada240[] = {
    {80, u"80-Registro Borderô Emissão Expressa"},
    {81, u"81-Registro Borderô Emissão Banco Com Comprovante de Entrega"},
    {82, u"82-Registro Borderô Emissão Banco Sem Comprovante de Entrega"},
    {83, u"83-Registro Meios Magnéticos Emissão Expressa"},
    {84, u"84-Registro Meios Magnéticos Emissão Banco Com Comprovante de Entrega"},
    {85, u"85-Registro Meios Magnéticos Emissão Banco Sem Comprovante de Entrega"},
    {86, u"86-Liquidação – Auto Atendimento"},
    {87, u"87-Liquidação Boca de Caixa"},
    {88, u"88-Liquidação Interbancária"},
    {89, u"89-Instrução de Protesto Automática"},
    {90, u"90-Instrução de Protesto Manual"},
    {91, u"91-Outras Instruções Automáticas"},
    {92, u"92-Outras Instruções Manuais"},
    {93, u"93-Bancos Correspondentes"},
};

// Note 42 of the unregistered collection's CNAB 240 manual: why 08 rejected an instalment, in codes
// of three digits.
constexpr CodigoTexto kRejeicaoCNR240[] = {
    {1, u"001-Registro fora da sequência"},
    {2, u"002-Registro duplicado"},
    {3, u"003-Tipo de registro inválido"},
    {4, u"004-Registro não pertence a esta planilha"},
    {5, u"005-BDU do beneficiário não numérico"},
    {6, u"006-BDU do beneficiário não informado"},
    {7, u"007-BDU do beneficiário inexistente"},
    {8, u"008-Código beneficiário não informado"},
    {9, u"009-Código beneficiário não numérico"},
    {10, u"010-Código beneficiário zerado"},
    {11, u"011-Código beneficiário inexistente"},
    {12, u"012-Código formulário não informado"},
    {13, u"013-Código formulário inexistente"},
    {15, u"015-Form. Laser c/ cód. Barras – Informar cód. Beneficiário"},
    {16, u"016-Informar a data de vencimento da parcela única e/ou data do primeiro vencimento"},
    {17, u"017-Informar o valor da parcela única e/ou valor das parcelas"},
    {18, u"018-Form. Laser com cód. Barras – Informar tipo da moeda"},
    {19, u"019-Form. Laser com cód. Barras – Informar cód. Documento"},
    {22, u"022-Periodicidade de vencimento inválida"},
    {23, u"023-Tipo de montagem inválido"},
    {24, u"024-Tipo de montagem não informado"},
    {25, u"025-Quantidade de carnês inválida"},
    {26, u"026-Quantidade de carnês não informada"},
    {27, u"027-Número parcela “De” inválido"},
    {28, u"028-Número parcela “De” não informado"},
    {29, u"029-Número parcela “Até” inválido"},
    {30, u"030-Número de parcela “Até” não informado"},
    {31, u"031-Quantidade parcelas inválida"},
    {32, u"032-Quantidade parcelas não informada"},
    {33, u"033-Parcela “De” maior que parcela “Até”"},
    {34, u"034-Data primeiro vencimento inválida"},
    {35, u"035-Data primeiro vencimento anterior a data de hoje"},
    {36, u"036-Data primeiro vencimento já informada na capa"},
    {37, u"037-Data vencimento parcela única inválida"},
    {38, u"038-Data vencimento parcela única anterior a data de hoje"},
    {39, u"039-Data vencimento parcela única já informada na capa"},
    {40, u"040-Tipo de moeda inválido"},
    {42, u"042-Valor da parcela inválido"},
    {43, u"043-Valor da parcela não informado"},
    {44, u"044-Valor da parcela já informado na capa"},
    {45, u"045-Valor total das parcelas inválido"},
    {46, u"046-Valor total das parcelas não informado"},
    {47, u"047-Valor da parcela única inválido"},
    {48, u"048-Valor da parcela única não informado"},
    {49, u"049-Valor da parcela única já informado na capa"},
    {50, u"050-Valor total da parcela única inválido"},
    {51, u"051-Valor total da parcela única não informado"},
    {58, u"058-Código do documento inválido"},
    {59, u"059-Código do documento não numérico"},
    {60, u"060-Código do documento não informado"},
    {70, u"070-BDU do beneficiário zerado"},
    {73, u"073-BDU do beneficiário já está encerrado"},
    {75, u"075-Beneficiário está cancelado"},
    {76, u"076-Código do formulário cancelado ou zerado"},
    {80, u"080-Tipo de moeda deve ser igual em todos os detalhes do lote"},
    {81, u"081-Se o tipo de moeda foi informado, é obrigatório informar o “Valor Parc”.e o “Total Valor da "
         u"Parc.”"},
    {82, u"082-Se um dos valores foi informado, é obrigatório informar o tipo de moeda"},
    {83, u"083-O campo “Qt. Parc.” Não pode ser superior ao resultado do cálculo (Parc. Até – Parc. De) + 1"},
    {84, u"084-A quantidade de parcelas não pode ser superior a 60"},
    {85, u"085-O preenchimento da “Qt Parc”. é obrigatório e tem que ser maior que zero"},
    {87, u"087-A quantidade total de parcelas a emitir (Qt. Parc. X Qt. Carnês) ultrapassou 60.000"},
    {89, u"089-Código material disponível somente para emissão empresa"},
    {90, u"090-Tipo de moeda inválido"},
    {91, u"091-Uso de parcela única indevido para quantidade parcela 1"},
    {96, u"096-Para Boleto auto-envelopado, obrigatório informar o nome do pagador"},
    {97, u"097-Para Boleto auto-envelopado, obrigatório informar a rua do pagador"},
    {98, u"098-Para Boleto auto-envelopado, obrigatório informar o número da residência do pagador"},
    {99, u"099-Para Boleto auto envelopado obrigatório informar a cidade do pagador"},
    {100, u"100-Para Boleto auto-envelopado obrigatório informar o Estado do pagador"},
    {112, u"112-CEP do pagador inválido"},
    {114, u"114-Arquivo duplicado"},
    {115, u"115-Arquivo vazio"},
    {116, u"116-Arquivo sem registros anexos"},
    {117, u"117-Sequência de registros inválida"},
    {118, u"118-Código de registro diferente de zero"},
    {119, u"119-Código de remessa diferente de um (1)"},
    {120, u"120-Literal remessa diferente de (Remessa)"},
    {121, u"121-Código de serviço diferente de um (1)"},
    {122, u"122-Literal Cobrança diferente de (Cobrança)"},
    {123, u"123-Data de gravação não numérica"},
    {124, u"124-Densidade de gravação diferente de 1600 e 6250"},
    {125, u"125-Literal densidade diferente de (BPI)"},
    {126, u"126-Hora de gravação não numérica"},
    {127, u"127-Número sequencial não numérico"},
    {128, u"128-Número sequencial fora de sequência"},
    {129, u"129-Código do banco diferente de “399”"},
    {130, u"130-Lote de serviços diferente de zeros"},
    {131, u"131-Lote de serviço Header fora da sequência"},
    {132, u"132-Código Layout diferente de 020"},
    {133, u"133-Tipo de registro Header inválido"},
    {134, u"134-Tipo de operação diferente de R"},
    {135, u"135-Tipo de serviço diferente de 02"},
    {136, u"136-Forma de lançamento diferente de 00 (zeros)"},
    {137, u"137-Versão de lote diferente de 010 (dez)"},
    {138, u"138-Número de remessa não numérico"},
    {139, u"139-Tipo de montagem só pode ser 0 (zero) ou 1 (um)"},
    {140, u"140-Quantidade Lotes diferente do informado no arquivo"},
    {141, u"141-Quantidade de registro Trailer Arq. Diferente do informado"},
    {142, u"142-Arquivo sem o registro Header"},
    {143, u"143-Arquivo sem o registro Trailer"},
    {144, u"144-Arquivo sem o registro Header e Trailer"},
    {145, u"145-Formulário incompatível com código de postagem"},
    {151, u"151-Beneficiário sem cadastro de postagem no HSBC"},
};

// Note 6, "Código de ocorrência - arquivo remessa". 06 "Prorrogação de vencimento" also under the
// change of due date, 08 "Alteração do seu número" under the change of the control number, and 10
// "Sustar Protesto" under the cancellation of the protest's instruction, the kinds earlier versions
// wrote (as 06, 08 and 19; the manual has no 18, 19 or 31). Left out: 15, the cancellation of a
// daily discount, which no kind tells from 14's; 48 "Vencimento alterado para ...", whose kind 06
// takes; 50 and 51, the electronic payer; 95, a change of the days to Serasa, which no kind names.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaNaoCobrarJurosMora, u"11"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaConcederDesconto, u"13"},
    {toRemessaCancelarDesconto, u"14"},
    {toRemessaAlterarNumeroDiasProtesto, u"49"},
    {toRemessaAlterarPrazoProtesto, u"49"},
    {toRemessaProtestoFinsFalimentares, u"57"},
    {toRemessaNegativacaoSerasa, u"93"},
    {toRemessaExcluirNegativacaoSerasa, u"94"},
};

// The remittance codes Banco do Nordeste's detail writes.
constexpr CodigoTipo kRemessa[] = {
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

// Document kinds of the remittance. The bank's manual calls its 01 "DP – Duplicata Mercantil": the
// DM every other bank gives the duplicata is that kind (written as DM, the numeric field's letters
// would be refused by the bank: "39-Espécie inválida").
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DP", u"01"}, {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},
    {u"DS", u"10"}, {u"SD", u"08"}, {u"CE", u"09"}, {u"PD", u"98"},
};

// --- Wallets and numbers ------------------------------------------------------------------------

// A wallet by its letters or its number. The number is compared without its leading zeros: the
// title holds the host's "1" zero-filled to the wallet size ("001"), while a return file gives
// the "1" it carries as it came, and both are one wallet that must get one answer.
bool EhCarteira(std::u16string_view carteira, std::u16string_view sigla, char16_t numero) {
  const std::u16string_view c = carteira;
  if (c == sigla) return true;
  if (c.empty() || std::any_of(c.begin(), c.end(), [](char16_t ch) { return ch < u'0' || ch > u'9'; })) return false;
  const size_t primeiro = c.find_first_not_of(u'0');
  return primeiro != std::u16string_view::npos && c.size() - primeiro == 1 && c[primeiro] == numero;
}
bool EhCSB(std::u16string_view carteira) { return EhCarteira(carteira, u"CSB", u'1'); }
bool EhCNR(std::u16string_view carteira) { return EhCarteira(carteira, u"CNR", u'2'); }

// The wallet a return file's code names, by the bank's name for it: the title comes back on the
// wallet it was issued with.
std::u16string CarteiraDoRetorno(const std::u16string& codigo) {
  if (EhCSB(codigo)) return u"CSB";
  if (EhCNR(codigo)) return u"CNR";
  return codigo;
}

// Where the nosso número's parts are refused.
constexpr std::u16string_view kNossoNumero = u"nosso número";

std::u16string Direita(const std::u16string& texto, size_t n) {
  return texto.size() > n ? texto.substr(texto.size() - n) : texto;
}

// A number the host typed (agency, account, codes, nosso número) zero-filled to the width a barcode
// or a nosso número (`uso`) gives it. Leading zeros do not count; a blank one, one with anything
// but digits or one with more digits than fit is refused, since the result would name another
// account, beneficiary or title.
std::u16string DigitosFixos(const std::u16string& texto, int largura, std::u16string_view nome,
                            std::u16string_view uso) {
  TRegistro numero = TRegistro::Parte(largura, uso);
  return std::move(numero.NObrigatorio(1, largura, texto, nome)).Texto();
}

// The payer's postal code as its eight digits: punctuation dropped, a lost leading zero put back.
// A code of more digits, or with letters, is refused, since a cut or guessed code would send the
// title elsewhere.
std::u16string CEPSacado(const TZuvoSacado& s) {
  const std::u16string& cep = s.CEP();
  bool valido = OnlyNumber(cep).size() <= 8;
  for (const char16_t c : cep) valido = valido && ((c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u' ');
  if (!valido) throw Exception(Format(u"CEP do sacado \"%s\" inválido: informe seus 8 dígitos", {cep}));
  return PadLeft(OnlyNumber(cep), 8, u'0');
}

// The discount date as the records carry it: dates before 2000 (none among them) go as zeros.
TDateTime DataDesconto(TDateTime data) { return data >= EncodeDate(2000, 1, 1) ? data : 0; }

bool InstrucaoMulta(const std::u16string& instrucao) {
  return instrucao == u"15" || instrucao == u"16" || instrucao == u"19" || instrucao == u"22" || instrucao == u"24" ||
         instrucao == u"73" || instrucao == u"74";
}

// Note 9's protest instructions, with and without a message on the boleto.
bool InstrucaoProtesto(const std::u16string& instrucao) {
  return instrucao == u"75" || instrucao == u"76" || instrucao == u"77" || instrucao == u"84";
}

bool SemInstrucao(const std::u16string& instrucao) { return RemoveZerosEsquerda(instrucao) == u"0" || instrucao.empty(); }

// A motive of the return file with its description.
void AdicionaMotivo(TZuvoTitulo& t, const std::u16string& codigo, const std::u16string& descricao) {
  t.MotivoRejeicaoComando().Add(codigo);
  t.DescricaoMotivoRejeicaoComando().Add(descricao);
}

// Reads one detail into a new title; a detail that cannot be read leaves no half-filled title
// behind.
template <class Ler>
void LerNovoTitulo(TZuvoBoleto& boleto, Ler ler) {
  TZuvoTitulo& titulo = boleto.CriarTituloNaLista();
  try {
    ler(titulo);
  } catch (...) {
    TListadeBoletos& lista = boleto.ListadeBoletos();
    lista.Delete(lista.IndexOf(&titulo));
    throw;
  }
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoHSBC::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoHSBC::TZuvoBancoHSBC(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 399;
  fpDigito = 9;
  fpNome = u"HSBC";
  fpTamanhoMaximoNossoNum = 13;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 3;
  // CNR, collection without registration, gets a boleto and no remittance.
  fpCarteiras = {u"CSB", u"CNR", u"1", u"2"};
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoHSBC::CalcularDigito(const std::u16string& ANumero) {
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorFinal(9);
  fpModulo->SetDocumento(ANumero);
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

int TZuvoBancoHSBC::CalcularTamMaximoNossoNumero(std::u16string_view Carteira, const std::u16string&,
                                                 const std::u16string&) {
  const std::u16string carteira = Trim(Carteira);
  if (carteira.empty())
    throw Exception(ZuvoStr(u"Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
  // The CSB size is answered, never stored: a title of the other wallet keeps its own maximum.
  // A return file gives a CSB title's number as printed, agreement and check digit included,
  // which the title read from it keeps whole.
  if (EhCSB(carteira) && !fLendoRetorno) return 5;
  return fpTamanhoMaximoNossoNum;
}

std::u16string TZuvoBancoHSBC::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string n13 = DigitosFixos(ZuvoTitulo.NossoNumero(), 13, u"Nosso Número", kNossoNumero);
  const std::u16string d1 = CalcularDigito(n13);

  // The bank adds the three as numbers; the code must be a whole decimal number. Up to 18 digits
  // the sum is exact in 64 bits and written in full.
  const int64_t valorCodigo =
      StrToInt64Def(DigitosFixos(Cedente().CodigoCedente(), 18, u"Código do cedente", kNossoNumero), 0);
  const int64_t soma = StrToInt64Def(n13 + d1 + u"4", 0) + valorCodigo +
                       StrToInt64Def(FormatDateTime(u"ddmmyy", ZuvoTitulo.Vencimento()), 0);
  return d1 + u"4" + CalcularDigito(IntToStr(soma));
}

std::u16string TZuvoBancoHSBC::DataToJuliano(TDateTime AData) {
  if (AData == 0) return u"0000";
  return IntToStrZero(DayOfTheYear(AData), 3) + IntToStr(YearOf(AData) % 10);
}

std::u16string TZuvoBancoHSBC::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  const TZuvoCedente& c = Cedente();
  if (EhCSB(carteira))
    return PadLeft(MontarCampoNossoNumero(ZuvoTitulo), 11, u'0') + AgenciaContaCSB() + u"00" + u"1";
  if (EhCNR(carteira)) {
    const std::u16string_view uso = TRegistro::kCodigoDeBarras;
    return DigitosFixos(c.CodigoCedente(), 7, u"Código do cedente", uso) +
           DigitosFixos(ZuvoTitulo.NossoNumero(), 13, u"Nosso Número", uso) +
           DataToJuliano(ZuvoTitulo.Vencimento()) + u"2";
  }
  throw Exception(ZuvoStr(u"Carteira Inválida. Utilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
}

std::u16string TZuvoBancoHSBC::AgenciaContaCSB() {
  const TZuvoCedente& c = Cedente();
  const std::u16string_view uso = TRegistro::kCodigoDeBarras;
  return DigitosFixos(c.Agencia(), 4, u"Agência", uso) + DigitosFixos(c.Conta(), 5, u"Conta", uso) +
         DigitosFixos(c.ContaDigito(), 2, u"Dígito da conta", uso);
}

// The remittance (registered titles, CSB) records the account with its digit in seven places, where
// the barcode gives the account five and its digit two.
void TZuvoBancoHSBC::EhObrigatorioAgenciaDV() {}

void TZuvoBancoHSBC::EhObrigatorioDadosCodigoBarras() { AgenciaContaCSB(); }

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoHSBC::MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) {
  return CarteiraDoRetorno(ZuvoTitulo.Carteira());
}

std::u16string TZuvoBancoHSBC::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& nossoNumero = ZuvoTitulo.NossoNumero();
  if (!EhCSB(ZuvoTitulo.Carteira())) return nossoNumero + u"-" + CalcularDigitoVerificador(ZuvoTitulo);

  // A number read from a return file is the printed one, agreement and check digit included:
  // its last 11 digits, when the digit they end in is theirs.
  if (nossoNumero.size() > 11 && nossoNumero.find_first_not_of(u'0') >= nossoNumero.size() - 11) {
    const std::u16string impresso = Direita(nossoNumero, 11);
    if (impresso.substr(10) == CalcularDigitoCSB(impresso.substr(0, 10))) return impresso;
  }
  // A CSB number of five digits is completed by the agreement. A longer one (the wallet changed
  // to CSB after the number was set) already is the whole number.
  std::u16string base;
  if (nossoNumero.size() >= 6) {
    base = Direita(nossoNumero, 10);
  } else {
    base = DigitosFixos(Cedente().Convenio(), 5, u"Convênio", kNossoNumero) + Direita(nossoNumero, 5);
  }
  return Direita(base, 10) + CalcularDigitoCSB(Direita(base, 10));
}

std::u16string TZuvoBancoHSBC::CalcularDigitoCSB(const std::u16string& ANumero) {
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorFinal(7);
  fpModulo->SetDocumento(ANumero);
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

std::u16string TZuvoBancoHSBC::MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  if (EhCSB(ZuvoTitulo.Carteira())) return c.Agencia() + u"-" + c.CodigoCedente();
  return c.CodigoCedente();
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoHSBC::GerarRegistroHeader400(int, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .L(27, 27, u"0")
      .NAgenciaConta(28, 31, c.Agencia(), u"Agência")
      .L(32, 33, u"55")
      .NAgenciaConta(34, 37, c.Agencia(), u"Agência")
      .NAgenciaConta(38, 44, c.Conta() + c.ContaDigito(), u"Conta e dígito")
      .Brancos(45, 46)
      .A(47, 76, c.NomeCedente())
      .L(77, 79, u"399")
      .A(80, 94, u"HSBC")
      .Data(95, 100, Date(), u"ddmmyy")
      .L(101, 105, u"01600")
      .L(106, 108, u"BPI")
      .Brancos(109, 110)
      .L(111, 117, u"LANCV08")
      .Brancos(118, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoHSBC::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  // The detail's nosso número field holds the CSB number; a CNR number with its suffix has 16
  // digits and would reach the bank cut.
  if (!EhCSB(t.Carteira()))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para a remessa do HSBC: a remessa CNAB 400 registra "
                           u"apenas títulos da carteira CSB",
                           {t.CarteiraDigitada()}));
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  const std::u16string ocorrencia = CodigoInstrucaoRemessa(tipo, TZuvoLayoutRemessa::c400);
  const TDateTime dataDesconto = DataDesconto(DataDescontoOuVencimento(t));
  const std::u16string cep = CEPSacado(s);

  std::u16string instrucao1 = Trim(t.Instrucao1()), instrucao2 = Trim(t.Instrucao2());
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // The guarantor's name has its field; its document has none.
  if (!Trim(s.SacadoAvalista().CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  // 206-218 holds the abatement of an abatement's instruction, and the fine only in the "arquivo
  // remessa de entrada de boletos" (note 9): an instruction after the registration goes without
  // the fine and its instruction, which the bank keeps as registered.
  const bool registro = tipo == toRemessaRegistrar;
  const bool abatimento = ocorrencia == u"04" || ocorrencia == u"05";
  const double multa = registro ? t.PercentualMulta() : 0;
  if (!registro) {
    if (InstrucaoMulta(instrucao1)) instrucao1 = u"00";
    if (InstrucaoMulta(instrucao2)) instrucao2 = u"00";
  }
  ExigeJurosDoDiaSeguinte(t, fpNome);
  // An abatement of a new title, or beside another instruction, would not reach the bank.
  if (t.ValorAbatimento() > Currency() && !abatimento)
    RecusaEncargoSemCampo(fpNome, u"o abatimento fora de uma instrução de abatimento");
  // The fine runs from its own date, or from the day after the due date (the "Data de início da
  // multa" of instruction 15 on the due date would fine a payment on time).
  const TDateTime dataMulta = multa > 0 ? PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()) : t.Vencimento() + 1;
  std::u16string instrucaoMulta = InstrucaoMulta(instrucao1) ? instrucao1 : InstrucaoMulta(instrucao2) ? instrucao2 : u"";
  // The bank charges a fine only under an instruction that names it: without one, a rate goes as
  // instruction 15 (a rate from a date) and an amount as 24 (from the day after the due date) or
  // 19 (after a number of calendar days), in the first instruction left free.
  if (multa > 0 && instrucaoMulta.empty()) {
    const std::u16string propria = !t.MultaValorFixo()                        ? u"15"
                                   : DateOf(dataMulta) <= t.Vencimento() + 1 ? u"24"
                                                                             : u"19";
    if (SemInstrucao(instrucao1))
      instrucao1 = propria;
    else if (SemInstrucao(instrucao2))
      instrucao2 = propria;
    else
      throw EEncargoRecusado(Format(u"HSBC: a multa precisa da instrução %s e as duas instruções do título já estão ocupadas",
                             {propria}));
    instrucaoMulta = propria;
  }
  // The protest goes under one of the bank's protest instructions (note 9), "75 - Protestar ......
  // dias corridos" from 2 to 45 days or "77 - ... dias úteis" from 2 to 35, the days at 392-393:
  // the host's own, or the bank's in the next place left free. A write-off or a withdrawal of the
  // protest asks for none, whatever the registration asked, and a protest instruction asks its days.
  const int diasProtesto = DiasProtestoRemessa(t);
  const bool protestoDoHost = InstrucaoProtesto(instrucao1) || InstrucaoProtesto(instrucao2);
  if (diasProtesto == 0 && protestoDoHost) {
    if (!registro && InstrucaoSemProtesto(tipo)) {
      if (InstrucaoProtesto(instrucao1)) instrucao1 = u"00";
      if (InstrucaoProtesto(instrucao2)) instrucao2 = u"00";
    } else {
      throw Exception(Format(u"HSBC: a instrução de protesto %s precisa dos dias de protesto (posições 392 a 393): "
                             u"informe a data de protesto (pDataProtesto)",
                             {InstrucaoProtesto(instrucao1) ? instrucao1 : instrucao2}));
    }
  } else if (diasProtesto > 0 && !protestoDoHost) {
    const bool uteis = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis;
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto,
                     diasProtesto >= 2 && diasProtesto <= (uteis ? 35 : 45), fpNome,
                     u"protesto de 2 a 45 dias corridos ou de 2 a 35 dias úteis");
    if (SemInstrucao(instrucao1))
      instrucao1 = uteis ? u"77" : u"75";
    else if (SemInstrucao(instrucao2))
      instrucao2 = uteis ? u"77" : u"75";
    else
      throw EEncargoRecusado(ZuvoStr(u"HSBC: a data de protesto precisa da instrução de protesto do banco em Instrução 1 ou "
                              u"Instrução 2, e as duas já estão ocupadas"));
  }
  // Interest a day, or a monthly rate ("T" at 169 and the rate at 170-173, note 10); the
  // discounts are amounts up to their dates.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  using enum TZuvoTipoDesconto;
  const DescontoRegistro desconto1 = DescontoRemessa(t, 1, {tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto2 = DescontoRemessa(t, 2, {tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto3 = DescontoRemessa(t, 3, {tdValorFixoAteDataInformada}, 2, fpNome);

  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);

  TRegistro r(400);
  r.L(1, 3, u"102")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(18, 18, u"0")
      .NAgenciaConta(19, 22, c.Agencia(), u"Agência")
      .L(23, 24, u"55")
      .NAgenciaConta(25, 28, c.Agencia(), u"Agência")
      .NAgenciaConta(29, 35, c.Conta() + c.ContaDigito(), u"Conta e dígito")
      .Brancos(36, 37)
      .A(38, 62, t.SeuNumero())
      .NDigitos(63, 73, MontarCampoNossoNumero(t), u"Nosso Número")
      // The second and third discounts; the first goes at 174-192.
      .Data(74, 79, DataDesconto(desconto2.data), u"ddmmyy")
      .N(80, 90, desconto2.digitos, u"Desconto 2")
      .Data(91, 96, DataDesconto(desconto3.data), u"ddmmyy")
      .N(97, 107, desconto3.digitos, u"Desconto 3")
      .L(108, 108, u"1")
      .N(109, 110, ocorrencia)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"399")
      .L(143, 147, u"00000")
      .A(148, 149, especie)
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, instrucao1, u"Instrução 1")
      .NCodigo(159, 160, instrucao2, u"Instrução 2");
  // "11-Não cobrar juros de mora" goes without the interest the title was registered with ("Quando
  // não houver mora informar zeros").
  if (tipo == toRemessaNaoCobrarJurosMora || tipo == toRemessaDispensarJuros)
    r.Zeros(161, 173);
  else if (juros.unidade == UnidadeJuros::TaxaMensal && juros.digitos > 0)
    r.Brancos(161, 168).L(169, 169, u"T").N(170, 173, juros.digitos, u"Taxa de juros ao mês");
  else
    r.N(161, 173, juros.digitos, u"Juros de mora");
  r.Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto1.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF");

  // One field for the rebate or the fine, as the first rule that applies gives it.
  const std::u16string& instrucao = instrucaoMulta;
  // Instructions 15, 16, 73 and 74 carry a rate, 19, 22 and 24 an amount: the fine goes in the
  // unit its instruction reads, converted only where it gives the same amount back.
  const bool emValor = instrucao == u"19" || instrucao == u"22" || instrucao == u"24";
  const int64_t valorMulta =
      multa > 0 ? MultaRemessa(t, emValor ? UnidadeMulta::Valor : UnidadeMulta::Taxa, 2, fpNome) : 0;
  // "Multa ... após ... dias corridos do vencimento": the days before the one it runs from.
  const int64_t diasMulta = std::max<int64_t>(DaysBetween(dataMulta, t.Vencimento()) - 1, 0);
  if (abatimento)
    r.Valor(206, 218, t.ValorAbatimento(), u"Abatimento");
  else if ((instrucao == u"15" || instrucao == u"16") && multa > 0)
    r.Data(206, 211, dataMulta, u"ddmmyy").N(212, 215, valorMulta, u"Percentual de multa").Brancos(216, 218);
  else if ((instrucao == u"19" || instrucao == u"22") && multa > 0)
    r.N(206, 215, valorMulta, u"Valor da multa").N(216, 218, diasMulta, u"Dias da multa");
  else if (instrucao == u"24" && multa > 0)
    r.N(206, 215, valorMulta, u"Valor da multa").Zeros(216, 218);
  else if ((instrucao == u"73" || instrucao == u"74") && multa > 0)
    r.Brancos(206, 211).N(212, 215, valorMulta, u"Percentual de multa").N(216, 218, diasMulta, u"Dias da multa");
  else
    r.Zeros(206, 218);

  r.N(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 312, LogradouroComNumero(s.Logradouro(), u"", s.Numero(), 38) + s.Complemento())
      .Brancos(313, 314)
      .A(315, 326, s.Bairro())
      .N(327, 331, cep.substr(0, 5))
      .N(332, 334, cep.substr(5, 3))
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 390, s.Avalista())
      .A(391, 391, c.ResponEmissao() != TZuvoResponEmissao::tbCliEmite ? u"S" : u" ");
  // "Numérico se utilizada e Brancos se não utilizada".
  if (diasProtesto > 0)
    r.N(392, 393, diasProtesto, u"Dias de protesto");
  else
    r.Brancos(392, 393);
  r.L(394, 394, u"9").N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  aRemessa.Add(UpperCase(std::move(r).Texto()));
}

std::u16string TZuvoBancoHSBC::GerarRegistroTransacao240(TZuvoTitulo&) {
  throw Exception(Format(u"%s não gera remessa CNAB 240: use CNAB400", {fpNome}));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoHSBC::LerRetorno400(const TLinhasRetorno& ARetorno) {
  const Lendo lendo(fLendoRetorno);
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& h = ARetorno[0];
  if (LerInteiro(h, 77, 79, -1) != 399)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(h, 47, 76));
  const std::u16string codigo = LerCampo(h, 109, 119);
  const std::u16string agencia = Trim(LerCampo(h, 28, 31));
  const std::u16string conta = Trim(LerCampo(h, 38, 42));
  const std::u16string digitoConta = LerCampo(h, 43, 44);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 389, 393, 0)));
  boleto.SetDataArquivo(LerData(h, 95, 100, u"ddmmyy", 0));
  const bool cnr = Trim(LerCampo(h, 12, 26)) == u"COBRANCA CNR";
  if (!cnr) boleto.SetDataCreditoLanc(LerData(h, 120, 125, u"ddmmyy"));

  // The beneficiary's document travels in the details; the first one tells it.
  const std::u16string primeiro = ARetorno.Count() > 1 ? ARetorno[1] : std::u16string();
  const int64_t tipoInscricao = LerInteiro(primeiro, 2, 3, 0);
  const std::u16string inscricao = tipoInscricao == 11   ? LerCampo(primeiro, 7, 17)
                                   : tipoInscricao == 14 ? LerCampo(primeiro, 4, 17)
                                                         : std::u16string();

  if (!boleto.LeCedenteRetorno()) {
    const TZuvoCedente& c = Cedente();
    if (!inscricao.empty() && !MesmoDocumento(inscricao, c.CNPJCPF()))
      throw Exception(ZuvoStr(u"CNPJ\\CPF do arquivo inválido"));
    const std::u16string codigoCedente = OnlyNumber(c.CodigoCedente());
    if (StrToInt64Def(Trim(codigo), -1) != StrToInt64Def(codigoCedente, 0))
      throw Exception(ZuvoStr(u"Cedente do arquivo inválido\r\rInformado = " + codigoCedente + u"\rEsperado = " + codigo));
    if (agencia != OnlyNumber(c.Agencia()))
      throw Exception(
          ZuvoStr(u"Agencia do arquivo inválido\r\rInformado = " + OnlyNumber(c.Agencia()) + u"\rEsperado = " + agencia));
    const int64_t contaCedente = StrToInt64Def(Trim(c.Conta()), 0);
    if (StrToInt64Def(conta, -1) != contaCedente)
      throw Exception(ZuvoStr(u"Conta do arquivo inválido\r\rInformado = " + IntToStr(contaCedente) +
                              u"\rEsperado = " + IntToStr(StrToInt64Def(conta, 0))));
  }

  // Changed on a copy and replaced whole. The person kind first: it tells how the document is
  // checked. A document that fails its check leaves the beneficiary's own, and a file without one
  // does not erase it; the payments are what the file is read for.
  TZuvoCedente cedente = Cedente();
  cedente.SetTipoInscricao(tipoInscricao == 11 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  cedente.SetNomeCedente(nome);
  if (!cnr && !Trim(inscricao).empty()) DefineCNPJCPFCedenteRetorno(cedente, inscricao);
  cedente.SetAgencia(agencia);
  // The file carries no agency digit: the beneficiary's own stays unless the host reads the
  // beneficiary from the file, so the next remittance still finds it.
  if (boleto.LeCedenteRetorno()) cedente.SetAgenciaDigito(u"");
  cedente.SetConta(conta);
  cedente.SetContaDigito(digitoConta);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    LerNovoTitulo(boleto, [&](TZuvoTitulo& t) {
      t.SetSeuNumero(cnr ? LerCampo(linha, 117, 122) : LerCampo(linha, 38, 62));
      t.SetNumeroDocumento(LerCampo(linha, 117, 126));
      DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
      // "03-Entrada rejeitada ou Instrução rejeitada": its code of note 14 at 302-303; "A4", the
      // electronic payer, beside an entry confirmed.
      const std::u16string complemento = LerCampo(linha, 302, 303);
      if (t.OcorrenciaOriginal().Tipo() == toRetornoRegistroRecusado && !Trim(complemento).empty()) {
        int64_t numero;
        AdicionaMotivo(t, complemento,
                       TryStrToInt64(complemento, numero)
                           ? CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, static_cast<int>(numero))
                           : complemento + ZuvoStr(u" - Outros Motivos"));
      } else if (t.OcorrenciaOriginal().Tipo() == toRetornoRegistroConfirmado && complemento == u"A4") {
        AdicionaMotivo(t, complemento, ZuvoStr(u"A4-Sacado eletrônico DDA"));
      }
      t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
      t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
      t.SetValorDocumento(LerValor(linha, 153, 165));
      t.SetValorAbatimento(LerValor(linha, 228, 240));
      t.SetValorDesconto(LerValor(linha, 241, 253));
      t.SetValorMoraJuros(LerValor(linha, 267, 279));
      t.SetValorRecebido(LerValor(linha, 254, 266));
      // The wallet first: the size of the nosso número depends on it.
      t.SetCarteira(CarteiraDoRetorno(LerCampo(linha, 108, 108)));
      t.SetNossoNumero(cnr ? LerCampo(linha, 63, 75) : LerCampo(linha, 127, 137));
      t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
      if (cnr && LerInteiro(linha, 83, 88) != 0) t.SetDataCredito(LerData(linha, 83, 88, u"ddmmyy"));
    });
  }
}

void TZuvoBancoHSBC::LerRetorno240(const TLinhasRetorno& ARetorno) {
  const Lendo lendo(fLendoRetorno);
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& h = ARetorno[0];
  if (LerCampo(h, 1, 3) != u"399")
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string agencia = Trim(LerCampo(h, 53, 57));
  const std::u16string conta = Trim(LerCampo(h, 59, 70));
  const std::u16string digitoConta = LerCampo(h, 71, 71);
  const std::u16string nome = Trim(LerCampo(h, 73, 102));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 158, 163, 0)));
  boleto.SetDataArquivo(LerData(h, 144, 151, u"ddmmyyyy", 0));

  // The unregistered collection's file names its application in the header's agreement.
  const bool cnr = LerCampo(h, 33, 35) == u"CNR";
  const std::u16string lote = ARetorno.Count() > 1 ? ARetorno[1] : std::u16string();
  if (LerInteiro(lote, 200, 205) != 0) boleto.SetDataCreditoLanc(LerData(lote, 200, 207, u"ddmmyyyy"));
  const std::u16string inscricao = Cedente().TipoInscricao() == TZuvoPessoa::pJuridica
                                       ? Direita(Trim(LerCampo(lote, 19, 33)), 14)
                                       : Direita(Trim(LerCampo(lote, 23, 33)), 11);

  ValidarDadosRetorno(agencia, conta + digitoConta, inscricao, true);

  if (boleto.LeCedenteRetorno()) {
    // Changed on a copy and replaced whole; the person kind first, since it tells how the
    // document is checked.
    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(LerCampo(lote, 18, 18) == u"1" ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    cedente.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(cedente, inscricao);
    cedente.SetAgencia(agencia);
    cedente.SetAgenciaDigito(Trim(LerCampo(h, 58, 58)));
    cedente.SetConta(conta);
    cedente.SetContaDigito(digitoConta);
    cedente.SetCodigoCedente(conta + digitoConta);
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();
  // A segment T opens a title and the U after it completes it; segments before the first T, and
  // segments of other kinds, have nothing to fill.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      titulo = nullptr;
      LerNovoTitulo(boleto, [&](TZuvoTitulo& t) {
        t.SetSeuNumero(Trim(LerCampo(linha, 59, 73)));
        t.SetNumeroDocumento(LerCampo(linha, 59, 73));
        DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
        t.SetVencimento(LerData(linha, 74, 81, u"ddmmyyyy"));
        t.SetValorDocumento(LerValor(linha, 82, 96));
        t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
        t.SetCarteira(CarteiraDoRetorno(LerCampo(linha, 58, 58)));
        t.SetNossoNumero(LerCampo(linha, 38, 50));
        t.SetCodigoLiquidacao(LerCampo(linha, 214, 223));
        const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
        if (cnr) {
          // Three codes of three digits, 223 being who posts the boleto.
          for (int ini = 214; ini <= 220; ini += 3) {
            const std::u16string motivo = LerCampo(linha, ini, ini + 2);
            int64_t numero;
            const bool ehNumero = TryStrToInt64(motivo, numero);
            if (Trim(motivo).empty() || (ehNumero && numero == 0)) continue;
            const char16_t* texto = ehNumero ? Texto(kRejeicaoCNR240, static_cast<int>(numero)) : nullptr;
            AdicionaMotivo(t, motivo, texto ? ZuvoStr(texto) : motivo + ZuvoStr(u" - Outros Motivos"));
          }
        } else {
          for (int ini = 214; ini <= 222; ini += 2) {
            const std::u16string motivo = LerCampo(linha, ini, ini + 1);
            if (Trim(motivo).empty()) continue;
            // A code that is not a number is no row of the table: read as 0 it would be described
            // as another reason ("paid in cash"). A4, the payer in DDA, beside an entry confirmed.
            int64_t numero;
            if (motivo == u"A4" && tipo == toRetornoRegistroConfirmado)
              AdicionaMotivo(t, motivo, ZuvoStr(u"A4-Indicador de sacado eletrônico DDA"));
            else
              AdicionaMotivo(t, motivo,
                             TryStrToInt64(motivo, numero) ? CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(numero))
                                                           : motivo + ZuvoStr(u" - Outros Motivos"));
          }
        }
        const int64_t banco = LerInteiro(linha, 97, 99, -1);
        t.Liquidacao().SetBanco(banco == 0 ? 399 : static_cast<int>(banco));
        t.Liquidacao().SetAgencia(LerCampo(linha, 100, 104));
        t.Liquidacao().SetOrigem(u"");
        t.Liquidacao().SetFormaPagto(u"");
        titulo = &t;
      });
    } else if (segmento == u"U" && titulo != nullptr) {
      TZuvoTitulo& t = *titulo;
      if (LerInteiro(linha, 138, 143) != 0) t.SetDataOcorrencia(LerData(linha, 138, 145, u"ddmmyyyy"));
      if (LerInteiro(linha, 146, 151) != 0) t.SetDataCredito(LerData(linha, 146, 153, u"ddmmyyyy"));
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorPago(LerValor(linha, 78, 92));
      // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoHSBC::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, CodOcorrencia);
}

std::u16string TZuvoBancoHSBC::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, TipoOcorrencia);
}

std::u16string TZuvoBancoHSBC::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, TipoOcorrencia);
}

std::u16string TZuvoBancoHSBC::DescricaoDoCodigo(int codigo) {
  return kOcorrencias.Descricao(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, codigo);
}

std::u16string TZuvoBancoHSBC::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c400) {
    if (TipoOcorrencia != toRetornoRegistroRecusado) return DescricaoMotivoFamiliaBradesco(TipoOcorrencia, CodMotivo);
    const char16_t* texto = Texto(kRejeicao400, CodMotivo);
    return texto ? ZuvoStr(texto) : IntToStrZero(CodMotivo, 2) + ZuvoStr(u" - Outros Motivos");
  }
  std::span<const CodigoTexto> motivos;
  switch (TipoOcorrencia) {
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoOutrosDadosRejeitada:
    case toRetornoComandoRecusado:
      motivos = kRejeicao240;
      break;
    case toRetornoDespesasProtesto:
      motivos = kCustas240;
      break;
    case toRetornoLiquidado:
    case toRetornoBaixado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
      motivos = kLiquidacaoBaixa240;
      break;
    case toRetornoRegistroConfirmado:
      motivos = kTarifaEntrada240;
      break;
    default:
      break;
  }
  const char16_t* texto = Texto(motivos, CodMotivo);
  return texto ? ZuvoStr(texto) : MotivoSemTexto(CodMotivo);
}

TZuvoInstrucoesRemessa TZuvoBancoHSBC::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c400) return kInstrucoes400;
  return {};
}

void TZuvoBancoHSBC::ValidarDadosInstrucao(const TZuvoTitulo& t, TZuvoLayoutRemessa) const {
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  auto semODado = [&](const char16_t* oQue, const char16_t* campo) {
    throw Exception(Format(u"A instrução %s leva ao %s %s, e o título não o tem: informe %s",
                           {EnumName(tipo), fpNome, std::u16string(oQue), std::u16string(campo)}));
  };
  // "Para as DEMAIS ocorrências, gravar sempre o nosso número".
  if (!NomeiaNossoNumero(t))
    semODado(u"o nosso número do título", u"o nosso número (pNossoNumero)");
  // 14: "Data deverá ser informada nas posições 174 a 179. Valor do desconto deverá ser informado
  // nas posições 180 a 192."
  if (tipo == toRemessaCancelarDesconto && !(t.ValorDesconto() > Currency()))
    semODado(u"o desconto a cancelar", u"o desconto (pValorDesconto)");
}

// A protest instruction without its days is refused naming where the record carries them.
std::u16string_view TZuvoBancoHSBC::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"157 a 160 e 392 a 393"; }

TZuvoTipoOcorrencia TZuvoBancoHSBC::TipoDoCodigoRemessa(int CodOcorrencia) {
  const CodigoTipo* achado = PorCodigo(kRemessa, CodOcorrencia);
  return achado ? achado->tipo : toRemessaRegistrar;
}

std::u16string TZuvoBancoHSBC::CodigoRemessaDoTipo(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRemessa, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"01";
}

}  // namespace tavro
