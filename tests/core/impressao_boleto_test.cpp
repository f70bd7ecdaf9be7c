// The component's print and export entry points and those of a single title.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/boleto.h"
#include "core/driver_gravador.h"
#include "util/text.h"

using namespace tavro;
using tavro::teste::DriverGravador;

namespace {

// Runs f and reduces its outcome to one text: the message of the Exception it threw, or "(sem
// falha)" if it returned. A single EXPECT_EQ then covers both a wrong message and a failure that
// never came. Other exception types are not caught here.
template <class F>
std::u16string Falha(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(sem falha)";
}

// Gives overloads of different shapes one signature, so a rule can be checked on all of them in a
// loop. Rows that take no stream ignore that argument, and nome only labels a failed check.
struct EntryPoint {
  const char* nome;
  bool exigeBanco;  // printing needs a bank; exporting does not
  std::function<void(TZuvoBoleto&, std::ostream&)> chamar;
};

// The table is built on the first call and shared by the tests. Its lambdas capture nothing, so it
// holds no state of a fixture that is gone. The indexed rows ask for 1, the second title, which
// exists because SetUp creates three.
const std::vector<EntryPoint>& EntryPoints() {
  static const std::vector<EntryPoint> todos = {
      {"Imprimir", true, [](TZuvoBoleto& b, std::ostream&) { b.Imprimir(); }},
      {"Imprimir(i)", true, [](TZuvoBoleto& b, std::ostream&) { b.Imprimir(1); }},
      {"Imprimir(s)", true, [](TZuvoBoleto& b, std::ostream& s) { b.Imprimir(s); }},
      {"Imprimir(i,s)", true, [](TZuvoBoleto& b, std::ostream& s) { b.Imprimir(1, s); }},
      {"GerarPDF", false, [](TZuvoBoleto& b, std::ostream&) { b.GerarPDF(); }},
      {"GerarPDF(i)", false, [](TZuvoBoleto& b, std::ostream&) { b.GerarPDF(1); }},
      {"GerarPDF(s)", false, [](TZuvoBoleto& b, std::ostream& s) { b.GerarPDF(s); }},
      {"GerarPDF(i,s)", false, [](TZuvoBoleto& b, std::ostream& s) { b.GerarPDF(1, s); }},
      {"GerarHTML", false, [](TZuvoBoleto& b, std::ostream&) { b.GerarHTML(); }},
      {"GerarJPG", false, [](TZuvoBoleto& b, std::ostream&) { b.GerarJPG(); }},
  };
  return todos;
}

class Impressao : public ::testing::Test {
 protected:
  void SetUp() override {
    TZuvoCedente& c = boleto_.Cedente();
    c.SetNomeCedente(u"Cedente Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"67890");
    c.SetContaDigito(u"1");
    c.SetCNPJCPF(u"11.444.777/0001-61");
    boleto_.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
    // The document numbers end up in the names of single-title files: index 0 gives lote_10.pdf
    // and index 2 gives lote_30.pdf.
    for (const char16_t* doc : {u"10", u"20", u"30"}) {
      TZuvoTitulo& t = boleto_.CriarTituloNaLista();
      t.SetNumeroDocumento(doc);
      t.SetCarteira(u"109");
      // Itaú registers no boleto without a value.
      t.SetValorDocumento(Currency::FromCents(10000));
      // What every print checks of the payer.
      t.Sacado().SetNomeSacado(u"Pagador");
      t.Sacado().SetCNPJCPF(u"111.444.777-35");
      t.Sacado().SetUF(u"SP");
      t.Sacado().SetCEP(u"01310-100");
    }
    boleto_.SetZuvoBoletoFC(&fc_);
    fc_.SetNomeArquivo(u"/out/lote.pdf");
  }

  TZuvoBoleto boleto_;
  DriverGravador fc_;
  std::ostringstream stream_;
};

}  // namespace

TEST_F(Impressao, EveryEntryPointNeedsADriver) {
  // The rest of the setup is valid, so the missing driver is the one thing that can be reported.
  boleto_.SetZuvoBoletoFC(nullptr);
  for (const auto& e : EntryPoints())
    EXPECT_EQ(Falha([&] { e.chamar(boleto_, stream_); }), u"Nenhum componente \"ZuvoBoletoFC\" associado") << e.nome;
}

TEST_F(Impressao, OnlyPrintingNeedsABank) {
  boleto_.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobNenhum);
  for (const auto& e : EntryPoints()) {
    // The requests pile up over the loop, so each row compares the growth: none for a refused
    // print, exactly one for an export.
    const size_t antes = fc_.pedidos.size();
    const std::u16string r = Falha([&] { e.chamar(boleto_, stream_); });
    if (e.exigeBanco) {
      EXPECT_EQ(r, u"Banco não definido, impossivel listar boleto") << e.nome;
      EXPECT_EQ(fc_.pedidos.size(), antes) << e.nome;
    } else {
      EXPECT_EQ(r, u"(sem falha)") << e.nome;
      EXPECT_EQ(fc_.pedidos.size(), antes + 1) << e.nome;
    }
  }
}

TEST_F(Impressao, BeneficiaryNameIsReportedFirst) {
  // Name and account are both blanked, yet the message speaks of the name: that check has to run
  // before the account's.
  boleto_.Cedente().SetNomeCedente(u"");
  boleto_.Cedente().SetConta(u"");
  for (const auto& e : EntryPoints())
    EXPECT_EQ(Falha([&] { e.chamar(boleto_, stream_); }), u"Nome do cedente (pNome) não informado") << e.nome;
  EXPECT_TRUE(fc_.pedidos.empty());
}

// The boleto names the beneficiary by its document: without one, no entry point draws a page.
TEST_F(Impressao, BeneficiaryDocumentIsNeededByEveryEntryPoint) {
  // A lone space has to count as no document, just as an empty text would.
  boleto_.Cedente().SetCNPJCPF(u" ");
  for (const auto& e : EntryPoints())
    EXPECT_EQ(Falha([&] { e.chamar(boleto_, stream_); }), u"CNPJ/CPF do cedente (pCNPJCPF) não informado") << e.nome;
  EXPECT_TRUE(fc_.pedidos.empty());
}

TEST_F(Impressao, SingleTitleIndexLastsOneCall) {
  // Indexes start at zero, so 2 is the last of the three titles. The driver's own index reads -1
  // again after the call.
  boleto_.Imprimir(2);
  ASSERT_EQ(fc_.pedidos.size(), 1u);
  EXPECT_EQ(fc_.pedidos[0].indice, 2);
  EXPECT_FALSE(fc_.pedidos[0].porStream);
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), -1);

  // The recorder notes the request before it throws this message, so the index in force during the
  // call can still be read. The index must be put back on the failing path too.
  fc_.falha = u"sem papel";
  EXPECT_EQ(Falha([&] { boleto_.Imprimir(2, stream_); }), u"sem papel");
  EXPECT_EQ(fc_.pedidos.back().indice, 2);
  EXPECT_EQ(fc_.pedidos.back().stream, &stream_);
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), -1);
  fc_.falha.clear();

  // Without an index the driver's own one holds.
  fc_.SetIndiceImprimirIndividual(1);
  boleto_.Imprimir();
  EXPECT_EQ(fc_.pedidos.back().indice, 1);
  boleto_.Imprimir(stream_);
  EXPECT_EQ(fc_.pedidos.back().indice, 1);
  EXPECT_TRUE(fc_.pedidos.back().porStream);

  // The argument wins over the driver's own index 1 for this call, as the document number 10 in
  // the name shows. Afterwards the index is 1 again, not -1: the earlier value is restored rather
  // than reset.
  boleto_.GerarPDF(0);
  EXPECT_EQ(fc_.pedidos.back().nomeArquivo, u"/out/lote_10.pdf");
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), 1);
}

TEST_F(Impressao, EntryPointsOfOneTitle) {
  // The title's own methods take no index, so the title has to supply its position in the list,
  // here 2.
  TZuvoTitulo& terceiro = boleto_.ListadeBoletos()[2];
  terceiro.Imprimir();
  EXPECT_EQ(fc_.pedidos.back().indice, 2);
  terceiro.Imprimir(stream_);
  EXPECT_EQ(fc_.pedidos.back().indice, 2);
  EXPECT_EQ(fc_.pedidos.back().stream, &stream_);
  terceiro.GerarPDF();
  EXPECT_EQ(fc_.pedidos.back().nomeArquivo, u"/out/lote_30.pdf");
  EXPECT_EQ(fc_.pedidos.back().filtro, TZuvoBoletoFCFiltro::fiPDF);
  terceiro.GerarPDF(stream_);
  EXPECT_EQ(fc_.pedidos.back().indice, 2);
  EXPECT_TRUE(fc_.pedidos.back().porStream);
  EXPECT_EQ(fc_.pedidos.size(), 4u);
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), -1);

  fc_.falha = u"sem papel";
  EXPECT_EQ(Falha([&] { terceiro.Imprimir(); }), u"sem papel");
  EXPECT_EQ(fc_.IndiceImprimirIndividual(), -1);
  fc_.falha.clear();

  // With no driver the title reports the same message as the component, and the count below stays
  // at five because nothing reached the recorder.
  boleto_.SetZuvoBoletoFC(nullptr);
  EXPECT_EQ(Falha([&] { terceiro.GerarPDF(); }), u"Nenhum componente \"ZuvoBoletoFC\" associado");
  EXPECT_EQ(fc_.pedidos.size(), 5u);  // the four above and the failed one
}
