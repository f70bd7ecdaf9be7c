/*
 * Turns UTF-16 text into a black and white QR picture: the text is widened to whole code points,
 * encoded by ZXing into a matrix, and copied module by module into pixels.
 */
#include "print/zuvoimage.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>
#include <vector>

#include "util/text.h"
#include "util/types.h"

namespace tavro {

void PintarQRCode(const std::u16string& QRCodeData, std::shared_ptr<TRLPicture>& ABitMap, TQRCodeEncoding) {
  std::wstring texto;
  texto.reserve(QRCodeData.size());
  for (size_t i = 0; i < QRCodeData.size(); ++i) {
    char32_t c = QRCodeData[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < QRCodeData.size() && QRCodeData[i + 1] >= 0xDC00 && QRCodeData[i + 1] <= 0xDFFF) {
      // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; a surrogate without its
      // partner passes through unchanged.
      c = 0x10000 + ((c - 0xD800) << 10) + (QRCodeData[i + 1] - 0xDC00);
      ++i;
    }
    texto.push_back(static_cast<wchar_t>(c));
  }
  ZXing::BitMatrix matriz;
  try {
    // Size 0 asks for the smallest picture: one pixel per module, plus the quiet zone.
    matriz = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(1).encode(texto, 0, 0);
  } catch (const std::exception& e) {
    // ABitMap is assigned only at the end, so a failed encoding leaves the caller's picture as it
    // was.
    throw Exception(FromUtf8(e.what()));
  }
  const int w = matriz.width(), h = matriz.height();
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFF);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (matriz.get(x, y)) pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = 0x000000;
  ABitMap = TRLPicture::FromPixels(w, h, pixels);
}

}  // namespace tavro
