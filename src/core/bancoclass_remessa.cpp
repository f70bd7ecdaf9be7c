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

std::u16string TZuvoBancoClass::FormatarMoraJurosRemessa(int, TZuvoTitulo&) { NaoDisponivel(u"FormatarMoraJurosRemessa"); }

std::u16string TZuvoBancoClass::MontaInstrucoesCNAB400(TZuvoTitulo&, int) { NaoDisponivel(u"MontaInstrucoesCNAB400"); }

std::u16string TZuvoBancoClass::DefineEspecieDoc(TZuvoTitulo&) { NaoDisponivel(u"DefineEspecieDoc"); }

std::u16string TZuvoBancoClass::DefineTipoSacado(TZuvoTitulo&) { NaoDisponivel(u"DefineTipoSacado"); }

std::u16string TZuvoBancoClass::DefineTipoSacadoAvalista(TZuvoTitulo&) { NaoDisponivel(u"DefineTipoSacadoAvalista"); }

std::u16string TZuvoBancoClass::DefineTipoBoleto(TZuvoTitulo&) { NaoDisponivel(u"DefineTipoBoleto"); }

std::u16string TZuvoBancoClass::InstrucoesProtesto(TZuvoTitulo&) { NaoDisponivel(u"InstrucoesProtesto"); }

std::u16string TZuvoBancoClass::DefineCaracTitulo(TZuvoTitulo&) { NaoDisponivel(u"DefineCaracTitulo"); }

std::u16string TZuvoBancoClass::DefineCodigoProtesto(TZuvoTitulo&) { NaoDisponivel(u"DefineCodigoProtesto"); }

std::u16string TZuvoBancoClass::DefineTipoDiasProtesto(TZuvoTitulo&) { NaoDisponivel(u"DefineTipoDiasProtesto"); }

std::u16string TZuvoBancoClass::DefineAceite(TZuvoTitulo&) { NaoDisponivel(u"DefineAceite"); }

std::u16string TZuvoBancoClass::DefineCodigoMoraJuros(TZuvoTitulo&) { NaoDisponivel(u"DefineCodigoMoraJuros"); }

std::u16string TZuvoBancoClass::DefineDataMoraJuros(TZuvoTitulo&, const std::u16string&) { NaoDisponivel(u"DefineDataMoraJuros"); }

std::u16string TZuvoBancoClass::DefineCodigoDesconto(TZuvoTitulo&) { NaoDisponivel(u"DefineCodigoDesconto"); }

std::u16string TZuvoBancoClass::DefineDataDesconto(TZuvoTitulo&, const std::u16string&) { NaoDisponivel(u"DefineDataDesconto"); }

std::u16string TZuvoBancoClass::DefineCodigoMulta(TZuvoTitulo&) { NaoDisponivel(u"DefineCodigoMulta"); }

std::u16string TZuvoBancoClass::DefineDataMulta(TZuvoTitulo&, const std::u16string&) { NaoDisponivel(u"DefineDataMulta"); }

std::u16string TZuvoBancoClass::DefineTipoInscricao() { NaoDisponivel(u"DefineTipoInscricao"); }

std::u16string TZuvoBancoClass::DefineResponsEmissao() { NaoDisponivel(u"DefineResponsEmissao"); }

std::u16string TZuvoBancoClass::DefineCampoConvenio(int) { NaoDisponivel(u"DefineCampoConvenio"); }

std::u16string TZuvoBancoClass::DefineCampoDigitoAgencia() { NaoDisponivel(u"DefineCampoDigitoAgencia"); }

std::u16string TZuvoBancoClass::DefineCampoDigitoConta() { NaoDisponivel(u"DefineCampoDigitoConta"); }

std::u16string TZuvoBancoClass::DefineCampoDigitoAgenciaConta() { NaoDisponivel(u"DefineCampoDigitoAgenciaConta"); }

std::u16string TZuvoBancoClass::DefinePosicaoUsoExclusivo() { NaoDisponivel(u"DefinePosicaoUsoExclusivo"); }

std::u16string TZuvoBancoClass::DefineCodBeneficiarioHeader() { NaoDisponivel(u"DefineCodBeneficiarioHeader"); }

std::u16string TZuvoBancoClass::DefineTipoDocumento() { NaoDisponivel(u"DefineTipoDocumento"); }

void TZuvoBancoClass::GerarRegistroHeader400(int, TStringList&) { NaoDisponivel(u"GerarRegistroHeader400"); }

void TZuvoBancoClass::GerarRegistroTransacao400(TZuvoTitulo&, TStringList&) { NaoDisponivel(u"GerarRegistroTransacao400"); }

void TZuvoBancoClass::GerarRegistroTrailler400(TStringList&) { NaoDisponivel(u"GerarRegistroTrailler400"); }

std::u16string TZuvoBancoClass::GerarRegistroHeader240(int) { NaoDisponivel(u"GerarRegistroHeader240"); }

std::u16string TZuvoBancoClass::GerarRegistroTransacao240(TZuvoTitulo&) { NaoDisponivel(u"GerarRegistroTransacao240"); }

std::u16string TZuvoBancoClass::GerarRegistroTrailler240(TStringList&) { NaoDisponivel(u"GerarRegistroTrailler240"); }

std::u16string TZuvoBancoClass::CalcularNomeArquivoRemessa() { NaoDisponivel(u"CalcularNomeArquivoRemessa"); }

}  // namespace tavro
