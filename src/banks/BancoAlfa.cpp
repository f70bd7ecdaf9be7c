#include "banks/BancoAlfa.h"

#include <algorithm>
#include <span>

#include "banks/MotivosFamiliaBradesco.h"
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

// --- Code tables ----------------------------------------------------------------------------------

constexpr CodigoTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoTituloPagoEmCheque},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {18, toRetornoAcertoDepositaria},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoTituloPagamentoCancelado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoInstrucaoRejeitada},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
};

constexpr CodigoTexto kDescricao[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {6, u"06-Liquidação normal"},
    {7, u"07-Liquidação por conta"},
    {9, u"09-Baixado Automaticamente via Arquivo"},
    {10, u"10-Baixado conforme instruções da Agência"},
    {11, u"11-Em Ser – Arquivo de títulos pendentes"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Liquidação em Cartório"},
    {16, u"16-Título Pago em Cheque – Vinculado"},
    {17, u"17-Liquidação após baixa ou Título não registrado"},
    {18, u"18-Acerto de Depositária"},
    {19, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, u"21-Acerto do Controle do Participante"},
    {22, u"22-Título Com Pagamento Cancelado"},
    {23, u"23-Entrada do Título em Cartório"},
    {24, u"24-Entrada rejeitada por CEP Irregular"},
    {27, u"27-Baixa Rejeitada"},
    {28, u"28-Débito de tarifas/custas"},
    {30, u"30-Alteração de Outros Dados Rejeitados"},
    {32, u"32-Instrução Rejeitada"},
    {33, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, u"35-Desagendamento do débito automático"},
    {68, u"68-Acerto dos dados do rateio de Crédito"},
    {69, u"69-Cancelamento dos dados do rateio"},
};

constexpr TabelasOcorrencia kTabelas{{}, {}, kRetorno, {}, {}, kDescricao};

// No manual of the bank is kept: the layout's own table of 109-110, each code also under the kind
// of the component that names the same instruction (18 and 19 withdraw the protest, 08 is the
// number the beneficiary gives the title, 31 changes other data).
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarExclusivoCliente, u"07"},
    {toRemessaAlterarNumeroTituloBeneficiario, u"08"},
    {toRemessaAlterarSeuNumero, u"08"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaSustarProtestoBaixarTitulo, u"18"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaSustarProtestoManterCarteira, u"19"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaAlterarOutrosDados, u"31"},
    {toRemessaOutrasOcorrencias, u"31"},
};

// The bank's motive texts follow Bradesco's table, each under its own occurrence kind. Most groups
// put a hyphen and a blank after the code; the confirmed entries a hyphen alone, the refused
// entries an en dash and a blank.
constexpr MotivoTipo kMotivos[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, 1, u"01- Código do Banco inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 4, u"04- Código de ocorrência não permitido para a carteira"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 5, u"05- Código da ocorrência não numérico"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 8, u"08- Nosso número inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 15, u"15- Característica da cobrança incompatível"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 16, u"16- Data de vencimento inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 17, u"17- Data de vencimento anterior à data de emissão"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 18, u"18- Vencimento fora do prazo de operação"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 24, u"24- Data de emissão inválida"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 29, u"29- Valor do desconto maior/igual ao valor do título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 30, u"30- Desconto a conceder não confere"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 31, u"31- Concessão de desconto já existente (desconto anterior)"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 33, u"33- Valor do abatimento inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 34, u"34- Valor do abatimento maior/igual ao valor do título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 38, u"38- Prazo para protesto/negativação inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 39, u"39- Pedido de protesto/negativação não permitido para o título"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 40, u"40- Título com ordem/pedido de protesto/negativação emitido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 42, u"42- Código para baixa/devolução inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 60, u"60- Movimento para título não cadastrado"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 85, u"85- Título com pagamento vinculado"},

    {toRetornoBaixadoInstAgencia, 0, u"00- Baixado conforme instrucoes na agencia"},
    {toRetornoBaixadoInstAgencia, 14, u"14- Titulo protestado"},
    {toRetornoBaixadoInstAgencia, 15, u"15- Titulo excluido"},
    {toRetornoBaixadoInstAgencia, 16, u"16- Titulo baixado pelo banco por decurso de prazo"},
    {toRetornoBaixadoInstAgencia, 20, u"20- Titulo baixado e transferido para desconto"},

    {toRetornoBaixadoViaArquivo, 10, u"10- Baixa comandada pelo cliente"},

    {toRetornoBaixaRejeitada, 4, u"04- Codigo de ocorrencia nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 7, u"07- Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 8, u"08- Nosso numero invalido"},
    {toRetornoBaixaRejeitada, 10, u"10- Carteira invalida"},
    {toRetornoBaixaRejeitada, 15, u"15- Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {toRetornoBaixaRejeitada, 40, u"40- Titulo com ordem de protesto emitido"},
    {toRetornoBaixaRejeitada, 42, u"42- Codigo para baixa/devolucao via Telebradesco invalido"},
    {toRetornoBaixaRejeitada, 60, u"60- Movimento para titulo nao cadastrado"},
    {toRetornoBaixaRejeitada, 77, u"77- Transferencia para desconto nao permitido para a carteira"},
    {toRetornoBaixaRejeitada, 85, u"85- Titulo com pagamento vinculado"},

    {toRetornoDebitoTarifas, 3, u"03- Tarifa de sustação"},
    {toRetornoDebitoTarifas, 4, u"04- Tarifa de protesto"},
    {toRetornoDebitoTarifas, 8, u"08- Custas de protesto"},

    {toRetornoDesagendamentoDebitoAutomatico, 81, u"81- Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, 82, u"82- Tentativas esgotadas, pendente"},

    {toRetornoEntradaRejeitaCEPIrregular, 48, u"48- CEP invalido"},

    {toRetornoInstrucaoRejeitada, 1, u"01- Código do Banco inválido"},
    {toRetornoInstrucaoRejeitada, 2, u"02- Codigo do registro detalhe invalido"},
    {toRetornoInstrucaoRejeitada, 4, u"04- Codigo de ocorrencia nao permitida para a carteira"},
    {toRetornoInstrucaoRejeitada, 5, u"05- Codigo de ocorrencia nao numerico"},
    {toRetornoInstrucaoRejeitada, 7, u"07- Agencia\\Conta\\Digito invalido"},
    {toRetornoInstrucaoRejeitada, 8, u"08- Nosso numero invalido"},
    {toRetornoInstrucaoRejeitada, 10, u"10- Carteira invalida"},
    {toRetornoInstrucaoRejeitada, 15, u"15- Característica da cobrança incompatível"},
    {toRetornoInstrucaoRejeitada, 16, u"16- Data de vencimento invalida"},
    {toRetornoInstrucaoRejeitada, 17, u"17- Data de vencimento anterior à data de emissão"},
    {toRetornoInstrucaoRejeitada, 18, u"18- Vencimento fora do prazo de operacao"},
    {toRetornoInstrucaoRejeitada, 20, u"20- Valor do titulo invalido"},
    {toRetornoInstrucaoRejeitada, 21, u"21- Especie do titulo invalida"},
    {toRetornoInstrucaoRejeitada, 22, u"22- Especie nao permitida para a carteira"},
    {toRetornoInstrucaoRejeitada, 24, u"24- Data de emissao invalida"},
    {toRetornoInstrucaoRejeitada, 28, u"28- Codigo do desconto invalido"},
    {toRetornoInstrucaoRejeitada, 29, u"29- Valor do desconto maior/igual ao valor do título"},
    {toRetornoInstrucaoRejeitada, 30, u"30- Desconto a conceder não confere"},
    {toRetornoInstrucaoRejeitada, 31, u"31- Concessão de desconto já existente (desconto anterior)"},
    {toRetornoInstrucaoRejeitada, 33, u"33- Valor do abatimento inválido"},
    {toRetornoInstrucaoRejeitada, 34, u"34- Valor do abatimento maior/igual ao valor do título"},
    {toRetornoInstrucaoRejeitada, 36, u"36- Concessão de abatimento - já existe abatimento anterior"},
    {toRetornoInstrucaoRejeitada, 38, u"38- Prazo para protesto/negativacao invalido"},
    {toRetornoInstrucaoRejeitada, 39, u"39- Pedido de protesto/negativação não permitido para o título"},
    {toRetornoInstrucaoRejeitada, 40, u"40- Título com ordem/pedido de protesto/negativação emitido"},
    {toRetornoInstrucaoRejeitada, 41, u"41- Pedido de sustação/exclusão para título sem instrução de protesto/negativação"},
    {toRetornoInstrucaoRejeitada, 42, u"42- Código para baixa/devolução inválido"},
    {toRetornoInstrucaoRejeitada, 45, u"45- Nome do sacado nao informado"},
    {toRetornoInstrucaoRejeitada, 46, u"46- Tipo/numero de inscricao do sacado invalidos"},
    {toRetornoInstrucaoRejeitada, 47, u"47- Endereco do sacado nao informado"},
    {toRetornoInstrucaoRejeitada, 48, u"48- CEP invalido"},
    {toRetornoInstrucaoRejeitada, 50, u"50- CEP irregular - Banco correspondente"},
    {toRetornoInstrucaoRejeitada, 53, u"53- Tipo/número de inscrição do sacador/avalista inválidos"},
    {toRetornoInstrucaoRejeitada, 60, u"60- Movimento para título não cadastrado"},
    {toRetornoInstrucaoRejeitada, 77, u"77- Transferencia para desconto nao permitido para a carteira"},
    {toRetornoInstrucaoRejeitada, 85, u"85- Título com pagamento vinculado"},
    {toRetornoInstrucaoRejeitada, 86, u"86- Seu número inválido"},

    {toRetornoLiquidado, 0, u"00- Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, u"15- Titulo pago com cheque"},

    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, u"00- Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, u"15- Pago com cheque"},

    {toRetornoLiquidadoEmCartorio, 0, u"00- Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, u"15- Pago com cheque"},

    {toRetornoRegistroConfirmado, 0, u"00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, 1, u"01-Codigo do Banco invalido"},
    {toRetornoRegistroConfirmado, 4, u"04-Cod. movimentacao nao permitido p/ a carteira"},
    {toRetornoRegistroConfirmado, 15, u"15-Caracteristicas da cobranca incompativeis"},
    {toRetornoRegistroConfirmado, 17, u"17-Data de vencimento anterior a data de emissao"},
    {toRetornoRegistroConfirmado, 21, u"21-Especie do titulo invalido"},
    {toRetornoRegistroConfirmado, 24, u"24-Data da emissao invalida"},
    {toRetornoRegistroConfirmado, 38, u"38-Prazo para protesto/negativacao invalido"},
    {toRetornoRegistroConfirmado, 39, u"39-Pedido para protesto/negativacao nao permitido para o titulo"},
    {toRetornoRegistroConfirmado, 43, u"43-Prazo para baixa e devolucao invalido"},
    {toRetornoRegistroConfirmado, 45, u"45-Nome do sacado invalido"},
    {toRetornoRegistroConfirmado, 46, u"46-Tipo/numero de inscricao do sacado invalidos"},
    {toRetornoRegistroConfirmado, 47, u"47-Endereco do sacado nao informado"},
    {toRetornoRegistroConfirmado, 48, u"48-CEP invalido"},
    {toRetornoRegistroConfirmado, 50, u"50-CEP referente a Banco correspondente"},
    {toRetornoRegistroConfirmado, 53, u"53-Tipo/numero de inscricao do sacado/avalista invalidos"},
    {toRetornoRegistroConfirmado, 54, u"54-Sacador/avalista nao informado"},
    {toRetornoRegistroConfirmado, 67, u"67-Débito automático agendado"},
    {toRetornoRegistroConfirmado, 68, u"68-Debito nao agendado - erro nos dados de remessa"},
    {toRetornoRegistroConfirmado, 69, u"69-Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {toRetornoRegistroConfirmado, 70, u"70-Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {toRetornoRegistroConfirmado, 71, u"71-Debito nao agendado - Cedente nao participa do debito automatico"},
    {toRetornoRegistroConfirmado, 72, u"72-Debito nao agendado - Codigo de moeda diferente de R$"},
    {toRetornoRegistroConfirmado, 73, u"73-Debito nao agendado - Data de vencimento invalida/vencida"},
    {toRetornoRegistroConfirmado, 75, u"75-Debito nao agendado - Tipo do numero de inscricao do debitado invalido"},
    {toRetornoRegistroConfirmado, 76, u"76-Sacado eletronico DDA"},
    {toRetornoRegistroConfirmado, 86, u"86-Seu numero do documento invalido"},
    {toRetornoRegistroConfirmado, 89, u"89-Email sacado nao enviado - titulo com debito automatico"},
    {toRetornoRegistroConfirmado, 90, u"90-Email sacado nao enviado - titulo de cobranca sem registro"},

    {toRetornoRegistroRecusado, 2, u"02– Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, 3, u"03– Codigo da ocorrencia invalida"},
    {toRetornoRegistroRecusado, 4, u"04– Codigo de ocorrencia nao permitida para a carteira"},
    {toRetornoRegistroRecusado, 5, u"05– Codigo de ocorrencia nao numerico"},
    {toRetornoRegistroRecusado, 7, u"07– Agência/conta/Digito - |Inválido"},
    {toRetornoRegistroRecusado, 8, u"08– Nosso numero invalido"},
    {toRetornoRegistroRecusado, 9, u"09– Nosso numero duplicado"},
    {toRetornoRegistroRecusado, 10, u"10– Carteira invalida"},
    {toRetornoRegistroRecusado, 16, u"16– Data de vencimento invalida"},
    {toRetornoRegistroRecusado, 18, u"18– Vencimento fora do prazo de operacao"},
    {toRetornoRegistroRecusado, 20, u"20– Valor do titulo invalido"},
    {toRetornoRegistroRecusado, 21, u"21– Especie do titulo invalida"},
    {toRetornoRegistroRecusado, 22, u"22– Especie nao permitida para a carteira"},
    {toRetornoRegistroRecusado, 24, u"24– Data de emissao invalida"},
    {toRetornoRegistroRecusado, 38, u"38– Prazo para protesto/negativacao invalido"},
    {toRetornoRegistroRecusado, 44, u"44– Agencia cedente nao prevista"},
    {toRetornoRegistroRecusado, 50, u"50– CEP irregular - Banco correspondente"},
    {toRetornoRegistroRecusado, 63, u"63– Entrada para titulo ja cadastrado"},
    {toRetornoRegistroRecusado, 65, u"65– Limite excedido"},
    {toRetornoRegistroRecusado, 68, u"68– Debito nao agendado - erro nos dados de remessa"},
    {toRetornoRegistroRecusado, 69, u"69– Debito nao agendado - Sacado nao consta no cadastro de autorizante"},
    {toRetornoRegistroRecusado, 70, u"70– Debito nao agendado - Cedente nao autorizado pelo sacado"},
    {toRetornoRegistroRecusado, 71, u"71– Debito nao agendado - Cedente nao participa do debito automatico"},
    {toRetornoRegistroRecusado, 72, u"72– Debito nao agendado - Codigo de moeda diferente de R$"},
    {toRetornoRegistroRecusado, 73, u"73– Debito nao agendado - Data de vencimento invalida"},
    {toRetornoRegistroRecusado, 74, u"74– Debito nao agendado - Conforme seu pedido titulo nao registrado"},
    {toRetornoRegistroRecusado, 75, u"75– Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

// A wallet typed as text by its value: leading zeros do not count. Anything but digits, or more
// significant digits than `digitos`, is refused: a cut or guessed code would name another wallet.
int64_t NumeroQueCabe(std::u16string_view texto, int digitos, std::u16string_view nome, std::u16string_view onde) {
  const std::u16string aparado = Trim(texto);
  for (char16_t c : aparado)
    if (!CharIsNum(c)) throw Exception(Format(u"%s %s não é numérico (%s)", {nome, aparado, onde}));
  const std::u16string significativos = RemoveZerosEsquerda(aparado);
  if (static_cast<int>(significativos.size()) > digitos)
    throw Exception(Format(u"%s %s não cabe nos %d dígitos (%s)", {nome, aparado, digitos, onde}));
  return significativos.empty() ? 0 : StrToInt64Def(significativos, 0);
}

}  // namespace

TZuvoBancoAlfa::TZuvoBancoAlfa(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpNumero = 25;
  fpDigito = 2;
  fpNome = u"BANCO ALFA S.A.";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpCodParametroMovimento = u"32";
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
}

std::u16string TZuvoBancoAlfa::GetLocalPagamento() {
  return ZuvoStr(u"Pagável em qualquer Banco, mesmo após o vencimento.");
}

// --- Nosso número and barcode -----------------------------------------------------------------------

std::u16string TZuvoBancoAlfa::DefineNumeroDocumentoModulo(TZuvoTitulo& ZuvoTitulo) {
  // The bank leaves wallets 11, 21, 31 and 41 out of the digit: their place reads "00".
  const std::u16string& carteira = ZuvoTitulo.Carteira();
  const bool semCarteira = MatchText(carteira, {u"11", u"21", u"31", u"41"});
  return (semCarteira ? std::u16string(u"00") : carteira) + PadLeft(ZuvoTitulo.NossoNumero(), 11, u'0');
}

std::u16string TZuvoBancoAlfa::ConverterDigitoModuloFinal() {
  const int resto = fpModulo->ModuloFinal();
  return resto <= 1 ? u"0" : IntToStr(11 - resto);
}

void TZuvoBancoAlfa::ValidaNossoNumeroResponsavel(std::u16string& ANossoNumero, std::u16string& ADigVerificador,
                                                  TZuvoTitulo& ZuvoTitulo) {
  if (Cedente().ResponEmissao() == TZuvoResponEmissao::tbBancoEmite) {
    ANossoNumero = std::u16string(static_cast<size_t>(fpTamanhoMaximoNossoNum), u'0');
    ADigVerificador = u"0";
    return;
  }
  ANossoNumero = PadLeft(ZuvoTitulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0');
  ADigVerificador = ZuvoTitulo.NossoNumero().empty() ? u"0" : CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoAlfa::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, ZuvoTitulo);
  // The free field holds 4 digits of agency and 10 of nosso número, against the 5 and 11 the
  // layout keeps: a number with more significant digits is refused, never cut, since the bank
  // would read another agency or another title.
  TRegistro livre = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  livre.L(1, 4, AgenciaCodigoBarras())
      .NObrigatorio(5, 6, ZuvoTitulo.Carteira(), u"Carteira")
      .N(7, 16, nossoNumero, u"Nosso número")
      .L(17, 17, digito)
      .L(18, 24, ContaCodigoBarras())
      .L(25, 25, u"0");
  return std::move(livre).Texto();
}

std::u16string TZuvoBancoAlfa::AgenciaCodigoBarras() {
  TRegistro agencia = TRegistro::Parte(4, TRegistro::kCodigoDeBarras);
  return std::move(agencia.NObrigatorio(1, 4, Cedente().Agencia(), u"Agência")).Texto();
}

std::u16string TZuvoBancoAlfa::ContaCodigoBarras() {
  // Account and digit share seven digits, one fewer than the account the layout keeps: an account
  // of seven significant digits has no barcode at this bank.
  const TZuvoCedente& c = Cedente();
  TRegistro conta = TRegistro::Parte(7, TRegistro::kCodigoDeBarras);
  conta.NObrigatorio(1, 6, c.Conta(), u"Conta").NObrigatorio(7, 7, c.ContaDigito(), u"Dígito da conta");
  return std::move(conta).Texto();
}

// The records carry an agency of five digits and an account of seven, the barcode four and six.
void TZuvoBancoAlfa::EhObrigatorioDadosCodigoBarras() {
  AgenciaCodigoBarras();
  ContaCodigoBarras();
}

// --- Printed fields -----------------------------------------------------------------------------------

std::u16string TZuvoBancoAlfa::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  // Printed by its value in 10 digits; a number of 11 significant digits is printed whole rather
  // than shown as another number.
  const std::u16string numero = RemoveZerosEsquerda(OnlyNumber(ZuvoTitulo.NossoNumero()));
  return PadLeft(numero, std::max<int>(10, static_cast<int>(numero.size())), u'0') + u"-" +
         CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoAlfa::MontarCampoCodigoCedente(TZuvoTitulo&) {
  const TZuvoCedente& c = Cedente();
  // Agency in 4 digits and account in 7, by value; a longer number is printed whole, never cut.
  return NumeroImpresso(c.Agencia(), u"Agência", 4) + u"/" + NumeroImpresso(c.Conta(), u"Conta", 7) + c.ContaDigito();
}

// --- Record field rules -------------------------------------------------------------------------------

namespace {
// No manual of the bank is kept: the layout's own table, whose every other kind went as "99".
constexpr TZuvoEspecieDoc kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"RC", u"03"}, {u"NS", u"04"}, {u"CH", u"05"}, {u"OU", u"99"}};
}  // namespace

// The one family the layout writes, CNAB 400.
TZuvoEspeciesDoc TZuvoBancoAlfa::EspeciesDoc(TZuvoLayoutRemessa) const { return kEspecies; }

std::u16string TZuvoBancoAlfa::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  const TStringList& mensagem = ZuvoTitulo.Mensagem();
  if (mensagem.Count() == 0) return {};
  const TZuvoCedente& c = Cedente();
  // The detail has no field for a message line, so this record carries the first four, first line
  // first; the title's further lines are printed on the boleto only.
  auto linha = [&mensagem](int n) { return n < mensagem.Count() ? TiraAcentos(mensagem[n]) : std::u16string(); };
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, ZuvoTitulo);

  TRegistro r(400);
  r.L(1, 1, u"2")
      .A(2, 81, linha(0))
      .A(82, 161, linha(1))
      .A(162, 241, linha(2))
      .A(242, 321, linha(3))
      .Brancos(322, 366)
      .N(367, 369, NumeroQueCabe(ZuvoTitulo.Carteira(), 3, u"Carteira", u"registro de mensagens"), u"Carteira")
      .NAgenciaConta(370, 374, c.Agencia(), u"Agência")
      .NAgenciaConta(375, 381, c.Conta(), u"Conta")
      .NCodigo(382, 382, Trim(c.ContaDigito()), u"Dígito da conta")
      .N(383, 393, nossoNumero)
      .A(394, 394, digito)
      .N(395, 400, int64_t{nRegistro} + 1, u"Sequência do registro");
  return std::move(r).Texto();
}

// --- Remittance records -------------------------------------------------------------------------------

void TZuvoBancoAlfa::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  // The detail has no field for a fine or its date, and carries interest only as an amount per
  // day, due from the day after the due date: sent anyway, the bank would register the title
  // without the fine, or charge interest from another day than the host's.
  if (ZuvoTitulo.PercentualMulta() > 0)
    throw EEncargoRecusado(Format(u"O %s não recebe multa no arquivo de remessa: o registro do título não tem campo "
                                  u"para a multa nem para a sua data",
                                  {fpNome}));
  ExigeJurosDoDiaSeguinte(ZuvoTitulo, fpNome);
  RecusaSemCampos(ZuvoTitulo, fpNome, {.negativacao = true, .instrucao3 = true});
  // Interest as an amount a day and the discount as an amount up to its date: another kind goes as
  // the amount it comes to, or is refused naming it.
  const JurosRegistro juros = JurosRemessa(ZuvoTitulo, {UnidadeJuros::ValorDia}, 2, fpNome);
  const DescontoRegistro desconto =
      DescontoRemessa(ZuvoTitulo, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, fpNome);
  // 157-160 asks a protest ("06" and its calendar days) or a write-off (the code the host gives in
  // Instrucao2, the layout knows none of its own, and the days), one or the other.
  ExigeProtestoOuBaixa(ZuvoTitulo, fpNome, u"posições 157 a 160");
  ExigePrazoAceito(u"Protesto", ZuvoTitulo.TipoDiasProtesto(), DiasProtestoRemessa(ZuvoTitulo),
                   ZuvoTitulo.TipoDiasProtesto() == TZuvoTipoDiasIntrucao::diCorridos, fpNome,
                   u"protesto em dias corridos");
  if (DiasBaixaRemessa(ZuvoTitulo) > 0 && Trim(ZuvoTitulo.Instrucao2()).find_first_not_of(u'0') == std::u16string::npos)
    throw Exception(Format(u"%s: a data de baixa precisa da instrução de baixa do banco em Instrução 2", {fpNome}));
  const TZuvoCedente& c = Cedente();
  const TZuvoSacado& sacado = ZuvoTitulo.Sacado();
  const TZuvoSacadoAvalista& avalista = sacado.SacadoAvalista();
  std::u16string nossoNumero, digito;
  ValidaNossoNumeroResponsavel(nossoNumero, digito, ZuvoTitulo);
  // The base's field writes the protest date the title carries: an instruction that asks no
  // protest (a write-off, a withdrawal of the protest) goes without it, never beside a protest.
  const bool semProtesto = DiasProtestoRemessa(ZuvoTitulo) == 0 && ZuvoTitulo.DataProtesto() > ZuvoTitulo.Vencimento();
  const std::u16string movimento = TipoOcorrenciaToCodRemessa(ZuvoTitulo.OcorrenciaOriginal().Tipo());
  const std::u16string protesto =
      !semProtesto ? InstrucoesProtesto(ZuvoTitulo) : movimento == u"31" ? u"9999" : u"0000";

  TRegistro r(400);
  r.L(1, 1, u"1")
      .Brancos(2, 20)
      .L(21, 21, u"0")
      .N(22, 24, NumeroQueCabe(ZuvoTitulo.Carteira(), 3, u"Carteira", u"remessa"), u"Carteira")
      .NAgenciaConta(25, 29, c.Agencia(), u"Agência")
      .NAgenciaConta(30, 36, c.Conta(), u"Conta")
      .NCodigo(37, 37, Trim(c.ContaDigito()), u"Dígito da conta")
      .A(38, 62, ZuvoTitulo.SeuNumero())
      .L(63, 65, u"025")
      .Zeros(66, 70)
      .N(71, 81, nossoNumero)
      .A(82, 82, digito)
      .Valor(83, 92, ZuvoTitulo.ValorDescontoAntDia(), u"Desconto por dia de antecipação")
      .L(93, 93, DefineTipoBoleto(ZuvoTitulo))
      .Brancos(94, 94)
      .A(95, 104, c.Operacao())
      .Brancos(105, 108)
      .L(109, 110, movimento)
      .Codigo(111, 120, TrimRight(ZuvoTitulo.NumeroDocumento()), kNumeroDocumento)
      .Data(121, 126, ZuvoTitulo.Vencimento(), u"ddmmyy")
      .Valor(127, 139, ZuvoTitulo.ValorDocumento(), u"Valor do documento")
      .Zeros(140, 142)
      .Zeros(143, 147)
      .A(148, 149, DefineEspecieDoc(ZuvoTitulo))
      .L(150, 150, DefineAceite(ZuvoTitulo))
      .Data(151, 156, ZuvoTitulo.DataDocumento(), u"ddmmyy")
      .L(157, 160, protesto)
      .N(161, 173, juros.digitos, u"Juros de mora")
      .L(174, 179, DefineDataDesconto(ZuvoTitulo, u"ddmmyy"))
      .N(180, 192, desconto.digitos, u"Desconto")
      .Valor(193, 205, ZuvoTitulo.ValorIOF(), u"IOF")
      .Valor(206, 218, ZuvoTitulo.ValorAbatimento(), u"Abatimento")
      .L(219, 220, DefineTipoSacado(ZuvoTitulo))
      .Documento(221, 234, sacado.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, sacado.NomeSacado())
      .A(275, 314, LogradouroComNumero(sacado.Logradouro(), u" ", sacado.Numero(), 40) + u" " + sacado.Complemento())
      .Brancos(315, 326)
      // The postal code by its 8 digits: written as typed, a hyphen would push its last digit out.
      .NDigitos(327, 334, sacado.CEP(), u"CEP do sacado")
      .DocumentoSeHouver(335, 349, avalista.CNPJCPF(), u"CNPJ/CPF do sacador/avalista")
      .Brancos(350, 351)
      .A(352, 394, avalista.NomeAvalista())
      .N(395, 400, int64_t{aRemessa.Count()} + 1, u"Sequência do registro");
  aRemessa.Add(UpperCase(std::move(r).Texto()));

  const std::u16string mensagens = MontaInstrucoesCNAB400(ZuvoTitulo, aRemessa.Count());
  if (!mensagens.empty()) aRemessa.Add(UpperCase(mensagens));
}

std::u16string TZuvoBancoAlfa::GerarRegistroTransacao240(TZuvoTitulo&) {
  // The base writes no record for a title: the file would carry headers and trailers only, an
  // empty line for every title and counts of records that are not there, while the remittance
  // answered success.
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

// --- Return reading -----------------------------------------------------------------------------------

void TZuvoBancoAlfa::LerRetorno400(const TLinhasRetorno& ARetorno) {
  // The return file carries the agency in 4 digits where the remittance writes 5. Remittance and
  // printing must see 5 again however the reading ends, a refused file included.
  struct RestauraAgencia {
    TZuvoBancoAlfa& banco;
    ~RestauraAgencia() { banco.DefineTamanhoAgenciaRemessa(); }
  } restaura{*this};
  fpTamanhoAgencia = 4;
  // The agency is read from the last 4 of the five columns the remittance writes: a digit in the
  // first one is an agency of 5 digits, which read as 4 would be another agency.
  if (ARetorno.Count() > 1 && LerInteiro(ARetorno[1], 25, 25) != 0)
    throw Exception(Format(u"%s: Agência %s do arquivo não cabe nos 4 dígitos da agência do %s",
                           {LeituraRetorno::Local(), LerCampo(ARetorno[1], 25, 29), fpNome}));
  TZuvoBancoClass::LerRetorno400(ARetorno);
}

int TZuvoBancoAlfa::DefineTamanhoAgenciaRemessa() {
  fpTamanhoAgencia = 5;
  return fpTamanhoAgencia;
}

// --- Code tables --------------------------------------------------------------------------------------

std::u16string TZuvoBancoAlfa::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kTabelas.Descricao(false, StrToIntDef(kTabelas.Codigo(false, TipoOcorrencia), 0));
}

TZuvoTipoOcorrencia TZuvoBancoAlfa::CodOcorrenciaToTipo(int CodOcorrencia) {
  return kTabelas.Tipo(false, CodOcorrencia);
}

std::u16string TZuvoBancoAlfa::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return kTabelas.Codigo(false, TipoOcorrencia);
}

std::u16string TZuvoBancoAlfa::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  const char16_t* texto = Texto(kMotivos, TipoOcorrencia, CodMotivo);
  return texto ? ZuvoStr(texto) : MotivoSemTexto(CodMotivo);
}

// The one family the layout writes, CNAB 400.
TZuvoInstrucoesRemessa TZuvoBancoAlfa::InstrucoesRemessa(TZuvoLayoutRemessa) const { return kInstrucoes; }

std::u16string_view TZuvoBancoAlfa::ColunasDoProtesto(TZuvoLayoutRemessa) const { return u"157 a 160"; }

}  // namespace tavro
