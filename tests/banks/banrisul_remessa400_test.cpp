// Banrisul CNAB 400 remittance: header, one detail per title with the instructions it sets on the
// title, and the trailer with the sum of the titles' values.

#include <initializer_list>

#include "banks/banrisul_ambiente.h"
#include "banks/tabela_instrucoes.h"
#include "core/titulo.h"

namespace tavro::teste_banrisul {
namespace {

class Remessa400Banrisul : public AmbienteBanrisul {
 protected:
  std::vector<std::u16string> Gerar(std::initializer_list<TZuvoTitulo*> titulos) {
    TStringList linhas;
    Banrisul().GerarRegistroHeader400(3, linhas);
    for (TZuvoTitulo* t : titulos) Banrisul().GerarRegistroTransacao400(*t, linhas);
    Banrisul().GerarRegistroTrailler400(linhas);
    std::vector<std::u16string> out(linhas.begin(), linhas.end());
    for (const std::u16string& l : out) EXPECT_EQ(l.size(), 400u);
    return out;
  }

  std::u16string Detalhe(TZuvoTitulo& t) { return Gerar({&t})[1]; }
  std::u16string Recusa() { return teste::RecusaDaRemessa(boleto, TZuvoLayoutRemessa::c400); }
};

TEST_F(Remessa400Banrisul, HeaderDetailAndTrailerColumnByColumn) {
  TZuvoTitulo& simples = Titulo(u"1");

  TZuvoTitulo& completo = Titulo(u"16", Currency::FromCents(50000));
  completo.SetAceite(TZuvoAceiteTitulo::atSim);
  completo.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada);
  completo.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaBaixar);
  completo.Mensagem().SetText(u"Nao receber apos 30 dias\r\nsegunda linha");
  completo.SetDataProtesto(EncodeDate(2024, 4, 15));
  completo.SetPercentualMulta(2);
  completo.SetDataMulta(EncodeDate(2024, 4, 13));
  completo.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  completo.SetValorMoraJuros(Currency::FromCents(50));
  completo.SetDataDesconto(EncodeDate(2024, 4, 5));
  completo.SetValorDesconto(Currency::FromCents(1000));
  completo.SetValorIOF(Currency::FromCents(7));
  completo.SetValorAbatimento(Currency::FromCents(300));
  completo.Sacado().SetPessoa(TZuvoPessoa::pJuridica);
  completo.Sacado().SetCNPJCPF(u"11.444.777/0001-61");
  Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);

  const auto r = Gerar({&simples, &completo});
  ASSERT_EQ(r.size(), 4u);

  EXPECT_EQ(r[0], u"01REMESSA" + Brancos(17) + u"0100123456789" + Brancos(7) + u"EMPRESA TESTE LTDA" + Brancos(12) +
                      u"041BANRISUL" + Brancos(7) + u"150324" + Brancos(294) + u"000001");
  // No protest and no return date: instruction 23; no interest code: 0.
  EXPECT_EQ(r[1], u"1" + Brancos(16) + u"0100123456789" + Brancos(7) + u"SEU-1" + Brancos(20) + u"00000001" u"83" +
                      Brancos(32) + Brancos(3) + u"1" u"01" u"DOC-1" + Brancos(5) + u"100424" u"0000000123456" u"041" +
                      Brancos(5) + u"06" u"N" u"150324" u"23" u"  " u"0" + Brancos(12) + Brancos(6) + Brancos(13) +
                      Brancos(13) + Brancos(13) + u"01" u"00012345678909" u"MARIA DA SILVA" + Brancos(21) + Brancos(5) +
                      u"RUA DOS ANDRADAS 100 SALA 2" + Brancos(13) + Brancos(7) + Brancos(3) + u"00" u"90020005" +
                      u"PORTO ALEGRE" + Brancos(3) + u"RS" + Brancos(18) + Brancos(2) + Brancos(23) + u"000002");
  // A write-off asks no protest, whatever the title was registered with: instruction 23 and no
  // days; a fine of 2% from 3 days after the due date: instruction 18, 020 and 02 ("após 02 dias do
  // vencimento"; 00 is the day after it).
  EXPECT_EQ(r[2], u"1" + Brancos(16) + u"0100123456789" + Brancos(7) + u"SEU-1" + Brancos(20) + u"00000016" u"78" +
                      u"NAO RECEBER APOS 30 DIAS" + Brancos(8) + Brancos(3) + u"C" u"02" u"DOC-1" + Brancos(5) +
                      u"100424" u"0000000050000" u"041" + Brancos(5) + u"06" u"A" u"150324" u"23" u"18" u"0" +
                      u"000000000050" u"050424" u"0000000001000" u"0000000000007" u"0000000000300" u"02"
                      u"11444777000161" u"MARIA DA SILVA" + Brancos(21) + Brancos(5) + u"RUA DOS ANDRADAS 100 SALA 2" +
                      Brancos(13) + Brancos(7) + u"020" u"02" u"90020005" u"PORTO ALEGRE" + Brancos(3) + u"RS" +
                      Brancos(18) + Brancos(2) + Brancos(23) + u"000003");
  // 1234.56 + 500.00
  EXPECT_EQ(r[3], u"9" + Brancos(26) + u"0000000173456" + Brancos(354) + u"000004");

  // The records carry the codes; the titles keep what the host gave, so a title written again (or
  // into the CNAB 240 file) starts from it.
  EXPECT_EQ(simples.Instrucao1() + simples.CodigoMora(), u"");
  EXPECT_EQ(completo.Instrucao1() + completo.Instrucao2(), u"");
}

TEST_F(Remessa400Banrisul, TrailerSumsTheTitlesOfItsOwnFile) {
  TZuvoTitulo& a = Titulo(u"1", Currency::FromCents(10000));
  TZuvoTitulo& b = Titulo(u"2", Currency::FromCents(20050));
  TZuvoTitulo& c = Titulo(u"3", Currency::FromCents(10));
  const auto r = Gerar({&a, &b, &c});
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[4].substr(27, 13) + r[4].substr(394), u"0000000030060" u"000005");

  // A file that stopped after a detail hands nothing to the next one.
  TStringList parada;
  Banrisul().GerarRegistroHeader400(4, parada);
  Banrisul().GerarRegistroTransacao400(a, parada);
  EXPECT_EQ(Gerar({&c})[2].substr(27, 13), u"0000000000010");
}

// Two components build their remittances at the same time, each with its own layout object.
TEST_F(Remessa400Banrisul, EachLayoutObjectKeepsItsOwnSum) {
  TZuvoBoleto outro;
  outro.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBanrisul);
  outro.Cedente().SetNomeCedente(u"Outra Empresa");
  outro.Cedente().SetAgencia(u"0200");
  outro.Cedente().SetCodigoCedente(u"987654321");
  TZuvoTitulo& deOutro = outro.CriarTituloNaLista();
  deOutro.SetNossoNumero(u"9");
  deOutro.Sacado().SetCNPJCPF(u"11144477735");
  deOutro.SetValorDocumento(Currency::FromCents(5000));
  TZuvoBancoClass& outroLayout = outro.Banco().BancoClass();

  TZuvoTitulo& t = Titulo(u"1", Currency::FromCents(10000));
  TStringList minha, dele;
  Banrisul().GerarRegistroHeader400(1, minha);
  outroLayout.GerarRegistroHeader400(1, dele);
  Banrisul().GerarRegistroTransacao400(t, minha);
  outroLayout.GerarRegistroTransacao400(deOutro, dele);
  Banrisul().GerarRegistroTrailler400(minha);
  outroLayout.GerarRegistroTrailler400(dele);
  EXPECT_EQ(minha[2].substr(27, 13), u"0000000010000");
  EXPECT_EQ(dele[2].substr(27, 13), u"0000000005000");
}

TEST_F(Remessa400Banrisul, InstructionsTheRecordCarries) {
  struct {
    const char16_t* instrucao1;
    TDateTime protesto, baixa;
    const char16_t* esperada;
    const char16_t* dias;
  } casos[] = {
      // Neither date: always 23.
      {u"05", 0, 0, u"23", u"  "},
      // A return 60 days after the due date: 15 when empty, the host's code otherwise.
      {u"", 0, EncodeDate(2024, 6, 9), u"15", u"60"},
      {u"07", 0, EncodeDate(2024, 6, 9), u"07", u"60"},
      // Dates on the due date itself are not after it.
      {u"05", EncodeDate(2024, 4, 10), EncodeDate(2024, 4, 10), u"23", u"  "},
      // A protest after the due date: 09 when empty.
      {u"", EncodeDate(2024, 4, 20), 0, u"09", u"10"},
      // The bank's manual: a numeric field, zero-filled on the left.
      {u" 6", EncodeDate(2024, 4, 20), 0, u"06", u"10"},
  };
  for (const auto& c : casos) {
    TZuvoTitulo& t = Titulo(u"1");
    t.SetInstrucao1(c.instrucao1);
    t.SetDataProtesto(c.protesto);
    t.SetDataBaixa(c.baixa);
    const std::u16string d = Detalhe(t);
    EXPECT_EQ(t.Instrucao1(), c.instrucao1);
    EXPECT_EQ(d.substr(156, 2) + d.substr(369, 2), std::u16string(c.esperada) + c.dias);
  }
  // A protest and a return both take their days from 370-371: the pair is refused, naming the
  // return, rather than one of them dropped.
  TZuvoTitulo& ambos = Titulo(u"1");
  ambos.SetDataProtesto(EncodeDate(2024, 4, 20));
  ambos.SetDataBaixa(EncodeDate(2024, 6, 9));
  EXPECT_EQ(MensagemDe([&] { Detalhe(ambos); }),
            u"O Banrisul não recebe a baixa em 60 dias junto do protesto: as duas instruções tomam os dias das "
            u"posições 370 a 371 do registro");
  // A code the field cannot hold is refused, naming it, not cut to its first two characters.
  TZuvoTitulo& t = Titulo(u"1");
  t.SetDataBaixa(EncodeDate(2024, 6, 9));
  t.SetInstrucao1(u"123");
  EXPECT_EQ(MensagemDe([&] { Detalhe(t); }),
            u"Instrução 1: o valor 123 não cabe nas posições 157 a 158 do registro (2 dígitos)");
}

TEST_F(Remessa400Banrisul, FineInterestAndEmptyAmounts) {
  TZuvoTitulo& t = Titulo(u"1");
  t.SetPercentualMulta(2.5);
  t.SetInstrucao2(u"05");
  std::u16string d = Detalhe(t);
  // The host's second instruction stays; the fine with one decimal.
  EXPECT_EQ(d.substr(158, 2) + d.substr(321, 3), u"05" u"025");

  // Without interest the amount's field is blank, not zeros. The fine's days come from its own date,
  // never from the interest's: none, or one not after the due date, is the day after the due date,
  // "00 ... após o vencimento"; a fine from 20/04 waits "após 09 dias".
  EXPECT_EQ(d.substr(161, 12) + d.substr(324, 2), Brancos(12) + u"00");
  t.SetDataMoraJuros(EncodeDate(2024, 4, 15));
  EXPECT_EQ(Detalhe(t).substr(324, 2), u"00");
  t.SetDataMulta(EncodeDate(2024, 4, 20));
  EXPECT_EQ(Detalhe(t).substr(324, 2), u"09");
  t.SetDataMulta(EncodeDate(2024, 4, 1));
  EXPECT_EQ(Detalhe(t).substr(324, 2), u"00");

  // A fine of 100% or more does not fit the rate's field.
  t.SetPercentualMulta(100);
  EXPECT_EQ(MensagemDe([&] { Detalhe(t); }),
            u"Percentual de multa: o valor 1000 não cabe nas posições 322 a 324 do registro (3 dígitos)");
  // The record has room only for a rate of one decimal: a fixed fine goes as the rate that gives it
  // back to the cent (R$ 12,35 of R$ 1.234,56 is 1,0 %), and one no such rate gives is refused.
  t.SetPercentualMulta(12.35);
  t.SetMultaValorFixo(true);
  EXPECT_EQ(Detalhe(t).substr(321, 3), u"010");
  t.SetPercentualMulta(5);
  EXPECT_EQ(MensagemDe([&] { Detalhe(t); }),
            u"Multa de R$ 5,00 inválida para o Banrisul: o banco recebe a multa como percentual do valor do título "
            u"com uma casa decimal, e 0,40 % de R$ 1.234,56 são R$ 4,94");
}

TEST_F(Remessa400Banrisul, CodesOfTheDetail) {
  TZuvoTitulo& t = Titulo(u"1");
  struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } movimentos[] = {
      {TZuvoTipoOcorrencia::toRemessaRegistrar, u"01" u"23"},
      {TZuvoTipoOcorrencia::toRemessaBaixar, u"02" u"23"},
      {TZuvoTipoOcorrencia::toRemessaConcederAbatimento, u"04" u"23"},
      {TZuvoTipoOcorrencia::toRemessaCancelarAbatimento, u"05" u"23"},
      {TZuvoTipoOcorrencia::toRemessaAlterarVencimento, u"06" u"23"},
      {TZuvoTipoOcorrencia::toRemessaAlterarUsoEmpresa, u"07" u"23"},
      {TZuvoTipoOcorrencia::toRemessaAlterarSeuNumero, u"08" u"23"},
      {TZuvoTipoOcorrencia::toRemessaSustarProtesto, u"10" u"23"},
      {TZuvoTipoOcorrencia::toRemessaDispensarJuros, u"11" u"23"},
      {TZuvoTipoOcorrencia::toRemessaCancelarRateioCredito, u"69" u"23"},
  };
  t.SetValorAbatimento(Currency::FromCents(100));
  for (const auto& m : movimentos) {
    t.OcorrenciaOriginal().SetTipo(m.tipo);
    const std::u16string r = Detalhe(t);
    EXPECT_EQ(r.substr(108, 2) + r.substr(156, 2), m.codigo) << ToUtf8(EnumName(m.tipo));
  }
  // The protest's instructions with the first instruction "09" and its days.
  t.SetDataProtesto(t.Vencimento() + 5);
  for (const auto& [tipo, codigo] : {std::pair{TZuvoTipoOcorrencia::toRemessaProtestar, u"09" u"09" u"05"},
                                     std::pair{TZuvoTipoOcorrencia::toRemessaAlterarNumeroDiasProtesto, u"16" u"09" u"05"},
                                     std::pair{TZuvoTipoOcorrencia::toRemessaProtestoFinsFalimentares, u"17" u"09" u"05"}}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const std::u16string r = Detalhe(t);
    EXPECT_EQ(r.substr(108, 2) + r.substr(156, 2) + r.substr(369, 2), codigo) << ToUtf8(EnumName(tipo));
  }
  // The write-off and the withdrawal of the protest go with "23 – Não protestar" and no days,
  // whatever the title was registered with; so does a host's own "09".
  t.SetInstrucao1(u"09");
  for (const auto& [tipo, codigo] : {std::pair{TZuvoTipoOcorrencia::toRemessaBaixar, u"02" u"23" u"  "},
                                     std::pair{TZuvoTipoOcorrencia::toRemessaSustarProtesto, u"10" u"23" u"  "}}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const std::u16string r = Detalhe(t);
    EXPECT_EQ(r.substr(108, 2) + r.substr(156, 2) + r.substr(369, 2), codigo) << ToUtf8(EnumName(tipo));
  }
  // With a return date, 15 and its days in the host's "09"'s place.
  t.SetDataBaixa(t.Vencimento() + 30);
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaBaixar);
  EXPECT_EQ(Detalhe(t).substr(156, 2) + Detalhe(t).substr(369, 2), u"15" u"30");
  t.SetDataBaixa(0);
  t.SetInstrucao1(u"");
  t.SetDataProtesto(0);
  t.SetValorAbatimento(Currency());
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtesto);
  EXPECT_TRUE(ToUtf8(Recusa())
                  .starts_with("O Banrisul não recebe a instrução toRemessaCancelarInstrucaoProtesto no arquivo de "
                               "remessa CNAB 400"));
  // "11 – Não cobrar juros de mora" without the interest the title was registered with.
  t.SetValorMoraJuros(Currency::FromCents(50));
  for (const auto& [tipo, juros] : {std::pair{TZuvoTipoOcorrencia::toRemessaRegistrar, u"01" u"0" u"000000000050"},
                                    std::pair{TZuvoTipoOcorrencia::toRemessaDispensarJuros, u"11" u"0" u"            "},
                                    std::pair{TZuvoTipoOcorrencia::toRemessaNaoCobrarJurosMora, u"11" u"0" u"            "}}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    const std::u16string r = Detalhe(t);
    EXPECT_EQ(r.substr(108, 2) + r.substr(160, 13), juros) << ToUtf8(EnumName(tipo));
  }
  t.SetValorMoraJuros(Currency());
  // 68 resends the split of the credit, in a type 3 record no field of a title fills.
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaAcertarRateioCredito);
  EXPECT_EQ(ToUtf8(Recusa()),
            "A instrução toRemessaAcertarRateioCredito leva ao Banrisul, no registro tipo 3, os beneficiários do "
            "rateio de crédito e a parte de cada um, e o título não os tem: o componente não tem campo para o rateio");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaRegistrar);

  struct {
    TZuvoCaracTitulo carac;
    const char16_t* codigo;
  } cobrancas[] = {
      {TZuvoCaracTitulo::tcSimples, u"1"},   {TZuvoCaracTitulo::tcVinculada, u"C"},
      {TZuvoCaracTitulo::tcVendor, u"F"},    {TZuvoCaracTitulo::tcCaucionada, u"1"},
      {TZuvoCaracTitulo::tcDescontada, u"1"},
  };
  for (const auto& c : cobrancas) {
    t.SetCaracTitulo(c.carac);
    EXPECT_EQ(Detalhe(t).substr(107, 1), c.codigo);
  }

  struct {
    TZuvoResponEmissao respon;
    const char16_t* codigo;
  } documentos[] = {
      {TZuvoResponEmissao::tbCliEmite, u"08"},      {TZuvoResponEmissao::tbBancoEmite, u"06"},
      {TZuvoResponEmissao::tbBancoReemite, u"04"},  {TZuvoResponEmissao::tbBancoNaoReemite, u"08"},
      {TZuvoResponEmissao::tbBancoPreEmite, u"08"},
  };
  for (const auto& d : documentos) {
    Cedente().SetResponEmissao(d.respon);
    EXPECT_EQ(Detalhe(t).substr(147, 2), d.codigo);
  }

  struct {
    TZuvoPessoa pessoa;
    const char16_t* codigo;
  } pessoas[] = {
      {TZuvoPessoa::pFisica, u"01"}, {TZuvoPessoa::pJuridica, u"02"},
      {TZuvoPessoa::pOutras, u"99"}, {TZuvoPessoa::pNenhum, u"99"},
  };
  for (const auto& p : pessoas) {
    t.Sacado().SetPessoa(p.pessoa);
    EXPECT_EQ(Detalhe(t).substr(218, 2), p.codigo);
  }
}

TEST_F(Remessa400Banrisul, NumbersAreRefusedRatherThanCut) {
  // Titles of 10 digits: a title read from a return goes back with its own check digits; any
  // other number loses only its leading zeros.
  Banrisul().SetTamanhoMaximoNossoNum(10);
  TZuvoTitulo& t = Titulo(u"183");
  EXPECT_EQ(Detalhe(t).substr(62, 10), u"00000001" u"83");
  t.SetNossoNumero(u"123");
  EXPECT_EQ(t.NossoNumero(), u"0000000123");
  EXPECT_EQ(Detalhe(t).substr(62, 10), u"00000123" u"00");
  t.SetNossoNumero(u"123456789");
  EXPECT_EQ(MensagemDe([&] { Detalhe(t); }),
            u"Nosso Número \"0123456789\" inválido para o Banrisul: tem mais de 8 dígitos");
  t.SetNossoNumero(u"1");

  // An old 5-digit postal code is completed on the right; a longer one is refused.
  t.Sacado().SetCEP(u"90020");
  EXPECT_EQ(Detalhe(t).substr(326, 8), u"90020000");
  t.Sacado().SetCEP(u"90020-0050");
  EXPECT_EQ(MensagemDe([&] { Detalhe(t); }), u"CEP do sacado \"90020-0050\" inválido: tem mais de 8 dígitos");
  t.Sacado().SetCEP(u"90020-005");

  t.Sacado().SetCNPJCPF(u"12.ABC.345/0001-99");
  EXPECT_EQ(MensagemDe([&] { Detalhe(t); }),
            u"CNPJ/CPF do sacado: o valor 12.ABC.345/0001-99 não é um CNPJ válido e não pode ser gravado nas "
            u"posições 221 a 234 do registro");
  t.Sacado().SetCNPJCPF(u"123.456.789-09");

  // A code of fewer than nine digits takes its nine columns behind the agency, where the bank reads
  // it: the agency stays in the first four.
  Cedente().SetCodigoCedente(u"123456");
  EXPECT_EQ(Detalhe(t).substr(17, 13), u"0100" u"000123456");

  // Agency and code together fill 13 digits; more are refused.
  Cedente().SetCodigoCedente(u"1234567890");
  EXPECT_EQ(MensagemDe([&] { Detalhe(t); }),
            u"Agência e código do cedente: o valor 01001234567890 não cabe nas posições 27 a 39 do registro "
            u"(13 dígitos)");
}

}  // namespace
}  // namespace tavro::teste_banrisul
