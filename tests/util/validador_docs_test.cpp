/*
 * Runs documents of many kinds, such as postal codes, bar codes, cards and e-mail addresses,
 * through TZuvoValidador and compares the verdict and the message with values worked out by hand.
 * Rows of kCasos reach the single parameterized test through the instantiation, and ConfereCaso
 * builds a new validator for each row, so no setting or message passes from one row to the next.
 * The two plain tests after the table cover what a row has no field for: the state read back after
 * validating, and a calculator already altered before validating. Both reuse one validator for two
 * runs, so the order of their calls matters.
 */
#include <gtest/gtest.h>

#include "util/text.h"
#include "util/validador.h"
#include "validador_casos.h"

using namespace tavro;

namespace {

// Check digits worked by hand; weights are written left to right over the digits they weigh.
const CasoDoc kCasos[] = {
    // PIS: 1x3+2x2 = 7, 11-7 = 4.
    CasoDoc{docPIS, "12000000004", "", ""}.Digito("4"),
    {docPIS, "12.00000.000.4", "", ""},
    {docPIS, "12000000005", "", "PIS inválido."},
    CasoDoc{docPIS, "12000000005", "", "PIS inválido... Dígito calculado: 4"}.Exibe(),
    // 1x3+4x2 = 11, r 0, 11-0 = 11 -> 0; 2x3+3x2 = 12, r 1, 11-1 = 10 -> 0.
    CasoDoc{docPIS, "10000000040", "", ""}.Digito("0"),
    CasoDoc{docPIS, "20000000030", "", ""}.Digito("0"),
    {docPIS, "1200000000", "", "PIS deve ter 11 dígitos. (Apenas números)"},
    {docPIS, "1200000000A", "", "PIS deve ter 11 dígitos. (Apenas números)"},
    // zero-filled: 0x3+1x2+0x9+0x8+0x7+0x6+0x5+0x4+0x3+4x2 = 10, r 10, 11-10 = 1.
    CasoDoc{docPIS, "1000000041", "", ""}.Ajusta().Validado("01000000041"),

    // CEP: the state's range, with or without a state.
    {docCEP, "01310-100", "SP", ""},
    {docCEP, "01310100", "", ""},
    {docCEP, "01310100", "RJ", "CEP inválido para RJ !"},
    {docCEP, "19999999", "SP", ""},
    {docCEP, "20000000", "SP", "CEP inválido para SP !"},
    {docCEP, "20000000", "RJ", ""},
    {docCEP, "76800000", "RO", ""},
    {docCEP, "78899999", "MT", ""},
    {docCEP, "99999999", "RS", ""},
    {docCEP, "78950000", "", "CEP inválido !"},
    {docCEP, "78950000", "MT", "CEP inválido para MT !"},
    {docCEP, "00999999", "", "CEP inválido !"},
    {docCEP, "01310100", "sp", "UF inválido: sp"},
    {docCEP, "01310100", "XX", "UF inválido: XX"},
    {docCEP, "1310100", "", "CEP deve ter 8 dígitos. (Apenas números)"},
    CasoDoc{docCEP, "1310100", "SP", ""}.Ajusta().Validado("01310100"),
    {docCEP, "0131010A", "", "CEP deve ter 8 dígitos. (Apenas números)"},

    // CNH: first digit from 1x9+2x8+3x7+4x6+5x5+6x4+7x3+8x2+9x1 = 165, r 0; second from
    // 1x1+2x2+3x3+4x4+5x5+6x6+7x7+8x8+9x9 = 285, r 10 -> 0.
    {docCNH, "12345678900", "", ""},
    // 0x9+2x8+3x7+4x6+5x5+6x4+7x3+8x2+9x1 = 156, r 2; 0x1+2x2+...+9x9 = 284, r 9.
    {docCNH, "02345678929", "", ""},
    // 1x9+0x8+...+6x2+0x1 = 21, r 10: first digit 0, and 2 comes off the second:
    // 1x1+...+6x8+0x9 = 49, r 5, 5-2 = 3.
    {docCNH, "10000006003", "", ""},
    {docCNH, "10000006005", "", "C.N.H. Inválida !!"},
    // 1x9+2x3+8x2+1x1 = 32, r 10; 1x1+2x7+8x8+1x9 = 88, r 0, 0-2+11 = 9.
    {docCNH, "10000028109", "", ""},
    CasoDoc{docCNH, "12345678901", "", "C.N.H. Inválida !!"}.Digito("").Exibe(),
    {docCNH, "11111111111", "", "C.N.H. não deve conter números repetidos !"},
    {docCNH, "1234567890", "", "C.N.H. deve ter 11 dígitos. (Apenas números)"},
    {docCNH, "1234567890A", "", "C.N.H. deve ter 11 dígitos. (Apenas números)"},

    // RENAVAM: 0x3+1x2+2x9+3x8+4x7+5x6+6x5+7x4+8x3+9x2 = 202; 2020 mod 11 = 7.
    CasoDoc{docRenavam, "01234567897", "", ""}.Digito("7"),
    {docRenavam, "01234567898", "", "RENAVAM inválido."},
    CasoDoc{docRenavam, "01234567898", "", "RENAVAM inválido... Dígito calculado: 7"}.Exibe(),
    {docRenavam, "00000000000", "", ""},
    // 1x3+2x2+3x9+4x8+5x7+6x6+7x5+0x4+0x3+8x2 = 188; 1880 mod 11 = 10 -> 0.
    CasoDoc{docRenavam, "12345670080", "", ""}.Digito("0"),
    {docRenavam, "1234567897", "", "RENAVAM deve ter 11 dígitos. (Apenas números)"},
    CasoDoc{docRenavam, "1234567897", "", ""}.Ajusta().Validado("01234567897"),

    // GTIN, odd positions of the 13 before the digit (zero-filled) weigh 3:
    //   0789100010010: (0+8+1+0+1+0+0)x3 + (7+9+0+0+0+1) = 30+17 = 47 -> 3.
    CasoDoc{docGTIN, "7891000100103", "", ""}.Digito("3"),
    // 0000001234567: (0+0+0+1+3+5+7)x3 + (0+0+0+2+4+6) = 48+12 = 60 -> 0.
    {docGTIN, "12345670", "", ""},
    // 0001234567890: (0+0+2+4+6+8+0)x3 + (0+1+3+5+7+9) = 60+25 = 85 -> 5.
    {docGTIN, "012345678905", "", ""},
    // 1789100010010: (1+8+1+0+1+0+0)x3 + (7+9+0+0+0+1) = 33+17 = 50 -> 0.
    {docGTIN, "17891000100100", "", ""},
    // 0078910001001: (0+7+9+0+0+0+1)x3 + (0+8+1+0+1+0) = 51+10 = 61 -> 9.
    {docGTIN, "789100010010", "", "Código GTIN inválido."},
    CasoDoc{docGTIN, "789100010010", "", "Código GTIN inválido. Dígito calculado: 9"}.Exibe(),
    {docGTIN, "7891000A00103", "", "Código GTIN inválido, o código GTIN deve conter somente números."},
    {docGTIN, "123456789", "", "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
    {docGTIN, "123456789012345", "", "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},

    // GTIN prefix: 789 for a GTIN-13, 001 for a GTIN-12, 123 for a GTIN-8 (after six zeros).
    {docPrefixoGTIN, "7891000100103", "", ""},
    {docPrefixoGTIN, "012345678905", "", ""},
    {docPrefixoGTIN, "12345670", "", ""},
    // 0140000000000: (0+4+0+0+0+0+0)x3 + 1 = 13 -> 7; prefix 140 is not assigned.
    {docPrefixoGTIN, "140.000.000.000-7", "", "Prefixo \"140\" do GTIN \"140.000.000.000-7\" informado inválido"},
    // 0000001400000: 1x3 + 4 = 7 -> 3; the GTIN-8's prefix is 140.
    {docPrefixoGTIN, "14000003", "", "Prefixo \"140\" do GTIN \"14000003\" informado inválido"},
    {docPrefixoGTIN, "789100010010", "", "Código GTIN inválido."},

    // CNS from 7, 8 or 9: the sum with weights 15..1 must be a multiple of 11.
    //   7x15+5x1 = 110 = 10x11.
    {docCNS, "700000000000005", "", ""},
    //   8x15+9x14+8x13+7x12+6x11+5x10+4x9+3x8+2x7+1x6+8x1 = 638 = 58x11.
    {docCNS, "898765432100008", "", ""},
    {docCNS, "898765432100009", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    // CNS from 1 or 2: the first 11 weigh 15..5. 1x15+6x5 = 45, r 1: "001" and 11-(47 mod 11) = 8.
    CasoDoc{docCNS, "100000000060018", "", ""}.Digito(""),
    {docCNS, "100000000060000", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    //   2x15 = 30, r 8: "000" and 11-8 = 3.
    {docCNS, "200000000000003", "", ""},
    {docCNS, "200000000000004", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    {docCNS, "300000000000000", "", "O número do Cartão Nacional do SUS informado é inválido!"},
    {docCNS, "70000000000005", "", "O número do Cartão Nacional do SUS deve ter 15 dígitos"},
    CasoDoc{docCNS, "70000000000005", "",
            "O número do Cartão Nacional do SUS informado é inválido!"}.Ajusta().Validado("070000000000005"),
    // A letter would count as 0 in the sum (7x15+5x1 again): it is refused instead.
    {docCNS, "7A0000000000005", "", "O número do Cartão Nacional do SUS informado é inválido!"},

    // SUFRAMA: 1x9+0x8+1x7+0x6+1x5+0x4+1x3+0x2 = 24, r 2, 11-2 = 9.
    CasoDoc{docSuframa, "101010109", "", ""}.Digito("9"),
    {docSuframa, "1010101090000", "", ""},
    {docSuframa, "101010108", "", "Número SUFRAMA inválido."},
    CasoDoc{docSuframa, "101010108", "", "Número SUFRAMA inválido. Dígito calculado: 9"}.Exibe(),
    {docSuframa, "10101010", "", "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"},
    {docSuframa, "10101010A", "", "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"},

    // Card: doubling from the digit next to the check digit leftwards, digits of products added.
    //   4111111111111111: seven 1x2, seven 1x1, 4x2 = 14+7+8 = 29 -> 1.
    CasoDoc{docCartaoCredito, "4111-1111-1111-1111", "", ""}.Digito("1"),
    {docCartaoCredito, "4111111111111112", "", "Numero do Cartão Inválido."},
    CasoDoc{docCartaoCredito, "4111111111111112", "",
            "Numero do Cartão Inválido... Dígito calculado: 1"}.Exibe(),
    //   378282246310005 (15 digits): 0x2,0,0x2,1,3x2,6,4x2,2,2x2,8,2x2,8,7x2=1+4,3 = 55 -> 5.
    {docCartaoCredito, "378282246310005", "", ""},
    {docCartaoCredito, "0", "", ""},
    {docCartaoCredito, "5", "", "Numero do Cartão Inválido."},
    {docCartaoCredito, "4111 1111 1111 1111", "", "Cartão deve ter apenas Números"},

    // E-mail.
    {docEmail, "fulano@empresa.com.br", "", ""},
    {docEmail, "Fulano.Tal@Empresa.COM", "", ""},
    {docEmail, "a@b.com", "", "e-mail não pode conter menos do que 8 caracteres!"},
    {docEmail, "       ", "", "E-Mail não pode ser vazio."},
    {docEmail, ".fulano@empresa.com", "", "e-mail inválido!"},
    {docEmail, "fulano@empresa.com.", "", "e-mail inválido!"},
    {docEmail, "@fulanoempresa.com", "", "e-mail inválido!"},
    {docEmail, "fulanoempresa.com@", "", "e-mail inválido!"},
    {docEmail, "fulano@@empresa.com", "", "e-mail inválido!"},
    {docEmail, "fu@lano@empresa.com", "", "e-mail inválido!"},
    {docEmail, "fulano@empresa..com", "", "e-mail inválido!"},
    {docEmail, "fulano@.empresa.com", "", "e-mail inválido!"},
    {docEmail, "fulano.@empresa.com", "", "e-mail inválido!"},
    {docEmail, "ful.ano@empresacom", "", "e-mail inválido!"},
    {docEmail, "fulanoempresa.com", "", "e-mail inválido!"},
    {docEmail, " fulano@empresa.com", "", "e-mail inválido!"},
    {docEmail, "fulano@empresa.com ", "", "e-mail inválido!"},
    {docEmail, "fulano silva@empresa.com", "", "e-mail inválido!"},
    {docEmail, "joão@empresa.com", "", "e-mail inválido!"},
    {docEmail, "ful;ano@empresa.com", "", "e-mail inválido!"},
    {docEmail, "ful\\ano@empresa.com", "", "e-mail inválido!"},
    {docEmail, "ful\xCB\x9C" "ano@empresa.com", "", "e-mail inválido!"},
    {docEmail, "fulano@empresa.com\xC2\xB2", "", "e-mail inválido!"},

    // Plate: seven ASCII letters or digits, in any order.
    {docPlacaMercosul, "ABC-1D23", "", ""},
    {docPlacaMercosul, "abc1234", "", ""},
    {docPlacaMercosul, "1234ABC", "", ""},
    {docPlacaMercosul, "ABC12345", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},
    {docPlacaMercosul, "ABÇ1234", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},
    {docPlacaMercosul, "AB 1234", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},

    // CAEPF: the CNPJ digits of 112223330001 are 81 (see the CNPJ cases); 81+12 = 93.
    CasoDoc{docCAEPF, "112.223.330/001-93", "", ""}.Digito("93"),
    {docCAEPF, "11222333000181", "", "CAEPF inválido."},
    CasoDoc{docCAEPF, "11222333000181", "", "CAEPF inválido... Digito calculado: 93"}.Exibe(),
    // 112223330006: 1x5+1x4+2x3+2x2+2x9+3x8+3x7+3x6+0x5+0x4+0x3+6x2 = 112, r 2, 9;
    //   1x6+1x5+2x4+2x3+2x2+3x9+3x8+3x7+0x6+0x5+0x4+6x3+9x2 = 137, r 5, 6; 96+12-100 = 8.
    CasoDoc{docCAEPF, "11222333000608", "", ""}.Digito("08"),
    {docCAEPF, "00000000000000", "", "CAEPF inválido."},
    {docCAEPF, "1122233300019", "", "CAEPF deve ter 14 dígitos. (Apenas números)"},
    {docCAEPF, "1122233300019X", "", "CAEPF deve ter 14 dígitos. (Apenas números)"},

    // Cheque: 1x7+2x6+3x5+4x4+5x3+6x2 = 77, r 0 -> 0.
    CasoDoc{docNumCheque, "123456-0", "", ""}.Digito("0"),
    {docNumCheque, "1234561", "", "Número de Cheque inválido."},
    CasoDoc{docNumCheque, "1234561", "", "Número de Cheque inválido... Dígito correto: 0"}.Exibe(),
    {docNumCheque, "0", "", ""},
    {docNumCheque, "12345A0", "", "Digite apenas os números do Cheque"},
};

// An empty fixture that only carries the row type. It needs no set-up because the validator lives
// inside ConfereCaso, and its name keeps these rows apart in the test report from other tables run
// through the same helper.
class ValidarDocumentoOutros : public ::testing::TestWithParam<CasoDoc> {};

// The message is compared whole, so a change of one accent or dot in the validator's texts fails
// here. A row without Exibe or Ajusta is also run through ValidarDocumento: PIS "12000000005" must
// give "PIS inválido." by both routes, while the same number with Exibe, which expects the digit 4
// in the message, is checked on the class alone. The digit is compared when the row gives one, and
// Digito("") is not the same as leaving it out: it demands that no digit be reported, as in the
// CNH row ending in 01.
TEST_P(ValidarDocumentoOutros, MensagemDigitoEDocumento) { ConfereCaso(GetParam()); }

// Rows are named by position from zero: PIS "12000000004" is caso0, and the same kind's row with
// Exibe is caso3. Inserting a row in the middle renames those after it, which matters to anyone
// who filters by name. The document itself could not serve as the name, since test names must be
// unique and free of punctuation, while "12000000005" appears twice and others hold dots, dashes
// or blanks.
INSTANTIATE_TEST_SUITE_P(Tabela, ValidarDocumentoOutros, ::testing::ValuesIn(kCasos), NomeCaso);

// A CEP state may come with blanks around it: they are dropped before the lookup, and
// Complemento() then returns the trimmed text. Callers who read the property after validating
// therefore see a different value from the one they set. Trimming is all that is done to it, as
// letter case still decides whether the state is known.
TEST(ValidarCEP, TheStateIsStoredBackTrimmed) {
  TZuvoValidador v;
  v.SetTipoDocto(docCEP);
  v.SetComplemento(u" sp ");
  v.SetDocumento(u"01310100");
  // Fails on the state alone, since 01310100 lies in the range of SP. Lower-case "sp" is not taken
  // for "SP".
  EXPECT_FALSE(v.Validar());
  // The message quotes the state without its blanks, so the trimming has to come before the
  // message is built.
  EXPECT_EQ(v.MsgErro(), u"UF inválido: sp");
  // The trimmed state is kept even though the validation failed.
  EXPECT_EQ(v.Complemento(), u"sp");

  // Only the state changes. The document set above is validated again, so this half also relies on
  // a failed run leaving the document usable for the next one.
  v.SetComplemento(u" SP ");
  EXPECT_TRUE(v.Validar()) << ToUtf8(v.MsgErro());
  EXPECT_EQ(v.Complemento(), u"SP");
}

// The CNS sums need weights that start at 15, whatever starting weight a caller has set through
// Modulo(). Both CNS rules are tried, the one for numbers from 1 or 2 and the one for numbers from
// 7, 8 or 9, because each does its own sum.
TEST(ValidarCNS, AStartingWeightLeftInTheCalculatorDoesNotShiftTheWeights) {
  TZuvoValidador v;
  v.SetTipoDocto(docCNS);
  v.Modulo().SetMultiplicadorAtual(7);
  // A valid number of the first rule. Its first 11 digits give 1x15+6x5 = 45, and the ending 0018
  // adds 1x2+8x1 = 10, so the whole comes to 55 = 5x11. A shifted start would change the remainder
  // from which the ending is derived.
  v.SetDocumento(u"100000000060018");
  EXPECT_TRUE(v.Validar()) << ToUtf8(v.MsgErro());
  // Set again because the first run may have changed the calculator. Without this line the second
  // rule could start from a weight already put right, and the check would prove nothing about it.
  v.Modulo().SetMultiplicadorAtual(7);
  // Just two digits are not zero here, so the result hangs on the weight of the first: 7x15+5x1 =
  // 110 is a multiple of 11, but with 7 in place of 15 it would be 7x7+5x1 = 54, which is not.
  v.SetDocumento(u"700000000000005");
  EXPECT_TRUE(v.Validar()) << ToUtf8(v.MsgErro());
}

}  // namespace
