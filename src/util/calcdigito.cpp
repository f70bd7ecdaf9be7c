#include "util/calcdigito.h"

namespace tavro {

void TZuvoCalcDigito::CalculoPadrao() {
  fsMultIni = 2;
  fsMultFim = 9;
  fsMultAtu = 0;
  fsFormulaDigito = frModulo11;
}

void TZuvoCalcDigito::Calcular() {
  fsSomaDigitos = 0;
  fsDigitoFinal = 0;
  fsModuloFinal = 0;

  // 64-bit arithmetic keeps extreme weights or very long documents away from signed overflow;
  // for every realistic input the values are those of 32-bit arithmetic.
  const int64_t ini = fsMultIni, fim = fsMultFim;
  const bool ascending = ini <= fim;
  int64_t w = (ini <= fsMultAtu && fsMultAtu <= fim) ? fsMultAtu : ini;
  int64_t soma = 0;

  for (size_t i = fsDocto.size(); i-- > 0;) {
    const char16_t c = fsDocto[i];
    const int64_t d = (c >= u'0' && c <= u'9') ? c - u'0' : 0;
    int64_t p = d * w;
    if (fsFormulaDigito == frModulo10 && p > 9) {
      // First digit plus second digit of the product's decimal text.
      int64_t lead = p;
      while (lead >= 100) lead /= 10;
      p = lead / 10 + lead % 10;
    }
    soma += p;
    if (ascending) {
      if (++w > fim) w = ini;
    } else {
      if (--w < fim) w = ini;
    }
  }

  int64_t modulo, digito;
  switch (fsFormulaDigito) {
    case frModulo10:
      modulo = soma % 10;
      digito = 10 - modulo;
      if (digito == 10) digito = 0;
      break;
    case frModulo10PIS:
      modulo = soma % 11;
      digito = 11 - modulo;
      if (digito >= 10) digito = 0;
      break;
    case frModulo11:
    default:
      modulo = soma % 11;
      digito = (modulo == 0 || modulo == 1) ? 0 : 11 - modulo;
      break;
  }
  fsSomaDigitos = static_cast<int>(static_cast<int32_t>(soma));
  fsModuloFinal = static_cast<int>(modulo);
  fsDigitoFinal = static_cast<int>(digito);
}

}  // namespace tavro
