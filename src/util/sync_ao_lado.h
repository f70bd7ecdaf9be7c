#pragma once
// Syncing a file being written from a thread of its own, beside the work that makes its bytes.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavro {

// Asks the disk, from a thread of its own, to keep what was written of a file so far, while the
// rest is still being made. Writing back (sync_file_range) only hands the bytes to the disk; a
// disk with a cache of its own, as a virtual machine's is, holds them there until a sync asks it
// to keep them, and the sync that answers for the file would then wait for all of them at the end
// (about 20 ms for a remittance of 40 MB, some 20 % of making it). Synced as it goes, that sync
// waits for the last stretch only. The thread starts at the first request (most files are too
// small to make one) and is joined by Termina, which must come before the file is closed.
class SyncAoLado {
 public:
  explicit SyncAoLado(int fd) : fFd(fd) {}
  ~SyncAoLado() { Termina(); }
  SyncAoLado(const SyncAoLado&) = delete;
  SyncAoLado& operator=(const SyncAoLado&) = delete;

  // Asks for a sync of what was written so far; one asked and not yet begun covers it. Where no
  // thread can be made, nothing: the file is then synced at the end only.
  void Pede();
  // Tells the thread to end once its sync under way is done, without waiting: the caller's own
  // last sync of the file may then run beside that one instead of after it.
  void Encerra();
  // Ends the thread (Encerra, then waits for it), and answers the first error a sync of it met (0
  // for none). The system reports such an error to one sync of the file only, so it is the
  // caller's to report.
  int Termina();

 private:
  void Laco();

  const int fFd;
  std::mutex fTrava;
  std::condition_variable fSinal;
  bool fPedido = false, fFim = false, fSemThread = false;
  int fErro = 0;
  std::thread fThread;
};

}  // namespace tavro
