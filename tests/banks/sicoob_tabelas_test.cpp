// SICOOB code tables row by row: return occurrence codes and kinds both ways, descriptions,
// remittance instruction codes and the three motive tables.

#include <map>

#include "banks/sicoob_cenario.h"
#include "util/numbers.h"

namespace tavro::teste_sicoob {
namespace {

using enum TZuvoTipoOcorrencia;

// The bank's return codes and the kinds they are read as; every other code is "other".
const std::map<int, TZuvoTipoOcorrencia> kCodigoParaTipo = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaSolicitada},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, toRetornoTarifaMensalBaixasCarteira},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {98, toRetornoProtestado},
    {99, toRetornoRegistroRecusado},
};

// Code 05 is one event in each family: the CNAB 400 table's unregistered title paid, FEBRABAN's
// transfer of wallet with write-off in CNAB 240.
TEST_F(AmbienteSicoob, Code05IsEachFamilysOwn) {
  struct Linha {
    TZuvoLayoutRemessa familia;
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
    const char16_t* codigoDaTransferencia;
  };
  for (const Linha& l : {Linha{TZuvoLayoutRemessa::c400, toRetornoLiquidadoSemRegistro, u"05-LIQUIDAÇÃO SEM REGISTRO", u"02"},
                         Linha{TZuvoLayoutRemessa::c240, toRetornoTransferenciaCarteiraBaixa,
                               u"05-TRANSFERÊNCIA DE CARTEIRA - BAIXA", u"05"}}) {
    boleto.SetLayoutRemessa(l.familia);
    EXPECT_EQ(Sicoob().CodOcorrenciaToTipo(5), l.tipo);
    EXPECT_EQ(Sicoob().TipoOcorrenciaToCod(l.tipo), u"05");
    EXPECT_EQ(Sicoob().TipoOcorrenciaToDescricao(l.tipo), l.descricao);
    EXPECT_EQ(Sicoob().TipoOcorrenciaToCod(toRetornoTransferenciaCarteiraBaixa), l.codigoDaTransferencia);
  }
}

TEST_F(AmbienteSicoob, ReturnCodeToKind) {
  for (int codigo = -1; codigo <= 100; ++codigo) {
    if (codigo == 5) continue;
    const auto linha = kCodigoParaTipo.find(codigo);
    const TZuvoTipoOcorrencia esperado = linha == kCodigoParaTipo.end() ? toRetornoOutrasOcorrencias : linha->second;
    EXPECT_EQ(Sicoob().CodOcorrenciaToTipo(codigo), esperado) << codigo;
  }
}

struct TipoCodigoDescricao {
  TZuvoTipoOcorrencia tipo;
  const char16_t* codigo;
  const char16_t* descricao;
};

// The kinds with a code of their own, with the description of that code.
const TipoCodigoDescricao kTipos[] = {
    {toRetornoRegistroConfirmado, u"02", u"02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {toRetornoRegistroRecusado, u"03", u"03-COMANDO RECUSADO"},
    {toRetornoTransferenciaCarteiraEntrada, u"04", u"04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {toRetornoLiquidado, u"06", u"06-LIQUIDAÇÃO NORMAL"},
    {toRetornoBaixaTransferenciaParaDesconto, u"07", u""},
    {toRetornoBaixaSimples, u"09", u"09-BAIXA DE TÍTULO"},
    {toRetornoBaixaSolicitada, u"10", u"10-BAIXA SOLICITADA"},
    {toRetornoTituloEmSer, u"11", u"11-TÍTULOS EM SER"},
    {toRetornoAbatimentoConcedido, u"12", u"12-ABATIMENTO CONCEDIDO"},
    {toRetornoAbatimentoCancelado, u"13", u"13-ABATIMENTO CANCELADO"},
    {toRetornoVencimentoAlterado, u"14", u"14-ALTERAÇÃO DE VENCIMENTO"},
    {toRetornoLiquidadoEmCartorio, u"15", u"15-LIQUIDAÇÃO EM CARTÓRIO"},
    {toRetornoRecebimentoInstrucaoProtestar, u"19", u"19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {toRetornoDebitoEmConta, u"20", u"20-DÉBITO EM CONTA"},
    {toRetornoNomeSacadoAlterado, u"21", u"21-ALTERAÇÃO DE NOME DO SACADO"},
    {toRetornoEnderecoSacadoAlterado, u"22", u"22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {toRetornoEncaminhadoACartorio, u"23", u"23-ENCAMINHADO A PROTESTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24", u"24-SUSTAR PROTESTO"},
    {toRetornoBaixaPorProtesto, u"25", u"25-BAIXADO E PROTESTADO"},
    {toRetornoInstrucaoRejeitada, u"26", u"26-INSTRUÇÃO REJEITADA"},
    {toRetornoDadosAlterados, u"27", u"27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {toRetornoDebitoTarifas, u"28", u"28-DÉBITO DE TARIFAS/CUSTAS"},
    {toRetornoAlteracaoDadosRejeitados, u"30", u"30-ALTERAÇÃO DADOS REJEITADA"},
    {toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, u"48",
     u"48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {toRetornoDespesasProtesto, u"96", u"96-DESPESAS DE PROTESTO"},
    {toRetornoDespesasSustacaoProtesto, u"97", u"97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {toRetornoDebitoCustasAntecipadas, u"98", u"98-DESPESAS DE CUSTAS ANTECIPADAS"},
    // Kinds read from a return file answer the code they were read from, never 02.
    {toRetornoRecebimentoInstrucaoConcederDesconto, u"07", u"07-CONFIRMAÇÃO CONCESSÃO DE DESCONTO"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, u"08", u"08-CONFIRMAÇÃO CANCELAMENTO DE DESCONTO"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17", u"17-LIQUIDAÇÃO APÓS BAIXA OU TÍTULO NÃO REGISTRADO"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, u"20", u"20-CONFIRMAÇÃO INSTRUÇÃO SUSTAR PROTESTO"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, u"40", u"40-CONFIRMAÇÃO ALTERAÇÃO TIPO DE COBRANÇA"},
    {toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, u"51",
     u"51-TARIFA MENSAL ENTRADAS BANCOS CORRESPONDENTES"},
    {toRetornoTarifaMensalBaixasCarteira, u"52", u"52-TARIFA MENSAL BAIXAS NA CARTEIRA"},
    {toRetornoTarifaMensalBaixasBancosCorrespCarteira, u"53", u"53-TARIFA MENSAL BAIXAS BANCOS CORRESPONDENTES"},
    {toRetornoProtestado, u"98", u"98-PROTESTADO"},
    // Every other kind takes the code and text of 02.
    {toRetornoOutrasOcorrencias, u"02", u"02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {toRetornoTransferenciaCarteira, u"02", u"02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {toRemessaRegistrar, u"02", u"02-CONFIRMAÇÃO ENTRADA TÍTULO"},
};

TEST_F(AmbienteSicoob, KindToCodeAndDescription) {
  for (const TipoCodigoDescricao& linha : kTipos) {
    SCOPED_TRACE(ToUtf8(linha.codigo));
    EXPECT_EQ(Sicoob().TipoOcorrenciaToCod(linha.tipo), linha.codigo);
    EXPECT_EQ(Sicoob().TipoOcorrenciaToDescricao(linha.tipo), linha.descricao);
  }
}

// A title read from a file reports the code it came with, except where the bank reads two codes
// as one kind.
TEST_F(AmbienteSicoob, EveryCodeReadAnswersItselfButTheBanksSynonyms) {
  const std::map<int, const char16_t*> sinonimos = {{21, u"19"}, {42, u"40"}, {43, u"40"}, {99, u"03"}};
  for (const auto& [codigo, tipo] : kCodigoParaTipo) {
    const auto s = sinonimos.find(codigo);
    EXPECT_EQ(Sicoob().TipoOcorrenciaToCod(tipo), s == sinonimos.end() ? IntToStrZero(codigo, 2) : s->second)
        << codigo;
  }
}

// The movement codes of the manual read back as instructions: CNAB 400 SEQ 24, CNAB 240 07.3P,
// each the kind earlier versions wrote it as; a code the family's table has not is a registration.
TEST_F(AmbienteSicoob, RemittanceInstructionCodeToKind) {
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
      EXPECT_EQ(Sicoob().CodOcorrenciaToTipoRemessa(codigo), linha == linhas.end() ? toRemessaRegistrar : linha->second)
          << codigo << (familia == TZuvoLayoutRemessa::c400 ? " CNAB 400" : " CNAB 240");
    }
  }
}

// --- Motives ---------------------------------------------------------------------------------------

struct MotivoCaso {
  TZuvoTipoOcorrencia tipo;
  int codigo;
  const char16_t* descricao;
};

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
    {toRetornoDebitoTarifas, 21, u"21 - Outros Motivos"},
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
  for (int codigo = 0; codigo <= 210; ++codigo) {
    const bool comLinha = codigo <= 89 || (codigo >= 91 && codigo <= 99) || (codigo >= 101 && codigo <= 109) ||
                          (codigo >= 201 && codigo <= 205);
    const std::u16string texto = Sicoob().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo);
    EXPECT_FALSE(texto.empty()) << codigo;
    EXPECT_EQ(texto.ends_with(u" - Outros Motivos"), !comLinha) << codigo;
  }
}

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

const char16_t* const kTarifas[] = {
    u"Tarifa de Extrato de Posição",
    u"Tarifa de Manutenção de Título Vencido",
    u"Tarifa de Sustação",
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
};

TEST_F(AmbienteSicoob, SettlementAndFeeTablesRowByRow) {
  for (TZuvoTipoOcorrencia tipo : {toRetornoBaixaPorProtesto, toRetornoBaixaSimples, toRetornoLiquidado,
                                   toRetornoLiquidadoAposBaixaOuNaoRegistro, toRetornoTransferenciaCarteira}) {
    for (int i = 0; i < 15; ++i) EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, i + 1), kLiquidacao[i]) << i + 1;
    for (int codigo = 16; codigo <= 29; ++codigo)
      EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, codigo), IntToStr(codigo) + u" - Outros Motivos");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, i + 30), kLiquidacao30[i]) << i + 30;
    EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(tipo, 38), u"38 - Outros Motivos");
  }
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, i + 1), kTarifas[i]) << i + 1;
}

// A motive read as text: a number goes to the tables, letters keep their code.
TEST_F(AmbienteSicoob, MotiveReadAsText) {
  EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"08"), u"Nosso Número Inválido");
  EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricaoTexto(toRetornoRegistroRecusado, u"A5"), u"A5 - Outros Motivos");
  EXPECT_EQ(Sicoob().CodMotivoRejeicaoToDescricaoTexto(toRetornoTituloEmSer, u"A5"), u"");
}

}  // namespace
}  // namespace tavro::teste_sicoob
