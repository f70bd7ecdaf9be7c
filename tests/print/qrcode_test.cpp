// The PIX QR picture: one pixel per module, a one-module white border, error correction L.

#include <gtest/gtest.h>

#include <set>

#include "print/ferramentas.h"
#include "print/report/rlexport.h"
#include "print/report/rlreport.h"
#include "print/zuvoimage.h"
#include "util/text.h"
#include "util/types.h"

namespace tavro {
namespace {

TEST(QRCodePix, CentoECinquentaCaracteresEmModoByteSaoVersao7) {
  // Lower-case letters need byte mode; 150 bytes at level L need version 7: 45 modules + 2.
  std::u16string texto(150, u'a');
  std::shared_ptr<TRLPicture> bmp;
  PintarQRCode(texto, bmp);
  // The checks below dereference the picture, so a null one has to end the test here.
  ASSERT_TRUE(bmp);
  // A version v symbol has 17 + 4 * v modules a side: 17 + 28 = 45, plus one border module on each
  // side. Version 6 would not do, as it holds 134 bytes at level L.
  EXPECT_EQ(bmp->Width(), 47);
  EXPECT_EQ(bmp->Height(), 47);
  std::set<uint32_t> cores;
  for (int y = 0; y < 47; ++y)
    for (int x = 0; x < 47; ++x) cores.insert(bmp->Pixel(x, y));
  // Equality asks for both colours and no other, so a smoothed or grey module fails.
  EXPECT_EQ(cores, (std::set<uint32_t>{0x000000, 0xFFFFFF}));
  for (int i = 0; i < 47; ++i) {
    EXPECT_EQ(bmp->Pixel(i, 0), 0xFFFFFFu);
    EXPECT_EQ(bmp->Pixel(i, 46), 0xFFFFFFu);
    EXPECT_EQ(bmp->Pixel(0, i), 0xFFFFFFu);
    EXPECT_EQ(bmp->Pixel(46, i), 0xFFFFFFu);
  }
  // The finder pattern's dark corner starts right inside the border.
  EXPECT_EQ(bmp->Pixel(1, 1), 0x000000u);
  EXPECT_TRUE(bmp->Monocromatica());
}

TEST(QRCodePix, BrancosNaPontaSaoCodificadosEOCodigoLeDeVolta) {
  // The blanks at both ends are part of the text. The results are compared whole, not trimmed or
  // collapsed, so losing one of them fails.
  const std::u16string emv = u"  00020101021226800014br.gov.bcb.pix2558pix.exemplo.com.br  ";
  std::shared_ptr<TRLPicture> bmp;
  PintarQRCode(emv, bmp);
  TRLReport r;
  TRLBand* b = r.AddBand();
  b->Width = 700;
  b->Height = 300;
  auto* img = b->Add<TRLImage>();
  img->Left = 50;
  img->Top = 50;
  img->Width = 90;
  img->Height = 90;
  img->Center = true;
  img->Picture = bmp;
  // One record gives one band, and so a single page.
  r.OnDataCount = [](int& n) { n = 1; };
  auto doc = r.Preparar();
  teste::PastaTemporaria pasta;
  teste::Gravar(pasta / "q.pdf", RLExportarPDF(*doc, u""));
  EXPECT_EQ(teste::LerQR(teste::PaginaPng(pasta / "q.pdf", 1, 300, pasta / "q")), std::vector<std::string>{ToUtf8(emv)});
  // The same prepared document goes through the lossy path, at screen resolution, where the
  // modules are far smaller than in the 300 dpi picture.
  teste::Gravar(pasta / "q.jpeg", RLCodificarJPEG(RLPintarPagina(*doc, 0, 96), 75));
  EXPECT_EQ(teste::LerQR(pasta / "q.jpeg"), std::vector<std::string>{ToUtf8(emv)});
}

TEST(QRCodePix, TextoGrandeDemaisEErroDoCodificador) {
  std::shared_ptr<TRLPicture> bmp;
  // The largest symbol, version 40 at level L, holds 2953 bytes in byte mode, so 5000 letters
  // cannot fit.
  EXPECT_THROW(PintarQRCode(std::u16string(5000, u'a'), bmp), Exception);
  // The caller's pointer must still be null after the exception.
  EXPECT_FALSE(bmp);
}

}  // namespace
}  // namespace tavro
