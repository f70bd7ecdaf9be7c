/*
 * Runs fdatasync on a lazily started thread, with Pede setting a flag under the mutex and Laco
 * clearing it before each sync. A request made during a sync therefore brings another.
 */
#include "util/sync_ao_lado.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tavro {

void SyncAoLado::Pede() {
  if (fSemThread) return;
  if (!fThread.joinable()) {
    try {
      fThread = std::thread([this] { Laco(); });
    } catch (const std::system_error&) {
      fSemThread = true;
      return;
    }
  }
  {
    const std::lock_guard trava(fTrava);
    fPedido = true;
  }
  fSinal.notify_one();
}

void SyncAoLado::Encerra() {
  if (!fThread.joinable()) return;
  {
    const std::lock_guard trava(fTrava);
    fFim = true;
  }
  fSinal.notify_one();
}

int SyncAoLado::Termina() {
  if (fThread.joinable()) {
    Encerra();
    fThread.join();
  }
  return fErro;
}

void SyncAoLado::Laco() {
  std::unique_lock trava(fTrava);
  for (;;) {
    fSinal.wait(trava, [this] { return fPedido || fFim; });
    // Tested before the request, so one still pending at the end is dropped.
    if (fFim) return;
    fPedido = false;
    trava.unlock();
    const int erro = ::fdatasync(fFd) != 0 ? errno : 0;
    trava.lock();
    if (fErro == 0) fErro = erro;
  }
}

}  // namespace tavro
