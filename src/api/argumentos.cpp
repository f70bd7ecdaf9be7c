/*
 * Converts the host's ANSI arguments to UTF-16 with control characters blanked, and keeps the
 * converted title texts alive while the title's field table points into them.
 */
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

void TextosDoTitulo::PoeConvertido(TZuvoCampoTexto campo, const char* ansi) { Poe(campo, Arg(ansi)); }

void TextosDoTitulo::Poe(TZuvoCampoTexto campo, std::u16string texto) {
  const int k = static_cast<int>(campo);
  fConvertidos.push_front(std::move(texto));
  // Taken from the list's string, since `texto` is spent by the move and ends with this call.
  fCampos.lista[k] = bloco_textos::Codificado(fConvertidos.front());
  // Field k sets bit k: field 3 adds 0x8.
  fQuais |= uint32_t{1} << k;
}

}  // namespace tavro
