#include "banks/BancoUnicredRS.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/codigos_remessa.h"
#include "core/registro.h"
#include "core/remessa_regras.h"
#include "core/tabelas.h"
#include "core/titulo.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Occurrence codes ------------------------------------------------------------------------------

// The bank's manual of both exchanges gives each family its own table: C044 for CNAB 240, the
// "Identificação da Ocorrência" of the return's detail for CNAB 400.
constexpr CodigoTipo kRetorno240[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
};

constexpr CodigoTexto kDescricao240[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação"},
    {9, u"09-Baixa"},
    {12, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {26, u"26-Instrução Rejeitada"},
    {27, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {41, u"41-Confirmação da alteração do número controle do Participante"},
    {42, u"42-Confirmação da alteração dos dados do Sacado"},
};

// 21 confirms the instruction not to protest (10 of the remittance).
constexpr CodigoTipo kRetorno400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoInstrucaoRejeitada},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
};

constexpr CodigoTexto kDescricao400[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação Normal"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {10, u"10-Baixado conforme instruções da Agência"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidação em Cartório"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, u"21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, u"24-Entrada rejeitada por CEP Irregular"},
    {27, u"27-Baixa Rejeitada"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação Pedido Alteração Outros Dados"},
};

constexpr TabelasOcorrencia kTabelas{kRetorno240, kRetorno400, {}, kDescricao240, kDescricao400, {}};

// --- Remittance codes -----------------------------------------------------------------------------

// C004 of Unicred do Brasil's CNAB 240 remittance, which the three Unicred layouts write, whole: 40,
// "Alteração de Carteira", moves the title to the wallet segment P carries (57-58, C006). A code
// read back gives its first kind, the manual's words, as Unicred do Brasil's CNAB 400 reads the
// same codes; the kinds after it are those earlier versions wrote it as.
constexpr TZuvoInstrucaoRemessa kInstrucoes240[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaProtestar, u"09"},
    {toRemessaSustarProtestoManterCarteira, u"11"},
    {toRemessaCancelarInstrucaoProtesto, u"11"},
    {toRemessaAlterarSeuNumero, u"22"},
    {toRemessaAlterarControleParticipante, u"22"},
    {toRemessaAlterarDadosPagador, u"23"},
    {toRemessaAlterarNomeEnderecoSacado, u"23"},
    {toRemessaSustarProtestoBaixarTitulo, u"25"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"25"},
    {toRemessaProtestoAutomatico, u"26"},
    {toRemessaTransferenciaCarteira, u"40"},
};

// "109 a 110 Identificação ocorrência" of the CNAB 400 remittance, whole.
constexpr TZuvoInstrucaoRemessa kInstrucoes400[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarNumeroControle, u"08"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaSustarProtestoBaixarTitulo, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaSustarProtestoManterCarteira, u"19"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaAlterarOutrosDados, u"31"},
};

// --- Motives ---------------------------------------------------------------------------------------

// C047: the reasons of a CNAB 240 entry, instruction or change of data rejected (03, 26, 30).
constexpr CodigoTexto kMotivosRejeicao240[] = {
    {3, u"03-Código do Segmento Inválido"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {16, u"16-Data de Vencimento Inválida"},
    {18, u"18-Vencimento Fora do Prazo de Operação"},
    {20, u"20-Valor do Título Inválido"},
    {24, u"24-Data da Emissão Inválida"},
    {25, u"25-Data da Emissão Posterior a Data de Entrada"},
    {27, u"27-Valor/ Taxa de Juros de Mora Inválido"},
    {33, u"33-Valor do Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com ordem de Protesto Emitida"},
    {41, u"41-Pedido de Cancelamento /Sustação para Títulos sem Instrução de Protesto"},
    {42, u"42-Código para Baixa/ Devolução Inválido"},
    {44, u"44-Código da Moeda Inválido"},
    {45, u"45-Nome do Sacado Não Informado"},
    {46, u"46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, u"47-Endereço do Sacado Não Informado"},
    {49, u"49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {52, u"52-Unidade da Federação Inválida"},
    {53, u"53-Tipo/ Número de Inscrição do Sacador/ Avalista Inválidos"},
    {55, u"55-Nosso Número no Banco Correspondente Não Informado"},
    {60, u"60-Movimento para Título Não Cadastrado"},
    {63, u"63-Entrada para Título já Cadastrado"},
    {64, u"64-Número da Linha Inválido"},
    {80, u"80-Data do Desconto Inválida"},
};

constexpr MotivoTipo kMotivos400[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01-Código do Banco inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 4, u"04-Código de ocorrência não permitido para a carteira"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 5, u"05-Código de ocorrência não numérico"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 8, u"08-Nosso número inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 15, u"15-Característica da cobrança incompatível"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 16, u"16-Data de vencimento inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 17, u"17-Data de vencimento anterior à data de emissão"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 18, u"18-Vencimento fora do prazo de operação"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 24, u"24-Data de emissão inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 29, u"29-Valor do desconto maior ou igual ao valor do título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 30, u"30-Desconto a conceder não confere"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 31, u"31-Concessão de desconto já existente (Desconto anterior)"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 33, u"33-Valor do abatimento inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 34, u"34-Valor do abatimento maior ou igual ao valor do título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 38, u"38-Prazo para protesto inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 39, u"39-Pedido de protesto não permitido para o título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 40, u"40-Título com ordem de protesto emitida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 42, u"42-Código para baixa/devolução inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 60, u"60-Movimento para título não cadastrado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85-Título com Pagamento Vinculado."},
    {toRetornoBaixadoInstAgencia, 0, u"00-Baixa Comandada"},
    {toRetornoBaixadoViaArquivo, 0, u"00-Ocorrencia aceita"},
    {toRetornoBaixadoViaArquivo, 10, u"10=Baixa comandada pelo cliente"},
    {toRetornoBaixaRejeitada, 4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 7, u"07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 8, u"08-Nosso numero invalido"},
    {toRetornoBaixaRejeitada, 10, u"10-Carteira invalida"},
    {toRetornoBaixaRejeitada, 15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {toRetornoBaixaRejeitada, 40, u"40-Titulo com ordem de protesto emitida"},
    {toRetornoBaixaRejeitada, 60, u"60-Movimento para titulo nao cadastrado"},
    {toRetornoBaixaRejeitada, 77, u"77-Transferencia para desconto nao permitida"},
    {toRetornoBaixaRejeitada, 85, u"85-Titulo com pagamento vinculado"},
    {toRetornoEntradaRejeitaCEPIrregular, 0, u"00-CEP invalido"},
    {toRetornoInstrucaoRejeitada, 1, u"01-Código do banco inválido"},
    {toRetornoInstrucaoRejeitada, 2, u"02-Código do registro detalhe inválido"},
    {toRetornoInstrucaoRejeitada, 4, u"04-Código de ocorrência não permitido para a carteira"},
    {toRetornoInstrucaoRejeitada, 5, u"05-Código de ocorrência não numérico"},
    {toRetornoInstrucaoRejeitada, 7, u"07-Agência/Conta/Dígito inválidos"},
    {toRetornoInstrucaoRejeitada, 8, u"08-Nosso número inválido"},
    {toRetornoInstrucaoRejeitada, 10, u"10-Carteira inválida"},
    {toRetornoInstrucaoRejeitada, 15, u"15-Característica da cobrança incompatível"},
    {toRetornoInstrucaoRejeitada, 16, u"16-Data de vencimento inválida"},
    {toRetornoInstrucaoRejeitada, 17, u"17-Data de vencimento anterior à data de emissão"},
    {toRetornoInstrucaoRejeitada, 18, u"18-Vencimento fora do prazo de operação"},
    {toRetornoInstrucaoRejeitada, 20, u"20-Valor do título inválido"},
    {toRetornoInstrucaoRejeitada, 21, u"21-Espécie do título inválida"},
    {toRetornoInstrucaoRejeitada, 22, u"22-Espécie não permitida para a carteira"},
    {toRetornoInstrucaoRejeitada, 24, u"24-Data de emissão inválida"},
    {toRetornoInstrucaoRejeitada, 28, u"28-Código do desconto inválido"},
    {toRetornoInstrucaoRejeitada, 29, u"29-Valor do desconto maior ou igual ao valor do título"},
    {toRetornoInstrucaoRejeitada, 30, u"30-Desconto a conceder não confere"},
    {toRetornoInstrucaoRejeitada, 31, u"31-Concessão de desconto - Já existe desconto anterior"},
    {toRetornoInstrucaoRejeitada, 33, u"33-Valor do abatimento inválido"},
    {toRetornoInstrucaoRejeitada, 34, u"34-Valor do abatimento maior ou igual ao valor do título"},
    {toRetornoInstrucaoRejeitada, 36, u"36-Concessão abatimento - Já existe abatimento anterior"},
    {toRetornoInstrucaoRejeitada, 38, u"38-Prazo para protesto inválido"},
    {toRetornoInstrucaoRejeitada, 39, u"39-Pedido de protesto não permitido para o título"},
    {toRetornoInstrucaoRejeitada, 40, u"40-Título com ordem de protesto emitida"},
    {toRetornoInstrucaoRejeitada, 41, u"41-Pedido de cancelamento/sustação sem instrução de protesto"},
    {toRetornoInstrucaoRejeitada, 42, u"42-Código para baixa/devolução inválido"},
    {toRetornoInstrucaoRejeitada, 45, u"45-Nome do pagador não informado"},
    {toRetornoInstrucaoRejeitada, 46, u"46-Tipo/número de inscrição do pagador inválidos"},
    {toRetornoInstrucaoRejeitada, 47, u"47-Endereço do pagador não informado"},
    {toRetornoInstrucaoRejeitada, 48, u"48-CEP inválido"},
    {toRetornoInstrucaoRejeitada, 60, u"60-Movimento para título não cadastrado"},
    {toRetornoInstrucaoRejeitada, 85, u"85-Título com pagamento vinculado"},
    {toRetornoInstrucaoRejeitada, 86, u"86-Seu número inválido"},
    {toRetornoInstrucaoRejeitada, 99, u"99-Outros"},
    {toRetornoLiquidado, 0, u"00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, u"15-Titulo pago com cheque"},
    {toRetornoLiquidado, 42, u"42-Rateio nao efetuado"},
    {toRetornoLiquidadoEmCartorio, 0, u"00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, u"15-Pago com cheque"},
    {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
    {toRetornoRegistroRecusado, 2, u"02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, 3, u"03-Codigo da Ocorrencia Invalida"},
    {toRetornoRegistroRecusado, 4, u"04-Codigo de ocorrencia nao permitida para a carteira"},
    {toRetornoRegistroRecusado, 5, u"05-Codigo de ocorrencia nao numerico"},
    {toRetornoRegistroRecusado, 7, u"07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoRegistroRecusado, 8, u"08-Nosso numero invalido"},
    {toRetornoRegistroRecusado, 9, u"09-Nosso numero duplicado"},
    {toRetornoRegistroRecusado, 10, u"10-Carteira invalida"},
    {toRetornoRegistroRecusado, 16, u"16-Data de vencimento invalida"},
    {toRetornoRegistroRecusado, 18, u"18-Vencimento fora do prazo de operacao"},
    {toRetornoRegistroRecusado, 20, u"20-Valor do titulo invalido"},
    {toRetornoRegistroRecusado, 21, u"21-Especie do titulo invalida"},
    {toRetornoRegistroRecusado, 22, u"22-Especie nao permitida para a carteira"},
    {toRetornoRegistroRecusado, 24, u"24-Data de emissao invalida"},
    {toRetornoRegistroRecusado, 38, u"38-Prazo para protesto invalido"},
    {toRetornoRegistroRecusado, 44, u"44-Agencia cedente nao prevista"},
    {toRetornoRegistroRecusado, 45, u"45-Nome do pagador nao informado"},
    {toRetornoRegistroRecusado, 46, u"46-Tipo/numero de inscricao do pagador invalidos"},
    {toRetornoRegistroRecusado, 47, u"47-Endereco do pagador nao informado"},
    {toRetornoRegistroRecusado, 48, u"48-CEP invalido"},
    {toRetornoRegistroRecusado, 63, u"63-Entrada para titulo ja cadastrado"},
    {toRetornoRegistroRecusado, 99, u"99-Outros"},
};

// A motive the bank's group does not list.
std::u16string OutrosMotivos(int CodMotivo) { return IntToStrZero(CodMotivo, 2) + u" - Outros Motivos"; }


}  // namespace

void TZuvoBancoUnicredRS::DigitoUnico(TRegistro& r, int pos, const std::u16string& digito, std::u16string_view nome) {
  if (digito.size() > 1)
    throw Exception(Format(u"%s %s não cabe na posição %d do registro (1 caractere)", {nome, digito, pos}));
  r.A(pos, pos, digito);
}

// No record of either family carries the kind of document (Unicred ES's CNAB 400 writes "00" for
// every title): any kind is taken.
TZuvoEspeciesDoc TZuvoBancoUnicredRS::EspeciesDoc(TZuvoLayoutRemessa) const {
  return {};
}

TZuvoBancoUnicredRS::TZuvoBancoUnicredRS(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 4;
  fpNome = u"UNICRED";
  fpNumero = 91;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 3;
  fpCodParametroMovimento = u"113";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
  // The wallet's digits go into the nosso número's digit and into the records' numeric fields:
  // letters would go as another wallet's code.
  fpCarteiraSoDigitos = true;
}

// Segment P gives the wallet two digits (the bank's codes 11 to 51); the CNAB 400 detail takes three.
// While CNAB 240 is the family, a third significant digit is refused wherever the title goes.
void TZuvoBancoUnicredRS::ValidarCarteira(const TZuvoTitulo& ZuvoTitulo) const {
  TZuvoBancoClass::ValidarCarteira(ZuvoTitulo);
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240 && NumeroDaCarteira(ZuvoTitulo) > 99)
    throw Exception(Format(u"Carteira (pCarteira) \"%s\" inválida para o CNAB 240 do %s: o código da carteira tem 2 "
                           u"dígitos",
                           {ZuvoTitulo.CarteiraDigitada(), fpNome}));
}

// --- Nosso número and barcode ---------------------------------------------------------------------

std::u16string TZuvoBancoUnicredRS::DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) {
  // Only the last two digits of the three-digit wallet enter the digit.
  return Copy(PadLeft(Trim(ZuvoTitulo.Carteira()), 3, u'0'), 2, 2) + ZuvoTitulo.NossoNumero();
}

std::u16string TZuvoBancoUnicredRS::ConverterDigitoModuloFinal() {
  // Remainders 0 and 1 both give 0.
  if (Modulo().ModuloFinal() == 1) return u"0";
  return IntToStr(Modulo().DigitoFinal());
}

std::u16string TZuvoBancoUnicredRS::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  const TZuvoCedente& c = Cedente();
  // The account in nine places and its digit in the tenth.
  TRegistro cedente = TRegistro::Parte(fpTamanhoAgencia + 10, TRegistro::kCodigoDeBarras);
  cedente.NObrigatorio(1, fpTamanhoAgencia, c.Agencia(), u"Agência")
      .NObrigatorio(fpTamanhoAgencia + 1, fpTamanhoAgencia + 9, c.Conta(), u"Conta")
      .NObrigatorio(fpTamanhoAgencia + 10, fpTamanhoAgencia + 10, c.ContaDigito(), u"Dígito da conta");
  const std::u16string campo = std::move(cedente).Texto() + ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo);
  // An agency or a nosso número longer than the layout's (a title read from a return file) would
  // give a barcode of another length that no bank reads.
  if (campo.size() != 25)
    throw Exception(Format(u"Campo livre do código de barras do %s deve ter 25 posições: %s", {fpNome, campo}));
  return campo;
}

std::u16string TZuvoBancoUnicredRS::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return Copy(PadLeft(Trim(ZuvoTitulo.Carteira()), 3, u'0'), 2, 2) + u"/" + ZuvoTitulo.NossoNumero() + u"-" +
         CalcularDigitoVerificador(ZuvoTitulo);
}

// --- Record field rules ---------------------------------------------------------------------------

std::u16string TZuvoBancoUnicredRS::DefineCodigoMoraJuros(TZuvoTitulo& ZuvoTitulo) {
  // A title without interest is exempt, whatever kind it keeps: the kind's default is per day.
  if (!(ZuvoTitulo.ValorMoraJuros() > Currency())) return u"5";
  switch (ZuvoTitulo.CodigoMoraJuros()) {
    case TZuvoCodigoJuros::cjValorDia: return u"1";
    case TZuvoCodigoJuros::cjTaxaMensal: return u"2";
    case TZuvoCodigoJuros::cjTaxaDiaria: return u"4";
    default: return u"5";
  }
}

std::u16string TZuvoBancoUnicredRS::DefineCodigoDesconto(TZuvoTitulo& ZuvoTitulo) {
  // The exports set the amount but no kind: the amount is what grants the discount.
  return TipoDescontoRemessa(ZuvoTitulo) == TZuvoTipoDesconto::tdNaoConcederDesconto ? u"0" : u"1";
}

std::u16string TZuvoBancoUnicredRS::DefineCodigoMulta(TZuvoTitulo& ZuvoTitulo) {
  // The exports cannot set the fine's code: a fine the title carries goes as the kind its value
  // has, so that it reaches the bank; a title without one carries none.
  if (!(ZuvoTitulo.PercentualMulta() > 0)) return u"3";
  if (ZuvoTitulo.MultaValorFixo()) return u"1";
  return ZuvoTitulo.CodigoMulta() == TZuvoCodigoMulta::cmValorFixo ? u"1" : u"2";
}

std::u16string TZuvoBancoUnicredRS::DefineCodBeneficiarioHeader() { return Cedente().CodigoCedente(); }

// The file header's 172-174 are the "Parâmetro de Movimento" the bank gave the beneficiary (UN001),
// numeric, the same code the CNAB 400 header carries: blanks there are no code. A parameter that is
// no number of three digits (Unicred SC's, Bradesco's letters) leaves the base's reserved area.
std::u16string TZuvoBancoUnicredRS::DefinePosicaoUsoExclusivo() {
  std::u16string area = TZuvoBancoClass::DefinePosicaoUsoExclusivo();
  if (fpCodParametroMovimento.size() == 3 && OnlyNumber(fpCodParametroMovimento) == fpCodParametroMovimento)
    area.replace(0, 3, fpCodParametroMovimento);
  return area;
}

std::u16string_view TZuvoBancoUnicredRS::ColunasDoProtesto(TZuvoLayoutRemessa familia) const {
  return familia == TZuvoLayoutRemessa::c240 ? u"221 a 223 do segmento P" : u"157 a 160";
}

bool TZuvoBancoUnicredRS::CabecalhoLevaDigitoAgenciaConta() { return Trim(DefineCodBeneficiarioHeader()).empty(); }

int TZuvoBancoUnicredRS::DefineTamanhoContaRemessa() { return 12; }

// The bank's segment T answers the title as segment P sent it: the nosso número from column 38
// (its check digit, at 48, is not part of the title's number) and the wallet's two digits at
// 57-58, where the columns the base reads hold the number's zeros and blanks.
int TZuvoBancoUnicredRS::DefinePosicaoNossoNumeroRetorno() {
  if (ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240) return 38;
  return TZuvoBancoClass::DefinePosicaoNossoNumeroRetorno();
}

// Segment T carries the ten places segment P was given; a layout holding more (the eleven of
// Unicred SC) had only a leading zero left out of them, which comes back in front.
std::u16string TZuvoBancoUnicredRS::DefineNossoNumeroRetorno(const std::u16string& Retorno) {
  if (ZuvoBoleto().LayoutRemessa() != TZuvoLayoutRemessa::c240 || ZuvoBoleto().LerNossoNumeroCompleto())
    return TZuvoBancoClass::DefineNossoNumeroRetorno(Retorno);
  return PadLeft(LerCampo(Retorno, 38, 47), std::max(fpTamanhoMaximoNossoNum, 10), u'0');
}

void TZuvoBancoUnicredRS::LerRetorno240(const TLinhasRetorno& ARetorno) {
  std::vector<std::u16string> carteiras;
  for (int i = 1; i < ARetorno.Count(); ++i)
    if (LerCampo(ARetorno[i], 8, 8) == u"3" && LerCampo(ARetorno[i], 14, 14) == u"T")
      carteiras.push_back(Trim(LerCampo(ARetorno[i], 57, 58)));
  TZuvoBancoClass::LerRetorno240(ARetorno);
  // One title per segment T, in the file's order.
  auto& titulos = ZuvoBoleto().ListadeBoletos();
  for (size_t i = 0; i < carteiras.size() && static_cast<int>(i) < titulos.Count(); ++i)
    titulos[static_cast<int>(i)].SetCarteira(carteiras[i]);
}

// --- CNAB 240 detail --------------------------------------------------------------------------------

JurosRegistro TZuvoBancoUnicredRS::JurosUnicred(const TZuvoTitulo& ZuvoTitulo, std::u16string& Codigo) {
  // '1' an amount a day, '2' a rate a month, '4' a rate a day, '5' none; the manual keeps '3' (an
  // amount a month) only for correspondents ("a CIP não acata valor mensal"): such an amount goes
  // as the one a day it comes to exactly.
  const JurosRegistro juros = JurosRemessa(
      ZuvoTitulo, {UnidadeJuros::ValorDia, UnidadeJuros::TaxaMensal, UnidadeJuros::TaxaDiaria}, 2, fpNome);
  Codigo = !(ZuvoTitulo.ValorMoraJuros() > Currency())        ? u"5"
           : juros.unidade == UnidadeJuros::TaxaMensal ? u"2"
           : juros.unidade == UnidadeJuros::TaxaDiaria ? u"4"
                                                        : u"1";
  return juros;
}

std::u16string TZuvoBancoUnicredRS::ProtestoSegmentoP(TZuvoTitulo& ZuvoTitulo) {
  // C026: "Se preenchido código 3, número de dias para protesto deve ser zeros". A write-off or the
  // withdrawal of a protest asks for none, whatever the title was registered with.
  const int dias = DiasProtestoRemessa(ZuvoTitulo);
  const std::u16string codigo = dias > 0 ? DefineTipoDiasProtesto(ZuvoTitulo) : u"3";
  if (codigo == u"3") return codigo + u"00";
  if (dias > 99)
    throw Exception(Format(u"Dias de protesto %d não cabem nas posições 222 a 223 do segmento P", {dias}));
  return codigo + IntToStrZero(dias, 2);
}

std::u16string TZuvoBancoUnicredRS::NumeroDocumentoSegmentoP(TZuvoTitulo& ZuvoTitulo) {
  return ZuvoTitulo.NumeroDocumento();
}

std::u16string TZuvoBancoUnicredRS::ValorMultaRemessa(TZuvoTitulo& ZuvoTitulo, const std::u16string& CodigoMulta,
                                                      int Tamanho) {
  // Code 1 carries an amount (a rate goes as the amount it comes to, rounded to the cent as the
  // bank charges it: cut, it would say a cent less than the boleto), code 2 a rate.
  int64_t valor = 0;
  if (CodigoMulta == u"1")
    valor = MultaRemessa(ZuvoTitulo, UnidadeMulta::Valor, 2, fpNome);
  else if (CodigoMulta == u"2")
    valor = MultaRemessa(ZuvoTitulo, UnidadeMulta::Taxa, 2, fpNome);
  const std::u16string texto = IntToStrZero(valor, Tamanho);
  if (valor < 0 || static_cast<int>(texto.size()) > Tamanho)
    throw EEncargoRecusado(Format(u"Valor da multa %d não cabe nas %d posições do registro", {valor, Tamanho}));
  return texto;
}

std::u16string TZuvoBancoUnicredRS::GerarRegistroTransacao240(TZuvoTitulo& ZuvoTitulo) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  // The bank's segment P keeps 166-180 as a filler, where FEBRABAN has the IOF, and 224-227, where
  // FEBRABAN has the write-off.
  RecusaSemCampos(ZuvoTitulo, fpNome, {.baixa = true, .negativacao = true, .iof = true, .instrucao3 = true});
  TZuvoTitulo& t = ZuvoTitulo;
  // P 119-126 and R 67-74 are fillers: interest and fine run from the day after the due date ("o
  // sistema assume 1 (um) dia para início de cobrança da multa após vencimento").
  ExigeJurosDoDiaSeguinte(t, fpNome);
  ExigeMultaDoDiaSeguinte(t, fpNome);
  std::u16string codigoJuros;
  const JurosRegistro juros = JurosUnicred(t, codigoJuros);
  // C021: '0' none, '1' a fixed amount up to the date; a percentage goes as the amount it comes to.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  const TZuvoCedente& c = Cedente();
  TZuvoSacado& s = t.Sacado();
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string aceite = DefineAceite(t);
  // G045: "deve ser enviado somente quando ocorrer o envio da instrução de Concessão de Abatimento.
  // Para entrada de título e demais instruções, este valor não [será] considerado".
  const bool abatimento = movimento == TipoOcorrenciaToCodRemessa(toRemessaConcederAbatimento);
  if (t.ValorAbatimento() > Currency() && !abatimento)
    RecusaEncargoSemCampo(fpNome, u"o abatimento fora da instrução de abatimento");
  const std::u16string protesto = ProtestoSegmentoP(t);
  const std::u16string multa = DefineCodigoMulta(t);
  // Records are numbered and counted as they are written: a title without a fine has no segment
  // R, and a number kept for it would leave a gap and a trailer counting a record not in the file.
  auto abre = [&](const char16_t* segmento) {
    TRegistro r(240);
    r.N(1, 3, fpNumero, u"Número do banco")
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, int64_t{++fpQtdRegsLote}, u"Sequência do registro no lote")
        .L(14, 14, segmento)
        .Brancos(15, 15)
        .L(16, 17, movimento);
    return r;
  };

  // The segment holds a nosso número of ten places and its check digit. The eleven places of
  // Unicred SC go there when the first is a zero, which names the same number (and, weighing
  // nothing, leaves the check digit as it is); a significant eleventh digit is refused in words:
  // cut, or with its digit pushed out, it would register another title.
  while (nossoNumero.size() > 10 && nossoNumero.front() == u'0') nossoNumero.erase(0, 1);
  if (nossoNumero.size() > 10)
    throw Exception(Format(u"%s: o nosso número %s tem %d posições e o segmento P do CNAB 240 leva 10 e o dígito "
                           u"verificador: gere a remessa em CNAB 400",
                           {fpNome, nossoNumero, static_cast<int>(nossoNumero.size())}));

  TRegistro p = abre(u"P");
  // A two-character account digit carries the agency/account digit last, which the file header
  // writes where it carries the account: the segment takes the account digit, its first character.
  // Where no record has that field, the second character would be lost, so it is refused.
  const std::u16string digitoConta = CabecalhoLevaDigitoAgenciaConta()
                                         ? DefineCampoDigitoConta()
                                         : TRegistro(1, 36).Codigo(36, 36, c.ContaDigito(), u"Dígito da conta").Texto();
  p.NAgenciaConta(18, 22, c.Agencia(), u"Agência")
      .Codigo(23, 23, c.AgenciaDigito(), u"Dígito da agência")
      .NAgenciaConta(24, 35, c.Conta(), u"Conta")
      .L(36, 36, digitoConta)
      .L(37, 37, u"0")
      .NEsquerda(38, 48, nossoNumero + digito, u"Nosso número")
      .Brancos(49, 56)
      // The wallet's last two digits, those that enter the nosso número's digit and print.
      .NCodigo(57, 58, t.Carteira(), u"Carteira")
      .Brancos(59, 62)
      .Codigo(63, 77, TrimRight(NumeroDocumentoSegmentoP(t)), kNumeroDocumento)
      .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
      .Valor(86, 100, t.ValorDocumento(), u"Valor do documento")
      .Brancos(101, 106)
      .L(107, 107, u"N")
      .Brancos(108, 108)
      .L(109, 109, aceite)
      .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
      .L(118, 118, codigoJuros)
      .Brancos(119, 126)
      .N(127, 141, juros.digitos, u"Juros de mora")
      .L(142, 142, desconto.tipo == TZuvoTipoDesconto::tdNaoConcederDesconto ? u"0" : u"1")
      .Data(143, 150, desconto.data, u"ddmmyyyy")
      .N(151, 165, desconto.digitos, u"Valor do desconto")
      .Brancos(166, 180)
      .Valor(181, 195, abatimento ? t.ValorAbatimento() : Currency(), u"Valor do abatimento")
      .A(196, 220, t.SeuNumero())
      .L(221, 223, protesto)
      .Brancos(224, 227)
      .L(228, 229, u"09")
      .Zeros(230, 239)
      .Brancos(240, 240);

  const TZuvoSacadoAvalista& avalista = s.SacadoAvalista();
  const std::u16string tipoAvalista = avalista.Pessoa() == TZuvoPessoa::pJuridica ? u"2"
                                      : !avalista.CNPJCPF().empty()               ? u"1"
                                                                                   : u"0";
  TRegistro q = abre(u"Q");
  q.L(18, 18, s.Pessoa() == TZuvoPessoa::pJuridica ? u"2" : u"1")
      .Documento(19, 33, s.CNPJCPF(), u"CNPJ/CPF do pagador")
      .A(34, 73, s.NomeSacado())
      .A(74, 113, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(114, 128, s.Bairro())
      .NDigitos(129, 136, s.CEP(), u"CEP do pagador")
      .A(137, 151, s.Cidade())
      .A(152, 153, s.UF())
      .L(154, 154, tipoAvalista)
      .DocumentoSeHouver(155, 169, avalista.CNPJCPF(), u"CNPJ/CPF do avalista")
      .A(170, 209, avalista.NomeAvalista())
      .Brancos(210, 232)
      .Brancos(233, 240);

  std::u16string texto = std::move(p).Texto() + u"\r\n" + std::move(q).Texto();
  // Segment R carries the fine and the message's first two lines (C037, "Mensagem 1" and "2").
  auto linha = [&](int i) { return i < t.Mensagem().Count() ? t.Mensagem()[i] : std::u16string(); };
  if (t.PercentualMulta() > 0 || !Trim(linha(0) + linha(1)).empty()) {
    TRegistro r = abre(u"R");
    r.Brancos(18, 65)
        .L(66, 66, multa)
        .Brancos(67, 74)
        .L(75, 89, ValorMultaRemessa(t, multa, 15))
        .Brancos(90, 99)
        .A(100, 139, linha(0))
        .A(140, 179, linha(1))
        .Brancos(180, 199)
        .Brancos(200, 231)
        .Brancos(232, 240);
    texto += u"\r\n" + std::move(r).Texto();
  }
  ++fpQtdRegsCobranca;
  fpVlrRegsCobranca += t.ValorDocumento();
  return texto;
}

// --- CNAB 400 detail --------------------------------------------------------------------------------

std::u16string TZuvoBancoUnicredRS::ProtestoCNAB400(const TZuvoTitulo& ZuvoTitulo) {
  // "Indicar o código “06” - (Protesto)" and "o número de dias a protestar (mínimo 5 dias)".
  const TZuvoTitulo& t = ZuvoTitulo;
  const int protesto = DiasProtestoRemessa(t);
  if (protesto <= 0) return u"0000";
  ExigePrazoAceito(u"Protesto", t.TipoDiasProtesto(), protesto,
                   t.TipoDiasProtesto() != TZuvoTipoDiasIntrucao::diUteis && protesto >= 5 && protesto <= 99, fpNome,
                   u"protesto de 5 a 99 dias corridos");
  return u"06" + IntToStrZero(protesto, 2);
}

void TZuvoBancoUnicredRS::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  TZuvoTitulo& t = ZuvoTitulo;
  const TZuvoCedente& c = Cedente();
  TZuvoSacado& s = t.Sacado();
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo());
  const std::u16string tipoSacado = DefineTipoSacado(t);
  // The detail has no field for a fine nor for the date interest starts from, and no instruction
  // for a write-off: 157-160 take only protest "06" and its days.
  if (t.PercentualMulta() > 0) RecusaEncargoSemCampo(fpNome, u"a multa");
  ExigeJurosDoDiaSeguinte(t, fpNome);
  RecusaSemCampos(t, fpNome, {.baixa = true, .avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  const std::u16string instrucoes = ProtestoCNAB400(t);
  // 161-173: "Valor a ser cobrado por Dia Atraso. Enviar sempre em R$."
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, fpNome);
  // 180-192 "será tratado como abatimento enviado na entrada do título": the detail's one discount
  // is the bonus a day paid early (83-92), up to the due date.
  const DescontoRegistro desconto =
      DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido}, 2, fpNome);
  if (desconto.digitos > 0 && t.ValorDescontoAntDia() > Currency())
    RecusaEncargoSemCampo(fpNome, u"o desconto junto do desconto por dia de antecipação");
  if (desconto.digitos > 0 && t.DataDesconto() > 0 && DateOf(t.DataDesconto()) != DateOf(t.Vencimento()))
    RecusaEncargoSemCampo(fpNome, u"a data do desconto por dia de antecipação (vale até o vencimento)");

  TRegistro r(400);
  r.L(1, 1, u"1").NAgenciaConta(2, 6, c.Agencia(), u"Agência");
  DigitoUnico(r, 7, c.AgenciaDigito(), u"Dígito da agência");
  r.NAgenciaConta(8, 19, c.Conta(), u"Conta");
  DigitoUnico(r, 20, c.ContaDigito(), u"Dígito da conta");
  r.L(21, 21, u"0")
      .NCodigo(22, 24, t.Carteira(), u"Carteira")
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência")
      .NAgenciaConta(30, 36, c.Conta(), u"Conta");
  DigitoUnico(r, 37, c.ContaDigito(), u"Dígito da conta");
  r.A(38, 62, t.SeuNumero())
      .N(63, 65, fpNumero, u"Número do banco")
      .L(66, 67, u"00")
      .NDigitos(68, 82, nossoNumero + digito, u"Nosso número")
      .Valor(83, 92, desconto.digitos > 0 ? Currency::FromCents(desconto.digitos) : t.ValorDescontoAntDia(),
             u"Valor do desconto por dia")
      .L(93, 93, u"0")
      .Brancos(94, 105)
      .L(106, 106, u"0")
      .Brancos(107, 108)
      .L(109, 110, movimento)
      .Codigo(111, 120, TrimRight(t.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Zeros(140, 150)
      .Data(151, 156, t.DataDocumento(), u"ddmmyy")
      .L(157, 160, instrucoes)
      .N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Zeros(174, 192)
      .NDigitos(193, 202, nossoNumero, u"Nosso número")
      .L(203, 203, digito)
      .L(204, 205, u"00")
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, tipoSacado)
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do pagador")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      .NDigitos(327, 334, s.CEP(), u"CEP do pagador")
      .A(335, 354, s.Cidade())
      .A(355, 356, s.UF())
      .Brancos(357, 394)
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  // The detail has no message field: the message record carries the first lines.
  const std::u16string mensagem = MensagensCNAB400(*this, t, aRemessa.Count(), 0);
  if (!mensagem.empty()) aRemessa.Add(UpperCase(mensagem));
}

// --- Code tables ------------------------------------------------------------------------------------

bool TZuvoBancoUnicredRS::Layout240() const { return ZuvoBoleto().LayoutRemessa() == TZuvoLayoutRemessa::c240; }

std::u16string TZuvoBancoUnicredRS::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kTabelas.Descricao(Layout240(), StrToInt64Def(TipoOcorrenciaToCod(TipoOcorrencia), 0));
}

TZuvoTipoOcorrencia TZuvoBancoUnicredRS::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kTabelas.Tipo(Layout240(), CodOcorrencia);
}

std::u16string TZuvoBancoUnicredRS::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kTabelas.Codigo(Layout240(), TipoOcorrencia);
}

std::u16string TZuvoBancoUnicredRS::DescricaoDoCodigo(int codigo) { return kTabelas.Descricao(Layout240(), codigo); }

std::u16string TZuvoBancoUnicredRS::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  if (Layout240()) {
    switch (TipoOcorrencia) {
      case toRetornoRegistroConfirmado:
        if (CodMotivo == 0) return ZuvoStr(u"00-Ocorrencia aceita");
        return OutrosMotivos(CodMotivo);
      case toRetornoRegistroRecusado:
      case toRetornoInstrucaoRejeitada:
      case toRetornoAlteracaoOutrosDadosRejeitada:
        if (const char16_t* texto = Texto(std::span<const CodigoTexto>(kMotivosRejeicao240), CodMotivo))
          return ZuvoStr(texto);
        return OutrosMotivos(CodMotivo);
      // The other kinds of the family carry no reasons.
      default: return {};
    }
  }
  if (const char16_t* texto = Texto(std::span<const MotivoTipo>(kMotivos400), TipoOcorrencia, CodMotivo))
    return ZuvoStr(texto);
  return OutrosMotivos(CodMotivo);
}

TZuvoInstrucoesRemessa TZuvoBancoUnicredRS::InstrucoesRemessa(TZuvoLayoutRemessa familia) const {
  if (familia == TZuvoLayoutRemessa::c240) return kInstrucoes240;
  return kInstrucoes400;
}

}  // namespace tavro
