// Banco Cecred code tables compared row by row with the bank's tables typed here.

#include <span>

#include "banks/cecred_cenario.h"
#include "util/numbers.h"

namespace tavro::teste_cecred {
namespace {

using enum TZuvoTipoOcorrencia;

// One row of an occurrence table, checked in both directions: code to type, and type to code and
// description. A type may therefore appear only once in a table, because a second code for it
// could not come back from the type.
struct Linha3 {
  int codigo;
  TZuvoTipoOcorrencia tipo;
  // The whole text, with its two-digit code in front, since the comparison is exact.
  const char16_t* descricao;
};

// Occurrences of the CNAB 240 family. The table is not the full list of codes the reader meets:
// the return file tests also use 37, 64, 89 and 91, which have no row here. A new row is tested by
// the loop without further code.
constexpr Linha3 kRetorno240[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, u"09-Baixa"},
    {12, toRetornoAbatimentoConcedido, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da alteração dos dados do Sacado"},
    {46, toRetornoProtestoOuSustacaoEstornado, u"46-Instrução para cancelar protesto confirmada"},
    {92, toRetornoEntradaNegativacaoRejeitada, u"92-Inconsistência Negativação Serasa"},
    {93, toRetornoInclusaoNegativacao, u"93-Inclusão Negativação via Serasa"},
    {94, toRetornoExclusaoNegativacao, u"94-Exclusão Negativação Serasa"},
};

// Occurrences of the CNAB 400 family. Several codes shared with the 240 table have another type:
// 03 is a refused command instead of a refused registration, and 14, 19, 24 and 25 differ too, so
// a row cannot be copied from one table to the other. The text of 28 has a long dash where the
// others have a hyphen, and retyping it as a hyphen makes the comparison fail.
constexpr Linha3 kRetorno400[] = {
    {2, toRetornoRegistroConfirmado, u"02-Confirmação de entrada de título"},
    {3, toRetornoComandoRecusado, u"03-Comando recusado (Motivo indicado na posição 087/088)"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação de recebimento da instrução de desconto"},
    {9, toRetornoBaixado, u"09-Baixa de Título"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento, u"14-Alteração de Vencimento do título"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, u"16-Confirmação de alteração de juros de mora"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {19, toRetornoConfInstrucaoProtesto, u"19-Confirmação de recebimento de instruções para protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Indicação de encaminhamento a cartório"},
    {24, toRetornoConfInstrucaoSustarProtesto, u"24-Sustar Protesto"},
    {25, toRetornoProtestado, u"25-Protestado e baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução rejeitada"},
    {28, toRetornoDebitoTarifas, u"28–Débito de tarifas/custas"},
};

// Adds to the shared fixture only the choice of layout, which decides the table that answers.
class TabelasCecred : public ExportsCecred {
 protected:
  // The same bank object answers for both families and looks at the layout set on the Boleto. The
  // choice lasts until the next call, so each group of checks must set its own family first;
  // without it the lookups would use the one left by the group before.
  void Familia(TZuvoLayoutRemessa layout) { Boleto().SetLayoutRemessa(layout); }
};

// Takes each table through the three lookups, then tries a code and a type that neither table has,
// and last the codes that belong to a single family.
TEST_F(TabelasCecred, OccurrencesRowByRow) {
  // The arrays have 23 and 17 rows and so are different types. Converting both to a span gives the
  // pairs one common type, which the list in the loop needs.
  for (const auto& [layout, tabela] : {std::pair{TZuvoLayoutRemessa::c240, std::span<const Linha3>(kRetorno240)},
                                       std::pair{TZuvoLayoutRemessa::c400, std::span<const Linha3>(kRetorno400)}}) {
    // Must come before the rows: under the wrong layout, code 3 would give the other family's
    // type.
    Familia(layout);
    for (const Linha3& l : tabela) {
      // The code is printed on failure because the loop gives no other sign of the row.
      EXPECT_EQ(Cecred().CodOcorrenciaToTipo(l.codigo), l.tipo) << l.codigo;
      // The way back pads to two digits, so code 2 is expected as "02".
      EXPECT_EQ(Cecred().TipoOcorrenciaToCod(l.tipo), IntToStrZero(l.codigo, 2)) << l.codigo;
      EXPECT_EQ(Cecred().TipoOcorrenciaToDescricao(l.tipo), l.descricao) << l.codigo;
    }
    // An unknown code falls back to a type of its own instead of failing. The 240 return file
    // shows why the number must be kept elsewhere: 55 has this type, and its description still
    // begins with 55.
    EXPECT_EQ(Cecred().CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    // In this direction there is no fallback. A type without a code in the family gives an empty
    // text, here and in the description below, so a caller has to be ready for it.
    EXPECT_EQ(Cecred().TipoOcorrenciaToCod(toRetornoChequeDevolvido), u"");
    EXPECT_EQ(Cecred().TipoOcorrenciaToDescricao(toRetornoChequeDevolvido), u"");
  }
  // Codes of one family only.
  Familia(TZuvoLayoutRemessa::c400);
  // In the 240 table 42 is the change of the payer's data. If the two tables were merged, this
  // check would fail.
  EXPECT_EQ(Cecred().CodOcorrenciaToTipo(42), toRetornoOutrasOcorrencias);
  Familia(TZuvoLayoutRemessa::c240);
  // The opposite case: 15 is a settlement at the notary's office in the 400 table and has no
  // meaning in 240.
  EXPECT_EQ(Cecred().CodOcorrenciaToTipo(15), toRetornoOutrasOcorrencias);
}

// Movement codes read back as instructions: CNAB 240 C004 of the Ailos manual, CNAB 400 the
// layout's own table. A code neither has is a registration.
TEST_F(TabelasCecred, RemittanceCodes) {
  // The last three rows test the fallback to registration. 12 and 32 are instructions in the 400
  // list, so they also show that the 240 lookup does not borrow from it, and 95 lies just past the
  // last code, 94.
  const std::pair<int, TZuvoTipoOcorrencia> linhas240[] = {
      {1, toRemessaRegistrar}, {2, toRemessaBaixar}, {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento}, {6, toRemessaAlterarVencimento}, {7, toRemessaConcederDesconto},
      {8, toRemessaCancelarDesconto}, {9, toRemessaProtestar}, {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaSustarProtestoManterCarteira}, {31, toRemessaOutrasOcorrencias},
      {41, toRemessaCancelarInstrucaoProtesto}, {90, toRemessaAlterarDadosEmissaoBloqueto},
      {93, toRemessaNegativacaoSerasa}, {94, toRemessaExcluirNegativacaoSerasa}, {12, toRemessaRegistrar},
      {32, toRemessaRegistrar}, {95, toRemessaRegistrar}};
  // Equal numbers can be different instructions: 7 grants a discount in 240 and changes the
  // participant's control here, and 11 goes from stopping a protest to waiving interest. 93, a
  // Serasa entry in 240, falls back to registration here, as do 3 and 99.
  const std::pair<int, TZuvoTipoOcorrencia> linhas400[] = {
      {2, toRemessaBaixar}, {4, toRemessaConcederAbatimento}, {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento}, {7, toRemessaAlterarControleParticipante},
      {8, toRemessaAlterarNumeroControle}, {9, toRemessaProtestar}, {10, toRemessaCancelarInstrucaoProtestoBaixa},
      {11, toRemessaDispensarJuros}, {12, toRemessaAlterarNomeEnderecoSacado}, {31, toRemessaOutrasOcorrencias},
      {32, toRemessaCancelarDesconto}, {1, toRemessaRegistrar}, {3, toRemessaRegistrar}, {93, toRemessaRegistrar},
      {99, toRemessaRegistrar}};
  // Sets the family before its list is read, as the codes above are ambiguous without it.
  Familia(TZuvoLayoutRemessa::c240);
  for (const auto& [codigo, tipo] : linhas240) EXPECT_EQ(Cecred().CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
  Familia(TZuvoLayoutRemessa::c400);
  for (const auto& [codigo, tipo] : linhas400) EXPECT_EQ(Cecred().CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
  // Still under the 400 layout, the last one set. It checks the way back from instruction to code,
  // again with two digits.
  EXPECT_EQ(Cecred().TipoOcorrenciaToCodRemessa(toRemessaBaixar), u"02");
}

// One reason lookup: the text depends on the occurrence type and the code together, not on the
// code alone.
struct Motivo {
  TZuvoTipoOcorrencia tipo;
  // A plain number, so letter codes such as A4 cannot be rows here; the return file test covers
  // those.
  int codigo;
  // An empty text is an expected result too, for a type that has no reasons in the family.
  const char16_t* texto;
};

// Code 1 shows how the type picks the list: an invalid bank code for a refused registration, a
// statement tariff for 28, "Por Saldo" for a settlement and nothing for a granted rebate.
// Registration confirmed, registration refused and instruction refused share one list, so its rows
// are spread over the three types. The rows with 96, 21 and 16 hold a code their list does not
// have and expect its general text, which has no number in front. Settlement after write-off
// shares the settlement list, where 30 and 31 are tested.
constexpr Motivo kMotivos240[] = {
    {toRetornoRegistroRecusado, 1, u"01-Código do Banco Inválido"},
    {toRetornoRegistroRecusado, 8, u"08-Nosso Número Inválido"},
    {toRetornoInstrucaoRejeitada, 9, u"09-Nosso Número Duplicado"},
    {toRetornoRegistroConfirmado, 16, u"16-Data de Vencimento Inválida"},
    {toRetornoRegistroRecusado, 19, u"19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {toRetornoRegistroRecusado, 37, u"37-Código para Protesto Inválido"},
    {toRetornoRegistroRecusado, 38, u"38-Prazo para Protesto Inválido"},
    {toRetornoRegistroRecusado, 48, u"48-CEP Inválido"},
    {toRetornoRegistroRecusado, 57, u"57-Código da Multa Inválido"},
    {toRetornoRegistroRecusado, 58, u"58-Data da Multa Inválida"},
    {toRetornoRegistroRecusado, 59, u"59-Valor/Percentual da Multa Inválido"},
    {toRetornoRegistroRecusado, 63, u"63-Entrada para Título já Cadastrado"},
    {toRetornoRegistroRecusado, 86, u"86-Seu Número Inválido"},
    {toRetornoRegistroConfirmado, 87, u"87-e-mail/SMS enviado"},
    {toRetornoRegistroRecusado, 94, u"94-Código da Carteira inválido para envio e-mail."},
    {toRetornoRegistroRecusado, 95, u"95-Contrato não permite o envio de e-mail"},
    {toRetornoRegistroRecusado, 96, u"Ocorrencia(02,03,26)- retorno não mapeado"},
    {toRetornoDebitoTarifas, 1, u"01-Tarifa de Extrato de Posição"},
    {toRetornoDebitoTarifas, 2, u"02-Tarifa de Manutenção de Título Vencido"},
    {toRetornoDebitoTarifas, 3, u"03-Tarifa de Sustação"},
    {toRetornoDebitoTarifas, 4, u"04-Tarifa de Protesto"},
    {toRetornoDebitoTarifas, 5, u"05-Tarifa de Outras Instruções"},
    {toRetornoDebitoTarifas, 6, u"06-Tarifa de Outras Ocorrências"},
    {toRetornoDebitoTarifas, 7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {toRetornoDebitoTarifas, 8, u"08-Custas de Protesto"},
    {toRetornoDebitoTarifas, 9, u"09-Custas de Sustação de Protesto"},
    {toRetornoDebitoTarifas, 10, u"10-Custas de Cartório Distribuidor"},
    {toRetornoDebitoTarifas, 11, u"11-Custas de Edital"},
    {toRetornoDebitoTarifas, 12, u"12-Tarifa Sobre Devolução de Título Vencido"},
    {toRetornoDebitoTarifas, 13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {toRetornoDebitoTarifas, 14, u"14-Tarifa Sobre Reapresentação Automática"},
    {toRetornoDebitoTarifas, 15, u"15-Tarifa Sobre Rateio de Crédito"},
    {toRetornoDebitoTarifas, 16, u"16-Tarifa Sobre Informações Via Fax"},
    {toRetornoDebitoTarifas, 17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
    {toRetornoDebitoTarifas, 18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {toRetornoDebitoTarifas, 19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {toRetornoDebitoTarifas, 20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {toRetornoDebitoTarifas, 21, u"Tarifas, retorno não mapeado"},
    {toRetornoLiquidado, 1, u"01-Por Saldo"},
    {toRetornoLiquidado, 2, u"02-Por Conta"},
    {toRetornoLiquidado, 3, u"03-Liquidação no Guichê de Caixa em Dinheiro"},
    {toRetornoLiquidado, 4, u"04-Compensação Eletrônica"},
    {toRetornoLiquidado, 5, u"05-Compensação Convencional"},
    {toRetornoLiquidado, 6, u"06-Por Meio Eletrônico"},
    {toRetornoBaixado, 7, u"07-Após Feriado Local"},
    {toRetornoBaixado, 8, u"08-Em Cartório"},
    {toRetornoBaixado, 9, u"09-Comandada Banco"},
    {toRetornoBaixado, 10, u"10-Comandada Cliente Arquivo"},
    {toRetornoBaixado, 11, u"11-Comandada Cliente On-line"},
    {toRetornoBaixado, 12, u"12-Decurso Prazo - Cliente"},
    {toRetornoBaixado, 13, u"13-Decurso Prazo - Banco"},
    {toRetornoBaixado, 14, u"14-Protestado"},
    {toRetornoBaixado, 15, u"15-Título Excluído"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 30, u"30-Liquidação no Guichê de Caixa em Cheque"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 31, u"31-Liquidação em banco correspondente"},
    {toRetornoLiquidado, 32, u"32-Liquidação Terminal de Auto-Atendimento"},
    {toRetornoLiquidado, 33, u"33-Liquidação na Internet (Home banking)"},
    {toRetornoLiquidado, 34, u"34-Liquidado Office Banking"},
    {toRetornoLiquidado, 35, u"35-Liquidado Correspondente em Dinheiro"},
    {toRetornoLiquidado, 36, u"36-Liquidado Correspondente em Cheque"},
    {toRetornoLiquidado, 37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
    {toRetornoLiquidado, 16, u"Liquidado, retorno não mapeado"},
    {toRetornoAbatimentoConcedido, 1, u""},
};

// Here 0 is a real code, as in "00-Solicitada pelo cliente", and not a sign of a missing reason. A
// settlement has no text for it, though: the 400 return file gets the general text for a blank
// reason read as 00. Each list has a row with a code outside it, such as 1 for a write-off or 2
// for a refused command. Tariffs have reasons in 240 and none here, hence the empty text of the
// last row.
constexpr Motivo kMotivos400[] = {
    {toRetornoBaixado, 0, u"00-Solicitada pelo cliente"},
    {toRetornoBaixado, 15, u"15-Protestado"},
    {toRetornoBaixado, 90, u"90-Baixa automática"},
    {toRetornoBaixado, 1, u"Baixado, Motivo não mapeado"},
    {toRetornoComandoRecusado, 1, u"01-Identificação inválida"},
    {toRetornoComandoRecusado, 4, u"04-Valor do desconto inválido"},
    {toRetornoComandoRecusado, 5, u"05-Espécie de título inválida para carteira"},
    {toRetornoComandoRecusado, 8, u"08-Valor do título/apólice inválido"},
    {toRetornoComandoRecusado, 9, u"09-Data de vencimento inválida"},
    {toRetornoComandoRecusado, 18, u"18-Endereço do sacado não localizado ou incompleto"},
    {toRetornoComandoRecusado, 24, u"24-Valor do abatimento inválido"},
    {toRetornoComandoRecusado, 27, u"27-Nome do sacado/cedente inválido ou não informado"},
    {toRetornoComandoRecusado, 28, u"28-Data do novo vencimento inválida"},
    {toRetornoComandoRecusado, 30, u"30-Registro de título já liquidado"},
    {toRetornoComandoRecusado, 36, u"36-Dias para fichamento de protesto inválido"},
    {toRetornoComandoRecusado, 37, u"37-Data de emissão do título inválida"},
    {toRetornoComandoRecusado, 38, u"38-Data do vencimento anterior a data da emissão do título"},
    {toRetornoComandoRecusado, 39, u"39-Comando de alteração indevido para a carteira"},
    {toRetornoComandoRecusado, 41, u"41-Abatimento não permitido"},
    {toRetornoComandoRecusado, 42, u"42-CEP/UF inválido/não compatíveis (ECT)"},
    {toRetornoComandoRecusado, 52, u"52-Abatimento igual ou maior que o valor do título"},
    {toRetornoComandoRecusado, 68, u"68-Código/Data/Percentual de multa inválido"},
    {toRetornoComandoRecusado, 69, u"69-Valor/Percentual de juros inválido"},
    {toRetornoComandoRecusado, 80, u"80-Nosso número inválido"},
    {toRetornoComandoRecusado, 81, u"81-Data para concessão do desconto inválida"},
    {toRetornoComandoRecusado, 82, u"82-CEP do sacado inválido"},
    {toRetornoComandoRecusado, 84, u"84-Título não localizado na existencia"},
    {toRetornoComandoRecusado, 99, u"99-Outros motivos"},
    {toRetornoComandoRecusado, 2, u"Recusado, Motivo não mapeado"},
    {toRetornoLiquidado, 1, u"01-Liquidação normal"},
    {toRetornoLiquidadoEmCartorio, 9, u"09-Liquidação em cartório"},
    {toRetornoLiquidado, 2, u"Liquidado, retorno não mapeado"},
    {toRetornoRegistroConfirmado, 0, u"00-Por meio magnético"},
    {toRetornoRegistroConfirmado, 50, u"50-Sacado DDA"},
    {toRetornoRegistroConfirmado, 1, u"Confirmado, retorno não mapeado"},
    {toRetornoDebitoTarifas, 1, u""},
};

// The rows fix the exact wording, while the loop from 1 to 95 fixes only the prefix, "01-" to
// "95-". Together they catch both a changed text and a gap in the codes that have no row of their
// own, because the general text starts with "Ocorrencia" and not with a number.
TEST_F(TabelasCecred, MotivesRowByRow) {
  Familia(TZuvoLayoutRemessa::c240);
  for (const Motivo& m : kMotivos240) EXPECT_EQ(Cecred().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;
  // Every code from 01 to 95 has a text of its own for the rejection kinds.
  for (int codigo = 1; codigo <= 95; ++codigo)
    EXPECT_TRUE(Cecred().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo).starts_with(IntToStrZero(codigo, 2) + u"-"))
        << codigo;
  // The second list needs the other family: a refused command is a type of the 400 table, and the
  // tariff row expects an empty text only under this layout.
  Familia(TZuvoLayoutRemessa::c400);
  for (const Motivo& m : kMotivos400) EXPECT_EQ(Cecred().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;
}

}  // namespace
}  // namespace tavro::teste_cecred
