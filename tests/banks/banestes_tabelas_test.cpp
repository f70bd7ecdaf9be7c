// Banestes code tables, row by row as the bank's tables print them: return occurrences with
// their descriptions, the reasons of each group of occurrences and the remittance instructions of
// both families.

#include <utility>
#include <vector>

#include "banks/banestes_ambiente.h"
#include "banks/tabela_instrucoes.h"
#include "util/numbers.h"

namespace tavro::teste_banestes {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

// Each code with its kind, and its words in each family's manual (CNAB 240 Anexo XXVII, CNAB 400
// Anexo XIII); nullptr where that family's table lacks the code.
struct Ocorrencia {
  // Held as a number and padded only when compared: 2 becomes "02" through IntToStrZero. Each code
  // stands in one row; the search in the first test keeps the last match, so a second row with the
  // same code would hide the first without any failure to tell of it.
  int codigo;
  // One kind serves both families, so a code means the same thing in each. No kind repeats either,
  // which lets the first test go back from kind to code: two rows with one kind would expect two
  // different answers from the same TipoOcorrenciaToCod call.
  TZuvoTipoOcorrencia tipo;
  // Begins with the two-digit code and a hyphen, and is compared whole, accents and letter case
  // included. Every row fills this column, so the CNAB 240 pass checks the full table.
  const char16_t* descricao240;
  // Can differ from the CNAB 240 text by a capital or a single word: 11 is "Título" here and
  // "Títulos" there. It is nullptr for 15, 29, 33, 34 and 35, and the CNAB 400 pass then expects
  // those codes to read as unknown.
  const char16_t* descricao400;
};

// The gaps count as much as the rows. With 37 rows, the other 63 codes of 0 to 99 must read as
// another occurrence in CNAB 240; CNAB 400 lacks 5 more, which leaves 32 known codes and 68
// unknown. A new row changes what both passes expect, unless its CNAB 400 text is nullptr.
const Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada confirmada", u"02-Entrada confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada rejeitada", u"03-Entrada rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de carteira/entrada",
     u"04-Transferência de Carteira - entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de carteira/baixa",
     u"05-Transferência de Carteira - baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação", u"06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do recebimento da instrução de desconto",
     u"07-Confirmação do recebimento da instrução de desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do recebimento do cancelamento do desconto",
     u"08-Confirmação do recebimento do cancelamento do desconto"},
    {9, toRetornoBaixado, u"09-Baixa", u"09-Baixa"},
    {11, toRetornoTituloEmSer, u"11-Títulos em carteira (Em ser)", u"11-Título em carteira (Em Ser)"},
    {12, toRetornoAbatimentoConcedido, u"12-Confirmação recebimento instrução de abatimento",
     u"12-Confirmação do recebimento de instruções de abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13-Confirmação recebimento instrução de cancelamento abatimento",
     u"13-Confirmação do recebimento de instrução de cancelamento de abatimento"},
    {14, toRetornoVencimentoAlterado, u"14-Confirmação recebimento instrução alteração de vencimento",
     u"14-Confirmação do recebimento de instrução de alteração de vencimento"},
    {15, toRetornoBaixadoFrancoPagamento, u"15-Franco de pagamento", nullptr},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após a baixa ou liquidação título não registrado",
     u"17-Liquidação após baixa ou liquidação de título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação recebimento instrução de protesto",
     u"19-Confirmação de recebimento de instrução de protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação recebimento instrução de sustação / cancelamento de protesto",
     u"20-Confirmação de recebimento de instrução de sustação/cancelamento de protesto"},
    {21, toRetornoSegundaViaInstrumentoProtesto, u"21-Solicitação de 2ª Via de Instrumento de Protesto",
     u"21-Solicitação de 2ª via de instrumento de protesto"},
    {22, toRetornoSegundaViaInstrumentoProtestoCartorio, u"22-2ª Via de Instrumento de Protesto Emitida pelo Cartório",
     u"22-2ª via de instrumento de protesto emitida pelo cartório"},
    {23, toRetornoEncaminhadoACartorio, u"23-Remessa a cartório (aponte em cartório)",
     u"23-Remessa a cartório (Aponte em cartório)"},
    // Both manuals: the title leaves the notary and stays in the wallet, which refuses nothing.
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de cartório e manutenção em carteira",
     u"24-Retirada de cartório e manutenção em carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e baixado (baixa por ter sido protestado)",
     u"25-Protestado e baixado (Baixa por ter sido protestado)"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução rejeitada", u"26-Instrução rejeitada"},
    {27, toRetornoDadosAlterados, u"27-Confirmação do pedido de alteração de outros dados",
     u"27-Confirmação do pedido de alteração de outros dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas", u"28-Débito de tarifa / custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do sacado", nullptr},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de dados rejeitada",
     u"30-Alteração de outros dados rejeitada"},
    {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da alteração dos dados do rateio de crédito", nullptr},
    {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do cancelamento dos dados do rateio de crédito", nullptr},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Confirmação do cancelamento do débito automático agendado",
     nullptr},
    {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado Pelo Cedente",
     u"40-Confirmação da alteração do número do título dado pelo cedente"},
    {42, toRetornoRecebimentoInstrucaoAlterarDados, u"42-Confirmação da Alteração dos Dados do Sacado",
     u"42-Confirmação da alteração dos dados do sacado"},
    {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador Avalista",
     u"43-Confirmação da alteração dos dados do sacador avalista"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA reconhecido pelo sacado",
     u"51-Título DDA reconhecido pelo sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo sacado",
     u"52-Título DDA não reconhecido pelo sacado"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP", u"53-Título DDA recusado pela CIP"},
    // "Instrução de protesto processada": the instruction carried out, not yet the notary's protest.
    {98, toRetornoConfInstrucaoProtesto, u"98-Instrução de protesto processada",
     u"98-Instrução de protesto processada"},
    {99, toRetornoRemessaRejeitada, u"99-Remessa rejeitada", u"99-Remessa rejeitada"},
};

using BanestesTabelas = AmbienteBanestes;

// Both ways and nothing more, in each family: every code of 0 to 99 the family's table does not
// list reads as another occurrence.
TEST_F(BanestesTabelas, ReturnOccurrencesRowByRow) {
  // Taken once, before the layout changes. The expectations below hold only if the bank looks up
  // the family on each call, since the same reference must give different answers for code 15 in
  // the two passes.
  TZuvoBanco& b = boleto.Banco();
  for (TZuvoLayoutRemessa familia : {c240, c400}) {
    // Has to come before the lookups of this pass: the layout set on the component is the only
    // thing that tells the bank which family's table to answer from.
    boleto.SetLayoutRemessa(familia);
    // Covers what two digits can hold, so an extra code in the bank's table fails here just as a
    // lacking one does.
    for (int codigo = 0; codigo <= 99; ++codigo) {
      // Starts as null for each code and stays null when no row has it. Without this reset a gap
      // such as 10 would be checked against the row found for 9.
      const Ocorrencia* linha = nullptr;
      for (const Ocorrencia& o : kOcorrencias)
        if (o.codigo == codigo) linha = &o;
      // The test for a missing row comes first, because the other branches read through the
      // pointer. Code 15 gives "15-Franco de pagamento" under c240 and null under c400; code 10
      // gives null under both. Null from either cause means that the family does not know the
      // code.
      const char16_t* descricao = !linha ? nullptr : familia == c240 ? linha->descricao240 : linha->descricao400;
      // Asked before the branch, since a listed and an unlisted code are both judged by the kind
      // it returns.
      const TZuvoTipoOcorrencia tipo = b.CodOcorrenciaToTipo(codigo);
      if (!descricao) {
        EXPECT_EQ(tipo, toRetornoOutrasOcorrencias) << codigo;
        // Skips the way back from kind to code. For a gap there is no row to read the kind from,
        // and for 15 under c400 the row exists but its kind has no code of its own in that family.
        continue;
      }
      EXPECT_EQ(tipo, linha->tipo) << codigo;
      // The way back, which fails if two codes were read as one kind. For 2 the kind must give
      // "02", with its leading zero, and not "2".
      EXPECT_EQ(b.TipoOcorrenciaToCod(linha->tipo), IntToStrZero(codigo, 2)) << codigo;
      // The description is asked by kind, not by code, so the words depend on the kind and the
      // current layout alone. Kind toRetornoTituloEmSer changes its text between the passes though
      // its code stays 11.
      EXPECT_EQ(b.TipoOcorrenciaToDescricao(linha->tipo), descricao) << codigo;
    }
    // A kind the family's table does not list answers code 02 and its description.
    for (TZuvoTipoOcorrencia tipo : {toRetornoTarifaOcorrencias, toRetornoOutrasOcorrencias, toRemessaRegistrar,
                                     toRetornoProtestado}) {
      // Still inside the family loop, so the fallback is checked in both layouts. The four kinds
      // mix return occurrences that have no row with a remittance kind, toRemessaRegistrar. Code
      // 02 is also the genuine code of toRetornoRegistroConfirmado, so "02" alone does not prove
      // that a kind is listed.
      EXPECT_EQ(b.TipoOcorrenciaToCod(tipo), u"02") << ToUtf8(EnumName(tipo));
      EXPECT_EQ(b.TipoOcorrenciaToDescricao(tipo), u"02-Entrada confirmada") << ToUtf8(EnumName(tipo));
    }
  }
  // The loop happens to end on c400 already; setting it again keeps the next check right if the
  // order of the families changes.
  boleto.SetLayoutRemessa(c400);
  // The row for 29 has no CNAB 400 text, so a kind that gives "29" under c240 falls back to "02"
  // here. This covers the way back that the loop skipped for codes of one family only.
  EXPECT_EQ(b.TipoOcorrenciaToCod(toRetornoOcorrenciasDoSacado), u"02");
}

// One reason of a group. The same number means different things from group to group, so a row has
// meaning only inside its Grupo.
struct Motivo {
  int codigo;
  // The words alone, without the code in front, unlike the occurrence descriptions above. The
  // fallback text for an unlisted code does carry its number.
  const char16_t* texto;
};

// The kinds that share a list of reasons, its rows, and whether a code without a row gives the
// code and " - Outros Motivos" (otherwise an empty text).
struct Grupo {
  // Used only in the failure message, to tell which list the failing code belongs to.
  const char* nome;
  // Each kind here is checked against the whole list, so kinds that share reasons stand together
  // instead of repeating the rows. A kind belongs to one group only, as one code cannot have two
  // expected texts.
  std::vector<TZuvoTipoOcorrencia> tipos;
  // Gaps are allowed and are checked too: the first group jumps from 86 to 92 and then to 98, and
  // the codes between must give the fallback.
  std::vector<Motivo> linhas;
  // True for the first three groups. It is false for the file errors, where an unlisted code such
  // as 20 gives an empty text, while 99 has a row of its own.
  bool outros;
};

// Builds the expected text for each kind and code from the group's rows and its fallback, then
// compares it with the bank's answer. The 11 kinds, each with codes 0 to 100, make 1111
// comparisons. The test sets no layout, so it runs in the one the fixture leaves.
TEST_F(BanestesTabelas, ReasonsRowByRowInEachGroup) {
  // Texts are compared character by character, so spelling, accents and punctuation here must
  // match the bank's table exactly; a word changed on one side has to change on the other. Some
  // rows of one list have accents and others none, and that counts too.
  const Grupo grupos[] = {
      {"rejections",
       {toRetornoAlteracaoDadosRejeitados, toRetornoInstrucaoRejeitada, toRetornoRegistroConfirmado,
        toRetornoRegistroRecusado},
       {
        {1, u"CODIGO DO BANCO INVALIDO"},
        {2, u"CODIGO DO REGISTRO DETALHE INVALIDO"},
        {3, u"CODIGO DE SEGMENTO INVALIDO"},
        {4, u"CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
        {5, u"CODIGO DE MOVIMENTO INVALIDO"},
        {6, u"TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
        {7, u"AGENCIA/CONTA/DV INVALIDO"},
        {8, u"NOSSO NUMERO INVALIDO"},
        {9, u"NOSSO NUMERO DUPLICADO"},
        {10, u"CARTEIRA INVALIDA"},
        {11, u"FORMA DE CADASTRAMENTO DE TITULO INVALIDA"},
        {12, u"TIPO DE DOCUMENTO INVALIDO"},
        {13, u"IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA"},
        {14, u"IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA"},
        {15, u"CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS"},
        {16, u"DATA DE VENCIMENTO INVALIDA"},
        {17, u"DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
        {18, u"VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
        {19, u"TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
        {20, u"VALOR DO TITULO INVALIDO"},
        {21, u"ESPECIE DO TITULO INVALIDO"},
        {22, u"ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA"},
        {23, u"ACEITE INVALIDO"},
        {24, u"DATA DA EMISSÃO INVALIDA"},
        {25, u"DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
        {26, u"CODIGO DE JUROS E MORA INVALIDO"},
        {27, u"VALOR/TAXA JUROS INVALIDO"},
        {28, u"CODIGO DO DESCONTO INVALIDO"},
        {29, u"VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO"},
        {30, u"DESCONTO A CONCEDER NAO CONFERE"},
        {31, u"CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
        {32, u"VALOR DO IOF INVALIDO"},
        {33, u"VALOR DO ABATIMENTO INVALIDO"},
        {34, u"VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO"},
        {35, u"VALOR A CONCEDER NAO CONFERE"},
        {36, u"CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
        {37, u"CODIGO PARA PROTESTO INVALIDO"},
        {38, u"PRAZO PARA PROTESTO INVALIDO"},
        {39, u"PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
        {40, u"TITULO COM ORDEM DE PROTESTO EMITIDA"},
        {41, u"PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO"},
        {42, u"CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
        {43, u"PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
        {44, u"CODIGO DA MOEDA INVALIDO"},
        {45, u"NOME DO SACADO NAO INFORMADO"},
        {46, u"TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO"},
        {47, u"ENDEREÇO DO SACADO NÃO INFORMADO"},
        {48, u"CEP INVALIDO"},
        {49, u"CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)"},
        {50, u"CEP REFERENTE A UM BANCO CORRESPODENTE"},
        {51, u"CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO"},
        {52, u"UNIDADE DA FEDERAÇÃO INVALIDA"},
        {53, u"TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO"},
        {54, u"SACADOR AVALISTA NAO INFORMADO"},
        {55, u"NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO"},
        {56, u"CODIGO DO BANCO CORRESPODENTE NAO INFORMADO"},
        {57, u"CODIGO DA MULTA INVALIDO"},
        {58, u"DATA DA MULTA INVALIDA"},
        {59, u"VALOR PERCENTUAL DA MULTA INVALIDA"},
        {60, u"MOVIMENTO PARA TITULO NAO CADASTRADO"},
        {61, u"ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO"},
        {62, u"TIPO IMPRESSÃO INVALIDA"},
        {63, u"ENTRADA TITULO JA CADASTRADO"},
        {64, u"NUMERO LINHA INVALIDO"},
        {65, u"CODIGO BANCO PARA DEBITO INVALIDO"},
        {66, u"AGENCIA / CC /DV PARA DEBITO INVALIDO"},
        {67, u"DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO"},
        {68, u"DEBITO AUTOMATICO AGENDADO"},
        {69, u"DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
        {70, u"DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
        {71, u"DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
        {72, u"DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DA MODALIDADE DÉBITO AUTOMÁTICO"},
        {73, u"DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL (R$)"},
        {74, u"DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
        {75, u"DÉBITO NÃO AGENDADO, CONFORME SEU PEDIDO, TÍTULO NÃO REGISTRADO"},
        {76, u"DÉBITO NÃO AGENDADO, TIPO/NUM. INSCRIÇÃO DO DEBITADO, INVÁLIDO"},
        {77, u"TRANSFERÊNCIA PARA DESCONTO NÃO PERMITIDA PARA A CARTEIRA DO TÍTULO"},
        {78, u"DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DÉBITO AUTOMÁTICO"},
        {79, u"DATA JUROS DE MORA INVÁLIDO"},
        {80, u"DATA DO DESCONTO INVÁLIDA"},
        {81, u"TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
        {82, u"TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
        {83, u"LIMITE EXCEDIDO"},
        {84, u"NÚMERO AUTORIZAÇÃO INEXISTENTE"},
        {85, u"TÍTULO COM PAGAMENTO VINCULADO"},
        {86, u"SEU NÚMERO INVÁLIDO"},
        {92, u"SACADO ELETRÔNICO - DDA"},
        {98, u"ERRO NA FORMAÇÃO DO CARNÊ"},
       },
       true},
      {"settlement and write-off",
       {toRetornoBaixado, toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro},
       {
        {1, u"POR SALDO"},
        {2, u"POR CONTA"},
        {3, u"NO PROPRIO BANCO"},
        {4, u"COMPENSAÇÃO ELETRONICA"},
        {5, u"COMPENSAÇÃO CONVENCIONAL"},
        {6, u"POR MEIO ELETRÔNICO"},
        {7, u"DEPOIS DE FERIADO LOCAL"},
        {8, u"EM CARTÓRIO"},
        {9, u"COMANDADA BANCO"},
        {10, u"COMANDADA CLIENTE ARQUIVO"},
        {11, u"COMANDADA CLIENTE ONLINE"},
        {12, u"DECURSO PRAZO CLIENTE"},
        {13, u"DECURSO PRAZO BANCO"},
        {14, u"PROTESTADO"},
        {15, u"TITULO EXCLUIDO"},
       },
       true},
      {"fees", {toRetornoDebitoTarifas, toRetornoTarifaOcorrencias},
       {
        {1, u"TARIFAS DE EXTRATO DE POSIÇÃO"},
        {2, u"TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
        {3, u"TARIFA DE SUSTAÇÃO"},
        {4, u"TARIFA DE PROTESTO"},
        {5, u"TARIFA DE OUTRAS INSTRUÇOES"},
        {6, u"TARIFA DE OUTRAS OCORRENCIAS"},
        {7, u"TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
        {8, u"CUSTAS DE PROTESTO"},
        {9, u"CUSTAS DE SUSTAÇÃO DE PROTESTO"},
        {10, u"CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
        {11, u"CUSTAS DE EDITAL"},
        {12, u"TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
        {13, u"TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
        {14, u"TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
        {15, u"TARIFA SOBRE RATEIO DE CRÉDITO"},
        {16, u"TARIFA SOBRE INFORMAÇÃO VIA FAX"},
        {17, u"TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
        {18, u"TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
        {19, u"TARIFA SOBRE ARQUIVO MENSAL"},
        {20, u"TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
       },
       true},
      // Tabela D, of the remittance refused (99) and of a code the table does not know.
      {"file errors", {toRetornoRemessaRejeitada, toRetornoOutrasOcorrencias},
       {
        {1, u"REMESSA EM DUPLICIDADE"},
        {2, u"ERRO NA SEQUÊNCIA DO REGISTRO"},
        {3, u"CÓDIGO DO BANCO INVÁLIDO"},
        {4, u"CEDENTE NÃO CADASTRADO"},
        {5, u"REGISTRO NÃO É HEADER"},
        {6, u"ARQUIVO NAO É REMESSA"},
        {7, u"SERVIÇO NÃO É COBRANCA"},
        {8, u"CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
        {9, u"CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
        {10, u"ERRO NA SEQUÊNCIA DO LOTE"},
        {11, u"NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
        {12, u"FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
        {13, u"NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
        {14, u"ERRO NA QUANTIDADE DE REGISTRO DO LOTE"},
        {15, u"NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
        {16, u"ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"},
        {17, u"CÓDIGO DO SEGMENTO FORA DE ORDEM"},
        {18, u"CÓDIGO DO REGISTRO FORA DE ORDEM"},
        {19, u"CÓDIGO DO REGISTRO INVÁLIDO"},
        {99, u"OUTROS MOTIVOS"},
       },
       false},
  };
  TZuvoBanco& b = boleto.Banco();
  for (const Grupo& g : grupos) {
    for (TZuvoTipoOcorrencia tipo : g.tipos) {
      // Begins at 0, which no group lists, and goes one past the two digits to 100, so both ends
      // of the range must take the fallback.
      for (int codigo = 0; codigo <= 100; ++codigo) {
        // The fallback is the starting value and a matching row replaces it. Code 87 of a
        // rejection stays "87 - Outros Motivos", code 0 becomes "00 - Outros Motivos" with its
        // padding, and code 20 of a file error stays empty.
        std::u16string esperado = g.outros ? IntToStrZero(codigo, 2) + u" - Outros Motivos" : u"";
        // Runs after the fallback is set, so a row wins whatever the group's flag says: 99 gives
        // "OUTROS MOTIVOS" among the file errors, but "99 - Outros Motivos" for a settlement,
        // whose list ends at 15.
        for (const Motivo& m : g.linhas)
          if (m.codigo == codigo) esperado = m.texto;
        // The kind picks the list before the code picks the row: code 2 reads "CODIGO DO REGISTRO
        // DETALHE INVALIDO" for a refused entry and "POR CONTA" for a settlement. The message
        // names group, kind and code, as the loops would otherwise hide which one failed.
        EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, codigo), esperado)
            << g.nome << " " << ToUtf8(EnumName(tipo)) << " " << codigo;
      }
    }
  }
  // A kind outside every group has no reasons.
  for (TZuvoTipoOcorrencia tipo : {toRetornoTituloEmSer, toRetornoProtestado, toRemessaRegistrar})
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(tipo, 5), u"") << ToUtf8(EnumName(tipo));
}

// The CNAB 400 manual's Anexo IV and the CNAB 240 manual's Anexo XV, typed from them.
constexpr teste::LinhaInstrucao kInstrucoes[] = {
    {toRemessaRegistrar, 1, 1},
    {toRemessaBaixar, 2, 2},
    {toRemessaConcederAbatimento, 4, 4},
    {toRemessaCancelarAbatimento, 5, 5},
    {toRemessaAlterarVencimento, 6, 6},
    {toRemessaAlterarUsoEmpresa, 0, 7},
    {toRemessaConcederDesconto, 7, 12},
    {toRemessaAlterarSeuNumero, 0, 8},
    {toRemessaCancelarDesconto, 8, 13},
    {toRemessaProtestar, 9, 9},
    {toRemessaNaoProtestar, 0, 10},
    {toRemessaSustarProtestoBaixarTitulo, 10, 20},
    {toRemessaCancelarInstrucaoProtestoBaixa, 10, 20},
    {toRemessaSustarProtestoManterCarteira, 11, 18},
    {toRemessaCancelarInstrucaoProtesto, 11, 18},
    {toRemessaNaoCobrarJurosMora, 13, 11},
    {toRemessaDispensarJuros, 13, 11},
    {toRemessaAlterarJurosMora, 12, 17},
    {toRemessaAlterarDesconto, 16, 14},
    {toRemessaAlterarMulta, 14, 15},
    {toRemessaDispensarMulta, 15, 16},
    {toRemessaSustarProtesto, 0, 18},
    {toRemessaAlterarValorAbatimento, 18, 19},
    {toRemessaAlterarNumeroTituloBeneficiario, 21, 0},
    {toRemessaAlterarDadosPagador, 23, 23},
    {toRemessaAlterarNomeEnderecoSacado, 23, 23},
    {toRemessaAlterarDadosSacadorAvalista, 24, 24},
    {toRemessaRecusaAlegacaoPagador, 30, 0},
    {toRemessaRecusaAlegacaoSacado, 30, 0},
    {toRemessaAlterarOutrosDados, 31, 0},
    {toRemessaAlterarDadosRateioCredito, 33, 0},
    {toRemessaPedidoCancelamentoDadosRateioCredito, 34, 0},
    {toRemessaBaixaporPagtoDiretoCedente, 0, 34},
    {toRemessaPedidoDesagendamentoDebietoAutom, 35, 0},
    // "Alteração de Carteira": the title goes to the wallet segment P carries.
    {toRemessaTransferenciaCarteira, 40, 0},
};

// In each row the first number is the CNAB 240 code and the second the CNAB 400 one: granting a
// discount is 7 in one and 12 in the other. Several kinds share their codes, as
// toRemessaNaoCobrarJurosMora and toRemessaDispensarJuros do with 13 and 11, so a code alone does
// not lead back to one kind.
TEST_F(BanestesTabelas, RemittanceInstructionsOfBothFamilies) { teste::ConfereInstrucoesLinhaALinha(boleto, kInstrucoes); }

// What an instruction the bank takes cannot go without is refused by the remittance, naming it: Anexo
// XV's 30 and 33 carry what no field of a title holds, and a protest its days.
TEST_F(BanestesTabelas, InstructionsRefusedForTheirDatum) {
  // Each case pairs an instruction and a family with the full refusal. The protest is tried in
  // both families because its message names different positions: 221 to 223 of segment P in one,
  // 157 to 160 in the other. The other two have a code only in CNAB 240, so they are tried only
  // there.
  const struct {
    TZuvoTipoOcorrencia tipo;
    TZuvoLayoutRemessa familia;
    // The complete message, which holds the kind's name and the place of the datum in the file.
    // Renaming a kind therefore changes the expected text as well.
    const char16_t* recusa;
  } casos[] = {
      {toRemessaRecusaAlegacaoPagador, c240,
       u"A instrução toRemessaRecusaAlegacaoPagador leva ao Banestes o código da ocorrência do sacado que o cedente "
       u"recusa (segmento R, posições 200 a 207), e nenhum campo do título o informa"},
      {toRemessaAlterarDadosRateioCredito, c240,
       u"A instrução toRemessaAlterarDadosRateioCredito leva ao Banestes os dados do rateio de crédito, para os quais "
       u"o leiaute do banco não tem segmento, e nenhum campo do título o informa"},
      {toRemessaProtestar, c240,
       u"A instrução toRemessaProtestar leva ao Banestes os dias de protesto (posições 221 a 223 do segmento P), e o "
       u"título não os tem: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)"},
      {toRemessaProtestar, c400,
       u"A instrução toRemessaProtestar leva ao Banestes os dias de protesto (posições 157 a 160), e o título não os "
       u"tem: informe a data de protesto (pDataProtesto) ou os dias de protesto (DiasDeProtesto)"},
  };
  for (const auto& c : casos) {
    // The cases share one component. Without this, the title of the case before would still be in
    // the list, and its refusal could be the one that comes back.
    boleto.ListadeBoletos().Clear();
    // Only the kind of occurrence is set. Giving the title a protest date or protest days here
    // would take away the very lack that the protest cases rely on.
    Titulo().OcorrenciaOriginal().SetTipo(c.tipo);
    // The family goes in as an argument, so the loop sets no layout itself. The kind's name in the
    // message tells the cases apart, save the two protests, which the text of the refusal
    // distinguishes.
    EXPECT_EQ(teste::RecusaDaRemessa(boleto, c.familia), c.recusa) << ToUtf8(EnumName(c.tipo));
  }
}

}  // namespace
}  // namespace tavro::teste_banestes
