#include "util/types.h"

#include <cmath>

#include "util/text.h"

namespace tavro {

Currency Currency::FromDouble(double value) {
  return FromRaw(static_cast<int64_t>(std::nearbyint(value * kScale)));
}

Exception::Exception(std::u16string message)
    : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

}  // namespace tavro
