#include "util/types.h"

#include <cmath>

#include "util/text.h"

namespace tavro {

void RaiseCurrencyOverflow() {
  throw Exception(u"Valor fora do alcance de um valor monetário (de -922.337.203.685.477,5808 a "
                  u"922.337.203.685.477,5807)");
}

Currency Currency::FromDouble(double value) {
  const double escalado = std::nearbyint(value * kScale);
  // 2^63 is the first double past the range (and a NaN fails both comparisons).
  if (!(escalado >= -9223372036854775808.0 && escalado < 9223372036854775808.0)) RaiseCurrencyOverflow();
  return FromRaw(static_cast<int64_t>(escalado));
}

Exception::Exception(std::u16string message)
    : message_(std::move(message)), utf8_(ToUtf8(message_)) {}

}  // namespace tavro
