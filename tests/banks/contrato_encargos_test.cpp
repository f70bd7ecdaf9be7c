// Every layout, both families: a title's charges get one answer from every road a host can ask.
// Either BOL_NovoTitulo, the title data, the print and the remittance all take the title, or all
// refuse it with the same words; the C++ facade's check, print and remittance likewise. A charge
// taken by the title data and the print and refused only by the remittance would be printed on a
// boleto the bank never registers with it.
//
// The cases are drawn over the charges a title takes: interest as an amount a day or a rate a
// month, with and without a date of its own; the fine as a percentage or an amount, with and
// without a date; one, two or three discounts up to their dates, a discount by the day and the
// bonus a day paid early; an abatement; a protest by its date or its days; a negative listing.
// Each alone, every two of different kinds, and each with one of every other kind.
//
// The print is asked through a driver that draws no page: BOL_Imprimir's checks and the boleto's
// standard instruction lines, the text the driver prints the charges with. A PDF per case would
// cost more than the whole contract.
//
// One layout: build/test_banks --gtest_filter='*ContratoEncargos*cobBS2_400*'; a failure names the
// layout, the road and the case, and lists each answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "banks/desconto_n.h"
#include "banks/host_todos_layouts.h"
#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/checartitulo.h"
#include "core/enums.h"
#include "util/dates.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;
using enum TZuvoTipoCobranca;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;

// The print as far as its text: the checks every print makes, then the standard instruction lines
// of each boleto, which the report draws from the title.
class ImpressaoEmTexto : public TZuvoBoletoFCClass {
 public:
  void Imprimir() override {
    TZuvoBoletoFCClass::Imprimir();
    Linhas();
  }
  void Imprimir(std::ostream& AStream) override {
    TZuvoBoletoFCClass::Imprimir(AStream);
    Linhas();
  }

 private:
  void Linhas() {
    TZuvoBoleto& boleto = *ZuvoBoleto();
    for (const auto& t : boleto.ListadeBoletos()) {
      TStringList linhas;
      linhas.AddStrings(std::as_const(*t).Mensagem());
      boleto.AdicionarMensagensPadroes(*t, linhas);
    }
  }
};

// --- The charges --------------------------------------------------------------------------------

// The title: R$ 1.500,00 due on 10/04/2024 (DadosBase), issued on 15/03/2024.
TDateTime Dia(int d) { return EncodeDate(2024, 4, d); }
constexpr int64_t kValorTitulo = 15000000;
constexpr const char* kSemData = "30/12/1899";

enum class Grupo { Juros, Multa, Desconto, Abatimento, Protesto, Negativacao };

struct Encargo {
  Grupo grupo;
  const char* nome;
  std::function<void(TZuvoTitulo&)> fachada;
  // What BOL_NovoTitulo takes of it; none for a charge its arguments cannot give.
  std::function<void(Host::Titulo&)> host;
};

void Juros(TZuvoTitulo& t, TZuvoCodigoJuros codigo, int64_t raw, TDateTime data) {
  t.SetCodigoMoraJuros(codigo);
  t.SetValorMoraJuros(Currency::FromRaw(raw));
  t.SetDataMoraJuros(data);
}

void Multa(TZuvoTitulo& t, double valor, bool fixa, TDateTime data) {
  t.SetMultaValorFixo(fixa);
  t.SetPercentualMulta(valor);
  t.SetDataMulta(data);
}

// Discount `n` (0 to 2) up to its date: amounts and dates of their own, in order.
void Desconto(TZuvoTitulo& t, int n) {
  static const int64_t kCentavos[3] = {617, 317, 218};
  static const int kDias[3] = {5, 7, 8};
  const Currency valor = Currency::FromCents(kCentavos[n]);
  const TDateTime data = Dia(kDias[n]);
  DefineDesconto(t, n, TZuvoTipoDesconto::tdValorFixoAteDataInformada, valor, data);
}

const std::vector<Encargo>& Encargos() {
  using enum TZuvoCodigoJuros;
  static const std::vector<Encargo> encargos = {
      // What BOL_NovoTitulo gives: an amount a day, the kind its title leaves unset.
      {Grupo::Juros, "juros por dia sem data",
       [](TZuvoTitulo& t) {
         t.SetValorMoraJuros(Currency::FromRaw(13700));
         t.SetDataMoraJuros(0);
       },
       [](Host::Titulo& t) {
         t.ValorMoraJuros = 13700;
         t.DataMoraJuros = kSemData;
       }},
      {Grupo::Juros, "juros por dia a partir de 13/04",
       [](TZuvoTitulo& t) {
         t.SetValorMoraJuros(Currency::FromRaw(13700));
         t.SetDataMoraJuros(Dia(13));
       },
       [](Host::Titulo& t) {
         t.ValorMoraJuros = 13700;
         t.DataMoraJuros = "13/04/2024";
       }},
      {Grupo::Juros, "juros de 2 % ao mês sem data", [](TZuvoTitulo& t) { Juros(t, cjTaxaMensal, 20000, 0); }, {}},
      {Grupo::Juros, "juros de 2 % ao mês a partir de 13/04",
       [](TZuvoTitulo& t) { Juros(t, cjTaxaMensal, 20000, Dia(13)); }, {}},
      {Grupo::Multa, "multa de 2 % sem data", [](TZuvoTitulo& t) { Multa(t, 2, false, 0); },
       [](Host::Titulo& t) {
         t.PercentualMulta = 20000;
         t.DataMulta = kSemData;
       }},
      {Grupo::Multa, "multa de 2 % a partir de 13/04", [](TZuvoTitulo& t) { Multa(t, 2, false, Dia(13)); },
       [](Host::Titulo& t) {
         t.PercentualMulta = 20000;
         t.DataMulta = "13/04/2024";
       }},
      {Grupo::Multa, "multa de R$ 30,00 sem data", [](TZuvoTitulo& t) { Multa(t, 30, true, 0); }, {}},
      {Grupo::Multa, "multa de R$ 30,00 a partir de 13/04", [](TZuvoTitulo& t) { Multa(t, 30, true, Dia(13)); }, {}},
      {Grupo::Desconto, "desconto até 05/04",
       [](TZuvoTitulo& t) {
         t.SetValorDesconto(Currency::FromCents(617));
         t.SetDataDesconto(Dia(5));
       },
       [](Host::Titulo& t) {
         t.ValorDesconto = 61700;
         t.DataDesconto = "05/04/2024";
       }},
      {Grupo::Desconto, "dois descontos",
       [](TZuvoTitulo& t) {
         for (int n : {0, 1}) Desconto(t, n);
       },
       {}},
      {Grupo::Desconto, "três descontos",
       [](TZuvoTitulo& t) {
         for (int n : {0, 1, 2}) Desconto(t, n);
       },
       {}},
      {Grupo::Desconto, "desconto por dia corrido",
       [](TZuvoTitulo& t) {
         t.SetTipoDesconto(TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido);
         t.SetValorDesconto(Currency::FromCents(29));
         t.SetDataDesconto(0);
       },
       {}},
      {Grupo::Desconto, "desconto por dia de antecipação (ValorDescontoAntDia)",
       [](TZuvoTitulo& t) { t.SetValorDescontoAntDia(Currency::FromCents(29)); }, {}},
      {Grupo::Abatimento, "abatimento", [](TZuvoTitulo& t) { t.SetValorAbatimento(Currency::FromCents(296)); },
       [](Host::Titulo& t) { t.ValorAbatimento = 29600; }},
      {Grupo::Protesto, "protesto em 17/04", [](TZuvoTitulo& t) { t.SetDataProtesto(Dia(17)); },
       [](Host::Titulo& t) { t.DataProtesto = "17/04/2024"; }},
      {Grupo::Protesto, "protesto em 10 dias", [](TZuvoTitulo& t) { t.SetDiasDeProtesto(10); }, {}},
      {Grupo::Negativacao, "negativação em 30 dias",
       [](TZuvoTitulo& t) {
         t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNegativar);
         t.SetDiasDeNegativacao(30);
       },
       {}},
  };
  return encargos;
}

using Caso = std::vector<const Encargo*>;

std::string NomeDoCaso(const Caso& caso) {
  std::string n;
  for (const Encargo* e : caso) n += (n.empty() ? "" : " + ") + std::string(e->nome);
  return n;
}

// Each charge alone, every two of different kinds, and each beside the first of every other kind.
std::vector<Caso> Casos() {
  const std::vector<Encargo>& e = Encargos();
  std::vector<Caso> casos;
  for (const Encargo& a : e) casos.push_back({&a});
  for (size_t i = 0; i < e.size(); ++i)
    for (size_t j = i + 1; j < e.size(); ++j)
      if (e[i].grupo != e[j].grupo) casos.push_back({&e[i], &e[j]});
  for (const Encargo& a : e) {
    Caso todos;
    for (const Encargo& b : e) {
      if (b.grupo == a.grupo) {
        if (&b == &a) todos.push_back(&b);
      } else if (std::none_of(todos.begin(), todos.end(), [&](const Encargo* x) { return x->grupo == b.grupo; })) {
        todos.push_back(&b);
      }
    }
    casos.push_back(todos);
  }
  return casos;
}

// --- The answers --------------------------------------------------------------------------------

// One road's answers to a case: each call by name and what it answered ("OK" when it took it).
struct Respostas {
  std::vector<std::pair<const char*, std::u16string>> chamadas;

  bool Unanimes() const {
    for (const auto& c : chamadas)
      if (c.second != chamadas.front().second) return false;
    return true;
  }
  std::string Lista() const {
    std::string r;
    for (const auto& [chamada, resposta] : chamadas) r += std::string("\n  ") + chamada + ": " + ToUtf8(resposta);
    return r;
  }
};

class ContratoEncargos : public HostEmTodosOsLeiautes, public ::testing::WithParamInterface<Leiaute> {
 protected:
  void SetUp() override {
    HostEmTodosOsLeiautes::SetUp();
    anterior_ = Initialize().Boleto->ZuvoBoletoFC();
    Initialize().Boleto->SetZuvoBoletoFC(&impressao_);
  }
  void TearDown() override {
    Initialize().Boleto->SetZuvoBoletoFC(anterior_);
    HostEmTodosOsLeiautes::TearDown();
  }

  // BTG Pactual's barcode carries an account of seven digits.
  static std::string Conta(TZuvoTipoCobranca banco) { return banco == cobBTGPactual ? "1234567" : "12345"; }

  static Dados Base(Leiaute l) {
    Dados d = ComAjusteDe(l.banco, DadosBase());
    d.titulo.ValorDocumento = kValorTitulo;
    // No charge but the case's: the base leaves the dates of interest and fine unset.
    d.titulo.DataMoraJuros = kSemData;
    d.titulo.DataMulta = kSemData;
    d.cedente.Conta = Conta(l.banco);
    return d;
  }

  // Through the exports: BOL_NovoTitulo with what its arguments give of the case, then (with the
  // title added as the host has it, or, where BOL_NovoTitulo refused it, without the charges and
  // given them one field at a time, as a C++ host of the same library state would) the title
  // data, the print and the remittance.
  Respostas PelasExportacoes(Leiaute l, const Caso& caso) {
    Respostas r;
    const Dados base = Base(l);
    Dados d = base;
    bool soHost = true;
    for (const Encargo* e : caso) {
      if (e->host) e->host(d.titulo);
      else soHost = false;
    }
    const DiretorioTemporario& dir = Pasta();
    const char* familia = l.familia == c400 ? "CNAB400" : "CNAB240";
    const std::string preparo = Prepara(l.banco, familia, soHost ? d : base, dir.Caminho());
    if (soHost) r.chamadas.push_back({"BOL_NovoTitulo", preparo.empty() ? u"OK" : FromUtf8(preparo.substr(1))});
    if (!preparo.empty()) {
      // Refused by BOL_NovoTitulo: the same title without the charges, which must be taken.
      const std::string semEncargos = Prepara(l.banco, familia, base, dir.Caminho());
      if (!semEncargos.empty()) {
        r.chamadas.push_back({"BOL_NovoTitulo sem os encargos", FromUtf8(semEncargos.substr(1))});
        return r;
      }
    }
    if (!preparo.empty() || !soHost) {
      TZuvoTitulo& t = Initialize().Boleto->ListadeBoletos()[0];
      for (const Encargo* e : caso) e->fachada(t);
    }
    const std::u16string dados = Resposta(api::BOL_DadosTitulo(0));
    r.chamadas.push_back({"BOL_DadosTitulo", dados.starts_with(u"OK|") ? u"OK" : dados});
    r.chamadas.push_back({"BOL_Imprimir", Resposta(api::BOL_Imprimir(0))});
    r.chamadas.push_back({"BOL_GerarRemessa", Resposta(api::BOL_GerarRemessa(1))});
    for (const std::string& a : dir.Entradas()) std::filesystem::remove(dir.Caminho() + "/" + a);
    return r;
  }

  // Through the C++ facade: the title's check, the print into a stream and the remittance into one.
  static Respostas PelaFachada(Leiaute l, const Caso& caso) {
    const AjusteLayout ajuste = AjusteDe(l.banco);
    TZuvoBoleto boleto;
    ImpressaoEmTexto impressao;
    boleto.SetZuvoBoletoFC(&impressao);
    boleto.Banco().SetTipoCobranca(l.banco);
    boleto.SetLayoutRemessa(l.familia);
    CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
    // The exports' one digit, which Citibank's CNAB 240 field holds and every other layout takes.
    boleto.Cedente().SetModalidade(u"1");
    boleto.Cedente().SetConta(FromUtf8(Conta(l.banco)));
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetVencimento(Dia(10));
    t.SetValorDocumento(Currency::FromRaw(kValorTitulo));
    for (const Encargo* e : caso) e->fachada(t);
    Respostas r;
    const auto responde = [&](const char* chamada, const std::function<void()>& f) {
      try {
        f();
        r.chamadas.push_back({chamada, u"OK"});
      } catch (const Exception& e) {
        r.chamadas.push_back({chamada, e.Message()});
      }
    };
    responde("ChecarTitulo", [&] { ChecarTitulo(t); });
    responde("Imprimir", [&] {
      std::ostringstream out;
      boleto.Imprimir(out);
    });
    responde("GerarRemessaStream", [&] {
      std::ostringstream out;
      boleto.GerarRemessaStream(1, out);
    });
    return r;
  }

  void Confere(Leiaute l, const char* estrada, const Caso& caso, const Respostas& r) {
    EXPECT_TRUE(r.Unanimes()) << NomeDe(l) << ", " << estrada << ", " << NomeDoCaso(caso) << ":" << r.Lista();
  }

 private:
  ImpressaoEmTexto impressao_;
  TZuvoBoletoFCClass* anterior_ = nullptr;
};

TEST_P(ContratoEncargos, UmaRespostaParaOsEncargosDoTitulo) {
  const Leiaute l = GetParam();
  for (const Respostas& base : {PelasExportacoes(l, {}), PelaFachada(l, {})})
    for (const auto& [chamada, resposta] : base.chamadas)
      ASSERT_EQ(resposta, u"OK") << NomeDe(l) << ", sem encargos: " << chamada;
  for (const Caso& caso : Casos()) {
    Confere(l, "exports", caso, PelasExportacoes(l, caso));
    Confere(l, "fachada", caso, PelaFachada(l, caso));
  }
}

// The layouts and families that write (those with a reading table; ContratoCobrancaTabelas holds
// that every one that writes has one).
std::vector<Leiaute> LeiautesQueEscrevem() {
  std::vector<Leiaute> r;
  for (int i = static_cast<int>(cobNenhum) + 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    for (TZuvoLayoutRemessa f : {c400, c240})
      if (LeituraDe(static_cast<TZuvoTipoCobranca>(i), f) != nullptr) r.push_back({static_cast<TZuvoTipoCobranca>(i), f});
  return r;
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoEncargos, ::testing::ValuesIn(LeiautesQueEscrevem()),
                         [](const ::testing::TestParamInfo<Leiaute>& i) {
                           return ToUtf8(EnumName(i.param.banco)) + (i.param.familia == c400 ? "_400" : "_240");
                         });

}  // namespace
}  // namespace tavro
