// Banco Mercantil CNAB 400 remittance: header, detail and trailer compared whole with lines
// typed from the bank's record tables, the rules behind the coded fields, the remittance code
// table both ways, and the refusals of values that do not fit.

#include "banks/mercantil_ambiente.h"
#include "core/tabelas.h"
#include "util/numbers.h"
#include "util/stringlist.h"

namespace tavro::teste_mercantil {
namespace {

using enum TZuvoTipoOcorrencia;

class MercantilRemessa400 : public AmbienteMercantil {
 protected:
  // The detail record of the only title in the list.
  std::u16string Detalhe() { return Remessa400()[1]; }
};

TEST_F(MercantilRemessa400, RecordsOfATitleWithEveryFieldWhole) {
  TZuvoTitulo& t = Titulo(u"1");
  t.SetSeuNumero(u"seu-1");
  t.SetNumeroDocumento(u"doc-1");
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  t.SetPercentualMulta(2.5);
  t.SetInstrucao1(u"9");
  t.SetValorMoraJuros(Currency::FromCents(150));
  t.SetValorDesconto(Currency::FromCents(1000));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista SA");
  const auto l = Remessa400(7);
  ASSERT_EQ(l.size(), 3u);

  EXPECT_EQ(l[0], u"01REMESSA01" + A(u"COBRANCA", 15) + u"1234" + u"011222333000181" + u" " +
                      A(u"EMPRESA TESTE LTDA", 30) + u"389" + A(u"BANCO MERCANTIL", 15) + u"150324" + Brancos(281) +
                      u"01600   " + u"00007" + u"000001");

  EXPECT_EQ(l[1], u"1" u"092" u"0000000000250" u"110424" + Brancos(5) + u"123456789" + Zeros(20) + u"SEU-1" +
                      u"123422090000019" + Brancos(5) + u"011222333000181" + u"0000123456" + u"1" + u"01" +
                      A(u"DOC-1", 10) + u"100424" + u"0000000123456" + u"389" + u"00000" + u"01" + u"S" +
                      u"150324" + u"09" + u"00" + u"0000000000150" + u"010424" + u"0000000001000" + Zeros(13) +
                      Zeros(13) + u"01" + u"00012345678909" + A(u"MARIA DA SILVA", 40) + A(u"RUA DAS FLORES100", 40) +
                      A(u"CENTRO", 12) + u"70000100" + A(u"BRASILIA", 15) + u"DF" + A(u"AVALISTA SA", 30) +
                      Brancos(12) + u"1" + u"000002");

  EXPECT_EQ(l[2], u"9" + Brancos(393) + u"000003");
}

TEST_F(MercantilRemessa400, ATitleWithNothingOptional) {
  Titulo(u"14");
  // No fine, no fine date.
  EXPECT_EQ(Detalhe(), u"1" u"000" + Zeros(13) + u"000000" + Brancos(5) + u"123456789" + Zeros(25) +
                           u"123422090000140" + Brancos(5) + u"011222333000181" + u"0000123456" + u"1" + u"01" +
                           A(u"DOC-1", 10) + u"100424" + u"0000000123456" + u"389" + u"00000" + u"01" + u"N" +
                           u"150324" + u"00" + u"00" + Zeros(13) + u"000000" + Zeros(13) + Zeros(13) + Zeros(13) +
                           u"01" + u"00012345678909" + A(u"MARIA DA SILVA", 40) + A(u"RUA DAS FLORES100", 40) +
                           A(u"CENTRO", 12) + u"70000100" + A(u"BRASILIA", 15) + u"DF" + Brancos(30) + Brancos(12) +
                           u"1" + u"000002");
}

TEST_F(MercantilRemessa400, SequenceRunsThroughTheTitles) {
  Titulo(u"1");
  Titulo(u"2");
  Titulo(u"3");
  const auto l = Remessa400();
  ASSERT_EQ(l.size(), 5u);
  std::u16string sequencia;
  for (const std::u16string& linha : l) sequencia += LerCampo(linha, 1, 1) + LerCampo(linha, 395, 400) + u" ";
  EXPECT_EQ(sequencia, u"0000001 1000002 1000003 1000004 9000005 ");
  EXPECT_EQ(LerCampo(l[2], 63, 77), u"123422090000027");
}

TEST_F(MercantilRemessa400, FinePercentageInHundredths) {
  struct {
    double percentual;
    const char16_t* campos;  // 2-23
  } casos[] = {
      // The fine runs from the day after the due date; "000" stands beside no date.
      {0, u"000" u"0000000000000" u"000000"},
      {2.5, u"092" u"0000000000250" u"110424"},
      {0.12, u"092" u"0000000000012" u"110424"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"1").SetPercentualMulta(c.percentual);
    EXPECT_EQ(LerCampo(Detalhe(), 2, 23), c.campos) << c.percentual;
  }
  // A rate of three decimals is refused: rounded, the bank would charge another fine than the
  // boleto prints.
  boleto.ListadeBoletos().Clear();
  Titulo(u"1").SetPercentualMulta(0.125);
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Percentual de multa 0,125 inválido para o Banco Mercantil: o banco recebe a multa com 2 casas decimais");
  // A fixed fine goes as the rate it is of the title's R$ 1.234,56 where that rate gives it back to
  // the cent: R$ 10,00 is 0,81 %; R$ 10,01 is no such rate.
  boleto.ListadeBoletos().Clear();
  TZuvoTitulo& fixa = Titulo(u"1");
  fixa.SetPercentualMulta(10);
  fixa.SetMultaValorFixo(true);
  EXPECT_EQ(LerCampo(Detalhe(), 2, 17), u"092" u"0000000000081");
  fixa.SetPercentualMulta(10.01);
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Multa de R$ 10,01 inválida para o Banco Mercantil: o banco recebe a multa como percentual do valor do "
            u"título com 2 casas decimais, e 0,81 % de R$ 1.234,56 são R$ 10,00");
  boleto.ListadeBoletos().Clear();
  Titulo(u"1").SetPercentualMulta(-2.5);
  EXPECT_EQ(Falha([&] { Remessa400(); }),
            u"Percentual de multa: o valor -250 é negativo e não pode ser gravado nas posições 5 a 17 do registro");
}

TEST_F(MercantilRemessa400, PayerKindAndAcceptance) {
  using enum TZuvoPessoa;
  struct {
    TZuvoPessoa pessoa;
    TZuvoAceiteTitulo aceite;
    const char16_t* tipo;
    const char16_t* aceiteCampo;
  } casos[] = {
      {pFisica, TZuvoAceiteTitulo::atNao, u"01", u"N"},
      {pJuridica, TZuvoAceiteTitulo::atSim, u"02", u"S"},
      {pOutras, TZuvoAceiteTitulo::atNao, u"99", u"N"},
      {pNenhum, TZuvoAceiteTitulo::atSim, u"99", u"S"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"1");
    t.Sacado().SetPessoa(c.pessoa);
    t.SetAceite(c.aceite);
    const std::u16string r = Detalhe();
    EXPECT_EQ(LerCampo(r, 219, 220), c.tipo) << ToUtf8(EnumName(c.pessoa));
    EXPECT_EQ(LerCampo(r, 150, 150), c.aceiteCampo) << ToUtf8(EnumName(c.pessoa));
  }
}

// Instruction codes are two digits: a single digit is that instruction, zeros on the left.
TEST_F(MercantilRemessa400, InstructionsAreTwoDigitCodes) {
  struct {
    const char16_t* instrucao1;
    const char16_t* instrucao2;
    const char16_t* campos;  // 157-160
  } casos[] = {
      {u"", u"", u"0000"}, {u"9", u"6", u"0906"}, {u"12", u" 7 ", u"1207"}, {u"00", u"99", u"0099"}};
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"1");
    t.SetInstrucao1(c.instrucao1);
    t.SetInstrucao2(c.instrucao2);
    EXPECT_EQ(LerCampo(Detalhe(), 157, 160), c.campos) << ToUtf8(c.instrucao1);
  }
  struct {
    const char16_t* instrucao1;
    const char16_t* instrucao2;
    const char16_t* mensagem;
  } recusas[] = {
      {u"123", u"", u"Instrução 1 \"123\" inválida para o Banco Mercantil: deve ter até 2 dígitos"},
      {u"A1", u"", u"Instrução 1 \"A1\" inválida para o Banco Mercantil: deve ter até 2 dígitos"},
      {u"01", u"1-", u"Instrução 2 \"1-\" inválida para o Banco Mercantil: deve ter até 2 dígitos"},
  };
  for (const auto& c : recusas) {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"1");
    t.SetInstrucao1(c.instrucao1);
    t.SetInstrucao2(c.instrucao2);
    EXPECT_EQ(Falha([&] { Remessa400(); }), c.mensagem);
  }
}

// The payer's postal code is a number of eight digits: punctuation dropped, a lost leading zero
// put back, more digits or letters refused.
TEST_F(MercantilRemessa400, PayerPostalCode) {
  struct {
    const char16_t* cep;
    const char16_t* campo;
  } casos[] = {{u"70000-100", u"70000100"}, {u"1310-100", u"01310100"}, {u"", u"00000000"}};
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"1").Sacado().SetCEP(c.cep);
    EXPECT_EQ(LerCampo(Detalhe(), 327, 334), c.campo) << ToUtf8(c.cep);
  }
  struct {
    const char16_t* cep;
    const char16_t* mensagem;
  } recusas[] = {
      {u"70000-1000", u"CEP do sacado: o valor 70000-1000 não cabe nas posições 327 a 334 do registro (8 dígitos)"},
      {u"7000A-100", u"CEP do sacado: o valor 7000A-100 tem letras e não pode ser gravado nas posições 327 a 334 do "
                     u"registro, que só aceitam dígitos"},
  };
  for (const auto& c : recusas) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"1").Sacado().SetCEP(c.cep);
    EXPECT_EQ(Falha([&] { Remessa400(); }), c.mensagem);
  }
}

TEST_F(MercantilRemessa400, NumbersThatDoNotFitAreRefused) {
  struct {
    const char* caso;
    void (*prepara)(TZuvoTitulo&);
    int numeroRemessa;
    const char16_t* mensagem;
  } casos[] = {
      {"payer document with letters that make no CNPJ",
       [](TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"12.ABC.345/0001-8X"); }, 7,
       u"CNPJ/CPF do sacado: o valor 12.ABC.345/0001-8X tem letras e não pode ser gravado nas posições 221 a 234 "
       u"do registro, que só aceitam dígitos"},
      {"payer document of 15 digits", [](TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"123456789012345"); }, 7,
       u"CNPJ/CPF do sacado: o valor 123456789012345 não cabe nas posições 221 a 234 do registro (14 dígitos)"},
      {"value beyond ten digits of cents",
       [](TZuvoTitulo& t) { t.SetValorDocumento(Currency::FromCents(10000000000)); }, 7,
       u"Valor do documento: o valor 100000000,00 não cabe nas posições 98 a 107 do registro (10 dígitos)"},
      {"remittance number of six digits", [](TZuvoTitulo&) {}, 100000,
       u"Número da remessa: o valor 100000 não cabe nas posições 390 a 394 do registro (5 dígitos)"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    c.prepara(Titulo(u"1"));
    EXPECT_EQ(Falha([&] { Remessa400(c.numeroRemessa); }), c.mensagem) << c.caso;
  }
}

// --- Remittance codes ---------------------------------------------------------------------------

// The instruction codes of the Part, row by row. Every other code reads as a registration.
const CodigoTipo kInstrucoes[] = {
    {1, toRemessaRegistrar},
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
};

TEST_F(MercantilRemessa400, RemittanceCodeToKind) {
  for (int codigo = 0; codigo <= 99; ++codigo) {
    TZuvoTipoOcorrencia esperado = toRemessaRegistrar;
    for (const CodigoTipo& l : kInstrucoes)
      if (l.codigo == codigo) esperado = l.tipo;
    EXPECT_EQ(boleto.Banco().CodOcorrenciaToTipoRemessa(codigo), esperado) << codigo;
  }
}

// Every kind of the table goes with its code; any other is refused naming it, never sent as a
// registration.
TEST_F(MercantilRemessa400, KindToTheCodeTheDetailWrites) {
  for (size_t i = 0; i < kEnumCount<TZuvoTipoOcorrencia>; ++i) {
    const auto tipo = static_cast<TZuvoTipoOcorrencia>(i);
    const CodigoTipo* linha = nullptr;
    for (const CodigoTipo& l : kInstrucoes)
      if (l.tipo == tipo) linha = &l;
    if (linha) {
      EXPECT_EQ(boleto.Banco().TipoOcorrenciaToCodRemessa(tipo), IntToStrZero(linha->codigo, 2)) << ToUtf8(EnumName(tipo));
      continue;
    }
    try {
      boleto.Banco().TipoOcorrenciaToCodRemessa(tipo);
      ADD_FAILURE() << ToUtf8(EnumName(tipo)) << ": um código para uma instrução que a tabela não tem";
    } catch (const Exception& e) {
      EXPECT_EQ(ToUtf8(e.Message()).rfind("O Banco Mercantil não recebe a instrução " + ToUtf8(EnumName(tipo)), 0), 0u)
          << ToUtf8(e.Message());
    }
  }
  for (const CodigoTipo& l : kInstrucoes) {
    if (l.tipo == toRemessaConcederAbatimento) continue;
    boleto.ListadeBoletos().Clear();
    Titulo(u"1").OcorrenciaOriginal().SetTipo(l.tipo);
    EXPECT_EQ(LerCampo(Detalhe(), 109, 110), IntToStrZero(l.codigo, 2)) << ToUtf8(EnumName(l.tipo));
  }
}

// 04, the concession of an abatement, is the Part's, and the detail has no field for the amount it
// concedes (206-218 are zeros): refused naming the abatement, with or without one, rather than
// sent as a concession of nothing. 09 asks the protest alone: the detail has no field for its days.
TEST_F(MercantilRemessa400, ConcessaoDeAbatimentoSemCampoEProtestoSemDias) {
  TZuvoTitulo& t = Titulo(u"1");
  t.OcorrenciaOriginal().SetTipo(toRemessaConcederAbatimento);
  t.SetValorAbatimento(Currency::FromCents(500));
  EXPECT_EQ(Falha([&] { Mercantil().ValidarInstrucaoRemessa(t, TZuvoLayoutRemessa::c400); }),
            u"A instrução toRemessaConcederAbatimento leva ao Banco Mercantil o valor do abatimento, e o registro "
            u"detalhe do banco não tem campo para ele (posições 206 a 218 em zeros)");
  t.SetValorAbatimento(Currency());
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  EXPECT_EQ(LerCampo(Detalhe(), 109, 110) + LerCampo(Detalhe(), 157, 160) + LerCampo(Detalhe(), 193, 218),
            u"09" u"0000" + Zeros(26));
}


// --- CNAB 240 -----------------------------------------------------------------------------------

// The base headers and trailers carry this layout's values; a title has no records of its own,
// so a remittance of titles is refused rather than sent without them.
TEST_F(MercantilRemessa400, Cnab240HeadersAndTrailersOfTheBaseWithThisBanksValues) {
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  const std::u16string contaCompleta = u"000000012345" u"6" u" ";
  EXPECT_EQ(boleto.Banco().GerarRegistroHeader240(7),
            u"389" u"0000" u"0" + Brancos(9) + u"2" u"11222333000181" + Zeros(20) + u"01234" u"5" + contaCompleta +
                A(u"Empresa Teste Ltda", 30) + A(u"Banco Mercantil", 30) + Brancos(10) + u"1" u"15032024" u"102030" +
                u"000007" u"000" u"00000" + Brancos(20) + A(u"REMESSA-PRODUCAO", 20) + Brancos(29) + u"\r\n" +
                u"389" u"0001" u"1" u"R" u"01" u"  " u"000" u" " u"2" u"011222333000181" + Zeros(20) + u"01234" u"5" +
                contaCompleta + A(u"Empresa Teste Ltda", 30) + Brancos(80) + u"00000007" u"15032024" + Zeros(8) +
                Brancos(33));

  // Only the header in the list: the batch holds its header and trailer.
  TStringList lista;
  lista.Add(u"header");
  EXPECT_EQ(boleto.Banco().GerarRegistroTrailler240(lista),
            u"389" u"0001" u"5" + Brancos(9) + u"000002" u"000000" + Zeros(17) + Zeros(6) + Zeros(17) + Zeros(6) +
                Zeros(17) + Zeros(6) + Zeros(17) + Brancos(8) + Brancos(117) + u"\r\n" + u"389" u"9999" u"9" +
                Brancos(9) + u"000001" u"000004" u"000000" + Brancos(205));

  TZuvoTitulo& t = Titulo(u"1");
  EXPECT_EQ(Falha([&] { MontarRemessa(boleto, Mercantil(), 1); }),
            u"O Banco Mercantil não tem registros de título no CNAB 240: gere a remessa em CNAB 400");
  EXPECT_EQ(Falha([&] { boleto.Banco().GerarRegistroTransacao240(t); }),
            u"O Banco Mercantil não tem registros de título no CNAB 240: gere a remessa em CNAB 400");
}

}  // namespace
}  // namespace tavro::teste_mercantil
