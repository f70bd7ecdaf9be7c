#pragma once
// A boleto component with the Banrisul layout selected, a beneficiary of the bank and a clock
// pinned to 15 March 2024 10:20:30, shared by the Banrisul tests.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "banks/Banrisul.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"
#include "support/febraban_digitos.h"

namespace tavro::teste_banrisul {

inline std::u16string Brancos(int n) { return std::u16string(static_cast<size_t>(n), u' '); }
inline std::u16string Zeros(int n) { return std::u16string(static_cast<size_t>(n), u'0'); }

// The message of the failure a call raises ("" when it raises none).
inline std::u16string MensagemDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

// A line typed column by column: blanks where nothing is put, each value at its first column.
class Linha {
 public:
  explicit Linha(int largura) : texto_(static_cast<size_t>(largura), u' ') {}
  Linha& Em(int ini, std::u16string_view campo) {
    if (ini < 1 || ini - 1 + campo.size() > texto_.size()) throw Exception(u"coluna fora da linha");
    texto_.replace(static_cast<size_t>(ini - 1), campo.size(), campo);
    return *this;
  }
  operator std::u16string() const { return texto_; }

 private:
  std::u16string texto_;
};

class AmbienteBanrisul : public ::testing::Test {
 protected:
  AmbienteBanrisul() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBanrisul);
    TZuvoCedente& c = boleto.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetCNPJCPF(u"11222333000181");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    c.SetAgencia(u"0100");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    // Seven digits of the code and its two check digits.
    c.SetCodigoCedente(u"123456789");
    c.SetConvenio(u"7654321");
  }

  TZuvoBanrisul& Banrisul() { return static_cast<TZuvoBanrisul&>(boleto.Banco().BancoClass()); }
  TZuvoCedente& Cedente() { return boleto.Cedente(); }

  TZuvoTitulo& Titulo(const std::u16string& nossoNumero, Currency valor = Currency::FromCents(123456)) {
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.SetCarteira(u"1");
    t.SetNossoNumero(nossoNumero);
    t.SetVencimento(EncodeDate(2024, 4, 10));
    t.SetDataDocumento(EncodeDate(2024, 3, 15));
    t.SetDataProcessamento(EncodeDate(2024, 3, 15));
    t.SetValorDocumento(valor);
    t.SetNumeroDocumento(u"DOC-1");
    t.SetSeuNumero(u"SEU-1");
    TZuvoSacado& s = t.Sacado();
    s.SetPessoa(TZuvoPessoa::pFisica);
    s.SetNomeSacado(u"Maria da Silva");
    s.SetCNPJCPF(u"123.456.789-09");
    s.SetLogradouro(u"Rua dos Andradas");
    s.SetNumero(u"100");
    s.SetComplemento(u"Sala 2");
    s.SetBairro(u"Centro");
    s.SetCidade(u"Porto Alegre");
    s.SetUF(u"RS");
    s.SetCEP(u"90020-005");
    return t;
  }

  // A return file read as the host's component reads it, named after NomeArqRetorno.
  void LerRetorno(const std::vector<std::u16string>& linhas, const std::u16string& nome = u"retorno.ret") {
    boleto.SetNomeArqRetorno(nome);
    std::u16string texto;
    for (const std::u16string& l : linhas) texto += l + u"\r\n";
    std::istringstream in(NativeStringToAnsi(texto));
    boleto.LerRetorno(in);
  }

  // Everything that reads the clock or the regional settings sees the same values.
  ScopedFormatSettings regional{BrazilianFormatSettings()};
  ScopedClock relogio{EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)};
  TZuvoBoleto boleto;
};

}  // namespace tavro::teste_banrisul
