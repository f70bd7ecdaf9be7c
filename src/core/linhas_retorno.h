#pragma once
// The lines of a return file as the readers see them. The file's bytes stay as they came (a file
// is read where it lies, a stretch at a time, into room kept for the next stretch), and a line
// becomes text only when a reader asks for it: a file of a hundred thousand payments is never held
// twice, or whole, in memory.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/files.h"
#include "util/stringlist.h"

namespace tavro {

class TLinhasRetorno {
 public:
  TLinhasRetorno() = default;
  // The lines of a list, where they are: the list must outlive this (a test's lines, handed to a
  // reader for the length of the call).
  TLinhasRetorno(const TStringList& linhas);  // NOLINT: a reader takes either
  // Lines already made (a file with a byte-order mark, decoded whole).
  explicit TLinhasRetorno(std::vector<std::u16string> linhas);
  // The bytes of a file (a stream's), or a file read where it lies: decoded by their byte-order
  // mark (ANSI without one) and split at CR LF, a lone CR or a lone LF; a final break opens no
  // further line.
  static TLinhasRetorno DosBytes(std::string bytes);
  static TLinhasRetorno DoArquivo(std::u16string_view nome);
  // The stretch of a file read at a time, and the room kept for it.
  static constexpr size_t kTrecho = size_t{1} << 18;

  TLinhasRetorno(TLinhasRetorno&&) noexcept;
  TLinhasRetorno& operator=(TLinhasRetorno&&) noexcept;
  ~TLinhasRetorno();

  int Count() const { return fLista != nullptr ? fLista->Count() : static_cast<int>(fQuantas); }
  // Line `i` as text; an index outside the file raises "List index out of bounds (i)".
  std::u16string operator[](int i) const;
  std::u16string Strings(int i) const { return (*this)[i]; }
  // Line `i` into `destino`, as operator[] hands it out: a reader going through the file line by
  // line keeps one text for all of them.
  void Linha(int i, std::u16string& destino) const;

  // Without making the line's text: its length in characters, and whether it holds anything but
  // blanks and control characters (a record).
  size_t Tamanho(int i) const;
  bool TemRegistro(int i) const;
  // Whether line `i` is `texto`.
  bool Igual(int i, std::u16string_view texto) const;
  // The line whose text, as handed out last (among the few last handed out), the address `p`
  // points into: -1 when none.
  int IndiceDoEndereco(const char16_t* p) const;
  // How many texts were handed out: while it stays, IndiceDoEndereco answers an address as it did.
  size_t Entregues() const { return fProxima; }

 private:
  struct Origem;
  // The lines of `total` bytes, handed a stretch of up to `passo` at a time by `trecho(base, n)`.
  template <class Trecho>
  void Divide(uint64_t total, uint64_t passo, Trecho&& trecho);
  // The lines of `n` bytes found from `base` on, as one text would split: `inicio` is where the
  // open line starts, and `crNoFim` a CR the bytes before ended with (an LF opening these is its
  // pair).
  void DivideTrecho(const char* bytes, size_t n, uint64_t base, uint64_t& inicio, bool& crNoFim);
  void Acrescenta(uint64_t inicio, uint64_t fim);
  std::string_view Bytes(size_t i) const;
  size_t Checa(int i) const;

  std::unique_ptr<Origem> fOrigem;
  // Lines of bytes: where each starts and how long it is.
  std::vector<uint64_t> fInicio;
  std::vector<uint32_t> fTamanho;
  // Or lines already decoded, here or in a list.
  std::vector<std::u16string> fProntas;
  const TStringList* fLista = nullptr;
  size_t fQuantas = 0;

  // The texts handed out last, to tell the line a reader reads a field from.
  struct Entregue {
    const char16_t* dados = nullptr;
    size_t tamanho = 0;
    int indice = -1;
  };
  mutable std::array<Entregue, 16> fEntregues{};
  mutable size_t fProxima = 0;
};

}  // namespace tavro
