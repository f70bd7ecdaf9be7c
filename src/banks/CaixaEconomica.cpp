#include "banks/CaixaEconomica.h"

#include <span>
#include <string_view>
#include <utility>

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

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Return occurrence codes --------------------------------------------------------------------

constexpr CodigoTipo kRetorno240[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {35, toRetornoConfirmacaoInclusaoBancoSacado},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado},
    {37, toRetornoConfirmacaoExclusaoBancoSacado},
    {38, toRetornoEmissaoBloquetoBancoSacado},
    {39, toRetornoManutencaoSacadoRejeitada},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada},
    {41, toRetornoManutencaoBancoSacadoRejeitada},
    {44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, toRetornoRecebimentoInstrucaoAlterarDados},
    {46, toRetornoLiquidadoOnLine},
    {47, toRetornoEstornoLiquidacaoOnLine},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo},
};

constexpr CodigoTexto kDescricao240[] = {
    {1, u"01-Solicitação de Impressão de Títulos Confirmada"},
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixa"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    // The bank's manual lists 17 among the settlement and write-off codes (with 06 and 09) without a
    // text of its own: the text is FEBRABAN's.
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23-Remessa a Cartório"},
    {24, u"24-Retirada de Cartório"},
    {25, u"25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {35, u"35-Confirmação de Inclusão Banco de Pagador"},
    {36, u"36-Confirmação de Alteração Banco de Pagador"},
    {37, u"37-Confirmação de Exclusão Banco de Pagador"},
    {38, u"38-Emissão de Boletos de Banco de Pagador"},
    {39, u"39-Manutenção de Pagador Rejeitada"},
    {40, u"40-Entrada de Título via Banco de Pagador Rejeitada"},
    {41, u"41-Manutenção de Banco de Pagador Rejeitada"},
    {44, u"44-Estorno de Baixa / Liquidação"},
    {45, u"45-Alteração de Dados"},
    {46, u"46-Liquidação On-line"},
    {47, u"47-Estorno de Liquidação On-line"},
    {51, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, u"52-Título DDA Não Reconhecido pelo Pagador"},
    {53, u"53-Título DDA Recusado pela CIP"},
    {61, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, u"62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

constexpr CodigoTipo kRetorno400[] = {
    {1, toRetornoRegistroConfirmado},
    {2, toRetornoBaixaManualConfirmada},
    {3, toRetornoAbatimentoConcedido},
    {4, toRetornoAbatimentoCancelado},
    {5, toRetornoVencimentoAlterado},
    {6, toRetornoAlteracaoUsoCedente},
    {7, toRetornoPrazoProtestoAlterado},
    {8, toRetornoPrazoDevolucaoAlterado},
    {9, toRetornoDadosAlterados},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada},
    {20, toRetornoTituloEmSer},
    {21, toRetornoLiquidado},
    {22, toRetornoLiquidadoEmCartorio},
    {23, toRetornoBaixadoPorDevolucao},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoEncaminhadoACartorio},
    {27, toRetornoProtestoSustado},
    {28, toRetornoEstornoProtesto},
    {29, toRetornoProtestoOuSustacaoEstornado},
    {30, toRetornoRecebimentoInstrucaoAlterarDados},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {32, toRetornoOutrasTarifasAlteracao},
    {33, toRetornoEstornoBaixaLiquidacao},
    {34, toRetornoDebitoTarifas},
    {35, toRetornoLiquidadoOnLine},
    {36, toRetornoEstornoLiquidacaoOnLine},
    {37, toRetornoTransferenciaCarteira},
    {38, toRetornoBaixaTransferenciaParaDesconto},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {99, toRetornoRegistroRecusado},
};

constexpr CodigoTexto kDescricao400[] = {
    {1, u"01-Entrada Confirmada"},
    {2, u"02-Baixa Manual Confirmada"},
    {3, u"03-Abatimento Concedido"},
    {4, u"04-Abatimento Cancelado"},
    {5, u"05-Vencimento Alterado"},
    {6, u"06-Uso da Empresa Alterado"},
    {7, u"07-Prazo de Protesto Alterado"},
    {8, u"08-Prazo de Devolução Alterado"},
    {9, u"09-Alteração Confirmada"},
    {10, u"10-Alteração com Reemissão de Boleto Confirmada"},
    {11, u"11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, u"12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, u"20-Em Ser"},
    {21, u"21-Liquidação"},
    {22, u"22-Liquidação em Cartório"},
    {23, u"23-Baixa por Devolução"},
    {25, u"25-Baixa por Protesto"},
    {26, u"26-Título Enviado para Cartório"},
    {27, u"27-Sustação de Protesto"},
    {28, u"28-Estorno de Protesto"},
    {29, u"29-Estorno de Sustação de Protesto"},
    {30, u"30-Alteração de Título"},
    {31, u"31-Tarifa sobre Título Vencido"},
    {32, u"32-Outras Tarifas de Alteração"},
    {33, u"33-Estorno de Baixa / Liquidação"},
    {34, u"34-Tarifas Diversas"},
    {35, u"35-Liquidação On-line"},
    {36, u"36-Estorno de Liquidação On-line"},
    {37, u"37-Transferência para a Cobrança Simples"},
    {38, u"38-Transferência para a Cobrança Descontada"},
    {51, u"51-Reconhecido pelo Pagador DDA"},
    {52, u"52-Não Reconhecido pelo Pagador DDA"},
    {53, u"53-Recusado no DDA"},
    {99, u"99-Rejeição do Título"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// --- Instructions after registration -----------------------------------------------------------

// C004 as the CNAB 240 manual keeps it. 10 and 11 also under the kinds earlier versions wrote; 31
// "Alteração de Outros Dados", whose fields include "Dados do Pagador", also under the change of
// the payer's name and address and of the payer's data (37 is "Alteração no Banco de Pagadores",
// the bank's own register of payers, not the title's payer); 47 also under the change of the
// title's value; 48 under the changes of the minimum, alone or with the maximum, which segment Y-53
// carries (a maximum alone has no "tipo de pagamento" of C093). Left out: 33, whose segments Y-50
// carry the beneficiaries of a split of the credit, which no field of the component holds; 36 to 38,
// the register of payers, with a segment Q of their own; 40 "Serviços", which no kind names.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaAlterarJurosMora, u"12"},
    {toRemessaDispensarJuros, u"13"},
    {toRemessaAlterarMulta, u"14"},
    {toRemessaDispensarMulta, u"15"},
    {toRemessaAlterarDesconto, u"16"},
    {toRemessaNaoConcederDesconto, u"17"},
    {toRemessaAlterarValorAbatimento, u"18"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarNomeEnderecoSacado, u"31"},
    {toRemessaAlterarDadosPagador, u"31"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, u"34"},
    {toRemessaAlteracaoValorNominal, u"47"},
    {toRemessaAlterarValorTitulo, u"47"},
    {toRemessaAlterarValorMinimoMaximo, u"48"},
    {toRemessaAlterarValorMinimo, u"48"},
};

// NE017, the CNAB 400 detail's own numbering, whole.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"03"},
    {toRemessaCancelarAbatimento, u"04"},
    {toRemessaAlterarVencimento, u"05"},
    {toRemessaAlterarUsoEmpresa, u"06"},
    {toRemessaAlterarPrazoProtesto, u"07"},
    {toRemessaAlterarPrazoDevolucao, u"08"},
    {toRemessaAlterarOutrosDados, u"09"},
    {toRemessaAlterarDadosEmissaoBloqueto, u"10"},
    {toRemessaAlterarProtestoDevolucao, u"11"},
    {toRemessaAlterarDevolucaoProtesto, u"12"},
};

// --- Settlement channels and motives --------------------------------------------------------------

// Settlement channel of a CNAB 240 segment T; the same channels describe the motives of a
// write-off or settlement, with the code in front.
constexpr CodigoTexto kLiquidacao240[] = {
    {2, u"Casa Lotérica"},
    {3, u"Agências CAIXA"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Internet Banking"},
    {7, u"Correspondente Bancário"},
    {8, u"Em Cartório"},
    {9, u"Comandada Banco"},
    {10, u"Comandada Cliente via Arquivo"},
    {11, u"Comandada Cliente On-line"},
    {12, u"Decurso Prazo - Cliente"},
    {13, u"Decurso Prazo - Banco"},
    {14, u"Protestado"},
};

// Reasons of an entry confirmed or rejected, of an instruction or a change of data rejected (C047,
// A), in numbers ...
constexpr CodigoTexto kRejeicao240[] = {
    {1, u"01-Código do Banco Inválido"},
    {2, u"02-Código do Registro Inválido"},
    {3, u"03-Código do Segmento Inválido"},
    {4, u"04-Código do Movimento não Permitido p/ Carteira"},
    {5, u"05-Código do Movimento Inválido"},
    {6, u"06-Tipo Número Inscrição Beneficiário Inválido"},
    {7, u"07-Agencia/Conta/DV Inválidos"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira Inválida"},
    {11, u"11-Data de Geração Inválida"},
    {12, u"12-Tipo de Documento Inválido"},
    {13, u"13-Identif. Da Emissão do Boleto Inválida"},
    {14, u"14-Identif. Da Distribuição do Boleto Inválida"},
    {15, u"15-Características Cobrança Incompatíveis"},
    {16, u"16-Data de Vencimento Inválida"},
    {17, u"17-Data de Vencimento Anterior à Data de Emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {19, u"19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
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
    {35, u"35-Valor Abatimento a Conceder Não Confere"},
    {36, u"36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido Cancelamento/Sustação p/ Títulos sem Instrução Protesto"},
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
    {53, u"53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"54-Sacador/Avalista Não Informado"},
    {55, u"55-Nosso número no Banco Correspondente Não Informado"},
    {56, u"56-Código do Banco Correspondente Não Informado"},
    {57, u"57-Código da Multa Inválido"},
    {58, u"58-Data da Multa Inválida"},
    {59, u"59-Valor/Percentual da Multa Inválido"},
    {60, u"60-Movimento para Título Não Cadastrado"},
    {61, u"61-Alteração da Agência Cobradora/DV Inválida"},
    {62, u"62-Tipo de Impressão Inválido"},
    {63, u"63-Entrada para Título já Cadastrado"},
    {64, u"64-Entrada Inválida para Cobrança Caucionada"},
    {65, u"65-CEP do Pagador não encontrado"},
    {66, u"66-Agencia Cobradora não encontrada"},
    {67, u"67-Agencia Beneficiário não encontrada"},
    {68, u"68-Movimentação inválida para título"},
    {69, u"69-Alteração de dados inválida"},
    {70, u"70-Apelido do cliente não cadastrado"},
    {71, u"71-Erro na composição do arquivo"},
    {72, u"72-Lote de serviço inválido"},
    {73, u"73-Código do Beneficiário inválido"},
    {74, u"74-Beneficiário não pertencente a Cobrança Eletrônica"},
    {75, u"75-Nome da Empresa inválido"},
    {76, u"76-Nome do Banco inválido"},
    {77, u"77-Código da Remessa inválido"},
    {78, u"78-Data/Hora Geração do arquivo inválida"},
    {79, u"79-Número Sequencial do arquivo inválido"},
    {80, u"80-Versão do Lay out do arquivo inválido"},
    {81, u"81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {82, u"82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {83, u"83-Tp Número Inscrição Empresa inválido"},
    {84, u"84-Tipo de Operação inválido"},
    {85, u"85-Tipo de serviço inválido"},
    {86, u"86-Forma de lançamento inválido"},
    {87, u"87-Número da remessa inválido"},
    {88, u"88-Número da remessa menor/igual remessa anterior"},
    {89, u"89-Lote de serviço divergente"},
    {90, u"90-Número sequencial do registro inválido"},
    {91, u"91-Erro seq de segmento do registro detalhe"},
    {92, u"92-Cod movto divergente entre grupo de segm"},
    {93, u"93-Qtde registros no lote inválido"},
    {94, u"94-Qtde registros no lote divergente"},
    {95, u"95-Qtde lotes no arquivo inválido"},
    {96, u"96-Qtde lotes no arquivo divergente"},
    {97, u"97-Qtde registros no arquivo inválido"},
    {98, u"98-Qtde registros no arquivo divergente"},
    {99, u"99-Código de DDD inválido"},
};

// ... and in letters, which the bank gives beside them.
struct SiglaTexto {
  const char16_t* sigla;
  const char16_t* texto;
};

constexpr SiglaTexto kRejeicaoSigla240[] = {
    {u"AA", u"AA-Cód Desconto Preenchido, Obrig Data e Valor/Perc"},
    {u"AB", u"AB-Cod Desconto Obrigatório p/ Cód Mov = 7"},
    {u"AC", u"AC-Forma de Cadastramento Inválida"},
    {u"AD", u"AD-Data de Desconto deve estar em Ordem Crescente"},
    {u"AE", u"AE-Data de Desconto é Posterior a Data de Vencimento"},
    {u"AF", u"AF-Título não está com situação “Em Aberto”"},
    {u"AG", u"AG-Título já está Vencido / Vencendo"},
    {u"AH", u"AH-Não existe desconto a ser cancelado"},
    {u"AI", u"AI-Data solicitada p/ Prot/Dev é anterior à data atual"},
    {u"AJ", u"AJ-Código do Pagador Inválido"},
    {u"AK", u"AK-Número da Parcela Invalida ou Fora de Sequencia"},
    {u"AL", u"AL-Estorno de Envio Não Permitido"},
    {u"AM", u"AM-Nosso Numero Fora de Sequencia"},
    {u"A4", u"A4-Pagador DDA"},
    {u"B2", u"B2-Valor Nominal do Título Conflitante"},
    {u"CA", u"CA-Autorização de pagamento parcial inválida"},
    {u"CB", u"CB-Identificação do tipo de pagamento inválida"},
    {u"CC", u"CC-Quantidade de pagamentos possíveis inválida"},
    {u"CD", u"CD-Tipo de valor máximo inválido"},
    {u"CE", u"CE-Valor/percentual máximo inválido"},
    {u"CF", u"CF-Tipo de valor mínimo inválido"},
    {u"CG", u"CG-Valor/percentual mínimo inválido"},
    {u"CH", u"CH-Segmento Y53 não informado"},
    {u"CI", u"CI-Alteração do valor/percentual mínimo/máximo inválida para o tipo de pagamento do título"},
    {u"CJ", u"CJ-Valor/percentual mínimo/máximo igual ao cadastrado"},
    {u"CK", u"CK-Título autorizado para pagamentos parciais não pode ser desautorizado"},
    {u"CL", u"CL-Quantidade de pagamentos possíveis menor que a quantidade de pagamentos realizados"},
    {u"VA", u"VA-Arq.Ret.Inexis. P/ Redisp. Nesta Dt/Nro"},
    {u"VB", u"VB-Registro Duplicado"},
    {u"VC", u"VC-Beneficiário deve ser padrão CNAB240"},
    {u"VD", u"VD-Ident. Banco Pagador Inválida"},
    {u"VE", u"VE-Num Docto Cobr Inválido"},
    {u"VF", u"VF-Vlr/Perc a ser concedido inválido"},
    {u"VG", u"VG-Data de Inscrição Inválida"},
    {u"VH", u"VH-Data Movto Inválida"},
    {u"VI", u"VI-Data Inicial Inválida"},
    {u"VJ", u"VJ-Data Final Inválida"},
    {u"VK", u"VK-Banco de Pagador já cadastrado"},
    {u"VL", u"VL-Beneficiário não cadastrado"},
    {u"VM", u"VM-Número de Lote Duplicado"},
    {u"VN", u"VN-Forma de Emissão de Boleto Inválida"},
    {u"VO", u"VO-Forma Entrega Boleto Inválida p/ Emissão via Banco"},
    {u"VP", u"VP-Forma Entrega Boleto Invalida p/ Emissão via Beneficiário"},
    {u"VQ", u"VQ-Opção para Endosso Inválida"},
    {u"VR", u"VR-Tipo de Juros ao Mês Inválido"},
    {u"VS", u"VS-Percentual de Juros ao Mês Inválido"},
    {u"VT", u"VT-Percentual / Valor de Desconto Inválido"},
    {u"VU", u"VU-Prazo de Desconto Inválido"},
    {u"VV", u"VV-Preencher Somente Percentual ou Valor"},
    {u"VW", u"VW-Prazo de Multa Invalido"},
    {u"VX", u"VX-Perc. Desconto tem que estar em ordem decrescente"},
    {u"VY", u"VY-Valor Desconto tem que estar em ordem decrescente"},
    {u"VZ", u"VZ-Dias/Data desconto tem que estar em ordem decrescente"},
    {u"WA", u"WA-Vlr Contr p/ aquisição de Bens Inválid"},
    {u"WB", u"WB-Vlr Contr p/ Fundo de Reserva Inválid"},
    {u"WC", u"WC-Vlr Rend. Aplicações Financ Inválido"},
    {u"WD", u"WD-Valor Multa/Juros Monetários Inválido"},
    {u"WE", u"WE-Valor Prêmios de Seguro Inválido"},
    {u"WF", u"WF-Valor Custas Judiciais Inválido"},
    {u"WG", u"WG-Valor Reembolso de Despesas Inválido"},
    {u"WH", u"WH-Valor Outros Inválido"},
    {u"WI", u"WI-Valor de Aquisição de Bens Inválido"},
    {u"WJ", u"WJ-Valor Devolvido ao Consorciado Inválido"},
    {u"WK", u"WK-Vlr Desp. Registro de Contrato Inválido"},
    {u"WL", u"WL-Valor de Rendimentos Pagos Inválido"},
    {u"WM", u"WM-Data de Descrição Inválida"},
    {u"WN", u"WN-Valor do Seguro Inválido"},
    {u"WO", u"WO-Data de Vencimento Inválida"},
    {u"WP", u"WP-Data de Nascimento Inválida"},
    {u"WQ", u"WQ-CPF/CNPJ do Aluno Inválido"},
    {u"WR", u"WR-Data de Avaliação Inválida"},
    {u"WS", u"WS-CPF/CNPJ do Locatário Inválido"},
    {u"WT", u"WT-Literal da Remessa Inválida"},
    {u"WU", u"WU-Tipo de Registro Inválido"},
    {u"WV", u"WV-Modelo Inválido"},
    {u"WW", u"WW-Código do Banco de Pagadores Inválido"},
    {u"WX", u"WX-Banco de Pagadores não Cadastrado"},
    {u"WY", u"WY-Qtde dias para Protesto tem que estar entre 2 e 90"},
    {u"WZ", u"WZ-Não existem Pagadores para este Banco"},
    {u"XA", u"XA-Preço Unitário do Produto Inválido"},
    {u"XB", u"XB-Preço Total do Produto Inválido"},
    {u"XC", u"XC-Valor Atual do Bem Inválido"},
    {u"XD", u"XD-Quantidade de Bens Entregues Inválido"},
    {u"XE", u"XE-Quantidade de Bens Distribuídos Inválido"},
    {u"XF", u"XF-Quantidade de Bens não Distribuídos Inválido"},
    {u"XG", u"XG-Número da Próxima Assembleia Inválido"},
    {u"XH", u"XH-Horário da Próxima Assembleia Inválido"},
    {u"XI", u"XI-Data da Próxima Assembleia Inválida"},
    {u"XJ", u"XJ-Número de Ativos Inválido"},
    {u"XK", u"XK-Número de Desistentes Excluídos Inválido"},
    {u"XL", u"XL-Número de Quitados Inválido"},
    {u"XM", u"XM-Número de Contemplados Inválido"},
    {u"XN", u"XN-Número de não Contemplados Inválido"},
    {u"XO", u"XO-Data da Última Assembleia Inválida"},
    {u"XP", u"XP-Quantidade de Prestações Inválida"},
    {u"XQ", u"XQ-Data de Vencimento da Parcela Inválida"},
    {u"XR", u"XR-Valor da Amortização Inválida"},
    {u"XS", u"XS-Código do Personalizado Inválido"},
    {u"XT", u"XT-Valor da Contribuição Inválida"},
    {u"XU", u"XU-Percentual da Contribuição Inválido"},
    {u"XV", u"XV-Valor do Fundo de Reserva Inválido"},
    {u"XW", u"XW-Número Parcela Inválido ou Fora de Sequência"},
    {u"XX", u"XX-Percentual Fundo de Reserva Inválido"},
    {u"XY", u"XY-Prz Desc/Multa Preenchido, Obrigat.Perc. ou Valor"},
    {u"XZ", u"XZ-Valor Taxa de Administração Inválida"},
    {u"YA", u"YA-Data de Juros Inválida ou Não Informada"},
    {u"YB", u"YB-Data Desconto Inválida ou Não Informada"},
    {u"YC", u"YC-E-mail Inválido"},
    {u"YD", u"YD-Código de Ocorrência Inválido"},
    {u"YE", u"YE-Pagador já Cadastrado (Banco de Pagadores)"},
    {u"YF", u"YF-Pagador não Cadastrado (Banco de Pagadores)"},
    {u"YG", u"YG-Remessa Sem Registro Tipo 9"},
    {u"YH", u"YH-Identificação da Solicitação Inválida"},
    {u"YI", u"YI-Quantidade Boletos Solicitada Inválida"},
    {u"YJ", u"YJ-Trailer do Arquivo não Encontrado"},
    {u"YK", u"YK-Tipo Inscrição do Responsável Inválido"},
    {u"YL", u"YL-Número Inscrição do Responsável Inválido"},
    {u"YM", u"YM-Ajuste de Vencimento Inválido"},
    {u"YN", u"YN-Ajuste de Emissão Inválido"},
    {u"YO", u"YO-Código de Modelo Inválido"},
    {u"YP", u"YP-Vía de Entrega Inválido"},
    {u"YQ", u"YQ-Espécie Banco de Pagador Inválido"},
    {u"YR", u"YR-Aceite Banco de Pagador Inválido"},
    {u"YS", u"YS-Pagador já Cadastrado"},
    {u"YT", u"YT-Pagador não Cadastrado"},
    {u"YU", u"YU-Número do Telefone Inválido"},
    {u"YV", u"YV-CNPJ do Condomínio Inválido"},
    {u"YW", u"YW-Indicador de Registro de Título Inválido"},
    {u"YX", u"YX-Valor da Nota Inválido"},
    {u"YY", u"YY-Qtde de dias para Devolução tem que estar entre 1 e 999"},
    {u"YZ", u"YZ-Quantidade de Produtos Inválida"},
    {u"ZA", u"ZA-Perc. Taxa de Administração Inválido"},
    {u"ZB", u"ZB-Valor do Seguro Inválido"},
    {u"ZC", u"ZC-Percentual do Seguro Inválido"},
    {u"ZD", u"ZD-Valor da Diferença da Parcela Inválido"},
    {u"ZE", u"ZE-Perc. Da Diferença da Parcela Inválido"},
    {u"ZF", u"ZF-Valor Reajuste do Saldo de Caixa Inválido"},
    {u"ZG", u"ZG-Perc. Reajuste do Saldo de Caixa Inválido"},
    {u"ZH", u"ZH-Valor Total a Pagar Inválido"},
    {u"ZI", u"ZI-Percentual ao Total a Pagar Inválido"},
    {u"ZJ", u"ZJ-Valor de Outros Acréscimos Inválido"},
    {u"ZK", u"ZK-Perc. De Outros Acréscimos Inválido"},
    {u"ZL", u"ZL-Valor de Outras Deduções Inválido"},
    {u"ZM", u"ZM-Perc. De Outras Deduções Inválido"},
    {u"ZN", u"ZN-Valor da Contribuição Inválida"},
    {u"ZO", u"ZO-Percentual da Contribuição Inválida"},
    {u"ZP", u"ZP-Valor de Juros/Multa Inválido"},
    {u"ZQ", u"ZQ-Percentual de Juros/Multa Inválido"},
    {u"ZR", u"ZR-Valor Cobrado Inválido"},
    {u"ZS", u"ZS-Percentual Cobrado Inválido"},
    {u"ZT", u"ZT-Valor Disponibilizado em Caixa Inválido"},
    {u"ZU", u"ZU-Valor Depósito Bancário Inválido"},
    {u"ZV", u"ZV-Valor Aplicações Financeiras Inválido"},
    {u"ZW", u"ZW-Data/Valor Preenchidos, Obrigatório Código Desconto"},
    {u"ZX", u"ZX-Valor Cheques em Cobrança Inválido"},
    {u"ZY", u"ZY-Desconto c/ valor Fixo, Obrigatório Valor do Título"},
    {u"ZZ", u"ZZ-Código Movimento Inválido p/ Segmento Y8"},
};

constexpr CodigoTexto kTarifas240[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
    {12, u"12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Banco de Sacados"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, u"18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {19, u"19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
    {20, u"20-Emissão de Bloqueto Padrão CAIXA"},
    {21, u"21-Emissão de Bloqueto/Carnê"},
    {31, u"31-Emissão de Aviso de Vencido"},
    {42, u"42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {45, u"45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

constexpr CodigoTexto kLiquidacao400[] = {
    {2, u"02-Unidade Lotérica"},
    {3, u"03-Agências CAIXA"},
    {4, u"04-Compensação Eletrônica"},
    {6, u"06-Internet Banking"},
    {7, u"07-Correspondente CAIXAqui"},
    {8, u"08-Em Cartório"},
    {9, u"09-Comandada Banco"},
    {10, u"10-Comandada Cliente via Arquivo"},
    {11, u"11-Comandada Cliente On-line"},
};

// Reasons of a rejection (99) in CNAB 400 files, texts without the code: NE038 of the manual of
// 2020, which reads them at 80-82, with the codes of its former list (the pre-critique's, in the
// manual of 2016) that it no longer gives, 22, 24, 25, 41, 56 to 59 and 71, in their words: a file
// may still carry them. Its NE032 gives other words to some of these codes for the same columns.
constexpr CodigoTexto kRejeicao400[] = {
    {1, u"Remessa sem registro tipo 0"},
    {2, u"Identificação inválida da Empresa na CAIXA"},
    {3, u"Número Inválido da Remessa"},
    {4, u"Beneficiário não pertence a Cobrança Eletrônica"},
    {5, u"Código da Remessa Inválido"},
    {6, u"Literal da Remessa Inválido"},
    {7, u"Código de Serviço Inválido"},
    {8, u"Literal de Serviço Inválido"},
    {9, u"Código do Banco Inválido"},
    {10, u"Nome do Banco Inválido"},
    {11, u"Data de gravação Inválida"},
    {12, u"Número de Remessa já Processada"},
    {13, u"Tipo de registro esperado Inválido"},
    {14, u"Tipo de Ocorrência Inválido"},
    {15, u"Literal Remessa Inválida para fase de Testes"},
    {16, u"Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1"},
    {17, u"Identificação na CAIXA inválida (Nosso Número)"},
    {18, u"Código da Carteira inválido"},
    {19, u"Número seqüencial do Registro Inválido"},
    {20, u"Tipo de Inscrição da empresa Inválido"},
    {21, u"Número de Inscrição da empresa Inválido"},
    {22, u"Literal REM.TST válida somente para a fase de Testes"},
    {23, u"Taxa de Comissão de Permanência Inválida"},
    {24, u"Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {25, u"Dígito do Nosso Número não confere"},
    {26, u"Data de vencimento inválida"},
    {27, u"Valor do título inválido"},
    {28, u"Espécie de título Inválida"},
    {29, u"Código de Aceite Inválido"},
    {30, u"Data de emissão do título inválida"},
    {31, u"Instrução de Cobrança 1 Inválida"},
    {32, u"Instrução de Cobrança 2 Inválida"},
    {33, u"Instrução de Cobrança 3 Inválida"},
    {34, u"Valor de Juros Inválido"},
    {35, u"Data do Desconto Inválida"},
    {36, u"Valor do Desconto Inválido"},
    {37, u"Valor do IOF Inválido"},
    {38, u"Valor do Abatimento Inválido"},
    {39, u"Tipo de Inscrição do Pagador Inválido"},
    {40, u"Número de Inscrição do Pagador Inválido"},
    {41, u"Número de Inscrição do Pagador obrigatório"},
    {42, u"Nome do Pagador obrigatório"},
    {43, u"Endereço do Pagador obrigatório"},
    {44, u"CEP do Pagador Inválido"},
    {45, u"Cidade do Pagador obrigatório"},
    {46, u"Estado do Pagador obrigatório"},
    {47, u"Data da multa inválida"},
    {48, u"Valor da multa inválido"},
    {49, u"Prazo de protesto/devolução inválido"},
    {50, u"Prazo do protesto inválido"},
    {51, u"Prazo de devolução inválido"},
    {52, u"Moeda inválida"},
    {53, u"“USO DA EMPRESA” obrigatório"},
    {54, u"Remessa sem registro tipo 9"},
    {55, u"Solicitacao nao permitida para titulo incluido somente para protesto"},
    {56, u"Identificacao inválida da empresa na CAIXA"},
    {57, u"Identificacao inválida da empresa na CAIXA"},
    {58, u"Identificacao inválida da empresa na CAIXA"},
    {59, u"Identificacao inválida da empresa na CAIXA"},
    {60, u"Identificação da emissão do boleto inválida"},
    {61, u"Tipo de entrega inválido"},
    {62, u"Modalidade do título inválida"},
    {63, u"Forma de entrega de bloq.inválida para emis. banco"},
    {64, u"Forma de entrega de bloq.inválida para emis.beneficiário"},
    {65, u"Forma de emissao de boleto inválida"},
    {66, u"E-mail inválido"},
    {67, u"Número do DDD do celular do sacado inválido"},
    {68, u"Número do celular do sacado inválido"},
    {69, u"Tipo de mensagem de envio SMS inválido"},
    {70, u"Envio de sms do beneficiário inválido"},
    {71, u"Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
    {72, u"Movimento sem título correspondente"},
    {73, u"Movimento inválido para título descontado"},
    {74, u"Movimento inválido para título enviado"},
    {75, u"Movimento inválido para título baixado"},
    {76, u"Movimento inválido para título em garantia de crédito"},
    {77, u"Processo de protesto em andamento"},
    {78, u"Processo de devolução em andamento"},
    {79, u"Título com endereço do pagador inconsistente"},
    {80, u"Valor do abatimento maior que o valor total de rateio"},
    {81, u"Bairro do pagador obrigatório"},
    {83, u"Número do Documento de Cobrança (Seu Número) inválido"},
    {84, u"Identificação do tipo de pagamento inválida"},
    {85, u"Quantidade de pagamentos possíveis inválida"},
    {86, u"Tipo de valor máximo inválido"},
    {87, u"Valor máximo inválido"},
    {88, u"Percentual máximo inválido"},
    {89, u"Tipo de valor mínimo inválido"},
    {90, u"Valor mínimo inválido"},
    {91, u"Percentual mínimo inválido"},
    {92, u"Tipos de valor máximo e mínimo divergentes"},
    {93, u"Título autorizado para pagamentos parciais não pode ser alterado"},
    {94, u"Quantidade de pagamentos possíveis menor que a quantidade de pagamentos realizados"},
    {95, u"Autorização de pagamento parcial inválida"},
};

constexpr CodigoTexto kTarifaInstrucao400[] = {
    {1, u"01-Entrada de Título"},
    {2, u"02-Pedido de Baixa"},
    {3, u"03-Concessão de Abatimento"},
    {4, u"04-Cancelamento de Abatimento"},
    {5, u"05-Alteração de Vencimento"},
    {6, u"06-Alteração do uso da Empresa"},
    {7, u"07-Alteração do Prazo de Protesto"},
    {8, u"08-Alteração do Prazo de Devolução"},
    {9, u"09-Alteração de outros dados"},
    {10, u"10-Alt de dados c/ emissão / emissão de bloqueto"},
    {11, u"11-Alteração da opção de Protesto para Devolução"},
    {12, u"12-Alteração da opção de Devolução para Protesto"},
};

// --- Record field rules ---------------------------------------------------------------------------

constexpr std::u16string_view kMensagemCarteira = u"Carteira Inválida. Utilize \"RG\" ou \"SR\"";

bool CarteiraRegistrada(const TZuvoTitulo& t) {
  if (t.Carteira() == u"RG") return true;
  if (t.Carteira() == u"SR") return false;
  throw Exception(ZuvoStr(std::u16string(kMensagemCarteira)));
}

std::u16string Outros(int codigo) { return IntToStrZero(codigo, 2) + ZuvoStr(u" - Outros Motivos"); }

std::u16string TextoOuVazio(const char16_t* texto) { return texto ? ZuvoStr(texto) : std::u16string(); }

// The beneficiary's person kind, in the width of the family's field.
std::u16string TipoInscricao(const TZuvoCedente& c, int largura) {
  const TZuvoPessoa p = c.TipoInscricao();
  if (p != TZuvoPessoa::pFisica && p != TZuvoPessoa::pJuridica)
    throw Exception(
        ZuvoStr(u"Tipo de inscrição do cedente sem código no leiaute da Caixa: informe pFisica ou pJuridica"));
  return PadLeft(p == TZuvoPessoa::pFisica ? u"1" : u"2", largura, u'0');
}

// The agency's check digit, which the Caixa gives with the agency: one character, never blank,
// since a "0" in its place would be another digit the bank checks.
std::u16string DigitoAgencia(const TZuvoCedente& c) {
  const std::u16string& d = c.AgenciaDigito();
  if (Trim(d).empty()) throw Exception(ZuvoStr(u"Dígito da agência do cedente (pAgenciaDigito) não informado"));
  if (d.size() > 1)
    throw Exception(Format(u"Dígito da agência (pAgenciaDigito) \"%s\" inválido: deve ter um caractere", {d}));
  return d.empty() ? u"0" : d;
}

// The four-digit agency of the CNAB 400 records and the printed field. Only zeros in front may
// go: a fifth significant digit would name another agency, and so would zeros for a blank one or
// the digits of one with letters or punctuation.
std::u16string Agencia4(const TZuvoCedente& c) {
  std::u16string d = Trim(c.Agencia());
  if (d.empty()) throw Exception(ZuvoStr(u"Agência do cedente (pAgencia) não informada"));
  if (!StrIsNumber(d))
    throw Exception(Format(u"Agência (pAgencia) \"%s\" inválida para a Caixa: deve ter só dígitos", {c.Agencia()}));
  d.erase(0, std::min(d.find_first_not_of(u'0'), d.size()));
  if (d.size() > 4)
    throw Exception(Format(u"Agência (pAgencia) \"%s\" inválida para a Caixa: deve ter até 4 dígitos", {c.Agencia()}));
  return PadLeft(d, 4, u'0');
}

// Postal codes go as their digits; one with letters is refused rather than reduced to its
// digits, which would name another place.
const std::u16string& SemLetras(const std::u16string& texto, const char16_t* campo) {
  for (char16_t ch : texto)
    if ((ch >= u'A' && ch <= u'Z') || (ch >= u'a' && ch <= u'z'))
      throw Exception(Format(u"%s \"%s\" inválido: não pode conter letras", {campo, texto}));
  return texto;
}

// Who issues and distributes the boleto. The CNAB 400 layout knows only the first two.
std::u16string CodigoEmissao(TZuvoResponEmissao r, bool cnab400) {
  using enum TZuvoResponEmissao;
  switch (r) {
    case tbCliEmite: return u"20";
    case tbBancoEmite: return u"11";
    case tbBancoReemite: if (!cnab400) return u"41"; break;
    case tbBancoNaoReemite: if (!cnab400) return u"50"; break;
    default: break;
  }
  throw Exception(Format(u"Responsável pela emissão \"%s\" sem código no CNAB %s da Caixa",
                         {EnumName(r), cnab400 ? u"400" : u"240"}));
}


// NE022 whole.
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"},  {u"NP", u"02"},  {u"DS", u"03"},  {u"CH", u"04"},  {u"NS", u"05"},  {u"LC", u"06"},
    {u"DMI", u"07"}, {u"NCC", u"08"}, {u"OU", u"09"},  {u"NCI", u"10"}, {u"NCR", u"11"}, {u"DSI", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"DR", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
    {u"CPR", u"25"}, {u"NCE", u"26"}, {u"EC", u"30"},  {u"CC", u"31"},  {u"BP", u"32"},
};

// C015 whole: FEBRABAN's 01 to 25, then 31, 32 and 99.
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
    {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
    {u"CPR", u"25"}, {u"CC", u"31"},  {u"BP", u"32"},  {u"OU", u"99"},
};

const std::u16string& Linha(const TStringList& l, int i) {
  static const std::u16string kVazia;
  return i < l.Count() ? l[i] : kVazia;
}

std::u16string Linha(const TLinhasRetorno& l, int i) { return i < l.Count() ? l[i] : std::u16string(); }


// A return date of the pattern ddmmyy taken from three two-digit parts; "00/00/00" is no date.
bool LerDataPartes(const std::u16string& linha, int dia, int mes, int ano, TDateTime& data, bool tolerante = false) {
  const std::u16string texto =
      LerCampo(linha, dia, dia + 1) + u"/" + LerCampo(linha, mes, mes + 1) + u"/" + LerCampo(linha, ano, ano + 1);
  if (texto == u"00/00/00") return false;
  // Read from the line itself, so that a damaged date names the columns it stands in, not those
  // of the text put together above. The parts are day, month and year side by side, the year's
  // two digits ending a four-digit year where the month is followed by one.
  const std::u16string_view formato = ano == mes + 4 ? u"ddmmyyyy" : u"ddmmyy";
  data = tolerante ? LerData(linha, dia, ano + 1, formato, 0) : LerData(linha, dia, ano + 1, formato);
  return true;
}

// Keeps the last `n` characters.
std::u16string Ultimos(const std::u16string& texto, size_t n) {
  return texto.size() > n ? texto.substr(texto.size() - n) : texto;
}

}  // namespace

namespace caixa {

int DiasProtesto(const TZuvoTitulo& t, std::u16string_view banco) {
  const int dias = DiasProtestoRemessa(t);
  const bool uteis = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis;
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), dias, uteis ? dias >= 2 && dias <= 5 : dias >= 6 && dias <= 90,
                   banco, u"protesto do 2º ao 5º dia útil, ou de 6 a 90 dias corridos");
  return dias;
}

int DiasProtestoSemBaixa(const TZuvoTitulo& t, std::u16string_view banco) {
  const int dias = DiasProtesto(t, banco);
  if (dias > 0 && DiasBaixaRemessa(t) > 0)
    throw Exception(Format(u"O %s não recebe a baixa em %d dias junto do protesto: com os dois, o banco acata só o "
                           u"protesto (C026)",
                           {std::u16string(banco), DiasBaixaRemessa(t)}));
  return dias;
}

}  // namespace caixa

TZuvoEspeciesDoc TZuvoCaixaEconomica::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

// caixa-cnab400-novos NE022: "Espécies 31 e 32: Permitem o registro com Valor Nominal do Título igual
// a 0,00". The CNAB 240 manual (caixa-sigcb-cnab240 G070, C015) says nothing of a value of zero.
bool TZuvoCaixaEconomica::AceitaValorZero(const TZuvoTitulo&, const TZuvoEspecieDoc& especie,
                                          TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 || especie.codigo == u"31" || especie.codigo == u"32";
}

TZuvoInstrucoesRemessa TZuvoCaixaEconomica::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

namespace {

constexpr std::u16string_view kProtesto = u"a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)";

// An instruction whose record would send the bank without `oQue`, which the manual has it read.
[[noreturn]] void SemODado(TZuvoTipoOcorrencia tipo, std::u16string_view banco, std::u16string_view oQue,
                           std::u16string_view campo) {
  throw Exception(Format(u"A instrução %s leva ao %s %s, e o título não o tem: informe %s",
                         {EnumName(tipo), std::u16string(banco), std::u16string(oQue), std::u16string(campo)}));
}

// What segment Y-53 asks of the change of the limits of a payment (C093 to C097): how the title
// may be paid, in how many payments, and its minimum (and maximum), both amounts or both
// percentages of the title.
struct LimitesDePagamento {
  std::u16string tipo;       // C093
  int quantidade = 1;        // C094
  std::u16string tipoValor;  // C095: "1" a percentage, "2" an amount
  Currency minimo, maximo;
  int casas = 2;  // of an amount; a percentage has 5
};

LimitesDePagamento LimitesDoTitulo(const TZuvoTitulo& t, std::u16string_view banco) {
  using enum TTipo_Pagamento;
  const auto recusa = [banco](const std::u16string& porque) {
    throw Exception(Format(u"A alteração do valor mínimo e máximo de pagamento (segmento Y-53) do %s: %s",
                           {std::u16string(banco), porque}));
  };
  // Each limit is an amount or a percentage: one given both ways names two limits.
  const auto limite = [&](Currency valor, Currency percentual, const char16_t* nomes) {
    if (valor > Currency() && percentual > Currency())
      recusa(Format(u"%s: informe o limite em valor ou em percentual", {std::u16string(nomes)}));
    return valor > Currency() ? std::pair{valor, false} : std::pair{percentual, percentual > Currency()};
  };
  const auto [minimo, minimoPercentual] =
      limite(t.ValorMinPagamento(), t.PercentualMinPagamento(),
             u"o título tem o mínimo em valor (ValorMinPagamento) e em percentual (PercentualMinPagamento)");
  const auto [maximo, maximoPercentual] =
      limite(t.ValorMaxPagamento(), t.PercentualMaxPagamento(),
             u"o título tem o máximo em valor (ValorMaxPagamento) e em percentual (PercentualMaxPagamento)");
  if (!(minimo > Currency()))
    recusa(u"o título não tem o valor mínimo: informe o valor (ValorMinPagamento) ou o percentual mínimo de pagamento "
           u"(PercentualMinPagamento)");
  if (maximo > Currency() && minimoPercentual != maximoPercentual)
    recusa(u"o mínimo e o máximo vão no mesmo tipo de valor (C095), e o título tem um em valor e o outro em percentual");
  if (maximo > Currency() && maximo < minimo) recusa(u"o valor mínimo de pagamento é maior que o máximo");
  // C093: a range ("02"), or a minimum alone ("04"), as the limits the title carries say; a kind of
  // payment the host set otherwise contradicts them.
  const TTipo_Pagamento tipo = maximo > Currency() ? tpAceita_Valores_entre_Minimo_Maximo : tpSomente_Valor_Minimo;
  if (t.TipoPagamento() != tpAceita_Qualquer_Valor && t.TipoPagamento() != tipo)
    recusa(Format(u"o tipo de pagamento (TipoPagamento) %s contradiz os limites do título, que pedem %s",
                  {EnumName(t.TipoPagamento()), EnumName(tipo)}));
  LimitesDePagamento l;
  l.tipo = tipo == tpAceita_Valores_entre_Minimo_Maximo ? u"02" : u"04";
  // C094, "de 01 a 99": a title for which the host allows no partial payments is paid once.
  l.quantidade = t.QtdePagamentoParcial() > 0 ? t.QtdePagamentoParcial() : 1;
  l.tipoValor = minimoPercentual ? u"1" : u"2";
  l.casas = minimoPercentual ? 5 : 2;
  l.minimo = minimo;
  l.maximo = maximo;
  return l;
}

}  // namespace

void TZuvoCaixaEconomica::ValidarDadosInstrucao(const TZuvoTitulo& t, TZuvoLayoutRemessa familia) const {
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  // The bank finds the title of an instruction by its nosso número, which zeros do not name.
  if (!NomeiaNossoNumero(t))
    SemODado(tipo, fpNome, u"o nosso número do título", u"o nosso número (pNossoNumero)");
  if (familia == TZuvoLayoutRemessa::c240) {
    if (CodigoInstrucaoRemessa(tipo, familia) == u"48") LimitesDoTitulo(t, fpNome);
    return;
  }
  // NE017's observations: 04 reads the abatement to cancel, 06 the "Uso da Empresa"; the term of
  // 07 to 12 is the protest's or the return's as "Instrução 1" says (NE024).
  switch (tipo) {
    case toRemessaCancelarAbatimento:
      if (!(t.ValorAbatimento() > Currency())) SemODado(tipo, fpNome, u"o valor do abatimento", u"o abatimento (pValorAbatimento)");
      break;
    case toRemessaAlterarUsoEmpresa:
      if (Trim(t.SeuNumero()).empty()) SemODado(tipo, fpNome, u"o uso da empresa", u"o seu número (SeuNumero)");
      break;
    case toRemessaAlterarDevolucaoProtesto:
      if (DiasProtestoRemessa(t) == 0) SemODado(tipo, fpNome, u"os dias de protesto", kProtesto);
      break;
    default:
      break;
  }
}

std::u16string_view TZuvoCaixaEconomica::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223" : u"157 a 158 e 392 a 393";
}

TZuvoCaixaEconomica::TZuvoCaixaEconomica(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"Caixa Economica Federal";
  fpNumero = 104;
  fpTamanhoAgencia = 5;
  fpTamanhoMaximoNossoNum = 15;
  fpTamanhoCarteira = 2;
  fpCarteiras = {u"RG", u"SR"};
  fpLayoutVersaoArquivo = 50;
  fpLayoutVersaoLote = 30;
  fpCodigosMoraAceitos = u"123";
  // One entry of three lines: the print layouts show it as one block.
  fpOrientacoesBanco->Add(
      u"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      u"Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      u"Ouvidoria: 0800 725 7474 - www.caixa.gov.br");
}

std::u16string TZuvoCaixaEconomica::GetLocalPagamento() {
  return ZuvoStr(u"Preferencialmente nas Casas Lotéricas até o valor limite");
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoCaixaEconomica::DigitoModulo11(const std::u16string& Documento) {
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorInicial(9);
  fpModulo->SetMultiplicadorFinal(2);
  fpModulo->SetDocumento(Documento);
  fpModulo->Calcular();
  const int resto = fpModulo->ModuloFinal();
  return resto == 10 ? u"0" : IntToStr(resto);
}

namespace {
constexpr int kVersaoArquivoInicial = 50, kVersaoLoteInicial = 30;
}  // namespace

bool TZuvoCaixaEconomica::CodigoCedente7() const {
  return fpLayoutVersaoArquivo == 7 || (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) ||
         CodigoCedente7PeloCodigo();
}

// The bank has issued 7-digit codes (from 1100000) since 2020, and no export sets the layout
// versions: without this a new contract could issue nothing. A host that set the versions
// itself keeps what it chose.
bool TZuvoCaixaEconomica::CodigoCedente7PeloCodigo() const {
  if (fpLayoutVersaoArquivo != kVersaoArquivoInicial || fpLayoutVersaoLote != kVersaoLoteInicial) return false;
  const std::u16string& codigo = Cedente().CodigoCedente();
  if (!StrIsNumber(codigo)) return false;
  return codigo.size() - std::min(codigo.find_first_not_of(u'0'), codigo.size()) == 7;
}

int TZuvoCaixaEconomica::VersaoArquivo() const { return CodigoCedente7PeloCodigo() ? 107 : fpLayoutVersaoArquivo; }

int TZuvoCaixaEconomica::VersaoLote() const { return CodigoCedente7PeloCodigo() ? 67 : fpLayoutVersaoLote; }

std::u16string TZuvoCaixaEconomica::RetornaModalidade(TZuvoTitulo& ZuvoTitulo) {
  const bool registrada = CarteiraRegistrada(ZuvoTitulo);
  const bool cedenteEmite = ZuvoTitulo.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente;
  return std::u16string(registrada ? u"1" : u"2") + (cedenteEmite ? u"4" : u"1");
}

int TZuvoCaixaEconomica::RetornaCodCarteira(const std::u16string& Carteira, TZuvoTitulo& ZuvoTitulo) {
  if (Carteira != u"RG" && Carteira != u"SR") throw Exception(ZuvoStr(std::u16string(kMensagemCarteira)));
  const int emissor = ZuvoTitulo.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente ? 4 : 1;
  return (Carteira == u"RG" ? 10 : 20) + emissor;
}

std::u16string TZuvoCaixaEconomica::ConverteModalidadeEmCodCarteira(int Modalidade) {
  if (Modalidade == 11 || Modalidade == 14) return u"RG";
  if (Modalidade == 21 || Modalidade == 24) return u"SR";
  throw Exception(ZuvoStr(u"Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\""));
}

std::u16string TZuvoCaixaEconomica::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string modalidade = RetornaModalidade(ZuvoTitulo);
  // The number may be stored wider than 15 (a larger maximum from the host): only zeros in
  // front may go, never a digit of the number.
  std::u16string digitos = OnlyNumber(ZuvoTitulo.NossoNumero());
  digitos.erase(0, std::min(digitos.find_first_not_of(u'0'), digitos.size()));
  if (digitos.size() > 15)
    throw Exception(Format(u"Nosso Número \"%s\" inválido para a Caixa: deve ter até 15 dígitos",
                           {ZuvoTitulo.NossoNumero()}));
  return modalidade + PadLeft(digitos, 15, u'0');
}

std::u16string TZuvoCaixaEconomica::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  return DigitoModulo11(FormataNossoNumero(ZuvoTitulo));
}

std::u16string TZuvoCaixaEconomica::DefineCodigoCedente(const TZuvoCedente& Cedente) {
  const size_t tamanho = CodigoCedente7() ? 7 : 6;
  const std::u16string& codigo = Cedente.CodigoCedente();
  std::u16string significativo = codigo;
  significativo.erase(0, std::min(significativo.find_first_not_of(u'0'), significativo.size()));
  // The code goes into the barcode and every record: an empty one, a longer one or one with
  // other characters would name another beneficiary, or none.
  if (Trim(codigo).empty()) throw Exception(u"Código do cedente (pCodigoCedente) não informado");
  // Without versions of the host's own a code of 7 digits is taken too (CodigoCedente7PeloCodigo).
  const bool versoesDoHost = fpLayoutVersaoArquivo != kVersaoArquivoInicial || fpLayoutVersaoLote != kVersaoLoteInicial;
  const size_t maximo = versoesDoHost ? tamanho : 7;
  if (!StrIsNumber(codigo) || significativo.size() > tamanho)
    throw Exception(Format(u"Código do cedente (pCodigoCedente) \"%s\" inválido para a Caixa: informe até %d dígitos",
                           {codigo, static_cast<int>(maximo)}));
  return PadLeft(significativo, static_cast<int>(tamanho), u'0');
}

std::u16string TZuvoCaixaEconomica::CalcularDVCedente(TZuvoTitulo&) {
  return DigitoModulo11(DefineCodigoCedente(Cedente()));
}

std::u16string TZuvoCaixaEconomica::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string n = FormataNossoNumero(ZuvoTitulo);
  const std::u16string codigo = DefineCodigoCedente(Cedente());
  const std::u16string beneficiario = codigo.size() == 7 ? codigo : codigo + CalcularDVCedente(ZuvoTitulo);
  // The nosso número's digits interleaved with the wallet digit and the issuer digit.
  const std::u16string campo =
      beneficiario + n.substr(2, 3) + n.substr(0, 1) + n.substr(5, 3) + n.substr(1, 1) + n.substr(8, 9);
  return campo + DigitoModulo11(campo);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoCaixaEconomica::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return FormataNossoNumero(ZuvoTitulo) + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoCaixaEconomica::MontarCampoCodigoCedente(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  return Agencia4(c) + u"/" + c.CodigoCedente() + u"-" + CalcularDVCedente(ZuvoTitulo);
}

std::u16string TZuvoCaixaEconomica::DefineAceiteImpressao(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N";
}

void TZuvoCaixaEconomica::EhObrigatorioAgenciaDV() {}

void TZuvoCaixaEconomica::EhObrigatorioContaDV() {}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoCaixaEconomica::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string codigo = DefineCodigoCedente(c);
  const std::u16string codigo7 = PadRight(codigo, 7, u'0');
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, TipoInscricao(c, 1))
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Zeros(33, 52)
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .L(58, 58, DigitoAgencia(c))
      .L(59, 65, codigo7)
      .Zeros(66, 71)
      .L(72, 72, u"0")
      .A(73, 102, c.NomeCedente())
      .A(103, 132, u"CAIXA ECONOMICA FEDERAL")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, VersaoArquivo(), u"Versão do leiaute do arquivo")
      .Zeros(167, 171)
      .Brancos(172, 191)
      .A(192, 211, ZuvoBoleto().Homologacao() ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO")
      .Brancos(212, 215)
      .Brancos(216, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .L(12, 13, u"00")
      .N(14, 16, VersaoLote(), u"Versão do leiaute do lote")
      .Brancos(17, 17)
      .L(18, 18, TipoInscricao(c, 1))
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(34, 40, codigo7)
      .Zeros(41, 53)
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .L(59, 59, DigitoAgencia(c))
      .L(60, 65, codigo.size() == 6 ? codigo : u"000000")
      .Zeros(66, 72)
      .L(73, 73, u"0")
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 143)
      .Brancos(144, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);
  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoCaixaEconomica::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  const std::u16string modalidade = RetornaModalidade(t);
  const std::u16string nossoNumero = Trim(t.NossoNumero()).empty() ? std::u16string() : FormataNossoNumero(t);
  const std::u16string codigo7 = PadRight(DefineCodigoCedente(c), 7, u'0');
  const std::u16string instrucao = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);
  const std::u16string emissao = CodigoEmissao(c.ResponEmissao(), false);

  // C018: "1 = Valor por Dia", "2 = Taxa Mensal"; another kind goes as the one it comes to
  // exactly. A code of the host's own goes with the amount as given.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const bool comJuros = t.ValorMoraJuros() > Currency();
  const std::u16string codigoJuros = CodigoJurosFebraban(t, juros);
  // C021: the three discounts as "1" an amount or "2" a percentage up to their dates.
  auto descontoDe = [&](int n) {
    return DescontoRemessa(t, n, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  };
  const DescontoRegistro desconto = descontoDe(1), desconto2 = descontoDe(2), desconto3 = descontoDe(3);
  const int diasProtesto = caixa::DiasProtestoSemBaixa(t, fpNome);
  const bool protesto = diasProtesto > 0;

  fpVlrRegsCobranca += t.ValorDocumento();

  // Every segment opens the same way; the counter numbers them across the whole batch.
  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++fpQtdRegsLote, u"Sequencial do registro no lote")
        .L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15)
        .N(16, 17, instrucao);
    return r;
  };

  TRegistro p = segmento(u'P');
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .L(23, 23, DigitoAgencia(c))
      .L(24, 30, codigo7)
      .Zeros(31, 40)
      .L(41, 42, modalidade)
      .N(43, 57, nossoNumero.empty() ? u"" : nossoNumero.substr(2))
      .L(58, 58, u"1")
      .L(59, 59, u"1")
      .L(60, 60, u"2")
      .L(61, 62, emissao)
      .Codigo(63, 73, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Brancos(74, 77)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .Zeros(101, 105)
      .L(106, 106, u"0")
      .A(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, codigoJuros)
      // C019 wants a date "maior que a Data de Vencimento" and moves any other, and G074 would fine
      // a payment on the due date: a charge dated on it runs from the day after.
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, !comJuros ? 0 : t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven(),
         u"Juros de mora")
      .N(142, 142, static_cast<int64_t>(desconto.tipo))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .Codigo(196, 220, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento)
      .L(221, 221, protesto ? u"1" : u"3")
      .N(222, 223, diasProtesto, u"Dias para protesto")
      // The bank takes code 2 (do not write off) only beside protest code 1, and code 1 with no
      // days writes the title off the day after it falls due, when a late payer could still pay:
      // without a write-off date a title not sent to protest is written off 99 days after the due
      // date, as the CNAB 400 writes it.
      .L(224, 227, BaixaFebraban(t, protesto ? u"2000" : u"1099"))
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(u'Q');
  q.L(18, 18, s.TipoPessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, SemLetras(s.CEP(), u"CEP do sacado"), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF());
  if (avalista.NomeAvalista().empty())
    q.L(154, 154, u"0");
  else
    q.L(154, 154, avalista.TipoPessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1");
  q.DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .A(210, 212, VersaoArquivo() == 50 ? u"" : u"000")
      .Brancos(213, 232)
      .Brancos(233, 240);

  // C037: the first two lines are Mensagens 3 and 4 of segment R, printed in the instructions; the
  // next four Mensagens 5 to 8 of segment S ("tipo de impressão" 3).
  const TStringList& mensagem = t.Mensagem();

  TRegistro r = segmento(u'R');
  DescontosSegmentoR(r, desconto2, desconto3);
  r.L(66, 66, CodigoMultaFebraban(t))
      .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(75, 89, MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome), u"Multa")
      .Brancos(90, 99)
      .A(100, 139, Linha(mensagem, 0))
      .A(140, 179, Linha(mensagem, 1))
      .A(180, 229, s.Email())
      .Brancos(230, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
  // Segment S goes only with an entry: instructions and changes are segments P, Q, R and Y (3.1.2).
  if (instrucao == u"01" && mensagem.Count() > 2) {
    TRegistro sg = segmento(u'S');
    sg.L(18, 18, u"3");
    for (int i = 0; i < 4; ++i) sg.A(19 + 40 * i, 58 + 40 * i, Linha(mensagem, 2 + i));
    sg.Brancos(179, 240);
    texto += u"\r\n" + sg.Texto();
  }
  if (instrucao != u"48") return texto;

  // The new limits of the payment, in segment Y-53.
  const LimitesDePagamento limites = LimitesDoTitulo(t, fpNome);
  TRegistro y = segmento(u'Y');
  y.L(18, 19, u"53")
      .L(20, 21, limites.tipo)
      .N(22, 23, limites.quantidade, u"Quantidade de pagamentos possíveis")
      .L(24, 24, limites.tipoValor)
      .Valor(25, 39, limites.maximo, limites.casas, u"Valor máximo de pagamento")
      .L(40, 40, limites.tipoValor)
      .Valor(41, 55, limites.minimo, limites.casas, u"Valor mínimo de pagamento")
      .Brancos(56, 240);
  return texto + u"\r\n" + y.Texto();
}

std::u16string TZuvoCaixaEconomica::GerarRegistroTrailler240(TStringList& ARemessa) {
  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, fpQtdRegsLote + 2, u"Registros do lote")
      .N(24, 29, ARemessa.Count() - 1, u"Títulos do lote")
      .Valor(30, 46, fpVlrRegsCobranca, u"Valor total dos títulos")
      .Zeros(47, 52)
      .Zeros(53, 69)
      .Zeros(70, 75)
      .Zeros(76, 92)
      .Brancos(93, 123)
      .Brancos(124, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, fpQtdRegsLote + 4, u"Registros do arquivo")
      .Brancos(30, 35)
      .Brancos(36, 240);

  std::u16string texto = lote.Texto() + u"\r\n" + arquivo.Texto();
  fpQtdRegsLote = 0;
  fpVlrRegsCobranca = Currency();
  return texto;
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoCaixaEconomica::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NAgenciaConta(27, 30, c.Agencia(), u"Agência")
      .A(31, 37, DefineCodigoCedente(c))
      .Brancos(38, 46)
      .A(47, 76, c.NomeCedente())
      .L(77, 79, u"104")
      .A(80, 94, u"C ECON FEDERAL")
      .Data(95, 100, Now(), u"ddmmyy")
      .A(101, 103, CodigoCedente7() ? u"007" : u"")
      .Brancos(104, 389)
      .N(390, 394, NumeroRemessa, u"Número da remessa")
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoCaixaEconomica::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  // Everything that can refuse the title comes before the title is changed.
  const std::u16string modalidade = RetornaModalidade(t);
  const int codCarteira = RetornaCodCarteira(t.Carteira(), t);
  // A registered title the bank issues is numbered by the bank: it enters with zeros, and the
  // instructions after it name it by the number the bank gave (NE015).
  const bool registro = t.OcorrenciaOriginal().Tipo() == toRemessaRegistrar;
  const std::u16string nossoNumero = codCarteira == 11 && registro ? std::u16string(17, u'0') : FormataNossoNumero(t);
  const std::u16string codigo = DefineCodigoCedente(c);
  const std::u16string agencia = Agencia4(c);
  const std::u16string inscricao = TipoInscricao(c, 2);
  const std::u16string emissao = CodigoEmissao(c.ResponEmissao(), true);
  const std::u16string ocorrencia = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400);

  // NE024/NE025: "01" protest with its days, business or calendar as the days say; "02" return
  // the title unpaid, after its calendar days ("Qualquer outro valor ... = Devolver"). One field
  // holds the days of either: every title not protested is returned, one without a write-off date
  // 99 days, the longest term, after the due date.
  // The changes of the term (07, 08) and of the option (11, 12) read the term "Instrução 1" names:
  // the return's beside a title registered with its protest, the protest's beside one with a
  // write-off date (NE017, note 6).
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  const bool soDevolucao = tipo == toRemessaAlterarPrazoDevolucao || tipo == toRemessaAlterarProtestoDevolucao;
  const bool soProtesto = tipo == toRemessaAlterarPrazoProtesto || tipo == toRemessaAlterarDevolucaoProtesto;
  const int diasProtesto = soDevolucao ? 0 : caixa::DiasProtesto(t, fpNome);
  const int diasBaixa = soProtesto ? 0 : DiasBaixaRemessa(t);
  if (diasProtesto > 0 && diasBaixa > 0)
    throw Exception(Format(u"O %s não recebe a baixa em %d dias junto do protesto: o prazo das posições 392 a 393 é "
                           u"de um ou de outro",
                           {fpNome, diasBaixa}));
  if (diasBaixa > 99)
    throw Exception(Format(u"Baixa em %d dias após o vencimento: o %s devolve o título em até 99 dias", {diasBaixa, fpNome}));
  const std::u16string instrucao1 = diasProtesto > 0 ? u"01" : u"02", instrucao2 = u"00";
  const int64_t dias = diasProtesto > 0 ? diasProtesto : diasBaixa > 0 ? diasBaixa : 99;

  // NE063/NE064: interest an amount a day, from its date; NE061/NE062: the discount in any of the
  // bank's kinds, dated only up to a date ("Não informar Data do Desconto para utilização de
  // Código do Desconto '3', '4', '5' ou '6'").
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1,
                      {tdValorFixoAteDataInformada, tdPercentualAteDataInformada, tdValorAntecipacaoDiaCorrido,
                       tdValorAntecipacaoDiaUtil, tdPercentualSobreValorNominalDiaCorrido,
                       tdPercentualSobreValorNominalDiaUtil},
                      2, fpNome);
  const bool ateData = desconto.tipo == tdValorFixoAteDataInformada || desconto.tipo == tdPercentualAteDataInformada;

  // The amount of the fine in cents, from its own date or the day after the due date (NE059): a
  // percentage of the document value becomes the amount it comes to, where it does to the cent.
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::Valor, 2, fpNome);
  RecusaSemCampos(t, fpNome, {.negativacao = true});
  // The guarantor's name has its field; its document has none.
  if (!Trim(t.Sacado().SacadoAvalista().CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  // NE030: the type 2 record's lines are printed when "instrução número 3" holds "1". The record
  // goes with an entry and with the changes (05 to 12), never with an instruction (02 to 04), whose
  // records are types 1, 3 and 4 only (3.1.2).
  const TStringList& m = t.Mensagem();
  const bool mensagens = m.Count() > 0 && ocorrencia != u"02" && ocorrencia != u"03" && ocorrencia != u"04";
  const std::u16string instrucao3 = !Trim(t.Instrucao3()).empty() ? t.Instrucao3() : mensagens ? u"01" : u"";

  const int sequencia = aRemessa.Count() + 1;
  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, inscricao)
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(18, 27, codigo.size() == 7 ? u"000" + codigo : agencia + codigo)
      .L(28, 29, emissao)
      .L(30, 31, u"00")
      .A(32, 56, t.SeuNumero())
      .L(57, 58, modalidade)
      .N(59, 73, nossoNumero.substr(2))
      .Brancos(74, 76)
      .Brancos(77, 77)
      .Data(78, 83, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyy")
      .N(84, 84, static_cast<int64_t>(desconto.tipo))
      .Brancos(85, 106)
      .L(107, 108, u"01")
      .L(109, 110, ocorrencia)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"104")
      .L(143, 147, u"00000")
      .N(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .N(157, 158, instrucao1)
      .N(159, 160, instrucao2)
      .N(161, 173, juros.digitos, u"Juros de mora")
      // A discount dated before 2000, which six digits would carry as another century's, runs to
      // the due date.
      .Data(174, 179, !ateData ? 0 : desconto.data >= EncodeDate(2000, 1, 1) ? desconto.data : t.Vencimento(),
            u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Abatimento")
      .L(219, 220, s.TipoPessoa() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314,
         LogradouroComNumero(Trim(s.Logradouro()), u", ", Trim(s.Numero()), 40) + u" " + Trim(s.Complemento()))
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, SemLetras(s.CEP(), u"CEP do sacado"), u"CEP do sacado")
      .A(335, 349, Trim(s.Cidade()))
      .A(350, 351, s.UF())
      .Data(352, 357, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyy")
      .N(358, 367, valorMulta, u"Multa")
      .A(368, 389, s.SacadoAvalista().NomeAvalista())
      .NCodigo(390, 391, instrucao3, u"Instrução 3")
      .N(392, 393, dias, u"Dias para protesto ou baixa")
      .L(394, 394, u"1")
      .N(395, 400, sequencia, u"Sequencial do registro");
  std::u16string tipo1 = UpperCase(r.Texto());

  if (!mensagens) {
    aRemessa.Add(std::move(tipo1));
    return;
  }
  TRegistro r2(400);
  r2.L(1, 1, u"2")
      .L(2, 3, inscricao)
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .L(18, 21, agencia)
      .A(22, 28, codigo)
      .Brancos(29, 31)
      .Brancos(32, 56)
      .L(57, 58, modalidade)
      .N(59, 73, nossoNumero.substr(2))
      .Brancos(74, 106)
      .L(107, 108, u"01")
      .L(109, 110, ocorrencia)
      .Brancos(111, 139)
      .L(140, 142, u"104");
  for (int i = 0; i < 6; ++i) r2.A(143 + 40 * i, 182 + 40 * i, Linha(m, i));
  r2.Brancos(383, 394).N(395, 400, sequencia + 1, u"Sequencial do registro");
  aRemessa.Add(std::move(tipo1));
  aRemessa.Add(UpperCase(r2.Texto()));
}

void TZuvoCaixaEconomica::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1, u"Sequencial do registro");
  ARemessa.Add(r.Texto());
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoCaixaEconomica::LerRetorno240(const TLinhasRetorno& ARetorno) {
  using enum TZuvoPessoa;
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& l0 = ARetorno[0];
  if (LerCampo(l0, 1, 3) != IntToStrZero(fpNumero, 3))
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));
  const std::u16string& l1 = Linha(ARetorno, 1);

  const std::u16string nome = Trim(LerCampo(l0, 73, 102));
  const std::u16string agencia = Trim(LerCampo(l0, 53, 57));
  // The header carries the beneficiary code, not the account: six digits, or seven in the files of
  // layout 107 (the codes CEF has issued since 2020, as the remittance writes them) and 047.
  const std::u16string versao = LerCampo(l0, 164, 166);
  const std::u16string codigo = Trim(LerCampo(l0, 59, versao == u"107" || versao == u"047" ? 65 : 64));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(l0, 158, 163, 0)));
  TDateTime data;
  if (LerDataPartes(l1, 192, 194, 198, data, true)) boleto.SetDataArquivo(data);
  if (LerDataPartes(l1, 200, 202, 206, data)) boleto.SetDataCreditoLanc(data);

  const TZuvoPessoa pessoa = LerCampo(l0, 18, 18) == u"1" ? pFisica : pJuridica;
  const std::u16string documento =
      pessoa == pJuridica ? Ultimos(Trim(LerCampo(l1, 19, 33)), 14) : Ultimos(Trim(LerCampo(l1, 23, 33)), 11);

  ValidarDadosRetorno(agencia, codigo, documento, true);

  // Changed on a copy and replaced whole: a refused file or a document that fails its check
  // leaves the beneficiary exactly as it was.
  TZuvoCedente cedente = Cedente();
  cedente.SetTipoInscricao(pessoa);
  if (boleto.LeCedenteRetorno()) {
    cedente.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetAgencia(agencia);
    cedente.SetAgenciaDigito(Trim(LerCampo(l0, 58, 58)));
    cedente.SetCodigoCedente(codigo);
    cedente.SetTipoInscricao(LerCampo(l1, 18, 18) == u"1" ? pFisica : pJuridica);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  TZuvoTitulo* titulo = nullptr;
  // Every detail line to the end of the file, whether or not trailers follow.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);

    if (segmento == u"T") {
      // The wallet first: a modality the layout does not know stops the reading before a
      // half-read title enters the list.
      const int modalidade = static_cast<int>(LerInteiro(linha, 40, 41));
      const std::u16string carteira = modalidade != 0 ? ConverteModalidadeEmCodCarteira(modalidade) : u"";

      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      t.SetSeuNumero(Trim(LerCampo(linha, 106, 130)));
      t.SetNumeroDocumento(LerCampo(linha, 59, 69));
      const std::u16string codigo = LerCampo(linha, 16, 17);
      DefineOcorrenciaRetorno(t, codigo);

      const std::u16string tipoSacado = LerCampo(linha, 133, 133);
      if (tipoSacado == u"1")
        t.Sacado().SetPessoa(pFisica);
      else if (tipoSacado == u"2")
        t.Sacado().SetPessoa(pJuridica);
      else if (tipoSacado.empty() || tipoSacado == u"0" || !CharIsNum(tipoSacado[0]))
        t.Sacado().SetPessoa(pOutras);
      t.Sacado().SetCNPJCPF(LerCampo(linha, 134, 148));
      t.Sacado().SetNomeSacado(LerCampo(linha, 149, 188));

      if (LerDataPartes(linha, 74, 76, 80, data)) t.SetVencimento(data);
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      t.SetNossoNumero(LerCampo(linha, 42, 56));
      t.SetCarteira(carteira);

      if (codigo == u"06" || codigo == u"09" || codigo == u"17") {
        t.SetCodigoLiquidacao(LerCampo(linha, 214, 215));
        t.SetCodigoLiquidacaoDescricao(CodigoLiquidacao_Descricao(static_cast<int>(LerInteiro(linha, 214, 215, 0))));
        const int64_t forma = LerInteiro(linha, 216, 217, 0);
        t.Liquidacao().SetFormaPagto(forma == 1 ? u"Dinheiro" : forma == 2 ? u"Cheque" : u"");
      }
      if (codigo == u"02" || codigo == u"03" || codigo == u"26" || codigo == u"30") {
        // Up to five reasons (C047), in numbers or in letters; a letter reason read as a number
        // would be lost.
        const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
        for (int coluna = 214; coluna <= 222; coluna += 2) {
          const std::u16string motivo = Trim(LerCampo(linha, coluna, coluna + 1));
          int64_t numero;
          if (TryStrToInt64(motivo, numero)) {
            if (numero != 0)
              t.AcrescentaMotivo(IntToStr(numero), CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(numero)));
          } else if (!motivo.empty()) {
            t.AcrescentaMotivo(motivo, CodMotivoRejeicaoToDescricaoTexto(tipo, motivo));
          }
        }
      }
      const int64_t banco = LerInteiro(linha, 97, 99, -1);
      t.Liquidacao().SetBanco(banco == 0 ? fpNumero : static_cast<int>(banco));
      t.Liquidacao().SetAgencia(LerCampo(linha, 100, 104));
      t.Liquidacao().SetOrigem(u"");
    } else if (segmento == u"U" && titulo) {
      TZuvoTitulo& t = *titulo;
      if (LerInteiro(linha, 138, 143) != 0) t.SetDataOcorrencia(LerData(linha, 138, 145, u"ddmmyyyy"));
      if (LerInteiro(linha, 146, 151) != 0) t.SetDataCredito(LerData(linha, 146, 153, u"ddmmyyyy"));
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
      t.SetValorPago(LerValor(linha, 78, 92));
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
    } else if (segmento == u"W" && titulo) {
      // An optional record: a blank motive reads "00", one in letters reads with the bank's words
      // or, unknown, without a description, and the reading goes on either way.
      std::u16string motivo = LerCampo(linha, 29, 30);
      if (Trim(motivo).empty()) motivo = u"00";
      const TZuvoTipoOcorrencia tipo = CodOcorrenciaToTipo(static_cast<int>(LerInteiro(linha, 16, 17, 0)));
      int64_t codigoMotivo;
      const std::u16string descricao = TryStrToInt64(motivo, codigoMotivo)
                                           ? CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(codigoMotivo))
                                           : CodMotivoRejeicaoToDescricaoTexto(tipo, motivo);
      titulo->MotivoRejeicaoComando().Add(motivo);
      titulo->DescricaoMotivoRejeicaoComando().Add(descricao);
    }
  }
}

void TZuvoCaixaEconomica::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  // The nosso número of these files has 15 digits, whatever maximum the host gave.
  fpTamanhoMaximoNossoNum = 15;
  const std::u16string& l0 = ARetorno[0];
  if (LerInteiro(l0, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(l0, 47, 76));
  const std::u16string agencia = LerCampo(l0, 27, 30);
  const std::u16string codigo = Trim(LerCampo(l0, 31, 37));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(l0, 390, 394, 0)));
  TDateTime data;
  if (LerDataPartes(l0, 95, 97, 99, data, true)) boleto.SetDataArquivo(data);

  ValidarDadosRetorno(agencia, codigo, {}, true);
  if (boleto.LeCedenteRetorno()) {
    TZuvoCedente cedente = Cedente();
    cedente.SetNomeCedente(nome);
    cedente.SetAgencia(agencia);
    cedente.SetCodigoCedente(codigo);
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();
  // Every detail line to the end of the file, whether or not a trailer follows.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    const std::u16string registro = LerCampo(linha, 1, 1);
    if (registro != u"1" && registro != u"7") continue;

    // The wallet first: a modality the layout does not know stops the reading before a
    // half-read title enters the list.
    const int modalidade = static_cast<int>(LerInteiro(linha, 57, 58));
    const std::u16string carteira = modalidade != 0 ? ConverteModalidadeEmCodCarteira(modalidade) : u"";

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 32, 56));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    if (LerDataPartes(linha, 111, 113, 115, data)) t.SetDataOcorrencia(data);
    if (LerDataPartes(linha, 147, 149, 151, data)) t.SetVencimento(data);
    if (LerDataPartes(linha, 294, 296, 298, data)) t.SetDataCredito(data);
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    t.SetCarteira(carteira);
    t.SetNossoNumero(LerCampo(linha, 59, 73));

    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    if (tipo == toRetornoRegistroRecusado) {
      // "Código rejeição informado nas pos 80 a 82", three digits.
      const int motivo = static_cast<int>(LerInteiro(linha, 80, 82, 0));
      if (motivo != 0) {
        t.MotivoRejeicaoComando().Add(IntToStr(motivo));
        t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(tipo, motivo));
      }
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoCaixaEconomica::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240, CodOcorrencia);
}

// A kind without a row answers no code here, not the shared "02".
std::u16string TZuvoCaixaEconomica::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const CodigoTipo* achado = PorTipo(c240 ? std::span<const CodigoTipo>(kRetorno240) : kRetorno400, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoCaixaEconomica::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240,
                                StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

std::u16string TZuvoCaixaEconomica::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240) {
    switch (TipoOcorrencia) {
      case toRetornoAlteracaoOutrosDadosRejeitada:
      case toRetornoInstrucaoRejeitada:
      case toRetornoRegistroConfirmado:
      case toRetornoRegistroRecusado:
        if (const char16_t* texto = Texto(kRejeicao240, CodMotivo)) return ZuvoStr(texto);
        return Outros(CodMotivo);
      case toRetornoBaixado:
      case toRetornoLiquidado:
        if (const char16_t* texto = Texto(kLiquidacao240, CodMotivo))
          return IntToStrZero(CodMotivo, 2) + u"-" + ZuvoStr(texto);
        return Outros(CodMotivo);
      case toRetornoDebitoTarifas:
        if (const char16_t* texto = Texto(kTarifas240, CodMotivo)) return ZuvoStr(texto);
        return Outros(CodMotivo);
      default:
        return {};
    }
  }
  switch (TipoOcorrencia) {
    case toRetornoBaixado:
    case toRetornoLiquidado:
      if (const char16_t* texto = Texto(kLiquidacao400, CodMotivo)) return ZuvoStr(texto);
      return Outros(CodMotivo);
    case toRetornoRegistroRecusado: return TextoOuVazio(Texto(kRejeicao400, CodMotivo));
    case toRetornoTarifaDeManutencaoDeTitulosVencidos: return TextoOuVazio(Texto(kTarifaInstrucao400, CodMotivo));
    default: return {};
  }
}

std::u16string TZuvoCaixaEconomica::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                     const std::u16string& CodMotivo) {
  const bool rejeicao = TipoOcorrencia == toRetornoAlteracaoOutrosDadosRejeitada ||
                        TipoOcorrencia == toRetornoInstrucaoRejeitada ||
                        TipoOcorrencia == toRetornoRegistroConfirmado || TipoOcorrencia == toRetornoRegistroRecusado;
  if (ZuvoBoleto().LayoutRemessa() != TZuvoLayoutRemessa::c240 || !rejeicao) return {};
  for (const SiglaTexto& linha : kRejeicaoSigla240)
    if (CodMotivo == linha.sigla) return ZuvoStr(linha.texto);
  return {};
}

std::u16string TZuvoCaixaEconomica::CodigoLiquidacao_Descricao(int CodLiquidacao) {
  return TextoOuVazio(Texto(kLiquidacao240, CodLiquidacao));
}

}  // namespace tavro
