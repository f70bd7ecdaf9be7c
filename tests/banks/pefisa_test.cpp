// Pefisa as a host reaches it: BOL_Banco cannot choose it, so every test starts on another bank and
// reads a CNAB 400 return file of bank 174 with LeCedenteRetorno on, which selects the layout for
// the rest of the test. The 710-character detail compared whole; the return read back through the
// exports; the rows where its tables differ from C6's.

#include <chrono>
#include <filesystem>

#include "banks/BancoPefisa.h"
#include "banks/c6_tabelas.h"
#include "banks/inter_cenario.h"
#include "core/titulo.h"
#include "support/arquivos.h"
#include "support/febraban_boleto.h"
#include "util/numbers.h"

namespace tavro::teste_pefisa {
namespace {

using enum TZuvoTipoOcorrencia;
using teste::Host;
using teste_inter::Linha;
using teste_inter::Registro;
using namespace std::chrono;
namespace fs = std::filesystem;

// Pads a text with blanks to its field width. The return test needs it because the reader keeps
// the blanks of the field: SEU-42 in ten positions is read back as six characters and four blanks.
inline std::u16string A(std::u16string_view texto, int n) { return PadRight(texto, n); }

// The header of a return file: account 12345, digit 6, beneficiary code 123456, file 42.
std::u16string Cabecalho(const char16_t* banco = u"174") {
  // Positions are counted from 1, as in a bank's layout, and dates are written day, month, year in
  // two digits. The return test reads 95-100 as the file date 20/03/2024, 109-113 as file number
  // 42 and 380-385 as the credit date 21/03/2024. Only the bank code at 77 varies, so that a test
  // can hand over another bank's file.
  return Linha(400).Em(1, u"02RETORNO01COBRANCA").Em(27, u"00000012345").Em(38, u"6").Em(39, u"123456")
      .Em(77, banco).Em(95, u"200324").Em(109, u"00042").Em(380, u"210324");
}

// Fixture that puts the shared component on the Pefisa layout before a test body runs and supplies
// a beneficiary that agrees with Cabecalho. A test that changes opcoes has to call DefineBoleto
// again for the change to count.
class ExportsPefisa : public teste_inter::ExportsBancoDigital {
 protected:
  // The order matters: the return header selects the layout first, and only then is the
  // beneficiary defined, because the account is filled to the size of the bank in force at that
  // moment.
  ExportsPefisa() {
    SelecionaPeloRetorno(Cabecalho());
    // An EXPECT, since googletest's ASSERT macros return from the function and cannot be used in a
    // constructor. When it fails, the test body still runs, on whatever bank was selected before.
    EXPECT_EQ(Boleto().Banco().TipoCobranca(), TZuvoTipoCobranca::cobBancoPefisa);
    beneficiario.Agencia = "0001";
    beneficiario.AgenciaDigito = "";
    // The same 123456 stands at 39 of the header Cabecalho builds. Without LeCedenteRetorno a file
    // is accepted only when its transmission code and its account are those of the beneficiary, so
    // these values and the header must change together.
    beneficiario.CodigoCedente = "123456";
    beneficiario.CodigoTransmissao = "123456";
    EXPECT_EQ(DefineCedente(), u"OK");
  }
  // The component outlives the test: what the layout's sizes or the files left in the beneficiary
  // goes back, so the next test's account is filled to its own bank's size.
  ~ExportsPefisa() override {
    TZuvoCedente& c = Boleto().Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    c.SetConta({});
    c.SetModalidade({});
  }
  // The cast is not checked at run time. It relies on the constructor having selected
  // cobBancoPefisa, and gives access to members that the general bank interface is not used for
  // here.
  TZuvoBancoPefisa& Pefisa() { return static_cast<TZuvoBancoPefisa&>(Boleto().Banco().BancoClass()); }
  // Counts from 0 in the order the titles were added or read, and returns the component's own
  // object, so that a test can set fields after NovoTitulo and see them in the remittance.
  TZuvoTitulo& Titulo(int i) { return Boleto().ListadeBoletos()[i]; }
};

// --- Nosso número, barcode and printed fields -----------------------------------------------------

TEST_F(ExportsPefisa, NossoNumeroBarcodeAndPrintedFields) {
  // The digits agree with a modulo 11 sum, weights 2 to 7 from the right, over wallet 01 and the
  // ten-digit number. Number 1 gives 1x2 + 1x6 = 8, and 11 - 8 = 3. Number 3 gives 12, remainder
  // 1, written P. Number 8 gives 22, remainder 0, written 0. The three rows thus cover the plain
  // result and both special remainders.
  struct Caso {
    const char* nossoNumero;
    const char16_t* digito;  // by hand, as for C6
  } casos[] = {{"1", u"3"}, {"3", u"P"}, {"8", u"0"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nossoNumero);
    Host::Titulo t;
    t.Carteira = "01";
    t.NossoNumero = c.nossoNumero;
    t.Vencimento = "10/04/2024";
    t.DataMoraJuros = t.DataMulta = "11/04/2024";
    // The host passes amounts as whole ten-thousandths: 12345600 is 1234.56, which the barcode
    // check below expects as 123456 cents.
    t.ValorDocumento = 12345600;
    ASSERT_EQ(NovoTitulo(t), u"OK");
    const std::u16string nosso = PadLeft(FromUtf8(c.nossoNumero), 10, u'0');
    const auto d = teste::Campos(Texto(api::BOL_DadosUltimoTitulo()));
    // The first field is OK or the error text, so it is printed when the count is wrong. It has to
    // be an ASSERT because the lines below index up to d[8].
    ASSERT_EQ(d.size(), 18u) << ToUtf8(d[0]);
    // The helper checks the two printed codes against bank, amount and due date and hands back the
    // free field. Its 25 digits are the beneficiary code in twelve, the number in ten, the wallet
    // in two and a last digit that tells who issues the slip, 4 here.
    EXPECT_EQ(teste::ConfereBoletoFebraban(d[5], d[6], u"174", 123456, 2024y / April / 10),
              u"000000123456" + nosso + u"01" u"4");
    EXPECT_EQ(d[7], u"0001/123456");
    // A blank before the digit, unlike C6.
    EXPECT_EQ(d[8], u"001" + nosso + u" " + c.digito);
  }
  EXPECT_EQ(Boleto().Banco().LocalPagamento(), u"Pagavel em toda rede bancaria");
  Boleto().Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  // Index 24 is the last of the 25 digits. It turns from 4 to 3 when the bank issues the slip, and
  // it does so for a title that already exists, because the free field is worked out from the
  // beneficiary at the time of the call.
  EXPECT_EQ(Pefisa().DefineCampoLivreCodigoBarras(Titulo(0)).substr(24), u"3");
}

// --- CNAB 400 remittance ----------------------------------------------------------------------------

TEST_F(ExportsPefisa, RemittanceWholeFile) {
  opcoes.NomeArqRemessa = "pefisa.rem";
  // Hands the changed file name to the component. It has to come before GerarRemessa, which takes
  // only the file number.
  ASSERT_EQ(DefineBoleto(), u"OK");
  // No agency digit is asked.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  Host::Titulo completo;
  completo.Carteira = "01";
  completo.NumeroDocumento = "DOC-2";
  completo.EspecieDoc = "DS";
  completo.Aceite = "atSim";
  completo.Vencimento = "10/04/2024";
  // In ten-thousandths this is 250.50, which the record carries as 25050 cents at 127-139.
  completo.ValorDocumento = 2505000;
  // The dates for interest, first discount and fine are given here without an amount. The expected
  // record holds neither 110424 nor 050424: their places are zeros, so a date alone does not
  // announce a charge or a discount.
  completo.DataMoraJuros = "11/04/2024";
  completo.DataDesconto = "05/04/2024";
  completo.DataMulta = "11/04/2024";
  ASSERT_EQ(NovoTitulo(completo), u"OK");
  // The remaining fields are set on the component's title itself, after NovoTitulo has accepted it
  // and before the file is generated.
  TZuvoTitulo& t2 = Titulo(1);
  t2.OcorrenciaOriginal().SetTipo(toRemessaOutrasAlteracoes);
  t2.SetSeuNumero(u"SEU-2");
  TZuvoSacado& s = t2.Sacado();
  // Accents and lower case are put in on purpose, here and in the street, city, e-mail and second
  // message, to show the conversion in each of those fields.
  s.SetNomeSacado(u"José da Conceição");
  s.SetLogradouro(u"Rua São João");
  s.SetCidade(u"São Paulo");
  s.SetEmail(u"pagador@exemplo.com.br");
  t2.SetDataDesconto2(EncodeDate(2024, 4, 6));
  t2.SetValorDesconto2(Currency::FromCents(200));
  t2.SetDataDesconto3(EncodeDate(2024, 4, 7));
  t2.SetValorDesconto3(Currency::FromCents(100));
  t2.SetTipoPagamento(TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo);
  t2.SetValorMinPagamento(Currency::FromCents(10000));
  t2.SetValorMaxPagamento(Currency::FromCents(50000));
  t2.SetQtdePagamentoParcial(3);
  // Messages make the title produce a second record, of type 2, right after its detail. The first
  // title has none and gets no such record.
  t2.Mensagem().Add(u"Linha um");
  t2.Mensagem().Add(u"Instrução dois");
  ASSERT_EQ(GerarRemessa(7), u"OK");

  const auto l = teste::LinhasCrLf(dir_ / "pefisa.rem");
  // Header, detail of the first title, detail and message record of the second, trailer. The
  // sequence number at 395-400 runs through all five, message record included.
  ASSERT_EQ(l.size(), 5u);
  // Every position is spelled out, blanks too, because the record is compared whole. The header
  // stays at 400 characters, while the details go on to 710. The beneficiary code is filled with
  // zeros to twelve digits here; at 18-29 of a detail the same code is left-aligned and followed
  // by blanks. The 7 given to GerarRemessa appears at 387-394.
  EXPECT_EQ(l[0], Registro()(1, 11, u"01REMESSA01")(12, 19, u"COBRANCA").Brancos(20, 26)(27, 38, u"000000123456")
                      .Brancos(39, 46).A(47, 76, u"EMPRESA TESTE LTDA")(77, 79, u"174").Brancos(80, 94)(
                      95, 100, u"150324").Brancos(101, 108).Brancos(109, 120).Brancos(121, 386)(
                      387, 394, u"00000007")(395, 400, u"000001").Texto());
  // The beneficiary's part after position 400 is the same in every title.
  auto cedente = [](Registro r) {
    // Takes a record already filled up to 400 and returns it filled up to 521, so that each caller
    // goes on from 522 with what belongs to its own title.
    return r(401, 402, u"02")(403, 416, u"11222333000181").A(417, 456, u"EMPRESA TESTE LTDA")
        .A(457, 496, u"AV. PAULISTA 1000").A(497, 511, u"SAO PAULO")(512, 513, u"SP")(514, 521, u"01000000");
  };
  // The check digit at 74 depends on the wallet at 107-108 as well as on the number. Both titles
  // have number 1: with wallet 09 the sum is 1x2 + 9x6 = 56, remainder 1, hence P, and with wallet
  // 01 in the next record the digit is 3. A title without discounts or partial payment leaves
  // 522-710 blank but for the 1 at 680.
  EXPECT_EQ(l[1], cedente(Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 29, u"123456")
                              .Brancos(30, 37).A(38, 62, u"NF-1")(63, 63, u"0")(64, 73, u"0000000001")(74, 74, u"P")
                              .Brancos(75, 82).Brancos(83, 85).Brancos(86, 106)(107, 108, u"09")(109, 110, u"01")
                              .Brancos(111, 120)(121, 126, u"100324")(127, 139, u"0000000010000").Brancos(140, 147)(
                              148, 149, u"01")(150, 150, u"N")(151, 156, u"010324")(157, 160, u"0000")
                              .Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192).Zeros(193, 198)
                              .Brancos(199, 205).Zeros(206, 218)(219, 220, u"01")(221, 234, u"00011144477735")
                              .A(235, 274, u"PAGADOR TESTE").A(275, 314, u"RUA A 10").A(315, 326, u"CENTRO")(
                              327, 334, u"01310100").A(335, 349, u"SAO PAULO")(350, 351, u"SP").Brancos(352, 381)(
                              382, 382, u"0")(383, 384, u"00").Brancos(385, 385)(386, 391, u"000000")(
                              392, 393, u"00").Brancos(394, 394)(395, 400, u"000002"))
                      .Brancos(522, 641).Brancos(642, 647).Brancos(648, 660).Brancos(661, 666).Brancos(667, 679)(
                      680, 680, u"1").Brancos(681, 681).Brancos(682, 694).Brancos(695, 707).Brancos(708, 708)
                      .Brancos(709, 710).Texto());
  // Upper-case without accents; the instruction "other changes" is 31 here and asks 9999 at 157.
  EXPECT_EQ(l[2], cedente(Registro()(1, 1, u"1")(2, 3, u"02")(4, 17, u"11222333000181").A(18, 29, u"123456")
                              .Brancos(30, 37).A(38, 62, u"DOC-2")(63, 63, u"0")(64, 73, u"0000000001")(74, 74, u"3")
                              .Brancos(75, 82).Brancos(83, 85).Brancos(86, 106)(107, 108, u"01")(109, 110, u"31")
                              .A(111, 120, u"SEU-2")(121, 126, u"100424")(127, 139, u"0000000025050")
                              .Brancos(140, 147)(148, 149, u"02")(150, 150, u"A")(151, 156, u"010324")(
                              157, 160, u"9999").Zeros(161, 173)(174, 179, u"000000").Zeros(180, 192)(
                              193, 198, u"000000").Brancos(199, 205).Zeros(206, 218)(219, 220, u"01")(
                              221, 234, u"00011144477735").A(235, 274, u"JOSE DA CONCEICAO")
                              .A(275, 314, u"RUA SAO JOAO 10").A(315, 326, u"CENTRO")(327, 334, u"01310100")
                              .A(335, 349, u"SAO PAULO")(350, 351, u"SP").Brancos(352, 381)(382, 382, u"0")(
                              383, 384, u"00").Brancos(385, 385)(386, 391, u"000000")(392, 393, u"00")
                              .Brancos(394, 394)(395, 400, u"000003"))
                      .A(522, 641, u"PAGADOR@EXEMPLO.COM.BR")(642, 647, u"060424")(648, 660, u"0000000000200")(
                      661, 666, u"070424")(667, 679, u"0000000000100")(680, 680, u"2")(681, 681, u"V")(
                      682, 694, u"0000000010000")(695, 707, u"0000000050000").Brancos(708, 708)(709, 710, u"03")
                      .Texto());
  // The messages lie in blocks of 80 characters, the first at 2-81 and the second at 82-161. The
  // record repeats the title's own number, due date and amount at 366-394, which ties it to the
  // detail before it.
  EXPECT_EQ(l[3], Registro()(1, 1, u"2").A(2, 81, u"LINHA UM").A(82, 161, u"INSTRUCAO DOIS").Brancos(162, 241)
                      .Brancos(242, 321).Brancos(322, 365).A(366, 375, u"SEU-2")(376, 381, u"100424")(
                      382, 394, u"0000000025050")(395, 400, u"000004").Texto());
  EXPECT_EQ(l[4], Registro()(1, 1, u"9").Brancos(2, 394)(395, 400, u"000005").Texto());
}

TEST_F(ExportsPefisa, PartialPaymentAndKindOfDocument) {
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  TZuvoTitulo& t = Titulo(0);
  // Renders only this title's record, without writing a file, and returns its last 31 characters.
  // Index 679 is position 680. A fresh list in each call keeps remessa[0] the record just made.
  auto fim = [&] {
    TStringList remessa;
    Pefisa().GerarRegistroTransacao400(t, remessa);
    EXPECT_EQ(remessa[0].size(), 710u);
    return remessa[0].substr(679);
  };
  // The expected text falls into payment type (1), indicator (1), minimum (13), maximum (13) and
  // quantity (3, right-aligned). The indicator needs both ends of a range: V for amounts, P for
  // percentages. With both kinds given, percentages win, as the last row shows, where 1000 means
  // 10.00%. With only one end given, the indicator is blank and that amount is still written. A
  // quantity of 0 leaves blanks.
  struct Caso {
    int64_t minimo, maximo, percMinimo, percMaximo;  // cents, and hundredths of a per cent
    int quantidade;
    const char16_t* esperado;  // 680-710
  } casos[] = {
      {10000, 50000, 0, 0, 3, u"2V" u"0000000010000" u"0000000050000" u" 03"},
      // No minimum: indicator and minimum blank, whatever the percentages hold.
      {0, 50000, 1000, 5000, 0, u"2 " u"             " u"0000000050000" u"   "},
      {10000, 0, 0, 0, 0, u"2 " u"0000000010000" u"             " u"   "},
      // Percentages under "P" are written as percentages.
      {10000, 50000, 1000, 5000, 12, u"2P" u"0000000001000" u"0000000005000" u" 12"},
  };
  // Set once for all rows, which is why each expected text begins with 2.
  t.SetTipoPagamento(TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo);
  for (const Caso& c : casos) {
    t.SetValorMinPagamento(Currency::FromCents(c.minimo));
    t.SetValorMaxPagamento(Currency::FromCents(c.maximo));
    t.SetPercentualMinPagamento(Currency::FromCents(c.percMinimo));
    t.SetPercentualMaxPagamento(Currency::FromCents(c.percMaximo));
    t.SetQtdePagamentoParcial(c.quantidade);
    EXPECT_EQ(fim(), c.esperado) << c.minimo << " " << c.percMinimo;
  }
  // The field has two digits, so 99 is the largest quantity that fits. A larger one raises an
  // error that names the positions, instead of being cut or pushing the record beyond 710.
  t.SetQtdePagamentoParcial(100);
  EXPECT_EQ(Erro(fim),
            u"Quantidade de pagamentos parciais: o valor 100 não cabe nas posições 709 a 710 do registro (2 dígitos)");
  // Back to a value that fits, so that the quantity cannot be the reason when the renders further
  // down are refused.
  t.SetQtdePagamentoParcial(0);

  // Only the first entry names std::pair. The type of the whole list is deduced from it, so the
  // name must stay on whichever entry comes first.
  for (const auto& [tipo, codigo] : {std::pair{TTipo_Pagamento::tpAceita_Qualquer_Valor, u"1"},
                                     {TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo, u"2"},
                                     {TTipo_Pagamento::tpNao_Aceita_Valor_Divergente, u"3"},
                                     {TTipo_Pagamento::tpSomente_Valor_Minimo, u"4"}})
    EXPECT_EQ(TZuvoBancoPefisa::ConverterTipoPagamento(tipo), codigo);

  // The last two rows are not abbreviations from the table: cps shows that case does not matter,
  // and 31 that a code already in the bank's form passes unchanged.
  const std::pair<const char16_t*, const char16_t*> especies[] = {
      {u"DM", u"01"}, {u"DS", u"02"}, {u"NP", u"03"}, {u"NS", u"04"}, {u"REC", u"05"}, {u"LC", u"06"},
      {u"FC", u"07"}, {u"CN", u"08"}, {u"CT", u"09"}, {u"CQ", u"10"}, {u"CS", u"11"}, {u"MS", u"12"},
      {u"ND", u"13"}, {u"DD", u"15"}, {u"CPS", u"17"}, {u"FT", u"31"}, {u"OUT", u"99"}, {u"cps", u"17"},
      {u"31", u"31"},
  };
  for (const auto& [especie, codigo] : especies) {
    t.SetEspecieDoc(especie);
    EXPECT_EQ(Pefisa().DefineEspecieDoc(t), codigo) << ToUtf8(especie);
  }
  // Outside the table: refused, where it was written as typed ("XY") or pushed every later field.
  for (const char16_t* especie : {u"XY", u"BDP"}) {
    // XY is unknown and BDP has three letters in a field of two positions. Both go through the
    // full render, so the refusal is seen where a remittance would meet it.
    t.SetEspecieDoc(especie);
    EXPECT_TRUE(Erro(fim).starts_with(u"Espécie do documento (pEspecieDoc) \"" + std::u16string(especie) +
                                      u"\" inválida para o PEFISA"));
  }
}

TEST_F(ExportsPefisa, AFineOfAFractionOfAPerCentIsRefused) {
  // The record carries the fine in whole per cents: a 2.5% fine is refused, never sent as 2%, and
  // no file is left behind.
  // It is refused where it enters, with the remittance's words.
  Host::Titulo t;
  // Percentages come in ten-thousandths like the amounts, so 25000 is the 2,50 that the message
  // quotes.
  t.PercentualMulta = 25000;
  EXPECT_EQ(NovoTitulo(t), u"Percentual de multa 2,50 inválido para o PEFISA: o banco recebe a multa com percentuais "
                           u"inteiros, sem casas decimais");
  opcoes.NomeArqRemessa = "multa.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The refused title was not kept in the list, so generating now fails on the empty list and not
  // on the fine.
  EXPECT_EQ(GerarRemessa(1), u"Lista de Boletos está vazia");
  EXPECT_FALSE(fs::exists(dir_ / "multa.rem"));
}

TEST_F(ExportsPefisa, Cnab240IsRefused) {
  opcoes.LayoutRemessa = "CNAB240";
  opcoes.NomeArqRemessa = "p240.rem";
  ASSERT_EQ(DefineBoleto(), u"OK");
  // The title itself is accepted under CNAB240. The refusal comes only from GerarRemessa, and
  // before a file is created.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  EXPECT_EQ(GerarRemessa(1), u"Não implementado CNAB240");
  EXPECT_FALSE(fs::exists(dir_ / "p240.rem"));
}

// --- Return file --------------------------------------------------------------------------------------

// A detail line with a distinct value in every field the reader takes.
std::u16string Detalhe(const char16_t* ocorrencia, const char16_t* nossoNumero, const char16_t* motivos = u"00",
                       const char16_t* protesto = u" ") {
  // Amounts are thirteen digits in cents and each differs from the others, so a field read from
  // the wrong place shows up as a wrong value. Some of the pairs: 153 is the document amount
  // 1234.56, 254 the amount paid 1225.46, 267 the interest 3.21 and 296 the credit date
  // 13/04/2024. Motives start at 319 in pairs of digits.
  return Linha(400).Em(1, u"102").Em(4, u"11222333000181").Em(22, u"001").Em(38, u"DOC-42").Em(71, nossoNumero)
      .Em(109, ocorrencia).Em(111, u"120424").Em(117, u"SEU-42").Em(147, u"100424").Em(153, u"0000000123456")
      .Em(166, u"237").Em(169, u"1234").Em(176, u"0000000000275").Em(189, u"0000000000035")
      .Em(215, u"0000000000012").Em(228, u"0000000001000").Em(241, u"0000000000540").Em(254, u"0000000122546")
      .Em(267, u"0000000000321").Em(280, u"0000000000007").Em(295, protesto).Em(296, u"130424").Em(319, motivos);
}

TEST_F(ExportsPefisa, ReturnThroughTheExports) {
  // The constructor needed the option on to select the layout. Switched off here, it leaves the
  // layout selected, and the file must now belong to the beneficiary already defined.
  opcoes.LeCedenteRetorno = "False";
  ASSERT_EQ(DefineBoleto(), u"OK");
  const auto arquivo =
      Grava("pefisa.ret", {Cabecalho(), Detalhe(u"06", u"0000000042"), Detalhe(u"03", u"0000000043"),
                           Detalhe(u"10", u"0000000044"), Detalhe(u"19", u"0000000045", u"00", u"A"),
                           Detalhe(u"19", u"0000000046", u"00", u"X"), Detalhe(u"72", u"0000000047"),
                           Detalhe(u"03", u"0000000048", u"0102  0304"), Linha(400).Em(1, u"9")});
  // The number after the bar counts the seven detail lines; the header and the type 9 trailer are
  // not among them.
  ASSERT_EQ(LerRetorno(arquivo), u"OK|7");
  TZuvoBoleto& b = Boleto();
  EXPECT_EQ(b.DataArquivo(), EncodeDate(2024, 3, 20));
  EXPECT_EQ(b.DataCreditoLanc(), EncodeDate(2024, 3, 21));
  EXPECT_EQ(b.NumeroArquivo(), 42);

  const auto pago = Dados(0);
  ASSERT_EQ(pago.size(), 18u);
  // Decimals lose their trailing zero, so 540 cents become 5,4 while 275 become 2,75. The text
  // 30/12/1899 is day zero of a Delphi-style date, which is what a date holding 0 prints. Entries
  // 5 and 6 are left empty because the loop passes over them.
  const std::u16string esperado[] = {u"OK", u"0000000042", u"DOC-42", u"1234,56", u"1225,46", u"", u"",
                                     u"0001/123456", u"0000000042", u"01", u"toRetornoLiquidado",
                                     u"06-Liquidação Normal", u"06", u"", u"5,4", u"13/04/2024", u"30/12/1899",
                                     u"2,75"};
  for (size_t i = 0; i < pago.size(); ++i) {
    // These two are the printed codes of the slip, checked together after the loop.
    if (i == 5 || i == 6) continue;
    EXPECT_EQ(pago[i], esperado[i]) << i;
  }
  EXPECT_EQ(teste::ConfereBoletoFebraban(pago[5], pago[6], u"174", 123456, 2024y / April / 10),
            u"000000123456" u"0000000042" u"01" u"4");
  const TZuvoTitulo& t0 = Titulo(0);
  // The blanks that fill the ten positions are kept, so the comparison has to pad as well.
  EXPECT_EQ(t0.SeuNumero(), A(u"SEU-42", 10));
  EXPECT_EQ(t0.DataOcorrencia(), EncodeDate(2024, 4, 12));
  EXPECT_EQ(t0.ValorIOF(), Currency::FromCents(12));
  EXPECT_EQ(t0.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(t0.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(t0.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(t0.ValorPago(), Currency::FromCents(122546));
  EXPECT_EQ(t0.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(Titulo(0).Liquidacao().Banco(), 237);
  EXPECT_EQ(Titulo(0).Liquidacao().Agencia(), u"1234");

  // One row per title, in file order. Text() ends each entry with a line break, so an empty
  // description still shows as a line and the two lists stay in step. In the last row 0102, two
  // blanks, 0304 is read as five pairs: the blank pair is skipped and the other four are kept,
  // with four empty descriptions. For code 19 the motive is the letter at 295, not the digits at
  // 319.
  struct Motivos {
    const char16_t *codigos, *descricoes;
  } motivos[] = {
      {u"00\r\n", u"\r\n"},                                      // 06: the first motive always, no text
      {u"00\r\n", u"Sem Motivo\r\n"},                            // 03 without motive
      {u"00\r\n", u"0000-Baixa comandada cliente arquivo\r\n"},  // 10
      {u"A\r\n", u"A - Aceito\r\n"},                             // 19, protest accepted
      {u"X\r\n", u"D - Desprezado\r\n"},                         // 19, anything else
      {u"00\r\n", u"Sem Motivo\r\n"},
      {u"01\r\n02\r\n03\r\n04\r\n", u"\r\n\r\n\r\n\r\n"},
  };
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Titulo(i).MotivoRejeicaoComando().Text(), motivos[i].codigos) << i;
    EXPECT_EQ(Titulo(i).DescricaoMotivoRejeicaoComando().Text(), motivos[i].descricoes) << i;
  }
  // A code of the bank's own, described by the event its table reads.
  const auto baixa = Dados(5);
  EXPECT_EQ(baixa[10], u"0");  // the exports name only a few kinds
  // The exact kind is checked on the title itself, since field 10 above gives only 0 for it.
  EXPECT_EQ(Titulo(5).OcorrenciaOriginal().Tipo(), toRetornoBaixaAutomatica);
  EXPECT_EQ(baixa[11], u"72-Baixa Automática");
  EXPECT_EQ(baixa[12], u"72");

  // The layout stays selected: the next remittance is the bank's.
  ASSERT_EQ(Texto(api::BOL_LimparBoletos()), u"OK");
  // The return left its titles in the list, so it is cleared above and a new title is entered;
  // otherwise the remittance would hold those as well.
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  ASSERT_EQ(GerarRemessa(9), u"OK");
  // No remittance name is set in this test, so the file is remessa.txt in the test directory.
  const auto remessa = teste::LinhasCrLf(dir_ / "remessa.txt");
  EXPECT_EQ(remessa[0].substr(76, 3), u"174");
  EXPECT_EQ(remessa[1].size(), 710u);
}

TEST_F(ExportsPefisa, BeneficiaryOfTheFile) {
  ASSERT_EQ(NovoTitulo(Host::Titulo{}), u"OK");
  // A CPF at 7-17 when the file says 11.
  const std::u16string pessoa = Linha(400).Em(1, u"111").Em(4, u"999").Em(7, u"12345678909");
  // The option LeCedenteRetorno is still on here, so reading replaces the beneficiary's data with
  // the file's. A detail line that holds nothing but the inscription still counts as one title.
  ASSERT_EQ(LerRetorno(Grava("le.ret", {Cabecalho(), pessoa})), u"OK|1");
  const TZuvoCedente& c = Boleto().Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  // The 999 at 4-6 lies before the eleven digits of the CPF and must not get into it. The number
  // is stored with its punctuation.
  EXPECT_EQ(c.CNPJCPF(), u"123.456.789-09");
  EXPECT_EQ(c.CodigoCedente(), u"123456");
  // What the file does not carry (name, agency) stays, and so does the host's form of what it
  // carries zero-filled (the account, the transmission code).
  EXPECT_EQ(c.NomeCedente(), u"Empresa Teste Ltda");
  EXPECT_EQ(c.Agencia(), u"0001");
  EXPECT_EQ(c.Conta(), u"12345");
  EXPECT_EQ(c.ContaDigito(), u"6");
  EXPECT_EQ(c.CodigoTransmissao(), u"123456");

  // The same file is the beneficiary's own when read again without LeCedenteRetorno: the account
  // is held with twelve digits and the file has eleven.
  opcoes.LeCedenteRetorno = "False";
  // From here on the beneficiary is compared with the file and no longer taken from it.
  ASSERT_EQ(DefineBoleto(), u"OK");
  EXPECT_EQ(LerRetorno(Grava("de_novo.ret", {Cabecalho(), pessoa})), u"OK|1");

  // Both the transmission code and the account must be the file's.
  Boleto().Cedente().SetCodigoTransmissao(u"999");
  // The header carries file number 42. Setting 0 first makes it visible if a refused file were to
  // store its number.
  Boleto().SetNumeroArquivo(0);
  EXPECT_EQ(LerRetorno(Grava("outra.ret", {Cabecalho(), pessoa})), u"Código da Empresa do arquivo inválido");
  EXPECT_EQ(Boleto().NumeroArquivo(), 0);  // a refused file changes nothing
  // One title was entered and two files of one title were read, yet the count is 1: a successful
  // reading replaces the list, and the refused one leaves it alone.
  EXPECT_EQ(Boleto().ListadeBoletos().Count(), 1);

  Boleto().SetNomeArqRetorno(u"pef.ret");
  TStringList outro;
  // The lines go straight to the layout's reader, which checks the bank code at 77-79 itself. Only
  // that code is wrong here; the rest of the header is the one accepted above.
  outro.Add(Cabecalho(u"336"));
  outro.Add(pessoa);
  EXPECT_EQ(Erro([&] { Pefisa().LerRetorno400(outro); }), u"pef.retnão é um arquivo de retorno do PEFISA");
}

// --- Code tables ----------------------------------------------------------------------------------

TEST_F(ExportsPefisa, OccurrenceCodesDifferFromC6InSevenRows) {
  TZuvoBancoPefisa& b = Pefisa();
  // Codes 21, 38, 71, 97 and 98 also stand in the list skipped by the C6 loop below, because here
  // they map to other kinds or texts.
  const teste_c6::Ocorrencia proprias[] = {
      {21, toRetornoConfInstrucaoNaoProtestar, u"21-Confirma instrução de não protestar"},
      {38, toRetornoSustadoJudicial, u"38-Título sustado judicialmente"},
      {71, toRetornoEstornoProtesto, u"71-Protesto cancelado pelo Cartório"},
      {97, toRetornoCustasSustacao, u"97-Tarifa de sustação de protesto"},
      {98, toRetornoTarifaInstrucao, u"98-Tarifa de protesto"},
      {72, toRetornoBaixaAutomatica, u"72-Baixa Automática"},
      {74, toRetornoConfirmacaoCancelamentoBaixaAutomatica, u"74-Confirmação do Cancelamento da Baixa Automática"},
  };
  // Checks a row in both directions, code to kind and kind to two-digit code, and then the
  // description, which is looked up by kind. Two codes sharing one kind would therefore fail on
  // the way back.
  auto confere = [&](const teste_c6::Ocorrencia& o) {
    SCOPED_TRACE(o.codigo);
    EXPECT_EQ(b.CodOcorrenciaToTipo(o.codigo), o.tipo);
    EXPECT_EQ(b.TipoOcorrenciaToCod(o.tipo), IntToStrZero(o.codigo, 2));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(o.tipo), o.descricao);
  };
  for (const auto& o : proprias) confere(o);
  // The rest of C6's table must hold here unchanged, so a row added there is tested against this
  // bank too and needs a place in the skip list if the banks differ.
  for (const auto& o : teste_c6::kOcorrencias)
    if (o.codigo != 21 && o.codigo != 38 && o.codigo != 71 && o.codigo != 97 && o.codigo != 98) confere(o);
  // C6's kinds of those codes are not this bank's: the entry's code.
  for (const auto tipo : {toRetornoRecebimentoInstrucaoNaoProtestar, toRetornoTituloSustadoJudicialmente,
                          toRetornoDevolvidoPeloCartorio, toRetornoDespesasSustacaoProtesto, toRetornoDespesasProtesto}) {
    // A kind without a row falls back to 02, and the description follows that code, not the kind
    // asked for.
    EXPECT_EQ(b.TipoOcorrenciaToCod(tipo), u"02") << ToUtf8(EnumName(tipo));
    EXPECT_EQ(b.TipoOcorrenciaToDescricao(tipo), u"02-Entrada Confirmada");
  }
  // In the other direction an unknown code becomes the general kind for other occurrences, not an
  // entry.
  EXPECT_EQ(b.CodOcorrenciaToTipo(11), toRetornoOutrasOcorrencias);
}

TEST_F(ExportsPefisa, RemittanceCodesAndMotives) {
  TZuvoBancoPefisa& b = Pefisa();
  // Each row is checked both ways. The two directions treat the unknown differently: a kind
  // outside the table throws, so that no wrong instruction is sent, while an unknown code reads as
  // a plain registration.
  const std::pair<TZuvoTipoOcorrencia, int> tabela[] = {
      {toRemessaBaixar, 2},
      {toRemessaConcederAbatimento, 4},
      {toRemessaCancelarAbatimento, 5},
      {toRemessaAlterarVencimento, 6},
      {toRemessaAlterarUsoEmpresa, 7},
      {toRemessaProtestar, 9},
      {toRemessaCancelarInstrucaoProtestoBaixa, 18},
      {toRemessaCancelarInstrucaoProtesto, 19},
      {toRemessaOutrasAlteracoes, 31},
  };
  for (const auto& [tipo, codigo] : tabela) {
    EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(tipo), IntToStrZero(codigo, 2)) << codigo;
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), tipo) << codigo;
  }
  EXPECT_EQ(b.TipoOcorrenciaToCodRemessa(toRemessaRegistrar), u"01");
  // C6's rows the bank does not have are refused, not sent as entries.
  for (const auto tipo : {toRemessaOutrasOcorrencias, toRemessaNaoProtestar, toRemessaBaixaporPagtoDiretoCedente})
    EXPECT_THROW(b.TipoOcorrenciaToCodRemessa(tipo), Exception) << ToUtf8(EnumName(tipo));
  // Code 1 is the registration itself; 10, 34 and 90 have no row and give the same result.
  for (int codigo : {1, 10, 34, 90}) EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(codigo), toRemessaRegistrar) << codigo;

  // A motive has a text only together with its occurrence kind. 9210 is described for a full
  // settlement but not for a partial one, and 0 only for a write-off by file, where it is printed
  // with four digits. An unknown pair gives an empty text and no error, which is why title 0 of
  // the return test shows motive 00 without a description.
  struct Caso {
    TZuvoTipoOcorrencia tipo;
    int motivo;
    const char16_t* texto;
  } casos[] = {
      {toRetornoLiquidado, 9210, u"9210-Liquidação em cheque"},
      {toRetornoLiquidado, 1234, u""},
      {toRetornoLiquidado, 0, u""},
      {toRetornoLiquidadoParcialmente, 9210, u""},
      {toRetornoRegistroRecusado, 9024, u"9024-Identificação do título inválida"},
      {toRetornoRegistroRecusado, 9052, u"9052-Data de desconto 2 inválida"},
      {toRetornoBaixadoViaArquivo, 0, u"0000-Baixa comandada cliente arquivo"},
      {toRetornoBaixadoViaArquivo, 1, u""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(b.CodMotivoRejeicaoToDescricao(c.tipo, c.motivo), c.texto) << ToUtf8(EnumName(c.tipo)) << " " << c.motivo;
}

}  // namespace
}  // namespace tavro::teste_pefisa
