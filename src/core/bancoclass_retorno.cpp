// Placeholder bodies until the default records land; every call says so clearly.
#include "core/bancoclass.h"

#include "core/titulo.h"
#include "util/text.h"

namespace tavro {

namespace {
[[noreturn]] void NaoDisponivel(const char16_t* nome) {
  throw Exception(std::u16string(nome) + u": ainda não disponível nesta versão");
}
}  // namespace

void TZuvoBancoClass::LerRetorno400(TStringList&) { NaoDisponivel(u"LerRetorno400"); }

void TZuvoBancoClass::LerRetorno240(TStringList&) { NaoDisponivel(u"LerRetorno240"); }

void TZuvoBancoClass::LerRetorno400Transacao4(TZuvoTitulo&, const std::u16string&) { NaoDisponivel(u"LerRetorno400Transacao4"); }

std::u16string TZuvoBancoClass::DefineNossoNumeroRetorno(const std::u16string&) { NaoDisponivel(u"DefineNossoNumeroRetorno"); }

int TZuvoBancoClass::DefineTamanhoContaRemessa() { NaoDisponivel(u"DefineTamanhoContaRemessa"); }

int TZuvoBancoClass::DefineTamanhoAgenciaRemessa() { NaoDisponivel(u"DefineTamanhoAgenciaRemessa"); }

int TZuvoBancoClass::DefinePosicaoNossoNumeroRetorno() { NaoDisponivel(u"DefinePosicaoNossoNumeroRetorno"); }

int TZuvoBancoClass::DefineTamanhoNossoNumeroRetorno() { NaoDisponivel(u"DefineTamanhoNossoNumeroRetorno"); }

int TZuvoBancoClass::DefinePosicaoCarteiraRetorno() { NaoDisponivel(u"DefinePosicaoCarteiraRetorno"); }

std::u16string TZuvoBancoClass::DefineDataOcorrencia(const std::u16string&) { NaoDisponivel(u"DefineDataOcorrencia"); }

std::u16string TZuvoBancoClass::DefineSeuNumeroRetorno(const std::u16string&) { NaoDisponivel(u"DefineSeuNumeroRetorno"); }

std::u16string TZuvoBancoClass::DefinerCnpjCPFRetorno240(const std::u16string&) { NaoDisponivel(u"DefinerCnpjCPFRetorno240"); }

std::u16string TZuvoBancoClass::DefineNumeroDocumentoRetorno(const std::u16string&) { NaoDisponivel(u"DefineNumeroDocumentoRetorno"); }

void TZuvoBancoClass::DefineRejeicaoComplementoRetorno(const std::u16string&, TZuvoTitulo&) { NaoDisponivel(u"DefineRejeicaoComplementoRetorno"); }

bool TZuvoBancoClass::ValidarDadosRetorno(const std::u16string&, const std::u16string&, const std::u16string&, bool) { NaoDisponivel(u"ValidarDadosRetorno"); }

}  // namespace tavro
