// Every layout, both families, through the exports: host input that cannot be right is refused
// before it becomes a boleto or a record, and what a layout takes for a barcode its remittance
// takes too.
#include <gtest/gtest.h>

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
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

constexpr char kSemBanco[] = "Banco não definido, impossivel listar boleto";

class EntradaDoHost : public HostEmTodosOsLeiautes {
 protected:
  static Dados Base() {
    Dados d = DadosBase();
    d.titulo.NumeroDocumento = "NF-1";
    return d;
  }

  // The title data of the one title (its barcode is built there), or "!" and the refusal.
  std::string DadosDoTitulo(TZuvoTipoCobranca tipo, const Dados& d, const char* familia = "CNAB400") {
    const std::string preparo = Prepara(tipo, familia, d);
    if (!preparo.empty()) return preparo;
    const std::u16string r = Resposta(api::BOL_DadosTitulo(0));
    return r.starts_with(u"OK|") ? ToUtf8(r) : "!" + ToUtf8(r);
  }

  static std::string Nome(TZuvoTipoCobranca tipo) { return ToUtf8(EnumName(tipo)); }

  // Every layout but the base one.
  static std::vector<TZuvoTipoCobranca> Layouts() {
    std::vector<TZuvoTipoCobranca> todos;
    for (int i = 1; i < static_cast<int>(kEnumCount<TZuvoTipoCobranca>); ++i)
      todos.push_back(static_cast<TZuvoTipoCobranca>(i));
    return todos;
  }

};

// A negative document value, and a discount or an abatement above the value, are refused where
// the title enters, in every layout, and leave no title behind.
TEST_F(EntradaDoHost, ImpossibleAmountsAreRefusedAtNovoTitulo) {
  struct Caso {
    const char* qual;
    std::function<void(Host::Titulo&)> aplica;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"valor negativo", [](Host::Titulo& t) { t.ValorDocumento = -100000; },
       "Valor do documento negativo não é aceito: -10,00"},
      {"desconto acima do valor",
       [](Host::Titulo& t) {
         t.ValorDocumento = 15000000;
         t.ValorDesconto = 20000000;
       },
       "Valor do desconto (2.000,00) maior que o valor do documento (1.500,00) não é aceito"},
      {"abatimento acima do valor",
       [](Host::Titulo& t) {
         t.ValorDocumento = 15000000;
         t.ValorAbatimento = 15000100;
       },
       "Valor do abatimento (1.500,01) maior que o valor do documento (1.500,00) não é aceito"},
  };
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    for (const Caso& caso : casos) {
      Dados d = Base();
      caso.aplica(d.titulo);
      EXPECT_EQ(Prepara(tipo, "CNAB400", d), std::string("!") + caso.mensagem) << Nome(tipo) << ": " << caso.qual;
      EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0) << Nome(tipo);
    }
    // The whole value off is still a title the host may mean.
    Dados d = Base();
    d.titulo.ValorDesconto = d.titulo.ValorDocumento;
    d.titulo.ValorAbatimento = d.titulo.ValorDocumento;
    EXPECT_EQ(Prepara(tipo, "CNAB400", d), "") << Nome(tipo);
  }
}

// The factor carries 08/10/1997 (0001) to 13/10/2049, the last day of the cycle that restarted
// at 1000 on 22/02/2025. Any other due date is refused by the title data, which builds the
// barcode, and by every remittance family, naming the date; its ends are taken.
TEST_F(EntradaDoHost, DueDatesNoFactorCarriesAreRefusedEverywhere) {
  const char* const foraDoAlcance[] = {"10/02/2090", "14/10/2049", "10/02/1990", "07/10/1997"};
  int barras = 0, remessas = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    if (!DadosDoTitulo(tipo, Base()).starts_with("!")) {
      ++barras;
      for (const char* data : foraDoAlcance) {
        Dados d = Base();
        d.titulo.Vencimento = data;
        const std::string resposta = DadosDoTitulo(tipo, d);
        EXPECT_TRUE(resposta.starts_with(std::string("!Vencimento ") + data + " fora do alcance do fator"))
            << Nome(tipo) << " " << data << ": " << resposta.substr(0, 140);
      }
      Dados ultimo = Base();
      ultimo.titulo.Vencimento = "13/10/2049";
      const std::vector<std::u16string> campos = Campos(FromUtf8(DadosDoTitulo(tipo, ultimo)));
      ASSERT_GE(campos.size(), 6u) << Nome(tipo);
      EXPECT_EQ(campos[5].substr(5, 4), u"9999") << Nome(tipo);
      Dados primeiro = Base();
      primeiro.titulo.Vencimento = "08/10/1997";
      EXPECT_FALSE(DadosDoTitulo(tipo, primeiro).starts_with("!")) << Nome(tipo);
    }
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      if (Remessa(tipo, familia, Base()).starts_with("!")) continue;
      ++remessas;
      for (const char* data : {"10/02/2090", "10/02/1990"}) {
        Dados d = Base();
        d.titulo.Vencimento = data;
        const std::string resposta = Remessa(tipo, familia, d);
        EXPECT_TRUE(resposta.starts_with(std::string("!Vencimento ") + data + " fora do alcance do fator"))
            << Nome(tipo) << " " << familia << " " << data << ": " << resposta.substr(0, 140);
      }
    }
  }
  EXPECT_GT(barras, 40);
  EXPECT_GT(remessas, 60);
}

// Without a bank the title data and the remittance refuse as printing does, instead of a
// 19-digit "barcode" and a file of a header and a trailer.
TEST_F(EntradaDoHost, NoBankChosenIsRefusedByTitleDataAndRemittance) {
  for (const char* familia : {"CNAB400", "CNAB240"}) {
    DiretorioTemporario dir;
    ASSERT_EQ(Prepara(TZuvoTipoCobranca::cobNenhum, familia, Base(), dir.Caminho()), "");
    EXPECT_EQ(ToUtf8(Resposta(api::BOL_DadosTitulo(0))), kSemBanco) << familia;
    EXPECT_EQ(ToUtf8(Resposta(api::BOL_DadosUltimoTitulo())), kSemBanco) << familia;
    EXPECT_EQ(ToUtf8(Resposta(api::BOL_GerarRemessa(1))), kSemBanco) << familia;
    EXPECT_TRUE(dir.Entradas().empty()) << familia;
  }
}

// The document number is the host's key for the return: where a layout writes it, it is written
// whole or the remittance is refused naming it, never cut ("/01" and "/02" would come back as
// one title). A number of 26 characters fits no field.
TEST_F(EntradaDoHost, DocumentNumberIsWrittenWholeOrRefused) {
  int verificados = 0, recusados = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      if (Remessa(tipo, familia, Base()).starts_with("!")) continue;
      for (const std::string documento : {"NFX123456/01", "NFX4567890123456789012345Z"}) {
        Dados d = Base();
        d.titulo.NumeroDocumento = documento;
        const std::string arquivo = Remessa(tipo, familia, d);
        ++verificados;
        if (arquivo.starts_with("!")) {
          ++recusados;
          EXPECT_TRUE(arquivo.starts_with("!Número do documento: o valor " + documento + " não cabe"))
              << Nome(tipo) << " " << familia << ": " << arquivo.substr(0, 140);
          continue;
        }
        EXPECT_FALSE(arquivo.find("NFX") != std::string::npos && arquivo.find(documento) == std::string::npos)
            << Nome(tipo) << " " << familia << ": " << documento << " written cut";
      }
    }
  }
  EXPECT_GT(verificados, 100);
  EXPECT_GT(recusados, 30);
}

// The example: Itaú's 40 columns used to end in "KUBITSCHEK" and lose "1909".
TEST(LogradouroComNumero, TheStreetGivesWayToTheNumber) {
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK", u" ", u"1909", 40),
            u"AVENIDA PRESIDENTE JUSCELINO KUBITS 1909");
  // Blanks where the cut falls go, so the number is not pushed apart from the street's last word.
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"RUA DAS FLORES  AMARELAS", u", ", u"12", 20), u"RUA DAS FLORES, 12");
  // What fits, and a street without a number, are left as they are.
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"Rua A ", u", ", u"10", 40), u"Rua A , 10");
  EXPECT_EQ(TZuvoBancoClass::LogradouroComNumero(u"AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK X", u" ", u"", 40),
            u"AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK X ");
}

// A street and its house number sharing a field: the street gives way, the number survives in
// every layout that writes the street. CrediSIS cuts a long district and city to its fields.
TEST_F(EntradaDoHost, HouseNumberSurvivesALongStreet) {
  int verificados = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      Dados d = Base();
      d.titulo.SacadoLogradouro = "AVENIDA PRESIDENTE JUSCELINO KUBITSCHEK DE OLIVEIRA";
      d.titulo.SacadoNumero = "7319";
      const std::string arquivo = Remessa(tipo, familia, d);
      if (arquivo.starts_with("!")) continue;
      // These records have a field for the street alone and none for the number.
      const bool soLogradouro = (tipo == TZuvoTipoCobranca::cobBanestes && std::string(familia) == "CNAB240") ||
                                (tipo == TZuvoTipoCobranca::cobBS2 && std::string(familia) == "CNAB400");
      if (soLogradouro) continue;
      size_t inicio = 0;
      while (inicio < arquivo.size()) {
        const size_t fim = arquivo.find("\r\n", inicio);
        const std::string linha = arquivo.substr(inicio, fim - inicio);
        const std::string maiusculas = ToUtf8(UpperCase(FromUtf8(linha)));
        if (maiusculas.find("AVENIDA PRESIDENTE") != std::string::npos) {
          ++verificados;
          EXPECT_NE(linha.find("7319"), std::string::npos) << Nome(tipo) << " " << familia << ": " << linha;
        }
        inicio = fim == std::string::npos ? arquivo.size() : fim + 2;
      }
    }
  }
  EXPECT_GT(verificados, 50);

  Dados d = Base();
  d.titulo.SacadoBairro = "JARDIM DAS FLORES DO NORTE X";
  d.titulo.SacadoCidade = "SAO JOSE DOS CAMPOS DO SULX";
  const std::string arquivo = Remessa(TZuvoTipoCobranca::cobCrediSIS, "CNAB400", d);
  ASSERT_FALSE(arquivo.starts_with("!")) << arquivo;
  EXPECT_NE(arquivo.find("JARDIM DAS FLORES DO NORT"), std::string::npos);
  EXPECT_NE(arquivo.find("SAO JOSE DOS CAMPOS DO SU"), std::string::npos);
}

// One answer per wallet, in every layout and every family it writes: a wallet whose barcode the
// layout builds is taken by the remittance of the family the host chose, and one that remittance
// refuses is refused by the barcode too. The wallets are the documented ones of every layout, and
// a few no layout may take as they are: letters, an unknown number, one longer than any wallet.
TEST_F(EntradaDoHost, EachWalletGetsOneAnswer) {
  const char* const carteiras[] = {"1",   "2",   "3",   "4",   "5",   "6",   "9",   "09",  "11",  "12",  "17",
                                   "18",  "19",  "21",  "001", "101", "102", "104", "109", "110", "112", "121",
                                   "157", "175", "201", "999", "0101", "0102", "0201", "RG", "SR", "CR", "DE",
                                   "CS",  "CSB", "CNR", "D",   "I",   "X",   "XX",  "A",   "12345"};
  using enum TZuvoTipoCobranca;
  int comparados = 0, aceitos = 0, recusados = 0;
  for (const TZuvoTipoCobranca tipo : Layouts()) {
    const AjusteLayout ajuste = AjusteDe(tipo);
    Dados base = Base();
    base.cedente.Agencia = ToUtf8(ajuste.agencia);
    base.cedente.CodigoCedente = ToUtf8(ajuste.codigoCedente);
    base.cedente.Convenio = ToUtf8(ajuste.convenio);
    base.titulo.Carteira = ToUtf8(ajuste.carteira);
    // What these layouts' barcodes need beyond what AjusteDe gives for their records.
    if (tipo == cobBradescoSICOOB) base.cedente.Convenio = "123";
    if (tipo == cobBancoCECRED) base.cedente.Convenio = "123456";
    if (tipo == cobBTGPactual) base.cedente.Conta = "1234567";
    EXPECT_FALSE(DadosDoTitulo(tipo, base).starts_with("!")) << Nome(tipo) << ": no barcode on its own wallet";
    for (const char* familia : {"CNAB400", "CNAB240"}) {
      if (Remessa(tipo, familia, base).starts_with("!")) continue;
      for (const char* carteira : carteiras) {
        // HSBC's CNR is collection without registration: boletos the bank never receives a file for.
        if (tipo == cobHSBC && (std::string(carteira) == "CNR" || std::string(carteira) == "2")) continue;
        Dados d = base;
        d.titulo.Carteira = carteira;
        const std::string dados = DadosDoTitulo(tipo, d, familia);
        const std::string remessa = Remessa(tipo, familia, d);
        const bool barras = !dados.starts_with("!");
        ++comparados;
        ++(barras ? aceitos : recusados);
        EXPECT_EQ(barras, !remessa.starts_with("!"))
            << Nome(tipo) << " " << familia << " wallet \"" << carteira << "\": barcode "
            << (barras ? "OK" : dados.substr(0, 120)) << " / remittance "
            << (remessa.starts_with("!") ? remessa.substr(0, 120) : "OK");
      }
    }
  }
  EXPECT_GT(comparados, 3000);
  EXPECT_GT(aceitos, 1000);
  EXPECT_GT(recusados, 1000);
}

// Caixa's 7-digit beneficiary codes (since 2020, from 1100000) through the exports, which set no
// layout version: the barcode carries the code itself, with no check digit of its own.
TEST_F(EntradaDoHost, CaixaSevenDigitBeneficiaryCode) {
  Dados d = Base();
  d.cedente.CodigoCedente = "1100123";
  d.titulo.Carteira = "RG";
  d.titulo.NossoNumero = "1";
  const std::vector<std::u16string> campos = Campos(FromUtf8(DadosDoTitulo(TZuvoTipoCobranca::cobCaixaEconomica, d)));
  ASSERT_GE(campos.size(), 6u) << ToUtf8(campos[0]);
  EXPECT_EQ(campos[5].substr(19, 24), u"110012300010004000000001");
  for (const char* familia : {"CNAB400", "CNAB240"})
    EXPECT_NE(Remessa(TZuvoTipoCobranca::cobCaixaEconomica, familia, d).find("1100123"), std::string::npos) << familia;
}

// Santander: one check digit over the whole 12-digit nosso número, whichever family is chosen.
// 123456789012 weighs 272 (weights 2 to 9 from the right), remainder 8, digit 3.
TEST_F(EntradaDoHost, SantanderOneCheckDigitInEveryFamily) {
  Dados d = Base();
  d.cedente.CodigoCedente = "1234567";
  d.cedente.Modalidade = "101";
  d.titulo.Carteira = "101";
  d.titulo.NossoNumero = "123456789012";
  for (const char* familia : {"CNAB400", "CNAB240"}) {
    ASSERT_EQ(Prepara(TZuvoTipoCobranca::cobSantander, familia, d), "") << familia;
    const std::vector<std::u16string> campos = Campos(Resposta(api::BOL_DadosUltimoTitulo()));
    ASSERT_GE(campos.size(), 9u) << familia;
    EXPECT_EQ(campos[5].substr(27, 13), u"1234567890123") << familia;
    EXPECT_EQ(campos[8], u"123456789012 3") << familia;
  }
  const std::string cnab240 = Remessa(TZuvoTipoCobranca::cobSantander, "CNAB240", d);
  EXPECT_NE(cnab240.find("1234567890123"), std::string::npos);
}

}  // namespace
