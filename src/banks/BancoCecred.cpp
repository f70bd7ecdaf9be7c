#include "banks/BancoCecred.h"

#include <cmath>
#include <span>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// C015: "No Sistema Ailos os únicos códigos passíveis de protesto são 02 e 04", and its domain
// holds them alone.
constexpr TZuvoEspecieDoc kEspecies240[] = {{u"DM", u"02"}, {u"DS", u"04"}};

// The layout's own codes of Banco do Brasil's kinds: the bank keeps no CNAB 400 manual.
constexpr TZuvoEspecieDoc kEspecies400[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},
                                            {u"LC", u"08"}, {u"DS", u"12"}, {u"ND", u"13"}};


// --- Code tables ---------------------------------------------------------------------------------

constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoEntradaEmCartorio},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {46, toRetornoProtestoOuSustacaoEstornado},
    // The cooperative's own settlements of the boletos it issues and sends: payments as 06 and 17.
    {76, toRetornoLiquidado},
    {77, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    // The notary's refusal of the protest, with its reasons.
    {89, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {92, toRetornoEntradaNegativacaoRejeitada},
    {93, toRetornoInclusaoNegativacao},
    {94, toRetornoExclusaoNegativacao},
    {98, toRetornoExcluirProtestoCartaAnuencia},
};

// C044 whole: 64 and 91 name none of the component's kinds and read as other occurrences, with
// these words.
constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixa"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {22, u"22-Título Enviado ao Cartório"},
    {23, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {36, u"36-Confirmação de Envio de SMS"},
    {37, u"37-Envio de SMS rejeitado"},
    {42, u"42-Confirmação da alteração dos dados do Sacado"},
    {46, u"46-Instrução para cancelar protesto confirmada"},
    {64, u"64-Cancelamento de SMS"},
    {76, u"76-Liquidação de boleto cooperativa emite e expede"},
    {77, u"77-Liquidação de boleto após baixa ou não registrado cooperativa emite e expede"},
    {89, u"89-Rejeição cartorária"},
    {91, u"91-Título em aberto não enviado ao pagador"},
    {92, u"92-Inconsistência Negativação Serasa"},
    {93, u"93-Inclusão Negativação via Serasa"},
    {94, u"94-Exclusão Negativação Serasa"},
    {98, u"98-Excluir Protesto com carta de anuência"},
};

constexpr CodigoTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoComandoRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {9, toRetornoBaixado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoConfInstrucaoProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoConfInstrucaoSustarProtesto},
    {25, toRetornoProtestado},
    {26, toRetornoInstrucaoRejeitada},
    {28, toRetornoDebitoTarifas},
};

constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Confirmação de entrada de título"},
    {3, u"03-Comando recusado (Motivo indicado na posição 087/088)"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Confirmação de recebimento da instrução de desconto"},
    {9, u"09-Baixa de Título"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Alteração de Vencimento do título"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Confirmação de alteração de juros de mora"},
    {17, u"17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {19, u"19-Confirmação de recebimento de instruções para protesto"},
    {23, u"23-Indicação de encaminhamento a cartório"},
    {24, u"24-Sustar Protesto"},
    {25, u"25-Protestado e baixado"},
    {26, u"26-Instrução rejeitada"},
    // The bank's text has an en dash here, unlike its other texts.
    {28, u"28–Débito de tarifas/custas"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// Movement rejections of the CNAB 240 file (entries confirmed or rejected, instructions
// rejected); 87 to 95 report the e-mail and SMS delivery of the boleto.
constexpr CodigoTexto kMotivosRejeicao240[] = {
    {1, u"01-Código do Banco Inválido"},
    {2, u"02-Código do Registro Detalhe Inválido"},
    {3, u"03-Código do Segmento Inválido"},
    {4, u"04-Código de Movimento Não Permitido para a Carteira"},
    {5, u"05-Código de Movimento Inválido"},
    {6, u"06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {7, u"07-Agência/Conta/DV Inválido"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira Inválida"},
    {11, u"11-Forma de Cadastramento do Título Inválida"},
    {12, u"12-Tipo de Documento Inválido"},
    {13, u"13-Identificação da Emissão do Boleto Inválida"},
    {14, u"14-Identificação da Distribuição do Boleto Inválida"},
    {15, u"15-Características da Cobrança Incompatíveis"},
    {16, u"16-Data de Vencimento Inválida"},
    {17, u"17-Data de Vencimento Anterior à Data de Emissão"},
    {18, u"18-Vencimento Fora do Prazo de Operação"},
    {19, u"19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, u"20-Valor do Título Inválido"},
    {21, u"21-Espécie do Título Inválida"},
    {22, u"22-Espécie do Título Não Permitida para a Carteira"},
    {23, u"23-Aceite Inválido"},
    {24, u"24-Data da Emissão Inválida"},
    {25, u"25-Data da Emissão Posterior à Data de Entrada"},
    {26, u"26-Código de Juros de Mora Inválido"},
    {27, u"27-Valor/Taxa de Juros de Mora Inválido"},
    {28, u"28-Código do Desconto Inválido"},
    {29, u"29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"30-Desconto a Conceder Não Confere"},
    {31, u"31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"32-Valor do IOF Inválido"},
    {33, u"33-Valor do Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"35-Abatimento a Conceder Não Confere"},
    {36, u"36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido de Cancelamento/Sustação para Título sem Instrução de Protesto"},
    {42, u"42-Código para Baixa/Devolução Inválido"},
    {43, u"43-Prazo para Baixa/Devolução Inválido"},
    {44, u"44-Código da Moeda Inválido"},
    {45, u"45-Nome do Sacado Não Informado"},
    {46, u"46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, u"47-Endereço do Sacado Não Informado"},
    {48, u"48-CEP Inválido"},
    {49, u"49-CEP sem Praça de Cobrança"},
    {50, u"50-CEP Referente a um Banco Correspondente"},
    {51, u"51-CEP Incompatível com a Unidade da Federação"},
    {52, u"52-Unidade da Federação Inválida"},
    {53, u"53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"54-Sacador/Avalista Não Informado"},
    {55, u"55-Nosso Número no Banco Correspondente Não Informado"},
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
    {67, u"67-Dados para Débito Incompatíveis com a Identificação da Emissão do Boleto"},
    {68, u"68-Débito Automático Agendado"},
    {69, u"69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, u"70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {71, u"71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {72, u"72-Débito Não Agendado - Cedente Não Participa do Débito Automático"},
    {73, u"73-Débito Não Agendado - Moeda Diferente de Real"},
    {74, u"74-Débito Não Agendado - Data de Vencimento Inválida"},
    {75, u"75-Débito Não Agendado - Título Não Registrado"},
    {76, u"76-Débito Não Agendado - Tipo/Número de Inscrição do Debitado Inválido"},
    {77, u"77-Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, u"78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, u"79-Data de Juros de Mora Inválida"},
    {80, u"80-Data do Desconto Inválida"},
    {81, u"81-Tentativas de Débito Esgotadas - Baixado"},
    {82, u"82-Tentativas de Débito Esgotadas - Pendente"},
    {83, u"83-Limite Excedido"},
    {84, u"84-Número de Autorização Inexistente"},
    {85, u"85-Título com Pagamento Vinculado"},
    {86, u"86-Seu Número Inválido"},
    {87, u"87-e-mail/SMS enviado"},
    {88, u"88-e-mail Lido"},
    {89, u"89-e-mail/SMS Devolvido - Endereço ou Número Inválido"},
    {90, u"90-e-mail Devolvido - Caixa Postal Cheia"},
    {91, u"91-e-mail/SMS Não Enviado - Sacado sem Endereço ou Número"},
    {92, u"92-e-mail/SMS Não Enviado - Título Não Registrado"},
    {93, u"93-e-mail/SMS Não Enviado - Título Baixado ou Liquidado"},
    {94, u"94-Código da Carteira inválido para envio e-mail."},
    {95, u"95-Contrato não permite o envio de e-mail"},
};

constexpr CodigoTexto kMotivosTarifas240[] = {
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

constexpr CodigoTexto kMotivosLiquidacao240[] = {
    {1, u"01-Por Saldo"},
    {2, u"02-Por Conta"},
    {3, u"03-Liquidação no Guichê de Caixa em Dinheiro"},
    {4, u"04-Compensação Eletrônica"},
    {5, u"05-Compensação Convencional"},
    {6, u"06-Por Meio Eletrônico"},
    {7, u"07-Após Feriado Local"},
    {8, u"08-Em Cartório"},
    {9, u"09-Comandada Banco"},
    {10, u"10-Comandada Cliente Arquivo"},
    {11, u"11-Comandada Cliente On-line"},
    {12, u"12-Decurso Prazo - Cliente"},
    {13, u"13-Decurso Prazo - Banco"},
    {14, u"14-Protestado"},
    {15, u"15-Título Excluído"},
    {30, u"30-Liquidação no Guichê de Caixa em Cheque"},
    {31, u"31-Liquidação em banco correspondente"},
    {32, u"32-Liquidação Terminal de Auto-Atendimento"},
    {33, u"33-Liquidação na Internet (Home banking)"},
    {34, u"34-Liquidado Office Banking"},
    {35, u"35-Liquidado Correspondente em Dinheiro"},
    {36, u"36-Liquidado Correspondente em Cheque"},
    {37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
};

// The bank's letter codes among the reasons of C047.
struct SiglaTexto {
  const char16_t* codigo;
  const char16_t* texto;
};

// C047-A: the letters of an entry confirmed or rejected and of an instruction rejected.
constexpr SiglaTexto kSiglasRejeicao240[] = {
    {u"A4", u"A4-Sacado DDA"},
    {u"A5", u"A5-Registro Rejeitado – Título já Liquidado"},
    {u"A7", u"A7-Título já se encontra na situação Pretendida"},
    {u"A8", u"A8-Título pendente na CIP (Existe uma instrução pendente de processamento na CIP)"},
    {u"A9", u"A9-Título pendente na CIP (título é DDA e não possui número de identificação na CIP)"},
    {u"B3", u"B3-Tipo de Pagamento Invalido"},
    {u"B4", u"B4-Vlr Max/Perc Invalido"},
    {u"B5", u"B5-Vlr Min/Perc Invalido"},
    {u"B6", u"B6-Parâmetro Pag. Divergente não habilitado no convênio de cobrança"},
    {u"P1", u"P1-Enviado Cooperativa Emite e Expede"},
    {u"R1", u"R1-Registro Online"},
    {u"H3", u"H3-Dias para prot. Inv. Min/max (Número de dias de protesto está fora do limite mínimo e máximo "
            u"parametrizados)"},
    {u"H4", u"H4-Prazo prot. Inv. (Prazo para protesto inválido)"},
    {u"H6", u"H6-Prot. não habilitado (Cooperado não está habilitado a protestar)"},
};

// C047-B: the letters of the tariffs and costs of 28.
constexpr SiglaTexto kSiglasTarifas240[] = {
    {u"H1", u"H1-Instrução Protesto confirmada"},
    {u"H2", u"H2-Inclusão de instrução de Protesto automática"},
    {u"E1", u"E1-Envio de cancelamento"},
    {u"C2", u"C2-Cancelamento de instrução automática"},
};

// C047-A for 36, 37 and 64, the text messages to the payer. The manual's B6 breaks off after
// "(quando parâmetro da Cooperativa estiver não": its words up to there.
constexpr CodigoTexto kMotivosSMS240[] = {{87, u"87-SMS enviado com sucesso ao pagador"}};
constexpr SiglaTexto kSiglasSMS240[] = {
    {u"B2", u"B2-Saldo insuficiente para envio do SMS"},
    {u"B3", u"B3-Pacote de SMS não renovado"},
    {u"B4", u"B4-SMS não entregue ao destinatário"},
    {u"B5", u"B5-Horário limite excedido para envio de SMS"},
    {u"B6", u"B6-Instrução rejeitada para envio de SMS com linha numérica"},
    {u"B7", u"B7-Nº do celular do pagador não informado"},
    {u"S1", u"S1-Serviço de SMS cancelado no sistema"},
};

// C047-A for 91: why the cooperative's letter did not reach the payer (the title stays open).
constexpr CodigoTexto kMotivosNaoEnviado240[] = {
    {1, u"01-Pagador mudou-se"}, {2, u"02-Endereço insuficiente"}, {3, u"03-Não existe nr. indicado"},
    {4, u"04-Desconhecido"},      {5, u"05-Recusado"},              {6, u"06-Não procurado"},
    {7, u"07-Ausente"},           {8, u"08-Falecido"},              {9, u"09-Outros"},
};

// C047-A for 92, the negative listing refused, and for 93 and 94, its steps.
constexpr SiglaTexto kSiglasNegativacaoRejeitada240[] = {
    {u"S1", u"S1-Pedido de Inclusão no Serasa Não Permitido para o Titulo"},
    {u"S2", u"S2-Pedido de Cancelamento de Inclusão no Serasa Não Permitido para o Titulo"},
    {u"S3", u"S3-Prazo para Negativação Serasa Invalido"},
    {u"S4", u"S4-Inclusão para registro já existente"},
};
constexpr SiglaTexto kSiglasNegativacao240[] = {
    {u"S1", u"S1-Sempre que a solicitação (inclusão ou exclusão) for efetuada com sucesso"},
    {u"S2", u"S2-Sempre que a solicitação for integrada na Serasa com sucesso"},
    {u"S3", u"S3-Sempre que vier retorno da Serasa por decurso de prazo"},
    {u"S4", u"S4-Sempre que o documento for integrado na Serasa com sucesso, quando o UF for de São Paulo"},
    {u"S5", u"S5-Sempre quando houver ação judicial, restringindo a negativação do boleto"},
};

// "Tabela com motivos de rejeição cartorária", the reasons of 89.
constexpr CodigoTexto kMotivosCartorio240[] = {
    {1, u"01-Data da apresentação inferior à data de vencimento"},
    {2, u"02-Falta de comprovante da prestação de serviço"},
    {3, u"03-Nome do sacado incompleto/incorreto"},
    {4, u"04-Nome do cedente incompleto/incorreto"},
    {5, u"05-Nome do sacador incompleto/incorreto"},
    {6, u"06-Endereço do sacado insuficiente"},
    {7, u"07-CNPJ/CPF do sacado inválido/incorreto"},
    {8, u"08-CNPJ/CPF incompatível c/ o nome do sacado/sacador/avalista"},
    {9, u"09-CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {10, u"10-CNPJ/CPF do sacador incompatível com a espécie"},
    {11, u"11-Título aceito sem a assinatura do sacado"},
    {12, u"12-Título aceito rasurado ou rasgado"},
    {13, u"13-Título aceito – falta título (ag ced: enviar)"},
    {14, u"14-CEP incorreto"},
    {15, u"15-Praça de pagamento incompatível com endereço"},
    {16, u"16-Falta número do título"},
    {17, u"17-Título sem endosso do cedente ou irregular"},
    {18, u"18-Falta data de emissão do título"},
    {19, u"19-Título aceito: valor por extenso diferente do valor por numérico"},
    {20, u"20-Data de emissão posterior ao vencimento"},
    {21, u"21-Espécie inválida para protesto"},
    {22, u"22-CEP do sacado incompatível com a praça de protesto"},
    {23, u"23-Falta espécie do título"},
    {24, u"24-Saldo maior que o valor do título"},
    {25, u"25-Tipo de endosso inválido"},
    {26, u"26-Devolvido por ordem judicial"},
    {27, u"27-Dados do título não conferem com disquete"},
    {28, u"28-Sacado e Sacador/Avalista são a mesma pessoa"},
    {29, u"29-Corrigir a espécie do título"},
    {30, u"30-Aguardar um dia útil após o vencimento para protestar"},
    {31, u"31-Data do vencimento rasurada"},
    {32, u"32-Vencimento – extenso não confere com número"},
    {33, u"33-Falta data de vencimento no título"},
    {34, u"34-DM/DMI sem comprovante autenticado ou declaração"},
    {35, u"35-Comprovante ilegível para conferência e microfilmagem"},
    {36, u"36-Nome solicitado não confere com emitente ou sacado"},
    {37, u"37-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {38, u"38-Endereço do sacado igual ao do sacador ou do portador"},
    {39, u"39-Endereço do apresentante incompleto ou não informado"},
    {40, u"40-Rua / Número inexistente no endereço"},
    {41, u"41-Informar a qualidade do endosso (M ou T)"},
    {42, u"42-Falta endosso do favorecido para o apresentante"},
    {43, u"43-Data da emissão rasurada"},
    {44, u"44-Protesto de cheque proibido – motivo 20/25/28/30 ou 35"},
    {45, u"45-Falta assinatura do emitente no cheque"},
    {46, u"46-Endereço do emitente no cheque igual ao do banco sacado"},
    {47, u"47-Falta o motivo da devolução no cheque ou motivo ilegível"},
    {48, u"48-Falta assinatura do sacador no título"},
    {49, u"49-Nome do apresentante não informado/incompleto/incorreto"},
    {50, u"50-Erro de preenchimento do título"},
    {51, u"51-Título com direito de regresso vencido"},
    {52, u"52-Título apresentado em duplicidade"},
    {53, u"53-Título já protestado"},
    {54, u"54-Letra de Câmbio vencida – falta aceite do sacado"},
    {55, u"55-Título – falta tradução por tradutor público"},
    {56, u"56-Falta declaração de saldo assinada no título"},
    {57, u"57-Contrato de Câmbio – falta conta gráfica"},
    {58, u"58-Ausência do Documento Físico"},
    {59, u"59-Sacado Falecido"},
    {60, u"60-Sacado Apresentou Quitação do Título"},
    {61, u"61-Título de outra jurisdição territorial"},
    {62, u"62-Título com emissão anterior à concordata do sacado"},
    {63, u"63-Sacado consta na lista de falência"},
    {64, u"64-Apresentante não aceita publicação de edital"},
    {65, u"65-Dados do sacador em branco ou inválido"},
    {66, u"66-Título sem autorização para protesto por edital"},
    {67, u"67-Valor divergente entre título e comprovante"},
    {68, u"68-Condomínio não pode ser protestado para fins falimentares"},
    {99, u"99-Estorno por rejeição cartorária"},
};

constexpr CodigoTexto kMotivosBaixa400[] = {
    {0, u"00-Solicitada pelo cliente"},
    {15, u"15-Protestado"},
    {90, u"90-Baixa automática"},
};

constexpr CodigoTexto kMotivosRecusa400[] = {
    {1, u"01-Identificação inválida"},
    {4, u"04-Valor do desconto inválido"},
    {5, u"05-Espécie de título inválida para carteira"},
    {8, u"08-Valor do título/apólice inválido"},
    {9, u"09-Data de vencimento inválida"},
    {18, u"18-Endereço do sacado não localizado ou incompleto"},
    {24, u"24-Valor do abatimento inválido"},
    {27, u"27-Nome do sacado/cedente inválido ou não informado"},
    {28, u"28-Data do novo vencimento inválida"},
    {30, u"30-Registro de título já liquidado"},
    {36, u"36-Dias para fichamento de protesto inválido"},
    {37, u"37-Data de emissão do título inválida"},
    {38, u"38-Data do vencimento anterior a data da emissão do título"},
    {39, u"39-Comando de alteração indevido para a carteira"},
    {41, u"41-Abatimento não permitido"},
    {42, u"42-CEP/UF inválido/não compatíveis (ECT)"},
    {52, u"52-Abatimento igual ou maior que o valor do título"},
    {68, u"68-Código/Data/Percentual de multa inválido"},
    {69, u"69-Valor/Percentual de juros inválido"},
    {80, u"80-Nosso número inválido"},
    {81, u"81-Data para concessão do desconto inválida"},
    {82, u"82-CEP do sacado inválido"},
    {84, u"84-Título não localizado na existencia"},
    {99, u"99-Outros motivos"},
};

constexpr CodigoTexto kMotivosLiquidacao400[] = {
    {1, u"01-Liquidação normal"},
    {9, u"09-Liquidação em cartório"},
};

constexpr CodigoTexto kMotivosConfirmacao400[] = {
    {0, u"00-Por meio magnético"},
    {50, u"50-Sacado DDA"},
};

// The motives of a group of kinds (numbers and the bank's letter codes), and the text of a motive
// the group does not list.
struct GrupoMotivos {
  std::span<const CodigoTexto> motivos;
  const char16_t* naoMapeado = nullptr;
  std::span<const SiglaTexto> siglas = {};
};

GrupoMotivos Motivos240(TZuvoTipoOcorrencia tipo) {
  switch (tipo) {
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
      return {kMotivosRejeicao240, u"Ocorrencia(02,03,26)- retorno não mapeado", kSiglasRejeicao240};
    case toRetornoDebitoTarifas: return {kMotivosTarifas240, u"Tarifas, retorno não mapeado", kSiglasTarifas240};
    case toRetornoBaixado:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: return {kMotivosLiquidacao240, u"Liquidado, retorno não mapeado"};
    case toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente: return {kMotivosCartorio240, u""};
    case toRetornoConfirmacaoEmailSMS:
    case toRetornoEmailSMSRejeitado: return {kMotivosSMS240, u"", kSiglasSMS240};
    case toRetornoEntradaNegativacaoRejeitada: return {{}, u"", kSiglasNegativacaoRejeitada240};
    case toRetornoInclusaoNegativacao:
    case toRetornoExclusaoNegativacao: return {{}, u"", kSiglasNegativacao240};
    default: return {};
  }
}

// The reasons of a CNAB 240 occurrence code. 64 and 91 read as other occurrences, with others of
// that kind: their reasons go by the code.
GrupoMotivos MotivosDoCodigo240(int ocorrencia, TZuvoTipoOcorrencia tipo) {
  if (ocorrencia == 64) return {kMotivosSMS240, u"", kSiglasSMS240};
  if (ocorrencia == 91) return {kMotivosNaoEnviado240, u""};
  return Motivos240(tipo);
}

std::u16string TextoDoGrupo(const GrupoMotivos& grupo, std::u16string_view motivo) {
  if (!grupo.naoMapeado) return {};
  int64_t numero;
  const char16_t* texto = nullptr;
  if (TryStrToInt64(motivo, numero)) {
    if (numero >= 0 && numero <= 99) texto = Texto(grupo.motivos, static_cast<int>(numero));
  } else {
    for (const SiglaTexto& s : grupo.siglas)
      if (motivo == s.codigo) texto = s.texto;
  }
  return texto ? std::u16string(texto) : std::u16string(grupo.naoMapeado);
}

GrupoMotivos Motivos400(TZuvoTipoOcorrencia tipo) {
  switch (tipo) {
    case toRetornoBaixado: return {kMotivosBaixa400, u"Baixado, Motivo não mapeado"};
    case toRetornoComandoRecusado: return {kMotivosRecusa400, u"Recusado, Motivo não mapeado"};
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio: return {kMotivosLiquidacao400, u"Liquidado, retorno não mapeado"};
    case toRetornoRegistroConfirmado: return {kMotivosConfirmacao400, u"Confirmado, retorno não mapeado"};
    default: return {};
  }
}

// --- Small rules ---------------------------------------------------------------------------------

// A number typed by the host read the run-time library's way: a text without one stops the
// work with its message.
int64_t InteiroEstrito(const std::u16string& texto) {
  int64_t n;
  if (!TryStrToInt64(texto, n)) throw Exception(Format(u"'%s' is not a valid integer value", {texto}));
  return n;
}

int64_t DiasEntre(TDateTime de, TDateTime ate) {
  return static_cast<int64_t>(std::floor(ate)) - static_cast<int64_t>(std::floor(de));
}

// C004 "Segue abaixo códigos utilizados pelo Sistema Ailos", whole but for 95 and 96 (text messages
// to the payer), which no kind names. A code read back gives its first kind; 10 and 31 are also
// under the kinds earlier versions wrote them as. 11 stops a protest under way and keeps the title;
// 41, "Cancelar instrução automática de protesto", withdraws the protest the title was registered
// with, which is what cancelling the protest instruction (or asking not to protest) is. 90 changes
// who issues and sends the boleto, which segment P says (61-62).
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
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarNomeEnderecoSacado, u"31"},
    {toRemessaCancelarInstrucaoProtesto, u"41"},
    {toRemessaNaoProtestar, u"41"},
    {toRemessaAlterarDadosEmissaoBloqueto, u"90"},
    {toRemessaNegativacaoSerasa, u"93"},
    {toRemessaPedidoNegativacao, u"93"},
    {toRemessaExcluirNegativacaoSerasa, u"94"},
};

// The bank keeps no CNAB 400 manual: the detail follows Banco do Brasil's for seven-digit
// agreements, with the layout's own table of commands.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaAlterarNomeEnderecoSacado, u"12"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaCancelarDesconto, u"32"},
};

std::u16string CodigoCarteira240(TZuvoCaracTitulo carac) {
  using enum TZuvoCaracTitulo;
  switch (carac) {
    case tcVinculada: return u"2";
    case tcCaucionada: return u"3";
    case tcDescontada: return u"4";
    default: return u"1";
  }
}

std::u16string CodigoEmissao240(TZuvoResponEmissao respon) {
  using enum TZuvoResponEmissao;
  switch (respon) {
    case tbCliEmite: return u"22";
    case tbBancoEmite: return u"11";
    case tbBancoReemite: return u"41";
    case tbBancoNaoReemite: return u"52";
    default:
      // Sending another issuer's code would have the bank issue (or not) boletos the
      // beneficiary did not ask for.
      throw Exception(ZuvoStr(u"Banco Cecred: a emissão pré-emitida pelo banco não tem código na remessa CNAB 240"));
  }
}

std::u16string PessoaSacado400(TZuvoPessoa p) {
  if (p == TZuvoPessoa::pFisica) return u"01";
  if (p == TZuvoPessoa::pJuridica) return u"02";
  return u"00";
}

std::u16string TipoCobranca400(const TZuvoTitulo& t) {
  using enum TZuvoCaracTitulo;
  const int64_t carteira = InteiroEstrito(Trim(t.Carteira()));
  if (carteira != 11 && carteira != 17) return {};
  switch (t.CaracTitulo()) {
    case tcVinculada: return u"02VIN";
    case tcDescontada: return u"04DSC";
    case tcVendor: return u"08VDR";
    default: return {};
  }
}

// The title's own number in the bank's nosso número of a return, which carries before it the
// account with its digit in eight places, as the barcode and the records write them (significant
// digits, zero-filled): the number the host issued. A number of another account is kept whole.
std::u16string NumeroDoTitulo(const TZuvoCedente& c, std::u16string nosso) {
  std::u16string conta = c.Conta() + c.ContaDigito();
  if (conta.empty() || conta.find_first_not_of(u"0123456789") != std::u16string::npos) return nosso;
  conta.erase(0, std::min(conta.find_first_not_of(u'0'), conta.size()));
  conta = PadLeft(conta, 8, u'0');
  if (nosso.size() == 17 && conta.size() == 8 && nosso.starts_with(conta)) nosso.erase(0, 8);
  return nosso;
}

}  // namespace

TZuvoEspeciesDoc TZuvoBancoCecred::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c400) return kEspecies400;
  return kEspecies240;
}

TZuvoBancoCecred::TZuvoBancoCecred(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 85;
  fpDigito = 1;
  fpNome = u"Banco Cecred";
  fpTamanhoMaximoNossoNum = 17;
  fpTamanhoConta = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpLayoutVersaoArquivo = 87;
  fpLayoutVersaoLote = 45;
}

bool TZuvoBancoCecred::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

std::u16string TZuvoBancoCecred::GetLocalPagamento() {
  return ZuvoStr(u"Pagar preferencialmente nas cooperativas do Sistema Ailos.");
}

// --- Nosso número and barcode --------------------------------------------------------------------

int TZuvoBancoCecred::CalcularTamMaximoNossoNumero(std::u16string_view, const std::u16string&,
                                                   const std::u16string&) {
  // The bank's nosso número starts with the account: a title cannot be numbered without it.
  if (Cedente().Conta().empty()) throw Exception(ZuvoStr(u"Banco Cecred requer que a Conta seja informada."));
  return 17;
}

std::u16string TZuvoBancoCecred::ContaComDigito() {
  // The account and its digit are one number in the bank's nosso número: without the digit, or with
  // a letter dropped, it would be another account's.
  const TZuvoCedente& c = Cedente();
  TRegistro conta = TRegistro::Parte(8, u"nosso número");
  conta.NObrigatorio(1, 7, c.Conta(), u"Conta").NObrigatorio(8, 8, c.ContaDigito(), u"Dígito da conta");
  return std::move(conta).Texto();
}

std::u16string TZuvoBancoCecred::FormataNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Cutting the title's number would number it as another title.
  TRegistro numero = TRegistro::Parte(9, u"nosso número");
  numero.N(1, 9, ZuvoTitulo.NossoNumero(), u"Nosso número");
  return ContaComDigito() + std::move(numero).Texto();
}

std::u16string TZuvoBancoCecred::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  fpModulo->CalculoPadrao();
  fpModulo->SetMultiplicadorInicial(9);
  fpModulo->SetMultiplicadorFinal(2);
  fpModulo->SetDocumento(FormataNossoNumero(ZuvoTitulo));
  fpModulo->Calcular();
  // The digit is the remainder itself; 10 is written "1".
  const int resto = fpModulo->ModuloFinal();
  return resto == 10 ? u"1" : IntToStr(resto);
}

std::u16string TZuvoBancoCecred::Convenio6() {
  TRegistro convenio = TRegistro::Parte(6, TRegistro::kCodigoDeBarras);
  return std::move(convenio.NObrigatorio(1, 6, Cedente().Convenio(), u"Convênio")).Texto();
}

std::u16string TZuvoBancoCecred::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // Parts with more digits than the barcode holds are refused, since a cut account or number would
  // credit another title; a blank one would be zeros.
  TRegistro livre = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  livre.L(1, 6, Convenio6())
      .L(7, 23, FormataNossoNumero(ZuvoTitulo))
      .NObrigatorio(24, 25, ZuvoTitulo.Carteira(), u"Carteira");
  const std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + std::move(livre).Texto();
  return Copy(corpo, 1, 4) + CalcularDigitoCodigoBarras(corpo) + Copy(corpo, 5, static_cast<int64_t>(corpo.size()));
}

// The records carry the agreement in seven digits or more, the barcode in six.
void TZuvoBancoCecred::EhObrigatorioDadosCodigoBarras() { Convenio6(); }

// --- Printed fields ------------------------------------------------------------------------------

std::u16string TZuvoBancoCecred::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return FormataNossoNumero(ZuvoTitulo);
}

std::u16string TZuvoBancoCecred::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" +
         ComDigito(NumeroImpresso(c.Conta(), u"Conta"), c.ContaDigito());
}

// --- Record field rules ----------------------------------------------------------------------------

std::u16string TZuvoBancoCecred::DefineCodigoProtesto(TZuvoTitulo& ZuvoTitulo) {
  using enum TZuvoCodigoNegativacao;
  switch (ZuvoTitulo.CodigoNegativacao()) {
    // An instruction that writes the title off or withdraws its protest asks for none, whatever
    // the title was registered with: "1" beside it would ask the protest the movement drops.
    case cnProtestarCorrido:
    case cnProtestarUteis: return InstrucaoSemProtesto(ZuvoTitulo.OcorrenciaOriginal().Tipo()) ? u"3" : u"1";
    case cnNegativar: return u"2";
    // No instruction of the host's: a protest date or term asks for protest, as in CNAB 400.
    case cnNenhum: return DiasProtestoRemessa(ZuvoTitulo) > 0 ? u"1" : u"3";
    default: return u"3";
  }
}

void TZuvoBancoCecred::DefineDataProtestoNegativacao(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string codigo = DefineCodigoProtesto(ZuvoTitulo);
  if (codigo == u"1") {
    // The protest days the host gave, or else those up to the protest date.
    fDataProtestoNegativacao = ZuvoTitulo.DataProtesto();
    fDiasProtestoNegativacao = IntToStr(ZuvoTitulo.DiasDeProtesto() > 0 || ZuvoTitulo.DataProtesto() <= 0
                                            ? ZuvoTitulo.DiasDeProtesto()
                                            : static_cast<int64_t>(DateOf(ZuvoTitulo.DataProtesto())) -
                                                  static_cast<int64_t>(DateOf(ZuvoTitulo.Vencimento())));
  } else if (codigo == u"2") {
    fDataProtestoNegativacao = ZuvoTitulo.DataNegativacao();
    fDiasProtestoNegativacao = IntToStr(ZuvoTitulo.DiasDeNegativacao());
  } else {
    fDataProtestoNegativacao = 0;
  }
}

// --- CNAB 240 remittance ---------------------------------------------------------------------------

std::u16string TZuvoBancoCecred::GerarRegistroHeader240(int NumeroRemessa) {
  // A remittance that stopped half-way must not leave its counts to the next one.
  fCountRegR = 0;
  fValorTotalDocs = Currency();
  fpQtdRegsLote = 0;
  fpQtdRegsCobranca = 0;
  const TZuvoCedente& c = Cedente();
  const std::u16string inscricao = c.TipoInscricao() == TZuvoPessoa::pJuridica ? u"2" : u"1";
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(33, 52, c.Convenio(), u"Convênio")
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .CodigoObrigatorio(58, 58, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .NObrigatorio(71, 71, c.ContaDigito(), u"Dígito da conta")
      .A(72, 72, c.DigitoVerificadorAgenciaConta())
      .U(73, 102, TiraAcentos(Copy(c.NomeCedente(), 1, 30)))
      // The bank's own spelling in the layout this file has always been sent with.
      .A(103, 132, u"CEDRED")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo)
      .L(167, 171, u"00000")
      .Brancos(172, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote)
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(34, 53, c.Convenio(), u"Convênio")
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .CodigoObrigatorio(59, 59, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .NObrigatorio(72, 72, c.ContaDigito(), u"Dígito da conta")
      .A(73, 73, c.DigitoVerificadorAgenciaConta())
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .L(200, 207, u"00000000")
      .Brancos(208, 240);

  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBancoCecred::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);
  const std::u16string nossoNumero = FormataNossoNumero(t);
  const std::u16string emissao = CodigoEmissao240(c.ResponEmissao());
  DefineDataProtestoNegativacao(t);
  // The bank's code for the kind, for the record only: stored in the title, a second remittance
  // would read "02" as another kind than DM.
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240);

  // C018: interest an amount a day ("1") or a monthly rate ("2"), another kind as the one it
  // comes to exactly; from its date, or the day after the due date.
  const bool juros = t.ValorMoraJuros() > Currency();
  const JurosRegistro valorJuros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  // C021: "'0' = Não assumirá Desconto, '1' = Valor Fixo Até a Data Informada", for the three
  // discounts; a percentage goes as the amount it comes to.
  using enum TZuvoTipoDesconto;
  const DescontoRegistro desconto1 = DescontoRemessa(t, 1, {tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto2 = DescontoRemessa(t, 2, {tdValorFixoAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto3 = DescontoRemessa(t, 3, {tdValorFixoAteDataInformada}, 2, fpNome);
  auto codigoDesconto = [](const DescontoRegistro& d) { return std::u16string(d.digitos > 0 ? u"1" : u"0"); };
  const bool multa = t.PercentualMulta() > 0;
  RecusaSemCampos(t, fpNome, {.instrucao3 = true});
  // G073: the fine as an amount ("1") or a percentage ("2"), as the title gives it.
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);
  const std::u16string codigoProtesto = DefineCodigoProtesto(t);
  const int64_t diasProtesto =
      fDataProtestoNegativacao != 0 && fDataProtestoNegativacao > t.Vencimento()
          ? StrToInt64Def(fDiasProtestoNegativacao, 0)
          : 0;
  // A protest asked without its days would reach the bank as a protest in none, which C027 refuses.
  if (codigoProtesto == u"1" && diasProtesto <= 0)
    throw Exception(Format(u"O %s protesta de 5 a 15 dias corridos após o vencimento (posições 222 a 223 do segmento "
                           u"P), e o título pede o protesto sem os dias: informe a data de protesto (pDataProtesto) ou "
                           u"os dias de protesto (DiasDeProtesto)",
                           {fpNome}));
  // C026 and C027: "No Sistema Ailos o prazo para protesto é de 05 a 15 dias corridos", for a
  // negative listing too; one code takes a protest or a negative listing, never both.
  if (codigoProtesto == u"1")
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), static_cast<int>(diasProtesto),
                     t.CodigoNegativacao() != TZuvoCodigoNegativacao::cnProtestarUteis &&
                         t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos && diasProtesto >= 5 &&
                         diasProtesto <= 15,
                     fpNome, u"protesto de 5 a 15 dias corridos");
  if (codigoProtesto == u"2") {
    ExigePrazoAceito(u"Negativação", t.TipoDiasNegativacao(), static_cast<int>(diasProtesto),
                     t.TipoDiasNegativacao() == TZuvoTipoDiasIntrucao::diCorridos && diasProtesto >= 5 &&
                         diasProtesto <= 15,
                     fpNome, u"negativação de 5 a 15 dias corridos");
    if (DiasProtestoRemessa(t) > 0)
      throw Exception(Format(u"O %s não recebe o protesto junto da negativação: o segmento P (posições 221 a 223) "
                             u"leva um ou outro",
                             {fpNome}));
  }
  if (codigoProtesto != u"2") RecusaSemCampos(t, fpNome, {.negativacao = true});
  const TStringList& mensagens = t.Mensagem();
  auto mensagem = [&mensagens](int i) { return i < mensagens.Count() ? mensagens[i] : std::u16string(); };
  // Segment R carries the second and third discounts, the fine and messages 3 and 4.
  const bool segmentoR = multa || desconto2.digitos > 0 || desconto3.digitos > 0 ||
                         !Trim(mensagem(0) + mensagem(1)).empty();

  // Records are numbered as written, so a title without a fine leaves no gap in the batch.
  auto inicio = [&](TRegistro& r, const char16_t* segmento) -> TRegistro& {
    return r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, fpQtdRegsLote + 1, u"Sequência do lote")
        .L(14, 14, segmento)
        .Brancos(15, 15)
        .L(16, 17, movimento);
  };

  TRegistro p(240);
  inicio(p, u"P")
      .NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .CodigoObrigatorio(23, 23, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .NObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37)
      .A(38, 57, nossoNumero)
      .L(58, 58, CodigoCarteira240(t.CaracTitulo()))
      .L(59, 59, u"1")
      .L(60, 60, u"1")
      .L(61, 62, emissao)
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 106, u"00000 ")
      .A(107, 108, especie)
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, !juros ? u"3" : valorJuros.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1")
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, valorJuros.digitos, u"Juros de mora")
      .L(142, 142, codigoDesconto(desconto1))
      // A discount without its date runs to the due date.
      .Data(143, 150, desconto1.data, u"ddmmyyyy")
      .N(151, 165, desconto1.digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .A(196, 220, t.SeuNumero())
      .L(221, 221, codigoProtesto)
      .N(222, 223, diasProtesto, u"Dias de protesto/negativação")
      .L(224, 224, DiasBaixaRemessa(t) > 0 ? u"1" : u"2");
  if (DiasBaixaRemessa(t) > 0)
    p.N(225, 227, DiasBaixaRemessa(t), u"Dias para baixa");
  else
    p.Brancos(225, 227);
  p.L(228, 229, u"09").Zeros(230, 239).Brancos(240, 240);
  ++fpQtdRegsLote;

  const TZuvoSacado& s = t.Sacado();
  TRegistro q(240);
  inicio(q, u"Q")
      .L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, TipoAvalistaFebraban(t))
      .DocumentoSeHouver(155, 169, s.SacadoAvalista().CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, s.SacadoAvalista().NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 240);
  ++fpQtdRegsLote;

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto();
  if (segmentoR) {
    TRegistro r(240);
    inicio(r, u"R");
    DescontosSegmentoR(r, desconto2, desconto3, codigoDesconto);
    r.L(66, 66, CodigoMultaFebraban(t))
        // G074 "Data a partir da qual a multa deverá ser cobrada": the due date there would fine a
        // payment made on time.
        .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
        .N(75, 89, valorMulta, u"Multa")
        .Brancos(90, 99)
        // C037: messages 3 and 4, printed in the boleto's instructions.
        .A(100, 139, mensagem(0))
        .A(140, 179, mensagem(1));
    r.Brancos(180, 199).Zeros(200, 215).Brancos(216, 216).Zeros(217, 228).Brancos(229, 230).L(231, 231, u"0")
        .Brancos(232, 240);
    texto += u"\r\n" + r.Texto();
    ++fpQtdRegsLote;
    ++fCountRegR;
  }
  ++fpQtdRegsCobranca;
  fValorTotalDocs += t.ValorDocumento();
  return texto;
}

std::u16string TZuvoBancoCecred::GerarRegistroTrailler240(TStringList&) {
  // The counts are those of the records written: header and trailer of the batch around its
  // segments, and the file's own two around that.
  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, fpQtdRegsLote + 2, u"Registros do lote")
      .N(24, 29, fpQtdRegsCobranca, u"Títulos do lote")
      .Valor(30, 46, fValorTotalDocs, u"Valor total dos títulos")
      .Zeros(47, 115)
      .Brancos(116, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, fpQtdRegsLote + 4, u"Registros do arquivo")
      .Zeros(30, 35)
      .Brancos(36, 240);

  fpQtdRegsLote = 0;
  fpQtdRegsCobranca = 0;
  fCountRegR = 0;
  fValorTotalDocs = Currency();
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- CNAB 400 remittance ---------------------------------------------------------------------------

void TZuvoBancoCecred::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 19, u"01REMESSA01COBRANCA")
      .Brancos(20, 26)
      .NAgenciaConta(27, 30, c.Agencia(), u"Agência")
      .Codigo(31, 31, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(32, 39, c.Conta(), u"Conta")
      .Codigo(40, 40, c.ContaDigito(), u"Dígito da conta")
      .L(41, 46, u"000000")
      .A(47, 76, c.NomeCedente())
      .A(77, 94, u"085CECRED")
      .Data(95, 100, Now(), u"ddmmyy")
      .N(101, 107, NumeroRemessa, u"Número da remessa")
      .Brancos(108, 129)
      .NCodigo(130, 136, c.Convenio(), u"Convênio")
      .Brancos(137, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoBancoCecred::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  RecusaSemCampos(ZuvoTitulo, fpNome,
                  {.baixa = true, .avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The fine's record carries a percentage: a fixed fine goes as the rate it is of the document's
  // value, where that rate gives the same amount back.
  const int64_t percentualMulta = MultaRemessa(ZuvoTitulo, UnidadeMulta::Taxa, 2, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400);
  // Interest an amount a day and the discount an amount up to its date, as Banco do Brasil's record
  // takes them: a rate or a percentage goes as the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);

  std::u16string instrucao = u"00";
  int64_t diasProtesto = -1;
  const int protesto = DiasProtestoRemessa(t);
  const bool uteis = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis;
  if (movimento == u"01" && protesto > 0) {
    instrucao = u"06";
    diasProtesto = DiasEntre(t.Vencimento(), t.DataProtesto());
    // "06" protests the calendar days at 392-393.
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), protesto, !uteis, fpNome, u"protesto em dias corridos");
  } else if (movimento == u"09") {
    // Banco do Brasil's "Para Comando 09 – Instrução para Protestar": the instruction is the term
    // itself ("03" to "05" business days, "06" to "30", "35", "40" or "45" calendar days), and
    // "00" has the bank protest in its own 5 business days; 392-393 are read only with "01".
    if (protesto > 0) {
      ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), protesto,
                       uteis ? protesto >= 3 && protesto <= 5
                             : (protesto >= 6 && protesto <= 30) || protesto == 35 || protesto == 40 || protesto == 45,
                       fpNome, u"protesto no 3º, 4º ou 5º dia útil, ou de 6 a 30, 35, 40 ou 45 dias corridos");
      instrucao = IntToStrZero(protesto, 2);
    }
  } else if (movimento == u"02") {
    instrucao = u"44";
  }

  TRegistro r(400);
  r.L(1, 1, u"7")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NAgenciaConta(18, 21, c.Agencia(), u"Agência")
      .Codigo(22, 22, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(23, 30, c.Conta(), u"Conta")
      .Codigo(31, 31, c.ContaDigito(), u"Dígito da conta")
      .NCodigo(32, 38, c.Convenio(), u"Convênio")
      .A(39, 63, t.SeuNumero())
      .N(64, 80, FormataNossoNumero(t))
      .L(81, 84, u"0000")
      .Brancos(85, 91)
      .NObrigatorio(92, 94, c.Modalidade(), u"Modalidade")
      .L(95, 101, u"0000000")
      .A(102, 106, TipoCobranca400(t))
      .A(107, 108, t.Carteira())
      .L(109, 110, movimento)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"085")
      .L(143, 146, u"0000")
      .Brancos(147, 147)
      .L(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 158, instrucao)
      .L(159, 160, u"00")
      .N(161, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Zeros(193, 205)
      .Valor(206, 218, t.ValorAbatimento(), u"Abatimento")
      .L(219, 220, PessoaSacado400(s.Pessoa()))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 271, s.NomeSacado())
      .Brancos(272, 274)
      .A(275, 314,
         LogradouroComNumero(Trim(s.Logradouro()), u", ", Trim(s.Numero()), 40) +
             (Trim(s.Complemento()).empty() ? std::u16string() : u", " + Trim(s.Complemento())))
      .A(315, 326, Trim(s.Bairro()))
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, Trim(s.Cidade()))
      .A(350, 351, s.UF())
      .A(352, 391, t.Mensagem().Count() > 0 ? t.Mensagem()[0] : std::u16string());
  if (diasProtesto >= 0)
    r.N(392, 393, diasProtesto, u"Dias de protesto");
  else
    r.Brancos(392, 393);
  r.Brancos(394, 394).N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(r.Texto()));

  // Banco do Brasil's fine record is "utilizado somente quando o campo 21.7 – Comando – for igual a
  // 01": after an instruction it would be a record the bank rejects.
  if (t.PercentualMulta() <= 0 || movimento != u"01") return;
  // The fine goes as a percentage whatever the title's fine code, from its own date or else the
  // interest date.
  TRegistro multa(400);
  multa.L(1, 1, u"5")
      .L(2, 3, u"99")
      .L(4, 4, u"2")
      .Data(5, 10, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyy")
      .N(11, 22, percentualMulta, u"Percentual de multa")
      .Brancos(23, 394)
      .N(395, 400, aRemessa.Count() + 1);
  aRemessa.Add(UpperCase(multa.Texto()));
}

// --- Return reading --------------------------------------------------------------------------------

void TZuvoBancoCecred::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  TZuvoCedente& c = Cedente();
  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não" + u"é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(header, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(header, 158, 163, 0)));
  const std::u16string nome = Trim(LerCampo(header, 73, 102));
  const std::u16string documento = DocumentoLimpo(LerCampo(header, 19, 32));
  const std::u16string conta = OnlyNumber(LerCampo(header, 60, 70));

  ValidarDadosRetorno(u"", u"", documento);
  if (boleto.LeCedenteRetorno()) {
    // The kind first: it decides whether the document is checked as a CPF or a CNPJ.
    c.SetTipoInscricao(LerCampo(header, 18, 18) == u"1" ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    c.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(c, documento);
    c.SetConta(conta);
    c.SetAgencia(OnlyNumber(LerCampo(header, 53, 57)));
    c.SetConvenio(Trim(OnlyNumber(LerCampo(header, 33, 52))));
  }

  boleto.ListadeBoletos().Clear();
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    if (LerCampo(linha, 14, 14) == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
      t.SetCarteira(LerCampo(linha, 58, 58));
      t.SetNossoNumero(NumeroDoTitulo(c, Trim(LerCampo(linha, 38, 57))));
      t.SetNumeroDocumento(LerCampo(linha, 59, 73));
      if (const TDateTime vencimento = LerData(linha, 74, 81, u"ddmmyyyy"); vencimento != 0)
        t.SetVencimento(vencimento);
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetSeuNumero(LerCampo(linha, 106, 130));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      const GrupoMotivos motivos =
          MotivosDoCodigo240(static_cast<int>(LerInteiro(linha, 16, 17, 0)), t.OcorrenciaOriginal().Tipo());
      for (int col = 214; col <= 222; col += 2) {
        const std::u16string motivo = LerCampo(linha, col, col + 1);
        if (Trim(motivo).empty()) continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(TextoDoGrupo(motivos, motivo));
      }
    } else if (titulo) {
      TZuvoTitulo& t = *titulo;
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorRecebido(LerValor(linha, 78, 92));
      // Other expenses and other credits as the CNAB 240 segment U places them.
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      if (const TDateTime data = LerData(linha, 138, 145, u"ddmmyyyy"); data != 0) t.SetDataOcorrencia(data);
      if (const TDateTime data = LerData(linha, 146, 153, u"ddmmyyyy"); data != 0) t.SetDataCredito(data);
    }
  }
}

void TZuvoBancoCecred::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  TZuvoCedente& c = Cedente();
  const std::u16string& header = ARetorno[0];
  if (LerInteiro(header, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string nome = Trim(LerCampo(header, 47, 76));
  const std::u16string agencia = Trim(LerCampo(header, 27, 30));
  const std::u16string agenciaDigito = LerCampo(header, 31, 31);
  const std::u16string conta = Trim(LerCampo(header, 32, 39));
  const std::u16string contaDigito = LerCampo(header, 40, 40);
  const std::u16string codigo = LerCampo(header, 41, 46);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(header, 41, 46, 0)));
  boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));

  ValidarDadosRetorno(agencia, conta);
  // The header's beneficiary data, once it has passed the check above, for a host that asked for it.
  if (boleto.LeCedenteRetorno()) {
    c.SetNomeCedente(nome);
    c.SetAgencia(agencia);
    c.SetAgenciaDigito(agenciaDigito);
    c.SetConta(conta);
    c.SetContaDigito(contaDigito);
    c.SetCodigoCedente(codigo);
  }

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"7") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 39, 63));
    t.SetCarteira(LerCampo(linha, 107, 108));
    t.SetNossoNumero(NumeroDoTitulo(c, LerCampo(linha, 64, 80)));
    const int ocorrencia = static_cast<int>(LerInteiro(linha, 109, 110, 0));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    if (ocorrencia >= 2 && ocorrencia <= 10) {
      // A blank motive is no motive ("00"); one that is not a number stops the reading, naming
      // its columns.
      std::u16string motivo = LerCampo(linha, 87, 88);
      if (Trim(motivo).empty()) motivo = u"00";
      const int64_t codigoMotivo = LerInteiro(linha, 87, 88);
      t.MotivoRejeicaoComando().Add(motivo);
      t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(codigoMotivo)));
    }
    if (ocorrencia == 5 || ocorrencia == 6 || ocorrencia == 7 || ocorrencia == 8 || ocorrencia == 15 ||
        ocorrencia == 46) {
      t.SetCodigoLiquidacao(LerCampo(linha, 109, 110));
      t.SetCodigoLiquidacaoDescricao(TipoOcorrenciaToDescricao(tipo));
    }
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    if (const TDateTime credito = LerData(linha, 176, 181, u"ddmmyy"); credito != 0) t.SetDataCredito(credito);
    t.SetValorDespesaCobranca(LerValor(linha, 182, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    // What the payer paid; 306-318 is the amount the bank posts, after its tariff.
    t.SetValorRecebido(LerValor(linha, 254, 266));
  }
}

// --- Code tables -------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoCecred::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(Layout240(), CodOcorrencia);
}

std::u16string TZuvoBancoCecred::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  // A kind the bank's table does not have has no code here (not the confirmed entry's).
  const CodigoTipo* achado = PorTipo(Layout240() ? std::span<const CodigoTipo>(kRetorno240) : kRetorno400,
                                     TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoBancoCecred::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const std::u16string codigo = TipoOcorrenciaToCod(TipoOcorrencia);
  if (codigo.empty()) return {};
  return kOcorrencias.Descricao(Layout240(), static_cast<int>(StrToInt64Def(codigo, 0)));
}

std::u16string TZuvoBancoCecred::DescricaoDoCodigo(int codigo) { return kOcorrencias.Descricao(Layout240(), codigo); }

std::u16string TZuvoBancoCecred::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  const GrupoMotivos grupo = Layout240() ? Motivos240(TipoOcorrencia) : Motivos400(TipoOcorrencia);
  if (!grupo.naoMapeado) return {};
  const char16_t* texto = Texto(grupo.motivos, CodMotivo);
  return texto ? std::u16string(texto) : std::u16string(grupo.naoMapeado);
}

TZuvoInstrucoesRemessa TZuvoBancoCecred::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

// The CNAB 400 detail's protest command without a term takes the bank's own ("00").
bool TZuvoBancoCecred::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c400;
}

std::u16string_view TZuvoBancoCecred::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"";
}

// --- Required beneficiary data ---------------------------------------------------------------------

void TZuvoBancoCecred::EhObrigatorioContaDV() {}

}  // namespace tavro
