#pragma once
// Independent FEBRABAN check digits of barcodes and digitable lines, written apart from the
// library's own calculator so the bank tests do not compare the library with itself.

#include <string>

namespace tavro::teste {

// FEBRABAN general digit of a barcode: modulo 11 over the 43 other digits, weights 2 to 9 from
// the right; remainders giving 0, 10 or 11 give 1.
inline int DigitoGeralFebraban(const std::u16string& corpo43) {
  int soma = 0, peso = 2;
  for (size_t i = corpo43.size(); i-- > 0;) {
    soma += (corpo43[i] - u'0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int d = 11 - soma % 11;
  return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

// FEBRABAN digit of a digitable-line field: modulo 10, weights 2 and 1 from the right, products
// above 9 counted by the sum of their digits.
inline int DigitoCampoFebraban(const std::u16string& campo) {
  int soma = 0, peso = 2;
  for (size_t i = campo.size(); i-- > 0;) {
    const int p = (campo[i] - u'0') * peso;
    soma += p / 10 + p % 10;
    peso = 3 - peso;
  }
  return (10 - soma % 10) % 10;
}

}  // namespace tavro::teste
