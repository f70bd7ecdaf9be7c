// The return driver: loading from a stream or a file, recognising the family and the bank,
// switching the bank when the host allows it, and the refusals with their exact messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/fixtures/retorno_fixtures.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/files.h"

namespace tavro {
namespace {

using namespace teste;

// A Bradesco CNAB 400 return of one detail, for the beneficiary set up below.
TStringList Retorno400Bradesco(const std::u16string& banco = u"237") {
  // The argument of Trailer400 follows the record count: header, one detail and trailer make 3,
  // and a file with two details passes 4.
  return Linhas({Linha(Cabecalho400{.banco = banco}), Linha(Detalhe400{.seuNumero = u"UM"}), Trailer400(3)});
}

// The T and U segments together describe one charge, so this file yields one title although it
// holds two detail records. Records 1 and 5 open and close the lot, and 9 closes the file.
TStringList Retorno240Bradesco(const std::u16string& banco = u"237") {
  return Linhas({Linha(Cabecalho240{.banco = banco}), Registro240(u"1"), Linha(SegmentoT{.seuNumero = u"UM"}),
                 Linha(SegmentoU{}), Registro240(u"5"), Registro240(u"9")});
}

// GoogleTest builds a new fixture for each test, so the bank, the beneficiary and the titles one
// test changes do not reach the next.
class DriverRetorno : public ::testing::Test {
 protected:
  DriverRetorno() {
    // The bank goes first because the account setter pads to the selected bank's size: with
    // Bradesco's 7 digits "12345" is held as "0012345", while the base layout would pad it to ten.
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    TZuvoCedente& c = boleto.Cedente();
    c.SetCodigoCedente(u"4321");
    c.SetAgencia(u"1234");
    c.SetConta(u"12345");
    c.SetCNPJCPF(kCNPJ);
  }

  // Reads from memory, so no file name is set unless the test sets one. That is why the messages
  // expected from these reads have an empty name in them.
  void Ler(const std::string& bytes) {
    std::istringstream stream(bytes);
    boleto.LerRetorno(stream);
  }
  std::u16string FalhaDe(const std::string& bytes) {
    return Falha([&] { Ler(bytes); });
  }

  // Declared before boleto so that the fixed date is in force when boleto is built and until after
  // it is destroyed.
  ScopedClock relogio{EncodeDate(2024, 6, 15)};
  TZuvoBoleto boleto;
};

TEST_F(DriverRetorno, RefusesWhatIsNotAReturnFileAndKeepsTheTitles) {
  struct Caso {
    std::string bytes;
    std::u16string mensagem;
  };
  const std::string l240 = ToUtf8(Linha(Cabecalho240{}));
  // Only the remittance code differs from the header above, so the line is still recognised as
  // CNAB 240 and is refused by the later, family-specific message.
  const std::string remessa240 = ToUtf8(Linha(Cabecalho240{.codigoRemessa = u"1"}));
  std::string remessa400 = ToUtf8(Linha(Cabecalho400{}));
  // Nine bytes replace nine, so the line keeps its length and is refused for what it says, not for
  // its width.
  remessa400.replace(0, 9, "01REMESSA");
  // Only a file of no bytes counts as empty; a lone line break is already an unrecognised first
  // line. The width must be exact: a 240-column header with one blank more, or one character less,
  // belongs to neither family. A blank line before a good header is not skipped either.
  const Caso casos[] = {
      {"", u"O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar"},
      {"\r\n", u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
      {l240 + " \r\n", u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
      {l240.substr(1) + "\r\n", u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
      {"\r\n" + l240 + "\r\n", u"\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
      {remessa240 + "\r\n", u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"},
      {remessa400 + "\r\n", u"\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"},
  };
  // The titles the host has not sent yet are still there after every refusal.
  boleto.CriarTituloNaLista();
  for (const Caso& c : casos) {
    // The length tells the cases apart in a failure report: with headers of 240 and 400 columns
    // they are 0, 2, 243, 241, 244, 242 and 402 bytes.
    EXPECT_EQ(FalhaDe(c.bytes), c.mensagem) << c.bytes.size();
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
  }
}

TEST_F(DriverRetorno, RecognisesTheFamilyAndHandsTheLinesToTheSelectedLayout) {
  Ler(Arquivo(Retorno400Bradesco()));
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c400);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Trim(boleto.ListadeBoletos()[0].SeuNumero()), u"UM");

  // The same object reads the second file with the first one's title still in its list. The count
  // stays 1 because a successful read replaces the titles instead of adding to them.
  Ler(Arquivo(Retorno240Bradesco()));
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c240);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(Trim(boleto.ListadeBoletos()[0].SeuNumero()), u"UM");
  EXPECT_EQ(boleto.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBradesco);
}

TEST_F(DriverRetorno, SplitsLinesAtCrLfLoneCrAndLoneLf) {
  for (const char* quebra : {"\n", "\r"}) {
    std::string bytes;
    // The trailer gets the break too. If the break were not recognised, the three records would
    // form a single line of over 1200 characters, which fits neither family.
    for (const std::u16string& l : Retorno400Bradesco()) bytes += ToUtf8(l) + quebra;
    Ler(bytes);
    EXPECT_EQ(boleto.ListadeBoletos().Count(), 1) << (quebra[0] == '\n' ? "LF" : "CR");
  }
}

TEST_F(DriverRetorno, EachBreakEndsOneLineAndTheLastDetailIsReadWithoutTrailer) {
  // Two details after the header, with no trailer: whatever breaks stand between them, both are
  // read, and without a break they are one line (one title).
  const std::string detalhe = ToUtf8(Linha(Detalhe400{}));
  // Pairs such as LF CR or CR CR are two breaks with an empty line between them, and that empty
  // line adds no title. Only CR LF counts as a single break.
  const std::pair<const char*, int> casos[] = {{"", 1},       {"\r\n", 2}, {"\n", 2},      {"\r", 2},
                                               {"\n\r", 2}, {"\r\r", 2}, {"\n\n", 2}, {"\r\n\r\n", 2}};
  for (const auto& [quebra, titulos] : casos) {
    for (const char* fim : {"", "\r\n"}) {
      // The header keeps its CR LF in every case, so the family is recognised and only the breaks
      // around the details vary.
      Ler(ToUtf8(Linha(Cabecalho400{})) + "\r\n" + detalhe + quebra + detalhe + fim);
      EXPECT_EQ(boleto.ListadeBoletos().Count(), titulos)
          << testing::PrintToString(std::string(quebra)) << " / " << testing::PrintToString(std::string(fim));
    }
  }
}

// A read is all or nothing. The file switches the layout and overwrites the beneficiary; its
// second detail is damaged. Everything the host had is back, the very layout object with the
// settings the host gave it included; the same file undamaged replaces it all.
TEST_F(DriverRetorno, AFailedReadLeavesTitlesBeneficiaryLayoutAndFileDataAsTheyWere) {
  // Starting from another bank than the file's makes the read switch layouts. This comes before
  // the settings below because they belong to the layout selected here.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  TZuvoBanco& banco = boleto.Banco();
  banco.OrientacoesBanco().Add(u"ORIENTACAO DO HOST");
  banco.SetTamanhoMaximoNossoNum(7);
  // The address is kept, not a copy, so that a new layout with equal settings would not pass for
  // the restored one.
  const TZuvoBancoClass* layout = &banco.BancoClass();
  const std::u16string orientacoes = banco.OrientacoesBanco().Text();
  boleto.Cedente().SetNomeCedente(u"HOST");
  // Without this the file would be refused at once for its bank, and the read would not get as far
  // as the damaged detail.
  boleto.SetLeCedenteRetorno(true);
  // This and the number and dates below differ from what the file carries (CNAB 400, number 9,
  // June dates), so any value left over from the failed read shows up.
  boleto.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  boleto.SetNumeroArquivo(5);
  boleto.SetDataArquivo(EncodeDate(2024, 1, 2));
  boleto.SetDataCreditoLanc(EncodeDate(2024, 1, 3));
  boleto.SetNomeArqRetorno(u"HOST.RET");
  TZuvoTitulo& doHost = boleto.CriarTituloNaLista();
  doHost.SetNumeroDocumento(u"NAO ENVIADO");

  TStringList linhas = Linhas({Linha(Cabecalho400{.dataArquivo = EncodeDate(2024, 6, 1), .numeroArquivo = 9,
                                                  .dataCredito = EncodeDate(2024, 6, 2)}),
                               Linha(Detalhe400{.numeroDocumento = u"LIDO"}), Linha(Detalhe400{}, 3), Trailer400(4)});
  // Index 2 is the third line, the second detail, so a good header and a good detail stand before
  // the damage.
  std::u16string danificado = linhas[2];
  // Offset 252 is column 253, so the "1" lands just before the amount and the "A5" in columns 254
  // and 255. The amount then reads "A5" followed by eleven zeros, the text quoted in the message.
  danificado.replace(252, 3, u"1A5");  // the amount paid, 254-266
  TStringList comDano = linhas;
  comDano[2] = danificado;
  EXPECT_EQ(FalhaDe(Arquivo(comDano)),
            u"Arquivo de retorno \"HOST.RET\", linha 3, posições 254 a 266: 'A500000000000' is not a valid integer value");

  EXPECT_EQ(&banco.BancoClass(), layout);
  EXPECT_EQ(banco.TipoCobranca(), TZuvoTipoCobranca::cobItau);
  EXPECT_EQ(banco.OrientacoesBanco().Text(), orientacoes);
  EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 7);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  // The title must be the same object, since a host may still hold a reference to it after a
  // failed read.
  EXPECT_EQ(&boleto.ListadeBoletos()[0], &doHost);
  EXPECT_EQ(doHost.NumeroDocumento(), u"NAO ENVIADO");
  EXPECT_EQ(boleto.Cedente().NomeCedente(), u"HOST");
  EXPECT_EQ(boleto.Cedente().CodigoCedente(), u"4321");
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(boleto.NumeroArquivo(), 5);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 1, 2));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 1, 3));
  EXPECT_EQ(boleto.NomeArqRetorno(), u"HOST.RET");

  // The undamaged lines go through the same object, which shows that the damage alone caused the
  // refusal and that a failed read does not hinder the next one.
  Ler(Arquivo(linhas));
  EXPECT_EQ(banco.TipoCobranca(), TZuvoTipoCobranca::cobBradesco);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 2);
  EXPECT_EQ(boleto.ListadeBoletos()[0].NumeroDocumento(), u"LIDO");  // without the blanks of its column
  EXPECT_EQ(boleto.Cedente().NomeCedente(), u"EMPRESA TESTE LTDA");
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c400);
  EXPECT_EQ(boleto.NumeroArquivo(), 9);
  EXPECT_EQ(boleto.DataArquivo(), EncodeDate(2024, 6, 1));
  EXPECT_EQ(boleto.DataCreditoLanc(), EncodeDate(2024, 6, 2));
  // Reading from a stream leaves the name the host set, whether the read fails or succeeds.
  EXPECT_EQ(boleto.NomeArqRetorno(), u"HOST.RET");
}

TEST_F(DriverRetorno, AFileOfAnotherBankIsRefusedUnlessTheHostLetsItChooseTheBank) {
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  boleto.CriarTituloNaLista();
  // The setting is still off here, so the bank number in the header is compared with the selected
  // bank's, in both families.
  EXPECT_EQ(FalhaDe(Arquivo(Retorno400Bradesco())), u"Arquivo de retorno de banco diferente do Cedente");
  EXPECT_EQ(FalhaDe(Arquivo(Retorno240Bradesco())), u"Arquivo de retorno de banco diferente do Cedente");
  EXPECT_EQ(boleto.Banco().TipoCobranca(), TZuvoTipoCobranca::cobItau);
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);

  boleto.SetLeCedenteRetorno(true);
  Ler(Arquivo(Retorno400Bradesco()));
  EXPECT_EQ(boleto.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBradesco);
  ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(boleto.Cedente().NomeCedente(), u"EMPRESA TESTE LTDA");

  // Bank and name are put back so that the checks below can pass only through what the CNAB 240
  // file brings, not through what the previous read left.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  boleto.Cedente().SetNomeCedente(u"");
  Ler(Arquivo(Retorno240Bradesco()));
  EXPECT_EQ(boleto.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBradesco);
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
  EXPECT_EQ(boleto.Cedente().NomeCedente(), u"EMPRESA TESTE LTDA");
}

TEST_F(DriverRetorno, BanksSharingANumberAreChosenWithoutAWallet) {
  // A return file names no wallet; these two numbers must still select a layout.
  boleto.SetLeCedenteRetorno(true);
  const std::pair<const char16_t*, TZuvoTipoCobranca> casos[] = {
      {u"637", TZuvoTipoCobranca::cobBancoSofisaSantander}, {u"643", TZuvoTipoCobranca::cobBancoPine}};
  for (const auto& [numero, tipo] : casos) {
    // Going back to Bradesco each time makes every file cause a switch of its own, rather than
    // find the bank chosen by the previous one.
    boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    Ler(Arquivo(Retorno400Bradesco(numero)));
    EXPECT_EQ(boleto.Banco().TipoCobranca(), tipo);
  }
}

TEST_F(DriverRetorno, AnUnknownBankNumberFailsWithTheBankSelectionsMessage) {
  boleto.SetLeCedenteRetorno(true);
  EXPECT_EQ(FalhaDe(Arquivo(Retorno400Bradesco(u"999"))),
            u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999");
  // A bank field that is not a number counts as 0; the digit inside "X1X" is not picked out as
  // bank 1.
  EXPECT_EQ(FalhaDe(Arquivo(Retorno400Bradesco(u"X1X"))),
            u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 0");
  EXPECT_EQ(boleto.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBradesco);
}

TEST_F(DriverRetorno, TheCorrespondentNumberAndTheNoBankNumberAreAccepted) {
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradescoSICOOB);
  // The file may not choose the bank yet, so 756 has to be accepted as a number of the selected
  // layout. Only the refusal for a different bank is ruled out here.
  EXPECT_NE(FalhaDe(Arquivo(Retorno400Bradesco(u"756"))), u"Arquivo de retorno de banco diferente do Cedente");

  // Without a bank the base layout (number 0, no correspondent) reads a file of bank 000.
  boleto.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobNenhum);
  boleto.SetLeCedenteRetorno(true);
  Ler(Arquivo(Retorno400Bradesco(u"000")));
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST_F(DriverRetorno, ReadsAUtf8FileWithByteOrderMarkAndAnAnsiFileWithTheirAccents) {
  boleto.SetLeCedenteRetorno(true);
  const std::u16string nome = u"JOSÉ DA CONCEIÇÃO";
  TStringList linhas = Linhas({Linha(Cabecalho400{.nomeEmpresa = nome}), Linha(Detalhe400{}), Trailer400(3)});
  // The mark must not count towards the first line's width. The three accented letters take two
  // bytes each in UTF-8, so the width has to be measured in decoded characters: 400 of them are
  // 403 bytes here.
  Ler("\xEF\xBB\xBF" + Arquivo(linhas));
  EXPECT_EQ(boleto.Cedente().NomeCedente(), nome);

  boleto.Cedente().SetNomeCedente(u"");
  // Without the mark the same text comes with one byte per accented letter and must give the same
  // name; the name was cleared first so that the earlier read cannot supply it.
  Ler(NativeStringToAnsi(linhas.Text()));
  EXPECT_EQ(boleto.Cedente().NomeCedente(), nome);
}

// A document number comes back without the blanks and control characters around it, whether the
// title holds it in the code page's bytes (accents among them) or, with a character the code page
// lacks, as its units; one with nothing around it stays as it is. The CNAB 400 reader writes it so
// at once; a CNAB 240 one is trimmed by the driver after the read.
TEST_F(DriverRetorno, ADocumentNumberComesBackWithoutWhatSurroundsItInItsColumn) {
  // Blanks inside a number stay, and so does the trailing \x7F, which is not among the control
  // characters removed. A number of blanks alone comes back empty.
  const std::pair<std::u16string, std::u16string> casos[] = {
      {u"DOC-1     ", u"DOC-1"},
      {u"  DOC 1 \t ", u"DOC 1"},
      {u"1234567890", u"1234567890"},
      {u"          ", u""},
      {u" N\u00BA\u00C91\x7F    ", u"N\u00BA\u00C91\x7F"},
      {u" \u03A9-7\u20AC     ", u"\u03A9-7\u20AC"},
      {u"\u03A9 234 6789", u"\u03A9 234 6789"},
      {u"\t\u03A9\u03A9\u03A9\u03A9\u03A9\u03A9\u03A9\u03A9 ", u"\u03A9\u03A9\u03A9\u03A9\u03A9\u03A9\u03A9\u03A9"},
  };
  for (const auto& [coluna, esperado] : casos) {
    SCOPED_TRACE(ToUtf8(coluna));
    // A value of another length would shift the columns after it in the CNAB 400 detail.
    ASSERT_EQ(coluna.size(), 10u);
    std::u16string detalhe = Linha(Detalhe400{});
    // Offset 116 is column 117, so the ten characters fill columns 117 to 126.
    detalhe.replace(116, 10, coluna);
    // The mark makes the file UTF-8, which the omega needs because the ANSI code page has no place
    // for it.
    Ler("\xEF\xBB\xBF" + Arquivo(Linhas({Linha(Cabecalho400{}), detalhe, Trailer400(3)})));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0].NumeroDocumento(), esperado);

    std::u16string segmento = Linha(SegmentoT{});
    // This column is 15 wide, from 59 to 73, so five more blanks follow the ten characters and
    // must go as well.
    segmento.replace(58, 15, coluna + u"     ");
    Ler("\xEF\xBB\xBF" + Arquivo(Linhas({Linha(Cabecalho240{}), Registro240(u"1"), segmento, Linha(SegmentoU{}),
                                         Registro240(u"5"), Registro240(u"9")})));
    ASSERT_EQ(boleto.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto.ListadeBoletos()[0].NumeroDocumento(), esperado);
  }
}

TEST_F(DriverRetorno, AStreamIsReadFromItsStart) {
  std::istringstream stream(Arquivo(Retorno400Bradesco()));
  std::string lixo;
  // Reading on from here would take the detail for the header, so the driver has to go back to the
  // beginning by itself.
  std::getline(stream, lixo);  // the host left the stream past its first line
  boleto.LerRetorno(stream);
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

class DriverRetornoArquivo : public DriverRetorno {
 protected:
  DriverRetornoArquivo() {
    // The process number keeps test processes running at the same time out of each other's
    // directory.
    dir_ = std::filesystem::temp_directory_path() / ("tavro_retorno_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  // Runs after each test, also when an assertion ended it early, so the next one starts with an
  // empty directory.
  ~DriverRetornoArquivo() override { std::filesystem::remove_all(dir_); }
  std::u16string Dir() const { return FromUtf8(dir_.string()); }
  // Returns the full path so that a test can hand it straight to SetNomeArqRetorno.
  std::u16string Grava(const std::u16string& nome, const std::string& bytes) {
    const std::u16string caminho = Dir() + u"/" + nome;
    SaveBytesToFile(caminho, bytes);
    return caminho;
  }

  std::filesystem::path dir_;
};

TEST_F(DriverRetornoArquivo, FindsTheFileByItsNameOrInTheReturnDirectory) {
  EXPECT_EQ(Falha([&] { boleto.LerRetorno(); }), u"NomeArqRetorno deve ser informado.");

  boleto.SetDirArqRetorno(Dir());
  boleto.SetNomeArqRetorno(u"NAOEXISTE.RET");
  EXPECT_EQ(Falha([&] { boleto.LerRetorno(); }), u"Arquivo não encontrado:\r\n" + Dir() + u"/NAOEXISTE.RET");

  Grava(u"CB01.RET", Arquivo(Retorno400Bradesco()));
  boleto.SetNomeArqRetorno(u"CB01.RET");
  boleto.LerRetorno();
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);

  // The directory does not exist, so the file can be found only because its name is already a full
  // path.
  boleto.SetDirArqRetorno(u"/nenhum/lugar");
  boleto.SetNomeArqRetorno(Grava(u"CB02.RET", Arquivo(Retorno240Bradesco())));
  boleto.LerRetorno();
  EXPECT_EQ(boleto.LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(boleto.ListadeBoletos().Count(), 1);
}

TEST_F(DriverRetornoArquivo, MessagesNameTheFileRead) {
  boleto.SetDirArqRetorno(Dir());
  boleto.SetNomeArqRetorno(u"VAZIO.RET");
  Grava(u"VAZIO.RET", "");
  EXPECT_EQ(Falha([&] { boleto.LerRetorno(); }),
            u"O Arquivo de Retorno:\r\n" + Dir() + u"/VAZIO.RET\r\nestá vazio.\r\n Não há dados para processar");
  boleto.SetNomeArqRetorno(u"CURTO.RET");
  // Four characters fit neither family. The path heads the message, in the place that is empty
  // when a stream is read without a name.
  Grava(u"CURTO.RET", "0123\r\n");
  EXPECT_EQ(Falha([&] { boleto.LerRetorno(); }),
            Dir() + u"/CURTO.RET\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
}

}  // namespace
}  // namespace tavro
