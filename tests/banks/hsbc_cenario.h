#pragma once
// What the HSBC and Banco do Nordeste tests share: records typed and compared by their 1-based
// columns, a boleto component with the clock pinned to 15 March 2024 10:20:30 and the Brazilian
// regional settings, and the exports called in the test's process with a folder of their own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "api/library.h"
#include "banks/BancoHSBC.h"
#include "core/boleto.h"
#include "core/remessa.h"
#include "support/host.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste_hsbc {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }
inline std::u16string Col(const std::u16string& linha, int ini, int fim) { return Copy(linha, ini, fim - ini + 1); }

// A blank line of the family's width with values put at their 1-based columns, as the bank's
// record tables print them.
class Linha {
 public:
  explicit Linha(int largura) : texto_(static_cast<size_t>(largura), u' ') {}
  Linha& Em(int ini, std::u16string_view valor) {
    if (ini < 1 || ini - 1 + valor.size() > texto_.size()) throw Exception(u"coluna fora da linha");
    texto_.replace(static_cast<size_t>(ini - 1), valor.size(), valor);
    return *this;
  }
  operator std::u16string() const { return texto_; }

 private:
  std::u16string texto_;
};

// One record compared field by field, so that a failure names the columns that differ.
struct Campo {
  int ini, fim;
  std::u16string valor;
};

inline void ConfereCampos(const std::u16string& registro, const std::vector<Campo>& campos, int largura) {
  ASSERT_EQ(static_cast<int>(registro.size()), largura);
  int proximo = 1;
  for (const Campo& c : campos) {
    // The expected fields cover the record exactly, so no column goes unchecked.
    EXPECT_EQ(c.ini, proximo) << "expected fields leave a gap or overlap at " << c.ini;
    EXPECT_EQ(static_cast<int>(c.valor.size()), c.fim - c.ini + 1) << "expected field " << c.ini << "-" << c.fim;
    EXPECT_EQ(Col(registro, c.ini, c.fim), c.valor) << "columns " << c.ini << "-" << c.fim;
    proximo = c.fim + 1;
  }
  EXPECT_EQ(proximo, largura + 1);
}

// The message of what `acao` raised; "(no failure)" when it raised nothing.
template <class F>
std::u16string Falha(F&& acao) {
  try {
    acao();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(no failure)";
}

// A boleto component on one of the two banks, its beneficiary, and titles as a host fills them.
class Cenario : public ::testing::Test {
 protected:
  explicit Cenario(TZuvoTipoCobranca tipo) {
    boleto.Banco().SetTipoCobranca(tipo);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
  }

  TZuvoCedente& Cedente() { return boleto.Cedente(); }
  TZuvoBanco& Banco() { return boleto.Banco(); }

  // A title of 1234.56 due on 10 April 2024 with its payer.
  TZuvoTitulo& Titulo(const std::u16string& carteira, const std::u16string& nossoNumero) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(Currency::FromCents(123456));
    t.SetNumeroDocumento(u"DOC-1");
    t.SetSeuNumero(u"SEU-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetComplemento(u"Apto 1");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Recife");
    s.SetUF(u"PE");
    s.SetCEP(u"50000-100");
    return t;
  }

  // The CNAB 400 remittance of every title in the list, run by the driver without writing a
  // file, as its lines; each must be 400 wide and end with CR LF.
  std::vector<std::u16string> Remessa400(int numero = 7) {
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    const std::string bytes = MontarRemessa(boleto, Banco().BancoClass(), numero);
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
    for (const std::u16string& l : linhas) EXPECT_EQ(l.size(), 400u);
    return linhas;
  }

  // A return file's lines read by the selected layout, as the return driver hands them over.
  void LerRetorno(TZuvoLayoutRemessa familia, const std::vector<std::u16string>& linhas) {
    boleto.SetLayoutRemessa(familia);
    TStringList retorno;
    for (const std::u16string& l : linhas) retorno.Add(l);
    if (familia == TZuvoLayoutRemessa::c240)
      Banco().LerRetorno240(retorno);
    else
      Banco().LerRetorno400(retorno);
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

class CenarioHSBC : public Cenario {
 protected:
  CenarioHSBC() : Cenario(TZuvoTipoCobranca::cobHSBC) {
    TZuvoCedente& c = Cedente();
    c.SetConta(u"12345");
    c.SetContaDigito(u"67");
    c.SetCodigoCedente(u"1234567");
    c.SetConvenio(u"12345");
  }
  TZuvoBancoHSBC& HSBC() { return static_cast<TZuvoBancoHSBC&>(Banco().BancoClass()); }
};

// The ten exports called in the test's own process (so the pinned clock reaches the records),
// with a folder of the test's own for remittance and return files.
class Exports : public ::testing::Test {
 protected:
  explicit Exports(const char* tipo) {
    dir_ = std::filesystem::temp_directory_path() /
           ("tavro_" + std::string(tipo) + "_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    EXPECT_EQ(Texto(api::BOL_Banco(tipo, "", "", 0, 0, 0)), u"OK");
    EXPECT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    opcoes.DirArqRemessa = dir_.string();
    opcoes.DirArqRetorno = dir_.string();
  }
  ~Exports() override {
    api::BOL_LimparBoletos();
    std::filesystem::remove_all(dir_);
  }

  static std::u16string Texto(const char16_t* r) { return r ? std::u16string(r) : std::u16string(); }
  // What the host cannot reach through the exports, read or set on the library's own component.
  static TZuvoBoleto& Estado() { return *Initialize().Boleto; }

  std::u16string Cedente() {
    const teste::Host::Beneficiario& c = beneficiario;
    return Texto(api::BOL_Cedente(c.Agencia.c_str(), c.AgenciaDigito.c_str(), c.Bairro.c_str(), c.CaracTitulo.c_str(),
                                  c.CEP.c_str(), c.Cidade.c_str(), c.CNPJCPF.c_str(), c.CodigoCedente.c_str(),
                                  c.CodigoTransmissao.c_str(), c.Complemento.c_str(), c.Conta.c_str(),
                                  c.ContaDigito.c_str(), c.Convenio.c_str(), c.Logradouro.c_str(),
                                  c.Modalidade.c_str(), c.Nome.c_str(), c.NumeroRes.c_str(),
                                  c.ResponEmissao.c_str(), c.Telefone.c_str(), c.TipoCarteira.c_str(),
                                  c.TipoInscricao.c_str(), c.UF.c_str()));
  }
  std::u16string Opcoes() {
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
  std::vector<std::u16string> Dados(int i) { return teste::Campos(Texto(api::BOL_DadosTitulo(i))); }
  std::vector<std::u16string> DadosUltimo() { return teste::Campos(Texto(api::BOL_DadosUltimoTitulo())); }
  // An export that fails shows its message box on the error output; the test reads the answer.
  template <class F>
  static std::u16string Silencioso(F&& chamada) {
    ::testing::internal::CaptureStderr();
    std::u16string resposta = chamada();
    ::testing::internal::GetCapturedStderr();
    return resposta;
  }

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

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  teste::Host::Beneficiario beneficiario;
  teste::Host::Opcoes opcoes;
  std::filesystem::path dir_;
};

// The exports on HSBC, with the beneficiary of CenarioHSBC.
class ExportsHSBC : public Exports {
 protected:
  ExportsHSBC() : Exports("cobHSBC") {
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "67";
    beneficiario.CodigoCedente = "1234567";
    beneficiario.Convenio = "12345";
    EXPECT_EQ(Cedente(), u"OK");
    EXPECT_EQ(Opcoes(), u"OK");
  }
};

}  // namespace tavro::teste_hsbc
