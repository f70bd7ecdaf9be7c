// Every layout, its barcode and both remittance families, through the exports: the beneficiary
// data a boleto carries (agency, account, beneficiary code, agreement, modality) reach it as the
// host typed them or the call fails. An agency or account with letters or punctuation is refused,
// never stripped into another account; missing data is refused, never written as zeros; and a
// record's refusal names the columns of the record the value goes to.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "banks/host_todos_layouts.h"
#include "banks/todos_layouts.h"
#include "core/remessa_apoio.h"
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// What the host gets: the barcode through the title data, or a remittance of one family.
enum class Saida { CodigoBarras, Cnab400, Cnab240 };

const char* NomeSaida(Saida s) {
  return s == Saida::CodigoBarras ? "código de barras" : s == Saida::Cnab400 ? "CNAB 400" : "CNAB 240";
}

using Aplica = std::function<void(Dados&, const char*)>;

struct Campo {
  const char* nome;
  Aplica aplica;
};

const Campo kAgencia{"agência", [](Dados& d, const char* v) { d.cedente.Agencia = v; }};
const Campo kConta{"conta", [](Dados& d, const char* v) { d.cedente.Conta = v; }};
const Campo kCodigo{"código do cedente", [](Dados& d, const char* v) { d.cedente.CodigoCedente = v; }};
const Campo kConvenio{"convênio", [](Dados& d, const char* v) { d.cedente.Convenio = v; }};
const Campo kModalidade{"modalidade", [](Dados& d, const char* v) { d.cedente.Modalidade = v; }};
const Campo kTransmissao{"código de transmissão",
                         [](Dados& d, const char* v) { d.cedente.CodigoTransmissao = v; }};
const Campo kDocumento{"CNPJ/CPF", [](Dados& d, const char* v) { d.cedente.CNPJCPF = v; }};

class DadosDoCedenteEmTodosOsLeiautes : public HostEmTodosOsLeiautes {
 protected:
  // The agency the layout takes (some have fewer than four digits).
  static Dados Base(TZuvoTipoCobranca tipo) {
    Dados d = DadosBase();
    d.cedente.Agencia = ToUtf8(AjusteDe(tipo).agencia);
    return d;
  }

  // Also the wallet, beneficiary code and agreement the layout takes, so that every layout's
  // remittance is written with it.
  static Dados BaseCompleta(TZuvoTipoCobranca tipo) {
    const AjusteLayout a = AjusteDe(tipo);
    Dados d = Base(tipo);
    d.cedente.CodigoCedente = ToUtf8(a.codigoCedente);
    d.cedente.Convenio = ToUtf8(a.convenio);
    d.titulo.Carteira = ToUtf8(a.carteira);
    return d;
  }

  static Dados Com(TZuvoTipoCobranca tipo, const Campo& campo, const char* valor) {
    Dados d = Base(tipo);
    campo.aplica(d, valor);
    return d;
  }

  // The barcode or the remittance file of one title with `d`, as the host gets it; the answer of
  // the first export that did not say "OK" is prefixed with "!".
  std::string Gera(TZuvoTipoCobranca tipo, Saida saida, const Dados& d) {
    DiretorioTemporario dir;
    const std::string preparo = Prepara(tipo, saida == Saida::Cnab240 ? "CNAB240" : "CNAB400", d, dir.Caminho());
    if (!preparo.empty()) return preparo;
    if (saida == Saida::CodigoBarras) {
      const std::u16string r = Resposta(api::BOL_DadosTitulo(0));
      if (!r.starts_with(u"OK")) return "!" + ToUtf8(r);
      return ToUtf8(Campos(r)[5]);
    }
    const std::u16string r = Resposta(api::BOL_GerarRemessa(1));
    if (r != u"OK") return "!" + ToUtf8(r) + (dir.Entradas().empty() ? "" : " [arquivo gravado]");
    const std::vector<std::string> arquivos = dir.Entradas();
    if (arquivos.size() != 1) return "!arquivos";
    return LeBytes(dir.U(arquivos[0]));
  }

  // Every layout and output that works with the base data.
  void ParaCada(const std::function<void(TZuvoTipoCobranca, Saida, const std::string&)>& f,
                Dados (*base_de)(TZuvoTipoCobranca) = &Base) {
    int verificados = 0;
    for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
      const auto tipo = static_cast<TZuvoTipoCobranca>(i);
      for (Saida saida : {Saida::CodigoBarras, Saida::Cnab400, Saida::Cnab240}) {
        const std::string base = Gera(tipo, saida, base_de(tipo));
        if (base.starts_with("!")) continue;
        ++verificados;
        f(tipo, saida, base);
      }
    }
    EXPECT_GT(verificados, 100);
  }

};

std::string Onde(TZuvoTipoCobranca tipo, Saida saida) {
  return ToUtf8(EnumName(tipo)) + " " + NomeSaida(saida);
}

// A value with letters or punctuation, what it becomes once they are dropped, and a third value
// that tells whether the output carries the field at all.
struct Ruim {
  const Campo* campo;
  const char* ruim;
  const char* sem;
  const char* outro;
};

TEST_F(DadosDoCedenteEmTodosOsLeiautes, AgencyOrAccountWithLettersOrPunctuationIsRefused) {
  const Ruim casos[] = {
      {&kAgencia, "12A4", "124", "9876"},
      {&kAgencia, "12.34", "1234", "9876"},
      {&kConta, "12A45", "1245", "98765"},
      {&kConta, "12345-6", "123456", "987654"},
  };
  ParaCada([&](TZuvoTipoCobranca tipo, Saida saida, const std::string&) {
    for (const Ruim& c : casos) {
      const std::string sem = Gera(tipo, saida, Com(tipo, *c.campo, c.sem));
      const std::string outro = Gera(tipo, saida, Com(tipo, *c.campo, c.outro));
      if (sem.starts_with("!") || outro.starts_with("!") || sem == outro) continue;  // not carried
      const std::string ruim = Gera(tipo, saida, Com(tipo, *c.campo, c.ruim));
      EXPECT_TRUE(ruim.starts_with("!") && ruim.find(c.ruim) != std::string::npos)
          << Onde(tipo, saida) << ": " << c.campo->nome << " \"" << c.ruim << "\" answered "
          << (ruim.starts_with("!") ? ruim : ruim == sem ? "OK, written as \"" + std::string(c.sem) + "\"" : "OK");
    }
  });
}

// Zeros in the place of missing data make a boleto for no one: where a barcode carries the field
// and a blank one comes out as a zero one would, the call had to fail.
TEST_F(DadosDoCedenteEmTodosOsLeiautes, MissingBeneficiaryDataIsNeverWrittenAsZeros) {
  const struct {
    const Campo* campo;
    const char* outro;
    const char* mensagem;
  } campos[] = {
      {&kAgencia, "9876", "Agência não informada"},
      {&kConta, "98765", "Conta não informada"},
      {&kCodigo, "7654321", "Código do cedente não informado"},
      {&kConvenio, "7654321", "Convênio não informado"},
      {&kModalidade, "2", "Modalidade não informada"},
  };
  ParaCada([&](TZuvoTipoCobranca tipo, Saida saida, const std::string& base) {
    if (saida != Saida::CodigoBarras) return;
    for (const auto& c : campos) {
      const std::string outro = Gera(tipo, saida, Com(tipo, *c.campo, c.outro));
      if (outro.starts_with("!") || outro == base) continue;  // not carried
      const std::string vazio = Gera(tipo, saida, Com(tipo, *c.campo, ""));
      if (vazio.starts_with("!")) continue;
      const std::string zeros = Gera(tipo, saida, Com(tipo, *c.campo, "0"));
      EXPECT_NE(vazio, zeros) << Onde(tipo, saida) << ": without " << c.campo->nome
                              << " answered OK with zeros in its place (expected \"" << c.mensagem << "\")";
    }
  });
}

// A remittance that carries the agency, the account, the beneficiary code, the agreement, the
// transmission code or the beneficiary's CNPJ/CPF in the columns by which the bank knows the
// beneficiary is refused when the host left it blank, naming the datum and those columns, and leaves
// no file behind; given, the named columns hold it, and they are those a value with letters is
// refused for. A datum is carried where another value of the same length changes the file.
TEST_F(DadosDoCedenteEmTodosOsLeiautes, RemittanceWithMissingBeneficiaryDataIsRefusedNamingItsColumns) {
  const struct {
    const Campo* campo;
    std::string Host::Beneficiario::*membro;
    const char* mensagem;
    const char* comLetras;
    // Another value of the datum (a CNPJ's digits reversed are no CNPJ); the reversed one otherwise.
    const char* outro = nullptr;
  } campos[] = {
      {&kAgencia, &Host::Beneficiario::Agencia, "Agência não informada", "12A4"},
      {&kConta, &Host::Beneficiario::Conta, "Conta não informada", "12A45"},
      {&kCodigo, &Host::Beneficiario::CodigoCedente, "Código do cedente não informado", nullptr},
      {&kConvenio, &Host::Beneficiario::Convenio, "Convênio não informado", nullptr},
      {&kTransmissao, &Host::Beneficiario::CodigoTransmissao, "Código de transmissão não informado", nullptr},
      {&kDocumento, &Host::Beneficiario::CNPJCPF, "CNPJ/CPF do cedente não informado", nullptr, "11.444.777/0001-61"},
  };
  const std::regex posicoes(" \\(posições ([0-9]+) a ([0-9]+) do registro\\)$");
  const std::regex posicoesComLetras("tem letras e não pode ser gravado nas (posições [0-9]+ a [0-9]+ do registro)");
  int recusas = 0, recusasDocumento = 0;
  ParaCada(
      [&](TZuvoTipoCobranca tipo, Saida saida, const std::string& base) {
        if (saida == Saida::CodigoBarras) return;
        for (const auto& c : campos) {
          const Dados completa = BaseCompleta(tipo);
          const std::string dado = completa.cedente.*c.membro;
          Dados outro = completa, vazio = completa;
          outro.cedente.*c.membro = c.outro ? std::string(c.outro) : std::string(dado.rbegin(), dado.rend());
          vazio.cedente.*c.membro = "";
          const std::string comOutro = Gera(tipo, saida, outro);
          if (comOutro.starts_with("!") || comOutro == base) continue;  // not carried
          // BRB's detail takes the collecting agency from the agreement, and its own when blank;
          // SICOOB's CNAB 240 header takes the agreement as a text its bank may leave blank.
          if (c.campo == &kConvenio && (tipo == TZuvoTipoCobranca::cobBRB ||
                                        (tipo == TZuvoTipoCobranca::cobBancoob && saida == Saida::Cnab240)))
            continue;
          // UNICRED's CNAB 240 headers (RS, and SC after it) take the account where no beneficiary
          // code is given.
          if (c.campo == &kCodigo && saida == Saida::Cnab240 &&
              (tipo == TZuvoTipoCobranca::cobUnicredRS || tipo == TZuvoTipoCobranca::cobUnicredSC))
            continue;
          const std::string semDado = Gera(tipo, saida, vazio);
          if (!semDado.starts_with("!")) {
            ADD_FAILURE() << Onde(tipo, saida) << ": without " << c.campo->nome << " answered OK (expected \""
                          << c.mensagem << "\")";
            continue;
          }
          // A layout's own refusal of the blank datum, in its Part's words, stands.
          if (!semDado.starts_with(std::string("!") + c.mensagem)) continue;
          ++recusas;
          if (c.campo == &kDocumento) ++recusasDocumento;
          std::smatch m;
          if (c.comLetras) {
            // The columns the records' writer names for a value with letters are those of the
            // refusal. Original builds its agreement field, which holds the agency, as a record of
            // its own, whose columns its refusal names (see the column test below).
            Dados letras = completa;
            letras.cedente.*c.membro = c.comLetras;
            const std::string ruim = Gera(tipo, saida, letras);
            std::smatch ml;
            if (tipo != TZuvoTipoCobranca::cobBancoOriginal && std::regex_search(ruim, ml, posicoesComLetras)) {
              EXPECT_NE(semDado.find("(" + ml[1].str() + ")"), std::string::npos)
                  << Onde(tipo, saida) << ": " << semDado << " / with letters: " << ruim;
            }
            if (!std::regex_search(semDado, m, posicoes)) continue;  // not written whole in any column
          } else if (!std::regex_search(semDado, m, posicoes)) {
            ADD_FAILURE() << Onde(tipo, saida) << ": refused without the columns: " << semDado;
            continue;
          }
          // The named columns of some line hold the datum's significant digits, except where the
          // code enters only the check digit of the nosso número written there.
          if (saida == Saida::Cnab240 && c.campo == &kCodigo &&
              (tipo == TZuvoTipoCobranca::cobSicred || tipo == TZuvoTipoCobranca::cobBancoob))
            continue;
          // A CNPJ's mask is no part of it.
          std::string digitos;
          for (char ch : dado)
            if (std::isalnum(static_cast<unsigned char>(ch))) digitos.push_back(ch);
          digitos.erase(0, digitos.find_first_not_of('0'));
          const size_t ini = std::stoul(m[1]), fim = std::stoul(m[2]);
          bool achou = false;
          for (size_t inicio = 0; inicio < base.size() && !achou;) {
            size_t quebra = base.find("\r\n", inicio);
            if (quebra == std::string::npos) quebra = base.size();
            if (fim <= quebra - inicio) {
              achou = base.substr(inicio + ini - 1, fim - ini + 1).find(digitos) != std::string::npos;
            }
            inicio = quebra + 2;
          }
          EXPECT_TRUE(achou) << Onde(tipo, saida) << ": " << c.campo->nome << " refused naming columns " << ini
                             << "-" << fim << ", which hold no " << digitos << " in any line";
        }
      },
      &BaseCompleta);
  EXPECT_GT(recusas, 50);
  // Every CNAB 240 file header carries it, and most CNAB 400 records.
  EXPECT_GT(recusasDocumento, 50);
}

// SICOOB's CNAB 400 detail carries the modality as it is, which its barcode needs too; its CNAB 240
// segment writes "02" for a blank one (its Part).
TEST_F(DadosDoCedenteEmTodosOsLeiautes, SicoobModalityInTheRemittance) {
  const TZuvoTipoCobranca sicoob = TZuvoTipoCobranca::cobBancoob;
  Dados d = BaseCompleta(sicoob);
  d.cedente.Modalidade = "";
  EXPECT_EQ(Gera(sicoob, Saida::Cnab400, d), "!Modalidade não informada (posições 107 a 108 do registro)");
  d.cedente.Modalidade = "5";
  const std::string com = Gera(sicoob, Saida::Cnab400, d);
  ASSERT_GT(com.find("\r\n"), 0u);
  EXPECT_EQ(com.substr(com.find("\r\n") + 2 + 106, 2), "05");
  d.cedente.Modalidade = "";
  const std::string cnab240 = Gera(sicoob, Saida::Cnab240, d);
  ASSERT_FALSE(cnab240.starts_with("!")) << cnab240;
  // The third line is segment P.
  size_t p = 0;
  for (int i = 0; i < 2; ++i) p = cnab240.find("\r\n", p) + 2;
  EXPECT_EQ(cnab240.substr(p + 13, 1), "P");
  EXPECT_EQ(cnab240.substr(p + 49, 2), "02");
}

// A record's refusal of a beneficiary field names the columns of the record where the value
// belongs: in the file written with the good value, those columns hold it. That holds for a
// piece a layout builds apart and places whole (Original's agreement, ABC's postal code) as for a
// field written in place. A barcode has no record columns: its refusals name none. Athena writes
// zeros where the Bradesco detail it starts from carries the agency and account: it is left out
// of the column check.
TEST_F(DadosDoCedenteEmTodosOsLeiautes, RecordRefusalNamesTheColumnsOfTheRecord) {
  const std::regex posicoes("posições ([0-9]+) a ([0-9]+) do registro");
  int conferidos = 0;
  ParaCada([&](TZuvoTipoCobranca tipo, Saida saida, const std::string& base) {
    // The good value is the base one, whose significant digits the columns hold.
    std::string agencia = ToUtf8(AjusteDe(tipo).agencia);
    agencia.erase(0, agencia.find_first_not_of('0'));
    const char* longo = "123456789012345678901234567";
    const struct {
      const Campo* campo;
      const char* ruim;
      std::string bom;
    } casos[] = {{&kAgencia, "12A4", agencia},
                 {&kConta, "12A45", "12345"},
                 {&kCodigo, longo, "1234567"},
                 {&kConvenio, longo, "1234567"}};
    if (tipo == TZuvoTipoCobranca::cobBancoAthenaBradesco) return;
    for (const auto& c : casos) {
      const std::string ruim = Gera(tipo, saida, Com(tipo, *c.campo, c.ruim));
      // An answer that is not about the value is the other tests' concern, and so are the layouts
      // whose records take the agency and account in forms of their own, refused before the file
      // is written.
      if (!ruim.starts_with("!") || ruim.find(c.ruim) == std::string::npos ||
          ruim.find("não pode ser gravado na remessa") != std::string::npos)
        continue;
      if (saida == Saida::CodigoBarras) {
        EXPECT_EQ(ruim.find("do registro"), std::string::npos)
            << Onde(tipo, saida) << ": " << c.campo->nome << " refused naming record columns: " << ruim;
        continue;
      }
      std::smatch m;
      if (!std::regex_search(ruim, m, posicoes)) {
        // Only letters and punctuation are refused by the record mechanism; a code too long for
        // the layout may be refused by its own rule, in its own words.
        if (c.campo == &kAgencia || c.campo == &kConta)
          ADD_FAILURE() << Onde(tipo, saida) << ": " << c.campo->nome << " refused without its columns: " << ruim;
        continue;
      }
      const size_t ini = std::stoul(m[1]), fim = std::stoul(m[2]);
      bool achou = false;
      size_t inicio = 0;
      while (inicio < base.size() && !achou) {
        size_t quebra = base.find("\r\n", inicio);
        if (quebra == std::string::npos) quebra = base.size();
        const std::string linha = base.substr(inicio, quebra - inicio);
        if (fim <= linha.size()) {
          std::string campo = linha.substr(ini - 1, fim - ini + 1);
          campo.erase(0, campo.find_first_not_of('0'));
          // The field may hold the value beside another (Banrisul's agency and code).
          achou = campo.find(c.bom) != std::string::npos;
        }
        inicio = quebra + 2;
      }
      ++conferidos;
      EXPECT_TRUE(achou) << Onde(tipo, saida) << ": " << c.campo->nome << " refused naming columns " << ini
                         << "-" << fim << ", which hold no " << c.bom << " in any line: " << ruim;
    }
  });
  EXPECT_GT(conferidos, 60);
}

}  // namespace
