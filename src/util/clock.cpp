#include "util/clock.h"

#include <cmath>
#include <ctime>

namespace tavro {

namespace {

const ScopedClock* g_pinned = nullptr;
TDateTime g_pinnedValue = 0;

// Days from 1970-01-01 to 1899-12-30.
constexpr int64_t kUnixEpochSerial = 25569;

// The moment a call of the host fixed, and the last second the system clock was turned into a
// day and seconds, in one place of the thread's: found with one look-up.
struct Instante {
  bool fixo = false;
  TDateTime valor = 0;
  std::time_t segundos = 0;
  int64_t dias = 0, segundosDoDia = 0;
  bool convertido = false;
};
thread_local Instante t_instante;

TDateTime SystemNow(Instante& u) {
  // The system clock as of its last tick: what the library writes of the moment is a day, a time
  // to the second at most, and every call of the host reads it once, where the finer clock costs
  // about eight times as much on a virtual machine. A moment may so read up to a tick (a few
  // milliseconds) early; where the system has no such clock, the finer one.
  timespec agora{};
#if defined(CLOCK_REALTIME_COARSE)
  if (clock_gettime(CLOCK_REALTIME_COARSE, &agora) != 0)
#endif
    clock_gettime(CLOCK_REALTIME, &agora);
  const std::time_t secs = agora.tv_sec;
  const int64_t msPart = agora.tv_nsec / 1000000;
  // Local wall time as if it were UTC, so the day count lands on the local calendar day. The
  // conversion is the costly part (time-zone rules) and a return file creates thousands of titles
  // within the same second, each asking the time: the last second's day and seconds are kept.
  if (!u.convertido || secs != u.segundos) {
    std::tm local{};
    localtime_r(&secs, &local);
    const auto localSecs = static_cast<int64_t>(timegm(&local));
    u.dias = localSecs / 86400;
    u.segundosDoDia = localSecs % 86400;
    if (u.segundosDoDia < 0) {
      u.segundosDoDia += 86400;
      --u.dias;
    }
    u.segundos = secs;
    u.convertido = true;
  }
  return static_cast<double>(u.dias + kUnixEpochSerial) +
         static_cast<double>(u.segundosDoDia * 1000 + msPart) / 86400000.0;
}

}  // namespace

TDateTime Now() {
  if (g_pinned != nullptr) return g_pinnedValue;
  Instante& i = t_instante;
  return i.fixo ? i.valor : SystemNow(i);
}

namespace {

// Apart, and answering the mark it set, so that the caller looks the thread's place up once: it
// would look it up again after the call to find the mark. Not specialised by GCC for the one place
// it is called with, which would look that place up again inside (clang has no such attribute).
#if defined(__clang__)
[[gnu::noinline]]
#else
[[gnu::noipa]]
#endif
bool* Fixa(Instante& i) {
  i.valor = SystemNow(i);
  i.fixo = true;
  return &i.fixo;
}

}  // namespace

InstanteFixo::InstanteFixo() {
  Instante& i = t_instante;
  if (!i.fixo) fFixo = Fixa(i);
}

InstanteFixo::~InstanteFixo() {
  if (fFixo != nullptr) *fFixo = false;
}

TDateTime Date() {
  // Every moment after 1899-12-30 truncates as its integer conversion does, without a call to
  // libc; anything else a pinned clock may hold (zero, whose sign std::trunc keeps, or a day before
  // it) keeps std::trunc.
  const TDateTime agora = Now();
  if (agora > 0 && agora < 4e15) return static_cast<double>(static_cast<int64_t>(agora));
  return std::trunc(agora);
}

ScopedClock::ScopedClock(TDateTime fixed) : fixed_(fixed), previous_(g_pinned) {
  g_pinned = this;
  g_pinnedValue = fixed_;
}

ScopedClock::~ScopedClock() {
  g_pinned = previous_;
  g_pinnedValue = previous_ != nullptr ? previous_->fixed_ : 0;
}

}  // namespace tavro
