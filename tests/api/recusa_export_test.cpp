// What the exports refuse rather than answer "OK" for: a host's title without a barcode, an agency
// or account too long for any 32-bit number, letters in a nosso número, a wallet longer than the
// bank's, a negative charge, and a date whose two-digit year the bank would read in another century.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/argumentos.h"
#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "core/remessa_apoio.h"
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

using namespace tavro;
using namespace tavro::teste;

namespace {

class RecusaExport : public ::testing::Test {
 protected:
  RecusaExport() : relogio_(EncodeDateTime(2024, 3, 15, 10, 20, 30, 0)), regional_(Regional()) {}

  void SetUp() override {
    anterior_ = SetMessageSink([](const std::u16string&) {});
    ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    opcoes.DirArqRemessa = dir_.Caminho();
    opcoes.NomeArqRemessa = "remessa.txt";
  }
  void TearDown() override {
    api::BOL_LimparBoletos();
    DefineBancoDireto("cobNenhum");
    SetMessageSink(anterior_);
  }

  static TFormatSettings Regional() {
    TFormatSettings fs = BrazilianFormatSettings();
    fs.ShortDateFormat = u"dd/mm/yyyy";
    fs.DateSeparator = u'/';
    return fs;
  }

  // Bank, beneficiary and options as the host sets them.
  void Prepara(const char* banco) {
    ASSERT_EQ(DefineBancoDireto(banco), u"OK");
    ASSERT_EQ(DefineCedenteDireto(cedente), u"OK");
    ASSERT_EQ(DefineBoletoDireto(opcoes), u"OK");
  }
  std::u16string Remessa() { return Resposta(api::BOL_GerarRemessa(1)); }
  std::vector<std::string> Linhas() { return LinhasCRLF(LeBytes(dir_.U("remessa.txt"))); }
  static std::u16string Dados(int i) { return Resposta(api::BOL_DadosTitulo(i)); }
  static std::u16string DadosUltimo() { return Resposta(api::BOL_DadosUltimoTitulo()); }

  ScopedClock relogio_;
  ScopedFormatSettings regional_;
  DiretorioTemporario dir_;
  Host::Beneficiario cedente;
  Host::Opcoes opcoes;

 private:
  MessageSink anterior_;
};

// --- A failure is never answered "OK" ------------------------------------------------------------

TEST_F(RecusaExport, AHostTitleWithoutABarcodeAnswersTheLayoutsMessage) {
  struct Caso {
    const char* banco;
    const char* carteira;
    const char* nossoNumero;
    const char* modalidade;
    const char* convenio;
    const char* codigo;
    const char16_t* mensagem;
  } casos[] = {
      {"cobSicred", "1", "1", "-1", "", "12345", u"Modalidade: o valor -1 não é só de dígitos e não pode ser gravado no código de barras"},
      {"cobSicred", "1", "1", "1", "", "", u"Código do cedente (pCodigoCedente) não informado"},
      {"cobBancoCECRED", "1", "1", "", "1234567", "", u"1234567"},
      {"cobBancoCECRED", "1", "3000000000", "", "123456", "", u"3000000000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.banco);
    ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    cedente.Modalidade = c.modalidade;
    cedente.Convenio = c.convenio;
    cedente.CodigoCedente = c.codigo;
    Prepara(c.banco);
    Host::Titulo t;
    t.Carteira = c.carteira;
    t.NossoNumero = c.nossoNumero;
    ASSERT_EQ(NovoTituloDireto(t), u"OK");
    const std::u16string dados = Dados(0);
    EXPECT_FALSE(dados.starts_with(u"OK")) << ToUtf8(dados);
    EXPECT_NE(dados.find(c.mensagem), std::u16string::npos) << ToUtf8(dados);
    EXPECT_EQ(DadosUltimo(), dados);
  }
}

// --- Nothing cut or dropped without a word -------------------------------------------------------

TEST_F(RecusaExport, AnAgencyOrAccountBeyondThirtyTwoBitsIsRefusedLikeAnyLongOne) {
  struct Caso {
    const char* agencia;
    const char* conta;
    const char16_t* mensagem;
  } casos[] = {
      {"12345678901", "12345", u"Agência (pAgencia) \"12345678901\" tem mais dígitos do que os 4 aceitos pelo banco"},
      {"1234", "123456789012345", u"Conta (pConta) \"123456789012345\" tem mais dígitos do que os 12 aceitos pelo banco"},
      {"1234", "99999999999999999999999", u"Conta (pConta) \"99999999999999999999999\" tem mais dígitos"},
  };
  ASSERT_EQ(DefineBancoDireto("cobBancoDoBrasil"), u"OK");
  for (const Caso& c : casos) {
    cedente.Agencia = c.agencia;
    cedente.Conta = c.conta;
    const std::u16string resposta = DefineCedenteDireto(cedente);
    EXPECT_TRUE(resposta.starts_with(c.mensagem)) << ToUtf8(resposta);
  }
  // Leading zeros are filling: the number still fits.
  cedente.Agencia = "0000000000001234";
  cedente.Conta = "000000000000000012345";
  ASSERT_EQ(DefineCedenteDireto(cedente), u"OK");
  EXPECT_EQ(Initialize().Boleto->Cedente().Agencia(), u"1234");
  EXPECT_EQ(Initialize().Boleto->Cedente().Conta(), u"000000012345");
}

TEST_F(RecusaExport, ANossoNumeroWithLettersOrAWalletTooLongIsRefused) {
  Prepara("cobBradesco");
  Host::Titulo t;
  t.NossoNumero = "ABC";
  EXPECT_EQ(NovoTituloDireto(t), u"Nosso Número \"ABC\" inválido: o nosso número só tem dígitos");
  // Punctuation is still only punctuation.
  t.NossoNumero = "12.345-6";
  ASSERT_EQ(NovoTituloDireto(t), u"OK");
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos()[0].NossoNumero(), u"00000123456");
  t.Carteira = "123";
  EXPECT_EQ(NovoTituloDireto(t), u"Carteira (pCarteira) \"123\" tem mais dígitos do que os 2 aceitos pelo banco");
  // Read as a number where it is not digits alone within the bank's size: blanks around it, or
  // more digits of which the first are zeros.
  t.Carteira = " 123 ";
  EXPECT_EQ(NovoTituloDireto(t), u"Carteira (pCarteira) \" 123 \" tem mais dígitos do que os 2 aceitos pelo banco");
  t.Carteira = "009";
  EXPECT_EQ(NovoTituloDireto(t), u"OK");
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos()[1].Carteira(), u"09");
  // Texts longer than the short codes they usually are are quoted whole.
  t.Carteira = "000000000000000000123";
  EXPECT_EQ(NovoTituloDireto(t),
            u"Carteira (pCarteira) \"000000000000000000123\" tem mais dígitos do que os 2 aceitos pelo banco");
  t.Carteira = "09";
  t.NossoNumero = std::string(40, '1') + "X";
  EXPECT_EQ(NovoTituloDireto(t), u"Nosso Número \"" + std::u16string(40, u'1') +
                                     u"X\" inválido: o nosso número só tem dígitos");
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 2);
}

// Postal and instruction codes are digits at every bank: the layouts keep only the digits, so
// "12AB" would reach the bank as "12". Punctuation stays the host's to type.
TEST_F(RecusaExport, LettersInPostalOrInstructionCodesAreRefused) {
  Prepara("cobBradesco");
  struct Caso {
    std::string Host::Titulo::*campo;
    const char* valor;
    const char16_t* mensagem;
  } casos[] = {
      {&Host::Titulo::SacadoCEP, "0131A100",
       u"CEP do sacado (pSacadoCEP) \"0131A100\" inválido: o CEP tem 8 dígitos (01310-100)"},
      {&Host::Titulo::Instrucao1, "1A", u"Instrução 1 com letras (\"1A\"): só dígitos são aceitos"},
      {&Host::Titulo::Instrucao2, "b2", u"Instrução 2 com letras (\"b2\"): só dígitos são aceitos"},
  };
  for (const Caso& c : casos) {
    Host::Titulo t;
    t.*c.campo = c.valor;
    EXPECT_EQ(NovoTituloDireto(t), c.mensagem);
  }
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0);
  Host::Titulo t;
  t.SacadoCEP = "01310-100";
  EXPECT_EQ(NovoTituloDireto(t), u"OK");
  cedente.CEP = "01OOO-000";
  EXPECT_EQ(DefineCedenteDireto(cedente), u"CEP do cedente com letras (\"01OOO-000\"): só dígitos são aceitos");
}

// A postal code is its 8 digits, with or without the separators a host may type anywhere among
// them; a state is one of the 27 siglas in capitals. The common forms and the others alike.
TEST_F(RecusaExport, PostalCodesAndStatesInEveryFormTheHostTypes) {
  Prepara("cobBradesco");
  const std::u16string cep = u"CEP do sacado (pSacadoCEP) \"%s\" inválido: o CEP tem 8 dígitos (01310-100)";
  const std::u16string uf =
      u"UF do sacado (pSacadoUF) \"%s\" inválida: informe a sigla de um dos 27 estados (SP, RJ, ...), em maiúsculas";
  const struct {
    std::string Host::Titulo::*campo;
    const char* texto;
    bool aceito;
  } casos[] = {
      {&Host::Titulo::SacadoCEP, "01310100", true},    {&Host::Titulo::SacadoCEP, "01310-100", true},
      {&Host::Titulo::SacadoCEP, "01310.100", true},   {&Host::Titulo::SacadoCEP, "0131-0100", true},
      {&Host::Titulo::SacadoCEP, "01.310-100", true},  {&Host::Titulo::SacadoCEP, "-01310100", true},
      {&Host::Titulo::SacadoCEP, "01A10-100", false},  {&Host::Titulo::SacadoCEP, "01310-10A", false},
      {&Host::Titulo::SacadoCEP, "0131010", false},    {&Host::Titulo::SacadoCEP, "013101000", false},
      {&Host::Titulo::SacadoCEP, "01310-1000", false}, {&Host::Titulo::SacadoCEP, "01310/100", false},
      {&Host::Titulo::SacadoCEP, "0131010A", false},   {&Host::Titulo::SacadoCEP, "01310 100", false},
      {&Host::Titulo::SacadoUF, "AC", true},           {&Host::Titulo::SacadoUF, "SP", true},
      {&Host::Titulo::SacadoUF, "TO", true},           {&Host::Titulo::SacadoUF, "DF", true},
      {&Host::Titulo::SacadoUF, "sp", false},          {&Host::Titulo::SacadoUF, "Sp", false},
      {&Host::Titulo::SacadoUF, "SX", false},          {&Host::Titulo::SacadoUF, "ZZ", false},
      {&Host::Titulo::SacadoUF, "S", false},           {&Host::Titulo::SacadoUF, "SPP", false},
      {&Host::Titulo::SacadoUF, "[A", false},          {&Host::Titulo::SacadoUF, "A@", false},
      {&Host::Titulo::SacadoUF, "", false},            {&Host::Titulo::SacadoUF, "S\xC1", false},
  };
  for (const auto& c : casos) {
    Host::Titulo t;
    t.*c.campo = c.texto;
    const std::u16string& recusa = c.campo == &Host::Titulo::SacadoCEP ? cep : uf;
    EXPECT_EQ(NovoTituloDireto(t), c.aceito ? u"OK" : Format(recusa, {Arg(c.texto)})) << c.texto;
  }
}

TEST_F(RecusaExport, NegativeChargesAreRefusedNotDropped) {
  Prepara("cobBradesco");
  struct Caso {
    int64_t Host::Titulo::*campo;
    const char16_t* mensagem;
  } casos[] = {
      {&Host::Titulo::ValorMoraJuros, u"Valor de juros de mora (pValorMoraJuros) negativo não é aceito: -1,50"},
      {&Host::Titulo::ValorDesconto, u"Valor do desconto (pValorDesconto) negativo não é aceito: -1,50"},
      {&Host::Titulo::ValorAbatimento, u"Valor do abatimento (pValorAbatimento) negativo não é aceito: -1,50"},
      {&Host::Titulo::PercentualMulta, u"Percentual de multa (pPercentualMulta) negativo não é aceito: -1,50"},
  };
  for (const Caso& c : casos) {
    Host::Titulo t;
    t.*c.campo = -15000;
    EXPECT_EQ(NovoTituloDireto(t), c.mensagem);
  }
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0);
}

// The library reads two-digit years in the window of the current year minus 50 to plus 49
// (1974 to 2073 on 15 March 2024); a date outside it would reach the bank as another century's.
// A document date before the window is refused by the record; those after it lie after any due
// date the factor's window takes, and are refused when the title is added, as is a date before
// the library's day zero.
TEST_F(RecusaExport, ADateTheTwoDigitYearCannotCarryIsRefusedInCnab400) {
  // The company code Bradesco's header carries.
  cedente.CodigoCedente = "4567890";
  Prepara("cobBradesco");
  ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  Host::Titulo t;
  t.Vencimento = "10/04/2024";
  t.DataMoraJuros = t.DataMulta = "11/04/2024";
  t.DataDocumento = "31/12/1973";
  ASSERT_EQ(NovoTituloDireto(t), u"OK");
  const std::u16string resposta = Remessa();
  EXPECT_NE(resposta.find(u"A data 31/12/1973 não pode ser gravada com o ano em dois dígitos"), std::u16string::npos)
      << ToUtf8(resposta);
  EXPECT_TRUE(dir_.Entradas().empty());
  ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  t.DataDocumento = "01/01/2074";
  EXPECT_EQ(NovoTituloDireto(t),
            u"Vencimento (pVencimento) 10/04/2024 anterior à data do documento (pDataDocumento) 01/01/2074");
  t.DataDocumento = "01/01/1899";
  EXPECT_EQ(NovoTituloDireto(t),
            u"pDataDocumento: '01/01/1899' é anterior a 30/12/1899, o dia que significa \"sem data\"");
  // The window's first year goes out as it is.
  ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  t.DataDocumento = "01/01/1974";
  ASSERT_EQ(NovoTituloDireto(t), u"OK");
  ASSERT_EQ(Remessa(), u"OK");
  EXPECT_EQ(Linhas()[1].substr(120, 6), "100424");
  EXPECT_EQ(Linhas()[1].substr(150, 6), "010174");
}

// --- The beneficiary -------------------------------------------------------------------------------

// A failing BOL_Cedente changes nothing: the kind it carried stayed applied, and the next
// remittance wrote kind 1 (CPF) beside the company's CNPJ (Itaú's detail, columns 2-3).
TEST_F(RecusaExport, AFailingBeneficiaryCallChangesNothing) {
  Prepara("cobItau");
  Host::Titulo t;
  t.Carteira = "109";
  ASSERT_EQ(NovoTituloDireto(t), u"OK");
  Host::Beneficiario pessoa = cedente;
  pessoa.TipoInscricao = "pFisica";
  pessoa.Nome = "Outro Nome";
  // The company's own CNPJ beside a person's kind, and a CPF that is none.
  EXPECT_EQ(DefineCedenteDireto(pessoa),
            u"Tipo de inscrição do cedente (pTipoInscricao) pFisica contradiz o CNPJ/CPF do cedente (pCNPJCPF) "
            u"\"11.222.333/0001-81\", que é um CNPJ: informe-os juntos");
  pessoa.CNPJCPF = "123";
  EXPECT_EQ(DefineCedenteDireto(pessoa),
            u"CNPJ/CPF do cedente (pCNPJCPF) \"123\": CPF deve ter 11 dígitos. (Apenas números)");
  const TZuvoCedente& c = Initialize().Boleto->Cedente();
  EXPECT_EQ(c.TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(c.CNPJCPF(), u"11.222.333/0001-81");
  EXPECT_EQ(c.Nome(), u"Empresa Teste Ltda");
  ASSERT_EQ(Remessa(), u"OK");
  EXPECT_EQ(Linhas()[1].substr(1, 16), "0211222333000181");
  // A person's CPF with its kind, in one call.
  pessoa.CNPJCPF = "111.444.777-35";
  ASSERT_EQ(DefineCedenteDireto(pessoa), u"OK");
  ASSERT_EQ(Remessa(), u"OK");
  EXPECT_EQ(Linhas()[1].substr(1, 16), "0100011144477735");
}

}  // namespace

// --- One answer for a charge ---------------------------------------------------------------------

// A charge the bank's record cannot carry, or one of less than a cent, is refused where the title
// enters, and a C++ host's title gets the same words from the print and the remittance: the boleto
// never states a charge the bank does not register. Bradesco's CNAB 400 takes the fine as a rate of
// two decimals (67-70).
TEST_F(RecusaExport, UmaCobrancaQueORegistroRecusaEhRecusadaPorTodos) {
  cedente.CodigoCedente = "1234567";
  Prepara("cobBradesco");
  const struct {
    int64_t multa;  // pPercentualMulta, the rate times 10000
    int64_t juros;  // pValorMoraJuros
    const char16_t* mensagem;
    const char* dataJuros = "11/03/2024";  // pDataMoraJuros: the day after the due date
  } casos[] = {
      {25550, 0, u"Percentual de multa 2,555 inválido para o BRADESCO: o banco recebe a multa com 2 casas decimais"},
      {2, 0,
       u"Percentual de multa (pPercentualMulta) de 0,0002% de R$ 100,00 não chega a um centavo: nenhum banco o "
       u"cobra, e o boleto diria R$ 0,00"},
      {0, 41150,
       u"Juros (valor por dia): o registro do BRADESCO só recebe valor por dia com 2 casas decimais, e R$ 4,115 por dia "
       u"não cabe nelas sem arredondar"},
      // The record has no date of interest: the bank charges from the day after the due date.
      {0, 10000,
       u"O BRADESCO não recebe a data dos juros de mora no arquivo de remessa (juros a partir de 14/03/2024): o banco "
       u"cobra os juros a partir do dia seguinte ao vencimento",
       "14/03/2024"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(ToUtf8(c.mensagem));
    Host::Titulo t;
    t.PercentualMulta = c.multa;
    t.ValorMoraJuros = c.juros;
    t.DataMoraJuros = c.dataJuros;
    EXPECT_EQ(NovoTituloDireto(t), c.mensagem);
    EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0);
    // The same title set through the facade: the print and the remittance refuse it alike.
    TZuvoBoleto& boleto = *Initialize().Boleto;
    ASSERT_EQ(NovoTituloDireto(Host::Titulo()), u"OK");
    TZuvoTitulo& fachada = boleto.ListadeBoletos()[0];
    fachada.SetPercentualMulta(static_cast<double>(c.multa) / 10000);
    fachada.SetValorMoraJuros(Currency::FromRaw(c.juros));
    fachada.SetDataMoraJuros(StrToDate(FromUtf8(c.dataJuros)));
    EXPECT_EQ(Resposta(api::BOL_Imprimir(0)), c.mensagem);
    EXPECT_EQ(Remessa(), c.mensagem);
    EXPECT_TRUE(dir_.Entradas().empty());
    ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  }
  // What the record carries in cents, the boleto states: 2,5 % of R$ 2.345,67 is R$ 58,64.
  Host::Titulo t;
  t.ValorDocumento = 23456700;
  t.PercentualMulta = 25000;
  ASSERT_EQ(NovoTituloDireto(t), u"OK");
  TStringList linhas;
  Initialize().Boleto->AdicionarMensagensPadroes(Initialize().Boleto->ListadeBoletos()[0], linhas);
  EXPECT_NE(linhas.Text().find(u"Cobrar multa de R$58,64"), std::u16string::npos) << ToUtf8(linhas.Text());
}
