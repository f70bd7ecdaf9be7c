#include "print/report/rlimagem.h"

#include <stb_image.h>

#include <cstring>

#include "print/report/rlinterno.h"
#include "util/files.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

TRLPicture::Impl::~Impl() {
  if (Superficie) cairo_surface_destroy(Superficie);
}

TRLPicture::TRLPicture() : fImpl(std::make_unique<Impl>()) {}
TRLPicture::~TRLPicture() = default;

int TRLPicture::Width() const { return cairo_image_surface_get_width(fImpl->Superficie); }
int TRLPicture::Height() const { return cairo_image_surface_get_height(fImpl->Superficie); }

uint32_t TRLPicture::Pixel(int x, int y) const {
  cairo_surface_t* s = fImpl->Superficie;
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return 0xFFFFFF;
  cairo_surface_flush(s);
  const unsigned char* linha = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  uint32_t v;
  std::memcpy(&v, linha + 4 * x, 4);
  return v & 0xFFFFFF;
}

std::shared_ptr<TRLPicture> TRLPicture::FromPixels(int Width, int Height, const std::vector<uint32_t>& Pixels) {
  if (Width <= 0 || Height <= 0 || Pixels.size() != static_cast<size_t>(Width) * static_cast<size_t>(Height))
    throw Exception(ZuvoStr(u"Tamanho de imagem inválido"));
  std::shared_ptr<TRLPicture> p(new TRLPicture());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw Exception(ZuvoStr(u"Tamanho de imagem inválido"));
  }
  p->fImpl->Superficie = s;
  unsigned char* dados = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  bool mono = true;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const uint32_t v = Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] & 0xFFFFFF;
      if (v != 0 && v != 0xFFFFFF) mono = false;
      const uint32_t px = 0xFF000000u | v;
      std::memcpy(dados + static_cast<ptrdiff_t>(y) * stride + 4 * x, &px, 4);
    }
  }
  cairo_surface_mark_dirty(s);
  p->fMonocromatica = mono;
  return p;
}

namespace {

std::string Extensao(const std::u16string& nome) {
  const std::u16string arquivo = ExtractFileName(nome);
  const size_t ponto = arquivo.rfind(u'.');
  std::string ext = ponto == std::u16string::npos ? std::string() : ToUtf8(arquivo.substr(ponto + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

[[noreturn]] void ImagemInvalida(const std::u16string& nome, const std::u16string& motivo) {
  throw Exception(Format(ZuvoStr(u"Imagem inválida \"%s\": %s"), {nome, motivo}));
}

cairo_status_t LerBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* fonte = static_cast<std::string_view*>(closure);
  if (fonte->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, fonte->data(), length);
  fonte->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::shared_ptr<TRLPicture> TRLPicture::LoadFromFile(const std::u16string& FileName) {
  const std::string ext = Extensao(FileName);
  if (ext != "png" && ext != "bmp" && ext != "jpg" && ext != "jpeg")
    throw Exception(Format(u"Unknown picture file extension (.%s)", {FromUtf8(ext)}));
  return FromBytes(LoadBytesFromFile(FileName), FromUtf8(ext), FileName);
}

std::shared_ptr<TRLPicture> TRLPicture::FromBytes(const std::string& bytes, const std::u16string& Formato,
                                                  const std::u16string& FileName) {
  std::u16string formato = Formato;
  for (char16_t& c : formato)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  const bool png = formato == u"png";
  const bool jpeg = formato == u"jpg" || formato == u"jpeg";
  // The platform's pictures are PNG, BMP and JPEG; icons, metafiles and TIFF have no decoder here.
  if (!png && !jpeg && formato != u"bmp") throw Exception(Format(u"Unknown picture file extension (.%s)", {formato}));
  std::shared_ptr<TRLPicture> p(new TRLPicture());
  if (png) {
    std::string_view fonte(bytes);
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(LerBytes, &fonte);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      const std::u16string motivo = FromUtf8(cairo_status_to_string(cairo_surface_status(s)));
      cairo_surface_destroy(s);
      ImagemInvalida(FileName, motivo);
    }
    p->fImpl->Superficie = s;
    return p;
  }

  int w = 0, h = 0, canais = 0;
  stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                        &w, &h, &canais, 4);
  if (!rgba) ImagemInvalida(FileName, FromUtf8(stbi_failure_reason() ? stbi_failure_reason() : "?"));
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    stbi_image_free(rgba);
    ImagemInvalida(FileName, u"tamanho");
  }
  unsigned char* dados = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const stbi_uc* o = rgba + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      const uint32_t a = o[3];
      // Cairo keeps colour premultiplied by alpha.
      const uint32_t r = o[0] * a / 255, g = o[1] * a / 255, b = o[2] * a / 255;
      const uint32_t px = (a << 24) | (r << 16) | (g << 8) | b;
      std::memcpy(dados + static_cast<ptrdiff_t>(y) * stride + 4 * x, &px, 4);
    }
  }
  stbi_image_free(rgba);
  cairo_surface_mark_dirty(s);
  p->fImpl->Superficie = s;
  if (jpeg) {
    // A PDF can carry the JPEG file itself, smaller and without a second loss.
    p->fImpl->Jpeg = bytes;
    cairo_surface_set_mime_data(s, CAIRO_MIME_TYPE_JPEG, reinterpret_cast<const unsigned char*>(p->fImpl->Jpeg.data()),
                                p->fImpl->Jpeg.size(), nullptr, nullptr);
  }
  return p;
}

std::shared_ptr<TRLPicture> TRLPictureCache::FromBytes(const std::string& Bytes, const std::u16string& Formato,
                                                       const std::u16string& Nome) {
  auto chave = std::make_pair(Formato, Bytes);
  auto it = fImagens.find(chave);
  if (it != fImagens.end()) return it->second;
  auto p = TRLPicture::FromBytes(Bytes, Formato, Nome);
  fImagens.emplace(std::move(chave), p);
  return p;
}

}  // namespace tavro
