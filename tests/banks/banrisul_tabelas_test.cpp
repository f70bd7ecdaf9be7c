// Banrisul code tables, row by row as the bank prints them: occurrence codes and their kinds in
// both families, descriptions, motives and remittance codes.

#include <set>
#include <span>

#include "banks/banrisul_ambiente.h"
#include "banks/tabela_instrucoes.h"

namespace tavro::teste_banrisul {
namespace {

using enum TZuvoTipoOcorrencia;

struct Linha3 {
  int codigo;
  TZuvoTipoOcorrencia tipo;
  const char16_t* codigoDoTipo;
  const char16_t* descricao;
};

const Linha3 kTabela240[] = {
    {2, toRetornoRegistroConfirmado, u"02", u"02–Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03", u"03–Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteira, u"04", u"04–Reembolso e Transf. ou Transf. de Carteira"},
    {5, toRetornoReembolsoDevolucaoDescontoVendor, u"05", u"05–Reembolso e Devolucao Desconto e Vendor"},
    {6, toRetornoLiquidado, u"06", u"06–Liquidação"},
    {9, toRetornoBaixado, u"09", u"09–Baixa"},
    {11, toRetornoTituloEmSer, u"11", u"11–Títulos em Carteira (em ser)"},
    {12, toRetornoAbatimentoConcedido, u"12", u"12–Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13", u"13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14", u"14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, toRetornoProtestoImediatoFalencia, u"15", u"15–Confirmação de Protesto Imediato por Falencia"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17",
     u"17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19", u"19–Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoInstrucaoCancelada, u"20",
     u"20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, u"23", u"23–Remessa a Cartório"},
    {24, toRetornoReservado, u"24", u"24–Reservado"},
    {25, toRetornoBaixaPorProtesto, u"25", u"25–Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26", u"26–Instrução Rejeitada"},
    {27, toRetornoDadosAlterados, u"27", u"27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28", u"28–Débito de Tarifas/Custo"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30", u"30–Alteração de Dados Rejeitada"},
    {999, toRetornoEmTransito, u"999", u"AB – Cobrança a Creditar (em trânsito)*"},
};

const Linha3 kTabela400[] = {
    {2, toRetornoRegistroConfirmado, u"02", u"02–Confirmação de entrada"},
    {3, toRetornoRegistroRecusado, u"03", u"03–Entrada Rejeitada"},
    {4, toRetornoBaixaLiquidadoEdital, u"04", u"04-Baixa de Título Liquidado por Edital"},
    {6, toRetornoLiquidado, u"06", u"06-Liquidação Normal"},
    {7, toRetornoLiquidadoParcialmente, u"07", u"07-Liquidação Parcial"},
    {8, toRetornoLiquidadoSaldoRestante, u"08", u"08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {10, toRetornoBaixadoInstAgencia, u"10", u"10-Baixado Conforme Instruções"},
    {12, toRetornoAbatimentoConcedido, u"12", u"12-Concessão de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13", u"13-Cancelamento de Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14", u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15", u"15-Pagamento em Cartório"},
    {16, toRetornoDadosAlterados, u"16", u"16-Alteração de Dados"},
    {18, toRetornoAlteracaoInstrucao, u"18", u"18-Alteração de Instruções"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19", u"19-Confirmação de Instrução Protesto"},
    {20, toRetornoInstrucaoCancelada, u"20", u"20-Confirmação de Instrução para Sustar Protesto"},
    {21, toRetornoAguardandoAutorizacaoProtestoEdital, u"21", u"21-Aguardando Autorização para Protesto por Edital"},
    {22, toRetornoProtestoSustado, u"22", u"22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, toRetornoEntradaEmCartorio, u"23", u"23-Confirmação da Entrada em Cartório"},
    {25, toRetornoBaixadoPorDevolucao, u"25", u"25-Devolução, Liquidado Anteriormente"},
    {26, toRetornoDevolvidoPeloCartorio, u"26", u"26-Devolvido pelo Cartório - Erro de Informação"},
    {30, toRetornoCobrancaCreditar, u"30", u"30-Cobrança a Creditar"},
    {31, toRetornoTransitoPagoCartorio, u"31", u"31-Título em Trânsito pago em Cartório"},
    {32, toRetornoReembolsoTransferenciaDescontoVendor, u"32",
     u"32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, toRetornoReembolsoDevolucaoDescontoVendor, u"33", u"33-Reembolso e Devolução Desconto e Vendor"},
    {34, toRetornoReembolsoNaoEfetuado, u"34", u"34-Reembolso não Efetuado por Falta de Saldo"},
    {40, toRetornoBaixaPorProtesto, u"40", u"40-Baixa de Títulos Protestados"},
    {41, toRetornoDespesasProtesto, u"41", u"41-Despesas de Aponte"},
    {42, toRetornoRecebimentoInstrucaoAlterarDados, u"42", u"42-Alteração de Título"},
    {43, toRetornoRelacaoDeTitulos, u"43", u"43-Relação de Títulos"},
    {44, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, u"44", u"44-Manutenção Mensal"},
    {45, toRetornoSustacaoEnvioCartorio, u"45", u"45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, toRetornoDebitoTarifas, u"46", u"46-Fornecimento de Formulário Pré-Impresso"},
    {47, toRetornoPagadorDDA, u"47", u"47-Confirmação de Entrada-Pagador DDA"},
    {68, toRetornoAcertoDadosRateioCredito, u"68", u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69", u"69-Cancelamento dos Dados do Rateio"},
    {999, toRetornoEmTransito, u"999", u"Outras ocorrências"},
};

class TabelasBanrisul : public AmbienteBanrisul {
 protected:
  void Familia(TZuvoLayoutRemessa layout) { boleto.SetLayoutRemessa(layout); }
  void ConfereLinhas(std::span<const Linha3> tabela) {
    for (const Linha3& l : tabela) {
      SCOPED_TRACE(l.codigo);
      EXPECT_EQ(Banrisul().CodOcorrenciaToTipo(l.codigo), l.tipo);
      EXPECT_EQ(Banrisul().TipoOcorrenciaToCod(l.tipo), l.codigoDoTipo);
      EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
    }
  }
};

TEST_F(TabelasBanrisul, Cnab240Occurrences) {
  Familia(TZuvoLayoutRemessa::c240);
  ConfereLinhas(kTabela240);
  // Codes and kinds without a row: another occurrence, described with the text of 02. The bank's
  // CNAB 240 manual has no code 07 (a partial settlement only of its CNAB 400 table).
  for (int codigo : {0, 1, 7, 8, 10, 16, 18, 29, 31, 99})
    EXPECT_EQ(Banrisul().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
  for (TZuvoTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRetornoLiquidadoEmCartorio, toRemessaRegistrar}) {
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCod(tipo), u"02");
    EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(tipo), u"02–Entrada Confirmada");
  }
}

TEST_F(TabelasBanrisul, Cnab400Occurrences) {
  Familia(TZuvoLayoutRemessa::c400);
  ConfereLinhas(kTabela400);
  for (int codigo : {0, 1, 5, 9, 11, 17, 24, 27, 28, 35, 48, 70, 99})
    EXPECT_EQ(Banrisul().CodOcorrenciaToTipo(codigo), toRetornoOutrasOcorrencias);
  for (TZuvoTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRetornoBaixado, toRetornoTituloEmSer}) {
    EXPECT_EQ(Banrisul().TipoOcorrenciaToCod(tipo), u"02");
    EXPECT_EQ(Banrisul().TipoOcorrenciaToDescricao(tipo), u"02–Confirmação de entrada");
  }
}

TEST_F(TabelasBanrisul, MotivesOfRejections) {
  const std::set<int> codigos = {1,  2,  4,  5,  8,  9,  10, 15, 16, 17, 18, 20, 21, 23, 24, 25, 26, 27,
                                 28, 29, 30, 32, 33, 34, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48,
                                 49, 50, 52, 53, 54, 57, 58, 59, 60, 62, 63, 79, 80, 81, 83, 84, 86};
  struct {
    const char16_t* codigo;
    const char16_t* texto;
  } telling[] = {
      {u"01", u"01-Código do Banco inválido"},
      {u"08", u"08-Nosso Número inválido"},
      {u"09", u"09-Nosso Número duplicado"},
      {u"16", u"16-Data de vencimento inválida - Analisar motivos(*)"},
      {u"37", u"37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3"},
      {u"42", u"42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou 2"},
      {u"48", u"48-CEP inválido ou alteração de CEP não permitida"},
      {u"63", u"63-Entrada de título já cadastrado"},
      {u"86", u"86-Seu número inválido (para retorno de alteração)"},
  };
  for (TZuvoTipoOcorrencia tipo :
       {toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroRecusado}) {
    for (const auto& t : telling) EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(tipo, t.codigo), t.texto);
    for (int codigo = 0; codigo <= 99; ++codigo) {
      const std::u16string dois = codigo < 10 ? u"0" + IntToStr(codigo) : IntToStr(codigo);
      const std::u16string texto = Banrisul().CodMotivoRejeicaoToDescricaoTexto(tipo, dois);
      if (codigos.count(codigo))
        EXPECT_EQ(texto.substr(0, 3), dois + u"-") << codigo;
      else
        EXPECT_EQ(texto, dois + u" - Outros Motivos");
    }
  }
}

TEST_F(TabelasBanrisul, MotivesOfTheOtherOccurrences) {
  struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
    const char16_t* texto;
  } linhas[] = {
      {toRetornoBaixado, u"AA", u"Baixa por pagamento"},
      {toRetornoBaixado, u"XY", u"00 - Outros Motivos"},
      {toRetornoBaixado, u"09", u"Comandado Banco"},
      {toRetornoBaixado, u"10", u"Comandado cliente Arquivo"},
      {toRetornoBaixado, u"11", u"Comandado cliente On-Line"},
      {toRetornoBaixado, u"12", u"Decurso prazo - cliente"},
      {toRetornoBaixado, u"13", u"13 - Outros Motivos"},
      {toRetornoDebitoTarifas, u"AA", u"Tarifa de formulário Pré-Impresso"},
      {toRetornoDebitoTarifas, u"00", u"00 - Outros Motivos"},
      {toRetornoDebitoTarifas, u"01", u"Tarifa de extrato de posição"},
      {toRetornoDebitoTarifas, u"02", u"Tarifa de manutenção de título vencido"},
      {toRetornoDebitoTarifas, u"03", u"Tarifa de sustação e envio para cartório"},
      {toRetornoDebitoTarifas, u"04", u"Tarifa de protesto"},
      {toRetornoDebitoTarifas, u"05", u"Tarifa de outras instruções"},
      {toRetornoDebitoTarifas, u"06", u"Tarifa de outras ocorrências(Registro/Liquidação)"},
      {toRetornoDebitoTarifas, u"07", u"Tarifa de envio de duplicata ao sacado"},
      {toRetornoDebitoTarifas, u"08", u"Custas de protesto"},
      {toRetornoDebitoTarifas, u"09", u"Custas de Sustação de Protesto"},
      {toRetornoDebitoTarifas, u"10", u"Custas do cartório distribuidor"},
      {toRetornoDebitoTarifas, u"11", u"Reservado"},
      {toRetornoDebitoTarifas, u"12", u"12 - Outros Motivos"},
      {toRetornoRegistroConfirmado, u"A4", u"Sacado DDA"},
      {toRetornoRegistroConfirmado, u"01", u"01 - Outros Motivos"},
      {toRetornoTituloEmSer, u"70", u"Título não selecionado por erro no CNPJ/CPF ou endereço"},
      {toRetornoTituloEmSer, u"76", u"Banco aguarda cópia autenticada do documento"},
      {toRetornoTituloEmSer, u"77", u"Título selecionado falta seu número"},
      {toRetornoTituloEmSer, u"78", u"Título rejeitado pelo cartório por estar irregular"},
      {toRetornoTituloEmSer, u"79", u"Título não selecionado - praça não atendida"},
      {toRetornoTituloEmSer, u"80", u"Cartório aguarda autorização para protestar por edital"},
      {toRetornoTituloEmSer, u"90", u"Protesto sustado por solicitação do cedente"},
      {toRetornoTituloEmSer, u"91", u"Protesto sustado por alteração no vencimento"},
      {toRetornoTituloEmSer, u"92", u"Aponte cobrado de título sustado"},
      {toRetornoTituloEmSer, u"93", u"Protesto sustado por alteração no prazo do protesto"},
      {toRetornoTituloEmSer, u"95", u"Entidade Pública"},
      {toRetornoTituloEmSer, u"97", u"Título em cartório"},
      {toRetornoTituloEmSer, u"71", u"71 - Outros Motivos"},
      {toRetornoBaixaPorProtesto, u"7", u"07 - Outros Motivos"},
      {toRetornoBaixaPorProtesto, u"01", u"01 - Outros Motivos"},
  };
  for (const auto& l : linhas)
    EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(l.tipo, l.codigo), l.texto) << ToUtf8(l.codigo);

  const char16_t* liquidacao[] = {u"Por saldo - Reservado", u"Por conta (parcial)", u"No próprio banco",
                                  u"Compensação Eletrônica", u"Compensação Convencional", u"Por meio Eletrônico",
                                  u"Reservado", u"Em Cartório"};
  for (TZuvoTipoOcorrencia tipo : {toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro}) {
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(tipo, u"0" + IntToStr(i + 1)), liquidacao[i]);
    EXPECT_EQ(Banrisul().CodMotivoRejeicaoToDescricaoTexto(tipo, u"09"), u"09 - Outros Motivos");
  }
}

// 07.3P and 109-110 "Código de ocorrência", kind by kind.
const teste::LinhaInstrucao kRemessa[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaAlterarUsoEmpresa, 0, 7},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaProtestar, 9, 9},
    {toRemessaSustarProtesto, 10, 10},
    {toRemessaCancelarInstrucaoProtesto, 10, 0},
    {toRemessaNaoCobrarJurosMora, 0, 11},
    {toRemessaDispensarJuros, 0, 11},
    {toRemessaProtestoFinsFalimentares, 15, 17},
    {toRemessaAlterarNumeroDiasProtesto, 0, 16},
    {toRemessaAlterarOutrosDados, 31, 0},
    {toRemessaOutrasOcorrencias, 31, 0},
    {toRemessaCancelarRateioCredito, 0, 69},
};

TEST_F(TabelasBanrisul, RemittanceCodes) { teste::ConfereInstrucoesLinhaALinha(boleto, kRemessa); }

}  // namespace
}  // namespace tavro::teste_banrisul
