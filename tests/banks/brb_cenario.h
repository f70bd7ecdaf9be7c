#pragma once
// A boleto component on BRB with a beneficiary of the bank (agency 001, account 000123-4,
// modality 1) and the clock pinned to 15 March 2024 10:20:30, shared by the BRB tests; the
// fixture that drives the exports in this process; and the lines they type column by column.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "api/library.h"
#include "banks/BancoBRB.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"
#include "support/exports_diretos.h"
#include "support/host.h"

namespace tavro::teste_brb {

inline std::u16string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

struct CenarioBRB {
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;

  CenarioBRB() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBRB);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"001");
    c.SetAgenciaDigito(u"0");
    c.SetConta(u"000123");
    c.SetContaDigito(u"4");
    c.SetModalidade(u"1");
  }

  TZuvoBancoBRB& BRB() { return static_cast<TZuvoBancoBRB&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title of 1 March 2024 due on 10 April 2024 for 1,234.56.
  TZuvoTitulo& Titulo(const std::u16string& nossoNumero) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetNossoNumero(nossoNumero);
    t.SetDataDocumento(EncodeDate(2024, 3, 1));
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetValorDocumento(Currency::FromCents(123456));
    return t;
  }
};

// A blank line of the given width with fields put at their 1-based first column.
class Linha {
 public:
  explicit Linha(int largura) : texto_(static_cast<size_t>(largura), u' ') {}
  Linha& Em(int ini, std::u16string_view campo) {
    if (ini < 1 || ini - 1 + campo.size() > texto_.size()) throw Exception(u"campo fora da linha");
    texto_.replace(static_cast<size_t>(ini - 1), campo.size(), campo);
    return *this;
  }
  operator std::u16string() const { return texto_; }

 private:
  std::u16string texto_;
};

// An expected record typed as the bank's table prints it, row by row: each value must start at
// the row's first position and fill it to its last.
class Registro {
 public:
  Registro& operator()(int ini, int fim, std::u16string_view valor) {
    EXPECT_EQ(static_cast<size_t>(ini), texto_.size() + 1) << "row " << ini << "-" << fim << " out of order";
    EXPECT_EQ(static_cast<size_t>(fim - ini + 1), valor.size()) << "row " << ini << "-" << fim << " of wrong width";
    texto_ += valor;
    return *this;
  }
  Registro& Brancos(int ini, int fim) { return (*this)(ini, fim, std::u16string(static_cast<size_t>(fim - ini + 1), u' ')); }
  Registro& A(int ini, int fim, std::u16string_view valor) { return (*this)(ini, fim, PadRight(valor, fim - ini + 1)); }
  const std::u16string& Texto() const { return texto_; }

 private:
  std::u16string texto_;
};

// The host's road: the exports of the library in this process, on BRB with the same beneficiary,
// files in a directory of the test's own.
class ExportsBRB : public ::testing::Test {
 protected:
  ExportsBRB() {
    dir_ = std::filesystem::temp_directory_path() /
           ("tavro_brb_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EXPECT_EQ(teste::DefineBancoDireto("cobBRB"), u"OK");
    EXPECT_EQ(teste::Resposta(api::BOL_LimparBoletos()), u"OK");
    beneficiario.Agencia = "001";
    beneficiario.AgenciaDigito = "0";
    beneficiario.Conta = "000123";
    beneficiario.ContaDigito = "4";
    beneficiario.Modalidade = "1";
    EXPECT_EQ(DefineCedente(), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    opcoes.NomeArqRemessa = "remessa.txt";
    EXPECT_EQ(DefineBoleto(), u"OK");
  }
  ~ExportsBRB() override {
    Boleto().SetNomeArqRetorno({});
    api::BOL_LimparBoletos();
    std::filesystem::remove_all(dir_);
  }

  static TZuvoBoleto& Boleto() { return *Initialize().Boleto; }
  std::u16string DefineCedente() { return teste::DefineCedenteDireto(beneficiario); }
  std::u16string DefineBoleto() { return teste::DefineBoletoDireto(opcoes); }
  std::u16string NovoTitulo(const teste::Host::Titulo& t) { return teste::NovoTituloDireto(t); }

  // A failing export also writes its message on standard error; the test looks at the answer.
  std::u16string GerarRemessa(int numero) {
    ::testing::internal::CaptureStderr();
    const std::u16string resposta = teste::Resposta(api::BOL_GerarRemessa(numero));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }
  std::u16string LerRetorno(const std::filesystem::path& arquivo) {
    ::testing::internal::CaptureStderr();
    const std::u16string resposta = teste::Resposta(api::BOL_LerRetorno(arquivo.string().c_str()));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }
  std::vector<std::u16string> Dados(int posicao) {
    return teste::Campos(teste::Resposta(api::BOL_DadosTitulo(posicao)));
  }

  // The lines of a file as the host finds it on disk: ANSI text, every line ended by CR LF.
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
  std::filesystem::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const std::filesystem::path arquivo = dir_ / nome;
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  teste::Host::Beneficiario beneficiario;
  teste::Host::Opcoes opcoes;
  std::filesystem::path dir_;
};

}  // namespace tavro::teste_brb
