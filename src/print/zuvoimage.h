#pragma once
// The PIX QR code of a boleto as a picture: one pixel per module, dark modules black, light ones
// and the one-module quiet zone white.

#include <cstdint>
#include <memory>
#include <string>

#include "print/report/rlimagem.h"

namespace tavro {

// The encoder chooses numeric, alphanumeric or byte mode by itself.
enum class TQRCodeEncoding : uint8_t { qrAuto };

// Encodes the text (error correction L, quiet zone of one module) and paints it into ABitMap,
// which becomes (N + 2) x (N + 2) pixels for a symbol of N x N modules. A text that no QR symbol
// holds raises with the encoder's reason.
void PintarQRCode(const std::u16string& QRCodeData, std::shared_ptr<TRLPicture>& ABitMap,
                  TQRCodeEncoding AEncoding = TQRCodeEncoding::qrAuto);

}  // namespace tavro
