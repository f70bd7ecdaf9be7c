// HSBC code tables compared row by row with the bank's tables typed here: return occurrences of
// each family with their descriptions, remittance instructions, the motives of a CNAB 240 return and
// the reason table of the Bradesco family that HSBC's CNAB 400 carries beside its rejection codes
// (and Banco do Nordeste with it).

#include <map>
#include <set>
#include <span>
#include <vector>

#include "banks/MotivosFamiliaBradesco.h"
#include "banks/hsbc_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"

namespace tavro::teste_hsbc {
namespace {

using enum TZuvoTipoOcorrencia;

using HSBCTabelas = CenarioHSBC;

// One row of an expected occurrence table, which ConfereOcorrencias checks three ways: codigo must
// read as tipo, tipo must answer a code, and codigo must give descricao. A row with only the first
// three members is a plain pair in which code and kind answer each other.
struct Ocorrencia {
  // Held as a number, so the leading zero of a code such as 02 is put back when the bank's answer
  // is compared.
  int codigo;
  // May repeat within a table, because several codes can read as one kind. Each repeated row then
  // needs volta, except the one whose code the kind answers.
  TZuvoTipoOcorrencia tipo;
  // Whole text including its two-digit prefix, so a wrong number in front fails just as wrong
  // wording does.
  const char16_t* descricao;
  // Zero means the kind answers codigo, so a row cannot ask for the answer 00. In the CNAB 400
  // table, code 31 has 6 here: it reads as toRetornoLiquidado, and that kind answers 06.
  int volta = 0;  // the code the kind answers when it is not the row's own
};

// Both ways, every code of 0-120 the table does not list keeping its own code.
void ConfereOcorrencias(TZuvoBoleto& boleto, TZuvoLayoutRemessa familia, std::span<const Ocorrencia> linhas) {
  // The layout has to be set before any lookup, because the same code means different things in
  // each: 7 is toRetornoLiquidadoPorConta in CNAB 400 and toRetornoRegistroConfirmado in CNAB 240.
  boleto.SetLayoutRemessa(familia);
  // The boleto passed in must already have this bank selected: the cast to TZuvoBancoHSBC below is
  // unchecked, so another layout class behind the reference would be undefined behaviour.
  TZuvoBanco& banco = boleto.Banco();
  // Gathers the codes that have a row, so that the second loop can tell which ones must fall
  // through.
  std::set<int> conhecidos;
  for (const Ocorrencia& o : linhas) {
    // The code is streamed into each check, since a bare failure inside the loop would not say
    // which row broke.
    EXPECT_EQ(banco.CodOcorrenciaToTipo(o.codigo), o.tipo) << o.codigo;
    // Rows sharing a kind have to expect the same answer. Rows 6 and 31 of the CNAB 400 table both
    // expect 06, the first from codigo and the second from volta = 6, padded to two digits.
    EXPECT_EQ(banco.TipoOcorrenciaToCod(o.tipo), IntToStrZero(o.volta ? o.volta : o.codigo, 2)) << o.codigo;
    // The text of the code sent, that of the kind's own code where several read as one kind.
    EXPECT_EQ(static_cast<TZuvoBancoHSBC&>(banco.BancoClass()).DescricaoDoCodigo(o.codigo), o.descricao) << o.codigo;
    // Must run for each row, or the loop below would expect the catch-all kind for a code that the
    // table does list.
    conhecidos.insert(o.codigo);
  }
  // The range goes past two digits, and past the highest code of either table (74 and 52), so
  // codes beyond the last row are tried too.
  for (int codigo = 0; codigo <= 120; ++codigo) {
    // Together with the loop above this makes the table exact: if the bank gives a kind of its own
    // to a code in this range that has no row, the test fails.
    if (!conhecidos.contains(codigo)) {
      // Codes without a row read as the catch-all kind. Among them are 0 in both layouts, 70 in
      // CNAB 400 and 10 in CNAB 240.
      EXPECT_EQ(banco.CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
    }
  }
}

// Note 13 of the CNAB 400 manual: a confirmation is never read as a payment nor as a rejection.
TEST_F(HSBCTabelas, OcorrenciasDeRetorno400) {
  // Settlements in cash and by cheque have separate codes but share a kind, and the kind answers
  // the cash code: 31 gives 06, 32 gives 15, 33 gives 07, 36 gives 16 and 39 gives 38. Codes 49
  // and 74 likewise go back to 14 and 73. Reading a code and writing the kind out again therefore
  // loses the distinction, which survives only in the description taken from the code.
  const Ocorrencia linhas[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada rejeitada ou Instrução rejeitada"},
      {6, toRetornoLiquidado, u"06-Liquidação normal em dinheiro"},
      {7, toRetornoLiquidadoPorConta, u"07-Liquidação por conta em dinheiro"},
      {9, toRetornoBaixaAutomatica, u"09-Baixa automática"},
      {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções"},
      {11, toRetornoTituloEmSer, u"11-Títulos em ser (Conciliação Mensal)"},
      {12, toRetornoAbatimentoConcedido, u"12-Abatimento concedido"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento prorrogado"},
      {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em cartório em dinheiro"},
      {16, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"16-Liquidação após baixa, em dinheiro"},
      {17, toRetornoEntradaEmCartorio, u"17-Entregue em cartório"},
      {18, toRetornoConfInstrucaoProtesto, u"18-Instrução automática de protesto/serasa"},
      {21, toRetornoRecebimentoInstrucaoAlterarJuros, u"21-Instrução de alteração de mora"},
      {22, toRetornoRecebimentoInstrucaoProtestar, u"22-Instrução de protesto/serasa processada/re-emitida"},
      {23, toRetornoRecebimentoInstrucaoSustarProtesto, u"23-Cancelamento de protesto/serasa processado"},
      {27, toRetornoAcertoControleParticipante, u"27-Número do cedente ou controle do participante alterado"},
      {31, toRetornoLiquidado, u"31-Liquidação normal em cheque/compensação/banco correspondente", 6},
      {32, toRetornoLiquidadoEmCartorio, u"32-Liquidação em cartório em cheque", 15},
      {33, toRetornoLiquidadoPorConta, u"33-Liquidação por conta em cheque", 7},
      {36, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"36-Liquidação após baixa, em cheque", 16},
      {37, toRetornoBaixaPorProtesto, u"37-Baixa de título protestado"},
      {38, toRetornoLiquidadoSemRegistro,
       u"38-Liquidação de título não registrado - em dinheiro (Cobrança Expressa ou Cobrança Diretiva)"},
      {39, toRetornoLiquidadoSemRegistro,
       u"39-Liquidação de título não registrado - em cheque (Cobrança Expressa ou Cobrança Diretiva)", 38},
      {49, toRetornoVencimentoAlterado, u"49-Vencimento alterado", 14},
      {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA aceito pelo sacado"},
      {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo sacado"},
      {69, toRetornoCustasProtesto, u"69-Despesas/custas de cartório"},
      {71, toRetornoComandoRecusado, u"71-Ocorrência/Instrução não permitida para título em garantia de operação"},
      {72, toRetornoDescontoConcedido, u"72-Concessão de Desconto Aceito"},
      {73, toRetornoDescontoCancelado, u"73-Cancelamento Condição de Desconto Fixo Aceito"},
      {74, toRetornoDescontoCancelado, u"74-Cancelamento de Desconto Diário Aceito", 73},
  };
  // Leaves the boleto in CNAB 400, and the check on 70 below relies on that, because descriptions
  // also depend on the layout. The call itself has already required 70, which has no row, to read
  // as the catch-all kind.
  ConfereOcorrencias(boleto, TZuvoLayoutRemessa::c400, linhas);
  // 70 has no kind: it keeps its code and the bank's text.
  EXPECT_EQ(HSBC().DescricaoDoCodigo(70), u"70-Ressarcimento sobre títulos");
}

// Note 40 of the CNAB 240 manual, with the unregistered collection's 07 and 08.
TEST_F(HSBCTabelas, OcorrenciasDeRetorno240) {
  // Do not merge these rows with the CNAB 400 ones: code 17 is an entry at the registry office
  // there and a settlement after write-off here, and 12 changes from a granted rebate to the
  // receipt of the instruction. Two rows use volta: 7 reads as a confirmation and goes back as 02,
  // and 8 reads as a rejection and goes back as 03.
  const Ocorrencia linhas[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada rejeitada"},
      {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
      {6, toRetornoLiquidado, u"06-Liquidação"},
      {7, toRetornoRegistroConfirmado, u"07-Emissão Confirmada", 2},
      {8, toRetornoRegistroRecusado, u"08-Parcela Rejeitada", 3},
      {9, toRetornoBaixado, u"09-Baixa"},
      {11, toRetornoTituloEmSer, u"11-Conciliação Mensal (Títulos em Ser)"},
      {12, toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação recebimento instrução de abatimento"},
      {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
       u"13-Confirmação recebimento instrução de cancelamento abatimento"},
      {14, toRetornoRecebimentoInstrucaoAlterarVencimento, u"14-Confirmação recebimento instrução alteração de vencimento"},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou liquidação título não registrado"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação recebimento instrução de protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto,
       u"20-Confirmação recebimento instrução de sustação/cancelamento de protesto"},
      {23, toRetornoEncaminhadoACartorio, u"23-Remessa a cartório (aponte em cartório)"},
      {25, toRetornoBaixaPorProtesto, u"25-Protestado e baixado (baixa por ter sido protestado)"},
      {26, toRetornoInstrucaoRejeitada, u"26-Instrução rejeitada"},
      {27, toRetornoAlteracaoInstrucao, u"27-Alteração de Instrução pelo Cedente"},
      {28, toRetornoDespesasProtesto, u"28-Despesas de cartório"},
      {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de dados rejeitada"},
      {31, toRetornoComandoRecusado, u"31-Transferência de Carteira Rejeitada"},
      {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA aceito pelo sacado"},
      {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo sacado"},
  };
  // Sets CNAB 240 for the remaining checks of this test as well, both the text of code 10 and the
  // answers of kinds without a code.
  ConfereOcorrencias(boleto, TZuvoLayoutRemessa::c240, linhas);
  // Code 10 has a text but no kind. The loop in ConfereOcorrencias has just required it to read as
  // toRetornoOutrasOcorrencias, so it gets no row in the table.
  EXPECT_EQ(HSBC().DescricaoDoCodigo(10), u"10-Reembolso");
  // Every other kind answers 02.
  for (TZuvoTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRetornoBaixaSimples, toRemessaBaixar}) {
    // The answer cannot be turned back into the kind: 02 comes out for toRetornoRegistroConfirmado
    // and also for a remittance kind such as toRemessaBaixar.
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo), u"02");
    // The description follows the fallback code and not the kind, so an unlisted kind is described
    // as a confirmed entry.
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(tipo), u"02-Entrada confirmada");
  }
}

// Note 6, kind by kind; the layout writes no CNAB 240 title records.
TEST_F(HSBCTabelas, InstrucoesDeRemessa) {
  // The last column holds the expected code, and some kinds share one: postponing and altering the
  // due date both give 6, while 8, 10, 11 and 49 each serve two kinds as well. Such kinds must
  // stay in separate rows, since each is mapped on its own and could go wrong alone.
  const teste::LinhaInstrucao tabela[] = {
      {toRemessaRegistrar, 0, 1},
      {toRemessaBaixar, 0, 2},
      {toRemessaConcederAbatimento, 0, 4},
      {toRemessaCancelarAbatimento, 0, 5},
      {toRemessaProrrogarVencimento, 0, 6},
      {toRemessaAlterarVencimento, 0, 6},
      {toRemessaAlterarControleParticipante, 0, 7},
      {toRemessaAlterarSeuNumero, 0, 8},
      {toRemessaAlterarNumeroControle, 0, 8},
      {toRemessaProtestar, 0, 9},
      {toRemessaSustarProtesto, 0, 10},
      {toRemessaCancelarInstrucaoProtesto, 0, 10},
      {toRemessaNaoCobrarJurosMora, 0, 11},
      {toRemessaDispensarJuros, 0, 11},
      {toRemessaConcederDesconto, 0, 13},
      {toRemessaCancelarDesconto, 0, 14},
      {toRemessaAlterarNumeroDiasProtesto, 0, 49},
      {toRemessaAlterarPrazoProtesto, 0, 49},
      {toRemessaProtestoFinsFalimentares, 0, 57},
      {toRemessaNegativacaoSerasa, 0, 93},
      {toRemessaExcluirNegativacaoSerasa, 0, 94},
  };
  teste::ConfereInstrucoesLinhaALinha(boleto, tabela);
}

// Note 42 of the CNAB 240 manual: 42-A for the rejections 03, 26, 30 and 31, 42-B for the costs of
// 28, 42-C for how 06, 09 and 17 were paid or written off, 42-D for the tariff of 02; nothing else.
TEST_F(HSBCTabelas, MotivosDoCnab240) {
  // Needed before the lookups, because reasons depend on the layout too: reason 80 of a
  // confirmation has its own text in CNAB 240 but is absent from the CNAB 400 list further down.
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  // One list serves the four rejection kinds. The gaps are part of the expectation: 17 to 19, 22,
  // 25 or 97, for example, must give the fallback text.
  const std::set<int> rejeicoes = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 20, 21, 23, 24, 26,
                                   27, 28, 30, 33, 34, 35, 37, 38, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 55, 57,
                                   58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78,
                                   79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 99};
  // Codes are grouped by kind because a reason has no meaning by itself: 8 is a protest cost under
  // toRetornoDespesasProtesto and a registry payment under toRetornoLiquidado. The empty set for
  // toRetornoTituloEmSer is deliberate input, requiring the fallback for each code tried.
  const std::map<TZuvoTipoOcorrencia, std::set<int>> codigos = {
      {toRetornoRegistroRecusado, rejeicoes},
      {toRetornoInstrucaoRejeitada, rejeicoes},
      {toRetornoAlteracaoOutrosDadosRejeitada, rejeicoes},
      {toRetornoComandoRecusado, rejeicoes},
      {toRetornoDespesasProtesto, {8}},
      {toRetornoLiquidado, {2, 3, 4, 8, 9, 10, 13}},
      {toRetornoBaixado, {2, 3, 4, 8, 9, 10, 13}},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, {2, 3, 4, 8, 9, 10, 13}},
      {toRetornoRegistroConfirmado, {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93}},
      {toRetornoTituloEmSer, {}},
  };
  // Tries the whole range for each kind, 10 kinds by 121 codes, so a reason that leaks from one
  // kind into another is found along with missing ones.
  for (const auto& [tipo, proprios] : codigos)
    for (int codigo = 0; codigo <= 120; ++codigo) {
      // Asked of the bank and not of a table, so the choice of list by layout and kind is tested
      // along with the texts.
      const std::u16string texto = Banco().CodMotivoRejeicaoToDescricao(tipo, codigo);
      // A listed code must open with its own number and a hyphen, 7 giving "07-". The fallback has
      // a space in that place, as in "07 - Outros Motivos", so three characters are enough to tell
      // them apart. Two digits suffice because no code listed here goes above 99.
      if (proprios.contains(codigo))
        EXPECT_EQ(texto.substr(0, 3), IntToStrZero(codigo, 2) + u"-") << static_cast<int>(tipo) << " " << codigo;
      else
        EXPECT_EQ(texto, MotivoSemTexto(codigo)) << static_cast<int>(tipo) << " " << codigo;
    }
  // Samples of the complete wording, since the loop above looks only at the first three characters
  // of a listed code.
  const struct {
    // Part of the key: the same code may appear again under another kind with another text.
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  } textos[] = {
      {toRetornoRegistroRecusado, 1, u"01-Código do banco inválido"},
      {toRetornoRegistroRecusado, 7, u"07-Código de Convênio inválido ou não Cadastrado"},
      {toRetornoInstrucaoRejeitada, 11, u"11-Forma de cadastramento do título inválido"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 49, u"49-CEP sem praça de cobrança (não localizado)"},
      {toRetornoComandoRecusado, 84, u"84-Não Aceito Desconto – Enviado Carteira Simples"},
      {toRetornoComandoRecusado, 99, u"99-Outras Irregularidades"},
      {toRetornoDespesasProtesto, 8, u"08-Custas de protesto"},
      {toRetornoLiquidado, 2, u"02-Por conta"},
      {toRetornoLiquidado, 3, u"03-No próprio banco"},
      {toRetornoLiquidado, 4, u"04-Compensação"},
      {toRetornoLiquidado, 8, u"08-Em cartório"},
      {toRetornoBaixado, 9, u"09-Comandada banco"},
      {toRetornoBaixado, 10, u"10-Comandada cliente arquivo"},
      {toRetornoBaixado, 13, u"13-Decurso prazo - banco"},
      {toRetornoRegistroConfirmado, 80, u"80-Registro Borderô Emissão Expressa"},
      {toRetornoRegistroConfirmado, 86, u"86-Liquidação – Auto Atendimento"},
      {toRetornoRegistroConfirmado, 93, u"93-Bancos Correspondentes"},
  };
  // The kind is printed as its number next to the code, which together identify the failing
  // sample.
  for (const auto& t : textos)
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(t.tipo, t.codigo), t.texto) << static_cast<int>(t.tipo) << " " << t.codigo;
}

// The reason table of the Bradesco family, which HSBC's CNAB 400 answers for every kind but the
// rejection (its own note 14) and Banco do Nordeste for every kind: every kind with exactly its
// codes, the texts the bank's table quotes, and the fallback for every other code and kind.
TEST_F(HSBCTabelas, MotivosDaFamiliaBradesco) {
  // Switches to the layout in which this bank answers from the family's table. In CNAB 240 the
  // same calls would be answered from the lists of the previous test.
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  // Built in steps because the tariff codes are nearly continuous. The result is 2 to 6, 8, 12 to
  // 107 and 110, which makes 6 + 96 + 1 = 103 codes; 7, 9 to 11, 108 and 109 stay out and must
  // give the fallback.
  std::vector<int> tarifas = {2, 3, 4, 5, 6, 8};
  for (int c = 12; c <= 107; ++c) tarifas.push_back(c);
  tarifas.push_back(110);
  // Expected codes of the 14 kinds that have reasons, lists only; the wording is sampled further
  // down. A code added to the family's table needs its entry here and a new total in both size
  // checks below.
  const std::map<TZuvoTipoOcorrencia, std::vector<int>> codigos = {
      {toRetornoAlteracaoOutrosDadosRejeitada, {1,  4,  5,  8,  15, 16, 17, 18, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                                                34, 38, 39, 40, 42, 46, 48, 53, 54, 57, 58, 60, 79, 80, 85, 88, 91}},
      {toRetornoBaixadoInstAgencia, {0, 14, 15, 16, 20}},
      {toRetornoBaixadoViaArquivo, {0, 10}},
      {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
      {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31,
                                  33, 34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86, 94}},
      {toRetornoDebitoTarifas, tarifas},
      {toRetornoDesagendamentoDebitoAutomatico, {81, 82, 83, 84}},
      {toRetornoEntradaRejeitaCEPIrregular, {48}},
      {toRetornoLiquidado, {0, 15, 42}},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, {0, 15}},
      {toRetornoLiquidadoEmCartorio, {0, 15}},
      {toRetornoOcorrenciasDoSacado, {78, 116}},
      {toRetornoRegistroConfirmado, {0,  1,  4,  15, 17, 21, 24, 38, 39, 43, 45, 46, 47, 48,
                                     50, 53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 86, 89, 90}},
      {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 13, 16, 18, 20, 21, 22, 24, 28, 38,
                                   44, 45, 46, 47, 48, 50, 63, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75}},
  };
  // Running total of expected pairs of kind and code, compared with the size of the real table
  // after the loop.
  size_t linhas = 0;
  for (const auto& [tipo, lista] : codigos) {
    // A set both speeds the membership test and drops a code typed twice, so a duplicate cannot
    // inflate the total.
    const std::set<int> proprios(lista.begin(), lista.end());
    linhas += proprios.size();
    for (int codigo = 0; codigo <= 120; ++codigo) {
      // Compares two truth values: the text is the fallback exactly when the code is not listed.
      // The prefix test used for CNAB 240 would not work here, because texts such as "Nosso numero
      // duplicado" carry no number.
      EXPECT_EQ(DescricaoMotivoFamiliaBradesco(tipo, codigo) == MotivoSemTexto(codigo), !proprios.contains(codigo))
          << static_cast<int>(tipo) << " " << codigo;
      // Rejections are left out because the bank answers them from its own table in this layout.
      // The family's texts for them are still covered by the direct call above.
      if (tipo != toRetornoRegistroRecusado) {
        // Holds for unlisted codes as well, so the bank has to pass on the family's fallback
        // unchanged.
        EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(tipo, codigo), DescricaoMotivoFamiliaBradesco(tipo, codigo));
      }
    }
  }
  // Guards the lists typed above: the loop alone would not notice a code missing from both the
  // lists and the table.
  EXPECT_EQ(linhas, 267u);
  // Equal totals leave no room for rows the loop cannot see, such as a kind absent from the map, a
  // code above 120 or a repeated pair.
  EXPECT_EQ(MotivosFamiliaBradesco().size(), 267u);

  // Wording samples for the family's table, keyed by kind and code like those of the CNAB 240
  // test. Accents are present in some texts and missing in others, and both must be kept as typed,
  // since the comparison is exact.
  struct Texto {
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  } textos[] = {
      {toRetornoBaixadoInstAgencia, 0, u"00-Baixado conforme instrucoes na agencia"},
      {toRetornoBaixadoInstAgencia, 14, u"14-Titulo protestado"},
      {toRetornoBaixadoInstAgencia, 15, u"15-Titulo excluido"},
      {toRetornoBaixadoInstAgencia, 16, u"16-Titulo baixado pelo banco por decurso de prazo"},
      {toRetornoBaixadoInstAgencia, 20, u"20-Titulo baixado e transferido para desconto"},
      {toRetornoBaixadoViaArquivo, 0, u"00-Ocorrencia aceita"},
      {toRetornoBaixadoViaArquivo, 10, u"10=Baixa comandada pelo cliente"},
      {toRetornoBaixaRejeitada, 4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
      {toRetornoBaixaRejeitada, 7, u"07-Agencia\\Conta\\Digito invalidos"},
      {toRetornoBaixaRejeitada, 8, u"08-Nosso numero invalido"},
      {toRetornoBaixaRejeitada, 10, u"10-Carteira invalida"},
      {toRetornoBaixaRejeitada, 15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
      {toRetornoBaixaRejeitada, 40, u"40-Titulo com ordem de protesto emitido"},
      {toRetornoBaixaRejeitada, 42, u"42-Codigo para baixa/devolucao via Telebradesco invalido"},
      {toRetornoBaixaRejeitada, 60, u"60-Movimento para titulo nao cadastrado"},
      {toRetornoBaixaRejeitada, 77, u"70-Transferencia para desconto nao permitido para a carteira"},
      {toRetornoBaixaRejeitada, 85, u"85-Titulo com pagamento vinculado"},
      {toRetornoDesagendamentoDebitoAutomatico, 81, u"81-Tentativas esgotadas, baixado"},
      {toRetornoDesagendamentoDebitoAutomatico, 82, u"82-Tentativas esgotadas, pendente"},
      {toRetornoDesagendamentoDebitoAutomatico, 83, u"83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
      {toRetornoDesagendamentoDebitoAutomatico, 84, u"84-Cancelado pelo sacado e baixado, conforme negociação"},
      {toRetornoEntradaRejeitaCEPIrregular, 48, u"48-CEP invalido"},
      {toRetornoLiquidado, 0, u"00-Titulo pago com dinheiro"},
      {toRetornoLiquidado, 15, u"15-Titulo pago com cheque"},
      {toRetornoLiquidado, 42, u"42-Rateio nao efetuado"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00-Pago com dinheiro"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15-Pago com cheque"},
      {toRetornoLiquidadoEmCartorio, 0, u"00-Pago com dinheiro"},
      {toRetornoLiquidadoEmCartorio, 15, u"15-Pago com cheque"},
      {toRetornoOcorrenciasDoSacado, 78, u"78-Sacado alega que faturamento e indevido"},
      {toRetornoOcorrenciasDoSacado, 116, u"116-Sacado aceita/reconhece o faturamento"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01-Código do Banco inválido"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 8, u"08-Nosso número inválido"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 91, u"91-E-mail sacado não recebido"},
      {toRetornoComandoRecusado, 2, u"02-Código do registro detalhe inválido"},
      {toRetornoComandoRecusado, 28, u"28-Código de desconto via Telebradesco inválido"},
      {toRetornoComandoRecusado, 94, u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {toRetornoDebitoTarifas, 2, u"02-Tarifa de permanência título cadastrado"},
      {toRetornoDebitoTarifas, 8, u"08-Custas de protesto"},
      {toRetornoDebitoTarifas, 13, u"13-Tarifa titulo pago no Bradesco"},
      {toRetornoDebitoTarifas, 110, u"110-Tarifa reg/pagto Bradesco Expresso"},
      {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
      {toRetornoRegistroConfirmado, 4, u"04-Cod. movimentacao nao permitido p/ a carteira"},
      {toRetornoRegistroConfirmado, 67, u"67-Débito automático agendado"},
      {toRetornoRegistroRecusado, 2, u"02-Codigo do registro detalhe invalido"},
      {toRetornoRegistroRecusado, 7, u"Agencia\\Conta\\Digito invalido"},
      {toRetornoRegistroRecusado, 9, u"Nosso numero duplicado"},
      {toRetornoRegistroRecusado, 74, u"Debito nao agendado - Conforme seu pedido titulo nao registrado"},
      {toRetornoRegistroRecusado, 75, u"Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
  };
  // Calls the family's function directly, for through this bank the samples of
  // toRetornoRegistroRecusado would be looked up in another table.
  for (const Texto& t : textos)
    EXPECT_EQ(DescricaoMotivoFamiliaBradesco(t.tipo, t.codigo), t.texto) << static_cast<int>(t.tipo) << " " << t.codigo;

  // Reason 7 exists under other kinds, such as toRetornoBaixaRejeitada, but not under a
  // confirmation, so the lookup has to match the pair and not the code alone.
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 7), u"07 - Outros Motivos");
  // The fallback shows just the first two digits of a longer code, so 123 comes out as 12.
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 123), u"12 - Outros Motivos");
  // Reason 116 has a text under toRetornoOcorrenciasDoSacado, but under this kind it falls back,
  // cut to 11.
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 116), u"11 - Outros Motivos");
  // A kind with no reasons at all gets the fallback too, with 0 padded to 00.
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 0), u"00 - Outros Motivos");
  // The rejection of a CNAB 400 return is its note 14.
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 53), u"53-Código de ocorrência comandada inválido");
  // The family's table lists 46 for a rejection, so getting the fallback here shows that the bank
  // does not consult that table for this kind.
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 46), u"46 - Outros Motivos");

  // Banco do Nordeste answers the same table.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoNordeste);
  // Goes through the real table row by row, rejections included, unlike the loop for the first
  // bank, which had to skip them.
  for (const MotivoTipo& m : MotivosFamiliaBradesco())
    EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;
  // Same fallback after the change of bank, checked apart because the loop above visits listed
  // codes only.
  EXPECT_EQ(Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 7), u"07 - Outros Motivos");
}

}  // namespace
}  // namespace tavro::teste_hsbc
