// Every layout, both families: the kinds of document a bank's manual lists are the kinds its
// records take, each written with the manual's code. The layout's table (leitura_<grupo>.cpp)
// carries the manual's whole table in its Especie row; every kind in it is added by its
// abbreviation and by its code, written, and its code read back from the record; the layout's own
// table holds those codes and no other; a kind outside it is refused naming the bank's list.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "support/arquivos.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;

struct Leiaute {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa familia;
};

std::string NomeDe(Leiaute l) { return ToUtf8(EnumName(l.banco)) + (l.familia == c400 ? " CNAB 400" : " CNAB 240"); }

// One title of kind `especie` written in the layout's family: the file, or "!" and the refusal.
std::string Escreve(Leiaute l, const std::u16string& especie) {
  const AjusteLayout ajuste = AjusteDe(l.banco);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(l.banco);
  boleto.SetLayoutRemessa(l.familia);
  CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
  boleto.Cedente().SetModalidade(u"1");
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
  t.SetEspecieDoc(especie);
  try {
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    return saida.str();
  } catch (const Exception& e) {
    return "!" + ToUtf8(e.Message());
  }
}

std::vector<Leiaute> LeiautesComEspecie() {
  std::vector<Leiaute> r;
  for (const Leitura& leitura : Leituras())
    if (!Especies(leitura).empty())
      for (TZuvoTipoCobranca b : leitura.bancos) r.push_back({b, leitura.familia});
  return r;
}

class ContratoEspecies : public ::testing::TestWithParam<Leiaute> {};

TEST_P(ContratoEspecies, CadaEspecieDoManualEscritaComSeuCodigo) {
  const Leiaute l = GetParam();
  const Leitura& leitura = *LeituraDe(l.banco, l.familia);
  const auto manual = Especies(leitura);
  std::set<std::string> codigosDoManual;
  for (const auto& [codigo, sigla] : manual) {
    codigosDoManual.insert(codigo);
    for (const std::string& forma : {sigla, codigo}) {
      const std::string onde = NomeDe(l) + ", espécie \"" + forma + "\" (" + codigo + " " + sigla + ")";
      const std::string r = Escreve(l, FromUtf8(forma));
      if (r.starts_with("!")) {
        ADD_FAILURE() << onde << ": recusada: " << r;
        continue;
      }
      const Lida lida = LeCobranca(leitura, LinhasDoTexto(r), {Currency::FromCents(12345), EncodeDate(2026, 9, 10)});
      EXPECT_TRUE(lida.especie && *lida.especie == codigo)
          << onde << ": o registro leva \"" << lida.especie.value_or("?") << "\"\n" << r;
      for (const std::string& e : ErrosDasFiguras(l.banco, leitura, LinhasDoTexto(r))) ADD_FAILURE() << onde << ": " << e;
    }
  }
  // The layout's own table holds the manual's codes, and no other.
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(l.banco);
  for (const TZuvoEspecieDoc& e : boleto.Banco().BancoClass().EspeciesDoc(l.familia))
    EXPECT_TRUE(codigosDoManual.count(ToUtf8(std::u16string(e.codigo))))
        << NomeDe(l) << ": a tabela do leiaute tem " << ToUtf8(std::u16string(e.sigla)) << " ("
        << ToUtf8(std::u16string(e.codigo)) << "), que o manual não lista";
  const std::string fora = Escreve(l, u"XQ");
  EXPECT_TRUE(fora.starts_with("!") && fora.find("pEspecieDoc") != std::string::npos) << NomeDe(l) << ": " << fora;
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoEspecies, ::testing::ValuesIn(LeiautesComEspecie()),
                         [](const ::testing::TestParamInfo<Leiaute>& i) {
                           return ToUtf8(EnumName(i.param.banco)) + (i.param.familia == c400 ? "_400" : "_240");
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ContratoEspecies);

}  // namespace
}  // namespace tavro
