#pragma once
// Objects a thread keeps for itself from one call to the next.

namespace tavro {

// The calling thread's `T`, reached through a pointer that the thread's storage holds with nothing
// to set up: an object with a destructor there is looked up again for its guard at every use. Made
// at the thread's first use and freed when the thread ends; the pointer itself is trivially
// destroyed, so a use while the thread ends (from a destructor run at its exit) still finds one, a
// new one. `Marca` sets apart two uses of the same type.
template <class T, class Marca>
class DoThread {
 public:
  static T& Obter() {
    T* objeto = tObjeto;
    return objeto != nullptr ? *objeto : Novo();
  }

 private:
  [[gnu::noinline]] static T& Novo() {
    struct Liberador {
      ~Liberador() {
        delete tObjeto;
        tObjeto = nullptr;
      }
    };
    thread_local Liberador liberador;
    tObjeto = new T;
    return *tObjeto;
  }

  static inline thread_local T* tObjeto = nullptr;
};

}  // namespace tavro
