// Caixa SICOB code tables, row by row as the bank's tables print them: return occurrences of each
// family with their descriptions, remittance instructions and the three reason tables.

#include <span>

#include "banks/caixasicob_ambiente.h"

namespace tavro::teste_sicob {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// One expected mapping, checked in both directions: number to kind, then kind back to two-digit
// code and description. Rows are found by searching on codigo, so their order is free, but a kind
// may stand in only one row of a table because the way back from a kind yields a single code.
struct Ocorrencia {
  // Kept as a number and padded to two digits when compared as text: 2 is expected back as "02".
  int codigo;
  TZuvoTipoOcorrencia tipo;
  // Compared whole, code prefix and accents included, so any change of wording in the bank class
  // has to be repeated here.
  const char16_t* descricao;
};

// The numbers belong to this family alone: 2 is a confirmed entry here and a write-off in CNAB
// 400. The gaps count too: 7 or 29 has no row, so it must read as toRetornoOutrasOcorrencias, and
// a code newly supported by the bank class fails the test until it gets its row.
const Ocorrencia kOcorrencias240[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {9, toRetornoBaixado, u"09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
    {36, toRetornoConfirmacaoEmailSMS, u"36-Confirmação de envio de e-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, u"37-Envio de e-mail/SMS rejeitado"},
    {43, toRetornoEstornoProtesto, u"43-Estorno de Protesto/Sustação"},
    {44, toRetornoEstornoBaixaLiquidacao, u"44-Estorno de Baixa/Liquidação"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, u"45-Alteração de Dados"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA reconhecido pelo sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo sacado"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
};

// Kinds shared with CNAB 240 mostly sit under other numbers: toRetornoLiquidado is 21 here and 6
// there, toRetornoBaixado 2 here and 9 there. 99 is a listed rejection in this family, while in
// CNAB 240 it falls among the unknown codes.
const Ocorrencia kOcorrencias400[] = {
    {1, toRetornoRegistroConfirmado, u"01-Entrada Confirmada"},
    {2, toRetornoBaixado, u"02-Baixa Confirmada"},
    {3, toRetornoAbatimentoConcedido, u"03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, u"04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, u"05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, u"06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, u"07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, u"08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, u"09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, u"10-Alteração com Reemissão de Bloqueto Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, u"11-Alteração da Opção de Protesto para Devolução"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, u"12-Alteração da Opção de Devolução para Protesto"},
    {20, toRetornoTituloEmSer, u"20-Em Ser"},
    {21, toRetornoLiquidado, u"21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, u"22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, u"23-Baixa por Devolução"},
    {24, toRetornoBaixadoFrancoPagamento, u"24-Baixa por Franco Pagamento"},
    {25, toRetornoBaixaPorProtesto, u"25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, u"26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, u"27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, u"28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, u"29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, u"30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, u"31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, u"32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, u"33-Estorno de Baixa / Liquidação"},
    {34, toRetornoTransferenciaCarteiraEntrada, u"34-Transferência de Carteira/Entrada"},
    {35, toRetornoTransferenciaCarteiraBaixa, u"35-Transferência de Carteira/Baixa"},
    {99, toRetornoRegistroRecusado, u"99-Rejeição do Título"},
};

// Both ways and nothing more: every code of 0 to 100 the table does not list keeps its own code.
void ConfereOcorrencias(TZuvoBoleto& boleto, TZuvoLayoutRemessa familia, std::span<const Ocorrencia> tabela) {
  // Must come before the lookups: they take no family argument and answer for the layout currently
  // set on the boleto.
  boleto.SetLayoutRemessa(familia);
  TZuvoBanco& b = boleto.Banco();
  // Runs one past the largest two-digit code, so that 100 is also checked as unlisted.
  for (int codigo = 0; codigo <= 100; ++codigo) {
    const Ocorrencia* linha = nullptr;
    // Bound by reference because the address of the matching row outlives the loop; a copy would
    // leave linha dangling.
    for (const Ocorrencia& o : tabela)
      if (o.codigo == codigo) linha = &o;
    const TZuvoTipoOcorrencia tipo = b.CodOcorrenciaToTipo(codigo);
    // An unlisted code is checked one way only: the fallback kind has no code to lead back to, and
    // linha is null for the lines below.
    if (!linha) {
      EXPECT_EQ(tipo, toRetornoOutrasOcorrencias) << codigo;
      continue;
    }
    EXPECT_EQ(tipo, linha->tipo) << codigo;
    // The way back starts from the row's kind, not from the one just read, so a wrong first lookup
    // does not distort this check.
    EXPECT_EQ(b.TipoOcorrenciaToCod(linha->tipo), IntToStrZero(codigo, 2)) << codigo;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(linha->tipo), linha->descricao) << codigo;
  }
}

using SicobTabelas = AmbienteSicob;

// Code 6, for example, must give toRetornoLiquidado, then "06" and "06-Liquidação"; code 7 must
// give the fallback kind.
TEST_F(SicobTabelas, ReturnOccurrencesOfCnab240) { ConfereOcorrencias(boleto, c240, kOcorrencias240); }

// Here settlement is reached through 21, and the run 13 to 19 has no rows, so those codes must
// give the fallback kind.
TEST_F(SicobTabelas, ReturnOccurrencesOfCnab400) { ConfereOcorrencias(boleto, c400, kOcorrencias400); }

// Covers what the walk over the codes cannot reach: kinds that no code of the family leads to.
// They must answer with empty text, for the code and for the description alike.
TEST_F(SicobTabelas, KindsWithoutACodeInTheFamily) {
  // Taken once and kept across the change of layout, so the lookups must follow the boleto's
  // current family and not the one set when the reference was obtained.
  TZuvoBanco& b = boleto.Banco();
  boleto.SetLayoutRemessa(c240);
  // A kind that does have a code comes first, so the empty answers below cannot come from a family
  // that answers nothing at all.
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"06-Liquidação");
  // This kind is code 20 in CNAB 400 but has no row in CNAB 240.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoTituloEmSer), u"");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoTituloEmSer), u"");
  // The kind stands for every unknown number, so no single code can be given back for it.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"");
  boleto.SetLayoutRemessa(c400);
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidado), u"21-Liquidação");
  // The reverse case: code 28 in CNAB 240, while 28 in CNAB 400 is a protest reversal.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoDebitoTarifas), u"");
  // A remittance kind has no return description either.
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRemessaRegistrar), u"");
}

// Holds no kind, because the same number means different things by group: 8 is an invalid nosso
// número, a settlement at a notary's office or protest costs. The test pairs each table with its
// kinds.
struct Motivo {
  int codigo;
  const char16_t* descricao;
};

// The rows the bank's table quotes; the others of its list read without a description.
const Motivo kRejeicao[] = {
    {1, u"01-Código do banco inválido"},
    {2, u"02-Código do registro inválido."},
    {4, u"04-Transferência de Carteira/Entrada."},
    {8, u"08-Nosso número inválido."},
    {9, u"09-Nosso número duplicado."},
    {60,
     u"60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
     u"“Cedente não cadastrado” ou\r\n"
     u"“Agência Cedente não cadastrada ou desativada”."},
    {77, u"77-Código da remessa inválido"},
    {79, u"79-Número seqüencial do arquivo inválido."},
    {81, u"81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {82, u"82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {98, u"98-Quantidade de registros no arquivo divergente."},
};

// Starts at 2: reason 1 has no row and must come back empty for these kinds, although both other
// tables list it.
const Motivo kLiquidacao[] = {
    {2, u"02-Casas Lotéricas."},         {3, u"03-Liquidação no próprio Banco."},
    {4, u"04-Compensação Eletrônica."},  {5, u"05-Compensação Convencional."},
    {6, u"06-Outros Canais."},           {7, u"07-Correspondente Não Bancário."},
    {8, u"08-Em Cartório."},             {9, u"09-Comandada Banco."},
    {10, u"10-Comandada Cliente Arquivo."},
};

const Motivo kTarifas[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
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
};

// For each family, kind and code the expected text is looked up in the group's table and compared
// with the bank's answer, so a missing description and an extra one both fail.
TEST_F(SicobTabelas, ReasonsByKindRowByRow) {
  const struct {
    std::vector<TZuvoTipoOcorrencia> tipos;
    // A view of the static tables above; the empty one of the last group makes every expected text
    // empty.
    std::span<const Motivo> tabela;
  } grupos[] = {
      {{toRetornoAlteracaoOutrosDadosRejeitada, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
        toRetornoRegistroRecusado},
       kRejeicao},
      {{toRetornoBaixado, toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro}, kLiquidacao},
      {{toRetornoDebitoTarifas}, kTarifas},
      // A kind of no table has no reasons.
      {{toRetornoTituloEmSer, toRetornoBaixaPorProtesto, toRetornoOutrasOcorrencias}, {}},
  };
  // The tables do not depend on the family being read.
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    boleto.SetLayoutRemessa(familia);
    for (const auto& g : grupos)
      for (TZuvoTipoOcorrencia tipo : g.tipos)
        for (int codigo = -1; codigo <= 100; ++codigo) {
          // Starts empty for each code and stays so when no row matches, which covers -1, 0 and
          // the gaps such as 3 among the rejections.
          std::u16string esperado;
          for (const Motivo& m : g.tabela)
            if (m.codigo == codigo) esperado = m.descricao;
          EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(tipo, codigo), esperado)
              << ToUtf8(EnumName(tipo)) << " " << codigo;
        }
  }
}

}  // namespace
}  // namespace tavro::teste_sicob
