#include "core/armazem_titulos.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/titulo.h"
#include "util/blocos.h"

namespace tavro {

namespace {

// A text block of this size or more gets a block of its own, so that an odd long text never
// leaves most of a shared block unused.
constexpr size_t kTextoProprio = 1 << 14;

// Texts are moved into fresh blocks once the bytes no title uses pass both this and the bytes
// in use: the move is paid for by as many bytes written as it copies.
constexpr size_t kDescarteMinimo = 1 << 20;

size_t Arredonda(size_t n, size_t a) { return (n + a - 1) / a * a; }

}  // namespace

// Every byte of a block is written before it is read.
void* TArmazemTitulos::NovoBloco() {
  static_assert(kBlocoDoSistema == kBloco);
  return TomaBlocoDoSistema();
}

void TArmazemTitulos::DevolveBloco(void* bloco) { DevolveBlocoDoSistema(bloco); }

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
  RegistraRaiz(bloco, kBloco);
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
  auto* p = static_cast<unsigned char*>(n == kBloco ? NovoBloco() : MapeiaPaginas(n));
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
