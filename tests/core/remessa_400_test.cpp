// Default CNAB 400 records of the layout base class, its field rules and the file name.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/remessa_apoio.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// Checks the CNAB 400 side of the base layout: header, trailer and message record, the methods
// that turn a title's fields into codes, dates and amounts, and the choice of the remittance file
// name. The fixture fixes the clock at 9 December 2024, fills in one beneficiary and hands the
// bank of `boleto_` to `layout_`, so a change made through `boleto_` shows in what `layout_`
// writes next. Whole records go through `ConfereColunas`, which insists on a table without gaps,
// while refusals go through `MensagemDe`, which turns the exception into text to compare. State
// carries over from step to step inside a test, so the order of the setters matters.
class Remessa400 : public ::testing::Test {
 protected:
  // The fixed time is what makes dated output predictable: the header expects 091224 and the file
  // names start with cb0912. Without it these expectations would change with the day of the run.
  Remessa400() : relogio_(EncodeDateTime(2024, 12, 9, 14, 30, 15, 0)), layout_(&boleto_.Banco()) {
    TZuvoCedente& c = boleto_.Cedente();
    c.SetCodigoCedente(u"123");
    c.SetNomeCedente(u"Empresa Teste");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
  }

  // The base layout keeps no wallet digits; a bank with two-digit wallets stores it.
  void PoeCarteira(TZuvoTitulo& t, const std::u16string& carteira) {
    // The bank type is changed only for the duration of `SetCarteira` and then put back to
    // cobNenhum. The stored wallet survives the switch back, which is why the message record later
    // shows 009 at columns 367 to 369.
    boleto_.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    t.SetCarteira(carteira);
    boleto_.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobNenhum);
  }

  // A title with wallet 09, nosso número 12345 and the given message lines.
  TZuvoTitulo& TituloComMensagem(std::initializer_list<std::u16string> linhas) {
    // Each call appends one more title to the list of `boleto_`, so a test calling this repeatedly
    // builds several. They do not disturb each other, because the record and field methods receive
    // the title they work on as an argument.
    TZuvoTitulo& t = boleto_.CriarTituloNaLista();
    PoeCarteira(t, u"9");
    t.SetNossoNumero(u"12345");
    for (const std::u16string& l : linhas) t.Mensagem().Add(l);
    return t;
  }

  ScopedClock relogio_;
  // Must stay declared before `layout_`: members are built in declaration order, and the
  // constructor of `layout_` receives the address of this object's bank. Destruction runs in
  // reverse, so the layout goes before the bank it was given.
  TZuvoBoleto boleto_;
  LayoutTeste layout_;
};

}  // namespace

TEST_F(Remessa400, HeaderColumnByColumn) {
  TStringList remessa;
  // The argument 5 is the remittance number and ends up as 0000005 at 111 to 117. The 000001 at
  // 395 to 400 is something else, the position of the header line in the file.
  layout_.GerarRegistroHeader400(5, remessa);
  ASSERT_EQ(remessa.Count(), 1);
  // Columns 108 to 110 are blank because no parameter code was set on the layout. Widths follow
  // from the inclusive bounds, so 118 to 394 needs 394 - 118 + 1 = 277 blanks.
  ConfereColunas(remessa[0], 400,
                 {{1, 11, u"01REMESSA01"},
                  {12, 26, u"COBRANCA" + Brancos(7)},
                  {27, 46, u"00000000000000000123"},
                  {47, 76, u"EMPRESA TESTE" + Brancos(17)},
                  {77, 79, u"237"},
                  {80, 94, u"BANCO TESTE" + Brancos(4)},
                  {95, 100, u"091224"},
                  {101, 107, Brancos(7)},
                  {108, 110, Brancos(3)},
                  {111, 117, u"0000005"},
                  {118, 394, Brancos(277)},
                  {395, 400, u"000001"}});
}

TEST_F(Remessa400, HeaderUpperCasesOnlyPlainLettersAndRightAlignsTheParameterCode) {
  // Longer than its 20 columns, or with letters in the numeric field: refused naming it, not cut
  // or stripped to another beneficiary's code.
  boleto_.Cedente().SetCodigoCedente(u"123456789012345678901");
  TStringList recusada;
  EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.Banco().BancoClass().GerarRegistroHeader400(1, recusada); })),
            "Código do cedente: o valor 123456789012345678901 não cabe nas posições 27 a 46 do registro (20 dígitos)");
  // This code has 22 characters, so it is too long as well as not numeric. The message about
  // letters is the one expected, which fixes the order of the two checks.
  boleto_.Cedente().SetCodigoCedente(u"12345678901234567890ab");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { boleto_.Banco().BancoClass().GerarRegistroHeader400(1, recusada); })),
            "Código do cedente: o valor 12345678901234567890ab tem letras e não pode ser gravado nas posições 27 a 46 "
            "do registro, que só aceitam dígitos");
  // 23 characters, but the first three are zeros and 20 digits remain, exactly the width of
  // columns 27 to 46. Zeros in front are dropped before the width is judged, so this code is
  // accepted.
  boleto_.Cedente().SetCodigoCedente(u"00012345678901234567890");
  boleto_.Cedente().SetNomeCedente(u"Ação & cia");
  TStringList remessa;
  boleto_.Banco().BancoClass().GerarRegistroHeader400(1, remessa);  // the plain base: "Não definido"
  EXPECT_EQ(Copy(remessa[0], 27, 20), u"12345678901234567890");
  // Only a to z are raised: ç and ã stay lower case, giving "AçãO & CIA". The header keeps the
  // accents, unlike the message record, which replaces them with plain letters.
  EXPECT_EQ(Copy(remessa[0], 47, 30), u"AçãO & CIA" + Brancos(20));
  EXPECT_EQ(Copy(remessa[0], 77, 3), u"000");
  EXPECT_EQ(Copy(remessa[0], 80, 15), u"NãO DEFINIDO   ");

  // The code is upper-cased and set against the right edge of its three columns: "ab" becomes "
  // AB". Four letters are cut to the first three, where the beneficiary code would be refused, and
  // the record stays 400 wide in each case.
  for (const auto& [codigo, colunas] : {std::pair<std::u16string, std::u16string>{u"1", u"  1"},
                                        {u"ab", u" AB"},
                                        {u"ABCD", u"ABC"}}) {
    layout_.SetCodParametroMovimento(codigo);
    TStringList r;
    layout_.GerarRegistroHeader400(1, r);
    EXPECT_EQ(Copy(r[0], 108, 3), colunas) << ToUtf8(codigo);
    EXPECT_EQ(r[0].size(), 400u);
  }
}

TEST_F(Remessa400, HeaderRefusesARemittanceNumberThatDoesNotFit) {
  TStringList remessa;
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.GerarRegistroHeader400(12345678, remessa); })),
            "Número da remessa: o valor 12345678 não cabe nas posições 111 a 117 do registro (7 dígitos)");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.GerarRegistroHeader400(-5, remessa); })),
            "Número da remessa: o valor -5 é negativo e não pode ser gravado nas posições 111 a 117 do registro");
  // Both refusals happen before a line is added, so the caller's list is still empty. The next
  // call then tries 9999999, the largest number seven digits can hold.
  EXPECT_EQ(remessa.Count(), 0);
  layout_.GerarRegistroHeader400(9999999, remessa);
  EXPECT_EQ(Copy(remessa[0], 111, 7), u"9999999");
}

TEST_F(Remessa400, TrailerNumbersItselfAfterEveryLineBeforeIt) {
  TStringList remessa;
  layout_.GerarRegistroHeader400(5, remessa);
  // The filler lines matter only for their number. One header and three of these make four lines,
  // so the trailer numbers itself 4 + 1 = 5 and becomes entry 4 of the list.
  for (int i = 0; i < 3; ++i) remessa.Add(u"1" + Brancos(399));
  layout_.GerarRegistroTrailler400(remessa);
  ASSERT_EQ(remessa.Count(), 5);
  ConfereColunas(remessa[4], 400, {{1, 1, u"9"}, {2, 394, Brancos(393)}, {395, 400, u"000005"}});
}

TEST_F(Remessa400, MessageRecordOfATitleWithTwoLines) {
  // The first line, "linha zero", appears nowhere in the table below: the record starts with the
  // second message line. The argument 3 is the count of lines already in the remittance, so the
  // record numbers itself 000004. "Nao receber apos o vencimento" has 29 characters and 51 blanks
  // fill its 80 columns.
  TZuvoTitulo& t = TituloComMensagem({u"linha zero", u"Não receber após o vencimento"});
  // Digit of wallet + nosso número "090000012345", modulo 11 with weights 2 to 9 from the right:
  // 5*2 + 4*3 + 3*4 + 2*5 + 1*6 + 9*4 = 86; 86 mod 11 = 9; 11 - 9 = 2.
  ConfereColunas(layout_.MontaInstrucoesCNAB400(t, 3), 400,
                 {{1, 1, u"2"},
                  {2, 81, u"Nao receber apos o vencimento" + Brancos(51)},
                  {82, 161, Brancos(80)},
                  {162, 241, Brancos(80)},
                  {242, 321, Brancos(80)},
                  {322, 327, Zeros(6)},
                  {328, 340, Zeros(13)},
                  {341, 346, Zeros(6)},
                  {347, 359, Zeros(13)},
                  {360, 366, Brancos(7)},
                  {367, 369, u"009"},
                  {370, 374, u"01234"},
                  {375, 381, u"0012345"},
                  {382, 382, u"6"},
                  {383, 393, u"00000012345"},
                  {394, 394, u"2"},
                  {395, 400, u"000004"}});
}

TEST_F(Remessa400, MessageRecordTakesLinesOneToFourAndNeedsAtLeastTwo) {
  // An empty result, not a blank record, means that there is nothing to write. A title with only
  // line zero gives the same answer, since that line has no place in this record.
  EXPECT_EQ(layout_.MontaInstrucoesCNAB400(TituloComMensagem({}), 1), u"");
  EXPECT_EQ(layout_.MontaInstrucoesCNAB400(TituloComMensagem({u"só a linha zero"}), 1), u"");

  // Six lines are given and four have room. Indexes 1 to 4 fill the blocks at 2, 82, 162 and 242,
  // while index 0 and index 5 are left out without an error.
  const std::u16string r =
      layout_.MontaInstrucoesCNAB400(TituloComMensagem({u"0", u"um", u"dois", u"três", u"quatro", u"cinco"}), 1);
  ASSERT_EQ(r.size(), 400u);
  EXPECT_EQ(Copy(r, 2, 80), u"um" + Brancos(78));
  EXPECT_EQ(Copy(r, 82, 80), u"dois" + Brancos(76));
  EXPECT_EQ(Copy(r, 162, 80), u"tres" + Brancos(76));
  EXPECT_EQ(Copy(r, 242, 80), u"quatro" + Brancos(74));
  EXPECT_EQ(r.find(u"cinco"), std::u16string::npos);

  // An over-long line keeps its first 80 characters and moves nothing after it.
  const std::u16string longa(100, u'x');
  const std::u16string r2 = layout_.MontaInstrucoesCNAB400(TituloComMensagem({u"0", longa}), 1);
  EXPECT_EQ(Copy(r2, 2, 80), std::u16string(80, u'x'));
  EXPECT_EQ(Copy(r2, 82, 80), Brancos(80));
}

TEST_F(Remessa400, MessageRecordKeepsItsWidthWhateverTheBeneficiaryAndNossoNumeroHold) {
  TZuvoTitulo& t = TituloComMensagem({u"0", u"um"});
  // Two digits do not fit the account digit's one column: refused, not cut.
  boleto_.Cedente().SetContaDigito(u"45");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.MontaInstrucoesCNAB400(t, 1); })),
            "Dígito da conta: o valor 45 não cabe nas posições 382 a 382 do registro (1 dígitos)");
  boleto_.Cedente().SetContaDigito(u"4");
  std::u16string r = layout_.MontaInstrucoesCNAB400(t, 1);
  ASSERT_EQ(r.size(), 400u);
  // The 13 columns read as the account digit 4, the nosso número 00000012345 in eleven columns and
  // its check digit 2. That digit is the same as with account digit 6, as the account takes no
  // part in its sum.
  EXPECT_EQ(Copy(r, 382, 13), u"4000000123452");
  EXPECT_EQ(Copy(r, 395, 6), u"000002");

  // An empty account digit is written here as a blank and not refused. A caller that needs the
  // digit present has to check it before asking for the record.
  boleto_.Cedente().SetContaDigito(u"");
  r = layout_.MontaInstrucoesCNAB400(t, 1);
  ASSERT_EQ(r.size(), 400u);
  EXPECT_EQ(Copy(r, 382, 1), u" ");

  // A nosso número zero-filled to twelve digits loses only a zero. Its digit is that of
  // "09000000012345": 50 as before, plus the 9 now weighed 6: 104 mod 11 = 5; 11 - 5 = 6.
  boleto_.Banco().SetTamanhoMaximoNossoNum(12);
  t.SetNossoNumero(u"12345");
  r = layout_.MontaInstrucoesCNAB400(t, 1);
  ASSERT_EQ(r.size(), 400u);
  // Filled to twelve digits the number is 000000012345, one more than the eleven columns of 383 to
  // 393. Dropping the leading zero leaves 00000012345, and the 6 after it is the check digit at
  // 394.
  EXPECT_EQ(Copy(r, 383, 12), u"000000123456");

  // The bank numbers the title: zeros, however many the layout counts.
  boleto_.Banco().SetTamanhoMaximoNossoNum(15);
  boleto_.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  r = layout_.MontaInstrucoesCNAB400(t, 1);
  ASSERT_EQ(r.size(), 400u);
  // The twelve columns include the check digit at 394, so when the bank does the numbering the
  // digit is zero too, although the title still holds 12345.
  EXPECT_EQ(Copy(r, 383, 12), Zeros(12));
}

TEST_F(Remessa400, MessageRecordRefusesWhatWouldBeCut) {
  TZuvoTitulo& t = TituloComMensagem({u"0", u"um"});
  boleto_.Banco().SetTamanhoMaximoNossoNum(12);
  // All twelve digits count here, so there is no leading zero to give up as in the test above, and
  // the number is refused.
  t.SetNossoNumero(u"123456789012");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.MontaInstrucoesCNAB400(t, 1); })),
            "Nosso número 123456789012 não cabe nas posições 383 a 393 do registro de mensagens");

  // Each fault is repaired before the next one is planted, so that only one value is left to be
  // refused and the message names the expected field. The account is put back to 12345 for the
  // same reason before the wallet is tried.
  t.SetNossoNumero(u"12345");
  boleto_.Cedente().SetConta(u"123456789");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.MontaInstrucoesCNAB400(t, 1); })),
            "Conta: o valor 0123456789 não cabe nas posições 375 a 381 do registro (7 dígitos)");
  // An account with its digit typed together is no account of those digits.
  boleto_.Cedente().SetConta(u"12345-6");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.MontaInstrucoesCNAB400(t, 1); })),
            "Conta: o valor 12345-6 não é só de dígitos e não pode ser gravado nas posições 375 a 381 do registro");

  boleto_.Cedente().SetConta(u"12345");
  // "-5" and "RG" both fail as a wallet but with different messages: one says the value is not
  // made of digits only, the other that it has letters.
  t.SetCarteira(u"-5");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.MontaInstrucoesCNAB400(t, 1); })),
            "Carteira: o valor -5 não é só de dígitos e não pode ser gravado nas posições 367 a 369 do registro");
  // Not a number: no wallet 000.
  t.SetCarteira(u"RG");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.MontaInstrucoesCNAB400(t, 1); })),
            "Carteira: o valor RG tem letras e não pode ser gravado nas posições 367 a 369 do registro, que só "
            "aceitam dígitos");
}

// --- Field rules ---------------------------------------------------------------------------

TEST_F(Remessa400, EspecieDocFollowsTheFileFamily) {
  TZuvoTitulo& t = boleto_.CriarTituloNaLista();
  // CNAB 240: the codes run from 01 in this order.
  const char16_t* const ordem240[] = {u"CH",  u"DM",  u"DMI", u"DS", u"DSI", u"DR", u"LC",  u"NCC", u"NCE",
                                      u"NCI", u"NCR", u"NP",  u"NPR", u"TM", u"TS", u"NS",  u"RC",  u"FAT",
                                      u"ND",  u"AP",  u"ME",  u"PC", u"NF",  u"DD", u"CPR"};
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  // The expected code is the position in the list plus one, from CH = 01 to CPR = 25. A kind
  // inserted or moved in the list shifts the expectation for those after it.
  int codigo = 1;
  for (const char16_t* especie : ordem240) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(layout_.DefineEspecieDoc(t), IntToStrZero(codigo++, 2)) << ToUtf8(especie);
  }
  // Case and blanks around it aside, or the code itself.
  for (const auto& [especie, esperado] : {std::pair<std::u16string, std::u16string>{u"dm", u"02"},
                                          {u" NP ", u"12"}, {u"04", u"04"}}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(layout_.DefineEspecieDoc(t), esperado) << ToUtf8(especie);
  }
  // What the table does not hold is refused, never written as 99 ("others"): a kind no code of the
  // family names, a blank, a code the table does not have.
  for (const char16_t* especie : {u"XYZ", u"", u"OU", u"99", u"Duplicata"}) {
    t.SetEspecieDoc(especie);
    const std::u16string m = MensagemDe([&] { layout_.DefineEspecieDoc(t); });
    // Only the start of the message is compared, up to the second kind listed. The rest of the
    // list can grow without touching this test, and the kind must be quoted exactly as it was
    // typed.
    EXPECT_TRUE(m.starts_with(u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                              u"\" inválida para o BANCO TESTE: as espécies do banco são CH (01), DM (02)"))
        << ToUtf8(m);
  }

  // Only the file family changes, on the same title and the same layout object, yet the codes
  // differ: DM goes from 02 to 01, NP from 12 to 02 and ND from 19 to 11.
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  for (const auto& [especie, esperado] : {std::pair<std::u16string, std::u16string>{u"DM", u"01"},
                                          {u"dm", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"},
                                          {u"REC", u"05"}, {u"LC", u"10"}, {u"ND", u"11"}, {u"ds", u"12"},
                                          {u"BDP", u"32"}, {u"OU", u"99"}, {u"12", u"12"}}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(layout_.DefineEspecieDoc(t), esperado) << ToUtf8(especie);
  }
  // Written as typed, "XYZ" shifted every later column and "fat" reached the bank as a code it has
  // none of.
  for (const char16_t* especie : {u"XYZ", u"fat", u"06"}) {
    // "fat" is a valid kind in CNAB 240, where it is 18, but has no entry here. "06" shows that
    // two digits are not enough: the code must be in the table of the family.
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(MensagemDe([&] { layout_.DefineEspecieDoc(t); }).starts_with(u"Espécie do documento (pEspecieDoc)"))
        << ToUtf8(especie);
  }
}

TEST_F(Remessa400, ValidarEspecieDocReadsAKindOfAnyLength) {
  // The kind is read in a short buffer where it fits: a longer one takes the general path, with
  // the same answer as DefineEspecieDoc.
  TZuvoTitulo& t = boleto_.CriarTituloNaLista();
  boleto_.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  for (const std::u16string especie : {u"np", u"   NP           ", u"  np                        "}) {
    t.SetEspecieDoc(especie);
    EXPECT_NO_THROW(layout_.ValidarEspecieDoc(t)) << ToUtf8(especie);
  }
  // One kind is short and the other has 30 characters. The message must quote the longer one in
  // full, so a text cut to the size of the short buffer would fail here.
  for (const std::u16string especie : {u"XYZ", u"DUPLICATA MERCANTIL DE SERVICO"}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(MensagemDe([&] { layout_.ValidarEspecieDoc(t); })
                    .starts_with(u"Espécie do documento (pEspecieDoc) \"" + especie + u"\" inválida para o BANCO TESTE"))
        << ToUtf8(especie);
  }
}

TEST_F(Remessa400, CodesOfThePayerTheTitleAndTheBeneficiary) {
  using P = TZuvoPessoa;
  TZuvoTitulo& t = boleto_.CriarTituloNaLista();
  // The payer has two-digit codes and the guarantor one digit, and they do not differ in width
  // alone: pNenhum gives 99 for the payer but 0 for the guarantor.
  for (const auto& [pessoa, sacado, avalista] :
       {std::tuple<P, const char16_t*, const char16_t*>{P::pFisica, u"01", u"1"},
        {P::pJuridica, u"02", u"2"}, {P::pOutras, u"99", u"9"}, {P::pNenhum, u"99", u"0"}}) {
    t.Sacado().SetPessoa(pessoa);
    t.Sacado().SacadoAvalista().SetPessoa(pessoa);
    EXPECT_EQ(layout_.DefineTipoSacado(t), sacado);
    EXPECT_EQ(layout_.DefineTipoSacadoAvalista(t), avalista);
  }

  using E = TZuvoCarteiraEnvio;
  for (const auto& [envio, esperado] : {std::pair<E, const char16_t*>{E::tceCedente, u"2"},
                                        {E::tceBanco, u"1"}, {E::tceBancoEmail, u"1"}}) {
    t.SetCarteiraEnvio(envio);
    EXPECT_EQ(layout_.DefineTipoBoleto(t), esperado);
  }

  using C = TZuvoCaracTitulo;
  // Only the first five kinds have codes of their own. The others fall back to 1, even
  // tcCaucionadaRapComReg, which does not share the 3 of tcCaucionada.
  for (const auto& [carac, esperado] :
       {std::pair<C, const char16_t*>{C::tcSimples, u"1"}, {C::tcVinculada, u"2"}, {C::tcCaucionada, u"3"},
        {C::tcDescontada, u"4"}, {C::tcVendor, u"5"}, {C::tcDireta, u"1"}, {C::tcSimplesRapComReg, u"1"},
        {C::tcCaucionadaRapComReg, u"1"}, {C::tcDiretaEspecial, u"1"}}) {
    t.SetCaracTitulo(carac);
    EXPECT_EQ(layout_.DefineCaracTitulo(t), esperado);
  }

  using N = TZuvoCodigoNegativacao;
  for (const auto& [codigo, esperado] :
       {std::pair<N, const char16_t*>{N::cnNenhum, u"0"}, {N::cnProtestarCorrido, u"1"},
        {N::cnProtestarUteis, u"2"}, {N::cnNaoProtestar, u"3"}, {N::cnNegativar, u"7"},
        {N::cnNaoNegativar, u"8"}, {N::cnCancelamento, u"0"}}) {
    t.SetCodigoNegativacao(codigo);
    EXPECT_EQ(layout_.DefineCodigoProtesto(t), esperado);
  }

  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diCorridos);
  EXPECT_EQ(layout_.DefineTipoDiasProtesto(t), u"1");
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  EXPECT_EQ(layout_.DefineTipoDiasProtesto(t), u"2");

  // The same acceptance has two spellings: the file gets A where the printed form gets S. Only the
  // refusal, N, is equal in both.
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  EXPECT_EQ(layout_.DefineAceite(t), u"A");
  EXPECT_EQ(layout_.DefineAceiteImpressao(t), u"S");
  t.SetAceite(TZuvoAceiteTitulo::atNao);
  EXPECT_EQ(layout_.DefineAceite(t), u"N");
  EXPECT_EQ(layout_.DefineAceiteImpressao(t), u"N");

  using R = TZuvoResponEmissao;
  for (const auto& [respon, esperado] :
       {std::pair<R, const char16_t*>{R::tbCliEmite, u"2"}, {R::tbBancoEmite, u"1"}, {R::tbBancoReemite, u"4"},
        {R::tbBancoNaoReemite, u"5"}, {R::tbBancoPreEmite, u"2"}}) {
    boleto_.Cedente().SetResponEmissao(respon);
    EXPECT_EQ(layout_.DefineResponsEmissao(), esperado);
  }

  boleto_.Cedente().SetTipoDocumento(TZuvoTipoDocumento::Escritural);
  EXPECT_EQ(layout_.DefineTipoDocumento(), u"2");
  boleto_.Cedente().SetTipoDocumento(TZuvoTipoDocumento::Tradicional);
  EXPECT_EQ(layout_.DefineTipoDocumento(), u"1");

  using D = TZuvoTipoDesconto;
  const D descontos[] = {D::tdNaoConcederDesconto,          D::tdValorFixoAteDataInformada,
                         D::tdPercentualAteDataInformada,   D::tdValorAntecipacaoDiaCorrido,
                         D::tdValorAntecipacaoDiaUtil,      D::tdPercentualSobreValorNominalDiaCorrido,
                         D::tdPercentualSobreValorNominalDiaUtil, D::tdCancelamentoDesconto};
  // The array lists the kinds in code order, so the index is the expected code, from 0 for no
  // discount to 7 for its cancellation.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(layout_.TipoDescontoToString(descontos[i]), IntToStr(i));
}

TEST_F(Remessa400, InterestDiscountAndFineCodesAndDates) {
  TZuvoTitulo& t = boleto_.CriarTituloNaLista();
  t.SetVencimento(EncodeDate(2024, 12, 31));

  // Interest.
  EXPECT_EQ(layout_.DefineCodigoMoraJuros(t), u"3");
  EXPECT_EQ(layout_.DefineDataMoraJuros(t, u"ddmmyy"), u"000000");
  EXPECT_EQ(layout_.DefineDataMoraJuros(t, u"ddmmyyyy"), u"00000000");
  t.SetValorMoraJuros(Currency::FromCents(150));
  // Without a date of its own, from the day after the due date.
  EXPECT_EQ(layout_.DefineDataMoraJuros(t, u"ddmmyy"), u"010125");
  t.SetDataMoraJuros(EncodeDate(2025, 1, 2));
  EXPECT_EQ(layout_.DefineDataMoraJuros(t, u"ddmmyyyy"), u"02012025");
  using J = TZuvoCodigoJuros;
  for (const auto& [codigo, esperado] :
       {std::pair<J, const char16_t*>{J::cjValorDia, u"1"}, {J::cjTaxaMensal, u"2"}, {J::cjIsento, u"1"},
        {J::cjValorMensal, u"2"}, {J::cjTaxaDiaria, u"1"}}) {
    t.SetCodigoMoraJuros(codigo);
    EXPECT_EQ(layout_.DefineCodigoMoraJuros(t), esperado);
  }
  t.SetCodigoMora(u"2");  // the host's own code wins
  t.SetCodigoMoraJuros(J::cjValorDia);
  EXPECT_EQ(layout_.DefineCodigoMoraJuros(t), u"2");

  // Discount.
  EXPECT_EQ(layout_.DefineCodigoDesconto(t), u"0");
  t.SetDataDesconto(EncodeDate(2024, 12, 20));
  EXPECT_EQ(layout_.DefineDataDesconto(t, u"ddmmyy"), u"000000");  // a date without an amount
  t.SetValorDesconto(Currency::FromCents(500));
  EXPECT_EQ(layout_.DefineCodigoDesconto(t), u"1");
  EXPECT_EQ(layout_.DefineDataDesconto(t, u"ddmmyy"), u"201224");
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  EXPECT_EQ(layout_.DefineCodigoDesconto(t), u"2");

  // Fine: from the day after the due date unless it has a date of its own.
  EXPECT_EQ(layout_.DefineCodigoMulta(t), u"0");
  EXPECT_EQ(layout_.DefineDataMulta(t, u"ddmmyy"), u"000000");
  // From here on the code is 2 because of the percentage. The fixed-value flag set next leaves it
  // at 2, and the date goes from zeros to the day after the due date.
  t.SetPercentualMulta(2);
  t.SetMultaValorFixo(true);  // not consulted
  EXPECT_EQ(layout_.DefineCodigoMulta(t), u"2");
  EXPECT_EQ(layout_.DefineDataMulta(t, u"ddmmyy"), u"010125");
  t.SetDataMulta(EncodeDate(2025, 1, 5));
  EXPECT_EQ(layout_.DefineDataMulta(t, u"ddmmyyyy"), u"05012025");
}

TEST_F(Remessa400, InterestAmountScaledToTheLayoutsDecimals) {
  TZuvoTitulo& t = boleto_.CriarTituloNaLista();
  // The raw value counts ten-thousandths, four decimals. With four decimals in the layout 12345 is
  // written as it is; with nine it is multiplied by 10^5 and becomes 1234500000, filled with zeros
  // to 13 positions.
  t.SetValorMoraJuros(Currency::FromRaw(12345));  // 1,2345
  const struct {
    int casas, posicoes;
    const char16_t* esperado;
  } casos[] = {
      {4, 13, u"0000000012345"},
      {9, 13, u"0001234500000"},
  };
  for (const auto& c : casos) {
    layout_.SetCasasDecimaisMoraJuros(c.casas);
    EXPECT_EQ(layout_.FormatarMoraJurosRemessa(c.posicoes, t), c.esperado) << c.casas;
  }
  // Fewer decimals than the amount has: rounded, the bank would charge another interest than the
  // boleto says. A power beyond 32 bits falls back to cents.
  for (const int casas : {2, 0, 3, 12}) {
    layout_.SetCasasDecimaisMoraJuros(casas);
    EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.FormatarMoraJurosRemessa(13, t); })),
              "Valor de juros de mora 1,2345 tem mais casas decimais do que as " +
                  std::to_string(casas > 9 ? 2 : casas) + " do registro")
        << casas;
  }
  // 1,23 has only zeros beyond the cents, so it can be written with two decimals as 123 and with
  // three as 1230. What counts is the decimals the amount uses, not the four it is stored with.
  t.SetValorMoraJuros(Currency::FromRaw(12300));
  layout_.SetCasasDecimaisMoraJuros(2);
  EXPECT_EQ(layout_.FormatarMoraJurosRemessa(5, t), u"00123");
  layout_.SetCasasDecimaisMoraJuros(3);
  EXPECT_EQ(layout_.FormatarMoraJurosRemessa(6, t), u"001230");

  layout_.SetCasasDecimaisMoraJuros(2);
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.FormatarMoraJurosRemessa(2, t); })),
            "Valor de juros de mora 1,23 não cabe nas 2 posições do registro");
  // Beyond 64 bits once scaled, and still written whole in a field wide enough.
  t.SetValorMoraJuros(Currency::FromRaw(INT64_MAX));
  layout_.SetCasasDecimaisMoraJuros(9);
  // The 19 digits of INT64_MAX followed by five zeros make 24 digits, so the 25 positions begin
  // with a single zero.
  EXPECT_EQ(layout_.FormatarMoraJurosRemessa(25, t), u"0922337203685477580700000");
  t.SetValorMoraJuros(Currency::FromCents(-150));
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.FormatarMoraJurosRemessa(13, t); })),
            "Valor de juros de mora negativo (-1,50): não pode ser gravado na remessa");
}

namespace {
// A bank whose instruction code 31 stands for the title's occurrence kind.
class LayoutOcorrencia31 : public LayoutTeste {
 public:
  using LayoutTeste::LayoutTeste;
  // `InstrucoesProtesto` asks this method for the code of the title's occurrence. Only the change
  // of due date answers 31, so the test can switch that branch on and off by changing the
  // occurrence alone.
  std::u16string TipoOcorrenciaToCodRemessa(TZuvoTipoOcorrencia t) override {
    return t == TZuvoTipoOcorrencia::toRemessaAlterarVencimento ? u"31" : u"01";
  }
};
}  // namespace

TEST_F(Remessa400, ProtestInstructions) {
  TZuvoTitulo& t = boleto_.CriarTituloNaLista();
  const TDateTime vencimento = EncodeDate(2024, 12, 31);
  t.SetVencimento(vencimento);
  // The result is two pairs of digits, here the two instruction codes. "1" becomes 01 and the
  // missing second code 00, which gives 0100.
  t.SetInstrucao1(u"1");
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"0100");
  // No code, or blanks alone, are the same zeros.
  t.SetInstrucao2(u"  ");
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"0100");
  t.SetInstrucao2(u" 4 ");
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"0104");
  // A third digit is another instruction: refused, not cut to "12"; zeros in front are filling.
  t.SetInstrucao1(u"123");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.InstrucoesProtesto(t); })),
            "Instrução \"123\" inválida: o código de instrução tem dois dígitos");
  // Both wrong: the second code is the one named.
  t.SetInstrucao2(u"4A");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.InstrucoesProtesto(t); })),
            "Instrução \"4A\" inválida: o código de instrução tem dois dígitos");
  t.SetInstrucao2(u" 4 ");
  t.SetInstrucao1(u"012");
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"1204");

  // Write-off date after the due date: second instruction and the days.
  t.SetDataBaixa(vencimento + 15);
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"0415");
  t.SetDataBaixa(vencimento + 120);
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.InstrucoesProtesto(t); })),
            "Baixa em 120 dias após o vencimento: a instrução comporta no máximo 99 dias");
  t.SetDataBaixa(vencimento + 99);
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"0499");

  // Protest date after the due date wins; "06" stands in for an empty code.
  t.SetInstrucao1(u"");
  // The write-off date is still 99 days after the due date, so 0610 and not 0499 shows that the
  // protest date is looked at first. Its first pair comes from the first instruction.
  t.SetDataProtesto(vencimento + 10);
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"0610");
  t.SetInstrucao1(u"9");
  EXPECT_EQ(layout_.InstrucoesProtesto(t), u"0910");
  t.SetDataProtesto(vencimento + 100);
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.InstrucoesProtesto(t); })),
            "Protesto em 100 dias após o vencimento: a instrução comporta no máximo 99 dias");

  // A protest date not after the due date does not count; the occurrence with code 31 does.
  t.SetDataProtesto(vencimento);
  t.SetDataBaixa(0);
  LayoutOcorrencia31 layout31(&boleto_.Banco());
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarVencimento);
  EXPECT_EQ(layout31.InstrucoesProtesto(t), u"9999");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaRegistrar);
  EXPECT_EQ(layout31.InstrucoesProtesto(t), u"0904");
}

// --- File name -------------------------------------------------------------------------------

TEST_F(Remessa400, FileNameOfTheDayWithTheFirstFreeCounter) {
  DiretorioTemporario dir;
  boleto_.SetDirArqRemessa(dir.U());
  // The name is built from cb, day, month and a two-digit counter: 0912 and 01. Asking for it
  // creates nothing, so the test has to write the file itself before the counter moves on.
  EXPECT_EQ(layout_.CalcularNomeArquivoRemessa(), dir.U("cb091201.rem"));
  GravaBytes(dir.U("cb091201.rem"), "x");
  std::filesystem::create_directory(dir.Caminho() + "/cb091202.rem");  // any entry takes the name
  EXPECT_EQ(layout_.CalcularNomeArquivoRemessa(), dir.U("cb091203.rem"));

  // A name given by the host is used as it stands, with no counter and no look at what the
  // directory already holds.
  boleto_.SetNomeArqRemessa(u"REM01.TXT");
  EXPECT_EQ(layout_.CalcularNomeArquivoRemessa(), dir.U("REM01.TXT"));
  boleto_.SetDirArqRemessa(dir.U() + u"/");  // the directory is taken as given
  EXPECT_EQ(layout_.CalcularNomeArquivoRemessa(), dir.U() + u"//REM01.TXT");
}

TEST_F(Remessa400, FileNameStopsAfterTheNinetyNinthFileOfTheDay) {
  DiretorioTemporario dir;
  boleto_.SetDirArqRemessa(dir.U());
  // Empty files are enough, since a name counts as taken when an entry with it exists. The
  // two-digit counter ends at 99, so the next request fails with a message instead of reusing a
  // name.
  for (int n = 1; n <= 99; ++n) GravaBytes(dir.U("cb0912" + ToUtf8(IntToStrZero(n, 2)) + ".rem"), "");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.CalcularNomeArquivoRemessa(); })),
            "Não há nome livre para o arquivo de remessa: já existem os arquivos cb091201.rem a cb091299.rem em " +
                dir.Caminho());
}
