// The alphanumeric CNPJ (issued since July 2026: twelve characters of 0-9/A-Z and two numeric
// check digits) as a host meets it through the exports: a beneficiary and a payer that have one
// go through BOL_Cedente, BOL_NovoTitulo and both remittance families, return files that carry it
// read back, and a wrong check digit is refused with the validator's message.
//
// 12ABC34501DE35 worked by hand (each character weighs its ASCII code less 48, "A" 17):
// 1x5+2x4+17x3+18x2+19x9+3x8+4x7+5x6+0x5+1x4+20x3+21x2 = 459, mod 11 = 8 -> 3; then weights
// 6,5,4,3,2,9,8,7,6,5,4,3,2 over 12ABC34501DE3 -> 424, mod 11 = 6 -> 5.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "api/library.h"
#include "api/messagebox.h"
#include "core/boleto.h"
#include "core/registro.h"
#include "support/arquivos.h"
#include "support/exports_diretos.h"
#include "util/clock.h"
#include "util/dates.h"
#include "util/regional.h"
#include "util/text.h"

namespace tavro {
namespace {

using teste::Host;
using teste::Resposta;

constexpr char16_t kCnpj[] = u"12ABC34501DE35";
constexpr char16_t kCnpj15[] = u"012ABC34501DE35";
constexpr char16_t kFormatado[] = u"12.ABC.345/01DE-35";

TZuvoBoleto& Boleto() { return *Initialize().Boleto; }

// A line typed column by column: blanks where nothing is put, each value at its first column.
struct Linha {
  std::u16string texto;
  explicit Linha(int largura) : texto(static_cast<size_t>(largura), u' ') {}
  Linha& Put(int ini, std::u16string_view valor) {
    texto.replace(static_cast<size_t>(ini - 1), valor.size(), valor);
    return *this;
  }
};

class CnpjAlfanumerico : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta_ = std::filesystem::temp_directory_path() /
             ("tavro_cnpj_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    anterior_ = SetMessageSink([this](const std::u16string& m) { caixa_.push_back(m); });
    ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
  }
  void TearDown() override {
    api::BOL_LimparBoletos();
    SetMessageSink(anterior_);
    std::filesystem::remove_all(pasta_);
  }

  // The bank, its beneficiary (the document given) and the options for `layout`.
  void Prepara(const char* banco, const char* documento, const char* layout, const char* leCedente = "False") {
    ASSERT_EQ(teste::DefineBancoDireto(banco), u"OK");
    ASSERT_EQ(Resposta(api::BOL_LimparBoletos()), u"OK");
    beneficiario = Host::Beneficiario{};
    beneficiario.CNPJCPF = documento;
    const std::string b = banco;
    if (b == "cobBradesco") {
      beneficiario.CodigoCedente = "4567890";
      beneficiario.Convenio = "7654321";
    } else if (b == "cobBancoDoBrasil") {
      beneficiario.Convenio = "1234567";
      beneficiario.Modalidade = "019";
      beneficiario.Conta = "12345678";
      beneficiario.ContaDigito = "9";
    } else if (b == "cobItau") {
      beneficiario.Agencia = "0057";
      beneficiario.AgenciaDigito = "";
      beneficiario.Conta = "12345";
      beneficiario.ContaDigito = "8";
    } else if (b == "cobCaixaEconomica") {
      beneficiario.CodigoCedente = "123456";
    } else if (b == "cobSicred") {
      beneficiario.Agencia = "0100";
      beneficiario.AgenciaDigito = "02";
      beneficiario.CodigoCedente = "12345";
      beneficiario.Conta = "12345";
      beneficiario.ContaDigito = "6";
    }
    ASSERT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
    Host::Opcoes o;
    o.LayoutRemessa = layout;
    o.LeCedenteRetorno = leCedente;
    o.DirArqRemessa = pasta_.string();
    o.DirArqRetorno = pasta_.string();
    o.NomeArqRemessa = "cnpj.rem";
    ASSERT_EQ(teste::DefineBoletoDireto(o), u"OK");
  }

  // One title of the bank, its payer a company with `documento`, with a message and a guarantor
  // (a company with the same document, its address whole) that the exports cannot set.
  void Titulo(const char* banco, const char* documento) {
    Host::Titulo t;
    const std::string b = banco;
    t.Carteira = b == "cobBancoDoBrasil" ? "17" : b == "cobItau" ? "109" : b == "cobCaixaEconomica" ? "RG" : "09";
    t.NossoNumero = b == "cobItau" ? "12345678" : "42";
    t.TipoPessoa = "pJuridica";
    t.SacadoCNPJCPF = documento;
    // Banco do Brasil's guarantor takes the field of the first message line, which is then printed
    // only.
    t.Mensagem = "Mensagem do titulo";
    ASSERT_EQ(teste::NovoTituloDireto(t), u"OK");
    TZuvoSacadoAvalista& a = Boleto().ListadeBoletos()[0].Sacado().SacadoAvalista();
    a.SetPessoa(TZuvoPessoa::pJuridica);
    a.SetNomeAvalista(u"Avalista Ltda");
    a.SetCNPJCPF(FromUtf8(documento));
    a.SetLogradouro(u"Rua C");
    a.SetNumero(u"3");
    a.SetBairro(u"Centro");
    a.SetCidade(u"Curitiba");
    a.SetUF(u"PR");
    a.SetCEP(u"80000-000");
  }

  std::vector<std::u16string> Remessa() { return teste::LinhasCrLf(pasta_ / "cnpj.rem"); }

  std::filesystem::path Grava(const char* nome, const std::vector<std::u16string>& linhas) {
    std::u16string texto;
    for (const std::u16string& l : linhas) texto += l + u"\r\n";
    const std::filesystem::path arquivo = pasta_ / nome;
    std::ofstream(arquivo, std::ios::binary) << NativeStringToAnsi(texto);
    return arquivo;
  }

  Host::Beneficiario beneficiario;
  std::vector<std::u16string> caixa_;
  std::filesystem::path pasta_;

 private:
  MessageSink anterior_;
  ScopedFormatSettings regional_{BrazilianFormatSettings()};
  ScopedClock relogio_{EncodeDateTime(2026, 8, 3, 9, 15, 0, 0)};
};

TEST_F(CnpjAlfanumerico, BeneficiarioValidadoEGuardadoFormatado) {
  for (const char* documento : {"12ABC34501DE35", "12.abc.345/01de-35", " 12abc34501de35 "}) {
    Prepara("cobBradesco", documento, "CNAB400");
    EXPECT_EQ(Boleto().Cedente().CNPJCPF(), kFormatado) << documento;
  }
  // A wrong check digit: the validator's message, naming the argument, and the beneficiary keeps
  // its document.
  beneficiario.CNPJCPF = "12ABC34501DE36";
  EXPECT_EQ(teste::DefineCedenteDireto(beneficiario),
            u"CNPJ/CPF do cedente (pCNPJCPF) \"12ABC34501DE36\": CNPJ inválido.");
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), kFormatado);
  beneficiario.CNPJCPF = "12.ABC.345/01DE-3X";
  EXPECT_EQ(teste::DefineCedenteDireto(beneficiario),
            u"CNPJ/CPF do cedente (pCNPJCPF) \"12.ABC.345/01DE-3X\": CNPJ deve ter 14 dígitos. (Apenas números)");
  // A person's CPF stays eleven digits; the failed call leaves the company's kind as it was.
  beneficiario.TipoInscricao = "pFisica";
  beneficiario.CNPJCPF = "12ABC34501DE35";
  EXPECT_EQ(teste::DefineCedenteDireto(beneficiario),
            u"CNPJ/CPF do cedente (pCNPJCPF) \"12ABC34501DE35\": CPF deve ter 11 dígitos. (Apenas números) (o tipo de "
            u"inscrição, pTipoInscricao, é pFisica: um CPF)");
  EXPECT_EQ(Boleto().Cedente().TipoInscricao(), TZuvoPessoa::pJuridica);
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), kFormatado);
  // Numeric documents as ever.
  beneficiario.TipoInscricao = "pJuridica";
  beneficiario.CNPJCPF = "11222333000181";
  EXPECT_EQ(teste::DefineCedenteDireto(beneficiario), u"OK");
  EXPECT_EQ(Boleto().Cedente().CNPJCPF(), u"11.222.333/0001-81");
  beneficiario.CNPJCPF = "11.222.333/0001-82";
  EXPECT_EQ(teste::DefineCedenteDireto(beneficiario),
            u"CNPJ/CPF do cedente (pCNPJCPF) \"11.222.333/0001-82\": CNPJ inválido.");
}

// Where a record carries a document: the record (a CNAB 400 record type, or "A" file header, "L"
// batch header, "Q" segment Q of a CNAB 240 file), its columns and what they hold.
struct Coluna {
  char16_t registro;
  int ini, fim;
  std::u16string esperado;
};

const std::u16string& Registro(const std::vector<std::u16string>& linhas, char16_t registro) {
  for (const std::u16string& l : linhas) {
    if (l.size() == 400 && l[0] == registro) return l;
    if (l.size() == 240 && ((registro == u'A' && l[7] == u'0') || (registro == u'L' && l[7] == u'1') ||
                            (l[7] == u'3' && l[13] == registro)))
      return l;
  }
  static const std::u16string nenhum;
  return nenhum;
}

struct RemessaDoBanco {
  const char* banco;
  std::vector<Coluna> cnab400, cnab240;
};

// Beneficiary, payer and guarantor columns as the banks' record tables place them: 14 characters
// in the CNAB 400 fields and 15, zero-filled on the left, in the CNAB 240 ones.
const std::vector<Coluna> kPadrao240 = {
    {u'A', 19, 32, kCnpj}, {u'L', 19, 33, kCnpj15}, {u'Q', 19, 33, kCnpj15}, {u'Q', 155, 169, kCnpj15}};

const RemessaDoBanco kRemessas[] = {
    {"cobBradesco", {{u'1', 221, 234, kCnpj}}, kPadrao240},
    // A 7-digit agreement writes the detail of type 7.
    {"cobBancoDoBrasil", {{u'7', 4, 17, kCnpj}, {u'7', 221, 234, kCnpj}}, kPadrao240},
    {"cobItau", {{u'1', 4, 17, kCnpj}, {u'1', 221, 234, kCnpj}, {u'5', 124, 137, kCnpj}}, kPadrao240},
    {"cobCaixaEconomica", {{u'1', 4, 17, kCnpj}, {u'1', 221, 234, kCnpj}, {u'2', 4, 17, kCnpj}}, kPadrao240},
    // Sicredi tells the payer's kind by the document's length: "2", a company.
    {"cobSicred",
     {{u'0', 32, 45, kCnpj}, {u'1', 219, 219, u"2"}, {u'1', 221, 234, kCnpj}, {u'1', 340, 353, kCnpj},
      {u'6', 32, 45, kCnpj}},
     kPadrao240},
};

TEST_F(CnpjAlfanumerico, RemessasDosDoisLeiautesLevamOsQuatorzeCaracteres) {
  for (const RemessaDoBanco& r : kRemessas) {
    for (const char* layout : {"CNAB400", "CNAB240"}) {
      // Upper case as the revenue service prints it, and the lower-case copy a host may type.
      for (const auto& [cedente, sacado] : {std::pair{"12.ABC.345/01DE-35", "12ABC34501DE35"},
                                            std::pair{"12abc34501de35", "12.abc.345/01de-35"}}) {
        SCOPED_TRACE(std::string(r.banco) + " " + layout + " " + sacado);
        Prepara(r.banco, cedente, layout);
        Titulo(r.banco, sacado);
        // Caixa's CNAB 400 detail has a field for the guarantor's name only: its document would be
        // refused.
        if (std::string(r.banco) == "cobCaixaEconomica" && std::string(layout) == "CNAB400")
          Boleto().ListadeBoletos()[0].Sacado().SacadoAvalista().SetCNPJCPF(u"");
        ASSERT_EQ(Resposta(api::BOL_GerarRemessa(1)), u"OK");
        const std::vector<std::u16string> linhas = Remessa();
        for (const Coluna& c : std::string(layout) == "CNAB400" ? r.cnab400 : r.cnab240) {
          const std::u16string& registro = Registro(linhas, c.registro);
          ASSERT_FALSE(registro.empty()) << "record " << ToUtf8(std::u16string(1, c.registro));
          EXPECT_EQ(LerCampo(registro, c.ini, c.fim), c.esperado)
              << ToUtf8(std::u16string(1, c.registro)) << " " << c.ini << "-" << c.fim;
        }
      }
    }
  }
}

// A payer whose CNPJ's check digits fail is refused in those words when the title is added, never
// written as its digits.
TEST_F(CnpjAlfanumerico, PagadorComDigitoErradoRecusadoNaRemessa) {
  Prepara("cobBradesco", "12ABC34501DE35", "CNAB400");
  Host::Titulo t;
  t.NossoNumero = "42";
  t.TipoPessoa = "pJuridica";
  t.SacadoCNPJCPF = "12ABC34501DE36";
  EXPECT_EQ(teste::NovoTituloDireto(t),
            u"CNPJ/CPF do sacado (pSacadoCNPJCPF) \"12ABC34501DE36\" não é um CNPJ válido: seus dígitos verificadores "
            u"não conferem");
  EXPECT_EQ(Initialize().Boleto->ListadeBoletos().Count(), 0);
  EXPECT_FALSE(std::filesystem::exists(pasta_ / "cnpj.rem"));
}

// Return files of each bank whose reader takes the beneficiary's document, carrying the
// alphanumeric CNPJ where the bank's table puts it.
struct RetornoDoBanco {
  const char* banco;
  const char* layout;
  std::function<std::vector<std::u16string>()> linhas;
};

std::vector<std::u16string> Bradesco400() {
  return {Linha(400).Put(1, u"02RETORNO01COBRANCA").Put(27, u"00000000000004567890").Put(47, u"EMPRESA ABC")
              .Put(77, u"237BRADESCO").Put(95, u"030826").Put(109, u"00001").Put(395, u"000001").texto,
          Linha(400).Put(1, u"102").Put(4, kCnpj).Put(21, u"0009").Put(25, u"01234").Put(30, u"0012345")
              .Put(37, u"6").Put(109, u"02").Put(395, u"000002").texto,
          Linha(400).Put(1, u"9").Put(395, u"000003").texto};
}

// A CNAB 240 file header with the document at 19-32 and a batch header with it at 19-33; the
// agreement, agency and account where the bank's reader looks for the beneficiary's.
std::vector<std::u16string> Cabecalhos240(const char16_t* banco, const char16_t* convenio = u"",
                                          const char16_t* agencia = u"01234", const char16_t* conta = u"000000012345") {
  return {Linha(240).Put(1, banco).Put(4, u"00000").Put(18, u"2").Put(19, kCnpj).Put(33, convenio).Put(53, agencia)
              .Put(58, u"5").Put(59, conta).Put(71, u"6").Put(73, u"EMPRESA ABC").Put(143, u"2")
              .Put(144, u"03082026").Put(158, u"000001").Put(164, u"050").texto,
          Linha(240).Put(1, banco).Put(4, u"00011T01").Put(14, u"040").Put(18, u"2").Put(19, kCnpj15)
              .Put(54, u"01234").Put(59, u"5").Put(60, u"000000012345").Put(72, u"6").Put(74, u"EMPRESA ABC")
              .Put(184, u"00000001").Put(192, u"03082026").texto};
}

std::vector<std::u16string> Itau400() {
  return {Linha(400).Put(1, u"02RETORNO01COBRANCA").Put(27, u"0057").Put(33, u"12345").Put(38, u"8")
              .Put(47, u"EMPRESA ABC").Put(77, u"341BANCO ITAU SA").Put(95, u"030826").Put(109, u"00001")
              .Put(395, u"000001").texto,
          Linha(400).Put(1, u"102").Put(4, kCnpj).Put(18, u"0057").Put(24, u"12345").Put(29, u"8").Put(109, u"02")
              .Put(395, u"000002").texto,
          Linha(400).Put(1, u"9").Put(395, u"000003").texto};
}

std::vector<std::u16string> Sicredi400() {
  return {Linha(400).Put(1, u"02RETORNO01COBRANCA").Put(27, u"12345").Put(32, kCnpj).Put(77, u"748SICREDI")
              .Put(95, u"20260803").Put(111, u"0000001").Put(395, u"000001").texto,
          Linha(400).Put(1, u"9").Put(395, u"000002").texto};
}

const RetornoDoBanco kRetornos[] = {
    {"cobBradesco", "CNAB400", Bradesco400},
    {"cobBradesco", "CNAB240", [] { return Cabecalhos240(u"237"); }},
    {"cobBancoDoBrasil", "CNAB240", [] { return Cabecalhos240(u"001"); }},
    {"cobItau", "CNAB400", Itau400},
    {"cobItau", "CNAB240", [] { return Cabecalhos240(u"341"); }},
    // Caixa's account and digit make its beneficiary code.
    {"cobCaixaEconomica", "CNAB240", [] { return Cabecalhos240(u"104", u"", u"01234", u"123456"); }},
    {"cobSicred", "CNAB400", Sicredi400},
    // Sicredi's beneficiary code and agency.
    {"cobSicred", "CNAB240", [] { return Cabecalhos240(u"748", u"12345", u"00100"); }},
};

TEST_F(CnpjAlfanumerico, RetornoLidoComOCedenteTrazODocumentoInteiro) {
  for (const RetornoDoBanco& r : kRetornos) {
    SCOPED_TRACE(std::string(r.banco) + " " + r.layout);
    const std::filesystem::path arquivo = Grava("cnpj.ret", r.linhas());
    // The beneficiary read from the file: a numeric CNPJ before, the file's after.
    Prepara(r.banco, "11.222.333/0001-81", r.layout, "True");
    const std::u16string resposta = Resposta(api::BOL_LerRetorno(arquivo.string().c_str()));
    EXPECT_EQ(resposta.substr(0, 3), u"OK|") << ToUtf8(resposta);
    EXPECT_EQ(Boleto().Cedente().CNPJCPF(), kFormatado);
  }
}

// Without reading the beneficiary from the file, the file's document is compared with the
// beneficiary's: the same CNPJ, whatever its case and mask, is no mismatch.
TEST_F(CnpjAlfanumerico, RetornoConferidoComOCedenteDeMesmoCnpj) {
  for (const RetornoDoBanco& r : kRetornos) {
    SCOPED_TRACE(std::string(r.banco) + " " + r.layout);
    const std::filesystem::path arquivo = Grava("cnpj.ret", r.linhas());
    Prepara(r.banco, "12.abc.345/01de-35", r.layout, "False");
    const std::u16string resposta = Resposta(api::BOL_LerRetorno(arquivo.string().c_str()));
    EXPECT_EQ(resposta.substr(0, 3), u"OK|") << ToUtf8(resposta);
    EXPECT_EQ(Boleto().Cedente().CNPJCPF(), kFormatado);
  }
}

}  // namespace
}  // namespace tavro
