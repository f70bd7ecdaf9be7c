#pragma once
// A boleto component with the Banestes layout selected, a company beneficiary with account
// 00000123456 (digit 7) at agency 123, and a clock pinned to 15 March 2024 10:20:30, shared by
// the Banestes tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "banks/BancoBanestes.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "core/remessa.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro::teste_banestes {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }
inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// The refusal of a wallet the bank's records have no code for, in both families.
inline std::u16string CarteiraSemCodigo(std::u16string_view carteira) {
  return u"Carteira (pCarteira) \"" + std::u16string(carteira) +
         u"\" inválida para o Banestes: os registros do banco carregam a carteira 11 (ou 1), cobrança simples, e "
         u"13 (ou 3), cobrança caucionada";
}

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

class AmbienteBanestes : public ::testing::Test {
 protected:
  AmbienteBanestes() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBanestes);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"123");
    c.SetConta(u"123456");
    c.SetContaDigito(u"7");
  }

  TZuvoBancoBanestes& Banestes() { return static_cast<TZuvoBancoBanestes&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  // A title of 1234.56 due on 10 April 2024 with nosso número 00012345 (check digits 52), as a
  // host would enter it.
  TZuvoTitulo& Titulo(const std::u16string& carteira = u"11", const std::u16string& nossoNumero = u"12345") {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(carteira);
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(Currency::FromCents(123456));
    t.SetNumeroDocumento(u"DOC-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua das Flores");
    s.SetNumero(u"100");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Vitoria");
    s.SetUF(u"ES");
    s.SetCEP(u"29000-000");
    return t;
  }

  // The remittance of every title in the list, run by the driver without writing a file, as its
  // lines; each must have the family's width and end with CR LF.
  std::vector<std::u16string> Remessa(TZuvoLayoutRemessa familia, int numero = 7) {
    boleto.SetLayoutRemessa(familia);
    const std::string bytes = MontarRemessa(boleto, Banestes(), numero);
    std::vector<std::u16string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
      linhas.push_back(AnsiToNativeString(bytes.substr(ini, fim - ini)));
    EXPECT_EQ(ini, bytes.size()) << "text after the last CR LF";
    const size_t largura = familia == TZuvoLayoutRemessa::c240 ? 240 : 400;
    for (const std::u16string& l : linhas) EXPECT_EQ(l.size(), largura);
    return linhas;
  }

  // The return lines read by the layout's reader of the family, as the return driver hands them.
  void LerRetorno(TZuvoLayoutRemessa familia, const std::vector<std::u16string>& linhas) {
    boleto.SetLayoutRemessa(familia);
    TStringList l;
    for (const std::u16string& linha : linhas) l.Add(linha);
    if (familia == TZuvoLayoutRemessa::c240)
      boleto.Banco().LerRetorno240(l);
    else
      boleto.Banco().LerRetorno400(l);
  }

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

}  // namespace tavro::teste_banestes
