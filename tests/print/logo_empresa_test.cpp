// The company logo of the layouts that print one, in every picture kind a host may name, read
// back from the PDF with pdfimages.

#include <gtest/gtest.h>

#include <filesystem>

#include "print/cenario.h"
#include "print/imagens.h"
#include "print/report/rlimagem.h"
#include "util/dates.h"
#include "util/files.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Cenario;

// Four colour bands across a 8 x 4 logo: a size no other picture of the layouts has.
teste::Pixels Logo() {
  teste::Pixels p{8, 4, {}};
  const uint32_t cores[4] = {0xFFC00000, 0xFF00A000, 0xFF0000C0, 0xFF505050};
  // Each colour fills two columns: x 0 and 1 take cores[0], x 6 and 7 take cores[3]. All four rows
  // are equal, so the first eight entries of Argb describe any row, which the pixel checks rely
  // on.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) p.Argb.push_back(cores[x / 2]);
  return p;
}

// The pictures of page 1 of a PDF of exactly the logo's size, as pdfimages writes them out.
std::vector<std::shared_ptr<TRLPicture>> ImagensDoLogo(const std::string& pdf, const std::string& prefixo) {
  // pdfimages treats the prefix as a path stem and adds a hyphen, a number and the extension, so
  // "img" yields names such as img-000.png.
  teste::Rodar("pdfimages -png -f 1 -l 1 '" + pdf + "' '" + prefixo + "'");
  std::vector<std::shared_ptr<TRLPicture>> r;
  const std::filesystem::path pasta = std::filesystem::path(prefixo).parent_path();
  const std::string nome = std::filesystem::path(prefixo).filename().string();
  for (const auto& f : std::filesystem::directory_iterator(pasta)) {
    // The folder also holds the source logo, itself 8 x 4. Without this filter a TIFF or ICO
    // source would be counted as a picture taken from the PDF.
    if (f.path().filename().string().rfind(nome + "-", 0) != 0) continue;
    auto p = TRLPicture::LoadFromFile(FromUtf8(f.path().string()));
    if (p->Width() == 8 && p->Height() == 4) r.push_back(p);
  }
  return r;
}

TEST(LogoDaEmpresa, TiffEIcoEmCadaLayoutQueOMostra) {
  const struct {
    TZuvoBolLayOut layout;
    int logos;  // on the title's page
  } layouts[] = {{TZuvoBolLayOut::lPadraoEntrega, 1}, {TZuvoBolLayOut::lFaturaDetal, 1},
                 {TZuvoBolLayOut::lPrestaServicos, 1}};
  // Both byte orders of TIFF and both icon depths are covered, with the extension in lower and
  // upper case.
  const struct {
    const char* arquivo;
    std::string bytes;
  } logos[] = {{"empresa.tif", teste::Tiff(Logo())},
               {"empresa.TIFF", teste::Tiff(Logo(), true)},
               {"empresa.ico", teste::Ico({{Logo(), 24, {}}})},
               {"empresa32.ico", teste::Ico({{Logo(), 32, {}}})}};
  for (const auto& layout : layouts) {
    for (const auto& logo : logos) {
      SCOPED_TRACE(ToUtf8(EnumName(layout.layout)) + " " + logo.arquivo);
      Cenario c;
      teste::Gravar(c.Pasta / logo.arquivo, logo.bytes);
      c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10)).SetArquivoLogoEmp(FromUtf8(c.Pasta / logo.arquivo));
      const std::string pdf = c.Pdf(layout.layout);
      EXPECT_TRUE(teste::TemTexto(teste::TextoPdf(pdf, 1), c.LinhaDigitavel(0)));
      const auto imagens = ImagensDoLogo(pdf, c.Pasta / "img");
      // An assertion rather than an expectation, because the loop below indexes imagens[0], which
      // must exist.
      ASSERT_EQ(static_cast<int>(imagens.size()), layout.logos);
      for (int x = 0; x < 8; ++x) {
        // The mask drops the alpha byte, so 0xFFC00000 is compared as 0xC00000. Index x reads row
        // 0 of the logo, which also serves for row 3.
        EXPECT_EQ(imagens[0]->Pixel(x, 0), Logo().Argb[static_cast<size_t>(x)] & 0xFFFFFF) << x;
        EXPECT_EQ(imagens[0]->Pixel(x, 3), Logo().Argb[static_cast<size_t>(x)] & 0xFFFFFF) << x;
      }
    }
  }
}

TEST(LogoDaEmpresa, DanificadoOuMetarquivoParaAImpressaoComOArquivoNaMensagem) {
  const std::string tiff = teste::Tiff(Logo());
  const struct {
    const char* arquivo;
    // The literals that hold zero bytes are built with an explicit length, since a plain C string
    // would end at the first zero.
    std::string bytes;
    const char16_t* mensagem;
  } casos[] = {
      {"empresa.tif", tiff.substr(0, tiff.size() / 2), u"A imagem \"%s\" está danificada ou não é um arquivo TIFF válido"},
      {"empresa.ico", std::string("\0\0\1\0", 4), u"A imagem \"%s\" está danificada ou não é um arquivo ICO válido"},
      {"empresa.emf", std::string("\1\0\0\0", 4),
       u"A imagem \"%s\" é um metarquivo do Windows (EMF), que não pode ser desenhado nesta plataforma: use PNG, "
       u"JPEG, BMP, TIFF ou ICO"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    Cenario c;
    const std::string arquivo = c.Pasta / caso.arquivo;
    teste::Gravar(arquivo, caso.bytes);
    c.Titulo(u"NF-1", 123450, EncodeDate(2024, 3, 10)).SetArquivoLogoEmp(FromUtf8(arquivo));
    try {
      c.Pdf(TZuvoBolLayOut::lPrestaServicos);
      // Reached only when the print returns normally, which fails the case.
      ADD_FAILURE();
    } catch (const Exception& e) {
      // The message is compared whole, with the full path in place of %s.
      EXPECT_EQ(e.Message(), Format(caso.mensagem, {FromUtf8(arquivo)}));
    }
    // A stopped print must not leave even a partial PDF behind.
    EXPECT_FALSE(FileExists(FromUtf8(c.Pasta / "boleto.pdf")));
  }
}

}  // namespace
}  // namespace tavro
