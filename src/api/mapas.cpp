#include "api/mapas.h"

#include <initializer_list>

#include "api/argumentos.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

namespace {

// An export's argument as it comes: ANSI bytes ended by a NUL, NULL read as "".
struct Argumento {
  const char* ansi;
  bool empty() const { return ansi == nullptr || *ansi == '\0'; }
};

// The text as the host typed it: its units, or an export's argument, in ANSI bytes. Every name of
// a map is ASCII without blanks, which a byte spells only as itself (Arg turns no other byte into
// its unit); the bytes are read up to the first that differs, the NUL that ends them at the latest.
bool Soletra(std::u16string_view nome, std::u16string_view texto) { return nome == texto; }
bool Soletra(std::u16string_view nome, Argumento argumento) {
  size_t i = 0;
  for (; i < nome.size(); ++i)
    if (static_cast<unsigned char>(argumento.ansi[i]) != nome[i]) return false;
  return argumento.ansi[i] == '\0';
}
std::u16string_view Unidades(std::u16string_view texto) { return texto; }
std::u16string Unidades(Argumento argumento) { return Arg(argumento.ansi); }

template <class E, class Texto>
std::optional<E> Mapeia(std::u16string_view campo, Texto texto, std::initializer_list<E> aceitos) {
  if (texto.empty()) return std::nullopt;
  for (E valor : aceitos)
    if (Soletra(EnumNameView(valor), texto)) return valor;
  throw Exception(Format(u"Valor inválido para %s: '%s'", {campo, Unidades(texto)}));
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

std::optional<TZuvoPessoa> StrToTipoInscricao(const char* ansi, std::u16string_view campo) {
  using enum TZuvoPessoa;
  return Mapeia(campo, Argumento{ansi}, {pFisica, pJuridica});
}

std::optional<TZuvoLayoutRemessa> StrToLayoutRemessa(std::u16string_view texto) {
  if (texto.empty()) return std::nullopt;
  if (texto == u"CNAB240") return TZuvoLayoutRemessa::c240;
  if (texto == u"CNAB400") return TZuvoLayoutRemessa::c400;
  throw Exception(Format(u"Valor inválido para LayoutRemessa: '%s'", {texto}));
}

std::optional<TZuvoAceiteTitulo> StrToAceiteTitulo(const char* ansi) {
  using enum TZuvoAceiteTitulo;
  return Mapeia(u"Aceite", Argumento{ansi}, {atSim, atNao});
}

std::u16string_view TipoOcorrenciaToString(TZuvoTipoOcorrencia tipo) {
  using enum TZuvoTipoOcorrencia;
  switch (tipo) {
    case toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca:
    case toRetornoLiquidado:
    case toRetornoRegistroConfirmado:
      return EnumNameView(tipo);
    default:
      return u"0";
  }
}

}  // namespace tavro
