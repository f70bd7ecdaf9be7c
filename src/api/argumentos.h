#pragma once
// Decoding of the host's arguments at the boundary of the exports.

#include <cstdint>
#include <string>

#include "util/types.h"

namespace tavro {

// A text argument: 8-bit ANSI (Windows-1252) text, NULL read as "". Control characters
// (0x00-0x1F) become blanks, so no field can carry a line break or a tab into a fixed-width
// record and move the columns after it.
std::u16string Arg(const char* ansi);

// The title's message (pMensagem), whose line breaks separate its lines: CR and LF stay, every
// other control character becomes a blank, as in Arg.
std::u16string ArgMensagem(const char* ansi);

// An amount: the host passes the value times 10000.
inline Currency ArgValor(int64_t raw) { return Currency::FromRaw(raw); }

}  // namespace tavro
