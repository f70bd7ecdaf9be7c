// Every layout, both families: a trailer counts what the file holds. Two titles of different
// amounts, the first with every optional record a layout may add for it (fine, messages,
// guarantor) and the second with none: a bank checks the counts and the total against the lines
// it received and refuses, or worse half-processes, a file whose trailer says otherwise.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "support/arquivos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;
using enum TZuvoTipoCobranca;

constexpr int64_t kTotal = 12345 + 20000;

// Two titles, one with every optional record a layout writes (a guarantor where the records have a
// field for it) and one without.
std::string Remessa(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout, bool comAvalista = true) {
  const AjusteLayout ajuste = AjusteDe(banco);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  boleto.SetLayoutRemessa(layout);
  CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");

  TZuvoTitulo& cheio = boleto.CriarTituloNaLista();
  TituloDeTeste(cheio, ajuste, u"1", u"11.222.333/0001-81");
  cheio.SetValorMoraJuros(Currency::FromCents(50));
  cheio.SetDataMoraJuros(EncodeDate(2026, 9, 11));
  cheio.SetValorDesconto(Currency::FromCents(500));
  cheio.SetDataDesconto(EncodeDate(2026, 9, 5));
  cheio.SetPercentualMulta(2);
  cheio.SetDataMulta(EncodeDate(2026, 9, 11));
  cheio.Mensagem().Add(u"Primeira linha");
  cheio.Mensagem().Add(u"Segunda linha");
  cheio.Mensagem().Add(u"Terceira linha");
  if (comAvalista) {
    TZuvoSacadoAvalista& a = cheio.Sacado().SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetCNPJCPF(u"11.222.333/0001-81");
    a.SetNomeAvalista(u"Avalista Teste");
  }

  TZuvoTitulo& simples = boleto.CriarTituloNaLista();
  TituloDeTeste(simples, ajuste, u"2", u"11.222.333/0001-81");
  simples.SetValorDocumento(Currency::FromCents(20000));
  simples.SetNumeroDocumento(u"NF-2");
  try {
    std::ostringstream arquivo;
    boleto.GerarRemessaStream(1, arquivo);
    return arquivo.str();
  } catch (const Exception& e) {
    if (comAvalista && ToUtf8(e.Message()).find("avalista") != std::string::npos) return Remessa(banco, layout, false);
    return {};
  }
}

int64_t Num(const std::string& linha, int ini, int fim) {
  const std::string c = linha.substr(ini - 1, fim - ini + 1);
  if (c.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::stoll(c);
}

// Santander's batch trailer has no title count nor total: blanks follow its record count.
bool SemTotaisNoLote(TZuvoTipoCobranca banco) { return banco == cobSantander; }

// Nor has Banco do Brasil's, whose manual asks zeros there ("Informar Zeros e 'brancos'").
bool ZerosNoLote(TZuvoTipoCobranca banco) {
  return banco == cobBancoDoBrasil || banco == cobBancoDoBrasilAPI || banco == cobBancoDoBrasilWS ||
         banco == cobPenseBankAPI;
}

std::string Nome(TZuvoTipoCobranca banco) { return ToUtf8(EnumName(banco)); }

TEST(ContratoTrailers, Cnab240LoteEArquivo) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  int verificados = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    const std::string arquivo = Remessa(banco, TZuvoLayoutRemessa::c240);
    if (arquivo.empty()) continue;
    const std::string onde = Nome(banco) + " CNAB240: ";
    const std::vector<std::string> linhas = LinhasDoTexto(arquivo);
    ASSERT_GE(linhas.size(), 4u) << onde;
    int lotes = 0, noLote = 0, titulos = 0, sequencia = 0;
    for (const std::string& l : linhas) {
      ASSERT_EQ(l.size(), 240u) << onde << l;
      switch (l[7]) {
        case '1':
          ++lotes;
          noLote = 1;
          titulos = sequencia = 0;
          break;
        case '3':
          ++noLote;
          EXPECT_EQ(Num(l, 9, 13), ++sequencia) << onde << "sequência do registro no lote";
          if (l[13] == 'P') ++titulos;
          break;
        case '5':
          ++noLote;
          EXPECT_EQ(Num(l, 18, 23), noLote) << onde << "registros do lote";
          EXPECT_EQ(titulos, 2) << onde << "segmentos P";
          if (banco == cobBanestes) {
            // Counted by kind of collection (simple, pledged, discounted), each with its total.
            EXPECT_EQ(Num(l, 24, 29) + Num(l, 76, 81) + Num(l, 102, 107), 2) << onde << "títulos do lote";
            EXPECT_EQ(Num(l, 30, 46) + Num(l, 82, 98) + Num(l, 108, 124), kTotal) << onde << "valor do lote";
          } else if (ZerosNoLote(banco)) {
            EXPECT_EQ(l.substr(23, 92), std::string(92, '0')) << onde << "zeros no lugar dos totais";
          } else if (!SemTotaisNoLote(banco)) {
            EXPECT_EQ(Num(l, 24, 29), 2) << onde << "títulos do lote";
            EXPECT_EQ(Num(l, 30, 46), kTotal) << onde << "valor dos títulos do lote";
          } else {
            EXPECT_EQ(l.substr(23, 23), std::string(23, ' ')) << onde << "sem totais no lote";
          }
          break;
        default: break;
      }
    }
    const std::string& trailer = linhas.back();
    ASSERT_EQ(trailer[7], '9') << onde;
    EXPECT_EQ(Num(trailer, 18, 23), lotes) << onde << "lotes do arquivo";
    EXPECT_EQ(Num(trailer, 24, 29), static_cast<int64_t>(linhas.size())) << onde << "registros do arquivo";
    ++verificados;
  }
  EXPECT_GT(verificados, 20) << verificados;
}

// Where a CNAB 400 trailer carries more than its own sequence number: the columns of the count
// of records or titles and of the total, per layout.
struct Trailer400 {
  TZuvoTipoCobranca banco;
  int qtdIni, qtdFim;
  bool contaTitulos;  // false: the count is of the file's records
  int totalIni, totalFim;
};

constexpr Trailer400 kTrailers400[] = {
    {cobBancoABCBrasil, 2, 7, false, 8, 20},
    {cobSantander, 2, 7, false, 8, 20},
    {cobBancoSafra, 369, 376, true, 377, 391},
    {cobSafraBradesco, 369, 376, true, 377, 391},
    {cobBanrisul, 0, 0, false, 28, 40},
    // The detail records, one per title.
    {cobBancoInter, 2, 7, true, 0, 0},
};

TEST(ContratoTrailers, Cnab400SequenciaContagemETotal) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  int verificados = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    const std::string arquivo = Remessa(banco, TZuvoLayoutRemessa::c400);
    if (arquivo.empty()) continue;
    const std::string onde = Nome(banco) + " CNAB400: ";
    const std::vector<std::string> linhas = LinhasDoTexto(arquivo);
    ASSERT_GE(linhas.size(), 4u) << onde;
    int64_t n = 0;
    for (const std::string& l : linhas) {
      ++n;
      // BRB's header is its own 39-character record ending in the count of the lines before the
      // trailer, and its details carry no sequence; the trailer's counts the lines.
      if (banco == cobBRB && n < static_cast<int64_t>(linhas.size())) {
        if (n == 1) {
          ASSERT_EQ(l.size(), 39u) << onde << l;
          EXPECT_EQ(Num(l, 34, 39), static_cast<int64_t>(linhas.size()) - 1) << onde << "registros no header";
        }
        continue;
      }
      // Some details run past 400 (Pefisa's, Athena's with the NF-e key) with the sequence inside.
      ASSERT_GE(l.size(), 400u) << onde << l;
      EXPECT_EQ(Num(l, 395, 400), n) << onde << "sequência do registro " << n;
    }
    const std::string& trailer = linhas.back();
    EXPECT_EQ(trailer[0], '9') << onde;
    for (const Trailer400& t : kTrailers400) {
      if (t.banco != banco) continue;
      if (t.qtdIni > 0) {
        EXPECT_EQ(Num(trailer, t.qtdIni, t.qtdFim), t.contaTitulos ? 2 : n) << onde << "quantidade";
      }
      if (t.totalIni > 0) {
        EXPECT_EQ(Num(trailer, t.totalIni, t.totalFim), kTotal) << onde << "valor total";
      }
    }
    ++verificados;
  }
  EXPECT_GT(verificados, 35) << verificados;
}

}  // namespace
}  // namespace tavro
