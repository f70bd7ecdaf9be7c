#pragma once
// The channel of the library's message box: where the messages of failed exports are shown.
// There is no modal dialog on this platform, so the message goes to a sink; the result text
// that the host receives does not depend on it.

#include <functional>
#include <string>
#include <string_view>

namespace tavro {

using MessageSink = std::function<void(const std::u16string&)>;

// Replaces the sink and answers the one it replaced. An empty sink brings back the default one,
// which writes the message as one UTF-8 line to standard error.
MessageSink SetMessageSink(MessageSink sink);

// Hands the message to the current sink. Never throws: a failing sink cannot turn the
// export's answer into a crash.
void ShowMessageBox(std::u16string_view message) noexcept;

}  // namespace tavro
