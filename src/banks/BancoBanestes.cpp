#include "banks/BancoBanestes.h"

#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/titulo.h"
#include "util/calcdigito.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Return occurrences ---------------------------------------------------------------------------

// The codes both families' tables hold (CNAB 400 Anexo XIII, CNAB 240 Anexo XXVII).
constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoSegundaViaInstrumentoProtesto},
    {22, toRetornoSegundaViaInstrumentoProtestoCartorio},
    {23, toRetornoEncaminhadoACartorio},
    // The title comes back from the notary and stays in the wallet: no refusal of anything.
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {40, toRetornoAlteracaoSeuNumero},
    {42, toRetornoRecebimentoInstrucaoAlterarDados},
    {43, toRetornoAlterarSacadorAvalista},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    // "Instrução de protesto processada": the bank carried out the protest instruction, which does
    // not say that the notary protested the title.
    {98, toRetornoConfInstrucaoProtesto},
    {99, toRetornoRemessaRejeitada},
};

// The codes only the CNAB 240 table holds.
constexpr CodigoTipo kRetorno240[] = {
    {15, toRetornoBaixadoFrancoPagamento},
    {29, toRetornoOcorrenciasDoSacado},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
};

// Anexo XXVII of the CNAB 240 manual, in its words.
constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada confirmada"},
    {3, u"03-Entrada rejeitada"},
    {4, u"04-Transferência de carteira/entrada"},
    {5, u"05-Transferência de carteira/baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do recebimento da instrução de desconto"},
    {8, u"08-Confirmação do recebimento do cancelamento do desconto"},
    {9, u"09-Baixa"},
    {11, u"11-Títulos em carteira (Em ser)"},
    {12, u"12-Confirmação recebimento instrução de abatimento"},
    {13, u"13-Confirmação recebimento instrução de cancelamento abatimento"},
    {14, u"14-Confirmação recebimento instrução alteração de vencimento"},
    {15, u"15-Franco de pagamento"},
    {17, u"17-Liquidação após a baixa ou liquidação título não registrado"},
    {19, u"19-Confirmação recebimento instrução de protesto"},
    {20, u"20-Confirmação recebimento instrução de sustação / cancelamento de protesto"},
    {21, u"21-Solicitação de 2ª Via de Instrumento de Protesto"},
    {22, u"22-2ª Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, u"23-Remessa a cartório (aponte em cartório)"},
    {24, u"24-Retirada de cartório e manutenção em carteira"},
    {25, u"25-Protestado e baixado (baixa por ter sido protestado)"},
    {26, u"26-Instrução rejeitada"},
    {27, u"27-Confirmação do pedido de alteração de outros dados"},
    {28, u"28-Débito de tarifas/custas"},
    {29, u"29-Ocorrências do sacado"},
    {30, u"30-Alteração de dados rejeitada"},
    {33, u"33-Confirmação da alteração dos dados do rateio de crédito"},
    {34, u"34-Confirmação do cancelamento dos dados do rateio de crédito"},
    {35, u"35-Confirmação do cancelamento do débito automático agendado"},
    {40, u"40-Confirmação da Alteração do Número do Título Dado Pelo Cedente"},
    {42, u"42-Confirmação da Alteração dos Dados do Sacado"},
    {43, u"43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, u"51-Título DDA reconhecido pelo sacado"},
    {52, u"52-Título DDA não reconhecido pelo sacado"},
    {53, u"53-Título DDA recusado pela CIP"},
    {98, u"98-Instrução de protesto processada"},
    {99, u"99-Remessa rejeitada"},
};

// Anexo XIII of the CNAB 400 manual, in its words.
constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Entrada confirmada"},
    {3, u"03-Entrada rejeitada"},
    {4, u"04-Transferência de Carteira - entrada"},
    {5, u"05-Transferência de Carteira - baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do recebimento da instrução de desconto"},
    {8, u"08-Confirmação do recebimento do cancelamento do desconto"},
    {9, u"09-Baixa"},
    {11, u"11-Título em carteira (Em Ser)"},
    {12, u"12-Confirmação do recebimento de instruções de abatimento"},
    {13, u"13-Confirmação do recebimento de instrução de cancelamento de abatimento"},
    {14, u"14-Confirmação do recebimento de instrução de alteração de vencimento"},
    {17, u"17-Liquidação após baixa ou liquidação de título não registrado"},
    {19, u"19-Confirmação de recebimento de instrução de protesto"},
    {20, u"20-Confirmação de recebimento de instrução de sustação/cancelamento de protesto"},
    {21, u"21-Solicitação de 2ª via de instrumento de protesto"},
    {22, u"22-2ª via de instrumento de protesto emitida pelo cartório"},
    {23, u"23-Remessa a cartório (Aponte em cartório)"},
    {24, u"24-Retirada de cartório e manutenção em carteira"},
    {25, u"25-Protestado e baixado (Baixa por ter sido protestado)"},
    {26, u"26-Instrução rejeitada"},
    {27, u"27-Confirmação do pedido de alteração de outros dados"},
    {28, u"28-Débito de tarifa / custas"},
    {30, u"30-Alteração de outros dados rejeitada"},
    {40, u"40-Confirmação da alteração do número do título dado pelo cedente"},
    {42, u"42-Confirmação da alteração dos dados do sacado"},
    {43, u"43-Confirmação da alteração dos dados do sacador avalista"},
    {51, u"51-Título DDA reconhecido pelo sacado"},
    {52, u"52-Título DDA não reconhecido pelo sacado"},
    {53, u"53-Título DDA recusado pela CIP"},
    {98, u"98-Instrução de protesto processada"},
    {99, u"99-Remessa rejeitada"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, {}, kRetornoComum, kDescricao240, kDescricao400, {}};

// --- Reasons ------------------------------------------------------------------------------------

// Rejections of an entry, an instruction or a change of data.
constexpr CodigoTexto kMotivosRejeicao[] = {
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
};

// How a title was settled or written off.
constexpr CodigoTexto kMotivosLiquidacao[] = {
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
};

// Fees and costs charged.
constexpr CodigoTexto kMotivosTarifa[] = {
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
};

// Errors of the remittance file as a whole.
constexpr CodigoTexto kMotivosArquivo[] = {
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
};

// --- Remittance instructions --------------------------------------------------------------------

// Anexo IV, "Identificação das Ocorrências (Remessa)" whole, each code under the kinds of the
// component that name it: the manual's words ("Sustar Protesto", "Alterar Dados do Sacado"...) and
// the kinds earlier versions wrote (CancelarInstrucaoProtesto, CancelarInstrucaoProtestoBaixa).
// 75 and 76, message records of their own, have no kind.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarUsoEmpresa, u"07"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaNaoCobrarJurosMora, u"11"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaConcederDesconto, u"12"},
    {toRemessaCancelarDesconto, u"13"},
    {toRemessaAlterarDesconto, u"14"},
    {toRemessaAlterarMulta, u"15"},
    {toRemessaDispensarMulta, u"16"},
    {toRemessaAlterarJurosMora, u"17"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaSustarProtestoManterCarteira, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaAlterarValorAbatimento, u"19"},
    {toRemessaSustarProtestoBaixarTitulo, u"20"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"20"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarNomeEnderecoSacado, u"23"},
    {toRemessaAlterarDadosSacadorAvalista, u"24"},
    {toRemessaBaixaporPagtoDiretoCedente, u"34"},
};

// Anexo XV, FEBRABAN's codes as the bank keeps them, whole. 30 (Recusa da Alegação do Sacado) and
// 33 (Alteração dos Dados do Rateio de Crédito) are refused by ValidarDadosInstrucao for the datum
// they carry, which no field of a title holds; 40 (Alteração de Carteira) carries the title's new
// wallet in segment P.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaConcederDesconto, u"07"},
    {toRemessaCancelarDesconto, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoBaixarTitulo, u"10"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"10"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaAlterarJurosMora, u"12"},
    {toRemessaDispensarJuros, u"13"},
    {toRemessaNaoCobrarJurosMora, u"13"},
    {toRemessaAlterarMulta, u"14"},
    {toRemessaDispensarMulta, u"15"},
    {toRemessaAlterarDesconto, u"16"},
    {toRemessaAlterarValorAbatimento, u"18"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"21"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarNomeEnderecoSacado, u"23"},
    {toRemessaAlterarDadosSacadorAvalista, u"24"},
    {toRemessaRecusaAlegacaoPagador, u"30"},
    {toRemessaRecusaAlegacaoSacado, u"30"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarDadosRateioCredito, u"33"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, u"34"},
    {toRemessaPedidoDesagendamentoDebietoAutom, u"35"},
    {toRemessaTransferenciaCarteira, u"40"},
};

// Anexo VII, "Espécie do título": the codes of a boleto the beneficiary prints (01 to 20); the
// detail adds 20 to them where the bank prints it ("O intervalo de 21 a 40 ... o Banestes deverá
// emitir o boleto"), 99 becoming 39.
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"},
    {u"RC", u"05"}, {u"LC", u"10"}, {u"DS", u"11"}, {u"OU", u"99"},
};

// Anexo XI: FEBRABAN's CH 01 to DD 24, and 99 "Outros".
constexpr TZuvoEspecieDoc kEspecies240[] = {
    {u"CH", u"01"},  {u"DM", u"02"},  {u"DMI", u"03"}, {u"DS", u"04"},  {u"DSI", u"05"}, {u"DR", u"06"},
    {u"LC", u"07"},  {u"NCC", u"08"}, {u"NCE", u"09"}, {u"NCI", u"10"}, {u"NCR", u"11"}, {u"NP", u"12"},
    {u"NPR", u"13"}, {u"TM", u"14"},  {u"TS", u"15"},  {u"NS", u"16"},  {u"RC", u"17"},  {u"FAT", u"18"},
    {u"ND", u"19"},  {u"AP", u"20"},  {u"ME", u"21"},  {u"PC", u"22"},  {u"NF", u"23"},  {u"DD", u"24"},
    {u"OU", u"99"},
};

// --- Record field rules -------------------------------------------------------------------------

// The run-time conversion message the bank's key computation has always given for a character
// that is not a digit.
[[noreturn]] void NaoInteiro(char16_t c) {
  throw Exception(Format(u"'%s' is not a valid integer value", {std::u16string(1, c)}));
}

// The digits of a number typed by the host in exactly `n` positions: zeros in front may go or
// come, a significant digit is never dropped.
std::u16string DigitosEm(std::u16string_view texto, size_t n, std::u16string_view campo, std::u16string_view banco) {
  // Named, since the host typed it: the key's own conversion message would not say which datum.
  SoDigitosNoCodigoBarras(texto, campo);
  size_t zeros = 0;
  while (zeros < texto.size() && texto[zeros] == u'0') ++zeros;
  if (texto.size() - zeros > n)
    throw Exception(Format(u"%s \"%s\" tem mais dígitos do que os %d aceitos pelo %s",
                           {campo, texto, static_cast<int64_t>(n), banco}));
  return PadLeft(texto.substr(texto.size() > n ? texto.size() - n : 0), static_cast<int>(n), u'0');
}

std::u16string NossoNumero8(const TZuvoTitulo& t, std::u16string_view banco) {
  return DigitosEm(t.NossoNumero(), 8, u"Nosso Número", banco);
}

int64_t Dias(TDateTime de, TDateTime ate) { return static_cast<int64_t>(ate) - static_cast<int64_t>(de); }

// Line `i` of a message list, empty when the list is shorter.
std::u16string LinhaMensagem(const TStringList& m, int i) { return i < m.Count() ? m[i] : std::u16string(); }

// Kinds of document of the CNAB 240 files: the FEBRABAN table up to DD, codes 01 to 24 in this
// order. The CNAB 400 detail carries none.
std::u16string CodToEspecieTitulo(int64_t codigo) {
  const TZuvoEspeciesDoc especies = TZuvoBancoClass::EspeciesFebraban240(24);
  if (codigo >= 1 && codigo <= static_cast<int64_t>(especies.size()))
    return std::u16string(especies[static_cast<size_t>(codigo - 1)].sigla);
  return codigo == 32 ? u"BDP" : u"";
}

// The wallet's code in the records of both families: the bank prints 11 (simple) and 13
// (secured) on its boletos and its records carry 1 and 3. A wallet without a code (the discount
// wallet, 2, letters) is refused: written as it is, the bank would read another collection.
std::u16string CodigoCarteira(const TZuvoTitulo& titulo) {
  int64_t n;
  if (TryStrToInt64(Trim(titulo.Carteira()), n)) {
    if (n == 1 || n == 11) return u"1";
    if (n == 3 || n == 13) return u"3";
  }
  throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o Banestes: os registros do banco carregam a "
                         u"carteira 11 (ou 1), cobrança simples, e 13 (ou 3), cobrança caucionada",
                         {titulo.CarteiraDigitada()}));
}

std::u16string ResponEmissaoToCod(TZuvoResponEmissao r) {
  switch (r) {
    case TZuvoResponEmissao::tbCliEmite: return u"2";
    case TZuvoResponEmissao::tbBancoEmite: return u"1";
    default: return u"4";
  }
}

std::u16string CodigoNegativacaoToCod(TZuvoCodigoNegativacao c) {
  switch (c) {
    case TZuvoCodigoNegativacao::cnProtestarCorrido: return u"1";
    case TZuvoCodigoNegativacao::cnProtestarUteis: return u"2";
    case TZuvoCodigoNegativacao::cnNaoProtestar: return u"3";
    case TZuvoCodigoNegativacao::cnCancelamento: return u"9";
    default: return u"0";
  }
}

TZuvoPessoa CodToZuvoPessoa(const std::u16string& codigo) {
  if (codigo == u"1") return TZuvoPessoa::pFisica;
  if (codigo == u"2") return TZuvoPessoa::pJuridica;
  return TZuvoPessoa::pOutras;
}

// A ddmmyyyy date of a CNAB 240 return, or `padrao` when the field holds no date.
TDateTime DataOuPadrao(const std::u16string& linha, int ini, TDateTime padrao) {
  const TDateTime data = LerData(linha, ini, ini + 7, u"ddmmyyyy");
  return data != 0 ? data : padrao;
}

}  // namespace

TZuvoEspeciesDoc TZuvoBancoBanestes::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoInstrucoesRemessa TZuvoBancoBanestes::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

// Two movements of Anexo XV carry what no field of a title holds: the payer's occurrence the
// beneficiary refuses (segment R, Anexo XXII) and the data of a credit split (for which the manual
// gives no segment). Sent without it, the bank would have nothing to act on.
void TZuvoBancoBanestes::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  if (familia != TZuvoLayoutRemessa::c240) return;
  const TZuvoTipoOcorrencia tipo = ZuvoTitulo.OcorrenciaOriginal().Tipo();
  const char16_t* dado = nullptr;
  switch (tipo) {
    case toRemessaRecusaAlegacaoPagador:
    case toRemessaRecusaAlegacaoSacado:
      dado = u"o código da ocorrência do sacado que o cedente recusa (segmento R, posições 200 a 207)";
      break;
    case toRemessaAlterarDadosRateioCredito:
      dado = u"os dados do rateio de crédito, para os quais o leiaute do banco não tem segmento";
      break;
    default: return;
  }
  throw Exception(Format(u"A instrução %s leva ao %s %s, e nenhum campo do título o informa",
                         {EnumName(tipo), fpNome, std::u16string(dado)}));
}

std::u16string_view TZuvoBancoBanestes::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"157 a 160";
}

TZuvoBancoBanestes::TZuvoBancoBanestes(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 3;
  fpNome = u"Banestes";
  fpNumero = 21;
  fpTamanhoMaximoNossoNum = 8;
  fpTamanhoAgencia = 3;
  fpTamanhoConta = 11;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 40;
  fpCodigosMoraAceitos = u"01239";
}

// The barcode and both families take the same wallets: those the records have a code for.
void TZuvoBancoBanestes::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  TZuvoBancoClass::ValidarCarteira(ZuvoTitulo);
  CodigoCarteira(ZuvoTitulo);
}

// --- Nosso número and barcode -------------------------------------------------------------------

std::u16string TZuvoBancoBanestes::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Modulo 11 with weights up to 13: the first digit over the nosso número, the second over the
  // nosso número followed by the first.
  auto digito = [this](const std::u16string& documento) {
    fpModulo->CalculoPadrao();
    fpModulo->SetMultiplicadorFinal(13);
    fpModulo->SetDocumento(documento);
    fpModulo->Calcular();
    return IntToStr(fpModulo->DigitoFinal());
  };
  const std::u16string d1 = digito(ZuvoTitulo.NossoNumero());
  return d1 + digito(ZuvoTitulo.NossoNumero() + d1);
}

std::u16string TZuvoBancoBanestes::ChaveASBACE(std::u16string_view Material) {
  for (const char16_t c : Material)
    if (c < u'0' || c > u'9') NaoInteiro(c);
  if (Material.size() != 23)
    throw Exception(Format(u"Chave ASBACE: o material \"%s\" tem %d dígitos, e não os 23 da chave",
                           {Material, static_cast<int64_t>(Material.size())}));

  // On 23 digits the standard's weights, counted from the right, are those the bank's
  // layout counts from the left.
  return std::u16string(Material) + asbace::CalcularDigitos(Material);
}

std::u16string TZuvoBancoBanestes::AgruparASBACE(std::u16string_view Chave) {
  std::u16string texto;
  for (int ini = 1; ini <= 21; ini += 4) texto += Copy(Chave, ini, 4) + u" ";
  return texto + Copy(Chave, 25, 1);
}

std::u16string TZuvoBancoBanestes::DigitosASBACE(std::u16string_view Texto, size_t n, std::u16string_view Campo,
                                                 std::u16string_view Banco) {
  return DigitosEm(Texto, n, Campo, Banco);
}

std::u16string TZuvoBancoBanestes::CalcularCampoASBACE(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  // Without a modality the key carries the bank's 4.
  const std::u16string modalidade = Trim(c.Modalidade()).empty() ? u"4" : c.Modalidade();
  TRegistro material = TRegistro::Parte(12, TRegistro::kCodigoDeBarras);
  material.NObrigatorio(1, 11, c.Conta(), u"Conta").NObrigatorio(12, 12, modalidade, u"Modalidade");
  return ChaveASBACE(NossoNumero8(ZuvoTitulo, fpNome) + std::move(material).Texto() + IntToStrZero(fpNumero, 3));
}

std::u16string TZuvoBancoBanestes::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  fASBACE = CalcularCampoASBACE(ZuvoTitulo);
  return fASBACE;
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoBanestes::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoBanestes::MontarCampoCodigoCedente(TZuvoTitulo&) {
  return Cedente().Agencia() + u"/" + Cedente().Conta();
}

// --- Required beneficiary data ------------------------------------------------------------------

void TZuvoBancoBanestes::EhObrigatorioAgenciaDV() {}

void TZuvoBancoBanestes::EhObrigatorioContaDV() {}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBanestes::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string inscricao = c.TipoInscricao() == TZuvoPessoa::pJuridica ? u"2" : u"1";
  const TDateTime agora = Now();

  fSequencialRegistro = 0;
  fQuantidadeDesconto = fQuantidadeSimples = fQuantidadeCaucionada = 0;
  fTotalCobrancaDesconto = fTotalCobrancaSimples = fTotalCobrancaCaucionada = Currency();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Brancos(33, 52)
      .L(53, 57, u"00000")
      .Brancos(58, 58)
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .L(71, 71, u"0")
      .L(72, 72, u"0")
      .A(73, 102, c.NomeCedente())
      .A(103, 132, u"BANESTES")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do leiaute do arquivo")
      .L(167, 171, u"00000")
      .A(172, 178, u"REMESSA")
      .Brancos(179, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do leiaute do lote")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Brancos(34, 53)
      .L(54, 58, u"00000")
      .Brancos(59, 59)
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .L(72, 72, u"0")
      .Brancos(73, 73)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);
  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBancoBanestes::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  const TStringList& mensagem = t.Mensagem();

  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string nossoNumero = NossoNumero8(t, fpNome);
  const bool baixa = t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento();
  const TZuvoPessoa pessoaAvalista = avalista.Pessoa();
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);

  // Every segment opens the same way; the counter numbers them across the whole batch.
  int sequencia = fSequencialRegistro;
  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++sequencia, u"Sequencial do registro no lote")
        .L(14, 14, std::u16string(1, letra))
        .Brancos(15, 15)
        .A(16, 17, movimento);
    return r;
  };

  // The protest days the host gave, or those up to the protest date; none beside an instruction
  // that writes the title off or withdraws its protest, whose code then says "do not protest".
  const int64_t diasProtesto = DiasProtestoRemessa(t);
  const bool semProtesto = InstrucaoSemProtesto(t.OcorrenciaOriginal().Tipo()) && diasProtesto == 0;
  // Anexo XII: "1" the amount a day, "2" the monthly rate, "3" none; another kind as the one it
  // comes to exactly. A code of the host's own goes with the amount as the host gave it.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::u16string codigoJuros = CodigoJurosFebraban(t, juros);
  // Anexo XIII: the three discounts in one unit, each with the code of its kind; a kind up to a
  // date carries its date.
  const std::array<DescontoRegistro, 3> descontos = DescontosFebraban(t, 2, fpNome);

  TRegistro p = segmento(u'P');
  p.L(18, 22, u"00000")
      .Brancos(23, 23)
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .L(36, 36, u"0")
      .Brancos(37, 37)
      .N(38, 47, nossoNumero + CalcularDigitoVerificador(t))
      .Brancos(48, 57)
      .L(58, 58, CodigoCarteira(t))
      .L(59, 59, u"1")
      .Brancos(60, 60)
      .L(61, 61, ResponEmissaoToCod(c.ResponEmissao()))
      .L(62, 62, t.CarteiraEnvio() == TZuvoCarteiraEnvio::tceCedente ? u"2" : u"1")
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 105, u"00000")
      .L(106, 106, u"0")
      .N(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .A(118, 118, codigoJuros)
      // The first day of interest, after the due date: without a date of its own, or with one on or
      // before it, the day after (zeros would leave the bank to assume the due date, note 02).
      .Data(119, 126,
            t.CodigoMora() == u"3"
                ? 0
                : PrimeiroDiaAposVencimento(t.DataMoraJuros() > 0 ? t.DataMoraJuros() : DataJurosRemessa(t),
                                            t.Vencimento()),
            u"ddmmyyyy")
      .N(127, 141, t.CodigoMora().empty() ? juros.digitos : t.ValorMoraJuros().CentsHalfEven(), u"Juros de mora")
      .N(142, 142, CodigoDescontoFebraban(descontos[0]))
      .Data(143, 150, DataDescontoFebraban(descontos[0]), u"ddmmyyyy")
      .N(151, 165, descontos[0].digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .A(196, 220, t.SeuNumero())
      .L(221, 221,
         t.CodigoNegativacao() == TZuvoCodigoNegativacao::cnNenhum || semProtesto
             ? CodigoProtestoFebraban(t)
             : CodigoNegativacaoToCod(t.CodigoNegativacao()))
      .N(222, 223, diasProtesto, u"Dias para protesto")
      .L(224, 224, baixa ? u"1" : u"2")
      .N(225, 227, baixa ? Dias(t.Vencimento(), t.DataBaixa()) : 0, u"Dias para baixa")
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  TRegistro q = segmento(u'Q');
  q.L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, Trim(avalista.CNPJCPF()).empty()            ? u"0"
                   : pessoaAvalista == TZuvoPessoa::pFisica   ? u"1"
                   : pessoaAvalista == TZuvoPessoa::pJuridica ? u"2"
                                                              : u"0")
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 218)
      .L(219, 220, u"00")
      .L(221, 222, u"00")
      .Brancos(223, 240);

  // The fine's kind follows the title's own flag, the one its printed instructions follow.
  TRegistro r = segmento(u'R');
  DescontosSegmentoR(r, descontos);
  r.L(66, 66, CodigoMultaFebraban(t))
      .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(75, 89, multa, u"Multa")
      .Brancos(90, 99)
      .A(100, 139, LinhaMensagem(mensagem, 0))
      .A(140, 179, LinhaMensagem(mensagem, 1))
      .Brancos(180, 199)
      .Zeros(200, 207)
      .L(208, 210, u"000")
      .L(211, 215, u"00000")
      .Brancos(216, 216)
      .Zeros(217, 228)
      .L(229, 229, u"0")
      .L(230, 230, u"0")
      .L(231, 231, u"0")
      .Brancos(232, 240);

  TRegistro sg = segmento(u'S');
  sg.L(18, 18, u"3");
  for (int i = 0; i < 5; ++i) sg.A(19 + 40 * i, 58 + 40 * i, LinhaMensagem(mensagem, i));
  sg.Brancos(219, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto() + u"\r\n" + sg.Texto();

  // Counted only once every segment of the title is written: a refused title counts nowhere.
  fSequencialRegistro = sequencia;
  // Counted by the collection the record names: no wallet a title can carry is a discount one.
  if (CodigoCarteira(t) == u"3") {
    ++fQuantidadeCaucionada;
    fTotalCobrancaCaucionada += t.ValorDocumento();
  } else {
    ++fQuantidadeSimples;
    fTotalCobrancaSimples += t.ValorDocumento();
  }
  return texto;
}

std::u16string TZuvoBancoBanestes::GerarRegistroTrailler240(TStringList&) {
  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, fSequencialRegistro + 2, u"Registros do lote")
      .N(24, 29, fQuantidadeSimples, u"Títulos em cobrança simples")
      .Valor(30, 46, fTotalCobrancaSimples, u"Total da cobrança simples")
      .L(47, 49, u"000")
      .Zeros(50, 55)
      .Zeros(56, 72)
      .L(73, 75, u"000")
      .N(76, 81, fQuantidadeCaucionada, u"Títulos em cobrança caucionada")
      .Valor(82, 98, fTotalCobrancaCaucionada, u"Total da cobrança caucionada")
      .L(99, 101, u"000")
      .N(102, 107, fQuantidadeDesconto, u"Títulos em cobrança descontada")
      .Valor(108, 124, fTotalCobrancaDesconto, u"Total da cobrança descontada")
      .L(125, 127, u"000")
      .Brancos(128, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, fSequencialRegistro + 4, u"Registros do arquivo")
      .Zeros(30, 35)
      .Brancos(36, 240);
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

void TZuvoBancoBanestes::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  if (ARetorno.Count() == 0) throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" está vazio."));

  TZuvoTitulo* titulo = nullptr;
  for (int i = 0; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (linha.size() != 240) continue;
    const std::u16string registro = LerCampo(linha, 8, 8);

    if (registro == u"0") {
      if (LerInteiro(linha, 1, 3, -1) != fpNumero)
        throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" não é um arquivo do " + fpNome));
      // Changed on a copy and replaced whole: a document the validator refuses leaves the
      // beneficiary exactly as it was.
      TZuvoCedente cedente = Cedente();
      if (boleto.LeCedenteRetorno()) {
        cedente.SetConta(IntToStr(LerInteiro(linha, 59, 70)));
        cedente.SetNomeCedente(LerCampo(linha, 73, 102));
        if (LerCampo(linha, 18, 18) == u"1") {
          cedente.SetTipoInscricao(TZuvoPessoa::pFisica);
          DefineCNPJCPFCedenteRetorno(cedente, LerCampo(linha, 22, 32));
        } else {
          cedente.SetTipoInscricao(TZuvoPessoa::pJuridica);
          DefineCNPJCPFCedenteRetorno(cedente, LerCampo(linha, 19, 32));
        }
      } else {
        if (!MesmoDocumento(LerCampo(linha, 19, 32), cedente.CNPJCPF()))
          throw Exception(ZuvoStr(u"CNPJ\\CPF do arquivo inválido."));
        if (LerInteiro(linha, 59, 70) != StrToInt64Def(OnlyNumber(cedente.Conta()), -1))
          throw Exception(ZuvoStr(u"Conta do arquivo inválida."));
      }
      Cedente() = cedente;
      const TDateTime dataArquivo = LerData(linha, 144, 151, u"ddmmyyyy", 0);
      boleto.SetDataArquivo(dataArquivo != 0 ? dataArquivo : Date());
      boleto.ListadeBoletos().Clear();
      titulo = nullptr;
    } else if (registro == u"1") {
      if (LerCampo(linha, 9, 9) != u"T")
        throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" não é um arquivo de retorno."));
    } else if (registro == u"3" && LerCampo(linha, 14, 14) == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
      // The wallet first: the maximum size of the nosso número may depend on it.
      t.SetCarteira(LerCampo(linha, 58, 58));
      t.SetNossoNumero(LerCampo(linha, 38, 45));
      t.SetNumeroDocumento(LerCampo(linha, 59, 73));
      t.SetVencimento(DataOuPadrao(linha, 74, boleto.DataArquivo()));
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetSeuNumero(LerCampo(linha, 106, 130));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));

      TZuvoSacado& s = t.Sacado();
      s.SetPessoa(CodToZuvoPessoa(LerCampo(linha, 133, 133)));
      switch (s.Pessoa()) {
        case TZuvoPessoa::pFisica: s.SetCNPJCPF(LerCampo(linha, 138, 148)); break;
        case TZuvoPessoa::pJuridica: s.SetCNPJCPF(LerCampo(linha, 135, 148)); break;
        default: s.SetCNPJCPF(Trim(LerCampo(linha, 134, 148))); break;
      }
      s.SetNomeSacado(LerCampo(linha, 149, 188));

      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      for (int ini = 214; ini <= 220; ini += 2) {
        const std::u16string codigo = LerCampo(linha, ini, ini + 1);
        if (Trim(codigo).empty()) continue;
        t.MotivoRejeicaoComando().Add(codigo);
        t.DescricaoMotivoRejeicaoComando().Add(
            fpAOwner->CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(codigo, 1, 2, 0))));
      }
      t.SetEspecieDoc(CodToEspecieTitulo(LerInteiro(linha, 222, 223, 0)));
    } else if (registro == u"3" && LerCampo(linha, 14, 14) == u"U" && titulo != nullptr) {
      TZuvoTitulo& t = *titulo;
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorPago(LerValor(linha, 78, 92));
      // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      t.SetDataOcorrencia(DataOuPadrao(linha, 138, boleto.DataArquivo()));
      // The credit date the segment carries at 146-153, as every CNAB 240 return does.
      if (const TDateTime credito = LerData(linha, 146, 153, u"ddmmyyyy"); credito != 0) t.SetDataCredito(credito);
    }
  }
}

// --- CNAB 400 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoBanestes::Conta400() {
  // The 11-digit account starts with a zero that the record has no room for; an account whose
  // first position is a digit of its own would lose it, so it is refused.
  const std::u16string conta = Trim(Cedente().Conta());
  // One with anything but digits goes whole to the record, which refuses it in its columns.
  if (!conta.empty() && !StrIsNumber(conta)) return conta + Trim(Cedente().ContaDigito());
  if (conta.empty()) return Trim(Cedente().ContaDigito());
  // The digit closes the eleven places: without it the account would move one place right.
  if (Trim(Cedente().ContaDigito()).empty()) throw Exception(ZuvoStr(u"Dígito da conta do cedente (pContaDigito) não informado"));
  // Counted in the account's eleven places: a shorter one (kept as typed when the layout was chosen
  // after it) has the zero in front of it all the same.
  const std::u16string cheia =
      static_cast<int>(conta.size()) < fpTamanhoConta ? PadLeft(conta, fpTamanhoConta, u'0') : conta;
  if (static_cast<int>(cheia.size()) > fpTamanhoConta || cheia[0] != u'0')
    throw Exception(Format(u"Conta (pConta) \"%s\" tem mais dígitos do que os %d aceitos pelo %s no CNAB 400",
                           {conta, fpTamanhoConta - 1, fpNome}));
  return Copy(cheia, 2, static_cast<int64_t>(cheia.size())) + Trim(Cedente().ContaDigito());
}

void TZuvoBancoBanestes::GerarHeader400ASBACE(TZuvoBancoClass& Banco, const std::u16string& Conta,
                                              TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NAgenciaConta(27, 37, Conta, u"Conta")
      .Brancos(38, 46)
      .A(47, 76, Banco.Cedente().NomeCedente())
      .N(77, 79, Banco.Numero())
      .A(80, 87, Banco.Nome())
      .Brancos(88, 94)
      .Data(95, 100, Now(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoBancoBanestes::GerarDetalhe400ASBACE(TZuvoBancoClass& Banco, TZuvoTitulo& Titulo,
                                               const TCampos400ASBACE& Campos, TStringList& ARemessa) {
  using enum TZuvoResponEmissao;
  TZuvoTitulo& t = Titulo;
  const TZuvoCedente& c = Banco.Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  std::u16string inscricao;
  switch (c.TipoInscricao()) {
    case TZuvoPessoa::pFisica: inscricao = u"01"; break;
    case TZuvoPessoa::pJuridica: inscricao = u"02"; break;
    default:
      throw Exception(Format(u"Tipo de inscrição do cedente \"%s\" sem código no CNAB 400 do %s: informe pFisica "
                             u"ou pJuridica",
                             {EnumName(c.TipoInscricao()), Banco.Nome()}));
  }

  // The kind of document's code says too who prints the boleto: the beneficiary's (01 to 20) or
  // the bank's (21 to 40), which posts it as well.
  std::u16string postagem, especie = Campos.Especie;
  switch (c.ResponEmissao()) {
    case tbCliEmite:
    case tbBancoNaoReemite: postagem = u"00501"; break;
    case tbBancoEmite:
    case tbBancoReemite:
      postagem = u"00000";
      especie = especie == u"99" ? u"39" : IntToStrZero(StrToInt64Def(especie, 0) + 20, 2);
      break;
    default:
      throw Exception(Format(u"Responsável pela emissão \"%s\" sem código no CNAB 400 do %s",
                             {EnumName(c.ResponEmissao()), Banco.Nome()}));
  }

  ExigeJurosDoDiaSeguinte(t, Banco.Nome());
  ExigeMultaDoDiaSeguinte(t, Banco.Nome());
  RecusaSemCampos(t, Banco.Nome(), {.baixa = true, .negativacao = true, .instrucao3 = true});
  // The fine's code says whether its field holds an amount ("0") or a rate of the title's value ("1").
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, Banco.Nome());
  // "0" the amount a day, "1" the monthly rate (Anexo IX); another kind as the one it comes to.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, Banco.Nome());
  const std::u16string tipoJuros = !(t.ValorMoraJuros() > Currency())         ? Campos.TipoJuros
                                   : juros.unidade == UnidadeJuros::TaxaMensal ? u"1"
                                                                              : u"0";
  // The discount is an amount up to its date: a percentage goes as the amount it comes to.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, Banco.Nome());
  // "P6 ... o prazo de protesto em dias corridos a partir do vencimento". An instruction that
  // writes the title off or withdraws its protest asks none, whatever the title registered.
  const int diasProtesto = DiasProtestoRemessa(t);
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), diasProtesto,
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis, Banco.Nome(), u"protesto em dias corridos");

  // A protest goes as the protest instruction with its days; otherwise the title's own two
  // instructions.
  const bool protesto = diasProtesto > 0;
  const std::u16string instrucao1 = Trim(t.Instrucao1());
  const std::u16string instrucao2 = Trim(t.Instrucao2());
  for (const std::u16string& instrucao : {instrucao1, instrucao2})
    if (!protesto && instrucao.size() > 2)
      throw Exception(Format(u"Instrução \"%s\" inválida: deve ter até 2 caracteres", {instrucao}));

  const std::u16string documentoAvalista = avalista.CNPJCPF();
  std::u16string tipoAvalista = u"0";
  if (!documentoAvalista.empty())
    tipoAvalista = avalista.Pessoa() == TZuvoPessoa::pFisica ? u"1" : avalista.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"9";

  const TZuvoPessoa pessoa = s.Pessoa();
  const TStringList& mensagem = t.Mensagem();

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, inscricao)
      .DocumentoEsquerda(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NAgenciaConta(18, 28, Campos.Conta, u"Conta")
      .Brancos(29, 37)
      .A(38, 62, t.SeuNumero())
      .NEsquerda(63, 72, Campos.NossoNumero, u"Nosso Número")
      .L(73, 73, multa > 0 && !t.MultaValorFixo() ? u"1" : u"0")
      .N(74, 82, multa, u"Multa")
      .Brancos(83, 88)
      .L(89, 90, u"00")
      .L(91, 92, u"00")
      .L(93, 93, tipoAvalista)
      .DocumentoSeHouver(94, 107, documentoAvalista, u"CNPJ/CPF do sacador avalista")
      .L(108, 108, Campos.Carteira)
      .A(109, 110, Campos.Instrucao)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .L(127, 129, u"000")
      .Valor(130, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, Banco.Numero())
      .L(143, 147, postagem)
      .N(148, 149, especie, u"Espécie do título")
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy");
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  if (protesto)
    r.L(157, 158, u"P6").N(159, 160, diasProtesto, u"Dias para protesto");
  else if (tipo == toRemessaNaoProtestar && instrucao1.empty() && instrucao2.empty())
    // "P7 ... o cliente não deseja protestar": "00" would leave the bank to its registration.
    r.L(157, 158, u"P7").L(159, 160, u"00");
  else
    r.NCodigo(157, 158, instrucao1, u"Instrução 1").NCodigo(159, 160, instrucao2, u"Instrução 2");
  r.A(161, 161, tipoJuros)
      .N(162, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Abatimento")
      .L(219, 220, pessoa == TZuvoPessoa::pFisica ? u"01" : pessoa == TZuvoPessoa::pJuridica ? u"02" : u"99")
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u"", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 391, LinhaMensagem(mensagem, 0))
      .L(392, 393, u"00")
      .L(394, 394, u"0")
      .N(395, 400, ARemessa.Count() + 1, u"Sequencial do registro");
  std::u16string detalhe = UpperCase(r.Texto());

  // The detail carries the guarantor's document only: the optional guarantor record, the title's
  // opening columns with instruction 24, carries its name and address. It goes with the title's
  // registration, and alone as the instruction that includes or changes the guarantor; beside
  // any other instruction it would ask the bank for a change of guarantor too.
  const bool soAvalista = tipo == toRemessaAlterarDadosSacadorAvalista;
  std::u16string dadosAvalista;
  if (!Trim(avalista.NomeAvalista()).empty() && (tipo == toRemessaRegistrar || soAvalista)) {
    TRegistro g(400);
    g.L(1, 107, detalhe.substr(0, 92) + std::u16string(15, u' '))
        .L(108, 108, Campos.Carteira)
        .L(109, 110, u"24")
        .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
        .Data(121, 126, t.Vencimento(), u"ddmmyy")
        .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
        .A(140, 179, avalista.NomeAvalista())
        .A(180, 219, LogradouroComNumero(avalista.Logradouro(), u" ", avalista.Numero(), 40))
        .A(220, 231, avalista.Bairro())
        .NDigitos(232, 239, avalista.CEP(), u"CEP do sacador avalista")
        .A(240, 254, avalista.Cidade())
        .A(255, 256, avalista.UF())
        .L(257, 258, tipoAvalista == u"1" ? u"01" : tipoAvalista == u"2" ? u"02" : u"00")
        .Documento(259, 272, documentoAvalista, u"CNPJ/CPF do sacador avalista")
        .Brancos(273, 394)
        .N(395, 400, ARemessa.Count() + (soAvalista ? 1 : 2), u"Sequencial do registro");
    dadosAvalista = UpperCase(g.Texto());
  }
  if (!soAvalista) ARemessa.Add(std::move(detalhe));
  if (!dadosAvalista.empty()) ARemessa.Add(std::move(dadosAvalista));
}

void TZuvoBancoBanestes::GerarTrailler400ASBACE(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1, u"Sequencial do registro");
  ARemessa.Add(r.Texto());
}

void TZuvoBancoBanestes::GerarRegistroHeader400(int, TStringList& ARemessa) {
  GerarHeader400ASBACE(*this, Conta400(), ARemessa);
}

void TZuvoBancoBanestes::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TCampos400ASBACE campos;
  campos.Conta = Conta400();
  // The account is refused in its own columns before the nosso número, whose key carries it, fails
  // on it in words that name no field.
  TRegistro(11, 18).NAgenciaConta(18, 28, campos.Conta, u"Conta");
  campos.NossoNumero = NossoNumero8(ZuvoTitulo, fpNome) + CalcularDigitoVerificador(ZuvoTitulo);
  campos.Instrucao = TipoOcorrenciaToCodRemessa(ZuvoTitulo.OcorrenciaOriginal().Tipo());
  campos.Especie = CodigoEspecieDoc(ZuvoTitulo, TZuvoLayoutRemessa::c400);
  campos.TipoJuros = u"0";
  campos.Carteira = CodigoCarteira(ZuvoTitulo);
  GerarDetalhe400ASBACE(*this, ZuvoTitulo, campos, aRemessa);
}

void TZuvoBancoBanestes::GerarRegistroTrailler400(TStringList& ARemessa) { GerarTrailler400ASBACE(ARemessa); }

void TZuvoBancoBanestes::LerRetorno400ASBACE(TZuvoBancoClass& Banco, const TLinhasRetorno& ARetorno,
                                             const TRetorno400ASBACE& Campos) {
  TZuvoBoleto& boleto = Banco.ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 77, 79, -1) != Banco.Numero())
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + Banco.Nome()));

  const std::u16string nome = Trim(LerCampo(cabecalho, 47, 76));
  const std::u16string conta = Trim(LerCampo(cabecalho, 27, 37));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));

  // The beneficiary's document travels in the details; a file without any (a day without
  // movement) has none to check or to take.
  bool temDetalhe = false;
  int64_t tipoInscricao = 0;
  std::u16string documento;
  for (int i = 1; i < ARetorno.Count() && !temDetalhe; ++i) {
    const std::u16string& linha = ARetorno[i];
    temDetalhe = LerCampo(linha, 1, 1) == u"1";
    if (!temDetalhe) continue;
    tipoInscricao = LerInteiro(linha, 2, 3, 0);
    documento = tipoInscricao == 1 ? LerCampo(linha, 7, 17) : LerCampo(linha, 4, 17);
  }

  TZuvoCedente cedente = Banco.Cedente();
  if (!boleto.LeCedenteRetorno()) {
    if (temDetalhe && !MesmoDocumento(documento, cedente.CNPJCPF()))
      throw Exception(ZuvoStr(u"CNPJ\\CPF do arquivo inválido"));
    // The file may carry fewer digits than the beneficiary's account: its rightmost ones. The
    // header the remittance sends holds the account followed by its digit, which the bank may
    // answer as it came.
    const std::u16string contaCedente = OnlyNumber(cedente.Conta());
    // Zeros in front count for nothing on either side: the account may be held as typed.
    const std::u16string doArquivo = RemoveZerosEsquerda(conta);
    const auto terminaEm = [&doArquivo](const std::u16string& numero) {
      return !doArquivo.empty() && doArquivo.size() <= numero.size() &&
             doArquivo == numero.substr(numero.size() - doArquivo.size());
    };
    const bool difere = Campos.ContaPorValor
                            ? StrToInt64Def(conta, -1) != StrToInt64Def(contaCedente, -2)
                            : !terminaEm(contaCedente) && !terminaEm(contaCedente + OnlyNumber(cedente.ContaDigito()));
    if (difere)
      throw Exception(ZuvoStr(u"Agencia\\Conta do arquivo inválido"));
  }

  // Changed on a copy and replaced whole: a document the validator refuses leaves the
  // beneficiary exactly as it was. The person kind first, since it tells the validator whether
  // the document is a CPF or a CNPJ.
  if (temDetalhe) cedente.SetTipoInscricao(tipoInscricao == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  cedente.SetNomeCedente(nome);
  if (temDetalhe) Banco.DefineCNPJCPFCedenteRetorno(cedente, documento);
  if (Campos.ContaComDigito && !conta.empty()) {
    cedente.SetConta(conta.substr(0, conta.size() - 1));
    cedente.SetContaDigito(conta.substr(conta.size() - 1));
  } else {
    cedente.SetConta(conta);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Banco.Cedente() = cedente;

  boleto.ListadeBoletos().Clear();

  // Every detail line to the end of the file, whether or not a trailer follows.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));
    Banco.DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));

    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    for (int n = 0; n < Campos.QuantidadeMotivos; ++n) {
      const int ini = Campos.PosicaoMotivos + 2 * n;
      std::u16string codigo = LerCampo(linha, ini, ini + 1);
      // Blanks, like a line that ends before the reasons, mean "no reason".
      if (Trim(codigo).empty()) codigo = u"00";
      t.MotivoRejeicaoComando().Add(codigo);
      if (codigo != u"00")
        t.DescricaoMotivoRejeicaoComando().Add(
            Banco.CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(codigo, 1, 2, 0))));
    }

    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    const std::u16string especie = Trim(LerCampo(linha, 174, 175));
    if (especie.empty()) {
      t.SetEspecieDoc(u"99");
    } else {
      switch (LerInteiro(especie, 1, 2, 0)) {
        case 1: case 21: t.SetEspecieDoc(u"DM"); break;
        case 2: case 22: t.SetEspecieDoc(u"NP"); break;
        case 3: case 23: t.SetEspecieDoc(u"NS"); break;
        case 4: case 24: t.SetEspecieDoc(u"CS"); break;
        case 5: case 25: t.SetEspecieDoc(u"RC"); break;
        case 10: case 30: t.SetEspecieDoc(u"LC"); break;
        case 11: case 31: t.SetEspecieDoc(u"DS"); break;
        default: t.SetEspecieDoc(u"DV"); break;
      }
    }
    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 156, 165));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    // What the payer paid: the bank's tariff (176-188) is the title's expense, never taken from it.
    const Currency pago = LerValor(linha, 254, 266);
    const Currency despesa = LerValor(linha, 176, 188);
    t.SetValorPago(pago);
    t.SetValorRecebido(pago);
    // The wallet first: the maximum size of the nosso número may depend on it.
    t.SetCarteira(LerCampo(linha, 108, 108));
    t.SetNossoNumero(LerCampo(linha, 63, 70));
    t.SetValorDespesaCobranca(despesa);
    if (LerInteiro(linha, 111, 116) != 0) {
      const TDateTime data = LerData(linha, 111, 116, u"ddmmyy");
      t.SetDataCredito(data);
      t.SetDataBaixa(data);
    }
    t.SetCodigoLiquidacao(LerCampo(linha, 83, 84));
  }
}

void TZuvoBancoBanestes::LerRetorno400(const TLinhasRetorno& ARetorno) {
  LerRetorno400ASBACE(*this, ARetorno, {.PosicaoMotivos = 319, .QuantidadeMotivos = 5, .ContaComDigito = true});
}

// --- Code tables --------------------------------------------------------------------------------

std::span<const CodigoTexto> TZuvoBancoBanestes::TabelaMotivos(char16_t Grupo) {
  switch (Grupo) {
    case u'A': return kMotivosRejeicao;
    case u'B': return kMotivosLiquidacao;
    case u'C': return kMotivosTarifa;
    case u'D': return kMotivosArquivo;
    default: return {};
  }
}

bool TZuvoBancoBanestes::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

TZuvoTipoOcorrencia TZuvoBancoBanestes::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(Layout240(), CodOcorrencia);
}

std::u16string TZuvoBancoBanestes::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoBanestes::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoBanestes::DescricaoDoCodigo(int codigo) { return kOcorrencias.Descricao(Layout240(), codigo); }

std::u16string TZuvoBancoBanestes::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  std::span<const CodigoTexto> grupo;
  switch (TipoOcorrencia) {
    case toRetornoAlteracaoDadosRejeitados:
    case toRetornoInstrucaoRejeitada:
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado: grupo = kMotivosRejeicao; break;
    case toRetornoBaixado:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: grupo = kMotivosLiquidacao; break;
    case toRetornoDebitoTarifas:
    case toRetornoTarifaOcorrencias: grupo = kMotivosTarifa; break;
    // 99, the file refused, with Tabela D; an occurrence the table does not know reads its reasons
    // as errors of the file too.
    case toRetornoRemessaRejeitada:
    case toRetornoOutrasOcorrencias: {
      // File errors have no text for a code the bank does not list.
      const char16_t* texto = Texto(kMotivosArquivo, CodMotivo);
      return texto ? ZuvoStr(texto) : std::u16string();
    }
    default: return {};
  }
  if (const char16_t* texto = Texto(grupo, CodMotivo)) return ZuvoStr(texto);
  return IntToStrZero(CodMotivo, 2) + ZuvoStr(u" - Outros Motivos");
}


}  // namespace tavro
