// Caixa SICOB remittance records of both families, field by field where a rule decides what a
// column holds: codes by kind, dates, counts and the refusals. The whole files are compared in
// the exports test.

#include <functional>

#include "banks/caixasicob_ambiente.h"

namespace tavro::teste_sicob {
namespace {

using enum TZuvoLayoutRemessa;
using enum TZuvoTipoOcorrencia;
using enum TZuvoPessoa;
using enum TZuvoResponEmissao;

std::u16string Col(const std::u16string& linha, int ini, int fim) {
  return linha.substr(static_cast<size_t>(ini - 1), static_cast<size_t>(fim - ini + 1));
}

using SicobRemessa = AmbienteSicob;

// --- CNAB 240 ----------------------------------------------------------------------------------------

TEST_F(SicobRemessa, Cnab240BeneficiaryWithCpfAndTestPhase) {
  Cedente().SetTipoInscricao(pFisica);
  Cedente().SetCNPJCPF(u"111.444.777-35");
  boleto.SetHomologacao(true);
  Titulo(u"CS", u"12345");
  const auto l = Remessa(c240);
  // The file header fills the CPF with zeros on the right, the batch header on the left.
  EXPECT_EQ(Col(l[0], 18, 32), u"1" u"11144477735000");
  EXPECT_EQ(Col(l[1], 18, 33), u"1" u"000011144477735");
  EXPECT_EQ(Col(l[0], 192, 211), u"REMESSA-TESTE       ");
}

TEST_F(SicobRemessa, Cnab240SequencesAndTrailerCounts) {
  for (const char16_t* n : {u"1", u"2", u"3"}) Titulo(u"CS", n);
  for (int vez = 0; vez < 2; ++vez) {
    const auto l = Remessa(c240);
    ASSERT_EQ(l.size(), 13u);
    // Three segments to a title, numbered across the batch; each remittance starts over.
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(Col(l[2 + i], 9, 14), IntToStrZero(i + 1, 5) + u"PQR"[i % 3]) << i;
      EXPECT_EQ(Col(l[2 + i], 1, 8), u"10400013");
    }
    EXPECT_EQ(Col(l[11], 18, 23), u"000011");
    EXPECT_EQ(Col(l[12], 24, 29), u"000013");
  }
}

TEST_F(SicobRemessa, Cnab240InterestFineProtestAndWriteOffDates) {
  TZuvoTitulo& padrao = Titulo(u"CS", u"1");
  padrao.SetValorMoraJuros(Currency::FromCents(150));
  padrao.SetPercentualMulta(2);
  padrao.SetDataProtesto(padrao.Vencimento());
  TZuvoTitulo& informado = Titulo(u"CS", u"2");
  informado.SetValorMoraJuros(Currency::FromCents(150));
  informado.SetDataMoraJuros(EncodeDate(2024, 4, 15));
  informado.SetPercentualMulta(2.5);
  informado.SetDataMulta(EncodeDate(2024, 4, 20));
  informado.SetDataProtesto(EncodeDate(2024, 4, 20));
  informado.SetDataBaixa(EncodeDate(2024, 5, 10));
  TZuvoTitulo& nada = Titulo(u"CS", u"3");
  nada.SetDataMoraJuros(EncodeDate(2024, 4, 15));
  nada.SetDataMulta(EncodeDate(2024, 4, 20));
  nada.SetDataBaixa(nada.Vencimento());

  const auto l = Remessa(c240);
  // Without their dates, interest and fine run from the day after the due date.
  EXPECT_EQ(Col(l[2], 118, 141), u"1" u"11042024" u"000000000000150");
  EXPECT_EQ(Col(l[4], 66, 89), u"2" u"11042024" u"000000000000200");
  // No protest and no write-off date: written off 99 days after the due date, the bank's default
  // ("2", no write-off, only goes with a protest, code 1).
  EXPECT_EQ(Col(l[2], 221, 227), u"3" u"00" u"1" u"099");
  EXPECT_EQ(Col(l[5], 118, 141), u"1" u"15042024" u"000000000000150");
  EXPECT_EQ(Col(l[7], 66, 89), u"2" u"20042024" u"000000000000250");
  EXPECT_EQ(Col(l[5], 221, 227), u"1" u"10" u"1" u"030");
  EXPECT_EQ(Col(l[8], 118, 141), u"0" u"00000000" u"000000000000000");
  EXPECT_EQ(Col(l[10], 66, 89), u"0" u"00000000" u"000000000000000");
  EXPECT_EQ(Col(l[8], 221, 227), u"3" u"00" u"1" u"099");
}

TEST_F(SicobRemessa, CodesByKindInBothFamilies) {
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* movimento240;
    const char16_t* instrucao400;
  } casos[] = {
      {toRemessaRegistrar, u"01", u"01"},
      {toRemessaBaixar, u"02", u"02"},
      {toRemessaConcederAbatimento, u"04", u"04"},
      {toRemessaCancelarAbatimento, u"05", u"05"},
      {toRemessaAlterarVencimento, u"06", u"06"},
      {toRemessaConcederDesconto, u"07", u"01"},
      {toRemessaCancelarDesconto, u"08", u"32"},
      {toRemessaProtestar, u"09", u"09"},
      {toRemessaCancelarInstrucaoProtesto, u"10", u"10"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"01", u"10"},
      {toRemessaDispensarJuros, u"31", u"11"},
      {toRemessaAlterarControleParticipante, u"01", u"07"},
      {toRemessaAlterarNumeroControle, u"01", u"08"},
      {toRemessaAlterarNomeEnderecoSacado, u"01", u"12"},
      {toRemessaOutrasOcorrencias, u"01", u"31"},
      {toRemessaAlterarJurosMora, u"01", u"01"},
  };
  for (const auto& c : casos) Titulo(u"CS", u"1").OcorrenciaOriginal().SetTipo(c.tipo);
  const auto l240 = Remessa(c240);
  const auto l400 = Remessa(c400);
  for (size_t i = 0; i < std::size(casos); ++i) {
    for (int s = 0; s < 3; ++s) EXPECT_EQ(Col(l240[2 + 3 * i + s], 16, 17), casos[i].movimento240) << i;
    EXPECT_EQ(Col(l400[1 + i], 109, 110), casos[i].instrucao400) << i;
  }
}

TEST_F(SicobRemessa, SpeciesInBothFamilies) {
  const struct {
    const char16_t* especie;
    const char16_t* codigo240;
    const char16_t* codigo400;
  } casos[] = {
      {u"CH", u"01", u"00"},  {u"DM", u"02", u"01"},  {u"DMI", u"03", u"00"}, {u"DS", u"04", u"12"},
      {u"DSI", u"05", u"00"}, {u"DR", u"06", u"00"},  {u"LC", u"07", u"08"},  {u"NCC", u"08", u"00"},
      {u"NCE", u"09", u"00"}, {u"NCI", u"10", u"00"}, {u"NCR", u"11", u"00"}, {u"NP", u"12", u"02"},
      {u"NPR", u"13", u"00"}, {u"TM", u"14", u"00"},  {u"TS", u"15", u"00"},  {u"NS", u"16", u"03"},
      {u"RC", u"17", u"05"},  {u"FAT", u"18", u"00"}, {u"ND", u"19", u"13"},  {u"AP", u"20", u"00"},
      {u"ME", u"21", u"00"},  {u"PC", u"22", u"00"},  {u"dm", u"02", u"01"},  {u"NF", u"99", u"00"},
      {u"", u"99", u"00"},    {u"13", u"13", u"13"},  {u"12", u"12", u"12"},
  };
  // A kind a family's table does not hold ("99" and "00" above, which the records wrote in its
  // place) is refused by that family.
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Titulo(u"CS", u"1").SetEspecieDoc(c.especie);
    for (const auto& [familia, codigo, linha, ini] :
         {std::tuple{c240, c.codigo240, 2, 107}, std::tuple{c400, c.codigo400, 1, 148}}) {
      if (std::u16string_view(codigo) == u"99" || std::u16string_view(codigo) == u"00")
        EXPECT_TRUE(Falha([&] { Remessa(familia); }).starts_with(u"Espécie do documento (pEspecieDoc)"))
            << ToUtf8(c.especie);
      else
        EXPECT_EQ(Col(Remessa(familia)[linha], ini, ini + 1), codigo) << ToUtf8(c.especie);
    }
  }
}

TEST_F(SicobRemessa, Cnab240IssuerPayerAndGuarantorKinds) {
  const std::pair<TZuvoResponEmissao, const char16_t*> emissores[] = {
      {tbCliEmite, u"22"}, {tbBancoEmite, u"11"}, {tbBancoReemite, u"41"}, {tbBancoNaoReemite, u"52"}};
  Titulo(u"CS", u"1");
  for (const auto& [respon, codigo] : emissores) {
    Cedente().SetResponEmissao(respon);
    EXPECT_EQ(Col(Remessa(c240)[2], 61, 62), codigo) << ToUtf8(EnumName(respon));
  }
  Cedente().SetResponEmissao(tbBancoPreEmite);
  EXPECT_EQ(Falha([&] { Remessa(c240); }),
            u"Responsável pela emissão \"tbBancoPreEmite\" sem código no CNAB 240 da Caixa (SICOB)");
  Cedente().SetResponEmissao(tbCliEmite);

  const struct {
    TZuvoPessoa pessoa;
    const char16_t* sacado;
    const char16_t* avalista;
  } pessoas[] = {{pFisica, u"1", u"1"}, {pJuridica, u"2", u"2"}, {pOutras, u"9", u"9"}, {pNenhum, nullptr, u" "}};
  TZuvoTitulo& t = boleto.ListadeBoletos()[0];
  t.Sacado().SacadoAvalista().SetNomeAvalista(u"Avalista");
  t.Sacado().SacadoAvalista().SetCNPJCPF(u"11.222.333/0001-81");
  for (const auto& p : pessoas) {
    t.Sacado().SacadoAvalista().SetPessoa(p.pessoa);
    t.Sacado().SetPessoa(p.sacado ? p.pessoa : pFisica);
    const auto l = Remessa(c240);
    if (p.sacado) {
      EXPECT_EQ(Col(l[3], 18, 18), p.sacado);
    }
    EXPECT_EQ(Col(l[3], 154, 209), p.avalista + std::u16string(u"011222333000181") + A(u"Avalista", 40));
  }
  t.Sacado().SetPessoa(pNenhum);
  EXPECT_EQ(Falha([&] { Remessa(c240); }),
            u"Tipo de pessoa do sacado \"pNenhum\" sem código no CNAB 240 da Caixa (SICOB): informe pFisica, "
            u"pJuridica ou pOutras");
}

// --- CNAB 400 ----------------------------------------------------------------------------------------

TEST_F(SicobRemessa, Cnab400NossoNumeroByWalletAndIssuer) {
  const struct {
    const char16_t* carteira;
    TZuvoResponEmissao respon;
    const char16_t* campo;  // positions 63-73 and the wallet code
  } casos[] = {
      {u"CS", tbCliEmite, u"0000000000 " u"11"},   {u"CR", tbCliEmite, u"90000123450" u"12"},
      {u"CR", tbBancoEmite, u"0000000000 " u"12"}, {u"SR", tbCliEmite, u"82000123450" u"14"},
      {u"SR", tbBancoEmite, u"82000123450" u"14"}, {u"DE", tbBancoEmite, u"90000123450" u"41"},
      {u"XX", tbCliEmite, u"0000000000 " u"11"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetResponEmissao(c.respon);
    Titulo(c.carteira, u"12345");
    const auto l = Remessa(c400);
    EXPECT_EQ(Col(l[1], 63, 73) + Col(l[1], 107, 108), c.campo) << ToUtf8(c.carteira);
  }
}

TEST_F(SicobRemessa, Cnab400FirstColumnFollowsTheAgreement) {
  Titulo(u"CS", u"1");
  const std::pair<const char16_t*, const char16_t*> casos[] = {
      {u"1234567", u"7"}, {u"123456", u"1"}, {u"", u"1"}, {u" 123456 ", u"1"}, {u"ABCDEFG", u"7"}};
  for (const auto& [convenio, tipo] : casos) {
    Cedente().SetConvenio(convenio);
    EXPECT_EQ(Col(Remessa(c400)[1], 1, 1), tipo) << ToUtf8(convenio);
  }
}

TEST_F(SicobRemessa, Cnab400ProtestDiscountInterestAndFine) {
  TZuvoTitulo& semProtesto = Titulo(u"CS", u"1");
  semProtesto.SetInstrucao1(u"06");
  semProtesto.SetValorDocumento(Currency::FromUnits(1000));
  semProtesto.SetPercentualMulta(2);
  semProtesto.SetValorDesconto(Currency::FromCents(500));
  semProtesto.SetDataDesconto(EncodeDate(1999, 12, 31));
  semProtesto.SetValorMoraJuros(Currency::FromCents(33));
  semProtesto.SetDataMoraJuros(EncodeDate(2024, 4, 11));
  TZuvoTitulo& comProtesto = Titulo(u"CS", u"2");
  comProtesto.SetInstrucao1(u"6");
  comProtesto.SetInstrucao2(u"2");
  comProtesto.SetDataProtesto(EncodeDate(2024, 4, 20));
  comProtesto.SetValorDesconto(Currency::FromCents(500));
  comProtesto.SetDataDesconto(EncodeDate(2000, 1, 2));
  comProtesto.SetValorMoraJuros(Currency::FromCents(33));
  TZuvoTitulo& limite = Titulo(u"CS", u"3");
  limite.SetValorDesconto(Currency::FromCents(500));
  limite.SetDataDesconto(EncodeDate(2000, 1, 1));
  limite.SetDataMoraJuros(EncodeDate(2024, 4, 11));

  const auto l = Remessa(c400);
  ASSERT_EQ(l.size(), 5u);
  // Without protest the title is to be returned: instruction 07 in the record, while the title
  // keeps the host's own.
  EXPECT_EQ(Col(l[1], 157, 160), u"07" u"00");
  EXPECT_EQ(semProtesto.Instrucao1(), u"06");
  EXPECT_EQ(Col(l[1], 392, 393), u"00");
  EXPECT_EQ(Col(l[2], 157, 160), u"06" u"02");
  EXPECT_EQ(comProtesto.Instrucao1(), u"6");
  EXPECT_EQ(Col(l[2], 392, 393), u"10");
  // A discount without a date of its own runs to the due date.
  EXPECT_EQ(Col(l[1], 174, 192), u"100424" u"0000000000500");
  EXPECT_EQ(Col(l[2], 174, 192), u"020100" u"0000000000500");
  EXPECT_EQ(Col(l[3], 174, 192), u"100424" u"0000000000500");
  // Interest: amount always, date only with both.
  EXPECT_EQ(Col(l[1], 161, 173) + Col(l[1], 352, 357), u"0000000000033" u"110424");
  EXPECT_EQ(Col(l[2], 161, 173) + Col(l[2], 352, 357), u"0000000000033" u"000000");
  EXPECT_EQ(Col(l[3], 161, 173) + Col(l[3], 352, 357), u"0000000000000" u"000000");
  // 2 % of 1000.00.
  EXPECT_EQ(Col(l[1], 358, 367), u"0000002000");
  EXPECT_EQ(Col(l[2], 358, 367), u"0000000000");
  // Sequence numbers are line numbers.
  EXPECT_EQ(Col(l[1], 395, 400), u"000002");
  EXPECT_EQ(Col(l[3], 395, 400), u"000004");
  EXPECT_EQ(l[4], u"9" + Brancos(393) + u"000005");
}

TEST_F(SicobRemessa, Cnab400PayerFields) {
  TZuvoTitulo& t = Titulo(u"CS", u"1");
  TZuvoSacado& s = t.Sacado();
  s.SetPessoa(pOutras);
  s.SetCEP(u"12345");
  s.SetLogradouro(u"  Rua Longa  ");
  s.SetNumero(u" 7 ");
  s.SetComplemento(u"");
  s.SetCidade(u"  Rio de Janeiro de Todos");
  s.SetNomeSacado(u"Maria Aparecida da Silva Santos");
  const auto l = Remessa(c400);
  EXPECT_EQ(Col(l[1], 219, 220), u"02");
  EXPECT_EQ(Col(l[1], 275, 314), A(u"RUA LONGA, 7 ", 40));
  // A numeric field: the code's digits zero-filled, never a blank the bank reads as no digit.
  EXPECT_EQ(Col(l[1], 327, 349), u"00012345" u"RIO DE JANEIRO ");
  EXPECT_EQ(Col(l[1], 368, 389), u"MARIA APARECIDA DA SIL");
}

// --- Refusals -----------------------------------------------------------------------------------------

TEST_F(SicobRemessa, ValuesTheRecordsCannotCarryAreRefusedNotCut) {
  Cedente().SetConvenio(u"870123");
  Cedente().SetTipoCarteira(TZuvoTipoCarteira::tctEletronica);
  const struct {
    const char* caso;
    std::function<void(TZuvoTitulo&)> prepara;
    TZuvoLayoutRemessa familia;
    const char16_t* mensagem;
  } casos[] = {
      // The fifteen-digit form and its digit do not fit the nosso número of either family.
      {"electronic form, CNAB 240", [](TZuvoTitulo& t) { t.SetCarteira(u"SR"); }, c240,
       u"Nosso Número: o valor 8000000000000010 não cabe nas posições 47 a 57 do registro (11 dígitos)"},
      {"electronic form, CNAB 400", [](TZuvoTitulo& t) { t.SetCarteira(u"SR"); }, c400,
       u"Nosso Número: o valor 800000000000001 não cabe nas posições 63 a 72 do registro (10 dígitos)"},
      {"protest after 100 days, CNAB 240",
       [](TZuvoTitulo& t) { t.SetDataProtesto(IncDay(t.Vencimento(), 100)); }, c240,
       u"Dias para protesto: o valor 100 não cabe nas posições 222 a 223 do registro (2 dígitos)"},
      {"protest after 100 days, CNAB 400",
       [](TZuvoTitulo& t) { t.SetDataProtesto(IncDay(t.Vencimento(), 100)); }, c400,
       u"Dias para protesto: o valor 100 não cabe nas posições 392 a 393 do registro (2 dígitos)"},
      {"write-off after 1000 days", [](TZuvoTitulo& t) { t.SetDataBaixa(IncDay(t.Vencimento(), 1000)); }, c240,
       u"Baixa em 1000 dias após o vencimento: o registro comporta no máximo 999 dias"},
      {"postal code of nine digits", [](TZuvoTitulo& t) { t.Sacado().SetCEP(u"70000-1000"); }, c400,
       u"CEP do sacado \"70000-1000\" inválido: deve ter 8 dígitos"},
      {"postal code with letters", [](TZuvoTitulo& t) { t.Sacado().SetCEP(u"7000A-100"); }, c240,
       u"CEP do sacado \"7000A-100\" inválido: não pode conter letras"},
      {"payer CNPJ whose check digits fail", [](TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"12.ABC.345/01DE-36"); },
       c400,
       u"CNPJ/CPF do sacado: o valor 12.ABC.345/01DE-36 não é um CNPJ válido e não pode ser gravado nas posições "
       u"221 a 234 do registro"},
      {"instruction of three digits", [](TZuvoTitulo& t) { t.SetInstrucao2(u"123"); }, c400,
       u"Instrução 2 \"123\" inválida: informe um código de até 2 dígitos"},
      {"agency digit of a letter", [](TZuvoTitulo&) {}, c240, u"Dígito da agência \"X\" inválido: deve ser um dígito"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Cedente().SetAgenciaDigito(std::string_view(c.caso).starts_with("agency") ? u"X" : u"5");
    TZuvoTitulo& t = Titulo(u"CS", u"1");
    c.prepara(t);
    EXPECT_EQ(Falha([&] { Remessa(c.familia); }), c.mensagem) << c.caso;
  }
}

}  // namespace
}  // namespace tavro::teste_sicob
