/*
 * Hands out numbers from 1 up, from one atomic counter.
 */
#include "util/serial.h"

#include <atomic>

namespace tavro {

uint64_t NovoSerial() {
  static std::atomic<uint64_t> ultimo{0};
  return ultimo.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace tavro
