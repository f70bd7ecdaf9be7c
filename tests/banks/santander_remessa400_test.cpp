// Santander CNAB 400 remittance rules: the running total, wallet codes, dates, kinds and postal
// codes of the type 1 record, and what it refuses. Every record is compared whole with the bank's
// table in the exports test.

#include <vector>

#include "banks/santander_cenario.h"

namespace tavro::teste_santander {
namespace {

using enum TZuvoLayoutRemessa;

class SantanderRemessa400 : public CenarioSantander {
 protected:
  SantanderRemessa400() { Familia(c400); }

  std::vector<std::u16string> Gerar(std::initializer_list<TZuvoTitulo*> titulos) {
    TStringList l;
    Santander().GerarRegistroHeader400(7, l);
    for (TZuvoTitulo* t : titulos) Santander().GerarRegistroTransacao400(*t, l);
    Santander().GerarRegistroTrailler400(l);
    for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), 400u);
    return {l.begin(), l.end()};
  }

  // The type 1 record of a title written after a header.
  std::u16string Detalhe(TZuvoTitulo& t) {
    TStringList l;
    l.Add(u"header");
    Santander().GerarRegistroTransacao400(t, l);
    return l[1];
  }
};

// 48 and 49 change the minimum and the maximum value of a payment: the type 1 record and the
// record 8 that carries them (notas 16 to 18), compared whole; the kind of payment "02", between
// them, for a title that gives its limits, and a single payment where it names no number. One kind
// of value serves both limits.
TEST_F(SantanderRemessa400, LimitesDePagamentoNoRegistro8) {
  TZuvoTitulo& t = Titulo();
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAlterarValorMaximo);
  t.SetValorMaxPagamento(Currency::FromCents(200000));
  t.SetValorMinPagamento(Currency::FromCents(50000));
  const auto r = Gerar({&t});
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(Col(r[1], 109, 110), u"49");
  ConfereCampos(r[2],
                {{1, 1, u"8"},
                 {2, 3, u"02"},
                 {4, 5, u"01"},
                 {6, 6, u"2"},
                 {7, 19, u"0000000200000"},
                 {20, 24, u"00000"},
                 {25, 37, u"0000000050000"},
                 {38, 42, u"00000"},
                 {43, 394, Brancos(352)},
                 {395, 400, u"000003"}},
                400);
  EXPECT_EQ(Col(r[3], 1, 7), u"9" u"000004");

  t.SetTipoPagamento(TTipo_Pagamento::tpNao_Aceita_Valor_Divergente);
  t.SetValorMinPagamento(Currency());
  t.SetPercentualMinPagamento(Currency::FromUnits(90));
  EXPECT_EQ(Falha([&] { Gerar({&t}); }),
            u"O BANCO SANTANDER recebe os limites de pagamento em valor ou em percentual, não os dois: o registro 8 tem "
            u"um só tipo de valor (nota 18)");
  t.SetValorMaxPagamento(Currency());
  t.SetPercentualMaxPagamento(Currency::FromUnits(110));
  EXPECT_EQ(Col(Gerar({&t})[2], 1, 42), u"8" u"03" u"01" u"1" + Zeros(13) + u"11000" + Zeros(13) + u"09000");
}

// The running total is the current file's: a file stopped half-way leaves nothing behind.
TEST_F(SantanderRemessa400, TotalNaoPassaDeUmArquivoAoSeguinte) {
  TZuvoTitulo& a = Titulo();
  TStringList interrompido;
  Santander().GerarRegistroHeader400(1, interrompido);
  Santander().GerarRegistroTransacao400(a, interrompido);
  TZuvoTitulo& b = Titulo(u"1234568", Currency::FromCents(10000));
  EXPECT_EQ(Col(Gerar({&b}).back(), 8, 20), u"0000000010000");
  EXPECT_EQ(Col(Gerar({&b}).back(), 8, 20), u"0000000010000");
}

TEST_F(SantanderRemessa400, CarteiraDefineOCodigoEAAgencia) {
  struct Caso {
    TZuvoResponEmissao respon;
    const char16_t* carteira;
    const char16_t* campo108;
    const char16_t* campo143;
  } casos[] = {
      {TZuvoResponEmissao::tbCliEmite, u"101", u"5", u"12345"},
      {TZuvoResponEmissao::tbBancoEmite, u"101", u"1", u"00000"},
      {TZuvoResponEmissao::tbCliEmite, u"201", u"6", u"00000"},
      {TZuvoResponEmissao::tbCliEmite, u"4", u"4", u"00000"},
  };
  for (const Caso& caso : casos) {
    Cedente().SetResponEmissao(caso.respon);
    TZuvoTitulo& t = Titulo();
    t.SetCarteira(caso.carteira);
    const std::u16string d = Detalhe(t);
    EXPECT_EQ(Col(d, 108, 108), caso.campo108) << ToUtf8(caso.carteira);
    EXPECT_EQ(Col(d, 143, 147), caso.campo143) << ToUtf8(caso.carteira);
  }
}

TEST_F(SantanderRemessa400, MultaDatasEspecieECep) {
  TZuvoTitulo& t = Titulo();
  t.SetDataAbatimento(EncodeDate(1999, 12, 31));
  t.SetValorDesconto(Currency::FromCents(100));
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  t.SetEspecieDoc(u"19");
  t.Sacado().SetCEP(u"1310-100");
  std::u16string d = Detalhe(t);
  EXPECT_EQ(Col(d, 71, 82), u"000000" u" " u"0" u"0000");
  EXPECT_EQ(Col(d, 148, 149), u"19");
  EXPECT_EQ(Col(d, 174, 179), u"000000");
  // A postal code that lost its leading zero gets it back.
  EXPECT_EQ(Col(d, 327, 334), u"01310100");

  t.SetEspecieDoc(u"rc");
  t.Sacado().SetCEP(u"");
  t.SetPercentualMulta(2.5);
  d = Detalhe(t);
  EXPECT_EQ(Col(d, 78, 82), u"4" u"0250");
  EXPECT_EQ(Col(d, 148, 149), u"05");
  EXPECT_EQ(Col(d, 327, 334), Brancos(8));
}

// Nota 4: the fine "será cobrada a partir da data informada", which "deverá ser maior que a data do
// vencimento": one dated on or before the due date, or none, from the day after it.
TEST_F(SantanderRemessa400, DataDaMultaDepoisDoVencimento) {
  TZuvoTitulo& t = Titulo();
  t.SetPercentualMulta(2);
  for (const auto& [data, escrita] : {std::pair{TDateTime(0), u"110424"},
                                      {EncodeDate(2024, 4, 10), u"110424"},
                                      {EncodeDate(2024, 4, 8), u"110424"},
                                      {EncodeDate(2024, 4, 15), u"150424"}}) {
    t.SetDataMulta(data);
    EXPECT_EQ(Col(Detalhe(t), 102, 107), escrita);
  }
}

// Notas 6 and 8: a "Boleto de Proposta" or "Boleto Cartão de Crédito" takes no interest, fine nor
// protest; the bank would drop what the boleto prints.
TEST_F(SantanderRemessa400, PropostaECartaoSemEncargos) {
  TZuvoTitulo& t = Titulo();
  for (const auto& [especie, codigo] : {std::pair{u"BDP", u"08"}, {u"BCC", u"19"}}) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(Col(Detalhe(t), 148, 149), codigo);
    t.SetPercentualMulta(2);
    EXPECT_EQ(Falha([&] { Detalhe(t); }),
              u"O BANCO SANTANDER não registra a multa (pPercentualMulta) em título da espécie " +
                  std::u16string(especie) + u" (pEspecieDoc), de Boleto de Proposta ou Cartão de Crédito: retire o "
                  u"valor ou informe outra espécie");
    t.SetPercentualMulta(0);
    t.SetValorMoraJuros(Currency::FromCents(10));
    EXPECT_TRUE(Falha([&] { Detalhe(t); }).starts_with(u"O BANCO SANTANDER não registra os juros de mora"));
    t.SetValorMoraJuros(Currency());
  }
}

TEST_F(SantanderRemessa400, RecusasDoRegistro) {
  TZuvoTitulo& longo = Titulo(u"123456789012");
  EXPECT_EQ(Falha([&] { Detalhe(longo); }),
            u"Nosso Número: o valor 123456789012 não cabe nas posições 63 a 69 do registro (7 dígitos)");

  TZuvoTitulo& t = Titulo();
  t.SetEspecieDoc(u"DMI");
  EXPECT_TRUE(Falha([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc) \"DMI\" inválida"));
  t.SetEspecieDoc(u"DM");
  t.SetInstrucao1(u"123");
  EXPECT_EQ(Falha([&] { Detalhe(t); }), u"Instrução 1: o valor 123 não cabe nas posições 157 a 158 do registro (2 dígitos)");
  t.SetInstrucao1(u"");

  Cedente().SetCodigoTransmissao(u"12A45");
  EXPECT_EQ(Falha([&] { Detalhe(t); }), u"Código de transmissão (pCodigoTransmissao) \"12A45\" inválido: deve ter somente dígitos");
  Cedente().SetCodigoTransmissao(u"123456789012345678901");
  EXPECT_EQ(Falha([&] { Detalhe(t); }),
            u"Código de transmissão (pCodigoTransmissao) \"123456789012345678901\" inválido: tem mais de 20 dígitos");
}

}  // namespace
}  // namespace tavro::teste_santander
