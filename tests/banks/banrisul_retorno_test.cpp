// Banrisul return files of both families, typed column by column with a distinct value in every
// field, read as the component reads them.

#include "banks/banrisul_ambiente.h"
#include "core/titulo.h"

namespace tavro::teste_banrisul {
namespace {

using enum TZuvoTipoOcorrencia;

// Flattens the two reason lists into one string of "code=description;" pairs, so a single
// comparison checks codes, texts and their order. The index runs over the codes and is used for
// both lists, which must therefore stay parallel. A title without reasons gives an empty string.
std::u16string Motivos(const TZuvoTitulo& t) {
  std::u16string texto;
  for (int i = 0; i < t.MotivoRejeicaoComando().Count(); ++i)
    texto += t.MotivoRejeicaoComando()[i] + u"=" + t.DescricaoMotivoRejeicaoComando()[i] + u";";
  return texto;
}

// --- CNAB 240 -----------------------------------------------------------------------------------

class Retorno240Banrisul : public AmbienteBanrisul {
 protected:
  // File header of a CNAB 240 return. The bank code is a parameter so that a test can present
  // another bank's file; the date at 144 (20/03/2024) and the number at 158 (000042, read as 42)
  // are the ones the field test expects back.
  static std::u16string Cabecalho(const char16_t* banco = u"041") {
    return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, u"2").Em(19, u"11222333000181")
        .Em(73, u"EMPRESA RETORNO LTDA").Em(103, u"BANRISUL").Em(143, u"2").Em(144, u"20032024102030")
        .Em(158, u"000042");
  }
  // Batch header with the beneficiary's document, agreement, agency and account. The document
  // fills 15 columns from 19, so a 14-digit CNPJ needs one leading zero and an 11-digit CPF four.
  // The agency has five columns, 00100, and is read back as 0100.
  static std::u16string Lote(const char16_t* cnpj = u"011222333000181") {
    return Linha(240).Em(1, u"04100011T01").Em(18, u"2").Em(19, cnpj).Em(34, u"0000007654321")
        .Em(54, u"00100").Em(59, u"5").Em(60, u"000000012345").Em(72, u"6").Em(200, u"21032024");
  }
  // Segment T, the first half of a title. Document number and payer name are built from seq, so a
  // value read into the wrong title shows. The segments U take the even numbers, which makes the
  // titles DOC-1, DOC-3 and so on.
  static std::u16string T(int seq, const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* pessoa,
                          const char16_t* motivos = u"") {
    Linha l(240);
    l.Em(1, u"04100013").Em(9, PadLeft(IntToStr(seq), 5, u'0')).Em(14, u"T").Em(16, ocorrencia).Em(38, nossoNumero)
        .Em(58, u"1").Em(59, u"DOC-" + IntToStr(seq)).Em(74, u"10042024").Em(82, u"000000000123456")
        .Em(133, pessoa).Em(149, u"PAGADOR " + IntToStr(seq)).Em(199, u"000000000000250").Em(214, motivos);
    // The payer's document is right-aligned in columns 134 to 148, so its start depends on its
    // length: 11 digits from 138, 14 from 135, 15 from 134. A reader using one fixed start would
    // pick up blanks or lose digits.
    if (std::u16string_view(pessoa) == u"1") l.Em(138, u"12345678909");
    if (std::u16string_view(pessoa) == u"2") l.Em(135, u"11444777000161");
    if (std::u16string_view(pessoa) == u"3") l.Em(134, u"999888777666555");
    return l;
  }
  // Segment U, the amounts and dates that complete the T before it; it carries no number of the
  // title itself. Each amount differs from the others, so two swapped columns cannot pass. The
  // paid 1235.00 and the net 1234.00 are close on purpose of telling them apart.
  static std::u16string U(int seq) {
    return Linha(240).Em(1, u"04100013").Em(9, PadLeft(IntToStr(seq), 5, u'0')).Em(14, u"U").Em(18, u"000000000000111")
        .Em(33, u"000000000000222").Em(48, u"000000000000333").Em(63, u"000000000000044")
        .Em(78, u"000000000123500").Em(93, u"000000000123400").Em(108, u"000000000000055")
        .Em(123, u"000000000000066").Em(138, u"12042024").Em(146, u"13042024");
  }
  static std::u16string Trailers() { return Linha(240).Em(1, u"04100015"); }
};

TEST_F(Retorno240Banrisul, EveryFieldOfTheTitlesAndTheBeneficiary) {
  // A title from before the read: if it survived in the list, the count below would be 5, not 4,
  // and the first entry would not be DOC-1.
  TZuvoTitulo& velho = Titulo(u"5");
  velho.SetNumeroDocumento(u"VELHO");
  // The host asks for the file's beneficiary: without LeCedenteRetorno a read changes none of it.
  boleto.SetLeCedenteRetorno(true);
  // Four T/U pairs, one for each path: a payment (06), a code of letters (AB), a rejection with
  // two reasons (03) and a code outside the table (99). The payer kinds 1, 2 and 3 are spread over
  // them.
  LerRetorno({Cabecalho(), Lote(), T(1, u"06", u"0000000183", u"1"), U(2),
              T(3, u"AB", u"0000001678", u"2", u"A4    "), U(4),
              T(5, u"03", u"0000001290", u"3", u"08  16"), U(6),
              T(7, u"99", u"0000001290", u"1"), U(8), Trailers(), Linha(240).Em(1, u"04199999")});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  // The credit date of the whole file comes from the batch header, columns 200 to 207, not from
  // the file header that gives the two values above.
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 3, 21));

  // The file's beneficiary replaces the component's; the agreement it names, the component's own
  // zero-filled, stays as the host wrote it.
  const TZuvoCedente& c = Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA RETORNO LTDA");
  EXPECT_EQ(c.Convenio(), u"7654321");
  // The account keeps its twelve columns with the leading zeros, while the agency drops from five
  // digits to four.
  EXPECT_EQ(c.Agencia() + c.AgenciaDigito() + c.Conta() + c.ContaDigito(), u"0100" u"5" u"000000012345" u"6");
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(OnlyNumber(c.CNPJCPF()), u"11222333000181");

  const TZuvoTitulo& t = boleto.ListadeBoletos()[0];
  EXPECT_EQ(t.Sacado().Pessoa(), TZuvoPessoa::pFisica);
  EXPECT_EQ(t.Sacado().CNPJCPF(), u"12345678909");
  EXPECT_EQ(t.Sacado().NomeSacado(), u"PAGADOR 1");
  EXPECT_EQ(t.NumeroDocumento(), u"DOC-1");
  // No "seu número" in the file: the document number stands for it.
  EXPECT_EQ(t.SeuNumero(), u"DOC-1");
  EXPECT_EQ(t.Carteira(), u"1");
  // The nosso número without its two check digits.
  EXPECT_EQ(t.NossoNumero(), u"00000001");
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorDocumento(), Currency::FromCents(123456));
  // The charge for collection is the one amount here taken from segment T, column 199; those that
  // follow come from segment U.
  EXPECT_EQ(t.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(111));
  EXPECT_EQ(t.ValorDesconto(), Currency::FromCents(222));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(333));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(44));
  // What the payer paid, both; 93-107 (1234,00) is the net amount credited.
  EXPECT_EQ(t.ValorPago(), Currency::FromCents(123500));
  EXPECT_EQ(t.ValorRecebido(), Currency::FromCents(123500));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(55));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(66));
  // Both dates come from segment U: the occurrence at 138 and the credit at 146. They are one day
  // apart so that an exchange of the two is noticed.
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t.DataCredito(), EncodeDate(2024, 4, 13));
  EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  // The description belongs to the CNAB 240 table: the CNAB 400 test expects "06-Liquidação
  // Normal" for the same code, so the two texts must not be merged.
  EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), u"06–Liquidação");
  EXPECT_EQ(Motivos(t), u"");

  // "AB": in transit, its code as the bank sent it; a company payer's CNPJ from position 135.
  const TZuvoTitulo& transito = boleto.ListadeBoletos()[1];
  EXPECT_EQ(transito.OcorrenciaOriginal().Tipo(), toRetornoEmTransito);
  EXPECT_EQ(transito.OcorrenciaOriginal().Descricao(), u"AB – Cobrança a Creditar (em trânsito)*");
  EXPECT_EQ(transito.OcorrenciaOriginal().CodigoBanco(), u"AB");
  EXPECT_EQ(transito.Sacado().Pessoa(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(transito.Sacado().CNPJCPF(), u"11444777000161");
  EXPECT_EQ(transito.NossoNumero(), u"00000016");
  EXPECT_EQ(Motivos(transito), u"A4=00 - Outros Motivos;");

  // Another payer kind: 15 positions from 134; the reasons as read, blanks skipped.
  const TZuvoTitulo& recusado = boleto.ListadeBoletos()[2];
  EXPECT_EQ(recusado.Sacado().Pessoa(), TZuvoPessoa::pOutras);
  EXPECT_EQ(recusado.Sacado().CNPJCPF(), u"999888777666555");
  EXPECT_EQ(recusado.OcorrenciaOriginal().Descricao(), u"03–Entrada Rejeitada");
  // The reasons field is cut into pairs of characters: "08  16" gives 08, a blank pair that is
  // skipped, and 16. Stopping at the first blank pair would lose the 16.
  EXPECT_EQ(Motivos(recusado),
            u"08=08-Nosso Número inválido;16=16-Data de vencimento inválida;");

  // A code the bank's table does not know keeps its own code.
  const TZuvoTitulo& outra = boleto.ListadeBoletos()[3];
  EXPECT_EQ(outra.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(outra.OcorrenciaOriginal().Descricao(), u"99-Outras Ocorrências");
  EXPECT_EQ(outra.OcorrenciaOriginal().CodigoBanco(), u"99");
}

// The other codes of letters of 07.3T, each with its kind, its words and its code; AC with the
// motives of 11.
TEST_F(Retorno240Banrisul, CodesOfLetters) {
  // Only the title with AC carries a reason, 97; its text further down shows that letter codes
  // also have their reasons looked up.
  LerRetorno({Cabecalho(), Lote(), T(1, u"AA", u"0000000183", u"1"), U(2), T(3, u"AC", u"0000001678", u"1", u"97"),
              U(4), T(5, u"AD", u"0000001290", u"1"), U(6), Trailers()});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 3);
  const TZuvoOcorrencia& devolucao = boleto.ListadeBoletos()[0].OcorrenciaOriginal();
  EXPECT_EQ(devolucao.Tipo(), toRetornoBaixadoPorDevolucao);
  // The bank's words contain "Liquidado", yet the occurrence must not count as a payment.
  EXPECT_FALSE(devolucao.Liquidacao());
  EXPECT_EQ(devolucao.Descricao(), u"AA – Devolução, Liquidado Anteriormente (CCB)");
  EXPECT_EQ(devolucao.CodigoBanco(), u"AA");
  const TZuvoTitulo& cartorio = boleto.ListadeBoletos()[1];
  EXPECT_EQ(cartorio.OcorrenciaOriginal().Tipo(), toRetornoEncaminhadoACartorio);
  EXPECT_EQ(cartorio.OcorrenciaOriginal().Descricao(), u"AC – Situação do Título – Cartório");
  EXPECT_EQ(cartorio.OcorrenciaOriginal().CodigoBanco(), u"AC");
  EXPECT_EQ(Motivos(cartorio), u"97=Título em cartório;");
  // Letters the table does not have keep their code.
  const TZuvoOcorrencia& outra = boleto.ListadeBoletos()[2].OcorrenciaOriginal();
  EXPECT_EQ(outra.Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(outra.Descricao(), u"AD-Outras Ocorrências");
  EXPECT_EQ(outra.CodigoBanco(), u"AD");
}

TEST_F(Retorno240Banrisul, TitlesToTheLastLineWithOrWithoutTrailersOrSegmentU) {
  // The second title is the last line of the file: no segment U follows it and no trailer closes
  // the batch. It must still be stored, so the reader cannot wait for a later record to finish a
  // title.
  LerRetorno({Cabecalho(), Lote(), T(1, u"02", u"0000000183", u"1"), U(2), T(3, u"06", u"0000001678", u"1")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  const TZuvoTitulo& semU = boleto.ListadeBoletos()[1];
  EXPECT_EQ(semU.NossoNumero(), u"00000016");
  EXPECT_EQ(semU.ValorDocumento(), Currency::FromCents(123456));
  // The amount received comes from segment U, so without one it stays at zero, while the face
  // value above, from segment T, is filled.
  EXPECT_EQ(semU.ValorRecebido(), Currency());
}

TEST_F(Retorno240Banrisul, ABeneficiaryOfCpfReadsItsOwnFile) {
  Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
  Cedente().SetCNPJCPF(u"123.456.789-09");
  // The later Em overwrites column 18 of the copied header with the kind for a CPF. The header's
  // own document is still the CNPJ 11222333000181, so the read succeeds on the document of the
  // batch header, 000012345678909, which matches the beneficiary's CPF once the padding is gone.
  LerRetorno({Linha(240).Em(1, Cabecalho()).Em(18, u"1"), Lote(u"000012345678909"), T(1, u"02", u"0000000183", u"1"),
              U(2), Trailers()});
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(OnlyNumber(Cedente().CNPJCPF()), u"12345678909");
}

TEST_F(Retorno240Banrisul, FailuresAfterTheHeaderAreToldInOneMessage) {
  const std::u16string geral =
      u"Não foi possível realizar a leitura do arquivo de retorno \"retorno.ret\" do(a) BANRISUL";
  // Another beneficiary's file: nothing changes.
  EXPECT_EQ(MensagemDe([&] {
              // The file header is that of the right beneficiary; the document in the batch header
              // alone differs, and that is enough to refuse the file.
              LerRetorno({Cabecalho(), Lote(u"011444777000161"), T(1, u"02", u"0000000183", u"1"), U(2), Trailers()});
            }),
            geral);
  // The header read before the failure names EMPRESA RETORNO LTDA, so the old name here shows that
  // nothing was taken over.
  EXPECT_EQ(Cedente().NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);

  // A title that cannot be read fails the whole file: no title of it stays.
  Banrisul().SetTamanhoMaximoNossoNum(6);
  EXPECT_EQ(MensagemDe([&] {
              LerRetorno({Cabecalho(), Lote(), T(1, u"02", u"0000000183", u"1"), U(2),
                          T(3, u"06", u"0000001678", u"1"), U(4), Trailers()});
            }),
            geral);
  // An empty list, rather than the titles read up to the failure, is the rule: a host must not
  // process part of a file.
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);

  // With the beneficiary read from the file, another beneficiary's file is read.
  Banrisul().SetTamanhoMaximoNossoNum(8);
  boleto.SetLeCedenteRetorno(true);
  // The same lines that were refused at the start of this test are accepted now: with the flag
  // set, the document in the file replaces the component's instead of being compared with it.
  LerRetorno({Cabecalho(), Lote(u"011444777000161"), T(1, u"02", u"0000000183", u"1"), U(2), Trailers()});
  EXPECT_EQ(OnlyNumber(Cedente().CNPJCPF()), u"11444777000161");
}

TEST_F(Retorno240Banrisul, AnotherBanksFileIsRefusedByTheLayout) {
  boleto.SetNomeArqRetorno(u"C:\\retornos\\outro.ret");
  TStringList linhas;
  linhas.Add(Cabecalho(u"237"));
  // The layout is called directly so that its own check of the bank answers. The message repeats
  // the file name as it was set, folder included.
  EXPECT_EQ(MensagemDe([&] { Banrisul().LerRetorno240(linhas); }),
            u"\"C:\\retornos\\outro.ret\" não é um arquivo de retorno do(a) BANRISUL");
  linhas[0] = Cabecalho(u"X41");
  // A bank code that is not a number fails in the conversion to an integer, before it can be
  // compared with 41, so the message is that of the conversion.
  EXPECT_EQ(MensagemDe([&] { Banrisul().LerRetorno240(linhas); }), u"'X41' is not a valid integer value");
}

// --- CNAB 400 -----------------------------------------------------------------------------------

class Retorno400Banrisul : public AmbienteBanrisul {
 protected:
  // Agency and beneficiary code share the 13 columns from 27: 0100 and 123456789. Both they and
  // the bank code are parameters because the reader checks them.
  static std::u16string Cabecalho(const char16_t* agenciaConta = u"0100123456789", const char16_t* banco = u"041") {
    return Linha(400).Em(1, u"02RETORNO").Em(27, agenciaConta).Em(47, u"EMPRESA RETORNO LTDA").Em(77, banco)
        .Em(80, u"BANRISUL").Em(95, u"200324").Em(386, u"000000042").Em(395, u"000001");
  }
  static std::u16string Detalhe(int seq, const char16_t* ocorrencia, const char16_t* nossoNumero,
                                const char16_t* motivos = u"") {
    // The record number at 395 is seq + 1 because the header is record 1: the first detail is
    // 000002. Dates have six digits here, against eight in CNAB 240.
    return Linha(400).Em(1, u"1").Em(38, u"SEU-" + IntToStr(seq)).Em(63, nossoNumero).Em(109, ocorrencia)
        .Em(111, u"120424").Em(117, u"DOC-" + IntToStr(seq)).Em(147, u"100424").Em(153, u"0000000123456")
        .Em(176, u"0000000000250").Em(189, u"0000000000055").Em(228, u"0000000000333").Em(241, u"0000000000222")
        .Em(254, u"0000000123400").Em(267, u"0000000000111").Em(280, u"0000000000066").Em(296, u"130424")
        .Em(383, motivos).Em(395, PadLeft(IntToStr(seq + 1), 6, u'0'));
  }
  static std::u16string Trailer() { return Linha(400).Em(1, u"9"); }
};

TEST_F(Retorno400Banrisul, EveryFieldOfTheTitles) {
  // The first detail carries reason 01 with code 06, which must be ignored. The second is a whole
  // detail copied into a new line, with its due and credit dates then overwritten by zeros.
  LerRetorno({Cabecalho(), Detalhe(1, u"06", u"0000000183", u"01"),
              Linha(400).Em(1, Detalhe(2, u"03", u"0000001678", u"01  48")).Em(147, u"000000").Em(296, u"000000"),
              Detalhe(3, u"16", u"0000001290", u"A445"), Detalhe(4, u"99", u"0000001290"), Trailer()});

  ASSERT_EQ(boleto.ListadeBoletos().Count(), 4);
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c400);
  EXPECT_EQ(boleto.NumeroArquivo(), 42);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 3, 20));

  const TZuvoTitulo& t = boleto.ListadeBoletos()[0];
  // The bank's ten digits, its own check digits included.
  EXPECT_EQ(t.NossoNumero(), u"0000000183");
  // This field keeps its full 25 columns, 5 characters and 20 blanks, whereas the document number
  // below comes back trimmed.
  EXPECT_EQ(t.SeuNumero(), u"SEU-1" + Brancos(20));
  EXPECT_EQ(t.NumeroDocumento(), u"DOC-1");
  EXPECT_EQ(t.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(333));
  EXPECT_EQ(t.ValorDesconto(), Currency::FromCents(222));
  // Received is column 254, 1234.00. The CNAB 240 reader takes 1235.00, the amount paid, so the
  // two families differ here.
  EXPECT_EQ(t.ValorRecebido(), Currency::FromCents(123400));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(111));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(66));
  EXPECT_EQ(t.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(55));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.DataCredito(), EncodeDate(2024, 4, 13));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), u"06-Liquidação Normal");
  // Reasons are read only for codes 03, 16 and 18.
  EXPECT_EQ(Motivos(t), u"");

  const TZuvoTitulo& recusado = boleto.ListadeBoletos()[1];
  // A date of six zeros is read as no date, 0, and does not fail the file.
  EXPECT_EQ(recusado.Vencimento(), 0);
  EXPECT_EQ(recusado.DataCredito(), 0);
  EXPECT_EQ(recusado.OcorrenciaOriginal().Descricao(), u"03–Entrada Rejeitada");
  EXPECT_EQ(Motivos(recusado),
            u"01=01-Código do Banco inválido;48=48-CEP inválido ou alteração de CEP não permitida;");

  const TZuvoTitulo& alterado = boleto.ListadeBoletos()[2];
  EXPECT_EQ(alterado.OcorrenciaOriginal().Tipo(), toRetornoDadosAlterados);
  // The motives of 03 go with 16 and 18 too.
  EXPECT_EQ(Motivos(alterado), u"A4=00 - Outros Motivos;45=45-Nome do Pagador inválido ou alteração do Pagador não permitida;");

  const TZuvoTitulo& outra = boleto.ListadeBoletos()[3];
  EXPECT_EQ(outra.OcorrenciaOriginal().Descricao(), u"99-Outras Ocorrências");
  EXPECT_EQ(outra.OcorrenciaOriginal().CodigoBanco(), u"99");
}

TEST_F(Retorno400Banrisul, TheBeneficiaryIsCheckedAndKept) {
  LerRetorno({Cabecalho(), Detalhe(1, u"02", u"0000000183"), Trailer()});
  // Read without taking the beneficiary from the file: it stays as the host gave it.
  const TZuvoCedente& c = Cedente();
  EXPECT_EQ(c.NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(OnlyNumber(c.CNPJCPF()), u"11222333000181");
  EXPECT_EQ(c.Convenio() + c.AgenciaDigito() + c.Conta() + c.ContaDigito(), u"7654321" u"5" u"000000012345" u"6");

  // Another agency or another code is another beneficiary's file.
  for (const char16_t* agenciaConta : {u"0200123456789", u"0100123456780"}) {
    // The first header differs in the agency and the second in the last digit of the code alone,
    // so both parts have to be compared in full.
    EXPECT_EQ(MensagemDe([&] { LerRetorno({Cabecalho(agenciaConta), Detalhe(1, u"02", u"0000000183"), Trailer()}); }),
              u"Agência\\Conta do arquivo inválido");
  }
}

TEST_F(Retorno400Banrisul, TheBeneficiaryReadFromTheFile) {
  boleto.SetLeCedenteRetorno(true);
  // Agency and code of 12 digits together: the agency has three, the code starts at 30.
  LerRetorno({Cabecalho(u"100987654321 "), Detalhe(1, u"02", u"0000000183"), Trailer()});
  const TZuvoCedente& c = Cedente();
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA RETORNO LTDA");
  // Columns 27 to 29 hold 100, filled to four digits as 0100; the code takes columns 30 to 38 and
  // column 39 is blank. A fixed split after four characters would give agency 1009.
  EXPECT_EQ(c.Agencia(), u"0100");
  // The nine digits after the agency are the beneficiary code; what the header does not carry
  // (document, agreement, account and its digits) stays as it was.
  EXPECT_EQ(c.CodigoCedente(), u"987654321");
  EXPECT_EQ(OnlyNumber(c.CNPJCPF()) + c.Convenio() + c.AgenciaDigito() + c.Conta() + c.ContaDigito(),
            u"11222333000181" u"7654321" u"5" u"000000012345" u"6");
}

TEST_F(Retorno400Banrisul, TitlesReadKeepTenDigitsAndTheHostsKeepEight) {
  LerRetorno({Cabecalho(), Detalhe(1, u"02", u"0000000183")});
  // No trailer: the last detail is read all the same.
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  TZuvoTitulo& lido = boleto.ListadeBoletos()[0];
  EXPECT_EQ(lido.NossoNumero(), u"0000000183");
  // The ten digits already end in the check digits, so the field is split as 00000001 and 83.
  // Treating them as a plain number would add a second pair.
  EXPECT_EQ(Banrisul().MontarCampoNossoNumero(lido), u"00000001.83");
  // The layout's limit must still be 8 after a read that stored ten digits; otherwise the next
  // title created by the host would be padded to ten, as the check on "123" below would show.
  EXPECT_EQ(Banrisul().TamanhoMaximoNossoNum(), 8);
  TZuvoTitulo& novo = Titulo(u"123");
  EXPECT_EQ(novo.NossoNumero(), u"00000123");

  // A CNAB 240 return still takes the nosso número without its check digits.
  LerRetorno({Linha(240).Em(1, u"04100000").Em(18, u"2").Em(143, u"2"),
              Linha(240).Em(1, u"04100011").Em(19, u"011222333000181").Em(54, u"00100").Em(60, u"000000012345"),
              Linha(240).Em(1, u"04100013").Em(14, u"T").Em(16, u"02").Em(38, u"0000012378").Em(133, u"1")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  // The same layout object has just read a CNAB 400 file, and the 240 rule must still hold:
  // 0000012378 loses its last two digits and gives 00000123.
  EXPECT_EQ(boleto.ListadeBoletos()[0].NossoNumero(), u"00000123");
}

TEST_F(Retorno400Banrisul, AnotherBanksFileIsRefusedByTheLayout) {
  boleto.SetNomeArqRetorno(u"outro.ret");
  TStringList linhas;
  // Agency and code are the expected ones and the bank alone is foreign, so the refusal below can
  // come from nothing but the bank code.
  linhas.Add(Cabecalho(u"0100123456789", u"237"));
  EXPECT_EQ(MensagemDe([&] { Banrisul().LerRetorno400(linhas); }),
            u"\"outro.ret\" não é um arquivo de retorno do(a) BANRISUL");
  // Through the component, the driver refuses it first.
  EXPECT_EQ(MensagemDe([&] { LerRetorno({Cabecalho(u"0100123456789", u"237"), Trailer()}); }),
            u"Arquivo de retorno de banco diferente do Cedente");
}

}  // namespace
}  // namespace tavro::teste_banrisul
