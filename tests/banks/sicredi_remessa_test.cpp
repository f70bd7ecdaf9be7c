// Sicredi remittance files of both families written by BOL_GerarRemessa, every record compared
// whole with the bank's table typed row by row; then the rules behind single fields, the file
// name and the refusals.

#include "banks/sicredi_cenario.h"
#include "core/registro.h"
#include "core/remessa_regras.h"

namespace tavro::teste_sicredi {
namespace {

using teste::Host;
using enum TZuvoTipoOcorrencia;

// Titles enter through the exports (NovoTitulo with Base), and Completa then edits the stored
// title in place for what the exports cannot carry. Gerar sends the options, writes remittance
// number 7 and returns the lines of the file, which the tests compare with records built column by
// column. A title must be in the list before Titulo(0) is asked for, and the PIX key, when a test
// wants one, goes on the beneficiary before Gerar.
class RemessaSicredi : public ExportsSicredi {
 protected:
  // A title with data for every record: 1,234.56 due on 10 April 2024, protest 5 days after the
  // due date, two message lines; through the exports.
  Host::Titulo Base() {
    Host::Titulo t;
    // The year of the document date goes into the nosso número: with number 12 and generation byte
    // 2 the title becomes 24 2 00012 with check digit 5, written as 242000125.
    t.DataDocumento = "01/03/2024";
    t.Vencimento = "10/04/2024";
    t.NumeroDocumento = "NF-1001";
    t.EspecieDoc = "NP";
    t.Aceite = "atSim";
    t.Carteira = "1";
    t.NossoNumero = "12";
    // The one accented name of the payer data. The records expect JOSE DA SILVA, so this line also
    // checks that accents are folded.
    t.SacadoNome = Host::Ansi("José da Silva");
    t.SacadoCNPJCPF = "123.456.789-09";
    t.SacadoLogradouro = "Rua das Flores";
    t.SacadoNumero = "100";
    t.SacadoBairro = "Centro";
    t.SacadoCidade = "Canoas";
    t.SacadoUF = "RS";
    t.SacadoCEP = "90010-150";
    t.DataMoraJuros = "11/04/2024";
    t.DataDesconto = "05/04/2024";
    t.DataProtesto = "15/04/2024";
    // The line break splits the text into two messages: columns 22-101 and 102-181 of the CNAB 400
    // type 2 record, 100-139 and 140-179 of segment R.
    t.Mensagem = "Nao receber apos 30 dias\r\nJuros de 1% ao dia";
    t.DataMulta = "11/04/2024";
    // Amounts and the fine rate are integers with four decimal places: 12345600 is 1,234.56 and
    // reaches the files as 123456 cents, 4100 is 0.41, 100000 is 10.00, 50000 is 5.00, and the
    // rate 20000 is 2.00 %, written 0200.
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 4100;
    t.ValorDesconto = 100000;
    t.ValorAbatimento = 50000;
    t.PercentualMulta = 20000;
    return t;
  }

  // What the exports cannot carry: second discount, guarantor, carnê, informative lines,
  // negative listing 10 days after the due date, discounts in percent and the PIX id.
  TZuvoTitulo& Completa(TZuvoTitulo& t) {
    // With a percentage kind the 10.00 that Base gives as discount is read as a rate: the detail
    // carries B in column 18 and segment P carries 2 in column 142, while the digits 1000 stay the
    // same.
    t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
    t.SetTipoDesconto2(TZuvoTipoDesconto::tdPercentualAteDataInformada);
    t.SetValorDesconto2(Currency::FromCents(700));
    t.SetDataDesconto2(EncodeDate(2024, 4, 8));
    // 15 cents for each day of anticipation, expected as 0000000015 in columns 83-92 of the CNAB
    // 400 detail.
    t.SetValorDescontoAntDia(Currency::FromCents(15));
    t.SetTipoImpressao(TZuvoTipoImpressao::tipCarne);
    t.SetTotalParcelas(12);
    t.SetParcela(2);
    // Ten days after the due date of 10 April, hence 06 and 10 in columns 193-196. CNAB 240 and
    // the modality 3 detail refuse this date beside the data of Base, so those tests clear it
    // again with SetDataNegativacao(0).
    t.SetDataNegativacao(EncodeDate(2024, 4, 20));
    // Six lines on purpose: a type 5 record holds four, so these need a second record that is only
    // half full.
    for (const char16_t* l : {u"Informativo um", u"Informativo dois", u"Informativo tres", u"Informativo quatro",
                              u"Informativo cinco", u"Informativo seis"})
      t.Informativo().Add(l);
    // The guarantor has a full address with city and state, which the type 6 record needs; without
    // the state that record is not written.
    TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetNomeAvalista(u"Comércio Avalista Ltda");
    a.SetCNPJCPF(u"11.222.333/0001-81");
    a.SetLogradouro(u"Av Brasil");
    a.SetNumero(u"500");
    a.SetBairro(u"Vila Nova");
    a.SetComplemento(u"Sala 2");
    a.SetCidade(u"Esteio");
    a.SetUF(u"RS");
    a.SetCEP(u"93260-000");
    TZuvoBoletoPIXQRCode qr;
    qr.Setemv(u"00020101021226");
    // Mixed case on purpose: CNAB 400 turns it into TXID01ABC, while segment Y must keep it as
    // typed.
    qr.SettxId(u"TxId01abc");
    t.SetQrCode(qr);
    return t;
  }

  // A reference to the title the library itself holds, not a copy: setters called on it skip the
  // checks of BOL_NovoTitulo and act on the next remittance.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }

  // DefineBoleto has to come before GerarRemessa, since it hands the chosen layout to the library.
  // The checks here are EXPECT because an ASSERT cannot be used in a function that returns a
  // value. A failed run therefore goes on, and callers assert the number of lines before they
  // index them.
  std::vector<std::u16string> Gerar(const char* layout) {
    opcoes.LayoutRemessa = layout;
    EXPECT_EQ(DefineBoleto(), u"OK");
    EXPECT_EQ(GerarRemessa(7), u"OK");
    std::vector<std::u16string> l = Linhas(dir_ / "remessa.txt");
    for (const std::u16string& linha : l) EXPECT_EQ(linha.size(), std::string_view(layout) == "CNAB240" ? 240u : 400u);
    return l;
  }

  // The key alone adds a record to each title: type 8 in CNAB 400, segment Y in CNAB 240, even for
  // a title without a transaction id.
  void ComPix() { Boleto().Cedente().PIX().Chave = u"chave@sicredi.com.br"; }
};

// --- CNAB 400 ---------------------------------------------------------------------------------

TEST_F(RemessaSicredi, Cnab400WithEveryOptionalRecord) {
  ComPix();
  ASSERT_EQ(NovoTitulo(Base()), u"OK");
  Completa(Titulo(0));
  const auto l = Gerar("CNAB400");
  // Header, detail, messages, two informative records, guarantor, second discount, PIX and
  // trailer: 1 + 1 + 1 + 2 + 1 + 1 + 1 + 1 = 9. Each optional record is there because Base,
  // Completa or ComPix supplied its data.
  ASSERT_EQ(l.size(), 9u);

  // Columns are given as first and last, counted from 1 and both included. The bare call takes
  // text exactly as wide as its field, as 12345 in columns 27-31; A takes shorter text, as
  // COBRANCA in the 15 columns 12-26. Text() of the record is compared whole, so a field shifted
  // by one column fails.
  Registro header;
  header(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 31, u"12345")(32, 45, u"11222333000181").Brancos(46, 76)
      (77, 79, u"748").A(80, 94, u"SICREDI")(95, 102, u"20240315").Brancos(103, 110)(111, 117, u"0000007")
      .Brancos(118, 390)(391, 394, u"2.00")(395, 400, u"000001");
  EXPECT_EQ(l[0], header.Texto());

  // The protest of 15 April is written as a distance from the due date of 10 April, 06 and 05 in
  // columns 157-160, and not as a date. The address field joins street, number, district, city and
  // state with commas, because this variant has no columns of its own for the payer's city and
  // state.
  Registro detalhe;
  detalhe(1, 1, u"1")(2, 2, u"A")(3, 3, u"A")(4, 4, u"B")(5, 5, u" ")(6, 6, u"H").Brancos(7, 16)(17, 17, u"A")
      (18, 18, u"B")(19, 19, u"A").Brancos(20, 47)(48, 56, u"242000125").Brancos(57, 62)(63, 70, u"20240315")
      (71, 71, u" ")(72, 72, u"N")(73, 73, u" ")(74, 74, u"B")(75, 76, u"02")(77, 78, u"12").Brancos(79, 82)
      (83, 92, u"0000000015")(93, 96, u"0200").Brancos(97, 108)(109, 110, u"01").A(111, 120, u"NF-1001")
      (121, 126, u"100424")(127, 139, u"0000000123456").Brancos(140, 148)(149, 149, u"C")(150, 150, u"S")
      (151, 156, u"010324")(157, 158, u"06")(159, 160, u"05")(161, 173, u"0000000000041")(174, 179, u"050424")
      (180, 192, u"0000000001000")(193, 194, u"06")(195, 196, u"10")(197, 205, u"000000000")
      (206, 218, u"0000000000500")(219, 219, u"1")(220, 220, u"0")(221, 234, u"00012345678909")
      .A(235, 274, u"JOSE DA SILVA").A(275, 314, u"RUA DAS FLORES,100,CENTRO,CANOAS,RS")(315, 319, u"00000")
      (320, 325, u"000000")(326, 326, u" ")(327, 334, u"90010150")(335, 339, u"00000")(340, 353, u"11222333000181")
      .A(354, 394, u"COMERCIO AVALISTA LTDA")(395, 400, u"000002");
  EXPECT_EQ(l[1], detalhe.Texto());

  Registro mensagem;
  // The record has room for four lines of 80 columns; the two that are not used stay blank. Column
  // 395 onwards goes on with the file's own count, here 3.
  mensagem(1, 1, u"2").Brancos(2, 12)(13, 21, u"242000125").A(22, 101, u"NAO RECEBER APOS 30 DIAS")
      .A(102, 181, u"JUROS DE 1% AO DIA").Brancos(182, 261).Brancos(262, 341).A(342, 351, u"NF-1001")
      .Brancos(352, 394)(395, 400, u"000003");
  EXPECT_EQ(l[2], mensagem.Texto());

  Registro informativo1;
  informativo1(1, 2, u"5E")(3, 7, u"12345").A(8, 17, u"NF-1001")(18, 18, u" ")(19, 19, u"A")(20, 21, u"01")
      .A(22, 101, u"INFORMATIVO UM")(102, 103, u"02").A(104, 183, u"INFORMATIVO DOIS")(184, 185, u"03")
      .A(186, 265, u"INFORMATIVO TRES")(266, 267, u"04").A(268, 347, u"INFORMATIVO QUATRO").Brancos(348, 394)
      (395, 400, u"000004");
  EXPECT_EQ(l[3], informativo1.Texto());
  Registro informativo2;
  // The line numbers run on from the first record, 05 and 06, and the two empty places still carry
  // their numbers 07 and 08 in front of blanks.
  informativo2(1, 2, u"5E")(3, 7, u"12345").A(8, 17, u"NF-1001")(18, 18, u" ")(19, 19, u"A")(20, 21, u"05")
      .A(22, 101, u"INFORMATIVO CINCO")(102, 103, u"06").A(104, 183, u"INFORMATIVO SEIS")(184, 185, u"07")
      .Brancos(186, 265)(266, 267, u"08").Brancos(268, 347).Brancos(348, 394)(395, 400, u"000005");
  EXPECT_EQ(l[4], informativo2.Texto());

  Registro avalista;
  // The nosso número stands at the right of its 15 columns, six blanks and then nine digits. City,
  // postcode and state have columns of their own, so the address text ends with the complement.
  avalista(1, 1, u"6")(2, 16, u"      242000125").A(17, 26, u"NF-1001")(27, 31, u"00000")(32, 45, u"11222333000181")
      .A(46, 86, u"COMERCIO AVALISTA LTDA").A(87, 131, u"AV BRASIL,500,VILA NOVA,SALA 2").A(132, 151, u"ESTEIO")
      (152, 159, u"93260000")(160, 161, u"RS").Brancos(162, 394)(395, 400, u"000006");
  EXPECT_EQ(l[5], avalista.Texto());

  Registro desconto2;
  // The second discount is 7.00 up to 8 April, written as 700 and 080424. The date and amount pair
  // after it, columns 74-92, stays zero. Payer and guarantor are both identified by document, the
  // CPF filled with zeros to 14 digits.
  desconto2(1, 1, u"7")(2, 16, u"      242000125").A(17, 26, u"NF-1001")(27, 40, u"00012345678909")
      (41, 54, u"11222333000181")(55, 60, u"080424")(61, 73, u"0000000000700")(74, 79, u"000000")
      (80, 92, u"0000000000000").Brancos(93, 394)(395, 400, u"000007");
  EXPECT_EQ(l[6], desconto2.Texto());

  // The whole record is upper-cased, the transaction id with it.
  Registro pix;
  // The two fields are aligned in opposite ways: the nosso número stands at the left of columns
  // 2-16, unlike in types 6 and 7, and the nine characters of the transaction id stand at the
  // right of 35 columns, after 26 blanks.
  pix(1, 1, u"8").A(2, 16, u"242000125")(17, 17, u" ")(18, 18, u"H").Brancos(19, 30).A(31, 40, u"NF-1001")
      (41, 75, PadLeft(u"TXID01ABC", 35)).Brancos(76, 394)(395, 400, u"000008");
  EXPECT_EQ(l[7], pix.Texto());

  Registro trailer;
  // The sequence number of the trailer counts the trailer itself, so it equals the number of lines
  // in the file, 9.
  trailer(1, 5, u"91748")(6, 10, u"12345").Brancos(11, 394)(395, 400, u"000009");
  EXPECT_EQ(l[8], trailer.Texto());
}

// Modality 3 turns the detail into its C variant. The test first walks through the refusals,
// clearing each refused value before it sets the next so that a message can have one cause only,
// and then writes a file with the title that is left.
TEST_F(RemessaSicredi, Cnab400ModalityCVariant) {
  beneficiario.Modalidade = "3";
  ASSERT_EQ(DefineCedente(), u"OK");
  // The "C" detail has no field for a protest or an abatement: either is refused naming it, by
  // BOL_NovoTitulo as by the remittance of a title a C++ host gives them, and no file is left
  // behind.
  opcoes.LayoutRemessa = "CNAB400";
  // The layout has to reach the library before the titles do, because NovoTitulo refuses by what
  // the CNAB 400 record can hold.
  ASSERT_EQ(DefineBoleto(), u"OK");
  const std::u16string protesto = u"O Sicredi não recebe o protesto na modalidade 3 no arquivo de remessa: o registro "
                                  u"do título não tem campo para isso";
  const std::u16string abatimento = u"O Sicredi não recebe o abatimento na modalidade 3 no arquivo de remessa: o "
                                    u"registro do título não tem campo para isso";
  Host::Titulo t = Base();
  // With the abatement gone, the protest is the one thing to refuse. The next call brings both
  // back, and the protest is still the one named.
  t.ValorAbatimento = 0;
  EXPECT_EQ(NovoTitulo(t), protesto);
  EXPECT_EQ(NovoTitulo(Base()), protesto);
  // Empties the list so that the title accepted below is the one at index 0, whatever the two
  // refused calls did.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo semProtesto = t;
  // 30 December 1899 is day zero of the date type, so this means no protest; SetDataProtesto(0)
  // further down says the same.
  semProtesto.DataProtesto = "30/12/1899";
  ASSERT_EQ(NovoTitulo(semProtesto), u"OK");
  // Set on the stored title, the protest gets past the check in NovoTitulo and must be caught when
  // the file is written.
  Titulo(0).SetDataProtesto(EncodeDate(2024, 4, 15));
  EXPECT_EQ(GerarRemessa(7), protesto);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
  Titulo(0).SetDataProtesto(0);
  Titulo(0).SetValorAbatimento(Currency::FromCents(1000));
  EXPECT_EQ(GerarRemessa(7), abatimento);
  Titulo(0).SetValorAbatimento(Currency());
  // Nor for a negative listing.
  Completa(Titulo(0));
  EXPECT_EQ(GerarRemessa(7), u"O Sicredi não recebe a negativação no arquivo de remessa: o registro do título não "
                             u"tem campo para isso");
  // Clears the date that Completa has just set. Its other data stay and give the optional records
  // checked below.
  Titulo(0).SetDataNegativacao(0);
  const auto l = Gerar("CNAB400");
  // One record fewer than in the full file above, because this test sets no PIX key and so has no
  // type 8.
  ASSERT_EQ(l.size(), 8u);

  Registro detalhe;
  // Where the A variant has values, this one leaves blanks for acceptance (150), protest (157-160)
  // and negative listing (193-196), blanks and not zeros. City and state move out of the address
  // into columns 335-361, and the guarantor's name has no place here, so only the type 6 record
  // carries it.
  detalhe(1, 1, u"1")(2, 2, u"C")(3, 3, u" ")(4, 4, u"B")(5, 5, u" ")(6, 6, u" ").Brancos(7, 16)(17, 17, u"A")
      (18, 18, u"B")(19, 19, u"A").Brancos(20, 47)(48, 56, u"242000125")(57, 57, u" ")(58, 58, u"B")
      .Brancos(59, 71)(72, 72, u"N").Brancos(73, 74)(75, 76, u"02")(77, 78, u"12").Brancos(79, 82)
      (83, 92, u"0000000015")(93, 96, u"0200").Brancos(97, 108)(109, 110, u"01").A(111, 120, u"NF-1001")
      (121, 126, u"100424")(127, 139, u"0000000123456").Brancos(140, 148)(149, 149, u"C")(150, 150, u" ")
      (151, 156, u"010324").Brancos(157, 158).Brancos(159, 160)(161, 173, u"0000000000041")(174, 179, u"050424")
      (180, 192, u"0000000001000").Brancos(193, 194).Brancos(195, 196)(197, 205, u"000000000")
      (206, 218, u"0000000000000")(219, 219, u"1")(220, 220, u" ")(221, 234, u"00012345678909")
      .A(235, 274, u"JOSE DA SILVA").A(275, 314, u"RUA DAS FLORES,100,CENTRO")(315, 319, u"00000")
      (320, 325, u"000000")(326, 326, u" ")(327, 334, u"90010150").A(335, 359, u"CANOAS")(360, 361, u"RS")
      (362, 366, u"00000").Brancos(367, 394)(395, 400, u"000002");
  EXPECT_EQ(l[1], detalhe.Texto());

  // The informative records name the title by its number and carry the modality in the first.
  Registro informativo1;
  informativo1(1, 2, u"5E")(3, 7, u"12345")(8, 17, u"0242000125")(18, 18, u" ")(19, 19, u"C")(20, 21, u"01")
      .A(22, 101, u"INFORMATIVO UM")(102, 103, u"02").A(104, 183, u"INFORMATIVO DOIS")(184, 185, u"03")
      .A(186, 265, u"INFORMATIVO TRES")(266, 267, u"04").A(268, 347, u"INFORMATIVO QUATRO").Brancos(348, 394)
      (395, 400, u"000004");
  EXPECT_EQ(l[3], informativo1.Texto());
  // Column 19 goes back to A in the second informative record; the C is expected in the first
  // alone. The title's name is 0 followed by the nosso número, to fill ten columns.
  EXPECT_EQ(LerCampo(l[4], 8, 21), u"0242000125" u" " u"A" u"05");
  EXPECT_EQ(LerCampo(l[7], 1, 10), u"9174812345");
}

// Without messages, PIX key and the data of Completa, each title is one detail record. Two titles
// give 1 + 2 + 1 = 4 lines, numbered on from the header.
TEST_F(RemessaSicredi, Cnab400CountsTitlesWithoutOptionalData) {
  Host::Titulo t = Base();
  t.Mensagem = "";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  t.NossoNumero = "13";
  t.NumeroDocumento = "NF-1002";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto l = Gerar("CNAB400");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(LerCampo(l[1], 48, 56) + LerCampo(l[1], 395, 400), u"242000125" u"000002");
  // 0100 02 12345 24 2 00013: sum 140, remainder 8, digit 3.
  EXPECT_EQ(LerCampo(l[2], 48, 56) + LerCampo(l[2], 111, 120) + LerCampo(l[2], 395, 400),
            u"242000133" u"NF-1002   " u"000003");
  // 10 characters, 384 blanks and 6 digits make the 400 columns.
  EXPECT_EQ(l[3], u"9174812345" + std::u16string(384, u' ') + u"000004");
}

// --- CNAB 240 ---------------------------------------------------------------------------------

TEST_F(RemessaSicredi, Cnab240WholeRecordsAndTrailerCounts) {
  ASSERT_EQ(NovoTitulo(Base()), u"OK");
  // The protest takes segment P's one code: no negative listing beside it.
  Completa(Titulo(0)).SetSeuNumero(u"Seu-77");
  Titulo(0).SetDataNegativacao(0);
  Host::Titulo segundo = Base();
  segundo.NossoNumero = "13";
  ASSERT_EQ(NovoTitulo(segundo), u"OK");
  const auto l = Gerar("CNAB240");
  // Two headers, segments P, Q and R for each of the two titles, and two trailers: 2 + 6 + 2 = 10.
  // The second title has R as well, though it has no second discount.
  ASSERT_EQ(l.size(), 10u);

  Registro arquivo;
  // Date and time in columns 144-157 come from the clock the fixture sets, 15 March 2024 at
  // 10:20:30, and 000007 is the number Gerar passes to GerarRemessa.
  arquivo(1, 8, u"74800000").Brancos(9, 17)(18, 18, u"2")(19, 32, u"11222333000181").Brancos(33, 52)
      (53, 57, u"00100").Brancos(58, 58)(59, 70, u"000000012345")(71, 71, u"6")(72, 72, u"0")
      .A(73, 102, u"EMPRESA TESTE LTDA").A(103, 132, u"SICREDI").Brancos(133, 142)(143, 143, u"1")
      (144, 151, u"15032024")(152, 157, u"102030")(158, 163, u"000007")(164, 166, u"081")(167, 171, u"01600")
      .Brancos(172, 240);
  EXPECT_EQ(l[0], arquivo.Texto());

  Registro lote;
  // The document takes 15 columns here and 14 in the file header, so the fields after it sit one
  // column further right: the account digit is at 72, not 71.
  lote(1, 3, u"748")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(14, 16, u"040")
      .Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181").Brancos(34, 53)(54, 58, u"00100").Brancos(59, 59)
      (60, 71, u"000000012345")(72, 72, u"6")(73, 73, u"0").A(74, 103, u"EMPRESA TESTE LTDA").Brancos(104, 183)
      (184, 191, u"00000007")(192, 199, u"15032024")(200, 207, u"00000000").Brancos(208, 240);
  EXPECT_EQ(l[1], lote.Texto());

  Registro p;
  // The nosso número is filled with zeros on the right up to 20 digits. Both numbers of the title
  // travel: the document number in columns 63-77 and the SeuNumero in 196-220. The protest is code
  // 1 with 05 days in 221-223, and the discount is kind 2, so its 1000 is a rate of 10.00.
  p(1, 8, u"74800013")(9, 13, u"00001")(14, 14, u"P")(15, 15, u" ")(16, 17, u"01")(18, 22, u"00100")(23, 23, u" ")
      (24, 35, u"000000012345")(36, 36, u"6")(37, 37, u" ")(38, 57, u"24200012500000000000")(58, 58, u"1")
      (59, 59, u"1")(60, 60, u"1")(61, 62, u"22").A(63, 77, u"NF-1001")(78, 85, u"10042024")
      (86, 100, u"000000000123456")(101, 105, u"00000")(106, 106, u" ")(107, 108, u"12")(109, 109, u"A")
      (110, 117, u"01032024")(118, 118, u"1")(119, 126, u"11042024")(127, 141, u"000000000000041")(142, 142, u"2")
      (143, 150, u"05042024")(151, 165, u"000000000001000")(166, 180, u"000000000000000")
      (181, 195, u"000000000000500").A(196, 220, u"SEU-77")(221, 221, u"1")(222, 223, u"05")(224, 224, u"1")
      (225, 227, u"060")(228, 229, u"09")(230, 239, u"0000000000")(240, 240, u" ");
  EXPECT_EQ(l[2], p.Texto());

  Registro q;
  // The postcode is split into 90010 and 150, and the address here is street and number joined by
  // a comma and a blank, with the district, city and state in their own fields.
  q(1, 3, u"748")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00002")(14, 14, u"Q")(15, 15, u" ")(16, 17, u"01")
      (18, 18, u"1")(19, 33, u"000012345678909").A(34, 73, u"JOSE DA SILVA").A(74, 113, u"RUA DAS FLORES, 100")
      .A(114, 128, u"CENTRO")(129, 133, u"90010")(134, 136, u"150").A(137, 151, u"CANOAS")(152, 153, u"RS")
      (154, 154, u"2")(155, 169, u"011222333000181").A(170, 209, u"COMERCIO AVALISTA LTDA")(210, 212, u"000")
      .Brancos(213, 240);
  EXPECT_EQ(l[3], q.Texto());

  Registro r;
  // The second discount goes first, then an empty third one, then the fine as a rate: kind 2 with
  // 200 for 2.00 %, from the day after the due date. Message lines have 40 columns here, half of
  // what CNAB 400 gives them.
  r(1, 3, u"748")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00003")(14, 14, u"R")(15, 15, u" ")(16, 17, u"01")
      (18, 18, u"2")(19, 26, u"08042024")(27, 41, u"000000000000700")(42, 42, u"1")(43, 50, u"00000000")
      (51, 65, u"000000000000000")(66, 66, u"2")(67, 74, u"11042024")(75, 89, u"000000000000200").Brancos(90, 99)
      .A(100, 139, u"NAO RECEBER APOS 30 DIAS").A(140, 179, u"JUROS DE 1% AO DIA").Brancos(180, 199)
      (200, 207, u"00000000")(208, 210, u"000")(211, 215, u"00000")(216, 216, u" ")(217, 228, u"000000000000")
      .Brancos(229, 230)(231, 231, u"0").Brancos(232, 240);
  EXPECT_EQ(l[4], r.Texto());

  // The second title numbered on: 0100 02 12345 24 2 00013 has digit 3.
  EXPECT_EQ(LerCampo(l[5], 9, 14) + LerCampo(l[5], 38, 57), u"00004P" u"24200013300000000000");
  EXPECT_EQ(LerCampo(l[6], 9, 14) + LerCampo(l[7], 9, 14), u"00005Q" u"00006R");

  Registro trailerLote;
  // Two titles of R$ 1.234,56.
  trailerLote(1, 3, u"748")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000008")(24, 29, u"000002")(
      30, 46, u"00000000000246912").Zeros(47, 115).Brancos(116, 240);
  EXPECT_EQ(l[8], trailerLote.Texto());
  Registro trailerArquivo;
  // The two trailers count differently: the batch trailer counts its own header, the six segments
  // and itself, 8, while this one counts all the lines of the file, 10, and one batch.
  trailerArquivo(1, 3, u"748")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(24, 29, u"000010")
      (30, 35, u"000000").Brancos(36, 240);
  EXPECT_EQ(l[9], trailerArquivo.Texto());
}

// With a PIX key each title takes four segments, so the file has 2 + 8 + 2 = 12 lines and the
// second title is numbered 5 to 8. Case is kept in the segments, but accents are still folded, as
// the payer's name shows.
TEST_F(RemessaSicredi, Cnab240WithPixAddsSegmentYAndKeepsLetterCase) {
  ComPix();
  ASSERT_EQ(NovoTitulo(Base()), u"OK");
  Completa(Titulo(0)).SetDataNegativacao(0);
  Host::Titulo segundo = Base();
  segundo.NossoNumero = "13";
  ASSERT_EQ(NovoTitulo(segundo), u"OK");
  const auto l = Gerar("CNAB240");
  ASSERT_EQ(l.size(), 12u);

  // The headers are upper-cased all the same.
  EXPECT_EQ(LerCampo(l[0], 73, 102), PadRight(u"EMPRESA TESTE LTDA", 30));
  EXPECT_EQ(LerCampo(l[2], 9, 14) + LerCampo(l[3], 9, 14) + LerCampo(l[4], 9, 14), u"00001P" u"00002Q" u"00003R");
  // Key and transaction id are case-sensitive, and so the segments keep what the host typed.
  EXPECT_EQ(LerCampo(l[3], 34, 113), PadRight(u"Jose da Silva", 40) + PadRight(u"Rua das Flores, 100", 40));
  EXPECT_EQ(LerCampo(l[4], 100, 139), PadRight(u"Nao receber apos 30 dias", 40));

  Registro y;
  // The key has 77 columns and the transaction id 35, both filled with blanks on the right; CNAB
  // 400 puts the id at the right of its field instead.
  y(1, 3, u"748")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00004")(14, 14, u"Y")(15, 15, u" ")(16, 17, u"01")
      (18, 19, u"04").Brancos(20, 81).A(82, 158, u"chave@sicredi.com.br").A(159, 193, u"TxId01abc").Brancos(194, 240);
  EXPECT_EQ(l[5], y.Texto());
  // The second title's Y, without a transaction id of its own.
  EXPECT_EQ(LerCampo(l[9], 9, 19) + LerCampo(l[9], 159, 193), u"00008Y " u"0104" + std::u16string(35, u' '));
  EXPECT_EQ(LerCampo(l[10], 18, 23) + LerCampo(l[11], 24, 29), u"000010" u"000012");
}

// --- File name ----------------------------------------------------------------------------------

TEST_F(RemessaSicredi, FileNameCountsTheFilesOfTheDay) {
  // An empty name makes the library build one from the beneficiary, the month code, the day and an
  // extension.
  opcoes.NomeArqRemessa = "";
  ASSERT_EQ(DefineBoleto(), u"OK");
  ASSERT_EQ(NovoTitulo(Base()), u"OK");
  // Beneficiary 12345, March ("3"), day 15.
  const char* extensoes[] = {".crm", ".rm2", ".rm3", ".rm4", ".rm5", ".rm6", ".rm7", ".rm8", ".rm9", ".rm0"};
  for (const char* extensao : extensoes) {
    // Nothing but the files already in the directory changes from one pass to the next, so they
    // decide the extension: .crm first, .rm2 to .rm9 after it, and .rm0 for the tenth.
    ASSERT_EQ(GerarRemessa(1), u"OK");
    EXPECT_TRUE(std::filesystem::exists(dir_ / (std::string("12345315") + extensao))) << extensao;
  }
  EXPECT_EQ(GerarRemessa(1), u"Número máximo de 10 arquivos de remessa alcançado");
  size_t arquivos = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++arquivos;
  // Counts what lies in the directory, which shows that the eleventh call neither added a file nor
  // wrote under some other name.
  EXPECT_EQ(arquivos, 10u);
}

TEST(SicrediNomeArquivo, MonthCodeAndDay) {
  // Months 1 to 9 are their own digit and the last three are the letters O, N and D, so the code
  // stays one character wide. The day always has two digits: 2 January gives 102 after the
  // beneficiary number.
  struct Caso {
    int mes, dia;
    const char16_t* nome;
  } casos[] = {
      {1, 2, u"/tmp/x/12345102.crm"},  {9, 30, u"/tmp/x/12345930.crm"}, {10, 31, u"/tmp/x/12345O31.crm"},
      {11, 5, u"/tmp/x/12345N05.crm"}, {12, 1, u"/tmp/x/12345D01.crm"},
  };
  for (const Caso& k : casos) {
    CenarioSicredi c;
    // Month and day come from the clock and not from a date of a title. The clock is held until
    // the end of the pass, so it covers both names computed below.
    ScopedClock dia(EncodeDateTime(2024, k.mes, k.dia, 8, 0, 0, 0));
    c.boleto.SetDirArqRemessa(u"/tmp/x");
    EXPECT_EQ(c.Sicredi().CalcularNomeArquivoRemessa(), k.nome);
    // A name given by the host is used as it stands, with the directory put before it, whatever
    // the day.
    c.boleto.SetNomeArqRemessa(u"dado.rem");
    EXPECT_EQ(c.Sicredi().CalcularNomeArquivoRemessa(), u"/tmp/x/dado.rem");
  }
}

// --- Refusals -----------------------------------------------------------------------------------

TEST_F(RemessaSicredi, RefusedTitlesLeaveNoFile) {
  // Each case changes one thing on a title that NovoTitulo has already accepted, so the refusal
  // has to come from writing the remittance. The lambdas capture nothing, which is what lets them
  // convert to the plain function pointer.
  struct Caso {
    const char* layout;
    void (*prepara)(TZuvoBoleto&, TZuvoTitulo&);
    const char16_t* mensagem;
  } casos[] = {
      {"CNAB400", [](TZuvoBoleto& b, TZuvoTitulo& t) {
         // The wider limit lets nine digits in. Cut to its last five, 100000012 would become
         // 00012, the number of another title, so it is refused; the zeros of 000000012 would lose
         // nothing.
         b.Banco().SetTamanhoMaximoNossoNum(9);
         t.SetNossoNumero(u"100000012");
       }, u"Nosso Número \"100000012\" inválido para o Sicredi: o número do título tem 5 dígitos"},
      {"CNAB240", [](TZuvoBoleto& b, TZuvoTitulo&) { b.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoPreEmite); },
       u"Emissão pré-impressa pelo banco (tbBancoPreEmite) não é aceita na remessa CNAB 240 do Sicredi"},
      {"CNAB240", [](TZuvoBoleto& b, TZuvoTitulo&) { b.Cedente().SetContaDigito(u"66"); },
       u"Dígito da conta (pContaDigito) \"66\" inválido para o Sicredi: deve ter um caractere"},
      // A fixed fine goes only as a rate that gives it back to the cent.
      {"CNAB400", [](TZuvoBoleto&, TZuvoTitulo& t) { t.SetMultaValorFixo(true); },
       u"Multa de R$ 2,00 inválida para o Sicredi: o banco recebe a multa como percentual do valor do título com 2 "
       u"casas decimais, e 0,16 % de R$ 1.234,56 são R$ 1,98"},
      // An alphanumeric CNPJ goes whole; one whose check digits fail is no document.
      {"CNAB240", [](TZuvoBoleto&, TZuvoTitulo& t) { t.Sacado().SetCNPJCPF(u"12.ABC.345/01DE-36"); },
u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"12.ABC.345/01DE-36\" não é um CNPJ válido: seus dígitos verificadores "
       u"não conferem"},
      {"CNAB400", [](TZuvoBoleto&, TZuvoTitulo& t) { t.Sacado().SetCEP(u"90010-1500"); },
       u"CEP do sacado (pSacadoCEP) \"90010-1500\" inválido: o CEP tem 8 dígitos (01310-100)"},
      // Three or four days are business days to the bank, more are calendar days.
      {"CNAB400", [](TZuvoBoleto&, TZuvoTitulo& t) { t.SetDataProtesto(t.Vencimento() + 2); },
       u"Protesto (2 dias corridos): o registro do Sicredi só recebe protesto no 3º ou 4º dia útil, ou de 5 a 99 dias "
       u"corridos"},
      {"CNAB400", [](TZuvoBoleto&, TZuvoTitulo& t) { t.SetDataProtesto(t.Vencimento() + 100); },
       u"Protesto (100 dias corridos): o registro do Sicredi só recebe protesto no 3º ou 4º dia útil, ou de 5 a 99 dias "
       u"corridos"},
      {"CNAB240", [](TZuvoBoleto& b, TZuvoTitulo& t) {
         b.Cedente().PIX().Chave = u"chave";
         TZuvoBoletoPIXQRCode qr;
         qr.Setemv(u"000201");
         // 36 characters, one more than the 35 columns of the field.
         qr.SettxId(std::u16string(36, u'a'));
         t.SetQrCode(qr);
       }, u"TXID do PIX \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\" não cabe nas 35 posições do registro do Sicredi"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(ToUtf8(k.mensagem));
    // Puts back what the case before may have changed: the beneficiary data from the fixture, no
    // PIX key, and the limit of five digits, which must be back before NovoTitulo reads the number
    // 12.
    ASSERT_EQ(DefineCedente(), u"OK");
    Boleto().Cedente().PIX() = {};
    Boleto().Banco().SetTamanhoMaximoNossoNum(5);
    ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
    ASSERT_EQ(NovoTitulo(Base()), u"OK");
    // After NovoTitulo, so that there is a title at index 0, and before GerarRemessa, which has to
    // meet the change. DefineBoleto in between is counted on to leave it in place.
    k.prepara(Boleto(), Titulo(0));
    opcoes.LayoutRemessa = k.layout;
    ASSERT_EQ(DefineBoleto(), u"OK");
    // The figures inside the messages are checked too. For the fixed fine, 2.00 of 1,234.56 rounds
    // to 0.16 %, and 0.16 % of 1,234.56 is 1.98, not 2.00.
    EXPECT_EQ(GerarRemessa(1), k.mensagem);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "remessa.txt"));
  }
  Boleto().Banco().SetTamanhoMaximoNossoNum(5);
}

// --- Single fields --------------------------------------------------------------------------------

// The detail record of one title, as the CNAB 400 writer gives it after the header.
std::vector<std::u16string> Registros400(CenarioSicredi& c, TZuvoTitulo& t) {
  // The layout is set first because the codes the library gives depend on it. A dummy line stands
  // in for the header; it is dropped from the result, so index 0 is the detail and the optional
  // records follow. A refusal leaves this function as an exception.
  c.boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  TStringList l;
  l.Add(u"header");
  c.Sicredi().GerarRegistroTransacao400(t, l);
  return {l.begin() + 1, l.end()};
}

std::vector<std::u16string> Segmentos240(CenarioSicredi& c, TZuvoTitulo& t) {
  c.boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  const std::u16string texto = c.Sicredi().GerarRegistroTransacao240(t);
  std::vector<std::u16string> out;
  // Each segment is 240 columns and a line break of two characters, hence the step of 242. Index 0
  // is segment P, 1 is Q and 2 is R.
  for (size_t ini = 0; ini < texto.size(); ini += 242) out.push_back(texto.substr(ini, 240));
  return out;
}

TEST(SicrediCampos, ProtestAndNegativeListing) {
  // "Quando preenchido com 3 ou 4 dias o sistema comandará protesto em dias úteis após o
  // vencimento. Quando preenchido acima de 4 dias, ... em dias corridos", in both families.
  static constexpr const char16_t* kProtesto =
      u" dias corridos): o registro do Sicredi só recebe protesto no 3º ou 4º dia útil, ou de 5 a 99 dias corridos";
  static constexpr const char16_t* kNegativacao = u"Negativação (2 dias corridos): o registro do Sicredi só recebe "
                                                  u"negativação no 3º ou 4º dia útil, ou de 5 a 99 dias corridos";
  using enum TZuvoTipoDiasIntrucao;
  // One row serves both families, and its last two strings hold either the expected columns or the
  // whole refusal message. With a protest after 7 calendar days the detail has 0607 and segment P
  // has 107; three days pass as business days and are refused as calendar days.
  struct Caso {
    int protesto;  // days after the due date; 0 = none
    TZuvoTipoDiasIntrucao tipo;
    int negativacao;            // calendar days after the due date; 0 = none
    const char16_t* movimento;  // CNAB 240 kind
    std::u16string cnab400;     // columns 157-160 and 193-196, or the message refusing the title
    std::u16string cnab240;     // columns 221-223, or the message refusing the title
  } casos[] = {
      {2, diCorridos, 0, u"", u"Protesto (2" + std::u16string(kProtesto), u"Protesto (2" + std::u16string(kProtesto)},
      {3, diCorridos, 0, u"", u"Protesto (3" + std::u16string(kProtesto), u"Protesto (3" + std::u16string(kProtesto)},
      {3, diUteis, 0, u"", u"0603" u"0000", u"103"},
      {7, diCorridos, 0, u"", u"0607" u"0000", u"107"},
      {0, diCorridos, 5, u"", u"0000" u"0605", u"805"},
      // CNAB 240's one code takes a protest or a negative listing, never both.
      {0, diCorridos, 2, u"", kNegativacao, kNegativacao},
      {4, diUteis, 5, u"", u"0604" u"0605",
       u"O Sicredi não recebe a negativação junto do protesto: o segmento P (posições 221 a 223) leva um ou outro"},
      // Excluding the negative listing asks none beside it: "00" and CNAB 240's "9", without days.
      {0, diCorridos, 5, u"75", u"0000" u"0000", u"900"},
      {0, diCorridos, 0, u"76", u"0000" u"0000", u"900"},
      {7, diCorridos, 0, u"75", u"0607" u"0000", u"900"},
  };
  for (const Caso& k : casos) {
    CenarioSicredi c;
    TZuvoTitulo& t = c.Titulo(u"12");
    t.SetTipoDiasProtesto(k.tipo);
    if (k.protesto) t.SetDiasDeProtesto(k.protesto);
    if (k.negativacao) t.SetDataNegativacao(t.Vencimento() + k.negativacao);
    // The view makes this a comparison of text; two bare character pointers would be compared by
    // address.
    if (std::u16string_view(k.movimento) == u"75") t.OcorrenciaOriginal().SetTipo(toRemessaExcluirNegativacaoSerasa);
    if (std::u16string_view(k.movimento) == u"76")
      t.OcorrenciaOriginal().SetTipo(toRemessaExcluirNegativacaoSerasaBaixar);
    std::u16string d;
    // Either way d ends up with one string, the columns or the message, so a single comparison
    // covers both outcomes. CNAB 240 is then written from the same title, refused or not.
    try {
      const std::u16string r = Registros400(c, t)[0];
      d = LerCampo(r, 157, 160) + LerCampo(r, 193, 196);
    } catch (const Exception& e) {
      d = e.Message();
    }
    EXPECT_EQ(d, k.cnab400) << k.protesto << "/" << k.negativacao;
    try {
      d = LerCampo(Segmentos240(c, t)[0], 221, 223);
    } catch (const Exception& e) {
      d = e.Message();
    }
    EXPECT_EQ(d, k.cnab240) << k.protesto << "/" << k.negativacao;
  }
}

// A title registered with its protest: the protest goes beside a protest instruction, and none
// beside a write-off or the withdrawal of the protest, which are never refused for it.
TEST(SicrediCampos, ProtestBesideEachInstruction) {
  // The titles have a protest after 7 days. Where the instruction allows it, the columns read 0607
  // and 107; for a write-off or a withdrawn protest they read 0000 and 300, so code 3 of segment P
  // stands for no protest. The two families number the withdrawals differently, 18 and 19 against
  // 10 and 11.
  struct Caso {
    TZuvoTipoOcorrencia tipo;
    const char16_t* cnab400;  // 109-110 and 157-160
    const char16_t* cnab240;  // 16-17 and 221-223
  } casos[] = {
      {toRemessaProtestar, u"09" u"0607", u"09" u"107"},
      {toRemessaAlterarVencimento, u"06" u"0607", u"06" u"107"},
      {toRemessaBaixar, u"02" u"0000", u"02" u"300"},
      {toRemessaSustarProtestoBaixarTitulo, u"18" u"0000", u"10" u"300"},
      {toRemessaSustarProtestoManterCarteira, u"19" u"0000", u"11" u"300"},
  };
  for (const Caso& k : casos) {
    CenarioSicredi c;
    TZuvoTitulo& t = c.Titulo(u"12");
    t.SetDiasDeProtesto(7);
    t.OcorrenciaOriginal().SetTipo(k.tipo);
    const std::u16string d = Registros400(c, t)[0];
    EXPECT_EQ(LerCampo(d, 109, 110) + LerCampo(d, 157, 160), k.cnab400) << ToUtf8(EnumName(k.tipo));
    const std::u16string p = Segmentos240(c, t)[0];
    EXPECT_EQ(LerCampo(p, 16, 17) + LerCampo(p, 221, 223), k.cnab240) << ToUtf8(EnumName(k.tipo));
  }
}

// A message, a second discount, a full guarantor and a PIX key give every kind of record that
// repeats the nosso número: detail, types 2, 6, 7 and 8.
TEST(SicrediCampos, BankIssuedTitleWithoutNumberSendsZerosAndBlanks) {
  CenarioSicredi c;
  c.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  c.Cedente().PIX().Chave = u"chave";
  TZuvoTitulo& t = c.Titulo(u"00000");
  t.Mensagem().Add(u"Mensagem");
  t.SetValorDesconto(Currency::FromCents(200));
  t.SetValorDesconto2(Currency::FromCents(100));
  t.SetDataDesconto2(EncodeDate(2024, 4, 1));
  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetNomeAvalista(u"Avalista");
  a.SetCNPJCPF(u"11144477735");
  a.SetLogradouro(u"Rua B");
  a.SetCEP(u"90000-000");
  a.SetUF(u"RS");
  a.SetCidade(u"Canoas");
  const auto r = Registros400(c, t);
  ASSERT_EQ(r.size(), 5u);
  // The year and the generation byte are left out too: the whole field is zeros, not 242 and
  // zeros. Column 74 is A when the bank issues the title; the files of the beneficiary who issues
  // his own have B.
  EXPECT_EQ(LerCampo(r[0], 48, 56) + LerCampo(r[0], 74, 74), u"000000000" u"A");
  EXPECT_EQ(LerCampo(r[1], 1, 21), u"2" + std::u16string(11, u' ') + u"000000000");
  // Types 6, 7 and 8 show the missing number as blanks, while the detail and type 2 show it as
  // zeros.
  for (int i = 2; i < 5; ++i) EXPECT_EQ(LerCampo(r[i], 2, 16), std::u16string(15, u' ')) << ToUtf8(LerCampo(r[i], 1, 1));
  // Twenty zeros, then columns 58-62. The last two of those are 11 here and 22 when the
  // beneficiary issues the title.
  EXPECT_EQ(LerCampo(Segmentos240(c, t)[0], 38, 62), std::u16string(20, u'0') + u"11" u"11" u"1");
}

TEST(SicrediCampos, GuarantorWithoutStateWritesNoTypeSixButNamesHimInTheDetail) {
  CenarioSicredi c;
  TZuvoTitulo& t = c.Titulo(u"12");
  TZuvoSacadoAvalista& a = t.Sacado().SacadoAvalista();
  a.SetNomeAvalista(u"Avalista");
  a.SetCNPJCPF(u"111.444.777-35");
  a.SetLogradouro(u"Rua B");
  a.SetCEP(u"90000-000");
  a.SetCidade(u"Canoas");
  const auto r = Registros400(c, t);
  ASSERT_EQ(r.size(), 1u);
  // The guarantor's CPF is filled with blanks on the right of its 14 columns, unlike the payer's
  // in the same record, which gets zeros on the left.
  EXPECT_EQ(LerCampo(r[0], 335, 394), u"00000" u"11144477735   " + PadRight(u"AVALISTA", 41));
}

TEST(SicrediCampos, DocumentNumberSeuNumeroFirst) {
  CenarioSicredi c;
  TZuvoTitulo& t = c.Titulo(u"12");
  EXPECT_EQ(LerCampo(Registros400(c, t)[0], 111, 120), u"NF-1001   ");
  t.SetSeuNumero(u"seu-123456");
  // Ten characters, exactly the width of columns 111-120; the next value has eleven.
  EXPECT_EQ(LerCampo(Registros400(c, t)[0], 111, 120), u"SEU-123456");
  // It is the host's key for the return: one longer than the field is refused, never cut.
  t.SetSeuNumero(u"seu-1234567");
  EXPECT_THROW(Registros400(c, t), Exception);
  t.SetSeuNumero(u"seu-123456");
  // Segment P keeps the document number in columns 63-77 even when a SeuNumero is set, unlike the
  // CNAB 400 detail.
  EXPECT_EQ(LerCampo(Segmentos240(c, t)[0], 63, 77), PadRight(u"NF-1001", 15));
}

// A second remittance of the same titles writes the same kinds: the writers keep the title's
// kind and interest code as the host gave them.
TEST(SicrediCampos, DocumentKindsAndInterestCodeLeaveTheTitleAsItWas) {
  // Several kinds share a code: DM goes as DMI, and NPR as NR. Lower case is accepted, and the
  // title must still read np afterwards.
  struct Caso {
    const char16_t* especie;
    const char16_t* cnab400;
    const char16_t* cnab240;
  } casos[] = {
      {u"DMI", u"A", u"03"}, {u"DR", u"B", u"06"}, {u"NP", u"C", u"12"}, {u"NR", u"D", u"13"},
      {u"NS", u"E", u"16"},  {u"RC", u"G", u"17"}, {u"LC", u"H", u"07"}, {u"ND", u"I", u"19"},
      {u"DSI", u"J", u"05"}, {u"OS", u"K", u"99"}, {u"NPR", u"D", u"13"}, {u"BP", u"O", u"32"},
      {u"DM", u"A", u"03"},  {u"np", u"C", u"12"},
  };
  for (const Caso& k : casos) {
    CenarioSicredi c;
    TZuvoTitulo& t = c.Titulo(u"12");
    t.SetEspecieDoc(k.especie);
    t.SetCodigoMora(u"2");
    // Both families are written twice from the same title. A writer that put its own code into the
    // title would find that code on the next pass, and the comparisons or the two checks after the
    // loop would fail.
    for (int vez = 0; vez < 2; ++vez) {
      const std::u16string d = Registros400(c, t)[0];
      EXPECT_EQ(LerCampo(d, 149, 149) + LerCampo(d, 19, 19), std::u16string(k.cnab400) + u"A") << ToUtf8(k.especie);
      const std::u16string p = Segmentos240(c, t)[0];
      EXPECT_EQ(LerCampo(p, 107, 108) + LerCampo(p, 118, 118), std::u16string(k.cnab240) + u"2");
    }
    EXPECT_EQ(t.EspecieDoc(), k.especie);
    EXPECT_EQ(t.CodigoMora(), u"2");
  }
  CenarioSicredi c;
  TZuvoTitulo& t = c.Titulo(u"12");
  // The letter goes into column 19 of the detail as it is, whereas the digit 2 above is turned
  // into A there and stays 2 in segment P.
  t.SetCodigoMora(u"B");
  EXPECT_EQ(LerCampo(Registros400(c, t)[0], 19, 19), u"B");
  // The CNAB 400's letters are no code of segment P, whose 118 is numeric.
  try {
    Segmentos240(c, t);
    ADD_FAILURE() << "segment P written with the interest code B";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Código de mora (CodigoMora) \"B\" é do CNAB 400 do Sicredi: o segmento P (posição 118) "
                           u"leva 1 (valor por dia), 2 (taxa mensal) ou 3 (isento)");
  }
  // Without an interest code: "1" when there is interest, "3" when there is none.
  TZuvoTitulo& semCodigo = c.Titulo(u"13");
  EXPECT_EQ(LerCampo(Segmentos240(c, semCodigo)[0], 118, 118), u"3");
  semCodigo.SetValorMoraJuros(Currency::FromCents(10));
  EXPECT_EQ(LerCampo(Segmentos240(c, semCodigo)[0], 118, 118), u"1");
}

TEST(SicrediCampos, DiscountKindAndDate) {
  using enum TZuvoTipoDesconto;
  // CNAB 400 has two letters, A for an amount and B for a percentage, and CNAB 240 has a digit for
  // each kind. Only the kinds that run up to a date send one; the kinds by day of anticipation
  // send zeros.
  struct Caso {
    TZuvoTipoDesconto tipo;
    const char16_t* cnab400;
    const char16_t* cnab240;
    const char16_t* data;
  } casos[] = {
      // A discount without its kind is one up to its date: the date goes with it.
      {tdNaoConcederDesconto, u"A", u"0", u"05042024"},
      {tdValorFixoAteDataInformada, u"A", u"1", u"05042024"},
      {tdPercentualAteDataInformada, u"B", u"2", u"05042024"},
      {tdValorAntecipacaoDiaCorrido, u"A", u"3", u"00000000"},
      {tdValorAntecipacaoDiaUtil, u"A", u"4", u"00000000"},
      {tdPercentualSobreValorNominalDiaCorrido, u"B", u"5", u"00000000"},
      {tdPercentualSobreValorNominalDiaUtil, u"B", u"6", u"00000000"},
      {tdCancelamentoDesconto, u"A", u"7", u"00000000"},
  };
  for (const Caso& k : casos) {
    CenarioSicredi c;
    TZuvoTitulo& t = c.Titulo(u"12");
    t.SetTipoDesconto(k.tipo);
    t.SetValorDesconto(Currency::FromCents(500));
    t.SetDataDesconto(EncodeDate(2024, 4, 5));
    // TipoDescontoToString answers for the layout in force, so the layout is set anew before each
    // of the two calls.
    c.boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
    EXPECT_EQ(c.Sicredi().TipoDescontoToString(k.tipo), k.cnab400);
    c.boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
    EXPECT_EQ(c.Sicredi().TipoDescontoToString(k.tipo), k.cnab240);
    EXPECT_EQ(c.Sicredi().DefineDataDesconto(t, u"ddmmyyyy"), k.data);
    // An amount without a kind (what the exports give) is a fixed amount up to its date. Segment P
    // takes codes 1, 2 and 3 (30.3P); another kind is refused naming it.
    std::u16string segmentoP;
    try {
      segmentoP = Segmentos240(c, t)[0];
    } catch (const Exception& e) {
      // A refusal is right only for kinds above 3, and the message must name the kind. A kind
      // above 3 that is accepted goes on to the column checks below, as the percentage by calendar
      // day does, sent as 3.
      EXPECT_GT(static_cast<int>(k.tipo), 3) << ToUtf8(e.Message());
      EXPECT_NE(e.Message().find(NomeDoTipo(k.tipo)), std::u16string::npos) << ToUtf8(e.Message());
      continue;
    }
    // A percentage a calendar day goes as the amount a day it grants, in cents.
    EXPECT_EQ(LerCampo(segmentoP, 142, 142), k.tipo == tdNaoConcederDesconto                     ? u"1"
                                             : k.tipo == tdPercentualSobreValorNominalDiaCorrido ? u"3"
                                                                                                 : k.cnab240);
    EXPECT_EQ(LerCampo(segmentoP, 143, 150), k.data);
  }
  // No amount, no date.
  CenarioSicredi c;
  TZuvoTitulo& t = c.Titulo(u"12");
  t.SetTipoDesconto(tdValorFixoAteDataInformada);
  t.SetDataDesconto(EncodeDate(2024, 4, 5));
  // The zeros follow the date mask: six for ddmmyy here, eight for ddmmyyyy above.
  EXPECT_EQ(c.Sicredi().DefineDataDesconto(t, u"ddmmyy"), u"000000");
  // A date before 2000 is no date to the CNAB 400 detail.
  t.SetValorDesconto(Currency::FromCents(500));
  t.SetDataDesconto(EncodeDate(1999, 12, 31));
  EXPECT_EQ(LerCampo(Registros400(c, t)[0], 174, 179), u"000000");
}

TEST(SicrediCampos, EmptyAccountDigitInTheHeaders) {
  CenarioSicredi c;
  c.Cedente().SetContaDigito(u"");
  c.Cedente().SetDigitoVerificadorAgenciaConta(u"");
  // The call returns both headers in one string, so the batch header starts at 242, after 240
  // columns and the line break. An empty account digit becomes 0 in the file header but stays
  // blank in the batch header.
  const std::u16string texto = c.Sicredi().GerarRegistroHeader240(1);
  EXPECT_EQ(LerCampo(texto, 71, 72), u"0 ");
  EXPECT_EQ(LerCampo(texto.substr(242), 72, 73), u"  ");
}

// The movement codes of both manuals, in every record of the title; a kind a family's table has
// not (nullptr) is refused there, never sent as a registration.
TEST(SicrediCampos, RemittanceCodesOfBothFamilies) {
  // The families differ in codes as well as in coverage: withdrawing a protest with write-off is
  // 18 in CNAB 400 and 10 in CNAB 240, and granting a discount is 07 in CNAB 240 alone.
  struct Caso {
    TZuvoTipoOcorrencia tipo;
    const char16_t* cnab400;
    const char16_t* cnab240;
  } casos[] = {
      {toRemessaRegistrar, u"01", u"01"},
      {toRemessaBaixar, u"02", u"02"},
      {toRemessaConcederAbatimento, u"04", u"04"},
      {toRemessaCancelarAbatimento, u"05", u"05"},
      {toRemessaAlterarVencimento, u"06", u"06"},
      {toRemessaConcederDesconto, nullptr, u"07"},
      {toRemessaCancelarDesconto, nullptr, u"08"},
      {toRemessaProtestar, u"09", u"09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, u"18", u"10"},
      {toRemessaCancelarInstrucaoProtesto, u"19", u"11"},
      {toRemessaAlterarJurosMora, nullptr, u"12"},
      {toRemessaDispensarJuros, nullptr, u"13"},
      {toRemessaAlterarDesconto, nullptr, u"16"},
      {toRemessaNaoConcederDesconto, nullptr, u"17"},
      {toRemessaOutrasOcorrencias, u"31", u"31"},
      {toRemessaNegativacaoSerasa, u"45", u"45"},
      {toRemessaExcluirNegativacaoSerasa, u"75", u"75"},
      {toRemessaExcluirNegativacaoSerasaBaixar, u"76", u"76"},
      {toRemessaProtestoFinsFalimentares, nullptr, nullptr},
  };
  const auto recusa = [](TZuvoTipoOcorrencia tipo, const char* familia) {
    // Only the beginning of the message, up to the name of the family; the comparisons use
    // starts_with, so whatever follows is left unchecked.
    return "O Sicredi não recebe a instrução " + ToUtf8(EnumName(tipo)) + " no arquivo de remessa " + familia;
  };
  for (const Caso& k : casos) {
    CenarioSicredi c;
    TZuvoTitulo& t = c.Titulo(u"12");
    t.OcorrenciaOriginal().SetTipo(k.tipo);
    const std::string nome = ToUtf8(EnumName(k.tipo));
    try {
      // Checked in both directions: a kind without a code that is written fails here and on the
      // next line, and a kind with a code that is refused fails in the handler.
      EXPECT_EQ(LerCampo(Registros400(c, t)[0], 109, 110), k.cnab400 ? k.cnab400 : u"") << nome;
      EXPECT_TRUE(k.cnab400) << nome;
    } catch (const Exception& e) {
      EXPECT_FALSE(k.cnab400) << nome;
      EXPECT_TRUE(ToUtf8(e.Message()).starts_with(recusa(k.tipo, "CNAB 400"))) << ToUtf8(e.Message());
    }
    try {
      const auto s = Segmentos240(c, t);
      const std::u16string codigo = k.cnab240 ? k.cnab240 : u"";
      // P, Q and R must agree on the code, so three copies of it are expected, even from a title
      // without messages or a second discount.
      EXPECT_EQ(LerCampo(s[0], 16, 17) + LerCampo(s[1], 16, 17) + LerCampo(s[2], 16, 17), codigo + codigo + codigo)
          << nome;
      EXPECT_TRUE(k.cnab240) << nome;
    } catch (const Exception& e) {
      EXPECT_FALSE(k.cnab240) << nome;
      EXPECT_TRUE(ToUtf8(e.Message()).starts_with(recusa(k.tipo, "CNAB 240"))) << ToUtf8(e.Message());
    }
  }
  // Column 71 of the detail carries the complement only for the other-data instruction.
  CenarioSicredi c;
  TZuvoTitulo& t = c.Titulo(u"12");
  t.OcorrenciaOriginal().SetComplementoOutrosDados(TZuvoComplementoOcorrenciaOutrosDados::TCompCarteiraCobranca);
  // The complement is already set, yet the column stays blank because the title is still a
  // registration. With the other-data instruction the same complement gives F.
  EXPECT_EQ(LerCampo(Registros400(c, t)[0], 71, 71), u" ");
  t.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
  EXPECT_EQ(LerCampo(Registros400(c, t)[0], 71, 71), u"F");
  // No messages with a write-off.
  t.Mensagem().Add(u"Mensagem");
  // Detail and message record for the other-data instruction; the write-off below leaves the
  // detail alone, although the message is still on the title.
  EXPECT_EQ(Registros400(c, t).size(), 2u);
  t.OcorrenciaOriginal().SetTipo(toRemessaBaixar);
  EXPECT_EQ(Registros400(c, t).size(), 1u);
}

}  // namespace
}  // namespace tavro::teste_sicredi
