// The record mechanism every layout writes and reads through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/boleto.h"
#include "core/linhas_retorno.h"
#include "core/registro.h"
#include "core/remessa_apoio.h"
#include "core/titulo.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

TEST(TRegistro, WritesEveryRuleIntoItsColumns) {
  TRegistro r(120);
  r.N(1, 5, u"42")                                 // zero-filled
      .N(6, 8, u"00123")                           // leading zeros are filling
      .N(9, 14, int64_t{7})
      .A(15, 24, u"abc")                           // blank-filled
      .A(25, 28, u"abcdefgh")                      // keeps the leftmost characters
      .U(29, 38, u"ação x")                        // only a-z change
      .Direita(39, 43, u"12")
      .Direita(44, 45, u"ABCD")
      .L(46, 48, u"R01")
      .Brancos(49, 52)
      .Zeros(53, 55)
      .Valor(56, 65, Currency::FromRaw(10000))     // 1,00
      .Valor(66, 70, Currency::FromRaw(10200))     // 1,02
      .Data(71, 76, EncodeDate(2024, 12, 9), u"ddmmyy")
      .Data(77, 84, EncodeDate(2025, 1, 31), u"ddmmyyyy")
      .Data(85, 92, 0, u"ddmmyyyy")
      .Hora(93, 98, EncodeDateTime(2024, 12, 9, 7, 5, 9, 999), u"hhmmss")
      .Valor(99, 106, Currency::FromRaw(12345), 5)  // a rate with five decimals
      .Valor(107, 109, Currency::FromRaw(20000), 0)  // 2 with no decimals
      .Valor(110, 112, Currency::FromRaw(40000), 0)
      .Data(113, 120, EncodeDate(2024, 2, 29), u"dd/mm/yy");
  ConfereColunas(r.Texto(), 120,
                 {{1, 5, u"00042"},
                  {6, 8, u"123"},
                  {9, 14, u"000007"},
                  {15, 24, u"abc       "},
                  {25, 28, u"abcd"},
                  {29, 38, u"AçãO X    "},
                  {39, 43, u"   12"},
                  {44, 45, u"AB"},
                  {46, 48, u"R01"},
                  {49, 52, u"    "},
                  {53, 55, u"000"},
                  {56, 65, u"0000000100"},
                  {66, 70, u"00102"},
                  {71, 76, u"091224"},
                  {77, 84, u"31012025"},
                  {85, 92, u"00000000"},
                  {93, 98, u"070509"},
                  {99, 106, u"00123450"},
                  {107, 109, u"002"},
                  {110, 112, u"004"},
                  {113, 120, u"29/02/24"}});
}

// Texts are upper-cased four units at a time: every length from one unit to past the field, with
// the units beside a-z (and units whose low byte is a letter) at every place of those four.
TEST(TRegistro, UChangesOnlyAToZWhateverTheLengthAndTheUnitsBeside) {
  const std::u16string texto = u"a\u8061z{`\u0161b\uFF41Zy\u00E1\uFFFFq";
  const std::u16string maiusculo = u"A\u8061Z{`\u0161B\uFF41ZY\u00E1\uFFFFQ";
  for (size_t n = 1; n <= texto.size(); ++n) {
    TRegistro r(14);
    r.L(1, 1, u"|").U(2, 13, std::u16string_view(texto).substr(0, n)).L(14, 14, u"|");
    const std::u16string campo = maiusculo.substr(0, std::min<size_t>(n, 12));
    EXPECT_EQ(r.Texto(), u"|" + campo + std::u16string(12 - campo.size(), u' ') + u"|") << n << " units";
  }
}

TEST(TRegistro, RefusesTableMistakesWithThePositions) {
  const struct {
    const char* caso;
    std::function<void()> escreve;
    std::u16string mensagem;
  } casos[] = {
      {"gap", [] { TRegistro(10).N(1, 3, u"1").A(5, 10, u"x"); },
       u"Registro de 10 posições: campo 5-10 fora de ordem (próxima posição: 4)"},
      {"overlap", [] { TRegistro(10).N(1, 3, u"1").A(3, 10, u"x"); },
       u"Registro de 10 posições: campo 3-10 fora de ordem (próxima posição: 4)"},
      // A number or amount of none is written apart from the others, and refused in the same words.
      {"gap before a zero", [] { TRegistro(10).N(1, 3, u"1").N(5, 10, int64_t{0}); },
       u"Registro de 10 posições: campo 5-10 fora de ordem (próxima posição: 4)"},
      {"gap before an amount of none", [] { TRegistro(10).N(1, 3, u"1").Valor(5, 10, Currency()); },
       u"Registro de 10 posições: campo 5-10 fora de ordem (próxima posição: 4)"},
      {"amount of none past the width", [] { TRegistro(10).Valor(1, 11, Currency(), u"Valor do IOF"); },
       u"Registro de 10 posições: campo 1-11 fora de ordem (próxima posição: 1)"},
      {"end before start", [] { TRegistro(10).A(1, 0, u"x"); },
       u"Registro de 10 posições: campo 1-0 fora de ordem (próxima posição: 1)"},
      {"past the width", [] { TRegistro(10).A(1, 11, u"x"); },
       u"Registro de 10 posições: campo 1-11 fora de ordem (próxima posição: 1)"},
      {"incomplete", [] { (void)TRegistro(10).A(1, 9, u"x").Texto(); },
       u"Registro de 10 posições incompleto: escrito até a posição 9"},
      {"literal of another width", [] { TRegistro(10).L(1, 3, u"1234"); },
       u"Registro: o campo 1-3 tem 3 posições e recebeu \"1234\""},
      {"date pattern wider than the field", [] { TRegistro(10).Data(1, 6, EncodeDate(2024, 1, 2), u"ddmmyyyy"); },
       u"Registro: o campo 1-6 tem 6 posições e recebeu \"02012024\""},
      {"date pattern narrower than the field", [] { TRegistro(10).Data(1, 8, EncodeDate(2024, 1, 2), u"ddmmyy"); },
       u"Registro: o campo 1-8 tem 8 posições e recebeu \"020124\""},
      {"no width", [] { TRegistro r(0); }, u"Largura de registro inválida: 0"},
      {"decimals out of range", [] { TRegistro(10).Valor(1, 10, Currency::FromUnits(1), 9); },
       u"Registro: 9 casas decimais no campo 1-10 (de 0 a 8)"},
  };
  for (const auto& c : casos) EXPECT_EQ(ToUtf8(MensagemDe(c.escreve)), ToUtf8(c.mensagem)) << c.caso;
}

TEST(TRegistro, NumbersAndAmountsThatDoNotFitOrAreNegativeAreRefusedNotCut) {
  const struct {
    const char* caso;
    std::function<void()> escreve;
    std::u16string mensagem;
  } casos[] = {
      {"count too long", [] { TRegistro(10).N(1, 3, int64_t{1000}); },
       u"O valor 1000 não cabe nas posições 1 a 3 do registro (3 dígitos)"},
      {"named count too long", [] { TRegistro(10).N(1, 7, int64_t{12345678}, u"Número da remessa"); },
       u"Número da remessa: o valor 12345678 não cabe nas posições 1 a 7 do registro (7 dígitos)"},
      {"negative count", [] { TRegistro(10).N(1, 6, int64_t{-5}, u"Número da remessa"); },
       u"Número da remessa: o valor -5 é negativo e não pode ser gravado nas posições 1 a 6 do registro"},
      {"amount too long", [] { TRegistro(20).Valor(1, 13, Currency::FromCents(10000000000000), u"Valor do título"); },
       u"Valor do título: o valor 100000000000,00 não cabe nas posições 1 a 13 do registro (13 dígitos)"},
      {"negative amount", [] { TRegistro(20).Valor(1, 13, Currency::FromRaw(-5000)); },
       u"O valor -0,50 é negativo e não pode ser gravado nas posições 1 a 13 do registro"},
      // Rounded, the bank would charge another amount than the boleto says: 0,41 for 0,4115.
      {"amount with more decimals than cents", [] { TRegistro(20).Valor(1, 13, Currency::FromRaw(4115), u"Juros"); },
       u"Juros: o valor 0,4115 tem mais casas decimais do que cabem nas posições 1 a 13 do registro (2 casas "
       u"decimais)"},
      {"half a cent", [] { TRegistro(20).Valor(1, 13, Currency::FromRaw(10050)); },
       u"O valor 1,005 tem mais casas decimais do que cabem nas posições 1 a 13 do registro (2 casas decimais)"},
      {"rate of more decimals than the field", [] { TRegistro(20).Valor(1, 4, Currency::FromRaw(25550), 2, u"Multa"); },
       u"Multa: o valor 2,555 tem mais casas decimais do que cabem nas posições 1 a 4 do registro (2 casas decimais)"},
      {"a unit and a half in a field of units", [] { TRegistro(20).Valor(1, 3, Currency::FromRaw(25000), 0); },
       u"O valor 2,50 tem mais casas decimais do que cabem nas posições 1 a 3 do registro (nenhuma casa decimal)"},
      {"rate scaled past the field", [] { TRegistro(20).Valor(1, 5, Currency::FromUnits(1), 5); },
       u"O valor 1,00 não cabe nas posições 1 a 5 do registro (5 dígitos)"},
      {"document of more significant digits", [] { TRegistro(20).NDigitos(1, 14, u"123.456.789/0001-234", u"CNPJ"); },
       u"CNPJ: o valor 123.456.789/0001-234 não cabe nas posições 1 a 14 do registro (14 dígitos)"},
      // An alphanumeric CNPJ: its digits alone would be another document.
      {"document with letters", [] { TRegistro(20).NDigitos(1, 14, u"12.ABC.345/01de-35", u"CNPJ do sacado"); },
       u"CNPJ do sacado: o valor 12.ABC.345/01de-35 tem letras e não pode ser gravado nas posições 1 a 14 do registro, "
       u"que só aceitam dígitos"},
  };
  for (const auto& c : casos) EXPECT_EQ(ToUtf8(MensagemDe(c.escreve)), ToUtf8(c.mensagem)) << c.caso;

  // The largest values that do fit.
  EXPECT_EQ(TRegistro(3).N(1, 3, int64_t{999}).Texto(), u"999");
  EXPECT_EQ(TRegistro(3).N(1, 3, int64_t{0}).Texto(), u"000");
  EXPECT_EQ(TRegistro(13).Valor(1, 13, Currency::FromCents(9999999999999)).Texto(), u"9999999999999");
  // Either side of the numbers written in 32 bits, written whole or refused alike.
  EXPECT_EQ(TRegistro(10).N(1, 10, int64_t{4294967295}).Texto(), u"4294967295");
  EXPECT_EQ(TRegistro(11).N(1, 11, int64_t{4294967296}).Texto(), u"04294967296");
  EXPECT_EQ(MensagemDe([] { TRegistro(10).N(1, 9, int64_t{4294967295}); }),
            u"O valor 4294967295 não cabe nas posições 1 a 9 do registro (9 dígitos)");
  EXPECT_EQ(MensagemDe([] { TRegistro(10).N(1, 10, int64_t{10000000000}); }),
            u"O valor 10000000000 não cabe nas posições 1 a 10 do registro (10 dígitos)");
  EXPECT_EQ(TRegistro(19).N(1, 19, INT64_MAX).Texto(), u"9223372036854775807");
  EXPECT_EQ(TRegistro(20).N(1, 20, INT64_MAX).Texto(), u"09223372036854775807");
  // Punctuation and leading zeros are no digits of the number.
  EXPECT_EQ(TRegistro(14).NDigitos(1, 14, u"0011.222.333/0001-81").Texto(), u"11222333000181");
  // Half a cent that rounds up past the field is refused too, not written as 1000.
  EXPECT_NE(MensagemDe([] { TRegistro(3).Valor(1, 3, Currency::FromRaw(99950)); }), u"(nenhuma falha)");
}

// The title's texts a record reads, whatever their size and code page.
TEST(TextosLidos, AnswersEveryTextWholeAndKeepsEachWhereItWasRead) {
  TZuvoBoleto boleto;
  TZuvoTitulo& t = boleto.CriarTituloNaLista();
  // Texts past what the reader's own buffer holds, one of them outside the code page.
  const std::u16string nome = u"Łódź " + std::u16string(295, u'n');
  const std::u16string rua = std::u16string(250, u'r') + u" São João";
  t.Sacado().SetNomeSacado(nome);
  t.Sacado().SetLogradouro(rua);
  t.Sacado().SetNumero(u"123");

  TextosLidos texto(t);
  const std::u16string_view lidoNome = texto(TZuvoCampoTexto::NomeSacado);
  const std::u16string_view lidaRua = texto(TZuvoCampoTexto::Logradouro);
  const std::u16string_view lidoNumero = texto(TZuvoCampoTexto::Numero);
  const std::u16string_view lidoBairro = texto(TZuvoCampoTexto::Bairro);
  EXPECT_EQ(lidoNome, nome);
  EXPECT_EQ(lidaRua, rua);
  EXPECT_EQ(lidoNumero, u"123");
  EXPECT_TRUE(lidoBairro.empty());
}

// The zeros and digits of every rule, in fields of every width up to two words of four and a bit,
// between two neighbours they must not touch.
TEST(TRegistro, FillsZerosAndDigitsOfEveryWidthWithinTheField) {
  for (int w = 1; w <= 9; ++w) {
    const std::u16string zeros(static_cast<size_t>(w), u'0');
    const auto entre = [w](const std::function<void(TRegistro&)>& campo) {
      TRegistro r(w + 2);
      r.A(1, 1, u"a");
      campo(r);
      return r.A(w + 2, w + 2, u"b").Texto();
    };
    EXPECT_EQ(entre([w](TRegistro& r) { r.Zeros(2, w + 1); }), u"a" + zeros + u"b") << w;
    EXPECT_EQ(entre([w](TRegistro& r) { r.Valor(2, w + 1, Currency()); }), u"a" + zeros + u"b") << w;
    EXPECT_EQ(entre([w](TRegistro& r) { r.N(2, w + 1, int64_t{0}); }), u"a" + zeros + u"b") << w;
    const std::u16string sete = zeros.substr(1) + u"7";
    EXPECT_EQ(entre([w](TRegistro& r) { r.N(2, w + 1, int64_t{7}); }), u"a" + sete + u"b") << w;
    EXPECT_EQ(entre([w](TRegistro& r) { r.N(2, w + 1, u"007"); }), u"a" + sete + u"b") << w;
    EXPECT_EQ(entre([w](TRegistro& r) { r.NCodigo(2, w + 1, u" 7 ", u"Código"); }), u"a" + sete + u"b") << w;
    // Digits filling the field, and all but its first place.
    const std::u16string cheio = std::u16string(u"123456789").substr(0, static_cast<size_t>(w));
    EXPECT_EQ(entre([&](TRegistro& r) { r.N(2, w + 1, cheio); }), u"a" + cheio + u"b") << w;
    const std::u16string quase = u"0" + cheio.substr(1);
    EXPECT_EQ(entre([&](TRegistro& r) { r.NDigitos(2, w + 1, cheio.substr(1)); }), u"a" + quase + u"b") << w;
  }
}

// Numbers of every count of digits, each in fields of every width around it: written as the
// standard library writes them, zero-filled, where they fit, and refused where they do not, in
// 32 bits and beyond.
TEST(TRegistro, WritesNumbersOfEveryLengthOrRefusesThem) {
  const std::string algarismos = "1234567890123456789";
  for (size_t d = 1; d <= algarismos.size(); ++d) {
    const int64_t numeros[] = {std::stoll(algarismos.substr(0, d)), std::stoll("1" + std::string(d - 1, '0')),
                               d < algarismos.size() ? std::stoll(std::string(d, '9')) : INT64_MAX};
    for (const int64_t n : numeros) {
      const std::string texto = std::to_string(n);
      for (int w = 1; w <= 20; ++w) {
        const auto largura = static_cast<size_t>(w);
        if (texto.size() <= largura) {
          const std::string esperado = std::string(largura - texto.size(), '0') + texto;
          EXPECT_EQ(TRegistro(w).N(1, w, n).Texto(), std::u16string(esperado.begin(), esperado.end())) << n << " " << w;
        } else {
          EXPECT_NE(MensagemDe([n, w] { TRegistro(w).N(1, w, n); }).find(u"não cabe"), std::u16string::npos)
              << n << " " << w;
        }
      }
    }
  }
}

// Short texts of every length up to two words of four, plain ASCII or with a character of the
// code page beyond it (first, inside, last) or outside it: each read whole, as its getter reads it.
TEST(TextosLidos, AnswersShortTextsOfEveryLengthAndCodePage) {
  const std::u16string base = u"abcdefghi";
  std::vector<std::u16string> textos;
  for (size_t n = 0; n <= base.size(); ++n) {
    const std::u16string ascii = base.substr(0, n);
    textos.push_back(ascii);
    if (n == 0) continue;
    for (const size_t onde : {size_t{0}, n / 2, n - 1})
      for (const char16_t c : {u'ç', u'€', u'Ω'}) {
        std::u16string outro = ascii;
        outro[onde] = c;
        textos.push_back(outro);
      }
  }
  for (const std::u16string& nome : textos) {
    TZuvoBoleto boleto;
    TZuvoTitulo& t = boleto.CriarTituloNaLista();
    t.Sacado().SetNomeSacado(nome);
    t.Sacado().SetNumero(u"12");
    TextosLidos texto(t);
    const std::u16string_view lido = texto(TZuvoCampoTexto::NomeSacado);
    EXPECT_EQ(texto(TZuvoCampoTexto::Numero), u"12") << ToUtf8(nome);
    EXPECT_EQ(lido, nome) << ToUtf8(nome);
  }
}

// A CNPJ/CPF field: an alphanumeric CNPJ goes whole and upper-cased, right-aligned, zero-filled
// where the field is one wider; numeric documents as NDigitos writes them.
TEST(TRegistro, DocumentoCarriesAnAlphanumericCnpjWhole) {
  EXPECT_EQ(TRegistro(14).Documento(1, 14, u"12.abc.345/01de-35").Texto(), u"12ABC34501DE35");
  EXPECT_EQ(TRegistro(15).Documento(1, 15, u"12ABC34501DE35").Texto(), u"012ABC34501DE35");
  EXPECT_EQ(TRegistro(15).Documento(1, 15, u"11.222.333/0001-81").Texto(), u"011222333000181");
  EXPECT_EQ(TRegistro(14).Documento(1, 14, u"123.456.789-09").Texto(), u"00012345678909");
  // A party the title may lack: no document is the banks' zeros.
  EXPECT_EQ(TRegistro(14).DocumentoSeHouver(1, 14, u"").Texto(), u"00000000000000");
  EXPECT_EQ(TRegistro(14).DocumentoSeHouver(1, 14, u"123.456.789-09").Texto(), u"00012345678909");
  // A field the bank fills from the left: the CNPJ fills it, a CPF keeps the bank's alignment.
  EXPECT_EQ(TRegistro(14).DocumentoEsquerda(1, 14, u"12.ABC.345/01DE-35").Texto(), u"12ABC34501DE35");
  EXPECT_EQ(TRegistro(15).DocumentoEsquerda(1, 15, u"12ABC34501DE35").Texto(), u"012ABC34501DE35");
  EXPECT_EQ(TRegistro(14).DocumentoEsquerda(1, 14, u"123.456.789-09").Texto(), u"12345678909000");

  const struct {
    const char* caso;
    std::function<void()> escreve;
    std::u16string mensagem;
  } casos[] = {
      {"CNPJ in a field narrower than 14", [] { TRegistro(20).Documento(1, 13, u"12ABC34501DE35", u"CNPJ"); },
       u"CNPJ: o valor 12ABC34501DE35 não cabe nas posições 1 a 13 do registro (13 dígitos)"},
      {"CNPJ whose check digits fail", [] { TRegistro(20).Documento(1, 14, u"12ABC34501DE36", u"CNPJ do sacado"); },
       u"CNPJ do sacado: o valor 12ABC34501DE36 não é um CNPJ válido e não pode ser gravado nas posições 1 a 14 do "
       u"registro"},
      {"left-aligned, same", [] { TRegistro(20).DocumentoEsquerda(1, 14, u"12ABC34501DE36", u"CNPJ"); },
       u"CNPJ: o valor 12ABC34501DE36 não é um CNPJ válido e não pode ser gravado nas posições 1 a 14 do registro"},
      {"letters that make no CNPJ", [] { TRegistro(20).Documento(1, 14, u"12ABC34501DEXX", u"CNPJ"); },
       u"CNPJ: o valor 12ABC34501DEXX tem letras e não pode ser gravado nas posições 1 a 14 do registro, que só "
       u"aceitam dígitos"},
      {"numeric document too long", [] { TRegistro(20).Documento(1, 14, u"123.456.789/0001-234", u"CNPJ"); },
       u"CNPJ: o valor 123.456.789/0001-234 não cabe nas posições 1 a 14 do registro (14 dígitos)"},
      // Zeros would name no one: a blank document is refused, as the required-data checks word it.
      {"blank document", [] { TRegistro(20).Documento(1, 14, u"", u"CNPJ/CPF do cedente"); },
       u"CNPJ/CPF do cedente não informado (posições 1 a 14 do registro)"},
      {"document of blanks, left-aligned", [] { TRegistro(20).DocumentoEsquerda(3, 16, u"  ", u"CNPJ/CPF do cedente"); },
       u"CNPJ/CPF do cedente não informado (posições 3 a 16 do registro)"},
  };
  for (const auto& c : casos) EXPECT_EQ(ToUtf8(MensagemDe(c.escreve)), ToUtf8(c.mensagem)) << c.caso;
}

// A code or number the host typed is written whole or refused: "12" cut to "1" or a longer
// agreement cut to its leftmost digits would tell the bank another code. Free texts keep their cut.
TEST(TRegistro, CodesTypedByTheHostAreRefusedNotCutNorStripped) {
  const struct {
    const char* caso;
    std::function<void()> escreve;
    std::u16string mensagem;
  } casos[] = {
      {"code longer than the field", [] { TRegistro(10).N(1, 3, u"1234", u"Carteira"); },
       u"Carteira: o valor 1234 não cabe nas posições 1 a 3 do registro (3 dígitos)"},
      {"check digit longer than the field", [] { TRegistro(10).Codigo(1, 1, u"12", u"Dígito da conta"); },
       u"Dígito da conta: o valor 12 não cabe nas posições 1 a 1 do registro (1 dígitos)"},
      {"numeric code with a letter", [] { TRegistro(10).NCodigo(1, 2, u"1A", u"Modalidade"); },
       u"Modalidade: o valor 1A tem letras e não pode ser gravado nas posições 1 a 2 do registro, que só aceitam "
       u"dígitos"},
      {"numeric code with a sign", [] { TRegistro(10).NCodigo(1, 7, u"123-4", u"Convênio"); },
       u"Convênio: o valor 123-4 não é só de dígitos e não pode ser gravado nas posições 1 a 7 do registro"},
      {"numeric code longer than the field", [] { TRegistro(10).NCodigo(1, 2, u"123", u"Instrução"); },
       u"Instrução: o valor 123 não cabe nas posições 1 a 2 do registro (2 dígitos)"},
      {"numeric code longer than the field, blanks around it",
       [] { TRegistro(10).NCodigo(1, 2, u" 123 ", u"Instrução"); },
       u"Instrução: o valor 123 não cabe nas posições 1 a 2 do registro (2 dígitos)"},
      {"number of digits alone longer than the field",
       [] { TRegistro(20).NDigitos(1, 11, u"123456789012", u"Nosso Número"); },
       u"Nosso Número: o valor 123456789012 não cabe nas posições 1 a 11 do registro (11 dígitos)"},
  };
  for (const auto& c : casos) EXPECT_EQ(ToUtf8(MensagemDe(c.escreve)), ToUtf8(c.mensagem)) << c.caso;
  EXPECT_EQ(TRegistro(3).NCodigo(1, 3, u" 012 ", u"Carteira").Texto(), u"012");
  EXPECT_EQ(TRegistro(3).NCodigo(1, 3, u"000012", u"Carteira").Texto(), u"012");
  EXPECT_EQ(TRegistro(11).NDigitos(1, 11, u"000012345678901").Texto(), u"12345678901");
  EXPECT_EQ(TRegistro(3).N(1, 3, u"0000012").Texto(), u"012");
  EXPECT_EQ(TRegistro(3).N(1, 3, u"").Texto(), u"000");
  EXPECT_EQ(TRegistro(3).Codigo(1, 1, u"X", u"Dígito").Brancos(2, 2).Codigo(3, 3, u"", u"Dígito").Texto(), u"X  ");
  EXPECT_EQ(TRegistro(4).A(1, 4, u"Fulano de Tal").Texto(), u"Fula");
}

// Two-digit years are read back in the window of the current year minus 50 to plus 49: a date
// outside it is refused rather than sent as another century's; four digits take any year.
TEST(TRegistro, ATwoDigitYearOnlyWhereItReadsBackAsTheSameYear) {
  ScopedClock relogio(EncodeDateTime(2024, 3, 15, 10, 0, 0, 0));
  for (const TDateTime data : {EncodeDate(1899, 1, 1), EncodeDate(1973, 12, 31), EncodeDate(2074, 1, 1),
                               EncodeDate(2100, 6, 15)}) {
    const std::u16string texto = FormatarDataRegistro(data, u"dd/mm/yyyy");
    const std::u16string esperado = u"A data " + texto +
                                    u" não pode ser gravada com o ano em dois dígitos nas posições 1 a 6 do registro: "
                                    u"o banco a leria em outro século (só os anos de 1974 a 2073 cabem em dois dígitos)";
    EXPECT_EQ(MensagemDe([&] { TRegistro(6).Data(1, 6, data, u"ddmmyy"); }), esperado);
    EXPECT_NE(MensagemDe([&] { TRegistro(8).Data(1, 8, data, u"dd/mm/yy"); }).find(texto), std::u16string::npos);
    EXPECT_NE(MensagemDe([&] { FormatarDataRegistro(data, u"yymmdd"); }).find(texto), std::u16string::npos);
    EXPECT_EQ(TRegistro(8).Data(1, 8, data, u"ddmmyyyy").Texto(), FormatarDataRegistro(data, u"ddmmyyyy"));
  }
  EXPECT_EQ(TRegistro(6).Data(1, 6, EncodeDate(1974, 1, 1), u"ddmmyy").Texto(), u"010174");
  EXPECT_EQ(TRegistro(6).Data(1, 6, EncodeDate(2073, 12, 31), u"ddmmyy").Texto(), u"311273");
  EXPECT_EQ(TRegistro(6).Data(1, 6, 0, u"ddmmyy").Texto(), u"000000");
}

// A clock in the first century puts the window's start before year 0; a year is then written in
// two digits where those digits alone read back as it, as before the window was a plain range.
TEST(TRegistro, ATwoDigitYearUnderAWindowStartingBeforeYearZero) {
  ScopedClock relogio(EncodeDate(30, 6, 1));
  EXPECT_EQ(TRegistro(6).Data(1, 6, EncodeDate(5, 2, 3), u"ddmmyy").Texto(), u"030205");
  EXPECT_EQ(TRegistro(6).Data(1, 6, EncodeDate(85, 2, 3), u"ddmmyy").Texto(), u"030285");
  EXPECT_NE(MensagemDe([] { TRegistro(6).Data(1, 6, EncodeDate(130, 2, 3), u"ddmmyy"); })
                .find(u"só os anos de -20 a 79 cabem em dois dígitos"),
            std::u16string::npos);
}

TEST(TRegistro, DigitsLeftAlignedAreZeroFilledOnTheRightAndNeverCut) {
  TRegistro r(30);
  r.NEsquerda(1, 14, u"12345678909").NEsquerda(15, 25, u"87000012345").NEsquerda(26, 30, u"");
  ConfereColunas(r.Texto(), 30, {{1, 14, u"12345678909000"}, {15, 25, u"87000012345"}, {26, 30, u"00000"}});

  // Zeros on the right change the number: a longer text or one with other characters is refused.
  EXPECT_EQ(MensagemDe([] { TRegistro(20).NEsquerda(1, 11, u"870000123456", u"Código do cedente"); }),
            u"Código do cedente: o valor 870000123456 não cabe nas posições 1 a 11 do registro (11 dígitos)");
  EXPECT_EQ(MensagemDe([] { TRegistro(20).NEsquerda(1, 14, u"111.444.777-35"); }),
            u"O valor 111.444.777-35 não é só de dígitos e não pode ser gravado nas posições 1 a 14 do registro");
  TRegistro recusado(4);
  EXPECT_THROW(recusado.NEsquerda(1, 4, u"1 2"), Exception);
  EXPECT_EQ(recusado.Posicao(), 1);
}

TEST(TRegistro, ARefusedFieldLeavesTheRecordAsItWas) {
  TRegistro r(8);
  r.A(1, 2, u"ab");
  EXPECT_THROW(r.N(3, 5, int64_t{1000}), Exception);
  EXPECT_THROW(r.Valor(3, 5, Currency::FromUnits(10)), Exception);
  EXPECT_THROW(r.L(3, 5, u"toolong"), Exception);
  EXPECT_EQ(r.Posicao(), 3);
  r.N(3, 5, int64_t{999}).Brancos(6, 8);
  EXPECT_EQ(r.Texto(), u"ab999   ");
}

TEST(TRegistro, TextoCanBeTakenOverOnceComplete) {
  TRegistro r(3);
  r.N(1, 3, u"7");
  EXPECT_EQ(r.Texto(), u"007");  // a copy: the record still holds it
  EXPECT_EQ(std::move(r).Texto(), u"007");
}

TEST(FormatarDataRegistro, WritesTheYearInAllItsDigits) {
  EXPECT_EQ(FormatarDataRegistro(EncodeDate(999, 1, 2), u"ddmmyyyy"), u"02010999");
  EXPECT_EQ(FormatarDataRegistro(EncodeDate(2005, 3, 4), u"yymmdd"), u"050304");
  EXPECT_EQ(FormatarDataRegistro(0, u"dd/mm/yy"), u"00000000");
}

// The copy and the field read where it lies cut alike.
TEST(LerCampo, NeverReadsPastTheLine) {
  const std::u16string linha = u"0123456789";
  const struct {
    std::u16string_view linha;
    int ini, fim;
    std::u16string_view esperado;
  } casos[] = {{linha, 3, 5, u"234"}, {linha, 8, 20, u"789"}, {linha, 11, 20, u""},
               {linha, 5, 4, u""},    {linha, 0, 2, u"012"},  {u"", 1, 400, u""}};
  for (const auto& c : casos) {
    EXPECT_EQ(LerCampo(c.linha, c.ini, c.fim), c.esperado) << c.ini << "-" << c.fim;
    EXPECT_EQ(LerCampoNaLinha(c.linha, c.ini, c.fim), c.esperado) << c.ini << "-" << c.fim;
  }
  // Several fields of a line cut in one call, as each alone.
  const std::array<int, 2> campos[] = {{3, 5}, {8, 20}, {11, 20}, {5, 4}, {0, 2}};
  std::u16string_view lidos[std::size(campos)];
  LeitorDaLinha(linha).Campos(campos, lidos);
  for (size_t i = 0; i < std::size(campos); ++i) EXPECT_EQ(lidos[i], casos[i].esperado) << i;
}

TEST(LerInteiro, ReadsZeroFilledFieldsOfAnyWidth) {
  const struct {
    std::u16string linha;
    int ini, fim;
    int64_t esperado;
  } casos[] = {
      {u"xx00123yy", 3, 7, 123},
      {u"   42   ", 1, 8, 42},
      {u"-0005", 1, 5, -5},
      {u"000000000000000000000000000123", 1, 30, 123},  // wider than any number
      {u"     ", 1, 5, 0},
      {u"123", 2, 10, 23},  // outside a return file, a line that ends early answers what is there
      {u"+7", 1, 2, 7},
      {u"123456789012345678", 1, 18, 123456789012345678},  // the widest summed without a test
      {u"-987654321098765432", 1, 19, -987654321098765432},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LerInteiro(c.linha, c.ini, c.fim), c.esperado) << ToUtf8(c.linha) << " " << c.ini << "-" << c.fim;
}

// A number column that holds something else is damage, never zero; codes that may hold letters
// are read with the form that answers a value of the caller's.
TEST(LerInteiro, RefusesWhatIsNoNumberNamingTheColumns) {
  const struct {
    std::u16string linha;
    int ini, fim;
    std::u16string mensagem;
  } casos[] = {
      {u"12a45", 1, 5, u"Posições 1 a 5: '12a45' is not a valid integer value"},
      {u"xx99999999999999999999", 3, 22, u"Posições 3 a 22: '99999999999999999999' is not a valid integer value"},
      {u"-", 1, 1, u"Posições 1 a 1: '-' is not a valid integer value"},
      {u"1 2", 1, 3, u"Posições 1 a 3: '1 2' is not a valid integer value"},
      // A unit just outside the digits, at either end of the field.
      {u"1:", 1, 2, u"Posições 1 a 2: '1:' is not a valid integer value"},
      {u"/12", 1, 3, u"Posições 1 a 3: '/12' is not a valid integer value"},
      {u"00000000000/", 1, 12, u"Posições 1 a 12: '00000000000/' is not a valid integer value"},
      // Units that share a digit's high or low bits, inside a run of four and after the last one.
      {u"123:5678", 1, 8, u"Posições 1 a 8: '123:5678' is not a valid integer value"},
      {u"12\u01304", 1, 4, u"Posições 1 a 4: '12\u01304' is not a valid integer value"},
      {u"1234a", 1, 5, u"Posições 1 a 5: '1234a' is not a valid integer value"},
      // A NUL would end the host's text: it is shown as "?".
      {std::u16string(u"12\0004", 4), 1, 4, u"Posições 1 a 4: '12?4' is not a valid integer value"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(MensagemDe([&] { LerInteiro(c.linha, c.ini, c.fim); }), c.mensagem);
    EXPECT_EQ(LerInteiro(c.linha, c.ini, c.fim, -1), -1);
  }
  EXPECT_EQ(LerInteiro(u"A1", 1, 2, 0), 0);
  // Wider than eighteen digits, or with a sign, the field still reads as the number it writes.
  EXPECT_EQ(LerInteiro(u"0000000000000000012", 1, 19, -1), 12);
  EXPECT_EQ(LerInteiro(u"-12", 1, 3, 0), -12);
}

// Digits alone are read four at a time, the last few of a field in the four units that end it:
// every width up to eighteen reads as its number, and a unit that is no digit is found at any
// place, however many digits around it.
TEST(LerInteiro, ReadsEveryWidthOfDigitsAndFindsAnyUnitThatIsNone) {
  const std::u16string digitos = u"918273645546372819";
  for (size_t largura = 1; largura <= digitos.size(); ++largura) {
    const std::u16string campo = digitos.substr(0, largura);
    const auto esperado = static_cast<int64_t>(std::stoull(ToUtf8(campo)));
    EXPECT_EQ(LerInteiro(campo, 1, static_cast<int>(largura), -1), esperado) << largura;
    if (largura <= 14) {
      EXPECT_EQ(LerValor(campo, 1, static_cast<int>(largura)), Currency::FromRaw(esperado * 100)) << largura;
    }
    // Units just below and above the digits, two that share a digit's low byte, a blank and a NUL.
    for (const char16_t estranho : {u'/', u':', u'\u0130', u'\u0131', u' ', u'\0'}) {
      for (size_t i = 0; i < largura; ++i) {
        std::u16string errado = campo;
        errado[i] = estranho;
        // Blanks and control characters at either end are no part of the number.
        if (estranho <= u' ' && (i == 0 || i + 1 == largura)) continue;
        EXPECT_EQ(LerInteiro(errado, 1, static_cast<int>(largura), -1), -1) << largura << " " << i;
      }
    }
  }
}

// An amount that ends sixteen units or more into its line is read from the sixteen units that end
// it, whatever the units before it (digits, letters, units that are no digit): every width reads,
// and fails, as the same field at the line's start does, whose units are read a word at a time.
TEST(LerValor, AFieldDeepInItsLineReadsAsTheSameFieldAtTheLinesStart) {
  const std::u16string digitos = u"91827364554637";
  for (const std::u16string& antes :
       {std::u16string(20, u'9'), std::u16string(20, u'X'), std::u16string(u"\uFFFF/:0123456789ABCDEFG")}) {
    for (size_t largura = 1; largura <= digitos.size(); ++largura) {
      const std::u16string campo = digitos.substr(digitos.size() - largura);
      const std::u16string linha = antes + campo + u"Z9";
      const int ini = static_cast<int>(antes.size()) + 1, fim = static_cast<int>(antes.size() + largura);
      const Currency esperado = Currency::FromRaw(static_cast<int64_t>(std::stoull(ToUtf8(campo))) * 100);
      EXPECT_EQ(LerValor(linha, ini, fim), esperado) << largura;
      const std::array<int, 2> um[] = {{ini, fim}};
      Currency lido;
      LeitorDaLinha(linha).Valores(um, &lido);
      EXPECT_EQ(lido, esperado) << largura;
      for (const char16_t estranho : {u'/', u':', u'\u0130', u'\u0131', u' ', u'\0', u'\uFFFF'}) {
        for (size_t i = 0; i < largura; ++i) {
          std::u16string errada = linha, soCampo = campo;
          errada[antes.size() + i] = estranho;
          soCampo[i] = estranho;
          std::optional<Currency> aqui, noInicio;
          try {
            aqui = LerValor(errada, ini, fim);
          } catch (const ECampoRetorno&) {
          }
          try {
            noInicio = LerValor(soCampo, 1, static_cast<int>(largura));
          } catch (const ECampoRetorno&) {
          }
          EXPECT_EQ(aqui, noInicio) << largura << " " << i;
        }
      }
    }
  }
}

// A run of amounts read in one call answers what a call for each would, those read at once (digits
// alone) beside those the general reading takes (blanks, a sign, a wider field, a field past the
// line's end), and fails on the first field that fails, in the order given.
TEST(LerValor, SeveralInTurnAnswerAsOneCallForEach) {
  const std::u16string linha = u"0000000015025        15025-00000001502500000000015025AB00000000000";
  const std::array<int, 2> campos[] = {{1, 13}, {14, 26}, {27, 39}, {40, 53}, {1, 1}, {60, 80}};
  Currency valores[std::size(campos)];
  LeitorDaLinha(linha).Valores(campos, valores);
  for (size_t i = 0; i < std::size(campos); ++i)
    EXPECT_EQ(valores[i], LerValor(linha, campos[i][0], campos[i][1])) << i;
  EXPECT_EQ(valores[2], -Currency::FromCents(15025));
  const std::array<int, 2> falhas[] = {{1, 13}, {54, 66}, {55, 66}};
  EXPECT_EQ(MensagemDe([&] { LeitorDaLinha(linha).Valores(falhas, valores); }),
            u"Posições 54 a 66: 'AB00000000000' is not a valid integer value");
}

// The amounts of a record read at once where every field is digits alone inside the line answer
// what Valor answers; any field of another shape (a unit that is no digit in any of them, the last
// among them; too wide; ending before the sixteenth unit or past the line) leaves all of them to the
// general readers.
TEST(LerValor, AtOnceOnlyWhereEveryFieldIsDigitsInsideTheLine) {
  const std::u16string linha = u"12345678901234567890" u"0000000015025" u"0000000015025" u"0000000000001" u"X00000000000";
  const std::array<int, 2> bons[] = {{21, 33}, {34, 46}, {47, 59}, {3, 16}, {16, 16}, {1, 16}};
  Currency valores[std::size(bons)];
  ASSERT_TRUE(LeitorDaLinha(linha).ValoresDeDigitos(std::span(bons).first(5), valores));
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(valores[i], LerValor(linha, bons[i][0], bons[i][1])) << i;
  EXPECT_EQ(valores[0], Currency::FromCents(15025));
  EXPECT_TRUE(LeitorDaLinha(u"123").ValoresDeDigitos({}, valores));
  const std::vector<std::vector<std::array<int, 2>>> recusados = {
      {{21, 33}, {34, 46}, {48, 60}},  // a letter in the last field only
      {{48, 60}, {21, 33}},            // ... in the first
      {{21, 33}, {1, 16}},             // fifteen units or more
      {{21, 33}, {2, 15}},             // ending before the sixteenth unit
      {{21, 33}, {62, 74}},            // past the line's end
      {{21, 33}, {34, 33}},            // no field
  };
  for (const auto& campos : recusados)
    EXPECT_FALSE(LeitorDaLinha(linha).ValoresDeDigitos(campos, valores)) << campos.back()[0];
  EXPECT_FALSE(LeitorDaLinha(u"000000000000001").ValoresDeDigitos(std::span(bons).subspan(4, 1), valores));
}

TEST(LerValor, DividesByTheDecimalsOfTheField) {
  EXPECT_EQ(LerValor(u"0000000015025", 1, 13), Currency::FromCents(15025));
  EXPECT_EQ(LerValor(u"0000012345", 1, 10, 5), Currency::FromRaw(1234));  // the fifth decimal is dropped
  EXPECT_EQ(LerValor(u"0012", 1, 4, 0), Currency::FromUnits(12));
  EXPECT_EQ(LerValor(u"             ", 1, 13), Currency());
  // A paid amount with letters would be reported as paid with zero.
  EXPECT_EQ(MensagemDe([] { LerValor(u"00000001450AB", 1, 13); }),
            u"Posições 1 a 13: '00000001450AB' is not a valid integer value");
  EXPECT_EQ(MensagemDe([] { LerValor(u"999999999999999999", 1, 18); }),
            u"Posições 1 a 18: '999999999999999999' is not a valid integer value");  // beyond the amount
  // Digits alone read at once; blanks, a sign or a wider field take the general reading, to the
  // same amount.
  const struct {
    std::u16string_view campo;
    int casas;
    Currency valor;
  } casos[] = {
      {u"00000000015025", 2, Currency::FromCents(15025)},   {u"000000000015025", 2, Currency::FromCents(15025)},
      {u"        15025", 2, Currency::FromCents(15025)},    {u"-000000015025", 2, -Currency::FromCents(15025)},
      {u"+000000015025", 2, Currency::FromCents(15025)},    {u"99999999999999", 4, Currency::FromRaw(99999999999999)},
      {u"922337203685477", 4, Currency::FromRaw(922337203685477)}, {u"7", 3, Currency::FromRaw(70)},
  };
  for (const auto& c : casos)
    EXPECT_EQ(LerValor(c.campo, 1, static_cast<int>(c.campo.size()), c.casas), c.valor) << ToUtf8(std::u16string(c.campo));
}

TEST(LerData, ReadsTheBanksPatternsAndRefusesWhatIsNoDate) {
  ScopedClock relogio(EncodeDate(2025, 6, 1));
  EXPECT_EQ(LerData(u"xx091224", 3, 8, u"ddmmyy"), EncodeDate(2024, 12, 9));
  EXPECT_EQ(LerData(u"31122074", 1, 8, u"ddmmyyyy"), EncodeDate(2074, 12, 31));
  // Two-digit years: from the current year minus 50 to plus 49.
  EXPECT_EQ(LerData(u"010175", 1, 6, u"ddmmyy"), EncodeDate(1975, 1, 1));
  EXPECT_EQ(LerData(u"010174", 1, 6, u"ddmmyy"), EncodeDate(2074, 1, 1));
  EXPECT_EQ(LerData(u"20241209", 1, 8, u"yyyymmdd"), EncodeDate(2024, 12, 9));
  EXPECT_EQ(LerData(u"09/12/2024", 1, 10, u"dd/mm/yyyy"), EncodeDate(2024, 12, 9));
  // Zeros, blanks and a day or month of 00 (banks fill so a date they do not have) are "no date".
  for (std::u16string_view nada : {u"000000", u"      ", u"", u"000024", u"001110", u"150024"})
    EXPECT_EQ(LerData(nada, 1, 6, u"ddmmyy"), 0) << ToUtf8(std::u16string(nada));
  EXPECT_EQ(LerData(u"00/00/0000", 1, 10, u"dd/mm/yyyy"), 0);
  EXPECT_EQ(LerData(u"00112010", 1, 8, u"ddmmyyyy"), 0);
  // A unit that is no digit in any of the six places, above '9' or below '0' (a sign, a blank, a
  // digit of another script).
  for (std::u16string_view falha : {u"310224", u"0912", u"09a224", u"0000 1", u"320124", u"151324", u"00a024",
                                    u"a91224", u"0-1224", u"09\u0661224", u"091:24", u"0912/4", u"09122:"})
    EXPECT_EQ(MensagemDe([&] { LerData(falha, 1, 6, u"ddmmyy"); }),
              u"Posições 1 a 6: '" + std::u16string(falha) + u"' is not a valid date")
        << ToUtf8(std::u16string(falha));
}

// A date no payment carries (the file's own) is none when the field holds no date, even in a line
// cut short while a file is read; what is a date reads as the strict reader reads it.
TEST(LerData, TheTolerantFormAnswersItsDefaultForWhatIsNoDate) {
  ScopedClock relogio(EncodeDate(2025, 6, 1));
  EXPECT_EQ(LerData(u"xx091224", 3, 8, u"ddmmyy", 0), EncodeDate(2024, 12, 9));
  for (std::u16string_view nada : {u"000000", u"      ", u"001110"}) EXPECT_EQ(LerData(nada, 1, 6, u"ddmmyy", 7), 0);
  for (std::u16string_view falha : {u"TESTE ", u"310224", u"09a224", u"0912"})
    EXPECT_EQ(LerData(falha, 1, 6, u"ddmmyy", 7), 7) << ToUtf8(std::u16string(falha));
  TStringList linhas;
  linhas.Add(u"0" + std::u16string(97, u'0'));
  const LeituraRetorno leitura(linhas, 400, u"RET.TXT");
  EXPECT_EQ(LerData(linhas[0], 95, 100, u"ddmmyy", 7), 7);
}

// While a return file is read, failures name the file and the line, and a line cut short loses
// no number or date unnoticed.
TEST(LeituraRetorno, NamesTheFileAndTheLineOfAFailureAndRefusesALineCutInANumber) {
  TStringList linhas;
  linhas.Add(std::u16string(400, u'0'));
  linhas.Add(u"1" + std::u16string(399, u'0'));
  linhas.Add(u"1" + std::u16string(159, u'0'));  // a detail cut at 160
  const LeituraRetorno leitura(linhas, 400, u"RET.TXT");
  EXPECT_EQ(LeituraRetorno::Local(), u"Arquivo de retorno \"RET.TXT\"");  // nothing read yet

  std::u16string letras = linhas[1];
  letras.replace(152, 2, u"AB");
  linhas[1] = letras;
  EXPECT_EQ(MensagemDe([&] { LerValor(linhas[1], 153, 165); }),
            u"Arquivo de retorno \"RET.TXT\", linha 2, posições 153 a 165: 'AB00000000000' is not a valid integer value");
  // A copy of a line is found by its text.
  const std::u16string copia = linhas[1];
  EXPECT_EQ(MensagemDe([&] { LerValor(copia, 153, 165); }),
            u"Arquivo de retorno \"RET.TXT\", linha 2, posições 153 a 165: 'AB00000000000' is not a valid integer value");

  const std::u16string& curta = linhas[2];
  EXPECT_EQ(LerCampo(curta, 153, 165), u"00000000");  // text columns read what is there
  EXPECT_EQ(MensagemDe([&] { LerValor(curta, 153, 165); }),
            u"Arquivo de retorno \"RET.TXT\", linha 3, posições 153 a 165: linha incompleta: termina na posição "
            u"160, dentro de um campo que deve conter um número");
  EXPECT_EQ(MensagemDe([&] { LerData(curta, 296, 301, u"ddmmyy"); }),
            u"Arquivo de retorno \"RET.TXT\", linha 3, posições 296 a 301: linha incompleta: termina na posição "
            u"160, antes de um campo que deve conter uma data");
  EXPECT_EQ(LerValor(curta, 2, 14), Currency());  // what the line holds whole still reads

  // A text a reader builds from a line belongs to the line it read last.
  EXPECT_EQ(MensagemDe([&] { LerData(u"3" + LerCampo(curta, 1, 1) + u"/02/2024", 1, 10, u"dd/mm/yyyy"); }),
            u"Arquivo de retorno \"RET.TXT\", linha 3, posições 1 a 10: '31/02/2024' is not a valid date");
  EXPECT_EQ(LeituraRetorno::Local(), u"Arquivo de retorno \"RET.TXT\", linha 3");
}

// Each line is a text of its own, and one may take the address the line before had: a failure
// names the line it was read from.
TEST(LeituraRetorno, TellsApartLinesHandedOutOneAfterAnother) {
  const TLinhasRetorno linhas(std::vector<std::u16string>{
      std::u16string(400, u'0'), u"1" + std::u16string(399, u'0'),
      u"1" + std::u16string(151, u'0') + u"AB" + std::u16string(246, u'0')});
  const LeituraRetorno leitura(linhas, 400, u"RET.TXT");
  {
    const std::u16string linha = linhas[1];
    EXPECT_EQ(LerValor(linha, 153, 165), Currency());
    EXPECT_EQ(LerValor(linha, 166, 178), Currency());
  }
  const std::u16string linha = linhas[2];
  EXPECT_EQ(MensagemDe([&] { LerValor(linha, 153, 165); }),
            u"Arquivo de retorno \"RET.TXT\", linha 3, posições 153 a 165: 'AB00000000000' is not a valid integer value");
}

// A reader going through the file keeps one text for every line: a failure still names the line
// the text holds now, not one it held before at the same address.
TEST(LeituraRetorno, TellsTheLineOfATextUsedForEveryLine) {
  const TLinhasRetorno linhas = TLinhasRetorno::DosBytes(
      std::string(400, '0') + "\r\n1" + std::string(399, '0') + "\r\n1" + std::string(151, '0') + "AB" +
      std::string(246, '0'));
  const LeituraRetorno leitura(linhas, 400, u"RET.TXT");
  std::u16string linha;
  linhas.Linha(1, linha);
  EXPECT_EQ(LerValor(linha, 153, 165), Currency());
  linhas.Linha(2, linha);
  EXPECT_EQ(MensagemDe([&] { LerValor(linha, 153, 165); }),
            u"Arquivo de retorno \"RET.TXT\", linha 3, posições 153 a 165: 'AB00000000000' is not a valid integer value");
  linhas.Linha(1, linha);
  EXPECT_EQ(LerValor(linha, 153, 165), Currency());
  EXPECT_EQ(LeituraRetorno::Local(), u"Arquivo de retorno \"RET.TXT\", linha 2");
}

TEST(LeituraRetorno, OutsideAReadFailuresNameOnlyTheColumns) {
  {
    TStringList linhas;
    linhas.Add(u"X");
    const LeituraRetorno leitura(linhas, 240, u"");
    EXPECT_EQ(MensagemDe([&] { LerInteiro(linhas[0], 1, 1); }),
              u"Arquivo de retorno, linha 1, posições 1 a 1: 'X' is not a valid integer value");
  }
  EXPECT_EQ(LeituraRetorno::Local(), u"");
  EXPECT_EQ(MensagemDe([] { LerInteiro(u"X", 1, 1); }), u"Posições 1 a 1: 'X' is not a valid integer value");
}

// A return file is read against the day its reading began, however the clock moves meanwhile.
TEST(LerData, TwoDigitYearsKeepTheWindowOfTheDayTheReadingBegan) {
  ScopedClock antes(EncodeDate(2025, 6, 1));
  {
    const JanelaDeAnosFixa hoje;
    ScopedClock depois(EncodeDate(2026, 1, 1));
    EXPECT_EQ(LerData(u"010175", 1, 6, u"ddmmyy"), EncodeDate(1975, 1, 1));
    {
      const JanelaDeAnosFixa dentro;  // the outer day holds
      EXPECT_EQ(LerData(u"010175", 1, 6, u"ddmmyy"), EncodeDate(1975, 1, 1));
    }
    EXPECT_EQ(LerData(u"010175", 1, 6, u"ddmmyy"), EncodeDate(1975, 1, 1));
  }
  ScopedClock depois(EncodeDate(2026, 1, 1));
  EXPECT_EQ(LerData(u"010175", 1, 6, u"ddmmyy"), EncodeDate(2075, 1, 1));
}
