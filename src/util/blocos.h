#pragma once
// Memory straight from the system, for the stores that hold many small things as long as their
// owner does (a list's titles, a prepared document's pages): blocks aligned to their size, the
// ones given back kept for the process's next store up to a bound.

#include <cstddef>

namespace tavro {

inline constexpr size_t kBlocoDoSistema = size_t{1} << 18;

// A block of kBlocoDoSistema bytes aligned to its size, a kept one first. What it held before is
// not cleared.
void* TomaBlocoDoSistema();
void DevolveBlocoDoSistema(void* bloco);

// Pages of their own for `tamanho` bytes (a multiple of the page size), given back with munmap.
void* MapeiaPaginas(size_t tamanho);

// The leak checker looks for pointers in the heap, not in memory mapped apart: a store whose
// blocks hold pointers to the heap shows them to it while they do.
void RegistraRaiz(void* p, size_t n);
void SoltaRaiz(void* p, size_t n);

}  // namespace tavro
