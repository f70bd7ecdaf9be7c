#include "banks/BancoBTGPactual.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "banks/BancoOriginal.h"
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
using enum TZuvoPessoa;

namespace {

constexpr CodigoTipo kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaAutomatica},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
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
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoDadosAlterados},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoProtestoSustado},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {55, toRetornoConfirmacaoPedidoDispensaMulta},
    {56, toRetornoConfirmacaoPedidoCobrancaMulta},
    {57, toRetornoRecebimentoInstrucaoAlterarJuros},
    {58, toRetornoAlterarDataDesconto},
    {59, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
    {60, toRetornoRecebimentoInstrucaoDispensarJuros},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {63, toRetornoTituloSustadoJudicialmente},
    {64, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {65, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

// C044 of the bank's translator (FEBRABAN's CNAB 240, V10.6), whole: the kinds of its codes and
// their words. 62, which the translator does not list, is no code of the bank.
constexpr CodigoTexto kDescricoes[] = {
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
    {43, u"43-Confirmação da alteração dos dados do Sacador/Avalista"},
    {44, u"44-Título pago com cheque devolvido"},
    {45, u"45-Título pago com cheque compensado"},
    {46, u"46-Instrução para cancelar protesto confirmada"},
    {47, u"47-Instrução para protesto para fins falimentares confirmada"},
    {48, u"48-Confirmação de instrução de transferência de carteira/modalidade de cobrança"},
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
    {61, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {63, u"63-Título Sustado Judicialmente"},
    {64, u"64-Confirmação de alteração do valor mínimo/percentual"},
    {65, u"65-Confirmação de alteração do valor máximo/percentual"},
};

// C047-A, the rejection motives of the CNAB 240 standard, for entries, instructions and data
// changes, as the manual words them; its codes of a letter and a digit in the table after this one.
constexpr CodigoTexto kMotivosRejeicao[] = {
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
    {13, u"Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, u"Identificação da Distribuição do Boleto de Pagamento Inválida"},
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
    {37, u"Código para Protesto Inválido"},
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
    {51, u"CEP incompatível com a Unidade da Federação"},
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
    {67, u"Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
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
    {89, u"e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {90, u"e-mail devolvido - caixa postal cheia"},
    {91, u"e-mail/número do celular do Pagador não informado"},
    {92, u"Pagador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, u"Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, u"Código da Carteira inválido para envio e-mail"},
    {95, u"Contrato não permite o envio de e-mail"},
    {96, u"Número de contrato inválido"},
    {97, u"Rejeição da alteração do prazo limite de recebimento"},
    {98, u"Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"Rejeição da alteração do número do título dado pelo Beneficiário"},
};

constexpr MotivoSigla kMotivosRejeicaoSigla[] = {
    {toRetornoRegistroRecusado, u"A1", u"Rejeição da alteração do número controle do participante"},
    {toRetornoRegistroRecusado, u"A2", u"Rejeição da alteração dos dados do Pagador"},
    {toRetornoRegistroRecusado, u"A3", u"Rejeição da alteração dos dados do Sacador/avalista"},
    {toRetornoRegistroRecusado, u"A4", u"Pagador DDA"},
    {toRetornoRegistroRecusado, u"A5", u"Registro Rejeitado – Título já Liquidado"},
    {toRetornoRegistroRecusado, u"A6", u"Código do Convenente Inválido ou Encerrado"},
    {toRetornoRegistroRecusado, u"A7", u"Título já se encontra na situação Pretendida"},
    {toRetornoRegistroRecusado, u"A8", u"Valor do Abatimento inválido para cancelamento"},
    {toRetornoRegistroRecusado, u"A9", u"Não autoriza pagamento parcial"},
    {toRetornoRegistroRecusado, u"B1", u"Autoriza recebimento parcial"},
    {toRetornoRegistroRecusado, u"B2", u"Valor Nominal do Título Conflitante"},
    {toRetornoRegistroRecusado, u"B3", u"Tipo de Pagamento Inválido"},
    {toRetornoRegistroRecusado, u"B4", u"Valor Máximo/Percentual Inválido"},
    {toRetornoRegistroRecusado, u"B5", u"Valor Mínimo/Percentual Inválido"},
};

// How a title was paid or written off.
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

constexpr CodigoTexto kMotivosTarifa[] = {
    {1, u"Tarifa de Extrato de Posição"},
    {2, u"Tarifa de Manutenção de Título Vencido"},
    {3, u"Tarifa de Sustação"},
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
};

// C015 of the FEBRABAN layout the bank gives, whole: its abbreviations, CC and BDP for 31 and 32
// beside the ones the layout took them by, and the layout's where the manual gives none.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
    {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
    {u"CPR", u"25"}, {u"WAA", u"26"}, {u"DAE", u"27"}, {u"DAM", u"28"}, {u"DAU", u"29"}, {u"EC", u"30"},
    {u"CC", u"31"},  {u"CCC", u"31"}, {u"BDP", u"32"}, {u"DPD", u"32"}, {u"BDA", u"33"}, {u"OU", u"99"},
};

// C004 of the bank's translator, each code under the kinds that name it, 11 also under the kind the
// layout sent it as. Left out: 40 and 43, which no kind names, and 49, which the bank's table lacks.
// 19, 33, 44, 45 and 48 change what no field the layout writes carries: refused, naming it.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaProtestoFinsFalimentares, u"03"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaSustarProtesto, u"11"},
    {toRemessaAlterarJurosMora, u"12"},
    {toRemessaDispensarJuros, u"13"},
    {toRemessaAlterarMulta, u"14"},
    {toRemessaDispensarMulta, u"15"},
    {toRemessaAlterarDesconto, u"16"},
    {toRemessaNaoConcederDesconto, u"17"},
    {toRemessaAlterarValorAbatimento, u"18"},
    {toRemessaAlterarPrazoLimiteRecebimento, u"19"},
    {toRemessaDispensarPrazoLimiteRecebimento, u"20"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"21"},
    {toRemessaAlterarControleParticipante, u"22"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarNomeEnderecoSacado, u"23"},
    {toRemessaAlterarDadosSacadorAvalista, u"24"},
    {toRemessaRecusaAlegacaoPagador, u"30"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarDadosRateioCredito, u"33"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, u"34"},
    {toRemessaPedidoDesagendamentoDebietoAutom, u"35"},
    {toRemessaCancelarInstrucaoProtesto, u"41"},
    {toRemessaAlterarEspecieTitulo, u"42"},
    {toRemessaAlterarContratoCobran, u"44"},
    {toRemessaNegativacaoSemProtesto, u"45"},
    {toRemessaBaixaTituloNegativadoSemProtesto, u"46"},
    {toRemessaAlteracaoValorNominal, u"47"},
    {toRemessaAlterarValorMinimo, u"48"},
};

std::u16string TipoPessoa(TZuvoPessoa pessoa) {
  switch (pessoa) {
    case pFisica: return u"1";
    case pJuridica: return u"2";
    default: return u"9";
  }
}

// The wallet as a whole number: one that is not fails, naming the wallet.
int64_t CarteiraInteira(const TZuvoTitulo& t) {
  int64_t n;
  if (!TryStrToInt64(Trim(t.Carteira()), n))
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o BTG Pactual: a carteira é um número",
                           {t.CarteiraDigitada()}));
  return n;
}

// The title's interest code; without one (the exports cannot set it) the code its interest
// implies in the FEBRABAN table, "1" an amount a day and "2" a monthly rate: a blank beside an
// interest date and amount would leave the bank without a rule to charge it.
// C018: the host's own code, or the one of the kind the interest is written in; "3" (isento)
// without interest.
std::u16string CodigoJuros(const TZuvoTitulo& t, const JurosRegistro& juros) {
  std::u16string codigo = Trim(t.CodigoMora());
  if (!codigo.empty()) return codigo;
  if (!(t.ValorMoraJuros() > Currency())) return u"3";
  return juros.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1";
}

}  // namespace

// The one family the layout writes, CNAB 240.
TZuvoEspeciesDoc TZuvoBancoBTGPactual::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoBancoBTGPactual::TZuvoBancoBTGPactual(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 208;
  fpDigito = 1;
  fpNome = u"BTG Pactual";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoNumeroDocumento = 20;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpDensidadeGravacao = u"01600";
  fpModuloMultiplicadorFinal = 7;
  fpLayoutVersaoLote = 60;
  fpLayoutVersaoArquivo = 103;
}

// --- Nosso número and barcode -----------------------------------------------------------------------

std::u16string TZuvoBancoBTGPactual::ConverterDigitoModuloFinal() {
  const int resto = fpModulo->ModuloFinal();
  if (resto == 1) return u"P";
  if (resto == 0) return u"0";
  return IntToStr(11 - resto);
}

std::u16string TZuvoBancoBTGPactual::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  // Each part has a width of its own in the free field; a part of another width would shift the
  // rest and give a barcode of another length, which no bank reads.
  const std::u16string& agencia = c.Agencia();
  if (agencia.size() != 4 || !StrIsNumber(agencia))
    throw Exception(Format(u"Agência %s inválida para o código de barras do BTG Pactual: deve ter 4 dígitos", {agencia}));
  const int64_t carteira = CarteiraInteira(ZuvoTitulo);
  if (carteira < 0 || carteira > 99)
    throw Exception(Format(u"Carteira %s inválida para o código de barras do BTG Pactual: até 2 dígitos",
                           {ZuvoTitulo.CarteiraDigitada()}));
  const std::u16string& nossoNumero = ZuvoTitulo.NossoNumero();
  if (nossoNumero.size() != 11 || !StrIsNumber(nossoNumero))
    throw Exception(Format(u"Nosso número %s inválido para o código de barras do BTG Pactual: deve ter 11 dígitos",
                           {nossoNumero}));
  // The rightmost 7 characters of the account; what is left of them may only be zeros, since a
  // cut account is another account.
  const std::u16string& conta = c.Conta();
  const size_t corte = conta.size() > 7 ? conta.size() - 7 : 0;
  if (conta.size() < 7 || !StrIsNumber(conta) || conta.find_first_not_of(u'0') < corte)
    throw Exception(Format(u"Conta %s inválida para o código de barras do BTG Pactual: deve ter 7 dígitos", {conta}));
  return agencia + IntToStrZero(carteira, 2) + nossoNumero + conta.substr(corte) + u"0";
}

// --- Printed fields -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBTGPactual::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return IntToStrZero(CarteiraInteira(ZuvoTitulo), 3) + u"/" + ZuvoTitulo.NossoNumero() + u"-" +
         CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoBTGPactual::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  const std::u16string& agencia = c.Agencia();
  return (agencia.size() > 4 ? agencia.substr(agencia.size() - 4) : agencia) + u"/" + c.CodigoCedente();
}

// --- Remittance records -------------------------------------------------------------------------------

void TZuvoBancoBTGPactual::GerarRegistroHeader400(int, TStringList&) {
  throw Exception(ZuvoStr(u"Não permitido para o layout CNAB400 deste banco."));
}

std::u16string TZuvoBancoBTGPactual::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const TDateTime agora = Now();
  // A remittance that stopped half-way must not hand its total to the next one.
  fValorTotalDocs = Currency();

  TRegistro arquivo(240);
  arquivo.L(1, 3, u"208")
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(33, 52, c.Convenio(), u"Convênio")
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .CodigoObrigatorio(58, 58, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .CodigoObrigatorio(71, 71, c.ContaDigito(), u"Dígito da conta")
      .Brancos(72, 72)
      .A(73, 102, c.NomeCedente())
      .A(103, 132, u"BANCO BTG PACTUAL S.A.")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do layout do arquivo")
      .N(167, 171, fpDensidadeGravacao)
      .Brancos(172, 240);

  TRegistro lote(240);
  lote.L(1, 3, u"208")
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, DefineTipoInscricao())
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(34, 53, c.Convenio(), u"Convênio")
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .CodigoObrigatorio(59, 59, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .CodigoObrigatorio(72, 72, c.ContaDigito(), u"Dígito da conta")
      .A(73, 73, c.DigitoVerificadorAgenciaConta())
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .Zeros(184, 191)
      .Data(192, 199, agora, u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);
  return std::move(arquivo).Texto() + u"\r\n" + std::move(lote).Texto();
}

std::u16string TZuvoBancoBTGPactual::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  // The codes whose datum no segment carries never reach one, whoever calls.
  ValidarDadosInstrucao(ZuvoTitulo, TZuvoLayoutRemessa::c240);
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& sacado = ZuvoTitulo.Sacado();
  const TZuvoSacadoAvalista& avalista = sacado.SacadoAvalista();
  const TDateTime vencimento = ZuvoTitulo.Vencimento();
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(ZuvoTitulo.OcorrenciaOriginal().Tipo());

  // No protest beside an instruction that writes the title off or withdraws its protest.
  std::u16string codigoProtesto = u"3", diasProtesto = u"00";
  if (DiasProtestoRemessa(ZuvoTitulo) > 0) {
    // C026: calendar or business days, as the title counts them; a protest for bankruptcy purposes
    // ("Protestar Fim Falimentar") has codes of its own.
    codigoProtesto = CodigoProtestoFebraban(ZuvoTitulo);
    const bool uteis = codigoProtesto == u"2";
    if (ZuvoTitulo.OcorrenciaOriginal().Tipo() == toRemessaProtestoFinsFalimentares)
      codigoProtesto = uteis ? u"4" : u"5";
    const int64_t dias = uteis || !(ZuvoTitulo.DataProtesto() > 0) ? DiasProtestoRemessa(ZuvoTitulo)
                                                                   : DaysBetween(ZuvoTitulo.DataProtesto(), vencimento);
    // Cut to two digits, 120 days would reach the bank as 12.
    if (dias > 99)
      throw Exception(Format(u"Protesto em %d dias após o vencimento: o BTG Pactual aceita no máximo 99 dias", {dias}));
    diasProtesto = IntToStrZero(dias, 2);
  }
  std::u16string diasBaixa = u"000";
  const TDateTime limite = std::max(ZuvoTitulo.DataBaixa(), ZuvoTitulo.DataLimitePagto());
  if (movimento == u"01" && limite > vencimento) {
    const int64_t dias = DaysBetween(limite, vencimento);
    if (dias > 999)
      throw Exception(Format(u"Baixa em %d dias após o vencimento: o BTG Pactual aceita no máximo 999 dias", {dias}));
    diasBaixa = IntToStrZero(dias, 3);
  }

  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  const int64_t multa = MultaRemessa(ZuvoTitulo, UnidadeMulta::DoTitulo, 2, fpNome);
  // Interest as an amount a day or a monthly rate (C018), the three discounts in their kinds of
  // C021; a discount without its date runs to the due date.
  const JurosRegistro juros = JurosRemessa(ZuvoTitulo, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::array<DescontoRegistro, 3> descontos = DescontosFebraban(ZuvoTitulo, 2, fpNome);
  const DescontoRegistro& desconto = descontos[0];
  const bool outrosDescontos = descontos[1].digitos > 0 || descontos[2].digitos > 0;

  // Every segment counts in the lot, across titles.
  auto abre = [&](TRegistro& r, const char16_t* segmento) -> TRegistro& {
    return r.L(1, 3, u"208")
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, int64_t{++fpQtdRegsLote}, u"Sequência do registro")
        .L(14, 14, segmento)
        .Brancos(15, 15)
        .L(16, 17, movimento);
  };

  TRegistro p(240);
  abre(p, u"P")
      .NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .Brancos(23, 23)
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .CodigoObrigatorio(36, 36, c.ContaDigito(), u"Dígito da conta")
      .Brancos(37, 37)
      .A(38, 57, ZuvoTitulo.NossoNumero())
      .L(58, 58, DefineCaracTitulo(ZuvoTitulo))
      .L(59, 59, c.TipoCarteira() == TZuvoTipoCarteira::tctSimples ? u"2" : u"1")
      .L(60, 60, DefineTipoDocumento())
      .L(61, 61, c.ResponEmissao() == TZuvoResponEmissao::tbBancoEmite ? u"1" : u"2")
      .L(62, 62, c.IdentDistribuicao() == TZuvoIdentDistribuicao::tbBancoDistribui ? u"1" : u"2")
      .Codigo(63, 77, TrimRight(ZuvoTitulo.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, vencimento, u"ddmmyyyy")
      .Valor(86, 100, ZuvoTitulo.ValorDocumento(), u"Valor do documento")
      .Zeros(101, 105)
      .Brancos(106, 106)
      .L(107, 108, CodigoEspecieDoc(ZuvoTitulo, TZuvoLayoutRemessa::c240))
      .L(109, 109, DefineAceite(ZuvoTitulo))
      .Data(110, 117, ZuvoTitulo.DataDocumento(), u"ddmmyyyy")
      .Codigo(118, 118, CodigoJuros(ZuvoTitulo, juros), u"Código de juros de mora")
      .L(119, 126, DefineDataMoraJuros(ZuvoTitulo, u"ddmmyyyy"))
      .N(127, 141, juros.digitos, u"Juros de mora")
      .L(142, 142, CodigoDescontoFebraban(desconto))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Desconto")
      .Valor(166, 180, ZuvoTitulo.ValorIOF(), u"IOF")
      .Valor(181, 195, ZuvoTitulo.ValorAbatimento(), u"Abatimento")
      .Codigo(196, 220,
              TrimRight(Trim(ZuvoTitulo.SeuNumero()).empty() ? ZuvoTitulo.NumeroDocumento() : ZuvoTitulo.SeuNumero()),
              kNumeroDocumento)
      .L(221, 221, codigoProtesto)
      .L(222, 223, diasProtesto)
      // C028 beside the days of C029: "1" whenever the title is to be written off after them.
      .L(224, 224, diasBaixa != u"000" ? u"1" : u"2")
      .L(225, 227, diasBaixa)
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  std::u16string endereco = sacado.Logradouro();
  if (!sacado.Numero().empty()) endereco = LogradouroComNumero(endereco, u", ", sacado.Numero(), 40);
  if (!Trim(sacado.Complemento()).empty()) endereco = Trim(endereco) + u" " + Trim(sacado.Complemento());
  const std::u16string documentoAvalista = DocumentoLimpo(avalista.CNPJCPF());
  const bool semAvalista = documentoAvalista.find_first_not_of(u'0') == std::u16string::npos;

  TRegistro q(240);
  abre(q, u"Q")
      .L(18, 18, TipoPessoa(sacado.Pessoa()))
      .Documento(19, 33, sacado.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, sacado.NomeSacado())
      .A(74, 113, Trim(endereco))
      .A(114, 128, sacado.Bairro())
      .NDigitos(129, 136, sacado.CEP(), u"CEP do sacado")
      .A(137, 151, sacado.Cidade())
      .A(152, 153, sacado.UF())
      .L(154, 154, semAvalista ? u"0" : TipoPessoa(avalista.Pessoa()))
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador/avalista")
      .A(170, 209, avalista.NomeAvalista())
      .Zeros(210, 212)
      .Zeros(213, 232)
      .Brancos(233, 240);

  std::u16string segmentos = std::move(p).Texto() + u"\r\n" + std::move(q).Texto();

  const TStringList& mensagem = ZuvoTitulo.Mensagem();
  if (multa > 0 || mensagem.Count() > 0 || outrosDescontos) {
    TRegistro r(240);
    abre(r, u"R");
    DescontosEMultaSegmentoR(r, ZuvoTitulo, descontos[1], descontos[2], multa);
    // The debit data (C038, G001, G008, G010, C039) are numbers: zeros where the title debits no
    // account.
    r.Brancos(90, 99)
        .L(100, 179, MontaInstrucoesCNAB240(ZuvoTitulo, 1))
        .Brancos(180, 199)
        .Zeros(200, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .Zeros(231, 231)
        .Brancos(232, 240);
    segmentos += u"\r\n" + std::move(r).Texto();
  }
  if (mensagem.Count() > 2) {
    TRegistro s(240);
    abre(s, u"S").L(18, 18, u"2").L(19, 218, MontaInstrucoesCNAB240(ZuvoTitulo, 2)).Brancos(219, 240);
    segmentos += u"\r\n" + std::move(s).Texto();
  }

  fValorTotalDocs += ZuvoTitulo.ValorDocumento();
  return segmentos;
}

std::u16string TZuvoBancoBTGPactual::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The default trailers carry the bank's: the segment count of the lot, no title count, and the
  // lot's total from here.
  fpVlrRegsCobranca = fValorTotalDocs;
  fValorTotalDocs = Currency();
  return TZuvoBancoClass::GerarRegistroTrailler240(ARemessa);
}

std::u16string TZuvoBancoBTGPactual::MontaInstrucoesCNAB240(TZuvoTitulo& ATitulo, int AIndex) {
  const TStringList& mensagem = ATitulo.Mensagem();
  if (mensagem.Count() == 0) return Space(80);
  const int primeira = AIndex == 1 ? 0 : 2;
  const int ultima = AIndex == 1 ? 1 : 6;
  std::u16string texto;
  for (int i = primeira; i <= ultima; ++i)
    texto += PadRight(i < mensagem.Count() ? std::u16string_view(mensagem[i]) : std::u16string_view(), 40);
  return texto;
}

// --- Return reading -----------------------------------------------------------------------------------

void TZuvoBancoBTGPactual::LerRetorno400(const TLinhasRetorno&) {
  throw Exception(ZuvoStr(u"Não permitido para o layout CNAB400 deste banco."));
}

int TZuvoBancoBTGPactual::DefinePosicaoNossoNumeroRetorno() { return 38; }

// The bank answers in segment T the field segment P gave it, where the writer puts the nosso número
// from its first column: read at 47-57 it lost its first digits to blanks. The whole field is read,
// so that the number is found wherever in it the bank aligns it; zeros in front of it are filling.
std::u16string TZuvoBancoBTGPactual::DefineNossoNumeroRetorno(const std::u16string& Retorno) {
  std::u16string numero = Trim(LerCampo(Retorno, DefinePosicaoNossoNumeroRetorno(), 57));
  numero.erase(0, std::min(numero.find_first_not_of(u'0'), numero.size()));
  return numero;
}

// Segment P carries no wallet (column 58 is the title's characteristic), so neither does the
// bank's answer: 39-40 are digits of the nosso número.
int TZuvoBancoBTGPactual::DefinePosicaoCarteiraRetorno() { return 0; }

std::u16string TZuvoBancoBTGPactual::DefineDataOcorrencia(const std::u16string& ALinha) {
  return LerCampo(ALinha, 158, 159) + u"/" + LerCampo(ALinha, 160, 161) + u"/" + LerCampo(ALinha, 162, 165);
}

std::u16string TZuvoBancoBTGPactual::DefineNumeroDocumentoRetorno(const std::u16string& ALinha) {
  // The document number of segment T ends where the due date begins; read at the layout's
  // document size it would carry five digits of the due date.
  return LerCampo(ALinha, 59, 73);
}

// --- Code tables --------------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoBTGPactual::CodOcorrenciaToTipo(int CodOcorrencia) {
  if (CodOcorrencia <= 0) return toTipoOcorrenciaNenhum;
  const CodigoTipo* linha = PorCodigo(kOcorrencias, CodOcorrencia);
  return linha ? linha->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoBTGPactual::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* linha = PorTipo(kOcorrencias, TipoOcorrencia);
  return linha ? IntToStrZero(linha->codigo, 2) : std::u16string();
}

std::u16string TZuvoBancoBTGPactual::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* linha = PorTipo(kOcorrencias, TipoOcorrencia);
  const char16_t* texto = linha ? Texto(kDescricoes, linha->codigo) : nullptr;
  return texto ? std::u16string(texto) : std::u16string();
}

namespace {
// Whether the kind's motives are C047-A's, the rejections (of 02, 03, 26 and 30); B's are the
// tariffs (28), C's how a title was paid or written off (06, 09, 17).
bool MotivosDeRejeicao(TZuvoTipoOcorrencia tipo) {
  return tipo == toRetornoAlteracaoDadosRejeitados || tipo == toRetornoInstrucaoRejeitada ||
         tipo == toRetornoRegistroConfirmado || tipo == toRetornoRegistroRecusado;
}
}  // namespace

std::u16string TZuvoBancoBTGPactual::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                      const std::u16string& CodMotivo) {
  const auto digito = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  if (CodMotivo.size() == 2 && digito(CodMotivo[0]) && digito(CodMotivo[1]))
    return CodMotivoRejeicaoToDescricao(TipoOcorrencia, (CodMotivo[0] - u'0') * 10 + (CodMotivo[1] - u'0'));
  if (!MotivosDeRejeicao(TipoOcorrencia)) return {};
  // The group's codes of a letter and a digit have one text under each of its kinds (the table
  // keeps them under one).
  if (const char16_t* texto = Texto(kMotivosRejeicaoSigla, toRetornoRegistroRecusado, CodMotivo))
    return CodMotivo + u"-" + texto;
  return u"XX-Outros motivos";
}

void TZuvoBancoBTGPactual::DefineRejeicaoComplementoRetorno(const std::u16string& ALinha, TZuvoTitulo& Titulo) {
  // C047 has codes of a letter and a digit ("A1" to "B5"), which read as a number would be 0.
  const TZuvoTipoOcorrencia tipo = Titulo.OcorrenciaOriginal().Tipo();
  for (int ini = 214; ini <= 222; ini += 2) {
    const std::u16string codigo = LerCampo(ALinha, ini, ini + 1);
    const std::u16string aparado = Trim(codigo);
    if (aparado.empty() || aparado == u"00") continue;
    Titulo.AcrescentaMotivo(codigo, CodMotivoRejeicaoToDescricaoTexto(tipo, codigo));
  }
}

std::u16string TZuvoBancoBTGPactual::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  auto descricao = [CodMotivo](const char16_t* texto) {
    return texto ? IntToStrZero(CodMotivo, 2) + u"-" + texto : std::u16string();
  };
  switch (TipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: {
      const char16_t* texto = Texto(kMotivosRejeicao, CodMotivo);
      return texto ? descricao(texto) : std::u16string(u"XX-Outros motivos");
    }
    case toRetornoBaixaAutomatica:
    case toRetornoLiquidado:
    case toRetornoLiquidadoSemRegistro:
      return descricao(Texto(kMotivosLiquidacao, CodMotivo));
    case toRetornoDebitoTarifas:
      return descricao(Texto(kMotivosTarifa, CodMotivo));
    default:
      return {};
  }
}

// --- Instructions after registration ------------------------------------------------------------------

// The one family the layout writes, CNAB 240.
TZuvoInstrucoesRemessa TZuvoBancoBTGPactual::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

// The segments carry no receiving limit (225-227 are the write-off's days after an instruction),
// no shares of the credit, no collection contract (230-239 go zeros), no negative listing and no
// minimum payment: sent, these would ask the bank for a change to nothing.
void TZuvoBancoBTGPactual::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa) const {
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  const char16_t* dado = nullptr;
  switch (tipo) {
    case toRemessaAlterarPrazoLimiteRecebimento: dado = u"a data limite de pagamento"; break;
    case toRemessaAlterarDadosRateioCredito: dado = u"os dados do rateio de crédito"; break;
    case toRemessaAlterarContratoCobran: dado = u"o contrato de cobrança"; break;
    case toRemessaNegativacaoSemProtesto: dado = u"os dias de negativação"; break;
    case toRemessaAlterarValorMinimo: dado = u"o valor mínimo de pagamento"; break;
    default: return;
  }
  throw Exception(Format(u"A instrução %s leva ao %s %s, e o registro do título não tem campo para isso",
                         {EnumName(tipo), fpNome, dado}));
}

std::u16string_view TZuvoBancoBTGPactual::ColunasDoProtesto(TZuvoLayoutRemessa) const {
  return u"221 a 223 do segmento P";
}

// --- Charge dates -------------------------------------------------------------------------------------

// C019 ("deverá ser maior que a Data de Vencimento") and G074 ("a partir da qual a multa deverá ser
// cobrada"): the first day charged. A payment on the due date is on time, so a date on it or before
// means the day after.
std::u16string TZuvoBancoBTGPactual::DefineDataMoraJuros(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  return FormatarDataRegistro(TZuvoBancoOriginal::DiaDaCobranca(DataJurosRemessa(ZuvoTitulo), ZuvoTitulo), AFormat);
}

std::u16string TZuvoBancoBTGPactual::DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  return FormatarDataRegistro(TZuvoBancoOriginal::DiaDaCobranca(DataMultaRemessa(ZuvoTitulo), ZuvoTitulo), AFormat);
}

// --- Required beneficiary data ------------------------------------------------------------------------

void TZuvoBancoBTGPactual::EhObrigatorioAgenciaDV() {}

void TZuvoBancoBTGPactual::EhObrigatorioContaDV() {}

}  // namespace tavro
