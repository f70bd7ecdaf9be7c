/*
 * Pins down how Brazilian document numbers are validated, cleaned, masked and compared, down to
 * the exact message text. Rows of the first table go through the free functions and through a
 * validator object, which must agree; an empty message stands for a valid document. The object
 * tests follow its state: setters come first, Validar then leaves its outcome in MsgErro and
 * DigitoCalculado, and a different document text discards both. The later tests cover the masks,
 * the reduced form in which documents are compared, and the CPF check that gives no message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/text.h"
#include "util/types.h"
#include "util/validador.h"

using namespace tavro;

namespace {

// Check digits worked by hand (modulo 11, digit 0 when the remainder is below 2):
//   CPF 111444777-35: 1x10+1x9+1x8+4x7+4x6+4x5+7x4+7x3+7x2 = 162, 162 mod 11 = 8 -> 3;
//                     then weights 11..2 over 1114447773 = 204, 204 mod 11 = 6 -> 5.
//   CPF 012345678-90: 156 mod 11 = 2 -> 9; 210 mod 11 = 1 -> 0.
//   CNPJ 112223330001-81: weights 5,4,3,2,9,8,7,6,5,4,3,2 -> 102, mod 11 = 3 -> 8;
//                         weights 6,5,4,3,2,9,...,2 over 1122233300018 -> 120, mod 11 = 10 -> 1.
//   CNPJ 111111111111-80: 58 mod 11 = 3 -> 8; 62 + 8x2 = 78, mod 11 = 1 -> 0.
//   Alphanumeric CNPJ (each character weighs its ASCII code less 48: "A" 17, "B" 18, ...):
//   12ABC34501DE-35: 1x5+2x4+17x3+18x2+19x9+3x8+4x7+5x6+0x5+1x4+20x3+21x2 = 459, mod 11 = 8 -> 3;
//                    weights 6,5,4,...,2 over 12ABC34501DE3 -> 424, mod 11 = 6 -> 5.
//   AB12CD34EF56-02: 760, mod 11 = 1 -> 0; then 746, mod 11 = 9 -> 2.
struct CasoValidacao {
  TZuvoValTipoDocto tipo;
  const char* doc;
  const char* msg;  // empty when valid
};

// The rows separate the reasons for refusal. "CPF inválido." means wrong check digits: -45 breaks
// the first, -36 the second. "CPF inválido !" is the row of one repeated digit, which needs a rule
// of its own because its check digits are right: for 222.222.222-22, 108 mod 11 = 9 -> 2 and 130
// mod 11 = 9 -> 2. The all-zero CNPJ likewise has matching check digits (sum 0 -> 0) and is still
// refused. Text that cleans to nothing gets the "vazio" message, not the one about length.
const CasoValidacao kCasos[] = {
    {docCPF, "111.444.777-35", ""},
    {docCPF, "11144477735", ""},
    {docCPF, "012.345.678-90", ""},
    {docCPF, "111.444.777-36", "CPF inválido."},
    {docCPF, "111.444.777-45", "CPF inválido."},
    {docCPF, "222.222.222-22", "CPF inválido !"},
    {docCPF, "000.000.000-00", "CPF inválido !"},
    {docCPF, "99999999999", "CPF inválido !"},
    {docCPF, "1234567890", "CPF deve ter 11 dígitos. (Apenas números)"},
    {docCPF, "111444777350", "CPF deve ter 11 dígitos. (Apenas números)"},
    {docCPF, "111 444 777 35", "CPF deve ter 11 dígitos. (Apenas números)"},
    {docCPF, "1114447773A", "CPF deve ter 11 dígitos. (Apenas números)"},
    {docCPF, "", "CPF não pode ser vazio."},
    {docCPF, "  ./- ", "CPF não pode ser vazio."},
    {docCNPJ, "11.222.333/0001-81", ""},
    {docCNPJ, "11222333000181", ""},
    {docCNPJ, "11.222.333/0001-82", "CNPJ inválido."},
    {docCNPJ, "11.222.333/0001-91", "CNPJ inválido."},
    {docCNPJ, "00.000.000/0000-00", "CNPJ inválido."},
    // repeated digits are decided by the check digits alone
    {docCNPJ, "11111111111111", "CNPJ inválido."},
    {docCNPJ, "11111111111180", ""},
    {docCNPJ, "1122233300018", "CNPJ deve ter 14 dígitos. (Apenas números)"},
    {docCNPJ, "11222333000181X", "CNPJ deve ter 14 dígitos. (Apenas números)"},
    {docCNPJ, "", "CNPJ não pode ser vazio."},
    {docCNPJ, "12.ABC.345/01DE-35", ""},
    {docCNPJ, "12ABC34501DE35", ""},
    {docCNPJ, "12abc34501de35", ""},
    {docCNPJ, "AB12CD34EF5602", ""},
    {docCNPJ, "12ABC34501DE36", "CNPJ inválido."},
    {docCNPJ, "12ABC34501DE53", "CNPJ inválido."},
    {docCNPJ, "AB12CD34EF5612", "CNPJ inválido."},
    // the check digits stay digits; letters outside A-Z are not a CNPJ's
    {docCNPJ, "12ABC34501DE3F", "CNPJ deve ter 14 dígitos. (Apenas números)"},
    {docCNPJ, "12ABÇ34501DE35", "CNPJ deve ter 14 dígitos. (Apenas números)"},
    {docCNPJ, "12ABC34501DE3", "CNPJ deve ter 14 dígitos. (Apenas números)"},
    {docCPF, "1234501DE35", "CPF deve ter 11 dígitos. (Apenas números)"},
};

// googletest finds this overload through the namespace of the argument, so it has to stay beside
// the struct. Without it a failing row would be shown as a dump of the struct's bytes.
void PrintTo(const CasoValidacao& c, std::ostream* os) { *os << '"' << c.doc << '"'; }

class ValidarDocumentoCasos : public ::testing::TestWithParam<CasoValidacao> {};

TEST_P(ValidarDocumentoCasos, MensagemOuVazio) {
  const CasoValidacao& c = GetParam();
  const std::u16string doc = FromUtf8(c.doc);
  const std::u16string esperado = FromUtf8(c.msg);
  // The third argument is the complement, such as the state of an Inscrição Estadual; CPF and CNPJ
  // rows pass it empty. The comparison is made in UTF-8 so that a mismatch prints as readable
  // text.
  EXPECT_EQ(ToUtf8(ValidarDocumento(c.tipo, doc, u"")), c.msg) << c.doc;
  // The function for one kind must give the same message as the general one. The else branch takes
  // for granted that the table holds just CPF and CNPJ rows; a row of another kind would be sent
  // to ValidarCNPJ.
  if (c.tipo == docCPF) {
    EXPECT_EQ(ValidarCPF(doc), esperado);
  } else {
    EXPECT_EQ(ValidarCNPJ(doc), esperado);
  }

  TZuvoValidador v;
  v.SetTipoDocto(c.tipo);
  v.SetDocumento(doc);
  // RaiseExcept is left at its default here, so a refused document comes back as false instead of
  // as an exception, and the message can be read afterwards.
  EXPECT_EQ(v.Validar(), esperado.empty()) << c.doc;
  EXPECT_EQ(v.MsgErro(), esperado) << c.doc;
}

// Test names come from the row's position, counted from 0: "caso5" is 222.222.222-22. A row
// inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(Tabela, ValidarDocumentoCasos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoValidacao>& i) { return "caso" + std::to_string(i.index); });

TEST(Validador, DigitoCalculadoAndExibeDigitoCorreto) {
  // No kind is set before the first document, so this part also relies on CPF being the default
  // kind.
  TZuvoValidador v;
  v.SetExibeDigitoCorreto(true);
  v.SetDocumento(u"111.444.777-36");
  EXPECT_FALSE(v.Validar());
  // The whole pair of digits is reported, not just the wrong one: 36 was given and 35 is expected.
  // Texts are compared exactly, including "Dígito" in the CPF message and "Digito" in the CNPJ
  // one.
  EXPECT_EQ(v.MsgErro(), u"CPF inválido... Dígito calculado: 35");
  EXPECT_EQ(v.DigitoCalculado(), u"35");

  v.SetTipoDocto(docCNPJ);
  v.SetDocumento(u"11.222.333/0001-82");
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), u"CNPJ inválido... Digito calculado: 81");

  // Success clears the message left by the previous document but still fills in the calculated
  // digits, so a non-empty DigitoCalculado is no sign of failure.
  v.SetDocumento(u"11.222.333/0001-81");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.MsgErro(), u"");
  EXPECT_EQ(v.DigitoCalculado(), u"81");

  // Lower-case letters are raised before the sums, as DoctoValidado shows below. The final 36
  // takes no part in the calculation, which is why the answer is the 35 of the valid number.
  v.SetDocumento(u"12.abc.345/01de-36");
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), u"CNPJ inválido... Digito calculado: 35");
  EXPECT_EQ(v.DoctoValidado(), u"12ABC34501DE36");
}

TEST(Validador, AjustarTamanhoZeroFillsOrCutsBeforeChecking) {
  TZuvoValidador v;
  v.SetAjustarTamanho(true);
  // Ten digits gain a zero on the left and become 012.345.678-90, a valid CPF. Without the
  // adjustment the same text is refused for its length, as in the table.
  v.SetDocumento(u"1234567890");
  EXPECT_TRUE(v.Validar()) << ToUtf8(v.MsgErro());
  EXPECT_EQ(v.DoctoValidado(), u"01234567890");

  v.SetDocumento(u"111444777359");  // validated on its first 11 digits
  EXPECT_TRUE(v.Validar()) << ToUtf8(v.MsgErro());
  EXPECT_EQ(v.DoctoValidado(), u"11144477735");

  v.SetTipoDocto(docCNPJ);
  // The added zero moves no digit to another weight but the number is a different one:
  // 0,1,2,2,2,3,3,3,0,0,0,1 by 5,4,3,2,9,8,7,6,5,4,3,2 gives 97, 97 mod 11 = 9 -> 2, where the
  // text has 8. The refusal is therefore about check digits and not about length.
  v.SetDocumento(u"1222333000181");  // 01.222.333/0001-81 is not valid: the digits change
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.DoctoValidado(), u"01222333000181");
  EXPECT_EQ(v.MsgErro(), u"CNPJ inválido.");
}

TEST(Validador, CleaningFollowsIgnorarChar) {
  TZuvoValidador v;
  v.SetDocumento(u" 111.444.777-35 ");
  // The cleaned text can be read as soon as the document is set; Validar has not run yet.
  EXPECT_EQ(v.DoctoValidado(), u"11144477735");
  v.SetDocumento(u"abc1234");
  EXPECT_EQ(v.DoctoValidado(), u"ABC1234");
  // Raising to upper case reaches the plain "x" but leaves "ç" and "á" as they are, while the
  // hyphen is dropped.
  EXPECT_EQ(v.LimpaDocto(u"çá-x"), u"çáX");

  // With no characters to ignore, the dots and the hyphen stay in the text, and its 14 characters
  // are no longer 11 digits.
  v.SetIgnorarChar(u"");
  v.SetDocumento(u"111.444.777-35");
  EXPECT_FALSE(v.Validar());
  EXPECT_EQ(v.MsgErro(), u"CPF deve ter 11 dígitos. (Apenas números)");

  // The list of ignored characters is still empty at this point. An e-mail loses its outer spaces
  // all the same, and keeps its lower case, unlike the "x" cleaned as a CPF above.
  v.SetTipoDocto(docEmail);
  EXPECT_EQ(v.LimpaDocto(u" a.b-c@x.com "), u"a.b-c@x.com");
}

TEST(Validador, PermiteVazioAcceptsEmptyWithoutEventOrException) {
  TZuvoValidador v;
  int eventos = 0;
  v.SetOnMsgErro([&](const std::u16string&) { ++eventos; });
  v.SetRaiseExcept(true);
  // Overrides the two reactions armed before it: an empty document counts as a success, so neither
  // the event nor the exception is due. The three spaces check that emptiness is judged after
  // cleaning.
  v.SetPermiteVazio(true);
  v.SetDocumento(u"   ");
  EXPECT_TRUE(v.Validar());
  EXPECT_EQ(v.MsgErro(), u"");
  EXPECT_EQ(eventos, 0);
}

TEST(Validador, MsgErroTracksDocumentChanges) {
  TZuvoValidador v;
  // A new object has no message; the reminder that Validar was not called appears only once a
  // document is set.
  EXPECT_EQ(v.MsgErro(), u"");
  v.SetDocumento(u"111.444.777-36");
  EXPECT_EQ(v.MsgErro(), u"Função Validar não foi chamada");
  // The result is dropped on purpose, since what matters is the state it leaves for the next
  // assertions.
  v.Validar();
  v.SetDocumento(u"111.444.777-36");  // same text: the outcome stays
  EXPECT_EQ(v.MsgErro(), u"CPF inválido.");
  EXPECT_EQ(v.DigitoCalculado(), u"35");
  // A different text discards the message and the calculated digits together, so an old outcome
  // cannot be read as that of the new document.
  v.SetDocumento(u"111.444.777-35");
  EXPECT_EQ(v.MsgErro(), u"Função Validar não foi chamada");
  EXPECT_EQ(v.DigitoCalculado(), u"");
  v.SetTipoDocto(docCNPJ);  // changing the kind does not reset the message
  EXPECT_EQ(v.MsgErro(), u"Função Validar não foi chamada");
}

TEST(Validador, RaiseExceptCallsEventFirstThenRaises) {
  TZuvoValidador v;
  std::vector<std::string> ordem;
  // The handler and the catch block write to the same list, so its order shows which came first.
  v.SetOnMsgErro([&](const std::u16string& m) { ordem.push_back("evento:" + ToUtf8(m)); });
  v.SetRaiseExcept(true);
  v.SetTipoDocto(docCNPJ);
  v.SetDocumento(u"11.222.333/0001-82");
  try {
    v.Validar();
    // Reached only if Validar returns normally. ADD_FAILURE does not leave the test, so the checks
    // below still run and show what was recorded.
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    ordem.push_back("excecao:" + ToUtf8(e.Message()));
  }
  EXPECT_EQ(ordem, (std::vector<std::string>{"evento:CNPJ inválido.", "excecao:CNPJ inválido."}));
  // The message outlives the exception, so a caller that catches it can still ask the object for
  // the reason.
  EXPECT_EQ(v.MsgErro(), u"CNPJ inválido.");

  ordem.clear();
  v.SetDocumento(u"11.222.333/0001-81");
  EXPECT_TRUE(v.Validar());
  EXPECT_TRUE(ordem.empty());
}

TEST(Validador, KindOutsideTheEnumerationRaisesWhateverRaiseExcept) {
  TZuvoValidador v;
  // RaiseExcept is not switched on here, yet an exception is expected: an unknown kind is reported
  // differently from a bad document. The document is not empty, so the refusal cannot come from
  // the empty check.
  v.SetTipoDocto(static_cast<TZuvoValTipoDocto>(200));
  v.SetDocumento(u"12345678901");
  try {
    v.Validar();
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tipo de documento informado inválido!");
  }
  // Each kind puts its own name in the message for an empty document. Spaces alone count as empty
  // for the SUS card too.
  EXPECT_EQ(ValidarDocumento(docInscEst, u"", u"SP"), u"Inscrição Estadual não pode ser vazio.");
  EXPECT_EQ(ValidarDocumento(docCNS, u" ", u""), u"Número Cartão Nacional do SUS não pode ser vazio.");
}

TEST(Validador, CpfIgnoresAStartingWeightLeftInTheSharedCalculator) {
  TZuvoValidador v;
  // The calculator belongs to the validator and callers can reach it, so a setting may be left
  // behind. The CPF sums need weights that start at 2 on the right (7x2, 7x3, 7x4, ...); a
  // leftover 5 must not shift them.
  v.Modulo().SetMultiplicadorAtual(5);
  v.SetDocumento(u"111.444.777-35");
  EXPECT_TRUE(v.Validar()) << ToUtf8(v.MsgErro());
}

TEST(Validador, FormatarUsesTheKindsMaskWithoutValidating) {
  TZuvoValidador v;
  // The check digits are wrong (35 would be right), yet the mask is applied and the message below
  // still says that Validar was not called.
  v.SetDocumento(u"11144477736");
  EXPECT_EQ(v.Formatar(), u"111.444.777-36");
  EXPECT_EQ(v.MsgErro(), u"Função Validar não foi chamada");
  v.SetTipoDocto(docCNPJ);
  v.SetDocumento(u"11222333000181");
  EXPECT_EQ(v.Formatar(), u"11.222.333/0001-81");
  // This kind adds no separators: the result is just the cleaned digits, without the spaces and
  // the dot.
  v.SetTipoDocto(docGTIN);
  v.SetDocumento(u" 7891234.567895 ");
  EXPECT_EQ(v.Formatar(), u"7891234567895");
  v.SetTipoDocto(docInscEst);
  // The state picks the mask of an Inscrição Estadual, and lower case is accepted.
  v.SetComplemento(u"sp");
  v.SetDocumento(u"110042490114");
  EXPECT_EQ(v.Formatar(), u"110.042.490.114");
}

struct CasoFormato {
  // A plain function pointer, so a formatter fits in the table only with exactly this signature.
  // FormatarIE and FormatarMascaraNumerica take a second argument and have tests of their own.
  std::u16string (*fn)(std::u16string_view);
  const char* entrada;
  const char* saida;
};

// Short input is filled with zeros on the left and long input is cut on the right: for a CPF,
// "123" becomes 00000000123 and thirteen digits keep the first eleven. A CNPJ with letters drops
// an extra leading zero instead. FormatarCNPJouCPF uses the CNPJ mask for 14 characters and
// otherwise the CPF one, so 1122233300018 (13 digits) becomes 112.223.330-00. A CEP of up to five
// digits is first filled to five on the left and then gets the ending 000, while seven digits gain
// one zero in front: 1310100 -> 01310-100.
const CasoFormato kFormatos[] = {
    {FormatarCPF, "11144477735", "111.444.777-35"},
    {FormatarCPF, "123", "000.000.001-23"},
    {FormatarCPF, "1234567890123", "123.456.789-01"},
    {FormatarCNPJ, "11222333000181", "11.222.333/0001-81"},
    {FormatarCNPJ, "11.222.333/0001-81", "11.222.333/0001-81"},
    {FormatarCNPJ, "12ABC34501DE35", "12.ABC.345/01DE-35"},
    {FormatarCNPJ, "12.abc.345/01de-35", "12.ABC.345/01DE-35"},
    {FormatarCNPJ, "012ABC34501DE35", "12.ABC.345/01DE-35"},
    {FormatarCAEPF, "11222333000181", "112.223.330/001-81"},
    {FormatarCNPJouCPF, "", ""},
    {FormatarCNPJouCPF, "./-", ""},
    {FormatarCNPJouCPF, "11.222.333/0001-81", "11.222.333/0001-81"},
    {FormatarCNPJouCPF, "111.444.777-35", "111.444.777-35"},
    {FormatarCNPJouCPF, "123456789012345", "123.456.789-01"},
    {FormatarCNPJouCPF, "1122233300018", "112.223.330-00"},
    {FormatarCNPJouCPF, "12abc34501de35", "12.ABC.345/01DE-35"},
    // letters that do not make a CNPJ are not kept
    {FormatarCNPJouCPF, "CPF 111.444.777-35", "111.444.777-35"},
    {FormatarPlaca, " abc1d23 ", "ABC-1D23"},
    {FormatarPlaca, "AB", "AB-"},
    {FormatarCheque, "12345", "001234-5"},
    {FormatarPIS, "12345678901", "12.34567.890.1"},
    {FormatarCEP, "01310", "01310-000"},
    {FormatarCEP, "1310100", "01310-100"},
    {FormatarCEP, "123", "00123-000"},
    {FormatarCEP, "01310-100", "01310-100"},
    {FormatarSUFRAMA, " 12.345 ", " 12.345 "},
};

void PrintTo(const CasoFormato& c, std::ostream* os) { *os << '"' << c.entrada << '"'; }

class FormatarCasos : public ::testing::TestWithParam<CasoFormato> {};

TEST_P(FormatarCasos, Mascara) {
  const CasoFormato& c = GetParam();
  EXPECT_EQ(ToUtf8(c.fn(FromUtf8(c.entrada))), c.saida) << c.entrada;
}

INSTANTIATE_TEST_SUITE_P(Tabela, FormatarCasos, ::testing::ValuesIn(kFormatos),
                         [](const ::testing::TestParamInfo<CasoFormato>& i) { return "caso" + std::to_string(i.index); });

// What records carry and compare of a CNPJ/CPF: a valid alphanumeric CNPJ whole, anything else
// its digits, exactly as before letters were allowed.
TEST(DocumentoLimpo, CnpjAlfanumericoInteiroOsDemaisSoDigitos) {
  // The two results differ on purpose. CNPJAlfanumerico looks at the shape alone, so "CPF" plus
  // eleven digits, 14 characters in all, passes; DocumentoLimpo also wants right check digits and
  // falls back to the digits. A leading zero is dropped only when letters are present:
  // 011222333000181 keeps its 15 digits.
  const struct {
    const char16_t* entrada;
    const char16_t* cnpj;   // CNPJAlfanumerico
    const char16_t* limpo;  // DocumentoLimpo
  } casos[] = {
      {u"12.ABC.345/01DE-35", u"12ABC34501DE35", u"12ABC34501DE35"},
      {u" 12abc34501de35 ", u"12ABC34501DE35", u"12ABC34501DE35"},
      // a CNAB 240 field is one wider: its zero on the left is no part of the document
      {u"012ABC34501DE35", u"12ABC34501DE35", u"12ABC34501DE35"},
      {u"112ABC34501DE35", u"", u"1123450135"},
      // the shape makes an alphanumeric CNPJ; only a valid one is carried whole, so that text
      // around a CPF is not taken for one
      {u"12ABC34501DE36", u"12ABC34501DE36", u"123450136"},
      {u"CPF 111.444.777-35", u"CPF11144477735", u"11144477735"},
      {u"11.222.333/0001-81", u"", u"11222333000181"},
      {u"011222333000181", u"", u"011222333000181"},
      {u"111.444.777-35", u"", u"11144477735"},
      {u"12ABC34501DE3F", u"", u"12345013"},
      {u"", u"", u""},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CNPJAlfanumerico(c.entrada), c.cnpj) << ToUtf8(c.entrada);
    EXPECT_EQ(DocumentoLimpo(c.entrada), c.limpo) << ToUtf8(c.entrada);
  }

  EXPECT_TRUE(CNPJAlfanumericoValido(u"12.abc.345/01de-35"));
  EXPECT_FALSE(CNPJAlfanumericoValido(u"12ABC34501DE36"));
  // A valid CNPJ made of digits alone is not an alphanumeric one, so false here does not mean that
  // the document is wrong.
  EXPECT_FALSE(CNPJAlfanumericoValido(u"11222333000181"));

  EXPECT_TRUE(MesmoDocumento(u"12ABC34501DE35", u"12.abc.345/01de-35"));
  EXPECT_TRUE(MesmoDocumento(u"012ABC34501DE35", u"12.ABC.345/01DE-35"));
  // Both sides reduce to 123450135 once letters are removed, so comparing digits alone would
  // wrongly match them.
  EXPECT_FALSE(MesmoDocumento(u"12ABC34501DE35", u"1234501 35"));
  // A CPF held in a field of 14 positions has three zeros in front, and these must not make it a
  // different document.
  EXPECT_TRUE(MesmoDocumento(u"00012345678909", u"123.456.789-09"));
  EXPECT_FALSE(MesmoDocumento(u"11222333000181", u"11.222.333/0001-82"));
  // Two missing documents are not the same document, and a field filled with zeros does not match
  // an empty one either.
  EXPECT_FALSE(MesmoDocumento(u"", u""));
  EXPECT_FALSE(MesmoDocumento(u"00000000000000", u""));
}

TEST(Formatar, InscricaoEstadual) {
  EXPECT_EQ(FormatarIE(u"110042490114", u"SP"), u"110.042.490.114");
  // A leading "P" followed by the number selects another mask for SP; "P" alone, further down,
  // gets the ordinary one.
  EXPECT_EQ(FormatarIE(u"P011004243002", u"sp"), u"P-01100424.3/002");
  // The word for an exempt taxpayer is returned untouched, whatever its case, outer spaces or
  // state, instead of being forced into a mask.
  EXPECT_EQ(FormatarIE(u"isento", u"MG"), u"isento");
  EXPECT_EQ(FormatarIE(u" Isento ", u""), u" Isento ");
  // nine "*" in a ten-character mask: the first is filled with "0"
  EXPECT_EQ(FormatarIE(u"12345663", u"BA"), u"0123456-63");
  EXPECT_EQ(FormatarIE(u"0623079040081", u"MG"), u"062.307.904/0081");
  // PE, RN, RO and TO choose their mask by the length of the value as passed
  EXPECT_EQ(MascaraIE(u"0321418-40", u"PE"), u"**.*.***.*******-*");
  // The same nine digits as above without the hyphen, nine characters instead of ten, and another
  // mask: cleaning the value before the call changes the answer.
  EXPECT_EQ(MascaraIE(u"032141840", u"PE"), u"*******-**");
  EXPECT_EQ(MascaraIE(u"12345678901", u"TO"), u"**.**.******-*");
  EXPECT_EQ(MascaraIE(u"1234567890", u"TO"), u"**.***.***-*");
  EXPECT_EQ(MascaraIE(u"P", u"SP"), u"***.***.***.***");
  // an unlisted state keeps the value's letters and digits, a "0" standing for each separator
  EXPECT_EQ(MascaraIE(u"12.34", u"EX"), u"*****");
  EXPECT_EQ(FormatarIE(u"12.34", u"EX"), u"01234");
  EXPECT_EQ(FormatarIE(u"12.34", u""), u"01234");
}

TEST(Formatar, MascaraNumerica) {
  EXPECT_EQ(FormatarMascaraNumerica(u"123", u"**-**"), u"01-23");
  // The mask is filled from the right, so excess digits are lost on the left: 123456 in four
  // places keeps 3456. FormatarCPF does the opposite and keeps the first digits.
  EXPECT_EQ(FormatarMascaraNumerica(u"123456", u"**-**"), u"34-56");
  EXPECT_EQ(FormatarMascaraNumerica(u" 12 ", u"*.*.*"), u"0.1.2");
  EXPECT_EQ(FormatarMascaraNumerica(u"", u"**"), u"00");
  EXPECT_EQ(FormatarMascaraNumerica(u"123", u""), u"");
}

// The title checks' own question, without mask: the check digits worked above, each digit wrong on
// its own, a row of one digit (whose check digits are right), and units just outside the digits.
TEST(CPFValido, DigitosVerificadoresEFormaSemMascara) {
  // The row of ones passes both sums (54 mod 11 = 10 -> 1, 65 mod 11 = 10 -> 1), so only the rule
  // on repeated digits refuses it. ":" follows "9" and "/" precedes "0" in ASCII, which catches a
  // range check that is off by one.
  const struct {
    std::u16string_view cpf;
    bool valido;
  } casos[] = {
      {u"11144477735", true},   {u"01234567890", true},   {u"11144477736", false}, {u"11144477745", false},
      {u"11111111111", false},  {u"00000000000", false},  {u"22222222222", false},  {u"1114447773A", false},
      {u"111444777:5", false},  {u"/1144477735", false},  {u"11144477/35", false},  {u"1114447773", false},
      {u"111444777350", false}, {u"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(CPFValido(c.cpf), c.valido) << ToUtf8(c.cpf);
}

}  // namespace
