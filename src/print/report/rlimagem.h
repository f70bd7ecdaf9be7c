#pragma once
// Pictures of the report layer: decoded images that labels, logos and QR codes are drawn from.
// A picture never changes once built, so one logo decoded once can be shared by every page of a
// document (and embedded once in a PDF).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tavro {

class TRLPicture {
 public:
  ~TRLPicture();
  TRLPicture(const TRLPicture&) = delete;
  TRLPicture& operator=(const TRLPicture&) = delete;

  // From 0xRRGGBB pixels, row by row; Pixels holds Width * Height values. Raises on a size that
  // is not positive or does not match.
  static std::shared_ptr<TRLPicture> FromPixels(int Width, int Height, const std::vector<uint32_t>& Pixels);
  // Decodes a picture file chosen by its extension: png, bmp, jpg, jpeg, tif, tiff and ico. emf
  // and wmf raise that Windows metafiles cannot be drawn here, any other extension "Unknown
  // picture file extension (.%s)"; a file that does not decode raises naming the file.
  static std::shared_ptr<TRLPicture> LoadFromFile(const std::u16string& FileName);
  // The same from the bytes of a file in the named format (its extension, without the dot); the
  // name only goes into error messages.
  static std::shared_ptr<TRLPicture> FromBytes(const std::string& Bytes, const std::u16string& Formato,
                                               const std::u16string& Nome = {});

  int Width() const;
  int Height() const;
  // 0xRRGGBB of a pixel, alpha ignored; (0, 0) is the top-left corner.
  uint32_t Pixel(int x, int y) const;
  // True when every pixel is pure black or pure white (QR codes): such a picture is drawn with
  // hard module edges at any scale.
  bool Monocromatica() const { return fMonocromatica; }

  // Opaque handle for the renderers of this layer.
  struct Impl;
  Impl& Interno() const { return *fImpl; }

 private:
  TRLPicture();
  std::unique_ptr<Impl> fImpl;
  bool fMonocromatica = false;
};

// Pictures decoded once per print request: a logo printed on every boleto is decoded once and
// embedded once in a PDF. Of a request with many different ones, the few used last are kept.
class TRLPictureCache {
 public:
  std::shared_ptr<TRLPicture> FromBytes(const std::string& Bytes, const std::u16string& Formato,
                                        const std::u16string& Nome = {});

 private:
  static constexpr size_t kGuardadas = 16;
  std::map<std::pair<std::u16string, std::string>, std::shared_ptr<TRLPicture>> fImagens;
};

}  // namespace tavro
