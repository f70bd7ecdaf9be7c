// Caixa code tables, row by row as the bank's tables print them: return occurrences of each
// family with their descriptions, remittance instructions, settlement channels and motives.

#include <algorithm>
#include <span>
#include <vector>

#include "banks/caixa_ambiente.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"

namespace tavro::teste_caixa {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// A row ties a bank code to its kind and printed description within one CNAB family.
// ConfereOcorrencias uses it in both directions, from code to kind and from kind back to code and
// text, so a code and a kind may each appear only once in a table.
struct Ocorrencia {
  // Held as a number; the comparison pads it to the two digits the bank writes, so 6 is expected
  // back as "06".
  int codigo;
  // A kind in two rows would demand two different codes from the same TipoOcorrenciaToCod call,
  // and one of them would fail.
  TZuvoTipoOcorrencia tipo;
  // The whole expected text with its "NN-" prefix, because TipoOcorrenciaToDescricao is compared
  // for equality and not for a part.
  const char16_t* descricao;
};

// Gaps in the codes are part of the table: 10, 11, 15, 16 and others have no row, and
// ConfereOcorrencias then requires the catch-all kind for them. Adding a code to the reader
// without a row here therefore fails the test. The order of rows does not matter, as each code is
// looked up by a scan.
const Ocorrencia kOcorrencias240[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada, u"01-Solicitação de Impressão de Títulos Confirmada"},
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, u"09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    // The bank's manual lists 17 with the settlements 06 and 09 but gives it no text: FEBRABAN's.
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
    // The manual's words: the payer is "Pagador", the slip "Boleto".
    {35, toRetornoConfirmacaoInclusaoBancoSacado, u"35-Confirmação de Inclusão Banco de Pagador"},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado, u"36-Confirmação de Alteração Banco de Pagador"},
    {37, toRetornoConfirmacaoExclusaoBancoSacado, u"37-Confirmação de Exclusão Banco de Pagador"},
    {38, toRetornoEmissaoBloquetoBancoSacado, u"38-Emissão de Boletos de Banco de Pagador"},
    {39, toRetornoManutencaoSacadoRejeitada, u"39-Manutenção de Pagador Rejeitada"},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada, u"40-Entrada de Título via Banco de Pagador Rejeitada"},
    {41, toRetornoManutencaoBancoSacadoRejeitada, u"41-Manutenção de Banco de Pagador Rejeitada"},
    {44, toRetornoBaixaOuLiquidacaoEstornada, u"44-Estorno de Baixa / Liquidação"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, u"45-Alteração de Dados"},
    {46, toRetornoLiquidadoOnLine, u"46-Liquidação On-line"},
    {47, toRetornoEstornoLiquidacaoOnLine, u"47-Estorno de Liquidação On-line"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
     u"62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

// The same numbers carry other meanings than in CNAB 240: 6 is a settlement there and a changed
// company field here, while the settlement here is 21. Code 99 is a real row, the rejected title,
// whereas in the CNAB 240 table it is unlisted and reads as the catch-all kind.
const Ocorrencia kOcorrencias400[] = {
    {1, toRetornoRegistroConfirmado, u"01-Entrada Confirmada"},
    {2, toRetornoBaixaManualConfirmada, u"02-Baixa Manual Confirmada"},
    {3, toRetornoAbatimentoConcedido, u"03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, u"04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, u"05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, u"06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, u"07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, u"08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, u"09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, u"10-Alteração com Reemissão de Boleto Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     u"11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     u"12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {20, toRetornoTituloEmSer, u"20-Em Ser"},
    {21, toRetornoLiquidado, u"21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, u"22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, u"23-Baixa por Devolução"},
    {25, toRetornoBaixaPorProtesto, u"25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, u"26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, u"27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, u"28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, u"29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, u"30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, u"31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, u"32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, u"33-Estorno de Baixa / Liquidação"},
    {34, toRetornoDebitoTarifas, u"34-Tarifas Diversas"},
    {35, toRetornoLiquidadoOnLine, u"35-Liquidação On-line"},
    {36, toRetornoEstornoLiquidacaoOnLine, u"36-Estorno de Liquidação On-line"},
    {37, toRetornoTransferenciaCarteira, u"37-Transferência para a Cobrança Simples"},
    {38, toRetornoBaixaTransferenciaParaDesconto, u"38-Transferência para a Cobrança Descontada"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Reconhecido pelo Pagador DDA"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Não Reconhecido pelo Pagador DDA"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Recusado no DDA"},
    {99, toRetornoRegistroRecusado, u"99-Rejeição do Título"},
};

// Both ways and nothing more: every code of 0 to 99 the table does not list keeps its own code.
void ConfereOcorrencias(TZuvoBoleto& boleto, TZuvoLayoutRemessa familia, std::span<const Ocorrencia> tabela) {
  // The family must be chosen before any lookup, since the bank object answers by the current
  // layout: code 2 is a confirmed entry under c240 and a manual write-off under c400.
  boleto.SetLayoutRemessa(familia);
  TZuvoBanco& b = boleto.Banco();
  // Covers every value two digits can hold, so that unlisted codes are tested as well as the rows.
  for (int codigo = 0; codigo <= 99; ++codigo) {
    // Stays null when no row has the code, which is how the loop below tells a gap from a row.
    const Ocorrencia* linha = nullptr;
    // The scan does not stop at the first match, so if a code were entered twice the later row
    // would win and the earlier one would go unchecked.
    for (const Ocorrencia& o : tabela)
      if (o.codigo == codigo) linha = &o;
    const TZuvoTipoOcorrencia tipo = b.CodOcorrenciaToTipo(codigo);
    // A gap is checked in one direction only. Many codes fall into toRetornoOutrasOcorrencias, so
    // there is no single code to expect on the way back.
    if (!linha) {
      // EXPECT lets the loop go on after a failure, so one run reports each wrong code; the
      // streamed number says which one it was.
      EXPECT_EQ(tipo, toRetornoOutrasOcorrencias) << codigo;
      continue;
    }
    EXPECT_EQ(tipo, linha->tipo) << codigo;
    // The way back must restore the leading zero: 1 gives "01", not "1".
    EXPECT_EQ(b.TipoOcorrenciaToCod(linha->tipo), IntToStrZero(codigo, 2)) << codigo;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(linha->tipo), linha->descricao) << codigo;
  }
}

using CaixaTabelas = AmbienteCaixa;

// Binds the table to its family; pairing it with c400 would fail at once, as code 1 already names
// a different kind there.
TEST_F(CaixaTabelas, ReturnOccurrencesOfCnab240) { ConfereOcorrencias(boleto, c240, kOcorrencias240); }

// The same check over the other family, where 99 at the end of the loop is a listed code.
TEST_F(CaixaTabelas, ReturnOccurrencesOfCnab400) { ConfereOcorrencias(boleto, c400, kOcorrencias400); }

// Switches the family back and forth on one bank object, so it also shows that each lookup follows
// the current layout and does not keep the earlier answer.
TEST_F(CaixaTabelas, KindsWithoutACodeInTheFamily) {
  TZuvoBanco& b = boleto.Banco();
  boleto.SetLayoutRemessa(c400);
  // Settlement is 06 in one family and 21 in the other; a kind of only one family has no code
  // and no description in the other.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoLiquidado), u"21");
  // This kind is code 1 in the CNAB 240 table and has no row in the CNAB 400 one. The answer is
  // empty text, not "00" or the code of the other family.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoSolicitacaoImpressaoTituloConfirmada), u"");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoSolicitacaoImpressaoTituloConfirmada), u"");
  // From here on the expectations are those of CNAB 240; without this line the settlement below
  // would still read 21.
  boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoLiquidado), u"06");
  // The reverse case: this kind is code 20 of CNAB 400, while 20 in CNAB 240 belongs to the
  // confirmation of a protest being withdrawn.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTituloEmSer), u"");
  // The catch-all kind receives all unlisted codes but has none itself, so the original code
  // cannot be recovered from the kind.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"");
  // A remittance kind is not a return occurrence, and the return description for it is empty.
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRemessaRegistrar), u"");
}

// The movement tables of the manuals, kind by kind: CNAB 240 C004 (less the codes no kind names,
// and 33, whose split of the credit no field carries), CNAB 400 NE017.
const teste::LinhaInstrucao kRemessa[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaConcederAbatimento, 4, 3},
    {toRemessaCancelarAbatimento, 5, 4},
    {toRemessaAlterarVencimento, 6, 5},
    {toRemessaAlterarUsoEmpresa, 0, 6},
    {toRemessaAlterarPrazoProtesto, 0, 7},
    {toRemessaConcederDesconto, 7, 0},
    {toRemessaCancelarDesconto, 8, 0},
    {toRemessaAlterarPrazoDevolucao, 0, 8},
    {toRemessaProtestar, 9, 0},
    {toRemessaAlterarOutrosDados, 31, 9},
    {toRemessaSustarProtestoBaixarTitulo, 10, 0},
    {toRemessaCancelarInstrucaoProtestoBaixa, 10, 0},
    {toRemessaAlterarDadosEmissaoBloqueto, 0, 10},
    {toRemessaSustarProtestoManterCarteira, 11, 0},
    {toRemessaCancelarInstrucaoProtesto, 11, 0},
    {toRemessaAlterarProtestoDevolucao, 0, 11},
    {toRemessaAlterarJurosMora, 12, 0},
    {toRemessaAlterarDevolucaoProtesto, 0, 12},
    {toRemessaDispensarJuros, 13, 0},
    {toRemessaAlterarMulta, 14, 0},
    {toRemessaDispensarMulta, 15, 0},
    {toRemessaAlterarDesconto, 16, 0},
    {toRemessaNaoConcederDesconto, 17, 0},
    {toRemessaAlterarValorAbatimento, 18, 0},
    {toRemessaAlterarNomeEnderecoSacado, 31, 0},
    {toRemessaAlterarDadosPagador, 31, 0},
    {toRemessaPedidoCancelamentoDadosRateioCredito, 34, 0},
    {toRemessaAlteracaoValorNominal, 47, 0},
    {toRemessaAlterarValorTitulo, 47, 0},
    {toRemessaAlterarValorMinimoMaximo, 48, 0},
    {toRemessaAlterarValorMinimo, 48, 0},
};

// The rows cannot be inverted in the CNAB 240 column, because several kinds share a code: 10, 11,
// 47 and 48 serve two kinds each, and 31 serves three. In the CNAB 400 column each code from 1 to
// 12 appears once. No row has 0 in both columns.
TEST_F(CaixaTabelas, RemittanceInstructions) { teste::ConfereInstrucoesLinhaALinha(boleto, kRemessa); }

// These texts have no code prefix, unlike the settlement motives of CNAB 240 in MotivesRowByRow,
// which repeat the same words after "02-" to "14-". A change of wording has to be made in both
// lists.
const std::pair<int, const char16_t*> kLiquidacao240[] = {
    {2, u"Casa Lotérica"},
    {3, u"Agências CAIXA"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Internet Banking"},
    {7, u"Correspondente Bancário"},
    {8, u"Em Cartório"},
    {9, u"Comandada Banco"},
    {10, u"Comandada Cliente via Arquivo"},
    {11, u"Comandada Cliente On-line"},
    {12, u"Decurso Prazo - Cliente"},
    {13, u"Decurso Prazo - Banco"},
    {14, u"Protestado"},
};

// Calls the Caixa class directly with a number, and compares against the plain channel names
// without choosing a layout first.
TEST_F(CaixaTabelas, SettlementChannels) {
  // The range passes both ends of the table on purpose: -1, 0, 1 and everything from 15 to 100
  // must give empty text.
  for (int codigo = -1; codigo <= 100; ++codigo) {
    // Declared inside the loop so that each code starts out expecting nothing; a string kept from
    // the code before would make a gap after a row expect that row's text.
    std::u16string esperado;
    for (const auto& [c, texto] : kLiquidacao240)
      if (c == codigo) esperado = texto;
    EXPECT_EQ(Caixa().CodigoLiquidacao_Descricao(codigo), esperado) << codigo;
  }
}

// One motive of a list. The kinds it applies to and its family stand in ListaMotivos, so that
// kinds with the same motives need the rows only once.
struct Motivo {
  int codigo;
  // Written just as the bank object returns it. Most lists carry the "NN-" prefix, but the CNAB
  // 400 rejections do not: code 25 there reads "Dígito do Nosso Número não confere".
  const char16_t* texto;
};

// A family, the kinds that share a list of motives, the rows, and what a code without a row gives
// (nullptr: the code and " - Outros Motivos").
struct ListaMotivos {
  // The same kind may appear under both families with different rows, as the settlement does, so
  // family and kind together select a list.
  TZuvoLayoutRemessa familia;
  // Each kind here is run against all the rows, so a list may join only kinds whose answers are
  // the same for every compared code.
  std::vector<TZuvoTipoOcorrencia> tipos;
  std::vector<Motivo> linhas;
  // Null and empty text mean different things here. With nullptr, code 22 without a row expects
  // "22 - Outros Motivos"; with u"" it expects empty text.
  const char16_t* semLinha;
  // Codes the bank lists whose texts are not held: skipped by the comparison.
  std::vector<int> naoConferidos;
};

// Gives the numbers from de to ate, both included, less those in fora, in ascending order; the
// result is empty when de is above ate. It builds naoConferidos, so fora has to name each code
// that is to be compared. A row whose code is missing from fora would be skipped without notice.
std::vector<int> Intervalo(int de, int ate, std::initializer_list<int> fora) {
  std::vector<int> v;
  for (int i = de; i <= ate; ++i)
    if (std::find(fora.begin(), fora.end(), i) == fora.end()) v.push_back(i);
  return v;
}

// Each list is checked for all its kinds over codes 0 to 120. In the first list 12 codes are kept
// out of the 87 skipped ones, so 34 are compared per kind: the 12 rows, and 0 and 100 to 120,
// which expect the generic answer.
TEST_F(CaixaTabelas, MotivesRowByRow) {
  // In the CNAB 400 rejections, 82 is kept out of the skipped codes although it has no row. That
  // makes the loop compare it, and it must read as empty text.
  const ListaMotivos listas[] = {
      {c240,
       {toRetornoAlteracaoOutrosDadosRejeitada, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
        toRetornoRegistroRecusado},
       // C047 A, 01 to 99 (the rest in RejectionMotivesOfCnab240); 60 has the manual's words, where
       // the older text named the situations the error covers.
       {{1, u"01-Código do Banco Inválido"},
        {8, u"08-Nosso Número Inválido"},
        {9, u"09-Nosso Número Duplicado"},
        {11, u"11-Data de Geração Inválida"},
        {35, u"35-Valor Abatimento a Conceder Não Confere"},
        {48, u"48-CEP Inválido"},
        {60, u"60-Movimento para Título Não Cadastrado"},
        {64, u"64-Entrada Inválida para Cobrança Caucionada"},
        {81, u"81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
        {82, u"82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
        {98, u"98-Qtde registros no arquivo divergente"},
        {99, u"99-Código de DDD inválido"}},
       nullptr,
       Intervalo(1, 99, {1, 8, 9, 11, 35, 48, 60, 64, 81, 82, 98, 99})},
      {c240,
       {toRetornoBaixado, toRetornoLiquidado},
       {{2, u"02-Casa Lotérica"},
        {3, u"03-Agências CAIXA"},
        {4, u"04-Compensação Eletrônica"},
        {5, u"05-Compensação Convencional"},
        {6, u"06-Internet Banking"},
        {7, u"07-Correspondente Bancário"},
        {8, u"08-Em Cartório"},
        {9, u"09-Comandada Banco"},
        {10, u"10-Comandada Cliente via Arquivo"},
        {11, u"11-Comandada Cliente On-line"},
        {12, u"12-Decurso Prazo - Cliente"},
        {13, u"13-Decurso Prazo - Banco"},
        {14, u"14-Protestado"}},
       nullptr,
       {}},
      {c240,
       {toRetornoDebitoTarifas},
       {{1, u"01-Tarifa de Extrato de Posição"},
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
        {12, u"12-Redisponibilização de Arquivo Retorno Eletrônico"},
        {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
        {14, u"14-Tarifa Sobre Reapresentação Automática"},
        {15, u"15-Banco de Sacados"},
        {16, u"16-Tarifa Sobre Informações Via Fax"},
        {17, u"17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
        {18, u"18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
        {19, u"19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
        {20, u"20-Emissão de Bloqueto Padrão CAIXA"},
        {21, u"21-Emissão de Bloqueto/Carnê"},
        {31, u"31-Emissão de Aviso de Vencido"},
        {42, u"42-Alteração cadastral de dados do título - sem emissão de aviso"},
        {45, u"45-Emissão de 2ª via de Bloqueto Cobrança Registrada"}},
       nullptr,
       {}},
      {c400,
       {toRetornoBaixado, toRetornoLiquidado},
       {{2, u"02-Unidade Lotérica"},
        {3, u"03-Agências CAIXA"},
        {4, u"04-Compensação Eletrônica"},
        {6, u"06-Internet Banking"},
        {7, u"07-Correspondente CAIXAqui"},
        {8, u"08-Em Cartório"},
        {9, u"09-Comandada Banco"},
        {10, u"10-Comandada Cliente via Arquivo"},
        {11, u"11-Comandada Cliente On-line"}},
       nullptr,
       {}},
      {c400,
       {toRetornoRegistroRecusado},
       // NE038 of the manual of 2020 (1 to 95 but 22, 24, 25, 41, 56 to 59, 71 and 82), with the
       // codes of the manual of 2016 it dropped; 82 is in neither.
       {{1, u"Remessa sem registro tipo 0"},
        {2, u"Identificação inválida da Empresa na CAIXA"},
        {24, u"Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
        {25, u"Dígito do Nosso Número não confere"},
        {53, u"“USO DA EMPRESA” obrigatório"},
        {54, u"Remessa sem registro tipo 9"},
        {56, u"Identificacao inválida da empresa na CAIXA"},
        {57, u"Identificacao inválida da empresa na CAIXA"},
        {58, u"Identificacao inválida da empresa na CAIXA"},
        {59, u"Identificacao inválida da empresa na CAIXA"},
        {64, u"Forma de entrega de bloq.inválida para emis.beneficiário"},
        {71, u"Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
        {72, u"Movimento sem título correspondente"},
        {81, u"Bairro do pagador obrigatório"},
        {83, u"Número do Documento de Cobrança (Seu Número) inválido"},
        {95, u"Autorização de pagamento parcial inválida"}},
       u"",
       Intervalo(1, 95, {1, 2, 24, 25, 53, 54, 56, 57, 58, 59, 64, 71, 72, 81, 82, 83, 95})},
      {c400,
       {toRetornoTarifaDeManutencaoDeTitulosVencidos},
       {{1, u"01-Entrada de Título"},
        {2, u"02-Pedido de Baixa"},
        {3, u"03-Concessão de Abatimento"},
        {4, u"04-Cancelamento de Abatimento"},
        {5, u"05-Alteração de Vencimento"},
        {6, u"06-Alteração do uso da Empresa"},
        {7, u"07-Alteração do Prazo de Protesto"},
        {8, u"08-Alteração do Prazo de Devolução"},
        {9, u"09-Alteração de outros dados"},
        {10, u"10-Alt de dados c/ emissão / emissão de bloqueto"},
        {11, u"11-Alteração da opção de Protesto para Devolução"},
        {12, u"12-Alteração da opção de Devolução para Protesto"}},
       u"",
       {}},
  };
  TZuvoBanco& b = boleto.Banco();
  for (const ListaMotivos& lista : listas) {
    // Set again for every list, since the lists change family along the array. Code 2 of a
    // settlement is "02-Casa Lotérica" under c240 and "02-Unidade Lotérica" under c400.
    boleto.SetLayoutRemessa(lista.familia);
    for (TZuvoTipoOcorrencia tipo : lista.tipos) {
      // Runs past 99 so that numbers no two-digit field could hold are also shown to get the
      // answer for a code without a row.
      for (int codigo = 0; codigo <= 120; ++codigo) {
        // A skipped code is not compared at all, neither with a row nor with the generic answer;
        // otherwise it would be expected to read as unknown and fail.
        if (std::find(lista.naoConferidos.begin(), lista.naoConferidos.end(), codigo) != lista.naoConferidos.end())
          continue;
        // The answer for an unlisted code is prepared first and a row then replaces it. The null
        // test has to come before the string is built, as a std::u16string cannot be made from a
        // null pointer. The generic text has spaces around its dash, while the rows have none.
        std::u16string esperado =
            lista.semLinha ? std::u16string(lista.semLinha) : IntToStrZero(codigo, 2) + u" - Outros Motivos";
        for (const Motivo& m : lista.linhas)
          if (m.codigo == codigo) esperado = m.texto;
        // The message names the kind too, because the same code is compared once for each kind of
        // the list.
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, codigo), esperado)
            << ToUtf8(EnumName(tipo)) << " " << codigo;
      }
    }
  }
}

// Every reason C047 A numbers, 01 to 99, has its words, which start with its code; the numbers it
// does not give, and kinds without reasons, read with none.
TEST_F(CaixaTabelas, RejectionMotivesOfCnab240) {
  // This test complements MotivesRowByRow: there most numbers of this list are skipped, here each
  // of them must at least have the right form.
  TZuvoBanco& b = boleto.Banco();
  boleto.SetLayoutRemessa(c240);
  // Starts at 1 because 0 is no reason of the list and gets the generic answer, which the next
  // test checks.
  for (int codigo = 1; codigo <= 99; ++codigo) {
    // One kind is enough here; the three others that share the list are compared with the same
    // rows in MotivesRowByRow.
    const std::u16string texto = b.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, codigo);
    // The prefix, such as "08-", takes three characters, so a size above 3 demands words after it.
    // The generic "08 - Outros Motivos" already fails on the space before its dash, and the last
    // condition also refuses those words written behind a proper prefix.
    EXPECT_TRUE(texto.starts_with(IntToStrZero(codigo, 2) + u"-") && texto.size() > 3 &&
                texto.find(u"Outros Motivos") == std::u16string::npos)
        << codigo << ": " << ToUtf8(texto);
  }
  // The letters, beside the numbers: a few rows of the manual, and a code it does not list.
  const std::pair<const char16_t*, const char16_t*> letras[] = {
      {u"AA", u"AA-Cód Desconto Preenchido, Obrig Data e Valor/Perc"},
      {u"AF", u"AF-Título não está com situação “Em Aberto”"},
      {u"A4", u"A4-Pagador DDA"},
      {u"B2", u"B2-Valor Nominal do Título Conflitante"},
      {u"CL", u"CL-Quantidade de pagamentos possíveis menor que a quantidade de pagamentos realizados"},
      {u"VB", u"VB-Registro Duplicado"},
      {u"ZZ", u"ZZ-Código Movimento Inválido p/ Segmento Y8"},
      {u"QQ", u""},
  };
  // All eight codes are tried under each of the four kinds that share the rejection list. "QQ"
  // shows that an unlisted letter code gives empty text, while an unlisted number of the same
  // kinds gives its code and " - Outros Motivos".
  for (TZuvoTipoOcorrencia tipo : {toRetornoAlteracaoOutrosDadosRejeitada, toRetornoInstrucaoRejeitada,
                                   toRetornoRegistroConfirmado, toRetornoRegistroRecusado})
    for (const auto& [sigla, texto] : letras)
      EXPECT_EQ(Caixa().CodMotivoRejeicaoToDescricaoTexto(tipo, sigla), texto) << ToUtf8(sigla);
  // The kind decides as well as the code: "AF" has words for a rejection and none for a
  // settlement.
  EXPECT_EQ(Caixa().CodMotivoRejeicaoToDescricaoTexto(toRetornoLiquidado, u"AF"), u"");
  // Letter codes exist only in CNAB 240. The refused kind, which gave the words of "AF" above,
  // must give nothing for it after this switch.
  boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(Caixa().CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"AF"), u"");
}

// Texts this layout does not hold read as the family's answer for an unknown code, which keeps
// the code in view.
TEST_F(CaixaTabelas, MotivesOfOtherKindsAndCodesWithoutText) {
  // Two kinds of "nothing found" are kept apart here: a kind that has a list but not the code, and
  // a kind that has no list in the family.
  TZuvoBanco& b = boleto.Banco();
  boleto.SetLayoutRemessa(c240);
  // The rejections have a list in CNAB 240, so the missing code 0 still shows up as "00" in the
  // answer.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 0), u"00 - Outros Motivos");
  // These kinds have no list in CNAB 240, so even a code that other kinds know reads as empty
  // text. The overdue title tariff has one only in CNAB 400, where 2 is "02-Pedido de Baixa".
  for (TZuvoTipoOcorrencia tipo : {toRetornoBaixaPorProtesto, toRetornoTarifaDeManutencaoDeTitulosVencidos})
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, 2), u"") << ToUtf8(EnumName(tipo));
  // The remaining checks need the other family, where rejections without a row read as empty text
  // and settlements without one still use the generic answer.
  boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 82), u"");
  // Code 5 is a channel of CNAB 240 files only.
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), u"05 - Outros Motivos");
  // All three kinds have a text for code 1 in CNAB 240, for example "01-Tarifa de Extrato de
  // Posição" for the tariff debit. Empty text here shows that those lists do not leak into CNAB
  // 400.
  for (TZuvoTipoOcorrencia tipo : {toRetornoDebitoTarifas, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado})
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, 1), u"") << ToUtf8(EnumName(tipo));
}

}  // namespace
}  // namespace tavro::teste_caixa
