#include "api/messagebox.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "util/text.h"

namespace tavro {

namespace {

// One line per message, so that a host's log keeps one entry per failure.
void WriteToStandardError(const std::u16string& message) {
  std::u16string line(message);
  for (char16_t& c : line)
    if (c < 0x20) c = u' ';
  const std::string text = "tavroboleto: " + ToUtf8(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

std::mutex& SinkLock() {
  static std::mutex lock;
  return lock;
}

MessageSink& CurrentSink() {
  // Never destroyed: an export called while the process exits still finds its channel.
  static MessageSink& sink = *new MessageSink(WriteToStandardError);
  return sink;
}

}  // namespace

MessageSink SetMessageSink(MessageSink sink) {
  if (!sink) sink = WriteToStandardError;
  std::lock_guard guard(SinkLock());
  return std::exchange(CurrentSink(), std::move(sink));
}

void ShowMessageBox(std::u16string_view message) noexcept {
  try {
    const std::u16string text(message);
    MessageSink sink;
    {
      std::lock_guard guard(SinkLock());
      sink = CurrentSink();
    }
    sink(text);
  } catch (...) {
    // The message still reaches the host as the export's result.
  }
}

}  // namespace tavro
