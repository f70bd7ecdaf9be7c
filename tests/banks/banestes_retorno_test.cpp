// Banestes return readers of both families: files typed column by column with a distinct value in
// every field, the checks of the file against the beneficiary and their messages.

#include "banks/banestes_ambiente.h"

namespace tavro::teste_banestes {
namespace {

using enum TZuvoLayoutRemessa;
using enum TZuvoTipoOcorrencia;

std::u16string Valor(int64_t centavos, int largura) { return PadLeft(IntToStr(centavos), largura, u'0'); }

class BanestesRetorno : public AmbienteBanestes {
 protected:
  BanestesRetorno() { boleto.SetNomeArqRetorno(u"ret.ret"); }

  static std::vector<std::u16string> Motivos(const TZuvoTitulo& t) {
    return {t.MotivoRejeicaoComando().begin(), t.MotivoRejeicaoComando().end()};
  }
  static std::vector<std::u16string> Descricoes(const TZuvoTitulo& t) {
    return {t.DescricaoMotivoRejeicaoComando().begin(), t.DescricaoMotivoRejeicaoComando().end()};
  }
};

// --- CNAB 240 -----------------------------------------------------------------------------------

std::u16string Cabecalho240(const char16_t* banco = u"021", const char16_t* inscricao = u"2",
                            const char16_t* documento = u"11222333000181", const char16_t* conta = u"000000123456") {
  return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, inscricao).Em(19, documento).Em(59, conta)
      .Em(73, u"EMPRESA DO ARQUIVO").Em(143, u"2").Em(144, u"20032024");
}

std::u16string Lote240(const char16_t* operacao = u"T") {
  return Linha(240).Em(1, u"02100011").Em(9, operacao).Em(10, u"01");
}

const std::vector<std::u16string> kRetorno240 = {
    Cabecalho240(),
    Lote240(),
    // A segment U before any T has no title to fill.
    Linha(240).Em(1, u"02100013").Em(9, u"00001U").Em(16, u"06").Em(18, Valor(999, 15)),
    Linha(240).Em(1, u"02100013").Em(9, u"00002T").Em(16, u"06").Em(38, u"00012345").Em(58, u"1")
        .Em(59, u"DOC-42").Em(74, u"10042024").Em(82, Valor(123456, 15)).Em(106, u"SEU-42").Em(133, u"1")
        .Em(134, u"000012345678909").Em(149, u"MARIA DA SILVA").Em(199, Valor(275, 15)).Em(214, u"03")
        .Em(220, u"17").Em(222, u"02"),
    Linha(240).Em(1, u"02100013").Em(9, u"00003U").Em(16, u"06").Em(18, Valor(111, 15)).Em(33, Valor(222, 15))
        .Em(48, Valor(333, 15)).Em(63, Valor(444, 15)).Em(78, Valor(123000, 15)).Em(93, Valor(122725, 15))
        .Em(108, Valor(777, 15)).Em(123, Valor(888, 15)).Em(138, u"12042024"),
    // An occurrence the bank's table does not list, a company payer, no due date.
    Linha(240).Em(1, u"02100013").Em(9, u"00004T").Em(16, u"31").Em(38, u"00000007").Em(58, u"3")
        .Em(74, u"00000000").Em(82, Valor(5000, 15)).Em(133, u"2").Em(134, u"011444777000161")
        .Em(149, u"EMPRESA PAGADORA").Em(214, u"XY").Em(222, u"32"),
    // A line of another width is no record.
    Linha(239).Em(1, u"02100013").Em(9, u"00005T"),
    Linha(240).Em(1, u"02100013").Em(9, u"00005T").Em(16, u"02").Em(133, u"0").Em(134, u" 12345678901234")
        .Em(222, u"99"),
    Linha(240).Em(1, u"02100015"),
    Linha(240).Em(1, u"02199999"),
};

TEST_F(BanestesRetorno, Cnab240EveryFieldOfTheSegments) {
  LerRetorno(c240, kRetorno240);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));

  TZuvoTitulo& pago = boleto.ListadeBoletos()[0];
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.Carteira(), u"01");
  EXPECT_EQ(pago.NossoNumero(), u"00012345");
  EXPECT_EQ(pago.NumeroDocumento(), A(u"DOC-42", 15));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.SeuNumero(), A(u"SEU-42", 25));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(275));
  EXPECT_EQ(pago.Sacado().Pessoa(), TZuvoPessoa::pFisica);
  EXPECT_EQ(pago.Sacado().CNPJCPF(), u"12345678909");
  EXPECT_EQ(pago.Sacado().NomeSacado(), A(u"MARIA DA SILVA", 40));
  // Two blank codes between them are no reasons.
  EXPECT_EQ(Motivos(pago), (std::vector<std::u16string>{u"03", u"17"}));
  EXPECT_EQ(Descricoes(pago), (std::vector<std::u16string>{u"NO PROPRIO BANCO", u"17 - Outros Motivos"}));
  EXPECT_EQ(pago.EspecieDoc(), u"DM");
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(111));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(222));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(333));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(444));
  // What the payer paid, both; 93-107 (1227,25) is the net amount credited.
  EXPECT_EQ(pago.ValorPago(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(777));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(888));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));

  TZuvoTitulo& outra = boleto.ListadeBoletos()[1];
  EXPECT_EQ(outra.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(outra.OcorrenciaOriginal().Descricao(), u"31-Outras Ocorrências");
  EXPECT_EQ(outra.Carteira(), u"03");
  EXPECT_EQ(outra.NossoNumero(), u"00000007");
  // No due date and no segment U: the file's date stands in for both dates.
  EXPECT_EQ(outra.Vencimento(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(outra.DataOcorrencia(), 0);
  EXPECT_EQ(outra.Sacado().Pessoa(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(outra.Sacado().CNPJCPF(), u"11444777000161");
  // A reason that is not a number keeps its code; file errors have no text for code 0.
  EXPECT_EQ(Motivos(outra), (std::vector<std::u16string>{u"XY"}));
  EXPECT_EQ(Descricoes(outra), (std::vector<std::u16string>{u""}));
  EXPECT_EQ(outra.EspecieDoc(), u"BDP");

  TZuvoTitulo& confirmado = boleto.ListadeBoletos()[2];
  EXPECT_EQ(confirmado.OcorrenciaOriginal().Descricao(), u"02-Entrada confirmada");
  EXPECT_EQ(confirmado.Sacado().Pessoa(), TZuvoPessoa::pOutras);
  EXPECT_EQ(confirmado.Sacado().CNPJCPF(), u"12345678901234");
  EXPECT_EQ(confirmado.EspecieDoc(), u"");
  EXPECT_EQ(Motivos(confirmado).size(), 0u);

  // The beneficiary is only compared.
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
}

TEST_F(BanestesRetorno, Cnab240FileOfAnotherBankOrBeneficiaryIsRefused) {
  const struct {
    const char* caso;
    std::vector<std::u16string> linhas;
    std::u16string mensagem;
  } casos[] = {
      {"another bank", {Cabecalho240(u"104"), Lote240()}, u"ret.ret não é um arquivo do Banestes"},
      {"a remittance batch", {Cabecalho240(), Lote240(u"R")}, u"ret.ret não é um arquivo de retorno."},
      {"another document", {Cabecalho240(u"021", u"2", u"11444777000161")}, u"CNPJ\\CPF do arquivo inválido."},
      {"another account", {Cabecalho240(u"021", u"2", u"11222333000181", u"000000123457")},
       u"Conta do arquivo inválida."},
      {"no lines", {}, u"ret.ret está vazio."},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Titulo();
    EXPECT_EQ(Falha([&] { LerRetorno(c240, c.linhas); }), c.mensagem) << c.caso;
    EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda") << c.caso;
  }
}

TEST_F(BanestesRetorno, Cnab240BeneficiaryFromTheFile) {
  boleto.SetLeCedenteRetorno(true);
  // A file of a person: the CPF from column 22.
  LerRetorno(c240, {Cabecalho240(u"021", u"1", u"00012345678909", u"000000654321"), Lote240()});
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().Conta(), u"00000654321");
  EXPECT_EQ(Cedente().NomeCedente(), A(u"EMPRESA DO ARQUIVO", 30));

  // A document that is no valid CNPJ leaves the beneficiary's document, and its person kind, as
  // they were; the rest of the file's beneficiary is read.
  LerRetorno(c240, {Cabecalho240(u"021", u"2", u"11222333000182", u"000000999999")});
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().Conta(), u"00000999999");
}

// --- CNAB 400 -----------------------------------------------------------------------------------

std::u16string Cabecalho400(const char16_t* banco = u"021", const char16_t* conta = u"00000123456") {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, conta).Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(80, u"BANESTES").Em(95, u"200324").Em(395, u"000001");
}

std::u16string Detalhe400(const char16_t* documento = u"02" u"11222333000181") {
  return Linha(400).Em(1, u"1").Em(2, documento);
}

const std::vector<std::u16string> kRetorno400 = {
    Cabecalho400(),
    Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(38, u"SEU-1").Em(63, u"0001234552").Em(83, u"AB")
        .Em(108, u"2").Em(109, u"06").Em(111, u"180324").Em(117, u"DOC-1").Em(147, u"100424")
        .Em(153, u"999").Em(156, u"0000123456").Em(174, u"22").Em(176, Valor(275, 13)).Em(215, Valor(25, 13))
        .Em(228, Valor(500, 13)).Em(241, Valor(1000, 13)).Em(254, Valor(123000, 13)).Em(267, Valor(150, 13))
        .Em(280, Valor(10, 13)).Em(321, u"03").Em(395, u"000002"),
    Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(63, u"00000007").Em(108, u"1").Em(109, u"03")
        .Em(111, u"000000").Em(319, u"0199").Em(395, u"000003"),
    // The last detail has no trailer after it.
    Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(109, u"10").Em(174, u"77").Em(319, u"  ZZ"),
};

TEST_F(BanestesRetorno, Cnab400EveryFieldOfTheDetail) {
  LerRetorno(c400, kRetorno400);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));

  TZuvoTitulo& pago = boleto.ListadeBoletos()[0];
  EXPECT_EQ(pago.SeuNumero(), A(u"SEU-1", 25));
  EXPECT_EQ(pago.NumeroDocumento(), A(u"DOC-1", 10));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  // Every code is kept, blanks as "00"; only the others are described.
  EXPECT_EQ(Motivos(pago), (std::vector<std::u16string>{u"00", u"03", u"00", u"00", u"00"}));
  EXPECT_EQ(Descricoes(pago), (std::vector<std::u16string>{u"NO PROPRIO BANCO"}));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(pago.EspecieDoc(), u"NP");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(25));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(pago.ValorPago(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(150));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(10));
  // What the payer paid, the collection costs not taken from it.
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(275));
  EXPECT_EQ(pago.Carteira(), u"02");
  EXPECT_EQ(pago.NossoNumero(), u"00012345");
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(pago.DataBaixa(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(pago.CodigoLiquidacao(), u"AB");

  TZuvoTitulo& recusado = boleto.ListadeBoletos()[1];
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(Motivos(recusado), (std::vector<std::u16string>{u"01", u"99", u"00", u"00", u"00"}));
  EXPECT_EQ(Descricoes(recusado), (std::vector<std::u16string>{u"CODIGO DO BANCO INVALIDO", u"99 - Outros Motivos"}));
  EXPECT_EQ(recusado.EspecieDoc(), u"99");
  EXPECT_EQ(recusado.DataOcorrencia(), 0);
  EXPECT_EQ(recusado.DataCredito(), 0);
  EXPECT_EQ(recusado.Carteira(), u"01");
  EXPECT_EQ(recusado.NossoNumero(), u"00000007");

  TZuvoTitulo& outra = boleto.ListadeBoletos()[2];
  EXPECT_EQ(outra.OcorrenciaOriginal().Descricao(), u"10-Outras Ocorrências");
  EXPECT_EQ(outra.EspecieDoc(), u"DV");
  // A reason that is not a number keeps its code; file errors have no text for it.
  EXPECT_EQ(Motivos(outra), (std::vector<std::u16string>{u"00", u"ZZ", u"00", u"00", u"00"}));
  EXPECT_EQ(Descricoes(outra), (std::vector<std::u16string>{u""}));

  // Only compared, without LeCedenteRetorno: the beneficiary keeps its own name.
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(Cedente().Conta(), u"00000123456");
}

TEST_F(BanestesRetorno, Cnab400FileOfAnotherBankOrBeneficiaryIsRefused) {
  const struct {
    const char* caso;
    std::vector<std::u16string> linhas;
    std::u16string mensagem;
  } casos[] = {
      {"another bank", {Cabecalho400(u"237"), Detalhe400()}, u"ret.retnão é um arquivo de retorno do Banestes"},
      {"another document", {Cabecalho400(), Detalhe400(u"02" u"11444777000161")}, u"CNPJ\\CPF do arquivo inválido"},
      {"another account", {Cabecalho400(u"021", u"00000123457"), Detalhe400()}, u"Agencia\\Conta do arquivo inválido"},
      {"no account", {Cabecalho400(u"021", u"           "), Detalhe400()}, u"Agencia\\Conta do arquivo inválido"},
      {"a detail without document", {Cabecalho400(), Linha(400).Em(1, u"1")}, u"CNPJ\\CPF do arquivo inválido"},
  };
  for (const auto& c : casos) {
    boleto.ListadeBoletos().Clear();
    Titulo();
    EXPECT_EQ(Falha([&] { LerRetorno(c400, c.linhas); }), c.mensagem) << c.caso;
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1) << c.caso;
    EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda") << c.caso;
  }
  // The file may carry the account's rightmost digits only.
  LerRetorno(c400, {Cabecalho400(u"021", u"123456"), Detalhe400()});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST_F(BanestesRetorno, Cnab400BeneficiaryFromTheFile) {
  // A day without movement: no detail, no document to compare or to take.
  LerRetorno(c400, {Cabecalho400(), Linha(400).Em(1, u"9")});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");

  boleto.SetLeCedenteRetorno(true);
  LerRetorno(c400, {Cabecalho400(u"021", u"654321"), Detalhe400(u"01" u"00012345678909")});
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  // The header's account ends in its check digit, as the remittance writes it.
  EXPECT_EQ(Cedente().Conta() + u"-" + Cedente().ContaDigito(), u"00000065432-1");

  // A document that is no valid CPF leaves the beneficiary's document as it was; the rest of the
  // file is read.
  EXPECT_EQ(Falha([&] { LerRetorno(c400, {Cabecalho400(u"021", u"999"), Detalhe400(u"01" u"00012345678900")}); }),
            u"");
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().Conta() + u"-" + Cedente().ContaDigito(), u"00000000099-9");
}

// Every byte of a return file is untrusted: short, empty and blank records are read as far as
// they go.
TEST_F(BanestesRetorno, ShortAndBlankRecordsAreReadAsFarAsTheyGo) {
  LerRetorno(c400, {Cabecalho400(), Detalhe400(), u"1", u"1ABC", u"", u"9"});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  TZuvoTitulo& curto = boleto.ListadeBoletos()[2];
  EXPECT_EQ(curto.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Motivos(curto), (std::vector<std::u16string>{u"00", u"00", u"00", u"00", u"00"}));
  EXPECT_EQ(curto.ValorDocumento(), Currency());
  EXPECT_EQ(curto.Vencimento(), 0);

  LerRetorno(c240, {Cabecalho240(), Lote240(), Linha(240).Em(8, u"3").Em(14, u"T"), Linha(240).Em(8, u"3").Em(14, u"U"),
                    u"", u"3"});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  TZuvoTitulo& branco = boleto.ListadeBoletos()[0];
  EXPECT_EQ(branco.NossoNumero(), u"00000000");
  EXPECT_EQ(branco.Vencimento(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(branco.DataOcorrencia(), EncodeDate(2024, 3, 20));
}

}  // namespace
}  // namespace tavro::teste_banestes
