// The PIX QR code of a title: the dynamic BR Code built for its beneficiary.
#include <gtest/gtest.h>

#include <string>

#include "core/boleto.h"
#include "util/pix.h"
#include "util/pix_oraculo.h"

using namespace tavro;

namespace {

const std::u16string kPath40 = u"qrpix.banco.com.br/qr/v2/a1b2c3d4e5f6a7b";  // 40 characters

// The beneficiary is chosen to exercise the rules of the payload: accents, a name too long for its
// item and a postal code with a mask.
class QrCodeTitulo : public ::testing::Test {
 protected:
  void SetUp() override {
    boleto_.Cedente().SetNomeCedente(u"José da Silva Comércio e Representações Ltda");
    boleto_.Cedente().SetCidade(u"São Paulo");
    boleto_.Cedente().SetCEP(u"01310-100");
  }

  // The value of an item of the payload, read by the test's own parser.
  static std::u16string Item(const std::u16string& emv, int id) {
    for (const auto& [i, v] : pixoraculo::Itens(emv))
      if (i == id) return v;
    // A text no payload here contains, so a missing item is not mistaken for an empty one.
    return u"(ausente)";
  }

  TZuvoBoleto boleto_;
  // Refers to a title owned by boleto_, so it has to be declared after it: members are initialised
  // in the order of their declaration.
  TZuvoTitulo& titulo_ = boleto_.CriarTituloNaLista();
};

}  // namespace

TEST_F(QrCodeTitulo, DynamicChargeOfTheBeneficiary) {
  ASSERT_EQ(kPath40.size(), 40u);
  TZuvoBoletoPIXQRCode& qr = titulo_.QrCode();
  qr.PIXQRCodeDinamico(u"https://" + kPath40, u"TX0001", titulo_);

  EXPECT_EQ(qr.url(), u"https://" + kPath40);
  EXPECT_EQ(qr.txId(), u"TX0001");
  const std::u16string& emv = qr.emv();
  const std::u16string corpo = u"000201" u"010212" u"2662" u"0014br.gov.bcb.pix" u"2540" + kPath40 +
                               u"52040000" u"5303986" u"5802BR" u"5924Jose da Silva Comercio e" u"6009Sao Paulo"
                               u"610801310100" u"62070503***" u"6304";
  // The four characters beyond corpo are the checksum that follows 6304. ConfereCRC judges them,
  // so their value is not written out here.
  ASSERT_EQ(emv.size(), corpo.size() + 4);
  EXPECT_EQ(emv.substr(0, corpo.size()), corpo);
  EXPECT_TRUE(pixoraculo::ConfereCRC(emv));
  EXPECT_EQ(Item(emv, 61), u"01310100");  // all eight digits: the hyphen goes before the cut
  EXPECT_EQ(Item(emv, 54), u"(ausente)");  // no amount
}

// A postal code that is not eight digits once its mask is dropped is left out, never written as
// other digits.
TEST_F(QrCodeTitulo, PostalCodeIsItsEightDigitsOrLeftOut) {
  const struct {
    std::u16string cep, item61;
  } casos[] = {
      {u"01310100", u"01310100"},
      {u" 01310-100 ", u"01310100"},
      {u"01.310-100", u"01310100"},
      {u"1310-100", u"(ausente)"},
      {u"01.310-1000", u"(ausente)"},
      {u"01A10-100", u"(ausente)"},
      {u"", u"(ausente)"},
      {u"s/n", u"(ausente)"},
  };
  for (const auto& c : casos) {
    boleto_.Cedente().SetCEP(c.cep);
    titulo_.QrCode().PIXQRCodeDinamico(u"https://" + kPath40, u"T", titulo_);
    // The postal codes in the table are plain ASCII, so narrowing them for the label loses
    // nothing.
    EXPECT_EQ(Item(titulo_.QrCode().emv(), 61), c.item61) << std::string(c.cep.begin(), c.cep.end());
    EXPECT_TRUE(pixoraculo::ConfereCRC(titulo_.QrCode().emv()));
  }
}

TEST_F(QrCodeTitulo, EmptyBeneficiaryStillGivesAPayload) {
  boleto_.Cedente().SetNomeCedente(u"");
  boleto_.Cedente().SetCidade(u"");
  titulo_.QrCode().PIXQRCodeDinamico(u"https://" + kPath40, u"T", titulo_);
  const std::u16string& emv = titulo_.QrCode().emv();
  EXPECT_TRUE(pixoraculo::ConfereCRC(emv));
  // Items 59 and 60, the name and the city, are left out when empty instead of being written with
  // length zero. Item 61 stays because SetUp gave a postal code.
  EXPECT_EQ(pixoraculo::Ids(emv), (std::vector<int>{0, 1, 26, 52, 53, 58, 61, 62, 63}));
}

TEST_F(QrCodeTitulo, FailureLeavesTheThreeTextsAsTheyWere) {
  TZuvoBoletoPIXQRCode& qr = titulo_.QrCode();
  qr.Setemv(u"EMV ANTIGO");
  qr.Seturl(u"URL ANTIGA");
  qr.SettxId(u"TX ANTIGO");
  // Called after each failure, so a text changed by one case is not hidden by a later one.
  auto inalterado = [&] {
    EXPECT_EQ(qr.emv(), u"EMV ANTIGO");
    EXPECT_EQ(qr.url(), u"URL ANTIGA");
    EXPECT_EQ(qr.txId(), u"TX ANTIGO");
  };

  for (auto [url, tx] : {std::pair<std::u16string, std::u16string>{u"https://" + kPath40, u""},
                         {u"", u"TX"},
                         {u"   ", u"TX"}}) {
    try {
      qr.PIXQRCodeDinamico(url, tx, titulo_);
      ADD_FAILURE() << "no failure";
    } catch (const EZuvoPixException&) {
      // The PIX class is caught first to tell it from a plain Exception, which is what a missing
      // URL or TXID has to raise.
      ADD_FAILURE() << "wrong class";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), u"URL e TXID é obrigatório!");
    }
    inalterado();
  }

  // A URL too long for its template cannot be written: nothing changes either.
  try {
    qr.PIXQRCodeDinamico(u"https://" + std::u16string(78, u'x'), u"TX", titulo_);
    ADD_FAILURE() << "no failure";
  } catch (const EZuvoPixException& e) {
    EXPECT_EQ(e.Message(), u"O tamanho máximo para conteúdo EMV é 99");
  }
  inalterado();
}

TEST_F(QrCodeTitulo, FallsBackToTheWebReturnDataWhileEmpty) {
  // The QR code's own texts were never set here, so its getters answer with those of the web
  // return.
  titulo_.RetornoWeb().DadosRet.Setemv(u"EMV WS");
  titulo_.RetornoWeb().DadosRet.Seturl(u"URL WS");
  EXPECT_EQ(titulo_.QrCode().emv(), u"EMV WS");
  EXPECT_EQ(titulo_.QrCode().url(), u"URL WS");
}
