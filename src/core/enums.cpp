/*
 * Holds the descriptions of the remittance instructions and hands them to callers as a list they
 * own. The table is constexpr and stores views of literals, so nothing is built at start-up.
 * During compilation CobreEmOrdem walks the table, and the static_assert after it stops the build
 * if a row is out of place, missing or without text. At run time GetOcorrenciasRemessa copies the
 * rows in table order into a new vector, so index k of the result is the instruction of ordinal k.
 */
#include "core/enums.h"

namespace tavro {

namespace {

// One row of the table below. Unlike the public TZuvoOcorrenciaRemessa it holds a view instead of
// a string, which lets the whole table be a compile-time constant; the public type owns its text
// and is filled from these rows at run time.
struct OcorrenciaRemessaPadrao {
  // Written out although the row's position already implies it, so that CobreEmOrdem can compare
  // the two and catch a row inserted, dropped or moved by mistake.
  TZuvoTipoOcorrencia tipo;
  // Points at a string literal, which lives as long as the program, so the view cannot dangle. It
  // must not be empty: CobreEmOrdem refuses a row without text.
  std::u16string_view descricao;
};

// Texts kept exactly as hosts already show them, misspellings included.
constexpr OcorrenciaRemessaPadrao kOcorrenciasRemessa[] = {
    {TZuvoTipoOcorrencia::toRemessaRegistrar, u"Remessa Registrar"},
    {TZuvoTipoOcorrencia::toRemessaBaixar, u"Remessa Baixar"},
    {TZuvoTipoOcorrencia::toRemessaDebitarEmConta, u"Remessa Debitar Em Conta"},
    {TZuvoTipoOcorrencia::toRemessaConcederAbatimento, u"Remessa Conceder Abatimento"},
    {TZuvoTipoOcorrencia::toRemessaCancelarAbatimento, u"Remessa Cancelar Abatimento"},
    {TZuvoTipoOcorrencia::toRemessaConcederDesconto, u"Remessa Conceder Desconto"},
    {TZuvoTipoOcorrencia::toRemessaCancelarDesconto, u"Remessa Cancelar Desconto"},
    {TZuvoTipoOcorrencia::toRemessaAlterarVencimento, u"Remessa Alterar Vencimento"},
    {TZuvoTipoOcorrencia::toRemessaAlterarVencimentoSustarProtesto, u"Remessa Alterar Vencimento Sustar Protesto"},
    {TZuvoTipoOcorrencia::toRemessaProtestar, u"Remessa Protestar"},
    {TZuvoTipoOcorrencia::toRemessaSustarProtesto, u"Remessa Sustar Protesto"},
    {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtestoBaixa, u"Remessa Cancelar Instrucao Protesto Baixa"},
    {TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtesto, u"Remessa Cancelar Instrucao Protesto"},
    {TZuvoTipoOcorrencia::toRemessaDispensarJuros, u"Remessa Dispensar Juros"},
    {TZuvoTipoOcorrencia::toRemessaAlterarNomeEnderecoSacado, u"Remessa Alterar Nome Endereco Sacado"},
    {TZuvoTipoOcorrencia::toRemessaAlterarNumeroControle, u"Remessa Alterar Numero Controle"},
    {TZuvoTipoOcorrencia::toRemessaOutrasOcorrencias, u"Remessa Outras Ocorrencias"},
    {TZuvoTipoOcorrencia::toRemessaAlterarControleParticipante, u"Remessa Alterar Controle Participante"},
    {TZuvoTipoOcorrencia::toRemessaAlterarSeuNumero, u"Remessa Alterar SeuNumero"},
    {TZuvoTipoOcorrencia::toRemessaTransfCessaoCreditoIDProd10, u"Remessa Transf Cessao Credito ID Prod10"},
    {TZuvoTipoOcorrencia::toRemessaTransferenciaCarteira, u"Remessa Transferencia Carteira"},
    {TZuvoTipoOcorrencia::toRemessaDevTransferenciaCarteira, u"Remessa Dev Transferencia Carteira"},
    {TZuvoTipoOcorrencia::toRemessaDesagendarDebitoAutomatico, u"Remessa Desagendar Debito Automatico"},
    {TZuvoTipoOcorrencia::toRemessaAcertarRateioCredito, u"Remessa Acertar Rateio Credito"},
    {TZuvoTipoOcorrencia::toRemessaCancelarRateioCredito, u"Remessa Cancelar Rateio Credito"},
    {TZuvoTipoOcorrencia::toRemessaAlterarUsoEmpresa, u"Remessa Alterar Uso Empresa"},
    {TZuvoTipoOcorrencia::toRemessaNaoProtestar, u"Remessa Nao Protestar"},
    {TZuvoTipoOcorrencia::toRemessaProtestoFinsFalimentares, u"Remessa Protesto Fins Falimentares"},
    {TZuvoTipoOcorrencia::toRemessaBaixaporPagtoDiretoCedente, u"Remessa Baixa Por Pagto Direto Cedente"},
    {TZuvoTipoOcorrencia::toRemessaCancelarInstrucao, u"Remessa Cancelar Instrucao"},
    {TZuvoTipoOcorrencia::toRemessaAlterarVencSustarProtesto, u"Remessa Alterar Venc Sustar Protesto"},
    {TZuvoTipoOcorrencia::toRemessaCedenteDiscordaSacado, u"Remessa Cedente Discorda Sacado"},
    {TZuvoTipoOcorrencia::toRemessaCedenteSolicitaDispensaJuros, u"Remessa Cedente Solicita Dispensa Juros"},
    {TZuvoTipoOcorrencia::toRemessaOutrasAlteracoes, u"Remessa Outras Alteracoes"},
    {TZuvoTipoOcorrencia::toRemessaAlterarModalidade, u"Remessa Alterar Modalidade"},
    {TZuvoTipoOcorrencia::toRemessaAlterarExclusivoCliente, u"Remessa Alterar Exclusivo Cliente"},
    {TZuvoTipoOcorrencia::toRemessaNaoCobrarJurosMora, u"Remessa Nao Cobrar Juros Mora"},
    {TZuvoTipoOcorrencia::toRemessaCobrarJurosMora, u"Remessa Cobrar Juros Mora"},
    {TZuvoTipoOcorrencia::toRemessaAlterarValorTitulo, u"Remessa Alterar Valor Titulo"},
    {TZuvoTipoOcorrencia::toRemessaExcluirSacadorAvalista, u"Remessa Excluir Sacador Avalista"},
    {TZuvoTipoOcorrencia::toRemessaAlterarNumeroDiasProtesto, u"Remessa Alterar Numero Dias Protesto"},
    {TZuvoTipoOcorrencia::toRemessaAlterarPrazoProtesto, u"Remessa Alterar Prazo Protesto"},
    {TZuvoTipoOcorrencia::toRemessaAlterarPrazoDevolucao, u"Remessa Alterar Prazo Devolucao"},
    {TZuvoTipoOcorrencia::toRemessaAlterarOutrosDados, u"Remessa Alterar Outros Dados"},
    {TZuvoTipoOcorrencia::toRemessaAlterarDadosEmissaoBloqueto, u"Remessa Alterar Dados Emissao Bloqueto"},
    {TZuvoTipoOcorrencia::toRemessaAlterarProtestoDevolucao, u"Remessa Alterar Protesto Devolucao"},
    {TZuvoTipoOcorrencia::toRemessaAlterarDevolucaoProtesto, u"Remessa Alterar Devolucao Protesto"},
    {TZuvoTipoOcorrencia::toRemessaNegativacaoSerasa, u"Remessa Negativacao Serasa"},
    {TZuvoTipoOcorrencia::toRemessaExcluirNegativacaoSerasa, u"Remessa Excluir Negativacao Serasa"},
    {TZuvoTipoOcorrencia::toRemessaAlterarJurosMora, u"Remessa Alterar Juros e Mora"},
    {TZuvoTipoOcorrencia::toRemessaAlterarMulta, u"Remessa Alterar Valor/Percentual Multa"},
    {TZuvoTipoOcorrencia::toRemessaDispensarMulta, u"Remessa Dispensar Cobrança de Multa"},
    {TZuvoTipoOcorrencia::toRemessaAlterarDesconto, u"Remessa Alterar Valor/Data de Desconto"},
    {TZuvoTipoOcorrencia::toRemessaNaoConcederDesconto, u"Remessa Não Conceder Desconto"},
    {TZuvoTipoOcorrencia::toRemessaAlterarValorAbatimento, u"Remessa Alterar Valor de Abatimento"},
    {TZuvoTipoOcorrencia::toRemessaAlterarPrazoLimiteRecebimento, u"Remessa Alterar Prazo Limite de Recebimento"},
    {TZuvoTipoOcorrencia::toRemessaDispensarPrazoLimiteRecebimento, u"Remessa Dispensar Prazo Limite de Recebimento"},
    {TZuvoTipoOcorrencia::toRemessaAlterarNumeroTituloBeneficiario, u"Remessa Alterar número do título do Beneficiário"},
    {TZuvoTipoOcorrencia::toRemessaAlterarDadosPagador, u"Remessa Alterar Dados Pagador"},
    {TZuvoTipoOcorrencia::toRemessaAlterarDadosSacadorAvalista, u"Remessa Alterar dados Sacador/Avalista"},
    {TZuvoTipoOcorrencia::toRemessaRecusaAlegacaoPagador, u"Remessa Recusa Alegação do Pagador"},
    {TZuvoTipoOcorrencia::toRemessaAlterarDadosRateioCredito, u"Remessa Alterar Dados Rateio de Crédito"},
    {TZuvoTipoOcorrencia::toRemessaPedidoCancelamentoDadosRateioCredito, u"Remessa Pedido de Cancelamento Dados do Rateio de Crédito"},
    {TZuvoTipoOcorrencia::toRemessaPedidoDesagendamentoDebietoAutom, u"Remessa Pedido de Desagendamento do Débito Automático"},
    {TZuvoTipoOcorrencia::toRemessaAlterarEspecieTitulo, u"Remessa Alterar Espécie de Título"},
    {TZuvoTipoOcorrencia::toRemessaAlterarContratoCobran, u"Remessa Contrato de Cobrança"},
    {TZuvoTipoOcorrencia::toRemessaNegativacaoSemProtesto, u"Remessa Negativação Sem Protesto"},
    {TZuvoTipoOcorrencia::toRemessaBaixaTituloNegativadoSemProtesto, u"Remessa Baixa Título Negativado Sem Protesto"},
    {TZuvoTipoOcorrencia::toRemessaAlterarValorMinimo, u"Remessa Alterar Valor Mínimo"},
    {TZuvoTipoOcorrencia::toRemessaAlterarValorMaximo, u"Remessa Alterar Valor Máximo"},
    {TZuvoTipoOcorrencia::toRemessaExcluirNegativacaoSerasaBaixar, u"Remessa Excluir Negativacao Serasa e Baixar"},
    {TZuvoTipoOcorrencia::toRemessaPedidoNegativacao, u"Remessa Pedido de negativação"},
    {TZuvoTipoOcorrencia::toRemessaExcluirNegativacaoBaixar, u"Remessa Excluir negativação e baixar"},
    {TZuvoTipoOcorrencia::toRemessaExcluirNegativacaoManterEmCarteira, u"Remessa Excluir negativação e manter em carteira"},
    {TZuvoTipoOcorrencia::toRemessaSustarProtestoBaixarTitulo, u"Remessa Sustar Protesto e baixar"},
    {TZuvoTipoOcorrencia::toRemessaSustarProtestoManterCarteira, u"Remessa Sustar Protesto e manter em carteira"},
    {TZuvoTipoOcorrencia::toRemessaRecusaAlegacaoSacado, u"Remessa Resusa Alegação do Sacado"},
};

// Record k must hold the kind of ordinal k, with no gap, up to toRemessaRecusaAlegacaoSacado.
consteval bool CobreEmOrdem() {
  // Serves both as the number of rows passed so far and as the ordinal expected of the next one.
  // After the loop it equals the number of rows, which the last check uses to reach the final row.
  std::size_t i = 0;
  for (const auto& o : kOcorrenciasRemessa) {
    // The increment sits in the first operand, so it happens on each pass, whether or not the text
    // is then examined. If the row of ordinal 5 were dropped, the sixth row would hold
    // toRemessaCancelarDesconto, and 6 against an expected 5 ends the walk with false. A
    // duplicated row fails in the same way, one position after the first copy.
    if (static_cast<std::size_t>(Ord(o.tipo)) != i++ || o.descricao.empty()) return false;
  }
  // The loop alone would accept a table cut short, since its remaining rows still run 0, 1, 2 and
  // so on. With 77 rows i is 77 here and row 76 must be the last kind offered. The enumeration
  // goes on with further toRemessa kinds from 77 to 90 that have no row; offering one means
  // appending rows in ordinal order and changing this end point too.
  return kOcorrenciasRemessa[i - 1].tipo == TZuvoTipoOcorrencia::toRemessaRecusaAlegacaoSacado;
}
// Makes the order a condition of building, so callers may rely on position without a check at run
// time.
static_assert(CobreEmOrdem());

}  // namespace

// Returns a fresh vector on each call, so a caller may change or keep its list without affecting
// another caller or the table. The order is that of the ordinals, from 0 to 76.
TZuvoOcorrenciasRemessa GetOcorrenciasRemessa() {
  TZuvoOcorrenciasRemessa result;
  // The final size is known, so the vector allocates its buffer once instead of growing as rows
  // are added.
  result.reserve(std::size(kOcorrenciasRemessa));
  // The string is built explicitly because a view does not convert to an owning string by itself;
  // the copy frees the result from the table's storage.
  for (const auto& o : kOcorrenciasRemessa) result.push_back({o.tipo, std::u16string(o.descricao)});
  return result;
}

}  // namespace tavro
