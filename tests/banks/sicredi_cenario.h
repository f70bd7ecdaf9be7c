#pragma once
// A boleto component on Sicredi with a beneficiary of the bank (agency 0100, post 02, code 12345)
// and the clock pinned to 15 March 2024 10:20:30, shared by the Sicredi tests; and the lines they
// type column by column.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "api/library.h"
#include "banks/BancoSicredi.h"
#include "core/banco.h"
#include "core/boleto.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"
#include "support/febraban_digitos.h"
#include "support/host.h"

namespace tavro::teste_sicredi {

using teste::DigitoCampoFebraban;
using teste::DigitoGeralFebraban;

struct CenarioSicredi {
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;

  CenarioSicredi() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobSicred);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"0100");
    c.SetAgenciaDigito(u"02");
    c.SetCodigoCedente(u"12345");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
  }

  TZuvoBancoSicredi& Sicredi() { return static_cast<TZuvoBancoSicredi&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title of 15 January 2024 due on 10 April 2024, as the host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& nossoNumero) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetNossoNumero(nossoNumero);
    t.SetDataDocumento(EncodeDate(2024, 1, 15));
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetValorDocumento(Currency::FromCents(123456));
    t.SetNumeroDocumento(u"NF-1001");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"José da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Canoas");
    s.SetUF(u"RS");
    s.SetCEP(u"90010-150");
    return t;
  }
};

// A blank line of the family's width with fields put at their 1-based first column.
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
// the row's first position and fill it to its last, so a row typed wrong fails here, not as a
// shifted comparison.
class Registro {
 public:
  Registro& operator()(int ini, int fim, std::u16string_view valor) {
    EXPECT_EQ(static_cast<size_t>(ini), texto_.size() + 1) << "row " << ini << "-" << fim << " out of order";
    EXPECT_EQ(static_cast<size_t>(fim - ini + 1), valor.size()) << "row " << ini << "-" << fim << " of wrong width";
    texto_ += valor;
    return *this;
  }
  Registro& Brancos(int ini, int fim) { return (*this)(ini, fim, std::u16string(static_cast<size_t>(fim - ini + 1), u' ')); }
  Registro& Zeros(int ini, int fim) { return (*this)(ini, fim, std::u16string(static_cast<size_t>(fim - ini + 1), u'0')); }
  // A text left-aligned in its field, blanks after it.
  Registro& A(int ini, int fim, std::u16string_view valor) {
    return (*this)(ini, fim, PadRight(valor, fim - ini + 1));
  }
  const std::u16string& Texto() const { return texto_; }

 private:
  std::u16string texto_;
};

// The host's road: the exports of the library in this process, on Sicredi with the same
// beneficiary, files in a directory of the test's own. What the exports cannot set (PIX key,
// guarantor, informative lines...) is set on the component behind them, as a host's INI would;
// the fixture puts those back afterwards, since the component outlives the test.
class ExportsSicredi : public ::testing::Test {
 protected:
  ExportsSicredi() {
    dir_ = std::filesystem::temp_directory_path() /
           ("tavro_sicredi_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EXPECT_EQ(Texto(api::BOL_Banco("cobSicred", "", "", 0, 0, 0)), u"OK");
    EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    beneficiario.Agencia = "0100";
    beneficiario.AgenciaDigito = "02";
    beneficiario.CodigoCedente = "12345";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    EXPECT_EQ(DefineCedente(), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
    opcoes.NomeArqRemessa = "remessa.txt";
    EXPECT_EQ(DefineBoleto(), u"OK");
  }
  ~ExportsSicredi() override {
    TZuvoBoleto& b = Boleto();
    b.Cedente().PIX() = TZuvoBoletoChavePIX{};
    b.Cedente().SetTipoDocumento(TZuvoTipoDocumento::Tradicional);
    b.SetLerNossoNumeroCompleto(false);
    b.SetNomeArqRetorno({});
    api::BOL_LimparBoletos();
    std::filesystem::remove_all(dir_);
  }

  static std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }
  static TZuvoBoleto& Boleto() { return *Initialize().Boleto; }

  std::u16string DefineCedente() {
    const teste::Host::Beneficiario& c = beneficiario;
    return Texto(api::BOL_Cedente(c.Agencia.c_str(), c.AgenciaDigito.c_str(), c.Bairro.c_str(), c.CaracTitulo.c_str(),
                                  c.CEP.c_str(), c.Cidade.c_str(), c.CNPJCPF.c_str(), c.CodigoCedente.c_str(),
                                  c.CodigoTransmissao.c_str(), c.Complemento.c_str(), c.Conta.c_str(),
                                  c.ContaDigito.c_str(), c.Convenio.c_str(), c.Logradouro.c_str(),
                                  c.Modalidade.c_str(), c.Nome.c_str(), c.NumeroRes.c_str(),
                                  c.ResponEmissao.c_str(), c.Telefone.c_str(), c.TipoCarteira.c_str(),
                                  c.TipoInscricao.c_str(), c.UF.c_str()));
  }
  std::u16string DefineBoleto() {
    const teste::Host::Opcoes& o = opcoes;
    return Texto(api::BOL_Boleto(o.DataArquivo.c_str(), o.DataCreditoLanc.c_str(), o.DirArqRemessa.c_str(),
                                 o.DirArqRetorno.c_str(), o.ImprimirMensagemPadrao.c_str(),
                                 o.LayoutRemessa.c_str(), o.LeCedenteRetorno.c_str(), o.NomeArqRemessa.c_str(),
                                 o.NomeArqRetorno.c_str(), o.DiretorioLogo.c_str(), o.NumeroArquivo));
  }
  std::u16string NovoTitulo(const teste::Host::Titulo& t) {
    return Texto(api::BOL_NovoTitulo(
        t.DataDocumento.c_str(), t.Vencimento.c_str(), t.NumeroDocumento.c_str(), t.EspecieDoc.c_str(),
        t.Aceite.c_str(), t.DataProcessamento.c_str(), t.Carteira.c_str(), t.NossoNumero.c_str(),
        t.SacadoNome.c_str(), t.SacadoCNPJCPF.c_str(), t.SacadoLogradouro.c_str(), t.SacadoNumero.c_str(),
        t.SacadoBairro.c_str(), t.SacadoCidade.c_str(), t.SacadoUF.c_str(), t.SacadoCEP.c_str(),
        t.LocalPagamento.c_str(), t.DataMoraJuros.c_str(), t.DataDesconto.c_str(), t.DataAbatimento.c_str(),
        t.DataProtesto.c_str(), t.Mensagem.c_str(), t.OcorrenciaOriginal.c_str(), t.Instrucao1.c_str(),
        t.Instrucao2.c_str(), t.TipoPessoa.c_str(), t.DataMulta.c_str(), t.ValorDocumento, t.ValorMoraJuros,
        t.ValorDesconto, t.ValorAbatimento, t.PercentualMulta));
  }
  // A failing export also writes its message on standard error; the test looks at the answer.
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

}  // namespace tavro::teste_sicredi
