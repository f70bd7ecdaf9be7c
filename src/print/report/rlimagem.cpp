/*
 * Builds the cairo image surface behind a picture, from raw pixels or from the bytes of a PNG,
 * JPEG, BMP, TIFF or ICO file. The format name chooses the decoder; each one checks the declared
 * size before the pixels are decoded and throws an exception naming the file when the data is
 * unusable. Decoders return an owning surface pointer, which FromBytes releases into the picture's
 * Impl, the owner from then on. JPEG pictures also keep their original bytes beside the surface.
 * The cache at the end shares pictures already decoded from the same format and bytes.
 */
#include "print/report/rlimagem.h"

#include <stb_image.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "print/report/rlinterno.h"
#include "util/files.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {

TRLPicture::Impl::~Impl() {
  // The surface can be missing when a decoder threw before one was assigned. This body runs before
  // the members are destroyed, so the surface's reference is dropped while the Jpeg bytes it may
  // point to still exist.
  if (Superficie) cairo_surface_destroy(Superficie);
}

TRLPicture::TRLPicture() : fImpl(std::make_unique<Impl>()) {}
TRLPicture::~TRLPicture() = default;

int TRLPicture::Width() const { return cairo_image_surface_get_width(fImpl->Superficie); }
int TRLPicture::Height() const { return cairo_image_surface_get_height(fImpl->Superficie); }

// Coordinates outside the picture read as white instead of failing. The top byte is dropped, and
// colours of a surface with alpha are returned premultiplied, so a fully transparent pixel reads
// as 0, black.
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
  // The product is taken in size_t so that two large int sides do not overflow before the
  // comparison.
  if (Width <= 0 || Height <= 0 || Pixels.size() != static_cast<size_t>(Width) * static_cast<size_t>(Height))
    throw Exception(ZuvoStr(u"Tamanho de imagem inválido"));
  std::shared_ptr<TRLPicture> p(new TRLPicture());
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
  // Cairo reports failure through an error surface, not a null pointer, and that surface has to be
  // destroyed as well.
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    throw Exception(ZuvoStr(u"Tamanho de imagem inválido"));
  }
  p->fImpl->Superficie = s;
  unsigned char* dados = cairo_image_surface_get_data(s);
  // Rows are stepped by cairo's own stride, which is its to choose, not by four times the width.
  const int stride = cairo_image_surface_get_stride(s);
  bool mono = true;
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const uint32_t v = Pixels[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] & 0xFFFFFF;
      // One pixel that is neither pure black nor pure white clears the flag. The HTML writer uses
      // it to ask for scaling without smoothing; FromBytes does not set it.
      if (v != 0 && v != 0xFFFFFF) mono = false;
      const uint32_t px = 0xFF000000u | v;
      std::memcpy(dados + static_cast<ptrdiff_t>(y) * stride + 4 * x, &px, 4);
    }
  }
  // Cairo has to be told that the pixels were written behind its back, or it may go on using stale
  // cached content.
  cairo_surface_mark_dirty(s);
  p->fMonocromatica = mono;
  return p;
}

namespace {

using Superficie = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// A logo has no use for more than this; a header that claims more is refused before anything is
// allocated for it (a damaged or hostile file would otherwise cost gigabytes).
constexpr int64_t kMaximoPixels = int64_t{1} << 25;
// Cairo's image surfaces stop here.
constexpr int64_t kMaximoLado = 32767;

// The folder is removed first, so a dot in a directory name is not taken for the extension:
// "a.b/Logo.PNG" gives "png" and "a.b/logo" gives an empty string. Only ASCII letters are lowered.
std::string Extensao(const std::u16string& nome) {
  const std::u16string arquivo = ExtractFileName(nome);
  const size_t ponto = arquivo.rfind(u'.');
  std::string ext = ponto == std::u16string::npos ? std::string() : ToUtf8(arquivo.substr(ponto + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return ext;
}

// Expects lower case. The metafile kinds count as known so that FromBytes can refuse them with a
// message of their own.
bool Conhecida(const std::u16string& formato) {
  for (const char16_t* f : {u"bmp", u"ico", u"emf", u"wmf", u"tif", u"tiff", u"jpg", u"jpeg", u"png"})
    if (formato == f) return true;
  return false;
}

// The decoders' own reasons ("out of memory" from a PNG that is merely cut short) would send the
// host looking in the wrong place: the message names the file and what it should have been.
[[noreturn]] void ImagemDanificada(const std::u16string& nome, const std::u16string& formato) {
  // The short extensions are spelled out for the message: tif is shown as TIFF and jpg as JPEG.
  throw Exception(Format(ZuvoStr(u"A imagem \"%s\" está danificada ou não é um arquivo %s válido"),
                         {nome, UpperCase(formato == u"tif" ? u"tiff" : formato == u"jpg" ? u"jpeg" : formato)}));
}

void VerificarTamanho(int64_t largura, int64_t altura, const std::u16string& nome, const std::u16string& formato) {
  if (largura <= 0 || altura <= 0) ImagemDanificada(nome, formato);
  // Both sides are limited before they are multiplied, so the 64-bit product cannot overflow. The
  // limit is 33,554,432 pixels: 8000 x 4000 passes, 8000 x 5000 does not.
  if (largura > kMaximoLado || altura > kMaximoLado || largura * altura > kMaximoPixels)
    throw Exception(Format(ZuvoStr(u"A imagem \"%s\" é grande demais para ser desenhada (%d x %d pixels)"),
                           {nome, largura, altura}));
}

// These readers do not check bounds; the caller must have made sure that the bytes from p on
// exist.
uint32_t Le16(std::string_view b, size_t p) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[p])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[p + 1])) << 8;
}
// Lowest byte first: 28 00 00 00 in hexadecimal reads as 40.
uint32_t Le32(std::string_view b, size_t p) { return Le16(b, p) | Le16(b, p + 2) << 16; }
uint32_t Be32(std::string_view b, size_t p) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[p + i]);
  return v;
}

// The view itself is the read position: each call cuts the bytes delivered off its front. A
// request for more than remains is an error, so a PNG cut short fails to load.
cairo_status_t LerBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* fonte = static_cast<std::string_view*>(closure);
  if (fonte->size() < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, fonte->data(), length);
  fonte->remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

// The format names the file's kind in messages: an icon may hold a PNG.
Superficie DecodificarPng(std::string_view bytes, const std::u16string& nome, const std::u16string& formato) {
  static constexpr std::string_view kAssinatura("\x89PNG\r\n\x1a\n", 8);
  // The 24 bytes are the signature (8), the first chunk's length and type (4 each), then width at
  // 16 and height at 20. IHDR must come first for those two offsets to mean anything.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kAssinatura || bytes.substr(12, 4) != "IHDR")
    ImagemDanificada(nome, formato);
  VerificarTamanho(Be32(bytes, 16), Be32(bytes, 20), nome, formato);
  std::string_view fonte(bytes);
  Superficie s(cairo_image_surface_create_from_png_stream(LerBytes, &fonte), cairo_surface_destroy);
  // The status is the only sign of failure, since cairo returns an error surface; s destroys it
  // when the exception leaves.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) ImagemDanificada(nome, formato);
  return s;
}

// Pixels as R, G, B, A bytes, row by row from the top; cairo keeps colour premultiplied by alpha.
Superficie SuperficieDeRGBA(const unsigned char* rgba, int w, int h) {
  Superficie s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw Exception(ZuvoStr(u"Tamanho de imagem inválido"));
  unsigned char* dados = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const unsigned char* o = rgba + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
      const uint32_t a = o[3];
      // Division rounds down: red 200 at alpha 128 becomes 100, alpha 255 leaves the colour
      // unchanged and alpha 0 clears it.
      const uint32_t r = o[0] * a / 255, g = o[1] * a / 255, b = o[2] * a / 255;
      const uint32_t px = (a << 24) | (r << 16) | (g << 8) | b;
      std::memcpy(dados + static_cast<ptrdiff_t>(y) * stride + 4 * x, &px, 4);
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

using RGBA = std::unique_ptr<stbi_uc, decltype(&stbi_image_free)>;

// BMP and JPEG through stb_image, as R, G, B, A.
RGBA DecodificarStb(std::string_view bytes, const std::u16string& nome, const std::u16string& formato, int& w,
                    int& h) {
  const auto* dados = reinterpret_cast<const stbi_uc*>(bytes.data());
  // stb_image takes the length as an int, so a longer buffer is presented as its first INT32_MAX
  // bytes.
  const int tamanho = bytes.size() > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int>(bytes.size());
  int canais = 0;
  // This reads only the header, so the size can be refused before the full decode allocates its
  // pixels.
  if (!stbi_info_from_memory(dados, tamanho, &w, &h, &canais)) ImagemDanificada(nome, formato);
  VerificarTamanho(w, h, nome, formato);
  // The 4 asks for R, G, B, A whatever the file holds; canais receives the file's own channel
  // count and is not used further.
  RGBA rgba(stbi_load_from_memory(dados, tamanho, &w, &h, &canais, 4), stbi_image_free);
  if (!rgba) ImagemDanificada(nome, formato);
  return rgba;
}

// ---- TIFF: libtiff reading from memory ----

struct FonteTiff {
  std::string_view Dados;
  // May lie beyond the end of the data after a seek; LerTiff then answers 0 bytes.
  uint64_t Posicao = 0;
};

tmsize_t LerTiff(thandle_t h, void* buf, tmsize_t n) {
  auto* f = static_cast<FonteTiff*>(h);
  if (n <= 0 || f->Posicao >= f->Dados.size()) return 0;
  const uint64_t resta = f->Dados.size() - f->Posicao;
  // Near the end the read is shortened to what remains, and the count returned tells libtiff so.
  const uint64_t k = std::min<uint64_t>(static_cast<uint64_t>(n), resta);
  std::memcpy(buf, f->Dados.data() + f->Posicao, k);
  f->Posicao += k;
  return static_cast<tmsize_t>(k);
}
tmsize_t EscreverTiff(thandle_t, void*, tmsize_t) { return -1; }
toff_t PosicionarTiff(thandle_t h, toff_t deslocamento, int origem) {
  auto* f = static_cast<FonteTiff*>(h);
  uint64_t base = 0;
  if (origem == SEEK_CUR) base = f->Posicao;
  else if (origem == SEEK_END) base = f->Dados.size();
  else if (origem != SEEK_SET) return static_cast<toff_t>(-1);
  // Refuses a position whose sum would wrap around 64 bits.
  if (deslocamento > UINT64_MAX - base) return static_cast<toff_t>(-1);
  f->Posicao = base + deslocamento;
  return f->Posicao;
}
// There is nothing to close, as the bytes belong to the caller.
int FecharTiff(thandle_t) { return 0; }
toff_t TamanhoTiff(thandle_t h) { return static_cast<FonteTiff*>(h)->Dados.size(); }
// Answering 0 says that the data cannot be mapped, so libtiff reads it through LerTiff.
int MapearTiff(thandle_t, void**, toff_t*) { return 0; }
void DesmapearTiff(thandle_t, void*, toff_t) {}
// libtiff writes its complaints to the standard error by default; the caller gets one message.
int CalarTiff(TIFF*, void*, const char*, const char*, va_list) { return 1; }

Superficie DecodificarTiff(std::string_view bytes, const std::u16string& nome, const std::u16string& formato) {
  std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> opcoes(TIFFOpenOptionsAlloc(), TIFFOpenOptionsFree);
  TIFFOpenOptionsSetErrorHandlerExtR(opcoes.get(), CalarTiff, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(opcoes.get(), CalarTiff, nullptr);
  // Four bytes for each allowed pixel: no single allocation by libtiff may exceed 134,217,728
  // bytes, whatever the file's tags claim.
  TIFFOpenOptionsSetMaxSingleMemAlloc(opcoes.get(), kMaximoPixels * 4);
  // Declared before tif so that it is destroyed after it; libtiff keeps the pointer until
  // TIFFClose.
  FonteTiff fonte{bytes, 0};
  std::unique_ptr<TIFF, decltype(&TIFFClose)> tif(
      TIFFClientOpenExt("imagem", "rm", &fonte, LerTiff, EscreverTiff, PosicionarTiff, FecharTiff, TamanhoTiff,
                        MapearTiff, DesmapearTiff, opcoes.get()),
      TIFFClose);
  if (!tif) ImagemDanificada(nome, formato);
  uint32_t w = 0, h = 0;
  if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &h))
    ImagemDanificada(nome, formato);
  VerificarTamanho(w, h, nome, formato);
  std::vector<uint32_t> abgr(static_cast<size_t>(w) * h);
  // The top-left orientation gives rows from the top, as cairo expects them. The final 1 stops at
  // the first error, so a damaged file is refused instead of being drawn in part.
  if (!TIFFReadRGBAImageOriented(tif.get(), w, h, abgr.data(), ORIENTATION_TOPLEFT, 1)) ImagemDanificada(nome, formato);
  Superficie s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h)),
               cairo_surface_destroy);
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) throw Exception(ZuvoStr(u"Tamanho de imagem inválido"));
  unsigned char* dados = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  // libtiff answers colour already multiplied by alpha, as cairo keeps it.
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      const uint32_t v = abgr[static_cast<size_t>(y) * w + x];
      // libtiff packs red in the lowest byte and cairo wants blue there: opaque red 200 arrives as
      // 0xFF0000C8 and leaves as 0xFFC80000.
      const uint32_t px = (TIFFGetA(v) << 24) | (TIFFGetR(v) << 16) | (TIFFGetG(v) << 8) | TIFFGetB(v);
      std::memcpy(dados + static_cast<ptrdiff_t>(y) * stride + 4 * static_cast<ptrdiff_t>(x), &px, 4);
    }
  cairo_surface_mark_dirty(s.get());
  return s;
}

// ---- ICO: a directory of images, each a PNG file or a BMP without its file header ----

Superficie DecodificarIco(std::string_view bytes, const std::u16string& nome) {
  const std::u16string ico = u"ico";
  // The six-byte header holds a zero, the type 1 for icons and the number of images, which must
  // not be zero.
  if (bytes.size() < 6 || Le16(bytes, 0) != 0 || Le16(bytes, 2) != 1 || Le16(bytes, 4) == 0)
    ImagemDanificada(nome, ico);
  const size_t quantas = Le16(bytes, 4);
  if (bytes.size() < 6 + 16 * quantas) ImagemDanificada(nome, ico);
  // The largest image of the icon, and of those the one with most colours.
  std::string_view imagem;
  uint64_t melhor = 0;
  for (size_t i = 0; i < quantas; ++i) {
    const size_t e = 6 + 16 * i;
    // A side has one byte in the directory, where 0 stands for 256.
    const uint64_t largura = static_cast<unsigned char>(bytes[e]) ? static_cast<unsigned char>(bytes[e]) : 256;
    const uint64_t altura = static_cast<unsigned char>(bytes[e + 1]) ? static_cast<unsigned char>(bytes[e + 1]) : 256;
    const uint64_t tamanho = Le32(bytes, e + 8), inicio = Le32(bytes, e + 12);
    // Subtracting from the size, after checking inicio, avoids an overflowing sum. One bad entry
    // refuses the whole icon, even if another image would have been chosen.
    if (tamanho == 0 || inicio > bytes.size() || tamanho > bytes.size() - inicio) ImagemDanificada(nome, ico);
    // The area sits above the low byte and the bit count is capped to fit in it, so colours only
    // decide between equal areas. 48 x 48 at 8 bits scores 589,832 and beats 32 x 32 at 32 bits
    // with 262,176. On a full tie the earlier entry stays.
    const uint64_t nota = (largura * altura) << 8 | std::min<uint32_t>(Le16(bytes, e + 6), 255);
    if (imagem.empty() || nota > melhor) {
      melhor = nota;
      imagem = bytes.substr(inicio, tamanho);
    }
  }
  if (imagem.size() >= 8 && imagem.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
    return DecodificarPng(imagem, nome, ico);

  // The BMP header counts the colour image and the transparency mask below it as one height.
  if (imagem.size() < 40) ImagemDanificada(nome, ico);
  const uint32_t cabecalho = Le32(imagem, 0);
  const int64_t w = static_cast<int32_t>(Le32(imagem, 4)), h2 = static_cast<int32_t>(Le32(imagem, 8));
  const uint32_t bits = Le16(imagem, 14), compressao = Le32(imagem, 16), usadas = Le32(imagem, 32);
  // The height is read as signed, so a top-down image, with its negative height, is refused here.
  // An odd height cannot be split between image and mask.
  if (cabecalho < 40 || cabecalho > imagem.size() || h2 <= 0 || h2 % 2 != 0 ||
      (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) ||
      (compressao != 0 && compressao != 3))
    ImagemDanificada(nome, ico);
  const int64_t h = h2 / 2;
  VerificarTamanho(w, h, nome, ico);
  // Palette entries take four bytes, and a count of 0 means the full palette: 4 bits give 16
  // entries, 64 bytes. An excessive count is caught below, before the offset is used.
  const uint64_t paleta = bits <= 8 ? 4 * static_cast<uint64_t>(usadas ? usadas : 1u << bits) : 0;
  // With compression 3, a 40-byte header is followed by three 4-byte colour masks; longer headers
  // contain them already.
  const uint64_t mascaras = compressao == 3 && cabecalho == 40 ? 12 : 0;
  const uint64_t pixels = cabecalho + mascaras + paleta;
  // Rows are padded to four bytes: 33 pixels of one bit need 8 bytes, not 5.
  const uint64_t linhaCor = (static_cast<uint64_t>(w) * bits + 31) / 32 * 4;
  const uint64_t linhaMascara = (static_cast<uint64_t>(w) + 31) / 32 * 4;
  if (paleta > 4 * 256 || pixels + linhaCor * static_cast<uint64_t>(h) > imagem.size()) ImagemDanificada(nome, ico);

  // Rebuilds a BMP file for stb_image: the 14-byte file header that icons leave out, with the
  // total size and the offset of the pixels, then the image with its height field replaced by the
  // real one.
  std::string bmp = "BM";
  auto gravar32 = [&bmp](uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  gravar32(static_cast<uint32_t>(14 + imagem.size()));
  gravar32(0);
  gravar32(static_cast<uint32_t>(14 + pixels));
  bmp.append(imagem.substr(0, 8));
  gravar32(static_cast<uint32_t>(h));
  bmp.append(imagem.substr(12));
  int lw = 0, lh = 0;
  RGBA rgba = DecodificarStb(bmp, nome, ico, lw, lh);
  // The mask loop below indexes the decoded buffer by w and h, so they must be the decoder's
  // dimensions too.
  if (lw != w || lh != h) ImagemDanificada(nome, ico);

  // Without an alpha channel of its own (or with one left all clear), the mask says which pixels
  // are transparent; rows go from the bottom, one bit a pixel.
  bool semAlfa = bits != 32;
  if (!semAlfa) {
    semAlfa = true;
    // The alpha is the fourth byte of each pixel; one that is not zero is enough to trust the
    // channel. The size check above guarantees that these bytes exist.
    for (size_t i = 0; i < static_cast<size_t>(w * h) && semAlfa; ++i)
      if (static_cast<unsigned char>(imagem[pixels + 4 * i + 3]) != 0) semAlfa = false;
  }
  const uint64_t mascara = pixels + linhaCor * static_cast<uint64_t>(h);
  // A missing or shortened mask is passed over; it does not make the icon invalid.
  if (semAlfa && mascara + linhaMascara * static_cast<uint64_t>(h) <= imagem.size()) {
    for (int64_t y = 0; y < h; ++y) {
      // With a height of 32, picture row 0 is mask row 31. Within a row the highest bit comes
      // first: x 10 is bit 5 of byte 1.
      const uint64_t linha = mascara + linhaMascara * static_cast<uint64_t>(h - 1 - y);
      for (int64_t x = 0; x < w; ++x)
        if ((static_cast<unsigned char>(imagem[linha + static_cast<uint64_t>(x) / 8]) >> (7 - x % 8)) & 1)
          std::memset(rgba.get() + (static_cast<size_t>(y * w + x)) * 4, 0, 4);
    }
  }
  return SuperficieDeRGBA(rgba.get(), lw, lh);
}

}  // namespace

// Walks the JPEG segments up to the image data and answers true only for four components together
// with an Adobe segment. Malformed segments give false.
bool RLJpegCmykAdobe(const std::string& j) {
  if (j.size() < 4 || static_cast<unsigned char>(j[0]) != 0xFF || static_cast<unsigned char>(j[1]) != 0xD8) return false;
  bool adobe = false;
  int componentes = 0;
  size_t p = 2;
  while (p + 4 <= j.size()) {
    if (static_cast<unsigned char>(j[p]) != 0xFF) return false;
    const unsigned char m = static_cast<unsigned char>(j[p + 1]);
    // Extra 0xFF bytes may pad the space before a marker, so it moves on by one byte.
    if (m == 0xFF) {
      ++p;
      continue;
    }
    // After a start of scan comes compressed data, which is not divided into segments with
    // lengths.
    if (m == 0xD9 || m == 0xDA) break;
    const size_t tamanho = static_cast<size_t>(static_cast<unsigned char>(j[p + 2])) << 8 |
                           static_cast<unsigned char>(j[p + 3]);
    // The length counts its own two bytes, so less than 2 is invalid; accepting 0 would make the
    // walk lose its place.
    if (tamanho < 2 || p + 2 + tamanho > j.size()) return false;
    if (m == 0xEE && tamanho >= 7 && j.compare(p + 4, 5, "Adobe") == 0) adobe = true;
    // These are the start-of-frame markers; C4, C8 and CC share the range but mean other things.
    // The component count follows marker, length, precision, height and width: 2 + 2 + 1 + 2 + 2
    // gives offset 9.
    if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC && tamanho >= 8)
      componentes = static_cast<unsigned char>(j[p + 9]);
    p += 2 + tamanho;
  }
  return adobe && componentes == 4;
}

std::shared_ptr<TRLPicture> TRLPicture::LoadFromFile(const std::u16string& FileName) {
  const std::u16string ext = FromUtf8(Extensao(FileName));
  // Checked before reading, so a file of an unknown kind is not loaded at all.
  if (!Conhecida(ext)) throw Exception(Format(u"Unknown picture file extension (.%s)", {ext}));
  return FromBytes(LoadBytesFromFile(FileName), ext, FileName);
}

std::shared_ptr<TRLPicture> TRLPicture::FromBytes(const std::string& bytes, const std::u16string& Formato,
                                                  const std::u16string& FileName) {
  const std::u16string formato = LowerCase(Formato);
  if (!Conhecida(formato)) throw Exception(Format(u"Unknown picture file extension (.%s)", {formato}));
  if (formato == u"emf" || formato == u"wmf")
    throw Exception(Format(ZuvoStr(u"A imagem \"%s\" é um metarquivo do Windows (%s), que não pode ser desenhado "
                                   u"nesta plataforma: use PNG, JPEG, BMP, TIFF ou ICO"),
                           {FileName, UpperCase(formato)}));
  std::shared_ptr<TRLPicture> p(new TRLPicture());
  if (formato == u"png") {
    // The release hands the surface to Impl, whose destructor destroys it.
    p->fImpl->Superficie = DecodificarPng(bytes, FileName, formato).release();
  } else if (formato == u"tif" || formato == u"tiff") {
    p->fImpl->Superficie = DecodificarTiff(bytes, FileName, formato).release();
  } else if (formato == u"ico") {
    p->fImpl->Superficie = DecodificarIco(bytes, FileName).release();
  } else {
    int w = 0, h = 0;
    RGBA rgba = DecodificarStb(bytes, FileName, formato, w, h);
    p->fImpl->Superficie = SuperficieDeRGBA(rgba.get(), w, h).release();
    if (formato != u"bmp") {
      // A PDF can carry the JPEG file itself, smaller and without a second loss. The drawing
      // library would embed an Adobe CMYK file as it is, without the inversion its components need
      // (every viewer then shows the logo as a dark negative): it is given the decoded pixels.
      p->fImpl->Jpeg = bytes;
      // Cairo receives a pointer to the Jpeg member, not a copy, and no destroy callback. The
      // string must therefore be filled first and left unchanged for as long as the surface uses
      // it.
      if (!RLJpegCmykAdobe(bytes))
        cairo_surface_set_mime_data(p->fImpl->Superficie, CAIRO_MIME_TYPE_JPEG,
                                    reinterpret_cast<const unsigned char*>(p->fImpl->Jpeg.data()),
                                    p->fImpl->Jpeg.size(), nullptr, nullptr);
    }
  }
  return p;
}

std::shared_ptr<TRLPicture> TRLPictureCache::FromBytes(const std::string& Bytes, const std::u16string& Formato,
                                                       const std::u16string& Nome) {
  // The name is not part of the key: equal bytes under another name give the same picture, and
  // Nome serves only the error messages of a first decode.
  auto chave = std::make_pair(Formato, Bytes);
  auto it = fImagens.find(chave);
  if (it != fImagens.end()) return it->second;
  // When decoding throws, nothing is stored, and the next request tries again.
  auto p = TRLPicture::FromBytes(Bytes, Formato, Nome);
  // A print of many titles, each with a logo of its own, keeps the last few, not every one.
  if (fImagens.size() >= kGuardadas) fImagens.clear();
  // Emptying the map drops only the cache's own references; pictures still held elsewhere through
  // their shared pointers stay alive.
  fImagens.emplace(std::move(chave), p);
  return p;
}

}  // namespace tavro
