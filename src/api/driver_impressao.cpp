#include "api/library.h"
#include "print/boletofcreport.h"

namespace tavro {

// The library's one print driver: the report driver, linked to the component by the library.
TZuvoBoletoFCClass* CriarDriverImpressao() { return new TZuvoBoletoFCReport(); }

}  // namespace tavro
