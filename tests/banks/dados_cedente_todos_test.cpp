// Every layout, its barcode, its boleto and both remittance families, through the exports and the
// C++ facade: the data of the beneficiary and the payer a boleto or a record carries (agency,
// account and their digits, beneficiary code, agreement, modality, transmission code, documents,
// the payer's name, state and postal code) reach it as the host typed them, or the call fails
// naming the datum. A value with a letter or punctuation is refused, never stripped into another
// account; a missing one is refused, never written as zeros; one too long is refused, never cut;
// and a record's refusal names the columns of the record the value goes to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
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
const Campo kTransmissao{"código de transmissão",
                         [](Dados& d, const char* v) { d.cedente.CodigoTransmissao = v; }};
const Campo kDocumento{"CNPJ/CPF", [](Dados& d, const char* v) { d.cedente.CNPJCPF = v; }};

class DadosDoCedenteEmTodosOsLeiautes : public HostEmTodosOsLeiautes {
 protected:
  // The agency the layout takes (some have fewer than four digits).
  static Dados Base(TZuvoTipoCobranca tipo) {
    Dados d = DadosBase();
    d.cedente.Agencia = ToUtf8(AjusteDe(tipo).agencia);
    d.titulo.Carteira = CarteiraDe(tipo);
    return d;
  }

  // Also the wallet, beneficiary code and agreement the layout takes, so that every layout's
  // remittance is written with it.
  static Dados BaseCompleta(TZuvoTipoCobranca tipo) {
    return ComAjusteDe(tipo, Base(tipo));
  }

  static Dados Com(TZuvoTipoCobranca tipo, const Campo& campo, const char* valor) {
    Dados d = Base(tipo);
    campo.aplica(d, valor);
    return d;
  }

  // The barcode or the remittance file of one title with `d`, as the host gets it; the answer of
  // the first export that did not say "OK" is prefixed with "!".
  std::string Gera(TZuvoTipoCobranca tipo, Saida saida, const Dados& d) {
    if (saida != Saida::CodigoBarras) return Remessa(tipo, saida == Saida::Cnab240 ? "CNAB240" : "CNAB400", d);
    const std::string preparo = Prepara(tipo, "CNAB400", d);
    if (!preparo.empty()) return preparo;
    const std::u16string r = Resposta(api::BOL_DadosTitulo(0));
    if (!r.starts_with(u"OK")) return "!" + ToUtf8(r);
    return ToUtf8(Campos(r)[5]);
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
      {&kAgencia, &Host::Beneficiario::Agencia, "Agência do cedente (pAgencia) não informada", "12A4"},
      {&kConta, &Host::Beneficiario::Conta, "Conta do cedente (pConta) não informada", "12A45"},
      {&kCodigo, &Host::Beneficiario::CodigoCedente, "Código do cedente (pCodigoCedente) não informado", nullptr},
      {&kConvenio, &Host::Beneficiario::Convenio, "Convênio do cedente (pConvenio) não informado", nullptr},
      {&kTransmissao, &Host::Beneficiario::CodigoTransmissao, "Código de transmissão do cedente (pCodigoTransmissao) não informado", nullptr},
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

// A code the bank gave is no mask: one typed with punctuation is refused naming it, never written
// as its digits alone (the contract tries punctuation on the agency and account only).
TEST_F(DadosDoCedenteEmTodosOsLeiautes, RemittanceRefusesAPunctuatedCode) {
  const struct {
    TZuvoTipoCobranca tipo;
    const Campo* campo;
    std::string Host::Beneficiario::*membro;
    const char* nome;
  } casos[] = {
      {TZuvoTipoCobranca::cobBancoCresolSCRS, &kConvenio, &Host::Beneficiario::Convenio, "!Convênio"},
      {TZuvoTipoCobranca::cobBradescoSICOOB, &kCodigo, &Host::Beneficiario::CodigoCedente, "!Código do cedente"},
      {TZuvoTipoCobranca::cobUniprimeNortePR, &kCodigo, &Host::Beneficiario::CodigoCedente, "!Código do cedente"},
  };
  for (const auto& c : casos) {
    Dados d = BaseCompleta(c.tipo);
    ASSERT_FALSE(Gera(c.tipo, Saida::Cnab400, d).starts_with("!")) << Onde(c.tipo, Saida::Cnab400);
    const std::string dado = d.cedente.*c.membro;
    c.campo->aplica(d, (dado.substr(0, 3) + "." + dado.substr(3)).c_str());
    const std::string r = Gera(c.tipo, Saida::Cnab400, d);
    EXPECT_TRUE(r.starts_with(c.nome)) << Onde(c.tipo, Saida::Cnab400) << ": " << r;
  }
}

// SICOOB's CNAB 400 detail carries the modality as it is, which its barcode needs too; so does its
// CNAB 240 segment P, which wrote its bank's "02" for a blank one while the barcode refused it.
TEST_F(DadosDoCedenteEmTodosOsLeiautes, SicoobModalityInTheRemittance) {
  const TZuvoTipoCobranca sicoob = TZuvoTipoCobranca::cobBancoob;
  Dados d = BaseCompleta(sicoob);
  d.cedente.Modalidade = "";
  EXPECT_EQ(Gera(sicoob, Saida::Cnab400, d), "!Modalidade do cedente (pModalidade) não informada (posições 107 a 108 do registro)");
  EXPECT_EQ(Gera(sicoob, Saida::Cnab240, d),
            "!Modalidade: o valor não foi informado e não pode faltar nas posições 50 a 51 do registro");
  d.cedente.Modalidade = "5";
  for (const Saida saida : {Saida::Cnab400, Saida::Cnab240}) {
    const std::string com = Gera(sicoob, saida, d);
    // The detail follows the header in CNAB 400; segment P follows the batch header in CNAB 240.
    size_t p = 0;
    for (int i = 0; i < (saida == Saida::Cnab400 ? 1 : 2); ++i) p = com.find("\r\n", p) + 2;
    EXPECT_EQ(com.substr(p + (saida == Saida::Cnab400 ? 106 : 49), 2), "05") << NomeSaida(saida);
  }
}

// One answer for a blank beneficiary datum, in every layout. The title data of the host's title are
// the fields its boleto prints: both refuse it, with the same words, or both take it (the title data
// answered "-3/12345678-9" for Banco do Brasil's blank agency while the print refused it). And the
// bank registers the title for the boleto it prints: what the title data refuse, every remittance
// family refuses too, even where its records do not carry the datum (Santander's beneficiary code
// and modality), so that no title is registered whose boleto cannot be printed; a C++ host's print
// and remittances refuse it as well.
TEST_F(DadosDoCedenteEmTodosOsLeiautes, ABlankBeneficiaryDatumGetsOneAnswer) {
  const struct {
    const char* nome;
    std::string Host::Beneficiario::*membro;
  } dados[] = {{"agência", &Host::Beneficiario::Agencia},
               {"dígito da agência", &Host::Beneficiario::AgenciaDigito},
               {"conta", &Host::Beneficiario::Conta},
               {"dígito da conta", &Host::Beneficiario::ContaDigito},
               {"nome", &Host::Beneficiario::Nome},
               {"CNPJ/CPF", &Host::Beneficiario::CNPJCPF},
               {"código do cedente", &Host::Beneficiario::CodigoCedente},
               {"convênio", &Host::Beneficiario::Convenio},
               {"modalidade", &Host::Beneficiario::Modalidade},
               {"código de transmissão", &Host::Beneficiario::CodigoTransmissao}};
  int recusados = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    const Dados base = BaseCompleta(tipo);
    if (Gera(tipo, Saida::CodigoBarras, base).starts_with("!")) continue;
    for (const auto& dado : dados) {
      Dados vazio = base;
      vazio.cedente.*dado.membro = "";
      const std::string titulo = PelasExportacoes(tipo, sCodigoBarras, vazio);
      const std::string boleto = PelasExportacoes(tipo, sImpressao, vazio);
      EXPECT_EQ(titulo.starts_with("!") ? titulo : "OK", boleto.starts_with("!") ? boleto : "OK")
          << ToUtf8(EnumName(tipo)) << ": blank " << dado.nome << " (title data / boleto)";
      if (!titulo.starts_with("!")) continue;
      ++recusados;
      for (const Saida saida : {Saida::Cnab400, Saida::Cnab240}) {
        if (Gera(tipo, saida, base).starts_with("!")) continue;
        EXPECT_TRUE(Gera(tipo, saida, vazio).starts_with("!"))
            << Onde(tipo, saida) << ": blank " << dado.nome << " written, while the title data refuse it: "
            << titulo.substr(1);
        // A C++ host's remittance gives the same answer.
        const SaidaDoTitulo familia = saida == Saida::Cnab400 ? sCnab400 : sCnab240;
        EXPECT_TRUE(PelaFachada(tipo, familia, vazio).starts_with("!"))
            << Onde(tipo, saida) << ": blank " << dado.nome << " written through the facade, while the title data "
            << "refuse it: " << titulo.substr(1);
      }
      EXPECT_TRUE(PelaFachada(tipo, sImpressao, vazio).starts_with("!"))
          << ToUtf8(EnumName(tipo)) << ": blank " << dado.nome << " printed through the facade";
    }
  }
  EXPECT_GT(recusados, 200);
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
      // whose records take the agency and account in forms of their own, or the nosso número or
      // barcode the record carries, refused before the file is written.
      // A remittance whose records do not carry the value refuses it as the barcode does.
      if (!ruim.starts_with("!") || ruim.find(c.ruim) == std::string::npos ||
          ruim.find("não pode ser gravado na remessa") != std::string::npos ||
          (saida != Saida::CodigoBarras && ruim.find("no código de barras") != std::string::npos) ||
          (saida != Saida::CodigoBarras && ruim.find("gravado no nosso número") != std::string::npos))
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

// Where a record carries the agency or the account only inside the nosso número's check digit, or
// in part, the refusal names the argument and that place, since it has no columns of its own.
TEST_F(DadosDoCedenteEmTodosOsLeiautes, RefusalOfADatumInsideACheckDigitNamesWhereItGoes) {
  using enum TZuvoTipoCobranca;
  const struct {
    TZuvoTipoCobranca tipo;
    const char* familia;
    const Campo* campo;
    const char* esperado;
  } casos[] = {
      {cobBancoABCBrasil, "CNAB400", &kAgencia,
       "!Agência (pAgencia): o valor 12A4 tem letras e não pode ser gravado na remessa (entra no dígito do nosso "
       "número, posição 70 do registro), que só aceita dígitos"},
      {cobBancoABCBrasil, "CNAB400", &kConta,
       "!Conta (pConta): o valor 12.45 não é só de dígitos e não pode ser gravado na remessa (seu último algarismo "
       "vai à posição 384 do registro)"},
      {cobBancoABCBrasil, "CNAB240", &kAgencia,
       "!Agência (pAgencia): o valor 12A4 tem letras e não pode ser gravado na remessa (entra no dígito do nosso "
       "número, posição 57 do segmento P), que só aceita dígitos"},
      {cobBancoPine, "CNAB400", &kAgencia,
       "!Agência (pAgencia): o valor 12A4 tem letras e não pode ser gravado na remessa (entra no dígito do nosso "
       "número, posição 73 do registro), que só aceita dígitos"},
      {cobBancoFibra, "CNAB400", &kAgencia,
       "!Agência (pAgencia): o valor 12A4 tem letras e não pode ser gravado na remessa (entra no dígito do nosso "
       "número, posição 73 do registro), que só aceita dígitos"},
      {cobBancoIndustrialBrasil, "CNAB400", &kAgencia,
       "!Agência (pAgencia): o valor 12A4 tem letras e não pode ser gravado na remessa (entra no dígito do nosso "
       "número, posição 73 do registro), que só aceita dígitos"},
      // Nowhere in Fibra's record: refused with the boleto it registers, naming the argument.
      {cobBancoFibra, "CNAB400", &kConta,
       "!Conta (pConta): o valor 12A45 tem letras e não pode ser gravado na remessa, que só aceita dígitos"},
  };
  for (const auto& c : casos) {
    const char* valor = c.campo == &kAgencia ? "12A4" : std::string(c.esperado).find("12.45") != std::string::npos
                                                           ? "12.45"
                                                           : "12A45";
    Dados d = BaseCompleta(c.tipo);
    c.campo->aplica(d, valor);
    EXPECT_EQ(Remessa(c.tipo, c.familia, d), c.esperado) << ToUtf8(EnumName(c.tipo)) << " " << c.familia;
  }
}

// --- The contract: every datum the host types, every output, through the facade and the exports --

namespace contrato {

std::string& Membro(Dados& d, DadoDoHost dado) {
  switch (dado) {
    case DadoDoHost::Agencia: return d.cedente.Agencia;
    case DadoDoHost::AgenciaDigito: return d.cedente.AgenciaDigito;
    case DadoDoHost::Conta: return d.cedente.Conta;
    case DadoDoHost::ContaDigito: return d.cedente.ContaDigito;
    case DadoDoHost::CodigoCedente: return d.cedente.CodigoCedente;
    case DadoDoHost::Convenio: return d.cedente.Convenio;
    case DadoDoHost::Modalidade: return d.cedente.Modalidade;
    case DadoDoHost::CodigoTransmissao: return d.cedente.CodigoTransmissao;
    case DadoDoHost::DocumentoCedente: return d.cedente.CNPJCPF;
    case DadoDoHost::NomeSacado: return d.titulo.SacadoNome;
    case DadoDoHost::DocumentoSacado: return d.titulo.SacadoCNPJCPF;
    case DadoDoHost::UFSacado: return d.titulo.SacadoUF;
    case DadoDoHost::CEPSacado: return d.titulo.SacadoCEP;
  }
  return d.cedente.Agencia;
}

// The words by which a refusal names the datum, lower case.
std::vector<std::string> Nomes(DadoDoHost dado) {
  switch (dado) {
    case DadoDoHost::Agencia: return {"agência"};
    // A digit written beside its number is named with it ("Conta: o valor 12345A6 ...").
    case DadoDoHost::AgenciaDigito: return {"agência"};
    case DadoDoHost::Conta: return {"conta"};
    case DadoDoHost::ContaDigito: return {"conta"};
    case DadoDoHost::CodigoCedente: return {"código do cedente", "código do beneficiário"};
    case DadoDoHost::Convenio: return {"convênio"};
    case DadoDoHost::Modalidade: return {"modalidade"};
    case DadoDoHost::CodigoTransmissao: return {"código de transmissão"};
    case DadoDoHost::DocumentoCedente: return {"cnpj", "cpf"};
    case DadoDoHost::NomeSacado: return {"nome do sacado"};
    case DadoDoHost::DocumentoSacado: return {"cnpj", "cpf"};
    case DadoDoHost::UFSacado: return {"uf"};
    case DadoDoHost::CEPSacado: return {"cep"};
  }
  return {};
}

// The numbers of the beneficiary that each layout and output gives a width of its own: the value
// one character too long is found by growing one.
bool LarguraDoLeiaute(DadoDoHost dado) {
  return dado == DadoDoHost::Agencia || dado == DadoDoHost::Conta || dado == DadoDoHost::CodigoCedente ||
         dado == DadoDoHost::Convenio || dado == DadoDoHost::Modalidade || dado == DadoDoHost::CodigoTransmissao;
}

// The boleto prints these as the host gave them, with the same code in every layout; the others it
// prints only in the fields the barcode's output holds (digitable line, beneficiary box, nosso
// número, wallet).
bool ImpressoComoDado(DadoDoHost dado) { return dado == DadoDoHost::DocumentoCedente || DadoDoSacado(dado); }

std::string Minusculas(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<char>(c - 'A' + 'a'));
    } else if (c == 0xC3 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(s[i + 1]) <= 0x9E) {
      // The accented capitals (Á, Ê, Ç...) are U+00C0 to U+00DE.
      out.push_back(static_cast<char>(c));
      out.push_back(static_cast<char>(static_cast<unsigned char>(s[++i]) + 0x20));
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  return out;
}

// Another value of the same shape, differing from the base in every digit.
std::string Outro(DadoDoHost dado, const std::string& base) {
  switch (dado) {
    case DadoDoHost::DocumentoCedente: return "66.577.788/0001-01";
    case DadoDoHost::DocumentoSacado: return "66699922203";
    case DadoDoHost::NomeSacado: return "Outro Pagador";
    case DadoDoHost::UFSacado: return "RJ";
    default: break;
  }
  std::string o = base;
  for (char& c : o)
    if (c >= '0' && c <= '9') c = static_cast<char>('0' + (c - '0' + 5) % 10);
  // A leading zero would make a shorter number.
  if (!o.empty() && o[0] == '0') o[0] = '9';
  return o;
}

std::string Uns(int n) { return std::string(static_cast<size_t>(n), '1'); }

// The widest all-ones value each output takes of a datum, found through the facade, where each
// try is cheap; the exports try only the values on either side of it.
using Larguras = std::map<std::pair<unsigned, DadoDoHost>, int>;

// One layout, through one road to its outputs.
class Contrato {
 public:
  using Gerador = std::function<std::string(SaidaDoTitulo, const Dados&)>;
  // `completo`: whether this road finds what the layout ignores and the widths (the facade), or
  // takes them from `larguras` (the exports). `renderiza`: whether the printed boleto is rendered
  // where the barcode's output cannot tell it.
  // `variante`: the layout with other data than the table of what it ignores was made with; the data
  // that output does not carry are only passed over.
  Contrato(Gerador gera, TZuvoTipoCobranca tipo, Dados base, Larguras& larguras, bool completo, bool renderiza,
           bool variante = false)
      : gera_(std::move(gera)),
        tipo_(tipo),
        base_(std::move(base)),
        larguras_(larguras),
        completo_(completo),
        renderiza_(renderiza),
        variante_(variante) {}

  std::vector<std::string> Falhas() {
    for (SaidaDoTitulo s : {sCodigoBarras, sCnab400, sCnab240}) saidaBase_[s] = gera_(s, base_);
    if (Recusado(saidaBase_[sCodigoBarras]))
      falhas_.push_back("barcode refused with the base data: " + saidaBase_[sCodigoBarras].substr(1));
    for (DadoDoHost dado : kDadosDoHost) Confere(dado);
    return falhas_;
  }

 private:
  static bool Recusado(const std::string& r) { return r.starts_with("!"); }

  std::string Com(SaidaDoTitulo saida, DadoDoHost dado, const std::string& valor) {
    const auto chave = std::make_tuple(static_cast<unsigned>(saida), dado, valor);
    if (auto it = cache_.find(chave); it != cache_.end()) return it->second;
    Dados d = base_;
    Membro(d, dado) = valor;
    return cache_[chave] = gera_(saida, d);
  }

  void Falha(SaidaDoTitulo saida, DadoDoHost dado, const std::string& texto) {
    falhas_.push_back(std::string(NomeDaSaida(saida)) + ": " + ArgumentoDe(dado) + " " + texto);
  }

  void ConfereRecusa(SaidaDoTitulo saida, DadoDoHost dado, const std::string& valor, const char* caso,
                     const std::string& r) {
    const std::string m = Minusculas(r);
    for (const std::string& n : Nomes(dado))
      if (m.find(n) != std::string::npos) return;
    Falha(saida, dado, "\"" + valor + "\" (" + caso + ") refused without naming it: " + r.substr(1));
  }

  // The output of `valor` is a refusal that names the datum, or differs from the output of each of
  // `iguais`, the values it would have silently become.
  void Exige(SaidaDoTitulo saida, DadoDoHost dado, const std::string& valor, const std::vector<std::string>& iguais,
             const char* caso) {
    const std::string r = Com(saida, dado, valor);
    if (Recusado(r)) return ConfereRecusa(saida, dado, valor, caso, r);
    for (const std::string& igual : iguais) {
      const std::string ri = Com(saida, dado, igual);
      if (!Recusado(ri) && ri == r)
        return Falha(saida, dado, "\"" + valor + "\" (" + caso + ") accepted and written as \"" + igual + "\"");
    }
  }

  // A blank that the output carries is refused: the bank reads it as zeros, or as nothing. Of the
  // barcode's output, the barcode itself: a printed field may show a blank as the host left it.
  void ExigeBrancoRecusado(SaidaDoTitulo saida, DadoDoHost dado) {
    const std::string r = Com(saida, dado, "");
    if (Recusado(r)) return ConfereRecusa(saida, dado, "", "blank", r);
    const std::string base = saida == sImpressao ? Com(saida, dado, Membro(base_, dado)) : saidaBase_[saida];
    if (saida == sCodigoBarras ? r.substr(0, r.find('|')) != base.substr(0, base.find('|')) : r != base)
      Falha(saida, dado, "blank accepted");
  }

  // The value one character too long for the numbers whose width the layout gives: all-ones values
  // grow until the output refuses one, which must name the datum; the widest one taken must not
  // come out as the one a character shorter.
  void ExigeComprimento(SaidaDoTitulo saida, DadoDoHost dado) {
    constexpr int kMaximo = 25;
    int aceito = 0;
    if (const auto it = larguras_.find({saida, dado}); it != larguras_.end()) {
      aceito = it->second;
    } else if (!completo_) {
      return;
    } else if (!Recusado(Com(saida, dado, Uns(kMaximo)))) {
      aceito = kMaximo;
    } else if (!Recusado(Com(saida, dado, Uns(1)))) {
      int lo = 1, hi = kMaximo;
      while (hi - lo > 1) {
        const int meio = (lo + hi) / 2;
        (Recusado(Com(saida, dado, Uns(meio))) ? hi : lo) = meio;
      }
      aceito = lo;
    }
    larguras_[{saida, dado}] = aceito;
    if (aceito < kMaximo) {
      const std::string r = Com(saida, dado, Uns(aceito + 1));
      if (Recusado(r)) ConfereRecusa(saida, dado, Uns(aceito + 1), "too long", r);
    }
    if (aceito >= 2) Exige(saida, dado, Uns(aceito), {Uns(aceito - 1)}, "too long");
  }

  void Confere(DadoDoHost dado) {
    const std::string base = Membro(base_, dado);
    const unsigned ignora = SaidasQueIgnoram(tipo_, dado);
    for (SaidaDoTitulo saida : {sCodigoBarras, sCnab400, sCnab240}) {
      if (Recusado(saidaBase_[saida])) continue;
      if (completo_) {
        // The table of what the layout ignores holds both ways.
        const std::string outro = Outro(dado, base);
        const std::string comOutro = Com(saida, dado, outro);
        const bool carrega = Recusado(comOutro) || comOutro != saidaBase_[saida];
        if (variante_) {
          if (carrega) ConfereValores(saida, dado, base);
          continue;
        }
        if ((ignora & saida) && carrega)
          Falha(saida, dado, "is listed as ignored, but \"" + outro + "\" changes the output");
        if (!(ignora & saida) && !carrega)
          Falha(saida, dado, "ignored (\"" + outro + "\" changes nothing), and not listed as such");
      }
      if (!(ignora & saida)) ConfereValores(saida, dado, base);
    }
    if (ImpressoComoDado(dado)) {
      if (renderiza_) ConfereValores(sImpressao, dado, base);
      return;
    }
    // What the boleto takes from the barcode is refused with it.
    for (const auto& [chave, r] : std::map(cache_)) {
      const auto& [saida, d, valor] = chave;
      if (saida != sCodigoBarras || d != dado || !Recusado(r)) continue;
      const std::string impresso = Com(sImpressao, dado, valor);
      if (!Recusado(impresso))
        Falha(sImpressao, dado, "\"" + valor + "\" printed, while its barcode is refused: " + r.substr(1));
    }
  }

  void ConfereValores(SaidaDoTitulo saida, DadoDoHost dado, const std::string& base) {
    const bool brancoProprio = SaidasComRegra(tipo_, dado, RegraDoBanco::ValorDoBrancoProprio) & saida;
    const bool parte = SaidasComRegra(tipo_, dado, RegraDoBanco::ParteDoValor) & saida;
    switch (dado) {
      case DadoDoHost::NomeSacado:
        return ExigeBrancoRecusado(saida, dado);
      case DadoDoHost::DocumentoCedente:
        ExigeBrancoRecusado(saida, dado);
        Exige(saida, dado, base.substr(0, base.size() - 1) + "A" + base.substr(base.size() - 1), {base}, "one letter");
        return Exige(saida, dado, "9" + base, {base}, "too long");
      case DadoDoHost::DocumentoSacado:
        ExigeBrancoRecusado(saida, dado);
        Exige(saida, dado, base.substr(0, 9) + "A" + base.substr(9), {base}, "one letter");
        Exige(saida, dado, "9" + base, {base}, "too long");
        return Exige(saida, dado, base + "9", {base}, "too long");
      case DadoDoHost::UFSacado:
        ExigeBrancoRecusado(saida, dado);
        Exige(saida, dado, base + "X", {base}, "too long");
        return Exige(saida, dado, "X" + base, {base}, "too long");
      case DadoDoHost::CEPSacado:
        Exige(saida, dado, "", {"00000-000"}, "blank");
        Exige(saida, dado, base.substr(0, 7) + "A" + base.substr(7), {base}, "one letter");
        Exige(saida, dado, "9" + base, {base}, "too long");
        return Exige(saida, dado, base + "9", {base}, "too long");
      default:
        if (!brancoProprio) {
          Exige(saida, dado, "", {"0"}, "blank");
          ExigeBrancoRecusado(saida, dado);
        }
        Exige(saida, dado, base.substr(0, base.size() / 2) + "A" + base.substr(base.size() / 2), {base}, "one letter");
        // No beneficiary number or code is a mask: its punctuation is not dropped either.
        Exige(saida, dado, base.substr(0, base.size() / 2) + "." + base.substr(base.size() / 2), {base}, "punctuation");
        if (parte) return;
        if (LarguraDoLeiaute(dado)) return ExigeComprimento(saida, dado);
        // A check digit: one character.
        return Exige(saida, dado, base + base, {base}, "too long");
    }
  }

  Gerador gera_;
  TZuvoTipoCobranca tipo_;
  Dados base_;
  Larguras& larguras_;
  bool completo_;
  bool renderiza_;
  bool variante_;
  std::map<unsigned, std::string> saidaBase_;
  std::map<std::tuple<unsigned, DadoDoHost, std::string>, std::string> cache_;
  std::vector<std::string> falhas_;
};

}  // namespace contrato

class ContratoDoHost : public DadosDoCedenteEmTodosOsLeiautes,
                       public ::testing::WithParamInterface<TZuvoTipoCobranca> {
 protected:
  // The data of the every-layout tests, and what a few layouts' barcodes need instead.
  static Dados Base(TZuvoTipoCobranca tipo) {
    Dados d = BaseCompleta(tipo);
    // Lines enough for the message records, which several layouts write with beneficiary data.
    d.titulo.Mensagem = "PRIMEIRA LINHA\nSEGUNDA LINHA\nTERCEIRA LINHA\nQUARTA LINHA\nQUINTA LINHA";
    if (tipo == TZuvoTipoCobranca::cobBancoCECRED) d.cedente.Convenio = "123456";
    if (tipo == TZuvoTipoCobranca::cobBicBanco) {
      d.cedente.Modalidade = "101";
      d.cedente.CodigoCedente = "123";
    }
    return d;
  }

  // Each road to the layout's outputs (the exports, then the facade) and each output that takes
  // `base`: `f` gets whether the road is the facade, the output, what it gives for `base` and the
  // road itself. The facade's boleto is rendered by the same print and checks as the exports', at
  // the cost of a hundred remittances: it is left to the exports.
  using Caminho = std::function<std::string(SaidaDoTitulo, const Dados&)>;
  void ParaCadaSaida(TZuvoTipoCobranca tipo, const Dados& base,
                     const std::function<void(bool, SaidaDoTitulo, const std::string&, const Caminho&)>& f) {
    for (const bool fachada : {false, true}) {
      const Caminho gera = [&, fachada](SaidaDoTitulo s, const Dados& d) {
        return fachada ? PelaFachada(tipo, s, d) : PelasExportacoes(tipo, s, d);
      };
      for (const SaidaDoTitulo saida : kSaidas) {
        if (fachada && saida == sImpressao) continue;
        const std::string comBase = gera(saida, base);
        if (!comBase.starts_with("!")) f(fachada, saida, comBase, gera);
      }
    }
  }
};

// Layouts whose barcode takes other beneficiary data with other data: a shorter agreement puts the
// agency and the account into Banco do Brasil's, wallet 011 the agreement into Banco da Amazônia's,
// the unregistered wallet the beneficiary code into HSBC's.
struct Variante {
  TZuvoTipoCobranca tipo;
  void (*altera)(Dados&);
};

const Variante kVariantes[] = {
    {TZuvoTipoCobranca::cobBancoDoBrasil, [](Dados& d) { d.cedente.Convenio = "123456"; }},
    {TZuvoTipoCobranca::cobBancoDaAmazonia,
     [](Dados& d) {
       d.titulo.Carteira = "011";
       d.cedente.Convenio = "1234";
     }},
    {TZuvoTipoCobranca::cobHSBC, [](Dados& d) { d.titulo.Carteira = "CNR"; }},
};

// Every datum of the beneficiary and of the payer, blank, with one letter and one character too
// long, through the title's data (the barcode and the fields the boleto prints from the bank), the
// printed boleto and each family's remittance, by the facade and by the exports: each call
// refuses, naming the datum, or its output differs from the one of the value it would silently
// have become. Where a layout's output does not carry a datum, the table of what each layout
// ignores says so. The boleto prints the payer and the beneficiary's document with the same code in
// every layout: it is rendered for those in one layout only, since a render costs as much as a
// hundred remittances.
TEST_P(ContratoDoHost, WhatTheHostTypedReachesEveryOutputOrIsRefused) {
  const TZuvoTipoCobranca tipo = GetParam();
  const bool renderiza = tipo == TZuvoTipoCobranca::cobBancoDoBrasil;
  contrato::Larguras larguras;
  std::string falhas;
  const struct {
    const char* nome;
    contrato::Contrato::Gerador gera;
  } caminhos[] = {
      {"facade", [&](SaidaDoTitulo s, const Dados& d) { return PelaFachada(tipo, s, d); }},
      {"exports", [&](SaidaDoTitulo s, const Dados& d) { return PelasExportacoes(tipo, s, d); }},
  };
  for (const auto& caminho : caminhos) {
    contrato::Contrato contrato(caminho.gera, tipo, Base(tipo), larguras, caminho.nome == caminhos[0].nome,
                                renderiza);
    for (const std::string& f : contrato.Falhas()) falhas += std::string("  ") + caminho.nome + " " + f + "\n";
  }
  // The variants through the facade, which reaches the same barcode and records.
  for (const Variante& v : kVariantes) {
    if (v.tipo != tipo) continue;
    Dados d = Base(tipo);
    v.altera(d);
    contrato::Larguras outras;
    for (const std::string& f : contrato::Contrato(caminhos[0].gera, tipo, d, outras, true, false, true).Falhas())
      falhas += "  facade (variant) " + f + "\n";
  }
  EXPECT_TRUE(falhas.empty()) << ToUtf8(EnumName(tipo)) << ":\n" << falhas;
}

// Whether `com` is `comZero` with the check digit "0" become `letra` where the output carries it:
// the same length, and every difference a "0" of `comZero` that is the letter in `com`.
bool LetraNoLugarDoZero(const std::string& comZero, const std::string& com, char letra) {
  if (com.size() != comZero.size()) return false;
  for (size_t i = 0; i < com.size(); ++i)
    if (com[i] != comZero[i] && !(comZero[i] == '0' && com[i] == letra)) return false;
  return true;
}

// The agency's and the account's check digits "P" (Bradesco's), "X" (Banco do Brasil's), "0" and
// blank, in the title data and each remittance family, through the exports and the facade, and in
// the printed boleto: a letter is written as typed where the bank's manual gives the digit letters, and
// refused by every output, naming the digit, where the bank gives a numeral; a blank is refused
// where the bank gives a digit (TabelaDeDigitos). The facade's barcode is the barcode alone, without
// the required data the title data and the print check: it is held to the letters only.
TEST_P(ContratoDoHost, CheckDigitsTakeTheLettersTheirBankGives) {
  const TZuvoTipoCobranca tipo = GetParam();
  const DigitosDoBanco banco = DigitosDe(tipo);
  const Dados base = Base(tipo);
  std::string falhas;
  int conferidos = 0;
  ParaCadaSaida(tipo, base, [&](bool fachada, SaidaDoTitulo saida, const std::string&, const Caminho& gera) {
    for (const bool conta : {false, true}) {
      const bool letra = conta ? banco.letraNaConta : banco.letraNaAgencia;
      const unsigned branco = conta ? banco.contaEmBranco : banco.agenciaEmBranco;
      const std::string nome = conta ? "conta" : "agência";
      auto com = [&](const char* digito) {
        Dados d = base;
        (conta ? d.cedente.ContaDigito : d.cedente.AgenciaDigito) = digito;
        return gera(saida, d);
      };
      auto falha = [&](const std::string& texto) {
        falhas += std::string(fachada ? "  facade " : "  exports ") + NomeDaSaida(saida) + ": " + nome + " digit " + texto + "\n";
      };
      auto recusaNomeando = [&](const std::string& r, const char* digito) {
        if (!r.starts_with("!")) return falha(std::string("\"") + digito + "\" accepted");
        if (contrato::Minusculas(r).find(nome) == std::string::npos)
          falha(std::string("\"") + digito + "\" refused without naming it: " + r.substr(1));
      };
      const std::string zero = com("0");
      if (zero.starts_with("!")) {
        falha("\"0\" refused: " + zero.substr(1));
        continue;
      }
      ++conferidos;
      for (const char* digito : {"P", "X"}) {
        const std::string r = com(digito);
        if (!letra) {
          recusaNomeando(r, digito);
        } else if (r.starts_with("!")) {
          falha(std::string("\"") + digito + "\" refused: " + r.substr(1));
        } else if (saida != sImpressao && !LetraNoLugarDoZero(zero, r, digito[0])) {
          falha(std::string("\"") + digito + "\" not written where \"0\" is");
        }
      }
      if (fachada && saida == sCodigoBarras) continue;
      const std::string vazio = com("");
      if (branco & saida) {
        if (vazio.starts_with("!")) falha("blank refused: " + vazio.substr(1));
      } else {
        recusaNomeando(vazio, "");
      }
    }
  });
  EXPECT_GT(conferidos, 0) << ToUtf8(EnumName(tipo));
  EXPECT_TRUE(falhas.empty()) << ToUtf8(EnumName(tipo)) << ":\n" << falhas;
}

// Every numeric datum of the beneficiary and the title with a character outside 0-9 that no ASCII
// letter test catches: an accented letter ("é"), a superscript ("²") and, where the road carries
// it (the facade: the exports' ANSI text has no such character), a full-width digit ("１"). Each is
// refused naming the datum by the title data, the print and each remittance family, never stripped
// ("1é3" as 13) nor written. Through the exports the door refuses it; through the facade the title
// data, the print and every family refuse the beneficiary's codes and the title's nosso número and
// payer data, and every family whose record carries an instruction refuses it there.
TEST_P(ContratoDoHost, NonAsciiCharactersInANumericDatumAreRefused) {
  const TZuvoTipoCobranca tipo = GetParam();
  using Texto = std::string Host::Beneficiario::*;
  using TextoTitulo = std::string Host::Titulo::*;
  const struct {
    const char* nome;
    Texto cedente;
    TextoTitulo titulo;
    std::vector<std::string> nomes;  // lower case: the words by which a refusal names it
  } dados[] = {
      {"agência", &Host::Beneficiario::Agencia, nullptr, {"agência"}},
      {"dígito da agência", &Host::Beneficiario::AgenciaDigito, nullptr, {"dígito da agência"}},
      {"conta", &Host::Beneficiario::Conta, nullptr, {"conta"}},
      {"dígito da conta", &Host::Beneficiario::ContaDigito, nullptr, {"dígito da conta"}},
      {"código do cedente", &Host::Beneficiario::CodigoCedente, nullptr, {"código do cedente", "código do beneficiário"}},
      {"convênio", &Host::Beneficiario::Convenio, nullptr, {"convênio"}},
      {"modalidade", &Host::Beneficiario::Modalidade, nullptr, {"modalidade"}},
      {"código de transmissão", &Host::Beneficiario::CodigoTransmissao, nullptr, {"código de transmissão"}},
      {"CEP do cedente", &Host::Beneficiario::CEP, nullptr, {"cep do cedente"}},
      {"CNPJ/CPF do cedente", &Host::Beneficiario::CNPJCPF, nullptr, {"cnpj", "cpf"}},
      {"nosso número", nullptr, &Host::Titulo::NossoNumero, {"nosso número"}},
      {"carteira", nullptr, &Host::Titulo::Carteira, {"carteira"}},
      {"instrução 1", nullptr, &Host::Titulo::Instrucao1, {"instrução"}},
      {"instrução 2", nullptr, &Host::Titulo::Instrucao2, {"instrução"}},
      {"CEP do sacado", nullptr, &Host::Titulo::SacadoCEP, {"cep do sacado"}},
      {"CNPJ/CPF do sacado", nullptr, &Host::Titulo::SacadoCNPJCPF, {"cnpj", "cpf"}},
  };
  Dados base = Base(tipo);
  base.titulo.Instrucao1 = "01";
  base.titulo.Instrucao2 = "02";
  std::string falhas;
  int recusas = 0;
  ParaCadaSaida(tipo, base, [&](bool fachada, SaidaDoTitulo saida, const std::string& comBase, const Caminho& gera) {
    for (const auto& dado : dados) {
      const std::string valor = dado.cedente ? base.cedente.*dado.cedente : base.titulo.*dado.titulo;
      // A wallet is numeric where the bank numbers its wallets (not Caixa's "RG" nor HSBC's "CSB").
      if (dado.titulo == &Host::Titulo::Carteira && !StrIsNumber(FromUtf8(valor))) continue;
      // The payer and the instructions reach no barcode, and the boleto prints no instruction;
      // a family's record may carry an instruction or not.
      const bool instrucao = dado.nomes[0] == "instrução";
      if (fachada && saida == sCodigoBarras && !dado.cedente && std::string(dado.nome) != "nosso número") continue;
      if (fachada && instrucao) {
        // CrediSIS's CNAB 240 takes the instructions as the boleto's texts (credisis-cnab240 R
        // 100-179: "Instrução no Boleto", A(40)), which a C++ host may write.
        if (saida == sImpressao || (tipo == TZuvoTipoCobranca::cobCrediSIS && saida == sCnab240)) continue;
        Dados outro = base;
        outro.titulo.*dado.titulo = "09";
        if (gera(saida, outro) == comBase) continue;
      }
      for (const char* estranho : {"é", "²", "１"}) {
        if (!fachada && std::string(estranho) == "１") continue;
        const size_t meio = valor.size() / 2;
        std::string com = valor.substr(0, meio) + estranho + valor.substr(meio);
        if (!fachada) com = Host::Ansi(com.c_str());
        Dados d = base;
        (dado.cedente ? d.cedente.*dado.cedente : d.titulo.*dado.titulo) = com;
        const std::string r = gera(saida, d);
        const std::string onde = std::string(fachada ? "facade " : "exports ") + NomeDaSaida(saida) + ": " +
                                 dado.nome + " \"" + valor.substr(0, meio) + estranho + valor.substr(meio) + "\" ";
        const std::string minusculas = contrato::Minusculas(r);
        const bool nomeia = std::any_of(dado.nomes.begin(), dado.nomes.end(),
                                        [&](const std::string& n) { return minusculas.find(n) != std::string::npos; });
        if (!r.starts_with("!")) {
          falhas += "  " + onde + "accepted\n";
        } else if (!nomeia) {
          falhas += "  " + onde + "refused without naming it: " + r.substr(1) + "\n";
        } else {
          ++recusas;
        }
      }
    }
  });
  EXPECT_GT(recusas, 0) << ToUtf8(EnumName(tipo));
  EXPECT_TRUE(falhas.empty()) << ToUtf8(EnumName(tipo)) << ":\n" << falhas;
}

// Data banks issue, several in one title where they go together: the check digits of the
// beneficiary's bank as letters where its manual has them (Banco do Brasil's X, Bradesco's P),
// documents with their masks, alphanumeric CNPJs (beneficiary and payer), and due dates at both
// ends of the factor's window. The title data, the boleto and every family the layout writes take
// them, through the exports and the facade, and the records carry the documents whole.
TEST_P(ContratoDoHost, DataABankIssuesIsTakenWhole) {
  const TZuvoTipoCobranca tipo = GetParam();
  const DigitosDoBanco digitos = DigitosDe(tipo);
  const struct {
    const char* qual;
    bool aplica;
    void (*altera)(Dados&);
    const char* inteiro;  // what a record that carries the datum holds whole
  } linhas[] = {
      {"the check digits the bank's letters", digitos.letraNaAgencia || digitos.letraNaConta,
       [](Dados& d) {
         const DigitosDoBanco banco = DigitosDe(GetParam());
         if (banco.letraNaAgencia) d.cedente.AgenciaDigito = "X";
         if (banco.letraNaConta) d.cedente.ContaDigito = "P";
       },
       nullptr},
      {"masked CPF and CEP of the payer", true,
       [](Dados& d) {
         d.titulo.SacadoCNPJCPF = "111.444.777-35";
         d.titulo.SacadoCEP = "01310-100";
       },
       "11144477735"},
      {"masked CNPJ of the payer", true,
       [](Dados& d) {
         d.titulo.TipoPessoa = "pJuridica";
         d.titulo.SacadoCNPJCPF = "11.444.777/0001-61";
       },
       "11444777000161"},
      {"alphanumeric CNPJ of the payer", true,
       [](Dados& d) {
         d.titulo.TipoPessoa = "pJuridica";
         d.titulo.SacadoCNPJCPF = "12.ABC.345/01DE-35";
       },
       "12ABC34501DE35"},
      {"alphanumeric CNPJ of the beneficiary", true, [](Dados& d) { d.cedente.CNPJCPF = "12.ABC.345/01DE-35"; },
       "12ABC34501DE35"},
      {"due on the window's first day", true,
       [](Dados& d) {
         d.titulo.Vencimento = d.titulo.DataDocumento = d.titulo.DataProcessamento = "28/12/2015";
         d.titulo.DataMoraJuros = d.titulo.DataMulta = d.titulo.DataDesconto = "30/12/1899";
       },
       nullptr},
      {"due on the window's last day", true,
       [](Dados& d) {
         d.titulo.Vencimento = "06/04/2039";
         d.titulo.DataMoraJuros = d.titulo.DataMulta = d.titulo.DataDesconto = "30/12/1899";
       },
       nullptr},
  };
  const Dados base = Base(tipo);
  std::string falhas;
  int aceitos = 0;
  ParaCadaSaida(tipo, base, [&](bool fachada, SaidaDoTitulo saida, const std::string& comBase, const Caminho& gera) {
    for (const auto& linha : linhas) {
      if (!linha.aplica) continue;
      Dados d = base;
      linha.altera(d);
      const std::string r = gera(saida, d);
      const std::string onde = std::string(fachada ? "facade " : "exports ") + NomeDaSaida(saida) + ", " + linha.qual;
      if (r.starts_with("!")) {
        falhas += "  " + onde + ": refused: " + r.substr(1) + "\n";
        continue;
      }
      ++aceitos;
      if (linha.inteiro && (saida & sRemessas) && r != comBase && r.find(linha.inteiro) == std::string::npos)
        falhas += "  " + onde + ": written without " + linha.inteiro + "\n";
    }
  });
  EXPECT_GT(aceitos, 0) << ToUtf8(EnumName(tipo));
  EXPECT_TRUE(falhas.empty()) << ToUtf8(EnumName(tipo)) << ":\n" << falhas;
}

// The beneficiary field the boleto and the title data print, of a beneficiary whose agency or
// account has no check digit (a return file may give none): no layout writes the dash of the
// missing digit ("1234-/12345-6", "1234-5/12345-"); a layout whose rules need the digit may refuse.
TEST(CampoDoCedente, ADigitTheBeneficiaryHasNotGotPrintsNoDash) {
  const std::regex solto("-($|[/ ])");
  int conferidos = 0;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    const AjusteLayout ajuste = AjusteDe(tipo);
    for (const auto& [agencia, conta] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
      TZuvoBoleto boleto;
      boleto.Banco().SetTipoCobranca(tipo);
      TZuvoCedente& c = boleto.Cedente();
      CedenteDeTeste(c, ajuste, u"11.222.333/0001-81");
      if (agencia) c.SetAgenciaDigito(u"");
      if (conta) c.SetContaDigito(u"");
      TZuvoTitulo& t = boleto.CriarTituloNaLista();
      TituloDeTeste(t, ajuste, u"1", u"11.222.333/0001-81");
      std::string campo;
      try {
        campo = ToUtf8(boleto.Banco().MontarCampoCodigoCedente(t));
      } catch (const Exception&) {
        continue;
      }
      ++conferidos;
      EXPECT_FALSE(std::regex_search(campo, solto))
          << ToUtf8(EnumName(tipo)) << (agencia ? ", no agency digit" : "") << (conta ? ", no account digit" : "")
          << ": \"" << campo << "\"";
    }
  }
  EXPECT_GT(conferidos, 100);
}

std::vector<TZuvoTipoCobranca> TodosOsLeiautes() {
  std::vector<TZuvoTipoCobranca> todos;
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
    todos.push_back(static_cast<TZuvoTipoCobranca>(i));
  return todos;
}

INSTANTIATE_TEST_SUITE_P(TodosOsLeiautes, ContratoDoHost, ::testing::ValuesIn(TodosOsLeiautes()),
                         [](const ::testing::TestParamInfo<TZuvoTipoCobranca>& i) { return ToUtf8(EnumName(i.param)); });

}  // namespace
