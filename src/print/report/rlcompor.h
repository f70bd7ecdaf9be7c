#pragma once
// Letters typed as a base letter followed by combining accents ("Joa" U+0303 "o"): the fonts draw
// a lone accent at the pen, past its letter, over the next one. Such a text is printed composed.

#include <functional>
#include <string>

namespace tavro {

// The combining accents (U+0300-U+036F) whose letter the print composes or places them on.
inline bool RLMarca(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// Composes in place each letter and the accents after it into the precomposed character where
// Unicode has one (canonical composition: "a" U+0303 gives "ã", "a" U+0323 U+0302 gives "ậ") and
// `temGlifo` says the font draws it; an accent with no such character stays, after its letter.
void RLCompor(std::u32string& texto, const std::function<bool(char32_t)>& temGlifo);

}  // namespace tavro
