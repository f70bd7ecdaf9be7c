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

#include "api/library.h"
#include "banks/Bancoob.h"
#include "core/boleto.h"
#include "core/registro.h"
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
    EXPECT_EQ(Texto(api::BOL_Banco("cobBancoob", "", "", 0, 0, 0)), u"OK");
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

  static std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }

  std::u16string Cedente() {
    const Host::Beneficiario& c = beneficiario;
    return Texto(api::BOL_Cedente(c.Agencia.c_str(), c.AgenciaDigito.c_str(), c.Bairro.c_str(), c.CaracTitulo.c_str(),
                                  c.CEP.c_str(), c.Cidade.c_str(), c.CNPJCPF.c_str(), c.CodigoCedente.c_str(),
                                  c.CodigoTransmissao.c_str(), c.Complemento.c_str(), c.Conta.c_str(),
                                  c.ContaDigito.c_str(), c.Convenio.c_str(), c.Logradouro.c_str(),
                                  c.Modalidade.c_str(), c.Nome.c_str(), c.NumeroRes.c_str(),
                                  c.ResponEmissao.c_str(), c.Telefone.c_str(), c.TipoCarteira.c_str(),
                                  c.TipoInscricao.c_str(), c.UF.c_str()));
  }
  std::u16string Opcoes() {
    const Host::Opcoes& o = opcoes;
    return Texto(api::BOL_Boleto(o.DataArquivo.c_str(), o.DataCreditoLanc.c_str(), o.DirArqRemessa.c_str(),
                                 o.DirArqRetorno.c_str(), o.ImprimirMensagemPadrao.c_str(),
                                 o.LayoutRemessa.c_str(), o.LeCedenteRetorno.c_str(), o.NomeArqRemessa.c_str(),
                                 o.NomeArqRetorno.c_str(), o.DiretorioLogo.c_str(), o.NumeroArquivo));
  }
  std::u16string NovoTitulo(const Host::Titulo& t) {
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
