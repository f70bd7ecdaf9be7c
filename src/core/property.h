#pragma once
// A stored member with the system's naming: field fName, getter Name(), setter SetName().
// Used for the many plain values of the model; members whose setter normalises or checks
// declare their setter by hand.

#include <memory>
#include <utility>

#define ZUVO_PROPERTY(Type, Name, Default)                          \
 public:                                                            \
  const Type& Name() const { return f##Name; }                      \
  void Set##Name(Type value) { f##Name = std::move(value); }        \
                                                                    \
 private:                                                           \
  Type f##Name = Default;                                           \
                                                                    \
 public:

// Same, the setter marking the object changed (its class defines Mudou()).
#define ZUVO_PROPERTY_MARCADO(Type, Name, Default)                  \
 public:                                                            \
  const Type& Name() const { return f##Name; }                      \
  void Set##Name(Type value) {                                      \
    f##Name = std::move(value);                                     \
    Mudou();                                                        \
  }                                                                 \
                                                                    \
 private:                                                           \
  Type f##Name = Default;                                           \
                                                                    \
 public:

// Same, with a setter declared by the class itself (the getter stays inline).
#define ZUVO_PROPERTY_CHECKED(Type, Name, Default)                  \
 public:                                                            \
  const Type& Name() const { return f##Name; }                      \
  void Set##Name(const Type& value);                                \
                                                                    \
 private:                                                           \
  Type f##Name = Default;                                           \
                                                                    \
 public:

namespace tavro {

// Members an object seldom uses live in a group allocated on the first write of a value other
// than the group's default: an absent group reads as its defaults, so an object that never sets
// them pays one pointer. Copies are deep.
template <class Dados>
class TZuvoGrupo {
 public:
  TZuvoGrupo() = default;
  TZuvoGrupo(const TZuvoGrupo& outro) : fDados(Copia(outro)) {}
  TZuvoGrupo& operator=(const TZuvoGrupo& outro) {
    if (this != &outro) fDados = Copia(outro);
    return *this;
  }
  TZuvoGrupo(TZuvoGrupo&&) noexcept = default;
  TZuvoGrupo& operator=(TZuvoGrupo&&) noexcept = default;

  const Dados& Ler() const { return fDados ? *fDados : Padrao(); }
  Dados& Escrever() {
    if (!fDados) fDados = std::make_unique<Dados>();
    return *fDados;
  }
  bool Existe() const { return fDados != nullptr; }
  void Limpar() { fDados.reset(); }
  static const Dados& Padrao() {
    static const Dados padrao{};
    return padrao;
  }

 private:
  static std::unique_ptr<Dados> Copia(const TZuvoGrupo& g) {
    return g.fDados ? std::make_unique<Dados>(*g.fDados) : nullptr;
  }
  std::unique_ptr<Dados> fDados;
};

}  // namespace tavro

// A member stored in the group `Grupo` (a TZuvoGrupo of a struct holding a field `Name`). Writing
// the default into an absent group leaves it absent.
#define ZUVO_PROPERTY_IN(Grupo, Type, Name)                                \
 public:                                                                   \
  const Type& Name() const { return Grupo.Ler().Name; }                    \
  void Set##Name(Type value) {                                             \
    if (!Grupo.Existe() && value == Grupo.Padrao().Name) return;           \
    Grupo.Escrever().Name = std::move(value);                              \
  }                                                                        \
                                                                           \
 public:

// Same, with a setter declared by the class itself.
#define ZUVO_PROPERTY_IN_CHECKED(Grupo, Type, Name)                        \
 public:                                                                   \
  const Type& Name() const { return Grupo.Ler().Name; }                    \
  void Set##Name(const Type& value);                                       \
                                                                           \
 public:
