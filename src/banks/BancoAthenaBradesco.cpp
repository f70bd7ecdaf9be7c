#include "banks/BancoAthenaBradesco.h"

namespace tavro {}  // namespace tavro
