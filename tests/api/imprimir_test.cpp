// BOL_Imprimir against the library state: without a rendering driver, and with a driver that
// records what it is asked to print.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "core/driver_gravador.h"
#include "util/regional.h"

using namespace tavro;
using tavro::teste::DriverGravador;

namespace {

// Prints through the exported functions against the process-wide library state, which SetUp fills
// with a bank, a beneficiary and three titles. Each test then attaches its own driver, or none,
// and checks the answer, the messages caught in caixa_ and the requests the driver recorded.
// TearDown empties the titles and puts back the previous driver and message sink.
class BolImprimir : public ::testing::Test {
 protected:
  void SetUp() override {
    sinkAnterior_ = SetMessageSink([this](const std::u16string& m) { caixa_.push_back(m); });
    boleto_ = Initialize().Boleto;
    driverAnterior_ = boleto_->ZuvoBoletoFC();
    // The state outlives each fixture, so titles left by an earlier test are dropped before the
    // three below go in.
    ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    ASSERT_EQ(Texto(api::BOL_Banco("cobItau", "", "", 0, 0, 0)), u"OK");
    ASSERT_EQ(Texto(api::BOL_Cedente("1234", "5", "Centro", "tcSimples", "01310-100", "Sao Paulo",
                                     "11.222.333/0001-81", "", "", "", "67890", "1", "", "Rua A", "", "Cedente Ltda",
                                     "10", "tbCliEmite", "", "tctSimples", "pJuridica", "SP")),
              u"OK");
    for (const char* doc : {"NF-1", "NF-2", "NF-3"}) NovoTitulo(doc);
  }
  void TearDown() override {
    api::BOL_LimparBoletos();
    boleto_->SetZuvoBoletoFC(driverAnterior_);
    // The sink captures this fixture, so it must be replaced before the fixture is destroyed.
    SetMessageSink(sinkAnterior_);
  }

  // A null answer becomes a text that no expectation matches, so the comparison fails and nothing
  // reads through null.
  static std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : u"(nulo)"; }

  void NovoTitulo(const char* doc) {
    const char* d = "10/05/2024";
    // Only the document number varies between titles. A failed ASSERT_EQ leaves this helper alone;
    // the calling test goes on.
    ASSERT_EQ(Texto(api::BOL_NovoTitulo(d, d, doc, "DM", "atNao", d, "109", "1", "Sacado", "12345678909", "Rua B",
                                        "1", "Centro", "Recife", "PE", "50000-000", "Pagavel em qualquer banco", d, d,
                                        d, "30/12/1899", "", "", "", "", "pFisica", d, 1500000, 0, 0, 0, 0)),
              u"OK");
  }

  // As a member it is in force before SetUp runs and until after TearDown.
  ScopedFormatSettings regional_{BrazilianFormatSettings()};
  std::vector<std::u16string> caixa_;
  TZuvoBoleto* boleto_ = nullptr;
  TZuvoBoletoFCClass* driverAnterior_ = nullptr;

 private:
  MessageSink sinkAnterior_;
};

}  // namespace

TEST_F(BolImprimir, WithoutRenderingDriver) {
  boleto_->SetZuvoBoletoFC(nullptr);
  for (int tipo : {0, 1}) {
    caixa_.clear();
    EXPECT_EQ(Texto(api::BOL_Imprimir(tipo)), u"Nenhum componente \"ZuvoBoletoFC\" associado");
    EXPECT_EQ(caixa_, std::vector<std::u16string>{u"Nenhum componente \"ZuvoBoletoFC\" associado"});
  }
}

TEST_F(BolImprimir, LayoutCopiesAndIndexReachTheDriver) {
  DriverGravador fc;
  boleto_->SetZuvoBoletoFC(&fc);
  // BOL_Imprimir takes no number of copies, so the 3 expected in each request can only come from
  // the driver's own setting.
  fc.SetNumCopias(3);

  EXPECT_EQ(Texto(api::BOL_Imprimir(0)), u"OK");
  ASSERT_EQ(fc.pedidos.size(), 1u);
  EXPECT_EQ(fc.pedidos[0].layout, TZuvoBolLayOut::lPadrao);
  EXPECT_EQ(fc.pedidos[0].copias, 3);
  EXPECT_EQ(fc.pedidos[0].indice, -1);  // all titles
  EXPECT_EQ(fc.pedidos[0].filtro, TZuvoBoletoFCFiltro::fiNenhum);
  EXPECT_FALSE(fc.pedidos[0].porStream);

  // Once carnê is chosen, later calls print carnê too.
  const TZuvoBolLayOut esperado[] = {TZuvoBolLayOut::lCarne, TZuvoBolLayOut::lCarne, TZuvoBolLayOut::lCarne};
  // After 1 selects carnê, neither 0 nor 7 changes it back; lPadrao was seen above because no call
  // had yet passed 1.
  const int tipos[] = {1, 0, 7};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Texto(api::BOL_Imprimir(tipos[i])), u"OK");
    EXPECT_EQ(fc.pedidos.back().layout, esperado[i]) << tipos[i];
    EXPECT_EQ(fc.pedidos.back().copias, 3);
  }

  // The driver's own single-title index holds.
  fc.SetIndiceImprimirIndividual(2);
  EXPECT_EQ(Texto(api::BOL_Imprimir(0)), u"OK");
  EXPECT_EQ(fc.pedidos.back().indice, 2);
  EXPECT_EQ(fc.IndiceImprimirIndividual(), 2);
  EXPECT_TRUE(caixa_.empty());
  // fc is local while the component outlives it, so the pointer is taken back before fc is
  // destroyed.
  boleto_->SetZuvoBoletoFC(nullptr);
}

TEST_F(BolImprimir, FailuresBecomeTheAnswer) {
  DriverGravador fc;
  boleto_->SetZuvoBoletoFC(&fc);

  fc.falha = u"Impressora indisponível";
  EXPECT_EQ(Texto(api::BOL_Imprimir(0)), u"Impressora indisponível");
  EXPECT_EQ(caixa_, std::vector<std::u16string>{u"Impressora indisponível"});
  // Cleared so that the refusals below come from the library's own checks and not from the driver.
  fc.falha.clear();

  EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  EXPECT_EQ(Texto(api::BOL_Imprimir(0)), u"Lista de Boletos está vazia");

  // With a title in the list again, the missing bank is the only reason left to refuse.
  NovoTitulo("NF-9");
  ASSERT_EQ(Texto(api::BOL_Banco("cobNenhum", "", "", 0, 0, 0)), u"OK");
  const size_t antes = fc.pedidos.size();
  EXPECT_EQ(Texto(api::BOL_Imprimir(1)), u"Banco não definido, impossivel listar boleto");
  // An unchanged count shows the refusal came before the driver was asked to print.
  EXPECT_EQ(fc.pedidos.size(), antes);
  boleto_->SetZuvoBoletoFC(nullptr);
}
