// Banco Rendimento as a host reaches it: BOL_Banco cannot choose it, so every test starts on another
// bank and reads a CNAB 400 return file of bank 633 with LeCedenteRetorno on, which selects the
// layout for the rest of the test. Nosso-número digit by hand, barcode and line against the
// FEBRABAN checks; every remittance record compared whole; the return read back through the
// exports; the code tables row by row.

#include <chrono>
#include <filesystem>

#include "banks/BancoRendimento.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_rendimento {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// The bank's nosso-número digit computed apart from the layout: modulo 11, weights 2 to 7 from the
// right; remainder 1 gives P, remainder 0 gives 0.
std::u16string Digito(std::u16string_view documento) {
  int soma = 0, peso = 2;
  for (size_t i = documento.size(); i-- > 0;) {
    soma += (documento[i] - u'0') * peso;
    peso = peso == 7 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  if (resto == 1) return u"P";
  if (resto == 0) return u"0";
  return std::u16string(1, static_cast<char16_t>(u'0' + 11 - resto));
}

// The company code carries the agency (0001) and the account (1234567).
constexpr char16_t kCodigo[] = u"00011234567000";

std::u16string Cabecalho(const char16_t* banco = u"633", const char16_t* codigo = kCodigo) {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, codigo).Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco)
      .Em(95, u"200324").Em(109, u"00042");
}

// A return detail with a distinct value in every field.
Linha Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivo = u"00000000") {
  Linha l(400);
  l.Em(1, u"1").Em(2, u"02").Em(4, u"11222333000181").Em(38, u"SEU-NUMERO-RETORNO-0042").Em(63, nossoNumero)
      .Em(108, u"9").Em(109, ocorrencia).Em(111, u"120424").Em(117, u" DOC-42").Em(147, u"100424")
      .Em(153, u"0000000123456").Em(176, u"0000000000275").Em(215, u"0000000000012").Em(228, u"0000000001000")
      .Em(241, u"0000000000540").Em(254, u"0000000122546").Em(267, u"0000000000321").Em(280, u"0000000000099")
      .Em(378, motivo).Em(386, u"130424");
  return l;
}

class ExportsRendimento : public teste_inter::ExportsBancoDigital {
 protected:
  ExportsRendimento() {
    SelecionaPeloRetorno(Cabecalho());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoRendimento);
    beneficiario.Agencia = "0001";
    beneficiario.AgenciaDigito = "9";
    beneficiario.Conta = "1234567";
    beneficiario.ContaDigito = "0";
    beneficiario.CodigoCedente = "00011234567000";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  ~ExportsRendimento() override { Boleto().Cedente().SetTipoInscricao(TZuvoPessoa::pJuridica); }
  TZuvoBancoRendimento& Layout() { return static_cast<TZuvoBancoRendimento&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
  TZuvoTitulo& Novo(const char* nossoNumero, int64_t valor = 1000000) {
    Host::Titulo t;
    t.NossoNumero = nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = "11/04/2024";
    t.DataMulta = "11/04/2024";
    t.ValorDocumento = valor;
    EXPECT_EQ(NovoTitulo(t), u"OK");
    return Titulo(Boleto().ListadeBoletos().Count() - 1);
  }
  std::vector<std::u16string> Remessa(const char* nome) {
    opcoes.NomeArqRemessa = nome;
    EXPECT_EQ(DefineBoleto(), u"OK");
    EXPECT_EQ(GerarRemessa(7), u"OK");
    const auto l = teste::LinhasCrLf(dir_ / nome);
    for (const auto& linha : l) EXPECT_EQ(linha.size(), 400u);
    return l;
  }
  // The type 1 record of a title alone.
  std::u16string Detalhe1(TZuvoTitulo& t) {
    TStringList remessa;
    Layout().GerarRegistroTransacao400(t, remessa);
    return remessa[0];
  }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsRendimento, NossoNumeroDigitBarcodeAndPrintedFields) {
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;  // by hand, over wallet 09 and the number
  } casos[] = {
      {"2", u"P"},   // the worked example: sum 67, remainder 1
      {"10", u"0"},  // sum 66, remainder 0
      {"1", u"1"},   // sum 65, remainder 10
      {"5", u"4"},   // sum 73, remainder 7
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Novo(c.nossoNumero, 12345600);
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 11, u'0');
    EXPECT_EQ(Digito(u"09" + nosso), c.digito);
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"633", 123456, 2024y / April / 10),
              u"0001" u"09" + nosso + u"1234567" u"0");
    EXPECT_EQ(d[7], u"0001-9/1234567-0");
    EXPECT_EQ(d[8], u"09/" + nosso + u"-" + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().Nome(), u"RENDIMENTO");
  EXPECT_EQ(Boleto().Banco().Numero(), 633);
  EXPECT_EQ(Layout().Digito(), 2);
  EXPECT_EQ(Boleto().Banco().TamanhoMaximoNossoNum(), 11);
  // A wallet of more digits than its two places is refused, never cut to another wallet.
  const int titulos = Boleto().ListadeBoletos().Count();
  Host::Titulo t121;
  t121.Carteira = "121";
  EXPECT_EQ(NovoTitulo(t121), u"Carteira (pCarteira) \"121\" tem mais dígitos do que os 2 aceitos pelo banco");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), titulos);
  // A wallet that does not fill its two places would shift the free field: refused, not printed.
  Titulo(0).SetCarteira(u"A");
  EXPECT_EQ(Erro([&] { Layout().MontarCodigoBarras(Titulo(0)); }),
            u"Carteira (pCarteira) \"A\" e Nosso Número (pNossoNumero) \"00000000002\" inválidos para o código de barras do "
            u"RENDIMENTO: "
            u"devem ter 2 e 11 dígitos");
}

// --- CNAB 400 remittance --------------------------------------------------------------------------

TEST_F(ExportsRendimento, Cnab400RemittanceWholeFile) {
  Novo("1");
  Host::Titulo b;
  b.NossoNumero = "2";
  b.NumeroDocumento = "Doc-2-lon";
  b.EspecieDoc = "OU";
  b.DataDocumento = "02/03/2024";
  b.Vencimento = "10/04/2024";
  b.DataMoraJuros = "11/04/2024";
  b.ValorDocumento = 2505000;
  b.ValorMoraJuros = 1500;
  b.ValorDesconto = 50000;
  b.DataDesconto = "05/04/2024";
  b.ValorAbatimento = 20000;
  b.DataProtesto = "15/04/2024";
  // A 2% fine from three days after the due date.
  b.PercentualMulta = 20000;
  b.DataMulta = "13/04/2024";
  b.TipoPessoa = "pJuridica";
  b.SacadoNome = "Empresa Pagadora";
  b.SacadoCNPJCPF = "11222333000181";
  b.SacadoLogradouro = "Av Brasil";
  b.SacadoNumero = "500";
  b.SacadoBairro = "Jardim";
  b.SacadoCidade = "Rio de Janeiro";
  b.SacadoUF = "RJ";
  b.SacadoCEP = "20040-020";
  ASSERT_EQ(NovoTitulo(b), u"OK");
  TZuvoTitulo& t2 = Titulo(1);
  t2.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada);
  t2.SetValorIOF(Currency::FromCents(77));
  t2.Sacado().SetComplemento(u"Sala 2");
  t2.Sacado().SetAvalista(u"Avalista Um");
  // The record "20" carries the lines, first line first, in its free lines of 69.
  t2.Mensagem().Add(u"primeira linha");
  t2.Mensagem().Add(u"segunda linha");
  t2.Mensagem().Add(u"terceira linha");

  const auto l = Remessa("rendimento.rem");
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 40, u"00011234567000").Brancos(41, 46)
                      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"633").A(80, 94, u"RENDIMENTO")(95, 100, u"150324")
                      .Brancos(101, 394)(395, 400, u"000001").Texto());
  // The beneficiary's kind beside its CNPJ, whatever the payer is; no fine, no fine days.
  EXPECT_EQ(l[1], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 31, u"00011234567000")
                      .Brancos(32, 62).Zeros(63, 73).Brancos(74, 89)(90, 90, u"0").Zeros(91, 103)(104, 105, u"00")
                      .Brancos(106, 107)(108, 108, u"1")(109, 110, u"01").A(111, 119, u"NF-1").Brancos(120, 120)(
                      121, 126, u"100424")(127, 139, u"0000000010000")(140, 142, u"633").Zeros(143, 147)(
                      148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 158, u"10").Zeros(159, 160)
                      .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 205).Zeros(206, 218)(
                      219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE")
                      .A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100")
                      .A(335, 349, u"SAO PAULO")(350, 351, u"SP").Brancos(352, 381).Brancos(382, 391)(
                      392, 393, u"00")(394, 400, u"0000002").Texto());
  EXPECT_EQ(l[2], Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181")(18, 31, u"00011234567000")
                      .Brancos(32, 62).Zeros(63, 73).Brancos(74, 89)(90, 90, u"2")(91, 103, u"0000000020000")(
                      104, 105, u"03").Brancos(106, 107)(108, 108, u"2")(109, 110, u"01")(111, 119, u"DOC-2-LON")
                      .Brancos(120, 120)(121, 126, u"100424")(127, 139, u"0000000025050")(140, 142, u"633")
                      .Zeros(143, 147)(148, 149, u"99")(150, 150, u"N")(151, 156, u"020324").Zeros(157, 158)
                      .Zeros(159, 160)(161, 173, u"0000000000015")(174, 179, u"050424")(180, 192, u"0000000000500")(
                      193, 205, u"0000000000077")(206, 218, u"0000000000200")(219, 220, u"02")(
                      221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA").A(275, 314, u"AV BRASIL 500 SALA 2")
                      .A(315, 326, u"JARDIM")(327, 334, u"20040020").A(335, 349, u"RIO DE JANEIRO")(350, 351, u"RJ")
                      .A(352, 381, u"AVALISTA UM").Brancos(382, 391)(392, 393, u"05")(394, 400, u"0000003").Texto());
  EXPECT_EQ(l[3], Registro()(1, 2, u"20").A(3, 71, u"PRIMEIRA LINHA").A(72, 140, u"SEGUNDA LINHA")
                      .A(141, 209, u"TERCEIRA LINHA").Brancos(210, 394)(395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());

  // The same title changed in value: the manual's 47, and no record "20", which goes with an entry
  // only (3.2).
  t2.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorTitulo);
  const auto alteracao = Remessa("alteracao.rem");
  ASSERT_EQ(alteracao.size(), 4u);
  EXPECT_EQ(alteracao[2].substr(108, 2), u"47");
  EXPECT_EQ(alteracao[3].substr(0, 1) + alteracao[3].substr(394), u"9000004");

  // One message line writes the record "20" too: the detail has no field for it.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Novo("3").Mensagem().Add(u"so uma");
  const auto uma = Remessa("uma.rem");
  ASSERT_EQ(uma.size(), 4u);
  EXPECT_EQ(uma[2].substr(0, 8), u"20SO UMA");
  EXPECT_EQ(uma[3].substr(394), u"000004");

  // The guarantor's record goes right after the detail, the messages after it (4.1).
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  TZuvoTitulo& comAvalista = Novo("4");
  comAvalista.Mensagem().Add(u"depois do sacador");
  comAvalista.Sacado().SacadoAvalista().SetCNPJCPF(u"12.345.678/0001-95");
  const auto ordem = Remessa("ordem.rem");
  ASSERT_EQ(ordem.size(), 5u);
  EXPECT_EQ(ordem[2].substr(0, 1) + ordem[2].substr(394), u"5000003");
  EXPECT_EQ(ordem[3].substr(0, 19) + ordem[3].substr(394), u"20DEPOIS DO SACADOR000004");
}

TEST_F(ExportsRendimento, DetailRulesAndRefusals) {
  TZuvoTitulo& t = Novo("1");
  struct Especie {
    const char16_t *especie, *codigo;
  } especies[] = {{u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RC", u"05"},
                  {u"AP", u"08"}, {u"DS", u"12"}, {u"CC", u"31"}, {u"OU", u"99"}, {u" dm ", u"01"},
                  {u"08", u"08"}};
  for (const Especie& e : especies) {
    t.SetEspecieDoc(e.especie);
    EXPECT_EQ(Detalhe1(t).substr(147, 2), e.codigo) << ToUtf8(e.especie);
  }
  // Kinds outside N 6, and codes the manual gives another kind (NS was 03, CS 04, ND 11).
  for (const char16_t* especie : {u"NS", u"CS", u"ND", u"11", u"X"}) {
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Erro([&] { Detalhe1(t); }).starts_with(u"Espécie do documento (pEspecieDoc)"));
  }
  t.SetEspecieDoc(u"DM");
  struct Movimento {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
  } movimentos[] = {
      {toRemessaBaixar, u"02"}, {toRemessaConcederAbatimento, u"04"}, {toRemessaCancelarAbatimento, u"05"},
      {toRemessaAlterarVencimento, u"06"}, {toRemessaProtestar, u"09"}, {toRemessaNaoProtestar, u"10"},
      {toRemessaSustarProtesto, u"18"}, {toRemessaCancelarInstrucaoProtestoBaixa, u"18"},
      {toRemessaAlteracaoValorNominal, u"47"}, {toRemessaAlterarValorTitulo, u"47"}, {toRemessaRegistrar, u"01"},
  };
  for (const Movimento& m : movimentos) {
    t.OcorrenciaOriginal().SetTipo(m.tipo);
    EXPECT_EQ(Detalhe1(t).substr(108, 2), m.codigo) << static_cast<int>(m.tipo);
  }
  // The codes the layout wrote that N 4 lacks (03, 07, 08, 19, 20, 23, 24, 31), or marks "não
  // disponível" (07, 08), are refused.
  for (const auto tipo : {toRemessaCancelarInstrucaoProtesto, toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias,
                          toRemessaAlterarControleParticipante, toRemessaTransferenciaCarteira,
                          toRemessaDevTransferenciaCarteira, toRemessaProtestoFinsFalimentares}) {
    t.OcorrenciaOriginal().SetTipo(tipo);
    EXPECT_THROW(Detalhe1(t), Exception) << static_cast<int>(tipo);
  }
  t.OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
  // Fine: a fixed amount goes as one, code 1 with two decimals (the manual's 090 and 091-103),
  // whatever the document value.
  t.SetMultaValorFixo(true);
  t.SetPercentualMulta(5);
  EXPECT_EQ(Detalhe1(t).substr(89, 14), u"1" u"0000000000500");
  t.SetValorDocumento(Currency());
  EXPECT_EQ(Detalhe1(t).substr(89, 14), u"1" u"0000000000500");
  t.SetValorDocumento(Currency::FromCents(10000));
  t.SetMultaValorFixo(false);
  // A discount date before 2000 is none.
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  EXPECT_EQ(Detalhe1(t).substr(173, 6), u"000000");
  // Protest days: none when the protest date is not after the due date; more than 99 refused, not cut.
  t.SetDataProtesto(t.Vencimento());
  EXPECT_EQ(Detalhe1(t).substr(391, 2), u"00");
  t.SetDataProtesto(t.Vencimento() + 120);
  EXPECT_EQ(Erro([&] { Detalhe1(t); }), u"Prazo de protesto de 120 dias inválido: deve ser de até 99 dias");
  t.SetDataProtesto(0);
  // A characteristic the bank has no code for is refused.
  t.SetCaracTitulo(TZuvoCaracTitulo::tcCaucionada);
  EXPECT_EQ(Erro([&] { Detalhe1(t); }),
            u"Característica do título não aceita pelo RENDIMENTO: use tcSimples ou tcVinculada");
  t.SetCaracTitulo(TZuvoCaracTitulo::tcSimples);
  // Numbers are refused, never cut.
  t.Sacado().SetCEP(u"12345-6789");
  EXPECT_NE(Erro([&] { Detalhe1(t); }), u"(no error)");
  t.Sacado().SetCEP(u"01310-100");

  // Through the exports a failing remittance leaves no file behind.
  t.SetCaracTitulo(TZuvoCaracTitulo::tcDescontada);
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Característica do título não aceita pelo RENDIMENTO: use tcSimples ou tcVinculada");
  EXPECT_FALSE(fs::exists(dir_ / "recusada.rem"));
  // Nor is a CNAB 240 remittance written without its titles.
  t.SetCaracTitulo(TZuvoCaracTitulo::tcSimples);
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "rendimento240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"O RENDIMENTO não tem registros de título no CNAB 240: gere a remessa em CNAB 400");
  EXPECT_FALSE(fs::exists(dir_ / "rendimento240.rem"));
}

// --- CNAB 400 return ------------------------------------------------------------------------------

TEST_F(ExportsRendimento, Cnab400ReturnThroughTheExports) {
  const auto arquivo = Grava("rendimento.ret", {Cabecalho(), Detalhe(u"06", u"000000042"),
                                                Detalhe(u"03", u"000000043", u"0300AA00"),
                                                Detalhe(u"03", u"000000044", u"00000007"),
                                                Detalhe(u"06", u"000000045", u"00000003"),
                                                Detalhe(u"99", u"000000046"),
                                                Detalhe(u"16", u"000000047", u"00000038"),
                                                Linha(400).Em(1, u"9")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|6");
  TZuvoBoleto& bo = Boleto();
  EXPECT_EQ(bo.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(bo.NumeroArquivo(), 42);
  const TZuvoCedente& c = bo.Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(c.CodigoCedente(), kCodigo);
  EXPECT_EQ(c.Agencia(), u"0001");
  EXPECT_EQ(c.Conta(), u"1234567");
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pJuridica);

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  const std::u16string esperado[] = {u"OK", u"00000000042", u"DOC-42", u"1234,56", u"1225,46", u"", u"",
                                     u"0001-9/1234567-0", u"00000000042", u"09", u"toRetornoLiquidado",
                                     u"06-Liquidação Normal", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"633", 123456, 2024y / April / 10),
            u"0001" u"09" u"00000000042" u"1234567" u"0");
  const TZuvoTitulo& t0 = Titulo(0);
  EXPECT_EQ(t0.SeuNumero(), PadRight(u"SEU-NUMERO-RETORNO-0042", 25));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(99));
  EXPECT_EQ(t0.MotivoRejeicaoComando().Count(), 0);

  // 378-385 hold up to four error codes of two characters (2.3), letters among them, where the
  // bank's table of the return's frame reads one number: each reads with the manual's words.
  EXPECT_EQ(Dados(1)[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Text(), u"03\r\nAA\r\n");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado\r\nAA-Serviço de cobrança inválido\r\n");
  EXPECT_EQ(Titulo(2).MotivoRejeicaoComando().Text(), u"07\r\n");
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"07 - Outros Motivos\r\n");
  EXPECT_EQ(Titulo(3).MotivoRejeicaoComando().Text(), u"03\r\n");
  EXPECT_EQ(Titulo(3).DescricaoMotivoRejeicaoComando().Text(), u"03 - Outros Motivos\r\n");
  // Code 99 is one of the bank's tariffs, described by its own text.
  EXPECT_EQ(Titulo(4).OcorrenciaOriginal().Tipo(), toRetornoDebitoTarifas);
  EXPECT_EQ(Dados(4)[11], u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior");
  EXPECT_EQ(Dados(4)[12], u"99");
  // Code 16 is the bank's refused instruction, whatever the kind's name says.
  EXPECT_EQ(Dados(5)[11], u"16-Instrução Rejeitada");
  EXPECT_EQ(Titulo(5).DescricaoMotivoRejeicaoComando().Text(),
            u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa\r\n");

  // The layout stays selected: the next remittance is the bank's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Novo("9");
  EXPECT_EQ(Remessa("depois.rem")[0].substr(76, 18), u"633RENDIMENTO     ");
}

TEST_F(ExportsRendimento, Cnab400ReturnEdges) {
  // A file without trailer is read to its last detail; a person's document comes from 7-17; the
  // nosso número is the bank's eleven digits.
  Linha pessoa = Detalhe(u"02", u"00004309540");
  pessoa.Em(2, u"01").Em(4, u"00012345678909");
  ASSERT_EQ(LerRetorno(Grava("sem_trailer.ret", {Cabecalho(), pessoa})), u"OK|1");
  EXPECT_EQ(Titulo(0).NossoNumero(), u"00004309540");
  EXPECT_EQ(Boleto().Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Dados(0)[11], u"02-Entrada Confirmada");
  EXPECT_EQ(Dados(0)[12], u"02");

  // A header and a trailer only: no titles, and the beneficiary's document is not blanked.
  ASSERT_EQ(LerRetorno(Grava("vazio.ret", {Cabecalho(), Linha(400).Em(1, u"9")})), u"OK|0");
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), u"123.456.789-09");

  // An invalid document in the file leaves the beneficiary's document and person kind as they
  // were; the file's titles are read.
  Novo("5");
  Linha invalido = Detalhe(u"06", u"000000001");
  invalido.Em(4, u"11222333000100");
  EXPECT_EQ(LerRetorno(Grava("invalido.ret", {Cabecalho(), invalido})), u"OK|1");
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Boleto().Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
}

TEST_F(ExportsRendimento, ReturnFilesOfAnotherCompanyOrBankAreRefused) {
  opcoes.NomeArqRetorno = "outro.ret";
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Novo("1");
  EXPECT_EQ(LerRetorno(Grava("outra_empresa.ret", {Cabecalho(u"633", u"00011234567999"), Detalhe(u"06", u"1")})),
            u"Código da Empresa do arquivo inválido.");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");
  // A file naming no bank passes the driver; the reader refuses it, as it refuses another bank's.
  const auto zero = Grava("zero.ret", {Cabecalho(u"000"), Detalhe(u"06", u"1")});
  EXPECT_EQ(LerRetorno(zero), FromUtf8(zero.string()) + u" não é um arquivo de retorno do RENDIMENTO");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);
  // Its own company's file is read without LeCedenteRetorno, and the beneficiary keeps its name.
  ASSERT_EQ(LerRetorno(Grava("propria.ret", {Cabecalho(), Detalhe(u"06", u"1")})), u"OK|1");
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");
}

// --- Code tables ----------------------------------------------------------------------------------

TEST_F(ExportsRendimento, OccurrenceTablesRowByRow) {
  // The bank's occurrence table, code by code with its text; several codes are one kind, each
  // described by its own text.
  struct Linha {
    int codigo;
    TZuvoTipoOcorrencia tipo;
    const char16_t* texto;
  } tabela[] = {
      {1, toRetornoEntradaConfirmadaNaCip, u"01-Confirma Entrada Título na CIP"},
      {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
      {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
      // The answer to the free field's change (N 4's 07), not to the seu número's (22).
      {5, toRetornoAlteracaoUsoCedente, u"05-Campo Livre Alterado"},
      {6, toRetornoLiquidado, u"06-Liquidação Normal"},
      {8, toRetornoLiquidadoEmCartorio, u"08-Liquidação em Cartório"},
      {9, toRetornoBaixaAutomatica, u"09-Baixa Automática"},
      {10, toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido liquidado"},
      {12, toRetornoAbatimentoConcedido, u"12-Confirma Abatimento"},
      {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
      {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
      {15, toRetornoBaixaRejeitada, u"15-Baixa Rejeitada"},
      {16, toRetornoInstrucaoRejeitada, u"16-Instrução Rejeitada"},
      {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirma Recebimento de Ordem de Protesto"},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirma Recebimento de Ordem de Sustação"},
      {22, toRetornoAlteracaoSeuNumero, u"22-Seu número alterado"},
      {23, toRetornoEncaminhadoACartorio, u"23-Título enviado para cartório"},
      {24, toRetornoRecebimentoInstrucaoNaoProtestar, u"24-Confirma recebimento de ordem de não protestar"},
      {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas – Correspondentes"},
      {40, toRetornoDebitoTarifas, u"40-Tarifa de Entrada (debitada na Liquidação)"},
      {43, toRetornoBaixaPorProtesto, u"43-Baixado por ter sido protestado"},
      {96, toRetornoDebitoTarifas, u"96-Tarifa Sobre Instruções – Mês anterior"},
      {97, toRetornoDebitoTarifas, u"97-Tarifa Sobre Baixas – Mês Anterior"},
      {98, toRetornoDebitoTarifas, u"98-Tarifa Sobre Entradas – Mês Anterior"},
      {99, toRetornoDebitoTarifas, u"99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
  };
  for (int codigo = 0; codigo <= 100; ++codigo) {
    TZuvoTipoOcorrencia esperado = toRetornoOutrasOcorrencias;
    std::u16string texto;
    for (const Linha& l : tabela)
      if (l.codigo == codigo) esperado = l.tipo, texto = l.texto;
    EXPECT_EQ(Layout().CodOcorrenciaToTipo(codigo), esperado) << codigo;
    EXPECT_EQ(Layout().DescricaoDoCodigo(codigo), texto) << codigo;
  }
  // A kind answers the first of its codes.
  for (const Linha& l : tabela) {
    const std::u16string codigo = l.tipo == toRetornoDebitoTarifas ? u"28" : IntToStrZero(l.codigo, 2);
    EXPECT_EQ(Layout().TipoOcorrenciaToCod(l.tipo), codigo) << l.codigo;
  }
  EXPECT_EQ(Layout().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), u"02");
  EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), u"02-Entrada Confirmada");
  EXPECT_EQ(Layout().TipoOcorrenciaToDescricao(toRetornoDebitoTarifas),
            u"28-Débito de Tarifas/Custas – Correspondentes");

  // The movement codes, N 4 whole, are held to the manual in instrucoes_digitais_test.cpp.
}

TEST_F(ExportsRendimento, MotiveTextsRowByRow) {
  struct Motivo {
    TZuvoTipoOcorrencia tipo;
    int codigo;
    const char16_t* texto;
  } motivos[] = {
      {toRetornoRegistroRecusado, 3, u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
      {toRetornoRegistroRecusado, 14, u"14-Registro em duplicidade"},
      {toRetornoRegistroRecusado, 21, u"21-Movimento para título não cadastrado no sistema"},
      {toRetornoRegistroRecusado, 42, u"42-Título já existente em nossos registros. Nosso número não aceito"},
      {toRetornoRegistroRecusado, 46, u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente."},
      {toRetornoRegistroRecusado, 54, u"54-Banco informado não é nosso correspondente 140-142"},
      {toRetornoRegistroRecusado, 58, u"58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
      {toRetornoRegistroRecusado, 87, u"87-Excede Prazo máximo entre emissão e vencimento"},
      {toRetornoRegistroRecusado, 7, u"07 - Outros Motivos"},
      {toRetornoRegistroRecusado, 1234, u"1234 - Outros Motivos"},
      {toRetornoBaixaRejeitada, 5, u"05-Solicitação de baixa para título já baixado ou liquidado"},
      {toRetornoBaixaRejeitada, 6, u"06-Solicitação de baixa para título não registrado no sistema"},
      {toRetornoBaixaRejeitada, 8, u"08-Solicitação de baixa para título em float"},
      {toRetornoBaixaRejeitada, 3, u"03 - Outros Motivos"},
      {toRetornoInstrucaoRejeitada, 4, u"04-Data de vencimento não numérica ou inválida"},
      {toRetornoInstrucaoRejeitada, 5, u"05-Data de Vencimento inválida ou fora do prazo mínimo"},
      {toRetornoInstrucaoRejeitada, 14, u"14-Registro em duplicidade"},
      {toRetornoInstrucaoRejeitada, 19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
      {toRetornoInstrucaoRejeitada, 20, u"20-Campo livre não informado"},
      {toRetornoInstrucaoRejeitada, 21, u"21-Título não registrado no sistema"},
      {toRetornoInstrucaoRejeitada, 22, u"22-Título baixado ou liquidado"},
      {toRetornoInstrucaoRejeitada, 26, u"26-Espécie de documento inválida"},
      {toRetornoInstrucaoRejeitada, 27,
       u"27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
      {toRetornoInstrucaoRejeitada, 28, u"28-Título tem instrução de cartório ativa"},
      {toRetornoInstrucaoRejeitada, 29, u"29-Título não tem instrução de carteira ativa"},
      {toRetornoInstrucaoRejeitada, 30, u"30-Existe instrução de não protestar, ativa para o título"},
      {toRetornoInstrucaoRejeitada, 36, u"36-Valor de permanência (mora) não numérico"},
      {toRetornoInstrucaoRejeitada, 37, u"37-Título Descontado – Instrução não permitida para a carteira"},
      {toRetornoInstrucaoRejeitada, 38,
       u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
      {toRetornoInstrucaoRejeitada, 39, u"39-Título em cartório"},
      {toRetornoInstrucaoRejeitada, 40, u"40-Instrução recusada – Reprovado no Represamento para Análise"},
      {toRetornoInstrucaoRejeitada, 44, u"44-Título zerado ou em branco; ou não numérico na remessa"},
      {toRetornoInstrucaoRejeitada, 51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
      {toRetornoInstrucaoRejeitada, 53, u"53-Prazo de vencimento do título excede ao da contratação"},
      {toRetornoInstrucaoRejeitada, 57,
       u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para "
       u"protesto inválido."},
      {toRetornoInstrucaoRejeitada, 99, u"99-Ocorrência desconhecida na remessa"},
      {toRetornoInstrucaoRejeitada, 2, u"02 - Outros Motivos"},
      {toRetornoLiquidado, 3, u"03 - Outros Motivos"},
  };
  for (const Motivo& m : motivos)
    EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricao(m.tipo, m.codigo), m.texto) << m.codigo;
  // The codes of two letters, or of a letter and a digit, each with its group's words.
  struct Sigla {
    TZuvoTipoOcorrencia tipo;
    const char16_t* codigo;
    const char16_t* texto;
  } siglas[] = {
      {toRetornoRegistroRecusado, u"JT", u"JT-Título possui Agenda"},
      {toRetornoInstrucaoRejeitada, u"JT", u"JT-Título possui Agenda de Protesto/Devolução"},
      {toRetornoRegistroRecusado, u"G1", u"G1-Endereço do sacador incompleto ( lei 12.039)"},
      {toRetornoRegistroRecusado, u"ZU", u"ZU-Chave de Acesso NF inválida"},
      {toRetornoBaixaRejeitada, u"AA", u"AA - Outros Motivos"},
  };
  for (const Sigla& m : siglas)
    EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricaoTexto(m.tipo, m.codigo), m.texto) << ToUtf8(m.codigo);
  // The refused entry has a text for each of its 35 codes, each starting with its own code.
  const int recusados[] = {3,  4,  5,  6,  8,  10, 14, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 36,
                           37, 38, 39, 42, 43, 44, 46, 51, 52, 53, 54, 55, 56, 57, 58, 60, 87};
  for (int codigo : recusados)
    EXPECT_EQ(Layout().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo).substr(0, 3),
              IntToStrZero(codigo, 2) + u"-")
        << codigo;
}

}  // namespace
}  // namespace tavro::teste_rendimento
