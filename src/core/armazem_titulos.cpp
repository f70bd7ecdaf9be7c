#include "core/armazem_titulos.h"

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/titulo.h"

namespace tavro {

namespace {

// A text block of this size or more gets a block of its own, so that an odd long text never
// leaves most of a shared block unused.
constexpr size_t kTextoProprio = 1 << 14;

// Texts are moved into fresh blocks once the bytes no title uses pass both this and the bytes
// in use: the move is paid for by as many bytes written as it copies.
constexpr size_t kDescarteMinimo = 1 << 20;

size_t Arredonda(size_t n, size_t a) { return (n + a - 1) / a * a; }

// The leak checker looks for pointers in the heap, not in memory mapped apart: what a title
// holds apart from itself is reachable through its block, and must be found there.
void Raiz(void* p, size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_register_root_region(p, n);
#else
  (void)p, (void)n;
#endif
}

void SoltaRaiz(void* p, size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  __lsan_unregister_root_region(p, n);
#else
  (void)p, (void)n;
#endif
}

// Blocks come straight from the system, so that a list emptied gives its memory back (past the few
// kept for the next list, below) and a large one costs its pages and nothing besides: no heap
// padding for the alignment, no heap left in pieces between one list and the next.
void* MapeiaAlinhado(size_t tamanho) {
  const size_t pedido = 2 * tamanho;
  void* p = ::mmap(nullptr, pedido, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto inicio = reinterpret_cast<uintptr_t>(p);
  const uintptr_t alinhado = (inicio + tamanho - 1) & ~(uintptr_t{tamanho} - 1);
  if (alinhado > inicio) ::munmap(p, alinhado - inicio);
  const uintptr_t fim = inicio + pedido, fimAlinhado = alinhado + tamanho;
  if (fim > fimAlinhado) ::munmap(reinterpret_cast<void*>(fimAlinhado), fim - fimAlinhado);
  return reinterpret_cast<void*>(alinhado);
}

void* Mapeia(size_t tamanho) {
  void* p = ::mmap(nullptr, tamanho, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

// Blocks an emptied list gave back, kept for the process's next list up to a bound: a host issues
// batch after batch, or reads the month's file again, and the system's first touch of each page
// of a fresh block costs more than filling it. Past the bound a block goes back to the system, so
// that emptying a large list still gives back nearly all it held; the bound is the C allocator's
// largest threshold for mapping a block apart, a size it also keeps from one use to the next.
//
// A block that is not kept comes from a stretch of 2 MB the system is asked to back with one large
// page: its first touch then costs one fault for eight blocks instead of one for every 4 KB, and a
// fresh page costs about 10 us on a virtual machine (a fresh process's list of 100,000 titles took
// some 4,000 of them). The stretch's blocks are handed out in turn; each is given back alone.
class BlocosGuardados {
 public:
  static constexpr size_t kBloco = size_t{1} << 18;
  static constexpr size_t kMaximo = (size_t{32} << 20) / kBloco;
  static constexpr size_t kTrecho = size_t{2} << 20;

  void* Toma() {
    std::lock_guard<std::mutex> trava(fTrava);
    if (fQuantos > 0) return fBlocos[--fQuantos];
    if (fTrecho == fFimTrecho) {
      fTrecho = static_cast<unsigned char*>(MapeiaAlinhado(kTrecho));
      fFimTrecho = fTrecho + kTrecho;
      // Only a hint: without large pages the stretch is the eight blocks it would have been.
      (void)::madvise(fTrecho, kTrecho, MADV_HUGEPAGE);
    }
    void* bloco = fTrecho;
    fTrecho += kBloco;
    return bloco;
  }
  bool Guarda(void* bloco) {
    std::lock_guard<std::mutex> trava(fTrava);
    if (fQuantos == kMaximo) return false;
    fBlocos[fQuantos++] = bloco;
    return true;
  }

 private:
  std::mutex fTrava;
  void* fBlocos[kMaximo] = {};
  size_t fQuantos = 0;
  // What is left of the last stretch.
  unsigned char* fTrecho = nullptr;
  unsigned char* fFimTrecho = nullptr;
};

constinit BlocosGuardados gGuardados;

}  // namespace

// A block of kBloco bytes aligned to its size, a kept one first. What it held before is not
// cleared: every byte of a block is written before it is read.
void* TArmazemTitulos::NovoBloco() {
  static_assert(BlocosGuardados::kBloco == kBloco);
  return gGuardados.Toma();
}

void TArmazemTitulos::DevolveBloco(void* bloco) {
  if (!gGuardados.Guarda(bloco)) ::munmap(bloco, kBloco);
}

TArmazemTitulos::TArmazemTitulos(TZuvoBoleto* boleto) : fBoleto(boleto) {}

TArmazemTitulos::~TArmazemTitulos() {
  RemoverTodos();
}

TArmazemTitulos& TArmazemTitulos::De(const void* titulo) {
  const auto endereco = reinterpret_cast<uintptr_t>(titulo) & ~(uintptr_t{kBloco} - 1);
  return *reinterpret_cast<const Cabecalho*>(endereco)->dono;
}

void TArmazemTitulos::NovoBlocoDeTitulos() {
  fBlocosTitulos.reserve(fBlocosTitulos.size() + 1);
  void* bloco = NovoBloco();
  Raiz(bloco, kBloco);
  fBlocosTitulos.push_back(bloco);
  new (bloco) Cabecalho{this};
  fProximoTitulo = static_cast<unsigned char*>(bloco) + Arredonda(sizeof(Cabecalho), alignof(std::max_align_t));
  fFimTitulos = static_cast<unsigned char*>(bloco) + kBloco;
}

// Titles and their parts lie side by side in the title blocks, each at a multiple of the largest
// alignment.
void* TArmazemTitulos::LugarNosBlocosDeTitulos(size_t n) {
  n = Arredonda(n, alignof(std::max_align_t));
  if (fProximoTitulo == nullptr || static_cast<size_t>(fFimTitulos - fProximoTitulo) < n) NovoBlocoDeTitulos();
  void* lugar = fProximoTitulo;
  fProximoTitulo += n;
  return lugar;
}

void*& TArmazemTitulos::PartesLivres(size_t n) {
  for (PartesDeUmTamanho& p : fPartes) {
    if (p.tamanho == 0) p.tamanho = n;
    if (p.tamanho == n) return p.livre;
  }
  throw std::logic_error("TArmazemTitulos: parts of more sizes than kTamanhosDeParte");
}

void* TArmazemTitulos::NovaParte(size_t n) {
  void*& livre = PartesLivres(n);
  if (livre != nullptr) {
    void* parte = livre;
    livre = *static_cast<void**>(parte);
    return parte;
  }
  return LugarNosBlocosDeTitulos(n);
}

TZuvoTitulo& TArmazemTitulos::Criar() {
  if (fQuantos % kPorPagina == 0 && fQuantos / kPorPagina == fIndice.size())
    fIndice.push_back(std::make_unique<TZuvoTitulo*[]>(kPorPagina));
  void* lugar;
  if (!fLivres.empty()) {
    lugar = fLivres.back();
    fLivres.pop_back();
  } else {
    lugar = LugarNosBlocosDeTitulos(sizeof(TZuvoTitulo));
  }
  TZuvoTitulo* titulo;
  try {
    titulo = new (lugar) TZuvoTitulo(fBoleto);
  } catch (...) {
    fLivres.push_back(lugar);
    throw;
  }
  fIndice[fQuantos / kPorPagina][fQuantos % kPorPagina] = titulo;
  ++fQuantos;
  return *titulo;
}

void TArmazemTitulos::Remover(size_t i) {
  TZuvoTitulo* titulo = Titulo(i);
  for (size_t j = i; j + 1 < fQuantos; ++j) fIndice[j / kPorPagina][j % kPorPagina] = Titulo(j + 1);
  --fQuantos;
  Descarta(titulo->TamanhoTextos());
  titulo->~TZuvoTitulo();
  fLivres.push_back(titulo);
}

void TArmazemTitulos::RemoverTodos() {
  for (size_t i = 0; i < fQuantos; ++i) Titulo(i)->~TZuvoTitulo();
  fQuantos = 0;
  fIndice.clear();
  fLivres.clear();
  for (PartesDeUmTamanho& p : fPartes) p.livre = nullptr;
  for (void* b : fBlocosTitulos) {
    SoltaRaiz(b, kBloco);
    DevolveBloco(b);
  }
  fBlocosTitulos.clear();
  for (const BlocoDeTextos& b : fBlocosTextos) LiberaTextos(b);
  fProximoTitulo = fFimTitulos = nullptr;
  fBlocosTextos.clear();
  fTexto = fFimTexto = nullptr;
  fEmUso = fDescartados = 0;
}

// A text block of the title blocks' size is one of them (and may be kept for the next list);
// any other size is mapped for itself.
unsigned char* TArmazemTitulos::NovoBlocoDeTextos(size_t n) {
  fBlocosTextos.reserve(fBlocosTextos.size() + 1);
  auto* p = static_cast<unsigned char*>(n == kBloco ? NovoBloco() : Mapeia(n));
  fBlocosTextos.push_back({p, n});
  return p;
}

void TArmazemTitulos::LiberaTextos(const BlocoDeTextos& b) {
  if (b.tamanho == kBloco)
    DevolveBloco(b.inicio);
  else
    ::munmap(b.inicio, b.tamanho);
}

unsigned char* TArmazemTitulos::Reserva(size_t n) {
  if (fDescartados > kDescarteMinimo && fDescartados > fEmUso) Compacta();
  fEmUso += n;
  if (n >= kTextoProprio) {
    return NovoBlocoDeTextos(Arredonda(n, 4096));
  }
  if (fTexto == nullptr || static_cast<size_t>(fFimTexto - fTexto) < n) {
    // What is left of the block being filled is lost to it.
    if (fTexto != nullptr) fDescartados += static_cast<size_t>(fFimTexto - fTexto);
    fTexto = NovoBlocoDeTextos(kBloco);
    fFimTexto = fTexto + kBloco;
  }
  unsigned char* p = fTexto;
  fTexto += n;
  return p;
}

bool TArmazemTitulos::Redimensiona(unsigned char* bloco, size_t atual, size_t novo) {
  if (bloco + atual == fTexto && bloco + novo <= fFimTexto) {
    fTexto = bloco + novo;
    fEmUso = fEmUso + novo - atual;
    return true;
  }
  if (novo <= atual) {
    fEmUso -= atual - novo;
    fDescartados += atual - novo;
    return true;
  }
  return false;
}

void TArmazemTitulos::Compacta() {
  std::vector<BlocoDeTextos> antigos;
  antigos.swap(fBlocosTextos);
  fTexto = fFimTexto = nullptr;
  fEmUso = fDescartados = 0;
  for (size_t i = 0; i < fQuantos; ++i) {
    TZuvoTitulo* t = Titulo(i);
    if (t->fTextos == nullptr) continue;
    const size_t n = t->TamanhoTextos();
    unsigned char* novo = Reserva(n);
    std::memcpy(novo, t->fTextos, n);
    t->SetTextos(novo, n);
  }
  for (const BlocoDeTextos& b : antigos) LiberaTextos(b);
}

// --- The list ------------------------------------------------------------------------------

TListadeBoletos::~TListadeBoletos() = default;

TListadeBoletos::TListadeBoletos(TListadeBoletos&& outra) noexcept
    : fBoleto(outra.fBoleto), fArmazem(std::move(outra.fArmazem)) {}

TListadeBoletos& TListadeBoletos::operator=(TListadeBoletos&& outra) noexcept {
  fArmazem = std::move(outra.fArmazem);
  if (outra.fBoleto != nullptr) fBoleto = outra.fBoleto;
  return *this;
}

TZuvoTitulo& TListadeBoletos::GetObject(int index) const {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  return *fArmazem->Titulo(static_cast<size_t>(index));
}

int TListadeBoletos::IndexOf(const TZuvoTitulo* item) const {
  // The last title first: it is the one a failed addition takes back out.
  for (int i = Count() - 1; i >= 0; --i)
    if (fArmazem->Titulo(static_cast<size_t>(i)) == item) return i;
  return -1;
}

void TListadeBoletos::Delete(int index) {
  if (index < 0 || index >= Count()) RaiseListIndexError(index);
  fArmazem->Remover(static_cast<size_t>(index));
}

void TListadeBoletos::Clear() {
  // The blocks go with the titles: an emptied list holds none of them.
  fArmazem.reset();
}

TZuvoTitulo& TListadeBoletos::Criar() {
  if (!fArmazem) fArmazem = std::make_unique<TArmazemTitulos>(fBoleto);
  return fArmazem->Criar();
}

}  // namespace tavro
