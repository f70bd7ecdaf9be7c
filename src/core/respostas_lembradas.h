#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tavro {

// What a layout's tables answer for a key (an occurrence kind, a reason's code) is the same while
// the layout, its settings, the family and the beneficiary are, and a return file asks it for
// every title it reads and every title's data. The last answers are kept under the component's
// configuration serial, which is never handed out twice, a few keys at a time: a key takes the
// slot its index names. A question that throws keeps nothing. One per thread.
template <class Chave, size_t N>
class RespostasLembradas {
 public:
  // The answer, valid until the next question to this object.
  template <class Pergunta>
  const std::u16string& Resposta(uint64_t serial, const Chave& chave, size_t indice, Pergunta pergunta) {
    Lembrada& r = fLembradas[indice % N];
    if (r.serial != serial || !(r.chave == chave)) {
      r.texto = pergunta();
      r.serial = serial;
      r.chave = chave;
    }
    return r.texto;
  }

 private:
  struct Lembrada {
    // 0 is no serial: an empty slot matches no question.
    uint64_t serial = 0;
    Chave chave{};
    std::u16string texto;
  };
  std::array<Lembrada, N> fLembradas;
};

}  // namespace tavro
