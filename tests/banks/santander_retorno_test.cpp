// Santander return files of both families, typed column by column from the bank's tables with a
// distinct value in every field, read through the component's return driver into titles.

#include <sstream>
#include <string>
#include <vector>

#include "banks/santander_cenario.h"
#include "util/pix.h"

namespace tavro::teste_santander {
namespace {

using enum TZuvoTipoOcorrencia;
using enum TZuvoLayoutRemessa;

std::vector<std::u16string> Lista(const TStringList& l) { return {l.begin(), l.end()}; }

// A charge URL filling the whole 77 columns of the PIX segment.
constexpr std::u16string_view kUrlPix =
    u"pix.santander.com.br/qr/v2/cobv/9d36b84f-c70b-478f-b95c-12729b90ca25-abcdefgh";
constexpr std::u16string_view kTxId = u"TXID0000000000000000000000000000042";
static_assert(kUrlPix.size() == 77 && kTxId.size() == 35);

class SantanderRetorno : public CenarioSantander {
 protected:
  SantanderRetorno() {
    Cedente().SetCidade(u"Sao Paulo");
    boleto.SetNomeArqRetorno(u"retorno.ret");
  }

  void Ler(const std::vector<std::u16string>& linhas) {
    std::u16string texto;
    for (const std::u16string& l : linhas) texto += l + u"\r\n";
    std::istringstream arquivo(NativeStringToAnsi(texto));
    boleto.LerRetorno(arquivo);
  }

  TStringList ListaDe(const std::vector<std::u16string>& linhas) {
    TStringList l;
    for (const std::u16string& linha : linhas) l.Add(linha);
    return l;
  }

  TZuvoTitulo& Lido(int i) { return boleto.ListadeBoletos()[i]; }
};

// --- CNAB 240 ---------------------------------------------------------------------------------

std::u16string Header240(const char16_t* banco = u"033", const char16_t* pessoa = u"2",
                         const char16_t* documento = u"11222333000181") {
  return Linha(240)
      .Em(1, banco).Em(4, u"0000").Em(8, u"0").Em(17, pessoa).Em(19, documento)
      .Em(33, u"1234").Em(37, u"5").Em(38, u"000123456").Em(47, u"7").Em(53, u"001234567")
      .Em(73, u"EMPRESA DO ARQUIVO").Em(103, u"BANCO SANTANDER").Em(143, u"2").Em(144, u"20032024")
      .Em(158, u"000042");
}

std::u16string SegmentoT(int seq, const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos) {
  return Linha(240)
      .Em(1, u"0330001" u"3").Em(9, PadLeft(IntToStr(seq), 5, u'0')).Em(14, u"T").Em(16, ocorrencia)
      .Em(41, nossoNumero).Em(54, u"5").Em(55, u"DOC-1").Em(70, u"10042024").Em(78, u"000000000123456")
      .Em(101, u"SEU-1").Em(128, u"1" u"0000" u"12345678909").Em(144, u"Maria da Silva")
      .Em(194, u"000000000000250").Em(209, motivos);
}

std::u16string SegmentoU(int seq) {
  return Linha(240)
      .Em(1, u"0330001" u"3").Em(9, PadLeft(IntToStr(seq), 5, u'0')).Em(14, u"U")
      .Em(18, u"000000000000010").Em(33, u"000000000000020").Em(48, u"000000000000030")
      .Em(63, u"000000000000040").Em(78, u"000000000123556").Em(93, u"000000000123000")
      .Em(108, u"000000000000050").Em(123, u"000000000000060").Em(138, u"12042024" u"13042024");
}

std::u16string SegmentoY(int seq, std::u16string_view url, std::u16string_view txId) {
  return Linha(240)
      .Em(1, u"0330001" u"3").Em(9, PadLeft(IntToStr(seq), 5, u'0')).Em(14, u"Y").Em(18, u"03").Em(82, url)
      .Em(159, txId);
}

std::u16string Lote240() { return Linha(240).Em(1, u"0330001" u"1").Em(9, u"R"); }
std::u16string TrailerLote240() { return Linha(240).Em(1, u"0330001" u"5"); }
std::u16string TrailerArquivo240() { return Linha(240).Em(1, u"0339999" u"9"); }

TEST_F(SantanderRetorno, Cnab240SegmentosTUEYViramTitulos) {
  // The host asks for the file's beneficiary: without LeCedenteRetorno a read changes none of it.
  boleto.SetLeCedenteRetorno(true);
  Ler({Header240(), Lote240(),
       // A segment before any T belongs to no title.
       SegmentoU(1),
       SegmentoT(2, u"06", u"0000012345679", u"0104000000"),
       SegmentoU(3),
       SegmentoY(4, kUrlPix, kTxId),
       SegmentoT(5, u"03", u"0000012345680", u"0800090000"),
       SegmentoT(6, u"26", u"0000012345681", u"05        "),
       TrailerLote240(), TrailerArquivo240()});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(boleto.LayoutRemessa(), c240);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(Santander().TamanhoMaximoNossoNum(), 12);

  TZuvoTitulo& pago = Lido(0);
  EXPECT_EQ(pago.NossoNumero(), u"000001234567");
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-1");
  EXPECT_EQ(pago.SeuNumero(), u"SEU-1" + Brancos(20));
  EXPECT_EQ(pago.Carteira(), u"005");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.Sacado().Pessoa(), TZuvoPessoa::pFisica);
  EXPECT_EQ(pago.Sacado().CNPJCPF(), u"12345678909");
  EXPECT_EQ(pago.Sacado().NomeSacado(), u"Maria da Silva");
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(10));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(20));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(30));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(40));
  // What the payer paid, both; 93-107 (1230,00) is the net amount credited.
  EXPECT_EQ(pago.ValorPago(), Currency::FromCents(123556));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123556));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(50));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(60));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 13));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.OcorrenciaOriginal().CodigoBanco(), u"06");
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06-Liquidação");
  EXPECT_EQ(Lista(pago.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"01", u"04"}));
  EXPECT_EQ(Lista(pago.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"01-Por saldo", u"04-Compensação eletrônica"}));

  // The PIX segment gives the title its dynamic BR Code, closed by its own CRC.
  EXPECT_EQ(pago.QrCode().url(), kUrlPix);
  EXPECT_EQ(pago.QrCode().txId(), kTxId);
  const std::u16string emv = pago.QrCode().emv();
  ASSERT_GT(emv.size(), 8u);
  EXPECT_NE(emv.find(kUrlPix), std::u16string::npos);
  EXPECT_EQ(emv.substr(emv.size() - 8, 4), u"6304");
  EXPECT_EQ(emv.substr(emv.size() - 4), Crc16BRCode(emv.substr(0, emv.size() - 4)));

  TZuvoTitulo& recusado = Lido(1);
  EXPECT_EQ(recusado.NossoNumero(), u"000001234568");
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(Lista(recusado.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"08", u"09"}));
  EXPECT_EQ(Lista(recusado.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"Nosso numero invalido", u"Nosso numero duplicado"}));
  EXPECT_EQ(recusado.QrCode().emv(), u"");

  TZuvoTitulo& rejeitada = Lido(2);
  EXPECT_EQ(rejeitada.OcorrenciaOriginal().Tipo(), toRetornoInstrucaoRejeitada);
  EXPECT_EQ(rejeitada.OcorrenciaOriginal().Descricao(), u"26-Instrução Rejeitada");
  // Nota 41-A gives the reasons of a rejected instruction as of a rejected entry.
  EXPECT_EQ(Lista(rejeitada.DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"Código de movimento invalido"});

  // The beneficiary takes the file's data; the code it names, the beneficiary's own zero-filled,
  // stays as the host wrote it.
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO" + Brancos(12));
  EXPECT_EQ(Cedente().CodigoCedente(), u"1234567");
  EXPECT_EQ(Cedente().Agencia(), u"1234");
  EXPECT_EQ(Cedente().Conta(), u"00000123456");
}

// Codes the bank reads as other events, and codes no table of the family knows (07 is a CNAB 400
// code), which keep their own code.
TEST_F(SantanderRetorno, Cnab240OcorrenciasSemMotivo) {
  Ler({Header240(), SegmentoT(1, u"99", u"0000012345679", u"01        "),
       SegmentoT(2, u"51", u"0000012345680", u"          "),
       SegmentoT(3, u"07", u"0000012345681", u"01        "),
       // No trailer: the last detail is read all the same.
       SegmentoT(4, u"24", u"0000012345682", u"          ")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  const TZuvoOcorrencia& desconhecida = Lido(0).OcorrenciaOriginal();
  EXPECT_EQ(desconhecida.Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecida.CodigoBanco(), u"99");
  EXPECT_EQ(desconhecida.Descricao(), u"99-Outras Ocorrências");
  EXPECT_TRUE(Lido(0).MotivoRejeicaoComando().Text().empty());

  EXPECT_EQ(Lido(1).OcorrenciaOriginal().Tipo(), toRetornoTituloDDAReconhecidoPagador);
  EXPECT_EQ(Lido(1).OcorrenciaOriginal().Descricao(), u"51-Título DDA Reconhecido pelo Pagador");
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().CodigoBanco(), u"07");
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Descricao(), u"07-Outras Ocorrências");
  EXPECT_EQ(Lido(3).OcorrenciaOriginal().Tipo(), toRetornoRetiradoDeCartorio);
  EXPECT_EQ(Lido(3).OcorrenciaOriginal().Descricao(), u"24-Retirada de Cartório e Manutenção em Carteira");
}

// Write-offs, settlements after a write-off and refused changes carry their reasons on the T
// line as rejections and settlements do, each read in its own table (nota 41-C for the first two,
// 41-A for the last); other codes carry none.
TEST_F(SantanderRetorno, Cnab240MotivosDasBaixasLiquidacoesAposBaixaEAlteracoesRecusadas) {
  Ler({Header240(), SegmentoT(1, u"09", u"0000012345679", u"0312000000"),
       SegmentoT(2, u"17", u"0000012345680", u"0312000000"), SegmentoT(3, u"30", u"0000012345681", u"0312000000"),
       SegmentoT(4, u"02", u"0000012345682", u"0312000000")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  const struct {
    TZuvoTipoOcorrencia tipo;
    const char16_t* descricao;
    std::vector<std::u16string> motivos;
  } esperados[] = {
      {toRetornoBaixaAutomatica, u"09-Baixa", {u"", u"12-Decurso prazo – cliente"}},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado",
       {u"03-No próprio banco", u"12-Decurso prazo – cliente"}},
      {toRetornoAlteracaoDadosRejeitados, u"30-Alteração de dados rejeitada",
       {u"Código do segmento invalido", u"Tipo de documento invalido"}},
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Lido(i).OcorrenciaOriginal().Tipo(), esperados[i].tipo);
    EXPECT_EQ(Lido(i).OcorrenciaOriginal().Descricao(), esperados[i].descricao);
    EXPECT_EQ(Lista(Lido(i).MotivoRejeicaoComando()), (std::vector<std::u16string>{u"03", u"12"})) << i;
    EXPECT_EQ(Lista(Lido(i).DescricaoMotivoRejeicaoComando()), esperados[i].motivos) << i;
  }
  EXPECT_TRUE(Lido(3).MotivoRejeicaoComando().Text().empty());
}

// Nota 41-A's reasons of letters are the bank's too, read with their words; the CIP's operational
// write-off (93, nota 41-C) carries its own, and reads as an other occurrence in the manual's words.
TEST_F(SantanderRetorno, Cnab240MotivosDeLetrasEBaixaOperacional) {
  Ler({Header240(), SegmentoT(1, u"03", u"0000012345679", u"B208Z7    "),
       SegmentoT(2, u"93", u"0000012345680", u"93        ")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(Lista(Lido(0).MotivoRejeicaoComando()), (std::vector<std::u16string>{u"B2", u"08", u"Z7"}));
  EXPECT_EQ(Lista(Lido(0).DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"Valor Nominal do Título Conflitante", u"Nosso numero invalido",
                                         u"Instrução exige segmento Y53"}));
  const TZuvoOcorrencia& operacional = Lido(1).OcorrenciaOriginal();
  EXPECT_EQ(operacional.Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_FALSE(operacional.Liquidacao());
  EXPECT_EQ(operacional.CodigoBanco(), u"93");
  EXPECT_EQ(operacional.Descricao(), u"93-Baixa Operacional");
  EXPECT_EQ(Lista(Lido(1).DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"93-Baixa Operacional enviado pela CIP"});
}

// One PIX segment without data (or with data the BR Code refuses) costs that title its PIX data,
// never the rest of the file.
TEST_F(SantanderRetorno, Cnab240SegmentoPixSemDadosNaoParaOArquivo) {
  Ler({Header240(), SegmentoT(1, u"02", u"0000012345679", u"          "), SegmentoY(2, u"", u""),
       SegmentoT(3, u"02", u"0000012345680", u"          "), SegmentoY(4, kUrlPix, u""),
       SegmentoT(5, u"06", u"0000012345681", u"          "), SegmentoY(6, kUrlPix, kTxId),
       TrailerLote240(), TrailerArquivo240()});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(Lido(0).QrCode().url(), u"");
  EXPECT_EQ(Lido(1).QrCode().url(), u"");
  EXPECT_EQ(Lido(2).QrCode().url(), kUrlPix);
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
}

TEST_F(SantanderRetorno, Cnab240NossoNumeroCompleto) {
  boleto.SetLerNossoNumeroCompleto(true);
  Ler({Header240(), SegmentoT(1, u"02", u"0000012345679", u"          "), TrailerArquivo240()});
  EXPECT_EQ(Lido(0).NossoNumero(), u"0000012345679");
  EXPECT_EQ(Santander().TamanhoMaximoNossoNum(), 12);
}

TEST_F(SantanderRetorno, Cnab240ArquivoDeOutroBancoEBeneficiarioDiferente) {
  Familia(c240);
  TStringList outro = ListaDe({Header240(u"341"), TrailerArquivo240()});
  EXPECT_EQ(Falha([&] { Santander().LerRetorno240(outro); }),
            u"retorno.retnão é um arquivo de retorno do banco\r\nBANCO SANTANDER");

  // Another beneficiary's file is refused while the component keeps its own beneficiary.
  TZuvoTitulo& guardado = Titulo();
  TStringList alheio = ListaDe({Header240(u"033", u"2", u"11444777000161"), TrailerArquivo240()});
  EXPECT_EQ(Falha([&] { Santander().LerRetorno240(alheio); }),
            u"CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!");
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(boleto.ListadeBoletos().IndexOf(&guardado), 0);
}

// The person kind is taken before the document, which is checked as a CPF or a CNPJ by it.
TEST_F(SantanderRetorno, Cnab240BeneficiarioPessoaFisicaDoArquivo) {
  boleto.SetLeCedenteRetorno(true);
  Ler({Header240(u"033", u"1", u"00012345678909"), SegmentoT(1, u"02", u"0000012345679", u"          ")});
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

// --- CNAB 400 ---------------------------------------------------------------------------------

std::u16string Header400(const char16_t* banco = u"033") {
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA").Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco).Em(80, u"SANTANDER")
      .Em(95, u"200324").Em(109, u"001234567").Em(392, u"042").Em(395, u"000001");
}

std::u16string Detalhe400(int seq, const char16_t* nossoNumero, const char16_t* ocorrencia, const char16_t* motivos) {
  return Linha(400)
      .Em(1, u"1" u"02" u"11222333000181").Em(18, u"1234" u"00012345").Em(38, u"SEU-1").Em(63, nossoNumero)
      .Em(108, u"5").Em(109, ocorrencia).Em(111, u"120424").Em(117, u"DOC-1").Em(135, motivos)
      .Em(147, u"100424").Em(153, u"0000000123456").Em(174, u"07").Em(176, u"0000000000250")
      .Em(189, u"0000000000260").Em(202, u"0000000000150").Em(215, u"0000000000040").Em(228, u"0000000000030")
      .Em(241, u"0000000000020").Em(254, u"0000000123000").Em(267, u"0000000000050").Em(280, u"0000000000060")
      .Em(294, u"N").Em(296, u"130424").Em(302, u"MARIA DA SILVA").Em(384, u"6" u"7")
      .Em(395, PadLeft(IntToStr(seq), 6, u'0'));
}

std::u16string Trailer400() { return Linha(400).Em(1, u"9").Em(395, u"000009"); }

TEST_F(SantanderRetorno, Cnab400DetalhesViramTitulos) {
  // The host asks for the file's beneficiary: without LeCedenteRetorno a read changes none of it.
  boleto.SetLeCedenteRetorno(true);
  Ler({Header400(), Detalhe400(2, u"12345679", u"06", u"01001   007"), Detalhe400(3, u"1234568", u"99", u"00"),
       Detalhe400(4, u"1234569", u"19", u"  "), Trailer400()});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  EXPECT_EQ(boleto.LayoutRemessa(), c400);
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.NumeroArquivo(), 42);

  TZuvoTitulo& t = Lido(0);
  EXPECT_EQ(t.SeuNumero(), u"SEU-1" + Brancos(20));
  EXPECT_EQ(t.NossoNumero(), u"000001234567");
  EXPECT_EQ(t.Carteira(), u"005");
  EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), u"06-Liquidação");
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t.NumeroDocumento(), u"DOC-1");
  EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"001", u"007"}));
  EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"001-NOSSO NUMERO NAO NUMERICO", u"007-ESPECIE DO DOCUMENTO INVALIDA"}));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(t.EspecieDoc(), u"LS");
  EXPECT_EQ(t.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(260));
  // Interest and fine arrive apart and are held together.
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(200));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(40));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(30));
  EXPECT_EQ(t.ValorDesconto(), Currency::FromCents(20));
  EXPECT_EQ(t.ValorRecebido(), Currency::FromCents(123000));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(60));
  EXPECT_EQ(t.Aceite(), TZuvoAceiteTitulo::atNao);
  EXPECT_EQ(t.DataCredito(), EncodeDate(2024, 4, 13));
  EXPECT_EQ(t.Sacado().NomeSacado(), u"MARIA DA SILVA" + Brancos(22));

  // A code no table knows keeps its own code; a reason count of zero brings no reasons.
  const TZuvoOcorrencia& desconhecida = Lido(1).OcorrenciaOriginal();
  EXPECT_EQ(desconhecida.Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecida.CodigoBanco(), u"99");
  EXPECT_EQ(desconhecida.Descricao(), u"99-Outras Ocorrências");
  EXPECT_TRUE(Lido(1).MotivoRejeicaoComando().Text().empty());

  // 19 confirms a protest instruction in the CNAB 240; this family's manual confirms it with 25 and
  // lists no 19: an other occurrence, told by the code the bank sent.
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Descricao(), u"19-Outras Ocorrências");
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().CodigoBanco(), u"19");

  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(Cedente().CodigoCedente(), u"1234567");
  EXPECT_EQ(Cedente().Conta(), u"00000123456");
  EXPECT_EQ(Cedente().ContaDigito(), u"7");
  // The file carries no agency digit: the beneficiary's own stays.
  EXPECT_EQ(Cedente().AgenciaDigito(), u"5");
}

// Nota 19: an error reads as the field it was found in (135-136) tells it; 059 reads one way under
// the instructions (02), another under the kind of collection (04).
TEST_F(SantanderRetorno, Cnab400ErroPeloCampo) {
  Familia(c400);
  TStringList retorno = ListaDe({Header400(u"033"), Detalhe400(2, u"1234567", u"03", u"04059   201"),
                                 Detalhe400(3, u"1234568", u"03", u"02059"), Trailer400()});
  Santander().LerRetorno400(retorno);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(Lista(Lido(0).DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"059-INSTRUCAO ACEITA SO P/ COBRANCA SIMPLES",
                                         u"201-ALT.DO CONTR.PARTICIPANTE INVALIDO"}));
  EXPECT_EQ(Lista(Lido(1).DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"059-INSTRUÇÃO NAO PERMITIDA P/ TIPO DE CARTEIRA"});
}

TEST_F(SantanderRetorno, Cnab400DoBanco353EDeOutroBanco) {
  Familia(c400);
  // No trailer: the last detail is read all the same.
  TStringList b353 = ListaDe({Header400(u"353"), Detalhe400(2, u"1234567", u"02", u"00")});
  Santander().LerRetorno400(b353);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Lido(0).OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);

  TStringList b341 = ListaDe({Header400(u"341"), Detalhe400(2, u"1234567", u"02", u"00"), Trailer400()});
  EXPECT_EQ(Falha([&] { Santander().LerRetorno400(b341); }), u"retorno.retnão é um arquivo de retorno do BANCO SANTANDER");
}

// The beneficiary's data travel in the details: a file without any leaves the beneficiary as it
// was; with LeCedenteRetorno the beneficiary is the file's. The file carries no agency digit: the
// beneficiary's goes with its own agency, and another agency has none.
TEST_F(SantanderRetorno, Cnab400BeneficiarioDoArquivo) {
  Ler({Header400(), Trailer400()});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");

  boleto.SetLeCedenteRetorno(true);
  Ler({Header400(), Linha(400).Em(1, u"1" u"01" u"000" u"12345678909").Em(18, u"4321" u"00098765").Em(384, u"4" u"3"),
       Trailer400()});
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(Cedente().Agencia(), u"4321");
  EXPECT_EQ(Cedente().AgenciaDigito(), u"");
  EXPECT_EQ(Cedente().Conta(), u"00000987654");
  EXPECT_EQ(Cedente().ContaDigito(), u"3");
}

}  // namespace
}  // namespace tavro::teste_santander
