// Santander code tables compared row by row with the bank's tables typed here: occurrences of
// each family with their descriptions, remittance instructions, reasons and document kinds.

#include <set>
#include <span>
#include <string>

#include "banks/santander_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"

namespace tavro::teste_santander {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

struct Ocorrencia {
  int codigo;
  TZuvoTipoOcorrencia tipo;
  const char16_t* descricao;
  int volta = 0;  // the code the kind answers when another row of the family has it first
};

// Rows the two families share.
const Ocorrencia kComum[] = {
    {1, toRetornoTituloNaoExiste, u"01-Título Não Existe"},
    {2, toRetornoRegistroConfirmado, u"02-Entrada Tít.Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Tít.Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transf. de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transf. de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoLiquidadoPorConta, u"07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, u"08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, u"09-Baixa Automática"},
    {10, toRetornoBaixadoInstAgencia, u"10-Tít.Baix.Conf.Instrução"},
    {11, toRetornoTituloEmSer, u"11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Prorrogação de Vencimento"},
    {15, toRetornoProtestado, u"15-Confirmação de Protesto"},
    {16, toRetornoTituloJaBaixado, u"16-Tít.Já Baixado/Liquidado"},
    {21, toRetornoEncaminhadoACartorio, u"21-Tít. Enviado a Cartório"},
    {23, toRetornoEntradaEmCartorio, u"23-Remessa a Cartório"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação alt.de outros dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas e custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrência do sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de dados rejeitada"},
    {32, toRetornoIOFInvalido, u"32-Código IOF Inválido"},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, u"38-Recebimento da Instrução Não Protestar"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido Pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado Pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal,
     u"61-Confirmação de Alteração do Valor Nominal do Título"},
};

const Ocorrencia kSo240[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Recebimento da Instrução Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Recebimento da Instrução Não Protestar"},
    {22, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório/Manutenção em Carteira", 24},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório/Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
     u"91-Confirmação de Alteração do Valor Mínimo ou Percentual Mínimo"},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual,
     u"92-Confirmação de Alteração do Valor Máximo ou Percentual Máximo"},
};

const Ocorrencia kSo400[] = {
    {17, toRetornoLiquidadoEmCartorio, u"17-Liquidado em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"25-Protestar Título", 25},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"26-Sustar Protesto", 26},
    {22, toRetornoRetiradoDeCartorio, u"22-Tít. Retirado de Cartório"},
    {24, toRetornoCustasCartorio, u"24-Custas de Cartório"},
    {25, toRetornoRecebimentoInstrucaoProtestar, u"25-Protestar Título"},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto, u"26-Sustar Protesto"},
    {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
     u"62-Confirmação de Alteração do Valor ou Percentual Mínimo"},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual,
     u"63-Confirmação de Alteração do Valor ou Percentual Máximo"},
};

class SantanderTabelas : public CenarioSantander {
 protected:
  void ConfereOcorrencia(const Ocorrencia& o) {
    TZuvoBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(o.codigo), o.tipo) << o.codigo;
    EXPECT_EQ(b.TipoOcorrenciaToCod(o.tipo), IntToStrZero(o.volta ? o.volta : o.codigo, 2)) << o.codigo;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(o.tipo), o.descricao) << o.codigo;
  }
};

TEST_F(SantanderTabelas, OcorrenciasDeCadaFamilia) {
  for (const auto& [familia, proprias] : {std::pair{c240, std::span<const Ocorrencia>(kSo240)},
                                          std::pair{c400, std::span<const Ocorrencia>(kSo400)}}) {
    SCOPED_TRACE(familia == c240 ? "CNAB 240" : "CNAB 400");
    Familia(familia);
    std::set<int> conhecidos;
    for (const Ocorrencia& o : kComum) {
      ConfereOcorrencia(o);
      conhecidos.insert(o.codigo);
    }
    for (const Ocorrencia& o : proprias) {
      ConfereOcorrencia(o);
      conhecidos.insert(o.codigo);
    }
    // No row beyond the bank's: every other code is another occurrence, which answers "02".
    for (int codigo = 0; codigo <= 99; ++codigo) {
      if (conhecidos.contains(codigo)) continue;
      EXPECT_EQ(boleto.Banco().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
    }
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Tít.Confirmada");
  }
}

// The movement tables of the manuals, kind by kind: CNAB 400 "Código da ocorrência", CNAB 240 nota
// 14; 0: the family has no code for the kind. A code stands for its first kind when read back.
const teste::LinhaInstrucao kRemessa[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaProrrogarVencimento, 6, 6},
    {toRemessaAlterarControleParticipante, 7, 7},
    {toRemessaAlterarSeuNumero, 8, 8},
    {toRemessaAlterarNumeroControle, 8, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaConcederDesconto, 10, 0},
    {toRemessaCancelarDesconto, 11, 0},
    {toRemessaSustarProtesto, 18, 18},
    {toRemessaCancelarInstrucaoProtesto, 18, 18},
    {toRemessaAlterarOutrosDados, 31, 0},
    {toRemessaAlterarPrazoProtesto, 31, 0},
    {toRemessaAlterarNumeroDiasProtesto, 31, 0},
    {toRemessaAlteracaoValorNominal, 47, 47},
    {toRemessaAlterarValorTitulo, 47, 47},
    {toRemessaNaoProtestar, 98, 98},
};

// Every kind of the enumeration, in both families, gives the code of its row or is refused naming
// it and the bank (48 and 49, the minimum and maximum values, among them); every code of 0-99 gives
// the first kind of its row, toRemessaRegistrar without one.
TEST_F(SantanderTabelas, CodigosDeRemessaLinhaALinha) { teste::ConfereInstrucoesLinhaALinha(boleto, kRemessa); }

TEST_F(SantanderTabelas, MotivosCnab240) {
  Familia(c240);
  const std::pair<int, const char16_t*> recusas[] = {
      {1, u"Codigo do banco invalido"},
      {6, u"Tipo/numero de inscricao do beneficiário invalidos"},
      {8, u"Nosso numero invalido"},
      {9, u"Nosso numero duplicado"},
      {10, u"Carteira invalida"},
      {60, u"Movimento para titulo nao cadastrado"},
      {65, u"A espécie de título não permite a instrução"},
      {72, u"Entrada de título Sem Registro"},
      {90, u"Identificador/Quantidade de Parcelas de carnê invalido"},
      {92, u"Data de Desconto Inválida"},
      {0, u""},
      {93, u""},
  };
  for (TZuvoTipoOcorrencia tipo : {toRetornoComandoRecusado, toRetornoRegistroRecusado})
    for (const auto& [codigo, texto] : recusas)
      EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(tipo, codigo), texto) << codigo;

  const std::pair<int, const char16_t*> liquidacoes[] = {
      {1, u"01-Por saldo"},         {2, u"02-Por conta"},          {3, u"03-No próprio banco"},
      {4, u"04-Compensação eletrônica"}, {5, u"05-Compensação convencional"}, {6, u"06-Arquivo magnético"},
      {7, u"07-Após feriado local"}, {8, u"08-Em cartório"},       {9, u"09-Pagamento Parcial"},
      {10, u""},                    {0, u""},
  };
  for (TZuvoTipoOcorrencia tipo : {toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoPorConta,
                                   toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro})
    for (const auto& [codigo, texto] : liquidacoes)
      EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(tipo, codigo), texto) << codigo;

  // Any other kind: the code and " - Outros Motivos", even where a table above has the code.
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 5), u"05 - Outros Motivos");
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 1), u"01 - Outros Motivos");
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro, 1),
            u"01 - Outros Motivos");
}

TEST_F(SantanderTabelas, MotivosCnab400) {
  Familia(c400);
  const std::pair<int, const char16_t*> motivos[] = {
      {1, u"001-NOSSO NUMERO NAO NUMERICO"},
      {2, u"002-VALOR DO ABATIMENTO NAO NUMERICO"},
      {7, u"007-ESPECIE DO DOCUMENTO INVALIDA"},
      {73, u"073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
      {199, u"199-TIPO INSC.CGC/CPF SACADOR.AVAL.INVAL."},
      {218, u"218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
      {246, u"246-COD.BCO COMPENSACAO NAO NUMERICO (D3S)"},
      {261, u"261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
      {0, u"000 - Outros Motivos"},
      {23, u"023 - Outros Motivos"},
      {300, u"300 - Outros Motivos"},
  };
  // The same table whatever the occurrence.
  for (TZuvoTipoOcorrencia tipo : {toRetornoRegistroRecusado, toRetornoLiquidado, toRetornoOutrasOcorrencias})
    for (const auto& [codigo, texto] : motivos)
      EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(tipo, codigo), texto) << codigo;
}

TEST_F(SantanderTabelas, EspecieDoRetornoCnab400) {
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"01", u"DM"}, {u"02", u"NP"}, {u"03", u"NS"}, {u"05", u"RC"}, {u"06", u"DS"}, {u"07", u"LS"},
      {u"08", u"BDP"}, {u"19", u"BCC"}, {u"04", u""},  {u"99", u""},  {u"  ", u""},  {u"AB", u""},
  };
  for (const auto& [codigo, especie] : especies)
    EXPECT_EQ(Santander().CodEspecieDocToTipo(codigo), especie) << ToUtf8(codigo);
}

}  // namespace
}  // namespace tavro::teste_santander
