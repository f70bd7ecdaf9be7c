/*
 * Writes the CNAB 400 remittance of bank 633 and reads its return, with nosso número digit and
 * barcode free field calculated by Bradesco's rules. On the way out each title becomes a detail
 * record, followed when needed by a guarantor and a message record, and the number of lines
 * already in the list gives each record its sequence number. On the way back the header is checked
 * first, then each detail becomes a new title, whose occurrence has to be set before its error
 * codes are looked up. Constant tables translate occurrences, errors, instructions and document
 * kinds, and the autbank functions lend the return tables to other code.
 */
#include "banks/BancoRendimento.h"

#include <vector>

#include "banks/BancoBradesco.h"
#include "banks/BancoOriginal.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/com_digito.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Return occurrences (N 8) and errors (2.3) --------------------------------------------------

constexpr CodigoTipo kRetorno[] = {
    {1, toRetornoEntradaConfirmadaNaCip},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    // The answer to N 4's 07, "Alteração de Campo Livre", not to its 08, the seu número (22).
    {5, toRetornoAlteracaoUsoCedente},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, toRetornoDebitoTarifas},
    {40, toRetornoDebitoTarifas},
    {43, toRetornoBaixaPorProtesto},
    {96, toRetornoDebitoTarifas},
    {97, toRetornoDebitoTarifas},
    {98, toRetornoDebitoTarifas},
    {99, toRetornoDebitoTarifas},
};

// Keyed by the bank's number and not by the occurrence type, because 28, 40 and 96 to 99 share
// toRetornoDebitoTarifas and yet have a text each. It lists the same codes as kRetorno: a code
// added there needs its line here too, or its description comes out empty.
constexpr CodigoTexto kDescricao[] = {
    {1, u"01-Confirma Entrada Título na CIP"},
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {5, u"05-Campo Livre Alterado"},
    {6, u"06-Liquidação Normal"},
    {8, u"08-Liquidação em Cartório"},
    {9, u"09-Baixa Automática"},
    {10, u"10-Baixa por ter sido liquidado"},
    {12, u"12-Confirma Abatimento"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixa Rejeitada"},
    {16, u"16-Instrução Rejeitada"},
    {19, u"19-Confirma Recebimento de Ordem de Protesto"},
    {20, u"20-Confirma Recebimento de Ordem de Sustação"},
    {22, u"22-Seu número alterado"},
    {23, u"23-Título enviado para cartório"},
    {24, u"24-Confirma recebimento de ordem de não protestar"},
    {28, u"28-Débito de Tarifas/Custas – Correspondentes"},
    {40, u"40-Tarifa de Entrada (debitada na Liquidação)"},
    {43, u"43-Baixado por ter sido protestado"},
    {96, u"96-Tarifa Sobre Instruções – Mês anterior"},
    {97, u"97-Tarifa Sobre Baixas – Mês Anterior"},
    {98, u"98-Tarifa Sobre Entradas – Mês Anterior"},
    {99, u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

// The key is the occurrence type together with the code, since the same code changes meaning
// between lists: "05" is an invalid due date under toRetornoRegistroRecusado, but a title already
// written off or paid under toRetornoBaixaRejeitada. Codes are text because many have letters,
// such as "AA" or "G1". Just the three rejection types have entries here, so a code that comes
// with another type gets the generic text of autbank::Erro.
constexpr MotivoSigla kErros[] = {
    // 2.3.1, Entradas Rejeitadas – Ocorrência 03.
    {toRetornoRegistroRecusado, u"03", u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {toRetornoRegistroRecusado, u"04", u"04-Sigla do Estado inválida"},
    {toRetornoRegistroRecusado, u"05", u"05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {toRetornoRegistroRecusado, u"06", u"06-Código do Banco inválido"},
    {toRetornoRegistroRecusado, u"08", u"08-Nome do sacado não informado"},
    {toRetornoRegistroRecusado, u"10", u"10-Logradouro não informado"},
    {toRetornoRegistroRecusado, u"14", u"14-Registro em duplicidade"},
    {toRetornoRegistroRecusado, u"19", u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {toRetornoRegistroRecusado, u"20", u"20-Valor de IOF não numérico"},
    {toRetornoRegistroRecusado, u"21", u"21-Movimento para título não cadastrado no sistema"},
    {toRetornoRegistroRecusado, u"22", u"22-Valor de desconto + abatimento maior que o valor do título"},
    {toRetornoRegistroRecusado, u"25", u"25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {toRetornoRegistroRecusado, u"26", u"26-Espécie de documento inválida"},
    {toRetornoRegistroRecusado, u"27", u"27-Data de emissão do título inválida"},
    {toRetornoRegistroRecusado, u"28", u"28-Seu número não informado"},
    {toRetornoRegistroRecusado, u"29", u"29-CEP é igual a espaço ou zeros; ou não numérico"},
    {toRetornoRegistroRecusado, u"30", u"30-Valor do título não numérico ou inválido"},
    {toRetornoRegistroRecusado, u"36", u"36-Valor de permanência (mora) não numérico"},
    {toRetornoRegistroRecusado, u"37",
     u"37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título"},
    {toRetornoRegistroRecusado, u"38", u"38-Valor de desconto/abatimento não numérico ou inválido"},
    {toRetornoRegistroRecusado, u"39", u"39-Valor de abatimento não numérico"},
    {toRetornoRegistroRecusado, u"42", u"42-Título já existente em nossos registros. Nosso número não aceito"},
    {toRetornoRegistroRecusado, u"43", u"43-Título enviado em duplicidade nesse movimento"},
    {toRetornoRegistroRecusado, u"44", u"44-Título zerado ou em branco; ou não numérico na remessa"},
    {toRetornoRegistroRecusado, u"46", u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente."},
    {toRetornoRegistroRecusado, u"51", u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {toRetornoRegistroRecusado, u"52", u"52-Sacador/Avalista não informado"},
    {toRetornoRegistroRecusado, u"53", u"53-Prazo de vencimento do título excede ao da contratação"},
    {toRetornoRegistroRecusado, u"54", u"54-Banco informado não é nosso correspondente 140-142"},
    {toRetornoRegistroRecusado, u"55",
     u"55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {toRetornoRegistroRecusado, u"56", u"56-Nosso número no correspondente não foi informado"},
    {toRetornoRegistroRecusado, u"57",
     u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
     u"protesto inválido."},
    {toRetornoRegistroRecusado, u"58", u"58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {toRetornoRegistroRecusado, u"60", u"60-CNPJ/CPF do sacado inválido – título recusado"},
    {toRetornoRegistroRecusado, u"87", u"87-Excede Prazo máximo entre emissão e vencimento"},
    {toRetornoRegistroRecusado, u"AA", u"AA-Serviço de cobrança inválido"},
    {toRetornoRegistroRecusado, u"AB", u"AB-Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"},
    {toRetornoRegistroRecusado, u"AE", u"AE-Título não possui abatimento"},
    {toRetornoRegistroRecusado, u"AI", u"AI-Nossa carteira inválida"},
    {toRetornoRegistroRecusado, u"AJ", u"AJ-Modalidade com bancos correspondentes inválida"},
    {toRetornoRegistroRecusado, u"AL", u"AL-Sacado impedido de entrar nesta cobrança"},
    {toRetornoRegistroRecusado, u"AU", u"AU-Data da ocorrência inválida"},
    {toRetornoRegistroRecusado, u"AV", u"AV-Valor da tarifa de cobrança inválida"},
    {toRetornoRegistroRecusado, u"AX", u"AX-Título em pagamento parcial"},
    {toRetornoRegistroRecusado, u"BC", u"BC-Análise gerencial-sacado inválido p/operação crédito"},
    {toRetornoRegistroRecusado, u"BD", u"BD-Análise gerencial-sacado inadimplente"},
    {toRetornoRegistroRecusado, u"BE", u"BE-Análise gerencial-sacado difere do exigido"},
    {toRetornoRegistroRecusado, u"BF", u"BF-Análise gerencial-vencto excede vencto da operação de crédito"},
    {toRetornoRegistroRecusado, u"BG", u"BG-Análise gerencial-sacado com baixa liquidez"},
    {toRetornoRegistroRecusado, u"BH", u"BH-Análise gerencial-sacado excede concentração"},
    {toRetornoRegistroRecusado, u"CC", u"CC-Valor de iof incompatível com a espécie documento"},
    {toRetornoRegistroRecusado, u"CD", u"CD-Efetivação de protesto sem agenda válida"},
    {toRetornoRegistroRecusado, u"CE", u"CE-Título não aceito - pessoa física"},
    {toRetornoRegistroRecusado, u"CF", u"CF-Excede prazo máximo da entrada ao vencimento"},
    {toRetornoRegistroRecusado, u"CG", u"CG-Título não aceito – por análise gerencial"},
    {toRetornoRegistroRecusado, u"CH", u"CH-Título em espera – em análise pelo banco"},
    {toRetornoRegistroRecusado, u"CJ", u"CJ-Análise gerencial-vencto do titulo abaixo przcurto"},
    {toRetornoRegistroRecusado, u"CK", u"CK-Análise gerencial-vencto do titulo abaixo przlongo"},
    {toRetornoRegistroRecusado, u"CS", u"CS-Título rejeitado pela checagem de duplicatas"},
    {toRetornoRegistroRecusado, u"DA", u"DA-Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {toRetornoRegistroRecusado, u"DB", u"DB-Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {toRetornoRegistroRecusado, u"DC", u"DC-Análise gerencial - cedente com limite cancelado"},
    {toRetornoRegistroRecusado, u"DD", u"DD-Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {toRetornoRegistroRecusado, u"DE", u"DE-Análise gerencial - apontamento no Serasa"},
    {toRetornoRegistroRecusado, u"DG", u"DG-Endereço sacador/avalista não informado"},
    {toRetornoRegistroRecusado, u"DH", u"DH-Cep do sacador/avalista não informado"},
    {toRetornoRegistroRecusado, u"DI", u"DI-Cidade do sacador/avalista não informado"},
    {toRetornoRegistroRecusado, u"DJ", u"DJ-Estado do sacador/avalista inválido ou n informado"},
    {toRetornoRegistroRecusado, u"DM", u"DM-Cliente sem Código de Flash cadastrado no cobrador"},
    {toRetornoRegistroRecusado, u"DN", u"DN-Título Descontado com Prazo ZERO – Recusado"},
    {toRetornoRegistroRecusado, u"DP", u"DP-Data de Referência menor que a Data de Emissão do Título"},
    {toRetornoRegistroRecusado, u"DT", u"DT-Nosso Número do Correspondente não deve ser informado"},
    {toRetornoRegistroRecusado, u"EB", u"EB-HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {toRetornoRegistroRecusado, u"G1", u"G1-Endereço do sacador incompleto ( lei 12.039)"},
    {toRetornoRegistroRecusado, u"G2", u"G2-Sacador impedido de movimentar"},
    {toRetornoRegistroRecusado, u"G3", u"G3-Concentração de cep não permitida"},
    {toRetornoRegistroRecusado, u"G4", u"G4-Valor do título não permitido"},
    {toRetornoRegistroRecusado, u"HA", u"HA-Serviço e Modalidade Incompatíveis"},
    {toRetornoRegistroRecusado, u"HB", u"HB-Inconsistências entre Registros Título e Sacador"},
    {toRetornoRegistroRecusado, u"HC", u"HC-Ocorrência não disponível"},
    {toRetornoRegistroRecusado, u"HD", u"HD-Título com Aceite"},
    {toRetornoRegistroRecusado, u"HF", u"HF-Baixa Liquidez do Sacado"},
    {toRetornoRegistroRecusado, u"HG", u"HG-Sacado Informou que não paga Boletos"},
    {toRetornoRegistroRecusado, u"HH", u"HH-Sacado não confirmou a Nota Fiscal"},
    {toRetornoRegistroRecusado, u"HI", u"HI-Checagem Prévia não Efetuada"},
    {toRetornoRegistroRecusado, u"HJ", u"HJ-Sacado desconhece compra e Nota Fiscal"},
    {toRetornoRegistroRecusado, u"HK", u"HK-Compra e Nota Fiscal canceladas pelo sacado"},
    {toRetornoRegistroRecusado, u"HL", u"HL-Concentração além do permitido pela área de Crédito"},
    {toRetornoRegistroRecusado, u"HM", u"HM-Vencimento acima do permitido pelo área de Crédito"},
    {toRetornoRegistroRecusado, u"HN", u"HN-Excede o prazo limite da operação"},
    {toRetornoRegistroRecusado, u"IX", u"IX-Título de Cartão de Crédito não aceita instruções"},
    {toRetornoRegistroRecusado, u"JB", u"JB-Título de Cartão de Crédito inválido para o Produto"},
    {toRetornoRegistroRecusado, u"JC", u"JC-Produto somente para Cartão de Crédito"},
    {toRetornoRegistroRecusado, u"JH", u"JH-CB Direta com operação de Desconto Automático"},
    {toRetornoRegistroRecusado, u"JI", u"JI-Espécie de Documento incompatível para produto de Cartão de Crédito"},
    {toRetornoRegistroRecusado, u"JK", u"JK-Produto não permite alterar Valor e Vencimento"},
    {toRetornoRegistroRecusado, u"JQ", u"JQ-Título em Correspondente – Alteração não permitida"},
    {toRetornoRegistroRecusado, u"JS", u"JS-Título possui Desc/Abatim/Mora/Multa"},
    {toRetornoRegistroRecusado, u"JT", u"JT-Título possui Agenda"},
    {toRetornoRegistroRecusado, u"KC", u"KC-Título já Sustado"},
    {toRetornoRegistroRecusado, u"KD", u"KD-Serviço de Cobrança não permitido para carteira"},
    {toRetornoRegistroRecusado, u"KE", u"KE-Título possui caracteres não permitidos."},
    {toRetornoRegistroRecusado, u"KF", u"KF-Operação fechada para novas entradas"},
    {toRetornoRegistroRecusado, u"KG", u"KG-Nosso número bancos duplicado."},
    {toRetornoRegistroRecusado, u"ZQ", u"ZQ-Sem informação da Nota Fiscal Eletrônica"},
    {toRetornoRegistroRecusado, u"ZR", u"ZR-Chave de Acesso NF Rejeitada"},
    {toRetornoRegistroRecusado, u"ZS", u"ZS-Chave de Acesso NF Duplicada"},
    {toRetornoRegistroRecusado, u"ZT", u"ZT-Quantidade NF excede a quantidade permitida (30)"},
    {toRetornoRegistroRecusado, u"ZU", u"ZU-Chave de Acesso NF inválida"},
    // 2.3.2, Baixas Rejeitadas – Ocorrência 15.
    {toRetornoBaixaRejeitada, u"05", u"05-Solicitação de baixa para título já baixado ou liquidado"},
    {toRetornoBaixaRejeitada, u"06", u"06-Solicitação de baixa para título não registrado no sistema"},
    {toRetornoBaixaRejeitada, u"08", u"08-Solicitação de baixa para título em float"},
    // 2.3.3, Instruções Rejeitadas – Ocorrência 16.
    {toRetornoInstrucaoRejeitada, u"04", u"04-Data de vencimento não numérica ou inválida"},
    {toRetornoInstrucaoRejeitada, u"05", u"05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {toRetornoInstrucaoRejeitada, u"14", u"14-Registro em duplicidade"},
    {toRetornoInstrucaoRejeitada, u"19", u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {toRetornoInstrucaoRejeitada, u"20", u"20-Campo livre não informado"},
    {toRetornoInstrucaoRejeitada, u"21", u"21-Título não registrado no sistema"},
    {toRetornoInstrucaoRejeitada, u"22", u"22-Título baixado ou liquidado"},
    {toRetornoInstrucaoRejeitada, u"26", u"26-Espécie de documento inválida"},
    {toRetornoInstrucaoRejeitada, u"27",
     u"27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {toRetornoInstrucaoRejeitada, u"28", u"28-Título tem instrução de cartório ativa"},
    {toRetornoInstrucaoRejeitada, u"29", u"29-Título não tem instrução de carteira ativa"},
    {toRetornoInstrucaoRejeitada, u"30", u"30-Existe instrução de não protestar, ativa para o título"},
    {toRetornoInstrucaoRejeitada, u"36", u"36-Valor de permanência (mora) não numérico"},
    {toRetornoInstrucaoRejeitada, u"37", u"37-Título Descontado – Instrução não permitida para a carteira"},
    {toRetornoInstrucaoRejeitada, u"38",
     u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {toRetornoInstrucaoRejeitada, u"39", u"39-Título em cartório"},
    {toRetornoInstrucaoRejeitada, u"40", u"40-Instrução recusada – Reprovado no Represamento para Análise"},
    {toRetornoInstrucaoRejeitada, u"44", u"44-Título zerado ou em branco; ou não numérico na remessa"},
    {toRetornoInstrucaoRejeitada, u"51", u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {toRetornoInstrucaoRejeitada, u"53", u"53-Prazo de vencimento do título excede ao da contratação"},
    {toRetornoInstrucaoRejeitada, u"57",
     u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
     u"protesto inválido."},
    {toRetornoInstrucaoRejeitada, u"AA", u"AA-Serviço de cobrança inválido"},
    {toRetornoInstrucaoRejeitada, u"AE", u"AE-Título não possui abatimento"},
    {toRetornoInstrucaoRejeitada, u"AG", u"AG-Movimento não permitido – Título à vista ou contra apresentação"},
    {toRetornoInstrucaoRejeitada, u"AH", u"AH-Cancelamento de valores inválidos"},
    {toRetornoInstrucaoRejeitada, u"AI", u"AI-Nossa carteira inválida"},
    {toRetornoInstrucaoRejeitada, u"AK", u"AK-Título pertence a outro cliente"},
    {toRetornoInstrucaoRejeitada, u"AU", u"AU-Data da ocorrência inválida"},
    {toRetornoInstrucaoRejeitada, u"AY", u"AY-Título deve estar em aberto e vencido para acatar protesto"},
    {toRetornoInstrucaoRejeitada, u"BA", u"BA-Banco Correspondente Recebedor não é o Cobrador Atual"},
    {toRetornoInstrucaoRejeitada, u"BB", u"BB-Título deve estar em cartório para baixar"},
    {toRetornoInstrucaoRejeitada, u"CB", u"CB-Título possui protesto efetivado/a efetivar hoje"},
    {toRetornoInstrucaoRejeitada, u"CT", u"CT-Título já baixado"},
    {toRetornoInstrucaoRejeitada, u"CW", u"CW-Título já transferido"},
    {toRetornoInstrucaoRejeitada, u"DO", u"DO-Título em Prejuízo"},
    {toRetornoInstrucaoRejeitada, u"IX", u"IX-Título de Cartão de Crédito não aceita instruções"},
    {toRetornoInstrucaoRejeitada, u"JK", u"JK-Produto não permite alteração de valor de título"},
    {toRetornoInstrucaoRejeitada, u"JQ", u"JQ-Título em Correspondente – Não alterar Valor"},
    {toRetornoInstrucaoRejeitada, u"JS", u"JS-Título possui Descontos/Abto/Mora/Multa"},
    {toRetornoInstrucaoRejeitada, u"JT", u"JT-Título possui Agenda de Protesto/Devolução"},
    {toRetornoInstrucaoRejeitada, u"99", u"99-Ocorrência desconhecida na remessa"},
};

}  // namespace

namespace autbank {

// Lends a view of the table without copying it. The table is a constant that lives as long as the
// program, so a caller may keep the span.
std::span<const CodigoTipo> Retorno() { return kRetorno; }

std::span<const CodigoTexto> Descricoes() { return kDescricao; }

// Looks up the text of an error code under its occurrence type and does not come back empty: a
// pair missing from kErros answers with the code itself, as in "ZZ - Outros Motivos", so the user
// still sees what the bank sent. The code must have its two characters, because "5" would not
// match the entry "05".
std::u16string Erro(TZuvoTipoOcorrencia tipo, std::u16string_view codigo) {
  if (const char16_t* texto = Texto(kErros, tipo, codigo)) return ZuvoStr(texto);
  return std::u16string(codigo) + ZuvoStr(u" - Outros Motivos");
}

// Adds to the title one motive, code and text, for each error code of a return detail. The title's
// original occurrence must be set before the call, as it decides which of the three error lists is
// searched.
void LerErros(TZuvoTitulo& titulo, const std::u16string& linha) {
  const TZuvoTipoOcorrencia tipo = titulo.OcorrenciaOriginal().Tipo();
  // Four pairs of columns: 378-379, 380-381, 382-383 and 384-385, ending just before the credit
  // date at 386. An empty pair is skipped and does not end the loop, so a code after a gap is
  // still read. With "0508" and four blanks on a toRetornoBaixaRejeitada line, the title gets two
  // motives, 05 and 08.
  for (int ini = 378; ini <= 384; ini += 2) {
    const std::u16string codigo = LerCampo(linha, ini, ini + 1);
    // Blanks and "00" are no error.
    if (codigo == u"00" || Trim(codigo).empty()) continue;
    titulo.AcrescentaMotivo(codigo, Erro(tipo, codigo));
  }
}

}  // namespace autbank

namespace {

// N 4, "Identificação da ocorrência", whole: each code under the kinds that name it, 18 and 47 also
// under the kinds the layout sent them as. 07 (campo livre) and 08 (seu número) are marked "não
// disponível" and are left out.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaAlteracaoValorNominal, u"47"},
    {toRemessaAlterarValorTitulo, u"47"},
};

// N 6, whole; the manual names the kinds without abbreviations.
constexpr TZuvoEspecieDoc kEspecies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RC", u"05"},
                                         {u"AP", u"08"}, {u"DS", u"12"}, {u"CC", u"31"}, {u"OU", u"99"}};

// Kind code of the payer, for columns 219-220 of the detail. A person who is neither física nor
// jurídica gets "04" here, while the beneficiary's and the guarantor's kind fields know just "01"
// and "02" and write "02" for whoever is not física.
std::u16string TipoSacado(TZuvoPessoa pessoa) {
  if (pessoa == TZuvoPessoa::pFisica) return u"01";
  if (pessoa == TZuvoPessoa::pJuridica) return u"02";
  return u"04";
}

}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoRendimento::EspeciesDoc(TZuvoLayoutRemessa) const {
  return kEspecies;
}

// These values steer both directions. fpNumero is what the return header must carry at 77-79, and
// the agency and account sizes cut the header's company code into its parts, 4 characters and then
// 7. fpNome is written in the remittance header and also names the bank in the error messages, so
// a change to it changes the file. The remittance writes "633" as a literal, which has to stay
// equal to fpNumero.
TZuvoBancoRendimento::TZuvoBancoRendimento(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 633;
  fpDigito = 2;
  fpNome = u"RENDIMENTO";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoRendimento::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // The digit covers the wallet and the number run together: wallet 09 and number 00000000123 give
  // 0900000000123. Nothing is padded here, so both must already have their full width of 2 and 11;
  // a shorter number would move the wallet's digits to other positions and change the result.
  return bradesco::DigitoNossoNumero(*fpModulo, ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero());
}

// Answers just the bank's free part of the barcode, built from the beneficiary, the wallet and the
// number. The number goes in without its check digit, which this class uses for the printed field.
std::u16string TZuvoBancoRendimento::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  return bradesco::CampoLivre(Cedente(), ZuvoTitulo.Carteira(), ZuvoTitulo.NossoNumero(), fpNome);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoRendimento::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Wallet 09 and number 00000000123 print as "09/00000000123-" followed by the digit. The digit
  // is calculated again at each call and not stored, so it follows any change to the wallet or the
  // number.
  return ZuvoTitulo.Carteira() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoRendimento::MontarCampoCodigoCedente(TZuvoTitulo&) {
  // Agency and account belong to the component's beneficiary and not to the title, so the title
  // parameter is not used and every boleto of the component prints the same field.
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" + ComDigito(c.Conta(), c.ContaDigito());
}

// --- CNAB 400 remittance ------------------------------------------------------------------------

void TZuvoBancoRendimento::GerarRegistroHeader400(int, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  // The fields run from column 1 to 400 without a gap, and a change of width in one has to be made
  // up in its neighbours. The remittance number the method receives has no column in this header,
  // so it is not used. The sequence is the fixed "000001" because the header opens the list, and
  // the records that follow count on from it.
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NCodigo(27, 40, c.CodigoCedente(), u"Código do cedente")
      .Brancos(41, 46)
      .A(47, 76, c.NomeCedente())
      .L(77, 79, u"633")
      .A(80, 94, fpNome)
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 394)
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// Writes one title as a detail record, then a guarantor record if there is a guarantor's document,
// then a message record if the title is being registered and has messages. The checks and
// conversions come first, and both the detail and the guarantor record are complete before either
// enters the list, so a value refused in one of them leaves neither behind.
void TZuvoBancoRendimento::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  // The detail has room for a single discount, one date at 174-179 and one amount at 180-192,
  // hence the 1.
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  // The record takes an interest amount at 161-173 but has no column for the day the interest
  // starts, so a title with a starting day of its own could not be described to the bank.
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();

  std::u16string carac;
  switch (t.CaracTitulo()) {
    case TZuvoCaracTitulo::tcSimples: carac = u"1"; break;
    case TZuvoCaracTitulo::tcVinculada: carac = u"2"; break;
    default:
      // The bank's table has these two only; a code of our own would be read as something else.
      throw Exception(Format(u"Característica do título não aceita pelo %s: use tcSimples ou tcVinculada",
                             {fpNome}));
  }
  const std::u16string tipoSacado = TipoSacado(s.Pessoa());
  // No protest beside an instruction that writes the title off or withdraws its protest.
  const bool protesto = DiasProtestoRemessa(t) > 0;
  // Each entry of the list is one record, so the number of entries plus one is this record's place
  // in the file. The first title after the header gets 2, its guarantor record 3 and its message
  // record 4; without a guarantor the message record gets 3.
  const int sequencia = aRemessa.Count() + 1;
  // The record below has no columns for these requests. Refusing the title tells the user so,
  // where writing it would drop them without a word.
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // The bank's code says whether the field holds an amount (two decimals) or a rate (four).
  const bool multa = t.PercentualMulta() > 0;
  // The number of decimals has to match the code written at column 90, or the bank would read
  // another amount. A fixed fine of 25.50 has two decimals, goes as 2550 and takes code "1"; a
  // rate of 2% has four, goes as 20000 and takes code "2". A title without a fine takes "0".
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, t.MultaValorFixo() ? 2 : 4, fpNome);
  // Interest only as an amount a day, the discount only as an amount up to its date, the protest in
  // calendar days.
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // Columns 392-393 hold a bare count of days, and no column says which kind of day is counted.
  ExigeProtestoEmDiasCorridos(t, fpNome);

  // Columns 157-158 and 392-393 describe the protest together and both depend on the same flag. A
  // title with 30 days to protest goes with "00" in the first and the days in the second; a title
  // with none goes with "10" and "00". Changing one without the other would send the bank two
  // contradicting orders. The beneficiary's own reference at 38-62 comes back in the same columns
  // of the return.
  TRegistro r(400);
  r.L(1, 1, u"1")
      // The kind of the number beside it, the beneficiary's; the payer's kind goes at 219-220.
      .L(2, 3, c.TipoInscricao() == TZuvoPessoa::pFisica ? u"01" : u"02")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NCodigo(18, 31, c.CodigoCedente(), u"Código do cedente")
      .Brancos(32, 37)
      .A(38, 62, t.SeuNumero())
      // The bank numbers its titles: the nosso número is never sent.
      .Zeros(63, 73)
      .Brancos(74, 89)
      .L(90, 90, !multa ? u"0" : t.MultaValorFixo() ? u"1" : u"2")
      .N(91, 103, valorMulta, u"Multa")
      .N(104, 105, TZuvoBancoOriginal::DiasMulta(t), u"Dias de multa")
      .Brancos(106, 107)
      .L(108, 108, carac)
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 119, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Brancos(120, 120)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"633")
      .Zeros(143, 147)
      .A(148, 149, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400))
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      // N 9: "10", the title is never to carry protest days; otherwise those of 392-393.
      .L(157, 158, protesto ? u"00" : u"10")
      .Zeros(159, 160)
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, desconto.data, u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .A(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      // Digits only: the punctuation of a postal code typed "01310-100" would push its last digit out.
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, s.Avalista())
      .Brancos(382, 391)
      .A(392, 393, protesto ? bradesco::DiasProtesto(t) : u"00")
      .N(394, 400, sequencia, u"Sequência do registro");
  // The guarantor's document and address go in the bank's guarantor record, right after the detail
  // ("deve vir imediatamente após o registro tipo 1"); the messages follow it.
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  // Stays empty when the guarantor has no document, and an empty text means that no guarantor
  // record is added. The guarantor's name does not depend on this: it goes in the detail, at
  // 352-381, and this second record has no column for it.
  std::u16string sacador;
  if (!Trim(avalista.CNPJCPF()).empty()) {
    // Numbered sequencia + 1 before the detail is in the list, which holds just because the two
    // are added one right after the other below. Putting another record between them would repeat
    // or skip a number.
    TRegistro a(400);
    a.L(1, 1, u"5")
        .Brancos(2, 121)
        .L(122, 123, avalista.Pessoa() == TZuvoPessoa::pFisica ? u"01" : u"02")
        .Documento(124, 137, avalista.CNPJCPF(), u"CNPJ/CPF do sacador avalista")
        .A(138, 177, LogradouroComNumero(avalista.Logradouro(), u" ", avalista.Numero(), 40) + u" " + avalista.Complemento())
        .A(178, 189, avalista.Bairro())
        .NDigitos(190, 197, avalista.CEP(), u"CEP do sacador avalista")
        .A(198, 212, avalista.Cidade())
        .A(213, 214, avalista.UF())
        .Brancos(215, 394)
        .N(395, 400, sequencia + 1, u"Sequência do registro");
    sacador = UpperCase(std::move(a).Texto());
  }

  // The detail goes in before its guarantor record: both sequence numbers were fixed on that
  // order, and the bank ties the second record to the one just above it.
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  if (!sacador.empty()) aRemessa.Add(std::move(sacador));
  // "O registro de mensagens deve vir acompanhado do respectivo registro de entrada de título": an
  // instruction's lines are the boleto's, printed only.
  if (t.OcorrenciaOriginal().Tipo() != toRemessaRegistrar) return;
  // The list is counted again here because it has grown by one or two records since sequencia was
  // taken.
  const std::u16string mensagens = DoMontaInstrucoes1(t, aRemessa.Count() + 1);
  if (!mensagens.empty()) aRemessa.Add(UpperCase(mensagens));
}

// Returns the text of the message record and leaves it to the caller to add it to the list.
// Sequencia must therefore be the place the record will take, which is why the caller works it out
// after adding the detail and the guarantor.
std::u16string TZuvoBancoRendimento::DoMontaInstrucoes1(TZuvoTitulo& ZuvoTitulo, int Sequencia) {
  // The detail has no message field: this record carries the first five lines, first line first,
  // in the manual's five free lines of 69 ("Mensagem Livre 69 posições").
  const TStringList& m = ZuvoTitulo.Mensagem();
  // Without messages the answer is empty and not a blank record, so the file gets no extra line
  // and the numbering goes on without a gap.
  if (m.Count() == 0) return {};
  std::vector<std::u16string> linhas;
  // The lines are copied in order, blank ones included, so each message keeps its place in the
  // record.
  for (int i = 0; i < m.Count(); ++i) linhas.push_back(m[i]);
  return TZuvoBancoOriginal::RegistroMensagens(linhas, Sequencia);
}

void TZuvoBancoRendimento::GerarRegistroTrailler400(TStringList& ARemessa) {
  // The trailer carries no totals, just its type and its own sequence number. It has to be added
  // last, since that number is taken from the records already there: a header and two details make
  // it 000004.
  TRegistro r(400);
  r.L(1, 1, u"9").Brancos(2, 394).N(395, 400, ARemessa.Count() + 1, u"Sequência do registro");
  ARemessa.Add(std::move(r).Texto());
}

// Throws so that a CNAB 240 file cannot be produced with the titles silently left out. The message
// tells the user which layout to choose.
std::u16string TZuvoBancoRendimento::GerarRegistroTransacao240(TZuvoTitulo&) {
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

// --- CNAB 400 return ----------------------------------------------------------------------------

void TZuvoBancoRendimento::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // Reads a whole return file, whose first line must be the header. Whatever can refuse the file,
  // namely the bank number, the company code and the beneficiary's document, is dealt with before
  // the component is changed. A refused file therefore leaves the beneficiary, the file number and
  // date and the list of titles as they were.
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  // The default of -1 matches no bank number, so a header with blanks or letters in these columns
  // is refused like that of another bank.
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" não é um arquivo de retorno do " + fpNome));

  // The company code and the account share columns: 27-46 is the whole code, 27-30 its agency and
  // 31-37 its account. From "00011234567" followed by blanks come the code 00011234567, the agency
  // 0001 and the account 1234567.
  const std::u16string codigoEmpresa = Trim(LerCampo(cabecalho, 27, 46));
  const std::u16string nomeCedente = Trim(LerCampo(cabecalho, 47, 76));
  const std::u16string agencia = Trim(LerCampoTamanho(cabecalho, 27, fpTamanhoAgencia));
  const std::u16string conta = Trim(LerCampoTamanho(cabecalho, 31, fpTamanhoConta));

  // With LeCedenteRetorno the file's beneficiary replaces the component's, so there is nothing to
  // compare. Without it the file must belong to the beneficiary already set, or its titles would
  // be credited to the wrong one.
  const bool leCedente = boleto.LeCedenteRetorno();
  if (!leCedente && !MesmoCodigoRetorno(codigoEmpresa, Cedente().CodigoCedente()))
    throw Exception(ZuvoStr(u"Código da Empresa do arquivo inválido."));

  // The beneficiary's document travels in the details. It is taken from the first one, not from
  // whatever line follows the header: a file of a header and a trailer would otherwise blank it.
  std::optional<std::u16string> detalhe;
  for (int i = 1; i < ARetorno.Count() && !detalhe; ++i)
    if (std::u16string l = ARetorno[i]; LerCampo(l, 1, 1) == u"1") detalhe = std::move(l);

  // Changed on a copy and replaced whole: a document that fails its validation leaves the
  // beneficiary as it was.
  TZuvoCedente cedente = Cedente();
  // A file without details says nothing of the person kind or the document, so both keep their
  // present values. The code, name, agency and account come from the header and are still taken
  // below.
  if (detalhe) {
    // The document field is 14 columns wide, 4 to 17. A CPF has 11 digits and sits at its right
    // end, so it is read from column 7: "00012345678901" gives 12345678901. A CNPJ fills the whole
    // field.
    const bool pessoaFisica = LerInteiro(*detalhe, 2, 3, 0) == 1;
    cedente.SetTipoInscricao(pessoaFisica ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
    if (leCedente)
      DefineCNPJCPFCedenteRetorno(cedente, pessoaFisica ? LerCampo(*detalhe, 7, 17) : LerCampo(*detalhe, 4, 17));
  }
  if (leCedente) {
    cedente.SetCodigoCedente(codigoEmpresa);
    cedente.SetNomeCedente(nomeCedente);
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
  }
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (leCedente) Cedente() = cedente;
  // Set after the last check that can refuse the file. A number or a date that cannot be read
  // becomes 0 and does not stop the reading.
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 109, 113, 0)));
  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));

  // The titles of an earlier reading are dropped here, so the list ends up holding those of this
  // file alone.
  boleto.ListadeBoletos().Clear();
  // Every detail up to the last one, whether a trailer follows or not.
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    // Just the lines of type 1 are titles; the trailer and other record types are passed over.
    if (LerCampo(linha, 1, 1) != u"1") continue;
    // The title is created inside the list and filled through the reference, so it is already part
    // of the result while its fields are being read. The return does not mirror the remittance:
    // the document value, for one, goes out at 127-139 and comes back at 153-165, so the columns
    // of one cannot be reused for the other.
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetSeuNumero(LerCampo(linha, 38, 62));
    t.SetNumeroDocumento(Trim(LerCampo(linha, 117, 126)));
    // Has to come before LerErros, which picks the error list by this occurrence. On a line with
    // occurrence 15, the code "05" must be searched among the write-off errors and not among those
    // of a refused entry.
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));
    // Up to four error codes of two characters, letters among them (2.3), not one number.
    autbank::LerErros(t, linha);
    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    // The due date is optional in the return. A day of "00" is not even parsed, and a date that
    // reads as 0 is not stored, so in both cases the title keeps the due date it was created with.
    if (LerCampo(linha, 147, 148) != u"00")
      if (const TDateTime vencimento = LerData(linha, 147, 152, u"ddmmyy"); vencimento != 0) t.SetVencimento(vencimento);
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorIOF(LerValor(linha, 215, 227));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    t.SetValorOutrosCreditos(LerValor(linha, 280, 292));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetCarteira(LerCampo(linha, 108, 108));
    // The remittance sends these columns, 63-73, as zeros because the bank does the numbering.
    // This is where the number it gave arrives, 11 characters wide like fpTamanhoMaximoNossoNum.
    t.SetNossoNumero(LerCampo(linha, 63, 73));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    // The credit date follows the motive, where the bank's frame of this record places it.
    if (const TDateTime credito = LerData(linha, 386, 391, u"ddmmyy"); credito != 0) t.SetDataCredito(credito);
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoRendimento::CodOcorrenciaToTipo(int CodOcorrencia) {
  // A code the table does not have, such as 4, becomes toRetornoOutrasOcorrencias, so an
  // unexpected occurrence does not stop the reading of a file.
  const CodigoTipo* achado = PorCodigo(kRetorno, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

// The way back from type to code, always two digits: toRetornoLiquidado gives "06". It cannot
// recover every number, since the six fee codes share one type and a single one of them is
// answered. A type that is not in the table gives "02", the same answer as
// toRetornoRegistroConfirmado.
std::u16string TZuvoBancoRendimento::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  const CodigoTipo* achado = PorTipo(kRetorno, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

// Goes from the type to its code and from the code to the text, so "06" becomes 6 and then
// "06-Liquidação Normal". The fee codes share one type and so get one text by this path; a caller
// that still has the bank's own number gets the exact text from DescricaoDoCodigo.
std::u16string TZuvoBancoRendimento::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return DescricaoDoCodigo(StrToIntDef(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

// Takes the number as the bank sent it, which keeps 96, 97, 98 and 99 apart. A number that is not
// in kDescricao gives an empty string, unlike an unknown error code, which gets a generic text.
std::u16string TZuvoBancoRendimento::DescricaoDoCodigo(int codigo) {
  const char16_t* texto = Texto(kDescricao, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

// Takes the code as text, so the codes with letters can be looked up too. It uses the same search
// as LerErros and gives the same text that the reading stored in the title.
std::u16string TZuvoBancoRendimento::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                      const std::u16string& CodMotivo) {
  return autbank::Erro(TipoOcorrencia, CodMotivo);
}

// For callers that have the code as a number: 5 is searched as "05", while 123 matches nothing and
// gives "123 - Outros Motivos". Codes with letters cannot be asked for this way; they need
// CodMotivoRejeicaoToDescricaoTexto.
std::u16string TZuvoBancoRendimento::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  // The bank's codes are two characters: a number is one of them zero-filled.
  return autbank::Erro(TipoOcorrencia, CodMotivo >= 0 && CodMotivo <= 99 ? IntToStrZero(CodMotivo, 2)
                                                                          : IntToStr(CodMotivo));
}

// One table whatever the layout asked for, as this class writes titles in CNAB 400 alone.
TZuvoInstrucoesRemessa TZuvoBancoRendimento::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

// Names, for the reader of a message, the columns where GerarRegistroTransacao400 writes the
// protest. The text is not derived from the record, so moving those fields means changing it as
// well.
std::u16string_view TZuvoBancoRendimento::ColunasDoProtesto(TZuvoLayoutRemessa) const {
  return u"157 a 158 e 392 a 393";
}

}  // namespace tavro
