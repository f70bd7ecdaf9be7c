/*
 * Pins the enumerations of core/enums.h: how many values each has, in what order, under which
 * names, and how names and ordinals convert to each other. Expected counts, names and ordinals are
 * literals, so a value inserted, removed or moved shows up as a failure instead of shifting both
 * sides alike. The templates in the unnamed namespace hold the checks common to the enumerations,
 * and the tests below supply the types. Later tests cover refused input, the two person kinds and
 * the table of remittance occurrences.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/enums.h"
#include "util/text.h"

using namespace tavro;

namespace {

using Cob = TZuvoTipoCobranca;
using Oco = TZuvoTipoOcorrencia;

// Size, first and last value of every enumeration, counted by hand.
template <ZuvoEnum E>
void ExpectShape(std::size_t count, std::u16string_view first, std::u16string_view last) {
  // A failure inside this template reports the same line for every enumeration; the trace adds the
  // first name to tell them apart. TZuvoPessoa and TZuvoPessoaCedente both trace as pFisica.
  SCOPED_TRACE(ToUtf8(first));
  EXPECT_EQ(kEnumCount<E>, count);
  EXPECT_EQ(EnumNames<E>().front(), first);
  EXPECT_EQ(EnumNames<E>().back(), last);
}

// Every name parses back to the value of its own ordinal: names are unique and complete.
template <ZuvoEnum E>
void ExpectNamesRoundTrip() {
  for (std::size_t i = 0; i < kEnumCount<E>; ++i) {
    const auto v = static_cast<E>(i);
    E parsed{};
    // ASSERT returns from this instantiation only, so the fold in ExpectAllRoundTrip still goes on
    // to the next enumeration.
    ASSERT_FALSE(EnumName(v).empty()) << i;
    ASSERT_TRUE(TryParseEnum(EnumName(v), parsed)) << ToUtf8(EnumName(v));
    // This is where a duplicate shows: if ordinals 3 and 7 shared a name, the parse could give
    // only one of them, and the other pass would fail.
    EXPECT_EQ(Ord(parsed), static_cast<int>(i)) << ToUtf8(EnumName(v));
  }
}

// The comma fold runs the checks one after another, in the order the types are listed.
template <class... E>
void ExpectAllRoundTrip() {
  (ExpectNamesRoundTrip<E>(), ...);
}

}  // namespace

// Ordinals start at 0, so a count is the last ordinal plus one: 54 bank kinds end at 53 and 345
// occurrence kinds at 344, as the ordinal tests below also expect.
TEST(Enums, EveryEnumerationHasItsSizeAndEnds) {
  ExpectShape<TZuvoLayoutRemessa>(2, u"c400", u"c240");
  ExpectShape<TZuvoTipoDesconto>(8, u"tdNaoConcederDesconto", u"tdCancelamentoDesconto");
  ExpectShape<TZuvoIdentDistribuicao>(2, u"tbBancoDistribui", u"tbClienteDistribui");
  ExpectShape<TZuvoComplementoOcorrenciaOutrosDados>(7, u"TCompDesconto",
                                                     u"TCompCancelaNegativacaoAutomatica");
  ExpectShape<TZuvoBoletoFCFiltro>(4, u"fiNenhum", u"fiJPG");
  ExpectShape<TZuvoTipoCobranca>(54, u"cobNenhum", u"cobBancoAthenaBradesco");
  ExpectShape<TZuvoTipoOcorrencia>(345, u"toRemessaRegistrar",
                                   u"toRetornoAlteracaoQuantidadeParcela");
  ExpectShape<TZuvoResponEmissao>(5, u"tbCliEmite", u"tbBancoPreEmite");
  ExpectShape<TZuvoCaracTitulo>(9, u"tcSimples", u"tcDiretaEspecial");
  ExpectShape<TZuvoPessoa>(4, u"pFisica", u"pNenhum");
  ExpectShape<TZuvoPessoaCedente>(2, u"pFisica", u"pJuridica");
  ExpectShape<TZuvoBolLayOut>(11, u"lPadrao", u"lCarneA5");
  ExpectShape<TZuvoAceiteTitulo>(2, u"atSim", u"atNao");
  ExpectShape<TZuvoTipoDiasIntrucao>(2, u"diCorridos", u"diUteis");
  ExpectShape<TZuvoTipoImpressao>(2, u"tipCarne", u"tipNormal");
  ExpectShape<TZuvoTipoCarteira>(3, u"tctSimples", u"tctEletronica");
  ExpectShape<TZuvoCarteiraEnvio>(3, u"tceCedente", u"tceBancoEmail");
  ExpectShape<TZuvoCodigoDesconto>(3, u"cdSemDesconto", u"cdPercentual");
  ExpectShape<TZuvoCodigoJuros>(5, u"cjValorDia", u"cjTaxaDiaria");
  ExpectShape<TZuvoCodigoMulta>(3, u"cmValorFixo", u"cmIsento");
  ExpectShape<TZuvoCodigoNegativacao>(7, u"cnNenhum", u"cnCancelamento");
  ExpectShape<TOperacao>(10, u"tpInclui", u"tpTicket");
  ExpectShape<TTipo_Pagamento>(4, u"tpAceita_Qualquer_Valor", u"tpSomente_Valor_Minimo");
  ExpectShape<TZuvoIndicadorSituacaoBoleto>(3, u"isbNenhum", u"isbBaixado");
  ExpectShape<TZuvoIndicadorBoletoVencido>(3, u"ibvNenhum", u"ibvSim");
  ExpectShape<TMetodoHTTP>(5, u"htPOST", u"htDELETE");
}

TEST(Enums, NamesAreUniqueAndParseBackToTheirOrdinal) {
  // These are the same types as in the size test above; a new enumeration has to be added to both
  // lists to be covered by both.
  ExpectAllRoundTrip<TZuvoLayoutRemessa, TZuvoTipoDesconto, TZuvoIdentDistribuicao,
                     TZuvoComplementoOcorrenciaOutrosDados, TZuvoBoletoFCFiltro, TZuvoTipoCobranca,
                     TZuvoTipoOcorrencia, TZuvoResponEmissao, TZuvoCaracTitulo, TZuvoPessoa,
                     TZuvoPessoaCedente, TZuvoBolLayOut, TZuvoAceiteTitulo, TZuvoTipoDiasIntrucao,
                     TZuvoTipoImpressao, TZuvoTipoCarteira, TZuvoCarteiraEnvio, TZuvoCodigoDesconto,
                     TZuvoCodigoJuros, TZuvoCodigoMulta, TZuvoCodigoNegativacao, TOperacao,
                     TTipo_Pagamento, TZuvoIndicadorSituacaoBoleto, TZuvoIndicadorBoletoVencido,
                     TMetodoHTTP>();
}

TEST(Enums, StorageSizes) {
  // One byte tells 256 values apart, too few for 345 occurrence kinds, while the 54 bank kinds and
  // 11 layouts fit in one.
  EXPECT_EQ(sizeof(TZuvoTipoOcorrencia), 2u);
  EXPECT_EQ(sizeof(TZuvoTipoCobranca), 1u);
  EXPECT_EQ(sizeof(TZuvoBolLayOut), 1u);
}

TEST(Enums, BankKindOrdinals) {
  // The kinds the host may choose by name, 0 to 19 in order, and cobCrediSIS at 25.
  const std::u16string_view byName[] = {
      u"cobNenhum",      u"cobBancoDoBrasil",   u"cobSantander",      u"cobCaixaEconomica",
      u"cobCaixaSicob",  u"cobBradesco",        u"cobItau",           u"cobBancoMercantil",
      u"cobSicred",      u"cobBancoob",         u"cobBanrisul",       u"cobBanestes",
      u"cobHSBC",        u"cobBancoDoNordeste", u"cobBRB",            u"cobBicBanco",
      u"cobBradescoSICOOB", u"cobBancoSafra",   u"cobSafraBradesco",  u"cobBancoCECRED"};
  // The bound repeats the number of names in byName and has to change with it.
  for (int i = 0; i < 20; ++i) {
    Cob c{};
    // A name that does not parse ends the whole test, so the table of later kinds below is then
    // not checked.
    ASSERT_TRUE(TryParseEnum(byName[i], c));
    EXPECT_EQ(Ord(c), i) << ToUtf8(byName[i]);
  }
  // Here the enumerator itself is compared, without going through its name. A value inserted
  // before any of these moves it up by one and fails the check.
  const std::tuple<Cob, int> cases[] = {
      {Cob::cobCrediSIS, 25},          {Cob::cobBancoDaAmazonia, 20},
      {Cob::cobBancoDoBrasilSICOOB, 21}, {Cob::cobDaycoval, 30},
      {Cob::cobBancoDoBrasilAPI, 36},   {Cob::cobMoneyPlus, 39},
      {Cob::cobBancoC6, 40},            {Cob::cobPenseBankAPI, 45},
      {Cob::cobBancoPefisa, 49},        {Cob::cobBancoFibra, 50},
      {Cob::cobBancoSofisaItau, 51},    {Cob::cobBancoAthenaBradesco, 53}};
  for (const auto& [kind, ord] : cases) EXPECT_EQ(Ord(kind), ord) << ToUtf8(EnumName(kind));
}

TEST(Enums, OccurrenceKindOrdinals) {
  // The samples include both sides of the border between the two groups, 90 and 91, and the last
  // ordinal, 344.
  const std::tuple<Oco, int> cases[] = {
      {Oco::toRemessaRegistrar, 0},
      {Oco::toRemessaProtestar, 9},
      {Oco::toRemessaBaixaporPagtoDiretoCedente, 28},
      {Oco::toRemessaAlterarMulta, 50},
      {Oco::toRemessaPedidoDesagendamentoDebietoAutom, 63},
      {Oco::toRemessaRecusaAlegacaoSacado, 76},
      {Oco::toRemessaProrrogarVencimento, 89},
      {Oco::toRemessaHibrido, 90},
      {Oco::toRetornoAbatimentoCancelado, 91},
      {Oco::toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, 141},
      {Oco::toRetornoLiquidado, 205},
      {Oco::toRetornoRegistroConfirmado, 246},
      {Oco::toRetornoEstornoLiquidacaoOnLine, 299},
      {Oco::toTipoOcorrenciaNenhum, 302},
      {Oco::toRetornoExcusaoNegativacaoOutrosMotivos, 309},
      {Oco::toRetornoIntensaoPagamento, 321},
      {Oco::toRetornoConfirmacaoSustacao, 340},
      {Oco::toRetornoAlteracaoQuantidadeParcela, 344}};
  for (const auto& [kind, ord] : cases) EXPECT_EQ(Ord(kind), ord) << ToUtf8(EnumName(kind));
}

TEST(Enums, RemittanceKindsComeFirstThenReturnKinds) {
  for (std::size_t i = 0; i < kEnumCount<Oco>; ++i) {
    // Both prefixes are nine characters long, and substr simply returns less for a shorter name,
    // so such a name fails the comparison without throwing.
    const std::u16string_view name = EnumNames<Oco>()[i];
    // 90 is toRemessaHibrido, the last remittance kind. The neutral kind, at 302, is exempt only
    // in the branch above 90; moved among the remittance kinds it would fail.
    if (i <= 90) {
      EXPECT_EQ(name.substr(0, 9), u"toRemessa") << i;
    } else if (name != u"toTipoOcorrenciaNenhum") {
      EXPECT_EQ(name.substr(0, 9), u"toRetorno") << i;
    }
  }
}

TEST(Enums, DiscountKindOrdinalsAreTheirDigits) {
  using TD = TZuvoTipoDesconto;
  EXPECT_EQ(Ord(TD::tdNaoConcederDesconto), 0);
  EXPECT_EQ(Ord(TD::tdPercentualAteDataInformada), 2);
  EXPECT_EQ(Ord(TD::tdValorAntecipacaoDiaUtil), 4);
  EXPECT_EQ(Ord(TD::tdPercentualSobreValorNominalDiaUtil), 6);
  EXPECT_EQ(Ord(TD::tdCancelamentoDesconto), 7);
}

TEST(Enums, ParseIsExactAndCaseSensitive) {
  // Starts on a value that is neither the expected one nor ordinal 0, so a parse that wrote
  // nothing, or only cleared the output, would be noticed.
  Cob c = Cob::cobItau;
  EXPECT_TRUE(TryParseEnum(u"cobBradesco", c));
  EXPECT_EQ(c, Cob::cobBradesco);

  // Wrong case, outer blanks, a cut name, an empty one and a missing prefix are all refused. So is
  // "5", although 5 is the ordinal of cobBradesco: numbers are not taken as names.
  for (std::u16string_view bad : {u"cobbradesco", u"COBBRADESCO", u" cobBradesco", u"cobBradesco ",
                                  u"cobBrades", u"", u"Bradesco", u"5"}) {
    // Set again on each pass, so one wrong write is not reported for the texts after it.
    c = Cob::cobItau;
    EXPECT_FALSE(TryParseEnum(bad, c)) << ToUtf8(bad);
    EXPECT_EQ(c, Cob::cobItau) << "out changed on failure";
  }
  // Names belong to their own enumeration only.
  TZuvoTipoCarteira tc{};
  // tcSimples is a TZuvoCaracTitulo name; the nearest one here is tctSimples.
  EXPECT_FALSE(TryParseEnum(u"tcSimples", tc));
  // An embedded NUL does not cut the name short.
  TZuvoAceiteTitulo a = TZuvoAceiteTitulo::atNao;
  // The explicit length 6 keeps the NUL in the view. Built from the pointer alone, the view would
  // stop at it and hold "atSim", a valid name.
  EXPECT_FALSE(TryParseEnum(std::u16string_view(u"atSim\0", 6), a));
  EXPECT_EQ(a, TZuvoAceiteTitulo::atNao);
}

TEST(Enums, OrdinalsOutsideTheEnumerationAreRefused) {
  TZuvoCaracTitulo t = TZuvoCaracTitulo::tcVendor;
  EXPECT_FALSE(TryEnumFromOrdinal(-1, t));
  // Nine values have ordinals 0 to 8, so 9 is the first one outside and 8, tried below, the last
  // one inside.
  EXPECT_FALSE(TryEnumFromOrdinal(9, t));
  EXPECT_FALSE(TryEnumFromOrdinal(256 + 1, t));  // would wrap to tcVinculada in one byte
  // One check serves the three refusals above, since none of them may touch the output.
  EXPECT_EQ(t, TZuvoCaracTitulo::tcVendor);
  EXPECT_TRUE(TryEnumFromOrdinal(8, t));
  EXPECT_EQ(t, TZuvoCaracTitulo::tcDiretaEspecial);

  Oco o{};
  EXPECT_FALSE(TryEnumFromOrdinal(345, o));
  // 344 needs the second byte: cut to one it would become 344 - 256 = 88, a remittance kind.
  EXPECT_TRUE(TryEnumFromOrdinal(344, o));
  EXPECT_EQ(o, Oco::toRetornoAlteracaoQuantidadeParcela);

  // The casts produce values that no enumerator has; EnumName answers them with an empty text, so
  // callers can ask without checking the range first.
  EXPECT_EQ(EnumName(static_cast<TZuvoCaracTitulo>(9)), u"");
  EXPECT_EQ(EnumName(static_cast<Oco>(400)), u"");
}

TEST(Enums, BeneficiaryPersonKindIsTheFirstTwoPersonKinds) {
  EXPECT_EQ(ToPessoa(TZuvoPessoaCedente::pFisica), TZuvoPessoa::pFisica);
  EXPECT_EQ(ToPessoa(TZuvoPessoaCedente::pJuridica), TZuvoPessoa::pJuridica);

  // Starts as pJuridica so that the successful conversion to pFisica is seen to write.
  TZuvoPessoaCedente pc = TZuvoPessoaCedente::pJuridica;
  EXPECT_TRUE(TryToPessoaCedente(TZuvoPessoa::pFisica, pc));
  EXPECT_EQ(pc, TZuvoPessoaCedente::pFisica);
  EXPECT_FALSE(TryToPessoaCedente(TZuvoPessoa::pOutras, pc));
  EXPECT_FALSE(TryToPessoaCedente(TZuvoPessoa::pNenhum, pc));
  // Still the value from the successful call: the two refusals left it alone.
  EXPECT_EQ(pc, TZuvoPessoaCedente::pFisica);
}

TEST(Enums, RemittanceOccurrenceList) {
  const TZuvoOcorrenciasRemessa list = GetOcorrenciasRemessa();
  // Must stop the test on a mismatch, because the samples below index the list up to 76. The 77
  // entries cover ordinals 0 to 76 only; the remittance kinds from 77 to 90 are not in the list.
  ASSERT_EQ(list.size(), 77u);
  for (std::size_t k = 0; k < list.size(); ++k) {
    // Position equals ordinal, so the entry of a listed kind is found at list[Ord(kind)]; an entry
    // added out of order would break that.
    EXPECT_EQ(Ord(list[k].Tipo), static_cast<int>(k));
    EXPECT_FALSE(list[k].Descricao.empty()) << k;
  }
  const std::tuple<int, Oco, const char*> samples[] = {
      {0, Oco::toRemessaRegistrar, "Remessa Registrar"},
      {19, Oco::toRemessaTransfCessaoCreditoIDProd10, "Remessa Transf Cessao Credito ID Prod10"},
      {49, Oco::toRemessaAlterarJurosMora, "Remessa Alterar Juros e Mora"},
      {50, Oco::toRemessaAlterarMulta, "Remessa Alterar Valor/Percentual Multa"},
      {51, Oco::toRemessaDispensarMulta, "Remessa Dispensar Cobrança de Multa"},
      {57, Oco::toRemessaAlterarNumeroTituloBeneficiario,
       "Remessa Alterar número do título do Beneficiário"},
      {62, Oco::toRemessaPedidoCancelamentoDadosRateioCredito,
       "Remessa Pedido de Cancelamento Dados do Rateio de Crédito"},
      {69, Oco::toRemessaAlterarValorMaximo, "Remessa Alterar Valor Máximo"},
      {76, Oco::toRemessaRecusaAlegacaoSacado, "Remessa Resusa Alegação do Sacado"}};
  for (const auto& [k, kind, text] : samples) {
    EXPECT_EQ(list[k].Tipo, kind) << k;
    // The samples are UTF-8 literals, converted before comparing, and the descriptions must match
    // character for character, accents included.
    EXPECT_EQ(list[k].Descricao, FromUtf8(text)) << k;
  }
}
