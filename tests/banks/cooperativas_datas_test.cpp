// The cooperatives' date fields "a partir da qual" the fine or the interest is charged (G074 and
// its kin): a host's date on the due date means the day after it, since a payment on the due date
// is on time, and the record says that day; a due date there would have the bank charge it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "banks/todos_layouts.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro::teste {
namespace {

struct CampoDeData {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa familia;
  int colunaTipo;  // the column that tells the record (14 for a CNAB 240 segment, 1 for CNAB 400)
  char tipo;
  int ini;
  const char* formato;  // "ddmmyyyy" or "ddmmyy"
  const char* campo;
};

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
  }
  return r;
}

TEST(CooperativasDatas, AChargeDatedOnTheDueDateIsWrittenAsTheDayAfter) {
  using enum TZuvoTipoCobranca;
  using F = TZuvoLayoutRemessa;
  const CampoDeData campos[] = {
      {cobSicred, F::c240, 14, 'P', 119, "ddmmyyyy", "Data do juros de mora"},
      {cobSicred, F::c240, 14, 'R', 67, "ddmmyyyy", "Data da multa"},
      {cobBancoCECRED, F::c240, 14, 'P', 119, "ddmmyyyy", "Data do juros de mora"},
      {cobBancoCECRED, F::c240, 14, 'R', 67, "ddmmyyyy", "G074 Data da multa"},
      {cobBancoCECRED, F::c400, 1, '5', 5, "ddmmyy", "Data de início da cobrança da multa"},
      {cobCrediSIS, F::c240, 14, 'P', 119, "ddmmyyyy", "Data do juros de mora"},
      {cobCrediSIS, F::c240, 14, 'R', 67, "ddmmyyyy", "G074 Data da multa"},
  };
  for (const CampoDeData& c : campos) {
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(c.banco);
    boleto.SetLayoutRemessa(c.familia);
    const AjusteLayout ajuste = AjusteDe(c.banco);
    CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
    t.SetValorMoraJuros(Currency::FromCents(5));
    t.SetDataMoraJuros(t.Vencimento());
    t.SetPercentualMulta(2);
    t.SetDataMulta(t.Vencimento());
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    const std::string diaSeguinte = std::string(c.formato) == "ddmmyy" ? "110926" : "11092026";
    bool lido = false;
    for (const std::string& l : Linhas(saida.str())) {
      if (static_cast<int>(l.size()) < c.colunaTipo || l[c.colunaTipo - 1] != c.tipo) continue;
      // A CNAB 240 detail segment has "3" at column 8.
      if (c.colunaTipo == 14 && l[7] != '3') continue;
      EXPECT_EQ(l.substr(c.ini - 1, diaSeguinte.size()), diaSeguinte) << ToUtf8(EnumName(c.banco)) << ", " << c.campo;
      lido = true;
      break;
    }
    EXPECT_TRUE(lido) << ToUtf8(EnumName(c.banco)) << ", " << c.campo << ": record not written";
  }
}

}  // namespace
}  // namespace tavro::teste
