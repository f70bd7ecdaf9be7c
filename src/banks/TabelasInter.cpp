/*
 * Turns the occurrence kinds and motive codes of a return into the bank's two-digit codes and
 * Portuguese texts. Constant tables hold the data, and four small functions search them, so no
 * state is kept and calls may come in any order. An occurrence goes from kind to code or from code
 * to description through one shared table object. A motive is looked up in three steps: the bank's
 * own text, then the name of the kind's group with the code, then a generic ending. A motive
 * number has a meaning only together with its kind, so the lookups take both.
 */
#include "banks/TabelasInter.h"

#include <algorithm>
#include <span>

#include "core/tabelas.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::tabelas_inter {

using enum TZuvoTipoOcorrencia;

namespace {

// Kind to code. Two kinds share "07"; the code table of the return reader is much shorter.
constexpr CodigoTipo kCodigos[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoAlteracaoDadosNovaEntrada},
    {5, toRetornoAlteracaoDadosBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoBaixaSimples},
    {7, toRetornoLiquidadoParcialmente},
    {8, toRetornoLiquidadoEmCartorio},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {17, toRetornoAlteracaoDadosRejeitados},
    {18, toRetornoCobrancaContratual},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoAlegacaoDoSacado},
    {26, toRetornoTarifaAvisoCobranca},
    {27, toRetornoTarifaExtratoPosicao},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {30, toRetornoDebitoTarifas},
    {32, toRetornoBaixaPorProtesto},
    {33, toRetornoCustasProtesto},
    {34, toRetornoCustasSustacao},
    {35, toRetornoCustasCartorioDistribuidor},
    {36, toRetornoCustasEdital},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata},
    {38, toRetornoTarifaInstrucao},
    {39, toRetornoTarifaOcorrencias},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias},
    {45, toRetornoDebitoMensalTarifasProtestos},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos},
    {47, toRetornoBaixaTransferenciaParaDesconto},
    {48, toRetornoCustasSustacaoJudicial},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, toRetornoTarifaMensalBaixasCarteira},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {54, toRetornoTarifaMensalLiquidacoesCarteira},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira},
    {56, toRetornoCustasIrregularidade},
    {57, toRetornoInstrucaoCancelada},
    {59, toRetornoBaixaCreditoCCAtravesSispag},
    {60, toRetornoEntradaRejeitadaCarne},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos},
    {63, toRetornoTituloSustadoJudicialmente},
    {64, toRetornoEntradaConfirmadaRateioCredito},
    {65, toRetornoChequePendenteCompensacao},
    {69, toRetornoChequeDevolvido},
    {71, toRetornoEntradaRegistradaAguardandoAvaliacao},
    {72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp},
    {73, toRetornoConfirmacaoEntradaCobrancaSimples},
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa},
    {76, toRetornoChequeCompensado},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa},
    {79, toRetornoNegativacaoExpressaInformacional},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao},
};

// Far shorter than the list of codes above: code 8 has a kind there but no description here. The
// number is part of each text, so a changed code has to be changed in both places of its row.
constexpr CodigoTexto kDescricoes[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Baixa Simples"},
};

// The same in both families; the layouts write and read CNAB 400 only.
constexpr TabelasOcorrencia kTabelas{{}, {}, kCodigos, {}, {}, kDescricoes};

// --- Motives -----------------------------------------------------------------------------------
// The bank's motive codes of each kind. Where the bank's text is not at hand, a code of a group
// reads the group's name and the code, so it is still told apart from a code outside the group.

constexpr int kAlegacaoDoSacado[] = {1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412,
                                     1420, 1438, 1446, 1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727,
                                     1735, 1750, 1768, 1776, 1784, 1792, 1800, 1818, 1826};
// The numbers have gaps that matter: 5 reads "ALTERAÇÃO DE DADOS REJEITADA - MOTIVO 05", while 7
// is not listed and reads "07 - Outros Motivos".
constexpr int kAlteracaoDadosRejeitados[] = {2, 4, 5, 6, 8, 9, 11, 13, 16, 21, 53, 54, 55, 56, 57, 60, 61, 66, 81};
// Codes 2 and 3 are not in the group. Code 4 has a text of its own in kTextos, so the other five
// are the ones that show the group's name.
constexpr int kBaixaRejeitada[] = {1, 4, 5, 6, 7, 8};
// Number 11 is here and among the rejected data changes too, with another text in each: a cheque
// without funds here, an invalid CEP there. The lists of different kinds therefore cannot be
// merged.
constexpr int kChequeDevolvido[] = {11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31,
                                    32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 48, 49};
// All four codes have a row in kTextos, so the group's name shows for this kind only if a code is
// added here without a text.
constexpr int kCobrancaContratual[] = {16, 40, 41, 42};
// Two rows of kGrupos point to this list, the single title's and the carnê's, so a code added here
// is accepted for both kinds.
constexpr int kEntradaRejeitada[] = {3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 18, 19, 21,
                                     22, 26, 27, 29, 30, 31, 35, 36, 37, 42, 52, 53, 54, 55, 56,
                                     57, 60, 61, 63, 64, 65, 66, 67, 68, 69, 70, 78, 80, 81, 82,
                                     83, 84, 85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};
// Both codes have their own text in kTextos, which is found before this list is searched.
constexpr int kInstrucaoCancelada[] = {1156, 2261};
// Four-digit codes, which CodigoMotivo leaves at full length: 1610 ends in "MOTIVO 1610". Of
// these, 3111 has its own text.
constexpr int kInstrucaoProtesto[] = {1610, 3111, 3228, 3244, 3269, 3301, 3319, 3327, 3335, 3343, 3350, 3368,
                                      3376, 3384, 3392, 3400, 3418, 3426, 3434, 3442, 3459, 3467, 3475, 3483};
// Codes 6, 23 and 26 have texts of their own, and 23 and 26 share the same words. The remaining
// codes read as the group's name and the number.
constexpr int kInstrucaoRejeitada[] = {1,  6,  9,  10, 14, 15, 21, 22, 23, 24, 25, 26,
                                       27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};
// A confirmed entry can bring a motive as well: code 1 warns about protest service at the CEP and
// does not mean a refusal.
constexpr int kRegistroConfirmado[] = {1};

// Ties a kind to the motive codes that belong to it and to the name shown for a code without its
// own text. A kind has one row at most in kGrupos; a second row would be searched too, after the
// first.
struct GrupoMotivos {
  TZuvoTipoOcorrencia tipo;
  // A view, not a copy: the array it points to must outlive the row, which the namespace-level
  // constants do. A temporary list must not be put here.
  std::span<const int> codigos;
  // Shown to the user as the start of the motive's text, before " - MOTIVO " and the code.
  const char16_t* nome;
};

// Rejected entries of carnê and of single titles share one group.
constexpr GrupoMotivos kGrupos[] = {
    {toRetornoAlegacaoDoSacado, kAlegacaoDoSacado, u"ALEGAÇÃO DO PAGADOR"},
    {toRetornoAlteracaoDadosRejeitados, kAlteracaoDadosRejeitados, u"ALTERAÇÃO DE DADOS REJEITADA"},
    {toRetornoBaixaRejeitada, kBaixaRejeitada, u"BAIXA REJEITADA"},
    {toRetornoChequeDevolvido, kChequeDevolvido, u"CHEQUE DEVOLVIDO"},
    {toRetornoCobrancaContratual, kCobrancaContratual, u"COBRANÇA CONTRATUAL"},
    {toRetornoEntradaRejeitadaCarne, kEntradaRejeitada, u"ENTRADA REJEITADA"},
    {toRetornoRegistroRecusado, kEntradaRejeitada, u"ENTRADA REJEITADA"},
    {toRetornoInstrucaoCancelada, kInstrucaoCancelada, u"INSTRUÇÃO CANCELADA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, kInstrucaoProtesto,
     u"INSTRUÇÃO DE PROTESTO REJEITADA, SUSTADA OU PENDENTE"},
    {toRetornoInstrucaoRejeitada, kInstrucaoRejeitada, u"INSTRUÇÃO REJEITADA"},
    {toRetornoRegistroConfirmado, kRegistroConfirmado, u"ENTRADA CONFIRMADA"},
};

// The bank's own texts. Rows of the rejected entry serve the carnê kind as well (one group).
constexpr MotivoTipo kTextos[] = {
    {toRetornoRegistroConfirmado, 1, u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {toRetornoInstrucaoCancelada, 1156, u"NÃO PROTESTAR"},
    {toRetornoInstrucaoCancelada, 2261, u"DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
    {toRetornoCobrancaContratual, 16, u"ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {toRetornoCobrancaContratual, 40, u"NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {toRetornoCobrancaContratual, 41, u"AUTOMATICAMENTE REJEITADA"},
    {toRetornoCobrancaContratual, 42, u"CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
    {toRetornoAlegacaoDoSacado, 1313, u"SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {toRetornoAlteracaoDadosRejeitados, 11, u"CEP INVÁLIDO"},
    {toRetornoBaixaRejeitada, 4, u"NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {toRetornoChequeDevolvido, 11, u"CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {toRetornoRegistroRecusado, 14, u"NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {toRetornoRegistroRecusado, 19, u"OCORRÊNCIA -OCORRÊNCIA INVÁLIDA"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 3111, u"SUSTAÇÃO SOLICITADA AG. CEDENTE"},
    {toRetornoInstrucaoRejeitada, 6, u"NOSSO NÚMERO IGUAL A ZEROS"},
    {toRetornoInstrucaoRejeitada, 23, u"INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
    {toRetornoInstrucaoRejeitada, 26, u"INSTRUÇÃO NÃO ACEITA POR TER SIDO EMITIDO ÚLTIMO AVISO AO SACADO"},
};

}  // namespace

// The family argument makes no difference here, since the lists of both families are empty and the
// shared one answers. Two kinds give "07", so a code cannot be turned back into one kind from this
// table.
std::u16string Codigo(TZuvoTipoOcorrencia tipo) { return kTabelas.Codigo(false, tipo); }

// Searches by code and not by kind, so 7 reads "07-Baixa Simples" even where the kind was a
// partial settlement, which has the same code.
std::u16string Descricao(int codigo) { return kTabelas.Descricao(false, codigo); }

// At least two digits: the four-digit codes of some groups keep all of theirs.
std::u16string CodigoMotivo(int codigo) {
  // 5 becomes "05" and 0 becomes "00", while 14 and 1313 stay as they are.
  std::u16string texto = IntToStr(codigo);
  return texto.size() < 2 ? u"0" + texto : texto;
}

// A carnê's rejected entry borrows the text rows of the single title's, so motive 14 gives the
// same text for both kinds. The exchange serves the text search alone.
std::u16string Motivo(TZuvoTipoOcorrencia tipo, int codigo) {
  const TZuvoTipoOcorrencia grupo = tipo == toRetornoEntradaRejeitadaCarne ? toRetornoRegistroRecusado : tipo;
  // The exact text comes first. With the group search ahead of it, a code such as 14, which is in
  // its group as well, would lose the bank's words and read only as a number.
  if (const char16_t* texto = Texto(kTextos, grupo, codigo)) return texto;
  // Compares with the kind as received, not with the exchanged one, because the carnê kind has its
  // own row in the groups.
  for (const GrupoMotivos& g : kGrupos) {
    if (g.tipo != tipo || std::ranges::find(g.codigos, codigo) == g.codigos.end()) continue;
    // A rejected entry with motive 15 has no text but is in the group, and reads "ENTRADA
    // REJEITADA - MOTIVO 15".
    return std::u16string(g.nome) + u" - MOTIVO " + CodigoMotivo(codigo);
  }
  // Reached by a kind without a group and by a code outside its kind's group: a rejected entry
  // with motive 17 reads "17 - Outros Motivos". The caller thus gets a text that shows the code in
  // either case.
  return CodigoMotivo(codigo) + u" - Outros Motivos";
}

}  // namespace tavro::tabelas_inter
