#include "banks/BancoCredisis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "util/clock.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Code tables ---------------------------------------------------------------------------------

// The code tables Banco da Amazônia answers with (its files are read in this bank's frame); CrediSIS's
// own are its manuals' operation tables, further down. Kind to code is not the inverse of Banco da
// Amazônia's code to kind (a CNAB 400 code 02 reads there as a liquidation, while a liquidation is
// answered as 06), so it has rows of its own.
constexpr CodigoTipo kCodigo240[] = {
    {30, toRetornoAlteracaoDadosRejeitados},
    {27, toRetornoAlteracaoUsoCedente},
    {9, toRetornoBaixaAutomatica},
    {15, toRetornoBaixadoFrancoPagamento},
    {25, toRetornoBaixaPorProtesto},
    {50, toRetornoChequePendenteCompensacao},
    {28, toRetornoDebitoTarifas},
    {26, toRetornoInstrucaoRejeitada},
    {17, toRetornoLiquidadoSemRegistro},
    {29, toRetornoOcorrenciasDoSacado},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {4, toRetornoTransferenciaCarteiraEntrada},
};

constexpr CodigoTipo kCodigo400[] = {
    {34, toRetornoAlterarDataDesconto},
    {39, toRetornoAlterarPrazoLimiteRecebimento},
    {10, toRetornoBaixaSolicitada},
    {46, toRetornoChequePendenteCompensacao},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {98, toRetornoDebitoCustasAntecipadas},
    {20, toRetornoDebitoEmConta},
    {32, toRetornoDescontoCancelado},
    {31, toRetornoDescontoConcedido},
    {33, toRetornoDescontoRetificado},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {37, toRetornoDispensarIndexador},
    {38, toRetornoDispensarPrazoLimiteRecebimento},
    {22, toRetornoEnderecoSacadoAlterado},
    {25, toRetornoJurosDispensados},
    {15, toRetornoLiquidadoEmCartorio},
    {8, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {5, toRetornoLiquidadoSemRegistro},
    {28, toRetornoManutencaoTituloVencido},
    {21, toRetornoNomeSacadoAlterado},
    {24, toRetornoProtestoSustado},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros},
    {72, toRetornoTipoCobrancaAlterado},
};

constexpr CodigoTipo kCodigoComum[] = {
    {13, toRetornoAbatimentoCancelado},
    {12, toRetornoAbatimentoConcedido},
    {44, toRetornoChequeDevolvido},
    {23, toRetornoEntradaEmCartorio},
    {6, toRetornoLiquidado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {3, toRetornoRegistroRecusado},
    {11, toRetornoTituloEmSer},
    {14, toRetornoVencimentoAlterado},
};

// The CNAB 240 texts are written with an en dash, the CNAB 400 ones with a hyphen.
constexpr CodigoTexto kDescricao240[] = {
    {2, u"02 – Entrada confirmada"},
    {3, u"03 – Entrada Rejeitada"},
    {4, u"04 – Transferência de Carteira/Entrada"},
    {5, u"05 – Transferência de Carteira/Baixa"},
    {6, u"06 – Liquidação"},
    {9, u"09 – Baixa"},
    {11, u"11 – Títulos em Carteira (em ser)"},
    {12, u"12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, u"15 – Franco de Pagamento"},
    {17, u"17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19 – Confirmação Recebimento Instrução de Protesto"},
    {20, u"20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23 – Remessa a Cartório"},
    {24, u"24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25 – Protestado e Baixado"},
    {26, u"26 – Instrução Rejeitada"},
    {27, u"27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28 – Débito de Tarifas/Custas"},
    {29, u"29 – Ocorrências do Sacado"},
    {30, u"30 – Alteração de Dados Rejeitada"},
    {44, u"44 – Título pago com cheque devolvido"},
    {50, u"50 – Título pago com cheque pendente de compensação"},
};

constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Confirmação de Entrada de Título"},
    {3, u"03-Comando recusado"},
    {5, u"05-Liquidado sem registro"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação por Conta"},
    {8, u"08-Liquidação por Saldo"},
    {9, u"09-Baixa de Título"},
    {10, u"10-Baixa Solicitada"},
    {11, u"11-Titulos em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Alteração de Vencimento do Titulo"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Confirmação de alteração de juros de mora"},
    {19, u"19-Confirmação de recebimento de instruções para protesto"},
    {20, u"20-Débito em Conta"},
    {21, u"21-Alteração do Nome do Sacado"},
    {22, u"22-Alteração do Endereço do Sacado"},
    {23, u"23-Indicação de encaminhamento a cartório"},
    {24, u"24-Sustar Protesto"},
    {25, u"25-Dispensar Juros"},
    {28, u"28-Manutenção de titulo vencido"},
    {31, u"31-Conceder desconto"},
    {32, u"32-Não conceder desconto"},
    {33, u"33-Retificar desconto"},
    {34, u"34-Alterar data para desconto"},
    {35, u"35-Cobrar multa"},
    {36, u"36-Dispensar multa"},
    {37, u"37-Dispensar indexador"},
    {38, u"38-Dispensar prazo limite para recebimento"},
    {39, u"39-Alterar prazo limite para recebimento"},
    {44, u"44-Título pago com cheque devolvido"},
    {46, u"46-Título pago com cheque, aguardando compensação"},
    {72, u"72-Alteração de tipo de cobrança"},
    {96, u"96-Despesas de Protesto"},
    {97, u"97-Despesas de Sustação de Protesto"},
    {98, u"98-Débito de Custas Antecipadas"},
};

// The texts of the codes Banco da Amazônia's files carry, read in this bank's frame: tables of both
// families that CrediSIS's own manuals have since reduced to their operation codes.
constexpr TabelasOcorrencia kTextos{{}, {}, {}, kDescricao240, kDescricao400, {}};

// The operation codes of the bank's own CNAB 400 return, its kind and its text, as the bank's
// manual lists them: eight codes, of which only 02 is a settlement (06 is a rejected inclusion).
constexpr CodigoTipo kOperacao400[] = {
    {1, toRetornoRegistroConfirmado},
    {2, toRetornoLiquidado},
    {3, toRetornoBaixaManualConfirmada},
    {4, toRetornoBaixado},
    {5, toRetornoBaixaTransferenciaParaDesconto},
    {6, toRetornoRegistroRecusado},
    {7, toRetornoDadosAlterados},
    {8, toRetornoAlteracaoDadosRejeitados},
};

constexpr CodigoTexto kTextoOperacao400[] = {
    {1, u"01-Inclusão de boleto Confirmada"},
    {2, u"02-Liquidação"},
    {3, u"03-Baixa manual"},
    {4, u"04-Cancelamento do título"},
    {5, u"05-Boleto Descontado na Cooperativa"},
    {6, u"06-Inclusão do Boleto Rejeitado"},
    {7, u"07-Confirmação da Alteração"},
    {8, u"08-Alteração Rejeitada"},
};
constexpr TabelasOcorrencia kCodigos{kCodigo240, kCodigo400, kCodigoComum, {}, {}, {}};

// --- Reason texts ----------------------------------------------------------------------------------

// How a CNAB 240 title was liquidated (liquidations and automatic write-offs).
constexpr CodigoTexto kCanalLiquidacao240[] = {
    {1, u"Por saldo"},
    {2, u"Parcial"},
    {3, u"No proprio banco"},
    {4, u"Compensacao eletronica"},
    {5, u"Compensacao convencional"},
    {6, u"Por meio eletronico"},
    {7, u"Apos feriado local"},
    {8, u"Em cartorio"},
    {9, u"Comandada banco"},
    {10, u"Comandada cliente arquivo"},
    {11, u"Comandada cliente on-line"},
    {12, u"Decurso prazo - cliente"},
    {13, u"Decurso prazo - banco"},
    {30, u"Liquidação no Guichê de Caixa em cheque"},
};

constexpr CodigoTexto kTarifas240[] = {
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
    {12, u"12-Tarifa Sobre Devolução de Título Vencido"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Tarifa Sobre Rateio de Crédito"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};

// Why a CNAB 240 entry was refused: the FEBRABAN reasons, unaccented, as the bank sends them.
constexpr CodigoTexto kRecusa240[] = {
    {1, u"Codigo do banco invalido"},
    {2, u"Codigo do registro detalhe invalido"},
    {3, u"Codigo do segmento invalido"},
    {4, u"Codigo de movimento nao permitido para carteira"},
    {5, u"Codigo de movimento invalido"},
    {6, u"Tipo/numero de inscricao do cedente invalidos"},
    {7, u"Agencia/conta/DV invalido"},
    {8, u"Nosso numero invalido"},
    {9, u"Nosso numero duplicado"},
    {10, u"Carteira invalida"},
    {11, u"Forma de cadastramento do titulo invalido"},
    {12, u"Tipo de documento invalido"},
    {13, u"Identificacao da emissao do bloqueto invalida"},
    {14, u"Identificacao da distribuicao do bloqueto invalida"},
    {15, u"Caracteristicas da cobranca incompativeis"},
    {16, u"Data de vencimento invalida"},
    {17, u"Data de vencimento anterior a data de emissao"},
    {18, u"Vencimento fora do prazo de operacao"},
    {19, u"Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, u"Valor do titulo invalido"},
    {21, u"Especie do titulo invalida"},
    {22, u"Especie nao permitida para a carteira"},
    {23, u"Aceite invalido"},
    {24, u"Data da emissao invalida"},
    {25, u"Data da emissao posterior a data"},
    {26, u"Codigo de juros de mora invalido"},
    {27, u"Valor/Taxa de juros de mora invalido"},
    {28, u"Codigo do desconto invalido"},
    {29, u"Valor do desconto maior ou igual ao valor do titulo "},
    {30, u"Desconto a conceder nao confere"},
    {31, u"Concessao de desconto - ja existe desconto anterior"},
    {32, u"Valor do IOF invalido"},
    {33, u"Valor do abatimento invalido"},
    {34, u"Valor do abatimento maior ou igual ao valor do titulo"},
    {35, u"Abatimento a conceder nao confere"},
    {36, u"Concessao de abatimento - ja existe abatimento anterior"},
    {37, u"Codigo para protesto invalido"},
    {38, u"Prazo para protesto invalido"},
    {39, u"Pedido de protesto nao permitido para o titulo"},
    {40, u"Titulo com ordem de protesto emitida"},
    {41, u"Pedido cancelamento/sustacao para titulos sem instrucao protesto"},
    {42, u"Codigo para baixa/devolucao invalido"},
    {43, u"Prazo para baixa/devolucao invalido"},
    {44, u"Codigo da moeda invalido"},
    {45, u"Nome do sacado nao informado"},
    {46, u"Tipo/numero de inscricao do sacado invalidos"},
    {47, u"Endereco do sacado nao informado"},
    {48, u"CEP invalido"},
    {49, u"CEP sem praca de cobranca (nao localizado)"},
    {50, u"CEP referente a um Banco Correspondente"},
    {51, u"CEP incompativel com a unidade da federacao"},
    {52, u"Unidade da federacao invalida"},
    {53, u"Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, u"Sacador/Avalista nao informado"},
    {55, u"Nosso numero no Banco Correspondente nao informado"},
    {56, u"Codigo do Banco Correspondente nao informado"},
    {57, u"Codigo da multa invalido"},
    {58, u"Data da multa invalida"},
    {59, u"Valor/Percentual da multa invalido"},
    {60, u"Movimento para titulo nao cadastrado"},
    {61, u"Alteracao da agencia cobradora/dv invalida"},
    {62, u"Tipo de impressao invalido"},
    {63, u"Entrada para titulo ja cadastrado"},
    {64, u"Numero da linha invalido"},
    {65, u"Codigo do banco para debito invalido"},
    {66, u"Agencia/conta/DV para debito invalido"},
    {67, u"Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, u"Arquivo em duplicidade"},
    {99, u"Contrato inexistente"},
};

// Why a CNAB 400 command was refused. Codes 67 and 73 to 77 carry the bank's own slips (the
// label 66, the en dash); they are kept, since the bank's texts are matched by whoever reads them.
constexpr CodigoTexto kRecusa400[] = {
    {1, u"01-Identificação inválida"},
    {2, u"02-Variação da carteira inválida"},
    {3, u"03-Valor dos juros por um dia inválido"},
    {4, u"04-Valor do desconto inválido"},
    {5, u"05-Espécie de título inválida para carteira"},
    {6, u"06-Espécie de valor variável inválido"},
    {7, u"07-Prefixo da agência usuária inválido"},
    {8, u"08-Valor do título/apólice inválido"},
    {9, u"09-Data de vencimento inválida"},
    {10, u"10-Fora do prazo/só admissível na carteira"},
    {11, u"11-Inexistência de margem para desconto"},
    {12, u"12-O banco não tem agência na praça do sacado"},
    {13, u"13-Razões cadastrais"},
    {14, u"14-Sacado interligado com o sacador"},
    {15, u"15-Título sacado contra órgão do Poder Público"},
    {16, u"16-Título preenchido de forma irregular"},
    {17, u"17-Título rasurado"},
    {18, u"18-Endereço do sacado não localizado ou incompleto"},
    {19, u"19-Código do cedente inválido"},
    {20, u"20-Nome/endereço do cliente não informado"},
    {21, u"21-Carteira inválida"},
    {22, u"22-Quantidade de valor variável inválida"},
    {23, u"23-Faixa nosso número excedida"},
    {24, u"24-Valor do abatimento inválido"},
    {25, u"25-Novo número do título dado pelo cedente inválido"},
    {26, u"26-Valor do IOF de seguro inválido"},
    {27, u"27-Nome do sacado/cedente inválido"},
    {28, u"28-Data do novo vencimento inválida"},
    {29, u"29-Endereço não informado"},
    {30, u"30-Registro de título já liquidado"},
    {31, u"31-Número do borderô inválido"},
    {32, u"32-Nome da pessoa autorizada inválido"},
    {33, u"33-Nosso número já existente"},
    {34, u"34-Número da prestação do contrato inválido"},
    {35, u"35-Percentual de desconto inválido"},
    {36, u"36-Dias para fichamento de protesto inválido"},
    {37, u"37-Data de emissão do título inválida"},
    {38, u"38-Data do vencimento anterior à data da emissão do título"},
    {39, u"39-Comando de alteração indevido para a carteira"},
    {40, u"40-Tipo de moeda inválido"},
    {41, u"41-Abatimento não permitido"},
    {42, u"42-CEP/UF inválido/não compatíveis"},
    {43, u"43-Código de unidade variável incompatível com a data de emissão do título"},
    {44, u"44-Dados para débito ao sacado inválidos"},
    {45, u"45-Carteira"},
    {46, u"46-Convênio encerrado"},
    {47, u"47-Título tem valor diverso do informado"},
    {48, u"48-Motivo de baixa inválido para a carteira"},
    {49, u"49-Abatimento a cancelar não consta do título"},
    {50, u"50-Comando incompatível com a carteira"},
    {51, u"51-Código do convenente inválido"},
    {52, u"52-Abatimento igual ou maior que o valor do título"},
    {53, u"53-Título já se encontra na situação pretendida"},
    {54, u"54-Título fora do prazo admitido para a conta 1"},
    {55, u"55-Novo vencimento fora dos limites da carteira"},
    {56, u"56-Título não pertence ao convenente"},
    {57, u"57-Variação incompatível com a carteira"},
    {58, u"58-Impossível a transferência para a carteira indicada"},
    {59, u"59-Título vencido em transferência para a carteira 51"},
    {60, u"60-Título com prazo superior a 179 dias em transferência para carteira 51"},
    {61, u"61-Título já foi fichado para protesto"},
    {62, u"62-Alteração da situação de débito inválida para o código de responsabilidade"},
    {63, u"63-DV do nosso número inválido"},
    {64, u"64-Título não passível de débito/baixa - situação anormal"},
    {65, u"65-Título com ordem de não protestar - não pode ser encaminhado a cartório"},
    {66, u"66-Número do documento do sacado (CNPJ/CPF) inválido"},
    {67, u"66-Título/carne rejeitado"},
    {68, u"68-Código/Data/Percentual de multa inválido"},
    {69, u"69-Valor/Percentual de juros inválido"},
    {70, u"70-Título já se encontra isento de juros"},
    {71, u"71-Código de juros inválido"},
    {72, u"72-Prefixo da agência cobradora inválido"},
    {73, u"73–Numero do controle do participante inválido"},
    {74, u"74–Cliente não cadastrado no CIOPE"},
    {75, u"75–Quantidade de dias do prazo limite para recebimento de título vencido inválido"},
    {76, u"76–Título excluído automaticamente por decurso de prazo CIOPE"},
    {77, u"77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
    {80, u"80-Nosso número inválido"},
    {81, u"81-Data para concessão do desconto inválida"},
    {82, u"82-CEP do sacado inválido"},
    {83, u"83-Carteira/variação não localizada no cedente"},
    {84, u"84-Título não localizado na existencia"},
    {99, u"99-Outros motivos"},
};

constexpr CodigoTexto kLiquidacao400[] = {
    {1, u"01-Liquidação normal"},
    {2, u"02-Liquidação parcial"},
    {3, u"03-Liquidação por saldo"},
    {4, u"04-Liquidação com cheque a compensar"},
    {5, u"05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {7, u"07-Liquidação na apresentação"},
    {9, u"09-Liquidação em cartório"},
};

constexpr CodigoTexto kTipoCobranca400[] = {
    {0, u"00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {52, u"52-Reembolso de título vendor ou descontado"},
};

// Why a title was written off, in both families but for code 15.
constexpr CodigoTexto kBaixa[] = {
    {0, u"00-Solicitada pelo cliente"},
    {14, u"14-Protestado"},
    {18, u"18-Por alteração de carteira"},
    {19, u"19-Débito automático"},
    {31, u"31-Liquidado anteriormente"},
    {32, u"32-Habilitado em processo"},
    {33, u"33-Incobrável por nosso intermédio"},
    {34, u"34-Transferido para créditos em liquidação"},
    {46, u"46-Por alteração da variação"},
    {47, u"47-Por alteração da variação"},
    {51, u"51-Acerto"},
    {90, u"90-Baixa automática"},
};

constexpr CodigoTexto kEntrada[] = {
    {0, u"00-Por meio magnético"},
    {11, u"11-Por via convencional"},
    {16, u"16-Por alteração do código do cedente"},
    {17, u"17-Por alteração da variação"},
    {18, u"18-Por alteração de carteira"},
};

std::span<const CodigoTexto> MotivosFamilia(bool c240, TZuvoTipoOcorrencia tipo) {
  if (c240) {
    switch (tipo) {
      case toRetornoBaixaAutomatica:
      case toRetornoLiquidado:
      case toRetornoLiquidadoSemRegistro: return kCanalLiquidacao240;
      case toRetornoDebitoTarifas: return kTarifas240;
      case toRetornoRegistroRecusado: return kRecusa240;
      default: return {};
    }
  }
  switch (tipo) {
    case toRetornoComandoRecusado: return kRecusa400;
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro: return kLiquidacao400;
    case toRetornoTipoCobrancaAlterado:
    case toRetornoTituloPagoEmCheque: return kTipoCobranca400;
    default: return {};
  }
}

// --- Small rules ---------------------------------------------------------------------------------

// A number typed by the host read the run-time library's way: a text without one stops the work
// with its message.
int64_t InteiroEstrito(const std::u16string& texto) {
  int64_t n;
  if (!TryStrToInt64(texto, n)) throw Exception(Format(u"'%s' is not a valid integer value", {texto}));
  return n;
}

// The last `tam` characters of an agency or account. Leading zeros may go; a significant digit may
// not, since a cut account would name another beneficiary.
std::u16string Ultimos(const std::u16string& texto, int tam, const char16_t* nome) {
  const std::u16string t = Trim(texto);
  if (static_cast<int>(t.size()) <= tam) return t;
  const std::u16string resto = t.substr(0, t.size() - static_cast<size_t>(tam));
  if (resto.find_first_not_of(u'0') != std::u16string::npos)
    throw Exception(ZuvoStr(Format(u"CrediSIS: %s %s não cabe nas %d posições do arquivo",
                                    {std::u16string(nome), t, tam})));
  return t.substr(t.size() - static_cast<size_t>(tam));
}

// The payer's postal code: eight digits at most, refused rather than cut.
std::u16string CepDigitos(const std::u16string& cep) {
  const std::u16string d = OnlyNumber(cep);
  if (d.size() > 8) throw Exception(ZuvoStr(Format(u"CrediSIS: CEP do sacado inválido: %s", {cep})));
  return d;
}

// C004 and RM.D.8, whole. "Baixa manual" writes the title off (and, by the manual, may carry the
// amount received); "Cancelamento" cancels it. "Alteração de dados" changes the due date, the
// value, the interest, the fine and the discounts the record carries (and in CNAB 400 the limit
// date of payment): each kind of those changes is written with it. A code read back gives its
// first kind, the one earlier versions wrote it as.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaAlterarDadosEmissaoBloqueto, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaAlterarVencimento, u"31"},
    {toRemessaAlterarValorTitulo, u"31"},
    {toRemessaAlterarJurosMora, u"31"},
    {toRemessaAlterarMulta, u"31"},
    {toRemessaAlterarDesconto, u"31"},
    {toRemessaBaixar, u"50"},
    {toRemessaBaixaporPagtoDiretoCedente, u"50"},
    {toRemessaCancelarInstrucao, u"51"},
};

constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaBaixaporPagtoDiretoCedente, u"02"},
    {toRemessaCancelarInstrucao, u"03"},
    {toRemessaAlterarDadosEmissaoBloqueto, u"04"},
    {toRemessaAlterarOutrosDados, u"04"},
    {toRemessaAlterarVencimento, u"04"},
    {toRemessaAlterarValorTitulo, u"04"},
    {toRemessaAlterarJurosMora, u"04"},
    {toRemessaAlterarMulta, u"04"},
    {toRemessaAlterarDesconto, u"04"},
    {toRemessaAlterarPrazoLimiteRecebimento, u"04"},
};

// C044 whole: eight codes, 06 the only settlement. 09 and 66 are a write-off and a cancellation,
// whoever ordered them (C047-C); 64 and 67 answer a change of data (31).
constexpr CodigoTipo kOperacao240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixaAutomatica},
    {64, toRetornoDadosAlterados},
    {65, toRetornoBaixaTransferenciaParaDesconto},
    {66, toRetornoBaixado},
    {67, toRetornoAlteracaoOutrosDadosRejeitada},
};

constexpr CodigoTexto kTextoOperacao240[] = {
    {2, u"02 – Entrada confirmada"},
    {3, u"03 – Entrada Rejeitada"},
    {6, u"06 – Liquidação"},
    {9, u"09 – Baixa"},
    {64, u"64 – Confirmação da Alteração"},
    {65, u"65 – Boleto Descontado na Cooperativa"},
    {66, u"66 – Cancelamento"},
    {67, u"67 – Alteração Rejeitada"},
};

constexpr TabelasOcorrencia kOperacoes{kOperacao240, kOperacao400, {}, kTextoOperacao240, kTextoOperacao400, {}};

// C047 B and C: the tariff and the way of a CNAB 240 entry (02), settlement (06), write-off (09) and
// cancellation (66). The rejections of 03 and 67 "poderão ser consultadas no próprio sistema do
// Banco": the manual lists none.
constexpr MotivoTipo kMotivosOperacao240[] = {
    {toRetornoRegistroConfirmado, 21, u"21-Tarifa de Emissão de Boletos"},
    {toRetornoLiquidado, 3, u"03-Liquidação no Guichê de Caixa"},
    {toRetornoLiquidado, 6, u"06-Liquidação Por Meio Eletrônico (DDA)"},
    {toRetornoLiquidado, 8, u"08-Liquidação Em Cartório"},
    {toRetornoLiquidado, 22, u"22-Tarifa Liquidação Interna"},
    {toRetornoLiquidado, 23, u"23-Tarifa Liquidação Externa"},
    {toRetornoLiquidado, 31, u"31-Liquidação em banco correspondente"},
    {toRetornoLiquidado, 32, u"32-Liquidação Terminal de Autoatendimento"},
    {toRetornoLiquidado, 33, u"33-Liquidação na Internet (Home banking)"},
    {toRetornoLiquidado, 37, u"37-Liquidado por meio de Central de Atendimento (Telefone)"},
    {toRetornoBaixaAutomatica, 9, u"09-Comandada Banco"},
    {toRetornoBaixaAutomatica, 10, u"10-Comandada Cliente por Arquivo"},
    {toRetornoBaixaAutomatica, 11, u"11-Comandada Cliente pelo Site"},
    {toRetornoBaixaAutomatica, 12, u"12-Decurso Prazo – Cliente"},
    {toRetornoBaixaAutomatica, 13, u"13-Decurso Prazo – Banco"},
    {toRetornoBaixaAutomatica, 14, u"14-Por Envio ao Cartório"},
    {toRetornoBaixaAutomatica, 24, u"24-Tarifa Baixa Manual"},
    {toRetornoBaixado, 9, u"09-Comandada Banco"},
    {toRetornoBaixado, 10, u"10-Comandada Cliente por Arquivo"},
    {toRetornoBaixado, 11, u"11-Comandada Cliente pelo Site"},
    {toRetornoBaixado, 12, u"12-Por Decurso Prazo – Cliente"},
    {toRetornoBaixado, 13, u"13-Por Decurso Prazo - Banco"},
    {toRetornoBaixado, 25, u"25-Tarifa Cancelamento"},
};

// The kinds whose reasons C047 lists.
bool MotivosDoManual240(TZuvoTipoOcorrencia tipo) {
  return tipo == toRetornoRegistroConfirmado || tipo == toRetornoLiquidado || tipo == toRetornoBaixaAutomatica ||
         tipo == toRetornoBaixado;
}

std::u16string CodigoEmissao240(TZuvoResponEmissao respon) {
  using enum TZuvoResponEmissao;
  switch (respon) {
    case tbCliEmite: return u"22";
    case tbBancoEmite: return u"11";
    case tbBancoReemite: return u"41";
    case tbBancoNaoReemite: return u"52";
    default:
      // Another issuer's code would have the bank issue (or not) boletos the beneficiary did
      // not ask for.
      throw Exception(ZuvoStr(u"CrediSIS: a emissão pré-emitida pelo banco não tem código na remessa CNAB 240"));
  }
}

// The bank's kinds in both families, as its manuals list them: DMI 03, DSI 05, NP 12, RC 17, ME 21,
// NF 23 (the CNAB 240 list of the layout gave "NE" for ME). DM and DS, which the CNAB 400 rule has
// always written as 03 and 05, stay the bank's duplicatas in both.
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DMI", u"03"}, {u"DM", u"03"}, {u"DSI", u"05"}, {u"DS", u"05"},
    {u"NP", u"12"},  {u"RC", u"17"}, {u"ME", u"21"},  {u"NF", u"23"},
};

std::u16string PessoaSacado400(TZuvoPessoa p) {
  if (p == TZuvoPessoa::pFisica) return u"01";
  if (p == TZuvoPessoa::pJuridica) return u"02";
  return u"00";
}

bool ConvenioLongo(const TZuvoCedente& c) { return Trim(c.Convenio()).size() > 6; }

}  // namespace

// --- Tables shared with Banco da Amazônia ----------------------------------------------------------

namespace credisis {

std::u16string CodigoOcorrencia(bool c240, TZuvoTipoOcorrencia tipo) { return kCodigos.Codigo(c240, tipo); }

std::u16string DescricaoOcorrencia(bool c240, int codigo) { return kTextos.Descricao(c240, codigo); }

std::u16string DescricaoMotivo(bool c240, TZuvoTipoOcorrencia tipo, int codigo) {
  std::u16string texto;
  if (const char16_t* t = Texto(MotivosFamilia(c240, tipo), codigo)) texto = t;
  // The write-off and entry reasons are the same in both families and win over the lists above.
  switch (tipo) {
    case toRetornoBaixaAutomatica:
    case toRetornoBaixaSolicitada:
    case toRetornoDebitoEmConta:
      if (codigo == 15) return c240 ? u"15-Título Excluído" : u"15-Protestado";
      if (const char16_t* t = Texto(kBaixa, codigo)) return t;
      break;
    case toRetornoRegistroConfirmado:
      if (const char16_t* t = Texto(kEntrada, codigo)) return t;
      break;
    default: break;
  }
  return texto;
}

std::u16string TextoMotivo(ListaMotivos lista, bool c240, int codigo) {
  std::span<const CodigoTexto> tabela;
  switch (lista) {
    case ListaMotivos::Baixa:
      if (codigo == 15) return c240 ? u"15-Título Excluído" : u"15-Protestado";
      tabela = kBaixa;
      break;
    case ListaMotivos::Entrada: tabela = kEntrada; break;
    case ListaMotivos::Tarifas: tabela = kTarifas240; break;
    case ListaMotivos::Recusa400: tabela = kRecusa400; break;
    case ListaMotivos::Liquidacao400: tabela = kLiquidacao400; break;
    case ListaMotivos::TipoCobranca400: tabela = kTipoCobranca400; break;
  }
  const char16_t* t = Texto(tabela, codigo);
  return t ? t : u"";
}

const LeiauteRetorno400& LeiauteConvenio6() {
  static const LeiauteRetorno400 l{
      .tamanhoLeitura = 6,
      // The bank's header carries no agency digit: 27-30 are the agency, 31 a blank.
      .colunaDigitoAgencia = 31,
      .codigoNoDetalhe = true,
      .colunaCodigo = 65,
      .tamanhoCodigo = 6,
      .numeroArquivoNoDetalhe = true,
      .colunaNumeroArquivo = 85,
      .tamanhoNumeroArquivo = 10,
      .aceitaDetalhe7 = false,
      .colunaSeuNumero = 31,
      .tamanhoSeuNumero = 20,
      .colunaNumeroDocumento = 85,
      .colunaOcorrencia = 77,
      .liquidacaoComoLida = false,
      // The reason's columns in this shape are not known: the columns once read for it are the
      // occurrence date's, whose month would be reported as a reason.
      .colunaMotivo = 0,
      .colunaDataOcorrencia = 79,
      // The bank's detail carries no IOF; 166-175 are its tariff, the title's collection expenses.
      .colunaValorIOF = 0,
      .tamanhoValorIOF = 0,
      .colunaNossoNumero = 71,
      .tamanhoNossoNumero = 6,
      .colunaNomeSacado = 354,
      .colunaDocumentoSacado = 340,
      .colunaPessoaSacado = 338,
      // The bank's other expenses share the other credits' columns in this shape.
      .colunaOutrasDespesas = 280,
      .leDataBaixa = true,
      .colunaDespesaCobranca = 166,
      .tamanhoDespesaCobranca = 10,
  };
  return l;
}

const LeiauteRetorno400& LeiauteConvenio7() {
  static const LeiauteRetorno400 l{
      .tamanhoLeitura = 20,
      .colunaDigitoAgencia = 31,
      .codigoNoDetalhe = false,
      .colunaCodigo = 150,
      .tamanhoCodigo = 7,
      .numeroArquivoNoDetalhe = false,
      .colunaNumeroArquivo = 101,
      .tamanhoNumeroArquivo = 7,
      .aceitaDetalhe7 = true,
      .colunaSeuNumero = 31,
      .tamanhoSeuNumero = 25,
      .colunaNumeroDocumento = 117,
      .colunaOcorrencia = 109,
      .liquidacaoComoLida = true,
      .colunaMotivo = 87,
      .colunaDataOcorrencia = 111,
      .colunaValorIOF = 215,
      .tamanhoValorIOF = 13,
      .colunaNossoNumero = 71,
      .tamanhoNossoNumero = 10,
      .colunaNomeSacado = 0,
      .colunaDocumentoSacado = 0,
      .colunaPessoaSacado = 0,
      .colunaOutrasDespesas = 189,
      .leDataBaixa = false,
  };
  return l;
}

// A nosso-número field wider than the title's wallet allows, zero-filled by the bank: the zeros in
// front of the number's own digits are not part of it. Significant digits beyond the size stay, to
// be refused.
static std::u16string SemZerosExcedentes(TZuvoBancoClass& banco, const TZuvoTitulo& titulo,
                                         const std::u16string& campo) {
  ConfereNossoNumeroRetorno(campo);
  std::u16string digitos = OnlyNumber(campo);
  const int tamanho = banco.CalcularTamMaximoNossoNumero(titulo.Carteira(), digitos, banco.Cedente().Convenio());
  while (static_cast<int>(digitos.size()) > tamanho && digitos.front() == u'0') digitos.erase(0, 1);
  return digitos;
}

void LerRetorno400Convenio(TZuvoBancoClass& banco, const TLinhasRetorno& ARetorno, const LeiauteRetorno400& l) {
  TZuvoBoleto& boleto = banco.ZuvoBoleto();
  TZuvoCedente& c = banco.Cedente();
  // A reading that stops half-way must not leave the wider size behind: titles numbered
  // afterwards would be cut into the bank's nosso número.
  struct Tamanho {
    TZuvoBancoClass& banco;
    int original;
    ~Tamanho() { banco.SetTamanhoMaximoNossoNum(original); }
  } tamanho{banco, banco.TamanhoMaximoNossoNum()};
  banco.SetTamanhoMaximoNossoNum(l.tamanhoLeitura);

  const std::u16string vazia;
  const std::u16string& header = ARetorno.Count() > 0 ? ARetorno[0] : vazia;
  const std::u16string& primeiro = ARetorno.Count() > 1 ? ARetorno[1] : vazia;
  if (LerInteiro(header, 77, 79, -1) != banco.Numero())
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + banco.Nome()));

  const std::u16string nome = Trim(LerCampo(header, 47, 76));
  const std::u16string agencia = Trim(LerCampo(header, 27, 30));
  const std::u16string agenciaDigito = LerCampoTamanho(header, l.colunaDigitoAgencia, 1);
  const std::u16string conta = Trim(LerCampo(header, 32, 39));
  const std::u16string contaDigito = LerCampo(header, 40, 40);
  const std::u16string codigo = LerCampoTamanho(l.codigoNoDetalhe ? primeiro : header, l.colunaCodigo, l.tamanhoCodigo);
  const std::u16string& linhaNumero = l.numeroArquivoNoDetalhe ? primeiro : header;
  boleto.SetNumeroArquivo(static_cast<int>(
      LerInteiro(linhaNumero, l.colunaNumeroArquivo, l.colunaNumeroArquivo + l.tamanhoNumeroArquivo - 1, 0)));
  boleto.SetDataArquivo(LerData(header, 95, 100, u"ddmmyy", 0));

  banco.ValidarDadosRetorno(agencia, conta);
  if (boleto.LeCedenteRetorno()) {
    c.SetNomeCedente(nome);
    c.SetAgencia(agencia);
    c.SetAgenciaDigito(agenciaDigito);
    c.SetConta(conta);
    c.SetContaDigito(contaDigito);
    c.SetCodigoCedente(codigo);
    c.SetConvenio(codigo);
  }

  boleto.ListadeBoletos().Clear();
  // Every line after the header: a file without its trailer is read up to its last detail.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    const std::u16string tipoRegistro = LerCampo(linha, 1, 1);
    if (tipoRegistro != u"1" && !(l.aceitaDetalhe7 && tipoRegistro == u"7")) continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampoTamanho(linha, l.colunaSeuNumero, l.tamanhoSeuNumero));
    t.SetNumeroDocumento(LerCampoTamanho(linha, l.colunaNumeroDocumento, 10));
    const std::u16string codOcorrencia = LerCampoTamanho(linha, l.colunaOcorrencia, 2);
    const int ocorrencia = static_cast<int>(LerInteiro(codOcorrencia, 1, 2, 0));
    banco.DefineOcorrenciaRetorno(t, codOcorrencia);
    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    // The settlement's own code: the bank's table says which codes are settlements.
    if (t.OcorrenciaOriginal().Liquidacao()) {
      t.SetCodigoLiquidacao(l.liquidacaoComoLida ? codOcorrencia : IntToStr(ocorrencia));
      t.SetCodigoLiquidacaoDescricao(banco.TipoOcorrenciaToDescricao(tipo));
    }
    if (l.colunaMotivo > 0 && ocorrencia >= 2 && ocorrencia <= 10) {
      // A blank reason is no reason ("00"); one that is not a number is described as 0.
      std::u16string motivo = LerCampoTamanho(linha, l.colunaMotivo, 2);
      if (Trim(motivo).empty()) motivo = u"00";
      t.MotivoRejeicaoComando().Add(motivo);
      t.DescricaoMotivoRejeicaoComando().Add(
          banco.CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(StrToInt64Def(Trim(motivo), 0))));
    }
    const TDateTime dataOcorrencia = LerData(linha, l.colunaDataOcorrencia, l.colunaDataOcorrencia + 5, u"ddmmyy");
    t.SetDataOcorrencia(dataOcorrencia);
    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    if (l.colunaValorIOF > 0)
      t.SetValorIOF(LerValor(linha, l.colunaValorIOF, l.colunaValorIOF + l.tamanhoValorIOF - 1));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    t.SetCarteira(Trim(LerCampo(linha, 107, 108)));
    t.SetNossoNumero(SemZerosExcedentes(banco, t, LerCampoTamanho(linha, l.colunaNossoNumero, l.tamanhoNossoNumero)));
    if (l.colunaNomeSacado > 0) t.Sacado().SetNomeSacado(LerCampoTamanho(linha, l.colunaNomeSacado, 40));
    if (l.colunaDocumentoSacado > 0) t.Sacado().SetCNPJCPF(LerCampoTamanho(linha, l.colunaDocumentoSacado, 14));
    if (l.colunaPessoaSacado > 0)
      t.Sacado().SetPessoa(LerCampoTamanho(linha, l.colunaPessoaSacado, 2) == u"01" ? TZuvoPessoa::pFisica
                                                                                    : TZuvoPessoa::pJuridica);
    t.SetValorDespesaCobranca(
        LerValor(linha, l.colunaDespesaCobranca, l.colunaDespesaCobranca + l.tamanhoDespesaCobranca - 1));
    t.SetValorOutrasDespesas(LerValor(linha, l.colunaOutrasDespesas, l.colunaOutrasDespesas + 12));
    if (l.leDataBaixa) t.SetDataBaixa(dataOcorrencia);
    if (LerInteiro(linha, 176, 181) != 0) t.SetDataCredito(LerData(linha, 176, 181, u"ddmmyy"));
  }
}

void LerRetorno240Convenio(TZuvoBancoClass& banco, const TLinhasRetorno& ARetorno, const LeiauteRetorno240& l) {
  TZuvoBoleto& boleto = banco.ZuvoBoleto();
  TZuvoCedente& c = banco.Cedente();
  // A reading that stops half-way must not leave the wider size behind.
  struct Tamanho {
    TZuvoBancoClass& banco;
    int original;
    ~Tamanho() { banco.SetTamanhoMaximoNossoNum(original); }
  } tamanho{banco, banco.TamanhoMaximoNossoNum()};
  if (l.tamanhoLeitura > 0) banco.SetTamanhoMaximoNossoNum(l.tamanhoLeitura);

  const std::u16string vazia;
  const std::u16string& header = ARetorno.Count() > 0 ? ARetorno[0] : vazia;
  if (LerInteiro(header, 1, 3, -1) != banco.Numero())
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não" + u"é um arquivo de retorno do " + banco.Nome()));

  boleto.SetDataArquivo(LerData(header, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(header, 158, 163, 0)));
  const std::u16string nome = Trim(LerCampo(header, 73, 102));
  const std::u16string documento = DocumentoLimpo(LerCampo(header, 19, 32));
  std::u16string convenio = LerCampoTamanho(header, 33, l.tamanhoConvenio);
  convenio = Trim(convenio.substr(std::min(convenio.find_first_not_of(u'0'), convenio.size())));
  const TZuvoPessoa inscricao = LerInteiro(header, 18, 18, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica;

  if (!boleto.LeCedenteRetorno() && !MesmoDocumento(documento, c.CNPJCPF()))
    throw Exception(ZuvoStr(u"CNPJ\\CPF do arquivo inválido"));
  if (boleto.LeCedenteRetorno()) {
    // The kind first: it decides whether the document is checked as a CPF or a CNPJ.
    c.SetTipoInscricao(inscricao);
    c.SetNomeCedente(nome);
    banco.DefineCNPJCPFCedenteRetorno(c, documento);
    c.SetConvenio(convenio);
    c.SetAgencia(Trim(LerCampo(header, 53, 57)));
    c.SetAgenciaDigito(Trim(LerCampo(header, 58, 58)));
    c.SetConta(Trim(LerCampo(header, 59, 70)));
    c.SetContaDigito(Trim(LerCampo(header, 71, 71)));
  }

  boleto.ListadeBoletos().Clear();
  TZuvoTitulo* titulo = nullptr;
  // Every line after the header: a file without its trailers is read up to its last detail.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      t.SetSeuNumero(LerCampo(linha, 106, 130));
      t.SetNumeroDocumento(LerCampo(linha, 59, 73));
      if (!l.carteiraENossoNumero) t.SetCarteira(LerCampo(linha, 58, 58));
      if (const TDateTime vencimento = LerData(linha, 74, 81, u"ddmmyyyy"); vencimento != 0)
        t.SetVencimento(vencimento);
      t.SetValorDocumento(LerValor(linha, 82, 96));
      if (l.carteiraENossoNumero)
        l.carteiraENossoNumero(t, c, linha);
      else
        t.SetNossoNumero(l.nossoNumero(c, linha));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      banco.DefineOcorrenciaRetorno(t, LerCampo(linha, 16, 17));
      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      for (int col = 214; col <= 222; col += 2) {
        const std::u16string motivo = LerCampo(linha, col, col + 1);
        if (Trim(motivo).empty()) continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            banco.CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(StrToInt64Def(motivo, 0))));
      }
      if (l.numeroDocumentoDoNossoNumero && Trim(t.NumeroDocumento()).empty()) t.SetNumeroDocumento(t.NossoNumero());
    } else if (segmento == u"U" && titulo) {
      TZuvoTitulo& t = *titulo;
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorRecebido(LerValor(linha, 78, 92));
      if (const TDateTime data = LerData(linha, 138, 145, u"ddmmyyyy"); data != 0) t.SetDataOcorrencia(data);
      if (const TDateTime data = LerData(linha, 146, 153, u"ddmmyyyy"); data != 0) t.SetDataCredito(data);
    }
  }
}

}  // namespace credisis

// --- The layout ----------------------------------------------------------------------------------

// One table for both families, as the bank's manuals give it.
TZuvoEspeciesDoc TZuvoBancoCredisis::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

TZuvoInstrucoesRemessa TZuvoBancoCredisis::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

TZuvoBancoCredisis::TZuvoBancoCredisis(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 3;
  fpNome = u"CrediSIS";
  fpNumero = 97;
  fpTamanhoMaximoNossoNum = 6;
  fpTamanhoConta = 12;
  fpTamanhoAgencia = 4;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpCodigosMoraAceitos = u"123";
}

bool TZuvoBancoCredisis::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

// --- Nosso número and barcode --------------------------------------------------------------------

std::u16string TZuvoBancoCredisis::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  const int resto = fpModulo->ModuloFinal();
  if (resto == 0) return u"1";
  if (resto == 1) return u"0";
  return IntToStr(11 - resto);
}

std::u16string TZuvoBancoCredisis::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string numero = IntToStr(InteiroEstrito(OnlyNumber(ZuvoTitulo.NossoNumero())));
  // A title read from a long-agreement return may carry more digits than the bank's six; cut,
  // it would be another title.
  if (numero.size() > 6)
    throw Exception(ZuvoStr(Format(u"CrediSIS: o Nosso Número %s não cabe nas 6 posições do número do título",
                                   {numero})));
  return IntToStrZero(fpNumero, 3) + CalcularDigitoVerificador(ZuvoTitulo) + CedenteNossoNumero() +
         PadLeft(numero, 6, u'0');
}

std::u16string TZuvoBancoCredisis::CedenteNossoNumero() {
  const TZuvoCedente& c = Cedente();
  // The agency's first three digits (the fourth is not part of the bank's number) and its digit,
  // and the agreement's first six. A blank one, or one with a letter, would make the number of
  // another beneficiary's title.
  TRegistro agencia = TRegistro::Parte(5, u"nosso número");
  agencia.NObrigatorio(1, 4, c.Agencia(), u"Agência").NObrigatorio(5, 5, c.AgenciaDigito(), u"Dígito da agência");
  const std::u16string texto = std::move(agencia).Texto();
  return texto.substr(0, 3) + texto.substr(4) + CodigoPelaEsquerda(c.Convenio(), 6, u"Convênio", u"nosso número");
}

// The records carry the agency in wider fields, its digit as a code and the agreement whole.
void TZuvoBancoCredisis::EhObrigatorioDadosCodigoBarras() { CedenteNossoNumero(); }

std::u16string TZuvoBancoCredisis::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const std::u16string corpo = IntToStrZero(fpNumero, 3) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                               FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + u"00000" +
                               MontarCampoNossoNumero(ZuvoTitulo);
  return Copy(corpo, 1, 4) + CalcularDigitoCodigoBarras(corpo) + Copy(corpo, 5, 39);
}

// --- Printed fields ------------------------------------------------------------------------------

std::u16string TZuvoBancoCredisis::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" +
         ComDigito(NumeroImpresso(c.Conta(), u"Conta"), c.ContaDigito());
}

std::u16string TZuvoBancoCredisis::MontarCampoCarteira(TZuvoTitulo& ZuvoTitulo) {
  // A title without wallet (one read from a CNAB 400 return, which carries none) prints none.
  const std::u16string& modalidade = Cedente().Modalidade();
  if (modalidade.empty() || ZuvoTitulo.Carteira().empty()) return ZuvoTitulo.Carteira();
  return ZuvoTitulo.Carteira() + u"/" + modalidade;
}

// --- CNAB 240 remittance ---------------------------------------------------------------------------

std::u16string TZuvoBancoCredisis::GerarRegistroHeader240(int NumeroRemessa) {
  const TZuvoCedente& c = Cedente();
  const std::u16string inscricao = c.TipoInscricao() == TZuvoPessoa::pJuridica ? u"2" : u"1";
  const std::u16string contaDigito = c.ContaDigito().empty() ? u"0" : c.ContaDigito();
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(33, 52, c.Convenio(), u"Convênio")
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .Brancos(58, 58)
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .Codigo(71, 71, contaDigito, u"Dígito da conta")
      .Brancos(72, 72)
      .U(73, 102, TiraAcentos(Copy(c.NomeCedente(), 1, 30)))
      .A(103, 132, u"097CENTRALCREDI")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .L(164, 166, u"101")
      .Brancos(167, 222)
      .L(223, 225, u"CSP")
      .Brancos(226, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .L(14, 16, u"060")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(34, 53, c.Convenio(), u"Convênio")
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .Brancos(59, 59)
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .Codigo(72, 72, contaDigito, u"Dígito da conta")
      .Brancos(73, 73)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .Brancos(200, 240);

  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBancoCredisis::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c240);
  const std::u16string contaDigito = c.ContaDigito().empty() ? u"0" : c.ContaDigito();
  const std::u16string nossoNumero = MontarCampoNossoNumero(t);
  const std::u16string emissao = CodigoEmissao240(c.ResponEmissao());
  const int64_t sequencia = static_cast<int64_t>(ZuvoBoleto().ListadeBoletos().IndexOf(&t)) * 3;
  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240);

  const bool multa = t.PercentualMulta() > 0;
  // The segments have no field for an abatement, and keep blanks where FEBRABAN has the IOF, the
  // write-off (P 224-227) and the guarantor (the bank's optional segment Y is not written).
  if (t.ValorAbatimento() > Currency()) RecusaEncargoSemCampo(fpNome, u"o abatimento");
  RecusaSemCampos(t, fpNome, {.baixa = true, .avalista = true, .iof = true, .instrucao3 = true});
  // G075, C020, C023: amounts and rates with four decimals.
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, 4, fpNome);
  // C018: an amount a day ("1") or a monthly rate ("2"), another kind as the one it comes to
  // exactly; "Caso não informada será assumida a cobrança após a data do vencimento".
  const bool juros = t.ValorMoraJuros() > Currency();
  const JurosRegistro valorJuros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 4, fpNome);
  // C021: "Ao se optar por valor, os três descontos devem ser expressos em valores, da mesma forma se
  // optar por percentual": the second and third go in the first one's unit, converted exactly.
  using enum TZuvoTipoDesconto;
  const auto [desconto1, desconto2, desconto3] =
      DescontosNaUnidadeDoPrimeiro(t, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 4, fpNome);
  // C026: protest ("1" calendar, "2" business days) or negative listing ("4", "5"), in one field.
  const int diasNegativacao = DiasNegativacaoRemessa(t);
  int64_t diasProtesto = DiasProtestoRemessa(t);
  std::u16string codigoProtesto = u"3";
  if (diasProtesto > 0) {
    if (diasNegativacao > 0)
      throw EEncargoRecusado(Format(u"O %s não recebe a negativação junto do protesto: o segmento P (posições 221 a 223) "
                             u"leva um ou outro",
                             {fpNome}));
    codigoProtesto = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis ? u"2" : u"1";
  } else if (diasNegativacao > 0) {
    codigoProtesto = t.TipoDiasNegativacao() == TZuvoTipoDiasIntrucao::diUteis ? u"5" : u"4";
    diasProtesto = diasNegativacao;
  } else {
    RecusaSemCampos(t, fpNome, {.negativacao = true});
  }

  auto inicio = [&](TRegistro& r, int64_t n, const char16_t* segmento) -> TRegistro& {
    return r.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, sequencia + n, u"Sequência do lote")
        .L(14, 14, segmento)
        .Brancos(15, 15)
        .L(16, 17, movimento);
  };

  TRegistro p(240);
  inicio(p, 1, u"P")
      .NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .Brancos(23, 23)
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .Codigo(36, 36, contaDigito, u"Dígito da conta")
      .Brancos(37, 37)
      .A(38, 57, nossoNumero)
      .L(58, 58, u"1")
      .L(59, 59, u"1")
      .Brancos(60, 60)
      .L(61, 62, emissao)
      .Codigo(63, 77, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .NAgenciaConta(101, 105, c.Agencia(), u"Agência")
      .Brancos(106, 106)
      .A(107, 108, especie)
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"A" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, !juros ? u"3" : valorJuros.unidade == UnidadeJuros::TaxaMensal ? u"2" : u"1")
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, valorJuros.digitos, u"Juros de mora")
      // A discount without its date runs to the due date: the bank's codes are 0, 1 and 2.
      .L(142, 142, CodigoDescontoFebraban(desconto1))
      .Data(143, 150, desconto1.data, u"ddmmyyyy")
      .N(151, 165, desconto1.digitos, u"Desconto")
      .Brancos(166, 195)
      .A(196, 220, t.SeuNumero())
      .L(221, 221, codigoProtesto)
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .Brancos(224, 227)
      .L(228, 229, u"09")
      .Brancos(230, 240);

  TRegistro q(240);
  inicio(q, 2, u"Q")
      .L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do sacado")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .Brancos(154, 209)
      .L(210, 212, u"097")
      // C032, 9(20): "Vide Apêndice A", the twenty digits of the bank's nosso número.
      .N(213, 232, nossoNumero, u"Nosso número")
      .Brancos(233, 240);

  TRegistro r(240);
  // Each further discount with the code of its kind, even given without one (an amount up to its
  // date). The dates and amounts are numeric (D(8), V(15)): zeros where there is none.
  inicio(r, 3, u"R")
      .L(18, 18, CodigoDescontoFebraban(desconto2))
      .Data(19, 26, desconto2.data, u"ddmmyyyy")
      .N(27, 41, desconto2.digitos, u"Segundo desconto")
      .L(42, 42, CodigoDescontoFebraban(desconto3))
      .Data(43, 50, desconto3.data, u"ddmmyyyy")
      .N(51, 65, desconto3.digitos, u"Terceiro desconto")
      // The fine's code says whether its field holds an amount or a percentage; G074 "a partir da
      // qual": the due date there would fine a payment made on time.
      .L(66, 66, CodigoMultaFebraban(t))
      .Data(67, 74, multa ? PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()) : TDateTime(0),
            u"ddmmyyyy")
      .N(75, 89, valorMulta, u"Multa");
  // The instructions are the title's two texts for the bank: one longer than its field is
  // refused, never cut into another instruction.
  r.Brancos(90, 99)
      .Codigo(100, 139, TrimRight(t.Instrucao1()), u"Instrução 1")
      .Codigo(140, 179, TrimRight(t.Instrucao2()), u"Instrução 2")
      .Brancos(180, 240);

  return p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto();
}

std::u16string TZuvoBancoCredisis::GerarRegistroTrailler240(TStringList& ARemessa) {
  const int64_t titulos = ARemessa.Count() - 1;
  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, titulos * 3 + 2, u"Registros do lote")
      .N(24, 29, fpQtdRegsCobranca, u"Títulos do lote")
      .Valor(30, 46, fpVlrRegsCobranca, u"Valor dos títulos do lote")
      .Brancos(47, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, titulos * 3 + 4, u"Registros do arquivo")
      .Brancos(30, 240);
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- CNAB 400 remittance ---------------------------------------------------------------------------

namespace {

// The street in [ini, fim] and the house number in the six numeric places after it (RM.D.25,
// RM.DO.6, 9(06)): a number of digits goes there; one with anything else ("20A", "S/N") stays
// whole beside the street, which is shortened for it, and the number's field says none. Its digits
// alone would send the bank another address. `direita`: the street right-aligned, as the optional
// record writes its texts.
void EnderecoComNumero(TRegistro& r, int ini, int fim, std::u16string_view logradouro, std::u16string_view numero,
                       bool direita) {
  const std::u16string_view n = TrimView(numero);
  const bool digitos = std::all_of(n.begin(), n.end(), [](char16_t c) { return CharIsNum(c); });
  const std::u16string rua =
      digitos ? Trim(std::u16string(logradouro))
              : TZuvoBancoClass::LogradouroComNumero(TrimView(logradouro), u" ", n, fim - ini + 1);
  if (direita)
    r.Direita(ini, fim, rua);
  else
    r.A(ini, fim, rua);
  r.NDigitos(fim + 1, fim + 6, digitos ? n : std::u16string_view(), u"Número do endereço do sacado");
}

}  // namespace

void TZuvoBancoCredisis::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  const bool longo = ConvenioLongo(c);
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      // RM.H.6 and RM.H.7 are numeric: zero-filled, never blank-padded.
      .NAgenciaConta(27, 30, Ultimos(c.Agencia(), 4, u"a agência"), u"Agência")
      .Codigo(31, 31, Trim(c.AgenciaDigito()), u"Dígito da agência")
      .NAgenciaConta(32, 39, Ultimos(c.Conta(), 8, u"a conta"), u"Conta")
      .Codigo(40, 40, Trim(c.ContaDigito()), u"Dígito da conta")
      .N(41, 46, longo ? std::u16string(u"000000") : Trim(c.Convenio()))
      .A(47, 76, c.NomeCedente())
      .A(77, 94, u"097CENTRALCREDI")
      .Data(95, 100, Now(), u"ddmmyy")
      .N(101, 107, NumeroRemessa, u"Número da remessa");
  // RM.H.13, the file's version, in either header.
  if (longo)
    r.Brancos(108, 129).NCodigo(130, 136, Trim(c.Convenio()), u"Convênio").Brancos(137, 391);
  else
    r.Brancos(108, 391);
  r.L(392, 394, u"001");
  r.L(395, 400, u"000001");
  ARemessa.Add(UpperCase(r.Texto()));
}

void TZuvoBancoCredisis::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  InteiroEstrito(Trim(t.Carteira()));
  // The records have no field for these: the bank would register the title without them. Interest
  // and fine run from the day after the due date (their grace days, RM.DO.16 and RM.DO.20, "00").
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  if (t.ValorAbatimento() > Currency()) RecusaEncargoSemCampo(fpNome, u"o abatimento");
  RecusaSemCampos(t, fpNome, {.baixa = true, .avalista = true, .iof = true, .seuNumero = true, .instrucao3 = true});
  // RM.DO.13, RM.DO.17, RM.DO.22: "04 casas decimais". Interest is "ao dia", an amount ("F") or a
  // percentage ("P"); a monthly one goes as the one a day it comes to exactly.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaDiaria}, 4, fpNome);
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, 4, fpNome);
  using enum TZuvoTipoDesconto;
  const DescontoRegistro descontos[] = {
      DescontoRemessa(t, 1, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 4, fpNome),
      DescontoRemessa(t, 2, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 4, fpNome),
      DescontoRemessa(t, 3, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 4, fpNome)};
  const std::u16string movimento = CodigoInstrucaoRemessa(t.OcorrenciaOriginal().Tipo(), TZuvoLayoutRemessa::c400);
  const std::u16string nossoNumero = MontarCampoNossoNumero(t);
  const std::u16string pessoaSacado = PessoaSacado400(s.Pessoa());
  const std::u16string cep = CepDigitos(s.CEP());

  // RM.D.14, RM.D.15, RM.D.36: the kind of days ("1" business, "2" calendar) and the days after the
  // due date, sent to the notary ("01") or to Serasa ("02"), or neither ("03").
  const int64_t protesto = DiasProtestoRemessa(t);
  const int negativacao = DiasNegativacaoRemessa(t);
  if (protesto > 0 && negativacao > 0)
    throw EEncargoRecusado(Format(u"O %s não recebe a negativação junto do protesto: o registro (posições 97 a 101) "
                           u"leva um ou outro",
                           {fpNome}));
  std::u16string envio = u"03", tipoDias = u" ", dias = u"  ";
  if (protesto > 0 || negativacao > 0) {
    const int64_t n = protesto > 0 ? protesto : negativacao;
    const TZuvoTipoDiasIntrucao tipo = protesto > 0 ? t.TipoDiasProtesto() : t.TipoDiasNegativacao();
    if (n > 99)
      throw Exception(Format(u"%s: %d dias de %s não cabem nas posições 98 a 99 do registro",
                             {fpNome, static_cast<int>(n), protesto > 0 ? u"protesto" : u"negativação"}));
    envio = protesto > 0 ? u"01" : u"02";
    tipoDias = tipo == TZuvoTipoDiasIntrucao::diUteis ? u"1" : u"2";
    dias = IntToStrZero(static_cast<int>(n), 2);
  }

  TRegistro r(400);
  r.L(1, 1, ConvenioLongo(c) ? u"7" : u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      // The bank's manual gives 18-21 to the agency, whole: its first three digits and the agency
      // digit would name agency 0124 for 0123-4.
      .NAgenciaConta(18, 21, c.Agencia(), u"Agência")
      .NAgenciaConta(22, 29, Ultimos(c.Conta(), 8, u"a conta"), u"Conta")
      .Codigo(30, 30, Trim(c.ContaDigito()), u"Dígito da conta")
      .Brancos(31, 56)
      .Direita(57, 76, nossoNumero)
      .L(77, 78, movimento)
      .Data(79, 84, t.DataDocumento(), u"ddmmyy")
      .Brancos(85, 90)
      .L(91, 92, u"01")
      .L(93, 93, u"3")
      .L(94, 94, u"3")
      .N(95, 96, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(97, 97, tipoDias)
      .L(98, 99, dias)
      .L(100, 101, envio)
      .Brancos(102, 110)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Data(140, 145, t.Vencimento(), u"ddmmyy")
      .Brancos(146, 150)
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .Brancos(157, 157)
      .L(158, 159, pessoaSacado)
      .Documento(160, 173, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(174, 210, s.NomeSacado())
      .Brancos(211, 213)
      .A(214, 238, s.NomeSacado());
  EnderecoComNumero(r, 239, 273, s.Logradouro(), s.Numero(), false);
  r.A(280, 304, Trim(s.Bairro()))
      .A(305, 329, Trim(s.Cidade()))
      .A(330, 331, s.UF())
      .NDigitos(332, 339, cep, u"CEP do sacado")
      .A(340, 350, s.Fone())
      .A(351, 393, s.Email())
      .Brancos(394, 394)
      .N(395, 400, aRemessa.Count() + 1);

  TRegistro r2(400);
  r2.L(1, 1, u"2")
      .L(2, 3, pessoaSacado)
      .Documento(4, 17, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .Direita(18, 57, s.NomeSacado());
  EnderecoComNumero(r2, 58, 92, s.Logradouro(), s.Numero(), true);
  r2.Direita(99, 123, s.Complemento())
      // The bank's layout fills these texts with zeros on the left. They are free texts, cut to the
      // field as every zero-fill keeps its leftmost characters, not codes to refuse.
      .N(124, 148, std::u16string_view(s.Bairro()).substr(0, 25))
      .N(149, 173, std::u16string_view(s.Cidade()).substr(0, 25))
      .N(174, 175, s.UF())
      .N(176, 183, cep)
      .Brancos(184, 184)
      // RM.DO.12: the beneficiary's text printed on the boleto, the message's first line.
      .A(185, 283, t.Mensagem().Count() > 0 ? t.Mensagem()[0] : std::u16string())
      .Brancos(284, 284)
      .N(285, 299, juros.digitos, u"Juros de mora")
      .L(300, 300, !(t.ValorMoraJuros() > Currency()) ? u"I" : juros.unidade == UnidadeJuros::TaxaDiaria ? u"P" : u"F")
      .L(301, 303, u"200")
      .N(304, 318, valorMulta, u"Multa")
      .L(319, 319, !(t.PercentualMulta() > 0) ? u"I" : t.MultaValorFixo() ? u"F" : u"P")
      .L(320, 322, u"200");
  // Each discount: its date (the due date when it has none), its amount or rate ("F" or "P").
  for (int i = 0; i < 3; ++i) {
    const DescontoRegistro& d = descontos[i];
    const int ini = 323 + 20 * i;
    // Without one, the numeric date and amount (D(06), VD(13)) are zeros, and the kind "I",
    // "Isento".
    if (d.tipo == tdNaoConcederDesconto)
      r2.Zeros(ini, ini + 18).L(ini + 19, ini + 19, u"I");
    else
      r2.Data(ini, ini + 5, d.data, u"ddmmyy")
          .N(ini + 6, ini + 18, d.digitos, u"Desconto")
          .L(ini + 19, ini + 19, d.tipo == tdPercentualAteDataInformada ? u"P" : u"F");
  }
  r2.Brancos(383, 394).N(395, 400, aRemessa.Count() + 2);

  aRemessa.Add(UpperCase(r.Texto()));
  aRemessa.Add(UpperCase(r2.Texto()));
}

void TZuvoBancoCredisis::GerarRegistroTrailler400(TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1);
  ARemessa.Add(UpperCase(r.Texto()));
}

// --- Return reading --------------------------------------------------------------------------------

void TZuvoBancoCredisis::LerRetorno240(const TLinhasRetorno& ARetorno) {
  static const credisis::LeiauteRetorno240 leiaute{
      .tamanhoConvenio = 9,
      .tamanhoLeitura = 0,
      .nossoNumero = [](const TZuvoCedente&, std::u16string_view linha) { return LerCampo(linha, 52, 57); },
      .numeroDocumentoDoNossoNumero = true,
  };
  credisis::LerRetorno240Convenio(*this, ARetorno, leiaute);
}

void TZuvoBancoCredisis::LerRetorno400(const TLinhasRetorno& ARetorno) {
  if (ConvenioLongo(Cedente()))
    LerRetorno400Pos7(ARetorno);
  else
    LerRetorno400Pos6(ARetorno);
}

void TZuvoBancoCredisis::LerRetorno400Pos6(const TLinhasRetorno& ARetorno) {
  credisis::LerRetorno400Convenio(*this, ARetorno, credisis::LeiauteConvenio6());
}

void TZuvoBancoCredisis::LerRetorno400Pos7(const TLinhasRetorno& ARetorno) {
  credisis::LerRetorno400Convenio(*this, ARetorno, credisis::LeiauteConvenio7());
}

// --- Code tables -------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoCredisis::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOperacoes.Tipo(Layout240(), CodOcorrencia);
}

// A kind the family's operation table does not have has no code there.
std::u16string TZuvoBancoCredisis::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado =
      PorTipo(Layout240() ? std::span<const CodigoTipo>(kOperacao240) : kOperacao400, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoBancoCredisis::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const std::u16string codigo = TipoOcorrenciaToCod(TipoOcorrencia);
  if (codigo.empty()) return {};
  return DescricaoDoCodigo(static_cast<int>(StrToInt64Def(codigo, 0)));
}

std::u16string TZuvoBancoCredisis::DescricaoDoCodigo(int codigo) { return kOperacoes.Descricao(Layout240(), codigo); }

std::u16string TZuvoBancoCredisis::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  if (Layout240() && MotivosDoManual240(TipoOcorrencia)) {
    const char16_t* texto = Texto(std::span<const MotivoTipo>(kMotivosOperacao240), TipoOcorrencia, CodMotivo);
    return texto ? std::u16string(texto) : std::u16string();
  }
  return credisis::DescricaoMotivo(Layout240(), TipoOcorrencia, CodMotivo);
}

}  // namespace tavro
