#include "api/mapas.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "api/argumentos.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

using namespace std::string_view_literals;

namespace {

// An export's argument as it comes: ANSI bytes ended by a NUL, NULL read as "".
struct Argumento {
  const char* ansi;
  bool empty() const { return ansi == nullptr || *ansi == '\0'; }
};

[[noreturn]] void Recusa(std::u16string_view campo, std::u16string_view texto) {
  throw Exception(Format(u"Valor inválido para %s: '%s'", {campo, texto}));
}

template <class E>
std::optional<E> Mapeia(std::u16string_view campo, std::u16string_view texto, std::initializer_list<E> aceitos) {
  if (texto.empty()) return std::nullopt;
  for (E valor : aceitos)
    if (EnumNameView(valor) == texto) return valor;
  Recusa(campo, texto);
}

// The names of E as the ANSI bytes of an argument spell them. Every name of a map is ASCII without
// blanks, which a byte spells only as itself (Arg turns no other byte into its unit); each is kept
// in a room of its own, so that an argument of its length is compared with it a few bytes at once.
template <ZuvoEnum E>
struct NomesEmBytes {
  static constexpr size_t kLargura = 16;
  char bytes[kEnumCount<E>][kLargura] = {};
  size_t tamanho[kEnumCount<E>] = {};
  constexpr NomesEmBytes() {
    for (size_t i = 0; i < kEnumCount<E>; ++i) {
      const std::u16string_view nome = EnumNames<E>()[i];
      if (nome.size() < 4 || nome.size() > kLargura) throw "a map's name does not fit its room";
      for (size_t j = 0; j < nome.size(); ++j) {
        if (nome[j] <= u' ' || nome[j] >= 0x7F) throw "a map's name is not ASCII without blanks";
        bytes[i][j] = static_cast<char>(nome[j]);
      }
      tamanho[i] = nome.size();
    }
  }
};

// Whether the `n` bytes of `a` and `b` (4 to 16 of them) are the same: each read as two words that
// overlap where `n` is no multiple of the word, so that no byte is read past the `n`.
bool MesmosBytes(const char* a, const char* b, size_t n) {
  const auto iguais = [&](auto palavra) {
    decltype(palavra) a0, a1, b0, b1;
    std::memcpy(&a0, a, sizeof a0);
    std::memcpy(&a1, a + n - sizeof a1, sizeof a1);
    std::memcpy(&b0, b, sizeof b0);
    std::memcpy(&b1, b + n - sizeof b1, sizeof b1);
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
  };
  return n >= 8 ? iguais(uint64_t{}) : iguais(uint32_t{});
}

// An argument as it comes: its length, found once, rules out every name of another.
template <class E>
std::optional<E> Mapeia(std::u16string_view campo, Argumento argumento, std::initializer_list<E> aceitos) {
  if (argumento.empty()) return std::nullopt;
  static constexpr NomesEmBytes<E> kNomes;
  const size_t n = std::strlen(argumento.ansi);
  for (E valor : aceitos) {
    const auto i = static_cast<size_t>(valor);
    if (kNomes.tamanho[i] == n && MesmosBytes(argumento.ansi, kNomes.bytes[i], n)) return valor;
  }
  Recusa(campo, Arg(argumento.ansi));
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
  // The field's name measured when compiled, not at every title: only a refusal reads it.
  return Mapeia(u"Aceite"sv, Argumento{ansi}, {atSim, atNao});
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
