#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "util/calcdigito.h"
#include "util/text.h"

using namespace tavro;

namespace {

struct Caso {
  const char* doc;
  TZuvoCalcDigFormula formula;
  int ini, fim, atu;
  int soma, modulo, digito;
};

// Sums worked by hand, weights applied from the rightmost character leftwards.
const Caso kCasos[] = {
    // 3x2 + 2x3 + 1x4 + 9x4 (the 9 takes the wrapped weight 4) = 52; 52 mod 11 = 8; 11-8 = 3
    {"090000000123", frModulo11, 2, 9, 0, 52, 8, 3},
    // the letter counts 0 but takes weight 3: 4x2 + 2x4 + 1x5 = 21; mod 11 = 10; digit 1
    {"12A4", frModulo11, 2, 9, 0, 21, 10, 1},
    // so does a character below '0': 4x2 + 2x4 = 16; mod 11 = 5; digit 6
    {"2-4", frModulo11, 2, 9, 0, 16, 5, 6},
    // 4x2 + 2x3 + 1x4 = 18; mod 11 = 7; digit 4
    {"124", frModulo11, 2, 9, 0, 18, 7, 4},
    // weights 2,1,2,1...: only 9x1 and 1x2 count: 11; mod 10 = 1; digit 9
    {"001900000", frModulo10, 1, 2, 2, 11, 1, 9},
    // 18->9, 8, 14->5, 6, 10->1, 4, 6, 2, 2 = 43; mod 10 = 3; digit 7
    {"0123456789", frModulo10, 1, 2, 2, 43, 3, 7},
    // a product of 18 adds 9 under modulo 10 and 18 under modulo 11
    {"9", frModulo10, 2, 9, 0, 9, 9, 1},
    {"9", frModulo11, 2, 9, 0, 18, 7, 4},
    // product 9x12 = 108: its first two digits "1" and "0" give 1
    {"9", frModulo10, 12, 12, 0, 1, 1, 9},
    // remainders 0, 1 and 2 under both modulo 11 formulas: "0" -> 0, "6" -> 12, "1" -> 2
    {"0", frModulo11, 2, 9, 0, 0, 0, 0},
    {"6", frModulo11, 2, 9, 0, 12, 1, 0},
    {"1", frModulo11, 2, 9, 0, 2, 2, 9},
    {"0", frModulo10PIS, 2, 9, 0, 0, 0, 0},
    {"6", frModulo10PIS, 2, 9, 0, 12, 1, 0},
    {"1", frModulo10PIS, 2, 9, 0, 2, 2, 9},
    // nine ones, ascending cycle 2..9 wraps to 2: 44 + 2 = 46; mod 11 = 2; digit 9
    {"111111111", frModulo11, 2, 9, 0, 46, 2, 9},
    // descending cycle 9..2 wraps to 9: 44 + 9 = 53; mod 11 = 9; digit 2
    {"111111111", frModulo11, 9, 2, 0, 53, 9, 2},
    // a descending cycle ignores the starting weight (5 lies between 2 and 9 numerically)
    {"1", frModulo11, 9, 2, 5, 9, 9, 2},
    // starting weight outside the cycle 1..2 is ignored: weights 1,2,1: 1+2+1 = 4
    {"111", frModulo10, 1, 2, 5, 4, 4, 6},
    // starting weight inside the cycle is honoured: weights 2,1,2 -> 5
    {"111", frModulo10, 1, 2, 2, 5, 5, 5},
    // sixteen digits, weights 2..7 as Bradesco's: 8+15+24+35+48+63 + 0+3+8+15+24+35 + 12+21+32+45 = 388;
    // mod 11 = 3; digit 8
    {"9876543210987654", frModulo11, 2, 7, 0, 388, 3, 8},
    // a seventeenth digit takes the next weight of the cycle, 6: 394; mod 11 = 9; digit 2
    {"19876543210987654", frModulo11, 2, 7, 0, 394, 9, 2},
    // sixteen digits, descending cycle 9..2 twice: 238 + 200 = 438; mod 11 = 9; digit 2
    {"9876543210987654", frModulo11, 9, 2, 0, 438, 9, 2},
    // weights above any layout's: 2x1001 + 1x1002 = 3004; mod 11 = 1; digit 0
    {"12", frModulo11, 1001, 1002, 0, 3004, 1, 0},
    // an empty document gives digit 0 under every formula
    {"", frModulo11, 2, 9, 0, 0, 0, 0},
    {"", frModulo10PIS, 2, 9, 0, 0, 0, 0},
    {"", frModulo10, 1, 2, 2, 0, 0, 0},
};

void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.doc << '"'; }

// The row's cycle and document put on `calc`, its digit worked out and checked.
void ConfereCaso(TZuvoCalcDigito& calc, const Caso& c) {
  calc.SetFormulaDigito(c.formula);
  calc.SetMultiplicadorInicial(c.ini);
  calc.SetMultiplicadorFinal(c.fim);
  calc.SetMultiplicadorAtual(c.atu);
  calc.SetDocumento(FromUtf8(c.doc));
  calc.Calcular();
  EXPECT_EQ(calc.SomaDigitos(), c.soma) << c.doc;
  EXPECT_EQ(calc.ModuloFinal(), c.modulo) << c.doc;
  EXPECT_EQ(calc.DigitoFinal(), c.digito) << c.doc;
}

class CalcDigitoCasos : public ::testing::TestWithParam<Caso> {};

TEST_P(CalcDigitoCasos, SomaModuloEDigito) {
  TZuvoCalcDigito calc;
  ConfereCaso(calc, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tabela, CalcDigitoCasos, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return "caso" + std::to_string(i.index); });

// Layouts share one calculator and change its cycle from one digit to the next: each row must
// answer as on a calculator of its own, whatever the row before it left.
TEST(CalcDigito, OneCalculatorThroughEveryRowAnswersAsAFreshOne) {
  TZuvoCalcDigito calc;
  for (int volta = 0; volta < 2; ++volta)
    for (const Caso& c : kCasos) ConfereCaso(calc, c);
}

TEST(CalcDigito, CalculoPadraoResetsSettingsButKeepsDocumentAndResults) {
  TZuvoCalcDigito calc;
  calc.SetDocumento(u"090000000123");
  calc.Calcular();
  calc.SetMultiplicadorInicial(1);
  calc.SetMultiplicadorFinal(2);
  calc.SetMultiplicadorAtual(2);
  calc.SetFormulaDigito(frModulo10);
  calc.CalculoPadrao();
  EXPECT_EQ(calc.MultiplicadorInicial(), 2);
  EXPECT_EQ(calc.MultiplicadorFinal(), 9);
  EXPECT_EQ(calc.MultiplicadorAtual(), 0);
  EXPECT_EQ(calc.FormulaDigito(), frModulo11);
  EXPECT_EQ(calc.Documento(), u"090000000123");
  EXPECT_EQ(calc.DigitoFinal(), 3);
  EXPECT_EQ(calc.SomaDigitos(), 52);
  EXPECT_EQ(calc.ModuloFinal(), 8);
}

TEST(CalcDigito, ResultsOfOneDocumentDoNotLeakIntoTheNext) {
  TZuvoCalcDigito calc;
  calc.SetDocumento(u"090000000123");
  calc.Calcular();
  calc.SetDocumento(u"");
  calc.Calcular();
  EXPECT_EQ(calc.SomaDigitos(), 0);
  EXPECT_EQ(calc.ModuloFinal(), 0);
  EXPECT_EQ(calc.DigitoFinal(), 0);
  // A document handed over whole, as the layouts make theirs, replaces the one before and is
  // the one Documento answers afterwards.
  std::u16string feito = u"0900000001";
  feito += u"23";
  calc.SetDocumento(std::move(feito));
  calc.Calcular();
  EXPECT_EQ(calc.Documento(), u"090000000123");
  EXPECT_EQ(calc.DigitoFinal(), 3);
}

// The document is copied over the one before, in its place: a view of that very document, whole or
// a part of it, and documents longer and shorter in turn are each taken as they are.
TEST(CalcDigito, ADocumentFromTheOneBeforeOrOfAnotherLengthIsTakenWhole) {
  TZuvoCalcDigito calc;
  calc.SetDocumento(u"090000000123");
  calc.SetDocumento(std::u16string_view(calc.Documento()));
  EXPECT_EQ(calc.Documento(), u"090000000123");
  calc.SetDocumento(std::u16string_view(calc.Documento()).substr(2));
  calc.Calcular();
  EXPECT_EQ(calc.Documento(), u"0000000123");
  EXPECT_EQ(calc.SomaDigitos(), 16);  // 3x2 + 2x3 + 1x4
  EXPECT_EQ(calc.DigitoFinal(), 6);
  calc.SetDocumento(std::u16string_view(u"12345678901234567890"));
  EXPECT_EQ(calc.Documento(), u"12345678901234567890");
  calc.SetDocumento(std::u16string_view(u"7"));
  calc.Calcular();
  EXPECT_EQ(calc.Documento(), u"7");
  EXPECT_EQ(calc.SomaDigitos(), 14);
}

TEST(CalcDigito, ExtremeWeightsDoNotOverflow) {
  TZuvoCalcDigito calc;
  calc.SetMultiplicadorInicial(INT32_MAX - 1);
  calc.SetMultiplicadorFinal(INT32_MAX);
  calc.SetDocumento(u"999");
  calc.Calcular();
  EXPECT_GE(calc.DigitoFinal(), 0);
  EXPECT_LE(calc.DigitoFinal(), 10);
}

}  // namespace
