#pragma once
// Picture files written byte by byte from the formats' own descriptions, so that the decoders are
// checked against files no code of ours wrote: TIFF (baseline, uncompressed) and ICO (directory of
// BMP or PNG images).

#include <cstdint>
#include <string>
#include <vector>

namespace tavro::teste {

// Pixels row by row from the top, 0xAARRGGBB.
struct Pixels {
  int Largura = 0, Altura = 0;
  std::vector<uint32_t> Argb;
};

// An uncompressed RGB TIFF (with an unassociated alpha sample when asked), little-endian ("II")
// or big-endian ("MM").
std::string Tiff(const Pixels& p, bool bigEndian = false, bool alfa = false);

// One image of an icon: a BMP of 4, 24 or 32 bits per pixel (4 bits: a palette of the picture's
// first 16 distinct colours) with its transparency mask, or PNG bytes given whole.
struct ImagemIco {
  Pixels Imagem;
  int Bits = 24;
  std::string Png;  // when not empty, the entry holds these bytes
};
std::string Ico(const std::vector<ImagemIco>& imagens);

}  // namespace tavro::teste
