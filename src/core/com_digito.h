#pragma once
// The beneficiary's numbers as the boleto prints them beside their check digits.

#include <string>
#include <string_view>

namespace tavro {

// A printed number and its check digit: "1467-5", or "1467" where the beneficiary has no digit
// (one a return file could not give), never "1467-".
inline std::u16string ComDigito(std::u16string numero, std::u16string_view digito) {
  if (digito.empty()) return numero;
  numero += u'-';
  numero += digito;
  return numero;
}

}  // namespace tavro
