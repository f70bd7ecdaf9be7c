#include "util/calcdigito.h"

#include "util/text.h"
#include "util/types.h"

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
  // The weight starts inside the cycle and moves one step at a time, so it leaves the cycle only
  // one step past its end.
  const int64_t passo = ini <= fim ? 1 : -1;
  const int64_t alem = fim + passo;
  int64_t w = (ini <= fsMultAtu && fsMultAtu <= fim) ? fsMultAtu : ini;
  int64_t soma = 0;
  const auto valor = [](char16_t c) -> int64_t {
    const uint16_t d = static_cast<uint16_t>(c - u'0');
    return d <= 9 ? d : 0;
  };

  // The formula is asked once, not for every character of every document.
  if (fsFormulaDigito == frModulo10) {
    for (size_t i = fsDocto.size(); i-- > 0;) {
      int64_t p = valor(fsDocto[i]) * w;
      if (p > 9) {
        // First digit plus second digit of the product's decimal text.
        int64_t lead = p;
        while (lead >= 100) lead /= 10;
        p = lead / 10 + lead % 10;
      }
      soma += p;
      w += passo;
      if (w == alem) w = ini;
    }
  } else {
    for (size_t i = fsDocto.size(); i-- > 0;) {
      soma += valor(fsDocto[i]) * w;
      w += passo;
      if (w == alem) w = ini;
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

namespace tavro::asbace {

namespace {

int ValorDoDigito(char16_t c) {
  if (c < u'0' || c > u'9') throw Exception(Format(u"'%s' is not a valid integer value", {std::u16string(1, c)}));
  return c - u'0';
}

}  // namespace

std::u16string Modulo11(std::u16string_view Digitos, int PesoMaximo, bool Resto) {
  int64_t soma = 0;
  int peso = 2;
  for (size_t i = Digitos.size(); i-- > 0;) {
    soma += int64_t{ValorDoDigito(Digitos[i])} * peso;
    peso = peso < PesoMaximo ? peso + 1 : 2;
  }
  const int64_t resto = soma % 11;
  if (Resto) return IntToStr(resto);
  return IntToStr(resto < 2 ? 0 : 11 - resto);
}

int CalcularDigito1(std::u16string_view Digitos) {
  int soma = 0;
  int peso = 2;
  for (size_t i = Digitos.size(); i-- > 0;) {
    int produto = ValorDoDigito(Digitos[i]) * peso;
    if (produto > 9) produto -= 9;
    soma = (soma + produto) % 10;
    peso = 3 - peso;
  }
  return soma == 0 ? 0 : 10 - soma;
}

int CalcularDigito2(std::u16string_view Digitos, int& Digito1) {
  std::u16string texto(Digitos);
  texto.push_back(u'0');
  for (;;) {
    texto.back() = static_cast<char16_t>(u'0' + Digito1);
    const int64_t resto = StrToInt64Def(Modulo11(texto, 7, true), 0);
    // Raising the first digit by one moves the remainder by 2, so this repeats at most once.
    if (resto != 1) return resto == 0 ? 0 : static_cast<int>(11 - resto);
    Digito1 = (Digito1 + 1) % 10;
  }
}

std::u16string CalcularDigitos(std::u16string_view Digitos) {
  int digito1 = CalcularDigito1(Digitos);
  const int digito2 = CalcularDigito2(Digitos, digito1);
  return IntToStr(digito1) + IntToStr(digito2);
}

}  // namespace tavro::asbace
