// Placeholder until the return driver lands: a clear failure, never a silent success.
#include <istream>

#include "core/boleto.h"
#include "util/text.h"

namespace tavro {

void TZuvoBoleto::LerRetorno() { throw Exception(u"LerRetorno: ainda não disponível nesta versão"); }

void TZuvoBoleto::LerRetorno(std::istream&) { throw Exception(u"LerRetorno: ainda não disponível nesta versão"); }

}  // namespace tavro
