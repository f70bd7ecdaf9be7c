// Every layout, both families: a code beside an amount or a date says what the title carries. A
// title with interest, a discount, a fine, a protest date or a write-off date is written with the
// code that announces it, and a title without them with the code that says "none": a bank that
// reads "none" beside an amount drops the charge, and one that reads a charge the host never gave
// collects it. The titles carry only what a host can give through the exports (amounts and dates,
// never the kind of interest, discount or protest), so the codes are those the values imply.
//
// A layout whose records the generated contract reads with its table (contrato_cobranca_test.cpp)
// is held there, code and value read together in every kind: these checks pass over it.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "banks/leitura.h"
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
  // The fine as an amount: R$ 2,47, which 2,00 % of R$ 123,45 gives back to the cent.
  bool multaEmValor = false;
  // The discount without its date, which runs to the due date.
  bool descontoSemData = false;
  // The interest a day.
  Currency valorJuros = Currency::FromCents(50);
};

void Aplica(TZuvoTitulo& t, const Encargos& e) {
  if (e.juros) {
    t.SetValorMoraJuros(e.valorJuros);
    t.SetDataMoraJuros(EncodeDate(2026, 9, 11));
  }
  if (e.desconto) {
    t.SetValorDesconto(Currency::FromCents(500));
    if (!e.descontoSemData) t.SetDataDesconto(EncodeDate(2026, 9, 5));
  }
  if (e.multa) {
    t.SetPercentualMulta(e.multaEmValor ? 2.47 : 2);
    t.SetMultaValorFixo(e.multaEmValor);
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
    {"multa em valor", false, false, true, false, false, 10, true},
    {"desconto sem data", false, true, false, false, false, 10, false, true},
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

// Where a layout's write-off differs from FEBRABAN's: its days end before 227, or a title without
// a write-off date goes with code 1 and a term of the bank's (or one that keeps a late payer able
// to pay, where the bank refuses every title without code 1).
struct BaixaDoLeiaute {
  TZuvoTipoCobranca banco;
  int fimDias = 227;
  const char* prazoSemBaixa = nullptr;
};

BaixaDoLeiaute BaixaDe(TZuvoTipoCobranca banco) {
  using enum TZuvoTipoCobranca;
  static const BaixaDoLeiaute kExcecoes[] = {
      {cobItau, 226},
      {cobSicred, 227, "060"},
      {cobBanese, 227, "060"},
      {cobCaixaEconomica, 227, "099"},
      {cobCaixaSicob, 227, "099"},
  };
  for (const BaixaDoLeiaute& b : kExcecoes)
    if (b.banco == banco) return b;
  return {banco};
}

// Banco do Brasil for SICOOB writes the interest amount where FEBRABAN has its date, and zeros up
// to 142: its segment has no discount code.
bool SemCodigoDeDesconto(TZuvoTipoCobranca banco) { return banco == TZuvoTipoCobranca::cobBancoDoBrasilSICOOB; }

// Segment P columns whose use a bank's manual restricts beyond FEBRABAN's: a filler that holds one
// value whatever the title carries, or a code the bank takes only beside protest code 1.
struct ColunaP {
  TZuvoTipoCobranca banco;
  int ini, fim;
  const char* sempre;         // what the columns always hold, or nullptr
  const char* soComProtesto;  // a code the bank refuses unless P 221 is "1", or nullptr
  const char* motivo;         // the manual's words
};

const ColunaP kColunasP[] = {
    {TZuvoTipoCobranca::cobItau, 118, 118, "0", nullptr,
     "Itaú: \"ZEROS - COMPLEMENTO DE REGISTRO\"; 127-141 is always the interest of one day"},
    {TZuvoTipoCobranca::cobItau, 142, 142, "0", nullptr,
     "Itaú: \"ZEROS - COMPLEMENTO DE REGISTRO\"; 151-165 is always the amount of the discount"},
    {TZuvoTipoCobranca::cobCaixaEconomica, 224, 224, nullptr, "2",
     "Caixa, C028: \"O código 2 só será aceito se Código para Protesto for = 1\""},
    {TZuvoTipoCobranca::cobCaixaSicob, 224, 224, nullptr, "2",
     "Caixa, C028: \"O código 2 só será aceito se Código para Protesto for = 1\""},
    {TZuvoTipoCobranca::cobBancoDoBrasil, 224, 227, "0000", nullptr,
     "BB, 38.3P and 39.3P: \"Campo não tratado pelo sistema. Informar 'zeros'\""},
    {TZuvoTipoCobranca::cobBancoDoBrasilAPI, 224, 227, "0000", nullptr,
     "BB, 38.3P and 39.3P: \"Campo não tratado pelo sistema. Informar 'zeros'\""},
    {TZuvoTipoCobranca::cobBancoDoBrasilWS, 224, 227, "0000", nullptr,
     "BB, 38.3P and 39.3P: \"Campo não tratado pelo sistema. Informar 'zeros'\""},
    {TZuvoTipoCobranca::cobPenseBankAPI, 224, 227, "0000", nullptr,
     "BB, 38.3P and 39.3P: \"Campo não tratado pelo sistema. Informar 'zeros'\""},
    {TZuvoTipoCobranca::cobCrediSIS, 224, 227, "    ", nullptr, "CrediSIS, 38.3P and 39.3P: \"Brancos\""},
    {TZuvoTipoCobranca::cobUnicredRS, 224, 227, "    ", nullptr, "Unicred, fields 39 and 40: \"Filler\""},
};

// Whether the manual of `banco` fixes the segment P column `pos`.
bool ColunaFixa(TZuvoTipoCobranca banco, int pos) {
  for (const ColunaP& c : kColunasP)
    if (c.banco == banco && c.sempre && c.ini <= pos && pos <= c.fim) return true;
  return false;
}

std::string Nome(TZuvoTipoCobranca banco) { return ToUtf8(EnumName(banco)); }

// FEBRABAN's segment P and R columns, the same in every CNAB 240 layout.
TEST(ContratoCodigos, Cnab240PosicoesFebraban) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  // A layout with its table has the generated contract read these columns.
  int verificados = 0, comTabela = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto banco = static_cast<TZuvoTipoCobranca>(i);
    if (LeituraDe(banco, TZuvoLayoutRemessa::c240)) {
      comTabela += static_cast<int>(std::size(kCasos));
      continue;
    }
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
      for (const ColunaP& c : kColunasP) {
        if (c.banco != banco) continue;
        const std::string valor = Col(p, c.ini, c.fim);
        if (c.sempre) {
          EXPECT_EQ(valor, c.sempre) << onde << "P " << c.ini << ": " << c.motivo;
        }
        if (c.soComProtesto && valor == c.soComProtesto) {
          EXPECT_EQ(Col(p, 221, 221), "1") << onde << "P " << c.ini << " " << valor << ": " << c.motivo;
        }
      }
      const std::string juros = Col(p, 118, 118);
      if (ColunaFixa(banco, 118)) {
        // Checked above.
      } else if (e.juros) {
        EXPECT_EQ(juros, "1") << onde << "P 118";
      } else {
        EXPECT_FALSE(Um(juros, {"1", "2"})) << onde << "P 118 " << juros;
      }
      // A discount of R$ 5,00 up to a date (the due date, 10/09/2026, when it has none): code 1;
      // without one, 0. Code 3 (a discount per day paid early) would change its amount.
      if (!SemCodigoDeDesconto(banco) && !ColunaFixa(banco, 142)) {
        EXPECT_EQ(Col(p, 142, 142), e.desconto ? "1" : "0") << onde << "P 142";
      }
      if (e.descontoSemData) {
        EXPECT_EQ(Col(p, 143, 150), "10092026") << onde << "P 143-150";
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
        EXPECT_EQ(dias, regra.fimDias == 227 ? "030" : "30") << onde << "P 225 " << dias;
      } else if (baixa == "1") {
        EXPECT_TRUE(regra.prazoSemBaixa && dias == regra.prazoSemBaixa) << onde << "P 224 " << baixa << dias;
      } else if (regra.prazoSemBaixa && !e.protesto) {
        ADD_FAILURE() << onde << "P 224 " << baixa << dias << ": sem baixa, o banco espera 1 e "
                      << regra.prazoSemBaixa;
      }
      // A fine of 2 %: code 2 (a rate), or code 1 beside the amount the rate comes to (R$ 2,469,
      // rounded to the cent as the bank charges it); without one, neither 1 nor 2. A fine of
      // R$ 2,47: code 1 beside the amount, or code 2 beside the 2,00 % it comes to. A fine needs
      // segment R; CrediSIS's manual gives its value four decimals.
      const std::string multa = r.empty() ? std::string() : Col(r, 66, 66);
      if (e.multa) {
        const std::string valor = r.empty() ? std::string() : Col(r, 75, 89);
        const std::string decimais = banco == TZuvoTipoCobranca::cobCrediSIS ? "00" : "";
        const bool percentual = multa == "2" && valor == ("000000000000200" + decimais).substr(decimais.size());
        const bool emValor = multa == "1" && valor == ("000000000000247" + decimais).substr(decimais.size());
        EXPECT_TRUE(percentual || emValor || (!e.multaEmValor && multa == "2"))
            << onde << "R 66 " << multa << " R 75-89 " << valor << (r.empty() ? " (sem segmento R)" : "");
      } else {
        EXPECT_FALSE(Um(multa, {"1", "2"})) << onde << "R 66 " << multa;
      }
    }
  }
  EXPECT_GT(verificados + comTabela, 150) << verificados << " + " << comTabela;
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
    if (LeituraDe(l.banco, TZuvoLayoutRemessa::c400)) continue;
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


// SICOOB's CNAB 400 detail reads a monthly rate at 161-166 (four decimals). R$ 0,4115 a day on
// R$ 123,45 comes to 0,4115 × 30 / 123,45 = 10,0000 % a month; written as it is, it would read as
// 0,41 % a month. R$ 0,50 a day comes to 12,15067... %, which four decimals cannot carry exactly:
// the bank is sent 12,1507 %, whose interest of a day, R$ 0,5000004..., is the host's R$ 0,50.
TEST(ContratoCodigos, Cnab400SicoobJurosPorDiaComoTaxaMensal) {
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  const std::string sem = Detalhe400(Remessa(TZuvoTipoCobranca::cobBancoob, TZuvoLayoutRemessa::c400, {"nada"}));
  Encargos exatos{"juros", true};
  exatos.valorJuros = Currency::FromRaw(4115);
  const std::string com = Detalhe400(Remessa(TZuvoTipoCobranca::cobBancoob, TZuvoLayoutRemessa::c400, exatos));
  ASSERT_FALSE(com.empty());
  EXPECT_EQ(Col(com, 161, 166), "100000");
  EXPECT_EQ(Col(sem, 161, 166), "000000");
  EXPECT_EQ(Col(Detalhe400(Remessa(TZuvoTipoCobranca::cobBancoob, TZuvoLayoutRemessa::c400, {"juros", true})), 161, 166),
            "121507");
}


// CNAB 400 fine code, per layout as its bank's table has it: a fine of 2 % goes with the code of a
// percentage (or, where the layout sends the fine as the amount it comes to, of an amount), a
// fine of R$ 2,47 with the code of an amount (or, where the bank takes percentages only, with the
// 2,00 % that gives it back), a title without a fine with the code of none.
TEST(ContratoCodigos, Cnab400CodigoDaMulta) {
  using enum TZuvoTipoCobranca;
  struct Multa400 {
    TZuvoTipoCobranca banco;
    int ini, fim;
    const char* percentual;
    const char* emValor;
    const char* sem;
  };
  static const Multa400 kLeiautes[] = {
      {cobBradesco, 66, 66, "2", "2", "0"},
      {cobUniprime, 66, 66, "2", "2", "0"},
      {cobBancoCresolSCRS, 66, 66, "2", "2", "0"},
      {cobBancoCresol, 66, 66, "2", "2", "0"},
      {cobUniprimeNortePR, 66, 66, "2", "2", "0"},
      {cobUnicredSC, 66, 66, "2", "2", "0"},
      {cobMoneyPlus, 66, 66, "2", "2", "0"},
      {cobBancoAthenaBradesco, 66, 66, "2", "2", "0"},
      {cobBancoInter, 66, 66, "2", "1", "0"},
      {cobBancoPine, 90, 90, "2", "1", "0"},
      {cobBancoPineBradesco, 90, 90, "2", "1", "0"},
      // Rendimento's manual: "1" Valor Fixo, "2" Percentual.
      {cobBancoRendimento, 90, 90, "2", "1", "0"},
      {cobBancoSofisaSantander, 90, 90, "2", "1", "0"},
      {cobBancoSofisaItau, 90, 90, "2", "1", "0"},
      {cobBancoOriginal, 90, 90, "2", "1", "0"},
      {cobBancoFibra, 90, 90, "2", "1", "0"},
      {cobBancoIndustrialBrasil, 90, 90, "2", "1", "0"},
      // UNICRED DO BRASIL's codes: "1" an amount, "2" a percentage, "3" exempt.
      {cobUnicredES, 94, 94, "2", "1", "3"},
      // Banestes's manual, Anexo XVIII: "1" a rate of the title's value, "0" reais.
      {cobBanestes, 73, 73, "1", "0", "0"},
      {cobBanese, 73, 73, "1", "0", "0"},
      // Santander's manual: "4" whenever there is a fine, with the percentage beside it.
      {cobSantander, 78, 78, "4", "4", "0"},
      // HSBC's instructions: 15, a rate from a date; 24, an amount after the due date.
      {cobHSBC, 157, 158, "15", "24", "00"},
  };
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  for (const Multa400& l : kLeiautes) {
    if (LeituraDe(l.banco, TZuvoLayoutRemessa::c400)) continue;
    const std::string onde = Nome(l.banco) + " CNAB400: ";
    const std::string sem = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, {"nada"}));
    const std::string com = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, {"multa", false, false, true}));
    const std::string emValor =
        Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, {"multa em valor", false, false, true, false, false, 10, true}));
    ASSERT_FALSE(sem.empty() || com.empty() || emValor.empty()) << onde << "recusada";
    EXPECT_EQ(Col(com, l.ini, l.fim), l.percentual) << onde << "com multa";
    EXPECT_EQ(Col(emValor, l.ini, l.fim), l.emValor) << onde << "com multa em valor";
    EXPECT_EQ(Col(sem, l.ini, l.fim), l.sem) << onde << "sem multa";
  }
}

// CNAB 400 discount code, where the layout has one: a discount of R$ 5,00 up to a date with the
// code of an amount, a title without one with the code of none.
TEST(ContratoCodigos, Cnab400CodigoDoDesconto) {
  using enum TZuvoTipoCobranca;
  struct Desconto400 {
    TZuvoTipoCobranca banco;
    int pos;
    const char* com;
    const char* sem;
  };
  static const Desconto400 kLeiautes[] = {
      // UNICRED DO BRASIL's manual: "0" Isento, "1" Valor Fixo.
      {cobUnicredES, 150, "1", "0"},
      {cobBancoInter, 184, "1", "0"},
  };
  ScopedFormatSettings regional(BrazilianFormatSettings());
  ScopedClock relogio(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0));
  for (const Desconto400& l : kLeiautes) {
    if (LeituraDe(l.banco, TZuvoLayoutRemessa::c400)) continue;
    const std::string onde = Nome(l.banco) + " CNAB400: ";
    const std::string sem = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, {"nada"}));
    const std::string com = Detalhe400(Remessa(l.banco, TZuvoLayoutRemessa::c400, {"desconto", false, true}));
    ASSERT_FALSE(sem.empty() || com.empty()) << onde << "recusada";
    EXPECT_EQ(Col(com, l.pos, l.pos), l.com) << onde << "com desconto";
    EXPECT_EQ(Col(sem, l.pos, l.pos), l.sem) << onde << "sem desconto";
  }
}

}  // namespace
}  // namespace tavro
