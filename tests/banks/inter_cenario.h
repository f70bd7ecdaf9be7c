#pragma once
// Banco Inter and Banco BS2 as a host reaches them: BOL_Banco cannot choose them, so each test
// starts on another bank and reads a return file of the bank with LeCedenteRetorno on, which
// selects the layout for the rest of the test. Files, clock and the typed lines are those of the
// Sicredi tests' fixture.

#include <functional>
#include <string>
#include <vector>

#include "banks/sicredi_cenario.h"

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

}  // namespace tavro::teste_inter
