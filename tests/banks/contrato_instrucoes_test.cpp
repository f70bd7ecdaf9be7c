// Every layout, both families: a title's instruction after registration (write-off, due-date
// change, abatement, protest and the rest) reaches the bank with the movement code its manual
// gives it and with the data it changes there, or is refused naming it; never as another
// instruction, least of all as a new registration. For every instruction kind of the component,
// through the C++ facade and through the exports (by name in any case and by the bank's code),
// each remittance is read back with the layout's table (leitura.h), whose Movimento row is the
// bank's whole movement table: a kind the table lists must be written with its code and read back
// with the title's charge, due date and value; a kind it does not list must be refused naming it,
// with the title list as it was. A file that mixes a registration with instructions writes each
// title's own code.
//
// Working on a layout: its Movimento row goes in its table (leitura_<grupo>.cpp), typed from the
// manual's movement table; `build/test_banks --gtest_filter='*ContratoInstrucoes*cobBradesco_400*'`.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "banks/cobranca.h"
#include "banks/host_todos_layouts.h"
#include "banks/leitura.h"
#include "banks/todos_layouts.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "support/arquivos.h"
#include "util/dates.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro {
namespace {

using namespace teste;
using enum TZuvoTipoOcorrencia;
constexpr TZuvoLayoutRemessa c400 = TZuvoLayoutRemessa::c400;
constexpr TZuvoLayoutRemessa c240 = TZuvoLayoutRemessa::c240;

TDateTime Dia(int d, int m = 4) { return EncodeDate(2024, m, d); }

// The remittance instructions of the component: toRemessaRegistrar to toRemessaHibrido.
std::vector<TZuvoTipoOcorrencia> Instrucoes() {
  std::vector<TZuvoTipoOcorrencia> r;
  for (int k = 0; k <= static_cast<int>(toRemessaHibrido); ++k) r.push_back(static_cast<TZuvoTipoOcorrencia>(k));
  return r;
}

// What an instruction changes at the bank, as a host gives it with the instruction: the new due
// date of a due-date change, the abatement of a concession... Typed here from what each kind asks,
// not from the library's list.
struct Dado {
  std::vector<TZuvoTipoOcorrencia> tipos;
  std::function<void(TZuvoTitulo&)> fachada;
  std::function<void(Host::Titulo&)> host;  // empty: no export sets it
  // The protest's days, which an instruction gives only where the record has room for them
  // (LeProtesto).
  bool protesto = false;
  // A datum only some banks' manuals have the instruction read: given only to a layout that
  // refuses the instruction without it, naming the instruction.
  bool ondeOBancoPede = false;
};

const std::vector<Dado>& Dados() {
  static const std::vector<Dado> d = {
      {{toRemessaAlterarVencimento, toRemessaAlterarVencimentoSustarProtesto, toRemessaAlterarVencSustarProtesto,
        toRemessaProrrogarVencimento},
       [](TZuvoTitulo& t) {
         // A protest the title carried keeps its term after the new due date, as a host moves it.
         const TDateTime protesto = t.DataProtesto();
         const TDateTime vencimento = t.Vencimento();
         t.SetVencimento(Dia(24));
         if (protesto > vencimento) t.SetDataProtesto(Dia(24) + (protesto - vencimento));
       },
       [](Host::Titulo& t) {
         // Interest and fine that started on the old due date would start before the new one.
         t.Vencimento = "24/04/2024";
         t.DataMoraJuros = "30/12/1899";
         t.DataMulta = "30/12/1899";
       }},
      {{toRemessaConcederAbatimento, toRemessaAlterarValorAbatimento},
       [](TZuvoTitulo& t) { t.SetValorAbatimento(Currency::FromCents(296)); },
       [](Host::Titulo& t) { t.ValorAbatimento = 29600; }},
      // Some banks read the abatement to cancel too (Caixa's CNAB 400 NE017, Banrisul's 07.3P).
      {{toRemessaCancelarAbatimento},
       [](TZuvoTitulo& t) { t.SetValorAbatimento(Currency::FromCents(296)); },
       [](Host::Titulo& t) { t.ValorAbatimento = 29600; },
       false,
       true},
      // HSBC reads the fixed discount it cancels too (its note 6).
      {{toRemessaCancelarDesconto},
       [](TZuvoTitulo& t) {
         t.SetValorDesconto(Currency::FromCents(617));
         t.SetDataDesconto(Dia(5));
       },
       [](Host::Titulo& t) {
         t.ValorDesconto = 61700;
         t.DataDesconto = "05/04/2024";
       },
       false,
       true},
      {{toRemessaConcederDesconto, toRemessaAlterarDesconto},
       [](TZuvoTitulo& t) {
         t.SetValorDesconto(Currency::FromCents(617));
         t.SetDataDesconto(Dia(5));
       },
       [](Host::Titulo& t) {
         t.ValorDesconto = 61700;
         t.DataDesconto = "05/04/2024";
       }},
      {{toRemessaAlterarJurosMora, toRemessaCobrarJurosMora},
       [](TZuvoTitulo& t) {
         t.SetValorMoraJuros(Currency::FromCents(137));
         t.SetDataMoraJuros(Dia(11));
       },
       [](Host::Titulo& t) {
         t.ValorMoraJuros = 13700;
         t.DataMoraJuros = "11/04/2024";
       }},
      {{toRemessaAlterarMulta},
       [](TZuvoTitulo& t) { t.SetPercentualMulta(2); },
       [](Host::Titulo& t) { t.PercentualMulta = 20000; }},
      {{toRemessaAlterarValorTitulo, toRemessaAlteracaoValorNominal},
       [](TZuvoTitulo& t) { t.SetValorDocumento(Currency::FromCents(123456)); },
       [](Host::Titulo& t) { t.ValorDocumento = 12345600; }},
      {{toRemessaAlterarNumeroDiasProtesto, toRemessaAlterarPrazoProtesto, toRemessaProtestar,
        toRemessaProtestoFinsFalimentares, toRemessaProtestarUrgente, toRemessaProtestoAutomatico,
        toRemessaAlterarDevolucaoProtesto},
       [](TZuvoTitulo& t) { t.SetDataProtesto(Dia(20)); },
       [](Host::Titulo& t) { t.DataProtesto = "20/04/2024"; },
       true},
      {{toRemessaAlterarNumeroDiasBaixa}, [](TZuvoTitulo& t) { t.SetDataBaixa(Dia(27, 5)); }, {}},
      // The field the beneficiary keeps its own use in ("Uso da Empresa"), which no export sets.
      {{toRemessaAlterarUsoEmpresa}, [](TZuvoTitulo& t) { t.SetSeuNumero(u"USO QZ"); }, {}, false, true},
      {{toRemessaAlterarDadosSacadorAvalista},
       [](TZuvoTitulo& t) { AvalistaDeTeste(t, u"45.723.174/0001-10", u"AVALISTA QZ"); },
       {}},
      {{toRemessaAlterarPrazoLimiteRecebimento}, [](TZuvoTitulo& t) { t.SetDataLimitePagto(Dia(30)); }, {}},
      {{toRemessaAlterarValorMinimo, toRemessaAlterarValorMinimoMaximo},
       [](TZuvoTitulo& t) { t.SetValorMinPagamento(Currency::FromCents(50000)); },
       {}},
      {{toRemessaAlterarValorMaximo, toRemessaAlterarValorMinimoMaximo},
       [](TZuvoTitulo& t) { t.SetValorMaxPagamento(Currency::FromCents(200000)); },
       {}},
  };
  return d;
}

bool DoTipo(const Dado& d, TZuvoTipoOcorrencia tipo) { return std::find(d.tipos.begin(), d.tipos.end(), tipo) != d.tipos.end(); }

// Whether the exports can give what `tipo` carries (every instruction that carries nothing can).
bool HostDa(TZuvoTipoOcorrencia tipo) {
  for (const Dado& d : Dados())
    if (DoTipo(d, tipo) && !d.host && !d.ondeOBancoPede) return false;
  return true;
}

// Whether some bank reads a datum with `tipo` that the others do not (Dado::ondeOBancoPede), and
// whether the exports can give it.
bool TemDadoOndeOBancoPede(TZuvoTipoOcorrencia tipo, bool soPeloHost = false) {
  for (const Dado& d : Dados())
    if (DoTipo(d, tipo) && d.ondeOBancoPede && (!soPeloHost || d.host)) return true;
  return false;
}

std::string Minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

bool Contem(const std::string& texto, const std::string& parte) {
  return Minusculas(texto).find(Minusculas(parte)) != std::string::npos;
}

// A refusal of an instruction the bank's table has, for a datum it carries that the title lacks or
// that no field of a title or of the layout's records holds (the beneficiaries of a credit split,
// the payer's claim, a minimum percentage): it names the instruction and the datum (in brackets,
// where a host would set it, or saying that no field holds it), never "the bank does not take it".
bool RecusaNomeandoODado(const std::string& texto, TZuvoTipoOcorrencia tipo) {
  return texto.find(ToUtf8(EnumName(tipo))) != std::string::npos &&
         texto.find("não recebe a instrução") == std::string::npos &&
         (texto.find('(') != std::string::npos || texto.find("não tem campo para isso") != std::string::npos ||
          texto.find("nenhum campo do título") != std::string::npos);
}

struct Escrita {
  bool escrita = false;
  std::string texto;  // the file, or the refusal
  std::vector<std::string> linhas;
  Cobranca antes, depois;
  BaseDoTitulo base;
  TDateTime vencimento = 0;
  Currency valor;
};

class ContratoInstrucoes : public HostEmTodosOsLeiautes, public ::testing::WithParamInterface<Leiaute> {
 protected:
  // A component of the layout with titles made by `titulos`, written into a stream; the kinds of
  // `pedidos` take the data only some banks ask.
  static Escrita PelaFachada(Leiaute l, const std::vector<TZuvoTipoOcorrencia>& tipos,
                             const std::set<TZuvoTipoOcorrencia>& pedidos = {},
                             const std::function<void(TZuvoTitulo&)>& registrado = {}) {
    const AjusteLayout ajuste = AjusteDe(l.banco);
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(l.banco);
    boleto.SetLayoutRemessa(l.familia);
    CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
    boleto.Cedente().SetModalidade(u"1");
    Escrita e;
    int n = 0;
    for (const TZuvoTipoOcorrencia tipo : tipos) {
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      TituloDeTeste(t, ajuste, FromUtf8(std::to_string(++n)), u"11.222.333/0001-81");
      t.SetDataDocumento(Dia(15, 3));
      t.SetVencimento(Dia(10));
      t.SetValorDocumento(Currency::FromCents(150000));
      t.SetNumeroDocumento(FromUtf8("100" + std::to_string(n)));
      if (registrado) registrado(t);
      t.OcorrenciaOriginal().SetTipo(tipo);
      for (const Dado& d : Dados())
        if (DoTipo(d, tipo) && (!d.protesto || LeProtesto(l.banco, l.familia)) &&
            (!d.ondeOBancoPede || pedidos.count(tipo)))
          d.fachada(t);
    }
    const TZuvoTitulo& primeiro = boleto.ListadeBoletos()[0];
    e.antes = Esperada(primeiro);
    e.base = BaseDe(primeiro);
    e.vencimento = primeiro.Vencimento();
    e.valor = primeiro.ValorDocumento();
    try {
      std::ostringstream saida;
      boleto.GerarRemessaStream(1, saida);
      e.escrita = true;
      e.texto = saida.str();
      e.linhas = LinhasDoTexto(e.texto);
    } catch (const Exception& ex) {
      e.texto = ToUtf8(ex.Message());
    }
    e.depois = Esperada(primeiro);
    return e;
  }

  // One title added through BOL_NovoTitulo with `ocorrencia` as pOcorrenciaOriginal: its answer
  // ("!" and the refusal), or the remittance file.
  std::string PelasExportacoes(Leiaute l, const std::string& ocorrencia, TZuvoTipoOcorrencia tipo,
                               bool pedido = false) {
    teste::Dados d = ComAjusteDe(l.banco, DadosBase());
    d.titulo.ValorDocumento = 15000000;
    d.titulo.NumeroDocumento = "1001";
    d.titulo.OcorrenciaOriginal = ocorrencia;
    for (const Dado& dado : Dados())
      if (dado.host && DoTipo(dado, tipo) && (!dado.protesto || LeProtesto(l.banco, l.familia)) &&
          (!dado.ondeOBancoPede || pedido))
        dado.host(d.titulo);
    return Remessa(l.banco, l.familia == c400 ? "CNAB400" : "CNAB240", d);
  }

  // The instruction through the facade alone: with the data only some banks ask, where the layout
  // refuses it without them naming it.
  static Escrita PelaFachadaComOQueOBancoPede(Leiaute l, TZuvoTipoOcorrencia tipo,
                                              const std::function<void(TZuvoTitulo&)>& registrado = {}) {
    Escrita e = PelaFachada(l, {tipo}, {}, registrado);
    if (!e.escrita && TemDadoOndeOBancoPede(tipo) && Contem(e.texto, ToUtf8(EnumName(tipo))))
      e = PelaFachada(l, {tipo}, {tipo}, registrado);
    return e;
  }

  // A written instruction read back: the kind the record asks, and what it carries.
  void ConfereEscrita(const std::string& onde, Leiaute l, const Leitura& leitura, const Escrita& e,
                      TZuvoTipoOcorrencia tipo) {
    const Lida lida = LeCobranca(leitura, e.linhas, e.base);
    std::vector<std::string> erros = lida.erros;
    for (const std::string& x : ErrosDasFiguras(l.banco, leitura, e.linhas)) erros.push_back(x);
    if (!lida.movimento)
      erros.push_back("o registro não diz a instrução");
    else if (!MovimentoE(leitura, *lida.movimento, tipo))
      erros.push_back("o registro leva o código de movimento " + *lida.movimento);
    const bool avalista = !e.antes.avalistaNome.texto.empty() || !e.antes.avalistaDocumento.empty();
    for (const std::string& d :
         Diferencas(e.antes, lida.cobranca, e.base, {aRegistro, MensagensQueCabem(leitura, lida, avalista), false}))
      erros.push_back(d);
    if (lida.vencimento && *lida.vencimento != e.vencimento)
      erros.push_back("vencimento " + ToUtf8(FormatDateTime(u"dd/mm/yyyy", *lida.vencimento)));
    if (lida.valor && *lida.valor != e.valor) erros.push_back("valor " + ToUtf8(FormatFloatBr(*lida.valor)));
    if (!erros.empty()) {
      std::string texto;
      for (const std::string& x : erros) texto += "\n  " + x;
      ADD_FAILURE() << onde << ": o registro diz outra coisa:" << texto << "\n" << e.texto;
    }
  }
};

// The layouts whose table reads the movement code.
std::vector<Leiaute> LeiautesComMovimento() {
  std::vector<Leiaute> r;
  for (const Leitura& leitura : Leituras())
    if (!Movimentos(leitura).empty())
      for (TZuvoTipoCobranca b : leitura.bancos) r.push_back({b, leitura.familia});
  return r;
}

std::set<TZuvoTipoOcorrencia> DaTabela(const Leitura& leitura) {
  std::set<TZuvoTipoOcorrencia> r;
  for (const auto& [codigo, tipo] : Movimentos(leitura)) r.insert(tipo);
  return r;
}

std::string CodigoDe(const Leitura& leitura, TZuvoTipoOcorrencia tipo) {
  for (const auto& [codigo, t] : Movimentos(leitura))
    if (t == tipo) return codigo;
  return {};
}

TEST_P(ContratoInstrucoes, CadaInstrucaoComSeuCodigoESeusDadosOuRecusada) {
  const Leiaute l = GetParam();
  const Leitura& leitura = *LeituraDe(l.banco, l.familia);
  const std::set<TZuvoTipoOcorrencia> tabela = DaTabela(leitura);
  ASSERT_TRUE(tabela.count(toRemessaRegistrar)) << NomeDe(l) << ": a tabela não tem o registro";
  for (const TZuvoTipoOcorrencia tipo : Instrucoes()) {
    const std::string nome = ToUtf8(EnumName(tipo));
    const std::string onde = NomeDe(l) + ", fachada, " + nome;
    const Escrita e = PelaFachadaComOQueOBancoPede(l, tipo);
    EXPECT_EQ(Descreve(e.antes), Descreve(e.depois)) << onde << ": a remessa mudou o título";
    if (tabela.count(tipo)) {
      if (!e.escrita) {
        EXPECT_TRUE(RecusaNomeandoODado(e.texto, tipo))
            << onde << ": o manual dá o código " << CodigoDe(leitura, tipo) << ", e a remessa recusa: " << e.texto;
        continue;
      }
      ConfereEscrita(onde, l, leitura, e, tipo);
    } else {
      EXPECT_FALSE(e.escrita) << onde << ": escrita, e o manual não tem código para ela\n" << e.texto;
      if (!e.escrita) {
        EXPECT_TRUE(Contem(e.texto, nome)) << onde << ": recusada sem nomear a instrução: " << e.texto;
      }
    }
  }
}

TEST_P(ContratoInstrucoes, PelasExportacoesPeloNomeOuPeloCodigo) {
  const Leiaute l = GetParam();
  const Leitura& leitura = *LeituraDe(l.banco, l.familia);
  const std::set<TZuvoTipoOcorrencia> tabela = DaTabela(leitura);
  for (const TZuvoTipoOcorrencia tipo : Instrucoes()) {
    const std::string nome = ToUtf8(EnumName(tipo));
    // The name in another case with blanks around it, then the bank's code (which, shared with a
    // kind the exports give, stands for that one where the exports cannot give this one's datum).
    std::vector<std::string> formas = {"  " + Minusculas(nome) + " "};
    if (tabela.count(tipo) && HostDa(tipo)) formas.push_back(CodigoDe(leitura, tipo));
    for (const std::string& forma : formas) {
      const std::string onde = NomeDe(l) + ", exports, \"" + forma + "\"";
      std::string r = PelasExportacoes(l, forma, tipo);
      // A datum only some banks ask: given where the exports can give it, the refusal naming the
      // instruction accepted where they cannot.
      const bool pedido = tabela.count(tipo) && r.starts_with("!") && TemDadoOndeOBancoPede(tipo) && Contem(r, nome);
      if (pedido && TemDadoOndeOBancoPede(tipo, true)) r = PelasExportacoes(l, forma, tipo, true);
      if (pedido && !TemDadoOndeOBancoPede(tipo, true)) {
        EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0) << onde;
        continue;
      }
      if (tabela.count(tipo) && (HostDa(tipo) || tipo == toRemessaRegistrar)) {
        if (r.starts_with("!")) {
          // A code two kinds share is refused naming either.
          const bool nomeia = std::any_of(tabela.begin(), tabela.end(), [&](TZuvoTipoOcorrencia outro) {
            return (outro == tipo || (forma[0] != ' ' && CodigoDe(leitura, outro) == forma)) &&
                   RecusaNomeandoODado(r, outro);
          });
          EXPECT_TRUE(nomeia) << onde << ": recusada: " << r;
          EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0) << onde;
          continue;
        }
        const std::vector<std::string> lidos = MovimentosDoArquivo(leitura, LinhasDoTexto(r));
        EXPECT_TRUE(lidos.size() == 1 && MovimentoE(leitura, lidos[0], tipo))
            << onde << ": o registro pede outra instrução\n" << r;
      } else {
        EXPECT_TRUE(r.starts_with("!")) << onde << ": escrita\n" << r;
        // Refused where it enters, naming the argument (or, for an instruction the bank takes
        // whose datum no export gives, naming the instruction), and the title is not added.
        EXPECT_TRUE(Contem(r, "pOcorrenciaOriginal") || Contem(r, nome)) << onde << ": " << r;
        EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0) << onde;
      }
    }
  }
  // A name no instruction has.
  const std::string r = PelasExportacoes(l, "toRemessaQualquerCoisa", toRemessaRegistrar);
  EXPECT_TRUE(r.starts_with("!") && Contem(r, "pOcorrenciaOriginal") && Contem(r, "toRemessaQualquerCoisa"))
      << NomeDe(l) << ": " << r;
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0) << NomeDe(l);
}

TEST_P(ContratoInstrucoes, UmArquivoComRegistroEInstrucoes) {
  const Leiaute l = GetParam();
  const Leitura& leitura = *LeituraDe(l.banco, l.familia);
  // The registration and, one title each, the instructions of the table a C++ host can give, with
  // the data only some banks ask where this one does.
  std::vector<TZuvoTipoOcorrencia> tipos = {toRemessaRegistrar};
  std::set<TZuvoTipoOcorrencia> pedidos;
  for (const TZuvoTipoOcorrencia tipo : DaTabela(leitura)) {
    const Escrita so = PelaFachada(l, {tipo});
    if (TemDadoOndeOBancoPede(tipo) && !so.escrita) pedidos.insert(tipo);
    // An instruction refused for a datum no field holds has no record in any file.
    if (tipo != toRemessaRegistrar && (so.escrita || !RecusaNomeandoODado(so.texto, tipo) || pedidos.count(tipo)))
      tipos.push_back(tipo);
  }
  tipos.push_back(toRemessaRegistrar);
  const Escrita e = PelaFachada(l, tipos, pedidos);
  ASSERT_TRUE(e.escrita) << NomeDe(l) << ": " << e.texto;
  const std::vector<std::string> lidos = MovimentosDoArquivo(leitura, e.linhas);
  ASSERT_EQ(lidos.size(), tipos.size()) << NomeDe(l) << "\n" << e.texto;
  for (size_t i = 0; i < tipos.size(); ++i)
    EXPECT_TRUE(MovimentoE(leitura, lidos[i], tipos[i]))
        << NomeDe(l) << ": título " << i + 1 << ", " << ToUtf8(EnumName(tipos[i])) << ", código " << lidos[i];
}

// The instructions that ask the bank to protest the title, and those that write it off or withdraw
// or forbid its protest: a record of the first asks a protest, one of the second none.
constexpr TZuvoTipoOcorrencia kPedemProtesto[] = {toRemessaProtestar, toRemessaProtestoFinsFalimentares,
                                                  toRemessaProtestarUrgente, toRemessaProtestoAutomatico,
                                                  toRemessaAlterarNumeroDiasProtesto, toRemessaAlterarPrazoProtesto};
constexpr TZuvoTipoOcorrencia kSemProtesto[] = {
    toRemessaBaixar,
    toRemessaBaixaporPagtoDiretoCedente,
    toRemessaNaoProtestar,
    toRemessaSustarProtesto,
    toRemessaSustarProtestoBaixarTitulo,
    toRemessaSustarProtestoManterCarteira,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaCancelarInstrucaoProtestoBaixa,
    toRemessaAlterarVencimentoSustarProtesto,
    toRemessaAlterarVencSustarProtesto,
    toRemessaAlterarProtestoDevolucao,
};
template <size_t N>
bool Em(const TZuvoTipoOcorrencia (&lista)[N], TZuvoTipoOcorrencia tipo) {
  return std::find(std::begin(lista), std::end(lista), tipo) != std::end(lista);
}

// What a title carried when it was registered: interest a day and a fine of 2 % from the day after
// the due date, a discount up to a date before it, a protest ten calendar days after it.
struct Encargo {
  const char* nome;
  std::function<void(TZuvoTitulo&)> aplica;
};
const std::vector<Encargo>& EncargosDoRegistro() {
  static const std::vector<Encargo> e = {
      {"juros", [](TZuvoTitulo& t) { t.SetValorMoraJuros(Currency::FromCents(41)); }},
      {"multa", [](TZuvoTitulo& t) { t.SetPercentualMulta(2); }},
      {"desconto",
       [](TZuvoTitulo& t) {
         t.SetValorDesconto(Currency::FromCents(500));
         t.SetDataDesconto(Dia(5));
       }},
      {"protesto", [](TZuvoTitulo& t) { t.SetDataProtesto(Dia(20)); }},
  };
  return e;
}

// The same title, with what it carried when it was registered, re-added with every instruction of
// the layout's table: each goes to the bank (with the datum the instruction itself changes), never
// refused for what the registration carried, and its record asks one thing: a protest beside a
// protest instruction, none beside one that writes the title off or withdraws the protest; every
// numeric column digits only, and only the records its manual allows after the movement.
TEST_P(ContratoInstrucoes, OMesmoTituloComCadaInstrucao) {
  const Leiaute l = GetParam();
  const Leitura& leitura = *LeituraDe(l.banco, l.familia);
  // What the layout registers of those charges: each that its registration takes alone, then as
  // many of them as it takes together.
  std::vector<const Encargo*> registrados;
  std::string nomes;
  const auto aplica = [&registrados](TZuvoTitulo& t) {
    for (const Encargo* e : registrados) e->aplica(t);
  };
  for (const Encargo& e : EncargosDoRegistro()) {
    registrados.push_back(&e);
    if (PelaFachada(l, {toRemessaRegistrar}, {}, aplica).escrita) nomes += std::string(nomes.empty() ? "" : " + ") + e.nome;
    else registrados.pop_back();
  }
  const bool leProtesto = LeProtesto(l.banco, l.familia);
  for (const TZuvoTipoOcorrencia tipo : DaTabela(leitura)) {
    if (tipo == toRemessaRegistrar) continue;
    const std::string onde = NomeDe(l) + ", título registrado com " + (nomes.empty() ? "nada" : nomes) + ", " +
                             ToUtf8(EnumName(tipo));
    const Escrita e = PelaFachadaComOQueOBancoPede(l, tipo, aplica);
    if (!e.escrita) {
      // Refused only where it is refused alone, for a datum no field of a title holds.
      EXPECT_TRUE(RecusaNomeandoODado(e.texto, tipo) && !PelaFachadaComOQueOBancoPede(l, tipo).escrita)
          << onde << ": recusada: " << e.texto;
      continue;
    }
    const Lida lida = LeCobranca(leitura, e.linhas, e.base);
    std::vector<std::string> erros = lida.erros;
    for (const std::string& x : ErrosDasFiguras(l.banco, leitura, e.linhas)) erros.push_back(x);
    if (!lida.movimento || !MovimentoE(leitura, *lida.movimento, tipo))
      erros.push_back("o registro pede outra instrução: " + lida.movimento.value_or("?"));
    const bool protesta = lida.cobranca.protesto.tipo != TipoDias::Nenhum;
    if (leProtesto && Em(kPedemProtesto, tipo) && !protesta)
      erros.push_back("pede o protesto e o registro diz não protestar");
    if (Em(kSemProtesto, tipo) && protesta)
      erros.push_back("pede não protestar e o registro pede o protesto em " +
                      std::to_string(lida.cobranca.protesto.dias) + " dias");
    if (!erros.empty()) {
      std::string texto;
      for (const std::string& x : erros) texto += "\n  " + x;
      ADD_FAILURE() << onde << ":" << texto << "\n" << e.texto;
    }
  }
}

// A protest instruction to a title without the protest's days: where the records carry the days,
// refused naming the protest date (or written with the days the manual gives such a protest, which
// the record then says), never a protest beside "do not protest" or a term of none; where they
// carry none, the instruction alone. Through the facade and the exports alike.
TEST_P(ContratoInstrucoes, ProtestoSemDias) {
  const Leiaute l = GetParam();
  const Leitura& leitura = *LeituraDe(l.banco, l.familia);
  const bool leProtesto = LeProtesto(l.banco, l.familia);
  for (const TZuvoTipoOcorrencia tipo : DaTabela(leitura)) {
    if (!Em(kPedemProtesto, tipo) || tipo == toRemessaAlterarNumeroDiasProtesto || tipo == toRemessaAlterarPrazoProtesto)
      continue;
    const std::string nome = ToUtf8(EnumName(tipo));
    const std::string onde = NomeDe(l) + ", " + nome + " sem dias de protesto";
    // Built here: PelaFachada gives a protest instruction its days where the record reads them.
    TZuvoBoleto boleto;
    boleto.Banco().SetTipoCobranca(l.banco);
    boleto.SetLayoutRemessa(l.familia);
    const AjusteLayout ajuste = AjusteDe(l.banco);
    CedenteDeTeste(boleto.Cedente(), ajuste, u"11.222.333/0001-81");
    boleto.Cedente().SetModalidade(u"1");
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
    t.SetDataDocumento(Dia(15, 3));
    t.SetVencimento(Dia(10));
    t.SetValorDocumento(Currency::FromCents(150000));
    t.SetNumeroDocumento(u"1001");
    t.OcorrenciaOriginal().SetTipo(tipo);
    std::string texto;
    bool escrita = false;
    try {
      std::ostringstream saida;
      boleto.GerarRemessaStream(1, saida);
      escrita = true;
      texto = saida.str();
    } catch (const Exception& ex) {
      texto = ToUtf8(ex.Message());
    }
    if (!escrita) {
      EXPECT_TRUE(leProtesto && Contem(texto, "pDataProtesto")) << onde << ": recusada: " << texto;
    } else if (leProtesto) {
      const Lida lida = LeCobranca(leitura, LinhasDoTexto(texto), BaseDe(t));
      EXPECT_NE(lida.cobranca.protesto.tipo, TipoDias::Nenhum) << onde << ": o registro não pede o protesto\n" << texto;
    }
    const std::string r = PelasExportacoes(l, nome, toRemessaRegistrar);
    if (r.starts_with("!")) {
      EXPECT_TRUE(leProtesto && Contem(r, "pDataProtesto")) << NomeDe(l) << ", exports, " << nome << ": " << r;
      EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0) << NomeDe(l) << ", exports, " << nome;
    } else {
      EXPECT_EQ(escrita, true) << NomeDe(l) << ", exports, " << nome << ": escrita pelas exportações e recusada pela fachada";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoInstrucoes, ::testing::ValuesIn(LeiautesComMovimento()),
                         [](const ::testing::TestParamInfo<Leiaute>& i) {
                           return ToUtf8(EnumName(i.param.banco)) + (i.param.familia == c400 ? "_400" : "_240");
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ContratoInstrucoes);

// No layout escapes the contract: every table of a layout that writes (ContratoCobrancaTabelas
// holds that each has one) reads the movement code, the registration among its codes.
TEST(ContratoInstrucoesTabelas, CadaLeiauteQueEscreveLeOMovimento) {
  for (const Leitura& leitura : Leituras())
    for (TZuvoTipoCobranca b : leitura.bancos)
      EXPECT_TRUE(DaTabela(leitura).count(toRemessaRegistrar))
          << NomeDe({b, leitura.familia}) << " (" << leitura.manual << "): a tabela não lê o código de movimento";
}

}  // namespace
}  // namespace tavro
