/*
 * Builds small TIFF and ICO files in memory from ARGB pixels, byte by byte. Escrita appends the
 * numbers in the chosen byte order and never goes back to fill in an offset, so Tiff works out its
 * offsets beforehand and Ico first makes the data of each image, whose sizes its directory needs.
 * The sizes computed must therefore match exactly what is written afterwards.
 */
#include "print/imagens.h"

#include <algorithm>
#include <stdexcept>

namespace tavro::teste {

namespace {

class Escrita {
 public:
  explicit Escrita(bool bigEndian = false) : fBig(bigEndian) {}
  void U8(uint32_t v) { fBytes.push_back(static_cast<char>(v & 0xFF)); }
  void U16(uint32_t v) {
    if (fBig) {
      U8(v >> 8);
      U8(v);
    } else {
      U8(v);
      U8(v >> 8);
    }
  }
  void U32(uint32_t v) {
    if (fBig) {
      U16(v >> 16);
      U16(v);
    } else {
      U16(v);
      U16(v >> 16);
    }
  }
  void Bytes(const std::string& b) { fBytes += b; }
  // Sets bits in the last byte written (the second pixel of a 4-bit pair).
  void OuNoUltimo(uint32_t v) { fBytes.back() = static_cast<char>(static_cast<unsigned char>(fBytes.back()) | v); }
  size_t Tamanho() const { return fBytes.size(); }
  const std::string& Texto() const { return fBytes; }

 private:
  bool fBig;
  std::string fBytes;
};

// Shift 24 takes alpha, 16 red, 8 green and 0 blue: from 0x80FF0000, shift 24 gives 0x80 and shift
// 16 gives 0xFF.
uint32_t Canal(uint32_t argb, int deslocamento) { return (argb >> deslocamento) & 0xFF; }

}  // namespace

std::string Tiff(const Pixels& p, bool bigEndian, bool alfa) {
  const uint32_t amostras = alfa ? 4 : 3;
  // Must equal the number of directory entries written below, since both offsets depend on it.
  // Without alpha the sample sizes start at 8 + 2 + 120 + 4 = 134 and the pixels at 134 + 6 = 140.
  const uint32_t entradas = alfa ? 11 : 10;
  const uint32_t bitsPorAmostra = 8 + 2 + 12 * entradas + 4;
  const uint32_t dados = bitsPorAmostra + 2 * amostras;
  const uint32_t tamanho = static_cast<uint32_t>(p.Largura * p.Altura) * amostras;
  Escrita e(bigEndian);
  e.Bytes(bigEndian ? "MM" : "II");
  e.U16(42);
  e.U32(8);
  e.U16(entradas);
  auto curto = [&e](uint32_t tag, uint32_t valor) {
    e.U16(tag);
    e.U16(3);
    e.U32(1);
    // A short fills the first two bytes of the four-byte value field in either byte order, so the
    // padding comes after it.
    e.U16(valor);
    e.U16(0);
  };
  auto longo = [&e](uint32_t tag, uint32_t valor) {
    e.U16(tag);
    e.U16(4);
    e.U32(1);
    e.U32(valor);
  };
  // TIFF wants the entries in ascending order of tag, so a new one has to go in its place by
  // number.
  curto(256, static_cast<uint32_t>(p.Largura));
  curto(257, static_cast<uint32_t>(p.Altura));
  e.U16(258);  // BitsPerSample: one value per sample, stored after the directory
  e.U16(3);
  e.U32(amostras);
  e.U32(bitsPorAmostra);
  curto(259, 1);  // no compression
  curto(262, 2);  // RGB
  longo(273, dados);
  curto(277, amostras);
  longo(278, static_cast<uint32_t>(p.Altura));
  longo(279, tamanho);
  curto(284, 1);  // samples of a pixel together
  if (alfa) curto(338, 2);  // the extra sample is unassociated alpha
  e.U32(0);
  for (uint32_t i = 0; i < amostras; ++i) e.U16(8);
  for (uint32_t v : p.Argb) {
    e.U8(Canal(v, 16));
    e.U8(Canal(v, 8));
    e.U8(Canal(v, 0));
    if (alfa) e.U8(Canal(v, 24));
  }
  return e.Texto();
}

namespace {

// BITMAPINFOHEADER, palette, colour rows and mask rows, both from the bottom row up.
std::string Dib(const ImagemIco& im) {
  const Pixels& p = im.Imagem;
  std::vector<uint32_t> paleta;
  // Collects the distinct colours without their alpha, then fills up to 16 entries, the number a
  // reader expects when the header gives 0 colours used.
  if (im.Bits == 4) {
    for (uint32_t v : p.Argb)
      if (std::find(paleta.begin(), paleta.end(), v & 0xFFFFFF) == paleta.end()) paleta.push_back(v & 0xFFFFFF);
    if (paleta.size() > 16) throw std::invalid_argument("more than 16 colours");
    paleta.resize(16, 0);
  }
  // Rows are padded to whole groups of 4 bytes: 17 pixels of 4 bits are 68 bits and take 12 bytes,
  // and their mask row takes 4.
  const uint32_t linhaCor = (static_cast<uint32_t>(p.Largura * im.Bits) + 31) / 32 * 4;
  const uint32_t linhaMascara = (static_cast<uint32_t>(p.Largura) + 31) / 32 * 4;
  Escrita e;
  e.U32(40);
  e.U32(static_cast<uint32_t>(p.Largura));
  // In an icon the height counts the colour rows and the mask rows together.
  e.U32(static_cast<uint32_t>(2 * p.Altura));
  e.U16(1);
  e.U16(static_cast<uint32_t>(im.Bits));
  e.U32(0);
  e.U32((linhaCor + linhaMascara) * static_cast<uint32_t>(p.Altura));
  e.U32(0);
  e.U32(0);
  e.U32(0);  // every colour of the palette used
  e.U32(0);
  for (uint32_t c : paleta) e.U32(c);
  for (int y = p.Altura - 1; y >= 0; --y) {
    const size_t inicio = e.Tamanho();
    for (int x = 0; x < p.Largura; ++x) {
      const uint32_t v = p.Argb[static_cast<size_t>(y * p.Largura + x)];
      // Two pixels share a byte, the left one in the high half: indices 3 and 10 give 0x30 first
      // and then 0x3A.
      if (im.Bits == 4) {
        const auto indice = static_cast<uint32_t>(std::find(paleta.begin(), paleta.end(), v & 0xFFFFFF) - paleta.begin());
        if (x % 2 == 0) {
          e.U8(indice << 4);
        } else {
          e.OuNoUltimo(indice);
        }
        continue;
      }
      e.U8(Canal(v, 0));
      e.U8(Canal(v, 8));
      e.U8(Canal(v, 16));
      if (im.Bits == 32) e.U8(Canal(v, 24));
    }
    while (e.Tamanho() - inicio < linhaCor) e.U8(0);
  }
  // A set bit means transparent, and only alpha 0 sets it. The leftmost pixel is the highest bit:
  // x = 10 falls in byte 1 as 0x20.
  for (int y = p.Altura - 1; y >= 0; --y) {
    std::string linha(linhaMascara, '\0');
    for (int x = 0; x < p.Largura; ++x)
      if (Canal(p.Argb[static_cast<size_t>(y * p.Largura + x)], 24) == 0)
        linha[static_cast<size_t>(x / 8)] = static_cast<char>(linha[static_cast<size_t>(x / 8)] | (0x80 >> (x % 8)));
    e.Bytes(linha);
  }
  return e.Texto();
}

}  // namespace

std::string Ico(const std::vector<ImagemIco>& imagens) {
  std::vector<std::string> dados;
  for (const ImagemIco& im : imagens) dados.push_back(im.Png.empty() ? Dib(im) : im.Png);
  Escrita e;
  e.U16(0);
  e.U16(1);
  e.U16(static_cast<uint32_t>(imagens.size()));
  // The data begins after the 6-byte header and 16 bytes per image, at 38 for two images, and must
  // be written in directory order.
  auto inicio = static_cast<uint32_t>(6 + 16 * imagens.size());
  for (size_t i = 0; i < imagens.size(); ++i) {
    const Pixels& p = imagens[i].Imagem;
    // The field is a single byte, in which 0 stands for 256.
    e.U8(p.Largura >= 256 ? 0 : static_cast<uint32_t>(p.Largura));
    e.U8(p.Altura >= 256 ? 0 : static_cast<uint32_t>(p.Altura));
    e.U8(imagens[i].Bits == 4 ? 16 : 0);
    e.U8(0);
    e.U16(1);
    e.U16(static_cast<uint32_t>(imagens[i].Bits));
    e.U32(static_cast<uint32_t>(dados[i].size()));
    e.U32(inicio);
    inicio += static_cast<uint32_t>(dados[i].size());
  }
  for (const std::string& d : dados) e.Bytes(d);
  return e.Texto();
}

}  // namespace tavro::teste
