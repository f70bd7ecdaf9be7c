#include "banks/Banrisul.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/calcdigito.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// 24.3P: "02 – Duplicata Mercantil", "04 – Duplicata Serviço", "07 – Letra de Câmbio", "12 – Nota
// Promissória", "AA – CCB", "AB – Cobrança Direta" and "AC – Cobrança Escritural", the last two
// known by their codes, for which the manual gives no abbreviation. "AD – Título de terceiros" is
// left out: it asks for the guarantor in segments Q and Y, which these records do not carry. The
// CNAB 400 detail carries no kind ("Para todos os documentos será considerado Duplicata
// Mercantil"): its 148-149 says who issues the boleto.
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"DM", u"02"}, {u"DS", u"04"}, {u"LC", u"07"}, {u"NP", u"12"}, {u"CCB", u"AA"}, {u"AB", u"AB"}, {u"AC", u"AC"},
};

// 07.3P. 10 "Sustação da instrução de protesto" also under the cancellation of the protest's
// instruction, and 31 "Alteração de outros dados" under other occurrences, the kinds earlier
// versions wrote (they wrote 18 and 19, which the manual has not, for the cancellation of protest),
// and under the changes of the payer's data, which 31 takes from segment Q ("Nome", "Endereço",
// "CEP", "Cidade", "UF"). Left out: 07, 08 and 30, reserved; 12 and 13, the reimbursement of
// Desconto and Vendor, which no kind names.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"10"},
    {toRemessaCancelarInstrucaoProtesto, u"10"},
    {toRemessaProtestoFinsFalimentares, u"15"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarDadosPagador, u"31"},
    {toRemessaAlterarNomeEnderecoSacado, u"31"},
};

// 109-110 "Código de ocorrência". 68 is refused naming what it carries, the split of the credit,
// which no field of a title holds. Left out: 12 and 13, the reimbursement of Desconto and Vendor;
// 18 to 21, each the change of one field of the payer's (name, street, city, postal code), which no
// kind names alone: the change of name and address sent as one of them would drop the other.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarUsoEmpresa, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtesto, u"10"},
    {toRemessaNaoCobrarJurosMora, u"11"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaAlterarNumeroDiasProtesto, u"16"},
    {toRemessaProtestoFinsFalimentares, u"17"},
    {toRemessaAcertarRateioCredito, u"68"},
    {toRemessaCancelarRateioCredito, u"69"},
};


// --- Occurrence codes ---------------------------------------------------------------------------

// 07.3T, the numbers; its letter codes are in kLetras240.
constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteira},
    {5, toRetornoReembolsoDevolucaoDescontoVendor},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoProtestoImediatoFalencia},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoInstrucaoCancelada},
    {23, toRetornoEntradaEmCartorio},
    {24, toRetornoReservado},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
};

// 3.2, 109-110 "Código de ocorrência". 30 and 31 tell of a payment still in transit, which the bank
// reports only to those who ask: not read as paid.
constexpr CodigoTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoBaixaLiquidadoEdital},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {8, toRetornoLiquidadoSaldoRestante},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoDadosAlterados},
    {18, toRetornoAlteracaoInstrucao},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoInstrucaoCancelada},
    {21, toRetornoAguardandoAutorizacaoProtestoEdital},
    {22, toRetornoProtestoSustado},
    {23, toRetornoEntradaEmCartorio},
    {25, toRetornoBaixadoPorDevolucao},
    {26, toRetornoDevolvidoPeloCartorio},
    {30, toRetornoCobrancaCreditar},
    {31, toRetornoTransitoPagoCartorio},
    {32, toRetornoReembolsoTransferenciaDescontoVendor},
    {33, toRetornoReembolsoDevolucaoDescontoVendor},
    {34, toRetornoReembolsoNaoEfetuado},
    {40, toRetornoBaixaPorProtesto},
    {41, toRetornoDespesasProtesto},
    {42, toRetornoRecebimentoInstrucaoAlterarDados},
    {43, toRetornoRelacaoDeTitulos},
    {44, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {45, toRetornoSustacaoEnvioCartorio},
    {46, toRetornoDebitoTarifas},
    {47, toRetornoPagadorDDA},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
};

constexpr CodigoTexto kDescricao240[] = {
    {2, u"02–Entrada Confirmada"},
    {3, u"03–Entrada Rejeitada"},
    {4, u"04–Reembolso e Transf. (Desconto-Vendor) ou Transf. de Carteira (Garantia)"},
    {5, u"05–Reembolso e Devolução Desconto e Vendor"},
    {6, u"06–Liquidação"},
    {9, u"09–Baixa"},
    {11, u"11–Título em carteira (em ser)"},
    {12, u"12–Confirmação recebimento instrução abatimento"},
    {13, u"13–Confirmação recebimento instrução de cancelamento abatimento"},
    {14, u"14–Confirmação instrução alteração de vencimento"},
    {15, u"15–Confirmação de Protesto Imediato por Falência"},
    {17, u"17–Liquidação após baixa ou liquidação título não registrado"},
    {19, u"19–Confirmação Recebimento Instrução Protesto"},
    {20, u"20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23–Remessa a Cartório (aponte em cartório)"},
    {24, u"24–Reservado"},
    {25, u"25–Protestado e baixado (baixa por ter sido protestado)"},
    {26, u"26–Instrução Rejeitada"},
    {27, u"27–Confirmação do pedido de alteração de outros dados"},
    {28, u"28–Débito de tarifas/custo"},
    {30, u"30–Alteração de Dados rejeitado"},
};

// A code of 07.3T made of letters. The base reads such a code as another occurrence without
// asking the bank's table, so the CNAB 240 reader gives these their kinds itself; each kind is
// theirs alone in the family, so that the kind answers the code and its words.
struct CodigoLetras {
  const char16_t* codigo;
  TZuvoTipoOcorrencia tipo;
  const char16_t* texto;
};
constexpr CodigoLetras kLetras240[] = {
    {u"AA", toRetornoBaixadoPorDevolucao, u"AA – Devolução, Liquidado Anteriormente (CCB)"},
    {u"AB", toRetornoEmTransito, u"AB – Cobrança a Creditar (em trânsito)*"},
    {u"AC", toRetornoEncaminhadoACartorio, u"AC – Situação do Título – Cartório"},
};

// The bank's texts put an en dash after 02 and 03 and a hyphen after the others.
constexpr CodigoTexto kDescricao400[] = {
    {2, u"02–Confirmação de entrada"},
    {3, u"03–Entrada Rejeitada"},
    {4, u"04-Baixa de Título Liquidado por Edital"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação Parcial"},
    {8, u"08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {9, u"09-Devolução Automática"},
    {10, u"10-Baixado Conforme Instruções"},
    {11, u"11-Arquivo Levantamento"},
    {12, u"12-Concessão de Abatimento"},
    {13, u"13-Cancelamento de Abatimento"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Pagamento em Cartório"},
    {16, u"16-Alteração de Dados"},
    {18, u"18-Alteração de Instruções"},
    {19, u"19-Confirmação de Instrução Protesto"},
    {20, u"20-Confirmação de Instrução para Sustar Protesto"},
    {21, u"21-Aguardando Autorização para Protesto por Edital"},
    {22, u"22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, u"23-Confirmação da Entrada em Cartório"},
    {25, u"25-Devolução, Liquidado Anteriormente"},
    {26, u"26-Devolvido pelo Cartório - Erro de Informação"},
    {30, u"30-Cobrança a Creditar (Liquidação em Trânsito)"},
    {31, u"31-Título em Trânsito pago em Cartório"},
    {32, u"32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, u"33-Reembolso e Devolução Desconto e Vendor"},
    {34, u"34-Reembolso não Efetuado por Falta de Saldo"},
    {40, u"40-Baixa de Títulos Protestados"},
    {41, u"41-Despesa de Aponte"},
    {42, u"42-Alteração de Título"},
    {43, u"43-Relação de Títulos"},
    {44, u"44-Manutenção Mensal"},
    {45, u"45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, u"46-Fornecimento de Formulário Pré-Impresso"},
    {47, u"47-Confirmação de Entrada-Pagador DDA"},
    {68, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, u"69-Cancelamento dos Dados do Rateio"},
};

// --- Motive descriptions ------------------------------------------------------------------------

// 5.1, the motives of 03, 26 and 30 in a CNAB 240 segment T, each by the first line the manual
// gives it.
constexpr CodigoTexto kMotivosRejeicao240[] = {
    {1, u"01-Código do Banco inválido"},
    {2, u"02-Código de registro detalhe inválido"},
    {3, u"03-Código do Segmento inválido"},
    {4, u"04-Código do movimento não permitido para a carteira"},
    {5, u"05-Código do movimento inválido"},
    {6, u"06-Tipo/Número de inscrição do Beneficiário inválido"},
    {7, u"07-Agência/conta/DV inválido"},
    {8, u"08-Nosso Número inválido"},
    {9, u"09-Nosso número duplicado"},
    {10, u"10-Carteira inválida"},
    {11, u"11-Forma de cadastramento do título inválido"},
    {12, u"12-Tipo de documento inválido"},
    {13, u"13-Identificação da emissão do bloqueto inválido"},
    {14, u"14-Identificação da distribuição do bloqueto inválido"},
    {15, u"15-Características da cobrança incompatíveis"},
    {16, u"16-Data de vencimento inválida"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {19, u"19-Título a cargo de Bancos Correspondentes com vencimento inferior a XX dias"},
    {20, u"20-Valor do título inválido (não numérico)"},
    {21, u"21-Espécie do título inválida (arquivo de registro)"},
    {22, u"22-Espécie não permitida para a carteira"},
    {23, u"23-Aceite inválido - verifica conteúdo válido"},
    {24, u"24-Data de emissão inválida - verifica se a data é numérica e se está no formato válido"},
    {25, u"25-Data de emissão posterior a data de processamento"},
    {26, u"26-Código de juros de mora inválido"},
    {27, u"27-Valor/taxa de juros de mora inválido"},
    {28, u"28-Código do desconto inválido"},
    {29, u"29-Valor do desconto maior ou igual ao valor do título"},
    {30, u"30-Desconto a conceder não confere"},
    {32, u"32-Valor do IOF inválido"},
    {33, u"33-Valor do abatimento inválido"},
    {34, u"34-Valor do abatimento maior ou igual ao valor do título"},
    {35, u"35-Abatimento a conceder não confere"},
    {36, u"36-Concessão de abatimento - já existe abatimento anterior"},
    {37, u"37-Código para protesto inválido - rejeita o título se o campo for diferente de branco, 0, 1 ou 3"},
    {38, u"38-Prazo para protesto inválido - se o código for '1' verifica se o campo é numérico"},
    {39, u"39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R, S e N"},
    {40, u"40-Título com ordem de protesto emitida (para retorno de alteração)"},
    {41, u"41-Pedido de cancelamento/sustação de protesto inválido"},
    {42, u"42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco, 0, 1 ou 2"},
    {43, u"43-Prazo para baixa/devolução inválido - se o código é '1' verifica se o campo prazo é numérico"},
    {44, u"44-Código da moeda inválido"},
    {45, u"45-Nome do Pagador inválido ou alteração do Pagador não permitida"},
    {46, u"46-Tipo/número de inscrição do Pagador inválido"},
    {47, u"47-Endereço não informado ou alteração de endereço não permitida"},
    {48, u"48-CEP inválido ou alteração de CEP não permitida"},
    {49, u"49-CEP sem praça de cobrança ou alteração de cidade não permitida"},
    {50, u"50-CEP referente a um Banco Correspondente"},
    {51, u"51-CEP incompatível com a unidade da federação"},
    {52, u"52-Unidade de Federação inválida ou alteração de UF não permitida"},
    {53, u"53-Tipo/Número de inscrição do Sacador/Avalista inválido"},
    {54, u"54-Sacador/Avalista não informado - para espécie AD o nome do Sacador é obrigatório"},
    {57, u"57-Código da multa inválido"},
    {58, u"58-Data da multa inválida"},
    {59, u"59-Valor/percentual da multa inválido"},
    {60, u"60-Movimento para título não cadastrado - alteração ou devolução"},
    {62, u"62-Tipo de impressão inválido - Segmento 3S"},
    {63, u"63-Entrada para título já cadastrado"},
    {79, u"79-Data de juros de mora inválido - valida data ou prazo na instrução de juros"},
    {80, u"80-Data do desconto inválida - valida data ou prazo da instrução de desconto"},
    {81, u"81-CEP inválido do Sacador"},
    {83, u"83-Tipo/Número de inscrição do Sacador inválido"},
    {84, u"84-Sacador não informado"},
    {86, u"86-Seu número inválido (para retorno de alteração)"},
};

// 3.6.1, the motives of 03, 16 and 18 at 383-392 of a CNAB 400 detail.
constexpr CodigoTexto kMotivosRejeicao400[] = {
    {1, u"01-Código do Banco inválido"},
    {2, u"02-Agência/Conta/Número de controle - Inválido Cobrança Partilhada"},
    {4, u"04-Código do movimento não permitido para a carteira"},
    {5, u"05-Código do movimento inválido"},
    {8, u"08-Nosso Número inválido"},
    {9, u"09-Nosso Número duplicado"},
    {10, u"10-Carteira inválida"},
    {15, u"15-Características da cobrança incompatíveis"},
    {16, u"16-Data de vencimento inválida"},
    {17, u"17-Data de vencimento anterior à data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {20, u"20-Valor do título inválido (não numérico)"},
    {21, u"21-Espécie do título inválida (arquivo de registro)"},
    {23, u"23-Aceite inválido - verifica conteúdo válido"},
    {24, u"24-Data de emissão inválida - verifica se a data é numérica e se está no formato válido"},
    {25, u"25-Data de emissão posterior à data de processamento"},
    {26, u"26-Código de juros de mora inválido"},
    {27, u"27-Valor/taxa de juros de mora inválido"},
    {28, u"28-Código do desconto inválido"},
    {29, u"29-Valor do desconto maior ou igual ao valor do título"},
    {30, u"30-Desconto a conceder não confere"},
    {32, u"32-Valor de IOF inválido"},
    {33, u"33-Valor do abatimento inválido"},
    {34, u"34-Valor do abatimento maior ou igual ao valor do título"},
    {37, u"37-Código para protesto inválido - rejeita o título se o campo for diferente de branco, 0, 1 ou 3"},
    {38, u"38-Prazo para protesto inválido - se o código for 1 verifica se o campo é numérico"},
    {39, u"39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R, S, N e X"},
    {40, u"40-Título com ordem de protesto emitida (para retorno de alteração)"},
    {41, u"41-Pedido de cancelamento/sustação de protesto inválido"},
    {42, u"42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco, 0, 1 ou 2"},
    {43, u"43-Prazo para baixa/devolução inválido - se o código é 1 verifica se o campo prazo é numérico"},
    {44, u"44-Código da moeda inválido"},
    {45, u"45-Nome do Pagador inválido ou alteração do Pagador não permitida"},
    {46, u"46-Tipo/número de inscrição do Pagador inválido"},
    {47, u"47-Endereço não informado ou alteração de endereço não permitida"},
    {48, u"48-CEP inválido ou alteração de CEP não permitida"},
    {49, u"49-CEP sem praça de cobrança ou alteração de cidade não permitida"},
    {50, u"50-CEP referente a um Banco Correspondente"},
    {52, u"52-Unidade de Federação inválida ou alteração de UF não permitida"},
    {53, u"53-Tipo/Número de inscrição do Sacador/Avalista inválido"},
    {54, u"54-Sacador/Avalista não informado - para espécie AD o nome do Sacador é obrigatório"},
    {57, u"57-Código da multa inválido"},
    {58, u"58-Data da multa inválida"},
    {59, u"59-Valor/percentual da multa inválido"},
    {60, u"60-Movimento para título não cadastrado - alteração ou devolução"},
    {62, u"62-Tipo de impressão inválido - Segmento 3S"},
    {63, u"63-Entrada para título já cadastrado"},
    {79, u"79-Data de juros de mora inválido - valida data ou prazo na instrução de juros"},
    {80, u"80-Data do desconto inválida - valida data ou prazo da instrução de desconto"},
    {81, u"81-CEP inválido do Sacador"},
    {83, u"83-Tipo/Número de inscrição do Sacador inválido"},
    {84, u"84-Sacador não informado"},
    {86, u"86-Seu número inválido (para retorno de alteração)"},
};

// 28.3T, the other motives of a CNAB 240 segment T, by the movement they come with. Those the bank
// gives with letters.
constexpr MotivoSigla kMotivosSigla[] = {
    {toRetornoBaixado, u"AA", u"Baixa por pagamento"},
    {toRetornoDebitoTarifas, u"AA", u"Tarifa de formulário Pré-Impresso"},
    {toRetornoRegistroConfirmado, u"A4", u"Pagador DDA"},
};

constexpr CodigoTexto kMotivosBaixa[] = {
    {9, u"Comandado Banco"},
    {10, u"Comandado cliente Arquivo"},
    {11, u"Comandado cliente On-Line"},
    {12, u"Decurso prazo - cliente"},
};

constexpr CodigoTexto kMotivosTarifa[] = {
    {1, u"Tarifa de extrato de posição"},
    {2, u"Tarifa de manutenção de título vencido"},
    {3, u"Tarifa de sustação e envio para cartório"},
    {4, u"Tarifa de protesto"},
    {5, u"Tarifa de outras instruções"},
    {6, u"Tarifa de outras ocorrências(Registro/Liquidação)"},
    {7, u"Tarifa de envio de duplicata ao Pagador"},
    {8, u"Custas de protesto"},
    {9, u"Custas de Sustação de Protesto"},
    {10, u"Custas do cartório distribuidor"},
    {11, u"Reservado"},
};

constexpr CodigoTexto kMotivosLiquidacao[] = {
    {1, u"Por saldo - Reservado"},
    {2, u"Por conta (parcial)"},
    {3, u"No próprio banco"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Por meio Eletrônico"},
    {7, u"Reservado"},
    {8, u"Em Cartório"},
};

constexpr CodigoTexto kMotivosEmSer[] = {
    {70, u"Título não selecionado por erro no CNPJ/CPF ou endereço"},
    {76, u"Banco aguarda cópia autenticada do documento"},
    {77, u"Título selecionado falta seu número"},
    {78, u"Título rejeitado pelo cartório por estar irregular"},
    {79, u"Título não selecionado - praça não atendida"},
    {80, u"Cartório aguarda autorização para protestar por edital"},
    {90, u"Protesto sustado por solicitação do Beneficiário"},
    {91, u"Protesto sustado por alteração no vencimento"},
    {92, u"Aponte cobrado de título sustado"},
    {93, u"Protesto sustado por alteração no prazo do protesto"},
    {95, u"Entidade Pública"},
    {97, u"Título em cartório"},
};

// --- Record field helpers -----------------------------------------------------------------------

[[noreturn]] void NaoEhNumero(std::u16string_view texto) {
  throw Exception(Format(u"'%s' is not a valid integer value", {texto}));
}

// A whole number, or the run-time conversion error.
int64_t InteiroEstrito(const std::u16string& texto) {
  int64_t n;
  if (!TryStrToInt64(texto, n)) NaoEhNumero(texto);
  return n;
}

std::u16string SemZerosAEsquerda(std::u16string_view texto) {
  const size_t inicio = texto.find_first_not_of(u'0');
  return std::u16string(inicio == std::u16string_view::npos ? std::u16string_view() : texto.substr(inicio));
}

// The beneficiary's agency in the 4 digits of the key and of the records, trimmed and
// zero-filled. An agency of more digits is refused rather than cut; a blank one, or one with a
// letter or punctuation, is refused naming it rather than read as zeros or as its other digits.
std::u16string Agencia4(const TZuvoCedente& c) {
  const std::u16string agencia = Trim(c.Agencia());
  if (agencia.empty()) throw Exception(ZuvoStr(u"Agência do cedente (pAgencia) não informada"));
  if (!StrIsNumber(agencia))
    throw Exception(Format(u"Agência (pAgencia) \"%s\" inválida para o Banrisul: deve ter só dígitos", {c.Agencia()}));
  const std::u16string digitos = SemZerosAEsquerda(agencia);
  if (digitos.size() > 4)
    throw Exception(Format(u"Agência (pAgencia) \"%s\" inválida para o Banrisul: tem mais de 4 dígitos", {c.Agencia()}));
  return PadLeft(digitos, 4, u'0');
}

// The nosso número in the 8 digits of the key and of the records. The bank's CNAB 400 return
// gives it with its two check digits (10 digits), and a title read from it is sent back that way;
// any other number may lose only its leading zeros, since a cut number names another title.
std::u16string NossoNumero8(const TZuvoTitulo& t) {
  const std::u16string& nossoNumero = t.NossoNumero();
  if (nossoNumero.size() == 10 && asbace::CalcularDigitos(nossoNumero.substr(0, 8)) == nossoNumero.substr(8))
    return nossoNumero.substr(0, 8);
  const std::u16string digitos = SemZerosAEsquerda(nossoNumero);
  if (digitos.size() > 8)
    throw Exception(Format(u"Nosso Número \"%s\" inválido para o Banrisul: tem mais de 8 dígitos", {nossoNumero}));
  return PadLeft(digitos, 8, u'0');
}

// A check digit of the beneficiary's agency or account, one character at most: a longer one would
// lose characters or shift the record.
const std::u16string& DigitoUnico(const std::u16string& digito, std::u16string_view nome) {
  if (digito.size() > 1)
    throw Exception(Format(u"%s \"%s\" inválido: deve ter um caractere", {nome, digito}));
  return digito;
}

// A code as the bank's tables print it: at least two digits (999 keeps its three).
std::u16string CodigoImpresso(int64_t codigo) {
  std::u16string texto = IntToStr(codigo);
  if (texto.size() < 2) texto.insert(0, 2 - texto.size(), u'0');
  return texto;
}

// The agency and the digits of the beneficiary's code in one number field of the CNAB 400 records
// (zero-filled as a whole); a code too long for it is refused rather than cut.
std::u16string AgenciaECodigo(const TZuvoCedente& c, int ini, int fim) {
  // The code takes its nine digits behind the agency: the bank reads the agency from the first
  // four columns, so a shorter code zero-filled in front of the whole field would move the agency.
  // Its digits alone would be another beneficiary's code.
  const std::u16string codigo = Trim(c.CodigoCedente());
  SoDigitosNoRegistro(codigo, u"Código do cedente", ini, fim);
  const std::u16string texto = Agencia4(c) + (codigo.size() < 9 ? PadLeft(codigo, 9, u'0') : codigo);
  if (static_cast<int>(texto.size()) > fim - ini + 1)
    throw Exception(Format(
        u"Agência e código do cedente: o valor %s não cabe nas posições %d a %d do registro (%d dígitos)",
        {texto, ini, fim, fim - ini + 1}));
  return texto;
}

// Every field it fills is 40 wide.
std::u16string EnderecoSacado(const TZuvoSacado& s) {
  return TZuvoBancoClass::LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento();
}

const char16_t* Aceite(const TZuvoTitulo& t) { return t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N"; }

// The bank takes a guarantor only on titles of third parties, a kind of document it issues itself
// with the guarantor in a record of its own, which this layout does not write: on any other title
// the guarantor would not reach it.
void RecusaAvalista(const TZuvoTitulo& t) {
  const TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  if (!Trim(a.NomeAvalista()).empty() || !Trim(a.CNPJCPF()).empty())
    throw Exception(ZuvoStr(u"O Banrisul recebe o sacador avalista só em títulos de terceiros, que o banco emite: o "
                            u"arquivo de remessa não o leva"));
}

// Days between a title's date and its due date, never negative.
int64_t Dias(TDateTime data, TDateTime vencimento) { return DaysBetween(data, vencimento); }

std::u16string TipoInscricaoCedente(const TZuvoCedente& c) {
  switch (c.TipoInscricao()) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    default: return u"9";
  }
}

// --- CNAB 240 codes -----------------------------------------------------------------------------

// The collection kind and the bank's wallet code of a title (empty where the bank names none).
struct Cobranca240 {
  const char16_t* tipo;
  const char16_t* carteira;
};

Cobranca240 TipoCobranca240(TZuvoCaracTitulo carac) {
  switch (carac) {
    case TZuvoCaracTitulo::tcSimples: return {u"1", u"805076"};
    case TZuvoCaracTitulo::tcVinculada: return {u"2", u""};
    case TZuvoCaracTitulo::tcCaucionada: return {u"3", u""};
    case TZuvoCaracTitulo::tcDescontada: return {u"4", u"603015"};
    default: return {u"1", u""};
  }
}

// 08.3Q "1 – CPF, 2 – CNPJ, 3 – Outros".
const char16_t* PessoaSacado240(TZuvoPessoa p) {
  switch (p) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    default: return u"3";
  }
}

// --- CNAB 400 codes -----------------------------------------------------------------------------

const char16_t* CodigoDocumento400(TZuvoResponEmissao respon) {
  switch (respon) {
    case TZuvoResponEmissao::tbBancoEmite: return u"06";
    case TZuvoResponEmissao::tbBancoReemite: return u"04";
    default: return u"08";
  }
}

const char16_t* PessoaSacado400(TZuvoPessoa p) {
  switch (p) {
    case TZuvoPessoa::pFisica: return u"01";
    case TZuvoPessoa::pJuridica: return u"02";
    default: return u"99";
  }
}

const char16_t* TipoCobranca400(TZuvoCaracTitulo carac) {
  switch (carac) {
    case TZuvoCaracTitulo::tcVinculada: return u"C";
    case TZuvoCaracTitulo::tcVendor: return u"F";
    default: return u"1";
  }
}

// The payer's postal code: its digits, an old 5-digit code completed with zeros on the right. A
// code of more digits is refused, since cutting it would send the title elsewhere.
std::u16string CEP400(const TZuvoSacado& s) {
  const std::u16string digitos = OnlyNumber(s.CEP());
  if (digitos.size() > 8) throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {s.CEP()}));
  return PadRight(digitos, 8, u'0');
}

}  // namespace

TZuvoEspeciesDoc TZuvoBanrisul::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return {};
}

TZuvoInstrucoesRemessa TZuvoBanrisul::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

void TZuvoBanrisul::ValidarDadosInstrucao(const TZuvoTitulo& t, TZuvoLayoutRemessa familia) const {
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  auto semODado = [&](const char16_t* oQue, const char16_t* campo) {
    throw Exception(Format(u"A instrução %s leva ao %s %s, e o título não o tem: informe %s",
                           {EnumName(tipo), fpNome, std::u16string(oQue), std::u16string(campo)}));
  };
  // "O Nosso Número é obrigatório ... [se] o Código de Ocorrência for diferente de 01": the bank
  // finds the title by it.
  if (!NomeiaNossoNumero(t))
    semODado(u"o nosso número do título", u"o nosso número (pNossoNumero)");
  // The cancellation subtracts the amount of 181-195 from the abatement the bank holds (07.3P).
  if (familia == TZuvoLayoutRemessa::c240 && tipo == toRemessaCancelarAbatimento && !(t.ValorAbatimento() > Currency()))
    semODado(u"o valor do abatimento a cancelar", u"o abatimento (pValorAbatimento)");
  if (tipo == toRemessaAlterarUsoEmpresa && Trim(t.SeuNumero()).empty())
    semODado(u"a identificação do título para o beneficiário", u"o seu número (SeuNumero)");
  // 68 resends every beneficiary of the split with its share in a type 3 record ("com os 10
  // Beneficiários, pois o nosso sistema irá substituir todos os dados"): no field of a title holds
  // them, and the type 1 record alone would be rejected.
  if (tipo == toRemessaAcertarRateioCredito)
    throw Exception(Format(u"A instrução %s leva ao %s, no registro tipo 3, os beneficiários do rateio de crédito e "
                           u"a parte de cada um, e o título não os tem: o componente não tem campo para o rateio",
                           {EnumName(tipo), fpNome}));
}

// A protest instruction without its days is refused naming where the records carry them.
std::u16string_view TZuvoBanrisul::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"157 a 160 e 370 a 371";
}

TZuvoBanrisul::TZuvoBanrisul(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 41;
  fpDigito = 8;
  fpNome = u"Banrisul";
  // The CNAB 400 return reader raises it to 10 while it reads.
  fpTamanhoMaximoNossoNum = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 12;
  fpTamanhoCarteira = 1;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 20;
  fpCodigosMoraAceitos = u"01";
  // One entry of two lines: the print layouts show it as one block.
  fpOrientacoesBanco->Clear();
  fpOrientacoesBanco->Add(
      u"SAC       BANRISUL - 0800 646 1515\r\n"
      u"OUVIDORIA BANRISUL - 0800 644 2200");
}

// --- Nosso número and barcode -------------------------------------------------------------------

std::u16string TZuvoBanrisul::CalculaDigitosChaveASBACE(const std::u16string& Digitos) {
  return asbace::CalcularDigitos(Digitos);
}

std::u16string TZuvoBanrisul::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  // A 13-character code of the newer layouts carries the agency in front of the code.
  SoDigitosNoCodigoBarras(Trim(c.CodigoCedente()), u"Código do cedente");
  const std::u16string codigo = SegundaForma() && c.CodigoCedente().size() == 13 ? Copy(c.CodigoCedente(), 5, 9)
                                                                                : Trim(c.CodigoCedente());
  // A code of up to 9 digits; a longer one than the 7 the key takes carries its own check digits
  // after them. Anything else names another beneficiary: it is refused, never stripped or cut.
  NumeroObrigatorio(codigo, 9, u"Código do cedente");
  const std::u16string chave = std::u16string(c.ResponEmissao() == TZuvoResponEmissao::tbCliEmite ? u"2" : u"1") +
                               u"1" + Agencia4(c) + CodigoPelaEsquerda(codigo, 7, u"Código do cedente",
                                                                       TRegistro::kCodigoDeBarras) +
                               NossoNumero8(ZuvoTitulo) + u"40";
  return chave + CalculaDigitosChaveASBACE(chave);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBanrisul::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string nossoNumero = NossoNumero8(ZuvoTitulo);
  return nossoNumero + u"." + CalculaDigitosChaveASBACE(nossoNumero);
}

std::u16string TZuvoBanrisul::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  const std::u16string& codigo = c.CodigoCedente();
  if (SegundaForma()) return codigo.size() == 13 ? codigo : c.Agencia() + codigo;
  std::u16string campo = Copy(c.Agencia(), 1, 4);
  if (!c.AgenciaDigito().empty()) campo += u"-" + c.AgenciaDigito();
  return campo + u"/" + Copy(codigo, 1, 6) + u"." + Copy(codigo, 7, 1) + u"." + Copy(codigo, 8, 2);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBanrisul::GerarRegistroHeader400(int, TStringList& ARemessa) {
  // The trailer's sum belongs to this file alone.
  fpVlrRegsCobranca = Currency();
  const TZuvoCedente& c = Cedente();

  TRegistro r(400);
  r.L(1, 9, u"01REMESSA")
      .Brancos(10, 26)
      .N(27, 39, AgenciaECodigo(c, 27, 39))
      .Brancos(40, 46)
      .A(47, 76, c.NomeCedente())
      .A(77, 87, u"041BANRISUL")
      .Brancos(88, 94)
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoBanrisul::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  // The record has room only for a percentage, which the bank reads with one decimal (2% is 20).
  const int64_t percentualMulta = MultaRemessa(t, UnidadeMulta::Taxa, 1, fpNome);
  ExigeJurosDoDiaSeguinte(t, fpNome);
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  RecusaAvalista(t);

  // "0 – Valor diário; 1 – Taxa mensal": another kind goes as the one it comes to exactly. A code
  // of the host's own goes with the amount as the host gave it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const int64_t valorJuros = t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven();
  // The discount is an amount up to its date: a percentage goes as the amount it comes to.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);

  // The instructions the bank needs go into the record, not back into the title: a title written
  // again, or into the other family, starts from what the host gave.
  const std::u16string codigoMora = !t.CodigoMora().empty()                  ? Trim(t.CodigoMora())
                                    : juros.unidade == UnidadeJuros::TaxaMensal ? u"1"
                                                                               : u"0";
  // "11 – Não cobrar juros de mora" goes without the interest the title was registered with.
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  const bool cobraJuros =
      t.ValorMoraJuros() > Currency() && tipo != toRemessaNaoCobrarJurosMora && tipo != toRemessaDispensarJuros;
  // A write-off or a withdrawal of the protest asks for none, whatever the registration asked.
  const int diasProtesto = DiasProtestoRemessa(t);
  const bool protesto = diasProtesto > 0;
  const bool baixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
  // "Protestar caso impago NN dias após o vencimento ... igual ou maior do que 03": the manual
  // counts no business days.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto,
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis && diasProtesto >= 3, fpNome,
                   u"protesto de 3 ou mais dias corridos");
  // The protest (09) and the return (15) both take their days from 370-371: one title asks one.
  if (protesto && baixa)
    throw Exception(Format(u"O %s não recebe a baixa em %d dias junto do protesto: as duas instruções tomam os dias "
                           u"das posições 370 a 371 do registro",
                           {fpNome, static_cast<int>(Dias(t.DataBaixa(), t.Vencimento()))}));
  std::u16string instrucao1 = Trim(t.Instrucao1());
  std::u16string instrucao2 = Trim(t.Instrucao2());
  if (!protesto) {
    // The host's own "09" beside a title that asks no protest (or no longer does) would ask one
    // with the days of the return.
    if (instrucao1 == u"09") instrucao1.clear();
    if (instrucao2 == u"09") instrucao2.clear();
    if (!baixa)
      instrucao1 = u"23";
    else if (instrucao1.empty())
      instrucao1 = u"15";
  } else if (instrucao1.empty()) {
    instrucao1 = u"09";
  }
  if (t.PercentualMulta() > 0 && instrucao2.empty()) instrucao2 = u"18";

  const std::u16string nossoNumero = NossoNumero8(t);
  const std::u16string mensagem = t.Mensagem().Text().empty() ? std::u16string() : t.Mensagem()[0];
  // The fine runs from its own date, or from the day after the due date: a date up to the due date
  // asks for the same.
  const bool multa = t.PercentualMulta() > 0;

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Brancos(2, 17)
      .N(18, 30, AgenciaECodigo(c, 18, 30))
      .Brancos(31, 37)
      .A(38, 62, t.SeuNumero())
      .N(63, 70, nossoNumero)
      .L(71, 72, CalculaDigitosChaveASBACE(nossoNumero))
      .A(73, 104, mensagem)
      .Brancos(105, 107)
      .L(108, 108, TipoCobranca400(t.CaracTitulo()))
      .L(109, 110, CodigoInstrucaoRemessa(tipo, TZuvoLayoutRemessa::c400))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"041")
      .Brancos(143, 147)
      .L(148, 149, CodigoDocumento400(c.ResponEmissao()))
      .L(150, 150, Aceite(t))
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, instrucao1, u"Instrução 1");
  // The bank's numeric field, left blank when there is no second instruction.
  if (instrucao2.empty())
    r.Brancos(159, 160);
  else
    r.NCodigo(159, 160, instrucao2, u"Instrução 2");
  r.Direita(161, 161, codigoMora);
  if (cobraJuros)
    r.N(162, 173, valorJuros, u"Juros de mora");
  else
    r.Brancos(162, 173);
  // The bank requires the discount's date; a discount given without one lasts to the due date.
  if (t.DataDesconto() != 0)
    r.Data(174, 179, t.DataDesconto(), u"ddmmyy");
  else if (t.ValorDesconto() > Currency())
    r.Data(174, 179, t.Vencimento(), u"ddmmyy");
  else
    r.Brancos(174, 179);
  if (t.ValorDesconto() > Currency())
    r.N(180, 192, desconto.digitos, u"Desconto");
  else
    r.Brancos(180, 192);
  if (t.ValorIOF() > Currency())
    r.Valor(193, 205, t.ValorIOF(), u"IOF");
  else
    r.Brancos(193, 205);
  if (t.ValorAbatimento() > Currency())
    r.Valor(206, 218, t.ValorAbatimento(), u"Abatimento");
  else
    r.Brancos(206, 218);
  r.L(219, 220, PessoaSacado400(s.Pessoa()))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 269, s.NomeSacado())
      .Brancos(270, 274)
      .A(275, 314, EnderecoSacado(s))
      .Brancos(315, 321);
  if (t.PercentualMulta() > 0)
    r.N(322, 324, percentualMulta, u"Percentual de multa");
  else
    r.Brancos(322, 324);
  // "Após NN dias do vencimento ... Se for igual a 00, considera-se 'Após o vencimento'": a fine
  // from the day after the due date waits 00 days, one from a later day the days before it.
  if (multa)
    r.N(325, 326,
        std::max<int64_t>(
            static_cast<int64_t>(DataMultaRemessa(t)) - static_cast<int64_t>(DateOf(t.Vencimento())) - 1, 0),
        u"Dias para multa");
  else
    r.L(325, 326, u"00");
  r.L(327, 334, CEP400(s)).A(335, 349, s.Cidade()).A(350, 351, s.UF()).Brancos(352, 369);
  if (protesto)
    r.N(370, 371, diasProtesto, u"Dias para protesto");
  else if (baixa)
    r.N(370, 371, Dias(t.DataBaixa(), t.Vencimento()), u"Dias para baixa");
  else
    r.Brancos(370, 371);
  r.Brancos(372, 394).N(395, 400, aRemessa.Count() + 1);

  aRemessa.Add(UpperCase(r.Texto()));
  fpVlrRegsCobranca += t.ValorDocumento();
}

void TZuvoBanrisul::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9")
      .Brancos(2, 27)
      .Valor(28, 40, fpVlrRegsCobranca, u"Total dos títulos")
      .Brancos(41, 394)
      .N(395, 400, ARemessa.Count() + 1);
  ARemessa.Add(r.Texto());
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBanrisul::GerarRegistroHeader240(int NumeroRemessa) {
  // A file starts here: nothing counted by a remittance that stopped half-way reaches it.
  fpQtdRegsLote = 0;
  fpVlrRegsCobranca = Currency();
  FiQtdSegmentoR = 0;

  const TZuvoCedente& c = Cedente();
  const bool segunda = SegundaForma();
  const TDateTime agora = Now();
  const std::u16string inscricao = TipoInscricaoCedente(c);
  const std::u16string agencia = Agencia4(c);
  const std::u16string& agenciaDigito = DigitoUnico(c.AgenciaDigito(), u"Dígito da agência");
  const std::u16string& contaDigito = DigitoUnico(c.ContaDigito(), u"Dígito da conta");

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      // A numeric field of which the bank reads "as 13 primeiras posições".
      .NCodigo(33, 45, c.Convenio(), u"Convênio")
      .Zeros(46, 52)
      .L(53, 53, u"0")
      .N(54, 57, agencia)
      .Direita(58, 58, agenciaDigito)
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .A(71, 71, contaDigito)
      .Brancos(72, 72)
      .A(73, 102, c.NomeCedente())
      .A(103, 132, UpperCase(fpNome))
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do arquivo")
      .L(167, 171, u"00000")
      .Brancos(172, 225)
      // The VANs' control, numeric, which the bank does not read.
      .Zeros(226, 228)
      .Brancos(229, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .L(12, 13, segunda ? u"  " : u"00")
      .N(14, 16, fpLayoutVersaoLote, u"Versão do lote")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(34, 46, c.Convenio(), u"Convênio")
      .Zeros(47, 53)
      .N(54, 58, agencia)
      .Direita(59, 59, agenciaDigito)
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .A(72, 72, contaDigito)
      .Brancos(73, 73);
  if (segunda)
    lote.A(74, 103, c.NomeCedente());
  else
    lote.Direita(74, 103, c.NomeCedente());
  lote.Brancos(104, 183).N(184, 191, NumeroRemessa, u"Número da remessa").Data(192, 199, agora, u"ddmmyyyy");
  if (segunda)
    lote.Brancos(200, 207);
  else
    lote.Zeros(200, 207);
  lote.Brancos(208, 240);

  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBanrisul::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const bool segunda = SegundaForma();

  // The return-after-due-date code is checked before anything is written for the title. Without
  // one, a return date after the due date asks for code 1; the record carries it, the title is left
  // as the host gave it.
  std::u16string instrucao2 = Trim(t.Instrucao2());
  if (!instrucao2.empty()) {
    if (instrucao2 != u"0" && instrucao2 != u"1" && instrucao2 != u"2")
      throw Exception(ZuvoStr(u"Código de Baixa/Devolução informado incorretamente!"));
  } else if (t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento()) {
    instrucao2 = u"1";
  }

  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);
  const Cobranca240 cobranca = TipoCobranca240(t.CaracTitulo());
  const std::u16string agencia = Agencia4(c);
  const std::u16string nossoNumero = NossoNumero8(t);
  // A write-off or a withdrawal of the protest asks for none, whatever the registration asked.
  const int diasProtesto = DiasProtestoRemessa(t);
  // C026: "1 – Protestar dias corridos, 2 – Reservado", at least 3 days.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto,
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis && diasProtesto >= 3, fpNome,
                   u"protesto de 3 ou mais dias corridos");
  // Interest a day or a monthly rate (codes 1 and 2), another kind as the one it comes to exactly.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  // Codes 1, 2, 3 and 5, the codes 4 and 6 (business days) being reserved; "para percentual será
  // considerada uma casa decimal", so a percentage with more goes as the amount it comes to.
  using enum TZuvoTipoDesconto;
  const TZuvoTipoDesconto tipoDesconto = TipoDescontoDoTitulo(t, 1);
  const bool percentual = DescontoPercentual(tipoDesconto);
  const DescontoRegistro descontoRegistro =
      percentual && t.ValorDesconto().Raw() % 1000 == 0
          ? DescontoRemessa(t, 1, {tdPercentualAteDataInformada, tdPercentualSobreValorNominalDiaCorrido}, 1, fpNome)
          : DescontoRemessa(t, 1, {tdValorFixoAteDataInformada, tdValorAntecipacaoDiaCorrido}, 2, fpNome);
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  RecusaAvalista(t);
  // A fixed fine goes as the amount the title holds, in cents; a percentage as the rate, which the
  // bank reads with one decimal.
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, t.MultaValorFixo() ? 2 : 1, fpNome);

  // Every segment opens the same way; the counter numbers them across the whole batch.
  auto segmento = [&](const char16_t* letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++fpQtdRegsLote, u"Sequência do lote")
        .L(14, 14, letra)
        .Brancos(15, 15)
        .L(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u"P");
  p.N(18, 22, agencia)
      .Direita(23, 23, DigitoUnico(c.AgenciaDigito(), u"Dígito da agência"))
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .Direita(36, 36, DigitoUnico(c.ContaDigito(), u"Dígito da conta"))
      .Brancos(37, 37)
      // "Serão consideradas as 10 primeiras posições" of a numeric field.
      .N(38, 47, nossoNumero + CalculaDigitosChaveASBACE(nossoNumero))
      .Zeros(48, 57)
      .L(58, 58, cobranca.tipo)
      .L(59, 59, u"1")
      .L(60, 60, segunda ? u"1" : u"0")
      .L(61, 61, c.ResponEmissao() == TZuvoResponEmissao::tbCliEmite ? u"2" : u"1")
      .L(62, 62,
         !segunda ? u"0" : c.IdentDistribuicao() == TZuvoIdentDistribuicao::tbClienteDistribui ? u"2" : u"1")
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 105, u"00000")
      .L(106, 106, u"0")
      .L(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, Aceite(t))
      .Data(110, 117, t.DataProcessamento(), u"ddmmyyyy");
  // Interest runs from the day after the due date when given without a date or dated on or before
  // it, the date written: zeros would leave the bank to assume the due date (28.3P), which would
  // charge a payment on time.
  if (t.ValorMoraJuros() > Currency())
    p.L(118, 118, juros.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1")
        .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
        .N(127, 141, juros.digitos, u"Juros de mora");
  else
    p.Zeros(118, 141);
  // Each kind with its code; a kind up to a date carries its date, the due date when none is given.
  p.L(142, 142, CodigoDescontoFebraban(descontoRegistro))
      .Data(143, 150, DataDescontoFebraban(descontoRegistro), u"ddmmyyyy")
      .N(151, 165, descontoRegistro.digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .Codigo(196, 220, TrimRight(t.SeuNumero().empty() ? t.NumeroDocumento() : t.SeuNumero()), kNumeroDocumento);
  if (segunda && t.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNaoProtestar)
    p.L(221, 223, u"300");
  else if (diasProtesto > 0)
    p.L(221, 221, u"1").N(222, 223, diasProtesto, u"Dias para protesto");
  else
    p.L(221, 223, u"300");
  p.A(224, 224, instrucao2);
  if (t.DataBaixa() > 0)
    p.N(225, 227, Dias(t.DataBaixa(), t.Vencimento()), u"Dias para baixa");
  else
    p.Brancos(225, 227);
  p.L(228, 229, u"09");
  if (segunda)
    p.N(230, 239, cobranca.carteira).L(240, 240, u"1");
  else
    p.Zeros(230, 239).Brancos(240, 240);

  TRegistro q = segmento(u"Q");
  q.L(18, 18, PessoaSacado240(s.Pessoa()))
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, EnderecoSacado(s))
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .Zeros(154, 169)
      .Brancos(170, 209)
      .L(210, 212, u"000")
      .Brancos(213, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto();
  const bool multa = t.PercentualMulta() > 0;
  if (multa) {
    TRegistro r = segmento(u"R");
    r.L(18, 18, u"0")
        .Zeros(19, 26)
        .Zeros(27, 41)
        .L(42, 42, u"0")
        .Zeros(43, 50)
        .Zeros(51, 65)
        // "1 – Valor fixo, 2 – Percentual ao mês, 3 – Percentual": the title's fine is charged once.
        .L(66, 66, t.MultaValorFixo() ? u"1" : u"3")
        // "Data da Multa", the first day of the fine: the due date would fine a payment on time.
        .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
        .N(75, 89, valorMulta, u"Multa")
        .Brancos(90, 99)
        .Brancos(100, 139)
        .Brancos(140, 179);
    if (segunda)
      r.Brancos(180, 199)
          .Zeros(200, 207)
          .L(208, 210, u"000")
          .L(211, 215, u"00000")
          .Brancos(216, 216)
          .Zeros(217, 228)
          .Brancos(229, 229)
          .Brancos(230, 230)
          .L(231, 231, u"0")
          .Brancos(232, 240);
    else
      r.L(180, 182, u"000").L(183, 186, u"0000").Zeros(187, 199).Zeros(200, 207).Brancos(208, 240);
    texto += u"\r\n" + r.Texto();
  }

  // Counted only once every segment of the title is written.
  if (multa) ++FiQtdSegmentoR;
  fpVlrRegsCobranca += t.ValorDocumento();
  return texto;
}

std::u16string TZuvoBanrisul::GerarRegistroTrailler240(TStringList& ARemessa) {
  // The driver's list holds the headers' entry and one entry per title.
  const int entradas = ARemessa.Count();
  const int64_t registrosLote = int64_t{2} * entradas + FiQtdSegmentoR;

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, registrosLote, u"Registros do lote")
      .N(24, 29, entradas - 1, u"Títulos do lote")
      .Valor(30, 46, fpVlrRegsCobranca, u"Total do lote");
  if (fpLayoutVersaoLote > 59)
    lote.Zeros(47, 115).Brancos(116, 240);
  else
    lote.Zeros(47, 123).Brancos(124, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, registrosLote + 2, u"Registros do arquivo")
      .L(30, 35, u"000000")
      .Brancos(36, 240);

  FiQtdSegmentoR = 0;
  fpQtdRegsLote = 0;
  fpVlrRegsCobranca = Currency();
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- Return reading -----------------------------------------------------------------------------

std::u16string TZuvoBanrisul::NaoEhRetornoDoBanco() const {
  return ZuvoStr(u"\"" + ZuvoBoleto().NomeArqRetorno() + u"\" não é um arquivo de retorno do(a) " +
                 UpperCase(fpNome));
}

void TZuvoBanrisul::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (InteiroEstrito(LerCampo(cabecalho, 1, 3)) != fpNumero) throw Exception(NaoEhRetornoDoBanco());

  const std::u16string nome = Trim(LerCampo(cabecalho, 73, 102));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 158, 163, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 144, 151, u"ddmmyyyy", 0));
  const bool pessoaFisica = LerCampo(cabecalho, 18, 18) == u"1";

  const std::u16string lote = ARetorno.Count() > 1 ? ARetorno[1] : std::u16string();
  const std::u16string convenio = Trim(LerCampo(lote, 34, 46));
  const std::u16string agencia = Trim(LerCampo(lote, 54, 58));
  const std::u16string agenciaDigito = Trim(LerCampo(lote, 59, 59));
  const std::u16string conta = Trim(LerCampo(lote, 60, 71));
  const std::u16string contaDigito = Trim(LerCampo(lote, 72, 72));
  boleto.SetDataCreditoLanc(LerData(lote, 200, 207, u"ddmmyyyy"));
  // A CPF fills only the rightmost 11 digits of the field.
  std::u16string documento = DocumentoLimpo(LerCampo(lote, 20, 33));
  if (pessoaFisica && documento.size() > 11) documento.erase(0, documento.size() - 11);

  // Whatever else fails from here on is told in one message.
  bool falhou = false;
  try {
    ValidarDadosRetorno(agencia, conta, documento, false);

    // Changed on a copy and replaced whole, so a document that fails its check leaves the
    // beneficiary as it was; the person kind first, since it tells how the document is checked.
    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(pessoaFisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    cedente.SetNomeCedente(nome);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetConvenio(convenio);
    cedente.SetAgencia(agencia);
    cedente.SetAgenciaDigito(agenciaDigito);
    cedente.SetConta(conta);
    cedente.SetContaDigito(contaDigito);
    // Put in place only for a host that asked for the file's beneficiary; the checks above
    // hold either way.
    if (boleto.LeCedenteRetorno()) Cedente() = cedente;

    boleto.ListadeBoletos().Clear();
    // Every segment T to the end of the file, whether or not the trailers follow; the line after
    // it completes the title when it is its segment U.
    for (int i = 2; i < ARetorno.Count(); ++i) {
      const std::u16string& linha = ARetorno[i];
      if (LerCampo(linha, 14, 14) != u"T") continue;
      std::u16string seguinte = i + 1 < ARetorno.Count() ? ARetorno[i + 1] : std::u16string();
      const std::u16string* u = LerCampo(seguinte, 14, 14) == u"U" ? &seguinte : nullptr;
      TZuvoTitulo& titulo = boleto.CriarTituloNaLista();
      try {
        LerTitulo240(titulo, linha, u);
      } catch (const ECampoRetorno&) {
        throw;
      } catch (const std::exception&) {
        // The title keeps what was read; the others are still read.
        falhou = true;
      }
    }
  } catch (const ECampoRetorno&) {
    // A damaged column is told where it stands, as in every layout.
    throw;
  } catch (const std::exception&) {
    falhou = true;
  }
  if (falhou)
    throw Exception(ZuvoStr(u"Não foi possível realizar a leitura do arquivo de retorno \"" +
                            boleto.NomeArqRetorno() + u"\" do(a) " + UpperCase(fpNome)));
}

void TZuvoBanrisul::LerTitulo240(TZuvoTitulo& Titulo, const std::u16string& SegmentoT,
                                 const std::u16string* SegmentoU) {
  TZuvoTitulo& t = Titulo;
  const std::u16string& linha = SegmentoT;
  TZuvoSacado& s = t.Sacado();

  const std::u16string pessoa = LerCampo(linha, 133, 133);
  if (pessoa == u"1") {
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetCNPJCPF(LerCampo(linha, 138, 148));
  } else if (pessoa == u"2") {
    s.SetPessoa(TZuvoPessoa::pJuridica);
    s.SetCNPJCPF(LerCampo(linha, 135, 148));
  } else {
    s.SetPessoa(TZuvoPessoa::pOutras);
    s.SetCNPJCPF(LerCampo(linha, 134, 148));
  }
  s.SetNomeSacado(Trim(LerCampo(linha, 149, 188)));

  t.SetNumeroDocumento(Trim(LerCampo(linha, 59, 73)));
  const std::u16string seuNumero = LerCampo(linha, 106, 130);
  t.SetSeuNumero(Trim(seuNumero).empty() ? t.NumeroDocumento() : seuNumero);
  t.SetCarteira(LerCampo(linha, 58, 58));
  // The nosso número without its two check digits.
  t.SetNossoNumero(Trim(LerCampo(linha, 38, 45)));
  t.SetVencimento(LerData(linha, 74, 81, u"ddmmyyyy"));
  t.SetValorDocumento(LerValor(linha, 82, 96));
  t.SetValorDespesaCobranca(LerValor(linha, 199, 213));

  const std::u16string ocorrencia = LerCampo(linha, 16, 17);
  const CodigoLetras* letras = nullptr;
  for (const CodigoLetras& l : kLetras240)
    if (ocorrencia == l.codigo) letras = &l;
  // A code of letters would read as another occurrence, never asking the table (see kLetras240).
  if (letras != nullptr) t.OcorrenciaOriginal().SetTipoRetorno(letras->tipo, ocorrencia);
  else DefineOcorrenciaRetorno(t, ocorrencia);
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  for (int ini = 214; ini <= 222; ini += 2) {
    const std::u16string motivo = LerCampo(linha, ini, ini + 1);
    if (Trim(motivo).empty()) continue;
    t.MotivoRejeicaoComando().Add(motivo);
    t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricaoTexto(tipo, Trim(motivo)));
  }

  if (SegmentoU == nullptr) return;
  const std::u16string& u = *SegmentoU;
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
  t.SetDataCredito(LerData(u, 146, 153, u"ddmmyyyy"));
}

void TZuvoBanrisul::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (InteiroEstrito(LerCampo(cabecalho, 77, 79)) != fpNumero) throw Exception(NaoEhRetornoDoBanco());

  // The nosso números of the bank's CNAB 400 returns carry their two check digits: titles read
  // from it keep 10 digits. Titles the host creates afterwards keep the bank's 8.
  struct RestauraTamanho {
    int& tamanho;
    const int anterior;
    ~RestauraTamanho() { tamanho = anterior; }
  } restaura{fpTamanhoMaximoNossoNum, fpTamanhoMaximoNossoNum};
  fpTamanhoMaximoNossoNum = 10;

  const std::u16string nome = Trim(LerCampo(cabecalho, 47, 76));
  std::u16string agencia = Trim(LerCampo(cabecalho, 27, 30));
  std::u16string conta = Trim(LerCampo(cabecalho, 31, 39));
  if (OnlyNumber(agencia + conta).size() == 12) {
    agencia = PadLeft(Trim(LerCampo(cabecalho, 27, 29)), 4, u'0');
    conta = Trim(LerCampo(cabecalho, 30, 38));
  }
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 386, 394, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));

  const bool leCedente = boleto.LeCedenteRetorno();
  if (!leCedente) {
    const TZuvoCedente& c = Cedente();
    // The code is written zero-filled to its nine columns: the same number, whatever zeros the
    // host typed in front of it.
    auto semZeros = [](const std::u16string& texto) {
      const size_t i = texto.find_first_not_of(u'0');
      return i == std::u16string::npos ? std::u16string() : texto.substr(i);
    };
    if (agencia != OnlyNumber(c.Agencia()) || semZeros(conta) != semZeros(OnlyNumber(c.CodigoCedente())))
      throw Exception(ZuvoStr(u"Agência\\Conta do arquivo inválido"));
  } else {
    // The header names only the beneficiary's agency, code and name; the nine digits after the
    // agency are the beneficiary code, not the account. What it does not carry stays as it was.
    TZuvoCedente cedente = Cedente();
    cedente.SetNomeCedente(nome);
    cedente.SetAgencia(agencia);
    cedente.SetCodigoCedente(conta);
    Cedente() = cedente;
  }

  boleto.ListadeBoletos().Clear();
  // Every detail to the end of the file, whether or not the trailer follows.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) == u"1") LerTitulo400(boleto.CriarTituloNaLista(), linha);
  }
}

void TZuvoBanrisul::LerTitulo400(TZuvoTitulo& Titulo, const std::u16string& Linha) {
  TZuvoTitulo& t = Titulo;
  const std::u16string& linha = Linha;

  // Zeros, blanks or another text leave the title without the date.
  auto data = [&linha](int ini) -> TDateTime {
    return LerInteiro(linha, ini, ini + 5) != 0 ? LerData(linha, ini, ini + 5, u"ddmmyy") : 0;
  };

  t.SetNossoNumero(LerCampo(linha, 63, 72));
  t.SetSeuNumero(LerCampo(linha, 38, 62));
  t.SetNumeroDocumento(LerCampo(linha, 117, 126));
  t.SetValorDocumento(LerValor(linha, 153, 165));
  t.SetValorAbatimento(LerValor(linha, 228, 240));
  t.SetValorDesconto(LerValor(linha, 241, 253));
  t.SetValorRecebido(LerValor(linha, 254, 266));
  t.SetValorMoraJuros(LerValor(linha, 267, 279));
  t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
  t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
  t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
  if (const TDateTime vencimento = data(147); vencimento != 0) t.SetVencimento(vencimento);
  if (const TDateTime credito = data(296); credito != 0) t.SetDataCredito(credito);
  t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));

  DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
  const int64_t ocorrencia = LerInteiro(linha, 109, 110, 0);
  if (ocorrencia != 3 && ocorrencia != 16 && ocorrencia != 18) return;
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  for (int ini = 383; ini <= 391; ini += 2) {
    const std::u16string motivo = LerCampo(linha, ini, ini + 1);
    if (Trim(motivo).empty()) continue;
    t.MotivoRejeicaoComando().Add(motivo);
    t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricaoTexto(tipo, Trim(motivo)));
  }
}

// --- Code tables --------------------------------------------------------------------------------

bool TZuvoBanrisul::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

TZuvoTipoOcorrencia TZuvoBanrisul::CodOcorrenciaToTipo(int CodOcorrencia) {
  const auto tabela = Layout240() ? std::span<const CodigoTipo>(kRetorno240) : kRetorno400;
  const CodigoTipo* achado = PorCodigo(tabela, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBanrisul::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const bool c240 = Layout240();
  if (const CodigoTipo* achado = PorTipo(c240 ? std::span<const CodigoTipo>(kRetorno240) : kRetorno400, TipoOcorrencia))
    return CodigoImpresso(achado->codigo);
  if (c240)
    for (const CodigoLetras& l : kLetras240)
      if (l.tipo == TipoOcorrencia) return l.codigo;
  return u"02";
}

std::u16string TZuvoBanrisul::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  if (Layout240()) {
    if (const CodigoTipo* achado = PorTipo(kRetorno240, TipoOcorrencia)) return DescricaoDoCodigo(achado->codigo);
    for (const CodigoLetras& l : kLetras240)
      if (l.tipo == TipoOcorrencia) return ZuvoStr(l.texto);
    return DescricaoDoCodigo(2);
  }
  const CodigoTipo* achado = PorTipo(kRetorno400, TipoOcorrencia);
  const char16_t* texto = Texto(kDescricao400, achado ? achado->codigo : 2);
  return ZuvoStr(texto ? texto : u"Outras ocorrências");
}

std::u16string TZuvoBanrisul::DescricaoDoCodigo(int codigo) {
  const char16_t* texto = Texto(Layout240() ? std::span<const CodigoTexto>(kDescricao240) : kDescricao400, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

std::u16string TZuvoBanrisul::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                               const std::u16string& CodMotivo) {
  if (const char16_t* texto = Texto(kMotivosSigla, TipoOcorrencia, CodMotivo)) return ZuvoStr(texto);
  const int codigo = StrToIntDef(CodMotivo, 0);
  const bool c240 = Layout240();
  std::span<const CodigoTexto> motivos;
  switch (TipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroRecusado:
      motivos = c240 ? std::span<const CodigoTexto>(kMotivosRejeicao240) : kMotivosRejeicao400;
      break;
    // The CNAB 400 detail gives 16 and 18 the motives of 03.
    case toRetornoDadosAlterados:
    case toRetornoAlteracaoInstrucao:
      if (!c240) motivos = kMotivosRejeicao400;
      break;
    case toRetornoBaixado:
      motivos = kMotivosBaixa;
      break;
    case toRetornoDebitoTarifas:
      motivos = kMotivosTarifa;
      break;
    // 06, 17 and AB.
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoEmTransito:
      motivos = kMotivosLiquidacao;
      break;
    // 11 and AC.
    case toRetornoTituloEmSer:
    case toRetornoEncaminhadoACartorio:
      motivos = kMotivosEmSer;
      break;
    default:
      break;
  }
  if (const char16_t* texto = Texto(motivos, codigo)) return ZuvoStr(texto);
  return ZuvoStr(CodigoImpresso(codigo) + u" - Outros Motivos");
}

// --- Required beneficiary data ------------------------------------------------------------------

void TZuvoBanrisul::EhObrigatorioAgenciaDV() {}

}  // namespace tavro
