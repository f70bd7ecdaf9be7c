#include "api/library.h"

namespace tavro {

// No rendering driver is built into the library yet: print requests answer that none is linked.
TZuvoBoletoFCClass* CriarDriverImpressao() { return nullptr; }

}  // namespace tavro
