// Every layout's return codes, a row per code of the bank's table (each code 00 to 99 the layout
// reads as an occurrence of its own, in each family): the kind the readers give the code, the
// description the title then answers (field 11) and the reference's "paid" mark, which is that
// kind's, agree. The oracle is the bank's own words in the description: a code they call a
// settlement reads as a settlement kind and a code they do not call one never does; the entry
// confirmed, which field 10 names, is a code whose words confirm an entry; and every code of the
// table is described.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "core/titulo.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {
namespace {

using enum TZuvoTipoOcorrencia;

// The words of a description, upper-cased and without accents.
std::vector<std::u16string> Palavras(const std::u16string& descricao) {
  std::vector<std::u16string> palavras(1);
  for (char16_t c : UpperCase(TiraAcentos(descricao))) {
    if (c >= u'A' && c <= u'Z') palavras.back().push_back(c);
    else if (!palavras.back().empty()) palavras.emplace_back();
  }
  return palavras;
}

bool Comeca(const std::vector<std::u16string>& palavras, std::initializer_list<std::u16string_view> inicios) {
  for (const std::u16string& p : palavras)
    for (std::u16string_view inicio : inicios)
      if (p.starts_with(inicio)) return true;
  return false;
}

// Whether the bank's words say the title was paid: a settlement, a payment, a credit through
// Sispag; not its reversal or cancellation, a tariff or cost charged on one, a cheque still to
// clear or returned, an intention, a write-off free of payment, a payment in transit, a title
// already written off, a parameter of payment.
bool DizPago(const std::u16string& descricao) {
  const std::vector<std::u16string> p = Palavras(descricao);
  bool pago = false, ja = false;
  for (const std::u16string& w : p) {
    if (w.starts_with(u"LIQ") || w == u"PAGO" || w == u"PAGA" || w == u"PAGAMENTO" || w == u"SISPAG") pago = true;
    if (w == u"JA") ja = true;
  }
  return pago &&
         !Comeca(p, {u"ESTORN", u"CANCEL", u"REJEI", u"RECUS", u"TARIF", u"CUSTA", u"DEVOLV", u"DEVOLU", u"AGUARD",
                     u"PENDENT", u"INTENC", u"RATEI", u"FRANCO", u"TRANSITO", u"VINCULAD", u"COMPENSAD", u"DESPESA",
                     u"PARAMETR"}) &&
         !(ja && Comeca(p, {u"BAIXAD"}));
}

// Whether the bank's words confirm an entry (or the instruction that registers the title).
bool ConfirmaEntrada(const std::u16string& descricao) {
  const std::vector<std::u16string> p = Palavras(descricao);
  return Comeca(p, {u"CONFIRM"}) || (Comeca(p, {u"ENTRADA"}) && !Comeca(p, {u"REJEI"}));
}

class CodigosDeRetorno : public ::testing::TestWithParam<TZuvoTipoCobranca> {};

TEST_P(CodigosDeRetorno, KindDescriptionAndPaidComeFromTheBanksTable) {
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(GetParam());
  teste::CedenteDeTeste(boleto.Cedente(), teste::AjusteDe(GetParam()), u"11.222.333/0001-81");
  TZuvoTitulo& titulo = boleto.CriarTituloNaLista();
  for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
    boleto.SetLayoutRemessa(familia);
    for (int codigo = 0; codigo <= 99; ++codigo) {
      boleto.Banco().BancoClass().DefineOcorrenciaRetorno(titulo, IntToStrZero(codigo, 2));
      const TZuvoOcorrencia& o = titulo.OcorrenciaOriginal();
      const std::u16string descricao = o.Descricao();
      if (descricao == IntToStrZero(codigo, 2) + u"-Outras Ocorrências") continue;
      SCOPED_TRACE((familia == TZuvoLayoutRemessa::c400 ? "CNAB 400, code " : "CNAB 240, code ") +
                   ToUtf8(IntToStrZero(codigo, 2)) + " (" + ToUtf8(EnumName(o.Tipo())) + "): " + ToUtf8(descricao));
      EXPECT_FALSE(Trim(descricao).empty());
      EXPECT_EQ(o.Liquidacao(), DizPago(descricao));
      if (o.Tipo() == toRetornoRegistroConfirmado) {
        EXPECT_TRUE(ConfirmaEntrada(descricao));
      }
    }
  }
}

std::vector<TZuvoTipoCobranca> TodosOsLeiautes() {
  std::vector<TZuvoTipoCobranca> v;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) v.push_back(static_cast<TZuvoTipoCobranca>(i));
  return v;
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, CodigosDeRetorno, ::testing::ValuesIn(TodosOsLeiautes()),
                         [](const ::testing::TestParamInfo<TZuvoTipoCobranca>& i) { return ToUtf8(EnumName(i.param)); });

}  // namespace
}  // namespace tavro
