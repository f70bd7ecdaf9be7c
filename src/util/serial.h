#pragma once

#include <cstdint>

namespace tavro {

// A number the process never hands out twice. A state marked with one cannot be taken for
// another: not even for a state put back from a copy after a change, as a version count that
// went up and came back down could.
uint64_t NovoSerial();

}  // namespace tavro
