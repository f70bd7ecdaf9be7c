#include "util/blocos.h"

#include <sys/mman.h>

// gcc says an AddressSanitizer build by __SANITIZE_ADDRESS__, clang only through __has_feature: a
// clang build (the fuzzer's) that missed it would report every title still in the list at exit as
// leaked, and a real leak would go unseen among them.
#if defined(__SANITIZE_ADDRESS__)
#define TAVRO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRO_ASAN 1
#endif
#endif

#if defined(TAVRO_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <mutex>
#include <new>

namespace tavro {

namespace {

// Blocks come straight from the system, so that a store emptied gives its memory back (past the
// few kept for the next store, below) and a large one costs its pages and nothing besides: no heap
// padding for the alignment, no heap left in pieces between one store and the next.
void* MapeiaAlinhado(size_t tamanho) {
  const size_t pedido = 2 * tamanho;
  void* p = MapeiaPaginas(pedido);
  const auto inicio = reinterpret_cast<uintptr_t>(p);
  const uintptr_t alinhado = (inicio + tamanho - 1) & ~(uintptr_t{tamanho} - 1);
  if (alinhado > inicio) ::munmap(p, alinhado - inicio);
  const uintptr_t fim = inicio + pedido, fimAlinhado = alinhado + tamanho;
  if (fim > fimAlinhado) ::munmap(reinterpret_cast<void*>(fimAlinhado), fim - fimAlinhado);
  return reinterpret_cast<void*>(alinhado);
}

// Blocks a store gave back, kept for the process's next store up to a bound: a host issues batch
// after batch, reads the month's file again or prints again, and the system's first touch of each
// page of a fresh block costs more than filling it. Past the bound a block goes back to the
// system, so that emptying a large list still gives back nearly all it held; the bound is the C
// allocator's largest threshold for mapping a block apart, a size it also keeps from one use to
// the next.
//
// A block that is not kept comes from a stretch of 2 MB the system is asked to back with one large
// page: its first touch then costs one fault for eight blocks instead of one for every 4 KB, and a
// fresh page costs about 10 us on a virtual machine (a fresh process's list of 100,000 titles took
// some 4,000 of them). The stretch's blocks are handed out in turn; each is given back alone.
class BlocosGuardados {
 public:
  static constexpr size_t kMaximo = (size_t{32} << 20) / kBlocoDoSistema;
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
    fTrecho += kBlocoDoSistema;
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

void* TomaBlocoDoSistema() { return gGuardados.Toma(); }

void DevolveBlocoDoSistema(void* bloco) {
  if (!gGuardados.Guarda(bloco)) ::munmap(bloco, kBlocoDoSistema);
}

void* MapeiaPaginas(size_t tamanho) {
  void* p = ::mmap(nullptr, tamanho, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  return p;
}

#if defined(TAVRO_ASAN)
void RegistraRaiz(void* p, size_t n) { __lsan_register_root_region(p, n); }
void SoltaRaiz(void* p, size_t n) { __lsan_unregister_root_region(p, n); }
#else
void RegistraRaiz(void*, size_t) {}
void SoltaRaiz(void*, size_t) {}
#endif

}  // namespace tavro
