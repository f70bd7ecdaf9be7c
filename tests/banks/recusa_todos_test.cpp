// Every layout, both families, through the exports: a code or number the host typed is written as
// given or refused, never cut or stripped into another one. Each case writes the remittance three
// times: with the bad value, with the value the bad one would silently become, and with another
// value; a file equal to the second's but not to the third's carried the bad value changed. And
// every code the host types (agency, account, their digits, beneficiary code, agreement, modality,
// transmission code, wallet, instructions, postal code) with a letter among its digits or a
// thousand digits is refused, or leaves the file as it is without it: a record has no room for a
// thousand digits, and a letter in a numeric field is no number the bank can read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "api/library.h"
#include "banks/host_todos_layouts.h"
#include "banks/todos_layouts.h"
#include "api/messagebox.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "core/remessa_apoio.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// A value, the one it must not silently become, and a third that tells whether the field is
// written at all.
struct Caso {
  const char* campo;
  std::function<void(Dados&, const char*)> aplica;
  const char* ruim;
  const char* mudado;
  const char* outro;
};

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {"dígito da agência", [](Dados& d, const char* v) { d.cedente.AgenciaDigito = v; }, "12", "1", "2"},
      {"dígito da conta", [](Dados& d, const char* v) { d.cedente.ContaDigito = v; }, "12", "1", "2"},
      {"carteira com letras", [](Dados& d, const char* v) { d.titulo.Carteira = v; }, "1A", "1", "2"},
      {"instrução 1 com letras", [](Dados& d, const char* v) { d.titulo.Instrucao1 = v; }, "1A", "1", "2"},
      {"instrução 2 com letras", [](Dados& d, const char* v) { d.titulo.Instrucao2 = v; }, "1A", "1", "2"},
      {"modalidade com letras", [](Dados& d, const char* v) { d.cedente.Modalidade = v; }, "1A", "1", "2"},
      {"CEP do sacado com letras", [](Dados& d, const char* v) { d.titulo.SacadoCEP = v; }, "0131A100", "0131100",
       "02310100"},
      {"convênio longo", [](Dados& d, const char* v) { d.cedente.Convenio = v; }, "9876543210987654321098765",
       "9876543210987654321098764", "8876543210987654321098765"},
      {"código do cedente longo", [](Dados& d, const char* v) { d.cedente.CodigoCedente = v; },
       "9876543210987654321098765", "9876543210987654321098764", "8876543210987654321098765"},
  };
  return casos;
}

class RecusaTodosOsLeiautes : public HostEmTodosOsLeiautes {
 protected:
  static Dados Base() {
    return DadosBase();
  }

  // As Remessa, the agency and account first emptied: their setters zero-fill to the selected
  // layout's width but keep a value equal to the one held, so a file would otherwise depend on the
  // layouts and values tried before.
  std::string RemessaNova(TZuvoTipoCobranca tipo, const char* familia, const Dados& d) {
    Initialize().Boleto->Cedente().SetAgencia({});
    Initialize().Boleto->Cedente().SetConta({});
    return Remessa(tipo, familia, d);
  }

  // The base with the agency, wallet, beneficiary code and agreement the layout takes, so that
  // every layout writes both families it can.
  static Dados Base(TZuvoTipoCobranca tipo) { return ComAjusteDe(tipo, DadosBase()); }
};

// A code the host types, by the argument that carries it.
struct Codigo {
  const char* nome;
  std::string Host::Beneficiario::*cedente;
  std::string Host::Titulo::*titulo;
  // Whether its bank may give it letters (a check digit such as "X"): then only its length is tried.
  bool letrasValidas = false;

  std::string& Em(Dados& d) const { return cedente ? d.cedente.*cedente : d.titulo.*titulo; }
};

const Codigo kCodigos[] = {
    {"agência", &Host::Beneficiario::Agencia, nullptr},
    {"dígito da agência", &Host::Beneficiario::AgenciaDigito, nullptr, true},
    {"conta", &Host::Beneficiario::Conta, nullptr},
    {"dígito da conta", &Host::Beneficiario::ContaDigito, nullptr, true},
    {"código do cedente", &Host::Beneficiario::CodigoCedente, nullptr},
    {"convênio", &Host::Beneficiario::Convenio, nullptr},
    {"modalidade", &Host::Beneficiario::Modalidade, nullptr},
    {"código de transmissão", &Host::Beneficiario::CodigoTransmissao, nullptr},
    {"carteira", nullptr, &Host::Titulo::Carteira},
    {"instrução 1", nullptr, &Host::Titulo::Instrucao1},
    {"instrução 2", nullptr, &Host::Titulo::Instrucao2},
    {"CEP do sacado", nullptr, &Host::Titulo::SacadoCEP},
};

// The value with a letter in the place of one of its digits (a blank code gets two characters).
std::string ComLetra(std::string valor) {
  if (valor.empty()) return "1A";
  valor[valor.size() / 2] = 'A';
  return valor;
}

// Where a layout's bank gives a code letters, the record carries them as typed: these pairs are
// not tried with a letter.
bool LetrasDoBanco(const Codigo& codigo, const std::string& base) {
  if (codigo.letrasValidas) return true;
  // A wallet given in letters (Caixa's "RG", HSBC's "CSB") is a code of letters.
  return std::any_of(base.begin(), base.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// What a layout's bank table says otherwise of a field: a text field takes the code's letters as
// typed (the file must then carry the lettered value whole), and a few take a part of a longer
// value by the bank's own rule.
struct Excecao {
  TZuvoTipoCobranca tipo;
  const char* familia;  // nullptr: both
  const char* campo;
  bool letras, parte;
};

using enum TZuvoTipoCobranca;
constexpr Excecao kExcecoes[] = {
    // The beneficiary code is the bank's text, blank-filled (Fibra's manual: X(20)).
    {cobDaycoval, "CNAB400", "código do cedente", true, false},
    {cobBancoPine, "CNAB400", "código do cedente", true, false},
    {cobBancoPineBradesco, "CNAB400", "código do cedente", true, false},
    {cobBancoIndustrialBrasil, "CNAB400", "código do cedente", true, false},
    {cobBancoFibra, "CNAB400", "código do cedente", true, false},
    {cobCitiBank, "CNAB240", "código do cedente", true, false},
    {cobBancoPefisa, "CNAB400", "código de transmissão", true, false},
    // The collecting agency is the agreement's first four digits.
    {cobBRB, "CNAB400", "convênio", false, true},
    // CrediSIS's CNAB 240 prints the two instructions on the boleto: texts of 40, cut as texts.
    {cobCrediSIS, "CNAB240", "instrução 1", true, true},
    {cobCrediSIS, "CNAB240", "instrução 2", true, true},
};

const Excecao* ExcecaoDe(TZuvoTipoCobranca tipo, const char* familia, const Codigo& codigo) {
  for (const Excecao& e : kExcecoes)
    if (e.tipo == tipo && (!e.familia || std::string(e.familia) == familia) && std::string(e.campo) == codigo.nome)
      return &e;
  return nullptr;
}

TEST_F(RecusaTodosOsLeiautes, NoCodeIsCutOrStrippedIntoAnother) {
  int verificados = 0, formas = 0;
  const std::string milDigitos(1000, '9');
  for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i) {
    const auto tipo = static_cast<TZuvoTipoCobranca>(i);
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      const std::string onde = ToUtf8(EnumName(tipo)) + " " + familia;
      if (!Remessa(tipo, familia, Base()).starts_with("!")) {
        for (const Caso& caso : Casos()) {
          Dados ruim = Base(), mudado = Base(), outro = Base();
          caso.aplica(ruim, caso.ruim);
          caso.aplica(mudado, caso.mudado);
          caso.aplica(outro, caso.outro);
          const std::string comRuim = Remessa(tipo, familia, ruim);
          if (comRuim.starts_with("!")) continue;
          const std::string comMudado = Remessa(tipo, familia, mudado);
          const std::string comOutro = Remessa(tipo, familia, outro);
          ++verificados;
          EXPECT_FALSE(comRuim == comMudado && comMudado != comOutro)
              << onde << ": " << caso.campo << " \"" << caso.ruim << "\" written as \"" << caso.mudado << "\"";
        }
      }

      // Each code with a letter and with a thousand digits: refused, or not carried at all.
      const std::string base = RemessaNova(tipo, familia, Base(tipo));
      if (base.starts_with("!")) continue;
      for (const Codigo& codigo : kCodigos) {
        Dados comBase = Base(tipo);
        const std::string valorBase = codigo.Em(comBase);
        std::vector<std::pair<const char*, std::string>> valores = {{"mil dígitos", milDigitos}};
        if (!LetrasDoBanco(codigo, valorBase)) valores.push_back({"com letra", ComLetra(valorBase)});
        const Excecao* excecao = ExcecaoDe(tipo, familia, codigo);
        for (const auto& [forma, valor] : valores) {
          Dados d = Base(tipo);
          codigo.Em(d) = valor;
          const std::string arquivo = RemessaNova(tipo, familia, d);
          ++formas;
          if (arquivo.starts_with("!") || arquivo == base) continue;
          if (excecao && valor == milDigitos && excecao->parte) continue;
          if (excecao && valor != milDigitos && excecao->letras && arquivo.find(valor) != std::string::npos) continue;
          ADD_FAILURE() << onde << ": " << codigo.nome << " " << forma << " \"" << valor.substr(0, 12)
                        << (valor.size() > 12 ? "..." : "") << "\" answered OK and changed the file";
        }
      }
      // A postal code of seven digits is written as eight, never with a blank in a numeric field:
      // zero-filled on the left, as a number that lost its leading zero, or on the right where the
      // bank's table fills the code from the left.
      Dados sete = Base(tipo), esquerda = Base(tipo), direita = Base(tipo);
      sete.titulo.SacadoCEP = "1301000";
      esquerda.titulo.SacadoCEP = "01301000";
      direita.titulo.SacadoCEP = "13010000";
      const std::string comSete = RemessaNova(tipo, familia, sete);
      if (!comSete.starts_with("!")) {
        EXPECT_TRUE(comSete == RemessaNova(tipo, familia, esquerda) || comSete == RemessaNova(tipo, familia, direita))
            << onde << ": CEP do sacado 1301000";
      }
    }
  }
  EXPECT_GT(verificados, 0);
  EXPECT_GT(formas, 1000);
}

// The records found stripping, cutting or keeping letters, each through the exports: the code is
// refused naming it, where the file used to carry another one.
TEST_F(RecusaTodosOsLeiautes, CodesOnceStrippedOrCutAreRefusedNamingThem) {
  const std::string mil(1000, '1');
  const struct {
    TZuvoTipoCobranca tipo;
    const char* familia;
    const char* codigo;
    std::string valor;
    const char* nomeado;
  } casos[] = {
      {cobCaixaEconomica, "CNAB400", "agência", "1A34", "Agência"},
      {cobBanrisul, "CNAB400", "código do cedente", "12A4567", "Código do cedente"},
      {cobBanese, "CNAB400", "agência", "1A", "Agência"},
      {cobBancoDoBrasil, "CNAB400", "convênio", "12A4567", "Convênio"},
      {cobBancoDoBrasil, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBRB, "CNAB400", "convênio", "12A4567", "Convênio"},
      {cobBradesco, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBancoob, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBancoCECRED, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBanese, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobUnicredRS, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBancoCresol, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBTGPactual, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBancoABCBrasil, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobMoneyPlus, "CNAB240", "convênio", "12A4567", "Convênio"},
      {cobBradesco, "CNAB400", "código do cedente", "12A4567", "Código do cedente"},
      {cobBancoAlfa, "CNAB400", "código do cedente", "12A4567", "Código do cedente"},
      {cobUnicredRS, "CNAB400", "código do cedente", "12A4567", "Código do cedente"},
      {cobUnicredES, "CNAB400", "código do cedente", "12A4567", "Código do cedente"},
      {cobBancoDoBrasil, "CNAB400", "modalidade", "1A", "Modalidade"},
      {cobBancoob, "CNAB400", "modalidade", "1A", "Modalidade"},
      {cobUnicredRS, "CNAB240", "carteira", "12AB", "Carteira"},
      {cobUnicredRS, "CNAB240", "carteira", "170", "Carteira"},
      {cobUnicredES, "CNAB240", "carteira", "170", "Carteira"},
      {cobBancoDoBrasil, "CNAB240", "carteira", mil, "Carteira"},
      {cobBanestes, "CNAB400", "carteira", mil, "Carteira"},
      {cobBanese, "CNAB400", "carteira", mil, "Carteira"},
      {cobBancoABCBrasil, "CNAB400", "carteira", mil, "Carteira"},
      {cobBancoSofisaSantander, "CNAB400", "carteira", mil, "Carteira"},
      {cobUnicredRS, "CNAB240", "carteira", mil, "Carteira"},
      {cobBancoDaAmazonia, "CNAB240", "carteira", mil, "Carteira"},
      {cobUniprime, "CNAB400", "carteira", mil, "Carteira"},
      {cobBancoMercantil, "CNAB400", "modalidade", "123", "Modalidade"},
      {cobBancoDoBrasil, "CNAB400", "instrução 1", "123", "Instrução 1"},
      {cobBicBanco, "CNAB400", "instrução 1", "123", "Instrução 1"},
      {cobUniprime, "CNAB400", "instrução 1", "123", "Instrução 1"},
  };
  for (const auto& c : casos) {
    Dados d = Base(c.tipo);
    std::find_if(std::begin(kCodigos), std::end(kCodigos), [&](const Codigo& k) {
      return std::string(k.nome) == c.codigo;
    })->Em(d) = c.valor;
    // The datum's name, whatever the case of its first letter.
    std::string resposta = RemessaNova(c.tipo, c.familia, d);
    for (char& ch : resposta) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::string nomeado = c.nomeado;
    for (char& ch : nomeado) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(resposta.starts_with("!") && resposta.find(nomeado) != std::string::npos)
        << ToUtf8(EnumName(c.tipo)) << " " << c.familia << " " << c.codigo << " \"" << c.valor.substr(0, 12)
        << "\": " << resposta.substr(0, 160);
  }
  // Banese's title data over a lettered agency name it too, in place of a bare conversion error.
  Dados banese = Base(cobBanese);
  banese.cedente.Agencia = "1A";
  Initialize().Boleto->Cedente().SetAgencia({});
  ASSERT_EQ(Prepara(cobBanese, "CNAB400", banese), "");
  const std::string dados = ToUtf8(Resposta(api::BOL_DadosTitulo(0)));
  EXPECT_NE(dados.find("Agência"), std::string::npos) << dados;
  EXPECT_EQ(dados.find("is not a valid integer value"), std::string::npos) << dados;

  // A seven-digit postal code is refused naming it, never written as a blank and seven digits in a
  // numeric field.
  for (const auto& [tipo, familia] : {std::pair{cobBancoDoBrasil, "CNAB400"}, {cobCaixaSicob, "CNAB400"},
                                      {cobBancoCECRED, "CNAB400"}, {cobCrediSIS, "CNAB400"},
                                      {cobBancoDaAmazonia, "CNAB240"}}) {
    Dados d = Base(tipo);
    d.titulo.SacadoCEP = "1301000";
    const std::string arquivo = RemessaNova(tipo, familia, d);
    EXPECT_TRUE(arquivo.starts_with("!") && arquivo.find("CEP do sacado") != std::string::npos)
        << ToUtf8(EnumName(tipo)) << " " << familia << ": " << arquivo;
    EXPECT_EQ(arquivo.find(" 1301000"), std::string::npos) << ToUtf8(EnumName(tipo)) << " " << familia;
  }
}

// Layouts without CNAB 240 title records refuse the family, as the others without them do,
// instead of answering "OK" for a file with an empty line where each title belongs.
TEST_F(RecusaTodosOsLeiautes, Cnab240WithoutTitleRecordsIsRefused) {
  struct Leiaute {
    TZuvoTipoCobranca tipo;
    const char* nome;
  } leiautes[] = {{TZuvoTipoCobranca::cobBancoC6, "C6BANK"},
                  {TZuvoTipoCobranca::cobBancoPine, "Pine"},
                  {TZuvoTipoCobranca::cobDaycoval, "Banco Daycoval"},
                  {TZuvoTipoCobranca::cobUniprimeNortePR, "SISPRIME"}};
  for (const Leiaute& l : leiautes) {
    ASSERT_FALSE(Remessa(l.tipo, "CNAB400", Base()).starts_with("!")) << l.nome;
    EXPECT_EQ(Remessa(l.tipo, "CNAB240", Base()),
              std::string("!O ") + l.nome + " não tem registros de título no CNAB 240: gere a remessa em CNAB 400");
  }
}

// Banco do Brasil for SICOOB writes titles in CNAB 240 only: its CNAB 400 file would be a
// header and a trailer answered "OK" while no title reaches the bank.
TEST_F(RecusaTodosOsLeiautes, Cnab400WithoutTitleRecordsIsRefused) {
  ASSERT_FALSE(Remessa(TZuvoTipoCobranca::cobBancoDoBrasilSICOOB, "CNAB240", Base()).starts_with("!"));
  EXPECT_EQ(Remessa(TZuvoTipoCobranca::cobBancoDoBrasilSICOOB, "CNAB400", Base()),
            "!O Banco do Brasil para o SICOOB não tem registros de título no CNAB 400: gere a remessa em CNAB 240");
}

// Daycoval's record carries the protest's days where its bank's frame reads them ("Prazo", 392-393),
// never dropped from a file answered "OK"; without a protest, zero days.
TEST_F(RecusaTodosOsLeiautes, DaycovalSendsTheProtestTerm) {
  Dados d = Base();
  d.titulo.DataProtesto = "20/04/2024";
  const std::string com = Remessa(TZuvoTipoCobranca::cobDaycoval, "CNAB400", d);
  const std::string sem = Remessa(TZuvoTipoCobranca::cobDaycoval, "CNAB400", Base());
  ASSERT_FALSE(com.starts_with("!")) << com;
  ASSERT_FALSE(sem.starts_with("!")) << sem;
  EXPECT_EQ(LinhasDoTexto(com)[1].substr(391, 2), "10");
  EXPECT_EQ(LinhasDoTexto(sem)[1].substr(391, 2), "00");
}

// Interest, discount and fine dates written with a two-digit year by the shared date rules: one
// the bank would read in another century is refused, naming the date.
TEST_F(RecusaTodosOsLeiautes, TwoDigitYearOutsideTheWindowIsRefused) {
  struct Data {
    TZuvoTipoCobranca tipo;
    const char* qual;
    std::function<void(Dados&)> aplica;
  };
  const Data datas[] = {
      {TZuvoTipoCobranca::cobBancoInter, "juros",
       [](Dados& d) {
         d.titulo.ValorMoraJuros = 500;
         d.titulo.DataMoraJuros = "15/06/2100";
       }},
      // A discount date lies on or before the due date: it leaves the window by the century before.
      {TZuvoTipoCobranca::cobItau, "desconto",
       [](Dados& d) {
         d.titulo.ValorDesconto = 500;
         d.titulo.DataDocumento = d.titulo.DataProcessamento = d.titulo.DataDesconto = "15/06/1970";
       }},
      {TZuvoTipoCobranca::cobBancoSafra, "multa",
       [](Dados& d) {
         d.titulo.PercentualMulta = 20000;
         d.titulo.DataMulta = "15/06/2100";
       }},
  };
  for (const Data& data : datas) {
    Dados d = Base();
    data.aplica(d);
    const std::string resposta = Remessa(data.tipo, "CNAB400", d);
    const std::string dia = d.titulo.ValorDesconto > 0 ? "15/06/1970" : "15/06/2100";
    EXPECT_TRUE(resposta.starts_with("!A data " + dia + " não pode ser gravada com o ano em dois dígitos"))
        << ToUtf8(EnumName(data.tipo)) << " " << data.qual << ": " << resposta.substr(0, 120);
  }
}

// Unicred SC holds its nosso número in eleven places, and the CNAB 240 segment it shares with
// Unicred takes ten and the digit. A leading zero names the same number and goes; an eleventh
// significant digit is refused in words, not written with its digit pushed out of the field or its
// number cut. Its CNAB 400 detail carries it whole.
TEST_F(RecusaTodosOsLeiautes, UnicredScCnab240RefusesANossoNumeroItCannotHold) {
  Dados d = Base();
  d.titulo.Carteira = "09";
  d.titulo.NossoNumero = "1";
  const std::string arquivo = Remessa(TZuvoTipoCobranca::cobUnicredSC, "CNAB240", d);
  ASSERT_FALSE(arquivo.starts_with("!")) << arquivo;
  // The digit as the title prints it: the nosso número's last character.
  const std::u16string impresso = Campos(Resposta(api::BOL_DadosTitulo(0)))[8];
  std::string p;
  for (const std::string& linha : LinhasDoTexto(arquivo))
    if (linha.size() == 240 && linha[13] == 'P') p = linha;
  ASSERT_FALSE(p.empty());
  EXPECT_EQ(p.substr(37, 11), "0000000001" + ToUtf8(impresso.substr(impresso.size() - 1)));

  d.titulo.NossoNumero = "12345678901";
  EXPECT_EQ(Remessa(TZuvoTipoCobranca::cobUnicredSC, "CNAB240", d),
            "!UNICRED SC (BRADESCO): o nosso número 12345678901 tem 11 posições e o segmento P do CNAB 240 leva 10 "
            "e o dígito verificador: gere a remessa em CNAB 400");
  EXPECT_FALSE(Remessa(TZuvoTipoCobranca::cobUnicredSC, "CNAB400", d).starts_with("!"));
}

}  // namespace
