// SICOOB return files of both families, typed column by column with a distinct value in every
// field the readers take, read through BOL_LerRetorno and checked through BOL_DadosTitulo; then
// the beneficiary checks and refusals through the layout.

#include "banks/sicoob_cenario.h"

namespace tavro::teste_sicoob {
namespace {

using enum TZuvoTipoOcorrencia;

// Copies the list into a vector, so that one EXPECT_EQ checks the count, the order and the text of
// the entries together.
std::vector<std::u16string> Lista(const TStringList& l) { return {l.begin(), l.end()}; }

// --- CNAB 240 ---------------------------------------------------------------------------------------

std::u16string Arquivo240(const char16_t* banco = u"756") {
  // Each Em writes its text from a 1-based column, so a literal's length decides where the next
  // field falls: at 53 the agency takes 53-57, its digit 58, the account 59-70 and its digit 71.
  // Adjacent literals mark field borders within one write. The tests below overwrite these columns
  // to make a file of another beneficiary, so moving a field here means moving it there too.
  return Linha(240)
      .Em(1, banco)
      .Em(4, u"0000" u"0")
      .Em(18, u"2" u"11222333000181")
      .Em(33, u"CONV77")
      .Em(53, u"03069" u"1" u"000000012345" u"6" u"0")
      .Em(73, u"COOPERATIVA EXEMPLO")
      .Em(103, u"SICOOB")
      .Em(143, u"2" u"20032024" u"083000" u"000042" u"081");
}

std::u16string Lote240() {
  // The text at 9 ends with the document kind in 18, which puts the 15-digit document at 19-33.
  // The write at 184 holds the file number in 184-191, its date in 192-199 and the credit date in
  // 200-207. The agency starts at 54 here and at 53 in the file header, so the two records don't
  // share columns.
  return Linha(240)
      .Em(1, u"756" u"0001" u"1" u"T01  040 2" u"011222333000181")
      .Em(54, u"0" u"3069" u"1" u"000000012345" u"6")
      .Em(74, u"COOPERATIVA EXEMPLO")
      .Em(184, u"00000042" u"20032024" u"21032024");
}

// The fields of a T segment that vary between titles. They are written as given, without padding,
// so amounts and dates must come in their full width, and an empty string leaves its columns as
// Linha made them.
struct SegmentoT {
  const char16_t* sequencia;
  const char16_t* ocorrencia;
  // For example 0000000256 is read as number 0000025 with digit 6.
  const char16_t* nossoNumero;  // 38-47, the number and its digit
  const char16_t* carteira;
  const char16_t* documento;
  const char16_t* vencimento;
  const char16_t* valor;
  const char16_t* seuNumero;
  // The document takes 15 positions: an 11-digit one needs four zeros in front and a 14-digit one
  // needs one, or the name no longer starts at 149.
  const char16_t* sacado;  // 133-188: kind, document, name
  const char16_t* tarifa;
  // Up to five codes of two characters from 214 to 223. Spaces count as a code's place, so a gap
  // must be written as two blanks.
  const char16_t* motivos;
};

std::u16string T(const SegmentoT& s) {
  return Linha(240)
      .Em(1, u"756" u"0001" u"3")
      .Em(9, s.sequencia)
      .Em(14, u"T ")
      .Em(16, s.ocorrencia)
      .Em(18, u"03069" u"1" u"000000012345" u"6")
      .Em(38, s.nossoNumero)
      .Em(58, s.carteira)
      .Em(59, s.documento)
      .Em(74, s.vencimento)
      .Em(82, s.valor)
      .Em(97, u"756" u"03069" u"1")
      .Em(106, s.seuNumero)
      .Em(131, u"09")
      .Em(133, s.sacado)
      .Em(199, s.tarifa)
      .Em(214, s.motivos);
}

// The eight amounts have 15 digits each and fill 18-137, which is why the dates start at 138: the
// occurrence date in 138-145 and the credit date in 146-153. The occurrence in 16 is fixed at 06
// whatever title the segment follows.
std::u16string U(const char16_t* sequencia, const char16_t* valores, const char16_t* datas) {
  return Linha(240).Em(1, u"756" u"0001" u"3").Em(9, sequencia).Em(14, u"U ").Em(16, u"06").Em(18, valores).Em(138, datas);
}

// The motive at 29 is explained through the occurrence at 16, so the same motive code can mean
// something else under another occurrence.
std::u16string W(const char16_t* sequencia, const char16_t* ocorrencia, const char16_t* motivo) {
  return Linha(240).Em(1, u"756" u"0001" u"3").Em(9, sequencia).Em(14, u"W ").Em(16, ocorrencia).Em(29, motivo);
}

std::u16string Trailers240Lote() { return Linha(240).Em(1, u"756" u"0001" u"5").Em(18, u"000010"); }
std::u16string Trailers240Arquivo() { return Linha(240).Em(1, u"756" u"9999" u"9").Em(18, u"000001" u"000012"); }

// The amount 000000000123456 is in cents and reads as 1234,56, and the tariff as 2,50. The two 00
// motives at the end are fillers that must not reach the title's list of motives.
const SegmentoT kPago{u"00001", u"06", u"0000000256", u"1", u"NF-25", u"10042024", u"000000000123456",
                      u"SEU-25", u"1" u"0000" u"12345678909" u"MARIA DA SILVA", u"000000000000250",
                      u"01" u"02" u"03" u"00" u"00"};
// The blank pair between 08 and A5 checks that the scan of motives goes on past a gap. This title
// is in wallet 3, so a wallet fixed at 1 would show.
const SegmentoT kRecusado{u"00004", u"03", u"0000000263", u"3", u"NF-26", u"11042024", u"000000000000100",
                          u"SEU-26", u"2" u"0" u"11444777000161" u"EMPRESA PAGADORA LTDA", u"000000000000000",
                          u"08" u"  " u"A5" u"00" u"  "};
// With the payer left blank, the title must end with the person kind pOutras. Its single motive,
// 05, is the one expected as the settlement code.
const SegmentoT kAposBaixa{u"00006", u"17", u"0000000271", u"1", u"NF-27", u"12042024", u"000000000000200",
                           u"", u"", u"000000000000000", u"05"};
// Occurrence 77 must be accepted and reported under the general kind with its own number kept, not
// refused.
const SegmentoT kDesconhecido{u"00008", u"77", u"0000000280", u"1", u"NF-28", u"13042024", u"000000000000300",
                              u"", u"", u"000000000000000", u""};

TEST_F(ExportsSicoob, Cnab240ReturnThroughTheExport) {
  // Order matters here: U and W segments complete the title of the last T before them. The W with
  // motive 04 stands before T(kRecusado) and so belongs to kPago. The amounts of the first U,
  // 999,99 among them, must not appear in a title.
  const auto nome = Grava("sicoob240.ret",
                          {Arquivo240(), Lote240(),
                           // A U segment before any T has no title to complete.
                           U(u"00000", u"000000000099999", u"01012024"),
                           T(kPago),
                           U(u"00002",
                             u"000000000000150" u"000000000001000" u"000000000000500" u"000000000000012"
                             u"000000000124106" u"000000000123856" u"000000000000077" u"000000000000033",
                             u"11042024" u"12042024"),
                           W(u"00003", u"28", u"04"), T(kRecusado), U(u"00005", u"", u"00000000" u"00000000"),
                           T(kAposBaixa), U(u"00007", u"", u""), T(kDesconhecido), Trailers240Lote(),
                           Trailers240Arquivo()});
  // Four T segments make four titles; the stray U adds none.
  ASSERT_EQ(LerRetorno(nome), u"OK|4");
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));
  // The credit date comes from 200-207 of the lot header. It differs by a day from the file date,
  // so a reader that takes the wrong field fails here.
  EXPECT_EQ(Boleto().DataCreditoLanc(), EncodeDate(2024, 3, 21));

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Dados gives the title as text fields by position, so the indexes below are part of what
  // callers of the export rely on.
  EXPECT_EQ(pago[1], u"0000025");
  EXPECT_EQ(pago[2], u"NF-25");
  EXPECT_EQ(pago[3], u"1234,56");
  // What the payer paid (78-92), not the net amount credited (93-107).
  EXPECT_EQ(pago[4], u"1241,06");
  // What follows the first 19 digits is the part the layout fills: 1306901 opens with wallet 1 and
  // agency 3069, then come the beneficiary's code as 0123456, the number with its digit as
  // 00000256, and 001.
  EXPECT_EQ(pago[5].substr(19), u"1306901012345600000256001");
  EXPECT_EQ(pago[7], u"3069/12345-6");
  EXPECT_EQ(pago[9], u"1");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  EXPECT_EQ(pago[11], u"06-Liquidação");
  EXPECT_EQ(pago[12], u"06");
  EXPECT_EQ(pago[13], u"MARIA DA SILVA");
  EXPECT_EQ(pago[14], u"10");
  // This is the credit date (146-153); the occurrence date (138-145) is a day earlier and is
  // checked below.
  EXPECT_EQ(pago[15], u"12/04/2024");
  EXPECT_EQ(pago[17], u"2,5");
  {
    const TZuvoTitulo& t = Titulo(0);
    EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
    EXPECT_EQ(t.SeuNumero(), u"SEU-25");
    EXPECT_EQ(t.Sacado().Pessoa(), TZuvoPessoa::pFisica);
    EXPECT_EQ(t.Sacado().CNPJCPF(), u"12345678909");
    // For a settlement, the first motive also becomes the settlement code; the rejected title
    // below leaves it empty although it has motives.
    EXPECT_EQ(t.CodigoLiquidacao(), u"01");
    EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(150));
    EXPECT_EQ(t.ValorDesconto(), Currency::FromCents(1000));
    EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
    EXPECT_EQ(t.ValorIOF(), Currency::FromCents(12));
    EXPECT_EQ(t.ValorPago(), Currency::FromCents(124106));
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(77));
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(33));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 4, 11));
    // Three settlement motives of the T segment, and the fee of the W segment described by its
    // own occurrence.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"01", u"02", u"03", u"04"}));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
              (std::vector<std::u16string>{u"Por Saldo", u"Por Conta", u"Liquidação no Guichê de Caixa em Dinheiro",
                                           u"Tarifa de Protesto"}));
  }

  const auto recusado = Dados(1);
  EXPECT_EQ(recusado[1], u"0000026");
  EXPECT_EQ(recusado[3], u"1");
  EXPECT_EQ(recusado[9], u"3");
  EXPECT_EQ(recusado[11], u"03-Entrada Rejeitada");
  EXPECT_EQ(recusado[13], u"EMPRESA PAGADORA LTDA");
  // Day zero of TDateTime in text form: the zeros in the U segment's dates leave the title without
  // a credit date.
  EXPECT_EQ(recusado[15], u"30/12/1899");
  {
    const TZuvoTitulo& t = Titulo(1);
    EXPECT_EQ(t.Sacado().Pessoa(), TZuvoPessoa::pJuridica);
    EXPECT_EQ(t.Sacado().CNPJCPF(), u"11444777000161");
    EXPECT_EQ(t.CodigoLiquidacao(), u"");
    EXPECT_EQ(t.DataOcorrencia(), 0);
    // A letter code is kept as the bank sent it.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"08", u"A5"}));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
              (std::vector<std::u16string>{u"Nosso Número Inválido", u"A5 - Outros Motivos"}));
  }

  // A payment after write-off is told as such, never as a registration.
  const auto aposBaixa = Dados(2);
  // The export names only a few kinds; the others answer 0.
  EXPECT_EQ(aposBaixa[10], u"0");
  EXPECT_EQ(Titulo(2).OcorrenciaOriginal().Tipo(), toRetornoLiquidadoAposBaixaOuNaoRegistro);
  EXPECT_EQ(aposBaixa[11], u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado");
  EXPECT_EQ(aposBaixa[12], u"17");
  EXPECT_EQ(Titulo(2).CodigoLiquidacao(), u"05");
  EXPECT_EQ(Titulo(2).Sacado().Pessoa(), TZuvoPessoa::pOutras);

  const auto desconhecido = Dados(3);
  EXPECT_EQ(Titulo(3).OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
  EXPECT_EQ(desconhecido[11], u"77-Outras Ocorrências");
  EXPECT_EQ(desconhecido[12], u"77");
}

// A host that lets the file name the bank reaches this layout with another bank selected.
TEST_F(ExportsSicoob, AReturnFileOfTheBankSelectsTheLayout) {
  // Another bank is selected first, so that the change to cobBancoob can come only from reading
  // the file. LeCedenteRetorno has to be applied through Opcoes before the read.
  ASSERT_EQ(teste::DefineBancoDireto("cobBradesco"), u"OK");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(Opcoes(), u"OK");
  const auto nome = Grava("sicoob240.ret", {Arquivo240(), Lote240(), T(kPago), Trailers240Lote(), Trailers240Arquivo()});
  ASSERT_EQ(LerRetorno(nome), u"OK|1");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoob);
  // The file names the beneficiary the host has (its name upper-cased, its account and code
  // zero-filled): the host's own forms stay.
  EXPECT_EQ(Boleto().Cedente().NomeCedente(), u"Cooperativa Exemplo");
  EXPECT_EQ(Boleto().Cedente().CodigoCedente(), u"123456");
  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[7], u"3069/12345-6");
  EXPECT_EQ(pago[11], u"06-Liquidação");
  // The code read with its leading zeros gives the barcode the same code as the beneficiary's.
  EXPECT_EQ(pago[5].substr(19), u"1306901012345600000256001");
  // The layout stays selected for what comes next.
  ASSERT_EQ(LerRetorno(nome), u"OK|1");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoob);
}

TEST_F(ExportsSicoob, AnotherBanksFileIsRefused) {
  // The bank code is checked against the selected bank before the layout is asked, so the message
  // differs from the layout's own refusal tested further down.
  const auto nome = Grava("outro.ret", {Arquivo240(u"001"), Lote240(), Trailers240Arquivo()});
  EXPECT_EQ(LerRetorno(nome), u"Arquivo de retorno de banco diferente do Cedente");
}

// Calls the layout's reader directly, without the export and its bank check. The beneficiary is
// the one set up by AmbienteSicoob, and the file name is set because the refusal text quotes it.
class SicoobRetorno240 : public AmbienteSicoob {
 protected:
  SicoobRetorno240() {
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
    boleto.SetNomeArqRetorno(u"ret.ret");
  }

  // Turns a refusal into its message and a completed read into OK, so a test can compare both as
  // text and then look at what the read left in boleto.
  std::u16string Ler(const std::vector<std::u16string>& linhas) {
    TStringList l;
    for (const std::u16string& s : linhas) l.Add(s);
    try {
      Sicoob().LerRetorno240(l);
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"OK";
  }
};

TEST_F(SicoobRetorno240, TheFileMustBeSicoobs) {
  EXPECT_EQ(Ler({Arquivo240(u"001"), Lote240()}), u"ret.retnão é um arquivo de retorno do SICOOB");
}

// Without LeCedenteRetorno the file's document, agency and account must match the host's. Agencies
// compare as numbers, since 03069 in the file matches 3069 in the host; hence 0306A ends in a
// conversion error. The account's digit counts too, though the message shows the file's account
// without it: 000000012345 is refused there only because its digit is 7 instead of 6.
TEST_F(SicoobRetorno240, TheFileMustBeTheBeneficiarys) {
  struct Caso {
    const char* caso;
    int coluna;
    const char16_t* valor;
    bool lote;
    const char16_t* mensagem;
  } casos[] = {
      {"document", 19, u"011444777000161", true, u"CNPJ\\CPF do arquivo inválido"},
      {"agency", 53, u"03070", false, u"Agencia do arquivo 03070 inválida, config 3069"},
      {"agency not a number", 53, u"0306A", false, u"'0306A' is not a valid integer value"},
      {"account", 59, u"000000012399", false, u"Conta do arquivo 000000012399 inválida, config 0000000123456"},
      {"account digit", 71, u"7", false, u"Conta do arquivo 000000012345 inválida, config 0000000123456"},
  };
  for (const Caso& c : casos) {
    // A complete record is laid down first and one field is then written over it, so each case
    // differs from a good file in a single field. The document is changed in the lot header, the
    // others in the file header.
    const std::u16string arquivo = c.lote ? Arquivo240() : std::u16string(Linha(240).Em(1, Arquivo240()).Em(c.coluna, c.valor));
    const std::u16string lote = c.lote ? std::u16string(Linha(240).Em(1, Lote240()).Em(c.coluna, c.valor)) : Lote240();
    EXPECT_EQ(Ler({arquivo, lote, T(kPago)}), c.mensagem) << c.caso;
    // The refusal comes before a title is added, so nothing of the file is left behind.
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 0) << c.caso;
  }
  // The same file with the beneficiary's data is read.
  EXPECT_EQ(Ler({Arquivo240(), Lote240(), T(kPago)}), u"OK");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST_F(SicoobRetorno240, BeneficiaryReadFromTheFile) {
  boleto.SetLeCedenteRetorno(true);
  // The blanks after the name are needed: they cover the end of the longer COOPERATIVA EXEMPLO
  // already there. The lot header keeps the old agency and account, so the values expected below
  // must come from the file header.
  const std::u16string arquivo =
      Linha(240).Em(1, Arquivo240()).Em(53, u"03070" u"9" u"000000099999" u"1").Em(73, u"JOSE DA SILVA        ");
  const std::u16string lote = Linha(240).Em(1, Lote240()).Em(18, u"1" u"000012345678909");
  ASSERT_EQ(Ler({arquivo, lote, T(kPago)}), u"OK");
  const TZuvoCedente& c = Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(c.NomeCedente(), u"JOSE DA SILVA");
  EXPECT_EQ(c.Agencia(), u"3070");
  // The header's agency digit (58).
  EXPECT_EQ(c.AgenciaDigito(), u"9");
  EXPECT_EQ(c.Conta(), u"000000099999");
  EXPECT_EQ(c.ContaDigito(), u"1");
  // With this option the code is the account followed by its digit: 000000099999 and 1 give
  // 0000000999991, thirteen positions.
  EXPECT_EQ(c.CodigoCedente(), u"0000000999991");
  // The code read carries leading zeros beyond its ten positions; the digit still works.
  EXPECT_EQ(Sicoob().CalcularDigitoVerificador(boleto.ListadeBoletos()[0]).size(), 1u);

  // A document that fails its validation leaves the beneficiary's document as it was; the file
  // is read.
  const std::u16string loteRuim = Linha(240).Em(1, Lote240()).Em(18, u"2" u"011222333000199");
  EXPECT_EQ(Ler({Arquivo240(), loteRuim, T(kPago)}), u"OK");
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
}

TEST_F(SicoobRetorno240, OptionalDataNeverStopsTheFile) {
  const std::u16string loteSemCredito = Linha(240).Em(1, Lote240()).Em(200, u"00000000");
  boleto.SetDataCreditoLanc(EncodeDate(2024, 1, 2));
  // Both W segments follow T(kPago), so their motives are added after that title's three. A blank
  // motive in a W is recorded as 00, while a 00 in a T is skipped; X1 has no description and keeps
  // its code in the text.
  ASSERT_EQ(Ler({Arquivo240(), loteSemCredito, T(kPago), W(u"00002", u"02", u"  "), W(u"00003", u"03", u"X1"),
                 T(kRecusado)}),
            u"OK");
  // No trailer: both titles are read; a zero credit date leaves the component's as it was.
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 1, 2));
  const TZuvoTitulo& t = boleto.ListadeBoletos()[0];
  EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"01", u"02", u"03", u"00", u"X1"}));
  EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
            (std::vector<std::u16string>{u"Por Saldo", u"Por Conta", u"Liquidação no Guichê de Caixa em Dinheiro",
                                         u"Outros Motivos", u"X1 - Outros Motivos"}));
}

// The due date is read with its four-digit year, so no century window moves it.
TEST_F(SicoobRetorno240, DueDateKeepsItsCentury) {
  SegmentoT longe = kPago;
  longe.vencimento = u"10042080";
  ASSERT_EQ(Ler({Arquivo240(), Lote240(), T(longe)}), u"OK");
  EXPECT_EQ(boleto.ListadeBoletos()[0].Vencimento(), EncodeDate(2080, 4, 10));
}

// --- CNAB 400 ---------------------------------------------------------------------------------------

std::u16string Cabecalho400() {
  // The beneficiary's code is in 32-39 with its digit in 40. The file date has a two-digit year in
  // 95-100, followed by the file number in 101-107.
  return Linha(400)
      .Em(1, u"02RETORNO01COBRANCA")
      .Em(27, u"3069" u"1" u"00123456" u"7")
      .Em(47, u"COOPERATIVA EXEMPLO")
      .Em(77, u"756BANCOOBCED")
      .Em(95, u"200324" u"0000042")
      .Em(395, u"000001");
}

// The detail fields that vary between titles. Dates have six digits here and amounts thirteen,
// against eight and fifteen in the 240-column family.
struct Detalhe400 {
  const char16_t* inscricao;  // 2-17
  const char16_t* nossoNumero;  // 63-74
  const char16_t* carteira;
  const char16_t* ocorrencia;
  const char16_t* dataOcorrencia;
  const char16_t* documento;
  const char16_t* vencimento;
  const char16_t* valor;
  const char16_t* credito;
  // One run of nine amounts, with the tariff seven digits wide and the rest thirteen; an empty
  // string stands for a line without amounts.
  const char16_t* valores;  // 182-292
  const char16_t* sequencia;
};

// The account and SEU-25 are fixed, so lines built here share them whatever their title.
std::u16string D(const Detalhe400& d) {
  return Linha(400)
      .Em(1, u"1")
      .Em(2, d.inscricao)
      .Em(18, u"3069" u"1" u"00012345" u"6")
      .Em(38, u"SEU-25")
      .Em(63, d.nossoNumero)
      .Em(86, d.carteira)
      .Em(109, d.ocorrencia)
      .Em(111, d.dataOcorrencia)
      .Em(117, d.documento)
      .Em(147, d.vencimento)
      .Em(153, d.valor)
      .Em(176, d.credito)
      .Em(182, d.valores)
      .Em(395, d.sequencia);
}

// 182-188 tariff, 189-201 other expenses, 202-214 unread, 215-227 IOF, 228-240 rebate,
// 241-253 discount, 254-266 received, 267-279 interest, 280-292 other credits.
constexpr const char16_t* kValores = u"0000250" u"0000000000077" u"9999999999999" u"0000000000012" u"0000000000500"
                                     u"0000000001000" u"0000000123856" u"0000000000150" u"0000000000033";

// The occurrence date is 21/03 and the credit date 22/03, so the test can tell which of them goes
// where.
const Detalhe400 kPago400{u"02" u"11222333000181", u"000000000256", u"001", u"06", u"210324", u"NF-25",
                          u"100424", u"0000000123456", u"220324", kValores, u"000002"};
const Detalhe400 kConfirmado400{u"02" u"11222333000181", u"000000000263", u"003", u"02", u"210324", u"NF-26",
                                u"110424", u"0000000000100", u"000000", u"", u"000003"};

// The sequence is passed in because it depends on how many records the file has: header, two
// details and trailer make it 000004.
std::u16string Trailer400(const char16_t* sequencia) { return Linha(400).Em(1, u"9").Em(395, sequencia); }

TEST_F(ExportsSicoob, Cnab400ReturnThroughTheExport) {
  const auto nome = Grava("sicoob400.ret", {Cabecalho400(), D(kPago400), D(kConfirmado400), Trailer400(u"000004")});
  ASSERT_EQ(LerRetorno(nome), u"OK|2");
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));
  // This header has no credit date; the component's date is the occurrence date of the details
  // (111-116), while the title's own credit date, 22/03, comes from 176-181.
  EXPECT_EQ(Boleto().DataCreditoLanc(), EncodeDate(2024, 3, 21));

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  EXPECT_EQ(pago[1], u"0000025");
  EXPECT_EQ(pago[2], u"NF-25");
  EXPECT_EQ(pago[3], u"1234,56");
  // The paid amount is the one received, at 254-266. The 240-column title with the same sums gives
  // 1241,06, because that family reads what the payer paid.
  EXPECT_EQ(pago[4], u"1238,56");
  EXPECT_EQ(pago[9], u"1");
  EXPECT_EQ(pago[10], u"toRetornoLiquidado");
  // Occurrence 06 has a longer description here than in the 240-column family, so the texts can't
  // be merged into one table without changing what callers see.
  EXPECT_EQ(pago[11], u"06-Liquidação Normal");
  EXPECT_EQ(pago[12], u"06");
  EXPECT_EQ(pago[14], u"10");
  EXPECT_EQ(pago[15], u"22/03/2024");
  EXPECT_EQ(pago[17], u"2,5");
  const TZuvoTitulo& t = Titulo(0);
  // The title keeps the whole 25-column field, 38-62, with its trailing blanks. In the 240-column
  // family the same reference comes back trimmed.
  EXPECT_EQ(t.SeuNumero(), u"SEU-25" + Brancos(19));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 21));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(77));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(500));
  EXPECT_EQ(t.ValorDesconto(), Currency::FromCents(1000));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(150));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(33));
  EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 0);

  const auto confirmado = Dados(1);
  EXPECT_EQ(confirmado[1], u"0000026");
  EXPECT_EQ(confirmado[9], u"3");
  EXPECT_EQ(confirmado[11], u"02-Confirmação Entrada Título");
  // A credit date of 000000 is taken as no date, not as an invalid one.
  EXPECT_EQ(confirmado[15], u"30/12/1899");
}

// The counterpart of SicoobRetorno240 for the 400-column reader, again called directly and with
// the same conversion of refusals to text.
class SicoobRetorno400 : public AmbienteSicoob {
 protected:
  SicoobRetorno400() {
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    boleto.SetNomeArqRetorno(u"ret.ret");
  }

  std::u16string Ler(const std::vector<std::u16string>& linhas) {
    TStringList l;
    for (const std::u16string& s : linhas) l.Add(s);
    try {
      Sicoob().LerRetorno400(l);
    } catch (const Exception& e) {
      return e.Message();
    }
    return u"OK";
  }
};

TEST_F(SicoobRetorno400, TheFileMustBeAReturnFile) {
  // The header is that of a remittance, and the valid detail after it doesn't save the file.
  EXPECT_EQ(Ler({Linha(400).Em(1, u"01REMESSA01"), D(kPago400)}), u"ret.retnão é um arquivo de retorno do SICOOB");
}

// A file with another document is read and the host's beneficiary stays as it was, where the
// 240-column reader would refuse it.
TEST_F(SicoobRetorno400, NothingIsComparedWithoutLeCedenteRetorno) {
  Detalhe400 outro = kPago400;
  outro.inscricao = u"02" u"11444777000161";
  ASSERT_EQ(Ler({Cabecalho400(), D(outro), Trailer400(u"000003")}), u"OK");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(Cedente().CodigoCedente(), u"123456");
}

TEST_F(SicoobRetorno400, BeneficiaryReadFromTheFile) {
  boleto.SetLeCedenteRetorno(true);
  struct Caso {
    const char16_t* inscricao;
    TZuvoPessoa pessoa;
    const char16_t* documento;
  } casos[] = {
      {u"02" u"11444777000161", TZuvoPessoa::pJuridica, u"11.444.777/0001-61"},
      // The bank's code for a natural person, and the code the component has always read.
      {u"01" u"   12345678909", TZuvoPessoa::pFisica, u"123.456.789-09"},
      {u"11" u"   12345678909", TZuvoPessoa::pFisica, u"123.456.789-09"},
  };
  for (const Caso& c : casos) {
    Detalhe400 d = kPago400;
    d.inscricao = c.inscricao;
    ASSERT_EQ(Ler({Cabecalho400(), D(d), Trailer400(u"000003")}), u"OK");
    EXPECT_EQ(Cedente().TipoInscricao(), c.pessoa);
    EXPECT_EQ(Cedente().CNPJCPF(), c.documento);
    // The code with its digit, as the remittance writes it at 32-40.
    EXPECT_EQ(Cedente().CodigoCedente(), u"001234567");
    EXPECT_EQ(Cedente().NomeCedente(), u"COOPERATIVA EXEMPLO");
    EXPECT_EQ(Cedente().Agencia(), u"3069");
    EXPECT_EQ(Cedente().AgenciaDigito(), u"1");
    // The detail line has room for eight digits, 00012345; the beneficiary's account is expected
    // in its twelve-position form.
    EXPECT_EQ(Cedente().Conta(), u"000000012345");
    EXPECT_EQ(Cedente().ContaDigito(), u"6");
  }
}

// A file of header and trailer only has no title and tells nothing of the beneficiary's account.
TEST_F(SicoobRetorno400, HeaderAndTrailerOnly) {
  boleto.SetLeCedenteRetorno(true);
  boleto.SetDataCreditoLanc(EncodeDate(2024, 1, 2));
  ASSERT_EQ(Ler({Cabecalho400(), Trailer400(u"000002")}), u"OK");
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
  // The credit date and the beneficiary's document and account are in the detail lines, so without
  // one the values set before the read remain.
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 1, 2));
  EXPECT_EQ(Cedente().CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(Cedente().Conta(), u"000000012345");
}

TEST_F(SicoobRetorno400, ANossoNumeroIsNeverCut) {
  Detalhe400 longo = kConfirmado400;
  // Without its leading zero and its digit 3 this number is 1234000026, ten digits where seven
  // fit. Keeping the last seven would give 4000026, the number of some other title, so the read
  // stops instead.
  longo.nossoNumero = u"012340000263";
  longo.sequencia = u"000003";
  EXPECT_EQ(Ler({Cabecalho400(), D(kPago400), D(longo), Trailer400(u"000004")}),
            u"Tamanho Máximo do Nosso Número é: 7");
  // The titles read before the refused line stay.
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(boleto.ListadeBoletos()[0].NossoNumero(), u"0000025");
}

}  // namespace
}  // namespace tavro::teste_sicoob
