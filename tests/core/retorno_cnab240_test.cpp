// The default CNAB 240 return reader: header, segments T and U column by column, reasons, the
// beneficiary read from the file and hostile lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/fixtures/retorno_fixtures.h"
#include "util/clock.h"
#include "util/dates.h"

namespace tavro {
namespace {

using namespace teste;

// Copies the list into a vector so that one EXPECT_EQ can compare count, order and text at once.
std::vector<std::u16string> Itens(const TStringList& l) { return {l.begin(), l.end()}; }

class Retorno240 : public ::testing::Test {
 protected:
  // The header's document is checked against this CNPJ unless a test turns on SetLeCedenteRetorno,
  // so the default Cabecalho240 has to carry the same one for a read to get past its header.
  Retorno240() {
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
    boleto.Cedente().SetCNPJCPF(kCNPJ);
  }

  // Read as the return driver hands a file to the layout.
  void Ler(std::initializer_list<std::u16string> linhas) {
    TStringList l = Linhas(linhas);
    // A named local, because it has to stay alive until LerRetorno240 returns. The name given here
    // is the one that messages about damaged lines quote.
    const LeituraRetorno leitura(l, 240, u"RET.TXT");
    layout.LerRetorno240(l);
  }
  // Header, batch header, the segments, batch trailer, file trailer.
  void LerSegmentos(std::initializer_list<std::u16string> segmentos, const Cabecalho240& cab = {}) {
    TStringList l;
    l.Add(Linha(cab));
    l.Add(Registro240(u"1"));
    for (const std::u16string& s : segmentos) l.Add(s);
    l.Add(Registro240(u"5"));
    l.Add(Registro240(u"9"));
    const LeituraRetorno leitura(l, 240, u"RET.TXT");
    layout.LerRetorno240(l);
  }
  // Each successful read empties the list and fills it anew, so take the reference after the read
  // it belongs to.
  TZuvoTitulo& Titulo(int i) { return boleto.ListadeBoletos()[i]; }

  // Declared first, so the fixed date holds from before boleto is built until after it is
  // destroyed.
  ScopedClock relogio{EncodeDate(2024, 6, 15)};
  TZuvoBoleto boleto;
  // Keeps a pointer into boleto, so it has to be declared after it.
  TLayoutRetornoTeste layout{&boleto.Banco()};
};

TEST_F(Retorno240, ReadsTheHeaderAndEveryFieldOfSegmentsTAndU) {
  // The amounts in the two segments all differ, so a column read into the wrong field shows up as
  // a wrong figure.
  SegmentoT t{.movimento = u"06",
              .carteira = u"09",
              .nossoNumero = u"00000012345",
              .caracteristica = u"4",
              .numeroDocumento = u"DOC-240",
              .vencimento = EncodeDate(2024, 5, 5),
              .valorDocumento = Currency::FromCents(123456),
              .seuNumero = u"SEU-NUM 240",
              .tarifa = Currency::FromCents(250)};
  SegmentoU u{.juros = Currency::FromCents(321),
              .desconto = Currency::FromCents(540),
              .abatimento = Currency::FromCents(1000),
              .iof = Currency::FromCents(12),
              .pago = Currency::FromCents(122546),
              .liquido = Currency::FromCents(1),
              .outrasDespesas = Currency::FromCents(35),
              .outrosCreditos = Currency::FromCents(7),
              .dataOcorrencia = EncodeDate(2024, 5, 10),
              .dataCredito = EncodeDate(2024, 5, 13)};
  LerSegmentos({Linha(t), Linha(u)}, {.dataArquivo = EncodeDate(2024, 5, 14), .numeroArquivo = 123456});

  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 5, 14));
  EXPECT_EQ(boleto.NumeroArquivo(), 123456);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  TZuvoTitulo& r = Titulo(0);
  // Text columns come back at their full width, trailing blanks included: 25 characters here and
  // 15 for the document number. Tests that care only about the text trim it first.
  EXPECT_EQ(r.SeuNumero(), PadRight(u"SEU-NUM 240", 25));
  EXPECT_EQ(r.NumeroDocumento(), PadRight(u"DOC-240", 15));
  EXPECT_EQ(r.Carteira(), u"09");
  EXPECT_EQ(r.CaracTitulo(), TZuvoCaracTitulo::tcDescontada);
  EXPECT_EQ(r.Vencimento(), EncodeDate(2024, 5, 5));
  EXPECT_EQ(r.ValorDocumento(), Currency::FromCents(123456));
  EXPECT_EQ(r.NossoNumero(), u"00000012345");
  EXPECT_EQ(r.ValorDespesaCobranca(), Currency::FromCents(250));
  EXPECT_EQ(r.OcorrenciaOriginal().Tipo(), TZuvoTipoOcorrencia::toRetornoLiquidado);
  EXPECT_EQ(r.MotivoRejeicaoComando().Count(), 0);
  EXPECT_EQ(r.ValorMoraJuros(), Currency::FromCents(321));
  EXPECT_EQ(r.ValorDesconto(), Currency::FromCents(540));
  EXPECT_EQ(r.ValorAbatimento(), Currency::FromCents(1000));
  EXPECT_EQ(r.ValorIOF(), Currency::FromCents(12));
  // The amount received is the paid column, R$ 1.225,46, and not the net one, which holds a single
  // cent to tell them apart.
  EXPECT_EQ(r.ValorRecebido(), Currency::FromCents(122546));
  EXPECT_EQ(r.ValorOutrasDespesas(), Currency::FromCents(35));
  EXPECT_EQ(r.ValorOutrosCreditos(), Currency::FromCents(7));
  EXPECT_EQ(r.DataOcorrencia(), EncodeDate(2024, 5, 10));
  EXPECT_EQ(r.DataCredito(), EncodeDate(2024, 5, 13));
}

TEST_F(Retorno240, ATitleStartsAtEachSegmentTAndSegmentsBeforeTheFirstAreSkipped) {
  // A title left from before the read. It must be gone afterwards, or the count below would be 3.
  boleto.CriarTituloNaLista();
  LerSegmentos({Linha(SegmentoU{.pago = Currency::FromCents(9)}),  // no title yet
                Linha(SegmentoT{.valorDocumento = Currency::FromCents(100), .seuNumero = u"A"}),
                Linha(SegmentoT{.seuNumero = u"B"}),  // a T without its U
                Linha(SegmentoU{.pago = Currency::FromCents(200)}),
                // An optional segment of another letter (PIX, e-mail) is no segment U.
                Linha(SegmentoU{.segmento = u"Y", .iof = Currency::FromCents(3)})});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(Trim(Titulo(0).SeuNumero()), u"A");
  EXPECT_EQ(Titulo(0).ValorDocumento(), Currency::FromCents(100));
  // The only segment U after the first T comes behind B, and a U belongs to the latest T, so A
  // keeps a zero amount.
  EXPECT_EQ(Titulo(0).ValorRecebido(), Currency());
  EXPECT_EQ(Trim(Titulo(1).SeuNumero()), u"B");
  EXPECT_EQ(Titulo(1).ValorRecebido(), Currency::FromCents(200));  // the segment Y after it changed nothing
  // Had the segment Y been taken for a U, its 3 cents would be here.
  EXPECT_EQ(Titulo(1).ValorIOF(), Currency());
  // Zero dates change nothing; characteristic digits outside 1-5 leave the title's as it was.
  EXPECT_EQ(Titulo(1).Vencimento(), 0);
  EXPECT_EQ(Titulo(1).DataOcorrencia(), 0);
  EXPECT_EQ(Titulo(1).CaracTitulo(), TZuvoCaracTitulo::tcSimples);
}

TEST_F(Retorno240, ReasonsThatAreBlankOrZeroAreSkipped) {
  // The reasons are five codes of two characters: "03", blank, "00", "A1" and "12". The second and
  // third are dropped, and the other three keep their order.
  LerSegmentos({Linha(SegmentoT{.movimento = u"03", .motivos = u"03  00A112"})});
  TZuvoTitulo& t = Titulo(0);
  EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), TZuvoTipoOcorrencia::toRetornoRegistroRecusado);
  EXPECT_EQ(Itens(t.MotivoRejeicaoComando()), (std::vector<std::u16string>{u"03", u"A1", u"12"}));
  // Descriptions come from the bank's integer table, one for each reason.
  EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Count(), 3);
}

TEST_F(Retorno240, CharacteristicDigitsABlankChangesNothingAndANonDigitStopsTheReading) {
  // The first pair is spelled out because the list's type is deduced from it; the braces after it
  // only convert to that type. Digit 4 is covered by the test that reads every field.
  for (auto [c, esperado] : {std::pair{u"1", TZuvoCaracTitulo::tcSimples}, {u"2", TZuvoCaracTitulo::tcVinculada},
                             {u"3", TZuvoCaracTitulo::tcCaucionada}, {u"5", TZuvoCaracTitulo::tcVendor},
                             {u" ", TZuvoCaracTitulo::tcSimples}}) {
    LerSegmentos({Linha(SegmentoT{.caracteristica = c})});
    EXPECT_EQ(Titulo(0).CaracTitulo(), esperado);
  }
  EXPECT_EQ(Falha([&] {
              LerSegmentos({Linha(SegmentoT{.seuNumero = u"LIDO"}), Linha(SegmentoT{.caracteristica = u"X"})});
            }),
            u"Arquivo de retorno \"RET.TXT\", linha 4, posições 58 a 58: 'X' is not a valid integer value");
}

// The document in the third refusal has 15 characters for a field of 14, so its last "1" is cut
// off. What is left, "11.222.333/000", has the digits 11222333000 that the message shows.
TEST_F(Retorno240, HeaderChecks) {
  // The refusal of another bank's file quotes this name, not the RET.TXT handed to LeituraRetorno.
  boleto.SetNomeArqRetorno(u"RET.240");
  boleto.CriarTituloNaLista();
  EXPECT_EQ(Falha([&] { LerSegmentos({}, {.banco = u"341"}); }), u"RET.240não é um arquivo de retorno do BANCO TESTE");
  // A bank code that is no number gets the same refusal as another bank's code, not a conversion
  // error.
  EXPECT_EQ(Falha([&] { LerSegmentos({}, {.banco = u"2X7"}); }), u"RET.240não é um arquivo de retorno do BANCO TESTE");
  // Only the digits of columns 19-32 are compared.
  EXPECT_EQ(Falha([&] { LerSegmentos({}, {.documento = u"11.222.333/0001"}); }),
            u"CNPJ\\CPF: 11222333000 do arquivo não corresponde aos dados do Cedente!");
  // The title made above survives the three refusals: the header is checked before the list is
  // emptied.
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
  // An unreadable file date leaves the component without one.
  boleto.SetDataArquivo(EncodeDate(2020, 1, 1));
  LerSegmentos({});
  EXPECT_EQ(boleto.DataArquivo(), 0);
  // A file with a good header and no segments still empties the list.
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 0);
}

TEST_F(Retorno240, WithLeCedenteRetornoTheBeneficiaryTakesTheHeadersData) {
  boleto.SetLeCedenteRetorno(true);
  TZuvoCedente& c = boleto.Cedente();
  c.SetCodigoCedente(u"ANTIGO");
  // A CPF beneficiary: the person kind is taken before the document is checked.
  Cabecalho240 cab{.tipoInscricao = u"1", .documento = u"000" + std::u16string(kCPF), .agencia = u"00777",
                   .digitoAgencia = u"X", .conta = u"000000098765", .digitoConta = u"4"};
  // The header's CPF differs from the CNPJ set in the fixture, yet the read goes through: with the
  // flag on, the document is taken over and not compared.
  LerSegmentos({}, cab);
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(c.CNPJCPF(), u"111.444.777-35");
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA TESTE LTDA");
  EXPECT_EQ(c.Convenio(), u"CONVENIO 77");
  EXPECT_EQ(c.Agencia(), u"0777");  // through the setter: Bradesco's agency size
  EXPECT_EQ(c.AgenciaDigito(), u"X");
  // The twelve columns "000000098765" are cut to Bradesco's seven digits, as the agency's five
  // were cut to four.
  EXPECT_EQ(c.Conta(), u"0098765");
  EXPECT_EQ(c.ContaDigito(), u"4");
  EXPECT_EQ(c.CodigoCedente(), u"ANTIGO");

  // A layout that names a beneficiary code in its header reads the code in place of the account.
  layout.codigoBeneficiario = u" 123 ";
  LerSegmentos({}, {.conta = u"00000000ABCD", .digitoConta = u"E"});
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pJuridica);
  // The code is the twelve account columns followed by the digit column, with zeros and letters
  // kept. The account still holds what the previous read left.
  EXPECT_EQ(c.CodigoCedente(), u"00000000ABCDE");
  EXPECT_EQ(c.Conta(), u"0098765");
}

// The document ends in 82 where its check digits should be 81, so it alone is refused while the
// name and the agreement are still taken from the header.
TEST_F(Retorno240, AnInvalidDocumentLeavesTheBeneficiarysDocumentAndTheReadGoesOn) {
  boleto.SetLeCedenteRetorno(true);
  TZuvoCedente& c = boleto.Cedente();
  c.SetNomeCedente(u"ORIGINAL");
  // A copy, since c refers to the live beneficiary that the read changes.
  const TZuvoCedente antes = c;
  EXPECT_EQ(Falha([&] { LerSegmentos({}, {.documento = u"11222333000182", .convenio = u"OUTRO"}); }), u"(sem falha)");
  EXPECT_EQ(c.CNPJCPF(), antes.CNPJCPF());
  EXPECT_EQ(c.TipoInscricao(), antes.TipoInscricao());
  EXPECT_EQ(c.NomeCedente(), u"EMPRESA TESTE LTDA");
  EXPECT_EQ(c.Convenio(), u"OUTRO");
}

TEST_F(Retorno240, LinesThatAreNoSegmentsAreSkippedAndCodesWithLettersAreKept) {
  std::u16string t = Linha(SegmentoT{.valorDocumento = Currency::FromCents(5)});
  t.replace(15, 2, u"??");  // occurrence 16-17
  // The short lines end before the columns that would make them segments: "1234567" has no record
  // type in column 8, and "12345673" has the type 3 but no segment letter in column 14.
  Ler({Linha(Cabecalho240{}), u"", u"1234567", u"12345673", t, Linha(SegmentoU{}), Registro240(u"9")});
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Titulo(0).OcorrenciaOriginal().CodigoBanco(), u"??");
  EXPECT_EQ(Titulo(0).ValorDocumento(), Currency::FromCents(5));
}

// A number or date column holding something else, or a segment cut before its last number, is
// a damaged file: read as zero it would report a payment of nothing.
TEST_F(Retorno240, ADamagedSegmentFailsNamingItsLineAndColumns) {
  // Offsets in replace count from zero and the messages count columns from one, so offset 81 is
  // column 82.
  std::u16string valor = Linha(SegmentoT{});
  valor.replace(81, 15, u"12345678901234X");
  std::u16string vencimento = Linha(SegmentoT{.vencimento = EncodeDate(2024, 5, 5)});
  vencimento.replace(73, 2, u"AB");
  // All digits, but no such day: 28 February becomes 31 February. A date has to exist, not merely
  // be numeric.
  std::u16string credito = Linha(SegmentoU{.dataCredito = EncodeDate(2024, 2, 28)});
  credito.replace(145, 2, u"31");
  const std::pair<std::vector<std::u16string>, std::u16string> casos[] = {
      {{valor}, u"linha 3, posições 82 a 96: '12345678901234X' is not a valid integer value"},
      {{vencimento}, u"linha 3, posições 74 a 81: 'AB052024' is not a valid date"},
      {{Linha(SegmentoT{}), credito}, u"linha 4, posições 146 a 153: '31022024' is not a valid date"},
      // A segment U cut inside its IOF, and a segment T cut before its due date.
      {{Linha(SegmentoT{}), Linha(SegmentoU{}).substr(0, 74)},
       u"linha 4, posições 63 a 77: linha incompleta: termina na posição 74, dentro de um campo que deve conter "
       u"um número"},
      {{u"1234567300000T" + std::u16string(43, u' ') + u"2"},
       u"linha 3, posições 74 a 81: linha incompleta: termina na posição 58, antes de um campo que deve conter "
       u"uma data"},
  };
  for (const auto& [segmentos, mensagem] : casos) {
    EXPECT_EQ(Falha([&] {
                // Built by hand because LerSegmentos takes an initializer list and the cases hold
                // vectors. No trailers are needed, as each read stops at its damaged segment.
                TStringList l;
                l.Add(Linha(Cabecalho240{}));
                l.Add(Registro240(u"1"));
                for (const std::u16string& s : segmentos) l.Add(s);
                const LeituraRetorno leitura(l, 240, u"RET.TXT");
                layout.LerRetorno240(l);
              }),
              u"Arquivo de retorno \"RET.TXT\", " + mensagem);
  }
}

}  // namespace
}  // namespace tavro
