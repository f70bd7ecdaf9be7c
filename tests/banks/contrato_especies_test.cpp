// Every layout, both families: the kinds of document a bank's manual lists are the kinds its
// records take, each written with the manual's code. The layout's table (leitura_<grupo>.cpp)
// carries the manual's whole table in its Especie row; every kind in it is added by its
// abbreviation and by its code, written, and its code read back from the record; the layout's own
// table holds those codes and no other; a kind outside it is refused naming the bank's list. A
// value of 0,00 is taken for the kinds the manual lets have none and refused, naming
// pValorDocumento, for the others, where the title enters and by the remittance alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "banks/host_todos_layouts.h"
#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/checartitulo.h"
#include "core/enums.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;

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

// The kinds a manual lets be registered with a nominal value of 0,00, where the manual says which;
// every other layout and family takes a value of zero in any kind (its manual says nothing of it).
struct ValorZeroDoManual {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa familia;
  std::set<std::string> codigos;  // the kinds' codes that take it; empty: none does
};

const ValorZeroDoManual kValorZero[] = {
    // caixa-cnab400-novos NE022: "Espécies 31 e 32: Permitem o registro com Valor Nominal do Título
    // igual a 0,00".
    {TZuvoTipoCobranca::cobCaixaEconomica, c400, {"31", "32"}},
    // santander-cnab400-2018 Nota 10 (BDP 08, BCC 19) and santander-cnab240 Nota 18 (BCC 31, BDP 32):
    // only these "permitem o registro com o valor nominal zerado".
    {TZuvoTipoCobranca::cobSantander, c400, {"08", "19"}},
    {TZuvoTipoCobranca::cobSantander, TZuvoLayoutRemessa::c240, {"31", "32"}},
    // itau-cnab400-older (8) and itau-cnab240 (8): "todo boleto deve possuir o valor expresso, não
    // sendo permitido valor em branco ou zerado"; Sofisa's boletos are Itaú's, registered by Itaú.
    {TZuvoTipoCobranca::cobItau, c400, {}},
    {TZuvoTipoCobranca::cobItau, TZuvoLayoutRemessa::c240, {}},
    {TZuvoTipoCobranca::cobBancoSofisaItau, c400, {}},
    {TZuvoTipoCobranca::cobBancoSofisaItau, TZuvoLayoutRemessa::c240, {}},
};

// Whether the manual lets a title of kind `codigo` have no value in the layout's family.
bool ValorZeroAceito(Leiaute l, const std::string& codigo) {
  for (const ValorZeroDoManual& v : kValorZero)
    if (v.banco == l.banco && v.familia == l.familia) return v.codigos.count(codigo) > 0;
  return true;
}

class ContratoValorZero : public HostEmTodosOsLeiautes {};

// Every layout, both families, every kind of its table (a kind any, where it keeps none): a title of
// no value is taken where the manual lets its kind have none and refused naming pValorDocumento
// where it does not, by BOL_NovoTitulo with the family chosen, by the facade's check of the title
// and by the remittance, which never writes it as zeros.
TEST_F(ContratoValorZero, CadaEspecieSemValorAceitaOuRecusadaPeloValor) {
  int recusas = 0, aceitas = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    for (const TZuvoLayoutRemessa familia : {c400, TZuvoLayoutRemessa::c240}) {
      const Leiaute l{static_cast<TZuvoTipoCobranca>(i), familia};
      // A family the layout writes: a title of value written.
      if (Escreve(l, u"DM").starts_with("!") && Escreve(l, u"01").starts_with("!") &&
          Escreve(l, u"02").starts_with("!"))
        continue;
      std::vector<std::pair<std::u16string, std::string>> especies;
      {
        TZuvoBoleto boleto;
        boleto.Banco().SetTipoCobranca(l.banco);
        for (const TZuvoEspecieDoc& e : boleto.Banco().BancoClass().EspeciesDoc(familia))
          especies.emplace_back(std::u16string(e.sigla), ToUtf8(std::u16string(e.codigo)));
      }
      if (especies.empty()) especies.emplace_back(u"DM", "");
      for (const auto& [sigla, codigo] : especies) {
        const bool aceito = ValorZeroAceito(l, codigo);
        const std::string onde = NomeDe(l) + ", " + ToUtf8(sigla) + " (" + codigo + ") de valor 0,00";
        auto confere = [&](const std::string& caminho, const std::string& r) {
          const bool peloValor = r.starts_with("!") && r.find("pValorDocumento") != std::string::npos;
          if (aceito) {
            EXPECT_FALSE(peloValor) << onde << ", " << caminho << ": recusado, e o manual o aceita: " << r;
          } else {
            EXPECT_TRUE(peloValor) << onde << ", " << caminho << ": não recusado pelo valor: "
                                   << (r.starts_with("!") ? r : "aceito");
          }
        };
        // The facade: the title's check, then the remittance.
        const AjusteLayout ajuste = AjusteDe(l.banco);
        TZuvoBoleto boleto;
        boleto.Banco().SetTipoCobranca(l.banco);
        boleto.SetLayoutRemessa(familia);
        CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
        boleto.Cedente().SetModalidade(u"1");
        TZuvoTitulo& t = boleto.CriarTituloNaLista();
        TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
        t.SetEspecieDoc(sigla);
        t.SetValorDocumento(Currency());
        std::string checagem, remessa;
        try {
          ChecarTitulo(t);
        } catch (const Exception& e) {
          checagem = "!" + ToUtf8(e.Message());
        }
        try {
          std::ostringstream saida;
          boleto.GerarRemessaStream(1, saida);
          remessa = saida.str();
        } catch (const Exception& e) {
          remessa = "!" + ToUtf8(e.Message());
        }
        confere("ChecarTitulo", checagem);
        confere("remessa", remessa);
        // The exports: BOL_NovoTitulo with the family chosen.
        Dados d = ComAjusteDe(l.banco, DadosBase());
        d.titulo.Carteira = CarteiraDe(l.banco);
        d.titulo.EspecieDoc = ToUtf8(sigla);
        d.titulo.ValorDocumento = 0;
        confere("BOL_NovoTitulo", Prepara(l.banco, familia == c400 ? "CNAB400" : "CNAB240", d));
        (aceito ? aceitas : recusas) += 1;
      }
    }
  }
  EXPECT_GT(recusas, 20);
  EXPECT_GT(aceitas, 500);
}

// The refusal says which kinds the bank registers without a value, or that it registers none.
TEST_F(ContratoValorZero, ARecusaDizQuaisEspeciesOBancoRegistraSemValor) {
  const struct {
    TZuvoTipoCobranca banco;
    const char* familia;
    const char* especie;
    std::u16string esperado;
  } casos[] = {
      {TZuvoTipoCobranca::cobSantander, "CNAB240", "DM",
       u"!Valor do documento (pValorDocumento) 0,00 inválido para a espécie DM (02) no CNAB 240 do BANCO SANTANDER: só "
       u"BCC (31) e BDP (32) são registradas sem valor"},
      {TZuvoTipoCobranca::cobCaixaEconomica, "CNAB400", "NP",
       u"!Valor do documento (pValorDocumento) 0,00 inválido para a espécie NP (02) no CNAB 400 do Caixa Economica "
       u"Federal: só CC (31) e BP (32) são registradas sem valor"},
      {TZuvoTipoCobranca::cobItau, "CNAB400", "BDP",
       u"!Valor do documento (pValorDocumento) 0,00 inválido para a espécie BDP (18) no CNAB 400 do BANCO ITAU SA: o "
       u"banco não registra título sem valor"},
  };
  for (const auto& c : casos) {
    Dados d = ComAjusteDe(c.banco, DadosBase());
    d.titulo.Carteira = CarteiraDe(c.banco);
    d.titulo.EspecieDoc = c.especie;
    d.titulo.ValorDocumento = 0;
    EXPECT_EQ(FromUtf8(Prepara(c.banco, c.familia, d)), c.esperado);
    EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0) << "the title stays out of the list";
  }
}

}  // namespace
}  // namespace tavro
