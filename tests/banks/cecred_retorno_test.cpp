// Banco Cecred return files of both families typed column by column, with a distinct value in
// every field, read through BOL_LerRetorno and checked through BOL_DadosTitulo and the titles.

#include "banks/cecred_cenario.h"

namespace tavro::teste_cecred {
namespace {

using enum TZuvoTipoOcorrencia;

// Em places a text at a column counted from 1, so the numbers here are the positions of the
// layout. The agency takes 5 digits and the account 12, wider than the 4 and 8 the reader hands
// back when it fills the beneficiary. Column 144 gives the file date, 16/03/2024, and column 158
// the file number, 42. The bank is a parameter so that a refusal can be tested with another one.
std::u16string Header240(const char16_t* banco = u"085") {
  return Linha(240)
      .Em(1, banco).Em(4, u"0000").Em(8, u"0").Em(18, u"2").Em(19, u"11222333000181").Em(33, u"123456")
      .Em(53, u"00101").Em(58, u"5").Em(59, u"000000012345").Em(71, u"6").Em(73, u"EMPRESA TESTE LTDA")
      .Em(143, u"2").Em(144, u"16032024").Em(158, u"000042");
}

// Opens one title. Amounts are 15 digits in cents, so 000000000123456 is 1234,56 and the tariff
// 000000000000250 is 2,50. From column 214 on, motivos holds reason codes of two characters each,
// side by side: "0304" is the two reasons 03 and 04, and blanks are none.
std::u16string SegmentoT(const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos) {
  return Linha(240)
      .Em(1, u"085").Em(4, u"0001").Em(8, u"3").Em(9, u"00001").Em(14, u"T").Em(16, ocorrencia)
      .Em(38, nossoNumero).Em(58, u"1").Em(59, u"NF-1001").Em(74, u"10042024").Em(82, u"000000000123456")
      .Em(106, u"SEU-1").Em(199, u"000000000000250").Em(214, motivos);
}

// Completes the title of the T segment before it and carries no number of its own, so its place in
// the file decides which title gets the amounts. The eight fields from column 18 to 137 touch one
// another, 15 digits each, and all differ: a reader that slips by one field picks up a neighbour's
// amount and fails. The 8 cents at column 93 match no expected value.
std::u16string SegmentoU() {
  return Linha(240)
      .Em(1, u"085").Em(4, u"0001").Em(8, u"3").Em(9, u"00002").Em(14, u"U").Em(18, u"000000000000041")
      .Em(33, u"000000000001000").Em(48, u"000000000000500").Em(63, u"000000000000007")
      .Em(78, u"000000000122997").Em(93, u"000000000000008").Em(108, u"000000000000111")
      .Em(123, u"000000000000222").Em(138, u"12042024").Em(146, u"15042024");
}

// Only a T segment adds a title. The first U has none to complete and must not add one, and the
// second title has no U at all, so the five lines after the header give two titles.
TEST_F(ExportsCecred, Retorno240) {
  const auto arquivo = Grava("ret240.ret", {
      Header240(),
      Linha(240).Em(1, u"085").Em(4, u"0001").Em(8, u"1"),  // batch header: skipped
      SegmentoU(),                                          // before the first T: skipped
      SegmentoT(u"06", u"00123456000000123", u"0304"),
      SegmentoU(),
      SegmentoT(u"55", u"00123456000000124", u"  "),
      // No trailer: the file is read up to its last detail.
  });
  // The count is asserted because titles 0 and 1 are indexed below.
  ASSERT_EQ(LerRetorno(arquivo), u"OK|2");
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 16));

  // Dados gives the fields as text. Amounts drop trailing zeros, so 1000 cents from column 33 read
  // as "10" and the tariff of 250 as "2,5", while 123456 keeps both decimals.
  const auto d = Dados(0);
  // The title's own number, without the account (00123456, with its digit) in front of it.
  EXPECT_EQ(d[1], u"00000000000000123");
  EXPECT_EQ(d[2], u"NF-1001");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1229,97");
  EXPECT_EQ(d[9], u"01");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação");
  EXPECT_EQ(d[14], u"10");
  EXPECT_EQ(d[15], u"15/04/2024");
  EXPECT_EQ(d[17], u"2,5");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(Trim(t.SeuNumero()), u"SEU-1");
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  // Amounts without a check in the text fields above are compared on the title itself, in cents,
  // against the digits typed in SegmentoU.
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(41));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(7));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(111));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(222));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 12));
  // Asserted, since the reasons are indexed next. Codes and descriptions are parallel lists: index
  // 0 of both belongs to 03.
  ASSERT_EQ(t.MotivoRejeicaoComando().Count(), 2);
  EXPECT_EQ(t.MotivoRejeicaoComando()[0], u"03");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], u"03-Liquidação no Guichê de Caixa em Dinheiro");
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[1], u"04-Compensação Eletrônica");

  // A code the bank's table does not know keeps its own code.
  const auto d2 = Dados(1);
  EXPECT_EQ(d2[1], u"00000000000000124");
  EXPECT_EQ(d2[12], u"55");
  EXPECT_EQ(d2[11], u"55-Outras Ocorrências");
  // The two blanks typed as reasons must add no entry, not even an empty one.
  EXPECT_EQ(Titulo(1).MotivoRejeicaoComando().Count(), 0);
}

// C047 and the manual's last page: each occurrence's reasons, numbers and the bank's letter codes,
// read into the title with the manual's words. 64 and 91 read as other occurrences and keep their
// own reasons.
TEST_F(ExportsCecred, Retorno240ReasonsOfEachOccurrence) {
  // One T segment and what it must yield. textos has one entry for each code in motivos, in the
  // same order, so its size is also the number of reasons expected.
  struct Caso {
    const char16_t* ocorrencia;
    const char16_t* motivos;
    std::vector<std::u16string> textos;
  };
  // The same code changes meaning with the occurrence: 01 is an early presentation under 89 and a
  // payer who moved under 91. Two rows end in a code without a text. Under 89, 70 keeps its entry
  // with an empty description, while ZZ under 26 gets the general text for occurrences 02, 03 and
  // 26.
  const Caso casos[] = {
      {u"89", u"0130", {u"01-Data da apresentação inferior à data de vencimento",
                        u"30-Aguardar um dia útil após o vencimento para protestar"}},
      {u"89", u"9970", {u"99-Estorno por rejeição cartorária", u""}},
      {u"91", u"0109", {u"01-Pagador mudou-se", u"09-Outros"}},
      {u"02", u"A4R1", {u"A4-Sacado DDA", u"R1-Registro Online"}},
      {u"03", u"A548", {u"A5-Registro Rejeitado – Título já Liquidado", u"48-CEP Inválido"}},
      {u"26", u"H6ZZ", {u"H6-Prot. não habilitado (Cooperado não está habilitado a protestar)",
                        u"Ocorrencia(02,03,26)- retorno não mapeado"}},
      {u"28", u"08H1", {u"08-Custas de Protesto", u"H1-Instrução Protesto confirmada"}},
      {u"37", u"B7", {u"B7-Nº do celular do pagador não informado"}},
      {u"64", u"87S1", {u"87-SMS enviado com sucesso ao pagador", u"S1-Serviço de SMS cancelado no sistema"}},
      {u"92", u"S3", {u"S3-Prazo para Negativação Serasa Invalido"}},
      {u"93", u"S2", {u"S2-Sempre que a solicitação for integrada na Serasa com sucesso"}},
  };
  std::vector<std::u16string> linhas{Header240()};
  // All the segments repeat one nosso número, yet each must become a title of its own, in file
  // order. This lets title i be compared with casos[i].
  for (const Caso& c : casos) linhas.push_back(SegmentoT(c.ocorrencia, u"00123456000000123", c.motivos));
  ASSERT_EQ(LerRetorno(Grava("motivos240.ret", linhas)), u"OK|" + IntToStr(static_cast<int>(std::size(casos))));
  for (size_t i = 0; i < std::size(casos); ++i) {
    const TZuvoTitulo& t = Titulo(static_cast<int>(i));
    // Names the occurrence and its codes in a failure, since the loop index alone would not tell
    // which row broke.
    SCOPED_TRACE(ToUtf8(casos[i].ocorrencia) + " " + ToUtf8(casos[i].motivos));
    ASSERT_EQ(t.DescricaoMotivoRejeicaoComando().Count(), static_cast<int>(casos[i].textos.size()));
    for (size_t j = 0; j < casos[i].textos.size(); ++j) {
      // Codes are two characters wide, so reason j starts at 2 * j: for "0130", j = 1 takes "30".
      EXPECT_EQ(t.MotivoRejeicaoComando()[static_cast<int>(j)], std::u16string(casos[i].motivos).substr(2 * j, 2));
      EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[static_cast<int>(j)], casos[i].textos[j]);
    }
  }
}

TEST_F(ExportsCecred, Retorno240BeneficiaryFromTheFile) {
  // The option takes effect only once it is sent again through DefineBoletoDireto, so this must
  // come before the file is read.
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  const auto arquivo = Grava("ret240.ret", {Header240(), SegmentoT(u"02", u"00123456000000123", u"")});
  ASSERT_EQ(LerRetorno(arquivo), u"OK|1");
  const TZuvoCedente& c = Boleto().Cedente();
  // The file's name is the beneficiary's own, upper-cased: the host's spelling stays.
  EXPECT_EQ(c.NomeCedente(), u"Empresa Teste Ltda");
  // The header's five digits 00101 come back as four, and the twelve of the account, 000000012345,
  // as eight.
  EXPECT_EQ(c.Agencia(), u"0101");
  EXPECT_EQ(c.Conta(), u"00012345");
  EXPECT_EQ(c.Convenio(), u"123456");
  EXPECT_EQ(Dados(0)[11], u"02-Entrada Confirmada");
}

TEST_F(ExportsCecred, Retorno240Refusals) {
  std::u16string outro = Header240();
  // replace counts from 0, so 18 is column 19, where the header has its CNPJ. The new number has
  // the same 14 digits, which keeps the later columns in place.
  outro.replace(18, 14, u"99999999000191");
  EXPECT_EQ(LerRetorno(Grava("outro.ret", {outro, SegmentoT(u"02", u"1", u"")})),
            u"CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!");
  // Another bank's number, with the layout asked directly.
  Boleto().SetNomeArqRetorno(u"ret.ret");
  // The lines go straight to the reader, with no file opened. The name the message begins with
  // therefore has to be set by hand, and the refusal arrives as an exception instead of a returned
  // text.
  TStringList linhas;
  linhas.Add(Header240(u"001"));
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  try {
    Cecred().LerRetorno240(linhas);
    // Reached only if the reader accepts the header of bank 001.
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"ret.retnãoé um arquivo de retorno do Banco Cecred");
  }
}

// The name differs from the host's on purpose of the comparison: a title read without the host's
// leave must not bring EMPRESA DO ARQUIVO into the beneficiary. Dates have a two-digit year here,
// so 160324 is 16/03/2024, and the file number 42 sits at column 41.
std::u16string Header400(const char16_t* banco = u"085") {
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA").Em(27, u"0101").Em(31, u"5").Em(32, u"00012345").Em(40, u"6")
      .Em(41, u"000042").Em(47, u"EMPRESA DO ARQUIVO").Em(77, banco).Em(80, u"CECRED").Em(95, u"160324")
      .Em(395, u"000001");
}

// One line holds the whole title, with no second segment. Amounts have 13 digits and the tariff 7.
// The paid amount, 1232,47, less the tariff of 2,50 gives the 1229,97 at column 306, so the two
// can be told apart when checked.
std::u16string Detalhe400(const char16_t* ocorrencia, const char16_t* motivo, const char16_t* nossoNumero) {
  return Linha(400)
      .Em(1, u"7").Em(39, u"SEU-400").Em(64, nossoNumero).Em(87, motivo).Em(107, u"17").Em(109, ocorrencia)
      .Em(111, u"120424").Em(117, u"NF-4001").Em(147, u"100424").Em(153, u"0000000123456").Em(176, u"150424")
      .Em(182, u"0000250").Em(189, u"0000000000111").Em(215, u"0000000000007").Em(228, u"0000000000500")
      .Em(241, u"0000000001000").Em(254, u"0000000123247").Em(267, u"0000000000041").Em(280, u"0000000000222")
      .Em(306, u"0000000122997");
}

// Three details cover a refusal with a reason, a settlement with a blank one and an unknown
// occurrence. The header and the type 9 trailer must not count as titles.
TEST_F(ExportsCecred, Retorno400) {
  const auto arquivo = Grava("ret400.ret", {
      Header400(),
      Detalhe400(u"03", u"80", u"00123456000000123"),
      Detalhe400(u"06", u"  ", u"00123456000000124"),
      Detalhe400(u"55", u"12", u"00123456000000125"),
      Linha(400).Em(1, u"9").Em(395, u"000005"),
  });
  ASSERT_EQ(LerRetorno(arquivo), u"OK|3");
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 16));
  // Without the host's leave the header's beneficiary data is only compared.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"");

  const auto d = Dados(0);
  EXPECT_EQ(d[1], u"00000000000000123");
  EXPECT_EQ(d[2], u"NF-4001");
  EXPECT_EQ(d[3], u"1234,56");
  // What the payer paid (254-266), not the amount the bank posts after its tariff (306-318).
  EXPECT_EQ(d[4], u"1232,47");
  EXPECT_EQ(d[9], u"17");
  // Occurrence 03 is a refused command in this family, where the 240 layout reads it as a refused
  // registration.
  EXPECT_EQ(Titulo(0).OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
  EXPECT_EQ(d[11], u"03-Comando recusado (Motivo indicado na posição 087/088)");
  EXPECT_EQ(d[14], u"10");
  EXPECT_EQ(d[15], u"15/04/2024");
  EXPECT_EQ(d[17], u"2,5");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(Trim(t.SeuNumero()), u"SEU-400");
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(111));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(7));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(41));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(222));
  ASSERT_EQ(t.MotivoRejeicaoComando().Count(), 1);
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando()[0], u"80-Nosso número inválido");
  // The settlement code is filled for the settled title below and stays empty for a refused one.
  EXPECT_EQ(t.CodigoLiquidacao(), u"");

  // Settlement with a blank motive: "00"; the settlement code and its description.
  TZuvoTitulo& t2 = Titulo(1);
  EXPECT_EQ(t2.MotivoRejeicaoComando()[0], u"00");
  EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando()[0], u"Liquidado, retorno não mapeado");
  // This is the occurrence, 06, and not the reason, which was blank.
  EXPECT_EQ(t2.CodigoLiquidacao(), u"06");
  EXPECT_EQ(t2.CodigoLiquidacaoDescricao(), u"06-Liquidação Normal");
  // An unknown occurrence keeps its code; its motive is not read (outside 02 to 10).
  EXPECT_EQ(Dados(2)[11], u"55-Outras Ocorrências");
  EXPECT_EQ(Titulo(2).MotivoRejeicaoComando().Count(), 0);
}

TEST_F(ExportsCecred, Retorno400Refusals) {
  std::u16string outraConta = Header400();
  // Index 31 is column 32, the account. The agency stays right, so the account alone causes the
  // refusal.
  outraConta.replace(31, 8, u"00099999");
  EXPECT_EQ(LerRetorno(Grava("conta.ret", {outraConta, Detalhe400(u"02", u"00", u"1")})),
            u"Agencia: 0101 \\ Conta: 00099999 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Empresa Teste Ltda");

  Boleto().SetNomeArqRetorno(u"ret.ret");
  TStringList linhas;
  linhas.Add(Header400(u"001"));
  // The layout is set and the 400 reader called directly, so the exception reaches the test. Its
  // text is compared character by character, spacing included.
  Boleto().SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  try {
    Cecred().LerRetorno400(linhas);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"ret.retnão é um arquivo de retorno do Banco Cecred");
  }
  // A motive that is not a number stops the reading, naming its columns.
  const auto motivo = Grava("motivo.ret", {Header400(), Detalhe400(u"03", u"AB", u"1")});
  EXPECT_EQ(LerRetorno(motivo), u"Arquivo de retorno \"" + FromUtf8(motivo.string()) +
                                    u"\", linha 2, posições 87 a 88: 'AB' is not a valid integer value");
}

// A host that selected another bank reaches this layout through a return file of bank 085.
TEST_F(ExportsCecred, ReturnFileSwitchesTheLayout) {
  // The other bank must be selected before the file is read, otherwise the switch checked below
  // would prove nothing.
  EXPECT_EQ(teste::DefineBancoDireto("cobSicred"), u"OK");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(teste::DefineBoletoDireto(opcoes), u"OK");
  ASSERT_EQ(LerRetorno(Grava("ret400.ret", {Header400(), Detalhe400(u"02", u"50", u"00123456000000123")})),
            u"OK|1");
  // The selected bank now follows the file. The description in the next check comes from this
  // bank's CNAB 400 table, so the titles were read with its layout too.
  EXPECT_EQ(Boleto().Banco().Numero(), 85);
  EXPECT_EQ(Titulo(0).DescricaoMotivoRejeicaoComando()[0], u"50-Sacado DDA");
}

}  // namespace
}  // namespace tavro::teste_cecred
