#pragma once
// SICOOB scenarios shared by its tests: a boleto component with the layout selected (for the
// rules that the exports do not reach), the exports driven as a host drives them, a clock pinned
// to 15 March 2024 10:20:30 and return lines typed column by column.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "banks/Bancoob.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "support/exports_diretos.h"
#include "support/febraban_boleto.h"
#include "support/host.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/stringlist.h"
#include "util/text.h"

namespace tavro::teste_sicoob {

using teste::Campos;
using teste::Host;

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// A blank line of the family's width with fields put at their 1-based positions.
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

// The component with SICOOB selected and a beneficiary of the bank.
class AmbienteSicoob : public ::testing::Test {
 protected:
  AmbienteSicoob() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoob);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    c.SetNomeCedente(u"Cooperativa Exemplo");
    c.SetAgencia(u"3069");
    c.SetAgenciaDigito(u"1");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.SetCodigoCedente(u"123456");
    c.SetModalidade(u"01");
  }

  TZuvoBancoob& Sicoob() { return static_cast<TZuvoBancoob&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  TZuvoTitulo& Titulo(const std::u16string& nossoNumero, const std::u16string& carteira = u"1") {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(Currency::FromCents(123456));
    t.SetNumeroDocumento(u"NF-25");
    TZuvoSacado& s = t.Sacado();
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Brasilia");
    s.SetUF(u"DF");
    s.SetCEP(u"70000-100");
    return t;
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

// The library state driven through the bodies of the exports, in this process so the pinned
// clock reaches the writers.
class ExportsSicoob : public ::testing::Test {
 protected:
  ExportsSicoob() {
    dir_ = std::filesystem::temp_directory_path() /
           ("tavro_sicoob_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EXPECT_EQ(teste::DefineBancoDireto("cobBancoob"), u"OK");
    EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    beneficiario.Agencia = "3069";
    beneficiario.AgenciaDigito = "1";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    beneficiario.CodigoCedente = "123456";
    beneficiario.Modalidade = "01";
    beneficiario.Nome = "Cooperativa Exemplo";
    EXPECT_EQ(Cedente(), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    EXPECT_EQ(Opcoes(), u"OK");
  }
  ~ExportsSicoob() override {
    api::BOL_LimparBoletos();
    std::filesystem::remove_all(dir_);
  }

  static std::u16string Texto(const char16_t* r) { return teste::Resposta(r); }
  std::u16string Cedente() { return teste::DefineCedenteDireto(beneficiario); }
  std::u16string Opcoes() { return teste::DefineBoletoDireto(opcoes); }
  std::u16string NovoTitulo(const Host::Titulo& t) { return teste::NovoTituloDireto(t); }
  std::vector<std::u16string> Dados(int i) { return Campos(Texto(api::BOL_DadosTitulo(i))); }

  // A title entered through the export, for the data the export cannot carry.
  static TZuvoTitulo& Titulo(int i) { return Initialize().Boleto->ListadeBoletos()[i]; }
  static TZuvoBoleto& Boleto() { return *Initialize().Boleto; }

  // The lines of a file written with CR LF after every line, the last one included.
  static std::vector<std::u16string> Linhas(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size());
    return linhas;
  }

  std::filesystem::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    const std::filesystem::path arquivo = dir_ / nome;
    std::ofstream out(arquivo, std::ios::binary);
    for (const std::u16string& l : linhas) out << NativeStringToAnsi(l) << "\r\n";
    return arquivo;
  }

  // Reads a return file through the export; the answer, with what the message box showed.
  std::u16string LerRetorno(const std::filesystem::path& arquivo) {
    ::testing::internal::CaptureStderr();
    const std::u16string resposta = Texto(api::BOL_LerRetorno(arquivo.string().c_str()));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  std::u16string GerarRemessa(int numero) {
    ::testing::internal::CaptureStderr();
    const std::u16string resposta = Texto(api::BOL_GerarRemessa(numero));
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  Host::Beneficiario beneficiario;
  Host::Opcoes opcoes;
  std::filesystem::path dir_;
};

}  // namespace tavro::teste_sicoob
