#pragma once
// Where a list's titles live: the title objects side by side in large blocks, and their texts in
// blocks of bytes beside them, so that a title costs what it holds and not a heap block per text.
// A million titles of a month's bills are a few hundred bytes each.
//
// A title finds its store through the block it lives in (blocks are aligned to their size, and
// begin with a pointer to their store): it carries no pointer of its own to its component, and a
// list handed from one owner to another (a return read swaps lists) takes its titles with it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tavro {

class TZuvoBoleto;
class TZuvoTitulo;

class TArmazemTitulos {
 public:
  explicit TArmazemTitulos(TZuvoBoleto* boleto);
  ~TArmazemTitulos();
  TArmazemTitulos(const TArmazemTitulos&) = delete;
  TArmazemTitulos& operator=(const TArmazemTitulos&) = delete;

  // The store of a title (or of anything placed in one of its title blocks).
  static TArmazemTitulos& De(const void* titulo);
  TZuvoBoleto* Boleto() const { return fBoleto; }

  // --- The titles, in list order ----------------------------------------------------------
  int Count() const { return static_cast<int>(fQuantos); }
  TZuvoTitulo* Titulo(size_t i) const { return fIndice[i / kPorPagina][i % kPorPagina]; }
  // A new title at the end of the list.
  TZuvoTitulo& Criar();
  // Destroys the title at `i`; the ones after it move up.
  void Remover(size_t i);
  void RemoverTodos();

  // --- A title's parts apart ----------------------------------------------------------------
  // Room for a part a title holds apart (`n` bytes, aligned as any object), beside the titles;
  // given back, with its size, when the part goes. Parts come in kTamanhosDeParte sizes at most,
  // each with the room given back kept for the next part of its size.
  void* NovaParte(size_t n);
  void DevolveParte(void* parte, size_t n) {
    void*& livre = PartesLivres(n);
    *static_cast<void**>(parte) = livre;
    livre = parte;
  }

  // --- Texts ---------------------------------------------------------------------------------
  // Room for a text block of `n` bytes. May move the other titles' blocks (each title's pointer
  // follows): a caller re-reads its own block's address afterwards.
  unsigned char* Reserva(size_t n);
  // Whether the block `bloco` of `atual` bytes can become `novo` bytes where it is: it is the
  // last one made and the room after it is free, or it shrinks. On true it has that size.
  bool Redimensiona(unsigned char* bloco, size_t atual, size_t novo);
  // A block that is no longer any title's.
  void Descarta(size_t n) { fDescartados += n; }

 private:
  static constexpr size_t kBloco = size_t{1} << 18;
  static constexpr size_t kPorPagina = 4096;
  struct Cabecalho {
    TArmazemTitulos* dono;
  };

  struct BlocoDeTextos {
    unsigned char* inicio;
    size_t tamanho;
  };

  static void* NovoBloco();
  static void DevolveBloco(void* bloco);
  void NovoBlocoDeTitulos();
  void* LugarNosBlocosDeTitulos(size_t n);
  unsigned char* NovoBlocoDeTextos(size_t n);
  static void LiberaTextos(const BlocoDeTextos& b);
  void Compacta();

  TZuvoBoleto* fBoleto;
  // The title blocks, and the slots freed in them for the next titles.
  std::vector<void*> fBlocosTitulos;
  std::vector<void*> fLivres;
  // The parts given back, by size, each holding the next one's address.
  static constexpr size_t kTamanhosDeParte = 2;
  struct PartesDeUmTamanho {
    size_t tamanho = 0;
    void* livre = nullptr;
  };
  PartesDeUmTamanho fPartes[kTamanhosDeParte];
  void*& PartesLivres(size_t n);
  unsigned char* fProximoTitulo = nullptr;
  unsigned char* fFimTitulos = nullptr;
  // The list: pages of pointers, so that growing it never copies it.
  std::vector<std::unique_ptr<TZuvoTitulo*[]>> fIndice;
  size_t fQuantos = 0;
  // Text blocks: the one being filled, and every other.
  std::vector<BlocoDeTextos> fBlocosTextos;
  unsigned char* fTexto = nullptr;
  unsigned char* fFimTexto = nullptr;
  size_t fEmUso = 0;
  size_t fDescartados = 0;
};

// The owning list of a component's titles, with the checked indexed access of the system's object
// lists. Iterating it gives each title's address.
class TListadeBoletos {
 public:
  TListadeBoletos() = default;
  explicit TListadeBoletos(TZuvoBoleto* boleto) : fBoleto(boleto) {}
  ~TListadeBoletos();
  TListadeBoletos(TListadeBoletos&& outra) noexcept;
  TListadeBoletos& operator=(TListadeBoletos&& outra) noexcept;

  int Count() const { return fArmazem ? fArmazem->Count() : 0; }
  TZuvoTitulo& GetObject(int index) const;
  TZuvoTitulo& operator[](int index) const { return GetObject(index); }
  int IndexOf(const TZuvoTitulo* item) const;
  void Delete(int index);
  void Clear();

  class const_iterator {
   public:
    const_iterator(const TArmazemTitulos* a, size_t i) : fArmazem(a), fI(i) {}
    TZuvoTitulo* operator*() const { return fArmazem->Titulo(fI); }
    const_iterator& operator++() {
      ++fI;
      return *this;
    }
    bool operator!=(const const_iterator& o) const { return fI != o.fI; }
    bool operator==(const const_iterator& o) const { return fI == o.fI; }

   private:
    const TArmazemTitulos* fArmazem;
    size_t fI;
  };
  const_iterator begin() const { return {fArmazem.get(), 0}; }
  const_iterator end() const { return {fArmazem.get(), static_cast<size_t>(Count())}; }

  // A new title at the end of the list, of the component the list was made for.
  TZuvoTitulo& Criar();

 private:
  TZuvoBoleto* fBoleto = nullptr;
  std::unique_ptr<TArmazemTitulos> fArmazem;
};

}  // namespace tavro
