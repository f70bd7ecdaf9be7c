// Every layout, both families: a code beside an amount or a date says what the title carries. A
// title with interest, a discount, a fine, a protest date or a write-off date is written with the
// code that announces it, and a title without them with the code that says "none": a bank that
// reads "none" beside an amount drops the charge, and one that reads a charge the host never gave
// collects it. The titles carry only what a host can give through the exports (amounts and dates,
// never the kind of interest, discount or protest), so the codes are those the values imply.

#include <gtest/gtest.h>

#include <functional>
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

// What one title carries besides its amount and due date (10/09/2026).
struct Encargos {
  const char* nome;
  bool juros = false, desconto = false, multa = false, protesto = false, baixa = false;
  int diasProtesto = 10;
};

void Aplica(TZuvoTitulo& t, const Encargos& e) {
  if (e.juros) {
    t.SetValorMoraJuros(Currency::FromCents(50));
    t.SetDataMoraJuros(EncodeDate(2026, 9, 11));
  }
  if (e.desconto) {
    t.SetValorDesconto(Currency::FromCents(500));
    t.SetDataDesconto(EncodeDate(2026, 9, 5));
  }
  if (e.multa) {
    t.SetPercentualMulta(2);
    t.SetDataMulta(EncodeDate(2026, 9, 11));
  }
  if (e.protesto) t.SetDataProtesto(EncodeDate(2026, 9, 10) + e.diasProtesto);
  if (e.baixa) t.SetDataBaixa(EncodeDate(2026, 10, 10));
}

const Encargos kCasos[] = {
    {"nada"},
    {"juros", true},
    {"desconto", false, true},
    {"multa", false, false, true},
    {"protesto", false, false, false, true},
    // A short term is still counted in calendar days: the title says so, not the number.
    {"protesto em 3 dias", false, false, false, true, false, 3},
    {"baixa", false, false, false, false, true},
    {"tudo", true, true, true, true, true},
};

// The file of one title in `layout`, or empty when the layout refuses it or does not write the
// family (the refusals are the other contracts' concern).
std::string Remessa(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout, const Encargos& e) {
  const AjusteLayout ajuste = AjusteDe(banco);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  boleto.SetLayoutRemessa(layout);
  CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
  Aplica(t, e);
  try {
    std::ostringstream arquivo;
    boleto.GerarRemessaStream(1, arquivo);
    return arquivo.str();
  } catch (const Exception&) {
    return {};
  }
}

std::string Col(const std::string& linha, int ini, int fim) {
  // Positions count UTF-16 units; the files are written in a single-byte code page.
  return linha.size() >= static_cast<size_t>(fim) ? linha.substr(ini - 1, fim - ini + 1) : std::string();
}

bool Um(const std::string& codigo, std::initializer_list<const char*> aceitos) {
  for (const char* a : aceitos)
    if (codigo == a) return true;
  return false;
}

// Where a layout's write-off differs from FEBRABAN's: its days end before 227, or the bank writes
// off every title after a term of its own, whatever the title says.
struct BaixaDoLeiaute {
  TZuvoTipoCobranca banco;
  int fimDias = 227;
  const char* prazoFixo = nullptr;
};

BaixaDoLeiaute BaixaDe(TZuvoTipoCobranca banco) {
  using enum TZuvoTipoCobranca;
  static const BaixaDoLeiaute kExcecoes[] = {
      {cobItau, 226},
      {cobSicred, 227, "060"},
      {cobBanese, 227, "060"},
  };
  for (const BaixaDoLeiaute& b : kExcecoes)
    if (b.banco == banco) return b;
  return {banco};
}

// Banco do Brasil for SICOOB writes the interest amount where FEBRABAN has its date, and zeros up
// to 142: its segment has no discount code.
bool SemCodigoDeDesconto(TZuvoTipoCobranca banco) { return banco == TZuvoTipoCobranca::cobBancoDoBrasilSICOOB; }

std::string Nome(TZuvoTipoCobranca banco) { return ToUtf8(EnumName(banco)); }

// FEBRABAN's segment P and R columns, the same in every CNAB 240 layout.
TEST(ContratoCodigos, Cnab240PosicoesFebraban) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  int verificados = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    for (const Encargos& e : kCasos) {
      const std::string arquivo = Remessa(banco, TZuvoLayoutRemessa::c240, e);
      if (arquivo.empty()) continue;
      const std::string onde = Nome(banco) + " CNAB240 " + e.nome + ": ";
      std::string p, r;
      for (const std::string& l : LinhasDoTexto(arquivo)) {
        if (l.size() != 240 || l[7] != '3') continue;
        if (l[13] == 'P' && p.empty()) p = l;
        if (l[13] == 'R' && r.empty()) r = l;
      }
      ASSERT_FALSE(p.empty()) << onde << "sem segmento P";
      ++verificados;
      // Interest of R$ 0,50 a day: code 1 (amount per day); without interest, never 1 or 2.
      const std::string juros = Col(p, 118, 118);
      if (e.juros) {
        EXPECT_EQ(juros, "1") << onde << "P 118";
      } else {
        EXPECT_FALSE(Um(juros, {"1", "2"})) << onde << "P 118 " << juros;
      }
      // A discount of R$ 5,00 up to a date: code 1; without one, 0.
      if (!SemCodigoDeDesconto(banco)) {
        EXPECT_EQ(Col(p, 142, 142), e.desconto ? "1" : "0") << onde << "P 142";
      }
      // Protest 10 calendar days after the due date: code 1 and 10 days; without, no code that
      // protests and no days.
      const std::string protesto = Col(p, 221, 223);
      if (e.protesto) {
        EXPECT_EQ(protesto, "1" + std::string(e.diasProtesto < 10 ? "0" : "") + std::to_string(e.diasProtesto))
            << onde << "P 221-223";
      } else {
        EXPECT_FALSE(Um(protesto.substr(0, 1), {"1", "2"})) << onde << "P 221 " << protesto;
        EXPECT_TRUE(Um(protesto.substr(1), {"00", "  "})) << onde << "P 222-223 " << protesto;
      }
      // Write-off 30 days after the due date: code 1 and 30 days. Without one, code 1 only with
      // the term the bank applies to every title, never with no term.
      const BaixaDoLeiaute regra = BaixaDe(banco);
      const std::string baixa = Col(p, 224, 224);
      const std::string dias = Col(p, 225, regra.fimDias);
      if (e.baixa) {
        EXPECT_EQ(baixa, "1") << onde << "P 224 " << baixa << dias;
        if (!regra.prazoFixo) {
          EXPECT_EQ(dias, regra.fimDias == 227 ? "030" : "30") << onde << "P 225 " << dias;
        }
      } else if (baixa == "1") {
        EXPECT_TRUE(regra.prazoFixo && dias == regra.prazoFixo) << onde << "P 224 " << baixa << dias;
      }
      // A fine of 2 %: code 2 (a rate), or code 1 beside the amount the rate comes to (R$ 2,469);
      // without one, neither 1 nor 2. A fine needs segment R.
      const std::string multa = r.empty() ? std::string() : Col(r, 66, 66);
      if (e.multa) {
        const std::string valor = r.empty() ? std::string() : Col(r, 75, 89);
        EXPECT_TRUE(multa == "2" || (multa == "1" && Um(valor, {"000000000000246", "000000000000247"})))
            << onde << "R 66 " << multa << " R 75-89 " << valor << (r.empty() ? " (sem segmento R)" : "");
      } else {
        EXPECT_FALSE(Um(multa, {"1", "2"})) << onde << "R 66 " << multa;
      }
    }
  }
  EXPECT_GT(verificados, 150) << verificados;
}


// CNAB 400 protest, per layout as its bank's table has it: the instruction that asks for the
// protest and the days beside it. A protest date never goes as days beside no instruction (the
// bank protests nothing) and a title without one never carries the instruction. Where only the
// host can give the bank's instruction (the exports take it in Instrução 1 and 2) a protest date
// without it is refused.
struct Protesto400 {
  TZuvoTipoCobranca banco;
  int codIni, codFim;
  const char* codigo;  // nullptr: the layout refuses a protest without the host's instruction
  int diasIni = 0, diasFim = 0;
};

std::string Detalhe400(const std::string& arquivo) {
  const std::vector<std::string> linhas = LinhasDoTexto(arquivo);
  return linhas.size() > 1 ? linhas[1] : std::string();
}

TEST(ContratoCodigos, Cnab400Protesto) {
  using enum TZuvoTipoCobranca;
  static const Protesto400 kLeiautes[] = {
      // The instruction and, in the second instruction, the days.
      {cobBradesco, 157, 158, "06", 159, 160},
      {cobSicred, 157, 158, "06", 159, 160},
      {cobBanestes, 157, 158, "P6", 159, 160},
      {cobBanese, 157, 158, "P6", 159, 160},
      {cobUniprime, 157, 158, "06", 159, 160},
      {cobUnicredRS, 157, 158, "06", 159, 160},
      {cobUnicredES, 157, 158, "01", 159, 160},
      {cobUnicredSC, 157, 158, "06", 159, 160},
      {cobUniprimeNortePR, 157, 158, "01", 159, 160},
      {cobBancoAlfa, 157, 158, "06", 159, 160},
      {cobMoneyPlus, 157, 158, "06", 159, 160},
      {cobBancoAthenaBradesco, 157, 158, "06", 159, 160},
      {cobBancoC6, 157, 158, "06", 159, 160},
      {cobBancoPefisa, 157, 158, "06", 159, 160},
      // The instruction, and the days at the end of the record.
      {cobSantander, 157, 158, "06", 392, 393},
      {cobCaixaEconomica, 157, 158, "01", 392, 393},
      {cobItau, 157, 158, "34", 392, 393},
      {cobBicBanco, 157, 158, "07", 392, 393},
      {cobBancoABCBrasil, 157, 158, "06", 392, 393},
      {cobBancoSofisaSantander, 157, 158, "06", 392, 393},
      {cobBancoSofisaItau, 157, 158, "06", 392, 393},
      {cobBancoFibra, 157, 158, "09", 392, 393},
      // "10" says do not protest; "00" with the days protests after them.
      {cobBancoOriginal, 157, 158, "00", 392, 393},
      {cobBancoIndustrialBrasil, 157, 158, "00", 392, 393},
      // Only the host can give the bank's instruction.
      {cobBancoob, 157, 160, nullptr},
      {cobCaixaSicob, 157, 158, nullptr},
      {cobBancoPine, 157, 160, nullptr},
      {cobBancoPineBradesco, 157, 160, nullptr},
      {cobHSBC, 157, 160, nullptr},
  };
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  const Encargos nada{"nada"}, protesto{"protesto", false, false, false, true};
  for (const Protesto400& l : kLeiautes) {
    const std::string onde = Nome(l.banco) + " CNAB400: ";
    const std::string sem = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, nada));
    const std::string com = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, protesto));
    ASSERT_FALSE(sem.empty()) << onde << "título sem protesto recusado";
    if (!l.codigo) {
      EXPECT_TRUE(com.empty()) << onde << "protesto sem instrução escrito: " << com;
      continue;
    }
    ASSERT_FALSE(com.empty()) << onde << "protesto recusado";
    EXPECT_EQ(Col(com, l.codIni, l.codFim), l.codigo) << onde << "instrução de protesto";
    EXPECT_NE(Col(sem, l.codIni, l.codFim), l.codigo) << onde << "instrução sem protesto";
    if (l.diasIni > 0) {
      EXPECT_EQ(Col(com, l.diasIni, l.diasFim), "10") << onde << "dias de protesto";
      EXPECT_TRUE(Um(Col(sem, l.diasIni, l.diasFim), {"00", "  ", "99"})) << onde << "dias sem protesto";
    }
  }
}


// SICOOB's CNAB 400 detail reads a monthly rate at 161-166 (four decimals). R$ 0,50 a day on
// R$ 123,45 comes to 0,50 × 30 / 123,45 = 12,1507 % a month; written as it is, it would read as
// 0,50 % a month.
TEST(ContratoCodigos, Cnab400SicoobJurosPorDiaComoTaxaMensal) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  const std::string sem = Detalhe400(Remessa(TZuvoTipoCobranca::cobBancoob, TZuvoLayoutRemessa::c400, {"nada"}));
  const std::string com =
      Detalhe400(Remessa(TZuvoTipoCobranca::cobBancoob, TZuvoLayoutRemessa::c400, {"juros", true}));
  ASSERT_FALSE(com.empty());
  EXPECT_EQ(Col(com, 161, 166), "121507");
  EXPECT_EQ(Col(sem, 161, 166), "000000");
}


// CNAB 400 fine code, per layout as its bank's table has it: a fine of 2 % goes with the code of a
// percentage (or, where the layout sends the fine as the amount it comes to, of an amount), a
// title without a fine with the code of none.
TEST(ContratoCodigos, Cnab400CodigoDaMulta) {
  using enum TZuvoTipoCobranca;
  struct Multa400 {
    TZuvoTipoCobranca banco;
    int pos;
    const char* com;
    const char* sem;
  };
  static const Multa400 kLeiautes[] = {
      {cobBradesco, 66, "2", "0"},
      {cobUniprime, 66, "2", "0"},
      {cobBancoCresolSCRS, 66, "2", "0"},
      {cobBancoCresol, 66, "2", "0"},
      {cobUniprimeNortePR, 66, "2", "0"},
      {cobUnicredSC, 66, "2", "0"},
      {cobMoneyPlus, 66, "2", "0"},
      {cobBancoAthenaBradesco, 66, "2", "0"},
      {cobBancoInter, 66, "2", "0"},
      {cobBancoPine, 90, "2", "0"},
      {cobBancoPineBradesco, 90, "2", "0"},
      {cobBancoRendimento, 90, "2", "0"},
      {cobBancoSofisaSantander, 90, "2", "0"},
      {cobBancoSofisaItau, 90, "2", "0"},
      {cobBancoOriginal, 90, "2", "0"},
      {cobBancoFibra, 90, "2", "0"},
      {cobBancoIndustrialBrasil, 90, "2", "0"},
      // The amount the rate comes to, and "3" (exempt) without a fine.
      {cobUnicredES, 94, "1", "3"},
  };
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  for (const Multa400& l : kLeiautes) {
    const std::string onde = Nome(l.banco) + " CNAB400: ";
    const std::string sem = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, {"nada"}));
    const std::string com = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, {"multa", false, false, true}));
    ASSERT_FALSE(sem.empty() || com.empty()) << onde << "recusada";
    EXPECT_EQ(Col(com, l.pos, l.pos), l.com) << onde << "com multa";
    EXPECT_EQ(Col(sem, l.pos, l.pos), l.sem) << onde << "sem multa";
  }
}

}  // namespace
}  // namespace tavro
