// HSBC return files typed column by column: CNAB 400 of both wallet families and CNAB 240 with
// segments T and U, read through BOL_LerRetorno and answered by BOL_DadosTitulo; the checks of the
// file's beneficiary and the lines that stop, or do not stop, the reading.

#include "banks/hsbc_cenario.h"

namespace tavro::teste_hsbc {
namespace {

using enum TZuvoTipoOcorrencia;

// A CNAB 400 header of the beneficiary of CenarioHSBC; `familia` goes to columns 12-26.
std::u16string Cabecalho400(std::u16string_view familia = u"COBRANCA") {
  return Linha(400)
      .Em(1, u"02RETORNO01")
      .Em(12, familia)
      .Em(28, u"1234")
      .Em(38, u"12345" u"67")
      .Em(47, u"EMPRESA TESTE LTDA")
      .Em(77, u"399" u"HSBC")
      .Em(95, u"200324")
      .Em(109, u"00001234567" u"210324")
      .Em(389, u"00042")
      .Em(395, u"000001");
}

// A CNAB 400 detail of the beneficiary's CNPJ with the given wallet, occurrence and columns 117-137.
Linha Detalhe400(std::u16string_view carteira, std::u16string_view ocorrencia, std::u16string_view documentoNosso) {
  Linha l(400);
  l.Em(1, u"1" u"14" u"11222333000181").Em(108, carteira).Em(109, ocorrencia).Em(117, documentoNosso);
  return l;
}

const std::u16string kTrailer400 = Linha(400).Em(1, u"9");

using HSBCRetornoExports = ExportsHSBC;

TEST_F(HSBCRetornoExports, Cnab400Csb) {
  Estado().SetDataCreditoLanc(0);
  const auto arquivo = Grava(
      "csb.ret",
      {Cabecalho400(),
       Detalhe400(u"1", u"06", u"DOC-1     " u"12345006786")
           .Em(38, u"SEU-1")
           .Em(111, u"180324")
           .Em(147, u"100424" u"0000000123456" u"237" u"0001")
           .Em(176, u"0000000000250" u"0000000000990")
           .Em(215, u"0000000000111" u"0000000000500" u"0000000001000" u"0000000123000" u"0000000000020"
                    u"0000000000777")
           .Em(395, u"000002"),
       Detalhe400(u"1", u"22", u"DOC-2     " u"12345006794").Em(395, u"000003"),
       // Note 13's 03 rejects an entry or an instruction, with its code of note 14 at 302-303.
       Detalhe400(u"1", u"03", u"DOC-3     " u"12345006808").Em(302, u"53").Em(395, u"000004"),
       Detalhe400(u"1", u"XX", u"DOC-4     " u"12345006816").Em(395, u"000005"), kTrailer400});
  ASSERT_EQ(Texto(api::BOL_LerRetorno(arquivo.c_str())), u"OK|4");

  auto d = Dados(0);
  ASSERT_EQ(d.size(), 18u);
  // A digit in the wallet column names the wallet by the bank's name for it: 1 is CSB, the wallet
  // the title was issued with. The number comes as printed, agreement and check digit included,
  // and is kept whole; the barcode carries it as the bank printed it.
  EXPECT_EQ(d[1], u"0012345006786");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1230");
  ASSERT_EQ(d[5].size(), 44u);
  EXPECT_EQ(d[5].substr(19, 11), u"12345006786");
  EXPECT_EQ(d[7], u"1234-1234567");
  EXPECT_EQ(d[9], u"CSB");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação normal em dinheiro");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[14], u"10");
  EXPECT_EQ(d[15], u"30/12/1899");
  EXPECT_EQ(d[17], u"2,5");

  TZuvoBoleto& b = Estado();
  const TZuvoTitulo& t = b.ListadeBoletos()[0];
  EXPECT_EQ(t.SeuNumero(), u"SEU-1" + Brancos(20));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(20));
  // Columns the bank's table leaves unread.
  EXPECT_EQ(t.ValorIOF(), Currency());
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency());
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency());
  EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 0);

  // "22-Instrução de protesto/serasa processada/re-emitida", a confirmation.
  EXPECT_EQ(b.ListadeBoletos()[1].OcorrenciaOriginal().Tipo(), toRetornoRecebimentoInstrucaoProtestar);
  EXPECT_EQ(b.ListadeBoletos()[1].MotivoRejeicaoComando().Count(), 0);
  EXPECT_EQ(b.ListadeBoletos()[2].OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(b.ListadeBoletos()[2].MotivoRejeicaoComando().Text(), u"53\r\n");
  EXPECT_EQ(b.ListadeBoletos()[2].DescricaoMotivoRejeicaoComando().Text(),
            u"53-Código de ocorrência comandada inválido\r\n");
  d = Dados(3);
  EXPECT_EQ(d[11], u"XX-Outras Ocorrências");
  EXPECT_EQ(d[12], u"XX");

  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 21));
  // Without LeCedenteRetorno the file's beneficiary data is only compared.
  EXPECT_EQ(b.Cedente().NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(b.Cedente().ContaDigito(), u"67");
  EXPECT_EQ(b.Cedente().AgenciaDigito(), u"5");
}

// The bank's own return cut at byte 407 (inside its first detail's document, no trailer): the read
// fails naming the file and the line, and the two titles the host added answer as before the call.
TEST_F(HSBCRetornoExports, ArquivoCortadoNoPrimeiroDetalheNaoApagaOsTitulosDoHost) {
  // With the beneficiary read from the file, so that the cut detail is read, not compared.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(Opcoes(), u"OK");
  teste::Host::Titulo t;
  t.Carteira = "CNR";
  for (const char* nosso : {"12345", "9"}) {
    t.NossoNumero = nosso;
    ASSERT_EQ(NovoTitulo(t), u"OK");
  }
  const std::u16string antes[2] = {Texto(api::BOL_DadosTitulo(0)), Texto(api::BOL_DadosTitulo(1))};
  const auto inteiro = Grava("inteiro.ret", {Cabecalho400(), Detalhe400(u"1", u"06", u"DOC-1     " u"12345006786")
                                                                  .Em(147, u"100424" u"0000000123456")
                                                                  .Em(395, u"000002")});
  std::string bytes;
  std::getline(std::ifstream(inteiro, std::ios::binary), bytes, '\0');
  const std::filesystem::path cortado = inteiro.parent_path() / "cortado.ret";
  std::ofstream(cortado, std::ios::binary) << bytes.substr(0, 407);
  EXPECT_EQ(Silencioso([&] { return Texto(api::BOL_LerRetorno(cortado.c_str())); }),
            u"Arquivo de retorno \"" + FromUtf8(cortado.string()) +
                u"\", linha 2: linha incompleta: tem 5 posições, e um registro CNAB400 tem 400");
  EXPECT_EQ(Texto(api::BOL_DadosTitulo(0)), antes[0]);
  EXPECT_EQ(Texto(api::BOL_DadosTitulo(1)), antes[1]);
}

TEST_F(HSBCRetornoExports, Cnab400CnrNaoTocaNoDocumentoDoCedente) {
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(Opcoes(), u"OK");
  Estado().SetDataCreditoLanc(0);
  const auto arquivo = Grava(
      "cnr.ret", {Cabecalho400(u"COBRANCA CNR"),
                  Linha(400)
                      .Em(1, u"1" u"14" u"12345678000195")
                      .Em(38, u"IGNORADO")
                      .Em(63, u"0000000012345" u"       " u"220324")
                      .Em(108, u"2" u"06" u"210324" u"4567890123" u"99999999999")
                      .Em(147, u"100424" u"0000000123456"),
                  kTrailer400});
  ASSERT_EQ(Texto(api::BOL_LerRetorno(arquivo.c_str())), u"OK|1");

  const auto d = Dados(0);
  EXPECT_EQ(d[1], u"0000000012345");
  EXPECT_EQ(d[2], u"4567890123");
  EXPECT_EQ(d[9], u"CNR");
  EXPECT_EQ(d[15], u"22/03/2024");
  EXPECT_EQ(Estado().ListadeBoletos()[0].SeuNumero(), u"456789");
  EXPECT_EQ(Estado().DataCreditoLanc(), 0);
  EXPECT_EQ(Estado().Cedente().CNPJCPF(), u"11.222.333/0001-81");
  // The file carries no agency digit: the beneficiary's stays.
  EXPECT_EQ(Estado().Cedente().AgenciaDigito(), u"5");
}

TEST_F(HSBCRetornoExports, Cnab240SegmentosTeU) {
  beneficiario.CodigoCedente = "123456";
  beneficiario.ContaDigito = "6";
  ASSERT_EQ(Cedente(), u"OK");
  const auto arquivo = Grava(
      "hsbc240.ret",
      {Linha(240)
           .Em(1, u"399" u"0000" u"0")
           .Em(18, u"2" u"011222333000181")
           .Em(53, u"01234" u" " u"000000012345" u"6")
           .Em(73, u"EMPRESA TESTE LTDA")
           .Em(143, u"2" u"20032024")
           .Em(158, u"000042"),
       Linha(240).Em(1, u"399" u"0001" u"1" u"R" u"01").Em(14, u"040").Em(18, u"2" u"011222333000181").Em(200, u"21032024"),
       // A U before any T has no title to fill.
       Linha(240).Em(1, u"399" u"0001" u"3" u"00001" u"U").Em(18, u"000000000099999"),
       Linha(240)
           .Em(1, u"399" u"0001" u"3" u"00002" u"T" u" " u"06")
           .Em(38, u"0012345006786")
           .Em(58, u"1" u"DOC-1          " u"10042024" u"000000000123456" u"000" u"01234")
           .Em(199, u"000000000000250" u"0304"),
       Linha(240).Em(1, u"399" u"0001" u"3" u"00003" u"U").Em(
           18, u"000000000000020" u"000000000001000" u"000000000000500" u"000000000000030" u"000000000123100"
               u"000000000123000" u"000000000000040" u"000000000000070" u"18032024" u"19032024"),
       Linha(240)
           .Em(1, u"399" u"0001" u"3" u"00004" u"T" u" " u"26")
           .Em(38, u"0012345006794")
           .Em(58, u"1" u"DOC-2          " u"10042024" u"000000000010000" u"237" u"00099"),
       Linha(240).Em(1, u"399" u"0001" u"5"), Linha(240).Em(1, u"399" u"9999" u"9")});
  ASSERT_EQ(Texto(api::BOL_LerRetorno(arquivo.c_str())), u"OK|2");

  auto d = Dados(0);
  EXPECT_EQ(d[1], u"0012345006786");
  EXPECT_EQ(d[2], u"DOC-1");
  EXPECT_EQ(d[3], u"1234,56");
  // What the payer paid (78-92), not the net amount credited (93-107).
  EXPECT_EQ(d[4], u"1231");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação");
  EXPECT_EQ(d[14], u"10");
  EXPECT_EQ(d[15], u"19/03/2024");
  EXPECT_EQ(d[17], u"2,5");

  TZuvoBoleto& b = Estado();
  TZuvoTitulo& t = b.ListadeBoletos()[0];
  EXPECT_EQ(t.SeuNumero(), u"DOC-1");
  EXPECT_EQ(t.Carteira(), u"CSB");
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(20));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(30));
  EXPECT_EQ(t.ValorPago(), Currency::FromCents(123100));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(40));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(70));
  EXPECT_EQ(t.CodigoLiquidacao(), u"0304" + Brancos(6));
  // Note 42-C: how it was paid.
  EXPECT_EQ(t.MotivoRejeicaoComando().Text(), u"03\r\n04\r\n");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(), u"03-No próprio banco\r\n04-Compensação\r\n");
  // A settlement bank of 000 is HSBC itself.
  EXPECT_EQ(t.Liquidacao().Banco(), 399);
  EXPECT_EQ(t.Liquidacao().Agencia(), u"01234");
  EXPECT_EQ(b.ListadeBoletos()[1].Liquidacao().Banco(), 237);
  d = Dados(1);
  EXPECT_EQ(d[10], u"0");
  // Note 40's instruction rejected.
  EXPECT_EQ(d[11], u"26-Instrução rejeitada");
  EXPECT_EQ(d[12], u"26");

  EXPECT_EQ(b.NumeroArquivo(), 42);
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 21));
}

// --- Through the layout -----------------------------------------------------------------------

class HSBCRetorno : public CenarioHSBC {
 protected:
  HSBCRetorno() { boleto.SetNomeArqRetorno(u"retorno.ret"); }
};

TEST_F(HSBCRetorno, OutroBancoERecusado) {
  std::u16string outro = Cabecalho400();
  outro.replace(76, 3, u"237");
  EXPECT_EQ(Falha([&] { LerRetorno(TZuvoLayoutRemessa::c400, {outro, kTrailer400}); }),
            u"retorno.retnão é um arquivo de retorno do HSBC");
  EXPECT_EQ(Falha([&] { LerRetorno(TZuvoLayoutRemessa::c240, {Linha(240).Em(1, u"2370000"), Linha(240)}); }),
            u"retorno.retnão é um arquivo de retorno do HSBC");
}

TEST_F(HSBCRetorno, Cnab400ConfereOCedenteDoArquivo) {
  auto troca = [](std::u16string linha, int ini, std::u16string_view valor) {
    linha.replace(static_cast<size_t>(ini - 1), valor.size(), valor);
    return linha;
  };
  const std::u16string detalhe = Detalhe400(u"1", u"02", u"DOC-1     " u"12345006786");
  struct Caso {
    std::u16string cabecalho, detalhe, mensagem;
  } casos[] = {
      {Cabecalho400(), troca(detalhe, 4, u"99999999999999"), u"CNPJ\\CPF do arquivo inválido"},
      {troca(Cabecalho400(), 109, u"00001234568"), detalhe,
       u"Cedente do arquivo inválido\r\rInformado = 1234567\rEsperado = 00001234568"},
      {troca(Cabecalho400(), 28, u"4321"), detalhe, u"Agencia do arquivo inválido\r\rInformado = 1234\rEsperado = 4321"},
      {troca(Cabecalho400(), 38, u"0012A"), detalhe, u"Conta do arquivo inválido\r\rInformado = 12345\rEsperado = 0"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Falha([&] { LerRetorno(TZuvoLayoutRemessa::c400, {c.cabecalho, c.detalhe, kTrailer400}); }), c.mensagem);
    EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
  }

  // Read from the file, the beneficiary takes its document and loses the agency digit.
  boleto.SetLeCedenteRetorno(true);
  LerRetorno(TZuvoLayoutRemessa::c400,
             {troca(Cabecalho400(), 28, u"4321"), troca(detalhe, 1, u"1" u"11" u"   12345678909"), kTrailer400});
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().Agencia(), u"4321");
  EXPECT_EQ(Cedente().AgenciaDigito(), u"");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST_F(HSBCRetorno, CarteiraEmBrancoParaALeituraSemTituloPelaMetade) {
  const std::u16string semCarteira = Detalhe400(u" ", u"02", u"DOC-2     " u"12345006794");
  EXPECT_EQ(Falha([&] {
              LerRetorno(TZuvoLayoutRemessa::c400,
                         {Cabecalho400(), Detalhe400(u"1", u"02", u"DOC-1     " u"12345006786"), semCarteira,
                          kTrailer400});
            }),
            u"Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(boleto.ListadeBoletos()[0].NumeroDocumento(), u"DOC-1     ");

  // A file of header and trailer only has no title and no document to compare.
  LerRetorno(TZuvoLayoutRemessa::c400, {Cabecalho400(), kTrailer400});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  LerRetorno(TZuvoLayoutRemessa::c400, {Cabecalho400()});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

TEST_F(HSBCRetorno, Cnab240ConfereOCedenteEMotivosQueNaoSaoNumeros) {
  Cedente().SetCodigoCedente(u"123456");
  const std::u16string cabecalho =
      Linha(240).Em(1, u"3990000").Em(53, u"01234" u" " u"000000012345" u"6").Em(143, u"2");
  const std::u16string lote = Linha(240).Em(1, u"3990001" u"1").Em(18, u"2" u"011222333000181");
  const std::u16string t = Linha(240)
                               .Em(1, u"3990001" u"3" u"00001" u"T" u" " u"03")
                               .Em(38, u"0012345006786")
                               .Em(58, u"1")
                               .Em(214, u"AB" u"  " u"46");
  LerRetorno(TZuvoLayoutRemessa::c240, {cabecalho, lote, t, Linha(240).Em(1, u"3999999")});
  const TZuvoTitulo& titulo = boleto.ListadeBoletos()[0];
  EXPECT_EQ(titulo.MotivoRejeicaoComando().Text(), u"AB\r\n46\r\n");
  EXPECT_EQ(titulo.DescricaoMotivoRejeicaoComando().Text(),
            u"AB - Outros Motivos\r\n46-Tipo/número de inscrição do sacado inválido\r\n");

  EXPECT_EQ(Falha([&] {
              LerRetorno(TZuvoLayoutRemessa::c240,
                         {cabecalho, Linha(240).Em(18, u"2" u"099999999000191"), t});
            }),
            u"CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!");
  Cedente().SetCodigoCedente(u"654321");
  EXPECT_EQ(Falha([&] { LerRetorno(TZuvoLayoutRemessa::c240, {cabecalho, lote, t}); }),
            u"Agencia: 01234 \\ Conta: 0000000123456 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

// Note 42 of each wallet's CNAB 240 manual: the registered collection's motives, two characters
// each, and the unregistered collection's (its header names the application, CNR), three digits
// each at 214-222 beside who posts the boleto at 223. Its 07 and 08, the instalment issued and
// rejected, read as the entry's, each with its own text and code.
TEST_F(HSBCRetorno, Cnab240MotivosDeCadaCarteira) {
  Cedente().SetCodigoCedente(u"123456");
  const auto cabecalho = [](std::u16string_view aplicativo) {
    return Linha(240).Em(1, u"3990000").Em(33, aplicativo).Em(53, u"01234" u" " u"000000012345" u"6").Em(143, u"2");
  };
  const std::u16string lote = Linha(240).Em(1, u"3990001" u"1").Em(18, u"2" u"011222333000181");
  const auto t = [](std::u16string_view ocorrencia, std::u16string_view motivos) {
    return Linha(240)
        .Em(1, u"3990001" u"3" u"00001" u"T" u" ")
        .Em(16, ocorrencia)
        .Em(38, u"0012345006786")
        .Em(58, u"1")
        .Em(214, motivos);
  };
  const auto motivos = [](const TZuvoTitulo& titulo) {
    std::u16string texto;
    for (int i = 0; i < titulo.MotivoRejeicaoComando().Count(); ++i)
      texto += titulo.MotivoRejeicaoComando()[i] + u"=" + titulo.DescricaoMotivoRejeicaoComando()[i] + u";";
    return texto;
  };

  LerRetorno(TZuvoLayoutRemessa::c240, {cabecalho(u"   "), lote, t(u"02", u"A480"), t(u"03", u"0799"),
                                        t(u"28", u"08"), Linha(240).Em(1, u"3999999")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(motivos(boleto.ListadeBoletos()[0]),
            u"A4=A4-Indicador de sacado eletrônico DDA;80=80-Registro Borderô Emissão Expressa;");
  EXPECT_EQ(motivos(boleto.ListadeBoletos()[1]),
            u"07=07-Código de Convênio inválido ou não Cadastrado;99=99-Outras Irregularidades;");
  EXPECT_EQ(motivos(boleto.ListadeBoletos()[2]), u"08=08-Custas de protesto;");

  LerRetorno(TZuvoLayoutRemessa::c240, {cabecalho(u"CNR"), lote, t(u"08", u"001112000" u"2"), t(u"07", u"000000000" u"1"),
                                        Linha(240).Em(1, u"3999999")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  const TZuvoTitulo& rejeitada = boleto.ListadeBoletos()[0];
  EXPECT_EQ(rejeitada.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(rejeitada.OcorrenciaOriginal().Descricao(), u"08-Parcela Rejeitada");
  EXPECT_EQ(rejeitada.OcorrenciaOriginal().CodigoBanco(), u"08");
  EXPECT_EQ(motivos(rejeitada), u"001=001-Registro fora da sequência;112=112-CEP do pagador inválido;");
  const TZuvoTitulo& emitida = boleto.ListadeBoletos()[1];
  EXPECT_EQ(emitida.OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
  EXPECT_EQ(emitida.OcorrenciaOriginal().Descricao(), u"07-Emissão Confirmada");
  EXPECT_EQ(emitida.OcorrenciaOriginal().CodigoBanco(), u"07");
  EXPECT_EQ(motivos(emitida), u"");
}

}  // namespace
}  // namespace tavro::teste_hsbc
