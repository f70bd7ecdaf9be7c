// The workloads a host runs, through the ten exports' bodies (the same code the exported symbols
// forward to), with the numbers a host sees:
//
//   tavro_bench_exportacoes CARGA MODO PASTA [N]
//
//   CARGA  titulos          BOL_NovoTitulo + BOL_DadosTitulo of every title
//          remessa400       BOL_NovoTitulo + BOL_GerarRemessa, CNAB 400
//          remessa240       BOL_NovoTitulo + BOL_GerarRemessa, CNAB 240
//          instrucoes400    the same as remessa400, every title a due-date change
//                           (pOcorrenciaOriginal toRemessaAlterarVencimento): an instruction's
//                           record costs what a registration's does
//          retorno400       BOL_LerRetorno of a CNAB 400 file (its details are checked afterwards)
//          retorno400dados  BOL_LerRetorno + BOL_DadosTitulo of every title
//          pdf              BOL_Imprimir of the titles into one PDF (goals: 2,000 boletos/s on one
//                           core, at most 3 KB for each boleto beyond the first: the fonts and
//                           what every page repeats are written once)
//          carne            the same in the carnê layout, two boletos to a page
//          html             BOL_Imprimir of the titles into one HTML file
//                           (the three print workloads' goal: a peak that does not grow with N,
//                           100,000 boletos within 64 MB over the memory before the print)
//   MODO   quente    a warm-up run, then five runs; the median is the figure
//          frio      one run, the first of this process (run the program once per cold figure)
//          preparar  writes the return file of the retorno workloads into PASTA and ends, so that
//                    the cold runs find it ready and have not touched its memory themselves
//   N      titles or details (100000; 30000 for remessa240, 200 for the print workloads)
//
// One line of results: items per second, the resident memory before the work, its peak during the
// first run, the peak per item, and a digest of every answer and file the work produced, equal
// between builds that must give the same output. The output is checked (counts and the sum of the
// amounts read back); a wrong answer ends the program with exit code 1, however fast it came.
//
// The bank is Bradesco; the clock is pinned so that the files and answers do not change from run
// to run.
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/library.h"
#include "core/boletofc.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;

namespace {

double Agora() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

[[noreturn]] void Falha(const std::string& motivo);

// Read with a buffer on the stack: a measure taken inside a timed part must not allocate, or it
// would make the heap consolidate what the previous run freed and charge it to the workload.
long StatusKB(const char* campo) {
  char buf[8192];
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  size_t total = 0;
  for (ssize_t lido; total < sizeof buf - 1 && (lido = ::read(fd, buf + total, sizeof buf - 1 - total)) > 0;)
    total += static_cast<size_t>(lido);
  ::close(fd);
  buf[total] = '\0';
  const char* p = std::strstr(buf, campo);
  return p != nullptr ? std::strtol(p + std::strlen(campo), nullptr, 10) : 0;
}

// From here on VmHWM is the peak of what follows.
void ZeraPico() {
  const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
  if (fd < 0) return;
  if (::write(fd, "5", 1) != 1) Falha("clear_refs");
  ::close(fd);
}

[[noreturn]] void Falha(const std::string& motivo) {
  std::fprintf(stderr, "FALHOU: %s\n", motivo.c_str());
  std::exit(1);
}

std::string Utf8(const char16_t* r) { return ToUtf8(std::u16string(r ? r : u"")); }

void Exige(const char16_t* resposta, std::u16string_view esperada, const char* onde) {
  if (resposta == nullptr || std::u16string_view(resposta) != esperada)
    Falha(std::string(onde) + ": " + Utf8(resposta));
}

// FNV-1a over everything the work produced.
struct Resumo {
  uint64_t h = 1469598103934665603ull;
  void Soma(const void* dados, size_t n) {
    const auto* p = static_cast<const unsigned char*>(dados);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  void Soma(std::u16string_view s) { Soma(s.data(), s.size() * sizeof(char16_t)); }
};

// The fields of an answer "OK|a|b|...".
std::vector<std::u16string_view> Campos(std::u16string_view resposta) {
  std::vector<std::u16string_view> campos;
  size_t inicio = 0;
  for (size_t i = 0; i <= resposta.size(); ++i)
    if (i == resposta.size() || resposta[i] == u'|') {
      campos.push_back(resposta.substr(inicio, i - inicio));
      inicio = i + 1;
    }
  return campos;
}

// An amount of an answer ("1234,5", "1234.5", "12") in cents.
int64_t Centavos(std::u16string_view texto) {
  int64_t inteiro = 0, decimais = 0;
  int casas = -1;
  for (char16_t c : texto) {
    if (c == u',' || c == u'.') {
      casas = 0;
    } else if (c >= u'0' && c <= u'9') {
      if (casas < 0) {
        inteiro = inteiro * 10 + (c - u'0');
      } else if (casas < 2) {
        decimais = decimais * 10 + (c - u'0');
        ++casas;
      }
    } else {
      Falha("valor ilegível: " + ToUtf8(std::u16string(texto)));
    }
  }
  if (casas == 1) decimais *= 10;
  return inteiro * 100 + decimais;
}

std::string LerArquivo(const std::string& nome) {
  std::ifstream in(nome, std::ios::binary);
  if (!in) Falha("arquivo ausente: " + nome);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// --- The host's side --------------------------------------------------------------------------

void Configura(const std::string& pasta, const char* layout) {
  Exige(api::BOL_Banco("cobBradesco", "", "", 0, 0, 0), u"OK", "BOL_Banco");
  Exige(api::BOL_Cedente("1234", "5", "Centro", "tcSimples", "01001000", "S\xE3o Paulo", "11222333000181", "7654321",
                         "", "", "12345", "6", "1234567", "Rua A", "", "Empresa Teste Ltda", "10", "tbCliEmite", "",
                         "tctSimples", "pJuridica", "SP"),
        u"OK", "BOL_Cedente");
  Exige(api::BOL_Boleto("", "", pasta.c_str(), pasta.c_str(), "True", layout, "False", "BENCH.REM", "", "", 1), u"OK",
        "BOL_Boleto");
}

// The texts that change from title to title, made before the work (a host has them ready too).
struct Argumentos {
  std::vector<std::string> documento, nossoNumero, vencimento;
  int64_t somaCentavos = 0;

  explicit Argumentos(int n) {
    char buf[32];
    for (int i = 0; i < n; ++i) {
      std::snprintf(buf, sizeof buf, "%d", 100000 + i);
      documento.emplace_back(buf);
      std::snprintf(buf, sizeof buf, "%d", i + 1);
      nossoNumero.emplace_back(buf);
      std::snprintf(buf, sizeof buf, "%02d/%02d/2025", 1 + i % 28, 3 + i % 9);
      vencimento.emplace_back(buf);
      somaCentavos += 1000 + i;
    }
  }
  int64_t Valor(int i) const { return (1000 + int64_t{i}) * 100; }  // four decimals
};

// The date a host sends for "no date" (day 0 of the calendar the exports use).
constexpr const char* kSemData = "30/12/1899";

void NovosTitulos(const Argumentos& a, int n, const char* ocorrencia = "") {
  for (int i = 0; i < n; ++i) {
    const char16_t* r = api::BOL_NovoTitulo(
        "01/02/2025", a.vencimento[i].c_str(), a.documento[i].c_str(), "DM", "atNao", "01/02/2025", "09",
        a.nossoNumero[i].c_str(), i % 2 ? "Jos\xE9 da Concei\xE7\xE3o" : "Maria Aparecida dos Santos", "52998224725",
        "Rua Ant\xF4nio Gon\xE7\x61lves Dias", "1234", "Centro", "S\xE3o Paulo", "SP", "01001000",
        "Pag\xE1vel em qualquer banco", kSemData, kSemData, kSemData, kSemData,
        i % 10 ? "N\xE3o receber ap\xF3s 30 dias" : "", ocorrencia, "", "", "pFisica", kSemData, a.Valor(i), 0, 0, 0, 0);
    if (r == nullptr || r[0] != u'O' || r[1] != u'K') Falha("BOL_NovoTitulo: " + Utf8(r));
  }
}

// BOL_DadosTitulo of every title: the digest of the answers and the sums of the document amounts
// and of the amounts received.
struct Dados {
  int64_t documento = 0, recebido = 0;
};

// What a host does with each answer in the timed part: it takes the text (its length stands for
// the copy); the answers are checked afterwards, outside the time.
size_t gTamanhos = 0;
void SoPedeDados(int n) {
  for (int i = 0; i < n; ++i) gTamanhos += std::char_traits<char16_t>::length(api::BOL_DadosTitulo(i));
}

Dados DadosDeTodos(int n, Resumo& resumo) {
  Dados d;
  for (int i = 0; i < n; ++i) {
    const char16_t* r = api::BOL_DadosTitulo(i);
    const std::u16string_view resposta(r);
    const auto campos = Campos(resposta);
    if (campos.size() != 18 || campos[0] != u"OK") Falha("BOL_DadosTitulo: " + Utf8(r));
    d.documento += Centavos(campos[3]);
    d.recebido += Centavos(campos[4]);
    resumo.Soma(resposta);
  }
  return d;
}

// --- The return file --------------------------------------------------------------------------

void Poe(std::string& linha, int ini, int fim, std::string_view texto, char preenche = ' ', bool direita = false) {
  const size_t tam = static_cast<size_t>(fim - ini + 1);
  std::string campo(tam, preenche);
  const size_t n = std::min(tam, texto.size());
  if (direita)
    campo.replace(tam - n, n, texto.substr(texto.size() - n));
  else
    campo.replace(0, n, texto.substr(0, n));
  linha.replace(static_cast<size_t>(ini - 1), tam, campo);
}

void PoeN(std::string& linha, int ini, int fim, int64_t valor) {
  Poe(linha, ini, fim, std::to_string(valor), '0', true);
}

std::string NomeRetorno(const std::string& pasta) { return pasta + "/RETORNO400.RET"; }

// A Bradesco CNAB 400 return of n details: payments (code 06) and, every seventh, a rejected entry
// (code 03) with reasons, so that the reasons' descriptions are looked up too.
void GravaRetorno(const std::string& pasta, int n) {
  std::string texto;
  texto.reserve(static_cast<size_t>(n + 2) * 402);
  std::string h(400, ' ');
  Poe(h, 1, 26, "02RETORNO01COBRANCA");
  Poe(h, 27, 46, "7654321", '0', true);
  Poe(h, 47, 76, "EMPRESA TESTE LTDA");
  Poe(h, 77, 94, "237BRADESCO");
  Poe(h, 95, 100, "130524");
  PoeN(h, 109, 113, 77);
  Poe(h, 380, 385, "140524");
  PoeN(h, 395, 400, 1);
  texto += h + "\r\n";
  for (int i = 0; i < n; ++i) {
    std::string d(400, ' ');
    const bool rejeitado = i % 7 == 0;
    Poe(d, 1, 17, "10211222333000181");
    Poe(d, 18, 25, "00000090");
    Poe(d, 26, 37, "123400123456");
    Poe(d, 38, 62, "SEU NUMERO " + std::to_string(i));
    Poe(d, 63, 70, "", '0');
    PoeN(d, 71, 81, i + 1);
    Poe(d, 82, 82, "P");
    Poe(d, 109, 116, rejeitado ? "03100524" : "06100524");
    Poe(d, 117, 126, "DOC" + std::to_string(i));
    Poe(d, 147, 152, "050524");
    PoeN(d, 153, 165, 1000 + i);
    Poe(d, 166, 172, "3410555");
    PoeN(d, 176, 188, 250);
    for (int ini = 189; ini < 254; ini += 13) PoeN(d, ini, ini + 12, 0);
    PoeN(d, 254, 266, rejeitado ? 0 : 1000 + i);
    PoeN(d, 267, 279, i % 100);
    PoeN(d, 280, 292, 0);
    Poe(d, 296, 301, "130524");
    Poe(d, 319, 328, rejeitado ? "0512630000" : "0000000000");
    PoeN(d, 395, 400, i + 2);
    texto += d + "\r\n";
  }
  std::string t(400, ' ');
  Poe(t, 1, 7, "9201237");
  PoeN(t, 395, 400, n + 2);
  texto += t + "\r\n";
  std::ofstream(NomeRetorno(pasta), std::ios::binary) << texto;
}

// Sums the retorno file promises: amounts of the documents and amounts received.
Dados EsperadoRetorno(int n) {
  Dados d;
  for (int i = 0; i < n; ++i) {
    d.documento += 1000 + i;
    if (i % 7 != 0) d.recebido += 1000 + i;
  }
  return d;
}

// --- The remittance file ----------------------------------------------------------------------

// Checks the file's records and sums the amounts of its details.
void ConfereRemessa(const std::string& bytes, bool c240, const Argumentos& a, int n, Resumo& resumo) {
  resumo.Soma(bytes.data(), bytes.size());
  const size_t largura = c240 ? 240 : 400;
  int64_t soma = 0;
  int detalhes = 0;
  size_t inicio = 0;
  while (inicio < bytes.size()) {
    const size_t fim = bytes.find("\r\n", inicio);
    if (fim == std::string::npos) Falha("remessa sem CR LF no fim");
    const std::string_view linha(bytes.data() + inicio, fim - inicio);
    if (linha.size() != largura) Falha("registro de " + std::to_string(linha.size()) + " posições");
    if (!c240 && linha[0] == '1') {
      soma += std::stoll(std::string(linha.substr(126, 13)));
      ++detalhes;
    } else if (c240 && linha[7] == '3' && linha[13] == 'P') {
      soma += std::stoll(std::string(linha.substr(85, 15)));
      ++detalhes;
    }
    inicio = fim + 2;
  }
  if (detalhes != n) Falha("remessa com " + std::to_string(detalhes) + " detalhes");
  if (soma != a.somaCentavos) Falha("soma dos valores da remessa: " + std::to_string(soma));
}

// --- The workloads ----------------------------------------------------------------------------

// A point inside a run where the memory is read too: the titles held once they are all created,
// before the remittance or the answers add their own.
long gMarcoKB = 0;
void Marco() {
  gMarcoKB = StatusKB("VmRSS:");
  ZeraPico();
}

struct Medida {
  double segundos = 0;
  long antesKB = 0, picoKB = 0, marcoKB = 0;
};

// glibc merges the small blocks a run freed (the titles of the previous run, emptied in `antes`)
// only at the next large request. Asked for here, that merge stays with the emptying that caused
// it, and each warm run times its own work.
void AssentaHeap() {
  void* volatile bloco = std::malloc(64 * 1024);
  std::free(bloco);
}

// One run of the work between `antes` (untimed: what the host does before) and the check.
Medida Mede(const std::function<void()>& trabalho) {
  AssentaHeap();
  Medida m;
  m.antesKB = StatusKB("VmRSS:");
  ZeraPico();
  const double t0 = Agora();
  gMarcoKB = 0;
  trabalho();
  m.segundos = Agora() - t0;
  m.picoKB = StatusKB("VmHWM:");
  if (gMarcoKB != 0) {
    // The peak was reset at the point: the run's peak is the later part's, never below the point.
    m.marcoKB = gMarcoKB;
  }
  return m;
}

struct Carga {
  std::function<void()> antes;    // untimed, before each run
  std::function<void()> trabalho;  // timed
  std::function<uint64_t()> confere;  // untimed, after the run: the digest, or Falha
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "uso: %s titulos|remessa400|remessa240|instrucoes400|retorno400|retorno400dados|pdf|carne|html "
                 "quente|frio|preparar "
                 "PASTA [N]\n",
                 argv[0]);
    return 2;
  }
  const std::string carga = argv[1], modo = argv[2], pasta = argv[3];
  // A CNAB 240 batch counts its records in five digits: 30,000 titles of three segments fill most
  // of one batch.
  const bool impressao = carga == "pdf" || carga == "carne" || carga == "html";
  const int n = argc > 4 ? std::atoi(argv[4]) : impressao ? 200 : carga == "remessa240" ? 30000 : 100000;
  if (n <= 0) return 2;

  if (modo == "preparar") {
    GravaRetorno(pasta, n);
    return 0;
  }
  if (modo != "quente" && modo != "frio") return 2;

  const ScopedClock relogio(EncodeDateTime(2025, 2, 1, 10, 0, 0, 0));
  const bool c240 = carga == "remessa240";
  Configura(pasta, c240 ? "CNAB240" : "CNAB400");

  Carga c;
  std::string retorno;
  size_t bytesPdf = 0;
  const bool ehRetorno = carga == "retorno400" || carga == "retorno400dados";
  // Built before the work: the host has its data at hand.
  const Argumentos args(ehRetorno ? 0 : n);
  const std::string nome = NomeRetorno(pasta);
  if (carga == "titulos") {
    c.antes = [] { api::BOL_LimparBoletos(); };
    c.trabalho = [&] {
      NovosTitulos(args, n);
      Marco();
      SoPedeDados(n);
    };
    c.confere = [&] {
      Resumo r;
      const Dados d = DadosDeTodos(n, r);
      if (d.documento != args.somaCentavos) Falha("soma dos valores lidos: " + std::to_string(d.documento));
      for (int i = 0; i < n; i += 997) {
        const auto campos = Campos(api::BOL_DadosTitulo(i));
        if (campos[5].size() != 44 || campos[6].size() != 54) Falha("código de barras ou linha digitável");
      }
      return r.h;
    };
  } else if (carga == "remessa400" || c240 || carga == "instrucoes400") {
    const char* ocorrencia = carga == "instrucoes400" ? "toRemessaAlterarVencimento" : "";
    c.antes = [] { api::BOL_LimparBoletos(); };
    c.trabalho = [&, ocorrencia] {
      NovosTitulos(args, n, ocorrencia);
      Marco();
      Exige(api::BOL_GerarRemessa(1), u"OK", "BOL_GerarRemessa");
    };
    c.confere = [&] {
      Resumo r;
      ConfereRemessa(LerArquivo(pasta + "/BENCH.REM"), c240, args, n, r);
      return r.h;
    };
  } else if (ehRetorno) {
    const bool dados = carga == "retorno400dados";
    c.antes = [] { api::BOL_LimparBoletos(); };
    c.trabalho = [&, dados] {
      Exige(api::BOL_LerRetorno(nome.c_str()), u"OK|" + IntToStr(n), "BOL_LerRetorno");
      if (dados) SoPedeDados(n);
    };
    c.confere = [&] {
      Resumo r;
      const Dados d = DadosDeTodos(n, r), e = EsperadoRetorno(n);
      if (d.documento != e.documento || d.recebido != e.recebido)
        Falha("somas lidas do retorno: " + std::to_string(d.documento) + " " + std::to_string(d.recebido));
      return r.h;
    };
  } else if (impressao) {
    TZuvoBoletoFCClass* driver = Initialize().BoletoFC;
    if (driver == nullptr) Falha("sem driver de impressão");
    const bool html = carga == "html";
    driver->SetFiltro(html ? TZuvoBoletoFCFiltro::fiHTML : TZuvoBoletoFCFiltro::fiPDF);
    driver->SetLayOut(carga == "carne" ? TZuvoBolLayOut::lCarne : TZuvoBolLayOut::lPadrao);
    driver->SetMostrarPreview(false);
    driver->SetNomeArquivo(FromUtf8(pasta + (html ? "/bench.html" : "/bench.pdf")));
    api::BOL_LimparBoletos();
    NovosTitulos(args, n);
    c.antes = [] {};
    c.trabalho = [] { Exige(api::BOL_Imprimir(0), u"OK", "BOL_Imprimir"); };
    c.confere = [&, html] {
      const std::string arquivo = LerArquivo(pasta + (html ? "/bench.html" : "/bench.pdf"));
      if (html ? arquivo.find("</html>") == std::string::npos
               : !arquivo.starts_with("%PDF-") || arquivo.find("%%EOF") == std::string::npos)
        Falha("arquivo incompleto");
      // One page per standard boleto, one per two of the carnê.
      const std::string pagina = html ? "<div class=\"p\"" : "/Type /Page ";
      size_t paginas = 0;
      for (size_t p = arquivo.find(pagina); p != std::string::npos; p = arquivo.find(pagina, p + 1)) ++paginas;
      const size_t esperadas = carga == "carne" ? (static_cast<size_t>(n) + 1) / 2 : static_cast<size_t>(n);
      Resumo r;
      r.Soma(arquivo.data(), arquivo.size());
      if (paginas != esperadas) Falha("arquivo de " + std::to_string(paginas) + " páginas");
      bytesPdf = arquivo.size();
      std::printf("%s: %zu bytes, %.2f KB por boleto\n", carga.c_str(), arquivo.size(), arquivo.size() / 1024.0 / n);
      return r.h;
    };
  } else {
    return 2;
  }

  std::vector<double> tempos;
  Medida primeira;
  uint64_t resumo = 0;
  const int execucoes = modo == "frio" ? 1 : 6;
  for (int i = 0; i < execucoes; ++i) {
    c.antes();
    const Medida m = Mede(c.trabalho);
    if (i == 0) primeira = m;
    const uint64_t h = c.confere();
    if (i > 0 && h != resumo) Falha("saída diferente entre execuções");
    resumo = h;
    if (modo == "frio" || i > 0) tempos.push_back(m.segundos);
  }
  std::sort(tempos.begin(), tempos.end());
  const double mediana = tempos[tempos.size() / 2];
  const double kbPorItem = static_cast<double>(primeira.picoKB - primeira.antesKB) / n;
  std::string marco;
  if (primeira.marcoKB != 0) {
    // The titles held after BOL_NovoTitulo, and what the step after them added at its peak.
    char buf[160];
    std::snprintf(buf, sizeof buf, " KB/titulo_na_lista=%.3f depois_pico_extra=%ldKB",
                  static_cast<double>(primeira.marcoKB - primeira.antesKB) / n, primeira.picoKB - primeira.marcoKB);
    marco = buf;
  }
  if (impressao) {
    // The part of the file a further boleto adds: a document of one boleto holds the fixed part.
    TZuvoBoletoFCClass* driver = Initialize().BoletoFC;
    const std::string extensao = carga == "html" ? ".html" : ".pdf";
    driver->SetIndiceImprimirIndividual(0);
    driver->SetNomeArquivo(FromUtf8(pasta + "/bench-um" + extensao));
    Exige(api::BOL_Imprimir(0), u"OK", "BOL_Imprimir de um boleto");
    driver->SetIndiceImprimirIndividual(-1);
    driver->SetNomeArquivo(FromUtf8(pasta + "/bench" + extensao));
    const size_t um = LerArquivo(pasta + "/bench-um" + extensao).size();
    std::printf("%s: um boleto %zu bytes; cada boleto a mais %.2f KB\n", carga.c_str(), um, (static_cast<double>(bytesPdf) - static_cast<double>(um)) / (n > 1 ? n - 1 : 1) / 1024.0);
  }
  std::printf("%s %s n=%d tempo=%.4fs itens/s=%.0f rss_antes=%ldKB pico=%ldKB KB/item=%.3f%s resumo=%016llx ok\n",
              carga.c_str(), modo.c_str(), n, mediana, n / mediana, primeira.antesKB, primeira.picoKB, kbPorItem,
              marco.c_str(), static_cast<unsigned long long>(resumo));
  return 0;
}
