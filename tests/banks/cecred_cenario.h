/*
 * Prepares the library's process-wide state for one test, then lets the test write a remittance
 * and read it back as a list of records. A test registers one of the sample titles, may adjust it
 * through Titulo, and calls Gerar, which sends the options, generates the file and splits it into
 * lines. Library state outlives a test, so the fixture empties the title list both on entry and on
 * exit.
 */
#pragma once
// Banco Cecred through the exports in the test's own process: a beneficiary of agency 0101-5,
// account 12345-6 and agreement 123456, the clock pinned to 15 March 2024 10:20:30, files in a
// directory of the test's own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "api/library.h"
#include "banks/BancoCecred.h"
#include "banks/sicredi_cenario.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "support/exports_diretos.h"
#include "support/host.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste_cecred {

// The record and line builders typed column by column are the ones of the Sicredi tests.
using teste_sicredi::Linha;
using teste_sicredi::Registro;
using teste::Host;

class ExportsCecred : public ::testing::Test {
 protected:
  ExportsCecred() {
    // Process id and test name together keep parallel runs out of each other's files; the removal
    // below covers a directory left behind under the same name.
    dir_ = std::filesystem::temp_directory_path() /
           ("tavro_cecred_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow;
    // a failed step is recorded and the rest still runs.
    EXPECT_EQ(teste::DefineBancoDireto("cobBancoCECRED"), u"OK");
    EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    beneficiario.Agencia = "0101";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    beneficiario.Convenio = "123456";
    beneficiario.Modalidade = "1";
    EXPECT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    opcoes.NomeArqRemessa = "remessa.txt";
    EXPECT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  }
  // The body runs before the members are destroyed, so the pinned clock and regional settings
  // still hold during this cleanup.
  ~ExportsCecred() override {
    Boleto().SetNomeArqRetorno({});
    api::BOL_LimparBoletos();
    std::filesystem::remove_all(dir_);
  }

  // A null answer becomes an empty string, so comparing it with "OK" fails normally instead of
  // reading through null.
  static std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }
  static TZuvoBoleto& Boleto() { return *Initialize().Boleto; }
  // The cast is unchecked: it holds only while cobBancoCECRED is the selected bank.
  static TZuvoBancoCecred& Cecred() { return static_cast<TZuvoBancoCecred&>(Boleto().Banco().BancoClass()); }
  static TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }

  // Returns the library's answer, "OK" or the refusal text, and discards what was printed to
  // stderr. GoogleTest allows one stderr capture at a time, so each must be closed before the next
  // begins.
  std::u16string GerarRemessa(int numero) {
    ::testing::internal::CaptureStderr();
    const std::u16string resposta = Texto(api::BOL_GerarRemessa(numero));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }
  std::u16string LerRetorno(const std::filesystem::path& arquivo) {
    ::testing::internal::CaptureStderr();
    const std::u16string resposta = Texto(api::BOL_LerRetorno(arquivo.string().c_str()));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }
  std::vector<std::u16string> Dados(int posicao) { return teste::Campos(Texto(api::BOL_DadosTitulo(posicao))); }

  // Splits on CR LF and requires the last line to end with it too: "AB\r\nCD\r\n" moves ini from 0
  // to 4 to 8, the file's size. A missing file gives an empty list with no failure here, so
  // callers check the count.
  static std::vector<std::u16string> Linhas(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
    return linhas;
  }
  // The stream closes on return, so the file is complete before the caller passes its path on.
  std::filesystem::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const std::filesystem::path arquivo = dir_ / nome;
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  // A title of 1,234.56 issued on 1 March 2024, due on 10 April 2024, with interest, discount,
  // rebate and a 2% fine.
  static Host::Titulo Base() {
    Host::Titulo t;
    t.DataDocumento = "01/03/2024";
    t.Vencimento = "10/04/2024";
    t.NumeroDocumento = "NF-1001";
    t.EspecieDoc = "DM";
    t.Aceite = "atSim";
    t.Carteira = "1";
    t.NossoNumero = "123";
    t.SacadoNome = "Joao da Silva";
    t.SacadoCNPJCPF = "123.456.789-09";
    t.SacadoLogradouro = "Rua das Flores";
    t.SacadoNumero = "100";
    t.SacadoBairro = "Centro";
    t.SacadoCidade = "Blumenau";
    t.SacadoUF = "SC";
    t.SacadoCEP = "89010-100";
    // The interest, discount and fine dates all differ, so a column filled from the wrong one
    // shows up.
    t.DataMoraJuros = "11/04/2024";
    t.DataDesconto = "05/04/2024";
    // Day zero of the Delphi calendar, meaning no protest date.
    t.DataProtesto = "30/12/1899";
    t.Mensagem = "Nao receber apos 30 dias\r\nSegunda linha";
    t.DataMulta = "12/04/2024";
    // Amounts and percentages are integers scaled by 10,000: 12345600 is 1,234.56, 4100 is 0.41
    // and a fine of 20000 is 2%.
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 4100;
    t.ValorDesconto = 100000;
    t.ValorAbatimento = 50000;
    t.PercentualMulta = 20000;
    t.TipoPessoa = "pFisica";
    return t;
  }
  // A plain title of 100.00: no interest, discount, rebate or fine.
  static Host::Titulo Simples() {
    Host::Titulo t = Base();
    t.NumeroDocumento = "NF-1002";
    t.EspecieDoc = "NP";
    t.Aceite = "atNao";
    t.NossoNumero = "124";
    t.SacadoCEP = "89010-100";
    t.Mensagem = "";
    t.ValorDocumento = 1000000;
    // The dates inherited from Base stay set; with zero amounts the records carry zeros in their
    // place.
    t.ValorMoraJuros = 0;
    t.ValorDesconto = 0;
    t.ValorAbatimento = 0;
    t.PercentualMulta = 0;
    return t;
  }

  // The same of a kind the CNAB 240 segment P has a code for (DM and DS alone, where the CNAB 400
  // detail takes NP).
  static Host::Titulo Simples240() {
    Host::Titulo t = Simples();
    t.EspecieDoc = "DS";
    return t;
  }

  std::vector<std::u16string> Gerar(const char* layout) {
    // The layout stays in opcoes, so a later direct GerarRemessa uses it again until it is changed
    // and sent.
    opcoes.LayoutRemessa = layout;
    EXPECT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
    EXPECT_EQ(GerarRemessa(7), u"OK");
    std::vector<std::u16string> l = Linhas(dir_ / "remessa.txt");
    for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), std::string_view(layout) == "CNAB240" ? 240u : 400u);
    return l;
  }

  // Members are built before the constructor's body, so these two already apply when it first
  // calls the library.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  std::filesystem::path dir_;
};

}  // namespace tavro::teste_cecred
