#include "util/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tavro {

namespace {

const ScopedClock* g_pinned = nullptr;
TDateTime g_pinnedValue = 0;

// Days from 1970-01-01 to 1899-12-30.
constexpr int64_t kUnixEpochSerial = 25569;

TDateTime SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const int64_t ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  int64_t msPart = ms % 1000;
  if (msPart < 0) {
    msPart += 1000;
    --secs;
  }
  // Local wall time as if it were UTC, so the day count lands on the local calendar day. The
  // conversion is the costly part (time-zone rules) and a return file creates thousands of titles
  // within the same second, each asking the time: the last second's answer is kept.
  thread_local std::time_t ultimoSecs = 0;
  thread_local int64_t ultimoLocal = 0;
  thread_local bool temUltimo = false;
  if (!temUltimo || secs != ultimoSecs) {
    std::tm local{};
    localtime_r(&secs, &local);
    ultimoLocal = static_cast<int64_t>(timegm(&local));
    ultimoSecs = secs;
    temUltimo = true;
  }
  const int64_t localSecs = ultimoLocal;
  int64_t days = localSecs / 86400, daySecs = localSecs % 86400;
  if (daySecs < 0) {
    daySecs += 86400;
    --days;
  }
  return static_cast<double>(days + kUnixEpochSerial) +
         static_cast<double>(daySecs * 1000 + msPart) / 86400000.0;
}

thread_local bool t_fixo = false;
thread_local TDateTime t_instante = 0;

}  // namespace

TDateTime Now() {
  if (g_pinned != nullptr) return g_pinnedValue;
  return t_fixo ? t_instante : SystemNow();
}

InstanteFixo::InstanteFixo() : fExterno(!t_fixo) {
  if (!fExterno) return;
  t_instante = SystemNow();
  t_fixo = true;
}

InstanteFixo::~InstanteFixo() {
  if (fExterno) t_fixo = false;
}

TDateTime Date() { return std::trunc(Now()); }

ScopedClock::ScopedClock(TDateTime fixed) : fixed_(fixed), previous_(g_pinned) {
  g_pinned = this;
  g_pinnedValue = fixed_;
}

ScopedClock::~ScopedClock() {
  g_pinned = previous_;
  g_pinnedValue = previous_ != nullptr ? previous_->fixed_ : 0;
}

}  // namespace tavro
