#include "banks/Bancoob.h"

#include <algorithm>
#include <span>

#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Return occurrences -------------------------------------------------------------------------

// The manual's tables, each whole: "04.Retorno CNAB400" (seq. 24) and "06.Retorno CNAB240" (07.3T).
// The two families share few codes, and some codes mean another event in each (05 a payment
// without registration in the one, a transfer of wallet with write-off in the other; 15 a payment
// at the notary's, a title handed over free of payment).
constexpr CodigoTipo kRetorno240[] = {
    {3, toRetornoRegistroRecusado},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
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
    // What became of a cheque the title was paid with, after the payment.
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoConfInstrucaoSustacaoProtesto},
    {47, toRetornoProtestoImediatoFalencia},
    {49, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {55, toRetornoConfirmacaoPedidoDispensaMulta},
    {56, toRetornoConfirmacaoPedidoCobrancaMulta},
    {57, toRetornoConfirmacaoAlteracaoJurosMora},
    {58, toRetornoAlterarDataDesconto},
    {59, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
    {60, toRetornoRecebimentoInstrucaoDispensarJuros},
    {85, toRetornoConfInstrucaoSustarProtesto},
    {86, toRetornoExcluirProtestoCartaAnuencia},
};

constexpr CodigoTipo kRetorno400[] = {
    {5, toRetornoLiquidadoSemRegistro},
    {10, toRetornoBaixaSolicitada},
    {15, toRetornoLiquidadoEmCartorio},
};

constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixaSimples},
    {11, toRetornoTituloEmSer},
    {14, toRetornoVencimentoAlterado},
    {23, toRetornoEncaminhadoACartorio},
    {27, toRetornoDadosAlterados},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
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
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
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
    {40, u"40-Confirmação da alteração do número do título dado pelo Beneficiário"},
    {41, u"41-Confirmação da alteração do número controle do Participante"},
    {42, u"42-Confirmação da alteração dos dados do Pagador"},
    // The manual's word, its "r" doubled.
    {43, u"43-Confirmação da alteração dos dados do Pagadorr/Avalista"},
    {44, u"44-Título pago com cheque devolvido"},
    {45, u"45-Título pago com cheque compensado"},
    {46, u"46-Instrução para cancelar protesto confirmada"},
    {47, u"47-Instrução para protesto para fins falimentares confirmada"},
    {49, u"49-Alteração de contrato de cobrança"},
    {50, u"50-Título pago com cheque pendente de liquidação"},
    {51, u"51-Título DDA reconhecido pelo Pagador"},
    {52, u"52-Título DDA não reconhecido pelo Pagador"},
    {53, u"53-Título DDA recusado pela CIP"},
    {54, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {55, u"55-Confirmação de Pedido de Dispensa de Multa"},
    {56, u"56-Confirmação do Pedido de Cobrança de Multa"},
    {57, u"57-Confirmação do Pedido de Alteração de Cobrança de Juros"},
    {58, u"58-Confirmação do Pedido de Alteração do Valor/Data de Desconto"},
    {59, u"59-Confirmação do Pedido de Alteração do Beneficiário do Título"},
    {60, u"60-Confirmação do Pedido de Dispensa de Juros de Mora"},
    {85, u"85-Confirmação de Desistência de Protesto"},
    {86, u"86-Confirmação de cancelamento do Protesto"},
};

constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Confirmação Entrada Título"},
    {5, u"05-Liquidação Sem Registro"},
    {6, u"06-Liquidação Normal"},
    {9, u"09-Baixa de Título"},
    {10, u"10-Baixa Solicitada (Baixa - Pedido Beneficiário)"},
    {11, u"11-Títulos em Ser"},
    {14, u"14-Alteração de Vencimento"},
    {15, u"15-Liquidação em Cartório"},
    {23, u"23-Encaminhado a Protesto"},
    {27, u"27-Confirmação Alteração Dados"},
};

constexpr CodigoTexto kDescricaoComum[] = {
    {4, u"04-Transferência de Carteira/Entrada"},
    {48, u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, kRetornoComum,
                                       kDescricao240, kDescricao400, kDescricaoComum};

bool Cnab240(const TZuvoBancoClass& banco) { return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

// --- Remittance instructions --------------------------------------------------------------------

// SEQ 24 "Comando/Movimento", whole. A code read back gives its first kind; the kinds after it
// name the same request in the manual's words.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaAlterarDadosPagador, u"12"},
    {toRemessaAlterarNomeEnderecoSacado, u"12"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaBaixaporPagtoDiretoCedente, u"34"},
};

// 07.3P "Código de Movimento Remessa": SICOOB takes seven of FEBRABAN's codes.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProrrogarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
};

// --- Motive descriptions ------------------------------------------------------------------------

// Rejections of a registration or of an instruction.
constexpr CodigoTexto kMotivosRejeicao[] = {
    {0, u"Outros Motivos"},
    {1, u"Código do Banco Inválido"},
    {2, u"Código do Registro Detalhe Inválido"},
    {3, u"Código do Segmento Inválido"},
    {4, u"Código de Movimento Não Permitido para Carteira"},
    {5, u"Código de Movimento Inválido"},
    {6, u"Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, u"Agência/Conta/DV Inválido"},
    {8, u"Nosso Número Inválido"},
    {9, u"Nosso Número Duplicado"},
    {10, u"Carteira Inválida"},
    {11, u"Forma de Cadastramento do Título Inválido"},
    {12, u"Tipo de Documento Inválido"},
    {13, u"Identificação da Emissão do Boleto Inválida"},
    {14, u"Identificação da Distribuição do Boleto Inválida"},
    {15, u"Características da Cobrança Incompatíveis"},
    {16, u"Data de Vencimento Inválida"},
    {17, u"Data de Vencimento Anterior a Data de Emissão"},
    {18, u"Vencimento Fora do Prazo de Operação"},
    {19, u"Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, u"Valor do Título Inválido"},
    {21, u"Espécie do Título Inválida"},
    {22, u"Espécie do Título Não Permitida para a Carteira"},
    {23, u"Aceite Inválido"},
    {24, u"Data da Emissão Inválida"},
    {25, u"Data da Emissão Posterior a Data de Entrada"},
    {26, u"Código de Juros de Mora Inválido"},
    {27, u"Valor/Taxa de Juros de Mora Inválido"},
    {28, u"Código do Desconto Inválido"},
    {29, u"Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"Desconto a Conceder Não Confere"},
    {31, u"Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"Valor do IOF Inválido"},
    {33, u"Valor do Abatimento Inválido"},
    {34, u"Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"Valor a Conceder Não Confere"},
    {36, u"Concessão de Abatimento - Já Existe Abatimento Anterior"},
    // The bank's text, first letter missing, as callers have always received it.
    {37, u"ódigo para Protesto Inválido"},
    {38, u"Prazo para Protesto Inválido"},
    {39, u"Pedido de Protesto Não Permitido para o Título"},
    {40, u"Título com Ordem de Protesto Emitida"},
    {41, u"Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, u"Código para Baixa/Devolução Inválido"},
    {43, u"Prazo para Baixa/Devolução Inválido"},
    {44, u"Código da Moeda Inválido"},
    {45, u"Nome do Pagador Não Informado"},
    {46, u"Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, u"Endereço do Pagador Não Informado"},
    {48, u"CEP Inválido"},
    {49, u"CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, u"CEP Referente a um Banco Correspondente"},
    {51, u"CEP Incompatível com a Unidade da Federação"},
    {52, u"Unidade da Federação Inválida"},
    {53, u"Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"Sacador/Avalista Não Informado"},
    {55, u"Nosso Número no Banco Correspondente Não Informado"},
    {56, u"Código do Banco Correspondente Não Informado"},
    {57, u"Código da Multa Inválido"},
    {58, u"Data da Multa Inválida"},
    {59, u"Valor/Percentual da Multa Inválido"},
    {60, u"Movimento para Título Não Cadastrado"},
    {61, u"Alteração da Agência Cobradora/DV Inválida"},
    {62, u"Tipo de Impressão Inválido"},
    {63, u"Entrada para Título já Cadastrado"},
    {64, u"Número da Linha Inválido"},
    {65, u"Código do Banco para Débito Inválido"},
    {66, u"Agência/Conta/DV para Débito Inválido"},
    {67, u"Dados para Débito Incompatível com a Identificação da Emissão do Boleto"},
    {68, u"Débito Automático Agendado"},
    {69, u"Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, u"Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, u"Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, u"Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
    {73, u"Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, u"Débito Não Agendado - Data Vencimento Inválida"},
    {75, u"Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, u"Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, u"Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, u"Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, u"Data Juros de Mora Inválido"},
    {80, u"Data do Desconto Inválida"},
    {81, u"Tentativas de Débito Esgotadas - Baixado"},
    {82, u"Tentativas de Débito Esgotadas - Pendente"},
    {83, u"Limite Excedido"},
    {84, u"Número Autorização Inexistente"},
    {85, u"Título com Pagamento Vinculado"},
    {86, u"Seu Número Inválido"},
    {87, u"e-mail/SMS enviado"},
    {88, u"e-mail Lido"},
    // The bank folds code 90 into this text; 90 itself has no row.
    {89, u"e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - "
         u"caixa postal cheia"},
    {91, u"e-mail/número do celular do Pagador não informado"},
    {92, u"Pagador optante por Boleto Eletrônico - e-mail não enviado"},
    {93, u"Código para emissão de Boleto não permite envio de e-mail"},
    {94, u"Código da Carteira inválido para envio e-mail"},
    {95, u"Contrato não permite o envio de e-mail"},
    {96, u"Número de contrato inválido"},
    {97, u"Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, u"Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"Rejeição da alteração do número do título dado pelo Beneficiário"},
    {101, u"Rejeição da alteração do número controle do participante"},
    {102, u"Rejeição da alteração dos dados do Pagador"},
    {103, u"Rejeição da alteração dos dados do Sacador/avalista"},
    {104, u"Pagador DDA"},
    {105, u"Registro Rejeitado – Título já Liquidado"},
    {106, u"Código do Convenente Inválido ou Encerrado"},
    {107, u"Título já se encontra na situação Pretendida"},
    {108, u"Valor do Abatimento inválido para cancelamento"},
    {109, u"Não autoriza pagamento parcial"},
    {201, u"Autoriza recebimento parcial"},
    {202, u"Valor Nominal do Título Conflitante"},
    {203, u"Tipo de Pagamento Inválido"},
    {204, u"Valor Máximo/Percentual Inválido"},
    {205, u"Valor Mínimo/Percentual Inválido"},
};

// How a title was settled or written off.
constexpr CodigoTexto kMotivosLiquidacao[] = {
    {1, u"Por Saldo"},
    {2, u"Por Conta"},
    {3, u"Liquidação no Guichê de Caixa em Dinheiro"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Por Meio Eletrônico"},
    {7, u"Após Feriado Local"},
    {8, u"Em Cartório"},
    {9, u"Comandada Banco"},
    {10, u"Comandada Cliente Arquivo"},
    {11, u"Comandada Cliente On-line"},
    {12, u"Decurso Prazo - Cliente"},
    {13, u"Decurso Prazo - Banco"},
    {14, u"Protestado"},
    {15, u"Título Excluído"},
    {30, u"Liquidação no Guichê de Caixa em Cheque"},
    {31, u"Liquidação em banco correspondente"},
    {32, u"Liquidação Terminal de Auto-Atendimento"},
    {33, u"Liquidação na Internet (Home banking)"},
    {34, u"Liquidado Office Banking"},
    {35, u"Liquidado Correspondente em Dinheiro"},
    {36, u"Liquidado Correspondente em Cheque"},
    {37, u"Liquidado por meio de Central de Atendimento (Telefone)"},
};

// Fees and costs.
constexpr CodigoTexto kMotivosTarifa[] = {
    {1, u"Tarifa de Extrato de Posição"},
    {2, u"Tarifa de Manutenção de Título Vencido"},
    // SICOOB's manual (28.3T) names 03 and 21 its own way; the rest are FEBRABAN's.
    {3, u"Tarifa de Desistência"},
    {4, u"Tarifa de Protesto"},
    {5, u"Tarifa de Outras Instruções"},
    {6, u"Tarifa de Outras Ocorrências"},
    {7, u"Tarifa de Envio de Duplicata ao Pagador"},
    {8, u"Custas de Protesto"},
    {9, u"Custas de Sustação de Protesto"},
    {10, u"Custas de Cartório Distribuidor"},
    {11, u"Custas de Edital"},
    {12, u"Tarifa Sobre Devolução de Título Vencido"},
    {13, u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"Tarifa Sobre Reapresentação Automática"},
    {15, u"Tarifa Sobre Rateio de Crédito"},
    {16, u"Tarifa Sobre Informações Via Fax"},
    {17, u"Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
    {21, u"Tarifa de Gravação Eletrônica = CRA"},
};

// The motive table of an occurrence kind; empty for a kind that has none.
std::span<const CodigoTexto> MotivosDoTipo(TZuvoTipoOcorrencia tipo) {
  switch (tipo) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: return kMotivosRejeicao;
    case toRetornoBaixaPorProtesto:
    case toRetornoBaixaSimples:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoTransferenciaCarteira: return kMotivosLiquidacao;
    case toRetornoDebitoTarifas: return kMotivosTarifa;
    default: return {};
  }
}

// --- Field rules --------------------------------------------------------------------------------

// The text zero-filled (or blank-filled) on the left to `tamanho`. A longer text may give way only
// its leading zeros: a significant character is never cut, since a cut agency, code or number
// names another beneficiary or another title.
std::u16string Encaixa(std::u16string_view texto, int tamanho, std::u16string_view campo, char16_t preenche = u'0') {
  std::u16string_view t = texto;
  while (t.size() > static_cast<size_t>(tamanho) && t.front() == u'0') t.remove_prefix(1);
  if (t.size() > static_cast<size_t>(tamanho))
    throw Exception(Format(u"%s \"%s\" não cabe nas %d posições do SICOOB", {campo, texto, tamanho}));
  return PadLeft(t, tamanho, preenche);
}

// A document or postal code typed by the host reduced to its digits. Only the usual punctuation
// may go: a text with letters is not the number its digits make.
std::u16string SoDigitos(std::u16string_view texto, std::u16string_view campo) {
  for (const char16_t c : texto)
    if (!CharIsNum(c) && c != u'.' && c != u'-' && c != u'/' && c != u' ')
      throw Exception(Format(u"%s \"%s\" inválido: só pode ter dígitos", {campo, texto}));
  return OnlyNumber(texto);
}

// A CNPJ/CPF as the records carry it: a valid alphanumeric CNPJ's 14 characters, any other document
// as SoDigitos takes it.
std::u16string CaracteresDocumento(std::u16string_view texto, std::u16string_view campo) {
  return CNPJAlfanumericoValido(texto) ? CNPJAlfanumerico(texto) : SoDigitos(texto, campo);
}

// The payer's postal code as its eight digits, a lost leading zero put back. Its zeros are part of
// the code, so a ninth digit is refused even when the first one is a zero.
std::u16string CEP(const TZuvoSacado& s) {
  const std::u16string digitos = SoDigitos(s.CEP(), u"CEP do sacado");
  if (digitos.size() > 8)
    throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {s.CEP()}));
  return PadLeft(digitos, 8, u'0');
}

// Whole digit of a strict integer conversion, as the nosso número digit asks of every character.
int DigitoEstrito(char16_t c) {
  if (!CharIsNum(c)) throw Exception(Format(u"'%s' is not a valid integer value", {std::u16string(1, c)}));
  return c - u'0';
}

int64_t InteiroEstrito(const std::u16string& texto) {
  int64_t n;
  if (!TryStrToInt64(texto, n)) throw Exception(Format(u"'%s' is not a valid integer value", {texto}));
  return n;
}

bool SoZeros(std::u16string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char16_t c) { return c == u'0'; });
}

// SEQ 34's codes that ask a protest: "PROTESTAR 3 DIAS UTEIS APOS VENCIMENTO" to 20 days.
bool PedeProtesto(std::u16string_view codigo) {
  for (const std::u16string_view c : {u"03", u"04", u"05", u"10", u"15", u"20"})
    if (codigo == c) return true;
  return false;
}

// The last `n` characters of a field (all of it when shorter).
std::u16string Ultimos(const std::u16string& texto, size_t n) {
  return texto.size() > n ? texto.substr(texto.size() - n) : texto;
}

// 24.3P "Espécie do Título" of both manuals: FEBRABAN's 01 to 25 and 99, and the Boleto de
// Proposta 32 of the later one ("Atualização: 22/08/2017").
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
    {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
    {u"CPR", u"25"}, {u"BDP", u"32"}, {u"OU", u"99"}};

// SEQ 31 "Espécie do Título", whole; the manual names the kinds only, so the abbreviations are
// the component's (FEBRABAN's where it has one).
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"},  {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DR", u"06"}, {u"LC", u"08"},
    {u"WR", u"09"},  {u"CH", u"10"}, {u"DS", u"12"}, {u"ND", u"13"}, {u"TM", u"14"}, {u"TS", u"15"},
    {u"FAT", u"18"}, {u"AP", u"20"}, {u"ME", u"21"}, {u"PC", u"22"}, {u"OU", u"99"}};

std::u16string TipoEmissao240(TZuvoResponEmissao respon) {
  using enum TZuvoResponEmissao;
  switch (respon) {
    case tbCliEmite: return u"2";
    case tbBancoReemite: return u"3";
    case tbBancoNaoReemite: return u"4";
    // The bank pre-issues: the bank issues, as the CNAB 400 detail tells it too.
    default: return u"1";
  }
}

// A title whose nosso número is zeros (or empty) waits for the bank's number and goes as zeros;
// any other goes with its digit.
std::u16string NossoNumero240(TZuvoBancoob& banco, TZuvoTitulo& t) {
  const std::u16string& nosso = t.NossoNumero();
  if (SoZeros(nosso)) return nosso;
  return nosso + banco.CalcularDigitoVerificador(t);
}

// --- Return reading -----------------------------------------------------------------------------

void AdicionaMotivo(TZuvoTitulo& t, std::u16string codigo, std::u16string descricao) {
  t.MotivoRejeicaoComando().Add(std::move(codigo));
  t.DescricaoMotivoRejeicaoComando().Add(std::move(descricao));
}

}  // namespace

TZuvoEspeciesDoc TZuvoBancoob::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoBancoob::TZuvoBancoob(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"SICOOB";
  fpNumero = 756;
  fpTamanhoMaximoNossoNum = 7;
  fpTamanhoCarteira = 1;
  fpCarteiras = {u"1", u"3"};
  fpTamanhoConta = 12;
  fpCodigosMoraAceitos = u"012";
  fpLayoutVersaoArquivo = 81;
  fpLayoutVersaoLote = 40;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoob::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Agency, beneficiary code and number as stored, weighed 3, 1, 9, 7 from the left.
  const TZuvoCedente& c = Cedente();
  TRegistro cedente = TRegistro::Parte(14, u"nosso número");
  cedente.NObrigatorio(1, 4, c.Agencia(), u"Agência").NObrigatorio(5, 14, c.CodigoCedente(), u"Código do cedente");
  std::u16string numero = std::move(cedente).Texto();
  numero += Encaixa(Trim(ZuvoTitulo.NossoNumero()), 7, u"Nosso Número");
  static constexpr std::u16string_view kPesos = u"319731973197319731973";
  int64_t soma = 0;
  for (size_t i = 0; i < numero.size(); ++i) soma += DigitoEstrito(numero[i]) * (kPesos[i] - u'0');
  const int64_t digito = 11 - soma % 11;
  return IntToStr(digito >= 10 ? 0 : digito);
}

namespace {
// The wallets the barcode takes are the ones the remittance registers: a title the bank
// registered could not be paid without a barcode, and one with a barcode but no registration
// would be refused at the bank.
void ValidaCarteira(const TZuvoTitulo& ZuvoTitulo) {
  if (ZuvoTitulo.Carteira() != u"1" && ZuvoTitulo.Carteira() != u"3")
    throw Exception(ZuvoStr(u"Carteira Inválida. Utilize \"1\" ou \"3\"."));
}
}  // namespace

std::u16string TZuvoBancoob::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  ValidaCarteira(ZuvoTitulo);
  return TZuvoBancoClass::MontarCodigoBarras(ZuvoTitulo);
}

std::u16string TZuvoBancoob::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  // Field by field, in the order of the barcode, so that the first field that does not fit is
  // the one the message names.
  std::u16string campo = Encaixa(ZuvoTitulo.Carteira(), 1, u"Carteira");
  TRegistro cedente = TRegistro::Parte(13, TRegistro::kCodigoDeBarras);
  cedente.NObrigatorio(1, 4, c.Agencia(), u"Agência")
      .NObrigatorio(5, 6, c.Modalidade(), u"Modalidade")
      .NObrigatorio(7, 13, c.CodigoCedente(), u"Código do cedente");
  campo += std::move(cedente).Texto();
  campo += Encaixa(ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo), 8, u"Nosso Número");
  campo += Encaixa(IntToStr(std::max(1, ZuvoTitulo.Parcela())), 3, u"Parcela");
  return campo;
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoob::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoob::MontarCampoCodigoCedente(TZuvoTitulo&) {
  // The beneficiary code carries its own digit last.
  const TZuvoCedente& c = Cedente();
  const std::u16string& codigo = c.CodigoCedente();
  if (codigo.empty()) return c.Agencia() + u"/-";
  return c.Agencia() + u"/" + codigo.substr(0, codigo.size() - 1) + u"-" + codigo.substr(codigo.size() - 1);
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoob::GerarRegistroHeader240(int NumeroRemessa) {
  // A new batch: its segments count from 1 and its total from 0, whatever a remittance that
  // stopped before its trailer left behind.
  fpQtdRegsLote = 0;
  fpVlrRegsCobranca = Currency();
  const TZuvoCedente& c = Cedente();
  const TDateTime agora = Now();
  const std::u16string inscricao = DefineTipoInscricao();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(33, 52, c.Convenio(), u"Convênio")
      .L(53, 53, u"0")
      .NAgenciaConta(54, 57, c.Agencia(), u"Agência")
      .L(58, 58, Encaixa(c.AgenciaDigito(), 1, u"Dígito da agência"))
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .L(71, 71, Encaixa(c.ContaDigito(), 1, u"Dígito da conta"))
      .L(72, 72, Encaixa(c.DigitoVerificadorAgenciaConta(), 1, u"Dígito da agência/conta"))
      .A(73, 102, c.NomeCedente())
      .A(103, 132, fpNome)
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do layout do arquivo")
      .L(167, 171, u"00000")
      .Brancos(172, 225)
      .Brancos(226, 228)
      .Brancos(229, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Brancos(34, 53)
      .L(54, 54, u"0")
      .NAgenciaConta(55, 58, c.Agencia(), u"Agência")
      .L(59, 59, Encaixa(c.AgenciaDigito(), 1, u"Dígito da agência"))
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .L(72, 72, Encaixa(c.ContaDigito(), 1, u"Dígito da conta"))
      .Brancos(73, 73)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .L(200, 207, u"00000000")
      .Brancos(208, 240);

  return std::move(arquivo).Texto() + u"\r\n" + std::move(lote).Texto();
}

std::u16string TZuvoBancoob::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 2);
  using enum TZuvoCodigoNegativacao;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  ValidaCarteira(t);
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);

  // The payer's person kind follows the size of the document. The writer leaves the title as the
  // host gave it, so a later remittance reads the host's data, not this one's.
  const std::u16string documentoSacado = CaracteresDocumento(s.CNPJCPF(), u"CNPJ/CPF do sacado");
  const bool sacadoJuridico = documentoSacado.size() > 11;

  // 27.3P: interest an amount a day ("1") or a monthly rate ("2"), another kind as the one it comes
  // to exactly; a code of the host's own goes with the amount as the host gave it. 28.3P: its date
  // "preencher com a Data de Vencimento do Título", and the fine's the same (15.3R): both run from
  // the day after, and a later date of the title's has no place.
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const bool comJuros = t.ValorMoraJuros() > Currency();
  const std::u16string codigoMora = !comJuros                                   ? u"0"
                                    : !t.CodigoMora().empty()                   ? t.CodigoMora().substr(0, 1)
                                    : juros.unidade == UnidadeJuros::TaxaMensal ? u"2"
                                                                                : u"1";
  // 30.3P and 08.3R: a discount an amount ("1") or a percentage ("2") up to its date; the third
  // discount's date and amount are "00000000" and zeros.
  using enum TZuvoTipoDesconto;
  const DescontoRegistro desconto1 =
      DescontoRemessa(t, 1, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  const DescontoRegistro desconto2 =
      DescontoRemessa(t, 2, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);

  // 36.3P: protest in calendar ("1") or business days ("2"), or none ("3"); the manual has no code
  // for a negative listing, and the write-off is "0" and blanks (38.3P, 39.3P).
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  const int diasProtesto = DiasProtestoRemessa(t);
  std::u16string protesto = u"3";
  if (diasProtesto > 0) {
    switch (t.CodigoNegativacao()) {
      case cnProtestarCorrido: protesto = u"1"; break;
      case cnProtestarUteis: protesto = u"2"; break;
      default: protesto = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis ? u"2" : u"1";
    }
  }

  const TStringList& mensagens = t.Mensagem();
  auto linha = [&mensagens](int i) { return i < mensagens.Count() ? mensagens[i] : std::u16string(); };

  // Every segment opens the same way; the counter numbers them across the batch.
  auto segmento = [&](const char16_t* letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++fpQtdRegsLote, u"Sequência do registro no lote")
        .L(14, 14, letra)
        .Brancos(15, 15)
        .L(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u"P");
  p.L(18, 18, u"0")
      .NAgenciaConta(19, 22, c.Agencia(), u"Agência")
      .L(23, 23, Encaixa(c.AgenciaDigito(), 1, u"Dígito da agência"))
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .L(36, 36, Encaixa(c.ContaDigito(), 1, u"Dígito da conta"))
      .Brancos(37, 37)
      .N(38, 47, Encaixa(NossoNumero240(*this, t), 10, u"Nosso Número"))
      .N(48, 49, t.Parcela() == 0 ? 1 : t.Parcela(), u"Parcela")
      .NObrigatorio(50, 51, c.Modalidade(), u"Modalidade")
      .L(52, 52, u"4")
      .Brancos(53, 57)
      .A(58, 58, Encaixa(t.Carteira(), 1, u"Carteira", u' '))
      .L(59, 59, u"0")
      .Brancos(60, 60)
      .L(61, 61, TipoEmissao240(c.ResponEmissao()))
      .L(62, 62, DefineTipoBoleto(t))
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 105, u"00000")
      .Brancos(106, 106)
      .L(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, DefineAceite(t))
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, codigoMora)
      .Data(119, 126, comJuros ? t.Vencimento() : 0, u"ddmmyyyy")
      .N(127, 141, !comJuros ? 0 : t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven(),
         u"Juros de mora")
      .L(142, 142, CodigoDescontoFebraban(desconto1))
      .Data(143, 150, desconto1.data, u"ddmmyyyy")
      .N(151, 165, desconto1.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .A(196, 220, t.SeuNumero())
      .L(221, 221, protesto)
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .L(224, 227, u"0   ")
      .L(228, 229, u"09")
      .NCodigo(230, 239, c.Operacao(), u"Operação")
      .Brancos(240, 240);

  TRegistro q = segmento(u"Q");
  q.L(18, 18, sacadoJuridico ? u"2" : u"1")
      .Documento(19, 33, documentoSacado, u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .N(129, 136, CEP(s))
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      // 17.3Q is numeric: a guarantor of no kind goes as "9", another kind, where a blank went.
      .L(154, 154, TipoAvalistaFebraban(t))
      .DocumentoSeHouver(155, 169, CaracteresDocumento(avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista"),
                u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 240);

  const bool multa = t.PercentualMulta() > 0;
  TRegistro r = segmento(u"R");
  r.L(18, 18, CodigoDescontoFebraban(desconto2))
      .Data(19, 26, desconto2.data, u"ddmmyyyy")
      .N(27, 41, desconto2.digitos, u"Valor do desconto 2")
      .L(42, 42, u"0")
      .L(43, 50, u"00000000")
      .Zeros(51, 65)
      .L(66, 66, CodigoMultaFebraban(t))
      .Data(67, 74, multa ? t.Vencimento() : 0, u"ddmmyyyy")
      .N(75, 89, MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome), u"Multa")
      .Brancos(90, 99)
      // Messages 3 and 4 stay blank: segment S's 5 to 9 "prevalecem sobre as anteriores" and carry
      // the title's lines.
      .Brancos(100, 179)
      .Brancos(180, 199)
      .Data(200, 207, t.DataLimitePagto() > 0 ? t.DataLimitePagto() : 0, u"ddmmyyyy")
      .L(208, 210, u"000")
      .L(211, 215, u"00000")
      .Brancos(216, 216)
      .Zeros(217, 228)
      .Brancos(229, 229)
      .Brancos(230, 230)
      .L(231, 231, u"0")
      .Brancos(232, 240);

  TRegistro e = segmento(u"S");
  e.L(18, 18, u"3")
      .A(19, 58, linha(0))
      .A(59, 98, linha(1))
      .A(99, 138, linha(2))
      .A(139, 178, linha(3))
      .A(179, 218, linha(4))
      .Brancos(219, 240);

  std::u16string texto = std::move(p).Texto() + u"\r\n" + std::move(q).Texto() + u"\r\n" + std::move(r).Texto() +
                         u"\r\n" + std::move(e).Texto();
  fpVlrRegsCobranca += t.ValorDocumento();
  return texto;
}

std::u16string TZuvoBancoob::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The driver's list holds the headers and one entry of four segments per title.
  const int64_t titulos = int64_t{ARemessa.Count()} - 1;
  const Currency total = fpVlrRegsCobranca;
  fpVlrRegsCobranca = Currency();
  fpQtdRegsLote = 0;

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, 4 * titulos + 2, u"Quantidade de registros do lote")
      .N(24, 29, titulos, u"Quantidade de títulos")
      .Valor(30, 46, total, u"Valor total dos títulos")
      .Zeros(47, 52)
      .Zeros(53, 69)
      .Zeros(70, 115)
      .Brancos(116, 123)
      .Brancos(124, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, 4 * titulos + 4, u"Quantidade de registros do arquivo")
      .Zeros(30, 35)
      .Brancos(36, 240);

  return std::move(lote).Texto() + u"\r\n" + std::move(arquivo).Texto();
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoob::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 19, u"COBRANÇA")
      .Brancos(20, 26)
      // "Prefixo da Cooperativa" 9(004): zero-filled, where blanks filled it.
      .NAgenciaConta(27, 30, c.Agencia(), u"Agência")
      .Direita(31, 31, Encaixa(c.AgenciaDigito(), 1, u"Dígito da agência", u' '))
      .NCodigo(32, 40, Trim(c.CodigoCedente()), u"Código do Cedente")
      .Brancos(41, 46)
      .Direita(47, 76, c.NomeCedente())
      .A(77, 94, u"756BANCOOBCED")
      .Data(95, 100, Date(), u"ddmmyy")
      .N(101, 107, NumeroRemessa, u"Número da remessa")
      .Brancos(108, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoob::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  ValidaCarteira(t);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  RecusaSemCampos(t, fpNome,
                  {.baixa = true, .avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // The bank reads the fine as a rate with four decimals: a fixed fine goes as the rate it is of
  // the document's value, where that rate gives the same amount back.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 4, fpNome);
  // "Taxa de mora mês" with four decimals: an amount a day goes as the rate it comes to over
  // thirty days of the document's value, exactly or not at all (written as it is, R$ 0,50 a day
  // would be read as 0,50 % a month).
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::TaxaMensal}, 4, fpNome);
  // "Valor primeiro desconto", an amount up to its date.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  const std::u16string digito = CalcularDigitoVerificador(t);
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const std::u16string comando = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400);
  const int diasProtesto = DiasProtestoRemessa(t);

  // SEQ 51: the message's first line is printed "quando o SEQ 14 ... for preenchido com espaços em
  // branco e os SEQ 34 e SEQ 35 forem preenchidos com 99 e 99": a title with a message and no
  // instruction of the host's goes with 99 and 99. Beside other instructions the bank prints their
  // texts there instead: the record cannot carry the message, which the boleto prints alone.
  std::u16string mensagem = t.Mensagem().Count() > 0 ? Trim(t.Mensagem()[0]) : std::u16string();
  // A write-off or the withdrawal of the protest asks none: the codes that ask one ("PROTESTAR n
  // DIAS UTEIS") go as "00", whatever the title carried when it was registered.
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  const auto instrucao = [tipo](const std::u16string& codigo, std::u16string_view nome) {
    std::u16string r = Encaixa(Trim(codigo), 2, nome);
    if (InstrucaoSemProtesto(tipo) && PedeProtesto(r)) r = u"00";
    return r;
  };
  const std::u16string instrucao1 = instrucao(t.Instrucao1(), u"Instrução 1");
  const std::u16string instrucao2 = instrucao(t.Instrucao2(), u"Instrução 2");
  std::u16string instrucoes = instrucao1 + instrucao2;
  if (!mensagem.empty() && instrucoes != u"9999") {
    if (SoZeros(instrucoes))
      instrucoes = u"9999";
    else
      mensagem.clear();
  }

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      // 9(14): zero-filled, where blanks filled a CPF's first three.
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NAgenciaConta(18, 21, c.Agencia(), u"Agência")
      .NCodigo(22, 22, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(23, 30, c.Conta(), u"Conta")
      .Direita(31, 31, Encaixa(c.ContaDigito(), 1, u"Dígito da conta", u' '))
      .L(32, 37, u"000000")
      .A(38, 62, Trim(t.SeuNumero()))
      .N(63, 74, Encaixa(t.NossoNumero() + digito, 12, u"Nosso Número"))
      .N(75, 76, t.Parcela() > 0 ? t.Parcela() : 1, u"Parcela")
      .L(77, 78, u"00")
      .Brancos(79, 81)
      .Brancos(82, 82)
      .Brancos(83, 85)
      .L(86, 88, u"000")
      .L(89, 89, u"0")
      .L(90, 94, u"00000")
      .L(95, 95, u"0")
      .L(96, 101, u"000000")
      .Brancos(102, 105)
      .L(106, 106, c.ResponEmissao() == TZuvoResponEmissao::tbCliEmite ? u"2" : u"1")
      .NCodigo(107, 108, c.Modalidade(), u"Modalidade")
      .L(109, 110, comando)
      .Codigo(111, 120, Trim(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, fpNumero)
      .NAgenciaConta(143, 146, c.Agencia(), u"Agência")
      .Direita(147, 147, Encaixa(c.AgenciaDigito(), 1, u"Dígito da agência", u' '))
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"1" : u"0")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, std::u16string_view(instrucoes).substr(0, 2), u"Instrução 1")
      .NCodigo(159, 160, std::u16string_view(instrucoes).substr(2), u"Instrução 2")
      .N(161, 166, juros.digitos, u"Taxa de juros de mora")
      .N(167, 172, multa, u"Taxa de multa")
      .L(173, 173, DefineTipoBoleto(t))
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .L(193, 193, u"9")
      .Zeros(194, 205)
      // SEQ 42 "Valor Abatimento 9(11)V99".
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, DefineTipoSacado(t))
      .Documento(221, 234, CaracteresDocumento(s.CNPJCPF(), u"CNPJ/CPF do sacado"), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 311, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 37) + u" " + s.Complemento())
      .A(312, 326, s.Bairro())
      .A(327, 334, CEP(s))
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 391, mensagem)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .Brancos(394, 394)
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  // The command "09 = Instrução para Protestar" asks the protest itself, in the days of SEQ 52
  // ("Quantidade dias para envio protesto"), which count no business days, or in the client's own
  // days the cooperative keeps when they are "0"; a registration asks it through its
  // instructions, 99 and 99 setting them aside.
  if (comando == u"09")
    ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto,
                     t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis, fpNome, u"protesto em dias corridos");
  else
    ExigeInstrucaoDeProtesto(fpNome, diasProtesto, instrucao1 + instrucao2, u"Instrução 1 ou Instrução 2",
                             {u"9999"});
  aRemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoob::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9")
      .Brancos(2, 194)
      .Brancos(195, 234)
      .Brancos(235, 274)
      .Brancos(275, 314)
      .Brancos(315, 354)
      .Brancos(355, 394)
      .N(395, 400, int64_t{ARemessa.Count()} + 1, u"Sequência do registro");
  ARemessa.Add(std::move(r).Texto());
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoob::LerRetorno240(const TLinhasRetorno& ARetorno) {
  using enum TZuvoPessoa;
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& arquivo = ARetorno[0];
  if (LerCampo(arquivo, 1, 3) != u"756")
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));
  // A file cut after its first line has no batch header: its fields read as blanks.
  const std::u16string lote = ARetorno.Count() > 1 ? ARetorno[1] : std::u16string();
  const bool leCedente = boleto.LeCedenteRetorno();

  // Changed on a copy and replaced whole, so a check or a document that fails leaves the
  // beneficiary as it was.
  TZuvoCedente cedente = Cedente();
  if (leCedente) cedente.SetTipoInscricao(LerInteiro(lote, 18, 18, 0) == 1 ? pFisica : pJuridica);

  const std::u16string nome = Trim(LerCampo(arquivo, 73, 102));
  const std::u16string agencia = Trim(LerCampo(arquivo, 53, 57));
  const std::u16string conta = Trim(LerCampo(arquivo, 59, 70));
  const std::u16string digitoConta = LerCampo(arquivo, 71, 71);
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(arquivo, 158, 163, 0)));
  boleto.SetDataArquivo(LerData(arquivo, 144, 151, u"ddmmyyyy", 0));
  if (LerInteiro(lote, 200, 205) != 0) boleto.SetDataCreditoLanc(LerData(lote, 200, 207, u"ddmmyyyy"));

  const std::u16string documento = cedente.TipoInscricao() == pJuridica ? Trim(Ultimos(LerCampo(lote, 19, 33), 14))
                                                                        : Trim(Ultimos(LerCampo(lote, 23, 33), 11));
  if (!leCedente) {
    if (documento != DocumentoLimpo(cedente.CNPJCPF())) throw Exception(ZuvoStr(u"CNPJ\\CPF do arquivo inválido"));
    const std::u16string agenciaCedente = OnlyNumber(cedente.Agencia());
    // The file is compared with the host's agency: without one the fault is the host's, not the file's.
    if (Trim(cedente.Agencia()).empty())
      throw Exception(u"Agência do cedente (pAgencia de BOL_Cedente) não informada: o arquivo de retorno é "
                      u"conferido com ela");
    if (InteiroEstrito(agencia) != InteiroEstrito(agenciaCedente))
      throw Exception(ZuvoStr(Format(u"Agencia do arquivo %s inválida, config %s", {agencia, agenciaCedente})));
    const std::u16string contaCedente = OnlyNumber(cedente.Conta() + cedente.ContaDigito());
    // The header zero-fills the account to twelve places: its zeros in front are no digits.
    if (RemoveZerosEsquerda(conta + digitoConta) != RemoveZerosEsquerda(contaCedente))
      throw Exception(ZuvoStr(Format(u"Conta do arquivo %s inválida, config %s", {conta, contaCedente})));
  } else {
    cedente.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetAgencia(agencia);
    cedente.SetAgenciaDigito(Trim(LerCampo(arquivo, 58, 58)));
    cedente.SetConta(conta);
    cedente.SetContaDigito(digitoConta);
    cedente.SetCodigoCedente(conta + digitoConta);
  }
  cedente.SetConta(RemoveZerosEsquerda(cedente.Conta()));
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();

  // A segment T opens a title; U and W complete the last one. Trailers and headers are told by
  // their record type, so the file is read to its last line whether or not a trailer ends it.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      const std::u16string ocorrencia = LerCampo(linha, 16, 17);
      DefineOcorrenciaRetorno(t, ocorrencia);
      t.SetCarteira(LerCampo(linha, 58, 58));
      t.SetNossoNumero(LerCampo(linha, 40, 46));
      t.SetNumeroDocumento(LerCampo(linha, 59, 73));
      t.SetVencimento(LerData(linha, 74, 81, u"ddmmyyyy"));
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetSeuNumero(Trim(LerCampo(linha, 106, 130)));
      TZuvoSacado& s = t.Sacado();
      const std::u16string pessoa = LerCampo(linha, 133, 133);
      if (pessoa == u"1") {
        s.SetPessoa(pFisica);
        s.SetCNPJCPF(LerCampo(linha, 138, 148));
      } else if (pessoa == u"2") {
        s.SetPessoa(pJuridica);
        s.SetCNPJCPF(LerCampo(linha, 135, 148));
      } else {
        s.SetPessoa(pOutras);
      }
      s.SetNomeSacado(Trim(LerCampo(linha, 149, 188)));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      if (ocorrencia == u"06" || ocorrencia == u"09" || ocorrencia == u"17")
        t.SetCodigoLiquidacao(LerCampo(linha, 214, 215));
      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      for (int ini = 214; ini <= 222; ini += 2) {
        const std::u16string motivo = LerCampo(linha, ini, ini + 1);
        int64_t numero;
        if (TryStrToInt64(Trim(motivo), numero)) {
          if (numero != 0)
            AdicionaMotivo(t, IntToStrZero(numero, 2), CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(numero)));
        } else if (!Trim(motivo).empty()) {
          AdicionaMotivo(t, motivo, CodMotivoRejeicaoToDescricaoTexto(tipo, motivo));
        }
      }
    } else if (titulo == nullptr) {
      continue;
    } else if (segmento == u"U") {
      TZuvoTitulo& t = *titulo;
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorPago(LerValor(linha, 78, 92));
      // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      if (LerInteiro(linha, 138, 143) != 0) t.SetDataOcorrencia(LerData(linha, 138, 145, u"ddmmyyyy"));
      if (LerInteiro(linha, 146, 151) != 0) t.SetDataCredito(LerData(linha, 146, 153, u"ddmmyyyy"));
    } else if (segmento == u"W") {
      // An optional record: a blank motive reads 00, one with letters keeps its code.
      std::u16string motivo = LerCampo(linha, 29, 30);
      if (Trim(motivo).empty()) motivo = u"00";
      const TZuvoTipoOcorrencia tipo = CodOcorrenciaToTipo(static_cast<int>(LerInteiro(linha, 16, 17, 0)));
      AdicionaMotivo(*titulo, motivo, CodMotivoRejeicaoToDescricaoTexto(tipo, motivo));
    }
  }
}

void TZuvoBancoob::LerRetorno400(const TLinhasRetorno& ARetorno) {
  using enum TZuvoPessoa;
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerCampo(cabecalho, 1, 9) != u"02RETORNO")
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  // The beneficiary code with its digit, as the remittance writes it.
  const std::u16string codigo = Trim(LerCampo(cabecalho, 32, 40));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 101, 107, 0)));

  // The beneficiary's document, agency and account travel in the details; a file without any
  // detail (header and trailer only) tells none of them and changes none.
  std::optional<std::u16string> detalhe;
  for (int i = 1; i < ARetorno.Count() && !detalhe; ++i)
    if (std::u16string l = ARetorno[i]; LerCampo(l, 1, 1) == u"1") detalhe = std::move(l);
  if (detalhe) boleto.SetDataCreditoLanc(LerData(*detalhe, 111, 116, u"ddmmyy"));

  if (boleto.LeCedenteRetorno()) {
    // Changed on a copy and replaced whole: a document that fails leaves the beneficiary as it
    // was. The person kind comes first, since it tells whether the document is a CPF or a CNPJ.
    TZuvoCedente cedente = Cedente();
    cedente.SetCodigoCedente(codigo);
    cedente.SetNomeCedente(Trim(LerCampo(cabecalho, 47, 76)));
    if (detalhe) {
      const std::u16string& d = *detalhe;
      const int64_t inscricao = LerInteiro(d, 2, 3, 0);
      cedente.SetTipoInscricao(inscricao == 1 || inscricao == 11 ? pFisica : pJuridica);
      DefineCNPJCPFCedenteRetorno(cedente, Trim(LerCampo(d, 4, 17)));
      cedente.SetAgencia(Trim(LerCampo(d, 18, 21)));
      cedente.SetAgenciaDigito(Trim(LerCampo(d, 22, 22)));
      cedente.SetConta(Trim(LerCampo(d, 23, 30)));
      cedente.SetContaDigito(Trim(LerCampo(d, 31, 31)));
    }
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();
  const size_t tamanhoNossoNumero = static_cast<size_t>(std::max(fpTamanhoMaximoNossoNum, 0));
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetCarteira(LerCampo(linha, 86, 88));
    // The number fills the last positions of its field; the ones before it may only be zeros,
    // or the setter refuses the whole field rather than drop a digit of it.
    const std::u16string campo = LerCampo(linha, 63, 73);
    const std::u16string nosso = Ultimos(campo, tamanhoNossoNumero);
    const std::u16string antes = campo.substr(0, campo.size() - nosso.size());
    t.SetNossoNumero(SoZeros(Trim(antes)) ? nosso : campo);
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    if (LerInteiro(linha, 176, 181) != 0) t.SetDataCredito(LerData(linha, 176, 181, u"ddmmyy"));
    t.SetValorDespesaCobranca(LerValor(linha, 182, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoob::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(Cnab240(*this), CodOcorrencia);
}

std::u16string TZuvoBancoob::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(Cnab240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoob::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ZuvoStr(kOcorrencias.Descricao(Cnab240(*this), TipoOcorrencia));
}

std::u16string TZuvoBancoob::DescricaoDoCodigo(int codigo) {
  return ZuvoStr(kOcorrencias.Descricao(Cnab240(*this), codigo));
}

std::u16string TZuvoBancoob::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  const std::span<const CodigoTexto> tabela = MotivosDoTipo(TipoOcorrencia);
  if (tabela.empty()) return {};
  if (const char16_t* texto = Texto(tabela, CodMotivo)) return ZuvoStr(texto);
  // The whole code, never its first two digits: 150 is not motive 15.
  std::u16string codigo = IntToStr(CodMotivo);
  if (codigo.size() < 2) codigo.insert(0, 1, u'0');
  return ZuvoStr(codigo + u" - Outros Motivos");
}

std::u16string TZuvoBancoob::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                              const std::u16string& CodMotivo) {
  int64_t numero;
  if (TryStrToInt64(Trim(CodMotivo), numero) && numero >= INT32_MIN && numero <= INT32_MAX)
    return CodMotivoRejeicaoToDescricao(TipoOcorrencia, static_cast<int>(numero));
  if (MotivosDoTipo(TipoOcorrencia).empty()) return {};
  return ZuvoStr(Trim(CodMotivo) + u" - Outros Motivos");
}

TZuvoInstrucoesRemessa TZuvoBancoob::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

bool TZuvoBancoob::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c400;
}

std::u16string_view TZuvoBancoob::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223" : u"392 a 393";
}

}  // namespace tavro
