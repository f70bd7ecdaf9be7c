#pragma once
// A layout's movement tables held row by row against a table typed from its manuals: every kind
// of the component, in both families, gives the code of its row or is refused naming it and the
// bank; every code of 0-99 reads back as the first kind of its row, toRemessaRegistrar without one.
// Shared by the Itaú and Santander code-table tests.

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::teste {

// A kind and its code in each family; 0: the family has no code for it.
struct LinhaMovimento {
  TZuvoTipoOcorrencia tipo;
  int cnab240, cnab400;
};

inline void ConfereMovimentos(TZuvoBoleto& boleto, std::span<const LinhaMovimento> tabela) {
  TZuvoBanco& banco = boleto.Banco();
  const std::string nome = ToUtf8(banco.BancoClass().Nome());
  for (TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    boleto.SetLayoutRemessa(familia);
    const bool c240 = familia == TZuvoLayoutRemessa::c240;
    const std::string nomeFamilia = c240 ? " CNAB 240" : " CNAB 400";
    for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      int codigo = 0;
      for (const LinhaMovimento& l : tabela)
        if (l.tipo == tipo) codigo = c240 ? l.cnab240 : l.cnab400;
      if (codigo > 0) {
        EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(tipo), IntToStrZero(codigo, 2)) << ToUtf8(EnumName(tipo)) << nomeFamilia;
        continue;
      }
      try {
        banco.TipoOcorrenciaToCodRemessa(tipo);
        ADD_FAILURE() << ToUtf8(EnumName(tipo)) << nomeFamilia << ": um código para uma instrução que o manual não tem";
      } catch (const Exception& e) {
        EXPECT_EQ(ToUtf8(e.Message()).rfind("O " + nome + " não recebe a instrução " + ToUtf8(EnumName(tipo)) +
                                                " no arquivo de remessa" + nomeFamilia + ": as instruções do banco são ",
                                            0),
                  0u)
            << ToUtf8(e.Message());
      }
    }
    for (int codigo = 0; codigo <= 99; ++codigo) {
      TZuvoTipoOcorrencia esperado = TZuvoTipoOcorrencia::toRemessaRegistrar;
      for (auto l = tabela.rbegin(); l != tabela.rend(); ++l)
        if (codigo > 0 && (c240 ? l->cnab240 : l->cnab400) == codigo) esperado = l->tipo;
      EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(codigo), esperado) << codigo << nomeFamilia;
    }
  }
}

}  // namespace tavro::teste
