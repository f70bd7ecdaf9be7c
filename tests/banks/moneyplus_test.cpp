// Money Plus (274) as a host reaches it: a return file of the bank read with LeCedenteRetorno on
// selects the layout, which then writes both remittance families and reads both return families
// through the exports. Records are compared whole with lines typed from the bank's tables.

#include <chrono>

#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_moneyplus {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;

// Places `banco` at 77-79, the position that picks the layout or gets the file refused. Three
// other values are read back by the return test: 95-100 "200324" is the file date 20/03/2024,
// 109-113 "00042" the file number 42, and 380-385 "210324" the credit date 21/03/2024. Changing
// one here means changing its expectation there.
std::u16string Cabecalho400(const char16_t* banco) {
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000000000000004567").Em(47, u"EMPRESA DO ARQUIVO")
      .Em(77, banco).Em(80, u"MONEYPLUS").Em(95, u"200324").Em(109, u"00042").Em(380, u"210324").Em(395, u"000001");
}

// A CNAB 240 return file header naming `banco`, with the fixture's beneficiary.
std::u16string Cabecalho240(const char16_t* banco) {
  // Some literals run several fields together. At 53, "0123450000000123456" is the branch 01234,
  // its digit 5, the account 000000012345 and its digit 6. At 143, "220032024" is the return mark
  // "2" followed by 20032024. At 152, "101010000042" is the time followed by the file number
  // 000042. The name and the agreement differ from those the fixture gives by hand, so a test can
  // tell which of the two sources won.
  return Linha(240).Em(1, banco).Em(4, u"00000").Em(18, u"211222333000181").Em(33, u"CONVENIO-ARQ")
      .Em(53, u"0123450000000123456").Em(73, u"EMPRESA DO ARQUIVO").Em(103, u"MONEYPLUS").Em(143, u"220032024")
      .Em(152, u"101010000042");
}

// Fixture whose bank is chosen by reading a return file and whose beneficiary is then set by hand.
// The static helpers build the CNAB 400 lines expected for the first title, with the sequence
// numbers it gets right after the file header; later titles need their own lines.
class MoneyPlusArquivos : public teste_inter::ExportsBancoDigital {
 protected:
  // The order matters: the return file selects the bank first, then reading the beneficiary from
  // returns is switched off, and last the beneficiary's fields replace whatever the file brought.
  // The checks are EXPECT because the ASSERT macros return from the function, which a constructor
  // does not allow.
  MoneyPlusArquivos() {
    SelecionaPeloRetorno(Cabecalho400(u"274"));
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobMoneyPlus);
    // With this off, a later return from another bank is refused instead of changing the
    // selection. The refusals at the end of both return tests depend on it, and the test of
    // selection by file turns it on again. An option takes effect through DefineBoleto, so each
    // change to `opcoes` is followed by that call.
    opcoes.LeCedenteRetorno = "False";
    EXPECT_EQ(DefineBoleto(), u"OK");
    // These short forms are widened by each format: the account 12345 becomes 0012345 in CNAB 400
    // and 000000012345 in CNAB 240, the branch 1234 becomes 01234, and the agreement 4567 fills
    // twenty digits in the headers.
    beneficiario.Agencia = "1234";
    beneficiario.AgenciaDigito = "5";
    beneficiario.Conta = "12345";
    beneficiario.ContaDigito = "6";
    beneficiario.Convenio = "4567";
    beneficiario.CodigoCedente = "4567";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // Gives direct access to the bank's own reader, past the component's check of the bank, so that
  // the layout's refusal can be tested apart from the component's.
  TZuvoBancoClass& Layout() { return Boleto().Banco().BancoClass(); }
  // Titles are indexed from 0 in the order they were added or read. The tests use this to set
  // fields on a title after NovoTitulo and to inspect what a return filled in.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }

  // The first title of the CNAB 400 tests: a fine percentage, discount, abatement, interest and
  // two message lines.
  void PrimeiroTitulo() {
    // The host's amounts and percentages are integers with four implied decimals, while the
    // records carry two. So 12345600 is 1234.56 and is written 0000000123456, interest of 1500 is
    // 0.15 and is written as 15, and the fine of 20000 is 2.00% and is written 0200.
    Host::Titulo t;
    t.NossoNumero = "2";
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    t.ValorDocumento = 12345600;
    t.ValorMoraJuros = 1500;
    t.ValorDesconto = 25000;
    t.ValorAbatimento = 5000;
    t.PercentualMulta = 20000;
    t.Mensagem = "Linha um\r\nLinha dois";
    // ASSERT needs a function returning void, hence the signature. On failure it leaves this
    // helper and not the test that called it.
    ASSERT_EQ(NovoTitulo(t), u"OK");
    // Set on the stored title, so it has to come after NovoTitulo. It fills 38-52 of the type 1
    // record; a title without it has blanks there.
    Titulo(0).SetSeuNumero(u"SEU-1");
  }
  // Its type 1 record: `versao2` names the bank and leaves out instructions and the message.
  static std::u16string Detalhe1(bool versao2) {
    // The digit "P" at 82 agrees with modulus 11 with weights 2 to 7 over the portfolio 09 and the
    // eleven-digit number: 2 x 2 + 9 x 7 = 67, remainder 1, and 11 - 1 = 10 is written P. Number 3
    // gives 69, remainder 3, hence the 8 of the second titles; number 4 gives 71, remainder 5,
    // hence the 6 in the return test.
    Registro r;
    r(1, 1, u"1").Zeros(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 29, u"01234")(30, 36, u"0012345")(37, 37, u"6")
        .A(38, 52, u"SEU-1").Brancos(53, 62)(63, 65, versao2 ? u"274" : u"000")(66, 66, u"2")(67, 70, u"0200")(
            71, 81, u"00000000002")(82, 82, u"P").Zeros(83, 92)(93, 93, versao2 ? u" " : u"2").Brancos(94, 105)(
            106, 106, versao2 ? u" " : u"2")(107, 108, versao2 ? u"01" : u"  ")(109, 110, u"01").A(111, 120, u"NF-1")(
            121, 126, u"100424")(127, 139, u"0000000123456").Zeros(140, 147)(148, 149, u"01")(150, 150, u"N")(
            151, 156, u"010324")(157, 160, versao2 ? u"    " : u"0000")(161, 173, u"0000000000015")(
            174, 179, u"050324")(180, 192, u"0000000000250").Zeros(193, 205)(206, 218, u"0000000000050")(
            219, 220, u"01")(221, 234, u"00011144477735").A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10 ")
        .Brancos(315, 326)(327, 334, u"01310100");
    // Version 2 has the guarantor where version 1 has the first message line: its document, two
    // blanks and its name.
    if (versao2)
      r.Zeros(335, 349).Brancos(350, 351).A(352, 394, u"AVALISTA LTDA");
    else
      r.A(335, 394, u"LINHA UM");
    // The sequence is fixed at 2, so this text fits the title that directly follows the file
    // header.
    r(395, 400, u"000002");
    return r.Texto();
  }
  // The message record: in version 2 it carries the lines from the first.
  static std::u16string Mensagem2(bool versao2 = false) {
    // Version 1 has already sent the first line at 335-394 of the type 1 record, so its message
    // record starts at the second and leaves 82-161 blank. From 367 to 394 the portfolio, branch,
    // account and bank number are repeated, which ties the record to its title. The sequence 3
    // assumes it comes right after Detalhe1.
    return Registro()(1, 1, u"2").A(2, 81, versao2 ? u"LINHA UM" : u"LINHA DOIS")
        .A(82, 161, versao2 ? u"LINHA DOIS" : u"").Brancos(162, 241).Brancos(242, 321)
        .Zeros(322, 327).Zeros(328, 340).Zeros(341, 346).Zeros(347, 359).Brancos(360, 366)(367, 369, u"009")(
            370, 374, u"01234")(375, 381, u"0012345")(382, 382, u"6")(383, 393, u"00000000002")(394, 394, u"P")(
            395, 400, u"000003").Texto();
  }
  static std::u16string Cabecalho(const char16_t* remessa) {
    // `remessa` must come already padded to the seven digits of 111-117. The creation date is
    // expected to be 15/03/2024 in each remittance. CNAB 400 writes the beneficiary's name in
    // capitals, whereas the CNAB 240 headers keep it as typed.
    return Registro()(1, 11, u"01REMESSA01").A(12, 26, u"COBRANCA")(27, 46, u"00000000000000004567")
        .A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"274").A(80, 94, u"MONEYPLUS")(95, 100, u"150324")
        .Brancos(101, 107)(108, 110, u" MX")(111, 117, remessa).Brancos(118, 394)(395, 400, u"000001").Texto();
  }
};

// Two titles cover the two shapes of a version 1 title: one with two message lines, which takes a
// type 1 and a type 2 record, and one without a message, which takes a single record.
TEST_F(MoneyPlusArquivos, Cnab400FileWholeWithMessageRecordAndCounters) {
  opcoes.NomeArqRemessa = "money400.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  PrimeiroTitulo();
  Host::Titulo t2;
  t2.NossoNumero = "3";
  t2.NumeroDocumento = "DOC-2";
  t2.Vencimento = "10/04/2024";
  t2.DataMoraJuros = t2.DataMulta = "11/04/2024";
  t2.DataProtesto = "20/04/2024";
  t2.TipoPessoa = "pJuridica";
  t2.SacadoNome = "Empresa Pagadora";
  t2.SacadoCNPJCPF = "11222333000181";
  ASSERT_EQ(NovoTitulo(t2), u"OK");
  // The tax goes straight to the stored title, in cents, and is expected at 193-205 as
  // 0000000000077.
  Titulo(1).SetValorIOF(Currency::FromCents(77));
  // The withdrawal of the protest asks none at 157-160, whatever protest the title was registered with.
  Titulo(1).OcorrenciaOriginal().SetTipo(toRemessaCancelarInstrucaoProtesto);

  ASSERT_EQ(GerarRemessa(9), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "money400.rem");
  // Header, two records for the first title, one for the second and the trailer. This is an ASSERT
  // because the lines are indexed below.
  ASSERT_EQ(l.size(), 5u);
  EXPECT_EQ(l[0], Cabecalho(u"0000009"));
  EXPECT_EQ(l[1], Detalhe1(false));
  EXPECT_EQ(l[2], Mensagem2());
  // 09 is ten days after the due date; no message line, no type 2 record.
  EXPECT_EQ(l[3], Registro()(1, 1, u"1").Zeros(2, 20)(21, 21, u"0")(22, 24, u"009")(25, 29, u"01234")(
                      30, 36, u"0012345")(37, 37, u"6").Brancos(38, 52).Brancos(53, 62)(63, 65, u"000")(66, 66, u"0")(
                      67, 70, u"0000")(71, 81, u"00000000003")(82, 82, u"8").Zeros(83, 92)(93, 93, u"2")
                      .Brancos(94, 105)(106, 106, u"2").Brancos(107, 108)(109, 110, u"19").A(111, 120, u"DOC-2")(
                      121, 126, u"100424")(127, 139, u"0000000010000").Zeros(140, 147)(148, 149, u"01")(
                      150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000").Zeros(161, 173)(174, 179, u"050324")
                      .Zeros(180, 192)(193, 205, u"0000000000077").Zeros(206, 218)(219, 220, u"02")(
                      221, 234, u"11222333000181").A(235, 274, u"EMPRESA PAGADORA").A(275, 314, u"RUA A 10 ")
                      .Brancos(315, 326)(327, 334, u"01310100").Brancos(335, 394)(395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());
}

TEST_F(MoneyPlusArquivos, Cnab400Version2WritesTheGuarantorRecord) {
  opcoes.NomeArqRemessa = "money400v2.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The version is set on the bank object after DefineBoleto and before GerarRemessa, which picks
  // the record format when it writes.
  Boleto().Banco().SetLayoutVersaoArquivo(2);
  PrimeiroTitulo();
  // This reference is kept to the end of the test, where the postal code is replaced through it.
  // No document is given for the guarantor, which is why Detalhe1 expects zeros at 335-349.
  TZuvoSacadoAvalista& a = Titulo(0).Sacado().SacadoAvalista();
  a.SetNomeAvalista(u"Avalista Ltda");
  a.SetLogradouro(u"Rua do Avalista 5");
  // The hyphen is dropped on writing: 88010-000 has nine characters but eight digits, and fits
  // 47-54 as 88010000.
  a.SetCEP(u"88010-000");
  a.SetCidade(u"Florianopolis");
  a.SetUF(u"SC");
  // A title without a guarantor gets no type 7 record.
  Host::Titulo t2;
  t2.NossoNumero = "3";
  t2.Vencimento = "10/04/2024";
  t2.DataMoraJuros = t2.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t2), u"OK");

  ASSERT_EQ(GerarRemessa(10), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "money400v2.rem");
  // The first title takes three records here (types 1, 2 and 7) and the second takes one; with
  // header and trailer that makes six.
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0], Cabecalho(u"0000010"));
  EXPECT_EQ(l[1], Detalhe1(true));
  EXPECT_EQ(l[2], Mensagem2(true));
  // The guarantor's address has its own record, while the name is in the type 1 record. Positions
  // 367-394 repeat the same title identification as the message record, and the sequence continues
  // at 4.
  EXPECT_EQ(l[3], Registro()(1, 1, u"7").A(2, 46, u"RUA DO AVALISTA 5")(47, 54, u"88010000")
                      .A(55, 74, u"FLORIANOPOLIS")(75, 76, u"SC").Brancos(77, 366)(367, 369, u"009")(
                      370, 374, u"01234")(375, 381, u"0012345")(382, 382, u"6")(383, 393, u"00000000002")(
                      394, 394, u"P")(395, 400, u"000004").Texto());
  EXPECT_EQ(Cortado(l[4], 1, 1), u"1");
  // Covers the part of the second title where version 2 departs from version 1: the bank at 63-65,
  // fourteen blanks at 93-106 in place of the two "2" marks, and "01" at 107-108. The pieces add
  // up to the 48 positions from 63 to 110.
  EXPECT_EQ(Cortado(l[4], 63, 110),
            u"274" u"0" u"0000" u"00000000003" u"8" u"0000000000" + std::u16string(14, u' ') + u"01" u"01");
  EXPECT_EQ(Cortado(l[4], 395, 400), u"000005");
  EXPECT_EQ(l[5], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000006").Texto());

  // A guarantor's postal code with more digits than the field is refused, and no file is left.
  a.SetCEP(u"880100001");
  // A new name is needed: money400v2.rem already exists from the first run, so checking that file
  // would not show whether the refused run wrote anything.
  opcoes.NomeArqRemessa = "recusada.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(11), u"CEP do sacador avalista: o valor 880100001 não cabe nas posições 47 a 54 do registro (8 dígitos)");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "recusada.rem"));
}

// The first title fills as many optional fields as it can and the second leaves them out, so each
// field of segments P and R is seen both with a value and with its "none" code.
TEST_F(MoneyPlusArquivos, Cnab240FileWholeWithSegmentsAndCounters) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "money240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo t1;
  t1.NossoNumero = "2";
  t1.Vencimento = "10/04/2024";
  t1.Aceite = "atSim";
  t1.ValorDocumento = 12345600;
  t1.ValorMoraJuros = 1500;
  t1.DataMoraJuros = "11/04/2024";
  t1.ValorDesconto = 25000;
  t1.DataDesconto = "05/04/2024";
  t1.ValorAbatimento = 5000;
  t1.PercentualMulta = 20000;
  t1.DataMulta = "12/04/2024";
  ASSERT_EQ(NovoTitulo(t1), u"OK");
  TZuvoTitulo& x = Titulo(0);
  // What follows is set on the stored title. In segment P, tcVinculada becomes "2" at 58, ten
  // working days to protest become "2" and "10" at 221-223, and the write-off date, given as the
  // due date plus 30, is turned back into a count of days: "1" and "030" at 224-227.
  x.SetSeuNumero(u"SEU-1");
  x.SetValorIOF(Currency::FromCents(77));
  x.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada);
  x.SetTipoDiasProtesto(TZuvoTipoDiasIntrucao::diUteis);
  x.SetDiasDeProtesto(10);
  x.SetDataBaixa(x.Vencimento() + 30);
  Host::Titulo t2;
  t2.NossoNumero = "3";
  t2.NumeroDocumento = "DOC-2";
  t2.Vencimento = "10/04/2024";
  t2.DataMoraJuros = t2.DataMulta = "11/04/2024";
  t2.TipoPessoa = "pJuridica";
  t2.SacadoNome = "Empresa Pagadora";
  t2.SacadoCNPJCPF = "11222333000181";
  ASSERT_EQ(NovoTitulo(t2), u"OK");
  // An instruction that carries nothing but its code (a concession of discount would need the
  // discount).
  Titulo(1).OcorrenciaOriginal().SetTipo(toRemessaCancelarDesconto);

  ASSERT_EQ(GerarRemessa(3), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "money240.rem");
  // File header, batch header, segments P, Q and R for each of the two titles, batch trailer and
  // file trailer: 2 + 6 + 2 = 10.
  ASSERT_EQ(l.size(), 10u);
  for (const auto& linha : l) EXPECT_EQ(linha.size(), 240u);
  // Position 143 is "1" for a remittance, where the return header has "2". The file number passed
  // to GerarRemessa is at 158-163 in six digits, and again in the batch header in eight.
  EXPECT_EQ(l[0], Registro()(1, 3, u"274")(4, 7, u"0000")(8, 8, u"0").Brancos(9, 17)(18, 18, u"2")(
                      19, 32, u"11222333000181")(33, 52, u"00000000000000004567")(53, 57, u"01234")(58, 58, u"5")(
                      59, 70, u"000000012345")(71, 71, u"6")(72, 72, u"0").A(73, 102, u"Empresa Teste Ltda")
                      .A(103, 132, u"MONEYPLUS").Brancos(133, 142)(143, 143, u"1")(144, 151, u"15032024")(
                      152, 157, u"102030")(158, 163, u"000003")(164, 166, u"084")(167, 171, u"06250")
                      .Brancos(172, 191).A(192, 211, u"REMESSA-PRODUCAO").Brancos(212, 240).Texto());
  // The document takes fifteen digits here against fourteen in the file header, so the fields from
  // the agreement to the name stand one position further right than in that header.
  EXPECT_EQ(l[1], Registro()(1, 3, u"274")(4, 7, u"0001")(8, 8, u"1")(9, 9, u"R")(10, 11, u"01").Brancos(12, 13)(
                      14, 16, u"042").Brancos(17, 17)(18, 18, u"2")(19, 33, u"011222333000181")(
                      34, 53, u"00000000000000004567")(54, 58, u"01234")(59, 59, u"5")(60, 71, u"000000012345")(
                      72, 72, u"6")(73, 73, u"0").A(74, 103, u"Empresa Teste Ltda").Brancos(104, 183)(
                      184, 191, u"00000003")(192, 199, u"15032024").Zeros(200, 207).Brancos(208, 240).Texto());
  // Builds positions 1-17, common to the three segments, and returns the record so that the caller
  // can go on adding fields. `seq` counts segments inside the batch and `movimento` is the
  // instruction, repeated in each segment of a title.
  auto abre = [](const char16_t* seq, const char16_t* letra, const char16_t* movimento) {
    Registro r;
    r(1, 3, u"274")(4, 7, u"0001")(8, 8, u"3")(9, 13, seq)(14, 14, letra).Brancos(15, 15)(16, 17, movimento);
    return r;
  };
  // Adds the beneficiary's account and the fixed codes up to position 62. `nosso` must have twelve
  // characters: the eleven digits of the number and its check digit, as in 00000000002P.
  auto p = [&](const char16_t* seq, const char16_t* movimento, const char16_t* nosso, const char16_t* carac) {
    Registro r = abre(seq, u"P", movimento);
    r(18, 22, u"01234")(23, 23, u"5")(24, 35, u"000000012345")(36, 36, u"6").Brancos(37, 37)(38, 40, u"009")(
        41, 45, u"00000")(46, 57, nosso)(58, 58, carac)(59, 59, u"1")(60, 60, u"1")(61, 61, u"2")(62, 62, u"2");
    return r;
  };
  // Ten working days to protest, write-off thirty days after the due date.
  EXPECT_EQ(l[2], p(u"00001", u"01", u"00000000002P", u"2").A(63, 77, u"NF-1")(78, 85, u"10042024")(
                      86, 100, u"000000000123456")(101, 105, u"00000")(106, 106, u"0")(107, 108, u"02")(109, 109, u"A")(
                      110, 117, u"01032024")(118, 118, u"1")(119, 126, u"11042024")(127, 141, u"000000000000015")(
                      142, 142, u"1")(143, 150, u"05042024")(151, 165, u"000000000000250")(
                      166, 180, u"000000000000077")(181, 195, u"000000000000050").A(196, 220, u"SEU-1")(
                      221, 221, u"2")(222, 223, u"10")(224, 224, u"1")(225, 227, u"030")(228, 229, u"09")
                      .Zeros(230, 239).Brancos(240, 240).Texto());
  // The payer's document is padded to fifteen digits after the person type, and the postal code is
  // split into 01310 and 100. Without a guarantor, 154 is "0", the document is zeros and the name
  // is blank.
  EXPECT_EQ(l[3], abre(u"00002", u"Q", u"01")(18, 18, u"1")(19, 33, u"000011144477735").A(34, 73, u"Pagador Teste")
                      .A(74, 113, u"Rua A 10 ").A(114, 128, u"Centro")(129, 133, u"01310")(134, 136, u"100")
                      .A(137, 151, u"Sao Paulo")(152, 153, u"SP")(154, 154, u"0").Zeros(155, 169).Brancos(170, 209)(
                      210, 212, u"000").Brancos(213, 240).Texto());
  // Varies just the fine (66-89); the other fields are the empty values of a title without further
  // discounts or messages.
  auto r = [&](const char16_t* seq, const char16_t* movimento, const char16_t* multa, const char16_t* data,
               const char16_t* percentual) {
    return abre(seq, u"R", movimento)(18, 18, u"0").Zeros(19, 26).Zeros(27, 41)(42, 42, u"0").Zeros(43, 50)
        .Zeros(51, 65)(66, 66, multa)(67, 74, data)(75, 89, percentual).Brancos(90, 99).Brancos(100, 199)
        .Zeros(200, 207)(208, 210, u"000")(211, 215, u"00000").Brancos(216, 216).Zeros(217, 228).Brancos(229, 230)(
            231, 231, u"3").Brancos(232, 240).Texto();
  };
  // The code "2" marks a percentage, so 200 reads as 2.00%, from the host's 20000.
  EXPECT_EQ(l[4], r(u"00003", u"01", u"2", u"12042024", u"000000000000200"));
  // The second title: sequences from 3 x 1, the discount code of CNAB 240, no interest, discount,
  // fine, protest or write-off.
  EXPECT_EQ(l[5], p(u"00004", u"08", u"00000000003" u"8", u"1").A(63, 77, u"DOC-2")(78, 85, u"10042024")(
                      86, 100, u"000000000010000")(101, 105, u"00000")(106, 106, u"0")(107, 108, u"02")(109, 109, u"N")(
                      110, 117, u"01032024")(118, 118, u"3").Zeros(119, 126).Zeros(127, 141)(142, 142, u"0")
                      .Zeros(143, 150).Zeros(151, 165).Zeros(166, 180).Zeros(181, 195).A(196, 220, u"DOC-2")(
                      221, 221, u"3")(222, 223, u"00")(224, 224, u"2")(225, 227, u"000")(228, 229, u"09")
                      .Zeros(230, 239).Brancos(240, 240).Texto());
  EXPECT_EQ(l[6], abre(u"00005", u"Q", u"08")(18, 18, u"2")(19, 33, u"011222333000181")
                      .A(34, 73, u"Empresa Pagadora").A(74, 113, u"Rua A 10 ").A(114, 128, u"Centro")(
                      129, 133, u"01310")(134, 136, u"100").A(137, 151, u"Sao Paulo")(152, 153, u"SP")(154, 154, u"0")
                      .Zeros(155, 169).Brancos(170, 209)(210, 212, u"000").Brancos(213, 240).Texto());
  // The title does have a fine date, but without a percentage both the code and the date are
  // written as zeros.
  EXPECT_EQ(l[7], r(u"00006", u"08", u"0", u"00000000", u"000000000000000"));
  // Six segments, the batch header and its trailer; the file counts its own two records too.
  EXPECT_EQ(l[8], Registro()(1, 3, u"274")(4, 7, u"0001")(8, 8, u"5").Brancos(9, 17)(18, 23, u"000008")(
                      24, 29, u"000002")(30, 46, u"00000000000133456").Zeros(47, 52).Zeros(53, 69).Zeros(70, 75).Zeros(76, 92)
                      .Zeros(93, 98).Zeros(99, 115).Brancos(116, 123).Brancos(124, 240).Texto());
  EXPECT_EQ(l[9], Registro()(1, 3, u"274")(4, 7, u"9999")(8, 8, u"9").Brancos(9, 17)(18, 23, u"000001")(
                      24, 29, u"000010")(30, 35, u"000000").Brancos(36, 240).Texto());
}

// Bradesco's segments: the interest's code says its kind (a monthly rate "2" beside the rate), the
// discount's its own (a percentage "2"), and segment R carries the first two message lines
// (Mensagem 3 and 4).
TEST_F(MoneyPlusArquivos, Cnab240WritesTheKindsAndTheFirstTwoMessageLines) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "tipos240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo h;
  h.NossoNumero = "2";
  h.Vencimento = "10/04/2024";
  h.DataMoraJuros = h.DataMulta = "11/04/2024";
  h.ValorDocumento = 15000000;
  h.Mensagem = "Linha um\r\nLinha dois\r\nLinha tres";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  // The kinds are set on the stored title together with their values. The rates go in as Currency
  // with two decimals, so 200 cents stands for 2.00% a month and 543 for a discount of 5.43%.
  TZuvoTitulo& t = Titulo(0);
  t.SetCodigoMoraJuros(TZuvoCodigoJuros::cjTaxaMensal);
  t.SetValorMoraJuros(Currency::FromCents(200));
  t.SetTipoDesconto(TZuvoTipoDesconto::tdPercentualAteDataInformada);
  t.SetValorDesconto(Currency::FromCents(543));
  t.SetDataDesconto(EncodeDate(2024, 4, 5));

  ASSERT_EQ(GerarRemessa(4), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "tipos240.rem");
  ASSERT_EQ(l.size(), 7u);
  // One slice covers interest and discount side by side, each as a code, a date of eight digits
  // and a value of fifteen: 24 + 24 = 48 positions.
  EXPECT_EQ(Cortado(l[2], 118, 165), u"2" u"11042024" u"000000000000200" u"2" u"05042024" u"000000000000543");
  // The third message line is given to the title but has no place in this segment: 180-199 are
  // expected blank.
  EXPECT_EQ(l[4], Registro()(1, 3, u"274")(4, 7, u"0001")(8, 8, u"3")(9, 13, u"00003")(14, 14, u"R").Brancos(15, 15)(
                      16, 17, u"01")(18, 18, u"0").Zeros(19, 26).Zeros(27, 41)(42, 42, u"0").Zeros(43, 50).Zeros(51, 65)(
                      66, 66, u"0").Zeros(67, 74).Zeros(75, 89).Brancos(90, 99).A(100, 139, u"Linha um")
                      .A(140, 179, u"Linha dois").Brancos(180, 199).Zeros(200, 207)(208, 210, u"000")(
                      211, 215, u"00000").Brancos(216, 216).Zeros(217, 228).Brancos(229, 230)(231, 231, u"3")
                      .Brancos(232, 240).Texto());
}

// Segment P asks one thing: a protest instruction goes with its days at 221-223, never beside "3"
// and "00", which say "do not protest" (without days it is refused, naming them, through the
// exports too); a write-off of the title registered with its protest says "do not protest".
TEST_F(MoneyPlusArquivos, Cnab240ProtestInstructionCarriesItsDays) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "protesto240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Host::Titulo h;
  h.NossoNumero = "2";
  h.Vencimento = "10/04/2024";
  h.DataMoraJuros = h.DataMulta = "11/04/2024";
  h.ValorDocumento = 15000000;
  h.OcorrenciaOriginal = "toRemessaProtestar";
  // The refusal comes when the title is added, before a file is asked for, so the host learns of
  // it at once. The text is kept to be compared whole, and the list must still be empty
  // afterwards.
  const std::u16string recusa = NovoTitulo(h);
  EXPECT_EQ(recusa, u"A instrução toRemessaProtestar leva ao MONEYPLUS os dias de protesto (posições 221 a 223 do "
                    u"segmento P), e o título não os tem: informe a data de protesto (pDataProtesto) ou os dias de "
                    u"protesto (DiasDeProtesto)");
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 0);

  // Ten days after the due date of 10/04/2024, which segment P turns into "1" and "10" at 221-223.
  h.DataProtesto = "20/04/2024";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  // The same structure is sent again with its protest date still in it, so the second title shows
  // that the write-off instruction overrides the date. Both titles carry number 2 and both are
  // accepted.
  h.OcorrenciaOriginal = "toRemessaBaixar";
  ASSERT_EQ(NovoTitulo(h), u"OK");
  ASSERT_EQ(GerarRemessa(5), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "protesto240.rem");
  ASSERT_EQ(l.size(), 10u);
  // Each expected text joins the movement at 16-17 with 221-227: the protest code, its two digits
  // of days, the write-off code and its three digits. The first title gives 09, 1, 10, 2, 000 and
  // the write-off gives 02, 3, 00, 2, 000.
  EXPECT_EQ(Cortado(l[2], 16, 17) + Cortado(l[2], 221, 227), u"09" u"1" u"10" u"2000");
  EXPECT_EQ(Cortado(l[5], 16, 17) + Cortado(l[5], 221, 227), u"02" u"3" u"00" u"2000");
}

// Version 2 of the file has no field for the first message line nor for the instructions: the
// message record carries the lines from the first, and a protest is refused.
TEST_F(MoneyPlusArquivos, Cnab400Version2SendsEveryLineInTheMessageRecordAndRefusesTheProtest) {
  opcoes.NomeArqRemessa = "v2.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  Boleto().Banco().SetLayoutVersaoArquivo(2);
  PrimeiroTitulo();
  ASSERT_EQ(GerarRemessa(12), u"OK");
  const auto l = teste::LinhasCrLf(dir_ / "v2.rem");
  // Without a guarantor there is no type 7 record: header, types 1 and 2, and trailer.
  ASSERT_EQ(l.size(), 4u);
  // Without a guarantor the whole area is blank, its document included, where a guarantor without
  // a document gives zeros at 335-349.
  EXPECT_EQ(Cortado(l[1], 335, 394), std::u16string(60, u' '));
  EXPECT_EQ(l[2], Mensagem2(true));

  // The date is set on a title already in the list, so the refusal can come only from
  // GerarRemessa. The new file name below makes the check for a leftover file meaningful.
  Titulo(0).SetDataProtesto(EncodeDate(2024, 4, 20));
  opcoes.NomeArqRemessa = "v2protesto.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(GerarRemessa(13),
            u"O MONEYPLUS não recebe o protesto no arquivo de remessa: o registro do título não tem campo para isso");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "v2protesto.rem"));
}

TEST_F(MoneyPlusArquivos, Cnab400ReturnReadThroughTheExports) {
  // Each amount has a different number of cents, so a value read from a neighbouring position
  // shows up as a wrong figure. `motivos` holds two-digit codes side by side from position 319.
  auto detalhe = [](const char16_t* nosso, const char16_t* digito, const char16_t* ocorrencia,
                    const char16_t* motivos) {
    return std::u16string(Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"009").Em(26, u"1234")
        .Em(30, u"0012345").Em(37, u"6").Em(38, u"SEU-NUMERO-RET").Em(71, nosso).Em(82, digito).Em(109, ocorrencia)
        .Em(111, u"180324").Em(117, u"DOC-RET").Em(147, u"100424").Em(153, u"0000000123456").Em(166, u"237")
        .Em(169, u"0456").Em(176, u"0000000000250").Em(189, u"0000000000300").Em(215, u"0000000000011")
        .Em(228, u"0000000000022").Em(241, u"0000000000033").Em(254, u"0000000123400").Em(267, u"0000000000044")
        .Em(280, u"0000000000055").Em(296, u"190324").Em(319, motivos));
  };
  // The three titles differ in occurrence and motives: 28 with 13, 02 with 76, and 03 with "4500",
  // whose closing "00" must not become a motive.
  ASSERT_EQ(LerRetorno(Grava("money.ret", {Cabecalho400(u"274"), detalhe(u"00000000002", u"P", u"28", u"13"),
                                           detalhe(u"00000000003", u"8", u"02", u"76"),
                                           detalhe(u"00000000004", u"6", u"03", u"4500"), Linha(400).Em(1, u"9")})),
            u"OK|3");
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(Boleto().DataCreditoLanc(), EncodeDate(2024, 3, 21));
  const auto d = Dados(0);
  // Later lines index up to d[17], so a shorter answer has to stop the test. The first field is
  // printed then, to show what the export answered.
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(d[1], u"00000000002");
  EXPECT_EQ(d[2], u"DOC-RET");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1234");
  // The helper is given both payment codes with the expected bank, amount in cents and due date.
  // What it returns is compared with the 25 digits the bank defines: branch, portfolio, number
  // without its digit, account and a closing zero.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"274", 123456, 2024y / April / 10),
            u"1234" u"09" u"00000000002" u"0012345" u"0");
  // The exports name only the kinds a host acts on.
  EXPECT_EQ(d[10], u"0");
  EXPECT_EQ(Dados(1)[10], u"toRetornoRegistroConfirmado");
  EXPECT_EQ(d[11], u"28-Débito de tarifas/custas");
  EXPECT_EQ(d[12], u"28");
  EXPECT_EQ(d[14], u"0,33");
  EXPECT_EQ(d[15], u"19/03/2024");
  // The fee of 250 cents at 176 is exported as "2,5", without the trailing zero, whereas the face
  // value keeps its two decimals.
  EXPECT_EQ(d[17], u"2,5");
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(t.Carteira(), u"09");
  // The field is kept at its full width of 25, trailing blanks included, so the expectation is
  // padded too.
  EXPECT_EQ(t.SeuNumero(), PadRight(u"SEU-NUMERO-RET", 25));
  EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(t.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(t.ValorOutrasDespesas(), Currency::FromCents(300));
  EXPECT_EQ(t.ValorIOF(), Currency::FromCents(11));
  EXPECT_EQ(t.ValorAbatimento(), Currency::FromCents(22));
  EXPECT_EQ(t.ValorMoraJuros(), Currency::FromCents(44));
  EXPECT_EQ(t.ValorOutrosCreditos(), Currency::FromCents(55));
  EXPECT_EQ(t.ValorPago(), Currency::FromCents(123400));
  EXPECT_EQ(t.Liquidacao().Banco(), 237);
  EXPECT_EQ(t.Liquidacao().Agencia(), u"0456");
  // The motives of Money Plus's own rows.
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(), u"13-Tarifa titulo pago no Bradesco\r\n");
  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(),
            u"76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo retorno para as "
            u"empresas cadastradas nessa condição\r\n");
  // "4500" yields the single motive 45. Its description comes without the code in front, unlike
  // those of 13 and 76.
  EXPECT_EQ(Titulo(2).MotivoRejeicaoComando().Text(), u"45\r\n");
  EXPECT_EQ(Titulo(2).DescricaoMotivoRejeicaoComando().Text(), u"Nome cedente nao informado\r\n");

  // Another bank's file: the component refuses it; the layout itself names the bank.
  EXPECT_EQ(LerRetorno(Grava("outro.ret", {Cabecalho400(u"237"), detalhe(u"00000000002", u"P", u"06", u"00")})),
            u"Arquivo de retorno de banco diferente do Cedente");
  // The refused file leaves the list as it was: the three titles are those of the earlier read.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 3);
  // The direct call below does not go through LerRetorno, so the file name that opens the layout's
  // message has to be set by hand.
  Boleto().SetNomeArqRetorno(u"outro.ret");
  TStringList outro;
  outro.Add(Cabecalho400(u"237"));
  outro.Add(detalhe(u"00000000002", u"P", u"06", u"00"));
  EXPECT_EQ(Erro([&] { Layout().LerRetorno400(outro); }), u"outro.retnão é um arquivo de retorno do MONEYPLUS");
}

TEST_F(MoneyPlusArquivos, Cnab240ReturnReadThroughTheExports) {
  // Segment T identifies the title. The literal at 1 is the bank 274, the batch 0001 and the
  // record type 3; the one at 18 joins branch, digit and account. The "2" at 58 is read back as
  // tcVinculada, and the fee of 2.50 comes from 199.
  auto t = [](const char16_t* seq, const char16_t* ocorrencia, const char16_t* nosso, const char16_t* motivos) {
    return std::u16string(Linha(240).Em(1, u"27400013").Em(9, seq).Em(14, u"T").Em(16, ocorrencia)
        .Em(18, u"012345000000012345").Em(39, u"09").Em(46, nosso).Em(58, u"2").Em(59, u"DOC-240")
        .Em(74, u"10042024").Em(82, u"000000000123456").Em(97, u"237").Em(100, u"04567").Em(106, u"SEU-240")
        .Em(199, u"000000000000250").Em(214, motivos));
  };
  // Segment U brings the amounts and dates of the title in the T just before it, with the same
  // figures as the CNAB 400 test in other positions. The paid amount is 1234.00 at 78; the amount
  // at 93 differs from it so that the two cannot be confused unnoticed.
  auto u = [](const char16_t* seq) {
    return std::u16string(Linha(240).Em(1, u"27400013").Em(9, seq).Em(14, u"U").Em(18, u"000000000000044")
        .Em(33, u"000000000000033").Em(48, u"000000000000022").Em(63, u"000000000000011")
        .Em(78, u"000000000123400").Em(93, u"000000000123300").Em(108, u"000000000000300")
        .Em(123, u"000000000000055").Em(138, u"18032024").Em(146, u"19032024"));
  };
  const std::u16string lote = Linha(240).Em(1, u"27400011");
  // Two pairs of segments make two titles, hence "OK|2": a U completes a title and does not add
  // one. The second pair has the motives "0028", with the empty code in front this time.
  ASSERT_EQ(LerRetorno(Grava("money240.ret", {Cabecalho240(u"274"), lote, t(u"00001", u"06", u"00000000002", u"42"),
                                              u(u"00002"), t(u"00003", u"26", u"00000000003", u"0028"),
                                              u(u"00004"), Linha(240).Em(1, u"27400015"),
                                              Linha(240).Em(1, u"27499999")})),
            u"OK|2");
  EXPECT_EQ(Boleto().DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(Boleto().NumeroArquivo(), 42);
  const auto d = Dados(0);
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(d[1], u"00000000002");
  EXPECT_EQ(d[2], u"DOC-240");
  EXPECT_EQ(d[3], u"1234,56");
  EXPECT_EQ(d[4], u"1234");
  // The expected digits are the same as in the CNAB 400 test, since the codes depend on the title
  // and the beneficiary and not on the format of the return.
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"274", 123456, 2024y / April / 10),
            u"1234" u"09" u"00000000002" u"0012345" u"0");
  EXPECT_EQ(d[10], u"toRetornoLiquidado");
  EXPECT_EQ(d[11], u"06-Liquidação Normal");
  EXPECT_EQ(d[12], u"06");
  EXPECT_EQ(d[14], u"0,33");
  EXPECT_EQ(d[15], u"19/03/2024");
  EXPECT_EQ(d[17], u"2,5");
  TZuvoTitulo& x = Titulo(0);
  EXPECT_EQ(x.Carteira(), u"09");
  EXPECT_EQ(x.CaracTitulo(), TZuvoCaracTitulo::tcVinculada);
  EXPECT_EQ(x.SeuNumero(), PadRight(u"SEU-240", 25));
  EXPECT_EQ(x.Vencimento(), EncodeDate(2024, 4, 10));
  EXPECT_EQ(x.DataOcorrencia(), EncodeDate(2024, 3, 18));
  EXPECT_EQ(x.ValorMoraJuros(), Currency::FromCents(44));
  EXPECT_EQ(x.ValorAbatimento(), Currency::FromCents(22));
  EXPECT_EQ(x.ValorIOF(), Currency::FromCents(11));
  EXPECT_EQ(x.ValorOutrasDespesas(), Currency::FromCents(300));
  EXPECT_EQ(x.ValorOutrosCreditos(), Currency::FromCents(55));
  EXPECT_EQ(x.MotivoRejeicaoComando().Text(), u"42\r\n");
  EXPECT_EQ(x.DescricaoMotivoRejeicaoComando().Text(), u"42-Rateio nao efetuado\r\n");
  // CNAB 240 code 26 is a refused instruction; a "00" motive is skipped.
  EXPECT_EQ(Titulo(1).OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
  EXPECT_EQ(Titulo(1).NossoNumero(), u"00000000003");
  EXPECT_EQ(Titulo(1).DescricaoMotivoRejeicaoComando().Text(), u"28-Código de desconto via Telebradesco inválido\r\n");

  // Another bank's CNAB 240 file, through the component and through the layout.
  EXPECT_EQ(LerRetorno(Grava("outro240.ret", {Cabecalho240(u"237"), t(u"00001", u"06", u"00000000002", u"")})),
            u"Arquivo de retorno de banco diferente do Cedente");
  Boleto().SetNomeArqRetorno(u"outro240.ret");
  TStringList outro;
  // The header alone is enough here, as it is where the file names its bank.
  outro.Add(Cabecalho240(u"237"));
  EXPECT_EQ(Erro([&] { Layout().LerRetorno240(outro); }), u"outro240.retnão é um arquivo de retorno do MONEYPLUS");
}

// The host's road through a CNAB 240 file: starting on another bank, the file selects Money Plus
// and its beneficiary, and the layout stays for the next remittance.
TEST_F(MoneyPlusArquivos, Cnab240ReturnSelectsTheLayout) {
  // The constructor has already selected Money Plus, so another bank is chosen first; otherwise
  // the check of the bank after the read would pass without the file doing anything.
  EXPECT_EQ(Texto(api::BOL_Banco("cobSicred", "", "", 0, 0, 0)), u"OK");
  opcoes.LeCedenteRetorno = "True";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The file has no title segments, so the answer is "OK|0": the headers suffice to select the
  // bank and the beneficiary.
  ASSERT_EQ(LerRetorno(Grava("sel240.ret", {Cabecalho240(u"274"), Linha(240).Em(1, u"27400011")})), u"OK|0");
  EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobMoneyPlus);
  const TZuvoCedente& c = Boleto().Cedente();
  // The name and the agreement exist just in the file's header (73 and 33), which shows that the
  // beneficiary was taken from it.
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA DO ARQUIVO");
  EXPECT_EQ(c.Convenio(), u"CONVENIO-ARQ");
  // The file names the beneficiary's own account, zero-filled: the host's form stays.
  EXPECT_EQ(c.Conta(), u"12345");
  EXPECT_EQ(c.ContaDigito(), u"6");
  // Adding a title after the read shows that the selected layout and the beneficiary serve for
  // issuing too. The amount is left to the host structure: 10000 cents, or 100.00, in the check
  // below.
  Host::Titulo t;
  t.NossoNumero = "2";
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(t), u"OK");
  const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
  ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
  EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"274", 10000, 2024y / April / 10),
            u"1234" u"09" u"00000000002" u"0012345" u"0");
  // The display form joins portfolio, number and check digit, and here the digit "P" appears,
  // which the 25 digits checked above leave out.
  EXPECT_EQ(d[8], u"09/00000000002-P");
}

}  // namespace
}  // namespace tavro::teste_moneyplus
