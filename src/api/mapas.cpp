#include "api/mapas.h"

#include <initializer_list>

#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

template <class E>
std::optional<E> Mapeia(std::u16string_view campo, std::u16string_view texto, std::initializer_list<E> aceitos) {
  if (texto.empty()) return std::nullopt;
  for (E valor : aceitos)
    if (EnumNameView(valor) == texto) return valor;
  throw Exception(Format(u"Valor inválido para %s: '%s'", {campo, texto}));
}

}  // namespace

std::optional<TZuvoTipoCobranca> StrToTipoCobranca(std::u16string_view texto) {
  using enum TZuvoTipoCobranca;
  // Only these kinds can be chosen by name; the others are reached through return files.
  return Mapeia(u"TipoCobranca", texto,
                {cobNenhum, cobBancoDoBrasil, cobSantander, cobCaixaEconomica, cobCaixaSicob, cobBradesco, cobItau,
                 cobBancoMercantil, cobSicred, cobBancoob, cobBanrisul, cobBanestes, cobHSBC, cobBancoDoNordeste,
                 cobBRB, cobBicBanco, cobBradescoSICOOB, cobBancoSafra, cobSafraBradesco, cobBancoCECRED,
                 cobCrediSIS});
}

std::optional<TZuvoCaracTitulo> StrToCaracTitulo(std::u16string_view texto) {
  using enum TZuvoCaracTitulo;
  return Mapeia(u"CaracTitulo", texto, {tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor});
}

std::optional<TZuvoResponEmissao> StrToReponEmissao(std::u16string_view texto) {
  using enum TZuvoResponEmissao;
  return Mapeia(u"ResponEmissao", texto, {tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite});
}

std::optional<TZuvoTipoCarteira> StrToTipoCarteira(std::u16string_view texto) {
  using enum TZuvoTipoCarteira;
  return Mapeia(u"TipoCarteira", texto, {tctSimples, tctRegistrada});
}

std::optional<TZuvoPessoa> StrToTipoInscricao(std::u16string_view texto, std::u16string_view campo) {
  using enum TZuvoPessoa;
  return Mapeia(campo, texto, {pFisica, pJuridica});
}

std::optional<TZuvoLayoutRemessa> StrToLayoutRemessa(std::u16string_view texto) {
  if (texto.empty()) return std::nullopt;
  if (texto == u"CNAB240") return TZuvoLayoutRemessa::c240;
  if (texto == u"CNAB400") return TZuvoLayoutRemessa::c400;
  throw Exception(Format(u"Valor inválido para LayoutRemessa: '%s'", {texto}));
}

std::optional<TZuvoAceiteTitulo> StrToAceiteTitulo(std::u16string_view texto) {
  using enum TZuvoAceiteTitulo;
  return Mapeia(u"Aceite", texto, {atSim, atNao});
}

std::u16string TipoOcorrenciaToString(TZuvoTipoOcorrencia tipo) {
  using enum TZuvoTipoOcorrencia;
  switch (tipo) {
    case toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca:
    case toRetornoLiquidado:
    case toRetornoRegistroConfirmado:
      return EnumName(tipo);
    default:
      return u"0";
  }
}

}  // namespace tavro
