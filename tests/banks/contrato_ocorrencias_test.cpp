// Every layout, both families: the bank's answers read whole. Each layout's table of return
// occurrences is held row by row to the one typed from its bank's manual apart from it
// (ocorrencias.h): every code the manual lists reads with the manual's words and code, and what it
// means (a payment marked paid, a confirmation, a rejection, another event), and no code the
// manual does not list reads as anything but "NN-Outras Ocorrências". Where the layout's return is
// built from its own remittance (retorno_ida_volta*.h), a return of one title is built with each
// code and read through the exports: a payment carries what the payer paid (field 4) and the
// credit date (field 15).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "banks/leitura.h"
#include "banks/ocorrencias.h"
#include "banks/retorno_ida_volta_400.h"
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

using namespace teste;
using enum TZuvoTipoCobranca;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;

using teste::NomeDe;
const char* NomeDe(Sentido s) {
  switch (s) {
    case Sentido::Pago: return "Pago";
    case Sentido::Confirma: return "Confirma";
    case Sentido::Rejeita: return "Rejeita";
    case Sentido::Outra: break;
  }
  return "Outra";
}

// What the kind the layout gave a code means to a host, against the manual's row.
std::string SentidoErrado(const LinhaOcorrencia& linha, TZuvoTipoOcorrencia tipo) {
  const bool pago = TipoOcorrenciaLiquidacao(tipo);
  const bool rejeita = Rejeicao(tipo);
  const bool confere = [&] {
    switch (linha.sentido) {
      case Sentido::Pago: return pago;
      case Sentido::Rejeita: return rejeita && !pago;
      // A confirmation names what it confirms: a kind of its own, never "other".
      case Sentido::Confirma: return !pago && !rejeita && tipo != TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias;
      case Sentido::Outra: return !pago && !rejeita;
    }
    return false;
  }();
  if (confere) return {};
  return std::string("the manual's ") + NomeDe(linha.sentido) + " reads as " + ToUtf8(EnumName(tipo)) +
         (pago ? " (paid)" : rejeita ? " (rejected)" : "");
}

bool NaTabela(const Ocorrencias& t, const std::u16string& codigo) {
  return std::any_of(t.linhas.begin(), t.linhas.end(), [&](const LinhaOcorrencia& l) { return FromUtf8(l.codigo) == codigo; });
}

std::vector<Leiaute> LeiautesComTabela() {
  std::vector<Leiaute> r;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    for (TZuvoLayoutRemessa f : {c400, c240}) {
      const auto b = static_cast<TZuvoTipoCobranca>(i);
      if (OcorrenciasDe(b, f)) r.push_back({b, f});
    }
  return r;
}

std::string NomeDoParametro(const ::testing::TestParamInfo<Leiaute>& i) {
  return ToUtf8(EnumName(i.param.banco)) + (i.param.familia == c400 ? "_400" : "_240");
}

// --- The layout's table against the manual's ---------------------------------------------------

class ContratoOcorrenciasTabela : public ::testing::TestWithParam<Leiaute> {};

TEST_P(ContratoOcorrenciasTabela, CadaCodigoDoManualEComoOManualODiz) {
  const Leiaute l = GetParam();
  const Ocorrencias& manual = *OcorrenciasDe(l.banco, l.familia);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(l.banco);
  CedenteDeTeste(boleto.Cedente(), AjusteDe(l.banco), u"11.222.333/0001-81");
  boleto.SetLayoutRemessa(l.familia);
  TZuvoTitulo& titulo = boleto.CriarTituloNaLista();
  const auto le = [&](const std::u16string& codigo) {
    boleto.Banco().BancoClass().DefineOcorrenciaRetorno(titulo, codigo);
    return titulo.OcorrenciaOriginal().Descricao();
  };
  for (const LinhaOcorrencia& linha : manual.linhas) {
    const std::u16string codigo = FromUtf8(linha.codigo);
    SCOPED_TRACE(NomeDe(l) + " (" + manual.manual + "), code " + linha.codigo);
    const std::u16string descricao = le(codigo);
    const TZuvoOcorrencia& o = titulo.OcorrenciaOriginal();
    EXPECT_NE(descricao, codigo + u"-Outras Ocorrências") << "a code the manual lists is not in the layout's table";
    EXPECT_EQ(ToUtf8(PalavrasComparadas(descricao)), ToUtf8(PalavrasComparadas(FromUtf8(linha.palavras))))
        << "field 11: " << ToUtf8(descricao);
    EXPECT_EQ(ToUtf8(o.CodigoBanco()), linha.codigo) << "field 12";
    EXPECT_EQ(SentidoErrado(linha, o.Tipo()), "");
  }
  // No row the manual does not have: every other code of two digits is "other", its code kept.
  for (int n = 0; n <= 99; ++n) {
    const std::u16string codigo = IntToStrZero(n, 2);
    if (NaTabela(manual, codigo)) continue;
    SCOPED_TRACE(NomeDe(l) + " (" + manual.manual + "), code " + ToUtf8(codigo) + " (not in the manual)");
    EXPECT_EQ(ToUtf8(le(codigo)), ToUtf8(codigo) + "-Outras Ocorrências");
    EXPECT_EQ(titulo.OcorrenciaOriginal().Tipo(), TZuvoTipoOcorrencia::toRetornoOutrasOcorrencias);
    EXPECT_EQ(titulo.OcorrenciaOriginal().CodigoBanco(), codigo);
  }
}

// Two rows of one table never share a code.
TEST_P(ContratoOcorrenciasTabela, OManualTipadoNaoRepeteCodigos) {
  const Ocorrencias& manual = *OcorrenciasDe(GetParam().banco, GetParam().familia);
  for (size_t i = 0; i < manual.linhas.size(); ++i)
    for (size_t j = i + 1; j < manual.linhas.size(); ++j)
      EXPECT_STRNE(manual.linhas[i].codigo, manual.linhas[j].codigo) << NomeDe(GetParam()) << ", " << manual.manual;
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoOcorrenciasTabela, ::testing::ValuesIn(LeiautesComTabela()),
                         NomeDoParametro);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ContratoOcorrenciasTabela);

// --- Every code read through the exports ---------------------------------------------------------

// A layout's return is built from its own remittance: where it writes the family (its reading
// table says so), and for CNAB 400 where the round trip builds its return. A layout that writes
// no titles in the family reads the family's returns all the same: the table above holds its codes.
bool VaiEVolta(Leiaute l) {
  return LeituraDe(l.banco, l.familia) != nullptr &&
         (l.familia == c240 || (TemRetorno400(l.banco) && Retorno400De(l.banco).porQue == nullptr));
}

std::vector<Leiaute> LeiautesDeIdaEVolta() {
  std::vector<Leiaute> r;
  for (const Leiaute& l : LeiautesComTabela())
    if (VaiEVolta(l)) r.push_back(l);
  return r;
}

class ContratoOcorrencias : public RetornoIdaEVolta, public ::testing::WithParamInterface<Leiaute> {};

TEST_P(ContratoOcorrencias, CadaCodigoLidoPelasExportacoes) {
  const Leiaute l = GetParam();
  const Ocorrencias& manual = *OcorrenciasDe(l.banco, l.familia);
  const bool c400 = l.familia == TZuvoLayoutRemessa::c400;
  Emitido e = Emite(l.banco, c400 ? "CNAB400" : "CNAB240");
  if (e.remessa.empty() && !e.campos.empty()) e.remessa = ArquivoDaPasta(dir_->Caminho());
  ASSERT_FALSE(e.remessa.starts_with("!")) << NomeDe(l) << ": " << e.remessa;
  const bool semDataCredito = c400 && Retorno400De(l.banco).semDataCredito;
  for (const LinhaOcorrencia& linha : manual.linhas) {
    const std::string caso = NomeDe(l) + " (" + manual.manual + "), code " + linha.codigo;
    std::string retorno;
    if (c400) {
      Retorno400Leiaute leiaute = Retorno400De(l.banco);
      leiaute.liquidacao = linha.codigo;
      retorno = Retorno400(e.remessa, leiaute);
    } else {
      retorno = Retorno240(e.remessa, l.banco, linha.codigo);
    }
    std::u16string lida;
    const std::vector<std::u16string> campos = Le(retorno, lida);
    ASSERT_EQ(lida, u"OK|1") << caso;
    const TZuvoTipoOcorrencia tipo = Initialize().Boleto->ListadeBoletos()[0].OcorrenciaOriginal().Tipo();
    EXPECT_EQ(ToUtf8(PalavrasComparadas(campos[11])), ToUtf8(PalavrasComparadas(FromUtf8(linha.palavras))))
        << caso << ": field 11 " << ToUtf8(campos[11]);
    EXPECT_EQ(ToUtf8(campos[12]), linha.codigo) << caso << ": field 12";
    EXPECT_EQ(SentidoErrado(linha, tipo), "") << caso;
    if (linha.sentido == Sentido::Pago) {
      EXPECT_EQ(campos[4], u"123,45") << caso << ": field 4, what the payer paid";
      if (!semDataCredito) {
        EXPECT_EQ(campos[15], u"12/04/2024") << caso << ": field 15, the credit date";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoOcorrencias, ::testing::ValuesIn(LeiautesDeIdaEVolta()),
                         NomeDoParametro);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ContratoOcorrencias);

// --- Every layout that reads returns has the manual's table ---------------------------------------


TEST(ContratoOcorrenciasCobertura, CadaLeiauteQueLeRetornoTemATabelaDoManual) {
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    for (TZuvoLayoutRemessa f : {c400, c240}) {
      const auto b = static_cast<TZuvoTipoCobranca>(i);
      if (SemTabelaDe(b, f)) {
        EXPECT_EQ(OcorrenciasDe(b, f), nullptr) << NomeDe({b, f}) << ": has a table and a reason not to";
      } else {
        EXPECT_NE(OcorrenciasDe(b, f), nullptr) << NomeDe({b, f}) << ": reads returns without the manual's table";
      }
    }
}

}  // namespace
}  // namespace tavro
