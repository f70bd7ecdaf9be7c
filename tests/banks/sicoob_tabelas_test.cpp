// SICOOB code tables row by row: return occurrence codes and kinds both ways, descriptions,
// remittance instruction codes and the three motive tables.

#include <map>

#include "banks/sicoob_cenario.h"
#include "util/numbers.h"

namespace tavro::teste_sicoob {
namespace {

using enum TZuvoTipoOcorrencia;

// Checks SICOOB's lookups against literal copies of its tables, covering listed rows and the gaps
// between them. The occurrence tests first put a layout family on the fixture's boleto, since the
// bank object answers by that shared setting, then walk codes from -1 to 100 and compare kind,
// code and words with the map of the family. The motive tests set no layout: they pass an
// occurrence kind, which picks the table, and a motive number. Gaps matter as much as rows,
// because each lookup has its own fallback: another occurrence, a registration, the entry
// confirmed, a generic text or an empty one.
struct Ocorrencia {
  // Must be unique within one family's map: the test also goes from kind to code, and two rows
  // sharing a kind would demand two different codes from the same call.
  TZuvoTipoOcorrencia tipo;
  // The words carry their own code as prefix, so a row moved to another number needs both its key
  // and its text changed: key 5 goes with "05-...".
  const char16_t* descricao;
};

// The manual's tables, "04.Retorno CNAB400" (seq. 24) and "06.Retorno CNAB240" (07.3T), with the
// kind each code is read as and the manual's words. Where they differ from the layout's own table
// the manual decides: 05 and 15 are each family's own event (15 in CNAB 240 a title handed over
// free of payment, no settlement), 24 the notary's return of the title, no rejection, 51 to 53 the
// DDA, no tariffs; 21, 96 to 99 are in neither table.
const std::map<int, Ocorrencia> k400 = {
    {2, {toRetornoRegistroConfirmado, u"02-Confirmação Entrada Título"}},
    {4, {toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"}},
    {5, {toRetornoLiquidadoSemRegistro, u"05-Liquidação Sem Registro"}},
    {6, {toRetornoLiquidado, u"06-Liquidação Normal"}},
    {9, {toRetornoBaixaSimples, u"09-Baixa de Título"}},
    {10, {toRetornoBaixaSolicitada, u"10-Baixa Solicitada (Baixa - Pedido Beneficiário)"}},
    {11, {toRetornoTituloEmSer, u"11-Títulos em Ser"}},
    {14, {toRetornoVencimentoAlterado, u"14-Alteração de Vencimento"}},
    {15, {toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"}},
    {23, {toRetornoEncaminhadoACartorio, u"23-Encaminhado a Protesto"}},
    {27, {toRetornoDadosAlterados, u"27-Confirmação Alteração Dados"}},
    {48, {toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
          u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"}},
};

// Not an extension of the CNAB 400 map: the same number can mean another event. Code 5 is a
// settlement without registration there and a portfolio transfer out here; 15 is a settlement at
// the notary there and free of payment here. Give each number one row, since a map keeps a single
// entry per key and drops a repeated one without any error.
const std::map<int, Ocorrencia> k240 = {
    {2, {toRetornoRegistroConfirmado, u"02-Entrada Confirmada"}},
    {3, {toRetornoRegistroRecusado, u"03-Entrada Rejeitada"}},
    {4, {toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"}},
    {5, {toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"}},
    {6, {toRetornoLiquidado, u"06-Liquidação"}},
    {7, {toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"}},
    {8, {toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"}},
    {9, {toRetornoBaixaSimples, u"09-Baixa"}},
    {11, {toRetornoTituloEmSer, u"11-Títulos em Carteira (Em Ser)"}},
    {12, {toRetornoAbatimentoConcedido, u"12-Confirmação Recebimento Instrução de Abatimento"}},
    {13, {toRetornoAbatimentoCancelado, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"}},
    {14, {toRetornoVencimentoAlterado, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"}},
    {15, {toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"}},
    {17, {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"}},
    {19, {toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"}},
    {20, {toRetornoRecebimentoInstrucaoSustarProtesto,
          u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"}},
    {23, {toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório (Aponte em Cartório)"}},
    {24, {toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"}},
    {25, {toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"}},
    {26, {toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"}},
    {27, {toRetornoDadosAlterados, u"27-Confirmação do Pedido de Alteração de Outros Dados"}},
    {28, {toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"}},
    {29, {toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"}},
    {30, {toRetornoAlteracaoDadosRejeitados, u"30-Alteração de Dados Rejeitada"}},
    {33, {toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"}},
    {34, {toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"}},
    {35, {toRetornoDesagendamentoDebitoAutomatico, u"35-Confirmação do Desagendamento do Débito Automático"}},
    {36, {toRetornoConfirmacaoEmailSMS, u"36-Confirmação de envio de e-mail/SMS"}},
    {37, {toRetornoEmailSMSRejeitado, u"37-Envio de e-mail/SMS rejeitado"}},
    {38, {toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de alteração do Prazo Limite de Recebimento"}},
    {39, {toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"}},
    {40, {toRetornoAlteracaoSeuNumero, u"40-Confirmação da alteração do número do título dado pelo Beneficiário"}},
    {41, {toRetornoAcertoControleParticipante, u"41-Confirmação da alteração do número controle do Participante"}},
    {42, {toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da alteração dos dados do Pagador"}},
    {43, {toRetornoAlterarSacadorAvalista, u"43-Confirmação da alteração dos dados do Pagadorr/Avalista"}},
    {44, {toRetornoChequeDevolvido, u"44-Título pago com cheque devolvido"}},
    {45, {toRetornoChequeCompensado, u"45-Título pago com cheque compensado"}},
    {46, {toRetornoConfInstrucaoSustacaoProtesto, u"46-Instrução para cancelar protesto confirmada"}},
    {47, {toRetornoProtestoImediatoFalencia, u"47-Instrução para protesto para fins falimentares confirmada"}},
    {48, {toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
          u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"}},
    {49, {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, u"49-Alteração de contrato de cobrança"}},
    {50, {toRetornoChequePendenteCompensacao, u"50-Título pago com cheque pendente de liquidação"}},
    {51, {toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA reconhecido pelo Pagador"}},
    {52, {toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo Pagador"}},
    {53, {toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"}},
    {54, {toRetornoBaixaTituloNegativadoSemProtesto,
          u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"}},
    {55, {toRetornoConfirmacaoPedidoDispensaMulta, u"55-Confirmação de Pedido de Dispensa de Multa"}},
    {56, {toRetornoConfirmacaoPedidoCobrancaMulta, u"56-Confirmação do Pedido de Cobrança de Multa"}},
    {57, {toRetornoConfirmacaoAlteracaoJurosMora, u"57-Confirmação do Pedido de Alteração de Cobrança de Juros"}},
    {58, {toRetornoAlterarDataDesconto, u"58-Confirmação do Pedido de Alteração do Valor/Data de Desconto"}},
    {59, {toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo,
          u"59-Confirmação do Pedido de Alteração do Beneficiário do Título"}},
    {60, {toRetornoRecebimentoInstrucaoDispensarJuros, u"60-Confirmação do Pedido de Dispensa de Juros de Mora"}},
    {85, {toRetornoConfInstrucaoSustarProtesto, u"85-Confirmação de Desistência de Protesto"}},
    {86, {toRetornoExcluirProtestoCartaAnuencia, u"86-Confirmação de cancelamento do Protesto"}},
};

// Every code of each family both ways: its kind, the code back and its words. A code of no row
// is another occurrence, and a row moved to another code fails here.
TEST_F(AmbienteSicoob, ReturnOccurrencesOfBothFamilies) {
  for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
    // Has to come before the lookups: code 10 is a requested write-off in CNAB 400 but another
    // occurrence in CNAB 240, so a layout left from the previous pass would fail the comparison.
    boleto.SetLayoutRemessa(familia);
    const auto& tabela = familia == TZuvoLayoutRemessa::c400 ? k400 : k240;
    // Starts below zero and ends past two digits, so the fallback is tried outside the tables as
    // well as in their gaps. The highest row is 48 in CNAB 400 and 86 in CNAB 240.
    for (int codigo = -1; codigo <= 100; ++codigo) {
      // Names the code and family in any failure below; without it the expectations of some two
      // hundred passes would look alike in the output.
      SCOPED_TRACE(std::to_string(codigo) + (familia == TZuvoLayoutRemessa::c400 ? " CNAB 400" : " CNAB 240"));
      const auto linha = tabela.find(codigo);
      if (linha == tabela.end()) {
        // Only the direction from code to kind is checked for a gap. The way back cannot return
        // the number: in CNAB 400 code 3 gives another occurrence, and that kind answers 02.
        EXPECT_EQ(Sicoob().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
        // Also keeps the lines below from reading through the end iterator, as there is no row to
        // compare with.
        continue;
      }
      EXPECT_EQ(Sicoob().CodOcorrenciaToTipo(codigo), linha->second.tipo);
      // The code comes back as two-digit text, not as a number: 2 must return as 02.
      EXPECT_EQ(Sicoob().TipoOcorrenciaToCod(linha->second.tipo), IntToStrZero(codigo, 2));
      EXPECT_EQ(Sicoob().TipoOcorrenciaToDescricao(linha->second.tipo), linha->second.descricao);
    }
  }
}

// A kind of no row of the family takes the code and words of the entry confirmed, as the other
// family's kinds do.
TEST_F(AmbienteSicoob, KindsWithoutACodeOfTheirOwn) {
  // One kind asked under one family, with the words expected; the code is not a field because it
  // is 02 in every row.
  struct Linha {
    TZuvoLayoutRemessa familia;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
  };
  // The rows mix three cases: a kind that only the other family lists (CNAB 240's code 05, CNAB
  // 400's 05 and 10), the catch-all kind itself, and a remittance kind handed to the return
  // lookup. None is an error; all take the same fallback.
  for (const Linha& l : {Linha{TZuvoLayoutRemessa::c400, toRetornoTransferenciaCarteiraBaixa,
                               u"02-Confirmação Entrada Título"},
                         Linha{TZuvoLayoutRemessa::c400, toRetornoOutrasOcorrencias, u"02-Confirmação Entrada Título"},
                         Linha{TZuvoLayoutRemessa::c240, toRetornoLiquidadoSemRegistro, u"02-Entrada Confirmada"},
                         Linha{TZuvoLayoutRemessa::c240, toRetornoBaixaSolicitada, u"02-Entrada Confirmada"},
                         Linha{TZuvoLayoutRemessa::c240, toRemessaRegistrar, u"02-Entrada Confirmada"}}) {
    boleto.SetLayoutRemessa(l.familia);
    // So the way back loses information: a kind without a row turns into 02, and reading 02 again
    // gives a confirmed registration, not the kind that went in.
    EXPECT_EQ(Sicoob().TipoOcorrenciaToCod(l.tipo), u"02");
    // The code is the same in both families but its words are not, so this line is the one that
    // shows the fallback follows the layout in force.
    EXPECT_EQ(Sicoob().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
  }
}

// The movement codes of the manual read back as instructions: CNAB 400 SEQ 24, CNAB 240 07.3P,
// each the kind earlier versions wrote it as; a code the family's table has not is a registration.
TEST_F(AmbienteSicoob, RemittanceInstructionCodeToKind) {
  // Remittance codes are a separate numbering from the return codes above: 6 here asks for a new
  // due date, while 6 in a return is a settlement.
  const std::map<int, TZuvoTipoOcorrencia> linhas400 = {
      {1, toRemessaRegistrar},
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},
      {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaDispensarJuros},
      {12, toRemessaAlterarDadosPagador},
      {31, toRemessaOutrasOcorrencias},
      {34, toRemessaBaixaporPagtoDiretoCedente},
  };
  // Code 11 is the one number both maps list with different kinds: CNAB 400 waives interest, CNAB
  // 240 cancels the protest instruction. Codes 4, 5, 8, 12 and 34 have a row only in CNAB 400, so
  // under this layout they are expected as registrations.
  const std::map<int, TZuvoTipoOcorrencia> linhas240 = {
      {1, toRemessaRegistrar},
      {2, toRemessaBaixar},
      {6, toRemessaAlterarVencimento},
      {9, toRemessaProtestar},
      {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaCancelarInstrucaoProtesto},
      {31, toRemessaOutrasOcorrencias},
  };
  for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
    boleto.SetLayoutRemessa(familia);
    const auto& linhas = familia == TZuvoLayoutRemessa::c400 ? linhas400 : linhas240;
    for (int codigo = -1; codigo <= 100; ++codigo) {
      const auto linha = linhas.find(codigo);
      // The fallback here is a registration, unlike the return side, where an unknown code becomes
      // another occurrence. The remittance's own other occurrence needs the explicit code 31; code
      // 7, listed by neither family, reads as 1 does.
      EXPECT_EQ(Sicoob().CodOcorrenciaToTipoRemessa(codigo), linha == linhas.end() ? toRemessaRegistrar : linha->second)
          << codigo << (familia == TZuvoLayoutRemessa::c400 ? " CNAB 400" : " CNAB 240");
    }
  }
}

// --- Motives ---------------------------------------------------------------------------------------

struct MotivoCaso {
  // Selects the table the number is looked up in. Motive 9 is a duplicated number under a
  // rejection, a settlement commanded by the bank under a settlement, and a protest cost under a
  // fee.
  TZuvoTipoOcorrencia tipo;
  int codigo;
  // Empty text means the kind has no motive table at all; a kind that has one answers an unlisted
  // number with the number and a generic text instead.
  const char16_t* descricao;
};

// Zero shows how rows and gaps differ: a rejection has a row for it, with no number in front,
// while the fee table has none and answers "00 - Outros Motivos".
const MotivoCaso kMotivos[] = {
    // Rejections, the rows the bank's table quotes.
    {toRetornoRegistroRecusado, 0, u"Outros Motivos"},
    {toRetornoRegistroRecusado, 1, u"Código do Banco Inválido"},
    {toRetornoRegistroRecusado, 8, u"Nosso Número Inválido"},
    {toRetornoRegistroRecusado, 9, u"Nosso Número Duplicado"},
    {toRetornoRegistroRecusado, 19, u"Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {toRetornoRegistroRecusado, 37, u"ódigo para Protesto Inválido"},
    {toRetornoRegistroRecusado, 89,
     u"e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - caixa postal "
     u"cheia"},
    {toRetornoRegistroRecusado, 97,
     u"Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {toRetornoRegistroRecusado, 105, u"Registro Rejeitado – Título já Liquidado"},
    {toRetornoRegistroRecusado, 109, u"Não autoriza pagamento parcial"},
    {toRetornoRegistroRecusado, 201, u"Autoriza recebimento parcial"},
    {toRetornoRegistroRecusado, 202, u"Valor Nominal do Título Conflitante"},
    {toRetornoRegistroRecusado, 203, u"Tipo de Pagamento Inválido"},
    {toRetornoRegistroRecusado, 204, u"Valor Máximo/Percentual Inválido"},
    {toRetornoRegistroRecusado, 205, u"Valor Mínimo/Percentual Inválido"},
    // The same table serves the other three kinds.
    {toRetornoRegistroConfirmado, 8, u"Nosso Número Inválido"},
    {toRetornoInstrucaoRejeitada, 9, u"Nosso Número Duplicado"},
    {toRetornoAlteracaoDadosRejeitados, 1, u"Código do Banco Inválido"},
    // Codes without a row: the code in two digits at least, never cut.
    {toRetornoRegistroRecusado, 90, u"90 - Outros Motivos"},
    {toRetornoRegistroRecusado, 100, u"100 - Outros Motivos"},
    {toRetornoRegistroRecusado, 150, u"150 - Outros Motivos"},
    {toRetornoLiquidado, 16, u"16 - Outros Motivos"},
    {toRetornoDebitoTarifas, 0, u"00 - Outros Motivos"},
    {toRetornoDebitoTarifas, 22, u"22 - Outros Motivos"},
    // A kind without a table has no description.
    {toRetornoOutrasOcorrencias, 1, u""},
    {toRetornoTituloEmSer, 8, u""},
};

TEST_F(AmbienteSicoob, MotiveDescriptions) {
  for (const MotivoCaso& m : kMotivos)
    EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.descricao) << m.codigo;
}

// Codes 0 to 89, 91 to 99, 101 to 109 and 201 to 205 have a rejection text of their own.
TEST_F(AmbienteSicoob, RejectionTableHasARowForEveryCodeTheBankLists) {
  // Runs past the last row so that the gaps 90, 100, 110 to 200 and 206 to 210 are tried too.
  for (int codigo = 0; codigo <= 210; ++codigo) {
    // 90 is a gap because its wording sits inside the text of row 89, as the expected rows above
    // show; asked by itself it gets the generic answer.
    const bool comLinha = codigo <= 89 || (codigo >= 91 && codigo <= 99) || (codigo >= 101 && codigo <= 109) ||
                          (codigo >= 201 && codigo <= 205);
    const std::u16string texto = Sicoob().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo);
    // Needed beside the next check: an empty text does not end with the generic words, so a listed
    // code that lost its description would pass there.
    EXPECT_FALSE(texto.empty()) << codigo;
    // The leading " - " is part of the test. Row 0 reads just "Outros Motivos" and must count as a
    // row of its own; without the dash it would be taken for a gap.
    EXPECT_EQ(texto.ends_with(u" - Outros Motivos"), !comLinha) << codigo;
  }
}

// Position gives the code, counted from 1: the first entry is motive 1 and the fifteenth motive
// 15. Inserting an entry shifts all after it, and the loop that reads the array has its length
// written as a number, so the two change together.
const char16_t* const kLiquidacao[] = {
    u"Por Saldo",
    u"Por Conta",
    u"Liquidação no Guichê de Caixa em Dinheiro",
    u"Compensação Eletrônica",
    u"Compensação Convencional",
    u"Por Meio Eletrônico",
    u"Após Feriado Local",
    u"Em Cartório",
    u"Comandada Banco",
    u"Comandada Cliente Arquivo",
    u"Comandada Cliente On-line",
    u"Decurso Prazo - Cliente",
    u"Decurso Prazo - Banco",
    u"Protestado",
    u"Título Excluído",
};

// Continues the settlement motives after the gap of 16 to 29: entry 0 is motive 30 and entry 7 is
// motive 37.
const char16_t* const kLiquidacao30[] = {
    u"Liquidação no Guichê de Caixa em Cheque",
    u"Liquidação em banco correspondente",
    u"Liquidação Terminal de Auto-Atendimento",
    u"Liquidação na Internet (Home banking)",
    u"Liquidado Office Banking",
    u"Liquidado Correspondente em Dinheiro",
    u"Liquidado Correspondente em Cheque",
    u"Liquidado por meio de Central de Atendimento (Telefone)",
};

// Fee motives 1 to 21 in order, entry 0 being motive 1. The numbers just outside, 0 and 22, are
// checked among the single cases above.
const char16_t* const kTarifas[] = {
    u"Tarifa de Extrato de Posição",
    u"Tarifa de Manutenção de Título Vencido",
    // SICOOB's manual (28.3T) names 03 and 21 in its own words.
    u"Tarifa de Desistência",
    u"Tarifa de Protesto",
    u"Tarifa de Outras Instruções",
    u"Tarifa de Outras Ocorrências",
    u"Tarifa de Envio de Duplicata ao Pagador",
    u"Custas de Protesto",
    u"Custas de Sustação de Protesto",
    u"Custas de Cartório Distribuidor",
    u"Custas de Edital",
    u"Tarifa Sobre Devolução de Título Vencido",
    u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação",
    u"Tarifa Sobre Reapresentação Automática",
    u"Tarifa Sobre Rateio de Crédito",
    u"Tarifa Sobre Informações Via Fax",
    u"Tarifa Sobre Prorrogação de Vencimento",
    u"Tarifa Sobre Alteração de Abatimento/Desconto",
    u"Tarifa Sobre Arquivo mensal (Em Ser)",
    u"Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco",
    u"Tarifa de Gravação Eletrônica = CRA",
};

TEST_F(AmbienteSicoob, SettlementAndFeeTablesRowByRow) {
  // These five kinds must answer from one settlement table, so the whole table is repeated for
  // each; a kind tied to another table fails on its first motive.
  for (TZuvoTipoOcorrencia tipo : {toRetornoBaixaPorProtesto, toRetornoBaixaSimples, toRetornoLiquidado,
                                   toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoTransferenciaCarteira}) {
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, i + 1), kLiquidacao[i]) << i + 1;
    // Plain number formatting is enough because these codes already have two digits; below 10 the
    // expected text would need a leading zero, as in "00 - Outros Motivos".
    for (int codigo = 16; codigo <= 29; ++codigo)
      EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, codigo), IntToStr(codigo) + u" - Outros Motivos");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, i + 30), kLiquidacao30[i]) << i + 30;
    // The first number after the second block, to show that the table ends at 37.
    EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, 38), u"38 - Outros Motivos");
  }
  for (int i = 0; i < 21; ++i)
    EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, i + 1), kTarifas[i]) << i + 1;
}

// A motive read as text: a number goes to the tables, letters keep their code.
TEST_F(AmbienteSicoob, MotiveReadAsText) {
  // The leading zero is dropped on conversion: "08" finds the same row as the number 8.
  EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"08"), u"Nosso Número Inválido");
  // Letters cannot be looked up, so the text itself takes the place of the number in the generic
  // answer.
  EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"A5"), u"A5 - Outros Motivos");
  // The kind decides before the code does: without a motive table the answer stays empty, even for
  // a code that would otherwise be kept.
  EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricaoTexto(toRetornoTituloEmSer, u"A5"), u"");
}

}  // namespace
}  // namespace tavro::teste_sicoob
