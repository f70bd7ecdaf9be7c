// Default CNAB 240 headers and trailers of the layout base class.
#include <gtest/gtest.h>

#include <string>

#include "core/bancoclass.h"
#include "core/boleto.h"
#include "core/remessa_apoio.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// The two records of a header or trailer text, split at its one CR LF.
std::pair<std::u16string, std::u16string> Registros(const std::u16string& texto) {
  // The first CR LF is the boundary. In a file header text the first part is the file record and
  // the second the batch record. In a trailer text the order is reversed, so callers name the pair
  // accordingly.
  const size_t quebra = texto.find(u"\r\n");
  EXPECT_NE(quebra, std::u16string::npos);
  // A lone CR or LF counts too, so a line break closing the second record fails here as well as a
  // third record.
  EXPECT_EQ(texto.find_first_of(u"\r\n", quebra + 2), std::u16string::npos);
  return {texto.substr(0, quebra), texto.substr(quebra + 2)};
}

// GoogleTest builds a new fixture for every test, so the setters a test calls on the beneficiary
// or the layout don't reach the next one.
class Remessa240 : public ::testing::Test {
 protected:
  Remessa240() : relogio_(EncodeDateTime(2024, 12, 9, 14, 30, 15, 0)), layout_(&boleto_.Banco()) {
    TZuvoCedente& c = boleto_.Cedente();
    c.SetTipoInscricao(TZuvoPessoa::pJuridica);
    // The punctuation is given on purpose: the file header must carry the bare 14 digits, and the
    // batch header the same digits after one extra zero.
    c.SetCNPJCPF(u"11.222.333/0001-81");
    c.SetConvenio(u"123456");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.SetNomeCedente(u"Empresa Teste Ltda");
    // These three values come back zero-filled to their fields: 87 as "087", 45 as "045" and
    // "1600" as "01600".
    layout_.SetLayoutVersaoArquivo(87);
    layout_.SetLayoutVersaoLote(45);
    layout_.SetDensidadeGravacao(u"1600");
  }

  // Declaration order matters. The clock is set before the other two members are built, and
  // layout_ is built from the address of the bank inside boleto_, so boleto_ must come before it
  // and outlive it.
  ScopedClock relogio_;
  TZuvoBoleto boleto_;
  LayoutTeste layout_;
};

// A bank that identifies the beneficiary by a code of its own in the headers.
class LayoutCodigoBeneficiario : public LayoutTeste {
 public:
  using LayoutTeste::LayoutTeste;
  // The blanks around the code check that it is trimmed before being zero-filled.
  std::u16string DefineCodBeneficiarioHeader() override { return u" 987654 "; }
};

// A bank whose hook answers a field of the wrong width: the header refuses it.
class LayoutConvenioLongo : public LayoutTeste {
 public:
  using LayoutTeste::LayoutTeste;
  // For the 20 columns of the header field this gives 21 ones, one too many.
  std::u16string DefineCampoConvenio(int ATam) override { return std::u16string(static_cast<size_t>(ATam) + 1, u'1'); }
};

}  // namespace

TEST_F(Remessa240, FileAndBatchHeaders) {
  // The remittance number 5 is written at two widths: six digits in the file header (158 to 163)
  // and eight in the batch header (184 to 191).
  const auto [arquivo, lote] = Registros(layout_.GerarRegistroHeader240(5));
  // Columns count from 1 and both ends are included. The ranges follow each other without a gap up
  // to 240, so a field of the wrong width shows up in those after it.
  ConfereColunas(arquivo, 240,
                 {{1, 3, u"237"},
                  {4, 7, u"0000"},
                  {8, 8, u"0"},
                  {9, 17, Brancos(9)},
                  {18, 18, u"2"},
                  {19, 32, u"11222333000181"},
                  {33, 52, u"00000000000000123456"},
                  {53, 57, u"01234"},
                  {58, 58, u"5"},
                  {59, 70, u"000000012345"},
                  {71, 71, u"6"},
                  {72, 72, u" "},
                  {73, 102, u"Empresa Teste Ltda" + Brancos(12)},  // not upper-cased
                  {103, 132, u"BANCO TESTE" + Brancos(19)},
                  {133, 142, Brancos(10)},
                  {143, 143, u"1"},
                  {144, 151, u"09122024"},
                  {152, 157, u"143015"},
                  {158, 163, u"000005"},
                  {164, 166, u"087"},
                  {167, 171, u"01600"},
                  {172, 191, Brancos(20)},
                  {192, 211, u"REMESSA-PRODUCAO" + Brancos(4)},
                  {212, 240, Brancos(29)}});
  // The registration number takes 15 columns here against 14 in the file header, so the fields
  // from the agreement to the name sit one column further right: the agency is at 54 to 58, not 53
  // to 57.
  ConfereColunas(lote, 240,
                 {{1, 3, u"237"},
                  {4, 7, u"0001"},
                  {8, 8, u"1"},
                  {9, 9, u"R"},
                  {10, 11, u"01"},
                  {12, 13, Brancos(2)},
                  {14, 16, u"045"},
                  {17, 17, u" "},
                  {18, 18, u"2"},
                  {19, 33, u"011222333000181"},
                  {34, 53, u"00000000000000123456"},
                  {54, 58, u"01234"},
                  {59, 59, u"5"},
                  {60, 71, u"000000012345"},
                  {72, 72, u"6"},
                  {73, 73, u" "},
                  {74, 103, u"Empresa Teste Ltda" + Brancos(12)},
                  {104, 143, Brancos(40)},
                  {144, 183, Brancos(40)},
                  {184, 191, u"00000005"},
                  {192, 199, u"09122024"},
                  {200, 207, u"00000000"},
                  {208, 240, Brancos(33)}});
}

TEST_F(Remessa240, DigitsOfAgencyAndAccount) {
  TZuvoCedente& c = boleto_.Cedente();
  // A two-character account digit: its last character is the agency/account digit of the records;
  // the beneficiary keeps what the host gave.
  c.SetContaDigito(u"45");
  c.SetDigitoVerificadorAgenciaConta(u" ");
  // Not const, because std::tie assigns later headers to the same two strings.
  auto [arquivo, lote] = Registros(layout_.GerarRegistroHeader240(1));
  EXPECT_EQ(c.DigitoVerificadorAgenciaConta(), u" ");
  // Column 71 holds the account digit and 72 the agency/account digit, so "45" fills both,
  // although the beneficiary's own agency/account digit is blank.
  EXPECT_EQ(Copy(arquivo, 71, 2), u"45");
  EXPECT_EQ(Copy(lote, 72, 2), u"45");

  // Missing digits: "0" for agency and account, a blank for agency/account.
  c.SetAgenciaDigito(u"");
  c.SetContaDigito(u"");
  c.SetDigitoVerificadorAgenciaConta(u"");
  std::tie(arquivo, lote) = Registros(layout_.GerarRegistroHeader240(1));
  EXPECT_EQ(Copy(arquivo, 58, 1), u"0");
  EXPECT_EQ(Copy(arquivo, 71, 2), u"0 ");

  // An agency typed with punctuation is refused, naming its columns: its digits alone would be
  // another agency (here the agency and its digit run together).
  c.SetAgencia(u"0123-4");
  // The digits of "0123-4" are five and would fit the five columns, so a width check alone would
  // let them through.
  EXPECT_EQ(MensagemDe([&] { layout_.GerarRegistroHeader240(1); }),
            u"Agência: o valor 0123-4 não é só de dígitos e não pode ser gravado nas posições 53 a 57 do registro");
  // Back to an agency of digits only, or the next header would be refused for the same reason.
  c.SetAgencia(u"01234");

  // A person: kind 1 and the CPF zero-filled.
  c.SetTipoInscricao(TZuvoPessoa::pFisica);
  c.SetCNPJCPF(u"529.982.247-25");
  std::tie(arquivo, lote) = Registros(layout_.GerarRegistroHeader240(1));
  // One column of kind and 14 of number: "1", then three zeros before the 11 digits of the CPF.
  // The batch header has four zeros.
  EXPECT_EQ(Copy(arquivo, 18, 15), u"100052998224725");
  EXPECT_EQ(Copy(lote, 18, 16), u"1000052998224725");
}

TEST_F(Remessa240, BeneficiaryCodeTakesThePlaceOfTheAccount) {
  LayoutCodigoBeneficiario layout(&boleto_.Banco());
  auto [arquivo, lote] = Registros(layout.GerarRegistroHeader240(1));
  // The code covers the 14 columns of account (12), account digit (1) and agency/account digit
  // (1), so neither 12345 nor its digit 6 appears.
  EXPECT_EQ(Copy(arquivo, 59, 14), u"00000000987654");
  EXPECT_EQ(Copy(lote, 60, 14), u"00000000987654");
  // The name still starts at column 73, which shows that the replacement kept the width.
  EXPECT_EQ(Copy(arquivo, 73, 30), u"Empresa Teste Ltda" + Brancos(12));
}

TEST_F(Remessa240, HeadersRefuseWhatWouldShiftOrCutTheirColumns) {
  // Seven digits would fit the eight columns of the batch header; the six of the file header set
  // the limit.
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.GerarRegistroHeader240(1234567); })),
            "Número da remessa: o valor 1234567 não cabe nas posições 158 a 163 do registro (6 dígitos)");
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.GerarRegistroHeader240(-5); })),
            "Número da remessa: o valor -5 é negativo e não pode ser gravado nas posições 158 a 163 do registro");
  LayoutConvenioLongo longo(&boleto_.Banco());
  EXPECT_EQ(ToUtf8(MensagemDe([&] { longo.GerarRegistroHeader240(1); })),
            "Registro: o campo 33-52 tem 20 posições e recebeu \"111111111111111111111\"");
}

TEST_F(Remessa240, TrailersCountThreeRecordsPerTitleWhenTheLayoutDidNotCount) {
  TStringList remessa;
  remessa.Add(layout_.GerarRegistroHeader240(1));
  remessa.Add(u"título 1");
  remessa.Add(u"título 2");
  // Two titles at three records each make 6, plus batch header and trailer 8 (columns 18 to 23),
  // plus file header and trailer 10 in the file trailer. The header entry in the list isn't
  // counted as a title.
  const auto [lote, arquivo] = Registros(layout_.GerarRegistroTrailler240(remessa));
  ConfereColunas(lote, 240,
                 {{1, 3, u"237"},
                  {4, 7, u"0001"},
                  {8, 8, u"5"},
                  {9, 17, Brancos(9)},
                  {18, 23, u"000008"},
                  {24, 29, u"000000"},
                  {30, 46, Zeros(17)},
                  {47, 52, Zeros(6)},
                  {53, 69, Zeros(17)},
                  {70, 75, Zeros(6)},
                  {76, 92, Zeros(17)},
                  {93, 98, Zeros(6)},
                  {99, 115, Zeros(17)},
                  {116, 123, Brancos(8)},
                  {124, 240, Brancos(117)}});
  ConfereColunas(arquivo, 240,
                 {{1, 3, u"237"},
                  {4, 7, u"9999"},
                  {8, 8, u"9"},
                  {9, 17, Brancos(9)},
                  {18, 23, u"000001"},
                  {24, 29, u"000010"},
                  {30, 35, u"000000"},
                  {36, 240, Brancos(205)}});
}

TEST_F(Remessa240, TrailersCarryTheLayoutsCountsAndSetThemBackToZero) {
  // With a count set by the layout, the list is not used for it: 7 records plus 2 give 9 for the
  // batch, and 2 more give 11 for the file.
  layout_.SetQtdRegsLote(7);
  layout_.SetQtdRegsCobranca(2);
  layout_.SetVlrRegsCobranca(Currency::FromCents(15025));
  TStringList remessa;
  remessa.Add(u"header");
  const auto [lote, arquivo] = Registros(layout_.GerarRegistroTrailler240(remessa));
  // Six digits of records, six of titles and 17 of value in cents: 150,25 is written as 15025
  // without a separator.
  EXPECT_EQ(Copy(lote, 18, 29), u"000009000002" u"00000000000015025");
  EXPECT_EQ(Copy(arquivo, 24, 6), u"000011");
  // Totals left standing would be added to those of the next remittance made with the same layout
  // object.
  EXPECT_EQ(layout_.QtdRegsLote(), 0);
  EXPECT_EQ(layout_.QtdRegsCobranca(), 0);
  EXPECT_EQ(layout_.VlrRegsCobranca(), Currency());
}

TEST_F(Remessa240, FailingTrailerRefusesTheCountsAndStillSetsThemBackToZero) {
  layout_.SetQtdRegsLote(999998);  // + 2 no longer fits six digits
  layout_.SetQtdRegsCobranca(3);
  layout_.SetVlrRegsCobranca(Currency::FromCents(100));
  TStringList remessa;
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.GerarRegistroTrailler240(remessa); })),
            "Quantidade de registros do lote: o valor 1000000 não cabe nas posições 18 a 23 do registro (6 dígitos)");
  // The reset has to happen on the error path too, or a retry would start from the refused totals.
  EXPECT_EQ(layout_.QtdRegsLote(), 0);
  EXPECT_EQ(layout_.QtdRegsCobranca(), 0);
  EXPECT_EQ(layout_.VlrRegsCobranca(), Currency());

  // A count of 1 becomes 3 and fits, so the refusal can only come from the negative total.
  layout_.SetQtdRegsLote(1);
  layout_.SetVlrRegsCobranca(Currency::FromCents(-1));
  EXPECT_EQ(ToUtf8(MensagemDe([&] { layout_.GerarRegistroTrailler240(remessa); })),
            "Valor total dos títulos em cobrança: o valor -0,01 é negativo e não pode ser gravado nas posições 30 a "
            "46 do registro");
}

// The hooks are called directly here, so each default and each refusal is seen apart from the rest
// of the header.
TEST_F(Remessa240, DefaultFieldHooks) {
  TZuvoCedente& c = boleto_.Cedente();
  EXPECT_EQ(layout_.DefineTipoInscricao(), u"2");
  c.SetTipoInscricao(TZuvoPessoa::pFisica);
  EXPECT_EQ(layout_.DefineTipoInscricao(), u"1");

  // The agreement and the check digits name the beneficiary: what does not fit is refused, never
  // cut to its leftmost characters.
  EXPECT_EQ(layout_.DefineCampoConvenio(9), u"000123456");
  // The end column in the message follows the width asked for: four columns from 33 end at 36.
  EXPECT_EQ(MensagemDe([&] { layout_.DefineCampoConvenio(4); }),
            u"Convênio: o valor 123456 não cabe nas posições 33 a 36 do registro (4 dígitos)");
  // A check digit may be a letter; only its length is limited.
  c.SetAgenciaDigito(u"X");
  EXPECT_EQ(layout_.DefineCampoDigitoAgencia(), u"X");
  c.SetAgenciaDigito(u"X7");
  EXPECT_EQ(MensagemDe([&] { layout_.DefineCampoDigitoAgencia(); }),
            u"Dígito da agência \"X7\" não cabe no campo de 1 posições do registro");
  c.SetContaDigito(u"");
  EXPECT_EQ(layout_.DefineCampoDigitoConta(), u"0");
  c.SetDigitoVerificadorAgenciaConta(u"");
  EXPECT_EQ(layout_.DefineCampoDigitoAgenciaConta(), u" ");
  c.SetDigitoVerificadorAgenciaConta(u"98");
  EXPECT_EQ(MensagemDe([&] { layout_.DefineCampoDigitoAgenciaConta(); }),
            u"Dígito da agência/conta \"98\" não cabe no campo de 1 posições do registro");
  // Two characters ending in the agency/account digit are the account digit and that digit.
  c.SetDigitoVerificadorAgenciaConta(u"5");
  c.SetContaDigito(u"45");
  // The last character of "45" equals the agency/account digit 5, so it is dropped and "4"
  // remains. "46" ends in another digit, so it can't be split that way and is refused.
  EXPECT_EQ(layout_.DefineCampoDigitoConta(), u"4");
  c.SetContaDigito(u"46");
  EXPECT_EQ(MensagemDe([&] { layout_.DefineCampoDigitoConta(); }),
            u"Dígito da conta \"46\" não cabe no campo de 1 posições do registro");
  c.SetContaDigito(u"");
  // These 20 + 16 + 33 characters are the 69 columns from 172 to 240 of the file header.
  EXPECT_EQ(layout_.DefinePosicaoUsoExclusivo(), Brancos(20) + u"REMESSA-PRODUCAO" + Brancos(33));
  // An empty code leaves the account and its digits in the header, as the column checks of the
  // first test show.
  EXPECT_EQ(layout_.DefineCodBeneficiarioHeader(), u"");
  TZuvoTitulo& t = boleto_.CriarTituloNaLista();
  EXPECT_EQ(layout_.GerarRegistroTransacao240(t), u"");
}
