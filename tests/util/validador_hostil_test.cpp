// Whatever the caller types, validating answers true or false with a message and never fails in
// any other way. These run under the address and undefined-behaviour sanitizers, which turn an
// out-of-range read into a failure.

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "util/text.h"
#include "util/types.h"
#include "util/validador.h"

using namespace tavro;

namespace {

constexpr int kQtdTipos = docCNS + 1;

// A lone surrogate half: text from the host may hold one, and no literal can.
std::u16string Isolado(char16_t c) { return std::u16string(1, c); }

const std::u16string kComplementos[] = {
    u"",   u"AC", u"AL", u"AP", u"AM", u"BA", u"CE", u"DF", u"ES", u"GO", u"MA", u"MT", u"MS", u"MG", u"PA",
    u"PB", u"PR", u"PE", u"PI", u"RJ", u"RN", u"RS", u"RO", u"RR", u"SC", u"SP", u"SE", u"TO", u"EX", u"sp",
    u" ",  u",",  u",,",  u"AC,AL", u"S", u"SPX", std::u16string(1, u'\0'), u"\uFFFF\uFFFF",
};

std::vector<std::u16string> EntradasHostis() {
  std::vector<std::u16string> v = {
      u"", u" ", u"\t\r\n", u".", u"./-", u"-", u"P", u"PP", u"p", u"0", u"00", u"9", u"@", u"@@", u"..",
      u"a@b", u"@.", u".@", u"a@.b", u"a.@b", u"@aaaaaaa.", u"aaaaaaa@", u"........", u"@@@@@@@@",
      u"ISENTO", u"isento", u"ISENT", u"ISENTOX", u"P0", u"P00000000000000", u"0P", u"1P0042490114",
      u"ABC1D23", u"ÁÉÍÓÚÇ", u"\u02DC\u02C6", u"\uFFFF", u"😀", Isolado(0xD800), Isolado(0xDC00) + u"x",
      u"1100424901" + Isolado(0xD800) + u"4",
      std::u16string(1, u'\0'), std::u16string(11, u'\0'), std::u16string(u"123\0" u"456", 7),
      u"1,2", u"0-9", u"DVX", u"DVY", u"%d%s%n", u"{}", u"\\", u"\"", u"'",
      u"１２３４５６７８９０１",  // full-width digits are not digits
      u"٠١٢٣٤٥٦٧٨٩٠",            // nor are Arabic-Indic ones
      u"-1", u"+1", u"1e9", u"0x1F",
  };
  // Every length around the kinds' sizes, in digits, in nines and with a letter at the end.
  for (int n = 1; n <= 20; ++n) {
    v.push_back(std::u16string(static_cast<size_t>(n), u'0'));
    v.push_back(std::u16string(static_cast<size_t>(n), u'9'));
    v.push_back(std::u16string(static_cast<size_t>(n - 1), u'1') + u"X");
    v.push_back(u"P" + std::u16string(static_cast<size_t>(n), u'5'));
  }
  return v;
}

std::vector<std::u16string> EntradasLongas() {
  return {std::u16string(20000, u'7'), std::u16string(20000, u'@'),
          u"a@" + std::u16string(20000, u'b') + u".com", std::u16string(20000, u' ') + u"1"};
}

// Validates and checks what must hold for any input; returns the message.
std::u16string ValidaSemFalhar(TZuvoValidador& v) {
  bool ok = false;
  EXPECT_NO_THROW(ok = v.Validar()) << "kind " << static_cast<int>(v.TipoDocto()) << " doc \""
                                    << ToUtf8(v.Documento()) << "\" [" << ToUtf8(v.Complemento()) << "]";
  EXPECT_EQ(ok, v.MsgErro().empty());
  EXPECT_NO_THROW(v.Formatar());
  return v.MsgErro();
}

TEST(ValidadorHostil, FixedInputsEveryKindStateAndSetting) {
  const std::vector<std::u16string> entradas = EntradasHostis();
  const std::vector<std::u16string> longas = EntradasLongas();
  const std::u16string semEstado[] = {u"", u"SP"};
  TZuvoValidador v;
  for (int tipo = 0; tipo < kQtdTipos; ++tipo) {
    v.SetTipoDocto(static_cast<TZuvoValTipoDocto>(tipo));
    // Only the registration and the CEP read the state.
    const bool usaEstado = tipo == docInscEst || tipo == docCEP;
    for (int ajustes = 0; ajustes < 4; ++ajustes) {
      v.SetAjustarTamanho((ajustes & 1) != 0);
      v.SetExibeDigitoCorreto((ajustes & 2) != 0);
      v.SetIgnorarChar(ajustes == 3 ? u"" : u"./-");
      for (const std::u16string& estado : usaEstado ? std::span<const std::u16string>(kComplementos)
                                                   : std::span<const std::u16string>(semEstado)) {
        for (const std::u16string& e : entradas) {
          v.SetComplemento(estado);
          v.SetDocumento(e);
          ValidaSemFalhar(v);
          if (::testing::Test::HasFailure()) return;
        }
      }
      for (const std::u16string& e : longas) {
        v.SetComplemento(u"SP");
        v.SetDocumento(e);
        ValidaSemFalhar(v);
      }
    }
  }
}

TEST(ValidadorHostil, RaiseExceptRaisesOnlyTheLibrarysExceptionWithTheMessage) {
  const std::vector<std::u16string> entradas = EntradasHostis();
  TZuvoValidador v;
  v.SetRaiseExcept(true);
  for (int tipo = 0; tipo < kQtdTipos; ++tipo) {
    v.SetTipoDocto(static_cast<TZuvoValTipoDocto>(tipo));
    v.SetComplemento(u"SP");
    for (const std::u16string& e : entradas) {
      v.SetDocumento(e);
      try {
        if (!v.Validar()) ADD_FAILURE() << "false without raising";
      } catch (const Exception& ex) {
        EXPECT_EQ(ex.Message(), v.MsgErro());
        EXPECT_FALSE(ex.Message().empty());
      }
    }
  }
}

// Random texts over an alphabet that reaches every branch: digits, the state letters, the
// separators the cleaning drops, e-mail punctuation, blanks, control and non-Latin characters.
TEST(ValidadorHostil, GeneratedInputs) {
  const std::u16string alfabeto = u"0123456789012345678901234567890123456789PPpXxAaZz ./-@,;\tçÇ\u02DC\uFFFF" +
                                   Isolado(0) + Isolado(0xD800) + Isolado(0xDC00);
  std::mt19937 gerador(20240607);  // fixed seed: a failure reproduces
  std::uniform_int_distribution<size_t> letra(0, alfabeto.size() - 1);
  std::uniform_int_distribution<int> tamanho(0, 20);
  std::uniform_int_distribution<int> tipoAleatorio(0, kQtdTipos - 1);
  std::uniform_int_distribution<size_t> complAleatorio(0, std::size(kComplementos) - 1);
  std::uniform_int_distribution<int> bits(0, 7);

  TZuvoValidador v;
  for (int i = 0; i < 40000 && !::testing::Test::HasFailure(); ++i) {
    std::u16string doc;
    for (int n = tamanho(gerador); n > 0; --n) doc.push_back(alfabeto[letra(gerador)]);
    const int b = bits(gerador);
    v.SetTipoDocto(static_cast<TZuvoValTipoDocto>(tipoAleatorio(gerador)));
    v.SetAjustarTamanho((b & 1) != 0);
    v.SetExibeDigitoCorreto((b & 2) != 0);
    v.SetPermiteVazio((b & 4) != 0);
    v.SetComplemento(kComplementos[complAleatorio(gerador)]);
    v.SetDocumento(doc);
    ValidaSemFalhar(v);
  }
}

}  // namespace
