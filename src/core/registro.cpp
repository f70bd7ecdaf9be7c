#include "core/registro.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <functional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"
#include "util/validador.h"

namespace tavro {

using namespace std::string_view_literals;

namespace {

// Splits a pattern of dd, mm, yy and yyyy into the positions of its parts.
struct PartesData {
  int dia = -1, mes = -1, ano = -1, digitosAno = 0;
};

// Whether a pattern is one of the record tables' own: every date of every record asks, and a
// comparison of the units' bytes costs a few instructions where one unit at a time costs dozens.
bool MesmoFormato(std::u16string_view formato, std::u16string_view padrao) {
  return formato.size() == padrao.size() && std::memcmp(formato.data(), padrao.data(), 2 * padrao.size()) == 0;
}

PartesData AnalisaFormato(std::u16string_view formato) {
  // The two patterns of nearly every record, known without reading them: every date of every
  // record passes here.
  if (MesmoFormato(formato, u"ddmmyy"sv)) return {0, 2, 4, 2};
  if (MesmoFormato(formato, u"ddmmyyyy"sv)) return {0, 2, 4, 4};
  PartesData p;
  for (size_t i = 0; i < formato.size();) {
    const std::u16string_view resto = formato.substr(i);
    if (resto.starts_with(u"yyyy")) { p.ano = static_cast<int>(i); p.digitosAno = 4; i += 4; }
    else if (resto.starts_with(u"yy")) { p.ano = static_cast<int>(i); p.digitosAno = 2; i += 2; }
    else if (resto.starts_with(u"dd")) { p.dia = static_cast<int>(i); i += 2; }
    else if (resto.starts_with(u"mm")) { p.mes = static_cast<int>(i); i += 2; }
    else ++i;
  }
  return p;
}

// The `n` units of `origem` to `destino`, four a load and a store, the last four overlapping the
// ones before: the digits of a number are a dozen units or so, which a call of the library's copy
// costs more than.
void CopiaCurta(char16_t* destino, const char16_t* origem, size_t n) {
  uint64_t quatro;
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) destino[i] = origem[i];
    return;
  }
  for (size_t i = 0; i + 4 < n; i += 4) {
    std::memcpy(&quatro, origem + i, sizeof quatro);
    std::memcpy(destino + i, &quatro, sizeof quatro);
  }
  std::memcpy(&quatro, origem + (n - 4), sizeof quatro);
  std::memcpy(destino + (n - 4), &quatro, sizeof quatro);
}

// Four units upper-cased at once, only a-z changing: the 0x8000 bit of each unit's own 16 bits
// marks one from 'a' on and not past 'z', with the unit's top bit cleared first so that no sum
// carries into the next unit.
uint64_t QuatroMaiusculas(uint64_t quatro) {
  constexpr uint64_t kTopos = 0x8000800080008000u;
  const uint64_t baixos = quatro & ~kTopos;
  const uint64_t desdeA = baixos + 0x7F9F7F9F7F9F7F9Fu;  // 0x8000 - 'a' in each unit
  const uint64_t alemDeZ = baixos + 0x7F857F857F857F85u;  // 0x8000 - ('z' + 1) in each unit
  const uint64_t letras = desdeA & ~alemDeZ & ~quatro & kTopos;
  return quatro - (letras >> 10);
}

bool LeNumero(std::u16string_view texto, int pos, int tam, int& valor) {
  if (pos < 0 || static_cast<size_t>(pos + tam) > texto.size()) return false;
  valor = 0;
  for (int i = 0; i < tam; ++i) {
    const char16_t c = texto[static_cast<size_t>(pos + i)];
    if (c < u'0' || c > u'9') return false;
    valor = valor * 10 + (c - u'0');
  }
  return true;
}

// The thread's window of two-digit years, in one place: every date of every record looks it up.
struct JanelaDoThread {
  // The first year of the window while a JanelaDeAnosFixa lives; 0 otherwise.
  int anoBaseFixo = 0;
  // The first year of the window today, worked out once a day, not for every date.
  int base = 0;
  int64_t dia = -1;
};
thread_local JanelaDoThread tJanela;

int BaseDaJanela() {
  JanelaDoThread& j = tJanela;
  if (j.anoBaseFixo != 0) return j.anoBaseFixo;
  const auto hoje = static_cast<int64_t>(Date());
  if (hoje != j.dia) {
    j.base = YearOf(static_cast<TDateTime>(hoje)) - 50;
    j.dia = hoje;
  }
  return j.base;
}

// Two-digit years fall in the window from the current year minus 50 to plus 49, which starts at
// `base`.
int AnoCompleto(int yy, int base) {
  int ano = base / 100 * 100 + yy;
  if (ano < base) ano += 100;
  return ano;
}

int AnoCompleto(int yy) { return AnoCompleto(yy, BaseDaJanela()); }

// Whether a year's last two digits read back as the year itself.
bool AnoNaJanela(int ano) {
  const int base = BaseDaJanela();
  // A window from year 0 on holds exactly the hundred years it reads back; one before year 0 (a
  // clock pinned to the first century) keeps the rule of the digits.
  if (base >= 0) return ano >= base && ano - base < 100;
  return ano >= 0 && AnoCompleto(ano % 100) == ano;
}

// Refuses a date whose two-digit year would read back as another year (positions 0 when the
// date is not written into a record yet).
void AnoEmDoisDigitos(TDateTime data, int ini, int fim) {
  if (AnoCabeEmDoisDigitos(data)) return;
  const int base = BaseDaJanela();
  const std::u16string onde =
      ini > 0 ? Format(u" nas posições %d a %d do registro", {ini, fim}) : std::u16string();
  throw Exception(Format(u"A data %s não pode ser gravada com o ano em dois dígitos%s: o banco a leria em "
                         u"outro século (só os anos de %d a %d cabem em dois dígitos)",
                         {FormatarDataRegistro(data, u"dd/mm/yyyy"), onde, base, base + 99}));
}

// Appends the decimal digits of a non-negative number, zero-filled on the left to `largura`.
void AcrescentaDigitos(std::u16string& destino, int64_t valor, int largura) {
  char buf[24];
  const auto fim = std::to_chars(buf, buf + sizeof buf, valor).ptr;
  const size_t n = static_cast<size_t>(fim - buf);
  if (static_cast<int>(n) < largura) destino.append(static_cast<size_t>(largura) - n, u'0');
  for (const char* p = buf; p != fim; ++p) destino.push_back(static_cast<char16_t>(*p));
}

// An amount held with four decimals, as the host would read it: "-1234,5678" keeps only the
// decimals that are not zero beyond the cents ("12,30", "0,0150").
std::u16string TextoValor(Currency valor) {
  const int64_t raw = valor.Raw();
  const uint64_t abs = raw < 0 ? uint64_t(0) - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  std::u16string decimais = PadLeft(IntToStr(static_cast<int64_t>(abs % 10000)), 4, u'0');
  while (decimais.size() > 2 && decimais.back() == u'0') decimais.pop_back();
  std::u16string texto = raw < 0 ? u"-" : u"";
  texto.append(IntToStr(static_cast<int64_t>(abs / 10000)));
  texto.push_back(u',');
  texto.append(decimais);
  return texto;
}

// Where a refused value was to go: the columns of the record line, or the barcode (or another
// code built apart, `lugar`), which has no columns a host could look for.
std::u16string Onde(int ini, int fim, std::u16string_view lugar) {
  return lugar.empty() ? Format(u"nas posições %d a %d do registro", {ini, fim}) : u"no " + std::u16string(lugar);
}

[[noreturn]] void NaoCabe(std::u16string_view nome, std::u16string_view valor, int ini, int fim, std::u16string_view lugar) {
  const std::u16string prefixo = nome.empty() ? u"O valor " : std::u16string(nome) + u": o valor ";
  throw Exception(Format(u"%s%s não cabe %s (%d dígitos)", {prefixo, valor, Onde(ini, fim, lugar), fim - ini + 1}));
}

[[noreturn]] void CasasDemais(std::u16string_view nome, std::u16string_view valor, int casas, int ini, int fim,
                              std::u16string_view lugar) {
  const std::u16string prefixo = nome.empty() ? u"O valor " : std::u16string(nome) + u": o valor ";
  throw Exception(Format(u"%s%s tem mais casas decimais do que cabem %s (%s)",
                         {prefixo, valor, Onde(ini, fim, lugar),
                          casas == 0   ? std::u16string(u"nenhuma casa decimal")
                          : casas == 1 ? std::u16string(u"uma casa decimal")
                                       : Format(u"%d casas decimais", {casas})}));
}

[[noreturn]] void NaoSoDigitos(std::u16string_view nome, std::u16string_view valor, int ini, int fim, std::u16string_view lugar) {
  const std::u16string prefixo = nome.empty() ? u"O valor " : std::u16string(nome) + u": o valor ";
  throw Exception(Format(u"%s%s não é só de dígitos e não pode ser gravado %s", {prefixo, valor, Onde(ini, fim, lugar)}));
}

bool Letra(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Nothing but blanks, or nothing: a value the host did not give.
bool EmBranco(std::u16string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char16_t c) { return c == u' '; });
}

// A blank document is none: refused in the words of the required-data checks, with the columns.
void SemDocumento(int ini, int fim, std::u16string_view documento, std::u16string_view nome) {
  if (!EmBranco(documento)) return;
  throw Exception(Format(u"%s não informado (posições %d a %d do registro)",
                         {nome.empty() ? std::u16string_view(u"CNPJ/CPF") : nome, ini, fim}));
}

[[noreturn]] void ComLetras(std::u16string_view nome, std::u16string_view valor, int ini, int fim, std::u16string_view lugar) {
  const std::u16string prefixo = nome.empty() ? u"O valor " : std::u16string(nome) + u": o valor ";
  throw Exception(Format(u"%s%s tem letras e não pode ser gravado %s, que só %s dígitos",
                         {prefixo, valor, Onde(ini, fim, lugar), std::u16string_view(lugar.empty() ? u"aceitam" : u"aceita")}));
}

// A number or code that must be digits alone: one with letters, or with anything else, is refused
// in the words of each case, naming where it was to go. The refusal stands apart, so that the
// check, which every code of every record passes, is made where the code is written.
[[noreturn]] void RecusaNaoDigitos(std::u16string_view texto, std::u16string_view nome, int ini, int fim,
                                   std::u16string_view lugar) {
  if (std::any_of(texto.begin(), texto.end(), Letra)) ComLetras(nome, texto, ini, fim, lugar);
  NaoSoDigitos(nome, texto, ini, fim, lugar);
}

void ExigeDigitos(std::u16string_view texto, std::u16string_view nome, int ini, int fim, std::u16string_view lugar) {
  if (!SoAlgarismos(texto)) RecusaNaoDigitos(texto, nome, ini, fim, lugar);
}

}  // namespace

std::u16string_view TextosLidos::operator()(TZuvoCampoTexto campo) {
  const TTextoCompacto texto = fTitulo.Texto(campo);
  if (texto.size() > std::size(fUnidades) - fUsadas) return fLongos.emplace_front(texto.str());
  char16_t* destino = fUnidades + fUsadas;
  texto.Copia(destino);
  fUsadas += texto.size();
  return {destino, texto.size()};
}

void SoDigitosNoCodigoBarras(std::u16string_view texto, std::u16string_view nome) {
  ExigeDigitos(texto, nome, 0, 0, TRegistro::kCodigoDeBarras);
}

void SoDigitosNoRegistro(std::u16string_view texto, std::u16string_view nome, int ini, int fim) {
  ExigeDigitos(texto, nome, ini, fim, {});
}

std::u16string CodigoPelaEsquerda(std::u16string_view texto, int largura, std::u16string_view nome,
                                  std::u16string_view lugar) {
  const std::u16string aparado = Trim(std::u16string(texto));
  const int tamanho = std::max(largura, static_cast<int>(aparado.size()));
  TRegistro codigo = TRegistro::Parte(tamanho, lugar);
  return std::move(codigo.NObrigatorio(1, tamanho, aparado, nome)).Texto().substr(0, static_cast<size_t>(largura));
}

std::u16string NumeroObrigatorio(std::u16string_view texto, int largura, std::u16string_view nome,
                                 std::u16string_view lugar) {
  TRegistro numero = TRegistro::Parte(largura, lugar);
  return std::move(numero.NObrigatorio(1, largura, texto, nome)).Texto();
}

std::u16string NumeroImpresso(std::u16string_view texto, std::u16string_view nome, int largura) {
  const int tamanho = std::max({1, largura, static_cast<int>(texto.size())});
  TRegistro numero = TRegistro::Parte(tamanho, TRegistro::kBoleto);
  const std::u16string digitos = std::move(numero.NObrigatorio(1, tamanho, texto, nome)).Texto();
  return digitos.substr(std::min(digitos.find_first_not_of(u'0'), digitos.size() - std::max(1, largura)));
}

namespace {

[[noreturn]] void Negativo(std::u16string_view nome, std::u16string_view valor, int ini, int fim, std::u16string_view lugar) {
  const std::u16string prefixo = nome.empty() ? u"O valor " : std::u16string(nome) + u": o valor ";
  throw Exception(Format(u"%s%s é negativo e não pode ser gravado %s", {prefixo, valor, Onde(ini, fim, lugar)}));
}

// The field as LerCampo cuts it, read in place.
std::u16string_view CampoNaLinha(std::u16string_view linha, int ini, int fim) {
  if (fim < ini) return {};
  const int64_t pos = ini < 1 ? 1 : ini;
  if (pos > static_cast<int64_t>(linha.size())) return {};
  return linha.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(int64_t{fim} - ini + 1));
}

// The field as LerCampo cuts it, without what Trim drops around it, read in place: numbers are
// read from every field of every return record, and a copy of each would cost more than reading it.
std::u16string_view CampoAparado(std::u16string_view linha, int ini, int fim) {
  std::u16string_view campo = CampoNaLinha(linha, ini, fim);
  while (!campo.empty() && campo.front() <= u' ') campo.remove_prefix(1);
  while (!campo.empty() && campo.back() <= u' ') campo.remove_suffix(1);
  return campo;
}

}  // namespace

JanelaDeAnosFixa::JanelaDeAnosFixa() : fAnterior(tJanela.anoBaseFixo) {
  if (tJanela.anoBaseFixo == 0) tJanela.anoBaseFixo = YearOf(Date()) - 50;
}

JanelaDeAnosFixa::~JanelaDeAnosFixa() { tJanela.anoBaseFixo = fAnterior; }

TRegistro TRegistro::Parte(int largura, std::u16string_view lugar) {
  TRegistro r(largura);
  r.fLugar = lugar;
  return r;
}

TRegistro::TRegistro(int largura, int primeira) : TRegistro(largura) {
  if (primeira < 1) throw Exception(Format(u"Primeira posição de registro inválida: %d", {primeira}));
  fDesvio = primeira - 1;
  fEscrito = fDesvio;
  fUltima = fDesvio + fLargura;
}

namespace {

// A ready blank line: a record copied from it is much cheaper than one filled unit by unit,
// record after record. Made when compiling, so that no record asks whether it is made yet.
constexpr std::array<char16_t, 512> kBrancos = [] {
  std::array<char16_t, 512> brancos{};
  brancos.fill(u' ');
  return brancos;
}();

std::u16string LinhaEmBranco(int largura) {
  if (largura <= 0) throw Exception(Format(u"Largura de registro inválida: %d", {largura}));
  if (largura <= static_cast<int>(kBrancos.size())) return std::u16string(kBrancos.data(), static_cast<size_t>(largura));
  return std::u16string(static_cast<size_t>(largura), u' ');
}

}  // namespace

// The line is made where the record keeps it, not made apart and moved in.
TRegistro::TRegistro(int largura) : fLargura(largura), fTexto(LinhaEmBranco(largura)), fUltima(largura) {}

void TRegistro::ForaDeOrdem(int ini, int fim) const {
  throw Exception(Format(u"Registro de %d posições: campo %d-%d fora de ordem (próxima posição: %d)",
                         {fLargura, ini, fim, fEscrito + 1}));
}

namespace {

// The digits of `v` from the right of the `i + 1` units at `destino` while they fit; answers what
// is left of `v` (0 where it fitted) and moves `i` to the last place still unwritten.
template <class Numero>
Numero DigitosDaDireita(char16_t* destino, int& i, Numero v) {
  for (; i >= 1 && v >= 10; i -= 2) {
    const auto par = static_cast<size_t>(v % 100);
    v /= 100;
    EscreveDoisDigitos(destino + i - 1, static_cast<unsigned>(par));
  }
  if (i >= 0 && v != 0) {
    destino[i--] = static_cast<char16_t>(u'0' + v % 10);
    v /= 10;
  }
  return v;
}

}  // namespace

bool TRegistro::Digitos(char16_t* destino, int tam, uint64_t valor) {
  int i = tam - 1;
  // Counters, sequences and nearly every amount fit 32 bits, where a division costs less.
  const uint64_t resto = valor <= UINT32_MAX ? DigitosDaDireita(destino, i, static_cast<uint32_t>(valor))
                                             : DigitosDaDireita(destino, i, valor);
  // Most amounts of a record are zero or short: the zeros on their left need no division.
  PreencheZeros(destino, static_cast<size_t>(i + 1));
  return resto == 0;
}

TRegistro& TRegistro::Grava(int ini, int fim, std::u16string_view campo) {
  const int tam = fim - ini + 1;
  if (static_cast<int>(campo.size()) != tam && ini == fEscrito + 1 && fim >= ini && fim <= fUltima)
    throw Exception(Format(u"Registro: o campo %d-%d tem %d posições e recebeu \"%s\"",
                           {ini, fim, tam, campo}));
  char16_t* destino = Campo(ini, fim);
  std::copy(campo.begin(), campo.end(), destino);
  return Avanca(fim);
}

// Made part of each writer that has found its field already: every code it writes is spared a
// second look at the field's place and a call.
[[gnu::always_inline]] inline bool TRegistro::DigitosAlinhados(char16_t* destino, size_t tam,
                                                               std::u16string_view digitos) {
  while (digitos.size() > tam && digitos.front() == u'0') digitos.remove_prefix(1);
  if (digitos.size() > tam) return false;
  const size_t n = digitos.size();
  PreencheZeros(destino, tam - n);
  CopiaCurta(destino + (tam - n), digitos.data(), n);
  return true;
}

TRegistro& TRegistro::N(int ini, int fim, std::u16string_view digitos, std::u16string_view nome) {
  char16_t* destino = Campo(ini, fim);
  if (!DigitosAlinhados(destino, static_cast<size_t>(fim - ini + 1), digitos)) NaoCabe(nome, digitos, ini, fim, fLugar);
  return Avanca(fim);
}

void TRegistro::NumeroRecusado(int ini, int fim, int64_t valor, std::u16string_view nome) {
  if (valor < 0) Negativo(nome, IntToStr(valor), ini, fim, fLugar);
  char16_t* destino = fTexto.data() + (fEscrito - fDesvio);
  std::fill(destino, destino + (fim - ini + 1), u' ');
  NaoCabe(nome, IntToStr(valor), ini, fim, fLugar);
}

TRegistro& TRegistro::NDigitos(int ini, int fim, std::u16string_view texto, std::u16string_view nome) {
  char16_t* destino = Campo(ini, fim);
  // Typed without its mask, as most numbers are, it is written as it is, before any look for a
  // mask or for letters.
  if (SoAlgarismos(texto)) {
    if (!DigitosAlinhados(destino, static_cast<size_t>(fim - ini + 1), texto)) NaoCabe(nome, texto, ini, fim, fLugar);
    return Avanca(fim);
  }
  // Letters are part of the number, and so is any other character but the mask: dropping them
  // would send another number.
  if (!SoDigitosEMascara(texto)) {
    if (std::any_of(texto.begin(), texto.end(), Letra)) ComLetras(nome, texto, ini, fim, fLugar);
    NaoSoDigitos(nome, texto, ini, fim, fLugar);
  }
  // The significant digits, without the mask, need no string of their own: they fit the field.
  const size_t tam = static_cast<size_t>(fim - ini + 1);
  char16_t digitos[64];
  size_t n = 0;
  for (const char16_t c : texto) {
    if (c < u'0' || c > u'9' || (n == 0 && c == u'0')) continue;
    if (n == tam || n == std::size(digitos)) NaoCabe(nome, texto, ini, fim, fLugar);
    digitos[n++] = c;
  }
  return N(ini, fim, std::u16string_view(digitos, n));
}

TRegistro& TRegistro::NCodigo(int ini, int fim, std::u16string_view texto, std::u16string_view nome) {
  char16_t* destino = Campo(ini, fim);
  // Blanks around the number (a field read from a return file) are no part of it.
  while (!texto.empty() && texto.front() == u' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == u' ') texto.remove_suffix(1);
  ExigeDigitos(texto, nome, ini, fim, fLugar);
  if (!DigitosAlinhados(destino, static_cast<size_t>(fim - ini + 1), texto)) NaoCabe(nome, texto, ini, fim, fLugar);
  return Avanca(fim);
}

TRegistro& TRegistro::NObrigatorio(int ini, int fim, std::u16string_view texto, std::u16string_view nome) {
  Campo(ini, fim);
  if (EmBranco(texto)) {
    const std::u16string prefixo = nome.empty() ? u"O valor" : std::u16string(nome) + u": o valor";
    throw Exception(Format(u"%s não foi informado e não pode faltar %s", {prefixo, Onde(ini, fim, fLugar)}));
  }
  return NAgenciaConta(ini, fim, texto, nome);
}

TRegistro& TRegistro::Documento(int ini, int fim, std::u16string_view documento, std::u16string_view nome) {
  // Nearly every document is typed as its digits alone, and goes in as it is: no such one is
  // blank, so it is spared the look for blanks.
  if (!documento.empty() && SoAlgarismos(documento)) return N(ini, fim, documento, nome);
  SemDocumento(ini, fim, documento, nome);
  // Only a text with letters can be an alphanumeric CNPJ: every other document is told apart
  // without the copy that finding one makes.
  if (std::none_of(documento.begin(), documento.end(), Letra)) return NDigitos(ini, fim, documento, nome);
  const std::u16string cnpj = CNPJAlfanumerico(documento);
  if (cnpj.empty()) return NDigitos(ini, fim, documento, nome);
  Campo(ini, fim);
  // A CNPJ's shape whose check digits fail is a mistyped CNPJ (or text around a CPF): refused
  // here in those words, where the digits-only rule would blame the letters.
  if (!ValidarCNPJ(cnpj).empty()) {
    const std::u16string prefixo = nome.empty() ? u"O valor " : std::u16string(nome) + u": o valor ";
    throw Exception(Format(u"%s%s não é um CNPJ válido e não pode ser gravado %s",
                           {prefixo, documento, Onde(ini, fim, fLugar)}));
  }
  if (cnpj.size() > static_cast<size_t>(fim - ini + 1)) NaoCabe(nome, documento, ini, fim, fLugar);
  return N(ini, fim, cnpj);
}

TRegistro& TRegistro::DocumentoSeHouver(int ini, int fim, std::u16string_view documento, std::u16string_view nome) {
  if (EmBranco(documento)) return Zeros(ini, fim);
  return Documento(ini, fim, documento, nome);
}

TRegistro& TRegistro::DocumentoEsquerda(int ini, int fim, std::u16string_view documento, std::u16string_view nome) {
  SemDocumento(ini, fim, documento, nome);
  if (!CNPJAlfanumerico(documento).empty()) return Documento(ini, fim, documento, nome);
  return NEsquerda(ini, fim, SemMascara(documento), nome);
}

TRegistro& TRegistro::NEsquerda(int ini, int fim, std::u16string_view digitos, std::u16string_view nome) {
  char16_t* destino = Campo(ini, fim);
  const size_t tam = static_cast<size_t>(fim - ini + 1);
  if (std::any_of(digitos.begin(), digitos.end(), [](char16_t c) { return c < u'0' || c > u'9'; }))
    NaoSoDigitos(nome, digitos, ini, fim, fLugar);
  if (digitos.size() > tam) NaoCabe(nome, digitos, ini, fim, fLugar);
  std::copy(digitos.begin(), digitos.end(), destino);
  std::fill(destino + digitos.size(), destino + tam, u'0');
  return Avanca(fim);
}

TRegistro& TRegistro::Codigo(int ini, int fim, std::u16string_view codigo, std::u16string_view nome) {
  char16_t* destino = Campo(ini, fim);
  if (codigo.size() > static_cast<size_t>(fim - ini + 1)) NaoCabe(nome, codigo, ini, fim, fLugar);
  // A check digit, a wallet, a document number: a few units, which a call of the library's copy
  // costs more than.
  CopiaCurta(destino, codigo.data(), codigo.size());
  return Avanca(fim);
}

TRegistro& TRegistro::CodigoObrigatorio(int ini, int fim, std::u16string_view codigo, std::u16string_view nome) {
  if (EmBranco(codigo)) return NObrigatorio(ini, fim, codigo, nome);
  return Codigo(ini, fim, codigo, nome);
}

TRegistro& TRegistro::CodigoDigitos(int ini, int fim, std::u16string_view codigo, std::u16string_view nome) {
  Campo(ini, fim);
  ExigeDigitos(codigo, nome, ini, fim, fLugar);
  return Codigo(ini, fim, codigo, nome);
}

// As CopiaCurta, upper-cased on the way: the texts of a record line are a few dozen units.
void TRegistro::CopiaMaiuscula(char16_t* destino, const char16_t* origem, size_t n) {
  uint64_t quatro;
  if (n < 4) {
    for (size_t i = 0; i < n; ++i) {
      destino[i] = MaiusculaAscii(origem[i]);
    }
    return;
  }
  for (size_t i = 0; i + 4 < n; i += 4) {
    std::memcpy(&quatro, origem + i, sizeof quatro);
    quatro = QuatroMaiusculas(quatro);
    std::memcpy(destino + i, &quatro, sizeof quatro);
  }
  std::memcpy(&quatro, origem + (n - 4), sizeof quatro);
  quatro = QuatroMaiusculas(quatro);
  std::memcpy(destino + (n - 4), &quatro, sizeof quatro);
}

TRegistro& TRegistro::Direita(int ini, int fim, std::u16string_view texto) {
  char16_t* destino = Campo(ini, fim);
  const size_t tam = static_cast<size_t>(fim - ini + 1);
  const size_t n = std::min(tam, texto.size());
  std::copy(texto.begin(), texto.begin() + static_cast<std::ptrdiff_t>(n), destino + (tam - n));
  return Avanca(fim);
}

TRegistro& TRegistro::Valor(int ini, int fim, Currency valor, int casasDecimais, std::u16string_view nome) {
  char16_t* destino = Campo(ini, fim);
  if (casasDecimais < 0 || casasDecimais > 8)
    throw Exception(Format(u"Registro: %d casas decimais no campo %d-%d (de 0 a 8)", {casasDecimais, ini, fim}));
  // Most amounts of a record are none (no discount, no IOF, no abatement): zeros, nothing to divide.
  if (valor.Raw() == 0) {
    PreencheZeros(destino, static_cast<size_t>(fim - ini + 1));
    return Avanca(fim);
  }
  if (valor.Raw() < 0) Negativo(nome, TextoValor(valor), ini, fim, fLugar);
  // The amount holds four decimals: a field with as many or more carries it exactly; one with
  // fewer carries only an amount without digits beyond them. Rounded, 0,4115 a day would reach
  // the bank as 0,41 while the boleto says 0,4115: such an amount is refused, naming it.
  uint64_t n;
  if (casasDecimais < 4) {
    const uint64_t divisor = casasDecimais == 3 ? 10 : casasDecimais == 2 ? 100 : casasDecimais == 1 ? 1000 : 10000;
    const uint64_t raw = static_cast<uint64_t>(valor.Raw());
    if (raw % divisor != 0) CasasDemais(nome, TextoValor(valor), casasDecimais, ini, fim, fLugar);
    n = raw / divisor;
  } else {
    unsigned __int128 m = static_cast<uint64_t>(valor.Raw());
    for (int i = 4; i < casasDecimais; ++i) m *= 10;
    if (m > UINT64_MAX) NaoCabe(nome, TextoValor(valor), ini, fim, fLugar);
    n = static_cast<uint64_t>(m);
  }
  if (!Digitos(destino, fim - ini + 1, n)) {
    std::fill(destino, destino + (fim - ini + 1), u' ');
    NaoCabe(nome, TextoValor(valor), ini, fim, fLugar);
  }
  return Avanca(fim);
}

TRegistro& TRegistro::Data(int ini, int fim, TDateTime data, std::u16string_view formato) {
  // The patterns of the record tables, written in place; any other goes through the general form.
  const bool curto = MesmoFormato(formato, u"ddmmyy"sv);
  if ((curto || MesmoFormato(formato, u"ddmmyyyy"sv)) && static_cast<int>(formato.size()) == fim - ini + 1) {
    char16_t* destino = Campo(ini, fim);
    if (data == 0) {
      PreencheZeros(destino, formato.size());
    } else {
      int ano, mes, dia;
      DecodeDate(data, ano, mes, dia);
      if (curto && !AnoNaJanela(ano)) AnoEmDoisDigitos(data, ini, fim);
      // Day, month and year always fit their places (four keep a year's last four digits, as
      // Digitos would), so they go through the writer of widths known when compiling.
      DigitosFixos<2>(destino, static_cast<uint64_t>(dia));
      DigitosFixos<2>(destino + 2, static_cast<uint64_t>(mes));
      // A year that passed the window is not negative: its last digits need no signed division.
      if (curto)
        DigitosFixos<2>(destino + 4, static_cast<unsigned>(ano) % 100);
      else
        DigitosFixos<4>(destino + 4, static_cast<uint64_t>(ano));
    }
    return Avanca(fim);
  }
  // Apart, so that the record tables' own patterns are written without its frame.
  const auto formatada = [this](int ini, int fim, TDateTime data, std::u16string_view formato)
                             __attribute__((noinline)) -> TRegistro& {
    Campo(ini, fim);
    if (data != 0 && AnalisaFormato(formato).digitosAno == 2) AnoEmDoisDigitos(data, ini, fim);
    return Grava(ini, fim, FormatarDataRegistro(data, formato));
  };
  return formatada(ini, fim, data, formato);
}

TRegistro& TRegistro::Hora(int ini, int fim, TDateTime hora, std::u16string_view formato) {
  int h, m, s, ms;
  DecodeTime(hora, h, m, s, ms);
  std::u16string texto;
  for (size_t i = 0; i < formato.size();) {
    const std::u16string_view resto = formato.substr(i);
    if (resto.starts_with(u"hh")) { AcrescentaDigitos(texto, h, 2); i += 2; }
    else if (resto.starts_with(u"mm") || resto.starts_with(u"nn")) { AcrescentaDigitos(texto, m, 2); i += 2; }
    else if (resto.starts_with(u"ss")) { AcrescentaDigitos(texto, s, 2); i += 2; }
    else { texto.push_back(formato[i]); ++i; }
  }
  return Grava(ini, fim, texto);
}

void TRegistro::ValidaCompleto() const {
  if (fEscrito != fUltima)
    throw Exception(Format(u"Registro de %d posições incompleto: escrito até a posição %d", {fLargura, fEscrito}));
}

std::u16string TRegistro::Texto() const& {
  ValidaCompleto();
  return fTexto;
}

std::u16string TRegistro::Texto() && {
  ValidaCompleto();
  return std::move(fTexto);
}

bool AnoCabeEmDoisDigitos(TDateTime data) { return AnoNaJanela(YearOf(data)); }

std::u16string FormatarDataRegistro(TDateTime data, std::u16string_view formato) {
  if (data == 0) return std::u16string(formato.size(), u'0');
  if (AnalisaFormato(formato).digitosAno == 2) AnoEmDoisDigitos(data, 0, 0);
  int ano, mes, dia;
  DecodeDate(data, ano, mes, dia);
  std::u16string out;
  out.reserve(formato.size());
  for (size_t i = 0; i < formato.size();) {
    const std::u16string_view resto = formato.substr(i);
    if (resto.starts_with(u"yyyy")) { AcrescentaDigitos(out, ano, 4); i += 4; }
    else if (resto.starts_with(u"yy")) { AcrescentaDigitos(out, ano % 100, 2); i += 2; }
    else if (resto.starts_with(u"dd")) { AcrescentaDigitos(out, dia, 2); i += 2; }
    else if (resto.starts_with(u"mm")) { AcrescentaDigitos(out, mes, 2); i += 2; }
    else { out.push_back(formato[i]); ++i; }
  }
  return out;
}

// --- Return reading context --------------------------------------------------------------------

struct LeituraRetorno::Estado {
  std::unique_ptr<TLinhasRetorno> proprias;
  const TLinhasRetorno& linhas;
  int largura;
  std::u16string arquivo;
  LeituraRetorno::Estado* anterior;
  bool aparaNumerosDocumento = false;

  // The last distinct texts the field readers read, newest at `proximo - 1`, with the line each
  // is (or is a copy of); -1 for a text a reader built, which belongs to no line. Readers go
  // through a file in order, so a text is looked for only near the line read last (and in the
  // header and first detail, which readers read again).
  struct Lida {
    const char16_t* texto = nullptr;
    int indice = -1;
  };
  std::array<Lida, 8> recentes{};
  size_t proximo = 0;
  int ultimoIndice = 0;

  const Lida& Recente(size_t k) const { return recentes[(proximo - k) % recentes.size()]; }

  // The address last found to be the newest text noted, and how many texts the lines had handed
  // out then: every field of a record is read from one line, and until another line is handed
  // out, that address still tells the same line.
  const char16_t* confirmado = nullptr;
  size_t entreguesAoConfirmar = 0;

  void Nota(std::u16string_view linha) {
    // Every field of a record but the first is read from the line confirmed last.
    if (linha.data() == confirmado && linhas.Entregues() == entreguesAoConfirmar) return;
    NotaOutra(linha);
  }

  [[gnu::noinline]] void NotaOutra(std::u16string_view linha) {
    if (linha.data() == nullptr) return;
    const int doEndereco = linhas.IndiceDoEndereco(linha.data());
    int indice = doEndereco;
    // The same line as the last one noted. A line's text is a copy, and a later line's copy may
    // take the address an earlier one had: the address alone does not tell.
    if (proximo > 0 && Recente(1).texto == linha.data() && Recente(1).indice == indice && indice >= 0) {
      Confirma(linha.data());
      return;
    }
    if (indice < 0 && !linha.empty()) {
      const int perto[] = {ultimoIndice, ultimoIndice + 1, ultimoIndice + 2, ultimoIndice - 1, 0, 1};
      for (int i : perto)
        if (indice < 0 && i >= 0 && i < linhas.Count() && linhas.Igual(i, linha)) indice = i;
    }
    if (indice >= 0) ultimoIndice = indice;
    recentes[proximo++ % recentes.size()] = {linha.data(), indice};
    // A line told by its text, not its address, is looked for again at the next field.
    Confirma(doEndereco >= 0 ? linha.data() : nullptr);
  }

  void Confirma(const char16_t* texto) {
    confirmado = texto;
    entreguesAoConfirmar = linhas.Entregues();
  }

  // The line a reader read a field from: the line itself, a copy of it, or, for a text the
  // reader built from a line, the line it read last.
  int Indice(std::u16string_view linha) const {
    if (const int i = linhas.IndiceDoEndereco(linha.data()); i >= 0) return i;
    if (!linha.empty())
      for (int i = 0; i < linhas.Count(); ++i)
        if (linhas.Igual(i, linha)) return i;
    return UltimaLida();
  }

  // The line `texto` stands in: the lines read last first, then the whole file.
  int IndiceDoTexto(std::u16string_view texto) const {
    if (texto.empty()) return UltimaLida();
    for (size_t k = 1; k <= recentes.size() && k <= proximo; ++k) {
      const int i = Recente(k).indice;
      if (i >= 0 && linhas[i].find(texto) != std::u16string::npos) return i;
    }
    for (int i = 0; i < linhas.Count(); ++i)
      if (linhas[i].find(texto) != std::u16string::npos) return i;
    return UltimaLida();
  }

  int UltimaLida() const {
    for (size_t k = 1; k <= recentes.size() && k <= proximo; ++k)
      if (Recente(k).indice >= 0) return Recente(k).indice;
    return -1;
  }

  std::u16string Local(int indice) const {
    std::u16string local = u"Arquivo de retorno";
    if (!arquivo.empty()) local += u" \"" + arquivo + u"\"";
    if (indice >= 0) local += u", linha " + IntToStr(indice + 1);
    return local;
  }
};

namespace {

thread_local LeituraRetorno::Estado* tLeitura = nullptr;

void NotaLinha(LeituraRetorno::Estado* leitura, std::u16string_view linha) {
  if (leitura != nullptr) leitura->Nota(linha);
}

// A field's text as a message can show it: control characters (a NUL would end the host's
// text) become "?".
std::u16string Visivel(std::u16string_view campo) {
  std::u16string texto(campo);
  for (char16_t& c : texto)
    if (c < u' ' || c == 0x7F) c = u'?';
  return texto;
}

[[noreturn]] void FalhaCampo(std::u16string_view linha, int ini, int fim, std::u16string_view problema) {
  const std::u16string posicoes = Format(u"posições %d a %d: ", {ini, fim});
  if (tLeitura == nullptr) throw ECampoRetorno(u"P" + posicoes.substr(1) + std::u16string(problema));
  throw ECampoRetorno(tLeitura->Local(tLeitura->Indice(linha)) + u", " + posicoes + std::u16string(problema));
}

// A number or date column as it stands in the line. While a return file is read, a line shorter
// than its record that ends in or before the column lost what the column held.
[[gnu::noinline]] std::u16string_view CampoNumericoNaBorda(std::u16string_view linha, int ini, int fim, bool data) {
  if (tLeitura != nullptr && fim >= ini && static_cast<int64_t>(linha.size()) < fim &&
      static_cast<int64_t>(linha.size()) < tLeitura->largura && ini <= tLeitura->largura) {
    const bool dentro = static_cast<int64_t>(linha.size()) >= ini;
    FalhaCampo(linha, ini, fim,
               Format(u"linha incompleta: termina na posição %d, %s de um campo que deve conter %s",
                      {static_cast<int64_t>(linha.size()), dentro ? u"dentro" : u"antes",
                       data ? u"uma data" : u"um número"}));
  }
  return CampoNaLinha(linha, ini, fim);
}

std::u16string_view CampoNumerico(LeituraRetorno::Estado* leitura, std::u16string_view linha, int ini, int fim,
                                  bool data) {
  NotaLinha(leitura, linha);
  // A field that lies whole inside the line, as nearly every one does, has nothing to check.
  if (ini >= 1 && fim >= ini && static_cast<size_t>(fim) <= linha.size())
    return linha.substr(static_cast<size_t>(ini - 1), static_cast<size_t>(fim - ini + 1));
  return CampoNumericoNaBorda(linha, ini, fim, data);
}

using detail::ForaDosDigitos;
using detail::MarcaForaDosDigitos;
using detail::MenosZeros;
using detail::QuatroUnidades;

// The number four digits write, from their values in the four lanes of a word: one product puts
// d0*1000 + d1*100 + d2*10 + d3 in the top lane, and no lane below it passes 999, so nothing
// carries into it.
uint64_t NumeroDeQuatro(uint64_t valores) { return (valores * 0x03E80064000A0001ull) >> 48; }

// The number a field of one to eighteen digits alone writes (eighteen cannot pass INT64_MAX);
// false for any other field. A field of four units or more is read four at a time, its last few
// in the four units that end the field, those already read counting as leading zeros. Made part
// of each reader: every amount of every detail passes here, and a call costs a word's reading.
[[gnu::always_inline]] inline bool SoDigitos(std::u16string_view campo, uint64_t& valor) {
  const size_t n = campo.size();
  if (n == 0 || n > 18) return false;
  uint64_t v = 0;
  if constexpr (std::endian::native == std::endian::little) {
    if (n >= 4) {
      static constexpr uint64_t kPotencia[] = {1, 10, 100, 1000};
      const char16_t* p = campo.data();
      uint64_t marcas = 0;
      size_t i = 0;
      for (; n - i >= 4; i += 4) {
        const uint64_t d = MenosZeros(QuatroUnidades(p + i));
        marcas |= MarcaForaDosDigitos(d);
        v = v * 10000 + NumeroDeQuatro(d);
      }
      if (const size_t resto = n - i; resto > 0) {
        const uint64_t d = MenosZeros(QuatroUnidades(p + n - 4));
        marcas |= MarcaForaDosDigitos(d);
        v = v * kPotencia[resto] + NumeroDeQuatro(d & (~uint64_t{0} << (16 * (4 - resto))));
      }
      valor = v;
      return !ForaDosDigitos(marcas);
    }
  }
  bool digitos = true;
  for (const char16_t c : campo) {
    const auto d = static_cast<uint64_t>(static_cast<char16_t>(c - u'0'));
    digitos = digitos && d <= 9;
    v = v * 10 + d;
  }
  valor = v;
  return digitos;
}

#if defined(__SSE2__)
// SoDigitos of the `n` units that end at `fim` (1 to 16 of them), read in two vectors from the 16
// units that end there, which must lie in the same text: those before the field are masked out
// and count as leading zeros. Every amount of every detail passes here: a few vector steps
// instead of a word's reading for each four units.
//
// Here the units that are no digit are only gathered into `foraDosDigitos` (lanes other than
// zero), for a reader of several fields to look at them once; the number means nothing where any is.
[[gnu::always_inline]] inline uint64_t DigitosAte16Juntando(const char16_t* fim, size_t n, __m128i& foraDosDigitos) {
  static constexpr uint16_t kMascara[32] = {0,      0,      0,      0,      0,      0,      0,      0,
                                            0,      0,      0,      0,      0,      0,      0,      0,
                                            0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                            0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  const auto carrega = [](const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); };
  const __m128i zeros = _mm_set1_epi16(static_cast<short>(u'0'));
  const __m128i a = _mm_and_si128(_mm_sub_epi16(carrega(fim - 16), zeros), carrega(kMascara + n));
  const __m128i b = _mm_and_si128(_mm_sub_epi16(carrega(fim - 8), zeros), carrega(kMascara + n + 8));
  // A unit that is no digit ends above 9 once '0' is taken from it (those below '0' wrap around).
  const __m128i nove = _mm_set1_epi16(9);
  foraDosDigitos = _mm_or_si128(foraDosDigitos, _mm_or_si128(_mm_subs_epu16(a, nove), _mm_subs_epu16(b, nove)));
  // The digits joined in pairs, the pairs in fours and the fours in eights: each step multiplies
  // the higher-order lane of two neighbours (the lower one) by its power of ten and adds them.
  const __m128i dez = _mm_set1_epi32(0x0001000A);
  const __m128i pares = _mm_packs_epi32(_mm_madd_epi16(a, dez), _mm_madd_epi16(b, dez));
  const __m128i quatros = _mm_madd_epi16(pares, _mm_set1_epi32(0x00010064));
  const __m128i oitos = _mm_madd_epi16(_mm_packs_epi32(quatros, quatros), _mm_set1_epi32(0x00012710));
  const auto altos = static_cast<uint32_t>(_mm_cvtsi128_si32(oitos));
  const auto baixos = static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(oitos, 4)));
  return uint64_t{altos} * 100000000 + baixos;
}

[[gnu::always_inline]] inline bool SoDigitosDe(__m128i foraDosDigitos) {
  return _mm_movemask_epi8(_mm_cmpeq_epi16(foraDosDigitos, _mm_setzero_si128())) == 0xFFFF;
}

[[gnu::always_inline]] inline bool DigitosAte16(const char16_t* fim, size_t n, uint64_t& valor) {
  __m128i foraDosDigitos = _mm_setzero_si128();
  valor = DigitosAte16Juntando(fim, n, foraDosDigitos);
  return SoDigitosDe(foraDosDigitos);
}
#endif

// SoDigitos of a field that lies in the text starting at `linha`.
[[gnu::always_inline]] inline bool SoDigitosNaLinha(std::u16string_view campo, const char16_t* linha,
                                                    uint64_t& valor) {
#if defined(__SSE2__)
  const size_t n = campo.size();
  if (n >= 1 && n <= 16 && static_cast<size_t>(campo.data() - linha) + n >= 16)
    return DigitosAte16(campo.data() + n, n, valor);
#endif
  return SoDigitos(campo, valor);
}

// The field as a whole number: blanks around it ignored, blank reads as 0; false when it is
// anything else or does not fit.
bool InteiroDoCampo(std::u16string_view campo, int64_t& valor) {
  // Zero-filled fields may be wider than any number: leading zeros do not count against it.
  while (!campo.empty() && campo.front() == u' ') campo.remove_prefix(1);
  while (!campo.empty() && campo.back() == u' ') campo.remove_suffix(1);
  valor = 0;
  if (campo.empty()) return true;
  size_t i = 0;
  const bool negativo = campo[0] == u'-';
  if (campo[0] == u'-' || campo[0] == u'+') ++i;
  if (i == campo.size()) return false;
  uint64_t v = 0;
  if (campo.size() - i <= 18) {
    if (!SoDigitos(campo.substr(i), v)) return false;
  } else {
    for (; i < campo.size(); ++i) {
      const char16_t c = campo[i];
      if (c < u'0' || c > u'9') return false;
      v = v * 10 + static_cast<uint64_t>(c - u'0');
      if (v > static_cast<uint64_t>(INT64_MAX)) return false;
    }
  }
  valor = negativo ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
  return true;
}

[[noreturn]] void NaoEhInteiro(std::u16string_view linha, int ini, int fim, std::u16string_view campo) {
  FalhaCampo(linha, ini, fim, Format(u"'%s' is not a valid integer value", {Visivel(campo)}));
}

}  // namespace

LeituraRetorno::LeituraRetorno(const TLinhasRetorno& linhas, int largura, std::u16string arquivo)
    : fEstado(new Estado{nullptr, linhas, largura, std::move(arquivo), tLeitura}) {
  tLeitura = fEstado.get();
}

LeituraRetorno::LeituraRetorno(const TStringList& linhas, int largura, std::u16string arquivo) {
  auto proprias = std::make_unique<TLinhasRetorno>(linhas);
  const TLinhasRetorno& ref = *proprias;
  fEstado.reset(new Estado{std::move(proprias), ref, largura, std::move(arquivo), tLeitura});
  tLeitura = fEstado.get();
}

LeituraRetorno::~LeituraRetorno() { tLeitura = fEstado->anterior; }

std::u16string LeituraRetorno::Local() {
  return tLeitura == nullptr ? std::u16string() : tLeitura->Local(tLeitura->UltimaLida());
}

bool LeituraRetorno::Ativa() { return tLeitura != nullptr; }

void LeituraRetorno::AparaNumerosDocumento() { fEstado->aparaNumerosDocumento = true; }

bool LeituraRetorno::NumerosDocumentoAparados() { return tLeitura != nullptr && tLeitura->aparaNumerosDocumento; }

void LeituraRetorno::FalhaTexto(std::u16string_view texto, std::u16string_view problema) {
  while (!texto.empty() && texto.front() == u' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == u' ') texto.remove_suffix(1);
  const std::u16string mensagem = Format(problema, {Visivel(texto)});
  if (tLeitura == nullptr) throw ECampoRetorno(mensagem);
  const int indice = tLeitura->IndiceDoTexto(texto);
  std::u16string local = tLeitura->Local(indice);
  if (indice >= 0 && !texto.empty()) {
    const size_t pos = tLeitura->linhas[indice].find(texto);
    if (pos != std::u16string::npos)
      local += Format(u", posições %d a %d", {static_cast<int64_t>(pos + 1), static_cast<int64_t>(pos + texto.size())});
  }
  throw ECampoRetorno(local + u": " + mensagem);
}

void ConfereNossoNumeroRetorno(std::u16string_view texto) {
  if (!SoDigitosEMascara(texto) && LeituraRetorno::Ativa())
    LeituraRetorno::FalhaTexto(texto, u"Nosso Número \"%s\" deve conter apenas dígitos");
}

std::u16string LeituraRetorno::LocalDaLinha(int indice) {
  return tLeitura == nullptr ? std::u16string() : tLeitura->Local(indice);
}

std::u16string LeituraRetorno::Local(std::u16string_view texto) {
  while (!texto.empty() && texto.front() == u' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == u' ') texto.remove_suffix(1);
  return tLeitura == nullptr ? std::u16string() : tLeitura->Local(tLeitura->IndiceDoTexto(texto));
}

// --- Field readers -------------------------------------------------------------------------------

LeitorDaLinha::LeitorDaLinha(std::u16string_view linha) : fLinha(linha), fLeitura(tLeitura) {}

std::u16string_view LeitorDaLinha::Campo(int ini, int fim) const {
  NotaLinha(fLeitura, fLinha);
  return CampoNaLinha(fLinha, ini, fim);
}

void LeitorDaLinha::Campos(std::span<const std::array<int, 2>> campos, std::u16string_view* textos) const {
  NotaLinha(fLeitura, fLinha);
  for (const auto& [ini, fim] : campos) *textos++ = CampoNaLinha(fLinha, ini, fim);
}

std::u16string_view LeitorDaLinha::CampoTamanho(int ini, int tamanho) const {
  NotaLinha(fLeitura, fLinha);
  const int64_t pos = ini < 1 ? 1 : ini;
  if (tamanho <= 0 || pos > static_cast<int64_t>(fLinha.size())) return {};
  return fLinha.substr(static_cast<size_t>(pos - 1), static_cast<size_t>(tamanho));
}

int64_t LeitorDaLinha::Inteiro(int ini, int fim) const {
  const std::u16string_view campo = CampoNumerico(fLeitura, fLinha, ini, fim, false);
  int64_t valor;
  if (!InteiroDoCampo(campo, valor)) NaoEhInteiro(fLinha, ini, fim, campo);
  return valor;
}

int64_t LeitorDaLinha::Inteiro(int ini, int fim, int64_t padrao) const {
  NotaLinha(fLeitura, fLinha);
  // A field of digits alone, nearly every code, is its number without looking for blanks or a sign.
  uint64_t valor;
  if (const std::u16string_view campo = CampoNaLinha(fLinha, ini, fim); SoDigitos(campo, valor))
    return static_cast<int64_t>(valor);
  return StrToInt64Def(CampoAparado(fLinha, ini, fim), padrao);
}

namespace {

// An amount of digits alone and of up to fourteen, as every record writes one: it fits the four
// decimals whatever its own (`casasDecimais` up to four). False, and `valor` untouched, otherwise.
// The field lies in the line that starts at `linha`.
[[gnu::always_inline]] inline bool ValorDeDigitos(std::u16string_view campo, const char16_t* linha, int casasDecimais,
                                                  Currency& valor) {
  static constexpr int64_t kEscala[] = {10000, 1000, 100, 10, 1};
  uint64_t digitos;
  if (casasDecimais < 0 || casasDecimais > 4 || campo.size() > 14 || !SoDigitosNaLinha(campo, linha, digitos))
    return false;
  valor = Currency::FromRaw(static_cast<int64_t>(digitos) * kEscala[casasDecimais]);
  return true;
}

}  // namespace

Currency LeitorDaLinha::Valor(int ini, int fim, int casasDecimais) const {
  const std::u16string_view campo = CampoNumerico(fLeitura, fLinha, ini, fim, false);
  if (Currency valor; ValorDeDigitos(campo, fLinha.data(), casasDecimais, valor)) return valor;
  int64_t v;
  if (!InteiroDoCampo(campo, v)) NaoEhInteiro(fLinha, ini, fim, campo);
  if (casasDecimais > 4) {
    // Extra decimals beyond the amount's four are dropped toward zero.
    for (int i = 4; i < casasDecimais; ++i) v /= 10;
    return Currency::FromRaw(v);
  }
  for (int i = casasDecimais; i < 4; ++i) {
    if (v > INT64_MAX / 10 || v < INT64_MIN / 10) NaoEhInteiro(fLinha, ini, fim, campo);
    v *= 10;
  }
  return Currency::FromRaw(v);
}

void LeitorDaLinha::Valores(std::span<const std::array<int, 2>> campos, Currency* valores) const {
  NotaLinha(fLeitura, fLinha);
  for (const auto& [ini, fim] : campos) {
    // Digits alone, inside the line, as every record writes an amount, without a call each.
    const bool dentro = ini >= 1 && fim >= ini && static_cast<size_t>(fim) <= fLinha.size();
    if (!dentro || !ValorDeDigitos(fLinha.substr(static_cast<size_t>(ini - 1), static_cast<size_t>(fim - ini + 1)),
                                   fLinha.data(), 2, *valores))
      *valores = Valor(ini, fim);
    ++valores;
  }
}

bool LeitorDaLinha::ValoresDeDigitos(std::span<const std::array<int, 2>> campos, Currency* valores) const {
#if defined(__SSE2__)
  // Up to fourteen digits (cents that fit) ending where sixteen units of the line end, as every
  // amount of a record lies: one vector reading each, without the general cut of a field. A
  // field of another shape is left to the general readers.
  // A line shorter than sixteen units holds no such field.
  if (fLinha.size() < 16) return campos.empty();
  const size_t ultimoFim = fLinha.size() - 16;
  // The digits of all the fields are looked at once, at the end: a field of another shape in the
  // line leaves the answer to the general readers anyway.
  __m128i foraDosDigitos = _mm_setzero_si128();
  for (const auto& [ini, fim] : campos) {
    const auto n = static_cast<size_t>(fim - ini + 1);
    // Of up to fourteen units and ending at the sixteenth or later, a field starts inside the line.
    if (n - 1 >= 14 || static_cast<size_t>(fim - 16) > ultimoFim) return false;
    // The number of a field with a unit that is no digit means nothing and may be of any size:
    // scaled without a sign, so that it wraps rather than overflows before the look below drops it.
    const uint64_t digitos = DigitosAte16Juntando(fLinha.data() + fim, n, foraDosDigitos);
    *valores++ = Currency::FromRaw(static_cast<int64_t>(digitos * 100));
  }
  if (!SoDigitosDe(foraDosDigitos)) return false;
#else
  for (const auto& [ini, fim] : campos) {
    const bool dentro = ini >= 1 && fim >= ini && static_cast<size_t>(fim) <= fLinha.size();
    if (!dentro || !ValorDeDigitos(fLinha.substr(static_cast<size_t>(ini - 1), static_cast<size_t>(fim - ini + 1)),
                                   fLinha.data(), 2, *valores++))
      return false;
  }
#endif
  return true;
}

std::u16string_view LerCampoNaLinha(std::u16string_view linha, int ini, int fim) {
  return LeitorDaLinha(linha).Campo(ini, fim);
}

std::u16string LerCampo(std::u16string_view linha, int ini, int fim) {
  return std::u16string(LerCampoNaLinha(linha, ini, fim));
}

std::u16string_view LerCampoTamanhoNaLinha(std::u16string_view linha, int ini, int tamanho) {
  return LeitorDaLinha(linha).CampoTamanho(ini, tamanho);
}

std::u16string LerCampoTamanho(std::u16string_view linha, int ini, int tamanho) {
  return std::u16string(LerCampoTamanhoNaLinha(linha, ini, tamanho));
}

int64_t LerInteiro(std::u16string_view linha, int ini, int fim) { return LeitorDaLinha(linha).Inteiro(ini, fim); }

int64_t LerInteiro(std::u16string_view linha, int ini, int fim, int64_t padrao) {
  return LeitorDaLinha(linha).Inteiro(ini, fim, padrao);
}

Currency LerValor(std::u16string_view linha, int ini, int fim, int casasDecimais) {
  return LeitorDaLinha(linha).Valor(ini, fim, casasDecimais);
}

namespace {

// DataDoCampo for any field and pattern, kept apart so that the six digits read in place there
// save no registers for it.
[[gnu::noinline]] bool DataDoCampoGeral(std::u16string_view campo, std::u16string_view formato, TDateTime& data) {
  const PartesData p = AnalisaFormato(formato);
  int dia, mes, ano;
  if (!LeNumero(campo, p.dia, 2, dia) || !LeNumero(campo, p.mes, 2, mes) ||
      !LeNumero(campo, p.ano, p.digitosAno, ano)) {
    // Blanks are no date, and so are the separators of a date a reader built from blank columns;
    // they are looked for only in a field whose digits did not read.
    return std::all_of(campo.begin(), campo.end(), [](char16_t c) { return c == u' ' || c == u'/'; });
  }
  // Banks fill a date they do not have with zeros, sometimes only its day or month ("001110"):
  // no day or no month is no date. Any other impossible date is damage.
  if (dia == 0 || mes == 0) return true;
  if (p.digitosAno == 2) ano = AnoCompleto(ano);
  return TryEncodeDate(ano, mes, dia, data);
}

// The six units at `p` as a "ddmmyy" date, read as they stand, day and month in one word and month
// and year in another, each word's pairs joined by one product (the higher-order unit of a pair is
// the lower lane); `data` is left 0 for a day or month of 00. kSemDigitos where a unit is no digit:
// the general reading tells blanks from damage. Otherwise whether the digits make a date, the
// two-digit year in the window that starts at `base`.
enum class DdmmyyLido { kData, kNaoData, kSemDigitos };
[[gnu::always_inline]] inline DdmmyyLido DdmmyyDeDigitos(const char16_t* p, int base, TDateTime& data) {
  const uint64_t ddmm = MenosZeros(QuatroUnidades(p));
  const uint64_t mmyy = MenosZeros(QuatroUnidades(p + 2));
  if (ForaDosDigitos(MarcaForaDosDigitos(ddmm) | MarcaForaDosDigitos(mmyy))) return DdmmyyLido::kSemDigitos;
  const uint64_t pares = ddmm + (ddmm << 16) * 10;
  const auto dia = static_cast<int>(pares >> 16 & 0xFFFF), mes = static_cast<int>(pares >> 48);
  if (dia == 0 || mes == 0) return DdmmyyLido::kData;
  const auto yy = static_cast<int>((mmyy + (mmyy << 16) * 10) >> 48);
  return TryEncodeDate(AnoCompleto(yy, base), mes, dia, data) ? DdmmyyLido::kData : DdmmyyLido::kNaoData;
}

// The date a field holds in a pattern of dd, mm, yy and yyyy: 0 for blanks and for a day or month
// of 00; false when it holds no date.
bool DataDoCampo(std::u16string_view campo, std::u16string_view formato, TDateTime& data) {
  data = 0;
  // Six digits in the pattern of nearly every CNAB 400 date, three of them in every detail, read
  // as they stand; anything else (blanks, letters, another pattern or width) takes the general
  // reading.
  if constexpr (std::endian::native == std::endian::little) {
    if (campo.size() == 6 && MesmoFormato(formato, u"ddmmyy"sv))
      if (const DdmmyyLido lida = DdmmyyDeDigitos(campo.data(), BaseDaJanela(), data); lida != DdmmyyLido::kSemDigitos)
        return lida == DdmmyyLido::kData;
  }
  return DataDoCampoGeral(campo, formato, data);
}

[[noreturn]] void NaoEhData(std::u16string_view linha, int ini, int fim, std::u16string_view campo) {
  FalhaCampo(linha, ini, fim, Format(u"'%s' is not a valid date", {Visivel(campo)}));
}

}  // namespace

TDateTime LeitorDaLinha::Data(int ini, int fim, std::u16string_view formato) const {
  const std::u16string_view campo = CampoNumerico(fLeitura, fLinha, ini, fim, true);
  TDateTime data;
  if (!DataDoCampo(campo, formato, data)) NaoEhData(fLinha, ini, fim, campo);
  return data;
}

bool LeitorDaLinha::DatasDdmmyy(std::span<const int> inicios, TDateTime* datas) const {
  if constexpr (std::endian::native == std::endian::little) {
    const int base = BaseDaJanela();
    for (const int ini : inicios) {
      if (ini < 1 || static_cast<size_t>(ini) + 5 > fLinha.size()) return false;
      *datas = 0;
      if (DdmmyyDeDigitos(fLinha.data() + (ini - 1), base, *datas++) != DdmmyyLido::kData) return false;
    }
    return true;
  }
  return false;
}

TDateTime LeitorDaLinha::Data(int ini, int fim, std::u16string_view formato, TDateTime padrao) const {
  NotaLinha(fLeitura, fLinha);
  TDateTime data;
  return DataDoCampo(CampoNaLinha(fLinha, ini, fim), formato, data) ? data : padrao;
}

TDateTime LerData(std::u16string_view linha, int ini, int fim, std::u16string_view formato) {
  return LeitorDaLinha(linha).Data(ini, fim, formato);
}

TDateTime LerData(std::u16string_view linha, int ini, int fim, std::u16string_view formato, TDateTime padrao) {
  return LeitorDaLinha(linha).Data(ini, fim, formato, padrao);
}

}  // namespace tavro
