// Banco do Nordeste code tables compared row by row with the bank's tables typed here: return
// occurrences with their descriptions, remittance instructions and the texts of the return's
// rejection-flag columns.

#include <set>

#include "banks/nordeste_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"

namespace tavro::teste_nordeste {
namespace {

using enum TZuvoTipoOcorrencia;

using NordesteTabelas = CenarioNordeste;

// Three passes cover the codes: rows whose kind leads back to its code, rejected services that
// share one kind, and then every other number up to 120. The first two passes record their codes
// so that the third knows which to leave out.
TEST_F(NordesteTabelas, OcorrenciasDeRetorno) {
  // A kind may appear in one row only, because the loop below also asks for the code of each kind.
  // Two codes sharing a kind could not both come back, which is why the rejected services from 52
  // on sit in a separate table.
  struct Ocorrencia {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    // Compared character for character, so the two-digit code, the hyphen, the accents and the
    // inner quotes all count.
    const char16_t* descricao;
  } linhas[] = {
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {4, toRetornoAlteracaoUsoCedente, u"04-Alteração"},
      {6, toRetornoLiquidado, u"06-Liquidação Normal"},
      {7, toRetornoLiquidadoPorConta, u"07-Pagamento por Conta"},
      {8, toRetornoLiquidadoEmCartorio, u"08-Pagamento por Cartório"},
      {9, toRetornoBaixaSimples, u"09-Baixa Simples"},
      {10, toRetornoBaixaPorProtesto, u"10-Devolvido / Protestado"},
      {11, toRetornoTituloEmSer, u"11-Em ser"},
      {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {15, toRetornoBaixaAutomatica, u"15-Baixa Automática"},
      {18, toRetornoAcertoDepositaria, u"18-Alteração Depositária"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação de Sustar Protesto"},
      {21, toRetornoAcertoControleParticipante, u"21-Alteração Informações de Controle da Empresa"},
      {22, toRetornoAlteracaoSeuNumero, u"22-Alteração \"Seu Número\""},
      {51, toRetornoRegistroRecusado, u"51-Entrada Rejeitada"},
  };
  // Both loops below must insert their codes here: a code left out would be expected as
  // toRetornoOutrasOcorrencias by the sweep and fail there. The 18 rows above and the 12 rejected
  // services leave 91 of the 121 numbers swept.
  std::set<int> conhecidos;
  for (const Ocorrencia& o : linhas) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(o.codigo), o.tipo) << o.codigo;
    // The code comes back as text padded to two digits, so row 2 expects "02" and row 51 expects
    // "51".
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(o.tipo), IntToStrZero(o.codigo, 2)) << o.codigo;
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(o.tipo), o.descricao) << o.codigo;
    conhecidos.insert(o.codigo);
  }
  // "Os registros com erros no arquivo-remessa serão gravados com a identificação do serviço
  // original acrescido de 50": each service of Nota 3 but the registration's (51, above).
  const std::pair<int, const char16_t*> rejeitadas[] = {
      {52, u"52-Pedido de Baixa Rejeitado"},
      {54, u"54-Concessão de Abatimento Rejeitada"},
      {56, u"56-Alteração de Vencimento Rejeitada"},
      {57, u"57-Alteração do Uso da Empresa Rejeitada"},
      {58, u"58-Alteração de Seu Número Rejeitada"},
      {59, u"59-Pedido de Protesto Rejeitado"},
      {60, u"60-Não Protestar Rejeitado"},
      {62, u"62-Inclusão de Ocorrência Rejeitada"},
      {63, u"63-Exclusão de Ocorrência Rejeitada"},
      {81, u"81-Alteração de Outros Dados Rejeitada"},
      {82, u"82-Pedido de Devolução Rejeitado"},
      {83, u"83-Pedido de Devolução (entregue ao Sacado) Rejeitado"},
  };
  // A rejected code is the remittance's service plus 50: 6, the change of due date in kInstrucoes,
  // returns as 56, and 31 returns as 81. All of them answer with the same kind, so the kind cannot
  // tell them apart and the description has to be asked by code.
  for (const auto& [codigo, descricao] : rejeitadas) {
    EXPECT_EQ(Banco().CodOcorrenciaToTipo(codigo), toRetornoInstrucaoRejeitada) << codigo;
    EXPECT_EQ(Nordeste().DescricaoDoCodigo(codigo), descricao) << codigo;
    conhecidos.insert(codigo);
  }
  // The sweep catches a row too many in the bank's table. It takes in the gaps between known
  // codes, such as 3, 53 and 61, and runs past 99 to numbers that two digits cannot hold.
  for (int codigo = 0; codigo <= 120; ++codigo) {
    if (!conhecidos.contains(codigo)) {
      EXPECT_EQ(Banco().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
    }
  }
  // Kinds without a row fall back to the entry's code and words. The trip from code to kind and
  // back is therefore not reversible for unlisted codes: 3 becomes toRetornoOutrasOcorrencias,
  // which answers "02". For toRemessaBaixar the "02" is this same fallback, as its description
  // shows, and not the write-off's own service number 2.
  for (TZuvoTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRetornoBaixadoViaArquivo, toRemessaBaixar}) {
    EXPECT_EQ(Banco().TipoOcorrenciaToCod(tipo), u"02");
    EXPECT_EQ(Banco().TipoOcorrenciaToDescricao(tipo), u"02-Entrada Confirmada");
  }
}

// "NOTA Nº 3 – Códigos de Serviço (Arquivo - Remessa)", typed from the manual; the layout writes no
// CNAB 240 detail.
constexpr teste::LinhaInstrucao kInstrucoes[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 0, 2},
    {toRemessaConcederAbatimento, 0, 4},
    {toRemessaAlterarVencimento, 0, 6},
    {toRemessaAlterarUsoEmpresa, 0, 7},
    {toRemessaAlterarNumeroControle, 0, 7},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaProtestar, 0, 9},
    {toRemessaNaoProtestar, 0, 10},
    {toRemessaAlterarOutrosDados, 0, 31},
    {toRemessaOutrasOcorrencias, 0, 31},
};

// The table can only be read from kind to code, since 7 and 31 each serve two kinds. An
// instruction added to the layout needs its own row in kInstrucoes.
TEST_F(NordesteTabelas, InstrucoesDeRemessaDoManual) { teste::ConfereInstrucoesLinhaALinha(boleto, kInstrucoes); }

// Each rejection reason has a column of its own in the return record, so the reason is known by
// position: column 280 stands for reason 01 and column 356 for reason 77, that is, column minus
// 279.
TEST_F(NordesteTabelas, MotivosDasColunasDeRejeicao) {
  // Position in this array decides the column, so the rows must stay in order and without gaps. A
  // row dropped from the middle would shift every later text by one column and leave the last
  // index, 76, beyond the end. Equal words under two numbers, as in 33 and 54, are separate
  // reasons.
  const char16_t* const textos[] = {
      u"01-Falta valor do IOC.",
      u"02-Não permite desconto/ abatimento.",
      u"03-Código do serviço inválido",
      u"04-Novo vencimento igual/ menor que o da entrada.",
      u"05-Novo vencimento igual ao do Título.",
      u"06-Espécie Documento Inválida.",
      u"07-Espécie Documento Inexistente.",
      u"08-Tipo Operação Inválida.",
      u"09-Tipo Operação Inexistente.",
      u"10-Contrato Proibido para esta Carteira.",
      u"11-Falta Número do Contrato.",
      u"12-Proibido Informar Tipo de Conta.",
      u"13-Tipo de Conta do Contrato Inexistente.",
      u"14-Dígito de Contrato não confere.",
      u"15-Contrato Inexistente.",
      u"16-Data de Emissão Inválida.",
      u"17-Falta Valor do Título.",
      u"18-Vencimento Inválido.",
      u"19-Data Vencimento Anterior a Emissão.",
      u"20-Falta Vencimento Desconto.",
      u"21-Data Desconto Inválida.",
      u"22-Data Desconto Posterior ao Vencimento.",
      u"23-Falta Valor Desconto.",
      u"24-Falta Mora-1-Dia.",
      u"25-Banco/Agência Cobrador Inexistente.",
      u"26-BCO/AGE Cobrador não Cadastrado.",
      u"27-Código Pessoa Inválido.",
      u"28-Falta CEP, Banco e Agência Cobrador.",
      u"29-Falta Nome Sacado.",
      u"30-Falta Endereço.",
      u"31-Falta Cidade.",
      u"32-Falta Estado.",
      u"33-Estado Inválido.",
      u"34-Falta CPF/ CGC do Sacado.",
      u"35-Falta numeração - Bloquete emitido.",
      u"36-Título Pré-Numerado já Existente.",
      u"37-Dígito do Título Não Confere.",
      u"38-Proibido Protestar.",
      u"39-Proibido título pré-numerado p/ Correspondente.",
      u"40-Dígito Cliente/ Contrato com Erro.",
      u"41-Dígito Nosso Número com Erro.",
      u"42-Título Inexistente.",
      u"43-Título Liquidado.",
      u"44-Título Não Pode Ser Baixado.",
      u"45-Valor Nominal Incorreto.",
      u"46-Proibido Taxa – Multa p/ Correspondente.",
      u"47-Falta Tipo de Conta do Contrato.",
      u"48-Tipo de Conta Inexistente.",
      u"49-Dígito Contrato Não Confere.",
      u"50-Dígito do Título Não Confere.",
      u"51-Título Inexistente ou Liquidado.",
      u"52-Valor Abatimento Inválido.",
      u"53-Data Vencimento Inválida.",
      u"54-Estado Inválido.",
      u"55-Falta Tipo de Pessoa P/ Alteração de CGC/ CPF.",
      u"56-CPF/ CGC com Erro.",
      u"57-Data Emissão Inválida.",
      u"58-Data Vencimento Desconto Inválida.",
      u"59-Aceite Inválido para Espécie Documento.",
      u"60-Não Aceite Inválido para Espécie Documento.",
      u"61-Banco/ Agência Cobrador Inválido.",
      u"62-Limite Operacional Não Cadastrado.",
      u"63-Título já em situação de protesto.",
      u"64-Proibido alterar vencimento título descontado.",
      u"65-Proibido informar nosso número p/ cod. carteira.",
      u"66-Falta vencimento desconto-2.",
      u"67-Data desconto-2 inválida.",
      u"68-Data desconto-2 posterior ao vencimento.",
      u"69-Falta valor desconto-2.",
      u"70-Data vencimento desconto-2 inválida.",
      u"71-IOC maior que valor do título.",
      u"72-CEP não pertence ao Estado.",
      u"73-Seu número já existente.",
      u"74-Moeda Inválida para o tipo de Operação.",
      u"75-Moeda inexistente.",
      u"76-Nosso número/ dígito com erro.",
      u"77-Dias vencidos superior ao prazo de devolução.",
  };
  // Ten columns before the flags and fourteen after them are included, to hold both edges of the
  // range: 279 and 357 must give an empty text.
  for (int coluna = 270; coluna <= 370; ++coluna) {
    // The range is tested before the array is indexed, so columns outside it never reach textos.
    // Column 312 takes textos[32], "33-Estado Inválido.".
    const std::u16string esperado = coluna >= 280 && coluna <= 356 ? textos[coluna - 280] : u"";
    EXPECT_EQ(TZuvoBancoNordeste::MotivoRejeicaoColuna(coluna), esperado) << coluna;
  }
}

}  // namespace
}  // namespace tavro::teste_nordeste
