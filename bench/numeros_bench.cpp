// Cents conversion and check digits: every amount field and every nosso número goes through them.
#include <benchmark/benchmark.h>

#include <string>

#include "util/calcdigito.h"
#include "util/numbers.h"
#include "util/types.h"

using namespace tavro;

namespace {

// The raw value grows by one on each pass, so the digits that decide the rounding vary and the
// compiler cannot reduce the conversion to a constant.
void BM_CentsHalfEven(benchmark::State& state) {
  int64_t raw = 123456785;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Currency::FromRaw(raw).CentsHalfEven());
    ++raw;
  }
}
BENCHMARK(BM_CentsHalfEven);

void BM_IntToStrZeroAmount(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(IntToStrZero(Currency::FromRaw(123456785).CentsHalfEven(), 13));
}
BENCHMARK(BM_IntToStrZeroAmount);

// The document holds 43 digits, a barcode's 44 without its check digit. One calculator serves the
// whole run, so restoring its defaults and setting the document are timed too.
void BM_Modulo11Barcode(benchmark::State& state) {
  TZuvoCalcDigito calc;
  const std::u16string doc = u"2379965100000150000090000000000100123456789";
  for (auto _ : state) {
    calc.CalculoPadrao();
    calc.SetDocumento(doc);
    calc.Calcular();
    benchmark::DoNotOptimize(calc.DigitoFinal());
  }
}
BENCHMARK(BM_Modulo11Barcode);

}  // namespace
