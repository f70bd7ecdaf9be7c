// The beneficiary's operation code in the layouts whose boleto carries it (ABC Brasil, Daycoval,
// Pine, Fibra, Original, Industrial do Brasil). No export sets it: a host that uses only the
// exports gets, for each of these layouts, the barcode and the remittance refused with the missing
// field named, never a boleto with zeros (or nothing) where the operation belongs. The layouts are
// chosen on the facade, as a host's INI or a return file of the bank would.

#include <chrono>
#include <filesystem>

#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_operacao {
namespace {

using teste::Host;
using namespace std::chrono;
namespace fs = std::filesystem;

constexpr char16_t kFaltaOperacao[] = u"Operação do cedente (Operacao) não informada";

struct Layout {
  TZuvoTipoCobranca tipo;
  const char16_t* banco;
  const char* carteira;
};

constexpr Layout kLayouts[] = {
    {TZuvoTipoCobranca::cobBancoABCBrasil, u"246", "1"},
    {TZuvoTipoCobranca::cobDaycoval, u"707", "121"},
    {TZuvoTipoCobranca::cobBancoPine, u"643", "110"},
    {TZuvoTipoCobranca::cobBancoFibra, u"224", "110"},
    {TZuvoTipoCobranca::cobBancoOriginal, u"212", "110"},
    {TZuvoTipoCobranca::cobBancoIndustrialBrasil, u"604", "110"},
};

class OperacaoDoCedente : public teste_inter::ExportsBancoDigitalCnab400 {
 protected:
  OperacaoDoCedente() {
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "8";
    beneficiario.CodigoCedente = "4567";
    // The codes ABC Brasil's headers carry.
    beneficiario.CodigoTransmissao = "7654";
    beneficiario.Convenio = "7654";
    beneficiario.Modalidade = "121";
    // The component outlives every test: no operation left by another.
    Boleto().Cedente().SetOperacao({});
  }
  ~OperacaoDoCedente() override { Boleto().Cedente().SetOperacao({}); }

  // The layout selected, the beneficiary and one title of R$ 123.456,00 given through the exports.
  TZuvoTitulo& Prepara(TZuvoTipoCobranca tipo, const char* carteira) {
    Boleto().Banco().SetTipoCobranca(tipo);
    EXPECT_EQ(DefineCedente(), u"OK");
    return Novo("123", carteira, 12345600);
  }
  std::u16string GeraRemessa(const char* nome, const char* familia) {
    opcoes.NomeArqRemessa = nome;
    opcoes.LayoutRemessa = familia;
    EXPECT_EQ(DefineBoleto(), u"OK");
    return GerarRemessa(7);
  }
};

class OperacaoPorLayout : public OperacaoDoCedente, public ::testing::WithParamInterface<Layout> {};

TEST_P(OperacaoPorLayout, BarcodeAndRemittanceRefusedWithoutIt) {
  const Layout& l = GetParam();
  TZuvoTitulo& t = Prepara(l.tipo, l.carteira);
  TZuvoBancoClass& layout = Boleto().Banco().BancoClass();
  ASSERT_TRUE(Boleto().Cedente().Operacao().empty());

  EXPECT_EQ(Erro([&] { layout.MontarCodigoBarras(t); }), kFaltaOperacao);
  EXPECT_EQ(GeraRemessa("sem.rem", "CNAB400"), kFaltaOperacao);
  EXPECT_FALSE(fs::exists(dir_ / "sem.rem"));
  // Blanks are no operation either.
  Boleto().Cedente().SetOperacao(u"   ");
  EXPECT_EQ(Erro([&] { layout.MontarCodigoBarras(t); }), kFaltaOperacao);

  // Given (as a host's INI gives it), it takes positions 8 to 14 of the free field.
  Boleto().Cedente().SetOperacao(u"1234567");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_GE(d.size(), 7u);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], l.banco, 123456, 2024y / April / 10).substr(7, 7), u"1234567");
  EXPECT_EQ(GeraRemessa("com.rem", "CNAB400"), u"OK");
  // A shorter code is the same number: it is zero-filled in its seven places.
  Boleto().Cedente().SetOperacao(u"4567");
  EXPECT_EQ(layout.MontarCodigoBarras(t).substr(26, 7), u"0004567");
}

INSTANTIATE_TEST_SUITE_P(Layouts, OperacaoPorLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                           return std::string("Banco") + ToUtf8(info.param.banco);
                         });

// ABC Brasil's CNAB 240 remittance is refused too; Original's header and details carry the
// operation in their agreement field, read back zero-filled to 12 from the bank's return.
TEST_F(OperacaoDoCedente, Cnab240OfAbcBrasilAndOriginalsAgreementField) {
  Prepara(TZuvoTipoCobranca::cobBancoABCBrasil, "1");
  EXPECT_EQ(GeraRemessa("abc.rem", "CNAB240"), kFaltaOperacao);
  EXPECT_FALSE(fs::exists(dir_ / "abc.rem"));

  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Prepara(TZuvoTipoCobranca::cobBancoOriginal, "110");
  Boleto().Cedente().SetOperacao(u"000007654321");
  ASSERT_EQ(GeraRemessa("original.rem", "CNAB400"), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "original.rem");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(Cortado(l[0], 27, 46), u"090" u"1234" u"5" u"7654321" u"     ");
  EXPECT_EQ(Cortado(l[1], 18, 37), u"090" u"1234" u"5" u"7654321" u"     ");
  // More significant digits than the seven places is another operation: refused, not cut.
  Boleto().Cedente().SetOperacao(u"12345678");
  EXPECT_EQ(Erro([&] { Boleto().Banco().BancoClass().MontarCodigoBarras(Titulo(0)); }),
            u"Operação: o valor 12345678 não cabe no código de barras (7 dígitos)");
}

// The Pine-Bradesco layout prints Bradesco's boleto, which has no operation: its remittance needs
// none.
TEST_F(OperacaoDoCedente, PineBradescoNeedsNone) {
  Prepara(TZuvoTipoCobranca::cobBancoPineBradesco, "09");
  EXPECT_EQ(GeraRemessa("pb.rem", "CNAB400"), u"OK");
}

}  // namespace
}  // namespace tavro::teste_operacao
