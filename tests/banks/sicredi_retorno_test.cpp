// Sicredi return files of both families, typed column by column from the bank's tables with a
// distinct value in every field, read through the component's return driver.

#include <functional>
#include <sstream>
#include <vector>

#include "banks/sicredi_cenario.h"

namespace tavro::teste_sicredi {
namespace {

using enum TZuvoTipoOcorrencia;

// Joins the lines with CRLF, the last one included, and converts the text to ANSI before the
// driver reads it, so columns are counted on the same bytes a real file would have. The file name
// is set first because refusal messages quote it. An exception from the reader passes through, so
// a test that expects one must wrap the call in Mensagem.
void Ler(CenarioSicredi& c, const std::vector<std::u16string>& linhas) {
  std::u16string texto;
  for (const std::u16string& l : linhas) texto += l + u"\r\n";
  std::istringstream arquivo(NativeStringToAnsi(texto));
  c.boleto.SetNomeArqRetorno(u"retorno.ret");
  c.boleto.LerRetorno(arquivo);
}

// Copies the list into a vector so that one comparison covers the count, the order and the text of
// its entries.
std::vector<std::u16string> Lista(const TStringList& l) { return {l.begin(), l.end()}; }

// Gives the text of the Exception that f raises. If f returns normally the fixed text comes back
// instead, so a missing refusal fails the comparison with a readable value. Exceptions of other
// types are not caught and fail the test.
std::u16string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

// --- CNAB 400 ---------------------------------------------------------------------------------

std::u16string Header400(const char16_t* codigo = u"12345", const char16_t* documento = u"11222333000181") {
  // Em takes a column counted from 1 and the text to lay there. The beneficiary code fills 27-31
  // and the document 32-45, so a longer code would run into the document. The date at 95 is year
  // first, while the detail's dates at 111 and 147 are day first with a two-digit year.
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA")
      .Em(27, codigo)
      .Em(32, documento)
      .Em(77, u"748SICREDI")
      .Em(95, u"20240320")
      .Em(111, u"0000042")
      .Em(395, u"000001");
}

// Wallet A, settled, with every field of the detail.
std::u16string Liquidado400() {
  // Amounts are thirteen digits in cents: 0000000123456 is 1234,56. The reasons at 319 are five
  // pairs in ten columns, here H5, X0, a blank, 00 and A8, so the skipping of blanks and zeros is
  // tried in the middle of the field and not just at its end.
  return Linha(400)
      .Em(1, u"1")
      .Em(14, u"A")
      .Em(48, u"242000125")
      .Em(109, u"06")
      .Em(111, u"200324")
      .Em(117, u"NF-1001")
      .Em(147, u"100424")
      .Em(153, u"0000000123456")
      .Em(175, u"C")
      .Em(176, u"0000000000190")
      .Em(189, u"0000000000025")
      .Em(228, u"0000000000500")
      .Em(241, u"0000000001000")
      .Em(254, u"0000000122900")
      .Em(267, u"0000000000041")
      .Em(280, u"0000000000007")
      .Em(319, u"H5X0  00A8")
      .Em(329, u"20240322")
      .Em(395, u"000002");
}

// Laid at column 57 in CNAB 400 and at 82 in segment Y of CNAB 240. A longer text must still end
// before the next field, which starts at 135 in the first and at 159 in the second.
constexpr std::u16string_view kUrl = u"pix.sicredi.com.br/qr/v2/cobv/9d36b84f-c70b-478f";
constexpr std::u16string_view kEmv = u"00020101021226840014br.gov.bcb.pix2562pix.sicredi.com.br/qr/v2/cobv/9d36b84f63041D3A";

TEST(SicrediRetorno400, DetailsBecomeTitlesWithPixData) {
  CenarioSicredi c;
  // The record of type 8 belongs to the title on the line before it, so its place in the list
  // matters. Moving it would give the PIX data to another title or to none.
  Ler(c, {Header400(), Liquidado400(),
          Linha(400).Em(1, u"8").Em(21, u"TxId01abc").Em(57, kUrl).Em(135, kEmv).Em(395, u"000003"),
          // Wallet C: nine digits of nosso número, no due date, kind or expenses, one reason.
          Linha(400).Em(1, u"1").Em(14, u"C").Em(48, u"242000133").Em(57, u"777777").Em(109, u"03")
              .Em(111, u"210324").Em(117, u"NF-1002").Em(147, u"110424").Em(153, u"0000000000500").Em(175, u"B")
              .Em(176, u"0000000000190").Em(319, u"A1B4      ").Em(395, u"000004"),
          Linha(400).Em(1, u"1").Em(14, u"1").Em(48, u"242000141").Em(109, u"19").Em(295, u"A").Em(395, u"000005"),
          Linha(400).Em(1, u"1").Em(14, u"1").Em(48, u"242000150").Em(109, u"19").Em(295, u"D").Em(395, u"000006"),
          Linha(400).Em(1, u"1").Em(14, u"1").Em(48, u"242000168").Em(109, u"24").Em(319, u"48").Em(395, u"000007"),
          Linha(400).Em(1, u"9").Em(2, u"748").Em(395, u"000008")});

  // The number comes from 0000042 at column 111, with its leading zeros dropped.
  EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
  EXPECT_EQ(c.boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  // Five records start with 1; the PIX record and the trailer add no title. This is an ASSERT
  // because the indexes below would run past the end of a shorter list.
  ASSERT_EQ(lista.Count(), 5);

  TZuvoTitulo& pago = lista[0];
  EXPECT_EQ(pago.Carteira(), u"A");
  EXPECT_EQ(pago.NossoNumero(), u"242000125");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  // The letter C at column 175 is the file's code for this kind.
  EXPECT_EQ(pago.EspecieDoc(), u"NP");
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(190));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(25));
  // SeuNumero keeps the full ten columns from 117, so seven characters are followed by three
  // blanks. NumeroDocumento comes from the same text with the blanks trimmed.
  EXPECT_EQ(pago.SeuNumero(), u"NF-1001   ");
  EXPECT_EQ(pago.NumeroDocumento(), u"NF-1001");
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(122900));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(41));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(7));
  // The credit date at 329 and the occurrence date at 111 are two days apart, so taking one for
  // the other would show.
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 3, 22));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  EXPECT_EQ(pago.OcorrenciaOriginal().Descricao(), u"06-Liquidação Normal");
  // The first reason always, then those that are neither blank nor "00".
  EXPECT_EQ(Lista(pago.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"H5", u"X0", u"A8"}));
  // Descriptions stand in the same order as the codes above, one for each, so the two lists can be
  // read side by side by index.
  EXPECT_EQ(Lista(pago.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{
                u"H5-Recebimento de liquidação fora da rede Sicredi - VLB Inferior - Via compensação",
                u"X0-Pago com cheque",
                u"A8-Recebimento da liquidação fora da rede Sicredi - via compensação eletrônica"}));
  EXPECT_EQ(pago.QrCode().txId(), u"TxId01abc");
  EXPECT_EQ(pago.QrCode().url(), kUrl);
  EXPECT_EQ(pago.QrCode().emv(), kEmv);

  TZuvoTitulo& recusado = lista[1];
  EXPECT_EQ(recusado.Carteira(), u"C");
  // The line has 777777 right after these nine digits, at column 57. A read that took too many
  // columns would pick them up.
  EXPECT_EQ(recusado.NossoNumero(), u"242000133");
  // The line does hold 110424 at column 147, so zero here shows that the field is passed over for
  // wallet C, not that it was blank. The same goes for the letter B, which still gives DM, and for
  // the 190 cents of expenses.
  EXPECT_EQ(recusado.Vencimento(), 0);
  EXPECT_EQ(recusado.EspecieDoc(), u"DM");
  EXPECT_EQ(recusado.ValorDespesaCobranca(), Currency());
  EXPECT_EQ(recusado.ValorDocumento(), Currency::FromCents(500));
  EXPECT_EQ(recusado.DataCredito(), 0);
  EXPECT_EQ(recusado.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
  // The field holds A1 and then B4. For wallet C the reading stops after the first pair.
  EXPECT_EQ(Lista(recusado.MotivoRejeicaoComando()), std::vector<std::u16string>{u"A1"});
  EXPECT_EQ(Lista(recusado.DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"A1-Praça do sacado não cadastrada"});
  // The PIX record came before this title, so its data must stay with the first one and not carry
  // over.
  EXPECT_TRUE(recusado.QrCode().txId().empty());

  // Occurrence 19 takes its reason from the single letter at column 295. The pairs at 319 are
  // blank on these lines, and no "00" is added for them.
  EXPECT_EQ(lista[2].OcorrenciaOriginal().Tipo(), toRetornoRecebimentoInstrucaoProtestar);
  EXPECT_EQ(Lista(lista[2].MotivoRejeicaoComando()), std::vector<std::u16string>{u"A"});
  EXPECT_EQ(Lista(lista[2].DescricaoMotivoRejeicaoComando()), std::vector<std::u16string>{u"A - Aceito"});
  EXPECT_EQ(Lista(lista[3].DescricaoMotivoRejeicaoComando()), std::vector<std::u16string>{u"D - Desprezado"});

  TZuvoTitulo& cep = lista[4];
  EXPECT_EQ(cep.OcorrenciaOriginal().Tipo(), toRetornoEntradaRejeitaCEPIrregular);
  EXPECT_EQ(cep.OcorrenciaOriginal().Descricao(), u"24-Entrada Rejeitada por CEP Irregular");
  EXPECT_EQ(Lista(cep.DescricaoMotivoRejeicaoComando()), std::vector<std::u16string>{u"48-CEP irregular"});
  // The letter of the kind, back to the kind: blank and K are "OS".
  EXPECT_EQ(cep.EspecieDoc(), u"OS");

  // The host numbers its titles with five digits again.
  EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 5);
}

// The last detail has neither a sequence number nor a trailer after it, yet it must still enter
// the list: a title may not depend on a following line to be stored.
TEST(SicrediRetorno400, LastDetailWithoutTrailerUnknownCodeAndBlankReasons) {
  CenarioSicredi c;
  // A PIX record before any title belongs to none; no trailer follows the last detail.
  Ler(c, {Header400(), Linha(400).Em(1, u"8").Em(21, u"orfao").Em(57, kUrl).Em(135, kEmv),
          Linha(400).Em(1, u"1").Em(14, u"A").Em(48, u"242000125").Em(109, u"99").Em(395, u"000003"),
          Linha(400).Em(1, u"1").Em(14, u"A").Em(48, u"242000133").Em(109, u"02").Em(319, u"  00  0000")});
  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  ASSERT_EQ(lista.Count(), 2);
  const TZuvoOcorrencia& desconhecida = lista[0].OcorrenciaOriginal();
  // Code 99 is not a known occurrence. The title is kept under the general type, and CodigoBanco
  // still holds the code from the file so that a host can tell which one it was.
  EXPECT_EQ(desconhecida.Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecida.CodigoBanco(), u"99");
  EXPECT_EQ(desconhecida.Descricao(), u"99-Outras Ocorrências");
  // The PIX record stood before this title. Its data must not be held back and given to the next
  // title read.
  EXPECT_TRUE(lista[0].QrCode().url().empty());
  EXPECT_EQ(Lista(lista[0].DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"00 - Motivos não identificados"});
  // A blank first reason reads "00"; blanks and zeros after it add nothing.
  EXPECT_EQ(Lista(lista[1].MotivoRejeicaoComando()), std::vector<std::u16string>{u"00"});
  // The field "  00  0000" splits into blank, 00, blank, 00, 00. The first pair becomes "00" and
  // the other four are dropped, which leaves one entry.
  EXPECT_EQ(Lista(lista[1].DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"00-Ocorrência aceita, entrada confirmada"});
}

TEST(SicrediRetorno400, BeneficiaryFromTheHeader) {
  {
    // Same beneficiary, not read from the file: only compared, it stays as it was.
    CenarioSicredi c;
    // The header carries 00345, so this passes only if leading zeros do not count in the
    // comparison. A mismatch would raise, as the refusals test shows, and end this test.
    c.Cedente().SetCodigoCedente(u"345");
    Ler(c, {Header400(u"00345"), Liquidado400()});
    // Still three digits: the padded form of the header does not replace the host's value.
    EXPECT_EQ(c.Cedente().CodigoCedente(), u"345");
    EXPECT_EQ(c.Cedente().CNPJCPF(), u"11.222.333/0001-81");
    EXPECT_EQ(c.Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
    EXPECT_EQ(c.Cedente().Agencia() + c.Cedente().AgenciaDigito() + c.Cedente().Conta(), u"0100" u"02" u"12345");
    EXPECT_EQ(c.Cedente().NomeCedente(), u"Empresa Teste Ltda");
  }
  {
    // Read from the file: what the header does not carry stays as it was; a CPF comes as a
    // document of fourteen digits that is no CNPJ.
    CenarioSicredi c;
    // Must be set before the read. Without it the code 54321 would be refused, since the
    // beneficiary has 12345.
    c.boleto.SetLeCedenteRetorno(true);
    Ler(c, {Header400(u"54321", u"00012345678909"), Liquidado400()});
    EXPECT_EQ(c.Cedente().CodigoCedente(), u"54321");
    EXPECT_EQ(c.Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
    // The document 00012345678909 loses its three leading zeros, is taken as a CPF of eleven
    // digits and is stored with punctuation.
    EXPECT_EQ(c.Cedente().CNPJCPF(), u"123.456.789-09");
    EXPECT_EQ(c.Cedente().Agencia() + c.Cedente().AgenciaDigito() + c.Cedente().Conta() + c.Cedente().ContaDigito() +
                  c.Cedente().NomeCedente(),
              u"0100" u"02" u"12345" u"6" u"Empresa Teste Ltda");
  }
  {
    // A file without document leaves the beneficiary's document and kind alone.
    CenarioSicredi c;
    c.Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
    c.Cedente().SetCNPJCPF(u"111.444.777-35");
    // Fourteen zeros stand for no document. They must not be taken for a CNPJ, which would turn
    // the kind to pJuridica and wipe the CPF set above.
    Ler(c, {Header400(u"12345", u"00000000000000"), Liquidado400()});
    EXPECT_EQ(c.Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
    EXPECT_EQ(c.Cedente().CNPJCPF(), u"111.444.777-35");
  }
}

TEST(SicrediRetorno400, Refusals) {
  CenarioSicredi c;
  c.boleto.SetNomeArqRetorno(u"retorno.ret");
  TStringList outroBanco;
  // The reader is called directly with a list, so the file name is set by hand above instead of by
  // Ler. The line differs from a valid header in the bank number at 77, which is what has to be
  // refused.
  outroBanco.Add(Linha(400).Em(1, u"02RETORNO").Em(77, u"237"));
  EXPECT_EQ(Mensagem([&] { c.Sicredi().LerRetorno400(outroBanco); }),
            u"retorno.retnão é um arquivo de retorno do Sicredi");
  // The size must be back at five even when the reading ends in an exception. The checks after the
  // later refusals rest on the same rule.
  EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 5);

  // LeCedenteRetorno is off here, so a code other than the beneficiary's 12345 is refused instead
  // of being taken over.
  EXPECT_EQ(Mensagem([&] { Ler(c, {Header400(u"54321"), Liquidado400()}); }),
            u"Agencia\\Conta do arquivo inválido");
  // A number too long for nine digits stops the reading; the size is five again.
  EXPECT_EQ(Mensagem([&] {
              Ler(c, {Header400(), Linha(400).Em(1, u"1").Em(14, u"A").Em(48, u"1234567890").Em(109, u"06")});
            }),
            u"Arquivo de retorno \"retorno.ret\", linha 2: Tamanho Máximo do Nosso Número é: 9");
  EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 5);
  // A size the host chose is kept across a reading.
  c.boleto.Banco().SetTamanhoMaximoNossoNum(7);
  // The number on this line has nine digits and is accepted although the host's size is seven: the
  // limit during a reading is nine whatever the host chose, and the host's own value is put back
  // at the end.
  Ler(c, {Header400(), Liquidado400()});
  EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 7);
}

// --- CNAB 240 ---------------------------------------------------------------------------------

std::u16string Header240(const char16_t* codigo = u"12345") {
  // The bank number opens the line here, while CNAB 400 has it at column 77. The date at 144 is
  // day first, 20032024, unlike the header date of the other family. Account and code share the
  // digits 12345, but the account at 59 is padded to twelve columns.
  return Linha(240)
      .Em(1, u"74800000")
      .Em(18, u"2")
      .Em(19, u"11222333000181")
      .Em(33, codigo)
      .Em(54, u"0100")
      .Em(58, u"2")
      .Em(59, u"000000012345")
      .Em(71, u"6")
      .Em(73, u"EMPRESA RETORNO LTDA")
      .Em(143, u"2")
      .Em(144, u"20032024")
      .Em(158, u"000042");
}

// The date at column 200 is a day after the one in the file header, so the two cannot be confused
// when DataCreditoLanc is checked.
std::u16string Lote240() { return Linha(240).Em(1, u"74800011").Em(9, u"T").Em(200, u"21032024"); }

// Builds the segment that opens a title. Column 133 holds the payer's kind and 134-148 the
// document in fifteen digits; tests swap both at once with replace(132, 16, ...), where 132 is the
// zero-based position of column 133. The reasons are up to five pairs from column 214, and an
// empty text leaves them blank.
std::u16string T240(const char16_t* seq, const char16_t* ocorrencia, const char16_t* nossoNumero,
                    const char16_t* motivos) {
  return Linha(240)
      .Em(1, u"74800013")
      .Em(9, seq)
      .Em(14, u"T")
      .Em(16, ocorrencia)
      .Em(38, nossoNumero)
      .Em(58, u"1")
      .Em(59, u"NF-1001")
      .Em(74, u"10042024")
      .Em(82, u"000000000123456")
      .Em(106, u"SEU-77")
      .Em(133, u"1")
      .Em(134, u"000012345678909")
      .Em(149, u"JOSE DA SILVA")
      .Em(199, u"000000000000190")
      .Em(214, motivos);
}

// Builds the segment that completes the title opened by the T line before it. The amounts are
// fixed, so titles differ just in the credit date, which may be a date, eight blanks or eight
// zeros. The amount paid at 78 and the net amount at 93 differ by 4,00 to tell them apart.
std::u16string U240(const char16_t* seq, const char16_t* credito) {
  return Linha(240)
      .Em(1, u"74800013")
      .Em(9, seq)
      .Em(14, u"U")
      .Em(18, u"000000000000041")
      .Em(33, u"000000000001000")
      .Em(48, u"000000000000500")
      .Em(63, u"000000000000012")
      .Em(78, u"000000000123300")
      .Em(93, u"000000000122900")
      .Em(108, u"000000000000025")
      .Em(123, u"000000000000007")
      .Em(138, u"20032024")
      .Em(146, credito);
}

TEST(SicrediRetorno240, SegmentsTUAndYBecomeTitles) {
  CenarioSicredi c;
  // Keeps the nine digits of the number as they stand in the file. With the option off the last
  // digit is cut, which another test covers.
  c.boleto.SetLerNossoNumeroCompleto(true);
  // The host asks for the file's beneficiary: without LeCedenteRetorno a read changes none of it.
  c.boleto.SetLeCedenteRetorno(true);
  // Four T lines open four titles, and the U and Y lines after each one add to it. The order must
  // hold, because a U or Y line is matched to its title by place.
  Ler(c, {Header240(), Lote240(), T240(u"00001", u"06", u"242000125", u"00  6100  "), U240(u"00002", u"22032024"),
          Linha(240).Em(1, u"74800013").Em(9, u"00003Y").Em(16, u"0104").Em(82, kUrl).Em(159, u"TxId01abc"),
          T240(u"00004", u"02", u"242000133", u"P1        ")
              .replace(132, 16, u"2011222333000181"),
          U240(u"00005", u"        "),
          T240(u"00006", u"03", u"242000141", u"48P477    ").replace(132, 16, u"3011222333000181"),
          U240(u"00007", u"00000000"),
          // A segment Y without URL gives no PIX data.
          Linha(240).Em(1, u"74800013").Em(9, u"00008Y").Em(159, u"TxId02"),
          T240(u"00009", u"99", u"242000150", u"          "), U240(u"00010", u"22032024"),
          Linha(240).Em(1, u"74800015"), Linha(240).Em(1, u"74899999")});

  EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
  EXPECT_EQ(c.boleto.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(c.boleto.DataCreditoLanc(), EncodeDate(2024, 3, 21));
  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  ASSERT_EQ(lista.Count(), 4);

  TZuvoTitulo& pago = lista[0];
  EXPECT_EQ(pago.Sacado().Pessoa(), TZuvoPessoa::pFisica);
  // The field holds fifteen digits, 000012345678909. Kind 1 keeps the last eleven, kind 2 the last
  // fourteen, and kind 3 the whole field, as the titles below show.
  EXPECT_EQ(pago.Sacado().CNPJCPF(), u"12345678909");
  EXPECT_EQ(pago.Sacado().NomeSacado(), u"JOSE DA SILVA");
  EXPECT_EQ(pago.NumeroDocumento(), u"NF-1001");
  // Read from its own field at 106 and trimmed, whereas CNAB 400 takes both numbers from one field
  // and leaves the blanks in this one.
  EXPECT_EQ(pago.SeuNumero(), u"SEU-77");
  EXPECT_EQ(pago.Carteira(), u"1");
  EXPECT_EQ(pago.NossoNumero(), u"242000125");
  EXPECT_EQ(pago.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(pago.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(pago.ValorDespesaCobranca(), Currency::FromCents(190));
  EXPECT_EQ(pago.ValorMoraJuros(), Currency::FromCents(41));
  EXPECT_EQ(pago.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(pago.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(pago.ValorIOF(), Currency::FromCents(12));
  // What the payer paid, both; 93-107 (1229,00) is the net amount credited.
  EXPECT_EQ(pago.ValorPago(), Currency::FromCents(123300));
  EXPECT_EQ(pago.ValorRecebido(), Currency::FromCents(123300));
  EXPECT_EQ(pago.ValorOutrasDespesas(), Currency::FromCents(25));
  EXPECT_EQ(pago.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(pago.DataOcorrencia(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(pago.DataCredito(), EncodeDate(2024, 3, 22));
  EXPECT_EQ(pago.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
  // Every reason that is not blank, "00" included.
  EXPECT_EQ(Lista(pago.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"00", u"61", u"00"}));
  EXPECT_EQ(Lista(pago.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"00 - Outros motivos", u"61 - Liquidação PIX ", u"00 - Outros motivos"}));
  EXPECT_EQ(pago.QrCode().url(), kUrl);
  EXPECT_EQ(pago.QrCode().txId(), u"TxId01abc");
  // No line of the file carries an EMV text, so a filled one was supplied by the component itself.
  // Its content is left open here.
  EXPECT_FALSE(pago.QrCode().emv().empty());

  TZuvoTitulo& confirmado = lista[1];
  EXPECT_EQ(confirmado.Sacado().Pessoa(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(confirmado.Sacado().CNPJCPF(), u"11222333000181");
  EXPECT_EQ(confirmado.OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
  EXPECT_EQ(Lista(confirmado.DescricaoMotivoRejeicaoComando()),
            std::vector<std::u16string>{u"P1 -  Confirmado COM QrCode"});
  // No credit date, and nothing credited: a confirmation is no payment.
  EXPECT_EQ(confirmado.DataCredito(), 0);
  // The Y line before this title belongs to the first one; its PIX data must not carry over.
  EXPECT_TRUE(confirmado.QrCode().url().empty());

  TZuvoTitulo& recusado = lista[2];
  EXPECT_EQ(recusado.Sacado().Pessoa(), TZuvoPessoa::pOutras);
  EXPECT_EQ(recusado.Sacado().CNPJCPF(), u"011222333000181");
  EXPECT_EQ(Lista(recusado.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"48", u"P4", u"77"}));
  // P4 has no description under this occurrence and gives an empty entry instead of being left
  // out. That keeps the two lists the same length, so 77 still lines up with its own text.
  EXPECT_EQ(Lista(recusado.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"48 - CEP inválido", u"", u"77 - Outros motivos"}));
  // The credit date on this title's U line is eight zeros, which counts as no date just as blanks
  // do.
  EXPECT_EQ(recusado.DataCredito(), 0);
  EXPECT_TRUE(recusado.QrCode().url().empty());

  EXPECT_EQ(lista[3].OcorrenciaOriginal().CodigoBanco(), u"99");
  EXPECT_EQ(lista[3].OcorrenciaOriginal().Descricao(), u"99-Outras Ocorrências");

  // The beneficiary as the header gives it.
  EXPECT_EQ(c.Cedente().NomeCedente(), u"EMPRESA RETORNO LTDA");
  // The agency digit goes from the "02" the scenario starts with to the header's "2", which shows
  // that the values were taken from the file. The account loses its padding: 000000012345 becomes
  // 12345.
  EXPECT_EQ(c.Cedente().CodigoCedente() + c.Cedente().Agencia() + c.Cedente().AgenciaDigito() + c.Cedente().Conta() +
                c.Cedente().ContaDigito(),
            u"12345" u"0100" u"2" u"12345" u"6");
  EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 5);
}

// A blank credit date is the occurrence's own only for a settlement; a host that takes a credit
// date for a payment must not see one on a title rejected or confirmed.
TEST(SicrediRetorno240, ABlankCreditDateIsTheOccurrencesOnlyForASettlement) {
  CenarioSicredi c;
  // The four titles have the same occurrence date and a blank credit date, and differ in the
  // occurrence: 06 and 17 settle a title, 03 rejects it and 02 confirms it.
  Ler(c, {Header240(), Lote240(), T240(u"00001", u"06", u"242000125", u"          "), U240(u"00002", u"        "),
          T240(u"00003", u"17", u"242000133", u"          "), U240(u"00004", u"        "),
          T240(u"00005", u"03", u"242000141", u"          "), U240(u"00006", u"        "),
          T240(u"00007", u"02", u"242000150", u"          "), U240(u"00008", u"        ")});
  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  ASSERT_EQ(lista.Count(), 4);
  // Taken from the occurrence date at column 138 of the U line, since the credit date at 146 is
  // blank.
  EXPECT_EQ(lista[0].DataCredito(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(lista[1].DataCredito(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(lista[2].DataCredito(), 0);
  EXPECT_EQ(lista[3].DataCredito(), 0);
}

TEST(SicrediRetorno240, WithoutTheWholeNumberTheCheckDigitIsLeftOut) {
  CenarioSicredi c;
  Ler(c, {Header240(), Lote240(), T240(u"00001", u"06", u"242000125", u""), U240(u"00002", u"22032024")});
  ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 1);
  // The last digit of 242000125 is cut, leaving 24200012, and a zero on the left brings it back to
  // nine digits.
  EXPECT_EQ(c.boleto.ListadeBoletos()[0].NossoNumero(), u"024200012");
}

TEST(SicrediRetorno240, FileEndingAfterASegmentT) {
  CenarioSicredi c;
  // A T segment on the line before the last, and one on the last line: no trailer follows.
  Ler(c, {Header240(), Lote240(), T240(u"00001", u"06", u"242000125", u""), U240(u"00002", u"22032024"),
          T240(u"00003", u"02", u"242000133", u"")});
  TListadeBoletos& lista = c.boleto.ListadeBoletos();
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista[0].ValorRecebido(), Currency::FromCents(123300));
  EXPECT_EQ(lista[1].OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
  // The U line before this title reported 1233,00 for the first one. Zero here shows that a title
  // without its own U line does not inherit those amounts.
  EXPECT_EQ(lista[1].ValorRecebido(), Currency());
}

TEST(SicrediRetorno240, BeneficiaryKindStaysAndRefusals) {
  CenarioSicredi c;
  c.boleto.SetNomeArqRetorno(u"retorno.ret");
  // A beneficiary with a CPF reads the document at 22-32 and keeps its kind: the next file reads
  // the same way.
  c.Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
  c.Cedente().SetCNPJCPF(u"111.444.777-35");
  // Lays a whole valid header at column 1 and then overwrites the kind and the document. The CPF
  // is padded to fourteen digits, so its eleven digits fall on 22-32.
  const std::u16string header = Linha(240).Em(1, Header240()).Em(18, u"1").Em(19, u"00011144477735");
  // The second pass uses the beneficiary as the first one left it. If a read changed the kind to
  // pJuridica, the next would read the document from the wrong columns.
  for (int vez = 0; vez < 2; ++vez) {
    Ler(c, {header, Lote240(), T240(u"00001", u"06", u"242000125", u""), U240(u"00002", u"22032024")});
    EXPECT_EQ(c.Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
    EXPECT_EQ(c.Cedente().CNPJCPF(), u"111.444.777-35");
  }

  TStringList outroBanco;
  // The "2" at column 143 is the same as in a valid header, so the bank number is what causes the
  // refusal.
  outroBanco.Add(Linha(240).Em(1, u"23700000").Em(143, u"2"));
  EXPECT_EQ(Mensagem([&] { c.Sicredi().LerRetorno240(outroBanco); }),
            u"\"retorno.ret\" não é um arquivo de retorno do(a) SICREDI");
  // The agency matches and the code does not. What the message calls "Conta" is the code from
  // column 33, not the account at 59, which is still 12345. The check comes before any title, so a
  // header and a batch line are enough.
  EXPECT_EQ(Mensagem([&] { Ler(c, {Header240(u"54321"), Lote240()}); }),
            u"Agencia: 0100 \\ Conta: 54321 do arquivo não correspondem aos dados do Cedente!");
  EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 5);
}

}  // namespace
}  // namespace tavro::teste_sicredi
