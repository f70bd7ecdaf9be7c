/*
 * Translates between the occurrence codes in Bradesco-shaped bank files and the program's
 * occurrence types, and gives the texts shown for them. For returns, a flag chooses between the
 * 240 and 400 layouts, whose numbers clash, and a common column holds the codes that mean the same
 * in both. One constant object joins these columns, and the small return functions hand it their
 * arguments unchanged. Remittances use separate tables: one per layout from type to code for
 * writing, and one from code to type for reading. All the tables are compile-time constants, so no
 * call changes state and no order of calls is needed.
 */
#include "banks/OcorrenciasFamiliaBradesco.h"

#include <iterator>

#include "core/tabelas.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::ocorrenciasbradesco {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

constexpr CodigoTipo kRetorno240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {15, toRetornoBaixadoFrancoPagamento},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto},
    {47, toRetornoProtestoImediatoFalencia},
    // The confirmation of the instruction, not the remittance's kind of it, which would make the
    // return an instruction to send.
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
};

// The same number can mean something else here than in the 240 column, so a row must not be copied
// across by its code. 15 is a settlement at the notary's office here but
// toRetornoBaixadoFrancoPagamento there, and 25 is toRetornoProtestoImediatoFalencia here, which
// the 240 column has under 47. No code here is also in the common column.
constexpr CodigoTipo kRetorno400[] = {
    {10, toRetornoBaixadoInstAgencia},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoTituloPagoEmCheque},
    {18, toRetornoAcertoDepositaria},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoTituloPagamentoCancelado},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {25, toRetornoProtestoImediatoFalencia},
    {27, toRetornoBaixaRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {40, toRetornoEstornoPagamento},
    {55, toRetornoTituloSustadoJudicialmente},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
    {74, toRetornoConfirmacaoPedidoExclNegativacao},
};

// Codes of both families, looked up after the family's own column.
constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao},
};

// Texts are keyed by code and not by type, because two codes may share a type: in 240 both 46 and
// the common 20 are toRetornoRecebimentoInstrucaoSustarProtesto, yet each has its own wording.
// Every code of kRetorno240 has a row here, so a new code needs a row in both tables. The
// two-digit code is part of the text itself.
constexpr CodigoTexto kDescricao240[] = {
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, u"15-Franco de Pagamento"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, u"36-Confirmação de Envio de E-mail/SMS"},
    {37, u"37-Envio de E-mail/SMS Rejeitado"},
    {38, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, u"41-Confirmação da Alteração do Número Controle do Participante"},
    {42, u"42-Confirmação da Alteração dos Dados do Pagador"},
    {43, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, u"44-Título Pago com Cheque Devolvido"},
    {45, u"45-Título Pago com Cheque Compensado"},
    {46, u"46-Instrução para Cancelar Protesto Confirmada"},
    {47, u"47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, u"49-Alteração de Contrato de Cobrança"},
    {50, u"50-Título Pago com Cheque Pendente de Liquidação"},
    {51, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, u"52-Título DDA não Reconhecido pelo Pagador"},
    {53, u"53-Título DDA recusado pela CIP"},
    {54, u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

// Holds the same codes as kRetorno400, one text for each. Texts cannot be shared with the 240
// table even where the numbers agree: 33 is the change of other data here and the change of the
// credit apportionment there, which this layout has under 68.
constexpr CodigoTexto kDescricao400[] = {
    {10, u"10-Baixado Conforme Instruções da Agência"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Titulo Pago em Cheque - Vinculado"},
    {18, u"18-Acerto de Depositária"},
    {21, u"21-Acerto do Controle do Participante"},
    {22, u"22-Titulo com Pagamento Cancelado"},
    {24, u"24-Entrada Rejeitada por CEP Irregular"},
    {25, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, u"27-Baixa Rejeitada"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção Carteira"},
    {40, u"40-Estorno de Pagamento"},
    {55, u"55-Sustado Judicial"},
    {68, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, u"69-Cancelamento dos Dados do Rateio"},
    {74, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};

// The texts of the codes in kRetornoComum, the same for both layouts: 6 gives "06-Liquidação
// Normal" in either. These codes appear in neither layout's own table, so a code finds one text at
// most. If a code comes to differ between the layouts, its row has to leave this table and
// kRetornoComum and go into both layouts' own tables.
constexpr CodigoTexto kDescricaoComum[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação Normal"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {11, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {17, u"17-Liquidação após baixa ou Título não registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, u"23-Entrada do Título em Cartório"},
    {28, u"28-Débito de tarifas/custas"},
    {29, u"29-Ocorrências do Pagador"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {35, u"35-Desagendamento do débito automático"},
    {73, u"73-Confirmação Recebimento Pedido de Negativação"},
};

// The tables are told apart by position alone: types for 240, 400 and common, then texts in the
// same order. Keep that order, since a swap of the 240 and 400 columns would give plausible but
// wrong meanings for clashing codes such as 15 or 24.
constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, kRetornoComum,
                                       kDescricao240, kDescricao400, kDescricaoComum};

// Reading needs one type per code, while the writing table kInstrucoes400 may give several types
// the same code. So 8, 18, 19 and 31 each appear once here, under one of the types written with
// them: 18 reads as toRemessaCancelarInstrucaoProtestoBaixa, which is written as "18" again. The
// numbers are those of the 400 layout; the 240 one writes that same type as "10".
constexpr CodigoTipo kCodigoRemessa[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaTransfCessaoCreditoIDProd10},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
    {68, toRemessaAcertarRateioCredito},
    {69, toRemessaCancelarRateioCredito},
};

// "109 a 110 - Identificações de Ocorrência". 08 "Alteração de seu número", 18 and 19 "Sustar
// protesto e baixar Título" / "e manter em carteira", 31 "Alteração de outros dados" by the
// manual's words, each also under the kind earlier versions wrote it as; 31 with 9999 in 157-160
// is the manual's "Cancelamento da Instrução Automática de Protesto/Negativação", the title's
// protest not made. 21 "Alteração de valor com emissão de Boleto (quando a emissão é pelo Banco)"
// under the change of the nominal value, which its record carries as 20 does. The last two rows
// only Bradesco's writer takes.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaProtestoFinsFalimentares, u"03"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoBaixarTitulo, u"18"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaSustarProtestoManterCarteira, u"19"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaAlterarValorTitulo, u"20"},
    {toRemessaTransfCessaoCreditoIDProd10, u"22"},
    {toRemessaTransferenciaCarteira, u"23"},
    {toRemessaDevTransferenciaCarteira, u"24"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaPedidoNegativacao, u"45"},
    {toRemessaExcluirNegativacaoBaixar, u"46"},
    {toRemessaExcluirNegativacaoManterEmCarteira, u"47"},
    {toRemessaAcertarRateioCredito, u"68"},
    {toRemessaCancelarRateioCredito, u"69"},
    {toRemessaAlteracaoValorNominal, u"21"},
    {toRemessaNaoProtestar, u"31"},
};
// How many rows at the end of kInstrucoes400 are held back from the other writers.
// InstrucoesRemessa cuts by this count, so these rows have to stay last.
constexpr size_t kSoDoBradesco = 2;
// Stops the build if a row is appended after the two reserved ones or if they are reordered, since
// the cut by count would then drop the wrong rows. The positions are written out as 2 and 1, so a
// change of kSoDoBradesco needs a matching change here.
static_assert(std::size(kInstrucoes400) > kSoDoBradesco &&
              kInstrucoes400[std::size(kInstrucoes400) - 2].tipo == toRemessaAlteracaoValorNominal &&
              kInstrucoes400[std::size(kInstrucoes400) - 1].tipo == toRemessaNaoProtestar);

// C004 as Bradesco's manual keeps it. 10 and 11 also under the kinds earlier versions wrote, and
// 23 "Alterar dados do Pagador" under the change of the payer's name and address, which they wrote
// as 31.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaProtestoFinsFalimentares, u"03"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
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
    {toRemessaAlterarValorAbatimento, u"18"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"21"},
    {toRemessaAlterarControleParticipante, u"22"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarNomeEnderecoSacado, u"23"},
    {toRemessaAlterarDadosSacadorAvalista, u"24"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarDadosRateioCredito, u"33"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, u"34"},
    {toRemessaPedidoDesagendamentoDebietoAutom, u"35"},
    {toRemessaAlterarEspecieTitulo, u"42"},
};

}  // namespace

// Gives the type-to-code table a remittance writer looks its commands up in. The result is a view
// of a constant table in this file, not a copy, so it stays valid for the whole run and the caller
// has nothing to release.
TZuvoInstrucoesRemessa InstrucoesRemessa(bool c240, bool cancelaProtestoAutomatico) {
  // The 240 table has no reserved rows, so cancelaProtestoAutomatico has no effect on this path.
  if (c240) return kInstrucoes240;
  const TZuvoInstrucoesRemessa todas = kInstrucoes400;
  // With the flag off, the 27 rows become the first 25: toRemessaAlteracaoValorNominal and
  // toRemessaNaoProtestar then have no code. Code "31" itself remains, through
  // toRemessaAlterarOutrosDados and toRemessaOutrasOcorrencias.
  return cancelaProtestoAutomatico ? todas : todas.first(todas.size() - kSoDoBradesco);
}

// The layout flag must match the file being read: 24 is a title withdrawn from the notary's office
// in 240, but an entry refused for its postal code in 400.
TZuvoTipoOcorrencia Tipo(bool c240, int codigo) { return kOcorrencias.Tipo(c240, codigo); }

// The reverse of Tipo, also dependent on the layout: toRetornoComandoRecusado is 26 in 240 and 32
// in 400. In 240 toRetornoRecebimentoInstrucaoSustarProtesto stands under both 46 and the common
// 20, so a code read from a file does not always survive the trip through its type.
std::u16string Codigo(bool c240, TZuvoTipoOcorrencia tipo) { return kOcorrencias.Codigo(c240, tipo); }

// Starts from the type, so codes that share one cannot be told apart here: 20 and 46 of the 240
// layout come out with the same text.
std::u16string Descricao(bool c240, TZuvoTipoOcorrencia tipo) {
  return kOcorrencias.Descricao(c240, tipo);
}

// Starts from the code as read, which keeps the distinction that Descricao loses: in 240, 20 and
// 46 each give their own wording. Prefer it where the file's code is still at hand.
std::u16string DescricaoDoCodigo(bool c240, int codigo) { return kOcorrencias.Descricao(c240, codigo); }

// Takes no layout flag, because its table holds the 400 numbers only. A code from a 240 remittance
// would be misread: 18 is a change of the rebate's value there, but a protest command here.
TZuvoTipoOcorrencia TipoOcorrenciaRemessa(int codigo) {
  const CodigoTipo* achado = PorCodigo(kCodigoRemessa, codigo);
  // A code without a row counts as a plain registration instead of an error. That is how 1, the
  // registration code, is read, since the table has no row for it; a caller cannot tell it from an
  // unknown code by the result.
  return achado ? achado->tipo : toRemessaRegistrar;
}

}  // namespace tavro::ocorrenciasbradesco
