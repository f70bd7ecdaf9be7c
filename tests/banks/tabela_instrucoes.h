#pragma once
// A layout's movement table compared row by row with one typed in the test from the bank's manual
// (the Part where no manual is kept): every kind of the component, in both families, gives the code
// of its row or is refused naming it and the bank; every code from 00 to 99 reads back as a kind of
// its row (a registration without one). A swap of two rows fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <sstream>
#include <string>

#include "core/banco.h"
#include "core/boleto.h"
#include "core/enums.h"
#include "util/numbers.h"
#include "util/text.h"

namespace tavro::teste {

// A kind and its code in each family; 0 where the family has none.
struct LinhaInstrucao {
  TZuvoTipoOcorrencia tipo;
  int cnab240, cnab400;
};

inline void ConfereInstrucoesLinhaALinha(TZuvoBoleto& boleto, std::span<const LinhaInstrucao> manual) {
  TZuvoBanco& banco = boleto.Banco();
  const std::string nomeBanco = ToUtf8(banco.BancoClass().Nome());
  for (const TZuvoLayoutRemessa familia : {TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400}) {
    const bool c240 = familia == TZuvoLayoutRemessa::c240;
    // A family the layout writes no instruction in (Citibank's CNAB 400) is its own test's.
    if (std::none_of(manual.begin(), manual.end(), [&](const LinhaInstrucao& l) { return (c240 ? l.cnab240 : l.cnab400) > 0; }))
      continue;
    boleto.SetLayoutRemessa(familia);
    const std::string nomeFamilia = c240 ? " CNAB 240" : " CNAB 400";
    for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
      const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
      int codigo = 0;
      for (const LinhaInstrucao& l : manual)
        if (l.tipo == tipo) codigo = c240 ? l.cnab240 : l.cnab400;
      if (codigo > 0) {
        EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(tipo), IntToStrZero(codigo, 2)) << ToUtf8(EnumName(tipo)) << nomeFamilia;
        continue;
      }
      try {
        banco.TipoOcorrenciaToCodRemessa(tipo);
        ADD_FAILURE() << ToUtf8(EnumName(tipo)) << nomeFamilia << ": um código para uma instrução que o manual não tem";
      } catch (const Exception& e) {
        EXPECT_EQ(ToUtf8(e.Message()).rfind("O " + nomeBanco + " não recebe a instrução " + ToUtf8(EnumName(tipo)) +
                                                " no arquivo de remessa" + nomeFamilia + ": as instruções do banco são ",
                                            0),
                  0u)
            << ToUtf8(e.Message());
      }
    }
    for (int codigo = 0; codigo <= 99; ++codigo) {
      std::set<TZuvoTipoOcorrencia> doCodigo;
      for (const LinhaInstrucao& l : manual)
        if (codigo > 0 && (c240 ? l.cnab240 : l.cnab400) == codigo) doCodigo.insert(l.tipo);
      if (doCodigo.empty()) doCodigo.insert(TZuvoTipoOcorrencia::toRemessaRegistrar);
      const TZuvoTipoOcorrencia lido = banco.CodOcorrenciaToTipoRemessa(codigo);
      EXPECT_TRUE(doCodigo.count(lido)) << codigo << nomeFamilia << ": " << ToUtf8(EnumName(lido));
    }
  }
}

// What the component's remittance of family `familia` refuses (the checks every title passes before
// any record is made, its instruction's among them), or empty where it writes the file.
inline std::u16string RecusaDaRemessa(TZuvoBoleto& boleto, TZuvoLayoutRemessa familia) {
  boleto.SetLayoutRemessa(familia);
  std::ostringstream saida;
  try {
    boleto.GerarRemessaStream(7, saida);
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

}  // namespace tavro::teste
