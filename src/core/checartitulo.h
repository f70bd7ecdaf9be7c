#pragma once
// What a title must hold before it becomes a boleto or a record: a title that cannot be right is
// refused where it enters (BOL_NovoTitulo) and again wherever a C++ host's title, whose fields are
// set one by one, goes (title data, printing, every remittance family), with the same words.
// The messages name the datum and the export's argument that carries it ("Vencimento
// (pVencimento)"); a C++ host finds the title's member of the same name.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/textos_titulo.h"
#include "util/types.h"

namespace tavro {

class TZuvoTitulo;

// The largest amount a barcode carries (ten digits of cents), and with it the largest any of the
// title's amounts may be: larger ones reach no boleto, and no record's conversion may overflow.
inline constexpr Currency kValorMaximoTitulo = Currency::FromRaw(99'999'999'99LL * 100);

// The due-date window of the factor, as FEBRABAN's rule for the factor restarted on 22/02/2025
// has every bank read it: the factor names the one date of its 9000-day cycle that lies from
// 3000 days before today to 5500 days after it. A due date outside the window reads as another
// date (or none) at the bank.
inline constexpr int kJanelaFatorAntes = 3000;
inline constexpr int kJanelaFatorDepois = 5500;

// Refuses a title that cannot be right, naming the datum and its argument: a due date no factor
// carries or the bank would read as another date; dates that contradict the due date (a document
// date after it, a discount date after it, an interest or fine date before it, a protest date on
// or before it) or that lie before day zero; an amount that is negative or larger than a barcode
// carries, a document value with more decimals than a cent, a discount equal to or above the value
// (or a percentage of 100 or more), an abatement equal to or above the value, discount and
// abatement together above it, a fine above 100 %; a payer without name, a payer document that is
// no CPF or CNPJ or whose check digits are wrong, a payer kind that contradicts it, a UF that is
// not one of the 27 states, a CEP without its 8 digits, a wallet with a character no bank's code
// has (ChecarCaracteresDeCodigo), a text a record carries with a character Windows-1252 lacks
// (ChecarCaracteresDoRegistro, core/caracteres_registro.h); and, for its bank, a wallet the bank does not have
// (TZuvoBancoClass::ValidarCarteiraDoHost) and a species the records of the chosen family do not
// carry (TZuvoBancoClass::ValidarEspecieDoc).
void ChecarTitulo(const TZuvoTitulo& titulo);
// The same for a title whose wallet its caller has just had the layout check
// (TZuvoBancoClass::ValidarCarteiraDoHost) and found sound: the wallet's answers depend on the
// wallet and the component's settings alone, so they are not asked again.
void ChecarTituloDeCarteiraConferida(const TZuvoTitulo& titulo);
// The same, for a caller that read the component's configuration serial
// (TZuvoBoleto::SerialConferencia) for the wallet's check: `serial` is that answer.
void ChecarTituloDeCarteiraConferida(const TZuvoTitulo& titulo, uint64_t serial);
// ChecarTitulo for a caller that read today (`hoje`, as Date() gives it) and the configuration serial
// of the title's component (`serial`) once for all it does in one call, so that the day and the
// settings are the same for each of its checks.
void ChecarTituloNoDia(const TZuvoTitulo& titulo, uint64_t serial, TDateTime hoje);
// Whether ChecarTitulo found the title sound as it is, today and under the component's settings as
// they are: what it asked of the layout (the wallet, the kind of document) needs no asking again.
bool TituloConferido(const TZuvoTitulo& titulo);
// The same on `hoje` and under `serial`, the component's, which the caller read.
bool TituloConferidoNoDia(const TZuvoTitulo& titulo, uint64_t serial, TDateTime hoje);

// A code the host gives that every bank reads as digits (`campo` names it): an instruction code, or
// with `mascara` a postal code, whose mask "01310-100" may go. A letter is refused ("Instrução 1
// com letras ("0A1"): só dígitos são aceitos"), and so is any other character but blanks around
// the code, an accented letter, a superscript or a full-width digit among them: the layouts keep
// only the digits, and "0é1" would reach the bank as another code.
void ChecarCodigoDoHost(std::u16string_view valor, std::u16string_view campo, bool mascara = false);

// A code the host gives (`nome` names it: a wallet, a beneficiary's code): no bank's code holds a
// character outside the printable ASCII letters, digits and punctuation, so an accented letter, a
// superscript, a full-width digit or a control character is refused by every output, whatever the
// layout does with the code, rather than dropped by one and printed or written by another.
void ChecarCaracteresDeCodigo(std::u16string_view valor, std::u16string_view nome);

// An amount the host gives (`campo` names it and its argument): refused when negative or above
// kValorMaximoTitulo. For the amounts checked before the title exists, close to the limits of the
// money type.
namespace detail {
// The refusal, apart: every amount of every title passes the check itself where it is asked.
[[noreturn]] void RecusaValorDoHost(Currency valor, std::u16string_view campo);
}  // namespace detail
inline void ChecarValorDoHost(Currency valor, std::u16string_view campo) {
  if (valor < Currency() || valor > kValorMaximoTitulo) detail::RecusaValorDoHost(valor, campo);
}

// An amount the boleto charges in cents (`campo` names it): refused when it has more decimals,
// which no barcode carries; rounded, the boleto would charge another amount than the host's.
void ChecarCentavos(Currency valor, std::u16string_view campo);

namespace detail {
// The last text of a title that a check found sound, and the component's configuration serial
// (TZuvoBoleto::SerialConferencia, never handed out twice) it was found sound under: for the
// checks that read nothing of the title but that text and nothing of the component but what the
// serial follows, which nearly every title a host adds passes with the text the one before gave.
// A refusal is never kept, so each is told in full. One per check and thread, kept where it lies
// (a thread's object that needs no destruction is reached without a guard): the text as the ANSI
// bytes a short code is held as; one held as units, or longer, is asked each time.
class TextoAceito {
 public:
  bool Aceito(uint64_t serial, const TTextoCompacto& texto) const {
    if (fSerial != serial || texto.Largo() || texto.size() != fTamanho) return false;
    const std::string_view bytes = texto.Bytes();
    for (size_t i = 0; i < fTamanho; ++i)
      if (bytes[i] != fBytes[i]) return false;
    return true;
  }
  void Aceita(uint64_t serial, const TTextoCompacto& texto) {
    if (texto.Largo() || texto.size() > sizeof fBytes) return;
    const std::string_view bytes = texto.Bytes();
    std::copy(bytes.begin(), bytes.end(), fBytes);
    fTamanho = bytes.size();
    fSerial = serial;
  }

 private:
  // 0 is no serial: nothing is accepted before the first check.
  uint64_t fSerial = 0;
  size_t fTamanho = 0;
  char fBytes[16] = {};
};
}  // namespace detail

}  // namespace tavro
