// Banestes CNAB 400 remittance: header, detail and trailer compared whole with lines typed from
// the bank's record tables, and the rules behind each coded field.

#include <functional>

#include "banks/banestes_ambiente.h"

namespace tavro::teste_banestes {
namespace {

using enum TZuvoLayoutRemessa;

class BanestesRemessa400 : public AmbienteBanestes {
 protected:
  // The detail record of a single title.
  std::u16string Detalhe() {
    const auto l = Remessa(c400);
    EXPECT_EQ(l.size(), 3u);
    return l.size() == 3 ? l[1] : Brancos(400);
  }
};

TEST_F(BanestesRemessa400, RecordsOfATitleWithEveryFieldWhole) {
  TZuvoTitulo& t = Titulo(u"13", u"12345");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaConcederDesconto);
  t.SetSeuNumero(u"seu-1");
  t.SetAceite(TZuvoAceiteTitulo::atSim);
  t.SetPercentualMulta(2);
  t.SetDataProtesto(EncodeDate(2024, 4, 15));
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  t.SetValorMoraJuros(Currency::FromCents(150));
  t.SetDataDesconto(EncodeDate(2024, 4, 1));
  t.SetValorDesconto(Currency::FromCents(1000));
  t.SetValorIOF(Currency::FromCents(25));
  t.SetValorAbatimento(Currency::FromCents(500));
  t.Mensagem().SetText(u"Linha um\r\nLinha dois");
  TZuvoSacadoAvalista& avalista = t.Sacado().SacadoAvalista();
  avalista.SetPessoa(TZuvoPessoa::pJuridica);
  avalista.SetCNPJCPF(u"11.444.777/0001-61");

  const auto l = Remessa(c400, 7);
  ASSERT_EQ(l.size(), 3u);
  // The account without its first zero, then its digit.
  EXPECT_EQ(l[0], u"01REMESSA01" + A(u"COBRANCA", 15) + u"00001234567" + Brancos(9) + A(u"EMPRESA TESTE LTDA", 30) +
                      u"021" u"BANESTES" + Brancos(7) + u"150324" + Brancos(294) + u"000001");
  // Wallet 13 is written as 3; protest 5 days after the due date; the payer's street and number
  // run together.
  EXPECT_EQ(l[1], u"1" u"02" u"11222333000181" u"00001234567" + Brancos(9) + A(u"SEU-1", 25) + u"0001234552" +
                      u"1" u"000000200" + Brancos(6) + u"00" u"00" + u"2" u"11444777000161" + u"3" u"12" +
                      A(u"DOC-1", 10) + u"100424" u"000" u"0000123456" u"021" u"00501" u"01" u"A" u"150324" +
                      u"P605" + u"1" u"000000000150" u"010424" u"0000000001000" u"0000000000025" u"0000000000500" +
                      u"01" u"00012345678909" + A(u"MARIA DA SILVA", 40) + A(u"RUA DAS FLORES100", 40) +
                      A(u"CENTRO", 12) + u"29000000" + A(u"VITORIA", 15) + u"ES" + A(u"LINHA UM", 40) +
                      u"00" u"0" u"000002");
  EXPECT_EQ(l[2], u"9" + Brancos(393) + u"000003");
}

TEST_F(BanestesRemessa400, CodedFieldsOfTheDetail) {
  using T = TZuvoTitulo;
  using enum TZuvoPessoa;
  const struct {
    const char* caso;
    std::function<void(T&)> prepara;
    int ini, fim;
    const char16_t* esperado;
  } casos[] = {
      // A person beneficiary's CPF is written from the left, the payer's from the right.
      {"person beneficiary",
       [this](T&) { Cedente().SetTipoInscricao(pFisica); Cedente().SetCNPJCPF(u"123.456.789-09"); }, 2, 17,
       u"01" u"12345678909000"},
      {"payer CPF", [](T&) {}, 219, 234, u"01" u"00012345678909"},
      {"company payer", [](T& t) { t.Sacado().SetPessoa(pJuridica); t.Sacado().SetCNPJCPF(u"11444777000161"); },
       219, 234, u"02" u"11444777000161"},
      {"other payer", [](T& t) { t.Sacado().SetPessoa(pOutras); }, 219, 220, u"99"},
      {"no guarantor", [](T&) {}, 93, 107, u"0" u"00000000000000"},
      {"person guarantor", [](T& t) { t.Sacado().SacadoAvalista().SetCNPJCPF(u"12345678909"); }, 93, 107,
       u"1" u"00012345678909"},
      {"other guarantor",
       [](T& t) { t.Sacado().SacadoAvalista().SetPessoa(pOutras); t.Sacado().SacadoAvalista().SetCNPJCPF(u"1"); },
       93, 107, u"9" u"00000000000001"},
      // The bank prints 11 and 13; the record carries 1 (simple) and 3 (secured).
      {"wallet 11", [](T& t) { t.SetCarteira(u"11"); }, 108, 108, u"1"},
      {"wallet 1", [](T& t) { t.SetCarteira(u"1"); }, 108, 108, u"1"},
      {"wallet 13", [](T& t) { t.SetCarteira(u"13"); }, 108, 108, u"3"},
      {"wallet 3", [](T& t) { t.SetCarteira(u"3"); }, 108, 108, u"3"},
      {"instruction", [](T& t) { t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaBaixar); }, 109, 110,
       u"02"},
      // Anexo VIII's "P7" beside Anexo IV's "10 - Não Protestar".
      {"not to protest", [](T& t) { t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaNaoProtestar); },
       157, 160, u"P700"},
      // A title registered with its protest asks for none with a write-off or a withdrawal: "00",
      // the bank's individual command after the registration.
      {"write-off of a title with a protest",
       [](T& t) {
         t.SetDataProtesto(t.Vencimento() + 5);
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaBaixar);
       },
       157, 160, u"0000"},
      {"withdrawal of the protest of a title with one",
       [](T& t) {
         t.SetDataProtesto(t.Vencimento() + 5);
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaCancelarInstrucaoProtesto);
       },
       157, 160, u"0000"},
      {"not to protest a title with a protest",
       [](T& t) {
         t.SetDataProtesto(t.Vencimento() + 5);
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaNaoProtestar);
       },
       157, 160, u"P700"},
      {"protest instruction",
       [](T& t) {
         t.SetDataProtesto(t.Vencimento() + 5);
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaProtestar);
       },
       157, 160, u"P605"},
      {"not to protest with an instruction", [](T& t) {
         t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRemessaNaoProtestar);
         t.SetInstrucao1(u"12");
       }, 157, 160, u"1200"},
      // Anexo VII: the kind of document, the beneficiary printing the boleto.
      {"kind of document", [](T& t) { t.SetEspecieDoc(u"LC"); }, 148, 149, u"10"},
      {"kind of document by its code", [](T& t) { t.SetEspecieDoc(u"99"); }, 148, 149, u"99"},
      {"no fine", [](T&) {}, 73, 82, u"0" u"000000000"},
      {"fine of 2.5%", [](T& t) { t.SetPercentualMulta(2.5); }, 73, 82, u"1" u"000000250"},
      // Anexo IX: "0" the amount a day, "1" the monthly rate; a kind without an amount is "0" and
      // zeros, announcing nothing.
      {"interest per day",
       [](T& t) {
         t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorDia);
         t.SetValorMoraJuros(Currency::FromCents(150));
       },
       161, 173, u"0" u"000000000150"},
      {"interest per month",
       [](T& t) {
         t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
         t.SetValorMoraJuros(Currency::FromCents(200));
       },
       161, 173, u"1" u"000000000200"},
      // R$ 30,00 a month is R$ 1,00 a day.
      {"an amount a month",
       [](T& t) {
         t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjValorMensal);
         t.SetValorMoraJuros(Currency::FromCents(3000));
       },
       161, 173, u"0" u"000000000100"},
      {"exempt from interest", [](T& t) { t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjIsento); }, 161, 173,
       u"0" u"000000000000"},
      {"no discount date", [](T&) {}, 174, 179, u"000000"},
      {"discount dated 1999", [](T& t) { t.SetDataDesconto(EncodeDate(1999, 12, 31)); }, 174, 179, u"000000"},
      {"discount dated 2000", [](T& t) { t.SetDataDesconto(EncodeDate(2000, 1, 1)); }, 174, 179, u"010100"},
      {"instructions", [](T& t) { t.SetInstrucao1(u" 6 "); }, 157, 160, u"0600"},
      {"two instructions", [](T& t) { t.SetInstrucao1(u"12"); t.SetInstrucao2(u"3"); }, 157, 160, u"1203"},
      {"protest date on the due date", [](T& t) { t.SetDataProtesto(t.Vencimento()); t.SetInstrucao1(u"9"); }, 157,
       160, u"0900"},
      {"protest after 99 days", [](T& t) { t.SetDataProtesto(t.Vencimento() + 99); }, 157, 160, u"P699"},
      {"postal code", [](T& t) { t.Sacado().SetCEP(u"29.000-000"); }, 327, 334, u"29000000"},
      {"accents keep their case", [](T& t) { t.Sacado().SetNomeSacado(u"joão"); }, 235, 238, u"JOãO"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetTipoInscricao(pJuridica);
    Cedente().SetCNPJCPF(u"11222333000181");
    c.prepara(Titulo());
    EXPECT_EQ(LerCampo(Detalhe(), c.ini, c.fim), c.esperado) << c.caso;
  }
}

// Anexos VI and VII: who prints the boleto sets the posting place and the range of the kind of
// document's code (01 to 20 the beneficiary, 21 to 40 the bank).
TEST_F(BanestesRemessa400, WhoIssuesSetsPostingPlaceAndKindOfBoleto) {
  using enum TZuvoResponEmissao;
  const struct {
    TZuvoResponEmissao respon;
    const char16_t* especie;
    const char16_t* esperado;
  } casos[] = {
      {tbCliEmite, u"DM", u"00501" u"01"},
      {tbBancoEmite, u"DM", u"00000" u"21"},
      {tbBancoReemite, u"DM", u"00000" u"21"},
      {tbBancoNaoReemite, u"DM", u"00501" u"01"},
      {tbCliEmite, u"DS", u"00501" u"11"},
      {tbBancoEmite, u"DS", u"00000" u"31"},
      {tbBancoEmite, u"LC", u"00000" u"30"},
      {tbBancoEmite, u"OU", u"00000" u"39"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(c.respon);
    Titulo().SetEspecieDoc(c.especie);
    EXPECT_EQ(LerCampo(Detalhe(), 143, 149), c.esperado) << ToUtf8(EnumName(c.respon)) << " " << ToUtf8(c.especie);
  }
}

// 5.1.3, the optional guarantor record: the detail's columns up to 092, blanks to 107, the wallet,
// "24", the document's number, due date and value (13 digits), then the guarantor. It follows the
// registration, and goes alone as the instruction that includes or changes the guarantor; beside
// any other instruction it would ask that change too.
TEST_F(BanestesRemessa400, GuarantorRecord) {
  auto comAvalista = [this](TZuvoTipoOcorrencia tipo) -> TZuvoTitulo& {
    boleto.ListadeBoletos().Clear();
    TZuvoTitulo& t = Titulo(u"11", u"12345");
    t.OcorrenciaOriginal().SetTipo(tipo);
    TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetCNPJCPF(u"11.444.777/0001-61");
    a.SetNomeAvalista(u"Avalista Ltda");
    a.SetLogradouro(u"Av Central");
    a.SetNumero(u"5");
    a.SetBairro(u"Praia");
    a.SetCEP(u"29100-000");
    a.SetCidade(u"Vila Velha");
    a.SetUF(u"ES");
    return t;
  };
  comAvalista(TZuvoTipoOcorrencia::toRemessaRegistrar);
  auto l = Remessa(c400);
  ASSERT_EQ(l.size(), 4u);
  const std::u16string avalista = l[1].substr(0, 92) + Brancos(15) + u"1" u"24" + A(u"DOC-1", 10) + u"100424" +
                                  u"0000000123456" + A(u"AVALISTA LTDA", 40) + A(u"AV CENTRAL 5", 40) +
                                  A(u"PRAIA", 12) + u"29100000" + A(u"VILA VELHA", 15) + u"ES" + u"02" +
                                  u"11444777000161" + Brancos(122);
  EXPECT_EQ(LerCampo(l[1], 109, 110), u"01");
  EXPECT_EQ(l[2], avalista + u"000003");

  comAvalista(TZuvoTipoOcorrencia::toRemessaAlterarDadosSacadorAvalista);
  l = Remessa(c400);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1], avalista + u"000002");

  comAvalista(TZuvoTipoOcorrencia::toRemessaBaixar);
  l = Remessa(c400);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(LerCampo(l[1], 109, 110), u"02");
}

TEST_F(BanestesRemessa400, DataWithoutACodeOrThatDoesNotFitIsRefused) {
  using T = TZuvoTitulo;
  const struct {
    const char* caso;
    std::function<void(T&)> prepara;
    std::u16string mensagem;
  } casos[] = {
      {"pre-printed boletos",
       [this](T&) { Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoPreEmite); },
       u"Responsável pela emissão \"tbBancoPreEmite\" sem código no CNAB 400 do Banestes"},
      {"beneficiary of another kind", [this](T&) { Cedente().SetTipoInscricao(TZuvoPessoa::pOutras); },
       u"Tipo de inscrição do cedente \"pOutras\" sem código no CNAB 400 do Banestes: informe pFisica ou "
       u"pJuridica"},
      // The first position of the account is not written: it must be the zero of its 11 digits.
      {"account of 11 significant digits", [this](T&) { Cedente().SetConta(u"12345678901"); },
       u"Conta (pConta) \"12345678901\" tem mais dígitos do que os 10 aceitos pelo Banestes no CNAB 400"},
      {"wallet 7", [](T& t) { t.SetCarteira(u"7"); }, CarteiraSemCodigo(u"7")},
      {"wallet of letters", [](T& t) { t.SetCarteira(u"AB"); }, CarteiraSemCodigo(u"AB")},
      {"amount of 100 million",
       [](T& t) { t.SetValorDocumento(Currency::FromUnits(100000000)); },
       u"Valor do documento: o valor 100000000,00 não cabe nas posições 130 a 139 do registro (10 dígitos)"},
      {"protest after 100 days", [](T& t) { t.SetDataProtesto(t.Vencimento() + 100); },
       u"Dias para protesto: o valor 100 não cabe nas posições 159 a 160 do registro (2 dígitos)"},
      {"instruction of three characters", [](T& t) { t.SetInstrucao2(u"123"); },
       u"Instrução \"123\" inválida: deve ter até 2 caracteres"},
      {"postal code with letters", [](T& t) { t.Sacado().SetCEP(u"29000-ABC"); },
       u"CEP do sacado: o valor 29000-ABC tem letras e não pode ser gravado nas posições 327 a 334 do registro, que "
       u"só aceitam dígitos"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
    Cedente().SetTipoInscricao(TZuvoPessoa::pJuridica);
    Cedente().SetConta(u"123456");
    c.prepara(Titulo());
    EXPECT_EQ(Falha([&] { Remessa(c400); }), c.mensagem) << c.caso;
  }
}

}  // namespace
}  // namespace tavro::teste_banestes
