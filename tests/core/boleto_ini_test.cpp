// The component's INI configuration: what the reader takes from each section, the titles it
// creates, how it refuses bad input, the text the writer gives and a configuration that goes
// through both and comes back the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/boleto.h"
#include "core/boletofc.h"
#include "core/remessa_apoio.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

// Expected texts such as 10/03/2024 and 1234,56 depend on the date mask and both separators, so
// these are pinned here instead of being left to the machine that runs the tests.
TFormatSettings Brasil() {
  TFormatSettings fs = BrazilianFormatSettings();
  fs.ShortDateFormat = u"dd/mm/yyyy";
  fs.DateSeparator = u'/';
  fs.DecimalSeparator = u',';
  return fs;
}

// Half past nine rather than midnight, so a default of "this moment" can be told from a default of
// "today".
const TDateTime kAgora = EncodeDateTime(2024, 3, 1, 9, 30, 0, 0);

// gtest builds a new fixture object for each test, so the fixed clock and the regional settings
// are in place before a body creates its component.
class BoletoIni : public ::testing::Test {
 protected:
  BoletoIni() : relogio_(kAgora), regional_(Brasil()) {}

  // A component with Bradesco and a complete beneficiary.
  static void Configurar(TZuvoBoleto& b) {
    // Reading a title needs a bank: without one the reader refuses it, as the title failure test
    // shows. Tests that read titles therefore choose one first, here or on their own.
    b.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    TZuvoCedente& c = b.Cedente();
    c.SetNome(u"Empresa Ação Ltda");
    c.SetCNPJCPF(u"11222333000181");
    c.SetLogradouro(u"Av. Paulista");
    c.SetAgencia(u"1234");
    c.SetAgenciaDigito(u"5");
    // Shorter than the stored form on purpose: the getter gives 0012345, so checks on an untouched
    // account expect the padded text.
    c.SetConta(u"12345");
    c.SetContaDigito(u"6");
    c.PIX().Chave = u"pix@empresa.com.br";
    c.PIX().TipoChave = TZuvoPIXTipoChave::tchEmail;
  }

  // Members are initialised in the order they are declared, which the constructor's list follows.
  // Both outlive the test body, so the time and the formats hold up to its last check.
  ScopedClock relogio_;
  ScopedFormatSettings regional_;
};

// ---- Sections of the configuration ----

TEST_F(BoletoIni, CedenteWithOnlyANameChangesTheNameAndClearsThePixKey) {
  TZuvoBoleto b;
  Configurar(b);
  // These two are set explicitly so that the checks below show them surviving a section that lacks
  // their keys.
  b.Cedente().SetTipoDocumento(TZuvoTipoDocumento::Escritural);
  b.Cedente().SetResponEmissao(TZuvoResponEmissao::tbBancoEmite);
  EXPECT_TRUE(b.LerArqIni(u"[Cedente]\r\nNome=Outra Empresa\r\n"));
  const TZuvoCedente& c = b.Cedente();
  EXPECT_EQ(c.Nome(), u"Outra Empresa");
  // Given as 11222333000181 and returned with its mask, so a comparison with the beneficiary's
  // document has to use the masked text.
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(c.Logradouro(), u"Av. Paulista");
  EXPECT_EQ(c.Conta(), u"0012345");
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(c.TipoDocumento(), TZuvoTipoDocumento::Escritural);
  EXPECT_EQ(c.ResponEmissao(), TZuvoResponEmissao::tbBancoEmite);
  // Their defaults are not the current values.
  EXPECT_EQ(c.PIX().Chave, u"");
  EXPECT_EQ(c.PIX().TipoChave, TZuvoPIXTipoChave::tchNenhuma);
}

TEST_F(BoletoIni, CedentePersonKindComesBeforeTheDocumentAndStaysWhenNotGiven) {
  TZuvoBoleto b;
  // The kind has to be in place when the document arrives, because 529.982.247-25 is a CPF and is
  // checked and masked as a natural person's. RespEmis is accepted for what the writer calls
  // ResponEmissao. The last line has no line break and is still read.
  ASSERT_TRUE(b.LerArqIni(u"[CEDENTE]\r\nTipoPessoa=0\r\nCNPJCPF=529.982.247-25\r\nTipoDocumento=1\r\nRespEmis=2"));
  EXPECT_EQ(b.Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  EXPECT_EQ(b.Cedente().CNPJCPF(), u"529.982.247-25");
  EXPECT_EQ(b.Cedente().TipoDocumento(), TZuvoTipoDocumento::Escritural);
  EXPECT_EQ(b.Cedente().ResponEmissao(), TZuvoResponEmissao::tbBancoReemite);
  // A later file without the kind keeps the natural person; an ordinal that is no beneficiary's
  // kind, or no value of its list, is unreadable and keeps the value too.
  ASSERT_TRUE(b.LerArqIni(u"[Cedente]\r\nNome=X\r\nTipoInscricao=2\r\nCaracTitulo=99\r\nTipoDocumento=7"));
  EXPECT_EQ(b.Cedente().TipoInscricao(), TZuvoPessoa::pFisica);
  // No earlier text gave this key, so tcSimples is the value of a new component, which 99 leaves
  // in place.
  EXPECT_EQ(b.Cedente().CaracTitulo(), TZuvoCaracTitulo::tcSimples);
  EXPECT_EQ(b.Cedente().TipoDocumento(), TZuvoTipoDocumento::Escritural);
  // An invalid document fails with the validator's message and stops the reading there.
  EXPECT_EQ(MensagemDe([&] { b.LerArqIni(u"[Cedente]\r\nNome=Y\r\nCNPJCPF=529.982.247-26\r\nUF=SP"); }),
            u"CNPJ/CPF do cedente (pCNPJCPF) \"529.982.247-26\": CPF inválido.");
  // There is no rollback. Nome is applied before the document and stays changed, while UF comes
  // after it and is not reached, so a caller that catches the exception holds a partly updated
  // beneficiary.
  EXPECT_EQ(b.Cedente().Nome(), u"Y");
  EXPECT_EQ(b.Cedente().UF(), u"");
}

TEST_F(BoletoIni, BancoKindSwitchesTheLayoutThenItsSettingsGoToTheNewLayout) {
  TZuvoBoleto b;
  // Starting from another bank makes the switch visible: the text's IndiceZuvo=5 has to replace it
  // with Bradesco, number 237.
  b.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobItau);
  // The bank has to be switched before the remaining keys are applied, since they are settings of
  // the bank's layout; applied earlier, they would land on the one being replaced.
  ASSERT_TRUE(b.LerArqIni(
      u"[Banco]\r\nIndiceZuvo=5\r\nOrientacoesBanco=Linha 1|Linha 2\r\nCasasDecimaisMoraJuros=3\r\n"
      u"DensidadeGravacao=01600\r\nVersaoArquivo=87\r\nNumeroCorrespondente=33\r\nLocalPagamento=Em qualquer banco  "));
  TZuvoBanco& banco = b.Banco();
  EXPECT_EQ(banco.TipoCobranca(), TZuvoTipoCobranca::cobBradesco);
  EXPECT_EQ(banco.Numero(), 237);
  // A value takes one line of the INI text, so the bar separates the lines of a list: "Linha
  // 1|Linha 2" gives two entries.
  ASSERT_EQ(banco.OrientacoesBanco().Count(), 2);
  EXPECT_EQ(banco.OrientacoesBanco()[1], u"Linha 2");
  EXPECT_EQ(banco.CasasDecimaisMoraJuros(), 3);
  EXPECT_EQ(banco.DensidadeGravacao(), u"01600");
  EXPECT_EQ(banco.LayoutVersaoArquivo(), 87);
  // VersaoLote is not in the section, so the number that comes with the layout stays, while
  // VersaoArquivo is replaced by 87.
  EXPECT_EQ(banco.LayoutVersaoLote(), 42);
  // The text gives 33 for this key, yet the value expected with this bank is 0.
  EXPECT_EQ(banco.NumeroCorrespondente(), 0);
  // The two spaces at the end of the line in the text are trimmed.
  EXPECT_EQ(banco.LocalPagamento(), u"Em qualquer banco");
}

TEST_F(BoletoIni, BancoSelectionByNumberAndItsFailures) {
  {
    TZuvoBoleto b;
    // TipoCobranca=0 selects no bank, so it does not block the number and 237 decides.
    ASSERT_TRUE(b.LerArqIni(u"[BANCO]\r\nNumero=237\r\nTipoCobranca=0"));
    EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBradesco);
    // IndiceZuvo wins over the number; TipoCobranca stands for a missing IndiceZuvo.
    ASSERT_TRUE(b.LerArqIni(u"[BANCO]\r\nNumero=237\r\nTipoCobranca=6"));
    EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobItau);
    // Neither: the bank stays.
    ASSERT_TRUE(b.LerArqIni(u"[BANCO]\r\nCIP=1"));
    EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobItau);
  }
  // Shared by the rows that end with no bank at all: a zero, values that are not numbers and an
  // ordinal outside the list. 999 is a readable number that belongs to no known bank, and gets its
  // own message, which names it.
  const std::u16string semBanco = u"Banco não definido ou não implementado no ZuvoBoleto!";
  struct Caso {
    const char16_t* ini;
    std::u16string mensagem;
  } casos[] = {
      {u"[Banco]\r\nNumero=0", semBanco},
      {u"[Banco]\r\nNumero=abc\r\nIndiceZuvo=x", semBanco},
      {u"[Banco]\r\nIndiceZuvo=99", semBanco},
      {u"[Banco]\r\nNumero=999", u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"},
  };
  for (const Caso& c : casos) {
    // A new component for each row, because a bank left over from an earlier row would hide that
    // the text selects none.
    TZuvoBoleto b;
    EXPECT_EQ(MensagemDe([&] { b.LerArqIni(c.ini); }), c.mensagem) << ToUtf8(c.ini);
    // The exception leaves the component as it was, without a bank.
    EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobNenhum);
  }
}

TEST_F(BoletoIni, CnabAndFlagsAreReadOnlyWhenPresent) {
  // "antes" is set before the reading and "depois" is expected after it. Zero selects c240, while
  // 1 and 2 both select c400. Rows that change start from the opposite value. The missing key is
  // tried from both values, so that a fixed default could not pass for "unchanged".
  struct Caso {
    const char16_t* cnab;
    TZuvoLayoutRemessa antes, depois;
  } casos[] = {
      {u"CNAB=0", TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c240},
      {u"CNAB=2", TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400},
      {u"CNAB=1", TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c400},
      {u"CNAB=x", TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c240},
      {u"Outro=0", TZuvoLayoutRemessa::c240, TZuvoLayoutRemessa::c240},
      {u"Outro=0", TZuvoLayoutRemessa::c400, TZuvoLayoutRemessa::c400},
  };
  for (const Caso& c : casos) {
    TZuvoBoleto b;
    b.SetLayoutRemessa(c.antes);
    // The component is new and has no bank, so each text names one along with the key under test.
    ASSERT_TRUE(b.LerArqIni(u"[Banco]\r\nIndiceZuvo=5\r\n" + std::u16string(c.cnab)));
    EXPECT_EQ(b.LayoutRemessa(), c.depois) << ToUtf8(c.cnab);
  }
  TZuvoBoleto b;
  // The prefix and these flags are given values before the reading so that keeping them is
  // visible. The text has no prefix key, an unreadable LeCedenteRetorno and a
  // LerNossoNumeroCompleto without an equals sign.
  b.SetPrefixArqRemessa(u"CB");
  b.SetLeCedenteRetorno(true);
  b.SetLerNossoNumeroCompleto(true);
  ASSERT_TRUE(b.LerArqIni(u"[Banco]\r\nIndiceZuvo=5\r\nHomologacao=1\r\nImprimirMensagemPadrao=0\r\n"
                          u"LeCedenteRetorno=x\r\nLerNossoNumeroCompleto"));
  EXPECT_EQ(b.PrefixArqRemessa(), u"CB");
  EXPECT_TRUE(b.Homologacao());
  EXPECT_FALSE(b.ImprimirMensagemPadrao());
  // A value that is not a number, or no value at all, leaves the flag as it was.
  EXPECT_TRUE(b.LeCedenteRetorno());
  EXPECT_TRUE(b.LerNossoNumeroCompleto());
}

TEST_F(BoletoIni, ContaWebServiceAndPrintLayout) {
  TZuvoBoleto b;
  // The print layout belongs to this driver and not to the component, so LAYOUTBOL needs one
  // attached to have somewhere to go.
  TZuvoBoletoFCClass driver;
  b.SetZuvoBoletoFC(&driver);
  // ArquivoKEY is missing from the text below, so this name has to survive while the certificate
  // and PFX names are filled in.
  b.Configuracoes().WebService().SetArquivoKEY(u"antiga.key");
  ASSERT_TRUE(b.LerArqIni(
      u"[Cedente]\r\nLAYOUTBOL=1\r\n"
      u"[Banco]\r\nIndiceZuvo=5\r\n"
      u"[Conta]\r\nConta=12345\r\nDigitoConta=6\r\nAgencia=12\r\nDigitoAgencia=0\r\nDigitoVerificadorAgenciaConta=9\r\n"
      u"[WebService]\r\nClientID=id\r\nClientSecret=segredo\r\nKeyUser=u\r\nIndicadorPix=1\r\nScope=s\r\n"
      u"Ambiente=0\r\nSSLHttpLib=2\r\nArquivoCRT=a.crt\r\nArquivoPFX=a.pfx\r\n"));
  // The key sits in the beneficiary's section, but its value ends in the attached driver: 1 gives
  // lCarne.
  EXPECT_EQ(driver.LayOut(), TZuvoBolLayOut::lCarne);
  const TZuvoCedente& c = b.Cedente();
  // The [Conta] section reaches the same beneficiary members, with the same padding: 12345 becomes
  // 0012345 and branch 12 becomes 0012.
  EXPECT_EQ(c.Conta(), u"0012345");
  EXPECT_EQ(c.ContaDigito(), u"6");
  EXPECT_EQ(c.Agencia(), u"0012");
  EXPECT_EQ(c.AgenciaDigito(), u"0");
  EXPECT_EQ(c.DigitoVerificadorAgenciaConta(), u"9");
  EXPECT_EQ(c.CedenteWS().ClientID(), u"id");
  EXPECT_EQ(c.CedenteWS().ClientSecret(), u"segredo");
  EXPECT_EQ(c.CedenteWS().KeyUser(), u"u");
  EXPECT_TRUE(c.CedenteWS().IndicadorPix());
  EXPECT_EQ(c.CedenteWS().Scope(), u"s");
  const TZuvoWebService& ws = b.Configuracoes().WebService();
  EXPECT_EQ(ws.Ambiente(), TZuvoAmbiente::taProducao);
  EXPECT_EQ(ws.SSLHttpLib(), 2);
  EXPECT_EQ(ws.ArquivoCRT(), u"a.crt");
  EXPECT_EQ(ws.ArquivoKEY(), u"antiga.key");
  EXPECT_EQ(ws.ArquivoPFX(), u"a.pfx");
  // The driver is declared after the component and so is destroyed before it. Detaching it keeps
  // the component from holding a pointer to an object that is gone.
  b.SetZuvoBoletoFC(nullptr);
}

TEST_F(BoletoIni, NothingKnownReadsFalseAndBadSourcesAreRefused) {
  TZuvoBoleto b;
  // Numbered titles start at 1, so a lone [Titulo9] is not looked at. Had it been read, this
  // component without a bank would have thrown instead of returning false.
  EXPECT_FALSE(b.LerArqIni(u"[Desconhecida]\r\nNome=x\r\n[Titulo9]\r\nNumeroDocumento=1"));
  EXPECT_EQ(b.Cedente().Nome(), u"");
  // The same argument takes either a path or the INI text itself. This one is treated as a file
  // name, and the message repeats it; "<xml/>" below is treated as text and refused as no INI.
  EXPECT_EQ(MensagemDe([&] { b.LerArqIni(u"/nao/existe/config.ini"); }),
            u"Arquivo: /nao/existe/config.ini não encontrado.");
  EXPECT_EQ(MensagemDe([&] { b.LerArqIni(u"<xml/>"); }), u"String INI informada não é válida.");

  DiretorioTemporario dir;
  // The three leading bytes are the UTF-8 byte order mark. It has to be skipped, or the first line
  // would not match a section heading and the name would be lost.
  GravaBytes(dir.U("config.ini"), "\xEF\xBB\xBF[Cedente]\r\nNome=Pelo arquivo\r\n");
  EXPECT_TRUE(b.LerConfiguracao(dir.U("config.ini")));
  EXPECT_EQ(b.Cedente().Nome(), u"Pelo arquivo");
}

// ---- Titles ----

TEST_F(BoletoIni, TitleSectionsAndWhereTheyEnd) {
  // A title exists when its section has NumeroDocumento with an equals sign, even if the value is
  // empty. A plain [Titulo] serves as the first when [Titulo1] gives none. Reading ends at the
  // first number that is missing, has the key without an equals sign, or holds FIM, so a [Titulo3]
  // after such a stop is ignored. Section and key names match in either case.
  struct Caso {
    const char16_t* ini;
    std::vector<std::u16string> documentos;
  } casos[] = {
      {u"[Titulo1]\r\nNumeroDocumento=A\r\n[Titulo2]\r\nNumeroDocumento=B", {u"A", u"B"}},
      {u"[Titulo]\r\nNumeroDocumento=A", {u"A"}},
      {u"[Titulo1]\r\nVencimento=10/03/2024\r\n[Titulo]\r\nNumeroDocumento=T", {u"T"}},
      {u"[Titulo]\r\nNumeroDocumento=T\r\n[Titulo2]\r\nNumeroDocumento=U", {u"T", u"U"}},
      {u"[Titulo1]\r\nNumeroDocumento=A\r\n[Titulo2]\r\nNumeroDocumento=FIM\r\n[Titulo3]\r\nNumeroDocumento=C", {u"A"}},
      {u"[Titulo1]\r\nNumeroDocumento=A\r\n[Titulo3]\r\nNumeroDocumento=C", {u"A"}},
      {u"[titulo1]\r\nnumerodocumento=\r\n[TITULO2]\r\nNumeroDocumento\r\n", {u""}},
  };
  for (const Caso& c : casos) {
    TZuvoBoleto b;
    b.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
    // Reading appends to the list. This title is there beforehand to prove that it is neither
    // replaced nor moved, and the loop below starts at 1 to skip it.
    b.CriarTituloNaLista().SetNumeroDocumento(u"já na lista");
    EXPECT_TRUE(b.LerArqIni(c.ini)) << ToUtf8(c.ini);
    std::vector<std::u16string> lidos;
    for (int i = 1; i < b.ListadeBoletos().Count(); ++i) lidos.push_back(b.ListadeBoletos()[i].NumeroDocumento());
    EXPECT_EQ(lidos, c.documentos) << ToUtf8(c.ini);
    EXPECT_EQ(b.ListadeBoletos()[0].NumeroDocumento(), u"já na lista");
  }
}

TEST_F(BoletoIni, TitleKeysTheirConversionsAndDefaults) {
  TZuvoBoleto b;
  Configurar(b);
  // The first title carries a key for each conversion, some of them deliberately unreadable; the
  // second has its number, a due date that is not in the calendar and a blank payment place, to
  // show the defaults.
  ASSERT_TRUE(b.LerArqIni(
      u"[Titulo1]\r\n"
      u"NumeroDocumento=NF-1\r\nEspecie=DS\r\nCarteira= 9 \r\nNossoNumero=12-3\r\nValorDocumento=1234,565\r\n"
      u"Sacado.NomeSacado=Fulano\r\nSacado.CNPJCPF=12.345.678/0001-90\r\nSacado.CEP=01310-100\r\n"
      u"Sacado.Pessoa=1\r\nMensagem=A|B\r\nInformativo=I\r\nDetalhamento=\r\n"
      u"DataDocumento=01/03/2024\r\nDiasDeProtesto=5\r\nDataProtesto=30/03/2024\r\n"
      u"DiasDeNegativacao=x\r\nDataNegativacao=20/03/2024\r\n"
      u"PercentualMulta=2.5\r\nValorMoraJuros=0,5\r\nAceite=7\r\nTipoDesconto=2\r\nCodigoMora=2\r\n"
      u"Sacado.SacadoAvalista.NomeAvalista=Avalista\r\nSacado.SacadoAvalista.CEP=01310-100\r\n"
      u"QrCode.emv=000201\r\nTotalParcelas=3\r\nParcela=2\r\nMultaValorFixo=1\r\n"
      u"[Titulo2]\r\nNumeroDocumento=NF-2\r\nVencimento=31/02/2024\r\nLocalPagamento=  \r\n"));
  ASSERT_EQ(b.ListadeBoletos().Count(), 2);
  TZuvoTitulo& t = b.ListadeBoletos()[0];
  EXPECT_EQ(t.EspecieDoc(), u"DS");
  // " 9 " is trimmed and padded to two digits.
  EXPECT_EQ(t.Carteira(), u"09");
  // The hyphen is dropped and the rest is padded to the bank's eleven digits: 12-3 becomes 123,
  // then 00000000123.
  EXPECT_EQ(t.NossoNumero(), u"00000000123");
  // Kept as read: the title's checks refuse 1234,565, where rounded it would be charged as 1234,56.
  EXPECT_EQ(t.ValorDocumento().Raw(), 12345650);
  EXPECT_EQ(t.Sacado().NomeSacado(), u"Fulano");
  // The payer's document loses its mask here and its check digits are not verified: they would be
  // 95 for this root, and 90 is read without complaint. The beneficiary's document is verified
  // while reading.
  EXPECT_EQ(t.Sacado().CNPJCPF(), u"12345678000190");
  EXPECT_EQ(t.Sacado().CEP(), u"01310100");
  EXPECT_EQ(t.Sacado().Pessoa(), TZuvoPessoa::pJuridica);
  ASSERT_EQ(t.Mensagem().Count(), 2);
  EXPECT_EQ(t.Mensagem()[1], u"B");
  EXPECT_EQ(t.Informativo().Count(), 1);
  // An empty value gives an empty list, not a list with one empty line.
  EXPECT_EQ(t.Detalhamento().Count(), 0);
  // No due date given: the moment of reading, time of day included.
  EXPECT_EQ(t.Vencimento(), kAgora);
  EXPECT_EQ(t.DataDocumento(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.DataProcessamento(), kAgora);
  // Days win over a date; days that do not read let the date in.
  EXPECT_EQ(t.DiasDeProtesto(), 5);
  // A TDateTime counts days, so adding 5 gives 6 March at 09:30. The 30/03/2024 of the text is not
  // used.
  EXPECT_EQ(t.DataProtesto(), kAgora + 5);
  EXPECT_EQ(t.DataNegativacao(), EncodeDate(2024, 3, 20));
  // A decimal with the wrong separator is the default.
  EXPECT_EQ(t.PercentualMulta(), 0);
  // Raw counts ten-thousandths: 0,5 is 5000, and the 1234,565 above is 12345650.
  EXPECT_EQ(t.ValorMoraJuros().Raw(), 5000);
  // 7 is no value of the list, so the default applies.
  EXPECT_EQ(t.Aceite(), TZuvoAceiteTitulo::atNao);
  EXPECT_EQ(t.TipoDesconto(), TZuvoTipoDesconto::tdPercentualAteDataInformada);
  EXPECT_EQ(t.CodigoMora(), u"2");
  EXPECT_EQ(t.Sacado().SacadoAvalista().NomeAvalista(), u"Avalista");
  // The guarantor's postal code keeps its hyphen, while the payer's, from the same text, is stored
  // as 01310100.
  EXPECT_EQ(t.Sacado().SacadoAvalista().CEP(), u"01310-100");
  EXPECT_EQ(t.Sacado().SacadoAvalista().Pessoa(), TZuvoPessoa::pOutras);
  EXPECT_EQ(t.QrCode().emv(), u"000201");
  EXPECT_EQ(t.TotalParcelas(), 3);
  EXPECT_EQ(t.Parcela(), 2);
  EXPECT_TRUE(t.MultaValorFixo());

  // The defaults of a title read with nothing but its number.
  TZuvoTitulo& d = b.ListadeBoletos()[1];
  // 31/02/2024 does not exist and is treated like a missing date, so the moment of reading is
  // used.
  EXPECT_EQ(d.Vencimento(), kAgora);
  // Spaces alone count as empty, and the bank's own text takes over.
  EXPECT_EQ(d.LocalPagamento(), b.Banco().LocalPagamento());
  EXPECT_EQ(d.Sacado().Pessoa(), TZuvoPessoa::pOutras);
  EXPECT_EQ(d.Aceite(), TZuvoAceiteTitulo::atNao);
  EXPECT_EQ(d.CodigoNegativacao(), TZuvoCodigoNegativacao::cnNaoProtestar);
  EXPECT_EQ(d.CodigoMoraJuros(), TZuvoCodigoJuros::cjIsento);
  EXPECT_EQ(d.CodigoMora(), u"1");
  EXPECT_EQ(d.CodigoGeracao(), u"2");
  EXPECT_EQ(d.TipoPagamento(), TTipo_Pagamento::tpNao_Aceita_Valor_Divergente);
  EXPECT_EQ(d.TipoImpressao(), TZuvoTipoImpressao::tipNormal);
  // With no number given, the padding still applies and produces eleven zeros.
  EXPECT_EQ(d.NossoNumero(), u"00000000000");
  EXPECT_EQ(d.ValorDocumento().Raw(), 0);
  EXPECT_EQ(d.ListaDadosNFe().Count(), 0);
}

// A payer's document and postal code lose their mask, never a letter: an alphanumeric CNPJ stays
// one, and a CPF or CEP with a letter stays for the title's checks to refuse.
TEST_F(BoletoIni, PayerDocumentAndPostalCodeKeepTheirLetters) {
  TZuvoBoleto b;
  Configurar(b);
  // The first two documents are alphanumeric and differ in their last digit; the third is a CPF
  // with a letter in place of its last digit, next to a postal code with a letter inside.
  ASSERT_TRUE(b.LerArqIni(u"[Titulo1]\r\nNumeroDocumento=A\r\nSacado.CNPJCPF=12.abc.345/01de-35\r\n"
                          u"[Titulo2]\r\nNumeroDocumento=B\r\nSacado.CNPJCPF=12.ABC.345/01DE-36\r\n"
                          u"[Titulo3]\r\nNumeroDocumento=C\r\nSacado.CNPJCPF=111.444.777-3A\r\n"
                          u"Sacado.CEP=01A10-100\r\n"));
  ASSERT_EQ(b.ListadeBoletos().Count(), 3);
  // Besides losing the mask, the letters are raised to capitals: 12.abc.345/01de-35 becomes
  // 12ABC34501DE35.
  EXPECT_EQ(b.ListadeBoletos()[0].Sacado().CNPJCPF(), u"12ABC34501DE35");
  // The other last digit makes no difference at this stage, since the reader computes no check
  // digits for a payer.
  EXPECT_EQ(b.ListadeBoletos()[1].Sacado().CNPJCPF(), u"12ABC34501DE36");
  // Dropping the letter would leave ten digits and hide what was typed.
  EXPECT_EQ(b.ListadeBoletos()[2].Sacado().CNPJCPF(), u"1114447773A");
  EXPECT_EQ(b.ListadeBoletos()[2].Sacado().CEP(), u"01A10100");
}

TEST_F(BoletoIni, InvoicesOfATitle) {
  TZuvoBoleto b;
  Configurar(b);
  // Invoice sections carry the title's number, then their own, counted from 1. The first title
  // stops at FIM in [NFe1-3], so K4 is not read. The second has an unnumbered [NFe2] as well. The
  // third begins at 2, so its invoice is not found.
  ASSERT_TRUE(b.LerArqIni(
      u"[Titulo1]\r\nNumeroDocumento=A\r\n"
      u"[NFe1-1]\r\nChaveNFe=35240111222333000181550010000000011000000010\r\nNumNFe=1\r\nValorNFe=10,5\r\n"
      u"EmissaoNFe=01/02/2024\r\n"
      u"[NFe1-2]\r\nChaveNFe=K2\r\n[NFe1-3]\r\nChaveNFe=FIM\r\n[NFe1-4]\r\nChaveNFe=K4\r\n"
      u"[Titulo2]\r\nNumeroDocumento=B\r\n[NFe2]\r\nChaveNFe=K0\r\n[NFe2-1]\r\nChaveNFe=K1\r\n"
      u"[Titulo3]\r\nNumeroDocumento=C\r\n[NFe3-2]\r\nChaveNFe=perdida\r\n"));
  TZuvoListadeNFes& a = b.ListadeBoletos()[0].ListaDadosNFe();
  ASSERT_EQ(a.Count(), 2);
  EXPECT_EQ(a[0].ChaveNFe(), u"35240111222333000181550010000000011000000010");
  EXPECT_EQ(a[0].NumNFe(), u"1");
  // 10,5 in ten-thousandths.
  EXPECT_EQ(a[0].ValorNFe().Raw(), 105000);
  EXPECT_EQ(a[0].EmissaoNFe(), EncodeDate(2024, 2, 1));
  EXPECT_EQ(a[1].ChaveNFe(), u"K2");
  EXPECT_EQ(a[1].ValorNFe().Raw(), 0);
  TZuvoListadeNFes& bb = b.ListadeBoletos()[1].ListaDadosNFe();
  ASSERT_EQ(bb.Count(), 2);
  // The unnumbered section is an invoice of its own and comes ahead of [NFe2-1].
  EXPECT_EQ(bb[0].ChaveNFe(), u"K0");
  EXPECT_EQ(bb[1].ChaveNFe(), u"K1");
  EXPECT_EQ(b.ListadeBoletos()[2].ListaDadosNFe().Count(), 0);
}

TEST_F(BoletoIni, TitleFailuresStopTheReadingAndLeaveNoHalfTitle) {
  {
    TZuvoBoleto b;
    EXPECT_EQ(MensagemDe([&] { b.LerArqIni(u"[Cedente]\r\nNome=N\r\n[Titulo]\r\nNumeroDocumento=1"); }),
              u"Banco não definido ou não implementado no ZuvoBoleto!");
    // The beneficiary is read before the titles, so its change stays although the title is
    // refused.
    EXPECT_EQ(b.Cedente().Nome(), u"N");
    EXPECT_EQ(b.ListadeBoletos().Count(), 0);
  }
  // "segundo" is the line added to the second of three titles. The first row has twelve digits
  // where the bank allows eleven. In the last, 1e20 reads as a number but is too large for an
  // amount, and the message names the section and the key.
  struct Caso {
    const char16_t* segundo;
    std::u16string mensagem;
  } casos[] = {
      {u"NossoNumero=123456789012", u"Tamanho Máximo do Nosso Número é: 11"},
      {u"CodigoMora=9", u"Código de Mora/Juros informado não é permitido para este banco!"},
      {u"CodigoGeracao=X", u"Código de Geração Inválido!"},
      {u"ValorDocumento=1e20", u"Valor fora do limite em [Titulo2] ValorDocumento: 1e20"},
  };
  for (const Caso& c : casos) {
    TZuvoBoleto b;
    Configurar(b);
    const std::u16string ini = u"[Titulo1]\r\nNumeroDocumento=A\r\n[Titulo2]\r\nNumeroDocumento=B\r\n" +
                               std::u16string(c.segundo) + u"\r\n[Titulo3]\r\nNumeroDocumento=C\r\n";
    EXPECT_EQ(MensagemDe([&] { b.LerArqIni(ini); }), c.mensagem);
    // The first title was complete and stays, the refused second is taken out of the list again,
    // and the third is not reached.
    ASSERT_EQ(b.ListadeBoletos().Count(), 1) << ToUtf8(c.segundo);
    EXPECT_EQ(b.ListadeBoletos()[0].NumeroDocumento(), u"A");
  }
  TZuvoBoleto b;
  Configurar(b);
  TZuvoBoletoFCClass driver;
  // The message is about instalments of a carnê, so the driver is given that layout before the
  // reading. The text then asks for instalment 3 of 2.
  driver.SetLayOut(TZuvoBolLayOut::lCarne);
  b.SetZuvoBoletoFC(&driver);
  EXPECT_EQ(MensagemDe([&] { b.LerArqIni(u"[Titulo1]\r\nNumeroDocumento=A\r\nTotalParcelas=2\r\nParcela=3"); }),
            u"Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
  // The refused title was the first one, so nothing is left in the list.
  EXPECT_EQ(b.ListadeBoletos().Count(), 0);
  // As in the print layout test, the driver is destroyed before the component and has to be
  // detached.
  b.SetZuvoBoletoFC(nullptr);
}

// ---- Query filter ----

TEST_F(BoletoIni, ConsultaApiFillsTheQueryFilter) {
  TZuvoBoleto b;
  // A reference into the component, kept across the reading, so the checks below look at the same
  // filter that the reader filled.
  TZuvoBoletoWSFiltroConsulta& f = b.Configuracoes().WebService().Filtro();
  // Neither of these keys is in the text, and both values are expected to fall back to 0. A query
  // section replaces the filter, whereas a beneficiary's section keeps what it does not mention.
  f.SetCarteiraVariacao(19);
  f.SetModalidadeCobranca(8);
  ASSERT_TRUE(b.LerArqIni(
      u"[ConsultaAPI]\r\nIndicadorSituacaoBoleto=2\r\nDataInicioVencimento=01/03/2024\r\n"
      u"DataFinalVencimento=31/03/2024\r\nDataInicioRegistro=02/03/2024\r\nDataInicioMovimento=nunca\r\n"
      u"cnpjCpfPagador=52998224725\r\nContaCaucao=1\r\nCodigoEstadoTituloCobranca=6\r\nCarteira=17\r\n"
      u"IndiceContinuidade=300\r\n"));
  EXPECT_EQ(f.IndicadorSituacaoBoleto(), TZuvoIndicadorSituacaoBoleto::isbBaixado);
  EXPECT_EQ(f.DataVencimento().DataInicio(), EncodeDate(2024, 3, 1));
  EXPECT_EQ(f.DataVencimento().DataFinal(), EncodeDate(2024, 3, 31));
  EXPECT_EQ(f.DataRegistro().DataInicio(), EncodeDate(2024, 3, 2));
  // With no final date for the registration, the start date is used for both ends and the range is
  // one day.
  EXPECT_EQ(f.DataRegistro().DataFinal(), EncodeDate(2024, 3, 2));
  // "nunca" is not a date, so the start stays at zero, and so does the end that would have been
  // copied from it.
  EXPECT_EQ(f.DataMovimento().DataInicio(), 0);
  EXPECT_EQ(f.DataMovimento().DataFinal(), 0);
  EXPECT_EQ(f.CnpjCpfPagador(), u"52998224725");
  EXPECT_EQ(f.ContaCaucao(), 1);
  EXPECT_EQ(f.CodigoEstadoTituloCobranca(), 6);
  EXPECT_EQ(f.Carteira(), 17);
  EXPECT_EQ(f.IndiceContinuidade(), 300);
  EXPECT_EQ(f.ModalidadeCobranca(), 0);
  EXPECT_EQ(f.CarteiraVariacao(), 0);

  // A date alone is not enough: the situation indicator is required too.
  EXPECT_EQ(MensagemDe([&] { b.LerArqIni(u"[ConsultaAPI]\r\nDataInicioVencimento=01/03/2024"); }),
            u"Nenhum Indicador de Situacao definido para consulta!");
  // The indicator is present this time, but " 0 " counts as no date, so no range is left to query.
  EXPECT_EQ(MensagemDe([&] { b.LerArqIni(u"[ConsultaAPI]\r\nIndicadorSituacaoBoleto=1\r\nDataInicioRegistro= 0 "); }),
            u"Nenhuma Data Definida para Consulta!");
}

// ---- Writing ----

// Every configuration value set apart from its default, so that a key left out or read into
// another member shows.
void ConfigurarTudo(TZuvoBoleto& b) {
  TZuvoBanco& banco = b.Banco();
  // The bank comes first because choosing it brings its own layout values, such as the lot version
  // 42. Set earlier, the versions below could be overwritten.
  banco.SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  banco.SetLayoutVersaoArquivo(85);
  banco.SetLayoutVersaoLote(43);
  // Cleared so that the two lines added next are exactly what the writer gives.
  banco.OrientacoesBanco().Clear();
  banco.OrientacoesBanco().Add(u"Linha 1");
  banco.OrientacoesBanco().Add(u"Linha 2");
  banco.SetLocalPagamento(u"Pagável em qualquer banco");
  banco.SetCasasDecimaisMoraJuros(3);
  banco.SetDensidadeGravacao(u"01600");
  banco.SetCIP(u"CIP1");
  b.SetPrefixArqRemessa(u"CB");
  b.SetLayoutRemessa(TZuvoLayoutRemessa::c240);
  b.SetHomologacao(true);
  b.SetImprimirMensagemPadrao(false);
  b.SetLeCedenteRetorno(true);
  b.SetLerNossoNumeroCompleto(true);
  b.SetRemoveAcentosArqRemessa(true);
  TZuvoCedente& c = b.Cedente();
  c.SetCNPJCPF(u"11222333000181");
  c.SetNome(u"Empresa Ação Ltda");
  c.SetFantasiaCedente(u"Ação");
  c.SetLogradouro(u"Av. Paulista");
  c.SetNumeroRes(u"1000");
  c.SetComplemento(u"Sala 5");
  c.SetBairro(u"Bela Vista");
  c.SetCidade(u"São Paulo");
  c.SetUF(u"SP");
  c.SetCEP(u"01310100");
  c.SetTelefone(u"1133334444");
  c.SetCodigoCedente(u"7654321");
  c.SetModalidade(u"01");
  c.SetCodigoTransmissao(u"TX9");
  c.SetConvenio(u"123456");
  c.SetConta(u"12345");
  c.SetContaDigito(u"6");
  c.SetAgencia(u"1234");
  c.SetAgenciaDigito(u"5");
  c.SetDigitoVerificadorAgenciaConta(u"7");
  c.SetCaracTitulo(TZuvoCaracTitulo::tcVinculada);
  c.SetTipoDocumento(TZuvoTipoDocumento::Escritural);
  c.SetTipoCarteira(TZuvoTipoCarteira::tctEletronica);
  c.SetIdentDistribuicao(TZuvoIdentDistribuicao::tbBancoDistribui);
  c.SetResponEmissao(TZuvoResponEmissao::tbBancoReemite);
  c.SetOperacao(u"OP");
  c.PIX().Chave = u"pix@empresa.com.br";
  c.PIX().TipoChave = TZuvoPIXTipoChave::tchEmail;
  TZuvoCedenteWS& ws = c.CedenteWS();
  ws.SetClientID(u"id");
  ws.SetClientSecret(u"segredo");
  ws.SetKeyUser(u"usuario");
  ws.SetIndicadorPix(true);
  ws.SetScope(u"cobranca.write");
  b.Configuracoes().WebService().SetAmbiente(TZuvoAmbiente::taProducao);
  b.Configuracoes().WebService().SetSSLHttpLib(2);
}

// Typed from the writer's table, in its order; the beneficiary's section in two runs.
constexpr char kConfiguracao[] =
    "[CEDENTE]\r\n"
    "CNPJCPF=11.222.333/0001-81\r\n"
    "Nome=Empresa Ação Ltda\r\n"
    "FantasiaCedente=Ação\r\n"
    "Logradouro=Av. Paulista\r\n"
    "Numero=1000\r\n"
    "Complemento=Sala 5\r\n"
    "Bairro=Bela Vista\r\n"
    "Cidade=São Paulo\r\n"
    "UF=SP\r\n"
    "CEP=01310100\r\n"
    "Telefone=1133334444\r\n"
    "CodigoCedente=7654321\r\n"
    "MODALIDADE=01\r\n"
    "CODTRANSMISSAO=TX9\r\n"
    "CONVENIO=123456\r\n"
    "CaracTitulo=1\r\n"
    "TipoDocumento=1\r\n"
    "TipoCarteira=2\r\n"
    "TipoInscricao=1\r\n"
    "IdentDistribuicao=0\r\n"
    "ResponEmissao=2\r\n"
    "Operacao=OP\r\n"
    "PIX.Chave=pix@empresa.com.br\r\n"
    "PIX.TipoChavePIX=1\r\n"
    "\r\n"
    "[CONTA]\r\n"
    "Conta=0012345\r\n"
    "DigitoConta=6\r\n"
    "Agencia=1234\r\n"
    "DigitoAgencia=5\r\n"
    "DigitoVerificadorAgenciaConta=7\r\n"
    "\r\n"
    "[BANCO]\r\n"
    "Numero=237\r\n"
    "IndiceZuvo=5\r\n"
    "NumeroCorrespondente=0\r\n"
    "VersaoArquivo=85\r\n"
    "VersaoLote=43\r\n"
    "OrientacoesBanco=Linha 1|Linha 2|\r\n"
    "LocalPagamento=Pagável em qualquer banco\r\n"
    "CasasDecimaisMoraJuros=3\r\n"
    "DensidadeGravacao=01600\r\n"
    "CIP=CIP1\r\n"
    "PrefixArqRemessa=CB\r\n"
    "CNAB=0\r\n"
    "Homologacao=1\r\n"
    "ImprimirMensagemPadrao=0\r\n"
    "LeCedenteRetorno=1\r\n"
    "LerNossoNumeroCompleto=1\r\n"
    "RemoveAcentosArqRemessa=1\r\n"
    "\r\n"
    "[WEBSERVICE]\r\n"
    "ClientID=id\r\n"
    "ClientSecret=segredo\r\n"
    "KeyUser=usuario\r\n"
    "IndicadorPix=1\r\n"
    "Scope=cobranca.write\r\n"
    "Ambiente=0\r\n"
    "SSLHttpLib=2\r\n"
    "\r\n";

TEST_F(BoletoIni, ConfigurationWrittenKeyByKey) {
  TZuvoBoleto b;
  ConfigurarTudo(b);
  // The list is not empty, so the comparison also proves that the last argument, true, leaves
  // titles out.
  b.CriarTituloNaLista();
  DiretorioTemporario dir;
  // An empty name stands for Retorno.ini, and the new folder has none, so the text starts from
  // nothing. Both sides are compared as UTF-8.
  EXPECT_EQ(ToUtf8(b.GravarArqIni(dir.U(), u"", true)), kConfiguracao);
  // The writer returns its text and leaves the folder untouched.
  EXPECT_TRUE(dir.Entradas().empty());
}

TEST_F(BoletoIni, ConfigurationReadBackGivesTheSameComponent) {
  TZuvoBoleto a;
  ConfigurarTudo(a);
  // No file of this name may exist in the working folder, because its content would become the
  // start of the text.
  const std::u16string texto = a.GravarArqIni(u"", u"nenhum.ini", true);
  TZuvoBoleto b;
  ASSERT_TRUE(b.LerArqIni(texto));
  // Writing again what was read shows a key that the reader misses: its value would fall back to
  // the default and the two texts would differ. That works because the values were set apart from
  // their defaults.
  EXPECT_EQ(ToUtf8(b.GravarArqIni(u"", u"nenhum.ini", true)), ToUtf8(texto));
  // The members whose keys differ between writer and reader, checked on their own.
  EXPECT_EQ(b.Cedente().TipoDocumento(), TZuvoTipoDocumento::Escritural);
  EXPECT_EQ(b.Cedente().ResponEmissao(), TZuvoResponEmissao::tbBancoReemite);
  EXPECT_EQ(b.Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(b.LayoutRemessa(), TZuvoLayoutRemessa::c240);
  EXPECT_EQ(b.Banco().TipoCobranca(), TZuvoTipoCobranca::cobBradesco);

  // And a natural person with a traditional document, the other values of those members.
  a.Cedente().SetTipoInscricao(TZuvoPessoa::pFisica);
  // Set after the kind, since the number is a CPF and has to be checked as a natural person's.
  a.Cedente().SetCNPJCPF(u"52998224725");
  a.Cedente().SetTipoDocumento(TZuvoTipoDocumento::Tradicional);
  a.Cedente().SetResponEmissao(TZuvoResponEmissao::tbCliEmite);
  a.SetLayoutRemessa(TZuvoLayoutRemessa::c400);
  // The target still holds the first configuration, so this also shows that a later text replaces
  // the earlier values.
  ASSERT_TRUE(b.LerArqIni(a.GravarArqIni(u"", u"nenhum.ini", true)));
  EXPECT_EQ(b.GravarArqIni(u"", u"nenhum.ini", true), a.GravarArqIni(u"", u"nenhum.ini", true));
  EXPECT_EQ(b.Cedente().CNPJCPF(), u"529.982.247-25");
}

TEST_F(BoletoIni, TitlesWrittenAsTheReturnFileLeftThem) {
  TZuvoBoleto b;
  b.Banco().SetTipoCobranca(TZuvoTipoCobranca::cobBradesco);
  TZuvoTitulo& t = b.CriarTituloNaLista();
  t.Sacado().SetNomeSacado(u"Fulano");
  t.Sacado().SetCNPJCPF(u"52998224725");
  t.SetVencimento(EncodeDate(2024, 3, 10));
  t.SetDataDocumento(EncodeDate(2024, 3, 1));
  t.SetNumeroDocumento(u"NF-1");
  t.SetDataProcessamento(EncodeDate(2024, 3, 2));
  t.SetCarteira(u"9");
  t.SetNossoNumero(u"123");
  t.SetValorDocumento(Currency::FromCents(123456));
  // DataBaixa and DataMoraJuros are left unset, and the expected text shows them as 30/12/1899,
  // the day zero of a TDateTime.
  t.SetDataOcorrencia(EncodeDate(2024, 3, 11));
  t.SetDataCredito(EncodeDate(2024, 3, 12));
  // Amounts are written without closing zeros: 250 cents become 2,5, and 123460 cents become
  // 1234,6.
  t.SetValorDespesaCobranca(Currency::FromCents(250));
  // From here each amount differs by one cent, so that a value written under a neighbour's key
  // shows.
  t.SetValorAbatimento(Currency::FromCents(1));
  t.SetValorDesconto(Currency::FromCents(2));
  t.SetValorMoraJuros(Currency::FromCents(3));
  t.SetValorIOF(Currency::FromCents(4));
  t.SetValorOutrasDespesas(Currency::FromCents(5));
  t.SetValorOutrosCreditos(Currency::FromCents(6));
  t.SetValorRecebido(Currency::FromCents(123460));
  t.SetSeuNumero(u"S1");
  t.OcorrenciaOriginal().SetTipo(TZuvoTipoOcorrencia::toRetornoLiquidado);
  // Each reason gets its own numbered key, MotivoRejeicao1 to MotivoRejeicao3, in the order added.
  for (const char16_t* motivo : {u"Motivo um", u"Motivo dois", u"Motivo três"})
    t.DescricaoMotivoRejeicaoComando().Add(motivo);
  b.CriarTituloNaLista().SetNumeroDocumento(u"NF-2");

  // The last argument is omitted, which includes the titles.
  const std::u16string texto = b.GravarArqIni(u"", u"nenhum.ini");
  // The occurrence goes out by its enumerator's name. Its description is asked of the bank, so the
  // test does not repeat a wording that belongs there. The text ends at the second heading, which
  // proves the numbering without listing that title's defaults.
  const std::u16string esperado =
      u"[Titulo1]\r\n"
      u"Sacado.Nome=Fulano\r\n"
      u"Sacado.CNPJCPF=52998224725\r\n"
      u"Vencimento=10/03/2024\r\n"
      u"DataDocumento=01/03/2024\r\n"
      u"NumeroDocumento=NF-1\r\n"
      u"DataProcessamento=02/03/2024\r\n"
      u"NossoNumero=00000000123\r\n"
      u"Carteira=09\r\n"
      u"ValorDocumento=1234,56\r\n"
      u"DataOcorrencia=11/03/2024\r\n"
      u"DataCredito=12/03/2024\r\n"
      u"DataBaixa=30/12/1899\r\n"
      u"DataMoraJuros=30/12/1899\r\n"
      u"ValorDespesaCobranca=2,5\r\n"
      u"ValorAbatimento=0,01\r\n"
      u"ValorDesconto=0,02\r\n"
      u"ValorMoraJuros=0,03\r\n"
      u"ValorIOF=0,04\r\n"
      u"ValorOutrasDespesas=0,05\r\n"
      u"ValorOutrosCreditos=0,06\r\n"
      u"ValorRecebido=1234,6\r\n"
      u"SeuNumero=S1\r\n"
      u"CodTipoOcorrencia=toRetornoLiquidado\r\n"
      u"DescricaoTipoOcorrencia=" +
      b.Banco().TipoOcorrenciaToDescricao(TZuvoTipoOcorrencia::toRetornoLiquidado) +
      u"\r\n"
      u"MotivoRejeicao1=Motivo um\r\n"
      u"MotivoRejeicao2=Motivo dois\r\n"
      u"MotivoRejeicao3=Motivo três\r\n"
      u"\r\n"
      u"[Titulo2]\r\n";
  const size_t inicio = texto.find(u"[Titulo1]");
  // Must stop the test here, because substr throws when its start is npos.
  ASSERT_NE(inicio, std::u16string::npos);
  EXPECT_EQ(ToUtf8(texto.substr(inicio, esperado.size())), ToUtf8(esperado));
  EXPECT_EQ(texto.find(u"[Titulo3]"), std::u16string::npos);
  EXPECT_EQ(b.GravarArqIni(u"", u"nenhum.ini", true).find(u"[Titulo"), std::u16string::npos);
}

TEST_F(BoletoIni, AnExistingFileIsTheStartingContent) {
  DiretorioTemporario dir;
  // A lone E7 byte is ç in the ANSI code page and not valid UTF-8, so this content has to be read
  // as ANSI for the check on "Outra" to hold.
  GravaBytes(dir.U("Retorno.ini"), "[Extra]\r\nX=1\r\n[cedente]\r\nNome=Velho\r\nOutra=\xE7\r\n");
  TZuvoBoleto b;
  Configurar(b);
  // An empty name finds Retorno.ini in this folder, and its content is what the keys are merged
  // into.
  const std::u16string texto = b.GravarArqIni(dir.U(), u"", true);
  // The foreign section stays in front, the existing heading keeps its small letters, and Nome is
  // replaced where it stood. A blank line now separates the sections.
  const std::u16string inicio = u"[Extra]\r\nX=1\r\n\r\n[cedente]\r\nNome=Empresa Ação Ltda\r\n";
  EXPECT_EQ(ToUtf8(texto.substr(0, inicio.size())), ToUtf8(inicio));
  // Keys that the section did not have are appended after its last line, so the first of them,
  // CNPJCPF, follows the unknown "Outra".
  EXPECT_NE(texto.find(u"Outra=ç\r\nCNPJCPF="), std::u16string::npos);
  // A closing slash on the folder and the name spelled out lead to the same file.
  EXPECT_EQ(b.GravarArqIni(dir.U() + u"/", u"Retorno.ini", true), texto);
  // No file of this name exists, so nothing is merged.
  EXPECT_EQ(b.GravarArqIni(dir.U(), u"outro.ini", true).find(u"[Extra]"), std::u16string::npos);
  // The merge takes place in the returned text; the file on disk keeps its bytes.
  EXPECT_EQ(LeBytes(dir.U("Retorno.ini")), "[Extra]\r\nX=1\r\n[cedente]\r\nNome=Velho\r\nOutra=\xE7\r\n");
}

TEST_F(BoletoIni, ConfigurationSavedToItsFileKeepingWhatElseItHolds) {
  DiretorioTemporario dir;
  TZuvoBoleto b;
  ConfigurarTudo(b);
  // Saving the configuration leaves titles out, so this one must not appear in the files compared
  // below.
  b.CriarTituloNaLista().SetNumeroDocumento(u"NF-1");
  GravaBytes(dir.U("config.ini"), "[Host]\r\nChave=valor\r\n");
  {
    // An unrelated Retorno.ini of the current folder has no say in the configuration.
    const std::filesystem::path anterior = std::filesystem::current_path();
    // The current folder belongs to the whole process, so the result is kept in a variable and the
    // folder is restored before it is checked.
    std::filesystem::current_path(dir.Caminho());
    GravaBytes(u"Retorno.ini", "[Titulo1]\r\nNumeroDocumento=ALHEIO\r\n");
    const bool gravou = b.GravarConfiguracao(dir.U(), u"config.ini");
    std::filesystem::current_path(anterior);
    EXPECT_TRUE(gravou);
  }
  // The section already in the file is kept, followed by a blank line and the configuration. The
  // file is written in ANSI, hence the conversion of the expected text.
  EXPECT_EQ(LeBytes(dir.U("config.ini")),
            "[Host]\r\nChave=valor\r\n\r\n" + NativeStringToAnsi(FromUtf8(kConfiguracao)));
  EXPECT_TRUE(b.GravarConfiguracao(dir.U() + u"/", u"novo.ini"));
  // With no earlier file, the configuration is the whole content.
  EXPECT_EQ(LeBytes(dir.U("novo.ini")), NativeStringToAnsi(FromUtf8(kConfiguracao)));
  // A missing folder is not created, and the failure reaches the caller as an exception. Just the
  // fixed part of its message is searched for.
  EXPECT_NE(MensagemDe([&] { b.GravarConfiguracao(dir.U("falta"), u"config.ini"); }).find(u"Cannot create file"),
            std::u16string::npos);
}

}  // namespace
