// Placeholder until the remittance driver lands: a clear failure, never a silent success.
#include "core/boleto.h"
#include "util/text.h"

namespace tavro {

std::u16string TZuvoBoleto::GerarRemessa(int) {
  throw Exception(u"GerarRemessa: ainda não disponível nesta versão");
}

}  // namespace tavro
