#include "banks/BancoSofisaSantander.h"

#include <array>
#include <string_view>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/calcdigito.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

namespace {

using enum TZuvoTipoOcorrencia;

// --- Occurrence tables ----------------------------------------------------------------------------

constexpr CodigoTipo kRetorno240[] = {
    {26, toRetornoInstrucaoRejeitada},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {25, toRetornoProtestado},
    {24, toRetornoRetiradoDeCartorio},
    {36, toRetornoTituloDDANaoReconhecidoPagador},
    {35, toRetornoTituloDDAReconhecidoPagador},
    {37, toRetornoTituloDDARecusadoCIP},
};

constexpr CodigoTipo kRetorno400[] = {
    {24, toRetornoCustasCartorio},
    {17, toRetornoLiquidadoEmCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
};

constexpr CodigoTipo kRetornoComum[] = {
    {1, toRetornoTituloNaoExiste},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoProtestado},
    {16, toRetornoTituloJaBaixado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoEncaminhadoACartorio},
    {22, toRetornoRetiradoDeCartorio},
    {23, toRetornoEntradaEmCartorio},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {32, toRetornoIOFInvalido},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar},
};

constexpr CodigoTexto kDescricao240[] = {
    {17, u"17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {24, u"24-Retirada de Cartório/Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado"},
    {26, u"26-Instrução Rejeitada"},
    {35, u"35-Título DDA Reconhecido Pelo Sacado"},
    {36, u"36-Título DDA Não Reconhecido Pelo Sacado"},
    {37, u"37-Título DDA Recusado Pela CIP"},
};

constexpr CodigoTexto kDescricao400[] = {
    {17, u"17-Liquidado em Cartório"},
    {24, u"24-Custas de Cartório"},
    {25, u"25-Protestar Título"},
    {26, u"26-Sustar Protesto"},
    {51, u"51-Título DDA Reconhecido Pelo Sacado"},
    {52, u"52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, u"53-Título DDA Recusado Pela CIP"},
};

constexpr CodigoTexto kDescricaoComum[] = {
    {1, u"01-Título Não Existe"},
    {2, u"02-Entrada Tít.Confirmada"},
    {3, u"03-Entrada Tít.Rejeitada"},
    {4, u"04-Transf. de Carteira/Entrada"},
    {5, u"05-Transf. de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Liquidação por Conta"},
    {8, u"08-Liquidação por Saldo"},
    {9, u"09-Baixa Automática"},
    {10, u"10-Tít.Baix.Conf.Instrução"},
    {11, u"11-Em Ser"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Prorrogação de Vencimento"},
    {15, u"15-Confirmação de Protesto"},
    {16, u"16-Tít.Já Baixado/Liquidado"},
    {19, u"19-Recebimento da Instrução Protesto"},
    {20, u"20-Recebimento da Instrução Não Protestar"},
    {21, u"21-Tít. Enviado a Cartório"},
    {22, u"22-Tít. Retirado de Cartório"},
    {23, u"23-Remessa a Cartório"},
    {27, u"27-Confirmação alt.de outros dados"},
    {28, u"28-Débito de tarifas e custas"},
    {29, u"29-Ocorrência do sacado"},
    {30, u"30-Alteração de dados rejeitada"},
    {32, u"32-Código IOF Inválido"},
    {38, u"38-Recebimento da Instrução Não Protestar"},
};

constexpr TabelasOcorrencia kOcorrencias{kRetorno240, kRetorno400, kRetornoComum,
                                         kDescricao240, kDescricao400, kDescricaoComum};


// --- Motive tables --------------------------------------------------------------------------------

constexpr CodigoTexto kLiquidacao240[] = {
    {1, u"01-Por saldo"},
    {2, u"02-Por conta"},
    {3, u"03-No próprio banco"},
    {4, u"04-Compensação eletrônica"},
    {5, u"05-Compensação convencional"},
    {6, u"06-Arquivo magnético"},
    {7, u"07-Após feriado local"},
    {8, u"08-Em cartório"},
    {9, u"09-Pagamento Parcial"},
};

constexpr CodigoTexto kRejeicao240[] = {
    {1, u"Codigo do banco invalido"},
    {2, u"Codigo do registro detalhe invalido"},
    {3, u"Codigo do segmento invalido"},
    {4, u"Codigo do movimento nao permitido para a carteira"},
    {5, u"Codigo do movimento invalido"},
    {6, u"Tipo/numero de inscricao do beneficiário invalidos"},
    {7, u"Agencia/Conta/DV invalidos"},
    {8, u"Nosso numero invalido"},
    {9, u"Nosso numero duplicado"},
    {10, u"Carteira invalida"},
    {11, u"Forma de cadastramento do titulo invalida"},
    {12, u"Tipo de documento invalido"},
    {13, u"Identificacao da emissao do boleto invalida"},
    {14, u"Identificacao da distribuicao do boleto invalida"},
    {15, u"Caracteristicas da cobranca incompativeis"},
    {16, u"Data de vencimento invalida"},
    {17, u"Data de vencimento anterior a data de emissao"},
    {18, u"Vencimento fora do prazo de operacao"},
    {19, u"Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, u"Valor do titulo invalido"},
    {21, u"Especie do titulo invalida"},
    {22, u"Especie do titulo nao permitida para a carteira"},
    {23, u"Aceite invalido"},
    {24, u"Data de emissao invalida"},
    {25, u"Data de emissao posterior a data de entrada"},
    {26, u"Codigo de juros de mora invalido"},
    {27, u"Valor/Taxa de juros de mora invalido"},
    {28, u"Codigo do desconto invalido"},
    {29, u"Valor do desconto maior ou igual ao valor do titulo"},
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
    {41, u"Pedido de cancelamento/sustacao para titulo sem instrucao de protesto"},
    {42, u"Codigo para baixa/devolucao invalido"},
    {43, u"Prazo para baixa/devolucao invalido"},
    {44, u"Codigo da moeda invalido"},
    {45, u"Nome do pagador nao informado"},
    {46, u"Tipo/numero de inscricao do pagador invalidos"},
    {47, u"Endereco do pagador nao informado"},
    {48, u"CEP invalido"},
    {49, u"CEP sem praca de cobranca"},
    {50, u"CEP referente a um banco correspondente"},
    {51, u"CEP incompativel com a unidade da federacao"},
    {52, u"Unidade da federacao invalida"},
    {53, u"Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, u"Sacador/avalista nao informado"},
    {55, u"Nosso numero no banco correspondente nao informado"},
    {56, u"Codigo do banco correspondente nao informado"},
    {57, u"Codigo da multa invalido"},
    {58, u"Data da multa invalida"},
    {59, u"Valor/percentual da multa invalido"},
    {60, u"Movimento para titulo nao cadastrado"},
    {61, u"Alteracao da agencia cobradora/DV invalida"},
    {62, u"Tipo de impressao invalido"},
    {63, u"Entrada para titulo ja cadastrado"},
    {64, u"Numero da linha invalido"},
    {65, u"A espécie de título não permite a instrução"},
    {72, u"Entrada de título Sem Registro"},
    {90, u"Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, u"Data de Desconto Inválida"},
};

constexpr CodigoTexto kMotivos400[] = {
    {1, u"001-NOSSO NUMERO NAO NUMERICO"},
    {2, u"002-VALOR DO ABATIMENTO NAO NUMERICO"},
    {3, u"003-DATA VENCIMENTO NAO NUMERICA"},
    {4, u"004-CONTA COBRANCA NAO NUMERICA"},
    {5, u"005-CODIGO DA CARTEIRA NAO NUMERICO"},
    {6, u"006-CODIGO DA CARTEIRA INVALIDO"},
    {7, u"007-ESPECIE DO DOCUMENTO INVALIDA"},
    {8, u"008-UNIDADE DE VALOR NAO NUMERICA"},
    {9, u"009-UNIDADE DE VALOR INVALIDA"},
    {10, u"010-CODIGO PRIMEIRA INSTRUCAO NAO NUMERICO"},
    {11, u"011-CODIGO SEGUNDA INSTRUCAO NAO NUMERICO"},
    {12, u"012-VALOR DO TITULO EM OUTRA UNIDADE"},
    {13, u"013-VALOR DO TITULO NAO NUMERICO"},
    {14, u"014-VALOR DE MORA NAO NUMERICO"},
    {15, u"015-DATA ESPECIAL NAO NUMERICA"},
    {16, u"016-VALOR DO DESCONTO NAO NUMERICO"},
    {17, u"017-VALOR DO IOF NAO NUMERICO"},
    {18, u"018-TIPO INSCRICAO PAGADOR INVALIDO"},
    {19, u"019-NUMERO INSCRICAO PAGADOR INVALIDO"},
    {20, u"020-CEP DO PAGADOR NAO NUMERICO"},
    {21, u"021-NOME DO PAGADOR NAO INFORMADO"},
    {22, u"022-CODIGO OCORRENCIA INVALIDO"},
    {24, u"024-TOTAL PARCELA NAO NUMERICO"},
    {25, u"025-VALOR PROPORCIONAL NAO NUMERICO"},
    {26, u"026-DATA LIMITE DESCONTO NAO NUMERICA"},
    {27, u"027-NUMERO PARCELA INVALIDO"},
    {28, u"028-QUANTIDADE DE PARCELAS INVALIDA"},
    {29, u"029-DATA DE EMISSAO INVALIDA"},
    {30, u"030-DATA DE VENCIMENTO INVALIDA"},
    {39, u"039-CODIGO DA MOEDA INVALIDO"},
    {41, u"041-AGENCIA COBRADORA NAO ENCONTRADA"},
    {42, u"042-CONTA COBRANCA INVALIDA"},
    {43, u"043-CNPJ/CPF DO BENEFICIARIO INVALIDO"},
    {44, u"044-TITULO DE OUTRO BENEFICIARIO"},
    {45, u"045-NOSSO NUMERO DUPLICADO"},
    {46, u"046-NOSSO NUMERO FORA DA FAIXA"},
    {47, u"047-DIGITO NOSSO NUMERO INVALIDO"},
    {48, u"048-AGENCIA/CONTA NAO CADASTRADA"},
    {49, u"049-CONTA COBRANCA ENCERRADA"},
    {51, u"051-TITULO NAO ENCONTRADO"},
    {52, u"052-TITULO JA BAIXADO"},
    {53, u"053-TITULO JA LIQUIDADO"},
    {54, u"054-TITULO EM CARTORIO"},
    {55, u"055-TITULO PROTESTADO"},
    {56, u"056-TITULO COM ORDEM DE PROTESTO"},
    {57, u"057-TITULO SEM ORDEM DE PROTESTO"},
    {58, u"058-TITULO COM SUSTACAO JUDICIAL"},
    {59, u"059-INSTRUCAO NAO PERMITIDA P/ CARTEIRA"},
    {60, u"060-INSTRUCAO NAO PERMITIDA P/ ESPECIE"},
    {61, u"061-INSTRUCAO JA EXECUTADA"},
    {62, u"062-INSTRUCAO EM DUPLICIDADE"},
    {63, u"063-ABATIMENTO MAIOR QUE VALOR TITULO"},
    {64, u"064-ABATIMENTO NAO CONCEDIDO"},
    {65, u"065-ABATIMENTO JA CONCEDIDO"},
    {66, u"066-DESCONTO MAIOR QUE VALOR TITULO"},
    {67, u"067-DESCONTO NAO CONCEDIDO"},
    {68, u"068-NOVO VENCIMENTO INVALIDO"},
    {69, u"069-NOVO VENCIMENTO IGUAL AO ATUAL"},
    {70, u"070-NOVO VENCIMENTO ANTERIOR A HOJE"},
    {71, u"071-PRAZO DE PROTESTO INVALIDO"},
    {72, u"072-PRAZO DE PROTESTO NAO NUMERICO"},
    {73, u"073-PRAZO DE BAIXA INVALIDO"},
    {74, u"074-PRAZO DE BAIXA NAO NUMERICO"},
    {75, u"075-UF DO PAGADOR INVALIDA"},
    {76, u"076-CEP DO PAGADOR INVALIDO"},
    {77, u"077-CEP SEM PRACA DE COBRANCA"},
    {78, u"078-CIDADE DO PAGADOR NAO INFORMADA"},
    {79, u"079-ENDERECO DO PAGADOR NAO INFORMADO"},
    {80, u"080-BAIRRO DO PAGADOR NAO INFORMADO"},
    {81, u"081-NOME DO SACADOR/AVALISTA INVALIDO"},
    {82, u"082-INSCRICAO SACADOR/AVALISTA INVALIDA"},
    {84, u"084-VALOR DA MULTA NAO NUMERICO"},
    {85, u"085-PERCENTUAL DA MULTA INVALIDO"},
    {86, u"086-DATA DA MULTA INVALIDA"},
    {87, u"087-CODIGO DA MULTA INVALIDO"},
    {89, u"089-SEU NUMERO NAO INFORMADO"},
    {90, u"090-SEU NUMERO INVALIDO"},
    {91, u"091-NOSSO NUMERO NAO INFORMADO"},
    {92, u"092-NOSSO NUMERO JA CADASTRADO"},
    {93, u"093-DATA DE EMISSAO POSTERIOR A ENTRADA"},
    {94, u"094-VENCIMENTO ANTERIOR A EMISSAO"},
    {95, u"095-VENCIMENTO FORA DO PRAZO"},
    {96, u"096-VALOR DO TITULO INVALIDO"},
    {97, u"097-VALOR DO TITULO ABAIXO DO MINIMO"},
    {98, u"098-VALOR DO TITULO ACIMA DO MAXIMO"},
    {99, u"099-ACEITE INVALIDO"},
    {100, u"100-TIPO DE DOCUMENTO INVALIDO"},
    {101, u"101-ESPECIE NAO PERMITIDA P/ CARTEIRA"},
    {102, u"102-DATA DE DESCONTO INVALIDA"},
    {103, u"103-DATA DE DESCONTO APOS VENCIMENTO"},
    {104, u"104-CODIGO DO DESCONTO INVALIDO"},
    {105, u"105-VALOR DO DESCONTO INVALIDO"},
    {106, u"106-VALOR DO IOF INVALIDO"},
    {107, u"107-IOF NAO PERMITIDO P/ CARTEIRA"},
    {108, u"108-VALOR DE MORA INVALIDO"},
    {109, u"109-DATA DE MORA INVALIDA"},
    {110, u"110-VALOR DO ABATIMENTO INVALIDO"},
    {111, u"111-NOME DO PAGADOR INVALIDO"},
    {112, u"112-ENDERECO DO PAGADOR INVALIDO"},
    {113, u"113-INSCRICAO DO PAGADOR NAO NUMERICA"},
    {114, u"114-DIGITO INSCRICAO PAGADOR INVALIDO"},
    {115, u"115-PAGADOR IGUAL AO BENEFICIARIO"},
    {116, u"116-CODIGO DO BANCO INVALIDO"},
    {117, u"117-AGENCIA DEPOSITARIA INVALIDA"},
    {118, u"118-CONTA DEPOSITARIA INVALIDA"},
    {119, u"119-CODIGO DE MOVIMENTO INVALIDO"},
    {120, u"120-MOVIMENTO NAO PERMITIDO P/ TITULO"},
    {121, u"121-TITULO EM PROCESSAMENTO"},
    {122, u"122-ALTERACAO NAO PERMITIDA"},
    {123, u"123-CAMPO ALTERADO SEM MODIFICACAO"},
    {124, u"124-REGISTRO TIPO INVALIDO"},
    {126, u"126-PRIMEIRA INSTRUCAO INVALIDA"},
    {127, u"127-SEGUNDA INSTRUCAO INVALIDA"},
    {128, u"128-CODIGO PROTESTO INVALIDO"},
    {129, u"129-CODIGO DE BAIXA INVALIDO"},
    {130, u"130-NUMERO DO DOCUMENTO NAO INFORMADO"},
    {131, u"131-NUMERO DO DOCUMENTO INVALIDO"},
    {132, u"132-NUMERO SEQUENCIAL INVALIDO"},
    {133, u"133-HEADER DO ARQUIVO INVALIDO"},
    {134, u"134-TRAILER DO ARQUIVO INVALIDO"},
    {135, u"135-ARQUIVO FORA DE SEQUENCIA"},
    {136, u"136-ARQUIVO JA PROCESSADO"},
    {138, u"138-CODIGO DE TRANSMISSAO INVALIDO"},
    {140, u"140-BENEFICIARIO NAO CADASTRADO"},
    {141, u"141-BENEFICIARIO BLOQUEADO"},
    {142, u"142-CARTEIRA NAO CADASTRADA P/ CONTA"},
    {144, u"144-CEP NAO NUMERICO"},
    {145, u"145-CEP INEXISTENTE"},
    {146, u"146-UF INCOMPATIVEL COM CEP"},
    {147, u"147-DATA DE JUROS INVALIDA"},
    {148, u"148-TAXA DE JUROS INVALIDA"},
    {149, u"149-CODIGO DE MORA INVALIDO"},
    {150, u"150-VALOR DE MORA MAIOR QUE PERMITIDO"},
    {151, u"151-DATA DE MULTA ANTERIOR VENCIMENTO"},
    {152, u"152-VALOR DA MULTA INVALIDO"},
    {154, u"154-DATA LIMITE PAGAMENTO INVALIDA"},
    {155, u"155-QTDE DE DIAS P/ BAIXA INVALIDA"},
    {156, u"156-QTDE DE DIAS P/ PROTESTO INVALIDA"},
    {157, u"157-TITULO NAO PERMITE PROTESTO"},
    {158, u"158-TITULO JA ENVIADO A CARTORIO"},
    {160, u"160-SUSTACAO NAO PERMITIDA"},
    {161, u"161-CANCELAMENTO DE PROTESTO INVALIDO"},
    {162, u"162-TITULO SEM INSTRUCAO DE PROTESTO"},
    {163, u"163-PAGAMENTO PARCIAL NAO PERMITIDO"},
    {164, u"164-QTDE DE PAGAMENTOS INVALIDA"},
    {165, u"165-VALOR MINIMO DE PAGAMENTO INVALIDO"},
    {166, u"166-VALOR MAXIMO DE PAGAMENTO INVALIDO"},
    {167, u"167-TIPO DE PAGAMENTO INVALIDO"},
    {168, u"168-TITULO DDA RECUSADO PELA CIP"},
    {169, u"169-PAGADOR DDA NAO CADASTRADO"},
    {170, u"170-CHAVE NF-E INVALIDA"},
    {199, u"199-TIPO INSCRICAO BENEFICIARIO INVALIDO"},
    {200, u"200-INSCRICAO BENEFICIARIO INVALIDA"},
    {201, u"201-ALT. DO CONTR. PARTICIPANTE INVALIDA"},
    {202, u"202-ALT. DO SEU NUMERO INVALIDA"},
    {218, u"218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {219, u"219-BCO COMPENSACAO INVALIDO (D3Q)"},
    {220, u"220-AGENCIA COBRADORA INVALIDA (D3Q)"},
    {221, u"221-NOME DO PAGADOR INVALIDO (D3Q)"},
    {222, u"222-ENDERECO PAGADOR INVALIDO (D3Q)"},
    {223, u"223-CEP DO PAGADOR INVALIDO (D3Q)"},
    {224, u"224-CIDADE DO PAGADOR INVALIDA (D3Q)"},
    {225, u"225-UF DO PAGADOR INVALIDA (D3Q)"},
    {226, u"226-INSCRICAO PAGADOR INVALIDA (D3Q)"},
    {228, u"228-SACADOR/AVALISTA INVALIDO (D3Q)"},
    {229, u"229-INSCR. SACADOR/AVAL. INVALIDA (D3Q)"},
    {246, u"246-COD. DO DESCONTO INVALIDO (D3P)"},
    {247, u"247-DATA DO DESCONTO INVALIDA (D3P)"},
    {248, u"248-VALOR DO DESCONTO INVALIDO (D3P)"},
    {249, u"249-COD. DE JUROS INVALIDO (D3P)"},
    {250, u"250-DATA DE JUROS INVALIDA (D3P)"},
    {251, u"251-VALOR DE JUROS INVALIDO (D3P)"},
    {252, u"252-COD. DE PROTESTO INVALIDO (D3P)"},
    {253, u"253-PRAZO DE PROTESTO INVALIDO (D3P)"},
    {254, u"254-COD. DE BAIXA INVALIDO (D3P)"},
    {258, u"258-PRAZO DE BAIXA INVALIDO (D3P)"},
    {259, u"259-COD. DA MOEDA INVALIDO (D3P)"},
    {260, u"260-VL.OUTROS INV.P.COD.MORA = 2(D3P)"},
    {261, u"261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

// --- Record rules ---------------------------------------------------------------------------------

constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},
    {u"DS", u"06"}, {u"LC", u"07"}, {u"BDP", u"08"}, {u"BCC", u"19"},
};

constexpr CodigoTexto kEspeciesRetorno[] = {
    {1, u"DM"}, {2, u"NP"}, {3, u"NS"}, {5, u"RC"}, {6, u"DS"}, {7, u"LS"}, {8, u"BDP"}, {19, u"BCC"},
};

// The movement codes both layouts write at 109-110. No manual of Sofisa's is kept: the table is the
// writers' of their Parts, which name no other code (the codes 07, 08 and 98 their return tables
// read back are never written).
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},         {toRemessaBaixar, u"02"},          {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"}, {toRemessaAlterarVencimento, u"06"}, {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},       {toRemessaCancelarInstrucaoProtesto, u"18"},
};

bool Cnab240(const TZuvoBancoClass& banco) {
  return banco.ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
}

// The wallet of the title as the bank numbers it in the remittance: the printed nosso número
// stores wallets 4, 5 and 6 as 101, 102 and 201, and the file wants them back.
int64_t CodigoCarteira(const TZuvoTitulo& t) {
  // One that is no number would go as wallet 0.
  int64_t carteira = 0;
  if (!Trim(t.Carteira()).empty() && !TryStrToInt64(Trim(t.Carteira()), carteira))
    throw Exception(Format(u"Carteira \"%s\" inválida: informe só dígitos", {t.CarteiraDigitada()}));
  switch (carteira) {
    case 101: return 4;
    case 102: return 5;
    case 201: return 6;
    default: return carteira;
  }
}

// The title's wallet from the code the bank's return gives it at 108: 4, 5 and 6 are the wallets
// 101, 102 and 201 the title was issued with, which the remittance sent so.
std::u16string CarteiraDoCodigo(const std::u16string& codigo) {
  switch (StrToInt64Def(Trim(codigo), 0)) {
    case 4: return u"101";
    case 5: return u"102";
    case 6: return u"201";
    default: return codigo;
  }
}

// Whole days from the due date to a later date; 0 when the date is not set or not later.
int64_t DiasAposVencimento(TDateTime data, TDateTime vencimento) {
  return data > 0 && data > vencimento ? DaysBetween(data, vencimento) : 0;
}

// A code the host types (instruction, beneficiary code): blank reads as nothing; a longer one is
// refused, since any cut of it asks the bank for something else.
std::u16string CodigoAte(const std::u16string& texto, size_t tamanho, const char16_t* nome) {
  const std::u16string codigo = Trim(texto);
  if (codigo.size() > tamanho)
    throw Exception(Format(u"%s \"%s\" inválido: deve ter até %d caracteres",
                           {std::u16string(nome), texto, static_cast<int>(tamanho)}));
  return codigo;
}

}  // namespace

namespace sofisa {

TZuvoInstrucoesRemessa Instrucoes() { return kInstrucoes; }

std::u16string Cabecalho(const TZuvoCedente& cedente) {
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .CodigoDigitos(27, 46, CodigoAte(cedente.CodigoTransmissao(), 20, u"Código de transmissão"), u"Código de transmissão")
      .A(47, 76, cedente.NomeCedente())
      .L(77, 79, u"637")
      .A(80, 94, u"BANCO SOFISA SA")
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  return UpperCase(std::move(r).Texto());
}

void EscreveDetalhe(const TZuvoCedente& cedente, TZuvoTitulo& titulo, const DiferencasDetalhe& d,
                    int64_t sequencia, TRegistro& r) {
  TZuvoTitulo& t = titulo;
  const TZuvoSacado& s = t.Sacado();

  // The protest is asked through instruction 06, which the record carries where the title names
  // none; the title keeps the host's instructions. An instruction after registration carries none
  // of them, so that they never ask the bank for what its movement code does not; a protest asked
  // by its code keeps its days.
  const bool registro = d.movimento == u"01";
  const int64_t diasProtesto =
      registro || d.movimento == u"09" ? DiasAposVencimento(t.DataProtesto(), t.Vencimento()) : 0;
  if (diasProtesto > 99)
    throw Exception(Format(u"Prazo de protesto de %s dias inválido: deve ser de até 99 dias", {IntToStr(diasProtesto)}));
  std::u16string instrucao1 = registro ? CodigoAte(t.Instrucao1(), 2, u"Instrução 1") : u"";
  std::u16string instrucao2 = registro ? CodigoAte(t.Instrucao2(), 2, u"Instrução 2") : u"";
  if (diasProtesto > 0 && instrucao1 != u"06" && instrucao2 != u"06") {
    if (instrucao1.empty())
      instrucao1 = u"06";
    else
      instrucao2 = u"06";
  }

  const std::u16string cep = OnlyNumber(s.CEP());
  if (cep.size() > 8) throw Exception(Format(u"CEP do sacado \"%s\" inválido: tem mais de 8 dígitos", {s.CEP()}));
  const TDateTime dataDesconto = DataDescontoOuVencimento(t) >= EncodeDate(2000, 1, 1) ? DataDescontoOuVencimento(t) : 0;
  // The fine is an amount in cents when fixed (code 1), otherwise a rate with four decimals (2).
  const int64_t multa = MultaRemessa(t, UnidadeMulta::DoTitulo, t.MultaValorFixo() ? 2 : 4, d.nome);
  // Interest an amount a day and the discount an amount up to its date: a rate or a percentage goes
  // as the amount it comes to, or is refused naming it; the protest's days are calendar days.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, d.nome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, d.nome);
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), DiasProtestoRemessa(t),
                   t.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, d.nome, u"protesto em dias corridos");
  // The record has no field for a guarantor (352-381 carries the payer's name), a write-off, a
  // negative listing or a third instruction.
  RecusaSemCampos(t, d.nome, {.baixa = true, .avalista = true, .negativacao = true, .instrucao3 = true});
  std::u16string tipoSacado = u"99";
  if (s.Pessoa() == TZuvoPessoa::pFisica) tipoSacado = u"01";
  else if (s.Pessoa() == TZuvoPessoa::pJuridica) tipoSacado = u"02";

  r.L(1, 1, u"1")
      .L(2, 3, cedente.TipoInscricao() == TZuvoPessoa::pJuridica ? u"02" : u"01")
      .Documento(4, 17, cedente.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(18, 37, CodigoAte(cedente.CodigoTransmissao(), 20, u"Código de transmissão"), u"Código de transmissão")
      .A(38, 62, t.SeuNumero())
      .Zeros(63, 73)
      .NDigitos(74, 86, d.nossoNumero, u"Nosso Número")
      .Brancos(87, 89)
      .L(90, 90, !(t.PercentualMulta() > 0) ? u"0" : t.MultaValorFixo() ? u"1" : u"2")
      .N(91, 103, multa, u"Multa")
      .N(104, 105, DiasAposVencimento(DataMultaRemessa(t), t.Vencimento()), u"Dias de multa")
      .Brancos(106, 107)
      .N(108, 108, d.carteira, u"Carteira")
      .L(109, 110, d.movimento)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), TZuvoBancoClass::kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, d.banco)
      .NCodigo(143, 147, d.agencia, u"Agência cobradora")
      .Direita(148, 149, d.especie)
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NCodigo(157, 158, instrucao1, u"Instrução 1")
      .NCodigo(159, 160, instrucao2, u"Instrução 2")
      .N(161, 173, juros.digitos, u"Juros de mora")
      .Data(174, 179, dataDesconto, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, t.ValorIOF(), u"IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Abatimento")
      .L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, TZuvoBancoClass::LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, cep, u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, s.NomeSacado())
      .Brancos(382, 391)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .L(394, 394, u"0")
      .N(395, 400, sequencia, u"Sequência do registro");
}

std::u16string RegistroMensagens(const TZuvoTitulo& titulo, int64_t sequencia) {
  const TStringList& m = titulo.Mensagem();
  if (m.Count() == 0) return {};
  auto linha = [&m](int i) { return i < m.Count() ? m[i] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 2, u"20")
      .A(3, 71, linha(0))
      .A(72, 140, linha(1))
      .A(141, 209, linha(2))
      .A(210, 278, linha(3))
      .A(279, 347, linha(4))
      .Brancos(348, 394)
      .N(395, 400, sequencia, u"Sequência do registro");
  return UpperCase(std::move(r).Texto());
}

}  // namespace sofisa

TZuvoBancoSofisaSantander::TZuvoBancoSofisaSantander(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"Banco Sofisa";
  fpNumero = 33;
  fpDigito = 7;
  fpNumeroCorrespondente = 637;
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoCarteira = 4;
  fpCarteiraSoDigitos = true;
  fpTamanhoConta = 10;
}

// Its only remittance, CNAB 400, gives the wallet one digit (101, 102 and 201 go as 4, 5 and 6):
// another wallet got a boleto that could never be registered.
void TZuvoBancoSofisaSantander::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  TZuvoBancoClass::ValidarCarteira(ZuvoTitulo);
  CodigoCarteiraDeUmDigito(ZuvoTitulo, CodigoCarteira(ZuvoTitulo), false);
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoSofisaSantander::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Modulo 11, weights 2 to 9 from the right; remainders 0 and 1 give 0.
  return asbace::Modulo11(ZuvoTitulo.NossoNumero(), 9, false);
}

std::u16string TZuvoBancoSofisaSantander::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  TRegistro r = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  r.L(1, 1, u"9")
      .NCodigo(2, 8, Trim(c.CodigoCedente()), u"Código do cedente")
      .NDigitos(9, 21, ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo), u"Nosso Número")
      .L(22, 22, u"0")
      .NCodigo(23, 25, Trim(c.Modalidade()), u"Modalidade");
  return std::move(r).Texto();
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoSofisaSantander::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  switch (StrToInt64Def(Trim(ZuvoTitulo.Carteira()), 0)) {
    case 4: ZuvoTitulo.SetCarteira(u"101"); break;
    case 5: ZuvoTitulo.SetCarteira(u"102"); break;
    case 6: ZuvoTitulo.SetCarteira(u"201"); break;
    default: break;
  }
  return PadLeft(ZuvoTitulo.NossoNumero(), 12, u'0') + u" " + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoSofisaSantander::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  if (c.AgenciaDigito().empty()) return c.CodigoCedente();
  return c.Agencia() + u"-" + c.AgenciaDigito() + u"/" + c.CodigoCedente();
}

// --- CNAB 400 -----------------------------------------------------------------------------------

void TZuvoBancoSofisaSantander::GerarRegistroHeader400(int, TStringList& ARemessa) {
  ARemessa.Add(sofisa::Cabecalho(Cedente()));
}

// Sofisa's table, for the one family the layout writes.
TZuvoEspeciesDoc TZuvoBancoSofisaSantander::EspeciesDoc(TZuvoLayoutRemessa) const { return kEspecies; }

TZuvoInstrucoesRemessa TZuvoBancoSofisaSantander::InstrucoesRemessa(TZuvoLayoutRemessa) const {
  return sofisa::Instrucoes();
}

void TZuvoBancoSofisaSantander::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const int64_t carteira = CodigoCarteira(t);

  sofisa::DiferencasDetalhe d{
      .nossoNumero = PadLeft(t.NossoNumero(), 12, u'0') + CalcularDigitoVerificador(t),
      .carteira = carteira,
      .banco = u"033",
      // Wallet 5 is collected at the beneficiary's own agency.
      .agencia = carteira == 5 ? Trim(c.Agencia()) + Trim(c.AgenciaDigito()) : u"00000",
      .especie = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400),
      .movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()),
      .nome = fpNome,
  };
  TRegistro r(400);
  sofisa::EscreveDetalhe(c, t, d, int64_t{aRemessa.Count()} + 1, r);
  // Each record a line of its own, so the numbering runs on through the titles and the trailer.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  const std::u16string mensagens = sofisa::RegistroMensagens(t, int64_t{aRemessa.Count()} + 1);
  if (!mensagens.empty()) aRemessa.Add(mensagens);
}

std::u16string TZuvoBancoSofisaSantander::GerarRegistroHeader240(int) {
  throw Exception(ZuvoStr(u"Não permitido para o layout deste banco."));
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoSofisaSantander::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  const int64_t banco = LerInteiro(cabecalho, 77, 79, -1);
  if (banco != fpNumero && banco != fpNumeroCorrespondente)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  const TDateTime data = LerData(cabecalho, 95, 100, u"ddmmyy", 0);
  const std::u16string nomeCedente = Trim(LerCampo(cabecalho, 47, 76));

  // The beneficiary's agency, account and document travel in the details; a file without any
  // (a day without movement) has none to check or to take.
  TZuvoCedente cedente = Cedente();
  cedente.SetNomeCedente(nomeCedente);
  if (ARetorno.Count() > 1 && LerCampo(ARetorno[1], 1, 1) == u"1") {
    const std::u16string& primeiro = ARetorno[1];
    const bool cpf = LerInteiro(primeiro, 2, 3, 0) == 1;
    const std::u16string agencia = Trim(LerCampo(primeiro, 18, 21));
    const std::u16string conta =
        PadLeft(OnlyNumber(Trim(LerCampo(primeiro, 22, 29)) + LerCampo(primeiro, 384, 384)), 10, u'0');
    const std::u16string documento = cpf ? LerCampo(primeiro, 7, 17) : LerCampo(primeiro, 4, 17);
    ValidarDadosRetorno(agencia, conta, documento, false);
    // Changed on a copy and replaced whole: a document its validation refuses stops the reading
    // and leaves the beneficiary as it was. The kind goes first, so the document is validated as
    // what the file says it is.
    cedente.SetTipoInscricao(cpf ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    DefineCNPJCPFCedenteRetorno(cedente, documento);
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
    cedente.SetContaDigito(LerCampo(primeiro, 385, 385));
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;
  boleto.SetDataCreditoLanc(data);
  boleto.SetDataArquivo(data);

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNossoNumero(LerCampo(linha, 95, 106));
    t.SetCarteira(CarteiraDoCodigo(LerCampo(linha, 108, 108)));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    t.SetNumeroDocumento(LerCampo(linha, 117, 126));

    // Reasons follow only when these columns hold a number above 0: text there tells of none, and
    // the payment is still read.
    if (LerInteiro(linha, 135, 136, 0) > 0) {
      for (int ini = 137; ini <= 143; ini += 3) {
        const std::u16string motivo = LerCampo(linha, ini, ini + 2);
        if (motivo == u"   " || motivo.empty()) continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricao(
            t.OcorrenciaOriginal().Tipo(), static_cast<int>(StrToInt64Def(motivo, 0))));
      }
    }

    t.SetVencimento(LerData(linha, 147, 152, u"ddmmyy"));
    t.SetValorDocumento(LerValor(linha, 153, 165));
    if (const char16_t* especie = Texto(kEspeciesRetorno, static_cast<int>(LerInteiro(linha, 174, 175, 0))))
      t.SetEspecieDoc(especie);
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetValorOutrasDespesas(LerValor(linha, 189, 201));
    // Interest comes in two parts, paid late and charged on a protested title.
    t.SetValorMoraJuros(LerValor(linha, 202, 214) + LerValor(linha, 267, 279));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    t.SetAceite(LerCampo(linha, 294, 294) == u"N" ? TZuvoAceiteTitulo::atNao : TZuvoAceiteTitulo::atSim);
    if (LerInteiro(linha, 296, 301) != 0) t.SetDataCredito(LerData(linha, 296, 301, u"ddmmyy"));
    t.Sacado().SetNomeSacado(LerCampo(linha, 302, 337));
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoSofisaSantander::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kOcorrencias.Tipo(Cnab240(*this), CodOcorrencia);
}

std::u16string TZuvoBancoSofisaSantander::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kOcorrencias.Codigo(Cnab240(*this), TipoOcorrencia);
}

std::u16string TZuvoBancoSofisaSantander::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ZuvoStr(kOcorrencias.Descricao(Cnab240(*this), StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0)));
}

std::u16string TZuvoBancoSofisaSantander::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                       int CodMotivo) {
  using enum TZuvoTipoOcorrencia;
  if (!Cnab240(*this)) {
    if (const char16_t* texto = Texto(kMotivos400, CodMotivo)) return ZuvoStr(texto);
    return IntToStrZero(CodMotivo, 3) + ZuvoStr(u" - Outros Motivos");
  }
  switch (TipoOcorrencia) {
    case toRetornoComandoRecusado:
    case toRetornoRegistroRecusado: {
      const char16_t* texto = Texto(kRejeicao240, CodMotivo);
      return texto ? ZuvoStr(texto) : std::u16string();
    }
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro: {
      const char16_t* texto = Texto(kLiquidacao240, CodMotivo);
      return texto ? ZuvoStr(texto) : std::u16string();
    }
    default: return IntToStrZero(CodMotivo, 2) + ZuvoStr(u" - Outros Motivos");
  }
}

}  // namespace tavro
