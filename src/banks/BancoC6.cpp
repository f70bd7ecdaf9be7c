#include "banks/BancoC6.h"

#include <cmath>
#include <span>

#include "banks/BancoOriginal.h"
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

namespace tavro {

using enum TZuvoTipoOcorrencia;

namespace {

// --- Return occurrences ---------------------------------------------------------------------------

constexpr CodigoTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoAlteracaoDadosNovaEntrada},
    {5, toRetornoAlteracaoDadosBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixadoViaArquivo},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {17, toRetornoAlteracaoDadosRejeitados},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {32, toRetornoBaixaPorProtesto},
    {35, toRetornoAlegacaoDoSacado},
    {36, toRetornoCustasEdital},
    {37, toRetornoCustasSustacaoJudicial},
    {38, toRetornoTituloSustadoJudicialmente},
    {65, toRetornoChequePendenteCompensacao},
    {69, toRetornoChequeDevolvido},
    {71, toRetornoDevolvidoPeloCartorio},
    {75, toRetornoLiquidadoParcialmente},
    {90, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {95, toRetornoAlteracaoUsoCedente},
    {96, toRetornoTarifaExtratoPosicao},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDespesasProtesto},
    {99, toRetornoCustasProtesto},
};

// Pefisa's codes that stand for other kinds than C6's, and its two codes of its own.
constexpr CodigoTipo kRetornoPefisa[] = {
    {21, toRetornoConfInstrucaoNaoProtestar},
    {38, toRetornoSustadoJudicial},
    {71, toRetornoEstornoProtesto},
    {97, toRetornoCustasSustacao},
    {98, toRetornoTarifaInstrucao},
    {72, toRetornoBaixaAutomatica},
    {74, toRetornoConfirmacaoCancelamentoBaixaAutomatica},
};

// Pefisa's two codes of its own, named after the events its code table reads them as.
constexpr CodigoTexto kDescricaoPefisa[] = {
    {72, u"72-Baixa Automática"},
    {74, u"74-Confirmação do Cancelamento da Baixa Automática"},
};

constexpr CodigoTexto kDescricao[] = {
    {2, u"02-Entrada Confirmada"},
    {3, u"03-Entrada Rejeitada"},
    {4, u"04-Alteração de Dados (Entrada)"},
    {5, u"05-Alteração de Dados (Baixa)"},
    {6, u"06-Liquidação Normal"},
    {7, u"07-Liquidação após Baixa"},
    {8, u"08-Liquidação em Cartório"},
    {9, u"09-Baixa Simples"},
    {10, u"10-Baixa comandada do cliente arquivo"},
    {12, u"12-Abatimento Concedido"},
    {13, u"13-Abatimento Cancelado"},
    {14, u"14-Vencimento Alterado"},
    {15, u"15-Baixa rejeitada"},
    {16, u"16-Instrução rejeitada"},
    {17, u"17-Alterações de dados rejeitados"},
    {19, u"19-Confirma instrução de protesto"},
    {20, u"20-Confirma instrução de sustação de protesto"},
    {21, u"21-Confirma instrução de não protestar"},
    {23, u"23-Protesto enviado a cartório"},
    {32, u"32-Baixa por ter sido protestado"},
    {35, u"35-Alegações do sacado"},
    {36, u"36-Custas de Edital"},
    {37, u"37-Custas de sustação judicial"},
    {38, u"38-Título sustado judicialmente"},
    {65, u"65-Pagamento com Cheque - Aguardando compensação"},
    {69, u"69-Cancelamento de Liquidação por Cheque Devolvido"},
    {71, u"71-Protesto cancelado pelo Cartório"},
    {75, u"75-Pagamento Parcial"},
    {90, u"90-Instrução de Protesto Rejeitada"},
    {95, u"95-Troca Uso Empresa"},
    {96, u"96-Emissão Extrato Mov. Carteira"},
    {97, u"97-Tarifa de sustação de protesto"},
    {98, u"98-Tarifa de protesto"},
    {99, u"99-Custas de protesto"},
};

// --- Remittance instructions ----------------------------------------------------------------------

// No manual of either bank is kept: their Parts are the source, Pefisa's C6's less 10, 34 and the
// "outras ocorrências" of 31, which it gives the "outras alterações" of C6's 90.
constexpr TZuvoInstrucaoRemessa kInstrucoes[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarUsoEmpresa, u"07"},
    {toRemessaProtestar, u"09"},
    {toRemessaNaoProtestar, u"10"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaOutrasOcorrencias, u"31"},
    {toRemessaBaixaporPagtoDiretoCedente, u"34"},
    {toRemessaOutrasAlteracoes, u"90"},
};
constexpr TZuvoInstrucaoRemessa kInstrucoesPefisa[] = {
    {toRemessaRegistrar, u"01"},
    {toRemessaBaixar, u"02"},
    {toRemessaConcederAbatimento, u"04"},
    {toRemessaCancelarAbatimento, u"05"},
    {toRemessaAlterarVencimento, u"06"},
    {toRemessaAlterarUsoEmpresa, u"07"},
    {toRemessaProtestar, u"09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
    {toRemessaCancelarInstrucaoProtesto, u"19"},
    {toRemessaOutrasAlteracoes, u"31"},
};

// A table of Pefisa stated as C6's with its differences: `trocas` take the place of the C6 rows of
// their codes, and the codes of `fora` are not the bank's. C6's own table has neither.
struct Variante {
  std::span<const CodigoTipo> base, trocas;
  std::span<const int> fora;

  bool Fora(int codigo) const {
    for (int c : fora)
      if (c == codigo) return true;
    return PorCodigo(trocas, codigo) != nullptr;
  }
  const CodigoTipo* Codigo(int codigo) const {
    for (int c : fora)
      if (c == codigo) return nullptr;
    const CodigoTipo* achado = PorCodigo(trocas, codigo);
    return achado ? achado : PorCodigo(base, codigo);
  }
  const CodigoTipo* Tipo(TZuvoTipoOcorrencia tipo) const {
    if (const CodigoTipo* achado = PorTipo(trocas, tipo)) return achado;
    const CodigoTipo* achado = PorTipo(base, tipo);
    return achado && !Fora(achado->codigo) ? achado : nullptr;
  }
};

Variante Retorno(bool pefisa) { return {kRetorno, pefisa ? std::span<const CodigoTipo>(kRetornoPefisa) : std::span<const CodigoTipo>(), {}}; }

// --- Rejection motives ----------------------------------------------------------------------------

// Every motive text of the bank, by its code. A code keeps its text under every kind that lists it.
constexpr CodigoTexto kTextosMotivo[] = {
    {9000, u"9000-Data vencimento menor que o prazo de aceitação do título"},
    {9001, u"9001-Sacado bloqueado"},
    {9002, u"9002-Data de vencimento inválida"},
    {9003, u"9003-Data de emissão inválida"},
    {9004, u"9004-Valor do título inválido"},
    {9005, u"9005-Espécie do título inválida"},
    {9006, u"9006-Número do documento inválido"},
    {9007, u"9007-Carteira inválida"},
    {9008, u"9008-Nosso número inválido"},
    {9009, u"9009-Código de ocorrência não permitido para a carteira"},
    {9010, u"9010-CNPJ/CPF do sacado inválido"},
    {9011, u"9011-Nome do sacado não informado"},
    {9012, u"9012-Endereço do sacado não informado"},
    {9013, u"9013-Cidade do sacado não informada"},
    {9014, u"9014-UF do sacado inválida"},
    {9015, u"9015-Data de juros inválida"},
    {9016, u"9016-Valor de juros inválido"},
    {9017, u"9017-Data de desconto inválida"},
    {9018, u"9018-Valor de desconto inválido"},
    {9019, u"9019-Valor de abatimento inválido"},
    {9020, u"9020-Data de multa inválida"},
    {9021, u"9021-Percentual de multa inválido"},
    {9022, u"9022-Prazo de protesto inválido"},
    {9023, u"9023-Código de aceite inválido"},
    {9024, u"9024-Identificação do título inválida"},
    {9025, u"9025-Agência cobradora inválida"},
    {9026, u"9026-Código do banco inválido"},
    {9027, u"9027-Código de movimento inválido"},
    {9028, u"9028-Título não cadastrado"},
    {9029, u"9029-Título já baixado"},
    {9030, u"9030-Título já liquidado"},
    {9031, u"9031-Título em cartório"},
    {9032, u"9032-Instrução não permitida para o título"},
    {9033, u"9033-Abatimento maior ou igual ao valor do título"},
    {9034, u"9034-Abatimento não concedido"},
    {9035, u"9035-Cancelamento de abatimento sem abatimento concedido"},
    {9036, u"9036-Nova data de vencimento inválida"},
    {9037, u"9037-Nova data de vencimento igual à atual"},
    {9038, u"9038-Prorrogação de vencimento não permitida"},
    {9040, u"9040-Protesto não permitido para o título"},
    {9041, u"9041-Sustação de protesto não permitida"},
    {9042, u"9042-Título sem instrução de protesto"},
    {9045, u"9045-Alteração de seu número não permitida"},
    {9046, u"9046-Alteração de uso da empresa não permitida"},
    {9047, u"9047-Registro duplicado no arquivo"},
    {9049, u"9049-Header do arquivo inválido"},
    {9050, u"9050-Número sequencial do registro inválido"},
    {9051, u"9051-Tipo de registro inválido"},
    {9052, u"9052-Data de desconto 2 inválida"},
    {9053, u"9053-Valor de desconto inválido"},
    {9054, u"9054-Data de juros inválida"},
    {9055, u"9055-Valor de juros inválido"},
    {9056, u"9056-Data de multa inválida"},
    {9057, u"9057-Valor de multa inválido"},
    {9058, u"9058-Código de multa inválido"},
    {9059, u"9059-Código de ocorrência inválida ou inexistente"},
    {9060, u"9060-Data de emissão posterior ao vencimento"},
    {9062, u"9062-Nome do sacado inválido"},
    {9063, u"9063-Endereço do sacado inválido"},
    {9064, u"9064-Bairro do sacado inválido"},
    {9065, u"9065-Cidade do sacado inválida"},
    {9066, u"9066-UF do sacado inválida"},
    {9067, u"9067-CEP não confere com a UF do sacado"},
    {9068, u"9068-CNPJ/CPF do sacado inválido"},
    {9070, u"9070-Tipo de inscrição do beneficiário inválido"},
    {9071, u"9071-CNPJ/CPF do beneficiário inválido"},
    {9072, u"9072-Conta do beneficiário não confere"},
    {9073, u"9073-Agência do beneficiário não confere"},
    {9074, u"9074-Código do beneficiário não confere"},
    {9075, u"9075-Arquivo sem registros de detalhe"},
    {9078, u"9078-Quantidade de dias para protesto inválida"},
    {9079, u"9079-Quantidade de dias para baixa inválida"},
    {9081, u"9081-Beneficiário não cadastrado"},
    {9083, u"9083-Valor de IOF inválido"},
    {9084, u"9084-Conta do beneficiário inválida"},
    {9085, u"9085-Agência do beneficiário inválida"},
    {9086, u"9086-Beneficiário bloqueado"},
    {9087, u"9087-Carteira não cadastrada para o beneficiário"},
    {9089, u"9089-Entrada - título já cadastrado"},
    {9090, u"9090-Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
    {9091, u"9091-Entrada - seu número já utilizado"},
    {9092, u"9092-Entrada - nosso número fora da faixa do beneficiário"},
    {9093, u"9093-Entrada - valor do título acima do limite"},
    {9097, u"9097-Sacador/avalista inválido"},
    {9098, u"9098-CNPJ/CPF do sacador/avalista inválido"},
    {9099, u"9099-Tipo de pagamento inválido"},
    {9100, u"9100-Valor mínimo de pagamento inválido"},
    {9101, u"9101-Valor máximo de pagamento inválido"},
    {9103, u"9103-E-mail do sacado inválido"},
    {9104, u"9104-Código de juros inválido"},
    {9105, u"9105-Crédito retido"},
    {9106, u"9106-Código de multa inválido"},
    {9107, u"9107-Título com pagamento parcial não pode ser baixado"},
    {9108, u"9108-Protesto rejeitado - título já protestado"},
    {9109, u"9109-Protesto rejeitado - endereço do sacado incompleto"},
    {9110, u"9110-Protesto rejeitado - espécie não permite protesto"},
    {9113, u"9113-Alteração não permitida para título pago ou baixado"},
    {9114, u"9114-Alteração não permitida para título em cartório"},
    {9201, u"9201-Liquidação em cartório"},
    {9202, u"9202-Baixa decurso prazo - banco"},
    {9203, u"9203-Baixa protestado"},
    {9204, u"9204-Tarifa de sustação de protesto"},
    {9205, u"9205-Tarifa de protesto"},
    {9206, u"9206-Custas de protesto"},
    {9207, u"9207-Custas de edital"},
    {9208, u"9208-Custas de sustação judicial"},
    {9210, u"9210-Liquidação em cheque"},
    {9213, u"9213-Tarifa de extrato de posição"},
    {9216, u"9216-Liquidação no guichê de caixa em dinheiro"},
    {9217, u"9217-Liquidação no guichê de caixa em cheque"},
    {9218, u"9218-Liquidação em banco correspondente"},
    {9219, u"9219-Liquidação por compensação eletrônica"},
    {9222, u"9222-Tarifa de emissão de extrato de movimentação"},
    {9223, u"9223-Liquidação via PIX"},
    {9224, u"9224-Carteira do Tipo G não pode inserir titulos"},
    {9230, u"9230-Data limite de pagamento inválida"},
    {9232, u"9232-Recusado - beneficiário sem permissão para a operação"},
    {9233, u"9233-Recusado - título vencido"},
    {9234, u"9234-Recusado - duplicidade de registro"},
    {9235, u"9235-Recusado - dados do sacado incompletos"},
    {9236, u"9236-Recusado - Outros Motivos"},
    {9237, u"9237-Baixa por solicitação do beneficiário"},
    {9238, u"9238-Pagador Rejeita Boleto"},
    {9239, u"9239-Pagador Aceita Boleto"},
    {9240, u"9240-Recusado - CEP do sacado não atendido"},
    {9250, u"9250-Percentual mínimo de pagamento inválido"},
    {9251, u"9251-Percentual máximo de pagamento inválido"},
    {9252, u"9252-Quantidade de pagamento parcial inválida"},
    {9253, u"9253-Quantidade de pagamento parcial inválido, somente é permitido um valor maior ou igual a "
           u"quantidade de pagamentos já recebido"},
    {9254, u"9254-Valor mínimo maior que o valor máximo"},
    {9255, u"9255-Percentual mínimo maior que o percentual máximo"},
    {9258, u"9258-Data de desconto 3 inválida"},
    {9259, u"9259-Valor de desconto 2 inválido"},
    {9260, u"9260-Valor de desconto 3 inválido"},
    {9261, u"9261-Data de desconto 2 posterior ao vencimento"},
    {9262, u"9262-Data de desconto 3 posterior ao vencimento"},
    {9263, u"9263-Data de desconto 2 anterior à data de desconto"},
    {9264, u"9264-Data de desconto 3 anterior à data de desconto 2"},
    {9265, u"9265-Valor de desconto 2 maior que o valor de desconto"},
    {9266, u"9266-Valor de desconto 3 maior que o valor de desconto 2"},
    {9267, u"9267-Tipo de desconto inválido"},
    {9999, u"9999-Cep do sacado inválido"},
};

// The motives each kind lists.
constexpr int kRecusado[] = {9000, 9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9009, 9010, 9011, 9012,
                             9013, 9014, 9015, 9016, 9017, 9018, 9019, 9020, 9021, 9022, 9023, 9052, 9081,
                             9084, 9085, 9086, 9087, 9089, 9090, 9091, 9092, 9093, 9097, 9098, 9099, 9100,
                             9101, 9103, 9104, 9106, 9230, 9232, 9233, 9234, 9235, 9236, 9240, 9250, 9251,
                             9252, 9254, 9255, 9258, 9259, 9260, 9261, 9262, 9263, 9264, 9265, 9266, 9267,
                             9999};
constexpr int kAlteracaoRejeitada[] = {9052, 9104, 9113, 9114, 9230, 9250, 9251, 9252, 9253, 9254, 9255,
                                       9258, 9259, 9260, 9261, 9262, 9263, 9264, 9265, 9266, 9267};
constexpr int kAlegacao[] = {9238, 9239};
constexpr int kBaixaPorProtesto[] = {9203};
constexpr int kBaixaSimples[] = {9202, 9237};
constexpr int kCustasEdital[] = {9207};
constexpr int kCustasProtesto[] = {9206};
constexpr int kCustasSustacaoJudicial[] = {9208};
constexpr int kDespesasProtesto[] = {9205};
constexpr int kDespesasSustacao[] = {9204};
constexpr int kLiquidadoEmCartorio[] = {9201};
constexpr int kTarifaExtrato[] = {9213, 9222};
constexpr int kProtestoRejeitado[] = {9108, 9109, 9110};
constexpr int kLiquidado[] = {9105, 9210, 9216, 9217, 9218, 9219, 9223};
constexpr int kLiquidadoParcialmente[] = {9105, 9216, 9217, 9218, 9219, 9223};

constexpr int kGeral[] = {9024, 9025, 9026, 9027, 9028, 9029, 9030, 9031, 9032, 9033, 9034, 9035, 9036,
                          9037, 9038, 9040, 9041, 9042, 9045, 9046, 9047, 9049, 9050, 9051, 9052, 9053,
                          9054, 9055, 9056, 9057, 9058, 9059, 9060, 9062, 9063, 9064, 9065, 9066, 9067,
                          9068, 9070, 9071, 9072, 9073, 9074, 9075, 9078, 9079, 9083, 9107, 9224};

struct MotivosDoTipo {
  TZuvoTipoOcorrencia tipo;
  std::span<const int> codigos;
};

constexpr MotivosDoTipo kMotivos[] = {
    {toRetornoAlegacaoDoSacado, kAlegacao},
    {toRetornoAlteracaoDadosRejeitados, kAlteracaoRejeitada},
    {toRetornoBaixaPorProtesto, kBaixaPorProtesto},
    {toRetornoBaixaSimples, kBaixaSimples},
    {toRetornoCustasEdital, kCustasEdital},
    {toRetornoCustasProtesto, kCustasProtesto},
    {toRetornoCustasSustacaoJudicial, kCustasSustacaoJudicial},
    {toRetornoDespesasProtesto, kDespesasProtesto},
    {toRetornoDespesasSustacaoProtesto, kDespesasSustacao},
    {toRetornoLiquidadoEmCartorio, kLiquidadoEmCartorio},
    {toRetornoTarifaExtratoPosicao, kTarifaExtrato},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, kProtestoRejeitado},
    {toRetornoLiquidado, kLiquidado},
    {toRetornoLiquidadoParcialmente, kLiquidadoParcialmente},
    {toRetornoRegistroRecusado, kRecusado},
};

bool Contem(std::span<const int> codigos, int codigo) {
  for (int c : codigos)
    if (c == codigo) return true;
  return false;
}

// An account or beneficiary code typed by the host as the twelve digits of the record's columns
// from `primeira` on; one with more, or with anything but digits, is refused, never cut.
std::u16string Numero12(const std::u16string& texto, std::u16string_view nome, int primeira) {
  TRegistro r(12, primeira);
  r.NAgenciaConta(primeira, primeira + 11, texto, nome);
  return std::move(r).Texto();
}

// A date of the records only from 2000 on; earlier ones, and none, are zeros.
TDateTime Desde2000(TDateTime data) { return data >= EncodeDate(2000, 1, 1) ? data : 0; }

// The account as the detail carries it, blank-filled on the right: it must still be all digits,
// since the bank reads the field as the account's number.
std::u16string ContaDetalhe(const std::u16string& conta) {
  Numero12(conta, u"Conta", 18);
  return conta;
}

// Whether the beneficiary's account is the bank's second kind, known by the beneficiary code
// alone (modality 2). The modality is a number: with letters it names neither kind, and taking it
// for the first would send the account of a beneficiary who may have none.
bool ContaPeloCodigo(const TZuvoCedente& c, const std::u16string& banco) {
  const std::u16string& modalidade = c.Modalidade();
  if (!modalidade.empty() && !StrIsNumber(modalidade))
    throw Exception(Format(u"Modalidade (pModalidade) \"%s\" inválida para o %s: a modalidade é um número", {modalidade, banco}));
  return modalidade == u"2";
}

// 157-160, two instruction codes or one and its days, as the Part's base rule writes them, with
// the protest the instruction asks for: none beside one that writes the title off or withdraws the
// protest, whatever the title carried when it was registered.
void Instrucoes157(TZuvoBancoClass& banco, const TZuvoTitulo& t, TRegistro& r) {
  const std::u16string instrucao1 = Trim(t.Instrucao1()), instrucao2 = Trim(t.Instrucao2());
  const auto dias = [](int n, const char16_t* instrucao) {
    if (n > 99)
      throw Exception(Format(u"%s em %d dias após o vencimento: a instrução comporta no máximo 99 dias", {instrucao, n}));
    return n;
  };
  if (const int protesto = DiasProtestoRemessa(t); protesto > 0) {
    // The protest instruction is the host's first, or 06 where it gives none.
    const bool semCodigo = instrucao1.empty() || StrToInt64Def(instrucao1, -1) == 0;
    r.NCodigo(157, 158, semCodigo ? u"06" : instrucao1, u"Instrução 1").N(159, 160, dias(protesto, u"Protesto"));
  } else if (banco.TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()) == u"31") {
    r.L(157, 160, u"9999");
  } else if (const int baixa = DiasBaixaRemessa(t); baixa > 0) {
    r.NCodigo(157, 158, instrucao2, u"Instrução 2").N(159, 160, dias(baixa, u"Baixa"));
  } else {
    r.NCodigo(157, 158, instrucao1, u"Instrução 1").NCodigo(159, 160, instrucao2, u"Instrução 2");
  }
}

}  // namespace

// --- Shared with the Pefisa layout ------------------------------------------------------------------

namespace c6 {

std::u16string DigitoNossoNumero(const TZuvoCalcDigito& modulo) {
  return modulo.ModuloFinal() == 1 ? u"P" : IntToStr(modulo.DigitoFinal());
}

std::u16string CampoLivre(const TZuvoCedente& cedente, const TZuvoTitulo& titulo) {
  // Each part is a number the bank reads back: one that does not fit is refused, never cut.
  TRegistro r = TRegistro::Parte(25, TRegistro::kCodigoDeBarras);
  r.NObrigatorio(1, 12, cedente.CodigoCedente(), u"Código do cedente")
      .NDigitos(13, 22, titulo.NossoNumero(), u"Nosso Número")
      .NCodigo(23, 24, titulo.Carteira(), u"Carteira")
      .L(25, 25, cedente.ResponEmissao() == TZuvoResponEmissao::tbCliEmite ? u"4" : u"3");
  return std::move(r).Texto();
}

std::u16string Cabecalho(const TZuvoCedente& c, int NumeroRemessa, std::u16string_view banco,
                         std::u16string_view conta) {
  TRegistro r(400);
  r.L(1, 11, u"01REMESSA01")
      .L(12, 19, u"COBRANCA")
      .Brancos(20, 26)
      .NCodigo(27, 38, c.CodigoCedente(), u"Código do cedente")
      .Brancos(39, 46)
      .A(47, 76, c.NomeCedente())
      .L(77, 79, banco)
      .Brancos(80, 94)
      .Data(95, 100, Date(), u"ddmmyy")
      .Brancos(101, 108)
      .L(109, 120, conta)
      .Brancos(121, 386)
      .N(387, 394, NumeroRemessa, u"Número da remessa")
      .L(395, 400, u"000001");
  return std::move(r).Texto();
}

void EscreveDetalhe(TZuvoBancoClass& banco, TZuvoTitulo& titulo, int sequencia, const DiferencasDetalhe& d,
                    TRegistro& r) {
  TZuvoTitulo& t = titulo;
  const TZuvoCedente& c = banco.Cedente();
  const TZuvoSacado& s = t.Sacado();
  const std::u16string digito = banco.CalcularDigitoVerificador(t);
  const std::u16string especie = banco.CodigoEspecieDoc(t, TZuvoLayoutRemessa::c400);
  // The record carries the fine in whole per cents: 2,5% written as 02 would charge another fine.
  const int64_t multa = MultaRemessa(t, UnidadeMulta::Taxa, 0, banco.Nome());
  // The detail has no field for a guarantor, for the IOF or for a third instruction.
  RecusaSemCampos(t, banco.Nome(), {.avalista = true, .negativacao = true, .iof = true, .instrucao3 = true});
  // Interest only as an amount a day, the discount only as an amount up to its date, the protest
  // in calendar days (instruction 06 and its days).
  const JurosRegistro juros = JurosRemessa(t, {UnidadeJuros::ValorDia}, 2, banco.Nome());
  const DescontoRegistro desconto = DescontoRemessa(t, 1, {TZuvoTipoDesconto::tdValorFixoAteDataInformada}, 2, banco.Nome());
  ExigeProtestoEmDiasCorridos(t, banco.Nome());
  // A write-off goes with the host's own instruction code at 157-160, and only without a protest,
  // which takes those columns.
  if (DiasBaixaRemessa(t) > 0 && (DiasProtestoRemessa(t) > 0 || Trim(t.Instrucao2()).empty()))
    RecusaSemCampo(banco.Nome(), u"a data de baixa");

  r.L(1, 1, u"1")
      .L(2, 3, u"0" + banco.DefineTipoInscricao())
      .Documento(4, 17, c.CNPJCPF(), u"CNPJ/CPF do cedente")
      .Codigo(18, 29, d.conta, d.nomeConta)
      .Brancos(30, 37)
      .Codigo(38, 62, TrimRight(t.NumeroDocumento()), TZuvoBancoClass::kNumeroDocumento)
      .L(63, 63, u"0")
      .NDigitos(64, 73, t.NossoNumero(), u"Nosso Número")
      .L(74, 74, digito)
      .Brancos(75, 82)
      .A(83, 85, d.banco)
      .Brancos(86, 106)
      .NCodigo(107, 108, t.Carteira(), u"Carteira")
      .L(109, 110, banco.TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
      .A(111, 120, t.SeuNumero())
      .Data(121, 126, t.Vencimento(), u"ddmmyy")
      .Valor(127, 139, t.ValorDocumento(), u"Valor do documento")
      .Brancos(140, 147)
      .A(148, 149, especie)
      .L(150, 150, d.aceite)
      .Data(151, 156, t.DataDocumento(), u"ddmmyy");
  Instrucoes157(banco, t, r);
  r.N(161, 173, juros.digitos, u"Valor de juros de mora")
      .Data(174, 179, Desde2000(desconto.data), u"ddmmyy")
      .N(180, 192, desconto.digitos, u"Valor do desconto")
      // The first day the fine and the interest are charged: one on or before the due date is the
      // day after it.
      .Data(193, 198, Desde2000(TZuvoBancoOriginal::DiaDaCobranca(DataMultaRemessa(t), t)), u"ddmmyy")
      .Brancos(199, 205)
      .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
      .L(219, 220, banco.DefineTipoSacado(t))
      .Documento(221, 234, s.CNPJCPF(), u"CNPJ/CPF do sacado")
      .A(235, 274, s.NomeSacado())
      .A(275, 314, TZuvoBancoClass::LogradouroComNumero(s.Logradouro(), u" ", s.Numero(), 40) + u" " + s.Complemento())
      .A(315, 326, s.Bairro())
      // The postal code as its eight digits: typed with a hyphen and cut, it would name another.
      .NDigitos(327, 334, s.CEP(), u"CEP do sacado")
      .A(335, 349, s.Cidade())
      .A(350, 351, s.UF())
      .Brancos(352, 381)
      .L(382, 382, t.PercentualMulta() > 0 ? u"2" : u"0")
      .N(383, 384, multa, u"Percentual de multa")
      .Brancos(385, 385)
      .Data(386, 391, Desde2000(TZuvoBancoOriginal::DiaDaCobranca(DataJurosRemessa(t), t)), u"ddmmyy")
      .N(392, 393, DiasProtestoRemessa(t), u"Dias de protesto")
      .Brancos(394, 394)
      .N(395, 400, sequencia);
}

std::u16string RegistroMensagens(const TZuvoTitulo& titulo, int nRegistro) {
  const TStringList& m = titulo.Mensagem();
  // The detail has no message field: this record carries the first lines, first line first.
  if (m.Count() == 0) return {};
  auto linha = [&m](int i) { return i - 1 < m.Count() ? m[i - 1] : std::u16string(); };
  TRegistro r(400);
  r.L(1, 1, u"2")
      .A(2, 81, linha(1))
      .A(82, 161, linha(2))
      .A(162, 241, linha(3))
      .A(242, 321, linha(4))
      .Brancos(322, 365)
      .A(366, 375, titulo.SeuNumero())
      .Data(376, 381, titulo.Vencimento(), u"ddmmyy")
      .Valor(382, 394, titulo.ValorDocumento(), u"Valor do documento")
      .N(395, 400, int64_t{nRegistro} + 1);
  return std::move(r).Texto();
}

TZuvoTipoOcorrencia TipoRetorno(int codigo, bool pefisa) {
  const CodigoTipo* achado = Retorno(pefisa).Codigo(codigo);
  return achado ? achado->tipo : toRetornoOutrasOcorrencias;
}

std::u16string CodigoRetorno(TZuvoTipoOcorrencia tipo, bool pefisa) {
  const CodigoTipo* achado = Retorno(pefisa).Tipo(tipo);
  return achado ? IntToStrZero(achado->codigo, 2) : u"02";
}

std::u16string DescricaoRetorno(TZuvoTipoOcorrencia tipo, bool pefisa) {
  const int codigo = StrToIntDef(CodigoRetorno(tipo, pefisa), 0);
  const char16_t* texto = pefisa ? Texto(kDescricaoPefisa, codigo) : nullptr;
  if (!texto) texto = Texto(kDescricao, codigo);
  return texto ? std::u16string(texto) : std::u16string();
}

TZuvoInstrucoesRemessa Instrucoes(bool pefisa) {
  if (pefisa) return kInstrucoesPefisa;
  return kInstrucoes;
}

std::u16string DescricaoMotivo(TZuvoTipoOcorrencia tipo, int motivo, bool pefisa) {
  // First the kind's own list; then, for a motive the kind does not list, the general list.
  std::u16string texto = u"0000";
  if (tipo == toRetornoBaixadoViaArquivo) {
    if (motivo == 0) texto = u"0000-Baixa comandada cliente arquivo";
  } else if (tipo == toRetornoTituloSustadoJudicialmente) {
    if (motivo == 0) texto = u"0000-Título sustado judicialmente";
  } else {
    for (const MotivosDoTipo& m : kMotivos)
      if (m.tipo == tipo && Contem(m.codigos, motivo)) texto = Texto(kTextosMotivo, motivo);
  }
  if (texto != u"0000") return texto;
  if (Contem(kGeral, motivo))
    // The general list reads this one without the "2" of the kinds' lists.
    return motivo == 9052 ? u"9052-Data de desconto inválida" : Texto(kTextosMotivo, motivo);
  if (pefisa) return {};
  return IntToStrZero(motivo, 4) + u" - Outros Motivos";
}

}  // namespace c6

// --- The C6 layout ----------------------------------------------------------------------------------

TZuvoBancoC6::TZuvoBancoC6(TZuvoBanco* AOwner) : TZuvoBancoClass(AOwner) {
  fpDigito = 0;
  fpNome = u"C6BANK";
  fpNumero = 336;
  fpTamanhoMaximoNossoNum = 10;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpCarteiraSoDigitos = true;
  fpLayoutVersaoArquivo = 22;
  fpLayoutVersaoLote = 0;
  fpDensidadeGravacao = u"";
  fpModuloMultiplicadorInicial = 2;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = u"";
}

std::u16string TZuvoBancoC6::ConverterDigitoModuloFinal() { return c6::DigitoNossoNumero(*fpModulo); }

std::u16string TZuvoBancoC6::DefineCampoLivreCodigoBarras(TZuvoTitulo& ZuvoTitulo) {
  return c6::CampoLivre(Cedente(), ZuvoTitulo);
}

std::u16string TZuvoBancoC6::MontarCampoNossoNumero(TZuvoTitulo& ZuvoTitulo) {
  return u"0" + ZuvoTitulo.Carteira() + ZuvoTitulo.NossoNumero() + CalcularDigitoVerificador(ZuvoTitulo);
}

std::u16string TZuvoBancoC6::MontarCampoCodigoCedente(TZuvoTitulo&) {
  return Cedente().Agencia() + u"/" + Cedente().CodigoCedente();
}

// --- CNAB 400 -----------------------------------------------------------------------------------------

void TZuvoBancoC6::GerarRegistroHeader400(int NumeroRemessa, TStringList& ARemessa) {
  const TZuvoCedente& c = Cedente();
  // The bank's second kind of account is known by the beneficiary code alone.
  const std::u16string conta =
      ContaPeloCodigo(c, fpNome) ? std::u16string(12, u'0') : Numero12(c.Conta(), u"Conta", 109);
  ARemessa.Add(UpperCase(c6::Cabecalho(c, NumeroRemessa, u"336", conta)));
}

void TZuvoBancoC6::GerarRegistroTransacao400(TZuvoTitulo& ZuvoTitulo, TStringList& aRemessa) {
  ExigeDescontosQueCabem(ZuvoTitulo, fpNome, 1);
  const TZuvoCedente& c = Cedente();
  const std::u16string conta =
      ContaPeloCodigo(c, fpNome) ? Numero12(c.CodigoCedente(), u"Código do cedente", 18) : ContaDetalhe(c.Conta());
  TRegistro r(400);
  c6::EscreveDetalhe(*this, ZuvoTitulo, aRemessa.Count() + 1, {conta, u"336", u"N"}, r);
  aRemessa.Add(UpperCase(std::move(r).Texto()));
  const std::u16string mensagens = MontaInstrucoesCNAB400(ZuvoTitulo, aRemessa.Count());
  if (!mensagens.empty()) aRemessa.Add(UpperCase(mensagens));
}

std::u16string TZuvoBancoC6::GerarRegistroTransacao240(TZuvoTitulo&) {
  // The base writes no record for a title: the file would carry headers and trailers only, an
  // empty line for every title and counts of records that are not there, while the remittance
  // answered success.
  throw Exception(Format(u"O %s não tem registros de título no CNAB 240: gere a remessa em CNAB 400", {fpNome}));
}

std::u16string TZuvoBancoC6::MontaInstrucoesCNAB400(TZuvoTitulo& ZuvoTitulo, int nRegistro) {
  return c6::RegistroMensagens(ZuvoTitulo, nRegistro);
}

void TZuvoBancoC6::LerRetorno400(const TLinhasRetorno& ARetorno) {
  TZuvoBoleto& boleto = ZuvoBoleto();
  const std::u16string& cabecalho = ARetorno[0];
  if (LerInteiro(cabecalho, 77, 79, -1) != fpNumero)
    throw Exception(ZuvoStr(boleto.NomeArqRetorno() + u"não é um arquivo de retorno do " + fpNome));

  boleto.SetDataArquivo(LerData(cabecalho, 95, 100, u"ddmmyy", 0));

  // The beneficiary's code and document travel in the details; the first one tells them. A file
  // without details (a day without movement) has none to compare or take.
  std::u16string primeira;
  for (int i = 1; i < ARetorno.Count() && primeira.empty(); ++i)
    if (ARetorno[i].starts_with(u'1')) primeira = ARetorno[i];
  if (primeira.empty()) {
    boleto.ListadeBoletos().Clear();
    return;
  }
  const std::u16string codigoArquivo = LerCampo(primeira, 18, 37);
  const TZuvoPessoa pessoa = LerInteiro(primeira, 2, 3, 0) == 1 ? TZuvoPessoa::pFisica : TZuvoPessoa::pJuridica;

  // Changed on a copy and replaced whole, so a document the validator refuses leaves the
  // beneficiary as it was. The kind goes first: the document is validated as what the file says
  // it is, not as what the beneficiary was before.
  TZuvoCedente cedente = Cedente();
  cedente.SetTipoInscricao(pessoa);
  if (boleto.LeCedenteRetorno()) {
    cedente.SetNomeCedente(Trim(LerCampo(cabecalho, 47, 76)));
    // A line without a document (a file of no titles) leaves the beneficiary's own.
    const std::u16string documento = Trim(LerCampo(primeira, 4, 17));
    if (!documento.empty()) DefineCNPJCPFCedenteRetorno(cedente, documento);
  }
  // The bank answers in 18-37 what the remittance sent there: the beneficiary code, zero-filled,
  // or the account (ContaPeloCodigo). Compared with the code alone, the return of a remittance
  // that sent the account would be refused as another beneficiary's.
  auto semZeros = [](const std::u16string& texto) {
    const std::u16string t = Trim(texto);
    const size_t i = t.find_first_not_of(u'0');
    return i == std::u16string::npos ? std::u16string() : t.substr(i);
  };
  const bool daConta = !Trim(Cedente().Conta()).empty() && semZeros(codigoArquivo) == semZeros(Cedente().Conta());
  if (!boleto.LeCedenteRetorno() && Trim(codigoArquivo) != Trim(cedente.CodigoCedente()) &&
      semZeros(codigoArquivo) != semZeros(cedente.CodigoCedente()) && !daConta)
    throw Exception(ZuvoStr(Format(u"O Código de cedente do arquivo %s não é o mesmo do componente %s.",
                                   {codigoArquivo, cedente.CodigoCedente()})));
  // The file's code is the beneficiary's, unless the columns carry the account: the code that
  // goes into the barcode is not taken from an account.
  if (boleto.LeCedenteRetorno() && !daConta) cedente.SetCodigoCedente(Trim(codigoArquivo));
  // Put in place only for a host that asked for the file's beneficiary; the checks above
  // hold either way.
  if (boleto.LeCedenteRetorno()) Cedente() = cedente;

  boleto.ListadeBoletos().Clear();
  for (int i = 1; i < ARetorno.Count(); ++i) {
    const std::u16string& linha = ARetorno[i];
    if (LerCampo(linha, 1, 1) != u"1") continue;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    // The bank echoes the company's columns: 38-62 carry the document number and 111-120 (answered
    // at 117-126) the seu número, as the remittance writes them. Read the other way round, the
    // host's document number would come back in the seu número and be lost.
    t.SetNumeroDocumento(TrimRight(LerCampo(linha, 38, 62)));
    // The nosso número comes back where the remittance put it, after the "0" of column 63: read
    // from 63, the title's last digit would be dropped and another title's number answered.
    t.SetNossoNumero(LerCampoTamanho(linha, 64, fpTamanhoMaximoNossoNum));
    t.SetCarteira(LerCampo(linha, 107, 108));
    t.SetSeuNumero(LerCampo(linha, 117, 126));
    DefineOcorrenciaRetorno(t, LerCampo(linha, 109, 110));

    const TZuvoTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    if (tipo == toRetornoBaixaRejeitada || tipo == toRetornoInstrucaoRejeitada || tipo == toRetornoRegistroRecusado) {
      for (int ini = 378; ini <= 382; ini += 2) {
        const std::u16string motivo = LerCampo(linha, ini, ini + 1);
        if (motivo == u"00") continue;
        t.MotivoRejeicaoComando().Add(motivo);
        t.DescricaoMotivoRejeicaoComando().Add(CodMotivoRejeicaoToDescricaoTexto(tipo, motivo));
      }
    }

    t.SetDataOcorrencia(LerData(linha, 111, 116, u"ddmmyy"));
    switch (LerInteiro(linha, 174, 175, 0)) {
      case 1: t.SetEspecieDoc(u"DM"); break;
      case 2: t.SetEspecieDoc(u"NP"); break;
      case 3: t.SetEspecieDoc(u"CH"); break;
      case 4: t.SetEspecieDoc(u"LC"); break;
      case 5: t.SetEspecieDoc(u"RC"); break;
      case 8: t.SetEspecieDoc(u"AS"); break;
      case 12: t.SetEspecieDoc(u"DS"); break;
      case 31: t.SetEspecieDoc(u"CC"); break;
      case 99: t.SetEspecieDoc(u"OUT"); break;
      default: break;
    }

    // A blank character tells nothing; one that is there and is no digit stops the reading.
    switch (LerInteiro(linha, 108, 108)) {
      case 1: t.SetCaracTitulo(TZuvoCaracTitulo::tcSimples); break;
      case 2: t.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada); break;
      case 3: t.SetCaracTitulo(TZuvoCaracTitulo::tcCaucionada); break;
      case 4: t.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada); break;
      default: break;
    }

    if (const TDateTime data = LerData(linha, 147, 152, u"ddmmyy"); data != 0) t.SetVencimento(data);
    t.SetValorDocumento(LerValor(linha, 153, 165));
    t.SetValorDespesaCobranca(LerValor(linha, 176, 188));
    t.SetValorAbatimento(LerValor(linha, 228, 240));
    t.SetValorDesconto(LerValor(linha, 241, 253));
    t.SetValorRecebido(LerValor(linha, 254, 266));
    t.SetValorMoraJuros(LerValor(linha, 267, 279));
    if (const TDateTime data = LerData(linha, 386, 391, u"ddmmyy"); data != 0) t.SetDataCredito(data);
  }
}

// --- Code tables ----------------------------------------------------------------------------------

std::u16string TZuvoBancoC6::TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia TipoOcorrencia) {
  return ZuvoStr(c6::DescricaoRetorno(TipoOcorrencia, false));
}

TZuvoTipoOcorrencia TZuvoBancoC6::CodOcorrenciaToTipo(int CodOcorrencia) { return c6::TipoRetorno(CodOcorrencia, false); }

std::u16string TZuvoBancoC6::TipoOcorrenciaToCod(TZuvoTipoOcorrencia TipoOcorrencia) {
  return c6::CodigoRetorno(TipoOcorrencia, false);
}

std::u16string TZuvoBancoC6::CodMotivoRejeicaoToDescricao(TZuvoTipoOcorrencia TipoOcorrencia, int CodMotivo) {
  return ZuvoStr(c6::DescricaoMotivo(TipoOcorrencia, CodMotivo, false));
}

TZuvoInstrucoesRemessa TZuvoBancoC6::InstrucoesRemessa(TZuvoLayoutRemessa) const { return c6::Instrucoes(false); }

std::u16string_view TZuvoBancoC6::ColunasDoProtesto(TZuvoLayoutRemessa) const { return c6::kColunasDoProtesto; }

}  // namespace tavro
