#pragma once
// A boleto component with the Banco do Brasil for SICOOB layout selected through the facade (no
// exported call selects it), a beneficiary of agreement 1234567 and a clock pinned to 15 March
// 2024 10:20:30, shared by the tests of the layout.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "banks/BancoBrasilSICOOB.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste_bbsicoob {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// A blank line of a family's width with fields put at their 1-based positions.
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

class AmbienteBrasilSicoob : public ::testing::Test {
 protected:
  AmbienteBrasilSicoob() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBancoDoBrasilSICOOB);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345678");
    c.SetContaDigito(u"9");
    c.SetConvenio(u"1234567");
    c.SetCodigoTransmissao(u"7654321");
  }

  TZuvoBancoBrasilSICOOB& Layout() { return static_cast<TZuvoBancoBrasilSICOOB&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title of 1234.56 due on 10 April 2024 in wallet 17, as a host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& nossoNumero, Currency valor = Currency::FromCents(123456)) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(u"17");
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(valor);
    t.SetNumeroDocumento(u"DOC-1");
    t.SetSeuNumero(u"SEU-1");
    t.SetEspecieDoc(u"DM");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetComplemento(u"Apto 1");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Brasilia");
    s.SetUF(u"DF");
    s.SetCEP(u"70000-100");
    return t;
  }

  // The remittance of every title in the list, run by the driver without writing a file, as its
  // lines; each must be 240 wide and end with CR LF.
  std::vector<std::u16string> Remessa(int numero = 7) {
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
    const std::string bytes = MontarRemessa(boleto, Layout(), numero);
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
    for (const std::u16string& l : linhas) EXPECT_EQ(l.size(), 240u);
    return linhas;
  }

  // Reads a return file given as lines through the component's return driver.
  void LerRetorno(const std::vector<std::u16string>& linhas) {
    std::u16string texto;
    for (const std::u16string& l : linhas) texto += l + u"\r\n";
    std::istringstream arquivo(NativeStringToAnsi(texto));
    boleto.LerRetorno(arquivo);
  }

  TZuvoTitulo& Lido(int i) { return boleto.ListadeBoletos()[i]; }

  // The message of what `acao` raised; empty when it raised nothing.
  template <class F>
  static std::u16string Falha(F&& acao) {
    try {
      acao();
    } catch (const Exception& e) {
      return e.Message();
    }
    return {};
  }

  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

}  // namespace tavro::teste_bbsicoob
