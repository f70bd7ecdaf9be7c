#pragma once
// A stored member with the system's naming: field fName, getter Name(), setter SetName().
// Used for the many plain values of the model; members whose setter normalises or checks
// declare their setter by hand.

#include <utility>

#define ZUVO_PROPERTY(Type, Name, Default)                          \
 public:                                                            \
  const Type& Name() const { return f##Name; }                      \
  void Set##Name(const Type& value) { f##Name = value; }            \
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
