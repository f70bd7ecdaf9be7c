// Santander code tables compared row by row with the bank's tables typed here: occurrences of
// each family with their descriptions, remittance instructions, reasons and document kinds.

#include <set>
#include <span>
#include <string>
#include <tuple>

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
};

// Each family has the table of its own manual: CNAB 240 nota 41 (A4, letters, aside), CNAB 400 the
// return detail's "código de ocorrência"; the two number the DDA events differently. 93 and 94 name
// none of the component's kinds: other occurrences, told by their own words.
const Ocorrencia kSo240[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {9, toRetornoBaixaAutomatica, u"09-Baixa"},
    {11, toRetornoTituloEmSer, u"11-Títulos em Carteira (em Ser)"},
    {12, toRetornoAbatimentoConcedido, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Não Protestar"},
    {23, toRetornoEntradaEmCartorio, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de dados rejeitada"},
    {32, toRetornoIOFInvalido, u"32-Código de IOF Inválido"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado Pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
     u"91-Confirmação de Alteração do Valor Mínimo ou Percentual Mínimo"},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual,
     u"92-Confirmação de Alteração do Valor Máximo ou Percentual Máximo"},
    {93, toRetornoOutrasOcorrencias, u"93-Baixa Operacional"},
    {94, toRetornoOutrasOcorrencias, u"94-Cancelamento de Baixa Operacional"},
};

const Ocorrencia kSo400[] = {
    {1, toRetornoTituloNaoExiste, u"01-Título Não Existe"},
    {2, toRetornoRegistroConfirmado, u"02-Entrada Título Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Título Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoLiquidadoPorConta, u"07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, u"08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, u"09-Baixa Automática"},
    {10, toRetornoBaixadoInstAgencia, u"10-Título Baixado Conforme Instrução"},
    {11, toRetornoTituloEmSer, u"11-Títulos em Carteira (em Ser)"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Alteração de Vencimento"},
    {15, toRetornoProtestado, u"15-Confirmação de Protesto"},
    // The manual's "Título Baixado/Liquidado", with the "Já" of the bank's earlier word for it: the
    // answer to an instruction for a title no longer open, no payment.
    {16, toRetornoTituloJaBaixado, u"16-Título Já Baixado/Liquidado"},
    {17, toRetornoLiquidadoEmCartorio, u"17-Liquidado em Cartório"},
    {21, toRetornoEncaminhadoACartorio, u"21-Título Enviado a Cartório"},
    {22, toRetornoRetiradoDeCartorio, u"22-Título Retirado do Cartório"},
    {24, toRetornoCustasCartorio, u"24-Custas de Cartório"},
    {25, toRetornoRecebimentoInstrucaoProtestar, u"25-Protestar Título"},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto, u"26-Sustar Protesto"},
    {35, toRetornoTituloDDAReconhecidoPagador, u"35-Título DDA Reconhecido pelo Pagador"},
    {36, toRetornoTituloDDANaoReconhecidoPagador, u"36-Título DDA Não Reconhecido pelo Pagador"},
    {37, toRetornoTituloDDARecusadoCIP, u"37-Título DDA Recusado pela CIP"},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, u"38-Não Protestar (antes de iniciar o ciclo de protesto)"},
    {39, toRetornoInstrucaoRejeitada, u"39-Espécie de Título Não Permite a Instrução"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
     u"62-Confirmação de Alteração do Valor ou Percentual Mínimo"},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual,
     u"63-Confirmação de Alteração do Valor ou Percentual Máximo"},
    {93, toRetornoOutrasOcorrencias, u"93-Baixa Operacional Enviado pela CIP"},
    {94, toRetornoOutrasOcorrencias, u"94-Cancelamento da Baixa Operacional Enviado pela CIP"},
};

class SantanderTabelas : public CenarioSantander {
 protected:
  void ConfereOcorrencia(const Ocorrencia& o) {
    TZuvoBanco& b = boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipo(o.codigo), o.tipo) << o.codigo;
    EXPECT_EQ(b.BancoClass().DescricaoDoCodigo(o.codigo), o.descricao) << o.codigo;
    if (o.tipo == toRetornoOutrasOcorrencias) return;
    EXPECT_EQ(b.TipoOcorrenciaToCod(o.tipo), IntToStrZero(o.codigo, 2)) << o.codigo;
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(o.tipo), o.descricao) << o.codigo;
  }
};

TEST_F(SantanderTabelas, OcorrenciasDeCadaFamilia) {
  for (const auto& [familia, tabela, entrada] :
       {std::tuple{c240, std::span<const Ocorrencia>(kSo240), u"02-Entrada Confirmada"},
        std::tuple{c400, std::span<const Ocorrencia>(kSo400), u"02-Entrada Título Confirmada"}}) {
    SCOPED_TRACE(familia == c240 ? "CNAB 240" : "CNAB 400");
    Familia(familia);
    std::set<int> conhecidos;
    for (const Ocorrencia& o : tabela) {
      ConfereOcorrencia(o);
      conhecidos.insert(o.codigo);
    }
    // No row beyond the bank's: every other code is another occurrence, which answers "02".
    for (int codigo = 0; codigo <= 99; ++codigo) {
      if (conhecidos.contains(codigo)) continue;
      EXPECT_EQ(boleto.Banco().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias) << codigo;
      EXPECT_EQ(boleto.Banco().BancoClass().DescricaoDoCodigo(codigo), u"") << codigo;
    }
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
    EXPECT_EQ(boleto.Banco().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), entrada);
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
    {toRemessaAlterarValorMinimo, 48, 48},
    {toRemessaAlterarValorMaximo, 49, 49},
    {toRemessaNaoProtestar, 98, 98},
};

// Every kind of the enumeration, in both families, gives the code of its row or is refused naming
// it and the bank (12, a transfer to an assignee, among them); every code of 0-99 gives the first
// kind of its row, toRemessaRegistrar without one.
TEST_F(SantanderTabelas, CodigosDeRemessaLinhaALinha) { teste::ConfereInstrucoesLinhaALinha(boleto, kRemessa); }

TEST_F(SantanderTabelas, MotivosCnab240) {
  Familia(c240);
  // Nota 41-A: the rejections of an entry (03), an instruction (26) and a change of data (30).
  const std::pair<int, const char16_t*> recusas[] = {
      {1, u"Código do banco invalido"},
      {6, u"Tipo/numero de inscrição do Beneficiário inválidos"},
      {8, u"Nosso numero invalido"},
      {9, u"Nosso numero duplicado"},
      {10, u"Carteira invalida"},
      {19, u"Titulo a cargo de bancos correspondentes com vencimento inferior a xx dias"},
      {60, u"Movimento para título não cadastrado"},
      {65, u"A espécie de título não permite a instrução"},
      {72, u"Entrada de título Sem Registro"},
      {90, u"Identificador/Quantidade de Parcelas de carnê invalido"},
      {91, u"Título Descontado, instrução não permitida"},
      {92, u"Data de Desconto Inválida"},
      {93, u"Número do lote remessa inválido"},
      {0, u""},
      {66, u""},
      {94, u""},
  };
  const std::pair<const char16_t*, const char16_t*> siglas[] = {
      {u"B2", u"Valor Nominal do Título Conflitante"},
      {u"Z7", u"Instrução exige segmento Y53"},
      {u"Z9", u""},
      {u"01", u""},
  };
  for (TZuvoTipoOcorrencia tipo : {toRetornoComandoRecusado, toRetornoRegistroRecusado, toRetornoInstrucaoRejeitada,
                                   toRetornoAlteracaoDadosRejeitados}) {
    for (const auto& [codigo, texto] : recusas)
      EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(tipo, codigo), texto) << codigo;
    for (const auto& [codigo, texto] : siglas)
      EXPECT_EQ(Santander().CodMotivoRejeicaoToDescricaoTexto(tipo, codigo), texto) << ToUtf8(codigo);
  }
  EXPECT_EQ(Santander().CodMotivoRejeicaoToDescricaoTexto(toRetornoLiquidado, u"B2"), u"");

  // Nota 41-C: how a title was paid, written off, or written off on its way to being paid.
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
  // Paid after the write-off: how it was paid or, past the payments' codes, how it was written off.
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro, 9),
            u"09-Pagamento Parcial");
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro, 12),
            u"12-Decurso prazo – cliente");
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro, 14), u"");
  const std::pair<int, const char16_t*> baixas[] = {
      {9, u"09-Comandada banco"},          {10, u"10-Comandada cliente arquivo"},
      {11, u"11-Comandada cliente on-line"}, {12, u"12-Decurso prazo – cliente"},
      {13, u"13-Decurso prazo – banco"},   {1, u""},
  };
  for (const auto& [codigo, texto] : baixas)
    EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, codigo), texto) << codigo;
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 93),
            u"93-Baixa Operacional enviado pela CIP");
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 94),
            u"94-Cancelamento de Baixa Operacional enviado pela CIP");

  // Any other kind: the code and " - Outros Motivos", even where a table above has the code.
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 5), u"05 - Outros Motivos");
  EXPECT_EQ(boleto.Banco().CodMotivoRejeicaoToDescricao(toRetornoOutrasOcorrencias, 1), u"01 - Outros Motivos");
}

TEST_F(SantanderTabelas, MotivosCnab400) {
  Familia(c400);
  // Nota 19, and three codes of the bank's earlier tables it no longer lists.
  const std::pair<int, const char16_t*> motivos[] = {
      {1, u"001-NOSSO NUMERO NAO NUMERICO"},
      {2, u"002-VALOR DO ABATIMENTO NAO NUMERICO"},
      {4, u"004-CONTA COBRANCA NAO NUMERICA"},
      {7, u"007-ESPECIE DO DOCUMENTO INVALIDA"},
      {59, u"059-INSTRUÇÃO NAO PERMITIDA P/ TIPO DE CARTEIRA"},
      {73, u"073-ABATIMENTO MAIOR/IGUAL AO VALOR TITULO"},
      {199, u"199-TIPO INSC.CNPJ/CPF SACADOR.AVAL.INVAL."},
      {391, u"391-INSTRUÇÃO NÃO PERMITIDA P/ TÍTULO COM RESERVA"},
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
  // An error reads as the field it was found in (135-136) tells it.
  EXPECT_EQ(santander::Erro400(4, 59), u"059-INSTRUCAO ACEITA SO P/ COBRANCA SIMPLES");
  EXPECT_EQ(santander::Erro400(2, 59), u"059-INSTRUÇÃO NAO PERMITIDA P/ TIPO DE CARTEIRA");
  EXPECT_EQ(santander::Erro400(28, 59), u"059-INSTRUÇÃO NAO PERMITIDA P/ TIPO DE CARTEIRA");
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
