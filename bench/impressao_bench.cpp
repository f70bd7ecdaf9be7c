// One print request of 1,000 boletos to one PDF, in each print layout: preparing the pages (every
// band handler, every text measured) and writing the PDF. Reports boletos per second, PDF bytes per
// boleto and the bytes each boleto adds to a document of one; goals: 2,000 boletos/s on one core,
// at most 3 KB for each boleto beyond the first (the fonts, the logo and what every page repeats
// written once).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "print/boletofcreport.h"
#include "print/report/rlexport.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/numbers.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;

namespace {

void PrepararBoletos(TZuvoBoleto& boleto, int n) {
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoCedente& c = boleto.Cedente();
  c.SetNome(u"Distribuidora de Alimentos Exemplo Ltda");
  c.SetCNPJCPF(u"11222333000181");
  c.SetAgencia(u"1234");
  c.SetAgenciaDigito(u"5");
  c.SetConta(u"12345");
  c.SetContaDigito(u"0");
  c.SetLogradouro(u"Avenida das Indústrias");
  c.SetNumeroRes(u"1500");
  c.SetBairro(u"Distrito Industrial");
  c.SetCidade(u"Campinas");
  c.SetUF(u"SP");
  c.SetCEP(u"13000-000");
  boleto.Banco().OrientacoesBanco().Add(u"SAC: 0800 000 0000 - Ouvidoria: 0800 000 0001");
  for (int i = 0; i < n; ++i) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetNumeroDocumento(u"NF-" + IntToStr(100000 + i));
    t.SetDataDocumento(EncodeDate(2024, 3, 1));
    t.SetDataProcessamento(EncodeDate(2024, 3, 1));
    t.SetVencimento(EncodeDate(2024, 3, 1) + 10 + i % 60);
    t.SetValorDocumento(Currency::FromCents(1000 + 137 * i));
    t.SetCarteira(u"09");
    t.SetNossoNumero(IntToStr(i + 1));
    t.SetLocalPagamento(u"Pagável preferencialmente na rede Bradesco ou no Bradesco Expresso");
    TZuvoSacado& s = t.Sacado();
    s.SetNomeSacado(u"Cliente Número " + IntToStr(i + 1) + u" Comércio de Bebidas Ltda");
    s.SetCNPJCPF(u"12345678000195");
    s.SetLogradouro(u"Rua " + IntToStr(i % 300) + u" de Setembro");
    s.SetNumero(IntToStr(10 + i));
    s.SetBairro(u"Centro");
    s.SetCidade(u"São Paulo");
    s.SetUF(u"SP");
    s.SetCEP(u"01000-000");
    t.Mensagem().Add(u"Após o vencimento cobrar multa de 2% e juros de 1% ao mês");
    t.Mensagem().Add(u"Não receber após 30 dias do vencimento");
    // What the invoice and services layouts print besides.
    t.SetCompetencia(u"03/2024");
    t.SetInstrucao1(u"Protestar após 10 dias do vencimento");
    t.Detalhamento().Add(u"Fornecimento de bebidas conforme pedido " + IntToStr(5000 + i));
    t.Detalhamento().Add(u"Frete e seguro");
  }
}

void BM_MilBoletosEmUmPdf(benchmark::State& state, TZuvoBolLayOut layout) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  constexpr int kBoletos = 1000;
  TZuvoBoleto boleto;
  TZuvoBoletoFCReport driver;
  boleto.SetZuvoBoletoFC(&driver);
  PrepararBoletos(boleto, kBoletos);
  driver.SetFiltro(TZuvoBoletoFCFiltro::fiPDF);
  driver.SetLayOut(layout);
  // A bank logo on every receipt and form: decoded once and embedded once.
  const std::string pasta = std::filesystem::temp_directory_path() / "tavro-bench-logos";
  std::filesystem::create_directories(pasta);
  TRLBitmap logo;
  logo.Width = 180;
  logo.Height = 40;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 180; ++x)
      logo.RGB.insert(logo.RGB.end(), {static_cast<uint8_t>(200 - y), static_cast<uint8_t>(x), static_cast<uint8_t>(40)});
  SaveBytesToFile(FromUtf8(pasta + "/237.png"), RLCodificarPNG(logo));
  driver.SetDirLogo(FromUtf8(pasta));
  driver.SetIndiceImprimirIndividual(0);
  std::ostringstream so;
  driver.Imprimir(so);
  const size_t um = so.str().size();
  driver.SetIndiceImprimirIndividual(-1);
  size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    driver.Imprimir(out);
    bytes = out.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["boletos/s"] =
      benchmark::Counter(static_cast<double>(kBoletos) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["KB/boleto"] = static_cast<double>(bytes) / kBoletos / 1024.0;
  state.counters["KB/boleto a mais"] = (static_cast<double>(bytes) - static_cast<double>(um)) / (kBoletos - 1) / 1024.0;
  boleto.ListadeBoletos().Clear();
  std::filesystem::remove_all(pasta);
}
#define TAVRO_BENCH_LAYOUT(l) \
  BENCHMARK_CAPTURE(BM_MilBoletosEmUmPdf, l, TZuvoBolLayOut::l)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime()
TAVRO_BENCH_LAYOUT(lPadrao);
TAVRO_BENCH_LAYOUT(lCarne);
TAVRO_BENCH_LAYOUT(lReciboTopo);
TAVRO_BENCH_LAYOUT(lFaturaDetal);
TAVRO_BENCH_LAYOUT(lTermica80mm);
TAVRO_BENCH_LAYOUT(lPrestaServicos);
TAVRO_BENCH_LAYOUT(lCarneA5);

}  // namespace
