#pragma once
// A barcode and its digitable line read the way any FEBRABAN reader reads them, apart from the
// library: general digit, field digits, the line's layout, the barcode rebuilt from the line, and
// amount and due date read back, the due-date factor counted from the calendar.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/febraban_digitos.h"

namespace tavro::teste {

// A non-negative number in `largura` digits, zero-filled on the left.
inline std::u16string DecimalFebraban(int64_t n, size_t largura) {
  const std::string s = std::to_string(n);
  return std::u16string(largura > s.size() ? largura - s.size() : 0, u'0') + std::u16string(s.begin(), s.end());
}

// The due-date factor: 1000 on 3 July 2000, one a day, in cycles of 9000 (so 1000 again on
// 22 February 2025).
inline std::u16string FatorVencimentoFebraban(std::chrono::year_month_day vencimento) {
  using namespace std::chrono;
  const int64_t dias = (sys_days{vencimento} - sys_days{year{2000} / July / 3}).count();
  return DecimalFebraban(dias % 9000 + 1000, 4);
}

// The boleto of bank `banco` (three digits) for `centavos` due on `vencimento`: checks both
// texts and answers the barcode's free field (its last 25 digits).
inline std::u16string ConfereBoletoFebraban(const std::u16string& codigo, const std::u16string& linha,
                                            std::u16string_view banco, int64_t centavos,
                                            std::chrono::year_month_day vencimento) {
  auto digitos = [](const std::u16string& s) { return s.find_first_not_of(u"0123456789") == std::u16string::npos; };
  EXPECT_EQ(codigo.size(), 44u);
  EXPECT_TRUE(digitos(codigo)) << "barcode with other characters than digits";
  if (codigo.size() != 44) return {};
  EXPECT_EQ(codigo.substr(0, 3), banco);
  EXPECT_EQ(codigo.substr(3, 1), u"9");
  EXPECT_EQ(codigo[4] - u'0', DigitoGeralFebraban(codigo.substr(0, 4) + codigo.substr(5)));
  EXPECT_EQ(codigo.substr(5, 4), FatorVencimentoFebraban(vencimento));
  EXPECT_EQ(codigo.substr(9, 10), DecimalFebraban(centavos, 10));

  // "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV"
  EXPECT_EQ(linha.size(), 54u);
  if (linha.size() != 54) return codigo.substr(19);
  const std::u16string separadores = {linha[5], linha[11], linha[17], linha[24], linha[30], linha[37], linha[39]};
  EXPECT_EQ(separadores, u". . .  ");
  const std::u16string f1 = linha.substr(0, 5) + linha.substr(6, 4);
  const std::u16string f2 = linha.substr(12, 5) + linha.substr(18, 5);
  const std::u16string f3 = linha.substr(25, 5) + linha.substr(31, 5);
  EXPECT_EQ(linha[10] - u'0', DigitoCampoFebraban(f1));
  EXPECT_EQ(linha[23] - u'0', DigitoCampoFebraban(f2));
  EXPECT_EQ(linha[36] - u'0', DigitoCampoFebraban(f3));
  // The line carries the whole barcode.
  EXPECT_EQ(f1.substr(0, 4) + linha.substr(38, 1) + linha.substr(40, 14) + f1.substr(4) + f2 + f3, codigo);
  return codigo.substr(19);
}

}  // namespace tavro::teste
