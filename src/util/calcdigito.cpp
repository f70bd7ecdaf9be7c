#include "util/calcdigito.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
#if defined(__SSE2__)
  if (fsFormulaDigito != frModulo10 && fsDocto.size() <= kUnidadesRapidas && 0 <= ini && ini <= kPesoRapido &&
      0 <= fim && fim <= kPesoRapido) {
    // A nosso número of every layout and a tax number fit in one pass of 16 units, each weight
    // then known before its character: the weights of the cycle are laid out once, for as long as
    // the cycle and its start stay, and the products summed in 32 bits, which these weights and
    // lengths cannot overflow.
    if (fsPesosIni != ini || fsPesosFim != fim || fsPesosAtu != w) {
      int64_t p = w;
      for (size_t i = kUnidadesRapidas; i-- > 0;) {
        fsPesos[i] = static_cast<int16_t>(p);
        p += passo;
        if (p == alem) p = ini;
      }
      fsPesosIni = static_cast<int>(ini);
      fsPesosFim = static_cast<int>(fim);
      fsPesosAtu = static_cast<int>(w);
    }
    // Right-aligned over units of 0, which count 0 as any character that is not a digit does.
    // A document of 8 units or more, as a nosso número is, goes as its first and last 8, which
    // overlap where it is shorter than 16.
    alignas(16) char16_t unidades[kUnidadesRapidas] = {};
    const size_t n = fsDocto.size();
    const char16_t* docto = fsDocto.data();
    if (n >= 8) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(unidades + kUnidadesRapidas - n),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(docto)));
      _mm_store_si128(reinterpret_cast<__m128i*>(unidades + 8),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(docto + n - 8)));
    } else {
      std::memcpy(unidades + kUnidadesRapidas - n, docto, n * sizeof(char16_t));
    }
    const __m128i algarismo0 = _mm_set1_epi16(u'0'), nove = _mm_set1_epi16(9);
    const auto valores = [&](const char16_t* u) {
      const __m128i d = _mm_sub_epi16(_mm_load_si128(reinterpret_cast<const __m128i*>(u)), algarismo0);
      return _mm_and_si128(d, _mm_cmpeq_epi16(_mm_subs_epu16(d, nove), _mm_setzero_si128()));
    };
    __m128i s = _mm_add_epi32(
        _mm_madd_epi16(valores(unidades), _mm_loadu_si128(reinterpret_cast<const __m128i*>(fsPesos))),
        _mm_madd_epi16(valores(unidades + 8), _mm_loadu_si128(reinterpret_cast<const __m128i*>(fsPesos + 8))));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xB1));
    soma = _mm_cvtsi128_si32(s);
  } else
#endif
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
