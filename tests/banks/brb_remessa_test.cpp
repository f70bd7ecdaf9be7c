// BRB's own remittance format written by BOL_GerarRemessa: the 39-character header, the
// 400-character details and the common trailer compared whole with the bank's table typed row by
// row; then the instruction rules, the field codes and the refusals.

#include "banks/brb_cenario.h"
#include "banks/tabela_instrucoes.h"
#include "core/registro.h"
#include "core/remessa_apoio.h"

namespace tavro::teste_brb {
namespace {

using teste::Host;

class RemessaBRB : public ExportsBRB {
 protected:
  // Interest, a 2% fine, a discount, a rebate and protest 10 calendar days after the due date.
  Host::Titulo Completo() {
    Host::Titulo t;
    t.DataDocumento = "01/03/2024";
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.NumeroDocumento = "NF-1001";
    t.EspecieDoc = "NP";
    t.NossoNumero = "55";
    t.SacadoNome = Host::Ansi("José da Silva");
    t.SacadoCNPJCPF = "123.456.789-09";
    t.SacadoLogradouro = "Rua das Flores";
    t.SacadoNumero = "100";
    t.SacadoCidade = Host::Ansi("Brasília");
    t.SacadoUF = "DF";
    t.SacadoCEP = "70040-010";
    t.DataDesconto = "05/04/2024";
    t.DataProtesto = "20/04/2024";
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 4100;
    t.ValorDesconto = 100000;
    t.ValorAbatimento = 50000;
    t.PercentualMulta = 20000;
    return t;
  }

  // A company payer, document kind in lower case, a five-digit postal code, nothing optional.
  Host::Titulo Simples() {
    Host::Titulo t;
    t.Vencimento = "20/04/2024";
    t.DataMoraJuros = t.DataMulta = "21/04/2024";
    t.EspecieDoc = "dp";
    t.NossoNumero = "15";
    t.SacadoNome = "Comercio Ltda";
    t.SacadoCNPJCPF = "11.222.333/0001-81";
    t.SacadoCEP = "70000-000";
    t.TipoPessoa = "pJuridica";
    t.DataDesconto = "30/12/1899";
    return t;
  }

  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }

  std::vector<std::u16string> Gerar() {
    EXPECT_EQ(GerarRemessa(7), u"OK");
    return Linhas(dir_ / "remessa.txt");
  }
};

TEST_F(RemessaBRB, WholeFileOfTwoTitles) {
  // Interest, protest and a fine would need three instruction places.
  Host::Titulo completoSemMulta = Completo();
  completoSemMulta.PercentualMulta = 0;
  ASSERT_EQ(NovoTitulo(completoSemMulta), u"OK");
  Titulo(0).SetSeuNumero(u"SEU-0001");
  ASSERT_EQ(NovoTitulo(Simples()), u"OK");
  const auto l = Gerar();
  ASSERT_EQ(l.size(), 4u);

  // The bank's header is 39 characters wide: the rule of 400-character lines does not hold for it.
  Registro header;
  header(1, 6, u"DCB001")(7, 9, u"075")(10, 12, u"001")(13, 18, u"000123")(19, 19, u"4")(20, 27, u"20240315")
      (28, 33, u"102030")(34, 39, u"000003");
  EXPECT_EQ(l[0], header.Texto());
  EXPECT_EQ(l[0].size(), 39u);

  // Accented letters are upper-cased with their accent.
  Registro completo;
  completo(1, 2, u"01")(3, 5, u"001")(6, 11, u"000123")(12, 12, u"4").A(13, 26, u"12345678909")
      .A(27, 61, u"JOSÉ DA SILVA").A(62, 96, u"RUA DAS FLORES, 100").A(97, 111, u"BRASÍLIA")(112, 113, u"DF")
      (114, 121, u"70040010")(122, 122, u"1").A(123, 135, u"SEU-0001")(136, 136, u"1")(137, 144, u"01032024")
      (145, 146, u"22")(147, 147, u"0")(148, 148, u"0")(149, 150, u"02")(151, 153, u"070")(154, 157, u"0050")
      .Brancos(158, 187)(188, 195, u"10042024")(196, 209, u"00000000123456")(210, 221, u"100005507092")
      (222, 223, u"50")(224, 237, u"00000000000041")(238, 251, u"00000000000500")(252, 253, u"53")
      (254, 261, u"05042024")(262, 275, u"00000000001000")(276, 277, u"09")(278, 279, u"10")(280, 281, u"01")
      (282, 283, u"00")(284, 288, u"00000").A(289, 328, u"EMPRESA TESTE LTDA").Brancos(329, 400);
  EXPECT_EQ(l[1], completo.Texto());

  Registro simples;
  simples(1, 2, u"01")(3, 5, u"001")(6, 11, u"000123")(12, 12, u"4").A(13, 26, u"11222333000181")
      .A(27, 61, u"COMERCIO LTDA").A(62, 96, u"RUA A, 10").A(97, 111, u"SAO PAULO")(112, 113, u"SP")
      (114, 121, u"70000000")(122, 122, u"2").A(123, 135, u"NF-1")(136, 136, u"1")(137, 144, u"01032024")
      (145, 146, u"31")(147, 147, u"0")(148, 148, u"0")(149, 150, u"02")(151, 153, u"070")(154, 157, u"0050")
      .Brancos(158, 187)(188, 195, u"20042024")(196, 209, u"00000000010000")(210, 221, u"100001507098")
      (222, 223, u"00")(224, 237, u"00000000000000")(238, 251, u"00000000000000")(252, 253, u"00")
      (254, 261, u"00000000")(262, 275, u"00000000000000")(276, 277, u"00")(278, 279, u"00")(280, 281, u"00")
      (282, 283, u"00")(284, 288, u"00000").A(289, 328, u"EMPRESA TESTE LTDA").Brancos(329, 400);
  EXPECT_EQ(l[2], simples.Texto());

  Registro trailer;
  trailer(1, 1, u"9").Brancos(2, 394)(395, 400, u"000004");
  EXPECT_EQ(l[3], trailer.Texto());

  // The instruction codes are the records': the titles keep the host's (none).
  EXPECT_EQ(Titulo(0).Instrucao1() + Titulo(0).Instrucao2(), u"");
  EXPECT_EQ(Titulo(1).Instrucao1() + Titulo(1).Instrucao2(), u"");
}

TEST_F(RemessaBRB, RefusalsLeaveNoFile) {
  struct Caso {
    std::function<void(Host::Titulo&, Host::Beneficiario&)> prepara;
    const char16_t* mensagem;
  };
  const Caso casos[] = {
      // An empty modality reads as modality 1, whose key needs it.
      {[](Host::Titulo&, Host::Beneficiario& b) { b.Modalidade = ""; },
       u"Campo Modalidade não informado, impossivel continuar."},
      {[](Host::Titulo& t, Host::Beneficiario&) { t.NossoNumero = "1234567"; },
       u"Nosso Número \"000001234567\" inválido para o BRB: a chave do código de barras tem 6 dígitos"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(ToUtf8(k.mensagem));
    Host::Titulo t = Completo();
    Host::Beneficiario b = beneficiario;
    k.prepara(t, b);
    ASSERT_EQ(teste::DefineCedenteDireto(b), u"OK");
    ASSERT_EQ(teste::Resposta(api::BOL_LimparBoletos()), u"OK");
    ASSERT_EQ(NovoTitulo(t), u"OK");
    EXPECT_EQ(GerarRemessa(1), k.mensagem);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
  }
}

// The bank takes its remittance only in its own format: a CNAB 240 file would hold no title.
TEST_F(RemessaBRB, Cnab240IsRefused) {
  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Completo()), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"CNAB 240 não implementado.");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
}

// --- Single fields, on the component --------------------------------------------------------------

std::u16string Detalhe(CenarioBRB& c, TZuvoTitulo& t) {
  TStringList l;
  c.BRB().GerarRegistroTransacao400(t, l);
  EXPECT_EQ(l.Count(), 1);
  return l.Count() ? l[0] : std::u16string();
}

TEST(BRBRemessa, Instructions) {
  struct Caso {
    const char* nome;
    bool juros, multa;
    int limite;   // days after the due date, -1: none
    int protesto; // days after the due date, 0: none
    bool uteis;
    const char16_t* instrucoes;  // columns 276-283
  };
  const Caso casos[] = {
      {"nothing", false, false, -1, 0, false, u"00000000"},
      {"interest and fine", true, true, -1, 0, false, u"01000300"},
      {"limit on the due date", false, false, 0, 0, false, u"13000000"},
      {"limit, both places taken", true, true, 0, 0, false, u"01000300"},
      {"limit after, fine", false, true, 5, 0, false, u"94050300"},
      {"limit after, interest", true, false, 5, 0, false, u"01009405"},
      {"limit before the due date", false, false, -3, 0, false, u"94030000"},
      {"protest, calendar days", true, false, -1, 10, false, u"09100100"},
      {"protest and fine", false, true, -1, 10, false, u"09100300"},
      {"protest after the limit", false, false, 5, 12, false, u"09129405"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    CenarioBRB c;
    TZuvoTitulo& t = c.Titulo(u"55");
    // What the host typed is replaced by the codes written.
    t.SetInstrucao1(u"77");
    t.SetInstrucao2(u"88");
    if (k.juros) t.SetValorMoraJuros(Currency::FromCents(41));
    if (k.multa) t.SetPercentualMulta(2);
    if (k.limite == -3) t.SetDataLimitePagto(t.Vencimento() - 3);
    else if (k.limite >= 0) t.SetDataLimitePagto(t.Vencimento() + k.limite);
    if (k.protesto) {
      t.SetDataProtesto(t.Vencimento() + k.protesto);
      if (k.uteis) {
        t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
        t.SetDiasDeProtesto(3);
      }
    }
    const std::u16string primeiro = Detalhe(c, t);
    EXPECT_EQ(LerCampo(primeiro, 276, 283), k.instrucoes);
    // The codes are the record's: the title keeps the host's.
    EXPECT_EQ(t.Instrucao1() + t.Instrucao2(), u"7788");
    // Written again, the title gives the same record.
    EXPECT_EQ(Detalhe(c, t), primeiro);
  }

  // Two places: the protest would push the fine's "03" out beside the interest's "01", and "09"
  // carries its term with no kind of days. Each is refused, naming it, rather than written as
  // another charge.
  CenarioBRB c;
  TZuvoTitulo& t = c.Titulo(u"55");
  t.SetValorMoraJuros(Currency::FromCents(41));
  t.SetPercentualMulta(2);
  t.SetDataProtesto(t.Vencimento() + 10);
  EXPECT_EQ(Mensagem([&] { Detalhe(c, t); }),
            u"O BRB não recebe o protesto junto dos juros e da multa: o registro tem duas instruções (posições 276 a "
            u"283), e cada um ocupa uma");
  t.SetValorMoraJuros(Currency());
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  t.SetDiasDeProtesto(3);
  EXPECT_EQ(Mensagem([&] { Detalhe(c, t); }),
            u"Protesto (3 dias úteis): o registro do BRB só recebe protesto em dias corridos");
  // A host that asks for no protest gets none, whatever date the title keeps.
  t.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diCorridos);
  t.SetDataProtesto(t.Vencimento() + 10);
  t.SetCodigoNegativacao(TZuvoCodigoNegativacao::cnNaoProtestar);
  EXPECT_EQ(LerCampo(Detalhe(c, t), 276, 283), u"00000300");
}

// The Part's detail has no movement field: it registers its title, and every other instruction is
// refused naming it, in both families.
TEST(BRBRemessa, OnlyRegistrations) {
  CenarioBRB c;
  constexpr teste::LinhaInstrucao kSoRegistro[] = {{TZuvoTipoOcorrencia::toRemessaRegistrar, 1, 1}};
  teste::ConfereInstrucoesLinhaALinha(c.boleto, kSoRegistro);
}

TEST(BRBRemessa, DocumentKindsPayerKindsAndCollectingAgency) {
  const struct {
    const char16_t* especie;
    const char16_t* codigo;
  } especies[] = {{u"DM", u"21"}, {u"np", u"22"}, {u"RC", u"25"}, {u"dp", u"31"}, {u"31", u"31"}, {u"OU", u"39"}};
  for (const auto& e : especies) {
    CenarioBRB c;
    TZuvoTitulo& t = c.Titulo(u"55");
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(LerCampo(Detalhe(c, t), 145, 146), e.codigo) << ToUtf8(e.especie);
  }
  // Written as 39, a kind the bank does not list became another one: refused.
  for (const char16_t* especie : {u"DS", u""}) {
    CenarioBRB c;
    TZuvoTitulo& t = c.Titulo(u"55");
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(teste::MensagemDe([&] { Detalhe(c, t); }).starts_with(u"Espécie do documento (pEspecieDoc)"))
        << ToUtf8(especie);
  }
  const struct {
    TZuvoPessoa pessoa;
    const char16_t* codigo;
  } pessoas[] = {{TZuvoPessoa::pFisica, u"1"}, {TZuvoPessoa::pJuridica, u"2"}, {TZuvoPessoa::pOutras, u"9"}};
  for (const auto& p : pessoas) {
    CenarioBRB c;
    TZuvoTitulo& t = c.Titulo(u"55");
    t.Sacado().SetPessoa(p.pessoa);
    EXPECT_EQ(LerCampo(Detalhe(c, t), 122, 122), p.codigo);
  }
  CenarioBRB c;
  c.Cedente().SetConvenio(u"123456");
  TZuvoTitulo& t = c.Titulo(u"55");
  EXPECT_EQ(LerCampo(Detalhe(c, t), 154, 157), u"1234");
}

// Modalities other than 1 and 2 send no bank nosso número and build no key.
TEST(BRBRemessa, NossoNumeroByModality) {
  const struct {
    const char16_t* modalidade;
    const char16_t* nossoNumero;
    const char16_t* campo;
  } casos[] = {
      {u"1", u"55", u"100005507092"},
      {u"2", u"55", u"200005507089"},
      {u"3", u"55", u"000000000000"},
      {u"3", u"1234567", u"000000000000"},
  };
  for (const auto& k : casos) {
    CenarioBRB c;
    c.Cedente().SetModalidade(k.modalidade);
    TZuvoTitulo& t = c.Titulo(k.nossoNumero);
    const std::u16string l = Detalhe(c, t);
    EXPECT_EQ(LerCampo(l, 210, 221), k.campo);
    EXPECT_EQ(LerCampo(l, 136, 136), k.modalidade);
  }
}

TEST(BRBRemessa, RefusesWhatDoesNotFit) {
  struct Caso {
    std::function<void(CenarioBRB&, TZuvoTitulo&)> prepara;
    const char16_t* mensagem;
  };
  const Caso casos[] = {
      {[](CenarioBRB&, TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"12.ABC.345/0001-00"); },
       u"CNPJ/CPF do sacado \"12.ABC.345/0001-00\" tem letras e não pode ser gravado na remessa do BRB"},
      // A term of more than 99 days would be cut to another term.
      {[](CenarioBRB&, TZuvoTitulo& t) { t.SetDataLimitePagto(t.Vencimento() + 120); },
       u"Prazo da primeira instrução: o valor 120 não cabe nas posições 278 a 279 do registro (2 dígitos)"},
      {[](CenarioBRB& c, TZuvoTitulo&) { c.Cedente().SetConta(u"12-345-67"); },
       u"Conta: o valor 12-345-67 não é só de dígitos e não pode ser gravado nas posições 6 a 11 do registro"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(ToUtf8(k.mensagem));
    CenarioBRB c;
    c.Cedente().SetModalidade(u"3");
    TZuvoTitulo& t = c.Titulo(u"55");
    k.prepara(c, t);
    TStringList l;
    EXPECT_EQ(Mensagem([&] { c.BRB().GerarRegistroTransacao400(t, l); }), k.mensagem);
    EXPECT_EQ(l.Count(), 0);
  }
}

}  // namespace
}  // namespace tavro::teste_brb
