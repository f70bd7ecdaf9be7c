#pragma once
// One row of a validation table: a document of a kind, the message it must give and, where the
// row says so, the digit computed and the document as validated.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "util/text.h"
#include "util/validador.h"

struct CasoDoc {
  tavro::TZuvoValTipoDocto tipo;
  const char* doc;
  const char* complemento;
  const char* msg;                  // empty when valid
  const char* digito = nullptr;     // DigitoCalculado, when given
  bool exibe = false;               // ExibeDigitoCorreto
  bool ajusta = false;              // AjustarTamanho
  const char* validado = nullptr;   // DoctoValidado after Validar, when given

  CasoDoc Digito(const char* d) const { CasoDoc c = *this; c.digito = d; return c; }
  CasoDoc Exibe() const { CasoDoc c = *this; c.exibe = true; return c; }
  CasoDoc Ajusta() const { CasoDoc c = *this; c.ajusta = true; return c; }
  CasoDoc Validado(const char* v) const { CasoDoc c = *this; c.validado = v; return c; }
};

inline void PrintTo(const CasoDoc& c, std::ostream* os) {
  *os << '"' << c.doc << "\" [" << c.complemento << ']';
}

inline void ConfereCaso(const CasoDoc& c) {
  using namespace tavro;
  TZuvoValidador v;
  v.SetTipoDocto(c.tipo);
  v.SetExibeDigitoCorreto(c.exibe);
  v.SetAjustarTamanho(c.ajusta);
  v.SetComplemento(FromUtf8(c.complemento));
  v.SetDocumento(FromUtf8(c.doc));
  EXPECT_EQ(v.Validar(), *c.msg == '\0');
  EXPECT_EQ(ToUtf8(v.MsgErro()), c.msg);
  if (c.digito) {
    EXPECT_EQ(ToUtf8(v.DigitoCalculado()), c.digito);
  }
  if (c.validado) {
    EXPECT_EQ(ToUtf8(v.DoctoValidado()), c.validado);
  }
  // The free function must agree wherever its fixed settings are those of the row.
  if (!c.exibe && !c.ajusta) {
    EXPECT_EQ(ToUtf8(ValidarDocumento(c.tipo, FromUtf8(c.doc), FromUtf8(c.complemento))), c.msg);
  }
}

inline std::string NomeCaso(const ::testing::TestParamInfo<CasoDoc>& i) { return "caso" + std::to_string(i.index); }
