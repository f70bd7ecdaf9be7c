// Reading return files of 100,000 details through the return driver, as BOL_LerRetorno does:
// bytes in a stream, decoding, line splitting, recognition and the default readers creating one
// title per detail. The figure that matters is details per second (items_per_second).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/boleto.h"
#include "core/registro.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

constexpr int kDetalhes = 100000;

std::string Cnab400() {
  TRegistro cab(400);
  cab.L(1, 26, u"02RETORNO01COBRANCA       ").N(27, 46, u"4321").A(47, 76, u"EMPRESA TESTE LTDA");
  cab.L(77, 79, u"237").A(80, 94, u"BRADESCO").L(95, 100, u"130524").Brancos(101, 108).N(109, 113, int64_t{77});
  cab.Brancos(114, 379).L(380, 385, u"140524").Brancos(386, 394).N(395, 400, int64_t{1});
  std::u16string texto = cab.Texto() + u"\r\n";
  texto.reserve(static_cast<size_t>(kDetalhes + 2) * 402);
  for (int i = 0; i < kDetalhes; ++i) {
    TRegistro d(400);
    d.L(1, 3, u"102").L(4, 17, u"11222333000181").Zeros(18, 21).L(22, 24, u"009").Zeros(25, 25);
    d.L(26, 29, u"1234").L(30, 37, u"00123456").A(38, 62, u"SEU NUMERO " + IntToStr(i)).Zeros(63, 70);
    d.N(71, 81, int64_t{i}).Brancos(82, 108).L(109, 110, i % 7 == 0 ? u"03" : u"06").L(111, 116, u"100524");
    d.A(117, 126, u"DOC" + IntToStr(i)).Brancos(127, 146).L(147, 152, u"050524").N(153, 165, int64_t{i} * 100 + 5);
    d.L(166, 168, u"341").L(169, 172, u"0555").Brancos(173, 175);
    for (int ini = 176; ini < 293; ini += 13) d.N(ini, ini + 12, int64_t{i % 1000});
    d.Brancos(293, 295).L(296, 301, u"130524").Brancos(302, 318).A(319, 328, i % 7 == 0 ? u"0512A1" : u"");
    d.Brancos(329, 394).N(395, 400, int64_t{i + 2});
    texto += d.Texto() + u"\r\n";
  }
  TRegistro trailer(400);
  trailer.L(1, 7, u"9201237").Brancos(8, 394).N(395, 400, int64_t{kDetalhes + 2});
  texto += trailer.Texto() + u"\r\n";
  return NativeStringToAnsi(texto);
}

std::string Cnab240() {
  TRegistro cab(240);
  cab.L(1, 8, u"23700000").Brancos(9, 17).L(18, 32, u"211222333000181").A(33, 52, u"CONVENIO");
  cab.L(53, 72, u"01234500000001234560").A(73, 102, u"EMPRESA TESTE LTDA").A(103, 132, u"BRADESCO");
  cab.Brancos(133, 142).L(143, 151, u"214052024").Zeros(152, 157).N(158, 163, int64_t{1}).L(164, 171, u"08400000");
  cab.Brancos(172, 240);
  std::u16string texto = cab.Texto() + u"\r\n";
  texto.reserve(static_cast<size_t>(2 * kDetalhes + 4) * 242);
  for (int i = 0; i < kDetalhes; ++i) {
    TRegistro t(240);
    t.L(1, 8, u"23700013").N(9, 13, int64_t{(2 * i + 1) % 100000}).L(14, 17, u"T 06").Zeros(18, 38);
    t.L(39, 40, u"09").Zeros(41, 45).N(46, 56, int64_t{i}).Brancos(57, 57).L(58, 58, u"1");
    t.A(59, 73, u"DOC" + IntToStr(i)).L(74, 81, u"05052024").N(82, 96, int64_t{i} * 100 + 5).Zeros(97, 104);
    t.Brancos(105, 105).A(106, 130, u"SEU NUMERO " + IntToStr(i)).L(131, 132, u"09").Zeros(133, 148);
    t.A(149, 188, u"PAGADOR").Zeros(189, 198).N(199, 213, int64_t{250});
    t.A(214, 223, i % 7 == 0 ? u"03  00A112" : u"").Brancos(224, 240);
    TRegistro u(240);
    u.L(1, 8, u"23700013").N(9, 13, int64_t{(2 * i + 2) % 100000}).L(14, 17, u"U 06");
    for (int ini = 18; ini < 138; ini += 15) u.N(ini, ini + 14, int64_t{i % 1000});
    u.L(138, 153, u"1005202413052024").Brancos(154, 240);
    texto += t.Texto() + u"\r\n" + u.Texto() + u"\r\n";
  }
  TRegistro trailer(240);
  trailer.L(1, 8, u"23799999").Brancos(9, 240);
  texto += trailer.Texto() + u"\r\n";
  return NativeStringToAnsi(texto);
}

void PreparaBoleto(TZuvoBoleto& boleto) {
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  boleto.Cedente().SetCodigoCedente(u"4321");
  boleto.Cedente().SetAgencia(u"1234");
  boleto.Cedente().SetConta(u"12345");
  boleto.Cedente().SetCNPJCPF(u"11222333000181");
}

// The first read of a fresh process: the system also has to hand over every page the file's
// lines and titles take for the first time (a cost of the machine, not of the reader, that varies
// widely between machines).
void PrimeiraLeitura(benchmark::State& state, const std::string& arquivo) {
  for (auto _ : state) {
    state.PauseTiming();
    malloc_trim(0);
    auto boleto = std::make_unique<TZuvoBoleto>();
    PreparaBoleto(*boleto);
    std::istringstream stream(arquivo);
    state.ResumeTiming();
    boleto->LerRetorno(stream);
    if (boleto->ListadeBoletos().Count() != kDetalhes) state.SkipWithError("wrong number of titles");
    state.PauseTiming();
    boleto.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kDetalhes);
}

// Repeated reads with the memory of the previous one kept by the allocator: the reader's own work.
// The host's stream and the destruction of the previous file's titles are left out of the time.
void LerRetorno(benchmark::State& state, const std::string& arquivo) {
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  mallopt(M_MMAP_MAX, 0);
  TZuvoBoleto boleto;
  PreparaBoleto(boleto);
  for (auto _ : state) {
    state.PauseTiming();
    boleto.ListadeBoletos().Clear();
    std::istringstream stream(arquivo);
    state.ResumeTiming();
    boleto.LerRetorno(stream);
    if (boleto.ListadeBoletos().Count() != kDetalhes) state.SkipWithError("wrong number of titles");
  }
  state.SetItemsProcessed(state.iterations() * kDetalhes);
}

const std::string& Arquivo400() {
  static const std::string arquivo = Cnab400();
  return arquivo;
}

const std::string& Arquivo240() {
  static const std::string arquivo = Cnab240();
  return arquivo;
}

// The first reads run first, while the process has not yet taken the memory the others keep.
void BM_PrimeiraLeituraCnab400(benchmark::State& state) { PrimeiraLeitura(state, Arquivo400()); }
BENCHMARK(BM_PrimeiraLeituraCnab400)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_PrimeiraLeituraCnab240(benchmark::State& state) { PrimeiraLeitura(state, Arquivo240()); }
BENCHMARK(BM_PrimeiraLeituraCnab240)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_LerRetornoCnab400(benchmark::State& state) { LerRetorno(state, Arquivo400()); }
BENCHMARK(BM_LerRetornoCnab400)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_LerRetornoCnab240(benchmark::State& state) { LerRetorno(state, Arquivo240()); }
BENCHMARK(BM_LerRetornoCnab240)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
