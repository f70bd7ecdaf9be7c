// Safra and Safra-Bradesco code tables, row by row as the bank's tables print them: return
// occurrences and their descriptions, rejection reasons and remittance instruction codes.

#include <string>

#include "banks/safra_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"

namespace tavro::teste_safra {
namespace {

using enum TZuvoTipoOcorrencia;

// Runs the Safra and Safra-Bradesco bank objects through their code conversions and compares the
// answers with expected rows written out as constants. Return occurrences go through
// ConfereOcorrencias, which walks the conversion in both directions; remittance instructions go to
// a checker shared with other code; rejection reasons loop over a table local to their test. The
// tests share the fixture's boleto component, whose selected bank and remittance layout decide
// which table answers, so both have to be set before the bank is asked. Safra is checked first,
// then Seleciona moves the same component to Safra-Bradesco.
struct Ocorrencia {
  // The number as the return file carries it. The description repeats it as a two-digit prefix, so
  // code 6 goes with a text starting "06-"; a new row has to keep the two in step. Codes are
  // unique within a table, because the lookup by code stops at the first match.
  int codigo;
  // A kind appears once per table. With a repeated kind the reverse check would silently expect
  // the later row, since that search runs to the end of the table.
  TZuvoTipoOcorrencia tipo;
  // Points at a string literal, so the rows own nothing and can stay in constant tables for the
  // whole run. Accents and capitals count: Safra's rows have "LIQUIDAÇÃO NORMAL" where
  // Safra-Bradesco's have "Liquidacao Normal".
  const char16_t* descricao;
};

// The layout's table, the CNAB 400 one of 2010, which its CNAB 240 files read: no CNAB 240 manual of
// the bank is kept.
const Ocorrencia kSafra240[] = {
    {2, toRetornoRegistroConfirmado, u"02-ENTRADA CONFIRMADA"},
    {3, toRetornoRegistroRecusado, u"03-ENTRADA REJEITADA"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, toRetornoLiquidado, u"06-LIQUIDAÇÃO NORMAL"},
    {7, toRetornoLiquidadoParcialmente, u"07-LIQUIDAÇÃO PARCIAL"},
    {9, toRetornoBaixaAutomatica, u"09-BAIXADO AUTOMATICAMENTE"},
    {10, toRetornoBaixadoInstAgencia, u"10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, toRetornoTituloEmSer, u"11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, toRetornoAbatimentoConcedido, u"12-ABATIMENTO CONCEDIDO"},
    {13, toRetornoAbatimentoCancelado, u"13-ABATIMENTO CANCELADO"},
    {14, toRetornoVencimentoAlterado, u"14-VENCIMENTO ALTERADO"},
    {15, toRetornoLiquidadoEmCartorio, u"15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, toRetornoBaixadoFrancoPagamento, u"16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, toRetornoEntradaBorderoManual, u"17-ENTRADA POR BORDERO MANUAL"},
    {18, toRetornoAlteracaoUsoCedente, u"18-ALTERACAO DE USO DO CEDENTE"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, toRetornoTransferenciaCedente, u"21-TRANSFERÊNCIA DE CEDENTE"},
    {23, toRetornoEncaminhadoACartorio, u"23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, toRetornoBaixaPorProtesto, u"40-BAIXA DE TÍTULO PROTESTADO"},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, toRetornoRetiradoDeCartorio, u"42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, toRetornoDespesaCartorio, u"43-DESPESA DE CARTÓRIO"},
    {44, toRetornoDebitoDiretoAutorizado, u"44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {45, toRetornoDebitoDiretoNaoAutorizado, u"45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {51, toRetornoRecebimentoInstrucaoAlterarValorTitulo, u"51-VALOR DO TÍTULO ALTERADO"},
    {52, toRetornoAlteracaoDataEmissao, u"52-ACERTO DE DATA DE EMISSAO"},
    {53, toRetornoAlteracaoEspecie, u"53-ACERTO DE COD ESPECIE DOCTO"},
    {54, toRetornoAlteracaoSeuNumero, u"54-ALTERACAO DE SEU NUMERO"},
    {60, toRetornoEqualizacaoVendor, u"60-EQUALIZACAO VENDOR"},
    {77, toRetornoRecebimentoInstrucaoAlterarJuros, u"77-ALT. INSTR. COBR. - JUROS"},
};

// The CNAB 400 manual of 2016 (6.2.2) in its words, with the 2010 rows (6.2.1) it no longer lists.
const Ocorrencia kSafra400[] = {
    {2, toRetornoRegistroConfirmado, u"02-ENTRADA CONFIRMADA"},
    {3, toRetornoRegistroRecusado, u"03-ENTRADA REJEITADA"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, toRetornoLiquidado, u"06-LIQUIDAÇÃO NORMAL"},
    {7, toRetornoLiquidadoParcialmente, u"07-LIQUIDAÇÃO PARCIAL"},
    {9, toRetornoBaixaAutomatica, u"09-BAIXADO AUTOMATICAMENTE"},
    {10, toRetornoBaixadoInstAgencia, u"10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, toRetornoTituloEmSer, u"11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, toRetornoAbatimentoConcedido, u"12-ABATIMENTO CONCEDIDO"},
    {13, toRetornoAbatimentoCancelado, u"13-ABATIMENTO CANCELADO"},
    {14, toRetornoVencimentoAlterado, u"14-VENCIMENTO ALTERADO"},
    {15, toRetornoLiquidadoEmCartorio, u"15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, toRetornoBaixadoFrancoPagamento, u"16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, toRetornoEntradaBorderoManual, u"17-ENTRADA POR BORDERO MANUAL"},
    {18, toRetornoAlteracaoUsoCedente, u"18-ALTERACAO DE USO DO CEDENTE"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, toRetornoTransferenciaCedente, u"21-TRANSFERÊNCIA DE BENEFICIÁRIO"},
    {23, toRetornoEncaminhadoACartorio, u"23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, toRetornoBaixaPorProtesto, u"40-BAIXA DE TÍTULO PROTESTADO"},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, toRetornoRetiradoDeCartorio, u"42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, toRetornoDespesaCartorio, u"43-DESPESA DE CARTÓRIO"},
    {44, toRetornoDebitoDiretoAutorizado, u"44-ACEITE DO TÍTULO DDA PELO PAGADOR"},
    {45, toRetornoDebitoDiretoNaoAutorizado, u"45-NÃO ACEITE DO TÍTULO DDA PELO PAGADOR"},
    {51, toRetornoRecebimentoInstrucaoAlterarValorTitulo, u"51-VALOR DO TÍTULO ALTERADO"},
    {52, toRetornoAlteracaoDataEmissao, u"52-ACERTO DE DATA DE EMISSAO"},
    {53, toRetornoAlteracaoEspecie, u"53-ACERTO DE COD ESPECIE DOCTO"},
    {54, toRetornoAlteracaoSeuNumero, u"54-ALTERACAO DE SEU NUMERO"},
    // The 2016 layout's answers to the negative listing's instructions (6.2.2).
    {56, toRetornoConfirmacaoRecebPedidoNegativacao, u"56-INSTRUÇÃO NEGATIVAÇÃO ACEITA"},
    {57, toRetornoConfirmacaoPedidoExclNegativacao, u"57-INSTRUÇÃO BAIXA DE NEGATIVAÇÃO ACEITA"},
    {58, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, u"58-INSTRUÇÃO NÃO NEGATIVAR ACEITA"},
    {60, toRetornoEqualizacaoVendor, u"60-EQUALIZACAO VENDOR"},
    {77, toRetornoRecebimentoInstrucaoAlterarJuros, u"77-ALT. INSTR. COBR. - JUROS"},
};

// Safra's CNAB 400 table, since the files come from Safra, in the layout's spelling.
const Ocorrencia kSafraBradesco[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferencia de Carteira (Entrada)"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferencia de Carteira (Baixa)"},
    {6, toRetornoLiquidado, u"06-Liquidacao Normal"},
    {7, toRetornoLiquidadoParcialmente, u"07-Liquidacao Parcial"},
    {9, toRetornoBaixaAutomatica, u"09-Baixado Automaticamente"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instrucoes"},
    {11, toRetornoTituloEmSer, u"11-Titulos em Ser (Para Arquivo Mensal)"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidacao em Cartorio"},
    {16, toRetornoBaixadoFrancoPagamento, u"16-Baixado por Entrega Franco de Pagamento"},
    {17, toRetornoEntradaBorderoManual, u"17-Entrada por Bordero Manual"},
    {18, toRetornoAlteracaoUsoCedente, u"18-Alteracao de Uso do Cedente"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmacao de Instrucao de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmacao de Sustar Protesto"},
    {21, toRetornoTransferenciaCedente, u"21-Transferencia de Beneficiario"},
    {23, toRetornoEncaminhadoACartorio, u"23-Titulo Enviado a Cartorio"},
    {40, toRetornoBaixaPorProtesto, u"40-Baixa de Titulo Protestado"},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"41-Liquidacao de Titulo Baixado"},
    {42, toRetornoRetiradoDeCartorio, u"42-Titulo Retirado do Cartorio"},
    {43, toRetornoDespesasProtesto, u"43-Despesa de Cartorio"},
    {44, toRetornoDebitoDiretoAutorizado, u"44-Aceite do Titulo DDA pelo Pagador"},
    {45, toRetornoDebitoDiretoNaoAutorizado, u"45-Nao Aceite do Titulo DDA pelo Pagador"},
    {51, toRetornoRecebimentoInstrucaoAlterarValorTitulo, u"51-Valor do Titulo Alterado"},
    {52, toRetornoAlteracaoDataEmissao, u"52-Acerto de Data de Emissao"},
    {53, toRetornoAlteracaoEspecie, u"53-Acerto de Cod Especie Docto"},
    {54, toRetornoAlteracaoSeuNumero, u"54-Alteracao de Seu Numero"},
    {56, toRetornoConfirmacaoRecebPedidoNegativacao, u"56-Instrucao Negativacao Aceita"},
    {57, toRetornoConfirmacaoPedidoExclNegativacao, u"57-Instrucao Baixa de Negativacao Aceita"},
    {58, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, u"58-Instrucao Nao Negativar Aceita"},
    {60, toRetornoEqualizacaoVendor, u"60-Equalizacao Vendor"},
    {77, toRetornoRecebimentoInstrucaoAlterarJuros, u"77-Alt. Instr. Cobr. - Juros"},
};

// Every code of 0-99 gives the kind of its row (toRetornoOutrasOcorrencias without one), and every
// kind of the enumeration gives the code and description of its row ("02" and its text without
// one): a swapped kind, code or description, a moved or an extra row fails here.
template <size_t N>
void ConfereOcorrencias(TZuvoBanco& banco, const Ocorrencia (&tabela)[N]) {
  // Finds the expected row by its code. A null answer is a normal result that means the table has
  // no such row; the first loop below turns it into the fallback kind, while the second uses it
  // for code 2 alone and relies on finding it.
  auto porCodigo = [&](int codigo) -> const Ocorrencia* {
    for (const Ocorrencia& o : tabela)
      if (o.codigo == codigo) return &o;
    return nullptr;
  };
  // Two digits give 100 possible codes, and the gaps matter as much as the rows. Code 8 has no row
  // in any of the three tables and must give toRetornoOutrasOcorrencias; code 56 has one in
  // kSafra400 but not in kSafra240, so the same number is expected to change meaning with the
  // layout.
  for (int codigo = 0; codigo <= 99; ++codigo) {
    const Ocorrencia* o = porCodigo(codigo);
    // EXPECT rather than ASSERT keeps the loop going after a mismatch, and the streamed code tells
    // which row failed, so one run reports the whole set of differences.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(codigo), o ? o->tipo : toRetornoOutrasOcorrencias) << codigo;
  }
  // Walks the enumeration by position, which relies on its values running from 0 upward without
  // gaps. A kind added to the enumeration is picked up here without touching this test, and is
  // expected to fall back to code 2 until a table gives it a row.
  for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
    // Starts from the entry-confirmed row, the expected answer for a kind the table does not have.
    // The pointer is used below without a null check, so a table passed to this function must
    // contain code 2.
    const Ocorrencia* o = porCodigo(2);
    // Replaces the fallback when the kind has a row. Example: toRetornoDespesaCartorio is row 43
    // in the Safra tables, but Safra-Bradesco's row 43 uses toRetornoDespesasProtesto, so there
    // the first kind keeps the fallback and must answer "02".
    for (const Ocorrencia& x : tabela)
      if (x.tipo == tipo) o = &x;
    // The code is expected as text with two digits, so 6 becomes "06". The kind's name is streamed
    // because its position in the enumeration would say little in a failure.
    EXPECT_EQ(banco.TipoOcorrenciaToCod(tipo), IntToStrZero(o->codigo, 2)) << ToUtf8(EnumName(tipo));
    // Taken from the same row as the code above, so a description that belongs to another code
    // fails even when the code itself is right.
    EXPECT_EQ(banco.TipoOcorrenciaToDescricao(tipo), o->descricao) << ToUtf8(EnumName(tipo));
  }
}

// Adds nothing to the shared scenario; it gives these tests a suite name of their own, so they can
// be filtered and reported apart from other tests built on CenarioSafra.
class SafraTabelas : public CenarioSafra {};

// Checks one component through four combinations of bank and layout. Between Safra's two tables
// the differences are the wording of 21, 44 and 45 and the rows 56 to 58, so an answer that
// ignored the layout would fail on these.
TEST_F(SafraTabelas, OcorrenciasDeRetornoLinhaALinha) {
  // Set explicitly although a scenario may already have a layout, so the check does not depend on
  // the fixture's starting value.
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  ConfereOcorrencias(boleto.Banco(), kSafra400);
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  ConfereOcorrencias(boleto.Banco(), kSafra240);
  // From here on the component answers as Safra-Bradesco. The Safra checks have to be finished by
  // now, as nothing in this test selects Safra again.
  Seleciona(TZuvoTipoCobranca::cobSafraBradesco);
  // Safra-Bradesco is held to the same table under both layouts: unlike Safra, its occurrences
  // must not change with the family. Code 56, for instance, is expected to be known under CNAB 240
  // too.
  for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
    boleto.SetLayoutRemessa(familia);
    ConfereOcorrencias(boleto.Banco(), kSafraBradesco);
  }
}

// The CNAB 400 detail's 6.1.3 of the 2016 layout, which the Safra-Bradesco files carry too; the
// Safra CNAB 240 Part's movement codes (no CNAB 240 manual is kept).
constexpr teste::LinhaInstrucao kSafraInstrucoes[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaAlterarControleParticipante, 7, 0},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaAlterarNumeroControle, 8, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaConcederDesconto, 10, 0},
    {toRemessaNaoProtestar, 98, 10},
    {toRemessaCancelarDesconto, 11, 0},
    {toRemessaNaoCobrarJurosMora, 0, 11},
    {toRemessaDispensarJuros, 0, 11},
    {toRemessaCobrarJurosMora, 0, 16},
    {toRemessaCancelarInstrucaoProtesto, 18, 0},
    {toRemessaAlterarOutrosDados, 31, 0},
    {toRemessaAlterarValorTitulo, 0, 31},
    {toRemessaAlteracaoValorNominal, 0, 31},
    {toRemessaPedidoNegativacao, 0, 90},
    {toRemessaExcluirNegativacaoManterEmCarteira, 0, 91},
};

// Safra-Bradesco writes no CNAB 240 records.
constexpr teste::LinhaInstrucao kSafraBradescoInstrucoes[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 0, 2},
    {toRemessaConcederAbatimento, 0, 4},
    {toRemessaCancelarAbatimento, 0, 5},
    {toRemessaAlterarVencimento, 0, 6},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaAlterarNumeroControle, 0, 8},
    {toRemessaProtestar, 0, 9},
    {toRemessaNaoProtestar, 0, 10},
    {toRemessaNaoCobrarJurosMora, 0, 11},
    {toRemessaDispensarJuros, 0, 11},
    {toRemessaCobrarJurosMora, 0, 16},
    {toRemessaAlterarValorTitulo, 0, 31},
    {toRemessaAlteracaoValorNominal, 0, 31},
    {toRemessaPedidoNegativacao, 0, 90},
    {toRemessaExcluirNegativacaoManterEmCarteira, 0, 91},
};

// In the instruction rows the first number is the CNAB 240 code and the second the CNAB 400 one.
// They must not be mixed: toRemessaNaoProtestar is 98 in one and 10 in the other, while code 8
// means toRemessaAlterarNumeroControle in both but toRemessaAlterarSeuNumero in CNAB 400 alone.
TEST_F(SafraTabelas, CodigosDeRemessaLinhaALinha) {
  teste::ConfereInstrucoesLinhaALinha(boleto, kSafraInstrucoes);
  // The second table belongs to the other bank, so the switch must come between the two calls. Its
  // CNAB 240 column is 0 except for toRemessaRegistrar, which would not match Safra's codes:
  // toRemessaBaixar is 2 there and 0 here.
  Seleciona(TZuvoTipoCobranca::cobSafraBradesco);
  teste::ConfereInstrucoesLinhaALinha(boleto, kSafraBradescoInstrucoes);
}

// The reasons of the CNAB 400 manual of 2016 (6.2.1) in its words, and of 2010 (10.1) where the
// newer one no longer lists the code; any other reads as an unknown one. Safra describes reasons of
// refused registrations only, Safra-Bradesco those of every occurrence.
TEST_F(SafraTabelas, MotivosDeRejeicao) {
  // One row holds both banks' wording for the same reason, so the two loops below cannot drift
  // apart in the codes they cover. The last three rows, 104, 114 and 0, are unlisted codes that
  // test the fallback text.
  const struct {
    // Padded to three digits in the text, also in the fallback: 0 gives "000 - Outros Motivos".
    int motivo;
    // The separator is part of the expected text and is not uniform: codes up to 12 in this list
    // have "001-" style, those from 13 on have "013 - ".
    const char16_t* safra;
    // Listed reasons have a plain hyphen throughout, but the fallback keeps the spaced form, "104
    // - Outros Motivos", the same as Safra's.
    const char16_t* safraBradesco;
  } casos[] = {
      {1, u"001-MOEDA INVÁLIDA", u"001-Moeda Invalida"},
      {2, u"002-MOEDA INVÁLIDA PARA CARTEIRA", u"002-Moeda Invalida para Carteira"},
      {4, u"004-TIPO DE IOF. INVÁLIDO PARA COBRANÇA DE SEGUROS", u"004-Tipo de IOF Invalido para Cobranca de Seguros"},
      {8, u"008-VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO",
       u"008-Valor Juros ao Dia Maior que 5% do Valor do Titulo"},
      // 2016 gives 010 another meaning than 2010's "SEU NUMERO - NÃO NUMÉRICO PARA CHEQUE".
      {10, u"010-IMPOSSIBILIDADE DE REGISTRO - CONTATE O SEU GERENTE",
       u"010-Impossibilidade de Registro - Contate o Seu Gerente"},
      {12, u"012-CEP DE CIDADE INEXISTENTE", u"012-CEP de Cidade Inexistente"},
      {13, u"013 - CEP FORA DE FAIXA DA CIDADE", u"013-CEP Fora de Faixa da Cidade"},
      {16, u"016 - CEP NÃO CONSTA NA TABELA SAFRA", u"016-CEP Nao Consta na Tabela Safra"},
      {18, u"018 - DADOS DO CHEQUE NÃO NUMÉRICO", u"018-Dados do Cheque Nao Numerico"},
      {28, u"028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO", u"028-Nosso Numero Nao Numerico ou Zerado"},
      {29, u"029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO/INCONSISTENTE",
       u"029-Nosso Numero com Digito de Controle Errado/Inconsistente"},
      {42, u"042 - ESPÉCIE DE TÍTULO INVÁLIDO", u"042-Especie de Titulo Invalido"},
      {56, u"056 - CLIENTE NÃO CADASTRADO", u"056-Cliente Nao Cadastrado"},
      {63, u"063 - Carteira inválida para Cobrança Direta", u"063-Carteira Invalida para Cobranca Direta"},
      {80, u"080 - TÍTULO JÁ BAIXADO", u"080-Titulo Ja Baixado"},
      {88, u"088 - TÍTULO RECUSADO COMO GARANTIA (SACADO/NOVO/EXCLUSIVO/ALÇADA COMITÊ)",
       u"088-Titulo Recusado como Garantia (Sacado/Novo/Exclusivo/Alcada Comite)"},
      {99, u"099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA", u"099-Inclusao de Terceira Moeda Invalida"},
      {102,
       u"102 - INSTRUÇÃO NÃO PERMITIDA - PRAZO INVÁLIDO PARA NEGATIVAÇÃO (MÍNIMO 2 DIAS CORRIDOS APÓS O VENCIMENTO)",
       u"102-Instrucao Nao Permitida - Prazo Invalido para Negativacao (Minimo 2 Dias Corridos Apos o Vencimento)"},
      {115, u"115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)",
       u"115-Especie Doc Invalido para Modal/Ramo de Atividade (Reservado Cto)"},
      {104, u"104 - Outros Motivos", u"104 - Outros Motivos"},
      {114, u"114 - Outros Motivos", u"114 - Outros Motivos"},
      {0, u"000 - Outros Motivos", u"000 - Outros Motivos"},
  };
  // Asks for each reason twice, under a refused registration and under a settlement, since the
  // occurrence decides whether Safra describes the reason.
  for (const auto& caso : casos) {
    EXPECT_EQ(Safra().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, caso.motivo), caso.safra)
        << caso.motivo;
    // The empty text is expected even for the unlisted codes: outside a refusal Safra must not
    // answer with "Outros Motivos" either.
    EXPECT_EQ(Safra().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, caso.motivo), u"") << caso.motivo;
  }
  // The same cases are now read through the other bank's class, so SafraBradesco() is used from
  // here on instead of Safra().
  Seleciona(TZuvoTipoCobranca::cobSafraBradesco);
  for (const auto& caso : casos) {
    EXPECT_EQ(SafraBradesco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, caso.motivo),
              caso.safraBradesco)
        << caso.motivo;
    // The counterpart of Safra's empty answer: a settlement must give the full text, so a rule
    // copied from Safra that looked at the occurrence would fail here.
    EXPECT_EQ(SafraBradesco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, caso.motivo), caso.safraBradesco)
        << caso.motivo;
  }
}

}  // namespace
}  // namespace tavro::teste_safra
