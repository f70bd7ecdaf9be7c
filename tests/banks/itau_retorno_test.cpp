// Itau return files of both families, typed column by column from the bank's tables with a
// distinct value in every field, read through the component's return driver.

#include "banks/itau_ambiente.h"
#include "core/remessa_apoio.h"

namespace tavro::teste_itau {
namespace {

using teste::MensagemDe;
using enum TZuvoTipoOcorrencia;
using V = std::vector<std::u16string>;

// --- CNAB 400 ---------------------------------------------------------------------------------

std::u16string Header400(const char16_t* banco = u"341") {
  // Em takes the 1-based column of the bank's table, so the numbers here can be checked against it
  // directly. From column 27 come four digits of agency, two zeros, five of account and the
  // account digit. Dates are ddmmyy: 200324 at column 95 reads back as 20 March 2024, and 210324
  // at column 114 as the 21st. The bank number at 77-79 is the only argument, so that a test can
  // send another bank's file.
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA")
      .Em(27, u"0057" u"00" u"12345" u"8")
      .Em(47, u"EMPRESA DO ARQUIVO")
      .Em(77, banco)
      .Em(80, u"BANCO ITAU SA")
      .Em(95, u"200324")
      .Em(109, u"00042")
      .Em(114, u"210324")
      .Em(395, u"000001");
}

// What changes from one detail line to the next; Detalhe400 fixes the rest. The texts go into the
// line as given, so a case chooses between blanks and zeros in a field.
struct Detalhe {
  const char16_t* nossoNumero;
  // Columns 109-110, kept as text so that the leading zero of 06 is written too.
  const char16_t* ocorrencia;
  const char16_t* motivo4;   // columns 302-305
  // Four reasons of two characters side by side: 04000002 is 04, 00, 00 and 02.
  const char16_t* motivos2;  // columns 378-385
  // Written ddmmyy; 000000 means no credit date and reads back as 0.
  const char16_t* credito;   // columns 296-301
  // Position of the line in the file, counted from 1 at the header, so a first detail is 2.
  int sequencia;
};

// Every field a distinct value, so that two swapped columns show.
std::u16string Detalhe400(const Detalhe& d) {
  // The amounts are not a sum that balances: 1234.56 less 5.00 less 10.00 is not the 1233.97 of
  // column 254. Each must come back as typed, with nothing worked out from the others. Document
  // type and number take columns 2-17, which some tests overwrite by offset.
  return Linha(400)
      .Em(1, u"1" u"02" u"11222333000181" u"0057" u"00" u"12345" u"8")
      .Em(38, u"SEU-RET-1")
      .Em(63, d.nossoNumero)
      .Em(83, u"109")
      .Em(108, u"I")
      .Em(109, d.ocorrencia)
      .Em(111, u"120424")
      .Em(117, u"DOC-RET-1")
      .Em(147, u"100424")
      .Em(153, u"0000000123456")
      .Em(166, u"237" u"4321")
      .Em(174, u"02")
      .Em(176, u"0000000000250")
      .Em(215, u"0000000000012")
      .Em(228, u"0000000000500")
      .Em(241, u"0000000001000")
      .Em(254, u"0000000123397")
      .Em(267, u"0000000000041")
      .Em(280, u"0000000000033")
      .Em(296, d.credito)
      .Em(302, d.motivo4)
      .Em(325, u"MARIA DA SILVA")
      .Em(378, d.motivos2)
      .Em(393, u"BL")
      .Em(395, PadLeft(IntToStr(d.sequencia), 6, u'0'));
}

std::u16string Trailer400(int sequencia) {
  return Linha(400).Em(1, u"9201341").Em(395, PadLeft(IntToStr(sequencia), 6, u'0'));
}

using ItauRetorno = AmbienteItau;

// Seven lines give four titles: the header, the trailer and the type 3 line make none. The four
// details differ in occurrence and in the way their reasons are written, so each one exercises
// another branch of the reason reading.
TEST_F(ItauRetorno, Cnab400DetalhesPixEBeneficiario) {
  const std::u16string emv = u"00020101021226880014br.gov.bcb.pix2566qrpix.itau.com.br/cobv/9d36b84f";
  // The host asks for the file's beneficiary: without LeCedenteRetorno a read changes none of it.
  boleto.SetLeCedenteRetorno(true);
  // The type 3 line carries the Pix text of the detail right before it. Its place matters: after
  // the detail of sequence 4 the text would belong to the second title, and the checks of emv on
  // the first two titles would fail.
  LerRetorno({Header400(),
              Detalhe400({u"12345678", u"06", u"    ", u"00000000", u"150424", 2}),
              Linha(400).Em(1, u"3").Em(2, emv).Em(395, u"000003"),
              Detalhe400({u"00000123", u"03", u"    ", u"04000002", u"000000", 4}),
              Detalhe400({u"00000124", u"25", u"1339", u"99000000", u"000000", 5}),
              Detalhe400({u"00000125", u"07", u"    ", u"  A1    ", u"000000", 6}),
              Trailer400(7)});

  // ASSERT and not EXPECT, because Lido(0) to Lido(3) below need four titles in the list.
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c400);
  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 3, 21));

  // The beneficiary takes the file's data.
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  // The file has bare digits and the beneficiary keeps them punctuated. They come from columns
  // 4-17 of a detail, as this family's header has no document.
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  // The file carries no agency digit: the beneficiary's own (none here) stays.
  EXPECT_EQ(Cedente().Agencia() + Cedente().AgenciaDigito() + Cedente().Conta() + Cedente().ContaDigito(),
            u"0057" u"12345" u"8");

  TZuvoTitulo& pago = Lido(0);
  // This field keeps the blanks that fill its 25 columns, 38-62, while the document number in the
  // next check comes back trimmed.
  EXPECT_EQ(pago.SeuNumero(), PadRight(u"SEU-RET-1", 25));
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-RET-1");
  EXPECT_EQ(pago.Carteira(), u"109");
  EXPECT_EQ(pago.NossoNumero(), u"12345678");
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06-Liquidação Normal");
  EXPECT_EQ(pago.CodigoLiquidacao(), u"BL");
  EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), u"ITAÚ BANKLINE");
  EXPECT_EQ(pago.MotivoRejeicaoComando().Count(), 0);
  EXPECT_EQ(pago.Sacado().NomeSacado(), PadRight(u"MARIA DA SILVA", 30));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.DataBaixa(), EncodeDate(2024, 4, 12));
  // Read from its own columns, 296-301, and three days after the occurrence so that the two dates
  // cannot be confused.
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 15));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.EspecieDoc(), u"NP");
  // Amounts have no decimal separator, the last two digits being cents: 0000000123456 is 1234.56.
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123397));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(41));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(33));
  EXPECT_EQ(pago.CodigoLiquidacao(), u"BL");
  EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), u"ITAÚ BANKLINE");
  // Columns 166-172 hold both values: three digits of bank, read as a number, then four of agency,
  // kept as text.
  EXPECT_EQ(pago.Liquidacao().Banco(), 237);
  EXPECT_EQ(pago.Liquidacao().Agencia(), u"4321");
  // The channel BL goes to CodigoLiquidacao alone and leaves the origin empty.
  EXPECT_EQ(pago.Liquidacao().Origem(), u"");
  EXPECT_TRUE(pago.MotivoRejeicaoComando().Count() == 0);
  EXPECT_EQ(pago.QrCode().emv(), emv);

  // Reasons 04, 00 and 02: zero is no reason; 02 has no row in the group of rejected entries.
  TZuvoTitulo& recusado = Lido(1);
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  EXPECT_EQ(Itens(recusado.MotivoRejeicaoComando()), (V{u"04", u"02"}));
  EXPECT_EQ(Itens(recusado.DescricaoMotivoRejeicaoComando()),
            (V{u"ESTADO -SIGLA DO ESTADO INVÁLIDA", u"02 - Outros Motivos"}));
  EXPECT_EQ(recusado.DataCredito(), 0);
  // The write-off date is the date of the line's occurrence, whatever the occurrence: the
  // reference says so of field 16.
  EXPECT_EQ(recusado.DataBaixa(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(recusado.QrCode().emv(), u"");

  // The payer's allegation has one four-digit reason; the two-digit ones are not read.
  TZuvoTitulo& alegacao = Lido(2);
  EXPECT_EQ(alegacao.OcorrenciaOriginal().Descricao(), u"25-Alegações do Pagador");
  // The 1339 stands in columns 302-305. The 99 put at column 378 of the same line would show up
  // here as a second reason if both fields were read.
  EXPECT_EQ(Itens(alegacao.MotivoRejeicaoComando()), V{u"1339"});
  EXPECT_EQ(Itens(alegacao.DescricaoMotivoRejeicaoComando()), V{u"NÃO RECEBEU A MERCADORIA"});

  // Code 07 is a partial settlement in this family; a reason that is no number is kept.
  TZuvoTitulo& parcial = Lido(3);
  EXPECT_EQ(parcial.OcorrenciaOriginal().Tipo(), toRetornoLiquidadoParcialmente);
  EXPECT_EQ(parcial.OcorrenciaOriginal().Descricao(), u"07-Liquidação Parcial – Cobrança Inteligente (B2B)");
  // Cut in pairs, the field is blank, A1, blank, blank; the blank pairs add no item.
  EXPECT_EQ(Itens(parcial.MotivoRejeicaoComando()), V{u"A1"});
  EXPECT_EQ(Itens(parcial.DescricaoMotivoRejeicaoComando()), V{u"A1 - Outros Motivos"});
}

TEST_F(ItauRetorno, Cnab400CpfNasColunas7a17EUltimoDetalheSemTrailer) {
  // Without LeCedenteRetorno the file's document must be the beneficiary's own or the read is
  // refused, so the beneficiary first becomes the person named in the details.
  Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
  Cedente().SetCNPJCPF(u"123.456.789-09");
  std::u16string cpf = Detalhe400({u"12345678", u"99", u"    ", u"00000000", u"000000", 2});
  // Offsets of replace start at 0, so offset 1 and length 16 are columns 2-17: type 01, then the
  // eleven digits of the CPF behind three zeros. The new text must also have 16 characters, or
  // every later column moves.
  cpf.replace(1, 16, u"01" u"00012345678909");
  std::u16string ultimo = Detalhe400({u"00000002", u"02", u"    ", u"01000000", u"000000", 3});
  ultimo.replace(1, 16, u"01" u"00012345678909");
  // The list ends on a detail, so the last title must be complete without a trailer to close it.
  LerRetorno({Header400(), cpf, ultimo});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(Cedente().CNPJCPF(), u"123.456.789-09");
  // A code the bank's table does not know keeps its own code.
  EXPECT_EQ(Lido(0).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Lido(0).OcorrenciaOriginal().CodigoBanco(), u"99");
  EXPECT_EQ(Lido(0).OcorrenciaOriginal().Descricao(), u"99-Outras Ocorrências");
  EXPECT_EQ(Itens(Lido(1).DescricaoMotivoRejeicaoComando()), V{u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"});
}

// A day without movement: header and trailer only. Nothing to check the beneficiary's document
// against, and nothing to take from: the beneficiary keeps it.
TEST_F(ItauRetorno, Cnab400SemDetalhesNaoApagaODocumento) {
  boleto.SetLeCedenteRetorno(true);
  // No title comes before this type 3 line, so its text has nowhere to go and must not create one.
  LerRetorno({Header400(), Linha(400).Em(1, u"3").Em(2, u"PIX SEM TITULO"), Trailer400(3)});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");
  // The name does change, since it comes from the header, which this file has.
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
}

TEST_F(ItauRetorno, Cnab400RecusadoSemLerNada) {
  struct Caso {
    const char* caso;
    std::u16string header;
    std::u16string detalhe;
    const char16_t* mensagem;
  };
  std::u16string outroDocumento = Detalhe400({u"12345678", u"06", u"    ", u"00000000", u"000000", 2});
  // Offset 3 is column 4: only the fourteen digits change, and the type 02 before them stays.
  outroDocumento.replace(3, 14, u"11444777000161");
  std::u16string outraAgencia = Header400();
  outraAgencia.replace(26, 4, u"0058");
  // Each case breaks one thing and leaves the others matching, so the message tells which check
  // refused the file.
  const Caso casos[] = {
      {"another bank", Header400(u"237"), Detalhe400({u"1", u"06", u"    ", u"00000000", u"000000", 2}),
       u"itau.retnão é um arquivo de retorno do BANCO ITAU SA"},
      {"another beneficiary", Header400(), outroDocumento,
       u"CNPJ\\CPF: 11444777000161 do arquivo não corresponde aos dados do Cedente!"},
      {"another agency", outraAgencia, Detalhe400({u"1", u"06", u"    ", u"00000000", u"000000", 2}),
       u"Agencia: 0058 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!"},
  };
  for (const Caso& caso : casos) {
    // LerRetorno400 receives only the lines, and the first message opens with the file name, so
    // the name is set here.
    boleto.SetNomeArqRetorno(u"itau.ret");
    TStringList linhas;
    linhas.Add(caso.header);
    linhas.Add(caso.detalhe);
    linhas.Add(Trailer400(3));
    EXPECT_EQ(MensagemDe([&] { Itau().LerRetorno400(linhas); }), caso.mensagem) << caso.caso;
    // The same boleto serves the three cases. A refusal must leave no title and no changed name
    // behind, which also lets the next case start from the same state.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 0) << caso.caso;
    EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda") << caso.caso;
  }
}

// A document the beneficiary's validator refuses leaves the beneficiary's document as it was; the
// rest of the file's beneficiary and its titles are read.
TEST_F(ItauRetorno, Cnab400DocumentoInvalidoComLeCedente) {
  boleto.SetLeCedenteRetorno(true);
  std::u16string invalido = Detalhe400({u"12345678", u"06", u"    ", u"00000000", u"000000", 2});
  // The check digits of this number are 81, so 99 makes it invalid while its length stays right.
  invalido.replace(3, 14, u"11222333000199");
  TStringList linhas;
  linhas.Add(Header400());
  linhas.Add(invalido);
  // This text is what MensagemDe answers when the call throws nothing.
  EXPECT_EQ(MensagemDe([&] { Itau().LerRetorno400(linhas); }), u"(nenhuma falha)");
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

// --- CNAB 240 ---------------------------------------------------------------------------------

std::u16string Header240() {
  // Agency and account are wider here than in CNAB 400: five digits at 53-57 and twelve at 59-70,
  // then a blank and the account digit at column 72. Dates have a four-digit year, and the file
  // number 000042 follows the time, at 158-163.
  return Linha(240)
      .Em(1, u"341" u"0000" u"0")
      .Em(18, u"2" u"11222333000181")
      .Em(53, u"00057" u" " u"000000012345" u" " u"8")
      .Em(73, u"EMPRESA DO ARQUIVO")
      .Em(103, u"BANCO ITAU SA")
      .Em(143, u"2" u"20032024" u"101010" u"000042");
}

std::u16string SegmentoT(int seq, const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos) {
  // Segment T has the title's identity, its face value and its reasons, but no occurrence or
  // credit date. The ten characters of motivos fill 214-223, so their blanks must be written out
  // to bring the last two to the settlement columns.
  return Linha(240)
      .Em(1, u"341" u"0001" u"3")
      .Em(9, PadLeft(IntToStr(seq), 5, u'0'))
      .Em(14, u"T")
      .Em(16, ocorrencia)
      .Em(18, u"0" u"0057" u" " u"0000000" u"12345" u" " u"8")
      .Em(38, u"109")
      .Em(41, nossoNumero)
      .Em(49, u"0")
      .Em(58, u"1")
      .Em(59, u"DOC-RET-2")
      .Em(74, u"10042024" u"000000000123456")
      .Em(106, u"SEU-RET-2")
      .Em(199, u"000000000000250")
      .Em(214, motivos);
}

std::u16string SegmentoU(int seq) {
  // Segment U completes the title of the T before it with the amounts paid and the two dates. It
  // repeats neither the title's number nor its occurrence, so only the order of the lines ties the
  // two together.
  return Linha(240)
      .Em(1, u"341" u"0001" u"3")
      .Em(9, PadLeft(IntToStr(seq), 5, u'0'))
      .Em(14, u"U")
      .Em(18, u"000000000000041" u"000000000001000" u"000000000000500" u"000000000000012" u"000000000123397")
      .Em(108, u"000000000000077" u"000000000000033" u"12042024" u"15042024");
}

// Eight segments give four titles, one for each pair of T and U. The batch header, the batch
// trailer and the file trailer add none.
TEST_F(ItauRetorno, Cnab240PelasPosicoesDoBanco) {
  LerRetorno({Header240(),
              Linha(240).Em(1, u"341" u"0001" u"1" u"T"),
              // The bank's errors take 214-221 and its settlement code 222-223.
              SegmentoT(1, u"06", u"12345678", u"        BL"), SegmentoU(2),
              SegmentoT(3, u"94", u"00000123", u"          "), SegmentoU(4),
              SegmentoT(5, u"07", u"00000124", u"          "), SegmentoU(6),
              SegmentoT(7, u"03", u"00000125", u"0400  1112"), SegmentoU(8),
              Linha(240).Em(1, u"341" u"0001" u"5"),
              Linha(240).Em(1, u"341" u"9999" u"9")});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(boleto.NumeroArquivo(), 42);

  TZuvoTitulo& pago = Lido(0);
  EXPECT_EQ(pago.Carteira(), u"109");
  EXPECT_EQ(pago.NossoNumero(), u"12345678");
  EXPECT_EQ(pago.NumeroDocumento(), u"DOC-RET-2");
  EXPECT_EQ(pago.SeuNumero(), PadRight(u"SEU-RET-2", 25));
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(41));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123397));
  // This value and the next stand side by side, at 108-122 and 123-137, and differ so that a swap
  // shows.
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(77));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(33));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 4, 15));
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06-Liquidação Normal");
  EXPECT_EQ(pago.CodigoLiquidacao(), u"BL");
  EXPECT_EQ(pago.CodigoLiquidacaoDescricao(), u"ITAÚ BANKLINE");
  // BL, right after the reason columns, must not be taken for a reason.
  EXPECT_EQ(pago.MotivoRejeicaoComando().Count(), 0);

  EXPECT_EQ(Lido(1).OcorrenciaOriginal().Tipo(), toRetornoConfirmaRecebimentoInstrucaoNaoNegativar);
  EXPECT_EQ(Lido(1).OcorrenciaOriginal().Descricao(), u"94-Confirma Recebimento de Instrução de não Negativar");

  // Code 07 has no row in this family: it keeps its own code.
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(Lido(2).OcorrenciaOriginal().Descricao(), u"07-Outras Ocorrências");

  // 0400  1112 is cut into 04, 00, blank, 11 and 12: zero and blank are dropped, and the last pair
  // is no reason.
  EXPECT_EQ(Itens(Lido(3).MotivoRejeicaoComando()), (V{u"04", u"11"}));
  EXPECT_EQ(Lido(3).CodigoLiquidacao(), u"12");
  EXPECT_EQ(Itens(Lido(3).DescricaoMotivoRejeicaoComando()),
            (V{u"ESTADO -SIGLA DO ESTADO INVÁLIDA", u"CEP - CEP NÃO NUMÉRICO OU CEP INVÁLIDO"}));
}

// With LeCedenteRetorno the beneficiary takes the header's data, its account digit from the
// column the bank writes it in.
TEST_F(ItauRetorno, Cnab240LeCedenteComDigitoDaConta) {
  boleto.SetLeCedenteRetorno(true);
  // Emptied first, so that the 8 expected below can only come from the header.
  Cedente().SetContaDigito(u"");
  LerRetorno({Header240(), SegmentoT(1, u"02", u"12345678", u"          "), SegmentoU(2)});
  EXPECT_EQ(Cedente().NomeCedente(), u"EMPRESA DO ARQUIVO");
  // The header's 00057 loses one zero to fit four digits, and 000000012345 loses its leading
  // zeros.
  EXPECT_EQ(Cedente().Agencia() + u"/" + Cedente().Conta() + u"-" + Cedente().ContaDigito(), u"0057/12345-8");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

}  // namespace
}  // namespace tavro::teste_itau
