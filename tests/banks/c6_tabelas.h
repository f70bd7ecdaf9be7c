/*
 * Expected values for checking the layout's occurrence mappings, kept apart from the layout's own
 * code so that a wrong row there shows up as a mismatch. The C6 test walks the rows and checks
 * each in three directions: code to kind, kind to two-digit code, and kind to description.
 */
#pragma once
// The return occurrences of C6 Bank as its table prints them: code, kind and description. The
// Pefisa layout's table is this one with a few rows changed.

#include "core/enums.h"

namespace tavro::teste_c6 {

using enum TZuvoTipoOcorrencia;

// One row works in both directions, so neither a code nor a kind may appear twice: a second row
// with the same kind would expect two codes from one lookup.
struct Ocorrencia {
  // Held as a number; the test pads it to two digits, so 6 is compared as "06".
  int codigo;
  TZuvoTipoOcorrencia tipo;
  // The whole text the layout must answer, code prefix and accents included; it points to a
  // literal, so nothing has to free it.
  const char16_t* descricao;
};

// Gaps in the numbering matter: the test expects 11, 18 and 72 to give toRetornoOutrasOcorrencias,
// so a row added for one of them contradicts that check.
inline const Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada, u"04-Alteração de Dados (Entrada)"},
    {5, toRetornoAlteracaoDadosBaixa, u"05-Alteração de Dados (Baixa)"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {7, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"07-Liquidação após Baixa"},
    {8, toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
    {9, toRetornoBaixaSimples, u"09-Baixa Simples"},
    {10, toRetornoBaixadoViaArquivo, u"10-Baixa comandada do cliente arquivo"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, u"15-Baixa rejeitada"},
    {16, toRetornoInstrucaoRejeitada, u"16-Instrução rejeitada"},
    {17, toRetornoAlteracaoDadosRejeitados, u"17-Alterações de dados rejeitados"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma instrução de protesto"},
    // The layout's own table spells it "instruão", a slip.
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma instrução de sustação de protesto"},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar, u"21-Confirma instrução de não protestar"},
    {23, toRetornoEncaminhadoACartorio, u"23-Protesto enviado a cartório"},
    {32, toRetornoBaixaPorProtesto, u"32-Baixa por ter sido protestado"},
    {35, toRetornoAlegacaoDoSacado, u"35-Alegações do sacado"},
    {36, toRetornoCustasEdital, u"36-Custas de Edital"},
    {37, toRetornoCustasSustacaoJudicial, u"37-Custas de sustação judicial"},
    {38, toRetornoTituloSustadoJudicialmente, u"38-Título sustado judicialmente"},
    {65, toRetornoChequePendenteCompensacao, u"65-Pagamento com Cheque - Aguardando compensação"},
    {69, toRetornoChequeDevolvido, u"69-Cancelamento de Liquidação por Cheque Devolvido"},
    {71, toRetornoDevolvidoPeloCartorio, u"71-Protesto cancelado pelo Cartório"},
    {75, toRetornoLiquidadoParcialmente, u"75-Pagamento Parcial"},
    {90, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"90-Instrução de Protesto Rejeitada"},
    {95, toRetornoAlteracaoUsoCedente, u"95-Troca Uso Empresa"},
    {96, toRetornoTarifaExtratoPosicao, u"96-Emissão Extrato Mov. Carteira"},
    {97, toRetornoDespesasSustacaoProtesto, u"97-Tarifa de sustação de protesto"},
    {98, toRetornoDespesasProtesto, u"98-Tarifa de protesto"},
    {99, toRetornoCustasProtesto, u"99-Custas de protesto"},
};

}  // namespace tavro::teste_c6
