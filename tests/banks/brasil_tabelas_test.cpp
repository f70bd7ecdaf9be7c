// Banco do Brasil code tables row by row, typed from the bank's manual: return code to kind and
// back per file family, occurrence descriptions, which motives have a text of their own, and
// remittance codes. A swapped, moved or extra row fails here.

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "banks/brasil_ambiente.h"
#include "util/numbers.h"

namespace tavro::teste_bb {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// Rows of expected values that the tests below hold against what `BB()` answers. Each test first
// sets the CNAB 240 or CNAB 400 layout on the fixture's `boleto`, because the same code or kind
// can have a different answer in each family, and then walks a whole range of codes, kinds or
// motives, so that values without a row are checked for their fallback too. A row here is read in
// both directions, code to kind and kind to code, and the order in which the tables are searched
// decides between rows that share a code.
struct CodigoTipo {
  int codigo;
  TZuvoTipoOcorrencia tipo;
};

// Codes whose meaning belongs to CNAB 240. Codes and kinds each appear once here, and none of the
// codes is repeated in `kRetornoComum`, so for this family the search order changes nothing.
const CodigoTipo kRetorno240[] = {
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {50, toRetornoChequePendenteCompensacao},
};

// Codes whose meaning belongs to CNAB 400. The same kind can sit under another number than in CNAB
// 240: `toRetornoLiquidadoSemRegistro` is 5 here and 17 there,
// `toRetornoChequePendenteCompensacao` 46 here and 50 there. Moving such a row to the common table
// would break one of the families.
const CodigoTipo kRetorno400[] = {
    {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {10, toRetornoBaixaSolicitada},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoProtestoSustado},
    {25, toRetornoJurosDispensados},
    {26, toRetornoAlteracaoSeuNumero},
    {28, toRetornoManutencaoTituloVencido},
    {31, toRetornoDescontoConcedido},
    {32, toRetornoDescontoCancelado},
    {33, toRetornoDescontoRetificado},
    {34, toRetornoAlterarDataDesconto},
    {35, toRetornoConfirmacaoPedidoCobrancaMulta},
    {36, toRetornoConfirmacaoPedidoDispensaMulta},
    {37, toRetornoDispensarIndexador},
    {38, toRetornoDispensarPrazoLimiteRecebimento},
    {39, toRetornoAlterarPrazoLimiteRecebimento},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoDadosAlterados},
    {46, toRetornoChequePendenteCompensacao},
    {72, toRetornoTipoCobrancaAlterado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
};

// The kinds other layouts give for the CNAB 400 codes 21, 22 and 46 answer those codes too (the
// kinds this bank's reader gives for them keep theirs as well, so a title read from a file keeps
// its code).
const CodigoTipo kSinonimos400[] = {
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
    {46, toRetornoTituloPagoEmCheque},
};

// Rows valid for both families, searched last so that a family's own row wins. Code 23 depends on
// this: CNAB 240 reads it from here as `toRetornoEntradaEmCartorio`, while CNAB 400 finds
// `toRetornoEncaminhadoACartorio` in its own table first. In the other direction both kinds still
// give 23 in CNAB 400.
const CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},  {6, toRetornoLiquidado},          {9, toRetornoBaixaAutomatica},
    {11, toRetornoTituloEmSer},        {12, toRetornoAbatimentoConcedido}, {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado}, {19, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEntradaEmCartorio},  {44, toRetornoChequeDevolvido},
};

// Compared as whole strings, so the spaced en dash after the number is part of the expected value;
// the CNAB 400 list uses a plain hyphen without spaces. There is an entry for each code in
// `kRetorno240` and `kRetornoComum`.
const std::pair<int, const char16_t*> kDescricao240[] = {
    {2, u"02 – Entrada confirmada"},
    {3, u"03 – Entrada Rejeitada"},
    {4, u"04 – Transferência de Carteira/Entrada"},
    {5, u"05 – Transferência de Carteira/Baixa"},
    {6, u"06 – Liquidação"},
    {9, u"09 – Baixa"},
    {11, u"11 – Títulos em Carteira (em ser)"},
    {12, u"12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15 – Franco de Pagamento"},
    {17, u"17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19 – Confirmação Recebimento Instrução de Protesto"},
    {20, u"20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23 – Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25 – Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, u"26 – Instrução Rejeitada"},
    {27, u"27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28 – Débito de Tarifas/Custas"},
    {29, u"29 – Ocorrências do Sacado"},
    {30, u"30 – Alteração de Dados Rejeitada"},
    {44, u"44 – Título pago com cheque devolvido"},
    {50, u"50 – Título pago com cheque pendente de compensação"},
};

// Covers every code in `kRetorno400` and `kRetornoComum`. Keep one entry per code: the lookup in
// the test runs through the whole list and would keep the last of two duplicates.
const std::pair<int, const char16_t*> kDescricao400[] = {
    {2, u"02-Confirmação de Entrada de Título"},
    {3, u"03-Comando recusado"},
    {5, u"05-Liquidado sem registro"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação por Conta/Parcial"},
    {8, u"08-Liquidação por Saldo"},
    {9, u"09-Baixa de Título"},
    {10, u"10-Baixa Solicitada"},
    {11, u"11-Titulos em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Alteração de Vencimento do Titulo"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Confirmação de alteração de juros de mora"},
    {19, u"19-Confirmação de recebimento de instruções para protesto"},
    {20, u"20-Débito em Conta"},
    {21, u"21-Alteração do Nome do Sacado"},
    {22, u"22-Alteração do Endereço do Sacado"},
    {23, u"23-Indicação de encaminhamento a cartório"},
    {24, u"24-Sustar Protesto"},
    {25, u"25-Dispensar Juros de mora"},
    {26, u"26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições"},
    {28, u"28-Manutenção de titulo vencido"},
    {31, u"31-Conceder desconto"},
    {32, u"32-Não conceder desconto"},
    {33, u"33-Retificar desconto"},
    {34, u"34-Alterar data para desconto"},
    {35, u"35-Cobrar multa"},
    {36, u"36-Dispensar multa"},
    {37, u"37-Dispensar indexador"},
    {38, u"38-Dispensar prazo limite para recebimento"},
    {39, u"39-Alterar prazo limite para recebimento"},
    {41, u"41-Alteração do número do controle do participante (25 posições)"},
    {42, u"42-Alteração do número do documento do sacado (CNPJ/CPF)"},
    {44, u"44-Título pago com cheque devolvido"},
    {46, u"46-Título pago com cheque, aguardando compensação"},
    {72, u"72-Alteração de tipo de cobrança"},
    {73, u"73-Confirmação de Instrução de Parâmetro de Pagamento Parcial"},
    {96, u"96-Despesas de Protesto"},
    {97, u"97-Despesas de Sustação de Protesto"},
    {98, u"98-Débito de Custas Antecipadas"},
};

// Searches the tables in the order given and returns the first row the predicate accepts, so the
// caller ranks the tables by their position in the braces. The pointer refers to a row of the
// constant arrays, not to a copy, and stays valid after the temporary list of spans is gone.
template <class Igual>
const CodigoTipo* Procura(std::initializer_list<std::span<const CodigoTipo>> colunas, Igual igual) {
  for (std::span<const CodigoTipo> coluna : colunas)
    for (const CodigoTipo& l : coluna)
      if (igual(l)) return &l;
  // Null means that no table has the row; the callers turn it into the expected fallback.
  return nullptr;
}

// Every code of 0-99 gives the kind of its row (toRetornoOutrasOcorrencias without one); every kind
// of the enumeration gives the code of its row ("02" without one) and the description of that code
// in the family's list (empty when the list has none).
TEST_F(AmbienteBrasil, OcorrenciasDeRetornoLinhaALinha) {
  // Both families run on the same fixture object, so the layout has to be set again at the start
  // of each pass.
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    boleto.SetLayoutRemessa(familia);
    // The assertions below print just the code or the kind; this adds the family to their failure
    // messages.
    SCOPED_TRACE(familia == c240 ? "CNAB 240" : "CNAB 400");
    // The explicit span on one branch is needed: the two arrays differ in length, so a bare
    // conditional would decay both to pointers and lose the size that the span needs.
    const std::span<const CodigoTipo> propria = familia == c240 ? std::span<const CodigoTipo>(kRetorno240) : kRetorno400;
    // An empty span for CNAB 240 lets the search below take the same three tables for both
    // families.
    const std::span<const CodigoTipo> sinonimos = familia == c240 ? std::span<const CodigoTipo>() : kSinonimos400;
    const std::span<const std::pair<int, const char16_t*>> descricoes =
        familia == c240 ? std::span<const std::pair<int, const char16_t*>>(kDescricao240) : kDescricao400;

    // Codes without a row are asked for as well, so a conversion that starts to recognise an extra
    // code fails. Code 1, for example, has no row in either family and must give
    // `toRetornoOutrasOcorrencias`.
    for (int codigo = 0; codigo <= 99; ++codigo) {
      // The synonyms are left out in this direction: code 21 in CNAB 400 must give
      // `toRetornoRecebimentoInstrucaoAlterarNomeSacado`, although `toRetornoNomeSacadoAlterado`
      // is also written as 21.
      const CodigoTipo* l = Procura({propria, kRetornoComum}, [codigo](const CodigoTipo& x) { return x.codigo == codigo; });
      EXPECT_EQ(BB().CodOcorrenciaToTipo(codigo), l ? l->tipo : toRetornoOutrasOcorrencias) << codigo;
    }
    // Covers the entire enumeration, remittance kinds included, by casting each index from 0 up to
    // the count; this relies on the values running from 0 without gaps.
    for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      const CodigoTipo* l =
          Procura({propria, sinonimos, kRetornoComum}, [tipo](const CodigoTipo& x) { return x.tipo == tipo; });
      // The fallback 2 also selects the description. A kind without a row, such as
      // `toRetornoOutrasOcorrencias`, must therefore give "02" and, in CNAB 240, "02 – Entrada
      // confirmada".
      const int codigo = l ? l->codigo : 2;
      const char16_t* descricao = u"";
      for (const auto& [c, texto] : descricoes)
        if (c == codigo) descricao = texto;
      EXPECT_EQ(BB().TipoOcorrenciaToCod(tipo), IntToStrZero(codigo, 2)) << ToUtf8(EnumName(tipo));
      EXPECT_EQ(BB().TipoOcorrenciaToDescricao(tipo), descricao) << ToUtf8(EnumName(tipo));
    }
  }
}

// The motive lists: the kinds that share a list and the motives it has a text for.
struct ListaMotivos {
  // A kind should be named in just one entry of a table, because `ListaDe` stops at the first
  // entry that has it.
  std::vector<TZuvoTipoOcorrencia> tipos;
  // Motives as the integers passed to the bank's conversion. Codes that start with a letter in the
  // manual have numbers above 99 here.
  std::vector<int> motivos;
};

// Expands inclusive ranges into single motives: {{1, 8}, {15, 15}} gives 1 to 8 and then 15, nine
// values. A lone motive is written as a range with equal ends, and a range whose start exceeds its
// end adds nothing.
std::vector<int> Faixas(std::initializer_list<std::pair<int, int>> faixas) {
  std::vector<int> v;
  for (auto [de, ate] : faixas)
    for (int i = de; i <= ate; ++i) v.push_back(i);
  return v;
}

// The letter codes continue after 99: A1 to A9 are 101 to 109 and B1 to B5 are 111 to 115. The gap
// at 110 matters, since the test expects an empty text there for the three refusal kinds, as it
// does for 0, 100 and 116 to 120.
const ListaMotivos kMotivos240[] = {
    {{toRetornoBaixaAutomatica, toRetornoLiquidado, toRetornoLiquidadoSemRegistro}, Faixas({{1, 13}, {30, 30}, {99, 99}})},
    {{toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}, Faixas({{1, 8}, {15, 15}})},
    {{toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}, Faixas({{1, 15}})},
    {{toRetornoDebitoTarifas}, Faixas({{1, 20}})},
    // FEBRABAN's C047 A, to which 28.3T sends: 01 to 99, A1 to A9, B1 to B5.
    {{toRetornoRegistroRecusado, toRetornoInstrucaoRejeitada, toRetornoAlteracaoDadosRejeitados},
     Faixas({{1, 99}, {101, 109}, {111, 115}})},
};

// Consulted after the first list; where kind and motive meet, its text wins.
const ListaMotivos kMotivos240Complemento[] = {
    {{toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta},
     {0, 14, 15, 18, 19, 31, 32, 33, 34, 46, 47, 51, 90}},
    {{toRetornoRegistroConfirmado}, {0, 11, 16, 17, 18, 104}},
};

// CNAB 400 has no complement, so these lists alone decide between an own text and an empty one.
// Gaps are expectations too: for `toRetornoComandoRecusado` motives 78 and 79 must come back
// empty. `toRetornoRegistroRecusado` is in no list here, so all its motives get the generic text
// in this family.
const ListaMotivos kMotivos400[] = {
    {{toRetornoChequePendenteCompensacao, toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoPorConta,
      toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro},
     {1, 2, 3, 4, 5, 7, 9, 10, 11}},
    {{toRetornoComandoRecusado}, Faixas({{1, 77}, {80, 85}, {99, 99}})},
    {{toRetornoRegistroConfirmado}, {0, 11, 16, 17, 18}},
    {{toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta},
     {0, 15, 18, 19, 31, 32, 33, 34, 46, 47, 51, 90}},
    {{toRetornoConfirmacaoPedidoExclNegativacao, toRetornoExclusaoNegativacao}, Faixas({{1, 8}, {15, 15}})},
    {{toRetornoConfirmacaoRecebPedidoNegativacao, toRetornoInclusaoNegativacao}, Faixas({{1, 15}})},
    {{toRetornoTipoCobrancaAlterado, toRetornoTituloPagoEmCheque}, {0, 52}},
};

// Returns the first entry that names the kind, or null when none does. The null is meaningful to
// the caller: a kind with no list expects the generic text, a kind whose list lacks the motive
// expects an empty one.
const ListaMotivos* ListaDe(std::span<const ListaMotivos> listas, TZuvoTipoOcorrencia tipo) {
  for (const ListaMotivos& l : listas)
    if (std::find(l.tipos.begin(), l.tipos.end(), tipo) != l.tipos.end()) return &l;
  return nullptr;
}

// Accepts a null list and answers false, so the caller can ask about the complement without first
// checking whether the family or the kind has one.
bool Tem(const ListaMotivos* l, int motivo) {
  return l && std::find(l->motivos.begin(), l->motivos.end(), motivo) != l->motivos.end();
}

// For every kind and every motive of 0-120: a text of its own where a list of the kind has the
// motive; empty where the kind has a list without it; "<motive> - Outros Motivos" for a kind
// without a list.
TEST_F(AmbienteBrasil, MotivosComTextoProprioPorOcorrencia) {
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    boleto.SetLayoutRemessa(familia);
    for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      const ListaMotivos* lista = ListaDe(familia == c240 ? std::span<const ListaMotivos>(kMotivos240) : kMotivos400, tipo);
      // Kept apart from `lista` because the two don't weigh the same: the complement can supply a
      // text, but its presence alone doesn't turn a missing motive into an empty string.
      const ListaMotivos* complemento = familia == c240 ? ListaDe(kMotivos240Complemento, tipo) : nullptr;
      // Runs past 115, the highest motive in the tables, so that numbers just beyond the last text
      // are checked as well.
      for (int motivo = 0; motivo <= 120; ++motivo) {
        const std::u16string texto = BB().CodMotivoRejeicaoToDescricao(tipo, motivo);
        // The generic text carries the motive padded to two digits, as in "07 - Outros Motivos"
        // for motive 7.
        const std::u16string outros = IntToStrZero(motivo, 2) + u" - Outros Motivos";
        const char* onde = familia == c240 ? " CNAB 240 " : " CNAB 400 ";
        // Requires just that a specific text exists, neither empty nor the generic one. Exact
        // wording is compared for a sample of motives in the next test.
        if (Tem(lista, motivo) || Tem(complemento, motivo)) {
          EXPECT_TRUE(!texto.empty() && texto != outros) << ToUtf8(EnumName(tipo)) << onde << motivo;
        } else if (lista) {
          // Example: `toRetornoBaixaAutomatica` in CNAB 240 with motive 20. Its first list holds 1
          // to 13, 30 and 99, the complement has no 20 either, and so the text must be empty.
          EXPECT_EQ(texto, u"") << ToUtf8(EnumName(tipo)) << onde << motivo;
        } else {
          // Also reached by kinds that appear only in the complement. `toRetornoBaixaSolicitada`
          // with motive 1 expects "01 - Outros Motivos" in CNAB 240, but an empty text in CNAB
          // 400, where the kind has a list of its own.
          EXPECT_EQ(texto, outros) << ToUtf8(EnumName(tipo)) << onde << motivo;
        }
      }
    }
  }
}

// The words of a few reasons, typed from the manuals: CNAB 240 FEBRABAN's C047 A, which 28.3T
// keeps but for its 52, for a refused entry, instruction or change of data alike; CNAB 400 note 05.
TEST_F(AmbienteBrasil, MotivosNasPalavrasDosManuais) {
  // One exact expectation. The family is part of the row because both the set of motives and their
  // wording depend on it.
  struct Linha {
    TZuvoLayoutRemessa familia;
    TZuvoTipoOcorrencia tipo;
    int motivo;
    const char16_t* texto;
  };
  // The texts are compared whole, including accents, dashes and quotation marks. Motives up to 99
  // in this sample start with their number, whereas those above 99 (104, 105, 111 and 115) have no
  // prefix.
  const Linha linhas[] = {
      {c240, toRetornoRegistroRecusado, 1, u"01-Código do Banco Inválido"},
      {c240, toRetornoInstrucaoRejeitada, 52, u"52-Registro de Título já liquidado Cart. 17"},
      {c240, toRetornoAlteracaoDadosRejeitados, 60, u"60-Movimento para Título Não Cadastrado"},
      {c240, toRetornoRegistroRecusado, 88, u"88-e-mail Lido"},
      {c240, toRetornoInstrucaoRejeitada, 99, u"99-Rejeição da alteração do número do título dado pelo Beneficiário"},
      {c240, toRetornoRegistroRecusado, 105, u"Registro Rejeitado – Título já Liquidado"},
      {c240, toRetornoAlteracaoDadosRejeitados, 111, u"Autoriza recebimento parcial"},
      {c240, toRetornoRegistroRecusado, 115, u"Valor Mínimo/Percentual Inválido"},
      {c240, toRetornoRegistroConfirmado, 104, u"Sacado DDA"},
      {c400, toRetornoComandoRecusado, 6, u"06-Espécie de valor invariável inválido"},
      {c400, toRetornoComandoRecusado, 85, u"85-Recusa do Comando “41” – Parâmetro de Liquidação Parcial"},
      {c400, toRetornoLiquidado, 11, u"11-Liquidação por Saldo com Cheque a Compensar"},
      {c400, toRetornoRegistroConfirmado, 18, u"18-Por alteração da carteira"},
      {c400, toRetornoBaixaSolicitada, 15, u"15-Protestado"},
  };
  for (const Linha& l : linhas) {
    // Set for each row, since the table mixes families and the conversion answers for the layout
    // currently set.
    boleto.SetLayoutRemessa(l.familia);
    EXPECT_EQ(BB().CodMotivoRejeicaoToDescricao(l.tipo, l.motivo), l.texto) << ToUtf8(EnumName(l.tipo)) << " " << l.motivo;
  }
}

// Remittance code to kind, both families; every other code is a registration.
TEST_F(AmbienteBrasil, CodigosDeRemessaLinhaALinha) {
  // Not the inverse of `kMovimentos` below. Code 31 is read here as `toRemessaOutrasOcorrencias`
  // in both families, while on writing it stands for `toRemessaAlterarOutrosDados` in CNAB 240 and
  // `toRemessaConcederDesconto` in CNAB 400. A change to one table therefore doesn't carry over to
  // the other.
  const std::pair<int, TZuvoTipoOcorrencia> linhas[] = {
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {7, toRemessaAlterarControleParticipante},
      {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},
      {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaDispensarJuros},
      {12, toRemessaAlterarNomeEnderecoSacado},
      {31, toRemessaOutrasOcorrencias},
      {32, toRemessaCancelarDesconto},
      {40, toRemessaAlterarModalidade},
  };
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    boleto.SetLayoutRemessa(familia);
    for (int codigo = 0; codigo <= 99; ++codigo) {
      // The default for codes without a row: 0, 1, 3 and 99, for instance, must all be read as a
      // registration.
      TZuvoTipoOcorrencia esperado = toRemessaRegistrar;
      for (const auto& [c, tipo] : linhas)
        if (c == codigo) esperado = tipo;
      EXPECT_EQ(BB().CodOcorrenciaToTipoRemessa(codigo), esperado) << codigo;
    }
  }
}

// The movement tables of the manuals, kind by kind: CNAB 240 07.3P's "Códigos de Movimento para
// Remessa tratados pelo Banco do Brasil", CNAB 400 note 20 "Comando". Every other kind is refused
// naming it and the bank.
struct LinhaMovimento {
  TZuvoTipoOcorrencia tipo;
  int cnab240, cnab400;  // 0: the family has no code for the kind
};

// Several kinds may share a code, as the three that give 8 in CNAB 400, but each kind has a single
// row, because the test's lookup would keep the last one. The columns are independent:
// `toRemessaConcederDesconto` is 7 in CNAB 240 and 31 in CNAB 400, and `toRemessaDebitarEmConta`
// is refused in the first and 3 in the second.
const LinhaMovimento kMovimentos[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaDebitarEmConta, 0, 3},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaConcederDesconto, 7, 31},
    {toRemessaCancelarDesconto, 8, 32},
    {toRemessaNaoConcederDesconto, 0, 32},
    {toRemessaAlterarControleParticipante, 0, 7},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaAlterarNumeroTituloBeneficiario, 0, 8},
    {toRemessaAlterarNumeroControle, 0, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaSustarProtesto, 10, 10},
    {toRemessaCancelarInstrucaoProtesto, 10, 10},
    {toRemessaCancelarInstrucaoProtestoBaixa, 0, 10},
    {toRemessaDispensarJuros, 0, 11},
    {toRemessaAlterarNomeEnderecoSacado, 0, 12},
    {toRemessaAlterarJurosMora, 0, 16},
    {toRemessaAlterarDesconto, 0, 33},
    {toRemessaAlterarMulta, 0, 35},
    {toRemessaDispensarMulta, 0, 36},
    {toRemessaDispensarPrazoLimiteRecebimento, 0, 38},
    {toRemessaAlterarPrazoLimiteRecebimento, 0, 39},
    {toRemessaRecusaAlegacaoPagador, 30, 0},
    {toRemessaRecusaAlegacaoSacado, 30, 0},
    {toRemessaAlterarOutrosDados, 31, 0},
    {toRemessaAlterarModalidade, 40, 40},
};

TEST_F(AmbienteBrasil, MovimentosDosManuaisLinhaALinha) {
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    boleto.SetLayoutRemessa(familia);
    // The leading space lets this be appended directly both to the failure messages and to the
    // expected refusal text.
    const std::string nomeFamilia = familia == c240 ? " CNAB 240" : " CNAB 400";
    // Stops at `toRemessaHibrido`, inclusive. A kind declared after it in the enumeration is not
    // visited here.
    for (size_t i = 0; i <= static_cast<size_t>(toRemessaHibrido); ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      // Stays 0 both for a kind without a row and for a row whose column for this family is 0;
      // either way a refusal is expected.
      int codigo = 0;
      for (const LinhaMovimento& l : kMovimentos)
        if (l.tipo == tipo) codigo = familia == c240 ? l.cnab240 : l.cnab400;
      if (codigo > 0) {
        EXPECT_EQ(BB().TipoOcorrenciaToCodRemessa(tipo), IntToStrZero(codigo, 2)) << ToUtf8(EnumName(tipo)) << nomeFamilia;
        // Kinds with a code are finished here; what follows is only for those that must be
        // refused.
        continue;
      }
      try {
        BB().TipoOcorrenciaToCodRemessa(tipo);
        // Reached only when the call returned normally. Without this line a missing refusal would
        // pass unnoticed, as the check of the message runs only in the handler. The failure is not
        // fatal, so the remaining kinds are still tested.
        ADD_FAILURE() << ToUtf8(EnumName(tipo)) << nomeFamilia << ": um código para uma instrução que o manual não tem";
      } catch (const Exception& e) {
        // `rfind` with position 0 can match only at the start, so a result of 0 means that the
        // message begins with this sentence; whatever follows it is left free. The expected text
        // contains the kind's name and the family, which makes a refusal with the wrong kind or
        // layout fail.
        EXPECT_EQ(ToUtf8(e.Message()).rfind("O Banco do Brasil não recebe a instrução " + ToUtf8(EnumName(tipo)) +
                                                " no arquivo de remessa" + nomeFamilia,
                                            0),
                  0u)
            << ToUtf8(e.Message());
      }
    }
  }
}

}  // namespace
}  // namespace tavro::teste_bb
