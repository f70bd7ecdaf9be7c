// Banco BS2: reached through a return file of bank 218; nosso-número digit, barcode and line
// against the FEBRABAN checks, the remittance compared whole, the file layout versions, file
// naming, the return file read back through the exports, the CNAB 240 refusals and the tables.

#include "banks/BancoBS2.h"
#include "banks/inter_cenario.h"
#include "core/remessa_apoio.h"
#include "support/febraban_boleto.h"

namespace tavro::teste_inter {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using namespace std::chrono;

class ExportsBS2 : public ExportsBancoDigital {
 protected:
  ExportsBS2() {
    SelecionaPeloRetorno(Cabecalho());
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBS2);
    beneficiario.Agencia = "0001";
    beneficiario.CodigoCedente = "1234567890";
    beneficiario.Conta = "12345678";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  static std::u16string Cabecalho() {
    return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA DO ARQUIVO").Em(77, u"218BS2")
        .Em(95, u"20032024");
  }
  TZuvoBancoBS2& BS2() { return static_cast<TZuvoBancoBS2&>(Boleto().Banco().BancoClass()); }
  TZuvoTitulo& Ultimo() { return Boleto().ListadeBoletos()[Boleto().ListadeBoletos().Count() - 1]; }
  TZuvoTitulo& Titulo(const char* nossoNumero, const char* carteira = "09") {
    Host::Titulo t;
    t.NossoNumero = nossoNumero;
    t.Carteira = carteira;
    EXPECT_EQ(NovoTitulo(t), u"OK");
    return Ultimo();
  }
  std::u16string Detalhe(TZuvoTitulo& t) {
    TStringList remessa;
    remessa.Add(u"header");
    BS2().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa[1].size(), 400u);
    return remessa[1];
  }
};

struct ExemploDigito {
  const char* nossoNumero;
  int versao;
  const char16_t* impresso;
};

// Modulo 11, weights 2 to 9 over all eleven digits; remainders 0 and 1 give 1 (0 from version 6),
// remainder 10 gives 1.
const ExemploDigito kDigitos[] = {
    {"00012345678", 1, u"00123456789"},  // remainder 2
    {"12345678901", 1, u"23456789011"},  // remainder 1
    {"12345678901", 6, u"23456789010"},
    {"00000000000", 1, u"00000000001"},  // remainder 0
    {"00000000000", 6, u"00000000000"},
    {"00000000019", 1, u"00000000191"},  // remainder 10
    {"00000000011", 6, u"00000000116"},  // remainder 5
};

TEST_F(ExportsBS2, NossoNumeroDigitWorkedExamples) {
  for (const ExemploDigito& e : kDigitos) {
    SCOPED_TRACE(e.nossoNumero);
    BS2().SetLayoutVersaoArquivo(e.versao);
    EXPECT_EQ(BS2().MontarCampoNossoNumero(Titulo(e.nossoNumero)), e.impresso);
  }
}

TEST_F(ExportsBS2, BarcodeAndDigitableLinePassTheFebrabanChecks) {
  Host::Titulo t;
  t.NossoNumero = "12345678";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.ValorDocumento = 12345600;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"218", 123456, year{2024} / April / 10),
            u"001" u"1234567890" u"00123456789" u"8");
  EXPECT_EQ(d[7], u"0001/1234567890");
  EXPECT_EQ(d[8], u"00123456789");
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagável em qualquer banco, mesmo após vencimento");
  // Unlike Inter, a nosso número of zeros has a barcode.
  EXPECT_EQ(BS2().MontarCodigoBarras(Titulo("0")).substr(19), u"001" u"1234567890" u"00000000001" u"8");
}

TEST_F(ExportsBS2, RemittanceRecordsWhole) {
  Host::Titulo t;
  t.NossoNumero = "12345678";
  t.Carteira = "41";
  t.Aceite = "atSim";
  t.PercentualMulta = 20000;
  t.ValorMoraJuros = 3300;
  t.ValorDesconto = 50000;
  ASSERT_EQ(NovoTitulo(t), u"OK");
  TZuvoTitulo& t1 = Ultimo();
  t1.SetSeuNumero(u"123");
  t1.Sacado().SetEmail(u"pagador@exemplo.com");
  t1.Sacado().SacadoAvalista().SetPessoa(TZuvoPessoa::pJuridica);
  t1.Sacado().SacadoAvalista().SetCNPJCPF(u"11.222.333/0001-81");
  auto nfe = std::make_unique<TZuvoDadosNFe>();
  nfe->SetChaveNFe(u"12345678901234567890123456789012345678901234");
  t1.ListaDadosNFe().Add(std::move(nfe));

  t.NossoNumero = "11";
  t.Carteira = "09";
  t.Aceite = "atNao";
  t.PercentualMulta = 0;
  t.ValorMoraJuros = 0;
  t.ValorDesconto = 0;
  t.EspecieDoc = "DS";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  Ultimo().SetDataLimitePagto(EncodeDate(2024, 3, 20));

  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto linhas = Linhas(dir_ / "remessa.txt");
  ASSERT_EQ(linhas.size(), 5u);

  Registro header;
  header(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 40, u"11222333000181").Brancos(41, 46)
      .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"218").A(80, 94, u"BS2")(95, 102, u"15032024").Zeros(103, 111)
      .Zeros(112, 119)(120, 122, u"000").Brancos(123, 286)(287, 289, u"001").Brancos(290, 389)
      (390, 394, u"00005")(395, 400, u"000001");
  EXPECT_EQ(linhas[0], header.Texto());

  Registro d1;
  d1(1, 1, u"1").Zeros(2, 11).Brancos(12, 16)(17, 17, u"2")(18, 31, u"11222333000181").Brancos(32, 34)
      (35, 59, u"0000000000000000000000123")(60, 70, u"00123456789")(71, 80, u"1234567890").Brancos(81, 90)
      (91, 91, u"2").Zeros(92, 103)(104, 107, u"0200")(108, 109, u"41")(110, 111, u"01")(112, 121, u"000000NF-1")
      (122, 129, u"10032024")(130, 142, u"0000000010000").Brancos(143, 147)(148, 148, u"0")(149, 149, u"0")
      (150, 150, u"A")(151, 158, u"01032024").Brancos(159, 160)(161, 161, u"0")(162, 173, u"000000000033")
      (174, 181, u"05032024")(182, 194, u"0000000000500")(195, 205, u"00000000200").Zeros(206, 218)
      (219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10")
      .A(315, 326, u"CENTRO")(327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP")
      .A(352, 391, u"PAGADOR TESTE")(392, 393, u"00")(394, 394, u"0")(395, 400, u"000002");
  EXPECT_EQ(linhas[1], d1.Texto());

  Registro d2;
  d2(1, 1, u"2").A(2, 121, u"PAGADOR@EXEMPLO.COM").Brancos(122, 350)
      (351, 394, u"12345678901234567890123456789012345678901234")(395, 400, u"000003");
  EXPECT_EQ(linhas[2], d2.Texto());

  // No fine: code "0" with no amount and no rate.
  Registro d3;
  d3(1, 1, u"1").Zeros(2, 11).Brancos(12, 16)(17, 17, u"0").Zeros(18, 31).Brancos(32, 34).Zeros(35, 59)
      (60, 70, u"00000000116")(71, 80, u"1234567890").Brancos(81, 90)(91, 91, u"0").Zeros(92, 103)
      (104, 107, u"0000")(108, 109, u"09")(110, 111, u"01")(112, 121, u"000000NF-1")(122, 129, u"10032024")
      (130, 142, u"0000000010000").Brancos(143, 147)(148, 148, u"0")(149, 149, u"6")(150, 150, u"N")
      (151, 158, u"01032024").Brancos(159, 160)(161, 161, u"0").Zeros(162, 173).Zeros(174, 181).Zeros(182, 194)
      .Zeros(195, 205)(206, 213, u"20032024").Zeros(214, 218)(219, 220, u"01")(221, 234, u"00011144477735")
      .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(327, 334, u"01310100")
      .A(335, 349, u"SAO PAULO")(350, 351, u"SP").A(352, 391, u"PAGADOR TESTE")(392, 393, u"00")(394, 394, u"0")
      (395, 400, u"000004");
  EXPECT_EQ(linhas[3], d3.Texto());

  Registro trailer;
  trailer(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005");
  EXPECT_EQ(linhas[4], trailer.Texto());
}

TEST_F(ExportsBS2, DetailVariants) {
  // Above version 1: "M", no fine rate, the rebate in place of the payment limit.
  TZuvoTitulo& t = Titulo("12345678");
  t.SetPercentualMulta(2);
  t.SetValorAbatimento(Currency::FromCents(750));
  t.SetDataLimitePagto(EncodeDate(2024, 3, 20));
  BS2().SetLayoutVersaoArquivo(2);
  std::u16string d = Detalhe(t);
  EXPECT_EQ(Cortado(d, 148, 148), u"M");
  EXPECT_EQ(Cortado(d, 195, 218), std::u16string(11, u' ') + u"0000000000750");

  // A fixed fine is an amount; the version-1 field repeats it as it is. Version 1 has no field for
  // the rebate.
  BS2().SetLayoutVersaoArquivo(1);
  EXPECT_NE(teste::MensagemDe([&] { Detalhe(t); }).find(u"abatimento"), std::u16string::npos);
  t.SetValorAbatimento(Currency());
  t.SetMultaValorFixo(true);
  t.SetPercentualMulta(10.5);
  d = Detalhe(t);
  EXPECT_EQ(Cortado(d, 91, 107), u"1" u"000000001050" u"0000");
  EXPECT_EQ(Cortado(d, 195, 205), u"00000001050");

  // Low-case kinds, a discount without date (to the due date), a removal instruction.
  t.SetEspecieDoc(u"dm");
  t.SetValorDesconto(Currency::FromCents(100));
  t.SetDataDesconto(0);
  t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  d = Detalhe(t);
  EXPECT_EQ(Cortado(d, 149, 149), u"0");
  EXPECT_EQ(Cortado(d, 174, 181), u"10032024");
  EXPECT_EQ(Cortado(d, 110, 111), u"09");
  // A kind the bank has no code for, written as 9 before, is refused; its code is taken, and the
  // others, OUT, are 9.
  t.SetEspecieDoc(u"NP");
  EXPECT_TRUE(teste::MensagemDe([&] { Detalhe(t); }).starts_with(u"Espécie do documento (pEspecieDoc) \"NP\""));
  t.SetEspecieDoc(u"6");
  EXPECT_EQ(Cortado(Detalhe(t), 149, 149), u"6");
  t.SetEspecieDoc(u"out");
  EXPECT_EQ(Cortado(Detalhe(t), 149, 149), u"9");

  // Wallet 41 without NF-e nor e-mail.
  TZuvoTitulo& t41 = Titulo("5", "41");
  TStringList remessa;
  BS2().GerarRegistroTransacao400(t41, remessa);
  ASSERT_EQ(remessa.Count(), 2);
  EXPECT_EQ(Cortado(remessa[1], 2, 121), std::u16string(120, u' '));
  EXPECT_EQ(Cortado(remessa[1], 351, 400), std::u16string(44, u'0') + u"000002");
}

TEST_F(ExportsBS2, AFineDateTheRecordCannotCarryIsRefused) {
  // The record has no fine date: one other than the day after the due date (from which the bank
  // charges it) is refused where the title enters, and by the remittance for a C++ host's title,
  // leaving no file behind.
  const std::u16string recusa = u"O Banco Bs2 não recebe a data da multa no arquivo de remessa (multa a partir de "
                                u"15/03/2024): o banco cobra a multa a partir do dia seguinte ao vencimento";
  Host::Titulo t;
  t.NossoNumero = "7";
  t.PercentualMulta = 20000;
  t.DataMulta = "15/03/2024";
  EXPECT_EQ(NovoTitulo(t), recusa);
  t.DataMulta = "11/03/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  Ultimo().SetDataMulta(EncodeDate(2024, 3, 15));
  EXPECT_EQ(GerarRemessa(1), recusa);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
  // Without a date of its own the fine goes as well.
  Ultimo().SetDataMulta(0);
  EXPECT_EQ(GerarRemessa(1), u"OK");
}

TEST_F(ExportsBS2, HeaderVersionDensityAndARemittanceNumberThatDoesNotFit) {
  BS2().SetLayoutVersaoArquivo(6);
  BS2().SetDensidadeGravacao(u"16");
  TStringList remessa;
  BS2().GerarRegistroHeader400(7, remessa);
  EXPECT_EQ(Cortado(remessa[0], 120, 122), u"016");
  EXPECT_EQ(Cortado(remessa[0], 287, 289), u"006");
  EXPECT_EQ(Cortado(remessa[0], 390, 394), u"00007");

  // Five digits: a sixth is refused, not cut, and no file is left.
  Titulo("1");
  EXPECT_NE(GerarRemessa(123456).find(u"Número da remessa"), std::u16string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
}

TEST_F(ExportsBS2, FileNaming) {
  Boleto().SetNomeArqRemessa(u"X.rem");
  EXPECT_EQ(BS2().CalcularNomeArquivoRemessa(), FromUtf8(dir_.string()) + u"/X.rem");
  Boleto().SetNomeArqRemessa(u"");
  for (const char* existente : {"BS2_REM_15032024_00.rem", "BS2_REM_15032024_01.rem"})
    std::ofstream(dir_ / existente) << "x";
  EXPECT_EQ(BS2().CalcularNomeArquivoRemessa(), FromUtf8((dir_ / "BS2_REM_15032024_02.rem").string()));
  EXPECT_EQ(Boleto().NomeArqRemessa(), u"");
}

TEST_F(ExportsBS2, ReturnFileThroughTheExports) {
  const auto arquivo = Grava(
      "bs2.ret",
      {Cabecalho(),
       Linha(400).Em(1, u"1").Em(60, u"00123456789").Em(81, u"22032024").Em(108, u"41").Em(110, u"06")
           .Em(112, u"21032024").Em(120, u"DOC-B").Em(146, u"10042024").Em(154, u"0000000012345").Em(175, u"1")
           .Em(253, u"0000000012000"),
       Linha(400).Em(1, u"1").Em(60, u"00000000116").Em(110, u"09").Em(146, u"00000000").Em(175, u"5"),
       Linha(400).Em(1, u"1").Em(110, u"07"),
       Linha(400).Em(1, u"1").Em(110, u"99"),
       Linha(400).Em(1, u"9")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|4");
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));
  // This bank's reader never takes the beneficiary from the file.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // The number the title was issued with: 60-70 print it with its check digit ("00012345678" is
  // printed "00123456789").
  EXPECT_EQ(pago[1], u"00012345678");
  EXPECT_EQ(pago[2], u"DOC-B");
  EXPECT_EQ(pago[3], u"123,45");
  EXPECT_EQ(pago[4], u"120");
  EXPECT_EQ(pago[9], u"41");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
  EXPECT_EQ(pago[12], u"06");
  EXPECT_EQ(pago[15], u"22/03/2024");
  const TZuvoTitulo& t0 = Boleto().ListadeBoletos()[0];
  EXPECT_EQ(t0.SeuNumero(), u"DOC-B     ");
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 3, 21));
  EXPECT_EQ(t0.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t0.EspecieDoc(), u"DS");

  // Code 09 is the bank's removal: it answers its own code, not the entry confirmed, with a text
  // that names the event its table reads.
  const auto baixado = Dados(1);
  EXPECT_EQ(baixado[12], u"09");
  EXPECT_EQ(baixado[11], u"09-Baixa Manual Confirmada");
  EXPECT_EQ(Boleto().ListadeBoletos()[1].OcorrenciaOriginal().Tipo(), toRetornoBaixaManualConfirmada);
  EXPECT_EQ(Boleto().ListadeBoletos()[1].EspecieDoc(), u"OUT");
  EXPECT_EQ(Boleto().ListadeBoletos()[1].Vencimento(), 0);

  const auto outro = Dados(2);
  EXPECT_EQ(outro[11], u"07-Outras Ocorrências");
  EXPECT_EQ(outro[12], u"07");
  EXPECT_EQ(Boleto().ListadeBoletos()[2].EspecieDoc(), u"DM");
  EXPECT_EQ(Dados(3)[12], u"99");
  EXPECT_EQ(Boleto().ListadeBoletos()[3].OcorrenciaOriginal().Tipo(), toRetornoInstrucaoRejeitada);

  // The bank stays selected for the next remittance, of titles with their wallet, payer and a kind
  // the remittance has a code for (the file names neither; "OUT" has none).
  for (const auto& titulo : Boleto().ListadeBoletos()) {
    // Registered anew: a title keeps the bank's answer as its occurrence, which is no instruction.
    titulo->OcorrenciaOriginal().SetTipo(toRemessaRegistrar);
    titulo->SetCarteira(u"1");
    titulo->SetEspecieDoc(u"DM");
    titulo->Sacado().SetNomeSacado(u"PAGADOR");
    titulo->Sacado().SetCNPJCPF(u"111.444.777-35");
    titulo->Sacado().SetUF(u"SP");
    titulo->Sacado().SetCEP(u"01310-100");
  }
  ASSERT_EQ(GerarRemessa(9), u"OK");
  EXPECT_EQ(Cortado(Linhas(dir_ / "remessa.txt")[0], 77, 79), u"218");
}

TEST_F(ExportsBS2, FilesAndFamiliesTheLayoutRefuses) {
  opcoes.NomeArqRetorno = "ret000.ret";
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto nenhum = Grava("ret000.ret", {Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(77, u"000")});
  EXPECT_EQ(LerRetorno(nenhum), FromUtf8(nenhum.string()) + u"não é um arquivo de retorno do Banco Bs2");
  const auto cnab240 = Grava("ret240.ret", {Linha(240).Em(1, u"218").Em(143, u"2")});
  EXPECT_EQ(LerRetorno(cnab240), u"Não permitido para o layout deste banco.");

  opcoes.LayoutRemessa = "CNAB240";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Titulo("1");
  EXPECT_EQ(GerarRemessa(8), u"Não permitido para o layout deste banco.");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
}

TEST_F(ExportsBS2, CodeTablesWhereTheyDifferFromInter) {
  TZuvoBancoBS2& b = BS2();
  const std::pair<int, TZuvoTipoOcorrencia> retorno[] = {
      {2, toRetornoRegistroConfirmado}, {3, toRetornoRegistroRecusado}, {6, toRetornoLiquidado},
      {9, toRetornoBaixaManualConfirmada}, {10, toRetornoBaixaAutomatica}, {99, toRetornoInstrucaoRejeitada},
      {7, toRetornoOutrasOcorrencias}};
  for (const auto& [codigo, tipo] : retorno) EXPECT_EQ(b.CodOcorrenciaToTipo(codigo), tipo) << codigo;

  const std::pair<TZuvoTipoOcorrencia, const char16_t*> codigos[] = {
      {toRetornoBaixaSimples, u"09"}, {toRetornoLiquidadoParcialmente, u"07"},
      {toRetornoBaixaManualConfirmada, u"09"}, {toRetornoBaixaAutomatica, u"10"},
      {toRetornoInstrucaoRejeitada, u"99"}, {toRetornoRegistroConfirmado, u"02"}, {toRetornoLiquidado, u"06"},
      {toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, u"93"}, {toTipoOcorrenciaNenhum, u"02"}};
  for (const auto& [tipo, codigo] : codigos) EXPECT_EQ(b.TipoOcorrenciaToCod(tipo), codigo) << ToUtf8(codigo);

  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoLiquidadoParcialmente), u"07-Baixa Simples");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixaSimples), u"09-Baixa Manual Confirmada");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), u"10-Baixa Automática");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoInstrucaoRejeitada), u"99-Instrução Rejeitada");
  EXPECT_EQ(b.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), u"03-Entrada Rejeitada");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoInstrucaoRejeitada, 6), u"NOSSO NÚMERO IGUAL A ZEROS");
  EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), u"05 - Outros Motivos");

  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"1", u"DS"}, {u"5", u"OUT"}, {u" ", u"DM"}, {u"0", u"DM"}};
  for (const auto& [codigo, especie] : especies) EXPECT_EQ(b.EspecieDocumentoToStr(codigo), especie);
  const TZuvoEspeciesDoc remessa = b.EspeciesDoc(TZuvoLayoutRemessa::c400);
  ASSERT_EQ(remessa.size(), 3u);
  EXPECT_EQ(remessa[1].sigla, u"DS");
  EXPECT_EQ(remessa[1].codigo, u"6");
  EXPECT_EQ(remessa[2].codigo, u"9");
}

}  // namespace
}  // namespace tavro::teste_inter
