#pragma once
// The only way the library learns the current date and time. Logic never reads the system
// clock itself, so that a file written "today" can be reproduced by pinning the clock.

#include "util/types.h"

namespace tavro {

// Local date and time, with milliseconds as of the system clock's last tick.
TDateTime Now();
// Today, without the time of day.
TDateTime Date();

// Test seam: pins Now() to a fixed moment for the lifetime of the object. Scopes nest; they
// are not guarded against other threads.
class ScopedClock {
 public:
  explicit ScopedClock(TDateTime fixed);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  TDateTime fixed_;
  const ScopedClock* previous_;
};

// While one lives on a thread, Now() and Date() there answer the moment it was made: a call of the
// host reads the clock once, however many titles, dates and checks it goes through, and they all
// see the same day. Nested ones keep the outermost moment; a pinned clock still wins.
class InstanteFixo {
 public:
  InstanteFixo();
  ~InstanteFixo();
  InstanteFixo(const InstanteFixo&) = delete;
  InstanteFixo& operator=(const InstanteFixo&) = delete;

 private:
  // The thread's mark of a fixed moment, where this one set it; null where an outer one had.
  bool* fFixo = nullptr;
};

}  // namespace tavro
