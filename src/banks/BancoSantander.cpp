#include "banks/BancoSantander.h"

#include <algorithm>
#include <span>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "core/webservice.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

// Nota 41 of the CNAB 240 manual (2018) whole but for A4, "Pagador DDA", which is no number. 93
// and 94 name none of the component's kinds and read as other occurrences, with the manual's
// words: a "Baixa Operacional" is a payment on its way, which the night's file settles.
constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixaAutomatica},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEntradaEmCartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {32, toRetornoIOFInvalido},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

// "Código de ocorrência" of the CNAB 400 manual's return detail (2018) whole; 93 and 94 as in the
// CNAB 240. The family numbers the DDA events 35 to 37, where the CNAB 240 numbers them 51 to 53.
constexpr CodigoTipo kRetorno400[] = {
    {1, toRetornoTituloNaoExiste},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoProtestado},
    {16, toRetornoTituloJaBaixado},
    {17, toRetornoLiquidadoEmCartorio},
    {21, toRetornoEncaminhadoACartorio},
    {22, toRetornoRetiradoDeCartorio},
    {24, toRetornoCustasCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto},
    {35, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoTituloDDANaoReconhecidoPagador},
    {37, toRetornoTituloDDARecusadoCIP},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar},
    {39, toRetornoInstrucaoRejeitada},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {9, u"09-Baixa"},
    {11, u"11-Títulos em Carteira (em Ser)"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Não Protestar"},
    {23, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de dados rejeitada"},
    {32, u"32-Código de IOF Inválido"},
    {51, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, u"52-Título DDA Não Reconhecido pelo Pagador"},
    {53, u"53-Título DDA Recusado Pela CIP"},
    {61, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {91, u"91-Confirmação de Alteração do Valor Mínimo ou Percentual Mínimo"},
    {92, u"92-Confirmação de Alteração do Valor Máximo ou Percentual Máximo"},
    {93, u"93-Baixa Operacional"},
    {94, u"94-Cancelamento de Baixa Operacional"},
};

constexpr CodigoTexto kDescricao400[] = {
    {1, u"01-Título Não Existe"},
    {2, u"02-Entrada Título Confirmada"},
    {3, u"03-Entrada Título Rejeitada"},
    {6, u"06-Liquidação"},
    {7, u"07-Liquidação por Conta"},
    {8, u"08-Liquidação por Saldo"},
    {9, u"09-Baixa Automática"},
    {10, u"10-Título Baixado Conforme Instrução"},
    {11, u"11-Títulos em Carteira (em Ser)"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Alteração de Vencimento"},
    {15, u"15-Confirmação de Protesto"},
    // The 2018 manual drops the "Já" of the bank's earlier word for it, "Tít.Já Baixado/Liquidado": the
    // answer to an instruction for a title no longer open, no payment.
    {16, u"16-Título Já Baixado/Liquidado"},
    {17, u"17-Liquidado em Cartório"},
    {21, u"21-Título Enviado a Cartório"},
    {22, u"22-Título Retirado do Cartório"},
    {24, u"24-Custas de Cartório"},
    {25, u"25-Protestar Título"},
    {26, u"26-Sustar Protesto"},
    {35, u"35-Título DDA Reconhecido pelo Pagador"},
    {36, u"36-Título DDA Não Reconhecido pelo Pagador"},
    {37, u"37-Título DDA Recusado pela CIP"},
    {38, u"38-Não Protestar (antes de iniciar o ciclo de protesto)"},
    {39, u"39-Espécie de Título Não Permite a Instrução"},
    {61, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, u"62-Confirmação de Alteração do Valor ou Percentual Mínimo"},
    {63, u"63-Confirmação de Alteração do Valor ou Percentual Máximo"},
    {93, u"93-Baixa Operacional Enviado pela CIP"},
    {94, u"94-Cancelamento da Baixa Operacional Enviado pela CIP"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// "Código da ocorrência" of the CNAB 400 manual, each code under the kinds that name it: 08 also
// under the change of the control number earlier versions wrote there, 18 under the withdrawal of
// a protest instruction; 48 and 49, the minimum and maximum values of a payment, with the record 8
// that carries them.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaAlteracaoValorNominal, u"47"},
    {toRemessaAlterarValorTitulo, u"47"},
    {toRemessaAlterarValorMinimo, u"48"},
    {toRemessaAlterarValorMaximo, u"49"},
    {toRemessaNaoProtestar, u"98"},
};

// Nota 14, "código de movimento para remessa": the CNAB 400 codes with 10 and 11 (discounts) and
// 31, which "atende apenas alteração dos campos" of the protest's kind of days and term; 48 and 49
// with the segment Y53 that carries the values. Left out: 12 "Transferência de Titularidade", which
// needs the agency and account of the assignee (nota 45), that no field of a title holds.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaConcederDesconto, u"10"},
    {toRemessaCancelarDesconto, u"11"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarPrazoProtesto, u"31"},
    {toRemessaAlterarNumeroDiasProtesto, u"31"},
    {toRemessaAlteracaoValorNominal, u"47"},
    {toRemessaAlterarValorTitulo, u"47"},
    {toRemessaAlterarValorMinimo, u"48"},
    {toRemessaAlterarValorMaximo, u"49"},
    {toRemessaNaoProtestar, u"98"},
};

// --- Reason descriptions ------------------------------------------------------------------------

// CNAB 240, nota 41-A: why an entry (03), an instruction (26) or a change of data (30) was
// rejected. The manual's codes of letters follow, apart.
constexpr CodigoTexto kMotivosRecusa240[] = {
    {1, u"Código do banco invalido"},
    {2, u"Código do registro detalhe inválido"},
    {3, u"Código do segmento invalido"},
    {4, u"Código do movimento não permitido para carteira"},
    {5, u"Código de movimento invalido"},
    {6, u"Tipo/numero de inscrição do Beneficiário inválidos"},
    {7, u"Agencia/conta/DV invalido"},
    {8, u"Nosso numero invalido"},
    {9, u"Nosso numero duplicado"},
    {10, u"Carteira invalida"},
    {11, u"Forma de cadastramento do titulo invalida"},
    {12, u"Tipo de documento invalido"},
    {13, u"Identificação da emissão do Boleto invalida"},
    {14, u"Identificação da distribuição do Boleto invalida"},
    {15, u"Características da cobrança incompatíveis"},
    {16, u"Data de vencimento invalida"},
    {17, u"Data de vencimento anterior a data de emissão"},
    {18, u"Vencimento fora do prazo de operação"},
    {19, u"Titulo a cargo de bancos correspondentes com vencimento inferior a xx dias"},
    {20, u"Valor do título invalido"},
    {21, u"Espécie do titulo invalida"},
    {22, u"Espécie não permitida para a carteira"},
    {23, u"Aceite invalido"},
    {24, u"Data de emissão inválida"},
    {25, u"Data de emissão posterior a data de entrada"},
    {26, u"Código de juros de mora inválido"},
    {27, u"Valor/Taxa de juros de mora inválido"},
    {28, u"Código de desconto inválido"},
    {29, u"Valor do desconto maior ou igual ao valor do título"},
    {30, u"Desconto a conceder não confere"},
    {31, u"Concessão de desconto - já existe desconto anterior"},
    {32, u"Valor do IOF"},
    {33, u"Valor do abatimento inválido"},
    {34, u"Valor do abatimento maior ou igual ao valor do título"},
    {35, u"Abatimento a conceder não confere"},
    {36, u"Concessão de abatimento - já existe abatimento anterior"},
    {37, u"Código para protesto inválido"},
    {38, u"Prazo para protesto inválido"},
    {39, u"Pedido de protesto não permitido para o título"},
    {40, u"Título com ordem de protesto emitida"},
    {41, u"Pedido de cancelamento/sustação para títulos sem instrução de protesto"},
    {42, u"Código para baixa/devolução inválido"},
    {43, u"Prazo para baixa/devolução inválido"},
    {44, u"Código de moeda inválido"},
    {45, u"Nome do Pagador não informado"},
    {46, u"Tipo /Número de inscrição do Pagador inválidos"},
    {47, u"Endereço do Pagador não informado"},
    {48, u"CEP inválido"},
    {49, u"CEP sem praça de cobrança (não localizado)"},
    {50, u"CEP referente a um Banco Correspondente"},
    {51, u"CEP incompatível com a unidade de federação"},
    {52, u"Unidade de federação inválida"},
    {53, u"Tipo/Número de inscrição do sacador/avalista inválidos"},
    {54, u"Sacador/Avalista não informado"},
    {55, u"Nosso número no Banco Correspondente não informado"},
    {56, u"Código do Banco Correspondente não informado"},
    {57, u"Código da multa inválido"},
    {58, u"Data da multa inválida"},
    {59, u"Valor/Percentual da multa inválido"},
    {60, u"Movimento para título não cadastrado"},
    {61, u"Alteração de agência cobradora/dv inválida"},
    {62, u"Tipo de impressão inválido"},
    {63, u"Entrada para título já cadastrado"},
    {64, u"Número da linha inválido"},
    {65, u"A espécie de título não permite a instrução"},
    {72, u"Entrada de título Sem Registro"},
    {90, u"Identificador/Quantidade de Parcelas de carnê invalido"},
    {91, u"Título Descontado, instrução não permitida"},
    {92, u"Data de Desconto Inválida"},
    {93, u"Número do lote remessa inválido"},
};

struct SiglaTexto {
  const char16_t* codigo;
  const char16_t* texto;
};

constexpr SiglaTexto kMotivosRecusaSigla240[] = {
    {u"B2", u"Valor Nominal do Título Conflitante"},
    {u"B3", u"Tipo de Pagamento Inválido"},
    {u"B4", u"Valor Máximo ou Percentual Máximo Inválido"},
    {u"B5", u"Valor Mínimo ou Percentual Mínimo Inválido"},
    {u"Z1", u"Quantidade de Pagamento Possíveis Inválido"},
    {u"Z5", u"Título com reserva, instrução não permitida"},
    {u"Z6", u"Segmento Inválido para o tipo de Carteira de Cobrança"},
    {u"Z7", u"Instrução exige segmento Y53"},
};

// CNAB 240, nota 41-C: how a title was paid (06, 17) or written off (09), and the CIP's
// "Baixa Operacional" (93, 94).
constexpr CodigoTexto kMotivosLiquidacao240[] = {
    {1, u"01-Por saldo"},
    {2, u"02-Por conta"},
    {3, u"03-No próprio banco"},
    {4, u"04-Compensação eletrônica"},
    {5, u"05-Compensação convencional"},
    {6, u"06-Arquivo magnético"},
    {7, u"07-Após feriado local"},
    {8, u"08-Em cartório"},
    {9, u"09-Pagamento Parcial"},
};

constexpr CodigoTexto kMotivosBaixa240[] = {
    {9, u"09-Comandada banco"},
    {10, u"10-Comandada cliente arquivo"},
    {11, u"11-Comandada cliente on-line"},
    {12, u"12-Decurso prazo – cliente"},
    {13, u"13-Decurso prazo – banco"},
};

constexpr CodigoTexto kMotivosBaixaOperacional240[] = {
    {93, u"93-Baixa Operacional enviado pela CIP"},
    {94, u"94-Cancelamento de Baixa Operacional enviado pela CIP"},
};

// CNAB 400, nota 19: the errors (137-145) under the code of the field they were found in (135-136).
// One error may stand under several fields; 059 reads differently under two of them.
struct ErroDoCampo {
  int campo;
  int codigo;
  const char16_t* texto;
};

constexpr ErroDoCampo kMotivos400[] = {
    {1, 4, u"004-CONTA COBRANCA NAO NUMERICA"},
    {1, 6, u"006-CODIGO DA CARTEIRA INVALIDO"},
    {1, 17, u"017-CODIGO DA AGENCIA COBRADORA NAO NUMERICA"},
    {1, 42, u"042-CONTA COBRANCA INVALIDA"},
    {1, 91, u"091-TIPO/NÚMERO DE INSCRIÇÃO DO PAGADOR INVALIDO"},
    {1, 92, u"092-NOSSO NUMERO JA CADASTRADO"},
    {1, 95, u"095-PERFIL NAO ACEITA VALOR TITULO ZERADO"},
    {1, 110, u"110-DATA PRIMEIRO DESCONTO INVALIDA"},
    {1, 142, u"142-NUM.AG.CEDENTE/DIG.NAO NUMERICO"},
    {1, 143, u"143-NUM. CONTA CEDENTE/DIG. NAO NUMERICO"},
    {1, 145, u"145-TIPO DE DOCUMENTO INVALIDO"},
    {1, 371, u"371-TITULO REJEITADO - OPERACAO DE DESCONTO"},
    {1, 372, u"372-TIT. REJEITADO - HORARIO LIMITE OP DESCONTO"},
    {1, 373, u"373-QUANTIDADE PAGTOS POSSIVEIS INVÁLIDO"},
    {1, 378, u"378-TIPO DE VALOR INVÁLIDO"},
    {1, 379, u"379-VALOR MAXIMO INVALIDO"},
    {1, 380, u"380-PERCENTUAL MAXIMO INVALIDO"},
    {1, 381, u"381-VALOR MÍNIMO INVALIDO"},
    {1, 382, u"382-PERCENTUAL MÍNIMO INVALIDO"},
    {1, 384, u"384-VALOR NOMINAL INCOMPATIVEL COM O TIPO DE PAGAMENTO"},
    {1, 385, u"385-VALOR NOMINAL INCOMPATIVEL COM ESPÉCIE"},
    {1, 388, u"388-TIPO DE PAGAMENTO NÃO NUMÉRICO"},
    {1, 389, u"389-TIPO DE PAGAMENTO INVÁLIDO"},
    {1, 390, u"390-QUANTIDADE PAGTOS POSSIVEIS NÃO NUMÉRICO"},
    {2, 10, u"010-CODIGO PRIMEIRA INSTRUCAO NAO NUMERICA"},
    {2, 11, u"011-CODIGO SEGUNDA INSTRUCAO NAO NUMERICA"},
    {2, 19, u"019-NUMERO DO CEP NAO NUMERICO"},
    {2, 31, u"031-INSTRUÇÃO RECUSADA PELO SISTEMA DE GARANTIAS"},
    {2, 38, u"038-MOVIMENTO EXCLUIDO POR SOLICITACAO"},
    {2, 59, u"059-INSTRUÇÃO NAO PERMITIDA P/ TIPO DE CARTEIRA"},
    {2, 65, u"065-PEDIDO SUSTACAO JA SOLICITADO"},
    {2, 67, u"067-CLIENTE NAO TRANSMITE REG. DE OCORRENCIA"},
    {2, 77, u"077-DESC. POR ANTEC. MAIOR/IGUAL VLR TITULO"},
    {2, 125, u"125-COMPLEMENTO DA INSTRUCAO NAO NUMERICO"},
    {2, 374, u"374-VALOR NOMINAL MAIOR QUE VALOR MÁXIMO"},
    {2, 375, u"375-VALOR NOMINAL MENOR QUE VALOR MÍNIMO"},
    {2, 378, u"378-TIPO DE VALOR INVÁLIDO"},
    {2, 379, u"379-VALOR MAXIMO INVALIDO"},
    {2, 380, u"380-PERCENTUAL MAXIMO INVALIDO"},
    {2, 381, u"381-VALOR MÍNIMO INVALIDO"},
    {2, 382, u"382-PERCENTUAL MÍNIMO INVALIDO"},
    {2, 383, u"383-INSTRUÇÃO EXIGE REGISTRO TIPO 8"},
    {2, 385, u"385-VALOR NOMINAL INCOMPATIVEL COM A ESPÉCIE"},
    {2, 391, u"391-INSTRUÇÃO NÃO PERMITIDA P/ TÍTULO COM RESERVA"},
    {4, 39, u"039-PERFIL NAO ACEITA TITULO EM BCO CORRESP"},
    {4, 40, u"040-COBR RAPIDA NAO ACEITA-SE BCO CORRESP"},
    {4, 59, u"059-INSTRUCAO ACEITA SO P/ COBRANCA SIMPLES"},
    {4, 69, u"069-PRODUTO DIFERENTE DE COBRANCA SIMPLES"},
    {4, 170, u"170-FORMA DE CADASTRAMENTO 2 INV.P.CART.5"},
    {4, 201, u"201-ALT.DO CONTR.PARTICIPANTE INVALIDO"},
    {5, 70, u"070-DATA PRORROGACAO MENOR QUE DATA VENCTO"},
    {5, 71, u"071-DATA ANTECIPACAO MAIOR QUE DATA VENCTO"},
    {5, 72, u"072-DATA DOCUMENTO SUPERIOR A DATA INSTRUCAO"},
    {5, 88, u"088-DATA INSTRUCAO INVALIDA"},
    {6, 18, u"018-VALOR DO IOF NAO NUMERICO"},
    {7, 26, u"026-CODIGO BANCO COBRADOR INVALIDO"},
    {7, 41, u"041-AGENCIA COBRADORA NAO ENCONTRADA"},
    {8, 130, u"130-FORMA DE CADASTRAMENTO NAO NUMERICA"},
    {8, 131, u"131-FORMA DE CADASTRAMENTO INVALIDA"},
    {8, 132, u"132-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 3"},
    {8, 133, u"133-FORMA CADAST. 2 INVALIDA PARA CARTEIRA 4"},
    {9, 136, u"136-CODIGO BCO NA COMPENSACAO NAO NUMERICO"},
    {9, 137, u"137-CODIGO BCO NA COMPENSACAO INVALIDO"},
    {10, 140, u"140-COD. SEQ.DO REG. DETALHE INVALIDO"},
    {10, 141, u"141-NUM. SEQ. REG. DO LOTE NAO NUMERICO"},
    {11, 138, u"138-NUM. LOTE REMESSA(DETALHE) NAO NUMERICO"},
    {11, 139, u"139-TIPO DE REGISTRO INVALIDO"},
    {11, 164, u"164-NUMERO DO PLANO NAO NUMERICO"},
    {12, 202, u"202-ALT. DO SEU NUMERO INVALIDA"},
    {26, 22, u"022-CODIGO OCORRENCIA INVALIDO"},
    {26, 134, u"134-CODIGO DO MOV. REMESSA NAO NUMERICO"},
    {28, 1, u"001-NOSSO NUMERO NAO NUMERICO"},
    {28, 50, u"050-NUMERO DO TITULO IGUAL A ZERO"},
    {28, 51, u"051-TITULO NAO ENCONTRADO"},
    {28, 99, u"099-REGISTRO DUPLICADO NO MOVIMENTO DIARIO"},
    {31, 5, u"005-CODIGO DA CARTEIRA NAO NUMERICO"},
    {31, 6, u"006-CODIGO DA CARTEIRA INVALIDO"},
    {32, 3, u"003-DATA VENCIMENTO NAO NUMERICA"},
    {32, 16, u"016-DATA DE VENCIMENTO INVALIDA"},
    {32, 30, u"030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {32, 68, u"068-TIPO DE VENCIMENTO INVALIDO"},
    {34, 12, u"012-VALOR DO TITULO EM OUTRA UNIDADE"},
    {34, 13, u"013-VALOR DO TITULO NAO NUMERICO"},
    {34, 93, u"093-VALOR DO TITULO NAO INFORMADO"},
    {34, 94, u"094-VALOR TIT. EM OUTRA MOEDA NAO INFORMADO"},
    {34, 95, u"095-PERFIL NAO ACEITA VALOR TITULO ZERADO"},
    {36, 7, u"007-ESPECIE DO DOCUMENTO INVALIDA"},
    {36, 60, u"060-ESPECIE DOCUMENTO NAO PROTESTAVEL"},
    {36, 97, u"097-ESPECIE DOCTO NAO PERMITE IOF ZERADO"},
    {36, 129, u"129-ESPEC DE DOCUMENTO NAO NUMERICA"},
    {36, 144, u"144-TIPO DE DOCUMENTO NAO NUMERICO"},
    {39, 15, u"015-DATA EMISSAO NAO NUMERICA"},
    {39, 98, u"098-DATA EMISSAO INVALIDA"},
    {39, 100, u"100-DATA EMISSAO MAIOR QUE A DATA VENCIMENTO"},
    {41, 149, u"149-CODIGO DE MORA INVALIDO"},
    {41, 150, u"150-CODIGO DE MORA NAO NUMERICO"},
    {42, 14, u"014-VALOR DE MORA NAO NUMERICO"},
    {42, 29, u"029-VALOR DE MORA INVALIDO"},
    {42, 109, u"109-VALOR MORA TEM QUE SER ZERO (TIT = ZERO)"},
    {42, 151, u"151-VL.MORA IGUAL A ZEROS P. COD.MORA 1"},
    {42, 152, u"152-VL. TAXA MORA IGUAL A ZEROS P.COD MORA 2"},
    {42, 153, u"153-VL. MORA DIFERENTE DE ZEROS P.COD.MORA 3"},
    {42, 154, u"154-VL. MORA NAO NUMERICO P. COD MORA 2"},
    {42, 155, u"155-VL. MORA INVALIDO P. COD.MORA 4"},
    {44, 86, u"086-DATA SEGUNDO DESCONTO INVALIDA"},
    {44, 87, u"087-DATA TERCEIRO DESCONTO INVALIDA"},
    {44, 111, u"111-DATA DESCONTO NAO NUMERICA"},
    {45, 25, u"025-VALOR DESCONTO NAO NUMERICO"},
    {45, 74, u"074-PRIM. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {45, 75, u"075-SEG. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {45, 76, u"076-TERC. DESCONTO MAIOR/IGUAL VALOR TITULO"},
    {45, 77, u"077-DESC. POR ANTEC. MAIOR/IGUAL VLR TITULO"},
    {45, 79, u"079-NAO EXISTE PRIM. DESCONTO P/ CANCELAR"},
    {45, 80, u"080-NAO EXISTE SEG. DESCONTO P/ CANCELAR"},
    {45, 81, u"081-NAO EXISTE TERC. DESCONTO P/ CANCELAR"},
    {45, 82, u"082-NAO EXISTE DESC. POR ANTEC. P/ CANCELAR"},
    {45, 90, u"090-JA EXISTE DESCONTO POR DIA ANTECIPACAO"},
    {45, 112, u"112-VALOR DESCONTO NAO INFORMADO"},
    {45, 113, u"113-VALOR DESCONTO INVALIDO"},
    {46, 122, u"122-VALOR IOF MAIOR QUE VALOR TITULO"},
    {47, 2, u"002-VALOR DO ABATIMENTO NAO NUMERICO"},
    {47, 114, u"114-VALOR ABATIMENTO NAO INFORMADO"},
    {48, 128, u"128-CODIGO PROTESTO INVALIDO"},
    {48, 146, u"146-CODIGO P. PROTESTO NAO NUMERICO"},
    {49, 46, u"046-QTD DE DIAS PROTESTO NAO PREENCHIDO"},
    {49, 147, u"147-QTDE DE DIAS P. PROTESTO INVALIDO"},
    {49, 148, u"148-QTDE DE DIAS P. PROTESTO NAO NUMERICO"},
    {52, 45, u"045-QTD DE DIAS DE BAIXA NAO PREENCHIDO"},
    {52, 156, u"156-QTDE DIAS P.BAIXA/DEVOL. NAO NUMERICO"},
    {52, 157, u"157-QTDE DIAS BAIXA/DEV. INVALIDO P. COD. 1"},
    {52, 158, u"158-QTDE DIAS BAIXA/DEV. INVALIDO P.COD. 2"},
    {52, 159, u"159-QTDE DIAS BAIXA/DEV.INVALIDO P.COD. 3"},
    {53, 8, u"008-UNIDADE DE VALOR NAO NUMERICA"},
    {53, 9, u"009-UNIDADE DE VALOR INVALIDA"},
    {55, 24, u"024-TOTAL PARCELA NAO NUMERICO"},
    {55, 27, u"027-NUMERO PARCELAS CARNE NAO NUMERICO"},
    {55, 28, u"028-NUMERO PARCELAS CARNE ZERADO"},
    {55, 47, u"047-TOT PARC. INF. NAO BATE C/ QTD PARC GER"},
    {55, 48, u"048-CARNE COM PARCELAS COM ERRO"},
    {55, 49, u"049-SEU NUMERO NAO CONFERE COM O CARNE"},
    {55, 162, u"162-INDICADOR DE CARNE NAO NUMERICO"},
    {55, 163, u"163-NUM. TOTAL DE PARC.CARNE NAO NUMERICO"},
    {55, 165, u"165-INDICADOR DE PARCELAS CARNE INVALIDO"},
    {55, 168, u"168-N.TOT.PARC.INV.P.INDIC. MAIOR ZEROS"},
    {55, 169, u"169-NUM.TOT.PARC.INV.P.INDIC.DIFER.ZEROS"},
    {57, 166, u"166-N.SEQ. PARCELA INV.P.INDIC. MAIOR 0"},
    {57, 167, u"167-N. SEQ.PARCELA INV.P.INDIC.DIF.ZEROS"},
    {59, 20, u"020-TIPO INSCRICAO NAO NUMERICO"},
    {59, 21, u"021-NUMERO DO CNPJ OU CPF NAO NUMERICO"},
    {59, 58, u"058-CNPJ/CPF INCORRETO"},
    {59, 105, u"105-TIPO INSCRICAO NAO EXISTE"},
    {59, 106, u"106-CNPJ/CPF NAO INFORMADO"},
    {59, 108, u"108-DIGITO CNPJ/CPF INCORRETO"},
    {61, 101, u"101-NOME DO SACADO NAO INFORMADO"},
    {62, 19, u"019-NUMERO DO CEP NAO NUMERICO"},
    {62, 57, u"057-CEP DO SACADO INCORRETO"},
    {62, 63, u"063-CEP NAO ENCONTRADO NA TABELA DE PRACAS"},
    {62, 123, u"123-CEP DO SACADO NAO NUMERICO"},
    {62, 124, u"124-CEP SACADO NAO ENCONTRADO"},
    {63, 102, u"102-ENDERECO DO SACADO NAO INFORMADO"},
    {63, 160, u"160-BAIRRO DO SACADO NAO INFORMADO"},
    {64, 103, u"103-MUNICIPIO DO SACADO NAO INFORMADO"},
    {65, 104, u"104-UNIDADE DA FEDERACAO NAO INFORMADA"},
    {65, 107, u"107-UNIDADE DA FEDERACAO"},
    {65, 108, u"108-DIGITO CNPJ/CPF INCORRETO"},
    {66, 161, u"161-TIPO INSC.CPF/CNPJ SACADOR/AVAL.NAO NUM."},
    {66, 199, u"199-TIPO INSC.CNPJ/CPF SACADOR.AVAL.INVAL."},
    {67, 200, u"200-NUM.INSC.(CNPJ)SACADOR/AVAL.NAO NUMERICO"},
    {71, 84, u"084-JA EXISTE SEGUNDO DESCONTO"},
    {74, 85, u"085-JA EXISTE TERCEIRO DESCONTO"},
    {76, 89, u"089-DATA MULTA MENOR/IGUAL QUE VENCIMENTO"},
    {76, 116, u"116-DATA MULTA NAO NUMERICA"},
    {76, 118, u"118-DATA MULTA NAO INFORMADA"},
    {76, 119, u"119-DATA MULTA MAIOR QUE DATA DE VENCIMENTO"},
    {77, 83, u"083-NAO EXISTE MULTA POR ATRASO P/ CANCELAR"},
    {77, 120, u"120-PERCENTUAL MULTA NAO NUMERICO"},
    {77, 121, u"121-PERCENTUAL MULTA NAO INFORMADO"},
    {80, 53, u"053-OCOR. NAO ACATADA, TITULO BAIXADO"},
    {81, 52, u"052-OCOR. NAO ACATADA, TITULO LIQUIDADO"},
    {84, 56, u"056-OCOR. NAO ACATADA, TIT. NAO VENCIDO"},
    {89, 62, u"062-SACADO NAO PROTESTAVEL"},
    {90, 73, u"073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
    {90, 115, u"115-VALOR ABATIMENTO MAIOR VALOR TITULO"},
    {91, 117, u"117-VALOR DESCONTO MAIOR VALOR TITULO"},
    {92, 78, u"078-NAO EXISTE ABATIMENTO P/ CANCELAR"},
    {93, 43, u"043-NAO BAIXAR, COMPL. INFORMADO INVALIDO"},
    {94, 44, u"044-NAO PROTESTAR, COMPL. INFORMADO INVALIDO"},
    {94, 54, u"054-TITULO COM ORDEM DE PROTESTO JA EMITIDA"},
    {94, 55, u"055-OCOR. NAO ACATADA, TITULO JA PROTESTADO"},
    {94, 61, u"061-CEDENTE SEM CARTA DE PROTESTO"},
    {94, 64, u"064-TIPO DE COBRANCA NAO PERMITE PROTESTO"},
    {94, 66, u"066-SUSTACAO PROTESTO FORA DE PRAZO"},
    {94, 96, u"096-ESPECIE DOCTO NAO PERMITE PROTESTO"},
    // Codes of the bank's earlier tables that nota 19 no longer lists.
    {0, 218, u"218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {0, 246, u"246-COD.BCO COMPENSACAO NAO NUMERICO (D3S)"},
    {0, 261, u"261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

// --- Document kinds -----------------------------------------------------------------------------

// Nota 20 whole, but for 30, "LC - LETRA DE CÂMBIO (SOMENTE PARA BANCO 008)": the files carry bank 033,
// whose letter of exchange is 07 ("SOMENTE PARA BANCO 353").
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"DM", u"02"}, {u"DS", u"04"},  {u"LC", u"07"},  {u"NP", u"12"}, {u"NR", u"13"}, {u"RC", u"17"},
    {u"AP", u"20"}, {u"BCC", u"31"}, {u"BDP", u"32"}, {u"CH", u"97"}, {u"ND", u"98"},
};

constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"},  {u"RC", u"05"},
    {u"DS", u"06"}, {u"LC", u"07"}, {u"BDP", u"08"}, {u"BCC", u"19"},
};

// The kinds of a CNAB 400 return; code 07 reads "LS" although the remittance sends "LC" as 07.
constexpr CodigoTexto kEspeciesRetorno400[] = {
    {1, u"DM"}, {2, u"NP"}, {3, u"NS"}, {5, u"RC"}, {6, u"DS"}, {7, u"LS"}, {8, u"BDP"}, {19, u"BCC"},
};

// --- Record field helpers -----------------------------------------------------------------------

// The movements that change the minimum (48) and the maximum (49) value of a payment, written with
// the record 8 (CNAB 400) or the segment Y53 (CNAB 240) that carries them.
bool AlteraLimiteDePagamento(std::u16string_view movimento) { return movimento == u"48" || movimento == u"49"; }

// What those records say of the payments the bank takes: the kind (CNAB 400 nota 16, CNAB 240
// nota 47: "01" any value, "02" between the minimum and the maximum, "03" none of another value)
// and how many (notas 17 and 48, "de 01 a 99").
struct Pagamentos {
  const char16_t* tipo;
  int64_t quantidade;
};

Pagamentos PagamentosDoTitulo(const TZuvoTitulo& t, std::u16string_view banco) {
  using enum TTipo_Pagamento;
  const bool limites = t.ValorMinPagamento() > Currency() || t.ValorMaxPagamento() > Currency() ||
                       t.PercentualMinPagamento() > Currency() || t.PercentualMaxPagamento() > Currency();
  const char16_t* tipo = u"01";
  switch (t.TipoPagamento()) {
    // A title that gives its limits takes payments between them, what the exports, which set no
    // kind, ask by giving them.
    case tpAceita_Qualquer_Valor: tipo = limites ? u"02" : u"01"; break;
    case tpAceita_Valores_entre_Minimo_Maximo: tipo = u"02"; break;
    case tpNao_Aceita_Valor_Divergente: tipo = u"03"; break;
    case tpSomente_Valor_Minimo:
      throw Exception(Format(u"O %s não recebe o tipo de pagamento tpSomente_Valor_Minimo (TipoPagamento): os tipos "
                             u"do banco aceitam qualquer valor (01), os valores entre o mínimo e o máximo (02) ou "
                             u"nenhum valor divergente (03)",
                             {std::u16string(banco)}));
  }
  // A title that gives no number of partial payments is paid once.
  return {tipo, t.QtdePagamentoParcial() > 0 ? t.QtdePagamentoParcial() : 1};
}


bool Familia240(TZuvoBancoClass& banco) { return banco.ZuvoBoleto().LayoutRemessa() == c240; }

// A code or number typed by the host goes whole into its field or not at all: a cut one would
// name another contract, key or instruction.
std::u16string_view Cabe(std::u16string_view valor, int ini, int fim, std::u16string_view campo) {
  if (static_cast<int>(valor.size()) > fim - ini + 1)
    throw Exception(Format(u"%s \"%s\" não cabe nas posições %d a %d do registro (%d posições)",
                           {campo, valor, ini, fim, fim - ini + 1}));
  return valor;
}

// Digits of a beneficiary number of the barcode, zero-filled to `tamanho`; leading zeros may go,
// a significant digit may not: the barcode would pay another beneficiary.
std::u16string NumeroCodigoBarras(const std::u16string& valor, int tamanho, std::u16string_view campo) {
  const std::u16string texto = Trim(valor);
  const size_t primeiro = std::min(texto.find_first_not_of(u'0'), texto.size());
  if (!StrIsNumber(texto.empty() ? u"0" : texto) || static_cast<int>(texto.size() - primeiro) > tamanho)
    throw Exception(Format(u"Código de barras do BANCO SANTANDER: %s \"%s\" deve ter até %d dígitos",
                           {campo, valor, tamanho}));
  return PadLeft(texto.substr(primeiro), tamanho, u'0');
}

// The payer's postal code as its eight digits (a lost leading zero put back), empty when none was
// given. More digits are refused: the title would go to another address.
std::u16string CEPSacado(const TZuvoSacado& s) {
  const std::u16string digitos = OnlyNumber(s.CEP());
  if (digitos.size() > 8)
    throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {s.CEP()}));
  return digitos.empty() ? digitos : PadLeft(digitos, 8, u'0');
}

// The first day the fine is charged: the title's date, or the day after the due date for one on
// or before it, or none (a payment on the due date is on time); 0 without a fine.
TDateTime PrimeiroDiaDaMulta(const TZuvoTitulo& t) {
  const TDateTime data = DataMultaRemessa(t);
  if (!(data > 0)) return 0;
  return std::max(DateOf(data), IncDay(DateOf(t.Vencimento()), 1));
}

// The bank registers no interest, fine, protest or negative listing for a "Boleto de Proposta" or
// a "Boleto Cartão de Crédito" (CNAB 400 notas 6 and 8; CNAB 240 nota 20 adds the discounts and the
// abatement): "caso sejam enviadas serão desprezadas", while the boleto would print them. A charge
// refusal, so that the title data and the print refuse the title too.
void RecusaEncargosDaEspecie(const TZuvoTitulo& t, std::u16string_view especie, bool c240, std::u16string_view banco) {
  const bool proposta = c240 ? especie == u"31" || especie == u"32" : especie == u"08" || especie == u"19";
  if (!proposta) return;
  auto recusa = [&](const char16_t* valor) {
    throw EEncargoRecusado(Format(u"O %s não registra %s em título da espécie %s (pEspecieDoc), de Boleto de "
                                  u"Proposta ou Cartão de Crédito: retire o valor ou informe outra espécie",
                                  {std::u16string(banco), std::u16string(valor), t.EspecieDoc()}));
  };
  if (t.ValorMoraJuros() > Currency()) recusa(u"os juros de mora (pValorMoraJuros)");
  if (t.PercentualMulta() > 0) recusa(u"a multa (pPercentualMulta)");
  if (DiasProtestoRemessa(t) > 0 || t.DataProtesto() > t.Vencimento()) recusa(u"o protesto (pDataProtesto)");
  if (t.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNegativar || t.DiasDeNegativacao() > 0)
    recusa(u"a negativação");
  if (!c240) return;
  if (t.ValorDesconto() > Currency() || t.ValorDesconto2() > Currency() || t.ValorDesconto3() > Currency())
    recusa(u"o desconto (pValorDesconto)");
  if (t.ValorAbatimento() > Currency()) recusa(u"o abatimento (pValorAbatimento)");
}

// Notas 11 and 23: "a data limite do desconto ... menor ou igual a data de vencimento do título".
void RecusaDescontoDepoisDoVencimento(const TZuvoTitulo& t, std::u16string_view banco) {
  const TDateTime datas[] = {t.DataDesconto(), t.DataDesconto2()};
  const Currency valores[] = {t.ValorDesconto(), t.ValorDesconto2()};
  const char16_t* nomes[] = {u"pDataDesconto", u"DataDesconto2"};
  for (int n = 0; n < 2; ++n)
    if (valores[n] > Currency() && DateOf(datas[n]) > DateOf(t.Vencimento()))
      throw EEncargoRecusado(Format(u"Data do desconto (%s) %s depois do vencimento %s: o %s só registra o desconto "
                                    u"até o vencimento",
                                    {std::u16string(nomes[n]), FormatDateTime(u"dd/mm/yyyy", datas[n]),
                                     FormatDateTime(u"dd/mm/yyyy", t.Vencimento()), std::u16string(banco)}));
}

// Days of an instruction, which the records carry in two digits.
int64_t DiasInstrucao(int64_t dias, std::u16string_view instrucao) {
  if (dias > 99)
    throw Exception(Format(u"%s em %d dias após o vencimento: a instrução comporta no máximo 99 dias",
                           {instrucao, dias}));
  return dias;
}

// The account digit of the CNAB 240 records, one numeral.
std::u16string DigitoConta240(const TZuvoCedente& c) {
  const std::u16string digito = OnlyNumber(c.ContaDigito());
  if (digito.size() != 1 || Trim(c.ContaDigito()) != digito)
    throw Exception(Format(u"Dígito da conta (pContaDigito) \"%s\" inválido: deve ser um algarismo", {c.ContaDigito()}));
  return digito;
}

// The transmission code of the CNAB 400 records: the bank's number for the beneficiary, digits only.
std::u16string CodigoTransmissao400(const TZuvoCedente& c) {
  const std::u16string codigo = Trim(c.CodigoTransmissao());
  if (!codigo.empty() && !StrIsNumber(codigo))
    throw Exception(Format(u"Código de transmissão (pCodigoTransmissao) \"%s\" inválido: deve ter somente dígitos", {codigo}));
  if (codigo.size() > 20)
    throw Exception(Format(u"Código de transmissão (pCodigoTransmissao) \"%s\" inválido: tem mais de 20 dígitos", {codigo}));
  return codigo;
}

char16_t UltimoCaractere(const std::u16string& texto) { return texto.empty() ? u' ' : texto.back(); }

std::u16string LinhaMensagem(const TStringList& mensagem, int i) {
  return i < mensagem.Count() ? mensagem[i] : std::u16string();
}

// The layout's maximum nosso número size goes back to 12 after each segment of a CNAB 240 return,
// however the segment ended.
class Tamanho12 {
 public:
  explicit Tamanho12(TZuvoBancoClass& banco) : banco_(banco) {}
  ~Tamanho12() { banco_.SetTamanhoMaximoNossoNum(12); }
  Tamanho12(const Tamanho12&) = delete;
  Tamanho12& operator=(const Tamanho12&) = delete;

 private:
  TZuvoBancoClass& banco_;
};

}  // namespace

TZuvoBancoSantander::TZuvoBancoSantander(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 7;
  fpNome = u"BANCO SANTANDER";
  fpNumero = 33;
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoCarteira = 3;
  // The modalities of the barcode, and the bank's older numbers for them, which the nosso
  // número turns into these.
  fpCarteiras = {u"101", u"102", u"201", u"4", u"5", u"6"};
  fpCodigosMoraAceitos = u"123456";
  fpTamanhoConta = 11;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 30;
  fpDensidadeGravacao = u"0";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 9;
  fpModuloMultiplicadorAtual = 0;
}

std::u16string TZuvoBancoSantander::VersaoDF() { return ZuvoBoleto().Configuracoes().WebService().VersaoDF(); }

// --- Nosso número and barcode -----------------------------------------------------------------

// The bank computes one digit over the whole nosso número: checking only its rightmost 7 digits
// under CNAB 400 gave a number of more than 7 digits another digit on the boleto than in the
// bank's register. Leading zeros weigh nothing, so the numbers of up to 7 digits keep theirs.
std::u16string TZuvoBancoSantander::DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero();
}

std::u16string TZuvoBancoSantander::NossoNumero12(const TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& nosso = ZuvoTitulo.NossoNumero();
  if (nosso.size() <= 12) return PadLeft(nosso, 12, u'0');
  if (std::all_of(nosso.begin(), nosso.end() - 12, [](char16_t c) { return c == u'0'; }))
    return nosso.substr(nosso.size() - 12);
  throw Exception(Format(u"Nosso Número \"%s\" inválido: o BANCO SANTANDER numera os títulos com 12 dígitos", {nosso}));
}

std::u16string TZuvoBancoSantander::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  const std::u16string nosso = OnlyNumber(MontarCampoNossoNumero(ZuvoTitulo));
  return u"9" + NumeroCodigoBarras(c.CodigoCedente(), 7, u"Código do cedente") + PadLeft(nosso, 13, u'0') + u"0" +
         NumeroCodigoBarras(c.Modalidade(), 3, u"Modalidade");
}

void TZuvoBancoSantander::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  TZuvoBancoClass::ValidarCarteira(ZuvoTitulo);
  // The bank's older numbers of its wallets: 4 is 102, 5 is 101, 6 is 201.
  const auto atual = [](int64_t n) -> int64_t { return n == 4 ? 102 : n == 5 ? 101 : n == 6 ? 201 : n; };
  const auto daLista = [](int64_t n) { return n == 101 || n == 102 || n == 201; };
  int64_t carteira = 0, modalidade = 0;
  if (!TryStrToInt64(Trim(ZuvoTitulo.Carteira()), carteira) ||
      !TryStrToInt64(Trim(Cedente().Modalidade()), modalidade))
    return;
  // The modality goes into the barcode as its digits ("6" is 006, no wallet).
  carteira = atual(carteira);
  if (daLista(carteira) && daLista(modalidade) && carteira != modalidade)
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" e modalidade do cedente (pModalidade) \"%s\" não conferem: o "
                           u"código de barras do %s leva a modalidade %d e o registro a carteira %d",
                           {ZuvoTitulo.Carteira(), Cedente().Modalidade(), fpNome, modalidade, carteira}));
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoSantander::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // The bank's older wallet numbers become the current ones, in the title itself.
  int64_t carteira;
  if (TryStrToInt64(ZuvoTitulo.Carteira(), carteira)) {
    if (carteira == 4) ZuvoTitulo.SetCarteira(u"102");
    else if (carteira == 5) ZuvoTitulo.SetCarteira(u"101");
    else if (carteira == 6) ZuvoTitulo.SetCarteira(u"201");
  }
  const std::u16string nosso = NossoNumero12(ZuvoTitulo);
  if (VersaoDF() == u"V1") return nosso;
  return nosso + u" " + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoSantander::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" + c.CodigoCedente();
}

// --- Record field rules -------------------------------------------------------------------------

TZuvoEspeciesDoc TZuvoBancoSantander::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

// santander-cnab400-2018 Nota 10 and santander-cnab240 Nota 18: only BCC (Boleto Cartão de Crédito)
// and BDP (Boleto de Proposta) are registered with a nominal value of zero.
bool TZuvoBancoSantander::AceitaValorZero(const TZuvoTitulo&, const TZuvoEspecieDoc& especie,
                                          TZuvoLayoutRemessa) const {
  return especie.sigla == u"BCC" || especie.sigla == u"BDP";
}

std::u16string TZuvoBancoSantander::Instrucoes(TZuvoTitulo& ZuvoTitulo, std::u16string& instrucao1,
                                               std::u16string& instrucao2) {
  TZuvoTitulo& t = ZuvoTitulo;
  instrucao1 = Trim(t.Instrucao1());
  instrucao2 = Trim(t.Instrucao2());
  // The protest the record asks: none where the host forbade it or the title's instruction withdraws
  // it, whatever the title carried when it was registered.
  const int protesto = DiasProtestoRemessa(t);
  if (!Familia240(*this)) {
    if (protesto == 0) return u"00";
    const int64_t dias = DiasInstrucao(protesto, u"Protesto");
    // The protest instruction "06" goes into the first free instruction.
    if (instrucao1 != u"06" && instrucao2 != u"06") {
      if (!instrucao1.empty())
        instrucao2 = u"06";
      else
        instrucao1 = u"06";
    }
    return IntToStrZero(dias, 2);
  }

  std::u16string dias = u"00";
  if (protesto > 0) {
    if (!MatchText(instrucao1, {u"0", u"1", u"2", u"3", u"9"}))
      instrucao1 = DefineTipoDiasProtesto(t);
    dias = IntToStrZero(DiasInstrucao(protesto, u"Protesto"), 2);
  } else {
    instrucao1 = u"0";
  }
  // Without the host's code, a write-off date asks for the write-off.
  if (instrucao2.empty())
    instrucao2 = DiasBaixaRemessa(t) > 0 ? u"1" : u"2";
  else if (!MatchText(instrucao2, {u"1", u"2", u"3"}))
    throw Exception(ZuvoStr(u"Código de Baixa/Devolução informado incorretamente!"));
  return dias;
}

std::u16string TZuvoBancoSantander::InstrucoesProtesto(TZuvoTitulo& ZuvoTitulo) {
  std::u16string instrucao1, instrucao2;
  const std::u16string dias = Instrucoes(ZuvoTitulo, instrucao1, instrucao2);
  return Familia240(*this) ? instrucao1 + dias + instrucao2 : dias;
}

std::u16string TZuvoBancoSantander::DefineCaracTitulo(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoCaracTitulo;
  switch (ZuvoTitulo.CaracTitulo()) {
    case tcCaucionada: return u"3";
    case tcDescontada: return u"4";
    case tcCaucionadaRapComReg: return u"6";
    case tcVinculada:
    case tcDireta:
    case tcSimplesRapComReg: return u"5";
    default: return u"1";
  }
}

std::u16string TZuvoBancoSantander::DefineTipoDiasProtesto(TZuvoTitulo& ZuvoTitulo) {
  switch (ZuvoTitulo.TipoDiasProtesto()) {
    case TZuvoTipoDiasIntrucao::diCorridos: return u"1";
    case TZuvoTipoDiasIntrucao::diUteis: return u"2";
    default: return u"0";
  }
}

std::u16string TZuvoBancoSantander::DefineTipoCarteira(TZuvoTitulo&) {
  return Cedente().TipoCarteira() == TZuvoTipoCarteira::tctRegistrada ? u"1" : u"2";
}

std::u16string TZuvoBancoSantander::DefineCarteira(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  const bool c101 = carteira == u"101" || carteira == u"005";
  if (c101 && Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite) return u"1";
  if (c101) return u"5";
  if (carteira == u"201" || carteira == u"006") return u"6";
  if (carteira == u"102" || carteira == u"004") return u"4";
  // The code is the first digit of a wallet of the layout's three: the first of a longer one would
  // name a wallet the host did not give.
  std::u16string_view significativa = carteira;
  while (!significativa.empty() && significativa.front() == u'0') significativa.remove_prefix(1);
  if (significativa.size() > static_cast<size_t>(fpTamanhoCarteira))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: tem mais de %d dígitos",
                           {carteira, fpNome, fpTamanhoCarteira}));
  return carteira.empty() ? u"0" : carteira.substr(0, 1);
}

std::u16string TZuvoBancoSantander::MontaInstrucoes1CNAB240(TZuvoTitulo& ZuvoTitulo) {
  const TStringList& m = ZuvoTitulo.Mensagem();
  return PadRight(LinhaMensagem(m, 0), 40) + PadRight(LinhaMensagem(m, 1), 40);
}

std::u16string TZuvoBancoSantander::MontaInstrucoes2CNAB240(TZuvoTitulo& ZuvoTitulo) {
  // Mensagem 5 to 7; the layout keeps Mensagem 8 and 9 blank ("Brancos").
  const TStringList& m = ZuvoTitulo.Mensagem();
  std::u16string texto;
  for (int i = 2; i < std::min(m.Count(), 5); ++i) texto += PadRight(m[i], 40);
  return PadRight(texto, 200);
}

// --- CNAB 240 remittance ------------------------------------------------------------------------

std::u16string TZuvoBancoSantander::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string& transmissao = c.CodigoTransmissao();
  const TDateTime hoje = Now();
  // The bank's number for the file: its letters would be no number the bank reads.
  SoDigitosNoRegistro(Trim(transmissao), u"Código de transmissão", 33, 47);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 16)
      .L(17, 17, DefineTipoInscricao())
      .Documento(18, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      // "N 015": the code zero-filled, as every number of the record.
      .N(33, 47, Trim(transmissao), u"Código de transmissão")
      .Brancos(48, 72)
      .A(73, 102, c.NomeCedente())
      .A(103, 132, fpNome)
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, hoje, u"ddmmyyyy")
      .Brancos(152, 157)
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do layout do arquivo")
      .Brancos(167, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Brancos(34, 53)
      .N(54, 68, Trim(transmissao), u"Código de transmissão")
      .Brancos(69, 73)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 143)
      .Brancos(144, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, hoje, u"ddmmyyyy")
      .Brancos(200, 240);

  return std::move(arquivo).Texto() + u"\r\n" + std::move(lote).Texto();
}

std::u16string TZuvoBancoSantander::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  // Segment R has one further discount: its 42-65 are "Reservado (uso Banco)".
  ExigeDescontosQueCabem(t, fpNome, 2);

  const std::u16string instrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string digitoConta = DigitoConta240(c);
  const std::u16string digito = CalcularDigitoVerificador(t);
  const std::u16string especie = DefineEspecieDoc(t);
  RecusaEncargosDaEspecie(t, especie, true, fpNome);
  RecusaDescontoDepoisDoVencimento(t, fpNome);
  // Nota 21: "1 = Valor por dia" and "2 = Taxa Mensal" run from the day after the due date, the
  // date nota 22 asks for ("Informar nesse campo a data do vencimento"); from a later day they are
  // "5" and "6" ("Tolerância ... cobrar juros a partir de") beside that day. Another kind goes as
  // the one it comes to exactly. A code of the host's own goes with the amount and date as given.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const bool comJuros = t.ValorMoraJuros() > Currency();
  const TDateTime inicioJuros = DataJurosRemessa(t);
  const bool tolerancia = comJuros && inicioJuros > IncDay(DateOf(t.Vencimento()), 1);
  const bool taxa = juros.unidade == UnidadeJuros::TaxaMensal;
  const std::u16string codigoJuros = !t.CodigoMora().empty() ? t.CodigoMora()
                                     : !comJuros             ? u"3"
                                     : tolerancia            ? (taxa ? u"6" : u"5")
                                                             : (taxa ? u"2" : u"1");
  const TDateTime dataJuros = !comJuros                                       ? 0
                              : !t.CodigoMora().empty() || tolerancia ? inicioJuros
                                                                              : DateOf(t.Vencimento());
  const int64_t valorJuros = !comJuros                ? 0
                             : t.CodigoMora().empty() ? juros.digitos
                                                      : t.ValorMoraJuros().CentsHalfEven();
  // Nota 23: the first discount in every kind it names; the second, "para os códigos 1 e 2".
  const DescontoRegistro desconto = DescontoRemessa(
      t, 1, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada, tdValorAntecipacaoDiaCorrido, tdValorAntecipacaoDiaUtil},
      2, fpNome);
  const DescontoRegistro desconto2 =
      DescontoRemessa(t, 2, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  const std::u16string protesto = InstrucoesProtesto(t);
  const int64_t diasBaixa = t.DataBaixa() > 0 ? DiasInstrucao(DaysBetween(t.DataBaixa(), t.Vencimento()), u"Baixa") : 0;
  const std::u16string cep = CEPSacado(s);

  // Segments are numbered across the whole batch; the count is kept only once the group is whole.
  int sequencia = fpQtdRegsLote;
  auto segmento = [&](const char16_t* letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero).L(4, 7, u"0001").L(8, 8, u"3").N(9, 13, ++sequencia).L(14, 14, letra).Brancos(15, 15)
        .L(16, 17, instrucao);
    return r;
  };

  TRegistro p = segmento(u"P");
  p.NAgenciaConta(18, 21, c.Agencia(), u"Agência")
      .NObrigatorio(22, 22, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(23, 31, c.Conta(), u"Conta")
      .L(32, 32, digitoConta)
      .NAgenciaConta(33, 41, c.Conta(), u"Conta")
      .L(42, 42, digitoConta)
      .Brancos(43, 44)
      .NDigitos(45, 57, t.NossoNumero() + digito, u"Nosso Número")
      .L(58, 58, DefineCaracTitulo(t))
      .L(59, 59, DefineTipoCarteira(t))
      .L(60, 60, DefineTipoDocumento())
      .Brancos(61, 62)
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 104, u"0000")
      .L(105, 105, u"0")
      .Brancos(106, 106)
      .L(107, 108, especie)
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, codigoJuros)
      .Data(119, 126, dataJuros, u"ddmmyyyy")
      .N(127, 141, valorJuros, u"Juros de mora")
      .N(142, 142, static_cast<int64_t>(desconto.tipo))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .A(196, 220, t.SeuNumero())
      .A(221, 224, protesto)
      .L(225, 225, u"0")
      .N(226, 227, diasBaixa)
      .L(228, 229, u"00")
      .Brancos(230, 240);
  std::u16string texto = std::move(p).Texto();
  // Any instruction other than an entry changes a title the bank already has: segment P alone, and
  // the segment Y53 of a change of the minimum or maximum value, each limit with its kind of value
  // (nota 49: "1" a percentage of five decimals, "2" an amount).
  if (instrucao != u"01") {
    if (AlteraLimiteDePagamento(instrucao)) {
      const Pagamentos pagamentos = PagamentosDoTitulo(t, fpNome);
      TRegistro y = segmento(u"Y");
      y.L(18, 19, u"53").L(20, 21, pagamentos.tipo).N(22, 23, pagamentos.quantidade,
                                                     u"Quantidade de pagamentos possíveis (QtdePagamentoParcial)");
      auto limite = [&y, this](int tipo, Currency valor, Currency percentual, std::u16string_view nome) {
        if (valor > Currency() && percentual > Currency())
          throw Exception(Format(u"O %s recebe o %s em valor ou em percentual, não os dois", {fpNome, nome}));
        if (percentual > Currency())
          y.L(tipo, tipo, u"1").Valor(tipo + 1, tipo + 15, percentual, 5, nome);
        else
          y.L(tipo, tipo, u"2").Valor(tipo + 1, tipo + 15, valor, nome);
      };
      limite(24, t.ValorMaxPagamento(), t.PercentualMaxPagamento(), u"limite máximo de pagamento");
      limite(40, t.ValorMinPagamento(), t.PercentualMinPagamento(), u"limite mínimo de pagamento");
      y.Brancos(56, 240);
      texto += u"\r\n" + std::move(y).Texto();
    }
    fpQtdRegsLote = sequencia;
    return texto;
  }

  TRegistro q = segmento(u"Q");
  q.L(18, 18, Copy(DefineTipoSacado(t), 2, 1))
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, Trim(s.NomeSacado()))
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, Trim(s.Bairro()))
      .N(129, 133, Copy(cep, 1, 5))
      .N(134, 136, Copy(cep, 6, 3))
      .A(137, 151, Trim(s.Cidade()))
      .A(152, 153, s.UF())
      .L(154, 154, DefineTipoSacadoAvalista(t))
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .L(213, 215, u"000")
      .L(216, 218, u"000")
      .L(219, 221, u"000")
      .Brancos(222, 240);
  texto += u"\r\n" + std::move(q).Texto();

  const bool multa = t.PercentualMulta() > 0;
  // Segment R carries the fine, the second discount and the messages: a title with any of them has it.
  if (multa || desconto2.tipo != tdNaoConcederDesconto || t.Mensagem().Count() > 0) {
    // Nota 33: "a incidência da multa, será após o dia informado": the day before the first day
    // charged, the due date for a fine without a date of its own or one on or before it.
    const TDateTime inicioMulta = PrimeiroDiaDaMulta(t);
    TRegistro r = segmento(u"R");
    r.N(18, 18, static_cast<int64_t>(desconto2.tipo))
        .Data(19, 26, desconto2.data, u"ddmmyyyy")
        .N(27, 41, desconto2.digitos, u"Desconto 2")
        .Brancos(42, 65)
        .L(66, 66, CodigoMultaFebraban(t))
        .Data(67, 74, inicioMulta > 0 ? IncDay(inicioMulta, -1) : 0, u"ddmmyyyy")
        .N(75, 89, MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome), u"Multa")
        .Brancos(90, 99)
        .L(100, 179, MontaInstrucoes1CNAB240(t))
        .Brancos(180, 240);
    texto += u"\r\n" + std::move(r).Texto();
  }

  const TZuvoBoletoChavePIX& pix = c.PIX();
  if (pix.TipoChave != TZuvoPIXTipoChave::tchNenhuma) {
    using enum TZuvoPIXTipoChave;
    const char16_t* tipoChave = pix.TipoChave == tchCPF        ? u"1"
                                : pix.TipoChave == tchCNPJ     ? u"2"
                                : pix.TipoChave == tchCelular  ? u"3"
                                : pix.TipoChave == tchEmail    ? u"4"
                                                               : u"5";
    TRegistro y = segmento(u"Y");
    y.L(18, 19, u"03")
        .Brancos(20, 80)
        .L(81, 81, tipoChave)
        .A(82, 158, Cabe(pix.Chave, 82, 158, u"Chave PIX"))
        .A(159, 193, Cabe(t.QrCode().txId(), 159, 193, u"Identificador (TXID) do PIX"))
        .Brancos(194, 240);
    texto += u"\r\n" + std::move(y).Texto();
  }

  TRegistro sg = segmento(u"S");
  sg.L(18, 18, u"2").L(19, 218, MontaInstrucoes2CNAB240(t)).Brancos(219, 240);
  texto += u"\r\n" + std::move(sg).Texto();

  fpQtdRegsLote = sequencia;
  return texto;
}

std::u16string TZuvoBancoSantander::GerarRegistroTrailler240(TStringList&) {
  // The batch ends here whatever happens: the next remittance must not inherit these counts.
  const int64_t segmentos = fpQtdRegsLote;
  fpQtdRegsLote = 0;
  fpQtdRegsCobranca = 0;
  fpVlrRegsCobranca = Currency();

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, segmentos + 2, u"Quantidade de registros do lote")
      .Brancos(24, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, segmentos + 4, u"Quantidade de registros do arquivo")
      .Brancos(30, 240);

  return std::move(lote).Texto() + u"\r\n" + std::move(arquivo).Texto();
}

// --- CNAB 400 remittance ------------------------------------------------------------------------

void TZuvoBancoSantander::GerarRegistroHeader400(int, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  // The running total of the document values belongs to this file alone.
  fpVlrRegsCobranca = Currency();

  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .N(27, 46, CodigoTransmissao400(c))
      .A(47, 76, c.NomeCedente())
      .N(77, 79, fpNumero)
      .A(80, 94, u"SANTANDER")
      .Data(95, 100, Date(), u"ddmmyy")
      .Zeros(101, 116)
      .Brancos(117, 391)
      .L(392, 394, u"000")
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoSantander::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 2);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const std::u16string transmissao = CodigoTransmissao400(c);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  // The bank's layout keeps 352-381 blank: it takes no guarantor in this file.
  RecusaSemCampos(t, fpNome, {.avalista = true, .negativacao = true, .instrucao3 = true});
  // 71-76 is the second discount's date and 206-218 its amount or the abatement's: the bank reads
  // no date of an abatement, and one field cannot carry both amounts.
  const bool segundoDesconto = t.ValorDesconto2() > Currency();
  if (segundoDesconto && t.ValorAbatimento() > Currency())
    RecusaEncargoSemCampo(fpNome, u"o abatimento junto do segundo desconto");
  if (t.DataAbatimento() > 0 && t.ValorAbatimento() > Currency()) RecusaEncargoSemCampo(fpNome, u"a data do abatimento");
  // The fine only as a percentage, with two decimals.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  // "Valor de mora a ser cobrado por dia de atraso" and discounts of an amount up to their dates:
  // a rate or a percentage goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto2 = DescontoRemessa(t, 2, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // 392-393 "Número de dias para protesto", which the manual never counts in business days.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, fpNome, u"protesto em dias corridos");

  const int64_t carteira = StrToInt64Def(DefineCarteira(t), 0);
  fpVlrRegsCobranca += t.ValorDocumento();
  const std::u16string digito = CalcularDigitoVerificador(t);
  const std::u16string instrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string especie = DefineEspecieDoc(t);
  RecusaEncargosDaEspecie(t, especie, false, fpNome);
  RecusaDescontoDepoisDoVencimento(t, fpNome);
  std::u16string instrucao1, instrucao2;
  std::u16string diasProtesto = Instrucoes(t, instrucao1, instrucao2);
  // An instruction after registration carries none of the title's instructions, so that they never
  // ask the bank for what its movement code does not ("00 = NÃO HÁ INSTRUÇÕES"); a protest asked by
  // its code keeps its days.
  const bool registro = instrucao == u"01";
  if (!registro && instrucao != u"09") {
    instrucao1 = u"00";
    instrucao2 = u"00";
    diasProtesto = u"00";
  }
  // A write-off 15 or 30 days after the due date is one of the bank's instructions ("02", "03"),
  // in a free one; the record has no other term.
  if (const int diasBaixa = registro ? DiasBaixaRemessa(t) : 0; diasBaixa > 0) {
    if (diasBaixa != 15 && diasBaixa != 30)
      throw Exception(Format(u"O %s não recebe a baixa em %d dias após o vencimento no arquivo de remessa: as "
                             u"instruções do banco baixam o título 15 (02) ou 30 (03) dias após o vencimento",
                             {fpNome, diasBaixa}));
    const std::u16string codigo = diasBaixa == 15 ? u"02" : u"03";
    auto livre = [](const std::u16string& i) { return i.find_first_not_of(u'0') == std::u16string::npos; };
    if (livre(instrucao1))
      instrucao1 = codigo;
    else if (livre(instrucao2))
      instrucao2 = codigo;
    else if (instrucao1 != codigo && instrucao2 != codigo)
      RecusaSemCampo(fpNome, u"a data de baixa com as duas instruções do título ocupadas");
  }
  const TDateTime desde2000 = EncodeDate(2000, 1, 1);
  const std::u16string cep = CEPSacado(s);

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pJuridica ? u"02" : u"01")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(18, 37, PadRight(transmissao, 20, u'0'))
      .A(38, 62, t.SeuNumero())
      .NDigitos(63, 69, t.NossoNumero(), u"Nosso Número")
      .L(70, 70, digito)
      .Data(71, 76, !segundoDesconto ? 0 : t.DataDesconto2() >= desde2000 ? t.DataDesconto2() : t.Vencimento(), u"ddmmyy")
      .Brancos(77, 77)
      .L(78, 78, t.PercentualMulta() > 0 ? u"4" : u"0")
      .N(79, 82, multa, u"Multa")
      .L(83, 84, u"00")
      .Zeros(85, 97)
      .Brancos(98, 101)
      // Nota 4: "será cobrada a partir da data informada", which "deverá ser maior que a data do
      // vencimento".
      .Data(102, 107, PrimeiroDiaDaMulta(t), u"ddmmyy")
      .N(108, 108, carteira, u"Carteira")
      .L(109, 110, instrucao)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"033");
  // Only wallet 5 names the collecting agency.
  if (carteira == 5)
    r.NObrigatorio(143, 146, c.Agencia(), u"Agência").NObrigatorio(147, 147, c.AgenciaDigito(), u"Dígito da agência");
  else
    r.Zeros(143, 147);
  r.Direita(148, 149, especie)
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, instrucao1, u"Instrução 1")
      .NCodigo(159, 160, instrucao2, u"Instrução 2")
      .N(161, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, DataDescontoOuVencimento(t) >= desde2000 ? DataDescontoOuVencimento(t) : 0, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF");
  if (segundoDesconto)
    r.N(206, 218, desconto2.digitos, u"Segundo desconto");
  else
    r.Valor(206, 218, t.ValorAbatimento(), u"Abatimento");
  r.L(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .A(327, 334, cep)
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .Brancos(352, 381)
      .L(382, 383, u" I")
      .L(384, 384, std::u16string(1, UltimoCaractere(c.Conta())))
      .NObrigatorio(385, 385, c.ContaDigito(), u"Dígito da conta")
      .Brancos(386, 391)
      .L(392, 393, diasProtesto)
      .Brancos(394, 394)
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  // The record 8 of a change of the minimum or maximum value: one kind of value, an amount or a
  // percentage (nota 18), for both.
  if (AlteraLimiteDePagamento(instrucao)) {
    const Pagamentos pagamentos = PagamentosDoTitulo(t, fpNome);
    const bool valores = t.ValorMinPagamento() > Currency() || t.ValorMaxPagamento() > Currency();
    const bool percentuais = t.PercentualMinPagamento() > Currency() || t.PercentualMaxPagamento() > Currency();
    if (valores && percentuais)
      throw Exception(Format(u"O %s recebe os limites de pagamento em valor ou em percentual, não os dois: o registro 8 "
                             u"tem um só tipo de valor (nota 18)",
                             {fpNome}));
    TRegistro r8(400);
    r8.L(1, 1, u"8")
        .L(2, 3, pagamentos.tipo)
        .N(4, 5, pagamentos.quantidade, u"Quantidade de pagamentos possíveis (QtdePagamentoParcial)")
        .L(6, 6, percentuais ? u"1" : u"2")
        .Valor(7, 19, t.ValorMaxPagamento(), u"Valor máximo (ValorMaxPagamento)")
        .Valor(20, 24, t.PercentualMaxPagamento(), 2, u"Percentual máximo (PercentualMaxPagamento)")
        .Valor(25, 37, t.ValorMinPagamento(), u"Valor mínimo (ValorMinPagamento)")
        .Valor(38, 42, t.PercentualMinPagamento(), 2, u"Percentual mínimo (PercentualMinPagamento)")
        .Brancos(43, 394)
        // The manual calls 395-400 "Brancos" under a picture 9(006): the sequence every record ends
        // in, which the trailer counts.
        .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
    aRemessa.Add(std::move(r8).Texto());
  }

  // One message record for every line of the title's message.
  for (const std::u16string& linha : t.Mensagem()) {
    TRegistro m(400);
    m.L(1, 1, u"2")
        .Brancos(2, 17)
        .N(18, 37, transmissao)
        .Brancos(38, 47)
        .L(48, 49, u"01")
        .A(50, 99, linha)
        // The record's second and third messages are not used: their sub-sequences, numeric, zeros.
        .Zeros(100, 101)
        .Brancos(102, 151)
        .Zeros(152, 153)
        .Brancos(154, 382)
        .L(383, 383, u"I")
        .L(384, 384, std::u16string(1, UltimoCaractere(c.Conta())))
        .NObrigatorio(385, 385, c.ContaDigito(), u"Dígito da conta")
        .Brancos(386, 394)
        .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
    aRemessa.Add(UpperCase(std::move(m).Texto()));
  }
}

void TZuvoBancoSantander::GerarRegistroTrailler400(TStringList& ARemessa) {
  const int64_t ultimo = ARemessa.Count() > 0 ? LerInteiro(ARemessa[ARemessa.Count() - 1], 395, 400) : 0;
  const Currency total = fpVlrRegsCobranca;
  fpVlrRegsCobranca = Currency();

  TRegistro r(400);
  r.L(1, 1, u"9")
      .N(2, 7, ultimo + 1, u"Quantidade de registros")
      .Valor(8, 20, total, u"Valor total dos títulos")
      .Zeros(21, 394)
      .N(395, 400, int64_t{ARemessa.Count()} + 1, u"Sequência do registro");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// --- Return reading -----------------------------------------------------------------------------

std::u16string TZuvoBancoSantander::DefineNossoNumeroRetorno(const std::u16string& Retorno) {
  fpTamanhoMaximoNossoNum = ZuvoBoleto().LerNossoNumeroCompleto() ? 13 : 12;
  return LerCampoTamanho(Retorno, DefinePosicaoNossoNumeroRetorno(), fpTamanhoMaximoNossoNum);
}

int TZuvoBancoSantander::DefinePosicaoNossoNumeroRetorno() { return Familia240(*this) ? 41 : 63; }

void TZuvoBancoSantander::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& h = ARetorno[0];
  if (LerInteiro(h, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do banco\r\n" + fpNome));

  const bool fisica = LerCampo(h, 17, 17) == u"1";
  const std::u16string documento = fisica ? LerCampo(h, 22, 32) : LerCampo(h, 19, 32);
  const std::u16string agencia = LerCampo(h, 33, 36);
  const std::u16string conta = PadLeft(OnlyNumber(LerCampo(h, 38, 46)), fpTamanhoConta, u'0');
  ValidarDadosRetorno(agencia, conta, documento, false);

  // Changed on a copy and replaced whole: a document that fails its check leaves the beneficiary
  // as it was. The person kind comes first, since it tells whether the document is a CPF or a CNPJ.
  TZuvoCedente cedente = Cedente();
  cedente.SetTipoInscricao(fisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  cedente.SetNomeCedente(LerCampo(h, 73, 102));
  cedente.SetCodigoCedente(LerCampo(h, 53, 61));
  DefineCNPJCPFCedenteRetorno(cedente, documento);
  cedente.SetAgencia(agencia);
  cedente.SetAgenciaDigito(LerCampo(h, 37, 37));
  cedente.SetConta(conta);
  cedente.SetContaDigito(LerCampo(h, 47, 47));
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  boleto.SetDataArquivo(LerData(h, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 158, 163, 0)));

  // A segment T opens a title, the U and Y segments after it complete it; segments before the
  // first T have no title to fill. Headers and trailers of batch and file are told by their
  // record type, wherever they stand.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const Tamanho12 volta(*this);
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      titulo = &boleto.CriarTituloNaLista();
      LerSegmentoT(*titulo, linha);
    } else if (titulo != nullptr && segmento == u"U") {
      LerSegmentoU(*titulo, linha);
    } else if (titulo != nullptr && segmento == u"Y") {
      LerSegmentoY(*titulo, linha);
    }
  }
}

void TZuvoBancoSantander::LerSegmentoT(TZuvoTitulo& Titulo, const std::u16string& Linha) {
  Titulo.SetNossoNumero(DefineNossoNumeroRetorno(Linha));
  Titulo.SetNumeroDocumento(LerCampo(Linha, 55, 69));
  Titulo.SetSeuNumero(LerCampo(Linha, 101, 125));
  Titulo.SetCarteira(LerCampo(Linha, 54, 54));
  Titulo.SetVencimento(LerData(Linha, 70, 77, u"ddmmyyyy"));
  Titulo.SetValorDocumento(LerValor(Linha, 78, 92));
  Titulo.SetValorDespesaCobranca(LerValor(Linha, 194, 208));

  TZuvoSacado& s = Titulo.Sacado();
  if (LerCampo(Linha, 128, 128) == u"1") {
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetCNPJCPF(Trim(LerCampo(Linha, 133, 143)));
  } else {
    s.SetPessoa(TZuvoPessoa::pJuridica);
    s.SetCNPJCPF(Trim(LerCampo(Linha, 129, 143)));
  }
  s.SetNomeSacado(Trim(LerCampo(Linha, 144, 183)));

  DoVerOcorrencia(Titulo, Linha);
}

void TZuvoBancoSantander::DoVerOcorrencia(TZuvoTitulo& Titulo, const std::u16string& Linha) {
  // Every code goes through the bank's table, so an event the table does not know keeps its own
  // code instead of passing for the title's registration.
  const std::u16string codigo = LerCampo(Linha, 16, 17);
  DefineOcorrenciaRetorno(Titulo, codigo);
  // Rejections (nota 41-A), settlements, write-offs and the CIP's operational write-offs (41-C)
  // carry up to five reasons.
  if (!MatchText(codigo, {u"03", u"06", u"09", u"17", u"26", u"30", u"93", u"94"})) return;
  const TZuvoTipoOcorrencia tipo = Titulo.OcorrenciaOriginal().Tipo();
  for (int ini = 209; ini <= 217; ini += 2) {
    const std::u16string motivo = LerCampo(Linha, ini, ini + 1);
    const std::u16string aparado = Trim(motivo);
    int64_t numero = 0;
    const bool numerico = TryStrToInt64(aparado, numero);
    // Blanks and zeros are no reason; one of letters (B2, Z5) is the bank's, and is kept.
    if (aparado.empty() || (numerico && numero <= 0)) continue;
    Titulo.MotivoRejeicaoComando().Add(motivo);
    Titulo.DescricaoMotivoRejeicaoComando().Add(numerico ? CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(numero))
                                                         : CodMotivoRejeicaoToDescricaoTexto(tipo, aparado));
  }
}

void TZuvoBancoSantander::LerSegmentoU(TZuvoTitulo& Titulo, const std::u16string& Linha) {
  Titulo.SetValorMoraJuros(LerValor(Linha, 18, 32));
  Titulo.SetValorDesconto(LerValor(Linha, 33, 47));
  Titulo.SetValorAbatimento(LerValor(Linha, 48, 62));
  Titulo.SetValorIOF(LerValor(Linha, 63, 77));
  Titulo.SetValorPago(LerValor(Linha, 78, 92));
  // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
  Titulo.SetValorRecebido(LerValor(Linha, 78, 92));
  Titulo.SetValorOutrasDespesas(LerValor(Linha, 108, 122));
  Titulo.SetValorOutrosCreditos(LerValor(Linha, 123, 137));
  Titulo.SetDataOcorrencia(LerData(Linha, 138, 145, u"ddmmyyyy"));
  Titulo.SetDataCredito(LerData(Linha, 146, 153, u"ddmmyyyy"));
}

void TZuvoBancoSantander::LerSegmentoY(TZuvoTitulo& Titulo, const std::u16string& Linha) {
  if (LerCampo(Linha, 18, 19) != u"03") return;
  const std::u16string url = Trim(LerCampo(Linha, 82, 158));
  const std::u16string txId = Trim(LerCampo(Linha, 159, 193));
  // A PIX segment without its data, or with data the BR Code refuses, leaves the title without
  // PIX data: the payments in the rest of the file still have to be read.
  if (url.empty() || txId.empty()) return;
  try {
    Titulo.QrCode().PIXQRCodeDinamico(url, txId, Titulo);
  } catch (const EZuvoException&) {
  }
}

void TZuvoBancoSantander::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& h = ARetorno[0];
  const int64_t banco = LerInteiro(h, 77, 79, -1);
  if (banco != fpNumero && banco != 353)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const TDateTime data = LerData(h, 95, 100, u"ddmmyy", 0);
  boleto.SetDataCreditoLanc(data);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 392, 394, 0)));

  // The beneficiary's agency, account and document travel in the details; the first one tells
  // them. A file without details (header and trailer alone) leaves the beneficiary as it was.
  std::optional<std::u16string> detalhe;
  for (int i = 1; i < ARetorno.Count() && !detalhe; ++i)
    if (std::u16string l = ARetorno[i]; LerCampo(l, 1, 1) == u"1") detalhe = std::move(l);
  if (detalhe) {
    const std::u16string& d = *detalhe;
    const bool fisica = LerInteiro(d, 2, 3, 0) == 1;
    const std::u16string documento = fisica ? LerCampo(d, 7, 17) : LerCampo(d, 4, 17);
    const std::u16string agencia = Trim(LerCampo(d, 18, 21));
    const std::u16string conta = PadLeft(OnlyNumber(Trim(LerCampo(d, 22, 29)) + LerCampo(d, 384, 384)), 11, u'0');
    ValidarDadosRetorno(agencia, conta, documento, false);

    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(fisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    cedente.SetNomeCedente(Trim(LerCampo(h, 47, 76)));
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    DefineAgenciaSemDigitoRetorno(cedente, agencia);
    cedente.SetConta(conta);
    cedente.SetContaDigito(LerCampo(d, 385, 385));
    cedente.SetCodigoCedente(LerCampo(h, 109, 117));
    // Put in place only for a host that asked for the file's beneficiary; the checks above
    // hold either way.
    if (boleto.LeCedenteRetorno()) Cedente() = cedente;
  }
  boleto.SetDataArquivo(data);

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) == u"1") LerDetalhe400(boleto.CriarTituloNaLista(), linha);
  }
}

void TZuvoBancoSantander::LerDetalhe400(TZuvoTitulo& Titulo, const std::u16string& Linha) {
  TZuvoTitulo& t = Titulo;
  t.SetSeuNumero(LerCampo(Linha, 38, 62));
  t.SetNossoNumero(LerCampo(Linha, 63, 69));
  t.SetCarteira(LerCampo(Linha, 108, 108));
  DefineOcorrenciaRetorno(t, LerCampo(Linha, 109, 110));
  t.SetDataOcorrencia(LerData(Linha, 111, 116, u"ddmmyy"));
  t.SetNumeroDocumento(LerCampo(Linha, 117, 126));

  // Reasons follow only when these columns hold a number above 0: text there tells of none, and the
  // payment is still read.
  // The errors are told under the code of the field they were found in, which one of them needs.
  if (const int64_t campo = LerInteiro(Linha, 135, 136, 0); campo > 0) {
    for (int ini = 137; ini <= 143; ini += 3) {
      const std::u16string motivo = LerCampo(Linha, ini, ini + 2);
      // A blank reason, or one past the end of a short line, is no reason.
      if (Trim(motivo).empty()) continue;
      t.MotivoRejeicaoComando().Add(motivo);
      t.DescricaoMotivoRejeicaoComando().Add(
          santander::Erro400(static_cast<int>(campo), static_cast<int>(LerInteiro(motivo, 1, 3, 0))));
    }
  }

  t.SetVencimento(LerData(Linha, 147, 152, u"ddmmyy"));
  t.SetValorDocumento(LerValor(Linha, 153, 165));
  t.SetEspecieDoc(CodEspecieDocToTipo(LerCampo(Linha, 174, 175)));
  t.SetValorDespesaCobranca(LerValor(Linha, 176, 188));
  t.SetValorOutrasDespesas(LerValor(Linha, 189, 201));
  // Interest and fine arrive apart; the title holds them together.
  t.SetValorMoraJuros(LerValor(Linha, 202, 214) + LerValor(Linha, 267, 279));
  t.SetValorIOF(LerValor(Linha, 215, 227));
  t.SetValorAbatimento(LerValor(Linha, 228, 240));
  t.SetValorDesconto(LerValor(Linha, 241, 253));
  t.SetValorRecebido(LerValor(Linha, 254, 266));
  t.SetValorOutrosCreditos(LerValor(Linha, 280, 292));
  t.SetAceite(LerCampo(Linha, 294, 294) == u"N" ? TZuvoAceiteTitulo::atNao : TZuvoAceiteTitulo::atSim);
  if (LerInteiro(Linha, 296, 301) != 0) t.SetDataCredito(LerData(Linha, 296, 301, u"ddmmyy"));
  t.Sacado().SetNomeSacado(LerCampo(Linha, 302, 337));
}

std::u16string TZuvoBancoSantander::CodEspecieDocToTipo(const std::u16string& CodEspecie) {
  const char16_t* especie = Texto(kEspeciesRetorno400, StrToIntDef(CodEspecie, 0));
  return especie ? especie : u"";
}

// --- Code tables --------------------------------------------------------------------------------

namespace santander {

TZuvoTipoOcorrencia TipoDoCodigo(bool c240, int codigo) { return kOcorrencias.Tipo(c240, codigo); }

std::u16string CodigoDoTipo(bool c240, TZuvoTipoOcorrencia tipo) { return kOcorrencias.Codigo(c240, tipo); }

std::u16string DescricaoDoCodigo(bool c240, int codigo) { return ZuvoStr(kOcorrencias.Descricao(c240, codigo)); }

std::u16string Motivo(bool c240, TZuvoTipoOcorrencia tipo, int codigo) {
  if (!c240) return Erro400(0, codigo);
  const auto texto = [codigo](std::span<const CodigoTexto> tabela) {
    const char16_t* t = Texto(tabela, codigo);
    return t ? ZuvoStr(t) : std::u16string();
  };
  switch (tipo) {
    case toRetornoComandoRecusado:
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoDadosRejeitados: return texto(kMotivosRecusa240);
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro: return texto(kMotivosLiquidacao240);
    // Paid after the write-off: how it was paid, or how it had been written off.
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
      if (std::u16string t = texto(kMotivosLiquidacao240); !t.empty()) return t;
      return texto(kMotivosBaixa240);
    case toRetornoBaixaAutomatica: return texto(kMotivosBaixa240);
    case toRetornoOutrasOcorrencias:
      if (const char16_t* t = Texto(kMotivosBaixaOperacional240, codigo)) return ZuvoStr(t);
      break;
    default: break;
  }
  return IntToStrZero(codigo, 2) + ZuvoStr(u" - Outros Motivos");
}

std::u16string MotivoSigla(bool c240, TZuvoTipoOcorrencia tipo, std::u16string_view codigo) {
  if (!c240 || (tipo != toRetornoComandoRecusado && tipo != toRetornoRegistroRecusado &&
                tipo != toRetornoInstrucaoRejeitada && tipo != toRetornoAlteracaoDadosRejeitados))
    return {};
  for (const SiglaTexto& s : kMotivosRecusaSigla240)
    if (codigo == s.codigo) return ZuvoStr(s.texto);
  return {};
}

std::u16string Erro400(int campo, int codigo) {
  const ErroDoCampo* achado = nullptr;
  for (const ErroDoCampo& e : kMotivos400) {
    if (e.codigo != codigo) continue;
    if (e.campo == campo) {
      achado = &e;
      break;
    }
    if (!achado) achado = &e;
  }
  return achado ? ZuvoStr(achado->texto) : IntToStrZero(codigo, 3) + ZuvoStr(u" - Outros Motivos");
}

}  // namespace santander

TZuvoTipoOcorrencia TZuvoBancoSantander::CodOcorrenciaToTipo(int CodOcorrencia) {
  return santander::TipoDoCodigo(Familia240(*this), CodOcorrencia);
}

std::u16string TZuvoBancoSantander::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return santander::CodigoDoTipo(Familia240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoSantander::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return DescricaoDoCodigo(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoBancoSantander::DescricaoDoCodigo(int codigo) {
  return santander::DescricaoDoCodigo(Familia240(*this), codigo);
}

std::u16string TZuvoBancoSantander::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return santander::Motivo(Familia240(*this), TipoOcorrencia, CodMotivo);
}

std::u16string TZuvoBancoSantander::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                     const std::u16string& CodMotivo) {
  return santander::MotivoSigla(Familia240(*this), TipoOcorrencia, CodMotivo);
}

std::u16string_view TZuvoBancoSantander::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == c240 ? u"221 a 223 do segmento P" : u"157 a 160 e 392 a 393";
}

TZuvoInstrucoesRemessa TZuvoBancoSantander::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == c240) return kInstrucoes240;
  return kInstrucoes400;
}

}  // namespace tavro
