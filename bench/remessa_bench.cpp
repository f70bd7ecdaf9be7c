// A remittance of 100,000 titles through the component's driver, in both families: titles per
// second, the memory a title takes in the list, and the peak the remittance adds per title.
// The layouts below write detail records shaped like a bank's (about forty fields each, built
// from the base class's field rules), so the shared code is measured as a real bank uses it.
// A remittance touches about 1.2 KB of fresh memory per title (its UTF-16 records and the file's
// bytes); where first-touch page faults are expensive (some virtual machines) they dominate, and
// running with GLIBC_TUNABLES=glibc.malloc.trim_threshold=4000000000 shows the cost of the work
// itself on a heap kept warm between iterations.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

constexpr int kTitulos = 100000;

// Stands in for a bank in the CNAB 400 runs: the driver is given this object and gets each title's
// detail record from the override below.
class Layout400 : public TZuvoBancoClass {
 public:
  explicit Layout400(TZuvoBanco* owner) : TZuvoBancoClass(owner) {
    fpNumero = 237;
    fpNome = u"BANCO BENCH";
    // Eleven digits is also the width of the nosso número field in both layouts (71 to 81 here, 38
    // to 48 in segment P), so the two must change together.
    fpTamanhoMaximoNossoNum = 11;
  }
  // Appends one 400-position record for the title and, when the base class builds a message for
  // it, a second record right after.
  void GerarRegistroTransacao400(TZuvoTitulo& t, TStringList& remessa) override {
    const TZuvoCedente& c = Cedente();
    std::u16string nossoNumero, digito;
    // Fills both strings, which start empty, so it has to run before the chain that writes them
    // into the record.
    ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
    TRegistro r(400);
    // Positions are 1-based and inclusive, and each field starts where the one before it ended,
    // from 1 to 400 without a gap; widening one means moving its neighbours. The closing sequence
    // number is taken before this record joins the list: with one record already there, this one
    // gets 2.
    r.L(1, 1, u"1")
        .Zeros(2, 20)
        .Zeros(21, 21)
        .N(22, 24, t.Carteira())
        .N(25, 29, OnlyNumber(c.Agencia()))
        .N(30, 36, c.Conta())
        .A(37, 37, c.ContaDigito())
        .A(38, 62, t.NumeroDocumento())
        .Zeros(63, 65)
        .L(66, 66, DefineCodigoMulta(t))
        .Valor(67, 70, Currency::FromDouble(t.PercentualMulta()), u"Percentual de multa")
        .N(71, 81, nossoNumero)
        .A(82, 82, digito)
        .Zeros(83, 92)
        .L(93, 93, DefineTipoBoleto(t))
        .Brancos(94, 108)
        .L(109, 110, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
        .A(111, 120, t.NumeroDocumento())
        .Data(121, 126, t.Vencimento(), u"ddmmyy")
        .Valor(127, 139, t.ValorDocumento(), u"Valor do título")
        .Zeros(140, 147)
        .N(148, 149, DefineEspecieDoc(t))
        .L(150, 150, DefineAceite(t))
        .Data(151, 156, t.DataDocumento(), u"ddmmyy")
        .L(157, 160, InstrucoesProtesto(t))
        .L(161, 173, FormatarMoraJurosRemessa(13, t))
        .L(174, 179, DefineDataDesconto(t, u"ddmmyy"))
        .Valor(180, 192, t.ValorDesconto(), u"Valor do desconto")
        .Valor(193, 205, t.ValorIOF(), u"Valor do IOF")
        .Valor(206, 218, t.ValorAbatimento(), u"Valor do abatimento")
        .L(219, 220, DefineTipoSacado(t))
        .N(221, 234, OnlyNumber(t.Sacado().CNPJCPF()))
        .U(235, 274, t.Sacado().NomeSacado())
        .U(275, 314, t.Sacado().Logradouro() + u", " + t.Sacado().Numero())
        .A(315, 326, t.Mensagem().Count() > 0 ? t.Mensagem()[0] : std::u16string())
        .N(327, 334, OnlyNumber(t.Sacado().CEP()))
        .U(335, 394, t.Sacado().SacadoAvalista().NomeAvalista())
        .N(395, 400, int64_t{remessa.Count()} + 1, u"Sequência do registro");
    remessa.Add(std::move(r).Texto());
    // Called after the detail has been added, so the count it receives includes that record. An
    // empty result adds nothing, which keeps blank lines out of the file.
    std::u16string mensagem = MontaInstrucoesCNAB400(t, remessa.Count());
    if (!mensagem.empty()) remessa.Add(std::move(mensagem));
  }
};

// Inherits the bank number, name and nosso número limit from the 400 layout and adds the 240
// detail.
class Layout240 : public Layout400 {
 public:
  using Layout400::Layout400;
  // Returns the title's two segments, P and Q, as one string with CR LF between them and none at
  // the end. The batch counters it advances belong to the base class and carry over from title to
  // title.
  std::u16string GerarRegistroTransacao240(TZuvoTitulo& t) override {
    const TZuvoCedente& c = Cedente();
    std::u16string nossoNumero, digito;
    ValidaNossoNumeroResponsavel(nossoNumero, digito, t);
    TRegistro p(240);
    // The sequence has five digits, but 100,000 titles make 200,000 segments, so it wraps: a count
    // of 0 gives 1, 99998 gives 99999, and 99999 gives 1 again.
    p.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, int64_t{fpQtdRegsLote % 99999} + 1, u"Sequência no lote")
        .L(14, 14, u"P")
        .Brancos(15, 15)
        .L(16, 17, TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal().Tipo()))
        .N(18, 22, OnlyNumber(c.Agencia()))
        .L(23, 23, DefineCampoDigitoAgencia())
        .N(24, 35, c.Conta())
        .L(36, 36, DefineCampoDigitoConta())
        .L(37, 37, DefineCampoDigitoAgenciaConta())
        .N(38, 48, nossoNumero)
        .A(49, 49, digito)
        .Brancos(50, 57)
        .N(58, 58, t.Carteira())
        .L(59, 59, u"1")
        .L(60, 60, u"1")
        .L(61, 61, DefineTipoBoleto(t))
        .L(62, 62, u"2")
        .A(63, 77, t.NumeroDocumento())
        .Data(78, 85, t.Vencimento(), u"ddmmyyyy")
        .Valor(86, 100, t.ValorDocumento(), u"Valor do título")
        .Zeros(101, 105)
        .Brancos(106, 106)
        .N(107, 108, DefineEspecieDoc(t))
        .L(109, 109, DefineAceite(t))
        .Data(110, 117, t.DataDocumento(), u"ddmmyyyy")
        .L(118, 118, DefineCodigoMoraJuros(t))
        .L(119, 126, DefineDataMoraJuros(t, u"ddmmyyyy"))
        .L(127, 141, FormatarMoraJurosRemessa(15, t))
        .L(142, 142, DefineCodigoDesconto(t))
        .L(143, 150, DefineDataDesconto(t, u"ddmmyyyy"))
        .Valor(151, 165, t.ValorDesconto(), u"Valor do desconto")
        .Valor(166, 180, t.ValorIOF(), u"Valor do IOF")
        .Valor(181, 195, t.ValorAbatimento(), u"Valor do abatimento")
        .A(196, 220, t.SeuNumero())
        .L(221, 221, DefineCodigoProtesto(t))
        .N(222, 223, int64_t{t.DiasDeProtesto()}, u"Dias de protesto")
        .L(224, 224, u"0")
        .Zeros(225, 227)
        .L(228, 229, u"09")
        .Zeros(230, 239)
        .Brancos(240, 240);
    // Must come between the two segments: Q computes its sequence from the same counter, so with a
    // count of 0 before the title P gets 1 and Q gets 2.
    ++fpQtdRegsLote;
    TRegistro q(240);
    q.N(1, 3, fpNumero)
        .L(4, 7, u"0001")
        .L(8, 8, u"3")
        .N(9, 13, int64_t{fpQtdRegsLote % 99999} + 1, u"Sequência no lote")
        .L(14, 14, u"Q")
        .Brancos(15, 15)
        .L(16, 17, u"01")
        .L(18, 18, t.Sacado().Pessoa() == TZuvoPessoa::pFisica ? u"1" : u"2")
        .N(19, 33, OnlyNumber(t.Sacado().CNPJCPF()))
        .U(34, 73, t.Sacado().NomeSacado())
        .U(74, 113, t.Sacado().Logradouro() + u", " + t.Sacado().Numero())
        .U(114, 128, t.Sacado().Bairro())
        .N(129, 136, OnlyNumber(t.Sacado().CEP()))
        .U(137, 151, t.Sacado().Cidade())
        .U(152, 153, t.Sacado().UF())
        .L(154, 154, DefineTipoSacadoAvalista(t))
        .Zeros(155, 169)
        .U(170, 209, t.Sacado().SacadoAvalista().NomeAvalista())
        .Zeros(210, 212)
        .Brancos(213, 240);
    ++fpQtdRegsLote;
    // Titles and their amounts are counted once per title, while the record counter above moves
    // twice, once per segment.
    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += t.ValorDocumento();
    return std::move(p).Texto() + u"\r\n" + std::move(q).Texto();
  }
};

// The name is passed with its colon and must match the start of the line. Skipping one character
// more passes the separator, and stol ignores the remaining blanks and stops at the unit, so
// "VmRSS:    1234 kB" gives 1234. A field that is not found gives 0.
long StatusKB(const char* campo) {
  std::ifstream in("/proc/self/status");
  std::string linha;
  const size_t n = std::strlen(campo);
  while (std::getline(in, linha))
    if (linha.compare(0, n, campo) == 0) return std::stol(linha.substr(n + 1));
  return 0;
}

// Resets the peak resident size, so that VmHWM afterwards is the peak of what follows.
void ZeraPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The component with its 100,000 titles and the temporary directory its remittance settings point
// to, shared by the three benchmarks so that the list is built and measured once.
struct Ambiente {
  std::string dir;
  std::unique_ptr<TZuvoBoleto> boleto;
  double kbPorTitulo = 0;  // resident memory the titles take, per title

  Ambiente() {
    std::string modelo = (std::filesystem::temp_directory_path() / "tavro-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and the
    // name is copied to dir only afterwards. Without a directory there is nothing to measure,
    // hence the abort.
    if (::mkdtemp(modelo.data()) == nullptr) std::abort();
    dir = modelo;

    boleto = std::make_unique<TZuvoBoleto>();
    TZuvoCedente& c = boleto->Cedente();
    c.SetNomeCedente(u"Empresa de Cobrança Ltda");
    c.SetCodigoCedente(u"4567890");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"1234567");
    c.SetContaDigito(u"8");
    c.SetConvenio(u"123456");
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    boleto->SetDirArqRemessa(FromUtf8(dir));
    boleto->SetNomeArqRemessa(u"BENCH.REM");
    boleto->Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);  // two-digit wallets
    boleto->Banco().SetTipoCobranca(TZuvoTipoCobranca::cobNenhum);

    // Read once the component and its cedente exist, so that the difference taken after the loop
    // covers the titles alone.
    const long antes = StatusKB("VmRSS:");
    const TDateTime vencimento = EncodeDate(2025, 3, 10);
    // Due dates cycle through 60 days and amounts run from 10.00 to 1,009.99, one cent apart, so
    // the records differ from title to title.
    for (int i = 0; i < kTitulos; ++i) {
      TZuvoTitulo& t = boleto->CriarTituloNaLista();
      t.SetVencimento(vencimento + i % 60);
      t.SetDataDocumento(EncodeDate(2025, 2, 1));
      t.SetNumeroDocumento(IntToStr(100000 + i));
      t.SetSeuNumero(IntToStr(i));
      t.SetNossoNumero(IntToStr(i + 1));
      t.SetValorDocumento(Currency::FromCents(1000 + i));
      t.SetValorMoraJuros(Currency::FromCents(33));
      t.SetDataMoraJuros(vencimento + 1);
      t.SetPercentualMulta(2);
      t.Sacado().SetPessoa(TZuvoPessoa::pFisica);
      // Stored with its punctuation, as is the CEP below, so that the layouts' OnlyNumber calls
      // have characters to remove.
      t.Sacado().SetCNPJCPF(u"529.982.247-25");
      t.Sacado().SetNomeSacado(i % 2 ? u"José da Conceição" : u"Maria Aparecida dos Santos");
      t.Sacado().SetLogradouro(u"Rua Antônio Gonçalves Dias");
      t.Sacado().SetNumero(u"1234");
      t.Sacado().SetBairro(u"Centro");
      t.Sacado().SetCidade(u"São Paulo");
      t.Sacado().SetUF(u"SP");
      t.Sacado().SetCEP(u"01001-000");
      t.Mensagem().Add(u"Não receber após 30 dias");
      // One title in ten carries a second message line.
      if (i % 10 == 0) t.Mensagem().Add(u"Juros de 1% ao mês após o vencimento");
    }
    kbPorTitulo = static_cast<double>(StatusKB("VmRSS:") - antes) / kTitulos;
  }
  // The error_code overload is used because an exception leaving a destructor would end the
  // program; a directory that cannot be removed is left behind.
  ~Ambiente() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Built on the first call, which RodaRemessa makes before its timed loop, and destroyed at program
// exit.
Ambiente& Dados() {
  static Ambiente a;
  return a;
}

// Sets up the shared component for one family, measures the memory of a single remittance, then
// times repeated ones. The library may call a benchmark function more than once while it looks for
// an iteration count, so everything outside the loop can repeat.
template <class Layout>
void RodaRemessa(benchmark::State& state, TZuvoLayoutRemessa familia, bool tiraAcentos) {
  ScopedClock relogio(EncodeDateTime(2025, 2, 1, 10, 0, 0, 0));
  Ambiente& a = Dados();
  // Both settings are written on every run, since the component is shared and still holds what the
  // previous benchmark chose.
  a.boleto->SetLayoutRemessa(familia);
  a.boleto->SetRemoveAcentosArqRemessa(tiraAcentos);
  Layout layout(&a.boleto->Banco());

  // One run outside the timing for the peak the remittance adds to the titles already held,
  // from a heap that holds no free memory of an earlier run.
  malloc_trim(0);
  // The order matters: the base is read after the trim, and the peak is reset before the
  // remittance, so that the peak read afterwards belongs to this run and not to an earlier one.
  const long base = StatusKB("VmRSS:");
  ZeraPico();
  GerarArquivoRemessa(*a.boleto, layout, 1);
  const long pico = StatusKB("VmHWM:");

  for (auto _ : state) benchmark::DoNotOptimize(GerarArquivoRemessa(*a.boleto, layout, 1));

  // Counted in titles, so the reported rate is titles per second rather than files per second.
  state.SetItemsProcessed(state.iterations() * kTitulos);
  state.counters["KB_titulo_na_lista"] = a.kbPorTitulo;
  // Growth over the base divided by the titles: a peak 120,000 KB above it would report 1.2 KB per
  // title.
  state.counters["KB_pico_remessa_por_titulo"] = static_cast<double>(pico - base) / kTitulos;
  state.counters["KB_total_por_titulo"] = a.kbPorTitulo + static_cast<double>(pico - base) / kTitulos;
}

void BM_Remessa400(benchmark::State& state) { RodaRemessa<Layout400>(state, TZuvoLayoutRemessa::c400, false); }
// Differs from BM_Remessa400 only in the accent flag, so the gap between the two times is what
// removing accents costs.
void BM_Remessa400SemAcentos(benchmark::State& state) {
  RodaRemessa<Layout400>(state, TZuvoLayoutRemessa::c400, true);
}
void BM_Remessa240(benchmark::State& state) { RodaRemessa<Layout240>(state, TZuvoLayoutRemessa::c240, false); }

// At least two seconds of measuring each, because a single pass already covers 100,000 titles and
// few passes would fit in a shorter run.
BENCHMARK(BM_Remessa400)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Remessa400SemAcentos)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Remessa240)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
