// Safra and Safra-Bradesco remittance rules: codes worked out from the title, counts and totals of
// a file, what the records refuse. Every record is compared whole with the bank's table in the
// exports test.

#include <string>
#include <vector>

#include "banks/safra_cenario.h"

namespace tavro::teste_safra {
namespace {

using enum TZuvoTipoOcorrencia;

class SafraRemessa240 : public CenarioSafra {
 protected:
  SafraRemessa240() {
    Familia(TZuvoLayoutRemessa::c240);
    Safra().GerarRegistroHeader240(1);
  }

  // The segments of a title, one line each.
  std::vector<std::u16string> Segmentos(TZuvoTitulo& t) {
    TStringList l;
    l.SetText(Safra().GerarRegistroTransacao240(t));
    for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), 240u);
    return Lista(l);
  }

  std::u16string TrailerLote() {
    TStringList l;
    l.SetText(Safra().GerarRegistroTrailler240(l));
    return l[0];
  }
};

// Any movement but a registration sends segment P alone, and the batch counts what was written.
TEST_F(SafraRemessa240, SoORegistroLevaSegmentosQER) {
  TZuvoTitulo& baixa = Titulo(u"1");
  baixa.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  const auto p = Segmentos(baixa);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(Col(p[0], 9, 17), u"00001" u"P" u" " u"02");

  const auto pqr = Segmentos(Titulo(u"2"));
  ASSERT_EQ(pqr.size(), 3u);
  EXPECT_EQ(Col(pqr[0], 9, 17) + Col(pqr[1], 9, 17) + Col(pqr[2], 9, 17),
            u"00002P 01" u"00003Q 01" u"00004R 01");
  EXPECT_EQ(Col(TrailerLote(), 18, 29), u"000006" u"000002");
}

TEST_F(SafraRemessa240, MovimentoPelaOcorrencia) {
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } casos[] = {{toRemessaBaixar, u"02"},
               {toRemessaConcederAbatimento, u"04"},
               {toRemessaCancelarAbatimento, u"05"},
               {toRemessaConcederDesconto, u"10"},
               {toRemessaCancelarDesconto, u"11"},
               {toRemessaAlterarVencimento, u"06"},
               {toRemessaProtestar, u"09"},
               {toRemessaCancelarInstrucaoProtesto, u"18"},
               {toRemessaAlterarNumeroControle, u"08"},
               {toRemessaAlterarControleParticipante, u"07"},
               {toRemessaNaoProtestar, u"98"},
               {toRemessaAlterarOutrosDados, u"31"},
               {toRemessaRegistrar, u"01"}};
  for (const auto& caso : casos) {
    TZuvoTitulo& t = Titulo();
    t.OcorrenciaOriginal().SetTipo(caso.tipo);
    EXPECT_EQ(Col(Segmentos(t)[0], 16, 17), caso.codigo) << ToUtf8(EnumName(caso.tipo));
  }
  // A kind the table has no code for is refused, never written as a registration.
  TZuvoTitulo& t = Titulo();
  t.OcorrenciaOriginal().SetTipo(toRemessaNaoCobrarJurosMora);
  EXPECT_TRUE(Falha([&] { Segmentos(t); })
                  .starts_with(u"O Banco Safra não recebe a instrução toRemessaNaoCobrarJurosMora no arquivo de remessa "
                               u"CNAB 240"));
}

TEST_F(SafraRemessa240, EspecieDoDocumento) {
  const struct {
    const char16_t* especie;
    const char16_t* codigo;
  } casos[] = {{u" DM ", u"02"}, {u"DS", u"04"}, {u"NP", u"12"}, {u"NR", u"13"}, {u"RC", u"17"}, {u"AP", u"20"},
               {u"CH", u"97"},   {u"ND", u"98"}, {u"12", u"12"}, {u"97", u"97"}, {u"dm", u"02"}, {u" 12", u"12"}};
  for (const auto& caso : casos) {
    TZuvoTitulo& t = Titulo();
    t.SetEspecieDoc(caso.especie);
    EXPECT_EQ(Col(Segmentos(t)[0], 107, 108), caso.codigo) << ToUtf8(caso.especie);
  }
  // A kind the table does not hold is refused naming it; a refused title leaves the batch and the
  // title as they were.
  const std::u16string antes = TrailerLote();
  for (const char16_t* especie : {u"DMI", u"01", u""}) {
    TZuvoTitulo& t = Titulo();
    t.SetEspecieDoc(especie);
    t.SetInstrucao1(u"7");
    EXPECT_EQ(Falha([&] { Safra().GerarRegistroTransacao240(t); }),
              u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                  u"\" inválida para o Banco Safra: as espécies do banco são DM (02), DS (04), NP (12), NR (13), RC "
                  u"(17), AP (20), CH (97) ou ND (98), pela sigla ou pelo código")
        << ToUtf8(especie);
    EXPECT_EQ(t.Instrucao1(), u"7");
  }
  EXPECT_EQ(TrailerLote(), antes);
}

TEST_F(SafraRemessa240, InstrucaoEDiasDeProtesto) {
  const struct {
    TZuvoTipoDiasIntrucao tipoDias;
    int dias;
    const char16_t* instrucao1;
    const char16_t* campo;
  } casos[] = {
      {TZuvoTipoDiasIntrucao::diUteis, 5, u"7", u"205"},
      {TZuvoTipoDiasIntrucao::diUteis, 5, u"4", u"405"},
      {TZuvoTipoDiasIntrucao::diCorridos, 12, u"", u"112"},
      {TZuvoTipoDiasIntrucao::diCorridos, 12, u"01", u"112"},
      // Without a protest date the instruction is "do not protest", whatever the title held.
      {TZuvoTipoDiasIntrucao::diCorridos, 0, u"9", u"300"},
  };
  for (const auto& caso : casos) {
    TZuvoTitulo& t = Titulo();
    t.SetTipoDiasProtesto(caso.tipoDias);
    t.SetDiasDeProtesto(caso.dias);
    t.SetInstrucao1(caso.instrucao1);
    EXPECT_EQ(Col(Segmentos(t)[0], 221, 223), caso.campo) << ToUtf8(caso.instrucao1);
    // The code is the segment's: the title keeps the host's.
    EXPECT_EQ(t.Instrucao1(), caso.instrucao1);
  }
}

// A write-off or a withdrawal of the protest asks for none, whatever the title was registered with:
// "3", do not protest, beside it, never the registration's days.
TEST_F(SafraRemessa240, InstrucaoSemProtestoAoLadoDaBaixa) {
  for (const TZuvoTipoOcorrencia tipo : {toRemessaBaixar, toRemessaCancelarInstrucaoProtesto, toRemessaNaoProtestar}) {
    TZuvoTitulo& t = Titulo();
    t.SetDiasDeProtesto(10);
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(Col(Segmentos(t)[0], 221, 223), u"300") << ToUtf8(EnumName(tipo));
  }
  // A write-off date on or before the due date asks for no write-off, and C028 is numeric: "0".
  TZuvoTitulo& t = Titulo();
  t.SetDataBaixa(t.Vencimento() - 3);
  EXPECT_EQ(Col(Segmentos(t)[0], 224, 227), u"0" u"000");
  t.SetDataBaixa(t.Vencimento() + 3);
  EXPECT_EQ(Col(Segmentos(t)[0], 224, 227), u"1" u"003");
}

TEST_F(SafraRemessa240, CamposDoTitulo) {
  TZuvoTitulo& t = Titulo(u"77");
  t.SetNumeroDocumento(u"");
  t.SetValorMoraJuros(Currency::FromCents(12));
  t.SetCodigoMora(u"2");
  t.SetDataMoraJuros(0);
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto(Currency::FromCents(100));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.SetDataBaixa(EncodeDate(2024, 5, 10));
  t.SetPercentualMulta(25.5);
  t.SetMultaValorFixo(true);
  t.Sacado().SetPessoa(TZuvoPessoa::pNenhum);
  t.Sacado().SetCEP(u"1310-100");
  Cedente().SetTipoCarteira(TZuvoTipoCarteira::tctRegistrada);
  Cedente().SetTipoDocumento(TZuvoTipoDocumento::Escritural);
  const auto s = Segmentos(t);
  // Without a document number the nosso número stands for it.
  EXPECT_EQ(Col(s[0], 59, 77), u"1" u"2" u"1" u"2" u"000000077" + Brancos(6));
  // Interest without its date runs from the day after the due date, and says so.
  EXPECT_EQ(Col(s[0], 118, 150), u"2" u"11042024" u"000000000000012" u"2" u"01042024");
  EXPECT_EQ(Col(s[0], 225, 227), u"030");
  // A payer of no kind has no inscription; a postal code that lost its leading zero gets it back.
  EXPECT_EQ(Col(s[1], 18, 18) + Col(s[1], 129, 136), u"0" u"01310" u"100");
  // A fixed fine is an amount; without a date of its own it runs from the day after the due date.
  EXPECT_EQ(Col(s[2], 66, 89), u"1" u"11042024" u"000000000002550");
}

TEST_F(SafraRemessa240, TrailerContaESomaPorCaracteristica) {
  const struct {
    TZuvoCaracTitulo carac;
    int64_t centavos;
    const char16_t* codigo;
  } titulos[] = {{TZuvoCaracTitulo::tcSimples, 1000, u"1"},  {TZuvoCaracTitulo::tcSimples, 250, u"1"},
                 {TZuvoCaracTitulo::tcVinculada, 300, u"5"}, {TZuvoCaracTitulo::tcCaucionada, 7, u"3"},
                 {TZuvoCaracTitulo::tcDescontada, 1, u"4"}};
  for (const auto& caso : titulos) {
    Cedente().SetCaracTitulo(caso.carac);
    EXPECT_EQ(Col(Segmentos(Titulo(u"1", Currency::FromCents(caso.centavos)))[0], 61, 61), caso.codigo);
  }
  EXPECT_EQ(Col(TrailerLote(), 18, 115), u"000017" u"000002" u"00000000000001250" u"000001" u"00000000000000300"
                                          u"000001" u"00000000000000007" u"000001" u"00000000000000001");

  // A new header opens a new batch.
  Safra().GerarRegistroHeader240(2);
  EXPECT_EQ(Col(TrailerLote(), 18, 115), u"000002" + Zeros(92));
}

TEST_F(SafraRemessa240, RecusasDoRegistro) {
  TZuvoTitulo& t = Titulo();
  Cedente().SetCaracTitulo(TZuvoCaracTitulo::tcVendor);
  EXPECT_EQ(Falha([&] { Segmentos(t); }),
            u"Característica do título não aceita pelo Banco Safra: use Simples, Vinculada, Caucionada ou Descontada");
  Cedente().SetCaracTitulo(TZuvoCaracTitulo::tcSimples);
  t.SetTipoDesconto(TZuvoTipoDesconto::tdValorAntecipacaoDiaCorrido);
  t.SetValorDesconto(Currency::FromCents(100));
  EXPECT_EQ(Falha([&] { Segmentos(t); }),
            u"Desconto (valor por dia corrido de antecipação): o registro do Banco Safra só recebe valor fixo até a "
            u"data ou percentual até a data com 2 casas decimais");
  t.SetTipoDesconto(TZuvoTipoDesconto::tdNaoConcederDesconto);
  t.SetValorDesconto(Currency());
  t.SetInstrucao2(u"10");
  EXPECT_EQ(Falha([&] { Segmentos(t); }), u"Instrução 2 \"10\" não cabe na posição 224 do registro (1 caractere)");
  t.SetInstrucao2(u"");
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"ABC");
  EXPECT_EQ(Falha([&] { Segmentos(t); }),
            u"CNPJ/CPF do sacador avalista: o valor ABC tem letras e não pode ser gravado nas posições 155 a 169 do "
            u"registro, que só aceitam dígitos");
  // Nothing of the refused titles was counted.
  EXPECT_EQ(Col(TrailerLote(), 18, 29), u"000002" u"000000");
}

class SafraRemessa400 : public CenarioSafra {
 protected:
  // The detail of a title written after a header.
  std::u16string Detalhe(TZuvoTitulo& t) {
    TStringList l;
    l.Add(u"header");
    Safra().GerarRegistroTransacao400(t, l);
    EXPECT_EQ(l[1].size(), 400u);
    return l[1];
  }
};

// Safra reads 206-218 as the fine (date, rate, three zeros) only with instruction 16 in the first
// instruction, and as the abatement otherwise: the fine brings its instruction, and what would have
// the bank read one for the other is refused.
TEST_F(SafraRemessa400, BlocoDaMultaOuAbatimento) {
  const struct {
    TZuvoTipoOcorrencia tipo;
    double multa;
    const char16_t* instrucao1;
    const char16_t* instrucao2;
    int64_t abatimento;
    const char16_t* esperado;  // 157-160 and 206-218, or the refusal
  } casos[] = {
      {toRemessaRegistrar, 2, u"16", u"", 0, u"1600" u"110424" u"0200" u"000"},
      {toRemessaRegistrar, 2.5, u"", u"", 0, u"1600" u"110424" u"0250" u"000"},
      {toRemessaRegistrar, 0, u"", u"", 500, u"0000" u"0000000000500"},
      {toRemessaRegistrar, 0, u"06", u"", 500, u"0600" u"0000000000500"},
      {toRemessaBaixar, 2, u"", u"", 500, u"0000" u"0000000000500"},
      {toRemessaRegistrar, 2, u"", u"16", 0,
       u"Instrução 16 (multa) na segunda instrução: o Banco Safra só lê a multa com a instrução 16 na primeira"},
      {toRemessaRegistrar, 2, u"06", u"", 0,
       u"O Banco Safra recebe a multa com a instrução 16 na primeira instrução, que o título ocupa com 06"},
      {toRemessaRegistrar, 2, u"16", u"", 300,
       u"Multa e abatimento no mesmo título: o registro do Banco Safra leva um ou outro nas posições 206 a 218"},
      {toRemessaRegistrar, 0, u"16", u"", 300, u"Instrução 16 (multa) sem percentual de multa no título"},
  };
  for (const auto& caso : casos) {
    TZuvoTitulo& t = Titulo();
    t.OcorrenciaOriginal().SetTipo(caso.tipo);
    t.SetPercentualMulta(caso.multa);
    t.SetInstrucao1(caso.instrucao1);
    t.SetInstrucao2(caso.instrucao2);
    t.SetValorAbatimento(Currency::FromCents(caso.abatimento));
    std::u16string obtido;
    try {
      const std::u16string d = Detalhe(t);
      obtido = Col(d, 157, 160) + Col(d, 206, 218);
    } catch (const Exception& e) {
      obtido = e.Message();
    }
    EXPECT_EQ(obtido, caso.esperado) << ToUtf8(caso.instrucao1) << "/" << ToUtf8(caso.instrucao2);
  }
}

// The protest days go at 106-107 with instruction 10 in the second instruction, from the title's
// protest date or from a third instruction of the host's; what contradicts them is refused.
TEST_F(SafraRemessa400, DiasDeProtesto) {
  TZuvoTitulo& t = Titulo();
  t.SetDataProtesto(EncodeDate(2024, 4, 15));
  EXPECT_EQ(Col(Detalhe(t), 106, 107) + Col(Detalhe(t), 157, 160), u"05" u"0010");
  t.SetInstrucao3(u"5");
  EXPECT_EQ(Col(Detalhe(t), 106, 107) + Col(Detalhe(t), 157, 160), u"05" u"0010");
  t.SetInstrucao3(u"6");
  EXPECT_EQ(Falha([&] { Detalhe(t); }),
            u"Dias de protesto da instrução (6) diferentes dos 5 dias de protesto do título");
  t.SetDataProtesto(0);
  EXPECT_EQ(Col(Detalhe(t), 106, 107) + Col(Detalhe(t), 157, 160), u"06" u"0010");
  t.SetInstrucao2(u"7");
  EXPECT_EQ(Falha([&] { Detalhe(t); }),
            u"O Banco Safra recebe o protesto com a instrução 10 na segunda instrução, que o título ocupa com 07");
  t.SetInstrucao3(u"");
  EXPECT_EQ(Col(Detalhe(t), 106, 107) + Col(Detalhe(t), 157, 160), u"00" u"0007");
}

// A write-off or a withdrawal of the protest asks for none, whatever the title was registered with or
// a third instruction of the host's says: no instruction 10 and no days.
TEST_F(SafraRemessa400, BaixaSemProtesto) {
  for (const TZuvoTipoOcorrencia tipo : {toRemessaBaixar, toRemessaNaoProtestar}) {
    TZuvoTitulo& t = Titulo();
    t.SetDataProtesto(EncodeDate(2024, 4, 15));
    t.SetInstrucao3(u"5");
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_EQ(Col(Detalhe(t), 106, 110) + Col(Detalhe(t), 157, 160),
              u"00" u"1" + std::u16string(tipo == toRemessaBaixar ? u"02" : u"10") + u"0000")
        << ToUtf8(EnumName(tipo));
  }
  // The protest's second instruction, 10, goes neither beside a write-off nor without its days.
  TZuvoTitulo& baixa = Titulo();
  baixa.SetInstrucao2(u"10");
  baixa.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  EXPECT_EQ(Col(Detalhe(baixa), 106, 110) + Col(Detalhe(baixa), 157, 160), u"00" u"1" u"02" u"0000");
  baixa.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  EXPECT_EQ(Falha([&] { Detalhe(baixa); }),
            u"Instrução 2 \"10\" pede ao Banco Safra o protesto, e o título não tem os dias de protesto: informe a data "
            u"de protesto (pDataProtesto)");
  // The protest instruction carries them, and never beside "07 - Não protestar".
  TZuvoTitulo& t = Titulo();
  t.SetDataProtesto(EncodeDate(2024, 4, 15));
  t.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
  EXPECT_EQ(Col(Detalhe(t), 106, 110) + Col(Detalhe(t), 157, 160), u"05" u"1" u"09" u"0010");
  t.SetInstrucao1(u"07");
  EXPECT_EQ(Falha([&] { Detalhe(t); }),
            u"O Banco Safra recebe o protesto com a instrução 10, e a primeira instrução do título, 07, pede não "
            u"protestar");
}

TEST_F(SafraRemessa400, CodigosDoDetalhe) {
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } instrucoes[] = {{toRemessaBaixar, u"02"},
                    {toRemessaConcederAbatimento, u"04"},
                    {toRemessaCancelarAbatimento, u"05"},
                    {toRemessaAlterarVencimento, u"06"},
                    {toRemessaAlterarNumeroControle, u"08"},
                    {toRemessaProtestar, u"09"},
                    {toRemessaNaoProtestar, u"10"},
                    {toRemessaNaoCobrarJurosMora, u"11"},
                    {toRemessaCobrarJurosMora, u"16"},
                    {toRemessaAlterarValorTitulo, u"31"},
                    {toRemessaPedidoNegativacao, u"90"}};
  for (const auto& caso : instrucoes) {
    TZuvoTitulo& t = Titulo();
    t.OcorrenciaOriginal().SetTipo(caso.tipo);
    EXPECT_EQ(Col(Detalhe(t), 109, 110), caso.codigo) << ToUtf8(EnumName(caso.tipo));
  }
  // 07 is the 2010 layout's, which the 2016 one no longer lists; the bank has no code for a
  // discount granted after registration. Neither goes as a registration.
  for (const TZuvoTipoOcorrencia tipo : {toRemessaAlterarExclusivoCliente, toRemessaConcederDesconto}) {
    TZuvoTitulo& t = Titulo();
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_TRUE(Falha([&] { Detalhe(t); })
                    .starts_with(u"O Banco Safra não recebe a instrução " + EnumName(tipo) + u" no arquivo de remessa "
                                 u"CNAB 400"))
        << ToUtf8(EnumName(tipo));
  }

  const struct {
    const char16_t* especie;
    const char16_t* codigo;
  } especies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u" DS ", u"09"},
                  {u"dm", u"01"}, {u"03", u"03"}};
  for (const auto& caso : especies) {
    TZuvoTitulo& t = Titulo();
    t.SetEspecieDoc(caso.especie);
    EXPECT_EQ(Col(Detalhe(t), 148, 149), caso.codigo) << ToUtf8(caso.especie);
  }
  // Written as typed before.
  for (const char16_t* especie : {u"DP", u"X"}) {
    TZuvoTitulo& t = Titulo();
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Falha([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc)")) << ToUtf8(especie);
  }

  // An empty wallet and a payer of another kind.
  TZuvoTitulo& t = Titulo();
  t.SetCarteira(u"");
  t.Sacado().SetPessoa(TZuvoPessoa::pOutras);
  t.SetAceite(TZuvoAceiteTitulo::atNao);
  const std::u16string d = Detalhe(t);
  EXPECT_EQ(Col(d, 108, 108) + Col(d, 150, 150) + Col(d, 219, 220), u" " u"N" u"03");
}

TEST_F(SafraRemessa400, ContagemETotalRecomecamACadaArquivo) {
  auto arquivo = [this](std::initializer_list<int64_t> centavos) {
    TStringList l;
    Safra().GerarRegistroHeader400(9, l);
    for (int64_t c : centavos) Safra().GerarRegistroTransacao400(Titulo(u"1", Currency::FromCents(c)), l);
    Safra().GerarRegistroTrailler400(l);
    return Lista(l);
  };
  const auto primeiro = arquivo({1000, 250, 5});
  ASSERT_EQ(primeiro.size(), 5u);
  std::u16string sequencias;
  for (const std::u16string& l : primeiro) sequencias += Col(l, 395, 400) + u" ";
  EXPECT_EQ(sequencias, u"000001 000002 000003 000004 000005 ");
  EXPECT_EQ(Col(primeiro[4], 369, 394), u"00000003" u"000000000001255" u"009");
  const auto segundo = arquivo({7});
  EXPECT_EQ(Col(segundo[2], 369, 400), u"00000001" u"000000000000007" u"009" u"000003");
}

TEST_F(SafraRemessa400, RecusasDoRegistro) {
  TZuvoTitulo& t = Titulo();
  t.SetEspecieDoc(u"DMI");
  EXPECT_TRUE(Falha([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc) \"DMI\" inválida para o Banco Safra"));
  t.SetEspecieDoc(u"DM");
  t.SetInstrucao1(u"1A");
  EXPECT_EQ(Falha([&] { Detalhe(t); }), u"Instrução 1 \"1A\" não cabe nas posições 157 a 158 do registro (2 dígitos)");
  t.SetInstrucao1(u"");
  t.SetCarteira(u"AB");
  EXPECT_EQ(Falha([&] { Detalhe(t); }), u"Carteira \"AB\" não cabe na posição 108 do registro (1 caractere)");
  t.SetCarteira(u"1");
  Cedente().SetContaDigito(u"12");
  EXPECT_EQ(Falha([&] { Detalhe(t); }), u"Dígito da conta \"12\" não cabe na posição 31 do registro (1 caractere)");
  Cedente().SetContaDigito(u"8");
  TStringList l;
  EXPECT_EQ(Falha([&] { Safra().GerarRegistroHeader400(1000, l); }),
            u"Número da remessa: o valor 1000 não cabe nas posições 392 a 394 do registro (3 dígitos)");
}

class SafraBradescoRemessa : public CenarioSafra {
 protected:
  SafraBradescoRemessa() { Seleciona(TZuvoTipoCobranca::cobSafraBradesco); }

  std::u16string Detalhe(TZuvoTitulo& t) {
    TStringList l;
    l.Add(u"header");
    SafraBradesco().GerarRegistroTransacao400(t, l);
    EXPECT_EQ(l[1].size(), 400u);
    return l[1];
  }
};

TEST_F(SafraBradescoRemessa, CodigosDoDetalhe) {
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } instrucoes[] = {{toRemessaBaixar, u"02"},
                    {toRemessaConcederAbatimento, u"04"},
                    {toRemessaCancelarAbatimento, u"05"},
                    {toRemessaAlterarVencimento, u"06"},
                    {toRemessaProtestar, u"09"},
                    {toRemessaDispensarJuros, u"11"},
                    {toRemessaAlterarSeuNumero, u"08"},
                    {toRemessaNaoProtestar, u"10"},
                    {toRemessaCobrarJurosMora, u"16"},
                    {toRemessaAlterarValorTitulo, u"31"},
                    {toRemessaExcluirNegativacaoManterEmCarteira, u"91"}};
  for (const auto& caso : instrucoes) {
    TZuvoTitulo& t = Titulo();
    t.OcorrenciaOriginal().SetTipo(caso.tipo);
    EXPECT_EQ(Col(Detalhe(t), 109, 110), caso.codigo) << ToUtf8(EnumName(caso.tipo));
  }
  // The files go to Safra, whose 2016 layout no longer lists 07.
  for (const TZuvoTipoOcorrencia tipo : {toRemessaAlterarUsoEmpresa, toRemessaAlterarExclusivoCliente}) {
    TZuvoTitulo& t = Titulo();
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_TRUE(Falha([&] { Detalhe(t); })
                    .starts_with(u"O Banco Safra não recebe a instrução " + EnumName(tipo) + u" no arquivo de remessa "
                                 u"CNAB 400"))
        << ToUtf8(EnumName(tipo));
  }

  const struct {
    const char16_t* especie;
    const char16_t* codigo;
  } especies[] = {{u"dm", u"01"}, {u"Np", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},
                  {u"ds", u"09"}, {u"09", u"09"}};
  for (const auto& caso : especies) {
    TZuvoTitulo& t = Titulo();
    t.SetEspecieDoc(caso.especie);
    EXPECT_EQ(Col(Detalhe(t), 148, 149), caso.codigo) << ToUtf8(caso.especie);
  }
  // Written as typed before.
  for (const char16_t* especie : {u"DP", u"x"}) {
    TZuvoTitulo& t = Titulo();
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Falha([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc)")) << ToUtf8(especie);
  }
}

TEST_F(SafraBradescoRemessa, ProtestoAgenciaECaracteristica) {
  // The protest date brings its days and instruction 10, which Safra reads them with.
  TZuvoTitulo& t = Titulo();
  t.SetDataProtesto(EncodeDate(2024, 4, 15));
  EXPECT_EQ(Col(Detalhe(t), 106, 110) + Col(Detalhe(t), 157, 160), u"05" u"1" u"01" u"0010");
  t.SetInstrucao2(u"09");
  EXPECT_EQ(Falha([&] { Detalhe(t); }),
            u"O Banco Safra recebe o protesto com a instrução 10 na segunda instrução, que o título ocupa com 09");
  t.SetDataProtesto(0);
  EXPECT_EQ(Col(Detalhe(t), 106, 107) + Col(Detalhe(t), 157, 160), u"00" u"0009");

  Cedente().SetAgencia(u"0123");
  Cedente().SetAgenciaDigito(u"");
  t.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada);
  const std::u16string d = Detalhe(t);
  EXPECT_EQ(Col(d, 143, 147), u"01230");
  EXPECT_EQ(Col(d, 108, 108), u"2");
}

TEST_F(SafraBradescoRemessa, RecusasDoRegistro) {
  // The abatement takes 206-218 whole when there is no fine; with one, the fine is written there with
  // its instruction, and both together are refused.
  TZuvoTitulo& t = Titulo();
  t.SetValorAbatimento(Currency::FromCents(123456));
  EXPECT_EQ(Col(Detalhe(t), 157, 160) + Col(Detalhe(t), 206, 218), u"0000" u"0000000123456");
  t.SetPercentualMulta(2);
  EXPECT_EQ(Falha([&] { Detalhe(t); }),
            u"Multa e abatimento no mesmo título: o registro do Banco Safra leva um ou outro nas posições 206 a 218");
  t.SetValorAbatimento(Currency());
  t.SetDataMulta(EncodeDate(2024, 4, 12));
  EXPECT_EQ(Col(Detalhe(t), 157, 160) + Col(Detalhe(t), 206, 218), u"1600" u"120424" u"0200" u"000");
  t.SetPercentualMulta(0);

  t.SetCaracTitulo(TZuvoCaracTitulo::tcCaucionada);
  EXPECT_EQ(Falha([&] { Detalhe(t); }),
            u"Característica do título não aceita pelo Banco Safra (boleto Bradesco): use Simples ou Vinculada");
  t.SetCaracTitulo(TZuvoCaracTitulo::tcSimples);
  t.SetEspecieDoc(u"DMI");
  EXPECT_TRUE(Falha([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc) \"DMI\" inválida para o Banco Safra"));

  // No CNAB 240 records: the remittance is refused before any file is written.
  Familia(TZuvoLayoutRemessa::c240);
  EXPECT_EQ(Falha([&] { SafraBradesco().GerarRegistroHeader240(1); }),
            u"Remessa CNAB 240 não disponível para o Banco Safra (boleto Bradesco): use CNAB 400");
}

}  // namespace
}  // namespace tavro::teste_safra
