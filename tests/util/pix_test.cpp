/*
 * Tests the PIX payload code from the inside out: the CRC, the checks on single values, one
 * element, a list of elements, and then whole BR Codes written and read back. Setters store each
 * field under its numeric ID, and AsString writes the items in ID order and closes them with the
 * CRC. Results are compared with literal text or handed to pixoraculo, which checks structure and
 * CRC by its own code. Refusals are compared by message through Falha.
 */
#include "util/pix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "util/pix_oraculo.h"

using namespace tavro;

namespace {

// Catches only EZuvoPixException, so the comparisons check the type of the failure along with its
// text; any other exception escapes and fails the test. The closing text stands for a call that
// raised nothing.
template <class F>
std::u16string Falha(F&& f) {
  try {
    f();
  } catch (const EZuvoPixException& e) {
    return e.Message();
  }
  return u"(sem falha)";
}

// The length is written into the expected payload below, as 40 for the path itself and as part of
// the 62 of the element around it, so a path of another length needs both changed.
const std::u16string kPath40 = u"pix.exemplo.com.br/qr/v2/cobv/9d36b84fc7";  // 40 characters

}  // namespace

// Both implementations are first tied to the published check value 29B1, so they cannot agree by
// sharing an error there. The empty text goes through no rounds and leaves the initial FFFF.
TEST(Crc16BRCode, CatalogueCheckValueAndOracle) {
  EXPECT_EQ(Crc16BRCode(u"123456789"), u"29B1");
  EXPECT_EQ(pixoraculo::Crc16Hex("123456789"), u"29B1");
  // Characters outside ASCII count by their ANSI byte, as the payer's bank reads them.
  for (std::u16string s : {u"", u"A", u"São Paulo 0014br.gov.bcb.pix", u"00020101021226"})
    EXPECT_EQ(Crc16BRCode(s), pixoraculo::Crc16Hex(pixoraculo::Ansi(s))) << std::string(s.begin(), s.end());
}

// The separator is a point and thousands are not grouped. Zero is still written out here, although
// a BR Code leaves out an amount of zero.
TEST(FormatarValorPIX, TwoDecimalsWithPoint) {
  EXPECT_EQ(FormatarValorPIX(1234.5), u"1234.50");
  EXPECT_EQ(FormatarValorPIX(1234567.891), u"1234567.89");
  EXPECT_EQ(FormatarValorPIX(0), u"0.00");
}

TEST(ValidarTxId, BoundsAndCharacters) {
  const struct {
    std::u16string id;
    std::u16string esperado;
  } casos[] = {
      {std::u16string(25, u'a'), u"Chave TxId inferior a 26 Caracteres"},
      {u"abcdefghijklmnopqrstuvwxyZ", u""},
      {u"ABCDEFGHIJ0123456789abcdefghijklmno", u""},  // 35
      {std::u16string(36, u'7'), u"Chave TxId excede 35 Caracteres"},
      {u"  abcdefghijklmnopqrstuvwxy1  ", u""},  // trimmed first
      {u"abcdefghijklm-nopqrstuvwxyz", u"Caracteres inválidos no TxId"},
      {u"abcdefghijklmçnopqrstuvwxyz", u"Caracteres inválidos no TxId"},
  };
  // The maximum comes before the minimum, and an empty answer means the key is accepted. Both
  // bounds are inclusive: 26 and 35 characters pass, 25 and 36 do not.
  for (const auto& c : casos) EXPECT_EQ(ValidarTxId(c.id, 35, 26), c.esperado);
}

TEST(TZuvoTLV, SerialisesAndParses) {
  TZuvoTLV tlv;
  // Reads as ID 05, length 03 and the value ***.
  tlv.SetAsString(u"0503***");
  EXPECT_EQ(tlv.T(), 5);
  EXPECT_EQ(tlv.V(), u"***");
  EXPECT_EQ(tlv.L(), 3);
  EXPECT_EQ(tlv.AsString(), u"0503***");

  tlv.SetV(std::u16string(120, u'x'));
  // The length never exceeds what two digits can write, even after a value of 120 characters.
  EXPECT_EQ(tlv.L(), 99);

  // An ID of zero is refused by the single element, although the list below accepts it in 000201.
  for (std::u16string ruim : {u"0005abc", u"AB03abc", u"05-3abc", u"05", u""}) {
    // Filled again before each bad text, so that the clearing is seen every time.
    tlv.SetT(7);
    tlv.SetV(u"keep");
    EXPECT_EQ(Falha([&] { tlv.SetAsString(ruim); }), u"String TLV inválida");
    EXPECT_EQ(tlv.T(), 0);  // cleared
    EXPECT_EQ(tlv.V(), u"");
  }
  EXPECT_EQ(Falha([&] { tlv.SetT(100); }), u"O ID máximo para EMV é 99");
}

TEST(TZuvoEMVList, ItemLimits) {
  TZuvoEMVList l;
  // 99 characters are the most a two-digit length can announce; one more is refused on assignment.
  l.SetValueID(10, std::u16string(99, u'a'));
  EXPECT_EQ(l.GetValueID(10).size(), 99u);
  EXPECT_EQ(Falha([&] { l.SetValueID(11, std::u16string(100, u'a')); }), u"O tamanho máximo para conteúdo EMV é 99");
  EXPECT_EQ(Falha([&] { l.SetValueID(100, u"x"); }), u"O ID máximo para EMV é 99");
  EXPECT_EQ(Falha([&] { (void)l.GetValueID(100); }), u"O ID máximo para EMV é 99");
  l.SetValueID(10, u"");  // empty removes
  // Also shows that the refused value for ID 11 was not stored.
  EXPECT_EQ(l.Count(), 0);
}

TEST(TZuvoEMVList, SerialisesInIdOrderTrimmedAndSkipsBlanks) {
  TZuvoEMVList l;
  // Stored out of order and with blanks on purpose. The length is counted after trimming, so b is
  // announced as 01, and an item of blanks alone is not written.
  l.SetValueID(62, u" b ");
  l.SetValueID(5, u"a");
  l.SetValueID(30, u"   ");
  EXPECT_EQ(l.AsString(), u"0501a6201b");
}

TEST(TZuvoEMVList, Parses) {
  TZuvoEMVList l;
  l.SetAsString(u"000201");
  EXPECT_EQ(l.GetValueID(0), u"01");
  EXPECT_EQ(l.Count(), 1);

  l.SetAsString(u"0002");  // the announced value lies past the end
  EXPECT_EQ(l.Count(), 0);

  // Letters in the length or the ID, a length of zero and a minus sign are errors, whereas a value
  // cut short only leaves the list empty.
  for (std::u16string ruim : {u"00AB01", u"AB0201", u"000001", u"00-101"})
    EXPECT_EQ(Falha([&] { l.SetAsString(ruim); }), u"String EMV inválida") << std::string(ruim.begin(), ruim.end());

  l.SetAsString(u"  0503***2604abcd  ");
  EXPECT_EQ(l.GetValueID(5), u"***");
  EXPECT_EQ(l.GetValueID(26), u"abcd");
}

TEST(TZuvoBRCode, DefaultsAndFieldRules) {
  TZuvoBRCode br;
  EXPECT_EQ(br.GetValueID(0), u"01");
  EXPECT_EQ(br.GetValueID(52), u"0000");
  EXPECT_EQ(br.GetValueID(53), u"986");
  EXPECT_EQ(br.GetValueID(58), u"BR");
  EXPECT_EQ(br.TxId(), u"***");
  EXPECT_EQ(br.GetValueID(1), u"");

  // The dynamic code differs from the start by carrying 12 under ID 01, which the plain one leaves
  // empty.
  TZuvoPIXQRCodeDinamico din;
  EXPECT_EQ(din.GetValueID(1), u"12");
  EXPECT_EQ(din.PointOfInformationMethod(), 12);

  br.SetIgnoreErrors(true);  // the MCC range holds all the same
  for (int ruim : {50, 1, 99, 10000, -1})
    EXPECT_EQ(Falha([&] { br.SetMerchantCategoryCode(ruim); }), u"MCC fora da Faixa, 0100-9999") << ruim;
  // Zero is allowed next to the range 100 to 9999, since 0000 is the default.
  for (int bom : {0, 100, 5999, 9999}) {
    br.SetMerchantCategoryCode(bom);
    EXPECT_EQ(br.MerchantCategoryCode(), bom);
  }
  EXPECT_EQ(br.GetValueID(52), u"9999");

  // Numbers that do not fit their digits are refused, not cut into other numbers.
  EXPECT_EQ(Falha([&] { br.SetTransactionCurrency(1000); }), u"Valor 1000 inválido para o campo TransactionCurrency");
  EXPECT_EQ(Falha([&] { br.SetPayloadFormatIndicator(100); }),
            u"Valor 100 inválido para o campo PayloadFormatIndicator");
  // The refused 1000 has left the earlier currency in place.
  EXPECT_EQ(br.GetValueID(53), u"986");
  br.SetTransactionCurrency(32);
  // Numeric fields are padded with zeros to their fixed width.
  EXPECT_EQ(br.GetValueID(53), u"032");

  // The country is upper-cased and forced to two characters, by a blank on the right or by
  // cutting.
  br.SetCountryCode(u"b");
  EXPECT_EQ(br.CountryCode(), u"B ");
  br.SetCountryCode(u"bra");
  EXPECT_EQ(br.CountryCode(), u"BR");
  br.SetMerchantName(u"  José da Silva Comércio e Representações Ltda");
  // Accents are removed and the text is trimmed, then cut at 25 characters. The cut comes after
  // the trimming, so the blank it ends on stays. The city is cut the same way at 15.
  EXPECT_EQ(br.MerchantName(), u"Jose da Silva Comercio e ");
  br.SetMerchantCity(u"São José dos Campos");
  EXPECT_EQ(br.MerchantCity(), u"Sao Jose dos Ca");
  br.SetPostalCode(u"01310-100");
  EXPECT_EQ(br.PostalCode(), u"01310100");
  br.SetMerchantAccountInformationCards(u"123456789012345678");
  EXPECT_EQ(br.MerchantAccountInformationCards(), u"12345678901234");
  br.SetURL(u"  https://pix.exemplo.com/x ");
  // The scheme is dropped together with the outer blanks; only the rest is stored.
  EXPECT_EQ(br.GetURL(), u"pix.exemplo.com/x");
  br.SetAdditionalInfo(u" info ");
  EXPECT_EQ(br.GetAdditionalInfo(), u"info");

  br.SetTransactionAmount(Currency::FromRaw(12345000));
  EXPECT_EQ(br.GetValueID(54), u"1234.50");
  EXPECT_EQ(br.TransactionAmount(), Currency::FromRaw(12345000));
  // A zero or negative amount takes item 54 out, so the payload states no amount.
  br.SetTransactionAmount(Currency());
  EXPECT_EQ(br.GetValueID(54), u"");
  br.SetTransactionAmount(Currency::FromUnits(-3));
  EXPECT_EQ(br.GetValueID(54), u"");
}

TEST(TZuvoBRCode, TxIdRules) {
  TZuvoBRCode br;
  br.SetTxId(u"qualquer-coisa");  // a plain BR Code checks nothing
  EXPECT_EQ(br.TxId(), u"qualquer-coisa");
  // A blank key goes back to the default ***.
  br.SetTxId(u"  ");
  EXPECT_EQ(br.TxId(), u"***");

  TZuvoPIXQRCodeDinamico din;
  EXPECT_EQ(Falha([&] { din.SetTxId(u"curto"); }), u"Chave TxId inferior a 26 Caracteres");
  // The failed call keeps the previous key. Once errors are ignored, the same short key is stored.
  EXPECT_EQ(din.TxId(), u"***");
  din.SetTxId(u" abcdefghijklmnopqrstuvwxyz ");
  EXPECT_EQ(din.TxId(), u"abcdefghijklmnopqrstuvwxyz");
  din.SetIgnoreErrors(true);
  din.SetTxId(u"curto");
  EXPECT_EQ(din.TxId(), u"curto");
}

TEST(TZuvoBRCode, RequiredFields) {
  TZuvoBRCode br;
  // Required fields are checked when the text is asked for, not when they are set, and the message
  // names the first one lacking.
  EXPECT_EQ(Falha([&] { (void)br.AsString(); }), u"Campo obrigatório, não informado: MerchantName");
  br.SetMerchantName(u"Loja");
  EXPECT_EQ(Falha([&] { (void)br.AsString(); }), u"Campo obrigatório, não informado: MerchantCity");
  br.SetMerchantCity(u"Recife");
  // The country has a default, so it has to be blanked to count as not informed.
  br.SetCountryCode(u" ");
  EXPECT_EQ(Falha([&] { (void)br.AsString(); }), u"Campo obrigatório, não informado: CountryCode");

  TZuvoPIXQRCodeDinamico din;
  EXPECT_EQ(Falha([&] { (void)din.AsString(); }), u"Campo obrigatório, não informado: URL");
  // Ignoring errors lets the text be written without the required fields, and its structure and
  // CRC must still hold.
  din.SetIgnoreErrors(true);
  const std::u16string texto = din.AsString();
  EXPECT_TRUE(pixoraculo::ConfereCRC(texto));
}

TEST(TZuvoPIXQRCodeDinamico, WrittenInIdOrderWithTheCrcLast) {
  TZuvoPIXQRCodeDinamico din;
  din.SetURL(u"https://" + kPath40);
  din.SetMerchantName(u"Padaria Pão Quente");
  din.SetMerchantCity(u"Curitiba");
  din.SetPostalCode(u"80010-000");
  const std::u16string texto = din.AsString();

  // Each piece is ID, length and value. The 62 after ID 26 is 18 characters for the br.gov.bcb.pix
  // element plus 4 + 40 for the path; the 07 after ID 62 is 4 + 3 for the nested 0503***. The text
  // ends at 6304, where the four CRC characters follow.
  const std::u16string corpo = u"000201" u"010212" u"2662" u"0014br.gov.bcb.pix" u"2540" + kPath40 +
                               u"52040000" u"5303986" u"5802BR" u"5918Padaria Pao Quente" u"6008Curitiba"
                               u"610880010000" u"62070503***" u"6304";
  ASSERT_EQ(texto.size(), corpo.size() + 4);
  EXPECT_EQ(texto.substr(0, corpo.size()), corpo);
  EXPECT_TRUE(pixoraculo::ConfereCRC(texto));
  EXPECT_EQ(pixoraculo::Ids(texto), (std::vector<int>{0, 1, 26, 52, 53, 58, 59, 60, 61, 62, 63}));
  EXPECT_EQ(din.CRC16(), texto.substr(texto.size() - 4));
}

TEST(TZuvoBRCode, AmountAndOtherArrangementLists) {
  TZuvoBRCode br;
  br.SetMerchantName(u"Loja");
  br.SetMerchantCity(u"Recife");
  br.SetTransactionAmount(Currency::FromCents(1050));
  br.MerchantAccountOtherInformation().SetValueID(1, u"outro");
  br.UnreservedTemplates().SetValueID(3, u"tpl");
  const std::u16string texto = br.AsString();

  EXPECT_TRUE(pixoraculo::ConfereCRC(texto));
  const auto itens = pixoraculo::Itens(texto);
  ASSERT_FALSE(itens.empty());
  EXPECT_EQ(itens.back().first, 63);  // after 80
  std::u16string id27, id80, id54;
  for (const auto& [id, v] : itens) {
    if (id == 27) id27 = v;
    if (id == 80) id80 = v;
    if (id == 54) id54 = v;
  }
  EXPECT_EQ(id54, u"10.50");
  const auto sub27 = pixoraculo::Itens(id27);
  // Only one value was set in each list; the element with ID 0 is added in front when the text is
  // written.
  ASSERT_EQ(sub27.size(), 2u);
  EXPECT_EQ(sub27[0].first, 0);
  EXPECT_FALSE(sub27[0].second.empty());
  EXPECT_EQ(sub27[1], (std::pair<int, std::u16string>{1, u"outro"}));
  const auto sub80 = pixoraculo::Itens(id80);
  ASSERT_EQ(sub80.size(), 2u);
  EXPECT_EQ(sub80[0].second, sub27[0].second);  // the same GUI for both lists
  EXPECT_EQ(sub80[1], (std::pair<int, std::u16string>{3, u"tpl"}));
}

TEST(TZuvoBRCode, NestedListOverNinetyNineIsRefused) {
  TZuvoPIXQRCodeDinamico din;
  din.SetIgnoreErrors(true);
  // These add up to 100, one more than a length can state. The URL itself is accepted and the
  // refusal comes from AsString, even with errors ignored; 77 characters make exactly 99 and pass.
  din.SetURL(std::u16string(78, u'u'));  // 18 + 4 + 78 characters under ID 26
  EXPECT_EQ(Falha([&] { (void)din.AsString(); }), u"O tamanho máximo para conteúdo EMV é 99");
  din.SetURL(std::u16string(77, u'u'));
  EXPECT_TRUE(pixoraculo::ConfereCRC(din.AsString()));
}

TEST(TZuvoBRCode, ParsesAPayloadBack) {
  TZuvoPIXQRCodeDinamico din;
  din.SetURL(u"https://" + kPath40);
  din.SetMerchantName(u"Loja");
  din.SetMerchantCity(u"Recife");
  din.SetTransactionAmount(Currency::FromCents(99));
  const std::u16string texto = din.AsString();
  EXPECT_TRUE(pixoraculo::ConfereCRC(texto));

  // A plain BR Code does the reading, so the 12 found under ID 01 must come from the text and not
  // from a default.
  TZuvoBRCode lido;
  lido.SetIgnoreErrors(true);
  lido.SetAsString(texto);
  EXPECT_EQ(lido.GetURL(), kPath40);
  EXPECT_EQ(lido.TxId(), u"***");
  EXPECT_EQ(lido.TransactionAmount(), Currency::FromCents(99));
  EXPECT_EQ(lido.PointOfInformationMethod(), 12);
  // Writing again what was read must give the same text, down to the CRC.
  EXPECT_EQ(lido.AsString(), texto);

  // Without item 62 the default "***" is gone; the CRC is not verified.
  lido.SetAsString(u"000201" u"5802BR" u"6304FFFF");
  EXPECT_EQ(lido.TxId(), u"");
  EXPECT_EQ(lido.CRC16(), u"FFFF");
  EXPECT_EQ(lido.GetValueID(53), u"986");  // defaults the text lacks stay

  TZuvoBRCode copia;
  // Assign carries over the CRC that was read and the setting that ignores errors, not just the
  // fields.
  copia.Assign(lido);
  EXPECT_EQ(copia.CRC16(), u"FFFF");
  EXPECT_TRUE(copia.IgnoreErrors());
}

TEST(EZuvoPixException, BelongsToTheLibraryFamily) {
  TZuvoEMVList l;
  try {
    l.SetAsString(u"00AB01");
    // Reached only if the bad text is accepted. The handler names the base type, so the test
    // passes only while the PIX exception can be caught as an EZuvoException with its message
    // intact.
    FAIL();
  } catch (const EZuvoException& e) {
    EXPECT_EQ(e.Message(), u"String EMV inválida");
  }
}
