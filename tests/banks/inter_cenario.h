#pragma once
// Banco Inter and Banco BS2 as a host reaches them: BOL_Banco cannot choose them, so each test
// starts on another bank and reads a return file of the bank with LeCedenteRetorno on, which
// selects the layout for the rest of the test. Files, clock and the typed lines are those of the
// Sicredi tests' fixture.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "banks/sicredi_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "util/dates.h"
#include "util/types.h"

namespace tavro::teste_inter {

using teste_sicredi::Linha;
using teste_sicredi::Registro;

class ExportsBancoDigital : public teste_sicredi::ExportsSicredi {
 protected:
  // Selects the bank of the return file header `cabecalho` through BOL_LerRetorno.
  void SelecionaPeloRetorno(const std::u16string& cabecalho) {
    opcoes.LeCedenteRetorno = "True";
    ASSERT_EQ(DefineBoleto(), u"OK");
    ASSERT_EQ(LerRetorno(Grava("selecao.ret", {cabecalho, Linha(400).Em(1, u"9")})), u"OK|0");
  }
  std::u16string Erro(const std::function<void()>& f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"(no error)";
  }
  static std::u16string Cortado(const std::u16string& linha, int ini, int fim) {
    return linha.substr(static_cast<size_t>(ini - 1), static_cast<size_t>(fim - ini + 1));
  }
};

// The CNAB 400 banks reached through their return file whose titles carry invoices (Daycoval,
// Original, Industrial do Brasil, Fibra, Pine): titles made through BOL_NovoTitulo, their
// invoices, and the remittance read back line by line.
class ExportsBancoDigitalCnab400 : public ExportsBancoDigital {
 protected:
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  // A title due on 10 April 2024 in wallet `carteira`, its fine (when it gets one) from the next day.
  TZuvoTitulo& Novo(const char* nossoNumero, const char* carteira, int64_t valor = 1000000) {
    teste::Host::Titulo t;
    t.NossoNumero = nossoNumero;
    t.Carteira = carteira;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = valor;
    EXPECT_EQ(NovoTitulo(t), u"OK");
    return Titulo(Boleto().ListadeBoletos().Count() - 1);
  }
  // An invoice issued on 1 March 2024.
  static void NFe(TZuvoTitulo& t, const char16_t* numero, int64_t centavos, const char16_t* chave) {
    TZuvoDadosNFe& nota = t.CriarNFeNaLista();
    nota.SetNumNFe(numero);
    nota.SetValorNFe(Currency::FromCents(centavos));
    nota.SetEmissaoNFe(EncodeDate(2024, 3, 1));
    nota.SetChaveNFe(chave);
  }
  // The remittance `nome` (number 7) through the exports, every line 400 positions wide.
  std::vector<std::u16string> Remessa(const char* nome) {
    opcoes.NomeArqRemessa = nome;
    EXPECT_EQ(DefineBoleto(), u"OK");
    EXPECT_EQ(GerarRemessa(7), u"OK");
    const auto l = teste::LinhasCrLf(dir_ / nome);
    for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
    return l;
  }
};

}  // namespace tavro::teste_inter
