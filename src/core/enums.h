/*
 * Declares the enumerations of the domain and the conversions between their values, ordinals and
 * names. A list macro is expanded several times by TAVRO_DECLARE_ENUM, giving an enum class and an
 * EnumTraits specialization with its count and names. The templates further down read just those
 * traits, so one set of functions serves each enumeration declared this way. Integers and texts
 * come in through TryEnumFromOrdinal and TryParseEnum, which report failure; values go out through
 * Ord, EnumNameView and EnumName. A new enumeration has to be declared before the block of #undef
 * lines, which removes the macros.
 */
#pragma once
// The coded values of the boleto domain. Ordinals are part of the interface: layouts write some of
// them as digits, the INI configuration stores them, and the host passes values by their names, so
// order and spelling must never change. Each list below states every value with its ordinal once;
// the enumeration, its name table and the ordinal check are all built from that one list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

// Name table and count of each enumeration; specialised below for every one of them.
template <class E>
struct EnumTraits;

// Limits the helper templates to types that have a name table. The primary EnumTraits is declared
// but not defined, so for int or an enumeration without a specialization these expressions are
// invalid and the constraint is simply not met. The compiler then reports an unsatisfied
// constraint at the call, not an error from inside the helper's body.
template <class E>
concept ZuvoEnum = requires {
  EnumTraits<E>::kCount;
  EnumTraits<E>::kNames;
};

namespace enums_detail {
// Tells whether the ordinals are exactly 0 to N-1 in list order. The rest of the header depends on
// this: a position in kNames is taken as an ordinal, and a number below the count is cast straight
// to an enumerator. With a gap or a swap, those functions would return the name of another value.
// Being consteval, it costs nothing at run time.
template <std::size_t N>
consteval bool Sequential(const std::array<int, N>& ordinals) {
  // A list numbered 0, 1, 3 fails at i = 2, where 3 is found, and one numbered 0, 1, 1 fails at
  // the same place, so gaps and duplicates are both refused.
  for (std::size_t i = 0; i < N; ++i)
    if (ordinals[i] != static_cast<int>(i)) return false;
  return true;
}
}  // namespace enums_detail

// Turns a list entry into an enumerator with its number stated, so X(c240, 1) becomes "c240 = 1,".
// The comma left after the last entry is allowed in an enumerator list, which is why the lists
// need no special last entry.
#define TAVRO_ENUM_VALUE(name, ord) name = ord,
// The # operator makes a narrow literal of the enumerator's spelling, and the adjacent u"" turns
// the pair into one UTF-16 literal: cobItau gives u"cobItau". Name and enumerator therefore cannot
// drift apart, but renaming an enumerator also changes the text that TryParseEnum accepts. The
// view refers to static storage.
#define TAVRO_ENUM_NAME(name, ord) std::u16string_view(u"" #name),
// Keeps just the number as written in the list, so that Sequential can compare it with the entry's
// position.
#define TAVRO_ENUM_ORD(name, ord) ord,
// Adds one per entry and ignores both arguments. A list of three entries after the leading 0 in
// kCount reads 0 +1 +1 +1, which is 3, so the count follows the list without being written by
// hand.
#define TAVRO_ENUM_ONE(name, ord) +1
// Type must be the exact suffix of a TAVRO_ENUM_LIST_ macro defined earlier, because the list is
// found by pasting the two together. The doubled braces in the arrays are one pair for std::array
// and one for the array inside it. The first assertion checks the numbering; the second checks
// that the last ordinal, the count minus one, fits Under. At 344 the occurrences exceed the 255 of
// std::uint8_t, hence their wider type. An empty list could not pass, since 0 - 1 wraps to a huge
// unsigned number.
#define TAVRO_DECLARE_ENUM(Type, Under)                                              \
  enum class Type : Under { TAVRO_ENUM_LIST_##Type(TAVRO_ENUM_VALUE) };              \
  template <>                                                                        \
  struct EnumTraits<Type> {                                                          \
    static constexpr std::size_t kCount = 0 TAVRO_ENUM_LIST_##Type(TAVRO_ENUM_ONE);  \
    static constexpr std::array<std::u16string_view, kCount> kNames{                 \
        {TAVRO_ENUM_LIST_##Type(TAVRO_ENUM_NAME)}};                                  \
    static constexpr std::array<int, kCount> kOrdinals{                              \
        {TAVRO_ENUM_LIST_##Type(TAVRO_ENUM_ORD)}};                                   \
  };                                                                                 \
  static_assert(enums_detail::Sequential(EnumTraits<Type>::kOrdinals),               \
                #Type ": ordinals must run 0, 1, 2... in list order");               \
  static_assert(EnumTraits<Type>::kCount - 1 <= std::numeric_limits<Under>::max());

// File family of remittance and return files: CNAB 400 or CNAB 240.
#define TAVRO_ENUM_LIST_TZuvoLayoutRemessa(X) \
  X(c400, 0) \
  X(c240, 1)
// This expands to an enum class with c400 = 0 and c240 = 1, a kCount of 0 +1 +1 = 2, kNames
// holding u"c400" and u"c240", and kOrdinals holding 0 and 1, followed by the two assertions. The
// macro ends with its own semicolon, so the invocation takes none. The declarations below work in
// the same way and differ in their list and, for one of them, in the underlying type.
TAVRO_DECLARE_ENUM(TZuvoLayoutRemessa, std::uint8_t)

// Discount rule of a title; layouts write the ordinal as a one-digit code.
#define TAVRO_ENUM_LIST_TZuvoTipoDesconto(X) \
  X(tdNaoConcederDesconto, 0) \
  X(tdValorFixoAteDataInformada, 1) \
  X(tdPercentualAteDataInformada, 2) \
  X(tdValorAntecipacaoDiaCorrido, 3) \
  X(tdValorAntecipacaoDiaUtil, 4) \
  X(tdPercentualSobreValorNominalDiaCorrido, 5) \
  X(tdPercentualSobreValorNominalDiaUtil, 6) \
  X(tdCancelamentoDesconto, 7)
TAVRO_DECLARE_ENUM(TZuvoTipoDesconto, std::uint8_t)

// Who distributes the boleto to the payer.
#define TAVRO_ENUM_LIST_TZuvoIdentDistribuicao(X) \
  X(tbBancoDistribui, 0) \
  X(tbClienteDistribui, 1)
TAVRO_DECLARE_ENUM(TZuvoIdentDistribuicao, std::uint8_t)

// Which other datum an "alter other data" instruction changes.
#define TAVRO_ENUM_LIST_TZuvoComplementoOcorrenciaOutrosDados(X) \
  X(TCompDesconto, 0) \
  X(TCompJurosDia, 1) \
  X(TCompDescontoDiasAntecipacao, 2) \
  X(TCompDataLimiteDesconto, 3) \
  X(TCompCancelaProtestoAutomatico, 4) \
  X(TCompCarteiraCobranca, 5) \
  X(TCompCancelaNegativacaoAutomatica, 6)
TAVRO_DECLARE_ENUM(TZuvoComplementoOcorrenciaOutrosDados, std::uint8_t)

// Print output: none (preview or printer), PDF, HTML or JPEG.
#define TAVRO_ENUM_LIST_TZuvoBoletoFCFiltro(X) \
  X(fiNenhum, 0) \
  X(fiPDF, 1) \
  X(fiHTML, 2) \
  X(fiJPG, 3)
TAVRO_DECLARE_ENUM(TZuvoBoletoFCFiltro, std::uint8_t)

// The supported banks; the bank facade maps each kind to its layout class.
#define TAVRO_ENUM_LIST_TZuvoTipoCobranca(X) \
  X(cobNenhum, 0) \
  X(cobBancoDoBrasil, 1) \
  X(cobSantander, 2) \
  X(cobCaixaEconomica, 3) \
  X(cobCaixaSicob, 4) \
  X(cobBradesco, 5) \
  X(cobItau, 6) \
  X(cobBancoMercantil, 7) \
  X(cobSicred, 8) \
  X(cobBancoob, 9) \
  X(cobBanrisul, 10) \
  X(cobBanestes, 11) \
  X(cobHSBC, 12) \
  X(cobBancoDoNordeste, 13) \
  X(cobBRB, 14) \
  X(cobBicBanco, 15) \
  X(cobBradescoSICOOB, 16) \
  X(cobBancoSafra, 17) \
  X(cobSafraBradesco, 18) \
  X(cobBancoCECRED, 19) \
  X(cobBancoDaAmazonia, 20) \
  X(cobBancoDoBrasilSICOOB, 21) \
  X(cobUniprime, 22) \
  X(cobUnicredRS, 23) \
  X(cobBanese, 24) \
  X(cobCrediSIS, 25) \
  X(cobUnicredES, 26) \
  X(cobBancoCresolSCRS, 27) \
  X(cobCitiBank, 28) \
  X(cobBancoABCBrasil, 29) \
  X(cobDaycoval, 30) \
  X(cobUniprimeNortePR, 31) \
  X(cobBancoPine, 32) \
  X(cobBancoPineBradesco, 33) \
  X(cobUnicredSC, 34) \
  X(cobBancoAlfa, 35) \
  X(cobBancoDoBrasilAPI, 36) \
  X(cobBancoDoBrasilWS, 37) \
  X(cobBancoCresol, 38) \
  X(cobMoneyPlus, 39) \
  X(cobBancoC6, 40) \
  X(cobBancoRendimento, 41) \
  X(cobBancoInter, 42) \
  X(cobBancoSofisaSantander, 43) \
  X(cobBS2, 44) \
  X(cobPenseBankAPI, 45) \
  X(cobBTGPactual, 46) \
  X(cobBancoOriginal, 47) \
  X(cobBancoVotorantim, 48) \
  X(cobBancoPefisa, 49) \
  X(cobBancoFibra, 50) \
  X(cobBancoSofisaItau, 51) \
  X(cobBancoIndustrialBrasil, 52) \
  X(cobBancoAthenaBradesco, 53)
TAVRO_DECLARE_ENUM(TZuvoTipoCobranca, std::uint8_t)

// Remittance instructions (toRemessa..., ordinals 0-90) and return occurrences (toRetorno...,
// ordinals 91-344; toTipoOcorrenciaNenhum sits among them at 302, where it was appended once).
// The only enumeration that needs two bytes.
#define TAVRO_ENUM_LIST_TZuvoTipoOcorrencia(X) \
  X(toRemessaRegistrar, 0) \
  X(toRemessaBaixar, 1) \
  X(toRemessaDebitarEmConta, 2) \
  X(toRemessaConcederAbatimento, 3) \
  X(toRemessaCancelarAbatimento, 4) \
  X(toRemessaConcederDesconto, 5) \
  X(toRemessaCancelarDesconto, 6) \
  X(toRemessaAlterarVencimento, 7) \
  X(toRemessaAlterarVencimentoSustarProtesto, 8) \
  X(toRemessaProtestar, 9) \
  X(toRemessaSustarProtesto, 10) \
  X(toRemessaCancelarInstrucaoProtestoBaixa, 11) \
  X(toRemessaCancelarInstrucaoProtesto, 12) \
  X(toRemessaDispensarJuros, 13) \
  X(toRemessaAlterarNomeEnderecoSacado, 14) \
  X(toRemessaAlterarNumeroControle, 15) \
  X(toRemessaOutrasOcorrencias, 16) \
  X(toRemessaAlterarControleParticipante, 17) \
  X(toRemessaAlterarSeuNumero, 18) \
  X(toRemessaTransfCessaoCreditoIDProd10, 19) \
  X(toRemessaTransferenciaCarteira, 20) \
  X(toRemessaDevTransferenciaCarteira, 21) \
  X(toRemessaDesagendarDebitoAutomatico, 22) \
  X(toRemessaAcertarRateioCredito, 23) \
  X(toRemessaCancelarRateioCredito, 24) \
  X(toRemessaAlterarUsoEmpresa, 25) \
  X(toRemessaNaoProtestar, 26) \
  X(toRemessaProtestoFinsFalimentares, 27) \
  X(toRemessaBaixaporPagtoDiretoCedente, 28) \
  X(toRemessaCancelarInstrucao, 29) \
  X(toRemessaAlterarVencSustarProtesto, 30) \
  X(toRemessaCedenteDiscordaSacado, 31) \
  X(toRemessaCedenteSolicitaDispensaJuros, 32) \
  X(toRemessaOutrasAlteracoes, 33) \
  X(toRemessaAlterarModalidade, 34) \
  X(toRemessaAlterarExclusivoCliente, 35) \
  X(toRemessaNaoCobrarJurosMora, 36) \
  X(toRemessaCobrarJurosMora, 37) \
  X(toRemessaAlterarValorTitulo, 38) \
  X(toRemessaExcluirSacadorAvalista, 39) \
  X(toRemessaAlterarNumeroDiasProtesto, 40) \
  X(toRemessaAlterarPrazoProtesto, 41) \
  X(toRemessaAlterarPrazoDevolucao, 42) \
  X(toRemessaAlterarOutrosDados, 43) \
  X(toRemessaAlterarDadosEmissaoBloqueto, 44) \
  X(toRemessaAlterarProtestoDevolucao, 45) \
  X(toRemessaAlterarDevolucaoProtesto, 46) \
  X(toRemessaNegativacaoSerasa, 47) \
  X(toRemessaExcluirNegativacaoSerasa, 48) \
  X(toRemessaAlterarJurosMora, 49) \
  X(toRemessaAlterarMulta, 50) \
  X(toRemessaDispensarMulta, 51) \
  X(toRemessaAlterarDesconto, 52) \
  X(toRemessaNaoConcederDesconto, 53) \
  X(toRemessaAlterarValorAbatimento, 54) \
  X(toRemessaAlterarPrazoLimiteRecebimento, 55) \
  X(toRemessaDispensarPrazoLimiteRecebimento, 56) \
  X(toRemessaAlterarNumeroTituloBeneficiario, 57) \
  X(toRemessaAlterarDadosPagador, 58) \
  X(toRemessaAlterarDadosSacadorAvalista, 59) \
  X(toRemessaRecusaAlegacaoPagador, 60) \
  X(toRemessaAlterarDadosRateioCredito, 61) \
  X(toRemessaPedidoCancelamentoDadosRateioCredito, 62) \
  X(toRemessaPedidoDesagendamentoDebietoAutom, 63) \
  X(toRemessaAlterarEspecieTitulo, 64) \
  X(toRemessaAlterarContratoCobran, 65) \
  X(toRemessaNegativacaoSemProtesto, 66) \
  X(toRemessaBaixaTituloNegativadoSemProtesto, 67) \
  X(toRemessaAlterarValorMinimo, 68) \
  X(toRemessaAlterarValorMaximo, 69) \
  X(toRemessaExcluirNegativacaoSerasaBaixar, 70) \
  X(toRemessaPedidoNegativacao, 71) \
  X(toRemessaExcluirNegativacaoBaixar, 72) \
  X(toRemessaExcluirNegativacaoManterEmCarteira, 73) \
  X(toRemessaSustarProtestoBaixarTitulo, 74) \
  X(toRemessaSustarProtestoManterCarteira, 75) \
  X(toRemessaRecusaAlegacaoSacado, 76) \
  X(toRemessaProtestoAutomatico, 77) \
  X(toRemessaAlterarStatusDesconto, 78) \
  X(toRemessaProtestarUrgente, 79) \
  X(toRemessaRegistrarDireta, 80) \
  X(toRemessaAlterarNumeroDiasBaixa, 81) \
  X(toRemessaAlterarValorMinimoMaximo, 82) \
  X(toRemessaAlteracaoQuantidadeParcela, 83) \
  X(toRemessaAlteracaoValorNominal, 84) \
  X(toRemessaNaoBaixarAutomaticamente, 85) \
  X(toRemessaAlteracaoPercentualParaMinimo, 86) \
  X(toRemessaAlteracaoPercentualParaMaximo, 87) \
  X(toRemessaAlteracaoPercentualParaMinimoMaximo, 88) \
  X(toRemessaProrrogarVencimento, 89) \
  X(toRemessaHibrido, 90) \
  X(toRetornoAbatimentoCancelado, 91) \
  X(toRetornoAbatimentoConcedido, 92) \
  X(toRetornoAcertoControleParticipante, 93) \
  X(toRetornoAcertoDadosRateioCredito, 94) \
  X(toRetornoAcertoDepositaria, 95) \
  X(toRetornoAguardandoAutorizacaoProtestoEdital, 96) \
  X(toRetornoAlegacaoDoSacado, 97) \
  X(toRetornoAlteracaoDadosBaixa, 98) \
  X(toRetornoAlteracaoDadosNovaEntrada, 99) \
  X(toRetornoAlteracaoDadosRejeitados, 100) \
  X(toRetornoAlteracaoDataEmissao, 101) \
  X(toRetornoAlteracaoEspecie, 102) \
  X(toRetornoAlteracaoInstrucao, 103) \
  X(toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, 104) \
  X(toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, 105) \
  X(toRetornoAlteracaoOutrosDadosRejeitada, 106) \
  X(toRetornoAlteracaoReemissaoBloquetoConfirmada, 107) \
  X(toRetornoAlteracaoSeuNumero, 108) \
  X(toRetornoAlteracaoUsoCedente, 109) \
  X(toRetornoAlterarDataDesconto, 110) \
  X(toRetornoAlterarPrazoLimiteRecebimento, 111) \
  X(toRetornoAlterarSacadorAvalista, 112) \
  X(toRetornoBaixaAutomatica, 113) \
  X(toRetornoBaixaCreditoCCAtravesSispag, 114) \
  X(toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, 115) \
  X(toRetornoBaixado, 116) \
  X(toRetornoBaixadoFrancoPagamento, 117) \
  X(toRetornoBaixadoInstAgencia, 118) \
  X(toRetornoBaixadoPorDevolucao, 119) \
  X(toRetornoBaixadoViaArquivo, 120) \
  X(toRetornoBaixaLiquidadoEdital, 121) \
  X(toRetornoBaixaManualConfirmada, 122) \
  X(toRetornoBaixaOuLiquidacaoEstornada, 123) \
  X(toRetornoBaixaPorProtesto, 124) \
  X(toRetornoBaixaPorTerSidoLiquidado, 125) \
  X(toRetornoBaixaRejeitada, 126) \
  X(toRetornoBaixaSimples, 127) \
  X(toRetornoBaixaSolicitada, 128) \
  X(toRetornoBaixaTituloNegativadoSemProtesto, 129) \
  X(toRetornoBaixaTransferenciaParaDesconto, 130) \
  X(toRetornoCancelamentoDadosRateio, 131) \
  X(toRetornoChequeCompensado, 132) \
  X(toRetornoChequeDevolvido, 133) \
  X(toRetornoChequePendenteCompensacao, 134) \
  X(toRetornoCobrancaContratual, 135) \
  X(toRetornoCobrancaCreditar, 136) \
  X(toRetornoComandoRecusado, 137) \
  X(toRetornoConfCancelamentoNegativacaoExpressaTarifa, 138) \
  X(toRetornoConfEntradaNegativacaoExpressaTarifa, 139) \
  X(toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, 140) \
  X(toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, 141) \
  X(toRetornoConfirmacaoAlteracaoBancoSacado, 142) \
  X(toRetornoConfirmacaoAlteracaoJurosMora, 143) \
  X(toRetornoConfirmacaoEmailSMS, 144) \
  X(toRetornoConfirmacaoEntradaCobrancaSimples, 145) \
  X(toRetornoConfirmacaoExclusaoBancoSacado, 146) \
  X(toRetornoConfirmacaoInclusaoBancoSacado, 147) \
  X(toRetornoConfirmacaoPedidoExclNegativacao, 148) \
  X(toRetornoConfirmacaoRecebPedidoNegativacao, 149) \
  X(toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, 150) \
  X(toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, 151) \
  X(toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, 152) \
  X(toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, 153) \
  X(toRetornoCustasCartorio, 154) \
  X(toRetornoCustasCartorioDistribuidor, 155) \
  X(toRetornoCustasEdital, 156) \
  X(toRetornoCustasIrregularidade, 157) \
  X(toRetornoCustasProtesto, 158) \
  X(toRetornoCustasSustacao, 159) \
  X(toRetornoCustasSustacaoJudicial, 160) \
  X(toRetornoDadosAlterados, 161) \
  X(toRetornoDebitoCustasAntecipadas, 162) \
  X(toRetornoDebitoDiretoAutorizado, 163) \
  X(toRetornoDebitoDiretoNaoAutorizado, 164) \
  X(toRetornoDebitoEmConta, 165) \
  X(toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, 166) \
  X(toRetornoDebitoMensalTarifasExtradoPosicao, 167) \
  X(toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, 168) \
  X(toRetornoDebitoMensalTarifasOutrasInstrucoes, 169) \
  X(toRetornoDebitoMensalTarifasOutrasOcorrencias, 170) \
  X(toRetornoDebitoMensalTarifasProtestos, 171) \
  X(toRetornoDebitoMensalTarifasSustacaoProtestos, 172) \
  X(toRetornoDebitoTarifas, 173) \
  X(toRetornoDesagendamentoDebitoAutomatico, 174) \
  X(toRetornoDescontoCancelado, 175) \
  X(toRetornoDescontoConcedido, 176) \
  X(toRetornoDescontoRetificado, 177) \
  X(toRetornoDespesaCartorio, 178) \
  X(toRetornoDespesasProtesto, 179) \
  X(toRetornoDespesasSustacaoProtesto, 180) \
  X(toRetornoDevolvidoPeloCartorio, 181) \
  X(toRetornoDispensarIndexador, 182) \
  X(toRetornoDispensarPrazoLimiteRecebimento, 183) \
  X(toRetornoEmailSMSRejeitado, 184) \
  X(toRetornoEmissaoBloquetoBancoSacado, 185) \
  X(toRetornoEncaminhadoACartorio, 186) \
  X(toRetornoEnderecoSacadoAlterado, 187) \
  X(toRetornoEntradaBorderoManual, 188) \
  X(toRetornoEntradaConfirmadaRateioCredito, 189) \
  X(toRetornoEntradaEmCartorio, 190) \
  X(toRetornoEntradaRegistradaAguardandoAvaliacao, 191) \
  X(toRetornoEntradaRejeitaCEPIrregular, 192) \
  X(toRetornoEntradaRejeitadaCarne, 193) \
  X(toRetornoEntradaTituloBancoSacadoRejeitada, 194) \
  X(toRetornoEqualizacaoVendor, 195) \
  X(toRetornoEstornoBaixaLiquidacao, 196) \
  X(toRetornoEstornoPagamento, 197) \
  X(toRetornoEstornoProtesto, 198) \
  X(toRetornoInstrucaoCancelada, 199) \
  X(toRetornoInstrucaoNegativacaoExpressaRejeitada, 200) \
  X(toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, 201) \
  X(toRetornoInstrucaoRejeitada, 202) \
  X(toRetornoIOFInvalido, 203) \
  X(toRetornoJurosDispensados, 204) \
  X(toRetornoLiquidado, 205) \
  X(toRetornoLiquidadoAposBaixaOuNaoRegistro, 206) \
  X(toRetornoLiquidadoEmCartorio, 207) \
  X(toRetornoLiquidadoParcialmente, 208) \
  X(toRetornoLiquidadoPorConta, 209) \
  X(toRetornoLiquidadoSaldoRestante, 210) \
  X(toRetornoLiquidadoSemRegistro, 211) \
  X(toRetornoManutencaoBancoSacadoRejeitada, 212) \
  X(toRetornoManutencaoSacadoRejeitada, 213) \
  X(toRetornoManutencaoTituloVencido, 214) \
  X(toRetornoNegativacaoExpressaInformacional, 215) \
  X(toRetornoNomeSacadoAlterado, 216) \
  X(toRetornoOcorrenciasDoSacado, 217) \
  X(toRetornoOutrasOcorrencias, 218) \
  X(toRetornoOutrasTarifasAlteracao, 219) \
  X(toRetornoPagadorDDA, 220) \
  X(toRetornoPrazoDevolucaoAlterado, 221) \
  X(toRetornoPrazoProtestoAlterado, 222) \
  X(toRetornoProtestado, 223) \
  X(toRetornoProtestoImediatoFalencia, 224) \
  X(toRetornoProtestoOuSustacaoEstornado, 225) \
  X(toRetornoProtestoSustado, 226) \
  X(toRetornoRecebimentoInstrucaoAlterarDados, 227) \
  X(toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, 228) \
  X(toRetornoRecebimentoInstrucaoAlterarJuros, 229) \
  X(toRetornoRecebimentoInstrucaoAlterarNomeSacado, 230) \
  X(toRetornoRecebimentoInstrucaoAlterarTipoCobranca, 231) \
  X(toRetornoRecebimentoInstrucaoAlterarValorTitulo, 232) \
  X(toRetornoRecebimentoInstrucaoAlterarVencimento, 233) \
  X(toRetornoRecebimentoInstrucaoBaixar, 234) \
  X(toRetornoRecebimentoInstrucaoCancelarAbatimento, 235) \
  X(toRetornoRecebimentoInstrucaoCancelarDesconto, 236) \
  X(toRetornoRecebimentoInstrucaoConcederAbatimento, 237) \
  X(toRetornoRecebimentoInstrucaoConcederDesconto, 238) \
  X(toRetornoRecebimentoInstrucaoDispensarJuros, 239) \
  X(toRetornoRecebimentoInstrucaoNaoProtestar, 240) \
  X(toRetornoRecebimentoInstrucaoProtestar, 241) \
  X(toRetornoRecebimentoInstrucaoSustarProtesto, 242) \
  X(toRetornoReembolsoDevolucaoDescontoVendor, 243) \
  X(toRetornoReembolsoNaoEfetuado, 244) \
  X(toRetornoReembolsoTransferenciaDescontoVendor, 245) \
  X(toRetornoRegistroConfirmado, 246) \
  X(toRetornoRegistroRecusado, 247) \
  X(toRetornoRelacaoDeTitulos, 248) \
  X(toRetornoRemessaRejeitada, 249) \
  X(toRetornoReservado, 250) \
  X(toRetornoRetiradoDeCartorio, 251) \
  X(toRetornoSegundaViaInstrumentoProtesto, 252) \
  X(toRetornoSegundaViaInstrumentoProtestoCartorio, 253) \
  X(toRetornoSolicitacaoImpressaoTituloConfirmada, 254) \
  X(toRetornoSustacaoEnvioCartorio, 255) \
  X(toRetornoSustadoJudicial, 256) \
  X(toRetornoTarifaAvisoCobranca, 257) \
  X(toRetornoTarifaDeManutencaoDeTitulosVencidos, 258) \
  X(toRetornoTarifaDeRelacaoDasLiquidacoes, 259) \
  X(toRetornoTarifaEmailCobrancaAtivaEletronica, 260) \
  X(toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, 261) \
  X(toRetornoTarifaEmissaoBoletoEnvioDuplicata, 262) \
  X(toRetornoTarifaExtratoPosicao, 263) \
  X(toRetornoTarifaInstrucao, 264) \
  X(toRetornoTarifaMensalBaixasBancosCorrespCarteira, 265) \
  X(toRetornoTarifaMensalBaixasCarteira, 266) \
  X(toRetornoTarifaMensalCancelamentoNegativacaoExpressa, 267) \
  X(toRetornoTarifaMensalEmailCobrancaAtivaEletronica, 268) \
  X(toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, 269) \
  X(toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, 270) \
  X(toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, 271) \
  X(toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, 272) \
  X(toRetornoTarifaMensalLiquidacoesCarteira, 273) \
  X(toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, 274) \
  X(toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, 275) \
  X(toRetornoTarifaMensalSMSCobrancaAtivaEletronica, 276) \
  X(toRetornoTarifaOcorrencias, 277) \
  X(toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, 278) \
  X(toRetornoTarifaSMSCobrancaAtivaEletronica, 279) \
  X(toRetornoTipoCobrancaAlterado, 280) \
  X(toRetornoTituloDDANaoReconhecidoPagador, 281) \
  X(toRetornoTituloDDAReconhecidoPagador, 282) \
  X(toRetornoTituloDDARecusadoCIP, 283) \
  X(toRetornoTituloEmSer, 284) \
  X(toRetornoTituloJaBaixado, 285) \
  X(toRetornoTituloNaoExiste, 286) \
  X(toRetornoTituloPagamentoCancelado, 287) \
  X(toRetornoTituloPagoEmCheque, 288) \
  X(toRetornoTituloSustadoJudicialmente, 289) \
  X(toRetornoTransferenciaCarteira, 290) \
  X(toRetornoTransferenciaCarteiraBaixa, 291) \
  X(toRetornoTransferenciaCarteiraEntrada, 292) \
  X(toRetornoTransferenciaCedente, 293) \
  X(toRetornoTransitoPagoCartorio, 294) \
  X(toRetornoVencimentoAlterado, 295) \
  X(toRetornoRejeicaoSacado, 296) \
  X(toRetornoAceiteSacado, 297) \
  X(toRetornoLiquidadoOnLine, 298) \
  X(toRetornoEstornoLiquidacaoOnLine, 299) \
  X(toRetornoConfirmacaoAlteracaoValorNominal, 300) \
  X(toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, 301) \
  X(toTipoOcorrenciaNenhum, 302) \
  X(toRetornoConfRecPedidoNegativacao, 303) \
  X(toRetornoConfRecPedidoExclusaoNegativacao, 304) \
  X(toRetornoConfEntradaNegativacao, 305) \
  X(toRetornoEntradaNegativacaoRejeitada, 306) \
  X(toRetornoConfExclusaoNegativacao, 307) \
  X(toRetornoExclusaoNegativacaoRejeitada, 308) \
  X(toRetornoExcusaoNegativacaoOutrosMotivos, 309) \
  X(toRetornoOcorrenciaInfOutrosMotivos, 310) \
  X(toRetornoInclusaoNegativacao, 311) \
  X(toRetornoExclusaoNegativacao, 312) \
  X(toRetornoEmTransito, 313) \
  X(toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor, 314) \
  X(toRetornoProtestoSustadoDefinitivo, 315) \
  X(toRetornoLiquidadoTituloDescontado, 316) \
  X(toRetornoProtestadoEmCartorio, 317) \
  X(toRetornoSustacaoSolicitada, 318) \
  X(toRetornoTituloDescontado, 319) \
  X(toRetornoTituloDescontavel, 320) \
  X(toRetornoIntensaoPagamento, 321) \
  X(toRetornoEntradaConfirmadaNaCip, 322) \
  X(toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, 323) \
  X(toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, 324) \
  X(toRetornoConfirmacaoPedidoDispensaMulta, 325) \
  X(toRetornoConfirmacaoPedidoCobrancaMulta, 326) \
  X(toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo, 327) \
  X(toRetornoExcluirProtestoCartaAnuencia, 328) \
  X(toRetornoConfirmacaoCancelamentoBaixaAutomatica, 329) \
  X(toRetornoConfAlteracaoDiasBaixaAutomatica, 330) \
  X(toRetornoConfInstrucaoProtesto, 331) \
  X(toRetornoConfInstrucaoSustacaoProtesto, 332) \
  X(toRetornoConfInstrucaoNaoProtestar, 333) \
  X(toRetornoConfInstrucaoNaoBaixarAutomaticamente, 334) \
  X(toRetornoAlteracaoPercentualMinimo, 335) \
  X(toRetornoAlteracaoPercentualMaximo, 336) \
  X(toRetornoAlteracaoPercentualMinimoMaximo, 337) \
  X(toRetornoRecebimentoInstrucaoNaoBaixar, 338) \
  X(toRetornoConfirmacaoProtesto, 339) \
  X(toRetornoConfirmacaoSustacao, 340) \
  X(toRetornoProtestoSustadoJudicialmente, 341) \
  X(toRetornoConfInstrucaoSustarProtesto, 342) \
  X(toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica, 343) \
  X(toRetornoAlteracaoQuantidadeParcela, 344)
TAVRO_DECLARE_ENUM(TZuvoTipoOcorrencia, std::uint16_t)

// Who issues the boleto.
#define TAVRO_ENUM_LIST_TZuvoResponEmissao(X) \
  X(tbCliEmite, 0) \
  X(tbBancoEmite, 1) \
  X(tbBancoReemite, 2) \
  X(tbBancoNaoReemite, 3) \
  X(tbBancoPreEmite, 4)
TAVRO_DECLARE_ENUM(TZuvoResponEmissao, std::uint8_t)

// Characteristic of a title (collection kind).
#define TAVRO_ENUM_LIST_TZuvoCaracTitulo(X) \
  X(tcSimples, 0) \
  X(tcVinculada, 1) \
  X(tcCaucionada, 2) \
  X(tcDescontada, 3) \
  X(tcVendor, 4) \
  X(tcDireta, 5) \
  X(tcSimplesRapComReg, 6) \
  X(tcCaucionadaRapComReg, 7) \
  X(tcDiretaEspecial, 8)
TAVRO_DECLARE_ENUM(TZuvoCaracTitulo, std::uint8_t)

// Person kind: natural person, legal person, other, none.
#define TAVRO_ENUM_LIST_TZuvoPessoa(X) \
  X(pFisica, 0) \
  X(pJuridica, 1) \
  X(pOutras, 2) \
  X(pNenhum, 3)
TAVRO_DECLARE_ENUM(TZuvoPessoa, std::uint8_t)

// The beneficiary's person kind: the first two values of TZuvoPessoa, same names and ordinals.
// Kept a type of its own so that pOutras or pNenhum can never reach the beneficiary unchecked.
#define TAVRO_ENUM_LIST_TZuvoPessoaCedente(X) \
  X(pFisica, 0) \
  X(pJuridica, 1)
TAVRO_DECLARE_ENUM(TZuvoPessoaCedente, std::uint8_t)

// Print layout.
#define TAVRO_ENUM_LIST_TZuvoBolLayOut(X) \
  X(lPadrao, 0) \
  X(lCarne, 1) \
  X(lFatura, 2) \
  X(lPadraoEntrega, 3) \
  X(lReciboTopo, 4) \
  X(lPadraoEntrega2, 5) \
  X(lFaturaDetal, 6) \
  X(lTermica80mm, 7) \
  X(lPadraoPIX, 8) \
  X(lPrestaServicos, 9) \
  X(lCarneA5, 10)
TAVRO_DECLARE_ENUM(TZuvoBolLayOut, std::uint8_t)

// Acceptance of the title by the payer.
#define TAVRO_ENUM_LIST_TZuvoAceiteTitulo(X) \
  X(atSim, 0) \
  X(atNao, 1)
TAVRO_DECLARE_ENUM(TZuvoAceiteTitulo, std::uint8_t)

// Calendar or working days for protest and negative listing.
#define TAVRO_ENUM_LIST_TZuvoTipoDiasIntrucao(X) \
  X(diCorridos, 0) \
  X(diUteis, 1)
TAVRO_DECLARE_ENUM(TZuvoTipoDiasIntrucao, std::uint8_t)

// Print style of a title.
#define TAVRO_ENUM_LIST_TZuvoTipoImpressao(X) \
  X(tipCarne, 0) \
  X(tipNormal, 1)
TAVRO_DECLARE_ENUM(TZuvoTipoImpressao, std::uint8_t)

// Wallet kind.
#define TAVRO_ENUM_LIST_TZuvoTipoCarteira(X) \
  X(tctSimples, 0) \
  X(tctRegistrada, 1) \
  X(tctEletronica, 2)
TAVRO_DECLARE_ENUM(TZuvoTipoCarteira, std::uint8_t)

// Who sends the boleto to the payer.
#define TAVRO_ENUM_LIST_TZuvoCarteiraEnvio(X) \
  X(tceCedente, 0) \
  X(tceBanco, 1) \
  X(tceBancoEmail, 2)
TAVRO_DECLARE_ENUM(TZuvoCarteiraEnvio, std::uint8_t)

// Discount code.
#define TAVRO_ENUM_LIST_TZuvoCodigoDesconto(X) \
  X(cdSemDesconto, 0) \
  X(cdValorFixo, 1) \
  X(cdPercentual, 2)
TAVRO_DECLARE_ENUM(TZuvoCodigoDesconto, std::uint8_t)

// Interest kind.
#define TAVRO_ENUM_LIST_TZuvoCodigoJuros(X) \
  X(cjValorDia, 0) \
  X(cjTaxaMensal, 1) \
  X(cjIsento, 2) \
  X(cjValorMensal, 3) \
  X(cjTaxaDiaria, 4)
TAVRO_DECLARE_ENUM(TZuvoCodigoJuros, std::uint8_t)

// Fine kind.
#define TAVRO_ENUM_LIST_TZuvoCodigoMulta(X) \
  X(cmValorFixo, 0) \
  X(cmPercentual, 1) \
  X(cmIsento, 2)
TAVRO_DECLARE_ENUM(TZuvoCodigoMulta, std::uint8_t)

// Protest or negative-listing instruction.
#define TAVRO_ENUM_LIST_TZuvoCodigoNegativacao(X) \
  X(cnNenhum, 0) \
  X(cnProtestarCorrido, 1) \
  X(cnProtestarUteis, 2) \
  X(cnNaoProtestar, 3) \
  X(cnNegativar, 4) \
  X(cnNaoNegativar, 5) \
  X(cnCancelamento, 6)
TAVRO_DECLARE_ENUM(TZuvoCodigoNegativacao, std::uint8_t)

// Web-service operation.
#define TAVRO_ENUM_LIST_TOperacao(X) \
  X(tpInclui, 0) \
  X(tpAltera, 1) \
  X(tpBaixa, 2) \
  X(tpConsulta, 3) \
  X(tpConsultaDetalhe, 4) \
  X(tpPIXCriar, 5) \
  X(tpPIXCancelar, 6) \
  X(tpPIXConsultar, 7) \
  X(tpCancelar, 8) \
  X(tpTicket, 9)
TAVRO_DECLARE_ENUM(TOperacao, std::uint8_t)

// Which payment amounts the bank accepts.
#define TAVRO_ENUM_LIST_TTipo_Pagamento(X) \
  X(tpAceita_Qualquer_Valor, 0) \
  X(tpAceita_Valores_entre_Minimo_Maximo, 1) \
  X(tpNao_Aceita_Valor_Divergente, 2) \
  X(tpSomente_Valor_Minimo, 3)
TAVRO_DECLARE_ENUM(TTipo_Pagamento, std::uint8_t)

// Web-service query filter: situation of the boleto.
#define TAVRO_ENUM_LIST_TZuvoIndicadorSituacaoBoleto(X) \
  X(isbNenhum, 0) \
  X(isbAberto, 1) \
  X(isbBaixado, 2)
TAVRO_DECLARE_ENUM(TZuvoIndicadorSituacaoBoleto, std::uint8_t)

// Web-service query filter: overdue or not.
#define TAVRO_ENUM_LIST_TZuvoIndicadorBoletoVencido(X) \
  X(ibvNenhum, 0) \
  X(ibvNao, 1) \
  X(ibvSim, 2)
TAVRO_DECLARE_ENUM(TZuvoIndicadorBoletoVencido, std::uint8_t)

// HTTP method of the web-service settings.
#define TAVRO_ENUM_LIST_TMetodoHTTP(X) \
  X(htPOST, 0) \
  X(htGET, 1) \
  X(htPATCH, 2) \
  X(htPUT, 3) \
  X(htDELETE, 4)
TAVRO_DECLARE_ENUM(TMetodoHTTP, std::uint8_t)

#undef TAVRO_DECLARE_ENUM
#undef TAVRO_ENUM_ONE
#undef TAVRO_ENUM_ORD
#undef TAVRO_ENUM_NAME
#undef TAVRO_ENUM_VALUE
#undef TAVRO_ENUM_LIST_TZuvoLayoutRemessa
#undef TAVRO_ENUM_LIST_TZuvoTipoDesconto
#undef TAVRO_ENUM_LIST_TZuvoIdentDistribuicao
#undef TAVRO_ENUM_LIST_TZuvoComplementoOcorrenciaOutrosDados
#undef TAVRO_ENUM_LIST_TZuvoBoletoFCFiltro
#undef TAVRO_ENUM_LIST_TZuvoTipoCobranca
#undef TAVRO_ENUM_LIST_TZuvoTipoOcorrencia
#undef TAVRO_ENUM_LIST_TZuvoResponEmissao
#undef TAVRO_ENUM_LIST_TZuvoCaracTitulo
#undef TAVRO_ENUM_LIST_TZuvoPessoa
#undef TAVRO_ENUM_LIST_TZuvoPessoaCedente
#undef TAVRO_ENUM_LIST_TZuvoBolLayOut
#undef TAVRO_ENUM_LIST_TZuvoAceiteTitulo
#undef TAVRO_ENUM_LIST_TZuvoTipoDiasIntrucao
#undef TAVRO_ENUM_LIST_TZuvoTipoImpressao
#undef TAVRO_ENUM_LIST_TZuvoTipoCarteira
#undef TAVRO_ENUM_LIST_TZuvoCarteiraEnvio
#undef TAVRO_ENUM_LIST_TZuvoCodigoDesconto
#undef TAVRO_ENUM_LIST_TZuvoCodigoJuros
#undef TAVRO_ENUM_LIST_TZuvoCodigoMulta
#undef TAVRO_ENUM_LIST_TZuvoCodigoNegativacao
#undef TAVRO_ENUM_LIST_TOperacao
#undef TAVRO_ENUM_LIST_TTipo_Pagamento
#undef TAVRO_ENUM_LIST_TZuvoIndicadorSituacaoBoleto
#undef TAVRO_ENUM_LIST_TZuvoIndicadorBoletoVencido
#undef TAVRO_ENUM_LIST_TMetodoHTTP

template <ZuvoEnum E>
inline constexpr std::size_t kEnumCount = EnumTraits<E>::kCount;

// The numbering check accepts a list that lost or gained an entry and was then renumbered, which
// would shift the meaning of stored ordinals. Pinning the size makes such a change stop the build.
// Ordinals 0 to 53 make 54 kinds; a bank added at the end takes 54, and this number becomes 55.
static_assert(kEnumCount<TZuvoTipoCobranca> == 54);
// Ordinals 0 to 344 make 345 values: 91 remittance instructions, 253 return occurrences and
// toTipoOcorrenciaNenhum. As with the banks, a new occurrence goes at the end of the list and
// raises this number by one.
static_assert(kEnumCount<TZuvoTipoOcorrencia> == 345);

// The names in ordinal order: the source from which name maps are built.
template <ZuvoEnum E>
constexpr const std::array<std::u16string_view, kEnumCount<E>>& EnumNames() {
  // Hands out a reference to the static table, so nothing is copied and the reference stays valid
  // for the whole run. The index of a name is its ordinal, as Sequential has established.
  return EnumTraits<E>::kNames;
}

// Gives the number that is stored or written for a value. An enum class does not convert to an
// integer implicitly, so this is the explicit way out, and TryEnumFromOrdinal is the checked way
// back. For instance, toRetornoLiquidado gives 205 and cobItau gives 6.
template <ZuvoEnum E>
constexpr int Ord(E value) {
  // The cast loses nothing, because the underlying types used here are at most 16 bits wide and
  // unsigned, so the result is not negative either.
  return static_cast<int>(value);
}

// Stored ordinals (INI files, host integers) are untrusted: a value outside the enumeration
// is refused here instead of becoming an enumerator that has no name and no meaning.
template <ZuvoEnum E>
constexpr bool TryEnumFromOrdinal(std::int64_t ordinal, E& out) {
  // The test runs on the 64-bit number before any narrowing. Cast first, 300 would be reduced to
  // one byte as 300 - 256 = 44 and pass for the bank cobBS2; here 300 is refused, as it is not
  // below 54. The upper bound is exclusive: 53 is accepted and 54 is not. The count is cast to a
  // signed type so that both sides of the comparison are signed.
  if (ordinal < 0 || ordinal >= static_cast<std::int64_t>(kEnumCount<E>)) return false;
  // Reached just for an ordinal in range, which the gapless numbering guarantees to be a named
  // enumerator. On refusal out keeps its previous value, so a caller can preload a default but
  // must look at the result to know whether the input was accepted.
  out = static_cast<E>(ordinal);
  return true;
}

// The value's own name; empty only for a value outside the enumeration, which no checked
// conversion produces.
template <ZuvoEnum E>
constexpr std::u16string_view EnumNameView(E value) {
  // The underlying types are unsigned, so the index cannot come out negative and the upper bound
  // is the one test needed.
  const auto i = static_cast<std::size_t>(value);
  // An enum class can hold a number without an enumerator, for example through a plain cast of 9
  // to TZuvoPessoa, which has 4 names. Without the bound that would read past the end of kNames;
  // with it the result is an empty view. A view that is not empty points at a literal and stays
  // valid after the call.
  return i < kEnumCount<E> ? EnumTraits<E>::kNames[i] : std::u16string_view();
}

// The same name as an owning string, for callers that need a std::u16string to keep or change. It
// allocates where EnumNameView does not, and a value outside the enumeration gives an empty string
// here too.
template <ZuvoEnum E>
std::u16string EnumName(E value) {
  return std::u16string(EnumNameView(value));
}

// Exact, case-sensitive match against the value names; out is left untouched on failure.
template <ZuvoEnum E>
constexpr bool TryParseEnum(std::u16string_view name, E& out) {
  // A linear search in ordinal order, with up to 345 comparisons for the occurrences; a caller
  // that parses many names may prefer a map built from EnumNames. The type of out selects the
  // table, which matters for a name such as pFisica that exists in both TZuvoPessoa and
  // TZuvoPessoaCedente.
  for (std::size_t i = 0; i < kEnumCount<E>; ++i) {
    // Enumerators of one enumeration cannot share a name, so the first match is the only one. The
    // whole text must agree: "cobItau" matches, while "CobItau" or a text with a space around the
    // name does not.
    if (EnumTraits<E>::kNames[i] == name) {
      // The position can be cast directly because the numbering check has tied it to the ordinal:
      // a match at i = 6 in TZuvoTipoCobranca is cobItau, whose number is 6.
      out = static_cast<E>(i);
      return true;
    }
  }
  // An empty text also ends here, since an enumerator's name has at least one character.
  return false;
}

// The way from the narrower kind to the general one cannot fail, so it returns the value directly;
// the opposite way, TryToPessoaCedente, has two kinds to refuse and returns a bool.
constexpr TZuvoPessoa ToPessoa(TZuvoPessoaCedente value) {
  // Carries the number over unchanged, 0 to pFisica and 1 to pJuridica, which is right just as
  // long as both lists begin with the same two entries.
  return static_cast<TZuvoPessoa>(static_cast<int>(value));
}

// Only pFisica and pJuridica describe a beneficiary.
constexpr bool TryToPessoaCedente(TZuvoPessoa value, TZuvoPessoaCedente& out) {
  // The enumeration is deduced from out, so the bound applied is the 2 values of
  // TZuvoPessoaCedente and not the 4 of TZuvoPessoa. pJuridica has ordinal 1 and passes; pOutras
  // with 2 and pNenhum with 3 are refused and leave out as it was.
  return TryEnumFromOrdinal(Ord(value), out);
}

// The two conversions above pass a bare number between the types, so equal numbers must mean the
// same kind. The numbering of each list is already checked; comparing the names at 0 and 1
// completes the proof. Swapping pFisica and pJuridica in just one of the lists would stop the
// build here instead of silently exchanging the kinds.
static_assert(EnumNames<TZuvoPessoaCedente>()[0] == EnumNames<TZuvoPessoa>()[0] &&
              EnumNames<TZuvoPessoaCedente>()[1] == EnumNames<TZuvoPessoa>()[1]);

// One remittance instruction offered to the host, with its description.
struct TZuvoOcorrenciaRemessa {
  // Starts as the first instruction, ordinal 0, so a default-constructed record holds a named
  // value; its description is still empty until one is assigned.
  TZuvoTipoOcorrencia Tipo = TZuvoTipoOcorrencia::toRemessaRegistrar;
  // Owned by the record, so a list stays usable independently of the table it was filled from. It
  // is a text for display and may differ from the enumerator's name, which EnumName gives.
  std::u16string Descricao;
};
using TZuvoOcorrenciasRemessa = std::vector<TZuvoOcorrenciaRemessa>;

// The remittance instructions the component offers, toRemessaRegistrar to
// toRemessaRecusaAlegacaoSacado, each with its description.
TZuvoOcorrenciasRemessa GetOcorrenciasRemessa();

}  // namespace tavro
