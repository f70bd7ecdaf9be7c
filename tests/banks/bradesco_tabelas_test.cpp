// Bradesco code tables: return occurrences per file family, their descriptions, motive texts
// and remittance instruction codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "banks/bradesco_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// The bank's return occurrence tables, row by row as its manuals print them: code, kind and
// description. CNAB 400 "109 a 110 - Identificações de Ocorrência" (bradesco-cnab400.txt), CNAB
// 240 C044 (bradesco-cnab240.txt); each family has its own words, also for the codes both share.
struct Linha {
  // The code as a plain number, 2 for the file's 02. A code stands in one row of its family's
  // table, but the other family may give the same number another meaning: 24 is a refused postal
  // code in CNAB 400 and a withdrawal from the notary in CNAB 240.
  int codigo;
  // Not unique within a table: in CNAB 240 both 46 and 20 carry
  // toRetornoRecebimentoInstrucaoSustarProtesto, so a search by kind depends on the order of the
  // rows.
  TZuvoTipoOcorrencia tipo;
  // The complete answer expected, with the two-digit code and the dash in front, compared
  // character by character.
  const char16_t* descricao;
};

// No kind repeats here, so in CNAB 400 code and kind lead to each other both ways. The numbers
// have gaps, such as 26 and 31, and those are expected to read as toRetornoOutrasOcorrencias. A
// row added here also changes the count of 34 checked further down.
const Linha kRetorno400[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automat. via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, u"16-Título Pago em Cheque – Vinculado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Receb. Inst. de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, u"22-Título Com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia, u"25-Confirmação Receb.Inst.de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
    {40, toRetornoEstornoPagamento, u"40-Estorno de pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, u"55-Sustado judicial"},
    {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto dos dados do rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos dados do rateio"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Receb. Pedido de Negativação"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confir Pedido de Excl de Negat (com ou sem baixa)"},
};

// 46 comes before 20, which shares its kind: the kind answers 46. 48 is the confirmation of the
// instruction, where the table had the remittance's own kind.
const Linha kRetorno240[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixa"},
    {11, toRetornoTituloEmSer, u"11-Títulos em Carteira (Em Ser)"},
    {12, toRetornoAbatimentoConcedido, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto, u"46-Instrução para cancelar protesto confirmada"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução de Sustação de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, toRetornoComandoRecusado, u"26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
    {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Confirmação do Desagendamento do Débito Automático"},
    {36, toRetornoConfirmacaoEmailSMS, u"36-Confirmação de envio de e-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, u"37-Envio de e-mail/SMS rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da alteração do número do título dado pelo beneficiario"},
    {41, toRetornoAcertoControleParticipante, u"41-Confirmação da alteração do número controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da alteração dos dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da alteração dos dados do Sacador/Avalista"},
    {44, toRetornoChequeDevolvido, u"44-Título pago com cheque devolvido"},
    {45, toRetornoChequeCompensado, u"45-Título pago com cheque compensado"},
    {47, toRetornoProtestoImediatoFalencia, u"47-Instrução para protesto para fins falimentares confirmada"},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
     u"48-Confirmação de instrução de transferência de carteira/modalidade de cobrança"},
    {49, toRetornoTipoCobrancaAlterado, u"49-Alteração de contrato de cobrança"},
    {50, toRetornoChequePendenteCompensacao, u"50-Título pago com cheque pendente de liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA reconhecido pelo pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo pagador"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

// The first row of the family's table that matches.
template <class Igual>
const Linha* Procura(TZuvoLayoutRemessa familia, Igual igual) {
  // The two arrays differ in length and so in type; the explicit span on one side gives the
  // conditional a common type. A family other than c240 gets the CNAB 400 table.
  const std::span<const Linha> tabela = familia == c240 ? std::span<const Linha>(kRetorno240) : kRetorno400;
  // Rows are tried from the top and the first match wins, so asking for the stop-protest kind in
  // CNAB 240 finds 46 and never reaches 20.
  for (const Linha& l : tabela)
    if (igual(l)) return &l;
  // No row matches. The callers turn this into the expected fallback, so they have to test the
  // pointer before using it.
  return nullptr;
}

// Every code of 0-99 gives the kind of its row (toRetornoOutrasOcorrencias without one), and every
// kind of the enumeration gives the code and description of its first row ("02" and its text
// without one): a swapped kind, code or description, a moved or an extra row fails here.
TEST(BradescoTabelas, OcorrenciasDeRetornoLinhaALinha) {
  // Expected values come from the arrays above and actual ones from the bank class. A deliberate
  // change of a code or a text therefore has to be made in both places.
  CenarioBradesco c;
  TZuvoBanco& banco = c.boleto.Banco();
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    // The layout selects which table the bank answers from, so it has to be set before the
    // questions that follow. The same bank object serves both rounds, which also shows that
    // nothing of the first family lingers in the second.
    c.boleto.SetLayoutRemessa(familia);
    SCOPED_TRACE(familia == c240 ? "CNAB 240" : "CNAB 400");
    // Walks through the numbers rather than the rows, so a code the bank knows and the array lacks
    // fails too.
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const Linha* l = Procura(familia, [codigo](const Linha& x) { return x.codigo == codigo; });
      // With CNAB 400, 15 expects toRetornoLiquidadoEmCartorio and with CNAB 240
      // toRetornoBaixadoFrancoPagamento; 26 has a row in CNAB 240 only and expects the general
      // kind in the other family.
      EXPECT_EQ(banco.CodOcorrenciaToTipo(codigo), l ? l->tipo : toRetornoOutrasOcorrencias) << codigo;
    }
    // Goes over the whole enumeration, so a kind added to it later is checked at once, against its
    // row or against the fallback.
    for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      const Linha* l = Procura(familia, [tipo](const Linha& x) { return x.tipo == tipo; });
      // Both tables have a row for 2, so this search always finds one and the pointer is good to
      // use below.
      const Linha* registro = Procura(familia, [](const Linha& x) { return x.codigo == 2; });
      // A kind without a row is expected to answer as a confirmed entry. In CNAB 400, for
      // instance, toRetornoChequeDevolvido has no row and so expects 02 and its text.
      if (!l) l = registro;
      // The table holds numbers and the bank answers text, so 6 is padded to 06 before comparing.
      EXPECT_EQ(banco.TipoOcorrenciaToCod(tipo), IntToStrZero(l->codigo, 2)) << ToUtf8(EnumName(tipo));
      EXPECT_EQ(banco.TipoOcorrenciaToDescricao(tipo), l->descricao) << ToUtf8(EnumName(tipo));
    }
  }
}

TEST(BradescoTabelas, CodigoDesconhecidoEOutrasOcorrencias) {
  CenarioBradesco c;
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    // 99 is a two-digit code that neither table has, so it takes the general kind by lack of a row
    // and not by being out of range.
    EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // Past the codes of two digits, none is read as the code of its last digits.
    for (int codigo : {100, 106, 202, -6, INT32_MAX})
      EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
    // The way back is not the inverse of the way in: 99 becomes toRetornoOutrasOcorrencias, and
    // that kind answers 02. Code that needs the number the bank sent must not work it out from the
    // kind.
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  }
  // A kind of the other family's column only falls back the same way.
  c.boleto.SetLayoutRemessa(c240);
  // The kind belongs to CNAB 400's 15. In CNAB 240 the number 15 means something else, so
  // answering 15 would be as wrong as failing; the fallback 02 is expected.
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), u"02");
}

// The occurrence code of a return line is read as a number whatever its form: two digits as they
// stand, blanks around it, a sign or a leading zero more give the same kind; letters, a negative
// number or units just outside the digits give none of the table's.
TEST(BradescoTabelas, CodigoDeOcorrenciaDoArquivoEmQualquerForma) {
  CenarioBradesco c;
  // Set before reading any code, since the same number may lead to another kind in the other
  // family.
  c.boleto.SetLayoutRemessa(c400);
  // One title serves all the cases, so each call has to replace the kind left by the one before.
  // After six settled cases, -6 only passes if the general kind is really written.
  TZuvoTitulo& titulo = c.boleto.CriarTituloNaLista();
  const struct {
    // The text exactly as cut from the record, blanks and signs included, and possibly empty.
    std::u16string_view codigo;
    TZuvoTipoOcorrencia tipo;
  } casos[] = {
      {u"06", toRetornoLiquidado},          {u"6", toRetornoLiquidado},           {u" 6", toRetornoLiquidado},
      {u"6 ", toRetornoLiquidado},          {u"+6", toRetornoLiquidado},          {u"006", toRetornoLiquidado},
      {u"-6", toRetornoOutrasOcorrencias},  {u"0A", toRetornoOutrasOcorrencias},  {u"A6", toRetornoOutrasOcorrencias},
      {u"/6", toRetornoOutrasOcorrencias},  {u"6:", toRetornoOutrasOcorrencias},  {u"", toRetornoOutrasOcorrencias},
  };
  for (const auto& caso : casos) {
    // The text has to be checked as a number before it is used as one. Plain digit arithmetic
    // would take the A of 0A as 17, and 17 is a real code in this table, so an unreadable field
    // would turn into a settlement after write-off.
    c.boleto.Banco().BancoClass().DefineOcorrenciaRetorno(titulo, caso.codigo);
    // The cases are told apart in a failure by their text, converted to UTF-8 because a test
    // message is a stream of narrow characters.
    EXPECT_EQ(titulo.OcorrenciaOriginal().Tipo(), caso.tipo) << ToUtf8(std::u16string(caso.codigo));
  }
}

// Two CNAB 240 codes share one kind, so reading 20 and writing the kind back gives 46. In CNAB 400
// only 20 exists and the round trip is exact.
TEST(BradescoTabelas, SustacaoDeProtestoTemCodigoProprioNoCnab240) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c240);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"46");
  // 20 still has to be understood when the bank sends it, even though the kind is never written as
  // 20 in this family.
  EXPECT_EQ(c.boleto.Banco().CodOcorrenciaToTipo(20), toRetornoRecebimentoInstrucaoSustarProtesto);
  c.boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(c.boleto.Banco().TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), u"20");
}

// Every code of both families reads back as itself and is described under its own number, so a
// misplaced row in either table shows here; a code of a kind another code answers reads with its
// own words.
TEST(BradescoTabelas, CodigoETipoSaoInversosEDescricaoComecaPeloCodigo) {
  CenarioBradesco c;
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    c.boleto.SetLayoutRemessa(familia);
    // Counts the codes the bank recognises. The loop skips unknown ones, so without this total a
    // row missing from the table would go unnoticed here.
    int conhecidos = 0;
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const TZuvoTipoOcorrencia tipo = c.boleto.Banco().CodOcorrenciaToTipo(codigo);
      // The general kind answers 02 whatever the code was, so the comparisons below would fail for
      // each number without a row.
      if (tipo == toRetornoOutrasOcorrencias) continue;
      ++conhecidos;
      const std::u16string cod = c.boleto.Banco().TipoOcorrenciaToCod(tipo);
      // The one code that does not come back as itself: in CNAB 240, 20 gives a kind whose code is
      // 46.
      if (!(familia == c240 && codigo == 20)) {
        EXPECT_EQ(cod, IntToStrZero(codigo, 2));
      }
      // Compared with the code of the kind, not with the number of the loop: for 20 in CNAB 240
      // both sides are 46 and a dash.
      EXPECT_EQ(Copy(c.boleto.Banco().TipoOcorrenciaToDescricao(tipo), 1, 3), cod + u"-") << codigo;
      // Asked by code, the description is the one of the row itself, so 20 in CNAB 240 gives 20
      // and a dash here, while the line above gives 46. This is how a title keeps the words of the
      // code it was sent.
      EXPECT_EQ(Copy(c.Banco().DescricaoDoCodigo(codigo), 1, 3), IntToStrZero(codigo, 2) + u"-") << codigo;
    }
    // The number of rows in each array above. In CNAB 240 both 46 and 20 count, since codes are
    // counted and not kinds. Adding or removing an occurrence means changing this number too.
    EXPECT_EQ(conhecidos, familia == c240 ? 46 : 34);
  }
}

struct MotivoCaso {
  // A motive has no meaning without its occurrence: 00 is a payment in cash for a settled title
  // and an accepted occurrence for a confirmed entry.
  TZuvoTipoOcorrencia tipo;
  // Kept as text because the codes include P1 to P8 and the three-digit 107.
  const char16_t* codigo;
  // The whole answer. A listed motive joins code and text with a bare dash, 18-Pagamento Parcial,
  // while an unlisted one has blanks around it, 99 - Outros Motivos; other tests tell the two
  // apart by that form.
  const char16_t* descricao;
};

// "319 a 328 - Motivos para os Códigos de Ocorrência" (bradesco-cnab400.txt), without the marks of
// the manual's revisions, and the PIX results of a registration.
const MotivoCaso kMotivos[] = {
    {toRetornoRegistroConfirmado, u"P3", u"P3-Chave Pix Inválida"},
    {toRetornoRegistroConfirmado, u"P8",
     u"P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
    {toRetornoLiquidado, u"P3", u"P3 - Outros Motivos"},
    {toRetornoLiquidado, u"99", u"99 - Outros Motivos"},
    {toRetornoLiquidado, u"00", u"00-Título pago com dinheiro"},
    {toRetornoLiquidado, u"18", u"18-Pagamento Parcial"},
    {toRetornoRegistroConfirmado, u"00", u"00-Ocorrência aceita"},
    {toRetornoRegistroConfirmado, u"27", u"27-Valor/taxa de juros mora inválido"},
    {toRetornoRegistroConfirmado, u"67", u"67-Débito automático agendado"},
    {toRetornoRegistroConfirmado, u"76", u"76-Pagador Eletrônico DDA"},
    {toRetornoBaixaRejeitada, u"77", u"77-Transferência para desconto não permitido para a carteira"},
    {toRetornoBaixadoViaArquivo, u"10", u"10-Baixa Comandada pelo cliente"},
    {toRetornoRegistroRecusado, u"02", u"02-Código do registro detalhe inválido"},
    {toRetornoRegistroRecusado, u"07", u"07-Agência/conta/Digito - |Inválido"},
    {toRetornoRegistroRecusado, u"09", u"09-Nosso número duplicado"},
    {toRetornoRegistroRecusado, u"63", u"63-Entrada para Título já cadastrado"},
    {toRetornoDebitoTarifas, u"02", u"02-Tarifa de permanência título cadastrado"},
    {toRetornoDebitoTarifas, u"03", u"03-Tarifa de sustação/Excl Negativação"},
    {toRetornoDebitoTarifas, u"13", u"13-Tarifa título pago no Bradesco"},
    {toRetornoDebitoTarifas, u"57", u"57-Tarifa reg/pagto Bradesco Expresso"},
    {toRetornoDebitoTarifas, u"107", u"107-Extrato de protesto"},
    {toRetornoDebitoTarifas, u"11", u"11 - Outros Motivos"},
    {toRetornoDebitoTarifas, u"95", u"95 - Outros Motivos"},
    {toRetornoComandoRecusado, u"94", u"94-Título Penhorado – Instrução Não Liberada pela Agência"},
    {toRetornoComandoRecusado, u"99", u"99-Telefone beneficiário não informado / inconsistente"},
    {toRetornoOcorrenciasDoSacado, u"95", u"95-Pagador aceita/reconhece o faturamento"},
    {toRetornoEntradaRejeitaCEPIrregular, u"48", u"48-CEP inválido"},
    {toRetornoOutrasOcorrencias, u"01", u"01 - Outros Motivos"},
    {toRetornoBaixadoInstAgencia, u"00", u"00-Baixado Conforme Instruções da Agência"},
    {toRetornoBaixadoInstAgencia, u"14", u"14-Título Protestado"},
    {toRetornoBaixadoInstAgencia, u"15", u"15-Título excluído"},
    {toRetornoBaixadoInstAgencia, u"16", u"16-Título Baixado pelo Banco por decurso Prazo"},
    {toRetornoBaixadoInstAgencia, u"17", u"17-Titulo Baixado Transferido Carteira"},
    {toRetornoBaixadoInstAgencia, u"20", u"20-Titulo Baixado e Transferido para Desconto"},
    {toRetornoBaixadoViaArquivo, u"00", u"00-Ocorrência Aceita"},
    {toRetornoDesagendamentoDebitoAutomatico, u"81", u"81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, u"82", u"82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, u"83", u"83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, u"84", u"84-Cancelado pelo pagador e baixado, conforme negociação"},
    {toRetornoLiquidado, u"15", u"15-Título pago com cheque"},
    {toRetornoLiquidado, u"42", u"42-Rateio não efetuado, cód. Calculo 2 (VLR. Registro) e v"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"00", u"00-Título pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"15", u"15-Título pago com cheque"},
    {toRetornoLiquidadoEmCartorio, u"00", u"00-Título pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, u"15", u"15-Título pago com cheque"},
    {toRetornoOcorrenciasDoSacado, u"78", u"78-Pagador alega que faturamento e indevido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, u"85", u"85-Título com Pagamento Vinculado."},
    {toRetornoRegistroConfirmado, u"P1", u"P1-Registrado com QR CODE PIX"},
    {toRetornoRegistroConfirmado, u"P2", u"P2-Registrado sem QR CODE PIX"},
    {toRetornoRegistroConfirmado, u"P4", u"P4-Chave Pix sem Cadastro no DICT"},
    {toRetornoRegistroConfirmado, u"P5", u"P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {toRetornoRegistroConfirmado, u"P6", u"P6-Identificador (TXID) em Duplicidade"},
    {toRetornoRegistroConfirmado, u"P7", u"P7-Identificador (TXID) Inválido ou Não Encontrado"},
};

// Samples of the wording, each compared in full. Which codes have a text at all is checked
// separately further down, over the complete range, so a row added here does not replace an entry
// there.
TEST(BradescoTabelas, MotivosDeRejeicaoPeloCodigoEmTexto) {
  CenarioBradesco c;
  // The numbered motives are answered in text form for this layout only; under c240 the same
  // question about 09 gives an empty string.
  c.boleto.SetLayoutRemessa(c400);
  for (const MotivoCaso& caso : kMotivos)
    EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(caso.tipo, caso.codigo), caso.descricao)
        << ToUtf8(caso.codigo);
  // The CNAB 400 reader asks the text form; the integer form answers nothing there.
  EXPECT_EQ(c.boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoRegistroConfirmado, 0), u"");
}

// C047 of the CNAB 240 manual: A the rejections of 02, 03, 26 and 30, B the tariffs of 28, C how
// 06, 09 and 17 were settled or written off; a segment's reader asks them as numbers.
TEST(BradescoTabelas, MotivosDoCnab240PeloCodigoEmNumero) {
  CenarioBradesco c;
  // With this layout the integer form has the answers, the reverse of the CNAB 400 test above.
  c.boleto.SetLayoutRemessa(c240);
  const struct {
    // Chooses the list the code is looked up in, since the three lists reuse the same numbers.
    TZuvoTipoOcorrencia tipo;
    // A number, so the answer has to put the leading zero back: 1 is expected as 01 - Outros
    // Motivos.
    int codigo;
    // The words differ from CNAB 400 even where the code agrees: 09 for a refused entry is written
    // with capitals here, so the two families can't share one set of texts.
    const char16_t* descricao;
  } casos[] = {
      {toRetornoRegistroRecusado, 3, u"03-Código do Segmento Inválido"},
      {toRetornoRegistroRecusado, 9, u"09-Nosso Número Duplicado"},
      {toRetornoRegistroConfirmado, 68, u"68-Débito Automático Agendado"},
      {toRetornoComandoRecusado, 40, u"40-Título com Ordem de Protesto Emitida"},
      {toRetornoAlteracaoOutrosDadosRejeitada, 99, u"99-Rejeição da alteração do número do título dado pelo beneficiario"},
      {toRetornoDebitoTarifas, 3, u"03-Tarifa de Sustação"},
      {toRetornoDebitoTarifas, 20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
      {toRetornoDebitoTarifas, 21, u"21 - Outros Motivos"},
      {toRetornoLiquidado, 3, u"03-Liquidação no Guichê de Caixa em Dinheiro"},
      {toRetornoLiquidado, 37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
      {toRetornoBaixadoViaArquivo, 10, u"10-Comandada Cliente Arquivo"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 4, u"04-Compensação Eletrônica"},
      {toRetornoLiquidado, 20, u"20 - Outros Motivos"},
      {toRetornoAbatimentoConcedido, 1, u"01 - Outros Motivos"},
  };
  // The number 3 is asked of three kinds and gives an invalid segment, a tariff and a cash
  // settlement. The number 20 is a tariff for one kind and has no text for a settled title, which
  // shows that the lists do not leak into each other.
  for (const auto& caso : casos)
    EXPECT_EQ(c.boleto.Banco().CodMotivoRejeicaoToDescricao(caso.tipo, caso.codigo), caso.descricao)
        << ToUtf8(EnumName(caso.tipo)) << " " << caso.codigo;
  // The CNAB 400 reasons are not the segments': the text form leaves them to the integer one.
  EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"09"), u"");
  // The PIX results are answered in text form under either layout: with a letter in front they
  // can't be asked as a number.
  EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroConfirmado, u"P1"),
            u"P1-Registrado com QR CODE PIX");
}

// Which motive codes of each kind have a text of their own, as the bank's table lists them; every
// other code, and every code of a kind without a list, is "<code> - Outros Motivos".
std::vector<int> Faixa(std::initializer_list<int> avulsos, int de, int ate, std::initializer_list<int> depois) {
  // Parentheses matter little here, as the argument is already an initializer list; the vector
  // starts as a copy of the loose codes.
  std::vector<int> v(avulsos);
  // Both ends are included, and a range whose start is past its end adds nothing. For the tariffs,
  // 12 to 94 adds 83 codes to the 6 loose ones, and the 10 that follow make 99.
  for (int i = de; i <= ate; ++i) v.push_back(i);
  v.insert(v.end(), depois);
  // The codes are searched one by one, so their order does not matter and neither would a repeated
  // one.
  return v;
}

// One entry for each kind that has motives of its own. The tariffs are the only long run, and
// their gaps count as much as the codes: 7, 9 to 11, 95, 103 and 104 are expected to have no text.
// A motive given to the bank class has to be entered here under its kind.
const std::pair<TZuvoTipoOcorrencia, std::vector<int>> kCodigosDeMotivo[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, {1,  4,  5,  8,  15, 16, 17, 18, 24, 26, 27, 28, 29, 30, 31, 32, 33,
                                              34, 38, 39, 40, 42, 46, 48, 53, 54, 57, 58, 60, 79, 80, 85, 88, 91}},
    {toRetornoBaixadoInstAgencia, {0, 14, 15, 16, 17, 20}},
    {toRetornoBaixadoViaArquivo, {0, 10}},
    {toRetornoBaixaRejeitada, {4, 7, 8, 10, 15, 40, 42, 60, 77, 85}},
    {toRetornoComandoRecusado, {1,  2,  4,  5,  7,  8,  10, 15, 16, 17, 18, 20, 21, 22, 24, 28, 29, 30, 31, 33,
                                34, 36, 38, 39, 40, 41, 42, 45, 46, 47, 48, 50, 53, 60, 85, 86, 94, 97, 98, 99}},
    {toRetornoDebitoTarifas, Faixa({2, 3, 4, 5, 6, 8}, 12, 94, {96, 97, 98, 99, 100, 101, 102, 105, 106, 107})},
    {toRetornoDesagendamentoDebitoAutomatico, {81, 82, 83, 84}},
    {toRetornoEntradaRejeitaCEPIrregular, {48}},
    {toRetornoLiquidado, {0, 15, 18, 42}},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, {0, 15}},
    {toRetornoLiquidadoEmCartorio, {0, 15}},
    {toRetornoOcorrenciasDoSacado, {78, 95}},
    {toRetornoRegistroConfirmado, {0,  1,  4,  15, 17, 21, 24, 27, 38, 39, 43, 45, 46, 47, 48,
                                   50, 53, 54, 67, 68, 69, 70, 71, 72, 73, 75, 76, 86, 89, 90}},
    {toRetornoRegistroRecusado, {2,  3,  4,  5,  7,  8,  9,  10, 13, 16, 18, 20, 21, 22, 24, 28, 38,
                                 44, 45, 46, 47, 48, 50, 63, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75}},
};

// Checks presence only, not wording: for each kind and code, whether the answer differs from the
// general text must agree with the list. A missing motive and an unexpected one both fail.
TEST(BradescoTabelas, CodigosDeMotivoComTextoProprioPorOcorrencia) {
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c400);
  // Kinds without a list are asked as well, since a motive answered for one of them is as wrong as
  // a missing one.
  for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
    // Stays null for a kind without an entry, and then no code from 0 to 120 may have a text of
    // its own.
    const std::vector<int>* lista = nullptr;
    // The loop binds by reference, so the address kept is the one of the vector in the table and
    // stays valid after the loop; a copy would be gone by then.
    for (const auto& [t, codigos] : kCodigosDeMotivo)
      if (t == tipo) lista = &codigos;
    // Runs past 107, the highest code listed, so an extra row just above the table is noticed as
    // well.
    for (int codigo = 0; codigo <= 120; ++codigo) {
      // The form the file uses: 7 is asked as 07, while 107 keeps its three digits.
      const std::u16string cod = codigo < 100 ? IntToStrZero(codigo, 2) : IntToStr(codigo);
      // The null test comes first and keeps the search from touching a list that does not exist.
      const bool proprio = lista && std::find(lista->begin(), lista->end(), codigo) != lista->end();
      // The comparison itself is the actual value. For a settled title 18 has a text, so both
      // sides are true; 19 gives 19 - Outros Motivos, so both are false.
      EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(tipo, cod) != cod + u" - Outros Motivos", proprio)
          << ToUtf8(EnumName(tipo)) << " " << codigo;
    }
    // The PIX motives P1-P8 belong to the registration confirmed only.
    for (int p = 0; p <= 9; ++p) {
      const std::u16string cod = u"P" + IntToStr(p);
      // P3 therefore has a text for a confirmed entry and falls back to P3 - Outros Motivos for a
      // settled title.
      const bool proprio = tipo == toRetornoRegistroConfirmado && p >= 1 && p <= 8;
      EXPECT_EQ(c.Banco().CodMotivoRejeicaoToDescricaoTexto(tipo, cod) != cod + u" - Outros Motivos", proprio)
          << ToUtf8(EnumName(tipo)) << " " << ToUtf8(cod);
    }
  }
}

// Each motive row is written under its own code.
TEST(BradescoTabelas, CadaMotivoComecaPeloProprioCodigo) {
  // The presence test above can't see a text stored under the wrong number, since any text that is
  // not the general one satisfies it. This one reads the front of each text instead.
  CenarioBradesco c;
  c.boleto.SetLayoutRemessa(c400);
  for (TZuvoTipoOcorrencia tipo :
       {toRetornoAlteracaoOutrosDadosRejeitada, toRetornoBaixadoInstAgencia, toRetornoBaixadoViaArquivo,
        toRetornoBaixaRejeitada, toRetornoComandoRecusado, toRetornoDebitoTarifas,
        toRetornoDesagendamentoDebitoAutomatico, toRetornoEntradaRejeitaCEPIrregular, toRetornoLiquidado,
        toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoLiquidadoEmCartorio, toRetornoOcorrenciasDoSacado,
        toRetornoRegistroConfirmado, toRetornoRegistroRecusado}) {
    for (int codigo = 0; codigo <= 120; ++codigo) {
      // At least two digits up to 99 and three from there on, the same forms as in the test above.
      const std::u16string cod = PadLeft(IntToStr(codigo), codigo < 100 ? 2 : 3, u'0');
      const std::u16string d = c.Banco().CodMotivoRejeicaoToDescricaoTexto(tipo, cod);
      // The general text also begins with the code, but a blank follows it instead of the dash, so
      // it would fail the comparison below. Codes without a text are left to the test above.
      if (d == cod + u" - Outros Motivos") continue;
      // Takes the code and one character more, counted from 1: three characters for 18, giving 18
      // and a dash, and four for 107. Comparing the dash too keeps a longer number from passing as
      // a shorter one.
      EXPECT_EQ(Copy(d, 1, static_cast<int64_t>(cod.size()) + 1), cod + u"-") << ToUtf8(EnumName(tipo)) << " " << codigo;
    }
  }
}

// The movement tables of the manuals, kind by kind: CNAB 400 "109 a 110 - Identificações de
// Ocorrência", CNAB 240 C004 less what the manual marks "NÃO TRATADO PELO BANCO".
const LinhaInstrucao kRemessa[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaProtestoFinsFalimentares, 3, 3},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaConcederDesconto, 7, 0},
    {toRemessaAlterarControleParticipante, 22, 7},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaAlterarNumeroControle, 0, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaSustarProtestoBaixarTitulo, 10, 18},
    {toRemessaCancelarInstrucaoProtestoBaixa, 10, 18},
    {toRemessaSustarProtestoManterCarteira, 11, 19},
    {toRemessaCancelarInstrucaoProtesto, 11, 19},
    {toRemessaAlterarJurosMora, 12, 0},
    {toRemessaDispensarJuros, 13, 0},
    {toRemessaAlterarMulta, 14, 0},
    {toRemessaDispensarMulta, 15, 0},
    {toRemessaAlterarDesconto, 16, 0},
    {toRemessaAlterarValorAbatimento, 18, 0},
    {toRemessaAlterarValorTitulo, 0, 20},
    // "Alteração de valor com emissão de Boleto (quando a emissão é pelo Banco)".
    {toRemessaAlteracaoValorNominal, 0, 21},
    {toRemessaAlterarNumeroTituloBeneficiario, 21, 0},
    {toRemessaTransfCessaoCreditoIDProd10, 0, 22},
    {toRemessaAlterarDadosPagador, 23, 0},
    {toRemessaAlterarNomeEnderecoSacado, 23, 0},
    {toRemessaTransferenciaCarteira, 0, 23},
    {toRemessaAlterarDadosSacadorAvalista, 24, 0},
    {toRemessaDevTransferenciaCarteira, 0, 24},
    {toRemessaAlterarOutrosDados, 31, 31},
    {toRemessaOutrasOcorrencias, 0, 31},
    // "Cancelamento da Instrução Automática de Protesto/Negativação": 31 with 9999.
    {toRemessaNaoProtestar, 0, 31},
    {toRemessaAlterarDadosRateioCredito, 33, 0},
    {toRemessaPedidoCancelamentoDadosRateioCredito, 34, 0},
    {toRemessaPedidoDesagendamentoDebietoAutom, 35, 0},
    {toRemessaAlterarEspecieTitulo, 42, 0},
    {toRemessaPedidoNegativacao, 0, 45},
    {toRemessaExcluirNegativacaoBaixar, 0, 46},
    {toRemessaExcluirNegativacaoManterEmCarteira, 0, 47},
    {toRemessaAcertarRateioCredito, 0, 68},
    {toRemessaCancelarRateioCredito, 0, 69},
};

// Each row gives a kind and one code per family. Several kinds may share a code:
// toRemessaSustarProtestoBaixarTitulo and toRemessaCancelarInstrucaoProtestoBaixa both have 10 and
// 18, so an instruction code does not lead back to a single kind.
TEST(BradescoTabelas, CodigosDeRemessaLinhaALinha) {
  CenarioBradesco c;
  // The comparison is the shared one for instruction tables. It gets the whole component and not
  // just the bank, along with the rows expected for it.
  ConfereInstrucoesLinhaALinha(c.boleto, kRemessa);
}

}  // namespace
}  // namespace tavro::teste
