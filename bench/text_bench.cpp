// Field-level text helpers on values shaped like remittance fields: they run for every field of
// every record, so a regression here multiplies by the size of the file.
#include <benchmark/benchmark.h>

#include <string>

#include "util/text.h"

using namespace tavro;

namespace {
const std::u16string kNome = u"José da Conceição";
const std::u16string kEndereco = u"Rua Antônio Gonçalves Dias, 1234 - Ap 56";  // 40 characters
const std::u16string kCnpj = u"12.345.678/0001-95";

void BM_PadLeftNumber(benchmark::State& state) {
  const std::u16string digits = u"123456";
  for (auto _ : state) benchmark::DoNotOptimize(PadLeft(digits, 13, u'0'));
}
BENCHMARK(BM_PadLeftNumber);

void BM_PadLeftCut(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PadLeft(kEndereco, 12, u'0'));
}
BENCHMARK(BM_PadLeftCut);

void BM_PadRightName(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PadRight(kNome, 40));
}
BENCHMARK(BM_PadRightName);

void BM_PadRightAddress(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(PadRight(kEndereco, 40));
}
BENCHMARK(BM_PadRightAddress);

void BM_OnlyNumberCnpj(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OnlyNumber(kCnpj));
}
BENCHMARK(BM_OnlyNumberCnpj);

void BM_TiraAcentosName(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TiraAcentos(kNome));
}
BENCHMARK(BM_TiraAcentosName);

void BM_TiraAcentosAddress(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TiraAcentos(kEndereco));
}
BENCHMARK(BM_TiraAcentosAddress);
}  // namespace
