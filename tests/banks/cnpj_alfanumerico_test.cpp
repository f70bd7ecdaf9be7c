// Every layout, both families: a beneficiary, payer and guarantor with an alphanumeric CNPJ give
// the remittance a numeric CNPJ gives, with the 14 characters where its 14 digits were. A layout
// that refuses the title for some other reason refuses both alike, never the letters.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "banks/todos_layouts.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

struct Resultado {
  std::u16string mensagem;  // empty when the remittance was written
  std::string arquivo;
};

// A beneficiary and a title with the data most layouts ask for; every document is `documento`. A
// layout whose records have no field for the guarantor refuses it: the title then goes without.
Resultado Remessa(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout, const std::u16string& documento,
                  bool comAvalista = true) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(banco);
  try {
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(banco);
    boleto.SetLayoutRemessa(layout);
    teste::CedenteDeTeste(boleto.Cedente(), ajuste, documento);

    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    teste::TituloDeTeste(t, ajuste, u"1", documento);
    t.SetSeuNumero(u"NF-1");
    if (comAvalista) teste::AvalistaDeTeste(t, documento, u"Avalista Teste", true);

    std::ostringstream arquivo;
    boleto.GerarRemessaStream(1, arquivo);
    return {u"", arquivo.str()};
  } catch (const Exception& e) {
    if (comAvalista && ToUtf8(e.Message()).find("avalista") != std::string::npos)
      return Remessa(banco, layout, documento, false);
    return {e.Message(), ""};
  }
}

// The numeric file with the alphanumeric CNPJ in place of the numeric one, wherever and however
// that was written (digits, zero-filled to 15, left-aligned in 15, or as the host typed it) and
// the alphanumeric file has it: both files have the same widths, so an occurrence is replaced
// only where the other file holds its counterpart, never across the border of two fields.
std::string ComCnpjAlfanumerico(std::string numerico, const std::string& alfanumerico) {
  const std::pair<std::string, std::string> trocas[] = {{"11.222.333/0001-81", "12.ABC.345/01DE-35"},
                                                         {"011222333000181", "012ABC34501DE35"},
                                                         {"112223330001810", "012ABC34501DE35"},
                                                         {"11222333000181", "12ABC34501DE35"}};
  for (const auto& [de, para] : trocas)
    for (size_t p = numerico.find(de); p != std::string::npos; p = numerico.find(de, p + 1))
      if (alfanumerico.compare(p, para.size(), para) == 0) numerico.replace(p, de.size(), para);
  return numerico;
}

TEST(CnpjAlfanumericoEmTodosOsLeiautes, RemessaIgualADoCnpjNumerico) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  int escritas = 0;
  for (int i = static_cast<int>(TZuvoTipoCobranca::cobNenhum) + 1;
       i <= static_cast<int>(TZuvoTipoCobranca::cobBancoAthenaBradesco); ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    for (TZuvoLayoutRemessa layout : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240}) {
      SCOPED_TRACE(ToUtf8(EnumName(banco)) + (layout == TZuvoLayoutRemessa::c400 ? " CNAB400" : " CNAB240"));
      const Resultado numerico = Remessa(banco, layout, u"11.222.333/0001-81");
      const Resultado alfanumerico = Remessa(banco, layout, u"12.ABC.345/01DE-35");
      EXPECT_EQ(ToUtf8(alfanumerico.mensagem), ToUtf8(numerico.mensagem));
      EXPECT_EQ(alfanumerico.arquivo, ComCnpjAlfanumerico(numerico.arquivo, alfanumerico.arquivo));
      if (numerico.arquivo.find("11222333000181") != std::string::npos) {
        ++escritas;
        EXPECT_NE(alfanumerico.arquivo.find("12ABC34501DE35"), std::string::npos);
      }
    }
  }
  // Most layouts write this title with its documents; the comparison above is not made over
  // refusals alone.
  EXPECT_GT(escritas, 70) << escritas;
}

}  // namespace
}  // namespace tavro
