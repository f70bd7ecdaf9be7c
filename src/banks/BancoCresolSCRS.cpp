/*
 * Writes the CNAB 400 remittance and reads the CNAB 400 return of a bank that goes out under
 * Bradesco's number, 237, with 133 as its correspondent. The header, the details and the trailer
 * are appended to one list, and the list's count gives the sequence number of the details and the
 * trailer, so they must be made in that order. A title's charges are checked and converted before
 * its record is built, so a refused title adds no line. The return reader and the rule for the
 * nosso número take the bank as a parameter and sit in their own namespace, so that another bank
 * can use them with its own sizes and company code. Occurrence codes are looked up in the tables
 * of the Bradesco family, while the texts of the motives come from the tables here.
 */
#include "banks/BancoCresolSCRS.h"

#include <algorithm>
#include <optional>

#include "banks/BancoBradesco.h"
#include "banks/BancoBradescoSICOOB.h"
#include "banks/MotivosFamiliaBradesco.h"
#include "banks/OcorrenciasFamiliaBradesco.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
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

// --- Remittance codes ---------------------------------------------------------------------------

// "109 - 110 Identificação da Ocorrência" (cresol-cnab400-remessa.txt) whole, each code also under
// the kinds of the component that name the same instruction. 31, "Alteração de outros dados", also
// takes the cancellation of the automatic protest ("preencher nas posições 157-160 com 9999"),
// which is what a title that is not to be protested asks.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaNaoProtestar, u"31"},
};

// The codes are text so that a leading zero is kept: DM goes as "02", not 2. They have gaps
// (nothing between 12 and 17, for instance), so a code can't be worked out from its place in the
// table. EspeciesDoc hands the table over whole.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"CH", u"01"}, {u"DM", u"02"}, {u"DS", u"04"}, {u"DR", u"06"},  {u"LC", u"07"},
    {u"NP", u"12"}, {u"RC", u"17"}, {u"ND", u"19"}, {u"WR", u"26"},  {u"DE", u"27"},
    {u"DAM", u"28"}, {u"DU", u"29"}, {u"EC", u"30"}, {u"OU", u"99"},
};

// --- Motives ------------------------------------------------------------------------------------

// The kinds that share the table of entry and command rejections.
constexpr TZuvoTipoOcorrencia kTiposRejeicao[] = {
    toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoOutrosDadosRejeitada, toRetornoComandoRecusado,
    toRetornoInstrucaoRejeitada,       toRetornoRegistroConfirmado,            toRetornoRegistroRecusado,
};

// A motive whose code has letters, found by comparing text and not by number. Both pointers are to
// string literals, which last as long as the program, so nothing here owns or frees them.
struct SiglaTexto {
  const char16_t* codigo;
  const char16_t* texto;
};

// These rows are tried before kRejeicao for the same kinds of occurrence. The comparison is exact,
// so "A4" is found and "a4" is not. The text already starts with its code and is returned without
// a prefix.
constexpr SiglaTexto kRejeicaoSiglas[] = {
    {u"A1", u"A1-Rejeição da alteração do número controle do participante"},
    {u"A2", u"A2-Rejeição da alteração dos dados do sacado"},
    {u"A3", u"A3-Rejeição da alteração dos dados do sacador/avalista"},
    {u"A4", u"A4-Sacado DDA"},
    {u"A5", u"A5-Registro rejeitado - título já liquidado"},
    {u"A6", u"A6-Código do convenente inválido ou encerrado"},
    {u"A7", u"A7-Título já se encontra na situação pretendida"},
    {u"A8", u"A8-Valor do abatimento inválido para cancelamento"},
    {u"A9", u"A9-Não autoriza pagamento parcial"},
    {u"B1", u"B1-Autoriza recebimento parcial"},
};

// The rows run from 0 to 99 without a gap, so a numeric motive of one or two digits under a kind
// of kTiposRejeicao finds a text here, and "Outros Motivos" is left for longer, blank or unlisted
// letter codes. The key is the number, not the text: "3" and "03" both reach row 3.
constexpr CodigoTexto kRejeicao[] = {
    {0, u"00-Ocorrência aceita, entrada confirmada"},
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
    {73, u"73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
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
    {96, u"96-Número de Parcelas Inválido"},
    {97, u"97-Valor Mínimo/Máximo para Pagamento Parcial Inválido"},
    {98, u"98-Quantidade de Pagamentos Parciais Inválida"},
    {99, u"99-Rejeição da alteração do número do título dado pelo cedente"},
};

// Payments and write-offs by file.
constexpr CodigoTexto kLiquidacao[] = {
    {0, u"00-Ocorrência aceita, liquidação normal"},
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
    {34, u"34-Liqudado Office Banking"},
    {35, u"35-Liquidado Correspondente em Dinheiro"},
    {36, u"36-Liquidado Correspondente em Cheque"},
    {37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
};

// Used only for toRetornoDebitoTarifas. There is no row 0, so a motive "00" of that kind falls
// through to the generic text, "00 - Outros Motivos".
constexpr CodigoTexto kTarifas[] = {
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

// The smaller groups, by kind and number.
constexpr MotivoTipo kMotivos[] = {
    {toRetornoAbatimentoCancelado, 0, u"00-Ocorrência aceita, abatimento cancelado"},
    {toRetornoAbatimentoConcedido, 0, u"00-Ocorrência aceita, abatimento concedido"},
    {toRetornoBaixadoInstAgencia, 0, u"00-Baixado conforme instrucoes na agencia"},
    {toRetornoBaixadoInstAgencia, 14, u"14-Titulo protestado"},
    {toRetornoBaixadoInstAgencia, 15, u"15-Titulo excluido"},
    {toRetornoBaixadoInstAgencia, 16, u"16-Titulo baixado pelo banco por decurso de prazo"},
    {toRetornoBaixadoInstAgencia, 20, u"20-Titulo baixado e transferido para desconto"},
    {toRetornoBaixaRejeitada, 0, u"00-Ocorrência aceita, baixa rejeitada"},
    {toRetornoBaixaRejeitada, 4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 7, u"07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 8, u"08-Nosso numero invalido"},
    {toRetornoBaixaRejeitada, 10, u"10-Carteira invalida"},
    {toRetornoBaixaRejeitada, 15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {toRetornoBaixaRejeitada, 40, u"40-Titulo com ordem de protesto emitido"},
    {toRetornoBaixaRejeitada, 42, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {toRetornoBaixaRejeitada, 60, u"60-Movimento para titulo nao cadastrado"},
    // The bank's table gives code 77 the text of 70.
    {toRetornoBaixaRejeitada, 77, u"70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 85, u"85-Titulo com pagamento vinculado"},
    {toRetornoDesagendamentoDebitoAutomatico, 81, u"81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, u"82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, 83, u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, 84, u"84-Cancelado pelo sacado e baixado, conforme negociação"},
    {toRetornoEntradaRejeitaCEPIrregular, 48, u"48-CEP irregular"},
    {toRetornoLiquidadoEmCartorio, 0, u"00-Ocorrência aceita, liquidação em cartório"},
    {toRetornoOcorrenciasDoSacado, 78, u"78-Sacado alega que faturamento e indevido"},
    {toRetornoOcorrenciasDoSacado, 116, u"116-Sacado aceita/reconhece o faturamento"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, 0, u"00-Ocorrência aceita, sustação de protesto"},
    {toRetornoVencimentoAlterado, 0, u"00-Ocorrência aceita, vencimento alterado"},
};

// The groups whose codes are letters, compared exactly.
constexpr MotivoSigla kMotivosSiglas[] = {
    {toRetornoEntradaEmCartorio, u"G2", u"G2-Título aceito: sem a assinatura do sacado"},
    {toRetornoEntradaEmCartorio, u"G3", u"G3-Título aceito: rasurado ou rasgado"},
    {toRetornoEntradaEmCartorio, u"G4", u"G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {toRetornoEntradaEmCartorio, u"G6", u"G6-Título aceito: sem endosso ou cedente irregular"},
    {toRetornoEntradaEmCartorio, u"G7", u"G7-Título aceito: valor por extenso diferente do valor numérico"},
    {toRetornoOcorrenciasDoSacado, u"M2", u"M2-Não reconhecimento da dívida pelo sacado"},
    {toRetornoRecebimentoInstrucaoProtestar, u"A", u"A-Aceito"},
    {toRetornoRecebimentoInstrucaoProtestar, u"D", u"D-Desprezado"},
    {toRetornoEntradaNegativacaoRejeitada, u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."},
    {toRetornoExclusaoNegativacaoRejeitada, u"S1", u"S1 – Rejeitado pela empresa de negativação parceira."},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N1", u"N1-Decurso de Prazo"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N2", u"N2-Determinação Judicial"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N3", u"N3-Solicitação de Empresa Conveniada"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N4", u"N4-Devolução de Comunicado pelos Correios"},
    {toRetornoExcusaoNegativacaoOutrosMotivos, u"N5", u"N5-Diversos"},
    {toRetornoOcorrenciaInfOutrosMotivos, u"N4", u"N4-Devolução de Comunicado pelos Correios"},
    {toRetornoOcorrenciaInfOutrosMotivos, u"N5", u"N5-Diversos"},
};

// Every kind with a group of motives; an unknown code of these reads "Outros Motivos".
constexpr TZuvoTipoOcorrencia kTiposComGrupo[] = {
    toRetornoAbatimentoCancelado,
    toRetornoAbatimentoConcedido,
    toRetornoAlteracaoDadosRejeitados,
    toRetornoAlteracaoOutrosDadosRejeitada,
    toRetornoComandoRecusado,
    toRetornoInstrucaoRejeitada,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoBaixadoInstAgencia,
    toRetornoBaixadoViaArquivo,
    toRetornoLiquidado,
    toRetornoLiquidadoAposBaixaOuNaoRegistro,
    toRetornoBaixaRejeitada,
    toRetornoDebitoTarifas,
    toRetornoDesagendamentoDebitoAutomatico,
    toRetornoEntradaEmCartorio,
    toRetornoEntradaRejeitaCEPIrregular,
    toRetornoLiquidadoEmCartorio,
    toRetornoOcorrenciasDoSacado,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoVencimentoAlterado,
    toRetornoExcusaoNegativacaoOutrosMotivos,
    toRetornoOcorrenciaInfOutrosMotivos,
};

// The array is taken by reference so that its size is deduced from the table itself: a row added
// to a list is searched with no count to update. The search is linear, which is enough for lists
// this short.
template <class T, size_t N>
bool Contem(const T (&lista)[N], const T& valor) {
  return std::find(std::begin(lista), std::end(lista), valor) != std::end(lista);
}

// Asks the boleto for its layout at the moment of each call and keeps nothing. The same occurrence
// code can therefore give another kind once the layout is switched, so the layout must be set
// before codes are translated.
bool C240(TZuvoBancoClass& banco) { return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

}  // namespace

// --- Shared with Uniprime Norte do Paraná -------------------------------------------------------

namespace cresol {

// Settles the nosso número and its digit as the remittance carries them, through the two output
// parameters; the title itself isn't changed. When the bank issues the boleto and the title has no
// number, or only zeros, the pair is eleven zeros and "0". Otherwise it is the title's own number
// with its calculated digit.
void NossoNumeroRemessa(TZuvoBancoClass& Banco, TZuvoTitulo& Titulo, std::u16string& NossoNumero,
                        std::u16string& Digito) {
  // Padded for the test below and for the bank-issued case only. An empty number, "0" and
  // "00000000000" all become eleven zeros here, so the three count alike as no number.
  const std::u16string zeros = PadLeft(OnlyNumber(Titulo.NossoNumero()), 11, u'0');
  if (Banco.Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite &&
      zeros == std::u16string(11, u'0')) {
    NossoNumero = zeros;
    Digito = u"0";
    return;
  }
  // The title's number goes on as it is held, without the padding above. If the beneficiary issues
  // the boleto and the number is empty, the digit is "0" and the calculation isn't run, since
  // there is nothing to work it out from.
  NossoNumero = Titulo.NossoNumero();
  Digito = NossoNumero.empty() ? u"0" : Banco.CalcularDigitoVerificador(Titulo);
}

// Checks the file against the bank and its beneficiary before a detail is read. The order is the
// bank number, the header's fields, the agency and account of the first detail, then the company
// code; a mismatch of the bank number or the company code throws. CodigoEmpresa must come ready in
// the form the header has it, because it is compared as text. ARetorno needs its header line at
// least: index 0 is read before the count is looked at.
void LerRetorno400(TZuvoBancoClass& Banco, const TLinhasRetorno& ARetorno, const std::u16string& CodigoEmpresa,
                   bool GuardaCodigoEmpresa) {
  TZuvoBoleto& boleto = Banco.ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  // The default of -1 can't equal a bank's number, so a header with no readable number in 77-79 is
  // refused just like one from another bank. The number is the bank object's own, which lets a
  // bank with a number other than 237 use this reader.
  if (LerInteiro(cabecalho, 77, 79, -1) != Banco.Numero())
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + Banco.Nome()));

  const std::u16string codigoEmpresa = Trim(LerCampo(cabecalho, 27, 46));
  const std::u16string nome = Trim(LerCampo(cabecalho, 47, 76));
  // The file's number and dates are put on the boleto before the agency, the account and the
  // company code are checked. When one of those checks throws, the boleto already holds these
  // header values.
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 109, 113, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));
  boleto.SetDataCreditoLanc(LerData(cabecalho, 380, 385, u"ddmmyy"));

  // A header alone reports nothing: no title, and no beneficiary data to check.
  if (ARetorno.Count() < 2) {
    // Cleared so that titles of an earlier reading, or ones the host had loaded, aren't taken for
    // the result of this file.
    boleto.ListadeBoletos().Clear();
    return;
  }
  // The agency ends where the account starts, whatever its size.
  const std::u16string& primeiro = ARetorno[1];
  // The account starts at 30 and the agency is counted back from there. With an agency of 5 it is
  // read from 30 - 5 = 25 to 29, and with an account of 7 the account takes 30 to 36, just before
  // its digit at 37. These are the same columns the remittance detail writes.
  const int tamanhoAgencia = Banco.TamanhoAgencia();
  const std::u16string agencia = Trim(LerCampoTamanho(primeiro, 30 - tamanhoAgencia, tamanhoAgencia));
  const std::u16string conta = Trim(LerCampoTamanho(primeiro, 30, Banco.TamanhoConta()));
  const std::u16string digitoConta = LerCampo(primeiro, 37, 37);
  // A kind of inscription that is no CPF or CNPJ names no document of the beneficiary's.
  const std::optional<TZuvoPessoa> pessoa = TZuvoBancoClass::PessoaDaInscricaoRetorno(LerCampo(primeiro, 2, 3));
  // The document field ends at 17 for both kinds. A CNPJ fills all 14 positions, 4-17; a CPF has
  // 11 digits against the right edge, 7-17, so the three positions before it are left out. An
  // unknown kind gives an empty document.
  const std::u16string documento =
      !pessoa ? std::u16string() : *pessoa == TZuvoPessoa::pFisica ? LerCampo(primeiro, 7, 17) : LerCampo(primeiro, 4, 17);

  // Runs whether or not the host wants the beneficiary taken from the file, and before the company
  // code is compared, so a wrong agency or account is met first.
  Banco.ValidarDadosRetorno(agencia, conta);
  const bool leCedente = boleto.LeCedenteRetorno();
  // Compared only when the beneficiary is the host's own. When the host asks for the file's
  // beneficiary, the configured code may belong to someone else or be blank, and a comparison
  // would refuse the very file the data should come from.
  if (!leCedente && codigoEmpresa != CodigoEmpresa)
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido"));

  // Changed on a copy and replaced whole; a document the beneficiary refuses is left as it was.
  TZuvoCedente cedente = Banco.Cedente();
  // With an inscription kind that isn't recognised, the copy keeps the kind the beneficiary
  // already had.
  if (pessoa) cedente.SetTipoInscricao(*pessoa);
  if (leCedente) {
    Banco.DefineCNPJCPFCedenteRetorno(cedente, documento);
    // A bank that passes false leaves the beneficiary's code as it was, even while the name, the
    // agency and the account are taken from the file.
    if (GuardaCodigoEmpresa) cedente.SetCodigoCedente(codigoEmpresa);
    cedente.SetNomeCedente(nome);
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
    cedente.SetContaDigito(digitoConta);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Banco.Cedente() = cedente;

  // The shared Bradesco reader goes through the details, and the callback supplies the two fields
  // whose columns this layout fixes: the nosso número at 71-81 and the wallet at 22-24. They match
  // the columns GerarRegistroTransacao400 writes, so a change to one side needs the same change to
  // the other. The wallet is read with its three characters, though fpTamanhoCarteira is 2.
  bradesco400::LerDetalhes(Banco, ARetorno, [](TZuvoTitulo& t, const std::u16string& linha) {
    t.SetNossoNumero(LerCampo(linha, 71, 81));
    t.SetCarteira(LerCampo(linha, 22, 24));
  });
}

}  // namespace cresol

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoCresolSCRS::EspeciesDoc(TZuvoLayoutRemessa) const {
  // The layout asked for is ignored and the same table is given for any of them. A derived bank
  // with a second layout has to override this to have other codes for it.
  return kEspecies;
}

// These values steer the rest of the class. fpNumero is written at 77-79 of the header and
// demanded at the same place of a return; fpNome fills 80-94 and names the bank in refusals; the
// agency and account sizes locate both fields in the return's first detail. A derived bank that
// sets its own number or name changes all these places at once.
TZuvoBancoCresolSCRS::TZuvoBancoCresolSCRS(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = u"Bradesco";
  fpNumeroCorrespondente = 133;
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoCresolSCRS::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The digit covers the wallet followed directly by the number: wallet "09" and number
  // "00000000001" are worked out as "0900000000001". Neither part is trimmed or padded here, so a
  // wallet held as "9" gives a different string from "09".
  return bradesco::DigitoNossoNumero(*fpModulo, ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero());
}

std::u16string TZuvoBancoCresolSCRS::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // The free field is Bradesco's and is built from the beneficiary, the wallet and the nosso
  // número. The digit of the nosso número isn't passed on, so changing how that is calculated or
  // printed leaves the barcode's input as it is.
  return bradesco::CampoLivre(Cedente(), ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero(), fpNome);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoCresolSCRS::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Gives wallet, number and digit in the form "09/00000000001-D", where D is the calculated
  // digit. The digit is worked out again at each call, so it follows a change of the title's
  // wallet or number.
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoCresolSCRS::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  // The agency is passed with 4 here, against the 5 positions it takes in the records, while the
  // account is printed as the beneficiary holds it. The two halves are joined by a slash, each
  // with its own digit.
  return ComDigito(NumeroImpresso(c.Agencia(), u"Agência", 4), c.AgenciaDigito()) + u"/" +
         ComDigito(c.Conta(), c.ContaDigito());
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoCresolSCRS::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  // The header must be the first line added to an empty list: its sequence is the fixed "000001",
  // while the details and the trailer count the lines already there. The company code is required,
  // because the return is later matched against the same Convênio.
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  // The fields follow one another from 1 to 400 with no gap or overlap, blanks included. Widening
  // one means moving its neighbours.
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NObrigatorio(27, 46, c.Convenio(), u"Convênio (código da empresa)")
      // The bank's header carries the name against the right edge of its field.
      .Direita(47, 76, Copy(c.NomeCedente(), 1, 30))
      .N(77, 79, fpNumero)
      .A(80, 94, fpNome)
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 110)
      .N(111, 117, NumeroRemessa, u"Número da remessa")
      .Brancos(118, 394)
      .L(395, 400, u"000001");
  // Upper case is applied to the finished line, so the name and the other texts need no conversion
  // of their own. The record is moved from here and mustn't be used afterwards.
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoCresolSCRS::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  // Checks come first and the line is added last, so a title refused along the way leaves the
  // list, and with it the sequence of the next title, unchanged. The record has a single discount
  // field, hence the 1.
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  // The record has no protest field: a protest the host asked for would never reach the bank. An
  // instruction that writes the title off or withdraws its protest asks none, whatever the title
  // carried.
  if ((t.DataProtesto() > 0 || t.DiasDeProtesto() > 0) && !InstrucaoSemProtesto(t.OcorrenciaOriginal().Tipo()))
    throw EEncargoRecusado(ZuvoStr(u"A remessa CNAB 400 do Cresol não tem campo para o protesto: o título com protesto "
                            u"não pode ser enviado nela"));
  // Nor a field for the dates interest and the fine start from, for a write-off or a guarantor
  // (the bank's layout leaves 335-394 blank).
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  // Besides the write-off and the guarantor, a negativação and a third instruction have no column
  // either. Refusing the title tells the host, where leaving the data out would send a title that
  // differs from what was asked.
  RecusaSemCampos(t, fpNome, {.baixa = true, .avalista = true, .negativacao = true, .instrucao3 = true});
  // The fine is sent as a rate with two decimals in the four digits of 67-70: 2% comes as 200 and
  // is written "0200". The flag at 66 is decided separately, from the title's PercentualMulta.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  // "Mora por Dia de Atraso" and the discount as an amount up to its date: another kind goes as the
  // amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  std::u16string nossoNumero, digito;
  cresol::NossoNumeroRemessa(*this, t, nossoNumero, digito);
  // A date before 1 January 2000, an unset one included, is replaced by 0, meaning no date. The
  // field has a two-digit year, so an old or empty date would otherwise be written as if it were a
  // real one.
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  const std::u16string codigoEspecie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);
  // Counted before the line is added: with only the header in the list the count is 1, so the
  // first detail gets 2, written as "000002" at 395-400.
  const int sequencia = aRemessa.Count() + 1;

  TRegistro r(400);
  // The columns are contiguous from 1 to 400. At 66 a "2" announces a percentage fine and "0"
  // none. At 93 a "2" says the beneficiary issues the boleto, any other choice gives "1". The code
  // at 109-110 and the "9999" at 157-160 go together for toRemessaNaoProtestar: the instruction
  // table gives it 31, the general change of data, and only the "9999" tells the bank which change
  // is meant. The number and digit at 71-82 come as a pair from NossoNumeroRemessa and must not be
  // filled separately.
  r.L(1, 1, u"1")
      .Brancos(2, 20)
      .L(21, 21, u"0")
      .NCodigo(22, 24, Trim(t.Carteira()), u"Carteira")
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência")
      .NAgenciaConta(30, 36, c.Conta(), u"Conta")
      .CodigoObrigatorio(37, 37, c.ContaDigito(), u"Dígito da conta")
      .A(38, 62, t.SeuNumero())
      .Brancos(63, 65)
      .L(66, 66, t.PercentualMulta() > 0 ? u"2" : u"0")
      .N(67, 70, multa, u"Percentual de multa")
      .NDigitos(71, 81, nossoNumero, u"Nosso Número")
      .A(82, 82, digito)
      .Brancos(83, 92)
      .L(93, 93, t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente ? u"2" : u"1")
      // 106 "Endereçamento para Aviso do Débito Automático": Branco.
      .Brancos(94, 108)
      .N(109, 110, CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Brancos(140, 147)
      .A(148, 149, codigoEspecie)
      .Brancos(150, 150)
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      // "Primeira/Segunda instrução: Branco", but for the cancellation of the automatic protest.
      .L(157, 160, t.OcorrenciaOriginal().Tipo() == toRemessaNaoProtestar ? u"9999" : u"    ")
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .A(219, 220, bradesco400::TipoPessoa(s.Pessoa(), u"99"))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, bradesco400::EnderecoSacado(s))
      .Brancos(315, 326)
      .N(327, 334, bradesco::CEPSacado(s))
      .Brancos(335, 394)
      .N(395, 400, sequencia, u"Sequência do registro");
  // The bank's file is a header, the details and a trailer ("Registro 1 (Detalhe) ... Registro 9
  // (Trailer)"), and the detail leaves its message fields blank: the title's lines are printed on
  // the boleto only.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
}

// Must come after the last detail, since its sequence is the count of lines plus one: a header and
// three details make 4 lines, and the trailer is "000005". It holds only digits and blanks, so it
// needs no upper-casing.
void TZuvoBancoCresolSCRS::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1, u"Sequência do registro");
  ARemessa.Add(std::move(r).Texto());
}

// This class writes CNAB 400 only, and asking it for a CNAB 240 title throws instead of returning
// an empty record. TZuvoBancoCresol overrides this with segments of its own.
std::u16string TZuvoBancoCresolSCRS::GerarRegistroTransacao240(TZuvoTitulo&) {
  throw Exception(ZuvoStr(u"CNAB 240 não implementado para esse Banco!"));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoCresolSCRS::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // The expected company code is brought to the 20 digits of the header's field at 27-46: a
  // Convênio of "12345" becomes fifteen zeros followed by 12345. With false, the file's company
  // code is checked but not stored as the beneficiary's code.
  cresol::LerRetorno400(*this, ARetorno, PadLeft(OnlyNumber(Cedente().Convenio()), 20, u'0'), false);
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoCresolSCRS::CodOcorrenciaToTipo(int CodOcorrencia) {
  // The numbers of the two layouts are separate sets, so the current layout picks the set. The
  // reverse lookup below uses the same choice, which keeps both directions in step as long as the
  // layout doesn't change in between.
  return ocorrenciasbradesco::Tipo(C240(*this), CodOcorrencia);
}

std::u16string TZuvoBancoCresolSCRS::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Codigo(C240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoCresolSCRS::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ocorrenciasbradesco::Descricao(C240(*this), TipoOcorrencia);
}

// Starts from the number in the file and not from a kind, so a description can be asked for
// without translating the code first.
std::u16string TZuvoBancoCresolSCRS::DescricaoDoCodigo(int codigo) {
  return ocorrenciasbradesco::DescricaoDoCodigo(C240(*this), codigo);
}

// Finds the text of a motive in up to three steps: the letter codes of the kind, then the numeric
// table its kind belongs to, then a generic text that repeats the code. The kind has to be known
// first, because one code means different things under different kinds. The result isn't left
// empty: an unknown code still reaches the host.
std::u16string TZuvoBancoCresolSCRS::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                      const std::u16string& CodMotivo) {
  const TZuvoTipoOcorrencia tipo = TipoOcorrencia;
  // Tried first because codes such as "G2" or "N4" have no numeric value. Kind and code must both
  // match: "A" is a motive of toRetornoRecebimentoInstrucaoProtestar and of no other kind in the
  // table.
  if (const char16_t* texto = Texto(kMotivosSiglas, tipo, CodMotivo)) return ZuvoStr(texto);
  int64_t numero;
  // The number is looked at only after a successful conversion, and the limits of 0 to 999 keep
  // the cast to int within range while leaving room for 116, the highest code in the tables.
  // Anything else becomes -1, which no table has as a key, so it finds no text.
  const int codigo = TryStrToInt64(CodMotivo, numero) && numero >= 0 && numero <= 999 ? static_cast<int>(numero) : -1;
  const char16_t* texto = nullptr;
  if (Contem(kTiposRejeicao, tipo)) {
    for (const SiglaTexto& s : kRejeicaoSiglas)
      if (CodMotivo == s.codigo) texto = s.texto;
    // Reached only when no letter code matched, so the numeric rows never replace a text found
    // above.
    if (!texto) texto = Texto(kRejeicao, codigo);
  } else if (tipo == toRetornoBaixadoViaArquivo || tipo == toRetornoLiquidado ||
             tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro) {
    // Payments and write-offs by file share one table: "10" under toRetornoBaixadoViaArquivo gives
    // "10-Comandada Cliente Arquivo".
    texto = Texto(kLiquidacao, codigo);
  } else if (tipo == toRetornoDebitoTarifas) {
    texto = Texto(kTarifas, codigo);
  } else {
    // The kind is part of the key here: code 15 is "15-Titulo excluido" for
    // toRetornoBaixadoInstAgencia, but a text about wallet, agency and account for
    // toRetornoBaixaRejeitada.
    texto = Texto(kMotivos, tipo, codigo);
  }
  if (texto) return ZuvoStr(texto);
  const bool outros = Contem(kTiposComGrupo, tipo);
  // The code is padded to two digits, so "7" is shown as "07". A blank motive isn't taken for code
  // 0: it fails the conversion, finds no row and, for a payment, reads "00 - Outros Motivos"
  // instead of the text of an accepted one.
  return PadLeft(CodMotivo, 2, u'0') + ZuvoStr(outros ? u" - Outros Motivos" : u" - Motivos não identificados");
}

// --- Instructions after registration -------------------------------------------------------------

TZuvoInstrucoesRemessa TZuvoBancoCresolSCRS::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes400; }

bool TZuvoBancoCresolSCRS::ProtestoSemDiasNaInstrucao(TZuvoLayoutRemessa familia) const {
  // True for CNAB 400 alone, whose detail has no column for the days of a protest.
  // TZuvoBancoCresol overrides it, since its segment P does carry them.
  return familia == TZuvoLayoutRemessa::c400;
}

}  // namespace tavro
