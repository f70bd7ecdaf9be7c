/*
 * Writes CNAB 400 and CNAB 240 remittances for Banco Safra, builds its barcode free field and
 * reads its returns. The helpers in namespace safra turn a title's values into checked fields and
 * hold what the Safra-Bradesco layout shares; the class methods place those fields in fixed
 * columns. A remittance runs header, then titles, then trailer: the header stores the remittance
 * number and zeroes the counters, each title adds to them, and the trailer writes them out. A
 * return is read the other way: the header is checked against the bank's number, the beneficiary
 * is compared or replaced, and the title list is rebuilt from the detail lines. The constant
 * tables translate occurrence, instruction, document kind and rejection codes for both directions.
 */
#include "banks/BancoSafra.h"

#include <algorithm>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ---------------------------------------------------------------------------

// The layout's table (the CNAB 400 manual of 2010, 6.2.1), which its CNAB 240 files read too: no
// CNAB 240 manual of the bank is kept.
constexpr CodigoTipo kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoEntradaBorderoManual},
    {18, toRetornoAlteracaoUsoCedente},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoTransferenciaCedente},
    {23, toRetornoEncaminhadoACartorio},
    {40, toRetornoBaixaPorProtesto},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {42, toRetornoRetiradoDeCartorio},
    {43, toRetornoDespesaCartorio},
    {44, toRetornoDebitoDiretoAutorizado},
    {45, toRetornoDebitoDiretoNaoAutorizado},
    {51, toRetornoRecebimentoInstrucaoAlterarValorTitulo},
    {52, toRetornoAlteracaoDataEmissao},
    {53, toRetornoAlteracaoEspecie},
    {54, toRetornoAlteracaoSeuNumero},
    {60, toRetornoEqualizacaoVendor},
    {77, toRetornoRecebimentoInstrucaoAlterarJuros},
};

// The answers to the negative listing the CNAB 400 manual of 2016 (6.2.2) adds; the 2016 manual
// no longer lists 07, 16 to 18, 60 and 77, which are kept: its detail still gives the credit date
// of a 07.
constexpr CodigoTipo kRetorno400[] = {
    {56, toRetornoConfirmacaoRecebPedidoNegativacao},
    {57, toRetornoConfirmacaoPedidoExclNegativacao},
    {58, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar},
};

// Holds a text for each code of kRetornoComum, so a code added there needs a row here too. The
// words already begin with the two-digit code, and nothing has to put it in front again.
constexpr CodigoTexto kDescricaoComum[] = {
    {2, u"02-ENTRADA CONFIRMADA"},
    {3, u"03-ENTRADA REJEITADA"},
    {4, u"04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, u"05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, u"06-LIQUIDAÇÃO NORMAL"},
    {7, u"07-LIQUIDAÇÃO PARCIAL"},
    {9, u"09-BAIXADO AUTOMATICAMENTE"},
    {10, u"10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, u"11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, u"12-ABATIMENTO CONCEDIDO"},
    {13, u"13-ABATIMENTO CANCELADO"},
    {14, u"14-VENCIMENTO ALTERADO"},
    {15, u"15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, u"16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, u"17-ENTRADA POR BORDERO MANUAL"},
    {18, u"18-ALTERACAO DE USO DO CEDENTE"},
    {19, u"19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, u"20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, u"21-TRANSFERÊNCIA DE CEDENTE"},
    {23, u"23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, u"40-BAIXA DE TÍTULO PROTESTADO"},
    {41, u"41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, u"42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, u"43-DESPESA DE CARTÓRIO"},
    {44, u"44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {45, u"45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {51, u"51-VALOR DO TÍTULO ALTERADO"},
    {52, u"52-ACERTO DE DATA DE EMISSAO"},
    {53, u"53-ACERTO DE COD ESPECIE DOCTO"},
    {54, u"54-ALTERACAO DE SEU NUMERO"},
    {60, u"60-EQUALIZACAO VENDOR"},
    {77, u"77-ALT. INSTR. COBR. - JUROS"},
};

// The 2016 manual's words where they are new: the beneficiary and the payer of today.
constexpr CodigoTexto kDescricao400[] = {
    {21, u"21-TRANSFERÊNCIA DE BENEFICIÁRIO"},
    {44, u"44-ACEITE DO TÍTULO DDA PELO PAGADOR"},
    {45, u"45-NÃO ACEITE DO TÍTULO DDA PELO PAGADOR"},
    {56, u"56-INSTRUÇÃO NEGATIVAÇÃO ACEITA"},
    {57, u"57-INSTRUÇÃO BAIXA DE NEGATIVAÇÃO ACEITA"},
    {58, u"58-INSTRUÇÃO NÃO NEGATIVAR ACEITA"},
};

// The two empty slots are the places for CNAB 240 tables of its own; that family reads the common
// tables alone. Code 21 shows the difference: it is in kDescricao400 as a transfer of BENEFICIÁRIO
// and in kDescricaoComum as a transfer of CEDENTE, so the layout decides which words come out.
constexpr TabelasOcorrencia kOcorrencias{{}, kRetorno400, kRetornoComum, {}, kDescricao400, kDescricaoComum};

// 6.1.3 "Código Indicador da Ocorrência" of the bank's CNAB 400 layout (2016), each under the kinds
// that name it: 08 Alteração de "Seu Número" and 11 Não Cobrar Juros de Mora also under the kinds
// earlier versions wrote, 31 Alteração do Valor do Título under the change of the nominal value
// too, 91 Baixa de Negativação under the withdrawal of the listing that keeps the title. 07
// (Alteração "Uso Exclusivo do Cliente") is the 2010 layout's, which the 2016 one no longer lists;
// 92 (Não Negativar Automaticamente) has no kind. The Safra-Bradesco files go to Safra too.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaNaoCobrarJurosMora, u"11"},
    {toRemessaDispensarJuros, u"11"},
    {toRemessaCobrarJurosMora, u"16"},
    {toRemessaAlterarValorTitulo, u"31"},
    {toRemessaAlteracaoValorNominal, u"31"},
    {toRemessaPedidoNegativacao, u"90"},
    {toRemessaExcluirNegativacaoManterEmCarteira, u"91"},
};

// No Safra CNAB 240 manual is kept: the movement codes of its Part.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaConcederDesconto, u"10"},
    {toRemessaCancelarDesconto, u"11"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaNaoProtestar, u"98"},
};

// --- Rejection reasons --------------------------------------------------------------------------

// The bank's reasons (the CNAB 400 manual of 2016, 6.2.1, in its words; the codes it no longer
// lists in those of 2010, 10.1) in the Safra layout's spelling and in the Safra-Bradesco one (title
// case, unaccented). Reasons without a row read as unknown reasons.
struct Motivo {
  // The number the return sends, and the key of the search. It is not the row's position: the
  // codes start at 1 and jump from 103 to 115.
  int codigo;
  // Both texts carry the three-digit code themselves, so they are shown as they stand. Only a code
  // without a row gets its digits put in front, by MotivoDesconhecido.
  const char16_t* safra;
  const char16_t* safraBradesco;
};

// The lookup compares codes one by one and stops at the first match, so the order of the rows
// doesn't matter, but a second row with the same code would never be reached. A new reason needs
// both spellings, since each layout reads its own column and takes a null text for an unknown
// reason.
constexpr Motivo kMotivos[] = {
    {1, u"001-MOEDA INVÁLIDA",
     u"001-Moeda Invalida"},
    {2, u"002-MOEDA INVÁLIDA PARA CARTEIRA",
     u"002-Moeda Invalida para Carteira"},
    {3, u"003-CARTEIRA três INVÁLIDA PARA TIPO DE MOEDA",
     u"003-Carteira Tres Invalida para Tipo de Moeda"},
    {4, u"004-TIPO DE IOF. INVÁLIDO PARA COBRANÇA DE SEGUROS",
     u"004-Tipo de IOF Invalido para Cobranca de Seguros"},
    {5, u"005-TIPO DE IOF. INVÁLIDO PARA VALOR DE IOF (SEGUROS)",
     u"005-Tipo de IOF Invalido para Valor de IOF (Seguros)"},
    {6, u"006-VALOR DE IOF INVÁLIDO (SEGUROS)",
     u"006-Valor de IOF Invalido (Seguros)"},
    {7, u"007-CEP NÃO CORRESPONDE UF",
     u"007-CEP Nao Corresponde UF"},
    {8, u"008-VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO",
     u"008-Valor Juros ao Dia Maior que 5% do Valor do Titulo"},
    {9, u"009-USO EXCLUSIVO NÃO NUMÉRICO PARA COBRANCA EXPRESS",
     u"009-Uso Exclusivo Nao Numerico para Cobranca Express"},
    {10, u"010-IMPOSSIBILIDADE DE REGISTRO - CONTATE O SEU GERENTE",
     u"010-Impossibilidade de Registro - Contate o Seu Gerente"},
    {11, u"011-NOSSO NÚMERO FORA DA FAIXA",
     u"011-Nosso Numero Fora da Faixa"},
    {12, u"012-CEP DE CIDADE INEXISTENTE",
     u"012-CEP de Cidade Inexistente"},
    {13, u"013 - CEP FORA DE FAIXA DA CIDADE",
     u"013-CEP Fora de Faixa da Cidade"},
    {14, u"014 - UF INVÁLIDO PARA CEP DA CIDADE",
     u"014-UF Invalido para CEP da Cidade"},
    {15, u"015 - CEP ZERADO",
     u"015-CEP Zerado"},
    {16, u"016 - CEP NÃO CONSTA NA TABELA SAFRA",
     u"016-CEP Nao Consta na Tabela Safra"},
    {17, u"017 - CEP NÃO CONSTA TABELA BANCO CORRESPONDENTE",
     u"017-CEP Nao Consta Tabela Banco Correspondente"},
    {18, u"018 - DADOS DO CHEQUE NÃO NUMÉRICO",
     u"018-Dados do Cheque Nao Numerico"},
    {19, u"019 - PROTESTO IMPRATICÁVEL",
     u"019-Protesto Impraticavel"},
    {20, u"020 - PRIMEIRA INSTRUÇÃO DE COBRANÇA INVALIDA",
     u"020-Primeira Instrucao de Cobranca Invalida"},
    {21, u"021 - SEGUNDA INSTRUÇÃO DE COBRANÇA INVÁLIDA",
     u"021-Segunda Instrucao de Cobranca Invalida"},
    {22, u"022 - SEGUNDA INSTR. (10) E TERCEIRA INSTR. INVALIDA",
     u"022-Segunda Instr. (10) e Terceira Instr. Invalida"},
    {23, u"023 - TERCEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA",
     u"023-Terceira Instrucao de Cobranca Invalida"},
    {24, u"024 - DIGITO VERIFICADOR C1 INVÁLIDO",
     u"024-Digito Verificador C1 Invalido"},
    {25, u"025 - DIGITO VERIFICADOR C2 INVÁLIDO",
     u"025-Digito Verificador C2 Invalido"},
    {26, u"026 - CÓDIGO DE OPERAÇÃO/OCORRÊNCIA INVÁLIDO",
     u"026-Codigo de Operacao/Ocorrencia Invalido"},
    {27, u"027 - OPERAÇÃO INVÁLIDA PARA O CLIENTE",
     u"027-Operacao Invalida para o Cliente"},
    {28, u"028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO",
     u"028-Nosso Numero Nao Numerico ou Zerado"},
    {29, u"029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO/INCONSISTENTE",
     u"029-Nosso Numero com Digito de Controle Errado/Inconsistente"},
    {30, u"030 - VALOR DO ABATIMENTO NÃO NUMÉRICO OU ZERADO",
     u"030-Valor do Abatimento Nao Numerico ou Zerado"},
    {31, u"031 - SEU NÚMERO EM BRANCO",
     u"031-Seu Numero em Branco"},
    {32, u"032 - CÓDIGO DA CARTEIRA INVÁLIDO",
     u"032-Codigo da Carteira Invalido"},
    {33, u"033 - DIGITO VERIFICADOR C3 INVÁLIDO",
     u"033-Digito Verificador C3 Invalido"},
    {34, u"034 - CÓDIGO DO TÍTULO INVÁLIDO",
     u"034-Codigo do Titulo Invalido"},
    {35, u"035 - DATA DE MOVIMENTO INVÁLIDA",
     u"035-Data de Movimento Invalida"},
    {36, u"036 - DATA DE EMISSÃO INVÁLIDA",
     u"036-Data de Emissao Invalida"},
    {37, u"037 - DATA DE VENCIMENTO INVÁLIDA",
     u"037-Data de Vencimento Invalida"},
    {38, u"038 - DEPOSITÁRIA INVÁLIDA",
     u"038-Depositaria Invalida"},
    {39, u"039 - DEPOSITÁRIA INVÁLIDA PARA O CLIENTE",
     u"039-Depositaria Invalida para o Cliente"},
    {40, u"040 - DEPOSITÁRIA NÃO CADASTRADA NO BANCO",
     u"040-Depositaria Nao Cadastrada no Banco"},
    {41, u"041 - CÓDIGO DE ACEITE INVÁLIDO",
     u"041-Codigo de Aceite Invalido"},
    {42, u"042 - ESPÉCIE DE TÍTULO INVÁLIDO",
     u"042-Especie de Titulo Invalido"},
    {43, u"043 - INSTRUÇÃO DE COBRANÇA INVÁLIDA",
     u"043-Instrucao de Cobranca Invalida"},
    {44, u"044 - VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO",
     u"044-Valor do Titulo Nao Numerico ou Zerado"},
    {45, u"045 - DATA DE OPERAÇÃO INVALIDA",
     u"045-Data de Operacao Invalida"},
    {46, u"046 - VALOR DE JUROS NÃO NUMÉRICO OU ZERADO",
     u"046-Valor de Juros Nao Numerico ou Zerado"},
    {47, u"047 - DATA LIMITE PARA DESCONTO INVÁLIDA",
     u"047-Data Limite para Desconto Invalida"},
    {48, u"048 - VALOR DO DESCONTO INVÁLIDO",
     u"048-Valor do Desconto Invalido"},
    {49, u"049 - VALOR IOF. NÃO NUMÉRICO OU ZERADO (SEGUROS)",
     u"049-Valor IOF Nao Numerico ou Zerado (Seguros)"},
    {50, u"050 - ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)",
     u"050-Abatimento com Valor para Operacao \"01\" (Entrada de Titulo)"},
    {51, u"051 - CÓDIGO DE INSCRIÇÃO DO SACADO INVÁLIDO",
     u"051-Codigo de Inscricao do Sacado Invalido"},
    {52, u"052 - CÓDIGO DE INSCRIÇÃO / NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDO",
     u"052-Codigo de Inscricao / Numero de Inscricao do Sacado Invalido"},
    {53, u"053 - NÚMERO DE INSCRIÇÃO DO SACADO NÃO NUMÉRICO OU DÍGITO ERRADO",
     u"053-Numero de Inscricao do Sacado Nao Numerico ou Digito Errado"},
    {54, u"054 - NOME DO SACADO EM BRANCO",
     u"054-Nome do Sacado em Branco"},
    {55, u"055 - ENDEREÇO DO SACADO EM BRANCO",
     u"055-Endereco do Sacado em Branco"},
    {56, u"056 - CLIENTE NÃO CADASTRADO",
     u"056-Cliente Nao Cadastrado"},
    {57, u"057 - CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número de borderô disponível)",
     u"057-Cliente Bloqueado (Quando Operacao de Desconto e Cliente sem Numero de Bordero Disponivel)"},
    {58, u"058 - PROCESSO DE CARTÓRIO INVÁLIDO",
     u"058-Processo de Cartorio Invalido"},
    {59, u"059 - ESTADO DO SACADO INVÁLIDO",
     u"059-Estado do Sacado Invalido"},
    {60, u"060 - CEP/ENDEREÇO DIVERGEM DO CORREIO",
     u"060-CEP/Endereco Divergem do Correio"},
    {61, u"061 - INSTRUÇÃO AGENDADA PARA AGÊNCIA",
     u"061-Instrucao Agendada para Agencia"},
    {62, u"062 - OPERAÇÃO INVÁLIDA PARA A CARTEIRA",
     u"062-Operacao Invalida para a Carteira"},
    {63, u"063 - Carteira inválida para Cobrança Direta",
     u"063-Carteira Invalida para Cobranca Direta"},
    {64, u"064 - TÍTULO INEXISTENTE (TFC)",
     u"064-Titulo Inexistente (TFC)"},
    {65, u"065 - OPERAÇÃO / TITULO JÁ EXISTENTE",
     u"065-Operacao / Titulo Ja Existente"},
    {66, u"066 - TÍTULO JÁ EXISTE (TFC)",
     u"066-Titulo Ja Existe (TFC)"},
    {67, u"067 - DATA DE VENCIMENTO INVÁLIDA PARA PROTESTO",
     u"067-Data de Vencimento Invalida para Protesto"},
    {68, u"068 - CEP DO SACADO NÃO CONSTA NA TABELA",
     u"068-CEP do Sacado Nao Consta na Tabela"},
    {69, u"069 - PRAÇA NÃO ATENDIDA PELO SERVIÇO CARTÓRIO",
     u"069-Praca Nao Atendida Pelo Servico Cartorio"},
    {70, u"070 - AGÊNCIA INVÁLIDA",
     u"070-Agencia Invalida"},
    {71, u"071 - CLIENTE NÃO CADASTRADO",
     u"071-Cliente Nao Cadastrado"},
    {72, u"072 - TÍTULO JÁ EXISTE (COB)",
     u"072-Titulo Ja Existe (COB)"},
    {73, u"073 - TAXA OPERAÇÃO NÃO NUMÉRICA OU ZERADA (VENDOR)",
     u"073-Taxa Operacao Nao Numerica ou Zerada (Vendor)"},
    {74, u"074 - TÍTULO FORA DE SEQÜÊNCIA",
     u"074-Titulo Fora de Sequencia"},
    {75, u"075 - TAXA DE OPERAÇÃO ZERADA (VENDOR)",
     u"075-Taxa de Operacao Zerada (Vendor)"},
    {76, u"076 - EQUALIZAÇÃO NÃO NUMÉRICA OU INVÁLIDA (VENDOR)",
     u"076-Equalizacao Nao Numerica ou Invalida (Vendor)"},
    {77, u"077 - TAXA NEGOCIADA NÃO NUMÉRICA OU ZERADA (VENDOR)",
     u"077-Taxa Negociada Nao Numerica ou Zerada (Vendor)"},
    {78, u"078 - TÍTULO INEXISTENTE (COB)",
     u"078-Titulo Inexistente (COB)"},
    {79, u"079 - OPERAÇÃO NÃO CONCLUÍDA",
     u"079-Operacao Nao Concluida"},
    {80, u"080 - TÍTULO JÁ BAIXADO",
     u"080-Titulo Ja Baixado"},
    {81, u"081 - TÍTULO NÃO DESCONTADO",
     u"081-Titulo Nao Descontado"},
    {82, u"082 - INTERVALO ENTRE DATA DE OPERAÇÃO E DATA VCTO MENOR QUE UM DIA",
     u"082-Intervalo entre Data de Operacao e Data Vcto Menor que um Dia"},
    {83, u"083 - PRORROGAÇÃO/ALTERAÇÃO DE VENCIMENTO INVÁLIDA",
     u"083-Prorrogacao/Alteracao de Vencimento Invalida"},
    {84, u"084 - MOVIMENTO IGUAL AO CADASTRO DE EXISTÊNCIA DO COB",
     u"084-Movimento Igual ao Cadastro de Existencia do COB"},
    {85, u"085 - OPERAÇÃO INVÁLIDA PARA A CARTEIRA",
     u"085-Operacao Invalida para a Carteira"},
    {86, u"086 - ABATIMENTO MAIOR QUE VALOR DO TÍTULO",
     u"086-Abatimento Maior que Valor do Titulo"},
    {87, u"087 - ALTERAÇÃO DE CARTÓRIO INVÁLIDA",
     u"087-Alteracao de Cartorio Invalida"},
    {88, u"088 - TÍTULO RECUSADO COMO GARANTIA (SACADO/NOVO/EXCLUSIVO/ALÇADA COMITÊ)",
     u"088-Titulo Recusado como Garantia (Sacado/Novo/Exclusivo/Alcada Comite)"},
    {89, u"089 - ALTERAÇÃO DE DATA DE PROTESTO INVÁLIDA",
     u"089-Alteracao de Data de Protesto Invalida"},
    {90, u"090 - MODALIDADE DE VENDOR INVALIDO",
     u"090-Modalidade de Vendor Invalido"},
    {91, u"091 - PCB CTO INVALIDA",
     u"091-PCB Cto Invalida"},
    {92, u"092 - DATA DE OPERAÇÃO CTO INVÁLIDA",
     u"092-Data de Operacao Cto Invalida"},
    {93, u"093 - BAIXA DE TÍTULO DE OUTRA AGÊNCIA",
     u"093-Baixa de Titulo de Outra Agencia"},
    {94, u"094 - ENTRADA TÍTULO COBRANÇA DIRETA INVÁLIDA",
     u"094-Entrada Titulo Cobranca Direta Invalida"},
    {95, u"095 - BAIXA TÍTULO COBRANÇA DIRETA INVÁLIDA",
     u"095-Baixa Titulo Cobranca Direta Invalida"},
    {96, u"096 - VALOR DO TÍTULO INVÁLIDO",
     u"096-Valor do Titulo Invalido"},
    {97, u"097 - MOEDA INVÁLIDA PARA BANCO CORRESPONDENTE",
     u"097-Moeda Invalida para Banco Correspondente"},
    {98, u"098 - PCB DO TFC DIVERGEM DA PCB DO COB",
     u"098-PCB do TFC Divergem da PCB do COB"},
    {99, u"099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA",
     u"099-Inclusao de Terceira Moeda Invalida"},
    {100, u"100 - INSTRUÇÃO NÃO PERMITIDA - TÍT COM PROTESTO (SE TÍTULO PROTESTADO NÃO PODE NEGATIVAR)",
     u"100-Instrucao Nao Permitida - Tit com Protesto (se Titulo Protestado Nao Pode Negativar)"},
    {101, u"101 - INSTRUÇÃO INCOMPATÍVEL - NÃO EXISTE INSTRUÇÃO DE NEGATIVAR PARA O TÍTULO",
     u"101-Instrucao Incompativel - Nao Existe Instrucao de Negativar para o Titulo"},
    {102, u"102 - INSTRUÇÃO NÃO PERMITIDA - PRAZO INVÁLIDO PARA NEGATIVAÇÃO (MÍNIMO 2 DIAS CORRIDOS APÓS O VENCIMENTO)",
     u"102-Instrucao Nao Permitida - Prazo Invalido para Negativacao (Minimo 2 Dias Corridos Apos o Vencimento)"},
    {103, u"103 - INSTRUÇÃO NÃO PERMITIDA - TÍT INEXISTENTE",
     u"103-Instrucao Nao Permitida - Tit Inexistente"},
    {115, u"115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)",
     u"115-Especie Doc Invalido para Modal/Ramo de Atividade (Reservado Cto)"},
};

// Looks the code up by value and gives back a pointer into the constant table, which stays valid
// for the whole run. Code 11 finds its row; 0 and 104 have none and give null, which the callers
// pass on so that the fallback text is used.
const Motivo* MotivoDe(int codigo) {
  const auto it = std::find_if(std::begin(kMotivos), std::end(kMotivos), [codigo](const Motivo& m) {
    return m.codigo == codigo;
  });
  // An iterator over a built-in array is a plain pointer, so it can be returned directly. The end
  // has to become null, because it points past the last row and must not be read.
  return it == std::end(kMotivos) ? nullptr : it;
}

// --- Record field helpers -----------------------------------------------------------------------

std::u16string Inscricao240(TZuvoPessoa pessoa) {
  // Gives the one-digit kind that segment Q carries at 18 for the payer and at 154 for the
  // guarantor. The CNAB 400 detail doesn't use it: there the payer's kind has two digits, and
  // anyone who is neither a natural nor a legal person goes as "03" instead of "9" or "0".
  switch (pessoa) {
    case TZuvoPessoa::pFisica: return u"1";
    case TZuvoPessoa::pJuridica: return u"2";
    case TZuvoPessoa::pOutras: return u"9";
    // A person of no kind has no inscription, as a guarantor without document.
    default: return u"0";
  }
}

// The two families number the same kinds differently: DM is 02 here and 01 in CNAB 400, where 02
// is NP. A code taken from the wrong table would still look valid and would change the title's
// kind.
constexpr TZuvoEspecieDoc kEspecies240[] = {{u"DM", u"02"}, {u"DS", u"04"}, {u"NP", u"12"}, {u"NR", u"13"},
                                            {u"RC", u"17"}, {u"AP", u"20"}, {u"CH", u"97"}, {u"ND", u"98"}};

// NS exists only in this family, and NR, AP, CH and ND only in the CNAB 240 table, so a title may
// be fit for one layout and not for the other.
constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DS", u"09"}};

// A line of the title's message; empty past its last line.
std::u16string LinhaMensagem(const TZuvoTitulo& t, int i) {
  return i < t.Mensagem().Count() ? t.Mensagem()[i] : std::u16string();
}

}  // namespace

// --- Shared with the Safra-Bradesco layout ------------------------------------------------------

namespace safra {

// Writes the text as the only field of a record exactly as wide as the part, so the record
// writer's own checks apply to barcode pieces too. The result always has tamanho characters, which
// the callers rely on when they join pieces and cut them again by position. The name is there for
// the writer's messages.
std::u16string Digitos(const std::u16string& texto, int tamanho, const char16_t* nome) {
  TRegistro numero = TRegistro::Parte(tamanho, TRegistro::kCodigoDeBarras);
  return std::move(numero.NObrigatorio(1, tamanho, texto, nome)).Texto();
}

std::u16string NossoNumero9(const TZuvoTitulo& titulo) {
  std::u16string digitos = OnlyNumber(titulo.NossoNumero());
  // For a number that is empty or all zeros the search finds nothing and answers npos. The min
  // turns that into the string's length, so the whole text is erased and the result is nine zeros.
  digitos.erase(0, std::min(digitos.find_first_not_of(u'0'), digitos.size()));
  // The check comes after the leading zeros are gone, so a longer number is accepted when its
  // extra digits are zeros: "0000123456789" passes, while "1234567890" has ten significant digits
  // and is refused rather than cut.
  if (digitos.size() > 9)
    throw Exception(Format(u"Nosso Número \"%s\" inválido para o Banco Safra: deve ter até 9 dígitos",
                           {titulo.NossoNumero()}));
  return PadLeft(digitos, 9, u'0');
}

// Prepares a one-character field. Blank text gives vazio, which lets a caller choose "0" for a
// column that must hold a digit; longer text throws instead of losing characters in the record.
// The position serves only the message, so it has to be kept equal to the column the caller
// writes.
std::u16string Um(const std::u16string& texto, int posicao, const char16_t* nome, const char16_t* vazio) {
  const std::u16string valor = Trim(texto);
  if (valor.empty()) return vazio;
  if (valor.size() > 1)
    throw Exception(Format(u"%s \"%s\" não cabe na posição %d do registro (1 caractere)", {nome, texto, posicao}));
  return valor;
}

// Brings an instruction to exactly two digits: blank gives "00" and "7" gives "07". Instrucoes
// compares these codes as text with "00", "07", "10" and "16", so without the padding a "7" typed
// by the host would slip past its check.
std::u16string Instrucao2(const std::u16string& instrucao, int ini, const char16_t* nome) {
  const std::u16string codigo = Trim(instrucao);
  if (codigo.size() > 2 || (!codigo.empty() && !StrIsNumber(codigo)))
    throw Exception(Format(u"%s \"%s\" não cabe nas posições %d a %d do registro (2 dígitos)",
                           {nome, instrucao, ini, ini + 1}));
  return PadLeft(codigo, 2, u'0');
}

// Keeps the digits and restores lost leading zeros, so "1310-100" becomes "01310100". No digits at
// all stays empty, which leaves the CNAB 400 column blank; the CNAB 240 segment has numeric
// columns and pads the empty result to zeros itself.
std::u16string CEP8(const TZuvoSacado& sacado) {
  const std::u16string digitos = OnlyNumber(sacado.CEP());
  if (digitos.size() > 8)
    throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {sacado.CEP()}));
  return digitos.empty() ? std::u16string() : PadLeft(digitos, 8, u'0');
}

// Decides together the two instruction codes, the protest days and whether 206-218 holds a fine,
// because each choice limits the others. Protest takes the second instruction as "10" and the fine
// takes the first as "16"; a host's code already in the way throws rather than being replaced. A
// new title with no instructions, 5 protest days and a 2% fine comes out as "16", "10", 5 days and
// the fine flag set.
Instrucoes400 Instrucoes(const TZuvoTitulo& t, bool registro, int64_t diasInstrucao) {
  Instrucoes400 r{Instrucao2(t.Instrucao1(), 157, u"Instrução 1"), Instrucao2(t.Instrucao2(), 159, u"Instrução 2")};

  // The title keeps its protest days and date in step (working days included). An instruction that
  // writes the title off or withdraws its protest asks none, whatever the title registered or an
  // instruction of the host's own says.
  int64_t dias = DiasProtestoRemessa(t);
  const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
  // A registration is excluded before the question is asked, so days given with a new title are
  // kept. For the other instructions only the host's days are cleared here; the title's own were
  // already settled by DiasProtestoRemessa.
  const bool semProtesto = tipo != toRemessaRegistrar && InstrucaoSemProtesto(tipo);
  if (semProtesto) diasInstrucao = 0;
  // The days can come from the title or from the host's third instruction, and two different
  // answers are refused because nothing tells which is meant. Title 5 with instruction 5 passes,
  // title 0 with instruction 3 gives 3, and title 5 with instruction 3 throws.
  if (diasInstrucao > 0) {
    if (dias > 0 && dias != diasInstrucao)
      throw Exception(Format(u"Dias de protesto da instrução (%d) diferentes dos %d dias de protesto do título",
                             {diasInstrucao, dias}));
    dias = diasInstrucao;
  }
  // The second instruction is free for the protest when it is "00", or when the host has already
  // written "10" there. Any other code would be lost by the assignment below.
  if (dias > 0) {
    if (r.segunda != u"00" && r.segunda != u"10")
      throw Exception(Format(u"O Banco Safra recebe o protesto com a instrução 10 na segunda instrução, que o título "
                             u"ocupa com %s",
                             {r.segunda}));
    // "07 - Não protestar" beside it would ask the bank for both.
    if (r.primeira == u"07")
      throw Exception(ZuvoStr(u"O Banco Safra recebe o protesto com a instrução 10, e a primeira instrução do título, "
                              u"07, pede não protestar"));
    // The code and the days leave together: the record writes this "10" at 159-160 and the days at
    // 106-107. Setting one without the other would ask for a protest with no term, or give a term
    // nobody asked for.
    r.segunda = u"10";
    r.diasProtesto = dias;
  } else if (r.segunda == u"10") {
    // The protest's instruction without its days: none beside an instruction that asks for no
    // protest, and otherwise the days are wanted.
    if (!semProtesto)
      throw Exception(ZuvoStr(u"Instrução 2 \"10\" pede ao Banco Safra o protesto, e o título não tem os dias de "
                              u"protesto: informe a data de protesto (pDataProtesto)"));
    // Reached only for an instruction that rules the protest out. The host's "10" is dropped, so
    // that a write-off doesn't carry a protest order beside it.
    r.segunda = u"00";
  }
  // Fines are settled for registrations only. On any other instruction the codes stay as the host
  // gave them, the fine flag stays unset, and the record writes the abatement at 206-218.
  if (!registro) return r;

  // With 16 in the second instruction the bank reads 206-218 as an abatement, fine or not.
  if (r.segunda == u"16")
    throw Exception(ZuvoStr(u"Instrução 16 (multa) na segunda instrução: o Banco Safra só lê a multa com a "
                            u"instrução 16 na primeira"));
  // The fine may take the first instruction if it is empty or already "16". The refusals for a
  // taken place and for an abatement use EEncargoRecusado, a type of its own that callers can tell
  // from the plain exceptions thrown for contradictory instructions.
  if (t.PercentualMulta() > 0) {
    if (r.primeira != u"00" && r.primeira != u"16")
      throw EEncargoRecusado(Format(u"O Banco Safra recebe a multa com a instrução 16 na primeira instrução, que o "
                                    u"título ocupa com %s",
                                    {r.primeira}));
    if (t.ValorAbatimento() > Currency())
      throw EEncargoRecusado(ZuvoStr(u"Multa e abatimento no mesmo título: o registro do Banco Safra leva um ou outro "
                                     u"nas posições 206 a 218"));
    // Both have to be set together. The "16" tells the bank how to read 206-218, and the flag
    // makes the record writer fill those columns with the fine's date and rate instead of an
    // amount.
    r.primeira = u"16";
    r.multa = true;
  } else if (r.primeira == u"16") {
    // The bank would read the abatement's place as a fine.
    throw Exception(ZuvoStr(u"Instrução 16 (multa) sem percentual de multa no título"));
  }
  return r;
}

// Writes the header shared by the two layouts and leaves exactly columns 27 to 40 to the empresa
// callback, which must fill them all. The line is added to the list before the caller resets its
// counters, so an exception here leaves those counters as they were.
void GerarHeader400(TZuvoBancoClass& banco, int NumeroRemessa, TStringList& ARemessa,
                    const std::function<void(TRegistro&)>& empresa) {
  TRegistro r(400);
  // Columns are counted from 1 and both ends belong to the field: 1 to 11 holds the eleven
  // characters of "01REMESSA01". The sequence at 395-400 is a constant 000001, so this has to be
  // the first line of the list.
  r.L(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA");
  empresa(r);
  r.Brancos(41, 46)
      .A(47, 76, banco.Cedente().NomeCedente())
      .L(77, 79, u"422")
      .A(80, 94, u"BANCO SAFRA")
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 391)
      .N(392, 394, NumeroRemessa, u"Número da remessa")
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// Closes the file with the count and the sum gathered by the caller. Its sequence is one more than
// the lines already in the list, so it has to come after the last detail: a header and three
// details make four lines, and the trailer is number 5.
void GerarTrailer400(int quantidade, Currency total, int NumeroRemessa, TStringList& ARemessa) {
  TRegistro r(400);
  r.L(1, 1, u"9")
      .Brancos(2, 368)
      .N(369, 376, quantidade, u"Quantidade de títulos")
      .Valor(377, 391, total, u"Valor total dos títulos")
      .N(392, 394, NumeroRemessa, u"Número da remessa")
      .N(395, 400, int64_t{ARemessa.Count()} + 1, u"Sequência do registro");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// Starts at index 1 to pass over the header and returns a copy of the first line that begins with
// "1". A file with no such line gives nullopt, which callers have to test before reading the
// beneficiary's columns.
std::optional<std::u16string> PrimeiroDetalhe400(const TLinhasRetorno& ARetorno) {
  for (int i = 1; i < ARetorno.Count(); ++i)
    if (std::u16string l = ARetorno[i]; LerCampo(l, 1, 1) == u"1") return l;
  return std::nullopt;
}

// Fills a new title from the columns both layouts place alike. It adds no rejection reason and no
// document kind; the caller reads those after it, since they depend on the layout. The bank is
// passed in because the occurrence code is interpreted through it.
void LerDetalhe400(TZuvoBancoClass& banco, TZuvoTitulo& titulo, const std::u16string& linha) {
  TZuvoTitulo& t = titulo;
  t.SetSeuNumero(LerCampo(linha, 38, 62));
  t.SetNumeroDocumento(LerCampo(linha, 117, 126));
  banco.DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
  // Dates of zeros, blanks or no date at all leave the new title without one.
  if (const TDateTime data = LerData(linha, 111, 116, u"ddmmyy"); data != 0) t.SetDataOcorrencia(data);
  if (const TDateTime data = LerData(linha, 147, 152, u"ddmmyy"); data != 0) t.SetVencimento(data);
  t.SetValorDocumento(LerValor(linha, 153, 165));
  t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
  t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
  t.SetValorIOF(LerValor(linha, 215, 227));
  t.SetValorAbatimento(LerValor(linha, 228, 240));
  t.SetValorDesconto(LerValor(linha, 241, 253));
  t.SetValorRecebido(LerValor(linha, 254, 266));
  t.SetValorMoraJuros(LerValor(linha, 267, 279));
  t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
  // The wallet first: the maximum size of the nosso número may depend on it.
  t.SetCarteira(LerCampo(linha, 108, 108));
  // These are the same nine columns the remittance detail writes, so the number comes back in the
  // form NossoNumero9 gave it, leading zeros included.
  t.SetNossoNumero(LerCampo(linha, 63, 71));
  if (const TDateTime data = LerData(linha, 296, 301, u"ddmmyy"); data != 0) t.SetDataCredito(data);
}

// Null means that the table has no such reason. The caller chooses the fallback, so this function
// builds no text of its own.
const char16_t* MotivoSafra(int motivo) {
  const Motivo* m = MotivoDe(motivo);
  return m ? m->safra : nullptr;
}

// Reads the other column of the same row, so the two layouts can't disagree about which codes
// exist, only about the spelling.
const char16_t* MotivoSafraBradesco(int motivo) {
  const Motivo* m = MotivoDe(motivo);
  return m ? m->safraBradesco : nullptr;
}

// Keeps an unlisted code visible to the user: 104 reads "104 - Outros Motivos". Zero has no row
// either, so a rejection without a reason reads "000 - Outros Motivos".
std::u16string MotivoDesconhecido(int motivo) { return IntToStrZero(motivo, 3) + ZuvoStr(u" - Outros Motivos"); }

// The table is in this file's unnamed namespace and can't be named from elsewhere; this is how the
// Safra-Bradesco layout gets the same list.
TZuvoInstrucoesRemessa InstrucoesRemessa400() { return kInstrucoes400; }

// Checks only the instructions that need more than the title's identification; the rest pass
// untouched. The wallet is compared with "1" as exact text, so the caller has to pass it trimmed.
// campoCarteira only names the field in the message, because the two layouts may take the wallet
// from different places.
void ExigeDadosInstrucao400(const TZuvoTitulo& titulo, std::u16string_view seuNumero, std::u16string_view carteira,
                            std::u16string_view campoCarteira) {
  // 6.1, "Tipos de instruções e campos obrigatórios".
  switch (const TZuvoTipoOcorrencia tipo = titulo.OcorrenciaOriginal().Tipo()) {
    // Both kinds are sent as code 08, so both need the new number. Without the check the record
    // would go out with blanks at 111-120 as the value to change to.
    case toRemessaAlterarSeuNumero:
    case toRemessaAlterarNumeroControle:
      if (Trim(seuNumero).empty())
        throw Exception(Format(u"A instrução %s leva ao Banco Safra o novo Seu Número (posições 111 a 120), e o título "
                               u"não o tem: informe o número do documento (pNumeroDocumento)",
                               {EnumName(tipo)}));
      return;
    case toRemessaPedidoNegativacao:
    case toRemessaExcluirNegativacaoManterEmCarteira:
      // "As ocorrências referente ao serviço de Negativação, só serão acatadas na Cobrança Simples
      // (carteira 1)".
      if (carteira != u"1")
        throw Exception(Format(u"A instrução %s só é acatada pelo Banco Safra na cobrança simples (carteira 1, na "
                               u"posição 108): o título leva %s \"%s\"",
                               {EnumName(tipo), campoCarteira, carteira}));
      return;
    default: return;
  }
}

}  // namespace safra

// Only c240 is tested, so every other family value gets the CNAB 400 codes. InstrucoesRemessa
// below splits the families in the same way, which keeps a record's kinds and movements from the
// same layout.
TZuvoEspeciesDoc TZuvoBancoSafra::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

// The families reuse numbers for different orders: 10 is "do not protest" in CNAB 400 but grants a
// discount in CNAB 240, and 11 waives late interest in one and cancels a discount in the other. A
// code from the wrong table would be a valid order for something else.
TZuvoInstrucoesRemessa TZuvoBancoSafra::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

// The wallet is trimmed here because the shared check compares it exactly. The new number is taken
// from NumeroDocumento, the same value the detail writes at 111-120, so what is checked is what is
// sent.
void TZuvoBancoSafra::ValidarDadosInstrucao(const TZuvoTitulo& ZuvoTitulo, TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c400)
    safra::ExigeDadosInstrucao400(ZuvoTitulo, ZuvoTitulo.NumeroDocumento(), Trim(ZuvoTitulo.Carteira()),
                                  u"a carteira (pCarteira)");
}

std::u16string_view TZuvoBancoSafra::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  // In segment P the range joins two fields, the protest code at 221 and its days at 222-223. It
  // has to follow any change to those columns.
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : safra::kColunasDoProtesto400;
}

// These sizes describe the fields used below: agency of five, account of eight and wallet of one
// are the widths at 18-22, 23-30 and 108 of the CNAB 400 detail.
TZuvoBancoSafra::TZuvoBancoSafra(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  // Both return readers compare the file's bank number with this value, and the CNAB 240 records
  // write it at 1-3 of each line.
  fpNumero = 422;
  fpDigito = 7;
  fpNome = u"Banco Safra";
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 8;
  fpTamanhoCarteira = 1;
  // Both families carry the wallet's code, a digit: blank, it would be no wallet of the bank's.
  fpCarteiraSoDigitos = true;
  // Besides limiting what a title accepts, this is how many characters LerRetorno240 takes from
  // column 38 of segment T.
  fpTamanhoMaximoNossoNum = 9;
  // Written as numbers into three columns of the CNAB 240 headers: 87 goes as "087" at 164-166 of
  // the file header, and 45 as "045" at 14-16 of the batch header.
  fpLayoutVersaoArquivo = 87;
  fpLayoutVersaoLote = 45;
}

// The barcode does not carry the wallet, and both families give it one character: a longer one
// got a boleto the remittance then refused.
void TZuvoBancoSafra::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  // The length is tested first so that a wallet such as "12", which is made of digits, is still
  // refused. The number check after it then has only one character to judge.
  if (Trim(ZuvoTitulo.Carteira()).size() > 1)
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o %s: a carteira tem 1 caractere",
                           {ZuvoTitulo.CarteiraDigitada(), fpNome}));
  // The bank's wallet code is a digit (1 simple, 2 linked).
  NumeroDaCarteira(ZuvoTitulo);
}

// Does nothing, so a missing agency digit stops no title. Neither the barcode nor the CNAB 400
// detail carries that digit; the CNAB 240 records have a column for it and pass it through
// safra::Um.
void TZuvoBancoSafra::EhObrigatorioAgenciaDV() {}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoSafra::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The calculator is a member that keeps its state between calls, so the order matters: set the
  // standard parameters, give the number, calculate, and only then read the remainder.
  fpModulo->CalculoPadrao();
  fpModulo->SetDocumento(ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  // This bank writes 1 where modulo 11 leaves nothing and 0 where it leaves 1.
  switch (fpModulo->ModuloFinal()) {
    case 0: return u"1";
    case 1: return u"0";
    // Remainders 2 to 10 arrive here and give 9 down to 1: a remainder of 4 gives 7. The cases for
    // 0 and 1 are needed because the subtraction would give 11 and 10, which are not single
    // digits.
    default: return IntToStr(11 - fpModulo->ModuloFinal());
  }
}

// Returns exactly 14 digits: agency in 1-5, account in 6-13 and account digit in 14. The fixed
// widths matter to MontarCampoCodigoCedente, which cuts the text by position, and
// EhObrigatorioDadosCodigoBarras calls this only for the exceptions it raises.
std::u16string TZuvoBancoSafra::AgenciaContaCodigoBarras() {
  const TZuvoCedente& c = Cedente();
  return safra::Digitos(c.Agencia(), 5, u"Agência") + safra::Digitos(c.Conta(), 8, u"Conta") +
         safra::Digitos(c.ContaDigito(), 1, u"Dígito da conta");
}

std::u16string TZuvoBancoSafra::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // The parts add up to the 25 positions of a boleto's free field: 1 + 14 + 9 + 1. Agency 123,
  // account 456789 with digit 0 and number 1234 give 7, 00123, 00456789, 0, 000001234 and 2 in a
  // row.
  return u"7" + AgenciaContaCodigoBarras() + safra::NossoNumero9(ZuvoTitulo) + u"2";
}

// The records take the account digit as a code, where the barcode takes a digit.
void TZuvoBancoSafra::EhObrigatorioDadosCodigoBarras() { AgenciaContaCodigoBarras(); }

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoSafra::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Prints the same nine digits that the barcode and the CNAB 400 detail carry, so the paper can
  // be matched with the file. No check digit is added.
  return safra::NossoNumero9(ZuvoTitulo);
}

// Splits the 14 digits after the agency, so the account digit closes the second part: "00123 /
// 004567890". The title is not used, as the result depends on the beneficiary alone.
std::u16string TZuvoBancoSafra::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const std::u16string agenciaConta = AgenciaContaCodigoBarras();
  return agenciaConta.substr(0, 5) + u" / " + agenciaConta.substr(5);
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoSafra::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  // The callback fills the 14 columns the shared header leaves open: agency, account and account
  // digit. A blank digit is written as "0" because its column is numeric. The counters below are
  // reset only after the header was accepted.
  const TZuvoCedente& c = Cedente();
  safra::GerarHeader400(*this, NumeroRemessa, ARemessa, [&c](TRegistro& r) {
    r.NAgenciaConta(27, 31, c.Agencia(), u"Agência")
        .NAgenciaConta(32, 39, c.Conta(), u"Conta")
        .N(40, 40, safra::Um(c.ContaDigito(), 40, u"Dígito da conta", u"0"));
  });
  // A new file: its details are counted and summed from here.
  FNumeroRemessa = NumeroRemessa;
  // The details add to these two and the trailer writes them, so a file generated without its
  // header would carry on from the previous file's totals.
  fpQtdRegsCobranca = 0;
  fpVlrRegsCobranca = Currency();
}

// Everything the record can't carry is refused before any line is written: a second discount, a
// guarantor's document, protest in working days. The line enters the list only when complete, and
// the totals change after that, so a title that throws leaves the file as it was.
void TZuvoBancoSafra::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true});
  // The guarantor's name has its field; its document has none.
  if (!Trim(s.SacadoAvalista().CNPJCPF()).empty()) RecusaSemCampo(fpNome, u"o CNPJ/CPF do sacador avalista");
  // The bank reads the fine as a percentage with two decimals.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  // "Juros De Mora Por Dia De Atraso", from the day after the due date (the record has no field for
  // its date: 72-101 are blanks); a rate goes as the amount a day it comes to. The discount is an
  // amount up to its date.
  ExigeJurosDoDiaSeguinte(t, fpNome);
  // The amount comes as an integer with two decimals implied: 1.50 a day is 150 and fills 161-173
  // as 0000000000150. The discount on the next line works in the same way for 180-192.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // "Instrução 2 = 10 ... Número de dias para protesto", counted in calendar days.
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis, fpNome, u"protesto em dias corridos");

  const std::u16string codigoInstrucao = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  // A third instruction holds protest days of the host's own.
  const int64_t instrucao3 = StrToInt64Def(Trim(t.Instrucao3()), 0);
  // Only code 01 counts as a registration, and only then is a fine looked at. A third instruction
  // that is blank or not a number became 0 above, which means that the host gives no days of its
  // own.
  const safra::Instrucoes400 instrucoes = safra::Instrucoes(t, codigoInstrucao == u"01", instrucao3);
  const std::u16string tipoSacado = s.Pessoa() == TZuvoPessoa::pFisica    ? u"01"
                                    : s.Pessoa() == TZuvoPessoa::pJuridica ? u"02"
                                                                           : u"03";
  // Worked out before the record is begun, so a postal code that is too long is refused with its
  // own message. A missing one stays empty and leaves 327-334 blank.
  const std::u16string cep = safra::CEP8(s);

  TRegistro r(400);
  // The protest days at 106-107 and the codes at 157-160 come from the same Instrucoes400, so they
  // can't contradict each other; taking any of them straight from the title would skip its checks.
  // The document number is trimmed on the right only, which keeps leading blanks as part of the
  // number.
  r.L(1, 1, u"1")
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .NAgenciaConta(23, 30, c.Conta(), u"Conta")
      .N(31, 31, safra::Um(c.ContaDigito(), 31, u"Dígito da conta", u"0"))
      .Brancos(32, 37)
      .A(38, 62, t.SeuNumero())
      .N(63, 71, safra::NossoNumero9(t))
      .Brancos(72, 101)
      .L(102, 102, u"0")
      .L(103, 104, u"00")
      .Brancos(105, 105)
      .N(106, 107, instrucoes.diasProtesto, u"Dias de protesto")
      .CodigoDigitos(108, 108, Trim(safra::Um(t.Carteira(), 108, u"Carteira")), u"Carteira")
      .L(109, 110, codigoInstrucao)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .N(140, 142, ZuvoBanco()->Numero(), u"Número do banco")
      .L(143, 147, u"00000")
      .Direita(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, t.Aceite() == TZuvoAceiteTitulo::atNao ? u"N" : u"A")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 158, instrucoes.primeira)
      .L(159, 160, instrucoes.segunda)
      .N(161, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, DataDescontoOuVencimento(t), u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF");
  // The 13 columns from 206 to 218 have two readings. With a fine they are a date of six, a rate
  // of four and three zeros, so 2% goes as 0200 followed by 000; otherwise they are one amount.
  // The choice has to follow the flag that also set instruction 16.
  if (instrucoes.multa)
    // The fine is charged "a partir da" date written: the due date itself would charge a payment on time.
    r.Data(206, 211, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyy")
        .N(212, 215, multa, u"Multa")
        .Zeros(216, 218);
  else
    r.Valor(206, 218, t.ValorAbatimento(), u"Abatimento");
  r.L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 324, s.Bairro())
      .Brancos(325, 326)
      .A(327, 334, cep)
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, s.Avalista())
      .Brancos(382, 388)
      .L(389, 391, u"422")
      .N(392, 394, FNumeroRemessa, u"Número da remessa")
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  aRemessa.Add(std::move(r).Texto());
  ++fpQtdRegsCobranca;
  // Sums the face value, the figure the trailer reports, whatever the instruction is: a write-off
  // or a change of due date adds its value too.
  fpVlrRegsCobranca += t.ValorDocumento();
}

void TZuvoBancoSafra::GerarRegistroTrailler400(TStringList& ARemessa) {
  // The trailer repeats the number given to the header, which is why the header stores it: this
  // call receives no number.
  safra::GerarTrailer400(fpQtdRegsCobranca, fpVlrRegsCobranca, FNumeroRemessa, ARemessa);
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoSafra::GerarRegistroHeader240(int NumeroRemessa) {
  // Returns two lines in one string, the file header and the header of its only batch, joined by
  // CR LF. The list isn't at hand here, so the caller has to store the text.
  const TZuvoCedente& c = Cedente();
  // Read once and used in both headers, so that the file and its batch can't show different dates
  // when the generation runs past midnight.
  const TDateTime agora = Now();
  const TDateTime credito = ZuvoBoleto().DataCreditoLanc();
  const std::u16string inscricao = DefineTipoInscricao();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(33, 52, c.CodigoCedente(), u"Código do cedente")
      .NAgenciaConta(53, 57, c.Agencia(), u"Agência")
      .A(58, 58, safra::Um(c.AgenciaDigito(), 58, u"Dígito da agência"))
      .NAgenciaConta(59, 70, c.Conta(), u"Conta")
      .A(71, 71, safra::Um(c.ContaDigito(), 71, u"Dígito da conta"))
      .Brancos(72, 72)
      .A(73, 102, c.NomeCedente())
      .A(103, 132, u"BANCO SAFRA S/A")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .N(164, 166, fpLayoutVersaoArquivo, u"Versão do layout do arquivo")
      .L(167, 171, u"01600")
      .Brancos(172, 240);

  // The batch header looks like the file header but is shifted: its document takes 15 columns,
  // 19-33, where the file's takes 14, so the agency starts at 54 instead of 53, and so on until
  // the name. Columns can't be copied from one to the other.
  TRegistro lote(240);
  lote.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .N(14, 16, fpLayoutVersaoLote, u"Versão do layout do lote")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(34, 53, c.CodigoCedente(), u"Código do cedente")
      .NAgenciaConta(54, 58, c.Agencia(), u"Agência")
      .A(59, 59, safra::Um(c.AgenciaDigito(), 59, u"Dígito da agência"))
      .NAgenciaConta(60, 71, c.Conta(), u"Conta")
      .A(72, 72, safra::Um(c.ContaDigito(), 72, u"Dígito da conta"))
      .Brancos(73, 73)
      .A(74, 103, c.NomeCedente())
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .Data(200, 207, credito, u"ddmmyyyy")
      .Brancos(208, 240);

  std::u16string texto = UpperCase(std::move(arquivo).Texto() + u"\r\n" + std::move(lote).Texto());
  // A new batch: its segments, titles and values are counted from here.
  FNumeroRemessa = NumeroRemessa;
  // Counts the segments of the batch, not its titles, and leaves the headers and trailers out. It
  // is also the last sequence number used, from which the next title goes on.
  fpQtdRegsLote = 0;
  FQuantidadeCobrancaSimples = FQuantidadeCobrancaVinculada = 0;
  FQuantidadeCobrancaCaucionada = FQuantidadeCobrancaDescontada = 0;
  FValorCobrancaSimples = FValorCobrancaVinculada = Currency();
  FValorCobrancaCaucionada = FValorCobrancaDescontada = Currency();
  return texto;
}

// Returns the title's segments as one text: P alone, or P, Q and R for a registration. The
// counters are touched only at the end, so any refusal on the way leaves the batch's numbering and
// sums unchanged.
std::u16string TZuvoBancoSafra::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  using enum TZuvoTipoDesconto;
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();

  const std::u16string especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240);
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());

  // The batch trailer counts and sums titles by these kinds only; a title of another would be
  // sent under a kind it is not, or left out of the sums.
  int* quantidade = nullptr;
  Currency* total = nullptr;
  const char16_t* carac = nullptr;
  // Picks in one place the code for column 61 and the pair of counters the title will add to, so
  // that both speak of the same kind. The default case throws, which is why the pointers can be
  // used at the end without a null test.
  switch (c.CaracTitulo()) {
    case TZuvoCaracTitulo::tcSimples:
      carac = u"1", quantidade = &FQuantidadeCobrancaSimples, total = &FValorCobrancaSimples;
      break;
    case TZuvoCaracTitulo::tcVinculada:
      carac = u"5", quantidade = &FQuantidadeCobrancaVinculada, total = &FValorCobrancaVinculada;
      break;
    case TZuvoCaracTitulo::tcCaucionada:
      carac = u"3", quantidade = &FQuantidadeCobrancaCaucionada, total = &FValorCobrancaCaucionada;
      break;
    case TZuvoCaracTitulo::tcDescontada:
      carac = u"4", quantidade = &FQuantidadeCobrancaDescontada, total = &FValorCobrancaDescontada;
      break;
    default:
      throw Exception(ZuvoStr(u"Característica do título não aceita pelo Banco Safra: use Simples, Vinculada, "
                              u"Caucionada ou Descontada"));
  }

  // FEBRABAN's C021, of which the bank takes a fixed amount ("1") or a percentage ("2") up to a date.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {tdValorFixoAteDataInformada, tdPercentualAteDataInformada}, 2, fpNome);
  const std::u16string tipoDesconto = CodigoDescontoFebraban(desconto);

  // C018: "1" the amount a day, "2" the monthly rate, another kind as the one it comes to exactly.
  // A code of the host's own goes with the amount as the host gave it.
  const bool juros = t.ValorMoraJuros() > Currency();
  const JurosRegistro jurosRegistro =
      JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  // A title without interest goes with code "3" instead of an amount of zero under "1" or "2".
  // Otherwise the code has to match the unit JurosRemessa chose, since 127-141 holds either an
  // amount or a rate with the same two implied decimals.
  const std::u16string codigoJuros = !juros ? u"3" : CodigoJurosFebraban(t, jurosRegistro);
  const TDateTime dataDesconto = desconto.data;

  // The protest instruction of the segment; the title keeps the host's. An instruction that writes
  // the title off or withdraws its protest goes with "3", do not protest.
  std::u16string instrucao1 = u"3";
  const int64_t diasProtesto = DiasProtestoRemessa(t);
  // Without days the code stays "3", whatever the host wrote in the first instruction.
  if (diasProtesto > 0) {
    // This layout can tell working days from calendar days, where the CNAB 400 record takes
    // calendar days only. The title's own setting decides between "2" and "1".
    const std::u16string codigo = t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diUteis ? u"2" : u"1";
    // A host's code is taken only if it is in this list. "3" is not, so a title with protest days
    // never goes out with "do not protest": for 5 calendar days with instruction "3" the segment
    // carries "1".
    instrucao1 = MatchText(t.Instrucao1(), {u"1", u"2", u"4", u"5", u"8", u"9"}) ? t.Instrucao1() : codigo;
  }
  // A write-off date on or before the due date asks none: counted the other way it would ask one
  // as many days after.
  const int64_t diasBaixa = DiasBaixaRemessa(t);
  // C028 is numeric: without a write-off or a code of the host's own, "0".
  const std::u16string codigoBaixa = Trim(t.Instrucao2()).empty() ? (diasBaixa > 0 ? u"1" : u"0") : t.Instrucao2();

  // Every segment opens the same way, numbered across the whole batch.
  int sequencia = fpQtdRegsLote;
  // Each call takes the next number, so the segments have to be created in the order they are
  // written. The lambda advances a local copy: after two registrations the batch stands at 6, and
  // the next title takes 7, 8 and 9. If it fails, the following title starts from 7 again.
  auto segmento = [&](const char16_t* letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero, u"Número do banco")
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, ++sequencia, u"Sequência do registro no lote")
        .L(14, 14, letra)
        .Brancos(15, 15)
        .L(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u"P");
  // Two fields change their source. The document number at 63-77 falls back to the nosso número
  // when empty, and the interest at 127-141 is the title's raw amount in cents when the host gave
  // its own code, since the converted value might be in another unit than that code says.
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .A(23, 23, safra::Um(c.AgenciaDigito(), 23, u"Dígito da agência"))
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .A(36, 36, safra::Um(c.ContaDigito(), 36, u"Dígito da conta"))
      .Brancos(37, 37)
      .A(38, 57, t.NossoNumero())
      .CodigoDigitos(58, 58, Trim(safra::Um(t.Carteira(), 58, u"Carteira")), u"Carteira")
      .L(59, 59, c.TipoCarteira() == TZuvoTipoCarteira::tctRegistrada ? u"1" : u"2")
      .L(60, 60, DefineTipoDocumento())
      .L(61, 61, carac)
      .L(62, 62, u"2")
      .Codigo(63, 77, TrimRight(t.NumeroDocumento().empty() ? t.NossoNumero() : t.NumeroDocumento()), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .NAgenciaConta(101, 105, c.Agencia(), u"Agência")
      .Brancos(106, 106)
      .L(107, 108, especie)
      .A(109, 109, DefineAceite(t))
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .A(118, 118, safra::Um(codigoJuros, 118, u"Código de juros"))
      .Data(119, 126, PrimeiroDiaAposVencimento(DataJurosRemessa(t), t.Vencimento()), u"ddmmyyyy")
      .N(127, 141, t.CodigoMora().empty() ? jurosRegistro.digitos : t.ValorMoraJuros().CentsHalfEven(),
         u"Juros de mora")
      .L(142, 142, tipoDesconto)
      .Data(143, 150, dataDesconto, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Desconto")
      .Valor(166, 180, t.ValorIOF(), u"IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Abatimento")
      .A(196, 220, t.SeuNumero())
      .NCodigo(221, 221, safra::Um(instrucao1, 221, u"Instrução 1"), u"Instrução 1")
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .NCodigo(224, 224, safra::Um(codigoBaixa, 224, u"Instrução 2"), u"Instrução 2")
      .N(225, 227, diasBaixa, u"Dias para baixa")
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);
  std::u16string texto = std::move(p).Texto();

  // The payer, the guarantor, the fine and the messages travel only with a registration. Any other
  // movement sends segment P alone and so uses one sequence number instead of three.
  if (movimento == u"01") {
    // Q keeps the postal code in two numeric fields, so a missing one has to become eight zeros.
    // "01310100" is split into "01310" at 129-133 and "100" at 134-136.
    const std::u16string cep = PadLeft(safra::CEP8(s), 8, u'0');
    TRegistro q = segmento(u"Q");
    // The guarantor's kind at 154 is "0" when there is no document, whatever kind the object
    // holds, so that kind and number agree.
    q.L(18, 18, Inscricao240(s.Pessoa()))
        .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do sacado")
        .A(34, 73, Trim(s.NomeSacado()))
        .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
        .A(114, 128, Trim(s.Bairro()))
        .N(129, 133, Copy(cep, 1, 5))
        .N(134, 136, Copy(cep, 6, 3))
        .A(137, 151, Trim(s.Cidade()))
        .A(152, 153, s.UF())
        .L(154, 154, Trim(avalista.CNPJCPF()).empty() ? u"0" : Inscricao240(avalista.Pessoa()))
        .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
        .A(170, 209, avalista.NomeAvalista())
        .N(210, 212, fpNumero, u"Número do banco")
        .A(213, 232, t.NossoNumero())
        .Brancos(233, 240);

    // Decides the code at 66: "0" without a fine, "1" for a fixed amount and "2" for a percentage.
    // MultaRemessa is asked for the title's own unit, so the value at 75-89 follows the same
    // distinction.
    const bool multa = t.PercentualMulta() > 0;
    TRegistro r = segmento(u"R");
    // Columns 18 to 65 are the second and third discounts. They go as zeros because the check at
    // the top of the method accepts one discount at most, and that one is in segment P. Allowing
    // more would have to change both places.
    r.L(18, 18, u"0")
        .Zeros(19, 26)
        .Zeros(27, 41)
        .L(42, 42, u"0")
        .Zeros(43, 50)
        .Zeros(51, 65)
        .L(66, 66, !multa ? u"0" : t.MultaValorFixo() ? u"1" : u"2")
        .Data(67, 74, PrimeiroDiaAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"ddmmyyyy")
        .N(75, 89, MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome), u"Multa")
        .Brancos(90, 99)
        .A(100, 139, LinhaMensagem(t, 0))
        .A(140, 179, LinhaMensagem(t, 1))
        .Brancos(180, 199)
        // FEBRABAN's numeric fields of the payer's occurrence and the debit's account, none here.
        .Zeros(200, 215)
        .Brancos(216, 216)
        .Zeros(217, 228)
        .Brancos(229, 230)
        .Zeros(231, 231)
        .Brancos(232, 240);
    // Q and R are appended after both are complete, with CR LF between the lines and none at the
    // end, as in the headers, so the caller adds each text in the same way.
    texto += u"\r\n" + std::move(q).Texto() + u"\r\n" + std::move(r).Texto();
  }

  // Only a title whose segments were all written counts in the batch.
  fpQtdRegsLote = sequencia;
  // The pointers were set by the kind of title at the top. They are used only here, so a title
  // refused by any field never shows up in the trailer's sums.
  ++*quantidade;
  *total += t.ValorDocumento();
  return texto;
}

std::u16string TZuvoBancoSafra::GerarRegistroTrailler240(TStringList&) {
  // Returns the batch trailer and the file trailer as two lines in one text. It reads the counters
  // as the last title left them, so it has to run after all titles and before another header
  // resets them.
  TRegistro lote(240);
  // The count of segments lacks the batch's own header and trailer, hence the 2. Two registrations
  // give 6 segments, so 18-23 holds 8.
  lote.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, int64_t{fpQtdRegsLote} + 2, u"Quantidade de registros do lote")
      .N(24, 29, FQuantidadeCobrancaSimples, u"Quantidade de títulos em cobrança simples")
      .Valor(30, 46, FValorCobrancaSimples, u"Valor dos títulos em cobrança simples")
      .N(47, 52, FQuantidadeCobrancaVinculada, u"Quantidade de títulos em cobrança vinculada")
      .Valor(53, 69, FValorCobrancaVinculada, u"Valor dos títulos em cobrança vinculada")
      .N(70, 75, FQuantidadeCobrancaCaucionada, u"Quantidade de títulos em cobrança caucionada")
      .Valor(76, 92, FValorCobrancaCaucionada, u"Valor dos títulos em cobrança caucionada")
      .N(93, 98, FQuantidadeCobrancaDescontada, u"Quantidade de títulos em cobrança descontada")
      .Valor(99, 115, FValorCobrancaDescontada, u"Valor dos títulos em cobrança descontada")
      .Brancos(116, 240);

  TRegistro arquivo(240);
  // The file counts every line: the segments, the two lines of the batch and the two of the file.
  // The same 6 segments give 10. The batch count is a constant 1, as the header opens a single
  // batch.
  arquivo.N(1, 3, fpNumero, u"Número do banco")
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, int64_t{fpQtdRegsLote} + 4, u"Quantidade de registros do arquivo")
      .L(30, 35, u"000000")
      .Brancos(36, 240);

  return std::move(lote).Texto() + u"\r\n" + std::move(arquivo).Texto();
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoSafra::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // Checks come first and changes after: bank, account and company code are verified before the
  // beneficiary, the file data or the title list are touched. The first line is read without a
  // test, so the list must not be empty.
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& h = ARetorno[0];
  // The default of -1 stands for columns that hold no number, so a blank or foreign header can't
  // equal the bank's number by chance.
  if (LerInteiro(h, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  // The same 14 columns the remittance header fills with agency, account and digit. They are
  // compared with the beneficiary's code as a whole, or become that code when the host asks for
  // the file's beneficiary.
  const std::u16string empresa = Trim(LerCampo(h, 27, 40));
  const std::u16string nome = Trim(LerCampo(h, 47, 76));

  // The beneficiary's agency, account and document travel in the details; the first one tells
  // them. A file without details leaves the beneficiary as it was.
  const std::optional<std::u16string> d = safra::PrimeiroDetalhe400(ARetorno);
  // Both stay empty when the file has no details, and the validation is called with empty values
  // in that case.
  std::u16string agencia, conta;
  if (d) {
    agencia = Trim(LerCampo(*d, 18, 22));
    // The width comes from the configured account size: with 8 it covers 23 to 30 and stops just
    // before the digit, which is read from 31.
    conta = Trim(LerCampoTamanho(*d, 23, fpAOwner->TamanhoConta()));
  }
  ValidarDadosRetorno(agencia, conta);

  const bool leCedente = boleto.LeCedenteRetorno();
  if (!leCedente && !MesmoCodigoRetorno(empresa, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido"));

  // Changed on a copy and replaced whole, once everything the file gives has been taken.
  TZuvoCedente cedente = Cedente();
  // A kind of 1 is a natural person and any other value, unreadable ones included, a legal one. It
  // is set on the copy whether or not the file's beneficiary was asked for, but the copy is only
  // put back if it was.
  if (d) cedente.SetTipoInscricao(LerInteiro(*d, 2, 3, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  if (leCedente) {
    if (d) DefineCNPJCPFCedenteRetorno(cedente, LerCampo(*d, 4, 17));
    cedente.SetCodigoCedente(empresa);
    cedente.SetNomeCedente(nome);
    if (d) {
      // The bank's code is the agency in five places and the account with its digit: the file
      // carries no agency digit (22 is the agency's last digit).
      cedente.SetAgencia(agencia);
      cedente.SetConta(conta);
      cedente.SetContaDigito(LerCampo(*d, 31, 31));
    }
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Cedente() = cedente;

  boleto.SetDataArquivo(LerData(h, 95, 100, u"ddmmyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 392, 394, 0)));
  // Emptied only now, so a file refused by the checks above leaves the titles of the previous
  // reading in place.
  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    // Skips whatever is not a detail, such as the trailer with its "9". A file with no details
    // therefore ends with an empty list and no error.
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    safra::LerDetalhe400(*this, t, linha);
    t.SetEspecieDoc(LerCampo(linha, 174, 175));
    // The reason at 105-107 is read only for a refused entry. For code 03 with "011" the title
    // gets "011" and the text of row 11 in kMotivos; the code and its words are added together, so
    // the two lists keep matching positions.
    if (LerInteiro(linha, 109, 110, 0) == 3) {
      // A blank reason reads as zeros, like every blank code.
      std::u16string motivo = LerCampo(linha, 105, 107);
      if (Trim(motivo).empty()) motivo = u"000";
      t.MotivoRejeicaoComando().Add(motivo);
      t.DescricaoMotivoRejeicaoComando().Add(
          CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, static_cast<int>(LerInteiro(motivo, 1, 3, 0))));
    }
  }
}

void TZuvoBancoSafra::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  // The first line has to be there, as in the CNAB 400 reader. Here the bank's number is at 1-3
  // and the beneficiary's data is in this header, so no detail has to be looked up for it.
  const std::u16string& h = ARetorno[0];
  if (LerInteiro(h, 1, 3, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const std::u16string documento = DocumentoLimpo(LerCampo(h, 19, 32));
  // Agency and account are passed empty, so the beneficiary's document is what this file is
  // checked by. It runs before the replacement below, whether or not the host asked for the file's
  // beneficiary.
  ValidarDadosRetorno({}, {}, documento);

  if (boleto.LeCedenteRetorno()) {
    // Changed on a copy and replaced whole: a failing document leaves the beneficiary as it was.
    // The person kind comes first, since it tells whether the document is checked as CPF or CNPJ.
    TZuvoCedente cedente = Cedente();
    cedente.SetTipoInscricao(LerInteiro(h, 18, 18, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    cedente.SetNomeCedente(Trim(LerCampo(h, 73, 102)));
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetConvenio(Trim(RemoveZerosEsquerda(LerCampo(h, 33, 41))));
    cedente.SetAgencia(Trim(LerCampo(h, 53, 57)));
    cedente.SetAgenciaDigito(Trim(LerCampo(h, 58, 58)));
    cedente.SetConta(Trim(LerCampo(h, 59, 70)));
    cedente.SetContaDigito(Trim(LerCampo(h, 71, 71)));
    Cedente() = cedente;
  }

  boleto.SetDataArquivo(LerData(h, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(h, 158, 163, 0)));
  // As in the CNAB 400 reader, the old titles are dropped only once the header has passed its
  // checks.
  boleto.ListadeBoletos().Clear();

  // A segment T opens a title and the U after it completes it; a U without its T, and segments
  // of other kinds, have nothing here to fill.
  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& l = ARetorno[i];
    if (LerCampo(l, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(l, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      // Remembers the title for the U that follows. A new T moves the pointer on, so values are
      // never added to an earlier title; other segments in between leave it alone.
      titulo = &t;
      DefineOcorrenciaRetorno(t, LerCampo(l, 16, 17));
      t.SetCarteira(LerCampo(l, 58, 58));
      // Takes nine characters, 38 to 46, although the field in segment P is written over twenty
      // columns. The wallet is set just before, because the size allowed for the number may depend
      // on it.
      t.SetNossoNumero(LerCampoTamanho(l, 38, fpTamanhoMaximoNossoNum));
      t.SetNumeroDocumento(LerCampo(l, 59, 73));
      if (const TDateTime data = LerData(l, 74, 81, u"ddmmyyyy"); data != 0) t.SetVencimento(data);
      t.SetValorDocumento(LerValor(l, 82, 96));
      t.SetSeuNumero(LerCampo(l, 106, 130));
      t.SetValorDespesaCobranca(LerValor(l, 199, 213));
      const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
      // Five reasons of two characters each, starting at 214, 216, 218, 220 and 222. Blank ones
      // are skipped. "11" is looked up as 11 and reads "011-NOSSO NÚMERO FORA DA FAIXA"; for an
      // occurrence other than a refusal the words are empty but still added, so codes and texts
      // stay paired.
      for (int ini = 214; ini <= 222; ini += 2) {
        const std::u16string motivo = LerCampo(l, ini, ini + 1);
        if (Trim(motivo).empty()) continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(LerInteiro(motivo, 1, 2, 0))));
      }
    } else if (segmento == u"U" && titulo != nullptr) {
      TZuvoTitulo& t = *titulo;
      // Interest, discount, payment and the occurrence and credit dates exist only in U. A title
      // whose T has no U keeps the values it was created with.
      t.SetValorMoraJuros(LerValor(l, 18, 32));
      t.SetValorDesconto(LerValor(l, 33, 47));
      t.SetValorAbatimento(LerValor(l, 48, 62));
      t.SetValorIOF(LerValor(l, 63, 77));
      t.SetValorPago(LerValor(l, 78, 92));
      // What the payer paid; 93-107 is the net amount the bank credits, after its tariff.
      t.SetValorRecebido(LerValor(l, 78, 92));
      t.SetValorOutrasDespesas(LerValor(l, 108, 122));
      t.SetValorOutrosCreditos(LerValor(l, 123, 137));
      if (const TDateTime data = LerData(l, 138, 145, u"ddmmyyyy"); data != 0) t.SetDataOcorrencia(data);
      if (const TDateTime data = LerData(l, 146, 153, u"ddmmyyyy"); data != 0) t.SetDataCredito(data);
    }
  }
}

// --- Code tables --------------------------------------------------------------------------------

bool TZuvoBancoSafra::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

// The family is the one set in the boleto's LayoutRemessa, not told from the line being read. It
// matters for 56 to 58, which are listed for CNAB 400 only.
TZuvoTipoOcorrencia TZuvoBancoSafra::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(Layout240(), CodOcorrencia);
}

// The way back is unambiguous because each kind stands under a single code in this bank's tables.
// A second code for the same kind would make this answer depend on the order of the rows.
std::u16string TZuvoBancoSafra::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoSafra::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Descricao(Layout240(), TipoOcorrencia);
}

// Starts from the code the file sent instead of the kind. With one code for each kind both ways
// lead to the same words here.
std::u16string TZuvoBancoSafra::DescricaoDoCodigo(int codigo) { return kOcorrencias.Descricao(Layout240(), codigo); }

std::u16string TZuvoBancoSafra::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // The reasons in kMotivos explain refused entries only. For another occurrence the same number
  // might mean something else, so the answer is empty rather than a misleading text.
  if (TipoOcorrencia != toRetornoRegistroRecusado) return {};
  const char16_t* texto = safra::MotivoSafra(CodMotivo);
  // A listed code gives its own row, and any other number falls back to the code with general
  // words, so a refusal never ends up without a description.
  return texto ? ZuvoStr(texto) : safra::MotivoDesconhecido(CodMotivo);
}

}  // namespace tavro
