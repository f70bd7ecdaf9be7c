// Every layout, both families: every value the host gives a title reaches the records in the
// bank's form (cents, a rate, ddmmyy or ddmmyyyy, days counted from the due date), or the
// remittance is refused with a message that names it. A value a record has no field for would
// otherwise vanish while the remittance answers OK, and the bank would register the title
// without the interest, discount or fine the host's customer was told about.
//
// Each case writes two files: the title with one optional value, with digits found nowhere else
// in the file, and the same title without it (or with another date). The value must show in the
// columns where the two differ.
//
// A layout whose records the generated contract reads with its table (contrato_cobranca_test.cpp)
// is held there for every value of a title's charge, in every kind: these checks keep only the
// values that contract does not read (IOF, the host's own number, the third instruction, the
// payer's complement, invoices, the guarantor's address).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "banks/host_todos_layouts.h"
#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using Aplica = std::function<void(TZuvoTitulo&)>;

// The due date of the test title is 10/09/2026.
void Juros(TZuvoTitulo& t) { t.SetValorMoraJuros(Currency::FromCents(129)); }
void JurosDiaSeguinte(TZuvoTitulo& t) {
  Juros(t);
  t.SetDataMoraJuros(EncodeDate(2026, 9, 11));
}
// Interest dated the due date: charged, as without a date, from the day after it.
void JurosNoVencimento(TZuvoTitulo& t) {
  Juros(t);
  t.SetDataMoraJuros(EncodeDate(2026, 9, 10));
}
void Multa(TZuvoTitulo& t) { t.SetPercentualMulta(3.71); }
// A fine every layout takes, for the cases about its date.
void MultaSimples(TZuvoTitulo& t) { t.SetPercentualMulta(2); }
void MultaDiaSeguinte(TZuvoTitulo& t) {
  MultaSimples(t);
  t.SetDataMulta(EncodeDate(2026, 9, 11));
}
void Desconto(TZuvoTitulo& t) {
  t.SetValorDesconto(Currency::FromCents(543));
  t.SetDataDesconto(EncodeDate(2026, 9, 5));
}
void Desconto2(TZuvoTitulo& t) {
  Desconto(t);
  t.SetValorDesconto2(Currency::FromCents(317));
  t.SetDataDesconto2(EncodeDate(2026, 9, 7));
}

// A company guarantor, with a CNPJ found nowhere else in the file.
void Avalista(TZuvoTitulo& t) { teste::AvalistaDeTeste(t, u"45.723.174/0001-10", u"AVALISTA QZ"); }

struct Caso {
  const char* nome;
  Aplica referencia;  // the title the file is compared with, beyond the bare test title
  Aplica aplica;      // the same title with the value under test
  // Each group must show in the changed columns in one of its forms.
  std::vector<std::vector<std::string>> formas;
  // A refusal must name the value: its message holds one of these (lower case, no accents).
  std::vector<std::string> nomes;
};

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      // As an amount per day, or as the monthly rate it makes of the title's value (4 decimals).
      {"juros por dia", [](TZuvoTitulo&) {}, Juros, {{"129", "313487"}}, {"juros"}},
      {"data dos juros", JurosDiaSeguinte,
       [](TZuvoTitulo& t) {
         Juros(t);
         t.SetDataMoraJuros(EncodeDate(2026, 9, 23));
       },
       {{"230926", "23092026", "13"}}, {"juros"}},
      {"desconto", [](TZuvoTitulo&) {}, Desconto, {{"543"}, {"050926", "05092026"}}, {"desconto"}},
      // A discount without its date runs to the due date (10/09/2026).
      {"desconto sem data", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetValorDesconto(Currency::FromCents(543)); },
       {{"543"}, {"100926", "10092026"}}, {"desconto"}},
      {"data do desconto",
       [](TZuvoTitulo& t) {
         Desconto(t);
         t.SetDataDesconto(EncodeDate(2026, 9, 2));
       },
       Desconto, {{"050926", "05092026"}}, {"desconto"}},
      {"segundo desconto", Desconto, Desconto2, {{"317"}, {"070926", "07092026"}}, {"desconto"}},
      {"terceiro desconto", Desconto2,
       [](TZuvoTitulo& t) {
         Desconto2(t);
         t.SetValorDesconto3(Currency::FromCents(218));
         t.SetDataDesconto3(EncodeDate(2026, 9, 8));
       },
       {{"218"}, {"080926", "08092026"}}, {"desconto"}},
      {"abatimento", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetValorAbatimento(Currency::FromCents(296)); },
       {{"296"}}, {"abatimento"}},
      // As a rate, or as the amount it is of the title's value (rounded or cut to the cent).
      {"multa", [](TZuvoTitulo&) {}, Multa, {{"371", "458", "457"}}, {"multa"}},
      {"multa em valor", [](TZuvoTitulo&) {},
       [](TZuvoTitulo& t) {
         Multa(t);
         t.SetMultaValorFixo(true);
       },
       // As an amount, or as the rate it is of the title's value with the decimals that give back
       // R$ 3,71 (3,01 % would be R$ 3,72).
       {{"371", "3005"}}, {"multa"}},
      {"data da multa", MultaDiaSeguinte,
       [](TZuvoTitulo& t) {
         MultaSimples(t);
         t.SetDataMulta(EncodeDate(2026, 9, 24));
       },
       {{"240926", "24092026", "14"}}, {"multa"}},
      {"multa e abatimento", [](TZuvoTitulo&) {},
       [](TZuvoTitulo& t) {
         Multa(t);
         t.SetValorAbatimento(Currency::FromCents(296));
       },
       {{"371", "458", "457"}, {"296"}}, {"multa", "abatimento"}},
      {"protesto", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetDataProtesto(EncodeDate(2026, 10, 23)); },
       {{"43", "231026", "23102026"}}, {"protesto"}},
      {"número do documento", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetNumeroDocumento(u"73519"); },
       {{"73519"}}, {"documento"}},
      // What only the C++ facade sets.
      {"baixa", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetDataBaixa(EncodeDate(2026, 10, 17)); },
       {{"37", "171026", "17102026"}}, {"baixa"}},
      {"avalista", [](TZuvoTitulo&) {}, Avalista, {{"AVALISTA QZ"}, {"45723174000110"}}, {"avalista"}},
      {"negativação", [](TZuvoTitulo&) {},
       [](TZuvoTitulo& t) {
         t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNegativar);
         t.SetDataNegativacao(EncodeDate(2026, 10, 17));
       },
       {{"37", "171026", "17102026"}}, {"negativa"}},
      {"IOF", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetValorIOF(Currency::FromCents(189)); }, {{"189"}},
       {"iof"}},
      {"seu número", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetSeuNumero(u"48213"); }, {{"48213"}},
       {"seu número", "seu numero"}},
      {"instrução 3", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetInstrucao3(u"47"); }, {{"47"}},
       {"instrução 3", "terceira instrução"}},
      {"complemento do pagador", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.Sacado().SetComplemento(u"APTOQZ"); },
       {{"APTOQZ"}}, {"complemento"}},
      // More decimals than most records carry: written whole where a field has room for them, and
      // refused where it has not, never rounded to another amount or rate.
      {"juros com quatro casas", [](TZuvoTitulo&) {},
       [](TZuvoTitulo& t) { t.SetValorMoraJuros(Currency::FromRaw(4115)); }, {{"4115", "100000"}}, {"juros"}},
      // As a rate, or as the amount it comes to, rounded to the cent as the bank charges it.
      {"multa com três casas", [](TZuvoTitulo&) {}, [](TZuvoTitulo& t) { t.SetPercentualMulta(2.555); },
       {{"2555", "315"}}, {"multa"}},
      {"desconto com quatro casas", [](TZuvoTitulo&) {},
       [](TZuvoTitulo& t) {
         t.SetValorDesconto(Currency::FromRaw(54321));
         t.SetDataDesconto(EncodeDate(2026, 9, 5));
       },
       {{"54321"}}, {"desconto"}},
  };
  return casos;
}

// The cases of values the generated contract does not read; the others it reads in a layout with
// its table.
bool ForaDaCobranca(const char* nome) {
  for (const char* n : {"IOF", "seu número", "instrução 3", "complemento do pagador"})
    if (std::string(nome) == n) return true;
  return false;
}

// Interest and a fine without a date run from the day after the due date: such a date is never
// refused where the value without a date is written, and a fine's record says the same of both
// (where it writes a date, or days after the due date, it writes the day after for a fine without
// one).
const std::pair<void (*)(TZuvoTitulo&), void (*)(TZuvoTitulo&)> kDiaSeguinte[] = {{Juros, JurosDiaSeguinte},
                                                                                  {MultaSimples, MultaDiaSeguinte}};

struct Arquivo {
  bool escrito = false;
  std::string texto;  // the file, or the message of the refusal
  std::vector<std::string> linhas;
};

Arquivo Escrito(std::string texto) {
  Arquivo a;
  a.escrito = true;
  a.texto = std::move(texto);
  std::string::size_type inicio = 0, fim;
  while ((fim = a.texto.find("\r\n", inicio)) != std::string::npos) {
    a.linhas.push_back(a.texto.substr(inicio, fim - inicio));
    inicio = fim + 2;
  }
  return a;
}

Arquivo Recusado(std::string mensagem) {
  Arquivo a;
  a.texto = std::move(mensagem);
  return a;
}

Arquivo Remessa(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout, const Aplica& aplica) {
  const teste::AjusteLayout ajuste = teste::AjusteDe(banco);
  TZuvoBoleto boleto;
  boleto.Banco().SetTipoCobranca(banco);
  boleto.SetLayoutRemessa(layout);
  teste::CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  teste::TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
  // Digits only, which the layouts with a numeric field for it take too.
  t.SetNumeroDocumento(u"1001");
  aplica(t);
  try {
    std::ostringstream saida;
    boleto.GerarRemessaStream(1, saida);
    return Escrito(saida.str());
  } catch (const Exception& e) {
    return Recusado(ToUtf8(e.Message()));
  }
}

// The first line where two files differ, and its columns that do ("line 2, 67-74: 00000000 / 11092026").
std::string OndeDifere(const Arquivo& a, const Arquivo& b) {
  for (size_t i = 0; i < std::min(a.linhas.size(), b.linhas.size()); ++i) {
    const std::string& x = a.linhas[i];
    const std::string& y = b.linhas[i];
    if (x == y) continue;
    size_t ini = 0, fim = std::min(x.size(), y.size());
    while (ini < fim && x[ini] == y[ini]) ++ini;
    while (fim > ini && x[fim - 1] == y[fim - 1]) --fim;
    return "line " + std::to_string(i + 1) + ", " + std::to_string(ini + 1) + "-" + std::to_string(fim) + ": " +
           x.substr(ini, fim - ini) + " / " + y.substr(ini, fim - ini);
  }
  return "line count";
}

// Whether `forma` stands in a line of `novo` where the line of the same place in `referencia`
// does not have it.
bool MostraNoQueMudou(const Arquivo& novo, const Arquivo& referencia, const std::string& forma) {
  for (size_t i = 0; i < novo.linhas.size(); ++i) {
    const std::string& linha = novo.linhas[i];
    for (size_t p = linha.find(forma); p != std::string::npos; p = linha.find(forma, p + 1)) {
      if (i >= referencia.linhas.size() || referencia.linhas[i].compare(p, forma.size(), forma) != 0) return true;
    }
  }
  return false;
}

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

std::string NomeDe(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
  return ToUtf8(EnumName(banco)) + (layout == TZuvoLayoutRemessa::c400 ? " CNAB 400" : " CNAB 240");
}

template <class F>
void ParaCadaLeiaute(F&& f) {
  for (int i = static_cast<int>(TZuvoTipoCobranca::cobNenhum) + 1;
       i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    for (TZuvoLayoutRemessa layout : {TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240})
      f(static_cast<TZuvoTipoCobranca>(i), layout);
}

class ContratoValores : public ::testing::Test {
 protected:
  ContratoValores() : regional_(BrazilianFormatSettings()), relogio_(EncodeDateTime(2026, 8, 3, 9, 15, 0, 0)) {}
  ScopedFormatSettings regional_;
  ScopedClock relogio_;
};

// `novo` refused, naming the value by one of `nomes`, or written with each group of `formas`
// where it differs from `referencia`; true when it was written.
bool Confere(const Arquivo& novo, const Arquivo& referencia, const std::vector<std::vector<std::string>>& formas,
             const std::vector<std::string>& nomes, const std::string& onde) {
  if (!novo.escrito) {
    const std::string mensagem = Minusculas(novo.texto);
    EXPECT_TRUE(std::any_of(nomes.begin(), nomes.end(),
                            [&](const std::string& n) { return mensagem.find(n) != std::string::npos; }))
        << onde << ": recusada sem nomear o valor: " << novo.texto;
    return false;
  }
  for (const auto& grupo : formas) {
    EXPECT_TRUE(std::any_of(grupo.begin(), grupo.end(),
                            [&](const std::string& f) { return MostraNoQueMudou(novo, referencia, f); }))
        << onde << ": " << grupo.front() << " não chega ao registro";
  }
  return true;
}

TEST_F(ContratoValores, CadaValorChegaAoRegistroOuARemessaORecusa) {
  int escritos = 0;
  ParaCadaLeiaute([&](TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
    if (!Remessa(banco, layout, [](TZuvoTitulo&) {}).escrito) return;  // a family the layout does not write
    const bool tabela = teste::LeituraDe(banco, layout) != nullptr;
    for (const Caso& c : Casos()) {
      if (tabela && !ForaDaCobranca(c.nome)) continue;
      const Arquivo referencia = Remessa(banco, layout, c.referencia);
      if (!referencia.escrito) continue;  // what the reference carries is refused, and checked by its own case
      const Arquivo novo = Remessa(banco, layout, c.aplica);
      if (Confere(novo, referencia, c.formas, c.nomes, NomeDe(banco, layout) + ", " + c.nome)) ++escritos;
    }
    // Every layout, with a table or without: a table reads a fine from the due date as one from
    // the day after (it runs only once the title is overdue), where the bank may refuse the first.
    for (const auto& [semData, diaSeguinte] : kDiaSeguinte) {
      const Arquivo sem = Remessa(banco, layout, semData);
      if (!sem.escrito) continue;
      const Arquivo f = Remessa(banco, layout, diaSeguinte);
      EXPECT_TRUE(f.escrito) << NomeDe(banco, layout) << ": juros ou multa do dia seguinte ao vencimento recusados: "
                             << f.texto;
      // The interest's date is held by the generated contract as each layout gets its table.
      if (f.escrito && semData == MultaSimples) {
        EXPECT_TRUE(f.texto == sem.texto) << NomeDe(banco, layout)
                                          << ": multa sem data não é do dia seguinte ao vencimento: " << OndeDifere(sem, f);
      }
    }
  });
  // With every layout read by its table, the cases left here are the values the generated contract
  // does not read (IOF, seu número, instruction 3, the payer's complement).
  EXPECT_GT(escritos, 150) << escritos;
}

// Interest without a date and interest dated the due date mean one thing, interest from the day
// after the due date (a payment on the due date is on time): every layout and family writes one
// record for both, or refuses both.
TEST_F(ContratoValores, JurosSemDataEJurosDoVencimentoSaoUmRegistro) {
  int comparados = 0;
  ParaCadaLeiaute([&](TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
    if (!Remessa(banco, layout, [](TZuvoTitulo&) {}).escrito) return;
    const Arquivo sem = Remessa(banco, layout, Juros);
    const Arquivo noVencimento = Remessa(banco, layout, JurosNoVencimento);
    if (!sem.escrito && !noVencimento.escrito) return;
    ++comparados;
    EXPECT_TRUE(sem.escrito == noVencimento.escrito && sem.texto == noVencimento.texto)
        << NomeDe(banco, layout) << ": juros sem data / juros do vencimento: "
        << (sem.escrito && noVencimento.escrito ? OndeDifere(sem, noVencimento)
                                                : (sem.escrito ? "escrito" : sem.texto) + " / " +
                                                      (noVencimento.escrito ? "escrito" : noVencimento.texto));
  });
  EXPECT_GT(comparados, 60) << comparados;
}

// A fine of R$ 3,71 and one of 3,71 % (R$ 4,58 on R$ 123,45) are other charges: a layout that
// writes both alike sends one of them in the wrong unit, whatever its digits are.
TEST_F(ContratoValores, MultaEmValorEMultaPercentualNaoSaemIguais) {
  // A layout with its table has the generated contract read its fine's kind.
  int comparados = 0, comTabela = 0;
  ParaCadaLeiaute([&](TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
    if (teste::LeituraDe(banco, layout)) {
      ++comTabela;
      return;
    }
    const Arquivo percentual = Remessa(banco, layout, Multa);
    const Arquivo valor = Remessa(banco, layout, [](TZuvoTitulo& t) {
      Multa(t);
      t.SetMultaValorFixo(true);
    });
    if (!percentual.escrito || !valor.escrito) return;
    ++comparados;
    EXPECT_TRUE(percentual.texto != valor.texto) << NomeDe(banco, layout) << ": o mesmo arquivo";
  });
  EXPECT_GT(comparados + comTabela, 30) << comparados << " + " << comTabela;
}

// The guarantor's address reaches the records where a layout has a field for it. Elsewhere the bank
// registers the guarantor by name and document, and the boleto prints the address: it is not in
// the file, as the reference says per bank (refusing it there would refuse every title whose host
// fills a guarantor's address, for a datum the bank does not take).
TEST_F(ContratoValores, EnderecoDoAvalistaChegaOndeORegistroTemCampo) {
  using enum TZuvoTipoCobranca;
  struct Leiaute {
    TZuvoTipoCobranca banco;
    TZuvoLayoutRemessa layout;
  };
  constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
  static const Leiaute kComCampo[] = {
      {cobBradesco, c400}, {cobBanestes, c400},        {cobBanese, c400}, {cobBancoRendimento, c400},
      {cobItau, c400},     {cobBancoPine, c400},       {cobBancoFibra, c400},
      {cobBancoIndustrialBrasil, c400}, {cobSicred, c400},
  };
  auto comEndereco = [](TZuvoTitulo& t) {
    teste::AvalistaDeTeste(t, u"45.723.174/0001-10", u"AVALISTA QZ", true);
  };
  int comCampo = 0;
  ParaCadaLeiaute([&](TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
    const Arquivo sem = Remessa(banco, layout, Avalista);
    const Arquivo com = Remessa(banco, layout, comEndereco);
    if (!sem.escrito) return;  // the guarantor itself is refused
    ASSERT_TRUE(com.escrito) << NomeDe(banco, layout) << ": " << com.texto;
    const bool temCampo = std::any_of(std::begin(kComCampo), std::end(kComCampo),
                                      [&](const Leiaute& l) { return l.banco == banco && l.layout == layout; });
    if (!temCampo) {
      EXPECT_TRUE(com.texto == sem.texto) << NomeDe(banco, layout) << ": o endereço do avalista chega ao registro";
      return;
    }
    ++comCampo;
    for (const char* forma : {"RUA DO AVALQZ", "80010200", "CIDADEQZ"})
      EXPECT_TRUE(MostraNoQueMudou(com, sem, forma)) << NomeDe(banco, layout) << ": " << forma << " não chega";
  });
  EXPECT_EQ(comCampo, static_cast<int>(std::size(kComCampo)));
}

// A title's invoices (NF-e, set through the C++ facade) reach the records of the layouts that carry
// them, each key as its 44 digits, typed whole or in the groups its printed form shows; a key with
// a letter is refused naming it, never written as the digits around the letter. A layout without
// room for an invoice, or for as many as the title has, refuses the title naming them, never
// writes it without them.
TEST_F(ContratoValores, NotasFiscaisChegamInteirasOuSaoRecusadas) {
  const std::string chaves[] = {"35240311222333000181550010000001231000001234",
                                "35240311222333000181550010000001241000001235",
                                "35240311222333000181550010000001251000001236"};
  auto comNotas = [](std::vector<std::u16string> lista) {
    return [lista](TZuvoTitulo& t) {
      for (const std::u16string& chave : lista) {
        TZuvoDadosNFe& nota = t.CriarNFeNaLista();
        nota.SetNumNFe(u"73519");
        nota.SetValorNFe(Currency::FromCents(12345));
        nota.SetEmissaoNFe(EncodeDate(2026, 8, 1));
        nota.SetChaveNFe(chave);
      }
    };
  };
  auto recusaNomeando = [](const Arquivo& a, const std::string& onde) {
    EXPECT_FALSE(a.escrito) << onde;
    EXPECT_TRUE(a.texto.find("nota fiscal") != std::string::npos ||
                a.texto.find("notas fiscais") != std::string::npos || a.texto.find("NF-e") != std::string::npos)
        << onde << ": " << a.texto;
  };
  // The layouts whose records carry invoices, and how many (the reference lists them; BS2 writes
  // one only in wallet 41, not the test title's).
  using enum TZuvoTipoCobranca;
  constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
  constexpr int kTodas = TZuvoBancoClass::kTodasAsNotas;
  const struct {
    TZuvoTipoCobranca banco;
    TZuvoLayoutRemessa layout;
    int notas;
  } kCarregam[] = {{cobBancoIndustrialBrasil, c400, kTodas}, {cobBancoFibra, c400, kTodas},
                   {cobDaycoval, c400, kTodas},              {cobBancoPine, c400, kTodas},
                   {cobBancoPineBradesco, c400, kTodas},     {cobBancoSofisaItau, c400, 1},
                   {cobBancoAthenaBradesco, c400, 1},        {cobBancoABCBrasil, TZuvoLayoutRemessa::c240, 2}};
  int escritos = 0;
  ParaCadaLeiaute([&](TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
    if (!Remessa(banco, layout, [](TZuvoTitulo&) {}).escrito) return;  // a family the layout does not write
    const std::string onde = NomeDe(banco, layout);
    int cabem = 0;
    for (const auto& c : kCarregam)
      if (c.banco == banco && c.layout == layout) cabem = c.notas;
    const Arquivo uma = Remessa(banco, layout, comNotas({FromUtf8(chaves[0])}));
    if (cabem == 0) return recusaNomeando(uma, onde);
    ASSERT_TRUE(uma.escrito) << onde << ": " << uma.texto;
    ++escritos;
    EXPECT_NE(uma.texto.find(chaves[0]), std::string::npos) << onde << ": a chave não chega ao registro";
    EXPECT_EQ(Remessa(banco, layout, comNotas({u"3524 0311 2223 3300 0181 5500 1000 0001 2310 0000 1234"})).texto,
              uma.texto)
        << onde;
    recusaNomeando(Remessa(banco, layout, comNotas({u"3524 0311 2223 3300 0181 5500 1000 0001 2310 0000 123A"})),
                   onde + ", chave com letra");
    const Arquivo tres =
        Remessa(banco, layout, comNotas({FromUtf8(chaves[0]), FromUtf8(chaves[1]), FromUtf8(chaves[2])}));
    if (cabem < 3) return recusaNomeando(tres, onde + ", três notas");
    ASSERT_TRUE(tres.escrito) << onde << ": " << tres.texto;
    for (const std::string& chave : chaves)
      EXPECT_NE(tres.texto.find(chave), std::string::npos) << onde << ": " << chave;
  });
  EXPECT_EQ(escritos, static_cast<int>(std::size(kCarregam)));
}

// The same contract through the exports, for the values BOL_NovoTitulo takes: each reaches the
// file in the bank's form, or BOL_GerarRemessa refuses it naming it. The title is of R$ 123,45,
// due on 10/04/2024.
class ContratoValoresPelosExports : public teste::HostEmTodosOsLeiautes {
 protected:
  // The exports' title, with what the layout asks of the beneficiary and the wallet.
  static teste::Dados Base(TZuvoTipoCobranca banco) {
    teste::Dados d = teste::ComAjusteDe(banco, teste::DadosBase());
    d.titulo.NumeroDocumento = "1001";
    d.titulo.ValorDocumento = 1234500;
    return d;
  }

  // The title as BOL_NovoTitulo takes it, the remittance written into memory: the file the
  // exports write holds the same bytes.
  Arquivo Remessa(TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout, void (*aplica)(teste::Dados&)) {
    teste::Dados d = Base(banco);
    if (aplica) aplica(d);
    const std::string preparo = Prepara(banco, layout == TZuvoLayoutRemessa::c400 ? "CNAB400" : "CNAB240", d);
    if (!preparo.empty()) return Recusado(preparo.substr(1));
    try {
      std::ostringstream saida;
      Initialize().Boleto->GerarRemessaStream(1, saida);
      return Escrito(saida.str());
    } catch (const Exception& e) {
      return Recusado(ToUtf8(e.Message()));
    }
  }
};

struct CasoHost {
  const char* nome;
  void (*referencia)(teste::Dados&);
  void (*aplica)(teste::Dados&);
  std::vector<std::vector<std::string>> formas;
  std::vector<std::string> nomes;
};

void JurosHost(teste::Dados& d) { d.titulo.ValorMoraJuros = 12900; }
void MultaHost(teste::Dados& d) { d.titulo.PercentualMulta = 37100; }

const std::vector<CasoHost>& CasosHost() {
  static const std::vector<CasoHost> casos = {
      // An amount a day, or the monthly rate it makes of the title's value.
      {"juros por dia", nullptr, JurosHost, {{"129", "313487"}}, {"juros"}},
      {"data dos juros", JurosHost,
       [](teste::Dados& d) {
         JurosHost(d);
         d.titulo.DataMoraJuros = "23/04/2024";
       },
       {{"230424", "23042024", "13"}}, {"juros"}},
      // Against a title without the discount's date, which some layouts write even with no discount.
      {"desconto", [](teste::Dados& d) { d.titulo.DataDesconto = ""; },
       [](teste::Dados& d) { d.titulo.ValorDesconto = 54300; }, {{"543"}, {"050424", "05042024"}}, {"desconto"}},
      {"abatimento", nullptr, [](teste::Dados& d) { d.titulo.ValorAbatimento = 29600; }, {{"296"}}, {"abatimento"}},
      {"multa", nullptr, MultaHost, {{"371", "458"}}, {"multa"}},
      {"data da multa", MultaHost,
       [](teste::Dados& d) {
         MultaHost(d);
         d.titulo.DataMulta = "24/04/2024";
       },
       {{"240424", "24042024", "14"}}, {"multa"}},
      {"protesto", nullptr, [](teste::Dados& d) { d.titulo.DataProtesto = "23/05/2024"; },
       {{"43", "230524", "23052024"}}, {"protesto"}},
      // More decimals than most fields carry: written whole, or refused naming the value, never
      // rounded (0,41 a day and 2,56 % while the boleto says 0,4115 and 2,555 %).
      {"juros com quatro casas", nullptr, [](teste::Dados& d) { d.titulo.ValorMoraJuros = 4115; },
       {{"4115", "100000"}}, {"juros"}},
      {"multa com três casas", nullptr, [](teste::Dados& d) { d.titulo.PercentualMulta = 25550; },
       {{"2555", "315"}}, {"multa"}},
  };
  return casos;
}

TEST_F(ContratoValoresPelosExports, CadaValorChegaAoRegistroOuARemessaORecusa) {
  // A layout with its table has the generated contract read these values.
  int escritos = 0, comTabela = 0;
  ParaCadaLeiaute([&](TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
    if (teste::LeituraDe(banco, layout)) {
      comTabela += static_cast<int>(CasosHost().size());
      return;
    }
    const Arquivo base = Remessa(banco, layout, nullptr);
    if (!base.escrito) return;  // a family the layout does not write, or not for this beneficiary
    for (const CasoHost& c : CasosHost()) {
      const Arquivo referencia = c.referencia ? Remessa(banco, layout, c.referencia) : base;
      if (!referencia.escrito) continue;
      const Arquivo novo = Remessa(banco, layout, c.aplica);
      if (Confere(novo, referencia, c.formas, c.nomes, NomeDe(banco, layout) + " (exports), " + c.nome)) ++escritos;
    }
  });
  EXPECT_GT(escritos + comTabela, 300) << escritos << " + " << comTabela;
}

// How many message lines each layout's records have room for, where it has any; layouts not
// listed carry none (their boleto prints them). A record with room for fewer lines than the title
// has carries the first ones, first line first. A layout with a table says it there.
struct Mensagens {
  TZuvoTipoCobranca banco;
  TZuvoLayoutRemessa layout;
  int linhas;
};

const std::vector<Mensagens> kMensagens = {
    {TZuvoTipoCobranca::cobSantander, TZuvoLayoutRemessa::c400, 6},
    {TZuvoTipoCobranca::cobSantander, TZuvoLayoutRemessa::c240, 6},
    {TZuvoTipoCobranca::cobCaixaEconomica, TZuvoLayoutRemessa::c400, 6},
    {TZuvoTipoCobranca::cobCaixaEconomica, TZuvoLayoutRemessa::c240, 6},
    {TZuvoTipoCobranca::cobCaixaSicob, TZuvoLayoutRemessa::c400, 1},
    {TZuvoTipoCobranca::cobBradescoSICOOB, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobSicred, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobSicred, TZuvoLayoutRemessa::c240, 2},
    {TZuvoTipoCobranca::cobBancoob, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBancoob, TZuvoLayoutRemessa::c240, 6},
    {TZuvoTipoCobranca::cobBanrisul, TZuvoLayoutRemessa::c400, 1},
    {TZuvoTipoCobranca::cobBanestes, TZuvoLayoutRemessa::c400, 1},
    {TZuvoTipoCobranca::cobBanestes, TZuvoLayoutRemessa::c240, 5},
    {TZuvoTipoCobranca::cobBancoDoNordeste, TZuvoLayoutRemessa::c400, 1},
    {TZuvoTipoCobranca::cobBancoSafra, TZuvoLayoutRemessa::c240, 2},
    {TZuvoTipoCobranca::cobBancoCECRED, TZuvoLayoutRemessa::c400, 1},
    {TZuvoTipoCobranca::cobUniprime, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobUnicredRS, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBanese, TZuvoLayoutRemessa::c400, 1},
    {TZuvoTipoCobranca::cobBancoCresolSCRS, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBancoABCBrasil, TZuvoLayoutRemessa::c400, 6},
    {TZuvoTipoCobranca::cobBancoABCBrasil, TZuvoLayoutRemessa::c240, 2},
    {TZuvoTipoCobranca::cobDaycoval, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobUniprimeNortePR, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBancoPine, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobBancoPineBradesco, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobUnicredSC, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobBancoAlfa, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBancoCresol, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobMoneyPlus, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobBancoC6, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBancoRendimento, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBancoInter, TZuvoLayoutRemessa::c400, 6},
    {TZuvoTipoCobranca::cobBancoSofisaSantander, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobBTGPactual, TZuvoLayoutRemessa::c240, 6},
    {TZuvoTipoCobranca::cobBancoPefisa, TZuvoLayoutRemessa::c400, 4},
    {TZuvoTipoCobranca::cobBancoFibra, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobBancoSofisaItau, TZuvoLayoutRemessa::c400, 5},
    {TZuvoTipoCobranca::cobBancoAthenaBradesco, TZuvoLayoutRemessa::c400, 1},
};

const char* const kLinhas[] = {"PRIMEIRAQZ", "SEGUNDAQZ", "TERCEIRAQZ", "QUARTAQZ", "QUINTAQZ", "SEXTAQZ"};

TEST_F(ContratoValores, AsLinhasDeMensagemQueCabemChegamNaOrdem) {
  ParaCadaLeiaute([&](TZuvoTipoCobranca banco, TZuvoLayoutRemessa layout) {
    if (teste::LeituraDe(banco, layout)) return;
    const Arquivo f = Remessa(banco, layout, [](TZuvoTitulo& t) {
      for (const char* l : kLinhas) t.Mensagem().Add(FromUtf8(l));
    });
    if (!f.escrito) return;
    int presentes = 0;
    std::string quais;
    for (const char* l : kLinhas) {
      const bool esta = f.texto.find(l) != std::string::npos;
      quais += esta ? '1' : '0';
      if (esta) ++presentes;
    }
    int esperadas = 0;
    for (const Mensagens& m : kMensagens)
      if (m.banco == banco && m.layout == layout) esperadas = m.linhas;
    EXPECT_EQ(quais, std::string(static_cast<size_t>(esperadas), '1') + std::string(std::size(kLinhas) - esperadas, '0'))
        << NomeDe(banco, layout);
  });
}

}  // namespace
}  // namespace tavro
