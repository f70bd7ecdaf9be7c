#include "banks/BancoABCBrasil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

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
#include "util/validador.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

constexpr TZuvoEspecieDoc kEspecies400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DS", u"06"}, {u"LC", u"07"}};

// The segment P writes duplicata mercantil, 02, for every title: another kind would be registered
// as one.
constexpr TZuvoEspecieDoc kEspecies240[] = {{u"DM", u"02"}};


// --- Occurrence codes ---------------------------------------------------------------------------

constexpr CodigoTipo kRetorno240[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {35, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoTituloDDANaoReconhecidoPagador},
    {37, toRetornoTituloDDARecusadoCIP},
};

constexpr CodigoTipo kRetorno400[] = {
    {17, toRetornoLiquidadoEmCartorio},
    {24, toRetornoCustasCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
};

// Codes of both families, looked up after the family's own rows.
constexpr CodigoTipo kRetornoComum[] = {
    {1, toRetornoTituloNaoExiste},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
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
    {53, toRetornoTituloDDARecusadoCIP},
    // Confirmations of two instructions, read as the answers' kinds: the bank's table gives them the
    // instructions' own kinds, which would make a title read from a return one to send.
    {94, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {96, toRetornoAlteracaoSeuNumero},
    {98, toRetornoConfirmacaoAlteracaoJurosMora},
};

// The way back from a kind to its code is a table of its own: where two codes read as one kind, the
// kind answers the code the bank's table gives it. Every kind a code reads as has a code back, so a
// title read with it keeps its kind and its words, never "Outras Ocorrências".
constexpr CodigoTipo kCodigo240[] = {
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, toRetornoRetiradoDeCartorio},
    {35, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoTituloDDANaoReconhecidoPagador},
};

constexpr CodigoTipo kCodigo400[] = {
    {24, toRetornoCustasCartorio},
    {17, toRetornoLiquidadoEmCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoRetiradoDeCartorio},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
};

constexpr CodigoTipo kCodigoComum[] = {
    {1, toRetornoTituloNaoExiste},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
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
    {23, toRetornoEntradaEmCartorio},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {53, toRetornoTituloDDARecusadoCIP},
    {94, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {96, toRetornoAlteracaoSeuNumero},
    {98, toRetornoConfirmacaoAlteracaoJurosMora},
};

constexpr CodigoTexto kDescricao[] = {
    {1, u"01-Título Não Existe"},
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Transferência de Carteira/Entrada"},
    {5, u"05-Transferência de Carteira/Baixa"},
    {6, u"06-Liquidação"},
    {7, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, u"09-Baixa"},
    {11, u"11-Títulos em Carteira (Em Ser)"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {24, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, u"28-Débito de Tarifas/Custas"},
    {29, u"29-Ocorrências do Sacado"},
    {30, u"30-Alteração de Dados Rejeitada"},
    // The codes the bank reads besides FEBRABAN's, worded as Santander's table, whose shape the
    // bank's files follow.
    {10, u"10-Tít.Baix.Conf.Instrução"},
    {15, u"15-Confirmação de Protesto"},
    {16, u"16-Tít.Já Baixado/Liquidado"},
    {21, u"21-Tít. Enviado a Cartório"},
    {22, u"22-Tít. Retirado de Cartório"},
    {53, u"53-Título DDA recusado pela CIP"},
    {94, u"94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {96, u"96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
    {98, u"98-Confirma Recebimento de Instrução de Alteração de Mora"},
};

// The codes each family gives a meaning of its own, with their texts.
constexpr CodigoTexto kDescricao240[] = {
    {35, u"35-Título DDA Reconhecido pelo Pagador"},
    {36, u"36-Título DDA Não Reconhecido pelo Pagador"},
    {37, u"37-Título DDA Recusado pela CIP"},
};

constexpr CodigoTexto kDescricao400[] = {
    {17, u"17-Liquidado em Cartório"},
    {24, u"24-Custas de Cartório"},
    {25, u"25-Protestar Título"},
    {26, u"26-Sustar Protesto"},
    {51, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, u"52-Título DDA Não Reconhecido pelo Pagador"},
};

// --- Motive texts -------------------------------------------------------------------------------

// A motive as the bank writes it (two characters, digits or letters) and its text.
struct SiglaTexto {
  std::u16string_view codigo;
  const char16_t* texto;
};

const char16_t* TextoDaSigla(std::span<const SiglaTexto> tabela, std::u16string_view codigo) {
  const auto achado =
      std::find_if(tabela.begin(), tabela.end(), [codigo](const SiglaTexto& s) { return s.codigo == codigo; });
  return achado == tabela.end() ? nullptr : achado->texto;
}

// Rejections (occurrences 02, 03, 26 and 30). The bank's letter codes whose meaning is not known
// here give no text, as an unknown motive does.
constexpr SiglaTexto kRejeicao[] = {
    {u"01", u"BANCO INVÁLIDO"},
    {u"02", u"CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {u"03", u"CÓDIGO DO SEGMENTO INVÁLIDO"},
    {u"04", u"CÓDIGO DE MOVIMENTO NÃO PERMITIDO PARA A CARTEIRA"},
    {u"05", u"CÓDIGO DE MOVIMENTO INVÁLIDO"},
    {u"06", u"TIPO/NÚMERO DE INSCRIÇÃO DO BENEFICIÁRIO INVÁLIDO"},
    {u"07", u"AGÊNCIA/CONTA/DV INVÁLIDO"},
    {u"08", u"NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {u"09", u"NOSSO NÚMERO DUPLICADO"},
    {u"10", u"CARTEIRA INVÁLIDA"},
    {u"11", u"FORMA DE CADASTRAMENTO DO TÍTULO INVÁLIDA"},
    {u"12", u"TIPO DE DOCUMENTO INVÁLIDO"},
    {u"13", u"IDENTIFICAÇÃO DA EMISSÃO DO BLOQUETO INVÁLIDA"},
    {u"14", u"IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BLOQUETO INVÁLIDA"},
    {u"15", u"CARACTERÍSTICAS DA COBRANÇA INCOMPATÍVEIS"},
    {u"16", u"DATA DE VENCIMENTO INVÁLIDA"},
    {u"17", u"VENCIMENTO ANTERIOR À DATA DE EMISSÃO"},
    {u"18", u"VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {u"19", u"VENCIMENTO CURTO DEMAIS PARA BANCO CORRESPONDENTE"},
    {u"20", u"VALOR DO TÍTULO INVÁLIDO"},
    {u"21", u"ESPÉCIE DO TÍTULO INVÁLIDA"},
    {u"22", u"ESPÉCIE DO TÍTULO NÃO PERMITIDA PARA A CARTEIRA"},
    {u"23", u"ACEITE INVÁLIDO"},
    {u"24", u"DATA DE EMISSÃO INVÁLIDA"},
    {u"25", u"DATA DE EMISSÃO POSTERIOR À DATA DE ENTRADA"},
    {u"26", u"CÓDIGO DE JUROS DE MORA INVÁLIDO"},
    {u"27", u"VALOR OU TAXA DE JUROS DE MORA INVÁLIDO"},
    {u"28", u"CÓDIGO DE DESCONTO INVÁLIDO"},
    {u"29", u"DESCONTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {u"30", u"DESCONTO A CONCEDER NÃO CONFERE"},
    {u"31", u"DESCONTO JÁ CONCEDIDO ANTERIORMENTE"},
    {u"32", u"VALOR DO IOF INVÁLIDO"},
    {u"33", u"VALOR DO ABATIMENTO INVÁLIDO"},
    {u"34", u"ABATIMENTO IGUAL OU MAIOR QUE O VALOR DO TÍTULO"},
    {u"35", u"ABATIMENTO A CONCEDER NÃO CONFERE"},
    {u"36", u"ABATIMENTO JÁ CONCEDIDO ANTERIORMENTE"},
    {u"37", u"CÓDIGO PARA PROTESTO INVÁLIDO"},
    {u"38", u"PRAZO PARA PROTESTO INVÁLIDO"},
    {u"39", u"PROTESTO NÃO PERMITIDO PARA O TÍTULO"},
    {u"40", u"TÍTULO COM ORDEM DE PROTESTO JÁ EMITIDA"},
    {u"41", u"SUSTAÇÃO PEDIDA PARA TÍTULO SEM INSTRUÇÃO DE PROTESTO"},
    {u"42", u"CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {u"43", u"PRAZO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {u"44", u"CÓDIGO DA MOEDA INVÁLIDO"},
    {u"45", u"NOME DO PAGADOR NÃO INFORMADO"},
    {u"46", u"TIPO/NÚMERO DE INSCRIÇÃO DO PAGADOR INVÁLIDO"},
    {u"47", u"ENDEREÇO DO PAGADOR NÃO INFORMADO"},
    {u"48", u"CEP INVÁLIDO"},
    {u"49", u"CEP SEM PRAÇA DE COBRANÇA"},
    {u"50", u"CEP DE ÁREA DE BANCO CORRESPONDENTE"},
    {u"51", u"CEP NÃO CONFERE COM A UNIDADE DA FEDERAÇÃO"},
    {u"52", u"UNIDADE DA FEDERAÇÃO INVÁLIDA"},
    {u"53", u"TIPO/NÚMERO DE INSCRIÇÃO DO SACADOR/AVALISTA INVÁLIDO"},
    {u"54", u"SACADOR/AVALISTA NÃO INFORMADO"},
    {u"55", u"NOSSO NÚMERO DO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {u"56", u"CÓDIGO DO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {u"57", u"CÓDIGO DA MULTA INVÁLIDO"},
    {u"58", u"DATA DA MULTA INVÁLIDA"},
    {u"59", u"VALOR OU PERCENTUAL DA MULTA INVÁLIDO"},
    {u"60", u"MOVIMENTO PARA TÍTULO NÃO CADASTRADO"},
    {u"61", u"AGÊNCIA COBRADORA OU SEU DÍGITO INVÁLIDO"},
    {u"62", u"TIPO DE IMPRESSÃO INVÁLIDO"},
    {u"63", u"ENTRADA DE TÍTULO JÁ CADASTRADO"},
    {u"64", u"NÚMERO DA LINHA INVÁLIDO"},
    {u"65", u"BANCO PARA DÉBITO INVÁLIDO"},
    {u"66", u"AGÊNCIA/CONTA/DV PARA DÉBITO INVÁLIDO"},
    {u"67", u"DADOS DE DÉBITO INCOMPATÍVEIS COM A EMISSÃO"},
    {u"68", u"DÉBITO AUTOMÁTICO AGENDADO"},
    {u"69", u"DÉBITO NÃO AGENDADO, ERRO NOS DADOS DA REMESSA"},
    {u"70", u"DÉBITO NÃO AGENDADO, PAGADOR SEM AUTORIZAÇÃO CADASTRADA"},
    {u"71", u"DÉBITO NÃO AGENDADO, BENEFICIÁRIO NÃO AUTORIZADO"},
    {u"72", u"DÉBITO NÃO AGENDADO, BENEFICIÁRIO FORA DA MODALIDADE"},
    {u"73", u"DÉBITO NÃO AGENDADO, MOEDA DIFERENTE DE REAL"},
    {u"74", u"DÉBITO NÃO AGENDADO, VENCIMENTO INVÁLIDO"},
    {u"75", u"DÉBITO NÃO AGENDADO, TÍTULO NÃO REGISTRADO"},
    {u"76", u"DÉBITO NÃO AGEND., TIPO/NUM. INSCR. DEBITADO INVÁL"},
    {u"78", u"DATA INF. OU IGUAL AO VENC. PARA DÉBITO AUTOMATICO"},
    {u"79", u"DATA DE JUROS DE MORA INVÁLIDA"},
    {u"80", u"DATA DO DESCONTO INVÁLIDA"},
    {u"81", u"TENTATIVAS DE DÉBITO ESGOTADAS, TÍTULO BAIXADO"},
    {u"82", u"TENTATIVAS DE DÉBITO ESGOTADAS, TÍTULO PENDENTE"},
    {u"83", u"LIMITE EXCEDIDO"},
    {u"84", u"NÚMERO DE AUTORIZAÇÃO INEXISTENTE"},
    {u"85", u"TÍTULO COM PAGAMENTO VINCULADO"},
    {u"86", u"SEU NÚMERO INVÁLIDO"},
    {u"87", u"E-MAIL OU SMS NÃO ENVIADO"},
    {u"AD", u"TÍTULO PAGO OU BAIXADO OU PROTESTADO"},
    {u"CT", u"TÍTULO JÁ BAIXADO"},
    {u"HD", u"TÍTULO COM ACEITE"},
};

// Tariffs (occurrence 28).
constexpr SiglaTexto kTarifa[] = {
    {u"01", u"Tarifa de Extrato de Posição"},
    {u"02", u"Tarifa de Manutenção de Título Vencido"},
    {u"03", u"Tarifa de Sustação"},
    {u"04", u"Tarifa de Protesto"},
    {u"05", u"Tarifa de Outras Instruções"},
    {u"06", u"Tarifa de Outras Ocorrências"},
    {u"07", u"Tarifa de Envio de Duplicata ao Sacado"},
    {u"08", u"Custas de Protesto"},
    {u"09", u"Custas de Sustação de Protesto"},
    {u"10", u"Custas de Cartório Distribuidor"},
    {u"11", u"Custas de Edital"},
    {u"12", u"Tarifa Sobre Devolução de Título Vencido"},
    {u"13", u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {u"16", u"Tarifa Sobre Informações Via Fax"},
    {u"17", u"Tarifa Sobre Prorrogação de Vencimento"},
    {u"18", u"Tarifa Sobre Alteração de Abatimento/Desconto"},
    {u"19", u"Tarifa Sobre Arquivo mensal (Em Ser)"},
    {u"20", u"Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {u"96", u"Tarifa Sobre Instruções – Mês anterior"},
    {u"97", u"Tarifa Sobre Baixas – Mês anterior"},
    {u"98", u"Tarifa Sobre Entradas – Mês anterior"},
    {u"99", u"Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
};

// Settlements and write-offs (occurrences 06, 09 and 17).
constexpr SiglaTexto kLiquidacao[] = {
    {u"01", u"Por Saldo"},
    {u"02", u"Por Conta"},
    {u"03", u"No Próprio Banco"},
    {u"04", u"Compensação Eletrônica"},
    {u"05", u"Compensação Convencional"},
    {u"06", u"Por Meio Eletrônico"},
    {u"07", u"Após Feriado Local"},
    {u"08", u"Em Cartório"},
    {u"09", u"Comandada Banco"},
    {u"10", u"Comandada Cliente Arquivo"},
    {u"11", u"Comandada Cliente On-line"},
    {u"12", u"Decurso Prazo - Cliente"},
    {u"13", u"Decurso Prazo - Banco"},
    {u"14", u"Protestado"},
    {u"15", u"Título Excluído"},
};

// --- Remittance codes ---------------------------------------------------------------------------

// No manual of the bank's is kept: its Parts are the source. CNAB 240: 30, "Recusa da Alegação do
// Pagador" in FEBRABAN's words, also under that kind. CNAB 400, Santander's record: 08 and 18 also
// under the kinds of Santander's words for them ("Alteração do seu número", "Sustar protesto").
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
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaRecusaAlegacaoSacado, u"30"},
    {toRemessaRecusaAlegacaoPagador, u"30"},
};

constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarControleParticipante, u"07"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtesto, u"18"},
    {toRemessaSustarProtesto, u"18"},
    {toRemessaNaoProtestar, u"98"},
};

// The remittance instructions come first in the enumeration, before every return occurrence.
bool EhInstrucaoRemessa(TZuvoTipoOcorrencia tipo) {
  return static_cast<int>(tipo) <= static_cast<int>(toRemessaHibrido);
}

// --- Record field helpers -----------------------------------------------------------------------

int64_t Dias(TDateTime de, TDateTime ate) { return static_cast<int64_t>(ate) - static_cast<int64_t>(de); }

// A date of the CNAB 400 record only from 2000 on; earlier ones (and none) are zeros.
TDateTime Desde2000(TDateTime data) { return data >= EncodeDate(2000, 1, 1) ? data : 0; }

std::u16string Ultimo(const std::u16string& texto) { return texto.empty() ? std::u16string() : texto.substr(texto.size() - 1); }

// The payer's postal code as its eight digits, a lost leading zero put back. A code of more
// digits, or with letters, is refused: cut, it would send the title elsewhere. `primeira` is its
// first column in the record, which a refusal names.
std::u16string CEP8(const std::u16string& cep, int primeira) {
  TRegistro r(8, primeira);
  r.NDigitos(primeira, primeira + 7, cep, u"CEP do sacado");
  return std::move(r).Texto();
}

}  // namespace

TZuvoInstrucoesRemessa TZuvoBancoABCBrasil::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

// CNAB 400: instruction 06 and its days at 392-393; CNAB 240: C026 and C027.
std::u16string_view TZuvoBancoABCBrasil::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"157 a 160 e 392 a 393";
}

// G074, "a partir da qual a multa deverá ser cobrada": the first day charged.
std::u16string TZuvoBancoABCBrasil::DefineDataMulta(TZuvoTitulo& ZuvoTitulo, const std::u16string& AFormat) {
  return FormatarDataRegistro(TZuvoBancoOriginal::DiaDaCobranca(DataMultaRemessa(ZuvoTitulo), ZuvoTitulo), AFormat);
}

TZuvoEspeciesDoc TZuvoBancoABCBrasil::EspeciesDoc(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kEspecies240;
  return kEspecies400;
}

TZuvoBancoABCBrasil::TZuvoBancoABCBrasil(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNome = u"ABC Brasil";
  fpNumero = 246;
  fpDigito = 2;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 8;
  fpTamanhoCarteira = 3;
  fpCarteiraSoDigitos = true;
}

// The CNAB 400 detail gives the wallet one digit (101, 102 and 201 go as 5, 4 and 6) where
// CNAB 240 gives it three: under CNAB 400 another wallet got a boleto the remittance then refused.
void TZuvoBancoABCBrasil::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  TZuvoBancoClass::ValidarCarteira(ZuvoTitulo);
  int64_t codigo = NumeroDaCarteira(ZuvoTitulo);
  if (codigo == 101) codigo = 5;
  else if (codigo == 201) codigo = 6;
  else if (codigo == 102) codigo = 4;
  CodigoCarteiraDeUmDigito(ZuvoTitulo, codigo, true);
}

std::u16string TZuvoBancoABCBrasil::GetLocalPagamento() {
  return ZuvoStr(u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso");
}

// --- Nosso número and barcode -----------------------------------------------------------------

std::u16string TZuvoBancoABCBrasil::AgenciaModalidade() {
  const TZuvoCedente& c = Cedente();
  TRegistro r = TRegistro::Parte(7, TRegistro::kCodigoDeBarras);
  r.NObrigatorio(1, 4, c.Agencia(), u"Agência").NObrigatorio(5, 7, c.Modalidade(), u"Modalidade");
  return std::move(r).Texto();
}

std::u16string TZuvoBancoABCBrasil::CalcularDigitoVerificador(TZuvoTitulo& ZuvoTitulo) {
  // Over agency, modality and nosso número as the barcode carries them (zeros on the left weigh
  // nothing in modulo 10): a blank modality would give another title's digit.
  fpModulo->SetFormulaDigito(frModulo10);
  fpModulo->SetMultiplicadorInicial(1);
  fpModulo->SetMultiplicadorFinal(2);
  fpModulo->SetMultiplicadorAtual(2);
  fpModulo->SetDocumento(AgenciaModalidade() + ZuvoTitulo.NossoNumero());
  fpModulo->Calcular();
  return IntToStr(fpModulo->DigitoFinal());
}

std::u16string TZuvoBancoABCBrasil::MontarCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  // Every part has its fixed place in the free field: one that does not fit is refused and a
  // shorter one is zero-filled, since a free field of another width is a barcode no bank reads.
  TRegistro livre = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  livre.L(1, 7, AgenciaModalidade())
      .NObrigatorio(8, 14, OperacaoObrigatoria(), u"Operação")
      .NDigitos(15, 24, ZuvoTitulo.NossoNumero(), u"Nosso Número")
      .N(25, 25, CalcularDigitoVerificador(ZuvoTitulo));
  const std::u16string campoLivre = std::move(livre).Texto();
  const std::u16string codigo = IntToStr(fpNumero) + u"9" + CalcularFatorVencimento(ZuvoTitulo.Vencimento()) +
                                FormatarValorCodigoBarras(ZuvoTitulo.ValorDocumento()) + campoLivre;
  return Copy(codigo, 1, 4) + CalcularDigitoCodigoBarras(codigo) + Copy(codigo, 5, 39);
}

// --- Printed fields -----------------------------------------------------------------------------

std::u16string TZuvoBancoABCBrasil::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return Cedente().Modalidade() + u"/" + ZuvoTitulo.NossoNumero() + u"-" + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoABCBrasil::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  return ComDigito(c.Agencia(), c.AgenciaDigito()) + u"/" + ComDigito(c.Conta(), c.ContaDigito());
}

// --- CNAB 400 -----------------------------------------------------------------------------------

// The bank receives its CNAB 400 remittance in the Santander record set, under bank 033.
void TZuvoBancoABCBrasil::GerarRegistroHeader400(int, TStringList& ARemessa) {
  vTotalTitulos = Currency();
  const TZuvoCedente& c = Cedente();
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .A(12, 26, u"COBRANCA")
      .NCodigo(27, 46, c.CodigoTransmissao(), u"Código de transmissão")
      .A(47, 76, c.NomeCedente())
      .L(77, 79, u"033")
      .A(80, 94, u"SANTANDER")
      .Data(95, 100, Now(), u"ddmmyy")
      .Zeros(101, 116)
      .Brancos(117, 391)
      .L(392, 394, u"000")
      .L(395, 400, u"000001");
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

void TZuvoBancoABCBrasil::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  ExigeMultaDoDiaSeguinte(ZuvoTitulo, fpNome);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  RecusaSemCampos(t, fpNome, {.baixa = true, .negativacao = true, .instrucao3 = true});
  // The detail carries the guarantor's name alone, and only for a beneficiary who is a person.
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  if (!Trim(avalista.CNPJCPF()).empty() ||
      (c.TipoInscricao() == TZuvoPessoa::pJuridica && !Trim(avalista.NomeAvalista()).empty()))
    RecusaSemCampo(fpNome, u"o sacador avalista");
  // The records carry the fine only as a percentage, interest only as an amount a day, the discount
  // only as an amount up to its date, and the protest in calendar days.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 2, fpNome);
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  ExigeProtestoEmDiasCorridos(t, fpNome);
  // The title's boleto carries the operation code: registered without it, it could not be paid.
  OperacaoObrigatoria();
  // The modality enters the nosso número's digit, as the barcode carries it: a digit over its
  // letters or blanks would be no title's.
  TRegistro::Parte(3, u"nosso número").NCodigo(1, 3, Trim(c.Modalidade()), u"Modalidade");

  int64_t carteira = NumeroDaCarteira(t);
  if (carteira == 101) carteira = 5;
  else if (carteira == 201) carteira = 6;
  else if (carteira == 102) carteira = 4;
  const std::u16string agenciaCobradora = carteira == 5 ? Trim(c.Agencia()) + Trim(c.AgenciaDigito()) : u"0";

  const std::u16string especieCodigo = CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);

  // No protest beside an instruction that writes the title off or withdraws its protest.
  const int64_t diasProtesto = DiasProtestoRemessa(t);
  std::u16string instrucao1 = Trim(t.Instrucao1()), instrucao2 = Trim(t.Instrucao2());
  if (diasProtesto > 0) {
    // Instruction 06 asks the bank to protest; it goes where the record has room for it.
    if (instrucao1 != u"06" && instrucao2 != u"06") {
      if (instrucao1.empty())
        instrucao1 = u"06";
      else
        instrucao2 = u"06";
    }
  }

  const TZuvoPessoa pessoa = s.Pessoa();
  const std::u16string tipoSacado = pessoa == TZuvoPessoa::pFisica ? u"01" : pessoa == TZuvoPessoa::pJuridica ? u"02" : u"99";
  const TStringList& mensagens = t.Mensagem();
  const int base = aRemessa.Count();

  TRegistro r(400);
  r.L(1, 1, u"1")
      .L(2, 3, DocumentoLimpo(c.CNPJCPF()).size() > 12 ? u"02" : u"01")
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .NEsquerda(18, 37, Trim(c.CodigoTransmissao()), u"Código de transmissão")
      .A(38, 62, t.SeuNumero())
      .NDigitos(63, 69, t.NossoNumero(), u"Nosso Número")
      .L(70, 70, CalcularDigitoVerificador(t))
      .Data(71, 76, Desde2000(t.DataAbatimento()), u"ddmmyy")
      .Brancos(77, 77)
      .L(78, 78, t.PercentualMulta() > 0 ? u"4" : u"0")
      .N(79, 82, multa, u"Percentual de multa")
      .L(83, 84, u"00")
      .Zeros(85, 97)
      .Brancos(98, 101)
      .Data(102, 107, Desde2000(TZuvoBancoOriginal::DiaDaCobranca(DataJurosRemessa(t), t)), u"ddmmyy")
      .N(108, 108, carteira, u"Carteira")
      .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .L(140, 142, u"033")
      .NCodigo(143, 147, agenciaCobradora, u"Agência cobradora")
      .A(148, 149, especieCodigo)
      .L(150, 150, u"N")
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .NEsquerda(157, 158, instrucao1, u"Instrução 1")
      .NEsquerda(159, 160, instrucao2, u"Instrução 2")
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, Desde2000(desconto.data), u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .N(327, 334, CEP8(s.CEP(), 327))
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .A(352, 381, c.TipoInscricao() == TZuvoPessoa::pJuridica ? std::u16string() : avalista.NomeAvalista())
      .L(382, 383, u" I")
      .A(384, 384, Ultimo(c.Conta()))
      .Codigo(385, 385, c.ContaDigito(), u"Dígito da conta")
      .Brancos(386, 391)
      .N(392, 393, diasProtesto, u"Dias de protesto")
      .Brancos(394, 394)
      .N(395, 400, base + 1);
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  for (int i = 0; i < mensagens.Count(); ++i) {
    TRegistro m(400);
    m.L(1, 1, u"2")
        .Brancos(2, 17)
        .NEsquerda(18, 37, Trim(c.CodigoTransmissao()), u"Código de transmissão")
        .Brancos(38, 47)
        .L(48, 49, u"01")
        .A(50, 99, mensagens[i])
        .Brancos(100, 382)
        .L(383, 383, u"I")
        .A(384, 384, Ultimo(c.Conta()))
        .Codigo(385, 385, c.ContaDigito(), u"Dígito da conta")
        .Brancos(386, 394)
        .N(395, 400, base + i + 2);
    aRemessa.Add(UpperCase(std::move(m).Texto()));
  }
  vTotalTitulos += t.ValorDocumento();
}

void TZuvoBancoABCBrasil::GerarRegistroTrailler400(TStringList& ARemessa) {
  // Every record before it carries its line number, so the last one's is the count of lines.
  TRegistro r(400);
  r.L(1, 1, u"9")
      .N(2, 7, ARemessa.Count() + 1)
      .Valor(8, 20, vTotalTitulos, u"Total dos títulos")
      .Zeros(21, 394)
      .N(395, 400, ARemessa.Count() + 1);
  ARemessa.Add(UpperCase(std::move(r).Texto()));
}

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string TZuvoBancoABCBrasil::GerarRegistroHeader240(int NumeroRemessa) {
  ISequencia = 0;
  fpQtdCobrancaSimples = fpQtdCobrancaVinculada = fpQtdCobrancaCaucionada = fpQtdCobrancaDescontada = 0;
  fpTotalCobrancaSimples = fpTotalCobrancaVinculada = fpTotalCobrancaCaucionada = fpTotalCobrancaDescontada =
      Currency();
  const TZuvoCedente& c = Cedente();
  const std::u16string inscricao = c.TipoInscricao() == TZuvoPessoa::pJuridica ? u"2" : u"1";
  const std::u16string nome = TiraAcentos(c.NomeCedente());
  const TDateTime agora = Now();

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"0000")
      .L(8, 8, u"0")
      .Brancos(9, 17)
      .L(18, 18, inscricao)
      .Documento(19, 32, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(33, 52, c.Convenio(), u"Convênio")
      .CodigoDigitos(53, 72, c.Convenio(), u"Convênio")
      .U(73, 102, nome)
      .A(103, 132, u"BANCO ABC BRASIL")
      .Brancos(133, 142)
      .L(143, 143, u"1")
      .Data(144, 151, agora, u"ddmmyyyy")
      .Hora(152, 157, agora, u"hhmmss")
      .N(158, 163, NumeroRemessa, u"Número da remessa")
      .L(164, 166, u"040")
      .L(167, 171, u"00000")
      .Brancos(172, 240);

  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"1")
      .L(9, 9, u"R")
      .L(10, 11, u"01")
      .Brancos(12, 13)
      .L(14, 16, u"030")
      .Brancos(17, 17)
      .L(18, 18, inscricao)
      .Documento(19, 33, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .CodigoDigitos(34, 53, c.Convenio(), u"Convênio")
      .CodigoDigitos(54, 73, c.Convenio(), u"Convênio")
      .U(74, 103, nome)
      .Brancos(104, 183)
      .N(184, 191, NumeroRemessa, u"Número da remessa")
      .Data(192, 199, agora, u"ddmmyyyy")
      .Zeros(200, 207)
      .Brancos(208, 240);
  return arquivo.Texto() + u"\r\n" + lote.Texto();
}

std::u16string TZuvoBancoABCBrasil::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& s = t.Sacado();
  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  RecusaSemCampos(t, fpNome, {.negativacao = true, .instrucao3 = true});
  // The document number takes the place of the host's own number, which no other field carries.
  if (!Trim(t.SeuNumero()).empty() && !Trim(t.NumeroDocumento()).empty() && Trim(t.SeuNumero()) != Trim(t.NumeroDocumento()))
    RecusaSemCampo(fpNome, u"o seu número ao lado do número do documento");
  // FEBRABAN's codes carry each kind: interest as an amount a day or a monthly rate (C018), the
  // three discounts in the kinds of C021, the fine as an amount or a rate (G073).
  const int64_t valorMulta = MultaRemessa(t, UnidadeMulta::DoTitulo, 2, fpNome);
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal}, 2, fpNome);
  const std::array<DescontoRegistro, 3> descontos = DescontosFebraban(t, 2, fpNome);
  const DescontoRegistro& desconto = descontos[0];
  OperacaoObrigatoria();

  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string digito = CalcularDigitoVerificador(t);

  std::u16string carac;
  switch (t.CaracTitulo()) {
    case TZuvoCaracTitulo::tcSimples: carac = u"1"; break;
    case TZuvoCaracTitulo::tcVinculada: carac = u"5"; break;
    case TZuvoCaracTitulo::tcCaucionada: carac = u"3"; break;
    case TZuvoCaracTitulo::tcDescontada: carac = u"4"; break;
    default:
      throw Exception(Format(u"Característica do título \"%s\" sem código no CNAB 240 do %s (segmento P, posição "
                             u"58): informe tcSimples, tcVinculada, tcCaucionada ou tcDescontada",
                             {EnumName(t.CaracTitulo()), fpNome}));
  }

  // The pieces that can refuse the title come first, so a refused title leaves the lot's counts as
  // they were.
  auto pessoa = [this](TZuvoPessoa p, const char16_t* quem, int coluna) -> std::u16string {
    switch (p) {
      case TZuvoPessoa::pFisica: return u"1";
      case TZuvoPessoa::pJuridica: return u"2";
      case TZuvoPessoa::pOutras: return u"9";
      default:
        throw Exception(Format(u"Tipo de pessoa do %s sem código no CNAB 240 do %s (segmento Q, posição %d): informe "
                               u"pFisica, pJuridica ou pOutras",
                               {quem, fpNome, coluna}));
    }
  };
  const std::u16string tipoSacado = pessoa(s.Pessoa(), u"sacado", 18);
  // A guarantor named by a document has a kind: a blank in its place is no code of C005.
  const std::u16string tipoAvalista =
      Trim(avalista.CNPJCPF()).empty() ? u"0" : pessoa(avalista.Pessoa(), u"avalista", 154);
  const std::u16string cep = CEP8(s.CEP(), 129);

  const std::u16string instrucao1 = Trim(t.Instrucao1());
  const std::u16string instrucao2 = Trim(t.Instrucao2());
  std::u16string protesto = instrucao1;
  // No protest beside an instruction that writes the title off or withdraws its protest.
  int64_t diasProtesto = DiasProtestoRemessa(t);
  if (diasProtesto == 0) {
    protesto = u"3";
  } else {
    // Without the host's code, the days counted as the title counts them (C026).
    if (protesto.empty()) protesto = CodigoProtestoFebraban(t);
    if (protesto != u"0" && protesto != u"1" && protesto != u"2" && protesto != u"3" && protesto != u"9")
      throw Exception(Format(u"Código de protesto informado incorretamente! Instrução 1 (pInstrucao1) \"%s\" no "
                             u"segmento P, posição 221: use 0, 1, 2, 3 ou 9",
                             {protesto}));
    // A code of calendar days counts the days to the protest date in calendar days, whatever the
    // title counts them in.
    if (protesto != u"2" && t.DataProtesto() > 0) diasProtesto = Dias(t.Vencimento(), t.DataProtesto());
  }
  // Without the host's code, a write-off date asks for the write-off.
  const std::u16string baixa = !instrucao2.empty() ? instrucao2 : DiasBaixaRemessa(t) > 0 ? u"1" : u"2";
  if (baixa != u"1" && baixa != u"2" && baixa != u"3")
    throw Exception(Format(u"Código de Baixa/Devolução informado incorretamente! Instrução 2 (pInstrucao2) \"%s\" "
                           u"no segmento P, posição 224: use 1, 2 ou 3",
                           {baixa}));
  const int64_t diasBaixa = t.DataBaixa() > 0 ? std::abs(Dias(t.Vencimento(), t.DataBaixa())) : 0;

  std::u16string distribuicao = c.IdentDistribuicao() == TZuvoIdentDistribuicao::tbBancoDistribui ? u"1" : u"2";

  // Every segment opens the same way; the counter numbers them across the whole lot.
  int sequencia = ISequencia;
  auto segmento = [&](char16_t letra) {
    TRegistro r(240);
    r.N(1, 3, fpNumero).L(4, 7, u"0001").L(8, 8, u"3").N(9, 13, ++sequencia, u"Sequência do lote")
        .L(14, 14, std::u16string(1, letra)).Brancos(15, 15).L(16, 17, movimento);
    return r;
  };

  TRegistro p = segmento(u'P');
  p.CodigoDigitos(18, 37, c.Convenio(), u"Convênio")
      .L(38, 38, u"5")
      .L(39, 41, u"000")
      .L(42, 43, u"00")
      .NCodigo(44, 46, c.Modalidade(), u"Modalidade")
      .NDigitos(47, 56, t.NossoNumero(), u"Nosso Número")
      .L(57, 57, digito)
      .L(58, 58, carac)
      .L(59, 59, u"1")
      .L(60, 60, u"2")
      .L(61, 61, u"2")
      .L(62, 62, distribuicao)
      // The title's document number, the host's key for the return; its own number when it has none.
      .Codigo(63, 77, TrimRight(Trim(t.NumeroDocumento()).empty() ? t.SeuNumero() : t.NumeroDocumento()),
              kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .L(101, 105, u"00000")
      .L(106, 106, u"0")
      .L(107, 108, CodigoEspecieDoc(t, TZuvoLayoutRemessa::c240))
      .L(109, 109, t.Aceite() == TZuvoAceiteTitulo::atSim ? u"S" : u"N")
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, !(t.ValorMoraJuros() > Currency())            ? u"3"
                   : juros.unidade == UnidadeJuros::TaxaMensal ? u"2"
                                                               : u"1")
      // C019: the first day charged, after the due date.
      .Data(119, 126, TZuvoBancoOriginal::DiaDaCobranca(DataJurosRemessa(t), t), u"ddmmyyyy")
      .N(127, 141, juros.digitos, u"Valor de juros de mora");
  // A discount without its date runs to the due date; one a day paid early has no date.
  p.L(142, 142, CodigoDescontoFebraban(desconto))
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Valor do desconto")
      .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
      .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
      .A(196, 220, t.NossoNumero() + digito)
      .L(221, 221, protesto)
      // A period of protest the field cannot hold is refused: cut, it would protest on another day.
      .N(222, 223, diasProtesto, u"Dias de protesto")
      .L(224, 224, baixa)
      .N(225, 227, diasBaixa, u"Dias para baixa")
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  const std::u16string endereco =
      Trim(LogradouroComNumero(Trim(s.Logradouro()), u" ", Trim(s.Numero()), 40) + Trim(s.Complemento()));
  TRegistro q = segmento(u'Q');
  q.L(18, 18, tipoSacado)
      .Documento(19, 33, Trim(s.CNPJCPF()), u"CNPJ/CPF do sacado")
      .A(34, 73, Trim(s.NomeSacado()))
      .A(74, 113, endereco)
      .A(114, 128, Trim(s.Bairro()))
      .N(129, 133, cep.substr(0, 5))
      .N(134, 136, cep.substr(5))
      .A(137, 151, Trim(s.Cidade()))
      .A(152, 153, s.UF())
      .L(154, 154, tipoAvalista)
      .DocumentoSeHouver(155, 169, Trim(avalista.CNPJCPF()), u"CNPJ/CPF do sacador avalista")
      .A(170, 209, avalista.NomeAvalista())
      .L(210, 212, u"000")
      .Brancos(213, 240);

  TRegistro r = segmento(u'R');
  // The segment's value or percentage of the fine has two decimals, as in every FEBRABAN segment R.
  DescontosEMultaSegmentoR(r, t, descontos[1], descontos[2], valorMulta);
  r.Brancos(90, 240);

  const TStringList& m = t.Mensagem();
  std::u16string mensagem;
  if (m.Count() >= 1) mensagem = PadRight(m[0], 70);
  if (m.Count() >= 2) mensagem += PadRight(m[1], 70);
  TRegistro sS = segmento(u'S');
  sS.L(18, 18, u"1").L(19, 20, u"01").A(21, 160, mensagem).L(161, 162, u"01").Brancos(163, 240);

  std::u16string texto = p.Texto() + u"\r\n" + q.Texto() + u"\r\n" + r.Texto() + u"\r\n" + sS.Texto();

  TZuvoListadeNFes& notas = t.ListaDadosNFe();
  if (notas.Count() > 0) {
    const TZuvoDadosNFe& n1 = notas[0];
    TRegistro y = segmento(u'Y');
    y.L(18, 19, u"52")
        .A(20, 34, n1.NumNFe())
        .Valor(35, 49, n1.ValorNFe(), u"Valor da nota fiscal")
        .Data(50, 57, n1.EmissaoNFe(), u"ddmmyyyy")
        .NDigitos(58, 101, n1.ChaveNFe(), u"Chave da NF-e");
    if (notas.Count() > 1) {
      const TZuvoDadosNFe& n2 = notas[1];
      y.A(102, 116, n2.NumNFe())
          .Valor(117, 131, n2.ValorNFe(), u"Valor da nota fiscal")
          .Data(132, 139, n2.EmissaoNFe(), u"ddmmyyyy")
          .NDigitos(140, 183, n2.ChaveNFe(), u"Chave da NF-e");
    } else {
      y.Brancos(102, 116).Zeros(117, 183);
    }
    y.Brancos(184, 240);
    texto += u"\r\n" + y.Texto();
  }

  // The title went whole: the lot counts it. The codes the segments carry stay in the records: the
  // title and the beneficiary are the host's.
  ISequencia = sequencia;
  switch (t.CaracTitulo()) {
    case TZuvoCaracTitulo::tcSimples: ++fpQtdCobrancaSimples; fpTotalCobrancaSimples += t.ValorDocumento(); break;
    case TZuvoCaracTitulo::tcVinculada: ++fpQtdCobrancaVinculada; fpTotalCobrancaVinculada += t.ValorDocumento(); break;
    case TZuvoCaracTitulo::tcCaucionada: ++fpQtdCobrancaCaucionada; fpTotalCobrancaCaucionada += t.ValorDocumento(); break;
    default: ++fpQtdCobrancaDescontada; fpTotalCobrancaDescontada += t.ValorDocumento(); break;
  }
  return texto;
}

std::u16string TZuvoBancoABCBrasil::GerarRegistroTrailler240(TStringList&) {
  TRegistro lote(240);
  lote.N(1, 3, fpNumero)
      .L(4, 7, u"0001")
      .L(8, 8, u"5")
      .Brancos(9, 17)
      .N(18, 23, ISequencia + 2, u"Registros do lote")
      .N(24, 29, fpQtdCobrancaSimples, u"Títulos em cobrança simples")
      .Valor(30, 46, fpTotalCobrancaSimples, u"Total da cobrança simples")
      .N(47, 52, fpQtdCobrancaVinculada, u"Títulos em cobrança vinculada")
      .Valor(53, 69, fpTotalCobrancaVinculada, u"Total da cobrança vinculada")
      .N(70, 75, fpQtdCobrancaCaucionada, u"Títulos em cobrança caucionada")
      .Valor(76, 92, fpTotalCobrancaCaucionada, u"Total da cobrança caucionada")
      .N(93, 98, fpQtdCobrancaDescontada, u"Títulos em cobrança descontada")
      .Valor(99, 115, fpTotalCobrancaDescontada, u"Total da cobrança descontada")
      .Brancos(116, 240);

  TRegistro arquivo(240);
  arquivo.N(1, 3, fpNumero)
      .L(4, 7, u"9999")
      .L(8, 8, u"9")
      .Brancos(9, 17)
      .L(18, 23, u"000001")
      .N(24, 29, ISequencia + 4, u"Registros do arquivo")
      .L(30, 35, u"000000")
      .Brancos(36, 240);
  return lote.Texto() + u"\r\n" + arquivo.Texto();
}

// --- Return reading -----------------------------------------------------------------------------

void TZuvoBancoABCBrasil::LerRetorno400(const TLinhasRetorno&) {
  // Reading nothing would answer success with no titles while the file may hold payments.
  throw Exception(ZuvoStr(u"O retorno CNAB 400 do banco ABC Brasil não é lido: use o arquivo de retorno CNAB 240"));
}

void TZuvoBancoABCBrasil::LerRetorno240(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string cabecalho = ARetorno.Count() > 0 ? ARetorno[0] : std::u16string();
  if (LerCampo(cabecalho, 1, 3) != u"246")
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u" não é um arquivo de retorno do banco\r\n" + u"Banco ABC Brasil"));

  const bool cpf = LerInteiro(cabecalho, 18, 18, 0) == 1;
  const std::u16string documento = DocumentoLimpo(LerCampo(cabecalho, 19, 32));
  // A CPF is held with 11 digits and written with 14.
  if (!boleto.LeCedenteRetorno() && !MesmoDocumento(documento, Cedente().CNPJCPF()))
    throw Exception(ZuvoStr(u"CNPJ\\CPF do arquivo inválido"));

  // Changed on a copy and replaced whole: a document the validator refuses leaves the beneficiary
  // as it was. The kind goes first, so the document is validated as what the file says it is.
  TZuvoCedente cedente = Cedente();
  cedente.SetNomeCedente(LerCampo(cabecalho, 73, 102));
  cedente.SetTipoInscricao(cpf ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
  DefineCNPJCPFCedenteRetorno(cedente, documento);
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  boleto.SetDataArquivo(LerData(cabecalho, 144, 151, u"ddmmyyyy", 0));
  boleto.SetNumeroArquivo(static_cast<int>(LerInteiro(cabecalho, 158, 163, 0)));

  TZuvoTitulo* titulo = nullptr;
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 8, 8) != u"3") continue;
    const std::u16string segmento = LerCampo(linha, 14, 14);
    if (segmento == u"T") {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      titulo = &t;
      t.SetNossoNumero(LerCampoTamanho(linha, 47, fpTamanhoMaximoNossoNum));
      t.SetSeuNumero(LerCampo(linha, 59, 73));
      t.SetNumeroDocumento(LerCampo(linha, 59, 73));
      t.SetCarteira(LerCampo(linha, 58, 58));
      t.SetValorDocumento(LerValor(linha, 82, 96));
      t.SetValorDespesaCobranca(LerValor(linha, 199, 213));
      t.SetVencimento(LerData(linha, 74, 81, u"ddmmyyyy"));
      TZuvoSacado& s = t.Sacado();
      s.SetPessoa(LerCampo(linha, 133, 133) == u"1" ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica);
      s.SetCNPJCPF(Trim(LerCampo(linha, 134, 148)));
      s.SetNomeSacado(Trim(LerCampo(linha, 149, 188)));
      LerOcorrencia240(t, linha);
    } else if (segmento == u"U" && titulo != nullptr) {
      // A segment U before any segment T belongs to no title of the file.
      TZuvoTitulo& t = *titulo;
      t.SetValorMoraJuros(LerValor(linha, 18, 32));
      t.SetValorDesconto(LerValor(linha, 33, 47));
      t.SetValorAbatimento(LerValor(linha, 48, 62));
      t.SetValorIOF(LerValor(linha, 63, 77));
      t.SetValorPago(LerValor(linha, 78, 92));
      t.SetValorRecebido(LerValor(linha, 78, 92));
      t.SetValorOutrasDespesas(LerValor(linha, 108, 122));
      t.SetValorOutrosCreditos(LerValor(linha, 123, 137));
      t.SetDataOcorrencia(LerData(linha, 138, 145, u"ddmmyyyy"));
      t.SetDataCredito(LerData(linha, 146, 153, u"ddmmyyyy"));
    }
  }
}

void TZuvoBancoABCBrasil::LerOcorrencia240(TZuvoTitulo& Titulo, const std::u16string& ALinha) {
  const std::u16string campo = LerCampo(ALinha, 16, 17);
  // A blank code reads as code 00, which the bank's table does not know.
  DefineOcorrenciaRetorno(Titulo, Trim(campo).empty() ? std::u16string(u"00") : campo);
  const TZuvoOcorrencia& ocorrencia = Titulo.OcorrenciaOriginal();

  TStringList& motivos = Titulo.MotivoRejeicaoComando();
  TStringList& descricoes = Titulo.DescricaoMotivoRejeicaoComando();
  motivos.Clear();
  descricoes.Clear();
  if (ocorrencia.Tipo() == toRetornoTituloDDARecusadoCIP) {
    const std::u16string recusa = LerCampo(ALinha, 214, 221);
    motivos.Add(recusa);
    descricoes.Add(recusa);
    return;
  }
  const std::u16string codigo = ocorrencia.CodigoBanco();
  for (int ini = 214; ini <= 222; ini += 2) {
    const std::u16string motivo = LerCampo(ALinha, ini, ini + 1);
    const std::u16string aparado = Trim(motivo);
    if (aparado.empty() || aparado == u"00") continue;
    motivos.Add(motivo);
    descricoes.Add(DescricaoMotivo(codigo, motivo));
  }
}

// --- Code tables --------------------------------------------------------------------------------

TZuvoTipoOcorrencia TZuvoBancoABCBrasil::CodOcorrenciaToTipo(int CodOcorrencia) {
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const CodigoTipo* achado = PorCodigo(c240 ? std::span<const CodigoTipo>(kRetorno240) : kRetorno400, CodOcorrencia);
  if (!achado) achado = PorCodigo(kRetornoComum, CodOcorrencia);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string TZuvoBancoABCBrasil::CodigoDoTipo(TZuvoTipoOcorrencia TipoOcorrencia) {
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const CodigoTipo* achado = PorTipo(c240 ? std::span<const CodigoTipo>(kCodigo240) : kCodigo400, TipoOcorrencia);
  if (!achado) achado = PorTipo(kCodigoComum, TipoOcorrencia);
  return achado ? IntToStrZero(achado->codigo, 2) : std::u16string();
}

std::u16string TZuvoBancoABCBrasil::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  std::u16string codigo = CodigoDoTipo(TipoOcorrencia);
  // Only a return occurrence is refused. A title the host has just entered holds a remittance
  // instruction, which has no return code: refusing it would fail the data of every new title.
  if (codigo.empty() && !EhInstrucaoRemessa(TipoOcorrencia))
    throw Exception(ZuvoStr(u"Tipo de Ocorrência de Retorno não suportada!"));
  return codigo;
}

std::u16string TZuvoBancoABCBrasil::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  const std::u16string codigo = TipoOcorrenciaToCod(TipoOcorrencia);
  return codigo.empty() ? std::u16string() : DescricaoDoCodigo(StrToIntDef(codigo, 0));
}

std::u16string TZuvoBancoABCBrasil::DescricaoDoCodigo(int codigo) {
  const bool c240 = ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240;
  const char16_t* texto = Texto(c240 ? std::span<const CodigoTexto>(kDescricao240) : kDescricao400, codigo);
  if (!texto) texto = Texto(kDescricao, codigo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

std::u16string TZuvoBancoABCBrasil::DescricaoMotivo(const std::u16string& CodOcorrencia,
                                                    const std::u16string& CodMotivo) {
  std::span<const SiglaTexto> tabela;
  if (CodOcorrencia == u"02" || CodOcorrencia == u"03" || CodOcorrencia == u"26" || CodOcorrencia == u"30")
    tabela = kRejeicao;
  else if (CodOcorrencia == u"28")
    tabela = kTarifa;
  else if (CodOcorrencia == u"06" || CodOcorrencia == u"09" || CodOcorrencia == u"17")
    tabela = kLiquidacao;
  else
    return CodMotivo + ZuvoStr(u" - Outros Motivos");
  const char16_t* texto = TextoDaSigla(tabela, CodMotivo);
  return texto ? ZuvoStr(texto) : std::u16string();
}

std::u16string TZuvoBancoABCBrasil::CodMotivoRejeicaoToDescricaoTexto(TZuvoTipoOcorrencia TipoOcorrencia,
                                                                     const std::u16string& CodMotivo) {
  return DescricaoMotivo(TipoOcorrenciaToCod(TipoOcorrencia), CodMotivo);
}

}  // namespace tavro
