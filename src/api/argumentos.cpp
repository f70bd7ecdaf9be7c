#include "api/argumentos.h"

#include <string_view>

#include "util/text.h"

namespace tavro {

namespace {

std::u16string Decode(const char* ansi, bool keepLineBreaks) {
  if (ansi == nullptr) return {};
  std::u16string text = AnsiToNativeString(std::string_view(ansi));
  for (char16_t& c : text) {
    if (c >= 0x20) continue;
    if (keepLineBreaks && (c == u'\r' || c == u'\n')) continue;
    c = u' ';
  }
  return text;
}

}  // namespace

std::u16string Arg(const char* ansi) { return Decode(ansi, false); }

std::u16string ArgMensagem(const char* ansi) { return Decode(ansi, true); }

void TextosDoTitulo::Poe(TZuvoCampoTexto campo, const char* ansi) {
  std::string_view bytes;
  if (ansi != nullptr) {
    // One pass finds both the end and a control character: the NUL that ends the text is the
    // first byte below 0x20 nearly every text has.
    size_t n = 0;
    while (static_cast<unsigned char>(ansi[n]) >= 0x20) ++n;
    if (ansi[n] != '\0') return Poe(campo, Arg(ansi));
    bytes = std::string_view(ansi, n);
  }
  const int k = static_cast<int>(campo);
  fCampos[k] = bloco_textos::Codificado::DeAnsi(bytes);
  fQuais |= uint32_t{1} << k;
}

void TextosDoTitulo::Poe(TZuvoCampoTexto campo, std::u16string texto) {
  const int k = static_cast<int>(campo);
  fConvertidos.push_front(std::move(texto));
  fCampos[k] = bloco_textos::Codificado(fConvertidos.front());
  fQuais |= uint32_t{1} << k;
}

}  // namespace tavro
